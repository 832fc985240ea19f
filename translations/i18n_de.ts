<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>rizuzu::TFrmLanguage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Sprac&amp;he...</translation>
    </message>
</context>
<context>
    <name>rizuzu::TLanguageBox</name>
    <message>
        <source> Language </source>
        <translation> Sprache </translation>
    </message>
    <message>
        <source>Desktop default</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <source>A new language takes effect when the program is started again.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start des Programms.</translation>
    </message>
</context>
</TS>
