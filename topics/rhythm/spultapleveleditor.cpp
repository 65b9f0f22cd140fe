/*
 * Lays out the page for a pulse tapping level and copies settings between its widgets and the
 * level object. readLevel fills the widgets and writeLevel stores them back; both do nothing
 * without a level of the right class. The start bar is held as a list index two below the bar
 * number, so these two methods and the list built in retranslateUi must keep the same offset.
 */
#include "topics/rhythm/spultapleveleditor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "leveleditors/leveleditorrhythm.h"
#include "topics/rhythm/spultaplevel.h"
#include "widgets/combobox.h"

namespace {

// Supplies the translation context TSPulTapEditForm, so texts are looked up under that name and
// not under the editor's class name.
struct TSPulTapEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSPulTapEditForm)
};

} // namespace

TSPulTapLevelEditor::TSPulTapLevelEditor(QWidget *parent) : TLevelEditor(parent), m_page(new QWidget(this))
{
    setObjectName(QStringLiteral("TSPulTapEditForm"));
    resize(1029, 602);
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *column = new QVBoxLayout(m_page);
    column->setObjectName(QStringLiteral("verticalLayout"));
    m_options = new QGroupBox(m_page);
    m_options->setObjectName(QStringLiteral("grpOptions"));
    auto *row = new QHBoxLayout(m_options);
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_feedback = new QCheckBox(m_options);
    m_feedback->setObjectName(QStringLiteral("give_feedback"));
    m_feedback->setChecked(true);
    m_timeSig = new QCheckBox(m_options);
    m_timeSig->setObjectName(QStringLiteral("display_timesig"));
    m_timeSig->setChecked(true);
    m_label = new QLabel(m_options);
    m_label->setObjectName(QStringLiteral("label"));
    m_startBy = new TComboBox(m_options);
    m_startBy->setObjectName(QStringLiteral("start_by_bar"));
    row->addWidget(m_feedback);
    row->addStretch();
    row->addWidget(m_timeSig);
    row->addStretch();
    row->addWidget(m_label);
    row->addWidget(m_startBy);
    column->addWidget(m_options);
    m_rhythm = new TLevelEditorRhythm(m_page);
    m_rhythm->setObjectName(QStringLiteral("levelEditorRhythm"));
    m_rhythm->setFixedNumBars(8);
    m_rhythm->setRestsVisible(TLevelEditorRhythm::hideRests);
    m_rhythm->setShowAnacrusis(false);
    m_rhythm->setShowSyncopation(false);
    column->addWidget(m_rhythm);
    // The tab title is left empty for retranslateUi to fill.
    addTab(m_page, QString());
    retranslateUi();
}

void TSPulTapLevelEditor::retranslateUi()
{
    setTabText(indexOf(m_page), TSPulTapEditFormTexts::tr("Custom Level"));
    m_options->setTitle(TSPulTapEditFormTexts::tr("Options"));
    m_feedback->setText(TSPulTapEditFormTexts::tr("Show Feedback during drill"));
    m_timeSig->setText(TSPulTapEditFormTexts::tr("Display Time Signature"));
    m_label->setText(TSPulTapEditFormTexts::tr("Start tapping by the start of bar:"));
    // Clearing the list loses the selection, so the index is saved and restored. On the first call
    // the list is empty and the index is -1; index 3 is then chosen, which is bar 5, the default
    // of a new level.
    const int current = m_startBy->currentIndex();
    m_startBy->clear();
    for (int bar = 2; bar <= 6; ++bar)
        m_startBy->addItem(QString::number(bar));
    m_startBy->setCurrentIndex(current < 0 ? 3 : current);
}

void TSPulTapLevelEditor::readLevel()
{
    auto *level = levelAs<TSPulTapLevel>();
    if (!level)
        return;
    // Above 6 the editor shows and stores 6.
    m_startBy->setCurrentIndex(qBound(0, level->startByBar - 2, m_startBy->count() - 1));
    m_feedback->setChecked(level->giveFeedback);
    m_timeSig->setChecked(level->displayTimeSig);
    // This changes the level itself, even while reading: its list becomes the six offered
    // signatures before the rhythm editor gets the block.
    level->rhythm.availableTimeSigs = TSPulTapLevel::offeredTimeSigs();
    m_rhythm->setFixedNumBars(8);
    m_rhythm->readRhythm(level->rhythm);
}

void TSPulTapLevelEditor::writeLevel()
{
    auto *level = levelAs<TSPulTapLevel>();
    if (!level)
        return;
    // Index 0 is bar 2, so index 3 stores bar 5.
    level->startByBar = m_startBy->currentIndex() + 2;
    level->giveFeedback = m_feedback->isChecked();
    level->displayTimeSig = m_timeSig->isChecked();
    m_rhythm->writeRhythm(level->rhythm);
}
