<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>SolfegeSyllablesForm</name>
    <message>
        <location filename="../../../courses/editors/solfegesyllablesform.cpp" line="+101"/>
        <source>Solfege Syllable Names</source>
        <translation>Noms des syllabes de solfège</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllable Names</source>
        <translation>Noms des syllabes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>May stay empty: the note is then named with the natural syllable and its accidental.</source>
        <translation>Peut rester vide&#xa0;: la note est alors nommée par la syllabe naturelle suivie de son altération.</translation>
    </message>
</context>
<context>
    <name>SyllabusEntriesPage</name>
    <message>
        <location filename="../../../courses/editors/syllabusentriespage.cpp" line="+265"/>
        <source>Copy to Syllabus</source>
        <translation>Copier vers un programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy this level to another syllabus</source>
        <translation>Copier ce niveau vers un autre programme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only show topics that have levels for the chosen syllabus</source>
        <translation>N’afficher que les sujets ayant des niveaux dans le programme choisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit level...</source>
        <translation>Modifier le niveau…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit library questions...</source>
        <translation>Modifier les questions de la bibliothèque…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Chords...</source>
        <translation>Modifier les accords…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Scales...</source>
        <translation>Modifier les gammes…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Concepts...</source>
        <translation>Modifier les notions…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Terms...</source>
        <translation>Modifier les termes…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit custom topics and groups</source>
        <translation>Modifier les sujets et groupes personnalisés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Topics Menu</source>
        <translation>Ouvrir le menu des sujets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Level</source>
        <translation>Nouveau niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Level</source>
        <translation>Supprimer le niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Level</source>
        <translation>Copier le niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Level</source>
        <translation>Modifier le niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Level Up</source>
        <translation>Monter le niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Level Down</source>
        <translation>Descendre le niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Syllabus Menu</source>
        <translation>Ouvrir le menu du programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level Details</source>
        <translation>Détails du niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Content:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test only</source>
        <translation>Évaluation seulement</translation>
    </message>
</context>
<context>
    <name>TAdminCopyLevelSyllabusForm</name>
    <message>
        <location filename="../../../courses/editors/copylevelform.cpp" line="+126"/>
        <source>Copy Level to Syllabus</source>
        <translation>Copier le niveau vers un programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllabus:</source>
        <translation>Programme&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topic:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination Syllabus:</source>
        <translation>Programme de destination&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of existing levels:</source>
        <translation>Nombre de niveaux existants&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New level name:</source>
        <translation>Nom du nouveau niveau&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>You must select a syllabus to copy to.</source>
        <translation>Vous devez choisir le programme de destination.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must supply a level name.</source>
        <translation>Vous devez indiquer un nom de niveau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>That level name is already in the syllabus.</source>
        <translation>Ce nom de niveau existe déjà dans le programme.</translation>
    </message>
</context>
<context>
    <name>TClass</name>
    <message>
        <location filename="../../../courses/schoolclass.cpp" line="+226"/>
        <source>Each class must have a name!</source>
        <translation>Chaque classe doit avoir un nom&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each class must use at least one syllabus.</source>
        <translation>Chaque classe doit utiliser au moins un programme.</translation>
    </message>
</context>
<context>
    <name>TClassMetroPage</name>
    <message>
        <location filename="../../../courses/editors/classmetropage.cpp" line="+106"/>
        <source>Metronome &amp; Controllers Settings - %1</source>
        <translation>Réglages métronome &amp; contrôleurs – %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>We couldn&apos;t save class details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de la classe.</translation>
    </message>
</context>
<context>
    <name>TClassProfessorPage</name>
    <message>
        <location filename="../../../courses/editors/classprofessorpage.cpp" line="+122"/>
        <source>Professor - %1</source>
        <translation>Conseiller – %1</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>We couldn&apos;t save class details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de la classe.</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+12"/>
        <source>Level Down Threshold 1-%1%</source>
        <translation>Seuil de descente de niveau 1-%1&#xa0;%</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+12"/>
        <source>Level Up Threshold %1-100%</source>
        <translation>Seuil de montée de niveau %1-100&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TClassSyllabusEditor</name>
    <message>
        <location filename="../../../courses/editors/classtopicspage.cpp" line="+385"/>
        <source>Syllabus</source>
        <translation>Programme</translation>
    </message>
</context>
<context>
    <name>TClassTopicsPage</name>
    <message>
        <location line="-306"/>
        <source>--- Not selected ---</source>
        <translation>--- Non choisi ---</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Active Topics - %1</source>
        <translation>Sujets actifs – %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Retries</source>
        <translation>Nouveaux essais</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minimum Level</source>
        <translation>Niveau minimal</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>We couldn&apos;t save class details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de la classe.</translation>
    </message>
</context>
<context>
    <name>TCourse</name>
    <message>
        <location filename="../../../courses/courseentry.cpp" line="+32"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight timer</source>
        <translation>Minuteur mis en évidence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show popup alert</source>
        <translation>Alerte contextuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight and popup</source>
        <translation>Mise en évidence et alerte</translation>
    </message>
    <message>
        <location line="+464"/>
        <source>Unable to delete entry number %1</source>
        <translation>Impossible de supprimer l’étape numéro %1</translation>
    </message>
    <message>
        <location filename="../../../courses/courselist.cpp" line="+492"/>
        <source>Each %1 must have a name!</source>
        <translation>Chaque %1 doit avoir un nom&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each %1 must have a description!</source>
        <translation>Chaque %1 doit avoir une description&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of attempts must be 0 or greater</source>
        <translation>Le nombre de tentatives doit être supérieur ou égal à 0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your %1 description is too long - you have %2 characters too many.</source>
        <translation>La description de votre %1 est trop longue&#xa0;: %2 caractères en trop.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your %1 copyright message is too long - you have %2 characters too many.</source>
        <translation>Le message de copyright de votre %1 est trop long&#xa0;: %2 caractères en trop.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your %1 name is too long - you have %2 characters too many.</source>
        <translation>Le nom de votre %1 est trop long&#xa0;: %2 caractères en trop.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entries 1 minute</source>
        <translation>Étapes&#xa0;: 1 minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries %1 minutes</source>
        <translation>Étapes&#xa0;: %1 minutes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Whole test %1 minutes, entries %2 minutes</source>
        <translation>Évaluation entière&#xa0;: %1 minutes, étapes&#xa0;: %2 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Whole course %1 minutes, entries %2 minutes</source>
        <translation>Cours entier&#xa0;: %1 minutes, étapes&#xa0;: %2 minutes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Whole test 1 minute</source>
        <translation>Évaluation entière&#xa0;: 1 minute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Whole course 1 minute</source>
        <translation>Cours entier&#xa0;: 1 minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whole test %1 minutes</source>
        <translation>Évaluation entière&#xa0;: %1 minutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Whole course %1 minutes</source>
        <translation>Cours entier&#xa0;: %1 minutes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Courses</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Course</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tests</source>
        <translation>Évaluations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
</context>
<context>
    <name>TCourseEntriesPage</name>
    <message>
        <location filename="../../../courses/editors/courseentriespage.cpp" line="+489"/>
        <source>Insert entry</source>
        <translation>Insérer une étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete entry</source>
        <translation>Supprimer l’étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move entry up</source>
        <translation>Monter l’étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move entry down</source>
        <translation>Descendre l’étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy entry</source>
        <translation>Copier l’étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run entry</source>
        <translation>Lancer l’étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entry Details</source>
        <translation>Détails de l’étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Display Text</source>
        <translation>Texte affiché</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Level Drill</source>
        <translation>Exercice de niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Library Drill</source>
        <translation>Exercice de bibliothèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Test</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title: </source>
        <translation>Titre&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This entry has results recorded against it.</source>
        <translation>Des résultats sont enregistrés pour cette étape.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test:</source>
        <translation>Évaluation&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Students must achieve pass score to continue course</source>
        <translation>Les élèves doivent atteindre le seuil de réussite pour poursuivre le cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pass Score Percentage</source>
        <translation>Seuil de réussite (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow students to continue regardless of scores(s) after maximum attempts</source>
        <translation>Permettre aux élèves de poursuivre quel que soit leur score après le nombre maximal de tentatives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum attempts</source>
        <translation>Nombre maximal de tentatives</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+139"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>Number of Plays</source>
        <translation>Nombre d’écoutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plays:</source>
        <translation>Écoutes&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secondary:</source>
        <translation>Secondaires&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions:</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Marks per question:</source>
        <translation>Points par question&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Limit (min):</source>
        <translation>Temps imparti (min)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alert Type:</source>
        <translation>Type d’alerte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning Time:</source>
        <translation>Délai d’avertissement&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllabus:</source>
        <translation>Programme&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show syllabi from all countries</source>
        <translation>Afficher les programmes de tous les pays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topic:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This topic is not available on all platforms</source>
        <translation>Ce sujet n’est pas disponible sur toutes les plateformes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level:</source>
        <translation>Niveau&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Level Description:</source>
        <translation>  Description du niveau&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select Questions</source>
        <translation>Choisir les questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random question order</source>
        <translation>Questions dans un ordre aléatoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Syllabus</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plays</source>
        <translation>Écoutes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time Limit</source>
        <translation>Temps imparti</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Marks for test entry</source>
        <translation>Points de l’étape d’évaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>% of whole test score</source>
        <translation>% du score total de l’évaluation</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Entry #</source>
        <translation>Étape n°</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>We couldn&apos;t read entry details.</source>
        <translation>Nous n’avons pas pu lire les informations des étapes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>We couldn&apos;t read entry result details.</source>
        <translation>Nous n’avons pas pu lire les résultats des étapes.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Library - </source>
        <translation>Bibliothèque – </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>* Not allowed on platform</source>
        <translation>* Non autorisé sur cette plateforme</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+503"/>
        <source>NA</source>
        <translation>s.o.</translation>
    </message>
    <message>
        <location line="-261"/>
        <source>Test time limit: %1</source>
        <translation>Temps imparti de l’évaluation&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <location line="+270"/>
        <source>No library questions chosen yet: choose one or more with &quot;Select Questions&quot;.</source>
        <translation>Aucune question de la bibliothèque n’est encore choisie&#xa0;: choisissez-en une ou plusieurs avec «&#xa0;Choisir les questions&#xa0;».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Library questions will be selected randomly without duplicates.</source>
        <translation>Les questions de la bibliothèque seront choisies au hasard, sans doublons.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Library questions will be selected randomly, possibly with duplicates.</source>
        <translation>Les questions de la bibliothèque seront choisies au hasard, avec d’éventuels doublons.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>We couldn&apos;t save entry details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de l’étape.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit entry details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations de l’étape.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Internal error: The next entry number %1 is already in the list at index %2</source>
        <translation>Erreur interne&#xa0;: le numéro d’étape suivant %1 figure déjà dans la liste à l’index %2</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Are you sure you wish to delete entry #%1?

All results that exist for this entry will be lost if you proceed!</source>
        <translation>Voulez-vous vraiment supprimer l’étape n°&#xa0;%1&#xa0;?

Tous les résultats de cette étape seront perdus si vous continuez&#xa0;!</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Unable to delete entry.</source>
        <translation>Impossible de supprimer l’étape.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to commit delete entry.</source>
        <translation>Impossible de valider la suppression de l’étape.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This test already has results stored against it!

You will need to clear the results before you can change the sequence of entries.</source>
        <translation>Des résultats sont déjà enregistrés pour cette évaluation&#xa0;!

Vous devrez effacer les résultats avant de pouvoir changer l’ordre des étapes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This course already has results stored against it!

You will need to clear the results before you can change the sequence of entries.</source>
        <translation>Des résultats sont déjà enregistrés pour ce cours&#xa0;!

Vous devrez effacer les résultats avant de pouvoir changer l’ordre des étapes.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unable to move entry down.</source>
        <translation>Impossible de descendre l’étape.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to move entry up.</source>
        <translation>Impossible de monter l’étape.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to commit move entry down.</source>
        <translation>Impossible de valider la descente de l’étape.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to commit move entry up.</source>
        <translation>Impossible de valider la montée de l’étape.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Note that your test contains library questions with media that will be downloaded before your students can begin their first attempt.</source>
        <translation>Notez que votre évaluation contient des questions de la bibliothèque avec des médias qui seront téléchargés avant que vos élèves puissent commencer leur première tentative.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note that your course contains library questions with media that will be downloaded before your students can begin their first attempt.</source>
        <translation>Notez que votre cours contient des questions de la bibliothèque avec des médias qui seront téléchargés avant que vos élèves puissent commencer leur première tentative.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Entries - %1</source>
        <translation>Étapes – %1</translation>
    </message>
</context>
<context>
    <name>TCourseEntry</name>
    <message>
        <location filename="../../../courses/courseentry.cpp" line="-280"/>
        <source>&lt; NEW ENTRY &gt;</source>
        <translation>&lt; NOUVELLE ÉTAPE &gt;</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>Entry number %1 display text is too long - you have %2 characters too many.</source>
        <translation>Le texte affiché de l’étape numéro %1 est trop long&#xa0;: %2 caractères en trop.</translation>
    </message>
</context>
<context>
    <name>TCourseEntryDrill</name>
    <message>
        <location line="-236"/>
        <source>You must select a syllabus for each drill entry!</source>
        <translation>Vous devez choisir un programme pour chaque étape d’exercice&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select a topic for each drill entry!</source>
        <translation>Vous devez choisir un sujet pour chaque étape d’exercice&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select a level for each drill entry!</source>
        <translation>Vous devez choisir un niveau pour chaque étape d’exercice&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select one or more library questions!</source>
        <translation>Vous devez choisir au moins une question de la bibliothèque&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of questions must be 1 or greater</source>
        <translation>Le nombre de questions doit être supérieur ou égal à 1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your backwards percentage must be smaller than your forward pecentage!</source>
        <translation>Votre pourcentage de recul doit être inférieur à votre pourcentage de progression&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not enabled any backward actions!</source>
        <translation>Vous n’avez activé aucune action de recul&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not enabled any stationary actions!</source>
        <translation>Vous n’avez activé aucune action de maintien&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not enabled any forward actions!</source>
        <translation>Vous n’avez activé aucune action de progression&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TCourseList</name>
    <message>
        <location filename="../../../courses/courselist.cpp" line="+280"/>
        <source>Course %1 is not on file.</source>
        <translation>Le cours %1 n’existe pas.</translation>
    </message>
    <message>
        <location filename="../../../courses/coursesummaries.cpp" line="+195"/>
        <source>Unable to execute test results.</source>
        <translation>Impossible d’exécuter la requête des résultats d’évaluation.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Unable to fetch on test results.</source>
        <translation>Impossible de lire les résultats d’évaluation.</translation>
    </message>
</context>
<context>
    <name>TCourseSyllabusOptions</name>
    <message>
        <location filename="../../../courses/editors/coursesyllabusoptions.cpp" line="+111"/>
        <location line="+11"/>
        <source>Options - %1</source>
        <translation>Options – %1</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use these settings for all library questions</source>
        <translation>Utiliser ces réglages pour toutes les questions de la bibliothèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use these settings to override all other syllabus and level settings</source>
        <translation>Utiliser ces réglages à la place de tous les autres réglages de programme et de niveau</translation>
    </message>
</context>
<context>
    <name>TCourseTimeLimitEditor</name>
    <message>
        <location filename="../../../courses/editors/coursetimelimiteditor.cpp" line="+26"/>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Entry</source>
        <translation>Étape</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time Limit</source>
        <translation>Temps imparti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alert Type</source>
        <translation>Type d’alerte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Total entry limit</source>
        <translation>Total des étapes</translation>
    </message>
    <message>
        <location line="+118"/>
        <location line="+60"/>
        <source>Timers - %1</source>
        <translation>Minuteurs – %1</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Overall Time Limit</source>
        <translation>Temps imparti global</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Time Limit (min):</source>
        <translation>Temps imparti (min)&#xa0;:</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Alert Type:</source>
        <translation>Type d’alerte&#xa0;:</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Warning Time:</source>
        <translation>Délai d’avertissement&#xa0;:</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Entry Time Limits</source>
        <translation>Temps imparti par étape</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Legend:      </source>
        <translation>Légende&#xa0;:      </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drill</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Test time limit: %1</source>
        <translation>Temps imparti de l’évaluation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TCourseTimeslot</name>
    <message>
        <location filename="../../../courses/coursetimeslot.cpp" line="+74"/>
        <source>You have not selected a day of the week.</source>
        <translation>Vous n’avez pas choisi de jour de la semaine.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not selected a specific date.</source>
        <translation>Vous n’avez pas choisi de date précise.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have not selected a start date.</source>
        <translation>Vous n’avez pas choisi de date de début.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not selected an end date.</source>
        <translation>Vous n’avez pas choisi de date de fin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End date must be after start date.</source>
        <translation>La date de fin doit être postérieure à la date de début.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have not selected a start time.</source>
        <translation>Vous n’avez pas choisi d’heure de début.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have not selected an end time.</source>
        <translation>Vous n’avez pas choisi d’heure de fin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End time must be after start time.</source>
        <translation>L’heure de fin doit être postérieure à l’heure de début.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Specific Date - %1</source>
        <translation>Date précise – %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date Range - %1 to %2</source>
        <translation>Période – du %1 au %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Any time</source>
        <translation>À toute heure</translation>
    </message>
</context>
<context>
    <name>TCourseTimeslotEditor</name>
    <message>
        <location filename="../../../courses/editors/coursetimesloteditor.cpp" line="+46"/>
        <location line="+161"/>
        <source>Use student&apos;s local time</source>
        <translation>Heure locale de l’élève</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type and Date</source>
        <translation>Type et date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <location line="+139"/>
        <location line="+43"/>
        <source>Timeslots - %1</source>
        <translation>Créneaux – %1</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Insert timeslot</source>
        <translation>Insérer un créneau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete timeslot</source>
        <translation>Supprimer le créneau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeslot Details</source>
        <translation>Détails du créneau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Specific date:</source>
        <translation>Date précise&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date range:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start date:</source>
        <translation>Date de début&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End date:</source>
        <translation>Date de fin&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any time</source>
        <translation>À toute heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time range
(each day)</source>
        <translation>Plage horaire
(chaque jour)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start time:</source>
        <translation>Heure de début&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End time:</source>
        <translation>Heure de fin&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone:</source>
        <translation>Fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daylight saving</source>
        <translation>Heure d’été</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Timeslot editor</source>
        <translation>Éditeur de créneaux</translation>
    </message>
</context>
<context>
    <name>TCourseTimeslotList</name>
    <message>
        <location filename="../../../courses/coursetimeslot.cpp" line="+104"/>
        <source>Always available.</source>
        <translation>Toujours disponible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Available until %1 today.</source>
        <translation>Disponible jusqu’à %1 aujourd’hui.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available now between dates %1 and %2 and between times %3 and %4.</source>
        <translation>Disponible maintenant, du %1 au %2, entre %3 et %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available until %1 %2.</source>
        <translation>Disponible jusqu’au %1 à %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No longer available.</source>
        <translation>N’est plus disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Will be available on %1 between %2 and %3.</source>
        <translation>Sera disponible le %1 entre %2 et %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Will be available between dates %1 and %2 and times %3 and %4.</source>
        <translation>Sera disponible du %1 au %2, entre %3 et %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Will be available between %1 %2 and %3 %4.</source>
        <translation>Sera disponible du %1 à %2 au %3 à %4.</translation>
    </message>
</context>
<context>
    <name>TSolfegeSyllablesForm</name>
    <message>
        <location filename="../../../courses/editors/solfegesyllablesform.cpp" line="+38"/>
        <source>You must put text into all of the boxes.</source>
        <translation>Vous devez remplir toutes les cases.</translation>
    </message>
</context>
<context>
    <name>TSyllabus</name>
    <message>
        <location filename="../../../courses/syllabus.cpp" line="+168"/>
        <source>Each syllabus must have a name!</source>
        <translation>Chaque programme doit avoir un nom&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must choose at least one rhythm terminology!</source>
        <translation>Vous devez choisir au moins une terminologie rythmique&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your syllabus description is too long - you have %1 characters too many.</source>
        <translation>La description de votre programme est trop longue&#xa0;: %1 caractères en trop.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your syllabus copyright message is too long - you have %1 characters too many.</source>
        <translation>Le message de copyright de votre programme est trop long&#xa0;: %1 caractères en trop.</translation>
    </message>
</context>
<context>
    <name>TSyllabusEntriesPage</name>
    <message>
        <location filename="../../../courses/editors/syllabusentriespage.cpp" line="+86"/>
        <source>You cannot have two levels with the same Name in the same topic of a syllabus</source>
        <translation>Deux niveaux d’un même sujet d’un programme ne peuvent pas porter le même nom</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>We couldn&apos;t commit level details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations du niveau.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>We couldn&apos;t save level details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations du niveau.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Select library questions...</source>
        <translation>Choisir les questions de la bibliothèque…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View selected questions...</source>
        <translation>Voir les questions choisies…</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Generated questions only</source>
        <translation>Questions générées seulement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Library questions only</source>
        <translation>Questions de la bibliothèque seulement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1% generated, %2% library</source>
        <translation>%1&#xa0;% générées, %2&#xa0;% de la bibliothèque</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Unable to get new level number.</source>
        <translation>Impossible d’obtenir un nouveau numéro de niveau.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Are you sure you wish to delete this level?

%1

If you delete this level, all tests entries, results, and settings using this level will be deleted!
</source>
        <translation>Voulez-vous vraiment supprimer ce niveau&#xa0;?

%1

Si vous supprimez ce niveau, toutes les étapes d’évaluation, tous les résultats et tous les réglages qui l’utilisent seront supprimés&#xa0;!
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Unable to copy level.</source>
        <translation>Impossible de copier le niveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to commit copy level.</source>
        <translation>Impossible de valider la copie du niveau.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+85"/>
        <source>Unable to read copied level.</source>
        <translation>Impossible de lire le niveau copié.</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Unable to move level up.</source>
        <translation>Impossible de monter le niveau.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to move level down.</source>
        <translation>Impossible de descendre le niveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to commit move level up.</source>
        <translation>Impossible de valider la montée du niveau.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to commit move level down.</source>
        <translation>Impossible de valider la descente du niveau.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Unable to find to-syllabus %1.</source>
        <translation>Impossible de trouver le programme de destination %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unable to copy level to syllabus %1.</source>
        <translation>Impossible de copier le niveau vers le programme %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to commit copy level to syllabus %1.</source>
        <translation>Impossible de valider la copie du niveau vers le programme %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy level to syllabus</source>
        <translation>Copier le niveau vers un programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;%1&apos; from syllabus &apos;%2&apos; successfully copied as &apos;%3&apos; to syllabus &apos;%4&apos;.</source>
        <translation>«&#xa0;%1&#xa0;» du programme «&#xa0;%2&#xa0;» a bien été copié sous le nom «&#xa0;%3&#xa0;» dans le programme «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+4"/>
        <location line="+21"/>
        <location line="+15"/>
        <source>Edit Level</source>
        <translation>Modifier le niveau</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>Topic has not been registered - cannot edit it.</source>
        <translation>Le sujet n’est pas enregistré&#xa0;: impossible de le modifier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are no custom questions to put in this custom topic.  Create some custom questions and try again.</source>
        <translation>Il n’y a aucune question personnalisée à mettre dans ce sujet personnalisé. Créez des questions personnalisées et réessayez.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This syllabus cannot be modifed.  You are about to enter the level editing screen, and will be able to view the contents of this level, but any changes that you make will NOT be saved.</source>
        <translation>Ce programme ne peut pas être modifié. Vous allez ouvrir l’écran de modification du niveau et pourrez en voir le contenu, mais vos modifications ne seront PAS enregistrées.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Drill has not been implemented.</source>
        <translation>Cet exercice n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to read topic levels.</source>
        <translation>Impossible de lire les niveaux du sujet.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Unable to read questions.</source>
        <translation>Impossible de lire les questions.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Unable to write questions.</source>
        <translation>Impossible d’enregistrer les questions.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to commit questions.</source>
        <translation>Impossible de valider l’enregistrement des questions.</translation>
    </message>
</context>
<context>
    <name>TSyllabusList</name>
    <message>
        <location filename="../../../courses/syllabus.cpp" line="+275"/>
        <source>Syllabus %1 is not on file.</source>
        <translation>Le programme %1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Unable to copy syllabus texts.</source>
        <translation>Impossible de copier les textes du programme.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read copied syllabus %1.</source>
        <translation>Impossible de lire le programme copié %1.</translation>
    </message>
</context>
<context>
    <name>TSyllabusOptionsChordWidget</name>
    <message>
        <location filename="../../../courses/editors/syllabusoptionschord.cpp" line="+45"/>
        <location line="+49"/>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Chord Symbols</source>
        <translation>Symboles d’accords</translation>
    </message>
</context>
<context>
    <name>TSyllabusOptionsPage</name>
    <message>
        <location filename="../../../courses/editors/syllabusoptions.cpp" line="+501"/>
        <source>Drill Options - %1</source>
        <translation>Options d’exercice – %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chord Symbols - %1</source>
        <translation>Symboles d’accords – %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Beaming - %1</source>
        <translation>Ligatures – %1</translation>
    </message>
</context>
<context>
    <name>TSyllabusOptionsTimeSigWidget</name>
    <message>
        <location filename="../../../courses/editors/syllabusoptionstimesig.cpp" line="+87"/>
        <source>Groupings (%1)</source>
        <translation>Groupements (%1)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Time Signatures</source>
        <translation>Chiffrages de mesure</translation>
    </message>
</context>
<context>
    <name>classMetroPage</name>
    <message>
        <location filename="../../../courses/editors/classmetropage.cpp" line="-56"/>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable the metronome in relevant topics</source>
        <translation>Activer le métronome dans les sujets concernés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allow students to enable or disable the metronome during practice</source>
        <translation>Permettre aux élèves d’activer ou de désactiver le métronome pendant l’entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Onscreen controller settings</source>
        <translation>Réglages des contrôleurs à l’écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uncheck to disable the controller in all topics.
Check to enable depending on the drill settings. </source>
        <translation>Décochez pour désactiver le contrôleur dans tous les sujets.
Cochez pour l’activer selon les réglages de l’exercice. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External midi input</source>
        <translation>Entrée MIDI externe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solfege</source>
        <translation>Solfège</translation>
    </message>
</context>
<context>
    <name>classProfessorPage</name>
    <message>
        <location filename="../../../courses/editors/classprofessorpage.cpp" line="-171"/>
        <source>Enable Professor</source>
        <translation>Activer le conseiller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Professor Settings</source>
        <translation>Réglages du conseiller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow students to ignore professor&apos;s advice</source>
        <translation>Permettre aux élèves de ne pas suivre le conseiller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the SAME settings for all topics</source>
        <translation>Utiliser les MÊMES réglages pour tous les sujets</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Minimum Number of Questions to be Attempted:</source>
        <translation>Nombre minimal de questions à tenter&#xa0;:</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Level Up Threshold %</source>
        <translation>Seuil de montée de niveau (%)</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Level Down Threshold 1-100%</source>
        <translation>Seuil de descente de niveau 1-100&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use INDIVIDUAL settings for each topic</source>
        <translation>Utiliser des réglages PROPRES à chaque sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topic:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level Down Threshold %</source>
        <translation>Seuil de descente de niveau (%)</translation>
    </message>
</context>
<context>
    <name>classTopicsPage</name>
    <message>
        <location filename="../../../courses/editors/classtopicspage.cpp" line="-126"/>
        <source>Students may retry questions</source>
        <translation>Les élèves peuvent refaire un essai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllabus for minimum levels:</source>
        <translation>Programme des niveaux minimaux&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>g_class.class_name</name>
    <message>
        <location filename="../../../courses/schoolclass.cpp" line="+225"/>
        <location line="+98"/>
        <source>Default Class</source>
        <translation>Classe par défaut</translation>
    </message>
</context>
<context>
    <name>syllabusOptionsChordWidget</name>
    <message>
        <location filename="../../../courses/editors/syllabusoptionschord.cpp" line="-55"/>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
</context>
<context>
    <name>syllabusOptionsTimeSigWidget</name>
    <message>
        <location filename="../../../courses/editors/syllabusoptionstimesig.cpp" line="-62"/>
        <source>Groupings</source>
        <translation>Groupements</translation>
    </message>
</context>
<context>
    <name>syllabusOptionsWidget</name>
    <message>
        <location filename="../../../courses/editors/syllabusoptions.cpp" line="-293"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhythm Terminology</source>
        <translation>Terminologie rythmique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>US style (half, quarter notes)</source>
        <translation>Style américain (half, quarter notes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UK style (minims, crotchets)</source>
        <translation>Style britannique (minims, crotchets)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solfege Options</source>
        <translation>Options de solfège</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed Do</source>
        <translation>Do fixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Movable Do</source>
        <translation>Do mobile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Movable Do - La</source>
        <translation>Do mobile – la</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllable Names</source>
        <translation>Noms des syllabes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metronome Sounds</source>
        <translation>Sons du métronome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of bar sound</source>
        <translation>Son du début de mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beat sound</source>
        <translation>Son des temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instrument Choice</source>
        <translation>Choix de l’instrument</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Single instrument sound</source>
        <translation>Son d’un seul instrument</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Random instrument sounds</source>
        <translation>Sons d’instruments aléatoires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instrument Sounds</source>
        <translation>Sons d’instruments</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drum playback sound</source>
        <translation>Son de batterie joué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drum tapping sound (single)</source>
        <translation>Son de batterie frappé (unique)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drum tapping sound (right hand)</source>
        <translation>Son de batterie frappé (main droite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(left hand)</source>
        <translation>(main gauche)</translation>
    </message>
</context>
</TS>
