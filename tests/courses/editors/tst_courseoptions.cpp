#include <QtTest>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "admin/adminpage.h"
#include "courses/courselist.h"
#include "courses/editors/coursesyllabusoptions.h"

namespace {
// A chord symbol editor whose check can be made to fail.
class TFakeChordEditor : public ICourseOptionsEditor
{
public:
    explicit TFakeChordEditor(QWidget *parent) : box(new QSpinBox(parent)) {}
    QWidget *widget() override { return box; }
    void showOptions(const TDrillOptions &options) override { box->setValue(options.instrumentNumber); }
    bool getOptions(TDrillOptions &options, QString &error) override
    {
        if (refuse) {
            error = QStringLiteral("You must select at least one chord symbol.");
            return false;
        }
        options.instrumentNumber = box->value();
        return true;
    }
    QSpinBox *box;
    static bool refuse;
};
bool TFakeChordEditor::refuse = false;
} // namespace

// The course options dialog: help by course type, closing applies, and a
// refused chord check keeps the dialog open and the course as it was.
class TestCourseOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void helpPathByCourseType();
    void closeButtonApplies();
    void libraryQuestionsBoxStaysChecked();
    void failingChordCheckRefusesTheClose();
    void captionSurvivesALanguageChange();

private:
    TCourse course;
    QStringList help, boxes;
};

void TestCourseOptions::initTestCase()
{
    TAdminServices::setHelpFunction([this](const QString &path, const QString &) { help << path; });
    TAdminServices::setHelpOptionFunction([] { return true; });
    TCourseSyllabusOptions::setEditorFactories(nullptr,
                                               [](QWidget *parent) { return new TFakeChordEditor(parent); });
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.title + ": " + r.text;
        return QMessageBox::Ok;
    });
}

void TestCourseOptions::init()
{
    help.clear();
    boxes.clear();
    TFakeChordEditor::refuse = false;
    course.COURSE_NAME = QStringLiteral("Chords");
    course.COURSE_TYPE = TCourse::ckCourse;
    course.USE_OPTIONS_FOR_NON_FIXED = false;
    course.drillOptions.instrumentNumber = 1;
    course.modified = false;
}

void TestCourseOptions::helpPathByCourseType()
{
    for (int type : {1, 0}) {
        course.COURSE_TYPE = type;
        TCourseSyllabusOptions dialog;
        dialog.setCourse(course);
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
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::mouseClick(dialog.useOptionsForNonFixed, Qt::LeftButton);
        dialog.findChild<QSpinBox *>(QStringLiteral("syllabusOptionsChord"))->setValue(7);
        QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
        dialog.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/course_options.png"));
        dialog.close();
    });
    QCOMPARE(dialog.exec(), 1);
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
    QTest::mouseClick(dialog.useSyllabus, Qt::LeftButton);
    QVERIFY(dialog.useSyllabus->isChecked());
}

void TestCourseOptions::failingChordCheckRefusesTheClose()
{
    TCourseSyllabusOptions dialog;
    dialog.setCourse(course);
    dialog.show();
    QTest::mouseClick(dialog.useOptionsForNonFixed, Qt::LeftButton);
    dialog.findChild<QSpinBox *>(QStringLiteral("syllabusOptionsChord"))->setValue(9);
    TFakeChordEditor::refuse = true;
    QVERIFY(!dialog.close());
    QCOMPARE(boxes, QStringList({"Chord Symbols: You must select at least one chord symbol."}));
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.getCourse(course));
    QVERIFY(!course.USE_OPTIONS_FOR_NON_FIXED);
    QCOMPARE(course.drillOptions.instrumentNumber, 1);
    QVERIFY(!course.modified);
    TFakeChordEditor::refuse = false;
    QVERIFY(dialog.close());
}

void TestCourseOptions::captionSurvivesALanguageChange()
{
    TCourseSyllabusOptions dialog;
    dialog.setCourse(course);
    dialog.retranslateUi();
    QCOMPARE(dialog.windowCaption->text(), QStringLiteral("Options - Chords"));
}

QTEST_MAIN(TestCourseOptions)
#include "tst_courseoptions.moc"
