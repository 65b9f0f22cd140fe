#pragma once

// What a drill needs of the student's class, of the student and of the
// syllabus it runs in. The class, user and syllabus records of the courses
// and users libraries implement these; a drill never sees those records.

#include <QSqlDatabase>
#include <QString>

class TDrillOptions;
class TLevelList;
class TPitchRange;
class TTaskResult;

// The class thresholds a drill runs under for its topic.
struct TDrillThresholds {
    int PERC_UP = 80;
    int PERC_DOWN = 30;
    int MIN_ATTEMPTED = 15;
    bool TOPIC_ACTIVE = true;
    int TIME_ALLOWED = 0;
    int NUMRETRIES = 1;
};

class IDrillClass
{
public:
    virtual ~IDrillClass();
    // Sets the class's thresholds and, for a topic, what the class's row of
    // the topic holds; what the class does not set stays as it was.
    virtual void applyDrillThresholds(TDrillThresholds &thresholds, bool forTopic, int topicNum) const = 0;
    virtual int drillSyllabusNum() const = 0;
    // Whether the class moves students between levels by their scores.
    virtual bool changesLevels() const = 0;
    // Whether the class lets its students answer with the device (TAnswerDevices::Device).
    virtual bool allowsAnswerDevice(int device) const = 0;
    // The lowest level of the topic the class starts at in the syllabus, 0 for none.
    virtual int minimumLevel(int topicNum, int syllabusNum) const = 0;
};

class IDrillStudent
{
public:
    virtual ~IDrillStudent();
    virtual int drillUserNum() const = 0;
    virtual TPitchRange voiceRange() const = 0;
    // The voice the student sings: 3 soprano, 2 alto, 1 tenor, 0 bass.
    virtual int voiceType() const = 0;
    // The level the student reached in the topic of the syllabus, 0 for none.
    virtual int progressLevel(int syllabusNum, int topicNum) const = 0;
    virtual bool showsCorrectFeedback() const = 0;
    // Keeps the choice in the record and writes it to the database.
    virtual bool storeShowCorrectFeedback(TTaskResult &result, QSqlDatabase db, bool show) = 0;
};

class IDrillSyllabus
{
public:
    virtual ~IDrillSyllabus();
    virtual int drillSyllabusNum() const = 0;
    virtual QString drillSyllabusName() const = 0;
    virtual const TDrillOptions &drillSyllabusOptions() const = 0;
    // The syllabus's levels of the topic, null when it has none.
    virtual const TLevelList *drillTopicLevels(int topicNum) const = 0;
};
