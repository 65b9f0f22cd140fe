/*
 * Asks the comparison question in a window: plays both intervals, lights a label for each in step
 * with the player's callbacks and takes the answer from two radio buttons. A new question enters
 * through showQuestion, which ends in resumeQuestion and so schedules playback. playQuestion then
 * restarts the callback count that midiPlayCallback relies on. storeAnswer writes the id of the
 * checked button to the drill, so the ids have to follow the order of the drill's captions.
 */
#include "topics/intervals/sintcomdrillform.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "topics/intervals/sintcomdrill.h"

namespace {
struct TSIntComDrillFormTexts
{
    // Translations are looked up under the context named here; with another name they would no
    // longer be found.
    Q_DECLARE_TR_FUNCTIONS(TSIntComDrillForm)
};
} // namespace

namespace {
// label is an out parameter: the caller's pointer is set to the new label, which the box owns.
QFrame *indicatorBox(QWidget *parent, const QString &name, const QString &layoutName, QLabel *&label,
                     const QString &labelName)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::Box);
    auto *layout = new QHBoxLayout(box);
    layout->setObjectName(layoutName);
    label = new QLabel(box);
    label->setObjectName(labelName);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return box;
}

void uncheckAll(QButtonGroup *group)
{
    const bool exclusive = group->exclusive();
    // An exclusive group keeps its checked button checked, so exclusivity is lifted while the
    // buttons are cleared and then put back.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(exclusive);
}
}

TSIntComDrillForm::TSIntComDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    setObjectName(QStringLiteral("TSIntComDrillForm"));
    resize(500, 350);
    setMinimumSize(500, 350);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setIconSize(QSize(20, 20));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    layout->addWidget(btnHelp, 0, Qt::AlignRight);
    instructions = new QLabel(this);
    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setAlignment(Qt::AlignCenter);
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    layout->addWidget(instructions);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    playBox1 = indicatorBox(this, QStringLiteral("playBox1"), QStringLiteral("horizontalLayout_2"), indicator1,
                            QStringLiteral("indicator1"));
    playBox2 = indicatorBox(this, QStringLiteral("playBox2"), QStringLiteral("horizontalLayout_3"), indicator2,
                            QStringLiteral("indicator2"));
    row->addWidget(playBox1);
    row->addWidget(playBox2);
    layout->addLayout(row);
    answerPanel = new QGroupBox(this);
    answerPanel->setObjectName(QStringLiteral("answerPanel"));
    auto *answers = new QHBoxLayout(answerPanel);
    answers->setObjectName(QStringLiteral("horizontalLayout_4"));
    answer1 = new QRadioButton(answerPanel);
    answer1->setObjectName(QStringLiteral("answer1"));
    answer2 = new QRadioButton(answerPanel);
    answer2->setObjectName(QStringLiteral("answer2"));
    answers->addWidget(answer1);
    answers->addWidget(answer2);
    answerGroup = new QButtonGroup(this);
    // The ids equal the indexes in captions and the values of correctAnswer.
    answerGroup->addButton(answer1, 0);
    answerGroup->addButton(answer2, 1);
    layout->addWidget(answerPanel);
    drillButtons = new TDrillButtonBox(this);
    drillButtons->setObjectName(QStringLiteral("drillButtons"));
    layout->addWidget(drillButtons);
    connect(drillButtons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    // Has to follow the creation of the widgets, as it writes to them without null checks.
    retranslateUi();
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    player->stop();
    player->connectMidiCallback(this, SLOT(midiPlayCallback()));
}

TSIntComDrillForm::~TSIntComDrillForm()
{
    // Receiver and slot string must be the same as in the constructor, or the connection is not
    // found.
    TAudioSystem::instance()->midiPlay()->disconnectMidiCallback(this, SLOT(midiPlayCallback()));
}

void TSIntComDrillForm::retranslateUi()
{
    btnHelp->setToolTip(TSIntComDrillFormTexts::tr("Help"));
    // The default texts are set just when no question is loaded; otherwise the drill's prompt and
    // captions stay on show.
    if (!intComDrill() || intComDrill()->prompt.isEmpty())
        instructions->setText(TSIntComDrillFormTexts::tr("Was the second interval larger or smaller than the first?"));
    indicator1->setText(TSIntComDrillFormTexts::tr("Interval 1"));
    indicator2->setText(TSIntComDrillFormTexts::tr("Interval 2"));
    answerPanel->setTitle(TSIntComDrillFormTexts::tr("Answer"));
    if (!intComDrill() || intComDrill()->captions.count() != 2) {
        answer1->setText(TSIntComDrillFormTexts::tr("Larger"));
        answer2->setText(TSIntComDrillFormTexts::tr("Smaller"));
    }
    drillButtons->retranslateUi();
    updateReplayButton();
}

TSIntComDrill *TSIntComDrillForm::intComDrill() const
{
    return qobject_cast<TSIntComDrill *>(drill);
}

void TSIntComDrillForm::showQuestion()
{
    TSIntComDrill *d = intComDrill();
    // The window is reused, so the choice made for the last question must not remain checked.
    uncheckAll(answerGroup);
    if (d && d->captions.count() == 2) {
        answer1->setText(d->captions.at(0));
        answer2->setText(d->captions.at(1));
    }
    if (d)
        instructions->setText(d->prompt);
    restoreTempo();
    // Comes after the texts, since the new size depends on their lengths.
    adjustSize();
    resumeQuestion();
}

void TSIntComDrillForm::resumeQuestion()
{
    if (QPushButton *submit = drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSIntComDrillForm::playQuestion()
{
    // Without a fresh count a replay would go on from the last one, and above 2 no label lights
    // up.
    callbackCount = 0;
    clearStyleSheet(indicator1);
    clearStyleSheet(indicator2);
    if (TSIntComDrill *d = intComDrill())
        playSMF(&d->questionSMF, 0, true);
}

// Each call moves one step on: the first lights indicator1, the second passes the light to
// indicator2, and the third and later ones turn both off.
void TSIntComDrillForm::midiPlayCallback()
{
    ++callbackCount;
    if (callbackCount == 1) {
        setHighlightStyle(indicator1);
        clearStyleSheet(indicator2);
    } else if (callbackCount == 2) {
        clearStyleSheet(indicator1);
        setHighlightStyle(indicator2);
    } else {
        clearStyleSheet(indicator1);
        clearStyleSheet(indicator2);
    }
}

QString TSIntComDrillForm::incompleteAnswerText()
{
    if (!answerGroup->checkedButton())
        return tr("You have not selected an answer!");
    return QString();
}

void TSIntComDrillForm::storeAnswer()
{
    // checkedId gives -1 with nothing checked, which equals neither answer; incompleteAnswerText
    // is there to catch that case first.
    if (TSIntComDrill *d = intComDrill())
        d->givenAnswer = answerGroup->checkedId();
}
