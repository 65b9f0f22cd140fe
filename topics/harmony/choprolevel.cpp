/*
 * Holds the answer and display options of one chord-progression level and moves them between
 * memory and a query, leaving the shared harmony settings to its harmony member. Both readValues()
 * and setDefaults() derive voiceOptionsApply from topicNum, so the topic number must be set before
 * either runs. The five elements are walked in TChoProElement order, and that index selects their
 * column suffix and their display name. Harmony data kept in sub-levels travels separately,
 * through readSubLevels() and writeSubLevels().
 */
#include "topics/harmony/choprolevel.h"

#include "database/sqlquery.h"
#include "theory/timesig.h"

#include <QCoreApplication>

// The array order must match TChoProElement. Callers put an option prefix in front: ceTenor is 1,
// which gives "TENOR" and so the column "ENTER_TENOR".
QString elementColumnSuffix(int element)
{
    static const char *const suffixes[] = {"BASS", "TENOR", "ALTO", "SOPRANO", "CHORDS"};
    return element >= 0 && element < ceCount ? QString::fromLatin1(suffixes[element]) : QString();
}

QString elementDisplayName(int element)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("TChoProLevel", "Bass"),
                                        QT_TRANSLATE_NOOP("TChoProLevel", "Tenor"),
                                        QT_TRANSLATE_NOOP("TChoProLevel", "Alto"),
                                        QT_TRANSLATE_NOOP("TChoProLevel", "Soprano"),
                                        QT_TRANSLATE_NOOP("TChoProLevel", "Chord Names")};
    // The strings are only marked for translation above and are looked up on each call, so a
    // language change takes effect without rebuilding the table.
    return element >= 0 && element < ceCount ? QCoreApplication::translate("TChoProLevel", names[element])
                                             : QString();
}

TChoProLevel::TChoProLevel(QObject *parent) : TTopicLevel(parent) {}

bool TChoProLevel::isProgressionTopic(int topicNum)
{
    return topicNum == 213 || topicNum == 219 || topicNum == 248 || topicNum == 249;
}

// Returns the message of the first rule broken, testing question types, then the elements from
// bass to chord names, then the harmony block, whose result is returned as it is.
QString TChoProLevel::check()
{
    if (!questionTypes[0] && !questionTypes[1] && !questionTypes[2])
        return tr("You must select at least one question type!");
    if (voiceOptionsApply) {
        int entered = 0;
        for (int i = 0; i < ceCount; ++i) {
            const TChoProElementOptions &e = elements[i];
            if (!e.enter && !e.show && !e.hide) {
                if (i == ceChords)
                    return tr("You must select Enter, Show or Hide for Chord Names.");
                return tr("You must select Enter, Show or Hide for %1 voice.").arg(elementDisplayName(i));
            }
            if (e.enter)
                ++entered;
        }
        // Having a choice for every element is not enough: with all five on Show or Hide, entered
        // stays 0 and the student would have nothing to answer.
        if (entered == 0)
            return tr("You must select Enter for at least one voice or Chord Names.");
    }
    return harmony.check(topicNum);
}

// Changes the level as well as the query: after this call at least one question type is set, so a
// later check() no longer reports that none is selected.
void TChoProLevel::bindValues(TSqlQuery &query)
{
    // No editor offers the question types: a level stored with none keeps the first.
    if (!questionTypes[0] && !questionTypes[1] && !questionTypes[2])
        questionTypes[0] = true;
    query.bindBool(QStringLiteral("QUESTION_1"), questionTypes[0]);
    query.bindBool(QStringLiteral("QUESTION_2"), questionTypes[1]);
    query.bindBool(QStringLiteral("QUESTION_3"), questionTypes[2]);
    query.bindBool(QStringLiteral(":ANSWER_PLAYBACK"), answerPlayback);
    query.bindBool(QStringLiteral(":DISPLAY_FIRST_CHORD"), displayFirstChord);
    query.bindBool(QStringLiteral(":DISPLAY_FIRST_NOTE"), displayFirstNote);
    for (int i = 0; i < ceCount; ++i) {
        const QString suffix = elementColumnSuffix(i);
        query.bindBool(QStringLiteral(":ENTER_") + suffix, elements[i].enter);
        query.bindBool(QStringLiteral(":SHOW_") + suffix, elements[i].show);
        query.bindBool(QStringLiteral(":HIDE_") + suffix, elements[i].hide);
    }
    harmony.bindValues(query, topicNum);
}

// Flags are only switched on here, never cleared, so each element ends with a single choice only
// if all flags were false beforehand, as they are in a new object.
void TChoProLevel::setDefaults()
{
    voiceOptionsApply = isProgressionTopic(topicNum);
    if (isPartDictation(topicNum)) {
        elements[ceSoprano].enter = true;
        elements[ceAlto].show = true;
        elements[ceTenor].show = true;
        elements[ceBass].enter = true;
        elements[ceChords].show = true;
    } else {
        for (int i = ceBass; i <= ceSoprano; ++i)
            elements[i].hide = true;
        elements[ceChords].enter = true;
    }
}

void TChoProLevel::readValues(const TSqlQuery &query)
{
    voiceOptionsApply = isProgressionTopic(topicNum);
    questionTypes[0] = query.valueBool(QStringLiteral("QUESTION_1"));
    questionTypes[1] = query.valueBool(QStringLiteral("QUESTION_2"));
    questionTypes[2] = query.valueBool(QStringLiteral("QUESTION_3"));
    answerPlayback = query.valueBool(QStringLiteral("ANSWER_PLAYBACK"));
    displayFirstChord = query.valueBool(QStringLiteral("DISPLAY_FIRST_CHORD"));
    displayFirstNote = query.valueBool(QStringLiteral("DISPLAY_FIRST_NOTE"));
    for (int i = 0; i < ceCount; ++i) {
        const QString suffix = elementColumnSuffix(i);
        elements[i].enter = query.valueBool(QStringLiteral("ENTER_") + suffix);
        elements[i].show = query.valueBool(QStringLiteral("SHOW_") + suffix);
        elements[i].hide = query.valueBool(QStringLiteral("HIDE_") + suffix);
    }
    // The harmony block has to be read first, because the metre check below corrects the value it
    // has just loaded.
    harmony.readValues(query, topicNum);
    // Progressions are written in 2/4, 3/4 or 4/4; anything else reads as 4/4.
    const int ts = harmony.timeSignature;
    if (ts != TTimeSigClass::ts24 && ts != TTimeSigClass::ts34 && ts != TTimeSigClass::ts44)
        harmony.timeSignature = TTimeSigClass::ts44;
}

bool TChoProLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    return harmony.readSubLevels(result, batch, levelNum, topicNum);
}

bool TChoProLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return harmony.writeSubLevels(result, db, levelNum, topicNum);
}
