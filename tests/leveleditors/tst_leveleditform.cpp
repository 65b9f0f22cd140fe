/*
 * Runs the level editing form against a test database and checks when it asks, when it saves and
 * when it leaves the data alone. makeDrill loads supplied levels into a drill, a TLevelEditForm
 * opens on the drill's current level, and the tests change the editor, switch levels or close the
 * form, then compare the drill with the stored rows. A message box hook records each question and
 * returns the prepared answer, so no dialog waits for a user. The database is created once for the
 * run, so what one test saves is still there for the next.
 */
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

#include "widgets/forms.h"
#include "core/taskresult.h"
#include "drills/drilloptions.h"
#include "drills/levels/level.h"
#include "leveleditors/leveleditform.h"
#include "leveleditors/leveleditor.h"
#include "leveleditors/selectintervalsgrid.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/interval.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintcomdrill.h"
#include "topics/intervals/sintcomlevel.h"
#include "topics/intervals/sintcomleveleditor.h"
#include "topics/intervals/sintrecdrill.h"
#include "topics/intervals/sintrecleveleditor.h"
#include "widgets/combobox.h"

using I = TIntervalNameClass;

namespace {
// Returned by reference, so the hook appends to the same list that the tests read and clear.
QList<TMessageBoxRecord> &boxes()
{
    static QList<TMessageBoxRecord> list;
    return list;
}
// The button the hook returns for the next boxes. A test sets it before the action that raises the
// question, and init puts it back to Ok.
QMessageBox::StandardButton &answer()
{
    static QMessageBox::StandardButton button = QMessageBox::Ok;
    return button;
}

// A stand-in for the program's drill options widget: the instrument number.
class TInstrumentOptionsEditor : public ILevelOptionsEditor
{
public:
    // The spin box belongs to the parent widget, which deletes it; this class just points to it.
    // setValue clamps to the range, so the numbers used below have to lie within 0 to 200.
    explicit TInstrumentOptionsEditor(QWidget *parent) : box(new QSpinBox(parent)) { box->setRange(0, 200); }
    QWidget *widget() override { return box; }
    void showOptions(const TDrillOptions &options) override { box->setValue(options.instrumentNumber); }
    // The modified flag is raised on a real difference and is not cleared otherwise, so a change
    // noted earlier is not lost.
    void getOptions(TDrillOptions &options) override
    {
        if (options.instrumentNumber != box->value()) {
            options.instrumentNumber = box->value();
            options.optionsModified = true;
        }
    }
    void retranslate() override {}
    QSpinBox *box;
};
}

class TestLevelEditForm : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;

    // Gives -1 when the query fails, so that an error cannot pass for a level with no intervals,
    // which is 0.
    int intervalRows(int levelNum)
    {
        QSqlQuery q(fx.database());
        if (!q.exec(QStringLiteral("select count(*) from L_INTERVAL where LEVEL_DEF_NUM = %1").arg(levelNum)) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // A drill of the topic over its first supplied levels of syllabus 15.
    template <class Drill>
    Drill *makeDrill(TRegisteredTopic &topic, int count)
    {
        // The caller owns the returned drill. As the drill's list owns its levels, deleting the
        // drill on a failure frees those already added; a level that could not be read is not in
        // the list yet and is deleted by itself.
        auto *drill = new Drill(&topic);
        drill->levels.setOwnsItems(true);
        for (int i = 1; i <= count; ++i) {
            auto *level = new TLevel;
            TTaskResult r;
            // Level numbers are the topic number times 1000 plus a running number from 1. Topic
            // 201 has 201001, 201002 and so on, and 201002 ends up at index 1.
            if (!level->read(r, fx.database(), topic.topicNum * 1000 + i, false)) {
                delete level;
                delete drill;
                return nullptr;
            }
            drill->levels.add(level);
        }
        TTaskResult r;
        if (!drill->readTopicLevel(r, fx.database())) {
            qWarning() << r.text();
            delete drill;
            return nullptr;
        }
        // The index counts from 0, so the second level is current. A caller that asks for a single
        // level has to set the index back to 0.
        drill->currentLevel = 1;
        return drill;
    }

private slots:
    // Qt Test runs private slots that take no arguments and return void. This helper,
    // userLevelDrill and writesCounted do not fit that pattern, so they are not run as tests
    // although they stand among the slots.
    int storedInstrument(int optionsNum)
    {
        QSqlQuery q(fx.database());
        if (!q.exec(QStringLiteral("select INSTRUMENT_NUMBER from G_DRILL_OPTIONS where DRILL_OPTIONS_NUM = %1")
                        .arg(optionsNum))
            || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // A user's own custom level: the drill saves its options with it.
    TSIntComDrill *userLevelDrill()
    {
        TSIntComDrill *drill = makeDrill<TSIntComDrill>(intComTopic(), 1);
        if (!drill)
            return nullptr;
        // A user number and the custom mode together make this a user's own level, the case in
        // which the form offers the options page. Instrument 41 is the starting value the later
        // checks compare with.
        drill->levels.at(0)->userNum = 7;
        drill->customLevelMode = true;
        drill->currentLevel = 0;
        drill->drillOptions.instrumentNumber = 41;
        return drill;
    }

    void initTestCase()
    {
        // The answer is read when a box is raised, not when the hook is set, so each test can
        // change it in between.
        setMessageBoxHook([](const TMessageBoxRecord &r) {
            boxes().append(r);
            return answer();
        });
        // levels come from the test database, not a local content copy
        programSettings()->databaseCloud = false;
        programSettings()->programName = QStringLiteral("Selvane");
        const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
        // The list puts the tables ahead of the procedures and the content that need them.
        QVERIFY2(fx.createFromScripts({sql + "schema/000_core.sql", sql + "schema/350_drills.sql",
                                       sql + "schema/360_drilloptions.sql", sql + "procedures/360_drilloptions.sql",
                                       sql + "schema/500_intervals.sql", sql + "content/500_intervals.sql"}),
                 qPrintable(fx.lastError()));
    }
    // Runs before each test and each data row, so box counts start at zero and a forgotten answer
    // does not carry over.
    void init()
    {
        boxes().clear();
        answer() = QMessageBox::Ok;
    }

    void oneTabEditor()
    {
        QScopedPointer<TSIntRecDrill> drill(makeDrill<TSIntRecDrill>(intRecTopic(), 3));
        QVERIFY(drill);
        // The last argument selects editing (true) or viewing (false), which also decides the
        // ending of the caption.
        TLevelEditForm form(nullptr, drill.data(), true);
        QVERIFY(qobject_cast<TSIntRecLevelEditor *>(form.editor()));
        // With a single page the tab bar is hidden and the editor gets this object name; with the
        // options page it is called editorTabs.
        QCOMPARE(form.editor()->objectName(), QStringLiteral("editorNoTabs"));
        QVERIFY(form.findChild<QTabBar *>()->isHidden());
        QCOMPARE(form.editor()->tabText(0), drill->levels.at(1)->levelName);
        QCOMPARE(form.editor()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form.customLevelCombo->count(), 3);
        QCOMPARE(form.customLevelCombo->currentIndex(), 1);
        QCOMPARE(form.windowCaption->text(), QStringLiteral("Interval Recognition - Level Editing"));
        QCOMPARE(form.windowTitle(), QStringLiteral(" "));
        // the editor shows the level: the octave of level 2 in the simple grid
        auto *editor = qobject_cast<TSIntRecLevelEditor *>(form.editor());
        QCOMPARE(editor->intervalsSimple->checkedCount(1), 4);
    }

    void failingCheckKeepsTheLevel()
    {
        QScopedPointer<TSIntComDrill> drill(makeDrill<TSIntComDrill>(intComTopic(), 6));
        QVERIFY(drill);
        TLevelEditForm form(nullptr, drill.data(), true);
        auto *editor = qobject_cast<TSIntComLevelEditor *>(form.editor());
        QVERIFY(editor);
        const int rowsBefore = intervalRows(201002);
        // leave a single ascending interval
        editor->intervals->on_bClear_clicked();
        editor->intervals->controller()->cell(1, I::intMaj3)->setCheckState(Qt::Checked);
        // The switch is refused by the check: the warning appears, the drill stays at index 1, and
        // nothing is written for level 201002.
        form.customLevelCombo->setCurrentIndex(4);
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().first().text, QStringLiteral("You cannot select only one ascending interval!"));
        QCOMPARE(drill->currentLevel, 1);
        // The combo may return to the old level only once events are processed, hence the retrying
        // comparison. The short wait after it shows that this return does not start another check
        // and a second warning.
        QTRY_COMPARE(form.customLevelCombo->currentIndex(), 1);
        QTest::qWait(30);
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(drill->currentLevel, 1);
        QCOMPARE(intervalRows(201002), rowsBefore);
        // the teacher's entry stays on screen
        QCOMPARE(editor->intervals->checkedCount(1), 1);
    }

    void generationTroubleAsks()
    {
        QScopedPointer<TSIntComDrill> drill(makeDrill<TSIntComDrill>(intComTopic(), 3));
        QVERIFY(drill);
        TLevelEditForm form(nullptr, drill.data(), true);
        auto *editor = qobject_cast<TSIntComLevelEditor *>(form.editor());
        // no intervals passes the check, but no question can be made
        editor->intervals->on_bClear_clicked();
        answer() = QMessageBox::No;
        // With No the form stays on level index 1 and the stored intervals are left alone.
        form.customLevelCombo->setCurrentIndex(2);
        QCOMPARE(boxes().count(), 1);
        const TMessageBoxRecord box = boxes().first();
        QVERIFY(box.buttonTexts.contains(QStringLiteral("Ignore and save anyway")));
        QVERIFY(box.buttonTexts.contains(QStringLiteral("Go back to the level")));
        // The default is the button that goes back, so pressing Enter does not save a level that
        // cannot produce questions.
        QCOMPARE(box.defaultButton, QMessageBox::No);
        QVERIFY(box.details.contains(QStringLiteral("No intervals to choose from!")));
        // the program, not the topic, is having the problems
        QVERIFY2(box.text.startsWith(QStringLiteral("Selvane is having problems reliably generating a question")),
                 qPrintable(box.text));
        QCOMPARE(drill->currentLevel, 1);
        QVERIFY(intervalRows(201002) > 0);
        QTRY_COMPARE(form.customLevelCombo->currentIndex(), 1);
        answer() = QMessageBox::Yes;
        // With Yes the same switch goes through and the empty choice is saved. Level 201002 keeps
        // no intervals for the rest of the run, so tests that need its supplied content have to
        // come earlier.
        form.customLevelCombo->setCurrentIndex(2);
        QCOMPARE(drill->currentLevel, 2);
        QCOMPARE(intervalRows(201002), 0);
    }

    // The intervals' row of the first level: what a refused close must leave.
    QString firstLevelRow()
    {
        // Joins two columns and the number of interval rows into one string, so a single
        // comparison covers both tables. An empty string means that the query failed; the commas
        // keep a successful result from being empty even if the columns are null.
        QSqlQuery q(fx.database());
        if (!q.exec(QStringLiteral("select STARTNOTE_SAME, STARTNOTE_INTERVAL from S_INTCOM where LEVEL_DEF_NUM = 201001"))
            || !q.next())
            return QString();
        return q.value(0).toString() + QLatin1Char(',') + q.value(1).toString() + QLatin1Char(',')
               + QString::number(intervalRows(201001));
    }

    // Closing a level its check refuses, or one that cannot be saved, asks
    // whether to close without saving: "Go back to the level" keeps the form
    // and the teacher's entries, "Discard changes" closes; nothing is written.
    void refusedCloseOffersDiscard_data()
    {
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("discard");
        QTest::addColumn<QString>("reason");
        const QString distance = QStringLiteral("You must select a maximum distance apart!");
        const QString unsaved = QStringLiteral("Unable to save changes.");
        // Each of the two reasons for refusing is paired with each of the two answers, since both
        // have to leave the database untouched.
        QTest::newRow("check refuses, back") << false << false << distance;
        QTest::newRow("check refuses, discard") << false << true << distance;
        QTest::newRow("save fails, back") << true << false << unsaved;
        QTest::newRow("save fails, discard") << true << true << unsaved;
    }
    void refusedCloseOffersDiscard()
    {
        QFETCH(bool, saveFails);
        QFETCH(bool, discard);
        QFETCH(QString, reason);
        QScopedPointer<TSIntComDrill> drill(makeDrill<TSIntComDrill>(intComTopic(), 3));
        QVERIFY(drill);
        // the first level, which the other tests leave as supplied
        drill->currentLevel = 0;
        // Read anew for each row, because a row that goes back ends with a successful close that
        // may save the level.
        const QString stored = firstLevelRow();
        QVERIFY(!stored.isEmpty());
        TLevelEditForm form(nullptr, drill.data(), true);
        auto *editor = qobject_cast<TSIntComLevelEditor *>(form.editor());
        QVERIFY(editor);
        form.show();
        if (saveFails) {
            // Two ascending intervals satisfy the check, where a single one would be refused, so
            // the close gets as far as saving and fails there.
            editor->intervals->on_bClear_clicked();
            editor->intervals->controller()->cell(1, I::intMaj3)->setCheckState(Qt::Checked);
            editor->intervals->controller()->cell(1, I::intPer5)->setCheckState(Qt::Checked);
        } else {
            // different starting notes, no distance chosen
            editor->differentStartNote->click();
            // An index of -1 means no distance is chosen, which the check refuses as long as
            // different starting notes are selected.
            editor->startNoteIntervalBox->setCurrentIndex(-1);
        }
        // The topic object is shared by the tests, so its table name is kept here and put back
        // straight after the close. That has to come before the comparisons, because a failed
        // QCOMPARE leaves the function at once.
        const QString table = intComTopic().databaseName;
        if (saveFails)
            intComTopic().databaseName = QStringLiteral("S_NOT_A_TABLE");
        // Yes stands for discarding the changes and No for going back to the level.
        answer() = discard ? QMessageBox::Yes : QMessageBox::No;
        const bool closed = form.close();
        intComTopic().databaseName = table;
        QCOMPARE(closed, discard);
        QCOMPARE(boxes().count(), 1);
        const TMessageBoxRecord box = boxes().first();
        // The box starts with the reason and goes on with the question about closing, so just the
        // beginning is compared.
        QVERIFY2(box.text.startsWith(reason), qPrintable(box.text));
        QVERIFY(box.buttonTexts.contains(QStringLiteral("Discard changes")));
        QVERIFY(box.buttonTexts.contains(QStringLiteral("Go back to the level")));
        QCOMPARE(box.defaultButton, QMessageBox::No);
        if (saveFails)
            QVERIFY(box.details.contains(QStringLiteral("S_NOT_A_TABLE")));
        QCOMPARE(firstLevelRow(), stored);
        QCOMPARE(form.isVisible(), !discard);
        if (!discard) {
            // the teacher's entries stay on screen; a mended level then closes
            QCOMPARE(editor->startNoteIntervalBox->isEnabled(), !saveFails);
            boxes().clear();
            // With the same starting note no distance is needed, and in the rows where saving
            // failed the table name is valid again. So this close succeeds without a question.
            editor->sameStartNote->click();
            QVERIFY(form.close());
            QVERIFY2(boxes().isEmpty(), qPrintable(boxes().value(0).text));
        } else {
            // After discarding, the level held by the drill must not still count as changed, or a
            // later save could write what was given up.
            QVERIFY(!drill->currentTopicLevel()->isModified());
        }
    }

    // Moving to another level keeps the check's plain warning.
    void refusedLevelChangeWarns()
    {
        QScopedPointer<TSIntComDrill> drill(makeDrill<TSIntComDrill>(intComTopic(), 3));
        QVERIFY(drill);
        drill->currentLevel = 0;
        TLevelEditForm form(nullptr, drill.data(), true);
        auto *editor = qobject_cast<TSIntComLevelEditor *>(form.editor());
        editor->differentStartNote->click();
        editor->startNoteIntervalBox->setCurrentIndex(-1);
        form.customLevelCombo->setCurrentIndex(2);
        QCOMPARE(boxes().count(), 1);
        // The whole text is compared here, unlike on closing, because a refused switch shows the
        // plain warning without a choice to discard.
        QCOMPARE(boxes().first().text, QStringLiteral("You must select a maximum distance apart!"));
        QCOMPARE(drill->currentLevel, 0);
    }

    // Each row in T_LEVEL_WRITES stands for one inserted, updated or deleted row in the watched
    // tables. The result is -1 if the table does not exist, so it has to be created first.
    int writesCounted()
    {
        QSqlQuery q(fx.database());
        if (!q.exec(QStringLiteral("select count(*) from T_LEVEL_WRITES")) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // Closing writes the level only when the teacher changed what the editor
    // would write: a change undone again writes nothing either.
    void unchangedLevelWritesNothing_data()
    {
        QTest::addColumn<int>("toggles");
        QTest::addColumn<bool>("written");
        QTest::newRow("opened and closed") << 0 << false;
        // Two toggles bring the cell back to its first state, so the editor has nothing new to
        // save even though it was touched.
        QTest::newRow("changed and changed back") << 2 << false;
        QTest::newRow("changed") << 1 << true;
    }
    void unchangedLevelWritesNothing()
    {
        QFETCH(int, toggles);
        QFETCH(bool, written);
        {
            QSqlQuery ddl(fx.database());
            // The table and its triggers stay in the database, so the first data row creates them
            // and the later ones find the table and skip this part.
            if (!ddl.exec(QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'T_LEVEL_WRITES'"))
                || !ddl.next()) {
                QVERIFY(ddl.exec(QStringLiteral("create table T_LEVEL_WRITES (N integer)")));
                for (const char *table : {"S_INTCOM", "L_INTERVAL"})
                    QVERIFY2(ddl.exec(QStringLiteral("create trigger T_%1_WRITES for %1 after insert or update or "
                                                     "delete as begin insert into T_LEVEL_WRITES values (1); end")
                                          .arg(QLatin1String(table))),
                             qPrintable(ddl.lastError().text()));
            }
        }
        QScopedPointer<TSIntComDrill> drill(makeDrill<TSIntComDrill>(intComTopic(), 4));
        QVERIFY(drill);
        // Index 3 is level 201004, which the other tests do not write.
        drill->currentLevel = 3;
        const int writes = writesCounted();
        const int rows = intervalRows(201004);
        TLevelEditForm form(nullptr, drill.data(), true);
        auto *editor = qobject_cast<TSIntComLevelEditor *>(form.editor());
        QVERIFY(editor);
        form.show();
        QTableWidgetItem *cell = editor->intervals->controller()->cell(1, I::intPer8);
        QVERIFY(cell && (cell->flags() & Qt::ItemIsUserCheckable));
        const bool on = cell->checkState() == Qt::Checked;
        for (int i = 0; i < toggles; ++i)
            cell->setCheckState(cell->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        QVERIFY2(form.close(), qPrintable(boxes().value(0).text));
        // One save can touch several rows and so add more than one entry. The test therefore asks
        // whether the count grew, not by how much.
        QCOMPARE(writesCounted() > writes, written);
        // One toggle removes a row if the octave was ticked and adds one if it was not: with 8
        // rows before, 7 or 9 after.
        QCOMPARE(intervalRows(201004), written ? rows + (on ? -1 : 1) : rows);
        if (written) {
            // and back as it was
            TLevelEditForm again(nullptr, drill.data(), true);
            auto *shown = qobject_cast<TSIntComLevelEditor *>(again.editor());
            // Sets the state found at the start and saves it through a second form, so the level
            // ends the test with as many rows as it had.
            shown->intervals->controller()->cell(1, I::intPer8)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            again.show();
            QVERIFY(again.close());
            QCOMPARE(intervalRows(201004), rows);
        }
    }

    void viewingNeverWrites()
    {
        QScopedPointer<TSIntComDrill> drill(makeDrill<TSIntComDrill>(intComTopic(), 3));
        QVERIFY(drill);
        const int rowsBefore = intervalRows(201003);
        TLevelEditForm form(nullptr, drill.data(), false);
        QCOMPARE(form.windowCaption->text(), QStringLiteral("Interval Comparison - Level Viewing"));
        form.customLevelCombo->setCurrentIndex(2);
        QCOMPARE(drill->currentLevel, 2);
        auto *editor = qobject_cast<TSIntComLevelEditor *>(form.editor());
        // An edit made by code reaches the grid even in viewing mode. Closing must then neither
        // ask, nor write, nor pass the empty grid on to the level in memory.
        editor->intervals->on_bClear_clicked();
        form.show();
        QVERIFY(form.close());
        QVERIFY(boxes().isEmpty());
        QCOMPARE(intervalRows(201003), rowsBefore);
        auto *level = qobject_cast<TSIntComLevel *>(drill->currentTopicLevel());
        QVERIFY(!level->intervals.choices.isEmpty());
    }

    void earlyResizesKeepTheCentre()
    {
        QScopedPointer<TSIntComDrill> drill(makeDrill<TSIntComDrill>(intComTopic(), 2));
        QVERIFY(drill);
        TLevelEditForm form(nullptr, drill.data(), false);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.move(200, 200);
        const QPoint start = form.pos();
        const QSize size = form.size();
        form.resize(size + QSize(40, 20));
        // To keep its centre, the form moves by half of the growth: 40 by 20 more pixels shift it
        // 20 to the left and 10 up. The move may follow the resize a little later, so the
        // comparison retries.
        QTRY_COMPARE(form.pos(), start - QPoint(20, 10));
        // The centring applies for a limited time after showing. Once this wait is over, a resize
        // has to leave the position where the user put it.
        QTest::qWait(1500);
        const QPoint later = form.pos();
        form.resize(size + QSize(100, 100));
        QTest::qWait(50);
        QCOMPARE(form.pos(), later);
    }

    void languageChangeKeepsTheLevelTab()
    {
        QScopedPointer<TSIntRecDrill> drill(makeDrill<TSIntRecDrill>(intRecTopic(), 3));
        QVERIFY(drill);
        TLevelEditForm form(nullptr, drill.data(), false);
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event before it returns, so the texts can be compared at once.
        // The first tab has to show the level's name again and not a fixed caption.
        QCoreApplication::sendEvent(&form, &change);
        QCOMPARE(form.editor()->tabText(0), drill->levels.at(1)->levelName);
        QCOMPARE(form.windowCaption->text(), QStringLiteral("Interval Recognition - Level Viewing"));
    }

    // Only a user's own level stores drill options: syllabus levels get no tab.
    void customUserOptionsTab()
    {
        // The factory applies to the forms opened after it is set, so it comes first and is
        // emptied at the end of the test.
        TLevelEditForm::setOptionsEditorFactory(
            [](QWidget *parent) -> ILevelOptionsEditor * { return new TInstrumentOptionsEditor(parent); });
        {
            QScopedPointer<TSIntComDrill> drill(makeDrill<TSIntComDrill>(intComTopic(), 3));
            QVERIFY(drill);
            TLevelEditForm form(nullptr, drill.data(), true);
            // The factory is in place, yet a supplied level gets no options page: the level
            // decides, not just the factory.
            QVERIFY(!form.customUserOptions);
            QCOMPARE(form.editor()->count(), 1);
        }
        {
            QScopedPointer<TSIntComDrill> drill(userLevelDrill());
            QVERIFY(drill);
            TLevelEditForm form(nullptr, drill.data(), true);
            QVERIFY(form.customUserOptions);
            QCOMPARE(form.editor()->count(), 2);
            QCOMPARE(form.editor()->tabText(1), QStringLiteral("Custom user options"));
            QVERIFY(!form.findChild<QTabBar *>()->isHidden());
            QCOMPARE(form.editor()->objectName(), QStringLiteral("editorTabs"));
            // With a second page present, the level's tab adds a word to the name to tell the two
            // apart.
            QCOMPARE(form.editor()->tabText(0), drill->levels.at(0)->levelName + QStringLiteral(" General"));
            auto *box = form.customUserOptions->findChild<QSpinBox *>();
            QVERIFY(box && form.customUserOptions->isEnabled());
            QCOMPARE(box->value(), 41);
            box->setValue(12);
            form.show();
            QVERIFY(form.close());
            QVERIFY(boxes().isEmpty());
            // The options have number 0 until they are stored. Closing the form gives them a
            // number, under which the new instrument can be read back.
            QVERIFY(drill->drillOptions.number > 0);
            QCOMPARE(storedInstrument(drill->drillOptions.number), 12);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&form, &change);
            QCOMPARE(form.editor()->tabText(1), QStringLiteral("Custom user options"));
        }
        {
            // viewing: shown, not editable, nothing saved
            QScopedPointer<TSIntComDrill> drill(userLevelDrill());
            QVERIFY(drill);
            TLevelEditForm form(nullptr, drill.data(), false);
            QVERIFY(form.customUserOptions && !form.customUserOptions->isEnabled());
            // setValue works on a disabled box too, so the shown value does change. The drill must
            // still keep 41, and its options must stay without a number.
            form.customUserOptions->findChild<QSpinBox *>()->setValue(3);
            form.show();
            QVERIFY(form.close());
            QCOMPARE(drill->drillOptions.number, 0);
            QCOMPARE(drill->drillOptions.instrumentNumber, 41);
        }
        TLevelEditForm::setOptionsEditorFactory({});
    }

    // A drill without levels has no topic level to show. The editor still remembers the drill and
    // reports a null level, and callers have to expect that.
    void setLevelWithoutCurrentLevel()
    {
        TSIntComDrill drill(&intComTopic());
        TSIntComLevelEditor editor;
        editor.setLevel(&drill);
        QVERIFY(!editor.topicLevel());
        QCOMPARE(editor.drill(), &drill);
    }
};

QTEST_MAIN(TestLevelEditForm)
#include "tst_leveleditform.moc"
