#pragma once

#include <QGroupBox>

class QFrame;
class QLabel;
class QRadioButton;
class QTextBrowser;
class TListWidget;
class TNotation;

// A scale chosen from a list: its description and its notes in whole notes
// with the step between neighbours labelled, played by a click.
class TVScaInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString scaleNumbers READ scaleNumbers WRITE setScaleNumbers)
public:
    explicit TVScaInfoWidget(QWidget *parent = nullptr);

    QString scaleNumbers() const;
    void setScaleNumbers(const QString &text);
    // The step texts under the notes on show, in order.
    QStringList stepTexts() const;

    TListWidget *scaleList;
    QTextBrowser *description;
    QFrame *rgScaleDisplay;
    QRadioButton *dirAsc, *dirDesc, *dirAscDesc;
    TNotation *notation;
    QLabel *keyText;

private slots:
    void update_scale();
    void on_notation_Clicked();

private:
    void fillList();

    QList<int> m_numbers;
    QStringList m_steps;
};
