/*
 * Builds the practise page on a fresh session filled with nine small topic groups and checks what
 * it shows and sends out. Each test first puts syllabi, and where needed class settings, into the
 * session, then constructs the page on it and reads the result from the page's widgets, its layout
 * or a spy on its signal. The session has to be filled before the page is constructed, because the
 * tests look at the page straight after that and never ask it to refresh. Page and session share
 * the chosen syllabus, so a choice made in the page's menu is checked on both sides.
 */
#include <QtTest>

#include "session/appsession.h"
#include "app/mainpagepractise.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/levels/level.h"
#include "drills/registeredtopic.h"
#include "drills/topicgroup.h"
#include "drills/topicmanager.h"
#include "reports/scorebarwidget.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "widgets/labelwidget.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QGridLayout>
#include <QImage>
#include <QMenu>
#include <QPushButton>

namespace {

// Topics 1001.. in nine groups of two; group g holds 1000 + 2g + 1 and + 2.
void fillTopics(TTopicManager &manager, int groupCount)
{
    for (int g = 0; g < groupCount; ++g) {
        auto *group = new TTopicGroup;
        group->appNum = 1;
        group->groupNum = g + 1;
        // Counts from 1, so with nine groups the last one gets 9, an index past the eight group
        // colours; the colour test at the end relies on that.
        group->groupIndex = g + 1;
        // The doubled ampersand is Qt's escape for a literal one in texts that take mnemonics; the
        // layout test expects the title to come out as "GROUP & 1".
        group->groupNameFormatted = QStringLiteral("Group && %1").arg(g + 1);
        for (int t = 1; t <= 2; ++t) {
            const int num = 1000 + 2 * g + t;
            auto *topic = new TGenericTopic(num);
            topic->topicNameFormatted = QStringLiteral("Topic %1").arg(num);
            topic->topicName = topic->topicNameFormatted;
            TTopicPtr ptr(topic);
            manager.registeredTopics.append(ptr);
            group->topics.append(ptr);
        }
        manager.groups.add(group);
    }
    // a group entry the manager does not know
    manager.groups.at(0)->topics.append(TTopicPtr(new TTopic(999)));
}

// Makes a syllabus with one level list per given topic, each holding a single default level. A
// topic left out of the list has no levels here, which is how the tests make the page hide it.
TSyllabus *syllabus(int num, const QString &name, const QList<int> &topics)
{
    auto *s = new TSyllabus;
    s->syllabusNum = num;
    s->name = name;
    s->copyright = QStringLiteral("(c) %1").arg(name);
    // The second country is the end of the system locale's name, for example GB from en_GB, so the
    // syllabus also lists the country of the machine that runs the test.
    s->countries = QStringList{QStringLiteral("US"), QLocale::system().name().right(2)};
    for (int t : topics) {
        auto *levels = new TLevelList;
        levels->topicNum = t;
        levels->add(new TLevel);
        s->topicLevels.add(levels);
    }
    return s;
}

// Collects the numbers of the topics whose labels are not hidden, over all groups. It asks
// isHidden() and not isVisible(), because most tests never show the page, and isVisible() is false
// for every child of a window that is not shown.
QList<int> shownTopics(const TMainPagePractise &page)
{
    QList<int> out;
    for (const TTopicGroupLabels *g : page.groups())
        for (auto it = g->labels().constBegin(); it != g->labels().constEnd(); ++it)
            if (!it.value()->isHidden())
                out << it.key();
    // Sorted so that the comparisons depend neither on the order of the groups nor on that of the
    // label map.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class TestPractisePage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so no syllabus,
    // class topic or menu choice carries over. The class starts on syllabus 15, which is why most
    // tests add a syllabus with that number.
    void init()
    {
        programSettings()->setAppNum(1);
        m_session.reset(new TAppSession);
        fillTopics(*m_session->topicManager(), 9);
        m_session->currentClass()->SYLLABUS_NUM = 15;
    }
    // Runs after the test function has returned, when its local page is already destroyed, so the
    // page never outlives the session it points to.
    void cleanup() { m_session.reset(); }

    // Where the sound device did not open the page says that nothing will
    // be heard; where it opened, it says nothing.
    void saysWhenNothingIsHeard_data()
    {
        QTest::addColumn<QString>("openError");
        QTest::addColumn<bool>("notice");
        QTest::newRow("device opens") << QString() << false;
        QTest::newRow("device fails") << QStringLiteral("Could not open the audio device") << true;
    }
    void saysWhenNothingIsHeard()
    {
        QFETCH(QString, openError);
        QFETCH(bool, notice);
        // Both instances must go before the factory is set: an instance that already exists would
        // keep its own devices, and the fake ones would not be used.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Synth")}); });
        // the fake devices stay for the tests after this one
        auto release = qScopeGuard([] {
            TAudioSystem::releaseInstance();
            TMidiSystem::release();
        });
        auto *device = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
        QVERIFY(device);
        // The error has to be in place before openMidiOutput() below, since the outcome of that
        // opening is what the page reports. The empty string of the first row stands for an
        // opening that succeeds.
        device->setOpenError(openError);
        // An empty hook takes the place of the audio system's sleeps, so the test does not wait
        // for them.
        TAudioSystem::instance()->setSleepHook([](int) {});
        TAudioSystem::instance()->openMidiOutput(nullptr);
        m_session->syllabi()->add(syllabus(15, QStringLiteral("Complete"), {1001}));
        TMainPagePractise page(61, m_session.get());
        // The notice can only count as visible once its window is shown; without this the failing
        // row could not pass.
        page.show();
        QCOMPARE(page.noSoundNotice()->isVisible(), notice);
        if (notice)
            QVERIFY(page.noSoundNotice()->text().contains(QLatin1String("No sound")));
    }

    void groupsLieInRowsOfFour()
    {
        m_session->syllabi()->add(syllabus(15, QStringLiteral("Complete"), {1001}));
        TMainPagePractise page(61, m_session.get());
        QCOMPARE(page.groups().size(), 9);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // One counter for each grid row from 0 to 3. Row 0 belongs to the syllabus button, so nine
        // groups in fours must give 0, 4, 4 and 1.
        QVector<int> perRow(4);
        for (TTopicGroupLabels *g : page.groups()) {
            page.grid()->getItemPosition(page.grid()->indexOf(g), &row, &column, &rowSpan, &columnSpan);
            QVERIFY(row >= 1);
            ++perRow[row];
        }
        QCOMPARE(perRow, QVector<int>({0, 4, 4, 1}));
        page.grid()->getItemPosition(page.grid()->indexOf(page.syllabusButton()), &row, &column, &rowSpan,
                                     &columnSpan);
        QCOMPARE(row, 0);
        QCOMPARE(columnSpan, 4);

        // each band is a full bar in its group's colour; the unknown topic has no label
        const TTopicGroupLabels *first = page.groups().first();
        QCOMPARE(first->scoreBar()->percent(), 100.0);
        QCOMPARE(first->scoreBar()->palette().color(QPalette::WindowText), first->group()->colour());
        QCOMPARE(first->title()->text(), QStringLiteral("GROUP & 1"));
        // Topic 999 was appended to this group in fillTopics() but never registered with the
        // manager, so only two labels are expected for its three topics.
        QCOMPARE(first->labels().keys(), QList<int>({1001, 1002}));
    }

    void oneSyllabusHasNoMenu()
    {
        m_session->syllabi()->add(syllabus(15, QStringLiteral("A & B"), {1001, 1003}));
        TMainPagePractise page(61, m_session.get());
        QVERIFY(!page.syllabusButton()->menu());
        QCOMPARE(page.syllabusButton()->text(), QStringLiteral("A && B"));   // shown as "A & B"
        QCOMPARE(page.copyright(), QStringLiteral("(c) A & B"));
        QCOMPARE(shownTopics(page), QList<int>({1001, 1003}));
        // a group whose topics are all hidden keeps its header
        QVERIFY(!page.groups().at(4)->isHidden());
        QVERIFY(!page.groups().at(4)->title()->isHidden());
    }

    void menuChoiceChangesTopics()
    {
        m_session->syllabi()->add(syllabus(15, QStringLiteral("Complete"), {1001, 1002}));
        m_session->syllabi()->add(syllabus(1000001, QStringLiteral("Rock & Pop"), {1005}));
        TMainPagePractise page(61, m_session.get());
        QMenu *menu = page.syllabusButton()->menu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QAction *rock = nullptr;
        // The entries are found by the syllabus number in their data, not by text or position, so
        // the test does not depend on the menu's order.
        for (QAction *a : menu->actions())
            if (a->data().toInt() == 1000001)
                rock = a;
        QVERIFY(rock);
        QCOMPARE(rock->text(), QStringLiteral("Rock && Pop"));
        QCOMPARE(shownTopics(page), QList<int>({1001, 1002}));
        // Emits the menu's signal directly, so the choice is made without opening a popup, which
        // would wait for input.
        menu->triggered(rock);
        QCOMPARE(page.syllabusNum(), 1000001);
        QCOMPARE(m_session->currentSyllabusNum(), 1000001);
        QCOMPARE(page.syllabusButton()->text(), QStringLiteral("Rock && Pop"));
        QCOMPARE(shownTopics(page), QList<int>({1005}));
    }

    void switchedOffTopicsAreHidden()
    {
        m_session->syllabi()->add(syllabus(15, QStringLiteral("Complete"), {1001, 1002, 1003}));
        // A class entry that is switched off hides its topic although the syllabus has it. Topics
        // 1001 and 1003 have no class entry at all and must stay shown.
        auto *off = new TClassTopic;
        off->TOPIC_NUM = 1002;
        off->TOPIC_ACTIVE = false;
        m_session->currentClass()->topics.add(off);
        TMainPagePractise page(61, m_session.get());
        QCOMPARE(shownTopics(page), QList<int>({1001, 1003}));
    }

    void unavailableSyllabusFallsBack_data()
    {
        QTest::addColumn<int>("classSyllabus");
        QTest::addColumn<QList<int>>("available");
        QTest::addColumn<int>("chosen");
        QTest::newRow("the class's") << 1000002 << QList<int>{15, 1000002} << 1000002;
        // Syllabus 15 is put last on purpose of the check: it must win by its number, not by its
        // place in the list.
        QTest::newRow("then 15") << 1000009 << QList<int>{1000002, 15} << 15;
        // Here the first one added also has the higher number, so picking the lowest number
        // instead of the first would fail.
        QTest::newRow("then the first") << 1000009 << QList<int>{1000003, 1000002} << 1000003;
    }

    void unavailableSyllabusFallsBack()
    {
        QFETCH(int, classSyllabus);
        QFETCH(QList<int>, available);
        QFETCH(int, chosen);
        for (int n : available)
            m_session->syllabi()->add(syllabus(n, QStringLiteral("S%1").arg(n), {1001}));
        m_session->currentClass()->SYLLABUS_NUM = classSyllabus;
        TMainPagePractise page(61, m_session.get());
        QCOMPARE(page.syllabusNum(), chosen);
    }

    void clickAsksForPracticeOnce()
    {
        m_session->syllabi()->add(syllabus(15, QStringLiteral("Complete"), {1001, 1004}));
        TMainPagePractise page(61, m_session.get());
        QSignalSpy spy(&page, &TAdminPage::showAdmin);
        TLabelWidget *label = page.groups().at(1)->labels().value(1004);
        QVERIFY(label);
        // Emitting the label's signal stands in for a mouse click, so only the path from the label
        // to showAdmin is tested. The count of one would show a label connected twice.
        emit label->clickedValue(1004);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 77);
        // The second argument carries the syllabus in use, here the class's 15, and the third the
        // topic clicked.
        QCOMPARE(spy.at(0).at(1).toULongLong(), 15ull);
        QCOMPARE(spy.at(0).at(2).toInt(), 1004);
    }

    // A student without a mouse: Tab reaches the topics, the arrows go from
    // one shown topic to the next (hidden ones and group edges passed), and
    // Enter or Space asks for practice as a click does.
    void keyboardChoosesATopic()
    {
        m_session->syllabi()->add(syllabus(15, QStringLiteral("Complete"), {1001, 1004}));
        TMainPagePractise page(61, m_session.get());
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks below need this.
        QApplication::setActiveWindow(&page);
        QSignalSpy spy(&page, &TAdminPage::showAdmin);
        TLabelWidget *first = page.groups().at(0)->labels().value(1001);
        TLabelWidget *other = page.groups().at(1)->labels().value(1004);
        QVERIFY(first && other);
        // Other widgets may take the focus before the topics do, so Tab is pressed until a topic
        // label has it, ten times at most. While nothing has the focus the key goes to the page
        // itself.
        for (int i = 0; i < 10 && !qobject_cast<TLabelWidget *>(QApplication::focusWidget()); ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &page, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY(first->property("hovered").toBool());
        // Down from 1001 must skip the hidden 1002 in the same group and the hidden 1003 at the
        // start of the next, and land on 1004.
        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), other);
        QVERIFY(!first->property("hovered").toBool());
        QTest::keyClick(other, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(2).toInt(), 1004);
        QTest::keyClick(other, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Space);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 77);
        QCOMPARE(spy.at(1).at(2).toInt(), 1001);
    }

    void bandsKeepGroupColoursUnderTheStyleSheet()
    {
        // The program's sheet gives every widget a text colour.
        qApp->setStyleSheet(QStringLiteral("QWidget { color: #2b3440; }"));
        m_session->syllabi()->add(syllabus(15, QStringLiteral("Complete"), {1001}));
        TMainPagePractise page(61, m_session.get());
        page.show();
        for (const TTopicGroupLabels *g : page.groups()) {
            TScoreBarWidget *bar = g->scoreBar();
            QCOMPARE(bar->palette().color(QPalette::WindowText), g->group()->colour());
            // The palette alone does not prove what is painted under a style sheet, so the middle
            // pixel of the drawn bar is compared too. The bar is full, so its middle lies in the
            // coloured part.
            const QImage picture = bar->grab().toImage();
            QCOMPARE(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)), g->group()->colour());
        }
        // A colour index outside 1 to 8 is light grey.
        QCOMPARE(page.groups().last()->group()->colour(), QColor(0xd0, 0xd0, 0xd0));
        qApp->setStyleSheet(QString());
    }

private:
    std::unique_ptr<TAppSession> m_session;
};

// The widgets and the style sheet test need a full QApplication, which this macro creates when Qt
// Widgets is in use.
QTEST_MAIN(TestPractisePage)
#include "tst_practisepage.moc"
