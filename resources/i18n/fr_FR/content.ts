<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>c_chopro_chord.chord_name_base</name>
    <message>
        <source>Dominant augmented triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant augmented triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant triad, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattened leading note seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattened leading note seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattened leading note seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattened leading note seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattened leading note triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattened leading note triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattened leading note triad, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattened mediant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattened mediant, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattened mediant, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note diminished seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note diminished seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note diminished seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note diminished seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note half-diminished seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note half-diminished seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note half-diminished seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note half-diminished seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading note triad, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major subdominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major subdominant seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major subdominant seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major subdominant seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major subdominant seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major subdominant, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major subdominant, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major tonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major tonic, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major tonic, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant (major)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant (major), first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant (major), second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant major seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant major seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant major seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant major seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mediant triad, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor dominant, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor dominant, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor supertonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor supertonic seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor supertonic seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor supertonic seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor supertonic seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor supertonic, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor supertonic, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture flattened leading note triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture flattened leading note triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture flattened leading note triad, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture subdominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture subdominant seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture subdominant seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture subdominant seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture subdominant seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture subdominant, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture subdominant, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture submediant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture submediant, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture submediant, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture supertonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture supertonic seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture supertonic seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture supertonic seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture supertonic seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture supertonic, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture supertonic, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture tonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture tonic, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture tonic, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neapolitan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neapolitan sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neapolitan, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdominant seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdominant seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdominant seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdominant seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdominant triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdominant triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdominant triad, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submediant major seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submediant major seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submediant major seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submediant major seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submediant triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submediant triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submediant triad, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supertonic seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supertonic seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supertonic seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supertonic seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supertonic triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supertonic triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supertonic triad, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic augmented triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic augmented triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic major seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic major seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic major seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic major seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic minor seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic minor seventh, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic minor seventh, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic minor seventh, third inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic triad, first inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic triad, second inversion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_chord.chord_desc</name>
    <message>
        <source>A diminished triad with a minor seventh above the root, the seventh chord on the seventh degree of the major scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant ninth whose third is replaced by a perfect fourth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant ninth with a lowered fifth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant ninth with a major thirteenth; the fifth and the eleventh are left out, as usual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant ninth with a perfect eleventh; the third is left out because it clashes with the eleventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant ninth with an augmented eleventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant seventh whose third is replaced by a perfect fourth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant seventh with a lowered fifth; the same notes as a French augmented sixth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant seventh with a major ninth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant seventh with a minor ninth above the root, the dominant ninth of the minor key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant seventh with a minor ninth and a minor thirteenth, the dominant of the harmonic minor key; the fifth is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant seventh with a minor ninth and an augmented eleventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant seventh with a raised fifth and an augmented ninth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant seventh with altered fifth and ninth: here the minor and augmented ninth and the minor thirteenth; the fifth is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant seventh with an augmented eleventh, the sound of the Lydian dominant scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant seventh with an augmented ninth, which sounds like a minor third above the major third.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant thirteenth whose third is replaced by a perfect fourth; the fifth is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant thirteenth with a minor ninth; the fifth and the eleventh are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dominant thirteenth with an augmented eleventh; the fifth is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A half-diminished seventh chord with a major ninth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major ninth chord with a major thirteenth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major ninth chord with an augmented eleventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major seventh chord with a major ninth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major seventh chord with an augmented eleventh, the sound of the Lydian mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major sixth chord with a major ninth added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major third with a perfect fifth above the root; minor third between the upper notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major triad with a major ninth added and no seventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major triad with a major second added inside the chord, next to the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major triad with a major seventh above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major triad with a major sixth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major triad with a minor seventh above the root, the seventh chord on the fifth degree of the major scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor eleventh chord with a major thirteenth; the fifth is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor ninth chord with a perfect eleventh above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor seventh chord with a major ninth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor third with a perfect fifth above the root; major third between the upper notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor triad with a major ninth added and no seventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor triad with a major seventh above the root, the seventh chord on the tonic of the harmonic minor scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor triad with a major sixth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor triad with a minor seventh above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor-major seventh chord with a major ninth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A suspended dominant seventh with a minor ninth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Italian sixth with a perfect fifth added above the bass; it sounds like a dominant seventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Italian sixth with an augmented fourth added above the bass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An augmented seventh chord with an augmented eleventh: all its notes lie in the whole-tone scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An augmented triad with a major seventh above the root, the seventh chord on the third degree of the harmonic minor scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An augmented triad with a minor seventh above the root: a dominant seventh with a raised fifth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The augmented-major seventh with its 3rd in the bass: E, G#, B, C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The augmented-major seventh with its 5th in the bass: G#, B, C, E.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The augmented-major seventh with its 7th in the bass: B, C, E, G#.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diminished seventh with its 3rd in the bass: Eb, Gb, Bbb, C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diminished seventh with its 5th in the bass: Gb, Bbb, C, Eb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diminished seventh with its 7th in the bass: Bbb, C, Eb, Gb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diminished triad with its 3rd in the bass: Eb, Gb, C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diminished triad with its 5th in the bass: Gb, C, Eb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dominant seventh with its 3rd in the bass: E, G, Bb, C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dominant seventh with its 5th in the bass: G, Bb, C, E.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dominant seventh with its 7th in the bass: Bb, C, E, G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The half-diminished seventh with its 3rd in the bass: Eb, Gb, Bb, C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The half-diminished seventh with its 5th in the bass: Gb, Bb, C, Eb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The half-diminished seventh with its 7th in the bass: Bb, C, Eb, Gb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lowered sixth degree with a major third and an augmented sixth above it; it resolves outwards to the dominant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The major seventh with its 3rd in the bass: E, G, B, C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The major seventh with its 5th in the bass: G, B, C, E.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The major seventh with its 7th in the bass: B, C, E, G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The major triad with its 3rd in the bass: E, G, C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The major triad with its 5th in the bass: G, C, E.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minor seventh with its 3rd in the bass: Eb, G, Bb, C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minor seventh with its 5th in the bass: G, Bb, C, Eb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minor seventh with its 7th in the bass: Bb, C, Eb, G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minor triad with its 3rd in the bass: Eb, G, C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minor triad with its 5th in the bass: G, C, Eb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minor-major seventh with its 3rd in the bass: Eb, G, B, C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minor-major seventh with its 5th in the bass: G, B, C, Eb.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minor-major seventh with its 7th in the bass: B, C, Eb, G.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third replaced by a major second above the root, with a perfect fifth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third replaced by a perfect fourth above the root, which usually resolves down to the third.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three minor thirds: a diminished triad with a diminished seventh above the root, the seventh chord on the leading note of the harmonic minor scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two major thirds: a major third with an augmented fifth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two minor thirds: a minor third with a diminished fifth above the root.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_chord.chord_name</name>
    <message>
        <source>Altered Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented-Major 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented-Major 7th 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented-Major 7th 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented-Major 7th 3rd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 7th 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 7th 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 7th 3rd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 13th Flat 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 13th Sharp 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 13th Sus 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th 3rd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th Flat 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9 Flat 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9 Sharp 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 5 Sharp 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 5 Sharp 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th Sus 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 7th Sus 4 Flat 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 9th Flat 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 9th Sharp 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant 9th Sus 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Augmented 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German Augmented 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-Diminished 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-Diminished 7th 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-Diminished 7th 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-Diminished 7th 3rd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-Diminished 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian Augmented 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation type="unfinished">Majeure</translation>
    </message>
    <message>
        <source>Major 13th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {13t?}</translation>
    </message>
    <message>
        <source>Major 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 6/9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation>Majeur avec sixte ajoutée</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {7t?}</translation>
    </message>
    <message>
        <source>Major 7th 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7th 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7th 3rd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7th Sharp 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {9t?}</translation>
    </message>
    <message>
        <source>Major 9th Sharp 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Add 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Add 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 7th 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 7th 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 7th 3rd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Add 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor-Major 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor-Major 7th 1st Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor-Major 7th 2nd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor-Major 7th 3rd Inversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor-Major 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspended 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspended 4th</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_composer.name_first</name>
    <message>
        <source>Aaron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alessandro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alexander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alfred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antonio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antonín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcangelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arnold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arthur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arvo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barbara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedřich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benjamin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Béla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camille</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carl Maria von</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carl Philipp Emanuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charlie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Christoph Willibald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claudio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cécile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>César</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieterich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dmitri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domenico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edvard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engelbert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ennio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enrique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fanny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fernando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Florence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Francesca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Francesco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Francis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Franz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>François</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frederick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frédéric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gabriel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaetano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georg Philipp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>George</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>George Frideric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giacomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gilles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gioachino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giovanni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giovanni Battista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giovanni Pierluigi da</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Girolamo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giuseppe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guillaume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gustav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>György</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heinrich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Henry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Henryk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hildegard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hugo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Igor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isaac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jacob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jacques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan Dismas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan Pieterszoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jean-Baptiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jean-Philippe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joaquín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Johann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Johann Christian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Johann Joachim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Johann Nepomuk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Johann Sebastian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Johannes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>John</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joseph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Josquin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karlheinz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krzysztof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leonard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leoš</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Louis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ludwig van</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luigi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Léo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marc-Antoine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maurice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Michael</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikhail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muzio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niccolò</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nikolai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olivier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottorino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Philip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pierre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pietro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pyotr Ilyich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ralph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scott</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sergei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sofia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stephen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thelonious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thomas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomaso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomás Luis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vincenzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>William</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>William Grant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolfgang Amadeus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoltán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élisabeth</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_composer.name_last</name>
    <message>
        <source>Albinoni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albéniz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armstrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bartók</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beethoven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bellini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berlioz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bernstein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binchois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bizet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boccherini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borodin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boulanger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boulez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brahms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Britten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bruckner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buxtehude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byrd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caccini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaminade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charpentier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chopin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clementi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coleridge-Taylor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corelli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couperin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debussy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delibes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donizetti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dowland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du Fay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dukas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunstaple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duruflé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvořák</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elgar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellington</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fauré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Franck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frescobaldi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gabrieli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geminiani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gershwin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesualdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gibbons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glinka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gluck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gounod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grainger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Granados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grieg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gubaidulina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Górecki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haydn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hensel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindemith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honegger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hummel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humperdinck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isaac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jacquet de La Guerre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Janáček</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joplin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Khachaturian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kodály</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligeti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liszt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lutosławski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Léonin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mahler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mascagni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massenet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maxwell Davies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mendelssohn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messiaen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meyerbeer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milhaud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monteverdi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morricone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mozart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mussorgsky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nielsen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrecht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ockeghem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offenbach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pachelbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paganini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palestrina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penderecki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pergolesi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piazzolla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poulenc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Praetorius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prokofiev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puccini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purcell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pärt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pérotin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rachmaninoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rameau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ravel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respighi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rimsky-Korsakov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rodrigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rossini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint-Saëns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salieri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scarlatti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnittke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schoenberg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schubert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schumann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schütz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scriabin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shostakovich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sibelius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smetana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smyth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stockhausen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strauss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strauss II</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stravinsky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strozzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sullivan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweelinck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szymanowski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takemitsu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tallis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tartini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tchaikovsky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telemann</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tippett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaughan Williams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Villa-Lobos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vivaldi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wagner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelenka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de Falla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de Lassus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de Machaut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de Victoria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>des Prez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>von Bingen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_concept.answer_1</name>
    <message>
        <source>A chord of three notes built up in thirds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A double whole note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A half note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major third and a perfect fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major third and an augmented fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major tonic chord that ends a piece in a minor key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A melody accompanied by chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A melody followed by a series of altered versions of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor third and a diminished fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor third and a perfect fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A perfect fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A piece in which a melody is imitated exactly by a voice that starts later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A piece whose subject enters in turn in each voice and is worked in counterpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quarter note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thirty-second note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A twelve-bar chord pattern built on chords I, IV and V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whole note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A, C and E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A, C, E and G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All twelve semitones of the octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An augmented fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An eighth note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another name for 4/4 time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B, D and F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C, E and G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C, E and G sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound duple time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound quadruple time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound triple time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D, F and A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E, G, B, D and F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F sharp minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F, A and C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F, A, C and E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G, B, D and F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IV followed by I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cancels an earlier sharp or flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It joins two notes of the same pitch into one sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It lowers the note by a semitone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It raises the note by a semitone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its seventh degree is raised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sharps or flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the dominant chord, V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more notes before the first full bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more notes held throughout a passage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several simultaneous versions of one melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple quadruple time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple triple time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T S T T S T T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T T S T T T S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The F below middle C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The G above middle C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fifth degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fifth of the chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note value of each beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plagal cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same music repeated for every verse of a song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same pitch written with a different note name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sixth degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third of the chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three sections, the first of which returns at the end, ABA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time with two minim beats in a bar, 2/2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of triple time heard as three bars of duple time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V followed by VI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A closing section added at the end of a piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A diminished fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A held bass note above which the harmony changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A main theme that returns between contrasting episodes, ABACA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A perfect fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A scale of six notes each a whole tone apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short line for notes above or below the staff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short musical pattern repeated over and over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A single melodic line without accompaniment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sixteenth note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accents placed on weak beats or between the beats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eleven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposition, development and recapitulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five different notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four crotchets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G, B and D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G, B, D, F and A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half of its value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many beats there are in each bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It raises the note by two semitones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its sixth and seventh degrees are raised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several independent melodic lines sounding together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple duple time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dorian mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lydian mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Mixolydian mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Phrygian mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The art of combining independent melodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fourth degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The root of the chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seventh degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The third degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three notes played in the time of two of the same kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two contrasting sections, AB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V followed by I</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_concept.question</name>
    <message>
        <source>How does an imperfect (half) cadence end?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How does the ascending melodic minor scale differ from the natural minor scale?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How does the harmonic minor scale differ from the natural minor scale?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many crotchets (quarter notes) last as long as a semibreve (whole note)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many different notes are there in a pentatonic scale?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many flats are in the key signature of A flat major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many flats are in the key signature of B flat major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many flats are in the key signature of C flat major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many flats are in the key signature of D flat major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many flats are in the key signature of E flat major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many flats are in the key signature of F major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many flats are in the key signature of G flat major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a major second?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a major seventh?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a major sixth?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a major third?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a minor second?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a minor seventh?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a minor sixth?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a minor third?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a perfect fifth?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a perfect fourth?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a perfect octave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many semitones are there in a tritone?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of A major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of B major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of C sharp major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of D major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of E major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of F sharp major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of G major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much does a dot after a note add to its length?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What are the three main sections of sonata form?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does a chromatic scale consist of?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does a double sharp do to a note?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does a flat do to a note?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does a natural sign do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does a sharp do to a note?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does a tie do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does the lower number of a simple time signature show?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does the upper number of a simple time signature show?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a canon?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a coda?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a drone?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a fugue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a hemiola?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a ledger line?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a pedal point?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a theme and variations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a tierce de Picardie (Picardy third)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a triad?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a triplet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a twelve-bar blues?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is a whole-tone scale?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is an anacrusis (upbeat)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is an enharmonic equivalent?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is an ostinato?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is binary form?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is counterpoint?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is heterophony?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is homophony?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is meant by common time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is meant by cut time (alla breve)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is monophony?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is polyphony?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is rondo form?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is strophic form?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is syncopation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is ternary form?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the American name for a breve?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the American name for a crotchet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the American name for a demisemiquaver?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the American name for a minim?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the American name for a quaver?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the American name for a semibreve?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the American name for a semiquaver?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to A flat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to A?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to B flat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to B?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to D flat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to D?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to E flat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to E?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to F sharp?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to F?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to G flat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the interval from C up to G?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the key signature of C major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the relative minor of A major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the relative minor of B flat major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the relative minor of C major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the relative minor of D major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the relative minor of E flat major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the relative minor of F major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the relative minor of G major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of time is 12/8?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of time is 2/4?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of time is 3/4?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of time is 4/4?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of time is 6/8?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of time is 9/8?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which cadence is often sung to the word Amen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which chords make a perfect (authentic) cadence?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which chords make a plagal cadence?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which chords make an interrupted (deceptive) cadence?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which degree of the scale is called the dominant?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which degree of the scale is called the leading note?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which degree of the scale is called the mediant?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which degree of the scale is called the subdominant?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which degree of the scale is called the submediant?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which degree of the scale is called the supertonic?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which degree of the scale is called the tonic?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which intervals above the root make a diminished triad?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which intervals above the root make a major triad?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which intervals above the root make a minor triad?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which intervals above the root make an augmented triad?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which mode is a major scale with a lowered seventh degree?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which mode is a major scale with a raised fourth degree?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which mode is a natural minor scale with a lowered second degree?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which mode is a natural minor scale with a raised sixth degree?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which note does the bass clef mark with its two dots?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which note does the centre of the alto clef mark?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which note does the curl of the treble clef circle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which note lies on the middle line of the bass staff?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which note lies on the middle line of the treble staff?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which note of a triad is in the bass in first inversion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which note of a triad is in the bass in root position?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which note of a triad is in the bass in second inversion?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes lie in the spaces of the bass staff, from the bottom?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes lie in the spaces of the treble staff, from the bottom?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes lie on the lines of the bass staff, from the bottom?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes lie on the lines of the treble staff, from the bottom?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes make up the augmented triad on C?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes make up the diminished triad on B?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes make up the dominant seventh chord on G?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes make up the triad of A minor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes make up the triad of C major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes make up the triad of D minor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes make up the triad of F major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which notes make up the triad of G major?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which pattern of tones (T) and semitones (S) makes a major scale?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which pattern of tones (T) and semitones (S) makes a natural minor scale?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_content_extract.extract_name</name>
    <message>
        <source>A four-bar tune in C</source>
        <translation>Un air de quatre mesures en do</translation>
    </message>
    <message>
        <source>A high note</source>
        <translation>Une note aiguë</translation>
    </message>
    <message>
        <source>A jig in 6/8</source>
        <translation>Une gigue à 6/8</translation>
    </message>
    <message>
        <source>A low note</source>
        <translation>Une note grave</translation>
    </message>
    <message>
        <source>A march pulse in 2/4</source>
        <translation>Une pulsation de marche à 2/4</translation>
    </message>
    <message>
        <source>A melody in G ending on the dominant</source>
        <translation>Une mélodie en sol finissant sur la dominante</translation>
    </message>
    <message>
        <source>A minor triad</source>
        <translation>Un accord parfait mineur</translation>
    </message>
    <message>
        <source>A rhythm to tap in 4/4</source>
        <translation>Un rythme à frapper à 4/4</translation>
    </message>
    <message>
        <source>A stepwise tune in C</source>
        <translation>Un air par degrés conjoints en do</translation>
    </message>
    <message>
        <source>A walking bass in F</source>
        <translation>Une walking bass en fa</translation>
    </message>
    <message>
        <source>A waltz in A minor</source>
        <translation>Une valse en la mineur</translation>
    </message>
    <message>
        <source>A waltz pulse in 3/4</source>
        <translation>Une pulsation de valse à 3/4</translation>
    </message>
    <message>
        <source>Bar 3 of the tune</source>
        <translation>Mesure 3 de l’air</translation>
    </message>
    <message>
        <source>C major triad</source>
        <translation>Accord parfait de do majeur</translation>
    </message>
    <message>
        <source>C minor triad</source>
        <translation>Accord parfait de do mineur</translation>
    </message>
    <message>
        <source>C up to E</source>
        <translation>De do à mi</translation>
    </message>
    <message>
        <source>C up to E flat</source>
        <translation>De do à mi bémol</translation>
    </message>
    <message>
        <source>C up to G</source>
        <translation>De do à sol</translation>
    </message>
    <message>
        <source>D major triad</source>
        <translation>Accord parfait de ré majeur</translation>
    </message>
    <message>
        <source>I-IV-V-I in C</source>
        <translation>I-IV-V-I en do</translation>
    </message>
    <message>
        <source>I-IV-V-I in C major</source>
        <translation>I-IV-V-I en do majeur</translation>
    </message>
    <message>
        <source>I-vi-ii-V turnaround in C</source>
        <translation>Turnaround I-vi-ii-V en do</translation>
    </message>
    <message>
        <source>Imperfect cadence in C</source>
        <translation>Demi-cadence en do</translation>
    </message>
    <message>
        <source>Keyboard: C and E flat, a minor third</source>
        <translation>Clavier : do et mi bémol, une tierce mineure</translation>
    </message>
    <message>
        <source>Keyboard: C diminished triad</source>
        <translation>Clavier : accord de quinte diminuée sur do</translation>
    </message>
    <message>
        <source>Keyboard: C major triad</source>
        <translation>Clavier : accord parfait de do majeur</translation>
    </message>
    <message>
        <source>Keyboard: C minor triad</source>
        <translation>Clavier : accord parfait de do mineur</translation>
    </message>
    <message>
        <source>Keyboard: D major triad</source>
        <translation>Clavier : accord parfait de ré majeur</translation>
    </message>
    <message>
        <source>Perfect cadence in C</source>
        <translation>Cadence parfaite en do</translation>
    </message>
    <message>
        <source>Plagal cadence in C</source>
        <translation>Cadence plagale en do</translation>
    </message>
    <message>
        <source>The four-bar tune with one note changed</source>
        <translation>L’air de quatre mesures avec une note modifiée</translation>
    </message>
    <message>
        <source>The stepwise tune in C</source>
        <translation>L’air par degrés conjoints en do</translation>
    </message>
    <message>
        <source>i-iv-V-i in A minor</source>
        <translation>i-iv-V-i en la mineur</translation>
    </message>
    <message>
        <source>ii7-V7-Imaj7 in C</source>
        <translation>ii7-V7-Imaj7 en do</translation>
    </message>
    <message>
        <source>ii7-V7-Imaj7 in C major</source>
        <translation>ii7-V7-Imaj7 en do majeur</translation>
    </message>
</context>
<context>
    <name>c_content_file.copyright</name>
    <message>
        <source>Selvane supplied content</source>
        <translation>Contenu fourni avec Selvane</translation>
    </message>
</context>
<context>
    <name>c_content_question.drill_title</name>
    <message>
        <source>Describe the piece</source>
        <translation>Décrivez le morceau</translation>
    </message>
    <message>
        <source>Find the changed note</source>
        <translation>Trouvez la note modifiée</translation>
    </message>
    <message>
        <source>Find the highest note</source>
        <translation>Trouvez la note la plus aiguë</translation>
    </message>
    <message>
        <source>How many beats are in each bar?</source>
        <translation>Combien de temps y a-t-il dans chaque mesure ?</translation>
    </message>
    <message>
        <source>Is this note high or low?</source>
        <translation>Cette note est-elle aiguë ou grave ?</translation>
    </message>
    <message>
        <source>Is this triad major or minor?</source>
        <translation>Cet accord est-il majeur ou mineur ?</translation>
    </message>
    <message>
        <source>Is this tune in simple or compound time?</source>
        <translation>Cet air est-il en mesure simple ou composée ?</translation>
    </message>
    <message>
        <source>Name the chords in Roman numerals</source>
        <translation>Nommez les accords en chiffres romains</translation>
    </message>
    <message>
        <source>On which degree does it end?</source>
        <translation>Sur quel degré se termine-t-il ?</translation>
    </message>
    <message>
        <source>Tap the rhythm back</source>
        <translation>Frappez à nouveau le rythme</translation>
    </message>
    <message>
        <source>What does the bass line do?</source>
        <translation>Que fait la ligne de basse ?</translation>
    </message>
    <message>
        <source>Which bar is played?</source>
        <translation>Quelle mesure est jouée ?</translation>
    </message>
    <message>
        <source>Which cadence ends this phrase?</source>
        <translation>Quelle cadence termine cette phrase ?</translation>
    </message>
    <message>
        <source>Which degrees of the scale make this tonic triad?</source>
        <translation>Quels degrés de la gamme forment cet accord de tonique ?</translation>
    </message>
    <message>
        <source>Which interval do you hear?</source>
        <translation>Quel intervalle entendez-vous ?</translation>
    </message>
    <message>
        <source>Which jazz progression do you hear?</source>
        <translation>Quel enchaînement jazz entendez-vous ?</translation>
    </message>
    <message>
        <source>Which keyboard shows the chord?</source>
        <translation>Quel clavier montre l’accord ?</translation>
    </message>
    <message>
        <source>Which progression do you hear?</source>
        <translation>Quel enchaînement entendez-vous ?</translation>
    </message>
    <message>
        <source>Which progression in the minor key do you hear?</source>
        <translation>Quel enchaînement en mineur entendez-vous ?</translation>
    </message>
    <message>
        <source>Which triad is marked?</source>
        <translation>Quel accord est marqué ?</translation>
    </message>
    <message>
        <source>Which turnaround do you hear?</source>
        <translation>Quel turnaround entendez-vous ?</translation>
    </message>
    <message>
        <source>Write the ii-V-I in jazz chord symbols</source>
        <translation>Écrivez le ii-V-I en symboles d’accords jazz</translation>
    </message>
    <message>
        <source>Write the second bar</source>
        <translation>Écrivez la deuxième mesure</translation>
    </message>
</context>
<context>
    <name>c_content_question.instructions</name>
    <message>
        <source>A cadence sets the key of G major and a bar of clicks gives the pulse; then listen to the melody and choose the degree of its last note.</source>
        <translation>Une cadence installe la tonalité de sol majeur et une mesure de clics donne la pulsation ; écoutez ensuite la mélodie et choisissez le degré de sa dernière note.</translation>
    </message>
    <message>
        <source>Count the pulse with the strong beats, then choose the number of beats in a bar.</source>
        <translation>Comptez la pulsation avec les temps forts, puis choisissez le nombre de temps par mesure.</translation>
    </message>
    <message>
        <source>Feel how each beat divides: into two or into three.</source>
        <translation>Sentez comment chaque temps se divise : en deux ou en trois.</translation>
    </message>
    <message>
        <source>Follow the score while the recording plays: one note is played differently. Highlight that note in the score.</source>
        <translation>Suivez la partition pendant l’enregistrement : une note est jouée différemment. Mettez cette note en évidence sur la partition.</translation>
    </message>
    <message>
        <source>Listen for the major chord on the fifth degree with its raised leading note.</source>
        <translation>Écoutez l’accord majeur du cinquième degré avec sa sensible haussée.</translation>
    </message>
    <message>
        <source>Listen to one bar of the tune, then highlight that bar in the score.</source>
        <translation>Écoutez une mesure de l’air, puis mettez cette mesure en évidence sur la partition.</translation>
    </message>
    <message>
        <source>Listen to the bass and the chords, then choose the Roman numerals.</source>
        <translation>Écoutez la basse et les accords, puis choisissez les chiffres romains.</translation>
    </message>
    <message>
        <source>Listen to the bass line, then choose what it does.</source>
        <translation>Écoutez la ligne de basse, puis choisissez ce qu’elle fait.</translation>
    </message>
    <message>
        <source>Listen to the bass of the four chords.</source>
        <translation>Écoutez la basse des quatre accords.</translation>
    </message>
    <message>
        <source>Listen to the four chords in C major and name each in Roman numerals; the first, I, is given.</source>
        <translation>Écoutez les quatre accords en do majeur et nommez chacun en chiffres romains ; le premier, I, est donné.</translation>
    </message>
    <message>
        <source>Listen to the ii-V-I in C major and write each chord as a jazz chord symbol: its root, then its quality and seventh. The first chord, Dm7, is given; the last chord lasts two bars.</source>
        <translation>Écoutez le ii-V-I en do majeur et notez chaque accord en symbole d’accord jazz : sa fondamentale, puis sa couleur et sa septième. Le premier accord, Dm7, est donné ; le dernier dure deux mesures.</translation>
    </message>
    <message>
        <source>Listen to the melody while you follow the score, then highlight its highest note.</source>
        <translation>Écoutez la mélodie en suivant la partition, puis mettez en évidence sa note la plus aiguë.</translation>
    </message>
    <message>
        <source>Listen to the note, then choose High or Low.</source>
        <translation>Écoutez la note, puis choisissez Aigu ou Grave.</translation>
    </message>
    <message>
        <source>Listen to the notes of the triad, then choose the scale degrees.</source>
        <translation>Écoutez les notes de l’accord, puis choisissez les degrés de la gamme.</translation>
    </message>
    <message>
        <source>Listen to the recording of the two-bar melody in C major, then write the notes of the second bar: crotchet, crotchet, minim.</source>
        <translation>Écoutez l’enregistrement de la mélodie de deux mesures en do majeur, puis notez les notes de la deuxième mesure : noire, noire, blanche.</translation>
    </message>
    <message>
        <source>Listen to the recording of two notes, one after the other and then together.</source>
        <translation>Écoutez l’enregistrement de deux notes, l’une après l’autre puis ensemble.</translation>
    </message>
    <message>
        <source>Listen to the recording, then write a few sentences: how many beats there are in a bar, whether the key is major or minor, and how the accompaniment moves. Your teacher reads your answer.</source>
        <translation>Écoutez l’enregistrement, puis écrivez quelques phrases : combien de temps il y a par mesure, si la tonalité est majeure ou mineure, et comment l’accompagnement se déplace. Votre professeur lit votre réponse.</translation>
    </message>
    <message>
        <source>Listen to the three chords and their bass notes.</source>
        <translation>Écoutez les trois accords et leurs notes de basse.</translation>
    </message>
    <message>
        <source>Listen to the triad on C, played note by note and then together, then choose the keyboard with its notes marked.</source>
        <translation>Écoutez l’accord sur do, joué note par note puis plaqué, puis choisissez le clavier où ses notes sont marquées.</translation>
    </message>
    <message>
        <source>Listen to the triad, played note by note and then together.</source>
        <translation>Écoutez l’accord, joué note par note puis plaqué.</translation>
    </message>
    <message>
        <source>Listen to the two bars, then tap one tap for every note: the first tap starts the rhythm.</source>
        <translation>Écoutez les deux mesures, puis frappez une fois pour chaque note : la première frappe lance le rythme.</translation>
    </message>
    <message>
        <source>Listen to the two chords at the end of the phrase.</source>
        <translation>Écoutez les deux accords à la fin de la phrase.</translation>
    </message>
    <message>
        <source>Listen to the two chords of the recording: does the phrase come to rest on the tonic, or does it stay open?</source>
        <translation>Écoutez les deux accords de l’enregistrement : la phrase se repose-t-elle sur la tonique, ou reste-t-elle ouverte ?</translation>
    </message>
    <message>
        <source>Listen to the two notes, one after the other and then together.</source>
        <translation>Écoutez les deux notes, l’une après l’autre puis ensemble.</translation>
    </message>
    <message>
        <source>Listen to the two-bar melody in C major, then write the notes of the second bar: crotchet, crotchet, minim.</source>
        <translation>Écoutez la mélodie de deux mesures en do majeur, puis notez les notes de la deuxième mesure : noire, noire, blanche.</translation>
    </message>
    <message>
        <source>Read the three marked keys from the lowest up and name the triad they make; the recording plays it.</source>
        <translation>Lisez les trois touches marquées de la plus grave à la plus aiguë et nommez l’accord qu’elles forment ; l’enregistrement le joue.</translation>
    </message>
</context>
<context>
    <name>c_content_question.question_name</name>
    <message>
        <source>Bass line</source>
        <translation>Ligne de basse</translation>
    </message>
    <message>
        <source>Beats in a bar (march)</source>
        <translation>Temps par mesure (marche)</translation>
    </message>
    <message>
        <source>Beats in a bar (waltz)</source>
        <translation>Temps par mesure (valse)</translation>
    </message>
    <message>
        <source>Cadence (imperfect, recording)</source>
        <translation>Cadence (demi-cadence, enregistrement)</translation>
    </message>
    <message>
        <source>Cadence (perfect)</source>
        <translation>Cadence (parfaite)</translation>
    </message>
    <message>
        <source>Cadence (plagal)</source>
        <translation>Cadence (plagale)</translation>
    </message>
    <message>
        <source>Describe the waltz</source>
        <translation>Décrire la valse</translation>
    </message>
    <message>
        <source>Find the bar</source>
        <translation>Trouver la mesure</translation>
    </message>
    <message>
        <source>Finish the melody</source>
        <translation>Terminer la mélodie</translation>
    </message>
    <message>
        <source>High or low (high)</source>
        <translation>Aigu ou grave (aigu)</translation>
    </message>
    <message>
        <source>High or low (low)</source>
        <translation>Aigu ou grave (grave)</translation>
    </message>
    <message>
        <source>Interval (major third)</source>
        <translation>Intervalle (tierce majeure)</translation>
    </message>
    <message>
        <source>Interval (minor third, recording)</source>
        <translation>Intervalle (tierce mineure, enregistrement)</translation>
    </message>
    <message>
        <source>Interval (perfect fifth)</source>
        <translation>Intervalle (quinte juste)</translation>
    </message>
    <message>
        <source>Jazz ii-V-I</source>
        <translation>ii-V-I jazz</translation>
    </message>
    <message>
        <source>Major or minor (A minor)</source>
        <translation>Majeur ou mineur (la mineur)</translation>
    </message>
    <message>
        <source>Major or minor (C major)</source>
        <translation>Majeur ou mineur (do majeur)</translation>
    </message>
    <message>
        <source>Minor-key progression</source>
        <translation>Enchaînement en mineur</translation>
    </message>
    <message>
        <source>Name the chords</source>
        <translation>Nommer les accords</translation>
    </message>
    <message>
        <source>Progression in Roman numerals</source>
        <translation>Enchaînement en chiffres romains</translation>
    </message>
    <message>
        <source>Read the chord on the keyboard</source>
        <translation>Lire l’accord sur le clavier</translation>
    </message>
    <message>
        <source>Simple or compound time</source>
        <translation>Mesure simple ou composée</translation>
    </message>
    <message>
        <source>Spot the changed note</source>
        <translation>Repérer la note modifiée</translation>
    </message>
    <message>
        <source>Tap the rhythm back</source>
        <translation>Frapper à nouveau le rythme</translation>
    </message>
    <message>
        <source>The chord on the keyboard</source>
        <translation>L’accord sur le clavier</translation>
    </message>
    <message>
        <source>The highest note</source>
        <translation>La note la plus aiguë</translation>
    </message>
    <message>
        <source>Tonic triad</source>
        <translation>Accord de tonique</translation>
    </message>
    <message>
        <source>Turnaround</source>
        <translation>Turnaround</translation>
    </message>
    <message>
        <source>Where the melody ends</source>
        <translation>Où finit la mélodie</translation>
    </message>
    <message>
        <source>Write the ii-V-I</source>
        <translation>Écrire le ii-V-I</translation>
    </message>
    <message>
        <source>Write the second bar (recording)</source>
        <translation>Écrire la deuxième mesure (enregistrement)</translation>
    </message>
</context>
<context>
    <name>c_content_question.question_text</name>
    <message>
        <source>How does the melody end?</source>
        <translation>Comment la mélodie se termine-t-elle ?</translation>
    </message>
    <message>
        <source>How does the recorded melody end?</source>
        <translation>Comment la mélodie enregistrée se termine-t-elle ?</translation>
    </message>
    <message>
        <source>How many beats are in each bar?</source>
        <translation>Combien de temps y a-t-il dans chaque mesure ?</translation>
    </message>
    <message>
        <source>Is this note high or low?</source>
        <translation>Cette note est-elle aiguë ou grave ?</translation>
    </message>
    <message>
        <source>Is this triad major or minor?</source>
        <translation>Cet accord est-il majeur ou mineur ?</translation>
    </message>
    <message>
        <source>Is this tune in simple or compound time?</source>
        <translation>Cet air est-il en mesure simple ou composée ?</translation>
    </message>
    <message>
        <source>On which degree of the scale does the melody end?</source>
        <translation>Sur quel degré de la gamme la mélodie se termine-t-elle ?</translation>
    </message>
    <message>
        <source>Tap back the rhythm you hear.</source>
        <translation>Frappez à nouveau le rythme que vous entendez.</translation>
    </message>
    <message>
        <source>What do you hear in this piece?</source>
        <translation>Qu’entendez-vous dans ce morceau ?</translation>
    </message>
    <message>
        <source>What does the bass line do?</source>
        <translation>Que fait la ligne de basse ?</translation>
    </message>
    <message>
        <source>Which bar of the tune is played?</source>
        <translation>Quelle mesure de l’air est jouée ?</translation>
    </message>
    <message>
        <source>Which cadence ends this phrase?</source>
        <translation>Quelle cadence termine cette phrase ?</translation>
    </message>
    <message>
        <source>Which chords are played?</source>
        <translation>Quels accords sont joués ?</translation>
    </message>
    <message>
        <source>Which chords follow the Dm7?</source>
        <translation>Quels accords suivent le Dm7 ?</translation>
    </message>
    <message>
        <source>Which degrees of the scale make this tonic triad?</source>
        <translation>Quels degrés de la gamme forment cet accord de tonique ?</translation>
    </message>
    <message>
        <source>Which interval do you hear?</source>
        <translation>Quel intervalle entendez-vous ?</translation>
    </message>
    <message>
        <source>Which is the highest note of the melody?</source>
        <translation>Quelle est la note la plus aiguë de la mélodie ?</translation>
    </message>
    <message>
        <source>Which jazz progression do you hear?</source>
        <translation>Quel enchaînement jazz entendez-vous ?</translation>
    </message>
    <message>
        <source>Which keyboard shows the chord you hear?</source>
        <translation>Quel clavier montre l’accord que vous entendez ?</translation>
    </message>
    <message>
        <source>Which note of the recording differs from the score?</source>
        <translation>Quelle note de l’enregistrement diffère de la partition ?</translation>
    </message>
    <message>
        <source>Which progression do you hear?</source>
        <translation>Quel enchaînement entendez-vous ?</translation>
    </message>
    <message>
        <source>Which progression in the minor key do you hear?</source>
        <translation>Quel enchaînement en mineur entendez-vous ?</translation>
    </message>
    <message>
        <source>Which triad is marked on the keyboard?</source>
        <translation>Quel accord est marqué sur le clavier ?</translation>
    </message>
    <message>
        <source>Which turnaround do you hear?</source>
        <translation>Quel turnaround entendez-vous ?</translation>
    </message>
</context>
<context>
    <name>c_content_rating.rating_name</name>
    <message>
        <source>Grade 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Grade 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Grade 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Grade 4</source>
        <translation>Niveau 4</translation>
    </message>
    <message>
        <source>Grade 5</source>
        <translation>Niveau 5</translation>
    </message>
    <message>
        <source>Grade 6</source>
        <translation>Niveau 6</translation>
    </message>
    <message>
        <source>Grade 7</source>
        <translation>Niveau 7</translation>
    </message>
    <message>
        <source>Grade 8</source>
        <translation>Niveau 8</translation>
    </message>
</context>
<context>
    <name>c_content_rating.rating_name_edu_uk</name>
    <message>
        <source>Grade 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Grade 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Grade 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Grade 4</source>
        <translation>Niveau 4</translation>
    </message>
    <message>
        <source>Grade 5</source>
        <translation>Niveau 5</translation>
    </message>
    <message>
        <source>Grade 6</source>
        <translation>Niveau 6</translation>
    </message>
    <message>
        <source>Grade 7</source>
        <translation>Niveau 7</translation>
    </message>
    <message>
        <source>Grade 8</source>
        <translation>Niveau 8</translation>
    </message>
</context>
<context>
    <name>c_content_rating.rating_name_edu_us</name>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>Niveau 4</translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation>Niveau 5</translation>
    </message>
    <message>
        <source>Level 6</source>
        <translation>Niveau 6</translation>
    </message>
    <message>
        <source>Level 7</source>
        <translation>Niveau 7</translation>
    </message>
    <message>
        <source>Level 8</source>
        <translation>Niveau 8</translation>
    </message>
</context>
<context>
    <name>c_ensemble.ensemble_name</name>
    <message>
        <source>Big band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber orchestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concert band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folk group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz trio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano trio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock band</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solo voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String quartet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symphony orchestra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind quintet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_instrument.instrument_name</name>
    <message>
        <source>Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agogo Bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Saxophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bagpipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandoneon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baritone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baritone Saxophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Clarinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Trombone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classical Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrabassoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cor Anglais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cornet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum Kit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euphonium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FM Electric Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flugelhorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fretless Bass Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hammered Dulcimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Bongo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Wood Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Mid Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mezzo-soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Cuica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Electric Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted High Conga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open High Conga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussion Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked Bass Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipe Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shehnai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snare Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano Saxophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Saxophone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tin Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upright Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_instrument_answer.answer_text</name>
    <message>
        <source>47 (concert harp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bag with pipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bottle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bowl-shaped steel pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A closed, rounded vessel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A coiled tube and bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A conical tube and bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A double reed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A drum with a long neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A flat trapezium box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folded tube with a slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frame of bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frame of hanging tubes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gourd with a long neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A kettle-shaped bowl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A long, flat box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A narrow tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A row of pipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A single reed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A square box, long neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A straight tube and bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A struck drum head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A triangular frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tube folded in two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About 230</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Across the body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air across an edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air through pipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto and treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the mouth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bamboo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass and tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass, tenor and treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between both hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between the knees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blowing into other holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board with metal tines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bowed strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buzzing lips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By each player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clay or plastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courses of two or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonally, on a strap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diatonic, in fifths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diatonic, with pedals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E A D G B E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifths; basses fourths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerboard, no frets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folding bellows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four on each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourths and fifths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free reeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hammers strike strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holes and keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hollow, with a waist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In both hands, thumbs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In one hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys in a flat case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys in a wooden case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys pluck the strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys, electronically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level, pointing forwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (a loudspeaker)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a neck strap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a stand, with mallets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a table or stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the left shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or two per key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One per key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One string to each note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open G (G D G B D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal-tuned head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentatonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussion instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player sits at it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plucked or struck tines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plucked strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointing downwards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranks of pipes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand in the bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semitones, one per key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaken or scraped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sideways, to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin over a shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide and lips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid, with a long neck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Striking other bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struck bars or bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The human body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The human voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vocal folds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilted onto the shoulder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the raga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under the arm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under the chin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upright on a spike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upright on the lap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valves and lips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood and metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood, nylon strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood, steel strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodwind instruments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_instrument_group.group_name</name>
    <message>
        <source>Bowed String Instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass Instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronic Instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitched Percussion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plucked String Instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpitched Percussion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodwind Instruments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_instrument_question.question_text</name>
    <message>
        <source>How are its strings tuned?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How does the player change the pitch?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How is it held when it is played?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How is the sound made?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many strings does it have?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In which clef is its music usually written?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To which family of instruments does it belong?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is its body mainly made of?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What shape is its body?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_interval.interval_name</name>
    <message>
        <source>Augmented 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Tritone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminshed 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Augmented Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminished Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Diminshed 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 10th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {10t?}</translation>
    </message>
    <message>
        <source>Major 13th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {13t?}</translation>
    </message>
    <message>
        <source>Major 14th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {14t?}</translation>
    </message>
    <message>
        <source>Major 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {7t?}</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {9t?}</translation>
    </message>
    <message>
        <source>Minor 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Augmented Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminished Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadruple Diminshed 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quintuple Augmented 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quintuple Augmented 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quintuple Diminished 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quintuple Diminished 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Augmented Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminished Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Diminshed 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_interval.short_name</name>
    <message>
        <source>Augmented 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comp. Tritone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Aug. Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Dim. Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 10th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {10t?}</translation>
    </message>
    <message>
        <source>Major 13th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {13t?}</translation>
    </message>
    <message>
        <source>Major 14th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {14t?}</translation>
    </message>
    <message>
        <source>Major 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {7t?}</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation type="unfinished">Majeur avec sixte ajoutée {9t?}</translation>
    </message>
    <message>
        <source>Minor 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Aug. Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quad. Dim. Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quin. Aug. 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quin. Aug. 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quin. Dim. 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quin. Dim. 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Aug. Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 10th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 11th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 12th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 13th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 14th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 15th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 6th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. 9th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple Dim. Unison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_meter_type.meter_type_name</name>
    <message>
        <source>Compound Duple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Quadruple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular Decuple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular Octuple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular Quintuple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular Septuple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Duple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Quadruple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Triple</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_music_genre.genre_name</name>
    <message>
        <source>Art song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concerto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hymn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musical theatre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symphony</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_music_period.broader_period_name</name>
    <message>
        <source>Common practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twentieth century</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twenty-first century</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_music_period.music_period_name</name>
    <message>
        <source>Baroque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contemporary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impressionist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postmodern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaissance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romantic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_ornament.orn_desc</name>
    <message>
        <source>A crushed note with a stroke through its stem, played as quickly as possible before the main note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A leaning note on the beat that takes half the value of the main note and resolves to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rapid alternation of the written note with the note above it, for the length of the note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A slide from the first note to the second through all the notes between.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note above, the written note, the note below and the written note again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note below, the written note, the note above and the written note again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note repeated rapidly: each stroke through the stem halves the value of the repeated notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes of the chord spread upwards one after another, like a harp, instead of together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The written note, the note above it and the written note again, played quickly on the beat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The written note, the note below it and the written note again, played quickly on the beat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two quick grace notes rising by step to the main note.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_ornament.question_text</name>
    <message>
        <source>Acciaccatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appoggiatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arpeggiation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glissando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower mordent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper mordent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_polrhy_pattern.pattern_name</name>
    <message>
        <source>2:3 (two against three)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:5 (two against five)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:2 (three against two)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:4 (three against four)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:5 (three against five)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3 (four against three)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:5 (four against five)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:4 (five against four)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_question_choice.choice_text</name>
    <message>
        <source>1 (doh), the tonic</source>
        <translation>1 (do), la tonique</translation>
    </message>
    <message>
        <source>3 (mi), the mediant</source>
        <translation>3 (mi), la médiante</translation>
    </message>
    <message>
        <source>5 (soh), the dominant</source>
        <translation>5 (sol), la dominante</translation>
    </message>
    <message>
        <source>B minor</source>
        <translation>Si mineur</translation>
    </message>
    <message>
        <source>C diminished (C - E flat - G flat)</source>
        <translation>Do diminué (do - mi bémol - sol bémol)</translation>
    </message>
    <message>
        <source>C major (C - E - G)</source>
        <translation>Do majeur (do - mi - sol)</translation>
    </message>
    <message>
        <source>C minor (C - E flat - G)</source>
        <translation>Do mineur (do - mi bémol - sol)</translation>
    </message>
    <message>
        <source>Compound time (6/8)</source>
        <translation>Mesure composée (6/8)</translation>
    </message>
    <message>
        <source>D major</source>
        <translation>Ré majeur</translation>
    </message>
    <message>
        <source>D minor</source>
        <translation>Ré mineur</translation>
    </message>
    <message>
        <source>F sharp minor</source>
        <translation>Fa dièse mineur</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Aigu</translation>
    </message>
    <message>
        <source>I - IV - I - V</source>
        <translation>I - IV - I - V</translation>
    </message>
    <message>
        <source>I - IV - V - I</source>
        <translation>I - IV - V - I</translation>
    </message>
    <message>
        <source>I - V - IV - I</source>
        <translation>I - V - IV - I</translation>
    </message>
    <message>
        <source>I - vi - IV - V</source>
        <translation>I - vi - IV - V</translation>
    </message>
    <message>
        <source>I - vi - ii - V</source>
        <translation>I - vi - ii - V</translation>
    </message>
    <message>
        <source>I - vi7 - ii7 - V7</source>
        <translation>I - vi7 - ii7 - V7</translation>
    </message>
    <message>
        <source>IV - V7 - I</source>
        <translation>IV - V7 - I</translation>
    </message>
    <message>
        <source>Imperfect (I - V)</source>
        <translation>Demi-cadence (I - V)</translation>
    </message>
    <message>
        <source>Interrupted (V - vi)</source>
        <translation>Rompue (V - vi)</translation>
    </message>
    <message>
        <source>It holds one note throughout</source>
        <translation>Elle tient une seule note tout du long</translation>
    </message>
    <message>
        <source>It plays only the root on each first beat</source>
        <translation>Elle ne joue que la fondamentale sur chaque premier temps</translation>
    </message>
    <message>
        <source>It walks in crotchets through the chords</source>
        <translation>Elle marche en noires à travers les accords</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Grave</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Major 3rd</source>
        <translation>Tierce majeure</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Minor 3rd</source>
        <translation>Tierce mineure</translation>
    </message>
    <message>
        <source>Octave</source>
        <translation>Octave</translation>
    </message>
    <message>
        <source>Perfect (V - I)</source>
        <translation>Parfaite (V - I)</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <source>Plagal (IV - I)</source>
        <translation>Plagale (IV - I)</translation>
    </message>
    <message>
        <source>Simple time (2/4)</source>
        <translation>Mesure simple (2/4)</translation>
    </message>
    <message>
        <source>Simple time (3/4)</source>
        <translation>Mesure simple (3/4)</translation>
    </message>
    <message>
        <source>i - VI - III - VII</source>
        <translation>i - VI - III - VII</translation>
    </message>
    <message>
        <source>i - iv - V - i</source>
        <translation>i - iv - V - i</translation>
    </message>
    <message>
        <source>i - iv - i - V</source>
        <translation>i - iv - i - V</translation>
    </message>
    <message>
        <source>ii - V - I - I</source>
        <translation>ii - V - I - I</translation>
    </message>
    <message>
        <source>ii7 - V7 - Imaj7</source>
        <translation>ii7 - V7 - Imaj7</translation>
    </message>
</context>
<context>
    <name>c_scale.scale_desc</name>
    <message>
        <source>All twelve semitones of the octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight notes alternating semitones and tones, starting with a semitone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight notes alternating tones and semitones, starting with a tone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five notes: the major scale without its fourth and seventh degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five notes: the natural minor scale without its second and sixth degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixolydian with a passing major seventh, eight notes so that chord tones fall on the beats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six notes a whole tone apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The church mode on the fifth degree of the major scale: major with a minor seventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The church mode on the first degree of the major scale, the same notes as the major scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The church mode on the fourth degree of the major scale: major with an augmented fourth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The church mode on the second degree of the major scale: minor with a major sixth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The church mode on the seventh degree of the major scale: diminished fifth above its tonic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The church mode on the sixth degree of the major scale, the same notes as the natural minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The church mode on the third degree of the major scale: minor with a minor second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fourth mode of the melodic minor: major with an augmented fourth and a minor seventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The harmonic minor scale: natural minor with a raised seventh degree, leaving an augmented second between the sixth and seventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The major scale with a passing sharp fifth, eight notes so that chord tones fall on the beats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The major scale: tones and semitones T T S T T T S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The melodic minor scale: sixth and seventh degrees raised going up, natural minor coming down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minor pentatonic scale with the flattened fifth added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The natural minor scale, the notes of the key signature from the sixth degree of the relative major.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seventh mode of the melodic minor: every tension of a dominant seventh altered, flat and sharp ninth, flat fifth and sharp fifth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sixth mode of the melodic minor: Locrian with a major second, over a minor seventh flat five chord.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_scale.scale_name</name>
    <message>
        <source>Aeolian Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bebop Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bebop Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blues Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dorian Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-Diminished (Locrian #2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ionian Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locrian Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lydian Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lydian Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeure</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixolydian Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octatonic (Half-Whole)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octatonic (Whole-Half)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrygian Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Tone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_symbol.answer_1</name>
    <message>
        <source>A half note, two crotchet beats long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note one and a half crotchet beats long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quarter note, one crotchet beat long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A whole note, four crotchet beats long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate rapidly between the note and the note above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As soft as possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel an earlier sharp or flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da capo: go back to the beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually getting louder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually getting slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually getting softer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the note or rest longer than its written value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join two notes of the same pitch into one longer sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to the closing section, the coda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loud, then at once soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the note by a semitone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the note by two semitones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderately loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play an octave higher than written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play at sixty crotchet beats per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the first-time bar before the repeat and the second-time bar after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise the note by a semitone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise the note by two semitones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to the first speed of the piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short and detached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence for a quarter of a crotchet beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence for a whole bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence for two crotchet beats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slightly separated, between legato and staccato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strongly marked and accented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a breath here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of the piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key of D major or B minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key of F major or D minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The middle line of the staff is middle C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note above, the note, the note below and the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note below, the note, the note above and the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note, the note below and the note again, quickly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The place where the piece ends after a repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second line of the staff is the G above middle C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start of a section to be repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three crotchet beats in every bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very short and detached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short break in the music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sixteenth note, a quarter of a crotchet beat long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sudden increase of loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sudden strong accent on one note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An eighth note, half a crotchet beat long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As loud as possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dal segno: go back to the sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the bow down, from heel to tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four crotchet beats in every bar (4/4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back and play again from the start repeat sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually getting faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held for its full value, slightly stressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderately soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play an octave lower than written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the notes smoothly joined, legato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played with extra force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the sustaining pedal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push the bow up, from tip to heel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release the sustaining pedal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat the note as fast as possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to the speed before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence for half a crotchet beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence for one crotchet beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six quavers in every bar, felt as two dotted-crotchet beats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide through the pitches from one note to the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of a section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fourth line of the staff is middle C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fourth line of the staff is the F below middle C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note, the note above and the note again, quickly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign to which a dal segno repeat goes back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two crotchet beats in every bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two minim beats in every bar (2/2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very loud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_symbol.question_text</name>
    <message>
        <source>8va</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8vb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breath mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caesura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crescendo hairpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crotchet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crotchet rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D.C.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminuendo hairpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted crotchet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double barline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down-bow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final barline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First and second time bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glissando</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted mordent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key signature with one flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key signature with two sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metronome mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minim rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mordent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal marking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quaver rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semibreve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semibreve rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semiquaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semiquaver rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six-eight time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staccatissimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staccato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenuto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-four time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-four time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-bow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rfz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sfz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_tempo_range.tempo_range_name</name>
    <message>
        <source>Adagietto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adagio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allegretto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allegro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allegro moderato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andantino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghetto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larghissimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcia moderato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prestissimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vivace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_term.answer_1</name>
    <message>
        <source>A bass line moving steadily in crotchets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A closing section of a piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A little</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A little slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A melody written with its chord symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A passage in which the band stops while a soloist plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rapid repetition of a note or of two notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A repeated accompaniment figure played until a cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A section of a song whose words change each time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short passage that fills a gap between phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short repeated phrase in popular music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A showy solo passage, often improvised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A slide from one note to another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A work, numbered in the order of the composer&apos;s works</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accents on the second and fourth beats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agitated and restless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the players together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almost, as if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An essential instrumental part that must be played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated and lively</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated, with spirit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As loud as possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As soft as possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a comfortable speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a moderate speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a quick tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At a walking pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the first speed again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the octave, higher or lower as marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the same speed, though the note value of the beat changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the speed of a march</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the speed of a waltz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the written pitch again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the first speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the speed before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Becoming softer and slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bowing close to the bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bowing over the fingerboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brilliantly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broad and very slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadening, slower and usually louder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calm and peaceful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calmly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry on in the same way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detached, with separate bow strokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dying away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expressive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extremely short and detached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fairly slow, a little faster than adagio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast and lively</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced, with a sudden strong accent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full of expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furiously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting gradually softer until the music disappears</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go straight on without a break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gracefully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually getting louder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually getting softer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heartfelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held back, at once slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hurry on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hurrying on, getting faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a singing style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a speaking style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In strict time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the style of a march</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jokingly, in a playful way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leisurely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light and easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little by little</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lively</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lively and brisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losing itself, dying away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loud, then at once soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lovingly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Majestic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked, each note accented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderately fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderately fast, a little slower than allegro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderately soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mysteriously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing, fading to silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One performer alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or, an alternative version of a passage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passionately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing chords to accompany a soloist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plucked with the finger on a bowed instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quavers played unevenly, long then short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rather broad, a little faster than largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release the soft pedal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat from the beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat from the sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short and detached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slowing down gradually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solemn and ceremonial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonorous and resonant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed, tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still, yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped with the hand in the bell of the horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suddenly soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sung without instrumental accompaniment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sustained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweet and soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenderly, with feeling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes of a chord played one after another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The refrain of a song, repeated after the verses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign from which a passage is repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehement and violent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very slow and solemn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very, much</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With all possible force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With freedom of time, pushing on and holding back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With half the voice, quietly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With less movement, slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With spirit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the wood of the bow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With two minim beats in a bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a strict beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bass line with chords played throughout a baroque piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A catchy phrase that makes a song memorable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A contrasting middle section of a song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A little faster than andante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pause held as long as the performer chooses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A persistently repeated figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rhythm with a lilting triplet feel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A slight, regular wavering of the pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A slow, lyrical song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A smooth carrying of the sound from one note to the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the performer&apos;s choice of speed and expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Becoming gradually softer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brassy, forced tone on the horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheerful and happy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delicately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divided, the players of one part share its notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energetically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fading away, softer and slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give way, slow down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually getting faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradually getting slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half detached, between legato and staccato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Held for the full value of the note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding back, gradually slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a pompous, stately manner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In an undertone, very quietly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In unison, all on the same notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lively and quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Majestically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderately loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mournfully, lamenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not too fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not too much</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playfully and merrily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressing on and getting faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quavers played evenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinforced, with a sudden increase of loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolutely and boldly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow and at ease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothly joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothly, with the notes joined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somewhat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorrowfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong and powerful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suddenly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweetly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tender and delicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenderly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The closing section of a song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opening section of a song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the soft pedal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well, very</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With more movement, faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the beat felt at half the speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the beat felt at twice the speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the bow again after pizzicato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With vigour and spirit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a mute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_tonality.tonality_name</name>
    <message>
        <source>Dorian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation type="unfinished">Majeure</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrygian</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_access.access_name</name>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>System Administrator</source>
        <translation>Administrateur système</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Professeur</translation>
    </message>
</context>
<context>
    <name>g_admin_menu.caption</name>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Classes and Users</source>
        <translation>Classes et utilisateurs</translation>
    </message>
    <message>
        <source>Composers</source>
        <translation>Compositeurs</translation>
    </message>
    <message>
        <source>Concepts</source>
        <translation>Notions</translation>
    </message>
    <message>
        <source>Content Categories</source>
        <translation>Catégories de contenu</translation>
    </message>
    <message>
        <source>Content Library</source>
        <translation>Bibliothèque de contenus</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Courses and Syllabuses</source>
        <translation>Cours et programmes</translation>
    </message>
    <message>
        <source>Language and Terminology</source>
        <translation>Langue et terminologie</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Notation Editor</source>
        <translation>Éditeur de partitions</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Reference Data</source>
        <translation>Données de référence</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Gammes</translation>
    </message>
    <message>
        <source>School Messages</source>
        <translation>Messages de l’école</translation>
    </message>
    <message>
        <source>Security and Record Keeping</source>
        <translation>Sécurité et archivage</translation>
    </message>
    <message>
        <source>Sound and Pictures</source>
        <translation>Sons et images</translation>
    </message>
    <message>
        <source>Syllabuses</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Réglages du système</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termes</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Évaluations</translation>
    </message>
    <message>
        <source>Topic Groups</source>
        <translation>Groupes de sujets</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Sujets</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
</context>
<context>
    <name>g_class.class_name</name>
    <message>
        <source>Default Class</source>
        <translation>Classe par défaut</translation>
    </message>
</context>
<context>
    <name>g_content_option.description</name>
    <message>
        <source>Standard content: drills, levels and reference lists</source>
        <translation>Contenu standard : exercices, niveaux et listes de référence</translation>
    </message>
</context>
<context>
    <name>g_country.printable_country_name</name>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanie</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Samoa américaines</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorre</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarctique</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>Antigua-et-Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentine</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Arménie</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaïdjan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahreïn</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbade</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Bélarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgique</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Bénin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermudes</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhoutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivie</translation>
    </message>
    <message>
        <source>Bonaire, Sint Eustatius and Saba</source>
        <translation>Bonaire, Saint-Eustache et Saba</translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation>Bosnie-Herzégovine</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Île Bouvet</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brésil</translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation>Territoire britannique de l’océan Indien</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunéi Darussalam</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarie</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation>Cap-Vert</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Cambodge</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Cameroun</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Îles Caïmans</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>République centrafricaine</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Île Christmas</translation>
    </message>
    <message>
        <source>Cocos (Keeling) Islands</source>
        <translation>Îles Cocos (Keeling)</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombie</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Comores</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Congo</translation>
    </message>
    <message>
        <source>Congo, The Democratic Republic of the</source>
        <translation>République démocratique du Congo</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Îles Cook</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Croatie</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Cuba</translation>
    </message>
    <message>
        <source>Curaçao</source>
        <translation>Curaçao</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Chypre</translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation>Tchéquie</translation>
    </message>
    <message>
        <source>Côte d&apos;Ivoire</source>
        <translation>Côte d’Ivoire</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danemark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominique</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>République dominicaine</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Équateur</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Égypte</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Guinée équatoriale</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Érythrée</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estonie</translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation>Eswatini</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Éthiopie</translation>
    </message>
    <message>
        <source>Falkland Islands (Malvinas)</source>
        <translation>Îles Malouines (Falkland)</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Îles Féroé</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finlande</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Guyane française</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Polynésie française</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Terres australes françaises</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambie</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Géorgie</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Allemagne</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grèce</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation>Guernesey</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinée</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinée-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haïti</translation>
    </message>
    <message>
        <source>Heard Island and McDonald Islands</source>
        <translation>Îles Heard-et-MacDonald</translation>
    </message>
    <message>
        <source>Holy See (Vatican City State)</source>
        <translation>Saint-Siège (Vatican)</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Hongrie</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islande</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Inde</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irlande</translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation>Île de Man</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israël</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaïque</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japon</translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation>Jersey</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanie</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirghizistan</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettonie</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Liban</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Libéria</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>Libye</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Lituanie</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagascar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaisie</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldives</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malte</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Îles Marshall</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritanie</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexique</translation>
    </message>
    <message>
        <source>Micronesia, Federated States of</source>
        <translation>Micronésie</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavie</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolie</translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation>Monténégro</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroc</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mozambique</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Birmanie</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibie</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Népal</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nouvelle-Calédonie</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Nioue</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Île Norfolk</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>Corée du Nord</translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation>Macédoine du Nord</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Îles Mariannes du Nord</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norvège</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palaos</translation>
    </message>
    <message>
        <source>Palestine, State of</source>
        <translation>Palestine</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papouasie-Nouvelle-Guinée</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Philippines</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Îles Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Pologne</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Porto Rico</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Roumanie</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Réunion</source>
        <translation>La Réunion</translation>
    </message>
    <message>
        <source>Saint Barthélemy</source>
        <translation>Saint-Barthélemy</translation>
    </message>
    <message>
        <source>Saint Helena, Ascension and Tristan da Cunha</source>
        <translation>Sainte-Hélène, Ascension et Tristan da Cunha</translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation>Saint-Christophe-et-Niévès</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Sainte-Lucie</translation>
    </message>
    <message>
        <source>Saint Martin (French part)</source>
        <translation>Saint-Martin (partie française)</translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation>Saint-Pierre-et-Miquelon</translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation>Saint-Vincent-et-les-Grenadines</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>Saint-Marin</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>Sao Tomé-et-Principe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Arabie saoudite</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Sénégal</translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation>Serbie</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychelles</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapour</translation>
    </message>
    <message>
        <source>Sint Maarten (Dutch part)</source>
        <translation>Saint-Martin (partie néerlandaise)</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovaquie</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovénie</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Îles Salomon</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalie</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Afrique du Sud</translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation>Géorgie du Sud et les îles Sandwich du Sud</translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation>Corée du Sud</translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation>Soudan du Sud</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espagne</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Soudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation>Svalbard et île Jan Mayen</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Suède</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>Syrie</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taïwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadjikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzanie</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaïlande</translation>
    </message>
    <message>
        <source>Timor-Leste</source>
        <translation>Timor oriental</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>Trinité-et-Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkménistan</translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation>Îles Turques-et-Caïques</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation>Turquie</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Ouganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation>Îles mineures éloignées des États-Unis</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Ouzbékistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>Viêt Nam</translation>
    </message>
    <message>
        <source>Virgin Islands, British</source>
        <translation>Îles Vierges britanniques</translation>
    </message>
    <message>
        <source>Virgin Islands, U.S.</source>
        <translation>Îles Vierges des États-Unis</translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation>Wallis et Futuna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Sahara occidental</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Yémen</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambie</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Åland Islands</source>
        <translation>Îles Åland</translation>
    </message>
</context>
<context>
    <name>g_course.course_desc</name>
    <message>
        <source>A timed test of the first year: naming intervals, comparing pitches and recognising triads. You have 20 minutes and four minutes for each part; two attempts are allowed.</source>
        <translation>Une évaluation chronométrée de première année : nommer des intervalles, comparer des hauteurs et reconnaître des accords de trois sons. Vous disposez de 20 minutes, et de quatre minutes pour chaque partie ; deux tentatives sont permises.</translation>
    </message>
    <message>
        <source>Hearing and naming intervals: which of two intervals is larger, then the major 3rd, perfect 5th and octave, the 2nd and 4th, minor 3rds and all the 2nds and 3rds.</source>
        <translation>Entendre et nommer les intervalles : lequel de deux intervalles est le plus grand, puis la tierce majeure, la quinte juste et l’octave, la seconde et la quarte, les tierces mineures et toutes les secondes et tierces.</translation>
    </message>
    <message>
        <source>Recognising major and minor triads as block chords and arpeggios, then augmented and diminished triads and the inversions of major and minor triads.</source>
        <translation>Reconnaître les accords parfaits majeurs et mineurs, plaqués et arpégés, puis les accords de quinte augmentée et diminuée et les renversements des accords parfaits majeurs et mineurs.</translation>
    </message>
    <message>
        <source>Telling which of two notes is higher, from wide leaps down to a semitone, and hearing when two notes are the same.</source>
        <translation>Dire laquelle de deux notes est la plus aiguë, des grands sauts jusqu’au demi-ton, et entendre quand deux notes sont identiques.</translation>
    </message>
    <message>
        <source>The lessons of the Absolute Pitch topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Oreille absolue », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Advanced Chord Progressions topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Enchaînements d’accords avancés », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Advanced Part Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Dictée à plusieurs voix avancée », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Cadences topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Cadences », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Comparison topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Comparaison d’accords », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Imitation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Imitation d’accords », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Note Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Chant des notes d’un accord », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Progressions topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Enchaînements d’accords », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Reconnaissance d’accords », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Chant d’accords », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Form topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Forme », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Growing Chord Sequences topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Suites d’accords croissantes », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Interval Comparison topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Comparaison d’intervalles », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Interval Imitation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Imitation d’intervalles », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Interval Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Reconnaissance d’intervalles », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Interval Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Chant d’intervalles », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Imitation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Imitation d’accords de jazz », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Progressions topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Enchaînements d’accords de jazz », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Reconnaissance d’accords de jazz », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Chant d’accords de jazz », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Form topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Forme jazz », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Scale Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Reconnaissance de gammes de jazz », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Scale Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Chant de gammes de jazz », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Melody Comparison topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Comparaison de mélodies », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Melody Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Dictée mélodique », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Metre Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Reconnaissance de la mesure », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Modulation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Modulation », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Outer Voice Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Chant des voix extrêmes », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Part Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Dictée à plusieurs voix », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Pitch Comparison topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Comparaison de hauteurs », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Pitch Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Dictée de hauteurs », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Pitch Imitation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Imitation de hauteurs », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Pulse Tapping topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Frappe de la pulsation », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Comparison topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Comparaison de rythmes », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Dictée rythmique », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Element Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Dictée d’éléments rythmiques », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Elements topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Éléments rythmiques », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Imitation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Imitation rythmique », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Styles topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Styles rythmiques », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Scale Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Reconnaissance de gammes », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Scale Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Chant de gammes », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Sight Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Lecture chantée », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Tuning topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet « Justesse », des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
</context>
<context>
    <name>g_course.course_name</name>
    <message>
        <source>First-Year Aural Test</source>
        <translation>Évaluation auditive de première année</translation>
    </message>
    <message>
        <source>First-Year Ear Training - Chords</source>
        <translation>Formation de l’oreille, première année - Accords</translation>
    </message>
    <message>
        <source>First-Year Ear Training - Intervals</source>
        <translation>Formation de l’oreille, première année - Intervalles</translation>
    </message>
    <message>
        <source>First-Year Ear Training - Pitch Comparison</source>
        <translation>Formation de l’oreille, première année - Comparaison de hauteurs</translation>
    </message>
    <message>
        <source>Lessons - Absolute Pitch</source>
        <translation>Leçons - Oreille absolue</translation>
    </message>
    <message>
        <source>Lessons - Advanced Chord Progressions</source>
        <translation>Leçons - Enchaînements d’accords avancés</translation>
    </message>
    <message>
        <source>Lessons - Advanced Part Dictation</source>
        <translation>Leçons - Dictée à plusieurs voix avancée</translation>
    </message>
    <message>
        <source>Lessons - Cadences</source>
        <translation>Leçons - Cadences</translation>
    </message>
    <message>
        <source>Lessons - Chord Comparison</source>
        <translation>Leçons - Comparaison d’accords</translation>
    </message>
    <message>
        <source>Lessons - Chord Imitation</source>
        <translation>Leçons - Imitation d’accords</translation>
    </message>
    <message>
        <source>Lessons - Chord Note Singing</source>
        <translation>Leçons - Chant des notes d’un accord</translation>
    </message>
    <message>
        <source>Lessons - Chord Progressions</source>
        <translation>Leçons - Enchaînements d’accords</translation>
    </message>
    <message>
        <source>Lessons - Chord Recognition</source>
        <translation>Leçons - Reconnaissance d’accords</translation>
    </message>
    <message>
        <source>Lessons - Chord Singing</source>
        <translation>Leçons - Chant d’accords</translation>
    </message>
    <message>
        <source>Lessons - Form</source>
        <translation>Leçons - Forme</translation>
    </message>
    <message>
        <source>Lessons - Growing Chord Sequences</source>
        <translation>Leçons - Suites d’accords croissantes</translation>
    </message>
    <message>
        <source>Lessons - Interval Comparison</source>
        <translation>Leçons - Comparaison d’intervalles</translation>
    </message>
    <message>
        <source>Lessons - Interval Imitation</source>
        <translation>Leçons - Imitation d’intervalles</translation>
    </message>
    <message>
        <source>Lessons - Interval Recognition</source>
        <translation>Leçons - Reconnaissance d’intervalles</translation>
    </message>
    <message>
        <source>Lessons - Interval Singing</source>
        <translation>Leçons - Chant d’intervalles</translation>
    </message>
    <message>
        <source>Lessons - Jazz Chord Imitation</source>
        <translation>Leçons - Imitation d’accords de jazz</translation>
    </message>
    <message>
        <source>Lessons - Jazz Chord Progressions</source>
        <translation>Leçons - Enchaînements d’accords de jazz</translation>
    </message>
    <message>
        <source>Lessons - Jazz Chord Recognition</source>
        <translation>Leçons - Reconnaissance d’accords de jazz</translation>
    </message>
    <message>
        <source>Lessons - Jazz Chord Singing</source>
        <translation>Leçons - Chant d’accords de jazz</translation>
    </message>
    <message>
        <source>Lessons - Jazz Form</source>
        <translation>Leçons - Forme jazz</translation>
    </message>
    <message>
        <source>Lessons - Jazz Scale Recognition</source>
        <translation>Leçons - Reconnaissance de gammes de jazz</translation>
    </message>
    <message>
        <source>Lessons - Jazz Scale Singing</source>
        <translation>Leçons - Chant de gammes de jazz</translation>
    </message>
    <message>
        <source>Lessons - Melody Comparison</source>
        <translation>Leçons - Comparaison de mélodies</translation>
    </message>
    <message>
        <source>Lessons - Melody Dictation</source>
        <translation>Leçons - Dictée mélodique</translation>
    </message>
    <message>
        <source>Lessons - Metre Recognition</source>
        <translation>Leçons - Reconnaissance de la mesure</translation>
    </message>
    <message>
        <source>Lessons - Modulation</source>
        <translation>Leçons - Modulation</translation>
    </message>
    <message>
        <source>Lessons - Outer Voice Singing</source>
        <translation>Leçons - Chant des voix extrêmes</translation>
    </message>
    <message>
        <source>Lessons - Part Dictation</source>
        <translation>Leçons - Dictée à plusieurs voix</translation>
    </message>
    <message>
        <source>Lessons - Pitch Comparison</source>
        <translation>Leçons - Comparaison de hauteurs</translation>
    </message>
    <message>
        <source>Lessons - Pitch Dictation</source>
        <translation>Leçons - Dictée de hauteurs</translation>
    </message>
    <message>
        <source>Lessons - Pitch Imitation</source>
        <translation>Leçons - Imitation de hauteurs</translation>
    </message>
    <message>
        <source>Lessons - Pulse Tapping</source>
        <translation>Leçons - Frappe de la pulsation</translation>
    </message>
    <message>
        <source>Lessons - Rhythm Comparison</source>
        <translation>Leçons - Comparaison de rythmes</translation>
    </message>
    <message>
        <source>Lessons - Rhythm Dictation</source>
        <translation>Leçons - Dictée rythmique</translation>
    </message>
    <message>
        <source>Lessons - Rhythm Element Dictation</source>
        <translation>Leçons - Dictée d’éléments rythmiques</translation>
    </message>
    <message>
        <source>Lessons - Rhythm Elements</source>
        <translation>Leçons - Éléments rythmiques</translation>
    </message>
    <message>
        <source>Lessons - Rhythm Imitation</source>
        <translation>Leçons - Imitation rythmique</translation>
    </message>
    <message>
        <source>Lessons - Rhythm Styles</source>
        <translation>Leçons - Styles rythmiques</translation>
    </message>
    <message>
        <source>Lessons - Scale Recognition</source>
        <translation>Leçons - Reconnaissance de gammes</translation>
    </message>
    <message>
        <source>Lessons - Scale Singing</source>
        <translation>Leçons - Chant de gammes</translation>
    </message>
    <message>
        <source>Lessons - Sight Singing</source>
        <translation>Leçons - Lecture chantée</translation>
    </message>
    <message>
        <source>Lessons - Tuning</source>
        <translation>Leçons - Justesse</translation>
    </message>
</context>
<context>
    <name>g_course.group_name</name>
    <message>
        <source>First-Year Ear Training</source>
        <translation>Formation de l’oreille, première année</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>Leçons</translation>
    </message>
</context>
<context>
    <name>g_course_entry.entry_title</name>
    <message>
        <source>Chord Recognition - Arpeggios Up and Down</source>
        <translation>Reconnaissance d’accords - Arpèges ascendants et descendants</translation>
    </message>
    <message>
        <source>Chord Recognition - Augmented and Diminished</source>
        <translation>Reconnaissance d’accords - Augmenté et diminué</translation>
    </message>
    <message>
        <source>Chord Recognition - Inversions</source>
        <translation>Reconnaissance d’accords - Renversements</translation>
    </message>
    <message>
        <source>Chord Recognition - Major or Minor</source>
        <translation>Reconnaissance d’accords - Majeur ou mineur</translation>
    </message>
    <message>
        <source>Chord Recognition - Major or Minor, Arpeggiated</source>
        <translation>Reconnaissance d’accords - Majeur ou mineur, arpégé</translation>
    </message>
    <message>
        <source>Interval Comparison - 4ths and 5ths Ascending</source>
        <translation>Comparaison d’intervalles - Quartes et quintes ascendantes</translation>
    </message>
    <message>
        <source>Interval Comparison - Major 3rd or Perfect 5th</source>
        <translation>Comparaison d’intervalles - Tierce majeure ou quinte juste</translation>
    </message>
    <message>
        <source>Interval Recognition - 2nds and 3rds Ascending</source>
        <translation>Reconnaissance d’intervalles - Secondes et tierces ascendantes</translation>
    </message>
    <message>
        <source>Interval Recognition - Major 2nd, Major 3rd, 4th and 5th</source>
        <translation>Reconnaissance d’intervalles - Seconde majeure, tierce majeure, quarte et quinte</translation>
    </message>
    <message>
        <source>Interval Recognition - Major 3rd, Perfect 5th and Octave</source>
        <translation>Reconnaissance d’intervalles - Tierce majeure, quinte juste et octave</translation>
    </message>
    <message>
        <source>Interval Recognition - Major and Minor 3rds</source>
        <translation>Reconnaissance d’intervalles - Tierces majeures et mineures</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 2nds</source>
        <translation>Comparaison de hauteurs - Plus aigu ou plus grave : secondes</translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 3rds</source>
        <translation>Comparaison de hauteurs - Plus aigu ou plus grave : tierces</translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 4ths to 6ths</source>
        <translation>Comparaison de hauteurs - Plus aigu ou plus grave : de la quarte à la sixte</translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 5ths to Octaves</source>
        <translation>Comparaison de hauteurs - Plus aigu ou plus grave : de la quinte à l’octave</translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher, Lower or Same: up to an Octave</source>
        <translation>Comparaison de hauteurs - Plus aigu, plus grave ou identique : jusqu’à l’octave</translation>
    </message>
    <message>
        <source>Well Done</source>
        <translation>Bravo</translation>
    </message>
</context>
<context>
    <name>g_course_entry_type.entry_desc</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>Library Drill</source>
        <translation>Exercice de la bibliothèque</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Évaluation</translation>
    </message>
</context>
<context>
    <name>g_groups.group_name</name>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Harmony and Form</source>
        <translation>Harmonie et forme</translation>
    </message>
    <message>
        <source>Intervals and Scales</source>
        <translation>Intervalles et gammes</translation>
    </message>
    <message>
        <source>Pitch and Melody</source>
        <translation>Hauteur et mélodie</translation>
    </message>
    <message>
        <source>Rhythm and Metre</source>
        <translation>Rythme et mesure</translation>
    </message>
</context>
<context>
    <name>g_groups.group_name_formatted</name>
    <message>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Harmony &amp;&amp; Form</source>
        <translation>Harmonie &amp;&amp; forme</translation>
    </message>
    <message>
        <source>Intervals &amp;&amp; Scales</source>
        <translation>Intervalles &amp;&amp; gammes</translation>
    </message>
    <message>
        <source>Pitch &amp;&amp; Melody</source>
        <translation>Hauteur &amp;&amp; mélodie</translation>
    </message>
    <message>
        <source>Rhythm &amp;&amp; Metre</source>
        <translation>Rythme &amp;&amp; mesure</translation>
    </message>
</context>
<context>
    <name>g_language.language_name</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>g_lesson.lesson_desc</name>
    <message>
        <source>A method for melody and part dictation.</source>
        <translation>Une méthode pour la dictée mélodique et la dictée à plusieurs voix.</translation>
    </message>
    <message>
        <source>A method for rhythm dictation, and polyrhythms.</source>
        <translation>Une méthode pour la dictée rythmique, et les polyrythmies.</translation>
    </message>
    <message>
        <source>Beats, cents and sounding pitch.</source>
        <translation>Battements, cents et hauteur réelle.</translation>
    </message>
    <message>
        <source>Binary, ternary, rondo, AABA and variations.</source>
        <translation>Formes binaire, ternaire, rondo, AABA et variations.</translation>
    </message>
    <message>
        <source>Concepts, guitar chord shapes and chord-scale relations.</source>
        <translation>Notions, positions d’accords à la guitare et relations accord-gamme.</translation>
    </message>
    <message>
        <source>Dominant, major and minor seventh chords and their jazz symbols.</source>
        <translation>Accords de septième de dominante, de septième majeure et de septième mineure, et leurs symboles jazz.</translation>
    </message>
    <message>
        <source>Duple, triple and quadruple metre, simple and compound.</source>
        <translation>Mesures à deux, à trois et à quatre temps, simples et composées.</translation>
    </message>
    <message>
        <source>Each mode with the scale and degree it starts from.</source>
        <translation>Chaque mode avec la gamme et le degré dont il part.</translation>
    </message>
    <message>
        <source>Half steps, whole steps and larger gaps in the major and minor scales.</source>
        <translation>Demi-tons, tons et écarts plus grands dans les gammes majeures et mineures.</translation>
    </message>
    <message>
        <source>Hearing melody notes as degrees of the key.</source>
        <translation>Entendre les notes d’une mélodie comme des degrés de la tonalité.</translation>
    </message>
    <message>
        <source>How melodies move, and how to compare them.</source>
        <translation>Comment les mélodies se déplacent, et comment les comparer.</translation>
    </message>
    <message>
        <source>Interval numbers and their sizes in semitones.</source>
        <translation>Le nom des intervalles et leur taille en demi-tons.</translation>
    </message>
    <message>
        <source>Intervals one after the other and together, and how to sing them.</source>
        <translation>Les intervalles successifs et simultanés, et comment les chanter.</translation>
    </message>
    <message>
        <source>Major, minor, diminished and augmented triads by ear.</source>
        <translation>Les accords parfaits majeurs et mineurs, les accords de quinte diminuée et augmentée, à l’oreille.</translation>
    </message>
    <message>
        <source>Major, minor, perfect, augmented and diminished intervals, and inversion.</source>
        <translation>Intervalles majeurs, mineurs, justes, augmentés et diminués, et leur renversement.</translation>
    </message>
    <message>
        <source>Modulations to the closely related keys.</source>
        <translation>Les modulations vers les tons voisins.</translation>
    </message>
    <message>
        <source>Music symbols and terms for sight singing.</source>
        <translation>Symboles et termes musicaux pour la lecture chantée.</translation>
    </message>
    <message>
        <source>Naming intervals that fall, and intervals wider than an octave.</source>
        <translation>Nommer les intervalles descendants, et les intervalles plus grands que l’octave.</translation>
    </message>
    <message>
        <source>Naming notes with and without a reference.</source>
        <translation>Nommer les notes avec et sans référence.</translation>
    </message>
    <message>
        <source>Octaves, frequencies and the colours of instruments.</source>
        <translation>Octaves, fréquences et timbres des instruments.</translation>
    </message>
    <message>
        <source>Perfect, plagal, half and interrupted cadences.</source>
        <translation>Cadences parfaites, plagales, demi-cadences et cadences rompues.</translation>
    </message>
    <message>
        <source>Pitch, absolute pitch, melody dictation, sight singing and tuning.</source>
        <translation>Hauteur, oreille absolue, dictée mélodique, lecture chantée et justesse.</translation>
    </message>
    <message>
        <source>Polyrhythms for two hands.</source>
        <translation>Polyrythmies à deux mains.</translation>
    </message>
    <message>
        <source>Progressions, cadences, part dictation, modulation and form.</source>
        <translation>Enchaînements, cadences, dictée à plusieurs voix, modulation et forme.</translation>
    </message>
    <message>
        <source>Pulse, rhythm dictation and imitation, metre and rhythm styles.</source>
        <translation>Pulsation, dictée et imitation rythmiques, mesure et styles rythmiques.</translation>
    </message>
    <message>
        <source>Reading a line before singing it.</source>
        <translation>Lire une ligne avant de la chanter.</translation>
    </message>
    <message>
        <source>Rock, shuffle, bossa nova and reggae grooves, and fills.</source>
        <translation>Grooves rock, shuffle, bossa nova et reggae, et breaks.</translation>
    </message>
    <message>
        <source>Root position, first and second inversion by ear.</source>
        <translation>État fondamental, premier et deuxième renversement à l’oreille.</translation>
    </message>
    <message>
        <source>Soprano and bass of a progression, and how they name the chords.</source>
        <translation>Le soprano et la basse d’un enchaînement, et comment ils désignent les accords.</translation>
    </message>
    <message>
        <source>Stresses off the beat, tied notes and three in the time of two.</source>
        <translation>Accents à contretemps, notes liées et trois dans le temps de deux.</translation>
    </message>
    <message>
        <source>The 12-bar blues and the AABA of rhythm changes.</source>
        <translation>Le blues de 12 mesures et la forme AABA de l’anatole.</translation>
    </message>
    <message>
        <source>The II-V-I and its guide tones, in major and minor.</source>
        <translation>Le II-V-I et ses notes guides, en majeur et en mineur.</translation>
    </message>
    <message>
        <source>The chord topics: qualities, inversions, singing and jazz chords.</source>
        <translation>Les sujets sur les accords : couleurs, renversements, chant et accords de jazz.</translation>
    </message>
    <message>
        <source>The functions of the chords of a key.</source>
        <translation>Les fonctions des accords d’une tonalité.</translation>
    </message>
    <message>
        <source>The pulse and the note values measured in beats.</source>
        <translation>La pulsation et les valeurs de notes mesurées en temps.</translation>
    </message>
    <message>
        <source>The tonic, the raised seventh and the three minor scales in melodies.</source>
        <translation>La tonique, la septième haussée et les trois gammes mineures dans les mélodies.</translation>
    </message>
    <message>
        <source>What the interval and scale topics train, and how to practise them.</source>
        <translation>Ce que travaillent les sujets sur les intervalles et les gammes, et comment s’y entraîner.</translation>
    </message>
    <message>
        <source>Written and sounding pitch, instrument facts and their sound.</source>
        <translation>Hauteur écrite et hauteur réelle, caractéristiques des instruments et leur son.</translation>
    </message>
</context>
<context>
    <name>g_lesson.lesson_name</name>
    <message>
        <source>Absolute and relative pitch</source>
        <translation>Oreille absolue et oreille relative</translation>
    </message>
    <message>
        <source>Cadences: how phrases end</source>
        <translation>Cadences : comment finissent les phrases</translation>
    </message>
    <message>
        <source>Chords: an overview</source>
        <translation>Accords : vue d’ensemble</translation>
    </message>
    <message>
        <source>Falling and compound intervals</source>
        <translation>Intervalles descendants et redoublés</translation>
    </message>
    <message>
        <source>Harmony and form: an overview</source>
        <translation>Harmonie et forme : vue d’ensemble</translation>
    </message>
    <message>
        <source>Hearing the bass line</source>
        <translation>Entendre la ligne de basse</translation>
    </message>
    <message>
        <source>Interval qualities: major, minor, perfect</source>
        <translation>Qualités des intervalles : majeurs, mineurs, justes</translation>
    </message>
    <message>
        <source>Interval sizes: counting steps</source>
        <translation>Taille des intervalles : compter les degrés</translation>
    </message>
    <message>
        <source>Intervals and scales: an overview</source>
        <translation>Intervalles et gammes : vue d’ensemble</translation>
    </message>
    <message>
        <source>Inversions: which note is in the bass</source>
        <translation>Renversements : quelle note est à la basse</translation>
    </message>
    <message>
        <source>Jazz forms: blues and rhythm changes</source>
        <translation>Formes jazz : blues et anatole</translation>
    </message>
    <message>
        <source>Jazz progressions: II-V-I</source>
        <translation>Enchaînements jazz : II-V-I</translation>
    </message>
    <message>
        <source>Melodic and harmonic intervals</source>
        <translation>Intervalles mélodiques et harmoniques</translation>
    </message>
    <message>
        <source>Melodies in minor keys</source>
        <translation>Mélodies en mineur</translation>
    </message>
    <message>
        <source>Metre: simple and compound time</source>
        <translation>La mesure : simple et composée</translation>
    </message>
    <message>
        <source>Modes and their home keys</source>
        <translation>Les modes et leur gamme d’origine</translation>
    </message>
    <message>
        <source>Modulation: moving to a new key</source>
        <translation>Modulation : passer dans une nouvelle tonalité</translation>
    </message>
    <message>
        <source>Music concepts</source>
        <translation>Notions musicales</translation>
    </message>
    <message>
        <source>Musical form: sections and repeats</source>
        <translation>Forme musicale : sections et reprises</translation>
    </message>
    <message>
        <source>Pitch and melody: an overview</source>
        <translation>Hauteur et mélodie : vue d’ensemble</translation>
    </message>
    <message>
        <source>Pitch, register and note names</source>
        <translation>Hauteur, registre et noms des notes</translation>
    </message>
    <message>
        <source>Rhythm and metre: an overview</source>
        <translation>Rythme et mesure : vue d’ensemble</translation>
    </message>
    <message>
        <source>Rhythm styles: grooves</source>
        <translation>Styles rythmiques : les grooves</translation>
    </message>
    <message>
        <source>Scale degrees and the tonic</source>
        <translation>Degrés de la gamme et tonique</translation>
    </message>
    <message>
        <source>Scales and their steps</source>
        <translation>Les gammes : tons et demi-tons</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>Accords de septième</translation>
    </message>
    <message>
        <source>Sight singing: before you sing</source>
        <translation>Lecture chantée : avant de chanter</translation>
    </message>
    <message>
        <source>Signs and words on the score</source>
        <translation>Signes et mots de la partition</translation>
    </message>
    <message>
        <source>Steps and leaps</source>
        <translation>Degrés conjoints et sauts</translation>
    </message>
    <message>
        <source>Syncopation, ties and triplets</source>
        <translation>Syncopes, liaisons et triolets</translation>
    </message>
    <message>
        <source>The beat and note values</source>
        <translation>Le temps et les valeurs de notes</translation>
    </message>
    <message>
        <source>Tonic, subdominant and dominant</source>
        <translation>Tonique, sous-dominante et dominante</translation>
    </message>
    <message>
        <source>Transposing instruments</source>
        <translation>Instruments transpositeurs</translation>
    </message>
    <message>
        <source>Triads: the four qualities</source>
        <translation>Accords de trois sons : les quatre couleurs</translation>
    </message>
    <message>
        <source>Tuning and intonation</source>
        <translation>Accord et justesse</translation>
    </message>
    <message>
        <source>Two against three</source>
        <translation>Deux contre trois</translation>
    </message>
    <message>
        <source>Writing down a melody</source>
        <translation>Noter une mélodie</translation>
    </message>
    <message>
        <source>Writing down a rhythm</source>
        <translation>Noter un rythme</translation>
    </message>
</context>
<context>
    <name>g_level.level_desc</name>
    <message>
        <source>3/8, 5/8, 6/8 and 7/8 on a drum or as a melody.</source>
        <translation>3/8, 5/8, 6/8 et 7/8 sur un tambour ou en mélodie.</translation>
    </message>
    <message>
        <source>6 and m6 chords with maj7 and m7, up or down.</source>
        <translation>Accords 6 et m6 avec maj7 et m7, en montant ou en descendant.</translation>
    </message>
    <message>
        <source>6, m6, maj9, 9 and m9 chords, name hidden.</source>
        <translation>Accords 6, m6, maj9, 9 et m9, nom masqué.</translation>
    </message>
    <message>
        <source>6/8, 9/8 or 12/8 on a drum: two, three or four dotted-crotchet beats in a bar.</source>
        <translation>6/8, 9/8 ou 12/8 sur un tambour : deux, trois ou quatre temps à la noire pointée par mesure.</translation>
    </message>
    <message>
        <source>A blues or a section of rhythm changes.</source>
        <translation>Un blues ou une section d’anatole.</translation>
    </message>
    <message>
        <source>A flute plays the note; sing it back in the octave it is played. Nothing is shown.</source>
        <translation>Une flûte joue la note ; rechantez-la dans l’octave où elle est jouée. Rien n’est affiché.</translation>
    </message>
    <message>
        <source>A major or a minor turnaround: I - VI - II - V or its minor form.</source>
        <translation>Un turnaround majeur ou mineur : I - VI - II - V ou sa forme mineure.</translation>
    </message>
    <message>
        <source>A major or minor triad is played as a block chord; sing its notes from the bottom up.</source>
        <translation>Un accord parfait majeur ou mineur est joué plaqué ; chantez ses notes du grave à l’aigu.</translation>
    </message>
    <message>
        <source>A major or minor triad is played as a block chord; sing its notes from the top down.</source>
        <translation>Un accord parfait majeur ou mineur est joué plaqué ; chantez ses notes de l’aigu au grave.</translation>
    </message>
    <message>
        <source>A major or minor triad is played one note after another from the bottom; sing it back.</source>
        <translation>Un accord parfait majeur ou mineur est joué note après note depuis le grave ; rechantez-le.</translation>
    </message>
    <message>
        <source>A major or minor triad is played one note after another from the top; sing it back.</source>
        <translation>Un accord parfait majeur ou mineur est joué note après note depuis l’aigu ; rechantez-le.</translation>
    </message>
    <message>
        <source>A note is named and shown; sing it into the microphone without hearing it first.</source>
        <translation>Une note est nommée et affichée ; chantez-la dans le microphone sans l’avoir entendue.</translation>
    </message>
    <message>
        <source>A quaver and two semiquavers, in either order, among quavers and semiquavers.</source>
        <translation>Une croche et deux doubles croches, dans un ordre ou dans l’autre, parmi des croches et des doubles croches.</translation>
    </message>
    <message>
        <source>A starting note, then a two-note chord grown from it by a semitone, a tone or a fourth. Write both on the staff.</source>
        <translation>Une note de départ, puis un accord de deux notes construit à partir d’elle par un demi-ton, un ton ou une quarte. Notez les deux sur la portée.</translation>
    </message>
    <message>
        <source>A starting note, then three chords of two, three and four notes, each growing out of the one before.</source>
        <translation>Une note de départ, puis trois accords de deux, trois et quatre notes, chacun issu du précédent.</translation>
    </message>
    <message>
        <source>A starting note, then two chords of two and three notes, each growing out of the one before.</source>
        <translation>Une note de départ, puis deux accords de deux et trois notes, chacun issu du précédent.</translation>
    </message>
    <message>
        <source>A straight rock beat in four or a waltz in three.</source>
        <translation>Un rythme rock droit à quatre temps ou une valse à trois temps.</translation>
    </message>
    <message>
        <source>A violin plays the note; sing it back in the octave it is played. Nothing is shown.</source>
        <translation>Un violon joue la note ; rechantez-la dans l’octave où elle est jouée. Rien n’est affiché.</translation>
    </message>
    <message>
        <source>Adds the four-on-the-floor bass drum and open hi-hats of disco.</source>
        <translation>Ajoute la grosse caisse sur chaque temps et la charleston ouverte du disco.</translation>
    </message>
    <message>
        <source>Adds the imperfect cadence, which ends on the dominant, in major keys.</source>
        <translation>Ajoute la demi-cadence, qui se termine sur la dominante, dans les tonalités majeures.</translation>
    </message>
    <message>
        <source>After a perfect cadence, write eight notes in a major or minor key of up to three accidentals, or name their scale degrees.</source>
        <translation>Après une cadence parfaite, notez huit notes dans une tonalité majeure ou mineure jusqu’à trois altérations, ou nommez leurs degrés.</translation>
    </message>
    <message>
        <source>After a perfect cadence, write or name sixteen notes in any clef and any key of up to seven sharps or flats. No note is given.</source>
        <translation>Après une cadence parfaite, notez ou nommez seize notes dans n’importe quelle clé et n’importe quelle tonalité jusqu’à sept dièses ou sept bémols. Aucune note n’est donnée.</translation>
    </message>
    <message>
        <source>After a perfect cadence, write or name twelve notes in any of the four clefs, in keys of up to four accidentals. No note is given.</source>
        <translation>Après une cadence parfaite, notez ou nommez douze notes dans l’une des quatre clés, dans des tonalités jusqu’à quatre altérations. Aucune note n’est donnée.</translation>
    </message>
    <message>
        <source>After a perfect cadence, write ten notes in the treble, alto or bass clef, in keys of up to three accidentals.</source>
        <translation>Après une cadence parfaite, notez dix notes en clé de sol, en clé d’ut 3e ligne ou en clé de fa, dans des tonalités jusqu’à trois altérations.</translation>
    </message>
    <message>
        <source>After the tonic chord of C major, write three notes of the tonic triad on the treble staff. The first note is given.</source>
        <translation>Après l’accord de tonique de do majeur, notez trois notes de l’accord de tonique sur la portée en clé de sol. La première note est donnée.</translation>
    </message>
    <message>
        <source>After the tonic chord, name the scale degree of four notes on the first five degrees of C, G or F major. The first note is given.</source>
        <translation>Après l’accord de tonique, nommez le degré de quatre notes sur les cinq premiers degrés de do, sol ou fa majeur. La première note est donnée.</translation>
    </message>
    <message>
        <source>After the tonic chord, write five notes over the whole major scale, in keys of up to two sharps or flats, in the treble or bass clef.</source>
        <translation>Après l’accord de tonique, notez cinq notes sur toute la gamme majeure, dans des tonalités jusqu’à deux dièses ou deux bémols, en clé de sol ou en clé de fa.</translation>
    </message>
    <message>
        <source>After the tonic chord, write four notes on the first five degrees of C, G or F major. The first note is given.</source>
        <translation>Après l’accord de tonique, notez quatre notes sur les cinq premiers degrés de do, sol ou fa majeur. La première note est donnée.</translation>
    </message>
    <message>
        <source>After the tonic note, write six notes in a minor key of up to two sharps or flats, harmonic or melodic form.</source>
        <translation>Après la tonique, notez six notes dans une tonalité mineure jusqu’à deux dièses ou deux bémols, forme harmonique ou mélodique.</translation>
    </message>
    <message>
        <source>All eight chord pairs in major and minor keys, with IV6 - V in minor keys, alone or ending a melody.</source>
        <translation>Les huit paires d’accords dans les tonalités majeures et mineures, avec IV6 - V en mineur, seules ou à la fin d’une mélodie.</translation>
    </message>
    <message>
        <source>All five blues forms, the Parker and Coltrane blues among them.</source>
        <translation>Les cinq formes de blues, dont les blues de Parker et de Coltrane.</translation>
    </message>
    <message>
        <source>All five forms, on one sound or on different sounds.</source>
        <translation>Les cinq formes, sur un même son ou sur des sons différents.</translation>
    </message>
    <message>
        <source>All four cadences in major and minor keys.</source>
        <translation>Les quatre cadences dans les tonalités majeures et mineures.</translation>
    </message>
    <message>
        <source>All nine chord types including the dominant 7th, broken or block; one note changes.</source>
        <translation>Les neuf types d’accords, y compris la septième de dominante, arpégés ou plaqués ; une note change.</translation>
    </message>
    <message>
        <source>All nine chord types, broken or block; a different second chord changes two notes.</source>
        <translation>Les neuf types d’accords, arpégés ou plaqués ; un deuxième accord différent change deux notes.</translation>
    </message>
    <message>
        <source>Any of the seventeen rhythm styles.</source>
        <translation>L’un des dix-sept styles rythmiques.</translation>
    </message>
    <message>
        <source>Any of the six metres, on a drum or as a melody, tapped to the semiquaver; start before bar 3.</source>
        <translation>L’une des six mesures, sur un tambour ou en mélodie, frappée à la double croche ; commencez avant la mesure 3.</translation>
    </message>
    <message>
        <source>Any of the twelve jazz forms.</source>
        <translation>L’une des douze formes jazz.</translation>
    </message>
    <message>
        <source>Any of the twelve time signatures, on a drum or as a melody.</source>
        <translation>L’un des douze chiffrages de mesure, sur un tambour ou en mélodie.</translation>
    </message>
    <message>
        <source>Are two bars of 4/4 on a drum the same, or has one bar changed?</source>
        <translation>Deux mesures à 4/4 sur un tambour sont-elles identiques, ou une mesure a-t-elle changé ?</translation>
    </message>
    <message>
        <source>As before, but the chord is not named.</source>
        <translation>Comme précédemment, mais l’accord n’est pas nommé.</translation>
    </message>
    <message>
        <source>As before, but the chord is not named: listen for its quality.</source>
        <translation>Comme précédemment, mais l’accord n’est pas nommé : écoutez sa couleur.</translation>
    </message>
    <message>
        <source>Bebop dominant, bebop major or Mixolydian, played upwards.</source>
        <translation>Bebop dominante, bebop majeure ou mixolydien, joués en montant.</translation>
    </message>
    <message>
        <source>Binary or ternary form, all on one sound: listen for the return of the opening.</source>
        <translation>Forme binaire ou ternaire, tout sur un même son : écoutez le retour du début.</translation>
    </message>
    <message>
        <source>Binary, ternary or rondo (ABACA), each section on its own sound.</source>
        <translation>Binaire, ternaire ou rondo (ABACA), chaque section sur son propre son.</translation>
    </message>
    <message>
        <source>Binary, ternary or rondo form on one sound.</source>
        <translation>Forme binaire, ternaire ou rondo sur un même son.</translation>
    </message>
    <message>
        <source>Binary, ternary, rondo or AABA form on one sound.</source>
        <translation>Forme binaire, ternaire, rondo ou AABA sur un même son.</translation>
    </message>
    <message>
        <source>Binary, ternary, rondo or AABA form, each section on its own sound.</source>
        <translation>Forme binaire, ternaire, rondo ou AABA, chaque section sur son propre son.</translation>
    </message>
    <message>
        <source>Binary, ternary, rondo, AABA or theme and variations, each section on its own sound.</source>
        <translation>Binaire, ternaire, rondo, AABA ou thème et variations, chaque section sur son propre son.</translation>
    </message>
    <message>
        <source>Borrowed chords from the tonic minor together with the Neapolitan sixth in major; the Neapolitan sixth and VII in minor.</source>
        <translation>Accords empruntés au mineur homonyme avec la sixte napolitaine en majeur ; la sixte napolitaine et VII en mineur.</translation>
    </message>
    <message>
        <source>Both in three: the oom-pah-pah of the waltz or the swung ride of the jazz waltz.</source>
        <translation>Toutes deux à trois temps : le « poum-tchac-tchac » de la valse ou la ride ternaire de la valse jazz.</translation>
    </message>
    <message>
        <source>Chords I, IV and V in major keys and i, iv and V in minor keys, with keys of up to two sharps or flats.</source>
        <translation>Accords I, IV et V dans les tonalités majeures et i, iv et V dans les tonalités mineures, jusqu’à deux dièses ou deux bémols à l’armure.</translation>
    </message>
    <message>
        <source>Chords borrowed from the tonic minor in major keys: i, iv, bVI, bVII, iiø7 and iv7.</source>
        <translation>Accords empruntés au mineur homonyme dans les tonalités majeures : i, iv, bVI, bVII, iiø7 et iv7.</translation>
    </message>
    <message>
        <source>Coltrane changes and slash chords in all keys over a walking bass.</source>
        <translation>Les « Coltrane changes » et des accords sur basse dans toutes les tonalités, sur une walking bass.</translation>
    </message>
    <message>
        <source>Compare the first and last notes of a 2 bar melody.</source>
        <translation>Comparez la première et la dernière note d’une mélodie de 2 mesures.</translation>
    </message>
    <message>
        <source>Compare the first and last notes of a 4 bar melody.</source>
        <translation>Comparez la première et la dernière note d’une mélodie de 4 mesures.</translation>
    </message>
    <message>
        <source>Compare the first and last notes of an 8 bar melody.</source>
        <translation>Comparez la première et la dernière note d’une mélodie de 8 mesures.</translation>
    </message>
    <message>
        <source>Compound figures beginning with a crotchet, quaver or semiquaver rest.</source>
        <translation>Figures composées commençant par un soupir, un demi-soupir ou un quart de soupir.</translation>
    </message>
    <message>
        <source>Correct a copy of the first rhythm so that it matches the second.</source>
        <translation>Corrigez une copie du premier rythme pour qu’elle corresponde au second.</translation>
    </message>
    <message>
        <source>Cycles of fifths, descending II - Vs and other progressions of the standard repertoire.</source>
        <translation>Cycles de quintes, II - V descendants et autres enchaînements du répertoire des standards.</translation>
    </message>
    <message>
        <source>Does the passage modulate from a major key to its dominant or its subdominant? Keys with up to one sharp or flat.</source>
        <translation>Le passage module-t-il d’une tonalité majeure vers sa dominante ou sa sous-dominante ? Tonalités jusqu’à un dièse ou un bémol.</translation>
    </message>
    <message>
        <source>Dominant chords with altered fifths, ninths and elevenths: 7b5, 7#5, 7b9, 7#9, 7#11 and the altered dominant.</source>
        <translation>Accords de dominante avec quinte, neuvième et onzième altérées : 7b5, 7#5, 7b9, 7#9, 7#11 et la dominante altérée.</translation>
    </message>
    <message>
        <source>Dominant minor, subdominant minor, tonic major and relative major, from minor keys with up to three sharps or flats.</source>
        <translation>Dominante mineure, sous-dominante mineure, homonyme majeur et relatif majeur, depuis des tonalités mineures jusqu’à trois dièses ou trois bémols.</translation>
    </message>
    <message>
        <source>Dominant, subdominant or relative minor, from keys with up to two sharps or flats.</source>
        <translation>Dominante, sous-dominante ou relatif mineur, depuis des tonalités jusqu’à deux dièses ou deux bémols.</translation>
    </message>
    <message>
        <source>Drum rhythms and melodies with dotted crotchets; start before bar 4.</source>
        <translation>Rythmes de batterie et mélodies avec des noires pointées ; commencez avant la mesure 4.</translation>
    </message>
    <message>
        <source>Early jazz, swing and the jazz waltz.</source>
        <translation>Le jazz des origines, le swing et la valse jazz.</translation>
    </message>
    <message>
        <source>Eight bars in every key and time signature, with rests and quaver triplets. A perfect cadence is played first and no note is given.</source>
        <translation>Huit mesures dans toutes les tonalités et toutes les mesures, avec des silences et des triolets de croches. Une cadence parfaite est jouée d’abord et aucune note n’est donnée.</translation>
    </message>
    <message>
        <source>Eight bars in every key and time signature, with rests and triplets. Any question type, with four changes of up to an octave.</source>
        <translation>Huit mesures dans toutes les tonalités et toutes les mesures, avec des silences et des triolets. N’importe quel type de question, avec quatre modifications d’une octave au plus.</translation>
    </message>
    <message>
        <source>Eight bars in keys of up to four sharps or flats. No note is given: find the first note from the tonic chord.</source>
        <translation>Huit mesures dans des tonalités jusqu’à quatre dièses ou quatre bémols. Aucune note n’est donnée : trouvez la première note à partir de l’accord de tonique.</translation>
    </message>
    <message>
        <source>Eight notes in major and harmonic minor keys.</source>
        <translation>Huit notes en majeur et en mineur harmonique.</translation>
    </message>
    <message>
        <source>Eight notes; only the tonic chord is played, so find the first note yourself.</source>
        <translation>Huit notes ; seul l’accord de tonique est joué : trouvez vous-même la première note.</translation>
    </message>
    <message>
        <source>Eleventh and thirteenth chords: m11, 11, maj7#11, 9#11, 13, maj13 and m13.</source>
        <translation>Accords de onzième et de treizième : m11, 11, maj7#11, 9#11, 13, maj13 et m13.</translation>
    </message>
    <message>
        <source>Every distinct scale, played up, down, or up and back down.</source>
        <translation>Toutes les gammes distinctes, jouées en montant, en descendant, ou en montant puis en descendant.</translation>
    </message>
    <message>
        <source>Every figure of quavers and semiquavers in a crotchet beat, the syncopated semiquaver-quaver-semiquaver included.</source>
        <translation>Toutes les figures de croches et de doubles croches sur un temps à la noire, y compris la syncope double croche-croche-double croche.</translation>
    </message>
    <message>
        <source>Every figure of quavers and semiquavers in a dotted-crotchet beat.</source>
        <translation>Toutes les figures de croches et de doubles croches sur un temps à la noire pointée.</translation>
    </message>
    <message>
        <source>Every interval from a minor 2nd to an octave, with both notes sounding together.</source>
        <translation>Tous les intervalles de la seconde mineure à l’octave, les deux notes sonnant ensemble.</translation>
    </message>
    <message>
        <source>Every interval from a minor 2nd to an octave; both intervals rise or both fall.</source>
        <translation>Tous les intervalles de la seconde mineure à l’octave ; les deux intervalles montent ou les deux descendent.</translation>
    </message>
    <message>
        <source>Every interval melodic or harmonic, in any direction, and the name is not shown.</source>
        <translation>Tous les intervalles, mélodiques ou harmoniques, dans tous les sens, et le nom n’est pas affiché.</translation>
    </message>
    <message>
        <source>Every interval rising or falling; the second interval starts up to a perfect 5th away from the first.</source>
        <translation>Tous les intervalles, ascendants ou descendants ; le deuxième intervalle commence jusqu’à une quinte juste du premier.</translation>
    </message>
    <message>
        <source>Every interval sounding as a chord; sing it back bottom to top or top to bottom as asked.</source>
        <translation>Chaque intervalle sonne comme un accord ; rechantez-le du grave à l’aigu ou de l’aigu au grave, comme demandé.</translation>
    </message>
    <message>
        <source>Every interval, rising, falling or harmonic, from starting notes up to an octave apart; the second interval may go the other way.</source>
        <translation>Tous les intervalles, ascendants, descendants ou harmoniques, depuis des notes de départ distantes d’une octave au plus ; le deuxième intervalle peut aller dans l’autre sens.</translation>
    </message>
    <message>
        <source>Every jazz scale, played upwards or downwards.</source>
        <translation>Toutes les gammes de jazz, jouées en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Every modulation from a major or a minor key, with up to four sharps or flats.</source>
        <translation>Toutes les modulations depuis une tonalité majeure ou mineure, jusqu’à quatre dièses ou quatre bémols.</translation>
    </message>
    <message>
        <source>Every rhythm element of simple and compound time, rests included.</source>
        <translation>Tous les éléments rythmiques de la mesure simple et composée, silences compris.</translation>
    </message>
    <message>
        <source>Every seventh chord quality in jazz voicings: maj7, m7, 7, m7b5, dim7, m(maj7), maj7#5 and 7sus4.</source>
        <translation>Toutes les couleurs d’accords de septième dans des dispositions jazz : maj7, m7, 7, m7b5, dim7, m(maj7), maj7#5 et 7sus4.</translation>
    </message>
    <message>
        <source>Extracts with semiquavers and dotted quavers in simple time; tap to the semiquaver.</source>
        <translation>Extraits avec des doubles croches et des croches pointées en mesure simple ; frappez à la double croche.</translation>
    </message>
    <message>
        <source>Figures beginning with a quaver, semiquaver or dotted quaver rest.</source>
        <translation>Figures commençant par un demi-soupir, un quart de soupir ou un demi-soupir pointé.</translation>
    </message>
    <message>
        <source>Figures of both kinds: the count-in tells you whether the beat is a crotchet or a dotted crotchet.</source>
        <translation>Figures des deux sortes : le décompte vous indique si le temps est une noire ou une noire pointée.</translation>
    </message>
    <message>
        <source>Five notes over the whole major scale.</source>
        <translation>Cinq notes sur toute la gamme majeure.</translation>
    </message>
    <message>
        <source>Five or seven crotchet beats in a bar among 3/4 and 4/4, on a drum or as a melody.</source>
        <translation>Cinq ou sept temps à la noire par mesure, parmi des 3/4 et 4/4, sur un tambour ou en mélodie.</translation>
    </message>
    <message>
        <source>Four bars in 2/4, 3/4 or 4/4 with semibreves to quavers, dotted notes and crotchet rests.</source>
        <translation>Quatre mesures à 2/4, 3/4 ou 4/4 de la ronde à la croche, avec des notes pointées et des soupirs.</translation>
    </message>
    <message>
        <source>Four bars in any of the seven time signatures, with rests.</source>
        <translation>Quatre mesures dans l’un des sept chiffrages de mesure, avec des silences.</translation>
    </message>
    <message>
        <source>Four bars in major and harmonic minor keys, with rests. The tonic note is played first.</source>
        <translation>Quatre mesures en majeur et en mineur harmonique, avec des silences. La tonique est jouée d’abord.</translation>
    </message>
    <message>
        <source>Four bars in major and harmonic minor keys. Say whether the melodies differ, or highlight the two changed notes.</source>
        <translation>Quatre mesures en majeur et en mineur harmonique. Dites si les mélodies diffèrent, ou mettez en évidence les deux notes modifiées.</translation>
    </message>
    <message>
        <source>Four bars in simple or compound time mixing every value, rest, dot, syncopation and tuplet so far.</source>
        <translation>Quatre mesures en mesure simple ou composée mêlant toutes les valeurs, silences, points, syncopes et n-olets vus jusqu’ici.</translation>
    </message>
    <message>
        <source>Four bars in simple or compound time with two bars changed: highlight or notate the changes.</source>
        <translation>Quatre mesures en mesure simple ou composée dont deux ont changé : mettez en évidence ou notez les modifications.</translation>
    </message>
    <message>
        <source>Four bars in simple time with two bars changed: say whether they differ or highlight the changes.</source>
        <translation>Quatre mesures en mesure simple dont deux ont changé : dites si elles diffèrent ou mettez en évidence les modifications.</translation>
    </message>
    <message>
        <source>Four bars in treble or bass clef with leaps of up to an octave, in simple and compound time.</source>
        <translation>Quatre mesures en clé de sol ou en clé de fa avec des sauts jusqu’à l’octave, en mesure simple et composée.</translation>
    </message>
    <message>
        <source>Four bars in treble or bass clef, up to two sharps or flats. Correct the two changed notes.</source>
        <translation>Quatre mesures en clé de sol ou en clé de fa, jusqu’à deux dièses ou deux bémols. Corrigez les deux notes modifiées.</translation>
    </message>
    <message>
        <source>Four bars of 2/4, 3/4 or 4/4 with quavers, in keys of up to two sharps or flats.</source>
        <translation>Quatre mesures à 2/4, 3/4 ou 4/4 avec des croches, dans des tonalités jusqu’à deux dièses ou deux bémols.</translation>
    </message>
    <message>
        <source>Four bars of 6/8 in major and minor keys of up to two sharps or flats.</source>
        <translation>Quatre mesures à 6/8 dans des tonalités majeures et mineures jusqu’à deux dièses ou deux bémols.</translation>
    </message>
    <message>
        <source>Four bars of 6/8. Two notes move by a step (a minor or major 2nd): highlight them.</source>
        <translation>Quatre mesures à 6/8. Deux notes bougent par degré conjoint (seconde mineure ou majeure) : mettez-les en évidence.</translation>
    </message>
    <message>
        <source>Four bars of simple-time rhythms mixing dots, quavers and semiquavers; taps within a semiquaver count.</source>
        <translation>Quatre mesures de rythmes en mesure simple mêlant points, croches et doubles croches ; une frappe compte à une double croche près.</translation>
    </message>
    <message>
        <source>Four bars on a drum in crotchets and minims: is the metre two or three beats in a bar?</source>
        <translation>Quatre mesures sur un tambour en noires et blanches : la mesure est-elle à deux ou à trois temps ?</translation>
    </message>
    <message>
        <source>Four bars on a drum in crotchets, minims and longer notes: three or four beats in a bar?</source>
        <translation>Quatre mesures sur un tambour en noires, blanches et valeurs plus longues : trois ou quatre temps par mesure ?</translation>
    </message>
    <message>
        <source>Four bars on a drum with quavers added: 2/4, 3/4 or 4/4.</source>
        <translation>Quatre mesures sur un tambour avec en plus des croches : 2/4, 3/4 ou 4/4.</translation>
    </message>
    <message>
        <source>Four bars with rests, up to three sharps or flats, in simple and compound time. Any of the three question types, with three changes.</source>
        <translation>Quatre mesures avec des silences, jusqu’à trois dièses ou trois bémols, en mesure simple et composée. L’un des trois types de questions, avec trois modifications.</translation>
    </message>
    <message>
        <source>Four notes on the first five degrees of C, G or F major.</source>
        <translation>Quatre notes sur les cinq premiers degrés de do, sol ou fa majeur.</translation>
    </message>
    <message>
        <source>Four quicker bars in simple or compound time with syncopation and semiquavers; taps within a semiquaver count.</source>
        <translation>Quatre mesures plus rapides en mesure simple ou composée, avec syncopes et doubles croches ; une frappe compte à une double croche près.</translation>
    </message>
    <message>
        <source>Four-bar melodies in 2/4, 3/4, 4/4 or 6/8.</source>
        <translation>Mélodies de quatre mesures à 2/4, 3/4, 4/4 ou 6/8.</translation>
    </message>
    <message>
        <source>Highlight changes in rhythms with semiquavers and dotted quavers.</source>
        <translation>Mettez en évidence les modifications dans des rythmes avec des doubles croches et des croches pointées.</translation>
    </message>
    <message>
        <source>I - VI - II - V, III - VI - II - V and their relatives, in keys of up to two accidentals.</source>
        <translation>I - VI - II - V, III - VI - II - V et leurs variantes, dans des tonalités jusqu’à deux altérations.</translation>
    </message>
    <message>
        <source>I, IV and V in C, G and F major, ending with a perfect or plagal cadence.</source>
        <translation>I, IV et V en do, sol et fa majeur, avec une cadence parfaite ou plagale à la fin.</translation>
    </message>
    <message>
        <source>I, IV, V and V7 in C, G, F and D major, i, iv, V and V7 in A, E and D minor.</source>
        <translation>I, IV, V et V7 en do, sol, fa et ré majeur, i, iv, V et V7 en la, mi et ré mineur.</translation>
    </message>
    <message>
        <source>I, IV, V and V7 in major keys, i, iv, V and V7 in minor keys.</source>
        <translation>I, IV, V et V7 dans les tonalités majeures, i, iv, V et V7 dans les tonalités mineures.</translation>
    </message>
    <message>
        <source>Ionian, Dorian, Mixolydian, Lydian or Aeolian, played upwards.</source>
        <translation>Ionien, dorien, mixolydien, lydien ou éolien, joués en montant.</translation>
    </message>
    <message>
        <source>Is a note high or low, and how many beats are in a bar?</source>
        <translation>Une note est-elle aiguë ou grave, et combien de temps y a-t-il par mesure ?</translation>
    </message>
    <message>
        <source>Is the cadence perfect (V - I) or plagal (IV - I)? A tonic chord is played first, in major keys.</source>
        <translation>La cadence est-elle parfaite (V - I) ou plagale (IV - I) ? Un accord de tonique est joué d’abord, dans les tonalités majeures.</translation>
    </message>
    <message>
        <source>Is the chord major or minor? Played as a block chord.</source>
        <translation>L’accord est-il majeur ou mineur ? Joué en accord plaqué.</translation>
    </message>
    <message>
        <source>Is the chord major or minor? The notes are played one after another, from the bottom up.</source>
        <translation>L’accord est-il majeur ou mineur ? Les notes sont jouées l’une après l’autre, du grave à l’aigu.</translation>
    </message>
    <message>
        <source>Is the piece in binary (AB) or ternary (ABA) form? Each section has its own sound.</source>
        <translation>Le morceau est-il en forme binaire (AB) ou ternaire (ABA) ? Chaque section a son propre son.</translation>
    </message>
    <message>
        <source>Is the progression a major or a minor II - V - I?</source>
        <translation>L’enchaînement est-il un II - V - I majeur ou mineur ?</translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are a minor or major 3rd apart.</source>
        <translation>La deuxième note est-elle plus aiguë ou plus grave que la première ? Les notes sont distantes d’une tierce mineure ou majeure.</translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are a perfect 4th to a major 6th apart.</source>
        <translation>La deuxième note est-elle plus aiguë ou plus grave que la première ? Les notes sont distantes d’une quarte juste à une sixte majeure.</translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are a perfect 5th to an octave apart.</source>
        <translation>La deuxième note est-elle plus aiguë ou plus grave que la première ? Les notes sont distantes d’une quinte juste à une octave.</translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are only a semitone or a tone apart.</source>
        <translation>La deuxième note est-elle plus aiguë ou plus grave que la première ? Les notes ne sont distantes que d’un demi-ton ou d’un ton.</translation>
    </message>
    <message>
        <source>Is the second note higher than, lower than or the same as the first? From a unison to an octave.</source>
        <translation>La deuxième note est-elle plus aiguë, plus grave ou identique à la première ? De l’unisson à l’octave.</translation>
    </message>
    <message>
        <source>Is the second note higher than, lower than or the same as the first? The notes are at most a tone apart.</source>
        <translation>La deuxième note est-elle plus aiguë, plus grave ou identique à la première ? Les notes sont distantes d’un ton au plus.</translation>
    </message>
    <message>
        <source>Is the second note of a unison or an octave sharp or flat? It is 20 cents out of tune.</source>
        <translation>La deuxième note d’un unisson ou d’une octave est-elle trop haute ou trop basse ? Elle est fausse de 20 cents.</translation>
    </message>
    <message>
        <source>Is the second note of a unison sharp or flat? It is 25 cents out of tune.</source>
        <translation>La deuxième note d’un unisson est-elle trop haute ou trop basse ? Elle est fausse de 25 cents.</translation>
    </message>
    <message>
        <source>Is the second note of a unison sharp or flat? It is 40 cents out of tune.</source>
        <translation>La deuxième note d’un unisson est-elle trop haute ou trop basse ? Elle est fausse de 40 cents.</translation>
    </message>
    <message>
        <source>Major 7th and minor 7th chords with the dominant 7th: maj7, m7 and 7.</source>
        <translation>Accords de septième majeure et de septième mineure avec la septième de dominante : maj7, m7 et 7.</translation>
    </message>
    <message>
        <source>Major 7th, dominant 7th, minor 7th, half-diminished 7th and diminished 7th chords, name hidden.</source>
        <translation>Accords de septième majeure, de septième de dominante, de septième mineure, de septième de sensible (demi-diminué) et de septième diminuée, nom masqué.</translation>
    </message>
    <message>
        <source>Major 7th, dominant 7th, minor 7th, half-diminished 7th and diminished 7th chords, up or down.</source>
        <translation>Accords de septième majeure, de septième de dominante, de septième mineure, de septième de sensible (demi-diminué) et de septième diminuée, en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Major 7th, dominant 7th, minor 7th, half-diminished 7th and diminished 7th chords.</source>
        <translation>Accords de septième majeure, de septième de dominante, de septième mineure, de septième de sensible (demi-diminué) et de septième diminuée.</translation>
    </message>
    <message>
        <source>Major 7th, minor 7th and dominant 7th chords with the half-diminished (m7b5) and diminished 7th chords.</source>
        <translation>Accords de septième majeure, de septième mineure et de septième de dominante avec les accords demi-diminué (m7b5) et de septième diminuée.</translation>
    </message>
    <message>
        <source>Major and minor triads in every position; sing the top, middle, bottom note or the root, as asked.</source>
        <translation>Accords parfaits majeurs et mineurs dans toutes les positions ; chantez la note supérieure, médiane, inférieure ou la fondamentale, comme demandé.</translation>
    </message>
    <message>
        <source>Major and minor triads in root position and both inversions, as block chords; one note changes.</source>
        <translation>Accords parfaits majeurs et mineurs à l’état fondamental et dans leurs deux renversements, plaqués ; une note change.</translation>
    </message>
    <message>
        <source>Major and minor triads in root position and both inversions, name hidden.</source>
        <translation>Accords parfaits majeurs et mineurs à l’état fondamental et dans leurs deux renversements, nom masqué.</translation>
    </message>
    <message>
        <source>Major and minor triads in root position and both inversions, up or down.</source>
        <translation>Accords parfaits majeurs et mineurs à l’état fondamental et dans leurs deux renversements, en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Major and minor triads in root position and both inversions; sing the root of the chord.</source>
        <translation>Accords parfaits majeurs et mineurs à l’état fondamental et dans leurs deux renversements ; chantez la fondamentale de l’accord.</translation>
    </message>
    <message>
        <source>Major and minor triads in root position, first inversion and second inversion.</source>
        <translation>Accords parfaits majeurs et mineurs à l’état fondamental, au premier et au deuxième renversement.</translation>
    </message>
    <message>
        <source>Major and minor triads in root position; sing the top, middle or bottom note.</source>
        <translation>Accords parfaits majeurs et mineurs à l’état fondamental ; chantez la note supérieure, médiane ou inférieure.</translation>
    </message>
    <message>
        <source>Major and minor triads with the dominant 7th and the diminished 7th chord.</source>
        <translation>Accords parfaits majeurs et mineurs avec l’accord de septième de dominante et l’accord de septième diminuée.</translation>
    </message>
    <message>
        <source>Major or minor triads, and two or three beats in a bar.</source>
        <translation>Accords parfaits majeurs ou mineurs, et deux ou trois temps par mesure.</translation>
    </message>
    <message>
        <source>Major pentatonic, minor pentatonic or blues scale, played upwards.</source>
        <translation>Pentatonique majeure, pentatonique mineure ou gamme blues, jouées en montant.</translation>
    </message>
    <message>
        <source>Major triads in root position; sing the top, middle or bottom note.</source>
        <translation>Accords parfaits majeurs à l’état fondamental ; chantez la note supérieure, médiane ou inférieure.</translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, broken or as block chords, sung back in the order asked.</source>
        <translation>Accords parfaits majeurs et mineurs, accords de quinte augmentée et diminuée, arpégés ou plaqués, rechantés dans l’ordre demandé.</translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, broken or block; one note changes in a different second chord.</source>
        <translation>Accords parfaits majeurs et mineurs, accords de quinte augmentée et diminuée, arpégés ou plaqués ; un deuxième accord différent change une note.</translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, sung downward from the top note.</source>
        <translation>Accords parfaits majeurs et mineurs, accords de quinte augmentée et diminuée, chantés en descendant depuis la note supérieure.</translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, sung upward from the root.</source>
        <translation>Accords parfaits majeurs et mineurs, accords de quinte augmentée et diminuée, chantés en montant depuis la fondamentale.</translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, sung upward or downward as named.</source>
        <translation>Accords parfaits majeurs et mineurs, accords de quinte augmentée et diminuée, chantés en montant ou en descendant selon l’indication.</translation>
    </message>
    <message>
        <source>Major, minor, augmented or diminished triads, arpeggiated upwards or downwards.</source>
        <translation>Accords parfaits majeurs et mineurs, accords de quinte augmentée ou diminuée, arpégés en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Major, minor, augmented or diminished triads, played as a block chord.</source>
        <translation>Accords parfaits majeurs et mineurs, accords de quinte augmentée ou diminuée, joués en accord plaqué.</translation>
    </message>
    <message>
        <source>Major, natural minor, pentatonics, Dorian and Mixolydian, played upwards.</source>
        <translation>Majeure, mineure naturelle, pentatoniques, dorien et mixolydien, joués en montant.</translation>
    </message>
    <message>
        <source>Minor keys with the Neapolitan sixth, the diminished seventh and its inversions and the minor dominant.</source>
        <translation>Tonalités mineures avec la sixte napolitaine, la septième diminuée et ses renversements, et la dominante mineure.</translation>
    </message>
    <message>
        <source>Minor triads in root position; sing the top, middle or bottom note.</source>
        <translation>Accords parfaits mineurs à l’état fondamental ; chantez la note supérieure, médiane ou inférieure.</translation>
    </message>
    <message>
        <source>Name both notes of a pair a major 3rd to an octave apart, any of the twelve notes.</source>
        <translation>Nommez les deux notes d’une paire distantes d’une tierce majeure à une octave, parmi les douze notes.</translation>
    </message>
    <message>
        <source>Name both notes of a pair of white keys a perfect 5th to an octave apart.</source>
        <translation>Nommez les deux notes d’une paire de touches blanches distantes d’une quinte juste à une octave.</translation>
    </message>
    <message>
        <source>Name every note of a major or minor triad in root position.</source>
        <translation>Nommez chaque note d’un accord parfait majeur ou mineur à l’état fondamental.</translation>
    </message>
    <message>
        <source>Name every note of a major, minor, augmented or diminished triad or a dominant 7th.</source>
        <translation>Nommez chaque note d’un accord parfait majeur ou mineur, d’un accord de quinte augmentée ou diminuée ou d’un accord de septième de dominante.</translation>
    </message>
    <message>
        <source>Name the cadence in the middle of an eight-bar melody and the one at its end.</source>
        <translation>Nommez la cadence au milieu d’une mélodie de huit mesures et celle de la fin.</translation>
    </message>
    <message>
        <source>Name the cadences or their chords: every cadence in major and minor keys, alone or in a melody.</source>
        <translation>Nommez les cadences ou leurs accords : toutes les cadences dans les tonalités majeures et mineures, seules ou dans une mélodie.</translation>
    </message>
    <message>
        <source>Name the chords of short progressions of I and V in C major.</source>
        <translation>Nommez les accords de courts enchaînements de I et V en do majeur.</translation>
    </message>
    <message>
        <source>Name the church mode played upwards or downwards.</source>
        <translation>Nommez le mode ecclésiastique joué en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Name the church mode played upwards.</source>
        <translation>Nommez le mode ecclésiastique joué en montant.</translation>
    </message>
    <message>
        <source>Name the falling interval, from a minor 2nd to an octave.</source>
        <translation>Nommez l’intervalle descendant, de la seconde mineure à l’octave.</translation>
    </message>
    <message>
        <source>Name the falling interval: 2nds, 3rds, perfect 4th, perfect 5th or octave.</source>
        <translation>Nommez l’intervalle descendant : secondes, tierces, quarte juste, quinte juste ou octave.</translation>
    </message>
    <message>
        <source>Name the interval whose notes sound together, from a minor 2nd to an octave.</source>
        <translation>Nommez l’intervalle dont les notes sonnent ensemble, de la seconde mineure à l’octave.</translation>
    </message>
    <message>
        <source>Name the interval, rising or falling, from a minor 2nd to two octaves.</source>
        <translation>Nommez l’intervalle, ascendant ou descendant, de la seconde mineure à la double octave.</translation>
    </message>
    <message>
        <source>Name the interval, rising, falling or harmonic, from a unison to an octave.</source>
        <translation>Nommez l’intervalle, ascendant, descendant ou harmonique, de l’unisson à l’octave.</translation>
    </message>
    <message>
        <source>Name the key a major-key passage modulates to: its dominant or subdominant.</source>
        <translation>Nommez la tonalité vers laquelle module un passage en majeur : sa dominante ou sa sous-dominante.</translation>
    </message>
    <message>
        <source>Name the key reached by any of the four modulations from a major key.</source>
        <translation>Nommez la tonalité atteinte par l’une des quatre modulations depuis une tonalité majeure.</translation>
    </message>
    <message>
        <source>Name the key reached by the modulations from a minor key.</source>
        <translation>Nommez la tonalité atteinte par les modulations depuis une tonalité mineure.</translation>
    </message>
    <message>
        <source>Name the melodic minor scale or mode played upwards.</source>
        <translation>Nommez la gamme mineure mélodique ou le mode qui en est issu, joué en montant.</translation>
    </message>
    <message>
        <source>Name the minor scale played upwards, or up and back down.</source>
        <translation>Nommez la gamme mineure jouée en montant, ou en montant puis en descendant.</translation>
    </message>
    <message>
        <source>Name the minor scale played upwards: natural, harmonic or melodic.</source>
        <translation>Nommez la gamme mineure jouée en montant : naturelle, harmonique ou mélodique.</translation>
    </message>
    <message>
        <source>Name the mode played upwards: Ionian, Dorian or Mixolydian.</source>
        <translation>Nommez le mode joué en montant : ionien, dorien ou mixolydien.</translation>
    </message>
    <message>
        <source>Name the modulation or the key it reaches, all nine types, from keys with up to seven sharps or flats.</source>
        <translation>Nommez la modulation ou la tonalité atteinte, les neuf types, depuis des tonalités jusqu’à sept dièses ou sept bémols.</translation>
    </message>
    <message>
        <source>Name the pentatonic scale played upwards.</source>
        <translation>Nommez la gamme pentatonique jouée en montant.</translation>
    </message>
    <message>
        <source>Name the rising interval, from a minor 2nd to an octave.</source>
        <translation>Nommez l’intervalle ascendant, de la seconde mineure à l’octave.</translation>
    </message>
    <message>
        <source>Name the rising interval, from an octave to two octaves.</source>
        <translation>Nommez l’intervalle ascendant, de l’octave à la double octave.</translation>
    </message>
    <message>
        <source>Name the rising interval: a major 3rd, a perfect 5th or an octave.</source>
        <translation>Nommez l’intervalle ascendant : une tierce majeure, une quinte juste ou une octave.</translation>
    </message>
    <message>
        <source>Name the rising interval: a minor or major 2nd or 3rd.</source>
        <translation>Nommez l’intervalle ascendant : une seconde ou une tierce mineure ou majeure.</translation>
    </message>
    <message>
        <source>Name the rising interval: major 2nd, major 3rd, perfect 4th or perfect 5th.</source>
        <translation>Nommez l’intervalle ascendant : seconde majeure, tierce majeure, quarte juste ou quinte juste.</translation>
    </message>
    <message>
        <source>Name the rising interval: major 3rd, perfect 5th, minor or major 6th, or octave.</source>
        <translation>Nommez l’intervalle ascendant : tierce majeure, quinte juste, sixte mineure ou majeure, ou octave.</translation>
    </message>
    <message>
        <source>Name the rising interval: minor or major 3rd, perfect 4th, perfect 5th or octave.</source>
        <translation>Nommez l’intervalle ascendant : tierce mineure ou majeure, quarte juste, quinte juste ou octave.</translation>
    </message>
    <message>
        <source>Name the rising interval: tritone, major 6th, minor or major 7th, or octave.</source>
        <translation>Nommez l’intervalle ascendant : triton, sixte majeure, septième mineure ou majeure, ou octave.</translation>
    </message>
    <message>
        <source>Name the scale played upwards: major or natural minor.</source>
        <translation>Nommez la gamme jouée en montant : majeure ou mineure naturelle.</translation>
    </message>
    <message>
        <source>Name the scale played upwards: major, natural minor or either pentatonic.</source>
        <translation>Nommez la gamme jouée en montant : majeure, mineure naturelle ou l’une des deux pentatoniques.</translation>
    </message>
    <message>
        <source>Name the scale played upwards: major, natural minor or harmonic minor.</source>
        <translation>Nommez la gamme jouée en montant : majeure, mineure naturelle ou mineure harmonique.</translation>
    </message>
    <message>
        <source>Name the single note played as a pure sine tone, with no instrument colour to help.</source>
        <translation>Nommez la note jouée seule en son sinusoïdal pur, sans timbre d’instrument pour vous aider.</translation>
    </message>
    <message>
        <source>Name the single note played on the piano, any of the twelve, octave included.</source>
        <translation>Nommez la note jouée seule au piano, l’une des douze, octave comprise.</translation>
    </message>
    <message>
        <source>Name the single note played on the piano: it is a C or an A, in any octave of the range.</source>
        <translation>Nommez la note jouée seule au piano : c’est un do ou un la, dans n’importe quelle octave de l’ambitus.</translation>
    </message>
    <message>
        <source>Name the single note; each question sounds on a different instrument.</source>
        <translation>Nommez la note jouée seule ; chaque question sonne sur un instrument différent.</translation>
    </message>
    <message>
        <source>Name the single white-key note played on the piano, octave included.</source>
        <translation>Nommez la note des touches blanches jouée seule au piano, octave comprise.</translation>
    </message>
    <message>
        <source>Name the symmetric or altered scale played upwards.</source>
        <translation>Nommez la gamme symétrique ou altérée jouée en montant.</translation>
    </message>
    <message>
        <source>Name the two chords of a perfect or plagal cadence in major keys.</source>
        <translation>Nommez les deux accords d’une cadence parfaite ou plagale dans les tonalités majeures.</translation>
    </message>
    <message>
        <source>Ninth chords on each quality: maj9, m9, 9 and the half-diminished 9th.</source>
        <translation>Accords de neuvième sur chaque couleur : maj9, m9, 9 et la neuvième demi-diminuée.</translation>
    </message>
    <message>
        <source>One bar of 2/4: two quavers or four semiquavers on each beat.</source>
        <translation>Une mesure à 2/4 : deux croches ou quatre doubles croches sur chaque temps.</translation>
    </message>
    <message>
        <source>One bar of two has changed: highlight the notes of the first rhythm that changed.</source>
        <translation>Une mesure sur deux a changé : mettez en évidence les notes du premier rythme qui ont changé.</translation>
    </message>
    <message>
        <source>Perfect and plagal cadences at the end of a phrase.</source>
        <translation>Cadences parfaites et plagales à la fin d’une phrase.</translation>
    </message>
    <message>
        <source>Perfect fifths and major thirds, and the degrees of the tonic triad.</source>
        <translation>Quintes justes et tierces majeures, et les degrés de l’accord de tonique.</translation>
    </message>
    <message>
        <source>Perfect, plagal, imperfect and interrupted cadences in major keys.</source>
        <translation>Cadences parfaites, plagales, demi-cadences et cadences rompues dans les tonalités majeures.</translation>
    </message>
    <message>
        <source>Perfect, plagal, imperfect and interrupted cadences in minor keys.</source>
        <translation>Cadences parfaites, plagales, demi-cadences et cadences rompues dans les tonalités mineures.</translation>
    </message>
    <message>
        <source>Pick the major II - V - I you hear among five, in keys of up to one sharp or flat.</source>
        <translation>Choisissez, parmi cinq, le II - V - I majeur que vous entendez, dans des tonalités jusqu’à un dièse ou un bémol.</translation>
    </message>
    <message>
        <source>Progressions in a minor key with the raised leading note.</source>
        <translation>Enchaînements dans une tonalité mineure avec la sensible haussée.</translation>
    </message>
    <message>
        <source>Quaver triplets in 2/4 and 4/4, and duplets in 6/8.</source>
        <translation>Triolets de croches à 2/4 et 4/4, et duolets à 6/8.</translation>
    </message>
    <message>
        <source>Rock in even quavers, the 12/8 rock ballad and the shuffle.</source>
        <translation>Le rock en croches égales, la ballade rock à 12/8 et le shuffle.</translation>
    </message>
    <message>
        <source>Root position and first-inversion triads: I6, V6, ii6 and vii°6 in major, i6, V6 and ii°6 in minor.</source>
        <translation>Accords à l’état fondamental et au premier renversement : I6, V6, ii6 et vii°6 en majeur, i6, V6 et ii°6 en mineur.</translation>
    </message>
    <message>
        <source>Same or different, in 2/4, 3/4 or 4/4 with dotted notes.</source>
        <translation>Identique ou différent, à 2/4, 3/4 ou 4/4 avec des notes pointées.</translation>
    </message>
    <message>
        <source>Same or different, or highlight the change, in 3/4 and 6/8.</source>
        <translation>Identique ou différent, ou mettre en évidence la modification, à 3/4 et 6/8.</translation>
    </message>
    <message>
        <source>Same or different, or write the second chord: all nine chord types, broken or block, with two note changes.</source>
        <translation>Identique ou différent, ou écrire le deuxième accord : les neuf types d’accords, arpégés ou plaqués, avec deux notes changées.</translation>
    </message>
    <message>
        <source>Say whether the second note is sharp or flat, or tune it from 10 cents out to within 4 cents, on all four intervals.</source>
        <translation>Dites si la deuxième note est trop haute ou trop basse, ou accordez-la, fausse de 10 cents, à 4 cents près, sur les quatre intervalles.</translation>
    </message>
    <message>
        <source>Simple and compound extracts at quicker tempi, tapped to the semiquaver; start before bar 3.</source>
        <translation>Extraits en mesure simple et composée à des tempos plus rapides, frappés à la double croche ; commencez avant la mesure 3.</translation>
    </message>
    <message>
        <source>Sing a major 2nd, major 3rd or perfect 5th above the given note; the notes show on the keyboard.</source>
        <translation>Chantez une seconde majeure, une tierce majeure ou une quinte juste au-dessus de la note donnée ; les notes s’affichent sur le clavier.</translation>
    </message>
    <message>
        <source>Sing a major 2nd, major 3rd, perfect 4th, perfect 5th or octave above the given note; the notes show on the keyboard.</source>
        <translation>Chantez une seconde majeure, une tierce majeure, une quarte juste, une quinte juste ou une octave au-dessus de la note donnée ; les notes s’affichent sur le clavier.</translation>
    </message>
    <message>
        <source>Sing a major 2nd, minor or major 3rd, perfect 4th, perfect 5th or octave below the given note.</source>
        <translation>Chantez une seconde majeure, une tierce mineure ou majeure, une quarte juste, une quinte juste ou une octave au-dessous de la note donnée.</translation>
    </message>
    <message>
        <source>Sing a major or minor triad upward from the given root.</source>
        <translation>Chantez un accord parfait majeur ou mineur en montant depuis la fondamentale donnée.</translation>
    </message>
    <message>
        <source>Sing a major triad upward from the given root.</source>
        <translation>Chantez un accord parfait majeur en montant depuis la fondamentale donnée.</translation>
    </message>
    <message>
        <source>Sing any second, third or perfect interval above the given note.</source>
        <translation>Chantez une seconde, une tierce ou un intervalle juste au-dessus de la note donnée.</translation>
    </message>
    <message>
        <source>Sing any second, third, sixth or perfect interval above the given note.</source>
        <translation>Chantez une seconde, une tierce, une sixte ou un intervalle juste au-dessus de la note donnée.</translation>
    </message>
    <message>
        <source>Sing back C, E or G. The note&apos;s name and its place on the staff are shown; any octave counts.</source>
        <translation>Rechantez do, mi ou sol. Le nom de la note et sa place sur la portée sont affichés ; toutes les octaves sont acceptées.</translation>
    </message>
    <message>
        <source>Sing back a note from C to G. The name and the staff are shown; any octave counts.</source>
        <translation>Rechantez une note de do à sol. Le nom et la portée sont affichés ; toutes les octaves sont acceptées.</translation>
    </message>
    <message>
        <source>Sing back a rising major 3rd, perfect 5th or octave; the interval is named.</source>
        <translation>Rechantez une tierce majeure, une quinte juste ou une octave ascendante ; l’intervalle est nommé.</translation>
    </message>
    <message>
        <source>Sing back any of the twelve notes in the octave it is played. Nothing is shown: listen only.</source>
        <translation>Rechantez l’une des douze notes dans l’octave où elle est jouée. Rien n’est affiché : écoutez seulement.</translation>
    </message>
    <message>
        <source>Sing back any of the twelve notes in the octave it is played. The name and the staff are shown.</source>
        <translation>Rechantez l’une des douze notes dans l’octave où elle est jouée. Le nom et la portée sont affichés.</translation>
    </message>
    <message>
        <source>Sing back any second or third, rising or falling; the interval is named.</source>
        <translation>Rechantez une seconde ou une tierce, ascendante ou descendante ; l’intervalle est nommé.</translation>
    </message>
    <message>
        <source>Sing back any white-key note in the octave it is played. Only the staff is shown.</source>
        <translation>Rechantez n’importe quelle note des touches blanches dans l’octave où elle est jouée. Seule la portée est affichée.</translation>
    </message>
    <message>
        <source>Sing back any white-key note. The name and the staff are shown; any octave counts.</source>
        <translation>Rechantez n’importe quelle note des touches blanches. Le nom et la portée sont affichés ; toutes les octaves sont acceptées.</translation>
    </message>
    <message>
        <source>Sing back every interval from a minor 2nd to an octave, rising or falling; the interval is named.</source>
        <translation>Rechantez tous les intervalles de la seconde mineure à l’octave, ascendants ou descendants ; l’intervalle est nommé.</translation>
    </message>
    <message>
        <source>Sing back thirds, perfect 4ths, 5ths and octaves, rising or falling; the interval is named.</source>
        <translation>Rechantez des tierces, des quartes et des quintes justes et des octaves, ascendantes ou descendantes ; l’intervalle est nommé.</translation>
    </message>
    <message>
        <source>Sing back thirds, sixths and perfect intervals, rising or falling; the interval is named.</source>
        <translation>Rechantez des tierces, des sixtes et des intervalles justes, ascendants ou descendants ; l’intervalle est nommé.</translation>
    </message>
    <message>
        <source>Sing every interval but the tritone, above or below the given note.</source>
        <translation>Chantez tous les intervalles sauf le triton, au-dessus ou au-dessous de la note donnée.</translation>
    </message>
    <message>
        <source>Sing every interval from a minor 2nd to an octave above the given note, the tritone apart.</source>
        <translation>Chantez tous les intervalles de la seconde mineure à l’octave au-dessus de la note donnée, sauf le triton.</translation>
    </message>
    <message>
        <source>Sing every interval from a minor 2nd to an octave below the given note, the tritone apart.</source>
        <translation>Chantez tous les intervalles de la seconde mineure à l’octave au-dessous de la note donnée, sauf le triton.</translation>
    </message>
    <message>
        <source>Sing every interval from a minor 2nd to an octave, the tritone included, above or below the given note.</source>
        <translation>Chantez tous les intervalles de la seconde mineure à l’octave, triton compris, au-dessus ou au-dessous de la note donnée.</translation>
    </message>
    <message>
        <source>Sing maj7 and 7 chords upward from the root.</source>
        <translation>Chantez des accords maj7 et 7 en montant depuis la fondamentale.</translation>
    </message>
    <message>
        <source>Sing the Dorian or Mixolydian mode up or down, over minor seventh and dominant chords.</source>
        <translation>Chantez le mode dorien ou mixolydien en montant ou en descendant, sur des accords de septième mineure et de septième de dominante.</translation>
    </message>
    <message>
        <source>Sing the Dorian or Mixolydian mode up or down.</source>
        <translation>Chantez le mode dorien ou mixolydien en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Sing the Dorian, Phrygian, Lydian, Mixolydian, Aeolian or Locrian mode up or down.</source>
        <translation>Chantez le mode dorien, phrygien, lydien, mixolydien, éolien ou locrien en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Sing the Lydian or Aeolian mode up or down.</source>
        <translation>Chantez le mode lydien ou éolien en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Sing the altered or the half-diminished (Locrian #2) scale up or down.</source>
        <translation>Chantez la gamme altérée ou la gamme demi-diminuée (locrien #2) en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Sing the bass line of a three-chord progression.</source>
        <translation>Chantez la ligne de basse d’un enchaînement de trois accords.</translation>
    </message>
    <message>
        <source>Sing the bebop dominant or bebop major scale up and back down.</source>
        <translation>Chantez la gamme bebop dominante ou bebop majeure en montant puis en descendant.</translation>
    </message>
    <message>
        <source>Sing the blues scale up or down; the notes show on the keyboard.</source>
        <translation>Chantez la gamme blues en montant ou en descendant ; les notes s’affichent sur le clavier.</translation>
    </message>
    <message>
        <source>Sing the harmonic minor scale up or down from the given note.</source>
        <translation>Chantez la gamme mineure harmonique en montant ou en descendant depuis la note donnée.</translation>
    </message>
    <message>
        <source>Sing the major or minor pentatonic scale up or down.</source>
        <translation>Chantez la gamme pentatonique majeure ou mineure en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Sing the major or minor pentatonic scale up or down; the notes show on the keyboard.</source>
        <translation>Chantez la gamme pentatonique majeure ou mineure en montant ou en descendant ; les notes s’affichent sur le clavier.</translation>
    </message>
    <message>
        <source>Sing the major scale up from the given note; the notes show on the keyboard.</source>
        <translation>Chantez la gamme majeure en montant depuis la note donnée ; les notes s’affichent sur le clavier.</translation>
    </message>
    <message>
        <source>Sing the major scale up or down from the given note; the notes show on the keyboard.</source>
        <translation>Chantez la gamme majeure en montant ou en descendant depuis la note donnée ; les notes s’affichent sur le clavier.</translation>
    </message>
    <message>
        <source>Sing the major, natural, harmonic or melodic minor scale up and back down.</source>
        <translation>Chantez la gamme majeure, mineure naturelle, harmonique ou mélodique en montant puis en descendant.</translation>
    </message>
    <message>
        <source>Sing the melodic minor or the Lydian dominant scale up.</source>
        <translation>Chantez la gamme mineure mélodique ou la gamme lydien dominante en montant.</translation>
    </message>
    <message>
        <source>Sing the melodic minor up and back down; coming down it takes the natural minor form.</source>
        <translation>Chantez la gamme mineure mélodique en montant puis en descendant ; en descendant, elle prend la forme de la mineure naturelle.</translation>
    </message>
    <message>
        <source>Sing the natural minor scale up or down from the given note.</source>
        <translation>Chantez la gamme mineure naturelle en montant ou en descendant depuis la note donnée.</translation>
    </message>
    <message>
        <source>Sing the top line of a three-chord progression.</source>
        <translation>Chantez la voix supérieure d’un enchaînement de trois accords.</translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of a five-chord progression.</source>
        <translation>Chantez la voix supérieure ou la voix inférieure d’un enchaînement de cinq accords.</translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of a four-chord progression.</source>
        <translation>Chantez la voix supérieure ou la voix inférieure d’un enchaînement de quatre accords.</translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of a seven-chord progression.</source>
        <translation>Chantez la voix supérieure ou la voix inférieure d’un enchaînement de sept accords.</translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of a six-chord progression.</source>
        <translation>Chantez la voix supérieure ou la voix inférieure d’un enchaînement de six accords.</translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of a three-chord progression.</source>
        <translation>Chantez la voix supérieure ou la voix inférieure d’un enchaînement de trois accords.</translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of an eight-chord progression.</source>
        <translation>Chantez la voix supérieure ou la voix inférieure d’un enchaînement de huit accords.</translation>
    </message>
    <message>
        <source>Sing the whole tone or either octatonic scale up or down.</source>
        <translation>Chantez la gamme par tons ou l’une des deux gammes octatoniques en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Sing the whole tone or the chromatic scale up or down.</source>
        <translation>Chantez la gamme par tons ou la gamme chromatique en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Sing three notes on the first three degrees of C major. The first note is played, any octave is accepted and each note lights as you sing it.</source>
        <translation>Chantez trois notes sur les trois premiers degrés de do majeur. La première note est jouée, toutes les octaves sont acceptées et chaque note s’allume quand vous la chantez.</translation>
    </message>
    <message>
        <source>Single notes, pairs, chords and recall, mixed, from the C an octave below middle C to the C an octave above.</source>
        <translation>Notes seules, paires, accords et restitution, mêlés, du do une octave sous le do 3 au do une octave au-dessus.</translation>
    </message>
    <message>
        <source>Single notes, pairs, chords and recall, mixed, over four octaves from the C two octaves below middle C to the C two octaves above.</source>
        <translation>Notes seules, paires, accords et restitution, mêlés, sur quatre octaves, du do deux octaves sous le do 3 au do deux octaves au-dessus.</translation>
    </message>
    <message>
        <source>Single notes, pairs, chords and recall, mixed.</source>
        <translation>Notes seules, paires, accords et restitution, mêlés.</translation>
    </message>
    <message>
        <source>Six notes with leaps of up to a fifth, in keys of up to two sharps or flats.</source>
        <translation>Six notes avec des sauts jusqu’à la quinte, dans des tonalités jusqu’à deux dièses ou deux bémols.</translation>
    </message>
    <message>
        <source>Six quavers in a bar grouped as three crotchets or as two dotted crotchets, on a drum.</source>
        <translation>Six croches par mesure, groupées en trois noires ou en deux noires pointées, sur un tambour.</translation>
    </message>
    <message>
        <source>Sixteen notes in every key, in the written octave, after a perfect cadence.</source>
        <translation>Seize notes dans toutes les tonalités, à l’octave écrite, après une cadence parfaite.</translation>
    </message>
    <message>
        <source>Sixth chords among the major and minor sevenths: 6, m6, 6/9, maj7 and m7.</source>
        <translation>Accords de sixte parmi les septièmes majeures et mineures : 6, m6, 6/9, maj7 et m7.</translation>
    </message>
    <message>
        <source>Tap back one bar of 4/4 crotchets, minims and quavers; taps within a quaver count.</source>
        <translation>Frappez à nouveau une mesure à 4/4 de noires, de blanches et de croches ; une frappe compte à une croche près.</translation>
    </message>
    <message>
        <source>Tap back two bars of 2/4, 3/4 or 4/4 with minims, crotchets and quavers; taps within a quaver count.</source>
        <translation>Frappez à nouveau deux mesures à 2/4, 3/4 ou 4/4 avec des blanches, des noires et des croches ; une frappe compte à une croche près.</translation>
    </message>
    <message>
        <source>Tap the crotchet pulse of an eight-bar drum rhythm in 4/4, starting before bar 5.</source>
        <translation>Frappez la pulsation à la noire d’un rythme de batterie de huit mesures à 4/4, en commençant avant la mesure 5.</translation>
    </message>
    <message>
        <source>Ten notes without solfege syllables under the staff.</source>
        <translation>Dix notes sans les syllabes de solfège sous la portée.</translation>
    </message>
    <message>
        <source>Ten-bar progressions in major keys with mixture, the Neapolitan sixth and the diminished seventh.</source>
        <translation>Enchaînements de dix mesures dans les tonalités majeures avec emprunts, sixte napolitaine et septième diminuée.</translation>
    </message>
    <message>
        <source>The A section of rhythm changes and its III - VI variant.</source>
        <translation>La section A de l’anatole et sa variante III - VI.</translation>
    </message>
    <message>
        <source>The A section of rhythm changes, plain or with jazz substitutions, or its bridge.</source>
        <translation>La section A de l’anatole, simple ou avec des substitutions jazz, ou son pont.</translation>
    </message>
    <message>
        <source>The Cuban dances and the Caribbean groove.</source>
        <translation>Les danses cubaines et le groove des Caraïbes.</translation>
    </message>
    <message>
        <source>The I - vi - ii - V turnaround and walking bass lines.</source>
        <translation>Le turnaround I - vi - ii - V et les lignes de walking bass.</translation>
    </message>
    <message>
        <source>The Neapolitan sixth as a predominant chord in major and minor.</source>
        <translation>La sixte napolitaine comme accord de préparation à la dominante, en majeur et en mineur.</translation>
    </message>
    <message>
        <source>The basic, jazz, minor and bebop blues in the blues keys, with two-feel or walking bass.</source>
        <translation>Le blues simple, jazz, mineur et bebop dans les tonalités du blues, avec une basse en deux temps ou une walking bass.</translation>
    </message>
    <message>
        <source>The bridge of rhythm changes: dominants round the cycle, with II - Vs and substitutions.</source>
        <translation>Le pont de l’anatole : des dominantes le long du cycle des quintes, avec des II - V et des substitutions.</translation>
    </message>
    <message>
        <source>The cadence closes a four-bar phrase, in major and minor keys.</source>
        <translation>La cadence conclut une phrase de quatre mesures, dans les tonalités majeures et mineures.</translation>
    </message>
    <message>
        <source>The cadential I6/4 before V at cadences, with the triads and inversions so far.</source>
        <translation>Le I6/4 de cadence avant V aux cadences, avec les accords et renversements vus jusqu’ici.</translation>
    </message>
    <message>
        <source>The dotted quaver and semiquaver, and the reverse, among even quavers and semiquavers.</source>
        <translation>La croche pointée suivie d’une double croche, et l’inverse, parmi des croches et des doubles croches égales.</translation>
    </message>
    <message>
        <source>The dotted-crotchet pulse of drum rhythms in 6/8.</source>
        <translation>La pulsation à la noire pointée de rythmes de batterie à 6/8.</translation>
    </message>
    <message>
        <source>The finest level: the second note of each interval is only 5 cents sharp or flat.</source>
        <translation>Le niveau le plus fin : la deuxième note de chaque intervalle n’est trop haute ou trop basse que de 5 cents.</translation>
    </message>
    <message>
        <source>The five common 7th chords, up or down.</source>
        <translation>Les cinq accords de septième courants, en montant ou en descendant.</translation>
    </message>
    <message>
        <source>The five seventh chords played in jazz voicings.</source>
        <translation>Les cinq accords de septième joués dans des dispositions jazz.</translation>
    </message>
    <message>
        <source>The four modulations from a major key, with up to three sharps or flats.</source>
        <translation>Les quatre modulations depuis une tonalité majeure, jusqu’à trois dièses ou trois bémols.</translation>
    </message>
    <message>
        <source>The full diatonic vocabulary with supertonic sevenths, in major and minor keys of up to three sharps or flats, two cadences.</source>
        <translation>Tout le vocabulaire diatonique avec les septièmes de sus-tonique, dans les tonalités majeures et mineures jusqu’à trois dièses ou trois bémols, deux cadences.</translation>
    </message>
    <message>
        <source>The fully diminished leading-note seventh and its inversions, borrowed in major and native in minor.</source>
        <translation>La septième diminuée sur la sensible et ses renversements, empruntée en majeur et propre au mineur.</translation>
    </message>
    <message>
        <source>The half-diminished leading-note seventh viiø7 and its inversions in major, the diminished vii°7 in minor.</source>
        <translation>La septième de sensible demi-diminuée viiø7 et ses renversements en majeur, la septième diminuée vii°7 en mineur.</translation>
    </message>
    <message>
        <source>The imperfect cadences I - V, II - V, IV - V and VI - V in major keys.</source>
        <translation>Les demi-cadences I - V, II - V, IV - V et VI - V dans les tonalités majeures.</translation>
    </message>
    <message>
        <source>The jazz ii - V - I, and simple or compound time.</source>
        <translation>Le ii - V - I du jazz, et la mesure simple ou composée.</translation>
    </message>
    <message>
        <source>The m7, 7 and maj7 chords of a major ii-V-I in C, G, F and D major.</source>
        <translation>Les accords m7, 7 et maj7 d’un ii-V-I majeur en do, sol, fa et ré majeur.</translation>
    </message>
    <message>
        <source>The m7b5, 7 and minor chords of a minor ii-V-i in A, E and D minor.</source>
        <translation>Les accords m7b5, 7 et mineur d’un ii-V-i mineur en la, mi et ré mineur.</translation>
    </message>
    <message>
        <source>The major and minor II - V - I and turnarounds.</source>
        <translation>Les II - V - I et turnarounds majeurs et mineurs.</translation>
    </message>
    <message>
        <source>The note may lie an octave beyond your vocal range. Sing it back in any octave that suits your voice.</source>
        <translation>La note peut se trouver une octave au-delà de votre tessiture vocale. Rechantez-la dans l’octave qui convient à votre voix.</translation>
    </message>
    <message>
        <source>The notes may be up to two octaves apart and the second note may sound on the same or another instrument.</source>
        <translation>Les notes peuvent être distantes de deux octaves et la deuxième note peut sonner sur le même instrument ou sur un autre.</translation>
    </message>
    <message>
        <source>The off-beat reggae one-drop and the heavy rap groove among rock and disco.</source>
        <translation>Le « one drop » du reggae, sur le contretemps, et le groove lourd du rap, parmi le rock et le disco.</translation>
    </message>
    <message>
        <source>The primary triads with ii and vi in major and VI in minor, over eight bars with an internal cadence.</source>
        <translation>Les accords principaux avec ii et vi en majeur et VI en mineur, sur huit mesures avec une cadence intermédiaire.</translation>
    </message>
    <message>
        <source>The progression I - IV - V - I in Roman numerals.</source>
        <translation>L’enchaînement I - IV - V - I en chiffres romains.</translation>
    </message>
    <message>
        <source>The pulse of drum rhythms in 2/4 and 3/4.</source>
        <translation>La pulsation de rythmes de batterie à 2/4 et 3/4.</translation>
    </message>
    <message>
        <source>The pulse of melodies in 2/4, 3/4 and 4/4.</source>
        <translation>La pulsation de mélodies à 2/4, 3/4 et 4/4.</translation>
    </message>
    <message>
        <source>The pulse of rhythms and melodies in 6/8, 9/8 and 12/8.</source>
        <translation>La pulsation de rythmes et de mélodies à 6/8, 9/8 et 12/8.</translation>
    </message>
    <message>
        <source>The quaver triplet among duple figures of quavers and semiquavers.</source>
        <translation>Le triolet de croches parmi les figures binaires de croches et de doubles croches.</translation>
    </message>
    <message>
        <source>The rhythms are melodies: ignore the pitches and find the rhythm that changed.</source>
        <translation>Les rythmes sont des mélodies : ignorez les hauteurs et trouvez le rythme qui a changé.</translation>
    </message>
    <message>
        <source>The second note of a unison is 30 cents out of tune. Tune it to within 10 cents of the first.</source>
        <translation>La deuxième note d’un unisson est fausse de 30 cents. Accordez-la à 10 cents près de la première.</translation>
    </message>
    <message>
        <source>The second note sounds on a different instrument and is at most a tone away from the first.</source>
        <translation>La deuxième note sonne sur un autre instrument et se trouve à un ton au plus de la première.</translation>
    </message>
    <message>
        <source>The second note sounds on a different instrument. Is it higher than, lower than or the same as the first?</source>
        <translation>La deuxième note sonne sur un autre instrument. Est-elle plus aiguë, plus grave ou identique à la première ?</translation>
    </message>
    <message>
        <source>The swung ride cymbal of swing against the heavy backbeat of the rock shuffle.</source>
        <translation>La cymbale ride ternaire du swing face au backbeat appuyé du shuffle rock.</translation>
    </message>
    <message>
        <source>The tonic and subdominant minor triads (i, iv) and the major dominant (V) of A, E and D minor.</source>
        <translation>Les accords mineurs de tonique et de sous-dominante (i, iv) et l’accord majeur de dominante (V) de la, mi et ré mineur.</translation>
    </message>
    <message>
        <source>The tonic, subdominant and dominant triads (I, IV, V) of C, G, F and D major, sung from their root.</source>
        <translation>Les accords de tonique, de sous-dominante et de dominante (I, IV, V) de do, sol, fa et ré majeur, chantés depuis leur fondamentale.</translation>
    </message>
    <message>
        <source>The two jazz seventh chords built on a major and on a minor triad: maj7 and m7.</source>
        <translation>Les deux accords de septième du jazz construits sur un accord parfait majeur et sur un accord parfait mineur : maj7 et m7.</translation>
    </message>
    <message>
        <source>The two notes sound together; sing them back from the bottom note to the top.</source>
        <translation>Les deux notes sonnent ensemble ; rechantez-les de la note grave à la note aiguë.</translation>
    </message>
    <message>
        <source>The whole chromatic vocabulary in major and minor keys of up to three sharps or flats.</source>
        <translation>Tout le vocabulaire chromatique dans les tonalités majeures et mineures jusqu’à trois dièses ou trois bémols.</translation>
    </message>
    <message>
        <source>Three Latin-American dances: the gentle bossa nova, the quick samba and the tango.</source>
        <translation>Trois danses latino-américaines : la douce bossa nova, la samba rapide et le tango.</translation>
    </message>
    <message>
        <source>Three bars of 5/4 or 12/8.</source>
        <translation>Trois mesures à 5/4 ou 12/8.</translation>
    </message>
    <message>
        <source>Three growing chords, then a fourth chord with the same four notes as the third but two of them moved by an octave.</source>
        <translation>Trois accords croissants, puis un quatrième accord avec les quatre mêmes notes que le troisième, dont deux déplacées d’une octave.</translation>
    </message>
    <message>
        <source>Three quavers, crotchet and quaver, quaver and crotchet, and six semiquavers in a dotted-crotchet beat.</source>
        <translation>Trois croches, noire et croche, croche et noire, et six doubles croches sur un temps à la noire pointée.</translation>
    </message>
    <message>
        <source>Tritone substitutions, the backdoor II - V and chromatic II - Vs.</source>
        <translation>Substitutions tritoniques, le II - V « backdoor » et les II - V chromatiques.</translation>
    </message>
    <message>
        <source>Tune the second note of a unison or an octave from 25 cents out to within 8 cents of pure.</source>
        <translation>Accordez la deuxième note d’un unisson ou d’une octave, fausse de 25 cents, à 8 cents près de l’intervalle pur.</translation>
    </message>
    <message>
        <source>Tune the upper note of a perfect 4th or 5th from 20 cents out to within 5 cents of pure.</source>
        <translation>Accordez la note supérieure d’une quarte ou d’une quinte juste, fausse de 20 cents, à 5 cents près de l’intervalle pur.</translation>
    </message>
    <message>
        <source>Twelve notes in treble or bass clef, sung in the written octave, without immediate feedback.</source>
        <translation>Douze notes en clé de sol ou en clé de fa, chantées à l’octave écrite, sans correction immédiate.</translation>
    </message>
    <message>
        <source>Twelve-bar blues: the basic blues, the jazz blues with its II - Vs, or the minor blues.</source>
        <translation>Blues de 12 mesures : le blues simple, le blues jazz avec ses II - V, ou le blues mineur.</translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 3/4 on a drum, using crotchets and minims.</source>
        <translation>Deux mesures à 2/4 ou 3/4 sur un tambour, avec des noires et des blanches.</translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with groups of semiquavers and dotted quavers.</source>
        <translation>Deux mesures à 2/4 ou 4/4 avec des groupes de doubles croches et des croches pointées.</translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with notes across the beat; taps within a semiquaver count.</source>
        <translation>Deux mesures à 2/4 ou 4/4 avec des notes par-dessus le temps ; une frappe compte à une double croche près.</translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with quaver triplets; taps within half a triplet quaver count.</source>
        <translation>Deux mesures à 2/4 ou 4/4 avec des triolets de croches ; une frappe compte à une demi-croche de triolet près.</translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with semiquavers and dotted quavers; taps within half a semiquaver count.</source>
        <translation>Deux mesures à 2/4 ou 4/4 avec des doubles croches et des croches pointées ; une frappe compte à une demi-double croche près.</translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with syncopated rhythms across the beat.</source>
        <translation>Deux mesures à 2/4 ou 4/4 avec des rythmes syncopés par-dessus le temps.</translation>
    </message>
    <message>
        <source>Two bars in 2/4, 3/4 or 4/4 on a drum, adding pairs of quavers.</source>
        <translation>Deux mesures à 2/4, 3/4 ou 4/4 sur un tambour, avec en plus des paires de croches.</translation>
    </message>
    <message>
        <source>Two bars in 2/4, 3/4 or 4/4, on a drum or as a melody, with dotted crotchets and quavers.</source>
        <translation>Deux mesures à 2/4, 3/4 ou 4/4, sur un tambour ou en mélodie, avec des noires pointées et des croches.</translation>
    </message>
    <message>
        <source>Two bars in 3/4 or 4/4 on a drum, adding semibreves and dotted minims.</source>
        <translation>Deux mesures à 3/4 ou 4/4 sur un tambour, avec en plus des rondes et des blanches pointées.</translation>
    </message>
    <message>
        <source>Two bars in C, G or F major over the whole scale. Click the one note of the first melody that the second melody changes.</source>
        <translation>Deux mesures en do, sol ou fa majeur sur toute la gamme. Cliquez sur la note de la première mélodie que la deuxième mélodie modifie.</translation>
    </message>
    <message>
        <source>Two bars in C, G or F major. Write the one changed note of the second melody into the copy of the first.</source>
        <translation>Deux mesures en do, sol ou fa majeur. Notez la note modifiée de la deuxième mélodie sur la copie de la première.</translation>
    </message>
    <message>
        <source>Two bars of 2/4 or 3/4 in C, G or F major. One note may change by up to a perfect 5th.</source>
        <translation>Deux mesures à 2/4 ou 3/4 en do, sol ou fa majeur. Une note peut changer, d’une quinte juste au plus.</translation>
    </message>
    <message>
        <source>Two bars of 2/4 or 3/4 with every figure of quavers and semiquavers.</source>
        <translation>Deux mesures à 2/4 ou 3/4 avec toutes les figures de croches et de doubles croches.</translation>
    </message>
    <message>
        <source>Two bars of 2/4, 3/4 or 4/4 adding the dotted quaver and semiquaver.</source>
        <translation>Deux mesures à 2/4, 3/4 ou 4/4, avec en plus la croche pointée et la double croche.</translation>
    </message>
    <message>
        <source>Two bars of 3/4 or 4/4 over the whole major scale. The first note is given.</source>
        <translation>Deux mesures à 3/4 ou 4/4 sur toute la gamme majeure. La première note est donnée.</translation>
    </message>
    <message>
        <source>Two bars of 4/4 in C major on the first five degrees. Is the second melody the same? At most one note changes, by no more than a major 3rd.</source>
        <translation>Deux mesures à 4/4 en do majeur sur les cinq premiers degrés. La deuxième mélodie est-elle identique ? Une note au plus change, d’une tierce majeure au plus.</translation>
    </message>
    <message>
        <source>Two bars of 4/4 on the first five degrees of C, G or F major. The first note is given.</source>
        <translation>Deux mesures à 4/4 sur les cinq premiers degrés de do, sol ou fa majeur. La première note est donnée.</translation>
    </message>
    <message>
        <source>Two bars of 6/8 or 9/8 with semiquaver figures.</source>
        <translation>Deux mesures à 6/8 ou 9/8 avec des figures de doubles croches.</translation>
    </message>
    <message>
        <source>Two bars of 6/8 with dotted crotchets, crotchets and quavers; taps within a dotted semiquaver count.</source>
        <translation>Deux mesures à 6/8 avec des noires pointées, des noires et des croches ; une frappe compte à une double croche pointée près.</translation>
    </message>
    <message>
        <source>Two bars of 6/8 with dotted minims, dotted crotchets, crotchets and quavers.</source>
        <translation>Deux mesures à 6/8 avec des blanches pointées, des noires pointées, des noires et des croches.</translation>
    </message>
    <message>
        <source>Two bars of 6/8 with three quavers, crotchet and quaver, and quaver and crotchet.</source>
        <translation>Deux mesures à 6/8 avec trois croches, noire et croche, et croche et noire.</translation>
    </message>
    <message>
        <source>Two bars of 6/8, 9/8 or 12/8 with dotted crotchets, crotchets and quavers.</source>
        <translation>Deux mesures à 6/8, 9/8 ou 12/8 avec des noires pointées, des noires et des croches.</translation>
    </message>
    <message>
        <source>Two bars of a melody in 3/4 or 4/4 with crotchet and minim rests; write only the rhythm.</source>
        <translation>Deux mesures d’une mélodie à 3/4 ou 4/4 avec des soupirs et des demi-pauses ; notez seulement le rythme.</translation>
    </message>
    <message>
        <source>Two bars of simple-time rhythms with dots and quavers; taps must be within a semiquaver.</source>
        <translation>Deux mesures de rythmes en mesure simple avec des points et des croches ; les frappes doivent tomber à une double croche près.</translation>
    </message>
    <message>
        <source>Two bars with dotted minims, dotted crotchets and quavers; taps within a dotted semiquaver count.</source>
        <translation>Deux mesures avec des blanches pointées, des noires pointées et des croches ; une frappe compte à une double croche pointée près.</translation>
    </message>
    <message>
        <source>Two bars with figures that begin with a rest.</source>
        <translation>Deux mesures avec des figures qui commencent par un silence.</translation>
    </message>
    <message>
        <source>Two bars with the quaver triplet and the semiquaver-quaver-semiquaver figure.</source>
        <translation>Deux mesures avec le triolet de croches et la figure double croche-croche-double croche.</translation>
    </message>
    <message>
        <source>Two beats in a bar, each divided in two (2/4) or in three (6/8), on a drum.</source>
        <translation>Deux temps par mesure, chacun divisé en deux (2/4) ou en trois (6/8), sur un tambour.</translation>
    </message>
    <message>
        <source>Two block chords, major or minor in root position; is the second the same as the first? A different second chord changes one note.</source>
        <translation>Deux accords plaqués, majeurs ou mineurs à l’état fondamental ; le deuxième est-il identique au premier ? Un deuxième accord différent change une note.</translation>
    </message>
    <message>
        <source>Two broken chords, major or minor in root position; is the second the same as the first? A different second chord changes one note.</source>
        <translation>Deux accords arpégés, majeurs ou mineurs à l’état fondamental ; le deuxième est-il identique au premier ? Un deuxième accord différent change une note.</translation>
    </message>
    <message>
        <source>Two falling intervals from the same note, each a minor or major 2nd or 3rd.</source>
        <translation>Deux intervalles descendants depuis la même note, chacun une seconde ou une tierce mineure ou majeure.</translation>
    </message>
    <message>
        <source>Two falling intervals from the same note, from a perfect 4th to a major 7th.</source>
        <translation>Deux intervalles descendants depuis la même note, de la quarte juste à la septième majeure.</translation>
    </message>
    <message>
        <source>Two notes sound together; sing the lower one.</source>
        <translation>Deux notes sonnent ensemble ; chantez la plus grave.</translation>
    </message>
    <message>
        <source>Two notes sound together; sing the upper one.</source>
        <translation>Deux notes sonnent ensemble ; chantez la plus aiguë.</translation>
    </message>
    <message>
        <source>Two notes sound together; sing the upper or the lower one, as asked.</source>
        <translation>Deux notes sonnent ensemble ; chantez la plus aiguë ou la plus grave, comme demandé.</translation>
    </message>
    <message>
        <source>Two quavers or four semiquavers in one crotchet beat.</source>
        <translation>Deux croches ou quatre doubles croches sur un temps à la noire.</translation>
    </message>
    <message>
        <source>Two rising intervals from the same note, each a minor or major 2nd or 3rd.</source>
        <translation>Deux intervalles ascendants depuis la même note, chacun une seconde ou une tierce mineure ou majeure.</translation>
    </message>
    <message>
        <source>Two rising intervals from the same note: a major 3rd and a perfect 5th. Which was larger?</source>
        <translation>Deux intervalles ascendants depuis la même note : une tierce majeure et une quinte juste. Lequel était le plus grand ?</translation>
    </message>
    <message>
        <source>Two rising intervals from the same note: major 3rd, perfect 4th, tritone or perfect 5th.</source>
        <translation>Deux intervalles ascendants depuis la même note : tierce majeure, quarte juste, triton ou quinte juste.</translation>
    </message>
    <message>
        <source>Two rising intervals from the same note: perfect 5th, minor or major 6th or 7th, or octave.</source>
        <translation>Deux intervalles ascendants depuis la même note : quinte juste, sixte ou septième mineure ou majeure, ou octave.</translation>
    </message>
    <message>
        <source>Two-note chords and triads mixed; sing the note that is named.</source>
        <translation>Accords de deux notes et accords de trois sons mêlés ; chantez la note nommée.</translation>
    </message>
    <message>
        <source>Unisons, perfect 4ths, perfect 5ths and octaves whose second note is 10 cents sharp or flat.</source>
        <translation>Unissons, quartes justes, quintes justes et octaves dont la deuxième note est trop haute ou trop basse de 10 cents.</translation>
    </message>
    <message>
        <source>Unisons, perfect 4ths, perfect 5ths and octaves whose second note is 15 cents sharp or flat.</source>
        <translation>Unissons, quartes justes, quintes justes et octaves dont la deuxième note est trop haute ou trop basse de 15 cents.</translation>
    </message>
    <message>
        <source>V - I, IV - I and V - VI in major keys.</source>
        <translation>V - I, IV - I et V - VI dans les tonalités majeures.</translation>
    </message>
    <message>
        <source>V7 and its inversions V6/5, V4/3 and V4/2 with the diatonic triads, in major and minor.</source>
        <translation>V7 et ses renversements V6/5, V4/3 et V4/2 avec les accords diatoniques, en majeur et en mineur.</translation>
    </message>
    <message>
        <source>Write all four voices of the progression; the first note of each voice is given.</source>
        <translation>Notez les quatre voix de l’enchaînement ; la première note de chaque voix est donnée.</translation>
    </message>
    <message>
        <source>Write down two bars of 4/4 played on a drum, using crotchets and minims.</source>
        <translation>Notez deux mesures à 4/4 jouées sur un tambour, avec des noires et des blanches.</translation>
    </message>
    <message>
        <source>Write or pick the minor II - V - I: half-diminished II, dominant V with its altered ninth.</source>
        <translation>Écrivez ou choisissez le II - V - I mineur : II demi-diminué, V de dominante avec sa neuvième altérée.</translation>
    </message>
    <message>
        <source>Write the alto; the soprano, tenor and bass are given.</source>
        <translation>Notez l’alto ; le soprano, le ténor et la basse sont donnés.</translation>
    </message>
    <message>
        <source>Write the bass of diatonic progressions with the diminished seventh and the Neapolitan sixth in major and minor; the chord names are shown.</source>
        <translation>Notez la basse d’enchaînements diatoniques avec la septième diminuée et la sixte napolitaine en majeur et en mineur ; les noms des accords sont affichés.</translation>
    </message>
    <message>
        <source>Write the bass of diatonic progressions with the diminished seventh in C major; the chord names are shown.</source>
        <translation>Notez la basse d’enchaînements diatoniques avec la septième diminuée en do majeur ; les noms des accords sont affichés.</translation>
    </message>
    <message>
        <source>Write the bass of progressions of I and V in C major; the chord names are shown.</source>
        <translation>Notez la basse d’enchaînements de I et V en do majeur ; les noms des accords sont affichés.</translation>
    </message>
    <message>
        <source>Write the bass of progressions of I, IV and V in major and minor; the chord names are shown.</source>
        <translation>Notez la basse d’enchaînements de I, IV et V en majeur et en mineur ; les noms des accords sont affichés.</translation>
    </message>
    <message>
        <source>Write the chord symbols of a major II - V - I; the first chord is given.</source>
        <translation>Écrivez les symboles d’accords d’un II - V - I majeur ; le premier accord est donné.</translation>
    </message>
    <message>
        <source>Write the melody in the soprano over the given bass.</source>
        <translation>Notez la mélodie du soprano sur la basse donnée.</translation>
    </message>
    <message>
        <source>Write the second chord: all nine chord types as block chords; one note may change.</source>
        <translation>Écrivez le deuxième accord : les neuf types d’accords, plaqués ; une note peut changer.</translation>
    </message>
    <message>
        <source>Write the second chord: major, minor, augmented and diminished triads, broken or block; one note may change.</source>
        <translation>Écrivez le deuxième accord : accords parfaits majeurs et mineurs, accords de quinte augmentée et diminuée, arpégés ou plaqués ; une note peut changer.</translation>
    </message>
    <message>
        <source>Write the second of two chords on the staff: major and minor triads in root position, broken; one note may change.</source>
        <translation>Écrivez le deuxième de deux accords sur la portée : accords parfaits majeurs et mineurs à l’état fondamental, arpégés ; une note peut changer.</translation>
    </message>
    <message>
        <source>Write the soprano and the bass and name the chords.</source>
        <translation>Notez le soprano et la basse, et nommez les accords.</translation>
    </message>
    <message>
        <source>Write the soprano and the bass.</source>
        <translation>Notez le soprano et la basse.</translation>
    </message>
    <message>
        <source>Write the tenor; the soprano, alto and bass are given.</source>
        <translation>Notez le ténor ; le soprano, l’alto et la basse sont donnés.</translation>
    </message>
    <message>
        <source>i, iv and V in A, E and D minor, with the raised leading note in V.</source>
        <translation>i, iv et V en la, mi et ré mineur, avec la sensible haussée dans V.</translation>
    </message>
    <message>
        <source>maj7 and 7 chords played from the top down; sing them back.</source>
        <translation>Accords maj7 et 7 joués de l’aigu vers le grave ; rechantez-les.</translation>
    </message>
    <message>
        <source>maj7 and 7 chords played one note after another from the bottom; sing them back.</source>
        <translation>Accords maj7 et 7 joués note après note depuis le grave ; rechantez-les.</translation>
    </message>
    <message>
        <source>maj7, 7 and m7 chords played as block chords; sing them from the bottom up.</source>
        <translation>Accords maj7, 7 et m7 joués plaqués ; chantez-les du grave à l’aigu.</translation>
    </message>
    <message>
        <source>maj7, 7 and m7 chords played as block chords; sing them from the top down.</source>
        <translation>Accords maj7, 7 et m7 joués plaqués ; chantez-les de l’aigu au grave.</translation>
    </message>
    <message>
        <source>maj7, 7 and m7 chords, sung upward.</source>
        <translation>Accords maj7, 7 et m7, chantés en montant.</translation>
    </message>
    <message>
        <source>maj7, 7, m7 and m7b5 chords, up or down.</source>
        <translation>Accords maj7, 7, m7 et m7b5, en montant ou en descendant.</translation>
    </message>
    <message>
        <source>maj7, 7, m7, m7b5 and dim7 chords, broken or block, sung in the order asked.</source>
        <translation>Accords maj7, 7, m7, m7b5 et dim7, arpégés ou plaqués, chantés dans l’ordre demandé.</translation>
    </message>
    <message>
        <source>maj9, 9 and m9 chords, up or down.</source>
        <translation>Accords maj9, 9 et m9, en montant ou en descendant.</translation>
    </message>
    <message>
        <source>Two bars of 4/4 in C major on the first three degrees, in crotchets and minims; the last note may be a semibreve. The tonic chord is played first and the first note is given.</source>
        <translation>Deux mesures à 4/4 en do majeur sur les trois premiers degrés, en noires et blanches ; la dernière note peut être une ronde. L’accord de tonique est joué d’abord et la première note est donnée.</translation>
    </message>
</context>
<context>
    <name>g_level.level_name</name>
    <message>
        <source>2 Bar Melody</source>
        <translation>Mélodie de 2 mesures</translation>
    </message>
    <message>
        <source>2/4 and 3/4 Time</source>
        <translation>Mesures à 2/4 et 3/4</translation>
    </message>
    <message>
        <source>2/4 or 3/4</source>
        <translation>2/4 ou 3/4</translation>
    </message>
    <message>
        <source>2nds and 3rds Ascending</source>
        <translation>Secondes et tierces ascendantes</translation>
    </message>
    <message>
        <source>2nds and 3rds Both Ways</source>
        <translation>Secondes et tierces dans les deux sens</translation>
    </message>
    <message>
        <source>2nds and 3rds Descending</source>
        <translation>Secondes et tierces descendantes</translation>
    </message>
    <message>
        <source>2nds, 3rds and Perfect Intervals Up</source>
        <translation>Secondes, tierces et intervalles justes ascendants</translation>
    </message>
    <message>
        <source>3/4 and 6/8</source>
        <translation>3/4 et 6/8</translation>
    </message>
    <message>
        <source>3/4 or 4/4</source>
        <translation>3/4 ou 4/4</translation>
    </message>
    <message>
        <source>3/4 or 6/8</source>
        <translation>3/4 ou 6/8</translation>
    </message>
    <message>
        <source>4 Bar Melody</source>
        <translation>Mélodie de 4 mesures</translation>
    </message>
    <message>
        <source>4ths and 5ths Ascending</source>
        <translation>Quartes et quintes ascendantes</translation>
    </message>
    <message>
        <source>4ths to 7ths Descending</source>
        <translation>Quartes à septièmes descendantes</translation>
    </message>
    <message>
        <source>6ths Ascending</source>
        <translation>Sixtes ascendantes</translation>
    </message>
    <message>
        <source>6ths Join</source>
        <translation>Ajout des sixtes</translation>
    </message>
    <message>
        <source>6ths and 7ths Ascending</source>
        <translation>Sixtes et septièmes ascendantes</translation>
    </message>
    <message>
        <source>7ths and the Tritone Ascending</source>
        <translation>Septièmes et triton ascendants</translation>
    </message>
    <message>
        <source>8 Bar Melody</source>
        <translation>Mélodie de 8 mesures</translation>
    </message>
    <message>
        <source>9/8 and 12/8</source>
        <translation>9/8 et 12/8</translation>
    </message>
    <message>
        <source>AABA, One Sound</source>
        <translation>AABA, un seul son</translation>
    </message>
    <message>
        <source>Adding AABA</source>
        <translation>Ajout de AABA</translation>
    </message>
    <message>
        <source>Adding Rondo</source>
        <translation>Ajout du rondo</translation>
    </message>
    <message>
        <source>Adding ii and vi</source>
        <translation>Ajout de ii et vi</translation>
    </message>
    <message>
        <source>Adding m7b5 and dim7</source>
        <translation>Ajout de m7b5 et dim7</translation>
    </message>
    <message>
        <source>Adding the Dominant 7th</source>
        <translation>Ajout de la septième de dominante</translation>
    </message>
    <message>
        <source>Adding the Relative Minor</source>
        <translation>Ajout du relatif mineur</translation>
    </message>
    <message>
        <source>All Chords, Both Question Types</source>
        <translation>Tous les accords, les deux types de questions</translation>
    </message>
    <message>
        <source>All Elements</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>All Five Forms</source>
        <translation>Les cinq formes</translation>
    </message>
    <message>
        <source>All Five Forms, One Sound</source>
        <translation>Les cinq formes, un seul son</translation>
    </message>
    <message>
        <source>All Four Voices</source>
        <translation>Les quatre voix</translation>
    </message>
    <message>
        <source>All Harmonic, Either Way</source>
        <translation>Tous harmoniques, dans un sens ou dans l’autre</translation>
    </message>
    <message>
        <source>All Intervals Ascending</source>
        <translation>Tous les intervalles ascendants</translation>
    </message>
    <message>
        <source>All Intervals Ascending or Descending</source>
        <translation>Tous les intervalles ascendants ou descendants</translation>
    </message>
    <message>
        <source>All Intervals Descending</source>
        <translation>Tous les intervalles descendants</translation>
    </message>
    <message>
        <source>All Intervals Harmonic</source>
        <translation>Tous les intervalles harmoniques</translation>
    </message>
    <message>
        <source>All Intervals to Two Octaves</source>
        <translation>Tous les intervalles jusqu’à deux octaves</translation>
    </message>
    <message>
        <source>All Metres</source>
        <translation>Toutes les mesures</translation>
    </message>
    <message>
        <source>All Modulations from Major</source>
        <translation>Toutes les modulations depuis le majeur</translation>
    </message>
    <message>
        <source>All Nine Modulations</source>
        <translation>Les neuf modulations</translation>
    </message>
    <message>
        <source>All Question Types</source>
        <translation>Tous les types de questions</translation>
    </message>
    <message>
        <source>All Question Types: Four Octaves</source>
        <translation>Tous les types de questions : quatre octaves</translation>
    </message>
    <message>
        <source>All Question Types: Two Octaves around Middle C</source>
        <translation>Tous les types de questions : deux octaves autour du do 3</translation>
    </message>
    <message>
        <source>All Seventeen Styles</source>
        <translation>Les dix-sept styles</translation>
    </message>
    <message>
        <source>All Seventh Chord Qualities</source>
        <translation>Toutes les couleurs d’accords de septième</translation>
    </message>
    <message>
        <source>All Simple Figures</source>
        <translation>Toutes les figures simples</translation>
    </message>
    <message>
        <source>All Simple Intervals</source>
        <translation>Tous les intervalles simples</translation>
    </message>
    <message>
        <source>All Twelve Both Ways</source>
        <translation>Les douze dans les deux sens</translation>
    </message>
    <message>
        <source>All Twelve Forms</source>
        <translation>Les douze formes</translation>
    </message>
    <message>
        <source>All Twelve Melodic</source>
        <translation>Les douze mélodiques</translation>
    </message>
    <message>
        <source>All Twelve Notes: Hidden</source>
        <translation>Les douze notes : masquées</translation>
    </message>
    <message>
        <source>All Twelve Notes: Shown</source>
        <translation>Les douze notes : affichées</translation>
    </message>
    <message>
        <source>All Twelve Time Signatures</source>
        <translation>Les douze chiffrages de mesure</translation>
    </message>
    <message>
        <source>All Types: Three Changes, Rests</source>
        <translation>Tous les types : trois modifications, silences</translation>
    </message>
    <message>
        <source>All but the Tritone Both Ways</source>
        <translation>Tous sauf le triton, dans les deux sens</translation>
    </message>
    <message>
        <source>All but the Tritone Down</source>
        <translation>Tous sauf le triton, descendants</translation>
    </message>
    <message>
        <source>All but the Tritone Up</source>
        <translation>Tous sauf le triton, ascendants</translation>
    </message>
    <message>
        <source>Altered Dominants</source>
        <translation>Dominantes altérées</translation>
    </message>
    <message>
        <source>Altered and Half-Diminished</source>
        <translation>Altérée et demi-diminuée</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Any Note of a Triad</source>
        <translation>N’importe quelle note d’un accord</translation>
    </message>
    <message>
        <source>Arpeggios Up and Down</source>
        <translation>Arpèges ascendants et descendants</translation>
    </message>
    <message>
        <source>At the End of a Melody</source>
        <translation>À la fin d’une mélodie</translation>
    </message>
    <message>
        <source>Augmented and Diminished</source>
        <translation>Augmenté et diminué</translation>
    </message>
    <message>
        <source>Augmented and Diminished, Upward</source>
        <translation>Augmentés et diminués, ascendants</translation>
    </message>
    <message>
        <source>Basic, Jazz and Minor Blues</source>
        <translation>Blues simple, jazz et mineur</translation>
    </message>
    <message>
        <source>Bass Clef, Leaps to the Octave</source>
        <translation>Clé de fa, sauts jusqu’à l’octave</translation>
    </message>
    <message>
        <source>Bass of I and V</source>
        <translation>Basse de I et V</translation>
    </message>
    <message>
        <source>Bass with Chromatic Chords</source>
        <translation>Basse avec accords chromatiques</translation>
    </message>
    <message>
        <source>Bass with the Diminished Seventh</source>
        <translation>Basse avec la septième diminuée</translation>
    </message>
    <message>
        <source>Bass with the Primary Triads</source>
        <translation>Basse avec les accords principaux</translation>
    </message>
    <message>
        <source>Bebop Scales Up then Down</source>
        <translation>Gammes bebop ascendantes puis descendantes</translation>
    </message>
    <message>
        <source>Bebop Scales and Mixolydian</source>
        <translation>Gammes bebop et mixolydien</translation>
    </message>
    <message>
        <source>Binary or Ternary</source>
        <translation>Binaire ou ternaire</translation>
    </message>
    <message>
        <source>Binary or Ternary, One Sound</source>
        <translation>Binaire ou ternaire, un seul son</translation>
    </message>
    <message>
        <source>Block Chords, Bottom to Top</source>
        <translation>Accords plaqués, du grave à l’aigu</translation>
    </message>
    <message>
        <source>Block Chords, Top to Bottom</source>
        <translation>Accords plaqués, de l’aigu au grave</translation>
    </message>
    <message>
        <source>Blues Joins</source>
        <translation>Ajout de la gamme blues</translation>
    </message>
    <message>
        <source>Blues Scale</source>
        <translation>Gamme blues</translation>
    </message>
    <message>
        <source>Blues or Rhythm Changes</source>
        <translation>Blues ou anatole</translation>
    </message>
    <message>
        <source>Bottom Line, Three Chords</source>
        <translation>Voix inférieure, trois accords</translation>
    </message>
    <message>
        <source>C to G: Name and Staff Shown</source>
        <translation>De do à sol : nom et portée affichés</translation>
    </message>
    <message>
        <source>C, E and G: Name and Staff Shown</source>
        <translation>Do, mi et sol : nom et portée affichés</translation>
    </message>
    <message>
        <source>Chord Numbers: All Eight</source>
        <translation>Degrés des accords : les huit</translation>
    </message>
    <message>
        <source>Chord Numbers: Endings on I and VI</source>
        <translation>Degrés des accords : conclusions sur I et VI</translation>
    </message>
    <message>
        <source>Chord Numbers: Endings on V</source>
        <translation>Degrés des accords : conclusions sur V</translation>
    </message>
    <message>
        <source>Chord Numbers: V - I or IV - I</source>
        <translation>Degrés des accords : V - I ou IV - I</translation>
    </message>
    <message>
        <source>Chords in Keys</source>
        <translation>Accords dans une tonalité</translation>
    </message>
    <message>
        <source>Chords: All Five Types</source>
        <translation>Accords : les cinq types</translation>
    </message>
    <message>
        <source>Chords: Major and Minor</source>
        <translation>Accords : majeurs et mineurs</translation>
    </message>
    <message>
        <source>Chromatic Harmony in Minor</source>
        <translation>Harmonie chromatique en mineur</translation>
    </message>
    <message>
        <source>Common Intervals Down</source>
        <translation>Intervalles courants descendants</translation>
    </message>
    <message>
        <source>Compound Intervals Ascending</source>
        <translation>Intervalles redoublés ascendants</translation>
    </message>
    <message>
        <source>Compound Metres</source>
        <translation>Mesures composées</translation>
    </message>
    <message>
        <source>Compound Time</source>
        <translation>Mesure composée</translation>
    </message>
    <message>
        <source>Compound Time with Semiquavers</source>
        <translation>Mesure composée avec doubles croches</translation>
    </message>
    <message>
        <source>Compound Time: 6/8</source>
        <translation>Mesure composée : 6/8</translation>
    </message>
    <message>
        <source>Correct One Change</source>
        <translation>Corriger une modification</translation>
    </message>
    <message>
        <source>Correct Two Changes, Bass Clef</source>
        <translation>Corriger deux modifications, clé de fa</translation>
    </message>
    <message>
        <source>Crotchets and Minims in 4/4</source>
        <translation>Noires et blanches à 4/4</translation>
    </message>
    <message>
        <source>Degrees 1 to 5 in C, G and F</source>
        <translation>Degrés 1 à 5 en do, sol et fa</translation>
    </message>
    <message>
        <source>Diatonic Progressions</source>
        <translation>Enchaînements diatoniques</translation>
    </message>
    <message>
        <source>Different Instrument: up to a Major 2nd</source>
        <translation>Autre instrument : jusqu’à la seconde majeure</translation>
    </message>
    <message>
        <source>Different Instrument: up to an Octave</source>
        <translation>Autre instrument : jusqu’à l’octave</translation>
    </message>
    <message>
        <source>Different Starting Notes</source>
        <translation>Notes de départ différentes</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Septième diminuée</translation>
    </message>
    <message>
        <source>Diminished Sevenths</source>
        <translation>Septièmes diminuées</translation>
    </message>
    <message>
        <source>Dominant Sevenths</source>
        <translation>Septièmes de dominante</translation>
    </message>
    <message>
        <source>Dominant and Diminished 7ths</source>
        <translation>Septièmes de dominante et diminuée</translation>
    </message>
    <message>
        <source>Dominant or Subdominant</source>
        <translation>Dominante ou sous-dominante</translation>
    </message>
    <message>
        <source>Dorian and Mixolydian</source>
        <translation>Dorien et mixolydien</translation>
    </message>
    <message>
        <source>Dorian and Mixolydian Join</source>
        <translation>Ajout du dorien et du mixolydien</translation>
    </message>
    <message>
        <source>Dotted Crotchets</source>
        <translation>Noires pointées</translation>
    </message>
    <message>
        <source>Dotted Figures</source>
        <translation>Figures pointées</translation>
    </message>
    <message>
        <source>Dotted Quavers</source>
        <translation>Croches pointées</translation>
    </message>
    <message>
        <source>Dotted Rhythms</source>
        <translation>Rythmes pointés</translation>
    </message>
    <message>
        <source>Eight Bars without the First Note</source>
        <translation>Huit mesures sans la première note</translation>
    </message>
    <message>
        <source>Eight Bars, All Signatures, Perfect Cadence</source>
        <translation>Huit mesures, toutes armures, cadence parfaite</translation>
    </message>
    <message>
        <source>Eight Bars, Four Changes, All Signatures</source>
        <translation>Huit mesures, quatre modifications, toutes armures</translation>
    </message>
    <message>
        <source>Eight Notes in Minor Keys</source>
        <translation>Huit notes en mineur</translation>
    </message>
    <message>
        <source>Eight Notes without the First Note</source>
        <translation>Huit notes sans la première note</translation>
    </message>
    <message>
        <source>Eight Notes, Major and Minor, after a Cadence</source>
        <translation>Huit notes, majeur et mineur, après une cadence</translation>
    </message>
    <message>
        <source>Either Direction</source>
        <translation>Dans les deux sens</translation>
    </message>
    <message>
        <source>Either Line, Eight Chords</source>
        <translation>L’une ou l’autre voix, huit accords</translation>
    </message>
    <message>
        <source>Either Line, Five Chords</source>
        <translation>L’une ou l’autre voix, cinq accords</translation>
    </message>
    <message>
        <source>Either Line, Four Chords</source>
        <translation>L’une ou l’autre voix, quatre accords</translation>
    </message>
    <message>
        <source>Either Line, Seven Chords</source>
        <translation>L’une ou l’autre voix, sept accords</translation>
    </message>
    <message>
        <source>Either Line, Six Chords</source>
        <translation>L’une ou l’autre voix, six accords</translation>
    </message>
    <message>
        <source>Either Line, Three Chords</source>
        <translation>L’une ou l’autre voix, trois accords</translation>
    </message>
    <message>
        <source>Elevenths and Thirteenths</source>
        <translation>Onzièmes et treizièmes</translation>
    </message>
    <message>
        <source>Every Jazz Scale Both Ways</source>
        <translation>Toutes les gammes de jazz dans les deux sens</translation>
    </message>
    <message>
        <source>Every Scale, Any Direction</source>
        <translation>Toutes les gammes, dans tous les sens</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Everything, Name Hidden</source>
        <translation>Tout, nom masqué</translation>
    </message>
    <message>
        <source>Find the Tonic</source>
        <translation>Trouver la fondamentale</translation>
    </message>
    <message>
        <source>First Inversions</source>
        <translation>Premiers renversements</translation>
    </message>
    <message>
        <source>Five Notes over the Major Scale</source>
        <translation>Cinq notes sur la gamme majeure</translation>
    </message>
    <message>
        <source>Five Notes over the Scale</source>
        <translation>Cinq notes sur la gamme</translation>
    </message>
    <message>
        <source>Four Bars</source>
        <translation>Quatre mesures</translation>
    </message>
    <message>
        <source>Four Bars with Quavers</source>
        <translation>Quatre mesures avec croches</translation>
    </message>
    <message>
        <source>Four Chords</source>
        <translation>Quatre accords</translation>
    </message>
    <message>
        <source>Four Notes as Scale Degrees</source>
        <translation>Quatre notes en degrés de la gamme</translation>
    </message>
    <message>
        <source>Four Notes in C, G and F</source>
        <translation>Quatre notes en do, sol et fa</translation>
    </message>
    <message>
        <source>Four Notes, Degrees 1 to 5: C, G and F Major</source>
        <translation>Quatre notes, degrés 1 à 5 : do, sol et fa majeur</translation>
    </message>
    <message>
        <source>Four Quicker Bars</source>
        <translation>Quatre mesures plus rapides</translation>
    </message>
    <message>
        <source>Grade 1: Pulse, high and low</source>
        <translation>Niveau 1 : pulsation, aigu et grave</translation>
    </message>
    <message>
        <source>Grade 2: Major or minor, simple metres</source>
        <translation>Niveau 2 : majeur ou mineur, mesures simples</translation>
    </message>
    <message>
        <source>Grade 3: Intervals and the tonic triad</source>
        <translation>Niveau 3 : intervalles et accord de tonique</translation>
    </message>
    <message>
        <source>Grade 4: Cadences</source>
        <translation>Niveau 4 : cadences</translation>
    </message>
    <message>
        <source>Grade 5: Roman numerals</source>
        <translation>Niveau 5 : chiffres romains</translation>
    </message>
    <message>
        <source>Grade 6: Jazz ii-V-I, compound time</source>
        <translation>Niveau 6 : II-V-I jazz, mesure composée</translation>
    </message>
    <message>
        <source>Grade 7: Minor-key harmony</source>
        <translation>Niveau 7 : harmonie en mineur</translation>
    </message>
    <message>
        <source>Grade 8: Turnarounds and bass lines</source>
        <translation>Niveau 8 : turnarounds et lignes de basse</translation>
    </message>
    <message>
        <source>Half-Diminished 7th</source>
        <translation>Septième demi-diminuée</translation>
    </message>
    <message>
        <source>Harmonic 3rds, 6ths and Perfect Intervals</source>
        <translation>Tierces, sixtes et intervalles justes harmoniques</translation>
    </message>
    <message>
        <source>Harmonic Major 3rd, Perfect 5th, Octave</source>
        <translation>Tierce majeure, quinte juste, octave harmoniques</translation>
    </message>
    <message>
        <source>Harmonic Minor Both Ways</source>
        <translation>Mineure harmonique dans les deux sens</translation>
    </message>
    <message>
        <source>Harmonic Minor Joins</source>
        <translation>Ajout de la mineure harmonique</translation>
    </message>
    <message>
        <source>Higher or Lower: 2nds</source>
        <translation>Plus aigu ou plus grave : secondes</translation>
    </message>
    <message>
        <source>Higher or Lower: 3rds</source>
        <translation>Plus aigu ou plus grave : tierces</translation>
    </message>
    <message>
        <source>Higher or Lower: 4ths to 6ths</source>
        <translation>Plus aigu ou plus grave : de la quarte à la sixte</translation>
    </message>
    <message>
        <source>Higher or Lower: 5ths to Octaves</source>
        <translation>Plus aigu ou plus grave : de la quinte à l’octave</translation>
    </message>
    <message>
        <source>Higher, Lower or Same: up to a Major 2nd</source>
        <translation>Plus aigu, plus grave ou identique : jusqu’à la seconde majeure</translation>
    </message>
    <message>
        <source>Higher, Lower or Same: up to an Octave</source>
        <translation>Plus aigu, plus grave ou identique : jusqu’à l’octave</translation>
    </message>
    <message>
        <source>Highlight One Change</source>
        <translation>Mettre en évidence une modification</translation>
    </message>
    <message>
        <source>Highlight in 6/8: Seconds Only</source>
        <translation>Mise en évidence à 6/8 : secondes seulement</translation>
    </message>
    <message>
        <source>Highlight the Changed Bar</source>
        <translation>Mettre en évidence la mesure modifiée</translation>
    </message>
    <message>
        <source>II - V - I</source>
        <translation>II - V - I</translation>
    </message>
    <message>
        <source>II - V - I or Turnaround</source>
        <translation>II - V - I ou turnaround</translation>
    </message>
    <message>
        <source>Identify and Tune: 10 cents</source>
        <translation>Reconnaître et accorder : 10 cents</translation>
    </message>
    <message>
        <source>Intervals Descending</source>
        <translation>Intervalles descendants</translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation>Renversements</translation>
    </message>
    <message>
        <source>Ionian, Dorian, Mixolydian</source>
        <translation>Ionien, dorien, mixolydien</translation>
    </message>
    <message>
        <source>Irregular Metres in Crotchets</source>
        <translation>Mesures irrégulières à la noire</translation>
    </message>
    <message>
        <source>Irregular Metres in Quavers</source>
        <translation>Mesures irrégulières à la croche</translation>
    </message>
    <message>
        <source>Jazz Styles</source>
        <translation>Styles jazz</translation>
    </message>
    <message>
        <source>Latin Styles: Bossa Nova, Samba and Tango</source>
        <translation>Styles latins : bossa nova, samba et tango</translation>
    </message>
    <message>
        <source>Latin Styles: Cha-Cha, Rhumba, Mambo and Carribbean</source>
        <translation>Styles latins : cha-cha, rumba, mambo et Caraïbes</translation>
    </message>
    <message>
        <source>Leading-Note Sevenths</source>
        <translation>Septièmes de sensible</translation>
    </message>
    <message>
        <source>Longer Progressions</source>
        <translation>Enchaînements plus longs</translation>
    </message>
    <message>
        <source>Lydian and Aeolian</source>
        <translation>Lydien et éolien</translation>
    </message>
    <message>
        <source>Lydian and Aeolian Join</source>
        <translation>Ajout du lydien et de l’éolien</translation>
    </message>
    <message>
        <source>Major 2nd, Major 3rd, 4th and 5th</source>
        <translation>Seconde majeure, tierce majeure, quarte et quinte</translation>
    </message>
    <message>
        <source>Major 2nd, Major 3rd, Perfect 5th Up</source>
        <translation>Seconde majeure, tierce majeure, quinte juste ascendantes</translation>
    </message>
    <message>
        <source>Major 3rd or Perfect 5th</source>
        <translation>Tierce majeure ou quinte juste</translation>
    </message>
    <message>
        <source>Major 3rd, Perfect 5th and Octave</source>
        <translation>Tierce majeure, quinte juste et octave</translation>
    </message>
    <message>
        <source>Major 3rd, Perfect 5th, Octave</source>
        <translation>Tierce majeure, quinte juste, octave</translation>
    </message>
    <message>
        <source>Major 7th and Dominant 7th</source>
        <translation>Septième majeure et septième de dominante</translation>
    </message>
    <message>
        <source>Major 7th and Minor 7th</source>
        <translation>Septième majeure et septième mineure</translation>
    </message>
    <message>
        <source>Major II - V - I</source>
        <translation>II - V - I majeur</translation>
    </message>
    <message>
        <source>Major Scale Both Ways</source>
        <translation>Gamme majeure dans les deux sens</translation>
    </message>
    <message>
        <source>Major Scale Up</source>
        <translation>Gamme majeure ascendante</translation>
    </message>
    <message>
        <source>Major Triads</source>
        <translation>Accords parfaits majeurs</translation>
    </message>
    <message>
        <source>Major Triads, Upward</source>
        <translation>Accords parfaits majeurs, ascendants</translation>
    </message>
    <message>
        <source>Major and Minor 3rds</source>
        <translation>Tierces majeures et mineures</translation>
    </message>
    <message>
        <source>Major and Minor Keys</source>
        <translation>Tonalités majeures et mineures</translation>
    </message>
    <message>
        <source>Major and Minor Triads</source>
        <translation>Accords parfaits majeurs et mineurs</translation>
    </message>
    <message>
        <source>Major and Minor, Broken Downward</source>
        <translation>Majeurs et mineurs, arpégés en descendant</translation>
    </message>
    <message>
        <source>Major and Minor, Broken Upward</source>
        <translation>Majeurs et mineurs, arpégés en montant</translation>
    </message>
    <message>
        <source>Major and Minor, Upward</source>
        <translation>Majeurs et mineurs, ascendants</translation>
    </message>
    <message>
        <source>Major and Three Minors Up then Down</source>
        <translation>Majeure et trois mineures, ascendantes puis descendantes</translation>
    </message>
    <message>
        <source>Major or Minor</source>
        <translation>Majeur ou mineur</translation>
    </message>
    <message>
        <source>Major or Minor, Arpeggiated</source>
        <translation>Majeur ou mineur, arpégé</translation>
    </message>
    <message>
        <source>Major or Natural Minor</source>
        <translation>Majeure ou mineure naturelle</translation>
    </message>
    <message>
        <source>Major, Minor and Pentatonics</source>
        <translation>Majeure, mineure et pentatoniques</translation>
    </message>
    <message>
        <source>Major-Third Cycles and Slash Chords</source>
        <translation>Cycles de tierces majeures et accords sur basse</translation>
    </message>
    <message>
        <source>Melodic Minor Up then Down</source>
        <translation>Mineure mélodique ascendante puis descendante</translation>
    </message>
    <message>
        <source>Melodic Minor and Lydian Dominant</source>
        <translation>Mineure mélodique et lydien dominante</translation>
    </message>
    <message>
        <source>Melodic Minor, Lydian Dominant, Altered</source>
        <translation>Mineure mélodique, lydien dominante, altérée</translation>
    </message>
    <message>
        <source>Melodic Rhythms</source>
        <translation>Rythmes mélodiques</translation>
    </message>
    <message>
        <source>Melodies in Simple and Compound Time</source>
        <translation>Mélodies en mesure simple et composée</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <source>Minor II - V - I</source>
        <translation>II - V - I mineur</translation>
    </message>
    <message>
        <source>Minor Keys with Rests</source>
        <translation>Tonalités mineures avec silences</translation>
    </message>
    <message>
        <source>Minor Triads</source>
        <translation>Accords parfaits mineurs</translation>
    </message>
    <message>
        <source>Mixed Four-Bar Rhythms</source>
        <translation>Rythmes variés sur quatre mesures</translation>
    </message>
    <message>
        <source>Mixture and the Neapolitan</source>
        <translation>Emprunt et sixte napolitaine</translation>
    </message>
    <message>
        <source>Modal Mixture</source>
        <translation>Emprunt modal</translation>
    </message>
    <message>
        <source>Modulations from Minor</source>
        <translation>Modulations depuis le mineur</translation>
    </message>
    <message>
        <source>Names and Numbers</source>
        <translation>Noms et degrés</translation>
    </message>
    <message>
        <source>Natural Minor</source>
        <translation>Mineure naturelle</translation>
    </message>
    <message>
        <source>Ninth Chords</source>
        <translation>Accords de neuvième</translation>
    </message>
    <message>
        <source>Notate Changes in Four Bars</source>
        <translation>Noter les modifications en quatre mesures</translation>
    </message>
    <message>
        <source>Notate the Change</source>
        <translation>Noter la modification</translation>
    </message>
    <message>
        <source>One Bar: Crotchets and Quavers</source>
        <translation>Une mesure : noires et croches</translation>
    </message>
    <message>
        <source>One Chord</source>
        <translation>Un accord</translation>
    </message>
    <message>
        <source>One Pitch: All Twelve Notes</source>
        <translation>Une note : les douze notes</translation>
    </message>
    <message>
        <source>One Pitch: C and A</source>
        <translation>Une note : do et la</translation>
    </message>
    <message>
        <source>One Pitch: Random Instruments</source>
        <translation>Une note : instruments au hasard</translation>
    </message>
    <message>
        <source>One Pitch: Sine Tones</source>
        <translation>Une note : sons sinusoïdaux</translation>
    </message>
    <message>
        <source>One Pitch: the White Keys</source>
        <translation>Une note : les touches blanches</translation>
    </message>
    <message>
        <source>Outer Voices</source>
        <translation>Voix extrêmes</translation>
    </message>
    <message>
        <source>Outer Voices and Chord Names</source>
        <translation>Voix extrêmes et noms des accords</translation>
    </message>
    <message>
        <source>Outside the Vocal Range: Any Octave</source>
        <translation>Hors de la tessiture vocale : toutes octaves</translation>
    </message>
    <message>
        <source>Pentatonics</source>
        <translation>Pentatoniques</translation>
    </message>
    <message>
        <source>Perfect 4th and Octave Join</source>
        <translation>Ajout de la quarte juste et de l’octave</translation>
    </message>
    <message>
        <source>Perfect Intervals and 3rds</source>
        <translation>Intervalles justes et tierces</translation>
    </message>
    <message>
        <source>Perfect or Plagal</source>
        <translation>Parfaite ou plagale</translation>
    </message>
    <message>
        <source>Perfect, Plagal or Imperfect</source>
        <translation>Parfaite, plagale ou demi-cadence</translation>
    </message>
    <message>
        <source>Pitch Recall</source>
        <translation>Restitution d’une hauteur</translation>
    </message>
    <message>
        <source>Played on a Flute</source>
        <translation>Jouée à la flûte</translation>
    </message>
    <message>
        <source>Played on a Violin</source>
        <translation>Jouée au violon</translation>
    </message>
    <message>
        <source>Primary Triads in Major</source>
        <translation>Accords principaux en majeur</translation>
    </message>
    <message>
        <source>Primary Triads in Minor</source>
        <translation>Accords principaux en mineur</translation>
    </message>
    <message>
        <source>Quavers</source>
        <translation>Croches</translation>
    </message>
    <message>
        <source>Quavers and Semiquavers</source>
        <translation>Croches et doubles croches</translation>
    </message>
    <message>
        <source>Quavers with Semiquavers</source>
        <translation>Croches avec doubles croches</translation>
    </message>
    <message>
        <source>Quicker Tempi</source>
        <translation>Tempos plus rapides</translation>
    </message>
    <message>
        <source>Reggae, Rap and Disco</source>
        <translation>Reggae, rap et disco</translation>
    </message>
    <message>
        <source>Rests in Compound Time</source>
        <translation>Silences en mesure composée</translation>
    </message>
    <message>
        <source>Rests in Melodies</source>
        <translation>Silences dans les mélodies</translation>
    </message>
    <message>
        <source>Rests in Simple Time</source>
        <translation>Silences en mesure simple</translation>
    </message>
    <message>
        <source>Rhythm Changes</source>
        <translation>Anatole</translation>
    </message>
    <message>
        <source>Rhythm Changes: A Section</source>
        <translation>Anatole : section A</translation>
    </message>
    <message>
        <source>Rhythm Changes: Bridge</source>
        <translation>Anatole : pont</translation>
    </message>
    <message>
        <source>Rock or Waltz</source>
        <translation>Rock ou valse</translation>
    </message>
    <message>
        <source>Rock, Waltz or Disco</source>
        <translation>Rock, valse ou disco</translation>
    </message>
    <message>
        <source>Rondo, One Sound</source>
        <translation>Rondo, un seul son</translation>
    </message>
    <message>
        <source>Same or Different: 2 Bars in C Major</source>
        <translation>Identique ou différent : 2 mesures en do majeur</translation>
    </message>
    <message>
        <source>Same or Different: 2/4 and 3/4, One Accidental</source>
        <translation>Identique ou différent : 2/4 et 3/4, une altération</translation>
    </message>
    <message>
        <source>Same or Different: Augmented and Diminished</source>
        <translation>Identique ou différent : augmenté et diminué</translation>
    </message>
    <message>
        <source>Same or Different: Dominant 7th</source>
        <translation>Identique ou différent : septième de dominante</translation>
    </message>
    <message>
        <source>Same or Different: Inversions</source>
        <translation>Identique ou différent : renversements</translation>
    </message>
    <message>
        <source>Same or Different: Major and Minor, Block</source>
        <translation>Identique ou différent : majeur et mineur, plaqués</translation>
    </message>
    <message>
        <source>Same or Different: Major and Minor, Broken</source>
        <translation>Identique ou différent : majeur et mineur, arpégés</translation>
    </message>
    <message>
        <source>Same or Different: Simple Time</source>
        <translation>Identique ou différent : mesure simple</translation>
    </message>
    <message>
        <source>Same or Different: Two Bars of 4/4</source>
        <translation>Identique ou différent : deux mesures à 4/4</translation>
    </message>
    <message>
        <source>Same or Different: Two Changes</source>
        <translation>Identique ou différent : deux changements</translation>
    </message>
    <message>
        <source>Semibreves and Dotted Minims</source>
        <translation>Rondes et blanches pointées</translation>
    </message>
    <message>
        <source>Semiquavers</source>
        <translation>Doubles croches</translation>
    </message>
    <message>
        <source>Semiquavers and Dotted Quavers</source>
        <translation>Doubles croches et croches pointées</translation>
    </message>
    <message>
        <source>Seven Modes Both Ways</source>
        <translation>Sept modes dans les deux sens</translation>
    </message>
    <message>
        <source>Seven Modes Up</source>
        <translation>Sept modes ascendants</translation>
    </message>
    <message>
        <source>Seventh Chords</source>
        <translation>Accords de septième</translation>
    </message>
    <message>
        <source>Seventh Chords, Name Hidden</source>
        <translation>Accords de septième, nom masqué</translation>
    </message>
    <message>
        <source>Sharp or Flat: All Intervals at 10 cents</source>
        <translation>Trop haut ou trop bas : tous les intervalles à 10 cents</translation>
    </message>
    <message>
        <source>Sharp or Flat: All Intervals at 15 cents</source>
        <translation>Trop haut ou trop bas : tous les intervalles à 15 cents</translation>
    </message>
    <message>
        <source>Sharp or Flat: All Intervals at 5 cents</source>
        <translation>Trop haut ou trop bas : tous les intervalles à 5 cents</translation>
    </message>
    <message>
        <source>Sharp or Flat: Unison and Octave at 20 cents</source>
        <translation>Trop haut ou trop bas : unisson et octave à 20 cents</translation>
    </message>
    <message>
        <source>Sharp or Flat: Unison at 25 cents</source>
        <translation>Trop haut ou trop bas : unisson à 25 cents</translation>
    </message>
    <message>
        <source>Sharp or Flat: Unison at 40 cents</source>
        <translation>Trop haut ou trop bas : unisson à 40 cents</translation>
    </message>
    <message>
        <source>Simple Duple, Triple and Quadruple</source>
        <translation>Mesures simples à deux, trois et quatre temps</translation>
    </message>
    <message>
        <source>Simple Time Melodies</source>
        <translation>Mélodies en mesure simple</translation>
    </message>
    <message>
        <source>Simple and Compound Time</source>
        <translation>Mesure simple et composée</translation>
    </message>
    <message>
        <source>Simple or Compound Duple</source>
        <translation>À deux temps, simple ou composée</translation>
    </message>
    <message>
        <source>Six Modes</source>
        <translation>Six modes</translation>
    </message>
    <message>
        <source>Six Notes in Minor Keys</source>
        <translation>Six notes en mineur</translation>
    </message>
    <message>
        <source>Six Notes with Triad Leaps</source>
        <translation>Six notes avec sauts d’accord</translation>
    </message>
    <message>
        <source>Sixteen Notes in Every Key</source>
        <translation>Seize notes dans toutes les tonalités</translation>
    </message>
    <message>
        <source>Sixth Chords</source>
        <translation>Accords de sixte</translation>
    </message>
    <message>
        <source>Sixth and Ninth Chords</source>
        <translation>Accords de sixte et de neuvième</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>Standard Extracts</source>
        <translation>Extraits de standards</translation>
    </message>
    <message>
        <source>Steady Beat in 4/4</source>
        <translation>Pulsation régulière à 4/4</translation>
    </message>
    <message>
        <source>Substitutions</source>
        <translation>Substitutions</translation>
    </message>
    <message>
        <source>Swing or Shuffle</source>
        <translation>Swing ou shuffle</translation>
    </message>
    <message>
        <source>Syncopation</source>
        <translation>Syncope</translation>
    </message>
    <message>
        <source>Ten Notes with the Alto Clef</source>
        <translation>Dix notes avec la clé d’ut 3e ligne</translation>
    </message>
    <message>
        <source>Ten Notes without Solfege</source>
        <translation>Dix notes sans solfège</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Ténor</translation>
    </message>
    <message>
        <source>The Blues</source>
        <translation>Le blues</translation>
    </message>
    <message>
        <source>The Blues Variants</source>
        <translation>Les variantes du blues</translation>
    </message>
    <message>
        <source>The Cadential Six-Four</source>
        <translation>La quarte et sixte de cadence</translation>
    </message>
    <message>
        <source>The Common 7th Chords</source>
        <translation>Les accords de septième courants</translation>
    </message>
    <message>
        <source>The Dominant 7th in Keys</source>
        <translation>La septième de dominante dans une tonalité</translation>
    </message>
    <message>
        <source>The Five Common 7th Chords</source>
        <translation>Les cinq accords de septième courants</translation>
    </message>
    <message>
        <source>The Four Cadences</source>
        <translation>Les quatre cadences</translation>
    </message>
    <message>
        <source>The Four Cadences in Minor</source>
        <translation>Les quatre cadences en mineur</translation>
    </message>
    <message>
        <source>The Four Triads</source>
        <translation>Les quatre accords de trois sons</translation>
    </message>
    <message>
        <source>The Four Triads, Downward</source>
        <translation>Les quatre accords de trois sons, descendants</translation>
    </message>
    <message>
        <source>The Four Triads, Name Hidden</source>
        <translation>Les quatre accords de trois sons, nom masqué</translation>
    </message>
    <message>
        <source>The Four Triads, Up or Down</source>
        <translation>Les quatre accords de trois sons, ascendants ou descendants</translation>
    </message>
    <message>
        <source>The Key Reached from Major</source>
        <translation>La tonalité d’arrivée depuis le majeur</translation>
    </message>
    <message>
        <source>The Key Reached from Minor</source>
        <translation>La tonalité d’arrivée depuis le mineur</translation>
    </message>
    <message>
        <source>The Key Reached: Dominant or Subdominant</source>
        <translation>La tonalité d’arrivée : dominante ou sous-dominante</translation>
    </message>
    <message>
        <source>The Neapolitan Sixth</source>
        <translation>La sixte napolitaine</translation>
    </message>
    <message>
        <source>The Triplet</source>
        <translation>Le triolet</translation>
    </message>
    <message>
        <source>The White Keys: Name and Staff Shown</source>
        <translation>Les touches blanches : nom et portée affichés</translation>
    </message>
    <message>
        <source>The White Keys: Staff Only, Right Octave</source>
        <translation>Les touches blanches : portée seule, bonne octave</translation>
    </message>
    <message>
        <source>The Whole Scale in 3/4</source>
        <translation>Toute la gamme à 3/4</translation>
    </message>
    <message>
        <source>Three Bars in 5/4 and 12/8</source>
        <translation>Trois mesures à 5/4 et 12/8</translation>
    </message>
    <message>
        <source>Three Chords</source>
        <translation>Trois accords</translation>
    </message>
    <message>
        <source>Three Kinds of Rock</source>
        <translation>Trois sortes de rock</translation>
    </message>
    <message>
        <source>Three Minors Both Ways</source>
        <translation>Trois mineures dans les deux sens</translation>
    </message>
    <message>
        <source>Three Minors Up</source>
        <translation>Trois mineures ascendantes</translation>
    </message>
    <message>
        <source>Three Notes of the Tonic Triad</source>
        <translation>Trois notes de l’accord de tonique</translation>
    </message>
    <message>
        <source>Three Notes: Do, Re, Mi</source>
        <translation>Trois notes : do, ré, mi</translation>
    </message>
    <message>
        <source>Tighter Timing</source>
        <translation>Précision accrue</translation>
    </message>
    <message>
        <source>Tonic and Dominant</source>
        <translation>Tonique et dominante</translation>
    </message>
    <message>
        <source>Top Line, Three Chords</source>
        <translation>Voix supérieure, trois accords</translation>
    </message>
    <message>
        <source>Triads and the Dominant 7th in Keys</source>
        <translation>Accords et septième de dominante dans une tonalité</translation>
    </message>
    <message>
        <source>Triads in Major Keys</source>
        <translation>Accords dans les tonalités majeures</translation>
    </message>
    <message>
        <source>Triads in Minor Keys</source>
        <translation>Accords dans les tonalités mineures</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Triolets</translation>
    </message>
    <message>
        <source>Triplets and Duplets</source>
        <translation>Triolets et duolets</translation>
    </message>
    <message>
        <source>Triplets and Syncopation</source>
        <translation>Triolets et syncopes</translation>
    </message>
    <message>
        <source>Tune 4ths and 5ths: from 20 cents</source>
        <translation>Accorder quartes et quintes : à partir de 20 cents</translation>
    </message>
    <message>
        <source>Tune Unisons and Octaves: from 25 cents</source>
        <translation>Accorder unissons et octaves : à partir de 25 cents</translation>
    </message>
    <message>
        <source>Tune the Unison: from 30 cents</source>
        <translation>Accorder l’unisson : à partir de 30 cents</translation>
    </message>
    <message>
        <source>Turnarounds</source>
        <translation>Turnarounds</translation>
    </message>
    <message>
        <source>Twelve Notes in All Clefs, First Note Not Given</source>
        <translation>Douze notes dans toutes les clés, première note non donnée</translation>
    </message>
    <message>
        <source>Twelve Notes in the Written Clef</source>
        <translation>Douze notes dans la clé écrite</translation>
    </message>
    <message>
        <source>Two Bars in Simple Time</source>
        <translation>Deux mesures en mesure simple</translation>
    </message>
    <message>
        <source>Two Bars on Do-Re-Mi</source>
        <translation>Deux mesures sur do-ré-mi</translation>
    </message>
    <message>
        <source>Two Cadences in a Melody</source>
        <translation>Deux cadences dans une mélodie</translation>
    </message>
    <message>
        <source>Two Changes in Four Bars</source>
        <translation>Deux modifications en quatre mesures</translation>
    </message>
    <message>
        <source>Two Changes in Four Bars, Minor Keys</source>
        <translation>Deux modifications en quatre mesures, tonalités mineures</translation>
    </message>
    <message>
        <source>Two Chords</source>
        <translation>Deux accords</translation>
    </message>
    <message>
        <source>Two Elements in 2/4</source>
        <translation>Deux éléments à 2/4</translation>
    </message>
    <message>
        <source>Two Notes: Upper or Lower</source>
        <translation>Deux notes : supérieure ou inférieure</translation>
    </message>
    <message>
        <source>Two Notes: the Lower Note</source>
        <translation>Deux notes : la note inférieure</translation>
    </message>
    <message>
        <source>Two Notes: the Upper Note</source>
        <translation>Deux notes : la note supérieure</translation>
    </message>
    <message>
        <source>Two Pitches: All Notes, a Major 3rd or More Apart</source>
        <translation>Deux notes : toutes les notes, à une tierce majeure ou plus</translation>
    </message>
    <message>
        <source>Two Pitches: White Keys, a 5th or More Apart</source>
        <translation>Deux notes : touches blanches, à une quinte ou plus</translation>
    </message>
    <message>
        <source>Two and Three Beats</source>
        <translation>Deux et trois temps</translation>
    </message>
    <message>
        <source>Two and Three Note Chords</source>
        <translation>Accords de deux et trois notes</translation>
    </message>
    <message>
        <source>Type or Key, All Keys</source>
        <translation>Type ou tonalité, toutes tonalités</translation>
    </message>
    <message>
        <source>Up to the Compound Octave</source>
        <translation>Jusqu’à la double octave</translation>
    </message>
    <message>
        <source>Voiced 7th Chords</source>
        <translation>Accords de septième disposés</translation>
    </message>
    <message>
        <source>Waltz or Jazz Waltz</source>
        <translation>Valse ou valse jazz</translation>
    </message>
    <message>
        <source>Whole Tone and Chromatic</source>
        <translation>Par tons et chromatique</translation>
    </message>
    <message>
        <source>Whole Tone and Octatonics</source>
        <translation>Par tons et octatoniques</translation>
    </message>
    <message>
        <source>Whole Tone, Octatonics, Altered</source>
        <translation>Par tons, octatoniques, altérée</translation>
    </message>
    <message>
        <source>Write the Second Chord: Augmented and Diminished</source>
        <translation>Écrire le deuxième accord : augmenté et diminué</translation>
    </message>
    <message>
        <source>Write the Second Chord: Inversions and Dominant 7th</source>
        <translation>Écrire le deuxième accord : renversements et septième de dominante</translation>
    </message>
    <message>
        <source>Write the Second Chord: Major and Minor</source>
        <translation>Écrire le deuxième accord : majeur et mineur</translation>
    </message>
    <message>
        <source>Writing Major II - V - I</source>
        <translation>Écrire un II - V - I majeur</translation>
    </message>
    <message>
        <source>ii-V-I in Major Keys</source>
        <translation>ii-V-I dans les tonalités majeures</translation>
    </message>
    <message>
        <source>ii-V-i in Minor Keys</source>
        <translation>ii-V-i dans les tonalités mineures</translation>
    </message>
    <message>
        <source>maj7 and 7, Broken Downward</source>
        <translation>maj7 et 7, arpégés en descendant</translation>
    </message>
    <message>
        <source>maj7 and 7, Broken Upward</source>
        <translation>maj7 et 7, arpégés en montant</translation>
    </message>
</context>
<context>
    <name>g_midi.midi_name</name>
    <message>
        <source>Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_mididrum.drum_name</name>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_report_type.report_desc</name>
    <message>
        <source>Each course with its attempts, classes and the dates it is available.</source>
        <translation>Chaque cours avec ses tentatives, ses classes et ses dates de disponibilité.</translation>
    </message>
    <message>
        <source>Each student&apos;s course attempts: entries done, score and time spent.</source>
        <translation>Les tentatives de cours de chaque élève : étapes faites, score et temps passé.</translation>
    </message>
    <message>
        <source>Each student&apos;s course results entry by entry, for the chosen attempt.</source>
        <translation>Les résultats de cours de chaque élève, étape par étape, pour la tentative choisie.</translation>
    </message>
    <message>
        <source>Each student&apos;s practice over the date range, level by level.</source>
        <translation>L’entraînement de chaque élève sur la période, niveau par niveau.</translation>
    </message>
    <message>
        <source>Each student&apos;s practice over the date range, syllabus by syllabus.</source>
        <translation>L’entraînement de chaque élève sur la période, programme par programme.</translation>
    </message>
    <message>
        <source>Each student&apos;s practice over the date range, topic by topic.</source>
        <translation>L’entraînement de chaque élève sur la période, sujet par sujet.</translation>
    </message>
    <message>
        <source>Each student&apos;s practice over the date range: questions, correct answers and percentages.</source>
        <translation>L’entraînement de chaque élève sur la période : questions, bonnes réponses et pourcentages.</translation>
    </message>
    <message>
        <source>Each student&apos;s test results entry by entry, for the chosen attempts.</source>
        <translation>Les résultats d’évaluation de chaque élève, étape par étape, pour les tentatives choisies.</translation>
    </message>
    <message>
        <source>Each student&apos;s test score for the chosen attempts, with the date and time taken.</source>
        <translation>Le score d’évaluation de chaque élève pour les tentatives choisies, avec la date et le temps passé.</translation>
    </message>
    <message>
        <source>Each test with its attempts, time limit, classes and the dates it is available.</source>
        <translation>Chaque évaluation avec ses tentatives, son temps imparti, ses classes et ses dates de disponibilité.</translation>
    </message>
    <message>
        <source>Students who did not practise, take tests or courses, or log in during the date range.</source>
        <translation>Les élèves qui ne se sont pas entraînés, n’ont passé ni évaluation ni cours, ou ne se sont pas connectés pendant la période.</translation>
    </message>
    <message>
        <source>The description, country, instrument, drum sounds and rhythm terms of each syllabus.</source>
        <translation>La description, le pays, l’instrument, les sons de batterie et les termes rythmiques de chaque programme.</translation>
    </message>
    <message>
        <source>The entries of each course: kind, title, syllabus level or test, questions and time limit.</source>
        <translation>Les étapes de chaque cours : type, titre, niveau du programme ou évaluation, questions et temps imparti.</translation>
    </message>
    <message>
        <source>The entries of each test: topic, level, syllabus, questions and time limit.</source>
        <translation>Les étapes de chaque évaluation : sujet, niveau, programme, questions et temps imparti.</translation>
    </message>
    <message>
        <source>The levels of each syllabus, topic by topic, with their descriptions.</source>
        <translation>Les niveaux de chaque programme, sujet par sujet, avec leurs descriptions.</translation>
    </message>
    <message>
        <source>The minimum level of each topic and syllabus that each class sets.</source>
        <translation>Le niveau minimal de chaque sujet et de chaque programme fixé par chaque classe.</translation>
    </message>
    <message>
        <source>The syllabuses of each class and the practice options the class gives its students.</source>
        <translation>Les programmes de chaque classe et les options d’entraînement que la classe donne à ses élèves.</translation>
    </message>
    <message>
        <source>The topics of each class, whether they are active and the level change percentages.</source>
        <translation>Les sujets de chaque classe, s’ils sont actifs, et les pourcentages de changement de niveau.</translation>
    </message>
    <message>
        <source>The users of each class with their login names, access levels and email addresses.</source>
        <translation>Les utilisateurs de chaque classe avec leurs identifiants, niveaux d’accès et adresses e-mail.</translation>
    </message>
    <message>
        <source>What each student did day by day during the date range.</source>
        <translation>Ce que chaque élève a fait, jour par jour, pendant la période.</translation>
    </message>
    <message>
        <source>What each student did during the date range, with the latest day of each activity.</source>
        <translation>Ce que chaque élève a fait pendant la période, avec le dernier jour de chaque activité.</translation>
    </message>
    <message>
        <source>Which students of each class have attempted each test, with their latest result.</source>
        <translation>Les élèves de chaque classe qui ont tenté chaque évaluation, avec leur dernier résultat.</translation>
    </message>
    <message>
        <source>Which students of each class have started each course.</source>
        <translation>Les élèves de chaque classe qui ont commencé chaque cours.</translation>
    </message>
</context>
<context>
    <name>g_report_type.report_title</name>
    <message>
        <source>Activity Summary</source>
        <translation>Résumé d’activité</translation>
    </message>
    <message>
        <source>Activity by Date</source>
        <translation>Activité par date</translation>
    </message>
    <message>
        <source>Class Levels</source>
        <translation>Niveaux des classes</translation>
    </message>
    <message>
        <source>Class Syllabuses and Options</source>
        <translation>Programmes et options des classes</translation>
    </message>
    <message>
        <source>Class Topics</source>
        <translation>Sujets des classes</translation>
    </message>
    <message>
        <source>Course Entries</source>
        <translation>Étapes des cours</translation>
    </message>
    <message>
        <source>Course Information</source>
        <translation>Informations sur les cours</translation>
    </message>
    <message>
        <source>Course Results Overall</source>
        <translation>Résultats globaux des cours</translation>
    </message>
    <message>
        <source>Course Results by Entry</source>
        <translation>Résultats des cours par étape</translation>
    </message>
    <message>
        <source>Course Status</source>
        <translation>État des cours</translation>
    </message>
    <message>
        <source>Detailed Practise Results</source>
        <translation>Résultats d’entraînement détaillés</translation>
    </message>
    <message>
        <source>Inactive Students</source>
        <translation>Élèves inactifs</translation>
    </message>
    <message>
        <source>Practise Results Overall</source>
        <translation>Résultats d’entraînement globaux</translation>
    </message>
    <message>
        <source>Practise Results by Syllabus</source>
        <translation>Résultats d’entraînement par programme</translation>
    </message>
    <message>
        <source>Practise Results by Topic</source>
        <translation>Résultats d’entraînement par sujet</translation>
    </message>
    <message>
        <source>Syllabus Details</source>
        <translation>Détails des programmes</translation>
    </message>
    <message>
        <source>Syllabus Levels</source>
        <translation>Niveaux des programmes</translation>
    </message>
    <message>
        <source>Test Entries</source>
        <translation>Étapes des évaluations</translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation>Informations sur les évaluations</translation>
    </message>
    <message>
        <source>Test Results Overall</source>
        <translation>Résultats globaux des évaluations</translation>
    </message>
    <message>
        <source>Test Results by Entry</source>
        <translation>Résultats des évaluations par étape</translation>
    </message>
    <message>
        <source>Test Status</source>
        <translation>État des évaluations</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Liste des utilisateurs</translation>
    </message>
</context>
<context>
    <name>g_syllabus.syllabus_desc</name>
    <message>
        <source>Every topic of the program in graded levels, from the first steps of hearing intervals, chords and rhythms to advanced dictation, harmony and sight singing. Start at the first level of a topic and move on when you are ready.</source>
        <translation>Tous les sujets du programme en niveaux progressifs, des premiers pas dans l’écoute des intervalles, des accords et des rythmes jusqu’à la dictée, l’harmonie et la lecture chantée avancées. Commencez au premier niveau d’un sujet et passez au suivant quand vous êtes prêt.</translation>
    </message>
</context>
<context>
    <name>g_syllabus.syllabus_name</name>
    <message>
        <source>Complete Syllabus</source>
        <translation>Programme complet</translation>
    </message>
</context>
<context>
    <name>g_time_zone.time_zone_name</name>
    <message>
        <source>Africa/Abidjan</source>
        <translation>Afrique/Abidjan</translation>
    </message>
    <message>
        <source>Africa/Accra</source>
        <translation>Afrique/Accra</translation>
    </message>
    <message>
        <source>Africa/Addis Ababa</source>
        <translation>Afrique/Addis-Abeba</translation>
    </message>
    <message>
        <source>Africa/Algiers</source>
        <translation>Afrique/Alger</translation>
    </message>
    <message>
        <source>Africa/Asmara</source>
        <translation>Afrique/Asmara</translation>
    </message>
    <message>
        <source>Africa/Bamako</source>
        <translation>Afrique/Bamako</translation>
    </message>
    <message>
        <source>Africa/Bangui</source>
        <translation>Afrique/Bangui</translation>
    </message>
    <message>
        <source>Africa/Banjul</source>
        <translation>Afrique/Banjul</translation>
    </message>
    <message>
        <source>Africa/Bissau</source>
        <translation>Afrique/Bissau</translation>
    </message>
    <message>
        <source>Africa/Blantyre</source>
        <translation>Afrique/Blantyre</translation>
    </message>
    <message>
        <source>Africa/Brazzaville</source>
        <translation>Afrique/Brazzaville</translation>
    </message>
    <message>
        <source>Africa/Bujumbura</source>
        <translation>Afrique/Bujumbura</translation>
    </message>
    <message>
        <source>Africa/Cairo</source>
        <translation>Afrique/Le Caire</translation>
    </message>
    <message>
        <source>Africa/Casablanca</source>
        <translation>Afrique/Casablanca</translation>
    </message>
    <message>
        <source>Africa/Ceuta</source>
        <translation>Afrique/Ceuta</translation>
    </message>
    <message>
        <source>Africa/Conakry</source>
        <translation>Afrique/Conakry</translation>
    </message>
    <message>
        <source>Africa/Dakar</source>
        <translation>Afrique/Dakar</translation>
    </message>
    <message>
        <source>Africa/Dar es Salaam</source>
        <translation>Afrique/Dar es Salam</translation>
    </message>
    <message>
        <source>Africa/Djibouti</source>
        <translation>Afrique/Djibouti</translation>
    </message>
    <message>
        <source>Africa/Douala</source>
        <translation>Afrique/Douala</translation>
    </message>
    <message>
        <source>Africa/El Aaiun</source>
        <translation>Afrique/Laâyoune</translation>
    </message>
    <message>
        <source>Africa/Freetown</source>
        <translation>Afrique/Freetown</translation>
    </message>
    <message>
        <source>Africa/Gaborone</source>
        <translation>Afrique/Gaborone</translation>
    </message>
    <message>
        <source>Africa/Harare</source>
        <translation>Afrique/Harare</translation>
    </message>
    <message>
        <source>Africa/Johannesburg</source>
        <translation>Afrique/Johannesburg</translation>
    </message>
    <message>
        <source>Africa/Juba</source>
        <translation>Afrique/Juba</translation>
    </message>
    <message>
        <source>Africa/Kampala</source>
        <translation>Afrique/Kampala</translation>
    </message>
    <message>
        <source>Africa/Khartoum</source>
        <translation>Afrique/Khartoum</translation>
    </message>
    <message>
        <source>Africa/Kigali</source>
        <translation>Afrique/Kigali</translation>
    </message>
    <message>
        <source>Africa/Kinshasa</source>
        <translation>Afrique/Kinshasa</translation>
    </message>
    <message>
        <source>Africa/Lagos</source>
        <translation>Afrique/Lagos</translation>
    </message>
    <message>
        <source>Africa/Libreville</source>
        <translation>Afrique/Libreville</translation>
    </message>
    <message>
        <source>Africa/Lome</source>
        <translation>Afrique/Lomé</translation>
    </message>
    <message>
        <source>Africa/Luanda</source>
        <translation>Afrique/Luanda</translation>
    </message>
    <message>
        <source>Africa/Lubumbashi</source>
        <translation>Afrique/Lubumbashi</translation>
    </message>
    <message>
        <source>Africa/Lusaka</source>
        <translation>Afrique/Lusaka</translation>
    </message>
    <message>
        <source>Africa/Malabo</source>
        <translation>Afrique/Malabo</translation>
    </message>
    <message>
        <source>Africa/Maputo</source>
        <translation>Afrique/Maputo</translation>
    </message>
    <message>
        <source>Africa/Maseru</source>
        <translation>Afrique/Maseru</translation>
    </message>
    <message>
        <source>Africa/Mbabane</source>
        <translation>Afrique/Mbabane</translation>
    </message>
    <message>
        <source>Africa/Mogadishu</source>
        <translation>Afrique/Mogadiscio</translation>
    </message>
    <message>
        <source>Africa/Monrovia</source>
        <translation>Afrique/Monrovia</translation>
    </message>
    <message>
        <source>Africa/Nairobi</source>
        <translation>Afrique/Nairobi</translation>
    </message>
    <message>
        <source>Africa/Ndjamena</source>
        <translation>Afrique/N’Djaména</translation>
    </message>
    <message>
        <source>Africa/Niamey</source>
        <translation>Afrique/Niamey</translation>
    </message>
    <message>
        <source>Africa/Nouakchott</source>
        <translation>Afrique/Nouakchott</translation>
    </message>
    <message>
        <source>Africa/Ouagadougou</source>
        <translation>Afrique/Ouagadougou</translation>
    </message>
    <message>
        <source>Africa/Porto-Novo</source>
        <translation>Afrique/Porto-Novo</translation>
    </message>
    <message>
        <source>Africa/Sao Tome</source>
        <translation>Afrique/São Tomé</translation>
    </message>
    <message>
        <source>Africa/Tripoli</source>
        <translation>Afrique/Tripoli</translation>
    </message>
    <message>
        <source>Africa/Tunis</source>
        <translation>Afrique/Tunis</translation>
    </message>
    <message>
        <source>Africa/Windhoek</source>
        <translation>Afrique/Windhoek</translation>
    </message>
    <message>
        <source>America/Adak</source>
        <translation>Amérique/Adak</translation>
    </message>
    <message>
        <source>America/Anchorage</source>
        <translation>Amérique/Anchorage</translation>
    </message>
    <message>
        <source>America/Anguilla</source>
        <translation>Amérique/Anguilla</translation>
    </message>
    <message>
        <source>America/Antigua</source>
        <translation>Amérique/Antigua</translation>
    </message>
    <message>
        <source>America/Araguaina</source>
        <translation>Amérique/Araguaína</translation>
    </message>
    <message>
        <source>America/Argentina/Buenos Aires</source>
        <translation>Amérique/Argentine/Buenos Aires</translation>
    </message>
    <message>
        <source>America/Argentina/Catamarca</source>
        <translation>Amérique/Argentine/Catamarca</translation>
    </message>
    <message>
        <source>America/Argentina/Cordoba</source>
        <translation>Amérique/Argentine/Córdoba</translation>
    </message>
    <message>
        <source>America/Argentina/Jujuy</source>
        <translation>Amérique/Argentine/Jujuy</translation>
    </message>
    <message>
        <source>America/Argentina/La Rioja</source>
        <translation>Amérique/Argentine/La Rioja</translation>
    </message>
    <message>
        <source>America/Argentina/Mendoza</source>
        <translation>Amérique/Argentine/Mendoza</translation>
    </message>
    <message>
        <source>America/Argentina/Rio Gallegos</source>
        <translation>Amérique/Argentine/Rio Gallegos</translation>
    </message>
    <message>
        <source>America/Argentina/Salta</source>
        <translation>Amérique/Argentine/Salta</translation>
    </message>
    <message>
        <source>America/Argentina/San Juan</source>
        <translation>Amérique/Argentine/San Juan</translation>
    </message>
    <message>
        <source>America/Argentina/San Luis</source>
        <translation>Amérique/Argentine/San Luis</translation>
    </message>
    <message>
        <source>America/Argentina/Tucuman</source>
        <translation>Amérique/Argentine/Tucumán</translation>
    </message>
    <message>
        <source>America/Argentina/Ushuaia</source>
        <translation>Amérique/Argentine/Ushuaia</translation>
    </message>
    <message>
        <source>America/Aruba</source>
        <translation>Amérique/Aruba</translation>
    </message>
    <message>
        <source>America/Asuncion</source>
        <translation>Amérique/Asunción</translation>
    </message>
    <message>
        <source>America/Atikokan</source>
        <translation>Amérique/Atikokan</translation>
    </message>
    <message>
        <source>America/Bahia</source>
        <translation>Amérique/Bahia</translation>
    </message>
    <message>
        <source>America/Bahia Banderas</source>
        <translation>Amérique/Bahia Banderas</translation>
    </message>
    <message>
        <source>America/Barbados</source>
        <translation>Amérique/Barbade</translation>
    </message>
    <message>
        <source>America/Belem</source>
        <translation>Amérique/Belém</translation>
    </message>
    <message>
        <source>America/Belize</source>
        <translation>Amérique/Belize</translation>
    </message>
    <message>
        <source>America/Blanc-Sablon</source>
        <translation>Amérique/Blanc-Sablon</translation>
    </message>
    <message>
        <source>America/Boa Vista</source>
        <translation>Amérique/Boa Vista</translation>
    </message>
    <message>
        <source>America/Bogota</source>
        <translation>Amérique/Bogota</translation>
    </message>
    <message>
        <source>America/Boise</source>
        <translation>Amérique/Boise</translation>
    </message>
    <message>
        <source>America/Cambridge Bay</source>
        <translation>Amérique/Cambridge Bay</translation>
    </message>
    <message>
        <source>America/Campo Grande</source>
        <translation>Amérique/Campo Grande</translation>
    </message>
    <message>
        <source>America/Cancun</source>
        <translation>Amérique/Cancún</translation>
    </message>
    <message>
        <source>America/Caracas</source>
        <translation>Amérique/Caracas</translation>
    </message>
    <message>
        <source>America/Cayenne</source>
        <translation>Amérique/Cayenne</translation>
    </message>
    <message>
        <source>America/Cayman</source>
        <translation>Amérique/Caïmans</translation>
    </message>
    <message>
        <source>America/Chicago</source>
        <translation>Amérique/Chicago</translation>
    </message>
    <message>
        <source>America/Chihuahua</source>
        <translation>Amérique/Chihuahua</translation>
    </message>
    <message>
        <source>America/Ciudad Juarez</source>
        <translation>Amérique/Ciudad Juárez</translation>
    </message>
    <message>
        <source>America/Costa Rica</source>
        <translation>Amérique/Costa Rica</translation>
    </message>
    <message>
        <source>America/Coyhaique</source>
        <translation>Amérique/Coyhaique</translation>
    </message>
    <message>
        <source>America/Creston</source>
        <translation>Amérique/Creston</translation>
    </message>
    <message>
        <source>America/Cuiaba</source>
        <translation>Amérique/Cuiabá</translation>
    </message>
    <message>
        <source>America/Curacao</source>
        <translation>Amérique/Curaçao</translation>
    </message>
    <message>
        <source>America/Danmarkshavn</source>
        <translation>Amérique/Danmarkshavn</translation>
    </message>
    <message>
        <source>America/Dawson</source>
        <translation>Amérique/Dawson</translation>
    </message>
    <message>
        <source>America/Dawson Creek</source>
        <translation>Amérique/Dawson Creek</translation>
    </message>
    <message>
        <source>America/Denver</source>
        <translation>Amérique/Denver</translation>
    </message>
    <message>
        <source>America/Detroit</source>
        <translation>Amérique/Detroit</translation>
    </message>
    <message>
        <source>America/Dominica</source>
        <translation>Amérique/Dominique</translation>
    </message>
    <message>
        <source>America/Edmonton</source>
        <translation>Amérique/Edmonton</translation>
    </message>
    <message>
        <source>America/Eirunepe</source>
        <translation>Amérique/Eirunepé</translation>
    </message>
    <message>
        <source>America/El Salvador</source>
        <translation>Amérique/Salvador</translation>
    </message>
    <message>
        <source>America/Fort Nelson</source>
        <translation>Amérique/Fort Nelson</translation>
    </message>
    <message>
        <source>America/Fortaleza</source>
        <translation>Amérique/Fortaleza</translation>
    </message>
    <message>
        <source>America/Glace Bay</source>
        <translation>Amérique/Glace Bay</translation>
    </message>
    <message>
        <source>America/Goose Bay</source>
        <translation>Amérique/Goose Bay</translation>
    </message>
    <message>
        <source>America/Grand Turk</source>
        <translation>Amérique/Grand Turk</translation>
    </message>
    <message>
        <source>America/Grenada</source>
        <translation>Amérique/Grenade</translation>
    </message>
    <message>
        <source>America/Guadeloupe</source>
        <translation>Amérique/Guadeloupe</translation>
    </message>
    <message>
        <source>America/Guatemala</source>
        <translation>Amérique/Guatemala</translation>
    </message>
    <message>
        <source>America/Guayaquil</source>
        <translation>Amérique/Guayaquil</translation>
    </message>
    <message>
        <source>America/Guyana</source>
        <translation>Amérique/Guyana</translation>
    </message>
    <message>
        <source>America/Halifax</source>
        <translation>Amérique/Halifax</translation>
    </message>
    <message>
        <source>America/Havana</source>
        <translation>Amérique/La Havane</translation>
    </message>
    <message>
        <source>America/Hermosillo</source>
        <translation>Amérique/Hermosillo</translation>
    </message>
    <message>
        <source>America/Indiana/Indianapolis</source>
        <translation>Amérique/Indiana/Indianapolis</translation>
    </message>
    <message>
        <source>America/Indiana/Knox</source>
        <translation>Amérique/Indiana/Knox</translation>
    </message>
    <message>
        <source>America/Indiana/Marengo</source>
        <translation>Amérique/Indiana/Marengo</translation>
    </message>
    <message>
        <source>America/Indiana/Petersburg</source>
        <translation>Amérique/Indiana/Petersburg</translation>
    </message>
    <message>
        <source>America/Indiana/Tell City</source>
        <translation>Amérique/Indiana/Tell City</translation>
    </message>
    <message>
        <source>America/Indiana/Vevay</source>
        <translation>Amérique/Indiana/Vevay</translation>
    </message>
    <message>
        <source>America/Indiana/Vincennes</source>
        <translation>Amérique/Indiana/Vincennes</translation>
    </message>
    <message>
        <source>America/Indiana/Winamac</source>
        <translation>Amérique/Indiana/Winamac</translation>
    </message>
    <message>
        <source>America/Inuvik</source>
        <translation>Amérique/Inuvik</translation>
    </message>
    <message>
        <source>America/Iqaluit</source>
        <translation>Amérique/Iqaluit</translation>
    </message>
    <message>
        <source>America/Jamaica</source>
        <translation>Amérique/Jamaïque</translation>
    </message>
    <message>
        <source>America/Juneau</source>
        <translation>Amérique/Juneau</translation>
    </message>
    <message>
        <source>America/Kentucky/Louisville</source>
        <translation>Amérique/Kentucky/Louisville</translation>
    </message>
    <message>
        <source>America/Kentucky/Monticello</source>
        <translation>Amérique/Kentucky/Monticello</translation>
    </message>
    <message>
        <source>America/La Paz</source>
        <translation>Amérique/La Paz</translation>
    </message>
    <message>
        <source>America/Lima</source>
        <translation>Amérique/Lima</translation>
    </message>
    <message>
        <source>America/Los Angeles</source>
        <translation>Amérique/Los Angeles</translation>
    </message>
    <message>
        <source>America/Maceio</source>
        <translation>Amérique/Maceió</translation>
    </message>
    <message>
        <source>America/Managua</source>
        <translation>Amérique/Managua</translation>
    </message>
    <message>
        <source>America/Manaus</source>
        <translation>Amérique/Manaus</translation>
    </message>
    <message>
        <source>America/Martinique</source>
        <translation>Amérique/Martinique</translation>
    </message>
    <message>
        <source>America/Matamoros</source>
        <translation>Amérique/Matamoros</translation>
    </message>
    <message>
        <source>America/Mazatlan</source>
        <translation>Amérique/Mazatlán</translation>
    </message>
    <message>
        <source>America/Menominee</source>
        <translation>Amérique/Menominee</translation>
    </message>
    <message>
        <source>America/Merida</source>
        <translation>Amérique/Mérida</translation>
    </message>
    <message>
        <source>America/Metlakatla</source>
        <translation>Amérique/Metlakatla</translation>
    </message>
    <message>
        <source>America/Mexico City</source>
        <translation>Amérique/Mexico</translation>
    </message>
    <message>
        <source>America/Miquelon</source>
        <translation>Amérique/Miquelon</translation>
    </message>
    <message>
        <source>America/Moncton</source>
        <translation>Amérique/Moncton</translation>
    </message>
    <message>
        <source>America/Monterrey</source>
        <translation>Amérique/Monterrey</translation>
    </message>
    <message>
        <source>America/Montevideo</source>
        <translation>Amérique/Montevideo</translation>
    </message>
    <message>
        <source>America/Montserrat</source>
        <translation>Amérique/Montserrat</translation>
    </message>
    <message>
        <source>America/Nassau</source>
        <translation>Amérique/Nassau</translation>
    </message>
    <message>
        <source>America/New York</source>
        <translation>Amérique/New York</translation>
    </message>
    <message>
        <source>America/Nome</source>
        <translation>Amérique/Nome</translation>
    </message>
    <message>
        <source>America/Noronha</source>
        <translation>Amérique/Noronha</translation>
    </message>
    <message>
        <source>America/North Dakota/Beulah</source>
        <translation>Amérique/Dakota du Nord/Beulah</translation>
    </message>
    <message>
        <source>America/North Dakota/Center</source>
        <translation>Amérique/Dakota du Nord/Center</translation>
    </message>
    <message>
        <source>America/North Dakota/New Salem</source>
        <translation>Amérique/Dakota du Nord/New Salem</translation>
    </message>
    <message>
        <source>America/Nuuk</source>
        <translation>Amérique/Nuuk</translation>
    </message>
    <message>
        <source>America/Ojinaga</source>
        <translation>Amérique/Ojinaga</translation>
    </message>
    <message>
        <source>America/Panama</source>
        <translation>Amérique/Panama</translation>
    </message>
    <message>
        <source>America/Paramaribo</source>
        <translation>Amérique/Paramaribo</translation>
    </message>
    <message>
        <source>America/Phoenix</source>
        <translation>Amérique/Phoenix</translation>
    </message>
    <message>
        <source>America/Port of Spain</source>
        <translation>Amérique/Port-d’Espagne</translation>
    </message>
    <message>
        <source>America/Port-au-Prince</source>
        <translation>Amérique/Port-au-Prince</translation>
    </message>
    <message>
        <source>America/Porto Velho</source>
        <translation>Amérique/Porto Velho</translation>
    </message>
    <message>
        <source>America/Puerto Rico</source>
        <translation>Amérique/Porto Rico</translation>
    </message>
    <message>
        <source>America/Punta Arenas</source>
        <translation>Amérique/Punta Arenas</translation>
    </message>
    <message>
        <source>America/Rankin Inlet</source>
        <translation>Amérique/Rankin Inlet</translation>
    </message>
    <message>
        <source>America/Recife</source>
        <translation>Amérique/Recife</translation>
    </message>
    <message>
        <source>America/Regina</source>
        <translation>Amérique/Regina</translation>
    </message>
    <message>
        <source>America/Resolute</source>
        <translation>Amérique/Resolute</translation>
    </message>
    <message>
        <source>America/Rio Branco</source>
        <translation>Amérique/Rio Branco</translation>
    </message>
    <message>
        <source>America/Santarem</source>
        <translation>Amérique/Santarém</translation>
    </message>
    <message>
        <source>America/Santiago</source>
        <translation>Amérique/Santiago</translation>
    </message>
    <message>
        <source>America/Santo Domingo</source>
        <translation>Amérique/Saint-Domingue</translation>
    </message>
    <message>
        <source>America/Sao Paulo</source>
        <translation>Amérique/São Paulo</translation>
    </message>
    <message>
        <source>America/Scoresbysund</source>
        <translation>Amérique/Scoresbysund</translation>
    </message>
    <message>
        <source>America/Sitka</source>
        <translation>Amérique/Sitka</translation>
    </message>
    <message>
        <source>America/St Johns</source>
        <translation>Amérique/Saint-Jean de Terre-Neuve</translation>
    </message>
    <message>
        <source>America/St Kitts</source>
        <translation>Amérique/Saint-Christophe</translation>
    </message>
    <message>
        <source>America/St Lucia</source>
        <translation>Amérique/Sainte-Lucie</translation>
    </message>
    <message>
        <source>America/St Thomas</source>
        <translation>Amérique/Saint-Thomas</translation>
    </message>
    <message>
        <source>America/St Vincent</source>
        <translation>Amérique/Saint-Vincent</translation>
    </message>
    <message>
        <source>America/Swift Current</source>
        <translation>Amérique/Swift Current</translation>
    </message>
    <message>
        <source>America/Tegucigalpa</source>
        <translation>Amérique/Tegucigalpa</translation>
    </message>
    <message>
        <source>America/Thule</source>
        <translation>Amérique/Thule</translation>
    </message>
    <message>
        <source>America/Tijuana</source>
        <translation>Amérique/Tijuana</translation>
    </message>
    <message>
        <source>America/Toronto</source>
        <translation>Amérique/Toronto</translation>
    </message>
    <message>
        <source>America/Tortola</source>
        <translation>Amérique/Tortola</translation>
    </message>
    <message>
        <source>America/Vancouver</source>
        <translation>Amérique/Vancouver</translation>
    </message>
    <message>
        <source>America/Whitehorse</source>
        <translation>Amérique/Whitehorse</translation>
    </message>
    <message>
        <source>America/Winnipeg</source>
        <translation>Amérique/Winnipeg</translation>
    </message>
    <message>
        <source>America/Yakutat</source>
        <translation>Amérique/Yakutat</translation>
    </message>
    <message>
        <source>Antarctica/Casey</source>
        <translation>Antarctique/Casey</translation>
    </message>
    <message>
        <source>Antarctica/Davis</source>
        <translation>Antarctique/Davis</translation>
    </message>
    <message>
        <source>Antarctica/DumontDUrville</source>
        <translation>Antarctique/Dumont-d’Urville</translation>
    </message>
    <message>
        <source>Antarctica/Macquarie</source>
        <translation>Antarctique/Macquarie</translation>
    </message>
    <message>
        <source>Antarctica/Mawson</source>
        <translation>Antarctique/Mawson</translation>
    </message>
    <message>
        <source>Antarctica/McMurdo</source>
        <translation>Antarctique/McMurdo</translation>
    </message>
    <message>
        <source>Antarctica/Palmer</source>
        <translation>Antarctique/Palmer</translation>
    </message>
    <message>
        <source>Antarctica/Rothera</source>
        <translation>Antarctique/Rothera</translation>
    </message>
    <message>
        <source>Antarctica/Syowa</source>
        <translation>Antarctique/Syowa</translation>
    </message>
    <message>
        <source>Antarctica/Troll</source>
        <translation>Antarctique/Troll</translation>
    </message>
    <message>
        <source>Antarctica/Vostok</source>
        <translation>Antarctique/Vostok</translation>
    </message>
    <message>
        <source>Asia/Aden</source>
        <translation>Asie/Aden</translation>
    </message>
    <message>
        <source>Asia/Almaty</source>
        <translation>Asie/Almaty</translation>
    </message>
    <message>
        <source>Asia/Amman</source>
        <translation>Asie/Amman</translation>
    </message>
    <message>
        <source>Asia/Anadyr</source>
        <translation>Asie/Anadyr</translation>
    </message>
    <message>
        <source>Asia/Aqtau</source>
        <translation>Asie/Aqtau</translation>
    </message>
    <message>
        <source>Asia/Aqtobe</source>
        <translation>Asie/Aqtobe</translation>
    </message>
    <message>
        <source>Asia/Ashgabat</source>
        <translation>Asie/Achgabat</translation>
    </message>
    <message>
        <source>Asia/Atyrau</source>
        <translation>Asie/Atyrau</translation>
    </message>
    <message>
        <source>Asia/Baghdad</source>
        <translation>Asie/Bagdad</translation>
    </message>
    <message>
        <source>Asia/Bahrain</source>
        <translation>Asie/Bahreïn</translation>
    </message>
    <message>
        <source>Asia/Baku</source>
        <translation>Asie/Baku</translation>
    </message>
    <message>
        <source>Asia/Bangkok</source>
        <translation>Asie/Bangkok</translation>
    </message>
    <message>
        <source>Asia/Barnaul</source>
        <translation>Asie/Barnaul</translation>
    </message>
    <message>
        <source>Asia/Beirut</source>
        <translation>Asie/Beyrouth</translation>
    </message>
    <message>
        <source>Asia/Bishkek</source>
        <translation>Asie/Bichkek</translation>
    </message>
    <message>
        <source>Asia/Brunei</source>
        <translation>Asie/Brunei</translation>
    </message>
    <message>
        <source>Asia/Chita</source>
        <translation>Asie/Tchita</translation>
    </message>
    <message>
        <source>Asia/Colombo</source>
        <translation>Asie/Colombo</translation>
    </message>
    <message>
        <source>Asia/Damascus</source>
        <translation>Asie/Damas</translation>
    </message>
    <message>
        <source>Asia/Dhaka</source>
        <translation>Asie/Dacca</translation>
    </message>
    <message>
        <source>Asia/Dili</source>
        <translation>Asie/Dili</translation>
    </message>
    <message>
        <source>Asia/Dubai</source>
        <translation>Asie/Dubaï</translation>
    </message>
    <message>
        <source>Asia/Dushanbe</source>
        <translation>Asie/Douchanbé</translation>
    </message>
    <message>
        <source>Asia/Famagusta</source>
        <translation>Asie/Famagouste</translation>
    </message>
    <message>
        <source>Asia/Gaza</source>
        <translation>Asie/Gaza</translation>
    </message>
    <message>
        <source>Asia/Hebron</source>
        <translation>Asie/Hébron</translation>
    </message>
    <message>
        <source>Asia/Ho Chi Minh</source>
        <translation>Asie/Hô-Chi-Minh-Ville</translation>
    </message>
    <message>
        <source>Asia/Hong Kong</source>
        <translation>Asie/Hong Kong</translation>
    </message>
    <message>
        <source>Asia/Hovd</source>
        <translation>Asie/Hovd</translation>
    </message>
    <message>
        <source>Asia/Irkutsk</source>
        <translation>Asie/Irkoutsk</translation>
    </message>
    <message>
        <source>Asia/Jakarta</source>
        <translation>Asie/Jakarta</translation>
    </message>
    <message>
        <source>Asia/Jayapura</source>
        <translation>Asie/Jayapura</translation>
    </message>
    <message>
        <source>Asia/Jerusalem</source>
        <translation>Asie/Jérusalem</translation>
    </message>
    <message>
        <source>Asia/Kabul</source>
        <translation>Asie/Kaboul</translation>
    </message>
    <message>
        <source>Asia/Kamchatka</source>
        <translation>Asie/Kamtchatka</translation>
    </message>
    <message>
        <source>Asia/Karachi</source>
        <translation>Asie/Karachi</translation>
    </message>
    <message>
        <source>Asia/Kathmandu</source>
        <translation>Asie/Katmandou</translation>
    </message>
    <message>
        <source>Asia/Khandyga</source>
        <translation>Asie/Khandyga</translation>
    </message>
    <message>
        <source>Asia/Kolkata</source>
        <translation>Asie/Calcutta</translation>
    </message>
    <message>
        <source>Asia/Krasnoyarsk</source>
        <translation>Asie/Krasnoyarsk</translation>
    </message>
    <message>
        <source>Asia/Kuala Lumpur</source>
        <translation>Asie/Kuala Lumpur</translation>
    </message>
    <message>
        <source>Asia/Kuching</source>
        <translation>Asie/Kuching</translation>
    </message>
    <message>
        <source>Asia/Kuwait</source>
        <translation>Asie/Koweït</translation>
    </message>
    <message>
        <source>Asia/Macau</source>
        <translation>Asie/Macao</translation>
    </message>
    <message>
        <source>Asia/Magadan</source>
        <translation>Asie/Magadan</translation>
    </message>
    <message>
        <source>Asia/Makassar</source>
        <translation>Asie/Makassar</translation>
    </message>
    <message>
        <source>Asia/Manila</source>
        <translation>Asie/Manila</translation>
    </message>
    <message>
        <source>Asia/Muscat</source>
        <translation>Asie/Mascate</translation>
    </message>
    <message>
        <source>Asia/Nicosia</source>
        <translation>Asie/Nicosie</translation>
    </message>
    <message>
        <source>Asia/Novokuznetsk</source>
        <translation>Asie/Novokuznetsk</translation>
    </message>
    <message>
        <source>Asia/Novosibirsk</source>
        <translation>Asie/Novossibirsk</translation>
    </message>
    <message>
        <source>Asia/Omsk</source>
        <translation>Asie/Omsk</translation>
    </message>
    <message>
        <source>Asia/Oral</source>
        <translation>Asie/Oral</translation>
    </message>
    <message>
        <source>Asia/Phnom Penh</source>
        <translation>Asie/Phnom Penh</translation>
    </message>
    <message>
        <source>Asia/Pontianak</source>
        <translation>Asie/Pontianak</translation>
    </message>
    <message>
        <source>Asia/Pyongyang</source>
        <translation>Asie/Pyongyang</translation>
    </message>
    <message>
        <source>Asia/Qatar</source>
        <translation>Asie/Qatar</translation>
    </message>
    <message>
        <source>Asia/Qostanay</source>
        <translation>Asie/Qostanay</translation>
    </message>
    <message>
        <source>Asia/Qyzylorda</source>
        <translation>Asie/Qyzylorda</translation>
    </message>
    <message>
        <source>Asia/Riyadh</source>
        <translation>Asie/Riyad</translation>
    </message>
    <message>
        <source>Asia/Sakhalin</source>
        <translation>Asie/Sakhaline</translation>
    </message>
    <message>
        <source>Asia/Samarkand</source>
        <translation>Asie/Samarcande</translation>
    </message>
    <message>
        <source>Asia/Seoul</source>
        <translation>Asie/Séoul</translation>
    </message>
    <message>
        <source>Asia/Shanghai</source>
        <translation>Asie/Shanghai</translation>
    </message>
    <message>
        <source>Asia/Singapore</source>
        <translation>Asie/Singapour</translation>
    </message>
    <message>
        <source>Asia/Srednekolymsk</source>
        <translation>Asie/Srednekolymsk</translation>
    </message>
    <message>
        <source>Asia/Taipei</source>
        <translation>Asie/Taipei</translation>
    </message>
    <message>
        <source>Asia/Tashkent</source>
        <translation>Asie/Tachkent</translation>
    </message>
    <message>
        <source>Asia/Tbilisi</source>
        <translation>Asie/Tbilissi</translation>
    </message>
    <message>
        <source>Asia/Tehran</source>
        <translation>Asie/Téhéran</translation>
    </message>
    <message>
        <source>Asia/Thimphu</source>
        <translation>Asie/Thimphou</translation>
    </message>
    <message>
        <source>Asia/Tokyo</source>
        <translation>Asie/Tokyo</translation>
    </message>
    <message>
        <source>Asia/Tomsk</source>
        <translation>Asie/Tomsk</translation>
    </message>
    <message>
        <source>Asia/Ulaanbaatar</source>
        <translation>Asie/Oulan-Bator</translation>
    </message>
    <message>
        <source>Asia/Urumqi</source>
        <translation>Asie/Ürümqi</translation>
    </message>
    <message>
        <source>Asia/Ust-Nera</source>
        <translation>Asie/Ust-Nera</translation>
    </message>
    <message>
        <source>Asia/Vientiane</source>
        <translation>Asie/Vientiane</translation>
    </message>
    <message>
        <source>Asia/Vladivostok</source>
        <translation>Asie/Vladivostok</translation>
    </message>
    <message>
        <source>Asia/Yakutsk</source>
        <translation>Asie/Iakoutsk</translation>
    </message>
    <message>
        <source>Asia/Yangon</source>
        <translation>Asie/Rangoun</translation>
    </message>
    <message>
        <source>Asia/Yekaterinburg</source>
        <translation>Asie/Iekaterinbourg</translation>
    </message>
    <message>
        <source>Asia/Yerevan</source>
        <translation>Asie/Erevan</translation>
    </message>
    <message>
        <source>Atlantic/Azores</source>
        <translation>Atlantique/Açores</translation>
    </message>
    <message>
        <source>Atlantic/Bermuda</source>
        <translation>Atlantique/Bermudes</translation>
    </message>
    <message>
        <source>Atlantic/Canary</source>
        <translation>Atlantique/Canaries</translation>
    </message>
    <message>
        <source>Atlantic/Cape Verde</source>
        <translation>Atlantique/Cap-Vert</translation>
    </message>
    <message>
        <source>Atlantic/Faroe</source>
        <translation>Atlantique/Féroé</translation>
    </message>
    <message>
        <source>Atlantic/Madeira</source>
        <translation>Atlantique/Madère</translation>
    </message>
    <message>
        <source>Atlantic/Reykjavik</source>
        <translation>Atlantique/Reykjavik</translation>
    </message>
    <message>
        <source>Atlantic/South Georgia</source>
        <translation>Atlantique/Géorgie du Sud</translation>
    </message>
    <message>
        <source>Atlantic/St Helena</source>
        <translation>Atlantique/Sainte-Hélène</translation>
    </message>
    <message>
        <source>Atlantic/Stanley</source>
        <translation>Atlantique/Stanley</translation>
    </message>
    <message>
        <source>Australia/Adelaide</source>
        <translation>Australie/Adelaide</translation>
    </message>
    <message>
        <source>Australia/Brisbane</source>
        <translation>Australie/Brisbane</translation>
    </message>
    <message>
        <source>Australia/Broken Hill</source>
        <translation>Australie/Broken Hill</translation>
    </message>
    <message>
        <source>Australia/Darwin</source>
        <translation>Australie/Darwin</translation>
    </message>
    <message>
        <source>Australia/Eucla</source>
        <translation>Australie/Eucla</translation>
    </message>
    <message>
        <source>Australia/Hobart</source>
        <translation>Australie/Hobart</translation>
    </message>
    <message>
        <source>Australia/Lindeman</source>
        <translation>Australie/Lindeman</translation>
    </message>
    <message>
        <source>Australia/Lord Howe</source>
        <translation>Australie/Lord Howe</translation>
    </message>
    <message>
        <source>Australia/Melbourne</source>
        <translation>Australie/Melbourne</translation>
    </message>
    <message>
        <source>Australia/Perth</source>
        <translation>Australie/Perth</translation>
    </message>
    <message>
        <source>Australia/Sydney</source>
        <translation>Australie/Sydney</translation>
    </message>
    <message>
        <source>Europe/Amsterdam</source>
        <translation>Europe/Amsterdam</translation>
    </message>
    <message>
        <source>Europe/Andorra</source>
        <translation>Europe/Andorre</translation>
    </message>
    <message>
        <source>Europe/Astrakhan</source>
        <translation>Europe/Astrakhan</translation>
    </message>
    <message>
        <source>Europe/Athens</source>
        <translation>Europe/Athènes</translation>
    </message>
    <message>
        <source>Europe/Belgrade</source>
        <translation>Europe/Belgrade</translation>
    </message>
    <message>
        <source>Europe/Berlin</source>
        <translation>Europe/Berlin</translation>
    </message>
    <message>
        <source>Europe/Brussels</source>
        <translation>Europe/Bruxelles</translation>
    </message>
    <message>
        <source>Europe/Bucharest</source>
        <translation>Europe/Bucarest</translation>
    </message>
    <message>
        <source>Europe/Budapest</source>
        <translation>Europe/Budapest</translation>
    </message>
    <message>
        <source>Europe/Chisinau</source>
        <translation>Europe/Chișinău</translation>
    </message>
    <message>
        <source>Europe/Copenhagen</source>
        <translation>Europe/Copenhague</translation>
    </message>
    <message>
        <source>Europe/Dublin</source>
        <translation>Europe/Dublin</translation>
    </message>
    <message>
        <source>Europe/Gibraltar</source>
        <translation>Europe/Gibraltar</translation>
    </message>
    <message>
        <source>Europe/Guernsey</source>
        <translation>Europe/Guernesey</translation>
    </message>
    <message>
        <source>Europe/Helsinki</source>
        <translation>Europe/Helsinki</translation>
    </message>
    <message>
        <source>Europe/Isle of Man</source>
        <translation>Europe/Île de Man</translation>
    </message>
    <message>
        <source>Europe/Istanbul</source>
        <translation>Europe/Istanbul</translation>
    </message>
    <message>
        <source>Europe/Jersey</source>
        <translation>Europe/Jersey</translation>
    </message>
    <message>
        <source>Europe/Kaliningrad</source>
        <translation>Europe/Kaliningrad</translation>
    </message>
    <message>
        <source>Europe/Kirov</source>
        <translation>Europe/Kirov</translation>
    </message>
    <message>
        <source>Europe/Kyiv</source>
        <translation>Europe/Kyiv</translation>
    </message>
    <message>
        <source>Europe/Lisbon</source>
        <translation>Europe/Lisbonne</translation>
    </message>
    <message>
        <source>Europe/Ljubljana</source>
        <translation>Europe/Ljubljana</translation>
    </message>
    <message>
        <source>Europe/London</source>
        <translation>Europe/Londres</translation>
    </message>
    <message>
        <source>Europe/Luxembourg</source>
        <translation>Europe/Luxembourg</translation>
    </message>
    <message>
        <source>Europe/Madrid</source>
        <translation>Europe/Madrid</translation>
    </message>
    <message>
        <source>Europe/Malta</source>
        <translation>Europe/Malte</translation>
    </message>
    <message>
        <source>Europe/Minsk</source>
        <translation>Europe/Minsk</translation>
    </message>
    <message>
        <source>Europe/Monaco</source>
        <translation>Europe/Monaco</translation>
    </message>
    <message>
        <source>Europe/Moscow</source>
        <translation>Europe/Moscou</translation>
    </message>
    <message>
        <source>Europe/Oslo</source>
        <translation>Europe/Oslo</translation>
    </message>
    <message>
        <source>Europe/Paris</source>
        <translation>Europe/Paris</translation>
    </message>
    <message>
        <source>Europe/Prague</source>
        <translation>Europe/Prague</translation>
    </message>
    <message>
        <source>Europe/Riga</source>
        <translation>Europe/Riga</translation>
    </message>
    <message>
        <source>Europe/Rome</source>
        <translation>Europe/Rome</translation>
    </message>
    <message>
        <source>Europe/Samara</source>
        <translation>Europe/Samara</translation>
    </message>
    <message>
        <source>Europe/Sarajevo</source>
        <translation>Europe/Sarajevo</translation>
    </message>
    <message>
        <source>Europe/Saratov</source>
        <translation>Europe/Saratov</translation>
    </message>
    <message>
        <source>Europe/Simferopol</source>
        <translation>Europe/Simferopol</translation>
    </message>
    <message>
        <source>Europe/Skopje</source>
        <translation>Europe/Skopje</translation>
    </message>
    <message>
        <source>Europe/Sofia</source>
        <translation>Europe/Sofia</translation>
    </message>
    <message>
        <source>Europe/Stockholm</source>
        <translation>Europe/Stockholm</translation>
    </message>
    <message>
        <source>Europe/Tallinn</source>
        <translation>Europe/Tallinn</translation>
    </message>
    <message>
        <source>Europe/Tirane</source>
        <translation>Europe/Tirana</translation>
    </message>
    <message>
        <source>Europe/Ulyanovsk</source>
        <translation>Europe/Oulianovsk</translation>
    </message>
    <message>
        <source>Europe/Vaduz</source>
        <translation>Europe/Vaduz</translation>
    </message>
    <message>
        <source>Europe/Vienna</source>
        <translation>Europe/Vienne</translation>
    </message>
    <message>
        <source>Europe/Vilnius</source>
        <translation>Europe/Vilnius</translation>
    </message>
    <message>
        <source>Europe/Volgograd</source>
        <translation>Europe/Volgograd</translation>
    </message>
    <message>
        <source>Europe/Warsaw</source>
        <translation>Europe/Varsovie</translation>
    </message>
    <message>
        <source>Europe/Zagreb</source>
        <translation>Europe/Zagreb</translation>
    </message>
    <message>
        <source>Europe/Zurich</source>
        <translation>Europe/Zurich</translation>
    </message>
    <message>
        <source>Indian/Antananarivo</source>
        <translation>Indien/Antananarivo</translation>
    </message>
    <message>
        <source>Indian/Chagos</source>
        <translation>Indien/Chagos</translation>
    </message>
    <message>
        <source>Indian/Christmas</source>
        <translation>Indien/Christmas</translation>
    </message>
    <message>
        <source>Indian/Cocos</source>
        <translation>Indien/Cocos</translation>
    </message>
    <message>
        <source>Indian/Comoro</source>
        <translation>Indien/Comores</translation>
    </message>
    <message>
        <source>Indian/Kerguelen</source>
        <translation>Indien/Kerguelen</translation>
    </message>
    <message>
        <source>Indian/Mahe</source>
        <translation>Indien/Mahé</translation>
    </message>
    <message>
        <source>Indian/Maldives</source>
        <translation>Indien/Maldives</translation>
    </message>
    <message>
        <source>Indian/Mauritius</source>
        <translation>Indien/Maurice</translation>
    </message>
    <message>
        <source>Indian/Mayotte</source>
        <translation>Indien/Mayotte</translation>
    </message>
    <message>
        <source>Indian/Reunion</source>
        <translation>Indien/Réunion</translation>
    </message>
    <message>
        <source>Pacific/Apia</source>
        <translation>Pacifique/Apia</translation>
    </message>
    <message>
        <source>Pacific/Auckland</source>
        <translation>Pacifique/Auckland</translation>
    </message>
    <message>
        <source>Pacific/Bougainville</source>
        <translation>Pacifique/Bougainville</translation>
    </message>
    <message>
        <source>Pacific/Chatham</source>
        <translation>Pacifique/Chatham</translation>
    </message>
    <message>
        <source>Pacific/Chuuk</source>
        <translation>Pacifique/Chuuk</translation>
    </message>
    <message>
        <source>Pacific/Easter</source>
        <translation>Pacifique/Île de Pâques</translation>
    </message>
    <message>
        <source>Pacific/Efate</source>
        <translation>Pacifique/Efate</translation>
    </message>
    <message>
        <source>Pacific/Fakaofo</source>
        <translation>Pacifique/Fakaofo</translation>
    </message>
    <message>
        <source>Pacific/Fiji</source>
        <translation>Pacifique/Fidji</translation>
    </message>
    <message>
        <source>Pacific/Funafuti</source>
        <translation>Pacifique/Funafuti</translation>
    </message>
    <message>
        <source>Pacific/Galapagos</source>
        <translation>Pacifique/Galápagos</translation>
    </message>
    <message>
        <source>Pacific/Gambier</source>
        <translation>Pacifique/Gambier</translation>
    </message>
    <message>
        <source>Pacific/Guadalcanal</source>
        <translation>Pacifique/Guadalcanal</translation>
    </message>
    <message>
        <source>Pacific/Guam</source>
        <translation>Pacifique/Guam</translation>
    </message>
    <message>
        <source>Pacific/Honolulu</source>
        <translation>Pacifique/Honolulu</translation>
    </message>
    <message>
        <source>Pacific/Kanton</source>
        <translation>Pacifique/Kanton</translation>
    </message>
    <message>
        <source>Pacific/Kiritimati</source>
        <translation>Pacifique/Kiritimati</translation>
    </message>
    <message>
        <source>Pacific/Kosrae</source>
        <translation>Pacifique/Kosrae</translation>
    </message>
    <message>
        <source>Pacific/Kwajalein</source>
        <translation>Pacifique/Kwajalein</translation>
    </message>
    <message>
        <source>Pacific/Majuro</source>
        <translation>Pacifique/Majuro</translation>
    </message>
    <message>
        <source>Pacific/Marquesas</source>
        <translation>Pacifique/Marquises</translation>
    </message>
    <message>
        <source>Pacific/Midway</source>
        <translation>Pacifique/Midway</translation>
    </message>
    <message>
        <source>Pacific/Nauru</source>
        <translation>Pacifique/Nauru</translation>
    </message>
    <message>
        <source>Pacific/Niue</source>
        <translation>Pacifique/Niue</translation>
    </message>
    <message>
        <source>Pacific/Norfolk</source>
        <translation>Pacifique/Norfolk</translation>
    </message>
    <message>
        <source>Pacific/Noumea</source>
        <translation>Pacifique/Nouméa</translation>
    </message>
    <message>
        <source>Pacific/Pago Pago</source>
        <translation>Pacifique/Pago Pago</translation>
    </message>
    <message>
        <source>Pacific/Palau</source>
        <translation>Pacifique/Palaos</translation>
    </message>
    <message>
        <source>Pacific/Pitcairn</source>
        <translation>Pacifique/Pitcairn</translation>
    </message>
    <message>
        <source>Pacific/Pohnpei</source>
        <translation>Pacifique/Pohnpei</translation>
    </message>
    <message>
        <source>Pacific/Port Moresby</source>
        <translation>Pacifique/Port Moresby</translation>
    </message>
    <message>
        <source>Pacific/Rarotonga</source>
        <translation>Pacifique/Rarotonga</translation>
    </message>
    <message>
        <source>Pacific/Saipan</source>
        <translation>Pacifique/Saipan</translation>
    </message>
    <message>
        <source>Pacific/Tahiti</source>
        <translation>Pacifique/Tahiti</translation>
    </message>
    <message>
        <source>Pacific/Tarawa</source>
        <translation>Pacifique/Tarawa</translation>
    </message>
    <message>
        <source>Pacific/Tongatapu</source>
        <translation>Pacifique/Tongatapu</translation>
    </message>
    <message>
        <source>Pacific/Wake</source>
        <translation>Pacifique/Wake</translation>
    </message>
    <message>
        <source>Pacific/Wallis</source>
        <translation>Pacifique/Wallis</translation>
    </message>
    <message>
        <source>UTC</source>
        <translation>UTC</translation>
    </message>
</context>
<context>
    <name>g_topics.topic_name</name>
    <message>
        <source>Absolute Pitch</source>
        <translation>Oreille absolue</translation>
    </message>
    <message>
        <source>Advanced Chord Progressions</source>
        <translation>Enchaînements d’accords avancés</translation>
    </message>
    <message>
        <source>Advanced Part Dictation</source>
        <translation>Dictée à plusieurs voix avancée</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadences</translation>
    </message>
    <message>
        <source>Chord Comparison</source>
        <translation>Comparaison d’accords</translation>
    </message>
    <message>
        <source>Chord Imitation</source>
        <translation>Imitation d’accords</translation>
    </message>
    <message>
        <source>Chord Note Singing</source>
        <translation>Chant des notes d’un accord</translation>
    </message>
    <message>
        <source>Chord Progressions</source>
        <translation>Enchaînements d’accords</translation>
    </message>
    <message>
        <source>Chord Recognition</source>
        <translation>Reconnaissance d’accords</translation>
    </message>
    <message>
        <source>Chord Singing</source>
        <translation>Chant d’accords</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Growing Chord Sequences</source>
        <translation>Suites d’accords croissantes</translation>
    </message>
    <message>
        <source>Interval Comparison</source>
        <translation>Comparaison d’intervalles</translation>
    </message>
    <message>
        <source>Interval Imitation</source>
        <translation>Imitation d’intervalles</translation>
    </message>
    <message>
        <source>Interval Recognition</source>
        <translation>Reconnaissance d’intervalles</translation>
    </message>
    <message>
        <source>Interval Singing</source>
        <translation>Chant d’intervalles</translation>
    </message>
    <message>
        <source>Jazz Chord Imitation</source>
        <translation>Imitation d’accords de jazz</translation>
    </message>
    <message>
        <source>Jazz Chord Progressions</source>
        <translation>Enchaînements d’accords de jazz</translation>
    </message>
    <message>
        <source>Jazz Chord Recognition</source>
        <translation>Reconnaissance d’accords de jazz</translation>
    </message>
    <message>
        <source>Jazz Chord Singing</source>
        <translation>Chant d’accords de jazz</translation>
    </message>
    <message>
        <source>Jazz Form</source>
        <translation>Forme jazz</translation>
    </message>
    <message>
        <source>Jazz Scale Recognition</source>
        <translation>Reconnaissance de gammes de jazz</translation>
    </message>
    <message>
        <source>Jazz Scale Singing</source>
        <translation>Chant de gammes de jazz</translation>
    </message>
    <message>
        <source>Listening and Score Reading</source>
        <translation>Écoute et lecture de partition</translation>
    </message>
    <message>
        <source>Melody Comparison</source>
        <translation>Comparaison de mélodies</translation>
    </message>
    <message>
        <source>Melody Dictation</source>
        <translation>Dictée mélodique</translation>
    </message>
    <message>
        <source>Metre Recognition</source>
        <translation>Reconnaissance de la mesure</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Outer Voice Singing</source>
        <translation>Chant des voix extrêmes</translation>
    </message>
    <message>
        <source>Part Dictation</source>
        <translation>Dictée à plusieurs voix</translation>
    </message>
    <message>
        <source>Pitch Comparison</source>
        <translation>Comparaison de hauteurs</translation>
    </message>
    <message>
        <source>Pitch Dictation</source>
        <translation>Dictée de hauteurs</translation>
    </message>
    <message>
        <source>Pitch Imitation</source>
        <translation>Imitation de hauteurs</translation>
    </message>
    <message>
        <source>Pulse Tapping</source>
        <translation>Frappe de la pulsation</translation>
    </message>
    <message>
        <source>Rhythm Comparison</source>
        <translation>Comparaison de rythmes</translation>
    </message>
    <message>
        <source>Rhythm Dictation</source>
        <translation>Dictée rythmique</translation>
    </message>
    <message>
        <source>Rhythm Element Dictation</source>
        <translation>Dictée d’éléments rythmiques</translation>
    </message>
    <message>
        <source>Rhythm Elements</source>
        <translation>Éléments rythmiques</translation>
    </message>
    <message>
        <source>Rhythm Imitation</source>
        <translation>Imitation rythmique</translation>
    </message>
    <message>
        <source>Rhythm Styles</source>
        <translation>Styles rythmiques</translation>
    </message>
    <message>
        <source>Scale Recognition</source>
        <translation>Reconnaissance de gammes</translation>
    </message>
    <message>
        <source>Scale Singing</source>
        <translation>Chant de gammes</translation>
    </message>
    <message>
        <source>Sight Singing</source>
        <translation>Lecture chantée</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Justesse</translation>
    </message>
</context>
<context>
    <name>g_topics.topic_name_formatted</name>
    <message>
        <source>Absolute^Pitch</source>
        <translation>Oreille^absolue</translation>
    </message>
    <message>
        <source>Advanced Chord^Progressions</source>
        <translation>Enchaînements^d’accords avancés</translation>
    </message>
    <message>
        <source>Advanced Part^Dictation</source>
        <translation>Dictée à plusieurs^voix avancée</translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation>Cadences</translation>
    </message>
    <message>
        <source>Chord Note^Singing</source>
        <translation>Chant des notes^d’un accord</translation>
    </message>
    <message>
        <source>Chord^Comparison</source>
        <translation>Comparaison^d’accords</translation>
    </message>
    <message>
        <source>Chord^Imitation</source>
        <translation>Imitation^d’accords</translation>
    </message>
    <message>
        <source>Chord^Progressions</source>
        <translation>Enchaînements^d’accords</translation>
    </message>
    <message>
        <source>Chord^Recognition</source>
        <translation>Reconnaissance^d’accords</translation>
    </message>
    <message>
        <source>Chord^Singing</source>
        <translation>Chant^d’accords</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Growing Chord^Sequences</source>
        <translation>Suites d’accords^croissantes</translation>
    </message>
    <message>
        <source>Interval^Comparison</source>
        <translation>Comparaison^d’intervalles</translation>
    </message>
    <message>
        <source>Interval^Imitation</source>
        <translation>Imitation^d’intervalles</translation>
    </message>
    <message>
        <source>Interval^Recognition</source>
        <translation>Reconnaissance^d’intervalles</translation>
    </message>
    <message>
        <source>Interval^Singing</source>
        <translation>Chant^d’intervalles</translation>
    </message>
    <message>
        <source>Jazz Chord^Imitation</source>
        <translation>Imitation d’accords^de jazz</translation>
    </message>
    <message>
        <source>Jazz Chord^Progressions</source>
        <translation>Enchaînements^d’accords de jazz</translation>
    </message>
    <message>
        <source>Jazz Chord^Recognition</source>
        <translation>Reconnaissance^d’accords de jazz</translation>
    </message>
    <message>
        <source>Jazz Chord^Singing</source>
        <translation>Chant d’accords^de jazz</translation>
    </message>
    <message>
        <source>Jazz Scale^Recognition</source>
        <translation>Reconnaissance^de gammes de jazz</translation>
    </message>
    <message>
        <source>Jazz Scale^Singing</source>
        <translation>Chant de gammes^de jazz</translation>
    </message>
    <message>
        <source>Jazz^Form</source>
        <translation>Forme^jazz</translation>
    </message>
    <message>
        <source>Listening and^Score Reading</source>
        <translation>Écoute et lecture^de partition</translation>
    </message>
    <message>
        <source>Melody^Comparison</source>
        <translation>Comparaison^de mélodies</translation>
    </message>
    <message>
        <source>Melody^Dictation</source>
        <translation>Dictée^mélodique</translation>
    </message>
    <message>
        <source>Metre^Recognition</source>
        <translation>Reconnaissance^de la mesure</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Outer Voice^Singing</source>
        <translation>Chant des voix^extrêmes</translation>
    </message>
    <message>
        <source>Part^Dictation</source>
        <translation>Dictée à^plusieurs voix</translation>
    </message>
    <message>
        <source>Pitch^Comparison</source>
        <translation>Comparaison^de hauteurs</translation>
    </message>
    <message>
        <source>Pitch^Dictation</source>
        <translation>Dictée^de hauteurs</translation>
    </message>
    <message>
        <source>Pitch^Imitation</source>
        <translation>Imitation^de hauteurs</translation>
    </message>
    <message>
        <source>Pulse^Tapping</source>
        <translation>Frappe de^la pulsation</translation>
    </message>
    <message>
        <source>Rhythm Element^Dictation</source>
        <translation>Dictée d’éléments^rythmiques</translation>
    </message>
    <message>
        <source>Rhythm^Comparison</source>
        <translation>Comparaison^de rythmes</translation>
    </message>
    <message>
        <source>Rhythm^Dictation</source>
        <translation>Dictée^rythmique</translation>
    </message>
    <message>
        <source>Rhythm^Elements</source>
        <translation>Éléments^rythmiques</translation>
    </message>
    <message>
        <source>Rhythm^Imitation</source>
        <translation>Imitation^rythmique</translation>
    </message>
    <message>
        <source>Rhythm^Styles</source>
        <translation>Styles^rythmiques</translation>
    </message>
    <message>
        <source>Scale^Recognition</source>
        <translation>Reconnaissance^de gammes</translation>
    </message>
    <message>
        <source>Scale^Singing</source>
        <translation>Chant^de gammes</translation>
    </message>
    <message>
        <source>Sight^Singing</source>
        <translation>Lecture^chantée</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Justesse</translation>
    </message>
</context>
<context>
    <name>g_voice.voice_name</name>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notation_xml</name>
    <message>
        <source>3 notes</source>
        <translation>3 notes</translation>
    </message>
    <message>
        <source>4 beats</source>
        <translation>4 temps</translation>
    </message>
    <message>
        <source>5 notes</source>
        <translation>5 notes</translation>
    </message>
</context>
</TS>
