<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>CourseDrillActionForm</name>
    <message>
        <location filename="../../../runners/coursedrillactionform.ui" line="+14"/>
        <source>The Professor!</source>
        <translation>Le conseiller&#xa0;!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Choose your next activity from the options below:</source>
        <translation>Choisissez votre prochaine activité parmi les options ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Review lessons</source>
        <translation>Revoir les leçons</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Repeat drill</source>
        <translation>Refaire l’exercice</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>SingleTestResultsForm</name>
    <message>
        <location filename="../../../runners/results/singletestresultsform.ui" line="+20"/>
        <source>&lt;testname&gt; Results</source>
        <translation>Résultats – &lt;testname&gt;</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>View Report</source>
        <translation>Voir le rapport</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>QUESTION SCORE</source>
        <translation>SCORE AUX QUESTIONS</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>DETAILED SCORE</source>
        <translation>SCORE DÉTAILLÉ</translation>
    </message>
</context>
<context>
    <name>TCourseRunner</name>
    <message>
        <location filename="../../../runners/courserunner.cpp" line="+103"/>
        <source>Well done!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You scored %1% (%2 out of %3) and achieved the %4% pass mark!</source>
        <translation>Vous avez obtenu %1&#xa0;% (%2 sur %3) et atteint le seuil de réussite de %4&#xa0;%&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may review the lessons if you wish or repeat the drill for extra practice.</source>
        <translation>Vous pouvez revoir les leçons si vous le souhaitez, ou refaire l’exercice pour vous entraîner davantage.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+709"/>
        <source>Keep trying!</source>
        <translation>Persévérez&#xa0;!</translation>
    </message>
    <message>
        <location line="-707"/>
        <source>You scored %1% (%2 out of %3) but you needed to score at least %4% to move on!</source>
        <translation>Vous avez obtenu %1&#xa0;% (%2 sur %3), mais il fallait au moins %4&#xa0;% pour passer à la suite&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You scored %1% (%2 out of %3).  You can continue but we recommend that you repeat these questions.</source>
        <translation>Vous avez obtenu %1&#xa0;% (%2 sur %3). Vous pouvez continuer, mais nous vous conseillons de refaire ces questions.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You scored %1% (%2 out of %3) and can now move on.</source>
        <translation>Vous avez obtenu %1&#xa0;% (%2 sur %3) et pouvez maintenant passer à la suite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may also review the lessons.</source>
        <translation>Vous pouvez aussi revoir les leçons.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+458"/>
        <location line="+35"/>
        <location line="+400"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="-892"/>
        <source>Repeat drill</source>
        <translation>Refaire l’exercice</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+689"/>
        <source>Review lessons</source>
        <translation>Revoir les leçons</translation>
    </message>
    <message>
        <location line="-595"/>
        <source>Unable to write test %1 results.</source>
        <translation>Impossible d’enregistrer les résultats de l’évaluation %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to write course %1 results.</source>
        <translation>Impossible d’enregistrer les résultats du cours %1.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Loading course</source>
        <translation>Chargement du cours</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to read test %1.</source>
        <translation>Impossible de lire l’évaluation %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to read course %1.</source>
        <translation>Impossible de lire le cours %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to read entries for test %1.</source>
        <translation>Impossible de lire les étapes de l’évaluation %1.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to read entries for course %1.</source>
        <translation>Impossible de lire les étapes du cours %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Course %1 is not type Test.</source>
        <translation>Le cours %1 n’est pas de type Évaluation.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Test %1 does not have any entries or questions yet.</source>
        <translation>L’évaluation %1 n’a encore aucune étape ni question.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course %1 does not have any entries or questions yet.</source>
        <translation>Le cours %1 n’a encore aucune étape ni question.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Test &apos;%1&apos; has gaps in the sequence of entries at %2, found %3.</source>
        <translation>L’évaluation «&#xa0;%1&#xa0;» a des trous dans la suite de ses étapes à %2&#xa0;: %3 trouvé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course %1 has gaps in the sequence of entries at %2, found %3.</source>
        <translation>Le cours %1 a des trous dans la suite de ses étapes à %2&#xa0;: %3 trouvé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The &apos;%1&apos; test has entries that are not drills, or that are invalid.</source>
        <translation>L’évaluation «&#xa0;%1&#xa0;» a des étapes qui ne sont pas des exercices, ou qui ne sont pas valides.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Course %1 uses a test that has a problem.</source>
        <translation>Le cours %1 utilise une évaluation qui pose problème.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Test %1 uses a level that has a problem.</source>
        <translation>L’évaluation %1 utilise un niveau qui pose problème.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Course %1 uses a level that has a problem.</source>
        <translation>Le cours %1 utilise un niveau qui pose problème.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Test %1 unable to read levels.</source>
        <translation>L’évaluation %1 ne peut pas lire ses niveaux.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Course %1 unable to read levels.</source>
        <translation>Le cours %1 ne peut pas lire ses niveaux.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Too many problems in the entries, not checking the remainder.</source>
        <translation>Trop de problèmes dans les étapes&#xa0;: les suivantes ne sont pas vérifiées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Entry %1:</source>
        <translation>Étape %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The &apos;%1&apos; test has one or more drills with levels that do not have enough content.

It is most likely that the levels have not yet had content added.  It is also possible that customisable content (such as chords and scales) that has been added to these levels, might have been deleted using one of the editors.

The test CANNOT be used until all the levels have enough content.

</source>
        <translation>L’évaluation «&#xa0;%1&#xa0;» a un ou plusieurs exercices dont les niveaux n’ont pas assez de contenu.

Le plus probable est que du contenu n’a pas encore été ajouté à ces niveaux. Il se peut aussi que du contenu personnalisable (accords, gammes…) ajouté à ces niveaux ait été supprimé dans l’un des éditeurs.

L’évaluation NE PEUT PAS être utilisée tant que tous ses niveaux n’ont pas assez de contenu.

</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Course %1 has one or more drills with levels that do not have enough content.

It is most likely that the levels have not yet had content added.  It is also possible that customisable content (such as chords and scales) that has been added to these levels, might have been deleted using one of the editors.

The course CANNOT be used until all the levels have enough content.

</source>
        <translation>Le cours %1 a un ou plusieurs exercices dont les niveaux n’ont pas assez de contenu.

Le plus probable est que du contenu n’a pas encore été ajouté à ces niveaux. Il se peut aussi que du contenu personnalisable (accords, gammes…) ajouté à ces niveaux ait été supprimé dans l’un des éditeurs.

Le cours NE PEUT PAS être utilisé tant que tous ses niveaux n’ont pas assez de contenu.

</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unable to get test %1 user restart.</source>
        <translation>Impossible de lire le point de reprise de l’évaluation %1 pour l’utilisateur.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unable to get course %1 user restart.</source>
        <translation>Impossible de lire le point de reprise du cours %1 pour l’utilisateur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Test %1 has changed since your last attempt, and the current entry number %2 is invalid.</source>
        <translation>L’évaluation %1 a changé depuis votre dernière tentative, et le numéro d’étape en cours %2 n’est plus valide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Course &apos;%1&apos; has changed since your last attempt, and the current entry number %2 is invalid.</source>
        <translation>Le cours «&#xa0;%1&#xa0;» a changé depuis votre dernière tentative, et le numéro d’étape en cours %2 n’est plus valide.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+174"/>
        <location line="+33"/>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <location line="-190"/>
        <source>You have already attempted &apos;%1&apos; the maximum number of times!</source>
        <translation>Vous avez déjà fait «&#xa0;%1&#xa0;» le nombre maximal de fois&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You may not repeat it again unless the number of times you may take the test is increased, or the results are reset.</source>
        <translation>Vous ne pouvez plus le refaire, à moins que le nombre de passages autorisés ne soit augmenté ou que les résultats ne soient remis à zéro.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Your previous attempt of &apos;%1&apos; exceeded the time limit.  You cannot resume this attempt.</source>
        <translation>Votre tentative précédente de «&#xa0;%1&#xa0;» a dépassé le temps imparti. Vous ne pouvez pas la reprendre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have already finished &apos;%1&apos;.</source>
        <translation>Vous avez déjà terminé «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+232"/>
        <source>Unknown Topic</source>
        <translation>Sujet inconnu</translation>
    </message>
    <message>
        <location line="-228"/>
        <source>Internal error on resume - questions remaining %1</source>
        <translation>Erreur interne à la reprise&#xa0;: questions restantes %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are resuming at %1 (entry %2 of %3) and have 1 question to attempt.</source>
        <translation>Vous reprenez à %1 (étape %2 sur %3) et il vous reste 1 question.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are resuming at %1 (entry %2 of %3) and have %4 questions to attempt.</source>
        <translation>Vous reprenez à %1 (étape %2 sur %3) et il vous reste %4 questions.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Test &apos;%1&apos; has run out of time.</source>
        <translation>Le temps imparti à l’évaluation «&#xa0;%1&#xa0;» est écoulé.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Course &apos;%1&apos; has run out of time.</source>
        <translation>Le temps imparti au cours «&#xa0;%1&#xa0;» est écoulé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>This test contains 1 entry with only 1 question.</source>
        <translation>Cette évaluation comporte 1 étape d’une seule question.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This test contains 1 entry with %2 questions.</source>
        <translation>Cette évaluation comporte 1 étape de %2 questions.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This test contains %1 entries and a total of %2 questions.</source>
        <translation>Cette évaluation comporte %1 étapes, pour un total de %2 questions.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No feedback will be given.</source>
        <translation>Vous ne saurez pas en cours de route si vos réponses sont justes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is a time limit of %1 minutes, and you will receive a %2 minute warning.</source>
        <translation>Temps imparti&#xa0;: %1 min. Vous serez averti %2 min avant la fin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is a time limit of %1 minutes.  You will not receive a warning.</source>
        <translation>Temps imparti&#xa0;: %1 min. Vous ne serez pas averti avant la fin.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are running in preview mode.  No results will be stored and you cannot resume later.</source>
        <translation>Vous êtes en mode aperçu. Aucun résultat ne sera enregistré et vous ne pourrez pas reprendre plus tard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may resume later if you exit before completion.</source>
        <translation>Vous pourrez reprendre plus tard si vous quittez avant la fin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may start again from the beginning if you exit before completion.</source>
        <translation>Vous pourrez recommencer depuis le début si vous quittez avant la fin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You CANNOT resume or start again if you exit before completion.</source>
        <translation>Vous NE POURREZ NI reprendre NI recommencer si vous quittez avant la fin.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This test requires %L1Kb of media content to be downloaded.</source>
        <translation>Cette évaluation demande de télécharger %L1 Ko de médias.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This test requires %L1Mb of media content to be downloaded.</source>
        <translation>Cette évaluation demande de télécharger %L1 Mo de médias.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Depending on the speed of your internet connection, this may take some time.  You will not be able to begin the task until all the media has downloaded.</source>
        <translation>Selon la vitesse de votre connexion à Internet, cela peut prendre un certain temps. Vous ne pourrez pas commencer avant que tous les médias soient téléchargés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Error fetching content</source>
        <translation>Erreur lors de la récupération du contenu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Media items have been downloaded and the test is ready to begin.</source>
        <translation>Les médias ont été téléchargés et l’évaluation peut commencer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start later</source>
        <translation>Commencer plus tard</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>A problem occured setting up a course drill.</source>
        <translation>Un problème est survenu lors de la préparation d’un exercice du cours.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You are resuming at %1 (part %2 of %3) and have 1 question to attempt.</source>
        <translation>Vous reprenez à %1 (partie %2 sur %3) et il vous reste 1 question.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You are resuming at %1 (part %2 of %3) and have %4 questions to attempt.</source>
        <translation>Vous reprenez à %1 (partie %2 sur %3) et il vous reste %4 questions.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Course</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A problem occured starting a course drill.</source>
        <translation>Un problème est survenu au démarrage d’un exercice du cours.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Course drill error</source>
        <translation>Erreur d’exercice du cours</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Problem while starting course test step.</source>
        <translation>Problème au démarrage d’une étape d’évaluation du cours.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Course test error</source>
        <translation>Erreur d’évaluation du cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A problem occured starting a course test.</source>
        <translation>Un problème est survenu au démarrage d’une évaluation du cours.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You scored %1% (%2 out of %3) but you needed to score %4% to move on!</source>
        <translation>Vous avez obtenu %1&#xa0;% (%2 sur %3), mais il fallait %4&#xa0;% pour passer à la suite&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You did not score well enough to continue!</source>
        <translation>Votre score n’est pas suffisant pour continuer&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may review the lessons.</source>
        <translation>Vous pouvez revoir les leçons.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat test</source>
        <translation>Refaire l’évaluation</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Unimplemented drill for topic %1</source>
        <translation>Exercice non implémenté pour le sujet %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Syllabus %1 is not available, and neither is the Complete Syllabus.</source>
        <translation>Le programme %1 n’est pas disponible, pas plus que le programme complet.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unknown level %1 for topic %2</source>
        <translation>Niveau %1 inconnu pour le sujet %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Finish Course</source>
        <translation>&amp;Terminer le cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+224"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>Continue course</source>
        <translation>Continuer le cours</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Course question error</source>
        <translation>Erreur de question du cours</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unexpected result %1 when question ended.</source>
        <translation>Résultat %1 inattendu à la fin de la question.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+151"/>
        <source>You have exited before completing all of the entries.</source>
        <translation>Vous avez quitté avant d’avoir terminé toutes les étapes.</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>You may start again from the beginning.</source>
        <translation>Vous pourrez recommencer depuis le début.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You CANNOT resume or start again.</source>
        <translation>Vous NE POURREZ NI reprendre NI recommencer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+103"/>
        <source>Are you sure that you wish to exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <location line="-99"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+260"/>
        <source>You have run out of time for this entry!</source>
        <translation>Le temps imparti pour cette étape est écoulé&#xa0;!</translation>
    </message>
    <message>
        <location line="-236"/>
        <source>You CANNOT resume this course and will have to start over if you exit before completing all of the entries.</source>
        <translation>Vous NE POURREZ PAS reprendre ce cours et devrez tout recommencer si vous quittez avant d’avoir terminé toutes les étapes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have reached the maximum number of attempts allowed.</source>
        <translation>Vous avez atteint le nombre maximal de tentatives autorisées.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Continue Course</source>
        <translation>Continuer le cours</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>You may resume at a later date.</source>
        <translation>Vous pourrez reprendre plus tard.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have exited the course before completing it.</source>
        <translation>Vous avez quitté le cours avant de l’avoir terminé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have exited the course before completing it, and you can resume from where you left off at a later date.</source>
        <translation>Vous avez quitté le cours avant de l’avoir terminé&#xa0;; vous pourrez reprendre plus tard là où vous vous étiez arrêté.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>You have finished!</source>
        <translation>Vous avez terminé&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You have finished the course!</source>
        <translation>Vous avez terminé le cours&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use the Home page on the main screen to review your scores.</source>
        <translation>Utilisez la page Accueil de l’écran principal pour revoir vos scores.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>You have run out of time!</source>
        <translation>Le temps imparti est écoulé&#xa0;!</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>You have less than a minute remaining to complete all entries!</source>
        <translation>Il vous reste moins d’une minute pour terminer toutes les étapes&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have 1 minute remaining to complete all entries!</source>
        <translation>Il vous reste 1 minute pour terminer toutes les étapes&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have %1 minutes remaining to complete all entries!</source>
        <translation>Il vous reste %1 minutes pour terminer toutes les étapes&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have less than a minute remaining to complete the questions of this entry!</source>
        <translation>Il vous reste moins d’une minute pour terminer les questions de cette étape&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have 1 minute remaining to complete the questions of this entry!</source>
        <translation>Il vous reste 1 minute pour terminer les questions de cette étape&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have %1 minutes remaining to complete the questions of this entry!</source>
        <translation>Il vous reste %1 minutes pour terminer les questions de cette étape&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have less than a minute remaining to complete the course!</source>
        <translation>Il vous reste moins d’une minute pour terminer le cours&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have 1 minute remaining to complete the course!</source>
        <translation>Il vous reste 1 minute pour terminer le cours&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have %1 minutes remaining to complete the course!</source>
        <translation>Il vous reste %1 minutes pour terminer le cours&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have less than a minute remaining to complete this entry!</source>
        <translation>Il vous reste moins d’une minute pour terminer cette étape&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have 1 minute remaining to complete this entry!</source>
        <translation>Il vous reste 1 minute pour terminer cette étape&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You have %1 minutes remaining to complete this entry!</source>
        <translation>Il vous reste %1 minutes pour terminer cette étape&#xa0;!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Course timer</source>
        <translation>Minuteur du cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Course entry timer</source>
        <translation>Minuteur de l’étape</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Part %1 - %2 more question</source>
        <translation>Partie %1 – encore %2 question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Part %1 - %2 more questions</source>
        <translation>Partie %1 – encore %2 questions</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+4"/>
        <source>Questions: %1</source>
        <translation>Questions&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Detailed Score: %1</source>
        <translation>Score détaillé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Required: %1%</source>
        <translation>Requis&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Part %1 - %2</source>
        <translation>Partie %1 – %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Part %1</source>
        <translation>Partie %1</translation>
    </message>
</context>
<context>
    <name>TCourseRunnerEntry</name>
    <message>
        <location filename="../../../runners/courserunnerentry.cpp" line="+51"/>
        <source>Unknown topic number %1.</source>
        <translation>Numéro de sujet %1 inconnu.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unknown syllabus number %1.</source>
        <translation>Numéro de programme %1 inconnu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topic %1 level is not implemented.</source>
        <translation>Le niveau du sujet %1 n’est pas implémenté.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No library questions selected.</source>
        <translation>Aucune question de la bibliothèque n’est choisie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unknown library question number %1.</source>
        <translation>Numéro de question de la bibliothèque %1 inconnu.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Unable to find lesson with number %1.</source>
        <translation>Leçon numéro %1 introuvable.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Entries %1</source>
        <translation>Étapes %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions %2</source>
        <translation>Questions %2</translation>
    </message>
</context>
<context>
    <name>TCourseRunnerState</name>
    <message>
        <location filename="../../../runners/courserunnerstate.cpp" line="+135"/>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source> - Score: %1/%2</source>
        <translation> – score&#xa0;: %1/%2</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>loadUserRestart: Unexpected sequence %1 in result questions, expected %2.</source>
        <translation>loadUserRestart&#xa0;: séquence %1 inattendue dans les questions du résultat, %2 attendue.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>loadUserRestart: Count of content questions %1 does not match number of drill questions %2.</source>
        <translation>loadUserRestart&#xa0;: le nombre de questions du contenu (%1) ne correspond pas au nombre de questions de l’exercice (%2).</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>A problem occured reporting the result to %1.</source>
        <translation>Un problème est survenu lors de l’envoi du résultat à %1.</translation>
    </message>
</context>
<context>
    <name>TCourseTestRunner</name>
    <message>
        <location filename="../../../runners/courserunner.cpp" line="+80"/>
        <source>You have already started %1.  Would you like to resume from where you left off?</source>
        <translation>Vous avez déjà commencé %1. Voulez-vous reprendre là où vous vous étiez arrêté&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+23"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Course test cancelled.</source>
        <translation>Évaluation du cours annulée.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The next entry needs to download %L1Kb of media content.</source>
        <translation>L’étape suivante doit télécharger %L1 Ko de médias.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next entry needs to download %L1Mb of media content.</source>
        <translation>L’étape suivante doit télécharger %L1 Mo de médias.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
</context>
<context>
    <name>TCourseTimer</name>
    <message>
        <location filename="../../../runners/coursetimer.cpp" line="+114"/>
        <source>Expired!</source>
        <translation>Temps écoulé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TCourseTree</name>
    <message>
        <location filename="../../../runners/coursetree.cpp" line="+45"/>
        <location line="+11"/>
        <source>Course Navigator</source>
        <translation>Plan du cours</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Click to hide Course Navigator</source>
        <translation>Cliquez pour masquer le plan du cours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Click to show Course Navigator</source>
        <translation>Cliquez pour afficher le plan du cours</translation>
    </message>
</context>
<context>
    <name>TLevelCustomForm</name>
    <message>
        <location filename="../../../runners/levelcustomform.cpp" line="+96"/>
        <source>%1 Custom Level</source>
        <translation>%1 – niveau personnalisé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>There are no levels defined for this syllabus and topic to practise with!</source>
        <translation>Aucun niveau n’est défini pour ce programme et ce sujet&#xa0;: il n’y a rien pour vous entraîner&#xa0;!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Start anyway</source>
        <translation>Commencer quand même</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change custom settings</source>
        <translation>Modifier les réglages personnalisés</translation>
    </message>
</context>
<context>
    <name>TPractiseRunner</name>
    <message>
        <location filename="../../../runners/practicestats.cpp" line="+148"/>
        <source>Unable to commit changes to stats and progress</source>
        <translation>Impossible de valider les modifications des statistiques et de la progression</translation>
    </message>
    <message>
        <location filename="../../../runners/practiserunner.cpp" line="+104"/>
        <source>Unimplemented drill for topic %1</source>
        <translation>Exercice non implémenté pour le sujet %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to show the levels of topic %1</source>
        <translation>Impossible d’afficher les niveaux du sujet %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Error fetching content for level %1</source>
        <translation>Erreur lors de la récupération du contenu du niveau %1</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Practice error</source>
        <translation>Erreur d’entraînement</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location line="+50"/>
        <location line="+25"/>
        <source>Write practice results</source>
        <translation>Enregistrement des résultats d’entraînement</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+25"/>
        <source>An error has occured while saving your practice score.</source>
        <translation>Une erreur s’est produite lors de l’enregistrement de votre score d’entraînement.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Practice Score</source>
        <translation>Score d’entraînement</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Questions: %1</source>
        <translation>Questions&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detailed Score: %1</source>
        <translation>Score détaillé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TQuestionRunner</name>
    <message>
        <location filename="../../../runners/questionrunner.cpp" line="+60"/>
        <location line="+22"/>
        <source>Topic number not set.</source>
        <translation>Numéro de sujet non défini.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Unimplemented drill form for library questions.</source>
        <translation>Fenêtre d’exercice non implémentée pour les questions de la bibliothèque.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unimplemented drill form for topic %1 (number %2).</source>
        <translation>Fenêtre d’exercice non implémentée pour le sujet %1 (numéro %2).</translation>
    </message>
</context>
<context>
    <name>TResultPageMobile</name>
    <message>
        <location filename="../../../runners/base/resultpage.cpp" line="+278"/>
        <location line="+183"/>
        <source>Incorrect Answer</source>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <location line="-181"/>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Play Question</source>
        <translation>Écouter la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play Your Answer</source>
        <translation>Écouter votre réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play Singing</source>
        <translation>Écouter le chant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show message for correct answers</source>
        <translation>Afficher un message pour les bonnes réponses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Play my answer</source>
        <translation>Écouter ma réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play question</source>
        <translation>Écouter la question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play correct answer</source>
        <translation>Écouter la bonne réponse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Correct!</source>
        <translation>Bonne réponse&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Teacher will evaluate</source>
        <translation>Le professeur corrigera</translation>
    </message>
</context>
<context>
    <name>TRetryForm</name>
    <message>
        <location filename="../../../runners/answerdialogs.cpp" line="+108"/>
        <source>Incorrect Answer</source>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you wish to try again?</source>
        <translation>Voulez-vous réessayer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TSingleDrillRunner</name>
    <message>
        <location filename="../../../runners/singledrillrunner.cpp" line="+45"/>
        <source>Entry %1 has no drill.</source>
        <translation>L’étape %1 n’a pas d’exercice.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unimplemented drill for topic %1</source>
        <translation>Exercice non implémenté pour le sujet %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Syllabus %1 is not available, and neither is the Complete Syllabus.</source>
        <translation>Le programme %1 n’est pas disponible, pas plus que le programme complet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No library questions selected.</source>
        <translation>Aucune question de la bibliothèque n’est choisie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unknown level %1 for topic %2</source>
        <translation>Niveau %1 inconnu pour le sujet %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to load level %1 for topic %2</source>
        <translation>Impossible de charger le niveau %1 du sujet %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Error fetching content</source>
        <translation>Erreur lors de la récupération du contenu</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Course %1 has no entry %2.</source>
        <translation>Le cours %1 n’a pas d’étape %2.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Drill error</source>
        <translation>Erreur d’exercice</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Run again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Questions: %1</source>
        <translation>Questions&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Detailed Score: %1</source>
        <translation>Score détaillé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSingleTestResultsForm</name>
    <message>
        <location filename="../../../runners/results/singletestresultsform.cpp" line="+83"/>
        <source>Test Results - %1</source>
        <translation>Résultats de l’évaluation – %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Report</source>
        <translation>Voir le rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+58"/>
        <source>Question Score</source>
        <translation>Score aux questions</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+59"/>
        <source>Detailed Score</source>
        <translation>Score détaillé</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Error running test entries</source>
        <translation>Erreur lors du déroulement des étapes de l’évaluation</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Report Error</source>
        <translation>Erreur de rapport</translation>
    </message>
</context>
<context>
    <name>TTestEntryGrid</name>
    <message>
        <location filename="../../../runners/results/testentrygrid.cpp" line="+55"/>
        <source>Entry</source>
        <translation>Étape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>TfrmLevelSyllabusChoose</name>
    <message>
        <location filename="../../../runners/levelchooseform.cpp" line="+130"/>
        <source>PLACEHOLDER</source>
        <translation>PLACEHOLDER</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>You must pick a syllabus before you can start practising!</source>
        <translation>Vous devez choisir un programme avant de commencer à vous entraîner&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are no levels defined for this syllabus and topic to practise with!</source>
        <translation>Aucun niveau n’est défini pour ce programme et ce sujet&#xa0;: il n’y a rien pour vous entraîner&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must pick a level before you can start practising!</source>
        <translation>Vous devez choisir un niveau avant de commencer à vous entraîner&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loading information</source>
        <translation>Chargement des informations</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There was a problem loading the level information for this topic.
You may be able to use other topics though.</source>
        <translation>Un problème est survenu lors du chargement des informations de niveau de ce sujet.
Vous pouvez peut-être utiliser d’autres sujets.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Start level number %1 no longer on file.</source>
        <translation>Le niveau de départ numéro %1 n’existe plus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The level you have chosen has been created, but does not contain enough content.</source>
        <translation>Le niveau que vous avez choisi a été créé, mais il n’a pas assez de contenu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is most likely that the level hasn&apos;t yet had its content added.  It is also possible that customisable content (such as chords and scales) that has been added to this level, might have been deleted using one of the editors.</source>
        <translation>Le plus probable est que le contenu du niveau n’a pas encore été ajouté. Il se peut aussi que du contenu personnalisable (accords, gammes…) ajouté à ce niveau ait été supprimé dans l’un des éditeurs.</translation>
    </message>
</context>
<context>
    <name>TfrmProfessorAdvice</name>
    <message>
        <location filename="../../../runners/answerdialogs.cpp" line="+107"/>
        <source>The Professor!</source>
        <translation>Le conseiller&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>heading</source>
        <translation>titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>teacher</source>
        <translation>professeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Level</source>
        <translation>Niveau précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Level!</source>
        <translation>Niveau suivant&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Thanks!</source>
        <translation>Non merci&#xa0;!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Well Done!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Because you&apos;re doing so well, your teacher thinks that you should move on a level!</source>
        <translation>Vous réussissez si bien que votre professeur pense que vous devriez passer au niveau suivant&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Trying</source>
        <translation>Persévérez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your teacher thinks that this level may be a little too difficult for you at present.</source>
        <translation>Votre professeur pense que ce niveau est peut-être un peu trop difficile pour vous pour l’instant.</translation>
    </message>
</context>
<context>
    <name>TopicLessons</name>
    <message>
        <location filename="../../../runners/topiclessons.cpp" line="+35"/>
        <source>Start lesson</source>
        <translation>Démarrer la leçon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Problem in start lesson.</source>
        <translation>Problème au démarrage de la leçon.</translation>
    </message>
</context>
</TS>
