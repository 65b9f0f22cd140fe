#pragma once

#include "widgets/labelwidget.h"

// One cell of the jazz chord grid: a chord symbol in chord-symbol markup,
// drawn in jazz style; its chord number is the label's integer value.
class TJazzChordFrame : public TLabelWidget
{
    Q_OBJECT
    Q_PROPERTY(QString chord READ chord WRITE setChord)
public:
    explicit TJazzChordFrame(QWidget *parent = nullptr);
    ~TJazzChordFrame() override;

    QString chord() const { return m_chord; }
    void setChord(const QString &chord);
    int symbolWidth() const { return m_symbolWidth; }

    QSize minimumSizeHint() const override;

public slots:
    void setSelected(bool value) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_chord;
    int m_symbolWidth = 0;
};
