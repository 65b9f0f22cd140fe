<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>LevelEditForm</name>
    <message>
        <location filename="../../../leveleditors/leveleditform.cpp" line="+184"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Level:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelEditorChord</name>
    <message>
        <location filename="../../../leveleditors/leveleditorchord.cpp" line="+75"/>
        <source>Available Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Included Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Major Contexts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Minor Contexts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGenericEditForm</name>
    <message>
        <location filename="../../../leveleditors/genericleveleditor.cpp" line="+36"/>
        <source>Show notes on controllers (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Level</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TJazChoProButtons</name>
    <message>
        <location filename="../../../leveleditors/jazchoprobuttons.cpp" line="+28"/>
        <source>Maj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!6/9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+134"/>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-133"/>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>13(b9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!7(b5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!7(#11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!(add2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!(Maj7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(b9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9(#11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(b13 b9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dim!7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!9(b5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sus4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!(add9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!(Maj9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(#9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(#11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(b9 #11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(sus b9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aug / +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!7(#5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!9(#11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(#5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7sus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(#5 #11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>13(sus4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Inversions / Slash Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelEditForm</name>
    <message>
        <location filename="../../../leveleditors/leveleditform.cpp" line="-24"/>
        <location line="+34"/>
        <source>Custom user options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source> General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 - Level Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 - Level Viewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Close the editor without saving your changes to this level?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Ignore and save anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+37"/>
        <source>Go back to the level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Unable to save changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelEditRhythmFragments</name>
    <message>
        <location filename="../../../leveleditors/leveleditrhythmfragments.cpp" line="+133"/>
        <source>Select tuplet fragments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select rhythm fragments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+155"/>
        <source>You must select at least one fragment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot generate a rhythm with these selections!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelEditorChord</name>
    <message>
        <location filename="../../../leveleditors/leveleditorchord.cpp" line="+84"/>
        <source> (Non standard)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelEditorHarmony</name>
    <message>
        <location filename="../../../leveleditors/leveleditorharmony.cpp" line="+351"/>
        <source>Triads &amp;&amp; Sevenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Key Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Key Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Chromatic Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Applied Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Select your tonalities using the check boxes below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For EACH selected tonality, you need to choose at least one vocab, a final cadence, and optionally internal cadences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selecting chords will show the applicable vocabs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For EACH selected tonality, you need to choose some chords, a final cadence, and optionally internal cadences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For EACH selected tonality, you need to choose some chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Select your tonalities and choose the chords that you wish to include for each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select your tonalities and choose the chords that you wish to include for each.

You need to select at least one vocab group and final cadence for EACH tonality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Chord selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Major Subdominant chord will also be enabled, to allow use of the Melodic Minor scale.  You can disable this chord on the Minor tab if you wish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Major Subdominant First Inversion chord will also be enabled, to allow use of the Melodic Minor scale.  You can disable this chord on the Minor tab if you wish.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelEditorMelodyRhythm</name>
    <message>
        <location filename="../../../leveleditors/leveleditormelodyrhythm.cpp" line="+195"/>
        <source>Please note that semi-breves and minims will always be used in the final bar to provide a proper ending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please note that whole notes and half notes will always be used in the final bar to provide a proper ending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Semi-breves and minims.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minims, crotchets and dotted minims.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minims, crotchets, dotted crotchets and quavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minims, dotted minims, crotchets, dotted crotchets, quavers and semiquavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minims, dotted minims, crotchets, dotted crotchets, quavers, dotted quavers and semiquavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Whole notes and half notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Half notes, quarter notes and dotted half notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Half notes, quarter notes, dotted quarter notes and eighth notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Half notes, dotted half notes, quarter notes, dotted quarter notes, eighth notes and sixteenth notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Half notes, dotted half notes, quarter notes, dotted quarter notes, eighth notes, dotted eighth notes and sixteenth notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Dotted minims and dotted crotchets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dotted minims, crotchets, dotted crotchets and quavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dotted minims, crotchets, dotted crotchets, quavers, dotted quavers and semiquavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dotted half notes and dotted quarter notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dotted half notes, quarter notes, dotted quarter notes and eighth notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dotted half notes, quarter notes, dotted quarter notes, eighth notes, dotted eighth notes and sixteenth notes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelEditorRhythm</name>
    <message>
        <location filename="../../../leveleditors/leveleditorrhythm.cpp" line="+431"/>
        <source>1 tuplet selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 tuplets selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 fragment selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 fragments selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Rhythm warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are no matching tuplet fragments for this time signature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are no matching fragments for these options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelEditorScale</name>
    <message>
        <location filename="../../../leveleditors/leveleditorscale.cpp" line="+11"/>
        <source>Available Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Included Scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectAvailable</name>
    <message>
        <location filename="../../../leveleditors/selectavailable.cpp" line="+73"/>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Included</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectChordSymbols</name>
    <message>
        <location filename="../../../leveleditors/selectchordsymbols.cpp" line="+54"/>
        <source>Chord Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roman Numerals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed Case - use capitals
depending on each chord&apos;s
tonality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all chords capitalised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Major, show chords
capitalised.  In Minor,
show chords small caps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figured Bass (I, I6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letters (I, Ib)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you don&apos;t choose &apos;Mixed Case&apos; for your roman numerals, your chords will always have a &apos;&apos;maj, min, dim, etc&apos;, written next to them.

See the help file for more details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectIntervalsGridController</name>
    <message>
        <location filename="../../../leveleditors/selectintervalsgrid.cpp" line="+67"/>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectResultsPercentage</name>
    <message>
        <location filename="../../../leveleditors/selectresultspercentage.cpp" line="+115"/>
        <source>As you have selected a percentage threshold you may not see all the available results for your students.  Please see the Help for further information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectRhythmAccuracy</name>
    <message>
        <location filename="../../../leveleditors/selectrhythmaccuracy.cpp" line="+23"/>
        <source>demi semi quaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted demi semi quaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semi quaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted semi quaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Half extract&apos;s smallest rhythmic value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-5"/>
        <source>32nd note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted 32nd note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>16th note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted 16th note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8th note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clefs_widget</name>
    <message>
        <location filename="../../../leveleditors/selectclefs.cpp" line="+36"/>
        <source>Clefs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treble</source>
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
        <source>Percussion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>formLevelEditorRhythm</name>
    <message>
        <location filename="../../../leveleditors/leveleditorrhythm.cpp" line="-395"/>
        <source>Time signatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+64"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Choose tuplets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use specific fragments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose fragments...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tempo &amp;&amp; Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use default tempos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anacrusis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Syncopation (if possible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Percussive Rhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Melodic Rhythms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>formLevelRhythmFragments</name>
    <message>
        <location filename="../../../leveleditors/leveleditrhythmfragments.cpp" line="-166"/>
        <source>Fragments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter tuplets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triplets only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplets only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>formSelectAllSingle</name>
    <message>
        <location filename="../../../leveleditors/selectallsingle.cpp" line="+40"/>
        <source>SET THIS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>formSelectDateRange</name>
    <message>
        <location filename="../../../leveleditors/selectdaterange.cpp" line="+16"/>
        <source>Date Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>formSelectRhythmAccuracy</name>
    <message>
        <location filename="../../../leveleditors/selectrhythmaccuracy.cpp" line="-21"/>
        <source>Tapping Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>formSelectRhythmElements</name>
    <message>
        <location filename="../../../leveleditors/selectrhythmelements.cpp" line="+62"/>
        <source>Elements - Simple Time Signatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elements - Compound Time Signatures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmInputRange</name>
    <message>
        <location filename="../../../leveleditors/rangedialogs.cpp" line="+181"/>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If a single note turns red, your notes are either the same, or overlapping.  If both notes go red, your range is too small for the content you have specified.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Bottom Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Top Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmInputRangeStartNote</name>
    <message>
        <location line="+177"/>
        <source>Range and Starting Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If notes turn red,  your range is too small for the smallest interval required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If a single note turns red, your notes are either the same, or overlapping.  If both notes go red, your range is too small for the content you have specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Bottom Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Top Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Note within Range</source>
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
        <source>Select your starting note on the staff.

If the note turns red, then it is not valid.

It is either outside the range, or it is too high or low for the content you have specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmInputStartNote</name>
    <message>
        <location line="+206"/>
        <source>Starting Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select your starting note on the staff.
If a note that you have selected turns red, then it is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  It is either out of the range that is specified for this topic, or, it is too high or low for the content you have specified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>intervals_grid</name>
    <message>
        <location filename="../../../leveleditors/selectintervalsgrid.cpp" line="+198"/>
        <source>All</source>
        <translation type="unfinished">Tout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>leveledit_harmony</name>
    <message>
        <location filename="../../../leveleditors/leveleditorharmony.cpp" line="-617"/>
        <source>Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Root
Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First
Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second
Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third
Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Italian 6/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>German 6/5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French 4/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neopolitan 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Tonality Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>All</source>
        <translation type="unfinished">Tout</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Available Chord Vocabulary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Available vocab groups are determined by the chosen chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cadences within the exercise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Final Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+8"/>
        <source>Perfect / Authentic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+8"/>
        <source>Plagal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Interrupted / Deceptive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imperfect / Half</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>melodyOptions</name>
    <message>
        <location filename="../../../leveleditors/leveleditormelody.cpp" line="+46"/>
        <source>Select your tonalities using the check boxes below.

For EACH selected tonality, you need to choose scale degrees and options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scale Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maximum Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scale Degree Groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>melodyRhythmOptions</name>
    <message>
        <location filename="../../../leveleditors/leveleditormelodyrhythm.cpp" line="-204"/>
        <source>Number of Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Simple Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+44"/>
        <source>Rests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Quaver Triplets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+41"/>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+41"/>
        <source>Rhythm Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+41"/>
        <source>1 (easiest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+41"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-40"/>
        <source>3 (middle setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 (hardest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compound Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>6/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>12/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>9/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>3 (hardest)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notes_widget</name>
    <message>
        <location filename="../../../leveleditors/selectnotes.cpp" line="+12"/>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C#/Db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D#/Eb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E/Fb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F/E#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F#/Gb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G#/Ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A#/Bb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B/Cb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+1"/>
        <source>Allowed notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All</source>
        <translation type="unfinished">Tout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selectDirections</name>
    <message>
        <location filename="../../../leveleditors/selectdirections.cpp" line="+29"/>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending, then descending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selectNoteWidget</name>
    <message>
        <location filename="../../../leveleditors/selectnotewidget.cpp" line="+79"/>
        <source>Switch Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>select_controllers</name>
    <message>
        <location filename="../../../leveleditors/selectcontrollers.cpp" line="+67"/>
        <source>Controllers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piano Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Fretboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solfege Ladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External MIDI (if available)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable other entry options when controllers used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>select_durations</name>
    <message>
        <location filename="../../../leveleditors/selectdurations.cpp" line="+78"/>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dotted note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double dotted note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dotted rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double dotted rest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>select_keysigs</name>
    <message>
        <location filename="../../../leveleditors/selectkeysigs.cpp" line="+73"/>
        <source>Key Signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show key signature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sharps or flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Sharps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>select_results_percentage</name>
    <message>
        <location filename="../../../leveleditors/selectresultspercentage.cpp" line="-33"/>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show results above %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show results below %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select percentage type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you select a percentage threshold you may not see all the available results for your students.  Please see the Help for further information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>select_scale_degree</name>
    <message>
        <location filename="../../../leveleditors/selectscaledegree.cpp" line="+47"/>
        <source>Tonic Note</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>select_starting_pitch</name>
    <message>
        <location filename="../../../leveleditors/selectstartingpitch.cpp" line="+23"/>
        <source>Starting Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonic Note</source>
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
</context>
<context>
    <name>select_tonalities</name>
    <message>
        <location filename="../../../leveleditors/selecttonalities.cpp" line="+10"/>
        <source>Tonalities</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
