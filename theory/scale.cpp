/*
 * Loads, translates, checks and saves scales, and loads the table that links a scale to the one it
 * is a mode of. Each scale holds the text read from the database next to the text shown; for stock
 * rows translateAndSort derives the shown text from the stored one, and a save compares the two to
 * decide which to write. Home keys hold only scale numbers and look them up in the shared scale
 * list, so that list has to be loaded before homeKeyOf can find anything.
 */
#include "theory/scale.h"

#include "core/localetext.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <algorithm>

#include "core/utilities.h"
#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "theory/playnote.h"

const char *const MELODIC_MINOR_DESCENT = "GFEDC<BA";

namespace {
struct TScaleTexts
{
    Q_DECLARE_TR_FUNCTIONS(TScale)
};
} // namespace

TScale::TScale() = default;

// An unknown style falls back to scaleName here, while setName ignores one.
QString TScale::nameOfStyle(int style) const
{
    switch (style) {
    case 1: return storedName;
    case 2: return userName;
    default: return scaleName;
    }
}

void TScale::setName(int style, const QString &text)
{
    switch (style) {
    case 0: scaleName = text; break;
    case 1: storedName = text; break;
    case 2: userName = text; break;
    default: break;
    }
}

// If the shown name still equals the translation of the stored one, nobody edited it, and the
// stored text is written back. Without this test, saving a stock scale would replace its stored
// name with the translation. Scales that are not stock rows write what is shown.
QString TScale::nameToSave() const
{
    if (isStockRecordNum(scaleNum) && scaleName == translateContentText(ccScaleName, storedName))
        return storedName;
    return scaleName;
}

QString TScale::descriptionToSave() const
{
    if (isStockRecordNum(scaleNum)
        && description == translateContentText(ccScaleDesc, storedDescription))
        return storedDescription;
    return description;
}

void TScale::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":SCALE_NUM"), scaleNum);
    // The key is bound first because both kinds of statement need it; with keyOnly no other value
    // is bound.
    if (keyOnly)
        return;
    query.bindString(QStringLiteral(":SCALE_NAME"), nameToSave());
    query.bindString(QStringLiteral(":SCALE_NAME_USER"), userName);
    query.bindString(QStringLiteral(":NOTES_MP"), notes);
    query.bindString(QStringLiteral(":SCALE_DESC"), descriptionToSave());
    query.bindBool(QStringLiteral(":EDITABLE"), editable);
    query.bindBool(QStringLiteral(":ENHARMONIC_NOTE_ENTRY"), enharmonicNoteEntry);
    query.bindInt(QStringLiteral(":SOLFEGE_BASE_DEGREE"), solfegeBaseDegree);
    query.bindInt(QStringLiteral(":TONALITY"), tonality);
}

bool TScale::save(TTaskResult &result, TSqlQuery &query)
{
    // The flags and both texts are taken before the base save, so the update below does not depend
    // on what that call does to the record's state.
    const bool written = (isNew || modified) && !deleted;
    const QString nameSaved = nameToSave();
    const QString descriptionSaved = descriptionToSave();
    if (!TDataRecord::save(result, query))
        return false;
    // Stored texts change only after a successful write of the row; a deleted or unmodified scale
    // keeps its old ones.
    if (written) {
        storedName = nameSaved;
        storedDescription = descriptionSaved;
    }
    return true;
}

void TScale::appendNotes(TMidiPlayNoteList &list, int direction) const
{
    // Scale 3 descends through different notes than it ascends, so its way down is a written line
    // and not a mirror of the notes.
    if (scaleNum == 3) {
        const QString text = direction == 0 ? notes : notes + QLatin1String(MELODIC_MINOR_DESCENT);
        list.setFromPlayString(text, false);
    } else {
        list.setFromPlayString(notes, false);
        if (direction == 1) {
            std::reverse(list.begin(), list.end());
        } else if (direction == 2) {
            // Starts one below the top so the highest note is not played twice: C D E becomes C D
            // E D C. With fewer than two notes nothing is added.
            for (int i = list.size() - 2; i >= 0; --i)
                list.append(list.at(i));
        }
    }
    list.setNonZeroDurations(4);
}

// Returns the message for the first rule broken, or an empty string when the scale passes.
QString TScale::validate(const QSqlDatabase &db) const
{
    if (scaleName.isEmpty())
        return TScaleTexts::tr("Each scale must have a name!");
    TMidiPlayNoteList list;
    list.appendPlayString(notes, false);
    if (list.isEmpty())
        return TScaleTexts::tr("The scale '%1' has no notes!").arg(scaleName);
    // Each note must be higher than the one before, so a repeated note fails too: 60, 62, 62 is
    // rejected at the third. A single note passes.
    for (int i = 1; i < list.size(); ++i) {
        if (list.at(i).noteNum <= list.at(i - 1).noteNum)
            return TScaleTexts::tr("Scales must be ascending only.  Please check this scale: %1").arg(scaleName);
    }
    // A limit of zero or less switches the length check off. With a limit of 25, a description of
    // 30 characters reports 5 too many.
    const int maxChars = scaleDescMaxChars(db);
    if (maxChars > 0 && description.length() > maxChars)
        return TScaleTexts::tr("The scale '%1' description is too long - you have %2 characters too many.")
            .arg(scaleName)
            .arg(description.length() - maxChars);
    return QString();
}

TScaleList &TScaleList::instance()
{
    // Created on first use and not destroyed at exit, so no destructor frees the scales during
    // shutdown.
    static TScaleList *list = new TScaleList;
    return *list;
}

bool TScaleList::load(TTaskResult &result, const QSqlDatabase &db)
{
    // Clearing comes before the query, so a failed load leaves the list empty.
    clear();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select * from c_scale c order by upper(c.scale_name)")))
        return false;
    const QSqlRecord rec = q.record();
    // Columns are found by name because "select *" promises no particular order.
    const int cNum = rec.indexOf(QStringLiteral("SCALE_NUM"));
    const int cName = rec.indexOf(QStringLiteral("SCALE_NAME"));
    const int cUser = rec.indexOf(QStringLiteral("SCALE_NAME_USER"));
    const int cNotes = rec.indexOf(QStringLiteral("NOTES_MP"));
    const int cDesc = rec.indexOf(QStringLiteral("SCALE_DESC"));
    const int cEditable = rec.indexOf(QStringLiteral("EDITABLE"));
    const int cEnharmonic = rec.indexOf(QStringLiteral("ENHARMONIC_NOTE_ENTRY"));
    const int cSolfege = rec.indexOf(QStringLiteral("SOLFEGE_BASE_DEGREE"));
    const int cTonality = rec.indexOf(QStringLiteral("TONALITY"));
    while (q.next()) {
        auto *s = new TScale;
        s->scaleNum = q.valueInt(cNum);
        s->scaleName = s->storedName = q.valueString(cName);
        s->userName = q.valueString(cUser);
        s->notes = q.valueString(cNotes);
        s->description = s->storedDescription = q.valueString(cDesc);
        // For these four columns a null leaves the member's default in place, such as editable
        // being true or the solfege base degree being 1.
        if (!q.isNull(cEditable))
            s->editable = q.valueBool(cEditable);
        if (!q.isNull(cEnharmonic))
            s->enharmonicNoteEntry = q.valueBool(cEnharmonic);
        if (!q.isNull(cSolfege))
            s->solfegeBaseDegree = q.valueInt(cSolfege);
        if (!q.isNull(cTonality))
            s->tonality = q.valueInt(cTonality);
        add(s);
    }
    // The query sorted by stored names; translated names can fall in another order, so the list is
    // sorted again.
    translateAndSort();
    return true;
}

void TScaleList::translateAndSort()
{
    for (TScale *s : qAsConst(items)) {
        // Shown texts are rebuilt from the stored ones, which discards an unsaved edit of a stock
        // scale. After a save the stored texts hold the edit, so it survives.
        if (isStockRecordNum(s->scaleNum)) {
            s->scaleName = translateContentText(ccScaleName, s->storedName);
            s->description = translateContentText(ccScaleDesc, s->storedDescription);
        }
    }
    sortByName();
}

// Sorts on scaleName, not on the user's name, and moves items, so an index taken earlier may point
// to another scale afterwards.
void TScaleList::sortByName()
{
    std::sort(items.begin(), items.end(), [](const TScale *a, const TScale *b) {
        return TLocaleText::lessThan(a->scaleName, b->scaleName);
    });
}

// Scales flagged as deleted are still found while they remain in the list.
TScale *TScaleList::scaleByNum(int number) const
{
    for (TScale *s : items)
        if (s->scaleNum == number)
            return s;
    return nullptr;
}

// Looks for another scale that is not deleted and has the same name, ignoring case, so "Dorian"
// and "dorian" clash. The result -1 means either no duplicate or an index out of range.
int TScaleList::indexOfDuplicateName(int index) const
{
    if (index < 0 || index >= items.size())
        return -1;
    const QString &name = items.at(index)->scaleName;
    for (int i = 0; i < items.size(); ++i) {
        if (i == index || items.at(i)->deleted)
            continue;
        if (items.at(i)->scaleName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QList<int> TScaleList::scaleNumbers() const
{
    QList<int> numbers;
    for (const TScale *s : items)
        numbers.append(s->scaleNum);
    return numbers;
}

void TScaleList::setFromNumbers(TScaleList &target, const QList<int> &numbers) const
{
    // Clear first, then drop ownership: the other way round, scales the target owned would no
    // longer be freed. Afterwards the target shares this list's objects and must not outlive them.
    // It must not be this list, as the lookups below would then find nothing.
    target.clear();
    target.setOwnsItems(false);
    // The target follows the order of the numbers; unknown numbers are skipped, and a repeated
    // number adds the same scale again.
    for (int n : numbers)
        if (TScale *s = scaleByNum(n))
            target.add(s);
}

int nextScaleNum(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("C_SCALE"));
}

int scaleNameMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_SCALE"), QStringLiteral("SCALE_NAME"));
}

int scaleDescMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_SCALE"), QStringLiteral("SCALE_DESC"));
}

TScaleHomeKeyList &TScaleHomeKeyList::instance()
{
    static TScaleHomeKeyList *list = new TScaleHomeKeyList;
    return *list;
}

bool TScaleHomeKeyList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select SCALE_NUM, SOURCE_SCALE_NUM, DEGREE, TRANSPOSE from "
                                       "c_scale_homekeys order by SOURCE_SCALE_NUM, DEGREE")))
        return false;
    while (q.next()) {
        auto *entry = new TScaleHomeKey;
        // Values are read by position, so these indexes must follow the column order of the
        // select.
        entry->scaleNum = q.valueInt(0);
        entry->sourceScaleNum = q.valueInt(1);
        entry->degree = q.valueInt(2);
        entry->transpose = q.valueInt(3);
        add(entry);
    }
    return true;
}

TScaleHomeKey *TScaleHomeKeyList::homeKeyOf(int scaleNum) const
{
    // Entries whose scale is no longer in the shared list are passed over. If several remain, the
    // first wins, which after a load is the one with the lowest source scale number.
    for (TScaleHomeKey *entry : items)
        if (entry->scaleNum == scaleNum && entry->scale())
            return entry;
    return nullptr;
}

void TScaleList::copyFrom(const TScaleList &other)
{
    // Copying a list onto itself would otherwise clear the scales before they are read.
    if (&other == this)
        return;
    clear();
    // Ownership is taken over only after clear(), which still needs the old setting to treat the
    // old items correctly.
    ownsItems = other.owns();
    for (TScale *scale : other)
        add(ownsItems ? new TScale(*scale) : scale);
}
