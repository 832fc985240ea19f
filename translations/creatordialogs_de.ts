<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DialogTexts</name>
    <message>
        <source>Shortcut &quot;%1&quot; already in use.</source>
        <translation>Das Tastenkürzel „%1“ wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Confirmation password is not identical.</source>
        <translation>Die Bestätigung stimmt nicht mit dem Kennwort überein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.
Only http and https addresses are opened.</source>
        <translation>„%1“ ist keine Webadresse.
Es werden nur http- und https-Adressen geöffnet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>„%1“ ist keine E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;.</source>
        <translation>Kein Programm konnte „%1“ öffnen.</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ExternalEditor</name>
    <message>
        <source>Edit in an outside editor</source>
        <translation>In einem externen Editor bearbeiten</translation>
    </message>
</context>
<context>
    <name>SchemaPictures</name>
    <message>
        <source>Question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>Grade of question %1</source>
        <translation>Erläuterung zu Frage %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Help item %1</source>
        <translation>Hilfeeintrag %1</translation>
    </message>
</context>
<context>
    <name>TPluginLibrary</name>
    <message>
        <source>no export %1</source>
        <translation>%1 wird nicht exportiert</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddAdaptiveTest</name>
    <message>
        <source>Edit adaptive test</source>
        <translation>Adaptiven Test bearbeiten</translation>
    </message>
    <message>
        <source>Add adaptive test</source>
        <translation>Adaptiven Test hinzufügen</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Time (min):</source>
        <translation>Zeit (min):</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Fragen:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
    <message>
        <source>define question</source>
        <translation>Frage festlegen</translation>
    </message>
    <message>
        <source>This question is already in the tree.</source>
        <translation>Diese Frage ist bereits im Baum enthalten.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddAnswer</name>
    <message>
        <source>Edit answer</source>
        <translation>Antwort bearbeiten</translation>
    </message>
    <message>
        <source>Add answer</source>
        <translation>Antwort hinzufügen</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Frage:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddBinData</name>
    <message>
        <source>Edit binary data</source>
        <translation>Binärdaten bearbeiten</translation>
    </message>
    <message>
        <source>Add binary data</source>
        <translation>Binärdaten hinzufügen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>Datendatei:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Size of file more that %1 kb and can&apos;t be strored.</source>
        <translation>Die Datei ist größer als %1 KB und kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Can&apos;t read file: &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>File named &apos;%1&apos; already exists in test shema.</source>
        <translation>Eine Datei namens „%1“ ist im Testschema bereits vorhanden.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddCategory</name>
    <message>
        <source>Edit category</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Fragen:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddHelpItem</name>
    <message>
        <source>Edit help item</source>
        <translation>Hilfeeintrag bearbeiten</translation>
    </message>
    <message>
        <source>Add help item</source>
        <translation>Hilfeeintrag hinzufügen</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddQuestion</name>
    <message>
        <source>Single-answer</source>
        <translation>Einfachauswahl</translation>
    </message>
    <message>
        <source>Multi-answers</source>
        <translation>Mehrfachauswahl</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Case-sensitive text</source>
        <translation>Text mit Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Point on pictute</source>
        <translation>Punkt auf Bild</translation>
    </message>
    <message>
        <source>Edit question</source>
        <translation>Frage bearbeiten</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Frage hinzufügen</translation>
    </message>
    <message>
        <source>All answers must be correct</source>
        <translation>Alle Antworten müssen richtig sein</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Mark an area on the picture</source>
        <translation>Einen Bereich auf dem Bild markieren</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Choose the picture: one of the schema&apos;s or a file</source>
        <translation>Bild wählen: eines aus dem Schema oder eine Datei</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Antworten:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Invalid graphic file %1.
The file must be a jpeg image.</source>
        <translation>Ungültige Grafikdatei %1.
Die Datei muss ein JPEG-Bild sein.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddTemplate</name>
    <message>
        <source>Edit template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>Add template</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Hot key:</source>
        <translation>&amp;Tastenkürzel:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Erläuterung</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddTest</name>
    <message>
        <source>Edit simple test</source>
        <translation>Einfachen Test bearbeiten</translation>
    </message>
    <message>
        <source>Add simple test</source>
        <translation>Einfachen Test hinzufügen</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Titel:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAdvansed</name>
    <message>
        <source>Scope</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Show score result</source>
        <translation>Punktzahl anzeigen</translation>
    </message>
    <message>
        <source>Show score result by categories</source>
        <translation>Punktzahl nach Kategorien anzeigen</translation>
    </message>
    <message>
        <source>Custom test</source>
        <translation>Benutzerdefinierter Test</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitgeber</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Grade Items</source>
        <translation>Sofortige Bewertung</translation>
    </message>
    <message>
        <source>Randomize Choices</source>
        <translation>Antworten mischen</translation>
    </message>
    <message>
        <source>Advansed options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Kennwort bestätigen:</translation>
    </message>
    <message>
        <source>Open the address</source>
        <translation>Adresse öffnen</translation>
    </message>
    <message>
        <source>Write to the address</source>
        <translation>An die Adresse schreiben</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Mail:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source> Interactive button caption </source>
        <translation> Beschriftung der interaktiven Schaltfläche </translation>
    </message>
</context>
<context>
    <name>rizuzu::TFHelpPointAnswer</name>
    <message>
        <source>Point-On-Pictupe answers creator</source>
        <translation>Antworten für „Punkt auf Bild“ erstellen</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>From %1, %2 to %3, %4</source>
        <translation>Von %1, %2 bis %3, %4</translation>
    </message>
    <message>
        <source>Cursor at %1, %2.</source>
        <translation>Cursor bei %1, %2.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFImportExport</name>
    <message>
        <source>The action ended without a report.</source>
        <translation>Die Aktion endete ohne Bericht.</translation>
    </message>
    <message>
        <source>Import and Export Wizard</source>
        <translation>Import- und Export-Assistent</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>C&amp;hoose an action to perform:</source>
        <translation>Wählen Sie die auszuführende A&amp;ktion:</translation>
    </message>
    <message>
        <source> Description </source>
        <translation> Beschreibung </translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>The plug-in &quot;%1&quot; cannot be loaded: %2</source>
        <translation>Das Plug-in „%1“ kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The plug-in &quot;%1&quot; made no page for this action.</source>
        <translation>Das Plug-in „%1“ hat für diese Aktion keine Seite erstellt.</translation>
    </message>
    <message>
        <source>The action failed.</source>
        <translation>Die Aktion ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFSelectQuestion</name>
    <message>
        <source>Select question</source>
        <translation>Frage auswählen</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>[ All questions ]</source>
        <translation>[ Alle Fragen ]</translation>
    </message>
    <message>
        <source>[ Undefined questions ]</source>
        <translation>[ Fragen ohne Kategorie ]</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFTemplates</name>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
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
        <source>Help Items</source>
        <translation>Hilfeeinträge</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>Hot key</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Erläuterung</translation>
    </message>
</context>
<context>
    <name>rizuzu::THotKeyEdit</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>rizuzu::TQuestionList</name>
    <message>
        <source>Questions:</source>
        <translation>Fragen:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>rizuzu::TTextEditPanel</name>
    <message>
        <source>A file...</source>
        <translation>Eine Datei...</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.svg *.webp)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.gif *.bmp *.svg *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Link a file by its path (not stored)</source>
        <translation>Datei über ihren Pfad verknüpfen (nicht gespeichert)</translation>
    </message>
    <message>
        <source>B</source>
        <comment>initial of bold</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>I</source>
        <comment>initial of italic</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>U</source>
        <comment>initial of underline</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>%1 List</source>
        <comment>%1 is the bullet sign</comment>
        <translation>%1 Liste</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>1. List</source>
        <translation>1. Liste</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>A picture from the schema or from a file</source>
        <translation>Ein Bild aus dem Schema oder aus einer Datei</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Hilfelink</translation>
    </message>
    <message>
        <source>A link that opens a help item of the question</source>
        <translation>Ein Link, der einen Hilfeeintrag der Frage öffnet</translation>
    </message>
    <message>
        <source>(no help items)</source>
        <translation>(keine Hilfeeinträge)</translation>
    </message>
</context>
<context>
    <name>rizuzu::authoring::TFEula</name>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
</TS>
