/*
 * Holds the state of a form tied to one notation, which it reaches through a guarded pointer
 * rather than owning it. The widget pointers are public and start as null, so they can be used
 * only once they have been assigned. The slots take the changes of single widgets, and the private
 * flags and indexes are what they share between calls.
 */
#pragma once
// The score settings dialog of the notation editor: the score-wide options
// (metre, grouping, beaming, anacrusis, bars, tempo, tonality, key) and the
// parts with their instrument, clef, brace, name, MIDI and stem options. It
// works on the score at once; closing the window applies the rest.

#include "widgets/forms.h"

#include <QPointer>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QToolButton;
class TBeamGroupingWidget;
class TButtonGroup;
class TComboBox;
class TListWidget;
class TNotation;
class TNotationScore;
class TTempoInput;

class TNotationEditorSettings : public TKorvunForm
{
    Q_OBJECT
public:
    TNotationEditorSettings(QObject *scoreWidget, QWidget *parent = nullptr);
    ~TNotationEditorSettings() override;

    void loadSettings();
    void applySettings();
    void retranslateUi() override;
    // Goes through the virtual retranslateUi(), so an override in a derived class runs from here
    // too.
    void retranslate() { retranslateUi(); }
    int currentPart() const { return m_currentPart; }
    int partMode() const { return m_partMode; }

    // The form's widgets, by object name.
    QLabel *windowCaption = nullptr;
    QToolButton *btnHelp = nullptr;
    TComboBox *TimeSig = nullptr;
    TComboBox *NumBars = nullptr;
    TComboBox *BeatGrouping = nullptr;
    TTempoInput *tempo = nullptr;
    TBeamGroupingWidget *BeamGrouping = nullptr;
    TComboBox *tonality = nullptr;
    TComboBox *Anacrusis = nullptr;
    QCheckBox *AnacrusisCompensating = nullptr;
    TComboBox *KeySig = nullptr;
    QToolButton *btnAddPart = nullptr;
    QToolButton *btnDeletePart = nullptr;
    QToolButton *btnCopyPart = nullptr;
    QToolButton *btnUpPart = nullptr;
    QToolButton *btnDownPart = nullptr;
    TListWidget *Parts = nullptr;
    QRadioButton *Pitched = nullptr;
    QRadioButton *Unpitched = nullptr;
    TComboBox *PartInstrument = nullptr;
    TComboBox *PartClefType = nullptr;
    QCheckBox *PartHasBraceToNext = nullptr;
    QCheckBox *PartNameDraw = nullptr;
    QLineEdit *PartName = nullptr;
    QLabel *PartMidiInstrumentLabel = nullptr;
    TComboBox *PartMidiInstrument = nullptr;
    TComboBox *PartMidiChannel = nullptr;
    QSlider *PartMidiVolume = nullptr;
    TComboBox *PartVoice1StemDir = nullptr;
    TComboBox *PartVoice2StemDir = nullptr;

public slots:
    // These slots follow the pattern of Qt's connection by name: on_, the object name, then the
    // signal. If that mechanism makes the connection, renaming a widget's object name without its
    // slot silently breaks the pair.
    void on_btnAddPart_clicked();
    void on_btnCopyPart_clicked();
    void on_btnDeletePart_clicked();
    void on_btnUpPart_clicked();
    void on_btnDownPart_clicked();
    void on_btnHelp_clicked();
    void on_Parts_currentRowChanged();
    void on_TimeSig_currentIndexChanged(int index);
    void on_PartInstrument_currentIndexChanged(int index);
    void on_PartName_textEdited(const QString &text);
    void on_BeatGrouping_currentIndexChanged(int index);
    // Without the on_ prefix, connection by name does not match this slot, so it needs an explicit
    // connect.
    void PitchedGroup_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    TNotationScore *score() const;
    void relayout();
    void fillPartLists();
    void fillAnacrusisList(int timeSig, int keep);
    void fillGroupings(int timeSig, const QString &text, bool keepCurrentWhenAbsent);
    void loadPart();
    void storePart();
    void updatePartButtons();
    void movePart(int delta);
    void addPartRow(int index);
    QString rowText(int index) const;

    // Becomes null by itself when the notation is destroyed, so test it before each use.
    QPointer<TNotation> m_widget;
    // Starts at -1, which is no valid row, so check it before using it as an index.
    int m_currentPart = -1;
    // Starts as true: code that tests this flag sees an update in progress from construction until
    // something clears it.
    bool m_updating = true;
    int m_partMode = 0;
    TButtonGroup *m_pitchedGroup = nullptr;
    QString m_defaultPartName;
    // Starts at -1, a value that no real list index equals.
    int m_openTimeSig = -1;
};
