<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TReportRun</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>(not completed)</source>
        <translation>(non terminée)</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Activity Summary</source>
        <translation>Synthèse de l’activité</translation>
    </message>
    <message>
        <source>Activity by Date</source>
        <translation>Activité par date</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>All attempts combined</source>
        <translation>Toutes les tentatives réunies</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Répondues</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Tentative</translation>
    </message>
    <message>
        <source>Attempt %1</source>
        <translation>Tentative %1</translation>
    </message>
    <message>
        <source>Attempt score</source>
        <translation>Score de la tentative</translation>
    </message>
    <message>
        <source>Attempt:</source>
        <translation>Tentative&#xa0;:</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Tenté</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Attempts: %1</source>
        <translation>Tentatives&#xa0;: %1</translation>
    </message>
    <message>
        <source>Available:</source>
        <translation>Disponible&#xa0;:</translation>
    </message>
    <message>
        <source>Class Levels</source>
        <translation>Niveaux des classes</translation>
    </message>
    <message>
        <source>Class Syllabuses and Options</source>
        <translation>Programmes et options des classes</translation>
    </message>
    <message>
        <source>Class Topics</source>
        <translation>Sujets des classes</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Classes and availability</source>
        <translation>Classes et disponibilité</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Course Entries</source>
        <translation>Étapes des cours</translation>
    </message>
    <message>
        <source>Course Information</source>
        <translation>Informations sur les cours</translation>
    </message>
    <message>
        <source>Course Results Overall</source>
        <translation>Résultats globaux des cours</translation>
    </message>
    <message>
        <source>Course Results by Entry</source>
        <translation>Résultats des cours par étape</translation>
    </message>
    <message>
        <source>Course Status</source>
        <translation>État des cours</translation>
    </message>
    <message>
        <source>Course:</source>
        <translation>Cours&#xa0;:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Detailed %</source>
        <translation>% détaillé</translation>
    </message>
    <message>
        <source>Detailed Practise Results</source>
        <translation>Résultats d’entraînement détaillés</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Faites</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Percussion</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <source>Inactive Students</source>
        <translation>Élèves inactifs</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernière fois</translation>
    </message>
    <message>
        <source>Last login</source>
        <translation>Dernière connexion</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Dernière fois</translation>
    </message>
    <message>
        <source>Latest result</source>
        <translation>Dernier résultat</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level down %</source>
        <translation>Descente %</translation>
    </message>
    <message>
        <source>Level up %</source>
        <translation>Montée %</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>MIDI keyboard</source>
        <translation>Clavier MIDI</translation>
    </message>
    <message>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
    <message>
        <source>Minimum level</source>
        <translation>Niveau minimal</translation>
    </message>
    <message>
        <source>Minimum questions</source>
        <translation>Questions min.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No results for these selections.</source>
        <translation>Aucun résultat pour ces sélections.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Not attempted</source>
        <translation>Aucune tentative</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Practise Results Overall</source>
        <translation>Résultats d’entraînement globaux</translation>
    </message>
    <message>
        <source>Practise Results by Syllabus</source>
        <translation>Résultats d’entraînement par programme</translation>
    </message>
    <message>
        <source>Practise Results by Topic</source>
        <translation>Résultats d’entraînement par sujet</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Report:</source>
        <translation>Rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Résultats&#xa0;:</translation>
    </message>
    <message>
        <source>Retry wrong</source>
        <translation>Reprise erreurs</translation>
    </message>
    <message>
        <source>Rhythm terms</source>
        <translation>Noms des rythmes</translation>
    </message>
    <message>
        <source>Solfege</source>
        <translation>Solfège</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Élève&#xa0;:</translation>
    </message>
    <message>
        <source>Syllabus</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Syllabus Details</source>
        <translation>Détails des programmes</translation>
    </message>
    <message>
        <source>Syllabus Levels</source>
        <translation>Niveaux des programmes</translation>
    </message>
    <message>
        <source>Syllabus change</source>
        <translation>Choix programme</translation>
    </message>
    <message>
        <source>Syllabus or test</source>
        <translation>Programme ou évaluation</translation>
    </message>
    <message>
        <source>Syllabus, level or test</source>
        <translation>Programme, niveau ou évaluation</translation>
    </message>
    <message>
        <source>Syllabus:</source>
        <translation>Programme&#xa0;:</translation>
    </message>
    <message>
        <source>Taken in the course %1</source>
        <translation>Passée dans le cours %1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Test Entries</source>
        <translation>Étapes des évaluations</translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation>Informations sur les évaluations</translation>
    </message>
    <message>
        <source>Test Results Overall</source>
        <translation>Résultats globaux des évaluations</translation>
    </message>
    <message>
        <source>Test Results by Entry</source>
        <translation>Résultats des évaluations par étape</translation>
    </message>
    <message>
        <source>Test Status</source>
        <translation>État des évaluations</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Évaluation&#xa0;:</translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation>Évaluations&#xa0;:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Temps imparti</translation>
    </message>
    <message>
        <source>Time limit: %1</source>
        <translation>Temps imparti&#xa0;: %1</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Topic and level</source>
        <translation>Sujet et niveau</translation>
    </message>
    <message>
        <source>Topic:</source>
        <translation>Sujet&#xa0;:</translation>
    </message>
    <message>
        <source>UK</source>
        <translation>R.-U.</translation>
    </message>
    <message>
        <source>US</source>
        <translation>É.-U.</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Liste des utilisateurs</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
</context>
</TS>
