#pragma once

#include "drills/levels/levelkeyset.h"
#include "drills/levels/levelstartnoterange.h"
#include "drills/topiclevel.h"

#include <QStringList>

// A level of the jazz chord-progression topic (S_JAZCHOPRO): the question
// types, the editor's filter for offering extracts, the instruments and bass
// styles, the keys and the extracts it uses (L_JAZHARMONY_PROG, by MIDIFILE).
class TSJazChoProLevel : public TTopicLevel
{
    Q_OBJECT
public:
    enum Instrument { Piano = 0, Bass = 1, Drums = 2 };

    explicit TSJazChoProLevel(QObject *parent = nullptr);

    bool questionTypes[2] = {true, false};  // 0 enter the chord symbols, 1 multiple choice
    bool showFirstChord = false;             // QUESTION_0_SHOWFIRST
    int variation = 10;                      // QUESTION_1_VARIATION, percent of the inner chords
    int progLength = 24;                     // PROG_LENGTH, 3 to 24
    bool major = true;
    bool minor = false;
    bool slash = false;
    bool groups[8] = {false, true, false, true, false, false, true, false};  // index = group - 1
    bool instruments[3] = {true, true, true};
    bool bassTwo = true;
    bool bassWalk = false;
    TLevelKeySet keySignatures;
    TLevelStartingPitch startingPitch;
    QStringList midiFiles;

    static const char *const questionColumns[2];
    static const char *const instrumentColumns[3];
    static QString groupColumn(int group) { return QStringLiteral("GROUP_%1").arg(group); }
    // The label of a group 1 to 8; empty outside.
    static QString groupLabel(int group);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;
};
