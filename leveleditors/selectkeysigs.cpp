/*
 * Offers fifteen key signatures as buttons on two stacked pages, check boxes for choosing several
 * and radio buttons for choosing one, with a separate box for showing the signature. bind makes
 * one page current and points m_flats and m_sharps at its buttons, and the methods that read or
 * set the choice go through those arrays. The choice can be exchanged as a whole TLevelKeySet or,
 * one tonality at a time, as entries of a key list. Setting buttons from code raises no signal of
 * this class; a click on a bound button does.
 */
#include "leveleditors/selectkeysigs.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "drills/levels/levelkeyset.h"

namespace {
QFrame *sunkenLine(QWidget *parent, const QString &name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
}

TSelectKeySigs::TSelectKeySigs(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("select_keysigs"));
    resize(150, 273);
    auto *layout = new QVBoxLayout(this);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);
    for (int page = 0; page < 2; ++page) {
        auto *w = new QWidget(m_stack);
        w->setObjectName(page == 0 ? QStringLiteral("pageMultiSelect") : QStringLiteral("pageSingleSelect"));
        auto *grid = new QGridLayout(w);
        grid->setObjectName(page == 0 ? QStringLiteral("gridLayout") : QStringLiteral("gridLayout1"));
        grid->setContentsMargins(0, 0, 0, 0);
        const QString prefix = page == 0 ? QStringLiteral("key_") : QStringLiteral("rad_");
        auto make = [&](const QString &name, int number) -> QAbstractButton * {
            QAbstractButton *b = page == 0 ? static_cast<QAbstractButton *>(new QCheckBox(w))
                                           : static_cast<QAbstractButton *>(new QRadioButton(w));
            b->setObjectName(prefix + name);
            // The signed count is held as text: 3 flats give "-3", 3 sharps "3" and no accidentals
            // "0".
            b->setProperty("KeySigNumber", QString::number(number));
            return b;
        };
        m_nothing[page] = make(QStringLiteral("nothing"), 0);
        grid->addWidget(m_nothing[page], 0, 0, 1, 2);
        grid->addWidget(sunkenLine(w, page == 0 ? QStringLiteral("Line1") : QStringLiteral("Line2")), 1, 0, 1, 2);
        // Index 0 of both arrays is the same button, so code that walks flats and sharps must
        // treat it once where doubling matters.
        m_pageFlats[page][0] = m_pageSharps[page][0] = m_nothing[page];
        for (int n = 1; n <= 7; ++n) {
            m_pageFlats[page][n] = make(QStringLiteral("flat_%1").arg(n), -n);
            m_pageSharps[page][n] = make(QStringLiteral("sharp_%1").arg(n), n);
            grid->addWidget(m_pageFlats[page][n], n + 1, 0);
            grid->addWidget(m_pageSharps[page][n], n + 1, 1);
        }
        m_stack->addWidget(w);
    }
    m_nothing[0]->setChecked(true);
    m_line = sunkenLine(this, QStringLiteral("line_show"));
    layout->addWidget(m_line);
    m_show = new QCheckBox(this);
    m_show->setObjectName(QStringLiteral("show_key_signature"));
    m_show->setChecked(true);
    layout->addWidget(m_show);
    retranslateUi();
    m_stack->setCurrentIndex(0);
    // Needs the page arrays filled above. The m_flats and m_sharps entries are still null, so this
    // first call disconnects nothing.
    bind(0);
    adjustToContents();
    // clicked is raised by a click and not by setChecked, so setShowKeySig and setKeySigs stay
    // silent.
    connect(m_show, &QCheckBox::clicked, this, &TSelectKeySigs::showKeySigChanged);
}

void TSelectKeySigs::retranslateUi()
{
    setTitle(QCoreApplication::translate("select_keysigs", "Key Signature"));
    m_show->setText(QCoreApplication::translate("select_keysigs", "Show key signature"));
    for (int page = 0; page < 2; ++page) {
        m_nothing[page]->setText(QCoreApplication::translate("select_keysigs", "No sharps or flats"));
        for (int n = 1; n <= 7; ++n) {
            // The number is put in after translation, so one translated text serves 2 to 7.
            m_pageFlats[page][n]->setText(n == 1 ? QCoreApplication::translate("select_keysigs", "1 Flat")
                                                 : QCoreApplication::translate("select_keysigs", "%1 Flats").arg(n));
            m_pageSharps[page][n]->setText(n == 1 ? QCoreApplication::translate("select_keysigs", "1 Sharp")
                                                  : QCoreApplication::translate("select_keysigs", "%1 Sharps").arg(n));
        }
    }
}

// Swaps the active page. The old buttons are disconnected before the arrays are overwritten, since
// afterwards they could no longer be reached through them. Ticks are not copied, so each page
// keeps its own state.
void TSelectKeySigs::bind(int page)
{
    for (int n = 0; n < 8; ++n) {
        if (m_sharps[n])
            disconnect(m_sharps[n], &QAbstractButton::clicked, this, &TSelectKeySigs::keySigSelected);
        if (n > 0 && m_flats[n])
            disconnect(m_flats[n], &QAbstractButton::clicked, this, &TSelectKeySigs::keySigSelected);
    }
    m_stack->setCurrentIndex(page);
    for (int n = 0; n < 8; ++n) {
        m_flats[n] = m_pageFlats[page][n];
        m_sharps[n] = m_pageSharps[page][n];
        connect(m_sharps[n], &QAbstractButton::clicked, this, &TSelectKeySigs::keySigSelected);
        // Index 0 is left out for flats because m_sharps[0] is the same button; connecting it
        // twice would emit keySigSelected twice per click.
        if (n > 0)
            connect(m_flats[n], &QAbstractButton::clicked, this, &TSelectKeySigs::keySigSelected);
    }
}

void TSelectKeySigs::adjustToContents()
{
    if (sizePolicy().horizontalPolicy() != QSizePolicy::Fixed && sizePolicy().verticalPolicy() != QSizePolicy::Fixed)
        adjustSize();
}

bool TSelectKeySigs::displayShowKeySig() const
{
    // isHidden reports the explicit setting; isVisible would also be false while a parent is not
    // yet shown.
    return !m_show->isHidden();
}

void TSelectKeySigs::setDisplayShowKeySig(bool display)
{
    m_show->setHidden(!display);
    m_line->setHidden(!display);
    adjustToContents();
}

bool TSelectKeySigs::selectSingle() const
{
    // The current page is the mode itself, so there is no separate flag to keep in step.
    return m_stack->currentIndex() == 1;
}

void TSelectKeySigs::setSelectSingle(bool single)
{
    bind(single ? 1 : 0);
    adjustToContents();
}

bool TSelectKeySigs::showKeySig() const
{
    return m_show->isChecked();
}

void TSelectKeySigs::setShowKeySig(bool show)
{
    m_show->setChecked(show);
}

// A count of 0 returns the same button for either flag. A count outside 0 to 7 returns null, which
// callers must check.
QAbstractButton *TSelectKeySigs::keyButton(int accidentals, bool sharps) const
{
    if (accidentals < 0 || accidentals > 7)
        return nullptr;
    return sharps ? m_sharps[accidentals] : m_flats[accidentals];
}

void TSelectKeySigs::getKeySigs(TLevelKeySet &keySigs) const
{
    keySigs.showKeySignature = m_show->isChecked();
    // either flag stands for the key without accidentals: a kept choice keeps both as stored
    const bool none = m_sharps[0]->isChecked();
    // The flags are rewritten only when the choice changed: with sharpKeys[0] true, flatKeys[0]
    // false and the button ticked, both sides are true and the pair stays as it was.
    if (none != (keySigs.sharpKeys[0] || keySigs.flatKeys[0]))
        keySigs.sharpKeys[0] = keySigs.flatKeys[0] = none;
    for (int n = 1; n <= 7; ++n) {
        keySigs.sharpKeys[n] = m_sharps[n]->isChecked();
        keySigs.flatKeys[n] = m_flats[n]->isChecked();
    }
}

void TSelectKeySigs::setKeySigs(const TLevelKeySet &keySigs)
{
    m_sharps[0]->setChecked(keySigs.sharpKeys[0] || keySigs.flatKeys[0]);
    for (int n = 1; n <= 7; ++n) {
        m_sharps[n]->setChecked(keySigs.sharpKeys[n]);
        m_flats[n]->setChecked(keySigs.flatKeys[n]);
    }
    m_show->setChecked(keySigs.showKeySignature);
}

void TSelectKeySigs::collectKeys(TKeyList &keys, int tonality) const
{
    // Removal comes before the disabled check, so a disabled selector leaves the list without keys
    // of this tonality while the other tonalities stay.
    removeKeysOfTonality(keys, tonality);
    // disabled itself (its tonality is not ticked): no keys; a selector that
    // only stands in a disabled editor (a start mode without keys) keeps them
    if (testAttribute(Qt::WA_ForceDisabled))
        return;
    // The key without accidentals is added once, with the sharps flag set.
    if (m_sharps[0]->isChecked())
        appendKey(keys, tonality, 0, true);
    for (int n = 1; n <= 7; ++n) {
        if (m_flats[n]->isChecked())
            appendKey(keys, tonality, n, false);
        if (m_sharps[n]->isChecked())
            appendKey(keys, tonality, n, true);
    }
}

void TSelectKeySigs::showKeys(const TKeyList &keys, const QList<int> &tonalities)
{
    clearKeys();
    for (const TKey &k : keys) {
        if (!tonalities.contains(k.keyTonality))
            continue;
        // A count outside 0..7 has no button.
        if (QAbstractButton *b = keyButton(k.accidentals(), k.sharps()))
            b->setChecked(true);
    }
}

void TSelectKeySigs::clearKeys()
{
    // Radio buttons of one parent exclude each other; lift that while clearing.
    QList<QRadioButton *> radios = m_stack->widget(1)->findChildren<QRadioButton *>();
    // Qt refuses to uncheck the checked button of an exclusive set, so setChecked(false) alone
    // would leave one radio button ticked.
    for (QRadioButton *r : radios)
        r->setAutoExclusive(false);
    m_nothing[0]->setChecked(false);
    for (int n = 0; n < 8; ++n) {
        m_sharps[n]->setChecked(false);
        m_flats[n]->setChecked(false);
    }
    for (QRadioButton *r : radios)
        r->setAutoExclusive(true);
}
