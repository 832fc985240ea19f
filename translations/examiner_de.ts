<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ExamStrings</name>
    <message>
        <source>Provex Examiner</source>
        <translation>Provex Prüfungsprogramm</translation>
    </message>
    <message>
        <source>Can&apos;t open %s.
Invalid file format.</source>
        <translation>%s kann nicht geöffnet werden.
Ungültiges Dateiformat.</translation>
    </message>
    <message>
        <source>Can&apos;t open %s.
Incorrect schema file.</source>
        <translation>%s kann nicht geöffnet werden.
Fehlerhafte Schemadatei.</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Items &amp;Review</source>
        <translation>Fragen&amp;übersicht</translation>
    </message>
    <message>
        <source>&amp;Mark Item</source>
        <translation>Frage &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Unmark Item</source>
        <translation>Markierung &amp;aufheben</translation>
    </message>
    <message>
        <source>Test paused. Click OK to resume.</source>
        <translation>Test angehalten. Klicken Sie auf OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>Your time has expired.
Do you want to continue the test anyway?
(Select &apos;No&apos; to end the test.)</source>
        <translation>Ihre Zeit ist abgelaufen.
Möchten Sie den Test trotzdem fortsetzen?
(Wählen Sie „Nein“, um den Test zu beenden.)</translation>
    </message>
    <message>
        <source>Your responce to some items is incomplite. Incomplite items will be marked as incorrect.
Are you sure you wish to end this test?

Yes - End the test
No - See list of Incomplite Items</source>
        <translation>Einige Fragen haben Sie nicht vollständig beantwortet. Unvollständige Fragen werden als falsch gewertet.
Möchten Sie diesen Test wirklich beenden?

Ja – Test beenden
Nein – Liste der unvollständigen Fragen anzeigen</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Category: %s</source>
        <translation>Kategorie: %s</translation>
    </message>
    <message>
        <source>You response: %s  %s</source>
        <translation>Ihre Antwort: %s  %s</translation>
    </message>
    <message>
        <source>[none]</source>
        <translation>[keine]</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interaktiv</translation>
    </message>
    <message>
        <source>Your result could not be saved in the score history.
%s
The score page is shown as usual.</source>
        <translation>Ihr Ergebnis konnte nicht im Ergebnisverlauf gespeichert werden.
%s
Die Ergebnisseite wird wie gewohnt angezeigt.</translation>
    </message>
    <message>
        <source>The score history was damaged. It has been moved aside as
%s
and a new score history has been started.</source>
        <translation>Der Ergebnisverlauf war beschädigt. Er wurde beiseitegelegt als
%s
und ein neuer Ergebnisverlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The score history could not be opened.
%s</source>
        <translation>Der Ergebnisverlauf konnte nicht geöffnet werden.
%s</translation>
    </message>
    <message>
        <source>The report could not be printed.
%s</source>
        <translation>Der Bericht konnte nicht gedruckt werden.
%s</translation>
    </message>
    <message>
        <source>This page stopped responding and has been closed.
Your answers to the other items are kept; go on with the buttons below.</source>
        <translation>Diese Seite hat nicht mehr reagiert und wurde geschlossen.
Ihre Antworten auf die anderen Fragen bleiben erhalten; fahren Sie mit den Schaltflächen unten fort.</translation>
    </message>
    <message>
        <source>Question %d (%s): the picture %s cannot be opened.</source>
        <translation>Frage %d (%s): Das Bild %s kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Can&apos;t open %s.
The password is wrong.</source>
        <translation>%s kann nicht geöffnet werden.
Das Passwort ist falsch.</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Student:</source>
        <translation>Schüler:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Passing Scope:</source>
        <translation>Bestehensgrenze:</translation>
    </message>
    <message>
        <source>Your Scope:</source>
        <translation>Ihre Punktzahl:</translation>
    </message>
    <message>
        <source>Grade:</source>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <source>Passing Score:</source>
        <translation>Bestehensgrenze:</translation>
    </message>
    <message>
        <source>Your Score:</source>
        <translation>Ihre Punktzahl:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
</context>
<context>
    <name>provex</name>
    <message>
        <source>usage: provex [--maximized | --minimized] [schema.sch]</source>
        <translation>Aufruf: provex [--maximized | --minimized] [schema.sch]</translation>
    </message>
</context>
<context>
    <name>rizuzu::TAttemptsModel</name>
    <message>
        <source>%1 of %2, passing %3</source>
        <translation>%1 von %2, bestanden ab %3</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Prüfling</translation>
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
</context>
<context>
    <name>rizuzu::TFAddNotes</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFCandidate</name>
    <message>
        <source>Candidate</source>
        <translation>Prüfling</translation>
    </message>
    <message>
        <source>Your result goes to the class&apos;s results server. Please enter your name and your candidate ID.</source>
        <translation>Ihr Ergebnis wird an den Ergebnisserver der Klasse gesendet. Bitte geben Sie Ihren Namen und Ihre Prüflingsnummer ein.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Candidate &amp;ID:</source>
        <translation>&amp;Prüflingsnummer:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFCustomTest</name>
    <message>
        <source>Custom Test</source>
        <translation>Benutzerdefinierter Test</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>Alle a&amp;bwählen</translation>
    </message>
    <message>
        <source>Total Items Selected:</source>
        <translation>Ausgewählte Fragen insgesamt:</translation>
    </message>
    <message>
        <source> Item Secuense </source>
        <translation> Reihenfolge der Fragen </translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>&amp;Grouped by Section</source>
        <translation>Nach Abschnitten &amp;gruppiert</translation>
    </message>
    <message>
        <source> Timer </source>
        <translation> Zeitmessung </translation>
    </message>
    <message>
        <source>&amp;Timer Off</source>
        <translation>Zeitmessung a&amp;us</translation>
    </message>
    <message>
        <source>Timer &amp;On</source>
        <translation>Zeitmessung &amp;ein</translation>
    </message>
    <message>
        <source>&amp;Minutes Allowed:</source>
        <translation>Erlaubte &amp;Minuten:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Zu&amp;rück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertigstellen</translation>
    </message>
    <message>
        <source>The chosen counts could not be read from the page.</source>
        <translation>Die gewählten Anzahlen konnten nicht von der Seite gelesen werden.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFGrade</name>
    <message>
        <source>Immediate Feedback</source>
        <translation>Sofortige Rückmeldung</translation>
    </message>
    <message>
        <source>&amp;Return To Item</source>
        <translation>&amp;Zurück zur Frage</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Nächste Frage</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFHistory</name>
    <message>
        <source>Score History</source>
        <translation>Ergebnisverlauf</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Attempts, newest first:</source>
        <translation>&amp;Versuche, neueste zuerst:</translation>
    </message>
    <message>
        <source>The score history could not be read.
</source>
        <translation>Der Ergebnisverlauf konnte nicht gelesen werden.
</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Delete the selected attempt from the score history?</source>
        <translation>Den ausgewählten Versuch aus dem Ergebnisverlauf löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected attempts from the score history?</source>
        <translation>
            <numerusform>Den %n ausgewählten Versuch aus dem Ergebnisverlauf löschen?</numerusform>
            <numerusform>Die %n ausgewählten Versuche aus dem Ergebnisverlauf löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The attempts could not be deleted.
</source>
        <translation>Die Versuche konnten nicht gelöscht werden.
</translation>
    </message>
    <message>
        <source>Ca&amp;tegories of the selected attempt:</source>
        <translation>&amp;Kategorien des gewählten Versuchs:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFMain</name>
    <message>
        <source>&amp;Open test schema...</source>
        <translation>Testschema &amp;öffnen...</translation>
    </message>
    <message>
        <source>&amp;Close test schema</source>
        <translation>Testschema &amp;schließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Previous Item</source>
        <translation>&amp;Vorherige Frage</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>&amp;Nächste Frage</translation>
    </message>
    <message>
        <source>&amp;Grade Item</source>
        <translation>Frage &amp;bewerten</translation>
    </message>
    <message>
        <source>N&amp;otes...</source>
        <translation>N&amp;otizen...</translation>
    </message>
    <message>
        <source>&amp;End Test</source>
        <translation>Test be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;Scope Report</source>
        <translation>Er&amp;gebnisbericht</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translation>Antwo&amp;rten ansehen</translation>
    </message>
    <message>
        <source>Pr&amp;int Report</source>
        <translation>Bericht dr&amp;ucken</translation>
    </message>
    <message>
        <source>&amp;Score History</source>
        <translation>Ergebnisver&amp;lauf</translation>
    </message>
    <message>
        <source>&amp;Custom test...</source>
        <translation>&amp;Benutzerdefinierter Test...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Timer On</source>
        <translation>&amp;Zeitmessung an</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Open &amp;Sample Schema</source>
        <translation>Bei&amp;spielschema öffnen</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Open test schema...</source>
        <translation>Testschema öffnen...</translation>
    </message>
    <message>
        <source>Provex Schema Files (*.sch)</source>
        <translation>Provex-Schemadateien (*.sch)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The sample schema is not installed with this program.</source>
        <translation>Das Beispielschema ist mit diesem Programm nicht installiert.</translation>
    </message>
    <message>
        <source>Sending the result...</source>
        <translation>Ergebnis wird gesendet...</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Result sent</source>
        <translation>Ergebnis gesendet</translation>
    </message>
    <message>
        <source>Result saved on this computer; it will be sent when the results server can be reached</source>
        <translation>Ergebnis auf diesem Computer gespeichert; es wird gesendet, sobald der Ergebnisserver erreichbar ist</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weitere.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rizuzu::TFrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>&amp;Student name:</source>
        <translation>&amp;Name des Schülers:</translation>
    </message>
    <message>
        <source> Font </source>
        <translation> Schrift </translation>
    </message>
    <message>
        <source>1 ( 8pt)</source>
        <translation>1 ( 8 pt)</translation>
    </message>
    <message>
        <source>2 (10pt)</source>
        <translation>2 (10 pt)</translation>
    </message>
    <message>
        <source>3 (12pt)</source>
        <translation>3 (12 pt)</translation>
    </message>
    <message>
        <source>4 (14pt)</source>
        <translation>4 (14 pt)</translation>
    </message>
    <message>
        <source>5 (18pt)</source>
        <translation>5 (18 pt)</translation>
    </message>
    <message>
        <source>6 (24pt)</source>
        <translation>6 (24 pt)</translation>
    </message>
    <message>
        <source>7 (36pt)</source>
        <translation>7 (36 pt)</translation>
    </message>
    <message>
        <source> Timer </source>
        <translation> Zeitmessung </translation>
    </message>
    <message>
        <source>Timer &amp;On</source>
        <translation>&amp;Zeitmessung an</translation>
    </message>
    <message>
        <source>&amp;Minutes remaining:</source>
        <translation>&amp;Verbleibende Minuten:</translation>
    </message>
    <message>
        <source> Test settings </source>
        <translation> Testeinstellungen </translation>
    </message>
    <message>
        <source>Show &amp;Grade Item button</source>
        <translation>Schaltfläche „Frage &amp;bewerten“ anzeigen</translation>
    </message>
    <message>
        <source>&amp;Randomize Choices</source>
        <translation>Antwortreihenfolge &amp;mischen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Finished tests can also go to the class&apos;s results server. They are kept on this computer until the server has them.</source>
        <translation>Beendete Tests können auch an den Ergebnisserver der Klasse gehen. Sie bleiben auf diesem Computer, bis der Server sie erhalten hat.</translation>
    </message>
    <message>
        <source>Server &amp;URL:</source>
        <translation>Server-&amp;URL:</translation>
    </message>
    <message>
        <source>U&amp;ser:</source>
        <translation>Benu&amp;tzer:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>This is not a results server address.</source>
        <translation>Dies ist keine Adresse eines Ergebnisservers.</translation>
    </message>
    <message>
        <source>The server and user are set by the administrator of this computer.</source>
        <translation>Server und Benutzer werden vom Administrator dieses Computers festgelegt.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Das Passwort wird im Schlüsselbund der Arbeitsumgebung aufbewahrt.</translation>
    </message>
    <message>
        <source>postgresql://server/database</source>
        <translation>postgresql://server/datenbank</translation>
    </message>
</context>
<context>
    <name>rizuzu::TScoreChart</name>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Passing score</source>
        <translation>Bestehensgrenze</translation>
    </message>
</context>
</TS>
