/*
 * Holds the eight interval and scale topics as static objects and registers them with the program.
 * Each topic is a factory for its own drill, level, window and level editor, and passes itself to
 * the drill it creates. Recognition and singing of scales use one class each, with two instances
 * that differ in number, code and name. At start-up loadIntervalTopicData registers the topics and
 * then loads the melody intervals.
 */
#include "topics/intervals/intervaltopics.h"

#include "topics/intervals/melodyinterval.h"
#include "topics/intervals/sintcomdrill.h"
#include "topics/intervals/sintcomdrillform.h"
#include "topics/intervals/sintcomlevel.h"
#include "topics/intervals/sintcomleveleditor.h"
#include "topics/intervals/sintrecdrill.h"
#include "topics/intervals/sintrecdrillform.h"
#include "topics/intervals/sintreclevel.h"
#include "topics/intervals/sintrecleveleditor.h"
#include "topics/intervals/sintimidrill.h"
#include "topics/intervals/sintimidrillform.h"
#include "topics/intervals/sintimilevel.h"
#include "topics/intervals/sintsindrill.h"
#include "topics/intervals/sscadrill.h"
#include "topics/intervals/sscadrillform.h"
#include "topics/intervals/sscalevel.h"
#include "topics/intervals/sscasindrill.h"
#include "topics/intervals/sscasindrillform.h"
#include "topics/intervals/sscasinlevel.h"
#include "topics/intervals/sintsindrillform.h"
#include "topics/intervals/sintsinlevel.h"

namespace {
// These live for the whole run, so the pointers given to registerTopic and the references returned
// below stay valid until exit.
TSIntComTopic g_intComTopic;
TSIntRecTopic g_intRecTopic;
TSIntSinTopic g_intSinTopic;
TSIntImiTopic g_intImiTopic;
// One class serves both kinds of scale; the number, code and name passed here are all that sets
// the jazz topic apart from the plain one.
TSScaSinTopic g_jazzScaSinTopic(207, "S_JAZSCASIN", "Jazz Scale Singing");
TSScaSinTopic g_scaSinTopic(205, "S_SCASIN", "Scale Singing");
TSScaTopic g_jazzScaTopic(206, "S_JAZSCA", "Jazz Scale Recognition");
TSScaTopic g_scaTopic(204, "S_SCA", "Scale Recognition");
}

TSIntComTopic &intComTopic()
{
    return g_intComTopic;
}

TSIntRecTopic &intRecTopic()
{
    return g_intRecTopic;
}

TSIntSinTopic &intSinTopic()
{
    return g_intSinTopic;
}

TSIntImiTopic &intImiTopic()
{
    return g_intImiTopic;
}

TSScaSinTopic &scaSinTopic()
{
    return g_scaSinTopic;
}

TSScaSinTopic &jazzScaSinTopic()
{
    return g_jazzScaSinTopic;
}

TSScaTopic &scaTopic()
{
    return g_scaTopic;
}

TSScaTopic &jazzScaTopic()
{
    return g_jazzScaTopic;
}

// Hands over the addresses of the static objects, not copies, so a topic changed through its
// accessor is the same object that was registered.
void registerIntervalTopics()
{
    registerTopic(&g_intComTopic);
    registerTopic(&g_intRecTopic);
    registerTopic(&g_intSinTopic);
    registerTopic(&g_intImiTopic);
    registerTopic(&g_jazzScaSinTopic);
    registerTopic(&g_scaSinTopic);
    registerTopic(&g_jazzScaTopic);
    registerTopic(&g_scaTopic);
    // Only the comparison, recognition and scale recognition assessors are registered here; the
    // singing and imitation topics have no such call.
    TSIntComAssessor::registerMetaTypes();
    TSIntRecAssessor::registerMetaTypes();
    TSScaAssessor::registerMetaTypes();
}

// Registration comes first and does not depend on the query, so the topics are present even when
// the melody intervals can't be read.
QString loadIntervalTopicData(const QSqlDatabase &db)
{
    registerIntervalTopics();
    int count = 0;
    // The row count is required by the loader but not used here; only the text decides between
    // success and an error.
    const QString text = loadMelodyIntervals(db, melodyIntervals(), count);
    // The text is either the query's error or the list of rows that disagree with their interval,
    // and both get the same prefix.
    return text.isEmpty() ? QString() : QStringLiteral("Melody interval error: ") + text;
}

TSIntComTopic::TSIntComTopic() : TRegisteredTopic(TopicNum, "S_INTCOM")
{
    // The topic list read from G_TOPICS replaces these.
    databaseName = topicCode;
    // Serves as the name until the list has been read.
    topicName = QStringLiteral("Interval Comparison");
}

TDrill *TSIntComTopic::createDrill(QObject *parent)
{
    // Passing this lets the drill know which topic it belongs to; parent becomes its owner in the
    // usual Qt way.
    return new TSIntComDrill(this, parent);
}

TTopicLevel *TSIntComTopic::createLevel()
{
    // A level is made without a parent, unlike the drill, window and editor, so its lifetime is up
    // to the caller.
    return new TSIntComLevel;
}

TDrillForm *TSIntComTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSIntComDrillForm(drill, parent);
}

TLevelEditor *TSIntComTopic::createLevelEditor(QWidget *parent)
{
    return new TSIntComLevelEditor(parent);
}

TSIntRecTopic::TSIntRecTopic() : TRegisteredTopic(TopicNum, "S_INTREC")
{
    // The base constructor has already run with the code, so topicCode can be copied here.
    databaseName = topicCode;
    topicName = QStringLiteral("Interval Recognition");
}

TDrill *TSIntRecTopic::createDrill(QObject *parent)
{
    return new TSIntRecDrill(this, parent);
}

TTopicLevel *TSIntRecTopic::createLevel()
{
    return new TSIntRecLevel;
}

TDrillForm *TSIntRecTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSIntRecDrillForm(drill, parent);
}

TLevelEditor *TSIntRecTopic::createLevelEditor(QWidget *parent)
{
    return new TSIntRecLevelEditor(parent);
}

TSIntSinTopic::TSIntSinTopic() : TRegisteredTopic(TopicNum, "S_INTSIN")
{
    databaseName = topicCode;
    topicName = QStringLiteral("Interval Singing");
}

TDrill *TSIntSinTopic::createDrill(QObject *parent)
{
    return new TSIntSinDrill(this, parent);
}

TTopicLevel *TSIntSinTopic::createLevel()
{
    return new TSIntSinLevel;
}

TDrillForm *TSIntSinTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    // The window gets only the drill, not the topic, so whatever it needs of the topic has to come
    // through the drill.
    return new TSIntSinDrillForm(drill, parent);
}

TLevelEditor *TSIntSinTopic::createLevelEditor(QWidget *parent)
{
    return new TSIntSinLevelEditor(parent);
}

TSIntImiTopic::TSIntImiTopic() : TRegisteredTopic(TopicNum, "S_INTIMI")
{
    databaseName = topicCode;
    topicName = QStringLiteral("Interval Imitation");
}

TDrill *TSIntImiTopic::createDrill(QObject *parent)
{
    return new TSIntImiDrill(this, parent);
}

TTopicLevel *TSIntImiTopic::createLevel()
{
    return new TSIntImiLevel;
}

TDrillForm *TSIntImiTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSIntImiDrillForm(drill, parent);
}

TLevelEditor *TSIntImiTopic::createLevelEditor(QWidget *parent)
{
    return new TSIntImiLevelEditor(parent);
}

// Number and code go to the base class, which makes 205 and 207 separate topics although they
// share every method below.
TSScaSinTopic::TSScaSinTopic(int number, const char *code, const char *name) : TRegisteredTopic(number, code)
{
    databaseName = topicCode;
    // The name arrives as a char pointer at run time, so it is converted here, where the topics
    // with a fixed name use QStringLiteral.
    topicName = QString::fromLatin1(name);
}

TDrill *TSScaSinTopic::createDrill(QObject *parent)
{
    // The topic pointer is what tells a jazz drill from a plain one, since both are the same
    // class.
    return new TSScaSinDrill(this, parent);
}

TTopicLevel *TSScaSinTopic::createLevel()
{
    // The level is not told whether it is for topic 205 or 207; both start from the same defaults.
    return new TSScaSinLevel;
}

TDrillForm *TSScaSinTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSScaSinDrillForm(drill, parent);
}

TLevelEditor *TSScaSinTopic::createLevelEditor(QWidget *parent)
{
    return new TSScaSinLevelEditor(parent);
}

// Works as in TSScaSinTopic, here for topics 204 and 206.
TSScaTopic::TSScaTopic(int number, const char *code, const char *name) : TRegisteredTopic(number, code)
{
    databaseName = topicCode;
    topicName = QString::fromLatin1(name);
}

TDrill *TSScaTopic::createDrill(QObject *parent)
{
    return new TSScaDrill(this, parent);
}

TTopicLevel *TSScaTopic::createLevel()
{
    return new TSScaLevel;
}

TDrillForm *TSScaTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSScaDrillForm(drill, parent);
}

TLevelEditor *TSScaTopic::createLevelEditor(QWidget *parent)
{
    // Plain and jazz scale recognition share this editor, which is not told which of the two it
    // serves.
    return new TSScaLevelEditor(parent);
}
