/*
 * Asks how a played passage modulates, with one radio button per offered answer. showQuestion
 * rebuilds the buttons for each question and then calls resumeQuestion, which schedules the
 * playback. storeAnswer turns the checked button into an index into the drill's answers.
 */
#include "topics/harmony/smoddrillform.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

#include "drills/drillbuttonbox.h"
#include "topics/harmony/smoddrill.h"
#include "ui_smoddrillform.h"

TSModDrillForm::TSModDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSModDrillForm)
{
    m_ui->setupUi(this);
}

TSModDrillForm::~TSModDrillForm()
{
    delete m_ui;
}

TSModDrill *TSModDrillForm::modDrill() const
{
    return qobject_cast<TSModDrill *>(drill);
}

QString TSModDrillForm::instructionText() const
{
    TSModDrill *d = modDrill();
    if (d && d->questionType == 1)
        return tr("The played melody starts in the key of %1. To which key does it modulate?").arg(d->fromKey.name());
    return tr("Which of the following describes the modulation of the played passage?");
}

void TSModDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->drillButtons->retranslateUi();
    // Before the first question the answers are empty, so the text from the designer file stays.
    // Later the instruction is rebuilt, because it may name the start key.
    if (modDrill() && !modDrill()->answers.isEmpty())
        m_ui->instructions->setText(instructionText());
    updateReplayButton();
}

QString TSModDrillForm::incompleteAnswerText()
{
    for (QRadioButton *b : m_buttons)
        if (b->isChecked())
            return QString();
    return tr("You must select an answer!");
}

void TSModDrillForm::playQuestion()
{
    if (TSModDrill *d = modDrill())
        playSMF(&d->questionSMF, -1, true);
}

void TSModDrillForm::showQuestion()
{
    TSModDrill *d = modDrill();
    if (!d)
        return;
    m_ui->instructions->setText(instructionText());
    // deleteLater() removes the old buttons only once control is back in the event loop. The list
    // is cleared at once, so storeAnswer() cannot read a button of the previous question.
    for (QRadioButton *b : m_buttons)
        b->deleteLater();
    m_buttons.clear();
    // A widget that still has a layout does not accept a new one, so the old layout must go before
    // setLayout() below. Deleting a layout leaves its buttons alone.
    delete m_ui->answers->layout();
    auto *grid = new QGridLayout;
    const int n = d->answers.size();
    // Up to six answers stand in one column. From seven on they are split, with the odd one on the
    // left: 7 gives 4 and 3, and answer index 4 lands in row 0 of the second column.
    const int firstColumn = n < 7 ? n : (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        auto *button = new QRadioButton(d->answers.at(i), m_ui->answers);
        button->setObjectName(QStringLiteral("answer%1").arg(i + 1));
        if (i < firstColumn)
            grid->addWidget(button, i, 0);
        else
            grid->addWidget(button, i - firstColumn, 1);
        m_buttons.append(button);
    }
    m_ui->answers->setLayout(grid);
    setTempoFromSMF(&d->questionSMF, QStringLiteral("S"));
    resumeQuestion();
}

void TSModDrillForm::resumeQuestion()
{
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSModDrillForm::storeAnswer()
{
    TSModDrill *d = modDrill();
    if (!d)
        return;
    // The reset comes first, so with no button checked the stored answer is -1 and not an earlier
    // choice.
    d->chosenAnswer = -1;
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons.at(i)->isChecked()) {
            // Buttons were appended in the order of the drill's answers, so the button's index is
            // also the answer's index.
            d->chosenAnswer = i;
            break;
        }
}
