<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TSIntComDrill</name>
    <message>
        <location filename="../../../topics/intervals/sintcomdrill.cpp" line="+74"/>
        <location line="+11"/>
        <source>No intervals to choose from!</source>
        <translation>Aucun intervalle parmi lequel choisir&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No second interval to choose from!</source>
        <translation>Aucun deuxième intervalle parmi lequel choisir&#xa0;!</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Was the SECOND INTERVAL smaller or larger than the first?</source>
        <translation>Le DEUXIÈME INTERVALLE était-il plus petit ou plus grand que le premier&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second was Smaller</source>
        <translation>Le deuxième était plus petit</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <source>Second was Larger</source>
        <translation>Le deuxième était plus grand</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+16"/>
        <source>First Interval - %1</source>
        <translation>Premier intervalle&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+12"/>
        <source>The second interval was larger than the first.</source>
        <translation>Le deuxième intervalle était plus grand que le premier.</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Second Interval - %1 - this is larger</source>
        <translation>Deuxième intervalle&#xa0;: %1 (le plus grand)</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The second interval was smaller than the first.</source>
        <translation>Le deuxième intervalle était plus petit que le premier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Interval - %1 - this is smaller</source>
        <translation>Deuxième intervalle&#xa0;: %1 (le plus petit)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Which interval was LARGER?</source>
        <translation>Quel intervalle était le plus GRAND&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First was Larger</source>
        <translation>Le premier était plus grand</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The first interval was larger than the second.</source>
        <translation>Le premier intervalle était plus grand que le deuxième.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Interval - %1 - this is larger</source>
        <translation>Premier intervalle&#xa0;: %1 (le plus grand)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Interval - %1</source>
        <translation>Deuxième intervalle&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSIntComDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sintcomdrillform.cpp" line="+110"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Was the second interval larger or smaller than the first?</source>
        <translation>Le deuxième intervalle était-il plus grand ou plus petit que le premier&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval 1</source>
        <translation>Intervalle 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interval 2</source>
        <translation>Intervalle 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>You have not selected an answer!</source>
        <translation>Vous n’avez choisi aucune réponse&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSIntComEditForm</name>
    <message>
        <location filename="../../../topics/intervals/sintcomleveleditor.cpp" line="+103"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intervals should...</source>
        <translation>Les intervalles doivent…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start on the same note</source>
        <translation>Commencer sur la même note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Have different starting notes</source>
        <translation>Avoir des notes de départ différentes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum distance apart:</source>
        <translation>Écart maximal&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please choose the maximum distance that the two starting notes can be apart.</source>
        <translation>Choisissez l’écart maximal entre les deux notes de départ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Should the second interval be played in the same direction as the first?</source>
        <translation>Le deuxième intervalle doit-il être joué dans le même sens que le premier&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the same direction for both.</source>
        <translation>Utiliser le même sens pour les deux.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second interval direction can be different. </source>
        <translation>Le sens du deuxième intervalle peut être différent. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>minor 2nd</source>
        <translation>Seconde mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 2nd</source>
        <translation>Seconde majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 3rd</source>
        <translation>Tierce mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 3rd</source>
        <translation>Tierce majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 4th</source>
        <translation>Quarte juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tritone</source>
        <translation>Triton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 5th</source>
        <translation>Quinte juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 6th</source>
        <translation>Sixte mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 6th</source>
        <translation>Sixte majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 7th</source>
        <translation>Septième mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 7th</source>
        <translation>Septième majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 8ve</source>
        <translation>Octave juste</translation>
    </message>
</context>
<context>
    <name>TSIntComLevel</name>
    <message>
        <location filename="../../../topics/intervals/sintcomlevel.cpp" line="+25"/>
        <source>You cannot select only one ascending interval!</source>
        <translation>Vous ne pouvez pas choisir un seul intervalle ascendant&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot select only one descending interval!</source>
        <translation>Vous ne pouvez pas choisir un seul intervalle descendant&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot select only one harmonic interval!</source>
        <translation>Vous ne pouvez pas choisir un seul intervalle harmonique&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select a maximum distance apart!</source>
        <translation>Vous devez choisir un écart maximal&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSIntImiDrill</name>
    <message>
        <location filename="../../../topics/intervals/sintimidrill.cpp" line="+37"/>
        <location line="+16"/>
        <source>TSIntImiDrill::generateQuestion: No intervals to select from.</source>
        <translation>TSIntImiDrill::generateQuestion&#xa0;: aucun intervalle parmi lequel choisir.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Sing the played interval.</source>
        <translation>Chantez l’intervalle joué.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 DESCENDING</source>
        <translation>%1 EN DESCENDANT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ASCENDING</source>
        <translation>%1 EN MONTANT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sing the played interval from TOP to BOTTOM.</source>
        <translation>Chantez l’intervalle joué de l’AIGU vers le GRAVE.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing the played interval from BOTTOM to TOP.</source>
        <translation>Chantez l’intervalle joué du GRAVE vers l’AIGU.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Answer not fully entered.</source>
        <translation>Réponse incomplète.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source> - correct notes, but in the wrong order.</source>
        <translation> – bonnes notes, mais dans le mauvais ordre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> - 1 octave too high</source>
        <translation> – 1 octave trop haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - 1 octave too low</source>
        <translation> – 1 octave trop bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - %1 octaves too low</source>
        <translation> – %1 octaves trop bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - %1 octaves too high</source>
        <translation> – %1 octaves trop haut</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> - opposite direction.</source>
        <translation> – sens contraire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - %1</source>
        <translation> – %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> - correct interval, but on different notes</source>
        <translation> – bon intervalle, mais sur d’autres notes</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Correct answer - %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer %1</source>
        <translation>Votre réponse %1</translation>
    </message>
</context>
<context>
    <name>TSIntImiDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sintimidrillform.cpp" line="+60"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interval name</source>
        <translation>Nom de l’intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>instructions placeholder - singing</source>
        <translation>Consignes de chant</translation>
    </message>
</context>
<context>
    <name>TSIntImiEditForm</name>
    <message>
        <location filename="../../../topics/intervals/sintimilevel.cpp" line="+115"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Harmonic intervals can be sung...</source>
        <translation>Les intervalles harmoniques peuvent être chantés…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bottom to top</source>
        <translation>Du grave vers l’aigu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Top to bottom</source>
        <translation>De l’aigu vers le grave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display interval name</source>
        <translation>Afficher le nom de l’intervalle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range and Starting Note</source>
        <translation>Ambitus et note de départ</translation>
    </message>
</context>
<context>
    <name>TSIntImiLevel</name>
    <message>
        <location line="-97"/>
        <source>You must select at least one interval!</source>
        <translation>Vous devez choisir au moins un intervalle&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one acceptable direction for singing back harmonic intervals.</source>
        <translation>Vous devez choisir au moins un sens accepté pour rechanter les intervalles harmoniques.</translation>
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
        <translation>TSIntRecDrill::generateQuestion&#xa0;: aucun intervalle parmi lequel choisir.</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Identify the interval and play the second note on the %1.</source>
        <translation>Identifiez l’intervalle et jouez la deuxième note sur ce contrôleur&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify the interval.</source>
        <translation>Identifiez l’intervalle.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Can&apos;t find an interval for a melody!  Interval %1.</source>
        <translation>Impossible de trouver un intervalle pour une mélodie&#xa0;! Intervalle %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Identify the interval between the FIRST two notes of this melody.</source>
        <translation>Identifiez l’intervalle entre les DEUX PREMIÈRES notes de cette mélodie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify the interval between the FIRST two notes of the melody.</source>
        <translation>Identifiez l’intervalle entre les DEUX PREMIÈRES notes de la mélodie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify the interval between the FIRST two notes of this melody, play the second note of the interval on the %1.</source>
        <translation>Identifiez l’intervalle entre les DEUX PREMIÈRES notes de cette mélodie, et jouez la deuxième note de l’intervalle sur ce contrôleur&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Identify the interval between the LAST two notes of this melody.</source>
        <translation>Identifiez l’intervalle entre les DEUX DERNIÈRES notes de cette mélodie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify the interval between the LAST two notes of the melody.</source>
        <translation>Identifiez l’intervalle entre les DEUX DERNIÈRES notes de la mélodie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify the interval between the LAST two notes of this melody, play the second note of the interval on the %1.</source>
        <translation>Identifiez l’intervalle entre les DEUX DERNIÈRES notes de cette mélodie, et jouez la deuxième note de l’intervalle sur ce contrôleur&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+55"/>
        <location line="+15"/>
        <source>Answer not fully entered.</source>
        <translation>Réponse incomplète.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The interval was %1.  You selected %2.</source>
        <translation>L’intervalle était&#xa0;: %1. Vous avez choisi&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You entered the correct interval %1, but in the wrong direction.</source>
        <translation>Vous avez saisi le bon intervalle (%1), mais dans le mauvais sens.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The interval was %1.  You entered %2.</source>
        <translation>L’intervalle était&#xa0;: %1. Vous avez saisi&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Correct answer - %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your answer - %1</source>
        <translation>Votre réponse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSIntRecDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sintrecdrillform.cpp" line="+31"/>
        <source>minor 2nd</source>
        <translation>2de mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 2nd</source>
        <translation>2de majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 3rd</source>
        <translation>3ce mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 3rd</source>
        <translation>3ce majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 4th</source>
        <translation>4te juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tritone</source>
        <translation>Triton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 5th</source>
        <translation>5te juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 6th</source>
        <translation>6te mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 6th</source>
        <translation>6te majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 7th</source>
        <translation>7e mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 7th</source>
        <translation>7e majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 8ve</source>
        <translation>8ve juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 9th</source>
        <translation>9e mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 9th</source>
        <translation>9e majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minor 10th</source>
        <translation>10e mineure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Major 10th</source>
        <translation>10e majeure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 11th</source>
        <translation>11e juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comp. Tritone</source>
        <translation>11e augm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Perfect 12th</source>
        <translation>12e juste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 13th</source>
        <translation>13e mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 13th</source>
        <translation>13e majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>minor 14th</source>
        <translation>14e mineure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major 14th</source>
        <translation>14e majeure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Perfect 15th</source>
        <translation>15e juste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unison</source>
        <translation>Unisson</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Note: a tritone is the same interval as an augmented fourth or diminished fifth.</source>
        <translation>Remarque&#xa0;: le triton est le même intervalle que la quarte augmentée ou la quinte diminuée.</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>You have not selected an answer, or entered enough notes!</source>
        <translation>Vous n’avez pas choisi de réponse ou pas saisi assez de notes&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSIntRecLevel</name>
    <message>
        <location filename="../../../topics/intervals/sintreclevel.cpp" line="+35"/>
        <source>You must select at least two distinct intervals!</source>
        <translation>Vous devez choisir au moins deux intervalles distincts&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least two DISTINCT intervals.

You may have selected the same interval both ascending and descending.</source>
        <translation>Vous devez choisir au moins deux intervalles DISTINCTS.

Vous avez peut-être choisi le même intervalle à la fois ascendant et descendant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You need to select whether your intervals will be identified at the START or the END of a melody!</source>
        <translation>Vous devez indiquer si vos intervalles seront identifiés au DÉBUT ou à la FIN d’une mélodie&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSIntRecLevelEditor</name>
    <message>
        <location filename="../../../topics/intervals/sintrecleveleditor.cpp" line="+182"/>
        <source>Compound intervals are only asked alone, not at the start or end of a melody.

Choose &quot;Alone&quot; under Context to select them.</source>
        <translation>Les intervalles redoublés ne sont demandés que seuls, pas au début ni à la fin d’une mélodie.

Choisissez «&#xa0;Seul&#xa0;» sous Contexte pour les sélectionner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Harmonic intervals are only asked alone, not at the start or end of a melody.

Choose &quot;Alone&quot; under Context to select them.</source>
        <translation>Les intervalles harmoniques ne sont demandés que seuls, pas au début ni à la fin d’une mélodie.

Choisissez «&#xa0;Seul&#xa0;» sous Contexte pour les sélectionner.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+11"/>
        <source>Interval selection</source>
        <translation>Choix des intervalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t select a fixed starting note or change your fixed starting note, as the options you&apos;ve chosen will result in a range that is too large.

You will need to change some of your intervals, or select a different combination of Ascending and Descending.</source>
        <translation>Vous ne pouvez pas choisir ni modifier une note de départ fixe&#xa0;: les options que vous avez choisies donneraient un ambitus trop large.

Vous devrez changer certains de vos intervalles, ou choisir une autre combinaison d’ascendant et de descendant.</translation>
    </message>
</context>
<context>
    <name>TSIntSinDrill</name>
    <message>
        <location filename="../../../topics/intervals/sintsindrill.cpp" line="+40"/>
        <location line="+6"/>
        <location line="+8"/>
        <source>TSIntSinDrill::generateQuestion: No intervals to select from.</source>
        <translation>TSIntSinDrill::generateQuestion&#xa0;: aucun intervalle parmi lequel choisir.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Sing the interval.</source>
        <translation>Chantez l’intervalle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, ascending</source>
        <translation>%1, en montant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, descending</source>
        <translation>%1, en descendant</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Answer not fully entered.</source>
        <translation>Réponse incomplète.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The interval was a %1 above the given note.</source>
        <translation>L’intervalle était&#xa0;: %1 au-dessus de la note donnée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The interval was a %1 below the given note.</source>
        <translation>L’intervalle était&#xa0;: %1 au-dessous de la note donnée.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You sang a %1 above the given note.</source>
        <translation>Vous avez chanté&#xa0;: %1 au-dessus de la note donnée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - %1 above the given note</source>
        <translation>Votre réponse&#xa0;: %1 au-dessus de la note donnée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You sang a %1 below the given note.</source>
        <translation>Vous avez chanté&#xa0;: %1 au-dessous de la note donnée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - %1 below the given note</source>
        <translation>Votre réponse&#xa0;: %1 au-dessous de la note donnée</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>You were 1 octave too high!</source>
        <translation>Vous étiez 1 octave trop haut&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - 1 octave too high</source>
        <translation>Votre réponse&#xa0;: 1 octave trop haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You were 1 octave too low!</source>
        <translation>Vous étiez 1 octave trop bas&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - 1 octave too low</source>
        <translation>Votre réponse&#xa0;: 1 octave trop bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You were %1 octaves too low!</source>
        <translation>Vous étiez %1 octaves trop bas&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - %1 octaves too low</source>
        <translation>Votre réponse&#xa0;: %1 octaves trop bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You were %1 octaves too high!</source>
        <translation>Vous étiez %1 octaves trop haut&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer - %1 octaves too high</source>
        <translation>Votre réponse&#xa0;: %1 octaves trop haut</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Correct answer - %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSIntSinDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sintsindrillform.cpp" line="+36"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interval name</source>
        <translation>Nom de l’intervalle</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>instructions placeholder - singing</source>
        <translation>Consignes de chant</translation>
    </message>
</context>
<context>
    <name>TSIntSinEditForm</name>
    <message>
        <location filename="../../../topics/intervals/sintsinlevel.cpp" line="+107"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show notes on (optional)</source>
        <translation>Afficher les notes sur (facultatif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range and Starting Note</source>
        <translation>Ambitus et note de départ</translation>
    </message>
</context>
<context>
    <name>TSIntSinLevel</name>
    <message>
        <location line="-71"/>
        <source>The fixed starting note that you have selected needs to be changed.  The spot where you have placed it won&apos;t allow the largest interval to fit within your range.</source>
        <translation>La note de départ fixe que vous avez choisie doit être changée&#xa0;: à l’endroit où vous l’avez placée, le plus grand intervalle ne tient pas dans votre ambitus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range that you have selected isn&apos;t large enough for your largest interval!</source>
        <translation>L’ambitus que vous avez choisi n’est pas assez large pour votre plus grand intervalle&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You must select at least one interval!</source>
        <translation>Vous devez choisir au moins un intervalle&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSScaDrill</name>
    <message>
        <location filename="../../../topics/intervals/sscadrill.cpp" line="+55"/>
        <location line="+4"/>
        <location line="+7"/>
        <source>TSScaDrill::generateQuestion: Not enough scales to select from.</source>
        <translation>TSScaDrill::generateQuestion&#xa0;: pas assez de gammes parmi lesquelles choisir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TSScaDrill::generateQuestion: The scale %1 has no notes.</source>
        <translation>TSScaDrill::generateQuestion&#xa0;: la gamme %1 n’a aucune note.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Identify the scale.</source>
        <translation>Identifiez la gamme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Identify this scale</source>
        <translation>Identifiez cette gamme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Identify the scale, play it including the starting note on the %1, then press OK.</source>
        <translation>Identifiez la gamme, jouez-la, note de départ comprise, sur ce contrôleur&#xa0;: %1, puis cliquez sur Valider.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The scale was %2 %1.</source>
        <translation>La gamme était&#xa0;: %1 (tonique&#xa0;: %2).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The scale was %2 %1.  You chose %3.</source>
        <translation>La gamme était&#xa0;: %1 (tonique&#xa0;: %2). Vous avez choisi&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Correct answer - %2 %1</source>
        <translation>Bonne réponse&#xa0;: %1 (tonique&#xa0;: %2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer - %1</source>
        <translation>Votre réponse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSScaDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sscadrillform.cpp" line="+83"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>numNotesEntered placeholder</source>
        <translation>Nombre de notes saisies</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>You have entered %n note(s).</source>
        <comment>TSScaDrillForm</comment>
        <translation>
            <numerusform>Vous avez saisi %n note.</numerusform>
            <numerusform>Vous avez saisi %n notes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You have not selected a scale, or entered any notes!</source>
        <translation>Vous n’avez choisi aucune gamme ni saisi aucune note&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSScaEditForm</name>
    <message>
        <location filename="../../../topics/intervals/sscalevel.cpp" line="+114"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Note</source>
        <translation>Note de départ</translation>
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
        <source>Play scales...</source>
        <translation>Jouer les gammes…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NOTE: Melodic minor can only be played &apos;Ascending&apos;, and &apos;Ascending, then descending&apos;.</source>
        <translation>REMARQUE&#xa0;: la gamme mineure mélodique ne peut être jouée qu’«&#xa0;Ascendant&#xa0;» et «&#xa0;Ascendant, puis descendant&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available Scales</source>
        <translation>Gammes disponibles</translation>
    </message>
</context>
<context>
    <name>TSScaLevel</name>
    <message>
        <location line="-88"/>
        <source>You must select at least two scales!</source>
        <translation>Vous devez choisir au moins deux gammes&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSScaLevelEditor</name>
    <message>
        <location line="+126"/>
        <source>Scales selection</source>
        <translation>Choix des gammes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can&apos;t select a fixed starting note or change your fixed starting note, as the options you&apos;ve chosen will result in a range that is too large.

You will need to select a different combination of Ascending and Descending.</source>
        <translation>Vous ne pouvez pas choisir ni modifier une note de départ fixe&#xa0;: les options que vous avez choisies donneraient un ambitus trop large.

Vous devrez choisir une autre combinaison d’ascendant et de descendant.</translation>
    </message>
</context>
<context>
    <name>TSScaSinDrill</name>
    <message>
        <location filename="../../../topics/intervals/sscasindrill.cpp" line="+21"/>
        <source>DESCENDING</source>
        <translation>DESCENDANTE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ASCENDING, then DESCENDING</source>
        <translation>ASCENDANTE, puis DESCENDANTE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ASCENDING</source>
        <translation>ASCENDANTE</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+9"/>
        <location line="+6"/>
        <source>There are no scales to choose from in this level.</source>
        <translation>Ce niveau ne propose aucune gamme à choisir.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>%1: %2</source>
        <comment>scale name: direction</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The scale was %1.</source>
        <translation>La gamme était&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Correct answer - %1</source>
        <translation>Bonne réponse&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
</context>
<context>
    <name>TSScaSinDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/sscasindrillform.cpp" line="+80"/>
        <source>instructions placeholder</source>
        <translation>Texte des consignes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scale name</source>
        <translation>Nom de la gamme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>singing instructions placeholder</source>
        <translation>Consignes de chant</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+23"/>
        <source>Sing the scale from the given starting note.</source>
        <translation>Chantez la gamme à partir de la note de départ donnée.</translation>
    </message>
</context>
<context>
    <name>TSScaSinEditForm</name>
    <message>
        <location filename="../../../topics/intervals/sscasinlevel.cpp" line="+107"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sing scales...</source>
        <translation>Chanter les gammes…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show notes on controllers (optional)</source>
        <translation>Afficher les notes sur les contrôleurs (facultatif)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range and Starting Note</source>
        <translation>Ambitus et note de départ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOTE: Melodic minor can be sung &apos;Ascending&apos;, and &apos;Ascending, then descending&apos;.</source>
        <translation>REMARQUE&#xa0;: la gamme mineure mélodique peut être chantée «&#xa0;Ascendant&#xa0;» et «&#xa0;Ascendant, puis descendant&#xa0;».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Scales</source>
        <translation>Gammes disponibles</translation>
    </message>
</context>
<context>
    <name>TSScaSinLevel</name>
    <message>
        <location line="-83"/>
        <source>You must select at least one scale!</source>
        <translation>Vous devez choisir au moins une gamme&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSingingDrillForm</name>
    <message>
        <location filename="../../../topics/intervals/singingdrillform.cpp" line="+119"/>
        <location line="+30"/>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+13"/>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>frmS_IntRecLevelEdit</name>
    <message>
        <location filename="../../../topics/intervals/sintrecleveleditor.cpp" line="-97"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple intervals</source>
        <translation>Intervalles simples</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compound intervals</source>
        <translation>Intervalles redoublés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alone</source>
        <translation>Seul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At the start or end of a melody</source>
        <translation>Au début ou à la fin d’une mélodie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of a melody</source>
        <translation>Début d’une mélodie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End of a melody</source>
        <translation>Fin d’une mélodie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Note</source>
        <translation>Note de départ</translation>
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
</context>
</TS>
