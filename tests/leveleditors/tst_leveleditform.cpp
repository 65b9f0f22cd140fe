#include <QCheckBox>
#include <QSqlQuery>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

#include "widgets/forms.h"
#include "core/taskresult.h"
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
QList<TMessageBoxRecord> &boxes()
{
    static QList<TMessageBoxRecord> list;
    return list;
}
QMessageBox::StandardButton &answer()
{
    static QMessageBox::StandardButton button = QMessageBox::Ok;
    return button;
}
}

class TestLevelEditForm : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;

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
        auto *drill = new Drill(&topic);
        drill->levels.setOwnsItems(true);
        for (int i = 1; i <= count; ++i) {
            auto *level = new TLevel;
            TTaskResult r;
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
        drill->currentLevel = 1;
        return drill;
    }

private slots:
    void initTestCase()
    {
        setMessageBoxHook([](const TMessageBoxRecord &r) {
            boxes().append(r);
            return answer();
        });
        // levels come from the test database, not a local content copy
        programSettings()->databaseCloud = false;
        const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
        QVERIFY2(fx.createFromScripts({sql + "schema/000_core.sql", sql + "schema/350_drills.sql",
                                       sql + "schema/500_intervals.sql", sql + "content/500_intervals.sql"}),
                 qPrintable(fx.lastError()));
    }
    void init()
    {
        boxes().clear();
        answer() = QMessageBox::Ok;
    }

    void oneTabEditor()
    {
        QScopedPointer<TSIntRecDrill> drill(makeDrill<TSIntRecDrill>(intRecTopic(), 3));
        QVERIFY(drill);
        TLevelEditForm form(nullptr, drill.data(), true);
        QVERIFY(qobject_cast<TSIntRecLevelEditor *>(form.editor()));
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
        form.customLevelCombo->setCurrentIndex(4);
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().first().text, QStringLiteral("You cannot select only one ascending interval!"));
        QCOMPARE(drill->currentLevel, 1);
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
        form.customLevelCombo->setCurrentIndex(2);
        QCOMPARE(boxes().count(), 1);
        const TMessageBoxRecord box = boxes().first();
        QVERIFY(box.buttonTexts.contains(QStringLiteral("Ignore and save anyway")));
        QVERIFY(box.buttonTexts.contains(QStringLiteral("Go back to the level")));
        QCOMPARE(box.defaultButton, QMessageBox::No);
        QVERIFY(box.details.contains(QStringLiteral("No intervals to choose from!")));
        QCOMPARE(drill->currentLevel, 1);
        QVERIFY(intervalRows(201002) > 0);
        QTRY_COMPARE(form.customLevelCombo->currentIndex(), 1);
        answer() = QMessageBox::Yes;
        form.customLevelCombo->setCurrentIndex(2);
        QCOMPARE(drill->currentLevel, 2);
        QCOMPARE(intervalRows(201002), 0);
    }

    void failedSaveKeepsTheForm()
    {
        QScopedPointer<TSIntComDrill> drill(makeDrill<TSIntComDrill>(intComTopic(), 3));
        QVERIFY(drill);
        // the first level, which the other tests leave as supplied
        drill->currentLevel = 0;
        TLevelEditForm form(nullptr, drill.data(), true);
        form.show();
        const QString table = intComTopic().databaseName;
        intComTopic().databaseName = QStringLiteral("S_NOT_A_TABLE");
        QVERIFY(!form.close());
        intComTopic().databaseName = table;
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().first().text, QStringLiteral("Unable to save changes."));
        QVERIFY(form.isVisible());
        boxes().clear();
        QVERIFY(form.close());
        QVERIFY(boxes().isEmpty());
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
        QTRY_COMPARE(form.pos(), start - QPoint(20, 10));
        QTest::qWait(1500);
        const QPoint later = form.pos();
        form.resize(size + QSize(100, 100));
        QTest::qWait(50);
        QCOMPARE(form.pos(), later);
    }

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
