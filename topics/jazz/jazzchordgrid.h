#pragma once

#include "notation/editor/notation.h"
#include "theory/playnote.h"

class QLabel;
class TJazzChordFrame;
class TJazzProgression;

// The rhythm of a jazz progression on a one-line staff with one chord cell
// under each chord: the answer row of the jazz drill, or its review (the
// correct chords and, when asked, the student's under them).
class TJazzChordGrid : public TNotation
{
    Q_OBJECT
public:
    explicit TJazzChordGrid(QWidget *parent = nullptr);
    ~TJazzChordGrid() override;

    void buildAnswerGrid(const TJazzProgression &progression, bool displayFirstChord, int timeSignature,
                         const TMidiPlayNoteList &rhythm);
    void buildResultGrid(const TJazzProgression &correct, const TJazzProgression &answer, bool correctRowOnly,
                         int timeSignature, const TMidiPlayNoteList &rhythm);
    // One row of cells per choice under the rhythm, each cell showing its
    // chord and holding its row number; a left margin is kept for the
    // choice buttons.
    QList<QList<TJazzChordFrame *>> buildChoiceGrid(const QList<TJazzProgression *> &choices, int timeSignature,
                                                     const TMidiPlayNoteList &rhythm, int leftMargin);
    void clearAnswers();
    void setAnswer(int index, int chordNum, const QString &symbol);
    void selectAnswer(int index);
    int selectedIndex() const { return m_selected; }
    int cellCount() const { return m_cells.size(); }
    TJazzChordFrame *cell(int index) const { return m_cells.value(index); }
    QLabel *correctCaption() const { return m_correctCaption; }
    QLabel *answerCaption() const { return m_answerCaption; }

signals:
    void answerClicked(int index, int chordNum);

public slots:
    void answerClicked();
    void notationClicked();

private:
    void fillRhythm(int timeSignature, const TMidiPlayNoteList &rhythm);
    QList<QList<QWidget *>> makeBoxes(int width, int rows);

    QList<TJazzChordFrame *> m_cells;
    QLabel *m_correctCaption = nullptr;
    QLabel *m_answerCaption = nullptr;
    int m_selected = -1;
};
