<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../../../core/utilities.cpp" line="+68"/>
        <source> or </source>
        <translation> ou </translation>
    </message>
</context>
<context>
    <name>TAppSession</name>
    <message>
        <location filename="../../../session/appsession.cpp" line="+28"/>
        <source>Default Class</source>
        <translation>Classe par défaut</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Unable to read current user details.</source>
        <translation>Impossible de lire les informations de l’utilisateur actuel.</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+2"/>
        <source>Unable to read default class details.</source>
        <translation>Impossible de lire les informations de la classe par défaut.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Reading classes</source>
        <translation>Lecture des classes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading class courses</source>
        <translation>Lecture des cours des classes</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Reading courses</source>
        <translation>Lecture des cours</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading course classes</source>
        <translation>Lecture des classes des cours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reading course timeslots</source>
        <translation>Lecture des créneaux des cours</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Reading syllabi</source>
        <translation>Lecture des programmes</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Reading users</source>
        <translation>Lecture des utilisateurs</translation>
    </message>
</context>
<context>
    <name>TDiskSpace</name>
    <message>
        <location filename="../../../core/diskspace.cpp" line="+24"/>
        <source>The disk that holds %1 is full: %2 MB are free and %3 needs at least %4 MB there.  Please make some room on it and start %3 again.</source>
        <translation>Le disque qui contient %1 est plein&#xa0;: %2&#xa0;Mo sont libres et %3 a besoin d’au moins %4&#xa0;Mo à cet endroit. Libérez de la place sur ce disque, puis relancez %3.</translation>
    </message>
</context>
<context>
    <name>TTaskResult</name>
    <message>
        <location filename="../../../core/taskresult.cpp" line="+43"/>
        <location line="+41"/>
        <source>Timer has expired.</source>
        <translation>Le temps imparti est écoulé.</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+41"/>
        <source>Entry timer has expired.</source>
        <translation>Le temps imparti à l’étape est écoulé.</translation>
    </message>
</context>
<context>
    <name>TWaveInput</name>
    <message>
        <location filename="../../../platform/wavepulse.cpp" line="+209"/>
        <source>The sound server has no recording device.</source>
        <translation>Le serveur de son n’a aucun périphérique d’enregistrement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The recording device is not available.</source>
        <translation>Le périphérique d’enregistrement n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The sound server&apos;s recording device is the monitor of an output, not a microphone.</source>
        <translation>Le périphérique d’enregistrement du serveur de son est le moniteur d’une sortie, et non un micro.</translation>
    </message>
</context>
<context>
    <name>readUtf8File</name>
    <message>
        <location filename="../../../core/utilities.cpp" line="+205"/>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot open internal buffer for %1</source>
        <translation>Impossible d’ouvrir le tampon interne de %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>File %1 contains invalid utf-8 on line %2
%3
hex %4</source>
        <translation>Le fichier %1 contient de l’UTF-8 non valide à la ligne %2
%3
hexadécimal %4</translation>
    </message>
</context>
</TS>
