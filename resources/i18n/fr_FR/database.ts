<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TDBUpgrade</name>
    <message>
        <location filename="../../../database/upgrade.cpp" line="+97"/>
        <source>Unable to reopen database</source>
        <translation>Impossible de rouvrir la base de données</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>update_content: </source>
        <translation>update_content: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DBUpgrade: </source>
        <translation>DBUpgrade: </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1
Engine Code : %2.</source>
        <translation>%1
Code du moteur&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
Not an engine error.</source>
        <translation>%1
Ce n’est pas une erreur du moteur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
A std::exception &apos;%2&apos; has occured.</source>
        <translation>%1
Une exception std::exception «&#xa0;%2&#xa0;» s’est produite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred - message was:
%1</source>
        <translation>Une erreur s’est produite. Message&#xa0;:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown system exception occured.</source>
        <translation>Une exception système inconnue s’est produite.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>At %2%3 (statement starting on line %1).</source>
        <translation>À %2%3 (instruction commençant à la ligne %1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>versions.xml missing in database upgrade.</source>
        <translation>versions.xml manquant dans la mise à jour de la base de données.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>versions.xml invalid in database upgrade.</source>
        <translation>versions.xml non valide dans la mise à jour de la base de données.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Content version not specified for database upgrade.</source>
        <translation>Version du contenu non indiquée pour la mise à jour de la base de données.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Content version %1 specified for database upgrade does not match the range of %2 to %3 for database version %4.</source>
        <translation>La version du contenu %1 indiquée pour la mise à jour de la base de données ne se trouve pas dans l’intervalle de %2 à %3 de la version %4 de la base de données.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to get content version for upgrade version %1.</source>
        <translation>Impossible d’obtenir la version du contenu de la version de mise à jour %1.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Cannot open task xml file %1</source>
        <translation>Impossible d’ouvrir le fichier XML de tâches %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot parse task xml file %1</source>
        <translation>Impossible d’analyser le fichier XML de tâches %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Task xml file %1 is empty</source>
        <translation>Le fichier XML de tâches %1 est vide</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Sql file %1 is empty</source>
        <translation>Le fichier SQL %1 est vide</translation>
    </message>
    <message>
        <location line="+197"/>
        <source>Couldn&apos;t find resource %1</source>
        <translation>Ressource %1 introuvable</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval sizes are not available for the interval migration.</source>
        <translation>Les tailles des intervalles ne sont pas disponibles pour la migration des intervalles.</translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <location filename="../../../database/cloudconnections.cpp" line="+59"/>
        <source>Cannot return LTI results with this driver</source>
        <translation>Impossible de renvoyer les résultats LTI avec ce pilote</translation>
    </message>
    <message>
        <location filename="../../../database/dbconnections.cpp" line="+291"/>
        <source>Database file: %1</source>
        <translation>Fichier de base de données&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+134"/>
        <source>Error registering database resource file.</source>
        <translation>Erreur d’enregistrement du fichier de ressources de la base de données.</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+4"/>
        <location line="+130"/>
        <source>Resource file: %1</source>
        <translation>Fichier de ressources&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Error opening database in resource file.</source>
        <translation>Erreur d’ouverture de la base de données dans le fichier de ressources.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error creating path to local database file.</source>
        <translation>Erreur de création du chemin du fichier de base de données local.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error creating and opening local database file for writing.</source>
        <translation>Erreur de création et d’ouverture en écriture du fichier de base de données local.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+8"/>
        <location line="+6"/>
        <source>Error writing local database file.</source>
        <translation>Erreur d’écriture du fichier de base de données local.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Error removing existing local database file.</source>
        <translation>Erreur de suppression du fichier de base de données local existant.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+19"/>
        <source>Version table is empty</source>
        <translation>La table des versions est vide</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+16"/>
        <source>Unexpected database version %1</source>
        <translation>Version de base de données inattendue %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unexpected content version %1</source>
        <translation>Version de contenu inattendue %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No results returned from USER_CHECK_NAME</source>
        <translation>Aucun résultat renvoyé par USER_CHECK_NAME</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Content update %1 failed verification.</source>
        <translation>La vérification de la mise à jour du contenu %1 a échoué.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error registering content update %1 resource data with length %2.</source>
        <translation>Erreur d’enregistrement des données de ressource de la mise à jour du contenu %1 d’une longueur de %2.</translation>
    </message>
</context>
<context>
    <name>TDbTransaction</name>
    <message>
        <location filename="../../../database/dbtransaction.cpp" line="+13"/>
        <source>The connection is not open.</source>
        <translation>La connexion n’est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>THttpIBase::Driver</name>
    <message>
        <location filename="../../../database/clouddriver.cpp" line="+425"/>
        <source> blacklisted</source>
        <translation> sur liste noire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> null</source>
        <translation> nul</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Recursive cloud request with %1, last %2</source>
        <translation>Requête cloud récursive avec %1, dernière %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The server did not answer in time. Trying again...</source>
        <translation>Le serveur n’a pas répondu à temps. Nouvel essai…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accessing server</source>
        <translation>Accès au serveur</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Cloud session timeout</source>
        <translation>Expiration de la session cloud</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Cloud network error in query</source>
        <translation>Erreur réseau du cloud pendant la requête</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>We couldn&apos;t connect to your Cloud service.  We recommend that you try again by clicking the Retry button?</source>
        <translation>Nous n’avons pas pu nous connecter à votre service cloud. Nous vous conseillons de réessayer en cliquant sur le bouton Réessayer.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>begin: transaction has already begun</source>
        <translation>begin&#xa0;: la transaction a déjà commencé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>commit: transaction has not begun</source>
        <translation>commit&#xa0;: la transaction n’a pas commencé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cloud network error committing changes</source>
        <translation>Erreur réseau du cloud pendant l’enregistrement des modifications</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>rollback: transaction has not begun</source>
        <translation>rollback&#xa0;: la transaction n’a pas commencé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User cancelled</source>
        <translation>Annulé par l’utilisateur</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Request has timed-out</source>
        <translation>Le délai de la requête a expiré</translation>
    </message>
</context>
<context>
    <name>TSqlQuery</name>
    <message>
        <location filename="../../../database/sqlquery.cpp" line="+197"/>
        <location line="+9"/>
        <source>Executing query: </source>
        <translation>Exécution de la requête&#xa0;: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reading rows: </source>
        <translation>Lecture des lignes&#xa0;: </translation>
    </message>
    <message>
        <location line="+44"/>
        <source>getTableKey: Next failed.</source>
        <translation>getTableKey&#xa0;: échec de Next.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>getTableKey: Invalid value %1 returned.</source>
        <translation>getTableKey&#xa0;: valeur %1 non valide renvoyée.</translation>
    </message>
</context>
</TS>
