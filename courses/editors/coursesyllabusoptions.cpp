/*
 * Shows a course's drill options in two embedded editors and writes the accepted values back into
 * the course. setCourse copies the options into a working record, which both editors then display;
 * getCourse later reads the editors and uses that record as the base for telling whether the chord
 * symbols changed. setCourse must therefore run before getCourse. Each embedded widget sits behind
 * a small adapter, so the dialog treats both through one interface, and closing the window counts
 * as accepting.
 */
#include "courses/editors/coursesyllabusoptions.h"

#include "admin/adminpage.h"
#include "courses/courselist.h"
#include "courses/editors/syllabusoptions.h"
#include "courses/editors/syllabusoptionschord.h"
#include "courses/syllabus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The syllabus options page's drill options widget inside the dialog.
class TDrillOptionsEditor : public ICourseOptionsEditor
{
public:
    // The adapter does not own the widget: its Qt parent deletes it, so this class needs no
    // destructor of its own.
    explicit TDrillOptionsEditor(QWidget *parent) : editor(new TSyllabusOptionsWidget(parent)) {}
    QWidget *widget() override { return editor; }
    void showOptions(const TDrillOptions &options) override
    {
        // The choices have to be in the combo boxes before setOptions can select among them.
        editor->fillComboBoxes();
        editor->setOptions(options);
    }
    bool getOptions(TDrillOptions &options, QString &) override
    {
        editor->getOptions(options);
        // These options cannot be refused, so the result is always true and the error text stays
        // unused.
        return true;
    }
    TSyllabusOptionsWidget *editor;
};

// The chord symbols a course's drills may show; the widget warns itself.
class TChordSymbolsEditor : public ICourseOptionsEditor
{
public:
    explicit TChordSymbolsEditor(QWidget *parent) : editor(new TSyllabusOptionsChordWidget(parent)) {}
    QWidget *widget() override { return editor; }
    void showOptions(const TDrillOptions &options) override
    {
        // The list is rebuilt first so that setOptions has the current chords to mark.
        editor->refreshChordList();
        editor->setOptions(options);
    }
    bool getOptions(TDrillOptions &options, QString &) override { return editor->getOptions(options); }
    TSyllabusOptionsChordWidget *editor;
};
} // namespace

TCourseSyllabusOptions::TCourseSyllabusOptions(QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      working(new TDrillOptions)
{
    setObjectName(QStringLiteral("CourseSyllabusOptions"));
    setStyleSheet(QStringLiteral("#btnOk {min-width: 150px}"));
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(20);
    auto *titleRow = new QHBoxLayout;
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    btnHelp->setIconSize(QSize(20, 20));
    btnHelp->setAutoRaise(true);
    // The object name doubles as the key of the image, so it must be set before this call. Without
    // a registry the button simply has no image.
    if (buttonImageRegistry())
        buttonImageRegistry()->applyButtonImage(btnHelp, btnHelp->objectName());
    titleRow->addWidget(windowCaption);
    titleRow->addStretch(1);
    titleRow->addWidget(btnHelp);
    grid->addLayout(titleRow, 0, 0, 1, 2);
    drillEditor = new TDrillOptionsEditor(this);
    drillEditor->widget()->setObjectName(QStringLiteral("syllabus_options"));
    grid->addWidget(drillEditor->widget(), 3, 0);
    groupDrillOptions = new QGroupBox(this);
    groupDrillOptions->setObjectName(QStringLiteral("groupDrillOptions"));
    auto *chordBox = new QVBoxLayout(groupDrillOptions);
    chordEditor = new TChordSymbolsEditor(groupDrillOptions);
    chordEditor->widget()->setObjectName(QStringLiteral("syllabusOptionsChord"));
    chordBox->addWidget(chordEditor->widget());
    grid->addWidget(groupDrillOptions, 3, 1);
    useSyllabus = new QCheckBox(this);
    useSyllabus->setObjectName(QStringLiteral("useSyllabus"));
    // Shown ticked and disabled, as information only: getCourse does not read it.
    useSyllabus->setChecked(true);
    useSyllabus->setEnabled(false);
    grid->addWidget(useSyllabus, 4, 0);
    useOptionsForNonFixed = new QCheckBox(this);
    useOptionsForNonFixed->setObjectName(QStringLiteral("useOptionsForNonFixed"));
    grid->addWidget(useOptionsForNonFixed, 5, 0);
    connect(btnHelp, &QToolButton::clicked, this, &TCourseSyllabusOptions::on_btnHelp_clicked);
    btnHelp->setVisible(TAdminServices::helpShown());
    // Last, because it writes to widgets created above. The course name is still empty here, so
    // the caption gets its name in setCourse.
    retranslateUi();
}

TCourseSyllabusOptions::~TCourseSyllabusOptions()
{
    // Only the adapters and the working record are deleted by hand. The widgets belong to the
    // dialog's widget tree and go when the base destructor runs, after this body.
    delete drillEditor;
    delete chordEditor;
    delete working;
}

void TCourseSyllabusOptions::retranslateUi()
{
    // the caption keeps the course's name across a language change
    windowCaption->setText(tr("Options - %1").arg(courseName));
    btnHelp->setToolTip(tr("Help"));
    groupDrillOptions->setTitle(tr("Chords"));
    useSyllabus->setText(tr("Use these settings for all library questions"));
    useOptionsForNonFixed->setText(tr("Use these settings to override all other syllabus and level settings"));
}

void TCourseSyllabusOptions::setCourse(const TCourse &course, const TSyllabusList *syllabi)
{
    // The visible title is windowCaption inside the dialog, so the window's own title is a single
    // blank.
    setWindowTitle(QStringLiteral(" "));
    courseName = course.COURSE_NAME;
    windowCaption->setText(tr("Options - %1").arg(courseName));
    courseType = course.COURSE_TYPE;
    useOptionsForNonFixed->setChecked(course.USE_OPTIONS_FOR_NON_FIXED);
    *working = course.drillOptions;
    // The substitute symbols go only into the working copy; the course, passed as const, keeps its
    // own record.
    if (syllabi)
        working->chordSymbols = syllabi->chordSymbolsInEffect(course.drillOptions);
    // Clears flags copied from the course. Otherwise chordSymbolsModified could already be set in
    // getCourse, and unchanged symbols would be written as if the teacher had edited them.
    working->setAllModified(false);
    if (drillEditor)
        drillEditor->showOptions(*working);
    if (chordEditor)
        chordEditor->showOptions(*working);
}

bool TCourseSyllabusOptions::getCourse(TCourse &course)
{
    // The course is marked modified only when the tick really differs, so opening and closing the
    // dialog does not by itself set this flag.
    if (course.USE_OPTIONS_FOR_NON_FIXED != useOptionsForNonFixed->isChecked()) {
        course.USE_OPTIONS_FOR_NON_FIXED = useOptionsForNonFixed->isChecked();
        course.modified = true;
    }
    QString error;
    if (drillEditor)
        drillEditor->getOptions(course.drillOptions, error);
    // compared with what was shown, so that symbols shown in place of none
    // are not written unless the teacher changed them
    TDrillOptions shown = *working;
    // The editor writes into a copy, so working stays as it was shown and a later getCourse
    // compares with the same base.
    if (chordEditor && !chordEditor->getOptions(shown, error))
        return false;
    // Only the symbols are taken over. The rest of shown still has the values from setCourse, and
    // copying it whole would undo what the drill editor has just written.
    if (shown.chordSymbolsModified) {
        course.drillOptions.chordSymbols = shown.chordSymbols;
        course.drillOptions.chordSymbolsModified = true;
    }
    return true;
}

// An empty path means that there is no help for this course type, and the help button then does
// nothing.
QString TCourseSyllabusOptions::helpPath() const
{
    if (courseType == TCourse::ckTest)
        return QStringLiteral("/admin/test_syllabus_options.html");
    if (courseType == TCourse::ckCourse)
        return QStringLiteral("/admin/course_syllabus_options.html");
    return QString();
}

void TCourseSyllabusOptions::on_btnHelp_clicked()
{
    const QString path = helpPath();
    if (!path.isEmpty())
        TAdminServices::showHelp(path);
}

void TCourseSyllabusOptions::closeEvent(QCloseEvent *event)
{
    TAdminServices::stopAllSound();
    // closing is accepting: the opener reads the options with getCourse
    event->accept();
    // Ends the dialog with result 1, the value of QDialog::Accepted; a plain QDialog close would
    // reject instead.
    done(1);
}
