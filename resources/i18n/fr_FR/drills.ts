<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../../../drills/singinganswercycle.cpp" line="+25"/>
        <source>No microphone is set up. Choose a recording device in the microphone set-up.</source>
        <translation>Aucun micro n’est configuré. Choisissez un périphérique d’enregistrement dans le réglage du micro.</translation>
    </message>
</context>
<context>
    <name>TAudioSystem</name>
    <message>
        <location line="-1"/>
        <source>Unable to open microphone</source>
        <translation>Impossible d’ouvrir le micro</translation>
    </message>
</context>
<context>
    <name>TDrill</name>
    <message>
        <location filename="../../../drills/drill.cpp" line="+64"/>
        <source>generateQuestion not implemented.</source>
        <translation>generateQuestion n’est pas implémentée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unimplemented isAnswerCorrect.</source>
        <translation>isAnswerCorrect n’est pas implémentée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Drill Information</source>
        <translation>Informations sur l’exercice</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>You answered %1 out of %2 question(s) correctly.</source>
        <translation>Vous avez répondu correctement à %1 question(s) sur %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+6"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Detailed Score</source>
        <translation>Score détaillé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>readTopicLevel: Unregistered topic %1</source>
        <translation>readTopicLevel&#xa0;: sujet %1 non enregistré</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>Custom Question</source>
        <translation>Question personnalisée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press start or the spacebar when you are ready to sing.</source>
        <translation>Appuyez sur Commencer ou sur la barre d’espace quand vous êtes prêt à chanter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use your spacebar or MIDI keyboard.  When you have finished just stop and wait.</source>
        <translation>Utilisez la barre d’espace ou votre clavier MIDI. Quand vous avez fini, arrêtez-vous et attendez.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tap wave is empty for drum %1</source>
        <translation>Le son de frappe est vide pour la percussion %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couln&apos;t find drum number %1</source>
        <translation>Percussion numéro %1 introuvable</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is having problems reliably generating a question with the settings that you have applied in this topic.</source>
        <translation>%1 a du mal à créer une question de façon fiable avec les réglages que vous avez choisis pour ce sujet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For example, you may have asked for melodies of 1 bar, with 5 alterations.  Depending on the rhythmic values used to create the melody, the single bar may not even contain 5 different rhythmic values, and hence the requested number of alterations cannot be made.</source>
        <translation>Par exemple, vous avez peut-être demandé des mélodies d’une mesure avec 5 modifications. Selon les valeurs rythmiques utilisées pour créer la mélodie, une seule mesure peut ne pas contenir 5 valeurs rythmiques différentes, et le nombre de modifications demandé ne peut alors pas être atteint.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To solve this issue, please try:</source>
        <translation>Pour résoudre ce problème, essayez&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Increasing the &apos;Number of Bars&apos; of the extract</source>
        <translation>- d’augmenter le «&#xa0;Nombre de mesures&#xa0;» de l’extrait&#xa0;;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Decreasing the number of &apos;Alterations per Melody&apos;</source>
        <translation>- de diminuer le nombre de «&#xa0;Modifications par mélodie&#xa0;»&#xa0;;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Increasing the &apos;Rhythm Difficulty&apos; setting for the selected meters.</source>
        <translation>- d’augmenter le réglage «&#xa0;Difficulté rythmique&#xa0;» des mesures choisies.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to adjust the settings.</source>
        <translation>Il faut peut-être modifier les réglages.</translation>
    </message>
</context>
<context>
    <name>TDrillButtonBox</name>
    <message>
        <location filename="../../../drills/drillbuttonbox.cpp" line="+42"/>
        <location line="+12"/>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Replay</source>
        <translation>Réécouter</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>Play My Answer</source>
        <translation>Écouter ma réponse</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+16"/>
        <source>Clear My Answer</source>
        <translation>Effacer ma réponse</translation>
    </message>
</context>
<context>
    <name>TDrillCadence</name>
    <message>
        <location filename="../../../drills/drillcadence.cpp" line="+32"/>
        <source>Unable to choose a cadence to prepare.</source>
        <translation>Impossible de choisir une cadence à préparer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> in file </source>
        <translation> dans le fichier </translation>
    </message>
</context>
<context>
    <name>TDrillForm</name>
    <message>
        <location filename="../../../drills/drillform.cpp" line="+275"/>
        <source>Replay</source>
        <translation>Réécouter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay (%1)</source>
        <translation>Réécouter (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Test</source>
        <translation>%1 – évaluation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Drill</source>
        <translation>%1 – exercice</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+321"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TDrillModulation</name>
    <message>
        <location filename="../../../drills/drillmodulation.cpp" line="+40"/>
        <source>You must select at least one question type!</source>
        <translation>Vous devez choisir au moins un type de question&#xa0;!</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Answer not selected.</source>
        <translation>Aucune réponse choisie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You chose %1.</source>
        <translation>Vous avez choisi %1.</translation>
    </message>
</context>
<context>
    <name>TDrillOptions</name>
    <message>
        <location filename="../../../drills/drilloptions.cpp" line="+190"/>
        <source>Drill options %1 not found.</source>
        <translation>Options d’exercice %1 introuvables.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Unable to sql.next on PROC_NEW_DRILL_OPTIONS.</source>
        <translation>sql.next impossible sur PROC_NEW_DRILL_OPTIONS.</translation>
    </message>
</context>
<context>
    <name>TDrillTapping</name>
    <message>
        <location filename="../../../drills/tapping.cpp" line="+313"/>
        <source>Tap wave is empty for drum %1</source>
        <translation>Le son de frappe est vide pour la percussion %1</translation>
    </message>
</context>
<context>
    <name>TGenericDrillForm</name>
    <message>
        <location filename="../../../drills/generic/genericdrillform.cpp" line="+220"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap</source>
        <translation>Frapper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>

You have a 1 bar count-in.</source>
        <translation>

Vous avez une mesure de décompte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

You have %1 bars count-in.</source>
        <translation>

Vous avez %1 mesures de décompte.</translation>
    </message>
    <message>
        <location line="+619"/>
        <source>You must click on one of the choices!</source>
        <translation>Vous devez cliquer sur l’un des choix&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must enter some text!</source>
        <translation>Vous devez saisir un texte&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TGenericDrillInfo</name>
    <message>
        <location filename="../../../drills/generic/genericchecks.cpp" line="+40"/>
        <source>Unexpected tapping assess type %1</source>
        <translation>Type de correction de frappe %1 inattendu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unexpected assess extract number %1, exepcetd %2</source>
        <translation>Numéro d’extrait de correction %1 inattendu, %2 attendu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to load the notation selected for tapping question assessment %1.</source>
        <translation>Impossible de charger la partition choisie pour la correction de la frappe %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select one part to be used to assess tapping.</source>
        <translation>Vous devez choisir une partie qui servira à corriger la frappe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select only one part to be used to assess tapping..</source>
        <translation>Vous devez choisir une seule partie qui servira à corriger la frappe.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Unable to load the notation selected for question %1.</source>
        <translation>Impossible de charger la partition choisie pour la question %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to load the notation selected for assessment %1.</source>
        <translation>Impossible de charger la partition choisie pour la correction %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unable to load notation selected for question %1.</source>
        <translation>Impossible de charger la partition choisie pour la question %1.</translation>
    </message>
    <message>
        <location filename="../../../drills/generic/genericdrillinfo.cpp" line="+136"/>
        <source>Internal error: chord symbols not set</source>
        <translation>Erreur interne&#xa0;: symboles d’accords non définis</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>No library questions to select from!</source>
        <translation>Aucune question de la bibliothèque parmi laquelle choisir&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Question with internal id %1, not found!</source>
        <translation>Question d’identifiant interne %1 introuvable&#xa0;!</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+155"/>
        <source>Less than 2 choices available.</source>
        <translation>Moins de 2 choix disponibles.</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Unrecognised image in %1.</source>
        <translation>Image non reconnue dans %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to load display notation %1.</source>
        <translation>Impossible de charger la partition affichée %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unable to load play notation %1.</source>
        <translation>Impossible de charger la partition jouée %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unable to load update notation %1.</source>
        <translation>Impossible de charger la partition de mise à jour %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to load highlight correct notation %1.</source>
        <translation>Impossible de charger la partition de mise en évidence de la bonne réponse %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to load blank notation.</source>
        <translation>Impossible de charger la partition vierge.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank notation</source>
        <translation>Partition vierge</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to load correct notation %1.</source>
        <translation>Impossible de charger la partition de la bonne réponse %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to load starting notation %1.</source>
        <translation>Impossible de charger la partition de départ %1.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Fetching media</source>
        <translation>Récupération des médias</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No answer is marked as correct, or the correct answer&apos;s extract cannot be loaded.</source>
        <translation>Aucune réponse n’est marquée comme correcte, ou l’extrait de la bonne réponse ne peut pas être chargé.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The question will not work correctly with these settings.</source>
        <translation>La question ne fonctionnera pas correctement avec ces réglages.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The notation selected for assessment (&apos;%1&apos;) has a different number of bars (%2) than the notation selected for the question (&apos;%3&apos;) with %4.</source>
        <translation>La partition choisie pour la correction («&#xa0;%1&#xa0;») n’a pas le même nombre de mesures (%2) que la partition choisie pour la question («&#xa0;%3&#xa0;»), qui en a %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The notation selected for assessment (&apos;%1&apos;) has a different time signature %2 than the notation selected for the question (&apos;%3&apos;) with %4.</source>
        <translation>La partition choisie pour la correction («&#xa0;%1&#xa0;») a un chiffrage de mesure %2 différent de celui de la partition choisie pour la question («&#xa0;%3&#xa0;»), qui a %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unhandled enter chord symbol type %1.</source>
        <translation>Type de saisie de symboles d’accords %1 non géré.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The notation selected for assessment (&apos;%1&apos;) does not have any jazz chord symbols.</source>
        <translation>La partition choisie pour la correction («&#xa0;%1&#xa0;») n’a aucun symbole d’accord jazz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The notation selected for assessment (&apos;%1&apos;) does not have any figured chord symbols.</source>
        <translation>La partition choisie pour la correction («&#xa0;%1&#xa0;») n’a aucun chiffrage d’accord.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The notation selected for assessment (&apos;%1&apos;) has a different number of jazz chord symbols %2 than the notation selected for the question (&apos;%3&apos;) with %4.</source>
        <translation>La partition choisie pour la correction («&#xa0;%1&#xa0;») n’a pas le même nombre de symboles d’accords jazz (%2) que la partition choisie pour la question («&#xa0;%3&#xa0;»), qui en a %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The notation selected for assessment (&apos;%1&apos;) has a different number of figured chord symbols %2 than the notation selected for the question (&apos;%3&apos;) with %4.</source>
        <translation>La partition choisie pour la correction («&#xa0;%1&#xa0;») n’a pas le même nombre de chiffrages d’accords (%2) que la partition choisie pour la question («&#xa0;%3&#xa0;»), qui en a %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The notation selected for assessment (&apos;%1&apos;) has a different number of parts for assessing (%2) than the notation selected for the question (&apos;%3&apos;) has parts marked editable %4.</source>
        <translation>La partition choisie pour la correction («&#xa0;%1&#xa0;») a %2 parties à corriger, alors que la partition choisie pour la question («&#xa0;%3&#xa0;») a %4 parties marquées comme modifiables.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The notation for the question is not selected.</source>
        <translation>La partition de la question n’est pas choisie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The notation selected for the question (&apos;%1&apos;) does not have any bars.</source>
        <translation>La partition choisie pour la question («&#xa0;%1&#xa0;») n’a aucune mesure.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The notation selected for the question (&apos;%1&apos;) does not have any jazz chord symbols.</source>
        <translation>La partition choisie pour la question («&#xa0;%1&#xa0;») n’a aucun symbole d’accord jazz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The notation selected for the question (&apos;%1&apos;) does not have any figured chord symbols.</source>
        <translation>La partition choisie pour la question («&#xa0;%1&#xa0;») n’a aucun chiffrage d’accord.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The notation selected for the question (&apos;%1&apos;) does not have any parts marked for highlight.</source>
        <translation>La partition choisie pour la question («&#xa0;%1&#xa0;») n’a aucune partie marquée pour la mise en évidence.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>In the notation selected for the question (&apos;%1&apos;), please select at least one item in one of parts to be highlighted.</source>
        <translation>Dans la partition choisie pour la question («&#xa0;%1&#xa0;»), choisissez au moins un élément dans l’une des parties à mettre en évidence.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The notation selected for the question (&apos;%1&apos;) does not have any parts marked editable.</source>
        <translation>La partition choisie pour la question («&#xa0;%1&#xa0;») n’a aucune partie marquée comme modifiable.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>In the notation selected for the question (&apos;%1&apos;), part &apos;%2&apos; is marked editable, please select at least one item in the part to be edited.</source>
        <translation>Dans la partition choisie pour la question («&#xa0;%1&#xa0;»), la partie «&#xa0;%2&#xa0;» est marquée comme modifiable&#xa0;: choisissez au moins un élément à modifier dans cette partie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In the notation selected for the question (&apos;%1&apos;), part &apos;%2&apos; has %3 voices marked editable, which is more than the maximum allowed of 2.</source>
        <translation>Dans la partition choisie pour la question («&#xa0;%1&#xa0;»), la partie «&#xa0;%2&#xa0;» a %3 voix marquées comme modifiables, soit plus que le maximum autorisé de 2.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Play notation not specified for tapping during playback.</source>
        <translation>Partition jouée non indiquée pour la frappe pendant l’écoute.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play notation not specified for tapping after playback.</source>
        <translation>Partition jouée non indiquée pour la frappe après l’écoute.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display notation not specified for tapping.</source>
        <translation>Partition affichée non indiquée pour la frappe.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Part to be tapped has not been specified in the assessment.</source>
        <translation>La partie à frapper n’est pas indiquée dans la correction.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Part to be tapped is empty.</source>
        <translation>La partie à frapper est vide.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Extract with no file.</source>
        <translation>Extrait sans fichier.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Unrecognised notation option item &apos;%1&apos;</source>
        <translation>Élément d’option de notation «&#xa0;%1&#xa0;» non reconnu</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to apply selections to the extract.</source>
        <translation>Impossible d’appliquer les sélections à l’extrait.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>This answer has no score to show.</source>
        <translation>Cette réponse n’a pas de partition à afficher.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The score of this answer is missing from the question.</source>
        <translation>La partition de cette réponse est absente de la question.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+33"/>
        <source>Unhandled assessment for question type %1</source>
        <translation>Correction non gérée pour le type de question %1</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>isAnswerCorrect: No answer selected, or invalid index.</source>
        <translation>isAnswerCorrect&#xa0;: aucune réponse choisie, ou index non valide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Your teacher will assess your answer later.</source>
        <translation>Votre professeur corrigera votre réponse plus tard.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unhandled assessment for highlight type %1</source>
        <translation>Correction non gérée pour le type de mise en évidence %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Mismatching number of bars %1 in enter notation %2.  Answer has %3 bars.</source>
        <translation>Nombre de mesures %1 incohérent dans la partition de saisie %2. La réponse a %3 mesures.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mismatching number of parts %1 in enter notation %2.  Answer has %3 bars.</source>
        <translation>Nombre de parties %1 incohérent dans la partition de saisie %2. La réponse a %3 parties.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mismatching number of bars %1 in enter notation %2 part %4.  Answer has %3 bars.</source>
        <translation>Nombre de mesures %1 incohérent dans la partition de saisie %2, partie %4. La réponse a %3 mesures.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>No matching editable answer part for question part %1</source>
        <translation>Aucune partie modifiable de la réponse ne correspond à la partie %1 de la question</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No matching editable question part for answer part %1</source>
        <translation>Aucune partie modifiable de la question ne correspond à la partie %1 de la réponse</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Mismatching number of parts %1 in correct notation %2.  Answer has %3 parts.</source>
        <translation>Nombre de parties %1 incohérent dans la partition de la bonne réponse %2. La réponse a %3 parties.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Internal mismatch comparing highlights.</source>
        <translation>Incohérence interne en comparant les mises en évidence.</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+3"/>
        <source>Invalid correctIndex, or no text?</source>
        <translation>correctIndex non valide, ou texte absent&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First correct answer is %1.</source>
        <translation>La première bonne réponse est %1.</translation>
    </message>
</context>
<context>
    <name>TGenericDrillResult</name>
    <message>
        <location filename="../../../drills/generic/genericresult.cpp" line="+132"/>
        <source>Correct/Incorrect message</source>
        <translation>Message bonne/mauvaise réponse</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Could not load image</source>
        <translation>Impossible de charger l’image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The image could not be loaded.</source>
        <translation>L’image n’a pas pu être chargée.</translation>
    </message>
</context>
<context>
    <name>TLevel</name>
    <message>
        <location filename="../../../drills/levels/level.cpp" line="+85"/>
        <source>Level %1 not on file</source>
        <translation>Niveau %1 absent du fichier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Each level must have a name!</source>
        <translation>Chaque niveau doit avoir un nom&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your level description is too long - you have %1 characters too many.</source>
        <translation>La description de votre niveau est trop longue&#xa0;: elle a %1 caractères de trop.</translation>
    </message>
</context>
<context>
    <name>TLevelChord</name>
    <message>
        <location filename="../../../drills/levels/levelchord.cpp" line="+82"/>
        <source>You must select at least one context for chord %1</source>
        <translation>Vous devez choisir au moins un contexte pour l’accord %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Chord &apos;%1&apos; has a major context selected, but there are no major keys selected.

You can either unselect the major context, or add some major keys.</source>
        <translation>L’accord «&#xa0;%1&#xa0;» a un contexte majeur choisi, mais aucune tonalité majeure n’est choisie.

Vous pouvez décocher le contexte majeur ou ajouter des tonalités majeures.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chord &apos;%1&apos; has a minor context selected, but there are no minor keys selected.

You can either unselect the minor context, or add some minor keys.</source>
        <translation>L’accord «&#xa0;%1&#xa0;» a un contexte mineur choisi, mais aucune tonalité mineure n’est choisie.

Vous pouvez décocher le contexte mineur ou ajouter des tonalités mineures.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You have selected a major key, but none of the chords have a major context selected.

You can either unselect the major keys, or add some major contexts.</source>
        <translation>Vous avez choisi une tonalité majeure, mais aucun des accords n’a de contexte majeur choisi.

Vous pouvez décocher les tonalités majeures ou ajouter des contextes majeurs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have selected a minor key, but none of the chords have a minor context selected.

You can either unselect the minor keys, or add some minor contexts.</source>
        <translation>Vous avez choisi une tonalité mineure, mais aucun des accords n’a de contexte mineur choisi.

Vous pouvez décocher les tonalités mineures ou ajouter des contextes mineurs.</translation>
    </message>
</context>
<context>
    <name>TLevelHarmony</name>
    <message>
        <location filename="../../../drills/levels/levelharmony.cpp" line="+269"/>
        <source>You must select at least one key signature!</source>
        <translation>Vous devez choisir au moins une armure&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one tonality!</source>
        <translation>Vous devez choisir au moins une tonalité&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TLevelHarmonyTonality</name>
    <message>
        <location line="-253"/>
        <source>major</source>
        <translation>majeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor</source>
        <translation>mineur</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>You must select some chords for the tonality of %1.</source>
        <translation>Vous devez choisir des accords pour le mode %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>You must select one or more final cadence types for the tonality of %1.</source>
        <translation>Vous devez choisir un ou plusieurs types de cadence finale pour le mode %1.</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>You must select one or more internal cadence types for the tonality of %1.</source>
        <translation>Vous devez choisir un ou plusieurs types de cadence intermédiaire pour le mode %1.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>You haven&apos;t selected any chords for the tonality of %1.</source>
        <translation>Vous n’avez choisi aucun accord pour le mode %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select some chord vocabulary groups for the tonality of %1.</source>
        <translation>Vous devez choisir des groupes de vocabulaire d’accords pour le mode %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If there are no vocabulary groups listed, then you will need to select other combinations of chords.</source>
        <translation>Si aucun groupe de vocabulaire n’est proposé, vous devrez choisir d’autres combinaisons d’accords.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The internal cadences that you have chosen for the tonality %1, all use the I64 chord.

You need to choose some other cadences, to ensure that we can generate the progression correctly.
This is because I64 cadences can have problems with rhythmic placement.</source>
        <translation>Les cadences intermédiaires que vous avez choisies pour le mode %1 utilisent toutes l’accord I64.

Choisissez d’autres cadences pour que l’enchaînement puisse être créé correctement.
En effet, les cadences avec I64 peuvent poser des problèmes de placement rythmique.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have chosen certain chord vocabulary groups without selecting cadences that can be used in those groups for the tonality %1.

An example would be if you have chosen a chord vocab group of &apos;IV I&apos;, and only have a final cadence of &apos;V - I&apos; selected.

You need to either select more cadences which have chords that belong to your chosen chord vocab groups, or deselect some chord vocab groups.</source>
        <translation>Vous avez choisi des groupes de vocabulaire d’accords sans choisir de cadences utilisables dans ces groupes pour le mode %1.

Par exemple, vous avez choisi le groupe de vocabulaire «&#xa0;IV I&#xa0;» et seule la cadence finale «&#xa0;V - I&#xa0;» est choisie.

Choisissez d’autres cadences dont les accords appartiennent à vos groupes de vocabulaire, ou décochez certains groupes de vocabulaire.</translation>
    </message>
</context>
<context>
    <name>TLevelIntervalGroup</name>
    <message>
        <location filename="../../../drills/levels/intervalgroup.cpp" line="+68"/>
        <source>No level batch to read %1 from.</source>
        <translation>Aucun lot de niveaux d’où lire %1.</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asc.</source>
        <translation>Asc.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Desc.</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonic</source>
        <translation>Harmonique</translation>
    </message>
</context>
<context>
    <name>TLevelMelody</name>
    <message>
        <location filename="../../../drills/levels/levelmelody.cpp" line="+39"/>
        <source>You haven&apos;t selected any scale degree GROUPs for the tonality of %1.</source>
        <translation>Vous n’avez choisi aucun GROUPE de degrés pour le mode %1.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>You must select at least one tonality for your melodies!</source>
        <translation>Vous devez choisir au moins une tonalité pour vos mélodies&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TLevelMelodyRhythm</name>
    <message>
        <location line="+101"/>
        <source>You must select at least one clef for your melodies!</source>
        <translation>Vous devez choisir au moins une clé pour vos mélodies&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one key signature!</source>
        <translation>Vous devez choisir au moins une armure&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select at least one time signature for your melodies!</source>
        <translation>Vous devez choisir au moins un chiffrage de mesure pour vos mélodies&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TLevelModulation</name>
    <message>
        <location filename="../../../drills/levels/levelmodulation.cpp" line="+21"/>
        <source>You must select at least one question type!</source>
        <translation>Vous devez choisir au moins un type de question&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select at least two modulation types!</source>
        <translation>Vous devez choisir au moins deux types de modulation&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TLevelRhythm</name>
    <message>
        <location filename="../../../drills/levels/levelrhythm.cpp" line="+331"/>
        <source>You must select at least one time signature!</source>
        <translation>Vous devez choisir au moins un chiffrage de mesure&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must select at least %1 time signatures!</source>
        <translation>Vous devez choisir au moins %1 chiffrages de mesure&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TLevelRhythmTimeSig</name>
    <message>
        <location line="-193"/>
        <source>You have selected to use specific fragments for the time signature of %1, but haven&apos;t chosen any fragments.</source>
        <translation>Vous avez choisi d’utiliser des fragments précis pour la mesure %1, mais vous n’avez choisi aucun fragment.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You haven&apos;t selected any notes or rests or tuplets for the time signature of %1.</source>
        <translation>Vous n’avez choisi ni notes, ni silences, ni n-olets pour la mesure %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least %1 notes or rests or tuplets for the time signature of %2.</source>
        <translation>Vous devez choisir au moins %1 notes, silences ou n-olets pour la mesure %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You haven&apos;t selected any NOTES for the time signature of %1.  You have only chosen rests!</source>
        <translation>Vous n’avez choisi aucune NOTE pour la mesure %1. Vous n’avez choisi que des silences&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must select either percussive or melodic rhythms for the time signature of %1.</source>
        <translation>Vous devez choisir des rythmes soit de percussion, soit mélodiques pour la mesure %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of bars minimum %1 is greater than the maximum %2 for the time signature of %3.</source>
        <translation>Le nombre minimal de mesures (%1) est supérieur au maximum (%2) pour la mesure %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tempo minimum %1 is greater than the maximum %2 for the time signature of %3.</source>
        <translation>Le tempo minimal (%1) est supérieur au maximum (%2) pour la mesure %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot generate a rhythm for melody with these selections for the time signature of %1.</source>
        <translation>Impossible de créer un rythme de mélodie avec ces choix pour la mesure %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot generate a rhythm for percussion with these selections for the time signature of %1!</source>
        <translation>Impossible de créer un rythme de percussion avec ces choix pour la mesure %1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TLevelScale</name>
    <message>
        <location filename="../../../drills/levels/levelscale.cpp" line="+45"/>
        <source>You haven&apos;t selected a direction for your scales!  Scales must be played either ASCENDING, DESCENDING or ASCENDING, THEN DESCENDING!</source>
        <translation>Vous n’avez choisi aucun sens pour vos gammes&#xa0;! Les gammes doivent être jouées ASCENDANTES, DESCENDANTES ou ASCENDANTES PUIS DESCENDANTES&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TLevelStartNoteRange</name>
    <message>
        <location filename="../../../drills/levels/levelstartnoterange.cpp" line="+79"/>
        <source>Invalid range type &apos;%1&apos;</source>
        <translation>Type d’ambitus «&#xa0;%1&#xa0;» non valide</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to parse custom range_start &apos;%1&apos;</source>
        <translation>Impossible de lire le début d’ambitus personnalisé range_start «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to parse custom range_finish &apos;%1&apos;</source>
        <translation>Impossible de lire la fin d’ambitus personnalisé range_finish «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom range is invalid start %1 finish %2</source>
        <translation>Ambitus personnalisé non valide&#xa0;: début %1, fin %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to parse fixed starting note &apos;%1&apos;</source>
        <translation>Impossible de lire la note de départ fixe «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TRegisteredTopic</name>
    <message>
        <location filename="../../../drills/registeredtopic.cpp" line="+74"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSingingAnswerCycle</name>
    <message>
        <location filename="../../../drills/singinganswercycle.cpp" line="+16"/>
        <location line="+82"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
</context>
<context>
    <name>TSingingInstruction</name>
    <message>
        <location filename="../../../drills/singinginstruction.cpp" line="+47"/>
        <source>Sing now. Press start again or the spacebar to start over.</source>
        <translation>Chantez maintenant. Appuyez sur Recommencer ou sur la barre d’espace pour reprendre depuis le début.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The microphone hears you too faintly to judge the note. Sing louder or nearer to the microphone, or raise its recording level in the microphone set-up.</source>
        <translation>Le micro vous entend trop faiblement pour juger la note. Chantez plus fort ou plus près du micro, ou augmentez son niveau d’enregistrement dans le réglage du micro.</translation>
    </message>
</context>
<context>
    <name>TStartNoteRange</name>
    <message>
        <location filename="../../../drills/levels/startnoterange.cpp" line="+49"/>
        <source>You must select a starting note!</source>
        <translation>Vous devez choisir une note de départ&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your starting note is too HIGH - it&apos;s out of range.</source>
        <translation>Votre note de départ est trop AIGUË&#xa0;: elle est hors de l’ambitus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your starting note is too LOW - it&apos;s out of range.</source>
        <translation>Votre note de départ est trop GRAVE&#xa0;: elle est hors de l’ambitus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your starting note is too HIGH - the questions that you&apos;ve selected won&apos;t fit.</source>
        <translation>Votre note de départ est trop AIGUË&#xa0;: les questions que vous avez choisies n’y tiendront pas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your starting note is too LOW - the questions that you&apos;ve selected won&apos;t fit.</source>
        <translation>Votre note de départ est trop GRAVE&#xa0;: les questions que vous avez choisies n’y tiendront pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Please select a different starting note.</source>
        <translation>
Choisissez une autre note de départ.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your bottom note is the same as your top note!</source>
        <translation>Votre note la plus grave est la même que votre note la plus aiguë&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your bottom note is higher than your top note!</source>
        <translation>Votre note la plus grave est plus haute que votre note la plus aiguë&#xa0;!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your range is not wide enough for the content that you have already selected!

You will need to enlarge your range.</source>
        <translation>Votre ambitus n’est pas assez large pour le contenu que vous avez déjà choisi&#xa0;!

Vous devrez élargir votre ambitus.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Bottom note cannot be higher than top note of range.</source>
        <translation>La note la plus grave ne peut pas être plus haute que la note la plus aiguë de l’ambitus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The starting note must be between top and bottom notes.</source>
        <translation>La note de départ doit se trouver entre la note la plus grave et la note la plus aiguë.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The starting note is too close to the bottom of the range.</source>
        <translation>La note de départ est trop proche du bas de l’ambitus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The starting note is too close to the top of the range.</source>
        <translation>La note de départ est trop proche du haut de l’ambitus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The range is not wide enough to hold the required content.</source>
        <translation>L’ambitus n’est pas assez large pour contenir le contenu demandé.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your range is not wide enough for the content that you have already selected!
You will need to enlarge your range, or select Vocal Range.</source>
        <translation>Votre ambitus n’est pas assez large pour le contenu que vous avez déjà choisi&#xa0;!
Vous devrez élargir votre ambitus ou choisir Tessiture vocale.</translation>
    </message>
</context>
<context>
    <name>TTappingQuestion</name>
    <message>
        <location filename="../../../drills/tapping.cpp" line="-281"/>
        <source>The generated rhythm to tap is empty or only has rests.</source>
        <translation>Le rythme à frapper qui a été créé est vide ou ne contient que des silences.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unknown tapping accuracy.</source>
        <translation>Précision de frappe inconnue.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right hand drum number not set in the drill.</source>
        <translation>Numéro de percussion de la main droite non défini dans l’exercice.</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>No taps were recorded.</source>
        <translation>Aucune frappe n’a été enregistrée.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Internal error occurred during tapping analysis.</source>
        <translation>Une erreur interne s’est produite pendant l’analyse de la frappe.</translation>
    </message>
</context>
<context>
    <name>TTopic</name>
    <message>
        <location filename="../../../drills/topic.cpp" line="+165"/>
        <source>Each topic must have a name!</source>
        <translation>Chaque sujet doit avoir un nom&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TTopicGroup</name>
    <message>
        <location filename="../../../drills/topicgroup.cpp" line="+118"/>
        <source>Each group must have a name!</source>
        <translation>Chaque groupe doit avoir un nom&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TTopicLevel</name>
    <message>
        <location filename="../../../drills/topiclevel.cpp" line="+25"/>
        <source>TopicLevel.check has not been overridden</source>
        <translation>TopicLevel.check n’a pas été redéfinie</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Topic level record missing for key %1</source>
        <translation>Enregistrement de niveau du sujet absent pour la clé %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+127"/>
        <source>Invalid level table name %1</source>
        <translation>Nom de table de niveaux %1 non valide</translation>
    </message>
    <message>
        <location line="-120"/>
        <source>Unable to prepare update on %1 key %2.</source>
        <translation>Impossible de préparer la mise à jour de %1, clé %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to execute update on %1 key %2.</source>
        <translation>Impossible d’exécuter la mise à jour de %1, clé %2.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unable to commit update on %1 key %2.</source>
        <translation>Impossible de valider la mise à jour de %1, clé %2.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>You must specify at least one library question.</source>
        <translation>Vous devez indiquer au moins une question de la bibliothèque.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>subLevelRead: Unknown field %1 in table %2.</source>
        <translation>subLevelRead&#xa0;: champ %1 inconnu dans la table %2.</translation>
    </message>
</context>
<context>
    <name>TTopicLevelBatch</name>
    <message>
        <location filename="../../../drills/topiclevelbatch.cpp" line="+117"/>
        <location line="+25"/>
        <source>Invalid level table name %1</source>
        <translation>Nom de table de niveaux %1 non valide</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Table name %1 not found in results</source>
        <translation>Nom de table %1 introuvable dans les résultats</translation>
    </message>
</context>
<context>
    <name>TTopicManager</name>
    <message>
        <location filename="../../../drills/topicmanager.cpp" line="+24"/>
        <source>Cannot find group %1 for application %2.</source>
        <translation>Groupe %1 introuvable pour l’application %2.</translation>
    </message>
    <message>
        <location line="+376"/>
        <source>Unable to get new topic number.</source>
        <translation>Impossible d’obtenir un nouveau numéro de sujet.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt; New Topic &gt;</source>
        <translation>&lt; Nouveau sujet &gt;</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to write new topic</source>
        <translation>Impossible d’enregistrer le nouveau sujet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to commit new topic</source>
        <translation>Impossible de valider le nouveau sujet</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+50"/>
        <location line="+75"/>
        <source>Cannot find topic %1 in group %2.</source>
        <translation>Sujet %1 introuvable dans le groupe %2.</translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Internal error: Group topics and links not in parallel for topic number %1.</source>
        <translation>Erreur interne&#xa0;: les sujets et les liens du groupe ne correspondent pas pour le sujet numéro %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Internal error: Attempt to delete static topic number %1.</source>
        <translation>Erreur interne&#xa0;: tentative de suppression du sujet fixe numéro %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Internal error: Attempt to delete topic &apos;%1&apos; used by syllabus &apos;%2&apos;.</source>
        <translation>Erreur interne&#xa0;: tentative de suppression du sujet «&#xa0;%1&#xa0;» utilisé par le programme «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unable to remove topics.</source>
        <translation>Impossible de supprimer les sujets.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to commit removing topics.</source>
        <translation>Impossible de valider la suppression des sujets.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>MoveTopic: Cannot find from group %1 for application %2.</source>
        <translation>MoveTopic&#xa0;: groupe d’origine %1 introuvable pour l’application %2.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Group %1 has no neighbour to change places with.</source>
        <translation>Le groupe %1 n’a pas de voisin avec lequel échanger sa place.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Topic %1 has no neighbour in group %2 to change places with.</source>
        <translation>Le sujet %1 n’a pas de voisin dans le groupe %2 avec lequel échanger sa place.</translation>
    </message>
</context>
</TS>
