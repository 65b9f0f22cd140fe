<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TProgramSettings</name>
    <message>
        <location filename="../../../settings/programsettings.cpp" line="+443"/>
        <source>Error loading browser content at offset %1.</source>
        <translation>Erreur de chargement du contenu du navigateur à la position %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Browser content is not an object.</source>
        <translation>Le contenu du navigateur n’est pas un objet.</translation>
    </message>
    <message>
        <location filename="../../../settings/settingsfile.cpp" line="+279"/>
        <source>Your settings file %1 could not be read, so the standard settings are used.  The unreadable file has been kept as %2.</source>
        <translation>Votre fichier de réglages %1 est illisible&#xa0;: les réglages par défaut sont utilisés. Le fichier illisible a été conservé sous le nom %2.</translation>
    </message>
</context>
<context>
    <name>TSettingsCadence</name>
    <message>
        <location filename="../../../settings/pages/languagepages.cpp" line="+223"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cadences</source>
        <translation>Cadences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect, plagal, interrupted, imperfect</source>
        <translation>Parfaite, plagale, rompue, demi-cadence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect authentic, Imperfect authentic, plagal, deceptive, half</source>
        <translation>Parfaite, imparfaite, plagale, rompue, demi-cadence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authentic, plagal, deceptive, half</source>
        <translation>Authentique, plagale, rompue, demi-cadence</translation>
    </message>
</context>
<context>
    <name>TSettingsHarmony</name>
    <message>
        <location line="+40"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chord Progressions</source>
        <translation>Enchaînements d’accords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figured Bass (I, I6 etc)</source>
        <translation>Chiffrage (I, I6, etc.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letters (I, Ib etc)</source>
        <translation>Lettres (I, Ib, etc.)</translation>
    </message>
</context>
<context>
    <name>TSettingsLanguage</name>
    <message>
        <location line="-206"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot load the language file for: %1</source>
        <translation>Impossible de charger le fichier de langue de&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language will not change.</source>
        <translation>La langue ne sera pas modifiée.</translation>
    </message>
</context>
<context>
    <name>TSettingsMIDIIn</name>
    <message>
        <location filename="../../../settings/pages/soundpages.cpp" line="+242"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI Input</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MIDI input</source>
        <translation>Activer l’entrée MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device:</source>
        <translation>Périphérique&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI Input Indicator</source>
        <translation>Voyant d’entrée MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable MIDI through during practice</source>
        <translation>Activer le MIDI Thru pendant l’entraînement</translation>
    </message>
</context>
<context>
    <name>TSettingsMIDIOut</name>
    <message>
        <location line="-146"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI Output</source>
        <translation>Sortie MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device:</source>
        <translation>Périphérique&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test MIDI Playback</source>
        <translation>Tester la lecture MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play GM reset on startup</source>
        <translation>Envoyer un GM Reset au démarrage</translation>
    </message>
</context>
<context>
    <name>TSettingsNoteNames</name>
    <message>
        <location filename="../../../settings/pages/languagepages.cpp" line="+29"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note Names</source>
        <translation>Noms des notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>US Style (half, quarter notes etc)</source>
        <translation>Style américain (half note, quarter note, etc.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UK Style (minims, crotchets etc)</source>
        <translation>Style britannique (minim, crotchet, etc.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use H for note B natural</source>
        <translation>Utiliser H pour la note si bécarre</translation>
    </message>
</context>
<context>
    <name>TSettingsPaperSize</name>
    <message>
        <location filename="../../../settings/pages/picturespaper.cpp" line="+103"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper Size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Endless page</source>
        <translation>Page continue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name formatting</source>
        <translation>Présentation du nom d’utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only print login name</source>
        <translation>N’imprimer que l’identifiant</translation>
    </message>
</context>
<context>
    <name>TSettingsPictures</name>
    <message>
        <location line="-72"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct and Incorrect Pictures</source>
        <translation>Images des bonnes et des mauvaises réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tick and cross only</source>
        <translation>Coche et croix seulement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full range of pictures</source>
        <translation>Toutes les images</translation>
    </message>
</context>
<context>
    <name>TSettingsTappingDelay</name>
    <message>
        <location filename="../../../settings/pages/soundpages.cpp" line="+501"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tapping delay</source>
        <translation>Délai de frappe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This setting controls the delay that is added when performing tapping exercises.  It makes up for the time it takes for sounds to be heard.</source>
        <translation>Ce réglage détermine le délai ajouté pendant les exercices de frappe. Il compense le temps nécessaire pour que les sons soient entendus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Start, then adjust the delay until the indicator flashes in time with the tapping sound. </source>
        <translation>Cliquez sur Commencer, puis réglez le délai jusqu’à ce que le voyant clignote en même temps que le son de frappe. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indicator:</source>
        <translation>Voyant&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay:</source>
        <translation>Délai&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use MIDI for tapping sounds</source>
        <translation>Utiliser le MIDI pour les sons de frappe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
</context>
<context>
    <name>TSettingsWaveOptions</name>
    <message>
        <location line="-212"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound Device</source>
        <translation>Périphérique audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device:</source>
        <translation>Périphérique&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Speakers</source>
        <translation>Tester les haut-parleurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume:  </source>
        <translation>Volume&#xa0;:  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch when new device connected</source>
        <translation>Basculer sur un nouveau périphérique connecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatically switch when a new device is connected eg headphones</source>
        <translation>Basculer automatiquement sur un nouveau périphérique connecté, par exemple un casque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Startup sound</source>
        <translation>Son de démarrage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer sound</source>
        <translation>Son de bonne réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closing sound</source>
        <translation>Son de fermeture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect answer sound</source>
        <translation>Son de mauvaise réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Students are allowed to override these play sound settings</source>
        <translation>Les élèves peuvent modifier ces réglages de sons</translation>
    </message>
</context>
<context>
    <name>TfrmMicSetup</name>
    <message>
        <location filename="../../../settings/pages/micsetup.cpp" line="+142"/>
        <source>Sing at a moderate level and adjust the slider until the volume level is between the two lines.</source>
        <translation>Chantez à un niveau modéré et réglez le curseur jusqu’à ce que le niveau du volume se trouve entre les deux lignes.</translation>
    </message>
    <message>
        <location line="+291"/>
        <source>The recording device &quot;%1&quot; is no longer available.</source>
        <translation>Le périphérique d’enregistrement «&#xa0;%1&#xa0;» n’est plus disponible.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Your
Notes</source>
        <translation>Vos
notes</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Well done: every note was sung in tune.</source>
        <translation>Bravo&#xa0;: toutes les notes ont été chantées juste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every note was right, but %1</source>
        <translation>Toutes les notes étaient justes, mais %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 notes were right. Listen to the recording with &quot;Replay Singing&quot; and try again.</source>
        <translation>%1 notes justes sur %2. Écoutez l’enregistrement avec «&#xa0;Réécouter le chant&#xa0;» et réessayez.</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>%1 can&apos;t save your changes.

Please ensure that you can write to the ini file, shown below.  (This generally means having Administrator access on your local machine, but only when making changes to settings.)</source>
        <translation>%1 ne peut pas enregistrer vos modifications.

Vérifiez que vous pouvez écrire dans le fichier ini indiqué ci-dessous. (Il faut en général disposer des droits d’administrateur sur votre ordinateur, mais seulement pour modifier les réglages.)</translation>
    </message>
</context>
<context>
    <name>frmMicSetup</name>
    <message>
        <location line="-830"/>
        <source>Single pitch</source>
        <translation>Note seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+224"/>
        <location line="+208"/>
        <location line="+10"/>
        <location line="+146"/>
        <location line="+101"/>
        <location line="+14"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="-618"/>
        <source>instructions placeholder</source>
        <translation>consignes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Built In microphone</source>
        <translation>Micro intégré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>USB Microphone</source>
        <translation>Micro USB</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Speakers</source>
        <translation>Haut-parleurs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>USB Headphones</source>
        <translation>Casque USB</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Microphone Setup</source>
        <translation>Réglage du micro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loud</source>
        <translation>Fort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good</source>
        <translation>Correct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soft</source>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practise Exercise</source>
        <translation>Exercice d’entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+249"/>
        <location line="+24"/>
        <location line="+188"/>
        <source>Replay Singing</source>
        <translation>Réécouter le chant</translation>
    </message>
    <message>
        <location line="-460"/>
        <source>Example for voice:</source>
        <translation>Exemple pour la voix&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+191"/>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>proxySettings</name>
    <message>
        <location filename="../../../settings/pages/proxypage.cpp" line="+92"/>
        <source> Proxy server settings </source>
        <translation> Réglages du serveur proxy </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use proxy authentication</source>
        <translation>Utiliser l’authentification du proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username:</source>
        <translation>Nom d’utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat Password:</source>
        <translation>Confirmer le mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Proxy Settings</source>
        <translation>Réglages du proxy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Missing host name or address.</source>
        <translation>Nom ou adresse de l’hôte manquant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid or missing port number.</source>
        <translation>Numéro de port manquant ou non valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Missing user name.</source>
        <translation>Nom d’utilisateur manquant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mismatching repeat password.</source>
        <translation>Les deux mots de passe ne correspondent pas.</translation>
    </message>
</context>
</TS>
