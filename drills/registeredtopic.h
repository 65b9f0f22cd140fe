#pragma once

#include <memory>

#include "drills/topic.h"

class QObject;
class QWidget;
class TDrill;
class TDrillForm;
class TTopicLevel;

// A topic that can run drills: the factory of its drill, level, drill window
// and level editor. Built-in topics are static objects registered by code.
class TRegisteredTopic : public TTopic
{
public:
    TRegisteredTopic(int number, const char *code);
    ~TRegisteredTopic() override;

    virtual TDrill *createDrill(QObject *parent) = 0;
    virtual TTopicLevel *createLevel() = 0;
    virtual QObject *createInfoObject(void *argument);
    virtual TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) = 0;
    virtual QWidget *createLevelEditor(QWidget *parent) = 0;
    virtual int topicVariant() const;
    virtual int features() const;
    virtual int features2() const;

    TTopicLevel *customLevel();

private:
    std::unique_ptr<TTopicLevel> m_customLevel;
};

typedef QSharedPointer<TRegisteredTopic> TRegisteredTopicPtr;

// Every built-in topic registered so far (the objects are never deleted).
TTopicPtrList &registeredTopicList();
// Registers a built-in topic; a second object with the same number is refused
// with a critical log message. Returns whether the topic is registered.
bool registerTopic(TRegisteredTopic *topic);

// The topic of every school-defined topic; it asks library questions only.
class TGenericTopic : public TRegisteredTopic
{
public:
    explicit TGenericTopic(int number);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
    int features() const override { return 3; }
};
