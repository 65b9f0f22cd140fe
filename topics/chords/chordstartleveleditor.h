#pragma once

// A chord level's page whose questions start on a random note of the
// level's range or in keys and contexts: the start choice (the range dialog
// on choosing random), the keys and the chords.

#include <QSize>

#include "leveleditors/leveleditor.h"
#include "theory/key.h"

class QAbstractButton;
class TButtonGroup;
class TLevelChord;
class TLevelEditorChord;
class TSelectKeys;
class TStartNoteRange;

// The range dialog editors open unless a test replaces it.
bool defaultChordRangeDialog(TStartNoteRange &range, QWidget *parent);

class TChordStartLevelEditor : public TLevelEditor
{
    Q_OBJECT
public:
    typedef bool (*TRangeDialog)(TStartNoteRange &range, QWidget *parent);
    // One editor class's range dialog; tests install their own.
    struct TRangeDialogHook
    {
        TRangeDialog dialog;
        void set(TRangeDialog replacement);
    };
    template<class Editor>
    static TRangeDialogHook &rangeDialogOf()
    {
        static TRangeDialogHook hook{defaultChordRangeDialog};
        return hook;
    }

    QWidget *customPage() const { return m_page; }

public slots:
    void startGroup_clicked();

protected:
    TChordStartLevelEditor(const char *formName, const QSize &size, TRangeDialogHook &rangeDialog, QWidget *parent);
    // The page's start buttons, keys and chords, after its setupUi.
    void setUpStart(QAbstractButton *random, QAbstractButton *keys, TSelectKeys *selectKeys,
                    TLevelEditorChord *selectChords);
    void readChordsAndStart(TLevelChord &chords, int levelTopic, bool startKeys, const TKeyList &keys);
    void writeChordsAndStart(TLevelChord &chords, bool &startKeys, TKeyList &keys);
    void retranslateChords();

    // The level edited when it is this editor's kind, else null.
    virtual TTopicLevel *ownLevel() const = 0;
    // Readies the level's range block for the range dialog.
    virtual void prepareRangeCheck() = 0;

    QWidget *m_page;
    TButtonGroup *m_start;

private:
    void applyStartMode();

    TRangeDialogHook &m_rangeDialog;
    QAbstractButton *m_startKeys = nullptr;
    TSelectKeys *m_selectKeys = nullptr;
    TLevelEditorChord *m_selectChords = nullptr;
};
