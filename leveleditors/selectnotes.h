#pragma once

#include <QGroupBox>

class QCheckBox;

// Twelve pitch-class boxes (C .. B) with All and None buttons.
class TSelectNotes : public QGroupBox
{
    Q_OBJECT
public:
    explicit TSelectNotes(QWidget *parent = nullptr);

    void getNotes(bool notes[12]) const;
    void setNotes(const bool notes[12]);
    QCheckBox *noteBox(int pitchClass) const;
    void retranslateUi();

public slots:
    void on_btnNotesSelect_clicked();
    void on_btnNotesClear_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    QCheckBox *m_boxes[12] = {};
    QString m_ownTitle;   // the title last set here; another is the owner's
    class QPushButton *m_select = nullptr;
    class QPushButton *m_clear = nullptr;
};
