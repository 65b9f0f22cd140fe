<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>c_chord.chord_name</name>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>minor</source>
        <translation>Moll</translation>
    </message>
</context>
<context>
    <name>c_chord_voicing.voicing_name</name>
    <message>
        <source>Close</source>
        <translation>Eng</translation>
    </message>
</context>
<context>
    <name>c_chord.chord_desc</name>
    <message>
        <source>Major desc</source>
        <translation>Dur Beschreibung</translation>
    </message>
</context>
</TS>
