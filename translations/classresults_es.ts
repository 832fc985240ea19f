<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>THistoryStore</name>
    <message>
        <source>%1 is kept locked by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: no SQLite connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written by a later version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A result to be sent needs its attempt&apos;s UUID.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged or no score history: it holds the %2 &quot;%3&quot;, which the program does not make.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResultsServer</name>
    <message>
        <source>&quot;%1&quot; is not a results server address of the form postgresql://user@host:port/database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address carries a password. Keep the password in the keyring, a password file or PGPASSFILE instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of %1 may not contain &quot;;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; is not taken from a results server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address names no database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than 4 KiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>others may read it; allow only its owner (chmod 600).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first line is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResultsStore</name>
    <message>
        <source>The PostgreSQL driver of Qt SQL is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds results tables of a later version of the program (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rizuzu::TFClassResults</name>
    <message>
        <source>Class Results [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export attempts (CS&amp;V)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export results (QT&amp;I)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram of scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers of the selected question:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers of the selected question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit question...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export q&amp;uestions (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results server cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The score history cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n attempts on the results server %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempts in the score history on this computer.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliability (alpha)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions every attempt had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper-lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n attempt(s) from the results server?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n attempt(s) from the score history?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low discrimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>misleading option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rizuzu::TFResultsSource</name>
    <message>
        <source>Class Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the class&apos;s results from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the score &amp;history on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a results &amp;server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remember the password in the keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Teacher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results server cannot be reached: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password cannot be remembered: no keyring answers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
