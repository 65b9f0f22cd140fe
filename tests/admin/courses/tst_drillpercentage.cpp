/*
 * Drives the drill percentage form through its named spin boxes and check boxes and checks what
 * closing it does to the drill entry behind it. A test gets a fresh record from newDrill(), hands
 * it to a form, edits the child widgets and calls closeForm(), whose result tells whether the form
 * accepted the close. init() installs a message box hook, so the form's complaints collect in
 * boxes and the test runs on without a user. Other tests cover the fixed boxes, the spin ranges,
 * the percent sign by language and a picture of the form.
 */
#include <QtTest>
#include <QCheckBox>
#include <QCloseEvent>
#include <QSpinBox>

#include "admin/courses/coursedrillpercentageform.h"
#include "courses/courseentry.h"
#include "courses/courselist.h"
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
    void percentSignInTheLanguage();
    void picture();

private:
    bool closeForm(TAdminCourseDrillPercentageForm &form);
    // a course with one drill entry of default settings
    TCourseEntryDrill *newDrill();
    TCourse course;
    // Forms get a bare pointer to this entry. newDrill() replaces it, so a drill obtained from an
    // earlier call must not be read afterwards.
    std::unique_ptr<TCourseEntry> entry;
    QList<TMessageBoxRecord> boxes;
};

void TestDrillPercentage::init()
{
    boxes.clear();
    // Answering Ok at once lets a refused close return to the test, which then reads the title and
    // text from the stored record.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r;
        return QMessageBox::Ok;
    });
}

void TestDrillPercentage::cleanup()
{
    // The hook captures this object, so it is taken out again after each test.
    setMessageBoxHook({});
}

TCourseEntryDrill *TestDrillPercentage::newDrill()
{
    entry.reset(new TCourseEntry);
    entry->setEntryType(TCourseEntry::ekLevelDrill);
    return entry->ensureDrill();
}

// Delivers the close event directly, so the result is the form's own decision. A QCloseEvent
// starts out accepted; false therefore means that the form called ignore() on it.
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
    // The comparison is strict: 50 is not smaller than 50, so equal scores are refused.
    QTest::newRow("equal scores") << 50 << 50 << QStringList() << "Your backwards percentage must be smaller than your forward pecentage!";
    QTest::newRow("no backward action") << 40 << 80 << QStringList({"backRepeatDrills", "backContinue"})
                                        << "You have not enabled any backward actions!";
    QTest::newRow("no stationary action") << 40 << 80 << QStringList({"stationaryRepeatDrills", "stationaryContinue"})
                                          << "You have not enabled any stationary actions!";
    // This row breaks two rules at once, 90 against 80 and both backward boxes cleared. The score
    // message is the one expected, which fixes the order of the checks.
    QTest::newRow("scores first") << 90 << 80 << QStringList({"backRepeatDrills", "backContinue"})
                                  << "Your backwards percentage must be smaller than your forward pecentage!";
}

void TestDrillPercentage::rules()
{
    QFETCH(int, back);
    QFETCH(int, forward);
    QFETCH(QStringList, cleared);
    QFETCH(QString, message);
    TCourseEntryDrill &drill = *newDrill();
    TAdminCourseDrillPercentageForm form;
    form.setCourseEntry(&course, entry.get());
    form.show();
    form.findChild<QSpinBox *>(QStringLiteral("backPercentage"))->setValue(back);
    form.findChild<QSpinBox *>(QStringLiteral("forwardPercentage"))->setValue(forward);
    // The strings are object names of check boxes on the form; a misspelt one would give a null
    // pointer here.
    for (const QString &name : cleared)
        form.findChild<QCheckBox *>(name)->setChecked(false);
    QVERIFY(!closeForm(form));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Error"));
    QCOMPARE(boxes.first().text, message);
    QVERIFY(form.isVisible());
    // A refused close must leave the record alone. The drill starts at 50, while the spin box
    // holds 40 or 90 in the last three rows, so a value written too early would show.
    QVERIFY(!drill.modified);
    QCOMPARE(drill.PERC_BACKWARD, 50);
}

void TestDrillPercentage::resetQuestionsFixed()
{
    TCourseEntryDrill &drill = *newDrill();
    // The box starts out checked, so a record value of false makes the loading visible: it must
    // turn unchecked while staying disabled.
    drill.PERC_RESET_QUESTIONS = false;
    TAdminCourseDrillPercentageForm form;
    auto *reset = form.findChild<QCheckBox *>(QStringLiteral("resetQuestions"));
    QVERIFY(reset->isChecked());
    QVERIFY(!reset->isEnabled());
    form.setCourseEntry(&course, entry.get());
    // shown with the record's value, never changed here
    QVERIFY(!reset->isChecked());
    QVERIFY(!reset->isEnabled());
    QVERIFY(!form.findChild<QCheckBox *>(QStringLiteral("forwardContinue"))->isEnabled());
    // The form is not shown in this test, and isVisible() would be false for any child. isHidden()
    // tells whether this box itself was hidden.
    QVERIFY(form.findChild<QCheckBox *>(QStringLiteral("backLessons"))->isHidden());
}

void TestDrillPercentage::validCloseMarksModified()
{
    TCourseEntryDrill &drill = *newDrill();
    drill.PERC_BACKWARD = 30;
    drill.PERC_FORWARD = 90;
    drill.PERC_S_CONTINUE = true;
    drill.PERC_F_REPEAT = false;
    // Cleared after the fields are set, so a true flag later on can come from the form alone.
    drill.modified = false;
    TAdminCourseDrillPercentageForm form;
    form.setCourseEntry(&course, entry.get());
    form.show();
    QCOMPARE(form.findChild<QSpinBox *>(QStringLiteral("forwardPercentage"))->value(), 90);
    form.findChild<QSpinBox *>(QStringLiteral("backPercentage"))->setValue(45);
    form.findChild<QCheckBox *>(QStringLiteral("forwardRepeatDrills"))->setChecked(true);
    QVERIFY(closeForm(form));
    QVERIFY(boxes.isEmpty());
    QVERIFY(drill.modified);
    QCOMPARE(drill.PERC_BACKWARD, 45);
    QVERIFY(drill.PERC_F_REPEAT);
    // This box was not touched on the form, so the value must survive the trip from record to
    // widgets and back.
    QVERIFY(drill.PERC_S_CONTINUE);
    // unchanged values mark the record too
    TCourseEntryDrill &same = *newDrill();
    same.modified = false;
    TAdminCourseDrillPercentageForm again;
    again.setCourseEntry(&course, entry.get());
    QVERIFY(closeForm(again));
    QVERIFY(same.modified);
}

void TestDrillPercentage::withoutEntryStaysOpen()
{
    TAdminCourseDrillPercentageForm form;
    // With no entry set there is nothing to store, and the form must refuse the close without
    // crashing.
    QVERIFY(!closeForm(form));
    // an entry that is not a drill has no percentages either
    TCourseEntry lesson;
    lesson.setEntryType(TCourseEntry::ekLesson);
    form.setCourseEntry(&course, &lesson);
    QVERIFY(!closeForm(form));
}

void TestDrillPercentage::spinLimits()
{
    TAdminCourseDrillPercentageForm form;
    auto *back = form.findChild<QSpinBox *>(QStringLiteral("backPercentage"));
    auto *forward = form.findChild<QSpinBox *>(QStringLiteral("forwardPercentage"));
    // The two ranges are shifted by one, so a valid partner exists at both ends: 0 goes with 1,
    // and 99 with 100.
    QCOMPARE(back->maximum(), 99);
    QCOMPARE(back->minimum(), 0);
    QCOMPARE(forward->minimum(), 1);
    QCOMPARE(forward->maximum(), 100);
}

// The percentages read "80 %" in French, "80%" in English, again after a switch.
void TestDrillPercentage::percentSignInTheLanguage()
{
    // Set before the form is built, because the suffix is checked straight after construction,
    // with no event sent.
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    TAdminCourseDrillPercentageForm form;
    auto *back = form.findChild<QSpinBox *>(QStringLiteral("backPercentage"));
    auto *forward = form.findChild<QSpinBox *>(QStringLiteral("forwardPercentage"));
    // U+00A0 is the no-break space that French puts before the sign.
    const QString french = QString(QChar(0x00A0)) + QLatin1Char('%');
    QCOMPARE(back->suffix(), french);
    QCOMPARE(forward->suffix(), french);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // Changing the default locale does not notify widgets, so the event is sent by hand to make
    // the form work out its suffixes again.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&form, &change);
    QCOMPARE(back->suffix(), QStringLiteral("%"));
    QCOMPARE(forward->suffix(), QStringLiteral("%"));
}

void TestDrillPercentage::picture()
{
    newDrill();
    TAdminCourseDrillPercentageForm form;
    form.setCourseEntry(&course, entry.get());
    form.show();
    // save() returns false if the file cannot be written, so the test needs write access to the
    // program's directory.
    QVERIFY(form.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/drillpercentage.png")));
}

QTEST_MAIN(TestDrillPercentage)
#include "tst_drillpercentage.moc"
