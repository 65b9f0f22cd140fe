#pragma once

#include <QTabWidget>

#include "drills/topiclevel.h"

class TDrill;

// Base of every topic's level editor. A host calls setLevel(drill) and then
// readLevel() whenever a level becomes current, writeLevel() before the level
// is checked and saved, and retranslateUi() on a language change. The host
// owns the first tab's text, the editor's object name and its size policy.
class TLevelEditor : public QTabWidget
{
    Q_OBJECT
public:
    explicit TLevelEditor(QWidget *parent = nullptr);
    ~TLevelEditor() override;

    // Re-applies the editor's translated texts.
    virtual void retranslateUi() = 0;
    // Keeps the drill and its current topic level (null when the drill's
    // current level index is out of range).
    virtual void setLevel(TDrill *drill);
    // Level to widgets; must not change the level.
    virtual void readLevel() = 0;
    // Widgets to level; never touches the database.
    virtual void writeLevel() = 0;
    virtual bool isValid() const { return true; }

    TDrill *drill() const { return m_drill; }
    TTopicLevel *topicLevel() const { return m_topicLevel; }

    // The current topic level as the editor's own level class, or null.
    template <class T>
    T *levelAs() const { return qobject_cast<T *>(m_topicLevel); }

signals:
    void valid(bool value);

protected:
    TDrill *m_drill = nullptr;
    TTopicLevel *m_topicLevel = nullptr;
};
