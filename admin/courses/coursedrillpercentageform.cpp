/*
 * Lets an administrator edit the scores and follow-up actions of one drill entry of a course. The
 * constructor lays out three groups for moving back, staying and moving forward, and
 * setCourseEntry hands over the entry and fills the controls from it. Nothing is written while the
 * user edits: closing the form collects the values, has them checked and copies them into the
 * drill. When that fails the form stays open, so the entry has to be set before the form can be
 * closed.
 */
#include "admin/courses/coursedrillpercentageform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "admin/adminpage.h"
#include "core/localetext.h"
#include "courses/courseentry.h"

namespace {

// Gives the texts below the translation context TAdminCourseDrillPercentageForm, so lookups find
// the entries filed under the form's own class name.
struct TAdminCourseDrillPercentageFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TAdminCourseDrillPercentageForm)
};

} // namespace

// Builds the controls in code with their starting values. Object names are set throughout because
// the automatic slot connection at the end and any lookup by name depend on them.
TAdminCourseDrillPercentageForm::TAdminCourseDrillPercentageForm(QWidget *parent)
    : TKorvunForm(parent, dialogWindowFlags)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TAdminCourseDrillPercentageForm"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    header->addWidget(windowCaption);
    header->addStretch();
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    btnHelp->setIconSize(QSize(20, 20));
    // Without a registry, or when it has no image for this name, the button falls back to a
    // standard question mark icon instead of staying blank.
    IButtonImageRegistry *images = buttonImageRegistry();
    if (!images || !images->applyButtonImage(btnHelp, QStringLiteral("btnHelp")))
        btnHelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    header->addWidget(btnHelp);
    grid->addLayout(header, 0, 0, 1, 3);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);

    auto box = [this](const char *name) {
        auto *b = new QCheckBox(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    auto label = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    // The range is set before the value because a spin box clamps to its current range. Scores run
    // from 0 to 99 for moving back and from 1 to 100 for moving forward.
    auto spin = [this](const char *name, int min, int max, int value) {
        auto *s = new QSpinBox(this);
        s->setObjectName(QLatin1String(name));
        s->setRange(min, max);
        s->setValue(value);
        return s;
    };
    groupBackward = new QGroupBox(this);
    groupBackward->setObjectName(QStringLiteral("groupBackward"));
    auto *back = new QGridLayout(groupBackward);
    back->setObjectName(QStringLiteral("gridLayout_3"));
    label_4 = label("label_4");
    backPercentage = spin("backPercentage", 0, 99, 50);
    label_5 = label("label_5");
    backRepeatDrills = box("backRepeatDrills");
    backLessons = box("backLessons");
    backContinue = box("backContinue");
    back->addWidget(label_4, 0, 0);
    back->addWidget(backPercentage, 0, 1);
    back->addWidget(label_5, 1, 0, Qt::AlignTop);
    back->addWidget(backRepeatDrills, 1, 1);
    back->addWidget(backLessons, 2, 1);
    back->addWidget(backContinue, 3, 1);
    grid->addWidget(groupBackward, 2, 0);

    groupStationary = new QGroupBox(this);
    groupStationary->setObjectName(QStringLiteral("groupStationary"));
    auto *stay = new QGridLayout(groupStationary);
    stay->setObjectName(QStringLiteral("gridLayout"));
    label_6 = label("label_6");
    stationaryRepeatDrills = box("stationaryRepeatDrills");
    stationaryLessons = box("stationaryLessons");
    stationaryContinue = box("stationaryContinue");
    stay->addWidget(label_6, 1, 0, Qt::AlignTop);
    stay->addWidget(stationaryRepeatDrills, 1, 1);
    stay->addWidget(stationaryLessons, 2, 1);
    stay->addWidget(stationaryContinue, 3, 1);
    // The middle group has no score of its own. Its empty first row is given the height of a spin
    // box so that its actions line up with those of the two neighbouring groups.
    stay->setRowMinimumHeight(0, backPercentage->sizeHint().height());
    grid->addWidget(groupStationary, 2, 1);

    groupForwards = new QGroupBox(this);
    groupForwards->setObjectName(QStringLiteral("groupForwards"));
    auto *fwd = new QGridLayout(groupForwards);
    fwd->setObjectName(QStringLiteral("gridLayout_4"));
    label_2 = label("label_2");
    forwardPercentage = spin("forwardPercentage", 1, 100, 80);
    label_8 = label("label_8");
    forwardRepeatDrills = box("forwardRepeatDrills");
    forwardLessons = box("forwardLessons");
    forwardContinue = box("forwardContinue");
    // Continuing is a fixed action after a forward score: the box is ticked and disabled, so the
    // user can't clear it, though loadValues may still set it from the drill.
    forwardContinue->setChecked(true);
    forwardContinue->setEnabled(false);
    fwd->addWidget(label_2, 0, 0);
    fwd->addWidget(forwardPercentage, 0, 1);
    fwd->addWidget(label_8, 1, 0, Qt::AlignTop);
    fwd->addWidget(forwardRepeatDrills, 1, 1);
    fwd->addWidget(forwardLessons, 2, 1);
    fwd->addWidget(forwardContinue, 3, 1);
    grid->addWidget(groupForwards, 2, 2);

    resetQuestions = box("resetQuestions");
    grid->addWidget(resetQuestions, 3, 0, 1, 2);
    retranslateUi();
    // retranslateUi sets a window title as well, so the blank one has to come after it. The
    // visible heading is the windowCaption label.
    setWindowTitle(QStringLiteral(" "));
    btnHelp->setVisible(TAdminServices::helpShown());
    resetQuestions->setEnabled(false);
    resetQuestions->setChecked(true);
    // The hidden lesson boxes still take part in loading and storing, so a drill's lesson flags
    // survive an edit unchanged although the user never sees them.
    for (QCheckBox *b : {backLessons, stationaryLessons, forwardLessons})
        b->hide();
    // Binds on_btnHelp_clicked through the object name btnHelp. It finds existing children only,
    // so it has to follow their creation.
    QMetaObject::connectSlotsByName(this);
}

TAdminCourseDrillPercentageForm::~TAdminCourseDrillPercentageForm() = default;

void TAdminCourseDrillPercentageForm::retranslateUi()
{
    windowCaption->setText(TAdminCourseDrillPercentageFormTexts::tr("Course Progress Parameters"));
    btnHelp->setToolTip(TAdminCourseDrillPercentageFormTexts::tr("Help"));
    groupBackward->setTitle(TAdminCourseDrillPercentageFormTexts::tr("Move Backwards"));
    groupStationary->setTitle(TAdminCourseDrillPercentageFormTexts::tr("Remain"));
    groupForwards->setTitle(TAdminCourseDrillPercentageFormTexts::tr("Move Forward"));
    resetQuestions->setText(TAdminCourseDrillPercentageFormTexts::tr("Reset questions after evaluation"));
    for (QLabel *l : {label_4, label_2})
        l->setText(TAdminCourseDrillPercentageFormTexts::tr("Score:"));
    for (QLabel *l : {label_5, label_6, label_8})
        l->setText(TAdminCourseDrillPercentageFormTexts::tr("Actions:"));
    for (QCheckBox *b : {backRepeatDrills, stationaryRepeatDrills, forwardRepeatDrills})
        b->setText(TAdminCourseDrillPercentageFormTexts::tr("Repeat drill"));
    for (QCheckBox *b : {backLessons, stationaryLessons, forwardLessons})
        b->setText(TAdminCourseDrillPercentageFormTexts::tr("<< Review Lessons"));
    for (QCheckBox *b : {backContinue, stationaryContinue, forwardContinue})
        b->setText(TAdminCourseDrillPercentageFormTexts::tr("Continue"));
    setWindowTitle(TAdminCourseDrillPercentageFormTexts::tr("Percentage Question Parameters"));
    for (QSpinBox *s : {backPercentage, forwardPercentage})
        s->setSuffix(TLocaleText::percentSign());
}

// Keeps both pointers without taking ownership; course and entry must outlive the form, since
// closing it writes to the entry.
void TAdminCourseDrillPercentageForm::setCourseEntry(TCourse *course, TCourseEntry *entry)
{
    m_course = course;
    m_entry = entry;
    loadValues();
}

// Leaves the controls as they are when the course, the entry or its drill is missing. The spin
// boxes clamp what they are given: a stored forward score of 0 would show as 1, and 1 is what
// closing would then store.
void TAdminCourseDrillPercentageForm::loadValues()
{
    if (!m_course || !m_entry || !m_entry->drill())
        return;
    const TCourseEntryDrill &d = *m_entry->drill();
    backPercentage->setValue(d.PERC_BACKWARD);
    forwardPercentage->setValue(d.PERC_FORWARD);
    resetQuestions->setChecked(d.PERC_RESET_QUESTIONS);
    forwardRepeatDrills->setChecked(d.PERC_F_REPEAT);
    forwardLessons->setChecked(d.PERC_F_LESSONS);
    forwardContinue->setChecked(d.PERC_F_CONTINUE);
    backRepeatDrills->setChecked(d.PERC_B_REPEAT);
    backLessons->setChecked(d.PERC_B_LESSONS);
    backContinue->setChecked(d.PERC_B_CONTINUE);
    stationaryRepeatDrills->setChecked(d.PERC_S_REPEAT);
    stationaryLessons->setChecked(d.PERC_S_LESSONS);
    stationaryContinue->setChecked(d.PERC_S_CONTINUE);
}

bool TAdminCourseDrillPercentageForm::storeValues()
{
    TCourseEntryDrill *drill = m_entry ? m_entry->drill() : nullptr;
    if (!m_course || !drill)
        return false;
    // The values go into a temporary drill first, so input that percentageError rejects never
    // reaches the real entry. An empty message means the values are accepted.
    TCourseEntryDrill d;
    d.PERC_BACKWARD = backPercentage->value();
    d.PERC_FORWARD = forwardPercentage->value();
    d.PERC_RESET_QUESTIONS = resetQuestions->isChecked();
    d.PERC_F_REPEAT = forwardRepeatDrills->isChecked();
    d.PERC_F_LESSONS = forwardLessons->isChecked();
    d.PERC_F_CONTINUE = forwardContinue->isChecked();
    d.PERC_B_REPEAT = backRepeatDrills->isChecked();
    d.PERC_B_LESSONS = backLessons->isChecked();
    d.PERC_B_CONTINUE = backContinue->isChecked();
    d.PERC_S_REPEAT = stationaryRepeatDrills->isChecked();
    d.PERC_S_LESSONS = stationaryLessons->isChecked();
    d.PERC_S_CONTINUE = stationaryContinue->isChecked();
    const QString message = d.percentageError();
    if (!message.isEmpty()) {
        showWarning(tr("Error"), message);
        return false;
    }
    drill->copyActions(d);
    // The drill is marked as modified after every successful store, even when the user changed
    // nothing.
    drill->modified = true;
    return true;
}

// Refusing the event keeps the form open. This happens after a rejected score, where the user has
// seen a warning, and also without a course or drill, where no message appears.
void TAdminCourseDrillPercentageForm::closeEvent(QCloseEvent *event)
{
    if (!storeValues()) {
        event->ignore();
        return;
    }
    TKorvunForm::closeEvent(event);
}

void TAdminCourseDrillPercentageForm::on_btnHelp_clicked()
{
    TAdminServices::showHelp(QStringLiteral("/admin/course_drill_perc.html"), QString());
}
