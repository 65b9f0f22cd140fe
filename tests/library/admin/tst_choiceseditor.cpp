/*
 * Exercises the dialog that edits a question's answer choices, checking its table, the
 * TContentQuestion records and the Firebird rows against each other. Before each test init()
 * rebuilds two questions: 1000001 with three text choices, and 1000002 with the same texts and an
 * extract for each. A test opens TAdminContentChoice on one of the shared records and works its
 * buttons and fields. Typed changes are checked in the database after the dialog has closed,
 * whereas a move or a delete is expected there straight after the click. Message boxes are
 * recorded in boxes and answered from answer.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

#include "library/admin/contentchoiceeditor.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "library/editors/contentextractedwidget.h"
#include "library/editors/extractselectform.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/clippedtexts.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

class TestChoicesEditor : public QObject
{
    Q_OBJECT
    TFirebirdFixture fixture;
    // The dialogs take a raw pointer to it. They are local to each test, so none is left when
    // init() replaces the session.
    std::unique_ptr<TAppSession> session;
    QList<TMessageBoxRecord> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    void exec(const QString &sql)
    {
        // A failed check returns from this helper only, and the calling function carries on. The
        // statement is added to the message to show which one failed.
        QSqlQuery q(fixture.database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    }
    QStringList rows(const QString &sql) const { return queryRows(fixture.database(), sql); }
    void reload()
    {
        // Builds the records anew from the tables, so what a test reads next was really stored.
        // Pointers to questions taken before this call must not be used after it, and no editor
        // may still be open on one.
        contentQuestionData().clear();
        TTaskResult result;
        QVERIFY2(contentQuestionData().load(result, fixture.database(), 1), qPrintable(result.text()));
    }
    // Gives the shared record itself, so a test can change it before opening the editor, or watch
    // the editor change it.
    TContentQuestion *question(int num) const { return contentQuestionData().questions.findByNumber(num); }
    static QToolButton *button(QWidget *w, const char *name) { return w->findChild<QToolButton *>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        programSettings()->setAppNum(1);
        QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
        TTaskResult result;
        // Loaded once for all tests, since init() rebuilds only the question rows.
        QVERIFY2(contentFileData().load(result, fixture.database()), qPrintable(result.text()));
        // Boxes with a Yes button get answer and the others Ok, so no test stops at a modal box.
        // The hook uses this object and is removed in cleanupTestCase().
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        setMessageBoxHook({});
        contentQuestionData().clear();
        contentFileData().clear();
    }

    void init()
    {
        boxes.clear();
        answer = QMessageBox::Yes;
        // The inserts below use the same question and choice numbers every time, so this delete
        // has to take the old choices and extracts away with their questions.
        exec(QStringLiteral("delete from C_CONTENT_QUESTION where QUESTION_NUM >= 1000000"));
        // The two questions differ in CHOICE_EXTRACT_TYPE, 0 here and 4 for the next. The tests
        // pass the same value to the editor as its choice type, and 4 is also the usage under
        // which the extracts are stored.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, QUESTION_TYPE, "
                            "CHOICE_EXTRACT_TYPE, EDITABLE) values (1000001, 'Words', 1, 0, 0, 1)"));
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, QUESTION_TYPE, "
                            "CHOICE_EXTRACT_TYPE, EDITABLE) values (1000002, 'Sounds', 1, 0, 4, 1)"));
        const char *const words[] = {"Major", "Minor", "Diminished"};
        const int extracts[] = {1010, 1020, 1030};
        for (int i = 0; i < 3; ++i) {
            // Choice numbers start at 1. For i = 0 this stores choice 1, Major, as the correct
            // answer with play type 0; for i = 2 it stores choice 3, Diminished, as a wrong one
            // with play type 99.
            exec(QStringLiteral("insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, CHOICE_TEXT, "
                                "IS_CORRECT_ANSWER, RESULT_PLAY_TYPE) values (1000001, %1, '%2', %3, %4)")
                     .arg(i + 1)
                     .arg(QLatin1String(words[i]))
                     .arg(i == 0 ? 1 : 0)
                     .arg(i == 2 ? 99 : 0));
            exec(QStringLiteral("insert into C_QUESTION_CHOICE (QUESTION_NUM, CHOICE_SEQ_NUM, CHOICE_TEXT, "
                                "IS_CORRECT_ANSWER) values (1000002, %1, '%2', %3)")
                     .arg(i + 1)
                     .arg(QLatin1String(words[i]))
                     .arg(i == 0 ? 1 : 0));
            // An extract is tied to its choice by number, not by text: 1 has 1010, 2 has 1020 and
            // 3 has 1030. Whatever renumbers choices must therefore renumber these rows too.
            exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
                                "EXTRACT_NUM, OPTIONS) values (1000002, 4, %1, %2, '')")
                     .arg(i + 1)
                     .arg(extracts[i]));
        }
        session.reset(new TAppSession(true));
        session->mainDatabase() = fixture.database();
        // Comes last, so that the records include the rows just inserted.
        reload();
    }

    // Each choice type at the dialog's own size and at 1000 px wide: no text cut off. Pictures of each go
    // to the build tree.
    void fitsWidth_data()
    {
        QTest::addColumn<int>("choiceType");
        QTest::addColumn<int>("width");
        // Two widths and five types make ten runs, named like "type 0 at 933".
        for (int width : {933, 1000})
            for (int type = 0; type <= 4; ++type)
                QTest::addRow("type %d at %d", type, width) << type << width;
    }
    void fitsWidth()
    {
        QFETCH(int, choiceType);
        QFETCH(int, width);
        // Type 0 needs no extracts and uses the text question; types 1 to 4 all run on the
        // question that has them.
        TAdminContentChoice editor(question(choiceType == 0 ? 1000001 : 1000002), choiceType, session.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.resize(width, 716);
        // Lets the layout settle at the new size before the picture is taken and the texts are
        // measured.
        QCoreApplication::processEvents();
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_choices_%1_type%2.png")
                                 .arg(width)
                                 .arg(choiceType);
        QDir().mkpath(QFileInfo(path).path());
        // Saved before the check, so a run that finds clipped text still leaves its picture
        // behind.
        QVERIFY(editor.grab().save(path));
        const QStringList clipped = clippedTexts(&editor);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        // A minimum width above the requested one would make Qt widen the dialog, and the check
        // above would then have measured the wrong size.
        QCOMPARE(editor.width(), width);
        answer = QMessageBox::Yes;
        editor.close();
    }

    // Text choices: no Resource column, labels always Left, both result groups.
    void textChoices()
    {
        TAdminContentChoice editor(question(1000001), 0, session.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Column 0 holds the text, 1 whether the choice is correct, and 2 the resource.
        QVERIFY(editor.table()->isColumnHidden(2));
        QCOMPARE(editor.table()->rowCount(), 3);
        QCOMPARE(editor.table()->item(0, 1)->text(), QStringLiteral("Yes"));
        QVERIFY(editor.findChild<QGroupBox *>(QStringLiteral("choiceExtractGroup"))->isHidden());
        QVERIFY(editor.findChild<QGroupBox *>(QStringLiteral("playGroup"))->isVisible());
        QVERIFY(editor.findChild<QGroupBox *>(QStringLiteral("displayGroup"))->isVisible());
        QVERIFY(editor.findChild<QRadioButton *>(QStringLiteral("drillLabelLeft"))->isChecked());
        QVERIFY(!editor.findChild<QCheckBox *>(QStringLiteral("drillShowLabels"))->isEnabled());
        // The editor opens on the first row, which cannot move up; the last row, selected below,
        // cannot move down.
        QVERIFY(!button(&editor, "btnUp")->isEnabled());
        QVERIFY(button(&editor, "btnDown")->isEnabled());
        editor.table()->setCurrentCell(2, 0);
        QVERIFY(button(&editor, "btnUp")->isEnabled());
        QVERIFY(!button(&editor, "btnDown")->isEnabled());
        // A stored feedback value outside the group is kept.
        editor.findChild<QCheckBox *>(QStringLiteral("choiceIsCorrect"))->setChecked(false);
        // Leaving row 2 puts the panel's fields back into choice 3. No button stands for 99, so
        // the stored value has to survive without one being checked.
        editor.table()->setCurrentCell(1, 0);
        QCOMPARE(question(1000001)->choices.at(2)->resultPlayType, 99);
        QVERIFY(boxes.isEmpty());
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_choices.png");
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(editor.grab().save(path));
        QVERIFY(editor.close());
        // Index 2 in the record is choice 3 in the table, so this checks the same 99 after the
        // save.
        QCOMPARE(rows(QStringLiteral("select RESULT_PLAY_TYPE from C_QUESTION_CHOICE where QUESTION_NUM = 1000001 "
                                     "and CHOICE_SEQ_NUM = 3")),
                 QStringList({"99"}));
    }

    // New selects "< New Choice >"; typing renames the row; leaving saves it.
    void newChoice()
    {
        TAdminContentChoice editor(question(1000001), 0, session.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::mouseClick(button(&editor, "btnNew"), Qt::LeftButton);
        auto *text = editor.findChild<QLineEdit *>(QStringLiteral("choiceText"));
        QCOMPARE(text->selectedText(), QStringLiteral("< New Choice >"));
        // Choices are counted from 1 and table rows from 0, so choice 4 is in row 3.
        QCOMPARE(editor.currentChoice(), 4);
        // The placeholder is selected, so the first key replaces it and the name does not end up
        // behind it.
        QTest::keyClicks(text, QStringLiteral("Augmented"));
        QCOMPARE(editor.table()->item(3, 0)->text(), QStringLiteral("Augmented"));
        // Closing counts as leaving the choice and saves it, so the query has to come after.
        QVERIFY(editor.close());
        QCOMPARE(rows(QStringLiteral("select CHOICE_TEXT from C_QUESTION_CHOICE where QUESTION_NUM = 1000001 order "
                                     "by CHOICE_SEQ_NUM")),
                 QStringList({"Major", "Minor", "Diminished", "Augmented"}));
    }

    // After deleting choice 2 of 3 and reopening, choices 1 and 2 keep their extracts.
    void deleteKeepsExtracts()
    {
        {
            // The inner block destroys the editor before reload() replaces the question it works
            // on. It is never closed here, so the delete must have been stored by the click
            // itself.
            TAdminContentChoice editor(question(1000002), 4, session.get());
            QVERIFY(!editor.table()->isColumnHidden(2));
            editor.table()->setCurrentCell(1, 0);
            QTest::mouseClick(button(&editor, "btnDelete"), Qt::LeftButton);
            QCOMPARE(boxes.size(), 1);
            QVERIFY(boxes.first().text.startsWith(QStringLiteral("Are you sure you wish to delete choice 2?")));
            QCOMPARE(editor.table()->rowCount(), 2);
        }
        reload();
        TContentQuestion *q = question(1000002);
        QCOMPARE(q->choices.count(), 2);
        QCOMPARE(q->choices.at(0)->text, QStringLiteral("Major"));
        QCOMPARE(q->choices.at(0)->extractNum(4), 1010);
        QCOMPARE(q->choices.at(1)->text, QStringLiteral("Diminished"));
        // Diminished was choice 3 and is now choice 2. Had its extract row not been renumbered
        // with it, this would not give 1030.
        QCOMPARE(q->choices.at(1)->extractNum(4), 1030);
    }

    // A MIDI choice picks its extract in the choice panel, the row names it and the record keeps it;
    // an image result display shows its own panel.
    void choiceExtractPicked()
    {
        TContentQuestion *q = question(1000002);
        TAdminContentChoice editor(q, 4, session.get());
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.table()->setCurrentCell(1, 0);
        auto *panel = editor.findChild<TContentExtractedWidget *>(QStringLiteral("extractDrillChoice"));
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->usage(), 4);
        QCOMPARE(panel->selectedExtractName(), QStringLiteral("A low note"));
        bool picked = false;
        // The picker is modal, so the click on btnSelect returns only after it has closed.
        // Whatever is done inside the picker must therefore be queued before that click.
        QTimer::singleShot(100, [&picked] {
            if (auto *picker = qobject_cast<TExtractSelectForm *>(QApplication::activeModalWidget())) {
                auto *tree = picker->findChild<TTreeWidget *>(QStringLiteral("fileTree"));
                // the file row of the supplied "C major triad"
                if (QTreeWidgetItem *item = tree->findItem(1030, TExtractSelectForm::rowFile)) {
                    tree->setCurrentItem(item);
                    // Closing the picker with a row selected is what hands over the extract;
                    // close() returns false if the form refuses.
                    picked = picker->close();
                }
            }
            // If the form or the row was not found, the open dialog is closed anyway. Otherwise
            // the click would never return; this way picked stays false and the test fails.
            if (!picked && QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
        });
        QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("btnSelect")), Qt::LeftButton);
        QVERIFY(picked);
        // Choice 2 goes from 1020 to 1030 in the record while the editor is still open. Choice 3
        // has 1030 as well, so two choices may share an extract.
        QCOMPARE(q->choices.at(1)->extractNum(4), 1030);
        QCOMPARE(editor.table()->item(1, 2)->text(), QStringLiteral("C major triad"));
        auto *show = editor.findChild<TContentExtractedWidget *>(QStringLiteral("extractResultShow"));
        QVERIFY(show->isHidden());
        QTest::mouseClick(editor.findChild<QRadioButton *>(QStringLiteral("showImage")), Qt::LeftButton);
        QVERIFY(show->isVisible());
        // Both panels are of the same class and differ in usage: 4 for the choice's own extract,
        // 11 for the image shown with the result.
        QCOMPARE(show->usage(), 11);
        editor.resize(900, 700);
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_question_choices_midi.png");
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(editor.grab().save(path));
    }

    // Moving up swaps the choices in the database at once.
    void moveUp()
    {
        TAdminContentChoice editor(question(1000001), 0, session.get());
        editor.table()->setCurrentCell(2, 0);
        QTest::mouseClick(button(&editor, "btnUp"), Qt::LeftButton);
        QVERIFY(boxes.isEmpty());
        // The selection follows the moved choice from row 2 to row 1, so pressing Up again would
        // move the same one.
        QCOMPARE(editor.table()->currentRow(), 1);
        QCOMPARE(editor.table()->item(1, 0)->text(), QStringLiteral("Diminished"));
        // The editor is still open here, so the new order was written by the click and not by
        // closing.
        QCOMPARE(rows(QStringLiteral("select CHOICE_TEXT from C_QUESTION_CHOICE where QUESTION_NUM = 1000001 order "
                                     "by CHOICE_SEQ_NUM")),
                 QStringList({"Major", "Diminished", "Minor"}));
    }

    // Closing with one choice asks; "Return to choices" keeps the dialog open.
    void closeCheck()
    {
        TAdminContentChoice editor(question(1000001), 0, session.get());
        editor.show();
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(button(&editor, "btnDelete"), Qt::LeftButton);
        QCOMPARE(editor.table()->rowCount(), 1);
        // Drops the two delete confirmations, so that the count below covers only the question
        // asked on closing.
        boxes.clear();
        answer = QMessageBox::No;
        // QWidget::close() returns false when the dialog refuses the close event. No stands for
        // "Return to choices" here and Yes for "Exit choices".
        QVERIFY(!editor.close());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Validate choice"));
        QCOMPARE(boxes.first().buttonTexts, QStringList({QStringLiteral("Exit choices"),
                                                         QStringLiteral("Return to choices")}));
        answer = QMessageBox::Yes;
        QVERIFY(editor.close());
    }

    void readOnly()
    {
        TContentQuestion *q = question(1000001);
        // Changed in memory only and before the editor is built; the reload in init() makes the
        // question editable again for the next test.
        q->editable = false;
        TAdminContentChoice editor(q, 0, session.get());
        for (const char *name : {"btnNew", "btnDelete", "btnCopy", "btnUp", "btnDown"})
            QVERIFY2(!button(&editor, name)->isEnabled(), name);
        QVERIFY(!editor.findChild<QLineEdit *>(QStringLiteral("choiceText"))->isEnabled());
        QVERIFY(editor.close());
        QVERIFY(boxes.isEmpty());
        // the result buttons are disabled, the result and choice extracts stay open for viewing
        TContentQuestion *sounds = question(1000002);
        sounds->editable = false;
        TAdminContentChoice midi(sounds, 4, session.get());
        midi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&midi));
        for (const char *name : {"showNone", "showNotation", "showImage"})
            QVERIFY2(!midi.findChild<QRadioButton *>(QLatin1String(name))->isEnabled(), name);
        // Qt disables the children of a disabled widget, so the group has to stay enabled and the
        // radio buttons are turned off one by one.
        QVERIFY(midi.findChild<QGroupBox *>(QStringLiteral("displayGroup"))->isEnabled());
        for (const char *name : {"extractResultShow", "extractDrillChoice"})
            QVERIFY2(midi.findChild<QWidget *>(QLatin1String(name))->isEnabled(), name);
        QVERIFY(midi.close());
        QVERIFY(boxes.isEmpty());
    }
};

QTEST_MAIN(TestChoicesEditor)
#include "tst_choiceseditor.moc"
