#pragma once
// The answer review of a library question: a "Correct Answer" section and a
// "Your Answer" section, each a list of groups with a caption, a picture and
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
    TGenericTopicResultGroup *correct() const { return m_correct; }
    TGenericTopicResultGroup *incorrect() const { return m_incorrect; }

private:
    void fillFromChoice(TGenericTopicResultGroup *group, TGenericDrillInfo &info, int entryIndex);
    void hideYourAnswer();
    void playFrom(TResultForm *page, TGenericDrillInfo &info, TNotation *shown);

    QLabel *m_message;
    QWidget *m_correctGroup;
    QLabel *m_correctIcon;
    QLabel *m_correctSection;
    QVBoxLayout *m_correctLayout;
    TGenericTopicResultGroup *m_correct;
    QWidget *m_incorrectGroup;
    QLabel *m_incorrectSection;
    TGenericTopicResultGroup *m_incorrect;
};
