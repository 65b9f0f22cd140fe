/*
 * Lets the user choose how chord symbols are written, through two independent sets of radio
 * buttons and an explanatory label. setChordSymbols loads the choice from a TLevelHarmony and
 * getChordSymbols writes it back, using the same number for each roman numeral style in both
 * directions. The radio buttons are the only place where the choice is kept in between.
 */
#include "leveleditors/selectchordsymbols.h"

#include "drills/levels/levelharmony.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TSelectChordSymbols::TSelectChordSymbols(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("select_chord_symbols"));
    resize(401, 206);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // Radio buttons exclude one another within the same parent, so the separate group boxes keep
    // the numeral choice and the inversion choice independent.
    m_romanBox = new QGroupBox(this);
    m_romanBox->setObjectName(QStringLiteral("csRomanBox"));
    auto *romanLayout = new QVBoxLayout(m_romanBox);
    romanLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    cs_roman_mixed = new QRadioButton(m_romanBox);
    cs_roman_mixed->setObjectName(QStringLiteral("cs_roman_mixed"));
    cs_roman_caps = new QRadioButton(m_romanBox);
    cs_roman_caps->setObjectName(QStringLiteral("cs_roman_caps"));
    cs_roman_major_caps = new QRadioButton(m_romanBox);
    cs_roman_major_caps->setObjectName(QStringLiteral("cs_roman_major_caps"));
    for (QRadioButton *b : {cs_roman_mixed, cs_roman_caps, cs_roman_major_caps})
        romanLayout->addWidget(b);
    // Spans both rows, which leaves the cell under the inversion box free for the label.
    grid->addWidget(m_romanBox, 0, 0, 2, 1);
    m_inversionBox = new QGroupBox(this);
    m_inversionBox->setObjectName(QStringLiteral("csInversionBox"));
    auto *inversionLayout = new QVBoxLayout(m_inversionBox);
    inversionLayout->setObjectName(QStringLiteral("verticalLayout"));
    cs_inversion_fb = new QRadioButton(m_inversionBox);
    cs_inversion_fb->setObjectName(QStringLiteral("cs_inversion_fb"));
    cs_inversion_letters = new QRadioButton(m_inversionBox);
    cs_inversion_letters->setObjectName(QStringLiteral("cs_inversion_letters"));
    inversionLayout->addWidget(cs_inversion_fb);
    inversionLayout->addWidget(cs_inversion_letters);
    grid->addWidget(m_inversionBox, 0, 1);
    lblRoman = new QLabel(this);
    lblRoman->setObjectName(QStringLiteral("lblRoman"));
    lblRoman->setTextFormat(Qt::PlainText);
    lblRoman->setMaximumWidth(200);
    lblRoman->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblRoman->setWordWrap(true);
    grid->addWidget(lblRoman, 1, 1);
    // Gives both sets a valid choice from the start, so getChordSymbols has a meaningful answer
    // even if setChordSymbols is never called.
    cs_roman_mixed->setChecked(true);
    cs_inversion_fb->setChecked(true);
    retranslateUi();
}

// Holds all visible texts in one place, so calling it again renews them without touching the
// checked buttons.
void TSelectChordSymbols::retranslateUi()
{
    setTitle(tr("Chord Symbols"));
    m_romanBox->setTitle(tr("Roman Numerals"));
    cs_roman_mixed->setText(tr("Mixed Case - use capitals\ndepending on each chord's\ntonality"));
    cs_roman_caps->setText(tr("Show all chords capitalised"));
    cs_roman_major_caps->setText(tr("In Major, show chords\ncapitalised.  In Minor,\nshow chords small caps"));
    m_inversionBox->setTitle(tr("Inversions"));
    cs_inversion_fb->setText(tr("Figured Bass (I, I6)"));
    cs_inversion_letters->setText(tr("Letters (I, Ib)"));
    lblRoman->setText(tr("If you don't choose 'Mixed Case' for your roman numerals, your chords will always have a "
                         "''maj, min, dim, etc', written next to them.\n\nSee the help file for more details."));
}

// Checking one button unchecks its siblings, so nothing needs clearing first. A csRoman of 1 or 2
// picks a capitals style and any other number falls back to mixed case: a stored 7 would be
// written back as 0. A null harmony leaves the buttons as they are.
void TSelectChordSymbols::setChordSymbols(const TLevelHarmony *harmony)
{
    if (!harmony)
        return;
    (harmony->csFiguredBass ? cs_inversion_fb : cs_inversion_letters)->setChecked(true);
    (harmony->csRoman == 1 ? cs_roman_caps : harmony->csRoman == 2 ? cs_roman_major_caps : cs_roman_mixed)
        ->setChecked(true);
}

void TSelectChordSymbols::getChordSymbols(TLevelHarmony *harmony) const
{
    if (!harmony)
        return;
    harmony->csFiguredBass = cs_inversion_fb->isChecked();
    // Mixed case needs no test of its own, being what remains when neither capitals button is
    // checked.
    harmony->csRoman = cs_roman_caps->isChecked() ? 1 : cs_roman_major_caps->isChecked() ? 2 : 0;
}
