/*
 * Builds a row of push buttons from a set of flags and maps between each button and its flag. The
 * hash, filled as buttons are created, serves lookups in both directions and relabelling. Changing
 * the flags replaces the whole row, so button pointers obtained earlier become invalid.
 */
#include "drills/drillbuttonbox.h"

#include <QPushButton>

TDrillButtonBox::TDrillButtonBox(QWidget *parent) : QDialogButtonBox(Qt::Horizontal, parent)
{
    createButtons();
}

void TDrillButtonBox::setDrillButtons(DrillButtons buttons)
{
    m_buttons = buttons;
    // The keys are copied first because the hash is emptied before the buttons it lists are
    // deleted.
    const QList<QPushButton *> old = m_hash.keys();
    m_hash.clear();
    for (QPushButton *b : old) {
        // removeButton only detaches the button, so it must be deleted separately.
        removeButton(b);
        delete b;
    }
    createButtons();
}

QPushButton *TDrillButtonBox::button(DrillButton which) const
{
    // The hash is keyed by button, so finding one by flag means a scan; a combination such as
    // Submit | Replay (3) matches no entry.
    for (auto it = m_hash.cbegin(); it != m_hash.cend(); ++it)
        if (it.value() == which)
            return it.key();
    return nullptr;
}

TDrillButtonBox::DrillButton TDrillButtonBox::drillButtonOf(QAbstractButton *button) const
{
    auto *push = qobject_cast<QPushButton *>(button);
    if (!push)
        return NoDrillButton;
    return m_hash.value(push, NoDrillButton);
}

void TDrillButtonBox::retranslateUi()
{
    for (auto it = m_hash.cbegin(); it != m_hash.cend(); ++it) {
        switch (it.value()) {
        case Submit: it.key()->setText(tr("Submit")); break;
        case Replay: it.key()->setText(tr("Replay")); break;
        case PlayAnswer: it.key()->setText(tr("Play My Answer")); break;
        case ClearAnswer: it.key()->setText(tr("Clear My Answer")); break;
        default: break;
        }
    }
}

void TDrillButtonBox::createButtons()
{
    // The order of these tests fixes the order of creation: flags 5 give Submit, then Play My
    // Answer.
    if (m_buttons.testFlag(Submit))
        addDrillButton(QStringLiteral("btnDrillSubmit"), tr("Submit"), QStringLiteral("btnStart"), Submit);
    if (m_buttons.testFlag(Replay))
        addDrillButton(QStringLiteral("btnDrillReplay"), tr("Replay"), QStringLiteral("btnReplay"), Replay);
    if (m_buttons.testFlag(PlayAnswer))
        addDrillButton(QStringLiteral("btnDrillPlayAnswer"), tr("Play My Answer"),
                       QStringLiteral("btnPlayAnswer"), PlayAnswer);
    if (m_buttons.testFlag(ClearAnswer))
        addDrillButton(QStringLiteral("btnDrillClearAnswer"), tr("Clear My Answer"),
                       QStringLiteral("btnBlank"), ClearAnswer);
}

void TDrillButtonBox::addDrillButton(const QString &objectName, const QString &text,
                                     const QString &style, DrillButton value)
{
    auto *b = new QPushButton(text);
    b->setObjectName(objectName);
    b->setProperty("style", style);
    // The styles give the buttons different heights; fixed heights would let
    // the lowest set the row's height and cut the others' captions.
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Every button gets the accept role, so a click on any of them emits accepted(); use clicked()
    // with drillButtonOf to tell them apart.
    addButton(b, QDialogButtonBox::AcceptRole);
    m_hash.insert(b, value);
}
