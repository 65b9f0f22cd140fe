/*
 * Asks two modal questions: whether to try a wrong answer again, and whether to follow the advice
 * to change level. Each form builds its widgets in the constructor and fixes its size there, once
 * the texts are in place. The functions askRetry and askProfessorAdvice create a form, wait for it
 * and turn its result code into a bool. The codes differ: the retry form ends with 2 for yes, the
 * advice form with the usual accepted value 1. The retry form also starts a sound when built and
 * stops it when it is answered or closed.
 */
#include "runners/answerdialogs.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "runners/base/runnersound.h"
#include "widgets/labelwidget.h"

namespace {

// Fixed size with a title bar and no close button; the size hint hint is
// not honoured by X11, so the size is fixed explicitly.
const Qt::WindowFlags fixedNoCloseFlags =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

void setStyleName(QWidget *widget, const char *style)
{
    // A dynamic property that style sheet selectors can match. Set it before the widget is first
    // shown, because a later change does not restyle the widget by itself.
    widget->setProperty("style", QString::fromLatin1(style));
}

} // namespace

// ---- TRetryForm

TRetryForm::TRetryForm(TDrill *drill, bool ignoreSpaceKey, QWidget *parent)
    : TKorvunForm(parent, fixedNoCloseFlags), m_drill(drill), m_ignoreSpaceKey(ignoreSpaceKey)
{
    setObjectName(QStringLiteral("retryForm"));
    setStyleSheet(QStringLiteral("QDialog { background-color: white; }"));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("retryFrame"));
    frame->setMinimumSize(500, 280);
    frame->setStyleSheet(QStringLiteral("#retryFrame { background-color: white; }"));
    auto *title = new QFrame(frame);
    title->setObjectName(QStringLiteral("titleFrame"));
    m_image = new TLabelWidget(title);
    m_image->setObjectName(QStringLiteral("image"));
    m_image->setMinimumSize(64, 64);
    m_image->setStyleSheet(QStringLiteral("background: transparent;"));
    m_correctText = new QLabel(title);
    m_correctText->setObjectName(QStringLiteral("correctText"));
    m_correctText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_correctText->setStyleSheet(
        QStringLiteral("font-style: bold; font-size: 36px; color: red; margin-left: 20px;"));
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->addWidget(m_image);
    titleLayout->addWidget(m_correctText, 1);

    m_divider = new QLabel(frame);
    m_divider->setObjectName(QStringLiteral("divider"));
    m_divider->setAlignment(Qt::AlignCenter);
    m_divider->setMinimumSize(467, 13);
    m_divider->setPixmap(QPixmap(QStringLiteral(":/images/greygradientbar_sml.png")));
    m_continueText = new QLabel(frame);
    m_continueText->setObjectName(QStringLiteral("continueText"));
    m_continueText->setAlignment(Qt::AlignCenter);
    m_continueText->setStyleSheet(
        QStringLiteral("font-size: 30px; color: #757575; padding-top: 20px; padding-bottom: 30px;"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, frame);
    m_buttons->setObjectName(QStringLiteral("buttons"));
    m_buttons->setCenterButtons(true);
    setStyleName(m_buttons, "btnBlankDark");
    for (QAbstractButton *b : m_buttons->buttons()) {
        setStyleName(b, "btnBlankDark");
        b->setMinimumWidth(160);
    }

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(title);
    frameLayout->addWidget(m_divider);
    frameLayout->addWidget(m_continueText);
    frameLayout->addWidget(m_buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    // The texts must be set before the size is fixed below, since the size hint depends on them.
    retranslateUi();
    m_image->setImage(QStringLiteral(":/images/incorrectcross.png"));
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TRetryForm::on_buttons_clicked);
    resize(531, 306);
    // At least 531 by 306, but larger when longer texts or a larger font need more room.
    setFixedSize(sizeHint().expandedTo(QSize(531, 306)));

    // The sound starts while the form is being built, just before askRetry() shows it.
    playAnswerSound(false);
    // The filter watches the box and its Yes button, the one that gets the focus, so eventFilter()
    // sees their key presses first.
    m_buttons->installEventFilter(this);
    if (QAbstractButton *yes = m_buttons->button(QDialogButtonBox::Yes)) {
        yes->installEventFilter(this);
        yes->setFocus();
    }
}

bool TRetryForm::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the key. Without this, a Space meant for the drill would press the
    // focused Yes button at once. The No button is not watched and still reacts to Space.
    if (m_ignoreSpaceKey && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
        && (watched == m_buttons || watched == m_buttons->button(QDialogButtonBox::Yes)))
        return true;
    return TKorvunForm::eventFilter(watched, event);
}

void TRetryForm::retranslateUi()
{
    m_correctText->setText(tr("Incorrect Answer"));
    setWindowTitle(m_correctText->text());
    m_continueText->setText(tr("Do you wish to try again?"));
    m_image->setText(QString());
    m_divider->setText(QString());
}

void TRetryForm::on_buttons_clicked(QAbstractButton *button)
{
    // The sound is silenced before the form ends, so it does not run on into the next try.
    stopAllSound();
    // Ends with 2 for Yes, which keeps it apart from QDialog's accepted value 1, and with 0 for
    // the other button.
    done(button == m_buttons->button(QDialogButtonBox::Yes) ? 2 : 0);
}

// The underlined letter of Yes or No answers on its own, as the label suggests.
void TRetryForm::keyPressEvent(QKeyEvent *event)
{
    // Shift and the keypad flag are ignored, so a capital letter counts as well. With Alt or Ctrl
    // held the event goes to the base class.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods == Qt::NoModifier && !event->text().isEmpty()) {
        const QChar key = event->text().at(0).toLower();
        for (QAbstractButton *b : m_buttons->buttons()) {
            const QString text = b->text();
            // The letter after the first & is the underlined one: "&Yes" answers to y. A doubled
            // && stands for a plain ampersand and is skipped. Reading it from the label makes this
            // follow the translation.
            const int at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size() && text.at(at + 1) != QLatin1Char('&')
                && text.at(at + 1).toLower() == key && b->isEnabled() && b->isVisible()) {
                // Clicking the button takes the same path as the mouse, through
                // on_buttons_clicked().
                b->click();
                return;
            }
        }
    }
    TKorvunForm::keyPressEvent(event);
}

void TRetryForm::closeEvent(QCloseEvent *event)
{
    // Covers a close that does not come from one of the buttons.
    stopAllSound();
    TKorvunForm::closeEvent(event);
}

// Blocks until the form is answered and returns true for Yes alone; any other result counts as no.
// The form is deleted later, from the event loop, once its own events are done.
bool askRetry(TDrill *drill, bool ignoreSpaceKey, QWidget *parent)
{
    auto *form = new TRetryForm(drill, ignoreSpaceKey, parent);
    const int answer = form->exec();
    form->deleteLater();
    return answer == 2;
}

// ---- TfrmProfessorAdvice

TfrmProfessorAdvice::TfrmProfessorAdvice(bool levelUp, bool allowDecline, QWidget *parent)
    : TKorvunForm(parent, fixedNoCloseFlags)
{
    setObjectName(QStringLiteral("frmProfessorAdvice"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("label"));
    m_picture->setPixmap(QPixmap(QStringLiteral(":/images/prof.png")));
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setAlignment(Qt::AlignCenter);
    setStyleName(m_heading, "heading1");
    m_teacher = new QLabel(this);
    m_teacher->setObjectName(QStringLiteral("teacher"));
    m_teacher->setWordWrap(true);
    m_previous = new QPushButton(this);
    m_previous->setObjectName(QStringLiteral("btnPreviousYes"));
    m_next = new QPushButton(this);
    m_next->setObjectName(QStringLiteral("btnNextYes"));
    m_no = new QPushButton(this);
    m_no->setObjectName(QStringLiteral("btnNo"));
    setStyleName(m_previous, "btnBlankDark");
    setStyleName(m_next, "btnBlankDark");
    setStyleName(m_no, "btnBlank");
    for (QPushButton *b : {m_previous, m_next, m_no})
        b->setMinimumWidth(110);
    // Both level buttons accept. The result does not tell them apart and need not, because the
    // caller chose the direction through levelUp and sees just one of them.
    connect(m_previous, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_next, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);

    auto *text = new QVBoxLayout;
    text->addWidget(m_heading);
    text->addWidget(m_teacher, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addWidget(m_no);
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_picture, 0, 0);
    grid->addLayout(text, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    retranslateUi();

    m_no->setVisible(allowDecline);
    // Must be stored before applyAdvice() runs, which picks its text by it.
    m_levelUp = levelUp;
    // Shows the button for the advised direction and makes it the default, so Enter follows the
    // advice.
    if (levelUp) {
        m_previous->hide();
        m_next->show();
        m_next->setDefault(true);
    } else {
        m_previous->show();
        m_previous->setDefault(true);
        m_next->hide();
    }
    applyAdvice();
    resize(595, 347);
    // Comes after the texts and the hiding of buttons, as hidden widgets take no room in the
    // layout and would otherwise be counted.
    setFixedSize(sizeHint().expandedTo(QSize(595, 347)));
}

void TfrmProfessorAdvice::retranslateUi()
{
    setWindowTitle(tr("The Professor!"));
    m_heading->setText(tr("heading"));
    m_teacher->setText(tr("teacher"));
    m_previous->setText(tr("Previous Level"));
    m_next->setText(tr("Next Level!"));
    m_no->setText(tr("No Thanks!"));
    // the advice itself, not the designer's stand-ins, after a language change
    if (m_adviceShown)
        applyAdvice();
}

void TfrmProfessorAdvice::applyAdvice()
{
    m_adviceShown = true;
    if (m_levelUp) {
        m_heading->setText(tr("Well Done!"));
        m_teacher->setText(tr("Because you're doing so well, your teacher thinks that you should move on a level!"));
    } else {
        m_heading->setText(tr("Keep Trying"));
        m_teacher->setText(tr("Your teacher thinks that this level may be a little too difficult for you at present."));
    }
}

// Returns true when the advised level was accepted and false for any other way out. With
// allowDecline false the "No Thanks!" button is hidden.
bool askProfessorAdvice(bool levelUp, bool allowDecline, QWidget *parent)
{
    auto *form = new TfrmProfessorAdvice(levelUp, allowDecline, parent);
    const int answer = form->exec();
    form->deleteLater();
    return answer == 1;
}
