// The question editor's notation pages for the types without a button of
// their own, its categories editor and a read-only question's extract panels.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QtTest>

#include "admin/adminformgeneric.h"
#include "drills/drill.h"
#include "drills/generic/genericdrillinfo.h"
#include "library/admin/contentquestionform.h"
#include "library/admin/questionextractoptions.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "library/editors/contentextractedwidget.h"
#include "library/extractoptionsrunner.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/clippedtexts.h"
#include "tests/support/modalcloser.h"
#include "tests/support/firebirdfixture.h"
#include "theory/composers.h"
#include "theory/timesig.h"
#include "widgets/checkboxlist.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"

namespace {

// Ties the database to the store: initTestCase writes this text into the UUID column of file
// 1000050 and files the notation blob under the same value. If the two differ, fetch() finds no
// item for that file.
const char *const scaleUuid = "{00000000-0000-0000-0000-000000000050}";

// Stands in for the media storage and keeps file contents in a hash. Only fetch() does real work:
// store() refuses each upload, and forget() reports success without removing anything, so what
// initTestCase puts in stays there for the whole run.
class TMemoryStore : public TContentFileStore
{
public:
    QHash<QUuid, QByteArray> items;
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override
    {
        // An unknown uuid leaves data untouched and returns false with an error in result. A known
        // one fills data and leaves result as the caller passed it.
        if (!items.contains(uuid)) {
            result = TTaskResult(QStringLiteral("No such media."), TTaskResult::etGeneralError);
            return false;
        }
        data = items.value(uuid);
        return true;
    }
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

// One part, two bars of a G major scale.
QByteArray scaleNotation()
{
    // The notes are six quarter notes, three to a bar: G A B, then C D E. The second string moves
    // from O5 to O6 because the octave number goes up at C, so the line keeps rising over the bar
    // line.
    TNotationScore score;
    TNotationPart *part = score.insertPart(-1);
    part->measure(0)->voice(0)->setPlayString(QStringLiteral("O5L4GAB"), nsdEither);
    part->measure(1)->voice(0)->setPlayString(QStringLiteral("O6L4CDE"), nsdEither);
    // Runs once both measures have their notes and before the score is turned into a blob.
    score.syncBarsAndMeasures();
    return TNotationDocument::toBlob(score);
}

QStringList visibleButtonTexts(QWidget *page)
{
    QStringList texts;
    // isVisibleTo(page) asks whether a button would show if the page did, so a page inside a
    // hidden parent still gives its texts. The texts come in findChildren order, and
    // unbuttonedTypes compares the whole list, so the order of the buttons counts as well as their
    // wording.
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(page))
            texts << b->text();
    return texts;
}

} // namespace

// Qt Test runs initTestCase once, then init before each test function and again before each data
// row. A test inserts its question by SQL, calls reload(), opens a TAdminContentQuestion on the
// question number, works it with clicks and keys, and checks the widgets and the record; most then
// close the form and read the rows back. Database, file store and loaded catalogues are shared by
// the whole run, so each test function uses question numbers of its own.
class TestQuestionPages : public QObject
{
    Q_OBJECT
    TFirebirdFixture fixture;
    // Made anew by init(). The forms take it as a raw pointer, which holds because they are locals
    // of the tests and are gone before the next init() replaces it. Being declared after the
    // fixture, it is also destroyed before it.
    std::unique_ptr<TAppSession> session;
    TMemoryStore *store = nullptr;
    // The message boxes recorded by the hook since the last init(). Tests look at the count as
    // well as the content, so an unexpected box fails those that expect none or exactly one.
    QList<TMessageBoxRecord> boxes;
    // The answer to "Validate question" when the test run fails.
    bool saveAnyway = true;

    // Runs one statement on the fixture's connection. A failed QVERIFY2 marks the test as failed
    // but returns only from this helper, so the calling test goes on; the message carries the SQL
    // to show which statement it was.
    void exec(const QString &sql)
    {
        QSqlQuery q(fixture.database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    }
    // Gives one string per row with the columns joined by '|', so a type of 2 and an option of 1
    // read "2|1".
    QStringList rows(const QString &sql) const { return queryRows(fixture.database(), sql); }
    // Replaces the question data in memory with what the database holds now. Rows inserted by SQL
    // are not in that data by themselves, so each test calls this after its inserts and before it
    // builds a form.
    void reload()
    {
        contentQuestionData().clear();
        TTaskResult result;
        QVERIFY2(contentQuestionData().load(result, fixture.database(), 1), qPrintable(result.text()));
    }
    // extra and extraValues add columns to the insert. Both must begin with a comma and list the
    // same number of items in the same order, for example ", PROMPT_PLAY_TYPE, TAP_DRILL_TYPE"
    // with ", 23, 2"; left empty, they add nothing.
    void insertQuestion(int num, int type, int editable, const QString &extra = QString(),
                        const QString &extraValues = QString())
    {
        // Each arg() fills the lowest marker left, so the number, type and editable flag go to %1,
        // %2 and %3 although %4 stands first in the text. The last call fills %4 and %5 together.
        // ASSESS_TYPE is written as 1 for every question, so a 0 or 2 found later was set by the
        // program and not by the insert.
        exec(QStringLiteral("insert into C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, INSTRUCTIONS, APP_NUM, "
                            "QUESTION_TYPE, ASSESS_TYPE, EDITABLE%4) values (%1, 'Scale question', 'Work on the "
                            "scale.', 1, %2, 1, %3%5)")
                 .arg(num)
                 .arg(type)
                 .arg(editable)
                 .arg(extra, extraValues));
    }
    static QRadioButton *radio(QWidget *form, const char *name)
    {
        return form->findChild<QRadioButton *>(QLatin1String(name));
    }
    template<class T> static T *child(QWidget *form, const char *name)
    {
        // Searches the whole tree below the given widget, so passing a panel instead of the form
        // picks that panel's own button when several panels use the same object name.
        T *w = form->findChild<T *>(QLatin1String(name));
        if (!w)
            qWarning() << "no child" << name;
        return w;
    }
    // Saves what the widget looks like now for a person to look at; the test compares nothing with
    // it and fails only if the file can't be written.
    static void savePicture(QWidget *w, const QString &name)
    {
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/") + name;
        // QPixmap::save() does not create directories. mkpath() also succeeds when the directory
        // is already there, so each picture can call it.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(w->grab().save(path));
    }

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        programSettings()->setAppNum(1);
        TNotationDocument::install();
        // Has to come before the first exec(), which needs the fixture's database and its tables.
        QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
        exec(QStringLiteral("insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, UUID, EDITABLE, SIZE_KB) "
                            "values (1000050, 'scale.korml', 3, '%1', 1, 1)")
                 .arg(QLatin1String(scaleUuid)));
        // The extract points to the file by 1000050. The tests link questions to it by 1000051 and
        // recognise it in the panels by its name, 'Scale of G', so these values must change
        // together with theirs.
        exec(QStringLiteral("insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, START_POS, END_POS, "
                            "IS_DEFAULT, START_TONALITY, START_TONIC_NOTE, START_TEMPO, START_TIME_SIG_NUM, NUM_PARTS, "
                            "EDITABLE) values (1000050, 1000051, 'Scale of G', 0, 0, 1, 1, 35, 112, 7, 1, 1)"));
        store = new TMemoryStore;
        store->items.insert(QUuid(QLatin1String(scaleUuid)), scaleNotation());
        setContentFileStore(store);
        TTaskResult r;
        QVERIFY2(timeSigData().readDB(r, fixture.database()), qPrintable(r.text()));
        QVERIFY2(TComposerData::instance().load(r, fixture.database()), qPrintable(r.text()));
        // The catalogues are read once for the whole run, so the file and extract rows must be in
        // the database by now. init() leaves those rows alone.
        QVERIFY2(contentFileData().load(r, fixture.database(), fixture.database()), qPrintable(r.text()));
        // as the program does at start-up
        setExtractOptionsRunner(&TQuestionExtractOptions::run);
        TDrill::setLibraryEngineFactory(createGenericDrillInfo);
        // Answers message boxes in the user's place and keeps a record of each. The lambda holds
        // this, which is why cleanupTestCase takes the hook off before the test object goes away.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            // The box of a failed test run is known by its button text and handled first, because
            // its answer depends on the test: Yes saves and closes, No returns to the question.
            // Other boxes get Yes where it is offered and Ok otherwise.
            if (r.buttonTexts.contains(QStringLiteral("Save and exit anyway")))
                return saveAnyway ? QMessageBox::Yes : QMessageBox::No;
            return r.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        // The hook and the two factories are global and would otherwise outlast the test object.
        setMessageBoxHook({});
        setExtractOptionsRunner({});
        TDrill::setLibraryEngineFactory(nullptr);
        contentQuestionData().clear();
    }

    void init()
    {
        boxes.clear();
        saveAnyway = true;
        // Numbers from 1000000 up belong to the tests; lower ones, such as category 3 used by
        // categoriesEditor, are kept. The deletion matters between data rows too: the three rows
        // of unbuttonedTypes all insert question 1000010, and the sixteen of fitsWidth all insert
        // 1000020.
        exec(QStringLiteral("delete from C_CONTENT_QUESTION where QUESTION_NUM >= 1000000"));
        exec(QStringLiteral("delete from C_CONTENT_CATEGORY where CATEGORY_NUM >= 1000000"));
        session.reset(new TAppSession(true));
        // Gives the session the fixture's own connection, so what a form saves is what rows()
        // reads.
        session->mainDatabase() = fixture.database();
    }

    // Each question type at the usual 1280 x 800 and at 1000 px wide, with a playback and a display extract
    // chosen: no text is cut off or squeezed. Pictures of each go to the build tree.
    void fitsWidth_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        // Two widths by eight types make sixteen rows. The row name carries both numbers, as in
        // "type 2 at 1280", so a failure shows which combination it was.
        for (int width : {1280, 1000})
            for (int type : {int(qtMultipleChoice), int(qtTapping), int(qtNotate), int(qtHighlight),
                             int(qtChordSymbols), int(qtEnterNotation), int(qtNoteNames), int(qtNotationText)})
                QTest::addRow("type %d at %d", type, width) << type << width;
    }

    void fitsWidth()
    {
        QFETCH(int, type);
        QFETCH(int, width);
        // The prompt columns hold the usage numbers of the extracts inserted next: 23 for the
        // played one and 22 for the displayed one. Without both, the question would not have the
        // two prompts this test wants on screen.
        insertQuestion(1000020, type, 1, QStringLiteral(", PROMPT_PLAY_TYPE, PROMPT_SHOW_TYPE, TAP_DRILL_TYPE"),
                       QStringLiteral(", 23, 22, 2"));
        // One extract is linked four times, once per usage: 22 is shown, 23 is played, 24 belongs
        // to the entry panel and 26 to the correct answer. Only the played one takes a "Play"
        // option; the others take "View" and "Edit".
        for (int usage : {22, 23, 24, 26})
            exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
                                "EXTRACT_NUM, OPTIONS) values (1000020, %1, 0, 1000051, '%2')")
                     .arg(usage)
                     .arg(usage == 23 ? QStringLiteral("Play 0;") : QStringLiteral("View 0;Edit 0;")));
        reload();
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000020);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(width, 800);
        // Lets the layout settle at the new size before the picture is taken and the texts are
        // measured.
        QCoreApplication::processEvents();
        savePicture(&form, QStringLiteral("library_question_editor_%1_type%2.png").arg(width).arg(type));
        const QStringList clipped = clippedTexts(&form);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        // A window can't be made smaller than its layout's minimum. If the contents needed 1040
        // px, the form would stay 1040 wide in the 1000 px row and fail here, even with no text
        // clipped.
        QVERIFY(form.width() <= width);
        // the question box is only as tall as the page shown
        auto *pages = child<QStackedWidget>(&form, "inputPages");
        // Allows two pixels of slack: a page with a height hint of 200 lets the stack be at most
        // 202 high.
        QVERIFY(pages->height() <= pages->currentWidget()->sizeHint().height() + 2);
    }

    // Note names (5), text on notation (8) and notation on empty staves (2) have no button: they open on
    // their own page with "Notation" checked and keep their type; the assessment follows the type.
    void unbuttonedTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("pageButtons");
        QTest::addColumn<QString>("assessText");
        QTest::addColumn<int>("entryUsage");
        QTest::addColumn<bool>("answerPanel");
        QTest::addColumn<bool>("notateOptions");
        QTest::addColumn<int>("assess");
        // The casts are needed because the column is declared as int and Qt Test accepts only that
        // exact type. Values must follow the column order above. This is the one row whose entry
        // panel has usage 25 instead of 24.
        QTest::newRow("empty staves") << int(qtEnterNotation) << "pageNotationEnter" << QStringList()
                                      << "The notation entered is compared to the following extract." << 25 << true
                                      << true << 2;
        // The program assesses note names by itself, so there is no extract to compare with: the
        // answer panel is hidden and the assessment type is 0, where the two compared types have
        // 2.
        QTest::newRow("note names") << int(qtNoteNames) << "pageNotationEnterNotenames"
                                    << QStringList({"All notes", "Notes in the score",
                                                    "Transpose for student instrument", "Above the staff",
                                                    "Below the staff"})
                                    << "The note names entered are assessed by the program." << 24 << false << false
                                    << 0;
        // Compared with an extract like the empty staves, so the answer panel shows, but the
        // play-answer and enharmonic boxes stay hidden. That is why answerPanel and notateOptions
        // are separate columns.
        QTest::newRow("text") << int(qtNotationText) << "pageNotationText"
                              << QStringList({"Free text entry", "Restricted text entry", "Text palette",
                                              "Above the staff", "Below the staff", "On each note", "On each rest",
                                              "On each beat", "Between each note", "Start of the bar",
                                              "On each subdivision"})
                              << "The text entered is compared to the text in the following extract." << 24 << true
                              << false << 2;
    }

    void unbuttonedTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        QFETCH(QStringList, pageButtons);
        QFETCH(QString, assessText);
        QFETCH(int, entryUsage);
        QFETCH(bool, answerPanel);
        QFETCH(bool, notateOptions);
        QFETCH(int, assess);
        // The question gets no extracts on purpose; the close at the end relies on that to fail
        // the test run and bring up the box.
        insertQuestion(1000010, type, 1);
        reload();
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000010);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(radio(&form, "questionTypeNotation")->isChecked());
        for (const char *mode : {"questionNotationModeNotate", "questionNotationModeHighlight",
                                 "questionNotationModeChordSymbols"})
            QVERIFY2(!radio(&form, mode)->isChecked(), mode);
        // Two stacks are involved: inputPages must show the notation input, and notationPages the
        // page that belongs to this type.
        QCOMPARE(child<QStackedWidget>(&form, "inputPages")->currentWidget()->objectName(),
                 QStringLiteral("pageInputNotation"));
        auto *pages = child<QStackedWidget>(&form, "notationPages");
        QCOMPARE(pages->currentWidget()->objectName(), page);
        QCOMPARE(visibleButtonTexts(pages->currentWidget()), pageButtons);
        // the page shown sets the stack's height, not the tallest page
        QVERIFY(pages->height() <= pages->currentWidget()->sizeHint().height() + 2);
        QCOMPARE(child<QLabel>(&form, "assessLabel")->text(), assessText);
        auto *entry = child<TContentExtractedWidget>(&form, "extractEnterNotation");
        auto *answer = child<TContentExtractedWidget>(&form, "extractCorrectNotation");
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->usage(), entryUsage);
        QCOMPARE(answer->isVisible(), answerPanel);
        if (answerPanel)
            QCOMPARE(answer->usage(), 26);
        QCOMPARE(child<QWidget>(&form, "notationAssessOptions")->isVisible(), answerPanel);
        QCOMPARE(child<QCheckBox>(&form, "showPlayAnswer")->isVisible(), notateOptions);
        QCOMPARE(child<QCheckBox>(&form, "allowEnharmonicNotes")->isVisible(), notateOptions);
        // isHidden() looks at the box's own state, so a hidden parent alone would not satisfy this
        // check, whereas the isVisible() checks above need every parent to be showing as well.
        QVERIFY(child<QCheckBox>(&form, "displayFirstNote")->isHidden());
        QCOMPARE(form.question()->questionType, type);
        // The row was inserted with assessment type 1, so 0 or 2 here shows that it was brought
        // into line with the question type.
        QCOMPARE(form.question()->assessType, assess);
        form.resize(1000, 1100);
        savePicture(&form, QStringLiteral("library_question_editor_type%1.png").arg(type));

        // every visible option of the mapping is saved with the question, which keeps its type
        QStringList clicked;
        // Builds the expected column values while clicking: "1" for a visible box, which the click
        // turns on, and "0" for a hidden one, which is left alone. The names must stay in the
        // order of the columns in the select below.
        for (const char *name : {"showPlayAnswer", "allowEnharmonicNotes", "allowDifferentOctaves"}) {
            auto *box = child<QCheckBox>(&form, name);
            clicked << (box->isVisible() ? QStringLiteral("1") : QStringLiteral("0"));
            if (box->isVisible())
                QTest::mouseClick(box, Qt::LeftButton);
        }
        // the options of the note-name and text pages are shown only
        for (QRadioButton *b : pages->currentWidget()->findChildren<QRadioButton *>())
            if (!b->isChecked())
                QTest::mouseClick(b, Qt::LeftButton);
        // without extracts the test run on close fails; the teacher saves anyway
        QVERIFY(form.close());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Validate question"));
        // With all three boxes visible, the empty-staves row expects "2|2|1|1|1|0": type,
        // assessment, the three clicked options, and the first-note option that is never offered
        // here.
        QCOMPARE(rows(QStringLiteral("select QUESTION_TYPE, ASSESS_TYPE, SHOW_PLAY_ANSWER, ALLOW_ENHARMONIC_NOTES, "
                                     "ALLOW_DIFFERENT_OCTAVES, DISPLAY_FIRST_NOTE from C_CONTENT_QUESTION where "
                                     "QUESTION_NUM = 1000010")),
                 QStringList((QStringList({QString::number(type), QString::number(assess)}) + clicked
                              + QStringList({"0"}))
                                 .join(QLatin1Char('|'))));
    }

    // An empty-staves question without its staves fails its test run on close: "Return to question"
    // keeps the form open with nothing saved, "Save and exit anyway" saves it.
    void closeWithoutStaves()
    {
        insertQuestion(1000011, qtEnterNotation, 1);
        reload();
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000011);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Gives the form a change to save. This one column then tells the two outcomes apart: 0
        // while the save is refused, 1 once it has gone through.
        QTest::mouseClick(child<QCheckBox>(&form, "allowDifferentOctaves"), Qt::LeftButton);
        saveAnyway = false;
        // close() returns false when the form turns the close event down, which is what the No
        // from the hook has to lead to.
        QVERIFY(!form.close());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Validate question"));
        QVERIFY(boxes.first().buttonTexts.contains(QStringLiteral("Return to question")));
        QCOMPARE(boxes.first().defaultButton, QMessageBox::No);
        QCOMPARE(boxes.first().text, QStringLiteral("You have selected question type 'Enter notation', you must "
                                                     "choose a notation extract with the details."));
        QVERIFY(form.isVisible());
        QCOMPARE(rows(QStringLiteral("select ALLOW_DIFFERENT_OCTAVES from C_CONTENT_QUESTION where QUESTION_NUM = "
                                     "1000011")),
                 QStringList({"0"}));
        // The same form is closed a second time, so the unsaved click must have survived the
        // return to the question.
        saveAnyway = true;
        QVERIFY(form.close());
        QCOMPARE(rows(QStringLiteral("select QUESTION_TYPE, ALLOW_DIFFERENT_OCTAVES from C_CONTENT_QUESTION where "
                                     "QUESTION_NUM = 1000011")),
                 QStringList({"2|1"}));
    }

    // A mode clicked on a type without a button gives that mode and starts the extracts' selections afresh
    // (the entry panel then gives the highlight defaults);
    // from multiple choice back to "Notation" gives "Notate".
    void leaveUnbuttonedType()
    {
        insertQuestion(1000012, qtNotationText, 1);
        // The options differ from the highlight defaults on purpose; XBLN must be gone after the
        // mode is changed, which shows that the selections were not carried over.
        exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM, "
                            "OPTIONS) values (1000012, 24, 0, 1000051, 'View 0;XBLN;')"));
        exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM, "
                            "OPTIONS) values (1000012, 26, 0, 1000051, 'View 0;Edit 0;')"));
        insertQuestion(1000013, qtNoteNames, 1);
        reload();
        {
            TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000012);
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QTest::mouseClick(radio(&form, "questionNotationModeHighlight"), Qt::LeftButton);
            QCOMPARE(form.question()->questionType, int(qtHighlight));
            QCOMPARE(child<QStackedWidget>(&form, "notationPages")->currentWidget()->objectName(),
                     QStringLiteral("pageNotationHighlight"));
            QCOMPARE(form.question()->assessType, 0);
            // saveAnyway is still true, so the changes are saved whether or not the test run
            // passes.
            QVERIFY(form.close());
        }
        QCOMPARE(rows(QStringLiteral("select QUESTION_TYPE, ASSESS_TYPE from C_CONTENT_QUESTION where QUESTION_NUM = "
                                     "1000012")),
                 QStringList({"4|0"}));
        // Both extract rows are still there afterwards. Usage 24 now has the default options,
        // while usage 26 has none; coalesce turns a null into an empty text so that either form of
        // "none" compares equal.
        QCOMPARE(rows(QStringLiteral("select EXTRACT_USAGE, coalesce(OPTIONS, '') from C_QUESTION_EXTRACT where "
                                     "QUESTION_NUM = 1000012 order by EXTRACT_USAGE")),
                 QStringList({"24|View 0;Edit 0;", "26|"}));
        // The first form was destroyed at the end of its block, so only one question form exists
        // at a time. This one is checked on screen and in its record, not in the database.
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000013);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(radio(&form, "questionTypeMultipleChoice"), Qt::LeftButton);
        QCOMPARE(child<QStackedWidget>(&form, "inputPages")->currentWidget()->objectName(),
                 QStringLiteral("pageInputMulti"));
        QTest::mouseClick(radio(&form, "questionTypeNotation"), Qt::LeftButton);
        QVERIFY(radio(&form, "questionNotationModeNotate")->isChecked());
        QCOMPARE(form.question()->questionType, int(qtNotate));
        QCOMPARE(child<QStackedWidget>(&form, "notationPages")->currentWidget()->objectName(),
                 QStringLiteral("pageNotationUpdate"));
        QVERIFY(child<TContentExtractedWidget>(&form, "extractCorrectNotation")->isVisible());
    }

    // The categories editor opens beside the question as a window of its own; once it is closed the
    // question's category list shows the categories as they are now, the question's own checked.
    void categoriesEditor()
    {
        insertQuestion(1000014, qtNotate, 1);
        // Category 3 is below 1000000, so it comes with the database scripts and survives init().
        // It is the check mark that must outlast the refresh of the list.
        exec(QStringLiteral("insert into C_QUESTION_CATEGORY (QUESTION_NUM, CATEGORY_NUM) values (1000014, 3)"));
        reload();
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000014);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(child<QWidget>(&form, "categoriesGroup")->isHidden());
        auto *list = child<TCheckBoxList>(&form, "categories");
        QCOMPARE(list->checkedValues(), QList<int>({3}));
        auto *name = child<QLineEdit>(&form, "edtQuestionName");
        // Selecting everything first makes the typed text replace 'Scale question' instead of
        // being added to it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("G major scale"));
        auto *action = form.findChild<QAction *>(QStringLiteral("actionCategoriesEditor"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Categories Editor"));
        QCOMPARE(action->toolTip(), QStringLiteral("Add or remove categories"));
        action->trigger();
        // the form's settings were taken into the record first
        QCOMPARE(form.question()->name, QStringLiteral("G major scale"));
        // A QPointer turns null when its window is deleted, which lets the checks after close()
        // tell a hidden window from a destroyed one.
        QPointer<TAdminFormGeneric> window = form.categoriesWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isWindow());
        // The editor is not modal: trigger() has already returned, and the test can go on using
        // the question form while the window is open.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(window->parentWidget(), &form);
        QTest::mouseClick(child<QPushButton>(window, "btnInsert"), Qt::LeftButton);
        auto *categoryName = child<QLineEdit>(window, "edtName");
        QCOMPARE(categoryName->text(), QStringLiteral("< New Category >"));
        // Typed without selecting first. The saved name is just 'Scales', so inserting must leave
        // the placeholder name selected for the typing to replace.
        QTest::keyClicks(categoryName, QStringLiteral("Scales"));
        // the question's list is refreshed only when the editor is closed
        QCOMPARE(list->rowOfText(QStringLiteral("Scales")), -1);
        // Closing saves the new category without asking, as the empty box list below shows, and
        // then refreshes the question's list.
        QVERIFY(window->close());
        QVERIFY(window);
        QVERIFY(window->isHidden());
        QVERIFY(boxes.isEmpty());
        QCOMPARE(rows(QStringLiteral("select CATEGORY_NAME from C_CONTENT_CATEGORY where CATEGORY_NUM >= 1000000")),
                 QStringList({"Scales"}));
        QVERIFY(list->rowOfText(QStringLiteral("Scales")) >= 0);
        // Comparing the counts catches a refresh that adds the categories to the old entries
        // instead of replacing them.
        QCOMPARE(list->count(), int(contentQuestionData().categories.items().size()));
        QCOMPARE(list->checkedValues(), QList<int>({3}));
        // opened again, the same window comes back
        action->trigger();
        QCOMPARE(form.categoriesWindow(), window.data());
        QVERIFY(window->isVisible());
        window->close();
        QVERIFY(form.close());
        QCOMPARE(rows(QStringLiteral("select QUESTION_NAME from C_CONTENT_QUESTION where QUESTION_NUM = 1000014")),
                 QStringList({"G major scale"}));
        // The new category was added to the list but not to the question, whose only link is still
        // category 3.
        QCOMPARE(rows(QStringLiteral("select CATEGORY_NUM from C_QUESTION_CATEGORY where QUESTION_NUM = 1000014")),
                 QStringList({"3"}));
    }

    // A read-only question's extract panels only show: nothing can be chosen, "View Selections" opens
    // the options read-only, and nothing in the question changes.
    void readOnlyPanels()
    {
        // EDITABLE is 0 here, which makes the question read-only. Prompts 23 and 22 bring up the
        // play and show panels, so that all four panels can be checked.
        insertQuestion(1000015, qtNotate, 0, QStringLiteral(", PROMPT_PLAY_TYPE, PROMPT_SHOW_TYPE"),
                       QStringLiteral(", 23, 22"));
        for (int usage : {22, 23, 24, 26})
            exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, "
                                "EXTRACT_NUM, OPTIONS) values (1000015, %1, 0, 1000051, '%2')")
                     .arg(usage)
                     .arg(usage == 23 ? QStringLiteral("Play 0;") : QStringLiteral("View 0;Edit 0;")));
        reload();
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000015);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TContentQuestion *q = form.question();
        QVERIFY(!form.canEditQuestion());
        QCOMPARE(child<QLabel>(&form, "labelLocked")->text(), QStringLiteral("You cannot edit this read-only question."));
        for (const char *row : {"playTypeRow", "showTypeRow", "notationModeRow", "questionTypeRow"})
            QVERIFY2(!child<QWidget>(&form, row)->isEnabled(), row);
        for (const char *name : {"extractEnterNotation", "extractDrillPlay", "extractDrillShow",
                                 "extractCorrectNotation"}) {
            // The panels use the same object names for their buttons, so the lookups below start
            // from the panel and not from the form.
            auto *panel = child<TContentExtractedWidget>(&form, name);
            QVERIFY2(panel->isVisible(), name);
            QCOMPARE(panel->selectedExtractName(), QStringLiteral("Scale of G"));
            auto *select = child<QPushButton>(panel, "btnSelect");
            QVERIFY2(!select->isEnabled(), name);
            auto *parts = child<QPushButton>(panel, "btnSelectParts");
            QCOMPARE(parts->text(), QStringLiteral("&View Selections"));
            QVERIFY2(parts->isEnabled(), name);
        }
        form.resize(1000, 1150);
        savePicture(&form, QStringLiteral("library_question_editor_readonly.png"));

        // View Selections shows the options of the entry extract and writes nothing
        QString caption;
        // Set up before the click, because the click does not return until the dialog has been
        // closed. If some other dialog came up, the caption would stay empty and the comparison
        // below would fail.
        closeNextModal(&form, [&caption](QWidget *modal) {
            if (auto *dialog = qobject_cast<TQuestionExtractOptions *>(modal))
                caption = dialog->findChild<QLabel *>(QStringLiteral("windowCaption"))->text();
        });
        auto *entry = child<TContentExtractedWidget>(&form, "extractEnterNotation");
        QTest::mouseClick(child<QPushButton>(entry, "btnSelectParts"), Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("View Selections"));
        // Gives events still in the queue time to run, so a change made late would show in the
        // checks that follow.
        QTest::qWait(50);
        QVERIFY(!q->isModified());
        for (int usage : {22, 24, 26})
            QCOMPARE(q->questionExtract(usage, 0)->options, QStringLiteral("View 0;Edit 0;"));
        QCOMPARE(q->questionExtract(23, 0)->options, QStringLiteral("Play 0;"));
        QVERIFY(form.close());
        QVERIFY(boxes.isEmpty());
        QCOMPARE(rows(QStringLiteral("select EXTRACT_USAGE, OPTIONS from C_QUESTION_EXTRACT where QUESTION_NUM = "
                                     "1000015 order by EXTRACT_USAGE")),
                 QStringList({"22|View 0;Edit 0;", "23|Play 0;", "24|View 0;Edit 0;", "26|View 0;Edit 0;"}));
    }

    // Viewing the played extract's selections of a read-only tapping question derives no answer extract.
    void readOnlyTappingKeepsAnswer()
    {
        // TAP_DRILL_TYPE 2 is the setting shown by the tapTypeAfterPlay button. Only the played
        // extract, usage 23, is linked, so an answer extract found later could only have been
        // derived.
        insertQuestion(1000016, qtTapping, 0, QStringLiteral(", PROMPT_PLAY_TYPE, TAP_DRILL_TYPE"),
                       QStringLiteral(", 23, 2"));
        exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM, "
                            "OPTIONS) values (1000016, 23, 0, 1000051, 'Play 0;')"));
        reload();
        TAdminContentQuestion form(31, 0, session.get(), nullptr, 1000016);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(radio(&form, "tapTypeAfterPlay")->isChecked());
        auto *play = child<TContentExtractedWidget>(&form, "extractDrillPlay");
        QCOMPARE(play->usage(), 23);
        closeNextModal(&form);
        QTest::mouseClick(child<QPushButton>(play, "btnSelectParts"), Qt::LeftButton);
        QTest::qWait(50);
        // A null result means the record has no extract of usage 26. The row count at the end
        // checks the same in the database, where only the inserted row may remain.
        QVERIFY(!form.question()->questionExtract(26, 0));
        QVERIFY(!form.question()->isModified());
        QVERIFY(form.close());
        QCOMPARE(rows(QStringLiteral("select count(*) from C_QUESTION_EXTRACT where QUESTION_NUM = 1000016")),
                 QStringList({"1"}));
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestQuestionPages)
#include "tst_questionpages.moc"
