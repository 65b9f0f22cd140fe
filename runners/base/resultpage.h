#pragma once

// The answer result page every runner shows after an answer, and the dialog
// that carries it. A drill's createResultWidget takes the shared page
// through resultFormFor, picks a layout (text, one notation, two notations
// or a widget of its own), fills it and registers what the replays play.

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "widgets/forms.h"
#include "notation/score.h"
#include "theory/tapresult.h"
#include "theory/playnote.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class TDrill;
class TKey;
class TLabelWidget;
class TNotation;
class TNotationPart;
class TSMF;

class TResultPageMobile : public QWidget
{
    Q_OBJECT
public:
    explicit TResultPageMobile(QWidget *parent = nullptr);
    ~TResultPageMobile() override;

    void reset(TDrill *drill);
    void prepare();
    // Applies the page's own texts in the current language.
    void retranslateUi();
    void setContinueText(const QString &text);
    void setPlaySound(bool play) { m_playSound = play; }
    void setIgnoreSpaceKey(bool ignore) { m_ignoreSpaceKey = ignore; }
    bool ignoreSpaceKey() const { return m_ignoreSpaceKey; }

    // ---- Layouts
    void showTextPage(const QString &text, Qt::Alignment alignment);
    // The one-notation page; the two texts are the beam and beat grouping
    // every new bar of the score gets.
    void showSingleNotationPage(int timeSignature, const QString &barText1 = QString(),
                                const QString &barText2 = QString());
    // The two-notation page: correct answer above, the student's below.
    void showTwoNotationPage();
    void showCustomWidget(QWidget *widget, const QString &caption);
    void removeCustomWidget();
    bool isSingleNotationPage() const;
    bool isTwoNotationPage() const;
    TNotation *singleNotation() const { return m_scoreOne; }
    TNotation *upperNotation() const { return m_scoreTwoTop; }
    TNotation *lowerNotation() const { return m_scoreTwoBottom; }
    // Room the page needs beside its content, in device pixels.
    int extraHeight() const;

    // ---- Notation content. Keys are given as a signed accidental count
    // (sharps above 0, flats below) and a tonality (1 major, 2 minor); the
    // TKey forms take a key. Clef codes: 0 treble, 1 bass, 2 alto, 3 tenor,
    // 4 the clef that suits the notes best, 5 percussion.
    void setSingleNotationContent(const QString &partName, const QList<TMidiPlayNote> *notes, int clef,
                                  int keyAccidentals, int keyTonality, int staffLines);
    // Appends a copy of source with its measures, named partName.
    void addSingleNotationPart(const QString &partName, const TNotationPart *source);
    void setSingleNotationText(const QString &partName, const TNotationPart *source)
    {
        addSingleNotationPart(partName, source);
    }
    void setNotationPitches(const QList<TMidiPlayNote> *upperNotes, const QList<TMidiPlayNote> *lowerNotes,
                            int keyAccidentals, int keyTonality, int clef, int timeSignature);
    void setNotationPitches(const QList<TMidiPlayNote> *upperNotes, const QList<TMidiPlayNote> *lowerNotes,
                            const TKey &key, int clef, int timeSignature);
    // Appends a part to the upper or lower notation holding the notes in one
    // measure; the notation is not cleared first.
    void setNotationEvents(bool upper, const QList<TMidiPlayNote> *notes, int clef, int keyAccidentals,
                           int keyTonality);
    void setNotationEvents(bool upper, const QList<TMidiPlayNote> *notes, int clef, const TKey &key);
    // Taps drawn over the single notation; the counts fill the legend.
    void setTapMarks(const QList<TTapItem> &taps, const TTapResultCounts &counts);
    void setTappingResults(const QList<TTapItem> &taps, const TTapResultCounts &counts) { setTapMarks(taps, counts); }
    // Analysed taps as the marks the score draws.
    static TTapMarkList tapMarks(const QList<TTapItem> &taps);
    // Lays out the notations of the current page again and fits their height.
    void relayout();

    // ---- Captions and texts
    void setNotationCaptions(const QString &upper, const QString &lower);
    void setUpperCaptionVisible(bool visible);
    void setSmallCaptions(bool small);
    bool smallCaptions() const { return m_smallCaptions; }
    // The message line of the notation page shown (above the notations),
    // visible only when the text is not empty.
    void setFeedbackText(const QString &text);
    void setMessageText(const QString &text) { setFeedbackText(text); }
    void setInfoText(const QString &text);
    void setLowerInfoText(const QString &text);
    void setPlayButtonTexts(const QString &user, const QString &question, const QString &correct);
    void setPlayButtonsVisible(bool user, bool question, bool correct);
    void setLowerNotationVisible(bool visible);
    void setNotationIconsVisible(bool visible);
    void setReplayQuestionVisible(bool visible);
    void setReplayAnswerVisible(bool visible);
    void setReplaySingingVisible(bool visible);
    void setMetronomeBoxVisible(bool visible);
    void setShowMessageForCorrectVisible(bool visible);
    virtual void setMessageVisible(bool visible);

    // ---- Replay sources (not owned; notations are guarded). Part -1 plays
    // every part.
    void setUserAnswerPlayback(TNotation *notation, int part);
    void setCorrectAnswerPlayback(TNotation *notation, int part);
    void setQuestionPlayback(TNotation *notation, int part);
    void setUserAnswerMeasurePlayback(TNotation *notation, int measure);
    void setCorrectAnswerMeasurePlayback(TNotation *notation, int measure);
    void setQuestionMeasurePlayback(TNotation *notation, int measure);
    // Recordings the replays play (null: none); takeMeterAndTempo plays them
    // in their own meter and tempo.
    void setPlaybackMidiFiles(TSMF *user, TSMF *question, TSMF *correct, bool takeMeterAndTempo);
    void setAnswerLists(TSMF *user, TSMF *question, TSMF *correct, bool takeMeterAndTempo)
    {
        setPlaybackMidiFiles(user, question, correct, takeMeterAndTempo);
    }
    // Copies of the note lists the replays play when no recording is set; a
    // null list leaves that copy as it is.
    void setAnswerListCopies(const QList<TMidiPlayNote> *user, const QList<TMidiPlayNote> *question,
                             const QList<TMidiPlayNote> *correct);
    // A library content item whose media the question and correct-answer
    // replays play; 0 for none.
    void setQuestionContent(int contentNumber) { m_questionContent = contentNumber; }

    QPushButton *defaultButton() const { return m_defaultButton; }
    QLabel *verdictLabel() const { return m_correctText; }
    TLabelWidget *verdictImage() const { return m_imageTickCross; }
    QSize preferredSize;
    int correctTextMinWidth = 400;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void active();
    void finished(int result);

public slots:
    void notation_clicked();
    void playQuestion_clicked();
    void playCorrectAnswer_clicked();
    void playUserAnswer_clicked();
    void on_btnReplayAnswer_clicked();
    void on_btnReplayQuestion_clicked();
    void on_btnReplaySinging_clicked();
    void on_btnPlayQuestion_clicked();
    void on_btnPlayCorrectAnswer_clicked();
    void on_btnPlayUserAnswer_clicked();
    void btnYes_clicked();
    void on_showMessageForCorrect_clicked(bool checked);
    void on_btnZoomInNotation_clicked();
    void on_btnZoomOutNotation_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Keeps the two-notation page's captions and messages within the scroll
    // area's visible width.
    void fitTwoNotationTexts();
    enum Source { UserSource, QuestionSource, CorrectSource };
    struct Replay {
        QPointer<TNotation> notation;
        int part = -1;
        int measure = -1;
        TSMF *midi = nullptr;
        TMidiPlayNoteList notes;
    };
    void replay(Source which);
    void setPlayback(Source which, TNotation *notation, int part, int measure);
    void resetNotation(TNotation *notation);
    void fitNotationHeight(TNotation *notation);
    void scheduleNotationFit();
    void fitShownNotations();
    int notationHeightLimit() const;
    void updateBottomRow();
    void setZoomButtonsVisible(bool visible);
    void connectNotation(TNotation *notation);

    TDrill *m_drill = nullptr;
    QPushButton *m_defaultButton = nullptr;
    bool m_ignoreSpaceKey = false;
    bool m_playSound = true;
    bool m_smallCaptions = false;
    bool m_midiTakesMeterAndTempo = false;
    bool m_lowerHidden = false;
    bool m_fitPending = false;
    int m_questionContent = 0;
    Replay m_replays[3];
    TLabelWidget *m_imageTickCross = nullptr;
    QLabel *m_correctText = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_pageMessage = nullptr;
    QLabel *m_messageText = nullptr;
    QPushButton *m_btnPlayQuestion = nullptr;
    QPushButton *m_btnPlayCorrectAnswer = nullptr;
    QPushButton *m_btnPlayUserAnswer = nullptr;
    QWidget *m_pageOneScore = nullptr;
    QLabel *m_scoreOneMessage = nullptr;
    QLabel *m_scoreOneTapCounts = nullptr;
    TNotation *m_scoreOne = nullptr;
    QLabel *m_scoreOneMessageBottom = nullptr;
    QWidget *m_pageTwoScore = nullptr;
    QScrollArea *m_scoreTwoScroll = nullptr;
    QLabel *m_scoreTwoMessage = nullptr;
    TLabelWidget *m_scoreTwoTopIcon = nullptr;
    QLabel *m_scoreTwoTopCaption = nullptr;
    TNotation *m_scoreTwoTop = nullptr;
    TLabelWidget *m_scoreTwoBottomIcon = nullptr;
    QLabel *m_scoreTwoBottomCaption = nullptr;
    TNotation *m_scoreTwoBottom = nullptr;
    QLabel *m_scoreTwoMessageBottom = nullptr;
    QPushButton *m_btnReplayQuestion = nullptr;
    QPushButton *m_btnReplayAnswer = nullptr;
    QPushButton *m_btnReplaySinging = nullptr;
    QWidget *m_bottomWidget = nullptr;
    QCheckBox *m_showMessageForCorrect = nullptr;
    QCheckBox *m_playMetronome = nullptr;
    QToolButton *m_btnZoomIn = nullptr;
    QToolButton *m_btnZoomOut = nullptr;
    QPointer<QWidget> m_customWidget;
};

// The shared page; it adds nothing to its base.
class TResultForm : public TResultPageMobile
{
    Q_OBJECT
public:
    using TResultPageMobile::TResultPageMobile;
};

// The shared page, made on first use with parent and reset for the drill.
TResultForm *resultFormFor(TDrill *drill, QWidget *parent);

class TResultDesktopForm : public TKorvunForm
{
    Q_OBJECT
public:
    TResultDesktopForm(TResultPageMobile *page, bool closable, QWidget *parent);
    // The page's own texts again in the current language.
    void retranslateUi() override;

    // True when the student continued, false when the dialog was closed.
    static bool showPage(const QString &title, TResultPageMobile *page, bool closable, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TResultPageMobile *m_page;
};
