/*
 * Provides four topic objects that share one class and differ just in number and code string, and
 * each acts as a factory for its drill, level, drill form and level editor. The objects have
 * static storage, so their addresses stay valid for the whole run once registerHarmonyTopics has
 * handed them over. The same call installs the chord namer through which scores obtain their chord
 * texts.
 */
#include "topics/harmony/choprotopic.h"

#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprodrillform.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/choproleveleditor.h"

#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "theory/chord.h"
#include "theory/harmonydata.h"
#include "theory/jazzchord.h"

namespace {
TChoProTopic g_advChoPro(219, "S_ADVCHOPRO");
TChoProTopic g_advParDic(248, "S_ADVPARDIC");
TChoProTopic g_choPro(213, "S_CHOPRO");
TChoProTopic g_parDic(249, "S_PARDIC");
}

// A number outside the four known ones yields the 213 topic, so a caller always gets a usable
// reference.
TChoProTopic &choProTopic(int number)
{
    switch (number) {
    case 219: return g_advChoPro;
    case 248: return g_advParDic;
    case 249: return g_parDic;
    default: return g_choPro;
    }
}

namespace {
// Figured chord symbols of scores take their text from the harmony labels,
// jazz symbols from their root, chord type and slash bass in the score's key
// (the name map, keyed by chord number, replaces built-in suffixes); a jazz
// symbol without a known chord keeps the text it carries.
class THarmonyChordNamer final : public INotationChordNamer
{
public:
    QString jazzText(const TNotationBarChord &chord, const TKey &key, const QMap<QString, QString> &nameMap) override
    {
        TJazzChord jazz;
        jazz.chordType = TChordData::instance().chords.chordByNum(chord.chordNumber);
        if (!jazz.chordType)
            return chord.text;
        jazz.root = TScaDeg(chord.jazzRootDegree, chord.jazzRootAccidental);
        jazz.bass = TScaDeg(chord.jazzSlashDegree, chord.jazzSlashAccidental);
        QMap<int, QString> suffixes;
        // Keys arrive as strings; one that does not parse as an integer is skipped, so "12"
        // becomes 12 while "x" is dropped.
        for (auto it = nameMap.constBegin(); it != nameMap.constEnd(); ++it) {
            bool ok = false;
            const int number = it.key().toInt(&ok);
            if (ok)
                suffixes.insert(number, it.value());
        }
        const QString text = jazz.symbolText(key, suffixes, false);
        return text.isEmpty() ? chord.text : text;
    }
    QString figuredText(int chordNumber, int naming1, int naming2, int tonality) override
    {
        THar_LabelStyle style;
        style.form = naming1;
        // Only a second naming value of 0 selects the first style; every other value turns it off.
        style.firstStyle = naming2 == 0;
        return harData().chordLabel(chordNumber, true, style, tonality);
    }
};
} // namespace

void registerHarmonyTopics()
{
    // Static, so the pointer given to setChordNamer remains valid after this function returns.
    static THarmonyChordNamer namer;
    TNotationScore::setChordNamer(&namer);
    registerTopic(&g_advChoPro);
    registerTopic(&g_advParDic);
    registerTopic(&g_choPro);
    registerTopic(&g_parDic);
}

TChoProTopic::TChoProTopic(int number, const char *code) : TRegisteredTopic(number, code) {}

TDrill *TChoProTopic::createDrill(QObject *parent)
{
    return new TChoProDrill(this, parent);
}

TTopicLevel *TChoProTopic::createLevel()
{
    return new TChoProLevel;
}

TDrillForm *TChoProTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    // The cast gives null for a drill of another class, and the form then receives that null.
    return new TChoProDrillForm(qobject_cast<TChoProDrill *>(drill), parent);
}

QWidget *TChoProTopic::createLevelEditor(QWidget *parent)
{
    return new TSChoProLevelEditor(parent);
}
