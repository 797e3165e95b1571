<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>High (%1)</source>
        <translation>Hoch (%1)</translation>
    </message>
</context>
</TS>
