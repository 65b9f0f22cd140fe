#pragma once

#include "notation/editor/notation.h"
#include "settings/harlabelstyle.h"
#include "theory/playnote.h"

#include <array>

class TChordFrame;
class TNotationPart;
class TResultForm;
class THar_Harmony;

// The question display of a chord-progression drill: the progression on a
// treble and a bass staff (or its rhythm alone), the voices to enter as
// editable voices and one chord cell under every chord.
class TChordGridNotation : public TNotation
{
    Q_OBJECT
public:
    explicit TChordGridNotation(QWidget *parent = nullptr);

    // Part modes, bass, tenor, alto, soprano, chord symbols: 0 entered, 1 shown, else neither.
    void buildAnswerGrid(const THar_Harmony &harmony, bool firstChordGiven, bool firstNoteGiven, bool showKey,
                         const std::array<int, 5> &modes, TfrmNotePalette *palette,
                         const THar_LabelStyle &style = THar_LabelStyle());
    // Parts 0-3 voices, 4 chord symbols.
    void clearParts(const THar_Harmony &harmony, bool firstNoteGiven, const QList<int> &parts);
    void clearChordAnswers();
    int answerChord(int index) const;
    void answerChords(QList<int> &out) const;
    void setAnswerChord(int index, int chordNum, const QString &text);
    void selectAnswer(int index, bool ensureVisible);
    int selectedAnswer() const { return m_selected; }
    int cellCount() const { return m_cells.size(); }
    TChordFrame *cell(int index) const { return m_cells.value(index); }
    // The notes the student wrote in a voice (0 bass .. 3 soprano); empty when not on a staff.
    TMidiPlayNoteList voiceAnswer(int voice) const;

    // The review: the correct progression, and the student's voices and chords beside it.
    static void buildResultGrid(const THar_Harmony &harmony, bool showKey, const QList<int> &chordAnswers,
                                const QList<TMidiPlayNoteList> &voiceAnswers, const std::array<int, 4> &answered,
                                int chordSymbols, const THar_LabelStyle &style, TResultForm *form);

signals:
    void answerClicked(int index, int chordNum);

private slots:
    void answerClicked();
    void notationClicked();

private:
    void fillEnteredVoice(const THar_Harmony &harmony, int voice, bool firstNoteGiven);
    static void placeVoice(int voice, int &part, int &slot);
    static void setVoiceEditable(TNotationPart &part, int slot, bool editable);
    static void fillScore(TNotation &score, const THar_Harmony &harmony, bool showKey, bool withVoices);
    static QList<TChordFrame *> makeCells(TNotation &score, int part, int voice);

    QList<TChordFrame *> m_cells;
    int m_selected = -1;
    std::array<int, 5> m_modes{{2, 2, 2, 2, 2}};
    int m_cellPart = -1;
    int m_cellVoice = -1;
};
