#pragma once

#include <QSqlDatabase>
#include <QString>

#include "drills/registeredtopic.h"
#include "leveleditors/leveleditor.h"

// Interval comparison (topic 201): which of two intervals was larger?
class TSIntComTopic : public TRegisteredTopic
{
public:
    TSIntComTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }

    static constexpr int TopicNum = 201;
};

// Interval recognition (topic 202): name an interval heard alone or in a melody.
class TSIntRecTopic : public TRegisteredTopic
{
public:
    TSIntRecTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }

    static constexpr int TopicNum = 202;
};

// Interval singing (topic 203): sing the note a named interval from a given one.
class TSIntSinTopic : public TRegisteredTopic
{
public:
    TSIntSinTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
    int features() const override { return 9; }
    int features2() const override { return 1; }

    static constexpr int TopicNum = 203;
};

// Interval imitation (topic 208): sing back an interval heard melodically or as a chord.
class TSIntImiTopic : public TRegisteredTopic
{
public:
    TSIntImiTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 208;
};

// Scale singing (205) and jazz scale singing (207): sing a scale from a given note.
class TSScaSinTopic : public TRegisteredTopic
{
public:
    TSScaSinTopic(int number, const char *code, const char *name);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
};

// Scale recognition (204) and jazz scale recognition (206): name a played scale or play it.
class TSScaTopic : public TRegisteredTopic
{
public:
    TSScaTopic(int number, const char *code, const char *name);

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    TLevelEditor *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }
};

// The registered interval topic objects; calling these keeps them linked in.
TSIntComTopic &intComTopic();
TSIntRecTopic &intRecTopic();
TSIntSinTopic &intSinTopic();
TSIntImiTopic &intImiTopic();
TSScaSinTopic &scaSinTopic();
TSScaSinTopic &jazzScaSinTopic();
TSScaTopic &scaTopic();
TSScaTopic &jazzScaTopic();
void registerIntervalTopics();

// The start-up step "Loading Melody Interval": registers the topics and
// fills the melody interval table; empty, or the text to report.
QString loadIntervalTopicData(const QSqlDatabase &db);
