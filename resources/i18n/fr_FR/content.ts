<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>c_chopro_chord.chord_name_base</name>
    <message>
        <source>Dominant augmented triad</source>
        <translation>Accord de quinte augmentée sur la dominante</translation>
    </message>
    <message>
        <source>Dominant augmented triad, first inversion</source>
        <translation>Accord de quinte augmentée sur la dominante, premier renversement</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Septième de dominante</translation>
    </message>
    <message>
        <source>Dominant seventh, first inversion</source>
        <translation>Septième de dominante, premier renversement</translation>
    </message>
    <message>
        <source>Dominant seventh, second inversion</source>
        <translation>Septième de dominante, deuxième renversement</translation>
    </message>
    <message>
        <source>Dominant seventh, third inversion</source>
        <translation>Septième de dominante, troisième renversement</translation>
    </message>
    <message>
        <source>Dominant triad</source>
        <translation>Accord de dominante</translation>
    </message>
    <message>
        <source>Dominant triad, first inversion</source>
        <translation>Accord de dominante, premier renversement</translation>
    </message>
    <message>
        <source>Dominant triad, second inversion</source>
        <translation>Accord de dominante, deuxième renversement</translation>
    </message>
    <message>
        <source>Flattened leading note seventh</source>
        <translation>Septième sur le VIIe degré abaissé</translation>
    </message>
    <message>
        <source>Flattened leading note seventh, first inversion</source>
        <translation>Septième sur le VIIe degré abaissé, premier renversement</translation>
    </message>
    <message>
        <source>Flattened leading note seventh, second inversion</source>
        <translation>Septième sur le VIIe degré abaissé, deuxième renversement</translation>
    </message>
    <message>
        <source>Flattened leading note seventh, third inversion</source>
        <translation>Septième sur le VIIe degré abaissé, troisième renversement</translation>
    </message>
    <message>
        <source>Flattened leading note triad</source>
        <translation>Accord sur le VIIe degré abaissé</translation>
    </message>
    <message>
        <source>Flattened leading note triad, first inversion</source>
        <translation>Accord sur le VIIe degré abaissé, premier renversement</translation>
    </message>
    <message>
        <source>Flattened leading note triad, second inversion</source>
        <translation>Accord sur le VIIe degré abaissé, deuxième renversement</translation>
    </message>
    <message>
        <source>Flattened mediant</source>
        <translation>Médiante abaissée</translation>
    </message>
    <message>
        <source>Flattened mediant, first inversion</source>
        <translation>Médiante abaissée, premier renversement</translation>
    </message>
    <message>
        <source>Flattened mediant, second inversion</source>
        <translation>Médiante abaissée, deuxième renversement</translation>
    </message>
    <message>
        <source>French sixth</source>
        <translation>Sixte augmentée française</translation>
    </message>
    <message>
        <source>German sixth</source>
        <translation>Sixte augmentée allemande</translation>
    </message>
    <message>
        <source>Italian sixth</source>
        <translation>Sixte augmentée italienne</translation>
    </message>
    <message>
        <source>Leading note diminished seventh</source>
        <translation>Septième diminuée sur la sensible</translation>
    </message>
    <message>
        <source>Leading note diminished seventh, first inversion</source>
        <translation>Septième diminuée sur la sensible, premier renversement</translation>
    </message>
    <message>
        <source>Leading note diminished seventh, second inversion</source>
        <translation>Septième diminuée sur la sensible, deuxième renversement</translation>
    </message>
    <message>
        <source>Leading note diminished seventh, third inversion</source>
        <translation>Septième diminuée sur la sensible, troisième renversement</translation>
    </message>
    <message>
        <source>Leading note half-diminished seventh</source>
        <translation>Septième de sensible (demi-diminuée)</translation>
    </message>
    <message>
        <source>Leading note half-diminished seventh, first inversion</source>
        <translation>Septième de sensible (demi-diminuée), premier renversement</translation>
    </message>
    <message>
        <source>Leading note half-diminished seventh, second inversion</source>
        <translation>Septième de sensible (demi-diminuée), deuxième renversement</translation>
    </message>
    <message>
        <source>Leading note half-diminished seventh, third inversion</source>
        <translation>Septième de sensible (demi-diminuée), troisième renversement</translation>
    </message>
    <message>
        <source>Leading note triad</source>
        <translation>Accord de sensible</translation>
    </message>
    <message>
        <source>Leading note triad, first inversion</source>
        <translation>Accord de sensible, premier renversement</translation>
    </message>
    <message>
        <source>Leading note triad, second inversion</source>
        <translation>Accord de sensible, deuxième renversement</translation>
    </message>
    <message>
        <source>Major subdominant</source>
        <translation>Sous-dominante majeure</translation>
    </message>
    <message>
        <source>Major subdominant seventh</source>
        <translation>Septième sur la sous-dominante majeure</translation>
    </message>
    <message>
        <source>Major subdominant seventh, first inversion</source>
        <translation>Septième sur la sous-dominante majeure, premier renversement</translation>
    </message>
    <message>
        <source>Major subdominant seventh, second inversion</source>
        <translation>Septième sur la sous-dominante majeure, deuxième renversement</translation>
    </message>
    <message>
        <source>Major subdominant seventh, third inversion</source>
        <translation>Septième sur la sous-dominante majeure, troisième renversement</translation>
    </message>
    <message>
        <source>Major subdominant, first inversion</source>
        <translation>Sous-dominante majeure, premier renversement</translation>
    </message>
    <message>
        <source>Major subdominant, second inversion</source>
        <translation>Sous-dominante majeure, deuxième renversement</translation>
    </message>
    <message>
        <source>Major tonic</source>
        <translation>Tonique majeure</translation>
    </message>
    <message>
        <source>Major tonic, first inversion</source>
        <translation>Tonique majeure, premier renversement</translation>
    </message>
    <message>
        <source>Major tonic, second inversion</source>
        <translation>Tonique majeure, deuxième renversement</translation>
    </message>
    <message>
        <source>Mediant (major)</source>
        <translation>Médiante (majeure)</translation>
    </message>
    <message>
        <source>Mediant (major), first inversion</source>
        <translation>Médiante (majeure), premier renversement</translation>
    </message>
    <message>
        <source>Mediant (major), second inversion</source>
        <translation>Médiante (majeure), deuxième renversement</translation>
    </message>
    <message>
        <source>Mediant major seventh</source>
        <translation>Septième majeure sur la médiante</translation>
    </message>
    <message>
        <source>Mediant major seventh, first inversion</source>
        <translation>Septième majeure sur la médiante, premier renversement</translation>
    </message>
    <message>
        <source>Mediant major seventh, second inversion</source>
        <translation>Septième majeure sur la médiante, deuxième renversement</translation>
    </message>
    <message>
        <source>Mediant major seventh, third inversion</source>
        <translation>Septième majeure sur la médiante, troisième renversement</translation>
    </message>
    <message>
        <source>Mediant seventh</source>
        <translation>Septième sur la médiante</translation>
    </message>
    <message>
        <source>Mediant seventh, first inversion</source>
        <translation>Septième sur la médiante, premier renversement</translation>
    </message>
    <message>
        <source>Mediant seventh, second inversion</source>
        <translation>Septième sur la médiante, deuxième renversement</translation>
    </message>
    <message>
        <source>Mediant seventh, third inversion</source>
        <translation>Septième sur la médiante, troisième renversement</translation>
    </message>
    <message>
        <source>Mediant triad</source>
        <translation>Accord de médiante</translation>
    </message>
    <message>
        <source>Mediant triad, first inversion</source>
        <translation>Accord de médiante, premier renversement</translation>
    </message>
    <message>
        <source>Mediant triad, second inversion</source>
        <translation>Accord de médiante, deuxième renversement</translation>
    </message>
    <message>
        <source>Minor dominant</source>
        <translation>Dominante mineure</translation>
    </message>
    <message>
        <source>Minor dominant, first inversion</source>
        <translation>Dominante mineure, premier renversement</translation>
    </message>
    <message>
        <source>Minor dominant, second inversion</source>
        <translation>Dominante mineure, deuxième renversement</translation>
    </message>
    <message>
        <source>Minor supertonic</source>
        <translation>Sus-tonique mineure</translation>
    </message>
    <message>
        <source>Minor supertonic seventh</source>
        <translation>Septième sur la sus-tonique mineure</translation>
    </message>
    <message>
        <source>Minor supertonic seventh, first inversion</source>
        <translation>Septième sur la sus-tonique mineure, premier renversement</translation>
    </message>
    <message>
        <source>Minor supertonic seventh, second inversion</source>
        <translation>Septième sur la sus-tonique mineure, deuxième renversement</translation>
    </message>
    <message>
        <source>Minor supertonic seventh, third inversion</source>
        <translation>Septième sur la sus-tonique mineure, troisième renversement</translation>
    </message>
    <message>
        <source>Minor supertonic, first inversion</source>
        <translation>Sus-tonique mineure, premier renversement</translation>
    </message>
    <message>
        <source>Minor supertonic, second inversion</source>
        <translation>Sus-tonique mineure, deuxième renversement</translation>
    </message>
    <message>
        <source>Mixture flattened leading note triad</source>
        <translation>Accord d’emprunt sur le VIIe degré abaissé</translation>
    </message>
    <message>
        <source>Mixture flattened leading note triad, first inversion</source>
        <translation>Accord d’emprunt sur le VIIe degré abaissé, premier renversement</translation>
    </message>
    <message>
        <source>Mixture flattened leading note triad, second inversion</source>
        <translation>Accord d’emprunt sur le VIIe degré abaissé, deuxième renversement</translation>
    </message>
    <message>
        <source>Mixture subdominant</source>
        <translation>Sous-dominante d’emprunt</translation>
    </message>
    <message>
        <source>Mixture subdominant seventh</source>
        <translation>Septième sur la sous-dominante d’emprunt</translation>
    </message>
    <message>
        <source>Mixture subdominant seventh, first inversion</source>
        <translation>Septième sur la sous-dominante d’emprunt, premier renversement</translation>
    </message>
    <message>
        <source>Mixture subdominant seventh, second inversion</source>
        <translation>Septième sur la sous-dominante d’emprunt, deuxième renversement</translation>
    </message>
    <message>
        <source>Mixture subdominant seventh, third inversion</source>
        <translation>Septième sur la sous-dominante d’emprunt, troisième renversement</translation>
    </message>
    <message>
        <source>Mixture subdominant, first inversion</source>
        <translation>Sous-dominante d’emprunt, premier renversement</translation>
    </message>
    <message>
        <source>Mixture subdominant, second inversion</source>
        <translation>Sous-dominante d’emprunt, deuxième renversement</translation>
    </message>
    <message>
        <source>Mixture submediant</source>
        <translation>Sus-dominante d’emprunt</translation>
    </message>
    <message>
        <source>Mixture submediant, first inversion</source>
        <translation>Sus-dominante d’emprunt, premier renversement</translation>
    </message>
    <message>
        <source>Mixture submediant, second inversion</source>
        <translation>Sus-dominante d’emprunt, deuxième renversement</translation>
    </message>
    <message>
        <source>Mixture supertonic</source>
        <translation>Sus-tonique d’emprunt</translation>
    </message>
    <message>
        <source>Mixture supertonic seventh</source>
        <translation>Septième sur la sus-tonique d’emprunt</translation>
    </message>
    <message>
        <source>Mixture supertonic seventh, first inversion</source>
        <translation>Septième sur la sus-tonique d’emprunt, premier renversement</translation>
    </message>
    <message>
        <source>Mixture supertonic seventh, second inversion</source>
        <translation>Septième sur la sus-tonique d’emprunt, deuxième renversement</translation>
    </message>
    <message>
        <source>Mixture supertonic seventh, third inversion</source>
        <translation>Septième sur la sus-tonique d’emprunt, troisième renversement</translation>
    </message>
    <message>
        <source>Mixture supertonic, first inversion</source>
        <translation>Sus-tonique d’emprunt, premier renversement</translation>
    </message>
    <message>
        <source>Mixture supertonic, second inversion</source>
        <translation>Sus-tonique d’emprunt, deuxième renversement</translation>
    </message>
    <message>
        <source>Mixture tonic</source>
        <translation>Tonique d’emprunt</translation>
    </message>
    <message>
        <source>Mixture tonic, first inversion</source>
        <translation>Tonique d’emprunt, premier renversement</translation>
    </message>
    <message>
        <source>Mixture tonic, second inversion</source>
        <translation>Tonique d’emprunt, deuxième renversement</translation>
    </message>
    <message>
        <source>Neapolitan</source>
        <translation>Accord napolitain</translation>
    </message>
    <message>
        <source>Neapolitan sixth</source>
        <translation>Sixte napolitaine</translation>
    </message>
    <message>
        <source>Neapolitan, second inversion</source>
        <translation>Accord napolitain, deuxième renversement</translation>
    </message>
    <message>
        <source>Subdominant seventh</source>
        <translation>Septième sur la sous-dominante</translation>
    </message>
    <message>
        <source>Subdominant seventh, first inversion</source>
        <translation>Septième sur la sous-dominante, premier renversement</translation>
    </message>
    <message>
        <source>Subdominant seventh, second inversion</source>
        <translation>Septième sur la sous-dominante, deuxième renversement</translation>
    </message>
    <message>
        <source>Subdominant seventh, third inversion</source>
        <translation>Septième sur la sous-dominante, troisième renversement</translation>
    </message>
    <message>
        <source>Subdominant triad</source>
        <translation>Accord de sous-dominante</translation>
    </message>
    <message>
        <source>Subdominant triad, first inversion</source>
        <translation>Accord de sous-dominante, premier renversement</translation>
    </message>
    <message>
        <source>Subdominant triad, second inversion</source>
        <translation>Accord de sous-dominante, deuxième renversement</translation>
    </message>
    <message>
        <source>Submediant major seventh</source>
        <translation>Septième majeure sur la sus-dominante</translation>
    </message>
    <message>
        <source>Submediant major seventh, first inversion</source>
        <translation>Septième majeure sur la sus-dominante, premier renversement</translation>
    </message>
    <message>
        <source>Submediant major seventh, second inversion</source>
        <translation>Septième majeure sur la sus-dominante, deuxième renversement</translation>
    </message>
    <message>
        <source>Submediant major seventh, third inversion</source>
        <translation>Septième majeure sur la sus-dominante, troisième renversement</translation>
    </message>
    <message>
        <source>Submediant triad</source>
        <translation>Accord de sus-dominante</translation>
    </message>
    <message>
        <source>Submediant triad, first inversion</source>
        <translation>Accord de sus-dominante, premier renversement</translation>
    </message>
    <message>
        <source>Submediant triad, second inversion</source>
        <translation>Accord de sus-dominante, deuxième renversement</translation>
    </message>
    <message>
        <source>Supertonic seventh</source>
        <translation>Septième sur la sus-tonique</translation>
    </message>
    <message>
        <source>Supertonic seventh, first inversion</source>
        <translation>Septième sur la sus-tonique, premier renversement</translation>
    </message>
    <message>
        <source>Supertonic seventh, second inversion</source>
        <translation>Septième sur la sus-tonique, deuxième renversement</translation>
    </message>
    <message>
        <source>Supertonic seventh, third inversion</source>
        <translation>Septième sur la sus-tonique, troisième renversement</translation>
    </message>
    <message>
        <source>Supertonic triad</source>
        <translation>Accord de sus-tonique</translation>
    </message>
    <message>
        <source>Supertonic triad, first inversion</source>
        <translation>Accord de sus-tonique, premier renversement</translation>
    </message>
    <message>
        <source>Supertonic triad, second inversion</source>
        <translation>Accord de sus-tonique, deuxième renversement</translation>
    </message>
    <message>
        <source>Tonic augmented triad</source>
        <translation>Accord de quinte augmentée sur la tonique</translation>
    </message>
    <message>
        <source>Tonic augmented triad, first inversion</source>
        <translation>Accord de quinte augmentée sur la tonique, premier renversement</translation>
    </message>
    <message>
        <source>Tonic major seventh</source>
        <translation>Septième majeure sur la tonique</translation>
    </message>
    <message>
        <source>Tonic major seventh, first inversion</source>
        <translation>Septième majeure sur la tonique, premier renversement</translation>
    </message>
    <message>
        <source>Tonic major seventh, second inversion</source>
        <translation>Septième majeure sur la tonique, deuxième renversement</translation>
    </message>
    <message>
        <source>Tonic major seventh, third inversion</source>
        <translation>Septième majeure sur la tonique, troisième renversement</translation>
    </message>
    <message>
        <source>Tonic minor seventh</source>
        <translation>Septième mineure sur la tonique</translation>
    </message>
    <message>
        <source>Tonic minor seventh, first inversion</source>
        <translation>Septième mineure sur la tonique, premier renversement</translation>
    </message>
    <message>
        <source>Tonic minor seventh, second inversion</source>
        <translation>Septième mineure sur la tonique, deuxième renversement</translation>
    </message>
    <message>
        <source>Tonic minor seventh, third inversion</source>
        <translation>Septième mineure sur la tonique, troisième renversement</translation>
    </message>
    <message>
        <source>Tonic triad</source>
        <translation>Accord de tonique</translation>
    </message>
    <message>
        <source>Tonic triad, first inversion</source>
        <translation>Accord de tonique, premier renversement</translation>
    </message>
    <message>
        <source>Tonic triad, second inversion</source>
        <translation>Accord de tonique, deuxième renversement</translation>
    </message>
</context>
<context>
    <name>c_chord.chord_desc</name>
    <message>
        <source>A diminished triad with a minor seventh above the root, the seventh chord on the seventh degree of the major scale.</source>
        <translation>Un accord de quinte diminuée avec une septième mineure au-dessus de la fondamentale&#xa0;: l’accord de septième du septième degré de la gamme majeure.</translation>
    </message>
    <message>
        <source>A dominant ninth whose third is replaced by a perfect fourth.</source>
        <translation>Une neuvième de dominante dont la tierce est remplacée par une quarte juste.</translation>
    </message>
    <message>
        <source>A dominant ninth with a lowered fifth.</source>
        <translation>Une neuvième de dominante avec une quinte abaissée.</translation>
    </message>
    <message>
        <source>A dominant ninth with a major thirteenth; the fifth and the eleventh are left out, as usual.</source>
        <translation>Une neuvième de dominante avec une treizième majeure&#xa0;; la quinte et la onzième sont omises, comme d’habitude.</translation>
    </message>
    <message>
        <source>A dominant ninth with a perfect eleventh; the third is left out because it clashes with the eleventh.</source>
        <translation>Une neuvième de dominante avec une onzième juste&#xa0;; la tierce est omise car elle heurte la onzième.</translation>
    </message>
    <message>
        <source>A dominant ninth with an augmented eleventh.</source>
        <translation>Une neuvième de dominante avec une onzième augmentée.</translation>
    </message>
    <message>
        <source>A dominant seventh whose third is replaced by a perfect fourth.</source>
        <translation>Une septième de dominante dont la tierce est remplacée par une quarte juste.</translation>
    </message>
    <message>
        <source>A dominant seventh with a lowered fifth; the same notes as a French augmented sixth.</source>
        <translation>Une septième de dominante avec une quinte abaissée&#xa0;; les mêmes notes qu’une sixte augmentée française.</translation>
    </message>
    <message>
        <source>A dominant seventh with a major ninth above the root.</source>
        <translation>Une septième de dominante avec une neuvième majeure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A dominant seventh with a minor ninth above the root, the dominant ninth of the minor key.</source>
        <translation>Une septième de dominante avec une neuvième mineure au-dessus de la fondamentale&#xa0;: la neuvième de dominante du mode mineur.</translation>
    </message>
    <message>
        <source>A dominant seventh with a minor ninth and a minor thirteenth, the dominant of the harmonic minor key; the fifth is left out.</source>
        <translation>Une septième de dominante avec une neuvième mineure et une treizième mineure, la dominante du mineur harmonique&#xa0;; la quinte est omise.</translation>
    </message>
    <message>
        <source>A dominant seventh with a minor ninth and an augmented eleventh.</source>
        <translation>Une septième de dominante avec une neuvième mineure et une onzième augmentée.</translation>
    </message>
    <message>
        <source>A dominant seventh with a raised fifth and an augmented ninth.</source>
        <translation>Une septième de dominante avec une quinte haussée et une neuvième augmentée.</translation>
    </message>
    <message>
        <source>A dominant seventh with altered fifth and ninth: here the minor and augmented ninth and the minor thirteenth; the fifth is left out.</source>
        <translation>Une septième de dominante à quinte et neuvième altérées&#xa0;: ici la neuvième mineure et augmentée et la treizième mineure&#xa0;; la quinte est omise.</translation>
    </message>
    <message>
        <source>A dominant seventh with an augmented eleventh, the sound of the Lydian dominant scale.</source>
        <translation>Une septième de dominante avec une onzième augmentée&#xa0;: la couleur de la gamme lydienne dominante.</translation>
    </message>
    <message>
        <source>A dominant seventh with an augmented ninth, which sounds like a minor third above the major third.</source>
        <translation>Une septième de dominante avec une neuvième augmentée, qui sonne comme une tierce mineure au-dessus de la tierce majeure.</translation>
    </message>
    <message>
        <source>A dominant thirteenth whose third is replaced by a perfect fourth; the fifth is left out.</source>
        <translation>Une treizième de dominante dont la tierce est remplacée par une quarte juste&#xa0;; la quinte est omise.</translation>
    </message>
    <message>
        <source>A dominant thirteenth with a minor ninth; the fifth and the eleventh are left out.</source>
        <translation>Une treizième de dominante avec une neuvième mineure&#xa0;; la quinte et la onzième sont omises.</translation>
    </message>
    <message>
        <source>A dominant thirteenth with an augmented eleventh; the fifth is left out.</source>
        <translation>Une treizième de dominante avec une onzième augmentée&#xa0;; la quinte est omise.</translation>
    </message>
    <message>
        <source>A half-diminished seventh chord with a major ninth above the root.</source>
        <translation>Un accord de septième demi-diminuée avec une neuvième majeure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A major ninth chord with a major thirteenth above the root.</source>
        <translation>Un accord de neuvième majeure avec une treizième majeure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A major ninth chord with an augmented eleventh.</source>
        <translation>Un accord de neuvième majeure avec une onzième augmentée.</translation>
    </message>
    <message>
        <source>A major seventh chord with a major ninth above the root.</source>
        <translation>Un accord de septième majeure avec une neuvième majeure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A major seventh chord with an augmented eleventh, the sound of the Lydian mode.</source>
        <translation>Un accord de septième majeure avec une onzième augmentée&#xa0;: la couleur du mode lydien.</translation>
    </message>
    <message>
        <source>A major sixth chord with a major ninth added.</source>
        <translation>Un accord majeur avec sixte ajoutée, auquel s’ajoute une neuvième majeure.</translation>
    </message>
    <message>
        <source>A major third with a perfect fifth above the root; minor third between the upper notes.</source>
        <translation>Une tierce majeure et une quinte juste au-dessus de la fondamentale&#xa0;; une tierce mineure entre les notes supérieures.</translation>
    </message>
    <message>
        <source>A major triad with a major ninth added and no seventh.</source>
        <translation>Un accord parfait majeur avec une neuvième majeure ajoutée, sans septième.</translation>
    </message>
    <message>
        <source>A major triad with a major second added inside the chord, next to the root.</source>
        <translation>Un accord parfait majeur avec une seconde majeure ajoutée à l’intérieur de l’accord, à côté de la fondamentale.</translation>
    </message>
    <message>
        <source>A major triad with a major seventh above the root.</source>
        <translation>Un accord parfait majeur avec une septième majeure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A major triad with a major sixth above the root.</source>
        <translation>Un accord parfait majeur avec une sixte majeure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A major triad with a minor seventh above the root, the seventh chord on the fifth degree of the major scale.</source>
        <translation>Un accord parfait majeur avec une septième mineure au-dessus de la fondamentale&#xa0;: l’accord de septième du cinquième degré de la gamme majeure.</translation>
    </message>
    <message>
        <source>A minor eleventh chord with a major thirteenth; the fifth is left out.</source>
        <translation>Un accord de onzième mineure avec une treizième majeure&#xa0;; la quinte est omise.</translation>
    </message>
    <message>
        <source>A minor ninth chord with a perfect eleventh above the root.</source>
        <translation>Un accord de neuvième mineure avec une onzième juste au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A minor seventh chord with a major ninth above the root.</source>
        <translation>Un accord de septième mineure avec une neuvième majeure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A minor third with a perfect fifth above the root; major third between the upper notes.</source>
        <translation>Une tierce mineure et une quinte juste au-dessus de la fondamentale&#xa0;; une tierce majeure entre les notes supérieures.</translation>
    </message>
    <message>
        <source>A minor triad with a major ninth added and no seventh.</source>
        <translation>Un accord parfait mineur avec une neuvième majeure ajoutée, sans septième.</translation>
    </message>
    <message>
        <source>A minor triad with a major seventh above the root, the seventh chord on the tonic of the harmonic minor scale.</source>
        <translation>Un accord parfait mineur avec une septième majeure au-dessus de la fondamentale&#xa0;: l’accord de septième sur la tonique de la gamme mineure harmonique.</translation>
    </message>
    <message>
        <source>A minor triad with a major sixth above the root.</source>
        <translation>Un accord parfait mineur avec une sixte majeure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A minor triad with a minor seventh above the root.</source>
        <translation>Un accord parfait mineur avec une septième mineure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A minor-major seventh chord with a major ninth above the root.</source>
        <translation>Un accord mineur avec septième majeure, auquel s’ajoute une neuvième majeure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>A suspended dominant seventh with a minor ninth above the root.</source>
        <translation>Une septième de dominante à quarte suspendue avec une neuvième mineure au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>An Italian sixth with a perfect fifth added above the bass; it sounds like a dominant seventh.</source>
        <translation>Une sixte augmentée italienne avec une quinte juste ajoutée au-dessus de la basse&#xa0;; elle sonne comme une septième de dominante.</translation>
    </message>
    <message>
        <source>An Italian sixth with an augmented fourth added above the bass.</source>
        <translation>Une sixte augmentée italienne avec une quarte augmentée ajoutée au-dessus de la basse.</translation>
    </message>
    <message>
        <source>An augmented seventh chord with an augmented eleventh: all its notes lie in the whole-tone scale.</source>
        <translation>Un accord augmenté avec septième mineure et onzième augmentée&#xa0;: toutes ses notes appartiennent à la gamme par tons.</translation>
    </message>
    <message>
        <source>An augmented triad with a major seventh above the root, the seventh chord on the third degree of the harmonic minor scale.</source>
        <translation>Un accord de quinte augmentée avec une septième majeure au-dessus de la fondamentale&#xa0;: l’accord de septième du troisième degré de la gamme mineure harmonique.</translation>
    </message>
    <message>
        <source>An augmented triad with a minor seventh above the root: a dominant seventh with a raised fifth.</source>
        <translation>Un accord de quinte augmentée avec une septième mineure au-dessus de la fondamentale&#xa0;: une septième de dominante à quinte haussée.</translation>
    </message>
    <message>
        <source>The augmented-major seventh with its 3rd in the bass: E, G#, B, C.</source>
        <translation>La septième majeure à quinte augmentée avec sa tierce à la basse&#xa0;: mi, sol♯, si, do.</translation>
    </message>
    <message>
        <source>The augmented-major seventh with its 5th in the bass: G#, B, C, E.</source>
        <translation>La septième majeure à quinte augmentée avec sa quinte à la basse&#xa0;: sol♯, si, do, mi.</translation>
    </message>
    <message>
        <source>The augmented-major seventh with its 7th in the bass: B, C, E, G#.</source>
        <translation>La septième majeure à quinte augmentée avec sa septième à la basse&#xa0;: si, do, mi, sol♯.</translation>
    </message>
    <message>
        <source>The diminished seventh with its 3rd in the bass: Eb, Gb, Bbb, C.</source>
        <translation>La septième diminuée avec sa tierce à la basse&#xa0;: mi♭, sol♭, si♭♭, do.</translation>
    </message>
    <message>
        <source>The diminished seventh with its 5th in the bass: Gb, Bbb, C, Eb.</source>
        <translation>La septième diminuée avec sa quinte à la basse&#xa0;: sol♭, si♭♭, do, mi♭.</translation>
    </message>
    <message>
        <source>The diminished seventh with its 7th in the bass: Bbb, C, Eb, Gb.</source>
        <translation>La septième diminuée avec sa septième à la basse&#xa0;: si♭♭, do, mi♭, sol♭.</translation>
    </message>
    <message>
        <source>The diminished triad with its 3rd in the bass: Eb, Gb, C.</source>
        <translation>L’accord de quinte diminuée avec sa tierce à la basse&#xa0;: mi♭, sol♭, do.</translation>
    </message>
    <message>
        <source>The diminished triad with its 5th in the bass: Gb, C, Eb.</source>
        <translation>L’accord de quinte diminuée avec sa quinte à la basse&#xa0;: sol♭, do, mi♭.</translation>
    </message>
    <message>
        <source>The dominant seventh with its 3rd in the bass: E, G, Bb, C.</source>
        <translation>La septième de dominante avec sa tierce à la basse&#xa0;: mi, sol, si♭, do.</translation>
    </message>
    <message>
        <source>The dominant seventh with its 5th in the bass: G, Bb, C, E.</source>
        <translation>La septième de dominante avec sa quinte à la basse&#xa0;: sol, si♭, do, mi.</translation>
    </message>
    <message>
        <source>The dominant seventh with its 7th in the bass: Bb, C, E, G.</source>
        <translation>La septième de dominante avec sa septième à la basse&#xa0;: si♭, do, mi, sol.</translation>
    </message>
    <message>
        <source>The half-diminished seventh with its 3rd in the bass: Eb, Gb, Bb, C.</source>
        <translation>La septième demi-diminuée avec sa tierce à la basse&#xa0;: mi♭, sol♭, si♭, do.</translation>
    </message>
    <message>
        <source>The half-diminished seventh with its 5th in the bass: Gb, Bb, C, Eb.</source>
        <translation>La septième demi-diminuée avec sa quinte à la basse&#xa0;: sol♭, si♭, do, mi♭.</translation>
    </message>
    <message>
        <source>The half-diminished seventh with its 7th in the bass: Bb, C, Eb, Gb.</source>
        <translation>La septième demi-diminuée avec sa septième à la basse&#xa0;: si♭, do, mi♭, sol♭.</translation>
    </message>
    <message>
        <source>The lowered sixth degree with a major third and an augmented sixth above it; it resolves outwards to the dominant.</source>
        <translation>Le sixième degré abaissé avec une tierce majeure et une sixte augmentée au-dessus&#xa0;; elle se résout en s’écartant vers la dominante.</translation>
    </message>
    <message>
        <source>The major seventh with its 3rd in the bass: E, G, B, C.</source>
        <translation>La septième majeure avec sa tierce à la basse&#xa0;: mi, sol, si, do.</translation>
    </message>
    <message>
        <source>The major seventh with its 5th in the bass: G, B, C, E.</source>
        <translation>La septième majeure avec sa quinte à la basse&#xa0;: sol, si, do, mi.</translation>
    </message>
    <message>
        <source>The major seventh with its 7th in the bass: B, C, E, G.</source>
        <translation>La septième majeure avec sa septième à la basse&#xa0;: si, do, mi, sol.</translation>
    </message>
    <message>
        <source>The major triad with its 3rd in the bass: E, G, C.</source>
        <translation>L’accord parfait majeur avec sa tierce à la basse&#xa0;: mi, sol, do.</translation>
    </message>
    <message>
        <source>The major triad with its 5th in the bass: G, C, E.</source>
        <translation>L’accord parfait majeur avec sa quinte à la basse&#xa0;: sol, do, mi.</translation>
    </message>
    <message>
        <source>The minor seventh with its 3rd in the bass: Eb, G, Bb, C.</source>
        <translation>La septième mineure avec sa tierce à la basse&#xa0;: mi♭, sol, si♭, do.</translation>
    </message>
    <message>
        <source>The minor seventh with its 5th in the bass: G, Bb, C, Eb.</source>
        <translation>La septième mineure avec sa quinte à la basse&#xa0;: sol, si♭, do, mi♭.</translation>
    </message>
    <message>
        <source>The minor seventh with its 7th in the bass: Bb, C, Eb, G.</source>
        <translation>La septième mineure avec sa septième à la basse&#xa0;: si♭, do, mi♭, sol.</translation>
    </message>
    <message>
        <source>The minor triad with its 3rd in the bass: Eb, G, C.</source>
        <translation>L’accord parfait mineur avec sa tierce à la basse&#xa0;: mi♭, sol, do.</translation>
    </message>
    <message>
        <source>The minor triad with its 5th in the bass: G, C, Eb.</source>
        <translation>L’accord parfait mineur avec sa quinte à la basse&#xa0;: sol, do, mi♭.</translation>
    </message>
    <message>
        <source>The minor-major seventh with its 3rd in the bass: Eb, G, B, C.</source>
        <translation>L’accord mineur avec septième majeure, avec sa tierce à la basse&#xa0;: mi♭, sol, si, do.</translation>
    </message>
    <message>
        <source>The minor-major seventh with its 5th in the bass: G, B, C, Eb.</source>
        <translation>L’accord mineur avec septième majeure, avec sa quinte à la basse&#xa0;: sol, si, do, mi♭.</translation>
    </message>
    <message>
        <source>The minor-major seventh with its 7th in the bass: B, C, Eb, G.</source>
        <translation>L’accord mineur avec septième majeure, avec sa septième à la basse&#xa0;: si, do, mi♭, sol.</translation>
    </message>
    <message>
        <source>The third replaced by a major second above the root, with a perfect fifth.</source>
        <translation>La tierce remplacée par une seconde majeure au-dessus de la fondamentale, avec une quinte juste.</translation>
    </message>
    <message>
        <source>The third replaced by a perfect fourth above the root, which usually resolves down to the third.</source>
        <translation>La tierce remplacée par une quarte juste au-dessus de la fondamentale, qui se résout d’habitude en descendant sur la tierce.</translation>
    </message>
    <message>
        <source>Three minor thirds: a diminished triad with a diminished seventh above the root, the seventh chord on the leading note of the harmonic minor scale.</source>
        <translation>Trois tierces mineures&#xa0;: un accord de quinte diminuée avec une septième diminuée au-dessus de la fondamentale, l’accord de septième sur la sensible de la gamme mineure harmonique.</translation>
    </message>
    <message>
        <source>Two major thirds: a major third with an augmented fifth above the root.</source>
        <translation>Deux tierces majeures&#xa0;: une tierce majeure et une quinte augmentée au-dessus de la fondamentale.</translation>
    </message>
    <message>
        <source>Two minor thirds: a minor third with a diminished fifth above the root.</source>
        <translation>Deux tierces mineures&#xa0;: une tierce mineure et une quinte diminuée au-dessus de la fondamentale.</translation>
    </message>
</context>
<context>
    <name>c_chord.chord_name</name>
    <message>
        <source>Altered Dominant</source>
        <translation>Dominante altérée</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation>Augmenté avec septième mineure</translation>
    </message>
    <message>
        <source>Augmented-Major 7th</source>
        <translation>Augmenté avec septième majeure</translation>
    </message>
    <message>
        <source>Augmented-Major 7th 1st Inversion</source>
        <translation>Augmenté avec septième majeure, premier renversement</translation>
    </message>
    <message>
        <source>Augmented-Major 7th 2nd Inversion</source>
        <translation>Augmenté avec septième majeure, deuxième renversement</translation>
    </message>
    <message>
        <source>Augmented-Major 7th 3rd Inversion</source>
        <translation>Augmenté avec septième majeure, troisième renversement</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Diminished 1st Inversion</source>
        <translation>Diminué, premier renversement</translation>
    </message>
    <message>
        <source>Diminished 2nd Inversion</source>
        <translation>Diminué, deuxième renversement</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Septième diminuée</translation>
    </message>
    <message>
        <source>Diminished 7th 1st Inversion</source>
        <translation>Septième diminuée, premier renversement</translation>
    </message>
    <message>
        <source>Diminished 7th 2nd Inversion</source>
        <translation>Septième diminuée, deuxième renversement</translation>
    </message>
    <message>
        <source>Diminished 7th 3rd Inversion</source>
        <translation>Septième diminuée, troisième renversement</translation>
    </message>
    <message>
        <source>Dominant 11th</source>
        <translation>Onzième de dominante</translation>
    </message>
    <message>
        <source>Dominant 13th</source>
        <translation>Treizième de dominante</translation>
    </message>
    <message>
        <source>Dominant 13th Flat 9</source>
        <translation>Treizième de dominante, 9e bémol</translation>
    </message>
    <message>
        <source>Dominant 13th Sharp 11</source>
        <translation>Treizième de dominante, 11e dièse</translation>
    </message>
    <message>
        <source>Dominant 13th Sus 4</source>
        <translation>Treizième de dominante sus 4</translation>
    </message>
    <message>
        <source>Dominant 7th</source>
        <translation>Septième de dominante</translation>
    </message>
    <message>
        <source>Dominant 7th 1st Inversion</source>
        <translation>Septième de dominante, premier renversement</translation>
    </message>
    <message>
        <source>Dominant 7th 2nd Inversion</source>
        <translation>Septième de dominante, deuxième renversement</translation>
    </message>
    <message>
        <source>Dominant 7th 3rd Inversion</source>
        <translation>Septième de dominante, troisième renversement</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 5</source>
        <translation>Septième de dominante, 5te bémol</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9</source>
        <translation>Septième de dominante, 9e bémol</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9 Flat 13</source>
        <translation>Septième de dominante, 9e bémol, 13e bémol</translation>
    </message>
    <message>
        <source>Dominant 7th Flat 9 Sharp 11</source>
        <translation>Septième de dominante, 9e bémol, 11e dièse</translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 11</source>
        <translation>Septième de dominante, 11e dièse</translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 5 Sharp 11</source>
        <translation>Septième de dominante, 5te dièse, 11e dièse</translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 5 Sharp 9</source>
        <translation>Septième de dominante, 5te dièse, 9e dièse</translation>
    </message>
    <message>
        <source>Dominant 7th Sharp 9</source>
        <translation>Septième de dominante, 9e dièse</translation>
    </message>
    <message>
        <source>Dominant 7th Sus 4</source>
        <translation>Septième de dominante sus 4</translation>
    </message>
    <message>
        <source>Dominant 7th Sus 4 Flat 9</source>
        <translation>Septième de dominante sus 4, 9e bémol</translation>
    </message>
    <message>
        <source>Dominant 9th</source>
        <translation>Neuvième de dominante</translation>
    </message>
    <message>
        <source>Dominant 9th Flat 5</source>
        <translation>Neuvième de dominante, 5te bémol</translation>
    </message>
    <message>
        <source>Dominant 9th Sharp 11</source>
        <translation>Neuvième de dominante, 11e dièse</translation>
    </message>
    <message>
        <source>Dominant 9th Sus 4</source>
        <translation>Neuvième de dominante sus 4</translation>
    </message>
    <message>
        <source>French Augmented 6th</source>
        <translation>Sixte augmentée française</translation>
    </message>
    <message>
        <source>German Augmented 6th</source>
        <translation>Sixte augmentée allemande</translation>
    </message>
    <message>
        <source>Half-Diminished 7th</source>
        <translation>Septième demi-diminuée</translation>
    </message>
    <message>
        <source>Half-Diminished 7th 1st Inversion</source>
        <translation>Septième demi-diminuée, premier renversement</translation>
    </message>
    <message>
        <source>Half-Diminished 7th 2nd Inversion</source>
        <translation>Septième demi-diminuée, deuxième renversement</translation>
    </message>
    <message>
        <source>Half-Diminished 7th 3rd Inversion</source>
        <translation>Septième demi-diminuée, troisième renversement</translation>
    </message>
    <message>
        <source>Half-Diminished 9th</source>
        <translation>Neuvième demi-diminuée</translation>
    </message>
    <message>
        <source>Italian Augmented 6th</source>
        <translation>Sixte augmentée italienne</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Major 13th</source>
        <translation>Treizième majeure</translation>
    </message>
    <message>
        <source>Major 1st Inversion</source>
        <translation>Majeur, premier renversement</translation>
    </message>
    <message>
        <source>Major 2nd Inversion</source>
        <translation>Majeur, deuxième renversement</translation>
    </message>
    <message>
        <source>Major 6/9</source>
        <translation>Majeur avec sixte et neuvième</translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation>Majeur avec sixte ajoutée</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <source>Major 7th 1st Inversion</source>
        <translation>Septième majeure, premier renversement</translation>
    </message>
    <message>
        <source>Major 7th 2nd Inversion</source>
        <translation>Septième majeure, deuxième renversement</translation>
    </message>
    <message>
        <source>Major 7th 3rd Inversion</source>
        <translation>Septième majeure, troisième renversement</translation>
    </message>
    <message>
        <source>Major 7th Sharp 11</source>
        <translation>Septième majeure, 11e dièse</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation>Neuvième majeure</translation>
    </message>
    <message>
        <source>Major 9th Sharp 11</source>
        <translation>Neuvième majeure, 11e dièse</translation>
    </message>
    <message>
        <source>Major Add 2</source>
        <translation>Majeur avec seconde ajoutée</translation>
    </message>
    <message>
        <source>Major Add 9</source>
        <translation>Majeur avec neuvième ajoutée</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Minor 11th</source>
        <translation>Onzième mineure</translation>
    </message>
    <message>
        <source>Minor 13th</source>
        <translation>Treizième mineure</translation>
    </message>
    <message>
        <source>Minor 1st Inversion</source>
        <translation>Mineur, premier renversement</translation>
    </message>
    <message>
        <source>Minor 2nd Inversion</source>
        <translation>Mineur, deuxième renversement</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>Mineur avec sixte ajoutée</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <source>Minor 7th 1st Inversion</source>
        <translation>Septième mineure, premier renversement</translation>
    </message>
    <message>
        <source>Minor 7th 2nd Inversion</source>
        <translation>Septième mineure, deuxième renversement</translation>
    </message>
    <message>
        <source>Minor 7th 3rd Inversion</source>
        <translation>Septième mineure, troisième renversement</translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation>Neuvième mineure</translation>
    </message>
    <message>
        <source>Minor Add 9</source>
        <translation>Mineur avec neuvième ajoutée</translation>
    </message>
    <message>
        <source>Minor-Major 7th</source>
        <translation>Mineur avec septième majeure</translation>
    </message>
    <message>
        <source>Minor-Major 7th 1st Inversion</source>
        <translation>Mineur avec septième majeure, premier renversement</translation>
    </message>
    <message>
        <source>Minor-Major 7th 2nd Inversion</source>
        <translation>Mineur avec septième majeure, deuxième renversement</translation>
    </message>
    <message>
        <source>Minor-Major 7th 3rd Inversion</source>
        <translation>Mineur avec septième majeure, troisième renversement</translation>
    </message>
    <message>
        <source>Minor-Major 9th</source>
        <translation>Mineur avec septième majeure et neuvième</translation>
    </message>
    <message>
        <source>Suspended 2nd</source>
        <translation>Seconde suspendue</translation>
    </message>
    <message>
        <source>Suspended 4th</source>
        <translation>Quarte suspendue</translation>
    </message>
</context>
<context>
    <name>c_chord_user.chord_name_classical</name>
    <message>
        <source>Altered dominant seventh</source>
        <translation>Septième de dominante altérée</translation>
    </message>
    <message>
        <source>Augmented seventh</source>
        <translation>Septième de dominante à quinte augmentée</translation>
    </message>
    <message>
        <source>Augmented seventh with augmented eleventh</source>
        <translation>Septième de dominante à quinte augmentée avec onzième augmentée</translation>
    </message>
    <message>
        <source>Augmented seventh with augmented ninth</source>
        <translation>Septième de dominante à quinte augmentée avec neuvième augmentée</translation>
    </message>
    <message>
        <source>Augmented triad</source>
        <translation>Accord de quinte augmentée</translation>
    </message>
    <message>
        <source>Augmented-major seventh</source>
        <translation>Septième majeure à quinte augmentée</translation>
    </message>
    <message>
        <source>Augmented-major seventh, first inversion (6/5)</source>
        <translation>Septième majeure à quinte augmentée, premier renversement (6/5)</translation>
    </message>
    <message>
        <source>Augmented-major seventh, second inversion (4/3)</source>
        <translation>Septième majeure à quinte augmentée, deuxième renversement (4/3)</translation>
    </message>
    <message>
        <source>Augmented-major seventh, third inversion (4/2)</source>
        <translation>Septième majeure à quinte augmentée, troisième renversement (4/2)</translation>
    </message>
    <message>
        <source>Diminished seventh</source>
        <translation>Septième diminuée</translation>
    </message>
    <message>
        <source>Diminished seventh, first inversion (6/5)</source>
        <translation>Septième diminuée, premier renversement (6/5)</translation>
    </message>
    <message>
        <source>Diminished seventh, second inversion (4/3)</source>
        <translation>Septième diminuée, deuxième renversement (4/3)</translation>
    </message>
    <message>
        <source>Diminished seventh, third inversion (4/2)</source>
        <translation>Septième diminuée, troisième renversement (4/2)</translation>
    </message>
    <message>
        <source>Diminished triad</source>
        <translation>Accord de quinte diminuée</translation>
    </message>
    <message>
        <source>Diminished triad, first inversion (6/3)</source>
        <translation>Accord de quinte diminuée, premier renversement (6/3)</translation>
    </message>
    <message>
        <source>Diminished triad, second inversion (6/4)</source>
        <translation>Accord de quinte diminuée, deuxième renversement (6/4)</translation>
    </message>
    <message>
        <source>Dominant eleventh</source>
        <translation>Onzième de dominante</translation>
    </message>
    <message>
        <source>Dominant minor ninth</source>
        <translation>Neuvième mineure de dominante</translation>
    </message>
    <message>
        <source>Dominant minor ninth with augmented eleventh</source>
        <translation>Neuvième mineure de dominante avec onzième augmentée</translation>
    </message>
    <message>
        <source>Dominant minor ninth with minor thirteenth</source>
        <translation>Neuvième mineure de dominante avec treizième mineure</translation>
    </message>
    <message>
        <source>Dominant ninth</source>
        <translation>Neuvième de dominante</translation>
    </message>
    <message>
        <source>Dominant ninth with augmented eleventh</source>
        <translation>Neuvième de dominante avec onzième augmentée</translation>
    </message>
    <message>
        <source>Dominant ninth with diminished fifth</source>
        <translation>Neuvième de dominante à quinte diminuée</translation>
    </message>
    <message>
        <source>Dominant ninth with suspended fourth</source>
        <translation>Neuvième de dominante à quarte suspendue</translation>
    </message>
    <message>
        <source>Dominant seventh</source>
        <translation>Septième de dominante</translation>
    </message>
    <message>
        <source>Dominant seventh with augmented eleventh</source>
        <translation>Septième de dominante avec onzième augmentée</translation>
    </message>
    <message>
        <source>Dominant seventh with augmented ninth</source>
        <translation>Septième de dominante avec neuvième augmentée</translation>
    </message>
    <message>
        <source>Dominant seventh with diminished fifth</source>
        <translation>Septième de dominante à quinte diminuée</translation>
    </message>
    <message>
        <source>Dominant seventh with suspended fourth</source>
        <translation>Septième de dominante à quarte suspendue</translation>
    </message>
    <message>
        <source>Dominant seventh with suspended fourth and minor ninth</source>
        <translation>Septième de dominante à quarte suspendue avec neuvième mineure</translation>
    </message>
    <message>
        <source>Dominant seventh, first inversion (6/5)</source>
        <translation>Septième de dominante, premier renversement (6/5)</translation>
    </message>
    <message>
        <source>Dominant seventh, second inversion (4/3)</source>
        <translation>Septième de dominante, deuxième renversement (4/3)</translation>
    </message>
    <message>
        <source>Dominant seventh, third inversion (4/2)</source>
        <translation>Septième de dominante, troisième renversement (4/2)</translation>
    </message>
    <message>
        <source>Dominant thirteenth</source>
        <translation>Treizième de dominante</translation>
    </message>
    <message>
        <source>Dominant thirteenth with augmented eleventh</source>
        <translation>Treizième de dominante avec onzième augmentée</translation>
    </message>
    <message>
        <source>Dominant thirteenth with minor ninth</source>
        <translation>Treizième de dominante avec neuvième mineure</translation>
    </message>
    <message>
        <source>Dominant thirteenth with suspended fourth</source>
        <translation>Treizième de dominante à quarte suspendue</translation>
    </message>
    <message>
        <source>French augmented sixth</source>
        <translation>Sixte augmentée française</translation>
    </message>
    <message>
        <source>German augmented sixth</source>
        <translation>Sixte augmentée allemande</translation>
    </message>
    <message>
        <source>Half-diminished ninth</source>
        <translation>Septième de sensible (demi-diminuée) avec neuvième majeure</translation>
    </message>
    <message>
        <source>Half-diminished seventh</source>
        <translation>Septième de sensible (demi-diminuée)</translation>
    </message>
    <message>
        <source>Half-diminished seventh, first inversion (6/5)</source>
        <translation>Septième de sensible (demi-diminuée), premier renversement (6/5)</translation>
    </message>
    <message>
        <source>Half-diminished seventh, second inversion (4/3)</source>
        <translation>Septième de sensible (demi-diminuée), deuxième renversement (4/3)</translation>
    </message>
    <message>
        <source>Half-diminished seventh, third inversion (4/2)</source>
        <translation>Septième de sensible (demi-diminuée), troisième renversement (4/2)</translation>
    </message>
    <message>
        <source>Italian augmented sixth</source>
        <translation>Sixte augmentée italienne</translation>
    </message>
    <message>
        <source>Major ninth</source>
        <translation>Neuvième majeure</translation>
    </message>
    <message>
        <source>Major ninth with raised eleventh</source>
        <translation>Neuvième majeure avec onzième augmentée</translation>
    </message>
    <message>
        <source>Major seventh</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <source>Major seventh with raised eleventh</source>
        <translation>Septième majeure avec onzième augmentée</translation>
    </message>
    <message>
        <source>Major seventh, first inversion (6/5)</source>
        <translation>Septième majeure, premier renversement (6/5)</translation>
    </message>
    <message>
        <source>Major seventh, second inversion (4/3)</source>
        <translation>Septième majeure, deuxième renversement (4/3)</translation>
    </message>
    <message>
        <source>Major seventh, third inversion (4/2)</source>
        <translation>Septième majeure, troisième renversement (4/2)</translation>
    </message>
    <message>
        <source>Major thirteenth</source>
        <translation>Treizième majeure</translation>
    </message>
    <message>
        <source>Major triad</source>
        <translation>Accord parfait majeur</translation>
    </message>
    <message>
        <source>Major triad with added ninth</source>
        <translation>Accord parfait majeur avec neuvième ajoutée</translation>
    </message>
    <message>
        <source>Major triad with added second</source>
        <translation>Accord parfait majeur avec seconde ajoutée</translation>
    </message>
    <message>
        <source>Major triad with added sixth</source>
        <translation>Accord parfait majeur avec sixte ajoutée</translation>
    </message>
    <message>
        <source>Major triad with added sixth and ninth</source>
        <translation>Accord parfait majeur avec sixte et neuvième ajoutées</translation>
    </message>
    <message>
        <source>Major triad, first inversion (6/3)</source>
        <translation>Accord parfait majeur, premier renversement (6/3)</translation>
    </message>
    <message>
        <source>Major triad, second inversion (6/4)</source>
        <translation>Accord parfait majeur, deuxième renversement (6/4)</translation>
    </message>
    <message>
        <source>Minor eleventh</source>
        <translation>Onzième mineure</translation>
    </message>
    <message>
        <source>Minor ninth</source>
        <translation>Neuvième mineure</translation>
    </message>
    <message>
        <source>Minor seventh</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <source>Minor seventh, first inversion (6/5)</source>
        <translation>Septième mineure, premier renversement (6/5)</translation>
    </message>
    <message>
        <source>Minor seventh, second inversion (4/3)</source>
        <translation>Septième mineure, deuxième renversement (4/3)</translation>
    </message>
    <message>
        <source>Minor seventh, third inversion (4/2)</source>
        <translation>Septième mineure, troisième renversement (4/2)</translation>
    </message>
    <message>
        <source>Minor thirteenth</source>
        <translation>Treizième mineure</translation>
    </message>
    <message>
        <source>Minor triad</source>
        <translation>Accord parfait mineur</translation>
    </message>
    <message>
        <source>Minor triad with added ninth</source>
        <translation>Accord parfait mineur avec neuvième ajoutée</translation>
    </message>
    <message>
        <source>Minor triad with added sixth</source>
        <translation>Accord parfait mineur avec sixte ajoutée</translation>
    </message>
    <message>
        <source>Minor triad, first inversion (6/3)</source>
        <translation>Accord parfait mineur, premier renversement (6/3)</translation>
    </message>
    <message>
        <source>Minor triad, second inversion (6/4)</source>
        <translation>Accord parfait mineur, deuxième renversement (6/4)</translation>
    </message>
    <message>
        <source>Minor-major ninth</source>
        <translation>Accord mineur avec septième majeure et neuvième</translation>
    </message>
    <message>
        <source>Minor-major seventh</source>
        <translation>Accord mineur avec septième majeure</translation>
    </message>
    <message>
        <source>Minor-major seventh, first inversion (6/5)</source>
        <translation>Accord mineur avec septième majeure, premier renversement (6/5)</translation>
    </message>
    <message>
        <source>Minor-major seventh, second inversion (4/3)</source>
        <translation>Accord mineur avec septième majeure, deuxième renversement (4/3)</translation>
    </message>
    <message>
        <source>Minor-major seventh, third inversion (4/2)</source>
        <translation>Accord mineur avec septième majeure, troisième renversement (4/2)</translation>
    </message>
    <message>
        <source>Suspended fourth chord</source>
        <translation>Accord à quarte suspendue</translation>
    </message>
    <message>
        <source>Suspended second chord</source>
        <translation>Accord à seconde suspendue</translation>
    </message>
</context>
<context>
    <name>c_chord_user.chord_name_jazz</name>
    <message>
        <source>13 flat 9</source>
        <translation>13 bémol 9</translation>
    </message>
    <message>
        <source>13 sharp 11</source>
        <translation>13 dièse 11</translation>
    </message>
    <message>
        <source>13sus4</source>
        <translation>13sus4</translation>
    </message>
    <message>
        <source>7 flat 5</source>
        <translation>7 bémol 5</translation>
    </message>
    <message>
        <source>7 flat 9</source>
        <translation>7 bémol 9</translation>
    </message>
    <message>
        <source>7 flat 9 flat 13</source>
        <translation>7 bémol 9 bémol 13</translation>
    </message>
    <message>
        <source>7 flat 9 sharp 11</source>
        <translation>7 bémol 9 dièse 11</translation>
    </message>
    <message>
        <source>7 sharp 11</source>
        <translation>7 dièse 11</translation>
    </message>
    <message>
        <source>7 sharp 5 sharp 11</source>
        <translation>7 dièse 5 dièse 11</translation>
    </message>
    <message>
        <source>7 sharp 5 sharp 9</source>
        <translation>7 dièse 5 dièse 9</translation>
    </message>
    <message>
        <source>7 sharp 9</source>
        <translation>7 dièse 9</translation>
    </message>
    <message>
        <source>7alt</source>
        <translation>7alt</translation>
    </message>
    <message>
        <source>7sus flat 9</source>
        <translation>7sus bémol 9</translation>
    </message>
    <message>
        <source>7sus4</source>
        <translation>7sus4</translation>
    </message>
    <message>
        <source>9 flat 5</source>
        <translation>9 bémol 5</translation>
    </message>
    <message>
        <source>9 sharp 11</source>
        <translation>9 dièse 11</translation>
    </message>
    <message>
        <source>9sus4</source>
        <translation>9sus4</translation>
    </message>
    <message>
        <source>Augmented</source>
        <translation>Augmenté</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminué</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Septième diminuée</translation>
    </message>
    <message>
        <source>Diminished 7th, 3rd in the bass</source>
        <translation>Septième diminuée, tierce à la basse</translation>
    </message>
    <message>
        <source>Diminished 7th, 5th in the bass</source>
        <translation>Septième diminuée, quinte à la basse</translation>
    </message>
    <message>
        <source>Diminished 7th, 7th in the bass</source>
        <translation>Septième diminuée, septième à la basse</translation>
    </message>
    <message>
        <source>Diminished, 3rd in the bass</source>
        <translation>Diminué, tierce à la basse</translation>
    </message>
    <message>
        <source>Diminished, 5th in the bass</source>
        <translation>Diminué, quinte à la basse</translation>
    </message>
    <message>
        <source>Dominant 11th</source>
        <translation>Onzième de dominante</translation>
    </message>
    <message>
        <source>Dominant 13th</source>
        <translation>Treizième de dominante</translation>
    </message>
    <message>
        <source>Dominant 7th</source>
        <translation>Septième de dominante</translation>
    </message>
    <message>
        <source>Dominant 7th sharp 5</source>
        <translation>Septième de dominante, 5te dièse</translation>
    </message>
    <message>
        <source>Dominant 7th, 3rd in the bass</source>
        <translation>Septième de dominante, tierce à la basse</translation>
    </message>
    <message>
        <source>Dominant 7th, 5th in the bass</source>
        <translation>Septième de dominante, quinte à la basse</translation>
    </message>
    <message>
        <source>Dominant 7th, 7th in the bass</source>
        <translation>Septième de dominante, septième à la basse</translation>
    </message>
    <message>
        <source>Dominant 9th</source>
        <translation>Neuvième de dominante</translation>
    </message>
    <message>
        <source>French sixth</source>
        <translation>Sixte augmentée française</translation>
    </message>
    <message>
        <source>German sixth</source>
        <translation>Sixte augmentée allemande</translation>
    </message>
    <message>
        <source>Italian sixth</source>
        <translation>Sixte augmentée italienne</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Major 13th</source>
        <translation>Treizième majeure</translation>
    </message>
    <message>
        <source>Major 6/9</source>
        <translation>Majeur avec sixte et neuvième</translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation>Majeur avec sixte ajoutée</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <source>Major 7th sharp 11</source>
        <translation>Septième majeure, 11e dièse</translation>
    </message>
    <message>
        <source>Major 7th sharp 5</source>
        <translation>Septième majeure, 5te dièse</translation>
    </message>
    <message>
        <source>Major 7th sharp 5, 3rd in the bass</source>
        <translation>Septième majeure, 5te dièse, tierce à la basse</translation>
    </message>
    <message>
        <source>Major 7th sharp 5, 5th in the bass</source>
        <translation>Septième majeure, 5te dièse, quinte à la basse</translation>
    </message>
    <message>
        <source>Major 7th sharp 5, 7th in the bass</source>
        <translation>Septième majeure, 5te dièse, septième à la basse</translation>
    </message>
    <message>
        <source>Major 7th, 3rd in the bass</source>
        <translation>Septième majeure, tierce à la basse</translation>
    </message>
    <message>
        <source>Major 7th, 5th in the bass</source>
        <translation>Septième majeure, quinte à la basse</translation>
    </message>
    <message>
        <source>Major 7th, 7th in the bass</source>
        <translation>Septième majeure, septième à la basse</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation>Neuvième majeure</translation>
    </message>
    <message>
        <source>Major 9th sharp 11</source>
        <translation>Neuvième majeure, 11e dièse</translation>
    </message>
    <message>
        <source>Major add 2</source>
        <translation>Majeur avec seconde ajoutée</translation>
    </message>
    <message>
        <source>Major add 9</source>
        <translation>Majeur avec neuvième ajoutée</translation>
    </message>
    <message>
        <source>Major, 3rd in the bass</source>
        <translation>Majeur, tierce à la basse</translation>
    </message>
    <message>
        <source>Major, 5th in the bass</source>
        <translation>Majeur, quinte à la basse</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <source>Minor (major 7th)</source>
        <translation>Mineur (septième majeure)</translation>
    </message>
    <message>
        <source>Minor (major 7th), 3rd in the bass</source>
        <translation>Mineur (septième majeure), tierce à la basse</translation>
    </message>
    <message>
        <source>Minor (major 7th), 5th in the bass</source>
        <translation>Mineur (septième majeure), quinte à la basse</translation>
    </message>
    <message>
        <source>Minor (major 7th), 7th in the bass</source>
        <translation>Mineur (septième majeure), septième à la basse</translation>
    </message>
    <message>
        <source>Minor (major 9th)</source>
        <translation>Mineur (septième majeure et neuvième)</translation>
    </message>
    <message>
        <source>Minor 11th</source>
        <translation>Onzième mineure</translation>
    </message>
    <message>
        <source>Minor 13th</source>
        <translation>Treizième mineure</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>Mineur avec sixte ajoutée</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <source>Minor 7th flat 5</source>
        <translation>Septième mineure, 5te bémol</translation>
    </message>
    <message>
        <source>Minor 7th flat 5, 3rd in the bass</source>
        <translation>Septième mineure, 5te bémol, tierce à la basse</translation>
    </message>
    <message>
        <source>Minor 7th flat 5, 5th in the bass</source>
        <translation>Septième mineure, 5te bémol, quinte à la basse</translation>
    </message>
    <message>
        <source>Minor 7th flat 5, 7th in the bass</source>
        <translation>Septième mineure, 5te bémol, septième à la basse</translation>
    </message>
    <message>
        <source>Minor 7th, 3rd in the bass</source>
        <translation>Septième mineure, tierce à la basse</translation>
    </message>
    <message>
        <source>Minor 7th, 5th in the bass</source>
        <translation>Septième mineure, quinte à la basse</translation>
    </message>
    <message>
        <source>Minor 7th, 7th in the bass</source>
        <translation>Septième mineure, septième à la basse</translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation>Neuvième mineure</translation>
    </message>
    <message>
        <source>Minor 9th flat 5</source>
        <translation>Neuvième mineure, 5te bémol</translation>
    </message>
    <message>
        <source>Minor add 9</source>
        <translation>Mineur avec neuvième ajoutée</translation>
    </message>
    <message>
        <source>Minor, 3rd in the bass</source>
        <translation>Mineur, tierce à la basse</translation>
    </message>
    <message>
        <source>Minor, 5th in the bass</source>
        <translation>Mineur, quinte à la basse</translation>
    </message>
    <message>
        <source>Suspended 2nd</source>
        <translation>Seconde suspendue</translation>
    </message>
    <message>
        <source>Suspended 4th</source>
        <translation>Quarte suspendue</translation>
    </message>
</context>
<context>
    <name>c_chord_voicing.voicing_name</name>
    <message>
        <source>Close position</source>
        <translation>Position serrée</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Position large</translation>
    </message>
    <message>
        <source>Root in the left hand</source>
        <translation>Fondamentale à la main gauche</translation>
    </message>
</context>
<context>
    <name>c_composer.name_first</name>
    <message>
        <source>Aaron</source>
        <translation>Aaron</translation>
    </message>
    <message>
        <source>Alban</source>
        <translation>Alban</translation>
    </message>
    <message>
        <source>Alessandro</source>
        <translation>Alessandro</translation>
    </message>
    <message>
        <source>Alexander</source>
        <translation>Alexandre</translation>
    </message>
    <message>
        <source>Alfred</source>
        <translation>Alfred</translation>
    </message>
    <message>
        <source>Amy</source>
        <translation>Amy</translation>
    </message>
    <message>
        <source>Anton</source>
        <translation>Anton</translation>
    </message>
    <message>
        <source>Antonio</source>
        <translation>Antonio</translation>
    </message>
    <message>
        <source>Antonín</source>
        <translation>Antonín</translation>
    </message>
    <message>
        <source>Aram</source>
        <translation>Aram</translation>
    </message>
    <message>
        <source>Arcangelo</source>
        <translation>Arcangelo</translation>
    </message>
    <message>
        <source>Arnold</source>
        <translation>Arnold</translation>
    </message>
    <message>
        <source>Arthur</source>
        <translation>Arthur</translation>
    </message>
    <message>
        <source>Arvo</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Astor</source>
        <translation>Astor</translation>
    </message>
    <message>
        <source>Barbara</source>
        <translation>Barbara</translation>
    </message>
    <message>
        <source>Bedřich</source>
        <translation>Bedřich</translation>
    </message>
    <message>
        <source>Benjamin</source>
        <translation>Benjamin</translation>
    </message>
    <message>
        <source>Béla</source>
        <translation>Béla</translation>
    </message>
    <message>
        <source>Camille</source>
        <translation>Camille</translation>
    </message>
    <message>
        <source>Carl</source>
        <translation>Carl</translation>
    </message>
    <message>
        <source>Carl Maria von</source>
        <translation>Carl Maria von</translation>
    </message>
    <message>
        <source>Carl Philipp Emanuel</source>
        <translation>Carl Philipp Emanuel</translation>
    </message>
    <message>
        <source>Carlo</source>
        <translation>Carlo</translation>
    </message>
    <message>
        <source>Charles</source>
        <translation>Charles</translation>
    </message>
    <message>
        <source>Charlie</source>
        <translation>Charlie</translation>
    </message>
    <message>
        <source>Christoph Willibald</source>
        <translation>Christoph Willibald</translation>
    </message>
    <message>
        <source>Clara</source>
        <translation>Clara</translation>
    </message>
    <message>
        <source>Claude</source>
        <translation>Claude</translation>
    </message>
    <message>
        <source>Claudio</source>
        <translation>Claudio</translation>
    </message>
    <message>
        <source>Cécile</source>
        <translation>Cécile</translation>
    </message>
    <message>
        <source>César</source>
        <translation>César</translation>
    </message>
    <message>
        <source>Darius</source>
        <translation>Darius</translation>
    </message>
    <message>
        <source>Dieterich</source>
        <translation>Dieterich</translation>
    </message>
    <message>
        <source>Dmitri</source>
        <translation>Dmitri</translation>
    </message>
    <message>
        <source>Domenico</source>
        <translation>Domenico</translation>
    </message>
    <message>
        <source>Duke</source>
        <translation>Duke</translation>
    </message>
    <message>
        <source>Edvard</source>
        <translation>Edvard</translation>
    </message>
    <message>
        <source>Edward</source>
        <translation>Edward</translation>
    </message>
    <message>
        <source>Engelbert</source>
        <translation>Engelbert</translation>
    </message>
    <message>
        <source>Ennio</source>
        <translation>Ennio</translation>
    </message>
    <message>
        <source>Enrique</source>
        <translation>Enrique</translation>
    </message>
    <message>
        <source>Erik</source>
        <translation>Erik</translation>
    </message>
    <message>
        <source>Ethel</source>
        <translation>Ethel</translation>
    </message>
    <message>
        <source>Fanny</source>
        <translation>Fanny</translation>
    </message>
    <message>
        <source>Felix</source>
        <translation>Felix</translation>
    </message>
    <message>
        <source>Fernando</source>
        <translation>Fernando</translation>
    </message>
    <message>
        <source>Florence</source>
        <translation>Florence</translation>
    </message>
    <message>
        <source>Francesca</source>
        <translation>Francesca</translation>
    </message>
    <message>
        <source>Francesco</source>
        <translation>Francesco</translation>
    </message>
    <message>
        <source>Francis</source>
        <translation>Francis</translation>
    </message>
    <message>
        <source>Franz</source>
        <translation>Franz</translation>
    </message>
    <message>
        <source>François</source>
        <translation>François</translation>
    </message>
    <message>
        <source>Frederick</source>
        <translation>Frederick</translation>
    </message>
    <message>
        <source>Frédéric</source>
        <translation>Frédéric</translation>
    </message>
    <message>
        <source>Gabriel</source>
        <translation>Gabriel</translation>
    </message>
    <message>
        <source>Gaetano</source>
        <translation>Gaetano</translation>
    </message>
    <message>
        <source>Georg Philipp</source>
        <translation>Georg Philipp</translation>
    </message>
    <message>
        <source>George</source>
        <translation>George</translation>
    </message>
    <message>
        <source>George Frideric</source>
        <translation>Georg Friedrich</translation>
    </message>
    <message>
        <source>Georges</source>
        <translation>Georges</translation>
    </message>
    <message>
        <source>Gerald</source>
        <translation>Gerald</translation>
    </message>
    <message>
        <source>Giacomo</source>
        <translation>Giacomo</translation>
    </message>
    <message>
        <source>Gilles</source>
        <translation>Gilles</translation>
    </message>
    <message>
        <source>Gioachino</source>
        <translation>Gioachino</translation>
    </message>
    <message>
        <source>Giovanni</source>
        <translation>Giovanni</translation>
    </message>
    <message>
        <source>Giovanni Battista</source>
        <translation>Giovanni Battista</translation>
    </message>
    <message>
        <source>Giovanni Pierluigi da</source>
        <translation>Giovanni Pierluigi da</translation>
    </message>
    <message>
        <source>Girolamo</source>
        <translation>Girolamo</translation>
    </message>
    <message>
        <source>Giuseppe</source>
        <translation>Giuseppe</translation>
    </message>
    <message>
        <source>Guillaume</source>
        <translation>Guillaume</translation>
    </message>
    <message>
        <source>Gustav</source>
        <translation>Gustav</translation>
    </message>
    <message>
        <source>György</source>
        <translation>György</translation>
    </message>
    <message>
        <source>Hector</source>
        <translation>Hector</translation>
    </message>
    <message>
        <source>Heinrich</source>
        <translation>Heinrich</translation>
    </message>
    <message>
        <source>Heitor</source>
        <translation>Heitor</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>Henry</translation>
    </message>
    <message>
        <source>Henryk</source>
        <translation>Henryk</translation>
    </message>
    <message>
        <source>Hildegard</source>
        <translation>Hildegarde</translation>
    </message>
    <message>
        <source>Hugo</source>
        <translation>Hugo</translation>
    </message>
    <message>
        <source>Igor</source>
        <translation>Igor</translation>
    </message>
    <message>
        <source>Isaac</source>
        <translation>Isaac</translation>
    </message>
    <message>
        <source>Jacob</source>
        <translation>Jacob</translation>
    </message>
    <message>
        <source>Jacques</source>
        <translation>Jacques</translation>
    </message>
    <message>
        <source>Jan Dismas</source>
        <translation>Jan Dismas</translation>
    </message>
    <message>
        <source>Jan Pieterszoon</source>
        <translation>Jan Pieterszoon</translation>
    </message>
    <message>
        <source>Jean</source>
        <translation>Jean</translation>
    </message>
    <message>
        <source>Jean-Baptiste</source>
        <translation>Jean-Baptiste</translation>
    </message>
    <message>
        <source>Jean-Philippe</source>
        <translation>Jean-Philippe</translation>
    </message>
    <message>
        <source>Joaquín</source>
        <translation>Joaquín</translation>
    </message>
    <message>
        <source>Johann</source>
        <translation>Johann</translation>
    </message>
    <message>
        <source>Johann Christian</source>
        <translation>Johann Christian</translation>
    </message>
    <message>
        <source>Johann Joachim</source>
        <translation>Johann Joachim</translation>
    </message>
    <message>
        <source>Johann Nepomuk</source>
        <translation>Johann Nepomuk</translation>
    </message>
    <message>
        <source>Johann Sebastian</source>
        <translation>Johann Sebastian</translation>
    </message>
    <message>
        <source>Johannes</source>
        <translation>Johannes</translation>
    </message>
    <message>
        <source>John</source>
        <translation>John</translation>
    </message>
    <message>
        <source>Joseph</source>
        <translation>Joseph</translation>
    </message>
    <message>
        <source>Josquin</source>
        <translation>Josquin</translation>
    </message>
    <message>
        <source>Jules</source>
        <translation>Jules</translation>
    </message>
    <message>
        <source>Karlheinz</source>
        <translation>Karlheinz</translation>
    </message>
    <message>
        <source>Karol</source>
        <translation>Karol</translation>
    </message>
    <message>
        <source>Krzysztof</source>
        <translation>Krzysztof</translation>
    </message>
    <message>
        <source>Kurt</source>
        <translation>Kurt</translation>
    </message>
    <message>
        <source>Leonard</source>
        <translation>Leonard</translation>
    </message>
    <message>
        <source>Leoš</source>
        <translation>Leoš</translation>
    </message>
    <message>
        <source>Lili</source>
        <translation>Lili</translation>
    </message>
    <message>
        <source>Louis</source>
        <translation>Louis</translation>
    </message>
    <message>
        <source>Ludwig van</source>
        <translation>Ludwig van</translation>
    </message>
    <message>
        <source>Luigi</source>
        <translation>Luigi</translation>
    </message>
    <message>
        <source>Léo</source>
        <translation>Léo</translation>
    </message>
    <message>
        <source>Manuel</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Marc-Antoine</source>
        <translation>Marc-Antoine</translation>
    </message>
    <message>
        <source>Maurice</source>
        <translation>Maurice</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Michael</source>
        <translation>Michael</translation>
    </message>
    <message>
        <source>Mikhail</source>
        <translation>Mikhaïl</translation>
    </message>
    <message>
        <source>Modest</source>
        <translation>Modeste</translation>
    </message>
    <message>
        <source>Muzio</source>
        <translation>Muzio</translation>
    </message>
    <message>
        <source>Nadia</source>
        <translation>Nadia</translation>
    </message>
    <message>
        <source>Niccolò</source>
        <translation>Niccolò</translation>
    </message>
    <message>
        <source>Nikolai</source>
        <translation>Nikolaï</translation>
    </message>
    <message>
        <source>Olivier</source>
        <translation>Olivier</translation>
    </message>
    <message>
        <source>Orlande</source>
        <translation>Orlande</translation>
    </message>
    <message>
        <source>Orlando</source>
        <translation>Orlando</translation>
    </message>
    <message>
        <source>Ottorino</source>
        <translation>Ottorino</translation>
    </message>
    <message>
        <source>Paul</source>
        <translation>Paul</translation>
    </message>
    <message>
        <source>Percy</source>
        <translation>Percy</translation>
    </message>
    <message>
        <source>Peter</source>
        <translation>Peter</translation>
    </message>
    <message>
        <source>Philip</source>
        <translation>Philip</translation>
    </message>
    <message>
        <source>Pierre</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>Pietro</source>
        <translation>Pietro</translation>
    </message>
    <message>
        <source>Pyotr Ilyich</source>
        <translation>Piotr Ilitch</translation>
    </message>
    <message>
        <source>Ralph</source>
        <translation>Ralph</translation>
    </message>
    <message>
        <source>Richard</source>
        <translation>Richard</translation>
    </message>
    <message>
        <source>Robert</source>
        <translation>Robert</translation>
    </message>
    <message>
        <source>Samuel</source>
        <translation>Samuel</translation>
    </message>
    <message>
        <source>Scott</source>
        <translation>Scott</translation>
    </message>
    <message>
        <source>Sergei</source>
        <translation>Sergueï</translation>
    </message>
    <message>
        <source>Sofia</source>
        <translation>Sofia</translation>
    </message>
    <message>
        <source>Stephen</source>
        <translation>Stephen</translation>
    </message>
    <message>
        <source>Steve</source>
        <translation>Steve</translation>
    </message>
    <message>
        <source>Thelonious</source>
        <translation>Thelonious</translation>
    </message>
    <message>
        <source>Thomas</source>
        <translation>Thomas</translation>
    </message>
    <message>
        <source>Tomaso</source>
        <translation>Tomaso</translation>
    </message>
    <message>
        <source>Tomás Luis</source>
        <translation>Tomás Luis</translation>
    </message>
    <message>
        <source>Toru</source>
        <translation>Toru</translation>
    </message>
    <message>
        <source>Vincenzo</source>
        <translation>Vincenzo</translation>
    </message>
    <message>
        <source>William</source>
        <translation>William</translation>
    </message>
    <message>
        <source>William Grant</source>
        <translation>William Grant</translation>
    </message>
    <message>
        <source>Witold</source>
        <translation>Witold</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus</source>
        <translation>Wolfgang Amadeus</translation>
    </message>
    <message>
        <source>Zoltán</source>
        <translation>Zoltán</translation>
    </message>
    <message>
        <source>Élisabeth</source>
        <translation>Élisabeth</translation>
    </message>
</context>
<context>
    <name>c_composer.name_last</name>
    <message>
        <source>Albinoni</source>
        <translation>Albinoni</translation>
    </message>
    <message>
        <source>Albéniz</source>
        <translation>Albéniz</translation>
    </message>
    <message>
        <source>Armstrong</source>
        <translation>Armstrong</translation>
    </message>
    <message>
        <source>Bach</source>
        <translation>Bach</translation>
    </message>
    <message>
        <source>Barber</source>
        <translation>Barber</translation>
    </message>
    <message>
        <source>Bartók</source>
        <translation>Bartók</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Beach</translation>
    </message>
    <message>
        <source>Beethoven</source>
        <translation>Beethoven</translation>
    </message>
    <message>
        <source>Bellini</source>
        <translation>Bellini</translation>
    </message>
    <message>
        <source>Berg</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Berlioz</source>
        <translation>Berlioz</translation>
    </message>
    <message>
        <source>Bernstein</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Binchois</source>
        <translation>Binchois</translation>
    </message>
    <message>
        <source>Bizet</source>
        <translation>Bizet</translation>
    </message>
    <message>
        <source>Boccherini</source>
        <translation>Boccherini</translation>
    </message>
    <message>
        <source>Borodin</source>
        <translation>Borodine</translation>
    </message>
    <message>
        <source>Boulanger</source>
        <translation>Boulanger</translation>
    </message>
    <message>
        <source>Boulez</source>
        <translation>Boulez</translation>
    </message>
    <message>
        <source>Brahms</source>
        <translation>Brahms</translation>
    </message>
    <message>
        <source>Britten</source>
        <translation>Britten</translation>
    </message>
    <message>
        <source>Bruckner</source>
        <translation>Bruckner</translation>
    </message>
    <message>
        <source>Buxtehude</source>
        <translation>Buxtehude</translation>
    </message>
    <message>
        <source>Byrd</source>
        <translation>Byrd</translation>
    </message>
    <message>
        <source>Caccini</source>
        <translation>Caccini</translation>
    </message>
    <message>
        <source>Cage</source>
        <translation>Cage</translation>
    </message>
    <message>
        <source>Chaminade</source>
        <translation>Chaminade</translation>
    </message>
    <message>
        <source>Charpentier</source>
        <translation>Charpentier</translation>
    </message>
    <message>
        <source>Chopin</source>
        <translation>Chopin</translation>
    </message>
    <message>
        <source>Clementi</source>
        <translation>Clementi</translation>
    </message>
    <message>
        <source>Coleridge-Taylor</source>
        <translation>Coleridge-Taylor</translation>
    </message>
    <message>
        <source>Copland</source>
        <translation>Copland</translation>
    </message>
    <message>
        <source>Corelli</source>
        <translation>Corelli</translation>
    </message>
    <message>
        <source>Couperin</source>
        <translation>Couperin</translation>
    </message>
    <message>
        <source>Debussy</source>
        <translation>Debussy</translation>
    </message>
    <message>
        <source>Delibes</source>
        <translation>Delibes</translation>
    </message>
    <message>
        <source>Delius</source>
        <translation>Delius</translation>
    </message>
    <message>
        <source>Donizetti</source>
        <translation>Donizetti</translation>
    </message>
    <message>
        <source>Dowland</source>
        <translation>Dowland</translation>
    </message>
    <message>
        <source>Du Fay</source>
        <translation>Du Fay</translation>
    </message>
    <message>
        <source>Dukas</source>
        <translation>Dukas</translation>
    </message>
    <message>
        <source>Dunstaple</source>
        <translation>Dunstaple</translation>
    </message>
    <message>
        <source>Duruflé</source>
        <translation>Duruflé</translation>
    </message>
    <message>
        <source>Dvořák</source>
        <translation>Dvořák</translation>
    </message>
    <message>
        <source>Elgar</source>
        <translation>Elgar</translation>
    </message>
    <message>
        <source>Ellington</source>
        <translation>Ellington</translation>
    </message>
    <message>
        <source>Fauré</source>
        <translation>Fauré</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Finzi</source>
        <translation>Finzi</translation>
    </message>
    <message>
        <source>Foster</source>
        <translation>Foster</translation>
    </message>
    <message>
        <source>Franck</source>
        <translation>Franck</translation>
    </message>
    <message>
        <source>Frescobaldi</source>
        <translation>Frescobaldi</translation>
    </message>
    <message>
        <source>Gabrieli</source>
        <translation>Gabrieli</translation>
    </message>
    <message>
        <source>Geminiani</source>
        <translation>Geminiani</translation>
    </message>
    <message>
        <source>Gershwin</source>
        <translation>Gershwin</translation>
    </message>
    <message>
        <source>Gesualdo</source>
        <translation>Gesualdo</translation>
    </message>
    <message>
        <source>Gibbons</source>
        <translation>Gibbons</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Glinka</source>
        <translation>Glinka</translation>
    </message>
    <message>
        <source>Gluck</source>
        <translation>Gluck</translation>
    </message>
    <message>
        <source>Gounod</source>
        <translation>Gounod</translation>
    </message>
    <message>
        <source>Grainger</source>
        <translation>Grainger</translation>
    </message>
    <message>
        <source>Granados</source>
        <translation>Granados</translation>
    </message>
    <message>
        <source>Grieg</source>
        <translation>Grieg</translation>
    </message>
    <message>
        <source>Gubaidulina</source>
        <translation>Goubaïdoulina</translation>
    </message>
    <message>
        <source>Górecki</source>
        <translation>Górecki</translation>
    </message>
    <message>
        <source>Handel</source>
        <translation>Haendel</translation>
    </message>
    <message>
        <source>Haydn</source>
        <translation>Haydn</translation>
    </message>
    <message>
        <source>Hensel</source>
        <translation>Hensel</translation>
    </message>
    <message>
        <source>Hindemith</source>
        <translation>Hindemith</translation>
    </message>
    <message>
        <source>Holst</source>
        <translation>Holst</translation>
    </message>
    <message>
        <source>Honegger</source>
        <translation>Honegger</translation>
    </message>
    <message>
        <source>Hummel</source>
        <translation>Hummel</translation>
    </message>
    <message>
        <source>Humperdinck</source>
        <translation>Humperdinck</translation>
    </message>
    <message>
        <source>Isaac</source>
        <translation>Isaac</translation>
    </message>
    <message>
        <source>Ives</source>
        <translation>Ives</translation>
    </message>
    <message>
        <source>Jacquet de La Guerre</source>
        <translation>Jacquet de La Guerre</translation>
    </message>
    <message>
        <source>Janáček</source>
        <translation>Janáček</translation>
    </message>
    <message>
        <source>Joplin</source>
        <translation>Joplin</translation>
    </message>
    <message>
        <source>Khachaturian</source>
        <translation>Khatchatourian</translation>
    </message>
    <message>
        <source>Kodály</source>
        <translation>Kodály</translation>
    </message>
    <message>
        <source>Landini</source>
        <translation>Landini</translation>
    </message>
    <message>
        <source>Ligeti</source>
        <translation>Ligeti</translation>
    </message>
    <message>
        <source>Liszt</source>
        <translation>Liszt</translation>
    </message>
    <message>
        <source>Lully</source>
        <translation>Lully</translation>
    </message>
    <message>
        <source>Lutosławski</source>
        <translation>Lutosławski</translation>
    </message>
    <message>
        <source>Léonin</source>
        <translation>Léonin</translation>
    </message>
    <message>
        <source>Mahler</source>
        <translation>Mahler</translation>
    </message>
    <message>
        <source>Mascagni</source>
        <translation>Mascagni</translation>
    </message>
    <message>
        <source>Massenet</source>
        <translation>Massenet</translation>
    </message>
    <message>
        <source>Maxwell Davies</source>
        <translation>Maxwell Davies</translation>
    </message>
    <message>
        <source>Mendelssohn</source>
        <translation>Mendelssohn</translation>
    </message>
    <message>
        <source>Messiaen</source>
        <translation>Messiaen</translation>
    </message>
    <message>
        <source>Meyerbeer</source>
        <translation>Meyerbeer</translation>
    </message>
    <message>
        <source>Milhaud</source>
        <translation>Milhaud</translation>
    </message>
    <message>
        <source>Monk</source>
        <translation>Monk</translation>
    </message>
    <message>
        <source>Monteverdi</source>
        <translation>Monteverdi</translation>
    </message>
    <message>
        <source>Morley</source>
        <translation>Morley</translation>
    </message>
    <message>
        <source>Morricone</source>
        <translation>Morricone</translation>
    </message>
    <message>
        <source>Mozart</source>
        <translation>Mozart</translation>
    </message>
    <message>
        <source>Mussorgsky</source>
        <translation>Moussorgski</translation>
    </message>
    <message>
        <source>Nielsen</source>
        <translation>Nielsen</translation>
    </message>
    <message>
        <source>Obrecht</source>
        <translation>Obrecht</translation>
    </message>
    <message>
        <source>Ockeghem</source>
        <translation>Ockeghem</translation>
    </message>
    <message>
        <source>Offenbach</source>
        <translation>Offenbach</translation>
    </message>
    <message>
        <source>Orff</source>
        <translation>Orff</translation>
    </message>
    <message>
        <source>Pachelbel</source>
        <translation>Pachelbel</translation>
    </message>
    <message>
        <source>Paganini</source>
        <translation>Paganini</translation>
    </message>
    <message>
        <source>Palestrina</source>
        <translation>Palestrina</translation>
    </message>
    <message>
        <source>Parker</source>
        <translation>Parker</translation>
    </message>
    <message>
        <source>Penderecki</source>
        <translation>Penderecki</translation>
    </message>
    <message>
        <source>Pergolesi</source>
        <translation>Pergolesi</translation>
    </message>
    <message>
        <source>Piazzolla</source>
        <translation>Piazzolla</translation>
    </message>
    <message>
        <source>Poulenc</source>
        <translation>Poulenc</translation>
    </message>
    <message>
        <source>Praetorius</source>
        <translation>Praetorius</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Prokofiev</source>
        <translation>Prokofiev</translation>
    </message>
    <message>
        <source>Puccini</source>
        <translation>Puccini</translation>
    </message>
    <message>
        <source>Purcell</source>
        <translation>Purcell</translation>
    </message>
    <message>
        <source>Pärt</source>
        <translation>Pärt</translation>
    </message>
    <message>
        <source>Pérotin</source>
        <translation>Pérotin</translation>
    </message>
    <message>
        <source>Quantz</source>
        <translation>Quantz</translation>
    </message>
    <message>
        <source>Rachmaninoff</source>
        <translation>Rachmaninov</translation>
    </message>
    <message>
        <source>Rameau</source>
        <translation>Rameau</translation>
    </message>
    <message>
        <source>Ravel</source>
        <translation>Ravel</translation>
    </message>
    <message>
        <source>Reger</source>
        <translation>Reger</translation>
    </message>
    <message>
        <source>Reich</source>
        <translation>Reich</translation>
    </message>
    <message>
        <source>Respighi</source>
        <translation>Respighi</translation>
    </message>
    <message>
        <source>Rimsky-Korsakov</source>
        <translation>Rimski-Korsakov</translation>
    </message>
    <message>
        <source>Rodrigo</source>
        <translation>Rodrigo</translation>
    </message>
    <message>
        <source>Rossini</source>
        <translation>Rossini</translation>
    </message>
    <message>
        <source>Saint-Saëns</source>
        <translation>Saint-Saëns</translation>
    </message>
    <message>
        <source>Salieri</source>
        <translation>Salieri</translation>
    </message>
    <message>
        <source>Satie</source>
        <translation>Satie</translation>
    </message>
    <message>
        <source>Scarlatti</source>
        <translation>Scarlatti</translation>
    </message>
    <message>
        <source>Schnittke</source>
        <translation>Schnittke</translation>
    </message>
    <message>
        <source>Schoenberg</source>
        <translation>Schoenberg</translation>
    </message>
    <message>
        <source>Schubert</source>
        <translation>Schubert</translation>
    </message>
    <message>
        <source>Schumann</source>
        <translation>Schumann</translation>
    </message>
    <message>
        <source>Schütz</source>
        <translation>Schütz</translation>
    </message>
    <message>
        <source>Scriabin</source>
        <translation>Scriabine</translation>
    </message>
    <message>
        <source>Shostakovich</source>
        <translation>Chostakovitch</translation>
    </message>
    <message>
        <source>Sibelius</source>
        <translation>Sibelius</translation>
    </message>
    <message>
        <source>Smetana</source>
        <translation>Smetana</translation>
    </message>
    <message>
        <source>Smyth</source>
        <translation>Smyth</translation>
    </message>
    <message>
        <source>Sor</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Still</translation>
    </message>
    <message>
        <source>Stockhausen</source>
        <translation>Stockhausen</translation>
    </message>
    <message>
        <source>Strauss</source>
        <translation>Strauss</translation>
    </message>
    <message>
        <source>Strauss II</source>
        <translation>Strauss II</translation>
    </message>
    <message>
        <source>Stravinsky</source>
        <translation>Stravinsky</translation>
    </message>
    <message>
        <source>Strozzi</source>
        <translation>Strozzi</translation>
    </message>
    <message>
        <source>Sullivan</source>
        <translation>Sullivan</translation>
    </message>
    <message>
        <source>Sweelinck</source>
        <translation>Sweelinck</translation>
    </message>
    <message>
        <source>Szymanowski</source>
        <translation>Szymanowski</translation>
    </message>
    <message>
        <source>Takemitsu</source>
        <translation>Takemitsu</translation>
    </message>
    <message>
        <source>Tallis</source>
        <translation>Tallis</translation>
    </message>
    <message>
        <source>Tartini</source>
        <translation>Tartini</translation>
    </message>
    <message>
        <source>Tchaikovsky</source>
        <translation>Tchaïkovski</translation>
    </message>
    <message>
        <source>Telemann</source>
        <translation>Telemann</translation>
    </message>
    <message>
        <source>Tippett</source>
        <translation>Tippett</translation>
    </message>
    <message>
        <source>Vaughan Williams</source>
        <translation>Vaughan Williams</translation>
    </message>
    <message>
        <source>Verdi</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Villa-Lobos</source>
        <translation>Villa-Lobos</translation>
    </message>
    <message>
        <source>Vivaldi</source>
        <translation>Vivaldi</translation>
    </message>
    <message>
        <source>Wagner</source>
        <translation>Wagner</translation>
    </message>
    <message>
        <source>Walton</source>
        <translation>Walton</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>Weber</translation>
    </message>
    <message>
        <source>Webern</source>
        <translation>Webern</translation>
    </message>
    <message>
        <source>Weill</source>
        <translation>Weill</translation>
    </message>
    <message>
        <source>Wolf</source>
        <translation>Wolf</translation>
    </message>
    <message>
        <source>Zelenka</source>
        <translation>Zelenka</translation>
    </message>
    <message>
        <source>de Falla</source>
        <translation>de Falla</translation>
    </message>
    <message>
        <source>de Lassus</source>
        <translation>de Lassus</translation>
    </message>
    <message>
        <source>de Machaut</source>
        <translation>de Machaut</translation>
    </message>
    <message>
        <source>de Victoria</source>
        <translation>de Victoria</translation>
    </message>
    <message>
        <source>des Prez</source>
        <translation>des Prez</translation>
    </message>
    <message>
        <source>von Bingen</source>
        <translation>de Bingen</translation>
    </message>
</context>
<context>
    <name>c_concept.answer_1</name>
    <message>
        <source>A chord of three notes built up in thirds</source>
        <translation>Un accord de trois notes superposées par tierces</translation>
    </message>
    <message>
        <source>A double whole note</source>
        <translation>Double whole note</translation>
    </message>
    <message>
        <source>A half note</source>
        <translation>Half note</translation>
    </message>
    <message>
        <source>A major seventh</source>
        <translation>Une septième majeure</translation>
    </message>
    <message>
        <source>A major sixth</source>
        <translation>Une sixte majeure</translation>
    </message>
    <message>
        <source>A major third and a perfect fifth</source>
        <translation>Une tierce majeure et une quinte juste</translation>
    </message>
    <message>
        <source>A major third and an augmented fifth</source>
        <translation>Une tierce majeure et une quinte augmentée</translation>
    </message>
    <message>
        <source>A major tonic chord that ends a piece in a minor key</source>
        <translation>Un accord de tonique majeur qui termine un morceau en mineur</translation>
    </message>
    <message>
        <source>A melody accompanied by chords</source>
        <translation>Une mélodie accompagnée d’accords</translation>
    </message>
    <message>
        <source>A melody followed by a series of altered versions of it</source>
        <translation>Une mélodie suivie d’une série de versions modifiées de celle-ci</translation>
    </message>
    <message>
        <source>A minor second</source>
        <translation>Une seconde mineure</translation>
    </message>
    <message>
        <source>A minor sixth</source>
        <translation>Une sixte mineure</translation>
    </message>
    <message>
        <source>A minor third</source>
        <translation>Une tierce mineure</translation>
    </message>
    <message>
        <source>A minor third and a diminished fifth</source>
        <translation>Une tierce mineure et une quinte diminuée</translation>
    </message>
    <message>
        <source>A minor third and a perfect fifth</source>
        <translation>Une tierce mineure et une quinte juste</translation>
    </message>
    <message>
        <source>A perfect fourth</source>
        <translation>Une quarte juste</translation>
    </message>
    <message>
        <source>A piece in which a melody is imitated exactly by a voice that starts later</source>
        <translation>Une pièce où une mélodie est imitée exactement par une voix qui commence plus tard</translation>
    </message>
    <message>
        <source>A piece whose subject enters in turn in each voice and is worked in counterpoint</source>
        <translation>Une pièce dont le sujet entre tour à tour dans chaque voix et est travaillé en contrepoint</translation>
    </message>
    <message>
        <source>A quarter note</source>
        <translation>Quarter note</translation>
    </message>
    <message>
        <source>A thirty-second note</source>
        <translation>Thirty-second note</translation>
    </message>
    <message>
        <source>A twelve-bar chord pattern built on chords I, IV and V</source>
        <translation>Une grille de douze mesures construite sur les accords I, IV et V</translation>
    </message>
    <message>
        <source>A whole note</source>
        <translation>Whole note</translation>
    </message>
    <message>
        <source>A, C and E</source>
        <translation>La, do et mi</translation>
    </message>
    <message>
        <source>A, C, E and G</source>
        <translation>La, do, mi et sol</translation>
    </message>
    <message>
        <source>All twelve semitones of the octave</source>
        <translation>Les douze demi-tons de l’octave</translation>
    </message>
    <message>
        <source>An augmented fourth</source>
        <translation>Une quarte augmentée</translation>
    </message>
    <message>
        <source>An eighth note</source>
        <translation>Eighth note</translation>
    </message>
    <message>
        <source>Another name for 4/4 time</source>
        <translation>Un autre nom de la mesure à 4/4</translation>
    </message>
    <message>
        <source>B minor</source>
        <translation>Si mineur</translation>
    </message>
    <message>
        <source>B, D and F</source>
        <translation>Si, ré et fa</translation>
    </message>
    <message>
        <source>C, E and G</source>
        <translation>Do, mi et sol</translation>
    </message>
    <message>
        <source>C, E and G sharp</source>
        <translation>Do, mi et sol dièse</translation>
    </message>
    <message>
        <source>Compound duple time</source>
        <translation>Mesure composée à deux temps</translation>
    </message>
    <message>
        <source>Compound quadruple time</source>
        <translation>Mesure composée à quatre temps</translation>
    </message>
    <message>
        <source>Compound triple time</source>
        <translation>Mesure composée à trois temps</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Ré</translation>
    </message>
    <message>
        <source>D minor</source>
        <translation>Ré mineur</translation>
    </message>
    <message>
        <source>D, F and A</source>
        <translation>Ré, fa et la</translation>
    </message>
    <message>
        <source>E minor</source>
        <translation>Mi mineur</translation>
    </message>
    <message>
        <source>E, G, B, D and F</source>
        <translation>Mi, sol, si, ré et fa</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>F sharp minor</source>
        <translation>Fa dièse mineur</translation>
    </message>
    <message>
        <source>F, A and C</source>
        <translation>Fa, la et do</translation>
    </message>
    <message>
        <source>F, A, C and E</source>
        <translation>Fa, la, do et mi</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Five flats</source>
        <translation>Cinq bémols</translation>
    </message>
    <message>
        <source>Five sharps</source>
        <translation>Cinq dièses</translation>
    </message>
    <message>
        <source>Four flats</source>
        <translation>Quatre bémols</translation>
    </message>
    <message>
        <source>G, B, D and F</source>
        <translation>Sol, si, ré et fa</translation>
    </message>
    <message>
        <source>IV followed by I</source>
        <translation>IV suivi de I</translation>
    </message>
    <message>
        <source>It cancels an earlier sharp or flat</source>
        <translation>Il annule un dièse ou un bémol précédent</translation>
    </message>
    <message>
        <source>It joins two notes of the same pitch into one sound</source>
        <translation>Elle relie deux notes de même hauteur en un seul son</translation>
    </message>
    <message>
        <source>It lowers the note by a semitone</source>
        <translation>Il baisse la note d’un demi-ton</translation>
    </message>
    <message>
        <source>It raises the note by a semitone</source>
        <translation>Il hausse la note d’un demi-ton</translation>
    </message>
    <message>
        <source>Its seventh degree is raised</source>
        <translation>Son septième degré est haussé</translation>
    </message>
    <message>
        <source>Middle C</source>
        <translation>Le do 3 (do du milieu)</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>No sharps or flats</source>
        <translation>Ni dièse ni bémol</translation>
    </message>
    <message>
        <source>On the dominant chord, V</source>
        <translation>Sur l’accord de dominante, V</translation>
    </message>
    <message>
        <source>One flat</source>
        <translation>Un bémol</translation>
    </message>
    <message>
        <source>One or more notes before the first full bar</source>
        <translation>Une ou plusieurs notes avant la première mesure complète</translation>
    </message>
    <message>
        <source>One or more notes held throughout a passage</source>
        <translation>Une ou plusieurs notes tenues pendant tout un passage</translation>
    </message>
    <message>
        <source>One sharp</source>
        <translation>Un dièse</translation>
    </message>
    <message>
        <source>Seven flats</source>
        <translation>Sept bémols</translation>
    </message>
    <message>
        <source>Seven sharps</source>
        <translation>Sept dièses</translation>
    </message>
    <message>
        <source>Several simultaneous versions of one melody</source>
        <translation>Plusieurs versions simultanées d’une même mélodie</translation>
    </message>
    <message>
        <source>Simple quadruple time</source>
        <translation>Mesure simple à quatre temps</translation>
    </message>
    <message>
        <source>Simple triple time</source>
        <translation>Mesure simple à trois temps</translation>
    </message>
    <message>
        <source>Six sharps</source>
        <translation>Six dièses</translation>
    </message>
    <message>
        <source>T S T T S T T</source>
        <translation>T S T T S T T</translation>
    </message>
    <message>
        <source>T T S T T T S</source>
        <translation>T T S T T T S</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>The F below middle C</source>
        <translation>Le fa sous le do 3</translation>
    </message>
    <message>
        <source>The G above middle C</source>
        <translation>Le sol au-dessus du do 3</translation>
    </message>
    <message>
        <source>The fifth degree</source>
        <translation>Le cinquième degré</translation>
    </message>
    <message>
        <source>The fifth of the chord</source>
        <translation>La quinte de l’accord</translation>
    </message>
    <message>
        <source>The note value of each beat</source>
        <translation>La valeur de note de chaque temps</translation>
    </message>
    <message>
        <source>The plagal cadence</source>
        <translation>La cadence plagale</translation>
    </message>
    <message>
        <source>The same music repeated for every verse of a song</source>
        <translation>La même musique reprise à chaque couplet d’une chanson</translation>
    </message>
    <message>
        <source>The same pitch written with a different note name</source>
        <translation>La même hauteur écrite sous un autre nom de note</translation>
    </message>
    <message>
        <source>The second degree</source>
        <translation>Le deuxième degré</translation>
    </message>
    <message>
        <source>The sixth degree</source>
        <translation>Le sixième degré</translation>
    </message>
    <message>
        <source>The third of the chord</source>
        <translation>La tierce de l’accord</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Three flats</source>
        <translation>Trois bémols</translation>
    </message>
    <message>
        <source>Three sections, the first of which returns at the end, ABA</source>
        <translation>Trois sections, dont la première revient à la fin, ABA</translation>
    </message>
    <message>
        <source>Three sharps</source>
        <translation>Trois dièses</translation>
    </message>
    <message>
        <source>Time with two minim beats in a bar, 2/2</source>
        <translation>Une mesure à deux temps à la blanche, 2/2</translation>
    </message>
    <message>
        <source>Twelve</source>
        <translation>Douze</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Two bars of triple time heard as three bars of duple time</source>
        <translation>Deux mesures ternaires entendues comme trois mesures binaires</translation>
    </message>
    <message>
        <source>Two flats</source>
        <translation>Deux bémols</translation>
    </message>
    <message>
        <source>V followed by VI</source>
        <translation>V suivi de VI</translation>
    </message>
    <message>
        <source>A closing section added at the end of a piece</source>
        <translation>Une section conclusive ajoutée à la fin d’un morceau</translation>
    </message>
    <message>
        <source>A diminished fifth</source>
        <translation>Une quinte diminuée</translation>
    </message>
    <message>
        <source>A held bass note above which the harmony changes</source>
        <translation>Une note de basse tenue au-dessus de laquelle l’harmonie change</translation>
    </message>
    <message>
        <source>A main theme that returns between contrasting episodes, ABACA</source>
        <translation>Un thème principal qui revient entre des couplets contrastés, ABACA</translation>
    </message>
    <message>
        <source>A major second</source>
        <translation>Une seconde majeure</translation>
    </message>
    <message>
        <source>A major third</source>
        <translation>Une tierce majeure</translation>
    </message>
    <message>
        <source>A minor</source>
        <translation>La mineur</translation>
    </message>
    <message>
        <source>A minor seventh</source>
        <translation>Une septième mineure</translation>
    </message>
    <message>
        <source>A perfect fifth</source>
        <translation>Une quinte juste</translation>
    </message>
    <message>
        <source>A scale of six notes each a whole tone apart</source>
        <translation>Une gamme de six notes séparées chacune d’un ton</translation>
    </message>
    <message>
        <source>A short line for notes above or below the staff</source>
        <translation>Un petit trait pour les notes au-dessus ou au-dessous de la portée</translation>
    </message>
    <message>
        <source>A short musical pattern repeated over and over</source>
        <translation>Un court motif musical répété sans cesse</translation>
    </message>
    <message>
        <source>A single melodic line without accompaniment</source>
        <translation>Une seule ligne mélodique sans accompagnement</translation>
    </message>
    <message>
        <source>A sixteenth note</source>
        <translation>Sixteenth note</translation>
    </message>
    <message>
        <source>Accents placed on weak beats or between the beats</source>
        <translation>Des accents placés sur les temps faibles ou entre les temps</translation>
    </message>
    <message>
        <source>B</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>C minor</source>
        <translation>Do mineur</translation>
    </message>
    <message>
        <source>Eleven</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>Exposition, development and recapitulation</source>
        <translation>Exposition, développement et réexposition</translation>
    </message>
    <message>
        <source>Five different notes</source>
        <translation>Cinq notes différentes</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Four crotchets</source>
        <translation>Quatre noires</translation>
    </message>
    <message>
        <source>Four sharps</source>
        <translation>Quatre dièses</translation>
    </message>
    <message>
        <source>G minor</source>
        <translation>Sol mineur</translation>
    </message>
    <message>
        <source>G, B and D</source>
        <translation>Sol, si et ré</translation>
    </message>
    <message>
        <source>G, B, D, F and A</source>
        <translation>Sol, si, ré, fa et la</translation>
    </message>
    <message>
        <source>Half of its value</source>
        <translation>La moitié de sa valeur</translation>
    </message>
    <message>
        <source>How many beats there are in each bar</source>
        <translation>Le nombre de temps de chaque mesure</translation>
    </message>
    <message>
        <source>It raises the note by two semitones</source>
        <translation>Il hausse la note de deux demi-tons</translation>
    </message>
    <message>
        <source>Its sixth and seventh degrees are raised</source>
        <translation>Ses sixième et septième degrés sont haussés</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Several independent melodic lines sounding together</source>
        <translation>Plusieurs lignes mélodiques indépendantes entendues ensemble</translation>
    </message>
    <message>
        <source>Simple duple time</source>
        <translation>Mesure simple à deux temps</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Six flats</source>
        <translation>Six bémols</translation>
    </message>
    <message>
        <source>The Dorian mode</source>
        <translation>Le mode dorien</translation>
    </message>
    <message>
        <source>The Lydian mode</source>
        <translation>Le mode lydien</translation>
    </message>
    <message>
        <source>The Mixolydian mode</source>
        <translation>Le mode mixolydien</translation>
    </message>
    <message>
        <source>The Phrygian mode</source>
        <translation>Le mode phrygien</translation>
    </message>
    <message>
        <source>The art of combining independent melodies</source>
        <translation>L’art de combiner des mélodies indépendantes</translation>
    </message>
    <message>
        <source>The first degree</source>
        <translation>Le premier degré</translation>
    </message>
    <message>
        <source>The fourth degree</source>
        <translation>Le quatrième degré</translation>
    </message>
    <message>
        <source>The root of the chord</source>
        <translation>La fondamentale de l’accord</translation>
    </message>
    <message>
        <source>The seventh degree</source>
        <translation>Le septième degré</translation>
    </message>
    <message>
        <source>The third degree</source>
        <translation>Le troisième degré</translation>
    </message>
    <message>
        <source>Three notes played in the time of two of the same kind</source>
        <translation>Trois notes jouées dans le temps de deux notes de même valeur</translation>
    </message>
    <message>
        <source>Two contrasting sections, AB</source>
        <translation>Deux sections contrastées, AB</translation>
    </message>
    <message>
        <source>Two sharps</source>
        <translation>Deux dièses</translation>
    </message>
    <message>
        <source>V followed by I</source>
        <translation>V suivi de I</translation>
    </message>
</context>
<context>
    <name>c_concept.question</name>
    <message>
        <source>How does an imperfect (half) cadence end?</source>
        <translation>Comment se termine une demi-cadence&#xa0;?</translation>
    </message>
    <message>
        <source>How does the ascending melodic minor scale differ from the natural minor scale?</source>
        <translation>En quoi la gamme mineure mélodique ascendante diffère-t-elle de la gamme mineure naturelle&#xa0;?</translation>
    </message>
    <message>
        <source>How does the harmonic minor scale differ from the natural minor scale?</source>
        <translation>En quoi la gamme mineure harmonique diffère-t-elle de la gamme mineure naturelle&#xa0;?</translation>
    </message>
    <message>
        <source>How many crotchets (quarter notes) last as long as a semibreve (whole note)?</source>
        <translation>Combien de noires durent autant qu’une ronde&#xa0;?</translation>
    </message>
    <message>
        <source>How many different notes are there in a pentatonic scale?</source>
        <translation>Combien de notes différentes une gamme pentatonique compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many flats are in the key signature of A flat major?</source>
        <translation>Combien de bémols l’armure de la bémol majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many flats are in the key signature of B flat major?</source>
        <translation>Combien de bémols l’armure de si bémol majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many flats are in the key signature of C flat major?</source>
        <translation>Combien de bémols l’armure de do bémol majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many flats are in the key signature of D flat major?</source>
        <translation>Combien de bémols l’armure de ré bémol majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many flats are in the key signature of E flat major?</source>
        <translation>Combien de bémols l’armure de mi bémol majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many flats are in the key signature of F major?</source>
        <translation>Combien de bémols l’armure de fa majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many flats are in the key signature of G flat major?</source>
        <translation>Combien de bémols l’armure de sol bémol majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a major second?</source>
        <translation>Combien de demi-tons une seconde majeure compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a major seventh?</source>
        <translation>Combien de demi-tons une septième majeure compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a major sixth?</source>
        <translation>Combien de demi-tons une sixte majeure compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a major third?</source>
        <translation>Combien de demi-tons une tierce majeure compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a minor second?</source>
        <translation>Combien de demi-tons une seconde mineure compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a minor seventh?</source>
        <translation>Combien de demi-tons une septième mineure compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a minor sixth?</source>
        <translation>Combien de demi-tons une sixte mineure compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a minor third?</source>
        <translation>Combien de demi-tons une tierce mineure compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a perfect fifth?</source>
        <translation>Combien de demi-tons une quinte juste compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a perfect fourth?</source>
        <translation>Combien de demi-tons une quarte juste compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a perfect octave?</source>
        <translation>Combien de demi-tons une octave juste compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many semitones are there in a tritone?</source>
        <translation>Combien de demi-tons un triton compte-t-il&#xa0;?</translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of A major?</source>
        <translation>Combien de dièses l’armure de la majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of B major?</source>
        <translation>Combien de dièses l’armure de si majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of C sharp major?</source>
        <translation>Combien de dièses l’armure de do dièse majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of D major?</source>
        <translation>Combien de dièses l’armure de ré majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of E major?</source>
        <translation>Combien de dièses l’armure de mi majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of F sharp major?</source>
        <translation>Combien de dièses l’armure de fa dièse majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many sharps are in the key signature of G major?</source>
        <translation>Combien de dièses l’armure de sol majeur compte-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How much does a dot after a note add to its length?</source>
        <translation>Que le point placé après une note ajoute-t-il à sa durée&#xa0;?</translation>
    </message>
    <message>
        <source>What are the three main sections of sonata form?</source>
        <translation>Quelles sont les trois grandes parties de la forme sonate&#xa0;?</translation>
    </message>
    <message>
        <source>What does a chromatic scale consist of?</source>
        <translation>De quoi se compose une gamme chromatique&#xa0;?</translation>
    </message>
    <message>
        <source>What does a double sharp do to a note?</source>
        <translation>Quel est l’effet d’un double dièse sur une note&#xa0;?</translation>
    </message>
    <message>
        <source>What does a flat do to a note?</source>
        <translation>Quel est l’effet d’un bémol sur une note&#xa0;?</translation>
    </message>
    <message>
        <source>What does a natural sign do?</source>
        <translation>À quoi sert le bécarre&#xa0;?</translation>
    </message>
    <message>
        <source>What does a sharp do to a note?</source>
        <translation>Quel est l’effet d’un dièse sur une note&#xa0;?</translation>
    </message>
    <message>
        <source>What does a tie do?</source>
        <translation>À quoi sert la liaison de prolongation&#xa0;?</translation>
    </message>
    <message>
        <source>What does the lower number of a simple time signature show?</source>
        <translation>Qu’indique le chiffre inférieur d’un chiffrage de mesure simple&#xa0;?</translation>
    </message>
    <message>
        <source>What does the upper number of a simple time signature show?</source>
        <translation>Qu’indique le chiffre supérieur d’un chiffrage de mesure simple&#xa0;?</translation>
    </message>
    <message>
        <source>What is a canon?</source>
        <translation>Qu’est-ce qu’un canon&#xa0;?</translation>
    </message>
    <message>
        <source>What is a coda?</source>
        <translation>Qu’est-ce qu’une coda&#xa0;?</translation>
    </message>
    <message>
        <source>What is a drone?</source>
        <translation>Qu’est-ce qu’un bourdon&#xa0;?</translation>
    </message>
    <message>
        <source>What is a fugue?</source>
        <translation>Qu’est-ce qu’une fugue&#xa0;?</translation>
    </message>
    <message>
        <source>What is a hemiola?</source>
        <translation>Qu’est-ce qu’une hémiole&#xa0;?</translation>
    </message>
    <message>
        <source>What is a ledger line?</source>
        <translation>Qu’est-ce qu’une ligne supplémentaire&#xa0;?</translation>
    </message>
    <message>
        <source>What is a pedal point?</source>
        <translation>Qu’est-ce qu’une pédale&#xa0;?</translation>
    </message>
    <message>
        <source>What is a theme and variations?</source>
        <translation>Qu’est-ce qu’un thème et variations&#xa0;?</translation>
    </message>
    <message>
        <source>What is a tierce de Picardie (Picardy third)?</source>
        <translation>Qu’est-ce qu’une tierce picarde&#xa0;?</translation>
    </message>
    <message>
        <source>What is a triad?</source>
        <translation>Qu’est-ce qu’un accord de trois sons&#xa0;?</translation>
    </message>
    <message>
        <source>What is a triplet?</source>
        <translation>Qu’est-ce qu’un triolet&#xa0;?</translation>
    </message>
    <message>
        <source>What is a twelve-bar blues?</source>
        <translation>Qu’est-ce qu’un blues de 12 mesures&#xa0;?</translation>
    </message>
    <message>
        <source>What is a whole-tone scale?</source>
        <translation>Qu’est-ce qu’une gamme par tons&#xa0;?</translation>
    </message>
    <message>
        <source>What is an anacrusis (upbeat)?</source>
        <translation>Qu’est-ce qu’une anacrouse&#xa0;?</translation>
    </message>
    <message>
        <source>What is an enharmonic equivalent?</source>
        <translation>Qu’est-ce qu’un équivalent enharmonique&#xa0;?</translation>
    </message>
    <message>
        <source>What is an ostinato?</source>
        <translation>Qu’est-ce qu’un ostinato&#xa0;?</translation>
    </message>
    <message>
        <source>What is binary form?</source>
        <translation>Qu’est-ce que la forme binaire&#xa0;?</translation>
    </message>
    <message>
        <source>What is counterpoint?</source>
        <translation>Qu’est-ce que le contrepoint&#xa0;?</translation>
    </message>
    <message>
        <source>What is heterophony?</source>
        <translation>Qu’est-ce que l’hétérophonie&#xa0;?</translation>
    </message>
    <message>
        <source>What is homophony?</source>
        <translation>Qu’est-ce que l’homophonie&#xa0;?</translation>
    </message>
    <message>
        <source>What is meant by common time?</source>
        <translation>Que désigne la mesure «&#xa0;C&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>What is meant by cut time (alla breve)?</source>
        <translation>Que désigne l’alla breve (C barré)&#xa0;?</translation>
    </message>
    <message>
        <source>What is monophony?</source>
        <translation>Qu’est-ce que la monodie&#xa0;?</translation>
    </message>
    <message>
        <source>What is polyphony?</source>
        <translation>Qu’est-ce que la polyphonie&#xa0;?</translation>
    </message>
    <message>
        <source>What is rondo form?</source>
        <translation>Qu’est-ce que la forme rondo&#xa0;?</translation>
    </message>
    <message>
        <source>What is strophic form?</source>
        <translation>Qu’est-ce que la forme strophique&#xa0;?</translation>
    </message>
    <message>
        <source>What is syncopation?</source>
        <translation>Qu’est-ce que la syncope&#xa0;?</translation>
    </message>
    <message>
        <source>What is ternary form?</source>
        <translation>Qu’est-ce que la forme ternaire&#xa0;?</translation>
    </message>
    <message>
        <source>What is the American name for a breve?</source>
        <translation>Comment appelle-t-on la carrée en anglais américain&#xa0;?</translation>
    </message>
    <message>
        <source>What is the American name for a crotchet?</source>
        <translation>Comment appelle-t-on la noire en anglais américain&#xa0;?</translation>
    </message>
    <message>
        <source>What is the American name for a demisemiquaver?</source>
        <translation>Comment appelle-t-on la triple croche en anglais américain&#xa0;?</translation>
    </message>
    <message>
        <source>What is the American name for a minim?</source>
        <translation>Comment appelle-t-on la blanche en anglais américain&#xa0;?</translation>
    </message>
    <message>
        <source>What is the American name for a quaver?</source>
        <translation>Comment appelle-t-on la croche en anglais américain&#xa0;?</translation>
    </message>
    <message>
        <source>What is the American name for a semibreve?</source>
        <translation>Comment appelle-t-on la ronde en anglais américain&#xa0;?</translation>
    </message>
    <message>
        <source>What is the American name for a semiquaver?</source>
        <translation>Comment appelle-t-on la double croche en anglais américain&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to A flat?</source>
        <translation>Quel est l’intervalle de do au la bémol supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to A?</source>
        <translation>Quel est l’intervalle de do au la supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to B flat?</source>
        <translation>Quel est l’intervalle de do au si bémol supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to B?</source>
        <translation>Quel est l’intervalle de do au si supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to D flat?</source>
        <translation>Quel est l’intervalle de do au ré bémol supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to D?</source>
        <translation>Quel est l’intervalle de do au ré supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to E flat?</source>
        <translation>Quel est l’intervalle de do au mi bémol supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to E?</source>
        <translation>Quel est l’intervalle de do au mi supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to F sharp?</source>
        <translation>Quel est l’intervalle de do au fa dièse supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to F?</source>
        <translation>Quel est l’intervalle de do au fa supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to G flat?</source>
        <translation>Quel est l’intervalle de do au sol bémol supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the interval from C up to G?</source>
        <translation>Quel est l’intervalle de do au sol supérieur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the key signature of C major?</source>
        <translation>Quelle est l’armure de do majeur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the relative minor of A major?</source>
        <translation>Quel est le relatif mineur de la majeur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the relative minor of B flat major?</source>
        <translation>Quel est le relatif mineur de si bémol majeur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the relative minor of C major?</source>
        <translation>Quel est le relatif mineur de do majeur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the relative minor of D major?</source>
        <translation>Quel est le relatif mineur de ré majeur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the relative minor of E flat major?</source>
        <translation>Quel est le relatif mineur de mi bémol majeur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the relative minor of F major?</source>
        <translation>Quel est le relatif mineur de fa majeur&#xa0;?</translation>
    </message>
    <message>
        <source>What is the relative minor of G major?</source>
        <translation>Quel est le relatif mineur de sol majeur&#xa0;?</translation>
    </message>
    <message>
        <source>What kind of time is 12/8?</source>
        <translation>Quel type de mesure est le 12/8&#xa0;?</translation>
    </message>
    <message>
        <source>What kind of time is 2/4?</source>
        <translation>Quel type de mesure est le 2/4&#xa0;?</translation>
    </message>
    <message>
        <source>What kind of time is 3/4?</source>
        <translation>Quel type de mesure est le 3/4&#xa0;?</translation>
    </message>
    <message>
        <source>What kind of time is 4/4?</source>
        <translation>Quel type de mesure est le 4/4&#xa0;?</translation>
    </message>
    <message>
        <source>What kind of time is 6/8?</source>
        <translation>Quel type de mesure est le 6/8&#xa0;?</translation>
    </message>
    <message>
        <source>What kind of time is 9/8?</source>
        <translation>Quel type de mesure est le 9/8&#xa0;?</translation>
    </message>
    <message>
        <source>Which cadence is often sung to the word Amen?</source>
        <translation>Quelle cadence chante-t-on souvent sur le mot «&#xa0;Amen&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Which chords make a perfect (authentic) cadence?</source>
        <translation>Quels accords forment une cadence parfaite&#xa0;?</translation>
    </message>
    <message>
        <source>Which chords make a plagal cadence?</source>
        <translation>Quels accords forment une cadence plagale&#xa0;?</translation>
    </message>
    <message>
        <source>Which chords make an interrupted (deceptive) cadence?</source>
        <translation>Quels accords forment une cadence rompue&#xa0;?</translation>
    </message>
    <message>
        <source>Which degree of the scale is called the dominant?</source>
        <translation>Quel degré de la gamme appelle-t-on la dominante&#xa0;?</translation>
    </message>
    <message>
        <source>Which degree of the scale is called the leading note?</source>
        <translation>Quel degré de la gamme appelle-t-on la sensible&#xa0;?</translation>
    </message>
    <message>
        <source>Which degree of the scale is called the mediant?</source>
        <translation>Quel degré de la gamme appelle-t-on la médiante&#xa0;?</translation>
    </message>
    <message>
        <source>Which degree of the scale is called the subdominant?</source>
        <translation>Quel degré de la gamme appelle-t-on la sous-dominante&#xa0;?</translation>
    </message>
    <message>
        <source>Which degree of the scale is called the submediant?</source>
        <translation>Quel degré de la gamme appelle-t-on la sus-dominante&#xa0;?</translation>
    </message>
    <message>
        <source>Which degree of the scale is called the supertonic?</source>
        <translation>Quel degré de la gamme appelle-t-on la sus-tonique&#xa0;?</translation>
    </message>
    <message>
        <source>Which degree of the scale is called the tonic?</source>
        <translation>Quel degré de la gamme appelle-t-on la tonique&#xa0;?</translation>
    </message>
    <message>
        <source>Which intervals above the root make a diminished triad?</source>
        <translation>Quels intervalles au-dessus de la fondamentale forment l’accord de quinte diminuée&#xa0;?</translation>
    </message>
    <message>
        <source>Which intervals above the root make a major triad?</source>
        <translation>Quels intervalles au-dessus de la fondamentale forment l’accord parfait majeur&#xa0;?</translation>
    </message>
    <message>
        <source>Which intervals above the root make a minor triad?</source>
        <translation>Quels intervalles au-dessus de la fondamentale forment l’accord parfait mineur&#xa0;?</translation>
    </message>
    <message>
        <source>Which intervals above the root make an augmented triad?</source>
        <translation>Quels intervalles au-dessus de la fondamentale forment l’accord de quinte augmentée&#xa0;?</translation>
    </message>
    <message>
        <source>Which mode is a major scale with a lowered seventh degree?</source>
        <translation>Quel mode est une gamme majeure au septième degré abaissé&#xa0;?</translation>
    </message>
    <message>
        <source>Which mode is a major scale with a raised fourth degree?</source>
        <translation>Quel mode est une gamme majeure au quatrième degré haussé&#xa0;?</translation>
    </message>
    <message>
        <source>Which mode is a natural minor scale with a lowered second degree?</source>
        <translation>Quel mode est une gamme mineure naturelle au deuxième degré abaissé&#xa0;?</translation>
    </message>
    <message>
        <source>Which mode is a natural minor scale with a raised sixth degree?</source>
        <translation>Quel mode est une gamme mineure naturelle au sixième degré haussé&#xa0;?</translation>
    </message>
    <message>
        <source>Which note does the bass clef mark with its two dots?</source>
        <translation>Quelle note la clé de fa indique-t-elle entre ses deux points&#xa0;?</translation>
    </message>
    <message>
        <source>Which note does the centre of the alto clef mark?</source>
        <translation>Quelle note le centre de la clé d’ut 3e ligne indique-t-il&#xa0;?</translation>
    </message>
    <message>
        <source>Which note does the curl of the treble clef circle?</source>
        <translation>Quelle note la boucle de la clé de sol entoure-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>Which note lies on the middle line of the bass staff?</source>
        <translation>Quelle note se trouve sur la ligne du milieu de la portée en clé de fa&#xa0;?</translation>
    </message>
    <message>
        <source>Which note lies on the middle line of the treble staff?</source>
        <translation>Quelle note se trouve sur la ligne du milieu de la portée en clé de sol&#xa0;?</translation>
    </message>
    <message>
        <source>Which note of a triad is in the bass in first inversion?</source>
        <translation>Quelle note de l’accord de trois sons est à la basse au premier renversement&#xa0;?</translation>
    </message>
    <message>
        <source>Which note of a triad is in the bass in root position?</source>
        <translation>Quelle note de l’accord de trois sons est à la basse à l’état fondamental&#xa0;?</translation>
    </message>
    <message>
        <source>Which note of a triad is in the bass in second inversion?</source>
        <translation>Quelle note de l’accord de trois sons est à la basse au deuxième renversement&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes lie in the spaces of the bass staff, from the bottom?</source>
        <translation>Quelles notes se trouvent dans les interlignes de la portée en clé de fa, de bas en haut&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes lie in the spaces of the treble staff, from the bottom?</source>
        <translation>Quelles notes se trouvent dans les interlignes de la portée en clé de sol, de bas en haut&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes lie on the lines of the bass staff, from the bottom?</source>
        <translation>Quelles notes se trouvent sur les lignes de la portée en clé de fa, de bas en haut&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes lie on the lines of the treble staff, from the bottom?</source>
        <translation>Quelles notes se trouvent sur les lignes de la portée en clé de sol, de bas en haut&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes make up the augmented triad on C?</source>
        <translation>Quelles notes forment l’accord de quinte augmentée sur do&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes make up the diminished triad on B?</source>
        <translation>Quelles notes forment l’accord de quinte diminuée sur si&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes make up the dominant seventh chord on G?</source>
        <translation>Quelles notes forment l’accord de septième de dominante sur sol&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes make up the triad of A minor?</source>
        <translation>Quelles notes forment l’accord parfait de la mineur&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes make up the triad of C major?</source>
        <translation>Quelles notes forment l’accord parfait de do majeur&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes make up the triad of D minor?</source>
        <translation>Quelles notes forment l’accord parfait de ré mineur&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes make up the triad of F major?</source>
        <translation>Quelles notes forment l’accord parfait de fa majeur&#xa0;?</translation>
    </message>
    <message>
        <source>Which notes make up the triad of G major?</source>
        <translation>Quelles notes forment l’accord parfait de sol majeur&#xa0;?</translation>
    </message>
    <message>
        <source>Which pattern of tones (T) and semitones (S) makes a major scale?</source>
        <translation>Quelle suite de tons (T) et de demi-tons (S) forme une gamme majeure&#xa0;?</translation>
    </message>
    <message>
        <source>Which pattern of tones (T) and semitones (S) makes a natural minor scale?</source>
        <translation>Quelle suite de tons (T) et de demi-tons (S) forme une gamme mineure naturelle&#xa0;?</translation>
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
        <translation>Clavier&#xa0;: do et mi bémol, une tierce mineure</translation>
    </message>
    <message>
        <source>Keyboard: C diminished triad</source>
        <translation>Clavier&#xa0;: accord de quinte diminuée sur do</translation>
    </message>
    <message>
        <source>Keyboard: C major triad</source>
        <translation>Clavier&#xa0;: accord parfait de do majeur</translation>
    </message>
    <message>
        <source>Keyboard: C minor triad</source>
        <translation>Clavier&#xa0;: accord parfait de do mineur</translation>
    </message>
    <message>
        <source>Keyboard: D major triad</source>
        <translation>Clavier&#xa0;: accord parfait de ré majeur</translation>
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
        <translation>Combien de temps y a-t-il dans chaque mesure&#xa0;?</translation>
    </message>
    <message>
        <source>Is this note high or low?</source>
        <translation>Cette note est-elle aiguë ou grave&#xa0;?</translation>
    </message>
    <message>
        <source>Is this triad major or minor?</source>
        <translation>Cet accord est-il majeur ou mineur&#xa0;?</translation>
    </message>
    <message>
        <source>Is this tune in simple or compound time?</source>
        <translation>Cet air est-il en mesure simple ou composée&#xa0;?</translation>
    </message>
    <message>
        <source>Name the chords in Roman numerals</source>
        <translation>Nommez les accords en chiffres romains</translation>
    </message>
    <message>
        <source>On which degree does it end?</source>
        <translation>Sur quel degré se termine-t-il&#xa0;?</translation>
    </message>
    <message>
        <source>Tap the rhythm back</source>
        <translation>Frappez à nouveau le rythme</translation>
    </message>
    <message>
        <source>What does the bass line do?</source>
        <translation>Que fait la ligne de basse&#xa0;?</translation>
    </message>
    <message>
        <source>Which bar is played?</source>
        <translation>Quelle mesure est jouée&#xa0;?</translation>
    </message>
    <message>
        <source>Which cadence ends this phrase?</source>
        <translation>Quelle cadence termine cette phrase&#xa0;?</translation>
    </message>
    <message>
        <source>Which degrees of the scale make this tonic triad?</source>
        <translation>Quels degrés de la gamme forment cet accord de tonique&#xa0;?</translation>
    </message>
    <message>
        <source>Which interval do you hear?</source>
        <translation>Quel intervalle entendez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Which jazz progression do you hear?</source>
        <translation>Quel enchaînement jazz entendez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Which keyboard shows the chord?</source>
        <translation>Quel clavier montre l’accord&#xa0;?</translation>
    </message>
    <message>
        <source>Which progression do you hear?</source>
        <translation>Quel enchaînement entendez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Which progression in the minor key do you hear?</source>
        <translation>Quel enchaînement en mineur entendez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Which triad is marked?</source>
        <translation>Quel accord est marqué&#xa0;?</translation>
    </message>
    <message>
        <source>Which turnaround do you hear?</source>
        <translation>Quel turnaround entendez-vous&#xa0;?</translation>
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
        <translation>Une cadence installe la tonalité de sol majeur et une mesure de clics donne la pulsation&#xa0;; écoutez ensuite la mélodie et choisissez le degré de sa dernière note.</translation>
    </message>
    <message>
        <source>Count the pulse with the strong beats, then choose the number of beats in a bar.</source>
        <translation>Comptez la pulsation avec les temps forts, puis choisissez le nombre de temps par mesure.</translation>
    </message>
    <message>
        <source>Feel how each beat divides: into two or into three.</source>
        <translation>Sentez comment chaque temps se divise&#xa0;: en deux ou en trois.</translation>
    </message>
    <message>
        <source>Follow the score while the recording plays: one note is played differently. Highlight that note in the score.</source>
        <translation>Suivez la partition pendant l’enregistrement&#xa0;: une note est jouée différemment. Mettez cette note en évidence sur la partition.</translation>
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
        <translation>Écoutez les quatre accords en do majeur et nommez chacun en chiffres romains&#xa0;; le premier, I, est donné.</translation>
    </message>
    <message>
        <source>Listen to the ii-V-I in C major and write each chord as a jazz chord symbol: its root, then its quality and seventh. The first chord, Dm7, is given; the last chord lasts two bars.</source>
        <translation>Écoutez le ii-V-I en do majeur et notez chaque accord en symbole d’accord jazz&#xa0;: sa fondamentale, puis sa couleur et sa septième. Le premier accord, Dm7, est donné&#xa0;; le dernier dure deux mesures.</translation>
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
        <translation>Écoutez l’enregistrement de la mélodie de deux mesures en do majeur, puis notez les notes de la deuxième mesure&#xa0;: noire, noire, blanche.</translation>
    </message>
    <message>
        <source>Listen to the recording of two notes, one after the other and then together.</source>
        <translation>Écoutez l’enregistrement de deux notes, l’une après l’autre puis ensemble.</translation>
    </message>
    <message>
        <source>Listen to the recording, then write a few sentences: how many beats there are in a bar, whether the key is major or minor, and how the accompaniment moves. Your teacher reads your answer.</source>
        <translation>Écoutez l’enregistrement, puis écrivez quelques phrases&#xa0;: combien de temps il y a par mesure, si la tonalité est majeure ou mineure, et comment l’accompagnement se déplace. Votre professeur lit votre réponse.</translation>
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
        <translation>Écoutez les deux mesures, puis frappez une fois pour chaque note&#xa0;: la première frappe lance le rythme.</translation>
    </message>
    <message>
        <source>Listen to the two chords at the end of the phrase.</source>
        <translation>Écoutez les deux accords à la fin de la phrase.</translation>
    </message>
    <message>
        <source>Listen to the two chords of the recording: does the phrase come to rest on the tonic, or does it stay open?</source>
        <translation>Écoutez les deux accords de l’enregistrement&#xa0;: la phrase se repose-t-elle sur la tonique, ou reste-t-elle ouverte&#xa0;?</translation>
    </message>
    <message>
        <source>Listen to the two notes, one after the other and then together.</source>
        <translation>Écoutez les deux notes, l’une après l’autre puis ensemble.</translation>
    </message>
    <message>
        <source>Listen to the two-bar melody in C major, then write the notes of the second bar: crotchet, crotchet, minim.</source>
        <translation>Écoutez la mélodie de deux mesures en do majeur, puis notez les notes de la deuxième mesure&#xa0;: noire, noire, blanche.</translation>
    </message>
    <message>
        <source>Read the three marked keys from the lowest up and name the triad they make; the recording plays it.</source>
        <translation>Lisez les trois touches marquées de la plus grave à la plus aiguë et nommez l’accord qu’elles forment&#xa0;; l’enregistrement le joue.</translation>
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
        <translation>Comment la mélodie se termine-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How does the recorded melody end?</source>
        <translation>Comment la mélodie enregistrée se termine-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>How many beats are in each bar?</source>
        <translation>Combien de temps y a-t-il dans chaque mesure&#xa0;?</translation>
    </message>
    <message>
        <source>Is this note high or low?</source>
        <translation>Cette note est-elle aiguë ou grave&#xa0;?</translation>
    </message>
    <message>
        <source>Is this triad major or minor?</source>
        <translation>Cet accord est-il majeur ou mineur&#xa0;?</translation>
    </message>
    <message>
        <source>Is this tune in simple or compound time?</source>
        <translation>Cet air est-il en mesure simple ou composée&#xa0;?</translation>
    </message>
    <message>
        <source>On which degree of the scale does the melody end?</source>
        <translation>Sur quel degré de la gamme la mélodie se termine-t-elle&#xa0;?</translation>
    </message>
    <message>
        <source>Tap back the rhythm you hear.</source>
        <translation>Frappez à nouveau le rythme que vous entendez.</translation>
    </message>
    <message>
        <source>What do you hear in this piece?</source>
        <translation>Qu’entendez-vous dans ce morceau&#xa0;?</translation>
    </message>
    <message>
        <source>What does the bass line do?</source>
        <translation>Que fait la ligne de basse&#xa0;?</translation>
    </message>
    <message>
        <source>Which bar of the tune is played?</source>
        <translation>Quelle mesure de l’air est jouée&#xa0;?</translation>
    </message>
    <message>
        <source>Which cadence ends this phrase?</source>
        <translation>Quelle cadence termine cette phrase&#xa0;?</translation>
    </message>
    <message>
        <source>Which chords are played?</source>
        <translation>Quels accords sont joués&#xa0;?</translation>
    </message>
    <message>
        <source>Which chords follow the Dm7?</source>
        <translation>Quels accords suivent le Dm7&#xa0;?</translation>
    </message>
    <message>
        <source>Which degrees of the scale make this tonic triad?</source>
        <translation>Quels degrés de la gamme forment cet accord de tonique&#xa0;?</translation>
    </message>
    <message>
        <source>Which interval do you hear?</source>
        <translation>Quel intervalle entendez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Which is the highest note of the melody?</source>
        <translation>Quelle est la note la plus aiguë de la mélodie&#xa0;?</translation>
    </message>
    <message>
        <source>Which jazz progression do you hear?</source>
        <translation>Quel enchaînement jazz entendez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Which keyboard shows the chord you hear?</source>
        <translation>Quel clavier montre l’accord que vous entendez&#xa0;?</translation>
    </message>
    <message>
        <source>Which note of the recording differs from the score?</source>
        <translation>Quelle note de l’enregistrement diffère de la partition&#xa0;?</translation>
    </message>
    <message>
        <source>Which progression do you hear?</source>
        <translation>Quel enchaînement entendez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Which progression in the minor key do you hear?</source>
        <translation>Quel enchaînement en mineur entendez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Which triad is marked on the keyboard?</source>
        <translation>Quel accord est marqué sur le clavier&#xa0;?</translation>
    </message>
    <message>
        <source>Which turnaround do you hear?</source>
        <translation>Quel turnaround entendez-vous&#xa0;?</translation>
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
        <translation>Big band</translation>
    </message>
    <message>
        <source>Brass band</source>
        <translation>Brass band</translation>
    </message>
    <message>
        <source>Chamber orchestra</source>
        <translation>Orchestre de chambre</translation>
    </message>
    <message>
        <source>Choir</source>
        <translation>Chœur</translation>
    </message>
    <message>
        <source>Concert band</source>
        <translation>Orchestre d’harmonie</translation>
    </message>
    <message>
        <source>Folk group</source>
        <translation>Groupe de musique traditionnelle</translation>
    </message>
    <message>
        <source>Jazz trio</source>
        <translation>Trio de jazz</translation>
    </message>
    <message>
        <source>Piano trio</source>
        <translation>Trio avec piano</translation>
    </message>
    <message>
        <source>Rock band</source>
        <translation>Groupe de rock</translation>
    </message>
    <message>
        <source>Solo piano</source>
        <translation>Piano seul</translation>
    </message>
    <message>
        <source>Solo voice</source>
        <translation>Voix seule</translation>
    </message>
    <message>
        <source>String quartet</source>
        <translation>Quatuor à cordes</translation>
    </message>
    <message>
        <source>Symphony orchestra</source>
        <translation>Orchestre symphonique</translation>
    </message>
    <message>
        <source>Wind quintet</source>
        <translation>Quintette à vent</translation>
    </message>
</context>
<context>
    <name>c_instrument.instrument_name</name>
    <message>
        <source>Accordion</source>
        <translation>Accordéon</translation>
    </message>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>Grosse caisse acoustique</translation>
    </message>
    <message>
        <source>Acoustic Guitar</source>
        <translation>Guitare acoustique</translation>
    </message>
    <message>
        <source>Agogo Bells</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alto (voix)</translation>
    </message>
    <message>
        <source>Alto Flute</source>
        <translation>Flûte alto</translation>
    </message>
    <message>
        <source>Alto Saxophone</source>
        <translation>Saxophone alto</translation>
    </message>
    <message>
        <source>Bagpipes</source>
        <translation>Cornemuse</translation>
    </message>
    <message>
        <source>Bandoneon</source>
        <translation>Bandonéon</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Baritone</source>
        <translation>Baryton</translation>
    </message>
    <message>
        <source>Baritone Saxophone</source>
        <translation>Saxophone baryton</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basse (voix)</translation>
    </message>
    <message>
        <source>Bass Clarinet</source>
        <translation>Clarinette basse</translation>
    </message>
    <message>
        <source>Bass Drum</source>
        <translation>Grosse caisse</translation>
    </message>
    <message>
        <source>Bass Guitar</source>
        <translation>Guitare basse</translation>
    </message>
    <message>
        <source>Bass Trombone</source>
        <translation>Trombone basse</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Basson</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Bouteille soufflée</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Section de cuivres</translation>
    </message>
    <message>
        <source>Bright Piano</source>
        <translation>Piano brillant</translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation>Cabasa</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Célesta</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncelle</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>Cymbale chinoise</translation>
    </message>
    <message>
        <source>Choir</source>
        <translation>Chœur</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinette</translation>
    </message>
    <message>
        <source>Classical Guitar</source>
        <translation>Guitare classique</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Charleston fermée</translation>
    </message>
    <message>
        <source>Contrabassoon</source>
        <translation>Contrebasson</translation>
    </message>
    <message>
        <source>Cor Anglais</source>
        <translation>Cor anglais</translation>
    </message>
    <message>
        <source>Cornet</source>
        <translation>Cornet à pistons</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>Cloche de vache</translation>
    </message>
    <message>
        <source>Crash Cymbal</source>
        <translation>Cymbale crash</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>Cymbale crash 2</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitare saturée</translation>
    </message>
    <message>
        <source>Double Bass</source>
        <translation>Contrebasse</translation>
    </message>
    <message>
        <source>Drum Kit</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano à queue électrique</translation>
    </message>
    <message>
        <source>Electric Guitar</source>
        <translation>Guitare électrique</translation>
    </message>
    <message>
        <source>Electric Piano</source>
        <translation>Piano électrique</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>Caisse claire électronique</translation>
    </message>
    <message>
        <source>Euphonium</source>
        <translation>Euphonium</translation>
    </message>
    <message>
        <source>FM Electric Piano</source>
        <translation>Piano électrique FM</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violon traditionnel</translation>
    </message>
    <message>
        <source>Flugelhorn</source>
        <translation>Bugle</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flûte traversière</translation>
    </message>
    <message>
        <source>Fretless Bass Guitar</source>
        <translation>Basse fretless</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmoniques de guitare</translation>
    </message>
    <message>
        <source>Hammered Dulcimer</source>
        <translation>Tympanon</translation>
    </message>
    <message>
        <source>Hammond Organ</source>
        <translation>Orgue Hammond</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>Frappe de mains</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Harmonium</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Harp</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavecin</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>Agogo aigu</translation>
    </message>
    <message>
        <source>High Bongo</source>
        <translation>Bongo aigu</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Tom basse aigu</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>Timbale latine aiguë</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Tom aigu</translation>
    </message>
    <message>
        <source>High Wood Block</source>
        <translation>Wood-block aigu</translation>
    </message>
    <message>
        <source>High-Mid Tom</source>
        <translation>Tom médium aigu</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Piano bastringue</translation>
    </message>
    <message>
        <source>Horn</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Jazz Guitar</source>
        <translation>Guitare jazz</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>Guiro long</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>Sifflet long</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>Agogo grave</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>Bongo grave</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>Conga grave</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Tom basse grave</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>Timbale latine grave</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>Wood-block grave</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tom médium grave</translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation>Maracas</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom mélodique</translation>
    </message>
    <message>
        <source>Mezzo-soprano</source>
        <translation>Mezzo-soprano</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Boîte à musique</translation>
    </message>
    <message>
        <source>Muted Cuica</source>
        <translation>Cuíca étouffée</translation>
    </message>
    <message>
        <source>Muted Electric Guitar</source>
        <translation>Guitare électrique étouffée</translation>
    </message>
    <message>
        <source>Muted High Conga</source>
        <translation>Conga aiguë étouffée</translation>
    </message>
    <message>
        <source>Muted Triangle</source>
        <translation>Triangle étouffé</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompette avec sourdine</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Hautbois</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>Cuíca ouverte</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Charleston ouverte</translation>
    </message>
    <message>
        <source>Open High Conga</source>
        <translation>Conga aiguë ouverte</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>Triangle ouvert</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Coup d’orchestre</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitare overdrive</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flûte de Pan</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>Charleston au pied</translation>
    </message>
    <message>
        <source>Percussion Section</source>
        <translation>Section de percussions</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Orgue percussif</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Picked Bass Guitar</source>
        <translation>Basse au médiator</translation>
    </message>
    <message>
        <source>Pipe Organ</source>
        <translation>Orgue à tuyaux</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordes en pizzicato</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flûte à bec</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Cymbale inversée</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>Cloche de ride</translation>
    </message>
    <message>
        <source>Ride Cymbal</source>
        <translation>Cymbale ride</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>Cymbale ride 2</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Orgue rock</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Shehnai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>Guiro court</translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation>Sifflet court</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>Cross-stick</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Slap Bass</source>
        <translation>Basse slap</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basse slap 2</translation>
    </message>
    <message>
        <source>Slow Strings</source>
        <translation>Cordes lentes</translation>
    </message>
    <message>
        <source>Snare Drum</source>
        <translation>Caisse claire</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>Soprano Saxophone</source>
        <translation>Saxophone soprano</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>Cymbale splash</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>String Section</source>
        <translation>Section de cordes</translation>
    </message>
    <message>
        <source>Synth Bass</source>
        <translation>Basse synthé</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basse synthé 2</translation>
    </message>
    <message>
        <source>Synth Brass</source>
        <translation>Cuivres synthé</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Cuivres synthé 2</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batterie synthé</translation>
    </message>
    <message>
        <source>Synth Strings</source>
        <translation>Cordes synthé</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cordes synthé 2</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voix synthé</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>Tambourin</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Ténor</translation>
    </message>
    <message>
        <source>Tenor Saxophone</source>
        <translation>Saxophone ténor</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>Tin Whistle</source>
        <translation>Flûtiau irlandais</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Clochette</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordes en trémolo</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompette</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Cloches tubulaires</translation>
    </message>
    <message>
        <source>Upright Bass</source>
        <translation>Contrebasse jazz</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>Vibraslap</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Wood Block</source>
        <translation>Wood-block</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophone</translation>
    </message>
</context>
<context>
    <name>c_instrument_answer.answer_text</name>
    <message>
        <source>47 (concert harp)</source>
        <translation>47 (harpe de concert)</translation>
    </message>
    <message>
        <source>A bag with pipes</source>
        <translation>Un sac muni de tuyaux</translation>
    </message>
    <message>
        <source>A bottle</source>
        <translation>Une bouteille</translation>
    </message>
    <message>
        <source>A bowl-shaped steel pan</source>
        <translation>Une cuve d’acier en forme de bol</translation>
    </message>
    <message>
        <source>A closed, rounded vessel</source>
        <translation>Un récipient fermé et arrondi</translation>
    </message>
    <message>
        <source>A coiled tube and bell</source>
        <translation>Un tube enroulé et un pavillon</translation>
    </message>
    <message>
        <source>A conical tube and bell</source>
        <translation>Un tube conique et un pavillon</translation>
    </message>
    <message>
        <source>A double reed</source>
        <translation>Une anche double</translation>
    </message>
    <message>
        <source>A drum with a long neck</source>
        <translation>Un tambour à long manche</translation>
    </message>
    <message>
        <source>A flat trapezium box</source>
        <translation>Une caisse plate en trapèze</translation>
    </message>
    <message>
        <source>A folded tube with a slide</source>
        <translation>Un tube replié avec une coulisse</translation>
    </message>
    <message>
        <source>A frame of bars</source>
        <translation>Un cadre de lames</translation>
    </message>
    <message>
        <source>A frame of hanging tubes</source>
        <translation>Un cadre de tubes suspendus</translation>
    </message>
    <message>
        <source>A gourd with a long neck</source>
        <translation>Une calebasse à long manche</translation>
    </message>
    <message>
        <source>A kettle-shaped bowl</source>
        <translation>Une cuve en forme de chaudron</translation>
    </message>
    <message>
        <source>A long, flat box</source>
        <translation>Une caisse longue et plate</translation>
    </message>
    <message>
        <source>A narrow tube</source>
        <translation>Un tube étroit</translation>
    </message>
    <message>
        <source>A row of pipes</source>
        <translation>Une rangée de tuyaux</translation>
    </message>
    <message>
        <source>A single reed</source>
        <translation>Une anche simple</translation>
    </message>
    <message>
        <source>A small bell</source>
        <translation>Une petite cloche</translation>
    </message>
    <message>
        <source>A small box</source>
        <translation>Une petite boîte</translation>
    </message>
    <message>
        <source>A square box, long neck</source>
        <translation>Une caisse carrée, un long manche</translation>
    </message>
    <message>
        <source>A straight tube and bell</source>
        <translation>Un tube droit et un pavillon</translation>
    </message>
    <message>
        <source>A struck drum head</source>
        <translation>Une peau de tambour frappée</translation>
    </message>
    <message>
        <source>A triangular frame</source>
        <translation>Un cadre triangulaire</translation>
    </message>
    <message>
        <source>A tube folded in two</source>
        <translation>Un tube replié en deux</translation>
    </message>
    <message>
        <source>About 20</source>
        <translation>Environ 20</translation>
    </message>
    <message>
        <source>About 230</source>
        <translation>Environ 230</translation>
    </message>
    <message>
        <source>Across the body</source>
        <translation>En travers du corps</translation>
    </message>
    <message>
        <source>Air across an edge</source>
        <translation>L’air dirigé sur un biseau</translation>
    </message>
    <message>
        <source>Air through pipes</source>
        <translation>L’air passant dans des tuyaux</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Clé d’ut 3e ligne</translation>
    </message>
    <message>
        <source>Alto and treble</source>
        <translation>Clé d’ut 3e ligne et clé de sol</translation>
    </message>
    <message>
        <source>At the mouth</source>
        <translation>À la bouche</translation>
    </message>
    <message>
        <source>Bamboo</source>
        <translation>Bambou</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <source>Bass and tenor</source>
        <translation>Clé de fa et clé d’ut 4e ligne</translation>
    </message>
    <message>
        <source>Bass, tenor and treble</source>
        <translation>Clé de fa, clé d’ut 4e ligne et clé de sol</translation>
    </message>
    <message>
        <source>Between both hands</source>
        <translation>Entre les deux mains</translation>
    </message>
    <message>
        <source>Between the knees</source>
        <translation>Entre les genoux</translation>
    </message>
    <message>
        <source>Blowing into other holes</source>
        <translation>En soufflant dans d’autres trous</translation>
    </message>
    <message>
        <source>Board with metal tines</source>
        <translation>Une planchette à lamelles de métal</translation>
    </message>
    <message>
        <source>Bowed strings</source>
        <translation>Cordes frottées</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Brass instruments</source>
        <translation>Cuivres</translation>
    </message>
    <message>
        <source>Buzzing lips</source>
        <translation>La vibration des lèvres</translation>
    </message>
    <message>
        <source>By each player</source>
        <translation>Par chaque musicien</translation>
    </message>
    <message>
        <source>Clay or plastic</source>
        <translation>Terre cuite ou plastique</translation>
    </message>
    <message>
        <source>Courses of two or more</source>
        <translation>Des chœurs de deux cordes ou plus</translation>
    </message>
    <message>
        <source>Diagonally, on a strap</source>
        <translation>En diagonale, sur une sangle</translation>
    </message>
    <message>
        <source>Diatonic, in fifths</source>
        <translation>Diatonique, en quintes</translation>
    </message>
    <message>
        <source>Diatonic, with pedals</source>
        <translation>Diatonique, avec des pédales</translation>
    </message>
    <message>
        <source>E A D G B E</source>
        <translation>Mi la ré sol si mi</translation>
    </message>
    <message>
        <source>Electronic instruments</source>
        <translation>Instruments électroniques</translation>
    </message>
    <message>
        <source>Electronic parts</source>
        <translation>Des composants électroniques</translation>
    </message>
    <message>
        <source>Electronically</source>
        <translation>Électroniquement</translation>
    </message>
    <message>
        <source>Fifths</source>
        <translation>En quintes</translation>
    </message>
    <message>
        <source>Fifths; basses fourths</source>
        <translation>En quintes&#xa0;; les basses en quartes</translation>
    </message>
    <message>
        <source>Fingerboard, no frets</source>
        <translation>Une touche sans frettes</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Folding bellows</source>
        <translation>Un soufflet pliant</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Four on each</source>
        <translation>Quatre par instrument</translation>
    </message>
    <message>
        <source>Fourths</source>
        <translation>En quartes</translation>
    </message>
    <message>
        <source>Fourths and fifths</source>
        <translation>En quartes et en quintes</translation>
    </message>
    <message>
        <source>Free reeds</source>
        <translation>Des anches libres</translation>
    </message>
    <message>
        <source>Frets</source>
        <translation>Des frettes</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Hammers strike strings</source>
        <translation>Des marteaux frappent les cordes</translation>
    </message>
    <message>
        <source>Holes and keys</source>
        <translation>Des trous et des clés</translation>
    </message>
    <message>
        <source>Hollow, with a waist</source>
        <translation>Creux, avec une taille</translation>
    </message>
    <message>
        <source>In both hands, thumbs</source>
        <translation>Dans les deux mains, avec les pouces</translation>
    </message>
    <message>
        <source>In one hand</source>
        <translation>Dans une main</translation>
    </message>
    <message>
        <source>Keyboard instruments</source>
        <translation>Claviers</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Des touches</translation>
    </message>
    <message>
        <source>Keys in a flat case</source>
        <translation>Des touches dans un boîtier plat</translation>
    </message>
    <message>
        <source>Keys in a wooden case</source>
        <translation>Des touches dans un meuble en bois</translation>
    </message>
    <message>
        <source>Keys pluck the strings</source>
        <translation>Les touches pincent les cordes</translation>
    </message>
    <message>
        <source>Keys, electronically</source>
        <translation>Des touches, électroniquement</translation>
    </message>
    <message>
        <source>Level, pointing forwards</source>
        <translation>À l’horizontale, vers l’avant</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Métal</translation>
    </message>
    <message>
        <source>No strings</source>
        <translation>Aucune corde</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>None (a loudspeaker)</source>
        <translation>Aucun (un haut-parleur)</translation>
    </message>
    <message>
        <source>Not held</source>
        <translation>On ne le tient pas</translation>
    </message>
    <message>
        <source>On a neck strap</source>
        <translation>Sur une sangle autour du cou</translation>
    </message>
    <message>
        <source>On a stand, with mallets</source>
        <translation>Sur un support, avec des mailloches</translation>
    </message>
    <message>
        <source>On a table or stand</source>
        <translation>Sur une table ou un support</translation>
    </message>
    <message>
        <source>On the floor</source>
        <translation>Au sol</translation>
    </message>
    <message>
        <source>On the left shoulder</source>
        <translation>Sur l’épaule gauche</translation>
    </message>
    <message>
        <source>One or two per key</source>
        <translation>Un ou deux par touche</translation>
    </message>
    <message>
        <source>One per key</source>
        <translation>Un par touche</translation>
    </message>
    <message>
        <source>One string to each note</source>
        <translation>Une corde par note</translation>
    </message>
    <message>
        <source>Open G (G D G B D)</source>
        <translation>En sol ouvert (sol ré sol si ré)</translation>
    </message>
    <message>
        <source>Pedal-tuned head</source>
        <translation>Une peau accordée à la pédale</translation>
    </message>
    <message>
        <source>Pentatonic</source>
        <translation>Pentatonique</translation>
    </message>
    <message>
        <source>Percussion</source>
        <translation>Clé de percussion</translation>
    </message>
    <message>
        <source>Percussion instruments</source>
        <translation>Percussions</translation>
    </message>
    <message>
        <source>Player sits at it</source>
        <translation>Le musicien s’assoit devant</translation>
    </message>
    <message>
        <source>Plucked or struck tines</source>
        <translation>Des lamelles pincées ou frappées</translation>
    </message>
    <message>
        <source>Plucked strings</source>
        <translation>Cordes pincées</translation>
    </message>
    <message>
        <source>Pointing downwards</source>
        <translation>Dirigé vers le bas</translation>
    </message>
    <message>
        <source>Ranks of pipes</source>
        <translation>Des jeux de tuyaux</translation>
    </message>
    <message>
        <source>Right hand in the bell</source>
        <translation>La main droite dans le pavillon</translation>
    </message>
    <message>
        <source>Semitones, one per key</source>
        <translation>En demi-tons, un par touche</translation>
    </message>
    <message>
        <source>Shaken or scraped</source>
        <translation>Secoué ou raclé</translation>
    </message>
    <message>
        <source>Sideways, to the right</source>
        <translation>De côté, vers la droite</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Skin over a shell</source>
        <translation>Une peau tendue sur un fût</translation>
    </message>
    <message>
        <source>Slide and lips</source>
        <translation>La coulisse et les lèvres</translation>
    </message>
    <message>
        <source>Solid, with a long neck</source>
        <translation>Plein, avec un long manche</translation>
    </message>
    <message>
        <source>Striking other bars</source>
        <translation>En frappant d’autres lames</translation>
    </message>
    <message>
        <source>String instruments</source>
        <translation>Instruments à cordes</translation>
    </message>
    <message>
        <source>Struck bars or bells</source>
        <translation>Des lames ou des cloches frappées</translation>
    </message>
    <message>
        <source>The human body</source>
        <translation>Le corps humain</translation>
    </message>
    <message>
        <source>The human voice</source>
        <translation>La voix humaine</translation>
    </message>
    <message>
        <source>The vocal folds</source>
        <translation>Les cordes vocales</translation>
    </message>
    <message>
        <source>Thirteen</source>
        <translation>Treize</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Tilted onto the shoulder</source>
        <translation>Incliné sur l’épaule</translation>
    </message>
    <message>
        <source>To the raga</source>
        <translation>Selon le raga</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <source>Treble and bass</source>
        <translation>Clé de sol et clé de fa</translation>
    </message>
    <message>
        <source>Under the arm</source>
        <translation>Sous le bras</translation>
    </message>
    <message>
        <source>Under the chin</source>
        <translation>Sous le menton</translation>
    </message>
    <message>
        <source>Upright on a spike</source>
        <translation>Debout sur une pique</translation>
    </message>
    <message>
        <source>Upright on the lap</source>
        <translation>Debout sur les genoux</translation>
    </message>
    <message>
        <source>Valves and lips</source>
        <translation>Les pistons et les lèvres</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Wood and metal</source>
        <translation>Bois et métal</translation>
    </message>
    <message>
        <source>Wood, nylon strings</source>
        <translation>Bois, cordes en nylon</translation>
    </message>
    <message>
        <source>Wood, steel strings</source>
        <translation>Bois, cordes en acier</translation>
    </message>
    <message>
        <source>Woodwind instruments</source>
        <translation>Bois</translation>
    </message>
</context>
<context>
    <name>c_instrument_group.group_name</name>
    <message>
        <source>Bowed String Instruments</source>
        <translation>Cordes frottées</translation>
    </message>
    <message>
        <source>Brass Instruments</source>
        <translation>Cuivres</translation>
    </message>
    <message>
        <source>Electronic Instruments</source>
        <translation>Instruments électroniques</translation>
    </message>
    <message>
        <source>Keyboard Instruments</source>
        <translation>Claviers</translation>
    </message>
    <message>
        <source>Pitched Percussion</source>
        <translation>Percussions à hauteur déterminée</translation>
    </message>
    <message>
        <source>Plucked String Instruments</source>
        <translation>Cordes pincées</translation>
    </message>
    <message>
        <source>Unpitched Percussion</source>
        <translation>Percussions à hauteur indéterminée</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Woodwind Instruments</source>
        <translation>Bois</translation>
    </message>
</context>
<context>
    <name>c_instrument_question.question_text</name>
    <message>
        <source>How are its strings tuned?</source>
        <translation>Comment ses cordes sont-elles accordées&#xa0;?</translation>
    </message>
    <message>
        <source>How does the player change the pitch?</source>
        <translation>Comment l’instrumentiste change-t-il la hauteur du son&#xa0;?</translation>
    </message>
    <message>
        <source>How is it held when it is played?</source>
        <translation>Comment le tient-on pour en jouer&#xa0;?</translation>
    </message>
    <message>
        <source>How is the sound made?</source>
        <translation>Comment le son est-il produit&#xa0;?</translation>
    </message>
    <message>
        <source>How many strings does it have?</source>
        <translation>Combien de cordes a-t-il&#xa0;?</translation>
    </message>
    <message>
        <source>In which clef is its music usually written?</source>
        <translation>Dans quelle clé sa musique est-elle habituellement écrite&#xa0;?</translation>
    </message>
    <message>
        <source>To which family of instruments does it belong?</source>
        <translation>À quelle famille d’instruments appartient-il&#xa0;?</translation>
    </message>
    <message>
        <source>What is its body mainly made of?</source>
        <translation>En quoi son corps est-il principalement fait&#xa0;?</translation>
    </message>
    <message>
        <source>What shape is its body?</source>
        <translation>Quelle est la forme de son corps&#xa0;?</translation>
    </message>
</context>
<context>
    <name>c_interval.interval_name</name>
    <message>
        <source>Augmented 10th</source>
        <translation>Dixième augmentée</translation>
    </message>
    <message>
        <source>Augmented 11th</source>
        <translation>Onzième augmentée</translation>
    </message>
    <message>
        <source>Augmented 12th</source>
        <translation>Douzième augmentée</translation>
    </message>
    <message>
        <source>Augmented 13th</source>
        <translation>Treizième augmentée</translation>
    </message>
    <message>
        <source>Augmented 14th</source>
        <translation>Quatorzième augmentée</translation>
    </message>
    <message>
        <source>Augmented 15th</source>
        <translation>Quinzième augmentée</translation>
    </message>
    <message>
        <source>Augmented 2nd</source>
        <translation>Seconde augmentée</translation>
    </message>
    <message>
        <source>Augmented 3rd</source>
        <translation>Tierce augmentée</translation>
    </message>
    <message>
        <source>Augmented 4th</source>
        <translation>Quarte augmentée</translation>
    </message>
    <message>
        <source>Augmented 5th</source>
        <translation>Quinte augmentée</translation>
    </message>
    <message>
        <source>Augmented 6th</source>
        <translation>Sixte augmentée</translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation>Septième augmentée</translation>
    </message>
    <message>
        <source>Augmented 9th</source>
        <translation>Neuvième augmentée</translation>
    </message>
    <message>
        <source>Augmented Octave</source>
        <translation>Octave augmentée</translation>
    </message>
    <message>
        <source>Augmented Unison</source>
        <translation>Unisson augmenté</translation>
    </message>
    <message>
        <source>Compound Tritone</source>
        <translation>Triton redoublé</translation>
    </message>
    <message>
        <source>Diminished 10th</source>
        <translation>Dixième diminuée</translation>
    </message>
    <message>
        <source>Diminished 11th</source>
        <translation>Onzième diminuée</translation>
    </message>
    <message>
        <source>Diminished 12th</source>
        <translation>Douzième diminuée</translation>
    </message>
    <message>
        <source>Diminished 13th</source>
        <translation>Treizième diminuée</translation>
    </message>
    <message>
        <source>Diminished 14th</source>
        <translation>Quatorzième diminuée</translation>
    </message>
    <message>
        <source>Diminished 15th</source>
        <translation>Quinzième diminuée</translation>
    </message>
    <message>
        <source>Diminished 2nd</source>
        <translation>Seconde diminuée</translation>
    </message>
    <message>
        <source>Diminished 3rd</source>
        <translation>Tierce diminuée</translation>
    </message>
    <message>
        <source>Diminished 4th</source>
        <translation>Quarte diminuée</translation>
    </message>
    <message>
        <source>Diminished 5th</source>
        <translation>Quinte diminuée</translation>
    </message>
    <message>
        <source>Diminished 6th</source>
        <translation>Sixte diminuée</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>Septième diminuée</translation>
    </message>
    <message>
        <source>Diminished Octave</source>
        <translation>Octave diminuée</translation>
    </message>
    <message>
        <source>Diminished Unison</source>
        <translation>Unisson diminué</translation>
    </message>
    <message>
        <source>Diminshed 9th</source>
        <translation>Neuvième diminuée</translation>
    </message>
    <message>
        <source>Double Augmented 10th</source>
        <translation>Dixième doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 11th</source>
        <translation>Onzième doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 12th</source>
        <translation>Douzième doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 13th</source>
        <translation>Treizième doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 14th</source>
        <translation>Quatorzième doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 15th</source>
        <translation>Quinzième doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 2nd</source>
        <translation>Seconde doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 3rd</source>
        <translation>Tierce doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 4th</source>
        <translation>Quarte doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 5th</source>
        <translation>Quinte doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 6th</source>
        <translation>Sixte doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 7th</source>
        <translation>Septième doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented 9th</source>
        <translation>Neuvième doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented Octave</source>
        <translation>Octave doublement augmentée</translation>
    </message>
    <message>
        <source>Double Augmented Unison</source>
        <translation>Unisson doublement augmenté</translation>
    </message>
    <message>
        <source>Double Diminished 10th</source>
        <translation>Dixième doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 11th</source>
        <translation>Onzième doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 12th</source>
        <translation>Douzième doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 13th</source>
        <translation>Treizième doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 14th</source>
        <translation>Quatorzième doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 15th</source>
        <translation>Quinzième doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 2nd</source>
        <translation>Seconde doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 3rd</source>
        <translation>Tierce doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 4th</source>
        <translation>Quarte doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 5th</source>
        <translation>Quinte doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 6th</source>
        <translation>Sixte doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished 7th</source>
        <translation>Septième doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished Octave</source>
        <translation>Octave doublement diminuée</translation>
    </message>
    <message>
        <source>Double Diminished Unison</source>
        <translation>Unisson doublement diminué</translation>
    </message>
    <message>
        <source>Double Diminshed 9th</source>
        <translation>Neuvième doublement diminuée</translation>
    </message>
    <message>
        <source>Major 10th</source>
        <translation>Dixième majeure</translation>
    </message>
    <message>
        <source>Major 13th</source>
        <translation>Treizième majeure</translation>
    </message>
    <message>
        <source>Major 14th</source>
        <translation>Quatorzième majeure</translation>
    </message>
    <message>
        <source>Major 2nd</source>
        <translation>Seconde majeure</translation>
    </message>
    <message>
        <source>Major 3rd</source>
        <translation>Tierce majeure</translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation>Sixte majeure</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation>Neuvième majeure</translation>
    </message>
    <message>
        <source>Minor 10th</source>
        <translation>Dixième mineure</translation>
    </message>
    <message>
        <source>Minor 13th</source>
        <translation>Treizième mineure</translation>
    </message>
    <message>
        <source>Minor 14th</source>
        <translation>Quatorzième mineure</translation>
    </message>
    <message>
        <source>Minor 2nd</source>
        <translation>Seconde mineure</translation>
    </message>
    <message>
        <source>Minor 3rd</source>
        <translation>Tierce mineure</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>Sixte mineure</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation>Neuvième mineure</translation>
    </message>
    <message>
        <source>Perfect 11th</source>
        <translation>Onzième juste</translation>
    </message>
    <message>
        <source>Perfect 12th</source>
        <translation>Douzième juste</translation>
    </message>
    <message>
        <source>Perfect 15th</source>
        <translation>Quinzième juste</translation>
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
        <source>Perfect Octave</source>
        <translation>Octave juste</translation>
    </message>
    <message>
        <source>Perfect Unison</source>
        <translation>Unisson juste</translation>
    </message>
    <message>
        <source>Quadruple Augmented 10th</source>
        <translation>Dixième quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 11th</source>
        <translation>Onzième quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 12th</source>
        <translation>Douzième quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 13th</source>
        <translation>Treizième quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 14th</source>
        <translation>Quatorzième quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 15th</source>
        <translation>Quinzième quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 2nd</source>
        <translation>Seconde quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 3rd</source>
        <translation>Tierce quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 4th</source>
        <translation>Quarte quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 5th</source>
        <translation>Quinte quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 6th</source>
        <translation>Sixte quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 7th</source>
        <translation>Septième quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented 9th</source>
        <translation>Neuvième quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented Octave</source>
        <translation>Octave quadruplement augmentée</translation>
    </message>
    <message>
        <source>Quadruple Augmented Unison</source>
        <translation>Unisson quadruplement augmenté</translation>
    </message>
    <message>
        <source>Quadruple Diminished 10th</source>
        <translation>Dixième quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 11th</source>
        <translation>Onzième quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 12th</source>
        <translation>Douzième quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 13th</source>
        <translation>Treizième quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 14th</source>
        <translation>Quatorzième quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 15th</source>
        <translation>Quinzième quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 2nd</source>
        <translation>Seconde quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 3rd</source>
        <translation>Tierce quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 4th</source>
        <translation>Quarte quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 5th</source>
        <translation>Quinte quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 6th</source>
        <translation>Sixte quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished 7th</source>
        <translation>Septième quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished Octave</source>
        <translation>Octave quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quadruple Diminished Unison</source>
        <translation>Unisson quadruplement diminué</translation>
    </message>
    <message>
        <source>Quadruple Diminshed 9th</source>
        <translation>Neuvième quadruplement diminuée</translation>
    </message>
    <message>
        <source>Quintuple Augmented 11th</source>
        <translation>Onzième quintuplement augmentée</translation>
    </message>
    <message>
        <source>Quintuple Augmented 4th</source>
        <translation>Quarte quintuplement augmentée</translation>
    </message>
    <message>
        <source>Quintuple Diminished 12th</source>
        <translation>Douzième quintuplement diminuée</translation>
    </message>
    <message>
        <source>Quintuple Diminished 5th</source>
        <translation>Quinte quintuplement diminuée</translation>
    </message>
    <message>
        <source>Triple Augmented 10th</source>
        <translation>Dixième triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 11th</source>
        <translation>Onzième triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 12th</source>
        <translation>Douzième triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 13th</source>
        <translation>Treizième triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 14th</source>
        <translation>Quatorzième triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 15th</source>
        <translation>Quinzième triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 2nd</source>
        <translation>Seconde triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 3rd</source>
        <translation>Tierce triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 4th</source>
        <translation>Quarte triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 5th</source>
        <translation>Quinte triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 6th</source>
        <translation>Sixte triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 7th</source>
        <translation>Septième triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented 9th</source>
        <translation>Neuvième triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented Octave</source>
        <translation>Octave triplement augmentée</translation>
    </message>
    <message>
        <source>Triple Augmented Unison</source>
        <translation>Unisson triplement augmenté</translation>
    </message>
    <message>
        <source>Triple Diminished 10th</source>
        <translation>Dixième triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 11th</source>
        <translation>Onzième triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 12th</source>
        <translation>Douzième triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 13th</source>
        <translation>Treizième triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 14th</source>
        <translation>Quatorzième triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 15th</source>
        <translation>Quinzième triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 2nd</source>
        <translation>Seconde triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 3rd</source>
        <translation>Tierce triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 4th</source>
        <translation>Quarte triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 5th</source>
        <translation>Quinte triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 6th</source>
        <translation>Sixte triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished 7th</source>
        <translation>Septième triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished Octave</source>
        <translation>Octave triplement diminuée</translation>
    </message>
    <message>
        <source>Triple Diminished Unison</source>
        <translation>Unisson triplement diminué</translation>
    </message>
    <message>
        <source>Triple Diminshed 9th</source>
        <translation>Neuvième triplement diminuée</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Triton</translation>
    </message>
</context>
<context>
    <name>c_interval.short_name</name>
    <message>
        <source>Augmented 10th</source>
        <translation>10e augmentée</translation>
    </message>
    <message>
        <source>Augmented 11th</source>
        <translation>11e augmentée</translation>
    </message>
    <message>
        <source>Augmented 12th</source>
        <translation>12e augmentée</translation>
    </message>
    <message>
        <source>Augmented 13th</source>
        <translation>13e augmentée</translation>
    </message>
    <message>
        <source>Augmented 14th</source>
        <translation>14e augmentée</translation>
    </message>
    <message>
        <source>Augmented 15th</source>
        <translation>15e augmentée</translation>
    </message>
    <message>
        <source>Augmented 2nd</source>
        <translation>2de augmentée</translation>
    </message>
    <message>
        <source>Augmented 3rd</source>
        <translation>3ce augmentée</translation>
    </message>
    <message>
        <source>Augmented 4th</source>
        <translation>4te augmentée</translation>
    </message>
    <message>
        <source>Augmented 5th</source>
        <translation>5te augmentée</translation>
    </message>
    <message>
        <source>Augmented 6th</source>
        <translation>6te augmentée</translation>
    </message>
    <message>
        <source>Augmented 7th</source>
        <translation>7e augmentée</translation>
    </message>
    <message>
        <source>Augmented 9th</source>
        <translation>9e augmentée</translation>
    </message>
    <message>
        <source>Augmented Octave</source>
        <translation>8ve augmentée</translation>
    </message>
    <message>
        <source>Augmented Unison</source>
        <translation>Unisson augmenté</translation>
    </message>
    <message>
        <source>Comp. Tritone</source>
        <translation>11e augm.</translation>
    </message>
    <message>
        <source>Diminished 10th</source>
        <translation>10e diminuée</translation>
    </message>
    <message>
        <source>Diminished 11th</source>
        <translation>11e diminuée</translation>
    </message>
    <message>
        <source>Diminished 12th</source>
        <translation>12e diminuée</translation>
    </message>
    <message>
        <source>Diminished 13th</source>
        <translation>13e diminuée</translation>
    </message>
    <message>
        <source>Diminished 14th</source>
        <translation>14e diminuée</translation>
    </message>
    <message>
        <source>Diminished 15th</source>
        <translation>15e diminuée</translation>
    </message>
    <message>
        <source>Diminished 2nd</source>
        <translation>2de diminuée</translation>
    </message>
    <message>
        <source>Diminished 3rd</source>
        <translation>3ce diminuée</translation>
    </message>
    <message>
        <source>Diminished 4th</source>
        <translation>4te diminuée</translation>
    </message>
    <message>
        <source>Diminished 5th</source>
        <translation>5te diminuée</translation>
    </message>
    <message>
        <source>Diminished 6th</source>
        <translation>6te diminuée</translation>
    </message>
    <message>
        <source>Diminished 7th</source>
        <translation>7e diminuée</translation>
    </message>
    <message>
        <source>Diminished 9th</source>
        <translation>9e diminuée</translation>
    </message>
    <message>
        <source>Diminished Octave</source>
        <translation>8ve diminuée</translation>
    </message>
    <message>
        <source>Diminished Unison</source>
        <translation>Unisson diminué</translation>
    </message>
    <message>
        <source>Double Aug. 10th</source>
        <translation>10e doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 11th</source>
        <translation>11e doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 12th</source>
        <translation>12e doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 13th</source>
        <translation>13e doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 14th</source>
        <translation>14e doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 15th</source>
        <translation>15e doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 2nd</source>
        <translation>2de doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 3rd</source>
        <translation>3ce doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 4th</source>
        <translation>4te doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 5th</source>
        <translation>5te doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 6th</source>
        <translation>6te doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 7th</source>
        <translation>7e doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. 9th</source>
        <translation>9e doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. Octave</source>
        <translation>8ve doubl. augm.</translation>
    </message>
    <message>
        <source>Double Aug. Unison</source>
        <translation>Unisson doubl. augm.</translation>
    </message>
    <message>
        <source>Double Dim. 10th</source>
        <translation>10e doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 11th</source>
        <translation>11e doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 12th</source>
        <translation>12e doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 13th</source>
        <translation>13e doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 14th</source>
        <translation>14e doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 15th</source>
        <translation>15e doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 2nd</source>
        <translation>2de doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 3rd</source>
        <translation>3ce doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 4th</source>
        <translation>4te doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 5th</source>
        <translation>5te doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 6th</source>
        <translation>6te doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 7th</source>
        <translation>7e doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. 9th</source>
        <translation>9e doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. Octave</source>
        <translation>8ve doubl. dim.</translation>
    </message>
    <message>
        <source>Double Dim. Unison</source>
        <translation>Unisson doubl. dim.</translation>
    </message>
    <message>
        <source>Major 10th</source>
        <translation>10e majeure</translation>
    </message>
    <message>
        <source>Major 13th</source>
        <translation>13e majeure</translation>
    </message>
    <message>
        <source>Major 14th</source>
        <translation>14e majeure</translation>
    </message>
    <message>
        <source>Major 2nd</source>
        <translation>2de majeure</translation>
    </message>
    <message>
        <source>Major 3rd</source>
        <translation>3ce majeure</translation>
    </message>
    <message>
        <source>Major 6th</source>
        <translation>6te majeure</translation>
    </message>
    <message>
        <source>Major 7th</source>
        <translation>7e majeure</translation>
    </message>
    <message>
        <source>Major 9th</source>
        <translation>9e majeure</translation>
    </message>
    <message>
        <source>Minor 10th</source>
        <translation>10e mineure</translation>
    </message>
    <message>
        <source>Minor 13th</source>
        <translation>13e mineure</translation>
    </message>
    <message>
        <source>Minor 14th</source>
        <translation>14e mineure</translation>
    </message>
    <message>
        <source>Minor 2nd</source>
        <translation>2de mineure</translation>
    </message>
    <message>
        <source>Minor 3rd</source>
        <translation>3ce mineure</translation>
    </message>
    <message>
        <source>Minor 6th</source>
        <translation>6te mineure</translation>
    </message>
    <message>
        <source>Minor 7th</source>
        <translation>7e mineure</translation>
    </message>
    <message>
        <source>Minor 9th</source>
        <translation>9e mineure</translation>
    </message>
    <message>
        <source>Perfect 11th</source>
        <translation>11e juste</translation>
    </message>
    <message>
        <source>Perfect 12th</source>
        <translation>12e juste</translation>
    </message>
    <message>
        <source>Perfect 15th</source>
        <translation>15e juste</translation>
    </message>
    <message>
        <source>Perfect 4th</source>
        <translation>4te juste</translation>
    </message>
    <message>
        <source>Perfect 5th</source>
        <translation>5te juste</translation>
    </message>
    <message>
        <source>Perfect Octave</source>
        <translation>8ve juste</translation>
    </message>
    <message>
        <source>Perfect Unison</source>
        <translation>Unisson juste</translation>
    </message>
    <message>
        <source>Quad. Aug. 10th</source>
        <translation>10e quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 11th</source>
        <translation>11e quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 12th</source>
        <translation>12e quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 13th</source>
        <translation>13e quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 14th</source>
        <translation>14e quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 15th</source>
        <translation>15e quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 2nd</source>
        <translation>2de quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 3rd</source>
        <translation>3ce quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 4th</source>
        <translation>4te quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 5th</source>
        <translation>5te quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 6th</source>
        <translation>6te quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 7th</source>
        <translation>7e quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. 9th</source>
        <translation>9e quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. Octave</source>
        <translation>8ve quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Aug. Unison</source>
        <translation>Unisson quadr. augm.</translation>
    </message>
    <message>
        <source>Quad. Dim. 10th</source>
        <translation>10e quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 11th</source>
        <translation>11e quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 12th</source>
        <translation>12e quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 13th</source>
        <translation>13e quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 14th</source>
        <translation>14e quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 15th</source>
        <translation>15e quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 2nd</source>
        <translation>2de quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 3rd</source>
        <translation>3ce quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 4th</source>
        <translation>4te quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 5th</source>
        <translation>5te quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 6th</source>
        <translation>6te quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 7th</source>
        <translation>7e quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. 9th</source>
        <translation>9e quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. Octave</source>
        <translation>8ve quadr. dim.</translation>
    </message>
    <message>
        <source>Quad. Dim. Unison</source>
        <translation>Unisson quadr. dim.</translation>
    </message>
    <message>
        <source>Quin. Aug. 11th</source>
        <translation>11e quint. augm.</translation>
    </message>
    <message>
        <source>Quin. Aug. 4th</source>
        <translation>4te quint. augm.</translation>
    </message>
    <message>
        <source>Quin. Dim. 12th</source>
        <translation>12e quint. dim.</translation>
    </message>
    <message>
        <source>Quin. Dim. 5th</source>
        <translation>5te quint. dim.</translation>
    </message>
    <message>
        <source>Triple Aug. 10th</source>
        <translation>10e tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 11th</source>
        <translation>11e tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 12th</source>
        <translation>12e tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 13th</source>
        <translation>13e tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 14th</source>
        <translation>14e tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 15th</source>
        <translation>15e tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 2nd</source>
        <translation>2de tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 3rd</source>
        <translation>3ce tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 4th</source>
        <translation>4te tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 5th</source>
        <translation>5te tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 6th</source>
        <translation>6te tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 7th</source>
        <translation>7e tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. 9th</source>
        <translation>9e tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. Octave</source>
        <translation>8ve tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Aug. Unison</source>
        <translation>Unisson tripl. augm.</translation>
    </message>
    <message>
        <source>Triple Dim. 10th</source>
        <translation>10e tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 11th</source>
        <translation>11e tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 12th</source>
        <translation>12e tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 13th</source>
        <translation>13e tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 14th</source>
        <translation>14e tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 15th</source>
        <translation>15e tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 2nd</source>
        <translation>2de tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 3rd</source>
        <translation>3ce tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 4th</source>
        <translation>4te tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 5th</source>
        <translation>5te tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 6th</source>
        <translation>6te tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 7th</source>
        <translation>7e tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. 9th</source>
        <translation>9e tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. Octave</source>
        <translation>8ve tripl. dim.</translation>
    </message>
    <message>
        <source>Triple Dim. Unison</source>
        <translation>Unisson tripl. dim.</translation>
    </message>
    <message>
        <source>Tritone</source>
        <translation>Triton</translation>
    </message>
</context>
<context>
    <name>c_meter_type.meter_type_name</name>
    <message>
        <source>Compound Duple</source>
        <translation>Composée à deux temps</translation>
    </message>
    <message>
        <source>Compound Quadruple</source>
        <translation>Composée à quatre temps</translation>
    </message>
    <message>
        <source>Compound Triple</source>
        <translation>Composée à trois temps</translation>
    </message>
    <message>
        <source>Irregular Decuple</source>
        <translation>Irrégulière à dix temps</translation>
    </message>
    <message>
        <source>Irregular Octuple</source>
        <translation>Irrégulière à huit temps</translation>
    </message>
    <message>
        <source>Irregular Quintuple</source>
        <translation>Irrégulière à cinq temps</translation>
    </message>
    <message>
        <source>Irregular Septuple</source>
        <translation>Irrégulière à sept temps</translation>
    </message>
    <message>
        <source>Simple Duple</source>
        <translation>Simple à deux temps</translation>
    </message>
    <message>
        <source>Simple Quadruple</source>
        <translation>Simple à quatre temps</translation>
    </message>
    <message>
        <source>Simple Single</source>
        <translation>Simple à un temps</translation>
    </message>
    <message>
        <source>Simple Triple</source>
        <translation>Simple à trois temps</translation>
    </message>
</context>
<context>
    <name>c_music_genre.genre_name</name>
    <message>
        <source>Art song</source>
        <translation>Mélodie</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Chamber music</source>
        <translation>Musique de chambre</translation>
    </message>
    <message>
        <source>Concerto</source>
        <translation>Concerto</translation>
    </message>
    <message>
        <source>Film music</source>
        <translation>Musique de film</translation>
    </message>
    <message>
        <source>Folk</source>
        <translation>Musique traditionnelle</translation>
    </message>
    <message>
        <source>Hymn</source>
        <translation>Hymne</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>Musical theatre</source>
        <translation>Comédie musicale</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opéra</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Sonata</source>
        <translation>Sonate</translation>
    </message>
    <message>
        <source>Symphony</source>
        <translation>Symphonie</translation>
    </message>
</context>
<context>
    <name>c_music_period.broader_period_name</name>
    <message>
        <source>Common practice</source>
        <translation>Ère tonale</translation>
    </message>
    <message>
        <source>Early music</source>
        <translation>Musique ancienne</translation>
    </message>
    <message>
        <source>Twentieth century</source>
        <translation>XXe siècle</translation>
    </message>
    <message>
        <source>Twenty-first century</source>
        <translation>XXIe siècle</translation>
    </message>
</context>
<context>
    <name>c_music_period.music_period_name</name>
    <message>
        <source>Baroque</source>
        <translation>Baroque</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Contemporary</source>
        <translation>Contemporaine</translation>
    </message>
    <message>
        <source>Impressionist</source>
        <translation>Impressionniste</translation>
    </message>
    <message>
        <source>Medieval</source>
        <translation>Médiévale</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Postmodern</source>
        <translation>Postmoderne</translation>
    </message>
    <message>
        <source>Renaissance</source>
        <translation>Renaissance</translation>
    </message>
    <message>
        <source>Romantic</source>
        <translation>Romantique</translation>
    </message>
</context>
<context>
    <name>c_ornament.orn_desc</name>
    <message>
        <source>A crushed note with a stroke through its stem, played as quickly as possible before the main note.</source>
        <translation>Une petite note barrée sur la hampe, jouée le plus vite possible avant la note principale.</translation>
    </message>
    <message>
        <source>A leaning note on the beat that takes half the value of the main note and resolves to it.</source>
        <translation>Une note d’appui sur le temps qui prend la moitié de la valeur de la note principale et se résout sur elle.</translation>
    </message>
    <message>
        <source>A rapid alternation of the written note with the note above it, for the length of the note.</source>
        <translation>Une alternance rapide de la note écrite et de la note supérieure, pendant toute la durée de la note.</translation>
    </message>
    <message>
        <source>A slide from the first note to the second through all the notes between.</source>
        <translation>Un glissement de la première note à la seconde en passant par toutes les notes intermédiaires.</translation>
    </message>
    <message>
        <source>The note above, the written note, the note below and the written note again.</source>
        <translation>La note supérieure, la note écrite, la note inférieure et de nouveau la note écrite.</translation>
    </message>
    <message>
        <source>The note below, the written note, the note above and the written note again.</source>
        <translation>La note inférieure, la note écrite, la note supérieure et de nouveau la note écrite.</translation>
    </message>
    <message>
        <source>The note repeated rapidly: each stroke through the stem halves the value of the repeated notes.</source>
        <translation>La note répétée rapidement&#xa0;: chaque barre sur la hampe divise par deux la valeur des notes répétées.</translation>
    </message>
    <message>
        <source>The notes of the chord spread upwards one after another, like a harp, instead of together.</source>
        <translation>Les notes de l’accord égrenées de bas en haut l’une après l’autre, comme à la harpe, au lieu d’être jouées ensemble.</translation>
    </message>
    <message>
        <source>The written note, the note above it and the written note again, played quickly on the beat.</source>
        <translation>La note écrite, la note supérieure et de nouveau la note écrite, jouées rapidement sur le temps.</translation>
    </message>
    <message>
        <source>The written note, the note below it and the written note again, played quickly on the beat.</source>
        <translation>La note écrite, la note inférieure et de nouveau la note écrite, jouées rapidement sur le temps.</translation>
    </message>
    <message>
        <source>Two quick grace notes rising by step to the main note.</source>
        <translation>Deux petites notes rapides qui montent par degrés conjoints vers la note principale.</translation>
    </message>
</context>
<context>
    <name>c_ornament.question_text</name>
    <message>
        <source>Acciaccatura</source>
        <translation>Acciaccatura</translation>
    </message>
    <message>
        <source>Appoggiatura</source>
        <translation>Appoggiature</translation>
    </message>
    <message>
        <source>Arpeggiation</source>
        <translation>Arpègement</translation>
    </message>
    <message>
        <source>Glissando</source>
        <translation>Glissando</translation>
    </message>
    <message>
        <source>Inverted turn</source>
        <translation>Gruppetto inversé</translation>
    </message>
    <message>
        <source>Lower mordent</source>
        <translation>Mordant inférieur</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Coulé</translation>
    </message>
    <message>
        <source>Tremolo</source>
        <translation>Trémolo</translation>
    </message>
    <message>
        <source>Trill</source>
        <translation>Trille</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Gruppetto</translation>
    </message>
    <message>
        <source>Upper mordent</source>
        <translation>Mordant supérieur</translation>
    </message>
</context>
<context>
    <name>c_polrhy_pattern.pattern_name</name>
    <message>
        <source>2:3 (two against three)</source>
        <translation>2:3 (deux contre trois)</translation>
    </message>
    <message>
        <source>2:5 (two against five)</source>
        <translation>2:5 (deux contre cinq)</translation>
    </message>
    <message>
        <source>3:2 (three against two)</source>
        <translation>3:2 (trois contre deux)</translation>
    </message>
    <message>
        <source>3:4 (three against four)</source>
        <translation>3:4 (trois contre quatre)</translation>
    </message>
    <message>
        <source>3:5 (three against five)</source>
        <translation>3:5 (trois contre cinq)</translation>
    </message>
    <message>
        <source>4:3 (four against three)</source>
        <translation>4:3 (quatre contre trois)</translation>
    </message>
    <message>
        <source>4:5 (four against five)</source>
        <translation>4:5 (quatre contre cinq)</translation>
    </message>
    <message>
        <source>5:4 (five against four)</source>
        <translation>5:4 (cinq contre quatre)</translation>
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
        <translation>Les douze demi-tons de l’octave.</translation>
    </message>
    <message>
        <source>Eight notes alternating semitones and tones, starting with a semitone.</source>
        <translation>Huit notes alternant demi-tons et tons, en commençant par un demi-ton.</translation>
    </message>
    <message>
        <source>Eight notes alternating tones and semitones, starting with a tone.</source>
        <translation>Huit notes alternant tons et demi-tons, en commençant par un ton.</translation>
    </message>
    <message>
        <source>Five notes: the major scale without its fourth and seventh degrees.</source>
        <translation>Cinq notes&#xa0;: la gamme majeure sans ses quatrième et septième degrés.</translation>
    </message>
    <message>
        <source>Five notes: the natural minor scale without its second and sixth degrees.</source>
        <translation>Cinq notes&#xa0;: la gamme mineure naturelle sans ses deuxième et sixième degrés.</translation>
    </message>
    <message>
        <source>Mixolydian with a passing major seventh, eight notes so that chord tones fall on the beats.</source>
        <translation>Le mixolydien avec une septième majeure de passage&#xa0;: huit notes, pour que les notes de l’accord tombent sur les temps.</translation>
    </message>
    <message>
        <source>Six notes a whole tone apart.</source>
        <translation>Six notes séparées chacune d’un ton.</translation>
    </message>
    <message>
        <source>The church mode on the fifth degree of the major scale: major with a minor seventh.</source>
        <translation>Le mode ecclésiastique sur le cinquième degré de la gamme majeure&#xa0;: majeur avec une septième mineure.</translation>
    </message>
    <message>
        <source>The church mode on the first degree of the major scale, the same notes as the major scale.</source>
        <translation>Le mode ecclésiastique sur le premier degré de la gamme majeure, avec les mêmes notes que la gamme majeure.</translation>
    </message>
    <message>
        <source>The church mode on the fourth degree of the major scale: major with an augmented fourth.</source>
        <translation>Le mode ecclésiastique sur le quatrième degré de la gamme majeure&#xa0;: majeur avec une quarte augmentée.</translation>
    </message>
    <message>
        <source>The church mode on the second degree of the major scale: minor with a major sixth.</source>
        <translation>Le mode ecclésiastique sur le deuxième degré de la gamme majeure&#xa0;: mineur avec une sixte majeure.</translation>
    </message>
    <message>
        <source>The church mode on the seventh degree of the major scale: diminished fifth above its tonic.</source>
        <translation>Le mode ecclésiastique sur le septième degré de la gamme majeure&#xa0;: quinte diminuée au-dessus de sa tonique.</translation>
    </message>
    <message>
        <source>The church mode on the sixth degree of the major scale, the same notes as the natural minor.</source>
        <translation>Le mode ecclésiastique sur le sixième degré de la gamme majeure, avec les mêmes notes que la gamme mineure naturelle.</translation>
    </message>
    <message>
        <source>The church mode on the third degree of the major scale: minor with a minor second.</source>
        <translation>Le mode ecclésiastique sur le troisième degré de la gamme majeure&#xa0;: mineur avec une seconde mineure.</translation>
    </message>
    <message>
        <source>The fourth mode of the melodic minor: major with an augmented fourth and a minor seventh.</source>
        <translation>Le quatrième mode de la mineure mélodique&#xa0;: majeur avec une quarte augmentée et une septième mineure.</translation>
    </message>
    <message>
        <source>The harmonic minor scale: natural minor with a raised seventh degree, leaving an augmented second between the sixth and seventh.</source>
        <translation>La gamme mineure harmonique&#xa0;: la mineure naturelle au septième degré haussé, ce qui laisse une seconde augmentée entre le sixième et le septième degré.</translation>
    </message>
    <message>
        <source>The major scale with a passing sharp fifth, eight notes so that chord tones fall on the beats.</source>
        <translation>La gamme majeure avec une quinte augmentée de passage&#xa0;: huit notes, pour que les notes de l’accord tombent sur les temps.</translation>
    </message>
    <message>
        <source>The major scale: tones and semitones T T S T T T S.</source>
        <translation>La gamme majeure&#xa0;: tons et demi-tons T T S T T T S.</translation>
    </message>
    <message>
        <source>The melodic minor scale: sixth and seventh degrees raised going up, natural minor coming down.</source>
        <translation>La gamme mineure mélodique&#xa0;: sixième et septième degrés haussés en montant, mineure naturelle en descendant.</translation>
    </message>
    <message>
        <source>The minor pentatonic scale with the flattened fifth added.</source>
        <translation>La gamme pentatonique mineure avec la quinte diminuée ajoutée.</translation>
    </message>
    <message>
        <source>The natural minor scale, the notes of the key signature from the sixth degree of the relative major.</source>
        <translation>La gamme mineure naturelle&#xa0;: les notes de l’armure à partir du sixième degré du relatif majeur.</translation>
    </message>
    <message>
        <source>The seventh mode of the melodic minor: every tension of a dominant seventh altered, flat and sharp ninth, flat fifth and sharp fifth.</source>
        <translation>Le septième mode de la mineure mélodique&#xa0;: toutes les tensions d’une septième de dominante altérées, neuvième bémol et dièse, quinte bémol et dièse.</translation>
    </message>
    <message>
        <source>The sixth mode of the melodic minor: Locrian with a major second, over a minor seventh flat five chord.</source>
        <translation>Le sixième mode de la mineure mélodique&#xa0;: le locrien avec une seconde majeure, sur un accord de septième mineure quinte bémol.</translation>
    </message>
</context>
<context>
    <name>c_scale.scale_name</name>
    <message>
        <source>Aeolian Mode</source>
        <translation>Mode éolien</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>Altérée</translation>
    </message>
    <message>
        <source>Bebop Dominant</source>
        <translation>Bebop dominante</translation>
    </message>
    <message>
        <source>Bebop Major</source>
        <translation>Bebop majeure</translation>
    </message>
    <message>
        <source>Blues Scale</source>
        <translation>Gamme blues</translation>
    </message>
    <message>
        <source>Chromatic</source>
        <translation>Chromatique</translation>
    </message>
    <message>
        <source>Dorian Mode</source>
        <translation>Mode dorien</translation>
    </message>
    <message>
        <source>Half-Diminished (Locrian #2)</source>
        <translation>Demi-diminuée (locrien #2)</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Mineure harmonique</translation>
    </message>
    <message>
        <source>Ionian Mode</source>
        <translation>Mode ionien</translation>
    </message>
    <message>
        <source>Locrian Mode</source>
        <translation>Mode locrien</translation>
    </message>
    <message>
        <source>Lydian Dominant</source>
        <translation>Lydienne dominante</translation>
    </message>
    <message>
        <source>Lydian Mode</source>
        <translation>Mode lydien</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeure</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentatonique majeure</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Mineure mélodique</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatonique mineure</translation>
    </message>
    <message>
        <source>Mixolydian Mode</source>
        <translation>Mode mixolydien</translation>
    </message>
    <message>
        <source>Natural Minor</source>
        <translation>Mineure naturelle</translation>
    </message>
    <message>
        <source>Octatonic (Half-Whole)</source>
        <translation>Octatonique (demi-ton, ton)</translation>
    </message>
    <message>
        <source>Octatonic (Whole-Half)</source>
        <translation>Octatonique (ton, demi-ton)</translation>
    </message>
    <message>
        <source>Phrygian Mode</source>
        <translation>Mode phrygien</translation>
    </message>
    <message>
        <source>Whole Tone</source>
        <translation>Par tons</translation>
    </message>
</context>
<context>
    <name>c_symbol.answer_1</name>
    <message>
        <source>A half note, two crotchet beats long</source>
        <translation>Une blanche, d’une durée de deux noires</translation>
    </message>
    <message>
        <source>A note one and a half crotchet beats long</source>
        <translation>Une note d’une durée d’une noire et demie</translation>
    </message>
    <message>
        <source>A quarter note, one crotchet beat long</source>
        <translation>Une noire, d’une durée d’un temps de noire</translation>
    </message>
    <message>
        <source>A whole note, four crotchet beats long</source>
        <translation>Une ronde, d’une durée de quatre noires</translation>
    </message>
    <message>
        <source>Alternate rapidly between the note and the note above</source>
        <translation>Alterner rapidement la note et la note supérieure</translation>
    </message>
    <message>
        <source>As soft as possible</source>
        <translation>Aussi doux que possible</translation>
    </message>
    <message>
        <source>Cancel an earlier sharp or flat</source>
        <translation>Annuler un dièse ou un bémol précédent</translation>
    </message>
    <message>
        <source>Da capo: go back to the beginning</source>
        <translation>Da capo&#xa0;: revenir au début</translation>
    </message>
    <message>
        <source>Gradually getting louder</source>
        <translation>De plus en plus fort</translation>
    </message>
    <message>
        <source>Gradually getting slower</source>
        <translation>De plus en plus lent</translation>
    </message>
    <message>
        <source>Gradually getting softer</source>
        <translation>De plus en plus doux</translation>
    </message>
    <message>
        <source>Hold the note or rest longer than its written value</source>
        <translation>Tenir la note ou le silence plus longtemps que sa valeur écrite</translation>
    </message>
    <message>
        <source>Join two notes of the same pitch into one longer sound</source>
        <translation>Relier deux notes de même hauteur en un son plus long</translation>
    </message>
    <message>
        <source>Jump to the closing section, the coda</source>
        <translation>Sauter à la section finale, la coda</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Loud, then at once soft</source>
        <translation>Fort, puis aussitôt doux</translation>
    </message>
    <message>
        <source>Lower the note by a semitone</source>
        <translation>Baisser la note d’un demi-ton</translation>
    </message>
    <message>
        <source>Lower the note by two semitones</source>
        <translation>Baisser la note de deux demi-tons</translation>
    </message>
    <message>
        <source>Moderately loud</source>
        <translation>Moyennement fort</translation>
    </message>
    <message>
        <source>Play an octave higher than written</source>
        <translation>Jouer une octave au-dessus de la hauteur écrite</translation>
    </message>
    <message>
        <source>Play at sixty crotchet beats per minute</source>
        <translation>Jouer à soixante noires par minute</translation>
    </message>
    <message>
        <source>Play the first-time bar before the repeat and the second-time bar after it</source>
        <translation>Jouer la mesure de première fois avant la reprise et celle de deuxième fois après</translation>
    </message>
    <message>
        <source>Raise the note by a semitone</source>
        <translation>Hausser la note d’un demi-ton</translation>
    </message>
    <message>
        <source>Raise the note by two semitones</source>
        <translation>Hausser la note de deux demi-tons</translation>
    </message>
    <message>
        <source>Return to the first speed of the piece</source>
        <translation>Revenir au premier mouvement du morceau</translation>
    </message>
    <message>
        <source>Short and detached</source>
        <translation>Court et détaché</translation>
    </message>
    <message>
        <source>Silence for a quarter of a crotchet beat</source>
        <translation>Silence d’un quart de temps de noire</translation>
    </message>
    <message>
        <source>Silence for a whole bar</source>
        <translation>Silence d’une mesure entière</translation>
    </message>
    <message>
        <source>Silence for two crotchet beats</source>
        <translation>Silence de deux temps de noire</translation>
    </message>
    <message>
        <source>Slightly separated, between legato and staccato</source>
        <translation>Légèrement séparé, entre legato et staccato</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Strongly marked and accented</source>
        <translation>Fortement marqué et accentué</translation>
    </message>
    <message>
        <source>Take a breath here</source>
        <translation>Respirer ici</translation>
    </message>
    <message>
        <source>The end of the piece</source>
        <translation>La fin du morceau</translation>
    </message>
    <message>
        <source>The key of D major or B minor</source>
        <translation>La tonalité de ré majeur ou de si mineur</translation>
    </message>
    <message>
        <source>The key of F major or D minor</source>
        <translation>La tonalité de fa majeur ou de ré mineur</translation>
    </message>
    <message>
        <source>The middle line of the staff is middle C</source>
        <translation>La ligne du milieu de la portée est le do 3</translation>
    </message>
    <message>
        <source>The note above, the note, the note below and the note</source>
        <translation>La note supérieure, la note, la note inférieure et la note</translation>
    </message>
    <message>
        <source>The note below, the note, the note above and the note</source>
        <translation>La note inférieure, la note, la note supérieure et la note</translation>
    </message>
    <message>
        <source>The note, the note below and the note again, quickly</source>
        <translation>La note, la note inférieure et de nouveau la note, rapidement</translation>
    </message>
    <message>
        <source>The place where the piece ends after a repeat</source>
        <translation>L’endroit où le morceau se termine après une reprise</translation>
    </message>
    <message>
        <source>The second line of the staff is the G above middle C</source>
        <translation>La deuxième ligne de la portée est le sol au-dessus du do 3</translation>
    </message>
    <message>
        <source>The start of a section to be repeated</source>
        <translation>Le début d’une section à reprendre</translation>
    </message>
    <message>
        <source>Three crotchet beats in every bar</source>
        <translation>Trois temps de noire par mesure</translation>
    </message>
    <message>
        <source>Very short and detached</source>
        <translation>Très court et détaché</translation>
    </message>
    <message>
        <source>Very soft</source>
        <translation>Très doux</translation>
    </message>
    <message>
        <source>A short break in the music</source>
        <translation>Une courte interruption de la musique</translation>
    </message>
    <message>
        <source>A sixteenth note, a quarter of a crotchet beat long</source>
        <translation>Une double croche, d’une durée d’un quart de noire</translation>
    </message>
    <message>
        <source>A sudden increase of loudness</source>
        <translation>Une augmentation soudaine de l’intensité</translation>
    </message>
    <message>
        <source>A sudden strong accent on one note</source>
        <translation>Un fort accent soudain sur une note</translation>
    </message>
    <message>
        <source>An eighth note, half a crotchet beat long</source>
        <translation>Une croche, d’une durée d’une demi-noire</translation>
    </message>
    <message>
        <source>As loud as possible</source>
        <translation>Aussi fort que possible</translation>
    </message>
    <message>
        <source>Dal segno: go back to the sign</source>
        <translation>Dal segno&#xa0;: revenir au signe</translation>
    </message>
    <message>
        <source>Draw the bow down, from heel to tip</source>
        <translation>Tirer l’archet, du talon vers la pointe</translation>
    </message>
    <message>
        <source>Four crotchet beats in every bar (4/4)</source>
        <translation>Quatre temps de noire par mesure (4/4)</translation>
    </message>
    <message>
        <source>Go back and play again from the start repeat sign</source>
        <translation>Revenir et rejouer depuis la barre de reprise initiale</translation>
    </message>
    <message>
        <source>Gradually getting faster</source>
        <translation>De plus en plus vite</translation>
    </message>
    <message>
        <source>Held for its full value, slightly stressed</source>
        <translation>Tenu sur toute sa valeur, légèrement appuyé</translation>
    </message>
    <message>
        <source>Moderately soft</source>
        <translation>Moyennement doux</translation>
    </message>
    <message>
        <source>Play an octave lower than written</source>
        <translation>Jouer une octave au-dessous de la hauteur écrite</translation>
    </message>
    <message>
        <source>Play the notes smoothly joined, legato</source>
        <translation>Jouer les notes bien liées, legato</translation>
    </message>
    <message>
        <source>Played with extra force</source>
        <translation>Joué avec plus de force</translation>
    </message>
    <message>
        <source>Press the sustaining pedal</source>
        <translation>Enfoncer la pédale forte</translation>
    </message>
    <message>
        <source>Push the bow up, from tip to heel</source>
        <translation>Pousser l’archet, de la pointe vers le talon</translation>
    </message>
    <message>
        <source>Release the sustaining pedal</source>
        <translation>Relâcher la pédale forte</translation>
    </message>
    <message>
        <source>Repeat the note as fast as possible</source>
        <translation>Répéter la note aussi vite que possible</translation>
    </message>
    <message>
        <source>Return to the speed before</source>
        <translation>Revenir au tempo précédent</translation>
    </message>
    <message>
        <source>Silence for half a crotchet beat</source>
        <translation>Silence d’un demi-temps de noire</translation>
    </message>
    <message>
        <source>Silence for one crotchet beat</source>
        <translation>Silence d’un temps de noire</translation>
    </message>
    <message>
        <source>Six quavers in every bar, felt as two dotted-crotchet beats</source>
        <translation>Six croches par mesure, senties comme deux temps de noire pointée</translation>
    </message>
    <message>
        <source>Slide through the pitches from one note to the next</source>
        <translation>Glisser d’une note à l’autre en passant par toutes les hauteurs</translation>
    </message>
    <message>
        <source>The end of a section</source>
        <translation>La fin d’une section</translation>
    </message>
    <message>
        <source>The fourth line of the staff is middle C</source>
        <translation>La quatrième ligne de la portée est le do 3</translation>
    </message>
    <message>
        <source>The fourth line of the staff is the F below middle C</source>
        <translation>La quatrième ligne de la portée est le fa sous le do 3</translation>
    </message>
    <message>
        <source>The note, the note above and the note again, quickly</source>
        <translation>La note, la note supérieure et de nouveau la note, rapidement</translation>
    </message>
    <message>
        <source>The sign to which a dal segno repeat goes back</source>
        <translation>Le signe auquel renvoie un dal segno</translation>
    </message>
    <message>
        <source>Two crotchet beats in every bar</source>
        <translation>Deux temps de noire par mesure</translation>
    </message>
    <message>
        <source>Two minim beats in every bar (2/2)</source>
        <translation>Deux temps de blanche par mesure (2/2)</translation>
    </message>
    <message>
        <source>Very loud</source>
        <translation>Très fort</translation>
    </message>
</context>
<context>
    <name>c_symbol.question_text</name>
    <message>
        <source>8va</source>
        <translation>8va</translation>
    </message>
    <message>
        <source>8vb</source>
        <translation>8vb</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>Accent</translation>
    </message>
    <message>
        <source>Alto clef</source>
        <translation>Clé d’ut 3e ligne</translation>
    </message>
    <message>
        <source>Bass clef</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <source>Breath mark</source>
        <translation>Signe de respiration</translation>
    </message>
    <message>
        <source>Caesura</source>
        <translation>Césure</translation>
    </message>
    <message>
        <source>Coda</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Common time</source>
        <translation>Mesure C</translation>
    </message>
    <message>
        <source>Crescendo hairpin</source>
        <translation>Soufflet de crescendo</translation>
    </message>
    <message>
        <source>Crotchet</source>
        <translation>Noire</translation>
    </message>
    <message>
        <source>Crotchet rest</source>
        <translation>Soupir</translation>
    </message>
    <message>
        <source>Cut time</source>
        <translation>C barré</translation>
    </message>
    <message>
        <source>D.C.</source>
        <translation>D.C.</translation>
    </message>
    <message>
        <source>D.S.</source>
        <translation>D.S.</translation>
    </message>
    <message>
        <source>Diminuendo hairpin</source>
        <translation>Soufflet de diminuendo</translation>
    </message>
    <message>
        <source>Dotted crotchet</source>
        <translation>Noire pointée</translation>
    </message>
    <message>
        <source>Double barline</source>
        <translation>Double barre</translation>
    </message>
    <message>
        <source>Double flat</source>
        <translation>Double bémol</translation>
    </message>
    <message>
        <source>Double sharp</source>
        <translation>Double dièse</translation>
    </message>
    <message>
        <source>Down-bow</source>
        <translation>Tiré</translation>
    </message>
    <message>
        <source>End repeat</source>
        <translation>Fin de reprise</translation>
    </message>
    <message>
        <source>Fermata</source>
        <translation>Point d’orgue</translation>
    </message>
    <message>
        <source>Final barline</source>
        <translation>Double barre finale</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>First and second time bars</source>
        <translation>Mesures de première et deuxième fois</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Bémol</translation>
    </message>
    <message>
        <source>Glissando</source>
        <translation>Glissando</translation>
    </message>
    <message>
        <source>Inverted mordent</source>
        <translation>Mordant supérieur</translation>
    </message>
    <message>
        <source>Inverted turn</source>
        <translation>Gruppetto inversé</translation>
    </message>
    <message>
        <source>Key signature with one flat</source>
        <translation>Armure à un bémol</translation>
    </message>
    <message>
        <source>Key signature with two sharps</source>
        <translation>Armure à deux dièses</translation>
    </message>
    <message>
        <source>Marcato</source>
        <translation>Marcato</translation>
    </message>
    <message>
        <source>Metronome mark</source>
        <translation>Indication métronomique</translation>
    </message>
    <message>
        <source>Minim</source>
        <translation>Blanche</translation>
    </message>
    <message>
        <source>Minim rest</source>
        <translation>Demi-pause</translation>
    </message>
    <message>
        <source>Mordent</source>
        <translation>Mordant</translation>
    </message>
    <message>
        <source>Natural</source>
        <translation>Bécarre</translation>
    </message>
    <message>
        <source>Pedal marking</source>
        <translation>Signe de pédale</translation>
    </message>
    <message>
        <source>Pedal release</source>
        <translation>Levée de pédale</translation>
    </message>
    <message>
        <source>Portato</source>
        <translation>Portato</translation>
    </message>
    <message>
        <source>Quaver</source>
        <translation>Croche</translation>
    </message>
    <message>
        <source>Quaver rest</source>
        <translation>Demi-soupir</translation>
    </message>
    <message>
        <source>Segno</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Semibreve</source>
        <translation>Ronde</translation>
    </message>
    <message>
        <source>Semibreve rest</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Semiquaver</source>
        <translation>Double croche</translation>
    </message>
    <message>
        <source>Semiquaver rest</source>
        <translation>Quart de soupir</translation>
    </message>
    <message>
        <source>Sharp</source>
        <translation>Dièse</translation>
    </message>
    <message>
        <source>Six-eight time</source>
        <translation>Mesure à 6/8</translation>
    </message>
    <message>
        <source>Slur</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>Staccatissimo</source>
        <translation>Staccatissimo</translation>
    </message>
    <message>
        <source>Staccato</source>
        <translation>Staccato</translation>
    </message>
    <message>
        <source>Start repeat</source>
        <translation>Début de reprise</translation>
    </message>
    <message>
        <source>Tempo I</source>
        <translation>Tempo I</translation>
    </message>
    <message>
        <source>Tenor clef</source>
        <translation>Clé d’ut 4e ligne</translation>
    </message>
    <message>
        <source>Tenuto</source>
        <translation>Tenuto</translation>
    </message>
    <message>
        <source>Three-four time</source>
        <translation>Mesure à 3/4</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Liaison de prolongation</translation>
    </message>
    <message>
        <source>Treble clef</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <source>Tremolo</source>
        <translation>Trémolo</translation>
    </message>
    <message>
        <source>Trill</source>
        <translation>Trille</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Gruppetto</translation>
    </message>
    <message>
        <source>Two-four time</source>
        <translation>Mesure à 2/4</translation>
    </message>
    <message>
        <source>Up-bow</source>
        <translation>Poussé</translation>
    </message>
    <message>
        <source>a tempo</source>
        <translation>a tempo</translation>
    </message>
    <message>
        <source>accel.</source>
        <translation>accel.</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>ff</source>
        <translation>ff</translation>
    </message>
    <message>
        <source>fff</source>
        <translation>fff</translation>
    </message>
    <message>
        <source>fp</source>
        <translation>fp</translation>
    </message>
    <message>
        <source>mf</source>
        <translation>mf</translation>
    </message>
    <message>
        <source>mp</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>pp</source>
        <translation>pp</translation>
    </message>
    <message>
        <source>ppp</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>rfz</source>
        <translation>rfz</translation>
    </message>
    <message>
        <source>rit.</source>
        <translation>rit.</translation>
    </message>
    <message>
        <source>sfz</source>
        <translation>sfz</translation>
    </message>
</context>
<context>
    <name>c_tempo_range.tempo_range_name</name>
    <message>
        <source>Adagietto</source>
        <translation>Adagietto</translation>
    </message>
    <message>
        <source>Adagio</source>
        <translation>Adagio</translation>
    </message>
    <message>
        <source>Allegretto</source>
        <translation>Allegretto</translation>
    </message>
    <message>
        <source>Allegro</source>
        <translation>Allegro</translation>
    </message>
    <message>
        <source>Allegro moderato</source>
        <translation>Allegro moderato</translation>
    </message>
    <message>
        <source>Andante</source>
        <translation>Andante</translation>
    </message>
    <message>
        <source>Andantino</source>
        <translation>Andantino</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Grave</translation>
    </message>
    <message>
        <source>Larghetto</source>
        <translation>Larghetto</translation>
    </message>
    <message>
        <source>Larghissimo</source>
        <translation>Larghissimo</translation>
    </message>
    <message>
        <source>Largo</source>
        <translation>Largo</translation>
    </message>
    <message>
        <source>Lento</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Marcia moderato</source>
        <translation>Marcia moderato</translation>
    </message>
    <message>
        <source>Moderato</source>
        <translation>Moderato</translation>
    </message>
    <message>
        <source>Prestissimo</source>
        <translation>Prestissimo</translation>
    </message>
    <message>
        <source>Presto</source>
        <translation>Presto</translation>
    </message>
    <message>
        <source>Vivace</source>
        <translation>Vivace</translation>
    </message>
</context>
<context>
    <name>c_term.answer_1</name>
    <message>
        <source>A bass line moving steadily in crotchets</source>
        <translation>Une ligne de basse qui avance régulièrement en noires</translation>
    </message>
    <message>
        <source>A closing section of a piece</source>
        <translation>Une section conclusive d’un morceau</translation>
    </message>
    <message>
        <source>A little</source>
        <translation>Un peu</translation>
    </message>
    <message>
        <source>A little slower</source>
        <translation>Un peu plus lent</translation>
    </message>
    <message>
        <source>A melody written with its chord symbols</source>
        <translation>Une mélodie notée avec ses symboles d’accords</translation>
    </message>
    <message>
        <source>A passage in which the band stops while a soloist plays</source>
        <translation>Un passage où l’orchestre s’arrête pendant que joue un soliste</translation>
    </message>
    <message>
        <source>A rapid repetition of a note or of two notes</source>
        <translation>Une répétition rapide d’une note ou de deux notes</translation>
    </message>
    <message>
        <source>A repeated accompaniment figure played until a cue</source>
        <translation>Une figure d’accompagnement répétée jusqu’à un signal</translation>
    </message>
    <message>
        <source>A section of a song whose words change each time</source>
        <translation>Une section d’une chanson dont les paroles changent à chaque fois</translation>
    </message>
    <message>
        <source>A short passage that fills a gap between phrases</source>
        <translation>Un court passage qui comble un vide entre les phrases</translation>
    </message>
    <message>
        <source>A short repeated phrase in popular music</source>
        <translation>Une courte phrase répétée dans les musiques populaires</translation>
    </message>
    <message>
        <source>A showy solo passage, often improvised</source>
        <translation>Un passage soliste brillant, souvent improvisé</translation>
    </message>
    <message>
        <source>A slide from one note to another</source>
        <translation>Un glissement d’une note à une autre</translation>
    </message>
    <message>
        <source>A work, numbered in the order of the composer&apos;s works</source>
        <translation>Une œuvre, numérotée dans l’ordre des œuvres du compositeur</translation>
    </message>
    <message>
        <source>Accents on the second and fourth beats</source>
        <translation>Des accents sur les deuxième et quatrième temps</translation>
    </message>
    <message>
        <source>Agitated and restless</source>
        <translation>Agité et inquiet</translation>
    </message>
    <message>
        <source>All the players together</source>
        <translation>Tous les musiciens ensemble</translation>
    </message>
    <message>
        <source>Almost, as if</source>
        <translation>Presque, comme si</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>An essential instrumental part that must be played</source>
        <translation>Une partie instrumentale essentielle qui doit être jouée</translation>
    </message>
    <message>
        <source>Animated and lively</source>
        <translation>Animé et vif</translation>
    </message>
    <message>
        <source>Animated, with spirit</source>
        <translation>Animé, avec entrain</translation>
    </message>
    <message>
        <source>As loud as possible</source>
        <translation>Aussi fort que possible</translation>
    </message>
    <message>
        <source>As soft as possible</source>
        <translation>Aussi doux que possible</translation>
    </message>
    <message>
        <source>At a comfortable speed</source>
        <translation>À une allure confortable</translation>
    </message>
    <message>
        <source>At a moderate speed</source>
        <translation>À une allure modérée</translation>
    </message>
    <message>
        <source>At a quick tempo</source>
        <translation>À un tempo rapide</translation>
    </message>
    <message>
        <source>At a walking pace</source>
        <translation>À l’allure de la marche</translation>
    </message>
    <message>
        <source>At the first speed again</source>
        <translation>De nouveau au premier mouvement</translation>
    </message>
    <message>
        <source>At the octave, higher or lower as marked</source>
        <translation>À l’octave, supérieure ou inférieure selon l’indication</translation>
    </message>
    <message>
        <source>At the same speed, though the note value of the beat changes</source>
        <translation>À la même vitesse, bien que la valeur du temps change</translation>
    </message>
    <message>
        <source>At the speed of a march</source>
        <translation>Au mouvement d’une marche</translation>
    </message>
    <message>
        <source>At the speed of a waltz</source>
        <translation>Au mouvement d’une valse</translation>
    </message>
    <message>
        <source>At the written pitch again</source>
        <translation>De nouveau à la hauteur écrite</translation>
    </message>
    <message>
        <source>Back to the first speed</source>
        <translation>Retour au premier mouvement</translation>
    </message>
    <message>
        <source>Back to the speed before</source>
        <translation>Retour au mouvement précédent</translation>
    </message>
    <message>
        <source>Becoming softer and slower</source>
        <translation>De plus en plus doux et lent</translation>
    </message>
    <message>
        <source>Bowing close to the bridge</source>
        <translation>En jouant l’archet près du chevalet</translation>
    </message>
    <message>
        <source>Bowing over the fingerboard</source>
        <translation>En jouant l’archet sur la touche</translation>
    </message>
    <message>
        <source>Brilliantly</source>
        <translation>Brillamment</translation>
    </message>
    <message>
        <source>Broad and very slow</source>
        <translation>Large et très lent</translation>
    </message>
    <message>
        <source>Broadening, slower and usually louder</source>
        <translation>En élargissant, plus lent et généralement plus fort</translation>
    </message>
    <message>
        <source>Broadly</source>
        <translation>Largement</translation>
    </message>
    <message>
        <source>Calm and peaceful</source>
        <translation>Calme et paisible</translation>
    </message>
    <message>
        <source>Calmly</source>
        <translation>Calmement</translation>
    </message>
    <message>
        <source>Carry on in the same way</source>
        <translation>Continuer de la même manière</translation>
    </message>
    <message>
        <source>Cheerful</source>
        <translation>Gai</translation>
    </message>
    <message>
        <source>Detached, with separate bow strokes</source>
        <translation>Détaché, avec des coups d’archet séparés</translation>
    </message>
    <message>
        <source>Dying away</source>
        <translation>En s’éteignant</translation>
    </message>
    <message>
        <source>Evenly</source>
        <translation>Égal, régulièrement</translation>
    </message>
    <message>
        <source>Expressive</source>
        <translation>Expressif</translation>
    </message>
    <message>
        <source>Extremely short and detached</source>
        <translation>Extrêmement court et détaché</translation>
    </message>
    <message>
        <source>Fairly slow, a little faster than adagio</source>
        <translation>Assez lent, un peu plus rapide qu’adagio</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Fast and lively</source>
        <translation>Rapide et vif</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Forced, with a sudden strong accent</source>
        <translation>Forcé, avec un fort accent soudain</translation>
    </message>
    <message>
        <source>Full of expression</source>
        <translation>Plein d’expression</translation>
    </message>
    <message>
        <source>Furiously</source>
        <translation>Furieusement</translation>
    </message>
    <message>
        <source>Gently</source>
        <translation>Doucement</translation>
    </message>
    <message>
        <source>Getting gradually softer until the music disappears</source>
        <translation>De plus en plus doux jusqu’à ce que la musique disparaisse</translation>
    </message>
    <message>
        <source>Go straight on without a break</source>
        <translation>Enchaîner sans interruption</translation>
    </message>
    <message>
        <source>Gracefully</source>
        <translation>Avec grâce</translation>
    </message>
    <message>
        <source>Gradually getting louder</source>
        <translation>De plus en plus fort</translation>
    </message>
    <message>
        <source>Gradually getting softer</source>
        <translation>De plus en plus doux</translation>
    </message>
    <message>
        <source>Heartfelt</source>
        <translation>Du fond du cœur</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Lourd</translation>
    </message>
    <message>
        <source>Held back</source>
        <translation>Retenu</translation>
    </message>
    <message>
        <source>Held back, at once slower</source>
        <translation>Retenu, aussitôt plus lent</translation>
    </message>
    <message>
        <source>Holding back</source>
        <translation>En retenant</translation>
    </message>
    <message>
        <source>Hurry on</source>
        <translation>Pressez</translation>
    </message>
    <message>
        <source>Hurrying on, getting faster</source>
        <translation>En pressant, de plus en plus vite</translation>
    </message>
    <message>
        <source>In a singing style</source>
        <translation>Dans un style chantant</translation>
    </message>
    <message>
        <source>In a speaking style</source>
        <translation>Dans un style parlé</translation>
    </message>
    <message>
        <source>In strict time</source>
        <translation>En mesure stricte</translation>
    </message>
    <message>
        <source>In the style of a march</source>
        <translation>Dans le style d’une marche</translation>
    </message>
    <message>
        <source>Jokingly, in a playful way</source>
        <translation>En plaisantant, de manière enjouée</translation>
    </message>
    <message>
        <source>Left hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <source>Leisurely</source>
        <translation>Sans hâte</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Light and easy</source>
        <translation>Léger et aisé</translation>
    </message>
    <message>
        <source>Little by little</source>
        <translation>Peu à peu</translation>
    </message>
    <message>
        <source>Lively</source>
        <translation>Vif</translation>
    </message>
    <message>
        <source>Lively and brisk</source>
        <translation>Vif et alerte</translation>
    </message>
    <message>
        <source>Losing itself, dying away</source>
        <translation>En se perdant, en s’éteignant</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Loud, then at once soft</source>
        <translation>Fort, puis aussitôt doux</translation>
    </message>
    <message>
        <source>Lovingly</source>
        <translation>Tendrement, avec amour</translation>
    </message>
    <message>
        <source>Majestic</source>
        <translation>Majestueux</translation>
    </message>
    <message>
        <source>Marked, each note accented</source>
        <translation>Marqué, chaque note accentuée</translation>
    </message>
    <message>
        <source>Moderately fast</source>
        <translation>Modérément rapide</translation>
    </message>
    <message>
        <source>Moderately fast, a little slower than allegro</source>
        <translation>Modérément rapide, un peu moins vite qu’allegro</translation>
    </message>
    <message>
        <source>Moderately soft</source>
        <translation>Moyennement doux</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sourdine</translation>
    </message>
    <message>
        <source>Mysteriously</source>
        <translation>Mystérieusement</translation>
    </message>
    <message>
        <source>Nothing, fading to silence</source>
        <translation>Rien, jusqu’au silence</translation>
    </message>
    <message>
        <source>One performer alone</source>
        <translation>Un seul interprète</translation>
    </message>
    <message>
        <source>Or, an alternative version of a passage</source>
        <translation>Ou&#xa0;: une autre version d’un passage</translation>
    </message>
    <message>
        <source>Passionately</source>
        <translation>Passionnément</translation>
    </message>
    <message>
        <source>Playing chords to accompany a soloist</source>
        <translation>Jouer des accords pour accompagner un soliste</translation>
    </message>
    <message>
        <source>Plucked with the finger on a bowed instrument</source>
        <translation>Pincé avec le doigt sur un instrument à archet</translation>
    </message>
    <message>
        <source>Quavers played unevenly, long then short</source>
        <translation>Croches jouées inégales, longue puis brève</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Rather broad, a little faster than largo</source>
        <translation>Assez large, un peu plus rapide que largo</translation>
    </message>
    <message>
        <source>Release the soft pedal</source>
        <translation>Relâcher la pédale douce</translation>
    </message>
    <message>
        <source>Repeat from the beginning</source>
        <translation>Reprendre depuis le début</translation>
    </message>
    <message>
        <source>Repeat from the sign</source>
        <translation>Reprendre depuis le signe</translation>
    </message>
    <message>
        <source>Right hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>Triste</translation>
    </message>
    <message>
        <source>Short and detached</source>
        <translation>Court et détaché</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Plus lent</translation>
    </message>
    <message>
        <source>Slowing down gradually</source>
        <translation>En ralentissant progressivement</translation>
    </message>
    <message>
        <source>Slowly</source>
        <translation>Lentement</translation>
    </message>
    <message>
        <source>Solemn and ceremonial</source>
        <translation>Solennel et cérémonieux</translation>
    </message>
    <message>
        <source>Sonorous and resonant</source>
        <translation>Sonore et résonnant</translation>
    </message>
    <message>
        <source>Speed, tempo</source>
        <translation>Vitesse, tempo</translation>
    </message>
    <message>
        <source>Still, yet</source>
        <translation>Encore, toujours</translation>
    </message>
    <message>
        <source>Stopped with the hand in the bell of the horn</source>
        <translation>Bouché avec la main dans le pavillon du cor</translation>
    </message>
    <message>
        <source>Suddenly soft</source>
        <translation>Subitement doux</translation>
    </message>
    <message>
        <source>Sung without instrumental accompaniment</source>
        <translation>Chanté sans accompagnement instrumental</translation>
    </message>
    <message>
        <source>Sustained</source>
        <translation>Soutenu</translation>
    </message>
    <message>
        <source>Sweet and soft</source>
        <translation>Doux et tendre</translation>
    </message>
    <message>
        <source>Tenderly, with feeling</source>
        <translation>Tendrement, avec sentiment</translation>
    </message>
    <message>
        <source>The end</source>
        <translation>La fin</translation>
    </message>
    <message>
        <source>The notes of a chord played one after another</source>
        <translation>Les notes d’un accord jouées l’une après l’autre</translation>
    </message>
    <message>
        <source>The refrain of a song, repeated after the verses</source>
        <translation>Le refrain d’une chanson, repris après les couplets</translation>
    </message>
    <message>
        <source>The sign from which a passage is repeated</source>
        <translation>Le signe à partir duquel un passage est repris</translation>
    </message>
    <message>
        <source>Vehement and violent</source>
        <translation>Véhément et violent</translation>
    </message>
    <message>
        <source>Very</source>
        <translation>Très</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Very quick</source>
        <translation>Très vite</translation>
    </message>
    <message>
        <source>Very slow</source>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>Very slow and solemn</source>
        <translation>Très lent et solennel</translation>
    </message>
    <message>
        <source>Very, much</source>
        <translation>Très, beaucoup</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Avec</translation>
    </message>
    <message>
        <source>With a mute</source>
        <translation>Avec sourdine</translation>
    </message>
    <message>
        <source>With all possible force</source>
        <translation>Avec toute la force possible</translation>
    </message>
    <message>
        <source>With fire</source>
        <translation>Avec feu</translation>
    </message>
    <message>
        <source>With force</source>
        <translation>Avec force</translation>
    </message>
    <message>
        <source>With freedom of time, pushing on and holding back</source>
        <translation>Avec liberté de mouvement, en pressant et en retenant</translation>
    </message>
    <message>
        <source>With half the voice, quietly</source>
        <translation>À mi-voix, doucement</translation>
    </message>
    <message>
        <source>With less movement, slower</source>
        <translation>Avec moins de mouvement, plus lent</translation>
    </message>
    <message>
        <source>With motion</source>
        <translation>Avec mouvement</translation>
    </message>
    <message>
        <source>With movement</source>
        <translation>Avec mouvement, animé</translation>
    </message>
    <message>
        <source>With spirit</source>
        <translation>Avec esprit</translation>
    </message>
    <message>
        <source>With the wood of the bow</source>
        <translation>Avec le bois de l’archet</translation>
    </message>
    <message>
        <source>With two minim beats in a bar</source>
        <translation>Avec deux temps de blanche par mesure</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Sans</translation>
    </message>
    <message>
        <source>Without a strict beat</source>
        <translation>Sans pulsation stricte</translation>
    </message>
    <message>
        <source>A bass line with chords played throughout a baroque piece</source>
        <translation>Une ligne de basse avec des accords jouée tout au long d’une pièce baroque</translation>
    </message>
    <message>
        <source>A catchy phrase that makes a song memorable</source>
        <translation>Une phrase accrocheuse qui rend une chanson mémorable</translation>
    </message>
    <message>
        <source>A contrasting middle section of a song</source>
        <translation>Une section centrale contrastée d’une chanson</translation>
    </message>
    <message>
        <source>A little faster than andante</source>
        <translation>Un peu plus rapide qu’andante</translation>
    </message>
    <message>
        <source>A pause held as long as the performer chooses</source>
        <translation>Un arrêt tenu aussi longtemps que l’interprète le souhaite</translation>
    </message>
    <message>
        <source>A persistently repeated figure</source>
        <translation>Une figure répétée avec insistance</translation>
    </message>
    <message>
        <source>A rhythm with a lilting triplet feel</source>
        <translation>Un rythme balancé, ressenti en triolets</translation>
    </message>
    <message>
        <source>A slight, regular wavering of the pitch</source>
        <translation>Une légère oscillation régulière de la hauteur</translation>
    </message>
    <message>
        <source>A slow, lyrical song</source>
        <translation>Une chanson lente et lyrique</translation>
    </message>
    <message>
        <source>A smooth carrying of the sound from one note to the next</source>
        <translation>Un port de voix souple d’une note à la suivante</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>De nouveau</translation>
    </message>
    <message>
        <source>As fast as possible</source>
        <translation>Aussi vite que possible</translation>
    </message>
    <message>
        <source>At the performer&apos;s choice of speed and expression</source>
        <translation>Au choix de l’interprète pour le mouvement et l’expression</translation>
    </message>
    <message>
        <source>Becoming gradually softer</source>
        <translation>De plus en plus doux</translation>
    </message>
    <message>
        <source>Brassy, forced tone on the horn</source>
        <translation>Son cuivré et forcé au cor</translation>
    </message>
    <message>
        <source>Broad</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Cheerful and happy</source>
        <translation>Gai et joyeux</translation>
    </message>
    <message>
        <source>Delicately</source>
        <translation>Délicatement</translation>
    </message>
    <message>
        <source>Divided, the players of one part share its notes</source>
        <translation>Divisé&#xa0;: les musiciens d’une même partie se partagent ses notes</translation>
    </message>
    <message>
        <source>Energetically</source>
        <translation>Énergiquement</translation>
    </message>
    <message>
        <source>Fading away, softer and slower</source>
        <translation>En s’éteignant, plus doux et plus lent</translation>
    </message>
    <message>
        <source>Give way, slow down</source>
        <translation>Céder, ralentir</translation>
    </message>
    <message>
        <source>Gradually getting faster</source>
        <translation>De plus en plus vite</translation>
    </message>
    <message>
        <source>Gradually getting slower</source>
        <translation>De plus en plus lent</translation>
    </message>
    <message>
        <source>Half detached, between legato and staccato</source>
        <translation>À demi détaché, entre legato et staccato</translation>
    </message>
    <message>
        <source>Heavily</source>
        <translation>Lourdement</translation>
    </message>
    <message>
        <source>Held for the full value of the note</source>
        <translation>Tenu sur toute la valeur de la note</translation>
    </message>
    <message>
        <source>Holding back, gradually slower</source>
        <translation>En retenant, de plus en plus lent</translation>
    </message>
    <message>
        <source>In a pompous, stately manner</source>
        <translation>De manière pompeuse et solennelle</translation>
    </message>
    <message>
        <source>In an undertone, very quietly</source>
        <translation>À voix basse, très doucement</translation>
    </message>
    <message>
        <source>In unison, all on the same notes</source>
        <translation>À l’unisson, tous sur les mêmes notes</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Lightly</source>
        <translation>Légèrement</translation>
    </message>
    <message>
        <source>Lively and quick</source>
        <translation>Vif et rapide</translation>
    </message>
    <message>
        <source>Majestically</source>
        <translation>Majestueusement</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Modéré</translation>
    </message>
    <message>
        <source>Moderately loud</source>
        <translation>Moyennement fort</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Mournfully, lamenting</source>
        <translation>Plaintivement, en se lamentant</translation>
    </message>
    <message>
        <source>Nobly</source>
        <translation>Noblement</translation>
    </message>
    <message>
        <source>Not too fast</source>
        <translation>Pas trop vite</translation>
    </message>
    <message>
        <source>Not too much</source>
        <translation>Pas trop</translation>
    </message>
    <message>
        <source>Playfully and merrily</source>
        <translation>De façon enjouée et joyeuse</translation>
    </message>
    <message>
        <source>Pressing on and getting faster</source>
        <translation>En pressant, de plus en plus vite</translation>
    </message>
    <message>
        <source>Quavers played evenly</source>
        <translation>Croches jouées égales</translation>
    </message>
    <message>
        <source>Reinforced, with a sudden increase of loudness</source>
        <translation>Renforcé, avec une augmentation soudaine de l’intensité</translation>
    </message>
    <message>
        <source>Resolutely and boldly</source>
        <translation>Résolument et hardiment</translation>
    </message>
    <message>
        <source>Simply</source>
        <translation>Simplement</translation>
    </message>
    <message>
        <source>Singing</source>
        <translation>Chantant</translation>
    </message>
    <message>
        <source>Slow and at ease</source>
        <translation>Lent et à l’aise</translation>
    </message>
    <message>
        <source>Smoothly joined</source>
        <translation>Bien lié</translation>
    </message>
    <message>
        <source>Smoothly, with the notes joined</source>
        <translation>Bien lié, les notes enchaînées</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Somewhat</source>
        <translation>Quelque peu</translation>
    </message>
    <message>
        <source>Sorrowfully</source>
        <translation>Douloureusement</translation>
    </message>
    <message>
        <source>Strong and powerful</source>
        <translation>Fort et puissant</translation>
    </message>
    <message>
        <source>Suddenly</source>
        <translation>Subitement</translation>
    </message>
    <message>
        <source>Sweetly</source>
        <translation>Doucement, avec douceur</translation>
    </message>
    <message>
        <source>Tender and delicate</source>
        <translation>Tendre et délicat</translation>
    </message>
    <message>
        <source>Tenderly</source>
        <translation>Tendrement</translation>
    </message>
    <message>
        <source>The closing section of a song</source>
        <translation>La section finale d’une chanson</translation>
    </message>
    <message>
        <source>The opening section of a song</source>
        <translation>La section d’ouverture d’une chanson</translation>
    </message>
    <message>
        <source>Use the soft pedal</source>
        <translation>Utiliser la pédale douce</translation>
    </message>
    <message>
        <source>Very loud</source>
        <translation>Très fort</translation>
    </message>
    <message>
        <source>Very soft</source>
        <translation>Très doux</translation>
    </message>
    <message>
        <source>Well, very</source>
        <translation>Bien, très</translation>
    </message>
    <message>
        <source>With expression</source>
        <translation>Avec expression</translation>
    </message>
    <message>
        <source>With more movement, faster</source>
        <translation>Avec plus de mouvement, plus vite</translation>
    </message>
    <message>
        <source>With the beat felt at half the speed</source>
        <translation>Avec la pulsation ressentie deux fois plus lente</translation>
    </message>
    <message>
        <source>With the beat felt at twice the speed</source>
        <translation>Avec la pulsation ressentie deux fois plus rapide</translation>
    </message>
    <message>
        <source>With the bow again after pizzicato</source>
        <translation>De nouveau avec l’archet après un pizzicato</translation>
    </message>
    <message>
        <source>With vigour and spirit</source>
        <translation>Avec vigueur et entrain</translation>
    </message>
    <message>
        <source>Without a mute</source>
        <translation>Sans sourdine</translation>
    </message>
</context>
<context>
    <name>c_tonality.tonality_name</name>
    <message>
        <source>Dorian</source>
        <translation>Dorien</translation>
    </message>
    <message>
        <source>Harmonic Minor</source>
        <translation>Mineur harmonique</translation>
    </message>
    <message>
        <source>Locrian</source>
        <translation>Locrien</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydien</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <source>Major Pentatonic</source>
        <translation>Pentatonique majeur</translation>
    </message>
    <message>
        <source>Melodic Minor</source>
        <translation>Mineur mélodique</translation>
    </message>
    <message>
        <source>Minor Pentatonic</source>
        <translation>Pentatonique mineur</translation>
    </message>
    <message>
        <source>Mixolydian</source>
        <translation>Mixolydien</translation>
    </message>
    <message>
        <source>Phrygian</source>
        <translation>Phrygien</translation>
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
        <translation>Contenu standard&#xa0;: exercices, niveaux et listes de référence</translation>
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
        <translation>Une évaluation chronométrée de première année&#xa0;: nommer des intervalles, comparer des hauteurs et reconnaître des accords de trois sons. Vous disposez de 20 minutes, et de quatre minutes pour chaque partie&#xa0;; deux tentatives sont permises.</translation>
    </message>
    <message>
        <source>Hearing and naming intervals: which of two intervals is larger, then the major 3rd, perfect 5th and octave, the 2nd and 4th, minor 3rds and all the 2nds and 3rds.</source>
        <translation>Entendre et nommer les intervalles&#xa0;: lequel de deux intervalles est le plus grand, puis la tierce majeure, la quinte juste et l’octave, la seconde et la quarte, les tierces mineures et toutes les secondes et tierces.</translation>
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
        <translation>Les leçons du sujet «&#xa0;Oreille absolue&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Advanced Chord Progressions topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Enchaînements d’accords avancés&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Advanced Part Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Dictée à plusieurs voix avancée&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Cadences topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Cadences&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Comparison topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Comparaison d’accords&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Imitation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Imitation d’accords&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Note Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Chant des notes d’un accord&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Progressions topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Enchaînements d’accords&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Reconnaissance d’accords&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Chord Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Chant d’accords&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Form topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Forme&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Growing Chord Sequences topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Suites d’accords croissantes&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Interval Comparison topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Comparaison d’intervalles&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Interval Imitation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Imitation d’intervalles&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Interval Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Reconnaissance d’intervalles&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Interval Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Chant d’intervalles&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Imitation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Imitation d’accords de jazz&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Progressions topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Enchaînements d’accords de jazz&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Reconnaissance d’accords de jazz&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Chord Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Chant d’accords de jazz&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Form topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Forme jazz&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Scale Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Reconnaissance de gammes de jazz&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Jazz Scale Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Chant de gammes de jazz&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Melody Comparison topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Comparaison de mélodies&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Melody Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Dictée mélodique&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Metre Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Reconnaissance de la mesure&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Modulation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Modulation&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Outer Voice Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Chant des voix extrêmes&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Part Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Dictée à plusieurs voix&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Pitch Comparison topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Comparaison de hauteurs&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Pitch Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Dictée de hauteurs&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Pitch Imitation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Imitation de hauteurs&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Pulse Tapping topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Frappe de la pulsation&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Comparison topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Comparaison de rythmes&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Dictée rythmique&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Element Dictation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Dictée d’éléments rythmiques&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Elements topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Éléments rythmiques&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Imitation topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Imitation rythmique&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Rhythm Styles topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Styles rythmiques&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Scale Recognition topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Reconnaissance de gammes&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Scale Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Chant de gammes&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Sight Singing topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Lecture chantée&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
    </message>
    <message>
        <source>The lessons of the Tuning topic, from first notions to its hardest levels.</source>
        <translation>Les leçons du sujet «&#xa0;Justesse&#xa0;», des premières notions à ses niveaux les plus difficiles.</translation>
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
        <translation>Comparaison de hauteurs - Plus aigu ou plus grave&#xa0;: secondes</translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 3rds</source>
        <translation>Comparaison de hauteurs - Plus aigu ou plus grave&#xa0;: tierces</translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 4ths to 6ths</source>
        <translation>Comparaison de hauteurs - Plus aigu ou plus grave&#xa0;: de la quarte à la sixte</translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher or Lower: 5ths to Octaves</source>
        <translation>Comparaison de hauteurs - Plus aigu ou plus grave&#xa0;: de la quinte à l’octave</translation>
    </message>
    <message>
        <source>Pitch Comparison - Higher, Lower or Same: up to an Octave</source>
        <translation>Comparaison de hauteurs - Plus aigu, plus grave ou identique&#xa0;: jusqu’à l’octave</translation>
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
    <name>g_drill_solfege.base1</name>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Do#</source>
        <translation>Do♯</translation>
    </message>
    <message>
        <source>Dob</source>
        <translation>Do♭</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Fa#</source>
        <translation>Fa♯</translation>
    </message>
    <message>
        <source>Fab</source>
        <translation>Fa♭</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>La#</source>
        <translation>La♯</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>La♭</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Mi#</source>
        <translation>Mi♯</translation>
    </message>
    <message>
        <source>Mib</source>
        <translation>Mi♭</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Ré</translation>
    </message>
    <message>
        <source>Re#</source>
        <translation>Ré♯</translation>
    </message>
    <message>
        <source>Reb</source>
        <translation>Ré♭</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>Si#</source>
        <translation>Si♯</translation>
    </message>
    <message>
        <source>Sib</source>
        <translation>Si♭</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Sol#</source>
        <translation>Sol♯</translation>
    </message>
    <message>
        <source>Solb</source>
        <translation>Sol♭</translation>
    </message>
    <message>
        <source>di</source>
        <translation>di</translation>
    </message>
    <message>
        <source>do</source>
        <translation>do</translation>
    </message>
    <message>
        <source>fa</source>
        <translation>fa</translation>
    </message>
    <message>
        <source>fi</source>
        <translation>fi</translation>
    </message>
    <message>
        <source>la</source>
        <translation>la</translation>
    </message>
    <message>
        <source>le</source>
        <translation>le</translation>
    </message>
    <message>
        <source>li</source>
        <translation>li</translation>
    </message>
    <message>
        <source>me</source>
        <translation>me</translation>
    </message>
    <message>
        <source>mi</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>ra</source>
        <translation>ra</translation>
    </message>
    <message>
        <source>re</source>
        <translation>re</translation>
    </message>
    <message>
        <source>ri</source>
        <translation>ri</translation>
    </message>
    <message>
        <source>se</source>
        <translation>se</translation>
    </message>
    <message>
        <source>si</source>
        <translation>si</translation>
    </message>
    <message>
        <source>sol</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>te</source>
        <translation>te</translation>
    </message>
    <message>
        <source>ti</source>
        <translation>ti</translation>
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
        <translation>Les sujets sur les accords&#xa0;: couleurs, renversements, chant et accords de jazz.</translation>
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
        <translation>Cadences&#xa0;: comment finissent les phrases</translation>
    </message>
    <message>
        <source>Chords: an overview</source>
        <translation>Accords&#xa0;: vue d’ensemble</translation>
    </message>
    <message>
        <source>Falling and compound intervals</source>
        <translation>Intervalles descendants et redoublés</translation>
    </message>
    <message>
        <source>Harmony and form: an overview</source>
        <translation>Harmonie et forme&#xa0;: vue d’ensemble</translation>
    </message>
    <message>
        <source>Hearing the bass line</source>
        <translation>Entendre la ligne de basse</translation>
    </message>
    <message>
        <source>Interval qualities: major, minor, perfect</source>
        <translation>Qualités des intervalles&#xa0;: majeurs, mineurs, justes</translation>
    </message>
    <message>
        <source>Interval sizes: counting steps</source>
        <translation>Taille des intervalles&#xa0;: compter les degrés</translation>
    </message>
    <message>
        <source>Intervals and scales: an overview</source>
        <translation>Intervalles et gammes&#xa0;: vue d’ensemble</translation>
    </message>
    <message>
        <source>Inversions: which note is in the bass</source>
        <translation>Renversements&#xa0;: quelle note est à la basse</translation>
    </message>
    <message>
        <source>Jazz forms: blues and rhythm changes</source>
        <translation>Formes jazz&#xa0;: blues et anatole</translation>
    </message>
    <message>
        <source>Jazz progressions: II-V-I</source>
        <translation>Enchaînements jazz&#xa0;: II-V-I</translation>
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
        <translation>La mesure&#xa0;: simple et composée</translation>
    </message>
    <message>
        <source>Modes and their home keys</source>
        <translation>Les modes et leur gamme d’origine</translation>
    </message>
    <message>
        <source>Modulation: moving to a new key</source>
        <translation>Modulation&#xa0;: passer dans une nouvelle tonalité</translation>
    </message>
    <message>
        <source>Music concepts</source>
        <translation>Notions musicales</translation>
    </message>
    <message>
        <source>Musical form: sections and repeats</source>
        <translation>Forme musicale&#xa0;: sections et reprises</translation>
    </message>
    <message>
        <source>Pitch and melody: an overview</source>
        <translation>Hauteur et mélodie&#xa0;: vue d’ensemble</translation>
    </message>
    <message>
        <source>Pitch, register and note names</source>
        <translation>Hauteur, registre et noms des notes</translation>
    </message>
    <message>
        <source>Rhythm and metre: an overview</source>
        <translation>Rythme et mesure&#xa0;: vue d’ensemble</translation>
    </message>
    <message>
        <source>Rhythm styles: grooves</source>
        <translation>Styles rythmiques&#xa0;: les grooves</translation>
    </message>
    <message>
        <source>Scale degrees and the tonic</source>
        <translation>Degrés de la gamme et tonique</translation>
    </message>
    <message>
        <source>Scales and their steps</source>
        <translation>Les gammes&#xa0;: tons et demi-tons</translation>
    </message>
    <message>
        <source>Seventh chords</source>
        <translation>Accords de septième</translation>
    </message>
    <message>
        <source>Sight singing: before you sing</source>
        <translation>Lecture chantée&#xa0;: avant de chanter</translation>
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
        <translation>Accords de trois sons&#xa0;: les quatre couleurs</translation>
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
        <translation>6/8, 9/8 ou 12/8 sur un tambour&#xa0;: deux, trois ou quatre temps à la noire pointée par mesure.</translation>
    </message>
    <message>
        <source>A blues or a section of rhythm changes.</source>
        <translation>Un blues ou une section d’anatole.</translation>
    </message>
    <message>
        <source>A flute plays the note; sing it back in the octave it is played. Nothing is shown.</source>
        <translation>Une flûte joue la note&#xa0;; rechantez-la dans l’octave où elle est jouée. Rien n’est affiché.</translation>
    </message>
    <message>
        <source>A major or a minor turnaround: I - VI - II - V or its minor form.</source>
        <translation>Un turnaround majeur ou mineur&#xa0;: I - VI - II - V ou sa forme mineure.</translation>
    </message>
    <message>
        <source>A major or minor triad is played as a block chord; sing its notes from the bottom up.</source>
        <translation>Un accord parfait majeur ou mineur est joué plaqué&#xa0;; chantez ses notes du grave à l’aigu.</translation>
    </message>
    <message>
        <source>A major or minor triad is played as a block chord; sing its notes from the top down.</source>
        <translation>Un accord parfait majeur ou mineur est joué plaqué&#xa0;; chantez ses notes de l’aigu au grave.</translation>
    </message>
    <message>
        <source>A major or minor triad is played one note after another from the bottom; sing it back.</source>
        <translation>Un accord parfait majeur ou mineur est joué note après note depuis le grave&#xa0;; rechantez-le.</translation>
    </message>
    <message>
        <source>A major or minor triad is played one note after another from the top; sing it back.</source>
        <translation>Un accord parfait majeur ou mineur est joué note après note depuis l’aigu&#xa0;; rechantez-le.</translation>
    </message>
    <message>
        <source>A note is named and shown; sing it into the microphone without hearing it first.</source>
        <translation>Une note est nommée et affichée&#xa0;; chantez-la dans le microphone sans l’avoir entendue.</translation>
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
        <translation>Un violon joue la note&#xa0;; rechantez-la dans l’octave où elle est jouée. Rien n’est affiché.</translation>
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
        <translation>Les neuf types d’accords, y compris la septième de dominante, arpégés ou plaqués&#xa0;; une note change.</translation>
    </message>
    <message>
        <source>All nine chord types, broken or block; a different second chord changes two notes.</source>
        <translation>Les neuf types d’accords, arpégés ou plaqués&#xa0;; un deuxième accord différent change deux notes.</translation>
    </message>
    <message>
        <source>Any of the seventeen rhythm styles.</source>
        <translation>L’un des dix-sept styles rythmiques.</translation>
    </message>
    <message>
        <source>Any of the six metres, on a drum or as a melody, tapped to the semiquaver; start before bar 3.</source>
        <translation>L’une des six mesures, sur un tambour ou en mélodie, frappée à la double croche&#xa0;; commencez avant la mesure 3.</translation>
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
        <translation>Deux mesures à 4/4 sur un tambour sont-elles identiques, ou une mesure a-t-elle changé&#xa0;?</translation>
    </message>
    <message>
        <source>As before, but the chord is not named.</source>
        <translation>Comme précédemment, mais l’accord n’est pas nommé.</translation>
    </message>
    <message>
        <source>As before, but the chord is not named: listen for its quality.</source>
        <translation>Comme précédemment, mais l’accord n’est pas nommé&#xa0;: écoutez sa couleur.</translation>
    </message>
    <message>
        <source>Bebop dominant, bebop major or Mixolydian, played upwards.</source>
        <translation>Bebop dominante, bebop majeure ou mixolydien, joués en montant.</translation>
    </message>
    <message>
        <source>Binary or ternary form, all on one sound: listen for the return of the opening.</source>
        <translation>Forme binaire ou ternaire, tout sur un même son&#xa0;: écoutez le retour du début.</translation>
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
        <translation>Accords empruntés au mineur homonyme avec la sixte napolitaine en majeur&#xa0;; la sixte napolitaine et VII en mineur.</translation>
    </message>
    <message>
        <source>Both in three: the oom-pah-pah of the waltz or the swung ride of the jazz waltz.</source>
        <translation>Toutes deux à trois temps&#xa0;: le «&#xa0;poum-tchac-tchac&#xa0;» de la valse ou la ride ternaire de la valse jazz.</translation>
    </message>
    <message>
        <source>Chords I, IV and V in major keys and i, iv and V in minor keys, with keys of up to two sharps or flats.</source>
        <translation>Accords I, IV et V dans les tonalités majeures et i, iv et V dans les tonalités mineures, jusqu’à deux dièses ou deux bémols à l’armure.</translation>
    </message>
    <message>
        <source>Chords borrowed from the tonic minor in major keys: i, iv, bVI, bVII, iiø7 and iv7.</source>
        <translation>Accords empruntés au mineur homonyme dans les tonalités majeures&#xa0;: i, iv, bVI, bVII, iiø7 et iv7.</translation>
    </message>
    <message>
        <source>Coltrane changes and slash chords in all keys over a walking bass.</source>
        <translation>Les «&#xa0;Coltrane changes&#xa0;» et des accords à basse indiquée dans toutes les tonalités, sur une walking bass.</translation>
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
        <translation>Le passage module-t-il d’une tonalité majeure vers sa dominante ou sa sous-dominante&#xa0;? Tonalités jusqu’à un dièse ou un bémol.</translation>
    </message>
    <message>
        <source>Dominant chords with altered fifths, ninths and elevenths: 7b5, 7#5, 7b9, 7#9, 7#11 and the altered dominant.</source>
        <translation>Accords de dominante avec quinte, neuvième et onzième altérées&#xa0;: 7b5, 7#5, 7b9, 7#9, 7#11 et la dominante altérée.</translation>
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
        <translation>Rythmes de batterie et mélodies avec des noires pointées&#xa0;; commencez avant la mesure 4.</translation>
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
        <translation>Huit mesures dans des tonalités jusqu’à quatre dièses ou quatre bémols. Aucune note n’est donnée&#xa0;: trouvez la première note à partir de l’accord de tonique.</translation>
    </message>
    <message>
        <source>Eight notes in major and harmonic minor keys.</source>
        <translation>Huit notes en majeur et en mineur harmonique.</translation>
    </message>
    <message>
        <source>Eight notes; only the tonic chord is played, so find the first note yourself.</source>
        <translation>Huit notes&#xa0;; seul l’accord de tonique est joué&#xa0;: trouvez vous-même la première note.</translation>
    </message>
    <message>
        <source>Eleventh and thirteenth chords: m11, 11, maj7#11, 9#11, 13, maj13 and m13.</source>
        <translation>Accords de onzième et de treizième&#xa0;: m11, 11, maj7#11, 9#11, 13, maj13 et m13.</translation>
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
        <translation>Tous les intervalles de la seconde mineure à l’octave&#xa0;; les deux intervalles montent ou les deux descendent.</translation>
    </message>
    <message>
        <source>Every interval melodic or harmonic, in any direction, and the name is not shown.</source>
        <translation>Tous les intervalles, mélodiques ou harmoniques, dans tous les sens, et le nom n’est pas affiché.</translation>
    </message>
    <message>
        <source>Every interval rising or falling; the second interval starts up to a perfect 5th away from the first.</source>
        <translation>Tous les intervalles, ascendants ou descendants&#xa0;; le deuxième intervalle commence jusqu’à une quinte juste du premier.</translation>
    </message>
    <message>
        <source>Every interval sounding as a chord; sing it back bottom to top or top to bottom as asked.</source>
        <translation>Chaque intervalle sonne comme un accord&#xa0;; rechantez-le du grave à l’aigu ou de l’aigu au grave, comme demandé.</translation>
    </message>
    <message>
        <source>Every interval, rising, falling or harmonic, from starting notes up to an octave apart; the second interval may go the other way.</source>
        <translation>Tous les intervalles, ascendants, descendants ou harmoniques, depuis des notes de départ distantes d’une octave au plus&#xa0;; le deuxième intervalle peut aller dans l’autre sens.</translation>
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
        <translation>Toutes les couleurs d’accords de septième dans des dispositions jazz&#xa0;: maj7, m7, 7, m7b5, dim7, m(maj7), maj7#5 et 7sus4.</translation>
    </message>
    <message>
        <source>Extracts with semiquavers and dotted quavers in simple time; tap to the semiquaver.</source>
        <translation>Extraits avec des doubles croches et des croches pointées en mesure simple&#xa0;; frappez à la double croche.</translation>
    </message>
    <message>
        <source>Figures beginning with a quaver, semiquaver or dotted quaver rest.</source>
        <translation>Figures commençant par un demi-soupir, un quart de soupir ou un demi-soupir pointé.</translation>
    </message>
    <message>
        <source>Figures of both kinds: the count-in tells you whether the beat is a crotchet or a dotted crotchet.</source>
        <translation>Figures des deux sortes&#xa0;: le décompte vous indique si le temps est une noire ou une noire pointée.</translation>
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
        <translation>Quatre mesures en mesure simple ou composée dont deux ont changé&#xa0;: mettez en évidence ou notez les modifications.</translation>
    </message>
    <message>
        <source>Four bars in simple time with two bars changed: say whether they differ or highlight the changes.</source>
        <translation>Quatre mesures en mesure simple dont deux ont changé&#xa0;: dites si elles diffèrent ou mettez en évidence les modifications.</translation>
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
        <translation>Quatre mesures à 6/8. Deux notes bougent par degré conjoint (seconde mineure ou majeure)&#xa0;: mettez-les en évidence.</translation>
    </message>
    <message>
        <source>Four bars of simple-time rhythms mixing dots, quavers and semiquavers; taps within a semiquaver count.</source>
        <translation>Quatre mesures de rythmes en mesure simple mêlant points, croches et doubles croches&#xa0;; une frappe compte à une double croche près.</translation>
    </message>
    <message>
        <source>Four bars on a drum in crotchets and minims: is the metre two or three beats in a bar?</source>
        <translation>Quatre mesures sur un tambour en noires et blanches&#xa0;: la mesure est-elle à deux ou à trois temps&#xa0;?</translation>
    </message>
    <message>
        <source>Four bars on a drum in crotchets, minims and longer notes: three or four beats in a bar?</source>
        <translation>Quatre mesures sur un tambour en noires, blanches et valeurs plus longues&#xa0;: trois ou quatre temps par mesure&#xa0;?</translation>
    </message>
    <message>
        <source>Four bars on a drum with quavers added: 2/4, 3/4 or 4/4.</source>
        <translation>Quatre mesures sur un tambour avec en plus des croches&#xa0;: 2/4, 3/4 ou 4/4.</translation>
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
        <translation>Quatre mesures plus rapides en mesure simple ou composée, avec syncopes et doubles croches&#xa0;; une frappe compte à une double croche près.</translation>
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
        <translation>Une note est-elle aiguë ou grave, et combien de temps y a-t-il par mesure&#xa0;?</translation>
    </message>
    <message>
        <source>Is the cadence perfect (V - I) or plagal (IV - I)? A tonic chord is played first, in major keys.</source>
        <translation>La cadence est-elle parfaite (V - I) ou plagale (IV - I)&#xa0;? Un accord de tonique est joué d’abord, dans les tonalités majeures.</translation>
    </message>
    <message>
        <source>Is the chord major or minor? Played as a block chord.</source>
        <translation>L’accord est-il majeur ou mineur&#xa0;? Joué en accord plaqué.</translation>
    </message>
    <message>
        <source>Is the chord major or minor? The notes are played one after another, from the bottom up.</source>
        <translation>L’accord est-il majeur ou mineur&#xa0;? Les notes sont jouées l’une après l’autre, du grave à l’aigu.</translation>
    </message>
    <message>
        <source>Is the piece in binary (AB) or ternary (ABA) form? Each section has its own sound.</source>
        <translation>Le morceau est-il en forme binaire (AB) ou ternaire (ABA)&#xa0;? Chaque section a son propre son.</translation>
    </message>
    <message>
        <source>Is the progression a major or a minor II - V - I?</source>
        <translation>L’enchaînement est-il un II - V - I majeur ou mineur&#xa0;?</translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are a minor or major 3rd apart.</source>
        <translation>La deuxième note est-elle plus aiguë ou plus grave que la première&#xa0;? Les notes sont distantes d’une tierce mineure ou majeure.</translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are a perfect 4th to a major 6th apart.</source>
        <translation>La deuxième note est-elle plus aiguë ou plus grave que la première&#xa0;? Les notes sont distantes d’une quarte juste à une sixte majeure.</translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are a perfect 5th to an octave apart.</source>
        <translation>La deuxième note est-elle plus aiguë ou plus grave que la première&#xa0;? Les notes sont distantes d’une quinte juste à une octave.</translation>
    </message>
    <message>
        <source>Is the second note higher or lower than the first? The notes are only a semitone or a tone apart.</source>
        <translation>La deuxième note est-elle plus aiguë ou plus grave que la première&#xa0;? Les notes ne sont distantes que d’un demi-ton ou d’un ton.</translation>
    </message>
    <message>
        <source>Is the second note higher than, lower than or the same as the first? From a unison to an octave.</source>
        <translation>La deuxième note est-elle plus aiguë, plus grave ou identique à la première&#xa0;? De l’unisson à l’octave.</translation>
    </message>
    <message>
        <source>Is the second note higher than, lower than or the same as the first? The notes are at most a tone apart.</source>
        <translation>La deuxième note est-elle plus aiguë, plus grave ou identique à la première&#xa0;? Les notes sont distantes d’un ton au plus.</translation>
    </message>
    <message>
        <source>Is the second note of a unison or an octave sharp or flat? It is 20 cents out of tune.</source>
        <translation>La deuxième note d’un unisson ou d’une octave est-elle trop haute ou trop basse&#xa0;? Elle est fausse de 20 cents.</translation>
    </message>
    <message>
        <source>Is the second note of a unison sharp or flat? It is 25 cents out of tune.</source>
        <translation>La deuxième note d’un unisson est-elle trop haute ou trop basse&#xa0;? Elle est fausse de 25 cents.</translation>
    </message>
    <message>
        <source>Is the second note of a unison sharp or flat? It is 40 cents out of tune.</source>
        <translation>La deuxième note d’un unisson est-elle trop haute ou trop basse&#xa0;? Elle est fausse de 40 cents.</translation>
    </message>
    <message>
        <source>Major 7th and minor 7th chords with the dominant 7th: maj7, m7 and 7.</source>
        <translation>Accords de septième majeure et de septième mineure avec la septième de dominante&#xa0;: maj7, m7 et 7.</translation>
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
        <translation>Accords parfaits majeurs et mineurs dans toutes les positions&#xa0;; chantez la note supérieure, médiane, inférieure ou la fondamentale, comme demandé.</translation>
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
        <translation>Accords parfaits majeurs et mineurs à l’état fondamental et dans leurs deux renversements&#xa0;; chantez la fondamentale de l’accord.</translation>
    </message>
    <message>
        <source>Major and minor triads in root position, first inversion and second inversion.</source>
        <translation>Accords parfaits majeurs et mineurs à l’état fondamental, au premier et au deuxième renversement.</translation>
    </message>
    <message>
        <source>Major and minor triads in root position; sing the top, middle or bottom note.</source>
        <translation>Accords parfaits majeurs et mineurs à l’état fondamental&#xa0;; chantez la note supérieure, médiane ou inférieure.</translation>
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
        <translation>Accords parfaits majeurs à l’état fondamental&#xa0;; chantez la note supérieure, médiane ou inférieure.</translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, broken or as block chords, sung back in the order asked.</source>
        <translation>Accords parfaits majeurs et mineurs, accords de quinte augmentée et diminuée, arpégés ou plaqués, rechantés dans l’ordre demandé.</translation>
    </message>
    <message>
        <source>Major, minor, augmented and diminished triads, broken or block; one note changes in a different second chord.</source>
        <translation>Accords parfaits majeurs et mineurs, accords de quinte augmentée et diminuée, arpégés ou plaqués&#xa0;; un deuxième accord différent change une note.</translation>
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
        <translation>Accords parfaits mineurs à l’état fondamental&#xa0;; chantez la note supérieure, médiane ou inférieure.</translation>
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
        <translation>Nommez les cadences ou leurs accords&#xa0;: toutes les cadences dans les tonalités majeures et mineures, seules ou dans une mélodie.</translation>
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
        <translation>Nommez l’intervalle descendant&#xa0;: secondes, tierces, quarte juste, quinte juste ou octave.</translation>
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
        <translation>Nommez la tonalité vers laquelle module un passage en majeur&#xa0;: sa dominante ou sa sous-dominante.</translation>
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
        <translation>Nommez la gamme mineure jouée en montant&#xa0;: naturelle, harmonique ou mélodique.</translation>
    </message>
    <message>
        <source>Name the mode played upwards: Ionian, Dorian or Mixolydian.</source>
        <translation>Nommez le mode joué en montant&#xa0;: ionien, dorien ou mixolydien.</translation>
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
        <translation>Nommez l’intervalle ascendant&#xa0;: une tierce majeure, une quinte juste ou une octave.</translation>
    </message>
    <message>
        <source>Name the rising interval: a minor or major 2nd or 3rd.</source>
        <translation>Nommez l’intervalle ascendant&#xa0;: une seconde ou une tierce mineure ou majeure.</translation>
    </message>
    <message>
        <source>Name the rising interval: major 2nd, major 3rd, perfect 4th or perfect 5th.</source>
        <translation>Nommez l’intervalle ascendant&#xa0;: seconde majeure, tierce majeure, quarte juste ou quinte juste.</translation>
    </message>
    <message>
        <source>Name the rising interval: major 3rd, perfect 5th, minor or major 6th, or octave.</source>
        <translation>Nommez l’intervalle ascendant&#xa0;: tierce majeure, quinte juste, sixte mineure ou majeure, ou octave.</translation>
    </message>
    <message>
        <source>Name the rising interval: minor or major 3rd, perfect 4th, perfect 5th or octave.</source>
        <translation>Nommez l’intervalle ascendant&#xa0;: tierce mineure ou majeure, quarte juste, quinte juste ou octave.</translation>
    </message>
    <message>
        <source>Name the rising interval: tritone, major 6th, minor or major 7th, or octave.</source>
        <translation>Nommez l’intervalle ascendant&#xa0;: triton, sixte majeure, septième mineure ou majeure, ou octave.</translation>
    </message>
    <message>
        <source>Name the scale played upwards: major or natural minor.</source>
        <translation>Nommez la gamme jouée en montant&#xa0;: majeure ou mineure naturelle.</translation>
    </message>
    <message>
        <source>Name the scale played upwards: major, natural minor or either pentatonic.</source>
        <translation>Nommez la gamme jouée en montant&#xa0;: majeure, mineure naturelle ou l’une des deux pentatoniques.</translation>
    </message>
    <message>
        <source>Name the scale played upwards: major, natural minor or harmonic minor.</source>
        <translation>Nommez la gamme jouée en montant&#xa0;: majeure, mineure naturelle ou mineure harmonique.</translation>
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
        <translation>Nommez la note jouée seule au piano&#xa0;: c’est un do ou un la, dans n’importe quelle octave de l’ambitus.</translation>
    </message>
    <message>
        <source>Name the single note; each question sounds on a different instrument.</source>
        <translation>Nommez la note jouée seule&#xa0;; chaque question sonne sur un instrument différent.</translation>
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
        <translation>Accords de neuvième sur chaque couleur&#xa0;: maj9, m9, 9 et la neuvième demi-diminuée.</translation>
    </message>
    <message>
        <source>One bar of 2/4: two quavers or four semiquavers on each beat.</source>
        <translation>Une mesure à 2/4&#xa0;: deux croches ou quatre doubles croches sur chaque temps.</translation>
    </message>
    <message>
        <source>One bar of two has changed: highlight the notes of the first rhythm that changed.</source>
        <translation>Une mesure sur deux a changé&#xa0;: mettez en évidence les notes du premier rythme qui ont changé.</translation>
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
        <translation>Accords à l’état fondamental et au premier renversement&#xa0;: I6, V6, ii6 et vii°6 en majeur, i6, V6 et ii°6 en mineur.</translation>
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
        <translation>Identique ou différent, ou écrire le deuxième accord&#xa0;: les neuf types d’accords, arpégés ou plaqués, avec deux notes changées.</translation>
    </message>
    <message>
        <source>Say whether the second note is sharp or flat, or tune it from 10 cents out to within 4 cents, on all four intervals.</source>
        <translation>Dites si la deuxième note est trop haute ou trop basse, ou accordez-la, fausse de 10 cents, à 4 cents près, sur les quatre intervalles.</translation>
    </message>
    <message>
        <source>Simple and compound extracts at quicker tempi, tapped to the semiquaver; start before bar 3.</source>
        <translation>Extraits en mesure simple et composée à des tempos plus rapides, frappés à la double croche&#xa0;; commencez avant la mesure 3.</translation>
    </message>
    <message>
        <source>Sing a major 2nd, major 3rd or perfect 5th above the given note; the notes show on the keyboard.</source>
        <translation>Chantez une seconde majeure, une tierce majeure ou une quinte juste au-dessus de la note donnée&#xa0;; les notes s’affichent sur le clavier.</translation>
    </message>
    <message>
        <source>Sing a major 2nd, major 3rd, perfect 4th, perfect 5th or octave above the given note; the notes show on the keyboard.</source>
        <translation>Chantez une seconde majeure, une tierce majeure, une quarte juste, une quinte juste ou une octave au-dessus de la note donnée&#xa0;; les notes s’affichent sur le clavier.</translation>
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
        <translation>Rechantez do, mi ou sol. Le nom de la note et sa place sur la portée sont affichés&#xa0;; toutes les octaves sont acceptées.</translation>
    </message>
    <message>
        <source>Sing back a note from C to G. The name and the staff are shown; any octave counts.</source>
        <translation>Rechantez une note de do à sol. Le nom et la portée sont affichés&#xa0;; toutes les octaves sont acceptées.</translation>
    </message>
    <message>
        <source>Sing back a rising major 3rd, perfect 5th or octave; the interval is named.</source>
        <translation>Rechantez une tierce majeure, une quinte juste ou une octave ascendante&#xa0;; l’intervalle est nommé.</translation>
    </message>
    <message>
        <source>Sing back any of the twelve notes in the octave it is played. Nothing is shown: listen only.</source>
        <translation>Rechantez l’une des douze notes dans l’octave où elle est jouée. Rien n’est affiché&#xa0;: écoutez seulement.</translation>
    </message>
    <message>
        <source>Sing back any of the twelve notes in the octave it is played. The name and the staff are shown.</source>
        <translation>Rechantez l’une des douze notes dans l’octave où elle est jouée. Le nom et la portée sont affichés.</translation>
    </message>
    <message>
        <source>Sing back any second or third, rising or falling; the interval is named.</source>
        <translation>Rechantez une seconde ou une tierce, ascendante ou descendante&#xa0;; l’intervalle est nommé.</translation>
    </message>
    <message>
        <source>Sing back any white-key note in the octave it is played. Only the staff is shown.</source>
        <translation>Rechantez n’importe quelle note des touches blanches dans l’octave où elle est jouée. Seule la portée est affichée.</translation>
    </message>
    <message>
        <source>Sing back any white-key note. The name and the staff are shown; any octave counts.</source>
        <translation>Rechantez n’importe quelle note des touches blanches. Le nom et la portée sont affichés&#xa0;; toutes les octaves sont acceptées.</translation>
    </message>
    <message>
        <source>Sing back every interval from a minor 2nd to an octave, rising or falling; the interval is named.</source>
        <translation>Rechantez tous les intervalles de la seconde mineure à l’octave, ascendants ou descendants&#xa0;; l’intervalle est nommé.</translation>
    </message>
    <message>
        <source>Sing back thirds, perfect 4ths, 5ths and octaves, rising or falling; the interval is named.</source>
        <translation>Rechantez des tierces, des quartes et des quintes justes et des octaves, ascendantes ou descendantes&#xa0;; l’intervalle est nommé.</translation>
    </message>
    <message>
        <source>Sing back thirds, sixths and perfect intervals, rising or falling; the interval is named.</source>
        <translation>Rechantez des tierces, des sixtes et des intervalles justes, ascendants ou descendants&#xa0;; l’intervalle est nommé.</translation>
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
        <translation>Chantez la gamme blues en montant ou en descendant&#xa0;; les notes s’affichent sur le clavier.</translation>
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
        <translation>Chantez la gamme pentatonique majeure ou mineure en montant ou en descendant&#xa0;; les notes s’affichent sur le clavier.</translation>
    </message>
    <message>
        <source>Sing the major scale up from the given note; the notes show on the keyboard.</source>
        <translation>Chantez la gamme majeure en montant depuis la note donnée&#xa0;; les notes s’affichent sur le clavier.</translation>
    </message>
    <message>
        <source>Sing the major scale up or down from the given note; the notes show on the keyboard.</source>
        <translation>Chantez la gamme majeure en montant ou en descendant depuis la note donnée&#xa0;; les notes s’affichent sur le clavier.</translation>
    </message>
    <message>
        <source>Sing the major, natural, harmonic or melodic minor scale up and back down.</source>
        <translation>Chantez la gamme majeure, mineure naturelle, harmonique ou mélodique en montant puis en descendant.</translation>
    </message>
    <message>
        <source>Sing the melodic minor or the Lydian dominant scale up.</source>
        <translation>Chantez la gamme mineure mélodique ou la gamme lydienne dominante en montant.</translation>
    </message>
    <message>
        <source>Sing the melodic minor up and back down; coming down it takes the natural minor form.</source>
        <translation>Chantez la gamme mineure mélodique en montant puis en descendant&#xa0;; en descendant, elle prend la forme de la mineure naturelle.</translation>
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
        <translation>Accords de sixte parmi les septièmes majeures et mineures&#xa0;: 6, m6, 6/9, maj7 et m7.</translation>
    </message>
    <message>
        <source>Tap back one bar of 4/4 crotchets, minims and quavers; taps within a quaver count.</source>
        <translation>Frappez à nouveau une mesure à 4/4 de noires, de blanches et de croches&#xa0;; une frappe compte à une croche près.</translation>
    </message>
    <message>
        <source>Tap back two bars of 2/4, 3/4 or 4/4 with minims, crotchets and quavers; taps within a quaver count.</source>
        <translation>Frappez à nouveau deux mesures à 2/4, 3/4 ou 4/4 avec des blanches, des noires et des croches&#xa0;; une frappe compte à une croche près.</translation>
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
        <translation>Le pont de l’anatole&#xa0;: des dominantes le long du cycle des quintes, avec des II - V et des substitutions.</translation>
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
        <translation>Le niveau le plus fin&#xa0;: la deuxième note de chaque intervalle n’est trop haute ou trop basse que de 5 cents.</translation>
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
        <translation>Le «&#xa0;one drop&#xa0;» du reggae, sur le contretemps, et le groove lourd du rap, parmi le rock et le disco.</translation>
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
        <translation>Les rythmes sont des mélodies&#xa0;: ignorez les hauteurs et trouvez le rythme qui a changé.</translation>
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
        <translation>La deuxième note sonne sur un autre instrument. Est-elle plus aiguë, plus grave ou identique à la première&#xa0;?</translation>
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
        <translation>Les deux accords de septième du jazz construits sur un accord parfait majeur et sur un accord parfait mineur&#xa0;: maj7 et m7.</translation>
    </message>
    <message>
        <source>The two notes sound together; sing them back from the bottom note to the top.</source>
        <translation>Les deux notes sonnent ensemble&#xa0;; rechantez-les de la note grave à la note aiguë.</translation>
    </message>
    <message>
        <source>The whole chromatic vocabulary in major and minor keys of up to three sharps or flats.</source>
        <translation>Tout le vocabulaire chromatique dans les tonalités majeures et mineures jusqu’à trois dièses ou trois bémols.</translation>
    </message>
    <message>
        <source>Three Latin-American dances: the gentle bossa nova, the quick samba and the tango.</source>
        <translation>Trois danses latino-américaines&#xa0;: la douce bossa nova, la samba rapide et le tango.</translation>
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
        <translation>Substitutions tritoniques, le II - V «&#xa0;backdoor&#xa0;» et les II - V chromatiques.</translation>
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
        <translation>Blues de 12 mesures&#xa0;: le blues simple, le blues jazz avec ses II - V, ou le blues mineur.</translation>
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
        <translation>Deux mesures à 2/4 ou 4/4 avec des notes par-dessus le temps&#xa0;; une frappe compte à une double croche près.</translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with quaver triplets; taps within half a triplet quaver count.</source>
        <translation>Deux mesures à 2/4 ou 4/4 avec des triolets de croches&#xa0;; une frappe compte à une demi-croche de triolet près.</translation>
    </message>
    <message>
        <source>Two bars in 2/4 or 4/4 with semiquavers and dotted quavers; taps within half a semiquaver count.</source>
        <translation>Deux mesures à 2/4 ou 4/4 avec des doubles croches et des croches pointées&#xa0;; une frappe compte à une demi-double croche près.</translation>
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
        <translation>Deux mesures à 4/4 en do majeur sur les cinq premiers degrés. La deuxième mélodie est-elle identique&#xa0;? Une note au plus change, d’une tierce majeure au plus.</translation>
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
        <translation>Deux mesures à 6/8 avec des noires pointées, des noires et des croches&#xa0;; une frappe compte à une double croche pointée près.</translation>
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
        <translation>Deux mesures d’une mélodie à 3/4 ou 4/4 avec des soupirs et des demi-pauses&#xa0;; notez seulement le rythme.</translation>
    </message>
    <message>
        <source>Two bars of simple-time rhythms with dots and quavers; taps must be within a semiquaver.</source>
        <translation>Deux mesures de rythmes en mesure simple avec des points et des croches&#xa0;; les frappes doivent tomber à une double croche près.</translation>
    </message>
    <message>
        <source>Two bars with dotted minims, dotted crotchets and quavers; taps within a dotted semiquaver count.</source>
        <translation>Deux mesures avec des blanches pointées, des noires pointées et des croches&#xa0;; une frappe compte à une double croche pointée près.</translation>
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
        <source>Two falling intervals from the same note, each a minor or major 2nd or 3rd.</source>
        <translation>Deux intervalles descendants depuis la même note, chacun une seconde ou une tierce mineure ou majeure.</translation>
    </message>
    <message>
        <source>Two falling intervals from the same note, from a perfect 4th to a major 7th.</source>
        <translation>Deux intervalles descendants depuis la même note, de la quarte juste à la septième majeure.</translation>
    </message>
    <message>
        <source>Two notes sound together; sing the lower one.</source>
        <translation>Deux notes sonnent ensemble&#xa0;; chantez la plus grave.</translation>
    </message>
    <message>
        <source>Two notes sound together; sing the upper one.</source>
        <translation>Deux notes sonnent ensemble&#xa0;; chantez la plus aiguë.</translation>
    </message>
    <message>
        <source>Two notes sound together; sing the upper or the lower one, as asked.</source>
        <translation>Deux notes sonnent ensemble&#xa0;; chantez la plus aiguë ou la plus grave, comme demandé.</translation>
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
        <translation>Deux intervalles ascendants depuis la même note&#xa0;: une tierce majeure et une quinte juste. Lequel était le plus grand&#xa0;?</translation>
    </message>
    <message>
        <source>Two rising intervals from the same note: major 3rd, perfect 4th, tritone or perfect 5th.</source>
        <translation>Deux intervalles ascendants depuis la même note&#xa0;: tierce majeure, quarte juste, triton ou quinte juste.</translation>
    </message>
    <message>
        <source>Two rising intervals from the same note: perfect 5th, minor or major 6th or 7th, or octave.</source>
        <translation>Deux intervalles ascendants depuis la même note&#xa0;: quinte juste, sixte ou septième mineure ou majeure, ou octave.</translation>
    </message>
    <message>
        <source>Two-note chords and triads mixed; sing the note that is named.</source>
        <translation>Accords de deux notes et accords de trois sons mêlés&#xa0;; chantez la note nommée.</translation>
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
        <translation>Notez les quatre voix de l’enchaînement&#xa0;; la première note de chaque voix est donnée.</translation>
    </message>
    <message>
        <source>Write down two bars of 4/4 played on a drum, using crotchets and minims.</source>
        <translation>Notez deux mesures à 4/4 jouées sur un tambour, avec des noires et des blanches.</translation>
    </message>
    <message>
        <source>Write or pick the minor II - V - I: half-diminished II, dominant V with its altered ninth.</source>
        <translation>Écrivez ou choisissez le II - V - I mineur&#xa0;: II demi-diminué, V de dominante avec sa neuvième altérée.</translation>
    </message>
    <message>
        <source>Write the alto; the soprano, tenor and bass are given.</source>
        <translation>Notez l’alto&#xa0;; le soprano, le ténor et la basse sont donnés.</translation>
    </message>
    <message>
        <source>Write the bass of diatonic progressions with the diminished seventh and the Neapolitan sixth in major and minor; the chord names are shown.</source>
        <translation>Notez la basse d’enchaînements diatoniques avec la septième diminuée et la sixte napolitaine en majeur et en mineur&#xa0;; les noms des accords sont affichés.</translation>
    </message>
    <message>
        <source>Write the bass of diatonic progressions with the diminished seventh in C major; the chord names are shown.</source>
        <translation>Notez la basse d’enchaînements diatoniques avec la septième diminuée en do majeur&#xa0;; les noms des accords sont affichés.</translation>
    </message>
    <message>
        <source>Write the bass of progressions of I and V in C major; the chord names are shown.</source>
        <translation>Notez la basse d’enchaînements de I et V en do majeur&#xa0;; les noms des accords sont affichés.</translation>
    </message>
    <message>
        <source>Write the bass of progressions of I, IV and V in major and minor; the chord names are shown.</source>
        <translation>Notez la basse d’enchaînements de I, IV et V en majeur et en mineur&#xa0;; les noms des accords sont affichés.</translation>
    </message>
    <message>
        <source>Write the chord symbols of a major II - V - I; the first chord is given.</source>
        <translation>Écrivez les symboles d’accords d’un II - V - I majeur&#xa0;; le premier accord est donné.</translation>
    </message>
    <message>
        <source>Write the melody in the soprano over the given bass.</source>
        <translation>Notez la mélodie du soprano sur la basse donnée.</translation>
    </message>
    <message>
        <source>Write the second chord: all nine chord types as block chords; one note may change.</source>
        <translation>Écrivez le deuxième accord&#xa0;: les neuf types d’accords, plaqués&#xa0;; une note peut changer.</translation>
    </message>
    <message>
        <source>Write the second chord: major, minor, augmented and diminished triads, broken or block; one note may change.</source>
        <translation>Écrivez le deuxième accord&#xa0;: accords parfaits majeurs et mineurs, accords de quinte augmentée et diminuée, arpégés ou plaqués&#xa0;; une note peut changer.</translation>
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
        <translation>Notez le ténor&#xa0;; le soprano, l’alto et la basse sont donnés.</translation>
    </message>
    <message>
        <source>i, iv and V in A, E and D minor, with the raised leading note in V.</source>
        <translation>i, iv et V en la, mi et ré mineur, avec la sensible haussée dans V.</translation>
    </message>
    <message>
        <source>maj7 and 7 chords played from the top down; sing them back.</source>
        <translation>Accords maj7 et 7 joués de l’aigu vers le grave&#xa0;; rechantez-les.</translation>
    </message>
    <message>
        <source>maj7 and 7 chords played one note after another from the bottom; sing them back.</source>
        <translation>Accords maj7 et 7 joués note après note depuis le grave&#xa0;; rechantez-les.</translation>
    </message>
    <message>
        <source>maj7, 7 and m7 chords played as block chords; sing them from the bottom up.</source>
        <translation>Accords maj7, 7 et m7 joués plaqués&#xa0;; chantez-les du grave à l’aigu.</translation>
    </message>
    <message>
        <source>maj7, 7 and m7 chords played as block chords; sing them from the top down.</source>
        <translation>Accords maj7, 7 et m7 joués plaqués&#xa0;; chantez-les de l’aigu au grave.</translation>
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
        <translation>Deux mesures à 4/4 en do majeur sur les trois premiers degrés, en noires et blanches&#xa0;; la dernière note peut être une ronde. L’accord de tonique est joué d’abord et la première note est donnée.</translation>
    </message>
    <message>
        <source>Major and minor triads in root position and both inversions, as block chords; one note changes, so a different second chord may also be augmented or diminished.</source>
        <translation>Accords parfaits majeurs et mineurs à l’état fondamental et dans leurs deux renversements, plaqués&#xa0;; une note change, si bien qu’un deuxième accord différent peut aussi être augmenté ou diminué.</translation>
    </message>
    <message>
        <source>Two block chords, the first major or minor in root position; is the second the same as the first? A different second chord changes one note: a major chord becomes minor or augmented, a minor chord major or diminished.</source>
        <translation>Deux accords plaqués, le premier majeur ou mineur à l’état fondamental&#xa0;; le deuxième est-il identique au premier&#xa0;? Un deuxième accord différent change une note&#xa0;: un accord majeur devient mineur ou augmenté, un accord mineur devient majeur ou diminué.</translation>
    </message>
    <message>
        <source>Two broken chords, the first major or minor in root position; is the second the same as the first? A different second chord changes one note: a major chord becomes minor or augmented, a minor chord major or diminished.</source>
        <translation>Deux accords arpégés, le premier majeur ou mineur à l’état fondamental&#xa0;; le deuxième est-il identique au premier&#xa0;? Un deuxième accord différent change une note&#xa0;: un accord majeur devient mineur ou augmenté, un accord mineur devient majeur ou diminué.</translation>
    </message>
    <message>
        <source>Write the second of two broken chords on the staff: the first is a major or minor triad in root position; one note may change, turning major into minor or augmented and minor into major or diminished.</source>
        <translation>Écrivez sur la portée le deuxième de deux accords arpégés&#xa0;: le premier est un accord parfait majeur ou mineur à l’état fondamental&#xa0;; une note peut changer, le majeur devenant mineur ou augmenté et le mineur majeur ou diminué.</translation>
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
        <translation>Tous les types de questions&#xa0;: quatre octaves</translation>
    </message>
    <message>
        <source>All Question Types: Two Octaves around Middle C</source>
        <translation>Tous les types de questions&#xa0;: deux octaves autour du do 3</translation>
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
        <translation>Les douze notes&#xa0;: masquées</translation>
    </message>
    <message>
        <source>All Twelve Notes: Shown</source>
        <translation>Les douze notes&#xa0;: affichées</translation>
    </message>
    <message>
        <source>All Twelve Time Signatures</source>
        <translation>Les douze chiffrages de mesure</translation>
    </message>
    <message>
        <source>All Types: Three Changes, Rests</source>
        <translation>Tous les types&#xa0;: trois modifications, silences</translation>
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
        <translation>De do à sol&#xa0;: nom et portée affichés</translation>
    </message>
    <message>
        <source>C, E and G: Name and Staff Shown</source>
        <translation>Do, mi et sol&#xa0;: nom et portée affichés</translation>
    </message>
    <message>
        <source>Chord Numbers: All Eight</source>
        <translation>Degrés des accords&#xa0;: les huit</translation>
    </message>
    <message>
        <source>Chord Numbers: Endings on I and VI</source>
        <translation>Degrés des accords&#xa0;: conclusions sur I et VI</translation>
    </message>
    <message>
        <source>Chord Numbers: Endings on V</source>
        <translation>Degrés des accords&#xa0;: conclusions sur V</translation>
    </message>
    <message>
        <source>Chord Numbers: V - I or IV - I</source>
        <translation>Degrés des accords&#xa0;: V - I ou IV - I</translation>
    </message>
    <message>
        <source>Chords in Keys</source>
        <translation>Accords dans une tonalité</translation>
    </message>
    <message>
        <source>Chords: All Five Types</source>
        <translation>Accords&#xa0;: les cinq types</translation>
    </message>
    <message>
        <source>Chords: Major and Minor</source>
        <translation>Accords&#xa0;: majeurs et mineurs</translation>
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
        <translation>Mesure composée&#xa0;: 6/8</translation>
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
        <translation>Autre instrument&#xa0;: jusqu’à la seconde majeure</translation>
    </message>
    <message>
        <source>Different Instrument: up to an Octave</source>
        <translation>Autre instrument&#xa0;: jusqu’à l’octave</translation>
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
        <translation>Quatre notes, degrés 1 à 5&#xa0;: do, sol et fa majeur</translation>
    </message>
    <message>
        <source>Four Quicker Bars</source>
        <translation>Quatre mesures plus rapides</translation>
    </message>
    <message>
        <source>Grade 1: Pulse, high and low</source>
        <translation>Niveau 1&#xa0;: pulsation, aigu et grave</translation>
    </message>
    <message>
        <source>Grade 2: Major or minor, simple metres</source>
        <translation>Niveau 2&#xa0;: majeur ou mineur, mesures simples</translation>
    </message>
    <message>
        <source>Grade 3: Intervals and the tonic triad</source>
        <translation>Niveau 3&#xa0;: intervalles et accord de tonique</translation>
    </message>
    <message>
        <source>Grade 4: Cadences</source>
        <translation>Niveau 4&#xa0;: cadences</translation>
    </message>
    <message>
        <source>Grade 5: Roman numerals</source>
        <translation>Niveau 5&#xa0;: chiffres romains</translation>
    </message>
    <message>
        <source>Grade 6: Jazz ii-V-I, compound time</source>
        <translation>Niveau 6&#xa0;: II-V-I jazz, mesure composée</translation>
    </message>
    <message>
        <source>Grade 7: Minor-key harmony</source>
        <translation>Niveau 7&#xa0;: harmonie en mineur</translation>
    </message>
    <message>
        <source>Grade 8: Turnarounds and bass lines</source>
        <translation>Niveau 8&#xa0;: turnarounds et lignes de basse</translation>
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
        <translation>Plus aigu ou plus grave&#xa0;: secondes</translation>
    </message>
    <message>
        <source>Higher or Lower: 3rds</source>
        <translation>Plus aigu ou plus grave&#xa0;: tierces</translation>
    </message>
    <message>
        <source>Higher or Lower: 4ths to 6ths</source>
        <translation>Plus aigu ou plus grave&#xa0;: de la quarte à la sixte</translation>
    </message>
    <message>
        <source>Higher or Lower: 5ths to Octaves</source>
        <translation>Plus aigu ou plus grave&#xa0;: de la quinte à l’octave</translation>
    </message>
    <message>
        <source>Higher, Lower or Same: up to a Major 2nd</source>
        <translation>Plus aigu, plus grave ou identique&#xa0;: jusqu’à la seconde majeure</translation>
    </message>
    <message>
        <source>Higher, Lower or Same: up to an Octave</source>
        <translation>Plus aigu, plus grave ou identique&#xa0;: jusqu’à l’octave</translation>
    </message>
    <message>
        <source>Highlight One Change</source>
        <translation>Mettre en évidence une modification</translation>
    </message>
    <message>
        <source>Highlight in 6/8: Seconds Only</source>
        <translation>Mise en évidence à 6/8&#xa0;: secondes seulement</translation>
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
        <translation>Reconnaître et accorder&#xa0;: 10 cents</translation>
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
        <translation>Styles latins&#xa0;: bossa nova, samba et tango</translation>
    </message>
    <message>
        <source>Latin Styles: Cha-Cha, Rhumba, Mambo and Carribbean</source>
        <translation>Styles latins&#xa0;: cha-cha, rumba, mambo et Caraïbes</translation>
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
        <translation>Cycles de tierces majeures et accords à basse indiquée</translation>
    </message>
    <message>
        <source>Melodic Minor Up then Down</source>
        <translation>Mineure mélodique ascendante puis descendante</translation>
    </message>
    <message>
        <source>Melodic Minor and Lydian Dominant</source>
        <translation>Mineure mélodique et lydienne dominante</translation>
    </message>
    <message>
        <source>Melodic Minor, Lydian Dominant, Altered</source>
        <translation>Mineure mélodique, lydienne dominante, altérée</translation>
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
        <translation>Une mesure&#xa0;: noires et croches</translation>
    </message>
    <message>
        <source>One Chord</source>
        <translation>Un accord</translation>
    </message>
    <message>
        <source>One Pitch: All Twelve Notes</source>
        <translation>Une note&#xa0;: les douze notes</translation>
    </message>
    <message>
        <source>One Pitch: C and A</source>
        <translation>Une note&#xa0;: do et la</translation>
    </message>
    <message>
        <source>One Pitch: Random Instruments</source>
        <translation>Une note&#xa0;: instruments au hasard</translation>
    </message>
    <message>
        <source>One Pitch: Sine Tones</source>
        <translation>Une note&#xa0;: sons sinusoïdaux</translation>
    </message>
    <message>
        <source>One Pitch: the White Keys</source>
        <translation>Une note&#xa0;: les touches blanches</translation>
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
        <translation>Hors de la tessiture vocale&#xa0;: toutes octaves</translation>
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
        <translation>Anatole&#xa0;: section A</translation>
    </message>
    <message>
        <source>Rhythm Changes: Bridge</source>
        <translation>Anatole&#xa0;: pont</translation>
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
        <translation>Identique ou différent&#xa0;: 2 mesures en do majeur</translation>
    </message>
    <message>
        <source>Same or Different: 2/4 and 3/4, One Accidental</source>
        <translation>Identique ou différent&#xa0;: 2/4 et 3/4, une altération</translation>
    </message>
    <message>
        <source>Same or Different: Augmented and Diminished</source>
        <translation>Identique ou différent&#xa0;: augmenté et diminué</translation>
    </message>
    <message>
        <source>Same or Different: Dominant 7th</source>
        <translation>Identique ou différent&#xa0;: septième de dominante</translation>
    </message>
    <message>
        <source>Same or Different: Inversions</source>
        <translation>Identique ou différent&#xa0;: renversements</translation>
    </message>
    <message>
        <source>Same or Different: Major and Minor, Block</source>
        <translation>Identique ou différent&#xa0;: majeur et mineur, plaqués</translation>
    </message>
    <message>
        <source>Same or Different: Major and Minor, Broken</source>
        <translation>Identique ou différent&#xa0;: majeur et mineur, arpégés</translation>
    </message>
    <message>
        <source>Same or Different: Simple Time</source>
        <translation>Identique ou différent&#xa0;: mesure simple</translation>
    </message>
    <message>
        <source>Same or Different: Two Bars of 4/4</source>
        <translation>Identique ou différent&#xa0;: deux mesures à 4/4</translation>
    </message>
    <message>
        <source>Same or Different: Two Changes</source>
        <translation>Identique ou différent&#xa0;: deux changements</translation>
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
        <translation>Trop haut ou trop bas&#xa0;: tous les intervalles à 10 cents</translation>
    </message>
    <message>
        <source>Sharp or Flat: All Intervals at 15 cents</source>
        <translation>Trop haut ou trop bas&#xa0;: tous les intervalles à 15 cents</translation>
    </message>
    <message>
        <source>Sharp or Flat: All Intervals at 5 cents</source>
        <translation>Trop haut ou trop bas&#xa0;: tous les intervalles à 5 cents</translation>
    </message>
    <message>
        <source>Sharp or Flat: Unison and Octave at 20 cents</source>
        <translation>Trop haut ou trop bas&#xa0;: unisson et octave à 20 cents</translation>
    </message>
    <message>
        <source>Sharp or Flat: Unison at 25 cents</source>
        <translation>Trop haut ou trop bas&#xa0;: unisson à 25 cents</translation>
    </message>
    <message>
        <source>Sharp or Flat: Unison at 40 cents</source>
        <translation>Trop haut ou trop bas&#xa0;: unisson à 40 cents</translation>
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
        <translation>La tonalité d’arrivée&#xa0;: dominante ou sous-dominante</translation>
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
        <translation>Les touches blanches&#xa0;: nom et portée affichés</translation>
    </message>
    <message>
        <source>The White Keys: Staff Only, Right Octave</source>
        <translation>Les touches blanches&#xa0;: portée seule, bonne octave</translation>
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
        <translation>Trois notes&#xa0;: do, ré, mi</translation>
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
        <translation>Accorder quartes et quintes&#xa0;: à partir de 20 cents</translation>
    </message>
    <message>
        <source>Tune Unisons and Octaves: from 25 cents</source>
        <translation>Accorder unissons et octaves&#xa0;: à partir de 25 cents</translation>
    </message>
    <message>
        <source>Tune the Unison: from 30 cents</source>
        <translation>Accorder l’unisson&#xa0;: à partir de 30 cents</translation>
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
        <translation>Deux notes&#xa0;: supérieure ou inférieure</translation>
    </message>
    <message>
        <source>Two Notes: the Lower Note</source>
        <translation>Deux notes&#xa0;: la note inférieure</translation>
    </message>
    <message>
        <source>Two Notes: the Upper Note</source>
        <translation>Deux notes&#xa0;: la note supérieure</translation>
    </message>
    <message>
        <source>Two Pitches: All Notes, a Major 3rd or More Apart</source>
        <translation>Deux notes&#xa0;: toutes les notes, à une tierce majeure ou plus</translation>
    </message>
    <message>
        <source>Two Pitches: White Keys, a 5th or More Apart</source>
        <translation>Deux notes&#xa0;: touches blanches, à une quinte ou plus</translation>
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
        <translation>Écrire le deuxième accord&#xa0;: augmenté et diminué</translation>
    </message>
    <message>
        <source>Write the Second Chord: Inversions and Dominant 7th</source>
        <translation>Écrire le deuxième accord&#xa0;: renversements et septième de dominante</translation>
    </message>
    <message>
        <source>Write the Second Chord: Major and Minor</source>
        <translation>Écrire le deuxième accord&#xa0;: majeur et mineur</translation>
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
        <translation>Accordéon</translation>
    </message>
    <message>
        <source>Acoustic Bass</source>
        <translation>Basse acoustique</translation>
    </message>
    <message>
        <source>Acoustic Grand Piano</source>
        <translation>Piano à queue acoustique</translation>
    </message>
    <message>
        <source>Acoustic Guitar (nylon)</source>
        <translation>Guitare acoustique (nylon)</translation>
    </message>
    <message>
        <source>Acoustic Guitar (steel)</source>
        <translation>Guitare acoustique (acier)</translation>
    </message>
    <message>
        <source>Agogo</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>Alto Sax</source>
        <translation>Saxophone alto</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <source>Bagpipe</source>
        <translation>Cornemuse</translation>
    </message>
    <message>
        <source>Banjo</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>Baritone Sax</source>
        <translation>Saxophone baryton</translation>
    </message>
    <message>
        <source>Bassoon</source>
        <translation>Basson</translation>
    </message>
    <message>
        <source>Bird Tweet</source>
        <translation>Gazouillis d’oiseau</translation>
    </message>
    <message>
        <source>Blown Bottle</source>
        <translation>Bouteille soufflée</translation>
    </message>
    <message>
        <source>Brass Section</source>
        <translation>Section de cuivres</translation>
    </message>
    <message>
        <source>Breath Noise</source>
        <translation>Bruit de souffle</translation>
    </message>
    <message>
        <source>Bright Acoustic Piano</source>
        <translation>Piano acoustique brillant</translation>
    </message>
    <message>
        <source>Celesta</source>
        <translation>Célesta</translation>
    </message>
    <message>
        <source>Cello</source>
        <translation>Violoncelle</translation>
    </message>
    <message>
        <source>Choir Aahs</source>
        <translation>Chœur «&#xa0;aah&#xa0;»</translation>
    </message>
    <message>
        <source>Church Organ</source>
        <translation>Orgue d’église</translation>
    </message>
    <message>
        <source>Clarinet</source>
        <translation>Clarinette</translation>
    </message>
    <message>
        <source>Clavinet</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>Contrabass</source>
        <translation>Contrebasse</translation>
    </message>
    <message>
        <source>Distortion Guitar</source>
        <translation>Guitare saturée</translation>
    </message>
    <message>
        <source>Drawbar Organ</source>
        <translation>Orgue à tirettes</translation>
    </message>
    <message>
        <source>Dulcimer</source>
        <translation>Tympanon</translation>
    </message>
    <message>
        <source>Electric Bass (finger)</source>
        <translation>Basse électrique (doigts)</translation>
    </message>
    <message>
        <source>Electric Bass (pick)</source>
        <translation>Basse électrique (médiator)</translation>
    </message>
    <message>
        <source>Electric Grand Piano</source>
        <translation>Piano à queue électrique</translation>
    </message>
    <message>
        <source>Electric Guitar (clean)</source>
        <translation>Guitare électrique (son clair)</translation>
    </message>
    <message>
        <source>Electric Guitar (jazz)</source>
        <translation>Guitare électrique (jazz)</translation>
    </message>
    <message>
        <source>Electric Guitar (muted)</source>
        <translation>Guitare électrique (étouffée)</translation>
    </message>
    <message>
        <source>Electric Piano 1</source>
        <translation>Piano électrique 1</translation>
    </message>
    <message>
        <source>Electric Piano 2</source>
        <translation>Piano électrique 2</translation>
    </message>
    <message>
        <source>English Horn</source>
        <translation>Cor anglais</translation>
    </message>
    <message>
        <source>FX 1 (rain)</source>
        <translation>Effet 1 (pluie)</translation>
    </message>
    <message>
        <source>FX 2 (soundtrack)</source>
        <translation>Effet 2 (bande sonore)</translation>
    </message>
    <message>
        <source>FX 3 (crystal)</source>
        <translation>Effet 3 (cristal)</translation>
    </message>
    <message>
        <source>FX 4 (atmosphere)</source>
        <translation>Effet 4 (atmosphère)</translation>
    </message>
    <message>
        <source>FX 5 (brightness)</source>
        <translation>Effet 5 (brillance)</translation>
    </message>
    <message>
        <source>FX 6 (goblins)</source>
        <translation>Effet 6 (gobelins)</translation>
    </message>
    <message>
        <source>FX 7 (echoes)</source>
        <translation>Effet 7 (échos)</translation>
    </message>
    <message>
        <source>FX 8 (sci-fi)</source>
        <translation>Effet 8 (science-fiction)</translation>
    </message>
    <message>
        <source>Fiddle</source>
        <translation>Violon traditionnel</translation>
    </message>
    <message>
        <source>Flute</source>
        <translation>Flûte</translation>
    </message>
    <message>
        <source>French Horn</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Fretless Bass</source>
        <translation>Basse fretless</translation>
    </message>
    <message>
        <source>Glockenspiel</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>Guitar Fret Noise</source>
        <translation>Bruit de frette de guitare</translation>
    </message>
    <message>
        <source>Guitar Harmonics</source>
        <translation>Harmoniques de guitare</translation>
    </message>
    <message>
        <source>Gunshot</source>
        <translation>Coup de feu</translation>
    </message>
    <message>
        <source>Harmonica</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>Harpsichord</source>
        <translation>Clavecin</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hélicoptère</translation>
    </message>
    <message>
        <source>Honky-tonk Piano</source>
        <translation>Piano bastringue</translation>
    </message>
    <message>
        <source>Kalimba</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>Koto</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>Lead 1 (square)</source>
        <translation>Lead 1 (carré)</translation>
    </message>
    <message>
        <source>Lead 2 (sawtooth)</source>
        <translation>Lead 2 (dent de scie)</translation>
    </message>
    <message>
        <source>Lead 3 (calliope)</source>
        <translation>Lead 3 (calliope)</translation>
    </message>
    <message>
        <source>Lead 4 (chiff)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead 5 (charang)</source>
        <translation>Lead 5 (charang)</translation>
    </message>
    <message>
        <source>Lead 6 (voice)</source>
        <translation>Lead 6 (voix)</translation>
    </message>
    <message>
        <source>Lead 7 (fifths)</source>
        <translation>Lead 7 (quintes)</translation>
    </message>
    <message>
        <source>Lead 8 (bass + lead)</source>
        <translation>Lead 8 (basse + lead)</translation>
    </message>
    <message>
        <source>Marimba</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>Melodic Tom</source>
        <translation>Tom mélodique</translation>
    </message>
    <message>
        <source>Music Box</source>
        <translation>Boîte à musique</translation>
    </message>
    <message>
        <source>Muted Trumpet</source>
        <translation>Trompette avec sourdine</translation>
    </message>
    <message>
        <source>Oboe</source>
        <translation>Hautbois</translation>
    </message>
    <message>
        <source>Ocarina</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Orchestra Hit</source>
        <translation>Coup d’orchestre</translation>
    </message>
    <message>
        <source>Orchestral Harp</source>
        <translation>Harpe</translation>
    </message>
    <message>
        <source>Overdriven Guitar</source>
        <translation>Guitare overdrive</translation>
    </message>
    <message>
        <source>Pad 1 (new age)</source>
        <translation>Nappe 1 (new age)</translation>
    </message>
    <message>
        <source>Pad 2 (warm)</source>
        <translation>Nappe 2 (chaude)</translation>
    </message>
    <message>
        <source>Pad 3 (polysynth)</source>
        <translation>Nappe 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad 4 (choir)</source>
        <translation>Nappe 4 (chœur)</translation>
    </message>
    <message>
        <source>Pad 5 (bowed)</source>
        <translation>Nappe 5 (archet)</translation>
    </message>
    <message>
        <source>Pad 6 (metallic)</source>
        <translation>Nappe 6 (métallique)</translation>
    </message>
    <message>
        <source>Pad 7 (halo)</source>
        <translation>Nappe 7 (halo)</translation>
    </message>
    <message>
        <source>Pad 8 (sweep)</source>
        <translation>Nappe 8 (balayage)</translation>
    </message>
    <message>
        <source>Pan Flute</source>
        <translation>Flûte de Pan</translation>
    </message>
    <message>
        <source>Percussive Organ</source>
        <translation>Orgue percussif</translation>
    </message>
    <message>
        <source>Piccolo</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Pizzicato Strings</source>
        <translation>Cordes en pizzicato</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flûte à bec</translation>
    </message>
    <message>
        <source>Reed Organ</source>
        <translation>Harmonium</translation>
    </message>
    <message>
        <source>Reverse Cymbal</source>
        <translation>Cymbale inversée</translation>
    </message>
    <message>
        <source>Rock Organ</source>
        <translation>Orgue rock</translation>
    </message>
    <message>
        <source>Seashore</source>
        <translation>Bord de mer</translation>
    </message>
    <message>
        <source>Shakuhachi</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>Shamisen</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>Shanai</source>
        <translation>Shehnai</translation>
    </message>
    <message>
        <source>Sitar</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>Slap Bass 1</source>
        <translation>Basse slap 1</translation>
    </message>
    <message>
        <source>Slap Bass 2</source>
        <translation>Basse slap 2</translation>
    </message>
    <message>
        <source>Soprano Sax</source>
        <translation>Saxophone soprano</translation>
    </message>
    <message>
        <source>Steel Drums</source>
        <translation>Steel drum</translation>
    </message>
    <message>
        <source>String Ensemble 1</source>
        <translation>Ensemble de cordes 1</translation>
    </message>
    <message>
        <source>String Ensemble 2</source>
        <translation>Ensemble de cordes 2</translation>
    </message>
    <message>
        <source>Synth Bass 1</source>
        <translation>Basse synthé 1</translation>
    </message>
    <message>
        <source>Synth Bass 2</source>
        <translation>Basse synthé 2</translation>
    </message>
    <message>
        <source>Synth Brass 1</source>
        <translation>Cuivres synthé 1</translation>
    </message>
    <message>
        <source>Synth Brass 2</source>
        <translation>Cuivres synthé 2</translation>
    </message>
    <message>
        <source>Synth Drum</source>
        <translation>Batterie synthé</translation>
    </message>
    <message>
        <source>Synth Strings 1</source>
        <translation>Cordes synthé 1</translation>
    </message>
    <message>
        <source>Synth Strings 2</source>
        <translation>Cordes synthé 2</translation>
    </message>
    <message>
        <source>Synth Voice</source>
        <translation>Voix synthé</translation>
    </message>
    <message>
        <source>Taiko Drum</source>
        <translation>Taiko</translation>
    </message>
    <message>
        <source>Tango Accordion</source>
        <translation>Accordéon tango</translation>
    </message>
    <message>
        <source>Telephone Ring</source>
        <translation>Sonnerie de téléphone</translation>
    </message>
    <message>
        <source>Tenor Sax</source>
        <translation>Saxophone ténor</translation>
    </message>
    <message>
        <source>Timpani</source>
        <translation>Timbales</translation>
    </message>
    <message>
        <source>Tinkle Bell</source>
        <translation>Clochette</translation>
    </message>
    <message>
        <source>Tremolo Strings</source>
        <translation>Cordes en trémolo</translation>
    </message>
    <message>
        <source>Trombone</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompette</translation>
    </message>
    <message>
        <source>Tuba</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>Tubular Bells</source>
        <translation>Cloches tubulaires</translation>
    </message>
    <message>
        <source>Vibraphone</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>Viola</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <source>Voice Oohs</source>
        <translation>Voix «&#xa0;ooh&#xa0;»</translation>
    </message>
    <message>
        <source>Whistle</source>
        <translation>Sifflement</translation>
    </message>
    <message>
        <source>Woodblock</source>
        <translation>Wood-block</translation>
    </message>
    <message>
        <source>Xylophone</source>
        <translation>Xylophone</translation>
    </message>
</context>
<context>
    <name>g_mididrum.drum_name</name>
    <message>
        <source>Acoustic Bass Drum</source>
        <translation>Grosse caisse acoustique</translation>
    </message>
    <message>
        <source>Acoustic Snare</source>
        <translation>Caisse claire acoustique</translation>
    </message>
    <message>
        <source>Bass Drum 1</source>
        <translation>Grosse caisse 1</translation>
    </message>
    <message>
        <source>Cabasa</source>
        <translation>Cabasa</translation>
    </message>
    <message>
        <source>Chinese Cymbal</source>
        <translation>Cymbale chinoise</translation>
    </message>
    <message>
        <source>Claves</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>Charleston fermée</translation>
    </message>
    <message>
        <source>Cowbell</source>
        <translation>Cloche de vache</translation>
    </message>
    <message>
        <source>Crash Cymbal 1</source>
        <translation>Cymbale crash 1</translation>
    </message>
    <message>
        <source>Crash Cymbal 2</source>
        <translation>Cymbale crash 2</translation>
    </message>
    <message>
        <source>Electric Snare</source>
        <translation>Caisse claire électronique</translation>
    </message>
    <message>
        <source>Hand Clap</source>
        <translation>Frappe de mains</translation>
    </message>
    <message>
        <source>Hi Bongo</source>
        <translation>Bongo aigu</translation>
    </message>
    <message>
        <source>Hi Wood Block</source>
        <translation>Wood-block aigu</translation>
    </message>
    <message>
        <source>Hi-Mid Tom</source>
        <translation>Tom médium aigu</translation>
    </message>
    <message>
        <source>High Agogo</source>
        <translation>Agogo aigu</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>Tom basse aigu</translation>
    </message>
    <message>
        <source>High Timbale</source>
        <translation>Timbale latine aiguë</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>Tom aigu</translation>
    </message>
    <message>
        <source>Long Guiro</source>
        <translation>Guiro long</translation>
    </message>
    <message>
        <source>Long Whistle</source>
        <translation>Sifflet long</translation>
    </message>
    <message>
        <source>Low Agogo</source>
        <translation>Agogo grave</translation>
    </message>
    <message>
        <source>Low Bongo</source>
        <translation>Bongo grave</translation>
    </message>
    <message>
        <source>Low Conga</source>
        <translation>Conga grave</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>Tom basse grave</translation>
    </message>
    <message>
        <source>Low Timbale</source>
        <translation>Timbale latine grave</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>Tom grave</translation>
    </message>
    <message>
        <source>Low Wood Block</source>
        <translation>Wood-block grave</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>Tom médium grave</translation>
    </message>
    <message>
        <source>Maracas</source>
        <translation>Maracas</translation>
    </message>
    <message>
        <source>Mute Cuica</source>
        <translation>Cuíca étouffée</translation>
    </message>
    <message>
        <source>Mute Hi Conga</source>
        <translation>Conga aiguë étouffée</translation>
    </message>
    <message>
        <source>Mute Triangle</source>
        <translation>Triangle étouffé</translation>
    </message>
    <message>
        <source>Open Cuica</source>
        <translation>Cuíca ouverte</translation>
    </message>
    <message>
        <source>Open Hi Conga</source>
        <translation>Conga aiguë ouverte</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>Charleston ouverte</translation>
    </message>
    <message>
        <source>Open Triangle</source>
        <translation>Triangle ouvert</translation>
    </message>
    <message>
        <source>Pedal Hi-Hat</source>
        <translation>Charleston au pied</translation>
    </message>
    <message>
        <source>Ride Bell</source>
        <translation>Cloche de ride</translation>
    </message>
    <message>
        <source>Ride Cymbal 1</source>
        <translation>Cymbale ride 1</translation>
    </message>
    <message>
        <source>Ride Cymbal 2</source>
        <translation>Cymbale ride 2</translation>
    </message>
    <message>
        <source>Short Guiro</source>
        <translation>Guiro court</translation>
    </message>
    <message>
        <source>Short Whistle</source>
        <translation>Sifflet court</translation>
    </message>
    <message>
        <source>Side Stick</source>
        <translation>Cross-stick</translation>
    </message>
    <message>
        <source>Splash Cymbal</source>
        <translation>Cymbale splash</translation>
    </message>
    <message>
        <source>Tambourine</source>
        <translation>Tambourin</translation>
    </message>
    <message>
        <source>Vibraslap</source>
        <translation>Vibraslap</translation>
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
        <translation>Les tentatives de cours de chaque élève&#xa0;: étapes faites, score et temps passé.</translation>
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
        <translation>L’entraînement de chaque élève sur la période&#xa0;: questions, bonnes réponses et pourcentages.</translation>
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
        <translation>Les étapes de chaque cours&#xa0;: type, titre, niveau du programme ou évaluation, questions et temps imparti.</translation>
    </message>
    <message>
        <source>The entries of each test: topic, level, syllabus, questions and time limit.</source>
        <translation>Les étapes de chaque évaluation&#xa0;: sujet, niveau, programme, questions et temps imparti.</translation>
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
        <translation>Synthèse de l’activité</translation>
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
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Soprano</source>
        <translation>Soprano</translation>
    </message>
    <message>
        <source>Tenor</source>
        <translation>Ténor</translation>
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
    <message>
        <source>2 beats</source>
        <translation>2 temps</translation>
    </message>
    <message>
        <source>2 notes</source>
        <translation>2 notes</translation>
    </message>
    <message>
        <source>3 beats</source>
        <translation>3 temps</translation>
    </message>
    <message>
        <source>4 notes</source>
        <translation>4 notes</translation>
    </message>
    <message>
        <source>5 beats</source>
        <translation>5 temps</translation>
    </message>
</context>
</TS>
