<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TChord</name>
    <message>
        <location filename="../../../theory/chord.cpp" line="+499"/>
        <source>Each chord must have a name!</source>
        <translation>Chaque accord doit avoir un nom&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chord &apos;%1&apos; has no notes!</source>
        <translation>L’accord «&#xa0;%1&#xa0;» n’a aucune note&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The chord &apos;%1&apos; has no voicings!</source>
        <translation>L’accord «&#xa0;%1&#xa0;» n’a aucune disposition&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The chord %1 has no enabled voicings!</source>
        <translation>L’accord %1 n’a aucune disposition activée&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The chord &apos;%1&apos; must have at least one context selected!</source>
        <translation>Au moins un contexte doit être choisi pour l’accord «&#xa0;%1&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The chord &apos;%1&apos; description is too long - you have %2 characters too many.</source>
        <translation>La description de l’accord «&#xa0;%1&#xa0;» est trop longue&#xa0;: elle a %2 caractères de trop.</translation>
    </message>
</context>
<context>
    <name>TChordSymbolOptions</name>
    <message>
        <location line="-21"/>
        <source>You must enable at least one symbol for the %1 chord!</source>
        <translation>Vous devez activer au moins un symbole pour l’accord %1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TComposerData</name>
    <message>
        <location filename="../../../theory/composers.cpp" line="+131"/>
        <source>Not applicable</source>
        <translation>Sans objet</translation>
    </message>
</context>
<context>
    <name>TConcept</name>
    <message>
        <location filename="../../../theory/concepts.cpp" line="+58"/>
        <source>You must fill in the concept question text!</source>
        <translation>Vous devez saisir le texte de la question de la notion&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must fill in all the answer fields for the following concept: 

%1</source>
        <translation>Vous devez remplir tous les champs de réponse de la notion suivante&#xa0;: 

%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must fill in all the rating fields for the following concept: 

%1</source>
        <translation>Vous devez remplir tous les champs de note de la notion suivante&#xa0;: 

%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must have one, and only one, answer at rating 1 for the following concept: 

%1</source>
        <translation>La notion suivante doit avoir une réponse, et une seule, notée 1&#xa0;: 

%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must ensure that there is at least one answer for each rating level for the following concept: 

%1</source>
        <translation>La notion suivante doit avoir au moins une réponse pour chaque note&#xa0;: 

%1</translation>
    </message>
</context>
<context>
    <name>TDuration</name>
    <message>
        <location filename="../../../theory/duration.cpp" line="+25"/>
        <source>breve</source>
        <translation>carrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>breve rest</source>
        <translation>bâton de pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a breve</source>
        <translation>une carrée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>breves</source>
        <translation>carrées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a breve rest</source>
        <translation>un bâton de pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>breve rests</source>
        <translation>bâtons de pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semibreve</source>
        <translation>ronde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semibreve rest</source>
        <translation>pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a semibreve</source>
        <translation>une ronde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>semibreves</source>
        <translation>rondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a semibreve rest</source>
        <translation>une pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>semibreve rests</source>
        <translation>pauses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minim</source>
        <translation>blanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minim rest</source>
        <translation>demi-pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a minim</source>
        <translation>une blanche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minims</source>
        <translation>blanches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a minim rest</source>
        <translation>une demi-pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minim rests</source>
        <translation>demi-pauses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>crotchet</source>
        <translation>noire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>crotchet rest</source>
        <translation>soupir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a crotchet</source>
        <translation>une noire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>crotchets</source>
        <translation>noires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a crotchet rest</source>
        <translation>un soupir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>crotchet rests</source>
        <translation>soupirs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quaver</source>
        <translation>croche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quaver rest</source>
        <translation>demi-soupir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a quaver</source>
        <translation>une croche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>quavers</source>
        <translation>croches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a quaver rest</source>
        <translation>un demi-soupir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>quaver rests</source>
        <translation>demi-soupirs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semiquaver</source>
        <translation>double croche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semiquaver rest</source>
        <translation>quart de soupir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a semiquaver</source>
        <translation>une double croche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>semiquavers</source>
        <translation>doubles croches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a semiquaver rest</source>
        <translation>un quart de soupir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>semiquaver rests</source>
        <translation>quarts de soupir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>demi-semiquaver</source>
        <translation>triple croche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>demi-semiquaver rest</source>
        <translation>huitième de soupir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a demi-semiquaver</source>
        <translation>une triple croche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>demi-semiquavers</source>
        <translation>triples croches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a demi-semiquaver rest</source>
        <translation>un huitième de soupir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>demi-semiquaver rests</source>
        <translation>huitièmes de soupir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hemi-demi-semiquaver</source>
        <translation>quadruple croche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hemi-demi-semiquaver rest</source>
        <translation>seizième de soupir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a hemi-demi-semiquaver</source>
        <translation>une quadruple croche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hemi-demi-semiquavers</source>
        <translation>quadruples croches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a hemi-demi-semiquaver rest</source>
        <translation>un seizième de soupir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hemi-demi-semiquaver rests</source>
        <translation>seizièmes de soupir</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>dotted %1</source>
        <translation>%1 pointée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>double dotted %1</source>
        <translation>%1 doublement pointée</translation>
    </message>
</context>
<context>
    <name>TGuitarSymbolData</name>
    <message>
        <location filename="../../../theory/guitarsymbols.cpp" line="+37"/>
        <source> (Barre)</source>
        <translation> (barré)</translation>
    </message>
</context>
<context>
    <name>THarData</name>
    <message>
        <location filename="../../../theory/harmonydata.cpp" line="+1388"/>
        <source>Major vocab %1 has the same description %2 as vocab %3</source>
        <translation>Le vocabulaire majeur %1 a la même description %2 que le vocabulaire %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor vocab %1 has the same description %2 as vocab %3</source>
        <translation>Le vocabulaire mineur %1 a la même description %2 que le vocabulaire %3</translation>
    </message>
</context>
<context>
    <name>TInstrument</name>
    <message>
        <location filename="../../../theory/instruments.cpp" line="+121"/>
        <source>%1 in %2</source>
        <comment>instrument in keyname</comment>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>TInstrumentData</name>
    <message>
        <location line="+336"/>
        <source>Not selected</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>TJazzChord</name>
    <message>
        <location filename="../../../theory/jazzchord.cpp" line="+56"/>
        <source>()</source>
        <translation>()</translation>
    </message>
</context>
<context>
    <name>TKey</name>
    <message>
        <location filename="../../../theory/key.cpp" line="+411"/>
        <source>%1 Sharps</source>
        <translation>%1 dièses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Sharp</source>
        <translation>1 dièse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Flat</source>
        <translation>1 bémol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Flats</source>
        <translation>%1 bémols</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>major</source>
        <translation>majeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor</source>
        <translation>mineur</translation>
    </message>
</context>
<context>
    <name>TMel_Data</name>
    <message>
        <location filename="../../../theory/melodydata.cpp" line="+235"/>
        <source>The following note sets do not have any scale degrees: %1</source>
        <translation>Les ensembles de notes suivants n’ont aucun degré&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TMel_Melody</name>
    <message>
        <location filename="../../../theory/melody.cpp" line="+192"/>
        <source>melody.generate_rhythm: Time signature not set.</source>
        <translation>melody.generate_rhythm&#xa0;: le chiffrage de mesure n’est pas défini.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>melody.generate_rhythm: There are no %1 fragments (type %2) for rhythm level %3 in time signature %4.</source>
        <translation>melody.generate_rhythm&#xa0;: aucun fragment %1 (type %2) pour le niveau rythmique %3 dans la mesure %4.</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>melody.generate_rhythm: Unable to generate rhythm after %1 attempts.</source>
        <translation>melody.generate_rhythm&#xa0;: impossible de créer le rythme après %1 tentatives.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>melodyGenerate: noteSet number is invalid</source>
        <translation>melodyGenerate&#xa0;: le numéro d’ensemble de notes n’est pas valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>melodyGenerate: maximum interval has not been set.</source>
        <translation>melodyGenerate&#xa0;: l’intervalle maximal n’a pas été défini.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>melody: Note set %1 not found.</source>
        <translation>melody&#xa0;: ensemble de notes %1 introuvable.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>melody.chordNotes: Invalid chord &apos;%1&apos;</source>
        <translation>melody.chordNotes&#xa0;: accord «&#xa0;%1&#xa0;» non valide</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>melody.generate_anacrusis: Unable to choose the pick-up notes after %1 attempts.</source>
        <translation>melody.generate_anacrusis&#xa0;: impossible de choisir les notes de l’anacrouse après %1 tentatives.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>melody.generate_anacrusis:  Note %1 has invalid scale degree %2.</source>
        <translation>melody.generate_anacrusis&#xa0;: la note %1 a un degré %2 non valide.</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>melody.generate_notes: No bars in melody.</source>
        <translation>melody.generate_notes&#xa0;: aucune mesure dans la mélodie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>melody.generate_notes: No notes in the last bar.</source>
        <translation>melody.generate_notes&#xa0;: aucune note dans la dernière mesure.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>melody.generate_notes: No notes in melody, rhythm only has rests.</source>
        <translation>melody.generate_notes&#xa0;: aucune note dans la mélodie, le rythme n’a que des silences.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>melody.generate_notes: Need to add Major Pentatonic start note selection.</source>
        <translation>melody.generate_notes&#xa0;: il faut ajouter le choix de la note de départ pentatonique majeure.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>melody.generate_notes: Need to add Minor Pentatonic start note selection.</source>
        <translation>melody.generate_notes&#xa0;: il faut ajouter le choix de la note de départ pentatonique mineure.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>melody.generate_notes:  Logic error - did not hit last note.</source>
        <translation>melody.generate_notes&#xa0;: erreur de logique, la dernière note n’a pas été atteinte.</translation>
    </message>
</context>
<context>
    <name>TMel_ScaDeg</name>
    <message>
        <location filename="../../../theory/melodydata.cpp" line="-149"/>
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
        <source>Perfect 8ve</source>
        <translation>Octave juste</translation>
    </message>
</context>
<context>
    <name>TMeterItem</name>
    <message>
        <location filename="../../../theory/timesig.cpp" line="+225"/>
        <source>Simple Quadruple</source>
        <translation>Simple à quatre temps</translation>
    </message>
</context>
<context>
    <name>TMidiPlayComparePitch</name>
    <message>
        <location filename="../../../theory/playnotetransform.cpp" line="+512"/>
        <source>1 octave too low.</source>
        <translation>1 octave trop bas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 octaves too low.</source>
        <translation>%1 octaves trop bas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 octave too high.</source>
        <translation>1 octave trop haut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 octaves too high.</source>
        <translation>%1 octaves trop haut.</translation>
    </message>
</context>
<context>
    <name>TModulation</name>
    <message>
        <location filename="../../../theory/modulation.cpp" line="+20"/>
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
        <source>Minor Tonic to Relative Major of the Dominant</source>
        <translation>Tonique mineure vers relatif majeur de la dominante</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Unable to execute modulation query.  %1</source>
        <translation>Impossible d’exécuter la requête des modulations. %1</translation>
    </message>
</context>
<context>
    <name>TNoteDesc</name>
    <message>
        <location filename="../../../theory/notename.cpp" line="+17"/>
        <source>Cbb</source>
        <translation>do♭♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cb</source>
        <translation>do♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C</source>
        <translation>do</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C#</source>
        <translation>do♯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C##</source>
        <translation>do♯♯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dbb</source>
        <translation>ré♭♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Db</source>
        <translation>ré♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D</source>
        <translation>ré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D#</source>
        <translation>ré♯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D##</source>
        <translation>ré♯♯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ebb</source>
        <translation>mi♭♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eb</source>
        <translation>mi♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E</source>
        <translation>mi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E#</source>
        <translation>mi♯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E##</source>
        <translation>mi♯♯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fbb</source>
        <translation>fa♭♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fb</source>
        <translation>fa♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <translation>fa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F#</source>
        <translation>fa♯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F##</source>
        <translation>fa♯♯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gbb</source>
        <translation>sol♭♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gb</source>
        <translation>sol♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>G</source>
        <translation>sol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>G#</source>
        <translation>sol♯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G##</source>
        <translation>sol♯♯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abb</source>
        <translation>la♭♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ab</source>
        <translation>la♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>la</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A#</source>
        <translation>la♯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A##</source>
        <translation>la♯♯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bbb</source>
        <translation>si♭♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+4"/>
        <source>Bb</source>
        <translation>si♭</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>B</source>
        <translation>si</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>B#</source>
        <translation>si♯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B##</source>
        <translation>si♯♯</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>H</source>
        <translation>si</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>H#</source>
        <translation>si♯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>H##</source>
        <translation>si♯♯</translation>
    </message>
</context>
<context>
    <name>TPolyRhythmData</name>
    <message>
        <location filename="../../../theory/polyrhythms.cpp" line="+53"/>
        <source>Unable to load polyrhythm notation for pattern number = %1.</source>
        <translation>Impossible de charger la partition de la polyrythmie pour le motif numéro %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Polyrhythm notation must only have 2 parts.  Pattern number = %1.</source>
        <translation>La partition d’une polyrythmie doit avoir exactement 2 parties. Motif numéro %1.</translation>
    </message>
</context>
<context>
    <name>TRhythmFragmentList</name>
    <message>
        <location filename="../../../theory/rhythmfragment.cpp" line="+143"/>
        <source>Rhythm fragment %1 has a rhythm that cannot be read: &apos;%2&apos;.</source>
        <translation>Le fragment rythmique %1 a un rythme illisible&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TRhythmStyleData</name>
    <message>
        <location line="+95"/>
        <source>Rock (ballad 12/8)</source>
        <translation>Rock (ballade en 12/8)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock (even 8ths)</source>
        <translation>Rock (croches égales)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Waltz</source>
        <translation>Valse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disco / Dance</source>
        <translation>Disco / Dance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reggae</source>
        <translation>Reggae</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rock (shuffle)</source>
        <translation>Rock (shuffle)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Early Jazz</source>
        <translation>Jazz des origines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rap / Hiphop</source>
        <translation>Rap / Hip-hop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bossa Nova</source>
        <translation>Bossa nova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cha-Cha</source>
        <translation>Cha-cha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tango</source>
        <translation>Tango</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jazz Waltz</source>
        <translation>Valse jazz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Samba</source>
        <translation>Samba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhumba</source>
        <translation>Rumba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carribbean</source>
        <translation>Caribéen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mambo</source>
        <translation>Mambo</translation>
    </message>
</context>
<context>
    <name>TScaDeg</name>
    <message>
        <location filename="../../../theory/scadeg.cpp" line="+8"/>
        <source>Tonic</source>
        <translation>Tonique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Supertonic</source>
        <translation>Sus-tonique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mediant</source>
        <translation>Médiante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sub Dominant</source>
        <translation>Sous-dominante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dominant</source>
        <translation>Dominante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fifth</source>
        <translation>Cinquième</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>5th</source>
        <translation>5e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sub Mediant</source>
        <translation>Sus-dominante</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sixth</source>
        <translation>Sixième</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>6th</source>
        <translation>6e</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leading Note</source>
        <translation>Sensible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Seventh</source>
        <translation>Septième</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>7th</source>
        <translation>7e</translation>
    </message>
</context>
<context>
    <name>TScale</name>
    <message>
        <location filename="../../../theory/scale.cpp" line="+109"/>
        <source>Each scale must have a name!</source>
        <translation>Chaque gamme doit avoir un nom&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scale &apos;%1&apos; has no notes!</source>
        <translation>La gamme «&#xa0;%1&#xa0;» n’a aucune note&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scales must be ascending only.  Please check this scale: %1</source>
        <translation>Les gammes doivent être uniquement ascendantes. Vérifiez cette gamme&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scale &apos;%1&apos; description is too long - you have %2 characters too many.</source>
        <translation>La description de la gamme «&#xa0;%1&#xa0;» est trop longue&#xa0;: elle a %2 caractères de trop.</translation>
    </message>
</context>
<context>
    <name>TSolfegeOptions</name>
    <message>
        <location filename="../../../theory/solfegeoptions.cpp" line="+129"/>
        <source>#</source>
        <comment>sharp after a syllable</comment>
        <translation>♯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>b</source>
        <comment>flat after a syllable</comment>
        <translation>♭</translation>
    </message>
</context>
<context>
    <name>TSongForm</name>
    <message>
        <location filename="../../../theory/songforms.cpp" line="+15"/>
        <source>Binary (AB)</source>
        <translation>Binaire (AB)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ternary (ABA)</source>
        <translation>Ternaire (ABA)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rondo (ABACA)</source>
        <translation>Rondo (ABACA)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>AABA</source>
        <translation>AABA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Theme and Variations</source>
        <translation>Thème et variations</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Major II - V - I</source>
        <translation>II - V - I majeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minor II - V - I</source>
        <translation>II - V - I mineur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Turnaround</source>
        <translation>Turnaround majeur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minor Turnaround</source>
        <translation>Turnaround mineur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic Blues</source>
        <translation>Blues simple</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jazz Blues</source>
        <translation>Blues jazz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Blues</source>
        <translation>Blues mineur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Parker Blues</source>
        <translation>Blues Parker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coltrane Blues</source>
        <translation>Blues Coltrane</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic Rhythm Changes (A)</source>
        <translation>Anatole simple (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jazz Rhythm Changes (A)</source>
        <translation>Anatole jazz (A)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rhythm Changes (B)</source>
        <translation>Anatole (B)</translation>
    </message>
</context>
<context>
    <name>TTapItem</name>
    <message>
        <location filename="../../../theory/tapresult.cpp" line="+10"/>
        <source>In time</source>
        <translation>En place</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wrong side</source>
        <translation>Mauvaise main</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Early</source>
        <translation>En avance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Late</source>
        <translation>En retard</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Missed</source>
        <translation>Manqué</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>Extra</source>
        <translation>En trop</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
</context>
<context>
    <name>TTempoRange</name>
    <message>
        <location filename="../../../theory/timesig.cpp" line="+3"/>
        <source>Moderato</source>
        <translation>Moderato</translation>
    </message>
</context>
<context>
    <name>TTerm</name>
    <message>
        <location filename="../../../theory/terms.cpp" line="+59"/>
        <source>You must fill in the term question text!</source>
        <translation>Vous devez saisir le texte de la question du terme&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must fill in all the answer fields for the following term: 

%1</source>
        <translation>Vous devez remplir tous les champs de réponse du terme suivant&#xa0;: 

%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must fill in all the rating fields for the following term: 

%1</source>
        <translation>Vous devez remplir tous les champs de note du terme suivant&#xa0;: 

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must have one, and only one, answer at rating 1 for the following term: 

%1</source>
        <translation>Le terme suivant doit avoir une réponse, et une seule, notée 1&#xa0;: 

%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must ensure that there is at least one answer for each rating level for the following term: 

%1</source>
        <translation>Le terme suivant doit avoir au moins une réponse pour chaque note&#xa0;: 

%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You must select the original language for the following term: 

%1</source>
        <translation>Vous devez choisir la langue d’origine du terme suivant&#xa0;: 

%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select a category for the following term: 

%1</source>
        <translation>Vous devez choisir une catégorie pour le terme suivant&#xa0;: 

%1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamics</source>
        <translation>Nuances</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>TTimeSigData</name>
    <message>
        <location filename="../../../theory/timesig.cpp" line="+74"/>
        <source>TimeSigData.readDB: Invalid beat type %2 for db time sig num %1</source>
        <translation>TimeSigData.readDB&#xa0;: type de temps %2 non valide pour la mesure n° %1 de la base</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>TimeSigData.readDB: Invalid beat grouping &apos;%2&apos; for db time sig num %1</source>
        <translation>TimeSigData.readDB&#xa0;: groupement des temps «&#xa0;%2&#xa0;» non valide pour la mesure n° %1 de la base</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>TimeSigData.readDB: Invalid beam grouping &apos;%2&apos; for db time sig num %1</source>
        <translation>TimeSigData.readDB&#xa0;: groupement des ligatures «&#xa0;%2&#xa0;» non valide pour la mesure n° %1 de la base</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>TimeSigData.readDB: Invalid beat strengths &apos;%2&apos; for db time sig num %1</source>
        <translation>TimeSigData.readDB&#xa0;: accentuation des temps «&#xa0;%2&#xa0;» non valide pour la mesure n° %1 de la base</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>TimeSigData.readDB: No default grouping for db time sig num %1</source>
        <translation>TimeSigData.readDB&#xa0;: aucun groupement par défaut pour la mesure n° %1 de la base</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+45"/>
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Common</source>
        <translation>C (4/4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut common</source>
        <translation>C barré (2/2)</translation>
    </message>
</context>
<context>
    <name>TTimeSigItem</name>
    <message>
        <location line="-344"/>
        <source> (default)</source>
        <translation> (par défaut)</translation>
    </message>
</context>
<context>
    <name>TTimeSigOptions</name>
    <message>
        <location line="+412"/>
        <source>You must enable at least one grouping for the %1 time signature!</source>
        <translation>Vous devez activer au moins un groupement pour la mesure %1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TTonalityData</name>
    <message>
        <location filename="../../../theory/key.cpp" line="+116"/>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
</context>
<context>
    <name>TTonalityItem</name>
    <message>
        <location line="-199"/>
        <location line="+120"/>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
</context>
</TS>
