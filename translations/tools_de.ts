<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Exchange</name>
    <message>
        <source>a question without options</source>
        <translation>eine Frage ohne Optionen</translation>
    </message>
    <message>
        <source>the question has no &quot;ANSWER:&quot; line</source>
        <translation>die Frage hat keine Zeile „ANSWER:“</translation>
    </message>
    <message>
        <source>&quot;ANSWER:&quot; without a question</source>
        <translation>„ANSWER:“ ohne Frage</translation>
    </message>
    <message>
        <source>a question needs two options at least</source>
        <translation>eine Frage braucht mindestens zwei Optionen</translation>
    </message>
    <message>
        <source>the answer must be one letter</source>
        <translation>die Antwort muss ein einzelner Buchstabe sein</translation>
    </message>
    <message>
        <source>the answer names no option of the question</source>
        <translation>die Antwort nennt keine Option der Frage</translation>
    </message>
    <message>
        <source>an option before the question&apos;s text</source>
        <translation>eine Option vor dem Text der Frage</translation>
    </message>
    <message>
        <source>the option&apos;s letter is used twice</source>
        <translation>der Buchstabe der Option kommt zweimal vor</translation>
    </message>
    <message>
        <source>expected an option (&quot;B. text&quot;) or &quot;ANSWER:&quot;</source>
        <translation>erwartet wurde eine Option („B. Text“) oder „ANSWER:“</translation>
    </message>
    <message>
        <source>line %1: a question without options (the file ends at line %2)</source>
        <translation>Zeile %1: eine Frage ohne Optionen (die Datei endet in Zeile %2)</translation>
    </message>
    <message>
        <source>line %1: the question has no &quot;ANSWER:&quot; line (the file ends at line %2)</source>
        <translation>Zeile %1: die Frage hat keine Zeile „ANSWER:“ (die Datei endet in Zeile %2)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the file: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; save it as UTF-8 first.</source>
        <translation>Die Datei ist kein UTF-8-Text; speichern Sie sie zuerst als UTF-8.</translation>
    </message>
    <message>
        <source>Not enough memory to import the file; nothing was imported.</source>
        <translation>Nicht genug Speicher, um die Datei zu importieren; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Aiken files are read, not written.</source>
        <translation>Aiken-Dateien werden nur gelesen, nicht geschrieben.</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>Schreiben fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>question %1 (ID %2)</source>
        <translation>Frage %1 (ID %2)</translation>
    </message>
    <message>
        <source>point-on-picture questions cannot be written as GIFT</source>
        <translation>Punkt-im-Bild-Fragen können nicht als GIFT geschrieben werden</translation>
    </message>
    <message>
        <source>it has no answers</source>
        <translation>sie hat keine Antworten</translation>
    </message>
    <message>
        <source>no answer has a positive cost</source>
        <translation>keine Antwort hat einen positiven Punktwert</translation>
    </message>
    <message>
        <source>GIFT has no case-sensitive short answer</source>
        <translation>GIFT kennt keine Kurzantwort mit Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>written as a short answer, which GIFT compares without case</source>
        <translation>als Kurzantwort geschrieben, die GIFT ohne Beachtung der Groß-/Kleinschreibung vergleicht</translation>
    </message>
    <message>
        <source>the number of answers to give and strict grading have no GIFT form</source>
        <translation>die Zahl der zu gebenden Antworten und die strenge Bewertung haben in GIFT keine Form</translation>
    </message>
    <message>
        <source>question %1: its category has no title; written without one</source>
        <translation>Frage %1: ihre Kategorie hat keinen Titel; ohne Titel geschrieben</translation>
    </message>
    <message>
        <source>the title is not closed with &quot;::&quot;</source>
        <translation>der Titel ist nicht mit „::“ abgeschlossen</translation>
    </message>
    <message>
        <source>no answers between &quot;{&quot; and &quot;}&quot; (a description is not a question)</source>
        <translation>keine Antworten zwischen „{“ und „}“ (eine Beschreibung ist keine Frage)</translation>
    </message>
    <message>
        <source>the answers opened here are not closed with &quot;}&quot;</source>
        <translation>die hier geöffneten Antworten sind nicht mit „}“ abgeschlossen</translation>
    </message>
    <message>
        <source>a second answer block in one question</source>
        <translation>ein zweiter Antwortblock in einer Frage</translation>
    </message>
    <message>
        <source>essay questions cannot be kept in a schema</source>
        <translation>Aufsatzfragen können in einem Schema nicht gespeichert werden</translation>
    </message>
    <message>
        <source>numeric questions cannot be kept in a schema</source>
        <translation>numerische Fragen können in einem Schema nicht gespeichert werden</translation>
    </message>
    <message>
        <source>an answer must begin with &quot;=&quot; or &quot;~&quot;</source>
        <translation>eine Antwort muss mit „=“ oder „~“ beginnen</translation>
    </message>
    <message>
        <source>the weight is not a percentage between -100 and 100</source>
        <translation>die Gewichtung ist kein Prozentwert zwischen -100 und 100</translation>
    </message>
    <message>
        <source>matching questions cannot be kept in a schema</source>
        <translation>Zuordnungsfragen können in einem Schema nicht gespeichert werden</translation>
    </message>
    <message>
        <source>a choice needs two answers at least</source>
        <translation>eine Auswahl braucht mindestens zwei Antworten</translation>
    </message>
    <message>
        <source>no answer is correct (no &quot;=&quot; and no positive weight)</source>
        <translation>keine Antwort ist richtig (kein „=“ und keine positive Gewichtung)</translation>
    </message>
    <message>
        <source>line %1: negative weights became cost 0</source>
        <translation>Zeile %1: negative Gewichtungen wurden zu Punktwert 0</translation>
    </message>
    <message>
        <source>line %1: weights rounded to whole costs</source>
        <translation>Zeile %1: Gewichtungen auf ganze Punktwerte gerundet</translation>
    </message>
    <message>
        <source>Cannot open the file: %1.</source>
        <translation>Die Datei kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Die Datei ist kein ZIP-Archiv.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>Das Archiv enthält mehr als %1 Einträge.</translation>
    </message>
    <message>
        <source>The package has no file &quot;%1&quot;.</source>
        <translation>Das Paket enthält keine Datei „%1“.</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; cannot be read.</source>
        <translation>Die Datei „%1“ des Pakets kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; is damaged.</source>
        <translation>Die Datei „%1“ des Pakets ist beschädigt.</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; unpacks to more than %2; the package is refused.</source>
        <translation>Die Datei „%1“ des Pakets wird entpackt größer als %2; das Paket wird abgelehnt.</translation>
    </message>
    <message>
        <source>The package unpacks to more than %1; it is refused.</source>
        <translation>Das Paket wird entpackt größer als %1; es wird abgelehnt.</translation>
    </message>
    <message>
        <source>The package names &quot;%1&quot;, %2; it is refused.</source>
        <translation>Das Paket nennt „%1“, %2; es wird abgelehnt.</translation>
    </message>
    <message>
        <source>an empty path</source>
        <translation>einen leeren Pfad</translation>
    </message>
    <message>
        <source>a path with characters no archive path holds</source>
        <translation>einen Pfad mit Zeichen, die kein Archivpfad enthält</translation>
    </message>
    <message>
        <source>a path outside the archive</source>
        <translation>einen Pfad außerhalb des Archivs</translation>
    </message>
    <message>
        <source>a place outside the archive</source>
        <translation>einen Ort außerhalb des Archivs</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>%1 declares a document type; its entities are not expanded, and the file is refused.</source>
        <translation>%1 deklariert einen Dokumenttyp; seine Entitäten werden nicht aufgelöst, und die Datei wird abgelehnt.</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (%2 at byte %3).</source>
        <translation>%1 ist kein wohlgeformtes XML (%2 bei Byte %3).</translation>
    </message>
    <message>
        <source>The package would hold more than %1 files, which no import reads; export fewer questions at a time.</source>
        <translation>Das Paket würde mehr als %1 Dateien enthalten, was kein Import liest; exportieren Sie weniger Fragen auf einmal.</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; would be larger than %2, which no import reads.</source>
        <translation>Die Datei „%1“ des Pakets wäre größer als %2, was kein Import liest.</translation>
    </message>
    <message>
        <source>The package would unpack to more than %1, which no import reads; export fewer questions at a time.</source>
        <translation>Das Paket wäre entpackt größer als %1, was kein Import liest; exportieren Sie weniger Fragen auf einmal.</translation>
    </message>
    <message>
        <source>Cannot make the package in memory.</source>
        <translation>Das Paket kann im Speicher nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot; to the package.</source>
        <translation>„%1“ kann nicht zum Paket hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Cannot finish the package.</source>
        <translation>Das Paket kann nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>Cannot read the package back.</source>
        <translation>Das Paket kann nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>%1: its picture &quot;%2&quot; cannot be found</source>
        <translation>%1: ihr Bild „%2“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>only the first line of an answer is compared, and only it is written</source>
        <translation>nur die erste Zeile einer Antwort wird verglichen, und nur sie wird geschrieben</translation>
    </message>
    <message>
        <source>simple test &quot;%1&quot;: question ID %2 is not in the package</source>
        <translation>einfacher Test „%1“: Frage-ID %2 ist nicht im Paket</translation>
    </message>
    <message>
        <source>the schema&apos;s own fields are not kept in the package: %1</source>
        <translation>die eigenen Felder des Schemas werden im Paket nicht gespeichert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n adaptive test: QTI tests cannot branch on the answers, so other players will not see it (kept in rizuzu/schema.sch for this program)</source>
        <translation>
            <numerusform>%n adaptiver Test: QTI-Tests können nicht nach den Antworten verzweigen, daher sehen andere Player ihn nicht (für dieses Programm in rizuzu/schema.sch gespeichert)</numerusform>
            <numerusform>%n adaptive Tests: QTI-Tests können nicht nach den Antworten verzweigen, daher sehen andere Player sie nicht (für dieses Programm in rizuzu/schema.sch gespeichert)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n adaptive tests: QTI tests cannot branch on the answers, so other players will not see them (kept in rizuzu/schema.sch for this program)</source>
        <translation>
            <numerusform>%n adaptiver Test: QTI-Tests können nicht nach den Antworten verzweigen, daher sehen andere Player ihn nicht (für dieses Programm in rizuzu/schema.sch gespeichert)</numerusform>
            <numerusform>%n adaptive Tests: QTI-Tests können nicht nach den Antworten verzweigen, daher sehen andere Player sie nicht (für dieses Programm in rizuzu/schema.sch gespeichert)</numerusform>
        </translation>
    </message>
    <message>
        <source>file &quot;%1&quot;: kept as &quot;%2&quot;, but the programs show only JPEG pictures in point-on-picture questions</source>
        <translation>Datei „%1“: als „%2“ übernommen, aber die Programme zeigen in Punkt-im-Bild-Fragen nur JPEG-Bilder</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;: not a schema; the items are read as QTI alone</source>
        <translation>Datei „%1“: kein Schema; die Items werden nur als QTI gelesen</translation>
    </message>
    <message>
        <source>embedded file &quot;%1&quot;: not in the package</source>
        <translation>eingebettete Datei „%1“: nicht im Paket</translation>
    </message>
    <message>
        <source>the schema&apos;s title, options, help items, adaptive tests and meta variables are taken only into an empty schema</source>
        <translation>Titel, Optionen, Hilfeeinträge, adaptive Tests und Metavariablen des Schemas werden nur in ein leeres Schema übernommen</translation>
    </message>
    <message>
        <source>adaptive test &quot;%1&quot;: it asks a question that was not imported; left out</source>
        <translation>adaptiver Test „%1“: er stellt eine Frage, die nicht importiert wurde; ausgelassen</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: negative scores became cost 0</source>
        <translation>Item „%1“: negative Punkte wurden zu Punktwert 0</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: scores rounded to whole costs</source>
        <translation>Item „%1“: Punkte auf ganze Punktwerte gerundet</translation>
    </message>
    <message>
        <source>The item &quot;%1&quot;</source>
        <translation>Das Item „%1“</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;: %2</source>
        <translation>Datei „%1“: %2</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;: not an assessment item</source>
        <translation>Datei „%1“: kein Assessment-Item</translation>
    </message>
    <message>
        <source>The test &quot;%1&quot;</source>
        <translation>Der Test „%1“</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;: not an assessment test</source>
        <translation>Datei „%1“: kein Assessment-Test</translation>
    </message>
    <message>
        <source>test &quot;%1&quot;: item &quot;%2&quot; was not imported and is left out</source>
        <translation>Test „%1“: Item „%2“ wurde nicht importiert und wird ausgelassen</translation>
    </message>
    <message>
        <source>The file is not a content package: it has no imsmanifest.xml.</source>
        <translation>Die Datei ist kein Content Package: Sie enthält keine imsmanifest.xml.</translation>
    </message>
    <message>
        <source>The package&apos;s imsmanifest.xml</source>
        <translation>Die imsmanifest.xml des Pakets</translation>
    </message>
    <message>
        <source>The package&apos;s imsmanifest.xml is not a manifest.</source>
        <translation>Die imsmanifest.xml des Pakets ist kein Manifest.</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: the file is not in the package</source>
        <translation>Item „%1“: die Datei ist nicht im Paket</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: QTI 2 items are not read, only QTI 3.0</source>
        <translation>Item „%1“: QTI-2-Items werden nicht gelesen, nur QTI 3.0</translation>
    </message>
    <message>
        <source>test &quot;%1&quot;: the file is not in the package</source>
        <translation>Test „%1“: die Datei ist nicht im Paket</translation>
    </message>
    <message>
        <source>it has no item body</source>
        <translation>es hat keinen Item-Body</translation>
    </message>
    <message>
        <source>it has no interaction</source>
        <translation>es hat keine Interaktion</translation>
    </message>
    <message>
        <source>it has %1 interactions; a question holds one</source>
        <translation>es hat %1 Interaktionen; eine Frage fasst eine</translation>
    </message>
    <message>
        <source>the %1 is not supported</source>
        <translation>%1 wird nicht unterstützt</translation>
    </message>
    <message>
        <source>no response declaration for &quot;%1&quot;</source>
        <translation>keine Antwortdeklaration für „%1“</translation>
    </message>
    <message>
        <source>it names no correct response</source>
        <translation>es nennt keine richtige Antwort</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: its own response processing was read as the mapping</source>
        <translation>Item „%1“: seine eigene Antwortverarbeitung wurde als Zuordnung gelesen</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: its own response processing was read as the correct response</source>
        <translation>Item „%1“: seine eigene Antwortverarbeitung wurde als richtige Antwort gelesen</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: answers compared with and without case; all are compared without</source>
        <translation>Item „%1“: Antworten mit und ohne Beachtung der Groß-/Kleinschreibung verglichen; alle werden ohne verglichen</translation>
    </message>
    <message>
        <source>it names no accepted answer</source>
        <translation>es nennt keine akzeptierte Antwort</translation>
    </message>
    <message>
        <source>it has no picture</source>
        <translation>es hat kein Bild</translation>
    </message>
    <message>
        <source>its picture &quot;%1&quot; is not in the package</source>
        <translation>sein Bild „%1“ ist nicht im Paket</translation>
    </message>
    <message>
        <source>its areas are not given (no area mapping)</source>
        <translation>seine Bereiche sind nicht angegeben (keine Bereichszuordnung)</translation>
    </message>
    <message>
        <source>only rectangle areas can be kept</source>
        <translation>nur rechteckige Bereiche können übernommen werden</translation>
    </message>
    <message>
        <source>it has no area that scores</source>
        <translation>es hat keinen Bereich, der Punkte bringt</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: the feedback &quot;%2&quot; is shown only for some responses, which a schema cannot express; it is left out</source>
        <translation>Item „%1“: das Feedback „%2“ wird nur bei manchen Antworten gezeigt, was ein Schema nicht ausdrücken kann; es wird ausgelassen</translation>
    </message>
    <message numerus="yes">
        <source>%n question</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new category</source>
        <translation>
            <numerusform>%n neue Kategorie</numerusform>
            <numerusform>%n neue Kategorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new categories</source>
        <translation>
            <numerusform>%n neue Kategorie</numerusform>
            <numerusform>%n neue Kategorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category</source>
        <translation>
            <numerusform>%n Kategorie</numerusform>
            <numerusform>%n Kategorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n categories</source>
        <translation>
            <numerusform>%n Kategorie</numerusform>
            <numerusform>%n Kategorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple test</source>
        <translation>
            <numerusform>%n einfacher Test</numerusform>
            <numerusform>%n einfache Tests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tests</source>
        <translation>
            <numerusform>%n einfacher Test</numerusform>
            <numerusform>%n einfache Tests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importiert: %1.</translation>
    </message>
    <message>
        <source>Exported %1.</source>
        <translation>Exportiert: %1.</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more findings not listed</source>
        <translation>
            <numerusform>... und %n weiterer, nicht aufgeführter Befund</numerusform>
            <numerusform>... und %n weitere, nicht aufgeführte Befunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n ausgelassen.</numerusform>
            <numerusform>%n ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionType</name>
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
        <translation>Punkt im Bild</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>too large: %1 bytes, at most %2</source>
        <translation>zu groß: %1 Byte, höchstens %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The schema is larger than the %1 a schema can hold.</source>
        <translation>Das Schema ist größer als die %1, die ein Schema fassen kann.</translation>
    </message>
    <message>
        <source>The icon is larger than the %1 a schema can hold.</source>
        <translation>Das Symbol ist größer als die %1, die ein Schema fassen kann.</translation>
    </message>
    <message>
        <source>The embedded file &quot;%2&quot; is larger than the %1 a schema can hold.</source>
        <translation>Die eingebettete Datei „%2“ ist größer als die %1, die ein Schema fassen kann.</translation>
    </message>
    <message>
        <source>The program version is empty; a schema cannot be saved without it.</source>
        <translation>Die Programmversion ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The caption of the interactive item button is empty; a schema cannot be saved without it.</source>
        <translation>Die Beschriftung der Schaltfläche für das interaktive Element ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The title of category %1 (ID %2) is empty; a schema cannot be saved without it.</source>
        <translation>Der Titel von Kategorie %1 (ID %2) ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The text of question %1 (ID %2) is empty; a schema cannot be saved without it.</source>
        <translation>Der Text von Frage %1 (ID %2) ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The title of simple test %1 is empty; a schema cannot be saved without it.</source>
        <translation>Der Titel des einfachen Tests %1 ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The title of adaptive test %1 is empty; a schema cannot be saved without it.</source>
        <translation>Der Titel des adaptiven Tests %1 ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The question tree of adaptive test &quot;%2&quot; is empty; a schema cannot be saved without it.</source>
        <translation>Der Fragenbaum des adaptiven Tests „%2“ ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The title of help item %1 is empty; a schema cannot be saved without it.</source>
        <translation>Der Titel von Hilfeeintrag %1 ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Meta variable %1 is empty; a schema cannot be saved without it.</source>
        <translation>Die Metavariable %1 ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The name of embedded file %1 is empty; a schema cannot be saved without it.</source>
        <translation>Der Name der eingebetteten Datei %1 ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The embedded file &quot;%2&quot; is empty; a schema cannot be saved without it.</source>
        <translation>Die eingebettete Datei „%2“ ist leer; ohne diese Angabe kann ein Schema nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The value of &lt;%2&gt; is larger than the %1 a schema can hold.</source>
        <translation>Der Wert von &lt;%2&gt; ist größer als die %1, die ein Schema fassen kann.</translation>
    </message>
    <message>
        <source>The schema could not be copied in memory: not enough memory.</source>
        <translation>Das Schema konnte nicht im Speicher kopiert werden: nicht genug Speicher.</translation>
    </message>
    <message>
        <source>The adaptive test is nested more than %1 levels deep; a schema file cannot keep it.</source>
        <translation>Der adaptive Test ist mehr als %1 Ebenen tief verschachtelt; eine Schemadatei kann ihn nicht speichern.</translation>
    </message>
    <message>
        <source>The adaptive test &quot;%2&quot; is nested more than %1 levels deep; a schema file cannot keep it.</source>
        <translation>Der adaptive Test „%2“ ist mehr als %1 Ebenen tief verschachtelt; eine Schemadatei kann ihn nicht speichern.</translation>
    </message>
</context>
<context>
    <name>SchemaLimits</name>
    <message>
        <source>%1 bytes (%2 MiB)</source>
        <translation>%1 Byte (%2 MiB)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>The file holds more than %1 questions, more than one import may add; split it into smaller files.</source>
        <translation>Die Datei enthält mehr als %1 Fragen – mehr, als ein Import hinzufügen darf; teilen Sie sie in kleinere Dateien auf.</translation>
    </message>
    <message>
        <source>The file holds more than %1 answers, more than one import may add; split it into smaller files.</source>
        <translation>Die Datei enthält mehr als %1 Antworten – mehr, als ein Import hinzufügen darf; teilen Sie sie in kleinere Dateien auf.</translation>
    </message>
    <message>
        <source>The file holds more than %1 of question and answer texts, more than one import may add; split it into smaller files.</source>
        <translation>Die Datei enthält mehr als %1 an Frage- und Antworttexten – mehr, als ein Import hinzufügen darf; teilen Sie sie in kleinere Dateien auf.</translation>
    </message>
    <message>
        <source>The file holds more than %1 of embedded files, more than one import may add; split it into smaller files.</source>
        <translation>Die Datei enthält mehr als %1 an eingebetteten Dateien – mehr, als ein Import hinzufügen darf; teilen Sie sie in kleinere Dateien auf.</translation>
    </message>
</context>
<context>
    <name>TempFile</name>
    <message>
        <source>cannot create the temporary folder in %1: %2</source>
        <translation>der temporäre Ordner in %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file like %1: %2</source>
        <translation>eine temporäre Datei wie %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot read the temporary folder %1: %2</source>
        <translation>der temporäre Ordner %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>pxstool</name>
    <message>
        <source>missing -o FILE</source>
        <translation>-o DATEI fehlt</translation>
    </message>
    <message>
        <source>schema file</source>
        <translation>Schemadatei</translation>
    </message>
    <message>
        <source>No errors or warnings found</source>
        <translation>Keine Fehler oder Warnungen gefunden</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Total: Errors %1; Warnings %2.</source>
        <translation>Gesamt: Fehler %1; Warnungen %2.</translation>
    </message>
    <message>
        <source>missing FORMAT (gift, aiken or qti)</source>
        <translation>FORMAT fehlt (gift, aiken oder qti)</translation>
    </message>
    <message>
        <source>unknown format %1 (gift, aiken or qti)</source>
        <translation>unbekanntes Format %1 (gift, aiken oder qti)</translation>
    </message>
    <message>
        <source>missing -o OUT.sch</source>
        <translation>-o AUS.sch fehlt</translation>
    </message>
    <message>
        <source>no question could be imported; %1 is not written</source>
        <translation>keine Frage konnte importiert werden; %1 wird nicht geschrieben</translation>
    </message>
    <message>
        <source>aiken files are imported only (export gift or qti)</source>
        <translation>Aiken-Dateien werden nur importiert (exportieren Sie gift oder qti)</translation>
    </message>
    <message>
        <source>%1 is out of range: %2</source>
        <translation>%1 liegt außerhalb des Bereichs: %2</translation>
    </message>
    <message>
        <source>%1 must be a number, not &quot;%2&quot;</source>
        <translation>%1 muss eine Zahl sein, nicht „%2“</translation>
    </message>
    <message>
        <source>%1: %2 is not a 32-bit integer</source>
        <translation>%1: %2 ist keine 32-Bit-Ganzzahl</translation>
    </message>
    <message>
        <source>%1: give exactly one of &quot;choices&quot;, &quot;text&quot; or &quot;points&quot;</source>
        <translation>%1: geben Sie genau eines von „choices“, „text“ oder „points“ an</translation>
    </message>
    <message>
        <source>%1: &quot;choices&quot; must be a list of answer IDs</source>
        <translation>%1: „choices“ muss eine Liste von Antwort-IDs sein</translation>
    </message>
    <message>
        <source>%1: &quot;text&quot; must be a string</source>
        <translation>%1: „text“ muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>%1: &quot;points&quot; must be a list of [x, y]</source>
        <translation>%1: „points“ muss eine Liste von [x, y] sein</translation>
    </message>
    <message>
        <source>%1: a point is written [x, y], not %2</source>
        <translation>%1: ein Punkt wird als [x, y] geschrieben, nicht %2</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;</source>
        <translation>%1: unbekannter Schlüssel „%2“</translation>
    </message>
    <message>
        <source>not valid JSON: %1</source>
        <translation>kein gültiges JSON: %1</translation>
    </message>
    <message>
        <source>must hold a JSON object</source>
        <translation>muss ein JSON-Objekt enthalten</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>&quot;answers&quot; must map question IDs to answers</source>
        <translation>„answers“ muss Frage-IDs auf Antworten abbilden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a question ID</source>
        <translation>„%1“ ist keine Frage-ID</translation>
    </message>
    <message>
        <source>question %1 is given twice</source>
        <translation>Frage %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>%1 is a %2 question: give &quot;choices&quot;</source>
        <translation>%1 ist eine Frage vom Typ %2: geben Sie „choices“ an</translation>
    </message>
    <message>
        <source>%1 is a %2 question: give one choice at most</source>
        <translation>%1 ist eine Frage vom Typ %2: geben Sie höchstens eine Auswahl an</translation>
    </message>
    <message>
        <source>%1: %2 is not one of its answers</source>
        <translation>%1: %2 ist keine ihrer Antworten</translation>
    </message>
    <message>
        <source>%1: answer %2 is chosen twice</source>
        <translation>%1: Antwort %2 ist zweimal gewählt</translation>
    </message>
    <message>
        <source>%1 is a %2 question: give &quot;text&quot;</source>
        <translation>%1 ist eine Frage vom Typ %2: geben Sie „text“ an</translation>
    </message>
    <message>
        <source>%1 is a %2 question: give &quot;points&quot;</source>
        <translation>%1 ist eine Frage vom Typ %2: geben Sie „points“ an</translation>
    </message>
    <message>
        <source>give one of --simple N or --adaptive N</source>
        <translation>geben Sie entweder --simple N oder --adaptive N an</translation>
    </message>
    <message>
        <source>missing --answers ANSWERS.json</source>
        <translation>--answers ANTWORTEN.json fehlt</translation>
    </message>
    <message>
        <source>no simple test %1 (the schema has %2, numbered from 0)</source>
        <translation>kein einfacher Test %1 (das Schema hat %2, gezählt ab 0)</translation>
    </message>
    <message>
        <source>no adaptive test %1 (the schema has %2, numbered from 0)</source>
        <translation>kein adaptiver Test %1 (das Schema hat %2, gezählt ab 0)</translation>
    </message>
    <message>
        <source>the schema has no question %1; its answer is ignored</source>
        <translation>das Schema hat keine Frage %1; ihre Antwort wird ignoriert</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Schema</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Kandidat</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Time used</source>
        <translation>Benötigte Zeit</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>not a schema file or damaged header</source>
        <translation>keine Schemadatei oder beschädigter Kopf</translation>
    </message>
    <message>
        <source>this pxstool was built without Qt, which the score history needs</source>
        <translation>dieses pxstool wurde ohne Qt gebaut, das der Punkteverlauf braucht</translation>
    </message>
    <message>
        <source>give -o OUT.sch, --into EXISTING.sch, or both</source>
        <translation>geben Sie -o AUS.sch, --into VORHANDEN.sch oder beides an</translation>
    </message>
    <message>
        <source>--options takes a number from 0 to 7</source>
        <translation>--options erwartet eine Zahl von 0 bis 7</translation>
    </message>
    <message>
        <source>--category takes a category ID</source>
        <translation>--category erwartet eine Kategorie-ID</translation>
    </message>
    <message>
        <source>no category with ID %1</source>
        <translation>keine Kategorie mit der ID %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more findings not listed</source>
        <translation>
            <numerusform>... und %n weiterer, nicht aufgeführter Befund</numerusform>
            <numerusform>... und %n weitere, nicht aufgeführte Befunde</numerusform>
        </translation>
    </message>
    <message>
        <source>damaged file</source>
        <translation>beschädigte Datei</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Hersteller: %1</translation>
    </message>
    <message>
        <source>Copyright: %1</source>
        <translation>Copyright: %1</translation>
    </message>
    <message>
        <source>Created/Version: %1/%2</source>
        <translation>Erstellt/Version: %1/%2</translation>
    </message>
    <message>
        <source>GUID: %1</source>
        <translation>GUID: %1</translation>
    </message>
    <message>
        <source>Binary items: %1</source>
        <translation>Binärelemente: %1</translation>
    </message>
    <message>
        <source>--question needs a number: %1</source>
        <translation>--question braucht eine Zahl: %1</translation>
    </message>
    <message>
        <source>give either --question ID or --page NAME</source>
        <translation>geben Sie entweder --question ID oder --page NAME an</translation>
    </message>
    <message>
        <source>--grade goes with --question</source>
        <translation>--grade gehört zu --question</translation>
    </message>
    <message>
        <source>unknown page %1 (categories, score, eula or custom)</source>
        <translation>unbekannte Seite %1 (categories, score, eula oder custom)</translation>
    </message>
    <message>
        <source>the schema has no question with ID %1</source>
        <translation>das Schema hat keine Frage mit der ID %1</translation>
    </message>
    <message>
        <source>cannot create: %1</source>
        <translation>kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Candidate ID</source>
        <translation>Kandidaten-ID</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>init or list expected</source>
        <translation>init oder list erwartet</translation>
    </message>
    <message>
        <source>unknown results command %1</source>
        <translation>unbekannter Ergebnisbefehl %1</translation>
    </message>
    <message>
        <source>--database URL is required</source>
        <translation>--database URL ist erforderlich</translation>
    </message>
    <message>
        <source>The results tables of %1 are at version %2. Seats log in as members of %3, teachers as members of %4.</source>
        <translation>Die Ergebnistabellen von %1 haben Version %2. Plätze melden sich als Mitglieder von %3 an, Lehrkräfte als Mitglieder von %4.</translation>
    </message>
    <message>
        <source>this pxstool was built without Qt, which the results server needs</source>
        <translation>dieses pxstool wurde ohne Qt gebaut, das der Ergebnisserver braucht</translation>
    </message>
    <message>
        <source>  --password P         the schema&apos;s password (visible to other users in the
                       process list: prefer the next two)
  --password-file F    the password is the first line of F (&quot;-&quot;: standard input)
  PXSTOOL_PASSWORD     the environment variable holding the password
</source>
        <translation>  --password P         das Passwort des Schemas (für andere Benutzer in der
                       Prozessliste sichtbar: besser die nächsten beiden)
  --password-file F    das Passwort ist die erste Zeile von F („-“: Standardeingabe)
  PXSTOOL_PASSWORD     die Umgebungsvariable mit dem Passwort
</translation>
    </message>
    <message>
        <source>the header of a schema, no password needed</source>
        <translation>der Kopf eines Schemas, ohne Passwort</translation>
    </message>
    <message>
        <source>Prints the title, maker, copyright, dates, GUID and the number of embedded files.
</source>
        <translation>Gibt Titel, Hersteller, Copyright, Daten, GUID und die Zahl der eingebetteten Dateien aus.
</translation>
    </message>
    <message>
        <source>the whole schema as JSON</source>
        <translation>das ganze Schema als JSON</translation>
    </message>
    <message>
        <source>  --with-data          the icon and embedded files as base64, ready for build
</source>
        <translation>  --with-data          Symbol und eingebettete Dateien als Base64, bereit für build
</translation>
    </message>
    <message>
        <source>write a schema from its JSON form</source>
        <translation>ein Schema aus seiner JSON-Form schreiben</translation>
    </message>
    <message>
        <source>  -o FILE              the schema to write (&quot;-&quot;: standard output); an existing
                       FILE is replaced only by a complete new one
  --password P         protect the new schema with a password
  --password-file F    the password is the first line of F
</source>
        <translation>  -o FILE              das zu schreibende Schema („-“: Standardausgabe); eine vorhandene
                       Datei FILE wird nur durch eine vollständige neue ersetzt
  --password P         das neue Schema mit einem Passwort schützen
  --password-file F    das Passwort ist die erste Zeile von F
</translation>
    </message>
    <message>
        <source>write a page as the programs render it</source>
        <translation>eine Seite so schreiben, wie die Programme sie darstellen</translation>
    </message>
    <message>
        <source>  --question ID        the page of the question with that id
  --grade              with --question: its explanation page
  --page NAME          categories, score, eula or custom
  -o OUT               write the page to OUT instead of standard output
</source>
        <translation>  --question ID        die Seite der Frage mit dieser ID
  --grade              mit --question: ihre Erläuterungsseite
  --page NAME          categories, score, eula oder custom
  -o OUT               die Seite nach OUT statt auf die Standardausgabe schreiben
</translation>
    </message>
    <message>
        <source>validate a schema</source>
        <translation>ein Schema prüfen</translation>
    </message>
    <message>
        <source>Prints every error and warning and a total; status 1 when there are errors.
</source>
        <translation>Gibt jeden Fehler und jede Warnung und eine Summe aus; Status 1, wenn es Fehler gibt.
</translation>
    </message>
    <message>
        <source>score collected answers</source>
        <translation>gesammelte Antworten bewerten</translation>
    </message>
    <message>
        <source>  --simple N           the simple test N (counted from 0)
  --adaptive N         the adaptive test N (counted from 0)
  --answers FILE       the answers as JSON (&quot;-&quot;: standard input)
</source>
        <translation>  --simple N           der einfache Test N (gezählt ab 0)
  --adaptive N         der adaptive Test N (gezählt ab 0)
  --answers FILE       die Antworten als JSON („-“: Standardeingabe)
</translation>
    </message>
    <message>
        <source>a schema from a GIFT, Aiken or QTI 3.0 file</source>
        <translation>ein Schema aus einer GIFT-, Aiken- oder QTI-3.0-Datei</translation>
    </message>
    <message>
        <source>  FORMAT               gift, aiken or qti
  -o OUT.sch           the schema to write (&quot;-&quot;: standard output; the report
                       then goes to standard error)
  --password P         protect the new schema with a password
</source>
        <translation>  FORMAT               gift, aiken oder qti
  -o OUT.sch           das zu schreibende Schema („-“: Standardausgabe; der Bericht
                       geht dann auf die Standardfehlerausgabe)
  --password P         das neue Schema mit einem Passwort schützen
</translation>
    </message>
    <message>
        <source>a schema as a GIFT file or QTI 3.0 package</source>
        <translation>ein Schema als GIFT-Datei oder QTI-3.0-Paket</translation>
    </message>
    <message>
        <source>  FORMAT               gift or qti
  -o FILE              the file to write (&quot;-&quot;: standard output; the report then
                       goes to standard error)
</source>
        <translation>  FORMAT               gift oder qti
  -o FILE              die zu schreibende Datei („-“: Standardausgabe; der Bericht
                       geht dann auf die Standardfehlerausgabe)
</translation>
    </message>
    <message>
        <source>the examiner&apos;s score history, newest first</source>
        <translation>der Punkteverlauf des Prüfprogramms, neueste zuerst</translation>
    </message>
    <message>
        <source>  --schema FILE        only the attempts at this schema
  --csv                RFC 4180 CSV with a header line
  --database DB        read DB instead of the examiner&apos;s own history
</source>
        <translation>  --schema FILE        nur die Versuche mit diesem Schema
  --csv                CSV nach RFC 4180 mit einer Kopfzeile
  --database DB        DB statt des eigenen Verlaufs des Prüfprogramms lesen
</translation>
    </message>
    <message>
        <source>which questions of a test worked: facility, discrimination, reliability</source>
        <translation>welche Fragen eines Tests funktioniert haben: Schwierigkeit, Trennschärfe, Reliabilität</translation>
    </message>
    <message>
        <source>  --database URL       the attempts on a results server, read as a teacher
  --password-file F    with --database: the password is in F (owner-only)
  --history DB         the attempts of a score history database
  --responses FILE     rows candidate,question,grade,max[,response] (&quot;-&quot;:
                       standard input)
  --schema FILE        only this schema&apos;s attempts; titles and answer keys from it
  --csv                one RFC 4180 CSV row per question
  --json               every figure as JSON
</source>
        <translation>  --database URL       die Versuche auf einem Ergebnisserver, als Lehrkraft gelesen
  --password-file F    mit --database: das Passwort steht in F (nur für den Besitzer)
  --history DB         die Versuche einer Punkteverlaufs-Datenbank
  --responses FILE     Zeilen candidate,question,grade,max[,response] („-“:
                       Standardeingabe)
  --schema FILE        nur die Versuche dieses Schemas; Titel und Lösungen daraus
  --csv                eine CSV-Zeile nach RFC 4180 je Frage
  --json               jede Kennzahl als JSON
</translation>
    </message>
    <message>
        <source>the class&apos;s results server: make its tables, list its results</source>
        <translation>der Ergebnisserver der Klasse: Tabellen anlegen, Ergebnisse auflisten</translation>
    </message>
    <message>
        <source>  init                 make the tables, roles and recording function (once, as
                       the server&apos;s administrator)
  list                 the class&apos;s results, newest first
  --database URL       postgresql://USER@HOST[:PORT]/DATABASE[?sslmode=...]
  --password-file F    the password is in F (owner-only); else PGPASSFILE or
                       ~/.pgpass
  --schema FILE        with list: only the attempts at this schema
  --csv                with list: RFC 4180 CSV with a header line
</source>
        <translation>  init                 Tabellen, Rollen und Aufzeichnungsfunktion anlegen (einmal, als
                       Administrator des Servers)
  list                 die Ergebnisse der Klasse, neueste zuerst
  --database URL       postgresql://USER@HOST[:PORT]/DATABASE[?sslmode=...]
  --password-file F    das Passwort steht in F (nur für den Besitzer); sonst PGPASSFILE
                       oder ~/.pgpass
  --schema FILE        mit list: nur die Versuche mit diesem Schema
  --csv                mit list: CSV nach RFC 4180 mit einer Kopfzeile
</translation>
    </message>
    <message>
        <source>questions from a text file</source>
        <translation>Fragen aus einer Textdatei</translation>
    </message>
    <message>
        <source>  -o OUT.sch           the schema to write (&quot;-&quot;: standard output; the report
                       then goes to standard error)
  --into EXISTING.sch  append to this schema (in place unless -o is given)
  --options N          the import options, 0 to 7 (default 7: all)
  --category ID        put the questions into this category
</source>
        <translation>  -o OUT.sch           das zu schreibende Schema („-“: Standardausgabe; der Bericht
                       geht dann auf die Standardfehlerausgabe)
  --into EXISTING.sch  an dieses Schema anhängen (an Ort und Stelle, außer mit -o)
  --options N          die Importoptionen, 0 bis 7 (Standard 7: alle)
  --category ID        die Fragen in diese Kategorie legen
</translation>
    </message>
    <message>
        <source>standard input can be read only once</source>
        <translation>die Standardeingabe kann nur einmal gelesen werden</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>too large: more than %1 bytes, at most %1</source>
        <translation>zu groß: mehr als %1 Byte, höchstens %1</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>das Dokument</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>muss ein Objekt sein</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>must be a string</source>
        <translation>muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>is required</source>
        <translation>ist erforderlich</translation>
    </message>
    <message>
        <source>must be an array of lines (strings)</source>
        <translation>muss ein Array von Zeilen (Zeichenketten) sein</translation>
    </message>
    <message>
        <source>must be an array</source>
        <translation>muss ein Array sein</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>muss eines von %1 sein</translation>
    </message>
    <message>
        <source>is out of range for a 32-bit integer</source>
        <translation>liegt außerhalb des Bereichs einer 32-Bit-Ganzzahl</translation>
    </message>
    <message>
        <source>must be an integer</source>
        <translation>muss eine Ganzzahl sein</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>muss true oder false sein</translation>
    </message>
    <message>
        <source>must not be empty (the schema file cannot hold an empty value here)</source>
        <translation>darf nicht leer sein (die Schemadatei kann hier keinen leeren Wert aufnehmen)</translation>
    </message>
    <message>
        <source>is not valid base64</source>
        <translation>ist kein gültiges Base64</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>give either &quot;data&quot; or &quot;file&quot;, not both</source>
        <translation>geben Sie entweder „data“ oder „file“ an, nicht beides</translation>
    </message>
    <message>
        <source>has a &quot;size&quot; but no bytes: give &quot;data&quot; or &quot;file&quot; (dump with --with-data)</source>
        <translation>hat eine „size“, aber keine Bytes: geben Sie „data“ oder „file“ an (dump mit --with-data)</translation>
    </message>
    <message>
        <source>needs &quot;data&quot; (base64) or &quot;file&quot;</source>
        <translation>braucht „data“ (Base64) oder „file“</translation>
    </message>
    <message>
        <source>%1 does not match the %2 bytes given</source>
        <translation>%1 passt nicht zu den angegebenen %2 Byte</translation>
    </message>
    <message>
        <source>must be a question id of 0 or more</source>
        <translation>muss eine Frage-ID von 0 oder mehr sein</translation>
    </message>
    <message>
        <source>needs a root node (parent_id -1)</source>
        <translation>braucht einen Wurzelknoten (parent_id -1)</translation>
    </message>
    <message>
        <source>the schema file cannot keep these nodes as given: the root comes first with parent_id -1 and correct true, every node has both a correct and an incorrect child or none, and the nodes are listed in pre-order (node, its correct subtree, its incorrect subtree)</source>
        <translation>die Schemadatei kann diese Knoten nicht wie angegeben speichern: Die Wurzel steht zuerst mit parent_id -1 und correct true, jeder Knoten hat sowohl ein richtiges als auch ein falsches Kind oder keines, und die Knoten sind in Preorder aufgeführt (Knoten, sein richtiger Teilbaum, sein falscher Teilbaum)</translation>
    </message>
    <message>
        <source>is required together with &quot;guid&quot;</source>
        <translation>ist zusammen mit „guid“ erforderlich</translation>
    </message>
    <message>
        <source>is required together with &quot;created&quot;</source>
        <translation>ist zusammen mit „created“ erforderlich</translation>
    </message>
    <message>
        <source>must have the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}</source>
        <translation>muss die Form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} haben</translation>
    </message>
    <message>
        <source>must be 1 or more</source>
        <translation>muss 1 oder mehr sein</translation>
    </message>
    <message>
        <source>too large: a schema holds an icon of at most %1</source>
        <translation>zu groß: ein Schema fasst ein Symbol von höchstens %1</translation>
    </message>
    <message>
        <source>too large: a schema holds an embedded file of at most %1</source>
        <translation>zu groß: ein Schema fasst eine eingebettete Datei von höchstens %1</translation>
    </message>
    <message>
        <source>holds no bytes; the schema file cannot store an empty item</source>
        <translation>enthält keine Bytes; die Schemadatei kann kein leeres Element speichern</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>give --password or --password-file, not both</source>
        <translation>geben Sie --password oder --password-file an, nicht beides</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>not enough memory to open it</source>
        <translation>nicht genug Speicher, um sie zu öffnen</translation>
    </message>
    <message>
        <source>wrong password or damaged file</source>
        <translation>falsches Passwort oder beschädigte Datei</translation>
    </message>
    <message>
        <source>not enough memory; nothing was written</source>
        <translation>nicht genug Speicher; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>usage: pxstool COMMAND [ARGUMENTS]
       pxstool help [COMMAND] | --help | --version

Commands:
</source>
        <translation>Aufruf: pxstool BEFEHL [ARGUMENTE]
        pxstool help [BEFEHL] | --help | --version

Befehle:
</translation>
    </message>
    <message>
        <source>A FILE given as &quot;-&quot; is standard input, or standard output where it is written.
Exit status: 0 success, 1 the file has problems (damaged, wrong password, errors
found), 2 a wrong command line, 3 a file cannot be read or written.
pxstool help COMMAND describes a command; man pxstool describes them all.
</source>
        <translation>Eine als „-“ angegebene DATEI ist die Standardeingabe, beim Schreiben die Standardausgabe.
Exit-Status: 0 Erfolg, 1 die Datei hat Probleme (beschädigt, falsches Passwort, Fehler
gefunden), 2 eine falsche Befehlszeile, 3 eine Datei kann nicht gelesen oder geschrieben werden.
pxstool help BEFEHL beschreibt einen Befehl; man pxstool beschreibt alle.
</translation>
    </message>
    <message>
        <source>usage: pxstool %1 %2</source>
        <translation>Aufruf: pxstool %1 %2</translation>
    </message>
    <message>
        <source>usage: pxstool %1 %2 (more: pxstool help %1)</source>
        <translation>Aufruf: pxstool %1 %2 (mehr: pxstool help %1)</translation>
    </message>
    <message>
        <source>usage: pxstool COMMAND [ARGUMENTS] (commands: pxstool --help)</source>
        <translation>Aufruf: pxstool BEFEHL [ARGUMENTE] (Befehle: pxstool --help)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
</context>
</TS>
