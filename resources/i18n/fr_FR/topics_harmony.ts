<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TChoProDrill</name>
    <message>
        <location filename="../../../topics/harmony/choprodrill.cpp" line="+112"/>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enter the notes for the %1 parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the notes for the %1 part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter the chord symbols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You also need to enter the chord symbols.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChoProDrillForm</name>
    <message>
        <location filename="../../../topics/harmony/choprodrillform.cpp" line="+110"/>
        <source>Tonality: Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tonality: Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+121"/>
        <source>You haven&apos;t clicked in enough chords!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>You have only clicked in %1 out of %2 notes for voice %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChoProLevel</name>
    <message>
        <location filename="../../../topics/harmony/choprolevel.cpp" line="+16"/>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chord Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You must select at least one question type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You must select Enter, Show or Hide for Chord Names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must select Enter, Show or Hide for %1 voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You must select Enter for at least one voice or Chord Names.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSCadDrill</name>
    <message>
        <location filename="../../../topics/harmony/scaddrill.cpp" line="+45"/>
        <source>TSCadDrill.generateQuestion: Unable to choose a cadence to prepare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>TSCadDrill.generateQuestion: No cadence of the level can be played in a major key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TSCadDrill.generateQuestion: No cadence_names to choose from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TSCadDrill.generateQuestion: No cadence_numbers to choose from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+3"/>
        <source>Identify the cadence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>A tonic chord will be played before the question begins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify both cadences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TSCadDrill.generateQuestion: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Question file %1, cadence1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>,  cadence2 = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Answer file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Answer not selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Second answer not selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+3"/>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Correct Answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your Answer - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>First cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Second cadence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSCadDrillForm</name>
    <message>
        <location filename="../../../topics/harmony/scaddrillform.ui" line="+14"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>instructions placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>topicInstructionsHtml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../../../topics/harmony/scaddrillform.cpp" line="+47"/>
        <location line="+41"/>
        <source>First Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>Perfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Plagal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Imperfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Interrupted</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Second Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/scaddrillform.cpp" line="-41"/>
        <location line="+49"/>
        <source>Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-38"/>
        <source>You must select an answer for both cadences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select an answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSCadEditForm</name>
    <message>
        <location filename="../../../topics/harmony/scadeditform.ui" line="+11"/>
        <source>Identify Cadences Using ... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cadence Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Chord Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Play ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One cadence alone, with a tonic chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One cadence, at the end of a melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Two cadences, 1 within a melody and 1 at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Note that when selecting 2 cadences, the final cadence will always be Perfect or Plagal, regardless of whether they have been selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Terminology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Perfect, plagal, interrupted, imperfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Perfect authentic, Imperfect authentic, plagal, deceptive, half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Authentic, plagal, deceptive, half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Play Cadences in ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Major keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minor Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/scadleveleditor.cpp" line="+45"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSCadLevel</name>
    <message>
        <location filename="../../../topics/harmony/scadlevel.cpp" line="+9"/>
        <source>Perfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <location line="+3"/>
        <source>Plagal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Imperfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Perfect Authentic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Imperfect Authentic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>Deceptive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Authentic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>You must select to use either cadence names or chord numbers!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least two types of cadences in the Cadence Names list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least two types of cadences in the Chord Numbers list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one method of playing your cadences!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You haven&apos;t selected either major or minor keys!</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">2 cadences {3 ?}</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 Cadences</source>
        <translation type="unfinished">2 cadences {4 ?}</translation>
    </message>
    <message>
        <location line="+209"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chords and Cadences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select one or more elements to enter, and optionally show others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chord
Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The possible number of cadences is determined by the length of progression that you have chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Starting Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonic Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use key signatures with ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display first note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display first chord symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show &apos;Play Answer&apos; for notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total number of cadences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chords</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoProInfoWidget</name>
    <message>
        <location filename="../../../topics/harmony/choproinfowidget.cpp" line="+110"/>
        <source>Select a chord from the list to see its notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show major chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show minor chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play tonic chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arpeggiate chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Sing the TOP line of this progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing the BOTTOM line of this progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSCouSinDrillForm</name>
    <message>
        <location filename="../../../topics/harmony/scousindrillform.cpp" line="+101"/>
        <source>A two part progression will be played.  You will have to sing either the top part or the bottom part.  Click the Start button when you are ready to sing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSCouSinEditForm</name>
    <message>
        <location filename="../../../topics/harmony/scousinleveleditor.cpp" line="+71"/>
        <source>Question type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing the top line of the example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing the bottom line of the example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSCouSinLevel</name>
    <message>
        <location filename="../../../topics/harmony/scousinlevel.cpp" line="+17"/>
        <source>You haven&apos;t selected to sing either the top or bottom line!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You haven&apos;t selected the number of chords!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSForDrill</name>
    <message>
        <location filename="../../../topics/harmony/sfordrill.cpp" line="+93"/>
        <source>Answer not selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The correct form was %1.  You chose %2.  %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The form was %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSForDrillForm</name>
    <message>
        <location filename="../../../topics/harmony/sfordrillform.ui" line="+8"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>What is the form of the played extract?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>topicInstructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each section of the form will be between 4 and 8 bars in length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>topicInstructions2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/sfordrillform.cpp" line="+43"/>
        <source>You must select an answer!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSForEditForm</name>
    <message>
        <location filename="../../../topics/harmony/sforeditform.ui" line="+9"/>
        <source>Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Binary (AB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ternary (ABA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rondo (ABACA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AABA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Theme and Variations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sound Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use a different instrument sound for each section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the same sound for each section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/sforleveleditor.cpp" line="+28"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSForLevel</name>
    <message>
        <location filename="../../../topics/harmony/sforlevel.cpp" line="+21"/>
        <source>You must select at least two forms!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must allow same and/or different sounds!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSModDrill</name>
    <message>
        <location filename="../../../topics/harmony/smoddrill.cpp" line="+15"/>
        <source>Correct answer - key change from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSModDrillForm</name>
    <message>
        <location filename="../../../topics/harmony/smoddrillform.ui" line="+8"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../../topics/harmony/smoddrillform.cpp" line="+32"/>
        <source>Which of the following describes the modulation of the played passage?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>topicInstructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/smoddrillform.cpp" line="-1"/>
        <source>The played melody starts in the key of %1. To which key does it modulate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>You must select an answer!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSModEditForm</name>
    <message>
        <location filename="../../../topics/harmony/smodeditform.ui" line="+9"/>
        <source>Question Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify modulation type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify final key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Starting Key Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Modulation Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Major Tonic to Major Subdominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Tonic to Major Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Tonic to Relative Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Tonic to Minor Supertonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Tonic to Minor Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Tonic to Minor Subdominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Tonic to Major Tonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Tonic to Relative Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Tonic to Major Natural Leading Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>btnBlank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/harmony/smodleveleditor.cpp" line="+36"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSModLevelEditor</name>
    <message>
        <location line="+24"/>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmChoProClear</name>
    <message>
        <location filename="../../../topics/harmony/choprodrillform.cpp" line="+40"/>
        <source>Clear progression elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chords</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
