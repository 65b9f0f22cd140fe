/*
 * Line edits that correct what the user types and hold back a signal until typing rests. They
 * listen to textEdited, which QLineEdit sends for user edits but not for setText, so writing the
 * upper-case text back does not call the slot again.
 */
#include "widgets/lineedit.h"

#include "database/requestgate.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>

TLineEdit::TLineEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TLineEdit::textEditedSlot);
}

TLineEdit::~TLineEdit() = default;

void TLineEdit::setForceUppercase(bool value)
{
    m_forceUppercase = value;
    if (value)
        applyUppercase();
}

void TLineEdit::applyUppercase()
{
    if (!m_forceUppercase)
        return;
    const QString upper = text().toUpper();
    if (upper == text())
        return;
    // setText puts the cursor at the end, so typing in the middle would jump without this.
    const int pos = cursorPosition();
    setText(upper);
    setCursorPosition(pos);
}

void TLineEdit::textEditedSlot()
{
    applyUppercase();
    if (!m_delayed)
        return;
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(true);
        m_timer->setInterval(m_delay);
        // what the pause starts (a search) may read records: not inside a request still waiting
        connect(m_timer, &QTimer::timeout, this, [this] {
            if (TRequestGate::busy())
                TRequestGate::whenFree(this, [this] { emit textEditedDelayed(); });
            else
                emit textEditedDelayed();
        });
    }
    // Restarting pushes the signal back: edits at 0 and 300 ms give one at 800.
    m_timer->start();
}

void TLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_selectAll) {
        selectAll();
        m_selectAfterPress = event->reason() == Qt::MouseFocusReason;
    }
}

void TLineEdit::mousePressEvent(QMouseEvent *event)
{
    // The base class places the cursor and drops the selection made in focusInEvent, so the text
    // is selected again, once per focus.
    QLineEdit::mousePressEvent(event);
    if (m_selectAfterPress) {
        m_selectAfterPress = false;
        selectAll();
    }
}

TLineEditUpper::TLineEditUpper(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TLineEditUpper::on_textEdited);
}

TLineEditUpper::~TLineEditUpper() = default;

void TLineEditUpper::on_textEdited(const QString &text)
{
    const int pos = cursorPosition();
    setText(text.toUpper());
    setCursorPosition(pos);
}
