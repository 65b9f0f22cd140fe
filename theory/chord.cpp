/*
 * Keeps the chords in memory and moves them to and from the database. TChordData::load reads the
 * contexts and chords first, then hangs voicings, symbols and context links on the chords, and
 * finally translates the supplied texts. Chords point to the shared contexts, so both collections
 * are replaced together. Saving runs from saveChords through TChord::save, which rewrites child
 * rows and compares the links with a snapshot; drill option rows follow for the symbol numbers
 * that nextChordSymbolNum handed out. Stored and shown texts are kept apart so that a translation
 * is not saved as if the user had typed it.
 */
#include "theory/chord.h"

#include "core/localetext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>
#include <QSqlDatabase>
#include <algorithm>

#include "core/utilities.h"
#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "core/random.h"
#include "theory/playnote.h"

namespace {

// Content-text columns of the chord table (see database/contenttext.cpp).
const int CONTENT_CHORD_DESC = 1;
const int CONTENT_CHORD_NAME = 2;

// Gives the validation messages a tr() in the "TChord" translation context without making TChord a
// QObject. The context name is part of the lookup key, so renaming it would lose the existing
// translations.
struct TChordTexts
{
    Q_DECLARE_TR_FUNCTIONS(TChord)
};

// Compares the context number and the nonStandard flag, so a link whose flag was switched counts
// as a different link.
bool linkIn(const TChordContextLink &link, const TChordContextLinks &list)
{
    for (const TChordContextLink &other : list)
        if (other.contextNum() == link.contextNum() && other.nonStandard == link.nonStandard)
            return true;
    return false;
}

// Looks at the context number alone. saveContextLinks uses it to find dropped contexts, where a
// switched flag must not count as a removal.
bool contextNumIn(int contextNum, const TChordContextLinks &list)
{
    for (const TChordContextLink &other : list)
        if (other.contextNum() == contextNum)
            return true;
    return false;
}

} // namespace

// ---- Contexts

QString TChordContext::degreeText() const
{
    // The degree comes first and the accidental after a space: degree 7 with accidental -1 gives
    // "7 b". An accidental outside -2 to 2, like 0, adds nothing.
    QString text = QString::number(degree.scaleDegree);
    switch (degree.accidental) {
    case 1: text += QLatin1String(" #"); break;
    case 2: text += QLatin1String(" ##"); break;
    case -1: text += QLatin1String(" b"); break;
    case -2: text += QLatin1String(" bb"); break;
    default: break;
    }
    return text;
}

int TChordContextList::indexOfContext(int chordContextNum) const
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->chordContextNum == chordContextNum)
            return i;
    return -1;
}

TChordContext *TChordContextList::contextByNum(int chordContextNum) const
{
    const int i = indexOfContext(chordContextNum);
    return i < 0 ? nullptr : items.at(i);
}

// An owning list makes its own copies, while a non-owning one shares the other list's pointers and
// depends on their owner staying alive. The other list must not be this one, because it is read
// after the clear.
void TChordContextList::assignFrom(const TChordContextList &other)
{
    clear();
    for (TChordContext *c : other)
        add(ownsItems ? new TChordContext(*c) : c);
}

// Compares the links regardless of order: equal sizes plus every link of the first found in the
// second. This one-way check relies on neither list holding the same link twice.
bool sameContextLinks(const TChordContextLinks &a, const TChordContextLinks &b)
{
    if (a.size() != b.size())
        return false;
    for (const TChordContextLink &link : a)
        if (!linkIn(link, b))
            return false;
    return true;
}

void sortContextLinks(TChordContextLinks &links)
{
    std::stable_sort(links.begin(), links.end(), [](const TChordContextLink &x, const TChordContextLink &y) {
        // Standard links come before non-standard ones, whatever their degree. setDefaultContexts
        // falls back on the first link, so this order also decides which context that is.
        if (x.nonStandard != y.nonStandard)
            return !x.nonStandard;
        const TChordContext *a = x.context;
        const TChordContext *b = y.context;
        // Links without a context go last within their group. Two such links compare as equal,
        // which keeps the ordering valid for the sort and avoids reading through a null pointer
        // below.
        if (!a || !b)
            return a && !b;
        if (a->degree.scaleDegree != b->degree.scaleDegree)
            return a->degree.scaleDegree < b->degree.scaleDegree;
        // Flats have negative accidentals, so on the same degree -1 sorts before 0 and 0 before 1.
        if (a->degree.accidental != b->degree.accidental)
            return a->degree.accidental < b->degree.accidental;
        return a->tonality < b->tonality;
    });
}

// ---- Voicings and symbols

int TChordVoicingList::enabledCount() const
{
    int n = 0;
    for (TChordVoicing *v : items)
        if (v->enabled)
            ++n;
    return n;
}

void TChordVoicingList::assignFrom(const TChordVoicingList &other)
{
    clear();
    for (TChordVoicing *v : other)
        add(ownsItems ? new TChordVoicing(*v) : v);
}

// Both numbers form the key: symbol 3 of chord 12 gives "12,3".
QString TChordSymbol::keyText() const
{
    return QStringLiteral("%1,%2").arg(chordNum).arg(symbolNum);
}

void TChordSymbol::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":CHORD_NUM"), chordNum);
    query.bindInt(QStringLiteral(":SYMBOL_NUM"), symbolNum);
    if (!keyOnly)
        query.bindString(QStringLiteral(":SYMBOL"), symbol);
}

void TChordSymbolList::assignFrom(const TChordSymbolList &other)
{
    clear();
    for (TChordSymbol *s : other)
        add(ownsItems ? new TChordSymbol(*s) : s);
}

// Picks at random among the symbols the selection enables, so repeated calls can return different
// texts for the same chord. The result is empty when none is enabled.
QString TChordSymbolList::symbolText(const TChordSymbolOptions &selection) const
{
    QList<TChordSymbol *> enabled;
    for (TChordSymbol *s : items)
        if (selection.isEnabled(s->symbolNum))
            enabled.append(s);
    if (enabled.isEmpty())
        return QString();
    return enabled.at(randomIndex(enabled.size()))->symbol;
}

// ---- Chord

TChord::TChord() = default;

// The three lists are first built with the same ownership as their originals, because assignFrom
// reads that flag to choose between copying the items and sharing them. Context links are copied
// as they are, so both chords point to the same contexts. A new field has to be added to this list
// by hand or copies will lack its value.
TChord::TChord(const TChord &other)
    : TDataRecord(other),
      selectedContexts(other.selectedContexts.owns()),
      chordName(other.chordName),
      storedName(other.storedName),
      chordNameClassical(other.chordNameClassical),
      chordNameJazz(other.chordNameJazz),
      chordNum(other.chordNum),
      jazzTonality(other.jazzTonality),
      jazzExtension(other.jazzExtension),
      jazzUiGroup(other.jazzUiGroup),
      jazzTonalityAlterGroup(other.jazzTonalityAlterGroup),
      notes(other.notes),
      chordDesc(other.chordDesc),
      storedDescription(other.storedDescription),
      editable(other.editable),
      chorec(other.chorec),
      defaultContextMajor(other.defaultContextMajor),
      defaultContextMinor(other.defaultContextMinor),
      availableContexts(other.availableContexts),
      savedContexts(other.savedContexts),
      symbols(other.symbols.owns()),
      voicings(other.voicings.owns())
{
    selectedContexts.assignFrom(other.selectedContexts);
    symbols.assignFrom(other.symbols);
    voicings.assignFrom(other.voicings);
}

TChord::~TChord() = default;

// Symbols are records with their own state. Counting them here lets save get past its early return
// when only a symbol was changed.
bool TChord::isModified() const
{
    return TDataRecord::isModified() || symbols.isModified();
}

void TChord::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":CHORD_NUM"), chordNum);
    if (keyOnly)
        return;
    query.bindString(QStringLiteral(":CHORD_NAME"), nameToSave());
    query.bindString(QStringLiteral(":NOTES_MP"), notes);
    query.bindInt(QStringLiteral(":JAZZ_TONALITY"), jazzTonality);
    query.bindInt(QStringLiteral(":JAZZ_EXTENSION"), jazzExtension);
    query.bindInt(QStringLiteral(":JAZZ_UI_GROUP"), jazzUiGroup);
    query.bindInt(QStringLiteral(":JAZZ_TONALITY_ALTER_GROUP"), jazzTonalityAlterGroup);
    query.bindString(QStringLiteral(":CHORD_DESC"), descriptionToSave());
    query.bindBool(QStringLiteral(":CHOREC"), chorec);
    query.bindBool(QStringLiteral(":EDITABLE"), editable);
    query.bindInt(QStringLiteral(":DEFAULT_CONTEXT_MAJOR"), defaultContextMajor, true, 0);
    query.bindInt(QStringLiteral(":DEFAULT_CONTEXT_MINOR"), defaultContextMinor, true, 0);
}

// Undoes the translation for a supplied chord: if the shown name still equals the translation of
// the stored one, the user did not change it and the stored text is written back. Otherwise the
// translation would replace the stored text, and the next load would look up a translation for
// already translated text. A name that differs is an edit and is saved as shown.
QString TChord::nameToSave() const
{
    if (isStockRecordNum(chordNum) && chordName == translateContentText(CONTENT_CHORD_NAME, storedName))
        return storedName;
    return chordName;
}

// Same rule as for chord names, but decided by the voicing's own editable flag, since a voicing
// has no stock number range to test here.
QString TChordVoicing::nameToSave() const
{
    if (!editable && voicingName == translateContentText(ccChordVoicingName, storedName))
        return storedName;
    return voicingName;
}

QString TChord::descriptionToSave() const
{
    if (isStockRecordNum(chordNum)
        && chordDesc == translateContentText(CONTENT_CHORD_DESC, storedDescription))
        return storedDescription;
    return chordDesc;
}

bool TChord::deleteChildRows(TTaskResult &result, TSqlQuery &query)
{
    // The drill options go first because the subselect finds their symbol numbers through
    // C_CHORD_SYMBOL. Once the chord's symbol rows are deleted it would match nothing and the
    // option rows would be left behind.
    if (!query.prepare(result, QStringLiteral(
                                   "delete from G_DRILL_CHORD_SYMBOL where SYMBOL_NUM in "
                                   "(select SYMBOL_NUM from C_CHORD_SYMBOL where CHORD_NUM = :CHORD_NUM)")))
        return false;
    query.bindInt(QStringLiteral(":CHORD_NUM"), chordNum);
    if (!query.exec(result))
        return false;
    static const char *const tables[] = {"C_CHORD_SYMBOL", "C_CHORD_USER", "C_CHORD_VOICING",
                                         "C_CHORD_CONTEXT_L", "C_CHORDSCALE_RELATION"};
    for (const char *table : tables)
        if (!query.deleteWhere(result, QLatin1String(table), QStringLiteral("CHORD_NUM"), chordNum))
            return false;
    return true;
}

// Writes the chord's own row and then, if anything was modified, its user names, voicings, symbols
// and context links. It stops at the first failure and returns false, with the steps before it
// already run on the connection.
bool TChord::save(TTaskResult &result, TSqlQuery &query)
{
    // Both flags are read before the base class saves, so the steps below go by the chord's state
    // on entry.
    const bool wasModified = isModified();
    const bool wasDeleted = deleted;
    // A deleted chord takes every row that names it, and its symbols' drill
    // options, with it before its own row goes.
    if (wasDeleted && !isNew && !deleteChildRows(result, query)) {
        result.setMessage(result.message() + QLatin1Char('\n') + tableName() + QStringLiteral(" key=") + keyText());
        return false;
    }
    // Worked out before the save and stored only after it succeeds. From then on storedName and
    // storedDescription match the row, which the comparison in nameToSave and descriptionToSave
    // depends on next time.
    const QString nameSaved = nameToSave();
    const QString descriptionSaved = descriptionToSave();
    if (!TDataRecord::save(result, query))
        return false;
    // The child rows were removed above, so nothing further may be written for a deleted chord.
    if (wasDeleted)
        return true;
    storedName = nameSaved;
    storedDescription = descriptionSaved;
    if (!wasModified)
        return true;
    if (!saveUserNames(result, query) || !saveVoicings(result, query))
        return false;
    if (!symbols.save(result, query))
        return false;
    // The links have no modified flag of their own; a difference from the snapshot shows that they
    // need saving.
    if (sameContextLinks(availableContexts, savedContexts))
        return true;
    if (!saveContextLinks(result, query))
        return false;
    // The snapshot moves on only after the rows were written, so that it keeps describing the
    // database.
    savedContexts = availableContexts;
    return true;
}

bool TChord::saveUserNames(TTaskResult &result, TSqlQuery &query)
{
    if (!query.prepareInsert(result, QStringLiteral("C_CHORD_USER"), true))
        return false;
    query.bindInt(QStringLiteral(":CHORD_NUM"), chordNum);
    query.bindString(QStringLiteral(":CHORD_NAME_CLASSICAL"), chordNameClassical);
    query.bindString(QStringLiteral(":CHORD_NAME_JAZZ"), chordNameJazz);
    return query.exec(result);
}

// Replaces the whole set: old rows are deleted and the current voicings inserted. This is how
// voicings removed from the list disappear from the table without any record of their removal.
bool TChord::saveVoicings(TTaskResult &result, TSqlQuery &query)
{
    if (!query.deleteWhere(result, QStringLiteral("C_CHORD_VOICING"), QStringLiteral("CHORD_NUM"), chordNum))
        return false;
    if (voicings.isEmpty())
        return true;
    if (!query.prepareInsert(result, QStringLiteral("C_CHORD_VOICING"), true))
        return false;
    for (TChordVoicing *v : voicings) {
        query.bindInt(QStringLiteral(":CHORD_NUM"), chordNum);
        query.bindInt(QStringLiteral(":VOICING_NUM"), v->voicingNum);
        query.bindString(QStringLiteral(":VOICING_NAME"), v->nameToSave());
        query.bindString(QStringLiteral(":NOTES_MP_T"), v->notesTreble);
        query.bindString(QStringLiteral(":NOTES_MP_B"), v->notesBass);
        query.bindBool(QStringLiteral(":EDITABLE"), v->editable);
        query.bindBool(QStringLiteral(":ENABLED"), v->enabled);
        if (!query.exec(result))
            return false;
    }
    return true;
}

// Works in two passes: first delete the links whose context is no longer available, then write
// each available one. With 3 and 5 saved and 5 and 7 available, 3 is deleted and 5 and 7 are
// written. A link whose nonStandard flag alone changed is left to the second pass.
bool TChord::saveContextLinks(TTaskResult &result, TSqlQuery &query)
{
    bool prepared = false;
    for (const TChordContextLink &link : qAsConst(savedContexts)) {
        if (contextNumIn(link.contextNum(), availableContexts))
            continue;
        // Prepared on the first dropped link only, so no delete statement is set up when nothing
        // was dropped. The chord number is bound once and stays bound while the loop changes the
        // context number.
        if (!prepared) {
            if (!query.prepareDelete(result, QStringLiteral("C_CHORD_CONTEXT_L")))
                return false;
            query.bindInt(QStringLiteral(":CHORD_NUM"), chordNum);
            prepared = true;
        }
        query.bindInt(QStringLiteral(":CHORD_CONTEXT_NUM"), link.contextNum());
        if (!query.exec(result))
            return false;
    }
    if (availableContexts.isEmpty())
        return true;
    if (!query.prepareInsert(result, QStringLiteral("C_CHORD_CONTEXT_L"), true))
        return false;
    query.bindInt(QStringLiteral(":CHORD_NUM"), chordNum);
    for (const TChordContextLink &link : qAsConst(availableContexts)) {
        query.bindInt(QStringLiteral(":CHORD_CONTEXT_NUM"), link.contextNum());
        query.bindBool(QStringLiteral(":NON_STANDARD"), link.nonStandard);
        if (!query.exec(result))
            return false;
    }
    return true;
}

// Style 2 is the classical name and style 3 the jazz name. If that name is empty, or for another
// style, the result is chordName, which translateAndSort has already translated for supplied
// chords.
QString TChord::displayName(int style) const
{
    // the supplied chords' other names are stored in English and shown translated
    const bool stock = isStockRecordNum(chordNum);
    if (style == 2 && !chordNameClassical.isEmpty())
        return stock ? translateContentText(ccChordNameClassical, chordNameClassical) : chordNameClassical;
    if (style == 3 && !chordNameJazz.isEmpty())
        return stock ? translateContentText(ccChordNameJazz, chordNameJazz) : chordNameJazz;
    return chordName;
}

// Returns the field itself, without the translation or the fallback of displayName, so the result
// can be empty. setName uses the same style numbers; keep the two in step.
QString TChord::nameOfStyle(int style) const
{
    switch (style) {
    case 1: return storedName;
    case 2: return chordNameClassical;
    case 3: return chordNameJazz;
    default: return chordName;
    }
}

// An unknown style is ignored. The modified flag is not touched, so the caller has to set it for
// save to write the new name.
void TChord::setName(int style, const QString &text)
{
    switch (style) {
    case 0: chordName = text; break;
    case 1: storedName = text; break;
    case 2: chordNameClassical = text; break;
    case 3: chordNameJazz = text; break;
    default: break;
    }
}

// The returned list does not own its items: the voicings still belong to the chord, and the list
// must not be used after they are gone.
std::unique_ptr<TChordVoicingList> TChord::enabledVoicings() const
{
    std::unique_ptr<TChordVoicingList> list(new TChordVoicingList(false));
    for (TChordVoicing *v : voicings)
        if (v->enabled)
            list->append(v);
    return list;
}

TMidiPlayNoteList TChord::playNotes(bool useVoicing, bool broken, bool upward) const
{
    TMidiPlayNoteList list;
    if (!useVoicing) {
        list.setFromPlayString(notes, randomBool());
    } else {
        const std::unique_ptr<TChordVoicingList> enabled = enabledVoicings();
        // With no voicing enabled the list stays empty, so the random pick below never sees a
        // count of zero.
        if (!enabled->isEmpty()) {
            const TChordVoicing *v = enabled->at(randomIndex(enabled->count()));
            list.setFromPlayString(v->notesBass, randomBool());
            // The bass part was parsed first just to learn whether any of it sounds. If not, the
            // treble is played alone; otherwise the list is set again from both parts, bass first.
            if (list.indexOfFirstSounding() == -1)
                list.setFromPlayString(v->notesTreble, randomBool());
            else
                list.setFromPlayString(v->notesBass + v->notesTreble, randomBool());
        }
    }
    list.setChordMode(broken, upward, 1);
    return list;
}

// Stores the pointer itself, so the context has to outlive the selection. Null is ignored, which
// lets callers pass a lookup result directly.
void TChord::selectContext(TChordContext *context)
{
    if (context)
        selectedContexts.append(context);
}

void TChord::setSelectedContexts(const TChordContextList &other)
{
    // Cleared before the other list is read, so the chord's own selection must not be passed in.
    selectedContexts.clear();
    for (TChordContext *c : other)
        selectedContexts.append(c);
}

// Fills an empty selection and leaves an existing one alone. The major default comes first, then
// the minor one, each only if it is among the available contexts; failing both, the first
// available context is taken. With contexts 2 and 4 available, defaults 4 and 0 select 4, while
// defaults 9 and 0 select 2.
void TChord::setDefaultContexts()
{
    if (!selectedContexts.isEmpty())
        return;
    for (int number : {defaultContextMajor, defaultContextMinor}) {
        // Zero or less means that no default is set for this tonality.
        if (number <= 0)
            continue;
        for (const TChordContextLink &link : qAsConst(availableContexts)) {
            if (link.context && link.contextNum() == number) {
                selectContext(link.context);
                break;
            }
        }
    }
    if (selectedContexts.isEmpty() && !availableContexts.isEmpty())
        selectContext(availableContexts.first().context);
}

TChordContext *TChord::randomSelectedContext() const
{
    if (selectedContexts.isEmpty())
        return nullptr;
    return selectedContexts.at(randomIndex(selectedContexts.count()));
}

// Looks in the shared context list, not in the chord's links, so TChordData must be loaded.
// Tonality 1 uses the major default and other values the minor one; an unknown context number
// gives a default-constructed degree.
TScaDeg TChord::defaultContextDegree(int tonality) const
{
    const int number = tonality == 1 ? defaultContextMajor : defaultContextMinor;
    const TChordContext *c = TChordData::instance().contexts.contextByNum(number);
    return c ? c->degree : TScaDeg();
}

// Lists each tonality once, in the order in which the selected contexts first show it.
QList<int> TChord::selectedContextTonalities() const
{
    QList<int> list;
    for (TChordContext *c : selectedContexts)
        if (!list.contains(c->tonality))
            list.append(c->tonality);
    return list;
}

// Replaces the links of one tonality and its default, and keeps the links of the others. The new
// links are added unfiltered, so the caller must pass only links of the given tonality.
void TChord::setContextsForTonality(int tonality, const TChordContextLinks &links, int defaultContextNum)
{
    TChordContextLinks current;
    for (const TChordContextLink &link : qAsConst(availableContexts))
        if (link.context && link.context->tonality == tonality)
            current.append(link);
    // A reference, so the assignment further down writes the member that was chosen here.
    int &defaultNum = tonality == 1 ? defaultContextMajor : defaultContextMinor;
    // Nothing changed, so the chord is not marked modified and causes no needless write.
    if (sameContextLinks(current, links) && defaultNum == defaultContextNum)
        return;
    // Runs backwards because removeAt shifts the later links down; going forwards would skip the
    // link after each removed one.
    for (int i = availableContexts.size() - 1; i >= 0; --i) {
        const TChordContextLink &link = availableContexts.at(i);
        if (link.context && link.context->tonality == tonality)
            availableContexts.removeAt(i);
    }
    availableContexts.append(links);
    // Appending puts the new links at the end, so the order has to be restored for code that takes
    // the first link as the fallback.
    sortContextLinks(availableContexts);
    defaultNum = defaultContextNum;
    modified = true;
}

// Returns an empty string when all is well. A null chord or one without symbols passes too, since
// there is nothing to enable.
QString TChord::checkSymbols(const TChordSymbolOptions &selection, const TChord *chord)
{
    if (!chord || chord->symbols.isEmpty())
        return QString();
    for (TChordSymbol *s : chord->symbols)
        if (selection.isEnabled(s->symbolNum))
            return QString();
    return QCoreApplication::translate("TChordSymbolOptions",
                                       "You must enable at least one symbol for the %1 chord!")
        .arg(chord->chordName);
}

// Returns the message for the first rule broken, or an empty string if the chord can be saved. The
// empty name is tested first because the later messages quote the name.
QString TChord::validate(const QSqlDatabase &db) const
{
    if (chordName.isEmpty())
        return TChordTexts::tr("Each chord must have a name!");
    TMidiPlayNoteList parsed;
    // The notes are parsed rather than tested for an empty string, because text without a single
    // sounding note must be refused as well.
    parsed.appendPlayString(notes, true);
    if (parsed.indexOfFirstSounding() == -1)
        return TChordTexts::tr("The chord '%1' has no notes!").arg(chordName);
    if (voicings.isEmpty())
        return TChordTexts::tr("The chord '%1' has no voicings!").arg(chordName);
    if (voicings.enabledCount() == 0)
        return TChordTexts::tr("The chord %1 has no enabled voicings!").arg(chordName);
    if (availableContexts.isEmpty())
        return TChordTexts::tr("The chord '%1' must have at least one context selected!").arg(chordName);
    const int maxChars = chordDescMaxChars(db);
    // A limit of zero or less turns the check off. With a limit of 500, a description of 512
    // characters is reported as 12 too many.
    if (maxChars > 0 && chordDesc.size() > maxChars)
        return TChordTexts::tr("The chord '%1' description is too long - you have %2 characters too many.")
            .arg(chordName)
            .arg(chordDesc.size() - maxChars);
    return QString();
}

// ---- Chord list

TChord *TChordList::chordByNum(int chordNum) const
{
    for (TChord *c : items)
        if (c->chordNum == chordNum)
            return c;
    return nullptr;
}

// Returns the first match, so if several chords share the pair, the list order decides.
TChord *TChordList::chordByJazzType(int jazzTonality, int jazzExtension) const
{
    for (TChord *c : items)
        if (c->jazzTonality == jazzTonality && c->jazzExtension == jazzExtension)
            return c;
    return nullptr;
}

QList<int> TChordList::chordNumbers() const
{
    QList<int> list;
    for (TChord *c : items)
        list.append(c->chordNum);
    return list;
}

void TChordList::sortByName()
{
    std::sort(items.begin(), items.end(), [](const TChord *a, const TChord *b) {
        return TLocaleText::lessThan(a->chordName, b->chordName);
    });
}

// Finds another chord with the same name, ignoring case. Deleted chords are skipped because their
// names become free on saving; an index outside the list gives -1, just like no duplicate.
int TChordList::indexOfDuplicateName(int index) const
{
    if (index < 0 || index >= items.size())
        return -1;
    const QString &name = items.at(index)->chordName;
    for (int i = 0; i < items.size(); ++i) {
        if (i == index || items.at(i)->deleted)
            continue;
        if (items.at(i)->chordName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// ---- Chord data

TChordData &TChordData::instance()
{
    static TChordData data;
    return data;
}

// Links and selections in the chords point into contexts, so the two are emptied together;
// clearing the contexts alone would leave those pointers dangling.
void TChordData::clear()
{
    chords.clear();
    contexts.clear();
    jazzExtensions.clear();
}

// Reloads everything from scratch, so pointers to chords or contexts taken earlier must not be
// used afterwards. The order matters: voicings and symbols need their chord, and links need both
// chord and context. If a query fails, the data read up to then stays in place and false is
// returned.
bool TChordData::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery q(db);

    if (!q.exec(result, QStringLiteral("select * from C_CHORD_JAZZ_EXTENSION order by EXTENSION_NUM")))
        return false;
    while (q.next())
        jazzExtensions.insert(q.valueInt(QStringLiteral("EXTENSION_NUM")), q.valueString(QStringLiteral("DESCRIPTION")));

    if (!q.exec(result, QStringLiteral("select * FROM c_chord_context cc ORDER BY cc.scadeg, cc.accidental")))
        return false;
    while (q.next()) {
        TChordContext *c = new TChordContext;
        c->chordContextNum = q.valueInt(QStringLiteral("CHORD_CONTEXT_NUM"));
        c->degree = TScaDeg(q.valueInt(QStringLiteral("SCADEG")), q.valueInt(QStringLiteral("ACCIDENTAL")));
        c->tonality = q.valueInt(QStringLiteral("TONALITY"));
        contexts.append(c);
    }

    // The left join keeps chords that have no row in c_chord_user; their classical and jazz names
    // are then read from null columns.
    if (!q.exec(result, QStringLiteral("select * from c_chord c left join c_chord_user cu on "
                                       "c.chord_num = cu.chord_num order by upper(c.chord_name)")))
        return false;
    while (q.next()) {
        TChord *c = new TChord;
        // Read by position because the joined row has two CHORD_NUM columns, and the one from
        // c_chord_user is null for a chord without user names. This needs CHORD_NUM to stay the
        // first column of c_chord.
        c->chordNum = q.valueInt(0);
        // Both start with the database text; translateAndSort later replaces only the shown one.
        c->chordName = c->storedName = q.valueString(QStringLiteral("CHORD_NAME"));
        c->notes = q.valueString(QStringLiteral("NOTES_MP"));
        c->jazzTonality = q.valueInt(QStringLiteral("JAZZ_TONALITY"));
        c->jazzExtension = q.valueInt(QStringLiteral("JAZZ_EXTENSION"));
        c->jazzUiGroup = q.valueInt(QStringLiteral("JAZZ_UI_GROUP"));
        c->jazzTonalityAlterGroup = q.valueInt(QStringLiteral("JAZZ_TONALITY_ALTER_GROUP"));
        c->chordDesc = c->storedDescription = q.valueString(QStringLiteral("CHORD_DESC"));
        c->editable = q.valueBool(QStringLiteral("EDITABLE"));
        c->chorec = q.valueBool(QStringLiteral("CHOREC"));
        c->defaultContextMajor = q.valueInt(QStringLiteral("DEFAULT_CONTEXT_MAJOR"));
        c->defaultContextMinor = q.valueInt(QStringLiteral("DEFAULT_CONTEXT_MINOR"));
        c->chordNameClassical = q.valueString(QStringLiteral("CHORD_NAME_CLASSICAL"));
        c->chordNameJazz = q.valueString(QStringLiteral("CHORD_NAME_JAZZ"));
        chords.append(c);
    }

    if (!q.exec(result, QStringLiteral("select * from c_chord_voicing order by chord_num, voicing_num")))
        return false;
    TChord *chord = nullptr;
    while (q.next()) {
        const int number = q.valueInt(QStringLiteral("CHORD_NUM"));
        // Rows arrive grouped by chord number, so the search runs only when the number changes:
        // rows for chords 5, 5 and 8 need two searches. Without the sorting the result would be
        // the same but slower.
        if (!chord || chord->chordNum != number)
            chord = chords.chordByNum(number);
        TChordVoicing *v = new TChordVoicing;
        v->voicingNum = q.valueInt(QStringLiteral("VOICING_NUM"));
        if (!chord) {
            qWarning().noquote() << QStringLiteral("Chord voicing %1 names the missing chord %2: skipped")
                                        .arg(v->voicingNum)
                                        .arg(number);
            // The voicing was not handed to a chord yet, so it has to be freed here.
            delete v;
            continue;
        }
        v->voicingName = v->storedName = q.valueString(QStringLiteral("VOICING_NAME"));
        v->notesTreble = q.valueString(QStringLiteral("NOTES_MP_T"));
        v->notesBass = q.valueString(QStringLiteral("NOTES_MP_B"));
        v->editable = q.valueBool(QStringLiteral("EDITABLE"));
        v->enabled = q.valueBool(QStringLiteral("ENABLED"));
        chord->voicings.append(v);
    }

    if (!q.exec(result, QStringLiteral("select * from c_chord_symbol order by chord_num, symbol_num")))
        return false;
    chord = nullptr;
    while (q.next()) {
        const int number = q.valueInt(QStringLiteral("CHORD_NUM"));
        if (!chord || chord->chordNum != number)
            chord = chords.chordByNum(number);
        const int symbolNum = q.valueInt(QStringLiteral("SYMBOL_NUM"));
        if (!chord) {
            qWarning().noquote()
                << QStringLiteral("Chord symbol %1 names the missing chord %2: skipped").arg(symbolNum).arg(number);
            continue;
        }
        TChordSymbol *s = new TChordSymbol;
        s->chordNum = number;
        s->symbolNum = symbolNum;
        s->symbol = q.valueString(QStringLiteral("SYMBOL"));
        chord->symbols.append(s);
    }

    if (!q.exec(result, QStringLiteral(
                            "select ccl.CHORD_NUM, CCL.CHORD_CONTEXT_NUM, CCL.NON_STANDARD, cc.SCADEG, "
                            "cc.TONALITY from C_CHORD_CONTEXT_L ccl, C_CHORD_CONTEXT cc where "
                            "ccl.CHORD_CONTEXT_NUM = cc.CHORD_CONTEXT_NUM order by ccl.CHORD_NUM, "
                            "ccl.NON_STANDARD, cc.SCADEG, cc.TONALITY")))
        return false;
    chord = nullptr;
    while (q.next()) {
        const int number = q.valueInt(0);
        if (!chord || chord->chordNum != number)
            chord = chords.chordByNum(number);
        TChordContext *context = contexts.contextByNum(q.valueInt(1));
        // Unlike voicings and symbols, a link that finds no chord or context is skipped without a
        // warning.
        if (!chord || !context)
            continue;
        TChordContextLink link;
        link.context = context;
        link.nonStandard = q.valueBool(2);
        chord->availableContexts.append(link);
    }

    // Snapshot of the links as the database holds them. save compares against it, and
    // saveContextLinks takes from it which rows to delete.
    for (TChord *c : chords)
        c->savedContexts = c->availableContexts;
    // Has to come after the voicings are read, because it translates their names too.
    translateAndSort();
    return true;
}

// Starts from the stored texts each time, so running it again does not translate a translation. It
// also overwrites the shown name and description of supplied chords, including edits not yet
// saved.
void TChordData::translateAndSort()
{
    for (TChord *c : chords) {
        for (TChordVoicing *v : c->voicings)
            if (!v->editable)
                v->voicingName = translateContentText(ccChordVoicingName, v->storedName);
        // The voicings are handled before this test because they go by their own editable flag: a
        // fixed voicing is translated even in a chord that is not a supplied one.
        if (!isStockRecordNum(c->chordNum))
            continue;
        c->chordName = translateContentText(CONTENT_CHORD_NAME, c->storedName);
        c->chordDesc = translateContentText(CONTENT_CHORD_DESC, c->storedDescription);
    }
    // The query sorted by the stored names, an order that no longer holds once names are
    // translated.
    chords.sortByName();
}

// Saves the chords first and then adds drill options for the new symbols, so the symbol rows are
// written before option rows name them. On failure it returns at once, with part of the work done
// on the connection and in memory.
bool TChordData::saveChords(TTaskResult &result, TSqlQuery &query,
                            const QList<TChordSymbolOptions *> &selections)
{
    // Only numbers of symbols that will be stored get drill options rows.
    QSet<int> stored;
    for (TChord *c : chords) {
        if (c->deleted)
            continue;
        for (TChordSymbol *s : c->symbols)
            if (!s->deleted)
                stored.insert(s->symbolNum);
    }
    QList<int> numbers;
    // Drops numbers that were handed out but not kept, and repeated ones. If 41, 42 and 43 were
    // handed out and symbol 42 was deleted again, options are added for 41 and 43.
    for (int n : qAsConst(newSymbolNums))
        if (stored.contains(n) && !numbers.contains(n))
            numbers.append(n);

    // Backwards, because deleted chords are taken out of the list on the way.
    for (int i = chords.count() - 1; i >= 0; --i) {
        TChord *c = chords.at(i);
        const bool wasDeleted = c->deleted;
        if (!c->save(result, query))
            return false;
        if (wasDeleted) {
            // Must happen before the chord and its symbols leave the list. The clear at the end
            // does not cover this, since a later chord that fails to save returns before reaching
            // it.
            for (TChordSymbol *s : c->symbols)
                newSymbolNums.removeOne(s->symbolNum);
            chords.removeAt(i);
        }
    }
    if (!insertNewSymbolOptions(result, query, numbers))
        return false;
    // Brings the selections in memory into line with the rows just inserted, which have enabled
    // set to 1. Null entries are allowed.
    for (int n : qAsConst(numbers))
        for (TChordSymbolOptions *selection : selections)
            if (selection)
                selection->setEnabled(n, true);
    // Reached only when all went well; after a failure the remaining numbers stay pending.
    newSymbolNums.clear();
    return true;
}

// Each statement adds one enabled row per g_syllabus row, so two symbols and three syllabus rows
// make six rows. New symbols are thus switched on in each set of drill options.
bool TChordData::insertNewSymbolOptions(TTaskResult &result, TSqlQuery &query, const QList<int> &symbolNums)
{
    for (int n : symbolNums) {
        const QString sql = QStringLiteral("insert into g_drill_chord_symbol ( drill_options_num, symbol_num, "
                                           "enabled ) select drill_options_num, %1, 1 from g_syllabus")
                                .arg(n);
        if (!query.exec(result, sql))
            return false;
    }
    return true;
}

// Leaves out deleted chords and those without symbols. The items keep the order of chords, which
// loading sorts by shown name.
QList<TIntText> TChordData::chordItems() const
{
    QList<TIntText> list;
    for (TChord *c : chords)
        if (!c->deleted && c->hasSymbols())
            list.append(TIntText(c->chordNum, c->chordName));
    return list;
}

// Numbers without a context are skipped, so the list can end up shorter than the numbers. It
// receives the shared context objects, so it should not own its items.
void TChordData::setContexts(TChordContextList &list, const QList<int> &numbers) const
{
    list.clear();
    for (int n : numbers)
        if (TChordContext *c = contexts.contextByNum(n))
            list.append(c);
}

// Chords whose text comes back empty get no entry, so callers must not expect a key for each
// chord.
QMap<int, QString> TChordData::symbolMap(const TChordSymbolOptions &selection) const
{
    QMap<int, QString> map;
    for (TChord *c : chords) {
        const QString text = c->symbolText(selection);
        if (!text.isEmpty())
            map.insert(c->chordNum, text);
    }
    return map;
}

// Stops at the first chord that has symbols but none enabled and returns its message; an empty
// string means that no chord failed.
QString TChordData::checkSymbols(const TChordSymbolOptions &selection) const
{
    for (TChord *c : chords) {
        const QString text = TChord::checkSymbols(selection, c);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// ---- Keys and lengths

namespace {

// Uses a query of its own, so asking for a key does not disturb a statement the caller is working
// with.
int tableKey(TTaskResult &result, const QSqlDatabase &db, const char *table)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QLatin1String(table));
}

} // namespace

int nextChordNum(TTaskResult &result, const QSqlDatabase &db)
{
    return tableKey(result, db, "C_CHORD");
}

int nextChordVoicingNum(TTaskResult &result, const QSqlDatabase &db)
{
    return tableKey(result, db, "C_CHORD_VOICING");
}

// Besides returning the number, it notes it as new so that saveChords adds drill options for it. A
// symbol numbered in another way would get none. Results of zero or less are not noted.
int nextChordSymbolNum(TTaskResult &result, const QSqlDatabase &db)
{
    const int n = tableKey(result, db, "C_CHORD_SYMBOL");
    if (n > 0)
        TChordData::instance().newSymbolNums.append(n);
    return n;
}

// This limit and those below come from the database columns, so a change in column width needs no
// change here.
int chordNameMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CHORD"), QStringLiteral("CHORD_NAME"));
}

// validate treats a result of zero or less as no limit.
int chordDescMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CHORD"), QStringLiteral("CHORD_DESC"));
}

int chordSymbolMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CHORD_SYMBOL"), QStringLiteral("SYMBOL"));
}

int voicingNameMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CHORD_VOICING"), QStringLiteral("VOICING_NAME"));
}
