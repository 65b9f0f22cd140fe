<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TDrill</name>
    <message>
        <location filename="../../../drills/drill.cpp" line="+62"/>
        <source>generateQuestion not implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unimplemented isAnswerCorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Drill Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+180"/>
        <source>You answered %1 out of %2 question(s) correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+11"/>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Detailed Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>readTopicLevel: Unregistered topic %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+231"/>
        <source>Custom Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Press start or the spacebar when you are ready to sing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use your spacebar or MIDI keyboard.  When you have finished just stop and wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tap wave is empty for drum %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couln&apos;t find drum number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is having problems reliably generating a question with the settings that you have applied in this topic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For example, you may have asked for melodies of 1 bar, with 5 alterations.  Depending on the rhythmic values used to create the melody, the single bar may not even contain 5 different rhythmic values, and hence the requested number of alterations cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To solve this issue, please try:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Increasing the &apos;Number of Bars&apos; of the extract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Decreasing the number of &apos;Alterations per Melody&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Increasing the &apos;Rhythm Difficulty&apos; setting for the selected meters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to adjust the settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDrillButtonBox</name>
    <message>
        <location filename="../../../drills/drillbuttonbox.cpp" line="+42"/>
        <location line="+12"/>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>Play My Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+16"/>
        <source>Clear My Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDrillCadence</name>
    <message>
        <location filename="../../../drills/drillcadence.cpp" line="+32"/>
        <source>Unable to choose a cadence to prepare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source> in file </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDrillForm</name>
    <message>
        <location filename="../../../drills/drillform.cpp" line="+275"/>
        <source>Replay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replay (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+317"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDrillModulation</name>
    <message>
        <location filename="../../../drills/drillmodulation.cpp" line="+40"/>
        <source>You must select at least one question type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Answer not selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You chose %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDrillOptions</name>
    <message>
        <location filename="../../../drills/drilloptions.cpp" line="+180"/>
        <source>Drill options %1 not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Unable to sql.next on PROC_NEW_DRILL_OPTIONS.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDrillTapping</name>
    <message>
        <location filename="../../../drills/tapping.cpp" line="+313"/>
        <source>Tap wave is empty for drum %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenericDrillForm</name>
    <message>
        <location filename="../../../drills/generic/genericdrillform.cpp" line="+220"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+200"/>
        <source>

You have a 1 bar count-in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>

You have %1 bars count-in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+619"/>
        <source>You must click on one of the choices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must enter some text!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenericDrillInfo</name>
    <message>
        <location filename="../../../drills/generic/genericchecks.cpp" line="+40"/>
        <source>Unexpected tapping assess type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unexpected assess extract number %1, exepcetd %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to load the notation selected for tapping question assessment %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select one part to be used to assess tapping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select only one part to be used to assess tapping..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Unable to load the notation selected for question %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to load the notation selected for assessment %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unable to load notation selected for question %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../drills/generic/genericdrillinfo.cpp" line="+136"/>
        <source>Internal error: chord symbols not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+8"/>
        <source>No library questions to select from!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Question with internal id %1, not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+155"/>
        <source>Less than 2 choices available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Unrecognised image in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to load display notation %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unable to load play notation %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unable to load update notation %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unable to load highlight correct notation %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to load blank notation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blank notation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to load correct notation %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unable to load starting notation %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Fetching media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No answer is marked as correct, or the correct answer&apos;s extract cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The question will not work correctly with these settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The notation selected for assessment (&apos;%1&apos;) has a different number of bars (%2) than the notation selected for the question (&apos;%3&apos;) with %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The notation selected for assessment (&apos;%1&apos;) has a different time signature %2 than the notation selected for the question (&apos;%3&apos;) with %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unhandled enter chord symbol type %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The notation selected for assessment (&apos;%1&apos;) does not have any jazz chord symbols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The notation selected for assessment (&apos;%1&apos;) does not have any figured chord symbols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The notation selected for assessment (&apos;%1&apos;) has a different number of jazz chord symbols %2 than the notation selected for the question (&apos;%3&apos;) with %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The notation selected for assessment (&apos;%1&apos;) has a different number of figured chord symbols %2 than the notation selected for the question (&apos;%3&apos;) with %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The notation selected for assessment (&apos;%1&apos;) has a different number of parts for assessing (%2) than the notation selected for the question (&apos;%3&apos;) has parts marked editable %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The notation for the question is not selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The notation selected for the question (&apos;%1&apos;) does not have any bars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The notation selected for the question (&apos;%1&apos;) does not have any jazz chord symbols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The notation selected for the question (&apos;%1&apos;) does not have any figured chord symbols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The notation selected for the question (&apos;%1&apos;) does not have any parts marked for highlight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>In the notation selected for the question (&apos;%1&apos;), please select at least one item in one of parts to be highlighted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The notation selected for the question (&apos;%1&apos;) does not have any parts marked editable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>In the notation selected for the question (&apos;%1&apos;), part &apos;%2&apos; is marked editable, please select at least one item in the part to be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>In the notation selected for the question (&apos;%1&apos;), part &apos;%2&apos; has %3 voices marked editable, which is more than the maximum allowed of 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Play notation not specified for tapping during playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play notation not specified for tapping after playback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display notation not specified for tapping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Part to be tapped has not been specified in the assessment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Part to be tapped is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Extract with no file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Unrecognised notation option item &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to apply selections to the extract.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+33"/>
        <source>Unhandled assessment for question type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-28"/>
        <source>isAnswerCorrect: No answer selected, or invalid index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>Your teacher will assess your answer later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unhandled assessment for highlight type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Mismatching number of bars %1 in enter notation %2.  Answer has %3 bars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mismatching number of parts %1 in enter notation %2.  Answer has %3 bars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mismatching number of bars %1 in enter notation %2 part %4.  Answer has %3 bars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+93"/>
        <source>No matching editable answer part for question part %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No matching editable question part for answer part %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Mismatching number of parts %1 in correct notation %2.  Answer has %3 parts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Internal mismatch comparing highlights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+3"/>
        <source>Invalid correctIndex, or no text?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First correct answer is %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenericDrillResult</name>
    <message>
        <location filename="../../../drills/generic/genericresult.cpp" line="+132"/>
        <source>Correct/Incorrect message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Correct Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Could not load image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The image could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevel</name>
    <message>
        <location filename="../../../drills/levels/level.cpp" line="+85"/>
        <source>Level %1 not on file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Each level must have a name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your level description is too long - you have %1 characters too many.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelChord</name>
    <message>
        <location filename="../../../drills/levels/levelchord.cpp" line="+82"/>
        <source>You must select at least one context for chord %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Chord &apos;%1&apos; has a major context selected, but there are no major keys selected.

You can either unselect the major context, or add some major keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chord &apos;%1&apos; has a minor context selected, but there are no minor keys selected.

You can either unselect the minor context, or add some minor keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You have selected a major key, but none of the chords have a major context selected.

You can either unselect the major keys, or add some major contexts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have selected a minor key, but none of the chords have a minor context selected.

You can either unselect the minor keys, or add some minor contexts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelHarmony</name>
    <message>
        <location filename="../../../drills/levels/levelharmony.cpp" line="+269"/>
        <source>You must select at least one key signature!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one tonality!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelHarmonyTonality</name>
    <message>
        <location line="-253"/>
        <source>major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>You must select some chords for the tonality of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+12"/>
        <source>You must select one or more final cadence types for the tonality of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>You must select one or more internal cadence types for the tonality of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-8"/>
        <source>You haven&apos;t selected any chords for the tonality of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select some chord vocabulary groups for the tonality of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If there are no vocabulary groups listed, then you will need to select other combinations of chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The internal cadences that you have chosen for the tonality %1, all use the I64 chord.

You need to choose some other cadences, to ensure that we can generate the progression correctly.
This is because I64 cadences can have problems with rhythmic placement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You have chosen certain chord vocabulary groups without selecting cadences that can be used in those groups for the tonality %1.

An example would be if you have chosen a chord vocab group of &apos;IV I&apos;, and only have a final cadence of &apos;V - I&apos; selected.

You need to either select more cadences which have chords that belong to your chosen chord vocab groups, or deselect some chord vocab groups.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelIntervalGroup</name>
    <message>
        <location filename="../../../drills/levels/intervalgroup.cpp" line="+68"/>
        <source>No level batch to read %1 from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+164"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Asc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Desc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Harmonic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelMelody</name>
    <message>
        <location filename="../../../drills/levels/levelmelody.cpp" line="+39"/>
        <source>You haven&apos;t selected any scale degree GROUPs for the tonality of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+103"/>
        <source>You must select at least one tonality for your melodies!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelMelodyRhythm</name>
    <message>
        <location line="+101"/>
        <source>You must select at least one clef for your melodies!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one key signature!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select at least one time signature for your melodies!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelModulation</name>
    <message>
        <location filename="../../../drills/levels/levelmodulation.cpp" line="+21"/>
        <source>You must select at least one question type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select at least two modulation types!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelRhythm</name>
    <message>
        <location filename="../../../drills/levels/levelrhythm.cpp" line="+331"/>
        <source>You must select at least one time signature!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You must select at least %1 time signatures!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelRhythmTimeSig</name>
    <message>
        <location line="-193"/>
        <source>You have selected to use specific fragments for the time signature of %1, but haven&apos;t chosen any fragments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You haven&apos;t selected any notes or rests or tuplets for the time signature of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least %1 notes or rests or tuplets for the time signature of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You haven&apos;t selected any NOTES for the time signature of %1.  You have only chosen rests!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must select either percussive or melodic rhythms for the time signature of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of bars minimum %1 is greater than the maximum %2 for the time signature of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The tempo minimum %1 is greater than the maximum %2 for the time signature of %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot generate a rhythm for melody with these selections for the time signature of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot generate a rhythm for percussion with these selections for the time signature of %1!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelScale</name>
    <message>
        <location filename="../../../drills/levels/levelscale.cpp" line="+45"/>
        <source>You haven&apos;t selected a direction for your scales!  Scales must be played either ASCENDING, DESCENDING or ASCENDING, THEN DESCENDING!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelStartNoteRange</name>
    <message>
        <location filename="../../../drills/levels/levelstartnoterange.cpp" line="+64"/>
        <source>Invalid range type &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to parse custom range_start &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to parse custom range_finish &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Custom range is invalid start %1 finish %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unable to parse fixed starting note &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRegisteredTopic</name>
    <message>
        <location filename="../../../drills/registeredtopic.cpp" line="+74"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSingingAnswerCycle</name>
    <message>
        <location filename="../../../drills/singinganswercycle.cpp" line="+24"/>
        <source>No microphone is set up. Choose a recording device in the microphone set-up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+82"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Start again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStartNoteRange</name>
    <message>
        <location filename="../../../drills/levels/startnoterange.cpp" line="+49"/>
        <source>You must select a starting note!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your starting note is too HIGH - it&apos;s out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your starting note is too LOW - it&apos;s out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your starting note is too HIGH - the questions that you&apos;ve selected won&apos;t fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your starting note is too LOW - the questions that you&apos;ve selected won&apos;t fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Please select a different starting note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your bottom note is the same as your top note!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your bottom note is higher than your top note!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Your range is not wide enough for the content that you have already selected!

You will need to enlarge your range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Bottom note cannot be higher than top note of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The starting note must be between top and bottom notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The starting note is too close to the bottom of the range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The starting note is too close to the top of the range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The range is not wide enough to hold the required content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Your range is not wide enough for the content that you have already selected!
You will need to enlarge your range, or select Vocal Range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTappingQuestion</name>
    <message>
        <location filename="../../../drills/tapping.cpp" line="-281"/>
        <source>The generated rhythm to tap is empty or only has rests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unknown tapping accuracy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right hand drum number not set in the drill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+137"/>
        <source>No taps were recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Internal error occurred during tapping analysis.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTopic</name>
    <message>
        <location filename="../../../drills/topic.cpp" line="+165"/>
        <source>Each topic must have a name!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTopicGroup</name>
    <message>
        <location filename="../../../drills/topicgroup.cpp" line="+118"/>
        <source>Each group must have a name!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTopicLevel</name>
    <message>
        <location filename="../../../drills/topiclevel.cpp" line="+23"/>
        <source>TopicLevel.check has not been overridden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Topic level record missing for key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+82"/>
        <source>Invalid level table name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-75"/>
        <source>Unable to prepare update on %1 key %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to execute update on %1 key %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Unable to commit update on %1 key %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>You must specify at least one library question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>subLevelRead: Unknown field %1 in table %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTopicLevelBatch</name>
    <message>
        <location filename="../../../drills/topiclevelbatch.cpp" line="+117"/>
        <location line="+25"/>
        <source>Invalid level table name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Table name %1 not found in results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTopicManager</name>
    <message>
        <location filename="../../../drills/topicmanager.cpp" line="+22"/>
        <source>Cannot find group %1 for application %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+366"/>
        <source>Unable to get new topic number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt; New Topic &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to write new topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to commit new topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+50"/>
        <location line="+75"/>
        <source>Cannot find topic %1 in group %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-121"/>
        <source>Internal error: Group topics and links not in parallel for topic number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Internal error: Attempt to delete static topic number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Internal error: Attempt to delete topic &apos;%1&apos; used by syllabus &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unable to remove topics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to commit removing topics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>MoveTopic: Cannot find from group %1 for application %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Group %1 has no neighbour to change places with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Topic %1 has no neighbour in group %2 to change places with.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
