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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A high note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A jig in 6/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A low note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A march pulse in 2/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A melody in G ending on the dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A minor triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rhythm to tap in 4/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A stepwise tune in C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A walking bass in F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A waltz in A minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A waltz pulse in 3/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar 3 of the tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C major triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C minor triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C up to E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C up to E flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C up to G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D major triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I-IV-V-I in C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I-IV-V-I in C major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I-vi-ii-V turnaround in C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperfect cadence in C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard: C and E flat, a minor third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard: C diminished triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard: C major triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard: C minor triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard: D major triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect cadence in C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plagal cadence in C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The four-bar tune with one note changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stepwise tune in C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i-iv-V-i in A minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ii7-V7-Imaj7 in C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ii7-V7-Imaj7 in C major</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_content_file.copyright</name>
    <message>
        <source>Selvane supplied content</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_content_question.drill_title</name>
    <message>
        <source>Describe the piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the changed note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the highest note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many beats are in each bar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this note high or low?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this triad major or minor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this tune in simple or compound time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the chords in Roman numerals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On which degree does it end?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the rhythm back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does the bass line do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which bar is played?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which cadence ends this phrase?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which degrees of the scale make this tonic triad?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which interval do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which jazz progression do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which keyboard shows the chord?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which progression do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which progression in the minor key do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which triad is marked?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which turnaround do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the ii-V-I in jazz chord symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the second bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_content_question.instructions</name>
    <message>
        <source>A cadence sets the key of G major and a bar of clicks gives the pulse; then listen to the melody and choose the degree of its last note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count the pulse with the strong beats, then choose the number of beats in a bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feel how each beat divides: into two or into three.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the score while the recording plays: one note is played differently. Highlight that note in the score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen for the major chord on the fifth degree with its raised leading note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to one bar of the tune, then highlight that bar in the score.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the bass and the chords, then choose the Roman numerals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the bass line, then choose what it does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the bass of the four chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the four chords in C major and name each in Roman numerals; the first, I, is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the ii-V-I in C major and write each chord as a jazz chord symbol: its root, then its quality and seventh. The first chord, Dm7, is given; the last chord lasts two bars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the melody while you follow the score, then highlight its highest note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the note, then choose High or Low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the notes of the triad, then choose the scale degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the recording of the two-bar melody in C major, then write the notes of the second bar: crotchet, crotchet, minim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the recording of two notes, one after the other and then together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the recording, then write a few sentences: how many beats there are in a bar, whether the key is major or minor, and how the accompaniment moves. Your teacher reads your answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the three chords and their bass notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the triad on C, played note by note and then together, then choose the keyboard with its notes marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the triad, played note by note and then together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the two bars, then tap one tap for every note: the first tap starts the rhythm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the two chords at the end of the phrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the two chords of the recording: does the phrase come to rest on the tonic, or does it stay open?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the two notes, one after the other and then together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to the two-bar melody in C major, then write the notes of the second bar: crotchet, crotchet, minim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the three marked keys from the lowest up and name the triad they make; the recording plays it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_content_question.question_name</name>
    <message>
        <source>Bass line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beats in a bar (march)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beats in a bar (waltz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence (imperfect, recording)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence (perfect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadence (plagal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe the waltz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish the melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High or low (high)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High or low (low)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval (major third)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval (minor third, recording)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval (perfect fifth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz ii-V-I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major or minor (A minor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major or minor (C major)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor-key progression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progression in Roman numerals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the chord on the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple or compound time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot the changed note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the rhythm back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chord on the keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The highest note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnaround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the melody ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the ii-V-I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the second bar (recording)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_content_question.question_text</name>
    <message>
        <source>How does the melody end?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How does the recorded melody end?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many beats are in each bar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this note high or low?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this triad major or minor?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is this tune in simple or compound time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On which degree of the scale does the melody end?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap back the rhythm you hear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you hear in this piece?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What does the bass line do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which bar of the tune is played?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which cadence ends this phrase?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which chords are played?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which chords follow the Dm7?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which degrees of the scale make this tonic triad?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which interval do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which is the highest note of the melody?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which jazz progression do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which keyboard shows the chord you hear?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which note of the recording differs from the score?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which progression do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which progression in the minor key do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which triad is marked on the keyboard?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which turnaround do you hear?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_content_rating.rating_name</name>
    <message>
        <source>Grade 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_content_rating.rating_name_edu_uk</name>
    <message>
        <source>Grade 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>c_content_rating.rating_name_edu_us</name>
    <message>
        <source>Level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 8</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 (mi), the mediant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 (soh), the dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C diminished (C - E flat - G flat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C major (C - E - G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C minor (C - E flat - G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound time (6/8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F sharp minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I - IV - I - V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I - IV - V - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I - V - IV - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I - vi - IV - V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I - vi - ii - V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I - vi7 - ii7 - V7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IV - V7 - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperfect (I - V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted (V - vi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds one note throughout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It plays only the root on each first beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It walks in crotchets through the chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation type="unfinished">Majeure</translation>
    </message>
    <message>
        <source>Major 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect (V - I)</source>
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
        <source>Plagal (IV - I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple time (2/4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple time (3/4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i - VI - III - VII</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i - iv - V - i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i - iv - i - V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ii - V - I - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ii7 - V7 - Imaj7</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_admin_menu.caption</name>
    <message>
        <source>Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classes and Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concepts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courses and Syllabuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language and Terminology</source>
        <translation>Langue et terminologie</translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notation Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>School Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security and Record Keeping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound and Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syllabuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_class.class_name</name>
    <message>
        <source>Default Class</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_content_option.description</name>
    <message>
        <source>Standard content: drills, levels and reference lists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_country.printable_country_name</name>
    <message>
        <source>Afghanistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Austria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonaire, Sint Eustatius and Saba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bosnia and Herzegovina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>British Indian Ocean Territory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabo Verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cocos (Keeling) Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congo, The Democratic Republic of the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curaçao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czechia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Côte d&apos;Ivoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eswatini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falkland Islands (Malvinas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guernsey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heard Island and McDonald Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holy See (Vatican City State)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>India</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isle of Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Israel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jersey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micronesia, Federated States of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montenegro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North Macedonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palestine, State of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réunion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint Barthélemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint Helena, Ascension and Tristan da Cunha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint Kitts and Nevis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint Martin (French part)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint Pierre and Miquelon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint Vincent and the Grenadines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serbia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sint Maarten (Dutch part)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Georgia and the South Sandwich Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Korea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Sudan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svalbard and Jan Mayen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timor-Leste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Togo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turks and Caicos Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Türkiye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States Minor Outlying Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virgin Islands, British</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virgin Islands, U.S.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallis and Futuna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Åland Islands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_course.course_desc</name>
    <message>
        <source>A timed test of the first year: naming intervals, comparing pitches and recognising triads. You have 20 minutes and four minutes for each part; two attempts are allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearing and naming intervals: which of two intervals is larger, then the major 3rd, perfect 5th and octave, the 2nd and 4th, minor 3rds and all the 2nds and 3rds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognising major and minor triads as block chords and arpeggios, then augmented and diminished triads and the inversions of major and minor triads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telling which of two notes is higher, from wide leaps down to a semitone, and hearing when two notes are the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Absolute Pitch topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Advanced Chord Progressions topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Advanced Part Dictation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Cadences topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Chord Comparison topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Chord Imitation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Chord Note Singing topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Chord Progressions topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Chord Recognition topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Chord Singing topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Form topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Growing Chord Sequences topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Interval Comparison topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Interval Imitation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Interval Recognition topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Interval Singing topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Imitation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Progressions topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Recognition topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Singing topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Jazz Form topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Jazz Scale Recognition topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Jazz Scale Singing topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Melody Comparison topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Melody Dictation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Metre Recognition topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Modulation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Outer Voice Singing topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Part Dictation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Pitch Comparison topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Pitch Dictation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Pitch Imitation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Pulse Tapping topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Comparison topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Dictation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Element Dictation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Elements topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Imitation topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Styles topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Scale Recognition topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Scale Singing topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Sight Singing topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lessons of the Tuning topic, from first notions to its hardest levels.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_course.course_name</name>
    <message>
        <source>First-Year Aural Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-Year Ear Training - Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-Year Ear Training - Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-Year Ear Training - Pitch Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Absolute Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Advanced Chord Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Advanced Part Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Cadences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Chord Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Chord Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Chord Note Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Chord Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Chord Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Chord Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Growing Chord Sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Interval Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Interval Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Interval Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Interval Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Jazz Chord Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Jazz Chord Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Jazz Chord Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Jazz Chord Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Jazz Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Jazz Scale Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Jazz Scale Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Melody Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Melody Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Metre Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Outer Voice Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Part Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Pitch Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Pitch Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Pitch Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Pulse Tapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Rhythm Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Rhythm Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Rhythm Element Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Rhythm Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Rhythm Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Rhythm Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Scale Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Scale Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Sight Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons - Tuning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_course.group_name</name>
    <message>
        <source>First-Year Ear Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_course_entry.entry_title</name>
    <message>
        <source>Chord Recognition - Arpeggios Up and Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Recognition - Augmented and Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Recognition - Inversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Recognition - Major or Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Recognition - Major or Minor, Arpeggiated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Comparison - 4ths and 5ths Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Comparison - Major 3rd or Perfect 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Recognition - 2nds and 3rds Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Recognition - Major 2nd, Major 3rd, 4th and 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Recognition - Major 3rd, Perfect 5th and Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Recognition - Major and Minor 3rds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 2nds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 3rds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 4ths to 6ths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 5ths to Octaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher, Lower or Same: up to an Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_course_entry_type.entry_desc</name>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_groups.group_name</name>
    <message>
        <source>Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmony and Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals and Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch and Melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm and Metre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_groups.group_name_formatted</name>
    <message>
        <source>Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmony &amp;&amp; Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals &amp;&amp; Scales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch &amp;&amp; Melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm &amp;&amp; Metre</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A method for rhythm dictation, and polyrhythms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beats, cents and sounding pitch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary, ternary, rondo, AABA and variations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concepts, guitar chord shapes and chord-scale relations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant, major and minor seventh chords and their jazz symbols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duple, triple and quadruple metre, simple and compound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each mode with the scale and degree it starts from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half steps, whole steps and larger gaps in the major and minor scales.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearing melody notes as degrees of the key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How melodies move, and how to compare them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval numbers and their sizes in semitones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals one after the other and together, and how to sing them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, minor, diminished and augmented triads by ear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, minor, perfect, augmented and diminished intervals, and inversion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulations to the closely related keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music symbols and terms for sight singing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naming intervals that fall, and intervals wider than an octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naming notes with and without a reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octaves, frequencies and the colours of instruments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect, plagal, half and interrupted cadences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch, absolute pitch, melody dictation, sight singing and tuning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polyrhythms for two hands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressions, cadences, part dictation, modulation and form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse, rhythm dictation and imitation, metre and rhythm styles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading a line before singing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock, shuffle, bossa nova and reggae grooves, and fills.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root position, first and second inversion by ear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano and bass of a progression, and how they name the chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stresses off the beat, tied notes and three in the time of two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 12-bar blues and the AABA of rhythm changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The II-V-I and its guide tones, in major and minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chord topics: qualities, inversions, singing and jazz chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The functions of the chords of a key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pulse and the note values measured in beats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tonic, the raised seventh and the three minor scales in melodies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the interval and scale topics train, and how to practise them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written and sounding pitch, instrument facts and their sound.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_lesson.lesson_name</name>
    <message>
        <source>Absolute and relative pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadences: how phrases end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chords: an overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling and compound intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmony and form: an overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearing the bass line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval qualities: major, minor, perfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval sizes: counting steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals and scales: an overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inversions: which note is in the bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz forms: blues and rhythm changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz progressions: II-V-I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic and harmonic intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodies in minor keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metre: simple and compound time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes and their home keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation: moving to a new key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music concepts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musical form: sections and repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch and melody: an overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch, register and note names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm and metre: an overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm styles: grooves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale degrees and the tonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scales and their steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sight singing: before you sing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signs and words on the score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps and leaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncopation, ties and triplets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The beat and note values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic, subdominant and dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transposing instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triads: the four qualities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning and intonation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two against three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing down a melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing down a rhythm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_level.level_desc</name>
    <message>
        <source>3/8, 5/8, 6/8 and 7/8 on a drum or as a melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 and m6 chords with maj7 and m7, up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6, m6, maj9, 9 and m9 chords, name hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6/8, 9/8 or 12/8 on a drum: two, three or four dotted-crotchet beats in a bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A blues or a section of rhythm changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A flute plays the note; sing it back in the octave it is played. Nothing is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major or a minor turnaround: I - VI - II - V or its minor form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major or minor triad is played as a block chord; sing its notes from the bottom up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major or minor triad is played as a block chord; sing its notes from the top down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major or minor triad is played one note after another from the bottom; sing it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A major or minor triad is played one note after another from the top; sing it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note is named and shown; sing it into the microphone without hearing it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A quaver and two semiquavers, in either order, among quavers and semiquavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A starting note, then a two-note chord grown from it by a semitone, a tone or a fourth. Write both on the staff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A starting note, then three chords of two, three and four notes, each growing out of the one before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A starting note, then two chords of two and three notes, each growing out of the one before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A straight rock beat in four or a waltz in three.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A violin plays the note; sing it back in the octave it is played. Nothing is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the four-on-the-floor bass drum and open hi-hats of disco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the imperfect cadence, which ends on the dominant, in major keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a perfect cadence, write eight notes in a major or minor key of up to three accidentals, or name their scale degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a perfect cadence, write or name sixteen notes in any clef and any key of up to seven sharps or flats. No note is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a perfect cadence, write or name twelve notes in any of the four clefs, in keys of up to four accidentals. No note is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a perfect cadence, write ten notes in the treble, alto or bass clef, in keys of up to three accidentals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the tonic chord of C major, write three notes of the tonic triad on the treble staff. The first note is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the tonic chord, name the scale degree of four notes on the first five degrees of C, G or F major. The first note is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the tonic chord, write five notes over the whole major scale, in keys of up to two sharps or flats, in the treble or bass clef.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the tonic chord, write four notes on the first five degrees of C, G or F major. The first note is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the tonic note, write six notes in a minor key of up to two sharps or flats, harmonic or melodic form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All eight chord pairs in major and minor keys, with IV6 - V in minor keys, alone or ending a melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All five blues forms, the Parker and Coltrane blues among them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All five forms, on one sound or on different sounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All four cadences in major and minor keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All nine chord types including the dominant 7th, broken or block; one note changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All nine chord types, broken or block; a different second chord changes two notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any of the seventeen rhythm styles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any of the six metres, on a drum or as a melody, tapped to the semiquaver; start before bar 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any of the twelve jazz forms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any of the twelve time signatures, on a drum or as a melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are two bars of 4/4 on a drum the same, or has one bar changed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As before, but the chord is not named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As before, but the chord is not named: listen for its quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bebop dominant, bebop major or Mixolydian, played upwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary or ternary form, all on one sound: listen for the return of the opening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary, ternary or rondo (ABACA), each section on its own sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary, ternary or rondo form on one sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary, ternary, rondo or AABA form on one sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary, ternary, rondo or AABA form, each section on its own sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary, ternary, rondo, AABA or theme and variations, each section on its own sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borrowed chords from the tonic minor together with the Neapolitan sixth in major; the Neapolitan sixth and VII in minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both in three: the oom-pah-pah of the waltz or the swung ride of the jazz waltz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chords I, IV and V in major keys and i, iv and V in minor keys, with keys of up to two sharps or flats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chords borrowed from the tonic minor in major keys: i, iv, bVI, bVII, iiø7 and iv7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coltrane changes and slash chords in all keys over a walking bass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the first and last notes of a 2 bar melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the first and last notes of a 4 bar melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the first and last notes of an 8 bar melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound figures beginning with a crotchet, quaver or semiquaver rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct a copy of the first rhythm so that it matches the second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycles of fifths, descending II - Vs and other progressions of the standard repertoire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does the passage modulate from a major key to its dominant or its subdominant? Keys with up to one sharp or flat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant chords with altered fifths, ninths and elevenths: 7b5, 7#5, 7b9, 7#9, 7#11 and the altered dominant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant minor, subdominant minor, tonic major and relative major, from minor keys with up to three sharps or flats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant, subdominant or relative minor, from keys with up to two sharps or flats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drum rhythms and melodies with dotted crotchets; start before bar 4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early jazz, swing and the jazz waltz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight bars in every key and time signature, with rests and quaver triplets. A perfect cadence is played first and no note is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight bars in every key and time signature, with rests and triplets. Any question type, with four changes of up to an octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight bars in keys of up to four sharps or flats. No note is given: find the first note from the tonic chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight notes in major and harmonic minor keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight notes; only the tonic chord is played, so find the first note yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eleventh and thirteenth chords: m11, 11, maj7#11, 9#11, 13, maj13 and m13.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every distinct scale, played up, down, or up and back down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every figure of quavers and semiquavers in a crotchet beat, the syncopated semiquaver-quaver-semiquaver included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every figure of quavers and semiquavers in a dotted-crotchet beat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every interval from a minor 2nd to an octave, with both notes sounding together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every interval from a minor 2nd to an octave; both intervals rise or both fall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every interval melodic or harmonic, in any direction, and the name is not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every interval rising or falling; the second interval starts up to a perfect 5th away from the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every interval sounding as a chord; sing it back bottom to top or top to bottom as asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every interval, rising, falling or harmonic, from starting notes up to an octave apart; the second interval may go the other way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every jazz scale, played upwards or downwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every modulation from a major or a minor key, with up to four sharps or flats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every rhythm element of simple and compound time, rests included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every seventh chord quality in jazz voicings: maj7, m7, 7, m7b5, dim7, m(maj7), maj7#5 and 7sus4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracts with semiquavers and dotted quavers in simple time; tap to the semiquaver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures beginning with a quaver, semiquaver or dotted quaver rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures of both kinds: the count-in tells you whether the beat is a crotchet or a dotted crotchet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five notes over the whole major scale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five or seven crotchet beats in a bar among 3/4 and 4/4, on a drum or as a melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars in 2/4, 3/4 or 4/4 with semibreves to quavers, dotted notes and crotchet rests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars in any of the seven time signatures, with rests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars in major and harmonic minor keys, with rests. The tonic note is played first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars in major and harmonic minor keys. Say whether the melodies differ, or highlight the two changed notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars in simple or compound time mixing every value, rest, dot, syncopation and tuplet so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars in simple or compound time with two bars changed: highlight or notate the changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars in simple time with two bars changed: say whether they differ or highlight the changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars in treble or bass clef with leaps of up to an octave, in simple and compound time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars in treble or bass clef, up to two sharps or flats. Correct the two changed notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars of 2/4, 3/4 or 4/4 with quavers, in keys of up to two sharps or flats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars of 6/8 in major and minor keys of up to two sharps or flats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars of 6/8. Two notes move by a step (a minor or major 2nd): highlight them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars of simple-time rhythms mixing dots, quavers and semiquavers; taps within a semiquaver count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars on a drum in crotchets and minims: is the metre two or three beats in a bar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars on a drum in crotchets, minims and longer notes: three or four beats in a bar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars on a drum with quavers added: 2/4, 3/4 or 4/4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four bars with rests, up to three sharps or flats, in simple and compound time. Any of the three question types, with three changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four notes on the first five degrees of C, G or F major.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four quicker bars in simple or compound time with syncopation and semiquavers; taps within a semiquaver count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four-bar melodies in 2/4, 3/4, 4/4 or 6/8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight changes in rhythms with semiquavers and dotted quavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I - VI - II - V, III - VI - II - V and their relatives, in keys of up to two accidentals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I, IV and V in C, G and F major, ending with a perfect or plagal cadence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I, IV, V and V7 in C, G, F and D major, i, iv, V and V7 in A, E and D minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I, IV, V and V7 in major keys, i, iv, V and V7 in minor keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ionian, Dorian, Mixolydian, Lydian or Aeolian, played upwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a note high or low, and how many beats are in a bar?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the cadence perfect (V - I) or plagal (IV - I)? A tonic chord is played first, in major keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the chord major or minor? Played as a block chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the chord major or minor? The notes are played one after another, from the bottom up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the piece in binary (AB) or ternary (ABA) form? Each section has its own sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the progression a major or a minor II - V - I?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are a minor or major 3rd apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are a perfect 4th to a major 6th apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are a perfect 5th to an octave apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are only a semitone or a tone apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the second note higher than, lower than or the same as the first? From a unison to an octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the second note higher than, lower than or the same as the first? The notes are at most a tone apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the second note of a unison or an octave sharp or flat? It is 20 cents out of tune.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the second note of a unison sharp or flat? It is 25 cents out of tune.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the second note of a unison sharp or flat? It is 40 cents out of tune.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7th and minor 7th chords with the dominant 7th: maj7, m7 and 7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7th, dominant 7th, minor 7th, half-diminished 7th and diminished 7th chords, name hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7th, dominant 7th, minor 7th, half-diminished 7th and diminished 7th chords, up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7th, dominant 7th, minor 7th, half-diminished 7th and diminished 7th chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7th, minor 7th and dominant 7th chords with the half-diminished (m7b5) and diminished 7th chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and minor triads in every position; sing the top, middle, bottom note or the root, as asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and minor triads in root position and both inversions, as block chords; one note changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and minor triads in root position and both inversions, name hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and minor triads in root position and both inversions, up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and minor triads in root position and both inversions; sing the root of the chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and minor triads in root position, first inversion and second inversion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and minor triads in root position; sing the top, middle or bottom note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and minor triads with the dominant 7th and the diminished 7th chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major or minor triads, and two or three beats in a bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major pentatonic, minor pentatonic or blues scale, played upwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major triads in root position; sing the top, middle or bottom note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, broken or as block chords, sung back in the order asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, broken or block; one note changes in a different second chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, sung downward from the top note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, sung upward from the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, sung upward or downward as named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, minor, augmented or diminished triads, arpeggiated upwards or downwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, minor, augmented or diminished triads, played as a block chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, natural minor, pentatonics, Dorian and Mixolydian, played upwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor keys with the Neapolitan sixth, the diminished seventh and its inversions and the minor dominant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor triads in root position; sing the top, middle or bottom note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name both notes of a pair a major 3rd to an octave apart, any of the twelve notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name both notes of a pair of white keys a perfect 5th to an octave apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name every note of a major or minor triad in root position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name every note of a major, minor, augmented or diminished triad or a dominant 7th.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the cadence in the middle of an eight-bar melody and the one at its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the cadences or their chords: every cadence in major and minor keys, alone or in a melody.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the chords of short progressions of I and V in C major.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the church mode played upwards or downwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the church mode played upwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the falling interval, from a minor 2nd to an octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the falling interval: 2nds, 3rds, perfect 4th, perfect 5th or octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the interval whose notes sound together, from a minor 2nd to an octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the interval, rising or falling, from a minor 2nd to two octaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the interval, rising, falling or harmonic, from a unison to an octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the key a major-key passage modulates to: its dominant or subdominant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the key reached by any of the four modulations from a major key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the key reached by the modulations from a minor key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the melodic minor scale or mode played upwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the minor scale played upwards, or up and back down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the minor scale played upwards: natural, harmonic or melodic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the mode played upwards: Ionian, Dorian or Mixolydian.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the modulation or the key it reaches, all nine types, from keys with up to seven sharps or flats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the pentatonic scale played upwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the rising interval, from a minor 2nd to an octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the rising interval, from an octave to two octaves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the rising interval: a major 3rd, a perfect 5th or an octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the rising interval: a minor or major 2nd or 3rd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the rising interval: major 2nd, major 3rd, perfect 4th or perfect 5th.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the rising interval: major 3rd, perfect 5th, minor or major 6th, or octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the rising interval: minor or major 3rd, perfect 4th, perfect 5th or octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the rising interval: tritone, major 6th, minor or major 7th, or octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the scale played upwards: major or natural minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the scale played upwards: major, natural minor or either pentatonic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the scale played upwards: major, natural minor or harmonic minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the single note played as a pure sine tone, with no instrument colour to help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the single note played on the piano, any of the twelve, octave included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the single note played on the piano: it is a C or an A, in any octave of the range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the single note; each question sounds on a different instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the single white-key note played on the piano, octave included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the symmetric or altered scale played upwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the two chords of a perfect or plagal cadence in major keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ninth chords on each quality: maj9, m9, 9 and the half-diminished 9th.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One bar of 2/4: two quavers or four semiquavers on each beat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One bar of two has changed: highlight the notes of the first rhythm that changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect and plagal cadences at the end of a phrase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect fifths and major thirds, and the degrees of the tonic triad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect, plagal, imperfect and interrupted cadences in major keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect, plagal, imperfect and interrupted cadences in minor keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the major II - V - I you hear among five, in keys of up to one sharp or flat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressions in a minor key with the raised leading note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quaver triplets in 2/4 and 4/4, and duplets in 6/8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock in even quavers, the 12/8 rock ballad and the shuffle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root position and first-inversion triads: I6, V6, ii6 and vii°6 in major, i6, V6 and ii°6 in minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or different, in 2/4, 3/4 or 4/4 with dotted notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or different, or highlight the change, in 3/4 and 6/8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or different, or write the second chord: all nine chord types, broken or block, with two note changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say whether the second note is sharp or flat, or tune it from 10 cents out to within 4 cents, on all four intervals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple and compound extracts at quicker tempi, tapped to the semiquaver; start before bar 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing a major 2nd, major 3rd or perfect 5th above the given note; the notes show on the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing a major 2nd, major 3rd, perfect 4th, perfect 5th or octave above the given note; the notes show on the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing a major 2nd, minor or major 3rd, perfect 4th, perfect 5th or octave below the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing a major or minor triad upward from the given root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing a major triad upward from the given root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing any second, third or perfect interval above the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing any second, third, sixth or perfect interval above the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back C, E or G. The note&apos;s name and its place on the staff are shown; any octave counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back a note from C to G. The name and the staff are shown; any octave counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back a rising major 3rd, perfect 5th or octave; the interval is named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back any of the twelve notes in the octave it is played. Nothing is shown: listen only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back any of the twelve notes in the octave it is played. The name and the staff are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back any second or third, rising or falling; the interval is named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back any white-key note in the octave it is played. Only the staff is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back any white-key note. The name and the staff are shown; any octave counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back every interval from a minor 2nd to an octave, rising or falling; the interval is named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back thirds, perfect 4ths, 5ths and octaves, rising or falling; the interval is named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing back thirds, sixths and perfect intervals, rising or falling; the interval is named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing every interval but the tritone, above or below the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing every interval from a minor 2nd to an octave above the given note, the tritone apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing every interval from a minor 2nd to an octave below the given note, the tritone apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing every interval from a minor 2nd to an octave, the tritone included, above or below the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing maj7 and 7 chords upward from the root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the Dorian or Mixolydian mode up or down, over minor seventh and dominant chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the Dorian or Mixolydian mode up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the Dorian, Phrygian, Lydian, Mixolydian, Aeolian or Locrian mode up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the Lydian or Aeolian mode up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the altered or the half-diminished (Locrian #2) scale up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the bass line of a three-chord progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the bebop dominant or bebop major scale up and back down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the blues scale up or down; the notes show on the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the harmonic minor scale up or down from the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the major or minor pentatonic scale up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the major or minor pentatonic scale up or down; the notes show on the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the major scale up from the given note; the notes show on the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the major scale up or down from the given note; the notes show on the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the major, natural, harmonic or melodic minor scale up and back down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the melodic minor or the Lydian dominant scale up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the melodic minor up and back down; coming down it takes the natural minor form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the natural minor scale up or down from the given note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the top line of a three-chord progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of a five-chord progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of a four-chord progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of a seven-chord progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of a six-chord progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of a three-chord progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the top or the bottom line of an eight-chord progression.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the whole tone or either octatonic scale up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing the whole tone or the chromatic scale up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sing three notes on the first three degrees of C major. The first note is played, any octave is accepted and each note lights as you sing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single notes, pairs, chords and recall, mixed, from the C an octave below middle C to the C an octave above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single notes, pairs, chords and recall, mixed, over four octaves from the C two octaves below middle C to the C two octaves above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single notes, pairs, chords and recall, mixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six notes with leaps of up to a fifth, in keys of up to two sharps or flats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six quavers in a bar grouped as three crotchets or as two dotted crotchets, on a drum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixteen notes in every key, in the written octave, after a perfect cadence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixth chords among the major and minor sevenths: 6, m6, 6/9, maj7 and m7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap back one bar of 4/4 crotchets, minims and quavers; taps within a quaver count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap back two bars of 2/4, 3/4 or 4/4 with minims, crotchets and quavers; taps within a quaver count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap the crotchet pulse of an eight-bar drum rhythm in 4/4, starting before bar 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten notes without solfege syllables under the staff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten-bar progressions in major keys with mixture, the Neapolitan sixth and the diminished seventh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The A section of rhythm changes and its III - VI variant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The A section of rhythm changes, plain or with jazz substitutions, or its bridge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Cuban dances and the Caribbean groove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The I - vi - ii - V turnaround and walking bass lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Neapolitan sixth as a predominant chord in major and minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The basic, jazz, minor and bebop blues in the blues keys, with two-feel or walking bass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bridge of rhythm changes: dominants round the cycle, with II - Vs and substitutions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cadence closes a four-bar phrase, in major and minor keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cadential I6/4 before V at cadences, with the triads and inversions so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dotted quaver and semiquaver, and the reverse, among even quavers and semiquavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dotted-crotchet pulse of drum rhythms in 6/8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The finest level: the second note of each interval is only 5 cents sharp or flat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The five common 7th chords, up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The five seventh chords played in jazz voicings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The four modulations from a major key, with up to three sharps or flats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The full diatonic vocabulary with supertonic sevenths, in major and minor keys of up to three sharps or flats, two cadences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fully diminished leading-note seventh and its inversions, borrowed in major and native in minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The half-diminished leading-note seventh viiø7 and its inversions in major, the diminished vii°7 in minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imperfect cadences I - V, II - V, IV - V and VI - V in major keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The jazz ii - V - I, and simple or compound time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The m7, 7 and maj7 chords of a major ii-V-I in C, G, F and D major.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The m7b5, 7 and minor chords of a minor ii-V-i in A, E and D minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The major and minor II - V - I and turnarounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note may lie an octave beyond your vocal range. Sing it back in any octave that suits your voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes may be up to two octaves apart and the second note may sound on the same or another instrument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The off-beat reggae one-drop and the heavy rap groove among rock and disco.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The primary triads with ii and vi in major and VI in minor, over eight bars with an internal cadence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progression I - IV - V - I in Roman numerals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pulse of drum rhythms in 2/4 and 3/4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pulse of melodies in 2/4, 3/4 and 4/4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pulse of rhythms and melodies in 6/8, 9/8 and 12/8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quaver triplet among duple figures of quavers and semiquavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rhythms are melodies: ignore the pitches and find the rhythm that changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second note of a unison is 30 cents out of tune. Tune it to within 10 cents of the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second note sounds on a different instrument and is at most a tone away from the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second note sounds on a different instrument. Is it higher than, lower than or the same as the first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The swung ride cymbal of swing against the heavy backbeat of the rock shuffle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tonic and subdominant minor triads (i, iv) and the major dominant (V) of A, E and D minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tonic, subdominant and dominant triads (I, IV, V) of C, G, F and D major, sung from their root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two jazz seventh chords built on a major and on a minor triad: maj7 and m7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two notes sound together; sing them back from the bottom note to the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole chromatic vocabulary in major and minor keys of up to three sharps or flats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Latin-American dances: the gentle bossa nova, the quick samba and the tango.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three bars of 5/4 or 12/8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three growing chords, then a fourth chord with the same four notes as the third but two of them moved by an octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three quavers, crotchet and quaver, quaver and crotchet, and six semiquavers in a dotted-crotchet beat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritone substitutions, the backdoor II - V and chromatic II - Vs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tune the second note of a unison or an octave from 25 cents out to within 8 cents of pure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tune the upper note of a perfect 4th or 5th from 20 cents out to within 5 cents of pure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twelve notes in treble or bass clef, sung in the written octave, without immediate feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twelve-bar blues: the basic blues, the jazz blues with its II - Vs, or the minor blues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 3/4 on a drum, using crotchets and minims.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with groups of semiquavers and dotted quavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with notes across the beat; taps within a semiquaver count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with quaver triplets; taps within half a triplet quaver count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with semiquavers and dotted quavers; taps within half a semiquaver count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with syncopated rhythms across the beat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in 2/4, 3/4 or 4/4 on a drum, adding pairs of quavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in 2/4, 3/4 or 4/4, on a drum or as a melody, with dotted crotchets and quavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in 3/4 or 4/4 on a drum, adding semibreves and dotted minims.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in C, G or F major over the whole scale. Click the one note of the first melody that the second melody changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars in C, G or F major. Write the one changed note of the second melody into the copy of the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 2/4 or 3/4 in C, G or F major. One note may change by up to a perfect 5th.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 2/4 or 3/4 with every figure of quavers and semiquavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 2/4, 3/4 or 4/4 adding the dotted quaver and semiquaver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 3/4 or 4/4 over the whole major scale. The first note is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 4/4 in C major on the first five degrees. Is the second melody the same? At most one note changes, by no more than a major 3rd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 4/4 on the first five degrees of C, G or F major. The first note is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 6/8 or 9/8 with semiquaver figures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 6/8 with dotted crotchets, crotchets and quavers; taps within a dotted semiquaver count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 6/8 with dotted minims, dotted crotchets, crotchets and quavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 6/8 with three quavers, crotchet and quaver, and quaver and crotchet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 6/8, 9/8 or 12/8 with dotted crotchets, crotchets and quavers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of a melody in 3/4 or 4/4 with crotchet and minim rests; write only the rhythm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of simple-time rhythms with dots and quavers; taps must be within a semiquaver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars with dotted minims, dotted crotchets and quavers; taps within a dotted semiquaver count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars with figures that begin with a rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars with the quaver triplet and the semiquaver-quaver-semiquaver figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two beats in a bar, each divided in two (2/4) or in three (6/8), on a drum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two block chords, major or minor in root position; is the second the same as the first? A different second chord changes one note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two broken chords, major or minor in root position; is the second the same as the first? A different second chord changes one note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two falling intervals from the same note, each a minor or major 2nd or 3rd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two falling intervals from the same note, from a perfect 4th to a major 7th.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two notes sound together; sing the lower one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two notes sound together; sing the upper one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two notes sound together; sing the upper or the lower one, as asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two quavers or four semiquavers in one crotchet beat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two rising intervals from the same note, each a minor or major 2nd or 3rd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two rising intervals from the same note: a major 3rd and a perfect 5th. Which was larger?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two rising intervals from the same note: major 3rd, perfect 4th, tritone or perfect 5th.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two rising intervals from the same note: perfect 5th, minor or major 6th or 7th, or octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-note chords and triads mixed; sing the note that is named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unisons, perfect 4ths, perfect 5ths and octaves whose second note is 10 cents sharp or flat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unisons, perfect 4ths, perfect 5ths and octaves whose second note is 15 cents sharp or flat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V - I, IV - I and V - VI in major keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V7 and its inversions V6/5, V4/3 and V4/2 with the diatonic triads, in major and minor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write all four voices of the progression; the first note of each voice is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write down two bars of 4/4 played on a drum, using crotchets and minims.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write or pick the minor II - V - I: half-diminished II, dominant V with its altered ninth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the alto; the soprano, tenor and bass are given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the bass of diatonic progressions with the diminished seventh and the Neapolitan sixth in major and minor; the chord names are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the bass of diatonic progressions with the diminished seventh in C major; the chord names are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the bass of progressions of I and V in C major; the chord names are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the bass of progressions of I, IV and V in major and minor; the chord names are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the chord symbols of a major II - V - I; the first chord is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the melody in the soprano over the given bass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the second chord: all nine chord types as block chords; one note may change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the second chord: major, minor, augmented and diminished triads, broken or block; one note may change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the second of two chords on the staff: major and minor triads in root position, broken; one note may change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the soprano and the bass and name the chords.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the soprano and the bass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the tenor; the soprano, alto and bass are given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i, iv and V in A, E and D minor, with the raised leading note in V.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj7 and 7 chords played from the top down; sing them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj7 and 7 chords played one note after another from the bottom; sing them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj7, 7 and m7 chords played as block chords; sing them from the bottom up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj7, 7 and m7 chords played as block chords; sing them from the top down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj7, 7 and m7 chords, sung upward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj7, 7, m7 and m7b5 chords, up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj7, 7, m7, m7b5 and dim7 chords, broken or block, sung in the order asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj9, 9 and m9 chords, up or down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two bars of 4/4 in C major on the first three degrees, in crotchets and minims; the last note may be a semibreve. The tonic chord is played first and the first note is given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_level.level_name</name>
    <message>
        <source>2 Bar Melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2/4 and 3/4 Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2/4 or 3/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nds and 3rds Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nds and 3rds Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nds and 3rds Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nds, 3rds and Perfect Intervals Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/4 and 6/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/4 or 4/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/4 or 6/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Bar Melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4ths and 5ths Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4ths to 7ths Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6ths Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6ths Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6ths and 7ths Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7ths and the Tritone Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Bar Melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9/8 and 12/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AABA, One Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding AABA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Rondo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding ii and vi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding m7b5 and dim7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the Dominant 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the Relative Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Chords, Both Question Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Five Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Five Forms, One Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Four Voices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Harmonic, Either Way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Intervals Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Intervals Ascending or Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Intervals Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Intervals Harmonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Intervals to Two Octaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Modulations from Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Nine Modulations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Question Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Question Types: Four Octaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Question Types: Two Octaves around Middle C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Seventeen Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Seventh Chord Qualities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Simple Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Simple Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Twelve Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Twelve Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Twelve Melodic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Twelve Notes: Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Twelve Notes: Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Twelve Time Signatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Types: Three Changes, Rests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but the Tritone Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but the Tritone Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but the Tritone Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altered Dominants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altered and Half-Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Note of a Triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arpeggios Up and Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the End of a Melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented and Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Augmented and Diminished, Upward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic, Jazz and Minor Blues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass Clef, Leaps to the Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass of I and V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass with Chromatic Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass with the Diminished Seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass with the Primary Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bebop Scales Up then Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bebop Scales and Mixolydian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary or Ternary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary or Ternary, One Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Chords, Bottom to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Chords, Top to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blues Joins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blues Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blues or Rhythm Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Line, Three Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C to G: Name and Staff Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C, E and G: Name and Staff Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Numbers: All Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Numbers: Endings on I and VI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Numbers: Endings on V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Numbers: V - I or IV - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chords in Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chords: All Five Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chords: Major and Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatic Harmony in Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Intervals Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Intervals Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Time with Semiquavers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compound Time: 6/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct One Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Two Changes, Bass Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crotchets and Minims in 4/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees 1 to 5 in C, G and F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diatonic Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different Instrument: up to a Major 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different Instrument: up to an Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different Starting Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished Sevenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant Sevenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant and Diminished 7ths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominant or Subdominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dorian and Mixolydian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dorian and Mixolydian Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Crotchets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Quavers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Rhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Bars without the First Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Bars, All Signatures, Perfect Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Bars, Four Changes, All Signatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Notes in Minor Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Notes without the First Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight Notes, Major and Minor, after a Cadence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either Line, Eight Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either Line, Five Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either Line, Four Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either Line, Seven Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either Line, Six Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either Line, Three Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elevenths and Thirteenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Jazz Scale Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Scale, Any Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything, Name Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the Tonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Inversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Notes over the Major Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five Notes over the Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Bars with Quavers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Notes as Scale Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Notes in C, G and F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Notes, Degrees 1 to 5: C, G and F Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Quicker Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 1: Pulse, high and low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 2: Major or minor, simple metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 3: Intervals and the tonic triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 4: Cadences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 5: Roman numerals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 6: Jazz ii-V-I, compound time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 7: Minor-key harmony</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 8: Turnarounds and bass lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-Diminished 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic 3rds, 6ths and Perfect Intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic Major 3rd, Perfect 5th, Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic Minor Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmonic Minor Joins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher or Lower: 2nds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher or Lower: 3rds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher or Lower: 4ths to 6ths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher or Lower: 5ths to Octaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher, Lower or Same: up to a Major 2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher, Lower or Same: up to an Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight One Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight in 6/8: Seconds Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight the Changed Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>II - V - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>II - V - I or Turnaround</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify and Tune: 10 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervals Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ionian, Dorian, Mixolydian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular Metres in Crotchets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular Metres in Quavers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latin Styles: Bossa Nova, Samba and Tango</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latin Styles: Cha-Cha, Rhumba, Mambo and Carribbean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading-Note Sevenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lydian and Aeolian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lydian and Aeolian Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 2nd, Major 3rd, 4th and 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 2nd, Major 3rd, Perfect 5th Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 3rd or Perfect 5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 3rd, Perfect 5th and Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 3rd, Perfect 5th, Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7th and Dominant 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major 7th and Minor 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major II - V - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Scale Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Scale Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major Triads, Upward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and Minor 3rds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and Minor Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and Minor Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and Minor, Broken Downward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and Minor, Broken Upward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and Minor, Upward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major and Three Minors Up then Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major or Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major or Minor, Arpeggiated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major or Natural Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major, Minor and Pentatonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major-Third Cycles and Slash Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Minor Up then Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Minor and Lydian Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Minor, Lydian Dominant, Altered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodic Rhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melodies in Simple and Compound Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor II - V - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Keys with Rests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed Four-Bar Rhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixture and the Neapolitan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modal Mixture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulations from Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names and Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ninth Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notate Changes in Four Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notate the Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Bar: Crotchets and Quavers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Chord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Pitch: All Twelve Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Pitch: C and A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Pitch: Random Instruments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Pitch: Sine Tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Pitch: the White Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer Voices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer Voices and Chord Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside the Vocal Range: Any Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentatonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect 4th and Octave Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect Intervals and 3rds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect or Plagal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect, Plagal or Imperfect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played on a Flute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played on a Violin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary Triads in Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary Triads in Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quavers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quavers and Semiquavers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quavers with Semiquavers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quicker Tempi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reggae, Rap and Disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rests in Compound Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rests in Melodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rests in Simple Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm Changes: A Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm Changes: Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock or Waltz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rock, Waltz or Disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rondo, One Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or Different: 2 Bars in C Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or Different: 2/4 and 3/4, One Accidental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or Different: Augmented and Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or Different: Dominant 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or Different: Inversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or Different: Major and Minor, Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or Different: Major and Minor, Broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or Different: Simple Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or Different: Two Bars of 4/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same or Different: Two Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semibreves and Dotted Minims</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semiquavers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semiquavers and Dotted Quavers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven Modes Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven Modes Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seventh Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seventh Chords, Name Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp or Flat: All Intervals at 10 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp or Flat: All Intervals at 15 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp or Flat: All Intervals at 5 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp or Flat: Unison and Octave at 20 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp or Flat: Unison at 25 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp or Flat: Unison at 40 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Duple, Triple and Quadruple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Time Melodies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple and Compound Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple or Compound Duple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Notes in Minor Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six Notes with Triad Leaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixteen Notes in Every Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixth Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixth and Ninth Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Extracts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steady Beat in 4/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Substitutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swing or Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncopation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten Notes with the Alto Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten Notes without Solfege</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Blues Variants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Cadential Six-Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Common 7th Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Dominant 7th in Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Five Common 7th Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Four Cadences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Four Cadences in Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Four Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Four Triads, Downward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Four Triads, Name Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Four Triads, Up or Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Key Reached from Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Key Reached from Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Key Reached: Dominant or Subdominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Neapolitan Sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Triplet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The White Keys: Name and Staff Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The White Keys: Staff Only, Right Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Whole Scale in 3/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Bars in 5/4 and 12/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Kinds of Rock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Minors Both Ways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Minors Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Notes of the Tonic Triad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three Notes: Do, Re, Mi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tighter Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonic and Dominant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Line, Three Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triads and the Dominant 7th in Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triads in Major Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triads in Minor Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triplets and Duplets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triplets and Syncopation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tune 4ths and 5ths: from 20 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tune Unisons and Octaves: from 25 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tune the Unison: from 30 cents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turnarounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twelve Notes in All Clefs, First Note Not Given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twelve Notes in the Written Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Bars in Simple Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Bars on Do-Re-Mi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Cadences in a Melody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Changes in Four Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Changes in Four Bars, Minor Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Elements in 2/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Notes: Upper or Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Notes: the Lower Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Notes: the Upper Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Pitches: All Notes, a Major 3rd or More Apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Pitches: White Keys, a 5th or More Apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two and Three Beats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two and Three Note Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or Key, All Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to the Compound Octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voiced 7th Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waltz or Jazz Waltz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Tone and Chromatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Tone and Octatonics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Tone, Octatonics, Altered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the Second Chord: Augmented and Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the Second Chord: Inversions and Dominant 7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the Second Chord: Major and Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Major II - V - I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ii-V-I in Major Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ii-V-i in Minor Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj7 and 7, Broken Downward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maj7 and 7, Broken Upward</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student&apos;s course attempts: entries done, score and time spent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student&apos;s course results entry by entry, for the chosen attempt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student&apos;s practice over the date range, level by level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student&apos;s practice over the date range, syllabus by syllabus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student&apos;s practice over the date range, topic by topic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student&apos;s practice over the date range: questions, correct answers and percentages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student&apos;s test results entry by entry, for the chosen attempts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each student&apos;s test score for the chosen attempts, with the date and time taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each test with its attempts, time limit, classes and the dates it is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students who did not practise, take tests or courses, or log in during the date range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The description, country, instrument, drum sounds and rhythm terms of each syllabus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries of each course: kind, title, syllabus level or test, questions and time limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries of each test: topic, level, syllabus, questions and time limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The levels of each syllabus, topic by topic, with their descriptions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum level of each topic and syllabus that each class sets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The syllabuses of each class and the practice options the class gives its students.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The topics of each class, whether they are active and the level change percentages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users of each class with their login names, access levels and email addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each student did day by day during the date range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each student did during the date range, with the latest day of each activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which students of each class have attempted each test, with their latest result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which students of each class have started each course.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_report_type.report_title</name>
    <message>
        <source>Activity Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity by Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Syllabuses and Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course Results Overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course Results by Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Course Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed Practise Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise Results Overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise Results by Syllabus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise Results by Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syllabus Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syllabus Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Results Overall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Results by Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_syllabus.syllabus_desc</name>
    <message>
        <source>Every topic of the program in graded levels, from the first steps of hearing intervals, chords and rhythms to advanced dictation, harmony and sight singing. Start at the first level of a topic and move on when you are ready.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_syllabus.syllabus_name</name>
    <message>
        <source>Complete Syllabus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_time_zone.time_zone_name</name>
    <message>
        <source>Africa/Abidjan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Accra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Addis Ababa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Algiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Asmara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Bamako</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Bangui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Banjul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Bissau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Blantyre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Brazzaville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Bujumbura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Cairo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Casablanca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Ceuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Conakry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Dakar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Dar es Salaam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Djibouti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Douala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/El Aaiun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Freetown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Gaborone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Harare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Johannesburg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Juba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Kampala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Khartoum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Kigali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Kinshasa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Lagos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Libreville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Lome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Luanda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Lubumbashi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Lusaka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Malabo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Maputo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Maseru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Mbabane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Mogadishu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Monrovia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Nairobi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Ndjamena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Niamey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Nouakchott</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Ouagadougou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Porto-Novo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Sao Tome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Tripoli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Tunis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Africa/Windhoek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Adak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Anchorage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Anguilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Antigua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Araguaina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/Buenos Aires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/Catamarca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/Cordoba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/Jujuy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/La Rioja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/Mendoza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/Rio Gallegos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/Salta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/San Juan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/San Luis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/Tucuman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Argentina/Ushuaia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Aruba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Asuncion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Atikokan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Bahia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Bahia Banderas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Barbados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Belem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Belize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Blanc-Sablon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Boa Vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Bogota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Boise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Cambridge Bay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Campo Grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Cancun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Caracas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Cayenne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Cayman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Chicago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Chihuahua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Ciudad Juarez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Costa Rica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Coyhaique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Creston</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Cuiaba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Curacao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Danmarkshavn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Dawson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Dawson Creek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Denver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Detroit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Dominica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Edmonton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Eirunepe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/El Salvador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Fort Nelson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Fortaleza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Glace Bay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Goose Bay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Grand Turk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Grenada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Guadeloupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Guatemala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Guayaquil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Guyana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Halifax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Havana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Hermosillo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Indiana/Indianapolis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Indiana/Knox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Indiana/Marengo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Indiana/Petersburg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Indiana/Tell City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Indiana/Vevay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Indiana/Vincennes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Indiana/Winamac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Inuvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Iqaluit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Jamaica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Juneau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Kentucky/Louisville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Kentucky/Monticello</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/La Paz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Lima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Los Angeles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Maceio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Managua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Manaus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Martinique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Matamoros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Mazatlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Menominee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Merida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Metlakatla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Mexico City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Miquelon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Moncton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Monterrey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Montevideo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Montserrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Nassau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/New York</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Noronha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/North Dakota/Beulah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/North Dakota/Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/North Dakota/New Salem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Nuuk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Ojinaga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Panama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Paramaribo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Phoenix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Port of Spain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Port-au-Prince</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Porto Velho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Puerto Rico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Punta Arenas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Rankin Inlet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Recife</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Regina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Resolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Rio Branco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Santarem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Santiago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Santo Domingo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Sao Paulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Scoresbysund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Sitka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/St Johns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/St Kitts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/St Lucia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/St Thomas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/St Vincent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Swift Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Tegucigalpa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Thule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Tijuana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Toronto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Tortola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Vancouver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Whitehorse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Winnipeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>America/Yakutat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/Casey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/Davis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/DumontDUrville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/Macquarie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/Mawson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/McMurdo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/Palmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/Rothera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/Syowa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/Troll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica/Vostok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Aden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Almaty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Amman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Anadyr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Aqtau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Aqtobe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Ashgabat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Atyrau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Baghdad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Bahrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Baku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Bangkok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Barnaul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Beirut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Bishkek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Brunei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Chita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Colombo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Damascus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Dhaka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Dili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Dubai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Dushanbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Famagusta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Gaza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Hebron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Ho Chi Minh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Hong Kong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Hovd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Irkutsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Jakarta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Jayapura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Jerusalem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Kabul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Kamchatka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Karachi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Kathmandu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Khandyga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Kolkata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Krasnoyarsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Kuala Lumpur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Kuching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Kuwait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Macau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Magadan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Makassar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Manila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Muscat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Nicosia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Novokuznetsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Novosibirsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Omsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Oral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Phnom Penh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Pontianak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Pyongyang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Qatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Qostanay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Qyzylorda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Riyadh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Sakhalin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Samarkand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Seoul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Shanghai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Singapore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Srednekolymsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Taipei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Tashkent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Tbilisi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Tehran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Thimphu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Tokyo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Tomsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Ulaanbaatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Urumqi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Ust-Nera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Vientiane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Vladivostok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Yakutsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Yangon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Yekaterinburg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asia/Yerevan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic/Azores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic/Bermuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic/Canary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic/Cape Verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic/Faroe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic/Madeira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic/Reykjavik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic/South Georgia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic/St Helena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atlantic/Stanley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Adelaide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Brisbane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Broken Hill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Darwin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Eucla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Hobart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Lindeman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Lord Howe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Melbourne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Perth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia/Sydney</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Amsterdam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Andorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Astrakhan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Athens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Belgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Berlin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Brussels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Bucharest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Budapest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Chisinau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Copenhagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Dublin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Gibraltar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Guernsey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Helsinki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Isle of Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Istanbul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Jersey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Kaliningrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Kirov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Kyiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Lisbon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Ljubljana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/London</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Luxembourg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Madrid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Malta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Minsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Monaco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Moscow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Oslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Paris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Prague</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Riga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Rome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Samara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Sarajevo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Saratov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Simferopol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Skopje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Sofia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Stockholm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Tallinn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Tirane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Ulyanovsk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Vaduz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Vienna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Vilnius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Volgograd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Warsaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Zagreb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe/Zurich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Antananarivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Chagos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Christmas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Cocos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Comoro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Kerguelen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Mahe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Maldives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Mauritius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Mayotte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indian/Reunion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Apia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Auckland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Bougainville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Chatham</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Chuuk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Easter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Efate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Fakaofo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Fiji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Funafuti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Galapagos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Gambier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Guadalcanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Guam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Honolulu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Kanton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Kiritimati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Kosrae</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Kwajalein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Majuro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Marquesas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Midway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Nauru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Niue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Norfolk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Noumea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Pago Pago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Palau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Pitcairn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Pohnpei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Port Moresby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Rarotonga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Saipan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Tahiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Tarawa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Tongatapu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Wake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pacific/Wallis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_topics.topic_name</name>
    <message>
        <source>Absolute Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Chord Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Part Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Note Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growing Chord Sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Chord Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Chord Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Chord Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Chord Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Scale Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Scale Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening and Score Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melody Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melody Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metre Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer Voice Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Tapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm Element Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sight Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>g_topics.topic_name_formatted</name>
    <message>
        <source>Absolute^Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Chord^Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Part^Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cadences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord Note^Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord^Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord^Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord^Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord^Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord^Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growing Chord^Sequences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval^Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval^Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval^Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval^Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Chord^Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Chord^Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Chord^Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Chord^Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Scale^Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz Scale^Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazz^Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening and^Score Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melody^Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melody^Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metre^Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer Voice^Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part^Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch^Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch^Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch^Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse^Tapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm Element^Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm^Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm^Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm^Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm^Imitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythm^Styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale^Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale^Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sight^Singing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 beats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
