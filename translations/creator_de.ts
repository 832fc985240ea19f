<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CreatorStrings</name>
    <message>
        <source>Provex Creator</source>
        <translation>Provex Creator</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Can&apos;t open %s.</source>
        <translation>%s kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%s - Provex Creator</source>
        <translation>%s - Provex Creator</translation>
    </message>
    <message>
        <source>%s/%d</source>
        <translation>%s/%d</translation>
    </message>
    <message>
        <source>Icon file &apos;%s&apos; is corrupted.</source>
        <translation>Die Symboldatei „%s“ ist beschädigt.</translation>
    </message>
    <message>
        <source>Can&apos;t delete question.
This question is member of a adaptive test.</source>
        <translation>Die Frage kann nicht gelöscht werden.
Sie gehört zu einem adaptiven Test.</translation>
    </message>
    <message>
        <source>[ All questions ]</source>
        <translation>[ Alle Fragen ]</translation>
    </message>
    <message>
        <source>[ Undefined questions ]</source>
        <translation>[ Fragen ohne Kategorie ]</translation>
    </message>
    <message>
        <source>[ All answers ]</source>
        <translation>[ Alle Antworten ]</translation>
    </message>
    <message>
        <source>[ Undefined answers ]</source>
        <translation>[ Antworten ohne Frage ]</translation>
    </message>
    <message>
        <source>[none]</source>
        <translation>[keine]</translation>
    </message>
    <message>
        <source>&lt;new variable&gt;</source>
        <translation>&lt;neue Variable&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%d kb</source>
        <translation>%d KB</translation>
    </message>
    <message>
        <source>The program was ended while %s had unsaved changes. They were saved to %s.</source>
        <translation>Das Programm wurde beendet, während %s ungespeicherte Änderungen enthielt. Sie wurden in %s gespeichert.</translation>
    </message>
    <message>
        <source>a new schema</source>
        <translation>ein neues Schema</translation>
    </message>
    <message>
        <source>Can&apos;t open %s.
The password is wrong.</source>
        <translation>%s kann nicht geöffnet werden.
Das Kennwort ist falsch.</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Suche läuft</translation>
    </message>
    <message numerus="yes">
        <source>Search is complete. %n items found.</source>
        <translation>
            <numerusform>Suche abgeschlossen. %n Element gefunden.</numerusform>
            <numerusform>Suche abgeschlossen. %n Elemente gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search is complete. There are no results to display.</source>
        <translation>Suche abgeschlossen. Es gibt keine Ergebnisse.</translation>
    </message>
    <message>
        <source>Test analizer</source>
        <translation>Testanalyse</translation>
    </message>
    <message>
        <source>Analize started at %s</source>
        <translation>Analyse begonnen am %s</translation>
    </message>
    <message>
        <source>Analize finished at %s</source>
        <translation>Analyse beendet am %s</translation>
    </message>
    <message>
        <source>Checking errors...</source>
        <translation>Fehler werden geprüft...</translation>
    </message>
    <message>
        <source>Checking question %d of %d...</source>
        <translation>Frage %d von %d wird geprüft...</translation>
    </message>
    <message>
        <source>Question %d: image sourse %s is not valid</source>
        <translation>Frage %d: Bildquelle %s ist ungültig</translation>
    </message>
    <message>
        <source>Grage of question %d: image sourse %s is not valid</source>
        <translation>Erläuterung der Frage %d: Bildquelle %s ist ungültig</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Fehler: %s</translation>
    </message>
    <message>
        <source>Warning: %s</source>
        <translation>Warnung: %s</translation>
    </message>
    <message>
        <source>Total: Errors %d; Warnings %d.</source>
        <translation>Gesamt: Fehler %d; Warnungen %d.</translation>
    </message>
    <message>
        <source>No errors or warnings found</source>
        <translation>Keine Fehler oder Warnungen gefunden</translation>
    </message>
    <message>
        <source>Question %d: page is not loaded in %d seconds</source>
        <translation>Frage %d: Seite wurde nicht innerhalb von %d Sekunden geladen</translation>
    </message>
    <message>
        <source>Grage of question %d: page is not loaded in %d seconds</source>
        <translation>Erläuterung der Frage %d: Seite wurde nicht innerhalb von %d Sekunden geladen</translation>
    </message>
    <message>
        <source>Question %d: page is not made: %s</source>
        <translation>Frage %d: Seite konnte nicht erstellt werden: %s</translation>
    </message>
    <message numerus="yes">
        <source>Analize stopped after %1 of %n questions</source>
        <translation>
            <numerusform>Analyse nach %1 von %n Frage angehalten</numerusform>
            <numerusform>Analyse nach %1 von %n Fragen angehalten</numerusform>
        </translation>
    </message>
    <message>
        <source>%s: picture %s is not stored in the schema</source>
        <translation>%s: Bild %s ist nicht im Schema gespeichert</translation>
    </message>
    <message>
        <source>%s: picture %s names the schema by its place on this computer</source>
        <translation>%s: Bild %s verweist auf das Schema über dessen Speicherort auf diesem Computer</translation>
    </message>
    <message numerus="yes">
        <source>%n links now point into the schema.</source>
        <translation>
            <numerusform>%n Verweis zeigt jetzt in das Schema.</numerusform>
            <numerusform>%n Verweise zeigen jetzt in das Schema.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preview [%s]</source>
        <translation>Vorschau [%s]</translation>
    </message>
</context>
<context>
    <name>ShortCutText</name>
    <message>
        <source>BkSp</source>
        <translation>Rück</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>BildAuf</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>BildAb</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Umschalt+</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation>Strg+</translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation>Alt+</translation>
    </message>
</context>
<context>
    <name>TBackgroundJob</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>rizuzu::TBinDataList</name>
    <message>
        <source>Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation>Kodiert</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAnalize</name>
    <message>
        <source>Analize &amp;log:</source>
        <translation>Analyse&amp;protokoll:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Anhal&amp;ten</translation>
    </message>
    <message>
        <source>Store &amp;pictures</source>
        <translation>&amp;Bilder speichern</translation>
    </message>
    <message>
        <source>Store the pictures linked from files in the schema</source>
        <translation>Die aus Dateien verlinkten Bilder im Schema speichern</translation>
    </message>
    <message>
        <source>the page cannot be kept for loading</source>
        <translation>die Seite kann nicht zum Laden bereitgehalten werden</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFFind</name>
    <message>
        <source>[none]</source>
        <translation>[keine]</translation>
    </message>
    <message>
        <source>&amp;Text to find:</source>
        <translation>Zu suchender &amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Nur ganze &amp;Wörter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source> Scope </source>
        <translation> Bereich </translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation>&amp;Kategorien</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation>&amp;Antworten</translation>
    </message>
    <message>
        <source>&amp;Help Items</source>
        <translation>&amp;Hilfeelemente</translation>
    </message>
    <message>
        <source> View </source>
        <translation> Ansicht </translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFMain</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open..</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Su&amp;chen...</translation>
    </message>
    <message>
        <source>&amp;Templates...</source>
        <translation>&amp;Vorlagen...</translation>
    </message>
    <message>
        <source>Impo&amp;rt and Export...</source>
        <translation>&amp;Import und Export...</translation>
    </message>
    <message>
        <source>&amp;Analize...</source>
        <translation>&amp;Analysieren...</translation>
    </message>
    <message>
        <source>&amp;Class Results...</source>
        <translation>&amp;Klassenergebnisse...</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>Ex&amp;portieren...</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturansichten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vorschau...</translation>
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
        <source>Simple tests</source>
        <translation>Einfache Tests</translation>
    </message>
    <message>
        <source>Adaptive tests</source>
        <translation>Adaptive Tests</translation>
    </message>
    <message>
        <source>Help Items</source>
        <translation>Hilfeelemente</translation>
    </message>
    <message>
        <source>HTML Meta Variables</source>
        <translation>HTML-Metavariablen</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Binärdaten</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Created/Version:</source>
        <translation>Erstellt/Version:</translation>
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
        <source>Short title:</source>
        <translation>Kurztitel:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Urheberrecht:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Total scope:</source>
        <translation>Gesamtpunktzahl:</translation>
    </message>
    <message>
        <source>Passing scope:</source>
        <translation>Bestehensgrenze:</translation>
    </message>
    <message>
        <source>Time (min):</source>
        <translation>Zeit (min):</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Ad&amp;vansed...</source>
        <translation>Er&amp;weitert...</translation>
    </message>
    <message>
        <source>&amp;EULA...</source>
        <translation>&amp;EULA...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Symboldateien (*.ico)</translation>
    </message>
    <message>
        <source>Images (*.gif *.jpg *.jpeg)</source>
        <translation>Bilder (*.gif *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Provex Schema Files (*.sch)</source>
        <translation>Provex-Schemadateien (*.sch)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>   [question %1]</source>
        <translation>   [Frage %1]</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 wird gespeichert...</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFPreview</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
</TS>
