#include "runners/base/resultpage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "admin/adminpassworddialog.h"
#include "drills/drill.h"
#include "runners/base/runnersound.h"
#include "widgets/labelwidget.h"

namespace {

QPushButton *styledButton(QWidget *parent, const char *name, const char *style)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("style", QString::fromLatin1(style));
    return b;
}

const char *const pageStyle =
    "#resultFrame { background-color: white; border: none; padding: 9px; }"
    "#titleFrame { padding: 0 5px; }"
    "#imageTickCross { background: transparent; min-width: 64px; min-height: 64px; padding-right: 20px; }"
    "#correctText { font-weight: bold; font-size: 36px; color: red; }"
    "TResultPageMobile[correct=\"true\"] #correctText { color: #66CC00; }"
    "#divider { image: url(:/images/horizontaldividergradientbar_down.png); min-width: 647px; min-height: 17px; }"
    "#btnYesDesktop { min-width: 150px; }"
    "#customWidgetCaption { padding: 0 40px; font-weight: bold; font-size: 24px; }"
    "#pageMessage QLabel { font-size: 24px; }"
    "#btnPlayQuestion, #btnPlayCorrectAnswer, #btnPlayUserAnswer { min-width: 120px; }";

} // namespace

TResultPageMobile::TResultPageMobile(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TResultPageMobile"));
    setProperty("scoreTwoCaptionSmall", false);
    setProperty("correct", false);
    setProperty("mobile", false);
    setStyleSheet(QString::fromLatin1(pageStyle));
    resize(825, 523);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("resultFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *title = new QFrame(frame);
    title->setObjectName(QStringLiteral("titleFrame"));
    m_imageTickCross = new TLabelWidget(title);
    m_imageTickCross->setObjectName(QStringLiteral("imageTickCross"));
    m_correctText = new QLabel(title);
    m_correctText->setObjectName(QStringLiteral("correctText"));
    m_correctText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->addWidget(m_imageTickCross);
    titleLayout->addWidget(m_correctText, 1);
    auto *divider = new QLabel(frame);
    divider->setObjectName(QStringLiteral("divider"));

    auto *top = new QWidget(frame);
    top->setObjectName(QStringLiteral("topWidget"));
    top->setMinimumSize(400, 340);
    m_pages = new QStackedWidget(top);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_pageMessage = new QWidget;
    m_pageMessage->setObjectName(QStringLiteral("pageMessage"));
    m_messageText = new QLabel(m_pageMessage);
    m_messageText->setObjectName(QStringLiteral("messageText"));
    m_messageText->setWordWrap(true);
    m_btnPlayQuestion = styledButton(m_pageMessage, "btnPlayQuestion", "btnBlank");
    m_btnPlayCorrectAnswer = styledButton(m_pageMessage, "btnPlayCorrectAnswer", "btnBlank");
    m_btnPlayUserAnswer = styledButton(m_pageMessage, "btnPlayUserAnswer", "btnBlank");
    auto *messageLayout = new QVBoxLayout(m_pageMessage);
    messageLayout->addWidget(m_messageText, 1);
    auto *playRow = new QHBoxLayout;
    playRow->addWidget(m_btnPlayQuestion);
    playRow->addWidget(m_btnPlayCorrectAnswer);
    playRow->addWidget(m_btnPlayUserAnswer);
    messageLayout->addLayout(playRow);
    m_pages->addWidget(m_pageMessage);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(m_pages);

    auto *buttonRow = new QHBoxLayout;
    m_btnReplayQuestion = styledButton(frame, "btnReplayQuestion", "btnBlank");
    m_btnReplayAnswer = styledButton(frame, "btnReplayAnswer", "btnBlank");
    m_btnReplaySinging = styledButton(frame, "btnReplaySinging", "btnBlank");
    m_defaultButton = styledButton(frame, "btnYesDesktop", "btnSubmit");
    m_defaultButton->setProperty("no-add-image", true);
    buttonRow->addWidget(m_btnReplayQuestion);
    buttonRow->addWidget(m_btnReplayAnswer);
    buttonRow->addWidget(m_btnReplaySinging);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_defaultButton);

    m_bottomWidget = new QWidget(frame);
    m_bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    m_showMessageForCorrect = new QCheckBox(m_bottomWidget);
    m_showMessageForCorrect->setObjectName(QStringLiteral("showMessageForCorrect"));
    m_showMessageForCorrect->setChecked(true);
    auto *bottomLayout = new QHBoxLayout(m_bottomWidget);
    bottomLayout->setSpacing(2);
    bottomLayout->addWidget(m_showMessageForCorrect);

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(title);
    frameLayout->addWidget(divider);
    frameLayout->addWidget(top, 1);
    frameLayout->addLayout(buttonRow);
    frameLayout->addWidget(m_bottomWidget);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    m_correctText->setText(tr("Incorrect Answer"));
    m_btnPlayQuestion->setText(tr("Play question"));
    m_btnPlayCorrectAnswer->setText(tr("Play correct answer"));
    m_btnPlayUserAnswer->setText(tr("Play my answer"));
    m_btnReplayQuestion->setText(tr("Play Question"));
    m_btnReplayAnswer->setText(tr("Play Your Answer"));
    m_btnReplaySinging->setText(tr("Play Singing"));
    m_showMessageForCorrect->setText(tr("Show message for correct answers"));
    setContinueText(tr("&Continue"));

    // "Y" continues wherever the focus is.
    auto *yes = new QShortcut(QKeySequence(Qt::Key_Y), this);
    connect(yes, &QShortcut::activated, this, &TResultPageMobile::btnYes_clicked);
    connect(m_defaultButton, &QPushButton::clicked, this, &TResultPageMobile::btnYes_clicked);
    connect(m_showMessageForCorrect, &QCheckBox::clicked, this, &TResultPageMobile::on_showMessageForCorrect_clicked);
    m_defaultButton->installEventFilter(this);
    reset(nullptr);
}

TResultPageMobile::~TResultPageMobile() = default;

void TResultPageMobile::reset(TDrill *drill)
{
    m_drill = drill;
    m_ignoreSpaceKey = false;
    correctTextMinWidth = 400;
    m_playSound = true;
    preferredSize = QSize();
    setPlayButtonsVisible(false, false, false);
    removeCustomWidget();
    if (drill)
        m_showMessageForCorrect->setChecked(drill->showCorrectAnswers());
    m_messageText->clear();
    m_bottomWidget->hide();
    m_btnReplayAnswer->hide();
    m_btnReplayQuestion->hide();
    m_btnReplaySinging->hide();
}

void TResultPageMobile::setContinueText(const QString &text)
{
    m_defaultButton->setText(text);
}

void TResultPageMobile::prepare()
{
    const bool correct = m_drill && m_drill->answerCorrect;
    const bool teacher = m_drill && m_drill->evaluateAnswerLater;
    const bool verdictShown = correct || teacher;
    if (!property("correct").isValid() || property("correct").toBool() != verdictShown) {
        setProperty("correct", verdictShown);
        m_correctText->style()->unpolish(m_correctText);
        m_correctText->style()->polish(m_correctText);
    }
    m_imageTickCross->setImage(verdictShown ? QStringLiteral(":/images/correcttick.png")
                                            : QStringLiteral(":/images/incorrectcross.png"));
    if (m_playSound && !teacher)
        playAnswerSound(correct);
    if (correctTextMinWidth > 0)
        m_correctText->setMinimumWidth(correctTextMinWidth);
    m_correctText->setText(correct ? tr("Correct!") : teacher ? tr("Teacher will evaluate") : tr("Incorrect Answer"));
    m_defaultButton->setFocus();
    m_defaultButton->setDefault(true);
    if (preferredSize != QSize(0, 0))
        adjustSize();
    emit active();
}

void TResultPageMobile::showTextPage(const QString &text, Qt::Alignment alignment)
{
    setMinimumWidth(500);
    m_pages->setCurrentWidget(m_pageMessage);
    m_messageText->setText(text);
    m_messageText->setAlignment(alignment);
}

void TResultPageMobile::showCustomWidget(QWidget *widget, const QString &caption)
{
    removeCustomWidget();
    const QString feedback = m_drill ? m_drill->feedback : QString();
    const bool correct = m_drill && m_drill->answerCorrect;
    QWidget *shown = widget;
    if (!caption.isEmpty() || (!correct && !feedback.isEmpty() && feedback != QLatin1String("Incorrect."))) {
        shown = new QWidget;
        shown->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        auto *layout = new QVBoxLayout(shown);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(caption.isEmpty() ? feedback : caption, shown);
        label->setObjectName(QStringLiteral("customWidgetCaption"));
        label->setWordWrap(true);
        layout->addWidget(label);
        if (widget->sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
            layout->addWidget(widget, 1, Qt::AlignLeft | Qt::AlignTop);
        else
            layout->addWidget(widget, 0);
    }
    m_pages->addWidget(shown);
    m_pages->setCurrentWidget(shown);
    m_customWidget = shown;
    correctTextMinWidth = 0;
}

void TResultPageMobile::removeCustomWidget()
{
    if (m_customWidget) {
        m_pages->removeWidget(m_customWidget);
        m_customWidget->hide();
        m_customWidget->setParent(nullptr);
        m_customWidget->deleteLater();
    }
    m_customWidget = nullptr;
}

void TResultPageMobile::setPlayButtonTexts(const QString &user, const QString &question, const QString &correct)
{
    m_btnPlayUserAnswer->setText(user);
    m_btnPlayQuestion->setText(question);
    m_btnPlayCorrectAnswer->setText(correct);
}

void TResultPageMobile::setPlayButtonsVisible(bool user, bool question, bool correct)
{
    m_btnPlayUserAnswer->setVisible(user);
    m_btnPlayQuestion->setVisible(question);
    m_btnPlayCorrectAnswer->setVisible(correct);
}

void TResultPageMobile::setReplayQuestionVisible(bool visible)
{
    m_btnReplayQuestion->setVisible(visible);
}

void TResultPageMobile::setReplaySingingVisible(bool visible)
{
    m_btnReplaySinging->setVisible(visible);
}

void TResultPageMobile::setMessageVisible(bool visible)
{
    m_messageText->setVisible(visible);
}

bool TResultPageMobile::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_defaultButton && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space && m_ignoreSpaceKey)
            return true;
        if (key == Qt::Key_Y && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
            btnYes_clicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TResultPageMobile::btnYes_clicked()
{
    stopAllSound();
    emit finished(1);
}

void TResultPageMobile::on_showMessageForCorrect_clicked(bool checked)
{
    if (m_drill)
        m_drill->setShowCorrectAnswers(checked);
}

void TResultPageMobile::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F12 && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
        && askAdminPassword(this) && m_drill)
        m_drill->showInformation(this);
    QWidget::keyPressEvent(event);
}

TResultForm *resultFormFor(TDrill *drill, QWidget *parent)
{
    static QPointer<TResultForm> shared;
    if (!shared)
        shared = new TResultForm(parent);
    shared->reset(drill);
    return shared;
}

// ---- TResultDesktopForm

TResultDesktopForm::TResultDesktopForm(TResultPageMobile *page, bool closable, QWidget *parent)
    : TKorvunForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                              | (closable ? Qt::WindowCloseButtonHint : Qt::WindowFlags())),
      m_page(page)
{
}

bool TResultDesktopForm::showPage(const QString &title, TResultPageMobile *page, bool closable, QWidget *parent)
{
    auto *dialog = new TResultDesktopForm(page, closable, parent);
    dialog->setWindowTitle(title);
    connect(page, &TResultPageMobile::finished, dialog, &QDialog::done);
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget *focus = page->focusWidget();
    layout->addWidget(page);
    page->show();
    if (focus)
        focus->setFocus();
    const int answer = dialog->exec();
    layout->removeWidget(page);
    page->disconnect(dialog);
    page->hide();
    page->setParent(nullptr);
    dialog->deleteLater();
    return answer == 1;
}
