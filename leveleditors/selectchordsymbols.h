#pragma once

#include <QGroupBox>

class QLabel;
class QRadioButton;
class TLevelHarmony;

// How a chord-progression level writes its chord symbols: the case of the
// roman numerals (CS_ROMAN) and figured-bass or letter inversions (CS_FIGURED_BASS).
class TSelectChordSymbols : public QGroupBox
{
    Q_OBJECT
public:
    explicit TSelectChordSymbols(QWidget *parent = nullptr);

    void setChordSymbols(const TLevelHarmony *harmony);
    void getChordSymbols(TLevelHarmony *harmony) const;
    void retranslateUi();

    QRadioButton *cs_roman_mixed;
    QRadioButton *cs_roman_caps;
    QRadioButton *cs_roman_major_caps;
    QRadioButton *cs_inversion_fb;
    QRadioButton *cs_inversion_letters;
    QLabel *lblRoman;

private:
    QGroupBox *m_romanBox;
    QGroupBox *m_inversionBox;
};
