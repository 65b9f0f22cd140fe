/*
 * Provides the editor page for a rhythm comparison level: question types, number of altered bars
 * and the shared rhythm editor. readLevel copies the level into the widgets and writeLevel copies
 * them back, while the rhythm block is delegated to m_rhythm. A signal from that rhythm editor
 * limits how many bars may be altered.
 */
#include "topics/rhythm/srhycomleveleditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "leveleditors/leveleditorrhythm.h"
#include "topics/rhythm/srhycomlevel.h"

namespace {

// Supplies a tr() whose translation context is TSRhyComEditForm and not the editor's class name.
// Translations are looked up by context, so changing the name here would lose the existing ones.
struct TSRhyComEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSRhyComEditForm)
};

} // namespace

TSRhyComLevelEditor::TSRhyComLevelEditor(QWidget *parent) : TLevelEditor(parent), m_page(new QWidget(this))
{
    setObjectName(QStringLiteral("TSRhyComEditForm"));
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_page);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    m_questionGroup = new QGroupBox(m_page);
    m_questionGroup->setObjectName(QStringLiteral("QuestionGroup_2"));
    auto *types = new QVBoxLayout(m_questionGroup);
    types->setObjectName(QStringLiteral("verticalLayout"));
    // The order must match TSRhyComLevel::QuestionType, because readLevel, writeLevel and
    // retranslateUi use the same index for a check box and its question type.
    const char *names[3] = {"qtypeHighlight", "qtypeSameOrDiff", "qtypeNotate"};
    for (int i = 0; i < 3; ++i) {
        m_types[i] = new QCheckBox(m_questionGroup);
        m_types[i]->setObjectName(QLatin1String(names[i]));
        types->addWidget(m_types[i]);
    }
    grid->addWidget(m_questionGroup, 0, 0);
    m_alterationsGroup = new QGroupBox(m_page);
    m_alterationsGroup->setObjectName(QStringLiteral("grpAlterations"));
    auto *alter = new QGridLayout(m_alterationsGroup);
    alter->setObjectName(QStringLiteral("gridLayout"));
    m_label = new QLabel(m_alterationsGroup);
    m_label->setObjectName(QStringLiteral("label"));
    m_numAlterations = new QSpinBox(m_alterationsGroup);
    m_numAlterations->setObjectName(QStringLiteral("numAlterations"));
    // The upper bound of 10 is only a starting value; on_selectRhythm_numBarsMaxChanged replaces
    // it.
    m_numAlterations->setRange(0, 10);
    m_numAlterations->setValue(1);
    m_display = new QCheckBox(m_alterationsGroup);
    m_display->setObjectName(QStringLiteral("displayNumberAlterations"));
    m_display->setChecked(true);
    alter->addWidget(m_label, 0, 0);
    alter->addWidget(m_numAlterations, 0, 1);
    alter->addWidget(m_display, 1, 0, 1, 2);
    grid->addWidget(m_alterationsGroup, 0, 1);
    m_rhythm = new TLevelEditorRhythm(m_page);
    m_rhythm->setObjectName(QStringLiteral("selectRhythm"));
    m_rhythm->setShowAnacrusis(false);
    m_rhythm->setShowAccuracy(false);
    grid->addWidget(m_rhythm, 1, 0, 1, 2);
    // The tab starts without a title. retranslateUi fills it in and finds the tab through
    // indexOf(m_page), so its position among other tabs does not matter.
    addTab(m_page, QString());
    connect(m_rhythm, &TLevelEditorRhythm::numBarsMaxChanged, this,
            &TSRhyComLevelEditor::on_selectRhythm_numBarsMaxChanged);
    retranslateUi();
}

void TSRhyComLevelEditor::retranslateUi()
{
    setTabText(indexOf(m_page), TSRhyComEditFormTexts::tr("Custom Level"));
    m_questionGroup->setTitle(TSRhyComEditFormTexts::tr("Question Type"));
    m_types[0]->setText(TSRhyComEditFormTexts::tr("Highlight rhythm changes"));
    m_types[1]->setText(TSRhyComEditFormTexts::tr("Identify rhythms as same or different"));
    m_types[2]->setText(TSRhyComEditFormTexts::tr("Notate rhythm changes"));
    m_alterationsGroup->setTitle(TSRhyComEditFormTexts::tr("Alterations"));
    m_label->setText(TSRhyComEditFormTexts::tr("Number of bars altered:"));
    m_display->setText(TSRhyComEditFormTexts::tr("Display the number of alterations"));
}

// Keeps the number of altered bars within the number of bars. A value of 4 sets the maximum to 4,
// and the spin box then lowers an entry of 6 to 4 by itself. A value of 0 or less gives a maximum
// of 1, so one alteration can still be chosen.
void TSRhyComLevelEditor::on_selectRhythm_numBarsMaxChanged(int value)
{
    m_numAlterations->setMaximum(value > 0 ? value : 1);
}

void TSRhyComLevelEditor::readLevel()
{
    auto *level = levelAs<TSRhyComLevel>();
    if (!level)
        return;
    for (int i = 0; i < 3; ++i)
        m_types[i]->setChecked(level->questionTypes[i]);
    m_display->setChecked(level->displayNumberAlterations);
    m_numAlterations->setValue(level->numAlterations);
    m_rhythm->readRhythm(level->rhythm);
}

// Copies the widgets into the level as they stand; combinations such as no question type at all
// are caught by TSRhyComLevel::check, not here. If there is no level of this class, nothing is
// written.
void TSRhyComLevelEditor::writeLevel()
{
    auto *level = levelAs<TSRhyComLevel>();
    if (!level)
        return;
    for (int i = 0; i < 3; ++i)
        level->questionTypes[i] = m_types[i]->isChecked();
    level->displayNumberAlterations = m_display->isChecked();
    level->numAlterations = m_numAlterations->value();
    m_rhythm->writeRhythm(level->rhythm);
}
