<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TEditUser</name>
    <message>
        <location filename="../../../users/edituser.cpp" line="+180"/>
        <source>User Name:</source>
        <translation>Identifiant&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name:</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password (repeated):</source>
        <translation>Mot de passe (confirmation)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External ID:</source>
        <translation>Identifiant externe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access:</source>
        <translation>Accès&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instrument:</source>
        <translation>Instrument&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use instrument clef(s) in drills</source>
        <translation>Utiliser les clés de l’instrument dans les exercices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Classes:</source>
        <translation>Classes&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Programs:</source>
        <translation>Logiciels&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selvane</source>
        <translation>Selvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vellomir</source>
        <translation>Vellomir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show message for correct answers</source>
        <translation>Afficher un message pour les bonnes réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Must change password at next login</source>
        <translation>Doit changer de mot de passe à la prochaine connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Voice Type:</source>
        <translation>Type de voix&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor</source>
        <translation>Ténor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Range:</source>
        <translation>Tessiture vocale&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <location line="+300"/>
        <source>You must enter a user name!</source>
        <translation>Vous devez saisir un identifiant&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please enter a different user name.

The user name that you have entered is already in use.</source>
        <translation>Veuillez saisir un autre identifiant.

L’identifiant que vous avez saisi est déjà utilisé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You have not entered a password!  Remember to enter it in BOTH password fields.</source>
        <translation>Vous n’avez pas saisi de mot de passe&#xa0;! N’oubliez pas de le saisir dans LES DEUX champs de mot de passe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must enter your password in BOTH password fields!</source>
        <translation>Vous devez saisir votre mot de passe dans LES DEUX champs de mot de passe&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must enter the same password in BOTH password fields!</source>
        <translation>Vous devez saisir le même mot de passe dans LES DEUX champs de mot de passe&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your password must be entered in both fields identically!</source>
        <translation>Votre mot de passe doit être saisi de façon identique dans les deux champs&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password must be entered in both fields identically!</source>
        <translation>Le mot de passe doit être saisi de façon identique dans les deux champs&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must enter your password!</source>
        <translation>Vous devez saisir votre mot de passe&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must enter the password!</source>
        <translation>Vous devez saisir le mot de passe&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your password is not strong enough:

</source>
        <translation>Votre mot de passe n’est pas assez sûr&#xa0;:

</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The password is not strong enough:

</source>
        <translation>Le mot de passe n’est pas assez sûr&#xa0;:

</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You must specify your voice type!</source>
        <translation>Vous devez indiquer votre type de voix&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You must specify the voice type!</source>
        <translation>Vous devez indiquer le type de voix&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must set a vocal range that is at least a %1 in size (aurally).</source>
        <translation>Vous devez définir une tessiture vocale d’au moins une %1 (à l’oreille).</translation>
    </message>
    <message>
        <location line="+264"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Not selected</source>
        <translation>Non sélectionné</translation>
    </message>
</context>
<context>
    <name>TLicenseViewer</name>
    <message>
        <location filename="../../../users/licenceviewer.cpp" line="+106"/>
        <source>License agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please read through the agreement to enable the acceptance box and button.  Use the scroll bar to move down.</source>
        <translation>Veuillez lire le contrat jusqu’au bout pour activer la case et le bouton d’acceptation. Utilisez la barre de défilement pour descendre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I accept the terms and conditions of this agreement.</source>
        <translation>J’accepte les termes et conditions de ce contrat.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>I accept</source>
        <translation>J’accepte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You have not accepted the agreement and you will NOT be able to use the software without accepting the agreement.

Are you sure you wish to close?</source>
        <translation>Vous n’avez pas accepté le contrat et vous ne pourrez PAS utiliser le logiciel sans l’accepter.

Voulez-vous vraiment fermer&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have not accepted the aggreement.</source>
        <translation>Vous n’avez pas accepté le contrat.</translation>
    </message>
</context>
<context>
    <name>TSchoolMessage</name>
    <message>
        <location filename="../../../users/schoolmessage.cpp" line="+135"/>
        <source>Each message must have a name and some text!</source>
        <translation>Chaque message doit avoir un nom et un texte&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The display finish time must be after the start time.</source>
        <translation>L’heure de fin d’affichage doit être postérieure à l’heure de début.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The message must be enabled for at least one application.</source>
        <translation>Le message doit être activé pour au moins une application.</translation>
    </message>
</context>
<context>
    <name>TSchoolMessageWidget</name>
    <message>
        <location line="+164"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>TUser</name>
    <message>
        <location filename="../../../users/passwordrules.cpp" line="+22"/>
        <source>- must be at least %1 characters
</source>
        <translation>- doit comporter au moins %1 caractères
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- must not contain spaces
</source>
        <translation>- ne doit pas contenir d’espaces
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>- contains non-printable characters
</source>
        <translation>- contient des caractères non imprimables
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- must contain at least one digit
</source>
        <translation>- doit contenir au moins un chiffre
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- must contain both uppercase and lowercase characters
</source>
        <translation>- doit contenir des majuscules et des minuscules
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>- must contain at least one non-alpanumeric character
</source>
        <translation>- doit contenir au moins un caractère non alphanumérique
</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>No results returned from USER_CHECK_NAME</source>
        <translation>Aucun résultat renvoyé par USER_CHECK_NAME</translation>
    </message>
    <message>
        <location filename="../../../users/user.cpp" line="+444"/>
        <source>Each user must have a name!</source>
        <translation>Chaque utilisateur doit avoir un nom&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each user must have a password!</source>
        <translation>Chaque utilisateur doit avoir un mot de passe&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each user must belong to a class!</source>
        <translation>Chaque utilisateur doit appartenir à une classe&#xa0;!</translation>
    </message>
    <message>
        <location line="+49"/>
        <source> &lt; NEW USER &gt; </source>
        <translation> &lt; NOUVEL UTILISATEUR &gt; </translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tenor</source>
        <translation>Ténor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
</context>
<context>
    <name>TUserClassEditor</name>
    <message>
        <location filename="../../../users/userclasseditor.cpp" line="+9"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
</context>
<context>
    <name>TUserImport</name>
    <message>
        <location filename="../../../users/userimport.cpp" line="+176"/>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file is empty</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>File is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown column header &apos;%1&apos;.</source>
        <translation>En-tête de colonne inconnu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>You must include the column header %1.</source>
        <translation>Vous devez inclure l’en-tête de colonne %1.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Line %1:  a quoted field is not closed.</source>
        <translation>Ligne %1&#xa0;: un champ entre guillemets n’est pas fermé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line %1:  Expected %2 columns, found %3.</source>
        <translation>Ligne %1&#xa0;: %2 colonnes attendues, %3 trouvées.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Line %1:  %2 &quot;%5&quot; length %3 is longer than the maximum allowed %4.</source>
        <translation>Ligne %1&#xa0;: la longueur %3 de %2 «&#xa0;%5&#xa0;» dépasse le maximum autorisé de %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line %1:  %2 or %3 value is empty.</source>
        <translation>Ligne %1&#xa0;: la valeur %2 ou %3 est vide.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1:  the password for %2 is not strong enough: %3</source>
        <translation>Ligne %1&#xa0;: le mot de passe de %2 n’est pas assez sûr&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
</context>
<context>
    <name>TUserList</name>
    <message>
        <location filename="../../../users/userlist.cpp" line="+353"/>
        <source>Unable to open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to write file %1</source>
        <translation>Impossible d’écrire le fichier %1</translation>
    </message>
</context>
<context>
    <name>TfrmLoginNew</name>
    <message>
        <location filename="../../../users/loginnew.cpp" line="+62"/>
        <source>New User</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Sorry.  We couldn&apos;t enrol you due to database problem.</source>
        <translation>Désolé. Nous n’avons pas pu vous inscrire à cause d’un problème de base de données.</translation>
    </message>
</context>
<context>
    <name>TfrmMustChangePassword</name>
    <message>
        <location filename="../../../users/mustchangepassword.cpp" line="+56"/>
        <source>Change your password</source>
        <translation>Changez votre mot de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You must change the password to a different one!</source>
        <translation>Vous devez choisir un mot de passe différent&#xa0;!</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+7"/>
        <source>We couldn&apos;t save your user details.</source>
        <translation>Nous n’avons pas pu enregistrer vos informations d’utilisateur.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>We couldn&apos;t save your user program details.</source>
        <translation>Nous n’avons pas pu enregistrer vos informations d’utilisateur propres au logiciel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>We couldn&apos;t commit your user details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement de vos informations d’utilisateur.</translation>
    </message>
</context>
<context>
    <name>UserImportOptionsForm</name>
    <message>
        <location filename="../../../users/userimport.cpp" line="+130"/>
        <source>User Import Preview and Options</source>
        <translation>Aperçu et options de l’importation d’utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Student Import Preview and Options</source>
        <translation>Aperçu et options de l’importation d’élèves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All imported students willl be given STUDENT access. Any duplicate names will be ignored.</source>
        <translation>Tous les élèves importés recevront l’accès ÉLÈVE. Les noms en double seront ignorés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you have not specified a class using the CLASS column for any of your students, then the class chosen below will be automatically assigned.</source>
        <translation>Les élèves pour lesquels vous n’avez pas indiqué de classe dans la colonne CLASS recevront automatiquement la classe choisie ci-dessous.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Password</source>
        <translation>Changement de mot de passe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Many teachers choose to assign a default password for their students and then use the check box below to force their students to choose their own password after they have logged in for the first time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Beaucoup de professeurs attribuent un mot de passe par défaut à leurs élèves, puis cochent la case ci-dessous pour les obliger à choisir leur propre mot de passe après leur première connexion.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Force imported users to change their password next time they login</source>
        <translation>Obliger les utilisateurs importés à changer de mot de passe à leur prochaine connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instruments</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use instrument clef(s) in drills</source>
        <translation>Utiliser les clés de l’instrument dans les exercices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Note that your students will have to select their own instrument under &apos;Change my details&apos;.</source>
        <translation>Notez que vos élèves devront choisir eux-mêmes leur instrument dans «&#xa0;Modifier vos coordonnées&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Programs</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you haven&apos;t specified which programs your students are able to use via the SELVANE and VELLOMIR columns then the defaults shown below will be used.</source>
        <translation>Si vous n’avez pas indiqué dans les colonnes SELVANE et VELLOMIR quels logiciels vos élèves peuvent utiliser, les logiciels par défaut ci-dessous seront utilisés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Default programs:</source>
        <translation>Logiciels par défaut&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selvane</source>
        <translation>Selvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vellomir</source>
        <translation>Vellomir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
</TS>
