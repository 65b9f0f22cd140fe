<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TSIntComDrill</name>
    <message>
        <location filename="../../../topics/intervals/sintcomdrill.cpp" line="+74"/>
        <location line="+11"/>
        <source>No intervals to choose from!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No second interval to choose from!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Was the SECOND INTERVAL smaller or larger than the first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second was Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <source>Second was Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+16"/>
        <source>First Interval - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+12"/>
        <source>The second interval was larger than the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Second Interval - %1 - this is larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The second interval was smaller than the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Interval - %1 - this is smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Which interval was LARGER?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First was Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The first interval was larger than the second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Interval - %1 - this is larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Interval - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntComDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sintcomdrillform.cpp" line="+110"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Was the second interval larger or smaller than the first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>You have not selected an answer!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntComEditForm</name>
    <message>
        <location filename="../../../topics/intervals/sintcomleveleditor.cpp" line="+103"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intervals should...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start on the same note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Have different starting notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum distance apart:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please choose the maximum distance that the two starting notes can be apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Should the second interval be played in the same direction as the first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the same direction for both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second interval direction can be different. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>minor 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tritone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 8ve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntComLevel</name>
    <message>
        <location filename="../../../topics/intervals/sintcomlevel.cpp" line="+25"/>
        <source>You cannot select only one ascending interval!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot select only one descending interval!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot select only one harmonic interval!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select a maximum distance apart!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntImiDrill</name>
    <message>
        <location filename="../../../topics/intervals/sintimidrill.cpp" line="+37"/>
        <location line="+16"/>
        <source>TSIntImiDrill::generateQuestion: No intervals to select from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Sing the played interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 DESCENDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ASCENDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sing the played interval from TOP to BOTTOM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing the played interval from BOTTOM to TOP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Answer not fully entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source> - correct notes, but in the wrong order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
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
        <source> - %1 octaves too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - %1 octaves too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source> - opposite direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - correct interval, but on different notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Correct answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntImiDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sintimidrillform.cpp" line="+99"/>
        <source>instructions placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>instructions placeholder - singing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntImiEditForm</name>
    <message>
        <location filename="../../../topics/intervals/sintimilevel.cpp" line="+135"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonic intervals can be sung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom to top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display interval name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range and Starting Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntImiLevel</name>
    <message>
        <location line="-113"/>
        <source>You must select at least one interval!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one acceptable direction for singing back harmonic intervals.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntRecDrill</name>
    <message>
        <location filename="../../../topics/intervals/sintrecdrill.cpp" line="+58"/>
        <location line="+11"/>
        <location line="+86"/>
        <location line="+14"/>
        <source>TSIntRecDrill::generateQuestion: No intervals to select from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Identify the interval and play the second note on the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify the interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Can&apos;t find an interval for a melody!  Interval %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Identify the interval between the FIRST two notes of this melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify the interval between the FIRST two notes of the melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify the interval between the FIRST two notes of this melody, play the second note of the interval on the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify the interval between the LAST two notes of this melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify the interval between the LAST two notes of the melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify the interval between the LAST two notes of this melody, play the second note of the interval on the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+15"/>
        <source>Answer not fully entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The interval was %1.  You selected %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You entered the correct interval %1, but in the wrong direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The interval was %1.  You entered %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Correct answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntRecDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sintrecdrillform.cpp" line="+31"/>
        <source>minor 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tritone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 8ve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comp. Tritone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>instructions placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Note: a tritone is the same interval as an augmented fourth or diminished fifth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+145"/>
        <source>You have not selected an answer, or entered enough notes!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntRecLevel</name>
    <message>
        <location filename="../../../topics/intervals/sintreclevel.cpp" line="+35"/>
        <source>You must select at least two distinct intervals!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least two DISTINCT intervals.

You may have selected the same interval both ascending and descending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You need to select whether your intervals will be identified at the START or the END of a melody!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntRecLevelEditor</name>
    <message>
        <location filename="../../../topics/intervals/sintrecleveleditor.cpp" line="+181"/>
        <source>Interval selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t select a fixed starting note or change your fixed starting note, as the options you&apos;ve chosen will result in a range that is too large.

You will need to change some of your intervals, or select a different combination of Ascending and Descending.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntSinDrill</name>
    <message>
        <location filename="../../../topics/intervals/sintsindrill.cpp" line="+40"/>
        <location line="+6"/>
        <location line="+8"/>
        <source>TSIntSinDrill::generateQuestion: No intervals to select from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Sing the interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Answer not fully entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The interval was a %1 above the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The interval was a %1 below the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You sang a %1 above the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - %1 above the given note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You sang a %1 below the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - %1 below the given note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You were 1 octave too high!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - 1 octave too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You were 1 octave too low!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - 1 octave too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You were %1 octaves too low!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - %1 octaves too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You were %1 octaves too high!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - %1 octaves too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Correct Answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntSinDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sintsindrillform.cpp" line="+74"/>
        <source>instructions placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>instructions placeholder - singing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntSinEditForm</name>
    <message>
        <location filename="../../../topics/intervals/sintsinlevel.cpp" line="+127"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show notes on (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range and Starting Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSIntSinLevel</name>
    <message>
        <location line="-87"/>
        <source>The fixed starting note that you have selected needs to be changed.  The spot where you have placed it won&apos;t allow the largest interval to fit within your range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range that you have selected isn&apos;t large enough for your largest interval!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You must select at least one interval!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSScaDrill</name>
    <message>
        <location filename="../../../topics/intervals/sscadrill.cpp" line="+55"/>
        <location line="+4"/>
        <location line="+7"/>
        <source>TSScaDrill::generateQuestion: Not enough scales to select from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSScaDrill::generateQuestion: The scale %1 has no notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Identify the scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify this scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify the scale, play it including the starting note on the %1, then press OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The scale was %2 %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The scale was %2 %1.  You chose %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Correct answer - %2 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSScaDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sscadrillform.cpp" line="+83"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>instructions placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>numNotesEntered placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>You have entered %n note(s).</source>
        <comment>TSScaDrillForm</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You have not selected a scale, or entered any notes!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSScaEditForm</name>
    <message>
        <location filename="../../../topics/intervals/sscalevel.cpp" line="+114"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play scales...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NOTE: Melodic minor can only be played &apos;Ascending&apos;, and &apos;Ascending, then descending&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available Scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSScaLevel</name>
    <message>
        <location line="-88"/>
        <source>You must select at least two scales!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSScaLevelEditor</name>
    <message>
        <location line="+126"/>
        <source>Scales selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t select a fixed starting note or change your fixed starting note, as the options you&apos;ve chosen will result in a range that is too large.

You will need to select a different combination of Ascending and Descending.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSScaSinDrill</name>
    <message>
        <location filename="../../../topics/intervals/sscasindrill.cpp" line="+21"/>
        <source>DESCENDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ASCENDING, then DESCENDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ASCENDING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+9"/>
        <location line="+6"/>
        <source>TSScaSinDrill::generateQuestion: No scales to select from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The scale was %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Correct answer - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSScaSinDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sscasindrillform.cpp" line="+108"/>
        <source>instructions placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scale name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>singing instructions placeholder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+23"/>
        <source>Sing the scale from the given starting note.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSScaSinEditForm</name>
    <message>
        <location filename="../../../topics/intervals/sscasinlevel.cpp" line="+107"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing scales...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show notes on controllers (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range and Starting Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOTE: Melodic minor can be sung &apos;Ascending&apos;, and &apos;Ascending, then descending&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSScaSinLevel</name>
    <message>
        <location line="-83"/>
        <source>You must select at least one scale!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSingingDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/singingdrillform.cpp" line="+36"/>
        <location line="+30"/>
        <source>Start again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+13"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmS_IntRecLevelEdit</name>
    <message>
        <location filename="../../../topics/intervals/sintrecleveleditor.cpp" line="-76"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compound intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At the start or end of a melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of a melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of a melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
