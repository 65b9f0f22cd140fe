<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TCheckUpdate</name>
    <message>
        <location filename="../../../exchange/checkupdate.cpp" line="+70"/>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>There are content updates available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Update content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Problem checking for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Returned xml missing program %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your version is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updated version is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid current_version &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid product_version &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>You are connected to a Cloud service.  Do not upgrade your %1 software unless directed to by your teacher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A newer version of %1 is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please &lt;a href=&quot;%1&quot;&gt;click here&lt;/a&gt; to download the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please download the update from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already have the latest version of %1 installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is a problem with the %1 update server.  Please contact Korvun Software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Content version %1 does not match the range of %2 to %3 for database version %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../exchange/contentupdate.cpp" line="+49"/>
        <source>Checking for updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TContentUpdate</name>
    <message>
        <location line="-24"/>
        <source>Processing content updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Internal error: Content version %1 does not match the range of %2 to %3 for database version %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Internal error: To-version %1 does not match the range of %2 to %3 for database version %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Getting content update %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Applying content update %1 has left the database with value %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGetProgramVersions</name>
    <message>
        <location line="-97"/>
        <source>Returned xml is invalid or missing program_info tag.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TGetSmallFileFromUrl</name>
    <message>
        <location filename="../../../exchange/smallfile.cpp" line="+17"/>
        <source>The file on the server is too large (more than %1 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The address %1 is not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+130"/>
        <source>We couldn&apos;t access the information on the server.  Error code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>We couldn&apos;t connect to the server - check your internet connection and try again.  Error code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unexpected status %1 returned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Returned information is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TXmlExport</name>
    <message>
        <location filename="../../../exchange/exchangefile.cpp" line="+176"/>
        <source>SaveEncrypted: Unable to open file for output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>SaveEncrypted: Unable to write the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../exchange/xmlexport.cpp" line="+24"/>
        <source>Exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Unable to get DBVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting syllabus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Course %1 is not on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test %1 is not on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Syllabus %1 is not on file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There was an error when exporting your course.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error when exporting your syllabus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There was an error when exporting your test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>XML file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>CheckLevel: Unable to prepare select on V_CHOSCAREL_RELATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CheckLevel: Unable to execute select on V_CHOSCAREL_RELATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>CheckContentTable: Unable to prepare select on table &apos;%1&apos; field &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CheckContentTable: Unable to execute select on table &apos;%1&apos; field &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>GetIntList: Unable to execute select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>GetCourseSyllabi: Unable to prepare select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>GetCourseTests: Unable to prepare select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>GetSyllabusTopics: Unable to prepare select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The item that you are exporting contains custom library content or questions, which are not currently supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OutputQuery: Unable to execute select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>OutputContentTables: Unrecognised field &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OutputContentTables: Unable to prepare select on table &apos;%1&apos; field &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OutputContentTables: Unable to prepare select on C_SCALE_HOMEKEYS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OutputContentTables: Unable to prepare select on C_CHORD_CONTEXT_L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OutputContentTables: Unable to prepare select on C_CHORDSCALE_RELATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+12"/>
        <source>OutputCourse: Unable to prepare select on G_DRILL_OPTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OutputCourse: Unable to prepare select on G_COURSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exporting course %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OutputCourse: Unable to prepare select on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OutputSyllabus: Unable to prepare select on G_DRILL_OPTIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OutputSyllabus: Unable to prepare select on G_SYLLABUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Exporting syllabus %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OutputSyllabus: Unable to prepare select on G_DRILL_SOLFEGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>LevelSubTable: Unable to prepare select on table %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Saving to file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TXmlImport</name>
    <message>
        <location filename="../../../exchange/exchangefile.cpp" line="-107"/>
        <source>LoadFile: The file holds too many elements, attributes or nesting levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>LoadFile: Document type declarations are not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+33"/>
        <source>LoadFile: The file is larger than 64 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-25"/>
        <source>LoadFile: Invalid hexadecimal text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>LoadFile: Unable to parse XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>LoadFile: Unable to open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Unable to get DBVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connected DBVersion %1 is too old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>XML has root node %1, expected %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>XML has incompatible DB version %1, expected %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../exchange/xmlimport.cpp" line="+37"/>
        <source>Importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>ImportFile: Unable to start a transaction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ImportFile: Unable to commit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1270"/>
        <source>Importing users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1269"/>
        <source>These imported users have no password yet; give them one on the users page: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file that you are trying to import was created with a different database version to your own.  Please ensure that you are running the latest version - it is available for download from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>If you continue to receive this error, ensure that the person who has exported the file has also updated to the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file that you are trying to import is not a valid %1 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There was an error when importing the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Importing %1 version %2 into database version %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The Test that you are wanting to import uses topics from %2, which are not in this program %1.  Please import it using %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Course that you are wanting to import uses topics from %2, which are not in this program %1.  Please import it using %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Unknown top node &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>GetID: Unable to get new key for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>GetID: Unexpected result %1 for &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+109"/>
        <location line="+428"/>
        <source>InsertRow: Table &apos;%1&apos; is not accepted here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-533"/>
        <location line="+824"/>
        <source>FindName: Unable to prepare select for table &apos;%1&apos; key &apos;%2&apos; name &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-820"/>
        <location line="+826"/>
        <source>FindName: Unable to execute select for table &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-814"/>
        <source>KeyExists: Unable to prepare select for table &apos;%1&apos; key &apos;%2&apos; name &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>KeyExists: Unable to execute select for table &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>FixupName: Unable to prepare select for table &apos;%1&apos; name &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FixupName: Unable to execute select for table &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+876"/>
        <location line="+90"/>
        <source>FixupReference: Old key for node &apos;%1&apos; field &apos;%2&apos; value %3 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-953"/>
        <source>Old key %1 already in map for field &apos;%2.%3&apos; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+20"/>
        <source>InsertRow: Table &apos;%1&apos; has no column &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unable to prepare %2 for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+1032"/>
        <source>Unable to execute %2 for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-983"/>
        <source>Cancelled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Unexpected scale sub-node &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>InputScaleSub: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>InputChord: Has unexpected sub-nodes on older version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Unexpected chord sub-node &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>InputChordSub: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>InputConcept: Has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>InputTerm: Has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>InputChordScale: Has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>InputChordScale: Unable to prepare select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>InputChordScale: Unable to execute select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>InputDrillOptions: Has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A syllabus already exists with name &apos;%2&apos; (imported id %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Skipping matching syllabus %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Levels in syllabus %1 are missing. This is typically caused by Korvun Software syllabus changes and is not a problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Importing syllabus %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <source>Unable to read existing syllabus levels %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Unable to read existing syllabus imported flag %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import locked syllabus?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You already have the original version of the syllabus &apos;%1&apos; on your system.  The version that you are importing would be locked.  You can continue to import this syllabus but you will import a copy of the syllabus, it won&apos;t overwrite your original.

Do you wish to continue the import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Replace existing syllabus?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The syllabus you are importing, &apos;%1&apos; is already present in your system.  If you choose to replace it then we will transfer any existing results and test entries that are linked to the new version of the syllabus, where possible.  Any results or test entries that we can&apos;t match will be LOST.

This process may take some time, depending on the volume of results.

Do you wish to replace your current &apos;%1&apos; syllabus?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Replacing syllabus %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>InputLevel: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>InputLevel: Invalid syllabus sub-node &apos;%1&apos;, expected G_LEVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+4"/>
        <source>InsertSubLevel: Unable to read the tables of topic %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>InsertSubLevel: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+157"/>
        <source>FixupChordScale: Node is &apos;%1&apos;, expected &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>FixupChordScale: Found sub-node &apos;%1&apos;, expected C_CHORDSCALE_RELATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to prepare delete for C_CHORDSCALE_RELATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unable to execute delete for C_CHORDSCALE_RELATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Updating pulse tapping accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UpdatePultapAccuracy: Unable to prepare update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UpdatePultapAccuracy: Unable to execute update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Updating tuplets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UpdateTuplets: Unable to prepare insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UpdateTuplets: Unable to execute insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ReplaceSyllabus: Unable to prepare replace syllabus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ReplaceSyllabus: Unable to execute replace syllabus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A test already exists with name &apos;%2&apos; (id %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A course already exists with name &apos;%2&apos; (id %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipping matching course %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Unable to read existing course imported flag %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Import locked test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import locked course?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You already have the original version of the test &apos;%1&apos; on your system.  The version that you are importing would be locked.  You can continue to import this test but you will import a copy, it won&apos;t overwrite your original.

Do you wish to continue the import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You already have the original version of the course &apos;%1&apos; on your system.  The version that you are importing would be locked.  You can continue to import this course but you will import a copy, it won&apos;t overwrite your original.

Do you wish to continue the import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Importing test %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Importing course %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Replace existing test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replace existing course?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The test you are importing, &apos;%1&apos; is already present in your system.  If you choose to replace it then we will transfer any existing results that are linked to the new version of the test, where possible.  Any results that we can&apos;t match will be LOST.

This process may take some time, depending on the volume of results.

Do you wish to replace your current &apos;%1&apos; test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The course you are importing, &apos;%1&apos; is already present in your system.  If you choose to replace it then we will transfer any existing results that are linked to the new version of the course, where possible.  Any results that we can&apos;t match will be LOST.

This process may take some time, depending on the volume of results.

Do you wish to replace your current &apos;%1&apos; course?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Replacing test %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Replacing course %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Would you like to assign the imported test to the Default Class - highly recommended!

(if the test is not assigned to any classes, then you won&apos;t be able to use it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to assign the imported course to the Default Class - highly recommended!

(if the course is not assigned to any classes, then you won&apos;t be able to use it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign Default Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>InputCourseEntry: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Unexpected course sub-node &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>ReplaceCourse: Unable to prepare replace course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ReplaceCourse: Unable to execute replace course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>Add Default Class to imported course &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Importing 3.5 test %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>InputTestEntry35: Node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Unexpected 3.5 test sub-node &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>InputTestEntry35: Unable to prepare select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>InputTestEntry35: Unable to execute select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Importing classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Unknown classes node &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+31"/>
        <source>Class node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Class &apos;%1&apos; has unexpected standard id %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Unknown users node &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>User node &apos;%1&apos; has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>UserClass node %1,%2 has unexpected sub-nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Updating class-user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unable to prepare class user update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unable to execute class user update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>UpdateClassSyllabus: Unable to update class syllabus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>UpdateClassSyllabus: Unable to read class syllabus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UpdateClassSyllabus: Unable to insert class syllabus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
