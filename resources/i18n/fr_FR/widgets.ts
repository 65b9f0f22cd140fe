<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>IMessageRoutines</name>
    <message>
        <location filename="../../../widgets/forms.cpp" line="+628"/>
        <source>Please contact your instructor if the problem persists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 will now close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <location filename="../../../widgets/widgetinterface.cpp" line="+66"/>
        <source>Copy Details to Clipboard...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <location filename="../../../widgets/widgetutilities.cpp" line="+143"/>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBeamGroupingWidget</name>
    <message>
        <location filename="../../../widgets/beamgrouping.cpp" line="+66"/>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCheckBoxWrap</name>
    <message>
        <location filename="../../../widgets/checkboxwrap.cpp" line="+12"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChoProButtons</name>
    <message>
        <location filename="../../../widgets/chords/choprobuttons.cpp" line="+36"/>
        <source>Triads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sevenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Major Key Variations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Major Key Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Major Key Chromatic Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minor Key Variations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Minor Key Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minor Key Chromatic Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Applied Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChordContextsEditor</name>
    <message>
        <location filename="../../../widgets/chords/chordwidgets.cpp" line="+254"/>
        <source>Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Non Standard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpSystem</name>
    <message>
        <location filename="../../../widgets/helpsystem.cpp" line="+129"/>
        <source>Help not presently available.  Please contact %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Show Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Help System.  Could not start Qt Assistant from %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <location filename="../../../widgets/dialogs/imageviewer.cpp" line="+24"/>
        <source>Image viewer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLevelControllers</name>
    <message>
        <location filename="../../../widgets/instruments/answerdevices.cpp" line="+72"/>
        <source>keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solfege ladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>your MIDI device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListWidget</name>
    <message>
        <location filename="../../../widgets/listwidget.cpp" line="+130"/>
        <source>Value %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMicrophoneImage</name>
    <message>
        <location filename="../../../widgets/labelwidget.cpp" line="+257"/>
        <location line="+8"/>
        <source>Listening</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNameDefaultEditor</name>
    <message>
        <location filename="../../../widgets/namedefaulteditor.cpp" line="+28"/>
        <location line="+12"/>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlayControls</name>
    <message>
        <location filename="../../../widgets/instruments/playcontrols.cpp" line="+119"/>
        <source>Stop playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Could not start playback</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <location filename="../../../widgets/progress.cpp" line="+101"/>
        <source>progressLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScreenDevices</name>
    <message>
        <location filename="../../../widgets/instruments/screendevices.cpp" line="+88"/>
        <source>Piano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solfege</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTextEditor</name>
    <message>
        <location filename="../../../widgets/textedit.cpp" line="+180"/>
        <source>Edit Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Format Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Subscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Superscript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Html</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TempoInput</name>
    <message>
        <location filename="../../../widgets/toolbartempo.cpp" line="+139"/>
        <location line="+31"/>
        <source>=</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAdminPassword</name>
    <message>
        <location filename="../../../widgets/dialogs/adminpassworddialog.cpp" line="+95"/>
        <source>Administration password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the drill information password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please enter the administration password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The password was incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmInputList</name>
    <message>
        <location filename="../../../widgets/dialogs/inputlist.cpp" line="+55"/>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please select an entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please select at least one entry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmInputTuplet</name>
    <message>
        <location filename="../../../widgets/dialogs/inputtuplet.cpp" line="+69"/>
        <source>Left cannot be higher than twice right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cannot be lower than half right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left cannot be the same as right.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmInputTuplet</name>
    <message>
        <location line="-26"/>
        <source>Input tuplet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuplet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>toolBarTempo</name>
    <message>
        <location filename="../../../widgets/toolbartempo.cpp" line="-73"/>
        <location line="+17"/>
        <source>= %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Tempo:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
