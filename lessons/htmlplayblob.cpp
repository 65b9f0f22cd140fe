/*
 * A play control that finds its sound by a type and a name and loads it only when play is pressed.
 * For the type "library", a press hands the number in the name to a fetcher shared by all
 * instances. The other known types go through a lookup that runs one query per type on the main
 * connection. Cadence and jazchopro data is rebuilt as MIDI in memory first; the rest is passed on
 * as stored. The lookup reports failure apart from an empty file, and the press handler relies on
 * that difference.
 */
#include "lessons/htmlplayblob.h"

#include "database/dbconnections.h"
#include "database/sqlquery.h"
#include "core/taskresult.h"
#include "drills/drillcadence.h"
#include "notation/score.h"
#include "sound/midi/smf.h"
#include "theory/key.h"

#include <QBuffer>

namespace {
// Being local to the function, the fetcher is constructed on first use, so it can be set at any
// point of program start.
HtmlPlayBlob::LibraryFetcher &libraryFetcher()
{
    static HtmlPlayBlob::LibraryFetcher fetcher;
    return fetcher;
}
} // namespace

void HtmlPlayBlob::setLibraryFetcher(LibraryFetcher fetcher)
{
    libraryFetcher() = std::move(fetcher);
}

// The false argument takes the connection without opening it, which is why lookUp checks isOpen
// before it queries.
HtmlPlayBlob::HtmlPlayBlob(QWidget *parent)
    : TPlayControls(parent), m_database(QSqlDatabase::database(TDatabase::mainConnectionName(), false))
{
    setPlayToolTip(tr("Click to play"));
    connect(this, &TPlayControls::playClicked, this, &HtmlPlayBlob::playClickedSlot);
}

void HtmlPlayBlob::setBlobName(const QString &name)
{
    m_name = name;
    updateEnabled();
}

void HtmlPlayBlob::setBlobType(const QString &type)
{
    m_type = type;
    updateEnabled();
}

void HtmlPlayBlob::updateEnabled()
{
    setEnabled(!m_type.isEmpty() && !m_name.isEmpty());
}

// Folds a failed lookup and an empty file into the same empty array; call lookUp where the two
// must differ.
QByteArray HtmlPlayBlob::fetch() const
{
    QByteArray bytes;
    return lookUp(bytes) ? bytes : QByteArray();
}

// True with empty bytes means the row exists but holds no file. On false, ignore bytes: a failed
// conversion can leave the raw column data in it.
bool HtmlPlayBlob::lookUp(QByteArray &bytes) const
{
    QString sql;
    QList<QVariant> values;
    if (m_type == QLatin1String("cadence")) {
        // cadences are stored as scores: played as the cadence drill plays them
        sql = QStringLiteral("select XML_BLOB, IS_PIANO from C_CADENCE_MIDI_FILES where upper(FILENAME) = upper(?)");
        values << m_name;
    } else if (m_type == QLatin1String("drumming")) {
        sql = QStringLiteral("select MIDIFILE_BLOB from C_DRUMMING where upper(MIDIFILE) = upper(?)");
        values << m_name;
    } else if (m_type == QLatin1String("form")) {
        sql = QStringLiteral("select MIDI_BLOB from C_SONG_FORM_MIDI where upper(MIDI_NAME) = upper(?)");
        values << m_name + QStringLiteral(".mid");
    } else if (m_type == QLatin1String("jazchopro")) {
        sql = QStringLiteral("select MIDIFILE_BLOB from C_JAZCHOPRO_MIDI where upper(MIDIFILE_NAME) = upper(?)");
        values << m_name;
    } else if (m_type == QLatin1String("modulation")) {
        bool idOk = false, fileOk = false;
        // The digits follow a three-character prefix: "mod2013" gives id 2 and file 13. A name too
        // short for both numbers fails the conversion and ends the lookup.
        const int id = m_name.mid(3, 1).toInt(&idOk);
        const int file = m_name.mid(4, 3).toInt(&fileOk);
        if (!idOk || !fileOk)
            return false;
        sql = QStringLiteral("select MIDIFILE_BLOB from C_MODULATION_MIDI where MODULATION_ID = ? and FILE_ID = ?");
        values << id << file;
    } else if (m_type == QLatin1String("rhythmstyle")) {
        sql = QStringLiteral("select MIDIFILE_BLOB from C_RHYTHMSTYLE where upper(MIDIFILE_NAME) = upper(?)");
        values << m_name;
    } else {
        return false;
    }
    if (!m_database.isValid() || !m_database.isOpen())
        return false;
    TSqlQuery query(m_database);
    TTaskResult result;
    if (!query.prepare(result, sql))
        return false;
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec(result) || !query.next())
        return false;
    bytes = query.value(0).toByteArray();
    // An empty blob skips the conversion and still returns true. Only the cadence query selects
    // the second column read below.
    if (m_type == QLatin1String("cadence") && !bytes.isEmpty()) {
        TNotationScore score;
        TSMF smf;
        if (!score.loadXmlBlob(bytes, TKey()).isEmpty())
            return false;
        TDrillCadence::prepareCadenceScore(score, smf, query.value(1).toInt() != 0);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!smf.writeTo(&buffer))
            return false;
        bytes = buffer.data();
        return true;
    }
    if (m_type == QLatin1String("jazchopro") && !bytes.isEmpty()) {
        TSMF smf;
        if (!smf.loadFromBlob(bytes).isEmpty())
            return false;
        // the walking bass and its drums, both below the piano
        smf.setVoiceLevels(false, true, true);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!smf.writeTo(&buffer))
            return false;
        bytes = buffer.data();
    }
    return true;
}

void HtmlPlayBlob::playClickedSlot()
{
    if (m_type == QLatin1String("library")) {
        bool ok = false;
        const int number = m_name.toInt(&ok);
        if (ok && libraryFetcher())
            libraryFetcher()(number, this);
        return;
    }
    // Keep this list in step with the types in lookUp; one added only there would do nothing when
    // pressed.
    if (m_type == QLatin1String("jazchopro") || m_type == QLatin1String("cadence") || m_type == QLatin1String("drumming")
        || m_type == QLatin1String("form") || m_type == QLatin1String("modulation")
        || m_type == QLatin1String("rhythmstyle")) {
        // a failed query or a missing row leaves what the last press fetched;
        // a row with an empty file disables the bar
        QByteArray bytes;
        if (lookUp(bytes))
            setSoundData(bytes);
    }
}
