#pragma once
// The answer review of a library question: a "Correct answer" section and a
// "Your answer" section, each a list of groups with a caption, a picture and
// a notation.

#include <QFrame>

class QGridLayout;
class QLabel;
class QVBoxLayout;
class TGenericDrillInfo;
class TLabelWidget;
class TNotation;
class TNotationScore;
class TPlayControls;
class TResultForm;
class ISoundContent;
struct TGenericChoiceView;

class TGenericTopicResultGroup : public QFrame
{
    Q_OBJECT
public:
    explicit TGenericTopicResultGroup(QWidget *parent = nullptr);

    void setCaption(const QString &text);
    void showImage(const QByteArray &bytes, int maximumHeight);
    // The play bar takes the source and is shown; none leaves it hidden.
    void setPlayable(ISoundContent *source);
    // Shows a copy of the score.
    TNotation *showNotation(const TNotationScore &source);
    int totalStretch() const;

    QLabel *label() const { return m_label; }
    QLabel *image() const { return m_image; }
    TPlayControls *play() const { return m_play; }
    TNotation *notation() const { return m_notation; }

private:
    QGridLayout *m_grid;
    TPlayControls *m_play;
    QLabel *m_label;
    QLabel *m_image;
    TNotation *m_notation;
};

class TGenericDrillResult : public QFrame
{
    Q_OBJECT
public:
    explicit TGenericDrillResult(QWidget *parent = nullptr);

    // The page, when given, takes the playback of the shown notations.
    void build(TGenericDrillInfo &info, bool wrong, TResultForm *page = nullptr);

    QWidget *correctGroup() const { return m_correctGroup; }
    QWidget *incorrectGroup() const { return m_incorrectGroup; }
    QVBoxLayout *correctLayout() const { return m_correctLayout; }
    QVBoxLayout *scrollLayout() const { return m_scrollLayout; }
    // 50 for a wrong answer, else 0: room beside a choice's notation.
    int extraWidth() const { return m_extraWidth; }
    // The height the shown notations and sections add to the page.
    int accumulatedHeight() const { return m_accumulatedHeight; }
    // The widest notation shown, with its margin.
    int largestWidth() const { return m_largestWidth; }
    TGenericTopicResultGroup *correct() const { return m_correct; }
    TGenericTopicResultGroup *incorrect() const { return m_incorrect; }

private:
    void fillFromChoice(TGenericTopicResultGroup *group, TGenericDrillInfo &info, int entryIndex);
    void hideYourAnswer();
    void playFrom(TResultForm *page, TGenericDrillInfo &info, TNotation *shown);
    // Shows a notation of the question (not a choice's) in a group, with
    // the review's settings (the taps marked for a tapping question), and
    // counts its size.
    TNotation *showQuestionNotation(TGenericTopicResultGroup *group, const TNotationScore &source,
                                    const TGenericDrillInfo &info);
    void markTaps(TNotation *key, const TGenericDrillInfo &info);
    void setSectionStretches();

    QLabel *m_message;
    QVBoxLayout *m_scrollLayout;
    QLabel *m_incorrectIcon;
    int m_extraWidth = 0;
    int m_accumulatedHeight = 0;
    int m_largestWidth = 0;
    QWidget *m_correctGroup;
    QLabel *m_correctIcon;
    QLabel *m_correctSection;
    QVBoxLayout *m_correctLayout;
    TGenericTopicResultGroup *m_correct;
    QWidget *m_incorrectGroup;
    QLabel *m_incorrectSection;
    TGenericTopicResultGroup *m_incorrect;
};
