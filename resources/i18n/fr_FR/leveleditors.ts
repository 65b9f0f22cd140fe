<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>LevelEditForm</name>
    <message>
        <location filename="../../../leveleditors/leveleditform.cpp" line="+185"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Level:</source>
        <translation>Niveau actuel&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LevelEditorChord</name>
    <message>
        <location filename="../../../leveleditors/leveleditorchord.cpp" line="+75"/>
        <source>Available Chords</source>
        <translation>Accords disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Included Chords</source>
        <translation>Accords inclus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Major Contexts</source>
        <translation>  Contextes en majeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Minor Contexts</source>
        <translation>  Contextes en mineur</translation>
    </message>
</context>
<context>
    <name>TGenericEditForm</name>
    <message>
        <location filename="../../../leveleditors/genericleveleditor.cpp" line="+36"/>
        <source>Show notes on controllers (optional)</source>
        <translation>Afficher les notes sur les contrôleurs (facultatif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TJazChoProButtons</name>
    <message>
        <location filename="../../../leveleditors/jazchoprobuttons.cpp" line="+28"/>
        <source>Maj</source>
        <translation>Maj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!6/9</source>
        <translation>Maj!6/9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!6</source>
        <translation>min!6</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+134"/>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>13(b9)</source>
        <translation>13(b9)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dim</source>
        <translation>dim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!7(b5)</source>
        <translation>min!7(b5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!7</source>
        <translation>Maj!7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!7(#11)</source>
        <translation>Maj!7(#11)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!(add2)</source>
        <translation>Maj!(add2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!7</source>
        <translation>min!7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!(Maj7)</source>
        <translation>min!(Maj7)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(b9)</source>
        <translation>7(b9)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7Alt</source>
        <translation>7Alt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9(#11)</source>
        <translation>9(#11)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(b13 b9)</source>
        <translation>7(b13 b9)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dim!7</source>
        <translation>dim!7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!9(b5)</source>
        <translation>min!9(b5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!9</source>
        <translation>Maj!9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sus4</source>
        <translation>sus4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!(add9)</source>
        <translation>Maj!(add9)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!9</source>
        <translation>min!9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!(Maj9)</source>
        <translation>min!(Maj9)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(#9)</source>
        <translation>7(#9)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(#11)</source>
        <translation>7(#11)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(b9 #11)</source>
        <translation>7(b9 #11)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(sus b9)</source>
        <translation>7(sus b9)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>aug / +</source>
        <translation>aug / +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!7(#5)</source>
        <translation>Maj!7(#5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maj!9(#11)</source>
        <translation>Maj!9(#11)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>min!11</source>
        <translation>min!11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(#5)</source>
        <translation>7(#5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7sus</source>
        <translation>7sus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>7(#5 #11)</source>
        <translation>7(#5 #11)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>13(sus4)</source>
        <translation>13(sus4)</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Inversions / Slash Chords</source>
        <translation>Renversements / accords sur basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <source>Others</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>TLevelEditForm</name>
    <message>
        <location filename="../../../leveleditors/leveleditform.cpp" line="-24"/>
        <location line="+34"/>
        <source>Custom user options</source>
        <translation>Options personnalisées</translation>
    </message>
    <message>
        <location line="-22"/>
        <source> General</source>
        <translation> (général)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 - Level Editing</source>
        <translation>%1 – Modification du niveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 - Level Viewing</source>
        <translation>%1 – Consultation du niveau</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Close the editor without saving your changes to this level?</source>
        <translation>Fermer l’éditeur sans enregistrer vos modifications de ce niveau&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard changes</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Ignore and save anyway</source>
        <translation>Ignorer et enregistrer quand même</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+46"/>
        <source>Go back to the level</source>
        <translation>Revenir au niveau</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Unable to save changes.</source>
        <translation>Impossible d’enregistrer les modifications.</translation>
    </message>
</context>
<context>
    <name>TLevelEditRhythmFragments</name>
    <message>
        <location filename="../../../leveleditors/leveleditrhythmfragments.cpp" line="+133"/>
        <source>Select tuplet fragments</source>
        <translation>Choisissez les fragments de n-olets</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select rhythm fragments</source>
        <translation>Choisissez les fragments rythmiques</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>You must select at least one fragment!</source>
        <translation>Vous devez choisir au moins un fragment&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot generate a rhythm with these selections!</source>
        <translation>Impossible de produire un rythme avec ces choix&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TLevelEditorChord</name>
    <message>
        <location filename="../../../leveleditors/leveleditorchord.cpp" line="+84"/>
        <source> (Non standard)</source>
        <translation> (non standard)</translation>
    </message>
</context>
<context>
    <name>TLevelEditorHarmony</name>
    <message>
        <location filename="../../../leveleditors/leveleditorharmony.cpp" line="+353"/>
        <source>Triads &amp;&amp; Sevenths</source>
        <translation>Triades &amp;&amp; septièmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Key Chords</source>
        <translation>Accords en majeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Key Chords</source>
        <translation>Accords en mineur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Chromatic Chords</source>
        <translation>Accords chromatiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Applied Chords</source>
        <translation>Dominantes secondaires</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Select your tonalities using the check boxes below.</source>
        <translation>Choisissez vos tonalités à l’aide des cases ci-dessous.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For EACH selected tonality, you need to choose at least one vocab, a final cadence, and optionally internal cadences.</source>
        <translation>Pour CHAQUE tonalité choisie, vous devez choisir au moins un vocabulaire, une cadence finale et, si vous le souhaitez, des cadences intermédiaires.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Selecting chords will show the applicable vocabs.</source>
        <translation>Le choix des accords affiche les vocabulaires correspondants.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For EACH selected tonality, you need to choose some chords, a final cadence, and optionally internal cadences.</source>
        <translation>Pour CHAQUE tonalité choisie, vous devez choisir des accords, une cadence finale et, si vous le souhaitez, des cadences intermédiaires.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For EACH selected tonality, you need to choose some chords.</source>
        <translation>Pour CHAQUE tonalité choisie, vous devez choisir des accords.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Select your tonalities and choose the chords that you wish to include for each.</source>
        <translation>Choisissez vos tonalités et les accords à inclure pour chacune.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select your tonalities and choose the chords that you wish to include for each.

You need to select at least one vocab group and final cadence for EACH tonality.</source>
        <translation>Choisissez vos tonalités et les accords à inclure pour chacune.

Vous devez choisir au moins un groupe de vocabulaire et une cadence finale pour CHAQUE tonalité.</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>Chord selected</source>
        <translation>Accord choisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Major Subdominant chord will also be enabled, to allow use of the Melodic Minor scale.  You can disable this chord on the Minor tab if you wish.</source>
        <translation>L’accord de sous-dominante majeure sera aussi activé, pour permettre l’emploi de la gamme mineure mélodique. Vous pouvez désactiver cet accord dans l’onglet des accords en mineur si vous le souhaitez.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The Major Subdominant First Inversion chord will also be enabled, to allow use of the Melodic Minor scale.  You can disable this chord on the Minor tab if you wish.</source>
        <translation>L’accord de sous-dominante majeure au premier renversement sera aussi activé, pour permettre l’emploi de la gamme mineure mélodique. Vous pouvez désactiver cet accord dans l’onglet des accords en mineur si vous le souhaitez.</translation>
    </message>
</context>
<context>
    <name>TLevelEditorMelodyRhythm</name>
    <message>
        <location filename="../../../leveleditors/leveleditormelodyrhythm.cpp" line="+201"/>
        <source>Please note that semi-breves and minims will always be used in the final bar to provide a proper ending.</source>
        <translation>Notez que des rondes et des blanches sont toujours employées dans la dernière mesure, pour une vraie conclusion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please note that whole notes and half notes will always be used in the final bar to provide a proper ending.</source>
        <translation>Notez que des rondes et des blanches sont toujours employées dans la dernière mesure, pour une vraie conclusion.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Semi-breves and minims.</source>
        <translation>Rondes et blanches.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minims, crotchets and dotted minims.</source>
        <translation>Blanches, noires et blanches pointées.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minims, crotchets, dotted crotchets and quavers.</source>
        <translation>Blanches, noires, noires pointées et croches.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minims, dotted minims, crotchets, dotted crotchets, quavers and semiquavers.</source>
        <translation>Blanches, blanches pointées, noires, noires pointées, croches et doubles croches.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minims, dotted minims, crotchets, dotted crotchets, quavers, dotted quavers and semiquavers.</source>
        <translation>Blanches, blanches pointées, noires, noires pointées, croches, croches pointées et doubles croches.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Whole notes and half notes.</source>
        <translation>Rondes et blanches.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Half notes, quarter notes and dotted half notes.</source>
        <translation>Blanches, noires et blanches pointées.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Half notes, quarter notes, dotted quarter notes and eighth notes.</source>
        <translation>Blanches, noires, noires pointées et croches.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Half notes, dotted half notes, quarter notes, dotted quarter notes, eighth notes and sixteenth notes.</source>
        <translation>Blanches, blanches pointées, noires, noires pointées, croches et doubles croches.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Half notes, dotted half notes, quarter notes, dotted quarter notes, eighth notes, dotted eighth notes and sixteenth notes.</source>
        <translation>Blanches, blanches pointées, noires, noires pointées, croches, croches pointées et doubles croches.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Dotted minims and dotted crotchets.</source>
        <translation>Blanches pointées et noires pointées.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dotted minims, crotchets, dotted crotchets and quavers.</source>
        <translation>Blanches pointées, noires, noires pointées et croches.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dotted minims, crotchets, dotted crotchets, quavers, dotted quavers and semiquavers.</source>
        <translation>Blanches pointées, noires, noires pointées, croches, croches pointées et doubles croches.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dotted half notes and dotted quarter notes.</source>
        <translation>Blanches pointées et noires pointées.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dotted half notes, quarter notes, dotted quarter notes and eighth notes.</source>
        <translation>Blanches pointées, noires, noires pointées et croches.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dotted half notes, quarter notes, dotted quarter notes, eighth notes, dotted eighth notes and sixteenth notes.</source>
        <translation>Blanches pointées, noires, noires pointées, croches, croches pointées et doubles croches.</translation>
    </message>
</context>
<context>
    <name>TLevelEditorRhythm</name>
    <message>
        <location filename="../../../leveleditors/leveleditorrhythm.cpp" line="+431"/>
        <source>1 tuplet selected.</source>
        <translation>1 n-olet choisi.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 tuplets selected.</source>
        <translation>%1 n-olets choisis.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 fragment selected.</source>
        <translation>1 fragment choisi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 fragments selected.</source>
        <translation>%1 fragments choisis.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Rhythm warning</source>
        <translation>Avertissement sur le rythme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are no matching tuplet fragments for this time signature.</source>
        <translation>Aucun fragment de n-olet ne convient à ce chiffrage de mesure.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are no matching fragments for these options.</source>
        <translation>Aucun fragment ne correspond à ces options.</translation>
    </message>
</context>
<context>
    <name>TLevelEditorScale</name>
    <message>
        <location filename="../../../leveleditors/leveleditorscale.cpp" line="+11"/>
        <source>Available Scales</source>
        <translation>Gammes disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Included Scales</source>
        <translation>Gammes incluses</translation>
    </message>
</context>
<context>
    <name>TSelectAvailable</name>
    <message>
        <location filename="../../../leveleditors/selectavailable.cpp" line="+73"/>
        <source>Available</source>
        <translation>Disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Included</source>
        <translation>Inclus</translation>
    </message>
</context>
<context>
    <name>TSelectChordSymbols</name>
    <message>
        <location filename="../../../leveleditors/selectchordsymbols.cpp" line="+54"/>
        <source>Chord Symbols</source>
        <translation>Chiffrage des accords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roman Numerals</source>
        <translation>Chiffres romains</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mixed Case - use capitals
depending on each chord&apos;s
tonality</source>
        <translation>Casse mixte&#xa0;: majuscules
ou minuscules selon
la nature de l’accord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all chords capitalised</source>
        <translation>Tous les accords en majuscules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In Major, show chords
capitalised.  In Minor,
show chords small caps</source>
        <translation>En majeur, accords en
majuscules. En mineur,
accords en petites capitales</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inversions</source>
        <translation>Renversements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figured Bass (I, I6)</source>
        <translation>Basse chiffrée (I, I6)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Letters (I, Ib)</source>
        <translation>Lettres (I, Ib)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you don&apos;t choose &apos;Mixed Case&apos; for your roman numerals, your chords will always have a &apos;&apos;maj, min, dim, etc&apos;, written next to them.

See the help file for more details.</source>
        <translation>Si vous ne choisissez pas «&#xa0;Casse mixte&#xa0;» pour les chiffres romains, vos accords seront toujours suivis de «&#xa0;maj, min, dim, etc.&#xa0;».

Voyez l’aide pour plus de détails.</translation>
    </message>
</context>
<context>
    <name>TSelectIntervalsGridController</name>
    <message>
        <location filename="../../../leveleditors/selectintervalsgrid.cpp" line="+68"/>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
</context>
<context>
    <name>TSelectResultsPercentage</name>
    <message>
        <location filename="../../../leveleditors/selectresultspercentage.cpp" line="+115"/>
        <source>As you have selected a percentage threshold you may not see all the available results for your students.  Please see the Help for further information.</source>
        <translation>Comme vous avez choisi un seuil de pourcentage, vous ne verrez peut-être pas tous les résultats disponibles de vos élèves. Consultez l’aide pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>TSelectRhythmAccuracy</name>
    <message>
        <location filename="../../../leveleditors/selectrhythmaccuracy.cpp" line="+23"/>
        <source>demi semi quaver</source>
        <translation>triple croche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted demi semi quaver</source>
        <translation>triple croche pointée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>semi quaver</source>
        <translation>double croche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted semi quaver</source>
        <translation>double croche pointée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quaver</source>
        <translation>croche</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Half extract&apos;s smallest rhythmic value</source>
        <translation>Moitié de la plus petite valeur rythmique de l’extrait</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>32nd note</source>
        <translation>triple croche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted 32nd note</source>
        <translation>triple croche pointée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>16th note</source>
        <translation>double croche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dotted 16th note</source>
        <translation>double croche pointée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8th note</source>
        <translation>croche</translation>
    </message>
</context>
<context>
    <name>clefs_widget</name>
    <message>
        <location filename="../../../leveleditors/selectclefs.cpp" line="+36"/>
        <source>Clefs</source>
        <translation>Clés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Treble</source>
        <translation>Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alto</source>
        <translation>Ut 3e ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor</source>
        <translation>Ut 4e ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Fa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Percussion</source>
        <translation>Percussion</translation>
    </message>
</context>
<context>
    <name>formLevelEditorRhythm</name>
    <message>
        <location filename="../../../leveleditors/leveleditorrhythm.cpp" line="-395"/>
        <source>Time signatures</source>
        <translation>Chiffrages de mesure</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+64"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Choose tuplets</source>
        <translation>Choisir les n-olets</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use specific fragments</source>
        <translation>Utiliser des fragments précis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose fragments...</source>
        <translation>Choisir les fragments…</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tempo &amp;&amp; Length</source>
        <translation>Tempo &amp;&amp; longueur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bars</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Use default tempos</source>
        <translation>Tempos par défaut</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anacrusis</source>
        <translation>Anacrouse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Syncopation (if possible)</source>
        <translation>Syncopes (si possible)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Percussive Rhythms</source>
        <translation>Rythmes percussifs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Melodic Rhythms</source>
        <translation>Rythmes mélodiques</translation>
    </message>
</context>
<context>
    <name>formLevelRhythmFragments</name>
    <message>
        <location filename="../../../leveleditors/leveleditrhythmfragments.cpp" line="-166"/>
        <source>Fragments</source>
        <translation>Fragments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Filter tuplets</source>
        <translation>Filtrer les n-olets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triplets only</source>
        <translation>Triolets seulement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplets only</source>
        <translation>Duolets seulement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
</context>
<context>
    <name>formSelectAllSingle</name>
    <message>
        <location filename="../../../leveleditors/selectallsingle.cpp" line="+40"/>
        <source>SET THIS</source>
        <translation>À DÉFINIR</translation>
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
        <translation>Précision de la frappe</translation>
    </message>
</context>
<context>
    <name>formSelectRhythmElements</name>
    <message>
        <location filename="../../../leveleditors/selectrhythmelements.cpp" line="+62"/>
        <source>Elements - Simple Time Signatures</source>
        <translation>Éléments – mesures simples</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Elements - Compound Time Signatures</source>
        <translation>Éléments – mesures composées</translation>
    </message>
</context>
<context>
    <name>frmInputRange</name>
    <message>
        <location filename="../../../leveleditors/rangedialogs.cpp" line="+181"/>
        <source>Range</source>
        <translation>Ambitus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Range</source>
        <translation>Tessiture vocale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Range</source>
        <translation>Ambitus personnalisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If a single note turns red, your notes are either the same, or overlapping.  If both notes go red, your range is too small for the content you have specified.  </source>
        <translation>Si une seule note devient rouge, vos notes sont identiques ou se chevauchent. Si les deux notes deviennent rouges, votre ambitus est trop petit pour le contenu que vous avez indiqué.  </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Bottom Note</source>
        <translation>Note la plus &amp;grave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Top Note</source>
        <translation>Note la plus &amp;aiguë</translation>
    </message>
</context>
<context>
    <name>frmInputRangeStartNote</name>
    <message>
        <location line="+177"/>
        <source>Range and Starting Note</source>
        <translation>Ambitus et note de départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range</source>
        <translation>Ambitus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocal Range</source>
        <translation>Tessiture vocale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Range</source>
        <translation>Ambitus personnalisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If notes turn red,  your range is too small for the smallest interval required.</source>
        <translation>Si des notes deviennent rouges, votre ambitus est trop petit pour le plus petit intervalle requis.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If a single note turns red, your notes are either the same, or overlapping.  If both notes go red, your range is too small for the content you have specified.</source>
        <translation>Si une seule note devient rouge, vos notes sont identiques ou se chevauchent. Si les deux notes deviennent rouges, votre ambitus est trop petit pour le contenu que vous avez indiqué.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Bottom Note</source>
        <translation>Note la plus &amp;grave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Top Note</source>
        <translation>Note la plus &amp;aiguë</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Note within Range</source>
        <translation>Note de départ dans l’ambitus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select your starting note on the staff.

If the note turns red, then it is not valid.

It is either outside the range, or it is too high or low for the content you have specified.</source>
        <translation>Choisissez votre note de départ sur la portée.

Si la note devient rouge, elle n’est pas valide.

Elle est soit hors de l’ambitus, soit trop aiguë ou trop grave pour le contenu que vous avez indiqué.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Note</source>
        <translation>&amp;Note</translation>
    </message>
</context>
<context>
    <name>frmInputStartNote</name>
    <message>
        <location line="+206"/>
        <source>Starting Note</source>
        <translation>Note de départ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select your starting note on the staff.
If a note that you have selected turns red, then it is not valid.</source>
        <translation>Choisissez votre note de départ sur la portée.
Si une note choisie devient rouge, elle n’est pas valide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>  It is either out of the range that is specified for this topic, or, it is too high or low for the content you have specified.</source>
        <translation>  Elle est soit hors de l’ambitus indiqué pour ce sujet, soit trop aiguë ou trop grave pour le contenu que vous avez indiqué.</translation>
    </message>
</context>
<context>
    <name>intervals_grid</name>
    <message>
        <location filename="../../../leveleditors/selectintervalsgrid.cpp" line="+202"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>leveledit_harmony</name>
    <message>
        <location filename="../../../leveleditors/leveleditorharmony.cpp" line="-619"/>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Root
Position</source>
        <translation>État
fond.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First
Inversion</source>
        <translation>1er
renv.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second
Inversion</source>
        <translation>2e
renv.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Third
Inversion</source>
        <translation>3e
renv.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Italian 6/3</source>
        <translation>Sixte italienne (6/3)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>German 6/5</source>
        <translation>Sixte allemande (6/5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French 4/3</source>
        <translation>Sixte française (4/3)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Neopolitan 6th</source>
        <translation>Sixte napolitaine</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Tonality Chords</source>
        <translation>Accords de la tonalité</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Available Chord Vocabulary</source>
        <translation>Vocabulaire d’accords disponible</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Available vocab groups are determined by the chosen chords.</source>
        <translation>Les groupes de vocabulaire disponibles dépendent des accords choisis.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cadences within the exercise</source>
        <translation>Cadences au cours de l’exercice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Final Cadence</source>
        <translation>Cadence finale</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+8"/>
        <source>Perfect / Authentic</source>
        <translation>Parfaite</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+8"/>
        <source>Plagal</source>
        <translation>Plagale</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Interrupted / Deceptive</source>
        <translation>Rompue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imperfect / Half</source>
        <translation>Demi-cadence</translation>
    </message>
</context>
<context>
    <name>melodyOptions</name>
    <message>
        <location filename="../../../leveleditors/leveleditormelody.cpp" line="+46"/>
        <source>Select your tonalities using the check boxes below.

For EACH selected tonality, you need to choose scale degrees and options.</source>
        <translation>Choisissez vos tonalités à l’aide des cases ci-dessous.

Pour CHAQUE tonalité choisie, vous devez choisir des degrés et des options.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scale Degrees</source>
        <translation>Degrés de la gamme</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Intervals</source>
        <translation>Intervalles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Maximum Interval:</source>
        <translation>Intervalle maximal&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Scale Degree Groups</source>
        <translation>Groupes de degrés</translation>
    </message>
</context>
<context>
    <name>melodyRhythmOptions</name>
    <message>
        <location filename="../../../leveleditors/leveleditormelodyrhythm.cpp" line="-213"/>
        <source>Number of Bars</source>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Simple Time</source>
        <translation>Mesures simples</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>2/4</source>
        <translation>2/4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>4/4</source>
        <translation>4/4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>3/4</source>
        <translation>3/4</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+44"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+44"/>
        <source>Rests</source>
        <translation>Silences</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Quaver Triplets</source>
        <translation>Triolets de croches</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+41"/>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+41"/>
        <source>Rhythm Difficulty</source>
        <translation>Difficulté rythmique</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+41"/>
        <source>1 (easiest)</source>
        <translation>1 (le plus facile)</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+41"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>3 (middle setting)</source>
        <translation>3 (intermédiaire)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5 (hardest)</source>
        <translation>5 (le plus difficile)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compound Time</source>
        <translation>Mesures composées</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>6/8</source>
        <translation>6/8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>12/8</source>
        <translation>12/8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>9/8</source>
        <translation>9/8</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>3 (hardest)</source>
        <translation>3 (le plus difficile)</translation>
    </message>
</context>
<context>
    <name>notes_widget</name>
    <message>
        <location filename="../../../leveleditors/selectnotes.cpp" line="+12"/>
        <source>C</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>C#/Db</source>
        <translation>Do♯/Ré♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D</source>
        <translation>Ré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D#/Eb</source>
        <translation>Ré♯/Mi♭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E/Fb</source>
        <translation>Mi/Fa♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F/E#</source>
        <translation>Fa/Mi♯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F#/Gb</source>
        <translation>Fa♯/Sol♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>G</source>
        <translation>Sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G#/Ab</source>
        <translation>Sol♯/La♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>La</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A#/Bb</source>
        <translation>La♯/Si♭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B/Cb</source>
        <translation>Si/Do♭</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+1"/>
        <source>Allowed notes</source>
        <translation>Notes autorisées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>selectDirections</name>
    <message>
        <location filename="../../../leveleditors/selectdirections.cpp" line="+29"/>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending</source>
        <translation>Ascendant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Descending</source>
        <translation>Descendant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ascending, then descending</source>
        <translation>Ascendant, puis descendant</translation>
    </message>
</context>
<context>
    <name>selectNoteWidget</name>
    <message>
        <location filename="../../../leveleditors/selectnotewidget.cpp" line="+79"/>
        <source>Switch Clef</source>
        <translation>Changer de clé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>select_controllers</name>
    <message>
        <location filename="../../../leveleditors/selectcontrollers.cpp" line="+67"/>
        <source>Controllers</source>
        <translation>Contrôleurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piano Keyboard</source>
        <translation>Clavier de piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guitar Fretboard</source>
        <translation>Manche de guitare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Solfege Ladder</source>
        <translation>Échelle de solfège</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External MIDI (if available)</source>
        <translation>MIDI externe (si disponible)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable other entry options when controllers used.</source>
        <translation>Désactiver les autres modes de saisie quand des contrôleurs sont utilisés.</translation>
    </message>
</context>
<context>
    <name>select_durations</name>
    <message>
        <location filename="../../../leveleditors/selectdurations.cpp" line="+78"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dotted note</source>
        <translation>Note pointée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double dotted note</source>
        <translation>Note doublement pointée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rest</source>
        <translation>Silence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dotted rest</source>
        <translation>Silence pointé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double dotted rest</source>
        <translation>Silence doublement pointé</translation>
    </message>
</context>
<context>
    <name>select_keysigs</name>
    <message>
        <location filename="../../../leveleditors/selectkeysigs.cpp" line="+73"/>
        <source>Key Signature</source>
        <translation>Armure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show key signature</source>
        <translation>Afficher l’armure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sharps or flats</source>
        <translation>Ni dièse ni bémol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 Flat</source>
        <translation>1 bémol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Flats</source>
        <translation>%1 bémols</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Sharp</source>
        <translation>1 dièse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Sharps</source>
        <translation>%1 dièses</translation>
    </message>
</context>
<context>
    <name>select_results_percentage</name>
    <message>
        <location filename="../../../leveleditors/selectresultspercentage.cpp" line="-33"/>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show all results</source>
        <translation>Afficher tous les résultats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show results above %</source>
        <translation>Afficher les résultats supérieurs à (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show results below %</source>
        <translation>Afficher les résultats inférieurs à (%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select percentage type:</source>
        <translation>Type de pourcentage&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Detailed</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you select a percentage threshold you may not see all the available results for your students.  Please see the Help for further information.</source>
        <translation>Si vous choisissez un seuil de pourcentage, vous ne verrez peut-être pas tous les résultats disponibles de vos élèves. Consultez l’aide pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>select_scale_degree</name>
    <message>
        <location filename="../../../leveleditors/selectscaledegree.cpp" line="+19"/>
        <source>C</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D</source>
        <translation>Ré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>F</source>
        <translation>Fa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G</source>
        <translation>Sol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A</source>
        <translation>La</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B</source>
        <translation>Si</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Tonic Note</source>
        <translation>Tonique</translation>
    </message>
</context>
<context>
    <name>select_starting_pitch</name>
    <message>
        <location filename="../../../leveleditors/selectstartingpitch.cpp" line="+23"/>
        <source>Starting Pitch</source>
        <translation>Référence de départ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tonic Note</source>
        <translation>Tonique</translation>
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
</context>
<context>
    <name>select_tonalities</name>
    <message>
        <location filename="../../../leveleditors/selecttonalities.cpp" line="+10"/>
        <source>Tonalities</source>
        <translation>Tonalités</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
</context>
</TS>
