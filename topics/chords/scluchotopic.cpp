/*
 * Ties the topic number and name to the classes that make up the exercise: each create method
 * returns a new object of the matching type.
 */
#include "topics/chords/scluchotopic.h"

#include "topics/chords/scluchodrill.h"
#include "topics/chords/scluchodrillform.h"
#include "topics/chords/sclucholevel.h"
#include "topics/chords/sclucholeveleditor.h"

// The topic is built on the first call, and later calls return the same object.
TSCluChoTopic &cluChoTopic()
{
    static TSCluChoTopic topic;
    return topic;
}

TSCluChoTopic::TSCluChoTopic() : TRegisteredTopic(214, "S_CLUCHO") {}

TDrill *TSCluChoTopic::createDrill(QObject *parent)
{
    return new TSCluChoDrill(this, parent);
}

TTopicLevel *TSCluChoTopic::createLevel()
{
    return new TSCluChoLevel;
}

TDrillForm *TSCluChoTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TSCluChoDrillForm(drill, parent);
}

QWidget *TSCluChoTopic::createLevelEditor(QWidget *parent)
{
    return new TSCluChoLevelEditor(parent);
}
