<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>NCReportEvaluatorKS</name>
    <message>
        <location filename="../../../reports/reportevaluator.cpp" line="+24"/>
        <source>time limit</source>
        <translation>temps imparti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>question</source>
        <translation>question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>questions</source>
        <translation>questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n/a</source>
        <translation>s.o.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>INCOMPLETE</source>
        <translation>INCOMPLÈTE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMPLETED</source>
        <translation>TERMINÉE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TIMED OUT</source>
        <translation>TEMPS ÉCOULÉ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NOT ATTEMPTED</source>
        <translation>AUCUNE TENTATIVE</translation>
    </message>
</context>
<context>
    <name>TAdminPage</name>
    <message>
        <location filename="../../../reports/adminreportspage.cpp" line="+44"/>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
</context>
<context>
    <name>TAdminReportsPage</name>
    <message>
        <location line="+62"/>
        <source>All users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+211"/>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <location line="-210"/>
        <location line="+209"/>
        <source>Single user</source>
        <translation>Un utilisateur</translation>
    </message>
    <message>
        <location line="-197"/>
        <source>We couldn&apos;t read class details.</source>
        <translation>Nous n’avons pas pu lire les informations des classes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t read test and course details.</source>
        <translation>Nous n’avons pas pu lire les informations des évaluations et des cours.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>We couldn&apos;t read syllabus details.</source>
        <translation>Nous n’avons pas pu lire les informations des programmes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t read user details.</source>
        <translation>Nous n’avons pas pu lire les informations des utilisateurs.</translation>
    </message>
    <message>
        <location line="+195"/>
        <location line="+361"/>
        <location line="+2"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="-379"/>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <comment>users</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All classes</source>
        <translation>Toutes les classes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single class</source>
        <translation>Une classe</translation>
    </message>
    <message>
        <location line="+227"/>
        <source>All</source>
        <comment>syllabuses</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All</source>
        <comment>topics</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Please select a report!</source>
        <translation>Veuillez choisir un rapport&#xa0;!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Please select a class!</source>
        <translation>Veuillez choisir une classe&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+2"/>
        <source>Please select a class or user!</source>
        <translation>Veuillez choisir une classe ou un utilisateur&#xa0;!</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Report Error</source>
        <translation>Erreur de rapport</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>We couldn&apos;t save page size details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de format de page.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>We couldn&apos;t commit page size details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations de format de page.</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>All</source>
        <comment>courses</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All</source>
        <comment>tests</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Attempt %1</source>
        <translation>Tentative %1</translation>
    </message>
</context>
<context>
    <name>TReportData</name>
    <message>
        <location filename="../../../reports/reportparams.cpp" line="+112"/>
        <source>Student Information</source>
        <translation>Informations sur les élèves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practise Results</source>
        <translation>Résultats d’entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Results</source>
        <translation>Résultats des évaluations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Results</source>
        <translation>Résultats des cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Curriculum</source>
        <translation>Cursus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Information</source>
        <translation>Informations sur les cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Information</source>
        <translation>Informations sur les évaluations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practise Settings</source>
        <translation>Réglages de l’entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
</context>
<context>
    <name>TReportEngine</name>
    <message>
        <location filename="../../../reports/reportengine.cpp" line="+51"/>
        <source>a document type declaration is not allowed</source>
        <translation>une déclaration de type de document n’est pas autorisée</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+108"/>
        <location line="+55"/>
        <location line="+38"/>
        <source>unknown element &apos;%1&apos;</source>
        <translation>élément «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <location line="-187"/>
        <location line="+264"/>
        <source>Report definition error: %1 at line %2, column %3.</source>
        <translation>Erreur dans la définition du rapport&#xa0;: %1 à la ligne %2, colonne %3.</translation>
    </message>
    <message>
        <location line="-253"/>
        <source>unknown attribute &apos;%1&apos; of &apos;%2&apos;</source>
        <translation>attribut «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» inconnu</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>bad number &apos;%1&apos; in attribute &apos;%2&apos;</source>
        <translation>nombre «&#xa0;%1&#xa0;» incorrect dans l’attribut «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>bad flag &apos;%1&apos; in attribute &apos;%2&apos;</source>
        <translation>indicateur «&#xa0;%1&#xa0;» incorrect dans l’attribut «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>bad orientation &apos;%1&apos;</source>
        <translation>orientation «&#xa0;%1&#xa0;» incorrecte</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>a data source needs an id</source>
        <translation>une source de données doit avoir un identifiant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown data source kind &apos;%1&apos;</source>
        <translation>type de source de données «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>more than %1 items</source>
        <translation>plus de %1 éléments</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>bad font size</source>
        <translation>taille de police incorrecte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown field type &apos;%1&apos;</source>
        <translation>type de champ «&#xa0;%1&#xa0;» inconnu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>bad alignment &apos;%1&apos;</source>
        <translation>alignement «&#xa0;%1&#xa0;» incorrect</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&apos;%1&apos; needs a column</source>
        <translation>«&#xa0;%1&#xa0;» doit avoir une colonne</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Report definition is empty.</source>
        <translation>La définition du rapport est vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the definition is larger than 1 MiB</source>
        <translation>la définition dépasse 1 Mio</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Report cancelled by user</source>
        <translation>Rapport annulé par l’utilisateur</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+372"/>
        <location line="+16"/>
        <source>Report expression error in &apos;%1&apos;: %2</source>
        <translation>Erreur d’expression du rapport dans «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <location line="-291"/>
        <location line="+468"/>
        <location line="+65"/>
        <source>Unable to open data source %1.  %2</source>
        <translation>Impossible d’ouvrir la source de données %1. %2</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>No results for these selections.</source>
        <translation>Aucun résultat pour ces choix.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>The report has no pages.</source>
        <translation>Le rapport n’a aucune page.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+13"/>
        <source>Unable to open output file %1</source>
        <translation>Impossible d’ouvrir le fichier de sortie %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unable to write output file %1</source>
        <translation>Impossible d’écrire le fichier de sortie %1</translation>
    </message>
</context>
<context>
    <name>TReportGrid</name>
    <message>
        <location filename="../../../reports/reportgrid.cpp" line="+24"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detailed
Score</source>
        <translation>Score
détaillé</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions
Score</source>
        <translation>Score
aux questions</translation>
    </message>
</context>
<context>
    <name>TReportParams</name>
    <message>
        <location filename="../../../reports/reportparams.cpp" line="+52"/>
        <source>All</source>
        <comment>users</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <comment>classes</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <comment>topics</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <comment>syllabuses</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <comment>tests</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <comment>courses</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt; First Name &gt;</source>
        <translation>&lt; Prénom &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; Last Name &gt;</source>
        <translation>&lt; Nom &gt;</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Unknown report type %1</source>
        <translation>Type de rapport %1 inconnu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Please select a class or user!</source>
        <translation>Veuillez choisir une classe ou un utilisateur&#xa0;!</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+13"/>
        <source>#%1</source>
        <translation>n°&#xa0;%1</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>All</source>
        <comment>course attempts</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>Combined</source>
        <translation>Combinées</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Latest</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+23"/>
        <location line="+11"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>All Completed</source>
        <translation>Toutes (terminées)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All</source>
        <comment>test attempts</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Combined Completed</source>
        <translation>Combinées (terminées)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latest Completed</source>
        <translation>Dernière terminée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best Completed Detailed Score</source>
        <translation>Meilleur score détaillé (terminées)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best Completed Score</source>
        <translation>Meilleur score (terminées)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best Detailed Score</source>
        <translation>Meilleur score détaillé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best Score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Worst Completed Detailed Score</source>
        <translation>Moins bon score détaillé (terminées)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Worst Completed Score</source>
        <translation>Moins bon score (terminées)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Worst Detailed Score</source>
        <translation>Moins bon score détaillé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Worst Score</source>
        <translation>Moins bon score</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Regular and Course</source>
        <translation>Ordinaires et de cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular only</source>
        <translation>Ordinaires seulement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Course only</source>
        <translation>De cours seulement</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Students with no practice results</source>
        <translation>Élèves sans résultat d’entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Students with no test results</source>
        <translation>Élèves sans résultat d’évaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Students with no course results</source>
        <translation>Élèves sans résultat de cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Students that have not logged in</source>
        <translation>Élèves qui ne se sont jamais connectés</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>All</source>
        <comment>dates</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>All</source>
        <comment>results</comment>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Detailed above %1%</source>
        <translation>Score détaillé au-dessus de %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions above %1%</source>
        <translation>Score aux questions au-dessus de %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detailed below %1%</source>
        <translation>Score détaillé au-dessous de %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Questions below %1%</source>
        <translation>Score aux questions au-dessous de %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>TReportPreviewWindow</name>
    <message>
        <location filename="../../../reports/reportpreviewwindow.cpp" line="+144"/>
        <source>Printing is not available when endless pages is selected</source>
        <translation>L’impression n’est pas disponible quand les pages sans fin sont choisies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print report to PDF file</source>
        <translation>Imprimer le rapport dans un fichier PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print to PDF file</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to CSV file</source>
        <translation>Exporter dans un fichier CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in the page</source>
        <translation>Agrandir la page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom in page</source>
        <translation>Agrandir la page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out page</source>
        <translation>Réduire la page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original page size</source>
        <translation>Taille originale de la page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1:1 size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First</source>
        <translation>Première</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to first page</source>
        <translation>Aller à la première page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to previous page</source>
        <translation>Aller à la page précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to next page</source>
        <translation>Aller à la page suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to final page</source>
        <translation>Aller à la dernière page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to page...</source>
        <translation>Aller à la page…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to specified page</source>
        <translation>Aller à la page indiquée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next report</source>
        <translation>Rapport suivant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to next report</source>
        <translation>Aller au rapport suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous report</source>
        <translation>Rapport précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to previous report</source>
        <translation>Aller au rapport précédent</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Page: </source>
        <translation>Page&#xa0;: </translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Go to page</source>
        <translation>Aller à la page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Page number:</source>
        <translation>Numéro de page&#xa0;:</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>report</source>
        <comment>file name</comment>
        <extracomment>the name a saved report is offered under, without its extension</extracomment>
        <translation>rapport</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+11"/>
        <source>Save PDF File</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Pdf files (*.pdf);;All files (*.*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+9"/>
        <source>Export to CSV File</source>
        <translation>Exporter dans un fichier CSV</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Csv files (*.csv);;All files (*.*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>TReportRun</name>
    <message>
        <location filename="../../../reports/reportrun.cpp" line="+79"/>
        <location line="+129"/>
        <source>Running report</source>
        <translation>Exécution du rapport</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>Producing page %1</source>
        <translation>Production de la page %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unable to execute csv query.  %1</source>
        <translation>Impossible d’exécuter la requête CSV. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+47"/>
        <source>Unable to open output file %1</source>
        <translation>Impossible d’ouvrir le fichier de sortie %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Syllabus</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unable to fetch on csv query.  %1</source>
        <translation>Impossible de lire les résultats de la requête CSV. %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+22"/>
        <source>Report definition is empty.</source>
        <translation>La définition du rapport est vide.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 Report Preview</source>
        <translation>Aperçu du rapport – %1</translation>
    </message>
    <message>
        <location filename="../../../reports/reportengine.cpp" line="-882"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TReportSqlDataSource</name>
    <message>
        <location filename="../../../reports/reportdatasource.cpp" line="+39"/>
        <source>No database connection %1.</source>
        <translation>Aucune connexion à la base de données %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The report has no query.</source>
        <translation>Le rapport n’a pas de requête.</translation>
    </message>
</context>
<context>
    <name>adminReportsPage</name>
    <message>
        <location filename="../../../reports/adminreportspage.cpp" line="-718"/>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Report</source>
        <translation>&amp;Afficher le rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllabi</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inactive Students</source>
        <translation>Élèves inactifs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No practice results</source>
        <translation>Aucun résultat d’entraînement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No test results</source>
        <translation>Aucun résultat d’évaluation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No course results</source>
        <translation>Aucun résultat de cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never logged in</source>
        <translation>Jamais connecté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <location line="+587"/>
        <source>Tests</source>
        <translation>Évaluations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Attempt</source>
        <translation>Tentative d’évaluation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All separately</source>
        <translation>Toutes séparément</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All combined</source>
        <translation>Toutes combinées</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Single</source>
        <translation>Une seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Worst</source>
        <translation>Moins bonne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Only show completed test attempts</source>
        <translation>N’afficher que les tentatives d’évaluation terminées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grade incomplete tests using...</source>
        <translation>Noter les évaluations incomplètes selon…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total questions and marks</source>
        <translation>Le total des questions et des points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attempted questions and marks</source>
        <translation>Les questions tentées et leurs points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Test Results</source>
        <translation>Résultats des évaluations</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regular test results</source>
        <translation>Résultats des évaluations ordinaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course test results</source>
        <translation>Résultats des évaluations de cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show users who have not attempted</source>
        <translation>Afficher les utilisateurs sans tentative</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Courses</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Attempt</source>
        <translation>Tentative de cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results from last attempt</source>
        <translation>Résultats de la dernière tentative</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All attempts listed individually</source>
        <translation>Toutes les tentatives, une à une</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Combined results from all attempts</source>
        <translation>Résultats combinés de toutes les tentatives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results from a single attempt</source>
        <translation>Résultats d’une seule tentative</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course Entries</source>
        <translation>Étapes du cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all entries</source>
        <translation>Afficher toutes les étapes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide lesson and display entries</source>
        <translation>Masquer les étapes de leçon et d’affichage</translation>
    </message>
</context>
</TS>
