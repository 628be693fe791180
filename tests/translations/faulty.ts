<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>lodestrap</name>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Die angegebene Kernel-Datei existiert nicht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Archive:&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Archiv: %1</translation>
    </message>
</context>
</TS>
