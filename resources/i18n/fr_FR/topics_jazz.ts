<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TJazzChordGrid</name>
    <message>
        <location filename="../../../topics/jazz/jazzchordgrid.cpp" line="+95"/>
        <source>Correct:</source>
        <translation>Bonne réponse&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Answer:</source>
        <translation>Votre réponse&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TSJazChoProDrill</name>
    <message>
        <location filename="../../../topics/jazz/sjazchoprodrill.cpp" line="+52"/>
        <source>No progressions are selected!</source>
        <translation>Aucun enchaînement n’est choisi&#xa0;!</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to make different choices for progression %1!</source>
        <translation>Impossible de proposer des choix différents pour l’enchaînement %1&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>We couldn&apos;t select an appropriate key for any of the progressions that you have chosen for this level.  Please select more keys and/or more progressions for this level.

The drill will now exit.</source>
        <translation>Aucune tonalité adaptée n’a pu être choisie pour les enchaînements choisis pour ce niveau. Choisissez davantage de tonalités et/ou d’enchaînements pour ce niveau.

L’exercice va maintenant se fermer.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No question types are selected!</source>
        <translation>Aucun type de question n’est choisi&#xa0;!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to find progression with midifile %1!</source>
        <translation>Enchaînement du fichier MIDI %1 introuvable&#xa0;!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Multiple choice needs progressions of at least three chords!</source>
        <translation>Le choix multiple demande des enchaînements d’au moins trois accords&#xa0;!</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+4"/>
        <source>Unable to load progression with midifile %1!
%2</source>
        <translation>Impossible de charger l’enchaînement du fichier MIDI %1&#xa0;!
%2</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>The recording is too large.</source>
        <translation>L’enregistrement est trop volumineux.</translation>
    </message>
</context>
<context>
    <name>TSJazChoProDrillForm</name>
    <message>
        <location filename="../../../topics/jazz/sjazchoprodrillform.cpp" line="+174"/>
        <source>You haven&apos;t selected an answer!</source>
        <translation>Vous n’avez choisi aucune réponse&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You haven&apos;t clicked in enough chords!</source>
        <translation>Vous n’avez pas cliqué assez d’accords&#xa0;!</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&lt;b&gt;Enter the chords.&lt;/b&gt; Key: %1.</source>
        <translation>&lt;b&gt;Saisissez les accords.&lt;/b&gt; Tonalité&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>&lt;b&gt;Select the played progression.&lt;/b&gt; Key: %1</source>
        <translation>&lt;b&gt;Choisissez l’enchaînement joué.&lt;/b&gt; Tonalité&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSJazChoProLevel</name>
    <message>
        <location filename="../../../topics/jazz/sjazchoprolevel.cpp" line="+21"/>
        <source>Standard Extracts</source>
        <translation>Extraits de standards</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>II - V - I</source>
        <translation>II - V - I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coltrane Changes</source>
        <translation>Coltrane changes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turnarounds</source>
        <translation>Turnarounds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>II - V - I with subs.</source>
        <translation>II - V - I avec substitutions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhythm changes (A)</source>
        <translation>Anatole (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhythm changes (B)</source>
        <translation>Anatole (B)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>You must select at least one question type!</source>
        <translation>Vous devez choisir au moins un type de question&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least major or minor for your progressions!</source>
        <translation>Vous devez choisir au moins le majeur ou le mineur pour vos enchaînements&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one key signature.</source>
        <translation>Vous devez choisir au moins une armure.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one instrument.</source>
        <translation>Vous devez choisir au moins un instrument.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one bass style!</source>
        <translation>Vous devez choisir au moins un style de basse&#xa0;!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select at least one progression!</source>
        <translation>Vous devez choisir au moins un enchaînement&#xa0;!</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Unknown field %1 in table %2.</source>
        <translation>Champ %1 inconnu dans la table %2.</translation>
    </message>
</context>
<context>
    <name>TSJazChoProLevelEditor</name>
    <message>
        <location filename="../../../topics/jazz/sjazchoproleveleditor.cpp" line="+174"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question types to be asked</source>
        <translation>Types de questions à poser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter chord symbols</source>
        <translation>Saisir les symboles d’accords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show first chord</source>
        <translation>Afficher le premier accord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple choice</source>
        <translation>Choix multiple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer variation %</source>
        <translation>Variation des réponses&#xa0;%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use key signatures with ... </source>
        <translation>Utiliser les armures avec… </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instruments</source>
        <translation>Instruments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drums</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bass Style</source>
        <translation>Style de basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two in the bar</source>
        <translation>À deux temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Walking</source>
        <translation>Walking bass</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progressions</source>
        <translation>Enchaînements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonality</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show progressions using...</source>
        <translation>Afficher les enchaînements avec…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maximum Length (Chords):</source>
        <translation>Longueur maximale (accords)&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If available, include Slash Chords</source>
        <translation>Inclure les accords avec basse indiquée (slash) s’il y en a</translation>
    </message>
</context>
<context>
    <name>TSJazForDrill</name>
    <message>
        <location filename="../../../topics/jazz/sjazfordrill.cpp" line="+66"/>
        <source>Answer not selected.</source>
        <translation>Aucune réponse choisie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The correct jazz form was %1.  You chose %2.  %3</source>
        <translation>La bonne forme jazz était&#xa0;: %1. Vous avez choisi&#xa0;: %2. %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The jazz form was %1</source>
        <translation>La forme jazz était&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSJazForDrillForm</name>
    <message>
        <location filename="../../../topics/jazz/sjazfordrillform.ui" line="+8"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Which of the following best describes the played jazz structure?</source>
        <translation>Laquelle des réponses suivantes décrit le mieux la structure jazz jouée&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>RadioButton</source>
        <translation>RadioButton</translation>
    </message>
    <message>
        <location filename="../../../topics/jazz/sjazfordrillform.cpp" line="+33"/>
        <source>You must select an answer!</source>
        <translation>Vous devez choisir une réponse&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TSJazForEditForm</name>
    <message>
        <location filename="../../../topics/jazz/sjazforeditform.ui" line="+9"/>
        <source>Forms</source>
        <translation>Formes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Major II - V - I</source>
        <translation>II - V - I majeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Major Turnaround</source>
        <translation>Turnaround majeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor II - V - I</source>
        <translation>II - V - I mineur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Turnaround</source>
        <translation>Turnaround mineur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coltrane Blues</source>
        <translation>Blues Coltrane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic Blues</source>
        <translation>Blues simple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic Rhythm Changes (A)</source>
        <translation>Anatole simple (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jazz Blues</source>
        <translation>Blues jazz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jazz Rhythm Changes (A)</source>
        <translation>Anatole jazz (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor Blues</source>
        <translation>Blues mineur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhythm Changes (B)</source>
        <translation>Anatole (B)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parker Blues</source>
        <translation>Blues Parker</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location filename="../../../topics/jazz/sjazforleveleditor.cpp" line="+41"/>
        <source>Custom Level</source>
        <translation>Niveau personnalisé</translation>
    </message>
</context>
<context>
    <name>TSJazForLevel</name>
    <message>
        <location filename="../../../topics/jazz/sjazforlevel.cpp" line="+25"/>
        <source>You must select at least two Jazz forms!</source>
        <translation>Vous devez choisir au moins deux formes jazz&#xa0;!</translation>
    </message>
</context>
</TS>
