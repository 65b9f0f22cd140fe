<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>NotationEditorSettings</name>
    <message>
        <location filename="../../../notation/editor/notationeditorsettings.cpp" line="+269"/>
        <source>Score Settings</source>
        <translation>Réglages de la partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time Signature:</source>
        <translation>Chiffrage de mesure&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of Bars:</source>
        <translation>Nombre de mesures&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beat Grouping:</source>
        <translation>Groupement des temps&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo:</source>
        <translation>Tempo&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beaming:</source>
        <translation>Ligatures&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tonality:</source>
        <translation>Tonalité&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anacrusis:</source>
        <translation>Anacrouse&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key Signature:</source>
        <translation>Armure&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parts</source>
        <translation>Parties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Part Name</source>
        <translation>Nom de la partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice 1 Stem:</source>
        <translation>Hampes voix 1&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice 2 Stem:</source>
        <translation>Hampes voix 2&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add part</source>
        <translation>Ajouter une partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete part</source>
        <translation>Supprimer la partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy part</source>
        <translation>Copier la partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move part up</source>
        <translation>Monter la partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move part down</source>
        <translation>Descendre la partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use short last bar</source>
        <translation>Raccourcir la dernière mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pitched</source>
        <translation>Hauteurs déterminées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpitched percussion</source>
        <translation>Percussions sans hauteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brace to next part</source>
        <translation>Accolade avec la partie suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display part name</source>
        <translation>Afficher le nom de la partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice options</source>
        <translation>Options des voix</translation>
    </message>
</context>
<context>
    <name>NotationLabelsEditor</name>
    <message>
        <location filename="../../../notation/editor/labelseditor.cpp" line="+123"/>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels between</source>
        <translation>Étiquettes entre les portées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a new label to the end</source>
        <translation>Ajouter une étiquette à la fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove this label</source>
        <translation>Supprimer cette étiquette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move label down to next note</source>
        <translation>Déplacer l’étiquette vers la note suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move label up to previous note</source>
        <translation>Déplacer l’étiquette vers la note précédente</translation>
    </message>
</context>
<context>
    <name>TLabelsEditor</name>
    <message>
        <location line="+14"/>
        <source>Labels below</source>
        <translation>Étiquettes en dessous</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Labels above</source>
        <translation>Étiquettes au-dessus</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>New label</source>
        <translation>Nouvelle étiquette</translation>
    </message>
</context>
<context>
    <name>TMusicMxlReader</name>
    <message>
        <location filename="../../../notation/io/musicmxlreader.cpp" line="+63"/>
        <source>Unable to open compressed MusicXml. Zip error %1.</source>
        <translation>Impossible d’ouvrir le fichier MusicXML compressé. Erreur Zip %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Unable to find or open compressed MusicXml file container.xml. Zip error %1.</source>
        <translation>Impossible de trouver ou d’ouvrir le fichier container.xml du MusicXML compressé. Erreur Zip %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+40"/>
        <source>Compressed MusicXml file %1 is larger than %2 KiB.</source>
        <translation>Le fichier %1 du MusicXML compressé dépasse %2 Kio.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>container.xml invalid structure, name is &apos;%1&apos;.</source>
        <translation>Structure de container.xml non valide, le nom est «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>container.xml first rootfile full-path is missing or empty.</source>
        <translation>Dans container.xml, le full-path du premier rootfile est absent ou vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>container.xml first rootfile &apos;%1&apos; unexpected media-type &apos;%2&apos;.</source>
        <translation>Dans container.xml, le premier rootfile «&#xa0;%1&#xa0;» a un media-type inattendu «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>container.xml first rootfile full-path &apos;%1&apos; is not a path inside the archive.</source>
        <translation>Dans container.xml, le full-path «&#xa0;%1&#xa0;» du premier rootfile n’est pas un chemin dans l’archive.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>Unable to find or open compressed MusicXml file %1. Zip error %2.</source>
        <translation>Impossible de trouver ou d’ouvrir le fichier %1 du MusicXML compressé. Erreur Zip %2.</translation>
    </message>
</context>
<context>
    <name>TMusicXmlReader</name>
    <message>
        <location filename="../../../notation/io/musicxmlnotes.cpp" line="+280"/>
        <source>A backup goes back past the start of the measure; it goes to the start.</source>
        <translation>Un backup remonte avant le début de la mesure&#xa0;; il s’arrête au début.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>A staff held more than sixteen voices at once; the notes beyond them were placed later in its last voice.</source>
        <translation>Une portée contenait plus de seize voix à la fois&#xa0;; les notes en trop ont été placées plus loin dans sa dernière voix.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A gap in a voice that no note value fills was closed; later notes of the voice start early.</source>
        <translation>Un vide dans une voix qu’aucune valeur de note ne comble a été refermé&#xa0;; les notes suivantes de la voix commencent plus tôt.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Microtones were read as the nearest semitone.</source>
        <translation>Les micro-intervalles ont été lus au demi-ton le plus proche.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alterations beyond a double sharp or flat were read as double ones.</source>
        <translation>Les altérations au-delà du double dièse ou du double bémol ont été lues comme doubles.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A note with the step &apos;%1&apos; was read as a rest.</source>
        <translation>Une note de step «&#xa0;%1&#xa0;» a été lue comme un silence.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Noteheads of the shape &apos;%1&apos; are drawn as plain heads.</source>
        <translation>Les têtes de note de forme «&#xa0;%1&#xa0;» sont dessinées comme des têtes ordinaires.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A note of duration 0 was left out.</source>
        <translation>Une note de durée 0 a été ignorée.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The unknown instrument &apos;%1&apos; of a note was left out.</source>
        <translation>L’instrument inconnu «&#xa0;%1&#xa0;» d’une note a été ignoré.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A note without pitch was read as a rest.</source>
        <translation>Une note sans hauteur a été lue comme un silence.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A note without octave was read as a rest.</source>
        <translation>Une note sans octave a été lue comme un silence.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notes above the ninth octave were read an octave lower.</source>
        <translation>Les notes au-dessus de la neuvième octave ont été lues une octave plus bas.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The accidental &apos;%1&apos; was drawn as the one its pitch needs.</source>
        <translation>L’altération «&#xa0;%1&#xa0;» a été remplacée par celle que demande sa hauteur.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A rest marked as part of a chord was left out.</source>
        <translation>Un silence marqué comme faisant partie d’un accord a été ignoré.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A chord note without a note before it was read as a note.</source>
        <translation>Une note d’accord sans note avant elle a été lue comme une note simple.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Notes with more than three dots were read with three.</source>
        <translation>Les notes à plus de trois points ont été lues avec trois points.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The tuplet %1:%2 was read from the note lengths.</source>
        <translation>Le n-olet %1:%2 a été lu d’après la durée des notes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A tuplet without its counts was read from the note lengths.</source>
        <translation>Un n-olet sans ses nombres a été lu d’après la durée des notes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A tuplet of dotted notes was read from the note lengths.</source>
        <translation>Un n-olet de notes pointées a été lu d’après la durée des notes.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Notes of the value &apos;%1&apos; are shown as the nearest value the score has.</source>
        <translation>Les notes de valeur «&#xa0;%1&#xa0;» sont affichées avec la valeur la plus proche dont dispose la partition.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The note type &apos;%1&apos; was read from the note&apos;s length.</source>
        <translation>Le type de note «&#xa0;%1&#xa0;» a été lu d’après la durée de la note.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A note without a duration was left out.</source>
        <translation>Une note sans durée a été ignorée.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>A note whose duration does not match its type is shown by its type.</source>
        <translation>Une note dont la durée ne correspond pas à son type est affichée selon son type.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A note of a length no note value has was read as the nearest value.</source>
        <translation>Une note d’une durée qu’aucune valeur de note n’a a été lue avec la valeur la plus proche.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The bar holds more than its time signature; it is shown as long as its notes play.</source>
        <translation>La mesure contient plus que son chiffrage&#xa0;; elle est affichée aussi longue que ses notes.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>A voice ends before its bar by a length no note value fills; it is silent to the bar&apos;s end.</source>
        <translation>Une voix s’arrête avant la fin de sa mesure d’une durée qu’aucune valeur de note ne comble&#xa0;; elle se tait jusqu’à la fin de la mesure.</translation>
    </message>
    <message>
        <location filename="../../../notation/io/musicxmlreader.cpp" line="+67"/>
        <location line="+13"/>
        <source>Missing top-level element &apos;score-partwise&apos;.</source>
        <translation>Élément de premier niveau «&#xa0;score-partwise&#xa0;» absent.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Missing score-part id.</source>
        <translation>Identifiant score-part absent.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duplicate score-part id &apos;%1&apos;.</source>
        <translation>Identifiant score-part «&#xa0;%1&#xa0;» en double.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+563"/>
        <source>Too many parts, at most %1 can be imported.</source>
        <translation>Trop de parties&#xa0;: %1 au plus peuvent être importées.</translation>
    </message>
    <message>
        <location line="-524"/>
        <source>Missing score-instrument id.</source>
        <translation>Identifiant score-instrument absent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duplicate score-instrument id &apos;%1&apos;.</source>
        <translation>Identifiant score-instrument «&#xa0;%1&#xa0;» en double.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>A grace note was left out; the score shows none.</source>
        <translation>Une note d’agrément a été ignorée&#xa0;; la partition n’en affiche aucune.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 grace notes were left out; the score shows none.</source>
        <translation>%1 notes d’agrément ont été ignorées&#xa0;; la partition n’en affiche aucune.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Measure %1: %2</source>
        <translation>Mesure %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measure %1 and %2 more: %3</source>
        <translation>Mesure %1 et %2 autres&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The value &apos;%1&apos; of %2 is not a number and was left out.</source>
        <translation>La valeur «&#xa0;%1&#xa0;» de %2 n’est pas un nombre et a été ignorée.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The value %1 of %2 was rounded to a whole number.</source>
        <translation>La valeur %1 de %2 a été arrondie à un nombre entier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The value %1 of %2 was taken as %3.</source>
        <translation>La valeur %1 de %2 a été prise comme %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Missing midi-instrument id.</source>
        <translation>Identifiant midi-instrument absent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Duplicate midi-instrument id &apos;%1&apos;.</source>
        <translation>Identifiant midi-instrument «&#xa0;%1&#xa0;» en double.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Missing part id.</source>
        <translation>Identifiant de part absent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown part id &apos;%1&apos;.</source>
        <translation>Identifiant de part inconnu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Measure %1 is too long.</source>
        <translation>La mesure %1 est trop longue.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Divisions %1 cannot be used; the previous divisions stay.</source>
        <translation>Les divisions %1 ne peuvent pas être utilisées&#xa0;; les divisions précédentes sont conservées.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>A key signature without fifths was read as one without accidentals.</source>
        <translation>Une armure sans fifths a été lue comme une armure sans altérations.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unknown mode value &apos;%1&apos;.</source>
        <translation>Valeur de mode inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mode &apos;%1&apos; was read as a key without tonality.</source>
        <translation>Le mode «&#xa0;%1&#xa0;» a été lu comme une armure sans tonalité.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Mismatching transposition tonality expected %1, got %2.</source>
        <translation>Tonalité de transposition incohérente&#xa0;: %1 attendu, %2 trouvé.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>A time signature without metre was left out; the previous one stays.</source>
        <translation>Un chiffrage de mesure sans mesure a été ignoré&#xa0;; le précédent est conservé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A time signature that cannot be read was left out; the previous one stays.</source>
        <translation>Un chiffrage de mesure illisible a été ignoré&#xa0;; le précédent est conservé.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The time signature %1 was read as %2.</source>
        <translation>Le chiffrage de mesure %1 a été lu comme %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>of several parts</source>
        <translation>à plusieurs éléments</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The time signature %1 cannot be used; the previous one stays.</source>
        <translation>Le chiffrage de mesure %1 ne peut pas être utilisé&#xa0;; le précédent est conservé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time signature %1 is not available; its bars are read without a time signature.</source>
        <translation>Le chiffrage de mesure %1 n’est pas disponible&#xa0;; ses mesures sont lues sans chiffrage.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Staff %1 does not exist; staff %2 was used.</source>
        <translation>La portée %1 n’existe pas&#xa0;; la portée %2 a été utilisée.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>bass</source>
        <translation>de fa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>alto</source>
        <translation>d’ut 3e ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tenor</source>
        <translation>d’ut 4e ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>treble</source>
        <translation>de sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The clef %1 on line %2 is shown as a %3 clef.</source>
        <translation>La clé %1 sur la ligne %2 est affichée en clé %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The clef &apos;%1&apos; is shown as a %2 clef.</source>
        <translation>La clé «&#xa0;%1&#xa0;» est affichée en clé %2.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A staff of %1 lines is shown with %2.</source>
        <translation>Une portée de %1 lignes est affichée avec %2 lignes.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The transposition diatonic %1 and chromatic %2 was read as %3 semitones.</source>
        <translation>La transposition diatonique %1 et chromatique %2 a été lue comme %3 demi-tons.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+8"/>
        <source>Unable to staff transpose note %1.</source>
        <translation>Impossible de transposer la note %1 sur la portée.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to key transpose note %1.</source>
        <translation>Impossible de transposer la note %1 dans la tonalité.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>The metronome mark &apos;%1&apos; sets no tempo.</source>
        <translation>L’indication métronomique «&#xa0;%1&#xa0;» ne fixe aucun tempo.</translation>
    </message>
    <message>
        <location filename="../../../notation/io/notationdocument.cpp" line="+65"/>
        <source>MusicXML document is larger than %1 KiB.</source>
        <translation>Le document MusicXML dépasse %1 Kio.</translation>
    </message>
</context>
<context>
    <name>TNotation</name>
    <message>
        <location filename="../../../notation/editor/notation.cpp" line="+387"/>
        <source>Click to play</source>
        <translation>Cliquez pour écouter</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+6"/>
        <source>Loading file</source>
        <translation>Chargement du fichier</translation>
    </message>
</context>
<context>
    <name>TNotationBar</name>
    <message>
        <location filename="../../../notation/io/documentreader.cpp" line="+350"/>
        <source>Unrecognised bar background-color %1</source>
        <translation>Valeur background-color de l’élément bar non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unexpected bar meter-count %1</source>
        <translation>Valeur meter-count de l’élément bar inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected bar meter-unit %1</source>
        <translation>Valeur meter-unit de l’élément bar inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected bar irregular-bar-length %1</source>
        <translation>Valeur irregular-bar-length de l’élément bar inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised bar bar-line-type %1</source>
        <translation>Valeur bar-line-type de l’élément bar non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unrecognised bar attribute name=%1 value=%2</source>
        <translation>Attribut de l’élément bar non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unrecognised bar meter values %1 and %2</source>
        <translation>Valeurs de mesure de l’élément bar non reconnues&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unrecognised bar time-sig-type %1</source>
        <translation>Valeur time-sig-type de l’élément bar non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unexpected bar element name %1</source>
        <translation>Nom d’élément inattendu dans bar&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Multiple jazz chords at offset %1, row %2</source>
        <translation>Plusieurs accords de jazz à la position %1, rangée %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiple figured chords at offset %1, row %2</source>
        <translation>Plusieurs chiffrages d’accords à la position %1, rangée %2</translation>
    </message>
</context>
<context>
    <name>TNotationBarChord</name>
    <message>
        <location line="+20"/>
        <source>Unexpected chord bar offset %1</source>
        <translation>Position d’accord dans la mesure inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected chord number %1</source>
        <translation>Numéro d’accord inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected chord row %1</source>
        <translation>Rangée d’accord inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected jazz root degree %1</source>
        <translation>Degré de fondamentale jazz inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected jazz root acc %1</source>
        <translation>Altération de fondamentale jazz inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected jazz slash degree %1</source>
        <translation>Degré de basse jazz (slash) inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected jazz slash acc %1</source>
        <translation>Altération de basse jazz (slash) inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unrecognised chord attribute name=%1 value=%2</source>
        <translation>Attribut d’accord non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
</context>
<context>
    <name>TNotationEditorSettings</name>
    <message>
        <location filename="../../../notation/editor/notationeditorsettings.cpp" line="+2"/>
        <source>Common</source>
        <translation>C (4/4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut common</source>
        <translation>C barré (2/2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Either</source>
        <translation>Libre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt;no name&gt;</source>
        <translation>&lt;no name&gt;</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+4"/>
        <source>Percussion</source>
        <translation>Percussion</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Treble</source>
        <translation>Clé de sol</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bass</source>
        <translation>Clé de fa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alto</source>
        <translation>Clé d’ut 3e ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tenor</source>
        <translation>Clé d’ut 4e ligne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Copied</source>
        <translation>copie</translation>
    </message>
</context>
<context>
    <name>TNotationEvent</name>
    <message>
        <location filename="../../../notation/io/documentreader.cpp" line="+421"/>
        <source>Unrecognised event %1 %2</source>
        <translation>Élément event non reconnu&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unexpected prompt duration %1</source>
        <translation>Durée d’indication inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unexpected event duration %1</source>
        <translation>Valeur duration de l’élément event inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected event dot-count %1</source>
        <translation>Valeur dot-count de l’élément event inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected event tuplet-base %1</source>
        <translation>Valeur tuplet-base de l’élément event inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected event tuplet-left %1</source>
        <translation>Valeur tuplet-left de l’élément event inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected event tuplet-right %1</source>
        <translation>Valeur tuplet-right de l’élément event inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised event tuplet-position %1</source>
        <translation>Valeur tuplet-position de l’élément event non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised event background-color %1</source>
        <translation>Valeur background-color de l’élément event non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised event normal-color %1</source>
        <translation>Valeur normal-color de l’élément event non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unexpected event min-width-left %1</source>
        <translation>Valeur min-width-left de l’élément event inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected event min-width-right %1</source>
        <translation>Valeur min-width-right de l’élément event inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected event offset-x-special %1</source>
        <translation>Valeur offset-x-special de l’élément event inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unrecognised event attribute name=%1 value=%2</source>
        <translation>Attribut de l’élément event non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unexpected event element name %1</source>
        <translation>Nom d’élément inattendu dans event&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TNotationKeySig</name>
    <message>
        <location line="-179"/>
        <source>Unrecognised key-sig attribute name=%1 value=%2</source>
        <translation>Attribut de l’élément key-sig non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unrecognised key-sig edit-mode %1</source>
        <translation>Valeur edit-mode de l’élément key-sig non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unrecognised keysig acc-type %1</source>
        <translation>Valeur acc-type de l’élément keysig non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid key sig acc position %1</source>
        <translation>Position d’altération d’armure non valide&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unrecognised key sig acc attribute name=%1 value=%2</source>
        <translation>Attribut d’altération d’armure non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Missing key sig acc type</source>
        <translation>Type d’altération d’armure absent</translation>
    </message>
</context>
<context>
    <name>TNotationMeasure</name>
    <message>
        <location line="-602"/>
        <source>Too many events in one measure, more than %1</source>
        <translation>Trop d’événements dans une mesure, plus de %1</translation>
    </message>
    <message>
        <location line="+421"/>
        <source>Unrecognised measure %1 %2</source>
        <translation>Élément measure non reconnu&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unrecognised measure bg-color %1</source>
        <translation>Valeur bg-color de l’élément measure non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised measure bar-line-color %1</source>
        <translation>Valeur bar-line-color de l’élément measure non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unrecognised measure division-color %1</source>
        <translation>Valeur division-color de l’élément measure non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unrecognised measure clef-type %1</source>
        <translation>Valeur clef-type de l’élément measure non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected measure clef-shift %1</source>
        <translation>Valeur clef-shift de l’élément measure inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unrecognised measure event-color %1 at index %2</source>
        <translation>Valeur event-color de l’élément measure non reconnue&#xa0;: %1 à l’indice %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected measure key-sig-count %1</source>
        <translation>Valeur key-sig-count de l’élément measure inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected measure minimum-above %1</source>
        <translation>Valeur minimum-above de l’élément measure inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected measure minimum-below %1</source>
        <translation>Valeur minimum-below de l’élément measure inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected measure part-group %1</source>
        <translation>Valeur part-group de l’élément measure inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected measure staff-lines %1</source>
        <translation>Valeur staff-lines de l’élément measure inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unexpected measure meter-count %1</source>
        <translation>Valeur meter-count de l’élément measure inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected measure meter-unit %1</source>
        <translation>Valeur meter-unit de l’élément measure inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected measure irregular-bar-length %1</source>
        <translation>Valeur irregular-bar-length de l’élément measure inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unrecognised measure attribute name=%1 value=%2</source>
        <translation>Attribut de l’élément measure non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unrecognised measure meter values %1 and %2</source>
        <translation>Valeurs de mesure de l’élément measure non reconnues&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unrecognised measure time-sig-type %1</source>
        <translation>Valeur time-sig-type de l’élément measure non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+82"/>
        <source>Unexpected measure element name %1</source>
        <translation>Nom d’élément inattendu dans measure&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-61"/>
        <source>Unrecognised measure labels position %1</source>
        <translation>Position des étiquettes de mesure non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unrecognised measure labels attribute name=%1 value=%2</source>
        <translation>Attribut des étiquettes de mesure non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unexpected measure labels element name %1</source>
        <translation>Nom d’élément inattendu dans les étiquettes de mesure&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid measure label size %1</source>
        <translation>Taille d’étiquette de mesure non valide&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised measure label color %1</source>
        <translation>Couleur d’étiquette de mesure non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unrecognised measure label align %1</source>
        <translation>Alignement d’étiquette de mesure non reconnu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unrecognised measure label attribute name=%1 value=%2</source>
        <translation>Attribut d’étiquette de mesure non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
    <message>
        <location filename="../../../notation/symbols/measure.cpp" line="+1018"/>
        <source> - </source>
        <comment>between a chord&apos;s note names</comment>
        <translation>–</translation>
    </message>
</context>
<context>
    <name>TNotationNote</name>
    <message>
        <location filename="../../../notation/io/documentreader.cpp" line="+215"/>
        <source>Unrecognised note background-color %1</source>
        <translation>Valeur background-color de l’élément note non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised note normal-color %1</source>
        <translation>Valeur normal-color de l’élément note non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unrecognised note-name %1</source>
        <translation>Valeur note-name non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected octave %1</source>
        <translation>Octave inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unexpected note drum-key %1</source>
        <translation>Valeur drum-key de l’élément note inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised note notehead %1</source>
        <translation>Valeur notehead de l’élément note non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected note notehead-filled %1</source>
        <translation>Valeur notehead-filled de l’élément note inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised note attribute name=%1 value=%2</source>
        <translation>Attribut de l’élément note non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
</context>
<context>
    <name>TNotationPart</name>
    <message>
        <location line="-493"/>
        <source>Unrecognised part %1 %2</source>
        <translation>Élément part non reconnu&#xa0;: %1 %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unrecognised part background-color %1</source>
        <translation>Valeur background-color de l’élément part non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unexpected part instrument-num %1</source>
        <translation>Valeur instrument-num de l’élément part inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected part instrument-key-range-num %1</source>
        <translation>Valeur instrument-key-range-num de l’élément part inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected part part-group %1</source>
        <translation>Valeur part-group de l’élément part inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unrecognised part-name-color %1</source>
        <translation>Valeur part-name-color non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unrecognised part-name-font %1</source>
        <translation>Valeur part-name-font non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected part play-channel %1</source>
        <translation>Valeur play-channel de l’élément part inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected part play-channel-volume %1</source>
        <translation>Valeur play-channel-volume de l’élément part inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected part play-instrument %1</source>
        <translation>Valeur play-instrument de l’élément part inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unrecognised part clef-type %1</source>
        <translation>Valeur clef-type de l’élément part non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected part clef-shift %1</source>
        <translation>Valeur clef-shift de l’élément part inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unrecognised part event-color %1 at index %2</source>
        <translation>Valeur event-color de l’élément part non reconnue&#xa0;: %1 à l’indice %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected part key-sig-count %1</source>
        <translation>Valeur key-sig-count de l’élément part inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected part staff-lines %1</source>
        <translation>Valeur staff-lines de l’élément part inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unrecognised part attribute name=%1 value=%2</source>
        <translation>Attribut de l’élément part non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unexpected part element name %1</source>
        <translation>Nom d’élément inattendu dans part&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TNotationScore</name>
    <message>
        <location line="-400"/>
        <source>Invalid XML format. %1
Line %2, column %3.</source>
        <translation>Format XML non valide. %1
Ligne %2, colonne %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Too many events in the document, more than %1</source>
        <translation>Trop d’événements dans le document, plus de %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Unexpected notation sub element name %1</source>
        <translation>Nom de sous-élément inattendu dans notation&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Invalid notation version %1</source>
        <translation>Version de partition %1 non valable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unrecognised notation version %1</source>
        <translation>Version de partition %1 inconnue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unrecognised notation mouse-mode %1</source>
        <translation>Valeur mouse-mode de l’élément notation non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected notation anacrusis length %1</source>
        <translation>Durée d’anacrouse de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected notation extract start offset %1</source>
        <translation>Position de début d’extrait de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected notation zoom %1</source>
        <translation>Valeur zoom de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised notation highlight-color %1</source>
        <translation>Valeur highlight-color de l’élément notation non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected notation key-sig-count %1</source>
        <translation>Valeur key-sig-count de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected notation key-tonality %1</source>
        <translation>Valeur key-tonality de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected notation key-sig-jazz-value %1</source>
        <translation>Valeur key-sig-jazz-value de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised notation justified %1</source>
        <translation>Valeur justified de l’élément notation non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised notation play-mode %1</source>
        <translation>Valeur play-mode de l’élément notation non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected notation play-count-in %1</source>
        <translation>Valeur play-count-in de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected notation play-tempo %1</source>
        <translation>Valeur play-tempo de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected notation space-measure-margin-bottom %1</source>
        <translation>Valeur space-measure-margin-bottom de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected notation space-measure-margin-top %1</source>
        <translation>Valeur space-measure-margin-top de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected notation space-measure-minimum-above %1</source>
        <translation>Valeur space-measure-minimum-above de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected notation space-measure-minimum-below %1</source>
        <translation>Valeur space-measure-minimum-below de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected notation space-system-margin-bottom %1</source>
        <translation>Valeur space-system-margin-bottom de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unexpected notation space-system-margin-top %1</source>
        <translation>Valeur space-system-margin-top de l’élément notation inattendue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unrecognised notation systems-valign %1</source>
        <translation>Valeur systems-valign de l’élément notation non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unrecognised notation attribute name=%1 value=%2</source>
        <translation>Attribut de l’élément notation non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>More than one bars element encountered</source>
        <translation>Plusieurs éléments bars rencontrés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected bars sub element name %1</source>
        <translation>Nom de sous-élément inattendu dans bars&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>More than one parts element encountered</source>
        <translation>Plusieurs éléments parts rencontrés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unexpected parts element name %1</source>
        <translation>Nom d’élément inattendu dans parts&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+525"/>
        <source>Unexpected prompt element name %1</source>
        <translation>Nom d’élément inattendu dans prompt&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../../notation/io/notationdocument.cpp" line="-33"/>
        <location line="+5"/>
        <location line="+3"/>
        <location filename="../../../notation/scorecopy.cpp" line="+542"/>
        <source>Unable to write file %1.</source>
        <translation>Impossible d’écrire le fichier %1.</translation>
    </message>
    <message>
        <location line="+65"/>
        <location line="+15"/>
        <location filename="../../../notation/scorecopy.cpp" line="-59"/>
        <location line="+7"/>
        <source>Unable to open XML blob</source>
        <translation>Impossible d’ouvrir le blob XML</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Invalid XML format.</source>
        <translation>Format XML non valide.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unrecognised xml top level &apos;%1&apos;.</source>
        <translation>Élément XML de premier niveau non reconnu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to open XML buffer</source>
        <translation>Impossible d’ouvrir le tampon XML</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+13"/>
        <source>Unable to open file %1.</source>
        <translation>Impossible d’ouvrir le fichier %1.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The file %1 is larger than %2 MiB, more than any score holds; it was not read.</source>
        <translation>Le fichier %1 dépasse %2 Mio, plus qu’aucune partition n’en contient&#xa0;; il n’a pas été lu.</translation>
    </message>
    <message>
        <location filename="../../../notation/score.cpp" line="+251"/>
        <source>MusicXML import is not available.</source>
        <translation>L’importation MusicXML n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Notation documents cannot be read here.</source>
        <translation>Les documents de partition ne peuvent pas être lus ici.</translation>
    </message>
    <message>
        <location filename="../../../notation/scorecopy.cpp" line="+46"/>
        <source>Unable to open XML file %1</source>
        <translation>Impossible d’ouvrir le fichier XML %1</translation>
    </message>
</context>
<context>
    <name>TNotationSource</name>
    <message>
        <location filename="../../../notation/io/notationsource.cpp" line="+23"/>
        <location line="+32"/>
        <source>Unable to open notation source for reading.</source>
        <translation>Impossible d’ouvrir la source de la partition en lecture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Unable to write the notation data.</source>
        <translation>Impossible d’écrire les données de la partition.</translation>
    </message>
</context>
<context>
    <name>TNotationVoice</name>
    <message>
        <location filename="../../../notation/io/documentreader.cpp" line="-188"/>
        <source>Unrecognised voice event-color %1</source>
        <translation>Valeur event-color de l’élément voice non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unrecognised voice stem-dir %1</source>
        <translation>Valeur stem-dir de l’élément voice non reconnue&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unrecognised voice attribute name=%1 value=%2</source>
        <translation>Attribut de l’élément voice non reconnu&#xa0;: name=%1 value=%2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Unexpected voice element name %1</source>
        <translation>Nom d’élément inattendu dans voice&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../../../notation/symbols/voiceedit.cpp" line="+24"/>
        <source>Notation editor</source>
        <translation>Éditeur de partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The selected rhythmic value will not fit in the bar at this position.</source>
        <translation>La valeur rythmique choisie ne tient pas dans la mesure à cet endroit.</translation>
    </message>
    <message>
        <location line="+200"/>
        <source>The bar may have been shortened due to anacrusis.</source>
        <translation>La mesure a peut-être été raccourcie à cause de l’anacrouse.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+5"/>
        <source>The bar has fixed notes that cannot be overwritten.</source>
        <translation>La mesure contient des notes fixes qui ne peuvent pas être remplacées.</translation>
    </message>
</context>
<context>
    <name>TNotationXmlReader</name>
    <message>
        <location filename="../../../notation/notationio.cpp" line="+39"/>
        <source>Unexpected %1 sub element name %2</source>
        <translation>Nom de sous-élément inattendu dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected %1 end element, name=%2</source>
        <translation>Fin d’élément %1 inattendue, name=%2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Missing %1 end element, token=%2</source>
        <translation>Fin d’élément %1 absente, token=%2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Start of document missing, token is %1</source>
        <translation>Début du document absent, le jeton est %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start of top element missing, token is %1</source>
        <translation>Début de l’élément principal absent, le jeton est %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Top element is not %1, but %2</source>
        <translation>L’élément principal n’est pas %1, mais %2</translation>
    </message>
</context>
<context>
    <name>TPartLabelButtons</name>
    <message>
        <location filename="../../../notation/editor/partlabelbuttons.cpp" line="+46"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rhythm only</source>
        <translation>Rythme seul</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Assess</source>
        <translation>Correction</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Highlight</source>
        <translation>Mise en évidence</translation>
    </message>
    <message>
        <location filename="../../../notation/editor/partlabelbuttons.h" line="+58"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>TXmlStreamReader</name>
    <message>
        <location filename="../../../notation/io/xmlstreamreader.cpp" line="+27"/>
        <source>end element %1: context is empty.</source>
        <translation>fin d’élément %1&#xa0;: le contexte est vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>end element %1: does not match context %2.</source>
        <translation>fin d’élément %1&#xa0;: ne correspond pas au contexte %2.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Invalid number &apos;%1&apos; in element %2.</source>
        <translation>Nombre non valide «&#xa0;%1&#xa0;» dans l’élément %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid number &apos;%1&apos; in attribute %2.</source>
        <translation>Nombre non valide «&#xa0;%1&#xa0;» dans l’attribut %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Element %1 value %2 is outside the allowed range %3 to %4.</source>
        <translation>La valeur %2 de l’élément %1 est hors de la plage autorisée de %3 à %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Attribute %1 value %2 is outside the allowed range %3 to %4.</source>
        <translation>La valeur %2 de l’attribut %1 est hors de la plage autorisée de %3 à %4.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1
Line %2, column %3, context %4.</source>
        <translation>%1
Ligne %2, colonne %3, contexte %4.</translation>
    </message>
</context>
<context>
    <name>frmNotePalette</name>
    <message>
        <location filename="../../../notation/editor/notepalette.cpp" line="+28"/>
        <source>Br</source>
        <translation>Ca</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>In</source>
        <translation>Zoom +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out</source>
        <translation>Zoom -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rest</source>
        <translation>Silence</translation>
    </message>
</context>
</TS>
