/* Supplied report types and their definitions; written by
   tools/generators/make_report_content.py from reports/definitions. */

INSERT INTO G_ACCESS (ACCESS_CODE, ACCESS_NAME) VALUES (0, 'Student');
INSERT INTO G_ACCESS (ACCESS_CODE, ACCESS_NAME) VALUES (1, 'Teacher');
INSERT INTO G_ACCESS (ACCESS_CODE, ACCESS_NAME) VALUES (2, 'Administrator');
INSERT INTO G_ACCESS (ACCESS_CODE, ACCESS_NAME) VALUES (3, 'System Administrator');

INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (1, 'User List', 'The users of each class with their login names, access levels and email addresses.', 0, 1, 0, 0, 0, 0, 0, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (1, 0, 'en_US', '<report version="1" orientation="portrait" title="User List">
  <datasource id="main" kind="sql"/>
  <pageHeader height="23">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">User List</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Class:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="className"/>
      <line x="0" y="16" w="180" h="0"/>
      <label x="0" y="17" w="55" h="5" bold="true" align="left" size="8">Name</label>
      <label x="55" y="17" w="35" h="5" bold="true" align="left" size="8">Login</label>
      <label x="90" y="17" w="30" h="5" bold="true" align="left" size="8">Access</label>
      <label x="120" y="17" w="40" h="5" bold="true" align="left" size="8">Email</label>
      <label x="160" y="17" w="20" h="5" bold="true" align="left" size="8">Password</label>
      <line x="0" y="22" w="180" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="180" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="54" h="5" column="USER_REPORT_NAME" align="left"/>
      <field x="55" y="0.5" w="34" h="5" column="LOGIN_NAME" align="left"/>
      <field x="90" y="0.5" w="29" h="5" column="ACCESS_NAME" align="left"/>
      <field x="120" y="0.5" w="39" h="5" column="EMAIL" align="left"/>
      <field x="160" y="0.5" w="19" h="5" column="PASS_WORD" align="left"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">User List</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (2, 'Class Syllabuses and Options', 'The syllabuses of each class and the practice options the class gives its students.', 7, 1, 0, 0, 0, 0, 0, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (2, 0, 'en_US', '<report version="1" orientation="landscape" title="Class Syllabuses and Options">
  <datasource id="main" kind="sql"/>
  <pageHeader height="23">
      <label x="0" y="0" w="267" h="8" size="14" bold="true">Class Syllabuses and Options</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Class:</label>
      <param x="33.0" y="9" w="98.5" h="5" name="className"/>
      <line x="0" y="16" w="267" h="0"/>
      <label x="0" y="17" w="70" h="5" bold="true" align="left" size="8">Syllabus</label>
      <label x="70" y="17" w="22" h="5" bold="true" align="center" size="8">Retry wrong</label>
      <label x="92" y="17" w="28" h="5" bold="true" align="center" size="8">Syllabus change</label>
      <label x="120" y="17" w="22" h="5" bold="true" align="center" size="8">Metronome</label>
      <label x="142" y="17" w="22" h="5" bold="true" align="center" size="8">Keyboard</label>
      <label x="164" y="17" w="26" h="5" bold="true" align="center" size="8">MIDI keyboard</label>
      <label x="190" y="17" w="20" h="5" bold="true" align="center" size="8">Guitar</label>
      <label x="210" y="17" w="18" h="5" bold="true" align="center" size="8">Solfege</label>
      <label x="228" y="17" w="19" h="5" bold="true" align="right" size="8">Level up %</label>
      <label x="248" y="17" w="19" h="5" bold="true" align="right" size="8">Level down %</label>
      <line x="0" y="22" w="267" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="267" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="69" h="5" column="SYLLABUS_NAME" align="left" wrap="true"/>
      <expr x="70" y="0.5" w="21" h="5" align="center">row.RETRYWRONG == 1 ? tr(&#x27;Yes&#x27;) : tr(&#x27;No&#x27;)</expr>
      <expr x="92" y="0.5" w="27" h="5" align="center">row.SYLLABUS_CHANGE == 1 ? tr(&#x27;Yes&#x27;) : tr(&#x27;No&#x27;)</expr>
      <expr x="120" y="0.5" w="21" h="5" align="center">row.USE_METRO == 1 ? tr(&#x27;Yes&#x27;) : tr(&#x27;No&#x27;)</expr>
      <expr x="142" y="0.5" w="21" h="5" align="center">row.USE_KEYBOARD == 1 ? tr(&#x27;Syllabus&#x27;) : tr(&#x27;Disabled&#x27;)</expr>
      <expr x="164" y="0.5" w="25" h="5" align="center">row.USE_MIDI_KEYBOARD == 1 ? tr(&#x27;Syllabus&#x27;) : tr(&#x27;Disabled&#x27;)</expr>
      <expr x="190" y="0.5" w="19" h="5" align="center">row.USE_GUITAR == 1 ? tr(&#x27;Syllabus&#x27;) : tr(&#x27;Disabled&#x27;)</expr>
      <expr x="210" y="0.5" w="17" h="5" align="center">row.USE_SOLFEGE == 1 ? tr(&#x27;Syllabus&#x27;) : tr(&#x27;Disabled&#x27;)</expr>
      <field x="228" y="0.5" w="18" h="5" column="PERC_UP" align="right" type="number"/>
      <field x="248" y="0.5" w="18" h="5" column="PERC_DOWN" align="right" type="number"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="267" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="267" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Class Syllabuses and Options</label>
      <pageNumber x="207" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (3, 'Class Levels', 'The minimum level of each topic and syllabus that each class sets.', 7, 1, 0, 0, 0, 0, 0, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (3, 0, 'en_US', '<report version="1" orientation="portrait" title="Class Levels">
  <datasource id="main" kind="sql"/>
  <pageHeader height="23">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Class Levels</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Class:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="className"/>
      <line x="0" y="16" w="180" h="0"/>
      <label x="0" y="17" w="60" h="5" bold="true" align="left" size="8">Syllabus</label>
      <label x="60" y="17" w="60" h="5" bold="true" align="left" size="8">Topic</label>
      <label x="120" y="17" w="60" h="5" bold="true" align="left" size="8">Minimum level</label>
      <line x="0" y="22" w="180" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="180" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="59" h="5" column="SYLLABUS_NAME" align="left" wrap="true"/>
      <field x="60" y="0.5" w="59" h="5" column="TOPIC_NAME" align="left" wrap="true"/>
      <field x="120" y="0.5" w="59" h="5" column="LEVEL_NAME" align="left" wrap="true"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Class Levels</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (4, 'Test Information', 'Each test with its attempts, time limit, classes and the dates it is available.', 6, 0, 0, 1, 0, 0, 0, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (4, 0, 'en_US', '<report version="1" orientation="portrait" title="Test Information">
  <datasource id="main" kind="sql"/>
  <pageHeader height="21">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Test Information</label>
      <label x="0" y="9" w="32" h="5" bold="true">Test:</label>
      <param x="33" y="9" w="140" h="5" name="testName"/>
      <line x="0" y="16" w="180" h="0"/>
      <label x="4" y="16" w="60" h="5" bold="true" size="8">Classes and availability</label>
  </pageHeader>
  <group name="Test" by="TEST_NUM">
    <header height="1"/>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="110" h="5" column="TEST_NAME" bold="true" size="10" printWhen="row.SUB_RECORD_TYPE == 0"/>
      <expr x="110" y="0.5" w="70" h="5" align="right" size="8" printWhen="row.SUB_RECORD_TYPE == 0">tr(''Attempts: %1'', row.RETAKE) + (row.TIME_LIMIT > 0 ? ''   '' + tr(''Time limit: %1'', korvun.formatTime(row.TIME_LIMIT)) : '''')</expr>
      <label x="6" y="0.5" w="20" h="5" printWhen="row.SUB_RECORD_TYPE == 1">Class:</label>
      <field x="26" y="0.5" w="100" h="5" column="CLASS_NAME" printWhen="row.SUB_RECORD_TYPE == 1"/>
      <label x="6" y="0.5" w="20" h="5" printWhen="row.SUB_RECORD_TYPE == 2">Available:</label>
      <field x="26" y="0.5" w="40" h="5" column="START_DATE" type="date" printWhen="row.SUB_RECORD_TYPE == 2"/>
      <label x="66" y="0.5" w="8" h="5" align="center" printWhen="row.SUB_RECORD_TYPE == 2">to</label>
      <field x="74" y="0.5" w="40" h="5" column="END_DATE" type="date" printWhen="row.SUB_RECORD_TYPE == 2"/>
      <field x="120" y="0.5" w="25" h="5" column="START_TIME_FROM" type="datetime" printWhen="row.SUB_RECORD_TYPE == 2"/>
      <field x="150" y="0.5" w="25" h="5" column="START_TIME_TO" type="datetime" printWhen="row.SUB_RECORD_TYPE == 2"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Test Information</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (5, 'Test Entries', 'The entries of each test: topic, level, syllabus, questions and time limit.', 6, 0, 0, 1, 0, 0, 0, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (5, 0, 'en_US', '<report version="1" orientation="portrait" title="Test Entries">
  <datasource id="main" kind="sql"/>
  <pageHeader height="23">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Test Entries</label>
      <label x="0" y="9" w="32" h="5" bold="true">Test:</label>
      <param x="33" y="9" w="140" h="5" name="testName"/>
      <line x="0" y="16" w="180" h="0"/>
      <label x="0" y="17" w="10" h="5" bold="true" align="right" size="8">#</label>
      <label x="13" y="17" w="50" h="5" bold="true" size="8">Topic</label>
      <label x="63" y="17" w="60" h="5" bold="true" size="8">Level</label>
      <label x="123" y="17" w="27" h="5" bold="true" size="8">Syllabus</label>
      <label x="150" y="17" w="15" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="165" y="17" w="15" h="5" bold="true" align="right" size="8">Time limit</label>
      <line x="0" y="22" w="180" h="0"/>
  </pageHeader>
  <group name="Test" by="TEST_NUM">
    <header height="8">
        <field x="0" y="2" w="140" h="5" column="TEST_NAME" bold="true" size="10"/>
        <field x="140" y="2.5" w="40" h="5" column="COPYRIGHT_MESSAGE" align="right" size="7"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="10" h="5" column="ENTRY_NUM" align="right" type="number"/>
      <field x="13" y="0.5" w="49" h="5" column="TOPIC_NAME" wrap="true"/>
      <field x="63" y="0.5" w="59" h="5" column="LEVEL_NAME" wrap="true"/>
      <field x="123" y="0.5" w="27" h="5" column="SYLLABUS_NAME" wrap="true"/>
      <field x="150" y="0.5" w="15" h="5" column="QUESTIONS" align="right" type="number"/>
      <expr x="165" y="0.5" w="15" h="5" align="right">row.ENTRY_TIME_LIMIT_SECONDS > 0 ? korvun.formatTime(row.ENTRY_TIME_LIMIT_SECONDS) : ''-''</expr>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Test Entries</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (6, 'Syllabus Details', 'The description, country, instrument, drum sounds and rhythm terms of each syllabus.', 4, 0, 0, 0, 1, 0, 0, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (6, 0, 'en_US', '<report version="1" orientation="portrait" title="Syllabus Details">
  <datasource id="main" kind="sql"/>
  <pageHeader height="23">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Syllabus Details</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Syllabus:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="syllabusName"/>
      <line x="0" y="16" w="180" h="0"/>
      <label x="0" y="17" w="70" h="5" bold="true" align="left" size="8">Description</label>
      <label x="70" y="17" w="19" h="5" bold="true" align="left" size="8">Country</label>
      <label x="89" y="17" w="36" h="5" bold="true" align="left" size="8">Instrument</label>
      <label x="125" y="17" w="30" h="5" bold="true" align="left" size="8">Drum</label>
      <label x="155" y="17" w="25" h="5" bold="true" align="center" size="8">Rhythm terms</label>
      <line x="0" y="22" w="180" h="0"/>
  </pageHeader>
  <group name="Syllabus" by="SYLLABUS_NAME" startsOnNewPage="true">
    <header height="9">
        <field x="0" y="2" w="180" h="6" column="SYLLABUS_NAME" bold="true" size="11"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="69" h="5" column="SYLLABUS_DESC" align="left" wrap="true"/>
      <field x="70" y="0.5" w="18" h="5" column="SYLLABUS_COUNTRY" align="left" wrap="true"/>
      <field x="89" y="0.5" w="35" h="5" column="INSTRUMENT_NAME" align="left" wrap="true"/>
      <field x="125" y="0.5" w="29" h="5" column="DRUM_NAME" align="left" wrap="true"/>
      <expr x="155" y="0.5" w="24" h="5" align="center">row.RHYTHM_US == 1 ? tr(&#x27;US&#x27;) : tr(&#x27;UK&#x27;)</expr>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Syllabus Details</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (7, 'Practise Results Overall', 'Each student''s practice over the date range: questions, correct answers and percentages.', 1, 0, 1, 0, 0, 0, 1, 0, 1, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (7, 0, 'en_US', '<report version="1" orientation="portrait" title="Practise Results Overall">
  <datasource id="main" kind="sql"/>
  <pageHeader height="28">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Practise Results Overall</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Date range:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="dateRange"/>
      <label x="90.0" y="9" w="32" h="5" bold="true">Class:</label>
      <param x="123.0" y="9" w="55.0" h="5" name="className"/>
      <label x="0.0" y="14" w="32" h="5" bold="true">Student:</label>
      <param x="33.0" y="14" w="55.0" h="5" name="loginName"/>
      <label x="90.0" y="14" w="32" h="5" bold="true">Results:</label>
      <param x="123.0" y="14" w="55.0" h="5" name="percentageCutoff"/>
      <line x="0" y="21" w="180" h="0"/>
      <label x="0" y="22" w="55" h="5" bold="true" align="left" size="8">Student</label>
      <label x="55" y="22" w="17" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="72" y="22" w="15" h="5" bold="true" align="right" size="8">Correct</label>
      <label x="87" y="22" w="16" h="5" bold="true" align="right" size="8">%</label>
      <label x="103" y="22" w="22" h="5" bold="true" align="left" size="8"></label>
      <label x="125" y="22" w="16" h="5" bold="true" align="right" size="8">Detailed %</label>
      <label x="141" y="22" w="18" h="5" bold="true" align="right" size="8">Time</label>
      <label x="159" y="22" w="21" h="5" bold="true" align="right" size="8">Last</label>
      <line x="0" y="27" w="180" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="180" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="54" h="5" column="USER_REPORT_NAME" align="left"/>
      <field x="55" y="0.5" w="16" h="5" column="PRAC_ATTEMPTED" align="right" type="number"/>
      <field x="72" y="0.5" w="14" h="5" column="PRAC_CORRECT" align="right" type="number"/>
      <field x="87" y="0.5" w="15" h="5" column="PRAC_PERCENT" align="right" type="number" format="0.00"/>
      <bar x="104" y="1.5" w="19" h="3" column="PRAC_PERCENT"/>
      <field x="125" y="0.5" w="15" h="5" column="COMPLEX_PERCENT" align="right" type="number" format="0.00"/>
      <expr x="141" y="0.5" w="17" h="5" align="right">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
      <field x="159" y="0.5" w="20" h="5" column="LAST_DATE" align="right" type="date"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Practise Results Overall</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (8, 'Practise Results by Syllabus', 'Each student''s practice over the date range, syllabus by syllabus.', 1, 0, 1, 0, 1, 0, 1, 0, 1, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (8, 0, 'en_US', '<report version="1" orientation="portrait" title="Practise Results by Syllabus">
  <datasource id="main" kind="sql"/>
  <pageHeader height="33">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Practise Results by Syllabus</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Date range:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="dateRange"/>
      <label x="90.0" y="9" w="32" h="5" bold="true">Class:</label>
      <param x="123.0" y="9" w="55.0" h="5" name="className"/>
      <label x="0.0" y="14" w="32" h="5" bold="true">Student:</label>
      <param x="33.0" y="14" w="55.0" h="5" name="loginName"/>
      <label x="90.0" y="14" w="32" h="5" bold="true">Syllabus:</label>
      <param x="123.0" y="14" w="55.0" h="5" name="syllabusName"/>
      <label x="0.0" y="19" w="32" h="5" bold="true">Results:</label>
      <param x="33.0" y="19" w="55.0" h="5" name="percentageCutoff"/>
      <line x="0" y="26" w="180" h="0"/>
      <label x="0" y="27" w="76" h="5" bold="true" align="left" size="8">Syllabus</label>
      <label x="76" y="27" w="17" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="93" y="27" w="15" h="5" bold="true" align="right" size="8">Correct</label>
      <label x="108" y="27" w="16" h="5" bold="true" align="right" size="8">%</label>
      <label x="124" y="27" w="22" h="5" bold="true" align="left" size="8"></label>
      <label x="146" y="27" w="16" h="5" bold="true" align="right" size="8">Detailed %</label>
      <label x="162" y="27" w="18" h="5" bold="true" align="right" size="8">Time</label>
      <line x="0" y="32" w="180" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="180" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <group name="Student" by="USER_REPORT_NAME">
    <header height="7">
        <field x="2" y="1.5" w="178" h="5" column="USER_REPORT_NAME" bold="true" size="9"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="75" h="5" column="SYLLABUS_NAME" align="left" wrap="true"/>
      <field x="76" y="0.5" w="16" h="5" column="PRAC_ATTEMPTED" align="right" type="number"/>
      <field x="93" y="0.5" w="14" h="5" column="PRAC_CORRECT" align="right" type="number"/>
      <field x="108" y="0.5" w="15" h="5" column="PRAC_PERCENT" align="right" type="number" format="0.00"/>
      <bar x="125" y="1.5" w="19" h="3" column="PRAC_PERCENT"/>
      <field x="146" y="0.5" w="15" h="5" column="COMPLEX_PERCENT" align="right" type="number" format="0.00"/>
      <expr x="162" y="0.5" w="17" h="5" align="right">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Practise Results by Syllabus</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (9, 'Practise Results by Topic', 'Each student''s practice over the date range, topic by topic.', 1, 0, 1, 0, 1, 1, 1, 0, 1, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (9, 0, 'en_US', '<report version="1" orientation="portrait" title="Practise Results by Topic">
  <datasource id="main" kind="sql"/>
  <pageHeader height="33">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Practise Results by Topic</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Date range:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="dateRange"/>
      <label x="90.0" y="9" w="32" h="5" bold="true">Class:</label>
      <param x="123.0" y="9" w="55.0" h="5" name="className"/>
      <label x="0.0" y="14" w="32" h="5" bold="true">Student:</label>
      <param x="33.0" y="14" w="55.0" h="5" name="loginName"/>
      <label x="90.0" y="14" w="32" h="5" bold="true">Syllabus:</label>
      <param x="123.0" y="14" w="55.0" h="5" name="syllabusName"/>
      <label x="0.0" y="19" w="32" h="5" bold="true">Topic:</label>
      <param x="33.0" y="19" w="55.0" h="5" name="topicName"/>
      <label x="90.0" y="19" w="32" h="5" bold="true">Results:</label>
      <param x="123.0" y="19" w="55.0" h="5" name="percentageCutoff"/>
      <line x="0" y="26" w="180" h="0"/>
      <label x="0" y="27" w="76" h="5" bold="true" align="left" size="8">Topic</label>
      <label x="76" y="27" w="17" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="93" y="27" w="15" h="5" bold="true" align="right" size="8">Correct</label>
      <label x="108" y="27" w="16" h="5" bold="true" align="right" size="8">%</label>
      <label x="124" y="27" w="22" h="5" bold="true" align="left" size="8"></label>
      <label x="146" y="27" w="16" h="5" bold="true" align="right" size="8">Detailed %</label>
      <label x="162" y="27" w="18" h="5" bold="true" align="right" size="8">Time</label>
      <line x="0" y="32" w="180" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="180" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <group name="Student" by="USER_REPORT_NAME">
    <header height="7">
        <field x="2" y="1.5" w="178" h="5" column="USER_REPORT_NAME" bold="true" size="9"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="75" h="5" column="TOPIC_NAME" align="left" wrap="true"/>
      <field x="76" y="0.5" w="16" h="5" column="PRAC_ATTEMPTED" align="right" type="number"/>
      <field x="93" y="0.5" w="14" h="5" column="PRAC_CORRECT" align="right" type="number"/>
      <field x="108" y="0.5" w="15" h="5" column="PRAC_PERCENT" align="right" type="number" format="0.00"/>
      <bar x="125" y="1.5" w="19" h="3" column="PRAC_PERCENT"/>
      <field x="146" y="0.5" w="15" h="5" column="COMPLEX_PERCENT" align="right" type="number" format="0.00"/>
      <expr x="162" y="0.5" w="17" h="5" align="right">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Practise Results by Topic</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (10, 'Detailed Practise Results', 'Each student''s practice over the date range, level by level.', 1, 0, 1, 0, 1, 1, 1, 0, 1, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (10, 0, 'en_US', '<report version="1" orientation="landscape" title="Detailed Practise Results">
  <datasource id="main" kind="sql"/>
  <pageHeader height="33">
      <label x="0" y="0" w="267" h="8" size="14" bold="true">Detailed Practise Results</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Date range:</label>
      <param x="33.0" y="9" w="98.5" h="5" name="dateRange"/>
      <label x="133.5" y="9" w="32" h="5" bold="true">Class:</label>
      <param x="166.5" y="9" w="98.5" h="5" name="className"/>
      <label x="0.0" y="14" w="32" h="5" bold="true">Student:</label>
      <param x="33.0" y="14" w="98.5" h="5" name="loginName"/>
      <label x="133.5" y="14" w="32" h="5" bold="true">Syllabus:</label>
      <param x="166.5" y="14" w="98.5" h="5" name="syllabusName"/>
      <label x="0.0" y="19" w="32" h="5" bold="true">Topic:</label>
      <param x="33.0" y="19" w="98.5" h="5" name="topicName"/>
      <label x="133.5" y="19" w="32" h="5" bold="true">Results:</label>
      <param x="166.5" y="19" w="98.5" h="5" name="percentageCutoff"/>
      <line x="0" y="26" w="267" h="0"/>
      <label x="0" y="27" w="40" h="5" bold="true" align="left" size="8">Syllabus</label>
      <label x="40" y="27" w="45" h="5" bold="true" align="left" size="8">Topic</label>
      <label x="85" y="27" w="56" h="5" bold="true" align="left" size="8">Level</label>
      <label x="141" y="27" w="17" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="158" y="27" w="15" h="5" bold="true" align="right" size="8">Correct</label>
      <label x="173" y="27" w="16" h="5" bold="true" align="right" size="8">%</label>
      <label x="189" y="27" w="22" h="5" bold="true" align="left" size="8"></label>
      <label x="211" y="27" w="16" h="5" bold="true" align="right" size="8">Detailed %</label>
      <label x="227" y="27" w="18" h="5" bold="true" align="right" size="8">Time</label>
      <label x="245" y="27" w="22" h="5" bold="true" align="right" size="8">Last</label>
      <line x="0" y="32" w="267" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="267" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <group name="Student" by="USER_REPORT_NAME">
    <header height="7">
        <field x="2" y="1.5" w="265" h="5" column="USER_REPORT_NAME" bold="true" size="9"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="39" h="5" column="SYLLABUS_NAME" align="left" wrap="true"/>
      <field x="40" y="0.5" w="44" h="5" column="TOPIC_NAME" align="left" wrap="true"/>
      <field x="85" y="0.5" w="55" h="5" column="LEVEL_NAME" align="left" wrap="true"/>
      <field x="141" y="0.5" w="16" h="5" column="PRAC_ATTEMPTED" align="right" type="number"/>
      <field x="158" y="0.5" w="14" h="5" column="PRAC_CORRECT" align="right" type="number"/>
      <field x="173" y="0.5" w="15" h="5" column="PRAC_PERCENT" align="right" type="number" format="0.00"/>
      <bar x="190" y="1.5" w="19" h="3" column="PRAC_PERCENT"/>
      <field x="211" y="0.5" w="15" h="5" column="COMPLEX_PERCENT" align="right" type="number" format="0.00"/>
      <expr x="227" y="0.5" w="17" h="5" align="right">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
      <field x="245" y="0.5" w="21" h="5" column="LAST_DATE" align="right" type="date"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="267" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="267" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Detailed Practise Results</label>
      <pageNumber x="207" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (11, 'Test Results by Entry', 'Each student''s test results entry by entry, for the chosen attempts.', 2, 0, 1, 1, 0, 0, 1, 0, 1, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (11, 0, 'en_US', '<report version="1" orientation="landscape" title="Test Results by Entry">
  <datasource id="main" kind="sql"/>
  <pageHeader height="35">
      <label x="0" y="0" w="267" h="8" size="14" bold="true">Test Results by Entry</label>
      <label x="0" y="9" w="25" h="5" bold="true">Test:</label>
      <param x="26" y="9" w="95" h="5" name="testName"/>
      <label x="125" y="9" w="25" h="5" bold="true">Class:</label>
      <param x="151" y="9" w="50" h="5" name="className"/>
      <label x="205" y="9" w="22" h="5" bold="true">Student:</label>
      <param x="228" y="9" w="39" h="5" name="loginName"/>
      <label x="0" y="14" w="25" h="5" bold="true">Attempt:</label>
      <param x="26" y="14" w="95" h="5" name="testAttempt"/>
      <label x="125" y="14" w="25" h="5" bold="true">Tests:</label>
      <param x="151" y="14" w="50" h="5" name="testResults"/>
      <label x="205" y="14" w="22" h="5" bold="true">Course:</label>
      <param x="228" y="14" w="39" h="5" name="courseName"/>
      <label x="0" y="19" w="25" h="5" bold="true">Date range:</label>
      <param x="26" y="19" w="95" h="5" name="dateRange"/>
      <label x="125" y="19" w="25" h="5" bold="true">Results:</label>
      <param x="151" y="19" w="116" h="5" name="percentageCutoff"/>
      <param x="0" y="23.5" w="267" h="3.5" name="percentageWarning" size="7" italic="true"/>
      <line x="0" y="27" w="267" h="0"/>
      <label x="0" y="28" w="8" h="5" bold="true" align="right" size="8">#</label>
      <label x="10" y="28" w="45" h="5" bold="true" size="8">Topic</label>
      <label x="56" y="28" w="60" h="5" bold="true" size="8">Level</label>
      <label x="117" y="28" w="30" h="5" bold="true" size="8">Syllabus</label>
      <label x="148" y="28" w="16" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="164" y="28" w="16" h="5" bold="true" align="right" size="8">Answered</label>
      <label x="180" y="28" w="14" h="5" bold="true" align="right" size="8">Correct</label>
      <label x="194" y="28" w="15" h="5" bold="true" align="right" size="8">%</label>
      <label x="233" y="28" w="16" h="5" bold="true" align="right" size="8">Detailed %</label>
      <label x="249" y="28" w="18" h="5" bold="true" align="right" size="8">Time</label>
      <line x="0" y="34" w="267" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="267" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <group name="Student" by="USER_REPORT_NAME">
    <header height="7">
        <field x="2" y="1.5" w="265" h="5" column="USER_REPORT_NAME" bold="true"/>
    </header>
  </group>
  <group name="Test" by="COURSE_USER_NUM">
    <header height="6">
        <field x="4" y="0.5" w="150" h="5" column="TEST_NAME" bold="true"/>
        <expr x="155" y="0.5" w="112" h="5" align="right" size="8" printWhen="row.COURSE_NAME">tr(''Taken in the course %1'', row.COURSE_NAME)</expr>
    </header>
  </group>
  <group name="Attempt" by="ATTEMPT_NUM">
    <header height="6">
        <expr x="6" y="0.5" w="80" h="5" italic="true">(row.ATTEMPT_NUM > 0 ? tr(''Attempt %1'', row.ATTEMPT_NUM) : tr(''All attempts combined'')) + (row.ATTEMPT_COMPLETED == 1 ? '''' : '' '' + tr(''(not completed)''))</expr>
        <field x="90" y="0.5" w="50" h="5" column="ATTEMPT_DATE" type="datetime" size="8" printWhen="row.ATTEMPT_NUM > 0"/>
    </header>
    <footer height="7">
        <line x="148" y="0.5" w="119" h="0"/>
        <label x="117" y="1.5" w="75" h="5" bold="true" align="right" size="8">Attempt score</label>
        <field x="194" y="1.5" w="15" h="5" column="ATTEMPT_PERCENT" type="number" format="0.00" bold="true" align="right"/>
        <bar x="211" y="2.5" w="20" h="3" column="ATTEMPT_PERCENT"/>
        <field x="233" y="1.5" w="16" h="5" column="ATTEMPT_DETAILED_PERCENT" type="number" format="0.00" bold="true" align="right"/>
    </footer>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="8" h="5" column="ENTRY_NUM" align="right" type="number"/>
      <field x="10" y="0.5" w="45" h="5" column="TOPIC_NAME" wrap="true"/>
      <field x="56" y="0.5" w="60" h="5" column="LEVEL_NAME" wrap="true"/>
      <field x="117" y="0.5" w="30" h="5" column="SYLLABUS_NAME" wrap="true"/>
      <field x="148" y="0.5" w="16" h="5" column="QUESTIONS" align="right" type="number"/>
      <field x="164" y="0.5" w="16" h="5" column="ANSWERED" align="right" type="number"/>
      <field x="180" y="0.5" w="14" h="5" column="CORRECT" align="right" type="number"/>
      <field x="194" y="0.5" w="15" h="5" column="SCORE_PERCENT" align="right" type="number" format="0.00"/>
      <bar x="211" y="1.5" w="20" h="3" column="SCORE_PERCENT"/>
      <field x="233" y="0.5" w="16" h="5" column="DETAILED_PERCENT" align="right" type="number" format="0.00"/>
      <expr x="249" y="0.5" w="18" h="5" align="right">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="267" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="267" h="0"/>
      <label x="0" y="2" w="150" h="5" size="7">Test Results by Entry</label>
      <pageNumber x="187" y="2" w="80" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (12, 'Test Status', 'Which students of each class have attempted each test, with their latest result.', 2, 1, 0, 1, 0, 0, 1, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (12, 0, 'en_US', '<report version="1" orientation="portrait" title="Test Status">
  <datasource id="main" kind="sql"/>
  <pageHeader height="28">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Test Status</label>
      <label x="0" y="9" w="32" h="5" bold="true">Test:</label>
      <param x="33" y="9" w="147" h="5" name="testName"/>
      <label x="0" y="14" w="32" h="5" bold="true">Class:</label>
      <param x="33" y="14" w="55" h="5" name="className"/>
      <label x="90" y="14" w="32" h="5" bold="true">Date range:</label>
      <param x="123" y="14" w="57" h="5" name="dateRange"/>
      <line x="0" y="21" w="180" h="0"/>
      <label x="4" y="22" w="80" h="5" bold="true" size="8">Student</label>
      <label x="90" y="22" w="25" h="5" bold="true" align="center" size="8">Attempted</label>
      <label x="115" y="22" w="20" h="5" bold="true" align="right" size="8">Attempts</label>
      <label x="140" y="22" w="40" h="5" bold="true" align="right" size="8">Latest result</label>
      <line x="0" y="27" w="180" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="180" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <group name="Test" by="TEST_NUM">
    <header height="7">
        <field x="2" y="1.5" w="178" h="5" column="TEST_NAME" bold="true"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="4" y="0.5" w="85" h="5" column="USER_REPORT_NAME"/>
      <expr x="90" y="0.5" w="25" h="5" align="center">row.ATTEMPTED == 1 ? tr(''Yes'') : tr(''No'')</expr>
      <field x="115" y="0.5" w="20" h="5" column="ATTEMPT_COUNT" align="right" type="number"/>
      <field x="140" y="0.5" w="40" h="5" column="LAST_ATTEMPT_DATE" align="right" type="datetime"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Test Status</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (13, 'Test Results Overall', 'Each student''s test score for the chosen attempts, with the date and time taken.', 2, 0, 1, 1, 0, 0, 1, 0, 1, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (13, 0, 'en_US', '<report version="1" orientation="landscape" title="Test Results Overall">
  <datasource id="main" kind="sql"/>
  <pageHeader height="35">
      <label x="0" y="0" w="267" h="8" size="14" bold="true">Test Results Overall</label>
      <label x="0" y="9" w="25" h="5" bold="true">Test:</label>
      <param x="26" y="9" w="95" h="5" name="testName"/>
      <label x="125" y="9" w="25" h="5" bold="true">Class:</label>
      <param x="151" y="9" w="50" h="5" name="className"/>
      <label x="205" y="9" w="22" h="5" bold="true">Student:</label>
      <param x="228" y="9" w="39" h="5" name="loginName"/>
      <label x="0" y="14" w="25" h="5" bold="true">Attempt:</label>
      <param x="26" y="14" w="95" h="5" name="testAttempt"/>
      <label x="125" y="14" w="25" h="5" bold="true">Tests:</label>
      <param x="151" y="14" w="50" h="5" name="testResults"/>
      <label x="0" y="19" w="25" h="5" bold="true">Date range:</label>
      <param x="26" y="19" w="95" h="5" name="dateRange"/>
      <label x="125" y="19" w="25" h="5" bold="true">Results:</label>
      <param x="151" y="19" w="116" h="5" name="percentageCutoff"/>
      <param x="0" y="23.5" w="267" h="3.5" name="percentageWarning" size="7" italic="true"/>
      <line x="0" y="27" w="267" h="0"/>
      <label x="4" y="28" w="66" h="5" bold="true" size="8">Test</label>
      <label x="70" y="28" w="14" h="5" bold="true" align="center" size="8">Attempt</label>
      <label x="84" y="28" w="24" h="5" bold="true" align="right" size="8">Date</label>
      <label x="110" y="28" w="20" h="5" bold="true" align="center" size="8">Completed</label>
      <label x="130" y="28" w="16" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="146" y="28" w="16" h="5" bold="true" align="right" size="8">Answered</label>
      <label x="162" y="28" w="14" h="5" bold="true" align="right" size="8">Correct</label>
      <label x="176" y="28" w="15" h="5" bold="true" align="right" size="8">%</label>
      <label x="215" y="28" w="18" h="5" bold="true" align="right" size="8">Detailed %</label>
      <label x="233" y="28" w="16" h="5" bold="true" align="right" size="8">Time</label>
      <line x="0" y="34" w="267" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="267" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <group name="Student" by="USER_REPORT_NAME">
    <header height="7">
        <field x="2" y="1.5" w="265" h="5" column="USER_REPORT_NAME" bold="true"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="4" y="0.5" w="65" h="5" column="TEST_NAME" wrap="true"/>
      <expr x="70" y="0.5" w="14" h="5" align="center">row.ATTEMPTED != 1 ? ''-'' : (row.ATTEMPT_NUM > 0 ? row.ATTEMPT_NUM : tr(''All''))</expr>
      <field x="84" y="0.5" w="24" h="5" column="STATS_DATE" align="right" type="date" printWhen="row.ATTEMPTED == 1"/>
      <label x="84" y="0.5" w="110" h="5" italic="true" printWhen="row.ATTEMPTED != 1">Not attempted</label>
      <expr x="110" y="0.5" w="20" h="5" align="center" printWhen="row.ATTEMPTED == 1">row.COMPLETED == 1 ? tr(''Yes'') : tr(''No'')</expr>
      <field x="130" y="0.5" w="16" h="5" column="QUESTIONS" align="right" type="number" printWhen="row.ATTEMPTED == 1"/>
      <field x="146" y="0.5" w="16" h="5" column="ANSWERED" align="right" type="number" printWhen="row.ATTEMPTED == 1"/>
      <field x="162" y="0.5" w="14" h="5" column="CORRECT" align="right" type="number" printWhen="row.ATTEMPTED == 1"/>
      <field x="176" y="0.5" w="15" h="5" column="SCORE_PERCENT" align="right" type="number" format="0.00" printWhen="row.ATTEMPTED == 1"/>
      <bar x="193" y="1.5" w="20" h="3" column="SCORE_PERCENT" printWhen="row.ATTEMPTED == 1"/>
      <field x="215" y="0.5" w="18" h="5" column="DETAILED_PERCENT" align="right" type="number" format="0.00" printWhen="row.ATTEMPTED == 1"/>
      <expr x="233" y="0.5" w="16" h="5" align="right" printWhen="row.ATTEMPTED == 1">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
      <field x="250" y="0.5" w="17" h="5" column="COURSE_NAME" size="7" printWhen="row.COURSE_NAME" wrap="true"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="267" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="267" h="0"/>
      <label x="0" y="2" w="150" h="5" size="7">Test Results Overall</label>
      <pageNumber x="187" y="2" w="80" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (13, 1, 'en_US', '<report version="1" orientation="landscape" title="Test Results Overall">
  <datasource id="main" kind="sql"/>
  <pageHeader height="35">
      <label x="0" y="0" w="267" h="8" size="14" bold="true">Test Results Overall</label>
      <param x="0" y="9" w="121" h="5" name="testName" bold="true"/>
      <label x="125" y="9" w="25" h="5" bold="true">Class:</label>
      <param x="151" y="9" w="50" h="5" name="className"/>
      <label x="205" y="9" w="22" h="5" bold="true">Student:</label>
      <param x="228" y="9" w="39" h="5" name="loginName"/>
      <label x="0" y="14" w="25" h="5" bold="true">Attempt:</label>
      <param x="26" y="14" w="95" h="5" name="testAttempt"/>
      <label x="125" y="14" w="25" h="5" bold="true">Tests:</label>
      <param x="151" y="14" w="50" h="5" name="testResults"/>
      <label x="0" y="19" w="25" h="5" bold="true">Date range:</label>
      <param x="26" y="19" w="95" h="5" name="dateRange"/>
      <label x="125" y="19" w="25" h="5" bold="true">Results:</label>
      <param x="151" y="19" w="116" h="5" name="percentageCutoff"/>
      <param x="0" y="23.5" w="267" h="3.5" name="percentageWarning" size="7" italic="true"/>
      <line x="0" y="27" w="267" h="0"/>
      <label x="4" y="28" w="66" h="5" bold="true" size="8">Student</label>
      <label x="70" y="28" w="14" h="5" bold="true" align="center" size="8">Attempt</label>
      <label x="84" y="28" w="24" h="5" bold="true" align="right" size="8">Date</label>
      <label x="110" y="28" w="20" h="5" bold="true" align="center" size="8">Completed</label>
      <label x="130" y="28" w="16" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="146" y="28" w="16" h="5" bold="true" align="right" size="8">Answered</label>
      <label x="162" y="28" w="14" h="5" bold="true" align="right" size="8">Correct</label>
      <label x="176" y="28" w="15" h="5" bold="true" align="right" size="8">%</label>
      <label x="215" y="28" w="18" h="5" bold="true" align="right" size="8">Detailed %</label>
      <label x="233" y="28" w="16" h="5" bold="true" align="right" size="8">Time</label>
      <line x="0" y="34" w="267" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="267" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="4" y="0.5" w="65" h="5" column="USER_REPORT_NAME"/>
      <expr x="70" y="0.5" w="14" h="5" align="center">row.ATTEMPTED != 1 ? ''-'' : (row.ATTEMPT_NUM > 0 ? row.ATTEMPT_NUM : tr(''All''))</expr>
      <field x="84" y="0.5" w="24" h="5" column="STATS_DATE" align="right" type="date" printWhen="row.ATTEMPTED == 1"/>
      <label x="84" y="0.5" w="110" h="5" italic="true" printWhen="row.ATTEMPTED != 1">Not attempted</label>
      <expr x="110" y="0.5" w="20" h="5" align="center" printWhen="row.ATTEMPTED == 1">row.COMPLETED == 1 ? tr(''Yes'') : tr(''No'')</expr>
      <field x="130" y="0.5" w="16" h="5" column="QUESTIONS" align="right" type="number" printWhen="row.ATTEMPTED == 1"/>
      <field x="146" y="0.5" w="16" h="5" column="ANSWERED" align="right" type="number" printWhen="row.ATTEMPTED == 1"/>
      <field x="162" y="0.5" w="14" h="5" column="CORRECT" align="right" type="number" printWhen="row.ATTEMPTED == 1"/>
      <field x="176" y="0.5" w="15" h="5" column="SCORE_PERCENT" align="right" type="number" format="0.00" printWhen="row.ATTEMPTED == 1"/>
      <bar x="193" y="1.5" w="20" h="3" column="SCORE_PERCENT" printWhen="row.ATTEMPTED == 1"/>
      <field x="215" y="0.5" w="18" h="5" column="DETAILED_PERCENT" align="right" type="number" format="0.00" printWhen="row.ATTEMPTED == 1"/>
      <expr x="233" y="0.5" w="16" h="5" align="right" printWhen="row.ATTEMPTED == 1">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
      <field x="250" y="0.5" w="17" h="5" column="COURSE_NAME" size="7" printWhen="row.COURSE_NAME" wrap="true"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="267" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="267" h="0"/>
      <label x="0" y="2" w="150" h="5" size="7">Test Results Overall</label>
      <pageNumber x="187" y="2" w="80" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (14, 'Class Topics', 'The topics of each class, whether they are active and the level change percentages.', 7, 1, 0, 0, 0, 0, 0, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (14, 0, 'en_US', '<report version="1" orientation="portrait" title="Class Topics">
  <datasource id="main" kind="sql"/>
  <pageHeader height="23">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Class Topics</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Class:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="className"/>
      <line x="0" y="16" w="180" h="0"/>
      <label x="0" y="17" w="80" h="5" bold="true" align="left" size="8">Topic</label>
      <label x="80" y="17" w="20" h="5" bold="true" align="center" size="8">Active</label>
      <label x="100" y="17" w="25" h="5" bold="true" align="right" size="8">Level up %</label>
      <label x="125" y="17" w="25" h="5" bold="true" align="right" size="8">Level down %</label>
      <label x="150" y="17" w="30" h="5" bold="true" align="right" size="8">Minimum questions</label>
      <line x="0" y="22" w="180" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="180" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="79" h="5" column="TOPIC_NAME" align="left" wrap="true"/>
      <expr x="80" y="0.5" w="19" h="5" align="center">row.TOPIC_ACTIVE == 1 ? tr(&#x27;Yes&#x27;) : tr(&#x27;No&#x27;)</expr>
      <field x="100" y="0.5" w="24" h="5" column="PERC_UP" align="right" type="number"/>
      <field x="125" y="0.5" w="24" h="5" column="PERC_DOWN" align="right" type="number"/>
      <field x="150" y="0.5" w="29" h="5" column="MIN_ATTEMPTED" align="right" type="number"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Class Topics</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (15, 'Course Information', 'Each course with its attempts, classes and the dates it is available.', 5, 0, 0, 0, 0, 0, 0, 1, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (15, 0, 'en_US', '<report version="1" orientation="portrait" title="Course Information">
  <datasource id="main" kind="sql"/>
  <pageHeader height="21">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Course Information</label>
      <label x="0" y="9" w="32" h="5" bold="true">Course:</label>
      <param x="33" y="9" w="140" h="5" name="courseName"/>
      <line x="0" y="16" w="180" h="0"/>
      <label x="4" y="16" w="60" h="5" bold="true" size="8">Classes and availability</label>
  </pageHeader>
  <group name="Course" by="COURSE_NUM">
    <header height="1"/>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="110" h="5" column="COURSE_NAME" bold="true" size="10" printWhen="row.SUB_RECORD_TYPE == 0"/>
      <expr x="110" y="0.5" w="70" h="5" align="right" size="8" printWhen="row.SUB_RECORD_TYPE == 0">tr(''Attempts: %1'', row.RETAKE) + (row.TIME_LIMIT > 0 ? ''   '' + tr(''Time limit: %1'', korvun.formatTime(row.TIME_LIMIT)) : '''')</expr>
      <label x="6" y="0.5" w="20" h="5" printWhen="row.SUB_RECORD_TYPE == 1">Class:</label>
      <field x="26" y="0.5" w="100" h="5" column="CLASS_NAME" printWhen="row.SUB_RECORD_TYPE == 1"/>
      <label x="6" y="0.5" w="20" h="5" printWhen="row.SUB_RECORD_TYPE == 2">Available:</label>
      <field x="26" y="0.5" w="40" h="5" column="START_DATE" type="date" printWhen="row.SUB_RECORD_TYPE == 2"/>
      <label x="66" y="0.5" w="8" h="5" align="center" printWhen="row.SUB_RECORD_TYPE == 2">to</label>
      <field x="74" y="0.5" w="40" h="5" column="END_DATE" type="date" printWhen="row.SUB_RECORD_TYPE == 2"/>
      <field x="120" y="0.5" w="25" h="5" column="START_TIME_FROM" type="datetime" printWhen="row.SUB_RECORD_TYPE == 2"/>
      <field x="150" y="0.5" w="25" h="5" column="START_TIME_TO" type="datetime" printWhen="row.SUB_RECORD_TYPE == 2"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Course Information</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (16, 'Course Entries', 'The entries of each course: kind, title, syllabus level or test, questions and time limit.', 5, 0, 0, 0, 0, 0, 0, 1, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (16, 0, 'en_US', '<report version="1" orientation="portrait" title="Course Entries">
  <datasource id="main" kind="sql"/>
  <pageHeader height="23">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Course Entries</label>
      <label x="0" y="9" w="32" h="5" bold="true">Course:</label>
      <param x="33" y="9" w="140" h="5" name="courseName"/>
      <line x="0" y="16" w="180" h="0"/>
      <label x="0" y="17" w="10" h="5" bold="true" align="right" size="8">#</label>
      <label x="13" y="17" w="20" h="5" bold="true" size="8">Kind</label>
      <label x="33" y="17" w="72" h="5" bold="true" size="8">Entry</label>
      <label x="105" y="17" w="45" h="5" bold="true" size="8">Syllabus or test</label>
      <label x="150" y="17" w="15" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="165" y="17" w="15" h="5" bold="true" align="right" size="8">Time limit</label>
      <line x="0" y="22" w="180" h="0"/>
  </pageHeader>
  <group name="Course" by="COURSE_NUM">
    <header height="8">
        <field x="0" y="2" w="140" h="5" column="COURSE_NAME" bold="true" size="10"/>
        <field x="140" y="2.5" w="40" h="5" column="COPYRIGHT_MESSAGE" align="right" size="7"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="10" h="5" column="ENTRY_NUM" align="right" type="number"/>
      <field x="13" y="0.5" w="20" h="5" column="ENTRY_TYPE_DESC"/>
      <field x="33" y="0.5" w="71" h="5" column="ENTRY_TITLE" wrap="true"/>
      <field x="105" y="0.5" w="45" h="5" column="SYLLABUS_NAME" printWhen="row.ENTRY_TYPE != 2" wrap="true"/>
      <field x="105" y="0.5" w="45" h="5" column="TEST_NAME" printWhen="row.ENTRY_TYPE == 2" wrap="true"/>
      <field x="150" y="0.5" w="15" h="5" column="ENTRY_QUESTIONS" align="right" type="number"/>
      <expr x="165" y="0.5" w="15" h="5" align="right">row.TIME_LIMIT_SECS > 0 ? korvun.formatTime(row.TIME_LIMIT_SECS) : ''-''</expr>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Course Entries</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (17, 'Course Results by Entry', 'Each student''s course results entry by entry, for the chosen attempt.', 3, 0, 1, 0, 0, 0, 0, 1, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (17, 0, 'en_US', '<report version="1" orientation="landscape" title="Course Results by Entry">
  <datasource id="main" kind="sql"/>
  <pageHeader height="30">
      <label x="0" y="0" w="267" h="8" size="14" bold="true">Course Results by Entry</label>
      <label x="0" y="9" w="25" h="5" bold="true">Course:</label>
      <param x="26" y="9" w="95" h="5" name="courseName"/>
      <label x="125" y="9" w="25" h="5" bold="true">Class:</label>
      <param x="151" y="9" w="50" h="5" name="className"/>
      <label x="205" y="9" w="22" h="5" bold="true">Student:</label>
      <param x="228" y="9" w="39" h="5" name="loginName"/>
      <label x="0" y="14" w="25" h="5" bold="true">Attempt:</label>
      <param x="26" y="14" w="95" h="5" name="courseAttempt"/>
      <line x="0" y="22" w="267" h="0"/>
      <label x="0" y="23" w="8" h="5" bold="true" align="right" size="8">#</label>
      <label x="10" y="23" w="20" h="5" bold="true" size="8">Kind</label>
      <label x="30" y="23" w="70" h="5" bold="true" size="8">Entry</label>
      <label x="101" y="23" w="55" h="5" bold="true" size="8">Syllabus, level or test</label>
      <label x="157" y="23" w="14" h="5" bold="true" align="center" size="8">Done</label>
      <label x="171" y="23" w="16" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="187" y="23" w="16" h="5" bold="true" align="right" size="8">Answered</label>
      <label x="203" y="23" w="14" h="5" bold="true" align="right" size="8">Correct</label>
      <label x="217" y="23" w="14" h="5" bold="true" align="right" size="8">%</label>
      <label x="253" y="23" w="14" h="5" bold="true" align="right" size="8">Time</label>
      <line x="0" y="29" w="267" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="267" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <group name="Student" by="USER_REPORT_NAME">
    <header height="7">
        <field x="2" y="1.5" w="265" h="5" column="USER_REPORT_NAME" bold="true"/>
    </header>
  </group>
  <group name="Course" by="COURSE_NUM">
    <header height="6">
        <field x="4" y="0.5" w="200" h="5" column="COURSE_NAME" bold="true"/>
        <field x="205" y="1" w="62" h="5" column="COURSE_COPYRIGHT" align="right" size="7"/>
    </header>
  </group>
  <group name="Attempt" by="ATTEMPT_NUM">
    <header height="6">
        <expr x="6" y="0.5" w="40" h="5" italic="true">tr(''Attempt %1'', row.ATTEMPT_NUM)</expr>
        <field x="46" y="0.5" w="50" h="5" column="ATTEMPT_STARTED" type="datetime" size="8"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="8" h="5" column="ENTRY_NUM" align="right" type="number"/>
      <field x="10" y="0.5" w="20" h="5" column="ENTRY_TYPE_DESC" size="8"/>
      <field x="30" y="0.5" w="70" h="5" column="ENTRY_TITLE" wrap="true"/>
      <expr x="101" y="0.5" w="55" h="5" size="8">row.ENTRY_TYPE == 2 ? (row.TEST_NAME || '''') : (row.SYLLABUS_NAME ? row.SYLLABUS_NAME + '' - '' + (row.LEVEL_NAME || '''') : '''')</expr>
      <expr x="157" y="0.5" w="14" h="5" align="center">row.DONE == 1 ? tr(''Yes'') : tr(''No'')</expr>
      <field x="171" y="0.5" w="16" h="5" column="QUESTIONS" align="right" type="number"/>
      <field x="187" y="0.5" w="16" h="5" column="ANSWERED" align="right" type="number" printWhen="row.SCORE_PERCENT != null"/>
      <field x="203" y="0.5" w="14" h="5" column="CORRECT" align="right" type="number" printWhen="row.SCORE_PERCENT != null"/>
      <field x="217" y="0.5" w="14" h="5" column="SCORE_PERCENT" align="right" type="number" format="0.00"/>
      <bar x="232" y="1.5" w="20" h="3" column="SCORE_PERCENT" printWhen="row.SCORE_PERCENT != null"/>
      <expr x="253" y="0.5" w="14" h="5" align="right" printWhen="row.DONE == 1">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="267" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="267" h="0"/>
      <label x="0" y="2" w="150" h="5" size="7">Course Results by Entry</label>
      <pageNumber x="187" y="2" w="80" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (18, 'Course Status', 'Which students of each class have started each course.', 3, 1, 0, 0, 0, 0, 0, 1, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (18, 0, 'en_US', '<report version="1" orientation="portrait" title="Course Status">
  <datasource id="main" kind="sql"/>
  <pageHeader height="28">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Course Status</label>
      <label x="0" y="9" w="32" h="5" bold="true">Course:</label>
      <param x="33" y="9" w="147" h="5" name="courseName"/>
      <label x="0" y="14" w="32" h="5" bold="true">Class:</label>
      <param x="33" y="14" w="55" h="5" name="className"/>
      <line x="0" y="21" w="180" h="0"/>
      <label x="4" y="22" w="80" h="5" bold="true" size="8">Student</label>
      <label x="90" y="22" w="25" h="5" bold="true" align="center" size="8">Attempted</label>
      <label x="115" y="22" w="20" h="5" bold="true" align="right" size="8">Attempts</label>
      <label x="140" y="22" w="40" h="5" bold="true" align="right" size="8">Latest result</label>
      <line x="0" y="27" w="180" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="180" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <group name="Course" by="COURSE_NUM">
    <header height="7">
        <field x="2" y="1.5" w="178" h="5" column="COURSE_NAME" bold="true"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="4" y="0.5" w="85" h="5" column="USER_REPORT_NAME"/>
      <expr x="90" y="0.5" w="25" h="5" align="center">row.ATTEMPTED == 1 ? tr(''Yes'') : tr(''No'')</expr>
      <field x="115" y="0.5" w="20" h="5" column="ATTEMPT_COUNT" align="right" type="number"/>
      <field x="140" y="0.5" w="40" h="5" column="LAST_ATTEMPT_DATE" align="right" type="datetime"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Course Status</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (19, 'Course Results Overall', 'Each student''s course attempts: entries done, score and time spent.', 3, 0, 1, 0, 0, 0, 0, 1, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (19, 0, 'en_US', '<report version="1" orientation="landscape" title="Course Results Overall">
  <datasource id="main" kind="sql"/>
  <pageHeader height="30">
      <label x="0" y="0" w="267" h="8" size="14" bold="true">Course Results Overall</label>
      <label x="0" y="9" w="25" h="5" bold="true">Course:</label>
      <param x="26" y="9" w="95" h="5" name="courseName"/>
      <label x="125" y="9" w="25" h="5" bold="true">Class:</label>
      <param x="151" y="9" w="50" h="5" name="className"/>
      <label x="205" y="9" w="22" h="5" bold="true">Student:</label>
      <param x="228" y="9" w="39" h="5" name="loginName"/>
      <label x="0" y="14" w="25" h="5" bold="true">Attempt:</label>
      <param x="26" y="14" w="95" h="5" name="courseAttempt"/>
      <line x="0" y="22" w="267" h="0"/>
      <label x="4" y="23" w="76" h="5" bold="true" size="8">Course</label>
      <label x="80" y="23" w="14" h="5" bold="true" align="center" size="8">Attempt</label>
      <label x="94" y="23" w="24" h="5" bold="true" align="right" size="8">Started</label>
      <label x="118" y="23" w="24" h="5" bold="true" align="right" size="8">Latest</label>
      <label x="142" y="23" w="16" h="5" bold="true" align="right" size="8">Entries</label>
      <label x="158" y="23" w="18" h="5" bold="true" align="center" size="8">Completed</label>
      <label x="176" y="23" w="16" h="5" bold="true" align="right" size="8">Answered</label>
      <label x="192" y="23" w="14" h="5" bold="true" align="right" size="8">Correct</label>
      <label x="206" y="23" w="14" h="5" bold="true" align="right" size="8">%</label>
      <label x="252" y="23" w="15" h="5" bold="true" align="right" size="8">Time</label>
      <line x="0" y="29" w="267" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="267" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <group name="Student" by="USER_REPORT_NAME">
    <header height="7">
        <field x="2" y="1.5" w="265" h="5" column="USER_REPORT_NAME" bold="true"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="4" y="0.5" w="75" h="5" column="COURSE_NAME" wrap="true"/>
      <field x="80" y="0.5" w="14" h="5" column="ATTEMPT_NUM" align="center" type="number"/>
      <field x="94" y="0.5" w="24" h="5" column="ATTEMPT_STARTED" align="right" type="date"/>
      <field x="118" y="0.5" w="24" h="5" column="LAST_DATE" align="right" type="date"/>
      <expr x="142" y="0.5" w="16" h="5" align="right">tr(''%1 of %2'', row.ENTRIES_DONE, row.ENTRY_COUNT)</expr>
      <expr x="158" y="0.5" w="18" h="5" align="center">row.COMPLETED == 1 ? tr(''Yes'') : tr(''No'')</expr>
      <field x="176" y="0.5" w="16" h="5" column="ANSWERED" align="right" type="number"/>
      <field x="192" y="0.5" w="14" h="5" column="CORRECT" align="right" type="number"/>
      <field x="206" y="0.5" w="14" h="5" column="SCORE_PERCENT" align="right" type="number" format="0.00"/>
      <bar x="222" y="1.5" w="20" h="3" column="SCORE_PERCENT"/>
      <expr x="244" y="0.5" w="23" h="5" align="right">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="267" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="267" h="0"/>
      <label x="0" y="2" w="150" h="5" size="7">Course Results Overall</label>
      <pageNumber x="187" y="2" w="80" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (20, 'Inactive Students', 'Students who did not practise, take tests or courses, or log in during the date range.', 0, 1, 0, 0, 0, 0, 1, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (20, 0, 'en_US', '<report version="1" orientation="portrait" title="Inactive Students">
  <datasource id="main" kind="sql"/>
  <pageHeader height="28">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Inactive Students</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Report:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="reportName"/>
      <label x="90.0" y="9" w="32" h="5" bold="true">Date range:</label>
      <param x="123.0" y="9" w="55.0" h="5" name="dateRange"/>
      <label x="0.0" y="14" w="32" h="5" bold="true">Class:</label>
      <param x="33.0" y="14" w="55.0" h="5" name="className"/>
      <line x="0" y="21" w="180" h="0"/>
      <label x="0" y="22" w="60" h="5" bold="true" align="left" size="8">Student</label>
      <label x="60" y="22" w="35" h="5" bold="true" align="left" size="8">Login</label>
      <label x="95" y="22" w="50" h="5" bold="true" align="left" size="8">Email</label>
      <label x="145" y="22" w="35" h="5" bold="true" align="right" size="8">Last login</label>
      <line x="0" y="27" w="180" h="0"/>
  </pageHeader>
  <group name="Class" by="CLASS_NAME">
    <header height="8">
        <field x="0" y="2" w="180" h="5" column="CLASS_NAME" bold="true" size="10"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="59" h="5" column="USER_REPORT_NAME" align="left"/>
      <field x="60" y="0.5" w="34" h="5" column="LOGIN_NAME" align="left"/>
      <field x="95" y="0.5" w="49" h="5" column="EMAIL" align="left"/>
      <field x="145" y="0.5" w="34" h="5" column="LAST_LOGIN_TIME" align="right" type="datetime" format="MM/dd/yyyy HH:mm:ss"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Inactive Students</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (21, 'Syllabus Levels', 'The levels of each syllabus, topic by topic, with their descriptions.', 4, 0, 0, 0, 1, 0, 0, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (21, 0, 'en_US', '<report version="1" orientation="portrait" title="Syllabus Levels">
  <datasource id="main" kind="sql"/>
  <pageHeader height="23">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Syllabus Levels</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Syllabus:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="syllabusName"/>
      <line x="0" y="16" w="180" h="0"/>
      <label x="0" y="17" w="45" h="5" bold="true" align="left" size="8">Topic</label>
      <label x="45" y="17" w="10" h="5" bold="true" align="right" size="8">No.</label>
      <label x="57" y="17" w="47" h="5" bold="true" align="left" size="8">Level</label>
      <label x="105" y="17" w="75" h="5" bold="true" align="left" size="8">Description</label>
      <line x="0" y="22" w="180" h="0"/>
  </pageHeader>
  <group name="Syllabus" by="SYLLABUS_NAME" startsOnNewPage="true">
    <header height="9">
        <field x="0" y="2" w="180" h="6" column="SYLLABUS_NAME" bold="true" size="11"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="44" h="5" column="TOPIC_NAME" align="left" wrap="true"/>
      <field x="45" y="0.5" w="9" h="5" column="LEVEL_SEQ_NUM" align="right" type="number"/>
      <field x="57" y="0.5" w="47" h="5" column="LEVEL_NAME" align="left" wrap="true"/>
      <field x="105" y="0.5" w="74" h="5" column="LEVEL_DESC" align="left" wrap="true"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Syllabus Levels</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (23, 'Activity Summary', 'What each student did during the date range, with the latest day of each activity.', 8, 0, 1, 0, 0, 0, 1, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (23, 0, 'en_US', '<report version="1" orientation="portrait" title="Activity Summary">
  <datasource id="main" kind="sql"/>
  <pageHeader height="28">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Activity Summary</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Date range:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="dateRange"/>
      <label x="90.0" y="9" w="32" h="5" bold="true" printWhen="params.className">Class:</label>
      <param x="123.0" y="9" w="55.0" h="5" name="className"/>
      <label x="0.0" y="14" w="32" h="5" bold="true" printWhen="params.loginName">Student:</label>
      <param x="33.0" y="14" w="55.0" h="5" name="loginName"/>
      <line x="0" y="21" w="180" h="0"/>
      <label x="0" y="22" w="23" h="5" bold="true" align="left" size="8">Activity</label>
      <label x="24" y="22" w="58" h="5" bold="true" align="left" size="8">Topic and level</label>
      <label x="82" y="22" w="17" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="99" y="22" w="16" h="5" bold="true" align="right" size="8">%</label>
      <label x="115" y="22" w="22" h="5" bold="true" align="left" size="8"></label>
      <label x="137" y="22" w="18" h="5" bold="true" align="right" size="8">Time</label>
      <label x="155" y="22" w="25" h="5" bold="true" align="right" size="8">Latest</label>
      <line x="0" y="27" w="180" h="0"/>
  </pageHeader>
  <group name="Student" by="USER_REPORT_NAME">
    <header height="7">
        <field x="2" y="1.5" w="178" h="5" column="USER_REPORT_NAME" bold="true" size="9"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <expr x="0" y="0.5" w="23" h="5" align="left">row.ACTIVITY_TYPE == 1 ? tr(&#x27;Practice&#x27;) : (row.ACTIVITY_TYPE == 2 ? tr(&#x27;Test&#x27;) : tr(&#x27;Course&#x27;))</expr>
      <expr x="24" y="0.5" w="57" h="5" align="left" wrap="true">row.ACTIVITY_TYPE == 1 ? (row.TOPIC_NAME || &#x27;&#x27;) + &#x27; - &#x27; + (row.LEVEL_NAME || &#x27;&#x27;) : row.ACTIVITY_NAME</expr>
      <field x="82" y="0.5" w="16" h="5" column="PRAC_ATTEMPTED" align="right" type="number"/>
      <field x="99" y="0.5" w="15" h="5" column="PRAC_PERCENT" align="right" type="number" format="0.00"/>
      <bar x="116" y="1.5" w="19" h="3" column="PRAC_PERCENT"/>
      <expr x="137" y="0.5" w="17" h="5" align="right">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
      <field x="155" y="0.5" w="24" h="5" column="LATEST_TIMESTAMP" align="right" type="date"/>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Activity Summary</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
INSERT INTO G_REPORT_TYPE (REPORT_TYPE_NUM, REPORT_TITLE, REPORT_DESC, REPORT_GROUP, SELECT_CLASSES, SELECT_USERS, SELECT_TESTS, SELECT_SYLLABUS, SELECT_TOPICS, SELECT_DATES, SELECT_COURSES, SELECT_PERCENTAGE, SORT_KEY) VALUES (24, 'Activity by Date', 'What each student did day by day during the date range.', 8, 0, 1, 0, 0, 0, 1, 0, 0, '');
INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, REPORT_XML) VALUES (24, 0, 'en_US', '<report version="1" orientation="portrait" title="Activity by Date">
  <datasource id="main" kind="sql"/>
  <pageHeader height="28">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">Activity by Date</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Date range:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="dateRange"/>
      <label x="90.0" y="9" w="32" h="5" bold="true" printWhen="params.className">Class:</label>
      <param x="123.0" y="9" w="55.0" h="5" name="className"/>
      <label x="0.0" y="14" w="32" h="5" bold="true" printWhen="params.loginName">Student:</label>
      <param x="33.0" y="14" w="55.0" h="5" name="loginName"/>
      <line x="0" y="21" w="180" h="0"/>
      <label x="0" y="22" w="35" h="5" bold="true" align="left" size="8">Date</label>
      <label x="35" y="22" w="25" h="5" bold="true" align="left" size="8">Activity</label>
      <label x="60" y="22" w="20" h="5" bold="true" align="right" size="8">Questions</label>
      <label x="80" y="22" w="20" h="5" bold="true" align="right" size="8">Correct</label>
      <label x="100" y="22" w="16" h="5" bold="true" align="right" size="8">%</label>
      <label x="116" y="22" w="30" h="5" bold="true" align="left" size="8"></label>
      <label x="146" y="22" w="18" h="5" bold="true" align="right" size="8">Time</label>
      <line x="0" y="27" w="180" h="0"/>
  </pageHeader>
  <group name="Student" by="USER_REPORT_NAME">
    <header height="7">
        <field x="2" y="1.5" w="178" h="5" column="USER_REPORT_NAME" bold="true" size="9"/>
    </header>
  </group>
  <detail datasource="main" height="6">
      <field x="0" y="0.5" w="34" h="5" column="STATS_DATE" align="left" type="date"/>
      <expr x="35" y="0.5" w="24" h="5" align="left">row.ACTIVITY_TYPE == 1 ? tr(&#x27;Practice&#x27;) : (row.ACTIVITY_TYPE == 2 ? tr(&#x27;Test&#x27;) : tr(&#x27;Course&#x27;))</expr>
      <field x="60" y="0.5" w="19" h="5" column="PRAC_ATTEMPTED" align="right" type="number"/>
      <field x="80" y="0.5" w="19" h="5" column="PRAC_CORRECT" align="right" type="number"/>
      <field x="100" y="0.5" w="15" h="5" column="PRAC_PERCENT" align="right" type="number" format="0.00"/>
      <bar x="117" y="1.5" w="27" h="3" column="PRAC_PERCENT"/>
      <expr x="146" y="0.5" w="17" h="5" align="right">korvun.formatTime(row.TIME_SPENT_SECS)</expr>
  </detail>
  <noData height="12">
      <label x="0" y="3" w="180" h="6" size="10" italic="true">No results for these selections.</label>
  </noData>
  <pageFooter height="8">
      <line x="0" y="1" w="180" h="0"/>
      <label x="0" y="2" w="100" h="5" size="7">Activity by Date</label>
      <pageNumber x="120" y="2" w="60" h="5" align="right" size="7">Page %1 of %2</pageNumber>
  </pageFooter>
</report>
');
