#pragma once

// Whether percentages are detailed or per question, and an optional
// threshold that limits a report to results above or below a percentage.

#include <QGroupBox>

class QLabel;
class QRadioButton;
class QSpinBox;

class TSelectResultsPercentage : public QGroupBox
{
    Q_OBJECT
public:
    explicit TSelectResultsPercentage(QWidget *parent = nullptr);

    void reset();
    // The threshold (+n above, -n below, 0 all), the detailed choice and,
    // with a threshold, the warning the report prints.
    void getFilter(int &percentage, bool &detailed, QString &warning) const;
    void retranslateUi();

    QRadioButton *allButton() const { return m_all; }
    QRadioButton *aboveButton() const { return m_above; }
    QRadioButton *belowButton() const { return m_below; }
    QSpinBox *aboveBox() const { return m_aboveValue; }
    QSpinBox *belowBox() const { return m_belowValue; }
    QRadioButton *detailedButton() const { return m_detailed; }
    QRadioButton *questionsButton() const { return m_questions; }

public slots:
    void percentageTypeClicked();

private:
    QRadioButton *m_all, *m_above, *m_below, *m_detailed, *m_questions;
    QSpinBox *m_aboveValue, *m_belowValue;
    QLabel *m_note, *m_typeLabel;
};
