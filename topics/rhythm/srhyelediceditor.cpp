/*
 * Builds the page for editing a level of rhythm element dictation and copies the level's values
 * into its widgets and back. The elements chosen decide which time signatures and tempos can be
 * edited: elementClicked enables those of simple or compound time when at least one element of
 * that kind is ticked. The element selector's signal runs it, and readLevel calls it directly
 * while loading. Time signature boxes share one button group keyed by signature value, which
 * timeSigBox searches.
 */
#include "topics/rhythm/srhyelediceditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "leveleditors/selectrhythmelements.h"
#include "theory/timesig.h"
#include "topics/rhythm/srhyelediclevel.h"

namespace {

// Gives tr() the context TSRhyEleDicEditForm instead of the class name that Q_OBJECT would supply.
struct TSRhyEleDicEditFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(TSRhyEleDicEditForm)
};

} // namespace

TSRhyEleDicLevelEditor::TSRhyEleDicLevelEditor(QWidget *parent) : TLevelEditor(parent), m_page(new QWidget(this))
{
    setObjectName(QStringLiteral("TSRhyEleDicEditForm"));
    resize(668, 421);
    m_page->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_page);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    auto *left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("verticalLayout_4"));
    m_elements = new TSelectRhythmElements(m_page);
    m_elements->setObjectName(QStringLiteral("selectRhythmElements"));
    // Three quavers and the triplet may both be chosen here.
    m_elements->setBoolOption(true);
    left->addWidget(m_elements);
    grid->addLayout(left, 1, 0, 3, 1);

    m_barsGroup = new QGroupBox(m_page);
    m_barsGroup->setObjectName(QStringLiteral("grpNumberOfBars"));
    m_barsGroup->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto *bars = new QHBoxLayout(m_barsGroup);
    bars->setObjectName(QStringLiteral("horizontalLayout"));
    m_bars = new QSpinBox(m_barsGroup);
    m_bars->setObjectName(QStringLiteral("number_bar"));
    m_bars->setRange(1, 4);
    bars->addWidget(m_bars);
    grid->addWidget(m_barsGroup, 1, 1);

    m_timeGroup = new QGroupBox(m_page);
    m_timeGroup->setObjectName(QStringLiteral("grpTimeSignatures"));
    auto *times = new QVBoxLayout(m_timeGroup);
    times->setObjectName(QStringLiteral("verticalLayout_3"));
    m_timeSigs = new QButtonGroup(this);
    // Several time signatures may be ticked at once, so the group must not behave like radio
    // buttons.
    m_timeSigs->setExclusive(false);
    for (int ts : TSRhyEleDicLevel::offeredTimeSigs()) {
        if (ts == TTimeSigClass::ts68)
            times->addSpacing(10);
        auto *box = new QCheckBox(m_timeGroup);
        const QString name = timeSigData().timeSigName(ts);
        // replace changes a string in place, so it works on a copy: 3/4 becomes time_3_4 for the
        // object name while the label keeps its slash.
        box->setObjectName(QStringLiteral("time_") + QString(name).replace(QLatin1Char('/'), QLatin1Char('_')));
        box->setText(name);
        m_timeSigs->addButton(box, ts);
        times->addWidget(box);
    }
    grid->addWidget(m_timeGroup, 2, 1);

    auto *tempos = new QVBoxLayout;
    tempos->setObjectName(QStringLiteral("verticalLayout_2"));
    m_simpLabel = new QLabel(m_page);
    m_simpLabel->setObjectName(QStringLiteral("simpleTimeTempoLabel"));
    m_tempoSimp = new QSpinBox(m_page);
    m_tempoSimp->setObjectName(QStringLiteral("tempoBoxSimp"));
    m_tempoSimp->setRange(30, 360);
    m_compLabel = new QLabel(m_page);
    m_compLabel->setObjectName(QStringLiteral("compoundTimeTempoLabel"));
    m_tempoComp = new QSpinBox(m_page);
    m_tempoComp->setObjectName(QStringLiteral("tempoBoxComp"));
    m_tempoComp->setRange(20, 240);
    tempos->addWidget(m_simpLabel);
    tempos->addWidget(m_tempoSimp);
    tempos->addWidget(m_compLabel);
    tempos->addWidget(m_tempoComp);
    grid->addLayout(tempos, 3, 1);
    addTab(m_page, QString());
    connect(m_elements, &TSelectRhythmElements::customElementClicked, this, &TSRhyEleDicLevelEditor::elementClicked);
    retranslateUi();
}

QCheckBox *TSRhyEleDicLevelEditor::timeSigBox(int timeSig) const
{
    return qobject_cast<QCheckBox *>(m_timeSigs->button(timeSig));
}

void TSRhyEleDicLevelEditor::retranslateUi()
{
    setTabText(indexOf(m_page), TSRhyEleDicEditFormTexts::tr("Custom Level"));
    m_barsGroup->setTitle(TSRhyEleDicEditFormTexts::tr("Number of Bars"));
    m_timeGroup->setTitle(TSRhyEleDicEditFormTexts::tr("Time Signatures"));
    m_simpLabel->setText(TSRhyEleDicEditFormTexts::tr("Simple Time Tempo"));
    m_compLabel->setText(TSRhyEleDicEditFormTexts::tr("Compound Time Tempo"));
}

void TSRhyEleDicLevelEditor::elementClicked()
{
    const bool simple = m_elements->countCheckedKind1() > 0;
    const bool compound = m_elements->countCheckedKind0() > 0;
    for (int ts : TSRhyEleDicLevel::offeredTimeSigs()) {
        QCheckBox *box = timeSigBox(ts);
        const bool on = timeSigData().timeSigItem(ts).compound ? compound : simple;
        box->setEnabled(on);
        // A box that loses its kind is unticked as well as disabled, since writeLevel looks at the
        // tick alone. Choosing an element of that kind again does not bring the tick back.
        if (!on)
            box->setChecked(false);
    }
    m_simpLabel->setEnabled(simple);
    m_tempoSimp->setEnabled(simple);
    m_compLabel->setEnabled(compound);
    m_tempoComp->setEnabled(compound);
}

void TSRhyEleDicLevelEditor::readLevel()
{
    auto *level = levelAs<TSRhyEleDicLevel>();
    if (!level)
        return;
    m_bars->setValue(level->numberBar);
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        m_elements->setElementChecked(n, level->elements[n]);
    // This must run after the elements are set, as it counts them, and before the ticks are
    // restored, as it clears those of a kind with no elements.
    elementClicked();
    for (QAbstractButton *b : m_timeSigs->buttons())
        b->setChecked(false);
    // A stored signature that has no box is skipped, and so is dropped when the level is next
    // written.
    for (int ts : level->timeSigs)
        if (QCheckBox *box = timeSigBox(ts))
            box->setChecked(true);
    // A spin box holds its value to its range: a stored simple tempo of 400 would show as 360 and
    // be saved as 360.
    m_tempoSimp->setValue(level->simpTempo);
    m_tempoComp->setValue(level->compTempo);
}

void TSRhyEleDicLevelEditor::writeLevel()
{
    auto *level = levelAs<TSRhyEleDicLevel>();
    if (!level)
        return;
    level->numberBar = m_bars->value();
    for (int n = 0; n < RHYTHM_ELEMENT_COUNT; ++n)
        level->elements[n] = m_elements->isElementChecked(n);
    level->timeSigs.clear();
    // The list is rebuilt in the offered order; the constructor made a box for each of these
    // signatures, so the lookup succeeds.
    for (int ts : TSRhyEleDicLevel::offeredTimeSigs())
        if (timeSigBox(ts)->isChecked())
            level->timeSigs << ts;
    // Both tempos are saved, including one that is disabled, so it is still there when its kind is
    // chosen again.
    level->simpTempo = m_tempoSimp->value();
    level->compTempo = m_tempoComp->value();
}
