/*
 * Declares a widget that edits the general drill options and a page that keeps it together with
 * the chord and time signature widgets. The options widget takes its values from a record through
 * setOptions and hands them back through getOptions. The page holds a syllabus number, a kind and
 * a stacked widget, and its const accessors let callers reach the three editors directly.
 */
#pragma once

// The drill options of a syllabus (terminology, metronome, solfege,
// instrument and drum sounds) and the page that shows them, the chord
// symbols or the beaming of one syllabus.

#include <QWidget>

#include "admin/adminpage.h"
#include "courses/syllabus.h"
#include "theory/solfegeoptions.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TComboBox;
class TDrillOptions;
class TMidiPlay;
class TSyllabusOptionsChordWidget;
class TSyllabusOptionsTimeSigWidget;

class TSyllabusOptionsWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool showForMain READ showForMain WRITE setShowForMain)
public:
    explicit TSyllabusOptionsWidget(QWidget *parent = nullptr);
    ~TSyllabusOptionsWidget() override;

    void fillComboBoxes();
    void setOptions(const TDrillOptions &record);
    // Returns nothing, so it has no way to refuse; the chord and time signature widgets return a
    // bool here because their checks can fail.
    void getOptions(TDrillOptions &record);
    void retranslate();
    bool showForMain() const;
    void setShowForMain(bool on);

    // The player the example buttons use (the audio system's unless set).
    using TPlayerSource = TMidiPlay *(*)();
    // Static, so one source serves all instances of the widget. The type is a plain function
    // pointer, which a lambda with captures cannot convert to.
    static void setPlayerSource(TPlayerSource source);

private slots:
    // The on_object_signal form is what QMetaObject::connectSlotsByName matches against child
    // object names. Renaming a slot or a button can therefore break such a link without a compile
    // error.
    void on_btnPlayDrumExample_clicked();
    void on_btnPlayDrumTapExample_clicked();
    void on_btnPlayDrumTapBothExample_clicked();
    void on_btnPlayInstrumentSoundExample_clicked();
    void on_btnPlayMetronomeSoundExample_clicked();
    void on_btnSolfegeSyllables_clicked();
    // Without the on_ prefix this slot is passed over by name matching, so it needs an explicit
    // connect.
    void doStyle_clicked();

private:
    void applyGermanRule();
    static TMidiPlay *player();

    QButtonGroup *styleGroup = nullptr;
    TSolfegeOptions solfege;
    bool syllablesChanged = false;

    QGridLayout *mainLayout = nullptr;
    QGroupBox *groupRhythmTerminology = nullptr;
    QCheckBox *cbRhythmUS = nullptr;
    QCheckBox *cbRhythmUK = nullptr;
    QGroupBox *solfegeGroup = nullptr;
    QRadioButton *fixedDo = nullptr;
    QRadioButton *movableDo = nullptr;
    QRadioButton *movableDoLa = nullptr;
    QFrame *lineSolfege = nullptr;
    QPushButton *btnSolfegeSyllables = nullptr;
    QGroupBox *groupMetronome = nullptr;
    QLabel *labelMetronomeStart = nullptr;
    TComboBox *comboMetronomeStart = nullptr;
    QLabel *labelMetronomeBeat = nullptr;
    TComboBox *comboMetronomeBeat = nullptr;
    QToolButton *btnPlayMetronomeSoundExample = nullptr;
    QGroupBox *groupInstrumentChoice = nullptr;
    QRadioButton *rbInstrumentSingle = nullptr;
    QRadioButton *rbInstrumentRandom = nullptr;
    QGroupBox *groupInstrumentSound = nullptr;
    QLabel *labelInstrumentSound = nullptr;
    TComboBox *comboInstrument = nullptr;
    QToolButton *btnPlayInstrumentSoundExample = nullptr;
    QLabel *labelDrumSoundPlay = nullptr;
    TComboBox *comboDrumPlay = nullptr;
    QToolButton *btnPlayDrumExample = nullptr;
    QLabel *labelDrumSoundTap = nullptr;
    TComboBox *comboDrumTap = nullptr;
    QToolButton *btnPlayDrumTapExample = nullptr;
    QFrame *line = nullptr;
    QLabel *label = nullptr;
    TComboBox *comboDrumTapRight = nullptr;
    QLabel *label_2 = nullptr;
    TComboBox *comboDrumTapLeft = nullptr;
    QToolButton *btnPlayDrumTapBothExample = nullptr;
};

class TSyllabusOptionsPage : public TAdminPage
{
    Q_OBJECT
public:
    TSyllabusOptionsPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TSyllabusOptionsPage() override;

    // The parameters have the same names as two members and hide them inside the method.
    QString pageTitle(int syllabusNum, int kind);
    QString helpPath() const override;
    void retranslate() override;
    bool canLeave() override;

    TSyllabusOptionsWidget *drillOptionsWidget() const { return optionsWidget; }
    TSyllabusOptionsChordWidget *chordOptionsWidget() const { return chordWidget; }
    TSyllabusOptionsTimeSigWidget *timeSigOptionsWidget() const { return timeSigWidget; }

private:
    TSyllabus *findSyllabus() const;

    // Held by value, so this header needs the full type, while the widgets below manage with
    // forward declarations.
    TSyllabus blankSyllabus;
    TSyllabusOptionsWidget *optionsWidget = nullptr;
    TSyllabusOptionsChordWidget *chordWidget = nullptr;
    TSyllabusOptionsTimeSigWidget *timeSigWidget = nullptr;
    int syllabusNum = 0;
    int kind = 0;
    QStackedWidget *stack = nullptr;
};
