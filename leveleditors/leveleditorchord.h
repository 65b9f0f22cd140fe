#pragma once

#include <QWidget>

#include "theory/chord.h"
#include "widgets/checkboxlist.h"

class QLabel;
class TSelectAvailable;

// The chords of a chord level and, for the chord shown, the major and minor
// contexts questions may place it in. Works on copies: the level's list
// changes only in writeChords().
class TLevelEditorChord : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    explicit TLevelEditorChord(QWidget *parent = nullptr);
    ~TLevelEditorChord() override;

    void readChords(TChordList *levelChords, int topicNumber);
    void writeChords(TChordList *levelChords);
    // Disabled contexts return every chord to its default contexts.
    void setContextsEnabled(bool enabled);

    QString title() const;
    void setTitle(const QString &title);
    void retranslateUi();

    // Naming style of the chord names a topic shows: 3 jazz, 2 classical.
    static int namingStyle(int topicNumber);
    // Whether a reference chord is offered to a topic's levels.
    static bool isOffered(const TChord *chord, int topicNumber);

    TSelectAvailable *chooser() const { return m_chooser; }
    TCheckBoxList *majorList() const { return m_major; }
    TCheckBoxList *minorList() const { return m_minor; }
    QWidget *contextGroup() const { return m_contextGroup; }
    const TChord *currentChord() const { return m_currentChord; }
    const TChordList &workingChords() const { return m_chords; }

public slots:
    void on_chords_selectedRowChanged(int row);

private:
    void showChord(int row);
    void storeContexts();
    TChord *workingCopy(int chordNum);

    TChord *m_currentChord = nullptr;
    TChordList m_chords{true};
    bool m_updating = false;
    TSelectAvailable *m_chooser;
    QWidget *m_contextGroup;
    QLabel *m_majorLabel;
    QLabel *m_minorLabel;
    TCheckBoxList *m_major;
    TCheckBoxList *m_minor;
};
