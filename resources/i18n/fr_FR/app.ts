<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CourseInfoHome</name>
    <message>
        <location filename="../../../app/homecourseinfo.cpp" line="+74"/>
        <source>Entries:</source>
        <translation>Étapes&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions:</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time Limit:</source>
        <translation>Temps imparti&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resumeable:</source>
        <translation>Reprise possible&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Timeslots:</source>
        <translation>Créneaux&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Maximum:</source>
        <translation>Maximum&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remaining:</source>
        <translation>Restantes&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>START</source>
        <translation>COMMENCER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RESUME</source>
        <translation>REPRENDRE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
</context>
<context>
    <name>IMessageRoutines</name>
    <message>
        <location filename="../../../app/dispatch.cpp" line="+476"/>
        <source>%1 will now close.</source>
        <translation>%1 va maintenant se fermer.</translation>
    </message>
    <message>
        <location filename="../../../app/mainwindowlogin.cpp" line="+116"/>
        <source>Copy Details to Clipboard...</source>
        <translation>Copier les détails dans le presse-papiers...</translation>
    </message>
</context>
<context>
    <name>TActivityToolbar</name>
    <message>
        <location filename="../../../app/activitytoolbar.cpp" line="+153"/>
        <source>Syllabus placeholder</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Next level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous level</source>
        <translation>Niveau précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>Tempo&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piano Keyboard</source>
        <translation>Clavier de piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Fretboard</source>
        <translation>Manche de guitare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solfege Ladder</source>
        <translation>Échelle de solfège</translation>
    </message>
</context>
<context>
    <name>TAdminPage</name>
    <message>
        <location filename="../../../app/mainpagepractise.cpp" line="+38"/>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <location filename="../../../app/mainpagesettings.cpp" line="+17"/>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location filename="../../../app/mainpagestudenthome.cpp" line="+60"/>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>TCourseInfoHome</name>
    <message>
        <location filename="../../../app/homecourseinfo.cpp" line="+28"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ATTEMPT %1</source>
        <translation>TENTATIVE %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress - Attempt %1</source>
        <translation>Progression - tentative %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can still resume your last attempt. 

If you start a new attempt you cannot go back and resume any prior attempts. 

Are you really sure that you wish to start a new attempt?</source>
        <translation>Vous pouvez encore reprendre votre dernière tentative. 

Si vous commencez une nouvelle tentative, vous ne pourrez plus reprendre les tentatives précédentes. 

Voulez-vous vraiment commencer une nouvelle tentative&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TFormDispatch</name>
    <message>
        <location filename="../../../app/dispatch.cpp" line="-386"/>
        <location line="+51"/>
        <source>Administration function</source>
        <translation>Fonction d’administration</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>This function is currently unavailable - check with your administrator</source>
        <translation>Cette fonction n’est pas disponible pour le moment&#xa0;; renseignez-vous auprès de votre administrateur</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This function is not available in this program.</source>
        <translation>Cette fonction n’est pas disponible dans ce logiciel.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>adminShow: Unexpected form number %1</source>
        <translation>adminShow&#xa0;: numéro de formulaire inattendu %1</translation>
    </message>
    <message>
        <location line="+171"/>
        <source>Start practice</source>
        <translation>Commencer l’entraînement</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Start drill</source>
        <translation>Commencer l’exercice</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Start test</source>
        <translation>Commencer l’évaluation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start course</source>
        <translation>Commencer le cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A problem occured while starting a test.</source>
        <translation>Un problème est survenu au démarrage d’une évaluation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A problem occured while starting a course.</source>
        <translation>Un problème est survenu au démarrage d’un cours.</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <location filename="../../../app/helpviewer/helpviewer.cpp" line="+119"/>
        <source>The help could not be opened: %1</source>
        <translation>L’aide n’a pas pu être ouverte&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Look for:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words to look for</source>
        <translation>Mots à rechercher</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Your search did not match any documents.</source>
        <translation>Votre recherche ne correspond à aucun document.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One document found.</source>
        <translation>Un document trouvé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 documents found.</source>
        <translation>%1 documents trouvés.</translation>
    </message>
</context>
<context>
    <name>TKorvunMain</name>
    <message>
        <location filename="../../../app/dispatch.cpp" line="-401"/>
        <location filename="../../../app/mainwindowlogin.cpp" line="+204"/>
        <source>Loading information</source>
        <translation>Chargement des informations</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>This activity is not available in this program.</source>
        <translation>Cette activité n’est pas disponible dans ce logiciel.</translation>
    </message>
    <message>
        <location filename="../../../app/mainwindow.cpp" line="+269"/>
        <source>(None)</source>
        <translation>(Aucun)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User: %1 (Cloud LTI)</source>
        <translation>Utilisateur&#xa0;: %1 (cloud LTI)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> -  (Assessment: %1)</source>
        <translation> -  (Évaluation&#xa0;: %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> -  (Task: %1)</source>
        <translation> -  (Tâche&#xa0;: %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User: %1 (Cloud school %2)</source>
        <translation>Utilisateur&#xa0;: %1 (établissement cloud %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User: %1 (Cloud)</source>
        <translation>Utilisateur&#xa0;: %1 (cloud)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User: %1 (Local)</source>
        <translation>Utilisateur&#xa0;: %1 (local)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User: %1 (Network)</source>
        <translation>Utilisateur&#xa0;: %1 (réseau)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Are you sure that you want to close the application?</source>
        <translation>Voulez-vous vraiment fermer l’application&#xa0;?</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Your task cannot be started while %1 is running. Please close %1 then launch the task again.</source>
        <translation>Votre tâche ne peut pas être lancée pendant que %1 est en cours d’exécution. Veuillez fermer %1, puis relancer la tâche.</translation>
    </message>
    <message>
        <location filename="../../../app/mainwindowactions.cpp" line="+46"/>
        <source>Your task %1 has not been set by your teacher yet.  %2 will now close.</source>
        <translation>Votre tâche %1 n’a pas encore été donnée par votre professeur. %2 va maintenant se fermer.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Your task %1 has been set by your teacher, but the type is not recognised.  %2 will now close.</source>
        <translation>Votre tâche %1 a été donnée par votre professeur, mais son type n’est pas reconnu. %2 va maintenant se fermer.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 can&apos;t save your changes</source>
        <translation>%1 ne peut pas enregistrer vos modifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please ensure that you can write to the ini file, shown below.  (This generally means having Administrator access on your local machine, but only when making changes to settings.)

%1</source>
        <translation>Vérifiez que vous pouvez écrire dans le fichier ini indiqué ci-dessous. (Il faut en général disposer des droits d’administrateur sur votre ordinateur, mais seulement pour modifier les réglages.)

%1</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+14"/>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Error reading program settings</source>
        <translation>Erreur de lecture des réglages du logiciel</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Error rereading program settings</source>
        <translation>Erreur de relecture des réglages du logiciel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change own details</source>
        <translation>Modifier ses coordonnées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This function is only available when you have logged in with your name and password!</source>
        <translation>Cette fonction n’est disponible que si vous vous êtes connecté avec votre nom et votre mot de passe&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This function is currently unavailable - check with your administrator</source>
        <translation>Cette fonction n’est pas disponible pour le moment&#xa0;; renseignez-vous auprès de votre administrateur</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Microphone setup</source>
        <translation>Réglage du micro</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Setup wizard</source>
        <translation>Assistant de configuration</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update content</source>
        <translation>Mettre à jour le contenu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An error has occurred while updating content.</source>
        <translation>Une erreur s’est produite pendant la mise à jour du contenu.</translation>
    </message>
    <message>
        <location filename="../../../app/mainwindowlogin.cpp" line="-238"/>
        <location line="+57"/>
        <location line="+199"/>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="-231"/>
        <source>Cloud connection</source>
        <translation>Connexion au cloud</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We&apos;re having problems connecting to your Cloud service, during the step &apos;preload&apos;.</source>
        <translation>Nous rencontrons des problèmes de connexion à votre service cloud, à l’étape «&#xa0;preload&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These problems are usually temporary, we recommend that you try again.</source>
        <translation>Ces problèmes sont généralement passagers&#xa0;; nous vous conseillons de réessayer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Try #%1</source>
        <translation>Essai n° %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Internal error - unhandled security level.</source>
        <translation>Erreur interne&#xa0;: niveau de sécurité non géré.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You have previously setup the software to automatically login a specified user.  Unfortunately, the password you specified is no longer valid.  Please contact your teacher or administrator for further assistance.</source>
        <translation>Vous avez configuré le logiciel pour connecter automatiquement un utilisateur donné. Malheureusement, le mot de passe indiqué n’est plus valable. Veuillez contacter votre professeur ou votre administrateur pour obtenir de l’aide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have previously setup the software to automatically login a specified user.  Unfortunately, we can&apos;t find the user you specified in our database.  This is probably as a result of somebody deleting the user from the database.  Please contact your teacher or administrator for further assistance.</source>
        <translation>Vous avez configuré le logiciel pour connecter automatiquement un utilisateur donné. Malheureusement, cet utilisateur est introuvable dans notre base de données, probablement parce que quelqu’un l’a supprimé. Veuillez contacter votre professeur ou votre administrateur pour obtenir de l’aide.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Sorry.  Internal error during login.</source>
        <translation>Désolé. Erreur interne pendant la connexion.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Cloud Login</source>
        <translation>Connexion au cloud</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reconnecting to local.</source>
        <translation>Reconnexion à la base locale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reading cloud program settings.</source>
        <translation>Lecture des réglages du logiciel dans le cloud.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to load classes</source>
        <translation>Impossible de charger les classes</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Password strength</source>
        <translation>Sûreté du mot de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your password is not strong enough and must be changed.

</source>
        <translation>Votre mot de passe n’est pas assez sûr et doit être changé.

</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Load information</source>
        <translation>Chargement des informations</translation>
    </message>
    <message>
        <location filename="../../../app/useractions.cpp" line="+16"/>
        <source>This function is not available in this program.</source>
        <translation>Cette fonction n’est pas disponible dans ce logiciel.</translation>
    </message>
</context>
<context>
    <name>TLessonViewerModal</name>
    <message>
        <location filename="../../../app/welcomepage.cpp" line="+29"/>
        <source>Welcome!</source>
        <translation>Bienvenue&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
</context>
<context>
    <name>TMainPagePractise</name>
    <message>
        <location filename="../../../app/mainpagepractise.cpp" line="+234"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>No sound: the sound device could not be opened, so the questions play silently. Another device can be chosen in Settings, Sound.</source>
        <translation>Pas de son&#xa0;: le périphérique audio n’a pas pu être ouvert, les questions sont donc jouées en silence. Un autre périphérique peut être choisi dans Réglages, Son.</translation>
    </message>
</context>
<context>
    <name>TMainPageSettings</name>
    <message>
        <location filename="../../../app/mainpagesettings.cpp" line="+73"/>
        <source>&amp;Network</source>
        <translation>&amp;Réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secur&amp;ity</source>
        <translation>&amp;Sécurité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scoring and Users</source>
        <translation>Scores et utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ound</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check &amp;Update</source>
        <translation>Rechercher une mise à &amp;jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change your details</source>
        <translation>Modifier vos coordonnées</translation>
    </message>
</context>
<context>
    <name>TMainPageSettingsMenu</name>
    <message>
        <location filename="../../../app/mainpagesettingsmenu.cpp" line="+25"/>
        <location line="+34"/>
        <source>Check for update</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+26"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users and Passwords</source>
        <translation>Utilisateurs et mots de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scoring</source>
        <translation>Scores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change your details</source>
        <translation>Modifier vos coordonnées</translation>
    </message>
    <message>
        <location filename="../../../app/programwiring.cpp" line="+233"/>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
</context>
<context>
    <name>TMainPageStudentHome</name>
    <message>
        <location filename="../../../app/homedata.cpp" line="+34"/>
        <source>Due: %1 %2</source>
        <translation>Date limite&#xa0;: %1&#xa0;%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All attempts completed.</source>
        <translation>Toutes les tentatives ont été faites.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Starts: %1 %2</source>
        <translation>Début&#xa0;: %1&#xa0;%2</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Unable to setup test entries.</source>
        <translation>Impossible de préparer les étapes des évaluations.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to setup course entries.</source>
        <translation>Impossible de préparer les étapes des cours.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to fetch test entries.</source>
        <translation>Impossible de récupérer les étapes des évaluations.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to fetch course entries.</source>
        <translation>Impossible de récupérer les étapes des cours.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Unable to setup test results.</source>
        <translation>Impossible de préparer les résultats des évaluations.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to setup course results.</source>
        <translation>Impossible de préparer les résultats des cours.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to fetch test results.</source>
        <translation>Impossible de récupérer les résultats des évaluations.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to fetch course results.</source>
        <translation>Impossible de récupérer les résultats des cours.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to setup activity entries.</source>
        <translation>Impossible de préparer les entrées d’activité.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to execute activity entries.</source>
        <translation>Impossible d’exécuter la requête des entrées d’activité.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Unable to fetch on activity entries.</source>
        <translation>Impossible de récupérer les entrées d’activité.</translation>
    </message>
    <message>
        <location filename="../../../app/mainpagestudenthome.cpp" line="+154"/>
        <location line="+158"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="-156"/>
        <location line="+157"/>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location line="-155"/>
        <location line="+3"/>
        <location line="+153"/>
        <location line="+1"/>
        <source>Hide topics without results</source>
        <translation>Masquer les sujets sans résultats</translation>
    </message>
    <message>
        <location line="-145"/>
        <location line="+146"/>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <location line="-142"/>
        <location line="+143"/>
        <source>Open Menu</source>
        <translation>Ouvrir le menu</translation>
    </message>
    <message>
        <location line="-107"/>
        <location line="+108"/>
        <source>Recent Activity</source>
        <translation>Activité récente</translation>
    </message>
    <message>
        <location line="-102"/>
        <location line="+103"/>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location line="-88"/>
        <location line="+89"/>
        <source>Results for the selected test have been hidden by your teacher.</source>
        <translation>Les résultats de l’évaluation choisie ont été masqués par votre professeur.</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+85"/>
        <source>Results for the selected course have been hidden by your teacher.</source>
        <translation>Les résultats du cours choisi ont été masqués par votre professeur.</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+58"/>
        <source>Practice Results</source>
        <translation>Résultats d’entraînement</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+36"/>
        <source>Level Breakdown</source>
        <translation>Détail par niveau</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+29"/>
        <source>Syllabi</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+29"/>
        <source>All syllabi</source>
        <translation>Tous les programmes</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+29"/>
        <source>Single syllabus</source>
        <translation>Un seul programme</translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+43"/>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Unable to save message details.</source>
        <translation>Impossible d’enregistrer les informations du message.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Activity &amp; Messages</source>
        <translation>Activité &amp; messages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority Tasks</source>
        <translation>Tâches prioritaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>Courses</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>Tests</source>
        <translation>Évaluations</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Upcoming Tasks</source>
        <translation>Tâches à venir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Custom Courses</source>
        <translation>Cours personnalisés</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Custom Tests</source>
        <translation>Évaluations personnalisées</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Unable to reload home page information.</source>
        <translation>Impossible de recharger les informations de la page d’accueil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to update message details.</source>
        <translation>Impossible de mettre à jour les informations du message.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reloading information</source>
        <translation>Rechargement des informations</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Unable to read tests.</source>
        <translation>Impossible de lire les évaluations.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to read all courses.</source>
        <translation>Impossible de lire tous les cours.</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>Error running practice topics</source>
        <translation>Erreur d’exécution des sujets d’entraînement</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Error running practice levels</source>
        <translation>Erreur d’exécution des niveaux d’entraînement</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>Unable to reload level information.</source>
        <translation>Impossible de recharger les informations des niveaux.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unable to reload topic information.</source>
        <translation>Impossible de recharger les informations des sujets.</translation>
    </message>
</context>
<context>
    <name>TMainPages</name>
    <message>
        <location filename="../../../app/mainpages.cpp" line="+170"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Page id %1 has not been registered.</source>
        <translation>La page d’identifiant %1 n’a pas été enregistrée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page id %1 has not been created.</source>
        <translation>La page d’identifiant %1 n’a pas été créée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Button id %1 does not match page id %2.</source>
        <translation>Le bouton d’identifiant %1 ne correspond pas à la page d’identifiant %2.</translation>
    </message>
</context>
<context>
    <name>TPractiseRunner</name>
    <message>
        <location filename="../../../app/librarywiring.cpp" line="+50"/>
        <source>Fetching media</source>
        <translation>Récupération des médias</translation>
    </message>
</context>
<context>
    <name>TProgramStartup</name>
    <message>
        <location filename="../../../app/startup.cpp" line="+398"/>
        <location line="+667"/>
        <source>Data load exception</source>
        <translation>Exception pendant le chargement des données</translation>
    </message>
    <message>
        <location line="-666"/>
        <location line="+667"/>
        <source>An exception has occurred during step &apos;%1&apos;.</source>
        <translation>Une exception s’est produite pendant l’étape «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="-566"/>
        <source>A problem has occurred during step &apos;%1&apos;.</source>
        <translation>Un problème est survenu pendant l’étape «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Set Language</source>
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to load font %1</source>
        <translation>Impossible de charger la police %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Loading Language Support</source>
        <translation>Chargement de la prise en charge des langues</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The languages could not be read.</source>
        <translation>Les langues n’ont pas pu être lues.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading Admin Manager</source>
        <translation>Chargement du gestionnaire d’administration</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>Loading Sounds</source>
        <translation>Chargement des sons</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Connecting to network database</source>
        <translation>Connexion à la base de données réseau</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+176"/>
        <location line="+62"/>
        <source>Local Database Error</source>
        <translation>Erreur de la base de données locale</translation>
    </message>
    <message>
        <location line="-229"/>
        <source>Loading Database Schema</source>
        <translation>Chargement du schéma de la base de données</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extracting database</source>
        <translation>Extraction de la base de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract local database failed.</source>
        <translation>L’extraction de la base de données locale a échoué.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Connecting to local database</source>
        <translation>Connexion à la base de données locale</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot get local database version.</source>
        <translation>Impossible d’obtenir la version de la base de données locale.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Upgrading local database</source>
        <translation>Mise à jour de la base de données locale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Database upgrade in progress</source>
        <translation>Mise à jour de la base de données en cours</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Local database upgrade failed.</source>
        <translation>La mise à jour de la base de données locale a échoué.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot get local database version after upgrade.</source>
        <translation>Impossible d’obtenir la version de la base de données locale après la mise à jour.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your local database is a later version than this version of the software supports.</source>
        <translation>Votre base de données locale est d’une version plus récente que celles que cette version du logiciel prend en charge.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+31"/>
        <source>Please download a software update for %1 from:</source>
        <translation>Veuillez télécharger une mise à jour de %1 à l’adresse&#xa0;:</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Connect to network database has failed.</source>
        <translation>La connexion à la base de données réseau a échoué.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Getting the network database version has failed.</source>
        <translation>L’obtention de la version de la base de données réseau a échoué.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your network database is a later version than this version of the software supports.</source>
        <translation>Votre base de données réseau est d’une version plus récente que celles que cette version du logiciel prend en charge.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your network database needs to be upgraded to suit this version of %1.</source>
        <translation>Votre base de données réseau doit être mise à jour pour cette version de %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your system administrator will need to download the dbUpgrade utility for your server from:</source>
        <translation>Votre administrateur système devra télécharger l’utilitaire dbUpgrade pour votre serveur à l’adresse&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Disk Full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The local database cannot be written.</source>
        <translation>Impossible d’écrire dans la base de données locale.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The copy of the school&apos;s data kept on this computer cannot be used.  %1 can make it again; nothing stored in your Cloud service is lost.

Do you wish to rebuild it now?</source>
        <translation>La copie des données de l’établissement conservée sur cet ordinateur est inutilisable. %1 peut la refaire&#xa0;; rien de ce qui est enregistré dans votre service cloud n’est perdu.

Voulez-vous la reconstruire maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rebuild</source>
        <translation>Reconstruire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The local database %1 cannot be replaced.</source>
        <translation>Impossible de remplacer la base de données locale %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+23"/>
        <source>Network Database Error</source>
        <translation>Erreur de la base de données réseau</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>%1 can&apos;t connect to your network database.  Do you wish to use the local database on this computer?</source>
        <translation>%1 ne peut pas se connecter à votre base de données réseau. Voulez-vous utiliser la base de données locale de cet ordinateur&#xa0;?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>We couldn&apos;t reconnect to the network database!</source>
        <translation>Nous n’avons pas pu nous reconnecter à la base de données réseau&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We couldn&apos;t connect to the network database using the information specified.  Please check your settings.</source>
        <translation>Nous n’avons pas pu nous connecter à la base de données réseau avec les informations indiquées. Veuillez vérifier vos réglages.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>We couldn&apos;t reconnect to the local database!</source>
        <translation>Nous n’avons pas pu nous reconnecter à la base de données locale&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We couldn&apos;t connect to the local database!</source>
        <translation>Nous n’avons pas pu nous connecter à la base de données locale&#xa0;!</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The data could not be read.</source>
        <translation>Les données n’ont pas pu être lues.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Melody data error:</source>
        <translation>Erreur dans les données de mélodie&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmony data error:</source>
        <translation>Erreur dans les données d’harmonie&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Melody interval error: </source>
        <translation>Erreur d’intervalle de mélodie&#xa0;: </translation>
    </message>
    <message>
        <location line="+151"/>
        <source>You have a later version of %1 than your cloud service supports.&lt;p&gt;Your cloud service needs to be upgraded to suit this version of %1 (%2).&lt;p&gt;Download the correct version of %1 for your cloud service from &lt;a href=&quot;%3&quot;&gt;%4&lt;/a&gt;.&lt;p&gt;</source>
        <translation>Vous avez une version de %1 plus récente que celles que votre service cloud prend en charge.&lt;p&gt;Votre service cloud doit être mis à jour pour cette version de %1 (%2).&lt;p&gt;Téléchargez la version de %1 qui convient à votre service cloud sur &lt;a href=&quot;%3&quot;&gt;%4&lt;/a&gt;.&lt;p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your cloud service requires a later version of %1.&lt;p&gt;Download the correct version of %1 for your cloud service from &lt;a href=&quot;%2&quot;&gt;%3&lt;/a&gt;.&lt;p&gt;</source>
        <translation>Votre service cloud demande une version plus récente de %1.&lt;p&gt;Téléchargez la version de %1 qui convient à votre service cloud sur &lt;a href=&quot;%2&quot;&gt;%3&lt;/a&gt;.&lt;p&gt;</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No database driver for cloud connection.</source>
        <translation>Aucun pilote de base de données pour la connexion au cloud.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cloud Service Error</source>
        <translation>Erreur du service cloud</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot get cloud service version.</source>
        <translation>Impossible d’obtenir la version du service cloud.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cloud content version %1, precedes local content version %2.</source>
        <translation>La version %1 du contenu du cloud est antérieure à la version %2 du contenu local.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The local database is not open.</source>
        <translation>La base de données locale n’est pas ouverte.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>An error has occurred while updating content.</source>
        <translation>Une erreur s’est produite pendant la mise à jour du contenu.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Checking browser content</source>
        <translation>Vérification du contenu du navigateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error has occurred while fetching browser content.</source>
        <translation>Une erreur s’est produite pendant la récupération du contenu du navigateur.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cloud service not available</source>
        <translation>Service cloud indisponible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error type %1 received without error message.</source>
        <translation>Erreur de type %1 reçue sans message d’erreur.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 couldn&apos;t connect to your Cloud service, please check the following items and try again later:</source>
        <translation>%1 n’a pas pu se connecter à votre service cloud&#xa0;; veuillez vérifier les points suivants et réessayer plus tard&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>- internet connection is working correctly in your browser,</source>
        <translation>- la connexion à Internet fonctionne correctement dans votre navigateur&#xa0;;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- firewall or parental controls are allowing %1 access to the internet,</source>
        <translation>- le pare-feu ou le contrôle parental autorise %1 à accéder à Internet&#xa0;;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>- proxy server configuration (generally only on school networks).</source>
        <translation>- la configuration du serveur proxy (en général uniquement sur les réseaux des établissements).</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Too many attempts; try again in %1 seconds.</source>
        <translation>Trop de tentatives&#xa0;; réessayez dans %1&#xa0;secondes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your school code, user name or password are incorrect!</source>
        <translation>Votre code d’établissement, votre identifiant ou votre mot de passe est incorrect&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>School code %1 is disabled.</source>
        <translation>Le code d’établissement %1 est désactivé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Program %1 is disabled for school code %2.</source>
        <translation>Le logiciel %1 est désactivé pour le code d’établissement %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are not authorised for %1.</source>
        <translation>Vous n’êtes pas autorisé à utiliser %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your account is disabled.</source>
        <translation>Votre compte est désactivé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your account has been disabled.</source>
        <translation>Votre compte a été désactivé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 couldn&apos;t connect to your Cloud service, please try again later.</source>
        <translation>%1 n’a pas pu se connecter à votre service cloud&#xa0;; veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>TProgramStartupBase</name>
    <message>
        <location filename="../../../app/librarywiring.cpp" line="+65"/>
        <location filename="../../../app/startup.cpp" line="-1098"/>
        <source>Loading Content Files and Extract details</source>
        <translation>Chargement des fichiers de contenu et des informations des extraits</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../../app/startup.cpp" line="+2"/>
        <source>Loading Content Categories and Questions</source>
        <translation>Chargement des catégories de contenu et des questions</translation>
    </message>
    <message>
        <location filename="../../../app/startup.cpp" line="-113"/>
        <source>Loading TimeSig</source>
        <translation>Chargement des chiffrages de mesure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading MIDI Drums</source>
        <translation>Chargement des percussions MIDI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loading MIDI Instruments</source>
        <translation>Chargement des instruments MIDI</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading Rhythm Styles</source>
        <translation>Chargement des styles rythmiques</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading Rhythm</source>
        <translation>Chargement des rythmes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading Melody</source>
        <translation>Chargement des mélodies</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Loading Melody Interval</source>
        <translation>Chargement des intervalles mélodiques</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading Instruments</source>
        <translation>Chargement des instruments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Ornaments</source>
        <translation>Chargement des ornements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Poly Rhythms</source>
        <translation>Chargement des polyrythmies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Symbols</source>
        <translation>Chargement des symboles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Solfege</source>
        <translation>Chargement du solfège</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Drum Styles</source>
        <translation>Chargement des styles de batterie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Guitar Symbols</source>
        <translation>Chargement des symboles de guitare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Drum Sticking</source>
        <translation>Chargement des coups de baguettes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Song Forms</source>
        <translation>Chargement des formes de morceaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Harmony</source>
        <translation>Chargement de l’harmonie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Loading Reports</source>
        <translation>Chargement des rapports</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Loading Cadences</source>
        <translation>Chargement des cadences</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loading Time Zones</source>
        <translation>Chargement des fuseaux horaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Lessons</source>
        <translation>Chargement des leçons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loading Chords</source>
        <translation>Chargement des accords</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Loading Jazz Harmony</source>
        <translation>Chargement de l’harmonie jazz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading Scales</source>
        <translation>Chargement des gammes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading Chord Scale Relations</source>
        <translation>Chargement des relations accords-gammes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading Scale Home Keys</source>
        <translation>Chargement des tonalités de référence des gammes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading Terms</source>
        <translation>Chargement des termes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Concepts</source>
        <translation>Chargement des notions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loading Topic Manager</source>
        <translation>Chargement du gestionnaire de sujets</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading Syllabi</source>
        <translation>Chargement des programmes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Loading Date Ranges</source>
        <translation>Chargement des périodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Composers</source>
        <translation>Chargement des compositeurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading Content Options</source>
        <translation>Chargement des options de contenu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Loading %1 Tasks</source>
        <translation>Chargement des tâches %1</translation>
    </message>
    <message>
        <location line="+206"/>
        <source>Loading Fonts</source>
        <translation>Chargement des polices</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading Settings</source>
        <translation>Chargement des réglages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Settings File</source>
        <translation>Fichier de réglages</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Reading Database Settings</source>
        <translation>Lecture des réglages de la base de données</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading Countries</source>
        <translation>Chargement des pays</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>The media decoding libraries must be installed in order to use %1.

Please visit &lt;a href=&quot;%2&quot;&gt;Korvun Software Support&lt;/a&gt; for assistance.</source>
        <translation>Les bibliothèques de décodage des médias doivent être installées pour utiliser %1.

Veuillez consulter &lt;a href=&quot;%2&quot;&gt;l’assistance Korvun Software&lt;/a&gt; pour obtenir de l’aide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Media decoder not available</source>
        <translation>Décodeur de médias indisponible</translation>
    </message>
</context>
<context>
    <name>TSetupWizard</name>
    <message>
        <location filename="../../../app/setupwizard.cpp" line="+174"/>
        <source> Setup</source>
        <translation> - Configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language and Terminology</source>
        <translation>Langue et terminologie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound Settings</source>
        <translation>Réglages du son</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Account</source>
        <translation>Compte utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terminology</source>
        <translation>Terminologie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Login Details</source>
        <translation>Informations de connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musical questions and program sounds are played back using your sound device.  Choose the most appropriate device and use the &apos;Test Speakers&apos; button to check the playback.</source>
        <translation>Les questions musicales et les sons du logiciel sont joués par votre périphérique audio. Choisissez le périphérique le plus adapté et utilisez le bouton «&#xa0;Tester les haut-parleurs&#xa0;» pour vérifier la lecture.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 requires you to enter a name and password when you enter the program.  Type in a User Name and Password and choose a voice type.  You will be given SYSTEM ADMINISTRATOR access to %1.</source>
        <translation>%1 vous demande de saisir un nom et un mot de passe à l’ouverture du logiciel. Saisissez un identifiant et un mot de passe, puis choisissez un type de voix. Vous recevrez l’accès ADMINISTRATEUR SYSTÈME à %1.</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Sorry.  We couldn&apos;t save your user details due to a database problem.</source>
        <translation>Désolé. Nous n’avons pas pu enregistrer vos informations d’utilisateur à cause d’un problème de base de données.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sorry.  We couldn&apos;t commit your user details due to a database problem.</source>
        <translation>Désolé. Nous n’avons pas pu valider l’enregistrement de vos informations d’utilisateur à cause d’un problème de base de données.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sorry.  We couldn&apos;t save your user program details due to a database problem.</source>
        <translation>Désolé. Nous n’avons pas pu enregistrer vos informations d’utilisateur propres au logiciel à cause d’un problème de base de données.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sorry.  We couldn&apos;t update your syllabus terminology due to a database problem.</source>
        <translation>Désolé. Nous n’avons pas pu mettre à jour la terminologie de votre programme à cause d’un problème de base de données.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sorry.  We couldn&apos;t commit your user program details due to a database problem.</source>
        <translation>Désolé. Nous n’avons pas pu valider l’enregistrement de vos informations d’utilisateur propres au logiciel à cause d’un problème de base de données.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Sorry.  We couldn&apos;t save your settings due to a problem writing to your ini file.</source>
        <translation>Désolé. Nous n’avons pas pu enregistrer vos réglages à cause d’un problème d’écriture dans votre fichier ini.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note that you need to be logged into your computer as an Administrator when you run %1 for the first time.</source>
        <translation>Notez que vous devez être connecté à votre ordinateur en tant qu’administrateur lorsque vous lancez %1 pour la première fois.</translation>
    </message>
</context>
<context>
    <name>TStudentHomeGrid</name>
    <message>
        <location filename="../../../app/studenthomegrid.cpp" line="+33"/>
        <source>%1 step %2</source>
        <translation>%1, étape %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 steps %2 to %3</source>
        <translation>%1, étapes %2 à %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+234"/>
        <source>N/A</source>
        <translation>S.O.</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+45"/>
        <location line="+30"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+47"/>
        <location line="+37"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+132"/>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="-124"/>
        <source>(Completed)</source>
        <translation>(Terminé)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Test</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not completed</source>
        <translation>Non terminé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Course</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+37"/>
        <location line="+46"/>
        <location line="+30"/>
        <source>Entry</source>
        <translation>Étape</translation>
    </message>
    <message>
        <location line="-111"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Questions: %1 - Syllabus: %2 - Level: %3</source>
        <translation>Questions&#xa0;: %1 - Programme&#xa0;: %2 - Niveau&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Questions: %1 - %2</source>
        <translation>Questions&#xa0;: %1 - %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test: %1 - Entries: %2 - Questions: %3</source>
        <translation>Évaluation&#xa0;: %1 - Étapes&#xa0;: %2 - Questions&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 entries</source>
        <translation>%1 étapes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 entry</source>
        <translation>1 étape</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Plays</source>
        <translation>Écoutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secondary
Plays</source>
        <translation>Écoutes
secondaires</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+70"/>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Syllabus</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>TTestRunner</name>
    <message>
        <location filename="../../../app/coursemedia.cpp" line="+40"/>
        <source>Fetching media</source>
        <translation>Récupération des médias</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <location filename="../../../app/about.cpp" line="+103"/>
        <source>Copyright (C) 2026 Korvun Software. All rights reserved.</source>
        <translation>Copyright (C) 2026 Korvun Software. Tous droits réservés.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DB %1, content %2</source>
        <translation>Base %1, contenu %2</translation>
    </message>
</context>
<context>
    <name>TfrmAdminNetwork</name>
    <message>
        <location filename="../../../app/programwiring.cpp" line="-42"/>
        <source>Internal error.  Unable to get main screen.</source>
        <translation>Erreur interne. Impossible d’obtenir l’écran principal.</translation>
    </message>
</context>
<context>
    <name>TfrmChangeDetails</name>
    <message>
        <location filename="../../../app/changedetails.cpp" line="+61"/>
        <source>The database connection is not open.</source>
        <translation>La connexion à la base de données n’est pas ouverte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+10"/>
        <source>We couldn&apos;t read your user details.</source>
        <translation>Nous n’avons pas pu lire vos informations d’utilisateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no user with the number %1.</source>
        <translation>Aucun utilisateur ne porte le numéro %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change your details</source>
        <translation>Modifier vos coordonnées</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>We couldn&apos;t save your user details.</source>
        <translation>Nous n’avons pas pu enregistrer vos informations d’utilisateur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>We couldn&apos;t write your program user details.</source>
        <translation>Nous n’avons pas pu écrire vos informations d’utilisateur propres au logiciel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We couldn&apos;t commit your user details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement de vos informations d’utilisateur.</translation>
    </message>
</context>
<context>
    <name>TfrmLogin</name>
    <message>
        <location filename="../../../app/logindialog.cpp" line="+137"/>
        <source>%1password_reset.html</source>
        <translation>%1password_reset.html</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+25"/>
        <source>Cloud Login</source>
        <translation>Connexion au cloud</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>User Name</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use cloud connection</source>
        <translation>Utiliser la connexion cloud</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I&apos;ve forgotten my password</source>
        <translation>J’ai oublié mon mot de passe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>School code</source>
        <translation>Code de l’établissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use proxy server</source>
        <translation>Utiliser un serveur proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Login</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Register</source>
        <translation>S’inscrire</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>You must enter a name!</source>
        <translation>Vous devez saisir un nom&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must enter a password!</source>
        <translation>Vous devez saisir un mot de passe&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You must enter a cloud school code!</source>
        <translation>Vous devez saisir un code d’établissement cloud&#xa0;!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Connecting to cloud</source>
        <translation>Connexion au cloud</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Too many login attempts.</source>
        <translation>Trop de tentatives de connexion.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Sorry.  Internal error during login.</source>
        <translation>Désolé. Erreur interne pendant la connexion.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sorry.  Unable to reopen previous database.</source>
        <translation>Désolé. Impossible de rouvrir la base de données précédente.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Your name or password are incorrect!</source>
        <translation>Votre nom ou votre mot de passe est incorrect&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are not a known user!

If you have logged in previously, you might have spelt your name incorrectly, so you should try again.

Otherwise, click on the &apos;Register&apos; button to enrol in the software.</source>
        <translation>Vous n’êtes pas un utilisateur connu&#xa0;!

Si vous vous êtes déjà connecté, vous avez peut-être mal orthographié votre nom&#xa0;: réessayez.

Sinon, cliquez sur le bouton «&#xa0;S’inscrire&#xa0;» pour vous inscrire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are not a known user!

If you have logged in previously, you might have spelt your name incorrectly, so you should try again.

Otherwise, please see your Teacher or Administrator for access.</source>
        <translation>Vous n’êtes pas un utilisateur connu&#xa0;!

Si vous vous êtes déjà connecté, vous avez peut-être mal orthographié votre nom&#xa0;: réessayez.

Sinon, adressez-vous à votre professeur ou à votre administrateur pour obtenir un accès.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your password was incorrect!</source>
        <translation>Votre mot de passe est incorrect&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Ti18nSystem</name>
    <message>
        <location filename="../../../app/i18n.cpp" line="+237"/>
        <source>Language code %1</source>
        <translation>Code de langue %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
</context>
</TS>
