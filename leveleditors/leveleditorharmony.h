/*
 * Declares a settings widget that takes a harmony block in through readHarmony and gives it back
 * through writeHarmony, holding a TLevelHarmony of its own between the two calls. Slots receive
 * what the user does in the tonality, chord and vocabulary controls. Private helpers build the
 * chord pages, store and show one tonality at a time, and rebuild the vocabulary and cadence
 * lists. The current row, the current tonality record and the loading flags are state they share.
 */
#pragma once

#include <QList>
#include <QWidget>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TButtonGroup;
class TCheckBoxList;
class THar_Sequence;
class TLevelHarmony;
class TLevelHarmonyTonality;

// The harmony settings of a chord-progression level, per tonality: its
// chords, vocabulary groups and internal and final cadences. The topic
// editor places it on a tab page and hands it the level's harmony block.
class TLevelEditorHarmony : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool showCadence READ showCadence WRITE setShowCadence)
    Q_PROPERTY(bool showVocab READ showVocab WRITE setShowVocab)
public:
    explicit TLevelEditorHarmony(QWidget *parent = nullptr);
    // Has to be defined where TLevelHarmony is complete: m_working is a unique_ptr to a type only
    // forward-declared here, and deleting it needs the full definition.
    ~TLevelEditorHarmony() override;

    // The const reference keeps this call from changing the caller's block; writeHarmony takes a
    // mutable one for that purpose.
    void readHarmony(const TLevelHarmony &block, const QList<int> &availableChords, int topicNumber);
    void writeHarmony(TLevelHarmony &block);
    void setInternalCadencesEnabled(bool enable);
    bool showCadence() const;
    void setShowCadence(bool show);
    bool showVocab() const;
    void setShowVocab(bool show);

    // The form (object names of the designer form "leveledit_harmony").
    QGroupBox *tonality_box = nullptr;
    QWidget *tonalities_box = nullptr;
    QLabel *instructionLabel = nullptr;
    TCheckBoxList *tonalities = nullptr;
    QWidget *chords_vocab_box = nullptr;
    QWidget *chords_box = nullptr;
    QTabWidget *chords = nullptr;
    QPushButton *btnChordsSelect = nullptr;
    QPushButton *btnChordsClear = nullptr;
    QWidget *vocab_box = nullptr;
    QLabel *label = nullptr;
    TCheckBoxList *vocabs = nullptr;
    QLabel *instructionLabelVocab = nullptr;
    QWidget *cadence_box = nullptr;
    QGroupBox *cadence_internal_box = nullptr;
    TCheckBoxList *internal_perfect = nullptr;
    TCheckBoxList *internal_plagal = nullptr;
    TCheckBoxList *internal_interrupted = nullptr;
    TCheckBoxList *internal_imperfect = nullptr;
    QGroupBox *cadence_final_box = nullptr;
    TCheckBoxList *final_perfect = nullptr;
    TCheckBoxList *final_plagal = nullptr;
    TButtonGroup *chordGroup = nullptr;

    QCheckBox *chordBox(int chordNum) const;
    bool boxAvailable(const QCheckBox *box) const;
    const TLevelHarmonyTonality *workingItem(int tonality) const;

public slots:
    // These names fit the on_object_signal pattern that QMetaObject::connectSlotsByName matches,
    // so rename a slot and its widget's object name together.
    void on_btnChordsClear_clicked();
    void on_btnChordsSelect_clicked();
    void on_tonalities_itemSelected(int index);
    void on_tonalities_itemToggled(int index, bool checked);
    void chord_clicked(int chordNum);
    void vocab_toggled();

private:
    struct ChordRow
    {
        QLabel *label = nullptr;
        // For example, 1, 2, 3, 0 describes boxes for the root position and two inversions, with
        // the fourth place left empty.
        QList<int> numbers; // root to third inversion, 0 for no box
    };
    // Copying a page copies its pointers, not the widgets, so both copies refer to the same boxes.
    struct ChordPage
    {
        int index = 0;
        QString caption;
        int tonality = 0;
        bool hasChords = false;
        QWidget *widget = nullptr;
        QList<ChordRow> rows;
        QList<QCheckBox *> boxes; // in storing order
    };

    QList<ChordPage> m_pages;
    QList<THar_Sequence *> m_allCadences;
    QList<THar_Sequence *> m_listedCadences;
    std::unique_ptr<TLevelHarmony> m_working;
    // Starts at -1, with m_current null, to mean that no tonality is shown yet.
    int m_currentRow = -1;
    TLevelHarmonyTonality *m_current = nullptr;
    bool m_loading = false;
    bool m_vocabUpdatesSuspended = false;
    int m_csRoman = 0;
    bool m_csFiguredBass = true;
    bool m_alternateInversionName = false;

    friend class TestLevelEditorHarmony;
    void buildForm();
    QWidget *buildGridPage(ChordPage &page, const QString &prefix,
                           const QList<std::tuple<QString, QString, QList<int>>> &rows, const QList<int> &order);
    QWidget *buildChromaticPage(ChordPage &page, const QString &prefix, const QList<int> &numbers);
    void updateInstructions();
    void showTonality(int row);
    void storeCurrentTonality();
    void rebuildVocabList();
    // The extra chords come by pointer, so a call can pass null when it has none.
    void rebuildCadenceLists(const QList<int> &vocabNumbers, const QList<int> *extraChords);
    QList<int> collectCadences(const QList<TCheckBoxList *> &lists) const;
    void restoreCadences(TCheckBoxList *list, const QList<int> &stored);
    QList<TCheckBoxList *> internalLists() const;
    QList<TCheckBoxList *> finalLists() const;
    QList<TCheckBoxList *> cadenceLists() const;
    int fixedVocab() const;
};
