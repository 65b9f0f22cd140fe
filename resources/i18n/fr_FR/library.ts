<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AdminContentChoice</name>
    <message>
        <location filename="../../../library/admin/contentchoiceeditor.cpp" line="+58"/>
        <source>Display notation and allow playback</source>
        <translation>Afficher la partition et permettre l’écoute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display notation</source>
        <translation>Afficher la partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow playback</source>
        <translation>Permettre l’écoute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Below</source>
        <translation>En dessous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Above</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <location line="+218"/>
        <source>Notation</source>
        <translation>Partition</translation>
    </message>
    <message>
        <location line="-221"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Drill Options</source>
        <translation>Options d’exercice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choices</source>
        <translation>Choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choice Details</source>
        <translation>Détails du choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Choice</source>
        <translation>Nouveau choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Choice</source>
        <translation>Supprimer le choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy Choice</source>
        <translation>Copier le choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct</source>
        <translation>Correct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer (you may have multiple)</source>
        <translation>Bonne réponse (plusieurs possibles)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result Playback</source>
        <translation>Écoute du résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Result Display</source>
        <translation>Affichage du résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position answers randomly in</source>
        <translation>Placer les réponses au hasard sur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>columns</source>
        <translation>colonnes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show part names</source>
        <translation>Afficher les noms des parties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display text labels in drill</source>
        <translation>Afficher les étiquettes de texte dans l’exercice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display text labels in feedback</source>
        <translation>Afficher les étiquettes de texte dans la correction</translation>
    </message>
</context>
<context>
    <name>AdminContentQuestion</name>
    <message>
        <location filename="../../../library/admin/contentquestionform.cpp" line="+64"/>
        <source>Multiple choice</source>
        <translation>Choix multiple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tapping</source>
        <translation>Frappe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Notation</source>
        <translation>Partition</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Text entry</source>
        <translation>Saisie de texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notate</source>
        <translation>Noter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight</source>
        <translation>Mettre en évidence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chord symbols</source>
        <translation>Symboles d’accords</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+8"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+4"/>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <location line="+546"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="-543"/>
        <source>Assessed by the program</source>
        <translation>Corrigé par le logiciel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The teacher assesses the answer later</source>
        <translation>Le professeur corrige la réponse plus tard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compare the answer notation</source>
        <translation>Comparer la partition de la réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tap the Display notation</source>
        <translation>Frapper la partition affichée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tap the Display notation during Playback after count-in</source>
        <translation>Frapper la partition affichée pendant l’écoute, après le décompte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imitate the Playback notation</source>
        <translation>Imiter la partition jouée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Figured Bass / Roman Numerals</source>
        <translation>Basse chiffrée / chiffres romains</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Parts / Bars</source>
        <translation>Parties / mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transpose for student instrument</source>
        <translation>Transposer pour l’instrument de l’élève</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All notes</source>
        <translation>Toutes les notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes in the score</source>
        <translation>Notes de la partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>Above the staff</source>
        <translation>Au-dessus de la portée</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Below the staff</source>
        <translation>Sous la portée</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Free text entry</source>
        <translation>Saisie libre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restricted text entry</source>
        <translation>Saisie restreinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text palette</source>
        <translation>Palette de textes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On each note</source>
        <translation>Sur chaque note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On each rest</source>
        <translation>Sur chaque silence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On each beat</source>
        <translation>Sur chaque temps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Between each note</source>
        <translation>Entre chaque note</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start of the bar</source>
        <translation>Au début de la mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On each subdivision</source>
        <translation>Sur chaque subdivision</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text type</source>
        <translation>Type de texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text position</source>
        <translation>Position du texte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text placement</source>
        <translation>Placement du texte</translation>
    </message>
    <message>
        <location line="+484"/>
        <source>Question Setup</source>
        <translation>Configuration de la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run Drill</source>
        <translation>Lancer l’exercice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Question Menu</source>
        <translation>Ouvrir le menu de la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Categories Editor</source>
        <translation>Éditeur de catégories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add or remove categories</source>
        <translation>Ajouter ou supprimer des catégories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the question name, this is not displayed in the drill</source>
        <translation>Saisissez le nom de la question&#xa0;; il n’est pas affiché dans l’exercice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application:</source>
        <translation>Application&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instructions:</source>
        <translation>Consignes&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the question instructions, to be displayed in the drill</source>
        <translation>Saisissez les consignes de la question, affichées dans l’exercice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tags:</source>
        <translation>Mots-clés&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comma separated items used when searching</source>
        <translation>Éléments séparés par des virgules, utilisés pour la recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+99"/>
        <source>Edit Choices</source>
        <translation>Modifier les choix</translation>
    </message>
    <message>
        <location line="-98"/>
        <location line="+99"/>
        <source>View Choices</source>
        <translation>Voir les choix</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>No options available. </source>
        <translation>Aucune option disponible. </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count-in:</source>
        <translation>Décompte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 bar</source>
        <translation>1 mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 bars</source>
        <translation>2 mesures</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>3 bars</source>
        <translation>3 mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 bars</source>
        <translation>4 mesures</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Play Answer button</source>
        <translation>Afficher le bouton Écouter la réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display the first chord symbol</source>
        <translation>Afficher le premier symbole d’accord</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+153"/>
        <location line="+9"/>
        <source>Playback</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Starting pitch &amp;&amp; count-in</source>
        <translation>Référence de départ &amp;&amp; décompte</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+173"/>
        <location line="+12"/>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>Assessment</source>
        <translation>Correction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How will the user&apos;s answer be assessed?</source>
        <translation>Comment la réponse de l’utilisateur sera-t-elle corrigée&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow enharmonic notes</source>
        <translation>Accepter les notes enharmoniques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow notes in different octaves</source>
        <translation>Accepter les notes à d’autres octaves</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The student enters the notation on empty staves; use Settings to set them up.</source>
        <translation>L’élève écrit la partition sur des portées vides&#xa0;; utilisez Réglages pour les préparer.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Your school does not allow new questions of this kind.</source>
        <translation>Votre établissement n’autorise pas de nouvelles questions de ce type.</translation>
    </message>
    <message>
        <location line="+119"/>
        <location line="+16"/>
        <source>Display (optional)</source>
        <translation>Affichage (facultatif)</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Playback (optional)</source>
        <translation>Écoute (facultatif)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Display first chord symbol</source>
        <translation>Afficher le premier symbole d’accord</translation>
    </message>
</context>
<context>
    <name>ContentExtractEditor</name>
    <message>
        <location filename="../../../library/contentextracteditor.ui" line="+13"/>
        <source>Extract Editor</source>
        <translation>Éditeur d’extrait</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tags:</source>
        <translation>Mots-clés&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Parent</source>
        <translation>Origine</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+77"/>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+3"/>
        <location line="+34"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>mm:ss:ssss</source>
        <translation>mm:ss:ssss</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Set Start</source>
        <translation>Définir le début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the range at the current position</source>
        <translation>Commencer la plage à la position actuelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set End</source>
        <translation>Définir la fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End the range at the current position</source>
        <translation>Terminer la plage à la position actuelle</translation>
    </message>
</context>
<context>
    <name>ContentExtractedWidget</name>
    <message>
        <location filename="../../../library/editors/contentextractedwidget.ui" line="+20"/>
        <source>Selected extract details...</source>
        <translation>Détails de l’extrait choisi…</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Modify selections</source>
        <translation>Modifier les choix</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Play non-percussion parts as piano</source>
        <translation>Jouer les parties non percussives au piano</translation>
    </message>
</context>
<context>
    <name>ContentFileEditor</name>
    <message>
        <location filename="../../../library/contentfileeditor.ui" line="+13"/>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open Details Menu</source>
        <translation>Ouvrir le menu des détails</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+140"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="-136"/>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bars:</source>
        <translation>Mesures&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Composer:</source>
        <translation>Compositeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copyright:
(if applicable)</source>
        <translation>Copyright&#xa0;:
(le cas échéant)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Tags:</source>
        <translation>Mots-clés&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ensemble:</source>
        <translation>Formation&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Period:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Genre:</source>
        <translation>Genre&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Loaded from:</source>
        <translation>Chargé depuis&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alt. Name:</source>
        <translation>Autre nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Catalog:</source>
        <translation>Catalogue&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Parent Work:</source>
        <translation>Œuvre parente&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Album:</source>
        <translation>Album&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date composed:</source>
        <translation>Date de composition&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Performer:</source>
        <translation>Interprète&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date premiered:</source>
        <translation>Date de création&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Arranger:</source>
        <translation>Arrangeur&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Edit Composers...</source>
        <translation>Modifier les compositeurs…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Composers</source>
        <translation>Modifier les compositeurs</translation>
    </message>
</context>
<context>
    <name>ContentMusicalWidget</name>
    <message>
        <location filename="../../../library/contentmusicalwidget.ui" line="+11"/>
        <source>Tonality:</source>
        <translation>Tonalité&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Meter:</source>
        <translation>Mesure&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Key Signature:</source>
        <translation>Armure&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tempo:</source>
        <translation>Tempo&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tonic:</source>
        <translation>Tonique&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tempo Term:</source>
        <translation>Indication de tempo&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Featured
Instrument:</source>
        <translation>Instrument
principal&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Note:  To change how the content is played, you need to alter the original and reload.</source>
        <translation>Remarque&#xa0;: pour changer la façon dont le contenu est joué, vous devez modifier l’original et le recharger.</translation>
    </message>
</context>
<context>
    <name>ExtractSelectForm</name>
    <message>
        <location filename="../../../library/editors/extractselectform.ui" line="+25"/>
        <source>PLACEHOLDER</source>
        <translation>PLACEHOLDER</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter search words</source>
        <translation>Saisissez les mots à rechercher</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>QuestionExtractOptions</name>
    <message>
        <location filename="../../../library/admin/questionextractoptions.cpp" line="+68"/>
        <source>Fetching media</source>
        <translation>Récupération des médias</translation>
    </message>
    <message>
        <location line="+161"/>
        <location line="+36"/>
        <location line="+126"/>
        <source>Modify Selections</source>
        <translation>Modifier les choix</translation>
    </message>
    <message>
        <location line="-132"/>
        <location line="+197"/>
        <source>First part playable</source>
        <translation>Première partie jouable</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+197"/>
        <source>First part visible</source>
        <translation>Première partie visible</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+197"/>
        <source>All parts playable</source>
        <translation>Toutes les parties jouables</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+197"/>
        <source>All parts visible</source>
        <translation>Toutes les parties visibles</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+197"/>
        <source>No parts playable</source>
        <translation>Aucune partie jouable</translation>
    </message>
    <message>
        <location line="-196"/>
        <location line="+197"/>
        <source>All parts hidden</source>
        <translation>Toutes les parties masquées</translation>
    </message>
    <message>
        <location line="-195"/>
        <location line="+126"/>
        <source>View Selections</source>
        <translation>Voir les choix</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Open Parts Menu</source>
        <translation>Ouvrir le menu des parties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Editable Parts</source>
        <translation>Parties modifiables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selections</source>
        <translation>Choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace with rests</source>
        <translation>Remplacer par des silences</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Locked Content</source>
        <translation>Contenu verrouillé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhythm &amp; pitches</source>
        <translation>Rythme &amp; hauteurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhythm</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notate</source>
        <translation>Noter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add notes</source>
        <translation>Ajouter des notes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Voices</source>
        <translation>Voix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice 1 only, stems auto</source>
        <translation>Voix 1 seulement, hampes automatiques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice 1 only, stem up</source>
        <translation>Voix 1 seulement, hampe en haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice 2 only, stem down</source>
        <translation>Voix 2 seulement, hampe en bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both voice 1 and 2</source>
        <translation>Voix 1 et 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display (all parts)</source>
        <translation>Affichage (toutes les parties)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clef</source>
        <translation>Clé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time signature</source>
        <translation>Chiffrage de mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Staff lines</source>
        <translation>Lignes de portée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key signature</source>
        <translation>Armure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Part labels</source>
        <translation>Noms des parties</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Barlines</source>
        <translation>Barres de mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Final barline</source>
        <translation>Double barre finale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Assess</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rhythm only</source>
        <translation>Rythme seulement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Playback</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Editable</source>
        <translation>Modifiable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highlight</source>
        <translation>Mise en évidence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use rhythm only</source>
        <translation>Rythme seulement</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>Each editable part must have at least one item selected.</source>
        <translation>Chaque partie modifiable doit avoir au moins un élément choisi.</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+7"/>
        <source>Select one or more parts to be shown.</source>
        <translation>Choisissez une ou plusieurs parties à afficher.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Select one or more parts to be played.</source>
        <translation>Choisissez une ou plusieurs parties à jouer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select one or more parts to be shown or highlighted.  </source>
        <translation>Choisissez une ou plusieurs parties à afficher ou à mettre en évidence. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select one or more parts to be shown or edited.  You must highlight at least one note.</source>
        <translation>Choisissez une ou plusieurs parties à afficher ou à modifier. Vous devez mettre en évidence au moins une note.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select one or more parts to be shown in the results.  Select only one of the shown parts to assess for tapping.</source>
        <translation>Choisissez une ou plusieurs parties à afficher dans les résultats. Choisissez une seule des parties affichées pour corriger la frappe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select one or more parts to be shown in the results.</source>
        <translation>Choisissez une ou plusieurs parties à afficher dans les résultats.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select one or more parts to be shown in the results.  Select a part to assess for each editable part in the question.</source>
        <translation>Choisissez une ou plusieurs parties à afficher dans les résultats. Choisissez une partie à corriger pour chaque partie modifiable de la question.</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Unable to apply selections to extract</source>
        <translation>Impossible d’appliquer les choix à l’extrait</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>There was an issue loading an extract;  the content may not appear or sound correctly.</source>
        <translation>Un problème est survenu au chargement d’un extrait&#xa0;; le contenu risque de ne pas s’afficher ou de ne pas sonner correctement.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Replace existing note(s)</source>
        <translation>Remplacer la ou les notes existantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add single notes only</source>
        <translation>Ajouter des notes isolées seulement</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>You must have at least one visible part.</source>
        <translation>Vous devez avoir au moins une partie visible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You must choose at least one part to be played.</source>
        <translation>Vous devez choisir au moins une partie à jouer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>For tied notes, both notes must be selected or unselected.  You have selected only one note of a tied pair.</source>
        <translation>Pour les notes liées, les deux notes doivent être choisies ensemble ou pas du tout. Vous n’avez choisi qu’une note d’une paire liée.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Validate selections</source>
        <translation>Vérifier les choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return to selections</source>
        <translation>Revenir aux choix</translation>
    </message>
</context>
<context>
    <name>QuestionStartingPitch</name>
    <message>
        <location filename="../../../library/admin/questionstartingpitch.cpp" line="+33"/>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notation</source>
        <translation>Partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+217"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="-216"/>
        <location line="+212"/>
        <location line="+9"/>
        <source>Chord</source>
        <translation>Accord</translation>
    </message>
    <message>
        <location line="-220"/>
        <location line="+221"/>
        <source>Cadence</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Starting Pitch &amp; Count-in</source>
        <translation>Référence de départ &amp; décompte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Starting Pitch</source>
        <translation>Référence de départ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not applicable</source>
        <translation>Sans objet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count-In</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bars</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; Not required &gt;</source>
        <translation>&lt; Non nécessaire &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Signature</source>
        <translation>Chiffrage de mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These values do not apply if play type notation, or if start type notation is used. </source>
        <translation>Ces valeurs ne s’appliquent pas si le type d’écoute ou le type de départ est la partition. </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play metronome throughout</source>
        <translation>Jouer le métronome du début à la fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tonality</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+64"/>
        <source>Tonic</source>
        <translation>Tonique</translation>
    </message>
</context>
<context>
    <name>TAdminContentCategoryPage</name>
    <message>
        <location filename="../../../library/admin/contentcategorypage.cpp" line="+222"/>
        <source>You cannot have two categories with the same Name</source>
        <translation>Deux catégories ne peuvent pas avoir le même nom</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>We couldn&apos;t save category details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de la catégorie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit category details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations de la catégorie.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unable to get new category number.</source>
        <translation>Impossible d’obtenir un nouveau numéro de catégorie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt; New Category &gt;</source>
        <translation>&lt; Nouvelle catégorie &gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Are you sure you wish to delete the &apos;%1&apos; category?</source>
        <translation>Voulez-vous vraiment supprimer la catégorie «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleting categories</source>
        <translation>Suppression des catégories</translation>
    </message>
</context>
<context>
    <name>TAdminContentChoice</name>
    <message>
        <location filename="../../../library/admin/contentchoiceeditor.cpp" line="+18"/>
        <source>Not selected</source>
        <translation>Non choisi</translation>
    </message>
    <message>
        <location line="+72"/>
        <location line="+177"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt; New Choice &gt;</source>
        <translation>&lt; Nouveau choix &gt;</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Are you sure you wish to delete choice %1?</source>
        <translation>Voulez-vous vraiment supprimer le choix %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deleting choice</source>
        <translation>Suppression du choix</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to delete choice.</source>
        <translation>Impossible de supprimer le choix.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Moving choice</source>
        <translation>Déplacement du choix</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to move choice.</source>
        <translation>Impossible de déplacer le choix.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Validate choice</source>
        <translation>Vérifier le choix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit choices</source>
        <translation>Quitter les choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return to choices</source>
        <translation>Revenir aux choix</translation>
    </message>
</context>
<context>
    <name>TAdminContentFilePage</name>
    <message>
        <location filename="../../../library/admin/contentfilepage.cpp" line="+307"/>
        <source>checkFileSave with modifications occurred while reloading!</source>
        <translation>checkFileSave avec des modifications pendant un rechargement&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>One or more files missing default details.</source>
        <translation>Des informations par défaut manquent pour un ou plusieurs fichiers.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>We couldn&apos;t save file/extract details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations des fichiers et des extraits.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit file/extract details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations des fichiers et des extraits.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Recursive reloadFileList!</source>
        <translation>reloadFileList récursif&#xa0;!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Reloading items</source>
        <translation>Rechargement des éléments</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>We couldn&apos;t read custom file and extract details.</source>
        <translation>Nous n’avons pas pu lire les informations des fichiers et extraits personnalisés.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>This item cannot be edited.</source>
        <translation>Cet élément ne peut pas être modifié.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+2"/>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+2"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+2"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+18"/>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number of Questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Text based questions</source>
        <translation>Questions textuelles</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No composer set</source>
        <translation>Sans compositeur</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Edit notation</source>
        <translation>Modifier la partition</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+8"/>
        <source>View notation</source>
        <translation>Voir la partition</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Play file</source>
        <translation>Écouter le fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+156"/>
        <source>Delete extract</source>
        <translation>Supprimer l’extrait</translation>
    </message>
    <message>
        <location line="-156"/>
        <source>Delete extracts</source>
        <translation>Supprimer les extraits</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play extract</source>
        <translation>Écouter l’extrait</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Unable to prepare file details for editing.</source>
        <translation>Impossible de préparer les informations du fichier pour la modification.</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+4"/>
        <source>Remove multiple items</source>
        <translation>Supprimer plusieurs éléments</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>You may only select files OR extracts.</source>
        <translation>Vous ne pouvez choisir que des fichiers OU des extraits.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You may only select files OR extracts, but not both at the same time.</source>
        <translation>Vous ne pouvez choisir que des fichiers OU des extraits, pas les deux à la fois.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>You may not delete a default extract.</source>
        <translation>Vous ne pouvez pas supprimer un extrait par défaut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You may not delete an extract used by questions.</source>
        <translation>Vous ne pouvez pas supprimer un extrait utilisé par des questions.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete this extract?</source>
        <translation>Voulez-vous vraiment supprimer cet extrait&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete multiple extracts</source>
        <translation>Supprimer plusieurs extraits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can deselect that extract, and try again.</source>
        <translation>Vous pouvez désélectionner cet extrait et réessayer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have selected multiple extracts to delete, but you may not delete a default extract.</source>
        <translation>Vous avez choisi plusieurs extraits à supprimer, mais vous ne pouvez pas supprimer un extrait par défaut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You have selected multiple extracts to delete, but you may not delete an extract used by questions.</source>
        <translation>Vous avez choisi plusieurs extraits à supprimer, mais vous ne pouvez pas supprimer un extrait utilisé par des questions.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you wish to delete %1 extracts?</source>
        <translation>Voulez-vous vraiment supprimer %1 extraits&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Deleting extracts</source>
        <translation>Suppression des extraits</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delete item</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You may not delete an item used by questions.</source>
        <translation>Vous ne pouvez pas supprimer un élément utilisé par des questions.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete this item?</source>
        <translation>Voulez-vous vraiment supprimer cet élément&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete multiple items</source>
        <translation>Supprimer plusieurs éléments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have selected multiple items to delete, but you may not delete an item used by questions.</source>
        <translation>Vous avez choisi plusieurs éléments à supprimer, mais vous ne pouvez pas supprimer un élément utilisé par des questions.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can deselect that item, and try again.</source>
        <translation>Vous pouvez désélectionner cet élément et réessayer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you wish to delete %1 items from the library?</source>
        <translation>Voulez-vous vraiment supprimer %1 éléments de la bibliothèque&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Deleting items</source>
        <translation>Suppression des éléments</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../../../library/admin/libraryextracts.cpp" line="+76"/>
        <source>Fetching media</source>
        <translation>Récupération des médias</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not fetch image</source>
        <translation>Impossible de récupérer l’image</translation>
    </message>
    <message>
        <location filename="../../../library/admin/libraryextracts.cpp" line="-13"/>
        <source>We couldn&apos;t save file details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations du fichier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit file details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations du fichier.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Unable to get new extract number.</source>
        <translation>Impossible d’obtenir un nouveau numéro d’extrait.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Extract %1</source>
        <translation>Extrait %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Could not fetch notation</source>
        <translation>Impossible de récupérer la partition</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>An error occured while loading the file, do you still want to edit the file?</source>
        <translation>Une erreur s’est produite au chargement du fichier. Voulez-vous quand même modifier le fichier&#xa0;?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>An error occured while loading the file, do you still want to save the file back to the library?</source>
        <translation>Une erreur s’est produite au chargement du fichier. Voulez-vous quand même enregistrer le fichier dans la bibliothèque&#xa0;?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unable to allocate file numbers to save notation to.</source>
        <translation>Impossible d’attribuer des numéros de fichier pour enregistrer la partition.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to find content file to save notation to.</source>
        <translation>Impossible de trouver le fichier de contenu où enregistrer la partition.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unable to save notation.</source>
        <translation>Impossible d’enregistrer la partition.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Unable to open notation for reading.</source>
        <translation>Impossible d’ouvrir la partition en lecture.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unable to upload file to cloud or database.</source>
        <translation>Impossible d’envoyer le fichier vers le cloud ou la base de données.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Unable to save copy of notation.</source>
        <translation>Impossible d’enregistrer une copie de la partition.</translation>
    </message>
    <message>
        <location filename="../../../library/admin/libraryimport.cpp" line="+42"/>
        <source>The media file is too large.</source>
        <translation>Le fichier média est trop volumineux.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media files are limited to %1kb.</source>
        <translation>Les fichiers médias sont limités à %1&#xa0;Ko.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The media file is large, which may impact performance during student sessions. It is recommended that you reduce the file size. Do you wish to continue anyway?</source>
        <translation>Le fichier média est volumineux, ce qui peut ralentir les séances des élèves. Il est conseillé de réduire la taille du fichier. Voulez-vous continuer quand même&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The media file size should be reduced.</source>
        <translation>La taille du fichier média devrait être réduite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please ensure that you have appropriate permissions to use these works.</source>
        <translation>Veuillez vous assurer que vous disposez des droits nécessaires pour utiliser ces œuvres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please ensure that you have appropriate permissions to use this work.</source>
        <translation>Veuillez vous assurer que vous disposez des droits nécessaires pour utiliser cette œuvre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If you are found to not have appropriate permissions then Korvun Software retains the right to remove offending item from your Library. If this occurs then student questions and results will be affected.</source>
        <translation>S’il s’avère que vous ne disposez pas des droits nécessaires, Korvun Software se réserve le droit de retirer l’élément en cause de votre bibliothèque. Les questions et les résultats des élèves en seraient alors affectés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you wish to continue?</source>
        <translation>Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You cancelled the upload.</source>
        <translation>Vous avez annulé l’envoi.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Internal error: file missing default extract.</source>
        <translation>Erreur interne&#xa0;: le fichier n’a pas d’extrait par défaut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file &apos;%1&apos; is not in a supported file format.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’est pas dans un format pris en charge.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+6"/>
        <source>Unable to read image.</source>
        <translation>Impossible de lire l’image.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Pictures are limited to %1 x %1 pixels.</source>
        <translation>Les images sont limitées à %1 × %1 pixels.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There is no sound system to examine the file.</source>
        <translation>Aucun système audio n’est disponible pour examiner le fichier.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unable to open file for reading.</source>
        <translation>Impossible d’ouvrir le fichier en lecture.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There was a problem checking the contents of the file.</source>
        <translation>Un problème est survenu lors de la vérification du contenu du fichier.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select one or more files to import</source>
        <translation>Choisissez un ou plusieurs fichiers à importer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The file &apos;%1&apos; was not imported: your school does not allow files of its kind in the library.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n’a pas été importé&#xa0;: votre établissement n’autorise pas les fichiers de ce type dans la bibliothèque.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Importing files</source>
        <translation>Importation des fichiers</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unable to get keys for file &apos;%1&apos;.</source>
        <translation>Impossible d’obtenir les clés du fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+9"/>
        <source>Unable to import file &apos;%1&apos;.</source>
        <translation>Impossible d’importer le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unable to upload file &apos;%1&apos;.</source>
        <translation>Impossible d’envoyer le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TAdminContentQuestion</name>
    <message>
        <location filename="../../../library/admin/contentchoiceeditor.cpp" line="-203"/>
        <location filename="../../../library/admin/contentquestionform.cpp" line="+71"/>
        <source>We couldn&apos;t save question details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de la question.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../../../library/admin/contentquestionform.cpp" line="+5"/>
        <source>We couldn&apos;t commit question details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations de la question.</translation>
    </message>
    <message>
        <location filename="../../../library/admin/contentquestionform.cpp" line="-738"/>
        <source>Checking in use and has results</source>
        <translation>Vérification de l’utilisation et des résultats</translation>
    </message>
    <message>
        <location line="+429"/>
        <location line="+101"/>
        <source>ID: %1</source>
        <translation>ID&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>You cannot edit this read-only question.</source>
        <translation>Vous ne pouvez pas modifier cette question en lecture seule.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot edit this question because it has test or course results recorded against it.</source>
        <translation>Vous ne pouvez pas modifier cette question, car des résultats d’évaluation ou de cours sont enregistrés pour elle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This question is locked for an unknown reason.</source>
        <translation>Cette question est verrouillée pour une raison inconnue.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Multiple choice is assessed according to the student&apos;s selection.</source>
        <translation>Le choix multiple est corrigé d’après la sélection de l’élève.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The notation entered is compared to the following extract.</source>
        <translation>La partition saisie est comparée à l’extrait suivant.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The updated notation is compared to the following extract.</source>
        <translation>La partition modifiée est comparée à l’extrait suivant.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The highlights are compared to those in the question extract.</source>
        <translation>Les mises en évidence sont comparées à celles de l’extrait de la question.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The note names entered are assessed by the program.</source>
        <translation>Les noms de notes saisis sont corrigés par le logiciel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The chord symbols are compared to the symbols in the following extract.</source>
        <translation>Les symboles d’accords sont comparés à ceux de l’extrait suivant.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The text entered is compared to the text in the following extract.</source>
        <translation>Le texte saisi est comparé au texte de l’extrait suivant.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>No choices.</source>
        <translation>Aucun choix.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 choice, no correct entry.</source>
        <translation>1 choix, aucune bonne réponse.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 choice, one correct entry.</source>
        <translation>1 choix, une bonne réponse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 choices, no correct entry.</source>
        <translation>%1 choix, aucune bonne réponse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 choices, with one correct entry.</source>
        <translation>%1 choix, dont une bonne réponse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 choices, with %2 correct entries.</source>
        <translation>%1 choix, dont %2 bonnes réponses.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answers will be randomly positioned.</source>
        <translation>Les réponses seront placées au hasard.</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Tapping is assessed against the Playback notation.</source>
        <translation>La frappe est corrigée d’après la partition jouée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tapping is assessed against the Display notation.</source>
        <translation>La frappe est corrigée d’après la partition affichée.</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>Change choice type</source>
        <translation>Changer le type de choix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please note that by changing your multiple choice question type, all answer options you have created for the current selection will be lost.  Continue?</source>
        <translation>Attention&#xa0;: si vous changez le type de votre question à choix multiple, toutes les réponses proposées que vous avez créées pour le choix actuel seront perdues. Continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+107"/>
        <location line="+6"/>
        <source>Validate question</source>
        <translation>Vérifier la question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save and exit anyway</source>
        <translation>Enregistrer et quitter quand même</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return to question</source>
        <translation>Revenir à la question</translation>
    </message>
</context>
<context>
    <name>TAdminContentQuestionListPage</name>
    <message>
        <location filename="../../../library/admin/contentquestionlistpage.cpp" line="+188"/>
        <source>Your school does not allow new questions of this kind.</source>
        <translation>Votre établissement n’autorise pas de nouvelles questions de ce type.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your school does not allow new questions.</source>
        <translation>Votre établissement n’autorise pas de nouvelles questions.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete question</source>
        <translation>Supprimer la question</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete questions</source>
        <translation>Supprimer les questions</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We couldn&apos;t save question details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de la question.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit question details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations de la question.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>We couldn&apos;t read custom question and category details.</source>
        <translation>Nous n’avons pas pu lire les informations des questions et catégories personnalisées.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Creating new question</source>
        <translation>Création d’une nouvelle question</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unable to get new question number.</source>
        <translation>Impossible d’obtenir un nouveau numéro de question.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Copying question</source>
        <translation>Copie de la question</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to copy question.</source>
        <translation>Impossible de copier la question.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>You may not delete the question &apos;%1&apos; as it is not editable, or is used in a course or test.</source>
        <translation>Vous ne pouvez pas supprimer la question «&#xa0;%1&#xa0;», car elle n’est pas modifiable ou elle est utilisée dans un cours ou une évaluation.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure you wish to delete the &apos;%1&apos; question?</source>
        <translation>Voulez-vous vraiment supprimer la question «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete multiple questions</source>
        <translation>Supprimer plusieurs questions</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have selected multiple questions to delete, but you may not delete question &apos;%1&apos; as it is not editable, or is used in a course or test.</source>
        <translation>Vous avez choisi plusieurs questions à supprimer, mais vous ne pouvez pas supprimer la question «&#xa0;%1&#xa0;», car elle n’est pas modifiable ou elle est utilisée dans un cours ou une évaluation.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You can deselect that question, and try again.</source>
        <translation>Vous pouvez désélectionner cette question et réessayer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you wish to delete %1 questions?</source>
        <translation>Voulez-vous vraiment supprimer %1 questions&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All results for the questions will be lost!</source>
        <translation>Tous les résultats de ces questions seront perdus&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deleting questions</source>
        <translation>Suppression des questions</translation>
    </message>
</context>
<context>
    <name>TAdminPage</name>
    <message>
        <location filename="../../../library/admin/contentcategorypage.cpp" line="-283"/>
        <source>Content Category</source>
        <translation>Catégorie de contenu</translation>
    </message>
    <message>
        <location filename="../../../library/admin/contentfilepage.cpp" line="-780"/>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
</context>
<context>
    <name>TCloudContentFileStore</name>
    <message>
        <location filename="../../../library/contentfilestore.cpp" line="+394"/>
        <source>No media servers are available to download the media item.</source>
        <translation>Aucun serveur de médias n’est disponible pour télécharger l’élément.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+37"/>
        <location line="+11"/>
        <source>Failed to download media</source>
        <translation>Échec du téléchargement du média</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+105"/>
        <source>The media server address %1 is not allowed.</source>
        <translation>L’adresse du serveur de médias %1 n’est pas autorisée.</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>The media item is larger than the allowed %1 KB.</source>
        <translation>L’élément dépasse la taille autorisée de %1&#xa0;Ko.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+96"/>
        <source>The media server did not answer for %1 seconds.</source>
        <translation>Le serveur de médias n’a pas répondu pendant %1 secondes.</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>The media server answered with status %1.</source>
        <translation>Le serveur de médias a répondu avec l’état %1.</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+18"/>
        <location line="+6"/>
        <location line="+26"/>
        <source>Upload of &apos;%1&apos; failed</source>
        <translation>Échec de l’envoi de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>The file is larger than the allowed %1 KB.</source>
        <translation>Le fichier dépasse la taille autorisée de %1&#xa0;Ko.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>No media servers are available to upload the file.</source>
        <translation>Aucun serveur de médias n’est disponible pour envoyer le fichier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>invalid upload response</source>
        <translation>réponse d’envoi non valide</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>An error occurred copying the file to cache</source>
        <translation>Une erreur s’est produite lors de la copie du fichier dans le cache</translation>
    </message>
</context>
<context>
    <name>TContentCategory</name>
    <message>
        <location filename="../../../library/contentquestion.cpp" line="+732"/>
        <source>You must specify a category name.</source>
        <translation>Vous devez indiquer un nom de catégorie.</translation>
    </message>
</context>
<context>
    <name>TContentExtract</name>
    <message>
        <location filename="../../../library/contentfile.cpp" line="+126"/>
        <source>Extract with no file.</source>
        <translation>Extrait sans fichier.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Missing top-level element.</source>
        <translation>Élément de premier niveau absent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unexpected element.</source>
        <translation>Élément inattendu.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Reading meta info</source>
        <translation>Lecture des méta-informations</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>width %1, height %2</source>
        <translation>largeur %1, hauteur %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>size unknown</source>
        <translation>taille inconnue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from %1 to end</source>
        <translation>de %1 à la fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from beginning to %1</source>
        <translation>du début à %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>all %1</source>
        <translation>en entier (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>all, length unknown</source>
        <translation>en entier, durée inconnue</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>from bar %1, beat %2 to the end</source>
        <translation>de la mesure %1, temps %2, jusqu’à la fin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from bar %1 to the end</source>
        <translation>de la mesure %1 jusqu’à la fin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from bar %1, beat %2 to end of bar %3</source>
        <translation>de la mesure %1, temps %2, à la fin de la mesure %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from bar %1, beat %2 to end of bar %3, beat %4</source>
        <translation>de la mesure %1, temps %2, à la fin de la mesure %3, temps %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from bar %1 to end of bar %2</source>
        <translation>de la mesure %1 à la fin de la mesure %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from bar %1 to end of bar %2, beat %3</source>
        <translation>de la mesure %1 à la fin de la mesure %2, temps %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>only the anacrusis bar</source>
        <translation>seulement la mesure d’anacrouse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from beginning to end of bar %1</source>
        <translation>du début à la fin de la mesure %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from beginning to end of bar %1, beat %2</source>
        <translation>du début à la fin de la mesure %1, temps %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>all, %1 bar</source>
        <translation>en entier, %1 mesure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>all, %1 bars</source>
        <translation>en entier, %1 mesures</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+12"/>
        <source>N/A</source>
        <translation>s.o.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1x%2px</source>
        <translation>%1×%2&#xa0;px</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Atonal</source>
        <translation>Atonal</translation>
    </message>
</context>
<context>
    <name>TContentExtractEditor</name>
    <message>
        <location filename="../../../library/contentextracteditor.cpp" line="+78"/>
        <source>Notation</source>
        <translation>Partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notation Extract</source>
        <translation>Extrait de partition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio Extract</source>
        <translation>Extrait audio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract</source>
        <translation>Extrait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract Editor</source>
        <translation>Éditeur d’extrait</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+140"/>
        <source>ID: %1</source>
        <translation>ID&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>You cannot edit this read-only extract.</source>
        <translation>Vous ne pouvez pas modifier cet extrait en lecture seule.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You cannot edit this extract because it is used by one or more questions.</source>
        <translation>Vous ne pouvez pas modifier cet extrait, car il est utilisé par une ou plusieurs questions.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This extract is locked for an unknown reason.</source>
        <translation>Cet extrait est verrouillé pour une raison inconnue.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Could not load audio</source>
        <translation>Impossible de charger l’audio</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+62"/>
        <source>Fetching media</source>
        <translation>Récupération des médias</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Could not load notation</source>
        <translation>Impossible de charger la partition</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Calculating sound envelope</source>
        <translation>Calcul de l’enveloppe sonore</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sound could not be decoded.</source>
        <translation>Le son n’a pas pu être décodé.</translation>
    </message>
</context>
<context>
    <name>TContentExtractedWidget</name>
    <message>
        <location filename="../../../library/editors/contentextractedwidget.cpp" line="+46"/>
        <source>, 1 bar</source>
        <translation>, 1 mesure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, %1 bars</source>
        <translation>, %1 mesures</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, 1 part.</source>
        <translation>, 1 partie.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, %1 parts.</source>
        <translation>, %1 parties.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Not selected</source>
        <translation>Non choisi</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&lt; Not Set &gt;</source>
        <translation>&lt; Non défini &gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt; Not Selected &gt;</source>
        <translation>&lt; Non choisi &gt;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Change</source>
        <translation>&amp;Changer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Modify Selections</source>
        <translation>&amp;Modifier les choix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;View Selections</source>
        <translation>&amp;Voir les choix</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+148"/>
        <source>Fetching media</source>
        <translation>Récupération des médias</translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Unknown file content.</source>
        <translation>Contenu de fichier inconnu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Select</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There was an issue loading an extract;  the content may not appear or sound correctly.</source>
        <translation>Un problème est survenu au chargement d’un extrait&#xa0;; le contenu risque de ne pas s’afficher ou de ne pas sonner correctement.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 bars</source>
        <translation>%1 mesures</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Select Extract</source>
        <translation>Choisir un extrait</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>There are no items of the required type to choose from.</source>
        <translation>Aucun élément du type requis n’est disponible.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Could not load image</source>
        <translation>Impossible de charger l’image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The image could not be loaded.</source>
        <translation>L’image n’a pas pu être chargée.</translation>
    </message>
</context>
<context>
    <name>TContentFile</name>
    <message>
        <location filename="../../../library/contentfile.cpp" line="-308"/>
        <source>Copy of</source>
        <translation>Copie de</translation>
    </message>
    <message>
        <location line="+558"/>
        <source>No media store is available.</source>
        <translation>Aucun stockage de médias n’est disponible.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>N/A</source>
        <translation>s.o.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> secs</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> bar</source>
        <translation> mesure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> bars</source>
        <translation> mesures</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>File object missing default extract.  Number %1.  FileName &apos;%2&apos;.</source>
        <translation>Objet fichier sans extrait par défaut. Numéro %1. Nom de fichier «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <location line="+440"/>
        <source>All supported files (%1)</source>
        <translation>Tous les fichiers pris en charge (%1)</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>MIDI (%1)</source>
        <translation>MIDI (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound (%1)</source>
        <translation>Son (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image (%1)</source>
        <translation>Image (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notation (%1)</source>
        <translation>Partition (%1)</translation>
    </message>
</context>
<context>
    <name>TContentFileData</name>
    <message>
        <location line="-146"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notation</source>
        <translation>Partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MIDI</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+24"/>
        <source>Not applicable</source>
        <translation>Sans objet</translation>
    </message>
</context>
<context>
    <name>TContentFileEditor</name>
    <message>
        <location filename="../../../library/contentfileeditor.cpp" line="+89"/>
        <source>Not allocated</source>
        <translation>Non attribué</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>You cannot edit this read-only item.</source>
        <translation>Vous ne pouvez pas modifier cet élément en lecture seule.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You cannot edit this item because it is used by one or more questions.</source>
        <translation>Vous ne pouvez pas modifier cet élément, car il est utilisé par une ou plusieurs questions.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file is locked for an unknown reason.</source>
        <translation>Ce fichier est verrouillé pour une raison inconnue.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>ID:</source>
        <translation>ID&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image Properties</source>
        <translation>Propriétés de l’image</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Notation Properties</source>
        <translation>Propriétés de la partition</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>MIDI  Properties</source>
        <translation>Propriétés MIDI</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Audio Properties</source>
        <translation>Propriétés audio</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Copyright message is %1 characters too long.</source>
        <translation>Le message de copyright a %1 caractères de trop.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description is %1 characters too long.</source>
        <translation>La description a %1 caractères de trop.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tags text is %1 characters too long.</source>
        <translation>Le texte des mots-clés a %1 caractères de trop.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Administration function</source>
        <translation>Fonction d’administration</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>adminShow: Unexpected form number %1</source>
        <translation>adminShow&#xa0;: numéro de formulaire inattendu %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>adminShow: Unable to connect composer form</source>
        <translation>adminShow&#xa0;: impossible de connecter le formulaire des compositeurs</translation>
    </message>
</context>
<context>
    <name>TContentFileStore</name>
    <message>
        <location filename="../../../library/contentfilestore.cpp" line="-423"/>
        <location line="+8"/>
        <source>An error occurred reading file</source>
        <translation>Une erreur s’est produite à la lecture du fichier</translation>
    </message>
</context>
<context>
    <name>TContentMusicalWidget</name>
    <message>
        <location filename="../../../library/contentmusicalwidget.cpp" line="+32"/>
        <location line="+33"/>
        <source>Musical Content</source>
        <translation>Contenu musical</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+5"/>
        <source>Not applicable</source>
        <translation>Sans objet</translation>
    </message>
</context>
<context>
    <name>TContentQuestion</name>
    <message>
        <location filename="../../../library/contentquestion.cpp" line="-239"/>
        <source>You must provide a name for the question.</source>
        <translation>Vous devez donner un nom à la question.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You must provide some instructions that will be displayed in the drill.</source>
        <translation>Vous devez fournir des consignes, qui seront affichées dans l’exercice.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have selected question type &apos;Multiple Choice&apos;, you must specify at least two answers.</source>
        <translation>Vous avez choisi le type de question «&#xa0;Choix multiple&#xa0;»&#xa0;: vous devez indiquer au moins deux réponses.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have selected question type &apos;Enter notation&apos;, you must choose a notation extract with the details.</source>
        <translation>Vous avez choisi le type de question «&#xa0;Saisie de partition&#xa0;»&#xa0;: vous devez choisir un extrait de partition dans les détails.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must select a question notation extract to be used in the drill.</source>
        <translation>Vous devez choisir un extrait de partition de la question à utiliser dans l’exercice.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have selected question type &apos;Enter figured chord symbols&apos;, you must choose a notation extract with Major or Minor tonality in the details.  The selected extract has tonality &apos;%1&apos;.</source>
        <translation>Vous avez choisi le type de question «&#xa0;Saisie de chiffrages d’accords&#xa0;»&#xa0;: vous devez choisir un extrait de partition en tonalité majeure ou mineure dans les détails. L’extrait choisi a pour tonalité «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You must select an extract to be played in this %1 drill.</source>
        <translation>Vous devez choisir un extrait à jouer dans cet exercice %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select a notation piece to be used in the drill.</source>
        <translation>Vous devez choisir une partition à utiliser dans l’exercice.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>You must select a notation piece to be played in the drill.</source>
        <translation>Vous devez choisir une partition à jouer dans l’exercice.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>You must select a notation piece to be shown in the drill.</source>
        <translation>Vous devez choisir une partition à afficher dans l’exercice.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You must select the notation piece to compare against.</source>
        <translation>Vous devez choisir la partition servant de comparaison.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You must select the notation piece to play as your &apos;starting pitch&apos;.</source>
        <translation>Vous devez choisir la partition à jouer comme «&#xa0;référence de départ&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select the audio extract to play as your &apos;starting pitch&apos;.</source>
        <translation>Vous devez choisir l’extrait audio à jouer comme «&#xa0;référence de départ&#xa0;».</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must select a MIDI file to play as your &apos;starting pitch&apos;.</source>
        <translation>Vous devez choisir un fichier MIDI à jouer comme «&#xa0;référence de départ&#xa0;».</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Copy of </source>
        <translation>Copie de </translation>
    </message>
    <message>
        <location line="+106"/>
        <source>You must highlight at least one bar or part.</source>
        <translation>Vous devez mettre en évidence au moins une mesure ou une partie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You must highlight at least one note.</source>
        <translation>Vous devez mettre en évidence au moins une note.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unhandled highlight type in validation.</source>
        <translation>Type de mise en évidence non géré lors de la vérification.</translation>
    </message>
</context>
<context>
    <name>TContentQuestionsWidget</name>
    <message>
        <location filename="../../../library/contentquestionswidget.cpp" line="+39"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Locked</source>
        <translation>Verrouillée</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>This question cannot be edited.</source>
        <translation>Cette question ne peut pas être modifiée.</translation>
    </message>
</context>
<context>
    <name>TContentSearch</name>
    <message>
        <location filename="../../../library/contentsearch.cpp" line="+97"/>
        <source>cut-common</source>
        <translation>alla breve</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>chord symbols</source>
        <translation>symboles d’accords</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>notate</source>
        <translation>noter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>highlight</source>
        <translation>mise en évidence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>multiple choice</source>
        <translation>choix multiple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tapping</source>
        <translation>frappe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio playback</source>
        <translation>écoute audio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>midi playback</source>
        <translation>écoute MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>notation playback</source>
        <translation>écoute de la partition</translation>
    </message>
</context>
<context>
    <name>TExtractSelectForm</name>
    <message>
        <location filename="../../../library/editors/extractselectform.cpp" line="+50"/>
        <location line="+20"/>
        <source>Select %1</source>
        <translation>Choisir&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Media</source>
        <translation>Médias</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>You need to select a file or an extract.</source>
        <translation>Vous devez choisir un fichier ou un extrait.</translation>
    </message>
</context>
<context>
    <name>TGenericDrillInfo</name>
    <message>
        <location filename="../../../library/admin/questionextractoptions.cpp" line="-246"/>
        <source>Unrecognised notation option item &apos;%1&apos;</source>
        <translation>Élément d’option de notation «&#xa0;%1&#xa0;» non reconnu</translation>
    </message>
</context>
<context>
    <name>TLocalContentFileStore</name>
    <message>
        <location filename="../../../library/contentfilestore.cpp" line="+108"/>
        <source>An error occurred reading file</source>
        <translation>Une erreur s’est produite à la lecture du fichier</translation>
    </message>
</context>
<context>
    <name>TLocalHybridContentFileStore</name>
    <message>
        <location line="+440"/>
        <source>No media servers could be located.</source>
        <translation>Aucun serveur de médias n’a été trouvé.</translation>
    </message>
</context>
<context>
    <name>TQuestionChoice</name>
    <message>
        <location filename="../../../library/contentquestion.cpp" line="-526"/>
        <source>Please enter some text for choice number %1.</source>
        <translation>Veuillez saisir un texte pour le choix numéro %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please choose an audio extract for choice number %1.</source>
        <translation>Veuillez choisir un extrait audio pour le choix numéro %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose an image for choice number %1.</source>
        <translation>Veuillez choisir une image pour le choix numéro %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose a notation piece for choice number %1.</source>
        <translation>Veuillez choisir une partition pour le choix numéro %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose a MIDI extract for choice number %1.</source>
        <translation>Veuillez choisir un extrait MIDI pour le choix numéro %1.</translation>
    </message>
</context>
<context>
    <name>TQuestionChoiceList</name>
    <message>
        <location line="+12"/>
        <source>Multiple Choice: Internal error.  Question %1, Sequence %2, Index+1 %3.</source>
        <translation>Choix multiple&#xa0;: erreur interne. Question %1, séquence %2, index+1 %3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You have selected question type &apos;Multiple choice&apos;, you must specify at least 2 choices, with at least one correct choice.</source>
        <translation>Vous avez choisi le type de question «&#xa0;Choix multiple&#xa0;»&#xa0;: vous devez indiquer au moins 2 choix, dont au moins un correct.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have selected question type &apos;Multiple choice&apos;, you must specify at least one correct choice.</source>
        <translation>Vous avez choisi le type de question «&#xa0;Choix multiple&#xa0;»&#xa0;: vous devez indiquer au moins un choix correct.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have selected question type &apos;Multiple choice&apos;, you cannot have all choices marked as correct.</source>
        <translation>Vous avez choisi le type de question «&#xa0;Choix multiple&#xa0;»&#xa0;: tous les choix ne peuvent pas être marqués corrects.</translation>
    </message>
</context>
<context>
    <name>TQuestionStartingPitch</name>
    <message>
        <location filename="../../../library/admin/questionstartingpitch.cpp" line="-54"/>
        <source>V-I</source>
        <translation>V-I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V7-I</source>
        <translation>V7-I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V-i</source>
        <translation>V-i</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V7-i</source>
        <translation>V7-i</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
</context>
<context>
    <name>TSelectContentQuestionsForm</name>
    <message>
        <location filename="../../../library/admin/selectcontentquestionsform.cpp" line="+160"/>
        <location line="+66"/>
        <source>View Selected Questions</source>
        <translation>Voir les questions choisies</translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+70"/>
        <source>Select Library Questions</source>
        <translation>Choisir les questions de la bibliothèque</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>You must select at least one question for this entry.</source>
        <translation>Vous devez choisir au moins une question pour cette étape.</translation>
    </message>
</context>
<context>
    <name>TfrmEditorChords</name>
    <message>
        <location filename="../../../library/editors/editorchords.cpp" line="+68"/>
        <location line="+2"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+25"/>
        <source>Not shown in combo</source>
        <translation>Absent de la liste déroulante</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+26"/>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+26"/>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+27"/>
        <source>Sevenths</source>
        <translation>Septièmes</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>The voicing has no notes!</source>
        <translation>La disposition n’a aucune note&#xa0;!</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>We couldn&apos;t get a new chord symbol number.</source>
        <translation>Nous n’avons pas pu obtenir un nouveau numéro de symbole d’accord.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>You cannot have two chords with the same Name</source>
        <translation>Deux accords ne peuvent pas avoir le même nom</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>You may not delete the chord &apos;%1&apos;.</source>
        <translation>Vous ne pouvez pas supprimer l’accord «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete the &apos;%1&apos; chord?</source>
        <translation>Voulez-vous vraiment supprimer l’accord «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You may not delete the voicing &apos;%1&apos;.</source>
        <translation>Vous ne pouvez pas supprimer la disposition «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Each chord must have at least one voicing.</source>
        <translation>Chaque accord doit avoir au moins une disposition.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete the &apos;%1&apos; voicing?</source>
        <translation>Voulez-vous vraiment supprimer la disposition «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>We couldn&apos;t get a new chord voicing number.</source>
        <translation>Nous n’avons pas pu obtenir un nouveau numéro de disposition d’accord.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>We couldn&apos;t get a new chord number.</source>
        <translation>Nous n’avons pas pu obtenir un nouveau numéro d’accord.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> &lt; NEW CHORD &gt; </source>
        <translation> &lt; NOUVEL ACCORD &gt; </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> &lt; NEW VOICING &gt; </source>
        <translation> &lt; NOUVELLE DISPOSITION &gt; </translation>
    </message>
    <message>
        <location line="+58"/>
        <source>We couldn&apos;t save chord details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de l’accord.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit chord details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations de l’accord.</translation>
    </message>
</context>
<context>
    <name>TfrmEditorComposers</name>
    <message>
        <location filename="../../../library/editors/editorcomposers.cpp" line="+63"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+22"/>
        <source>Not recorded</source>
        <translation>Non renseignée</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>We couldn&apos;t get a new composer number.</source>
        <translation>Nous n’avons pas pu obtenir un nouveau numéro de compositeur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> &lt; First Name &gt; </source>
        <translation> &lt; Prénom &gt; </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> &lt; Last Name &gt; </source>
        <translation> &lt; Nom &gt; </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>You may not delete the composer &apos;%1&apos;.</source>
        <translation>Vous ne pouvez pas supprimer le compositeur «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete the composer &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer le compositeur «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>We couldn&apos;t save composer details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations du compositeur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit composer details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations du compositeur.</translation>
    </message>
</context>
<context>
    <name>TfrmEditorConcepts</name>
    <message>
        <location filename="../../../library/editors/editorconcepts.cpp" line="+40"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>You cannot have two concepts with the same Question text</source>
        <translation>Deux notions ne peuvent pas avoir le même texte de question</translation>
    </message>
    <message>
        <location line="+43"/>
        <location line="+47"/>
        <source>We couldn&apos;t save concept details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de la notion.</translation>
    </message>
    <message>
        <location line="-42"/>
        <source> &lt; NEW Concept &gt; </source>
        <translation> &lt; NOUVELLE NOTION &gt; </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You may not delete the &apos;%1&apos; concept.</source>
        <translation>Vous ne pouvez pas supprimer la notion «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete the &apos;%1&apos; Concept?</source>
        <translation>Voulez-vous vraiment supprimer la notion «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>We couldn&apos;t commit concept details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations de la notion.</translation>
    </message>
</context>
<context>
    <name>TfrmEditorScales</name>
    <message>
        <location filename="../../../library/editors/editorscales.cpp" line="+49"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>You cannot have two scales with the same Name</source>
        <translation>Deux gammes ne peuvent pas avoir le même nom</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>We couldn&apos;t get a new scale number.</source>
        <translation>Nous n’avons pas pu obtenir un nouveau numéro de gamme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> &lt; NEW Scale &gt; </source>
        <translation> &lt; NOUVELLE GAMME &gt; </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>You may not delete the scale &apos;%1&apos;.</source>
        <translation>Vous ne pouvez pas supprimer la gamme «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete the &apos;%1&apos; scale?</source>
        <translation>Voulez-vous vraiment supprimer la gamme «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>We couldn&apos;t save scale details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations de la gamme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit scale details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations de la gamme.</translation>
    </message>
</context>
<context>
    <name>TfrmEditorTerms</name>
    <message>
        <location filename="../../../library/editors/editorterms.cpp" line="+40"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>You cannot have two terms with the same Question text</source>
        <translation>Deux termes ne peuvent pas avoir le même texte de question</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>We couldn&apos;t get a new term number.</source>
        <translation>Nous n’avons pas pu obtenir un nouveau numéro de terme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> &lt; NEW Term &gt; </source>
        <translation> &lt; NOUVEAU TERME &gt; </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>You may not delete the &apos;%1&apos; term.</source>
        <translation>Vous ne pouvez pas supprimer le terme «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you wish to delete the &apos;%1&apos; term?</source>
        <translation>Voulez-vous vraiment supprimer le terme «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>We couldn&apos;t save term details.</source>
        <translation>Nous n’avons pas pu enregistrer les informations du terme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>We couldn&apos;t commit term details.</source>
        <translation>Nous n’avons pas pu valider l’enregistrement des informations du terme.</translation>
    </message>
</context>
<context>
    <name>adminContentCategoryPage</name>
    <message>
        <location filename="../../../library/admin/contentcategorypage.cpp" line="+94"/>
        <source>Category Editor</source>
        <translation>Éditeur de catégories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>adminContentFilePage</name>
    <message>
        <location filename="../../../library/admin/contentfilepage.cpp" line="+213"/>
        <source>Import files...</source>
        <translation>Importer des fichiers…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+342"/>
        <source>Import one or more files and create extracts</source>
        <translation>Importer un ou plusieurs fichiers et créer des extraits</translation>
    </message>
    <message>
        <location line="-341"/>
        <source>New notation...</source>
        <translation>Nouvelle partition…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+343"/>
        <source>Enter some notation directly into the library</source>
        <translation>Saisir une partition directement dans la bibliothèque</translation>
    </message>
    <message>
        <location line="-342"/>
        <source>New extract...</source>
        <translation>Nouvel extrait…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+343"/>
        <source>New extract on current file</source>
        <translation>Nouvel extrait du fichier actuel</translation>
    </message>
    <message>
        <location line="-342"/>
        <source>Edit notation...</source>
        <translation>Modifier la partition…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the notation content</source>
        <translation>Modifier le contenu de la partition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties...</source>
        <translation>Propriétés…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit details associated with the file or extract</source>
        <translation>Modifier les informations du fichier ou de l’extrait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Audio</source>
        <translation>Afficher l’audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Images</source>
        <translation>Afficher les images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Notation</source>
        <translation>Afficher les partitions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Midi</source>
        <translation>Afficher le MIDI</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search for library items and questions.  Eg. Mozart, Dictation, 3/4, D Major, 8 bars</source>
        <translation>Recherchez des éléments et des questions de la bibliothèque. Ex.&#xa0;: Mozart, dictée, 3/4, ré majeur, 8 mesures</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="-277"/>
        <location line="+331"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="-329"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View image</source>
        <translation>Voir l’image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open Content Menu</source>
        <translation>Ouvrir le menu du contenu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="+311"/>
        <source>Your school does not allow new notation in the library.</source>
        <translation>Votre établissement n’autorise pas de nouvelles partitions dans la bibliothèque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your school does not allow new extracts of this kind.</source>
        <translation>Votre établissement n’autorise pas de nouveaux extraits de ce type.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your school does not allow files to be imported into the library.</source>
        <translation>Votre établissement n’autorise pas l’importation de fichiers dans la bibliothèque.</translation>
    </message>
</context>
<context>
    <name>adminContentQuestionListPage</name>
    <message>
        <location filename="../../../library/admin/contentquestionlistpage.cpp" line="-250"/>
        <source>Edit question...</source>
        <translation>Modifier la question…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit question</source>
        <translation>Modifier la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+89"/>
        <source>New Question</source>
        <translation>Nouvelle question</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>Delete Question</source>
        <translation>Supprimer la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Question</source>
        <translation>Modifier la question</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+87"/>
        <source>Copy Question</source>
        <translation>Copier la question</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>Run Drill</source>
        <translation>Lancer l’exercice</translation>
    </message>
</context>
<context>
    <name>frmEditorChords</name>
    <message>
        <location filename="../../../library/editors/editorchords.ui" line="+19"/>
        <source>Chord Editor</source>
        <translation>Éditeur d’accords</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Stacked Notes</source>
        <translation>Notes superposées</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+79"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Voicings</source>
        <translation>Dispositions</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New voicing</source>
        <translation>Nouvelle disposition</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete voicing</source>
        <translation>Supprimer la disposition</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Default:</source>
        <translation>Par défaut&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Classical:</source>
        <translation>Classique&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Jazz:</source>
        <translation>Jazz&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Major Key Contexts</source>
        <translation>Contextes en majeur</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Minor Key Contexts</source>
        <translation>Contextes en mineur</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The root of the chord can be any note.  To ensure correct transposition, chords must be entered with a tonic note of C.  For example, a Major 1st Inversion chord would be E G C.</source>
        <translation>La fondamentale de l’accord peut être n’importe quelle note. Pour une transposition correcte, les accords doivent être saisis avec do pour tonique. Par exemple, un accord majeur au premier renversement s’écrit mi sol do.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <location line="+284"/>
        <source>Jazz chord palette group</source>
        <translation>Groupe de la palette d’accords jazz</translation>
    </message>
</context>
<context>
    <name>frmEditorComposers</name>
    <message>
        <location filename="../../../library/editors/editorcomposers.ui" line="+19"/>
        <source>Composer Editor</source>
        <translation>Éditeur de compositeurs</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>First Name:</source>
        <translation>Prénom&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Last Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Full Name:</source>
        <translation>Nom complet&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Period:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Birth Country:</source>
        <translation>Pays de naissance&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Date Birth:</source>
        <translation>Date de naissance&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Deceased</source>
        <translation>Décédé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Date Death:</source>
        <translation>Date de décès&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Age:</source>
        <translation>Âge&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmEditorConcepts</name>
    <message>
        <location filename="../../../library/editors/editorconcepts.ui" line="+19"/>
        <source>Concept Editor</source>
        <translation>Éditeur de notions</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Concept Question:</source>
        <translation>Question sur la notion&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="-205"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="-205"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="-205"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <location line="+30"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Give eight possible answers to the questions. For the rating, 1 indicates the correct answer, 2 a plausible answer, 3 a less plausible answer, and 4 an outrageous answer. There should only be one answer of rating 1!</source>
        <translation>Donnez huit réponses possibles à la question. Pour la note, 1 indique la bonne réponse, 2 une réponse plausible, 3 une réponse moins plausible et 4 une réponse absurde. Il ne doit y avoir qu’une seule réponse notée 1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>frmEditorScales</name>
    <message>
        <location filename="../../../library/editors/editorscales.ui" line="+19"/>
        <source>Scale Editor</source>
        <translation>Éditeur de gammes</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Scale Name:</source>
        <translation>Nom de la gamme&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Custom Name:</source>
        <translation>Nom personnalisé&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Scale Description:</source>
        <translation>Description de la gamme&#xa0;:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Allow enharmonic equivalents for answer entry</source>
        <translation>Accepter les équivalents enharmoniques lors de la saisie des réponses</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Base degree:</source>
        <translation>Degré de base&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tonality:</source>
        <translation>Tonalité&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Major</source>
        <translation>Majeur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minor</source>
        <translation>Mineur</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>NOTE: Ensure that you enter your scales as if there was a key signature with no sharps or flats.</source>
        <translation>REMARQUE&#xa0;: saisissez vos gammes comme si l’armure ne comportait ni dièse ni bémol.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
</context>
<context>
    <name>frmEditorTerms</name>
    <message>
        <location filename="../../../library/editors/editorterms.ui" line="+19"/>
        <source>Terms Editor</source>
        <translation>Éditeur de termes</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Term Question:</source>
        <translation>Question sur le terme&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Original Language of the Term</source>
        <translation>Langue d’origine du terme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Question Category</source>
        <translation>Catégorie de la question</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dynamics</source>
        <translation>Nuances</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="-254"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="-254"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="-254"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <location line="+37"/>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Give eight possible answers to the questions. For the rating, 1 indicates the correct answer, 2 a plausible answer, 3 a less plausible answer, and 4 an outrageous answer. There should only be one answer of rating 1!</source>
        <translation>Donnez huit réponses possibles à la question. Pour la note, 1 indique la bonne réponse, 2 une réponse plausible, 3 une réponse moins plausible et 4 une réponse absurde. Il ne doit y avoir qu’une seule réponse notée 1&#xa0;!</translation>
    </message>
</context>
<context>
    <name>select_content_questions_form</name>
    <message>
        <location filename="../../../library/admin/selectcontentquestionsform.cpp" line="-194"/>
        <source>Search:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Selected Questions</source>
        <translation>Questions choisies</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Run Drill</source>
        <translation>Lancer l’exercice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclude</source>
        <translation>Exclure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exclude all</source>
        <translation>Tout exclure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
</TS>
