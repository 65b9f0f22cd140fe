<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TChoProDrill</name>
    <message>
        <location filename="../../../topics/harmony/choprodrill.cpp" line="+59"/>
        <source>No level is chosen for this question.</source>
        <translation>Aucun niveau n’est choisi pour cette question.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The chord progression for this question could not be made. Try again, or choose another level.</source>
        <translation>L’enchaînement d’accords de cette question n’a pas pu être créé. Réessayez ou choisissez un autre niveau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The chord progression for this question has no chords. Try again, or choose another level.</source>
        <translation>L’enchaînement d’accords de cette question ne contient aucun accord. Réessayez ou choisissez un autre niveau.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The key of this question is not one of the level&apos;s keys.</source>
        <translation>La tonalité de cette question ne fait pas partie des tonalités du niveau.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the notes for the %1 parts.</source>
        <translation>Saisissez les notes des voix %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the notes for the %1 part.</source>
        <translation>Saisissez les notes de la voix %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter the chord symbols.</source>
        <translation>Saisissez les chiffrages d’accords.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You also need to enter the chord symbols.</source>
        <translation>Vous devez aussi saisir les chiffrages d’accords.</translation>
    </message>
</context>
<context>
    <name>TChoProDrillForm</name>
    <message>
        <location filename="../../../topics/harmony/choprodrillform.cpp" line="+110"/>
        <source>Tonality: Major</source>
        <translation>Mode&#xa0;: majeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tonality: Minor</source>
        <translation>Mode&#xa0;: mineur</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>You haven&apos;t clicked in enough chords!</source>
        <translation>Vous n’avez pas cliqué assez d’accords&#xa0;!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You have only clicked in %1 out of %2 notes for voice %3.</source>
        <translation>Vous n’avez cliqué que %1 notes sur %2 pour la voix %3.</translation>
    </message>
</context>
<context>
    <name>TChoProLevel</name>
    <message>
        <location filename="../../../topics/harmony/choprolevel.cpp" line="+16"/>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+1"/>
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
    <message>
        <location line="+1"/>
        <source>Chord Names</source>
        <translation>Noms des accords</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You must select at least one question type!</source>
        <translation>Vous devez choisir au moins un type de question&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You must select Enter, Show or Hide for Chord Names.</source>
        <translation>Vous devez choisir Saisir, Afficher ou Masquer pour les noms des accords.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must select Enter, Show or Hide for %1 voice.</source>
        <translation>Vous devez choisir Saisir, Afficher ou Masquer pour la voix %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You must select Enter for at least one voice or Chord Names.</source>
        <translation>Vous devez choisir Saisir pour au moins une voix ou pour les noms des accords.</translation>
    </message>
</context>
<context>
    <name>TSCadDrill</name>
    <message>
        <location filename="../../../topics/harmony/scaddrill.cpp" line="+45"/>
        <source>TSCadDrill.generateQuestion: Unable to choose a cadence to prepare.</source>
        <translation>TSCadDrill.generateQuestion&#xa0;: impossible de choisir une cadence à préparer.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>TSCadDrill.generateQuestion: No cadence of the level can be played in a major key</source>
        <translation>TSCadDrill.generateQuestion&#xa0;: aucune cadence du niveau ne peut être jouée dans une tonalité majeure</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TSCadDrill.generateQuestion: No cadence_names to choose from</source>
        <translation>TSCadDrill.generateQuestion&#xa0;: aucun cadence_names parmi lequel choisir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TSCadDrill.generateQuestion: No cadence_numbers to choose from</source>
        <translation>TSCadDrill.generateQuestion&#xa0;: aucun cadence_numbers parmi lequel choisir</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+3"/>
        <source>Identify the cadence.</source>
        <translation>Identifiez la cadence.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>A tonic chord will be played before the question begins.</source>
        <translation>Un accord de tonique sera joué avant le début de la question.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify both cadences.</source>
        <translation>Identifiez les deux cadences.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TSCadDrill.generateQuestion: %1</source>
        <translation>TSCadDrill.generateQuestion&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Question file %1, cadence1 = %2</source>
        <translation>Fichier de la question %1, cadence1 = %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>,  cadence2 = %1</source>
        <translation>,  cadence2 = %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Answer file %1</source>
        <translation>
Fichier de la réponse %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Answer not selected.</source>
        <translation>Aucune réponse choisie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Second answer not selected.</source>
        <translation>Seconde réponse non choisie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Correct answer - %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer - %2</source>
        <translation>Votre réponse&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>First cadence</source>
        <translation>Première cadence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cadence</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Second cadence</source>
        <translation>Seconde cadence</translation>
    </message>
</context>
<context>
    <name>TSCadDrillForm</name>
    <message>
        <location filename="../../../topics/harmony/scaddrillform.ui" line="+14"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../../../topics/harmony/scaddrillform.cpp" line="+47"/>
        <location line="+41"/>
        <source>First Cadence</source>
        <translation>Première cadence</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>Perfect</source>
        <translation>Parfaite</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Plagal</source>
        <translation>Plagale</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Imperfect</source>
        <translation>Demi-cadence</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Interrupted</source>
        <translation>Rompue</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>RadioButton</source>
        <translation>RadioButton</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Second Cadence</source>
        <translation>Seconde cadence</translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/scaddrillform.cpp" line="-41"/>
        <location line="+49"/>
        <source>Cadence</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>You must select an answer for both cadences.</source>
        <translation>Vous devez choisir une réponse pour les deux cadences.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select an answer.</source>
        <translation>Vous devez choisir une réponse.</translation>
    </message>
</context>
<context>
    <name>TSCadEditForm</name>
    <message>
        <location filename="../../../topics/harmony/scadeditform.ui" line="+11"/>
        <source>Identify Cadences Using ... </source>
        <translation>Identifier les cadences par… </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cadence Names</source>
        <translation>Noms des cadences</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Chord Numbers</source>
        <translation>Degrés des accords</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Play ...</source>
        <translation>Jouer…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One cadence alone, with a tonic chord</source>
        <translation>Une cadence seule, avec un accord de tonique</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One cadence, at the end of a melody</source>
        <translation>Une cadence, à la fin d’une mélodie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Two cadences, 1 within a melody and 1 at the end</source>
        <translation>Deux cadences, 1 dans une mélodie et 1 à la fin</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Note that when selecting 2 cadences, the final cadence will always be Perfect or Plagal, regardless of whether they have been selected.</source>
        <translation>Quand 2 cadences sont choisies, la cadence finale sera toujours parfaite ou plagale, qu’elles aient été choisies ou non.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Terminology</source>
        <translation>Terminologie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Perfect, plagal, interrupted, imperfect</source>
        <translation>Parfaite, plagale, rompue, demi-cadence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Perfect authentic, Imperfect authentic, plagal, deceptive, half</source>
        <translation>Parfaite, imparfaite, plagale, rompue, demi-cadence</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Authentic, plagal, deceptive, half</source>
        <translation>Authentique, plagale, rompue, demi-cadence</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Play Cadences in ...</source>
        <translation>Jouer les cadences en…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Major keys</source>
        <translation>Tonalités majeures</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minor Keys</source>
        <translation>Tonalités mineures</translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/scadleveleditor.cpp" line="+45"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSCadLevel</name>
    <message>
        <location filename="../../../topics/harmony/scadlevel.cpp" line="+9"/>
        <source>Perfect</source>
        <translation>Parfaite</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+3"/>
        <source>Plagal</source>
        <translation>Plagale</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Imperfect</source>
        <translation>Demi-cadence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interrupted</source>
        <translation>Rompue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perfect Authentic</source>
        <translation>Parfaite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imperfect Authentic</source>
        <translation>Imparfaite</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Half</source>
        <translation>Demi-cadence</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Deceptive</source>
        <translation>Rompue</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Authentic</source>
        <translation>Authentique</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>You must select to use either cadence names or chord numbers!</source>
        <translation>Vous devez choisir d’utiliser soit les noms des cadences, soit les degrés des accords&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least two types of cadences in the Cadence Names list.</source>
        <translation>Vous devez choisir au moins deux types de cadences dans la liste Noms des cadences.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least two types of cadences in the Chord Numbers list.</source>
        <translation>Vous devez choisir au moins deux types de cadences dans la liste Degrés des accords.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one method of playing your cadences!</source>
        <translation>Vous devez choisir au moins une façon de jouer vos cadences&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You haven&apos;t selected either major or minor keys!</source>
        <translation>Vous n’avez choisi ni tonalités majeures ni tonalités mineures&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSChoProEditForm</name>
    <message>
        <location filename="../../../topics/harmony/choproleveleditor.cpp" line="+29"/>
        <source>1 Cadence (final)</source>
        <translation>1 cadence (finale)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Cadences</source>
        <translation>2 cadences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 Cadences</source>
        <translation>3 cadences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Cadences</source>
        <translation>4 cadences</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chords and Cadences</source>
        <translation>Accords et cadences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question Type</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select one or more elements to enter, and optionally show others.</source>
        <translation>Choisissez un ou plusieurs éléments à saisir, et éventuellement d’autres à afficher.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notation</source>
        <translation>Partition</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation>Saisir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alto</source>
        <translation>Alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor</source>
        <translation>Ténor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chord
Names</source>
        <translation>Noms
des accords</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The possible number of cadences is determined by the length of progression that you have chosen.</source>
        <translation>Le nombre de cadences possible dépend de la longueur d’enchaînement que vous avez choisie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starting Pitch</source>
        <translation>Départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonic Chord</source>
        <translation>Accord de tonique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect Cadence</source>
        <translation>Cadence parfaite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use key signatures with ...</source>
        <translation>Utiliser les armures avec…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display first note</source>
        <translation>Afficher la première note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display first chord symbol</source>
        <translation>Afficher le premier chiffrage d’accord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &apos;Play Answer&apos; for notation</source>
        <translation>Afficher «&#xa0;Écouter ma réponse&#xa0;» pour la partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total number of cadences</source>
        <translation>Nombre total de cadences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Signature</source>
        <translation>Chiffrage de mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
</context>
<context>
    <name>TSChoProInfoWidget</name>
    <message>
        <location filename="../../../topics/harmony/choproinfowidget.cpp" line="+110"/>
        <source>Select a chord from the list to see its notes</source>
        <translation>Choisissez un accord dans la liste pour voir ses notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show major chords</source>
        <translation>Afficher les accords majeurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show minor chords</source>
        <translation>Afficher les accords mineurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play tonic chord</source>
        <translation>Jouer l’accord de tonique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arpeggiate chord</source>
        <translation>Arpéger l’accord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
</context>
<context>
    <name>TSCouSinDrill</name>
    <message>
        <location filename="../../../topics/harmony/scousindrill.cpp" line="+60"/>
        <location line="+6"/>
        <location line="+26"/>
        <location line="+5"/>
        <source>Unable to generate progression.</source>
        <translation>Impossible de créer l’enchaînement.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Sing the TOP line of this progression.</source>
        <translation>Chantez la voix SUPÉRIEURE de cet enchaînement.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing the BOTTOM line of this progression.</source>
        <translation>Chantez la voix INFÉRIEURE de cet enchaînement.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
</context>
<context>
    <name>TSCouSinDrillForm</name>
    <message>
        <location filename="../../../topics/harmony/scousindrillform.cpp" line="+45"/>
        <source>A two part progression will be played.  You will have to sing either the top part or the bottom part.  Click the Start button when you are ready to sing.</source>
        <translation>Un enchaînement à deux voix va être joué. Vous devrez chanter soit la voix supérieure, soit la voix inférieure. Cliquez sur Commencer quand vous êtes prêt à chanter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>TSCouSinEditForm</name>
    <message>
        <location filename="../../../topics/harmony/scousinleveleditor.cpp" line="+71"/>
        <source>Question type</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing the top line of the example</source>
        <translation>Chanter la voix supérieure de l’exemple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing the bottom line of the example</source>
        <translation>Chanter la voix inférieure de l’exemple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of chords</source>
        <translation>Nombre d’accords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range</source>
        <translation>Ambitus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSCouSinLevel</name>
    <message>
        <location filename="../../../topics/harmony/scousinlevel.cpp" line="+17"/>
        <source>You haven&apos;t selected to sing either the top or bottom line!</source>
        <translation>Vous n’avez choisi de chanter ni la voix supérieure ni la voix inférieure&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You haven&apos;t selected the number of chords!</source>
        <translation>Vous n’avez pas choisi le nombre d’accords&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSForDrill</name>
    <message>
        <location filename="../../../topics/harmony/sfordrill.cpp" line="+93"/>
        <source>Answer not selected.</source>
        <translation>Aucune réponse choisie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The correct form was %1.  You chose %2.  %3</source>
        <translation>La bonne forme était&#xa0;: %1. Vous avez choisi&#xa0;: %2. %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The form was %1</source>
        <translation>La forme était&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSForDrillForm</name>
    <message>
        <location filename="../../../topics/harmony/sfordrillform.ui" line="+8"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>What is the form of the played extract?</source>
        <translation>Quelle est la forme de l’extrait joué&#xa0;?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Each section of the form will be between 4 and 8 bars in length.</source>
        <translation>Chaque section de la forme dure de 4 à 8 mesures.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/sfordrillform.cpp" line="+34"/>
        <source>You must select an answer!</source>
        <translation>Vous devez choisir une réponse&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSForEditForm</name>
    <message>
        <location filename="../../../topics/harmony/sforeditform.ui" line="+9"/>
        <source>Forms</source>
        <translation>Formes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Binary (AB)</source>
        <translation>Binaire (AB)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ternary (ABA)</source>
        <translation>Ternaire (ABA)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rondo (ABACA)</source>
        <translation>Rondo (ABACA)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AABA</source>
        <translation>AABA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Theme and Variations</source>
        <translation>Thème et variations</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sound Options</source>
        <translation>Options de son</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use a different instrument sound for each section</source>
        <translation>Utiliser un son d’instrument différent pour chaque section</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the same sound for each section</source>
        <translation>Utiliser le même son pour chaque section</translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/sforleveleditor.cpp" line="+28"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSForLevel</name>
    <message>
        <location filename="../../../topics/harmony/sforlevel.cpp" line="+21"/>
        <source>You must select at least two forms!</source>
        <translation>Vous devez choisir au moins deux formes&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must allow same and/or different sounds!</source>
        <translation>Vous devez autoriser des sons identiques et/ou différents&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSModDrill</name>
    <message>
        <location filename="../../../topics/harmony/smoddrill.cpp" line="+15"/>
        <source>Correct answer - key change from %1 to %2.</source>
        <translation>Bonne réponse&#xa0;: modulation de %1 vers %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer - %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSModDrillForm</name>
    <message>
        <location filename="../../../topics/harmony/smoddrillform.ui" line="+8"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../../topics/harmony/smoddrillform.cpp" line="+32"/>
        <source>Which of the following describes the modulation of the played passage?</source>
        <translation>Laquelle des réponses suivantes décrit la modulation du passage joué&#xa0;?</translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/smoddrillform.cpp" line="-1"/>
        <source>The played melody starts in the key of %1. To which key does it modulate?</source>
        <translation>La mélodie jouée commence en %1. Vers quelle tonalité module-t-elle&#xa0;?</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>You must select an answer!</source>
        <translation>Vous devez choisir une réponse&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSModEditForm</name>
    <message>
        <location filename="../../../topics/harmony/smodeditform.ui" line="+9"/>
        <source>Question Type</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify modulation type</source>
        <translation>Identifier le type de modulation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify final key</source>
        <translation>Identifier la tonalité d’arrivée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting Key Signature</source>
        <translation>Armure de départ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up to </source>
        <translation>Jusqu’à </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sharps</source>
        <translation>dièses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up to</source>
        <translation>Jusqu’à</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Flats</source>
        <translation> bémols</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Modulation Types</source>
        <translation>Types de modulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Major Tonic to Major Subdominant</source>
        <translation>Tonique majeure vers sous-dominante majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Tonic to Major Dominant</source>
        <translation>Tonique majeure vers dominante majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Tonic to Relative Minor</source>
        <translation>Tonique majeure vers relatif mineur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Tonic to Minor Supertonic</source>
        <translation>Tonique majeure vers sus-tonique mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Tonic to Minor Dominant</source>
        <translation>Tonique mineure vers dominante mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Tonic to Minor Subdominant</source>
        <translation>Tonique mineure vers sous-dominante mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Tonic to Major Tonic</source>
        <translation>Tonique mineure vers tonique majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Tonic to Relative Major</source>
        <translation>Tonique mineure vers relatif majeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Tonic to Major Natural Leading Note</source>
        <translation>Tonique mineure vers sous-tonique majeure</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/smodleveleditor.cpp" line="+36"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSModLevelEditor</name>
    <message>
        <location line="+24"/>
        <source>and</source>
        <translation>et</translation>
    </message>
</context>
<context>
    <name>TfrmChoProClear</name>
    <message>
        <location filename="../../../topics/harmony/choprodrillform.cpp" line="+40"/>
        <source>Clear progression elements</source>
        <translation>Effacer des éléments de l’enchaînement</translation>
    </message>
    <message>
        <location line="+10"/>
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
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
</context>
</TS>
