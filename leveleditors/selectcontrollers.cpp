/*
 * Lets the user pick the allowed answer devices and one default among them, and copies the choice
 * to and from a TLevelControllers. One device id links the check box, its radio button, the grid
 * row and the flag in the block. Clicks run through controller_clicked, while code that changes
 * boxes directly has to keep the default in order itself. When the default device drops out,
 * chooseDefault passes the role to the first usable device.
 */
#include "leveleditors/selectcontrollers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "drills/levelcontrollers.h"
#include "leveleditors/selectortitle.h"

namespace {
// Supplies a tr function with select_controllers as its translation context, in place of the
// widget's class name.
struct TSelectControllersTexts
{
    Q_DECLARE_TR_FUNCTIONS(select_controllers)
};
} // namespace

namespace {
const int deviceCount = 4;
// The position is the device id, so this order must agree with the flag arrays in getControllers
// and setControllers.
const char *const boxNames[deviceCount] = {"piano", "guitar", "solfege", "midi_in"};
}

TSelectControllers::TSelectControllers(QWidget *parent)
    : QGroupBox(parent), m_devices(new QButtonGroup(this)), m_defaults(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("select_controllers"));
    resize(289, 260);
    // Several devices may be allowed at once; this group serves to map ids to boxes and to report
    // clicks with the id.
    m_devices->setExclusive(false);
    m_defaults->setExclusive(true);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setColumnMinimumWidth(0, 200);
    m_defaultLabel = new QLabel(this);
    m_defaultLabel->setObjectName(QStringLiteral("label_2"));
    m_defaultLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_defaultLabel, 0, 0, 1, 2);
    for (int id = 0; id < deviceCount; ++id) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QString::fromLatin1(boxNames[id]));
        auto *radio = new QRadioButton(this);
        radio->setObjectName(QString::fromLatin1(boxNames[id]) + QStringLiteral("_default"));
        // Puts the radio's indicator at the right edge, beneath the right-aligned heading.
        radio->setLayoutDirection(Qt::RightToLeft);
        m_devices->addButton(box, id);
        m_defaults->addButton(radio, id);
        // Row 0 holds the heading, so ids 0 to 3 fill rows 1 to 4, and the line and last check box
        // follow in rows 5 and 6.
        grid->addWidget(box, id + 1, 0);
        grid->addWidget(radio, id + 1, 1);
    }
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_line->setMinimumHeight(10);
    grid->addWidget(m_line, 5, 0, 1, 2);
    m_disable = new QCheckBox(this);
    m_disable->setObjectName(QStringLiteral("disable_other_entry"));
    grid->addWidget(m_disable, 6, 0, 1, 2);
    // buttonClicked comes from user clicks and not from setChecked, so loading values in
    // setControllers does not trigger the slot.
    connect(m_devices, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TSelectControllers::controller_clicked);
    retranslateUi();
}

void TSelectControllers::retranslateUi()
{
    setSelectorTitle(this, m_ownTitle, TSelectControllersTexts::tr("Controllers"));
    m_defaultLabel->setText(TSelectControllersTexts::tr("Default"));
    deviceBox(0)->setText(TSelectControllersTexts::tr("Piano Keyboard"));
    deviceBox(1)->setText(TSelectControllersTexts::tr("Guitar Fretboard"));
    deviceBox(2)->setText(TSelectControllersTexts::tr("Solfege Ladder"));
    deviceBox(3)->setText(TSelectControllersTexts::tr("External MIDI (if available)"));
    m_disable->setText(TSelectControllersTexts::tr("Disable other entry options when controllers used."));
}

void TSelectControllers::changeEvent(QEvent *event)
{
    // Texts set by code do not change with the language on their own, so they are fetched again
    // here.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QGroupBox::changeEvent(event);
}

QCheckBox *TSelectControllers::deviceBox(int id) const
{
    return qobject_cast<QCheckBox *>(m_devices->button(id));
}

QRadioButton *TSelectControllers::defaultButton(int id) const
{
    return qobject_cast<QRadioButton *>(m_defaults->button(id));
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all the
// radios are cleared and then restored.
void TSelectControllers::uncheckDefaults()
{
    m_defaults->setExclusive(false);
    for (QAbstractButton *b : m_defaults->buttons())
        b->setChecked(false);
    m_defaults->setExclusive(true);
}

// Goes through the ids in ascending order and takes the first device that is shown, enabled and
// checked. If there is none, no default remains.
void TSelectControllers::chooseDefault()
{
    uncheckDefaults();
    for (int id = 0; id < deviceCount; ++id) {
        const QCheckBox *box = deviceBox(id);
        if (!box->isHidden() && box->isEnabled() && box->isChecked()) {
            defaultButton(id)->setChecked(true);
            return;
        }
    }
}

// Disabling other entry has a meaning only with a device to use instead, so the box needs at least
// one checked device.
void TSelectControllers::updateDisableBox()
{
    bool any = false;
    for (int id = 0; id < deviceCount; ++id)
        any = any || deviceBox(id)->isChecked();
    m_disable->setEnabled(any);
}

void TSelectControllers::controller_clicked(int id)
{
    QCheckBox *box = deviceBox(id);
    QRadioButton *radio = defaultButton(id);
    if (!box || !radio) {
        uncheckDefaults();
        return;
    }
    if (box->isChecked()) {
        radio->setEnabled(true);
        // The first device allowed becomes the default, and later ones leave it unchanged. With
        // piano as default and guitar also checked, unchecking piano makes guitar the default.
        if (!m_defaults->checkedButton())
            radio->setChecked(true);
    } else {
        radio->setEnabled(false);
        if (radio->isChecked())
            chooseDefault();
    }
    updateDisableBox();
}

void TSelectControllers::getControllers(TLevelControllers &block) const
{
    // Everything is reset first, so a disabled widget reports no devices, a default of -1 and no
    // blocking of other entry.
    block.pianoAllowed = false;
    block.guitarAllowed = false;
    block.solfegeAllowed = false;
    block.midiInAllowed = false;
    block.defaultController = -1;
    block.disableOtherEntry = false;
    if (!isEnabled())
        return;
    bool *flags[deviceCount] = {&block.pianoAllowed, &block.guitarAllowed, &block.solfegeAllowed,
                                &block.midiInAllowed};
    for (int id = 0; id < deviceCount; ++id) {
        const QCheckBox *box = deviceBox(id);
        // A hidden device keeps the false set above, whatever its box holds.
        if (box->isHidden())
            continue;
        *flags[id] = box->isChecked();
        if (box->isChecked() && defaultButton(id)->isChecked())
            block.defaultController = id;
    }
    block.disableOtherEntry = m_disable->isChecked();
}

void TSelectControllers::setControllers(const TLevelControllers &block)
{
    // Clears the previous default, which would otherwise stay when the block names none.
    uncheckDefaults();
    const bool flags[deviceCount] = {block.pianoAllowed, block.guitarAllowed, block.solfegeAllowed,
                                     block.midiInAllowed};
    for (int id = 0; id < deviceCount; ++id) {
        deviceBox(id)->setChecked(flags[id]);
        defaultButton(id)->setEnabled(flags[id]);
        // A default that is not itself allowed is ignored: defaultController 2 with solfegeAllowed
        // false checks no radio.
        if (flags[id] && block.defaultController == id)
            defaultButton(id)->setChecked(true);
    }
    m_disable->setChecked(block.disableOtherEntry);
    updateDisableBox();
}

void TSelectControllers::setSolfegeAllowed(bool allowed)
{
    QCheckBox *box = deviceBox(TLevelControllers::Solfege);
    QRadioButton *radio = defaultButton(TLevelControllers::Solfege);
    box->setEnabled(allowed);
    radio->setEnabled(false);
    if (!allowed) {
        // Unchecked before chooseDefault runs, so that solfege cannot be picked again as the
        // default.
        box->setChecked(false);
        if (radio->isChecked())
            chooseDefault();
        updateDisableBox();
    }
}

void TSelectControllers::setRowShown(int id, bool show)
{
    QCheckBox *box = deviceBox(id);
    QRadioButton *radio = defaultButton(id);
    box->setHidden(!show);
    // The box is cleared whether the row is being shown or hidden, so a row that reappears starts
    // unchecked. This also keeps chooseDefault from returning to it.
    box->setChecked(false);
    radio->setHidden(!show);
    if (radio->isChecked())
        chooseDefault();
    if (sizePolicy().horizontalPolicy() != QSizePolicy::Fixed && sizePolicy().verticalPolicy() != QSizePolicy::Fixed)
        adjustSize();
}

void TSelectControllers::setShowDisable(bool show)
{
    m_disable->setHidden(!show);
    m_line->setHidden(!show);
    // The tick is dropped in both directions, so an invisible setting cannot remain in force.
    m_disable->setChecked(false);
}

// These getters read each widget's own hidden flag, so they are right even before the window is
// shown.
bool TSelectControllers::showGuitar() const { return !deviceBox(1)->isHidden(); }
bool TSelectControllers::showPiano() const { return !deviceBox(0)->isHidden(); }
bool TSelectControllers::showSolfege() const { return !deviceBox(2)->isHidden(); }
bool TSelectControllers::showMidiIn() const { return !deviceBox(3)->isHidden(); }
bool TSelectControllers::showDisable() const { return !m_disable->isHidden(); }
