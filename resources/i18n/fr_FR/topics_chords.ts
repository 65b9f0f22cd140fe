<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TSChoComDrill</name>
    <message>
        <location filename="../../../topics/chords/schocomdrill.cpp" line="+111"/>
        <source>Are the chords the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select whether the two chords played are the same or different.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the second chord on the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Listen to the chords and enter the second chord onto the staff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (1st inversion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (2nd inversion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+81"/>
        <source>Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-81"/>
        <location line="+81"/>
        <source>Same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Answer not selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You entered the wrong number of notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The chords were DIFFERENT.  You chose SAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chords were the SAME.  You chose DIFFERENT.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>First chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Clear My Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play My Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Played chords - %1 &amp; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Played chords - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>First Chord - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Chord - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoComDrillForm</name>
    <message>
        <location filename="../../../topics/chords/schocomdrillform.ui" line="+10"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>btnTool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Is the second chord the same as the first chord?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+71"/>
        <source>topicInstructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Chord 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Chord 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enter the second chord on the staff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>First Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Second Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schocomdrillform.cpp" line="+118"/>
        <source>You have not selected an answer!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoComEditForm</name>
    <message>
        <location filename="../../../topics/chords/schocomeditform.ui" line="+11"/>
        <source>Question Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Indicate Same or Different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enter 2nd chord on staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Number of note changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2 changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Play chords...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Melodically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Allowed Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Major (root position)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Major (1st inversion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Major (2nd inversion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minor (root position)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minor (1st inversion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Minor (2nd inversion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Augmented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dominant 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>btnBlank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schocomleveleditor.cpp" line="+47"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoComLevel</name>
    <message>
        <location filename="../../../topics/chords/schocomlevel.cpp" line="+25"/>
        <source>You must select at least one question type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one chord type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one style for playing chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select the number of note changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoImiDrill</name>
    <message>
        <location filename="../../../topics/chords/schoimidrill.cpp" line="+49"/>
        <source>TSChoImiDrill::generateQuestion: No chords to select from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>TSChoImiDrill::generateQuestion: Unable to choose a chord context for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sing the played chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ASCENDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 DESCENDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sing this chord from BOTTOM to TOP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sing this chord from TOP to BOTTOM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TSChoImiDrill::generateQuestion: The chord %1 has no notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TSChoImiDrill.generateQuestion: Unable to choose a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>TSChoImiDrill::generateQuestion: No starting note fits the range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source> - 1 octave too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - 1 octave too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - %1 octaves too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - %1 octaves too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Correct answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoImiDrillForm</name>
    <message>
        <location filename="../../../topics/chords/schoimidrillform.cpp" line="+109"/>
        <source>Sing the played chord.</source>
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
    <name>TSChoImiEditForm</name>
    <message>
        <location filename="../../../topics/chords/schoimieditform.ui" line="+9"/>
        <source>Play chords...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Melodically, ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Melodically, descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Starting Note and Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random / Fixed starting note
vocal or custom range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use keys and contexts - vocal range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Harmonic chords may be sung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bottom to top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Top to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display chord name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Available Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schoimileveleditor.cpp" line="+55"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoImiLevel</name>
    <message>
        <location filename="../../../topics/chords/schoimilevel.cpp" line="+37"/>
        <source>You must select at least one chord!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one style for playing chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one direction for singing back harmonic chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select one or more keys!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoRecDrill</name>
    <message>
        <location filename="../../../topics/chords/schorecdrill.cpp" line="+87"/>
        <source>TSChoRecDrill::generateQuestion: Unable to choose a chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>TSChoRecDrill::generateQuestion: Unable to choose a chord context for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>TSChoRecDrill.generateQuestion: Unable to choose a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Identify the chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify the chord and play it including the starting note on the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify the chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The chord was %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The chord was %1.  You chose %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+112"/>
        <location line="+4"/>
        <source>Correct Answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source> - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Answer %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoRecDrillForm</name>
    <message>
        <location filename="../../../topics/chords/schorecdrillform.ui" line="+14"/>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>instructions placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>topicInstructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schorecdrillform.cpp" line="+59"/>
        <source>You have not selected a chord, or entered any notes!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoRecEditForm</name>
    <message>
        <location filename="../../../topics/chords/schoreceditform.ui" line="+15"/>
        <source>Play chords ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>As a &apos;block&apos; chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arpeggiated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Two times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arpeggio - Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chord - Arpeggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Three times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chord - Arpeggio - Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arpeggio - Chord - Arpeggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Play arpeggiated chords ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chord Voicing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use voiced chords if possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Starting Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fixed Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use tonalities and keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schorecleveleditor.cpp" line="+60"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoRecLevel</name>
    <message>
        <location filename="../../../topics/chords/schoreclevel.cpp" line="+33"/>
        <source>You must select at least two chords!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You haven&apos;t selected either direction for your melodic (arpeggiated) chords!  Chords must be played either UP or DOWN!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must select one or more keys!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoRecLevelEditor</name>
    <message>
        <location filename="../../../topics/chords/schorecleveleditor.cpp" line="+81"/>
        <source>Chord selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t select a fixed starting note or change your fixed starting note, as the options you&apos;ve chosen will result in a range that is too large.

You will need to change some of your chords, or select a different combination of Ascending and Descending.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoSinDrill</name>
    <message>
        <location filename="../../../topics/chords/schosindrill.cpp" line="+50"/>
        <source>TSChoSinDrill::generateQuestion: No chords to select from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>TSChoSinDrill::generateQuestion: Unable to choose a chord context for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 ASCENDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 DESCENDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSChoSinDrill::generateQuestion: The chord %1 has no notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>TSChoSinDrill.generateQuestion: Unable to choose a key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>TSChoSinDrill::generateQuestion: No starting note fits the range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your answer - the notes were in the wrong order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your answer - %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You also sang the notes in the wrong order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Correct Answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoSinDrillForm</name>
    <message>
        <location filename="../../../topics/chords/schosindrillform.cpp" line="+108"/>
        <location line="+19"/>
        <source>Sing the chord from the given starting note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-15"/>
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
    <name>TSChoSinEditForm</name>
    <message>
        <location filename="../../../topics/chords/schosineditform.ui" line="+9"/>
        <source>Sing chords ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Starting Note and Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Random / Fixed starting note
vocal or custom range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use keys and contexts - vocal range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show notes on these controllers (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Available Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/chords/schosinleveleditor.cpp" line="+52"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSChoSinLevel</name>
    <message>
        <location filename="../../../topics/chords/schosinlevel.cpp" line="+23"/>
        <source>You must select at least one chord!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You haven&apos;t selected either direction for your chords!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select one or more keys!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The fixed starting note that you have selected needs to be changed.  The spot where you have placed it won&apos;t allow the largest chord to fit within your range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range that you have selected isn&apos;t large enough for your largest chord!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSCluChoDrill</name>
    <message>
        <location filename="../../../topics/chords/scluchodrill.cpp" line="+129"/>
        <location line="+18"/>
        <source>Unable to generate chord %1, previous &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to find note %1 in chord %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Correct Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSCluChoDrillForm</name>
    <message>
        <location filename="../../../topics/chords/scluchodrillform.cpp" line="+75"/>
        <source>Enter the chords.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSCluChoEditForm</name>
    <message>
        <location filename="../../../topics/chords/scluchoeditform.ui" line="+9"/>
        <source>Number of chords to identify (including starting note):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>heading2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>If you choose 4 chords, the last chord will have 4 notes, but two of the notes will be changed from the third chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/chords/sclucholeveleditor.cpp" line="+30"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSNotRecDrill</name>
    <message>
        <location filename="../../../topics/chords/snotrecdrill.cpp" line="+122"/>
        <source>The UPPER note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the UPPER of the two notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The LOWER note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the LOWER of the two notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The TOP note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the TOP note of the chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The MIDDLE note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the MIDDLE note of the chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The BOTTOM note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the BOTTOM note of the chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The TONIC note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You needed to sing the TONIC note of the chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>You sang the correct note, but in the wrong octave!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The note you sang was not in the chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected question note count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The note has been highlighted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSNotRecDrillForm</name>
    <message>
        <location filename="../../../topics/chords/snotrecdrillform.cpp" line="+91"/>
        <location line="+60"/>
        <source>Sing this note from the played chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No microphone is set up. Choose a recording device in the microphone set-up.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSNotRecEditForm</name>
    <message>
        <location filename="../../../topics/chords/snotreceditform.ui" line="+9"/>
        <source>Question types to be asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+49"/>
        <source>2 Note Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-44"/>
        <location line="+61"/>
        <source>3 Note Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Major Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Major 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Major 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minor Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minor 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minor 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+17"/>
        <source>Sing the top note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+22"/>
        <source>Sing the bottom note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Sing the middle note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sing the tonic note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>btnBlank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../topics/chords/snotrecleveleditor.cpp" line="+53"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSNotRecLevel</name>
    <message>
        <location filename="../../../topics/chords/snotreclevel.cpp" line="+51"/>
        <source>You must select whether to practise 2 or 3 note chords! (or both)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one note for your 2 note chords!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select some 3 note chords!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one note for your 3 note chords!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The range that you have selected isn&apos;t large enough for the chords you have selected!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
