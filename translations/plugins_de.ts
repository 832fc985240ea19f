<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TPXOExchangePage</name>
    <message>
        <source>&amp;GIFT file to import:</source>
        <translation>&amp;GIFT-Datei für den Import:</translation>
    </message>
    <message>
        <source>GIFT files (*.gift *.txt);;All files (*)</source>
        <translation>GIFT-Dateien (*.gift *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Single and multiple choice, short answers and true/false questions come in; their weights become costs and their feedback the grade text. &quot;$CATEGORY:&quot; lines make categories. Matching, numeric and essay questions are listed in the report.</source>
        <translation>Fragen mit Einfach- und Mehrfachauswahl, Kurzantworten und Wahr/Falsch-Fragen werden übernommen; ihre Gewichtungen werden zu Punktwerten und ihr Feedback zum Bewertungstext. „$CATEGORY:“-Zeilen legen Kategorien an. Zuordnungs-, Zahlen- und Aufsatzfragen werden im Bericht aufgeführt.</translation>
    </message>
    <message>
        <source>&amp;Aiken file to import:</source>
        <translation>&amp;Aiken-Datei für den Import:</translation>
    </message>
    <message>
        <source>Aiken files (*.txt);;All files (*)</source>
        <translation>Aiken-Dateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Each question with its options A, B, C ... and its ANSWER line becomes a single-choice question. Blocks that break the format are listed in the report with their line.</source>
        <translation>Jede Frage mit ihren Optionen A, B, C … und ihrer ANSWER-Zeile wird zu einer Frage mit Einfachauswahl. Blöcke, die das Format verletzen, werden im Bericht mit ihrer Zeile aufgeführt.</translation>
    </message>
    <message>
        <source>&amp;GIFT file to write:</source>
        <translation>&amp;GIFT-Datei zum Schreiben:</translation>
    </message>
    <message>
        <source>GIFT files (*.gift);;All files (*)</source>
        <translation>GIFT-Dateien (*.gift);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Single and multiple choice and text questions are written with their categories and grade texts. Point-on-picture questions cannot be written as GIFT and are listed in the report.</source>
        <translation>Fragen mit Einfach- und Mehrfachauswahl und Textfragen werden mit ihren Kategorien und Bewertungstexten geschrieben. Punkt-auf-Bild-Fragen können nicht als GIFT geschrieben werden und werden im Bericht aufgeführt.</translation>
    </message>
    <message>
        <source>QTI content packages (*.zip);;All files (*)</source>
        <translation>QTI-Inhaltspakete (*.zip);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choice, text entry, select point and hotspot items come in with their costs and pictures; each section of a test becomes a simple test. Other items are listed in the report.</source>
        <translation>Auswahl-, Texteingabe-, Punktauswahl- und Hotspot-Aufgaben werden mit ihren Punktwerten und Bildern übernommen; jeder Abschnitt eines Tests wird zu einem einfachen Test. Andere Aufgaben werden im Bericht aufgeführt.</translation>
    </message>
    <message>
        <source>Every question becomes an assessment item, every embedded file a package file and every simple test an assessment test.</source>
        <translation>Jede Frage wird zu einer Assessment-Aufgabe, jede eingebettete Datei zu einer Paketdatei und jeder einfache Test zu einem Assessment-Test.</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importiert: %1.</translation>
    </message>
    <message>
        <source>Exported %1.</source>
        <translation>Exportiert: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new category(ies)</source>
        <translation>
            <numerusform>%n neue Kategorie</numerusform>
            <numerusform>%n neue Kategorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(ies)</source>
        <translation>
            <numerusform>%n Kategorie</numerusform>
            <numerusform>%n Kategorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple test(s)</source>
        <translation>
            <numerusform>%n einfacher Test</numerusform>
            <numerusform>%n einfache Tests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Skipped %n.</source>
        <translation>
            <numerusform> %n Element ausgelassen.</numerusform>
            <numerusform> %n Elemente ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <source> ... and %1 more.</source>
        <translation> … und %1 weitere.</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Optionen </translation>
    </message>
    <message>
        <source>Assing questions to category:</source>
        <translation>Fragen der Kategorie zuordnen:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>&amp;Make a simple test of the imported questions</source>
        <translation>Aus den importierten Fragen einen einfachen &amp;Test erstellen</translation>
    </message>
    <message>
        <source>The schema changes only when the whole file has been read; the report lists every item left out.</source>
        <translation>Das Schema ändert sich erst, wenn die ganze Datei gelesen ist; der Bericht listet jedes ausgelassene Element auf.</translation>
    </message>
    <message>
        <source>Write the simple tests as &amp;assessment tests</source>
        <translation>Die einfachen Tests als &amp;Assessment-Tests schreiben</translation>
    </message>
    <message>
        <source>GIFT compares short answers without case; left out, such questions are listed in the report.</source>
        <translation>GIFT vergleicht Kurzantworten ohne Groß-/Kleinschreibung; ausgelassene solche Fragen werden im Bericht aufgeführt.</translation>
    </message>
    <message>
        <source>Each simple test becomes a test of one section.</source>
        <translation>Jeder einfache Test wird zu einem Test mit einem Abschnitt.</translation>
    </message>
    <message>
        <source>Format...</source>
        <translation>Format...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
    <message>
        <source>Nothing was imported. </source>
        <translation>Es wurde nichts importiert. </translation>
    </message>
    <message>
        <source>Nothing was written. </source>
        <translation>Es wurde nichts geschrieben. </translation>
    </message>
    <message>
        <source>C&amp;ontent package to import:</source>
        <translation>&amp;Inhaltspaket für den Import:</translation>
    </message>
    <message>
        <source>C&amp;ontent package to write:</source>
        <translation>&amp;Inhaltspaket zum Schreiben:</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Write case-&amp;sensitive text questions as short answers</source>
        <translation>Textfragen mit Groß-/Kleinschreibung als &amp;Kurzantworten schreiben</translation>
    </message>
</context>
<context>
    <name>pxoexchange</name>
    <message>
        <source>Import GIFT</source>
        <translation>GIFT importieren</translation>
    </message>
    <message>
        <source>Import questions from a GIFT text file: choices, short answers, true/false, categories and feedback.</source>
        <translation>Fragen aus einer GIFT-Textdatei importieren: Auswahlfragen, Kurzantworten, Wahr/Falsch, Kategorien und Feedback.</translation>
    </message>
    <message>
        <source>Import Aiken</source>
        <translation>Aiken importieren</translation>
    </message>
    <message>
        <source>Import single-choice questions from an Aiken text file.</source>
        <translation>Fragen mit Einfachauswahl aus einer Aiken-Textdatei importieren.</translation>
    </message>
    <message>
        <source>Export GIFT</source>
        <translation>GIFT exportieren</translation>
    </message>
    <message>
        <source>Write every question GIFT can hold to a GIFT text file.</source>
        <translation>Jede Frage, die GIFT aufnehmen kann, in eine GIFT-Textdatei schreiben.</translation>
    </message>
    <message>
        <source>Import QTI 3.0 content package</source>
        <translation>QTI-3.0-Inhaltspaket importieren</translation>
    </message>
    <message>
        <source>Import assessment items, pictures and tests from a QTI 3.0 content package (ZIP).</source>
        <translation>Assessment-Aufgaben, Bilder und Tests aus einem QTI-3.0-Inhaltspaket (ZIP) importieren.</translation>
    </message>
    <message>
        <source>Export QTI 3.0 content package</source>
        <translation>QTI-3.0-Inhaltspaket exportieren</translation>
    </message>
    <message>
        <source>Write every question, its pictures and the simple tests as a QTI 3.0 content package (ZIP).</source>
        <translation>Jede Frage, ihre Bilder und die einfachen Tests als QTI-3.0-Inhaltspaket (ZIP) schreiben.</translation>
    </message>
</context>
<context>
    <name>pxoimpex</name>
    <message>
        <source>Import from a text file</source>
        <translation>Aus einer Textdatei importieren</translation>
    </message>
    <message>
        <source>Import questions and answers from a text file.</source>
        <translation>Fragen und Antworten aus einer Textdatei importieren.</translation>
    </message>
    <message>
        <source>Import from a test shema</source>
        <translation>Aus einem Testschema importieren</translation>
    </message>
    <message>
        <source>Import all suppotred objects (questions, answers, help items, ets...) from other test shema file.</source>
        <translation>Alle unterstützten Objekte (Fragen, Antworten, Hilfeelemente usw.) aus einer anderen Testschema-Datei importieren.</translation>
    </message>
    <message>
        <source>Add HTML line break (&quot;&lt;br&gt;&quot;) to text</source>
        <translation>HTML-Zeilenumbruch („&lt;br&gt;“) in den Text einfügen</translation>
    </message>
    <message>
        <source>Use number of question as ID</source>
        <translation>Nummer der Frage als ID verwenden</translation>
    </message>
    <message>
        <source>Remove answer char</source>
        <translation>Antwortbuchstaben entfernen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>HTML meta variables</source>
        <translation>HTML-Metavariablen</translation>
    </message>
    <message>
        <source>Binary data</source>
        <translation>Binärdaten</translation>
    </message>
    <message>
        <source>Simple tests</source>
        <translation>Einfache Tests</translation>
    </message>
    <message>
        <source>Adaptive tests</source>
        <translation>Adaptive Tests</translation>
    </message>
    <message>
        <source>Help items</source>
        <translation>Hilfeelemente</translation>
    </message>
    <message numerus="yes">
        <source>Successfully imported %d question(s) and %d answer(s).</source>
        <translation>
            <numerusform>Erfolgreich %d Frage und %d Antwort(en) importiert.</numerusform>
            <numerusform>Erfolgreich %d Fragen und %d Antwort(en) importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading file...</source>
        <translation>Datei wird gelesen...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Import läuft...</translation>
    </message>
    <message>
        <source>%s|*%s|All files|*.*</source>
        <translation>%s|*%s|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Import completed.</source>
        <translation>Import abgeschlossen.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Windows-1252 (Western European): check its accented letters, quotes and dashes.</source>
        <translation>Die Datei ist kein UTF-8-Text; sie wurde als Windows-1252 (Westeuropäisch) gelesen: Prüfen Sie ihre Buchstaben mit Akzenten, Anführungszeichen und Gedankenstriche.</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is not a text file.</source>
        <translation>Die Datei „%s“ ist keine Textdatei.</translation>
    </message>
    <message>
        <source>The import failed and nothing was changed: %s</source>
        <translation>Der Import ist fehlgeschlagen, es wurde nichts geändert: %s</translation>
    </message>
    <message>
        <source>The file is not a test schema, or it is damaged.</source>
        <translation>Die Datei ist kein Testschema oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>The schema is protected by a password.</source>
        <translation>Das Schema ist durch ein Kennwort geschützt.</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; cannot be read: %s</source>
        <translation>Die Datei „%s“ kann nicht gelesen werden: %s</translation>
    </message>
    <message>
        <source>Skipped: line %d: %s</source>
        <translation>Ausgelassen: Zeile %d: %s</translation>
    </message>
    <message>
        <source>Note: line %d: %s</source>
        <translation>Hinweis: Zeile %d: %s</translation>
    </message>
    <message>
        <source>no answers (no line &quot;A.&quot; after a blank line), so the block is no question</source>
        <translation>keine Antworten (keine Zeile „A.“ nach einer Leerzeile), daher ist der Block keine Frage</translation>
    </message>
    <message>
        <source>the question has no text after its number</source>
        <translation>die Frage hat keinen Text nach ihrer Nummer</translation>
    </message>
    <message numerus="yes">
        <source>%d line(s) between the answers and &quot;Answer:&quot; were left out</source>
        <translation>
            <numerusform>%d Zeile zwischen den Antworten und „Answer:“ wurde ausgelassen</numerusform>
            <numerusform>%d Zeilen zwischen den Antworten und „Answer:“ wurden ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;Answer:&quot; names &quot;%s&quot;, which is no answer of the question</source>
        <translation>„Answer:“ nennt „%s“, das keine Antwort der Frage ist</translation>
    </message>
    <message>
        <source>&quot;Answer:&quot; part &quot;%s&quot; marks answer %s only</source>
        <translation>„Answer:“-Teil „%s“ markiert nur Antwort %s</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <translation>... und %d weitere.</translation>
    </message>
</context>
<context>
    <name>rizuzu::impex::TFileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
</context>
<context>
    <name>rizuzu::impex::TPXOImportExam</name>
    <message>
        <source>&amp;Select test shema file for import:</source>
        <translation>Test&amp;schema-Datei für den Import auswählen:</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Optionen </translation>
    </message>
    <message>
        <source>Select objects for import:</source>
        <translation>Objekte für den Import auswählen:</translation>
    </message>
</context>
<context>
    <name>rizuzu::impex::TPXOImportText</name>
    <message>
        <source>&amp;Select text file for import:</source>
        <translation>Text&amp;datei für den Import auswählen:</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Optionen </translation>
    </message>
    <message>
        <source>Assing questions to category:</source>
        <translation>Fragen der Kategorie zuordnen:</translation>
    </message>
</context>
<context>
    <name>rizuzu::impex::TPXOPage</name>
    <message>
        <source>Format...</source>
        <translation>Format...</translation>
    </message>
</context>
</TS>
