<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TSAbsPitDrill</name>
    <message>
        <location filename="../../../topics/pitch/sabspitdrill.cpp" line="+57"/>
        <location line="+8"/>
        <location line="+40"/>
        <location line="+30"/>
        <source>TSAbsPitDrill::generateQuestion: No question type to choose from.</source>
        <translation>TSAbsPitDrill::generateQuestion&#xa0;: aucun type de question parmi lequel choisir.</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Unable to generate one pitch within the range</source>
        <translation>Impossible de créer une hauteur dans l’ambitus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the played pitch.</source>
        <translation>Notez la hauteur jouée.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unable to generate two pitches within the range</source>
        <translation>Impossible de créer deux hauteurs dans l’ambitus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter the two pitches.</source>
        <translation>Notez les deux hauteurs.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to generate chord within the range</source>
        <translation>Impossible de créer un accord dans l’ambitus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to find chord for chordType %1</source>
        <translation>Aucun accord trouvé pour le type d’accord %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the notes of the chord.</source>
        <translation>Notez les notes de l’accord.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to generate recall pitch within the range</source>
        <translation>Impossible de créer une hauteur à restituer dans l’ambitus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing %1 into the microphone.</source>
        <translation>Chantez %1 dans le microphone.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The required note was %1.  You entered %2.</source>
        <translation>La note demandée était %1. Vous avez saisi %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The required notes were %1.  You entered %2.</source>
        <translation>Les notes demandées étaient %1. Vous avez saisi %2.</translation>
    </message>
    <message>
        <location line="+39"/>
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
    <name>TSAbsPitDrillForm</name>
    <message>
        <location filename="../../../topics/pitch/sabspitdrillform.ui" line="+14"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+17"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>instructions placeholder - singing</source>
        <translation>Consignes de chant</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/sabspitdrillform.cpp" line="+80"/>
        <location line="+168"/>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <location line="-168"/>
        <location line="+77"/>
        <location line="+84"/>
        <source>&amp;Start</source>
        <translation>&amp;Commencer</translation>
    </message>
    <message>
        <location line="-159"/>
        <location line="+49"/>
        <source>&amp;Submit</source>
        <translation>&amp;Valider</translation>
    </message>
    <message numerus="yes">
        <location line="+96"/>
        <source>You must enter %n note(s).</source>
        <translation>
            <numerusform>Vous devez saisir %n note.</numerusform>
            <numerusform>Vous devez saisir %n notes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSAbsPitEditForm</name>
    <message>
        <location filename="../../../topics/pitch/sabspiteditform.ui" line="+6"/>
        <location filename="../../../topics/pitch/sabspitleveleditor.cpp" line="+58"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Question Types</source>
        <translation>Types de questions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify Pitch</source>
        <translation>Identifier une hauteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify Chord</source>
        <translation>Identifier un accord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play using</source>
        <translation>Jouer avec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sine waves</source>
        <translation>Ondes sinusoïdales</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> A =</source>
        <translation> la =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+13"/>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Augmented</source>
        <translation>Quinte augmentée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Diminished</source>
        <translation>Quinte diminuée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dominant 7th</source>
        <translation>Septième de dominante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify 2 Pitches</source>
        <translation>Identifier 2 hauteurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum Interval</source>
        <translation>Intervalle minimal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitch Recall</source>
        <translation>Restitution d’une hauteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../../topics/pitch/sabspitleveleditor.cpp" line="-2"/>
        <source>Allowed pitches</source>
        <translation>Hauteurs autorisées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer by clicking on</source>
        <translation>Répondre en cliquant sur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>staff</source>
        <translation>la portée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on-screen keyboard or guitar</source>
        <translation>le clavier ou la guitare à l’écran</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Piano Only</source>
        <translation>Piano seulement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Range</source>
        <translation>Ambitus</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/sabspitleveleditor.cpp" line="-45"/>
        <source>minor 2nd</source>
        <translation>Seconde mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>major 2nd</source>
        <translation>Seconde majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 3rd</source>
        <translation>Tierce mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>major 3rd</source>
        <translation>Tierce majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>perfect 4th</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>tritone</source>
        <translation>Triton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>perfect 5th</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 6th</source>
        <translation>Sixte mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>major 6th</source>
        <translation>Sixte majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 7th</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>major 7th</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>perfect 8ve</source>
        <translation>Octave juste</translation>
    </message>
</context>
<context>
    <name>TSAbsPitInfoWidget</name>
    <message>
        <location filename="../../../topics/pitch/sabspitinfowidget.ui" line="+6"/>
        <source>Click a key to hear the corresponding pitch</source>
        <translation>Cliquez sur une touche pour entendre la hauteur correspondante</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sound type</source>
        <translation>Type de son</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sine wave</source>
        <translation>Onde sinusoïdale</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tuning of A:</source>
        <translation>Diapason du la&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
</context>
<context>
    <name>TSAbsPitLevel</name>
    <message>
        <location filename="../../../topics/pitch/sabspitlevel.cpp" line="+58"/>
        <source>At least one question type should be allowed!</source>
        <translation>Au moins un type de question doit être autorisé&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At least one pitch should be allowed!</source>
        <translation>Au moins une hauteur doit être autorisée&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>At least one chord type should be allowed!</source>
        <translation>Au moins un type d’accord doit être autorisé&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For one pitch question type, you must select at least one play method!</source>
        <translation>Pour le type de question à une hauteur, vous devez choisir au moins une façon de jouer&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At least one means of answering should be allowed!</source>
        <translation>Au moins un moyen de répondre doit être autorisé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSMelComDrill</name>
    <message>
        <location filename="../../../topics/pitch/smelcomdrill.cpp" line="+88"/>
        <source>Cannot create a melody.</source>
        <translation>Impossible de créer une mélodie.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot create a melody to compare to the original.</source>
        <translation>Impossible de créer une mélodie à comparer à l’original.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No melody comparison level is selected.</source>
        <translation>Aucun niveau de comparaison de mélodies n’est choisi.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Too many melody attempts</source>
        <translation>Trop de tentatives de création de mélodie</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Internal mismatch comparing highlights.</source>
        <translation>Incohérence interne en comparant les mises en évidence.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The second melody was DIFFERENT to the first.</source>
        <translation>La deuxième mélodie était DIFFÉRENTE de la première.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second melody was the SAME as the first.</source>
        <translation>La deuxième mélodie était IDENTIQUE à la première.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unhandled evaluate question type %1</source>
        <translation>Type de question à corriger %1 non géré</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Modified</source>
        <translation>Version modifiée</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Play Your Answer</source>
        <translation>Écouter votre réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play Original</source>
        <translation>Écouter l’original</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play Modified</source>
        <translation>Écouter la version modifiée</translation>
    </message>
</context>
<context>
    <name>TSMelComDrillForm</name>
    <message>
        <location filename="../../../topics/pitch/smelcomdrillform.ui" line="+19"/>
        <location line="+34"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Melody 1</source>
        <translation>Mélodie 1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Melody 2</source>
        <translation>Mélodie 2</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Same</source>
        <translation>Identiques</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Different</source>
        <translation>Différentes</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/smelcomdrillform.cpp" line="+53"/>
        <location line="+74"/>
        <source>Select the %1 pitches that are altered in the second melody.</source>
        <translation>Sélectionnez les %1 notes modifiées dans la deuxième mélodie.</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+85"/>
        <source>Are the two melodies the same or different?</source>
        <translation>Les deux mélodies sont-elles identiques ou différentes&#xa0;?</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+90"/>
        <source>Correct the %1 pitches that are altered in the second melody.</source>
        <translation>Corrigez les %1 notes modifiées dans la deuxième mélodie.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>(%1 of %2 replay(s) remaining)</source>
        <translation>(%1 écoute(s) restante(s) sur %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replay (%1)</source>
        <translation>Réécouter (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay</source>
        <translation>Réécouter</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Modified</source>
        <translation>Version modifiée</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>You should click on SAME or DIFFERENT before pressing OK.</source>
        <translation>Cliquez sur IDENTIQUES ou DIFFÉRENTES avant de valider.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unhandled completed question type %1</source>
        <translation>Type de question terminée %1 non géré</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unhandled scrape question type %1</source>
        <translation>Type de question %1 non géré pour la lecture de la réponse</translation>
    </message>
</context>
<context>
    <name>TSMelComEditForm</name>
    <message>
        <location filename="../../../topics/pitch/smelcomeditform.ui" line="+10"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Question Type</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Highlight pitch differences</source>
        <translation>Mettre en évidence les différences de hauteur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Indicate same or different</source>
        <translation>Indiquer identiques ou différentes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Notate changed melody</source>
        <translation>Noter la mélodie modifiée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clefs</source>
        <translation>Clés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum Interval Change</source>
        <translation>Changement d’intervalle maximal</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Use key signatures with ... </source>
        <translation>Utiliser les armures avec… </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Alterations per Melody</source>
        <translation>Modifications par mélodie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Number:</source>
        <translation>Nombre&#xa0;:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Display the number</source>
        <translation>Afficher le nombre</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rhythm</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/smelcomleveleditor.cpp" line="+8"/>
        <source>Unison</source>
        <translation>Unisson</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 2nd</source>
        <translation>Seconde mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 2nd</source>
        <translation>Seconde majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 3rd</source>
        <translation>Tierce mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 3rd</source>
        <translation>Tierce majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 4th</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tritone</source>
        <translation>Triton</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 5th</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 6th</source>
        <translation>Sixte mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 6th</source>
        <translation>Sixte majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 7th</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 7th</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
</context>
<context>
    <name>TSMelComLevel</name>
    <message>
        <location filename="../../../topics/pitch/smelcomlevel.cpp" line="+14"/>
        <source>You must select at least one question type!</source>
        <translation>Vous devez choisir au moins un type de question&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your number of alterations must not exceed the number of bars.</source>
        <translation>Le nombre de modifications ne doit pas dépasser le nombre de mesures.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select at least one alteration.</source>
        <translation>Vous devez choisir au moins une modification.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The maximum interval change must be at least a minor 2nd.</source>
        <translation>Le changement d’intervalle maximal doit être au moins d’une seconde mineure.</translation>
    </message>
</context>
<context>
    <name>TSMelDicDrill</name>
    <message>
        <location filename="../../../topics/pitch/smeldicdrill.cpp" line="+50"/>
        <source>No melody dictation level is selected.</source>
        <translation>Aucun niveau de dictée mélodique n’est choisi.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>TSMelDicDrill::generateQuestion: Unable to generate a melody that begins with a note.</source>
        <translation>TSMelDicDrill::generateQuestion&#xa0;: impossible de créer une mélodie qui commence par une note.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Notate the played melody.</source>
        <translation>Notez la mélodie jouée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A tonic note, chord or perfect cadence will be played before the melody.</source>
        <translation>Avant la mélodie, vous entendrez la tonique, l’accord de tonique ou une cadence parfaite.</translation>
    </message>
</context>
<context>
    <name>TSMelDicDrillForm</name>
    <message>
        <location filename="../../../topics/pitch/smeldicdrillform.ui" line="+19"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/smeldicdrillform.cpp" line="+46"/>
        <location line="+17"/>
        <source>&lt;b&gt;Notate the played melody.&lt;/b&gt; A tonic note, chord or perfect cadence will be played before the melody.</source>
        <translation>&lt;b&gt;Notez la mélodie jouée.&lt;/b&gt; Avant la mélodie, vous entendrez la tonique, l’accord de tonique ou une cadence parfaite.</translation>
    </message>
</context>
<context>
    <name>TSMelDicEditForm</name>
    <message>
        <location filename="../../../topics/pitch/smeldiceditform.ui" line="+10"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Use key signatures with ... </source>
        <translation>Utiliser les armures avec… </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clefs</source>
        <translation>Clés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display first note</source>
        <translation>Afficher la première note</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allow students to hear their answer</source>
        <translation>Permettre aux élèves d’écouter leur réponse</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rhythm</source>
        <translation>Rythme</translation>
    </message>
</context>
<context>
    <name>TSPitComDrill</name>
    <message>
        <location filename="../../../topics/pitch/spitcomdrill.cpp" line="+88"/>
        <source>No pitch comparison level is selected.</source>
        <translation>Aucun niveau de comparaison de hauteurs n’est choisi.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Compare these two notes</source>
        <translation>Comparez ces deux notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare these two notes.</source>
        <translation>Comparez ces deux notes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second note was ...</source>
        <translation>La deuxième note était…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The second note was the SAME as the first.</source>
        <translation>La deuxième note était IDENTIQUE à la première.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second note was HIGHER than the first.</source>
        <translation>La deuxième note était PLUS HAUTE que la première.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second note was LOWER than the first.</source>
        <translation>La deuxième note était PLUS BASSE que la première.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compare the first and last notes</source>
        <translation>Comparez la première et la dernière note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare the first and last notes of the melody.</source>
        <translation>Comparez la première et la dernière note de la mélodie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The last note of the melody was ...</source>
        <translation>La dernière note de la mélodie était…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last note was the SAME as the first.</source>
        <translation>La dernière note était IDENTIQUE à la première.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The last note was HIGHER than the first.</source>
        <translation>La dernière note était PLUS HAUTE que la première.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The last note was LOWER than the first.</source>
        <translation>La dernière note était PLUS BASSE que la première.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The generated melody has no notes.</source>
        <translation>La mélodie créée n’a aucune note.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Higher</source>
        <translation>Plus haute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lower</source>
        <translation>Plus basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same</source>
        <translation>Identique</translation>
    </message>
</context>
<context>
    <name>TSPitComDrillForm</name>
    <message>
        <location filename="../../../topics/pitch/spitcomdrillform.ui" line="+14"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Note 1</source>
        <translation>Note 1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Note 2</source>
        <translation>Note 2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Higher</source>
        <translation>Plus haute</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lower</source>
        <translation>Plus basse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Same</source>
        <translation>Identique</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/spitcomdrillform.cpp" line="+55"/>
        <source>Select an answer before pressing OK.</source>
        <translation>Choisissez une réponse avant de valider.</translation>
    </message>
</context>
<context>
    <name>TSPitComEditForm</name>
    <message>
        <location filename="../../../topics/pitch/spitcomeditform.ui" line="+11"/>
        <source>Question Type</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Interval range</source>
        <translation>Étendue des intervalles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Second note may be</source>
        <translation>La deuxième note peut être</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Higher</source>
        <translation>Plus haute</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Lower</source>
        <translation>Plus basse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Same</source>
        <translation>Identique</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Play second note with</source>
        <translation>Jouer la deuxième note avec</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Same Instrument</source>
        <translation>Le même instrument</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Different Instrument</source>
        <translation>Un autre instrument</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/spitcomleveleditor.cpp" line="+8"/>
        <source>2 notes only</source>
        <translation>2 notes seulement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First and last note in a 2 bar melody</source>
        <translation>Première et dernière note d’une mélodie de 2 mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First and last note in a 4 bar melody</source>
        <translation>Première et dernière note d’une mélodie de 4 mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First and last note in a 8 bar melody</source>
        <translation>Première et dernière note d’une mélodie de 8 mesures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unison</source>
        <translation>Unisson</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minor 2nd</source>
        <translation>Seconde mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 2nd</source>
        <translation>Seconde majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minor 3rd</source>
        <translation>Tierce mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 3rd</source>
        <translation>Tierce majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 4th</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tritone</source>
        <translation>Triton</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 5th</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor 6th</source>
        <translation>Sixte mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 6th</source>
        <translation>Sixte majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor 7th</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 7th</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect Octave</source>
        <translation>Octave juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compound Octave</source>
        <translation>Double octave</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSPitComLevel</name>
    <message>
        <location filename="../../../topics/pitch/spitcomdrill.cpp" line="-159"/>
        <location filename="../../../topics/pitch/spitcomlevel.cpp" line="+64"/>
        <source>The allowed notes do not form any allowed intervals.</source>
        <translation>Les notes autorisées ne forment aucun des intervalles autorisés.</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/spitcomlevel.cpp" line="-10"/>
        <source>Minimum interval must not exceed maximum interval.</source>
        <translation>L’intervalle minimal ne doit pas dépasser l’intervalle maximal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must have a Unison interval chosen for &apos;From&apos; if you have chosen to have the &apos;Same&apos; second note.</source>
        <translation>Vous devez choisir l’unisson dans «&#xa0;De&#xa0;» si vous avez choisi une deuxième note «&#xa0;Identique&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must choose different intervals if you have not chosen to have the &apos;Same&apos; second note.</source>
        <translation>Vous devez choisir des intervalles différents si vous n’avez pas choisi une deuxième note «&#xa0;Identique&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must choose at least two of &apos;Higher / Lower / Same&apos; for the second note.</source>
        <translation>Vous devez choisir au moins deux options parmi «&#xa0;Plus haute / Plus basse / Identique&#xa0;» pour la deuxième note.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must allow second instrument to be same or different.</source>
        <translation>Vous devez autoriser le deuxième instrument à être le même ou un autre.</translation>
    </message>
</context>
<context>
    <name>TSPitDicDrill</name>
    <message>
        <location filename="../../../topics/pitch/spitdicdrill.cpp" line="+80"/>
        <source>Sorry - unable to generate melody!</source>
        <translation>Désolé, impossible de créer la mélodie&#xa0;!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>A tonic note, chord or perfect cadence will be played first.</source>
        <translation>Vous entendrez d’abord la tonique, l’accord de tonique ou une cadence parfaite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select the scale degrees for each of the pitches.</source>
        <translation>Choisissez le degré de chacune des notes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notate the pitches using the %1.</source>
        <translation>Notez les hauteurs avec ce contrôleur&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you make a mistake, reposition the current bar by clicking on the staff.</source>
        <translation>En cas d’erreur, replacez la mesure en cours en cliquant sur la portée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notate the pitches.</source>
        <translation>Notez les hauteurs.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Play my answer</source>
        <translation>Écouter ma réponse</translation>
    </message>
</context>
<context>
    <name>TSPitDicDrillForm</name>
    <message>
        <location filename="../../../topics/pitch/spitdicdrillform.ui" line="+16"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Scale degree palette</source>
        <translation>Palette des degrés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/spitdicdrillform.cpp" line="+115"/>
        <source>You must enter a scale degree for every note!</source>
        <translation>Vous devez saisir un degré pour chaque note&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must enter a note in each bar!</source>
        <translation>Vous devez saisir une note dans chaque mesure&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSPitDicEditForm</name>
    <message>
        <location filename="../../../topics/pitch/spitdiceditform.ui" line="+8"/>
        <location filename="../../../topics/pitch/spitdicleveleditor.cpp" line="+42"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Question Type</source>
        <translation>Type de question</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Place each note on staff with mouse</source>
        <translation>Placer chaque note sur la portée avec la souris</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select scale degree for each note</source>
        <translation>Choisir le degré de chaque note</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clefs</source>
        <translation>Clés</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number of notes</source>
        <translation>Nombre de notes</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Use key signatures with ... </source>
        <translation>Utiliser les armures avec… </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display first note</source>
        <translation>Afficher la première note</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Allow student playback</source>
        <translation>Permettre à l’élève d’écouter sa réponse</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/spitdicleveleditor.cpp" line="+1"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>TSPitDicLevel</name>
    <message>
        <location filename="../../../topics/pitch/spitdiclevel.cpp" line="+20"/>
        <source>You must select at least one question type!</source>
        <translation>Vous devez choisir au moins un type de question&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of pitches must be in the range %1 to %2.</source>
        <translation>Le nombre de hauteurs doit être compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>TSPitImiDrill</name>
    <message>
        <location filename="../../../topics/pitch/spitimidrill.cpp" line="+58"/>
        <source>TSPitImiDrill.generateQuestion: No notes to choose from</source>
        <translation>TSPitImiDrill.generateQuestion&#xa0;: aucune note parmi laquelle choisir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name of the note is %1.</source>
        <translation>La note s’appelle %1.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Answer not selected.</source>
        <translation>Aucune réponse choisie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a different pitch to the given one</source>
        <translation>une autre hauteur que celle donnée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>higher than the given note</source>
        <translation>plus haute que la note donnée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lower than the given note</source>
        <translation>plus basse que la note donnée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>correct note, but in the wrong octave</source>
        <translation>bonne note, mais dans la mauvaise octave</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer - %1</source>
        <translation>Votre réponse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSPitImiDrillForm</name>
    <message>
        <location filename="../../../topics/pitch/spitimidrillform.ui" line="+14"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>______</source>
        <translation>______</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>instructions placeholder - singing</source>
        <translation>Consignes de chant</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/spitimidrillform.cpp" line="+45"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+31"/>
        <source>Sing the played note.</source>
        <translation>Chantez la note jouée.</translation>
    </message>
</context>
<context>
    <name>TSPitImiEditForm</name>
    <message>
        <location filename="../../../topics/pitch/spitimieditform.ui" line="+8"/>
        <location filename="../../../topics/pitch/spitimileveleditor.cpp" line="+43"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display note name</source>
        <translation>Afficher le nom de la note</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display note on staff</source>
        <translation>Afficher la note sur la portée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Restrict target note to vocal range</source>
        <translation>Limiter la note cible à la tessiture vocale</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allow reply in a different octave </source>
        <translation>Accepter une réponse dans une autre octave </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Default for syllabus</source>
        <translation>Celui du programme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>TSPitImiLevel</name>
    <message>
        <location filename="../../../topics/pitch/spitimilevel.cpp" line="+10"/>
        <source>At least one note should be allowed!</source>
        <translation>Au moins une note doit être autorisée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSSigSinDrill</name>
    <message>
        <location filename="../../../topics/pitch/ssigsindrill.cpp" line="+54"/>
        <source>No sight-singing level is selected.</source>
        <translation>Aucun niveau de lecture chantée n’est choisi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The first note will be played after the tonic and you may sing the notes in a different octave.</source>
        <translation>La première note sera jouée après la tonique, et vous pouvez chanter les notes dans une autre octave.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first note will be played after the tonic.</source>
        <translation>La première note sera jouée après la tonique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may sing the notes in a different octave.</source>
        <translation>Vous pouvez chanter les notes dans une autre octave.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sorry - unable to generate melody!</source>
        <translation>Désolé, impossible de créer la mélodie&#xa0;!</translation>
    </message>
    <message>
        <location line="+96"/>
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
    <name>TSSigSinDrillForm</name>
    <message>
        <location filename="../../../topics/pitch/ssigsindrillform.ui" line="+16"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>singing instructions placeholder</source>
        <translation>Consignes de chant</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/ssigsindrillform.cpp" line="+43"/>
        <location line="+18"/>
        <source>&lt;b&gt;Sing the melody.&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Chantez la mélodie.&lt;/b&gt; %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>TSSigSinEditForm</name>
    <message>
        <location filename="../../../topics/pitch/ssigsineditform.ui" line="+10"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Number of notes</source>
        <translation>Nombre de notes</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play first note</source>
        <translation>Jouer la première note</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Allow answer in different octave</source>
        <translation>Accepter une réponse dans une autre octave</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Give immediate feedback</source>
        <translation>Corriger immédiatement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show solfege syllables</source>
        <translation>Afficher les syllabes de solfège</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Clefs</source>
        <translation>Clés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use key signatures with ... </source>
        <translation>Utiliser les armures avec… </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/ssigsinleveleditor.cpp" line="+27"/>
        <source>Best Clef for Voice type</source>
        <translation>Meilleure clé pour le type de voix</translation>
    </message>
</context>
<context>
    <name>TSSigSinLevel</name>
    <message>
        <location filename="../../../topics/pitch/ssigsinlevel.cpp" line="+21"/>
        <source>Number of pitches must be in the range %1 to %2.</source>
        <translation>Le nombre de hauteurs doit être compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>TSTunDrill</name>
    <message>
        <location filename="../../../topics/pitch/stundrill.cpp" line="+50"/>
        <source>No tuning level is selected.</source>
        <translation>Aucun niveau de justesse n’est choisi.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TSTunDrill: Unable to select question type.</source>
        <translation>TSTunDrill&#xa0;: impossible de choisir le type de question.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is the second note sharp or flat?</source>
        <translation>La deuxième note est-elle trop haute ou trop basse&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tune the interval by adjusting the second note.</source>
        <translation>Accordez l’intervalle en ajustant la deuxième note.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>TSTunDrill: Unable to select interval.</source>
        <translation>TSTunDrill&#xa0;: impossible de choisir l’intervalle.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>It was sharp, but you did not adjust the tuning.</source>
        <translation>Elle était trop haute, mais vous n’avez pas ajusté la justesse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was sharp, but you made it more sharp.</source>
        <translation>Elle était trop haute, mais vous l’avez encore montée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You recognised that it was sharp but you didn&apos;t adjust far enough - your answer was still sharp.</source>
        <translation>Vous avez reconnu qu’elle était trop haute, mais vous ne l’avez pas assez baissée&#xa0;: votre réponse était encore trop haute.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You recognised that it was sharp but you adjusted it too far - your answer was flat.</source>
        <translation>Vous avez reconnu qu’elle était trop haute, mais vous l’avez trop baissée&#xa0;: votre réponse était trop basse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It was flat, but you did not adjust the tuning.</source>
        <translation>Elle était trop basse, mais vous n’avez pas ajusté la justesse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It was flat, but you made it more flat.</source>
        <translation>Elle était trop basse, mais vous l’avez encore baissée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You recognised that it was flat but you didn&apos;t adjust far enough - your answer was still flat.</source>
        <translation>Vous avez reconnu qu’elle était trop basse, mais vous ne l’avez pas assez montée&#xa0;: votre réponse était encore trop basse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You recognised that it was flat but you adjusted it too far - your answer was sharp.</source>
        <translation>Vous avez reconnu qu’elle était trop basse, mais vous l’avez trop montée&#xa0;: votre réponse était trop haute.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Answer not selected.</source>
        <translation>Aucune réponse choisie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It was sharp.</source>
        <translation>Elle était trop haute.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>It was flat.</source>
        <translation>Elle était trop basse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Play your answer</source>
        <translation>Écouter votre réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replay question</source>
        <translation>Réécouter la question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Play correct answer</source>
        <translation>Écouter la bonne réponse</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sharp</source>
        <translation>Trop haute</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Flat</source>
        <translation>Trop basse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First note</source>
        <translation>Première note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second note</source>
        <translation>Deuxième note</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Play answer</source>
        <translation>Écouter la réponse</translation>
    </message>
</context>
<context>
    <name>TSTunDrillForm</name>
    <message>
        <location filename="../../../topics/pitch/stundrillform.ui" line="+14"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>First Note</source>
        <translation>Première note</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Second Note</source>
        <translation>Deuxième note</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Flat</source>
        <translation>Trop basse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sharp</source>
        <translation>Trop haute</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Flatten</source>
        <translation>Baisser</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Sharpen</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>cents</source>
        <translation>cents</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Play my &amp;answer</source>
        <translation>Écouter ma &amp;réponse</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/stundrillform.cpp" line="+46"/>
        <source>Please select either sharp or flat!</source>
        <translation>Choisissez trop haute ou trop basse&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSTunEditForm</name>
    <message>
        <location filename="../../../topics/pitch/stuneditform.ui" line="+11"/>
        <source>Question types to be asked</source>
        <translation>Types de questions à poser</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Is the second note sharp or flat?</source>
        <translation>La deuxième note est-elle trop haute ou trop basse&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tune the interval</source>
        <translation>Accorder l’intervalle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Question Variation</source>
        <translation>Écart de la question</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+88"/>
        <source>Current Value:</source>
        <translation>Valeur actuelle&#xa0;:</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Intervals to use</source>
        <translation>Intervalles à utiliser</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unison</source>
        <translation>Unisson</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Perfect 4th</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Perfect 5th</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Perfect Octave</source>
        <translation>Octave juste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These interval selections are used for BOTH question types.</source>
        <translation>Ces intervalles servent aux DEUX types de questions.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Answer Variation</source>
        <translation>Tolérance de la réponse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This is the amount that the student&apos;s answer can differ from the correct answer.</source>
        <translation>C’est l’écart permis entre la réponse de l’élève et la bonne réponse.</translation>
    </message>
    <message>
        <location filename="../../../topics/pitch/stunleveleditor.cpp" line="+32"/>
        <source>There are 100 cents in a half-step.  We have limited the possibilities here to between 1 and 40 cents.  Click on the Play buttons to hear an example.</source>
        <translation>Il y a 100 cents dans un demi-ton. Nous avons limité les choix ici entre 1 et 40 cents. Cliquez sur les boutons Écouter pour entendre un exemple.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There are 100 cents in a semitone.  We have limited the possibilities here to between 1 and 40 cents.  Click on the Play buttons to hear an example.</source>
        <translation>Il y a 100 cents dans un demi-ton. Nous avons limité les choix ici entre 1 et 40 cents. Cliquez sur les boutons Écouter pour entendre un exemple.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSTunLevel</name>
    <message>
        <location filename="../../../topics/pitch/stunlevel.cpp" line="+27"/>
        <source>You must select at least one question type!</source>
        <translation>Vous devez choisir au moins un type de question&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You haven&apos;t selected any intervals!</source>
        <translation>Vous n’avez choisi aucun intervalle&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The tuning variation must be between 1 and 40 cents.</source>
        <translation>L’écart de la question doit être compris entre 1 et 40 cents.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answer variation must be between 1 cent and the tuning variation.</source>
        <translation>La tolérance de la réponse doit être comprise entre 1 cent et l’écart de la question.</translation>
    </message>
</context>
</TS>
