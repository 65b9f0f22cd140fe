<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../../../core/utilities.cpp" line="+66"/>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAppSession</name>
    <message>
        <location filename="../../../session/appsession.cpp" line="+25"/>
        <source>Default Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+179"/>
        <source>Unable to read current user details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+2"/>
        <source>Unable to read default class details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Reading classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading class courses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reading courses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading course classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reading course timeslots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reading syllabi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Reading users</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTaskResult</name>
    <message>
        <location filename="../../../core/taskresult.cpp" line="+43"/>
        <location line="+41"/>
        <source>Timer has expired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+41"/>
        <source>Entry timer has expired.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWaveInput</name>
    <message>
        <location filename="../../../platform/wavepulse.cpp" line="+208"/>
        <source>The sound server has no recording device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The recording device is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound server&apos;s recording device is the monitor of an output, not a microphone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>readUtf8File</name>
    <message>
        <location filename="../../../core/utilities.cpp" line="+205"/>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot open internal buffer for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>File %1 contains invalid utf-8 on line %2
%3
hex %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
