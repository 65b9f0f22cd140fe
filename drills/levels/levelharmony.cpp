/*
 * Keeps the chord, vocabulary and cadence choices of a chord-progression level, moves them to and
 * from the database, checks them and hands them to the progression generator. The level's own
 * columns go through bindValues and readValues, while the lists of each tonality live in five
 * tables handled by readSubLevels and writeSubLevels. Call readValues before readSubLevels, since
 * it discards the tonalities. At generation time one tonality is drawn at random, and its lists
 * supply the vocabulary, chords and cadences together.
 */
#include "drills/levels/levelharmony.h"

#include "core/random.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "drills/topiclevel.h"
#include "drills/topiclevelbatch.h"
#include "theory/harmony.h"
#include "theory/harmonydata.h"

// The position in this array is also the slot in appliedChords: rows with kind 30 are read into
// slot 1, and slot 1 is written back as 30. A changed order would change which slot each stored
// kind lands in.
const std::array<int, 3> TLevelHarmonyTonality::appliedKinds{{13, 30, 19}};

namespace {

QString tonalityText(int tonality)
{
    // Everything other than major gets the text for minor, so the result is only right for those
    // two tonalities.
    if (tonality == TTonalityClass::tonMajor)
        return TLevelHarmonyTonality::tr("major");
    return TLevelHarmonyTonality::tr("minor");
}

} // namespace

// ---------------------------------------------------------------------------

THar_Vocab *TLevelHarmonyTonality::defaultVocab() const
{
    // Only tonalities 1 and 2 have a default vocabulary. Any other value gives null, which the
    // caller has to test for.
    if (tonality == 1)
        return harData().vocabByNum(10038);
    if (tonality == 2)
        return harData().vocabByNum(20038);
    return nullptr;
}

THar_Vocab *TLevelHarmonyTonality::vocab(bool useDefault) const
{
    if (useDefault)
        return defaultVocab();
    // randomIndex needs a list with entries, so a tonality without vocabulary groups returns null
    // instead.
    if (vocabGroups.isEmpty())
        return nullptr;
    return harData().vocabByNum(vocabGroups.at(randomIndex(vocabGroups.size())));
}

void TLevelHarmonyTonality::clear()
{
    // Empties the lists but keeps tonality and owner, so the item can stay in its level and be
    // filled again.
    chords.clear();
    for (int i = 0; i < 3; ++i)
        appliedChords[i].clear();
    vocabGroups.clear();
    internalCadences.clear();
    finalCadences.clear();
}

bool TLevelHarmonyTonality::hasAppliedChords() const
{
    for (int i = 0; i < 3; ++i)
        if (!appliedChords[i].isEmpty())
            return true;
    return false;
}

QString TLevelHarmonyTonality::check(int topicNum) const
{
    const QString name = tonalityText(tonality);
    // The number of cadences belongs to the whole level. An item not yet added to a level counts
    // as having one, so its internal cadences are not required.
    const int cadences = owner ? owner->numberCadences : 1;
    // Advanced topics are satisfied by ordinary or applied chords, whichever are present, and
    // their vocabulary groups are not examined. Other topics need ordinary chords and vocabulary
    // groups as well as cadences.
    if (TLevelHarmony::isAdvancedTopic(topicNum)) {
        if (chords.isEmpty() && !hasAppliedChords())
            return tr("You must select some chords for the tonality of %1.").arg(name);
        if (finalCadences.isEmpty())
            return tr("You must select one or more final cadence types for the tonality of %1.").arg(name);
        // Internal cadences are demanded only when the progression has more than one cadence: with
        // numberCadences at 3 an empty list is an error, with 1 it is accepted.
        if (cadences > 1 && internalCadences.isEmpty())
            return tr("You must select one or more internal cadence types for the tonality of %1.").arg(name);
        return QString();
    }
    if (chords.isEmpty())
        return tr("You haven't selected any chords for the tonality of %1.").arg(name);
    if (vocabGroups.isEmpty())
        return tr("You must select some chord vocabulary groups for the tonality of %1.").arg(name) + QLatin1Char('\n')
               + tr("If there are no vocabulary groups listed, then you will need to select other combinations of "
                    "chords.");
    if (finalCadences.isEmpty())
        return tr("You must select one or more final cadence types for the tonality of %1.").arg(name);
    if (cadences > 1 && internalCadences.isEmpty())
        return tr("You must select one or more internal cadence types for the tonality of %1.").arg(name);
    // This test does not depend on the number of cadences, so with a single cadence the list
    // passed here may be empty.
    if (harData().cadencesUseCadential64(internalCadences))
        return tr("The internal cadences that you have chosen for the tonality %1, all use the I64 chord.\n\nYou need "
                  "to choose some other cadences, to ensure that we can generate the progression correctly.\nThis is "
                  "because I64 cadences can have problems with rhythmic placement.")
            .arg(name);
    // Comes last because it compares the lists with each other; by now the groups and the final
    // cadences are known to have entries.
    if (!harData().vocabFitsCadenceLists(vocabGroups, internalCadences, finalCadences))
        return tr("You have chosen certain chord vocabulary groups without selecting cadences that can be used in "
                  "those groups for the tonality %1.\n\nAn example would be if you have chosen a chord vocab group of "
                  "'IV I', and only have a final cadence of 'V - I' selected.\n\nYou need to either select more "
                  "cadences which have chords that belong to your chosen chord vocab groups, or deselect some chord "
                  "vocab groups.")
            .arg(name);
    return QString();
}

// ---------------------------------------------------------------------------

TLevelHarmony::~TLevelHarmony()
{
    clear();
}

void TLevelHarmony::clear()
{
    // The level owns these items, so they are deleted before the list drops its pointers. Pointers
    // obtained earlier from tonality() are invalid afterwards.
    qDeleteAll(tonalities);
    tonalities.clear();
}

int TLevelHarmony::indexOfTonality(int value) const
{
    for (int i = 0; i < tonalities.size(); ++i)
        if (tonalities.at(i)->tonality == value)
            return i;
    return -1;
}

// Finds the item for this tonality or creates and adds an empty one. Use indexOfTonality to ask
// whether it exists, because an added item counts as selected in bindValues and check.
TLevelHarmonyTonality *TLevelHarmony::tonality(int value)
{
    const int i = indexOfTonality(value);
    if (i >= 0)
        return tonalities.at(i);
    auto *item = new TLevelHarmonyTonality;
    item->tonality = value;
    addTonality(item);
    return item;
}

// Takes ownership of the item, which must not belong to another level. The back pointer lets the
// item's check read numberCadences. Duplicates are not looked for, and indexOfTonality would find
// only the first.
void TLevelHarmony::addTonality(TLevelHarmonyTonality *item)
{
    item->owner = this;
    tonalities.append(item);
}

void TLevelHarmony::bindValues(TSqlQuery &query, int topicNum) const
{
    query.bindInt(QStringLiteral(":CS_ROMAN"), csRoman);
    query.bindBool(QStringLiteral(":CS_FIGURED_BASS"), csFiguredBass);
    keySet.bindValues(query);
    query.bindBool(QStringLiteral(":LENGTH_BAR"), lengthInBars);
    query.bindInt(QStringLiteral(":NUMBER_BAR"), numberBar);
    query.bindInt(QStringLiteral(":NUMBER_CHORD"), numberChord);
    query.bindInt(QStringLiteral(":NUMBER_CADENCES"), numberCadences);
    query.bindInt(QStringLiteral(":TEMPO_SIMP"), tempoSimple);
    // The member holds a time signature code, but the column stores that signature's timeSigNum.
    // readValues turns the number back into a code and uses tsNone for a number it does not know.
    query.bindInt(QStringLiteral(":TIME_SIGNATURE"), timeSigData().timeSigItem(timeSignature).timeSigNum);
    startingPitch.bindValue(query, false);
    if (isAdvancedTopic(topicNum)) {
        // Both flags are derived from which tonalities are present. They are not read back;
        // readSubLevels rebuilds the tonalities from the table rows.
        query.bindBool(QStringLiteral(":MAJOR"), indexOfTonality(1) >= 0);
        query.bindBool(QStringLiteral(":MINOR"), indexOfTonality(2) >= 0);
        query.bindBool(QStringLiteral(":VOCAB_USEALL"), false);
        query.bindBool(QStringLiteral(":CADENCE_INTERNAL_USEANY"), true);
        query.bindBool(QStringLiteral(":CADENCE_FINAL_USEANY"), true);
    }
}

void TLevelHarmony::readValues(const TSqlQuery &query, int)
{
    csRoman = query.valueInt(QStringLiteral("CS_ROMAN"));
    csFiguredBass = query.valueBool(QStringLiteral("CS_FIGURED_BASS"));
    keySet.readValues(query);
    lengthInBars = query.valueBool(QStringLiteral("LENGTH_BAR"));
    numberBar = query.valueInt(QStringLiteral("NUMBER_BAR"));
    numberChord = query.valueInt(QStringLiteral("NUMBER_CHORD"));
    numberCadences = query.valueInt(QStringLiteral("NUMBER_CADENCES"));
    tempoSimple = query.valueInt(QStringLiteral("TEMPO_SIMP"));
    timeSignature = timeSigData().timeSigCodes.value(query.valueInt(QStringLiteral("TIME_SIGNATURE")),
                                                      TTimeSigClass::tsNone);
    startingPitch.readValue(query, false);
    // The tonalities still describe the level held before, so they are dropped here and
    // readSubLevels must follow to fill them.
    clear();
}

bool TLevelHarmony::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch, int levelNum, int)
{
    // Clearing here as well means that a repeated call does not append the same rows twice.
    clear();
    struct Table
    {
        const char *name;
        const char *column;
        int kind; // 0 chords, 1 applied, 2 internal, 3 final, 4 vocabularies
    };
    // The kind pairs each table with a case of the switch below, so the two must be changed
    // together.
    static const Table tables[] = {{"L_HARMONY_CHORD", "CHORD_NUM", 0},
                                   {"L_HARMONY_APPCHORD", "CHORD_NUM", 1},
                                   {"L_HARMONY_CAD_INTERNAL", "SEQUENCE_NUM", 2},
                                   {"L_HARMONY_CAD_FINAL", "SEQUENCE_NUM", 3},
                                   {"L_HARMONY_VOCAB", "VOCAB_NUM", 4}};
    for (const Table &t : tables) {
        TSqlQuery q;
        if (!batch.query(result, q, levelNum, QLatin1String(t.name)))
            return false;
        while (q.next()) {
            // The first row of a tonality creates its item. A tonality without rows in these five
            // tables therefore does not appear after loading.
            TLevelHarmonyTonality *item = tonality(q.valueInt(QStringLiteral("TONALITY")));
            const int value = q.valueInt(QLatin1String(t.column));
            switch (t.kind) {
            case 0: item->chords.append(value); break;
            case 1: {
                const int kind = q.valueInt(QStringLiteral("APPLIED_CHORD"));
                // Turns the stored kind into its slot, for example 19 into slot 2. A kind that is
                // not in appliedKinds matches no slot and its chord is left out.
                for (int i = 0; i < 3; ++i)
                    if (TLevelHarmonyTonality::appliedKinds[i] == kind)
                        item->appliedChords[i].append(value);
                break;
            }
            case 2: item->internalCadences.append(value); break;
            case 3: item->finalCadences.append(value); break;
            default: item->vocabGroups.append(value); break;
            }
        }
    }
    return true;
}

bool TLevelHarmony::writeSubLevels(TTaskResult &result, const QSqlDatabase &db, int levelNum, int) const
{
    // The position in this list selects the case in the switch below: index 0 writes chords and
    // index 4 vocabulary groups.
    const QStringList tables{"L_HARMONY_CHORD", "L_HARMONY_APPCHORD", "L_HARMONY_CAD_INTERNAL", "L_HARMONY_CAD_FINAL",
                             "L_HARMONY_VOCAB"};
    // All five tables are emptied before the first insert, so entries removed from the lists also
    // disappear from the database.
    for (const QString &t : tables)
        if (!subLevelDelete(result, db, levelNum, t))
            return false;
    for (int k = 0; k < tables.size(); ++k) {
        TSqlQuery q(db);
        if (!q.prepareInsert(result, tables.at(k)))
            return false;
        q.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), levelNum);
        // Rebinds one column and runs the prepared insert. The level number and tonality keep the
        // values bound outside.
        auto insert = [&](const QString &column, int value) {
            q.bindInt(column, value);
            return q.exec(result);
        };
        for (const TLevelHarmonyTonality *item : tonalities) {
            q.bindInt(QStringLiteral(":TONALITY"), item->tonality);
            // Once an insert fails, ok stays false and the remaining values are skipped without
            // touching the database; the test after the switch then ends the write.
            bool ok = true;
            switch (k) {
            case 0:
                for (int c : item->chords)
                    ok = ok && insert(QStringLiteral(":CHORD_NUM"), c);
                break;
            case 1:
                for (int i = 0; i < 3 && ok; ++i) {
                    const bool known = item->tonality == 1 || item->tonality == 2;
                    q.bindInt(QStringLiteral(":APPLIED_CHORD"), known ? TLevelHarmonyTonality::appliedKinds[i] : -1);
                    for (int c : item->appliedChords[i])
                        ok = ok && insert(QStringLiteral(":CHORD_NUM"), c);
                }
                break;
            case 2:
                for (int s : item->internalCadences)
                    ok = ok && insert(QStringLiteral(":SEQUENCE_NUM"), s);
                break;
            case 3:
                for (int s : item->finalCadences)
                    ok = ok && insert(QStringLiteral(":SEQUENCE_NUM"), s);
                break;
            default:
                for (int v : item->vocabGroups)
                    ok = ok && insert(QStringLiteral(":VOCAB_NUM"), v);
                break;
            }
            if (!ok)
                return false;
        }
    }
    return true;
}

// Returns the first problem found, or an empty string. The key signatures and the presence of a
// tonality come first, then each tonality's own check in list order.
QString TLevelHarmony::check(int topicNum) const
{
    if (keySet.selectedCount() == 0)
        return tr("You must select at least one key signature!");
    if (tonalities.isEmpty())
        return tr("You must select at least one tonality!");
    for (const TLevelHarmonyTonality *item : tonalities) {
        const QString text = item->check(topicNum);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

void TLevelHarmony::setGeneratorOptions(THar_Harmony &harmony, int caller, bool flagA, bool flagB) const
{
    THar_Parameters p;
    // flagA does two things: it marks the parameters as advanced and, further down, makes vocab()
    // use the default vocabulary instead of a random group.
    p.advanced = flagA;
    p.anacrusis = false;
    p.aural = caller != 0;
    p.cadences = numberCadences;
    p.labelStyle.kind = extraValue;
    p.labelStyle.form = csRoman;
    p.labelStyle.firstStyle = csFiguredBass;
    p.labelStyle.spare = false;
    p.lengthInBars = lengthInBars;
    // The length is counted in the unit chosen by lengthInBars: with numberBar 8 and numberChord 5
    // it is 8 when true and 5 when false.
    p.length = lengthInBars ? numberBar : numberChord;
    p.timeSignature = timeSignature;
    p.voiceLeading = true;
    if (flagB)
        p.levelOption = 0;
    harmony.setParameters(p);
    // Without a tonality the harmony has received its parameters, but no key, vocabulary or
    // cadences from here.
    if (tonalities.isEmpty())
        return;
    // One draw serves all the calls below. Drawing again for the vocabulary or the cadences could
    // mix the lists of two tonalities.
    const TLevelHarmonyTonality *item = tonalities.at(randomIndex(tonalities.size()));
    // The signature is drawn without regard to tonality, which is added from the item: (3, true)
    // with tonality 2 asks for the minor key with three sharps.
    const QPair<int, bool> signature = keySet.randomKeySignature();
    harmony.setKey(TKey(item->tonality, signature.first, signature.second));
    // With no vocabulary the item's chords are not passed on either, since both go through the
    // same call.
    if (THar_Vocab *vocab = item->vocab(flagA))
        harmony.setVocab(vocab, item->chords);
    harmony.setCadences(item->internalCadences, item->finalCadences);
}
