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
struct TGenericChoiceView;

class TGenericTopicResultGroup : public QFrame
{
    Q_OBJECT
public:
    explicit TGenericTopicResultGroup(QWidget *parent = nullptr);

    void setCaption(const QString &text);
    void showImage(const QByteArray &bytes, int maximumHeight);
    int totalStretch() const;

    QLabel *label() const { return m_label; }
    QLabel *image() const { return m_image; }

private:
    QGridLayout *m_grid;
    QLabel *m_label;
    QLabel *m_image;
};

class TGenericDrillResult : public QFrame
{
    Q_OBJECT
public:
    explicit TGenericDrillResult(QWidget *parent = nullptr);

    void build(TGenericDrillInfo &info, bool wrong);

    QWidget *correctGroup() const { return m_correctGroup; }
    QWidget *incorrectGroup() const { return m_incorrectGroup; }
    QVBoxLayout *correctLayout() const { return m_correctLayout; }
    TGenericTopicResultGroup *correct() const { return m_correct; }
    TGenericTopicResultGroup *incorrect() const { return m_incorrect; }

private:
    void fillFromChoice(TGenericTopicResultGroup *group, TGenericDrillInfo &info, int entryIndex);
    void hideYourAnswer();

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
