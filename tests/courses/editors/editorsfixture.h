/*
 * Gives the editor tests a loaded session to work on. create builds the database, then loads the
 * topics, the syllabuses and the classes in that order, and last copies a syllabus. Message boxes
 * go to a hook that records their text in boxes, so tests can count and read them.
 */
#pragma once

// The database and session of the class and syllabus editor tests: the
// project's own database with class 1, two registered topics and a school
// copy of the supplied syllabus 15.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"

// A topic with just a number, a code and a name. Only createLevel returns an object; the other
// factories return null, so no drill or level editor can be opened from it.
class TEditorTopic : public TRegisteredTopic
{
public:
    TEditorTopic(int number, const char *code, const char *name) : TRegisteredTopic(number, code)
    {
        topicName = QString::fromLatin1(name);
        topicNameFormatted = topicName;
    }
    TDrill *createDrill(QObject *) override { return nullptr; }
    TTopicLevel *createLevel() override { return new TTopicLevel; }
    TDrillForm *createDrillForm(TDrill *, QWidget *) override { return nullptr; }
    QWidget *createLevelEditor(QWidget *) override { return nullptr; }
};

class TEditorsFixture
{
public:
    TFirebirdFixture fixture;
    // registered before the session's topic manager is made
    TEditorTopic comparison{201, "S_INTCOM", "Interval Comparison"};
    TEditorTopic recognition{202, "S_INTREC", "Interval Recognition"};
    TAppSession session;
    QStringList boxes;
    // Stays 0 until create has made the copy; a result below 1 from copySyllabus means failure.
    int schoolSyllabus = 0;

    // Builds the database once per test program.
    QString create()
    {
        if (!fixture.createFromProjectScripts())
            return fixture.lastError();
        programSettings()->appNum = 1;
        programSettings()->databaseCloud = false;
        session.mainDatabase() = fixture.database();
        TTaskResult r;
        if (!session.topicManager()->load(r, fixture.database(), 1, false))
            return r.text();
        if (!session.reloadSyllabi(true) || !session.reloadClasses(true))
            return session.lastError().text();
        schoolSyllabus = session.syllabi()->copySyllabus(r, fixture.database(), session.topicManager(), 15);
        if (schoolSyllabus < 1)
            return r.text();
        // Empty text means success; each failure above returns its error text instead.
        return QString();
    }

    // Reads classes and syllabuses again from the database.
    bool reload()
    {
        session.mainDatabase() = fixture.database();
        return session.reloadSyllabi(true) && session.reloadClasses(true);
    }

    // Forgets the boxes recorded so far and answers each later one with the given button. The hook
    // keeps a pointer to this fixture, so it must be taken off before the fixture goes.
    void hookBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        boxes.clear();
        setMessageBoxHook([this, answer](const TMessageBoxRecord &r) {
            boxes << r.text;
            return answer;
        });
    }

    // Looked up on each call, so it follows a reload where a kept pointer would not.
    TClass *class1() const { return session.classes()->findNum(1); }

    QString pngPath(const QString &name) const
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name + QStringLiteral(".png");
    }
};
