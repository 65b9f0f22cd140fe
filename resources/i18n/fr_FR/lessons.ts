<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>HtmlPlayBlob</name>
    <message>
        <location filename="../../../lessons/htmlplayblob.cpp" line="+29"/>
        <source>Click to play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLessonRunner</name>
    <message>
        <location filename="../../../lessons/lessonrunner.cpp" line="+105"/>
        <source>Unknown topic number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topic %1 has no lessons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unable to read lessons course %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Course %1 is not type Lessons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unable to read entries for lessons %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lessons %1 does not have any entries yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Entry %1 has an unknown type %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to find lesson with number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lessons %1 has invalid entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%3 (%1 / %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLessonViewer</name>
    <message>
        <location filename="../../../lessons/lessonviewer.cpp" line="+104"/>
        <source>View lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLessonViewerModal</name>
    <message>
        <location line="+148"/>
        <source>View lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVChoInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vchoinfowidget.cpp" line="+61"/>
        <source>Chords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voiced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jazz symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Play style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arpeggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Arpeggio, then block</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVChoScaRelInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vscahomkeyinfowidget.cpp" line="+139"/>
        <source>Select a chord from the list to see its related scales</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVConInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vconinfowidget.cpp" line="+24"/>
        <source>Select a concept from the list to see its meaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Meaning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVGuiSymInfoWidget</name>
    <message>
        <location line="+70"/>
        <source>Select a chord from the list to display its symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+74"/>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-63"/>
        <source> (Barre)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Symbol (from fret %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVInsKeyInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vinsinfowidgets.cpp" line="+159"/>
        <source>Select an instrument from the list to see its details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+49"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source> (Common)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVInsKnoInfoWidget</name>
    <message>
        <location line="-185"/>
        <source>Select an instrument from the list to see its details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound Production</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Common Clef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pitch Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Holding Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body Material (common)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number of Strings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>String Tuning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+64"/>
        <source> --- </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVInsRecInfoWidget</name>
    <message>
        <location line="+257"/>
        <source>No image available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVPolRhyInfo</name>
    <message>
        <location filename="../../../lessons/infowidgets/vpolrhyinfowidget.cpp" line="+32"/>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Repetitions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVPolRhyInfoWidget</name>
    <message>
        <location line="+53"/>
        <source>Right Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left Hand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVScaHomKeyInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vscahomkeyinfowidget.cpp" line="-87"/>
        <source>Select a scale/mode from the list to see its home key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Source Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source Scale Degree:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Scale not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVScaInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vscainfowidget.cpp" line="+60"/>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Key: HS: Half Step.  WS: Whole Step.  A number indicates the number of Half Steps from the previous note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key: S: Semitone.  T: Tone.  A number indicates the number of Semitones from the previous note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Scale not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>HS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVSymInfoWidget</name>
    <message>
        <location filename="../../../lessons/infowidgets/vsyminfowidget.cpp" line="+69"/>
        <source>Show all symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show only symbols relating to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVTerInfoWidget</name>
    <message>
        <location line="+118"/>
        <source>Select a term from the list to see its meaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Meaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show all terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Show only terms relating to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lesson_widget</name>
    <message>
        <location filename="../../../lessons/lessonwidget.cpp" line="+91"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
