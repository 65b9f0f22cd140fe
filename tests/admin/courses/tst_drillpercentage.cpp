#include <QtTest>
#include <QCheckBox>
#include <QCloseEvent>
#include <QSpinBox>

#include "admin/courses/coursedrillpercentageform.h"
#include "widgets/forms.h"

class TestDrillPercentage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rules_data();
    void rules();
    void resetQuestionsFixed();
    void validCloseMarksModified();
    void withoutEntryStaysOpen();
    void spinLimits();
    void picture();

private:
    bool closeForm(TAdminCourseDrillPercentageForm &form);
    QList<TMessageBoxRecord> boxes;
};

void TestDrillPercentage::init()
{
    boxes.clear();
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r;
        return QMessageBox::Ok;
    });
}

void TestDrillPercentage::cleanup()
{
    setMessageBoxHook({});
}

bool TestDrillPercentage::closeForm(TAdminCourseDrillPercentageForm &form)
{
    QCloseEvent event;
    QCoreApplication::sendEvent(&form, &event);
    return event.isAccepted();
}

void TestDrillPercentage::rules_data()
{
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("forward");
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<QString>("message");
    QTest::newRow("equal scores") << 50 << 50 << QStringList() << "Your backwards percentage must be smaller than your forward pecentage!";
    QTest::newRow("no backward action") << 40 << 80 << QStringList({"backRepeatDrills", "backContinue"})
                                        << "You have not enabled any backward actions!";
    QTest::newRow("no stationary action") << 40 << 80 << QStringList({"stationaryRepeatDrills", "stationaryContinue"})
                                          << "You have not enabled any stationary actions!";
    QTest::newRow("scores first") << 90 << 80 << QStringList({"backRepeatDrills", "backContinue"})
                                  << "Your backwards percentage must be smaller than your forward pecentage!";
}

void TestDrillPercentage::rules()
{
    QFETCH(int, back);
    QFETCH(int, forward);
    QFETCH(QStringList, cleared);
    QFETCH(QString, message);
    TCourseDrillPercentages drill;
    TAdminCourseDrillPercentageForm form;
    form.setCourseEntry(&drill);
    form.show();
    form.findChild<QSpinBox *>(QStringLiteral("backPercentage"))->setValue(back);
    form.findChild<QSpinBox *>(QStringLiteral("forwardPercentage"))->setValue(forward);
    for (const QString &name : cleared)
        form.findChild<QCheckBox *>(name)->setChecked(false);
    QVERIFY(!closeForm(form));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(boxes.first().text, message);
    QVERIFY(form.isVisible());
    QVERIFY(!drill.modified);
    QCOMPARE(drill.PERC_BACKWARD, 50);
}

void TestDrillPercentage::resetQuestionsFixed()
{
    TCourseDrillPercentages drill;
    drill.PERC_RESET_QUESTIONS = false;
    TAdminCourseDrillPercentageForm form;
    auto *reset = form.findChild<QCheckBox *>(QStringLiteral("resetQuestions"));
    QVERIFY(reset->isChecked());
    QVERIFY(!reset->isEnabled());
    form.setCourseEntry(&drill);
    // shown with the record's value, never changed here
    QVERIFY(!reset->isChecked());
    QVERIFY(!reset->isEnabled());
    QVERIFY(!form.findChild<QCheckBox *>(QStringLiteral("forwardContinue"))->isEnabled());
    QVERIFY(form.findChild<QCheckBox *>(QStringLiteral("backLessons"))->isHidden());
}

void TestDrillPercentage::validCloseMarksModified()
{
    TCourseDrillPercentages drill;
    drill.PERC_BACKWARD = 30;
    drill.PERC_FORWARD = 90;
    drill.PERC_S_CONTINUE = true;
    TAdminCourseDrillPercentageForm form;
    form.setCourseEntry(&drill);
    form.show();
    QCOMPARE(form.findChild<QSpinBox *>(QStringLiteral("forwardPercentage"))->value(), 90);
    form.findChild<QSpinBox *>(QStringLiteral("backPercentage"))->setValue(45);
    form.findChild<QCheckBox *>(QStringLiteral("forwardRepeatDrills"))->setChecked(true);
    QVERIFY(closeForm(form));
    QVERIFY(boxes.isEmpty());
    QVERIFY(drill.modified);
    QCOMPARE(drill.PERC_BACKWARD, 45);
    QVERIFY(drill.PERC_F_REPEAT);
    QVERIFY(drill.PERC_S_CONTINUE);
    // unchanged values mark the record too
    TCourseDrillPercentages same;
    TAdminCourseDrillPercentageForm again;
    again.setCourseEntry(&same);
    QVERIFY(closeForm(again));
    QVERIFY(same.modified);
}

void TestDrillPercentage::withoutEntryStaysOpen()
{
    TAdminCourseDrillPercentageForm form;
    QVERIFY(!closeForm(form));
}

void TestDrillPercentage::spinLimits()
{
    TAdminCourseDrillPercentageForm form;
    auto *back = form.findChild<QSpinBox *>(QStringLiteral("backPercentage"));
    auto *forward = form.findChild<QSpinBox *>(QStringLiteral("forwardPercentage"));
    QCOMPARE(back->maximum(), 99);
    QCOMPARE(back->minimum(), 0);
    QCOMPARE(forward->minimum(), 1);
    QCOMPARE(forward->maximum(), 100);
}

void TestDrillPercentage::picture()
{
    TCourseDrillPercentages drill;
    TAdminCourseDrillPercentageForm form;
    form.setCourseEntry(&drill);
    form.show();
    QVERIFY(form.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/drillpercentage.png")));
}

QTEST_MAIN(TestDrillPercentage)
#include "tst_drillpercentage.moc"
