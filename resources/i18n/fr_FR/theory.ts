<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TChord</name>
    <message>
        <location filename="../../../theory/chord.cpp" line="+488"/>
        <source>Each chord must have a name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chord &apos;%1&apos; has no notes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The chord &apos;%1&apos; has no voicings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The chord %1 has no enabled voicings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The chord &apos;%1&apos; must have at least one context selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The chord &apos;%1&apos; description is too long - you have %2 characters too many.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChordSymbolOptions</name>
    <message>
        <location line="-21"/>
        <source>You must enable at least one symbol for the %1 chord!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TComposerData</name>
    <message>
        <location filename="../../../theory/composers.cpp" line="+129"/>
        <source>Not applicable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConcept</name>
    <message>
        <location filename="../../../theory/concepts.cpp" line="+56"/>
        <source>You must fill in the concept question text!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must fill in all the answer fields for the following concept: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must fill in all the rating fields for the following concept: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must have one, and only one, answer at rating 1 for the following concept: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must ensure that there is at least one answer for each rating level for the following concept: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDuration</name>
    <message>
        <location filename="../../../theory/duration.cpp" line="+20"/>
        <source>breve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>breve rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semibreve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semibreve rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minim rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>crotchet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>crotchet rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quaver rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semiquaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semiquaver rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>demi-semiquaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>demi-semiquaver rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hemi-demi-semiquaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hemi-demi-semiquaver rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+156"/>
        <source>dotted %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>double dotted %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>an %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGuitarSymbolData</name>
    <message>
        <location filename="../../../theory/guitarsymbols.cpp" line="+37"/>
        <source> (Barre)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THarData</name>
    <message>
        <location filename="../../../theory/harmonydata.cpp" line="+1388"/>
        <source>Major vocab %1 has the same description %2 as vocab %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor vocab %1 has the same description %2 as vocab %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInstrument</name>
    <message>
        <location filename="../../../theory/instruments.cpp" line="+119"/>
        <source>%1 in %2</source>
        <comment>instrument in keyname</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInstrumentData</name>
    <message>
        <location line="+336"/>
        <source>Not selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TJazzChord</name>
    <message>
        <location filename="../../../theory/jazzchord.cpp" line="+56"/>
        <source>()</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKey</name>
    <message>
        <location filename="../../../theory/key.cpp" line="+411"/>
        <source>%1 Sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMel_Melody</name>
    <message>
        <location filename="../../../theory/melody.cpp" line="+192"/>
        <source>melody.generate_rhythm: Time signature not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>melody.generate_rhythm: There are no %1 fragments (type %2) for rhythm level %3 in time signature %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+97"/>
        <source>melody.generate_rhythm: Unable to generate rhythm after %1 attempts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>melodyGenerate: noteSet number is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>melodyGenerate: maximum interval has not been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>melody: Note set %1 not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+83"/>
        <source>melody.chordNotes: Invalid chord &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+34"/>
        <source>melody.generate_anacrusis: Unable to choose the pick-up notes after %1 attempts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+102"/>
        <source>melody.generate_anacrusis:  Note %1 has invalid scale degree %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+242"/>
        <source>melody.generate_notes: No bars in melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>melody.generate_notes: No notes in the last bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>melody.generate_notes: No notes in melody, rhythm only has rests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>melody.generate_notes: Need to add Major Pentatonic start note selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>melody.generate_notes: Need to add Minor Pentatonic start note selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>melody.generate_notes:  Logic error - did not hit last note.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMel_ScaDeg</name>
    <message>
        <location filename="../../../theory/melodydata.cpp" line="+86"/>
        <source>Major 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tritone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 8ve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeterItem</name>
    <message>
        <location filename="../../../theory/timesig.cpp" line="+225"/>
        <source>Simple Quadruple</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMidiPlayComparePitch</name>
    <message>
        <location filename="../../../theory/playnotetransform.cpp" line="+512"/>
        <source>1 octave too low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 octaves too low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 octave too high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 octaves too high.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TModulation</name>
    <message>
        <location filename="../../../theory/modulation.cpp" line="+20"/>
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
        <source>Minor Tonic to Relative Major of the Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Unable to execute modulation query.  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPolyRhythmData</name>
    <message>
        <location filename="../../../theory/polyrhythms.cpp" line="+53"/>
        <source>Unable to load polyrhythm notation for pattern number = %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Polyrhythm notation must only have 2 parts.  Pattern number = %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRhythmFragmentList</name>
    <message>
        <location filename="../../../theory/rhythmfragment.cpp" line="+143"/>
        <source>Rhythm fragment %1 has a rhythm that cannot be read: &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRhythmStyleData</name>
    <message>
        <location line="+95"/>
        <source>Rock (ballad 12/8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock (even 8ths)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waltz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disco / Dance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reggae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock (shuffle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Early Jazz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rap / Hiphop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bossa Nova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cha-Cha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tango</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jazz Waltz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhumba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carribbean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mambo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScaDeg</name>
    <message>
        <location filename="../../../theory/scadeg.cpp" line="+8"/>
        <source>Tonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supertonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mediant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sub Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sub Mediant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leading Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7th</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScale</name>
    <message>
        <location filename="../../../theory/scale.cpp" line="+107"/>
        <source>Each scale must have a name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scale &apos;%1&apos; has no notes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scales must be ascending only.  Please check this scale: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scale &apos;%1&apos; description is too long - you have %2 characters too many.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSongForm</name>
    <message>
        <location filename="../../../theory/songforms.cpp" line="+15"/>
        <source>Binary (AB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ternary (ABA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rondo (ABACA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AABA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Theme and Variations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Major II - V - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minor II - V - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Turnaround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minor Turnaround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic Blues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jazz Blues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Blues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parker Blues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coltrane Blues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic Rhythm Changes (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jazz Rhythm Changes (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rhythm Changes (B)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTapItem</name>
    <message>
        <location filename="../../../theory/tapresult.cpp" line="+10"/>
        <source>In time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTempoRange</name>
    <message>
        <location filename="../../../theory/timesig.cpp" line="+3"/>
        <source>Moderato</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTerm</name>
    <message>
        <location filename="../../../theory/terms.cpp" line="+57"/>
        <source>You must fill in the term question text!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must fill in all the answer fields for the following term: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must fill in all the rating fields for the following term: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must have one, and only one, answer at rating 1 for the following term: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must ensure that there is at least one answer for each rating level for the following term: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You must select the original language for the following term: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select a category for the following term: 

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimeSigData</name>
    <message>
        <location filename="../../../theory/timesig.cpp" line="+74"/>
        <source>TimeSigData.readDB: Invalid beat type %2 for db time sig num %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>TimeSigData.readDB: Invalid beat grouping &apos;%2&apos; for db time sig num %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>TimeSigData.readDB: Invalid beam grouping &apos;%2&apos; for db time sig num %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>TimeSigData.readDB: Invalid beat strengths &apos;%2&apos; for db time sig num %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>TimeSigData.readDB: No default grouping for db time sig num %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+45"/>
        <source>Mixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut common</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimeSigItem</name>
    <message>
        <location line="-344"/>
        <source> (default)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTimeSigOptions</name>
    <message>
        <location line="+412"/>
        <source>You must enable at least one grouping for the %1 time signature!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTonalityData</name>
    <message>
        <location filename="../../../theory/key.cpp" line="+116"/>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTonalityItem</name>
    <message>
        <location line="-199"/>
        <location line="+120"/>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
