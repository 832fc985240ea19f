<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CreatorStrings</name>
    <message>
        <source>Provex Creator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s - Provex Creator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s/%d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon file &apos;%s&apos; is corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t delete question.
This question is member of a adaptive test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ All questions ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ Undefined questions ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ All answers ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ Undefined answers ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[none]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;new variable&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d kb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program was ended while %s had unsaved changes. They were saved to %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new schema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open %s.
The password is wrong.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Search is complete. %n items found.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Search is complete. There are no results to display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test analizer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analize started at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analize finished at %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking errors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking question %d of %d...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %d: image sourse %s is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grage of question %d: image sourse %s is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: Errors %d; Warnings %d.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No errors or warnings found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %d: page is not loaded in %d seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grage of question %d: page is not loaded in %d seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %d: page is not made: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Analize stopped after %1 of %n questions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%s: picture %s is not stored in the schema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s: picture %s names the schema by its place on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n links now point into the schema.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Preview [%s]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortCutText</name>
    <message>
        <source>BkSp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rizuzu::TBinDataList</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAnalize</name>
    <message>
        <source>Analize &amp;log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store &amp;pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store the pictures linked from files in the schema</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rizuzu::TFFind</name>
    <message>
        <source>[none]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text to find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Scope </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> View </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rizuzu::TFMain</name>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Templates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impo&amp;rt and Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Class Results...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adaptive tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Meta Variables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created/Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total scope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passing scope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (min):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad&amp;vansed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;EULA...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.gif *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provex Schema Files (*.sch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   [question %1]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rizuzu::TFPreview</name>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
