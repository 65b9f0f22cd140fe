/* Supplied report definitions laid out for texts of every language; a
   definition a school changed is left as it is. */
UPDATE G_REPORT_XML SET REPORT_XML = '<report version="1" orientation="landscape" title="Test Results by Entry">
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
'
  WHERE REPORT_TYPE_NUM = 11 AND REPORT_TYPE_INDEX = 0 AND LANGUAGE_CODE = 'en_US' AND REPORT_XML = '<report version="1" orientation="landscape" title="Test Results by Entry">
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
      <param x="151" y="19" w="50" h="5" name="percentageCutoff"/>
      <param x="205" y="19" w="62" h="5" name="percentageWarning" size="7" italic="true"/>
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
';
UPDATE G_REPORT_XML SET REPORT_XML = '<report version="1" orientation="landscape" title="Test Results Overall">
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
'
  WHERE REPORT_TYPE_NUM = 13 AND REPORT_TYPE_INDEX = 0 AND LANGUAGE_CODE = 'en_US' AND REPORT_XML = '<report version="1" orientation="landscape" title="Test Results Overall">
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
      <param x="151" y="19" w="50" h="5" name="percentageCutoff"/>
      <param x="205" y="19" w="62" h="5" name="percentageWarning" size="7" italic="true"/>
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
';
UPDATE G_REPORT_XML SET REPORT_XML = '<report version="1" orientation="landscape" title="Test Results Overall">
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
'
  WHERE REPORT_TYPE_NUM = 13 AND REPORT_TYPE_INDEX = 1 AND LANGUAGE_CODE = 'en_US' AND REPORT_XML = '<report version="1" orientation="landscape" title="Test Results Overall">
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
      <param x="151" y="19" w="50" h="5" name="percentageCutoff"/>
      <param x="205" y="19" w="62" h="5" name="percentageWarning" size="7" italic="true"/>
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
';
UPDATE G_REPORT_XML SET REPORT_XML = '<report version="1" orientation="landscape" title="Course Results by Entry">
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
'
  WHERE REPORT_TYPE_NUM = 17 AND REPORT_TYPE_INDEX = 0 AND LANGUAGE_CODE = 'en_US' AND REPORT_XML = '<report version="1" orientation="landscape" title="Course Results by Entry">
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
      <expr x="101" y="0.5" w="55" h="5" size="8">row.ENTRY_TYPE == 2 ? (row.TEST_NAME || '''') : (row.SYLLABUS_NAME ? row.SYLLABUS_NAME + '': '' + (row.LEVEL_NAME || '''') : '''')</expr>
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
';
UPDATE G_REPORT_XML SET REPORT_XML = '<report version="1" orientation="portrait" title="Activity Summary">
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
'
  WHERE REPORT_TYPE_NUM = 23 AND REPORT_TYPE_INDEX = 0 AND LANGUAGE_CODE = 'en_US' AND REPORT_XML = '<report version="1" orientation="portrait" title="Activity Summary">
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
      <label x="0" y="22" w="18" h="5" bold="true" align="left" size="8">Activity</label>
      <label x="18" y="22" w="64" h="5" bold="true" align="left" size="8">Topic and level</label>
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
      <expr x="0" y="0.5" w="17" h="5" align="left">row.ACTIVITY_TYPE == 1 ? tr(&#x27;Practice&#x27;) : (row.ACTIVITY_TYPE == 2 ? tr(&#x27;Test&#x27;) : tr(&#x27;Course&#x27;))</expr>
      <field x="18" y="0.5" w="63" h="5" column="ACTIVITY_NAME" align="left" wrap="true"/>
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
';
UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11304;
COMMIT;
