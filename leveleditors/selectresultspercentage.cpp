/*
 * Builds the threshold and percentage-type choices and condenses them into a signed number, a flag
 * and a warning text. The widgets are the only state: a click on a threshold button leads to
 * percentageTypeClicked, which enables the spin box that goes with it, and getFilter reads the
 * buttons and boxes afresh when it is called. Nothing is signalled to the owner, which has to ask
 * for the result.
 */
#include "leveleditors/selectresultspercentage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Supplies tr() in the context select_results_percentage for the texts of the widgets. The warning
// in getFilter is looked up under TSelectResultsPercentage instead, so translations need entries
// in both contexts.
struct TSelectResultsPercentageTexts
{
    Q_DECLARE_TR_FUNCTIONS(select_results_percentage)
};
} // namespace

TSelectResultsPercentage::TSelectResultsPercentage(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("select_results_percentage"));
    resize(336, 147);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *grid = new QGridLayout(this);
    // Radio buttons exclude each other among siblings, so the three threshold buttons and the two
    // type buttons need separate parents; in one parent, picking Detailed would uncheck the
    // threshold.
    auto *threshold = new QWidget(this);
    threshold->setObjectName(QStringLiteral("widget"));
    auto *tg = new QGridLayout(threshold);
    tg->setHorizontalSpacing(0);
    tg->setContentsMargins(0, 0, 6, 0);
    m_all = new QRadioButton(threshold);
    m_all->setObjectName(QStringLiteral("percentageAll"));
    m_all->setChecked(true);
    m_above = new QRadioButton(threshold);
    m_above->setObjectName(QStringLiteral("percentageAbove"));
    m_below = new QRadioButton(threshold);
    m_below->setObjectName(QStringLiteral("percentageBelow"));
    m_aboveValue = new QSpinBox(threshold);
    m_aboveValue->setObjectName(QStringLiteral("percentageCutoffAbove"));
    m_belowValue = new QSpinBox(threshold);
    m_belowValue->setObjectName(QStringLiteral("percentageCutoffBelow"));
    for (QSpinBox *b : {m_aboveValue, m_belowValue}) {
        b->setRange(0, 100);
        b->setValue(50);
    }
    tg->addWidget(m_all, 0, 0, 1, 2);
    tg->addWidget(m_above, 1, 0);
    tg->addWidget(m_aboveValue, 1, 1);
    tg->addWidget(m_below, 2, 0);
    tg->addWidget(m_belowValue, 2, 1);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line_2"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *use = new QWidget(this);
    use->setObjectName(QStringLiteral("percentageUse"));
    auto *ul = new QVBoxLayout(use);
    ul->setContentsMargins(6, 0, 0, 0);
    m_typeLabel = new QLabel(use);
    m_typeLabel->setObjectName(QStringLiteral("label_9"));
    m_detailed = new QRadioButton(use);
    m_detailed->setObjectName(QStringLiteral("percentageUseDetailed"));
    m_detailed->setChecked(true);
    m_questions = new QRadioButton(use);
    m_questions->setObjectName(QStringLiteral("percentageUseQuestions"));
    ul->addWidget(m_typeLabel);
    ul->addWidget(m_detailed);
    ul->addWidget(m_questions);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("label_11"));
    m_note->setWordWrap(true);
    grid->addWidget(threshold, 0, 0);
    grid->addWidget(line, 0, 1);
    grid->addWidget(use, 0, 2);
    grid->addWidget(m_note, 1, 0, 1, 3);
    retranslateUi();
    for (QRadioButton *b : {m_all, m_above, m_below})
        connect(b, &QRadioButton::clicked, this, &TSelectResultsPercentage::percentageTypeClicked);
    // setChecked does not emit clicked, so the starting state is applied by hand; with m_all
    // checked both spin boxes begin disabled.
    percentageTypeClicked();
}

void TSelectResultsPercentage::retranslateUi()
{
    setTitle(TSelectResultsPercentageTexts::tr("Percentage"));
    m_all->setText(TSelectResultsPercentageTexts::tr("Show all results"));
    m_above->setText(TSelectResultsPercentageTexts::tr("Show results above %"));
    m_below->setText(TSelectResultsPercentageTexts::tr("Show results below %"));
    m_typeLabel->setText(TSelectResultsPercentageTexts::tr("Select percentage type:"));
    m_detailed->setText(TSelectResultsPercentageTexts::tr("Detailed"));
    m_questions->setText(TSelectResultsPercentageTexts::tr("Questions"));
    m_note->setText(TSelectResultsPercentageTexts::tr(
        "If you select a percentage threshold you may not see all the available results for your "
        "students.  Please see the Help for further information."));
}

void TSelectResultsPercentage::percentageTypeClicked()
{
    m_aboveValue->setEnabled(m_above->isChecked());
    m_belowValue->setEnabled(m_below->isChecked());
}

// Goes back to showing all results, but keeps the spin box numbers and the percentage type. The
// enabled states are updated by hand as in the constructor.
void TSelectResultsPercentage::reset()
{
    m_all->setChecked(true);
    percentageTypeClicked();
}

// The sign carries the direction: above 70 gives 70, below 40 gives -40, and showing all gives 0.
// A cutoff of 0 above is the same as showing all.
void TSelectResultsPercentage::getFilter(int &percentage, bool &detailed, QString &warning) const
{
    detailed = m_detailed->isChecked();
    percentage = 0;
    if (m_above->isChecked())
        percentage = m_aboveValue->value();
    else if (m_below->isChecked())
        percentage = -m_belowValue->value();
    // Without a threshold the caller's string is left as it was, not cleared, so it should come in
    // empty.
    if (percentage != 0)
        warning = QCoreApplication::translate("TSelectResultsPercentage",
                                              "As you have selected a percentage threshold you may not see all the "
                                              "available results for your students.  Please see the Help for further "
                                              "information.");
}
