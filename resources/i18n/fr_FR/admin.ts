<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>DateRangesEditor</name>
    <message>
        <location filename="../../../admin/daterangeseditor.ui" line="+20"/>
        <source>Custom Date Range</source>
        <translation>Période personnalisée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please enter your custom date ranges.

Double-click any cell to change its value.</source>
        <translation>Veuillez saisir vos périodes personnalisées.

Double-cliquez sur une cellule pour modifier sa valeur.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Add Range</source>
        <translation>&amp;Ajouter une période</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Delete Range</source>
        <translation>&amp;Supprimer la période</translation>
    </message>
</context>
<context>
    <name>InputDateRange</name>
    <message>
        <location filename="../../../admin/inputdaterange.ui" line="+20"/>
        <source>Custom Date Range</source>
        <translation>Période personnalisée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please enter the custom date range</source>
        <translation>Veuillez saisir la période personnalisée</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>From date:</source>
        <translation>Du&#xa0;:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>To date:</source>
        <translation>Au&#xa0;:</translation>
    </message>
</context>
<context>
    <name>NotationEditorUser</name>
    <message>
        <location filename="../../../admin/notation/notationeditor.cpp" line="+278"/>
        <location line="+182"/>
        <source>Notation Editor</source>
        <translation>Éditeur de partition</translation>
    </message>
    <message>
        <location line="-181"/>
        <source>Add bar</source>
        <translation>Ajouter une mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select bar to delete</source>
        <translation>Choisir la mesure à supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score settings</source>
        <translation>Réglages de la partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File menu</source>
        <translation>Menu Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Notes</source>
        <translation>Effacer les notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save to Library</source>
        <translation>Enregistrer dans la bibliothèque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As... (readable)</source>
        <translation>Enregistrer sous... (lisible)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As (readable)</source>
        <translation>Enregistrer sous (lisible)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Music XML...</source>
        <translation>Exporter en MusicXML...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Music XML</source>
        <translation>Exporter en MusicXML</translation>
    </message>
</context>
<context>
    <name>TAdminClassesPage</name>
    <message>
        <location filename="../../../admin/adminclassespage.cpp" line="+165"/>
        <location line="+266"/>
        <source> &lt; NEW CLASS &gt; </source>
        <translation> &lt; NOUVELLE CLASSE &gt; </translation>
    </message>
    <message>
        <location line="-234"/>
        <source>We couldn&apos;t read syllabus details.</source>
        <translation>Nous n’avons pas pu lire les informations des programmes.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+16"/>
        <location line="+461"/>
        <location line="+18"/>
        <location line="+236"/>
        <location line="+25"/>
        <source>We couldn&apos;t read user details.</source>
        <translation>Nous n’avons pas pu lire les informations des utilisateurs.</translation>
    </message>
    <message>
        <location line="-749"/>
        <location line="+459"/>
        <source>We couldn&apos;t read class details.</source>
        <translation>Nous n’avons pas pu lire les informations des classes.</translation>
    </message>
    <message>
        <location line="-258"/>
        <location line="+189"/>
        <source>Clear results for these classes</source>
        <translation>Effacer les résultats de ces classes</translation>
    </message>
    <message>
        <location line="-188"/>
        <location line="+188"/>
        <source>Clear results for this class</source>
        <translation>Effacer les résultats de cette classe</translation>
    </message>
    <message>
        <location line="-169"/>
        <location line="+80"/>
        <source>Not selected</source>
        <translation>Non sélectionné</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Syllabus</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Delete Classes</source>
        <translation>Supprimer les classes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete Class</source>
        <translation>Supprimer la classe</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>You cannot have two classes with the same Class Name</source>
        <translation>Deux classes ne peuvent pas avoir le même nom.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+202"/>
        <location line="+90"/>
        <source>We couldn&apos;t save class details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de la classe.</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Creating new class</source>
        <translation>Création d’une nouvelle classe</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>We couldn&apos;t get new class number.</source>
        <translation>Nous n’avons pas pu obtenir le numéro de la nouvelle classe.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Are you sure you wish to make a copy of this class?  Copying may take some time, depending on your system performance and how complex the class settings are.</source>
        <translation>Voulez-vous vraiment faire une copie de cette classe&#xa0;? La copie peut prendre un certain temps, selon les performances de votre système et la complexité des réglages de la classe.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We couldn&apos;t copy class details.</source>
        <translation>Nous n’avons pas pu copier les informations de la classe.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You may not delete the class &apos;%1&apos;.</source>
        <translation>Vous ne pouvez pas supprimer la classe «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you wish to delete the &apos;%1&apos; class?</source>
        <translation>Voulez-vous vraiment supprimer la classe «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users for this class will be reassigned to another class if they have several, or the Default Class.</source>
        <translation>Tous les utilisateurs de cette classe seront réaffectés à une autre de leurs classes s’ils en ont plusieurs, sinon à la Classe par défaut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>Delete multiple classes</source>
        <translation>Supprimer plusieurs classes</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>You have selected multiple classes to delete, but you may not delete class &apos;%1&apos;.</source>
        <translation>Vous avez choisi de supprimer plusieurs classes, mais vous ne pouvez pas supprimer la classe «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can deselect that class, and try again.</source>
        <translation>Vous pouvez désélectionner cette classe et réessayer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure you wish to delete %1 classes?</source>
        <translation>Voulez-vous vraiment supprimer %1 classes&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All users for these classes will be reassigned to another class if they have several, or the Default Class.</source>
        <translation>Tous les utilisateurs de ces classes seront réaffectés à une autre de leurs classes s’ils en ont plusieurs, sinon à la Classe par défaut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleting class</source>
        <translation>Suppression de la classe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deleting classes</source>
        <translation>Suppression des classes</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>PRACTICE</source>
        <translation>ENTRAÎNEMENT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TEST</source>
        <translation>ÉVALUATION</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>COURSE</source>
        <translation>COURS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to delete practice results for class id %1!</source>
        <translation>Impossible de supprimer les résultats d’entraînement de la classe d’identifiant %1&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete test results for class id %1!</source>
        <translation>Impossible de supprimer les résultats d’évaluation de la classe d’identifiant %1&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete course results for class id %1!</source>
        <translation>Impossible de supprimer les résultats de cours de la classe d’identifiant %1&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear %1 results for single class</source>
        <translation>Effacer les résultats de type %1 d’une classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you wish to clear all the %1 results for class &apos;%2&apos;?</source>
        <translation>Voulez-vous vraiment effacer tous les résultats de type %1 de la classe «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear %1 results for selected classes</source>
        <translation>Effacer les résultats de type %1 des classes choisies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you wish to clear all of the %1 results for %2 classes?</source>
        <translation>Voulez-vous vraiment effacer tous les résultats de type %1 de %2 classes&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TAdminCourseDrillPercentageForm</name>
    <message>
        <location filename="../../../admin/courses/coursedrillpercentageform.cpp" line="+137"/>
        <source>Course Progress Parameters</source>
        <translation>Paramètres de progression du cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Backwards</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remain</source>
        <translation>Rester</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset questions after evaluation</source>
        <translation>Réinitialiser les questions après l’évaluation du score</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Actions:</source>
        <translation>Actions&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat drill</source>
        <translation>Répéter l’exercice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;&lt; Review Lessons</source>
        <translation>&lt;&lt; Revoir les leçons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percentage Question Parameters</source>
        <translation>Paramètres des questions en pourcentage</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TAdminCoursesPage</name>
    <message>
        <location filename="../../../admin/courses/coursespage.cpp" line="+235"/>
        <source>We couldn&apos;t read class details.</source>
        <translation>Nous n’avons pas pu lire les informations des classes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+391"/>
        <location filename="../../../admin/courses/coursespageactions.cpp" line="+233"/>
        <source>We couldn&apos;t read course details.</source>
        <translation>Nous n’avons pas pu lire les informations des cours.</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>XML (*.xml);;All files (*.*)</source>
        <translation>XML (*.xml);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location filename="../../../admin/courses/coursespageactions.cpp" line="-176"/>
        <source> &lt; NEW COURSE &gt; </source>
        <translation> &lt; NOUVEAU COURS &gt; </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating new course</source>
        <translation>Création d’un nouveau cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> &lt; NEW TEST &gt; </source>
        <translation> &lt; NOUVELLE ÉVALUATION &gt; </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating new test</source>
        <translation>Création d’une nouvelle évaluation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> &lt; NEW LESSON &gt; </source>
        <translation> &lt; NOUVELLE LEÇON &gt; </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Creating new lesson</source>
        <translation>Création d’une nouvelle leçon</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to create new item.</source>
        <translation>Impossible de créer le nouvel élément.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Are you sure you wish to make a copy of this test?  Copying may take some time, depending on your system performance and how complex the test is.</source>
        <translation>Voulez-vous vraiment faire une copie de cette évaluation&#xa0;? La copie peut prendre un certain temps, selon les performances de votre système et la complexité de l’évaluation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you wish to make a copy of this course?  Copying may take some time, depending on your system performance and how complex the course is.</source>
        <translation>Voulez-vous vraiment faire une copie de ce cours&#xa0;? La copie peut prendre un certain temps, selon les performances de votre système et la complexité du cours.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copying test</source>
        <translation>Copie de l’évaluation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copying course</source>
        <translation>Copie du cours</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to copy test.</source>
        <translation>Impossible de copier l’évaluation.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to copy course.</source>
        <translation>Impossible de copier le cours.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>We couldn&apos;t prepare lti check.</source>
        <translation>Nous n’avons pas pu préparer la vérification LTI.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You are not allowed to delete the test &apos;%1&apos;</source>
        <translation>Vous n’êtes pas autorisé à supprimer l’évaluation «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are not allowed to delete the course &apos;%1&apos;</source>
        <translation>Vous n’êtes pas autorisé à supprimer le cours «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+49"/>
        <source>We couldn&apos;t execute lti check.</source>
        <translation>Nous n’avons pas pu exécuter la vérification LTI.</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>You are not allowed to delete &apos;%1&apos;, as it is attached to another %2 task or assessment.</source>
        <translation>Vous n’êtes pas autorisé à supprimer «&#xa0;%1&#xa0;», car cet élément est rattaché à une autre tâche ou évaluation %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+53"/>
        <location filename="../../../admin/courses/coursespagedetails.cpp" line="+56"/>
        <location line="+103"/>
        <location filename="../../../admin/courses/coursespageplatform.cpp" line="+196"/>
        <location line="+41"/>
        <source>An error occurred while checking for results.</source>
        <translation>Une erreur s’est produite pendant la recherche de résultats.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>You are not allowed to delete &apos;%1&apos;, as it has results.</source>
        <translation>Vous n’êtes pas autorisé à supprimer «&#xa0;%1&#xa0;», car cet élément a des résultats.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <source>You can clear the results and try again.</source>
        <translation>Vous pouvez effacer les résultats et réessayer.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Are you sure you wish to delete this test?

%1</source>
        <translation>Voulez-vous vraiment supprimer cette évaluation&#xa0;?

%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you wish to delete this course?

%1</source>
        <translation>Voulez-vous vraiment supprimer ce cours&#xa0;?

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleting test &apos;%1&apos; will mean that ALL the test entries will also be deleted!

Are you REALLY SURE that you wish to delete this test?</source>
        <translation>Supprimer l’évaluation «&#xa0;%1&#xa0;» supprimera aussi TOUTES ses étapes&#xa0;!

Voulez-vous VRAIMENT supprimer cette évaluation&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deleting course &apos;%1&apos; will mean that ALL the course entries will also be deleted!

Are you REALLY SURE that you wish to delete this course?</source>
        <translation>Supprimer le cours «&#xa0;%1&#xa0;» supprimera aussi TOUTES ses étapes&#xa0;!

Voulez-vous VRAIMENT supprimer ce cours&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deleting test &apos;%1&apos;</source>
        <translation>Suppression de l’évaluation «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deleting course &apos;%1&apos;</source>
        <translation>Suppression du cours «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete multiple tests</source>
        <translation>Supprimer plusieurs évaluations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete multiple courses</source>
        <translation>Supprimer plusieurs cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can deselect that test, and try again.</source>
        <translation>Vous pouvez désélectionner cette évaluation et réessayer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can deselect that course, and try again.</source>
        <translation>Vous pouvez désélectionner ce cours et réessayer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have selected multiple tests to delete, but you may not delete test &apos;%1&apos;.</source>
        <translation>Vous avez choisi de supprimer plusieurs évaluations, mais vous ne pouvez pas supprimer l’évaluation «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have selected multiple courses to delete, but you may not delete course &apos;%1&apos;.</source>
        <translation>Vous avez choisi de supprimer plusieurs cours, mais vous ne pouvez pas supprimer le cours «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You have selected multiple tests to delete, but you may not delete test &apos;%1&apos; as it is attached to another %2 task or assessment.</source>
        <translation>Vous avez choisi de supprimer plusieurs évaluations, mais vous ne pouvez pas supprimer l’évaluation «&#xa0;%1&#xa0;», car elle est rattachée à une autre tâche ou évaluation %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have selected multiple courses to delete, but you may not delete course &apos;%1&apos; as it is attached to another %2 task or assessment.</source>
        <translation>Vous avez choisi de supprimer plusieurs cours, mais vous ne pouvez pas supprimer le cours «&#xa0;%1&#xa0;», car il est rattaché à une autre tâche ou évaluation %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You have selected multiple tests to delete, but you may not delete test &apos;%1&apos; as it has results.</source>
        <translation>Vous avez choisi de supprimer plusieurs évaluations, mais vous ne pouvez pas supprimer l’évaluation «&#xa0;%1&#xa0;», car elle a des résultats.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have selected multiple courses to delete, but you may not delete course &apos;%1&apos; as it has results.</source>
        <translation>Vous avez choisi de supprimer plusieurs cours, mais vous ne pouvez pas supprimer le cours «&#xa0;%1&#xa0;», car il a des résultats.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>All entries for these tests will be deleted as well!</source>
        <translation>Toutes les étapes de ces évaluations seront également supprimées&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All entries for these courses will be deleted as well!</source>
        <translation>Toutes les étapes de ces cours seront également supprimées&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you wish to delete %1 tests?</source>
        <translation>Voulez-vous vraiment supprimer %1 évaluations&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure you wish to delete %1 courses?</source>
        <translation>Voulez-vous vraiment supprimer %1 cours&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you REALLY sure you wish to delete them?</source>
        <translation>Voulez-vous VRAIMENT les supprimer&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleting %1 tests</source>
        <translation>Suppression de %1 évaluations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deleting %1 courses</source>
        <translation>Suppression de %1 cours</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>We couldn&apos;t read syllabus details.</source>
        <translation>Nous n’avons pas pu lire les informations des programmes.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>We couldn&apos;t read entry details.</source>
        <translation>Nous n’avons pas pu lire les informations des étapes.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>We couldn&apos;t save entry details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations des étapes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>We couldn&apos;t commit entry details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations des étapes.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unfortunately you cannot currently export %1 from %2.  This feature will be enabled in a future update.</source>
        <translation>Malheureusement, l’exportation des %1 n’est pas encore possible depuis %2. Cette fonction sera activée dans une prochaine mise à jour.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tests</source>
        <translation>évaluations</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Courses</source>
        <translation>cours</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Export test</source>
        <translation>Exporter l’évaluation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export course</source>
        <translation>Exporter le cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot export any of the tests that are provided with the software, or by Korvun Software via an update.</source>
        <translation>Vous ne pouvez exporter aucune des évaluations fournies avec le logiciel ou par Korvun Software dans une mise à jour.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot export any of the courses that are provided with the software, or by Korvun Software via an update.</source>
        <translation>Vous ne pouvez exporter aucun des cours fournis avec le logiciel ou par Korvun Software dans une mise à jour.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>test</source>
        <translation>evaluation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>course</source>
        <translation>cours</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Import test</source>
        <translation>Importer une évaluation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import course</source>
        <translation>Importer un cours</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you wish to import this file?

%1</source>
        <translation>Voulez-vous vraiment importer ce fichier&#xa0;?

%1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Clearing test results</source>
        <translation>Effacement des résultats de l’évaluation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clearing course results</source>
        <translation>Effacement des résultats du cours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure you wish to clear all the results for this test?

%1

By clearing the results, students will be able to retake the test, but all historical results will be lost!

If you simply wish your students to be able to retake a test, increase the &apos;Maximum attempts&apos; setting.  You will then be able to compare different sets of results from the one test.</source>
        <translation>Voulez-vous vraiment effacer tous les résultats de cette évaluation&#xa0;?

%1

Si vous effacez les résultats, les élèves pourront repasser l’évaluation, mais tous les résultats antérieurs seront perdus&#xa0;!

Si vous voulez seulement que vos élèves puissent repasser une évaluation, augmentez le réglage «&#xa0;Tentatives (maximum)&#xa0;». Vous pourrez alors comparer différentes séries de résultats d’une même évaluation.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you wish to clear all the results for this course?

%1

By clearing the results, students will be able to retake the course, but all historical results will be lost!

If you simply wish your students to be able to retake a course, increase the &apos;Maximum attempts&apos; setting.  You will then be able to compare different sets of results from the one course.</source>
        <translation>Voulez-vous vraiment effacer tous les résultats de ce cours&#xa0;?

%1

Si vous effacez les résultats, les élèves pourront refaire le cours, mais tous les résultats antérieurs seront perdus&#xa0;!

Si vous voulez seulement que vos élèves puissent refaire un cours, augmentez le réglage «&#xa0;Tentatives (maximum)&#xa0;». Vous pourrez alors comparer différentes séries de résultats d’un même cours.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure you wish to clear all the results for these %1 tests?

By clearing the results, students will be able to retake the tests, but all historical results will be lost!

If you simply wish your students to be able to retake a test, increase the &apos;Maximum attempts&apos; setting.  You will then be able to compare different sets of results from the one test.</source>
        <translation>Voulez-vous vraiment effacer tous les résultats de ces %1 évaluations&#xa0;?

Si vous effacez les résultats, les élèves pourront repasser les évaluations, mais tous les résultats antérieurs seront perdus&#xa0;!

Si vous voulez seulement que vos élèves puissent repasser une évaluation, augmentez le réglage «&#xa0;Tentatives (maximum)&#xa0;». Vous pourrez alors comparer différentes séries de résultats d’une même évaluation.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you wish to clear all the results for these %1 courses?

By clearing the results, students will be able to retake the courses, but all historical results will be lost!

If you simply wish your students to be able to retake a course, increase the &apos;Maximum attempts&apos; setting.  You will then be able to compare different sets of results from the one course.</source>
        <translation>Voulez-vous vraiment effacer tous les résultats de ces %1 cours&#xa0;?

Si vous effacez les résultats, les élèves pourront refaire les cours, mais tous les résultats antérieurs seront perdus&#xa0;!

Si vous voulez seulement que vos élèves puissent refaire un cours, augmentez le réglage «&#xa0;Tentatives (maximum)&#xa0;». Vous pourrez alors comparer différentes séries de résultats d’un même cours.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Clearing results for test &apos;%1&apos;.</source>
        <translation>Effacement des résultats de l’évaluation «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clearing results for course &apos;%1&apos;.</source>
        <translation>Effacement des résultats du cours «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to clear results for test &apos;%1&apos;.</source>
        <translation>Impossible d’effacer les résultats de l’évaluation «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to clear results for course &apos;%1&apos;.</source>
        <translation>Impossible d’effacer les résultats du cours «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You need to select a class first.</source>
        <translation>Vous devez d’abord choisir une classe.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>If you continue, there will be no tests available for the &apos;%1&apos; class - you will have to enable them all again.

Are you sure?</source>
        <translation>Si vous continuez, aucune évaluation ne sera disponible pour la classe «&#xa0;%1&#xa0;»&#xa0;: vous devrez toutes les réactiver.

Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you continue, there will be no courses available for the &apos;%1&apos; class - you will have to enable them all again.

Are you sure?</source>
        <translation>Si vous continuez, aucun cours ne sera disponible pour la classe «&#xa0;%1&#xa0;»&#xa0;: vous devrez tous les réactiver.

Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unable to make the courses unavailable to the class.</source>
        <translation>Impossible de rendre les cours indisponibles pour la classe.</translation>
    </message>
    <message>
        <location filename="../../../admin/courses/coursespagedetails.cpp" line="+139"/>
        <source>You cannot have two tests with the same name.</source>
        <translation>Deux évaluations ne peuvent pas porter le même nom.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot have two lessons with the same name.</source>
        <translation>Deux leçons ne peuvent pas porter le même nom.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot have two courses with the same name.</source>
        <translation>Deux cours ne peuvent pas porter le même nom.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>We couldn&apos;t save test details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de l’évaluation.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>We couldn&apos;t save course details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations du cours.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>We couldn&apos;t alter your task.</source>
        <translation>Nous n’avons pas pu modifier votre tâche.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit test or task details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement de l’évaluation ou de la tâche.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We couldn&apos;t commit course or task details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement du cours ou de la tâche.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No entries yet</source>
        <translation>Aucune étape pour l’instant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contains 1 entry</source>
        <translation>Contient 1 étape</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contains %1 entries</source>
        <translation>Contient %1 étapes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Available at any time</source>
        <translation>Disponible à tout moment</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Times are restricted</source>
        <translation>Horaires restreints</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+28"/>
        <location line="+30"/>
        <source>%1 of the selected courses are read-only and were not changed.</source>
        <translation>%1 des cours choisis sont en lecture seule et n’ont pas été modifiés.</translation>
    </message>
    <message>
        <location filename="../../../admin/courses/coursespageplatform.cpp" line="-210"/>
        <source>ATTACHED</source>
        <translation>RATTACHÉ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last completed attempt</source>
        <translation>Dernière tentative terminée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best completed attempt</source>
        <translation>Meilleure tentative terminée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst completed attempt</source>
        <translation>Moins bonne tentative terminée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Combined completed attempts</source>
        <translation>Tentatives terminées combinées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 result comes from</source>
        <translation>Source du résultat pour %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Link</source>
        <translation>le lien</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Cannot check for platform specific topics.</source>
        <translation>Impossible de rechercher les sujets propres à la plateforme.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The browser version of %1 currently has a limited selection of topics, and does not support test or entry time limits.</source>
        <translation>La version navigateur de %1 propose pour l’instant un choix limité de sujets et ne prend pas en charge les temps impartis des évaluations ni des étapes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To make this browser compatible, we will remove all unsupported content and time limits from your test to ensure that it functions correctly!</source>
        <translation>Pour rendre cette évaluation compatible avec le navigateur, nous allons supprimer tout le contenu non pris en charge et tous les temps impartis, afin qu’elle fonctionne correctement&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+5"/>
        <source>Do you wish to continue?</source>
        <translation>Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Are you really sure?  You will not be able to get the entries or limits back again!</source>
        <translation>Vous êtes vraiment sûr&#xa0;? Vous ne pourrez pas récupérer les étapes ni les limites&#xa0;!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unable to delete entries.</source>
        <translation>Impossible de supprimer les étapes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to clear entry time limits.</source>
        <translation>Impossible d’effacer les temps impartis des étapes.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unable to update setting.</source>
        <translation>Impossible de mettre à jour le réglage.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to commit delete entry.</source>
        <translation>Impossible de valider la suppression de l’étape.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to reload entry counts.</source>
        <translation>Impossible de recharger le nombre d’étapes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only the following %1 topics are available in the Browser interface:</source>
        <translation>Seuls les %1 sujets suivants sont disponibles dans l’interface navigateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The library questions have not been implemented in the Browser interface.</source>
        <translation>Les questions de la bibliothèque n’ont pas été mises en œuvre dans l’interface navigateur.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Attaching task</source>
        <translation>Rattachement de la tâche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are about to attach the &apos;%1&apos; test to your task &apos;%2&apos;.

Until there are results recorded for this task you can choose a different test to attach.

Are you sure you wish to attach this test?</source>
        <translation>Vous êtes sur le point de rattacher l’évaluation «&#xa0;%1&#xa0;» à votre tâche «&#xa0;%2&#xa0;».

Tant qu’aucun résultat n’est enregistré pour cette tâche, vous pouvez rattacher une autre évaluation.

Voulez-vous vraiment rattacher cette évaluation&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are about to attach the &apos;%1&apos; course to your task &apos;%2&apos;.

Until there are results recorded for this task you can choose a different course to attach.

Are you sure you wish to attach this course?</source>
        <translation>Vous êtes sur le point de rattacher le cours «&#xa0;%1&#xa0;» à votre tâche «&#xa0;%2&#xa0;».

Tant qu’aucun résultat n’est enregistré pour cette tâche, vous pouvez rattacher un autre cours.

Voulez-vous vraiment rattacher ce cours&#xa0;?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Task cannot be reassigned</source>
        <translation>Impossible de réaffecter la tâche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot change the test associated with your task &apos;%1&apos; because the task has already been attempted.</source>
        <translation>Vous ne pouvez pas changer l’évaluation associée à votre tâche «&#xa0;%1&#xa0;», car la tâche a déjà été tentée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot change the course associated with your task &apos;%1&apos; because the task has already been attempted.</source>
        <translation>Vous ne pouvez pas changer le cours associé à votre tâche «&#xa0;%1&#xa0;», car la tâche a déjà été tentée.</translation>
    </message>
</context>
<context>
    <name>TAdminHtmlViewerPage</name>
    <message>
        <location filename="../../../admin/adminhtmlviewerpage.cpp" line="+80"/>
        <source>&amp;Open HTML file...</source>
        <translation>&amp;Ouvrir un fichier HTML...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open an existing HTML file</source>
        <translation>Ouvrir un fichier HTML existant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Refresh page...</source>
        <translation>&amp;Actualiser la page...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh current file</source>
        <translation>Actualiser le fichier actuel</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Open html file</source>
        <translation>Ouvrir un fichier HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML files (*.htm *.html);;All files (*.*)</source>
        <translation>Fichiers HTML (*.htm *.html);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Enter a URL</source>
        <translation>Saisir une URL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TAdminMessagePage</name>
    <message>
        <location filename="../../../admin/messagepage.cpp" line="+92"/>
        <source>We couldn&apos;t read class details.</source>
        <translation>Nous n’avons pas pu lire les informations des classes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>We couldn&apos;t read user details.</source>
        <translation>Nous n’avons pas pu lire les informations des utilisateurs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+186"/>
        <source>All users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New message</source>
        <translation>Nouveau message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete message</source>
        <translation>Supprimer le message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Message Details</source>
        <translation>Détails du message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The name of your message, which is not seen by your students</source>
        <translation>Le nom de votre message, que vos élèves ne voient pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The title of the message, visible to your students</source>
        <translation>Le titre du message, visible par vos élèves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter your message text, your students will see this</source>
        <translation>Saisissez le texte de votre message&#xa0;; vos élèves le verront</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show in Selvane</source>
        <translation>Afficher dans Selvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show in Vellomir</source>
        <translation>Afficher dans Vellomir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show message in a popup (first time only)</source>
        <translation>Afficher le message dans une fenêtre (la première fois seulement)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display only between</source>
        <translation>Afficher seulement entre le</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and</source>
        <translation>et le</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Created:</source>
        <translation>Créé le&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Viewed</source>
        <translation>Lu</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Loading school messages.</source>
        <translation>Chargement des messages de l’établissement.</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>You cannot have two messages with the same Name</source>
        <translation>Deux messages ne peuvent pas porter le même nom</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>We couldn&apos;t save message details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations du message.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit message details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement du message.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to get new message number.</source>
        <translation>Impossible d’obtenir le numéro du nouveau message.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Are you sure you wish to delete message &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer le message «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TAdminPage</name>
    <message>
        <location filename="../../../admin/adminclassespage.cpp" line="-868"/>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <location filename="../../../admin/adminhtmlviewerpage.cpp" line="-132"/>
        <source>Html Viewer</source>
        <translation>Visionneuse HTML</translation>
    </message>
    <message>
        <location filename="../../../admin/adminuserspage.cpp" line="+96"/>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <location filename="../../../admin/courses/coursespage.cpp" line="-702"/>
        <source>Courses
Internal</source>
        <translation>Cours
internes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Courses</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tests</source>
        <translation>Évaluations</translation>
    </message>
    <message>
        <location filename="../../../admin/courses/syllabuspage.cpp" line="+83"/>
        <source>Syllabus</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <location filename="../../../admin/courses/topicgrouppage.cpp" line="+29"/>
        <source>Topic Groups</source>
        <translation>Groupes de sujets</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <location filename="../../../admin/messagepage.cpp" line="-503"/>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location filename="../../../admin/notation/notationeditor.cpp" line="-198"/>
        <source>Notation</source>
        <translation>Partition</translation>
    </message>
</context>
<context>
    <name>TAdminSyllabusPage</name>
    <message>
        <location filename="../../../admin/courses/syllabuspage.cpp" line="+85"/>
        <location line="+374"/>
        <location line="+30"/>
        <location line="+71"/>
        <location line="+124"/>
        <source>We couldn&apos;t read syllabus details.</source>
        <translation>Nous n’avons pas pu lire les informations des programmes.</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>You cannot have two syllabus with the same Name</source>
        <translation>Deux programmes ne peuvent pas porter le même nom.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+52"/>
        <source>We couldn&apos;t save syllabus details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations du programme.</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>We couldn&apos;t commit syllabus details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement du programme.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Loading syllabus details</source>
        <translation>Chargement des informations du programme</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Creating new syllabus</source>
        <translation>Création d’un nouveau programme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to get new syllabus number.</source>
        <translation>Impossible d’obtenir le numéro du nouveau programme.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> &lt; NEW SYLLABUS &gt; </source>
        <translation> &lt; NOUVEAU PROGRAMME &gt; </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Are you sure you wish to make a copy of syllabus &apos;%1&apos;?  Copying may take some time, depending on your system performance and how complex the syllabus is.</source>
        <translation>Voulez-vous vraiment faire une copie du programme «&#xa0;%1&#xa0;»&#xa0;? La copie peut prendre un certain temps, selon les performances de votre système et la complexité du programme.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Copying syllabus</source>
        <translation>Copie du programme</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to copy syllabus details.</source>
        <translation>Impossible de copier les informations du programme.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You are not allowed to delete the syllabus &apos;%1&apos;</source>
        <translation>Vous n’êtes pas autorisé à supprimer le programme «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete this syllabus?

%1</source>
        <translation>Voulez-vous vraiment supprimer ce programme&#xa0;?

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you delete this syllabus, all tests, results, and settings using this syllabus will be deleted!

Are you REALLY SURE you wish to delete this syllabus?</source>
        <translation>Si vous supprimez ce programme, toutes les évaluations, tous les résultats et tous les réglages qui l’utilisent seront supprimés&#xa0;!

Voulez-vous VRAIMENT supprimer ce programme&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deleting syllabus</source>
        <translation>Suppression du programme</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>XML (*.xml);;All files (*.*)</source>
        <translation>XML (*.xml);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+6"/>
        <location line="+9"/>
        <source>Export syllabus</source>
        <translation>Exporter le programme</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>You cannot export any of the syllabuses that are provided with the software, or by Korvun Software via an update.</source>
        <translation>Vous ne pouvez exporter aucun des programmes fournis avec le logiciel ou par Korvun Software dans une mise à jour.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>syllabus</source>
        <translation>programme</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The syllabus &quot;%1&quot; has been exported to %2.</source>
        <translation>Le programme «&#xa0;%1&#xa0;» a été exporté vers %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+5"/>
        <location line="+22"/>
        <location line="+5"/>
        <source>Import syllabus</source>
        <translation>Importer un programme</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Are you sure you wish to import this file?

%1</source>
        <translation>Voulez-vous vraiment importer ce fichier&#xa0;?

%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>A syllabus named &quot;%1&quot; is already on file, so the imported syllabus has been named &quot;%2&quot;.</source>
        <translation>Un programme nommé «&#xa0;%1&#xa0;» existe déjà&#xa0;; le programme importé a donc été nommé «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The syllabus &quot;%1&quot; has been imported.</source>
        <translation>Le programme «&#xa0;%1&#xa0;» a été importé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The syllabus has been imported.</source>
        <translation>Le programme a été importé.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Please note that this syllabus is not currently available to any of your classes.</source>
        <translation>Notez que ce programme n’est pour l’instant disponible pour aucune de vos classes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To enable it, go to &apos;People&apos; and select the relevant classes.</source>
        <translation>Pour l’activer, allez dans «&#xa0;Personnes&#xa0;» et sélectionnez les classes concernées.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note that you can multi-select classes and edit the available syllabi in bulk by holding down SHIFT and clicking for consecutive classes in a list, or CONTROL (Windows)/COMMAND (Mac) for non-consecutive classes.</source>
        <translation>Notez que vous pouvez sélectionner plusieurs classes et modifier en une fois leurs programmes disponibles&#xa0;: maintenez MAJ enfoncée et cliquez pour des classes qui se suivent dans une liste, ou CTRL (Windows) / COMMANDE (Mac) pour des classes qui ne se suivent pas.</translation>
    </message>
</context>
<context>
    <name>TAdminTopicGroupPage</name>
    <message>
        <location filename="../../../admin/courses/topicgrouppage.cpp" line="+57"/>
        <source>Move group up</source>
        <translation>Monter le groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move group down</source>
        <translation>Descendre le groupe</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Unable to move group up.</source>
        <translation>Impossible de monter le groupe.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to move group down.</source>
        <translation>Impossible de descendre le groupe.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>You cannot have two or more groups with the same Name</source>
        <translation>Deux groupes ou plus ne peuvent pas porter le même nom</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>We couldn&apos;t save group details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations du groupe.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We couldn&apos;t commit group details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement du groupe.</translation>
    </message>
</context>
<context>
    <name>TAdminTopicPage</name>
    <message>
        <location filename="../../../admin/courses/topicpage.cpp" line="+110"/>
        <source>New topic</source>
        <translation>Nouveau sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete topic</source>
        <translation>Supprimer le sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move topic up</source>
        <translation>Monter le sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move topic down</source>
        <translation>Descendre le sujet</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unnamed group</source>
        <translation>Groupe sans nom</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>You cannot have two or more topics with the same Name</source>
        <translation>Deux sujets ou plus ne peuvent pas porter le même nom</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>We couldn&apos;t save topic details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations du sujet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We couldn&apos;t commit topic details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement du sujet.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to create new topic.</source>
        <translation>Impossible de créer le nouveau sujet.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>You cannot delete predefined topic &apos;%1&apos;.</source>
        <translation>Vous ne pouvez pas supprimer le sujet prédéfini «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You cannot delete topic &apos;%1&apos; as it is used by syllabus &apos;%2&apos;.</source>
        <translation>Vous ne pouvez pas supprimer le sujet «&#xa0;%1&#xa0;», car il est utilisé par le programme «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you wish to delete the &apos;%1&apos; topic?</source>
        <translation>Voulez-vous vraiment supprimer le sujet «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+7"/>
        <source>Deleting topics</source>
        <translation>Suppression des sujets</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to move topic up.</source>
        <translation>Impossible de monter le sujet.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to move topic down.</source>
        <translation>Impossible de descendre le sujet.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Unable to move the topic to another group.</source>
        <translation>Impossible de déplacer le sujet dans un autre groupe.</translation>
    </message>
</context>
<context>
    <name>TAdminUsersPage</name>
    <message>
        <location filename="../../../admin/adminuserspage.cpp" line="+214"/>
        <source>We couldn&apos;t read class details.</source>
        <translation>Nous n’avons pas pu lire les informations des classes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+230"/>
        <location line="+208"/>
        <location line="+277"/>
        <source>We couldn&apos;t read user details.</source>
        <translation>Nous n’avons pas pu lire les informations des utilisateurs.</translation>
    </message>
    <message>
        <location line="-706"/>
        <source>New User</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+187"/>
        <source>Delete User</source>
        <translation>Supprimer l’utilisateur</translation>
    </message>
    <message>
        <location line="-186"/>
        <source>Open Users Menu</source>
        <translation>Ouvrir le menu Utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User List</source>
        <translation>Liste des utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Details</source>
        <translation>Détails de l’utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import students...</source>
        <translation>Importer des élèves...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export students...</source>
        <translation>Exporter les élèves...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Courses</source>
        <translation>Tous les cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Practice</source>
        <translation>Tout l’entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All Tests</source>
        <translation>Toutes les évaluations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected courses...</source>
        <translation>Cours choisis...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected tests...</source>
        <translation>Évaluations choisies...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Show users in selected class</source>
        <translation>Afficher les utilisateurs de la classe choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Show users in all classes</source>
        <translation>Afficher les utilisateurs de toutes les classes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+172"/>
        <source>Clear results for these users</source>
        <translation>Effacer les résultats de ces utilisateurs</translation>
    </message>
    <message>
        <location line="-171"/>
        <location line="+171"/>
        <source>Clear results for this user</source>
        <translation>Effacer les résultats de cet utilisateur</translation>
    </message>
    <message>
        <location line="-169"/>
        <source>Classes and user accounts are controlled in %1.

You may only change user voice types within %2. To allow you to modify &apos;practise&apos; settings, within %2 all students are automatically members of the Default Class.</source>
        <translation>Les classes et les comptes utilisateurs sont gérés dans %1.

Dans %2, vous ne pouvez modifier que les types de voix des utilisateurs. Pour que vous puissiez modifier les réglages d’«&#xa0;entraînement&#xa0;», tous les élèves sont automatiquement membres de la Classe par défaut dans %2.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Users</source>
        <translation>Utilisateurs de %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All Users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Delete Users</source>
        <translation>Supprimer les utilisateurs</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>%1 of the selected users have a higher access level and were not changed.</source>
        <translation>%1 des utilisateurs choisis ont un niveau d’accès plus élevé et n’ont pas été modifiés.</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Creating new user</source>
        <translation>Création d’un nouvel utilisateur</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to get new user number.</source>
        <translation>Impossible d’obtenir le numéro du nouvel utilisateur.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>You cannot have two users with the same User Name.</source>
        <translation>Deux utilisateurs ne peuvent pas avoir le même identifiant.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>We couldn&apos;t modify user details.</source>
        <translation>Nous n’avons pas pu modifier les informations de l’utilisateur.</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+23"/>
        <source>Enable security?</source>
        <translation>Activer la sécurité&#xa0;?</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>You do not currently have security enabled.  Do you want to enable full security where each user will be required to login?

If you enable full security then %1 will ask you to login as %2.</source>
        <translation>La sécurité n’est pas activée pour l’instant. Voulez-vous activer la sécurité complète, qui demande à chaque utilisateur de se connecter&#xa0;?

Si vous activez la sécurité complète, %1 vous demandera de vous connecter en tant que %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unable to update security level.</source>
        <translation>Impossible de mettre à jour le niveau de sécurité.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We couldn&apos;t commit security level.</source>
        <translation>Nous n’avons pas pu valider le niveau de sécurité.</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+35"/>
        <source>Select CSV file</source>
        <translation>Choisir un fichier CSV</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+35"/>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Unable to create export file.</source>
        <translation>Impossible de créer le fichier d’exportation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Students exported: %1</source>
        <translation>Élèves exportés&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>You have chosen to import students from a CSV file, which you can export from spreadsheet applications such as Excel.</source>
        <translation>Vous avez choisi d’importer des élèves depuis un fichier CSV, que vous pouvez exporter depuis un tableur comme Excel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supported columns are shown below, LOGIN_NAME and PASSWORD are mandatory.  Each student must be on a separate line and the first line must only contain column headers, not student information.</source>
        <translation>Les colonnes prises en charge sont indiquées ci-dessous&#xa0;; LOGIN_NAME et PASSWORD sont obligatoires. Chaque élève doit figurer sur une ligne distincte et la première ligne ne doit contenir que les en-têtes de colonnes, sans informations sur les élèves.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You can download a sample CSV file to help you:</source>
        <translation>Vous pouvez télécharger un exemple de fichier CSV pour vous aider&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download sample</source>
        <translation>Télécharger l’exemple</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you ready to choose your file?</source>
        <translation>Êtes-vous prêt à choisir votre fichier&#xa0;?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading file</source>
        <translation>Lecture du fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to read import csv file.</source>
        <translation>Impossible de lire le fichier CSV d’importation.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Importing students</source>
        <translation>Importation des élèves</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to import students.</source>
        <translation>Impossible d’importer les élèves.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Users Inserted: %1

Users ignored due to duplicate user names: %2</source>
        <translation>Utilisateurs ajoutés&#xa0;: %1

Utilisateurs ignorés car leur identifiant existe déjà&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Clear COURSE results for selected users</source>
        <translation>Effacer les résultats de COURS des utilisateurs choisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you wish to clear all the COURSE results for %1 users?</source>
        <translation>Voulez-vous vraiment effacer tous les résultats de COURS de %1 utilisateurs&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear COURSE results for single user</source>
        <translation>Effacer les résultats de COURS d’un utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you wish to clear all the COURSE results for user &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment effacer tous les résultats de COURS de l’utilisateur «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete course results for user id %1!</source>
        <translation>Impossible de supprimer les résultats de cours de l’utilisateur d’identifiant %1&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear PRACTICE results for selected users</source>
        <translation>Effacer les résultats d’ENTRAÎNEMENT des utilisateurs choisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you wish to clear all of the PRACTICE results for %1 users?</source>
        <translation>Voulez-vous vraiment effacer tous les résultats d’ENTRAÎNEMENT de %1 utilisateurs&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear PRACTICE results for single user</source>
        <translation>Effacer les résultats d’ENTRAÎNEMENT d’un utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you wish to clear all the PRACTICE results for user &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment effacer tous les résultats d’ENTRAÎNEMENT de l’utilisateur «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete practice results for user id %1!</source>
        <translation>Impossible de supprimer les résultats d’entraînement de l’utilisateur d’identifiant %1&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear TEST results for selected users</source>
        <translation>Effacer les résultats d’ÉVALUATION des utilisateurs choisis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you wish to clear all the TEST results for %1 users?</source>
        <translation>Voulez-vous vraiment effacer tous les résultats d’ÉVALUATION de %1 utilisateurs&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear TEST results for single user</source>
        <translation>Effacer les résultats d’ÉVALUATION d’un utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Are you sure you wish to clear all the TEST results for user &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment effacer tous les résultats d’ÉVALUATION de l’utilisateur «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete test results for user id %1!</source>
        <translation>Impossible de supprimer les résultats d’évaluation de l’utilisateur d’identifiant %1&#xa0;!</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Unable to read courses done by student!</source>
        <translation>Impossible de lire les cours suivis par l’élève&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to read tests done by student!</source>
        <translation>Impossible de lire les évaluations passées par l’élève&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This student has no course results!</source>
        <translation>Cet élève n’a aucun résultat de cours&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This student has no test results!</source>
        <translation>Cet élève n’a aucun résultat d’évaluation&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Course Selection</source>
        <translation>Choix des cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test Selection</source>
        <translation>Choix des évaluations</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select one or more courses whose results you would like to clear for this user.</source>
        <translation>Choisissez un ou plusieurs cours dont vous voulez effacer les résultats pour cet utilisateur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the test(s) whose results you would like to clear for this user.</source>
        <translation>Choisissez la ou les évaluations dont vous voulez effacer les résultats pour cet utilisateur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure - these results can NOT be retrieved!</source>
        <translation>Êtes-vous sûr&#xa0;? Ces résultats ne pourront PAS être récupérés&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to delete user single course results!</source>
        <translation>Impossible de supprimer les résultats du cours de l’utilisateur&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to delete user single test results!</source>
        <translation>Impossible de supprimer les résultats de l’évaluation de l’utilisateur&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>We couldn&apos;t commit clearing selected course results.</source>
        <translation>Nous n’avons pas pu valider l’effacement des résultats des cours choisis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We couldn&apos;t commit clearing selected test results.</source>
        <translation>Nous n’avons pas pu valider l’effacement des résultats des évaluations choisies.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete multiple users</source>
        <translation>Supprimer plusieurs utilisateurs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete user</source>
        <translation>Supprimer l’utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can unselect that user, and try again.</source>
        <translation>Vous pouvez désélectionner cet utilisateur et réessayer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have selected multiple users to delete, including yourself.</source>
        <translation>Vous avez choisi de supprimer plusieurs utilisateurs, dont vous-même.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can unselect yourself, and try again.</source>
        <translation>Vous pouvez vous désélectionner et réessayer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot delete yourself.</source>
        <translation>Vous ne pouvez pas vous supprimer vous-même.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User %1 has a higher access level and cannot be deleted.</source>
        <translation>L’utilisateur %1 a un niveau d’accès plus élevé et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you wish to delete %1 users, and all of their results?</source>
        <translation>Voulez-vous vraiment supprimer %1 utilisateurs et tous leurs résultats&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you wish to delete user &apos;%1&apos;, and all of the results of this user?</source>
        <translation>Voulez-vous vraiment supprimer l’utilisateur «&#xa0;%1&#xa0;» et tous ses résultats&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleting users</source>
        <translation>Suppression des utilisateurs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Deleting user</source>
        <translation>Suppression de l’utilisateur</translation>
    </message>
</context>
<context>
    <name>TClassUsersList</name>
    <message>
        <location filename="../../../admin/adminclassespage.cpp" line="-11"/>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Users in %1</source>
        <translation>Utilisateurs de %1</translation>
    </message>
</context>
<context>
    <name>TDateRange</name>
    <message>
        <location filename="../../../admin/daterange.cpp" line="+15"/>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prior Week</source>
        <translation>Semaine précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prior Two Weeks</source>
        <translation>Deux semaines précédentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 14 days</source>
        <translation>14 derniers jours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prior Month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This Year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prior Year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add date range</source>
        <translation>Ajouter une période</translation>
    </message>
</context>
<context>
    <name>TDateRangesEditor</name>
    <message>
        <location filename="../../../admin/daterangebutton.cpp" line="+122"/>
        <location line="+44"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+44"/>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+44"/>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Date from must be before date to!</source>
        <translation>La date de début doit précéder la date de fin&#xa0;!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Unable to save changes</source>
        <translation>Impossible d’enregistrer les modifications</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to commit changes</source>
        <translation>Impossible de valider les modifications</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unable to get new record key</source>
        <translation>Impossible d’obtenir la clé du nouvel enregistrement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--- New Item ---</source>
        <translation>--- Nouvel élément ---</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Are you sure you wish to delete this date range?

%1</source>
        <translation>Voulez-vous vraiment supprimer cette période&#xa0;?

%1</translation>
    </message>
</context>
<context>
    <name>TInputDateRange</name>
    <message>
        <location line="+95"/>
        <source>Date from must be before date to!</source>
        <translation>La date de début doit précéder la date de fin&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TNotationEditorUser</name>
    <message>
        <location filename="../../../admin/notation/notationeditor.cpp" line="-39"/>
        <source>Your school does not allow new notation in the library.</source>
        <translation>Votre établissement n’autorise pas de nouvelles partitions dans la bibliothèque.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Notate</source>
        <translation>Saisir les notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notate - single notes</source>
        <translation>Saisir les notes - notes isolées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chord symbols - figured</source>
        <translation>Symboles d’accords - chiffrages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chord symbols - jazz</source>
        <translation>Symboles d’accords - jazz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select to play</source>
        <translation>Sélectionner pour écouter</translation>
    </message>
    <message>
        <location line="+264"/>
        <source>Notation in the editor has not been saved!  Would you like to return to the editor so that you have a chance to save it?</source>
        <translation>La partition de l’éditeur n’a pas été enregistrée&#xa0;! Voulez-vous revenir à l’éditeur pour pouvoir l’enregistrer&#xa0;?</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Fetching media</source>
        <translation>Récupération des médias</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>(Untitled)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Delete Bar</source>
        <translation>Supprimer la mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You cannot delete the pick-up, or compensating bars.</source>
        <translation>Vous ne pouvez pas supprimer la mesure d’anacrouse ni les mesures de compensation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Settings to change the anacrusis.</source>
        <translation>Utilisez les réglages pour modifier l’anacrouse.</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>The notation has been modified.  Are you sure you wish to discard the changes?</source>
        <translation>La partition a été modifiée. Voulez-vous vraiment abandonner les modifications&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The file was read with these changes:</source>
        <translation>Le fichier a été lu avec les modifications suivantes&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The content library is not available.</source>
        <translation>La bibliothèque de contenu n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to upload file to cloud or database.</source>
        <translation>Impossible d’envoyer le fichier vers le cloud ou la base de données.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to save notation to library</source>
        <translation>Impossible d’enregistrer la partition dans la bibliothèque</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music XML (*.musicxml *.xml *.mxl *.korml)</source>
        <translation>Music XML (*.musicxml *.xml *.mxl *.korml)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Save as notation file</source>
        <translation>Enregistrer comme fichier de partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notation files (*.korml);;All files (*.*)</source>
        <translation>Fichiers de partition (*.korml);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as notation xml file</source>
        <translation>Enregistrer comme fichier XML de partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XML files (*.xml);;All files (*.*)</source>
        <translation>Fichiers XML (*.xml);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save as music xml file</source>
        <translation>Enregistrer comme fichier MusicXML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MusicXML files (*.musicxml *.xml);;Compressed MusicXML files (*.mxl);;All files (*.*)</source>
        <translation>Fichiers MusicXML (*.musicxml *.xml);;Fichiers MusicXML compressés (*.mxl);;Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>TScoringSystemSettings</name>
    <message>
        <location filename="../../../admin/scoringsettings.cpp" line="+66"/>
        <source>Scoring</source>
        <translation>Scores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scoring Options</source>
        <translation>Options de calcul des scores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign points per pitch in library notation questions</source>
        <translation>Attribuer des points par hauteur dans les questions de partition de la bibliothèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If enabled, each pitch and the duration are separately worth one point.  Otherwise, the combined note is worth one point, and any error results in a score of zero for that note.</source>
        <translation>Si cette option est activée, chaque hauteur et la durée valent chacune un point. Sinon, la note entière vaut un point, et toute erreur donne un score nul pour cette note.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Count practice retries as a question attempt</source>
        <translation>Compter les nouveaux essais à l’entraînement comme des tentatives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If this option is enabled, each time a question is retried, the number of attempts will also increase.  This option only applies to practice drills, not to course or test drills. </source>
        <translation>Si cette option est activée, chaque nouvel essai d’une question augmente aussi le nombre de tentatives. Cette option ne s’applique qu’aux exercices d’entraînement, pas aux exercices des cours ni des évaluations. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Score Display - Practise</source>
        <translation>Affichage du score - entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show question scores only</source>
        <translation>Afficher seulement les scores des questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show question percentage and detailed percentage</source>
        <translation>Afficher le pourcentage des questions et le pourcentage détaillé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show question count and detailed percentage</source>
        <translation>Afficher le nombre de questions et le pourcentage détaillé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test score display is controlled in the test editor, for each individual test.</source>
        <translation>L’affichage du score des évaluations se règle dans l’éditeur d’évaluations, pour chaque évaluation.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>We couldn&apos;t save options details.</source>
        <translation>Nous n’avons pas pu enregistrer les options.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>We couldn&apos;t commit options details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des options.</translation>
    </message>
</context>
<context>
    <name>TUserSystemSettings</name>
    <message>
        <location filename="../../../admin/usersystemsettings.cpp" line="+114"/>
        <source>User &amp; Password Settings</source>
        <translation>Réglages des utilisateurs &amp; des mots de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System User Options</source>
        <translation>Options des utilisateurs du système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow users to change their settings</source>
        <translation>Autoriser les utilisateurs à modifier leurs réglages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic user registration</source>
        <translation>Inscription automatique des utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If enabled, people who have not used Selvane or Vellomir before can be added automatically to the user database. When they first use the program, they will be asked for their name, a password and their voice type.</source>
        <translation>Si cette option est activée, les personnes qui n’ont encore jamais utilisé Selvane ou Vellomir peuvent être ajoutées automatiquement à la base des utilisateurs. À leur première utilisation du logiciel, elles devront indiquer leur nom, un mot de passe et leur type de voix.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use login name rather than full name in lists and reports</source>
        <translation>Utiliser l’identifiant plutôt que le nom complet dans les listes et les rapports</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password strength</source>
        <translation>Sûreté des mots de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you change these settings all passwords will be assessed upon next login or edit and may need to be changed.</source>
        <translation>Si vous modifiez ces réglages, tous les mots de passe seront vérifiés à la prochaine connexion ou modification et devront peut-être être changés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum length:</source>
        <translation>Longueur minimale&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Passwords must have:</source>
        <translation>Les mots de passe doivent contenir&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers</source>
        <translation>Des chiffres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper and lowercase characters</source>
        <translation>Des majuscules et des minuscules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Punctuation</source>
        <translation>De la ponctuation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password visibility</source>
        <translation>Visibilité des mots de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose who can view passwords on screen and on reports.</source>
        <translation>Choisissez qui peut voir les mots de passe à l’écran et dans les rapports.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System Administrators</source>
        <translation>Administrateurs système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Administrators</source>
        <translation>Administrateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teachers</source>
        <translation>Professeurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note that you cannot ever view passwords from higher level users than yourself.</source>
        <translation>Notez que vous ne pouvez jamais voir les mots de passe des utilisateurs d’un niveau supérieur au vôtre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not reveal on-screen passwords until selected</source>
        <translation>Ne pas révéler les mots de passe à l’écran avant leur sélection</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>We couldn&apos;t save options details.</source>
        <translation>Nous n’avons pas pu enregistrer les options.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>We couldn&apos;t commit options details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des options.</translation>
    </message>
</context>
<context>
    <name>TfrmAdminGeneral</name>
    <message>
        <location filename="../../../admin/adminsecurity.cpp" line="+144"/>
        <source>We couldn&apos;t get user details.</source>
        <translation>Nous n’avons pas pu obtenir les informations des utilisateurs.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Logins Enabled - Use names and passwords</source>
        <translation>Connexions activées - utiliser des noms et des mots de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Everyone will have to enter their name and their password to enter the software.  Only people with administrator access can use this administration system.</source>
        <translation>Chacun devra saisir son nom et son mot de passe pour accéder au logiciel. Seules les personnes disposant d’un accès administrateur peuvent utiliser ce système d’administration.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic login of a Single User</source>
        <translation>Connexion automatique d’un seul utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You will not be required to login, but your statistics will be recorded against the username selected below (you must have setup a user!)</source>
        <translation>Vous n’aurez pas à vous connecter, mais vos statistiques seront enregistrées au nom de l’utilisateur choisi ci-dessous (vous devez avoir créé un utilisateur&#xa0;!)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No security</source>
        <translation>Aucune sécurité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You and your students will not be required to enter a name or a password to enter the program, or to enter this administration section. No statistics will be recorded, and anybody who uses the program will be able to access all parts of the administration.</source>
        <translation>Ni vous ni vos élèves n’aurez à saisir de nom ni de mot de passe pour accéder au logiciel ou à cette partie administration. Aucune statistique ne sera enregistrée, et toute personne qui utilise le logiciel pourra accéder à toutes les parties de l’administration.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Options when login is not required</source>
        <translation>Options quand la connexion n’est pas exigée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice type:</source>
        <translation>Type de voix&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show message for correct answers</source>
        <translation>Afficher un message pour les bonnes réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security &amp; Record Keeping</source>
        <translation>Sécurité &amp; suivi des résultats</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>You must create a System Administrator user in the User editor before enabling full security.  You do not presently have a System Administrator.</source>
        <translation>Vous devez créer un utilisateur administrateur système dans l’éditeur d’utilisateurs avant d’activer la sécurité complète. Vous n’avez pour l’instant aucun administrateur système.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have selected to use full security.  You will be prompted to enter a user name and password.  If you don&apos;t know a System Administrator user name and password, you will not be able to change the security setting again.  Are you sure you wish to continue changing the security setting?</source>
        <translation>Vous avez choisi la sécurité complète. Il vous sera demandé de saisir un identifiant et un mot de passe. Si vous ne connaissez pas l’identifiant et le mot de passe d’un administrateur système, vous ne pourrez plus modifier le réglage de sécurité. Voulez-vous vraiment continuer à modifier le réglage de sécurité&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You haven&apos;t selected a user to automatically login!</source>
        <translation>Vous n’avez pas choisi d’utilisateur à connecter automatiquement&#xa0;!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your user password is incorrect!</source>
        <translation>Votre mot de passe utilisateur est incorrect&#xa0;!</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>We couldn&apos;t save security details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de sécurité.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>We couldn&apos;t commit security details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations de sécurité.</translation>
    </message>
</context>
<context>
    <name>TfrmAdminLanguage</name>
    <message>
        <location filename="../../../admin/adminlanguage.cpp" line="+119"/>
        <source>Language and Terminology</source>
        <translation>Langue et terminologie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select your language from the list below.  You will only be able to view the language correctly in the version of your operating system that supports the chosen language.</source>
        <translation>Choisissez votre langue dans la liste ci-dessous. Elle ne s’affichera correctement que dans une version de votre système d’exploitation qui prend en charge la langue choisie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Terminology</source>
        <translation>Terminologie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These terminology settings are general settings only, and mainly apply to custom level setup screens.  Within each syllabus, you may change the type of terminology that will be used.</source>
        <translation>Ces réglages de terminologie sont des réglages généraux, qui s’appliquent surtout aux écrans de configuration des niveaux personnalisés. Dans chaque programme, vous pouvez changer le type de terminologie utilisé.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>We couldn&apos;t save language/terminology details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de langue et de terminologie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>We couldn&apos;t commit language/terminology details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations de langue et de terminologie.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Terminology Settings</source>
        <translation>Réglages de terminologie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 can automatically modify the terminology choices of all appropriate syllabi to match your changes on this screen.  This is HIGHLY recommended and will ensure that you don&apos;t have to alter the terminology settings of these Syllabi.

Would you like %1 to do this for you?</source>
        <translation>%1 peut modifier automatiquement la terminologie de tous les programmes concernés pour qu’elle corresponde à vos modifications sur cet écran. C’est VIVEMENT conseillé&#xa0;: vous n’aurez pas à modifier les réglages de terminologie de ces programmes.

Voulez-vous que %1 le fasse pour vous&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>We couldn&apos;t save your terminology for appropriate syllabi.</source>
        <translation>Nous n’avons pas pu enregistrer votre terminologie pour les programmes concernés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>We couldn&apos;t commit your terminology for appropriate syllabi.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement de votre terminologie pour les programmes concernés.</translation>
    </message>
</context>
<context>
    <name>TfrmAdminNetwork</name>
    <message>
        <location filename="../../../admin/adminnetwork.cpp" line="+217"/>
        <source>Network Settings</source>
        <translation>Réglages réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local Database</source>
        <translation>Base de données locale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select this option if you are running on a standalone computer.</source>
        <translation>Choisissez cette option si vous travaillez sur un ordinateur isolé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cloud Service</source>
        <translation>Service cloud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select this option to connect to your school&apos;s database hosted on the internet.</source>
        <translation>Choisissez cette option pour vous connecter à la base de données de votre établissement hébergée sur Internet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared Database (LAN)</source>
        <translation>Base de données partagée (réseau local)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select this option if you are running on a local network.  You will need to have installed Firebird and the required database on your server computer.

Please consult your Installation Guide before selecting this option.</source>
        <translation>Choisissez cette option si vous travaillez sur un réseau local. Firebird et la base de données nécessaire doivent être installés sur votre serveur.

Veuillez consulter votre guide d’installation avant de choisir cette option.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Allow users to select Cloud connection at Login</source>
        <translation>Autoriser les utilisateurs à choisir la connexion cloud à l’ouverture de session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local Settings</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are no settings required for your local database.</source>
        <translation>Aucun réglage n’est nécessaire pour votre base de données locale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cloud Service Settings</source>
        <translation>Réglages du service cloud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shared Database Settings</source>
        <translation>Réglages de la base partagée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Server Hostname / IP Address</source>
        <translation>Nom d’hôte / adresse IP du serveur de base de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Alias or
Location and Name (local server path)</source>
        <translation>Alias de la base de données ou
emplacement et nom (chemin sur le serveur)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database Server TCP/IP Port</source>
        <translation>Port TCP/IP du serveur de base de données</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login Name</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use default</source>
        <translation>Utiliser la valeur par défaut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset to Default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>School Code:</source>
        <translation>Code de l’établissement&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use proxy server</source>
        <translation>Utiliser un serveur proxy</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>You must specify a server name for your network database!</source>
        <translation>Vous devez indiquer un nom de serveur pour votre base de données réseau&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It appears that you have a UNC type path in your server name - this isn&apos;t allowed.</source>
        <translation>Votre nom de serveur semble contenir un chemin de type UNC, ce qui n’est pas autorisé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must specify a database for your network database!</source>
        <translation>Vous devez indiquer une base de données pour votre base de données réseau&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It appears that you have a UNC type path in your database location - this isn&apos;t allowed.  The path must be the LOCAL path on the SERVER itself, not a mapped drive or remote UNC path.</source>
        <translation>L’emplacement de votre base de données semble contenir un chemin de type UNC, ce qui n’est pas autorisé. Le chemin doit être le chemin LOCAL sur le SERVEUR lui-même, et non un lecteur réseau ou un chemin UNC distant.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must specify a login name for your network database!</source>
        <translation>Vous devez indiquer un identifiant pour votre base de données réseau&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must specify a password for your network database!</source>
        <translation>Vous devez indiquer un mot de passe pour votre base de données réseau&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You must specify a school code for your cloud service!</source>
        <translation>Vous devez indiquer un code d’établissement pour votre service cloud&#xa0;!</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Internal error.  Unable to get main screen.</source>
        <translation>Erreur interne. Impossible d’obtenir l’écran principal.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You may be asked to login to your network database if you have enabled full security as part of your initial setup.  If you are currently working on your initial setup, you will create a user and password and enable the security a little later - please refer to the installation instructions.

Are you ready to continue?</source>
        <translation>Il vous sera peut-être demandé de vous connecter à votre base de données réseau si vous avez activé la sécurité complète lors de la configuration initiale. Si vous êtes en train d’effectuer la configuration initiale, vous créerez un utilisateur et un mot de passe et activerez la sécurité un peu plus tard&#xa0;; reportez-vous aux instructions d’installation.

Êtes-vous prêt à continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have chosen a cloud database and will be asked to login.

Are you ready to continue?</source>
        <translation>Vous avez choisi une base de données cloud et il vous sera demandé de vous connecter.

Êtes-vous prêt à continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have chosen a local database and you may be asked to login.

Are you ready to continue?</source>
        <translation>Vous avez choisi une base de données locale et il vous sera peut-être demandé de vous connecter.

Êtes-vous prêt à continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TfrmAdminSoundPic</name>
    <message>
        <location filename="../../../admin/adminsoundpic.cpp" line="+626"/>
        <source>Sound Settings</source>
        <translation>Réglages du son</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emphasis</source>
        <translation>Accentuation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Library Cache</source>
        <translation>Cache de la bibliothèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Library Cache</source>
        <translation>Vider le cache de la bibliothèque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Input Options</source>
        <translation>Options d’entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable microphone input</source>
        <translation>Désactiver l’entrée micro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop question playback when MIDI Input is detected or onscreen controller is used</source>
        <translation>Arrêter l’écoute de la question dès qu’une entrée MIDI est détectée ou qu’un contrôleur à l’écran est utilisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhythm</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major beats are emphasized.  A metronome may also be played before and during questions.</source>
        <translation>Les temps forts sont accentués. Un métronome peut aussi être joué avant et pendant les questions.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metronome:</source>
        <translation>Métronome&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major beats:</source>
        <translation>Temps forts&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The bass line emphasis in chord progressions, advanced chord progressions, and cadences can be changed.</source>
        <translation>L’accentuation de la ligne de basse peut être modifiée dans les enchaînements d’accords, les enchaînements d’accords avancés et les cadences.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Melodies</source>
        <translation>Mélodies</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When Melodies are played the major beats are emphasized.</source>
        <translation>Quand des mélodies sont jouées, les temps forts sont accentués.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When you submit an answer, the screen that informs you whether you answered the question correctly or incorrectly also has a picture showing.

You can choose to have a simple tick or cross, or have a picture chosen randomly from the full selection.  The full selection contains cartoon type pictures, and may be considered suitable for younger students.</source>
        <translation>Quand vous validez une réponse, l’écran qui vous indique si votre réponse est juste ou fausse affiche aussi une image.

Vous pouvez choisir une simple coche ou croix, ou une image tirée au hasard dans toute la collection. La collection complète contient des images de style dessin animé, qui conviennent plutôt aux jeunes élèves.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Refreshing input devices</source>
        <translation>Actualisation des périphériques d’entrée</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Are you sure you wish to clear your library cache?

You should only do this if you need to recover some disk space.  Any items required in the future will be downloaded again.</source>
        <translation>Voulez-vous vraiment vider le cache de votre bibliothèque&#xa0;?

Ne le faites que si vous devez libérer de l’espace disque. Tout élément nécessaire par la suite sera de nouveau téléchargé.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 can&apos;t save your changes.

Please ensure that you can write to the ini file, shown below.  (This generally means having Administrator access on your local machine, but only when making changes to settings.)</source>
        <translation>%1 ne peut pas enregistrer vos modifications.

Vérifiez que vous pouvez écrire dans le fichier ini indiqué ci-dessous. (Il faut en général disposer des droits d’administrateur sur votre ordinateur, mais seulement pour modifier les réglages.)</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+4"/>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Unable to save sound details.</source>
        <translation>Impossible d’enregistrer les réglages du son.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to commit sound details.</source>
        <translation>Impossible de valider l’enregistrement des réglages du son.</translation>
    </message>
</context>
<context>
    <name>TfrmAdminTopic</name>
    <message>
        <location filename="../../../admin/courses/frmadmintopic.cpp" line="+50"/>
        <source>Use ^ to indicate where the label can wrap if needed.</source>
        <translation>Utilisez ^ pour indiquer où l’étiquette peut passer à la ligne si nécessaire.</translation>
    </message>
</context>
<context>
    <name>adminClassesPage</name>
    <message>
        <location filename="../../../admin/adminclassespage.cpp" line="+282"/>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Class</source>
        <translation>Nouvelle classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Class</source>
        <translation>Supprimer la classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Class</source>
        <translation>Copier la classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Class Settings</source>
        <translation>Réglages de la classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Open Class Menu</source>
        <translation>Ouvrir le menu Classe</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Class Details</source>
        <translation>Détails de la classe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teacher:</source>
        <translation>Professeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllabi:</source>
        <translation>Programmes&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide class from students</source>
        <translation>Masquer la classe aux élèves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear practice results for selected classes</source>
        <translation>Effacer les résultats d’entraînement des classes choisies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear test results for selected classes</source>
        <translation>Effacer les résultats d’évaluation des classes choisies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Courses</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear course results for selected classes</source>
        <translation>Effacer les résultats de cours des classes choisies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metronome and Controllers...</source>
        <translation>Métronome et contrôleurs...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topics, Levels and Retries...</source>
        <translation>Sujets, niveaux et nouveaux essais...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Professor...</source>
        <translation>Conseiller...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Select Complete syllabus only</source>
        <translation>Choisir seulement le programme complet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Select all syllabi</source>
        <translation>Choisir tous les programmes</translation>
    </message>
</context>
<context>
    <name>adminCoursesPage</name>
    <message>
        <location filename="../../../admin/courses/coursespage.cpp" line="+381"/>
        <location line="+72"/>
        <source>Courses</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+71"/>
        <source>Tests</source>
        <translation>Évaluations</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+9"/>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Show...</source>
        <translation>Afficher...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classes</source>
        <translation>Classes</translation>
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
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright:</source>
        <translation>Copyright&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Application:</source>
        <translation>Application&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topic:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attempts:</source>
        <translation>Tentatives&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(maximum)</source>
        <translation>(maximum)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(minimum is limited due to existing results)</source>
        <translation>(le minimum est limité par les résultats existants)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow tempo to be changed</source>
        <translation>Autoriser le changement de tempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show correct/incorrect feedback</source>
        <translation>Indiquer si les réponses sont justes ou fausses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show results upon completion</source>
        <translation>Afficher les résultats à la fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow students to view results</source>
        <translation>Autoriser les élèves à voir les résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow students to view entries</source>
        <translation>Autoriser les élèves à voir les étapes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only after being imported</source>
        <translation>Lecture seule après importation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show question percentage and detailed percentage</source>
        <translation>Afficher le pourcentage des questions et le pourcentage détaillé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show question count and detailed percentage</source>
        <translation>Afficher le nombre de questions et le pourcentage détaillé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scores not shown</source>
        <translation>Scores non affichés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries:</source>
        <translation>Étapes&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeslots:</source>
        <translation>Créneaux&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time limit:</source>
        <translation>Temps imparti&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results:</source>
        <translation>Résultats&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platform:</source>
        <translation>Plateforme&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop and Browser</source>
        <translation>Ordinateur et navigateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platform information</source>
        <translation>Informations sur la plateforme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Limits...</source>
        <translation>Temps impartis...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timeslots...</source>
        <translation>Créneaux...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entries...</source>
        <translation>Étapes...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attach</source>
        <translation>Rattacher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Course Editor</source>
        <translation>Éditeur de cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Administration</source>
        <translation>Administration des cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Administration</source>
        <translation>Administration des évaluations</translation>
    </message>
    <message>
        <location filename="../../../admin/courses/coursespagedetails.cpp" line="-271"/>
        <source>Your school does not allow new tests.</source>
        <translation>Votre établissement n’autorise pas de nouvelles évaluations.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your school does not allow new courses.</source>
        <translation>Votre établissement n’autorise pas de nouveaux cours.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>New Course</source>
        <translation>Nouveau cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New Test</source>
        <translation>Nouvelle évaluation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy Course</source>
        <translation>Copier le cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy Test</source>
        <translation>Copier l’évaluation</translation>
    </message>
    <message>
        <location filename="../../../admin/courses/coursespage.cpp" line="+1"/>
        <location filename="../../../admin/courses/coursespagedetails.cpp" line="-73"/>
        <source>Delete Course</source>
        <translation>Supprimer le cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../../admin/courses/coursespagedetails.cpp" line="-1"/>
        <source>Delete Test</source>
        <translation>Supprimer l’évaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview Course</source>
        <translation>Aperçu du cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview Test</source>
        <translation>Aperçu de l’évaluation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Course Settings</source>
        <translation>Réglages du cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test Settings</source>
        <translation>Réglages de l’évaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Entries</source>
        <translation>Modifier les étapes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Course Menu</source>
        <translation>Ouvrir le menu Cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Test Menu</source>
        <translation>Ouvrir le menu Évaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Classes Menu</source>
        <translation>Ouvrir le menu Classes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all courses for selected class</source>
        <translation>Désactiver tous les cours pour la classe choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable all tests for selected class</source>
        <translation>Désactiver toutes les évaluations pour la classe choisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear Course Results</source>
        <translation>Effacer les résultats du cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clear Test Results</source>
        <translation>Effacer les résultats de l’évaluation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Course...</source>
        <translation>Exporter le cours...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export Test...</source>
        <translation>Exporter l’évaluation...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import Course...</source>
        <translation>Importer un cours...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import Test...</source>
        <translation>Importer une évaluation...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Details</source>
        <translation>Détails du cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test Details</source>
        <translation>Détails de l’évaluation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Course type:</source>
        <translation>Type de cours&#xa0;:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Test type</source>
        <translation>Type d’évaluation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show included courses</source>
        <translation>Afficher les cours fournis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show included tests</source>
        <translation>Afficher les évaluations fournies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show custom courses</source>
        <translation>Afficher les cours personnalisés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show custom tests</source>
        <translation>Afficher les évaluations personnalisées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show courses from all countries</source>
        <translation>Afficher les cours de tous les pays</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show tests from all countries</source>
        <translation>Afficher les évaluations de tous les pays</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../../admin/courses/coursespagedetails.cpp" line="-2"/>
        <source>Allow course to be resumed later</source>
        <translation>Autoriser la reprise du cours plus tard</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../../admin/courses/coursespagedetails.cpp" line="-1"/>
        <source>Allow test to be resumed later</source>
        <translation>Autoriser la reprise de l’évaluation plus tard</translation>
    </message>
    <message>
        <location filename="../../../admin/courses/coursespagedetails.cpp" line="+3"/>
        <source>Delete Tests</source>
        <translation>Supprimer les évaluations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Courses</source>
        <translation>Supprimer les cours</translation>
    </message>
</context>
<context>
    <name>adminHtmlViewerPage</name>
    <message>
        <location filename="../../../admin/adminhtmlviewerpage.ui" line="+35"/>
        <location filename="../../../admin/adminhtmlviewerpage.cpp" line="+57"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
</context>
<context>
    <name>adminSyllabusPage</name>
    <message>
        <location filename="../../../admin/courses/syllabuspage.cpp" line="-558"/>
        <source>Syllabus List</source>
        <translation>Liste des programmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Syllabus</source>
        <translation>Nouveau programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Syllabus</source>
        <translation>Supprimer le programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Syllabus</source>
        <translation>Copier le programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllabus Settings</source>
        <translation>Réglages du programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Syllabus Menu</source>
        <translation>Ouvrir le menu Programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllabus Details</source>
        <translation>Détails du programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Country:</source>
        <translation>Pays&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright (if applicable):</source>
        <translation>Copyright (le cas échéant)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Read-only after being imported</source>
        <translation>Lecture seule après importation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Syllabus...</source>
        <translation>Importer un programme...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Syllabus...</source>
        <translation>Exporter le programme...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drill Options...</source>
        <translation>Options des exercices...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chord Symbol Options...</source>
        <translation>Options des symboles d’accords...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beaming Options...</source>
        <translation>Options de ligature...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beaming Options</source>
        <translation>Options de ligature</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Show included syllabi</source>
        <translation>Afficher les programmes fournis</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Show custom syllabi</source>
        <translation>Afficher les programmes personnalisés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show syllabi from all countries</source>
        <translation>Afficher les programmes de tous les pays</translation>
    </message>
</context>
<context>
    <name>adminTopicGroupPage</name>
    <message>
        <location filename="../../../admin/courses/topicgrouppage.cpp" line="-141"/>
        <source>Group Details</source>
        <translation>Détails du groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
</context>
<context>
    <name>adminTopicPage</name>
    <message>
        <location filename="../../../admin/courses/topicpage.cpp" line="-252"/>
        <source>Topic Details</source>
        <translation>Détails du sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topic name</source>
        <translation>Nom du sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group:</source>
        <translation>Groupe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default marks
per question:</source>
        <translation>Points par question
par défaut&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>frmAdminGeneric</name>
    <message>
        <location filename="../../../admin/adminformgeneric.cpp" line="+69"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>frmAdminTopic</name>
    <message>
        <location filename="../../../admin/courses/frmadmintopic.cpp" line="-3"/>
        <source>Groups and Topics</source>
        <translation>Groupes et sujets</translation>
    </message>
</context>
</TS>
