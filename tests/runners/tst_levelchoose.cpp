#include <QtTest>

#include "app/appsession.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "runners/levelchooseform.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "users/user.h"
#include "widgets/listwidget.h"
#include "widgets/textedit.h"

namespace {

const int kSyllabus = 15;

class TTestSession : public TAppSession
{
public:
    TTestSession() : TAppSession(false) {}
    QSharedPointer<TSyllabusList> syllabi() override { return list; }
    QSharedPointer<TSyllabusList> list{new TSyllabusList};
};

TLevel *makeLevel(int num, int seq, bool testOnly)
{
    auto *level = new TLevel;
    level->levelDefNum = num;
    level->levelSeqNum = seq;
    level->levelName = QStringLiteral("Level %1").arg(num);
    level->levelDesc = QStringLiteral("About %1").arg(num);
    level->testOnly = testOnly;
    return level;
}

} // namespace

class TestLevelChoose : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsPractisableLevels_data();
    void listsPractisableLevels();
    void startRefusesWithoutLevels_data();
    void startRefusesWithoutLevels();
    void doubleClickStarts_data();
    void doubleClickStarts();

private:
    // The syllabus holds topic levels 101..104 in order; 102 is for tests only.
    void addSyllabus(bool withLevels);
    TfrmLevelSyllabusChoose *makeForm(int syllabusNum);

    TTestSession *session = nullptr;
    TFixtureDrill *drill = nullptr;
    QSharedPointer<TClass> cls;
    QSharedPointer<TUser> user;
    QStringList boxes;
};

void TestLevelChoose::initTestCase()
{
    fixtureTopic();
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        boxes << box.text;
        return QMessageBox::Ok;
    });
}

void TestLevelChoose::init()
{
    session = new TTestSession;
    drill = new TFixtureDrill(fixtureTopic(), nullptr);
    cls.reset(new TClass);
    cls->CLASS_NUM = 1;
    cls->SYLLABUS_NUM = kSyllabus;
    user.reset(new TUser);
    user->USER_NUM = 1000200;
    drill->setClass(cls);
    drill->setUser(user);
    boxes.clear();
}

void TestLevelChoose::cleanup()
{
    delete drill;
    drill = nullptr;
    delete session;
    session = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestLevelChoose::addSyllabus(bool withLevels)
{
    auto *syllabus = new TSyllabus;
    syllabus->syllabusNum = kSyllabus;
    syllabus->name = QStringLiteral("Standard");
    auto *levels = new TLevelList;
    levels->syllabusNum = kSyllabus;
    levels->topicNum = FIXTURE_TOPIC_NUM;
    if (withLevels) {
        levels->add(makeLevel(101, 1, false));
        levels->add(makeLevel(102, 2, true));
        levels->add(makeLevel(103, 3, false));
        levels->add(makeLevel(104, 4, false));
    } else {
        levels->add(makeLevel(102, 1, true));
    }
    syllabus->topicLevels.add(levels);
    session->list->add(syllabus);
}

TfrmLevelSyllabusChoose *TestLevelChoose::makeForm(int syllabusNum)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, nullptr, session, nullptr);
}

void TestLevelChoose::listsPractisableLevels_data()
{
    QTest::addColumn<int>("classLevel");
    QTest::addColumn<int>("progressLevel");
    QTest::addColumn<int>("syllabusArg");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("current");

    const QStringList all{"Level 101", "Level 103", "Level 104"};
    QTest::newRow("no class level") << 0 << 0 << kSyllabus << all << 0;
    QTest::newRow("class minimum") << 103 << 0 << kSyllabus << QStringList{"Level 103", "Level 104"} << 0;
    QTest::newRow("class level not in syllabus") << 999 << 0 << kSyllabus << all << 0;
    QTest::newRow("progress preselected") << 0 << 104 << kSyllabus << all << 2;
    QTest::newRow("progress below class minimum") << 104 << 101 << kSyllabus << QStringList{"Level 104"} << 0;
    QTest::newRow("class syllabus when none given") << 0 << 103 << 0 << all << 1;
}

void TestLevelChoose::listsPractisableLevels()
{
    QFETCH(int, classLevel);
    QFETCH(int, progressLevel);
    QFETCH(int, syllabusArg);
    QFETCH(QStringList, rows);
    QFETCH(int, current);

    addSyllabus(true);
    if (classLevel)
        cls->setMinimumLevel(FIXTURE_TOPIC_NUM, kSyllabus, classLevel);
    if (progressLevel)
        user->progress[kSyllabus][FIXTURE_TOPIC_NUM] = progressLevel;

    QScopedPointer<TfrmLevelSyllabusChoose> form(makeForm(syllabusArg));
    QCOMPARE(form->syllabusNum, kSyllabus);
    QStringList shown;
    for (int i = 0; i < form->levelListBox->count(); ++i)
        shown << form->levelListBox->item(i)->text();
    QCOMPARE(shown, rows);
    QCOMPARE(drill->levels.count(), rows.count());
    QCOMPARE(form->levelListBox->currentRow(), current);
    QVERIFY(form->levelListBox->currentItem()->isSelected());
    QCOMPARE(form->memoLevelInfo->toPlainText(), QStringLiteral("About %1").arg(rows.at(current).mid(6)));
    QCOMPARE(form->btnStart->text(), QStringLiteral("&Start"));
}

void TestLevelChoose::startRefusesWithoutLevels_data()
{
    QTest::addColumn<int>("syllabusArg");
    QTest::addColumn<QString>("warning");

    QTest::newRow("only test levels") << kSyllabus
        << QStringLiteral("There are no levels defined for this syllabus and topic to practise with!");
    QTest::newRow("unknown syllabus") << 77
        << QStringLiteral("You must pick a syllabus before you can start practising!");
}

void TestLevelChoose::startRefusesWithoutLevels()
{
    QFETCH(int, syllabusArg);
    QFETCH(QString, warning);

    addSyllabus(false);
    QScopedPointer<TfrmLevelSyllabusChoose> form(makeForm(syllabusArg));
    QSignalSpy finished(form.data(), &TKorvunShowForm::finished);
    form->show();
    QCOMPARE(form->levelListBox->count(), 0);
    form->btnStart->click();
    QCOMPARE(boxes, QStringList{warning});
    QCOMPARE(finished.count(), 0);
    QVERIFY(form->isVisible());
}

void TestLevelChoose::doubleClickStarts_data()
{
    QTest::addColumn<bool>("changeRow");
    QTest::addColumn<bool>("starts");
    QTest::newRow("click on the double-clicked row") << false << true;
    QTest::newRow("click after another row was chosen") << true << false;
}

// Starting reads the levels; without a database that fails and ends the form with 0.
void TestLevelChoose::doubleClickStarts()
{
    QFETCH(bool, changeRow);
    QFETCH(bool, starts);

    addSyllabus(true);
    QScopedPointer<TfrmLevelSyllabusChoose> form(makeForm(kSyllabus));
    QSignalSpy finished(form.data(), &TKorvunShowForm::finished);
    form->show();
    form->on_levelListBox_itemDoubleClicked();
    if (changeRow)
        form->levelListBox->setCurrentRow(1);
    form->on_levelListBox_clicked();
    QCOMPARE(finished.count(), 0);
    if (starts)
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    else
        QTest::qWait(200);
    QCOMPARE(finished.count(), starts ? 1 : 0);
    if (starts) {
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(boxes.at(0).startsWith(QStringLiteral("There was a problem loading the level information")));
    } else {
        QVERIFY(boxes.isEmpty());
    }
}

QTEST_MAIN(TestLevelChoose)
#include "tst_levelchoose.moc"
