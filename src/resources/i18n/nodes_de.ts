<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ItemViewBasicFace</name>
    <message>
        <source>Drag to rearrange</source>
        <translation>Zum Umsortieren ziehen</translation>
    </message>
</context>
<context>
    <name>ItemContextPill</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
</TS>
