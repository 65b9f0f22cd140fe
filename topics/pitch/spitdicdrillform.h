#pragma once

#include <QList>
#include <QMetaObject>
#include <QVector>

#include "drills/drillform.h"
#include "theory/notename.h"
#include "theory/playnote.h"

class QButtonGroup;
class QIntValidator;
class QLineEdit;
class TSPitDicDrill;
namespace Ui {
class TSPitDicDrillForm;
}

// The pitch dictation window: one empty bar per note; the current bar (in
// green) takes the next note from the staff, the instruments, the MIDI
// keyboard, the degree buttons or a typed digit, then moves on.
class TSPitDicDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSPitDicDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSPitDicDrillForm() override;

    void retranslateUi() override;
    void playAnswer() override;
    void connectInput() override;
    void disconnectInput() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    void nextBar();
    int currentBar() const { return m_currentBar; }
    // The staff's notes, one per bar; a rest for an empty bar.
    TMidiPlayNoteList barNotes() const { return m_bars; }
    const QList<QLineEdit *> &editBoxes() const { return m_editBoxes; }
    Ui::TSPitDicDrillForm *ui() const { return m_ui; }
    QButtonGroup *degreeButtons() const { return m_degreeButtons; }
    static QColor currentBarColour() { return QColor(109, 189, 69); }

public slots:
    void on_notation_Clicked();
    void editbox_edited(const QString &text);
    void noteOn(TNoteName noteName, int octave);
    void scaleDegree_clicked(int scadeg);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TSPitDicDrill *pitDicDrill() const;
    void setBarNote(int bar, const TMidiPlayNote &note);
    void redraw();
    void colourBars();
    // Mouse entry writes into the staff: read its bars back.
    void readStaff();
    bool otherEntryAllowed() const;

    Ui::TSPitDicDrillForm *m_ui;
    QButtonGroup *m_degreeButtons;
    QIntValidator *m_validator;
    QList<QLineEdit *> m_editBoxes;
    QVector<int> m_validDegrees;
    TMidiPlayNoteList m_bars;
    int m_currentBar = -1;
    QMetaObject::Connection m_noteOn;
};
