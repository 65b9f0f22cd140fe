#pragma once
// What the rhythm topic tests share: the audio facade on a recording output
// driven by a manual clock, the reference data and level helpers.

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QWidget>

#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "drills/levels/levelrhythm.h"
#include "drills/topiclevelbatch.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "sound/midi/timers.h"
#include "tests/support/firebirdfixture.h"
#include "theory/melodydata.h"
#include "theory/rhythmfragment.h"
#include "theory/timesig.h"
#include "widgets/forms.h"

struct TRhythmRig {
    TManualClock clock;
    TAudioSystem *audio = nullptr;
    TMidiOutputRecorder *out = nullptr;
    QList<TMessageBoxRecord> boxes;
    TMessageBoxHook previous;

    TRhythmRig()
    {
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([this] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        audio = TAudioSystem::instance();
        audio->midiPlay()->setManualClock(&clock);
        audio->openMidiOutput(nullptr);
        out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
    }
    ~TRhythmRig()
    {
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        setMessageBoxHook(previous);
    }
    TMidiPlay *player() const { return audio->midiPlay(); }
    // Runs the player up to ms in steps of 10 ms and delivers its queued signals.
    void runTo(qint64 ms)
    {
        for (qint64 t = clock.nowMs(); t <= ms; t += 10) {
            clock.setNow(t);
            player()->timerStep();
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
};

// Loads the time signatures, rhythm fragments and melody data of the fixture.
inline QString loadRhythmData(const QSqlDatabase &db)
{
    TTaskResult result;
    if (!timeSigData().readDB(result, db) || !rhythmFragments().load(result, db))
        return result.text();
    int rows = 0;
    return melodyData().load(db, rows).join(QLatin1Char('\n'));
}

// A rhythm row of a time signature with the given note values (duration, dotted, rest).
inline TLevelRhythmTimeSig *addRhythmRow(TLevelRhythm &block, TTimeSig timeSig, const QList<TDuration> &values,
                                         bool percussive, bool melodic)
{
    auto *row = new TLevelRhythmTimeSig;
    row->timeSig = timeSig;
    row->noteValues = values;
    row->playPercussive = percussive;
    row->playMelodic = melodic;
    block.timeSigItems.add(row);
    return row;
}

// The velocities of the music's note-ons (track 1), in order.
inline QList<int> musicVelocities(const TSMF &smf)
{
    QList<int> list;
    for (const TMidiEvent &e : smf.events)
        if (e.type == metNoteOn && e.trackNumber == 1 && e.data2() > 0)
            list << e.data2();
    return list;
}

// The supplied levels of a topic in syllabus 15, in order.
inline QList<int> suppliedLevels(const QSqlDatabase &db, int topicNum)
{
    QList<int> list;
    QSqlQuery q(db);
    q.exec(QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = %1 and SYLLABUS_NUM = 15 "
                          "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM").arg(topicNum));
    while (q.next())
        list << q.value(0).toInt();
    return list;
}

// Reads a level's row and its rhythm block; an error text, empty on success.
template <class Level>
QString readRhythmLevel(const QSqlDatabase &db, int levelNum, int topicNum, const QString &table, Level &level)
{
    TTaskResult r;
    TTopicLevelBatch batch(db);
    batch.addLevel(levelNum, topicNum, table);
    TSqlQuery row;
    if (!batch.fetch(r, false) || !batch.query(r, row, levelNum, table) || !row.next())
        return r.text().isEmpty() ? QStringLiteral("no row") : r.text();
    level.levelNum = levelNum;
    level.readValues(row);
    if (!level.readSubLevels(r, batch))
        return r.text();
    return QString();
}

// Saves a picture of the widget in the build tree for a person to look at.
inline void grabToBuildTree(QWidget *widget, const QString &name)
{
    const QString dir = QStringLiteral(SELVANE_BINARY_DIR) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
