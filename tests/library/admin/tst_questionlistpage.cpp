/*
 * These tests drive the admin question list page with simulated mouse clicks and compare its
 * buttons, selection, message boxes and signals with the rows in a Firebird test database. The
 * database is built once. Before each test the four school questions are written again, loaded
 * into the shared in-memory question data and shown on a new page. Message boxes go through a hook
 * that records and answers them, so a test can check what the user would have been asked. Most
 * checks compare both sides, the stored rows and the page, because a change has to reach both.
 */
#include <QSignalSpy>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

#include "library/admin/contentquestionlistpage.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/refusal.h"
#include "tests/support/schoolswitches.h"
#include "widgets/buttonimages.h"
#include "widgets/forms.h"
#include "widgets/treewidget.h"

namespace {
// Translates a single header text and nothing else, which is enough to show that the page reads
// its headers again on a language change.
class THeaderTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "TContentQuestionsWidget") == 0 && qstrcmp(source, "Question") == 0)
            return QStringLiteral("Frage");
        // A null string means "no translation here", so Qt goes on to other translators and
        // finally to the source text.
        return QString();
    }
    // No translation file is loaded, so the base class would call this translator empty, and
    // installTranslator() reports failure for an empty one.
    bool isEmpty() const override { return false; }
};
} // namespace

// Qt Test calls initTestCase() once, then init() and cleanup() around each test and each data row,
// and cleanupTestCase() at the end. Tests therefore don't depend on each other's questions and may
// delete or add them freely.
class TestQuestionListPage : public QObject
{
    Q_OBJECT
    TFirebirdFixture fixture;
    TConnectionFixture connections;
    std::unique_ptr<TAppSession> session;
    // Holds a plain pointer to the session, so it is declared after it: members are destroyed in
    // reverse order, and the page goes first.
    std::unique_ptr<TAdminContentQuestionListPage> page;
    // Boxes recorded by the hook since init() or the last clear(), oldest first.
    QList<TMessageBoxRecord> boxes;
    // The order is also the row order in the table: row 2 is 1100003, "Gamma". The numbers lie at
    // or above 1000000, the bound that the queries here use to tell these rows from the supplied
    // questions.
    const QList<int> school{1100001, 1100002, 1100003, 1100004};

    // Reads the names from the database, not from memory, so a test sees what was really stored.
    // Supplied questions stay out, and sorting by number keeps the result comparable as a list.
    QStringList schoolNames() const
    {
        return queryRows(fixture.database(), QStringLiteral("select QUESTION_NAME from C_CONTENT_QUESTION where "
                                                            "QUESTION_NUM >= 1000000 order by QUESTION_NUM"));
    }
    // Gives null for an unknown name, and the callers use the result unchecked, so the name must
    // match the button's object name exactly.
    QToolButton *button(const char *name) const { return page->findChild<QToolButton *>(QLatin1String(name)); }
    TTreeWidget *table() const { return page->table(); }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // visualItemRect() gives viewport coordinates, so the click has to go to the viewport and
        // not to the table itself. The row must exist.
        const QRect r = table()->visualItemRect(table()->topLevelItem(row));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, modifiers, r.center());
    }
    QString enabledButtons() const
    {
        QStringList on;
        // The fixed order makes the result comparable as one string: with only btnNew and btnEdit
        // enabled it is "New Edit". Adding 3 to the pointer skips "btn".
        for (const char *name : {"btnNew", "btnDelete", "btnEdit", "btnCopy", "btnRunDrill"})
            if (button(name)->isEnabled())
                on << QLatin1String(name + 3);
        return on.join(QLatin1Char(' '));
    }

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        programSettings()->setAppNum(1);
        // The refusal DDL goes in with the schema, so that setRefusal() can later make changes to
        // this table fail on demand.
        QVERIFY2(fixture.createFromProjectScripts(refusalDdl({QStringLiteral("C_CONTENT_QUESTION")})),
                 qPrintable(fixture.lastError()));
        QVERIFY2(connections.start(fixture), qPrintable(connections.lastError()));
        connections.use(TConnectionFixture::Embedded);
        // Answers Yes where Yes is offered and Ok otherwise, so each confirmation is accepted and
        // no box waits for a user.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return r.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        page.reset();
        // The hook captures this object, so it must be gone before the object is.
        setMessageBoxHook({});
        contentQuestionData().clear();
    }

    void init()
    {
        boxes.clear();
        // deleteNeedsAccess() raises the level, and the setting outlives a test, so it is put back
        // here.
        programSettings()->SECURITY_LEVEL = 0;
        QSqlQuery q(fixture.database());
        QVERIFY(q.exec(QStringLiteral("delete from C_CONTENT_QUESTION where QUESTION_NUM >= 1000000")));
        const QStringList names{"Alpha", "Beta", "Gamma", "Delta"};
        // Numbers and names are paired by index, so both lists need the same length.
        for (int i = 0; i < school.size(); ++i)
            QVERIFY(q.exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, "
                                          "QUESTION_TYPE, EDITABLE) values (%1, '%2', 1, 1, 1)")
                               .arg(school.at(i))
                               .arg(names.at(i))));
        session.reset(new TAppSession(true));
        session->mainDatabase() = fixture.database();
        contentQuestionData().clear();
        TTaskResult result;
        // The load has to follow the inserts, and the page has to follow the load, since the
        // page's questions are looked up in this data.
        QVERIFY2(contentQuestionData().load(result, fixture.database(), 1), qPrintable(result.text()));
        page.reset(new TAdminContentQuestionListPage(46, session.get()));
        page->setQuestions(school);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    void cleanup()
    {
        // The page goes before init() replaces the session it points to.
        page.reset();
        // Runs after a failed test too, since a failing check returns early and could leave the
        // refusal switched on for the next one.
        setRefusal(fixture.database(), false);
        connections.use(TConnectionFixture::Embedded);
    }

    // A refused delete (on the cloud at the commit) stays to be done: the
    // question is still listed as deleted and leaving the page deletes it.
    void refusedDeleteIsDoneLater_data() { TConnectionFixture::addRows(); }
    void refusedDeleteIsDoneLater()
    {
        // Each data row supplies another kind of connection. The session works through it, while
        // the refusal and the checks use the fixture's own connection.
        session->mainDatabase() = connections.useFetched();
        clickRow(3);
        QVERIFY(setRefusal(fixture.database(), true));
        QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
        // The first box is the confirmation, the second the failure message.
        QCOMPARE(boxes.size(), 2);
        QVERIFY2(boxes.last().text.startsWith(QLatin1String("We couldn't")), qPrintable(boxes.last().text));
        QCOMPARE(schoolNames(), QStringList({"Alpha", "Beta", "Gamma", "Delta"}));
        const TContentQuestion *delta = contentQuestionData().questions.findByNumber(1100004);
        // The row is still stored, yet the question is marked deleted in memory; that mark is what
        // canLeave() works from below.
        QVERIFY(delta && delta->deleted);
        QVERIFY(setRefusal(fixture.database(), false));
        QVERIFY(page->canLeave());
        QCOMPARE(schoolNames(), QStringList({"Alpha", "Beta", "Gamma"}));
        QVERIFY(!contentQuestionData().questions.findByNumber(1100004));
    }

    void buttonStates()
    {
        QCOMPARE(table()->topLevelItemCount(), 4);
        // No row has been clicked yet, so the page must have made one current by itself.
        QCOMPARE(enabledButtons(), QStringLiteral("New Delete Edit Copy RunDrill"));
        QCOMPARE(button("btnDelete")->toolTip(), QStringLiteral("Delete question"));
        clickRow(0);
        clickRow(1, Qt::ControlModifier);
        QCOMPARE(page->selectedQuestions().size(), 2);
        QCOMPARE(enabledButtons(), QStringLiteral("Delete"));
        QCOMPARE(button("btnDelete")->toolTip(), QStringLiteral("Delete questions"));
        // A supplied question is locked and cannot be deleted.
        page->setQuestions({1});
        QCOMPARE(enabledButtons(), QStringLiteral("New Edit Copy RunDrill"));
        QVERIFY(!table()->topLevelItem(0)->toolTip(1).isEmpty());
        // With no question there is nothing to act on, and only New remains.
        page->setQuestions({});
        QCOMPARE(enabledButtons(), QStringLiteral("New"));
    }

    // A language change renames the table's headers and keeps its Locked column.
    void languageChange()
    {
        THeaderTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the page has taken the new text before the translator
        // is removed. Removing it ahead of the checks keeps a failed check from leaving it
        // installed.
        QCoreApplication::sendEvent(page.get(), &change);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(table()->headerItem()->text(2), QStringLiteral("Frage"));
        QVERIFY(!table()->isColumnHidden(1));
    }

    // Ctrl-clicking the current row out of the selection makes the delete act on it alone.
    void currentOutsideSelection()
    {
        clickRow(0);
        clickRow(1, Qt::ControlModifier);
        // The second Ctrl-click takes Beta out of the selection but leaves it current. The table
        // then has Alpha selected, while the page reports Beta, and Alpha must survive the delete.
        clickRow(1, Qt::ControlModifier);
        QCOMPARE(page->currentQuestion(), 1100002);
        QCOMPARE(page->selectedQuestions(), QList<int>({1100002}));
        QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.startsWith(QStringLiteral("Are you sure you wish to delete the 'Beta' question?")));
        QCOMPARE(schoolNames(), QStringList({"Alpha", "Gamma", "Delta"}));
    }

    void deleteLastAndSeveral()
    {
        clickRow(3);
        QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
        QCOMPARE(schoolNames(), QStringList({"Alpha", "Beta", "Gamma"}));
        QCOMPARE(table()->topLevelItemCount(), 3);
        // With the last row gone, the row above it becomes current.
        QCOMPARE(page->currentQuestion(), 1100003);
        boxes.clear();
        clickRow(0);
        clickRow(1, Qt::ShiftModifier);
        QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
        // Two questions are confirmed by one box, not one box each.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Delete multiple questions"));
        QVERIFY(boxes.first().text.startsWith(
            QStringLiteral("Are you sure you wish to delete 2 questions?\nAll results for the questions will be lost!")));
        QCOMPARE(schoolNames(), QStringList({"Gamma"}));
        QCOMPARE(page->currentQuestion(), 1100003);
        clickRow(0);
        QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
        QCOMPARE(table()->topLevelItemCount(), 0);
        // Zero stands for "no current question" once the list is empty.
        QCOMPARE(page->currentQuestion(), 0);
        QCOMPARE(enabledButtons(), QStringLiteral("New"));
    }

    // A question used in a level is not deleted, alone or among others.
    void refusedDelete()
    {
        // Set in memory only, after the page was filled; the click that follows makes the page
        // look at it.
        contentQuestionData().questions.findByNumber(1100003)->inLevel = true;
        clickRow(2);
        QVERIFY(!button("btnDelete")->isEnabled());
        clickRow(1, Qt::ControlModifier);
        // With several rows selected the button stays on although Gamma is locked, so the refusal
        // comes from the click.
        QVERIFY(button("btnDelete")->isEnabled());
        QTest::mouseClick(button("btnDelete"), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text.section(QLatin1Char('\n'), 0, 1),
                 QStringLiteral("You have selected multiple questions to delete, but you may not delete question "
                                "'Gamma' as it is not editable, or is used in a course or test.\nYou can deselect that "
                                "question, and try again."));
        // Beta could have been deleted alone, but one locked question stops the whole delete.
        QCOMPARE(schoolNames().size(), 4);
    }

    // Without access level 2 the delete does nothing, whatever the button shows.
    void deleteNeedsAccess()
    {
        clickRow(0);
        // Raised after the click, so the button still shows its old state, and the slot is called
        // by name to get past it. Only setQuestions() below brings the button up to date.
        programSettings()->SECURITY_LEVEL = 2;
        QVERIFY(QMetaObject::invokeMethod(page.get(), "on_btnDelete_clicked"));
        QVERIFY(boxes.isEmpty());
        QCOMPARE(schoolNames().size(), 4);
        QVERIFY(!contentQuestionData().questions.findByNumber(1100001)->deleted);
        page->setQuestions(school);
        QVERIFY(!button("btnDelete")->isEnabled());
    }

    // New stores the question's row, then asks for the editor with all tab bits set.
    void newQuestion()
    {
        QList<QVariantList> emitted;
        QStringList rowsAtEmit;
        // The slot runs inside the emit, so the query shows whether the row was stored before the
        // signal went out. It captures locals by reference, so the signal must not fire after this
        // test returns; cleanup() deletes the page.
        connect(page.get(), &TAdminPage::showAdmin, this, [&](int id, qulonglong tab, int num) {
            emitted << QVariantList{id, tab, num};
            rowsAtEmit = queryRows(fixture.database(),
                                   QStringLiteral("select QUESTION_NUM from C_CONTENT_QUESTION where QUESTION_NUM = %1")
                                       .arg(num));
        });
        QTest::mouseClick(button("btnNew"), Qt::LeftButton);
        // The message may be evaluated even when the check passes, hence the guard around first().
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first().text));
        QCOMPARE(emitted.size(), 1);
        // The same page id that Edit asks for in editRunAndCopy(), where the tab value is 0
        // instead.
        QCOMPARE(emitted.first().at(0).toInt(), 31);
        QCOMPARE(emitted.first().at(1).toULongLong(), ~0ULL);
        const int num = emitted.first().at(2).toInt();
        QVERIFY(num >= 1000000 && !school.contains(num));
        QCOMPARE(rowsAtEmit, QStringList({QString::number(num)}));
        QCOMPARE(page->currentQuestion(), num);
        QVERIFY(page->shownQuestions().contains(num));
        QCOMPARE(table()->topLevelItemCount(), 5);
    }

    // The school's question switches: New and Copy turned off with the reason, a new question of a
    // kind the school allows, nothing made when the slots are reached all the same.
    void schoolSwitches_data()
    {
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<QString>("newTip");     // empty: New is on
        QTest::addColumn<QString>("copyTip");    // the copy of "Alpha", a question of the notation kind
        QTest::addColumn<int>("newType");        // -1: no question made
        const QString kind = QStringLiteral("Your school does not allow new questions of this kind.");
        QTest::newRow("all on") << QStringList() << QString() << QString() << int(qtNotate);
        // This switch changes nothing by itself: the expected values equal those of "all on".
        QTest::newRow("the all switch alone off") << QStringList{"question_create_all"} << QString() << QString()
                                                  << int(qtNotate);
        // With notation off, New falls back to multiple choice, and with that off as well to
        // tapping. Copy has no such fallback, since a copy keeps its question's kind.
        QTest::newRow("notation kinds off") << QStringList{"question_create_all", "question_create_notation"}
                                            << QString() << kind << int(qtMultipleChoice);
        QTest::newRow("only tapping")
            << QStringList{"question_create_all", "question_create_multi", "question_create_notation"} << QString()
            << kind << int(qtTapping);
        QTest::newRow("none") << QStringList{"question_create_all", "question_create_multi",
                                             "question_create_notation", "question_create_tapping"}
                              << "Your school does not allow new questions." << kind << -1;
    }

    void schoolSwitches()
    {
        QFETCH(QStringList, off);
        QFETCH(QString, newTip);
        QFETCH(QString, copyTip);
        QFETCH(int, newType);
        TSchoolSwitches switches(off);
        // Fills the page again under the new switches, because init() had set up the buttons
        // before they changed.
        page->setQuestions(school);
        clickRow(0);
        QCOMPARE(button("btnNew")->isEnabled(), newTip.isEmpty());
        QCOMPARE(button("btnNew")->toolTip(), newTip.isEmpty() ? QStringLiteral("New Question") : newTip);
        QCOMPARE(button("btnCopy")->isEnabled(), copyTip.isEmpty());
        QCOMPARE(button("btnCopy")->toolTip(), copyTip.isEmpty() ? QStringLiteral("Copy Question") : copyTip);
        int made = 0;
        connect(page.get(), &TAdminPage::showAdmin, this, [&made](int, qulonglong, int num) { made = num; });
        if (!copyTip.isEmpty()) {
            // Called by name because a disabled button ignores clicks; the slot must refuse by
            // itself.
            QVERIFY(QMetaObject::invokeMethod(page.get(), "on_btnCopy_clicked"));
            QCOMPARE(schoolNames().size(), 4);
        }
        QVERIFY(QMetaObject::invokeMethod(page.get(), "on_btnNew_clicked"));
        QVERIFY(boxes.isEmpty());
        if (newType < 0) {
            // The signal never came, so no editor was asked for either.
            QCOMPARE(made, 0);
            QCOMPARE(schoolNames().size(), 4);
        } else {
            QVERIFY(made > 0);
            QCOMPARE(contentQuestionData().questions.findByNumber(made)->questionType, newType);
        }
    }

    void editRunAndCopy()
    {
        QList<QVariantList> emitted;
        connect(page.get(), &TAdminPage::showAdmin, this,
                [&](int id, qulonglong tab, int num) { emitted << QVariantList{id, tab, num}; });
        clickRow(2);
        QTest::mouseClick(button("btnEdit"), Qt::LeftButton);
        QTest::mouseClick(button("btnRunDrill"), Qt::LeftButton);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                           table()->visualItemRect(table()->topLevelItem(2)).center());
        QCOMPARE(emitted.size(), 3);
        QCOMPARE(emitted.at(0), QVariantList({31, 0ULL, 1100003}));
        QCOMPARE(emitted.at(1), QVariantList({48, 0ULL, 1100003}));
        QCOMPARE(emitted.at(2).at(0).toInt(), 31);
        // Created just before the copy, so the count below covers the copy alone.
        QSignalSpy changed(session.get(), &TAppSession::questionsChanged);
        QTest::mouseClick(button("btnCopy"), Qt::LeftButton);
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first().text + boxes.first().details));
        QCOMPARE(schoolNames().count(QStringLiteral("Gamma")), 2);
        QCOMPARE(table()->topLevelItemCount(), 5);
        // The copy has the same name as its source, so only the number tells them apart.
        QVERIFY(page->currentQuestion() != 1100003);
        QCOMPARE(contentQuestionData().questions.findByNumber(page->currentQuestion())->name, QStringLiteral("Gamma"));
        QCOMPARE(changed.count(), 1);
    }

    void picture()
    {
        page->resize(536, 448);
        for (QToolButton *b : page->findChildren<QToolButton *>())
            TButtonImages::instance()->applyToButton(b, b->objectName());
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_question_list.png");
        // save() does not create missing folders.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(page->grab().save(path));
    }
};

// Widgets need an application object, which this main function creates. The moc file is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestQuestionListPage)
#include "tst_questionlistpage.moc"
