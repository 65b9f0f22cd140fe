/*
 * Drives TCourseSyllabusOptions the way a user does: setCourse hands it a course, clicks and
 * editor values change it, close ends it, and getCourse puts the outcome back into a course for
 * checking. The suite loads the database, chord and MIDI data once, and installs hooks that record
 * help paths and message boxes in two string lists. Those lists and the shared course are reset by
 * init before each test function, so no test relies on what another one left behind.
 */
#include <QtTest>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "admin/adminpage.h"
#include "courses/courselist.h"
#include "courses/editors/coursesyllabusoptions.h"
#include "courses/editors/syllabusoptions.h"
#include "courses/editors/syllabusoptionschord.h"
#include "courses/syllabus.h"
#include "editorsfixture.h"
#include "sound/sources/midiinstruments.h"
#include "theory/chord.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"

// The course options dialog with the syllabus options page's drill options
// and chord symbol widgets: help by course type, closing applies, options
// without chord symbols show the complete syllabus's and stay as they are
// unless changed, and a refused chord check keeps the course's symbols.
class TestCourseOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void helpPathByCourseType();
    void closeButtonApplies();
    void libraryQuestionsBoxStaysChecked();
    void failingChordCheckKeepsTheSymbols();
    void optionsWithoutSymbolsShowTheCompleteSyllabus();
    void captionSurvivesALanguageChange();

private:
    const TChord *chordWithSymbols() const;
    TEditorsFixture fx;
    TCourse course;
    QStringList help, boxes;
};

void TestCourseOptions::initTestCase()
{
    // The first argument is the help path and the second is ignored. helpPathByCourseType compares
    // the recorded paths in the order of its clicks.
    TAdminServices::setHelpFunction([this](const QString &path, const QString &) { help << path; });
    TAdminServices::setHelpOptionFunction([] { return true; });
    const QString error = fx.create();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.fixture.database()), qPrintable(r.text()));
    QVERIFY2(loadMidiDrums(r, fx.fixture.database()) && loadMidiInstruments(r, fx.fixture.database()),
             qPrintable(r.text()));
    // Boxes are stored as "title: text" and answered with Ok at once, so a modal box cannot stop
    // the run. The chord test matches the start of that joined string.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.title + ": " + r.text;
        return QMessageBox::Ok;
    });
}

void TestCourseOptions::init()
{
    help.clear();
    boxes.clear();
    course.COURSE_NAME = QStringLiteral("Chords");
    course.COURSE_TYPE = TCourse::ckCourse;
    course.USE_OPTIONS_FOR_NON_FIXED = false;
    // The options start as a copy of syllabus 15's and are then set to known values. The modified
    // flags are cleared last, so a flag found set later comes from the dialog and not from this
    // preparation.
    course.drillOptions = fx.session.syllabi()->findNum(15)->drillOptions;
    course.drillOptions.randomInstrument = false;
    course.drillOptions.instrumentNumber = 1;
    course.drillOptions.setAllModified(false);
    course.modified = false;
}

const TChord *TestCourseOptions::chordWithSymbols() const
{
    // Two symbols are the minimum because one caller reads symbols.at(1) and unticks the second
    // box. The result is null when no chord qualifies, so callers verify it before use.
    for (const TChord *c : TChordData::instance().chords)
        if (c->symbols.count() >= 2)
            return c;
    return nullptr;
}

void TestCourseOptions::helpPathByCourseType()
{
    // Type 1 gives the test help page and type 0 the course one. The expected list below has the
    // same order as these two passes.
    for (int type : {1, 0}) {
        course.COURSE_TYPE = type;
        TCourseSyllabusOptions dialog;
        dialog.setCourse(course);
        // The dialog is never shown here, so isVisible would be false whatever the button's state.
        // isVisibleTo asks whether it would show together with the dialog.
        QVERIFY(dialog.btnHelp->isVisibleTo(&dialog));
        QTest::mouseClick(dialog.btnHelp, Qt::LeftButton);
    }
    QCOMPARE(help, QStringList({"/admin/test_syllabus_options.html", "/admin/course_syllabus_options.html"}));
}

void TestCourseOptions::closeButtonApplies()
{
    TCourseSyllabusOptions dialog;
    dialog.setCourse(course);
    QCOMPARE(dialog.windowCaption->text(), QStringLiteral("Options - Chords"));
    // the real editors are in the dialog as the program shows it
    QVERIFY(dialog.findChild<TSyllabusOptionsWidget *>(QStringLiteral("syllabus_options")));
    QVERIFY(dialog.findChild<TSyllabusOptionsChordWidget *>(QStringLiteral("syllabusOptionsChord")));
    auto *instrument = dialog.findChild<TComboBox *>(QStringLiteral("comboInstrument"));
    QVERIFY(instrument && instrument->count() > 8);
    QCOMPARE(instrument->currentValue(), 1);
    // The timer fires once exec has started its event loop, so the lambda works on the open modal
    // dialog and ends it. Without it, exec would wait for input that never comes.
    QTimer::singleShot(0, &dialog, [&dialog, instrument] {
        QTest::mouseClick(dialog.useOptionsForNonFixed, Qt::LeftButton);
        instrument->setCurrentValue(7);
        QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
        dialog.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/course_options.png"));
        dialog.close();
    });
    // Closing the window gives 1, the accepted result, although no accept button was clicked.
    QCOMPARE(dialog.exec(), 1);
    // getCourse writes into the same course that was handed in: the instrument goes from 1 to 7
    // and modified from false to true.
    QVERIFY(dialog.getCourse(course));
    QVERIFY(course.USE_OPTIONS_FOR_NON_FIXED);
    QVERIFY(course.modified);
    QCOMPARE(course.drillOptions.instrumentNumber, 7);
}

void TestCourseOptions::libraryQuestionsBoxStaysChecked()
{
    TCourseSyllabusOptions dialog;
    dialog.setCourse(course);
    dialog.show();
    QVERIFY(dialog.useSyllabus->isChecked());
    QVERIFY(!dialog.useSyllabus->isEnabled());
    // The box is disabled, so the click must not toggle it.
    QTest::mouseClick(dialog.useSyllabus, Qt::LeftButton);
    QVERIFY(dialog.useSyllabus->isChecked());
}

void TestCourseOptions::failingChordCheckKeepsTheSymbols()
{
    const TChord *chord = chordWithSymbols();
    QVERIFY(chord);
    const TChordSymbolOptions before = course.drillOptions.chordSymbols;
    TCourseSyllabusOptions dialog;
    dialog.setCourse(course);
    dialog.show();
    // This tick is the change that must get through although the symbols are refused: getCourse
    // returns false below, yet the flag and modified are both set in the course.
    QTest::mouseClick(dialog.useOptionsForNonFixed, Qt::LeftButton);
    // every symbol of one chord switched off
    dialog.findChild<TListWidget *>(QStringLiteral("chordList"))->setCurrentValue(chord->chordNum);
    // The boxes are named from cb1 while the symbols count from 0, so a chord with two symbols has
    // cb1 and cb2 switched off.
    for (int i = 0; i < chord->symbols.count(); ++i)
        dialog.findChild<QCheckBox *>(QStringLiteral("cb%1").arg(i + 1))->setChecked(false);
    // the window goes; the check comes when the course takes the options
    QVERIFY(dialog.close());
    QVERIFY(boxes.isEmpty());
    QCOMPARE(dialog.result(), 1);
    QVERIFY(!dialog.getCourse(course));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith("Chord Symbols: You must enable at least one symbol"), qPrintable(boxes.first()));
    QVERIFY(course.USE_OPTIONS_FOR_NON_FIXED);
    QVERIFY(course.modified);
    QVERIFY(!course.drillOptions.chordSymbolsModified);
    QCOMPARE(course.drillOptions.chordSymbols, before);
}

// A new course stores no chord symbols; its drills use the complete
// syllabus's, and so does the dialog, which writes them only once changed.
void TestCourseOptions::optionsWithoutSymbolsShowTheCompleteSyllabus()
{
    const TSyllabusList *syllabi = fx.session.syllabi().data();
    const TChordSymbolOptions complete = syllabi->findNum(15)->drillOptions.chordSymbols;
    QVERIFY(!complete.isEmpty());
    course.drillOptions.chordSymbols.clear();
    const TChord *chord = chordWithSymbols();
    QVERIFY(chord);
    const int symbol = chord->symbols.at(1)->symbolNum;
    // The symbol must start enabled, or its box would open unticked and unticking it would change
    // nothing.
    QVERIFY(complete.isEnabled(symbol));
    // Both passes begin with a fresh course without symbols. The first closes the dialog untouched
    // and must leave the course empty and unmodified; the second unticks one box and must store
    // the complete set minus that symbol, not just the difference.
    for (bool change : {false, true}) {
        boxes.clear();
        TCourse shown;
        shown.COURSE_NAME = course.COURSE_NAME;
        shown.drillOptions = course.drillOptions;
        TCourseSyllabusOptions dialog;
        dialog.setCourse(shown, syllabi);
        dialog.show();
        dialog.findChild<TListWidget *>(QStringLiteral("chordList"))->setCurrentValue(chord->chordNum);
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("cb2"));
        QVERIFY(box->isChecked());
        if (change)
            box->setChecked(false);
        QVERIFY(dialog.close());
        QVERIFY(dialog.getCourse(shown));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        QCOMPARE(shown.drillOptions.chordSymbolsModified, change);
        if (!change) {
            QVERIFY(shown.drillOptions.chordSymbols.isEmpty());
            QVERIFY(!shown.isModified());
            continue;
        }
        TChordSymbolOptions expected = complete;
        expected.setEnabled(symbol, false);
        QCOMPARE(shown.drillOptions.chordSymbols, expected);
    }
}

void TestCourseOptions::captionSurvivesALanguageChange()
{
    TCourseSyllabusOptions dialog;
    dialog.setCourse(course);
    // Setting the texts again must not drop the course name that setCourse put into the caption.
    dialog.retranslateUi();
    QCOMPARE(dialog.windowCaption->text(), QStringLiteral("Options - Chords"));
}

QTEST_MAIN(TestCourseOptions)
#include "tst_courseoptions.moc"
