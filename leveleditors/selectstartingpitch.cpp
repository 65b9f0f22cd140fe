/*
 * Puts three radio buttons in a group box and joins them in one exclusive button group, so a plain
 * integer can stand for the choice. The ids are the values callers see and do not follow the
 * screen order: the note comes first in the layout and the tab order but has id 1, while the chord
 * below it has id 0.
 */
#include "leveleditors/selectstartingpitch.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QRadioButton *radio(QWidget *parent, const char *name, const char *text)
{
    auto *b = new QRadioButton(QCoreApplication::translate("select_starting_pitch", text), parent);
    b->setObjectName(QLatin1String(name));
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    return b;
}
} // namespace

TSelectStartingPitch::TSelectStartingPitch(QWidget *parent) : QGroupBox(parent), m_group(new QButtonGroup)
{
    setObjectName(QStringLiteral("select_starting_pitch"));
    resize(125, 101);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setTitle(QCoreApplication::translate("select_starting_pitch", "Starting Pitch"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_note = radio(this, "note", QT_TRANSLATE_NOOP("select_starting_pitch", "Tonic Note"));
    m_chord = radio(this, "chord", QT_TRANSLATE_NOOP("select_starting_pitch", "Tonic Chord"));
    m_cadence = radio(this, "cadence", QT_TRANSLATE_NOOP("select_starting_pitch", "Perfect Cadence"));
    layout->addWidget(m_note);
    layout->addWidget(m_chord);
    layout->addWidget(m_cadence);
    setTabOrder(m_note, m_chord);
    setTabOrder(m_chord, m_cadence);
    m_group->addButton(m_chord, 0);
    m_group->addButton(m_note, 1);
    m_group->addButton(m_cadence, 2);
}

TSelectStartingPitch::~TSelectStartingPitch()
{
    // The group was created without a parent, so Qt's parent-child clean-up does not reach it.
    delete m_group;
}

// isHidden() tells whether the button itself was hidden, so the answer is right even before the
// window is shown.
bool TSelectStartingPitch::showNote() const { return !m_note->isHidden(); }

void TSelectStartingPitch::setShowNote(bool on)
{
    m_note->setHidden(!on);
    if (sizePolicy().horizontalPolicy() != QSizePolicy::Fixed && sizePolicy().verticalPolicy() != QSizePolicy::Fixed)
        adjustSize();
}

int TSelectStartingPitch::value() const
{
    // checkedId() is -1 with no button checked.
    const int id = m_group->checkedId();
    return id < 0 ? 0 : id;
}

void TSelectStartingPitch::setValue(int id)
{
    // button() gives null for an id that is not in the group.
    QAbstractButton *b = m_group->button(id);
    if (b && !b->isHidden())
        b->setChecked(true);
}
