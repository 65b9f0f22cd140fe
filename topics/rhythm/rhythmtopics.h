#pragma once

#include "drills/registeredtopic.h"

// Rhythm dictation (topic 221): write the played rhythm on a one-line staff.
class TSRhyDicTopic : public TRegisteredTopic
{
public:
    TSRhyDicTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 221;
};

// Rhythm imitation (topic 222): tap back a rhythm over the metronome.
class TSRhyImiTopic : public TRegisteredTopic
{
public:
    TSRhyImiTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }

    static constexpr int TopicNum = 222;
};

// Rhythm comparison (topic 246): is the second rhythm the same, which notes
// changed, or correct the copy.
class TSRhyComTopic : public TRegisteredTopic
{
public:
    TSRhyComTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 246;
};

// Metre recognition (topic 223): name the time signature of a rhythm.
class TSMetRecTopic : public TRegisteredTopic
{
public:
    TSMetRecTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }

    static constexpr int TopicNum = 223;
};

// Rhythm elements (topic 225): name a one-beat figure among its pictures.
class TSRhyEleTopic : public TRegisteredTopic
{
public:
    TSRhyEleTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
    int features() const override { return 1; }
    int features2() const override { return 2; }

    static constexpr int TopicNum = 225;
};

// Rhythm styles (topic 224): name the style of a recorded groove.
class TSRhyStyTopic : public TRegisteredTopic
{
public:
    TSRhyStyTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 224;
};

// Rhythm element dictation (topic 226): write bars beat by beat with the
// element buttons.
class TSRhyEleDicTopic : public TRegisteredTopic
{
public:
    TSRhyEleDicTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;

    static constexpr int TopicNum = 226;
};

// Pulse tapping (topic 243): tap the beat of an extract while it plays.
class TSPulTapTopic : public TRegisteredTopic
{
public:
    TSPulTapTopic();

    TDrill *createDrill(QObject *parent) override;
    TTopicLevel *createLevel() override;
    TDrillForm *createDrillForm(TDrill *drill, QWidget *parent) override;
    QWidget *createLevelEditor(QWidget *parent) override;
    int features() const override { return 15; }

    static constexpr int TopicNum = 243;
};

// The registered rhythm topic objects; calling them keeps them linked in.
TSRhyDicTopic &rhyDicTopic();
TSRhyImiTopic &rhyImiTopic();
TSRhyComTopic &rhyComTopic();
TSMetRecTopic &metRecTopic();
TSRhyEleTopic &rhyEleTopic();
TSRhyStyTopic &rhyStyTopic();
TSRhyEleDicTopic &rhyEleDicTopic();
TSPulTapTopic &pulTapTopic();
void registerRhythmTopics();
