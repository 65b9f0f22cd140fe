<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QCoreApplication</name>
    <message>
        <location filename="../../../topics/chords/snotrecdrillform.cpp" line="+77"/>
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
    <name>TSChoComDrill</name>
    <message>
        <location filename="../../../topics/chords/schocomdrill.cpp" line="+111"/>
        <source>Are the chords the same?</source>
        <translation>Les accords sont-ils identiques&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select whether the two chords played are the same or different.</source>
        <translation>Indiquez si les deux accords joués sont identiques ou différents.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the second chord on the staff</source>
        <translation>Notez le second accord sur la portée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Listen to the chords and enter the second chord onto the staff.</source>
        <translation>Écoutez les accords et notez le second accord sur la portée.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (1st inversion)</source>
        <translation>%1 (premier renversement)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (2nd inversion)</source>
        <translation>%1 (deuxième renversement)</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+81"/>
        <source>Different</source>
        <translation>Différents</translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+81"/>
        <source>Same</source>
        <translation>Identiques</translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Answer not selected.</source>
        <translation>Aucune réponse choisie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You entered the wrong number of notes.</source>
        <translation>Vous n’avez pas saisi le bon nombre de notes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chords were DIFFERENT.  You chose SAME.</source>
        <translation>Les accords étaient DIFFÉRENTS. Vous avez choisi IDENTIQUES.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chords were the SAME.  You chose DIFFERENT.</source>
        <translation>Les accords étaient IDENTIQUES. Vous avez choisi DIFFÉRENTS.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First chord</source>
        <translation>Premier accord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second chord</source>
        <translation>Second accord</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Clear My Answer</source>
        <translation>Effacer ma réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play My Answer</source>
        <translation>Écouter ma réponse</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Played chords - %1 &amp; %2</source>
        <translation>Accords joués&#xa0;: %1 &amp; %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Played chords - %1</source>
        <translation>Accords joués&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>First Chord - %1</source>
        <translation>Premier accord&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Chord - %1</source>
        <translation>Second accord&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSChoComDrillForm</name>
    <message>
        <location filename="../../../topics/chords/schocomdrillform.ui" line="+10"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Is the second chord the same as the first chord?</source>
        <translation>Le second accord est-il identique au premier&#xa0;?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Chord 1</source>
        <translation>Accord 1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Chord 2</source>
        <translation>Accord 2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Same</source>
        <translation>Identiques</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Different</source>
        <translation>Différents</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enter the second chord on the staff.</source>
        <translation>Notez le second accord sur la portée.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>First Chord</source>
        <translation>Premier accord</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Second Chord</source>
        <translation>Second accord</translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schocomdrillform.cpp" line="+118"/>
        <source>You have not selected an answer!</source>
        <translation>Vous n’avez choisi aucune réponse&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSChoComEditForm</name>
    <message>
        <location filename="../../../topics/chords/schocomeditform.ui" line="+11"/>
        <source>Question Type</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Indicate Same or Different</source>
        <translation>Indiquer identiques ou différents</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter 2nd chord on staff</source>
        <translation>Noter le 2e accord sur la portée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number of note changes</source>
        <translation>Nombre de notes changées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 change</source>
        <translation>1 changement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2 changes</source>
        <translation>2 changements</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Play chords...</source>
        <translation>Jouer les accords…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Melodically</source>
        <translation>En mélodique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonically</source>
        <translation>En harmonique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Allowed Chords</source>
        <translation>Accords autorisés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Major (root position)</source>
        <translation>Majeur (état fondamental)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Major (1st inversion)</source>
        <translation>Majeur (premier renversement)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Major (2nd inversion)</source>
        <translation>Majeur (deuxième renversement)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minor (root position)</source>
        <translation>Mineur (état fondamental)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minor (1st inversion)</source>
        <translation>Mineur (premier renversement)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minor (2nd inversion)</source>
        <translation>Mineur (deuxième renversement)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Augmented</source>
        <translation>Quinte augmentée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diminished</source>
        <translation>Quinte diminuée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominant 7th</source>
        <translation>Septième de dominante</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schocomleveleditor.cpp" line="+47"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSChoComLevel</name>
    <message>
        <location filename="../../../topics/chords/schocomlevel.cpp" line="+25"/>
        <source>You must select at least one question type!</source>
        <translation>Vous devez choisir au moins un type de question&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one chord type!</source>
        <translation>Vous devez choisir au moins un type d’accord&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one style for playing chords.</source>
        <translation>Vous devez choisir au moins une façon de jouer les accords.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select the number of note changes.</source>
        <translation>Vous devez choisir le nombre de notes changées.</translation>
    </message>
</context>
<context>
    <name>TSChoImiDrill</name>
    <message>
        <location filename="../../../topics/chords/schoimidrill.cpp" line="+49"/>
        <source>TSChoImiDrill::generateQuestion: No chords to select from.</source>
        <translation>TSChoImiDrill::generateQuestion&#xa0;: aucun accord parmi lequel choisir.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>TSChoImiDrill::generateQuestion: Unable to choose a chord context for %1.</source>
        <translation>TSChoImiDrill::generateQuestion&#xa0;: impossible de choisir un contexte pour l’accord %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sing the played chord.</source>
        <translation>Chantez l’accord joué.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ASCENDING</source>
        <translation>%1 ASCENDANT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 DESCENDING</source>
        <translation>%1 DESCENDANT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sing this chord from BOTTOM to TOP.</source>
        <translation>Chantez cet accord du GRAVE vers l’AIGU.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sing this chord from TOP to BOTTOM.</source>
        <translation>Chantez cet accord de l’AIGU vers le GRAVE.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TSChoImiDrill::generateQuestion: The chord %1 has no notes.</source>
        <translation>TSChoImiDrill::generateQuestion&#xa0;: l’accord %1 n’a aucune note.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TSChoImiDrill.generateQuestion: Unable to choose a key</source>
        <translation>TSChoImiDrill.generateQuestion&#xa0;: impossible de choisir une tonalité</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TSChoImiDrill::generateQuestion: No starting note fits the range.</source>
        <translation>TSChoImiDrill::generateQuestion&#xa0;: aucune note de départ ne tient dans l’ambitus.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source> - 1 octave too high</source>
        <translation> – 1 octave trop haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - 1 octave too low</source>
        <translation> – 1 octave trop bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - %1 octaves too high</source>
        <translation> – %1 octaves trop haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - %1 octaves too low</source>
        <translation> – %1 octaves trop bas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Correct answer - %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer %1</source>
        <translation>Votre réponse %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
</context>
<context>
    <name>TSChoImiDrillForm</name>
    <message>
        <location filename="../../../topics/chords/schoimidrillform.cpp" line="+42"/>
        <source>Sing the played chord.</source>
        <translation>Chantez l’accord joué.</translation>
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
    <name>TSChoImiEditForm</name>
    <message>
        <location filename="../../../topics/chords/schoimieditform.ui" line="+9"/>
        <source>Play chords...</source>
        <translation>Jouer les accords…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Melodically, ascending</source>
        <translation>En mélodique, ascendant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Melodically, descending</source>
        <translation>En mélodique, descendant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonically</source>
        <translation>En harmonique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Starting Note and Range</source>
        <translation>Note de départ et ambitus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random / Fixed starting note
vocal or custom range</source>
        <translation>Note de départ aléatoire ou fixe
ambitus vocal ou personnalisé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use keys and contexts - vocal range</source>
        <translation>Utiliser les tonalités et les contextes – tessiture vocale</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Harmonic chords may be sung...</source>
        <translation>Les accords harmoniques peuvent être chantés…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bottom to top</source>
        <translation>Du grave vers l’aigu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top to bottom</source>
        <translation>De l’aigu vers le grave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display chord name</source>
        <translation>Afficher le nom de l’accord</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Available Chords</source>
        <translation>Accords disponibles</translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schoimileveleditor.cpp" line="+27"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSChoImiLevel</name>
    <message>
        <location filename="../../../topics/chords/schoimilevel.cpp" line="+37"/>
        <source>You must select at least one chord!</source>
        <translation>Vous devez choisir au moins un accord&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one style for playing chords.</source>
        <translation>Vous devez choisir au moins une façon de jouer les accords.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one direction for singing back harmonic chords.</source>
        <translation>Vous devez choisir au moins un sens pour rechanter les accords harmoniques.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select one or more keys!</source>
        <translation>Vous devez choisir une ou plusieurs tonalités&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSChoRecDrill</name>
    <message>
        <location filename="../../../topics/chords/schorecdrill.cpp" line="+87"/>
        <source>TSChoRecDrill::generateQuestion: Unable to choose a chord.</source>
        <translation>TSChoRecDrill::generateQuestion&#xa0;: impossible de choisir un accord.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>TSChoRecDrill::generateQuestion: Unable to choose a chord context for %1.</source>
        <translation>TSChoRecDrill::generateQuestion&#xa0;: impossible de choisir un contexte pour l’accord %1.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>TSChoRecDrill.generateQuestion: Unable to choose a key</source>
        <translation>TSChoRecDrill.generateQuestion&#xa0;: impossible de choisir une tonalité</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Identify the chord.</source>
        <translation>Identifiez l’accord.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify the chord and play it including the starting note on the %1.</source>
        <translation>Identifiez l’accord, puis jouez-le, note de départ comprise, sur ce contrôleur&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify the chord</source>
        <translation>Identifiez l’accord</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The chord was %1.</source>
        <translation>L’accord était&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The chord was %1.  You chose %2.</source>
        <translation>L’accord était&#xa0;: %1. Vous avez choisi&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+112"/>
        <location line="+4"/>
        <source>Correct Answer - %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Answer %1</source>
        <translation>Votre réponse %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source> - %1</source>
        <translation> – %1</translation>
    </message>
</context>
<context>
    <name>TSChoRecDrillForm</name>
    <message>
        <location filename="../../../topics/chords/schorecdrillform.ui" line="+14"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schorecdrillform.cpp" line="+59"/>
        <source>You have not selected a chord, or entered any notes!</source>
        <translation>Vous n’avez choisi aucun accord ni saisi aucune note&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSChoRecEditForm</name>
    <message>
        <location filename="../../../topics/chords/schoreceditform.ui" line="+15"/>
        <source>Play chords ...</source>
        <translation>Jouer les accords…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once only</source>
        <translation>Une seule fois</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As a &apos;block&apos; chord</source>
        <translation>Plaqué</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arpeggiated</source>
        <translation>Arpégé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Two times</source>
        <translation>Deux fois</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arpeggio - Chord</source>
        <translation>Arpège – accord</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chord - Arpeggio</source>
        <translation>Accord – arpège</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Three times</source>
        <translation>Trois fois</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chord - Arpeggio - Chord</source>
        <translation>Accord – arpège – accord</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arpeggio - Chord - Arpeggio</source>
        <translation>Arpège – accord – arpège</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Play arpeggiated chords ...</source>
        <translation>Jouer les accords arpégés…</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chord Voicing</source>
        <translation>Disposition des accords</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use voiced chords if possible</source>
        <translation>Utiliser des dispositions d’accords si possible</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Starting Note</source>
        <translation>Note de départ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fixed Pitch</source>
        <translation>Hauteur fixe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use tonalities and keys</source>
        <translation>Utiliser les modes et les tonalités</translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schorecleveleditor.cpp" line="+60"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSChoRecLevel</name>
    <message>
        <location filename="../../../topics/chords/schoreclevel.cpp" line="+33"/>
        <source>You must select at least two chords!</source>
        <translation>Vous devez choisir au moins deux accords&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You haven&apos;t selected either direction for your melodic (arpeggiated) chords!  Chords must be played either UP or DOWN!</source>
        <translation>Vous n’avez choisi aucun sens pour vos accords mélodiques (arpégés)&#xa0;! Les accords doivent être joués vers le HAUT ou vers le BAS&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must select one or more keys!</source>
        <translation>Vous devez choisir une ou plusieurs tonalités&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSChoRecLevelEditor</name>
    <message>
        <location filename="../../../topics/chords/schorecleveleditor.cpp" line="+81"/>
        <source>Chord selection</source>
        <translation>Choix des accords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t select a fixed starting note or change your fixed starting note, as the options you&apos;ve chosen will result in a range that is too large.

You will need to change some of your chords, or select a different combination of Ascending and Descending.</source>
        <translation>Vous ne pouvez pas choisir ni modifier une note de départ fixe&#xa0;: les options que vous avez choisies donneraient un ambitus trop large.

Vous devrez changer certains de vos accords, ou choisir une autre combinaison d’ascendant et de descendant.</translation>
    </message>
</context>
<context>
    <name>TSChoSinDrill</name>
    <message>
        <location filename="../../../topics/chords/schosindrill.cpp" line="+50"/>
        <source>TSChoSinDrill::generateQuestion: No chords to select from.</source>
        <translation>TSChoSinDrill::generateQuestion&#xa0;: aucun accord parmi lequel choisir.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TSChoSinDrill::generateQuestion: Unable to choose a chord context for %1.</source>
        <translation>TSChoSinDrill::generateQuestion&#xa0;: impossible de choisir un contexte pour l’accord %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 ASCENDING</source>
        <translation>%1 ASCENDANT</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 DESCENDING</source>
        <translation>%1 DESCENDANT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSChoSinDrill::generateQuestion: The chord %1 has no notes.</source>
        <translation>TSChoSinDrill::generateQuestion&#xa0;: l’accord %1 n’a aucune note.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TSChoSinDrill.generateQuestion: Unable to choose a key</source>
        <translation>TSChoSinDrill.generateQuestion&#xa0;: impossible de choisir une tonalité</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>TSChoSinDrill::generateQuestion: No starting note fits the range.</source>
        <translation>TSChoSinDrill::generateQuestion&#xa0;: aucune note de départ ne tient dans l’ambitus.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your answer - %1</source>
        <translation>Votre réponse&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your answer - the notes were in the wrong order.</source>
        <translation>Votre réponse&#xa0;: les notes étaient dans le mauvais ordre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your answer - %1 %2</source>
        <translation>Votre réponse&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You also sang the notes in the wrong order.</source>
        <translation>Vous avez aussi chanté les notes dans le mauvais ordre.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Correct answer - %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSChoSinDrillForm</name>
    <message>
        <location filename="../../../topics/chords/schosindrillform.cpp" line="+42"/>
        <location line="+14"/>
        <source>Sing the chord from the given starting note.</source>
        <translation>Chantez l’accord à partir de la note de départ donnée.</translation>
    </message>
    <message>
        <location line="-11"/>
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
    <name>TSChoSinEditForm</name>
    <message>
        <location filename="../../../topics/chords/schosineditform.ui" line="+9"/>
        <source>Sing chords ...</source>
        <translation>Chanter les accords…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Starting Note and Range</source>
        <translation>Note de départ et ambitus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random / Fixed starting note
vocal or custom range</source>
        <translation>Note de départ aléatoire ou fixe
ambitus vocal ou personnalisé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use keys and contexts - vocal range</source>
        <translation>Utiliser les tonalités et les contextes – tessiture vocale</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show notes on these controllers (optional)</source>
        <translation>Afficher les notes sur ces contrôleurs (facultatif)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Available Chords</source>
        <translation>Accords disponibles</translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schosinleveleditor.cpp" line="+24"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSChoSinLevel</name>
    <message>
        <location filename="../../../topics/chords/schosinlevel.cpp" line="+23"/>
        <source>You must select at least one chord!</source>
        <translation>Vous devez choisir au moins un accord&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You haven&apos;t selected either direction for your chords!</source>
        <translation>Vous n’avez choisi aucun sens pour vos accords&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select one or more keys!</source>
        <translation>Vous devez choisir une ou plusieurs tonalités&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The fixed starting note that you have selected needs to be changed.  The spot where you have placed it won&apos;t allow the largest chord to fit within your range.</source>
        <translation>La note de départ fixe que vous avez choisie doit être changée&#xa0;: à l’endroit où vous l’avez placée, le plus grand accord ne tient pas dans votre ambitus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range that you have selected isn&apos;t large enough for your largest chord!</source>
        <translation>L’ambitus que vous avez choisi n’est pas assez large pour votre plus grand accord&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSCluChoDrill</name>
    <message>
        <location filename="../../../topics/chords/scluchodrill.cpp" line="+129"/>
        <location line="+18"/>
        <source>Unable to generate chord %1, previous &apos;%2&apos;.</source>
        <translation>Impossible de créer l’accord %1, précédent «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to find note %1 in chord %2.</source>
        <translation>Note %1 introuvable dans l’accord %2.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
</context>
<context>
    <name>TSCluChoDrillForm</name>
    <message>
        <location filename="../../../topics/chords/scluchodrillform.cpp" line="+75"/>
        <source>Enter the chords.</source>
        <translation>Notez les accords.</translation>
    </message>
</context>
<context>
    <name>TSCluChoEditForm</name>
    <message>
        <location filename="../../../topics/chords/scluchoeditform.ui" line="+9"/>
        <source>Number of chords to identify (including starting note):</source>
        <translation>Nombre d’accords à identifier (note de départ comprise)&#xa0;:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>If you choose 4 chords, the last chord will have 4 notes, but two of the notes will be changed from the third chord.</source>
        <translation>Si vous choisissez 4 accords, le dernier accord aura 4 notes, dont deux seront changées par rapport au troisième accord.</translation>
    </message>
    <message>
        <location filename="../../../topics/chords/sclucholeveleditor.cpp" line="+30"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSCluChoLevel</name>
    <message>
        <location filename="../../../topics/chords/sclucholevel.cpp" line="+10"/>
        <source>You haven&apos;t selected the number of chords!</source>
        <translation>Vous n’avez pas choisi le nombre d’accords&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSNotRecDrill</name>
    <message>
        <location filename="../../../topics/chords/snotrecdrill.cpp" line="+122"/>
        <source>The UPPER note</source>
        <translation>La note SUPÉRIEURE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the UPPER of the two notes.</source>
        <translation>Il fallait chanter la note SUPÉRIEURE des deux.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The LOWER note</source>
        <translation>La note INFÉRIEURE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the LOWER of the two notes.</source>
        <translation>Il fallait chanter la note INFÉRIEURE des deux.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The TOP note</source>
        <translation>La note la plus AIGUË</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the TOP note of the chord.</source>
        <translation>Il fallait chanter la note la plus AIGUË de l’accord.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The MIDDLE note</source>
        <translation>La note du MILIEU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the MIDDLE note of the chord.</source>
        <translation>Il fallait chanter la note du MILIEU de l’accord.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The BOTTOM note</source>
        <translation>La note la plus GRAVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the BOTTOM note of the chord.</source>
        <translation>Il fallait chanter la note la plus GRAVE de l’accord.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The TONIC note.</source>
        <translation>La TONIQUE.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the TONIC note of the chord.</source>
        <translation>Il fallait chanter la TONIQUE de l’accord.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>You sang the correct note, but in the wrong octave!</source>
        <translation>Vous avez chanté la bonne note, mais dans la mauvaise octave&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You sang the lower note.</source>
        <translation>Vous avez chanté la note grave.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You sang the lower note, in the wrong octave.</source>
        <translation>Vous avez chanté la note grave, dans la mauvaise octave.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You sang the upper note.</source>
        <translation>Vous avez chanté la note aiguë.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You sang the upper note, in the wrong octave.</source>
        <translation>Vous avez chanté la note aiguë, dans la mauvaise octave.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You sang the bottom note.</source>
        <translation>Vous avez chanté la note la plus grave.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You sang the bottom note, in the wrong octave.</source>
        <translation>Vous avez chanté la note la plus grave, dans la mauvaise octave.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You sang the middle note.</source>
        <translation>Vous avez chanté la note du milieu.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You sang the middle note, in the wrong octave.</source>
        <translation>Vous avez chanté la note du milieu, dans la mauvaise octave.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You sang the top note.</source>
        <translation>Vous avez chanté la note la plus aiguë.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>You sang the top note, in the wrong octave.</source>
        <translation>Vous avez chanté la note la plus aiguë, dans la mauvaise octave.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The note you sang was not in the chord.</source>
        <translation>La note que vous avez chantée n’appartenait pas à l’accord.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected question note count.</source>
        <translation>Nombre de notes de la question inattendu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The note has been highlighted.</source>
        <translation>La note a été mise en évidence.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
</context>
<context>
    <name>TSNotRecDrillForm</name>
    <message>
        <location filename="../../../topics/chords/snotrecdrillform.cpp" line="-11"/>
        <location line="+45"/>
        <source>Sing this note from the played chord.</source>
        <translation>Chantez cette note de l’accord joué.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>TSNotRecEditForm</name>
    <message>
        <location filename="../../../topics/chords/snotreceditform.ui" line="+9"/>
        <source>Question types to be asked</source>
        <translation>Types de questions à poser</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+49"/>
        <source>2 Note Chords</source>
        <translation>Accords de 2 notes</translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+61"/>
        <source>3 Note Chords</source>
        <translation>Accords de 3 notes</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Major Root</source>
        <translation>Majeur, état fondamental</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Major 1st Inversion</source>
        <translation>Majeur, premier renversement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Major 2nd Inversion</source>
        <translation>Majeur, deuxième renversement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minor Root</source>
        <translation>Mineur, état fondamental</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minor 1st Inversion</source>
        <translation>Mineur, premier renversement</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minor 2nd Inversion</source>
        <translation>Mineur, deuxième renversement</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+17"/>
        <source>Sing the top note</source>
        <translation>Chanter la note la plus aiguë</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+22"/>
        <source>Sing the bottom note</source>
        <translation>Chanter la note la plus grave</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Sing the middle note</source>
        <translation>Chanter la note du milieu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sing the tonic note</source>
        <translation>Chanter la tonique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Range</source>
        <translation>Ambitus</translation>
    </message>
    <message>
        <location filename="../../../topics/chords/snotrecleveleditor.cpp" line="+53"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSNotRecLevel</name>
    <message>
        <location filename="../../../topics/chords/snotreclevel.cpp" line="+51"/>
        <source>You must select whether to practise 2 or 3 note chords! (or both)</source>
        <translation>Vous devez choisir de travailler les accords de 2 notes ou de 3 notes (ou les deux)&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one note for your 2 note chords!</source>
        <translation>Vous devez choisir au moins une note pour vos accords de 2 notes&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select some 3 note chords!</source>
        <translation>Vous devez choisir des accords de 3 notes&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one note for your 3 note chords!</source>
        <translation>Vous devez choisir au moins une note pour vos accords de 3 notes&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The range that you have selected isn&apos;t large enough for the chords you have selected!</source>
        <translation>L’ambitus que vous avez choisi n’est pas assez large pour les accords choisis&#xa0;!</translation>
    </message>
</context>
</TS>
