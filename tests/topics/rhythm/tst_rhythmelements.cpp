/*
 * Checks the rhythm elements drill, in which one short rhythm is played and picked from a set of
 * numbered buttons. The elements ticked in a level limit what next() may draw; the drawn element
 * then sets the simple or compound page of the window, the time signature and the MIDI events, and
 * is compared with answerElement when the answer is marked. Other tests carry the ticks and tempo
 * through the database row and through the level editor. The database is built once in
 * initTestCase() and shared by the tests that need it.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "core/random.h"
#include "leveleditors/selectrhythmelements.h"
#include "leveleditors/selectrhythmelementsbtn.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "tests/topics/rhythm/rhythmrig.h"
#include "theory/rhythmelements.h"
#include "topics/rhythm/rhythmtopics.h"
#include "topics/rhythm/srhyeledrill.h"
#include "topics/rhythm/srhyeledrillform.h"
#include "topics/rhythm/srhyelelevel.h"
#include "topics/rhythm/srhyeleleveleditor.h"

namespace {

struct DrillWithLevel {
    // Ticks the given element numbers, which index level->elements and so must lie below
    // RHYTHM_ELEMENT_COUNT. With no argument nothing is ticked, and next() then reports an error.
    explicit DrillWithLevel(const QList<int> &allowed = {}) : drill(&rhyEleTopic())
    {
        level = new TSRhyEleLevel(&drill);
        for (int n : allowed)
            level->elements[n] = true;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    // Returns the error text of the draw, empty when a question was made.
    QString next()
    {
        TTaskResult r;
        drill.startQuestion(r);
        return r.text();
    }
    TSRhyEleDrill drill;
    // Also held by the drill in topicLevels, so edits made here reach the next question.
    TSRhyEleLevel *level;
};

// Sounding notes of the first track and clicks of the others.
void countNotes(const TSMF &smf, int &drums, QList<int> &clickNotes, int &firstDrumTick)
{
    drums = 0;
    // Stays at -1 when the first track has no sounding note, which cannot be mistaken for a real
    // tick.
    firstDrumTick = -1;
    clickNotes.clear();
    for (const TMidiEvent &e : smf.events) {
        // A note-on with velocity zero is a release in MIDI and would otherwise double the counts.
        if (e.type != metNoteOn || e.data2() == 0)
            continue;
        if (e.trackNumber == 1) {
            // Takes the first match in list order, which is the earliest drum note as long as the
            // events are in time order.
            if (firstDrumTick < 0)
                firstDrumTick = e.tick;
            ++drums;
        } else {
            clickNotes << e.data1();
        }
    }
}

} // namespace

class TestRhythmElements : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelCheck_data();
    void levelCheck();
    void levelRowRoundTrip();
    void editorTripletRule();
    void questionsDrawAllowedElements();
    void windowShowsOneKind_data();
    void windowShowsOneKind();
    void countIn_data();
    void countIn();
    void marking();
    void suppliedLevels();

private:
    // One database for the whole run. levelRowRoundTrip() also writes to it, under level numbers
    // of its own.
    TFirebirdFixture fx;
};

void TestRhythmElements::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadRhythmData(fx.database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestRhythmElements::levelCheck_data()
{
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QString>("message");
    // The rows show the order of the rules: fewer than two elements in all gives this message, and
    // after that each kind that is present needs at least two. One of each kind breaks both later
    // rules, and the simple time message comes first.
    const QString two = QStringLiteral("You must select at least two elements!");
    const QString simple = QStringLiteral("You must select at least two simple time rhythm elements!");
    const QString compound = QStringLiteral("You must select at least two compound time rhythm elements!");
    QTest::newRow("new level") << QList<int>() << two;
    QTest::newRow("one element") << QList<int>({3}) << two;
    QTest::newRow("one of each kind") << QList<int>({0, 10}) << simple;
    // The two kinds do not form separate number ranges: 26 and 33 are simple, while 25 and 34 are
    // compound.
    QTest::newRow("one simple, two compound") << QList<int>({26, 10, 50}) << simple;
    QTest::newRow("two simple, one compound") << QList<int>({0, 33, 25}) << compound;
    QTest::newRow("two simple") << QList<int>({0, 33}) << QString();
    QTest::newRow("two compound") << QList<int>({10, 34}) << QString();
    QTest::newRow("two of each kind") << QList<int>({7, 9, 11, 12}) << QString();
}

void TestRhythmElements::levelCheck()
{
    QFETCH(QList<int>, elements);
    QFETCH(QString, message);
    DrillWithLevel d(elements);
    QCOMPARE(d.level->check(), message);
}

void TestRhythmElements::levelRowRoundTrip()
{
    QSqlQuery raw(fx.database());
    // The level and its row of values are both inserted before save() is called for that number.
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000251, 15, 225, 'T')"));
    QVERIFY(raw.exec("INSERT INTO S_RHYELE (LEVEL_DEF_NUM) VALUES (1000251)"));
    DrillWithLevel d({0, 26, 50});
    d.level->levelNum = 1000251;
    // A tempo outside the editor's range is kept as it is.
    d.level->simpTempo = 400;
    // The fields were assigned directly, so the level is marked as changed by hand before it is
    // saved.
    d.level->rowModified = true;
    TTaskResult r;
    QVERIFY2(d.level->save(r, fx.database(), QStringLiteral("S_RHYELE")), qPrintable(r.text()));
    // Starts with nothing ticked, so each tick found later must have come from the database.
    DrillWithLevel back;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(1000251, 225, QStringLiteral("S_RHYELE"));
    TSqlQuery row;
    // The order matters: the batch is fetched, then asked for this level's row, then moved to it.
    // Each && stops the chain at the first failure.
    QVERIFY(batch.fetch(r, false) && batch.query(r, row, 1000251, QStringLiteral("S_RHYELE")) && row.next());
    back.level->readValues(row);
    // Compares all elements and not just the three that were set, so a value stored under the
    // wrong number is noticed too.
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        QCOMPARE(back.level->elements[n], n == 0 || n == 26 || n == 50);
    QCOMPARE(back.level->simpTempo, 400);
    // A fresh row reads as no element at tempo 60.
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000252, 15, 225, 'U')"));
    QVERIFY(raw.exec("INSERT INTO S_RHYELE (LEVEL_DEF_NUM) VALUES (1000252)"));
    // The insert named nothing but the key, so these values come from the database itself.
    QVERIFY(raw.exec("SELECT SIMP_TEMPO, ELEMENT_0, ELEMENT_50 FROM S_RHYELE WHERE LEVEL_DEF_NUM = 1000252") && raw.next());
    QCOMPARE(raw.value(0).toInt(), 60);
    QCOMPARE(raw.value(1).toInt(), 0);
    QCOMPARE(raw.value(2).toInt(), 0);
}

void TestRhythmElements::editorTripletRule()
{
    TSRhyEleLevelEditor editor;
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(editor.tempoBox()->minimum(), 30);
    QCOMPARE(editor.tempoBox()->maximum(), 360);
    // Element 7, the quaver triplet, and element 10, the three quavers of compound time, exclude
    // each other in a level.
    QCheckBox *triplet = editor.elements()->elementBox(7);
    QCheckBox *quavers = editor.elements()->elementBox(10);
    QVERIFY(triplet && quavers);
    quavers->click();
    QVERIFY(quavers->isChecked());
    triplet->click();
    // Accepts either way of keeping the rule: the click was ignored because the triplet is
    // disabled, or it unticked the quavers.
    QVERIFY(!triplet->isEnabled() || !quavers->isChecked());
    quavers->click();
    QVERIFY(!quavers->isChecked());
    triplet->click();
    QVERIFY(triplet->isChecked());
    QVERIFY(!quavers->isChecked());
    QVERIFY(!quavers->isEnabled());
    triplet->click();
    QVERIFY(!triplet->isChecked());
    QVERIFY(quavers->isEnabled() && triplet->isEnabled());
    // The same rule from the other side: ticking the quavers must block the triplet.
    quavers->click();
    QVERIFY(quavers->isChecked());
    QVERIFY(!triplet->isEnabled());

    // A level with the triplet shows three quavers disabled.
    DrillWithLevel t({7, 0});
    editor.setLevel(&t.drill);
    editor.readLevel();
    QVERIFY(triplet->isChecked() && triplet->isEnabled());
    QVERIFY(!quavers->isEnabled());

    // Holds neither 7 nor 10, so reading it must enable both boxes again after the triplet level
    // disabled one.
    DrillWithLevel d({0, 3, 26, 11, 12});
    d.level->simpTempo = 72;
    editor.setLevel(&d.drill);
    editor.readLevel();
    QVERIFY(quavers->isEnabled() && triplet->isEnabled());
    QCOMPARE(editor.tempoBox()->value(), 72);
    editor.elements()->setElementChecked(3, false);
    editor.elements()->setElementChecked(40, true);
    // The spin box limits 500 to its maximum of 360, and that is the value writeLevel() stores.
    editor.tempoBox()->setValue(500);
    editor.writeLevel();
    QCOMPARE(d.level->simpTempo, 360);
    QList<int> ticked;
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        if (d.level->elements[n])
            ticked << n;
    // The level had 0, 3, 11, 12 and 26; 3 was removed and 40 added. The loop collects the numbers
    // in ascending order.
    QCOMPARE(ticked, QList<int>({0, 11, 12, 26, 40}));
    editor.resize(760, 520);
    editor.show();
    grabToBuildTree(&editor, QStringLiteral("rhythm_elements_editor"));
}

void TestRhythmElements::questionsDrawAllowedElements()
{
    DrillWithLevel d({4, 7, 40, 41});
    d.level->simpTempo = 66;
    QSet<int> seen;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        seen << d.drill.element;
        QCOMPARE(d.drill.simpleTime, isSimpleTimeElement(d.drill.element));
        // Describes the level, not the drawn element, so it must stay true when a simple element
        // such as 7 comes up.
        QVERIFY(d.drill.hasCompoundElements);
        QCOMPARE(d.drill.tempo, 66);
        QCOMPARE(d.drill.questionSmf.tempo(), 66);
        QVERIFY(!d.drill.tempoVisible);
        QCOMPARE(d.drill.answerElement, -1);
    }
    // Equality checks both directions: nothing outside the level was drawn, and all four elements
    // turned up within 60 seeds.
    QCOMPARE(seen, QSet<int>({4, 7, 40, 41}));
    d.drill.element = 7;
    QCOMPARE(d.drill.questionInformation(), QStringLiteral("Element is 7"));
    // With no element ticked there is nothing to draw, so an error text is expected.
    DrillWithLevel none;
    QVERIFY(!none.next().isEmpty());
}

void TestRhythmElements::windowShowsOneKind_data()
{
    QTest::addColumn<QList<int>>("allowed");
    QTest::newRow("simple only") << QList<int>({0, 3, 26});
    QTest::newRow("compound only") << QList<int>({10, 17, 34});
    QTest::newRow("both kinds") << QList<int>({0, 3, 10, 17});
}

void TestRhythmElements::windowShowsOneKind()
{
    QFETCH(QList<int>, allowed);
    TRhythmRig rig;
    DrillWithLevel d(allowed);
    TSRhyEleDrillForm form(&d.drill);
    form.show();
    TSelectRhythmElementsBtn *buttons = form.elementButtons();
    for (quint32 seed = 1; seed <= 12; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        form.showQuestion();
        // Page 0 holds the simple time buttons and page 1 the compound ones.
        QCOMPARE(buttons->pages()->currentIndex(), d.drill.simpleTime ? 0 : 1);
        for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n) {
            QPushButton *b = buttons->elementButton(n);
            QVERIFY(b);
            // A button needs both conditions. With 0, 3, 10 and 17 allowed and 10 drawn, only 10
            // and 17 are enabled, so the page cannot offer an element of the other kind.
            const bool expected = allowed.contains(n) && isSimpleTimeElement(n) == d.drill.simpleTime;
            QVERIFY2(b->isEnabled() == expected, qPrintable(QString::number(n)));
            // From the second seed on, this also shows that the choice made for the previous
            // question was cleared.
            QVERIFY(!b->isChecked());
        }
        QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You have not selected an answer!"));
        // An element number of -1 stands for no choice, so the answer must remain unset.
        emit buttons->elementClicked(-1);
        QCOMPARE(d.drill.answerElement, -1);
        emit buttons->elementClicked(d.drill.element);
        QCOMPARE(d.drill.answerElement, d.drill.element);
        QCOMPARE(form.incompleteAnswerText(), QString());
    }
    QCOMPARE(form.instructions()->text(), QStringLiteral("Identify the played rhythm element."));
    // Four elements occur in the row with both kinds only, so the picture is taken once.
    if (allowed.size() == 4) {
        QVERIFY(form.minimumHeight() >= 500);
        grabToBuildTree(&form, QStringLiteral("rhythm_elements_window"));
    }
}

void TestRhythmElements::countIn_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("beats");
    QTest::addColumn<int>("barTicks");
    // A crotchet lasts 256 ticks, so a bar of 2/4 is 2 x 256 = 512 and a bar of 6/8 is 6 x 128 =
    // 768.
    QTest::newRow("quaver triplet in 2/4") << 7 << 2 << 512;
    // The count-in of 6/8 clicks every quaver.
    QTest::newRow("three quavers in 6/8") << 10 << 6 << 768;
}

void TestRhythmElements::countIn()
{
    QFETCH(int, element);
    QFETCH(int, beats);
    QFETCH(int, barTicks);
    // A single element would fail the level check, but a question can still be drawn, and its
    // outcome is certain without a seed.
    DrillWithLevel d({element});
    d.level->simpTempo = 50;
    d.drill.drillOptions.drumNumber = 38;
    // The two click sounds differ so that the check below can tell them apart: every click must be
    // the start sound, 76, and none the beat sound, 77.
    d.drill.drillOptions.metronomeStart = 76;
    d.drill.drillOptions.metronomeBeat = 77;
    QCOMPARE(d.next(), QString());
    const TSMF &smf = d.drill.questionSmf;
    QCOMPARE(smf.tempo(), 50);
    QCOMPARE(smf.timeSig(), int(isSimpleTimeElement(element) ? TTimeSigClass::ts24 : TTimeSigClass::ts68));
    int drums = 0, first = 0;
    QList<int> clicks;
    countNotes(smf, drums, clicks, first);
    // Both elements under test consist of three notes.
    QCOMPARE(drums, 3);
    QVERIFY(!clicks.isEmpty());
    for (int note : clicks)
        QCOMPARE(note, 76);
    // The number of clicks equals one bar of count-in, so none sound during the element itself.
    QCOMPARE(clicks.size(), beats);
    // The element starts exactly one bar in, straight after the count-in.
    QCOMPARE(first, barTicks);
    for (const TMidiPlayNote &n : d.drill.playNotes)
        if (n.isSounding())
            QCOMPARE(int(n.noteNum), 60);
}

void TestRhythmElements::marking()
{
    DrillWithLevel d({0, 3});
    seedRandom(4);
    QCOMPARE(d.next(), QString());
    QWidget parent;
    d.drill.answerElement = d.drill.element;
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    TResultForm *page = d.drill.createResultWidget(&parent);
    QVERIFY(page);
    // A right answer shows the question alone; the lower score is for comparing a wrong one.
    QVERIFY(page->lowerNotation()->isHidden());
    QCOMPARE(page->upperNotation()->partCount(), 1);
    QCOMPARE(page->upperNotation()->partAt(0)->staffLines, 1);
    // The level has two elements, so the one that was not drawn is a wrong answer whichever came
    // up.
    d.drill.answerElement = d.drill.element == 0 ? 3 : 0;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QVERIFY(!d.drill.answerSmf.events.isEmpty());
    page = d.drill.createResultWidget(&parent);
    QVERIFY(!page->lowerNotation()->isHidden());
    TMidiPlayNoteList shown;
    page->lowerNotation()->partAt(0)->getPlayNotes(shown, 0);
    int sounding = 0;
    for (const TMidiPlayNote &n : shown)
        sounding += n.isSounding() ? 1 : 0;
    // Element 0 has two sounding notes and element 3 has four, so the count shows that the lower
    // score displays the chosen answer and not the question.
    QCOMPARE(sounding, d.drill.answerElement == 0 ? 2 : 4);
}

void TestRhythmElements::suppliedLevels()
{
    // The leading :: reaches the free function, which this member function of the same name would
    // hide.
    const QList<int> levels = ::suppliedLevels(fx.database(), TSRhyEleTopic::TopicNum);
    QVERIFY(levels.size() >= 8);
    for (int num : levels) {
        DrillWithLevel d;
        TTaskResult r;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(num, 225, QStringLiteral("S_RHYELE"));
        TSqlQuery row;
        QVERIFY(batch.fetch(r, false) && batch.query(r, row, num, QStringLiteral("S_RHYELE")) && row.next());
        d.level->levelNum = num;
        d.level->readValues(row);
        QString error = d.level->check();
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(error)));
        // Supplied levels bypass the editor, so its rule that 7 and 10 exclude each other is
        // checked on the data as well.
        QVERIFY(!(d.level->elements[7] && d.level->elements[10]));
        // Goes beyond check() by generating questions from the level; the reason for a failure is
        // left in r.
        QVERIFY2(d.drill.checkQuestionGeneration(r, QStringLiteral("Rhythm Elements")),
                 qPrintable(QStringLiteral("%1: %2").arg(num).arg(r.text())));
    }
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 5 and TOPIC_NUM = 225"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 5);
}

QTEST_MAIN(TestRhythmElements)
#include "tst_rhythmelements.moc"
