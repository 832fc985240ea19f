<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>THistoryStore</name>
    <message>
        <source>%1 is kept locked by another program.</source>
        <translation>%1 wird von einem anderen Programm gesperrt gehalten.</translation>
    </message>
    <message>
        <source>%1 may not be written.</source>
        <translation>%1 darf nicht beschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 ist beschädigt.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>Der Datenträger mit %1 ist voll.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: no SQLite connection.</source>
        <translation>%1 kann nicht geöffnet werden: keine SQLite-Verbindung.</translation>
    </message>
    <message>
        <source>%1 was written by a later version of the program.</source>
        <translation>%1 wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside.</source>
        <translation>%1 ist beschädigt und kann nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>A result to be sent needs its attempt&apos;s UUID.</source>
        <translation>Ein zu sendendes Ergebnis braucht die UUID seines Durchgangs.</translation>
    </message>
    <message>
        <source>%1 is damaged or no score history: it holds the %2 &quot;%3&quot;, which the program does not make.</source>
        <translation>%1 ist beschädigt oder kein Ergebnisverlauf: Es enthält das Objekt „%3“ (%2), das das Programm nicht anlegt.</translation>
    </message>
</context>
<context>
    <name>TResultsServer</name>
    <message>
        <source>&quot;%1&quot; is not a results server address of the form postgresql://user@host:port/database.</source>
        <translation>„%1“ ist keine Ergebnisserver-Adresse der Form postgresql://user@host:port/database.</translation>
    </message>
    <message>
        <source>The address carries a password. Keep the password in the keyring, a password file or PGPASSFILE instead.</source>
        <translation>Die Adresse enthält ein Passwort. Bewahren Sie das Passwort stattdessen im Schlüsselbund, in einer Passwortdatei oder in PGPASSFILE auf.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database name.</source>
        <translation>„%1“ ist kein Datenbankname.</translation>
    </message>
    <message>
        <source>The value of %1 may not contain &quot;;&quot;.</source>
        <translation>Der Wert von %1 darf kein „;“ enthalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number.</source>
        <translation>„%1“ ist keine Portnummer.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; is not taken from a results server address.</source>
        <translation>Die Option „%1“ wird aus einer Ergebnisserver-Adresse nicht übernommen.</translation>
    </message>
    <message>
        <source>The address names no database.</source>
        <translation>Die Adresse nennt keine Datenbank.</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>Passwortdatei %1: %2</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>existiert nicht.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ist keine normale Datei.</translation>
    </message>
    <message>
        <source>it is larger than 4 KiB.</source>
        <translation>ist größer als 4 KiB.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>others may read it; allow only its owner (chmod 600).</source>
        <translation>andere können sie lesen; erlauben Sie den Zugriff nur dem Eigentümer (chmod 600).</translation>
    </message>
    <message>
        <source>its first line is empty.</source>
        <translation>die erste Zeile ist leer.</translation>
    </message>
</context>
<context>
    <name>TResultsStore</name>
    <message>
        <source>The PostgreSQL driver of Qt SQL is not installed.</source>
        <translation>Der PostgreSQL-Treiber von Qt SQL ist nicht installiert.</translation>
    </message>
    <message>
        <source>%1 holds results tables of a later version of the program (%2).</source>
        <translation>%1 enthält Ergebnistabellen einer neueren Version des Programms (%2).</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFClassResults</name>
    <message>
        <source>Class Results [%1]</source>
        <translation>Klassenergebnisse [%1]</translation>
    </message>
    <message>
        <source>&amp;Attempts</source>
        <translation>&amp;Durchgänge</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Export attempts (CS&amp;V)...</source>
        <translation>Durchgänge exportieren (CS&amp;V)...</translation>
    </message>
    <message>
        <source>Export results (QT&amp;I)...</source>
        <translation>Ergebnisse exportieren (QT&amp;I)...</translation>
    </message>
    <message>
        <source>Histogram of scores</source>
        <translation>Histogramm der Punktzahlen</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Answers of the selected question:</source>
        <translation>Antworten der gewählten Frage:</translation>
    </message>
    <message>
        <source>Answers of the selected question</source>
        <translation>Antworten der gewählten Frage</translation>
    </message>
    <message>
        <source>&amp;Edit question...</source>
        <translation>Frage &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Export q&amp;uestions (CSV)...</source>
        <translation>Fragen e&amp;xportieren (CSV)...</translation>
    </message>
    <message>
        <source>The results server cannot be read: %1</source>
        <translation>Der Ergebnisserver kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The score history cannot be read: %1</source>
        <translation>Der Ergebnisverlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts on the results server %1.</source>
        <translation>
            <numerusform>%n Durchgang auf dem Ergebnisserver %1.</numerusform>
            <numerusform>%n Durchgänge auf dem Ergebnisserver %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempts in the score history on this computer.</source>
        <translation>
            <numerusform>%n Durchgang im Ergebnisverlauf dieses Computers.</numerusform>
            <numerusform>%n Durchgänge im Ergebnisverlauf dieses Computers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Teilnehmer</translation>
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
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Pass rate</source>
        <translation>Bestehensquote</translation>
    </message>
    <message>
        <source>Reliability (alpha)</source>
        <translation>Reliabilität (Alpha)</translation>
    </message>
    <message>
        <source>Questions every attempt had</source>
        <translation>Fragen in jedem Durchgang</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standardmessfehler</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punktzahlen</translation>
    </message>
    <message>
        <source>Score from</source>
        <translation>Punkte ab</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Lösungsquote</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Upper-lower</source>
        <translation>Oben-unten</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Upper group</source>
        <translation>Obere Gruppe</translation>
    </message>
    <message>
        <source>Lower group</source>
        <translation>Untere Gruppe</translation>
    </message>
    <message>
        <source>Wrong response</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n attempt(s) from the results server?</source>
        <translation>
            <numerusform>%n Durchgang vom Ergebnisserver löschen?</numerusform>
            <numerusform>%n Durchgänge vom Ergebnisserver löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n attempt(s) from the score history?</source>
        <translation>
            <numerusform>%n Durchgang aus dem Ergebnisverlauf löschen?</numerusform>
            <numerusform>%n Durchgänge aus dem Ergebnisverlauf löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export attempts</source>
        <translation>Durchgänge exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export questions</source>
        <translation>Fragen exportieren</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>too hard</source>
        <translation>zu schwer</translation>
    </message>
    <message>
        <source>too easy</source>
        <translation>zu leicht</translation>
    </message>
    <message>
        <source>low discrimination</source>
        <translation>geringe Trennschärfe</translation>
    </message>
    <message>
        <source>misleading option</source>
        <translation>irreführende Antwort</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFResultsSource</name>
    <message>
        <source>Class Results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>Read the class&apos;s results from:</source>
        <translation>Ergebnisse der Klasse lesen aus:</translation>
    </message>
    <message>
        <source>the score &amp;history on this computer</source>
        <translation>dem Ergebnis&amp;verlauf dieses Computers</translation>
    </message>
    <message>
        <source>a results &amp;server</source>
        <translation>einem Ergebnis&amp;server</translation>
    </message>
    <message>
        <source>&amp;Remember the password in the keyring</source>
        <translation>Passwort im Schlüsselbund &amp;merken</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;Teacher:</source>
        <translation>&amp;Lehrkraft:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>The results server cannot be reached: %1</source>
        <translation>Der Ergebnisserver ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The password cannot be remembered: no keyring answers.</source>
        <translation>Das Passwort kann nicht gemerkt werden: Kein Schlüsselbund antwortet.</translation>
    </message>
</context>
</TS>
