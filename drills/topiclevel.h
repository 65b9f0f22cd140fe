#pragma once

#include <QList>
#include <QObject>
#include <QString>

class TTopic;

// The settings of one level of a topic while a drill runs or a level is
// edited. Each topic derives its own level class.
class TTopicLevel : public QObject
{
    Q_OBJECT
public:
    explicit TTopicLevel(QObject *parent = nullptr);
    ~TTopicLevel() override;

    virtual QString check();
    virtual void setDefaults();

    // Attaches the level to its topic: the topic number and, for now, nothing else.
    void setTopic(const TTopic *topic);
    const TTopic *topic() const { return m_topic; }

    bool subLevelsModified = false;
    bool rowModified = false;
    int levelNum = -1;
    QString levelName;
    int libraryPercentage = 0;
    int topicNum = 0;
    QList<int> libraryQuestions;
    QList<int> libraryQuestionsRead;
    bool randomOrder = true;
    QString validationText;

private:
    const TTopic *m_topic = nullptr;
};
