#pragma once
// The engine of library questions: chooses the next question of a level,
// loads its media and notations, builds its choices, marks the answer and
// builds the answer review.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <memory>

#include "drills/drill.h"
#include "drills/tapping.h"
#include "sound/midi/smf.h"

class TContentExtract;
class TContentQuestion;
class TNotationScore;
class TQuestionChoice;
class TQuestionExtract;
class TResultForm;

class TGenericDrillInfo : public TDrillLibraryEngine
{
    Q_OBJECT
public:
    explicit TGenericDrillInfo(TDrill *drill);
    ~TGenericDrillInfo() override;

    // TDrillLibraryEngine
    QString nextQuestion() override { return prepareQuestion(); }
    QString isAnswerCorrect() override;
    QString informationText() override;
    TResultForm *reviewWidget(QWidget *parent) override { return createResultWidget(parent); }

    QString prepareQuestion();
    QString selectQuestion();
    TResultForm *createResultWidget(QWidget *parent);
    void reset();

    // The student's answer, stored by the drill window.
    void setChosenIndex(int shownIndex);
    void setAnswerText(const QString &text) { answerText = text; }

    // Loads a notation extract with its question extract's options.
    static QString loadExtractNotation(TContentExtract *extract, TNotationScore &score, TQuestionExtract *questionExtract,
                                       TContentQuestion *question, bool highlightKey);
    QString loadChoiceNotation(TNotationScore &score, int usage, TQuestionChoice *choice);

    struct ChoiceEntry
    {
        TQuestionChoice *choice = nullptr;
        QString text;
        QByteArray image;
        std::shared_ptr<TNotationScore> notation;
        TContentExtract *media = nullptr;
    };

    // The chord-symbol texts by chord number every score of the question
    // uses, drawn from the drill's chord-symbol selection.
    void useChordSymbols(TNotationScore &score) const;
    // A text with its duration tags written out in the question's style.
    QString durationText(const QString &text) const;

    TDrill *drill = nullptr;
    TContentQuestion *question = nullptr;
    QMap<int, QString> chordSymbolMap;
    // The note-value naming of duration tags (0 British, 1 American).
    int durationTextStyle = 0;
    TContentExtract *promptMedia = nullptr;
    TContentExtract *startingMedia = nullptr;
    QPixmap questionImage;
    bool notationQuestion = false;
    bool hasPrompt = false;
    bool drillPlay = false;
    std::unique_ptr<TNotationScore> correctNotation;
    QString correctTitle;
    std::unique_ptr<TNotationScore> workingNotation;
    QString workingTitle;
    std::unique_ptr<TNotationScore> displayNotation;
    // The student's notation, copied from the drill window with the answer.
    std::unique_ptr<TNotationScore> answerNotation;
    // Counters by mark kind: 1 correctly highlighted, 3 missing, 6 wrong.
    QVector<int> markTally;
    int playCount = 0;
    int metronomeBars = 0;
    QList<ChoiceEntry> entries;
    int cachedQuestionNum = 0;
    QList<int> shownOrder;
    int firstCorrect = -1;
    int chosenIndex = -1;
    TQuestionChoice *chosenChoice = nullptr;
    QString answerText;
    // Start material: 0 none, else the STARTING_TYPE built.
    int startingBuilt = 0;
    bool startingReady = false;
    // The play-note pattern of the tonality context the start uses (1 note,
    // 0 chord, 2 triad cadence, 3 seventh cadence).
    int startingPattern = -1;
    bool startingMinor = false;
    int countInBars = 0;
    // The played notation's notes (usage 23), the recording the window plays
    // as the prompt (with count-in and metronome clicks), and the starting
    // recording played before it (starting pitch, chord, cadence or
    // notation, then count-in clicks after an audio or MIDI prompt).
    TMidiPlayTrackSet playNotes;
    TSMF questionRecording;
    TSMF startingRecording;
    // Tapping questions: the tapping engine the window feeds with taps
    // (addTap), the key part tapped and the recording the window plays.
    TDrillTapping tapping;
    int tappedPart = -1;
    TSMF tappingRecording;
    // How much later in the tapping recording than in the tapped part the
    // expected taps fall (a count-in during playback, less its upbeat).
    int tappingStartShift = 0;
    // The count-in's meter and tempo.
    int countInTimeSig = 8;
    int countInTempo = 90;

    QString prepareStartAndCountIn();
    QString prepareTapping();
    QString checkQuestionNotation(bool itemSelection) const;
    // The answer key against the working notation (assessment by comparison).
    QString checkAssessmentNotation();
    QString compareHighlightBars();
    QString compareHighlightNotes();
    QString compareNotation();
    QString compareChordSymbols();
    // The key with the marked answer symbols, shown in the review of a
    // chord-symbol question.
    std::unique_ptr<TNotationScore> resultNotation;
    // Whether the mark tally holds the counts of the last check.
    bool markTallyInUse = false;

private:
    QString prepareChoices();
    QString prepareNotationQuestion();
};

// The factory TDrill::setLibraryEngineFactory takes.
TDrillLibraryEngine *createGenericDrillInfo(TDrill *drill);
