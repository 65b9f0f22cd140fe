<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TCheckUpdate</name>
    <message>
        <location filename="../../../exchange/checkupdate.cpp" line="+70"/>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>There are content updates available.</source>
        <translation>Des mises à jour du contenu sont disponibles.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update content</source>
        <translation>Mettre à jour le contenu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Problem checking for updates</source>
        <translation>Problème lors de la recherche de mises à jour</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Returned xml missing program %1.</source>
        <translation>Le XML reçu ne contient pas le logiciel %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your version is %1</source>
        <translation>Votre version&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated version is %1</source>
        <translation>Version à jour&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid current_version &apos;%1&apos;</source>
        <translation>current_version «&#xa0;%1&#xa0;» non valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid product_version &apos;%1&apos;</source>
        <translation>product_version «&#xa0;%1&#xa0;» non valide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are connected to a Cloud service.  Do not upgrade your %1 software unless directed to by your teacher.</source>
        <translation>Vous êtes connecté à un service cloud. Ne mettez pas à jour votre logiciel %1 sans l’instruction de votre professeur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A newer version of %1 is available</source>
        <translation>Une nouvelle version de %1 est disponible</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; to download the update.</source>
        <translation>Veuillez &lt;a href=&quot;%1&quot;&gt;cliquer ici&lt;/a&gt; pour télécharger la mise à jour.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please download the update from %1.</source>
        <translation>Veuillez télécharger la mise à jour depuis %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already have the latest version of %1 installed.</source>
        <translation>Vous disposez déjà de la dernière version de %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is a problem with the %1 update server.  Please contact Korvun Software.</source>
        <translation>Le serveur de mise à jour de %1 rencontre un problème. Veuillez contacter Korvun Software.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Content version %1 does not match the range of %2 to %3 for database version %4.</source>
        <translation>La version du contenu %1 ne correspond pas à la plage de %2 à %3 de la version %4 de la base de données.</translation>
    </message>
    <message>
        <location filename="../../../exchange/contentupdate.cpp" line="+49"/>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
</context>
<context>
    <name>TContentUpdate</name>
    <message>
        <location line="-24"/>
        <source>Processing content updates</source>
        <translation>Traitement des mises à jour du contenu</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Internal error: Content version %1 does not match the range of %2 to %3 for database version %4.</source>
        <translation>Erreur interne&#xa0;: la version du contenu %1 ne correspond pas à la plage de %2 à %3 de la version %4 de la base de données.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Internal error: To-version %1 does not match the range of %2 to %3 for database version %4.</source>
        <translation>Erreur interne&#xa0;: la version cible %1 ne correspond pas à la plage de %2 à %3 de la version %4 de la base de données.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Getting content update %1</source>
        <translation>Téléchargement de la mise à jour du contenu %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Applying content update %1 has left the database with value %2.</source>
        <translation>L’application de la mise à jour du contenu %1 a laissé la base de données à la valeur %2.</translation>
    </message>
</context>
<context>
    <name>TGetProgramVersions</name>
    <message>
        <location line="-97"/>
        <source>Returned xml is invalid or missing program_info tag.</source>
        <translation>Le XML reçu n’est pas valide ou n’a pas de balise program_info.</translation>
    </message>
</context>
<context>
    <name>TGetSmallFileFromUrl</name>
    <message>
        <location filename="../../../exchange/smallfile.cpp" line="+17"/>
        <source>The file on the server is too large (more than %1 MB).</source>
        <translation>Le fichier du serveur est trop volumineux (plus de %1 Mo).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address %1 is not allowed.</source>
        <translation>L’adresse %1 n’est pas autorisée.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>We couldn&apos;t access the information on the server.  Error code %1.</source>
        <translation>Nous n’avons pas pu accéder aux informations du serveur. Code d’erreur %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>We couldn&apos;t connect to the server - check your internet connection and try again.  Error code %1.</source>
        <translation>Nous n’avons pas pu nous connecter au serveur&#xa0;: vérifiez votre connexion à Internet et réessayez. Code d’erreur %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unexpected status %1 returned.</source>
        <translation>État inattendu reçu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Returned information is empty.</source>
        <translation>Les informations reçues sont vides.</translation>
    </message>
</context>
<context>
    <name>TXmlExport</name>
    <message>
        <location filename="../../../exchange/exchangefile.cpp" line="+176"/>
        <source>SaveEncrypted: Unable to open file for output</source>
        <translation>SaveEncrypted&#xa0;: impossible d’ouvrir le fichier en écriture</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>SaveEncrypted: Unable to write the file</source>
        <translation>SaveEncrypted&#xa0;: impossible d’écrire le fichier</translation>
    </message>
    <message>
        <location filename="../../../exchange/xmlexport.cpp" line="+24"/>
        <source>Exporting</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cancelled by user</source>
        <translation>Annulé par l’utilisateur</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Unable to get DBVersion</source>
        <translation>Impossible d’obtenir DBVersion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting course</source>
        <translation>Exportation du cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting syllabus</source>
        <translation>Exportation du programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting test</source>
        <translation>Exportation de l’évaluation</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Course %1 is not on file.</source>
        <translation>Le cours %1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test %1 is not on file.</source>
        <translation>L’évaluation %1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllabus %1 is not on file.</source>
        <translation>Le programme %1 n’existe pas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There was an error when exporting your course.</source>
        <translation>Une erreur s’est produite lors de l’exportation de votre cours.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error when exporting your syllabus.</source>
        <translation>Une erreur s’est produite lors de l’exportation de votre programme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error when exporting your test.</source>
        <translation>Une erreur s’est produite lors de l’exportation de votre évaluation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: </source>
        <translation>Erreur&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML file: </source>
        <translation>Fichier XML&#xa0;: </translation>
    </message>
    <message>
        <location line="+31"/>
        <source>CheckLevel: Unable to prepare select on V_CHOSCAREL_RELATION</source>
        <translation>CheckLevel&#xa0;: impossible de préparer la sélection sur V_CHOSCAREL_RELATION</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CheckLevel: Unable to execute select on V_CHOSCAREL_RELATION</source>
        <translation>CheckLevel&#xa0;: impossible d’exécuter la sélection sur V_CHOSCAREL_RELATION</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CheckContentTable: Unable to prepare select on table &apos;%1&apos; field &apos;%2&apos;</source>
        <translation>CheckContentTable&#xa0;: impossible de préparer la sélection sur la table «&#xa0;%1&#xa0;», champ «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CheckContentTable: Unable to execute select on table &apos;%1&apos; field &apos;%2&apos;</source>
        <translation>CheckContentTable&#xa0;: impossible d’exécuter la sélection sur la table «&#xa0;%1&#xa0;», champ «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>GetIntList: Unable to execute select</source>
        <translation>GetIntList&#xa0;: impossible d’exécuter la sélection</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>GetCourseSyllabi: Unable to prepare select</source>
        <translation>GetCourseSyllabi&#xa0;: impossible de préparer la sélection</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>GetCourseTests: Unable to prepare select</source>
        <translation>GetCourseTests&#xa0;: impossible de préparer la sélection</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>GetSyllabusTopics: Unable to prepare select</source>
        <translation>GetSyllabusTopics&#xa0;: impossible de préparer la sélection</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The item that you are exporting contains custom library content or questions, which are not currently supported.</source>
        <translation>L’élément que vous exportez contient du contenu ou des questions de bibliothèque personnalisés, ce qui n’est pas encore pris en charge.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OutputQuery: Unable to execute select</source>
        <translation>OutputQuery&#xa0;: impossible d’exécuter la sélection</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>OutputContentTables: Unrecognised field &apos;%1&apos;</source>
        <translation>OutputContentTables&#xa0;: champ «&#xa0;%1&#xa0;» non reconnu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OutputContentTables: Unable to prepare select on table &apos;%1&apos; field &apos;%2&apos;</source>
        <translation>OutputContentTables&#xa0;: impossible de préparer la sélection sur la table «&#xa0;%1&#xa0;», champ «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OutputContentTables: Unable to prepare select on C_SCALE_HOMEKEYS</source>
        <translation>OutputContentTables&#xa0;: impossible de préparer la sélection sur C_SCALE_HOMEKEYS</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OutputContentTables: Unable to prepare select on C_CHORD_CONTEXT_L</source>
        <translation>OutputContentTables&#xa0;: impossible de préparer la sélection sur C_CHORD_CONTEXT_L</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OutputContentTables: Unable to prepare select on C_CHORDSCALE_RELATION</source>
        <translation>OutputContentTables&#xa0;: impossible de préparer la sélection sur C_CHORDSCALE_RELATION</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+12"/>
        <source>OutputCourse: Unable to prepare select on G_DRILL_OPTIONS</source>
        <translation>OutputCourse&#xa0;: impossible de préparer la sélection sur G_DRILL_OPTIONS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OutputCourse: Unable to prepare select on G_COURSE</source>
        <translation>OutputCourse&#xa0;: impossible de préparer la sélection sur G_COURSE</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exporting course %1</source>
        <translation>Exportation du cours %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OutputCourse: Unable to prepare select on %1</source>
        <translation>OutputCourse&#xa0;: impossible de préparer la sélection sur %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OutputSyllabus: Unable to prepare select on G_DRILL_OPTIONS</source>
        <translation>OutputSyllabus&#xa0;: impossible de préparer la sélection sur G_DRILL_OPTIONS</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OutputSyllabus: Unable to prepare select on G_SYLLABUS</source>
        <translation>OutputSyllabus&#xa0;: impossible de préparer la sélection sur G_SYLLABUS</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exporting syllabus %1</source>
        <translation>Exportation du programme %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OutputSyllabus: Unable to prepare select on G_DRILL_SOLFEGE</source>
        <translation>OutputSyllabus&#xa0;: impossible de préparer la sélection sur G_DRILL_SOLFEGE</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>LevelSubTable: Unable to prepare select on table %1</source>
        <translation>LevelSubTable&#xa0;: impossible de préparer la sélection sur la table %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Saving to file</source>
        <translation>Enregistrement dans le fichier</translation>
    </message>
</context>
<context>
    <name>TXmlImport</name>
    <message>
        <location filename="../../../exchange/exchangefile.cpp" line="-107"/>
        <source>LoadFile: The file holds too many elements, attributes or nesting levels.</source>
        <translation>LoadFile&#xa0;: le fichier contient trop d’éléments, d’attributs ou de niveaux d’imbrication.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LoadFile: Document type declarations are not allowed.</source>
        <translation>LoadFile&#xa0;: les déclarations de type de document ne sont pas autorisées.</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+33"/>
        <source>LoadFile: The file is larger than 64 MB.</source>
        <translation>LoadFile&#xa0;: le fichier dépasse 64 Mo.</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>LoadFile: Invalid hexadecimal text.</source>
        <translation>LoadFile&#xa0;: texte hexadécimal non valide.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>LoadFile: Unable to parse XML</source>
        <translation>LoadFile&#xa0;: impossible d’analyser le XML</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>LoadFile: Unable to open file</source>
        <translation>LoadFile&#xa0;: impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Unable to get DBVersion</source>
        <translation>Impossible d’obtenir DBVersion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected DBVersion %1 is too old</source>
        <translation>La version DBVersion %1 de la base connectée est trop ancienne</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>XML has root node %1, expected %2</source>
        <translation>Le XML a pour nœud racine %1 au lieu de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XML has incompatible DB version %1, expected %2</source>
        <translation>Le XML a une version de base de données incompatible (%1 au lieu de %2)</translation>
    </message>
    <message>
        <location filename="../../../exchange/xmlimport.cpp" line="+37"/>
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ImportFile: Unable to start a transaction.</source>
        <translation>ImportFile&#xa0;: impossible de démarrer une transaction.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ImportFile: Unable to commit.</source>
        <translation>ImportFile&#xa0;: impossible de valider l’enregistrement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1270"/>
        <source>Importing users</source>
        <translation>Importation des utilisateurs</translation>
    </message>
    <message>
        <location line="-1269"/>
        <source>These imported users have no password yet; give them one on the users page: %1</source>
        <translation>Ces utilisateurs importés n’ont pas encore de mot de passe&#xa0;; donnez-leur-en un sur la page des utilisateurs&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file that you are trying to import was created with a different database version to your own.  Please ensure that you are running the latest version - it is available for download from %1.</source>
        <translation>Le fichier que vous essayez d’importer a été créé avec une version de base de données différente de la vôtre. Vérifiez que vous utilisez la dernière version&#xa0;: elle peut être téléchargée depuis %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you continue to receive this error, ensure that the person who has exported the file has also updated to the latest version.</source>
        <translation>Si cette erreur persiste, vérifiez que la personne qui a exporté le fichier utilise elle aussi la dernière version.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Import cancelled!</source>
        <translation>Importation annulée&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file that you are trying to import is not a valid %1 file.</source>
        <translation>Le fichier que vous essayez d’importer n’est pas un fichier %1 valide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There was an error when importing the file.</source>
        <translation>Une erreur s’est produite lors de l’importation du fichier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: </source>
        <translation>Erreur&#xa0;: </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Importing %1 version %2 into database version %3</source>
        <translation>Importation de %1 version %2 dans la base de données version %3</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The Test that you are wanting to import uses topics from %2, which are not in this program %1.  Please import it using %2.</source>
        <translation>L’évaluation que vous voulez importer utilise des sujets de %2, qui ne figurent pas dans ce logiciel %1. Veuillez l’importer avec %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Course that you are wanting to import uses topics from %2, which are not in this program %1.  Please import it using %2.</source>
        <translation>Le cours que vous voulez importer utilise des sujets de %2, qui ne figurent pas dans ce logiciel %1. Veuillez l’importer avec %2.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Unknown top node &apos;%1&apos;</source>
        <translation>Nœud de premier niveau «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>GetID: Unable to get new key for &apos;%1&apos;</source>
        <translation>GetID&#xa0;: impossible d’obtenir une nouvelle clé pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>GetID: Unexpected result %1 for &apos;%2&apos;</source>
        <translation>GetID&#xa0;: résultat inattendu %1 pour «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+109"/>
        <location line="+428"/>
        <source>InsertRow: Table &apos;%1&apos; is not accepted here</source>
        <translation>InsertRow&#xa0;: la table «&#xa0;%1&#xa0;» n’est pas acceptée ici</translation>
    </message>
    <message>
        <location line="-533"/>
        <location line="+824"/>
        <source>FindName: Unable to prepare select for table &apos;%1&apos; key &apos;%2&apos; name &apos;%3&apos;</source>
        <translation>FindName&#xa0;: impossible de préparer la sélection pour la table «&#xa0;%1&#xa0;», clé «&#xa0;%2&#xa0;», nom «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <location line="-820"/>
        <location line="+826"/>
        <source>FindName: Unable to execute select for table &apos;%1&apos;</source>
        <translation>FindName&#xa0;: impossible d’exécuter la sélection pour la table «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="-814"/>
        <source>KeyExists: Unable to prepare select for table &apos;%1&apos; key &apos;%2&apos; name &apos;%3&apos;</source>
        <translation>KeyExists&#xa0;: impossible de préparer la sélection pour la table «&#xa0;%1&#xa0;», clé «&#xa0;%2&#xa0;», nom «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>KeyExists: Unable to execute select for table &apos;%1&apos;</source>
        <translation>KeyExists&#xa0;: impossible d’exécuter la sélection pour la table «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>FixupName: Unable to prepare select for table &apos;%1&apos; name &apos;%2&apos;</source>
        <translation>FixupName&#xa0;: impossible de préparer la sélection pour la table «&#xa0;%1&#xa0;», nom «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Imported</source>
        <translation>Importé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FixupName: Unable to execute select for table &apos;%1&apos;</source>
        <translation>FixupName&#xa0;: impossible d’exécuter la sélection pour la table «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+876"/>
        <location line="+90"/>
        <source>FixupReference: Old key for node &apos;%1&apos; field &apos;%2&apos; value %3 not found</source>
        <translation>FixupReference&#xa0;: ancienne clé introuvable pour le nœud «&#xa0;%1&#xa0;», champ «&#xa0;%2&#xa0;», valeur %3</translation>
    </message>
    <message>
        <location line="-953"/>
        <source>Old key %1 already in map for field &apos;%2.%3&apos; </source>
        <translation>L’ancienne clé %1 figure déjà dans la table de correspondance du champ «&#xa0;%2.%3&#xa0;» </translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+20"/>
        <source>InsertRow: Table &apos;%1&apos; has no column &apos;%2&apos;</source>
        <translation>InsertRow&#xa0;: la table «&#xa0;%1&#xa0;» n’a pas de colonne «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unable to prepare %2 for &apos;%1&apos;</source>
        <translation>Impossible de préparer %2 pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1032"/>
        <source>Unable to execute %2 for &apos;%1&apos;</source>
        <translation>Impossible d’exécuter %2 pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="-983"/>
        <source>Cancelled by user</source>
        <translation>Annulé par l’utilisateur</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Unexpected scale sub-node &apos;%1&apos;</source>
        <translation>Sous-nœud de gamme «&#xa0;%1&#xa0;» inattendu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>InputScaleSub: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation>InputScaleSub&#xa0;: le nœud «&#xa0;%1&#xa0;» a des sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>InputChord: Has unexpected sub-nodes on older version</source>
        <translation>InputChord&#xa0;: sous-nœuds inattendus dans une version antérieure</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unexpected chord sub-node &apos;%1&apos;</source>
        <translation>Sous-nœud d’accord «&#xa0;%1&#xa0;» inattendu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>InputChordSub: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation>InputChordSub&#xa0;: le nœud «&#xa0;%1&#xa0;» a des sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>InputConcept: Has unexpected sub-nodes</source>
        <translation>InputConcept&#xa0;: sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>InputTerm: Has unexpected sub-nodes</source>
        <translation>InputTerm&#xa0;: sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>InputChordScale: Has unexpected sub-nodes</source>
        <translation>InputChordScale&#xa0;: sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>InputChordScale: Unable to prepare select</source>
        <translation>InputChordScale&#xa0;: impossible de préparer la sélection</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>InputChordScale: Unable to execute select</source>
        <translation>InputChordScale&#xa0;: impossible d’exécuter la sélection</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>InputDrillOptions: Has unexpected sub-nodes</source>
        <translation>InputDrillOptions&#xa0;: sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A syllabus already exists with name &apos;%2&apos; (imported id %1)</source>
        <translation>Un programme nommé «&#xa0;%2&#xa0;» existe déjà (identifiant importé %1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Skipping matching syllabus %1</source>
        <translation>Programme identique %1 ignoré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Levels in syllabus %1 are missing. This is typically caused by Korvun Software syllabus changes and is not a problem.</source>
        <translation>Des niveaux du programme %1 sont absents. Cela vient en général de modifications des programmes par Korvun Software et n’est pas un problème.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Importing syllabus %1</source>
        <translation>Importation du programme %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <source>Unable to read existing syllabus levels %1.</source>
        <translation>Impossible de lire les niveaux existants du programme %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unable to read existing syllabus imported flag %1.</source>
        <translation>Impossible de lire l’indicateur d’importation du programme existant %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import locked syllabus?</source>
        <translation>Importer un programme verrouillé&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You already have the original version of the syllabus &apos;%1&apos; on your system.  The version that you are importing would be locked.  You can continue to import this syllabus but you will import a copy of the syllabus, it won&apos;t overwrite your original.

Do you wish to continue the import?</source>
        <translation>Vous avez déjà la version originale du programme «&#xa0;%1&#xa0;» sur votre système. La version que vous importez serait verrouillée. Vous pouvez poursuivre l’importation, mais vous importerez une copie du programme&#xa0;: elle ne remplacera pas votre original.

Voulez-vous poursuivre l’importation&#xa0;?</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Replace existing syllabus?</source>
        <translation>Remplacer le programme existant&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The syllabus you are importing, &apos;%1&apos; is already present in your system.  If you choose to replace it then we will transfer any existing results and test entries that are linked to the new version of the syllabus, where possible.  Any results or test entries that we can&apos;t match will be LOST.

This process may take some time, depending on the volume of results.

Do you wish to replace your current &apos;%1&apos; syllabus?</source>
        <translation>Le programme que vous importez, «&#xa0;%1&#xa0;», est déjà présent sur votre système. Si vous choisissez de le remplacer, nous transférerons, dans la mesure du possible, les résultats et les étapes d’évaluation existants liés à la nouvelle version du programme. Les résultats ou étapes d’évaluation que nous ne pourrons pas faire correspondre seront PERDUS.

Cette opération peut prendre un certain temps, selon le volume des résultats.

Voulez-vous remplacer votre programme actuel «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replacing syllabus %1</source>
        <translation>Remplacement du programme %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>InputLevel: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation>InputLevel&#xa0;: le nœud «&#xa0;%1&#xa0;» a des sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>InputLevel: Invalid syllabus sub-node &apos;%1&apos;, expected G_LEVEL</source>
        <translation>InputLevel&#xa0;: sous-nœud de programme «&#xa0;%1&#xa0;» non valide, G_LEVEL attendu</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+4"/>
        <source>InsertSubLevel: Unable to read the tables of topic %1</source>
        <translation>InsertSubLevel&#xa0;: impossible de lire les tables du sujet %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>InsertSubLevel: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation>InsertSubLevel&#xa0;: le nœud «&#xa0;%1&#xa0;» a des sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>FixupChordScale: Node is &apos;%1&apos;, expected &apos;%2&apos;</source>
        <translation>FixupChordScale&#xa0;: le nœud est «&#xa0;%1&#xa0;» au lieu de «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>FixupChordScale: Found sub-node &apos;%1&apos;, expected C_CHORDSCALE_RELATION</source>
        <translation>FixupChordScale&#xa0;: sous-nœud «&#xa0;%1&#xa0;» trouvé, C_CHORDSCALE_RELATION attendu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to prepare delete for C_CHORDSCALE_RELATION</source>
        <translation>Impossible de préparer la suppression pour C_CHORDSCALE_RELATION</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to execute delete for C_CHORDSCALE_RELATION</source>
        <translation>Impossible d’exécuter la suppression pour C_CHORDSCALE_RELATION</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Updating pulse tapping accuracy</source>
        <translation>Mise à jour de la précision de la frappe de la pulsation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UpdatePultapAccuracy: Unable to prepare update</source>
        <translation>UpdatePultapAccuracy&#xa0;: impossible de préparer la mise à jour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UpdatePultapAccuracy: Unable to execute update</source>
        <translation>UpdatePultapAccuracy&#xa0;: impossible d’exécuter la mise à jour</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Updating tuplets</source>
        <translation>Mise à jour des n-olets</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UpdateTuplets: Unable to prepare insert</source>
        <translation>UpdateTuplets&#xa0;: impossible de préparer l’insertion</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UpdateTuplets: Unable to execute insert</source>
        <translation>UpdateTuplets&#xa0;: impossible d’exécuter l’insertion</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ReplaceSyllabus: Unable to prepare replace syllabus</source>
        <translation>ReplaceSyllabus&#xa0;: impossible de préparer le remplacement du programme</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ReplaceSyllabus: Unable to execute replace syllabus</source>
        <translation>ReplaceSyllabus&#xa0;: impossible d’exécuter le remplacement du programme</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A test already exists with name &apos;%2&apos; (id %1)</source>
        <translation>Une évaluation nommée «&#xa0;%2&#xa0;» existe déjà (identifiant %1)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A course already exists with name &apos;%2&apos; (id %1)</source>
        <translation>Un cours nommé «&#xa0;%2&#xa0;» existe déjà (identifiant %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipping matching course %1</source>
        <translation>Cours identique %1 ignoré</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Unable to read existing course imported flag %1.</source>
        <translation>Impossible de lire l’indicateur d’importation du cours existant %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import locked test?</source>
        <translation>Importer une évaluation verrouillée&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import locked course?</source>
        <translation>Importer un cours verrouillé&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already have the original version of the test &apos;%1&apos; on your system.  The version that you are importing would be locked.  You can continue to import this test but you will import a copy, it won&apos;t overwrite your original.

Do you wish to continue the import?</source>
        <translation>Vous avez déjà la version originale de l’évaluation «&#xa0;%1&#xa0;» sur votre système. La version que vous importez serait verrouillée. Vous pouvez poursuivre l’importation, mais vous importerez une copie&#xa0;: elle ne remplacera pas votre original.

Voulez-vous poursuivre l’importation&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You already have the original version of the course &apos;%1&apos; on your system.  The version that you are importing would be locked.  You can continue to import this course but you will import a copy, it won&apos;t overwrite your original.

Do you wish to continue the import?</source>
        <translation>Vous avez déjà la version originale du cours «&#xa0;%1&#xa0;» sur votre système. La version que vous importez serait verrouillée. Vous pouvez poursuivre l’importation, mais vous importerez une copie&#xa0;: elle ne remplacera pas votre original.

Voulez-vous poursuivre l’importation&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Importing test %1</source>
        <translation>Importation de l’évaluation %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Importing course %1</source>
        <translation>Importation du cours %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace existing test?</source>
        <translation>Remplacer l’évaluation existante&#xa0;?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace existing course?</source>
        <translation>Remplacer le cours existant&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test you are importing, &apos;%1&apos; is already present in your system.  If you choose to replace it then we will transfer any existing results that are linked to the new version of the test, where possible.  Any results that we can&apos;t match will be LOST.

This process may take some time, depending on the volume of results.

Do you wish to replace your current &apos;%1&apos; test?</source>
        <translation>L’évaluation que vous importez, «&#xa0;%1&#xa0;», est déjà présente sur votre système. Si vous choisissez de la remplacer, nous transférerons, dans la mesure du possible, les résultats existants liés à la nouvelle version de l’évaluation. Les résultats que nous ne pourrons pas faire correspondre seront PERDUS.

Cette opération peut prendre un certain temps, selon le volume des résultats.

Voulez-vous remplacer votre évaluation actuelle «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The course you are importing, &apos;%1&apos; is already present in your system.  If you choose to replace it then we will transfer any existing results that are linked to the new version of the course, where possible.  Any results that we can&apos;t match will be LOST.

This process may take some time, depending on the volume of results.

Do you wish to replace your current &apos;%1&apos; course?</source>
        <translation>Le cours que vous importez, «&#xa0;%1&#xa0;», est déjà présent sur votre système. Si vous choisissez de le remplacer, nous transférerons, dans la mesure du possible, les résultats existants liés à la nouvelle version du cours. Les résultats que nous ne pourrons pas faire correspondre seront PERDUS.

Cette opération peut prendre un certain temps, selon le volume des résultats.

Voulez-vous remplacer votre cours actuel «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replacing test %1</source>
        <translation>Remplacement de l’évaluation %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replacing course %1</source>
        <translation>Remplacement du cours %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Would you like to assign the imported test to the Default Class - highly recommended!

(if the test is not assigned to any classes, then you won&apos;t be able to use it)</source>
        <translation>Voulez-vous attribuer l’évaluation importée à la Classe par défaut&#xa0;? C’est vivement recommandé&#xa0;!

(si l’évaluation n’est attribuée à aucune classe, vous ne pourrez pas l’utiliser)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to assign the imported course to the Default Class - highly recommended!

(if the course is not assigned to any classes, then you won&apos;t be able to use it)</source>
        <translation>Voulez-vous attribuer le cours importé à la Classe par défaut&#xa0;? C’est vivement recommandé&#xa0;!

(si le cours n’est attribué à aucune classe, vous ne pourrez pas l’utiliser)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign Default Class</source>
        <translation>Attribuer la Classe par défaut</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>InputCourseEntry: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation>InputCourseEntry&#xa0;: le nœud «&#xa0;%1&#xa0;» a des sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Unexpected course sub-node &apos;%1&apos;</source>
        <translation>Sous-nœud de cours «&#xa0;%1&#xa0;» inattendu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ReplaceCourse: Unable to prepare replace course</source>
        <translation>ReplaceCourse&#xa0;: impossible de préparer le remplacement du cours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ReplaceCourse: Unable to execute replace course</source>
        <translation>ReplaceCourse&#xa0;: impossible d’exécuter le remplacement du cours</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>Add Default Class to imported course &apos;%1&apos;</source>
        <translation>Ajout de la Classe par défaut au cours importé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Importing 3.5 test %1</source>
        <translation>Importation de l’évaluation 3.5 %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>InputTestEntry35: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation>InputTestEntry35&#xa0;: le nœud «&#xa0;%1&#xa0;» a des sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unexpected 3.5 test sub-node &apos;%1&apos;</source>
        <translation>Sous-nœud d’évaluation 3.5 «&#xa0;%1&#xa0;» inattendu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>InputTestEntry35: Unable to prepare select</source>
        <translation>InputTestEntry35&#xa0;: impossible de préparer la sélection</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>InputTestEntry35: Unable to execute select</source>
        <translation>InputTestEntry35&#xa0;: impossible d’exécuter la sélection</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Importing classes</source>
        <translation>Importation des classes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unknown classes node &apos;%1&apos;</source>
        <translation>Nœud de classes «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+31"/>
        <source>Class node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation>Le nœud de classe «&#xa0;%1&#xa0;» a des sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Class &apos;%1&apos; has unexpected standard id %2</source>
        <translation>La classe «&#xa0;%1&#xa0;» a un identifiant standard inattendu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Unknown users node &apos;%1&apos;</source>
        <translation>Nœud d’utilisateurs «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>User node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation>Le nœud d’utilisateur «&#xa0;%1&#xa0;» a des sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>UserClass node %1,%2 has unexpected sub-nodes</source>
        <translation>Le nœud UserClass %1,%2 a des sous-nœuds inattendus</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Updating class-user</source>
        <translation>Mise à jour des professeurs des classes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to prepare class user update</source>
        <translation>Impossible de préparer la mise à jour du professeur de la classe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to execute class user update</source>
        <translation>Impossible d’exécuter la mise à jour du professeur de la classe</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>UpdateClassSyllabus: Unable to update class syllabus</source>
        <translation>UpdateClassSyllabus&#xa0;: impossible de mettre à jour le programme de la classe</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>UpdateClassSyllabus: Unable to read class syllabus</source>
        <translation>UpdateClassSyllabus&#xa0;: impossible de lire le programme de la classe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UpdateClassSyllabus: Unable to insert class syllabus</source>
        <translation>UpdateClassSyllabus&#xa0;: impossible d’insérer le programme de la classe</translation>
    </message>
</context>
</TS>
