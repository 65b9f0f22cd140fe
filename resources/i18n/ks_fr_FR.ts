<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TAdminPage</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Pratique</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
</context>
<context>
    <name>TMainPages</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TMainPageSettingsMenu</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Change your details</source>
        <translation>Modifier vos coordonnées</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>TActivityToolbar</name>
    <message>
        <source>Tempo:</source>
        <translation>Tempo :</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Niveau précédent</translation>
    </message>
</context>
<context>
    <name>TDateRange</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
</context>
<context>
    <name>TMainPageStudentHome</name>
    <message>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Practice Results</source>
        <translation>Résultats de pratique</translation>
    </message>
</context>
<context>
    <name>TResultPageMobile</name>
    <message>
        <source>Play Question</source>
        <translation>Écouter la question</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
</context>
<context>
    <name>TContentQuestionsWidget</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>TSChoProEditForm</name>
    <message>
        <source>1 Cadence (final)</source>
        <translation>1 cadence (finale)</translation>
    </message>
    <message>
        <source>2 Cadences</source>
        <translation>2 cadences</translation>
    </message>
</context>
<context>
    <name>g_admin_menu.caption</name>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Language and Terminology</source>
        <translation>Langue et terminologie</translation>
    </message>
</context>
<context>
    <name>g_language.language_name</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>c_scale.scale_name</name>
    <message>
        <source>Major</source>
        <translation>Majeure</translation>
    </message>
</context>
<context>
    <name>c_chord.chord_name</name>
    <message>
        <source>Major 6th</source>
        <translation>Sixte majeure</translation>
    </message>
</context>
<context>
    <name>TReportRun</name>
    <message>
        <source>Class Syllabuses and Options</source>
        <translation>Programmes et options des classes</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe :</translation>
    </message>
    <message>
        <source>Syllabus</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Retry wrong</source>
        <translation>Reprise erreurs</translation>
    </message>
    <message>
        <source>Syllabus change</source>
        <translation>Choix programme</translation>
    </message>
    <message>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>MIDI keyboard</source>
        <translation>Clavier MIDI</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Solfege</source>
        <translation>Solfège</translation>
    </message>
    <message>
        <source>Level up %</source>
        <translation>Montée %</translation>
    </message>
    <message>
        <source>Level down %</source>
        <translation>Descente %</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>No results for these selections.</source>
        <translation>Aucun résultat pour ces sélections.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
</TS>
