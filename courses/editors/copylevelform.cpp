/*
 * Builds a fixed-size dialog that takes a destination syllabus and a new level name, and closes
 * with accept only when both pass validate. The constructor creates the widgets, fills in the
 * details of the source level and then lets the syllabus box drive the count of existing levels.
 * The caller reads newLevelName and destinationSyllabusNum after the dialog is accepted. Both the
 * count and the duplicate check look up the same topicNum in the chosen syllabus, so they agree on
 * which levels count as existing.
 */
#include "courses/editors/copylevelform.h"

#include "courses/syllabus.h"
#include "drills/levels/level.h"
#include "session/appsession.h"
#include "widgets/combobox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// Gives retranslate a translation context with the form's own name, whatever context the form's
// own tr() uses. The string must stay equal to the one in the translation files, or the captions
// fall back to the source text.
struct TAdminCopyLevelSyllabusFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TAdminCopyLevelSyllabusForm)
};
} // namespace

namespace {
// Creates a widget that its Qt parent owns and names it at once. The names matter beyond styling,
// because connectSlotsByName finds the sender of each on_ slot by them.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}
}

// Copes with missing arguments: without levels the topic number is 0, without a source the
// syllabus name is blank, and without a session the syllabus box stays empty, so validate refuses
// the copy.
TAdminCopyLevelSyllabusForm::TAdminCopyLevelSyllabusForm(TAppSession *session, const TSyllabus *source,
                                                         const TLevelList *levels, const QString &topicName,
                                                         const QString &levelName, QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      session(session), topicNum(levels ? levels->topicNum : 0)
{
    setObjectName(QStringLiteral("TAdminCopyLevelSyllabusForm"));
    resize(471, 181);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    windowCaption = named<QLabel>(this, "windowCaption");
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    btnHelp = named<QToolButton>(this, "btnHelp");
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    btnHelp->setIconSize(QSize(20, 20));
    top->addWidget(windowCaption);
    top->addSpacing(17);
    top->addStretch(1);
    top->addWidget(btnHelp);
    grid->addLayout(top, 0, 0, 1, 2);

    groupBox = named<QGroupBox>(this, "groupBox");
    auto *original = new QGridLayout(groupBox);
    original->setObjectName(QStringLiteral("gridLayout"));
    label = named<QLabel>(groupBox, "label");
    syllabus_name_original = named<QLabel>(groupBox, "syllabus_name_original");
    topic_name_label = named<QLabel>(groupBox, "topic_name_label");
    topic_name = named<QLabel>(groupBox, "topic_name");
    label_3 = named<QLabel>(groupBox, "label_3");
    level_name_original = named<QLabel>(groupBox, "level_name_original");
    original->addWidget(label, 0, 0);
    original->addWidget(syllabus_name_original, 0, 1);
    original->addWidget(topic_name_label, 1, 0);
    original->addWidget(topic_name, 1, 1);
    original->addWidget(label_3, 2, 0);
    original->addWidget(level_name_original, 2, 1);
    original->setColumnStretch(1, 1);
    grid->addWidget(groupBox, 1, 0);

    groupBox_2 = named<QGroupBox>(this, "groupBox_2");
    groupBox_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    auto *destination = new QGridLayout(groupBox_2);
    destination->setObjectName(QStringLiteral("gridLayout_2"));
    label_5 = named<QLabel>(groupBox_2, "label_5");
    syllabus = named<TComboBox>(groupBox_2, "syllabus");
    label_4 = named<QLabel>(groupBox_2, "label_4");
    number_of_levels = named<QLabel>(groupBox_2, "number_of_levels");
    label_2 = named<QLabel>(groupBox_2, "label_2");
    level_name = named<QLineEdit>(groupBox_2, "level_name");
    destination->addWidget(label_5, 0, 0);
    destination->addWidget(syllabus, 0, 1);
    destination->addWidget(label_4, 1, 0);
    destination->addWidget(number_of_levels, 1, 1);
    destination->addWidget(label_2, 2, 0);
    destination->addWidget(level_name, 2, 1);
    destination->setColumnStretch(1, 1);
    grid->addWidget(groupBox_2, 1, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    bottom->addSpacing(40);
    bottom->addStretch(1);
    btnCopy = named<QPushButton>(this, "btnCopy");
    btnCopy->setMinimumWidth(80);
    btnCopy->setProperty("style", QStringLiteral("btnBlankDark"));
    bottom->addWidget(btnCopy);
    grid->addLayout(bottom, 2, 0, 1, 2);

    retranslate();
    setWindowTitle(QStringLiteral(" "));
    btnHelp->hide();
    topic_name->setText(topicName);
    syllabus_name_original->setText(source ? source->name : QString());
    level_name_original->setText(levelName);
    level_name->setText(levelName);
    // A limit of 0 or less leaves the field's own maximum in place. A positive limit also cuts the
    // name already filled in, since QLineEdit shortens text that exceeds a new maximum length.
    if (const int max = TLevel::nameMaxChars(session ? session->mainDatabase() : QSqlDatabase()))
        if (max > 0)
            level_name->setMaxLength(max);
    topic_name->hide();
    topic_name_label->hide();
    // Must follow the creation of the named children, as it wires just those that exist now.
    // Coming before setList, it also lets an index change made by the filling reach the slot.
    QMetaObject::connectSlotsByName(this);
    if (session && session->syllabi())
        syllabus->setList(session->syllabi()->customNameList(source ? source->syllabusNum : 0), 0, 0);
    // Sets the first count explicitly, because an empty list, or one that leaves the index as it
    // was, sends no change signal.
    on_syllabus_currentIndexChanged(syllabus->currentIndex());
}

TAdminCopyLevelSyllabusForm::~TAdminCopyLevelSyllabusForm() = default;

void TAdminCopyLevelSyllabusForm::retranslate()
{
    windowCaption->setText(TAdminCopyLevelSyllabusFormTexts::tr("Copy Level to Syllabus"));
    btnHelp->setToolTip(TAdminCopyLevelSyllabusFormTexts::tr("Help"));
    groupBox->setTitle(TAdminCopyLevelSyllabusFormTexts::tr("Original"));
    label->setText(TAdminCopyLevelSyllabusFormTexts::tr("Syllabus:"));
    topic_name_label->setText(TAdminCopyLevelSyllabusFormTexts::tr("Topic:"));
    label_3->setText(TAdminCopyLevelSyllabusFormTexts::tr("Level:"));
    groupBox_2->setTitle(TAdminCopyLevelSyllabusFormTexts::tr("Destination"));
    label_5->setText(TAdminCopyLevelSyllabusFormTexts::tr("Destination Syllabus:"));
    label_4->setText(TAdminCopyLevelSyllabusFormTexts::tr("Number of existing levels:"));
    label_2->setText(TAdminCopyLevelSyllabusFormTexts::tr("New level name:"));
    btnCopy->setText(TAdminCopyLevelSyllabusFormTexts::tr("Copy"));
}

QString TAdminCopyLevelSyllabusForm::newLevelName() const
{
    return level_name->text().trimmed();
}

// Turns a negative box value into 0, so callers need a single test: a number above 0 is a chosen
// syllabus, and 0 means none.
int TAdminCopyLevelSyllabusForm::destinationSyllabusNum() const
{
    return qMax(0, syllabus->currentValue(0));
}

// Shows 0 both when no syllabus is chosen and when the chosen one has no list for this topic. The
// index is unused since the number is read from the box itself.
void TAdminCopyLevelSyllabusForm::on_syllabus_currentIndexChanged(int index)
{
    Q_UNUSED(index);
    const TSyllabus *target =
        session && session->syllabi() ? session->syllabi()->findNum(destinationSyllabusNum()) : nullptr;
    const TLevelList *levels = target ? target->findTopic(topicNum) : nullptr;
    number_of_levels->setText(QString::number(levels ? levels->count() : 0));
}

// Checks the destination first, then the name, and warns about the first failure only. The order
// matters, as the duplicate test needs a known syllabus.
bool TAdminCopyLevelSyllabusForm::validate()
{
    const int target = destinationSyllabusNum();
    if (target <= 0) {
        showWarning(windowTitle(), tr("You must select a syllabus to copy to."));
        return false;
    }
    const QString name = newLevelName();
    if (name.isEmpty()) {
        showWarning(windowTitle(), tr("You must supply a level name."));
        return false;
    }
    const TSyllabus *s = session && session->syllabi() ? session->syllabi()->findNum(target) : nullptr;
    const TLevelList *levels = s ? s->findTopic(topicNum) : nullptr;
    // A syllabus without levels for the topic cannot hold a duplicate, so any name that is not
    // empty passes. The name compared is the trimmed one, the same that newLevelName returns to
    // the caller.
    if (levels && levels->indexOfName(name) >= 0) {
        showWarning(windowTitle(), tr("That level name is already in the syllabus."));
        return false;
    }
    return true;
}

void TAdminCopyLevelSyllabusForm::on_btnCopy_clicked()
{
    if (validate())
        accept();
}
