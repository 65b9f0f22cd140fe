/* The user list's password column is wide enough for its heading in every
   language; a definition a school changed is left as it is. */
UPDATE G_REPORT_XML SET REPORT_XML = '<report version="1" orientation="portrait" title="User List">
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
'
  WHERE REPORT_TYPE_NUM = 1 AND REPORT_TYPE_INDEX = 0 AND LANGUAGE_CODE = 'en_US' AND REPORT_XML = '<report version="1" orientation="portrait" title="User List">
  <datasource id="main" kind="sql"/>
  <pageHeader height="23">
      <label x="0" y="0" w="180" h="8" size="14" bold="true">User List</label>
      <label x="0.0" y="9" w="32" h="5" bold="true">Class:</label>
      <param x="33.0" y="9" w="55.0" h="5" name="className"/>
      <line x="0" y="16" w="180" h="0"/>
      <label x="0" y="17" w="55" h="5" bold="true" align="left" size="8">Name</label>
      <label x="55" y="17" w="35" h="5" bold="true" align="left" size="8">Login</label>
      <label x="90" y="17" w="30" h="5" bold="true" align="left" size="8">Access</label>
      <label x="120" y="17" w="45" h="5" bold="true" align="left" size="8">Email</label>
      <label x="165" y="17" w="15" h="5" bold="true" align="left" size="8">Password</label>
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
      <field x="120" y="0.5" w="44" h="5" column="EMAIL" align="left"/>
      <field x="165" y="0.5" w="14" h="5" column="PASS_WORD" align="left"/>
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
';
UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11303;
COMMIT;
