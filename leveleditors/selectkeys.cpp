/*
 * Edits a list of keys one tonality at a time: a tonality chooser stands beside key signature
 * boxes that show the keys of the current tonality. The full list is held in m_keys, and the boxes
 * are written back to it when the tonality changes or the keys are read. Between those moments the
 * boxes may be ahead of the list.
 */
#include "leveleditors/selectkeys.h"

#include <QHBoxLayout>

#include "leveleditors/selectkeysigs.h"
#include "leveleditors/selecttonalities.h"

TSelectKeys::TSelectKeys(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("select_keys"));
    resize(294, 291);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_tonalities = new TSelectTonalities(this);
    m_tonalities->setObjectName(QStringLiteral("tonalities"));
    m_tonalities->setMinimumWidth(120);
    layout->addWidget(m_tonalities);
    m_keySigs = new TSelectKeySigs(this);
    m_keySigs->setObjectName(QStringLiteral("key_sigs"));
    m_keySigs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(m_keySigs);
    // Connects the on_tonalities_ slots through the object name set above, so renaming that child
    // cuts them off. setKeys follows because it may depend on the signal.
    QMetaObject::connectSlotsByName(this);
    setKeys(TKeyList());
}

bool TSelectKeys::displayShowKeySig() const
{
    return m_keySigs->displayShowKeySig();
}

void TSelectKeys::setDisplayShowKeySig(bool display)
{
    m_keySigs->setDisplayShowKeySig(display);
}

bool TSelectKeys::showKeySig() const
{
    return m_keySigs->showKeySig();
}

void TSelectKeys::setShowKeySig(bool show)
{
    m_keySigs->setShowKeySig(show);
}

void TSelectKeys::setKeys(const TKeyList &keys)
{
    // With no current tonality writeBack returns at once, so the boxes of the previous list cannot
    // overwrite the new keys.
    m_current = 0;
    m_keys = keys;
    bool major = false;
    bool minor = false;
    for (const TKey &k : keys) {
        major = major || k.keyTonality == TTonalityClass::tonMajor;
        minor = minor || k.keyTonality == TTonalityClass::tonMinor || k.keyTonality == TTonalityClass::tonMelodicMinor;
    }
    m_tonalities->setTonalityChecked(TTonalityClass::tonMajor, major);
    m_tonalities->setTonalityChecked(TTonalityClass::tonMinor, minor);
    // When Major is already current the slot is called directly; otherwise the change of tonality
    // has to reach it through the signal.
    if (m_tonalities->currentTonality() == TTonalityClass::tonMajor)
        on_tonalities_currentTonalityChanged();
    else
        m_tonalities->setCurrentTonality(TTonalityClass::tonMajor);
}

// While Minor is current, a box keeps the tonality its key was stored with:
// a ticked box with a stored melodic-minor key stays that key, a newly
// ticked box adds a minor key, an unticked box removes both.
void TSelectKeys::writeBack()
{
    if (m_current == 0)
        return;
    if (m_current != TTonalityClass::tonMinor) {
        m_keySigs->collectKeys(m_keys, m_current);
        return;
    }
    TKeyList ticked;
    m_keySigs->collectKeys(ticked, TTonalityClass::tonMinor);
    TKeyList kept;
    for (const TKey &k : qAsConst(m_keys)) {
        if (k.keyTonality != TTonalityClass::tonMinor && k.keyTonality != TTonalityClass::tonMelodicMinor) {
            kept.append(k);
            continue;
        }
    }
    for (const TKey &t : qAsConst(ticked)) {
        // the stored key of this signature, if any (tonality 2 or 3)
        TKey stored = t;
        for (const TKey &k : qAsConst(m_keys)) {
            // At zero accidentals the sharps flag makes no difference, so it is left out of the
            // match. A stored melodic-minor key with 3 flats matches the ticked minor key with 3
            // flats and stays melodic minor.
            if ((k.keyTonality == TTonalityClass::tonMinor || k.keyTonality == TTonalityClass::tonMelodicMinor)
                && k.accidentals() == t.accidentals() && (k.accidentals() == 0 || k.sharps() == t.sharps())) {
                stored = k;
                break;
            }
        }
        appendKey(kept, stored.keyTonality, stored.accidentals(), stored.sharps());
    }
    m_keys = kept;
}

void TSelectKeys::on_tonalities_currentTonalityChanged()
{
    // The boxes still show the old tonality here, so they must be saved before m_current moves on
    // and showKeys refills them.
    writeBack();
    m_current = m_tonalities->currentTonality();
    QList<int> shown;
    if (m_current != 0) {
        shown << m_current;
        if (m_current == TTonalityClass::tonMinor)
            shown << TTonalityClass::tonMelodicMinor;
    }
    m_keySigs->showKeys(m_keys, shown);
    const bool enabled = m_current != 0 && m_tonalities->isTonalityChecked(m_current);
    m_keySigs->setEnabled(enabled);
    emit tonalityChanged(m_current, enabled);
}

void TSelectKeys::on_tonalities_tonalityChecked()
{
    const bool checked = m_tonalities->isTonalityChecked(m_current);
    // The ticks are dropped, not just greyed out, so ticking the tonality again starts with no
    // signature chosen.
    if (!checked)
        m_keySigs->clearKeys();
    m_keySigs->setEnabled(checked);
    emit tonalityChanged(m_current, checked);
}

void TSelectKeys::getKeys(TKeyList &out)
{
    // m_keys is up to date only after a write-back, which is why this getter is not const.
    writeBack();
    out = m_keys;
}
