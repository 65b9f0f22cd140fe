// A level made on the syllabus levels page of every topic, on both
// connections: it is stored with its topic's settings, opens in the topic's
// level editor and saves from there, as wired by the program.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

#include "app/programwiring.h"
#include "app/startup.h"
#include "courses/editors/syllabusentriespage.h"
#include "courses/syllabus.h"
#include "drills/drill.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "leveleditors/leveleditform.h"
#include "leveleditors/leveleditor.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"

// Drives the syllabus levels page and the level editor behind it against a test database, one data
// row per topic and connection. The database, the connections, the session and a copied school
// syllabus are built once and shared by all rows. Each test points the session's main database at
// its row's connection, inserts a level through the page, opens the editor from there and then
// compares database rows or widget states. Message boxes are answered by a hook and gathered in a
// list, which the tests clear at their start and expect to be empty. After each row the session
// goes back to the fixture's own connection.
class TestNewLevels : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;
    // Started from fx and declared after it, so it is destroyed before the fixture's database is.
    TConnectionFixture connections;
    std::unique_ptr<TAppSession> session;
    // Number of the syllabus copied in initTestCase, above 0 once that succeeded. The levels of
    // all rows gather in it, which is why the tests take the last level shown as the new one.
    int schoolSyllabus = 0;
    // Title, text and details of every message box since the last clear. The tests print it when a
    // check fails, so the reason the program gave ends up in the test log.
    QStringList boxes;

    // Reads through the fixture's own connection, whichever one the row writes through, so the
    // check does not depend on the connection under test.
    QStringList rows(const QString &sql) const { return queryRows(fx.database(), sql); }

    // The level's row of its topic's table and its rows of every level sub-table.
    QStringList levelRows(const QString &topicTable, int level) const
    {
        QStringList out;
        // Firebird's system catalogue names the tables, so a new L_ table with a LEVEL_DEF_NUM
        // column is covered without a change here. The names are padded with blanks and need the
        // trim. The fixed order lets two snapshots of a level be compared as plain lists.
        const QStringList tables = rows(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATION_FIELDS where "
                                                       "RDB$FIELD_NAME = 'LEVEL_DEF_NUM' and RDB$RELATION_NAME "
                                                       "starting with 'L_' order by 1"));
        // The topic's own table comes first; its name is empty for a topic without one and is then
        // skipped. The query sorts by the first three columns, so each table read here needs at
        // least three.
        for (const QString &table : QStringList(topicTable) + tables)
            if (!table.isEmpty())
                for (const QString &r : rows(QStringLiteral("select * from %1 where LEVEL_DEF_NUM = %2 order by 1, 2, 3")
                                                 .arg(table).arg(level)))
                    out << table + QLatin1Char(':') + r;
        return out;
    }

    // What the editor shows the teacher: every input on every tab, by tab and name.
    static QStringList shownState(TLevelEditor *editor)
    {
        QStringList out;
        for (int t = 0; t < editor->count(); ++t) {
            QWidget *page = editor->widget(t);
            // Counts only the inputs recorded on this tab, which keeps inputs with the same or no
            // object name apart.
            int index = 0;
            for (QWidget *w : page->findChildren<QWidget *>()) {
                // Asks whether the widget would show if its page did, so inputs on tabs other than
                // the current one are recorded too.
                if (!w->isVisibleTo(page))
                    continue;
                QString value;
                // Check boxes, radio buttons and checkable tool buttons all end here. A plain push
                // button, or the line edit inside a spin box, matches no branch and is left out.
                if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
                    value = b->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
                else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
                    value = spin->text();
                else if (auto *combo = qobject_cast<QComboBox *>(w))
                    value = combo->currentText();
                else if (auto *list = qobject_cast<QListWidget *>(w)) {
                    // Records the ticked items by text. Partly ticked ones count as ticked, and an
                    // item without a check state reads as unticked.
                    for (int r = 0; r < list->count(); ++r)
                        if (list->item(r)->checkState() != Qt::Unchecked)
                            value += list->item(r)->text() + QLatin1Char(',');
                } else
                    continue;
                // A ticked box named x that is the first input of the first tab gives "0/x#0=on".
                out << QStringLiteral("%1/%2#%3=%4").arg(t).arg(w->objectName()).arg(index++).arg(value);
            }
        }
        return out;
    }
    // Changes the first input of a tab that takes a change the level's check
    // accepts (a box to tick first, then a box to clear, a choice or a number); its
    // name, empty when none. A change the check refuses is taken back.
    static QString changeFirstInput(TLevelEditor *editor, QWidget *page)
    {
        // Collected before anything is changed, so an input that a trial change reveals or enables
        // is not tried.
        QList<QWidget *> inputs;
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w->isVisibleTo(page) && w->isEnabledTo(page))
                inputs << w;
        TTopicLevel *level = editor->topicLevel();
        // The level is checked, not the widgets, so the editor's state has to be written into it
        // first. An empty validation text means the change is accepted.
        auto accepted = [&] {
            editor->writeLevel();
            return level->validationText(false).isEmpty();
        };
        // The first pass looks only for boxes to tick, so an unticked box late on the tab is tried
        // before a number or choice ahead of it.
        for (int pass = 0; pass < 2; ++pass)
            for (QWidget *w : qAsConst(inputs)) {
                std::function<void()> undo;
                // In pass 0 an unticked box gives true != false and is taken, a ticked one true !=
                // true and is passed over. In pass 1 it is the other way round.
                if (auto *box = qobject_cast<QCheckBox *>(w); box && (pass == 0) != box->isChecked()) {
                    // A click emits the clicked signal as a user's would, which setChecked does
                    // not.
                    box->click();
                    undo = [box] { box->click(); };
                } else if (auto *radio = qobject_cast<QRadioButton *>(w); radio && pass == 1 && !radio->isChecked()) {
                    // Clicking a checked radio button does not clear it, so the way back is to
                    // click the one that was checked before. It is looked for among the direct
                    // children of the same parent; if none was checked, the undo does nothing.
                    QRadioButton *was = nullptr;
                    for (QRadioButton *r : radio->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly))
                        if (r->isChecked())
                            was = r;
                    radio->click();
                    undo = [was] { if (was) was->click(); };
                } else if (auto *spin = qobject_cast<QSpinBox *>(w); spin && pass == 1) {
                    const int was = spin->value();
                    // Steps up by one except at the top of the range: with a maximum of 10, 3
                    // becomes 4 and 10 becomes 9.
                    spin->setValue(was < spin->maximum() ? was + 1 : was - 1);
                    undo = [spin, was] { spin->setValue(was); };
                } else if (auto *combo = qobject_cast<QComboBox *>(w); combo && pass == 1 && combo->count() > 1) {
                    const int was = combo->currentIndex();
                    // Wraps at the end: with three entries, index 2 goes to 0. The count above 1
                    // makes sure the index really changes.
                    combo->setCurrentIndex((was + 1) % combo->count());
                    undo = [combo, was] { combo->setCurrentIndex(was); };
                } else {
                    // Leaves before the check below, as undo is still empty here and calling an
                    // empty std::function throws.
                    continue;
                }
                if (accepted())
                    return w->objectName();
                // Putting the widget back is not enough: the refused value is still in the level,
                // and the next input would be judged together with it. Writing the level again
                // removes it.
                undo();
                editor->writeLevel();
            }
        return QString();
    }

private slots:
    void initTestCase()
    {
        registerProgramParts();
        programSettings()->appNum = 1;
        programSettings()->fluidsynth_load_fonts = false;
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
        connections.use(TConnectionFixture::Embedded);
        session.reset(new TAppSession);
        // Both roles start on the fixture's connection. The tests move only the main one; the
        // local one stays here throughout.
        session->mainDatabase() = fx.database();
        session->localDatabase() = fx.database();
        // the reference lists and topics the program loads at start-up
        TStartupLoadContext context;
        context.session = session.get();
        context.database = fx.database();
        // Runs the loaders in the order they are listed, leaving out two kinds. Each kind reports
        // failure its own way: Plain returns false and fills the result, ErrorLines and ErrorText
        // return something that is not empty. An entry without its function is passed over.
        for (const TStartupLoader &loader : startupLoaders()) {
            if (loader.loadSwitch == lsLtiTasks || loader.loadSwitch == lsLessons)
                continue;
            TTaskResult r;
            if (loader.kind == TStartupLoader::Plain && loader.load)
                QVERIFY2(loader.load(r, context), qPrintable(QLatin1String(loader.stepText) + r.text()));
            else if (loader.kind == TStartupLoader::ErrorLines && loader.lines)
                QVERIFY2(loader.lines(context).isEmpty(), loader.stepText);
            else if (loader.kind == TStartupLoader::ErrorText && loader.text)
                QVERIFY2(loader.text(context).isEmpty(), loader.stepText);
        }
        // The rows of everyTopic are built from this list, so an empty one has to fail here
        // instead of leaving nothing to test.
        QVERIFY(session->topicManager() && !session->topicManager()->registeredTopics.isEmpty());
        QVERIFY(session->reloadSyllabi(true));
        TTaskResult r;
        schoolSyllabus = session->syllabi()->copySyllabus(r, fx.database(), session->topicManager(), 15);
        QVERIFY2(schoolSyllabus > 0, qPrintable(r.text()));
        // Answers OK at once, so no box waits for a user. The hook holds this object and is
        // therefore taken out in cleanupTestCase.
        setMessageBoxHook([this](const TMessageBoxRecord &box) {
            boxes << box.title + QStringLiteral(": ") + box.text + QLatin1Char('\n') + box.details;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        setMessageBoxHook({});
        session.reset();
    }

    // Qt Test calls this after every data row, also a failed one, so no row starts on the
    // connection of the row before.
    void cleanup()
    {
        connections.use(TConnectionFixture::Embedded);
        session->mainDatabase() = fx.database();
    }

    void everyTopic_data()
    {
        TConnectionFixture::addColumn();
        QTest::addColumn<int>("topic");
        // Makes one row per topic and connection kind, labelled with the topic's code. Custom
        // topics and those without a code get none.
        for (const TTopicPtr &t : qAsConst(session->topicManager()->registeredTopics)) {
            if (t->customTopic || t->topicCode.isEmpty())
                continue;
            for (TConnectionFixture::Kind kind : TConnectionFixture::kinds())
                TConnectionFixture::newRow(t->topicCode, kind) << t->topicNum;
        }
    }
    void everyTopic()
    {
        QFETCH(int, topic);
        const QSqlDatabase db = connections.useFetched();
        session->mainDatabase() = db;
        boxes.clear();
        const TRegisteredTopicPtr registered = session->topicManager()->findTopic(topic);
        QVERIFY(registered);
        const QString table = registered->databaseName;

        TSyllabusEntriesPage page(15, session.get());
        page.setSyllabus(schoolSyllabus);
        // Chosen in the list itself, so the page's own reaction to a selection is part of the
        // test; the comparison below confirms that it followed.
        page.findChild<TListWidget *>(QStringLiteral("topicList"))->setCurrentValue(topic);
        QCOMPARE(page.shownTopic(), topic);
        // The slot is looked up by name at run time: after a rename this still compiles but no
        // longer calls it.
        QMetaObject::invokeMethod(&page, "on_btnInsertLevel_clicked");
        QVERIFY(page.shownLevels() && !page.shownLevels()->isEmpty());
        const int number = page.shownLevels()->last()->levelDefNum;
        QVERIFY(page.canLeave());
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QCOMPARE(rows(QStringLiteral("select TOPIC_NUM from G_LEVEL where LEVEL_DEF_NUM = %1").arg(number)),
                 QStringList(QString::number(topic)));
        // A topic without a settings table has only its G_LEVEL row to check.
        if (!table.isEmpty())
            QCOMPARE(rows(QStringLiteral("select count(*) from %1 where LEVEL_DEF_NUM = %2").arg(table).arg(number)),
                     QStringList("1"));

        QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        TLevelEditForm *form = page.openLevelEditor();
        QVERIFY(form);
        TDrill *drill = form->drill();
        QVERIFY(drill && drill->currentTopicLevel());
        QCOMPARE(drill->currentTopicLevel()->levelNum, number);
        // a new level is one the editor lets the teacher leave untouched
        QCOMPARE(drill->currentTopicLevel()->validationText(false), QString());
        TTaskResult generation;
        QVERIFY2(drill->checkQuestionGeneration(generation, QStringLiteral("Selvane")),
                 qPrintable(generation.text() + generation.details()));
        // Nothing was edited, so both flags are set by hand to put the settings row and the
        // sub-levels through the save.
        drill->currentTopicLevel()->rowModified = true;
        drill->currentTopicLevel()->subLevelsModified = true;
        TTaskResult r;
        QVERIFY2(drill->saveLevel(r, db), qPrintable(r.text()));
        emit form->finished(0);
        // No event loop runs between here and the end of the test, so the deferred delete is sent
        // by hand and the form goes before the page does.
        form->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new level's first input of every tab changed and saved by closing
    // the editor: the rows hold the change, and the editor opened again
    // shows what it was left with.
    void editedLevelComesBack_data() { everyTopic_data(); }
    void editedLevelComesBack()
    {
        QFETCH(int, topic);
        const QSqlDatabase db = connections.useFetched();
        session->mainDatabase() = db;
        boxes.clear();
        const QString table = session->topicManager()->findTopic(topic)->databaseName;
        TSyllabusEntriesPage page(15, session.get());
        page.setSyllabus(schoolSyllabus);
        page.findChild<TListWidget *>(QStringLiteral("topicList"))->setCurrentValue(topic);
        QMetaObject::invokeMethod(&page, "on_btnInsertLevel_clicked");
        const int number = page.shownLevels()->last()->levelDefNum;
        QVERIFY(page.canLeave());
        // The level as inserted, to be compared with its rows after the edit.
        const QStringList made = levelRows(table, number);

        QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
        // The guarded pointer turns null when the form is destroyed, which is what the check after
        // closing relies on.
        QPointer<TLevelEditForm> form = page.openLevelEditor();
        QVERIFY(form && form->editor());
        form->show();
        QStringList changed;
        // One change per tab at most. A tab where every change is refused adds nothing, but the
        // level needs at least one change overall.
        for (int t = 0; t < form->editor()->count(); ++t) {
            form->editor()->setCurrentIndex(t);
            const QString input = changeFirstInput(form->editor(), form->editor()->widget(t));
            if (!input.isEmpty())
                changed << input;
        }
        QVERIFY(!changed.isEmpty());
        // Taken before closing, because the widgets are destroyed with the form.
        const QStringList left = shownState(form->editor());
        QVERIFY2(form->close(), qPrintable(boxes.join('\n')));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // a closed editor goes with its drill: none is left to retranslate
        QVERIFY(!form);
        const QStringList saved = levelRows(table, number);
        // Any difference in any of the level's tables will do, so the test need not know which
        // column an input is stored in.
        QVERIFY2(saved != made, qPrintable(changed.join(' ')));

        QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
        form = page.openLevelEditor();
        QVERIFY(form && form->editor());
        form->show();
        const QStringList shown = shownState(form->editor());
        QStringList differ;
        // Runs to the longer list, and value() gives an empty string past the end. With 12 inputs
        // left and 11 shown, the twelfth is reported as missing.
        for (int i = 0; i < qMax(shown.size(), left.size()); ++i)
            if (shown.value(i) != left.value(i))
                differ << left.value(i) + QStringLiteral(" -> ") + shown.value(i);
        QVERIFY2(differ.isEmpty(), qPrintable(changed.join(' ') + QStringLiteral(": ") + differ.join("; ")));
        QVERIFY(form->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Opening and closing without an edit must leave the rows as the first closing saved them.
        QCOMPARE(levelRows(table, number), saved);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    }

    // A level stored without its settings row, as levels were made before,
    // opens in the editor with the topic's defaults; its sub-table rows stay.
    void levelWithoutItsRow_data()
    {
        TConnectionFixture::addColumn();
        QTest::addColumn<int>("topic");
        for (TConnectionFixture::Kind kind : TConnectionFixture::kinds()) {
            // Topics listed here must have a settings table, since the test deletes the level's
            // row from it by name.
            TConnectionFixture::newRow(QStringLiteral("Cadences"), kind) << 218;
            TConnectionFixture::newRow(QStringLiteral("Rhythm Dictation, key alone"), kind) << 221;
        }
    }
    void levelWithoutItsRow()
    {
        QFETCH(int, topic);
        const QSqlDatabase db = connections.useFetched();
        session->mainDatabase() = db;
        boxes.clear();
        const QString table = session->topicManager()->findTopic(topic)->databaseName;
        TSyllabusEntriesPage page(15, session.get());
        page.setSyllabus(schoolSyllabus);
        page.findChild<TListWidget *>(QStringLiteral("topicList"))->setCurrentValue(topic);
        QMetaObject::invokeMethod(&page, "on_btnInsertLevel_clicked");
        const int number = page.shownLevels()->last()->levelDefNum;
        QVERIFY(page.canLeave());
        // The row is removed on the fixture's connection, while the editor reads on the connection
        // of the data row.
        QSqlQuery served(fx.database());
        QVERIFY(served.exec(QStringLiteral("delete from %1 where LEVEL_DEF_NUM = %2").arg(table).arg(number)));
        // Question 7 at place 1 must come back as the list {7}, which shows that the sub-table is
        // read although the settings row is gone.
        QVERIFY(served.exec(QStringLiteral("insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, "
                                           "QUESTION_NUM) values (%1, 1, 7)").arg(number)));
        QMetaObject::invokeMethod(&page, "on_actionEditLevel_triggered");
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QVERIFY(page.openLevelEditor());
        QCOMPARE(page.openLevelEditor()->drill()->currentTopicLevel()->libraryQuestions, QList<int>{7});
        // Nothing has been saved yet, so the settings row is already back from opening the editor
        // alone.
        QCOMPARE(rows(QStringLiteral("select count(*) from %1 where LEVEL_DEF_NUM = %2").arg(table).arg(number)),
                 QStringList("1"));
        emit page.openLevelEditor()->finished(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestNewLevels)
#include "tst_newlevels.moc"
