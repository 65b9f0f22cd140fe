<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>IMessageRoutines</name>
    <message>
        <location filename="../../../widgets/forms.cpp" line="+855"/>
        <source>Please contact your instructor if the problem persists.</source>
        <translation>Veuillez contacter votre professeur si le problème persiste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 will now close.</source>
        <translation>%1 va maintenant se fermer.</translation>
    </message>
    <message>
        <location line="+44"/>
        <location filename="../../../widgets/widgetinterface.cpp" line="+66"/>
        <source>Copy Details to Clipboard...</source>
        <translation>Copier les détails dans le presse-papiers...</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <location filename="../../../widgets/widgetutilities.cpp" line="+144"/>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TBeamGroupingWidget</name>
    <message>
        <location filename="../../../widgets/beamgrouping.cpp" line="+66"/>
        <source>S</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q</source>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>TCheckBoxWrap</name>
    <message>
        <location filename="../../../widgets/checkboxwrap.cpp" line="+12"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>TChoProButtons</name>
    <message>
        <location filename="../../../widgets/chords/choprobuttons.cpp" line="+36"/>
        <source>Triads</source>
        <translation>Accords de trois sons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sevenths</source>
        <translation>Accords de septième</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Major Key Variations</source>
        <translation>Variantes en majeur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Major Key Diminished</source>
        <translation>Accords diminués en majeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Major Key Chromatic Chords</source>
        <translation>Accords chromatiques en majeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minor Key Variations</source>
        <translation>Variantes en mineur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minor Key Diminished</source>
        <translation>Accords diminués en mineur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minor Key Chromatic Chords</source>
        <translation>Accords chromatiques en mineur</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Applied Chords</source>
        <translation>Dominantes secondaires</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>TChordContextsEditor</name>
    <message>
        <location filename="../../../widgets/chords/chordwidgets.cpp" line="+254"/>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Non Standard</source>
        <translation>Non standard</translation>
    </message>
</context>
<context>
    <name>THelpSystem</name>
    <message>
        <location filename="../../../widgets/helpsystem.cpp" line="+131"/>
        <source>Help not presently available.  Please contact %1.</source>
        <translation>L’aide n’est pas disponible pour le moment. Veuillez contacter %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Show Help</source>
        <translation>Afficher l’aide</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Help System.  Could not start Qt Assistant from %1.</source>
        <translation>Système d’aide&#xa0;: impossible de lancer Qt Assistant depuis %1.</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <location filename="../../../widgets/dialogs/imageviewer.cpp" line="+24"/>
        <source>Image viewer</source>
        <translation>Visionneuse d’images</translation>
    </message>
</context>
<context>
    <name>TLevelControllers</name>
    <message>
        <location filename="../../../widgets/instruments/answerdevices.cpp" line="+72"/>
        <source>keyboard</source>
        <translation>clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>guitar</source>
        <translation>guitare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solfege ladder</source>
        <translation>échelle de solfège</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>your MIDI device</source>
        <translation>votre appareil MIDI</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> or </source>
        <translation> ou </translation>
    </message>
</context>
<context>
    <name>TListWidget</name>
    <message>
        <location filename="../../../widgets/listwidget.cpp" line="+130"/>
        <source>Value %1</source>
        <translation>Valeur %1</translation>
    </message>
</context>
<context>
    <name>TMicrophoneImage</name>
    <message>
        <location filename="../../../widgets/labelwidget.cpp" line="+308"/>
        <location line="+8"/>
        <source>Listening</source>
        <translation>À l’écoute</translation>
    </message>
</context>
<context>
    <name>TNameDefaultEditor</name>
    <message>
        <location filename="../../../widgets/namedefaulteditor.cpp" line="+29"/>
        <location line="+17"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>TPlayControls</name>
    <message>
        <location filename="../../../widgets/instruments/playcontrols.cpp" line="+119"/>
        <source>Stop playing</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not start playback</source>
        <translation>Impossible de lancer la lecture</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <location filename="../../../widgets/progress.cpp" line="+115"/>
        <source>progressLabel</source>
        <translation>progressLabel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TScreenDevices</name>
    <message>
        <location filename="../../../widgets/instruments/screendevices.cpp" line="+88"/>
        <source>Piano</source>
        <translation>Piano</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guitar</source>
        <translation>Guitare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solfege</source>
        <translation>Solfège</translation>
    </message>
</context>
<context>
    <name>TTextEditor</name>
    <message>
        <location filename="../../../widgets/textedit.cpp" line="+180"/>
        <source>Edit Actions</source>
        <translation>Actions d’édition</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Format Actions</source>
        <translation>Actions de mise en forme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Subscript</source>
        <translation>In&amp;dice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Superscript</source>
        <translation>&amp;Exposant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Left</source>
        <translation>Ga&amp;uche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;enter</source>
        <translation>Ce&amp;ntrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Right</source>
        <translation>D&amp;roite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Justify</source>
        <translation>&amp;Justifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Color...</source>
        <translation>Cou&amp;leur...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Html</source>
        <translation>&amp;HTML</translation>
    </message>
</context>
<context>
    <name>TempoInput</name>
    <message>
        <location filename="../../../widgets/toolbartempo.cpp" line="+139"/>
        <location line="+31"/>
        <source>=</source>
        <translation>=</translation>
    </message>
</context>
<context>
    <name>TfrmAdminPassword</name>
    <message>
        <location filename="../../../widgets/dialogs/adminpassworddialog.cpp" line="+95"/>
        <source>Administration password</source>
        <translation>Mot de passe d’administration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the drill information password.</source>
        <translation>Veuillez saisir le mot de passe des informations sur l’exercice.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the administration password.</source>
        <translation>Veuillez saisir le mot de passe d’administration.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The password was incorrect.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
</context>
<context>
    <name>TfrmInputList</name>
    <message>
        <location filename="../../../widgets/dialogs/inputlist.cpp" line="+55"/>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select an entry.</source>
        <translation>Veuillez sélectionner une entrée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select at least one entry.</source>
        <translation>Veuillez sélectionner au moins une entrée.</translation>
    </message>
</context>
<context>
    <name>TfrmInputTuplet</name>
    <message>
        <location filename="../../../widgets/dialogs/inputtuplet.cpp" line="+69"/>
        <source>Left cannot be higher than twice right.</source>
        <translation>Le nombre de gauche ne peut pas dépasser le double de celui de droite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cannot be lower than half right.</source>
        <translation>Le nombre de gauche ne peut pas être inférieur à la moitié de celui de droite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cannot be the same as right.</source>
        <translation>Le nombre de gauche ne peut pas être égal à celui de droite.</translation>
    </message>
</context>
<context>
    <name>frmInputTuplet</name>
    <message>
        <location line="-26"/>
        <source>Input tuplet</source>
        <translation>Saisir un n-olet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuplet</source>
        <translation>N-olet</translation>
    </message>
</context>
<context>
    <name>toolBarTempo</name>
    <message>
        <location filename="../../../widgets/toolbartempo.cpp" line="-73"/>
        <location line="+17"/>
        <source>= %1</source>
        <translation>= %1</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Tempo:</source>
        <translation>Tempo&#xa0;:</translation>
    </message>
</context>
</TS>
