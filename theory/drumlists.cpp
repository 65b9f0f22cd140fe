/*
 * Loads two sets of drum data from the database: sticking patterns in one list, and style MIDI
 * files sorted into one list for each style number. Each load empties its data first, so a failed
 * query leaves nothing from before. The sticking patterns also need the time signature codes of
 * TTimeSigData, which must be loaded by then.
 */
#include "theory/drumlists.h"

#include "core/taskresult.h"
#include "database/sqlquery.h"

#include <QDebug>
#include <QSqlRecord>

TDrumStickingList &TDrumStickingList::instance()
{
    static TDrumStickingList list;
    return list;
}

bool TDrumStickingList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_DRUSTI_PATTERN")))
        return false;
    const QSqlRecord r = query.record();
    const int cNum = r.indexOf(QStringLiteral("PATTERN_NUM"));
    const int cPattern = r.indexOf(QStringLiteral("PATTERN"));
    const int cName = r.indexOf(QStringLiteral("PATTERN_NAME"));
    const int cNv = r.indexOf(QStringLiteral("NV"));
    const int cTimeSig = r.indexOf(QStringLiteral("TIME_SIG_NUM"));
    const QHash<int, int> &codes = TTimeSigData::instance().timeSigCodes;
    while (query.next()) {
        auto *p = new TDrumStickingPattern;
        p->patternNum = query.valueInt(cNum);
        p->pattern = query.valueString(cPattern);
        p->patternName = query.valueString(cName);
        // A pattern without a name is shown by its own text.
        if (p->patternName.isEmpty())
            p->patternName = p->pattern;
        p->nv = query.valueInt(cNv);
        const QVariant sig = query.valueAt(cTimeSig);
        // A null number, or one missing from the codes, keeps the default tsNone; the row is still
        // added.
        if (!sig.isNull()) {
            const auto it = codes.constFind(sig.toInt());
            if (it != codes.constEnd())
                p->timeSig = static_cast<TTimeSig>(it.value());
        }
        add(p);
    }
    return true;
}

TDrumStyleData &TDrumStyleData::instance()
{
    static TDrumStyleData data;
    return data;
}

// The skipped names belong to the same load as the lists, so they are emptied together with them.
void TDrumStyleData::clear()
{
    for (auto &list : m_styles)
        list.clear();
    m_skipped.clear();
}

int TDrumStyleData::count() const
{
    int n = 0;
    for (const auto &list : m_styles)
        n += list.count();
    return n;
}

bool TDrumStyleData::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery query(db);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_DRUMMING")))
        return false;
    const QSqlRecord r = query.record();
    const int cFile = r.indexOf(QStringLiteral("MIDIFILE"));
    const int cStyle = r.indexOf(QStringLiteral("STYLE"));
    const int cPart = r.indexOf(QStringLiteral("PART"));
    const int cBlob = r.indexOf(QStringLiteral("MIDIFILE_BLOB"));
    while (query.next()) {
        const int style = query.valueInt(cStyle);
        const QString name = query.valueString(cFile);
        // The style is used as an index into m_styles, so it is checked before anything is
        // allocated; 14 would already lie past the end.
        if (style < 0 || style >= DRUM_STYLE_COUNT) {
            m_skipped << QStringLiteral("%1 (style %2)").arg(name).arg(style);
            continue;
        }
        auto *f = new TDrumStyleFile;
        f->midiFile = name;
        f->style = style;
        f->part = query.valueInt(cPart);
        f->midi = query.valueAt(cBlob).toByteArray();
        m_styles[style].add(f);
    }
    // One line for the whole load, however many rows were left out; skipped rows don't make the
    // load fail.
    if (!m_skipped.isEmpty())
        qWarning().noquote() << QStringLiteral("Drum styles outside 0 to 13 skipped: %1").arg(m_skipped.join(QStringLiteral(", ")));
    return true;
}
