<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>HtmlPlayBlob</name>
    <message>
        <location filename="../../../lessons/htmlplayblob.cpp" line="+29"/>
        <source>Click to play</source>
        <translation>Cliquez pour écouter</translation>
    </message>
</context>
<context>
    <name>TLessonRunner</name>
    <message>
        <location filename="../../../lessons/lessonrunner.cpp" line="+105"/>
        <source>Unknown topic number %1.</source>
        <translation>Numéro de sujet %1 inconnu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topic %1 has no lessons.</source>
        <translation>Le sujet %1 n’a pas de leçons.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unable to read lessons course %1.</source>
        <translation>Impossible de lire le cours de leçons %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Course %1 is not type Lessons.</source>
        <translation>Le cours %1 n’est pas de type Leçons.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read entries for lessons %1.</source>
        <translation>Impossible de lire les étapes des leçons %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lessons %1 does not have any entries yet.</source>
        <translation>Les leçons %1 n’ont encore aucune étape.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entry %1 has an unknown type %2.</source>
        <translation>L’étape %1 est d’un type inconnu (%2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to find lesson with number %1.</source>
        <translation>Impossible de trouver la leçon numéro %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lessons %1 has invalid entries.</source>
        <translation>Les leçons %1 ont des étapes non valides.</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Unable to view lesson</source>
        <translation>Impossible d’afficher la leçon</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%3 (%1 / %2)</source>
        <translation>%3 (%1 / %2)</translation>
    </message>
</context>
<context>
    <name>TLessonViewer</name>
    <message>
        <location filename="../../../lessons/lessonviewer.cpp" line="+104"/>
        <source>View lesson</source>
        <translation>Voir la leçon</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
</context>
<context>
    <name>TLessonViewerModal</name>
    <message>
        <location line="+148"/>
        <source>View lesson</source>
        <translation>Voir la leçon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
</context>
<context>
    <name>TVChoInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vchoinfowidget.cpp" line="+61"/>
        <source>Chords</source>
        <translation>Accords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voiced</source>
        <translation>Disposés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jazz symbols</source>
        <translation>Symboles jazz</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Play style:</source>
        <translation>Mode de jeu&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Block</source>
        <translation>Plaqué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arpeggio</source>
        <translation>Arpégé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arpeggio, then block</source>
        <translation>Arpégé, puis plaqué</translation>
    </message>
</context>
<context>
    <name>TVChoScaRelInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vscahomkeyinfowidget.cpp" line="+139"/>
        <source>Select a chord from the list to see its related scales</source>
        <translation>Choisissez un accord dans la liste pour voir les gammes qui lui sont liées</translation>
    </message>
</context>
<context>
    <name>TVConInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vconinfowidget.cpp" line="+24"/>
        <source>Select a concept from the list to see its meaning</source>
        <translation>Choisissez une notion dans la liste pour voir sa signification</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Meaning</source>
        <translation>Signification</translation>
    </message>
</context>
<context>
    <name>TVGuiSymInfoWidget</name>
    <message>
        <location line="+70"/>
        <source>Select a chord from the list to display its symbol</source>
        <translation>Choisissez un accord dans la liste pour afficher son symbole</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+74"/>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <location line="-63"/>
        <source> (Barre)</source>
        <translation> (barré)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Symbol (from fret %1)</source>
        <translation>Symbole (à partir de la case %1)</translation>
    </message>
</context>
<context>
    <name>TVInsKeyInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vinsinfowidgets.cpp" line="+159"/>
        <source>Select an instrument from the list to see its details</source>
        <translation>Choisissez un instrument dans la liste pour voir ses caractéristiques</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Key</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sounds</source>
        <translation>Son réel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Professional</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Written</source>
        <translation>Écrit</translation>
    </message>
    <message>
        <location line="+42"/>
        <source> (Common)</source>
        <translation> (courant)</translation>
    </message>
</context>
<context>
    <name>TVInsKnoInfoWidget</name>
    <message>
        <location line="-185"/>
        <source>Select an instrument from the list to see its details</source>
        <translation>Choisissez un instrument dans la liste pour voir ses caractéristiques</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound Production</source>
        <translation>Production du son</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Common Clef</source>
        <translation>Clé usuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body Shape</source>
        <translation>Forme du corps</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pitch Changes</source>
        <translation>Changement de hauteur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Holding Position</source>
        <translation>Position de jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body Material (common)</source>
        <translation>Matériau du corps (usuel)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number of Strings</source>
        <translation>Nombre de cordes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>String Tuning</source>
        <translation>Accord des cordes</translation>
    </message>
    <message>
        <location line="+64"/>
        <source> --- </source>
        <translation> --- </translation>
    </message>
</context>
<context>
    <name>TVInsRecInfoWidget</name>
    <message>
        <location line="+257"/>
        <source>No image available</source>
        <translation>Aucune image disponible</translation>
    </message>
</context>
<context>
    <name>TVPolRhyInfo</name>
    <message>
        <location filename="../../../lessons/infowidgets/vpolrhyinfowidget.cpp" line="+32"/>
        <source>Patterns</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Repetitions</source>
        <translation>Répétitions</translation>
    </message>
</context>
<context>
    <name>TVPolRhyInfoWidget</name>
    <message>
        <location line="+42"/>
        <location line="+18"/>
        <source>Load pattern</source>
        <translation>Chargement du motif</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Right Hand</source>
        <translation>Main droite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left Hand</source>
        <translation>Main gauche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pattern does not have 2 parts.</source>
        <translation>Le motif n’a pas deux parties.</translation>
    </message>
</context>
<context>
    <name>TVScaHomKeyInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vscahomkeyinfowidget.cpp" line="-87"/>
        <source>Select a scale/mode from the list to see its home key</source>
        <translation>Choisissez une gamme ou un mode dans la liste pour voir sa tonalité d’origine</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Source Scale:</source>
        <translation>Gamme source&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source Scale Degree:</source>
        <translation>Degré de la gamme source&#xa0;:</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Scale not found.</source>
        <translation>Gamme introuvable.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scale</source>
        <translation>Gamme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
</context>
<context>
    <name>TVScaInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vscainfowidget.cpp" line="+60"/>
        <source>Ascending</source>
        <translation>Ascendante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Descending</source>
        <translation>Descendante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Key: HS: Half Step.  WS: Whole Step.  A number indicates the number of Half Steps from the previous note.</source>
        <translation>Légende&#xa0;: ½T&#xa0;: demi-ton. T&#xa0;: ton. Un nombre indique le nombre de demi-tons depuis la note précédente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key: S: Semitone.  T: Tone.  A number indicates the number of Semitones from the previous note.</source>
        <translation>Légende&#xa0;: ½T&#xa0;: demi-ton. T&#xa0;: ton. Un nombre indique le nombre de demi-tons depuis la note précédente.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Scale not found.</source>
        <translation>Gamme introuvable.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>HS</source>
        <translation>½T</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S</source>
        <translation>½T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WS</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>T</source>
        <translation>T</translation>
    </message>
</context>
<context>
    <name>TVSymInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vsyminfowidget.cpp" line="+69"/>
        <source>Show all symbols</source>
        <translation>Afficher tous les symboles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show only symbols relating to</source>
        <translation>Afficher seulement les symboles relatifs à</translation>
    </message>
</context>
<context>
    <name>TVTerInfoWidget</name>
    <message>
        <location line="+118"/>
        <source>Select a term from the list to see its meaning</source>
        <translation>Choisissez un terme dans la liste pour voir sa signification</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Meaning</source>
        <translation>Signification</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show all terms</source>
        <translation>Afficher tous les termes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show only terms relating to</source>
        <translation>Afficher seulement les termes relatifs à</translation>
    </message>
</context>
<context>
    <name>lesson_widget</name>
    <message>
        <location filename="../../../lessons/lessonwidget.cpp" line="+92"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
</TS>
