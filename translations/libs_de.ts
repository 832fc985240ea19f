<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t send error report. Try again?</source>
        <translation>Der Fehlerbericht kann nicht gesendet werden. Erneut versuchen?</translation>
    </message>
    <message>
        <source>Error report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>Report has been send, thanks.</source>
        <translation>Der Bericht wurde gesendet, vielen Dank.</translation>
    </message>
</context>
<context>
    <name>HelpContext</name>
    <message>
        <source>Caption

The name of the category. Candidates see it on the custom test page, where they choose how many questions to take from each category, and on the score page beside the category&apos;s result. It must not be empty.</source>
        <translation>Bezeichnung

Der Name der Kategorie. Die Prüflinge sehen ihn auf der Seite des benutzerdefinierten Tests, auf der sie wählen, wie viele Fragen sie aus jeder Kategorie nehmen, und auf der Ergebnisseite neben dem Ergebnis der Kategorie. Er darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Questions

How many questions of this category the custom test page offers at first (0 to 32767). The candidate may change the number there. It may not exceed the number of questions the category holds: the analysis reports that as an error.</source>
        <translation>Fragen

Wie viele Fragen dieser Kategorie die Seite des benutzerdefinierten Tests zunächst anbietet (0 bis 32767). Der Prüfling kann die Zahl dort ändern. Sie darf die Zahl der Fragen der Kategorie nicht übersteigen: Die Analyse meldet das als Fehler.</translation>
    </message>
    <message>
        <source>ID

The label shown before the question text, normally its number, as in &quot;12. How many ...&quot;. The candidate&apos;s list of items shows it in brackets. It may be any text; an empty label is reported by the analysis as a warning.</source>
        <translation>ID

Die Kennung vor dem Fragetext, normalerweise ihre Nummer, wie in „12. Wie viele …“. Die Liste der Elemente des Prüflings zeigt sie in Klammern. Sie kann ein beliebiger Text sein; eine leere Kennung meldet die Analyse als Warnung.</translation>
    </message>
    <message>
        <source>Category

The category the question belongs to. A custom test draws its questions by category, and the score page shows a result for each category. A question without a category cannot be used: the analysis reports it as an error.</source>
        <translation>Kategorie

Die Kategorie, zu der die Frage gehört. Ein benutzerdefinierter Test wählt seine Fragen nach Kategorie aus, und die Ergebnisseite zeigt für jede Kategorie ein Ergebnis. Eine Frage ohne Kategorie kann nicht verwendet werden: Die Analyse meldet sie als Fehler.</translation>
    </message>
    <message>
        <source>Type

How the candidate answers:
Single-answer: one choice among the answers.
Multi-answers: several choices.
Text: a typed text, compared without regard to case.
Case-sensitive text: a typed text that must match exactly.
Point on pictute: clicks on a picture, each inside one of the answers&apos; areas.</source>
        <translation>Typ

Wie der Prüfling antwortet:
Einfachauswahl: eine Wahl unter den Antworten.
Mehrfachauswahl: mehrere Wahlen.
Text: ein eingegebener Text, verglichen ohne Beachtung der Groß-/Kleinschreibung.
Text mit Groß-/Kleinschreibung: ein eingegebener Text, der genau übereinstimmen muss.
Punkt auf Bild: Klicks auf ein Bild, jeder innerhalb des Bereichs einer der Antworten.</translation>
    </message>
    <message>
        <source>Caption or value

In the simple and adaptive test editors: the name of the test. The candidate starts the test by this name from the Start menu of the examiner. It must not be empty.

In the question editor: for a point-on-picture question, the JPEG picture the candidate clicks on, as a file path or as a link to a binary data item of this schema (sch://{TEST_PATH}{TEST_FILE_NAME}/name.jpg). Other types leave it empty.</source>
        <translation>Bezeichnung oder Wert

In den Editoren für einfache und adaptive Tests: der Name des Tests. Der Prüfling startet den Test unter diesem Namen aus dem Menü Start des Prüfungsprogramms. Er darf nicht leer sein.

Im Frageneditor: bei einer Punkt-auf-Bild-Frage das JPEG-Bild, auf das der Prüfling klickt, als Dateipfad oder als Verweis auf ein Binärdatenelement dieses Schemas (sch://{TEST_PATH}{TEST_FILE_NAME}/name.jpg). Andere Typen lassen ihn leer.</translation>
    </message>
    <message>
        <source>Answers

Multi-answers: how many choices the candidate must tick for the question to count as answered; 0 lets any number of choices count. Point on pictute: how many points the candidate marks; the question needs exactly that many answers, one area each.</source>
        <translation>Antworten

Mehrfachauswahl: wie viele Wahlen der Prüfling ankreuzen muss, damit die Frage als beantwortet gilt; bei 0 zählt jede Anzahl. Punkt auf Bild: wie viele Punkte der Prüfling markiert; die Frage braucht genau so viele Antworten, je einen Bereich.</translation>
    </message>
    <message>
        <source>All answers must be correct

For multi-answers and point-on-picture questions. When ticked, one wrong choice or one point outside every area makes the whole question score 0. When clear, each right choice or point earns its answer&apos;s cost and wrong ones add their own cost (which may be negative). Adaptive tests always grade this strictly.</source>
        <translation>Alle Antworten müssen richtig sein

Für Mehrfachauswahl- und Punkt-auf-Bild-Fragen. Wenn angekreuzt, ergibt eine falsche Wahl oder ein Punkt außerhalb aller Bereiche 0 Punkte für die ganze Frage. Wenn nicht, bringt jede richtige Wahl oder jeder richtige Punkt die Punkte seiner Antwort, und falsche fügen ihre eigenen Punkte hinzu (die negativ sein können). Adaptive Tests bewerten dies immer streng.</translation>
    </message>
    <message>
        <source>Questions

The questions of the test, in the order the candidate gets them. Add picks questions from the schema (a question is listed once), Delete removes the selected row, Up and Down move it. A test needs at least one question.</source>
        <translation>Fragen

Die Fragen des Tests in der Reihenfolge, in der der Prüfling sie erhält. Hinzufügen wählt Fragen aus dem Schema (jede Frage steht nur einmal in der Liste), Löschen entfernt die ausgewählte Zeile, Nach oben und Nach unten verschieben sie. Ein Test braucht mindestens eine Frage.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Qt WebEngine version 6.4 or higner requested.</source>
        <translation>Qt WebEngine ab Version 6.4 wird benötigt.</translation>
    </message>
    <message>
        <source>No predefined tests found</source>
        <translation>Keine vordefinierten Tests gefunden</translation>
    </message>
    <message>
        <source>Test %s don&apos;t have a questions</source>
        <translation>Test %s enthält keine Fragen</translation>
    </message>
    <message>
        <source>No predefined categories found</source>
        <translation>Keine vordefinierten Kategorien gefunden</translation>
    </message>
    <message>
        <source>Category %s don&apos;t have a questions</source>
        <translation>Kategorie %s enthält keine Fragen</translation>
    </message>
    <message>
        <source>No questions found</source>
        <translation>Keine Fragen gefunden</translation>
    </message>
    <message>
        <source>Question %d don&apos;t have a answers</source>
        <translation>Frage %d hat keine Antworten</translation>
    </message>
    <message>
        <source>Question %d don&apos;t assotiated with a category</source>
        <translation>Frage %d ist keiner Kategorie zugeordnet</translation>
    </message>
    <message>
        <source>Question %d don&apos;t have a grade</source>
        <translation>Frage %d hat keine Bewertung</translation>
    </message>
    <message>
        <source>Question %d don&apos;t have a Display ID</source>
        <translation>Frage %d hat keine Anzeige-ID</translation>
    </message>
    <message>
        <source>Question %d is multianswer-aware have less that two answers</source>
        <translation>Frage %d mit Mehrfachauswahl hat weniger als zwei Antworten</translation>
    </message>
    <message>
        <source>Question %d is multianswer-aware have less that two current answers</source>
        <translation>Frage %d mit Mehrfachauswahl hat weniger als zwei richtige Antworten</translation>
    </message>
    <message>
        <source>Question %d is singleanswer-aware have more that one current answer</source>
        <translation>Frage %d mit Einfachauswahl hat mehr als eine richtige Antwort</translation>
    </message>
    <message>
        <source>Question %d is multianswer-aware has %d current answers instead %d</source>
        <translation>Frage %d mit Mehrfachauswahl hat %d richtige Antworten statt %d</translation>
    </message>
    <message>
        <source>Question %d is text-aware, but one ore more answers have zero cost</source>
        <translation>Frage %d ist eine Textfrage, aber eine oder mehrere Antworten haben den Wert null</translation>
    </message>
    <message>
        <source>Question %d is PointOnPicture-aware have invalid link to image file</source>
        <translation>Frage %d (Punkt auf Bild) hat einen ungültigen Verweis auf die Bilddatei</translation>
    </message>
    <message>
        <source>Question %d is PointOnPicture-aware has %d current answers instead %d</source>
        <translation>Frage %d (Punkt auf Bild) hat %d richtige Antworten statt %d</translation>
    </message>
    <message>
        <source>Question %d is PointOnPicture-aware haven&apos;t count of needed answers</source>
        <translation>Frage %d (Punkt auf Bild) hat keine Anzahl benötigter Antworten</translation>
    </message>
    <message>
        <source>Category %s have defaut value of questions %d is more that category have questions: %d.</source>
        <translation>Kategorie %s: Die Standardzahl der Fragen (%d) ist größer als die Zahl ihrer Fragen: %d.</translation>
    </message>
    <message>
        <source>Answer %d have invalid value for PointOnPicture-aware question</source>
        <translation>Antwort %d hat einen ungültigen Wert für eine Punkt-auf-Bild-Frage</translation>
    </message>
    <message>
        <source>Total scope is less that passin scope</source>
        <translation>Die Gesamtpunktzahl ist kleiner als die Bestehensgrenze</translation>
    </message>
    <message>
        <source>No predefined tests found and custom test disabled.</source>
        <translation>Keine vordefinierten Tests gefunden, und der benutzerdefinierte Test ist deaktiviert.</translation>
    </message>
    <message>
        <source>Question %d don&apos;t have a current answers</source>
        <translation>Frage %d hat keine richtigen Antworten</translation>
    </message>
    <message>
        <source>Question %d is text-aware, but one ore more answers haven&apos;t value</source>
        <translation>Frage %d ist eine Textfrage, aber eine oder mehrere Antworten haben keinen Wert</translation>
    </message>
    <message>
        <source>Answers for text-aware question %d, has different cost</source>
        <translation>Die Antworten der Textfrage %d haben unterschiedliche Werte</translation>
    </message>
</context>
<context>
    <name>PXSProperty</name>
    <message>
        <source>Unknown property &quot;%1&quot;.</source>
        <translation>Unbekannte Eigenschaft „%1“.</translation>
    </message>
    <message>
        <source>Property &quot;%1&quot; is read only.</source>
        <translation>Die Eigenschaft „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid integer value for property %2.</source>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert für die Eigenschaft %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid boolean value for property %2.</source>
        <translation>„%1“ ist kein gültiger Wahrheitswert für die Eigenschaft %2.</translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>There is no page to print.</source>
        <translation>Es gibt keine Seite zum Drucken.</translation>
    </message>
    <message>
        <source>The page could not be turned into a PDF.</source>
        <translation>Die Seite konnte nicht in ein PDF umgewandelt werden.</translation>
    </message>
    <message>
        <source>The printer did not take the page.</source>
        <translation>Der Drucker hat die Seite nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>SchemaProperties</name>
    <message>
        <source>Schema</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Author, title and version of a schema</source>
        <translation>Autor, Titel und Version eines Schemas</translation>
    </message>
    <message>
        <source>%s of a schema</source>
        <translation>%s eines Schemas</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Autor: %1
Title: %2
Version: %3/%4</source>
        <translation>Autor: %1
Titel: %2
Version: %3/%4</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>kernel %1</source>
        <translation>Kernel %1</translation>
    </message>
</context>
<context>
    <name>TFAbout</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
</context>
<context>
    <name>rizuzu::TColorBox</name>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>OS version:</source>
        <translation>Betriebssystem:</translation>
    </message>
    <message>
        <source>Browser version:</source>
        <translation>Browserversion:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Arbeitsspeicher:</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and international treaties. Copying or distributing this program, or any part of it, without the written permission of the copyright holder is forbidden and will be prosecuted to the full extent of the law.</source>
        <translation>Dieses Programm ist durch das Urheberrecht und internationale Verträge geschützt. Das Kopieren oder Verbreiten dieses Programms oder eines Teils davon ohne die schriftliche Genehmigung des Rechteinhabers ist verboten und wird mit allen rechtlichen Mitteln verfolgt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source> &amp;Date </source>
        <translation> &amp;Datum </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFError</name>
    <message>
        <source>Error report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will send this information across the internet. Is this OK?</source>
        <translation>„%1“ sendet diese Informationen über das Internet. Sind Sie einverstanden?</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Your comment:</source>
        <translation>Ihr Kommentar:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File version</source>
        <translation>Dateiversion</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Product version</source>
        <translation>Produktversion</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>OS version</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Browser version</source>
        <translation>Browserversion</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFEula</name>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Annehmen</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFFormPassword</name>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Enter password to open file:</source>
        <translation>Kennwort zum Öffnen der Datei eingeben:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Kennwort speichern</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFHelp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>The manual is available in English only.</source>
        <translation>Das Handbuch ist nur auf Englisch verfügbar.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Hilfe - %1</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFInteractive</name>
    <message>
        <source>Interactive Item</source>
        <translation>Interaktives Element</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Cursor at %1, %2.</source>
        <translation>Cursor bei %1, %2.</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>No point placed; %n to place.</source>
        <translation>
            <numerusform>Kein Punkt gesetzt; noch %n zu setzen.</numerusform>
            <numerusform>Kein Punkt gesetzt; noch %n zu setzen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Placed %1 of %2: %3.</source>
        <translation>%1 von %2 gesetzt: %3.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TSectionResult</name>
    <message>
        <source>Score: %1 / %2, Passing Score: %3</source>
        <translation>Punktzahl: %1 / %2, Bestehensgrenze: %3</translation>
    </message>
</context>
<context>
    <name>rizuzu::TTPXSScoreResultPage</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Passing Scope display value:</source>
        <translation>Anzeigetext der Bestehensgrenze:</translation>
    </message>
    <message>
        <source>Scope display value:</source>
        <translation>Anzeigetext der Punktzahl:</translation>
    </message>
    <message>
        <source>Max Panel value:</source>
        <translation>Höchstwert der Leiste:</translation>
    </message>
    <message>
        <source>Passing Scope value:</source>
        <translation>Bestehensgrenze:</translation>
    </message>
    <message>
        <source>Scope value:</source>
        <translation>Punktzahl:</translation>
    </message>
    <message>
        <source>Passing Scope color:</source>
        <translation>Farbe der Bestehensgrenze:</translation>
    </message>
    <message>
        <source>Pass color:</source>
        <translation>Farbe bei Bestehen:</translation>
    </message>
    <message>
        <source>Fail color:</source>
        <translation>Farbe bei Nichtbestehen:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Font name:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Über&amp;nehmen</translation>
    </message>
</context>
<context>
    <name>rizuzu::TTPXSSectionResultPage</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Max Panel value:</source>
        <translation>Höchstwert der Leiste:</translation>
    </message>
    <message>
        <source>Passing Scope value:</source>
        <translation>Bestehensgrenze:</translation>
    </message>
    <message>
        <source>Scope value:</source>
        <translation>Punktzahl:</translation>
    </message>
    <message>
        <source>Pass color:</source>
        <translation>Farbe bei Bestehen:</translation>
    </message>
    <message>
        <source>Fail color:</source>
        <translation>Farbe bei Nichtbestehen:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Über&amp;nehmen</translation>
    </message>
</context>
</TS>
