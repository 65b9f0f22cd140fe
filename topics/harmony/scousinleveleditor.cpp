/*
 * Builds the settings page in code and copies values between its widgets and the level. readLevel
 * fills the page and writeLevel stores it, and both do nothing when the current level is not a
 * TSCouSinLevel. The range has no widget of its own: the range button stores the page first, then
 * opens a dialog that works on the level's startNoteRange.
 */
#include "topics/harmony/scousinleveleditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include "drills/levels/startnoterange.h"
#include "leveleditors/rangedialogs.h"
#include "topics/harmony/scousinlevel.h"

namespace {
// Gives tr() the context TSCouSinEditForm, so the page's texts are looked up under that name and
// not under the editor's class name. Changing the name would lose the existing translations.
struct TSCouSinEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSCouSinEditForm)
};
} // namespace

TSCouSinLevelEditor::TSCouSinLevelEditor(QWidget *parent) : TLevelEditor(parent), m_page(new QWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSCouSinEditForm"));
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_questionGroup = new QGroupBox(m_page);
    m_questionGroup->setObjectName(QStringLiteral("LMDGroupBox2"));
    auto *questions = new QVBoxLayout(m_questionGroup);
    questions->setObjectName(QStringLiteral("verticalLayout"));
    m_top = new QCheckBox(m_questionGroup);
    m_top->setObjectName(QStringLiteral("question_top"));
    m_top->setChecked(true);
    m_bottom = new QCheckBox(m_questionGroup);
    m_bottom->setObjectName(QStringLiteral("question_bottom"));
    questions->addWidget(m_top);
    questions->addWidget(m_bottom);
    grid->addWidget(m_questionGroup, 0, 0);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_chordsGroup = new QGroupBox(m_page);
    m_chordsGroup->setObjectName(QStringLiteral("LMDGroupBox1"));
    auto *chords = new QHBoxLayout(m_chordsGroup);
    chords->setObjectName(QStringLiteral("horizontalLayout"));
    m_chords = new QSpinBox(m_chordsGroup);
    m_chords->setObjectName(QStringLiteral("num_chord"));
    // These limits match the 3 to 8 chords that TSCouSinLevel::check() accepts, so the two must
    // change together.
    m_chords->setRange(3, 8);
    chords->addWidget(m_chords);
    row->addWidget(m_chordsGroup);
    m_range = new QPushButton(m_page);
    m_range->setObjectName(QStringLiteral("btnRange"));
    m_range->setProperty("style", QStringLiteral("btnBlank"));
    // A style sheet rule that selects on a property is not applied again when the property
    // changes, so the button is unpolished and polished to pick up the new value.
    m_range->style()->unpolish(m_range);
    m_range->style()->polish(m_range);
    row->addWidget(m_range, 0, Qt::AlignBottom);
    row->addStretch();
    grid->addLayout(row, 1, 0);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    // The tab starts without a title. retranslateUi() finds it through indexOf(m_page) and names
    // it, so the tab must be added before that call.
    addTab(m_page, QString());
    connect(m_range, &QPushButton::clicked, this, &TSCouSinLevelEditor::on_btnRange_clicked);
    resize(324, 190);
    retranslateUi();
}

void TSCouSinLevelEditor::retranslateUi()
{
    m_questionGroup->setTitle(TSCouSinEditFormTexts::tr("Question type"));
    m_top->setText(TSCouSinEditFormTexts::tr("Sing the top line of the example"));
    m_bottom->setText(TSCouSinEditFormTexts::tr("Sing the bottom line of the example"));
    m_chordsGroup->setTitle(TSCouSinEditFormTexts::tr("Number of chords"));
    m_range->setText(TSCouSinEditFormTexts::tr("Range"));
    setTabText(indexOf(m_page), TSCouSinEditFormTexts::tr("Custom Level"));
}

void TSCouSinLevelEditor::readLevel()
{
    TSCouSinLevel *lv = levelAs<TSCouSinLevel>();
    if (!lv)
        return;
    m_top->setChecked(lv->questions[0]);
    m_bottom->setChecked(lv->questions[1]);
    // The spin box clamps what it is given: a new level with 2 chords shows 3, and the next
    // writeLevel() stores that 3.
    m_chords->setValue(lv->numChords);
}

void TSCouSinLevelEditor::writeLevel()
{
    TSCouSinLevel *lv = levelAs<TSCouSinLevel>();
    if (!lv)
        return;
    lv->questions[0] = m_top->isChecked();
    lv->questions[1] = m_bottom->isChecked();
    lv->numChords = m_chords->value();
    // The level is marked as modified on every write, even when no value differs.
    lv->rowModified = true;
}

void TSCouSinLevelEditor::on_btnRange_clicked()
{
    TSCouSinLevel *lv = levelAs<TSCouSinLevel>();
    if (!lv)
        return;
    // The page is stored before the dialog opens, so the level already holds the current line and
    // chord choices while its range is edited.
    writeLevel();
    lv->prepareRangeCheck();
    runRangeDialog(lv->startNoteRange, this, true);
}
