#include "drills/generic/genericdrillform.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "drills/generic/genericdrillinfo.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "sound/audiosystem.h"
#include "widgets/buttongroup.h"
#include "widgets/labelwidget.h"
#include "widgets/stackedwidget.h"

namespace {
enum { pageIndexChoices = 0, pageIndexNotation = 1, pageIndexText = 2 };
const int rowHeight = 24;
}

TDrillForm *createGenericDrillForm(TDrill *drill, QWidget *parent)
{
    return new TGenericDrillForm(drill, parent);
}

TGenericDrillForm::TGenericDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    setObjectName(QStringLiteral("TGenericDrillForm"));
    resize(844, 764);
    setStyleSheet(QStringLiteral("#main {background: white; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout_2"));
    instructions = new QLabel(this);
    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setWordWrap(true);
    instructions->setProperty("style", QStringLiteral("topicInstructions"));
    top->addWidget(instructions, 1);
    btnHelp = new QToolButton(this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    top->addWidget(btnHelp, 0, Qt::AlignTop);
    layout->addLayout(top);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 826, 499);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    main = new QFrame(contents);
    main->setObjectName(QStringLiteral("main"));
    auto *scrollLayout = new QVBoxLayout(main);
    scrollLayout->setObjectName(QStringLiteral("scrollLayout"));
    drillImage = new TLabelWidget(main);
    drillImage->setObjectName(QStringLiteral("drillImage"));
    drillImage->setAlignment(Qt::AlignCenter);
    drillImage->setResizeImageToFit(true);
    scrollLayout->addWidget(drillImage);
    questionText = new QLabel(main);
    questionText->setObjectName(QStringLiteral("questionText"));
    questionText->setWordWrap(true);
    scrollLayout->addWidget(questionText);
    input = new TStackedWidget(main);
    input->setObjectName(QStringLiteral("input"));
    pageChoices = new QWidget;
    pageChoices->setObjectName(QStringLiteral("pageChoices"));
    new QVBoxLayout(pageChoices);
    pageChoices->layout()->setContentsMargins(0, 0, 0, 0);
    static_cast<QBoxLayout *>(pageChoices->layout())->addStretch(1);
    input->addWidget(pageChoices);
    pageNotationEnter = new QWidget;
    pageNotationEnter->setObjectName(QStringLiteral("pageNotationEnter"));
    (new QVBoxLayout(pageNotationEnter))->setObjectName(QStringLiteral("verticalLayout"));
    input->addWidget(pageNotationEnter);
    pageTextEnter = new QWidget;
    pageTextEnter->setObjectName(QStringLiteral("pageTextEnter"));
    auto *textLayout = new QVBoxLayout(pageTextEnter);
    textLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    textEdit = new QTextEdit(pageTextEnter);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setAcceptRichText(false);
    textLayout->addWidget(textEdit);
    input->addWidget(pageTextEnter);
    input->setCurrentIndex(pageIndexText);
    scrollLayout->addWidget(input, 1);
    contentsLayout->addWidget(main);
    scrollArea->setWidget(contents);
    layout->addWidget(scrollArea, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    bottom->addStretch(1);
    drillButtons = new TDrillButtonBox(this);
    drillButtons->setObjectName(QStringLiteral("drillButtons"));
    drillButtons->setDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay | TDrillButtonBox::PlayAnswer
                                  | TDrillButtonBox::ClearAnswer);
    bottom->addWidget(drillButtons);
    layout->addLayout(bottom);

    for (QWidget *w : {static_cast<QWidget *>(instructions), static_cast<QWidget *>(btnHelp)}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
    replayRestartsQuestion = true;
    if (drill)
        drill->usesSpacebar = true;
    m_choiceGroup = new TButtonGroup(this);
    connect(m_choiceGroup, &QButtonGroup::idClicked, this,
            &TGenericDrillForm::choiceRadioClicked);
    connect(drillButtons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    connect(btnHelp, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    retranslateUi();
}

TGenericDrillInfo *TGenericDrillForm::engine() const
{
    return drill ? qobject_cast<TGenericDrillInfo *>(drill->libraryEngine) : nullptr;
}

void TGenericDrillForm::retranslateUi()
{
    btnHelp->setToolTip(tr("Help"));
    drillButtons->retranslateUi();
    if (QPushButton *submit = drillButtons->button(TDrillButtonBox::Submit))
        submit->setText(tr("Submit"));
}

bool TGenericDrillForm::hasSomethingToPlay() const
{
    TGenericDrillInfo *e = engine();
    return e && (e->hasPrompt || e->startingMedia || e->startingBuilt != 0);
}

void TGenericDrillForm::removeChoices()
{
    for (QAbstractButton *b : m_choiceGroup->buttons())
        m_choiceGroup->removeButton(b);
    m_choiceImages.clear();
    delete m_choiceContainer;
    m_choiceContainer = nullptr;
}

void TGenericDrillForm::buildChoices()
{
    removeChoices();
    TGenericDrillInfo *e = engine();
    const TContentQuestion *q = e->question;
    if (QPushButton *b = drillButtons->button(TDrillButtonBox::PlayAnswer))
        b->hide();
    m_choiceContainer = new QWidget(pageChoices);
    m_choiceContainer->setObjectName(QStringLiteral("choiceContainer"));
    auto *grid = new QGridLayout(m_choiceContainer);
    grid->setContentsMargins(0, 0, 0, 0);
    static_cast<QBoxLayout *>(pageChoices->layout())->insertWidget(0, m_choiceContainer);
    const int columns = qMax(1, q->choiceColumns);
    const bool images = q->choiceExtractType == 2;
    const int cellsPerChoice = images ? 2 : 1;
    QVector<int> widest(columns, 0);
    int height = 0;
    for (int i = 0; i < e->shownOrder.size(); ++i) {
        const TGenericDrillInfo::ChoiceEntry &entry = e->entries.at(e->shownOrder.at(i));
        const int row = i / columns;
        const int column = i % columns;
        auto *radio = new QRadioButton(m_choiceContainer);
        radio->setObjectName(QStringLiteral("choice%1").arg(i));
        if (!images || q->drillShowLabels == 1)
            radio->setText(entry.text);
        m_choiceGroup->addButton(radio, i);
        if (images) {
            auto *picture = new TLabelWidget(m_choiceContainer);
            picture->setObjectName(QStringLiteral("choiceImage%1").arg(i));
            QPixmap pixmap;
            pixmap.loadFromData(entry.image);
            picture->setPixmap(pixmap);
            picture->setResizeImageToFit(true);
            picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            picture->setIntValue(i);
            const int h = qMin(pixmap.height(), q->minImageHeight);
            picture->setMinimumHeight(h);
            connect(picture, &TLabelWidget::clicked, this, &TGenericDrillForm::choiceImageClicked);
            grid->addWidget(radio, row, column * cellsPerChoice);
            grid->addWidget(picture, row, column * cellsPerChoice + 1);
            grid->setColumnStretch(column * cellsPerChoice + 1, 1);
            m_choiceImages.append(picture);
            if (column == 0)
                height += h;
            widest[column] = qMax(widest[column], radio->sizeHint().width() + picture->sizeHint().width());
        } else {
            grid->addWidget(radio, row, column);
            if (column == 0)
                height += rowHeight;
            widest[column] = qMax(widest[column], radio->sizeHint().width());
        }
    }
    int width = 0;
    for (int w : widest)
        width += w + grid->spacing();
    m_preferred.setWidth(qMax(m_preferred.width(), width));
    m_inputStretch = qMax(1, height);
}

void TGenericDrillForm::showQuestion()
{
    TGenericDrillInfo *e = engine();
    if (!e || !e->question)
        return;
    const TContentQuestion *q = e->question;
    m_preferred = QSize(400, 150);
    if (devicePixelRatioF() > 1)
        m_preferred *= devicePixelRatioF();
    m_inputStretch = 1;
    setWindowTitle(q->drillTitle.isEmpty() ? QStringLiteral(" ") : q->drillTitle);
    retranslateUi();
    instructions->setVisible(!q->instructions.isEmpty());
    QString instructionText = q->instructions;
    if (q->questionType == qtTapping && q->tapDrillType == 1 && q->tapCountinBars > 0)
        instructionText += q->tapCountinBars == 1 ? tr("\n\nYou have a 1 bar count-in.")
                                                  : tr("\n\nYou have %1 bars count-in.").arg(q->tapCountinBars);
    instructions->setText(instructionText);
    auto *scroll = qobject_cast<QBoxLayout *>(main->layout());
    drillImage->setVisible(!e->questionImage.isNull());
    if (!e->questionImage.isNull()) {
        drillImage->setPixmap(e->questionImage);
        const int h = qMin(e->questionImage.height(), q->minImageHeight);
        drillImage->setMinimumHeight(h);
        scroll->setStretchFactor(drillImage, h);
        m_preferred.rheight() += h;
        m_preferred.setWidth(qMax(m_preferred.width(), drillImage->scaledWidth()));
    }
    questionText->setVisible(!q->questionText.isEmpty());
    questionText->setText(q->questionText);
    QPushButton *playAnswer = drillButtons->button(TDrillButtonBox::PlayAnswer);
    switch (q->questionType) {
    case qtMultipleChoice:
        input->show();
        input->setCurrentIndex(pageIndexChoices);
        buildChoices();
        break;
    case qtText:
        input->show();
        input->setCurrentIndex(pageIndexText);
        textEdit->clear();
        removeChoices();
        if (playAnswer)
            playAnswer->hide();
        break;
    default:
        // Notation and tapping answers are taken by their own controls.
        input->hide();
        removeChoices();
        if (playAnswer)
            playAnswer->hide();
        break;
    }
    scroll->setStretchFactor(input, m_inputStretch);
    m_preferred.rheight() += m_inputStretch;
    if (QPushButton *clear = drillButtons->button(TDrillButtonBox::ClearAnswer))
        clear->setVisible(q->isNotationType());
    if (QPushButton *replay = drillButtons->button(TDrillButtonBox::Replay))
        replay->setVisible(hasSomethingToPlay());
    resumeQuestion();
    layout()->invalidate();
    layout()->activate();
    updateGeometry();
}

void TGenericDrillForm::resumeQuestion()
{
    m_startPlayed = false;
    if (hasSomethingToPlay())
        scheduleQuestionPlay();
}

void TGenericDrillForm::playQuestion()
{
    TGenericDrillInfo *e = engine();
    TAudioSystem *audio = TAudioSystem::instance();
    if (!e || !audio)
        return;
    if (m_startPlayed) {
        m_startPlayed = false;
    } else {
        ++e->playCount;
        audio->stopWavePlay();
        if (e->startingMedia) {
            if (!m_waveConnected) {
                connect(audio, &TAudioSystem::wavePlayStopped, this, &TGenericDrillForm::wavePlayStopped);
                m_waveConnected = true;
            }
            audio->playContent(e->startingMedia, this, 1.0f);
            return;
        }
    }
    if (e->promptMedia)
        audio->playContent(e->promptMedia, this, 1.0f);
}

void TGenericDrillForm::wavePlayStopped(bool aborted)
{
    if (m_waveConnected) {
        disconnect(TAudioSystem::instance(), &TAudioSystem::wavePlayStopped, this,
                   &TGenericDrillForm::wavePlayStopped);
        m_waveConnected = false;
    }
    if (aborted)
        return;
    m_startPlayed = true;
    delayQuestionPlay();
}

void TGenericDrillForm::choiceRadioClicked(int index)
{
    if (TGenericDrillInfo *e = engine())
        e->setChosenIndex(index);
    m_choiceGroup->setCheckedId(index);
    for (TLabelWidget *picture : qAsConst(m_choiceImages))
        picture->setSelected(picture->intValue() == index);
}

void TGenericDrillForm::choiceImageClicked()
{
    if (auto *picture = qobject_cast<TLabelWidget *>(sender()))
        choiceRadioClicked(picture->intValue());
}

QRadioButton *TGenericDrillForm::choiceButton(int shownIndex) const
{
    return qobject_cast<QRadioButton *>(m_choiceGroup->button(shownIndex));
}

TLabelWidget *TGenericDrillForm::choiceImage(int shownIndex) const
{
    return shownIndex >= 0 && shownIndex < m_choiceImages.size() ? m_choiceImages.at(shownIndex) : nullptr;
}

void TGenericDrillForm::storeAnswer()
{
    TGenericDrillInfo *e = engine();
    if (e && e->question && e->question->questionType == qtText)
        e->setAnswerText(textEdit->toPlainText());
}

QString TGenericDrillForm::incompleteAnswerText()
{
    storeAnswer();
    TGenericDrillInfo *e = engine();
    if (!e || !e->question)
        return QString();
    if (e->question->questionType == qtMultipleChoice && e->chosenIndex < 0)
        return tr("You must click on one of the choices!");
    if (e->question->questionType == qtText && e->answerText.isEmpty())
        return tr("You must enter some text!");
    return QString();
}

void TGenericDrillForm::clearAnswer()
{
    TGenericDrillInfo *e = engine();
    if (e && e->question && e->question->questionType == qtText)
        textEdit->clear();
}

QSize TGenericDrillForm::sizeHint() const
{
    const qreal scale = logicalDpiX() / 96.0;
    const int margin = layout() ? layout()->contentsMargins().left() : 0;
    QSize size = TDrillForm::sizeHint().expandedTo(
        m_preferred + QSize(int(20 * scale) + 2 * margin, int(20 * scale) + 2 * margin));
    return size.expandedTo(QSize(int(400 * scale), int(300 * scale)));
}
