#include "drills/topiclevel.h"

#include "drills/topic.h"

TTopicLevel::TTopicLevel(QObject *parent) : QObject(parent) {}

TTopicLevel::~TTopicLevel() = default;

QString TTopicLevel::check()
{
    return tr("TopicLevel.check has not been overridden");
}

void TTopicLevel::setDefaults() {}

void TTopicLevel::setTopic(const TTopic *topic)
{
    m_topic = topic;
    topicNum = topic ? topic->topicNum : 0;
}
