/*
 * Feeds launch XML to TLtiLaunch::read() and checks the switches and texts that come out. The
 * switch cases use a fresh object, so defaults show through. The others read twice into one
 * object, because values carry over from one read to the next and a rejected launch must leave the
 * texts alone.
 */
#include "settings/ltilaunch.h"

#include <QtTest>

class TestLtiLaunch : public QObject
{
    Q_OBJECT

private slots:
    void switches_data();
    void switches();
    void texts();
    void rejected_data();
    void rejected();
};

void TestLtiLaunch::switches_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("global");
    QTest::addColumn<bool>("task");
    QTest::addColumn<bool>("resultId");
    // A launch is global unless told otherwise, and no task unless told so.
    QTest::newRow("link only") << "<lti resource_link_id=\"r1\"/>" << true << true << false << false;
    QTest::newRow("not global") << "<lti resource_link_id=\"r1\" custom_resource_global=\"0\"/>" << true << false
                                << false << false;
    // The switch is read as a number: "yes" is none and counts as 0, while 2 counts as on.
    QTest::newRow("task yes counts as 0") << "<lti resource_link_id=\"r1\" custom_resource_task=\"yes\"/>" << true
                                          << true << false << false;
    QTest::newRow("task 2") << "<lti resource_link_id=\"r1\" custom_resource_task=\"2\"/>" << true << true << true
                            << false;
    // Here the presence of the attribute decides, not its value.
    QTest::newRow("result id, empty value")
        << "<lti resource_link_id=\"r1\" lis_result_sourcedid=\"\"/>" << true << true << false << true;
    // Without a link id the launch is invalid, but its other attributes are still taken over.
    QTest::newRow("no link") << "<lti custom_resource_task=\"1\"/>" << false << true << true << false;
}

void TestLtiLaunch::switches()
{
    QFETCH(QString, xml);
    QFETCH(bool, valid);
    QFETCH(bool, global);
    QFETCH(bool, task);
    QFETCH(bool, resultId);
    TLtiLaunch launch;
    launch.read(xml);
    QCOMPARE(launch.isValid(), valid);
    QCOMPARE(launch.isGlobal(), global);
    QCOMPARE(launch.isTask(), task);
    QCOMPARE(launch.hasResultId(), resultId);
}

void TestLtiLaunch::texts()
{
    TLtiLaunch launch;
    // Covers an XML declaration, an escaped ampersand that must arrive decoded, and a child
    // element whose attributes must not disturb those of the root.
    launch.read(QStringLiteral("<?xml version=\"1.0\"?><lti resource_link_id=\"abc\" resource_link_title=\"Week 3 &amp; 4\" "
                               "custom_copy_resource_link_id=\"old\" custom_lms_name=\"Campus\" "
                               "custom_role_name=\"Learner\" custom_resource_assessment=\"1\"><x a=\"b\"/></lti>"));
    QVERIFY(launch.isValid());
    QCOMPARE(launch.resourceLinkId(), QStringLiteral("abc"));
    QCOMPARE(launch.resourceLinkTitle(), QStringLiteral("Week 3 & 4"));
    QCOMPARE(launch.copyResourceLinkId(), QStringLiteral("old"));
    QCOMPARE(launch.lmsName(), QStringLiteral("Campus"));
    QCOMPARE(launch.roleName(), QStringLiteral("Learner"));
    QVERIFY(launch.isAssessment());

    // A later launch without some attributes keeps their earlier values.
    launch.read(QStringLiteral("<lti resource_link_id=\"def\"/>"));
    QCOMPARE(launch.resourceLinkId(), QStringLiteral("def"));
    QCOMPARE(launch.lmsName(), QStringLiteral("Campus"));

    TLtiLaunch copy;
    copy = launch;
    QCOMPARE(copy.resourceLinkTitle(), launch.resourceLinkTitle());
}

void TestLtiLaunch::rejected_data()
{
    QTest::addColumn<QString>("xml");
    // The root name is matched with its letter case.
    QTest::newRow("upper-case root") << "<LTI resource_link_id=\"r2\"/>";
    QTest::newRow("other root") << "<launch resource_link_id=\"r2\"/>";
    // The root with "r2" is complete before the error appears, so values may be taken over only
    // once the whole text has parsed.
    QTest::newRow("not well-formed") << "<lti resource_link_id=\"r2\"><b></lti>";
    QTest::newRow("empty") << "";
}

void TestLtiLaunch::rejected()
{
    QFETCH(QString, xml);
    TLtiLaunch launch;
    // A good launch first, so that the second read has something to spoil: validity must go, the
    // texts must stay.
    launch.read(QStringLiteral("<lti resource_link_id=\"r1\" custom_lms_name=\"Campus\"/>"));
    launch.read(xml);
    QVERIFY(!launch.isValid());
    QCOMPARE(launch.resourceLinkId(), QStringLiteral("r1"));
    QCOMPARE(launch.lmsName(), QStringLiteral("Campus"));
}

QTEST_MAIN(TestLtiLaunch)
#include "tst_ltilaunch.moc"
