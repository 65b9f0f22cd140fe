/*
 * Builds a row of four checkable buttons and turns their changes into signals that carry the part
 * index. User clicks and calls from code both end in the on_..._toggled slots, which first emit,
 * if reports() permits it, and then bring the dependent buttons into line. View leads edit, and
 * play leads percussion, so one change can cause several signals, the leading one first.
 * setButtonsShown decides which buttons are visible and whether they may report.
 */
#include "notation/editor/partlabelbuttons.h"

#include "widgets/buttonimages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
QToolButton *makeButton(QWidget *parent, QHBoxLayout *layout, const char *name, bool checked)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setCheckable(true);
    // This must follow setCheckable, since Qt ignores setChecked on a button that is not
    // checkable. No slot is connected yet, so the starting state causes no signal.
    b->setChecked(checked);
    b->setIconSize(QSize(20, 20));
    b->setProperty("style", QStringLiteral("btnTool"));
    b->setAutoRaise(true);
    if (TButtonImages *images = TButtonImages::instance())
        images->applyToWidget(b);
    layout->addWidget(b);
    return b;
}
} // namespace

TPartLabelButtons::TPartLabelButtons(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("TPartLabelButtons"));
    resize(126, 26);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    btnPartPlay = makeButton(this, layout, "btnPartPlay", true);
    btnPartView = makeButton(this, layout, "btnPartView", true);
    btnPartEdit = makeButton(this, layout, "btnPartEdit", true);
    btnPartPercussion = makeButton(this, layout, "btnPartPercussion", false);
    retranslateUi();
    // Slots are matched to children by object name, so the buttons must already exist, and a
    // renamed button would lose its slot.
    QMetaObject::connectSlotsByName(this);
    // The starting state was set before the slots were connected, so the slot is run by hand to
    // align the dependent buttons. Signals emitted here reach nobody, as no listener can have
    // connected during construction.
    on_btnPartView_toggled();
}

void TPartLabelButtons::retranslateUi()
{
    btnPartPlay->setToolTip(QCoreApplication::translate("TPartLabelButtons", "Play"));
    btnPartView->setToolTip(QCoreApplication::translate("TPartLabelButtons", "Show"));
    // m_editTip holds the untranslated source text of the button's present role, so a language
    // change keeps Assess or Highlight instead of returning to Edit.
    btnPartEdit->setToolTip(QCoreApplication::translate("TPartLabelButtons", m_editTip));
    btnPartPercussion->setToolTip(QCoreApplication::translate("TPartLabelButtons", "Rhythm only"));
}

void TPartLabelButtons::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

void TPartLabelButtons::setButtonsShown(bool playShown, bool viewShown, bool editShown, bool percussionShown,
                                        bool interactive)
{
    m_interactive = interactive;
    // Edit needs view: asking for edit with view off leaves the edit button hidden.
    const bool shown[4] = {playShown, viewShown, viewShown && editShown, percussionShown};
    QToolButton *buttons[4] = {btnPartPlay, btnPartView, btnPartEdit, btnPartPercussion};
    for (int i = 0; i < 4; ++i) {
        // Without interaction the mouse passes through the buttons, but they are not disabled and
        // so keep their normal look.
        buttons[i]->setAttribute(Qt::WA_TransparentForMouseEvents, !interactive);
        buttons[i]->setVisible(shown[i]);
        // Remembered separately because isVisible() would also be false while a parent widget is
        // not shown.
        m_buttonHidden[i] = !shown[i];
    }
    adjustSize();
}

bool TPartLabelButtons::reports(QToolButton *button) const
{
    const QToolButton *buttons[4] = {btnPartPlay, btnPartView, btnPartEdit, btnPartPercussion};
    for (int i = 0; i < 4; ++i)
        if (buttons[i] == button)
            return m_interactive && !m_buttonHidden[i];
    return false;
}

// Runs the handler once in either case. A real change makes Qt emit toggled, which calls the
// connected slot; an unchanged state emits nothing, so the handler is called directly and the
// state is still reported.
void TPartLabelButtons::setChecked(QToolButton *button, bool on, void (TPartLabelButtons::*handler)())
{
    if (button->isChecked() == on)
        (this->*handler)();
    else
        button->setChecked(on);
}

void TPartLabelButtons::setPlayChecked(bool on)
{
    setChecked(btnPartPlay, on, &TPartLabelButtons::on_btnPartPlay_toggled);
}

void TPartLabelButtons::setViewChecked(bool on)
{
    setChecked(btnPartView, on, &TPartLabelButtons::on_btnPartView_toggled);
}

void TPartLabelButtons::setEditChecked(bool on)
{
    setChecked(btnPartEdit, on, &TPartLabelButtons::on_btnPartEdit_toggled);
}

void TPartLabelButtons::setPercussionChecked(bool on)
{
    setChecked(btnPartPercussion, on, &TPartLabelButtons::on_btnPartPercussion_toggled);
}

void TPartLabelButtons::showAsAssess()
{
    if (TButtonImages *images = TButtonImages::instance())
        btnPartEdit->setIcon(images->icon(QStringLiteral("btnPartAssess")));
    m_editTip = QT_TRANSLATE_NOOP("TPartLabelButtons", "Assess");
    btnPartEdit->setToolTip(QCoreApplication::translate("TPartLabelButtons", m_editTip));
}

void TPartLabelButtons::showAsHighlight()
{
    if (TButtonImages *images = TButtonImages::instance())
        btnPartEdit->setIcon(images->icon(QStringLiteral("btnPartHighlight")));
    m_editTip = QT_TRANSLATE_NOOP("TPartLabelButtons", "Highlight");
    btnPartEdit->setToolTip(QCoreApplication::translate("TPartLabelButtons", m_editTip));
}

void TPartLabelButtons::on_btnPartEdit_toggled()
{
    if (reports(btnPartEdit))
        emit editToggled(m_index, btnPartEdit->isChecked());
}

void TPartLabelButtons::on_btnPartPercussion_toggled()
{
    if (reports(btnPartPercussion))
        emit percussionToggled(m_index, btnPartPercussion->isChecked());
}

void TPartLabelButtons::on_btnPartPlay_toggled()
{
    if (reports(btnPartPlay))
        emit playToggled(m_index, btnPartPlay->isChecked());
    const bool play = btnPartPlay->isChecked();
    btnPartPercussion->setEnabled(play);
    // Unchecking percussion runs its slot through toggled; otherwise the slot is called directly.
    // Switching play off with percussion on therefore gives playToggled(i, false), then
    // percussionToggled(i, false).
    if (!play && btnPartPercussion->isChecked())
        btnPartPercussion->setChecked(false);
    else
        on_btnPartPercussion_toggled();
}

void TPartLabelButtons::on_btnPartView_toggled()
{
    if (reports(btnPartView))
        emit viewToggled(m_index, btnPartView->isChecked());
    const bool view = btnPartView->isChecked();
    btnPartEdit->setEnabled(view);
    // Edit takes the value of view in both directions, so showing a part again also checks edit,
    // whatever it was before.
    setEditChecked(view);
    btnPartPercussion->setEnabled(view);
    if (!view && btnPartPercussion->isChecked())
        btnPartPercussion->setChecked(false);
    else
        on_btnPartPercussion_toggled();
}
