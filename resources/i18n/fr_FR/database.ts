<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>TDBUpgrade</name>
    <message>
        <location filename="../../../database/upgrade.cpp" line="+97"/>
        <source>Unable to reopen database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>update_content: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DBUpgrade: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1
Engine Code : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
Not an engine error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
A std::exception &apos;%2&apos; has occured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>An error occurred - message was:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An unknown system exception occured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>At %2%3 (statement starting on line %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>versions.xml missing in database upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>versions.xml invalid in database upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Content version not specified for database upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Content version %1 specified for database upgrade does not match the range of %2 to %3 for database version %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unable to get content version for upgrade version %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Cannot open task xml file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot parse task xml file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Task xml file %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Sql file %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+197"/>
        <source>Couldn&apos;t find resource %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Interval sizes are not available for the interval migration.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <location filename="../../../database/cloudconnections.cpp" line="+59"/>
        <source>Cannot return LTI results with this driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../../../database/dbconnections.cpp" line="+225"/>
        <source>Database file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+138"/>
        <source>Error registering database resource file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-137"/>
        <location line="+4"/>
        <location line="+134"/>
        <source>Resource file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Error opening database in resource file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error creating path to local database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error creating and opening local database file for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+8"/>
        <location line="+6"/>
        <source>Error writing local database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Error removing existing local database file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+19"/>
        <source>Version table is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+16"/>
        <source>Unexpected database version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unexpected content version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No results returned from USER_CHECK_NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Content update %1 failed verification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error registering content update %1 resource data with length %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDbTransaction</name>
    <message>
        <location filename="../../../database/dbtransaction.cpp" line="+13"/>
        <source>The connection is not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THttpIBase::Driver</name>
    <message>
        <location filename="../../../database/clouddriver.cpp" line="+418"/>
        <source> blacklisted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Recursive cloud request with %1, last %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Accessing server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Cloud session timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Cloud network error in query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>We couldn&apos;t connect to your Cloud service.  We recommend that you try again by clicking the Retry button?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>begin: transaction has already begun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>commit: transaction has not begun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cloud network error committing changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>rollback: transaction has not begun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Request has timed-out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSqlQuery</name>
    <message>
        <location filename="../../../database/sqlquery.cpp" line="+146"/>
        <location line="+7"/>
        <source>Executing query: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>getTableKey: Next failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>getTableKey: Invalid value %1 returned.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
