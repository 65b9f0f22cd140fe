#pragma once

#include "leveleditors/leveleditor.h"

class QCheckBox;
class QPushButton;
class QSpinBox;

// The page on which a teacher sets up an outer-voice singing level: the
// line to sing, the number of chords and the range.
class TSCouSinLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    explicit TSCouSinLevelEditor(QWidget *parent = nullptr);

    void retranslateUi() override;
    void readLevel() override;
    void writeLevel() override;

    QCheckBox *topBox() const { return m_top; }
    QCheckBox *bottomBox() const { return m_bottom; }
    QSpinBox *chordsBox() const { return m_chords; }
    QPushButton *rangeButton() const { return m_range; }

private slots:
    void on_btnRange_clicked();

private:
    QWidget *m_page;
    class QGroupBox *m_questionGroup;
    class QGroupBox *m_chordsGroup;
    QCheckBox *m_top;
    QCheckBox *m_bottom;
    QSpinBox *m_chords;
    QPushButton *m_range;
};
