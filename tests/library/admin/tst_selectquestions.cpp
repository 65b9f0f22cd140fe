/*
 * Drives the question selection form through its own trees and buttons, against a Firebird
 * database built once for the run. The setup loads the shared question data and adds one question
 * of another program; a test then builds a form on the common session, sets it up with a list of
 * numbers, clicks, and compares the numbers the form returns with the rows its trees show. The two
 * can differ, since a number without a row stays in the returned list. Message boxes go to a hook
 * that records them in boxes, which is emptied before a test starts.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "library/admin/selectcontentquestionsform.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"
#include "widgets/lineedit.h"
#include "widgets/treewidget.h"

class TestSelectQuestions : public QObject
{
    Q_OBJECT
    TFirebirdFixture fixture;
    std::unique_ptr<TAppSession> session;
    QList<TMessageBoxRecord> boxes;

    // Takes the question number in column 0 of the top-level rows from top to bottom, so comparing
    // the result checks the order as well as the content.
    static QList<int> values(TTreeWidget *tree)
    {
        QList<int> out;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            out << tree->itemValue(tree->topLevelItem(i), 0);
        return out;
    }
    static QToolButton *button(QWidget *w, const char *name) { return w->findChild<QToolButton *>(QLatin1String(name)); }
    // Adds rows to the selection one by one; without the Select flag a later row would replace the
    // earlier ones. The last number given ends as the current row, so {0, 2} selects both and
    // leaves row 2 current.
    static void selectRows(TTreeWidget *tree, const QList<int> &rows)
    {
        tree->clearSelection();
        for (int r : rows) {
            tree->setCurrentItem(tree->topLevelItem(r), 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        programSettings()->setAppNum(1);
        QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
        session.reset(new TAppSession(true));
        session->mainDatabase() = fixture.database();
        TTaskResult result;
        QVERIFY2(contentQuestionData().load(result, fixture.database(), 1), qPrintable(result.text()));
        // A question of the sibling program, which this program's lists leave out.
        auto *other = new TContentQuestion;
        other->questionNum = 1000009;
        other->name = QStringLiteral("Sibling question");
        other->appNum = 2;
        contentQuestionData().questions.add(other);
        // The hook answers Ok at once, so a refused close cannot stop the run waiting for a click.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        // The hook holds a pointer to this object, so it is taken out while the object still
        // exists.
        setMessageBoxHook({});
        contentQuestionData().clear();
    }

    void init() { boxes.clear(); }

    // Included rows leave the results without a new search; the last becomes current.
    void include()
    {
        TSelectContentQuestionsForm form(session.get());
        form.setup({}, false, 1);
        form.show();
        TTreeWidget *matching = form.matchingTree();
        const int all = matching->topLevelItemCount();
        // Guards the fixed row numbers used below: rows 0 and 2 must exist and others must remain
        // after they leave.
        QVERIFY(all >= 10);
        // Read before the click, because Include takes these rows out and the same positions then
        // hold other questions.
        const int first = matching->itemValue(matching->topLevelItem(0), 0);
        const int third = matching->itemValue(matching->topLevelItem(2), 0);
        selectRows(matching, {0, 2});
        QVERIFY(button(&form, "btnInclude")->isEnabled());
        QTest::mouseClick(button(&form, "btnInclude"), Qt::LeftButton);
        QCOMPARE(form.selectedQuestions(), QList<int>({first, third}));
        QCOMPARE(matching->topLevelItemCount(), all - 2);
        QVERIFY(!values(matching).contains(first));
        QCOMPARE(values(form.selectedTree()), QList<int>({first, third}));
        QCOMPARE(form.selectedTree()->currentItem(), form.selectedTree()->topLevelItem(1));
        // Nothing is left selected in the results, so a second Include adds nothing.
        QVERIFY(matching->selectedItems().isEmpty());
        QVERIFY(!button(&form, "btnInclude")->isEnabled());
        QVERIFY(form.close());
    }

    // Through the syllabus entries page's chooser interface: the level's
    // questions go in and the chosen ones come back.
    void chooserOfALevel()
    {
        TSelectContentQuestionsForm form(session.get());
        // The calls go through the base class pointer, so they exercise the interface and not the
        // form's own setup and selectedQuestions.
        TQuestionChooserForm *chooser = &form;
        chooser->setQuestions({5, 3}, false, 1);
        form.show();
        QCOMPARE(values(form.selectedTree()), QList<int>({5, 3}));
        selectRows(form.selectedTree(), {0});
        QTest::mouseClick(button(&form, "btnExclude"), Qt::LeftButton);
        QCOMPARE(chooser->chosenQuestions(), QList<int>({3}));
    }

    // A number listed twice shows twice; Exclude removes one of them.
    void duplicates()
    {
        TSelectContentQuestionsForm form(session.get());
        form.setup({3, 5, 3}, false, 1);
        form.show();
        QCOMPARE(values(form.selectedTree()), QList<int>({3, 5, 3}));
        QVERIFY(!values(form.matchingTree()).contains(3));
        // Row 2 is the second 3. Removal must follow the row and not the first equal number: {3,
        // 5, 3} has to become {3, 5}, while dropping the first match would give {5, 3}.
        selectRows(form.selectedTree(), {2});
        QTest::mouseClick(button(&form, "btnExclude"), Qt::LeftButton);
        QCOMPARE(form.selectedQuestions(), QList<int>({3, 5}));
        QCOMPARE(values(form.selectedTree()), QList<int>({3, 5}));
    }

    // Moving a row past a number that has no row swaps the entries the rows stand for.
    void reorderWithHiddenNumber()
    {
        TSelectContentQuestionsForm form(session.get());
        // 1000009 is the sibling question added in initTestCase, so four entries give three rows.
        // Row 1 stands for entry 2; moving it up exchanges entries 0 and 2 and leaves the hidden
        // number at entry 1.
        form.setup({1, 1000009, 2, 4}, false, 1);
        form.show();
        QCOMPARE(values(form.selectedTree()), QList<int>({1, 2, 4}));
        selectRows(form.selectedTree(), {1});
        QVERIFY(button(&form, "btnUp")->isEnabled());
        QTest::mouseClick(button(&form, "btnUp"), Qt::LeftButton);
        QCOMPARE(form.selectedQuestions(), QList<int>({2, 1000009, 1, 4}));
        QCOMPARE(values(form.selectedTree()), QList<int>({2, 1, 4}));
        QCOMPARE(form.selectedTree()->currentItem(), form.selectedTree()->topLevelItem(0));
        QVERIFY(!button(&form, "btnUp")->isEnabled());
        // No new selection is made here: the moved row must still be the one the buttons act on,
        // and Down then restores the starting order.
        QTest::mouseClick(button(&form, "btnDown"), Qt::LeftButton);
        QCOMPARE(form.selectedQuestions(), QList<int>({1, 1000009, 2, 4}));
        selectRows(form.selectedTree(), {2});
        QVERIFY(!button(&form, "btnDown")->isEnabled());
        // With two rows selected both buttons are off, even though row 1 alone could move either
        // way.
        selectRows(form.selectedTree(), {0, 1});
        QVERIFY(!button(&form, "btnUp")->isEnabled());
        QVERIFY(!button(&form, "btnDown")->isEnabled());
    }

    // Read-only: only the chosen questions, with Run Drill in the caption row.
    void readOnly()
    {
        TSelectContentQuestionsForm form(session.get());
        form.setup({2, 4}, true, 1);
        form.show();
        // The checks below read widget positions, which are settled by the layout once the window
        // is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("windowCaption"))->text(),
                 QStringLiteral("View Selected Questions"));
        QVERIFY(!form.matchingTree()->isVisible());
        QToolButton *run = button(&form, "btnRunDrillSelected");
        QToolButton *help = button(&form, "btnHelp");
        QVERIFY(run->isVisible());
        // Positions are relative to the parent widget, so x and y of the two buttons can be
        // compared just because they share one.
        QCOMPARE(run->parentWidget(), help->parentWidget());
        QCOMPARE(run->y(), help->y());
        QVERIFY(run->x() < help->x());
        // Row 1 holds question 4, the number expected below as the signal's third argument.
        selectRows(form.selectedTree(), {1});
        QSignalSpy spy(&form, &TAdminForm::showAdmin);
        QTest::mouseClick(run, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 48);
        QCOMPARE(spy.first().at(2).toInt(), 4);
        form.resize(900, 500);
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_select_questions_readonly.png");
        // Saving the picture does not create a missing folder, so the path is made first.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(form.grab().save(path));
        QVERIFY(form.close());
        // Back in edit mode Run Drill returns to the chosen column.
        form.setup({2}, false, 1);
        QVERIFY(run->parentWidget() != help->parentWidget());
    }

    // An empty choice while the search offers questions keeps the form open.
    void closeNeedsAQuestion()
    {
        TSelectContentQuestionsForm form(session.get());
        form.setup({}, false, 1);
        form.show();
        // The refused close leaves the form usable; after one question is included below, the same
        // call succeeds.
        QVERIFY(!form.close());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.startsWith(QStringLiteral("You must select at least one question for this entry.")));
        form.resize(900, 500);
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_select_questions.png");
        QVERIFY(form.grab().save(path));
        selectRows(form.matchingTree(), {0});
        QTest::mouseClick(button(&form, "btnInclude"), Qt::LeftButton);
        QVERIFY(form.close());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestSelectQuestions)
#include "tst_selectquestions.moc"
