/*
 * Keeps the list of built-in topics and supplies the behaviour that topics share. A topic with a
 * code enters the list from its constructor and leaves it in its destructor, so the list refers to
 * objects it does not own. Generic topics pass no code and therefore stay out of it; their window
 * and editor come from factories that are set elsewhere.
 */
#include "drills/registeredtopic.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include "drills/genericlevel.h"
#include "drills/topiclevel.h"

TTopicPtrList &registeredTopicList()
{
    // Created on first use, so static topics in any source file can register during start-up,
    // whatever the order of initialisation. It also outlives the static topics that register in
    // their constructors.
    static TTopicPtrList list;
    return list;
}

bool registerTopic(TRegisteredTopic *topic)
{
    TTopicPtrList &list = registeredTopicList();
    for (const TTopicPtr &t : qAsConst(list)) {
        if (t->topicNum != topic->topicNum)
            continue;
        // Registering the same object again is harmless and reports success.
        if (t.data() != topic) {
            qCritical().noquote() << "Topic" << topic->topicNum << topic->topicCode
                                  << "already registered.";
            return false;
        }
        return true;
    }
    // The empty deleter keeps the shared pointer from deleting a topic that the list does not own.
    list.append(TTopicPtr(topic, [](TTopic *) {}));
    return true;
}

TRegisteredTopic::TRegisteredTopic(int number, const char *code) : TTopic(number)
{
    topicCode = QString::fromLatin1(code);
    if (!topicCode.isEmpty())
        registerTopic(this);
}

TRegisteredTopic::~TRegisteredTopic()
{
    // a topic that goes leaves the list, so that no later lookup meets it
    TTopicPtrList &list = registeredTopicList();
    // Runs backwards so that a removal does not shift entries still to be visited.
    for (int i = list.size() - 1; i >= 0; --i)
        if (list.at(i).data() == this)
            list.removeAt(i);
}

QObject *TRegisteredTopic::createInfoObject(void *)
{
    return nullptr;
}

int TRegisteredTopic::topicVariant() const
{
    return 0;
}

int TRegisteredTopic::features() const
{
    return 0;
}

int TRegisteredTopic::features2() const
{
    return 0;
}

// Builds the level on the first call and returns the same object afterwards, so changes made to it
// last. The topic keeps ownership; callers must not delete it. If createLevel gives null, the next
// call tries again.
TTopicLevel *TRegisteredTopic::customLevel()
{
    if (!m_customLevel) {
        m_customLevel.reset(createLevel());
        if (!m_customLevel)
            return nullptr;
        m_customLevel->levelName = QCoreApplication::translate("TRegisteredTopic", "Custom Level");
        m_customLevel->setTopic(this);
        m_customLevel->setDefaults();
    }
    return m_customLevel.get();
}

TGenericTopic::TGenericTopic(int number) : TRegisteredTopic(number, nullptr) {}

TDrill *TGenericTopic::createDrill(QObject *parent)
{
    return new TGenericDrill(this, parent);
}

TTopicLevel *TGenericTopic::createLevel()
{
    return new TGenericLevel;
}

// Returns null when no factory is set, so callers must test the result.
TDrillForm *TGenericTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    TGenericDrillFormFactory factory = genericDrillFormFactory();
    return factory ? factory(drill, parent) : nullptr;
}

QWidget *TGenericTopic::createLevelEditor(QWidget *parent)
{
    TGenericLevelEditorFactory factory = genericLevelEditorFactory();
    return factory ? factory(parent) : nullptr;
}
