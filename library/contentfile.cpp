/*
 * Keeps the library's media files and their extracts as database records and turns them into the
 * texts the program shows. TContentFileData::load() reads the file rows first, then attaches the
 * extract rows to them, and finally translates and sorts the result. A file leans on its default
 * extract, whose name is the file's title and whose end position is its total length. Extracts
 * point back to their file through owner and are also found by number through one shared index,
 * which they leave when destroyed. Texts that may be translated are held twice, as stored and as
 * displayed, and saving picks one of the two by the record's editable flag.
 */
#include "library/contentfile.h"

#include "core/localetext.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlRecord>
#include <QXmlStreamWriter>
#include <algorithm>

#include "database/dbconnections.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "library/contentfilestore.h"
#include "notation/io/xmlstreamreader.h"
#include "settings/programsettings.h"
#include "sound/sources/mediasource.h"
#include "theory/composers.h"
#include "theory/contentcontext.h"
#include "theory/key.h"
#include "theory/notename.h"

namespace {

// A function rather than a constant, so that the prefix is looked up in the language in use at the
// time of the call.
QString copyPrefix() { return TContentFile::tr("Copy of"); }

// Without program settings the answer is false, so records used by questions stay locked.
bool allowEditingWithQuestions()
{
    TProgramSettings *s = programSettings();
    return s && s->media_allow_editing_with_questions;
}

} // namespace

// ---------------------------------------------------------------- extract

TContentExtract::TContentExtract() = default;

// Takes over every listed field except indexed, which starts as false: the copy carries the same
// extractNum as the original but is not the object registered under it. The owner pointer still
// leads to the original's file, so a caller that builds a new file has to redirect it, as
// createCopy() does. A field added to the class must be added here as well, or copies lose it.
TContentExtract::TContentExtract(const TContentExtract &other)
    : TDataRecord(other), ISoundContent(other), owner(other.owner), fileNum(other.fileNum),
      extractNum(other.extractNum), name(other.name), storedName(other.storedName),
      description(other.description), storedDescription(other.storedDescription), tags(other.tags),
      storedTags(other.storedTags), startPos(other.startPos), endPos(other.endPos),
      isDefault(other.isDefault), startBeat(other.startBeat), endAfterBeat(other.endAfterBeat),
      startTonality(other.startTonality), startKeySig(other.startKeySig),
      startTonicNote(other.startTonicNote), startTempo(other.startTempo), timeSig(other.timeSig),
      numParts(other.numParts), editable(other.editable), metaInfo(other.metaInfo),
      metaItems(other.metaItems), metaOriginals(other.metaOriginals), metaChanged(other.metaChanged),
      usedByQuestions(other.usedByQuestions), searchReferenced(other.searchReferenced),
      searchMatched(other.searchMatched), searchQuestionNums(other.searchQuestionNums), indexed(false)
{
}

TContentExtract::~TContentExtract()
{
    // Copies and extracts that were never registered skip the index. One displaced by addExtract()
    // has had its flag cleared there, so it does not disturb its successor either.
    if (indexed && extractNum > 0)
        contentFileData().removeExtract(this);
}

QString TContentExtract::keyText() const { return QString::number(extractNum); }

QString TContentExtract::tableName() const { return QStringLiteral("C_CONTENT_EXTRACT"); }

// With keyOnly, binding stops after the two numbers that identify the row; the other values are
// for statements that write the whole row.
void TContentExtract::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":FILE_NUM"), fileNum);
    q.bindInt(QStringLiteral(":EXTRACT_NUM"), extractNum);
    if (keyOnly)
        return;
    // For a record that is not editable, name, description and tags may hold a translation made by
    // translateTexts(). Binding the stored texts keeps that translation from overwriting the
    // original in the database.
    q.bindString(QStringLiteral(":EXTRACT_NAME"), editable ? name : storedName);
    q.bindString(QStringLiteral(":EXTRACT_DESC"), editable ? description : storedDescription);
    q.bindString(QStringLiteral(":TAGS"), editable ? tags : storedTags);
    q.bindInt(QStringLiteral(":START_POS"), startPos);
    q.bindInt(QStringLiteral(":END_POS"), endPos);
    q.bindBool(QStringLiteral(":IS_DEFAULT"), isDefault);
    q.bindInt(QStringLiteral(":START_BEAT"), startBeat);
    q.bindInt(QStringLiteral(":END_AFTER_BEAT"), endAfterBeat);
    q.bindInt(QStringLiteral(":START_TONALITY"), startTonality);
    q.bindInt(QStringLiteral(":START_KEY_SIG"), startKeySig);
    q.bindInt(QStringLiteral(":START_TONIC_NOTE"), startTonicNote);
    q.bindInt(QStringLiteral(":START_TEMPO"), startTempo);
    // The column takes the signature's timeSigNum, not the enum value; loadRows() maps it back
    // through timeSigCodes. A value that is missing from timeSigItems has no such number and is
    // written as its plain integer.
    int tsNum = timeSigData().timeSigItem(timeSig).timeSigNum;
    if (!timeSigData().timeSigItems.contains(timeSig))
        tsNum = static_cast<int>(timeSig);
    q.bindInt(QStringLiteral(":START_TIME_SIG_NUM"), tsNum);
    q.bindInt(QStringLiteral(":NUM_PARTS"), numParts);
    q.bindBool(QStringLiteral(":EDITABLE"), editable);
    // setMetaText() just marks the items as changed, so the XML is built once here, however many
    // items were set. Unchanged meta info goes back exactly as it was read.
    if (metaChanged)
        buildMetaInfo();
    q.bindString(QStringLiteral(":META_INFO"), metaInfo);
}

// The bytes belong to the file, so an extract without an owner can deliver nothing: it reports an
// error and returns an empty array.
QByteArray TContentExtract::fileData(TTaskResult &result)
{
    if (!owner) {
        result.set(fileTitle(), TTaskResult::etGeneralError);
        return QByteArray();
    }
    return owner->fileData(result);
}

// Positions are handed out just for a partial extract of audio or MIDI. An audio extract from 5000
// to 9000 gives 5000 here and 9000 from playEnd(), while a default extract gives 0 from both, even
// though its endPos holds the full length. Notation also gives 0, because its positions are bars
// and not milliseconds.
int TContentExtract::playStart() const
{
    if (isDefault || !owner || (owner->contentType != ctAudio && owner->contentType != ctMidi))
        return 0;
    return startPos;
}

int TContentExtract::playEnd() const
{
    if (isDefault || !owner || (owner->contentType != ctAudio && owner->contentType != ctMidi))
        return 0;
    return endPos;
}

bool TContentExtract::takeMediaProperties(TTaskResult &result, TMediaSource *source)
{
    takeMusicalProperties(result, source);
    return result.isOk();
}

QObject *TContentExtract::transferNotifier() const { return contentFileStore(); }

QString TContentExtract::fileTitle() const
{
    return owner ? owner->title() : tr("Extract with no file.");
}

// Tells whether the user may change the extract now, which also depends on its use in questions
// and on a setting. It is narrower than the editable field, which bindValues() and
// translateTexts() use to choose between stored and displayed texts; the two must not be swapped.
bool TContentExtract::isEditable() const
{
    return editable && (!usedByQuestions || allowEditingWithQuestions());
}

QString TContentExtract::metaText(int key) const { return metaItems.value(key); }

// A missing item reads as an empty text, which does not convert, so it gives the default just as a
// non-numeric text does. A stored "0" converts and gives 0.
int TContentExtract::metaNumber(int key, int defaultValue) const
{
    bool ok = false;
    const int v = metaItems.value(key).toInt(&ok);
    return ok ? v : defaultValue;
}

void TContentExtract::setMetaText(int key, const QString &text)
{
    // The contains() test is needed because value() returns an empty text for a missing key too.
    // Setting an empty text on a key that is not there yet therefore still adds the item and marks
    // the record.
    if (metaItems.value(key) == text && metaItems.contains(key))
        return;
    metaItems.insert(key, text);
    metaChanged = true;
    modified = true;
}

void TContentExtract::setMetaNumber(int key, int value) { setMetaText(key, QString::number(value)); }

// Catalogue texts, dates and empty texts stay as they are, and so do texts made of digits alone,
// such as the numbers written by setMetaNumber(). "1785" is left untouched, while "about 1785"
// counts as translatable.
bool TContentExtract::isTranslatableMeta(int key, const QString &text)
{
    if (key == mkCatalogue || key == mkDateComposed || key == mkDatePremiered || text.isEmpty())
        return false;
    return !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Replaces all items by those in the XML. An empty text is valid and means no items. The XML
// itself is kept in metaInfo so that an unchanged record can be saved without rebuilding it. On a
// read error the result is set and false returned, but items read before the error stay in
// metaItems, so the caller should not go on using the extract.
bool TContentExtract::setMetaInfo(TTaskResult &result, const QString &xml)
{
    metaItems.clear();
    metaOriginals.clear();
    metaInfo = xml;
    metaChanged = false;
    if (xml.isEmpty())
        return true;
    TXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("ContentExtractMetaInfo")) {
        reader.raiseError(tr("Missing top-level element."));
    } else {
        reader.attributeInt(QStringLiteral("version"), 1, 1);
        while (!reader.hasError() && reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("MetaItem")) {
                reader.raiseError(tr("Unexpected element."));
                break;
            }
            const int type = reader.attributeInt(QStringLiteral("type"), 0, 15);
            // Checked before the text is read, so that nothing is stored under a type that could
            // not be read properly.
            if (reader.hasError())
                break;
            const QString text = reader.readElementText();
            if (reader.hasError())
                break;
            metaItems.insert(type, text);
            // The originals are kept apart because translateTexts() overwrites the entries of
            // metaItems. They are the source for a later translation and for the text that is
            // saved.
            if (isTranslatableMeta(type, text))
                metaOriginals.insert(type, text);
        }
    }
    if (reader.hasError()) {
        result.set(tr("Reading meta info"), TTaskResult::etGeneralError, reader.errorText());
        return false;
    }
    return true;
}

// Writes the current items into metaInfo and clears the changed flag. With no items the text
// becomes empty, not an XML document without entries, which setMetaInfo() would read back as the
// same state.
void TContentExtract::buildMetaInfo()
{
    metaChanged = false;
    if (metaItems.isEmpty()) {
        metaInfo.clear();
        return;
    }
    QString text;
    QXmlStreamWriter w(&text);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("ContentExtractMetaInfo"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    for (auto it = metaItems.constBegin(); it != metaItems.constEnd(); ++it) {
        w.writeStartElement(QStringLiteral("MetaItem"));
        w.writeAttribute(QStringLiteral("type"), QString::number(it.key()));
        // For a record that is not editable the displayed value may be a translation, so the
        // original goes into the XML. Items without an original, such as dates, are written as
        // they stand.
        const QString value = (!editable && metaOriginals.contains(it.key())) ? metaOriginals.value(it.key()) : it.value();
        w.writeCharacters(value);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    metaInfo = text;
}

// The same fields mean different things by type: width and height for an image, milliseconds for
// audio and MIDI, bar numbers for notation. The caller passes the type, and the total comes from
// the owner, counting as 0 without one.
QString TContentExtract::rangeText(int contentType) const
{
    const int total = owner ? owner->totalLength() : 0;
    switch (contentType) {
    case ctImage:
        if (startPos >= 1 && endPos >= 1)
            return tr("width %1, height %2").arg(startPos).arg(endPos);
        return tr("size unknown");
    case ctAudio:
    case ctMidi:
        // An end at or past the total counts as the end of the file. With a total of 60000, a
        // range of 5000 to 20000 reads "from 0:05 to 0:20", 5000 to 60000 reads "from 0:05 to
        // end", and 0 to 20000 reads "from beginning to 0:20". A range of 0 to 60000 passes all
        // three tests by and reads "all 1:00".
        if (!isDefault && startPos != 0 && endPos < total)
            return tr("from %1 to %2").arg(formatPosition(startPos), formatPosition(endPos));
        if (!isDefault && startPos != 0)
            return tr("from %1 to end").arg(formatPosition(startPos));
        if (!isDefault && startPos == 0 && endPos < total)
            return tr("from beginning to %1").arg(formatPosition(endPos));
        if (total != 0)
            return tr("all %1").arg(formatPosition(total));
        return tr("all, length unknown");
    case ctNotation: {
        // A start bar of 0 means from the very beginning, end bar and end beat both 0 mean to the
        // end, and an end beat of 0 means the whole of the end bar. Start beat 1 is not mentioned,
        // as the bar begins there. Bar 3, beat 2 to bar 5, beat 0 reads "from bar 3, beat 2 to end
        // of bar 5".
        const int s = startPos, b = startBeat, e = endPos, a = endAfterBeat;
        bool asDefault = isDefault;
        if (!asDefault) {
            if (s != 0) {
                if (e == 0 && a == 0)
                    return b > 1 ? tr("from bar %1, beat %2 to the end").arg(s).arg(b)
                                 : tr("from bar %1 to the end").arg(s);
                if (b > 1)
                    return a == 0 ? tr("from bar %1, beat %2 to end of bar %3").arg(s).arg(b).arg(e)
                                  : tr("from bar %1, beat %2 to end of bar %3, beat %4").arg(s).arg(b).arg(e).arg(a);
                return a == 0 ? tr("from bar %1 to end of bar %2").arg(s).arg(e)
                              : tr("from bar %1 to end of bar %2, beat %3").arg(s).arg(e).arg(a);
            }
            // With the start bar at 0, all zeros describe the whole piece and fall through to the
            // texts for a default extract. End bar 0 with an end beat stays inside the anacrusis,
            // the incomplete bar before bar 1.
            if (b == 0 && e == 0 && a == 0)
                asDefault = true;
            else if (e == 0 && a > 0)
                return tr("only the anacrusis bar");
            else
                return a == 0 ? tr("from beginning to end of bar %1").arg(e)
                              : tr("from beginning to end of bar %1, beat %2").arg(e).arg(a);
        }
        if (total == 0)
            return tr("all, length unknown");
        if (total == 1)
            return tr("all, %1 bar").arg(total);
        return tr("all, %1 bars").arg(total);
    }
    default:
        return QString();
    }
}

QString TContentExtract::lengthText() const
{
    if (!owner)
        return tr("N/A");
    const int total = owner->totalLength();
    if (owner->contentType == ctAudio || owner->contentType == ctMidi) {
        int length = total;
        // The stored end may lie past the end of the media, so it is cut to the total before
        // subtracting. With a total of 18000, a range of 5000 to 20000 lasts 13000 ms and shows as
        // 0:13.
        if (!isDefault)
            length = startPos == 0 ? qMin(endPos, total) : qMin(endPos, total) - startPos;
        return formatDuration(length);
    }
    if (owner->contentType == ctNotation) {
        const int bars = barCount();
        return QStringLiteral("%1%2").arg(bars).arg(owner->lengthUnit(bars == 1));
    }
    return tr("N/A");
}

// Counts the bars a notation range touches; beats are ignored, so a partly used bar counts in
// full. Bars 3 to 5 give 3, and bar 3 to the open end of a 10-bar piece gives 10 - 3 + 1 = 8.
// Anything but notation gives 0.
int TContentExtract::barCount() const
{
    if (!owner || owner->contentType != ctNotation)
        return 0;
    const int total = owner->totalLength();
    if (isDefault)
        return total;
    const int s = startPos, b = startBeat, e = endPos, a = endAfterBeat;
    if (s == 0) {
        if (b == 0 && e == 0 && a == 0)
            return total;
        // From the beginning to bar 4 counts as 4: the anacrusis is not added to the numbered
        // bars. It counts as one bar when it is the whole range, which is the case below.
        if (e != 0)
            return e;
        if (a > 0)
            return 1;
        return total;
    }
    if (e == 0 && a == 0)
        return total - s + 1;
    return e - s + 1;
}

QString TContentExtract::sizeText() const
{
    QString text;
    if (owner && owner->contentType == ctImage)
        text = tr("%1x%2px").arg(startPos).arg(endPos);
    else
        text = musicalSummary();
    return QStringLiteral("  ") + text + QStringLiteral("  ");
}

QString TContentExtract::musicalSummary() const
{
    return lengthText() + QStringLiteral(", ") + timeSigData().timeSigName(timeSig) + QStringLiteral(", ")
           + tonalityText();
}

// Tonality 0 stands for atonal and needs no tonic. Otherwise the tonic's name goes in front,
// unless it is negative or nnNone, in which case the tonality's name stands alone.
QString TContentExtract::tonalityText() const
{
    if (startTonality == 0)
        return tr("Atonal");
    QString text = tonalityData().tonalityItem(startTonality).name;
    if (startTonicNote >= 0 && startTonicNote != TNoteNameClass::nnNone)
        text = noteNameText(startTonicNote, false) + QLatin1Char(' ') + text;
    return text;
}

// Fills the record from an opened media source. Each field is compared before it is set, so
// reading a source whose values are already stored leaves the record unmodified and causes no
// needless save. A null source changes nothing.
void TContentExtract::takeMusicalProperties(TTaskResult &result, TMediaSource *source)
{
    Q_UNUSED(result)
    if (!source)
        return;
    auto setInt = [this](int &field, int value) {
        if (field != value) {
            field = value;
            modified = true;
        }
    };
    // The end becomes the length of the whole source. On the default extract this sets the file's
    // length, since TContentFile::totalLength() reads it from there; on any other extract it would
    // replace the end of the chosen range.
    setInt(endPos, static_cast<int>(source->length()));
    int v = 0;
    if (source->queryInt(0, &v))
        setInt(startTonality, v);
    if (source->queryInt(1, &v))
        setInt(startKeySig, v);
    if (startTonality == 0) {
        setInt(startTonicNote, -1);
    } else if (startTonality == 1 || startTonality == 2) {
        // The sign is split from the key signature before the key is built: -3 is passed as 3 and
        // false, 2 as 2 and true. This needs startKeySig already updated above. For tonalities
        // other than 0, 1 and 2 the tonic stays as it was.
        const TKey key(startTonality, qAbs(startKeySig), startKeySig >= 0);
        setInt(startTonicNote, static_cast<int>(key.tonic()));
    }
    int tempo = 0;
    source->queryInt(3, &tempo);
    setInt(startTempo, tempo);
    int ts = TTimeSigClass::ts44;
    // Set again on failure, so that the default does not depend on what an unanswered query leaves
    // in the variable.
    if (!source->queryInt(4, &ts))
        ts = TTimeSigClass::ts44;
    if (timeSig != static_cast<TTimeSig>(ts)) {
        timeSig = static_cast<TTimeSig>(ts);
        modified = true;
    }
    if (owner) {
        QString text;
        if (source->queryText(6, &text))
            owner->setTitle(text);
        if (source->queryText(8, &text) && text != owner->copyright) {
            owner->copyright = text;
            owner->modified = true;
        }
    }
}

// Works from the stored texts and not from the displayed ones, so it can run again after a change
// of language without translating a translation. Editable records keep their texts as typed.
// Neither modified nor metaChanged is set, so translating alone does not lead to a save.
void TContentExtract::translateTexts()
{
    if (editable)
        return;
    name = translateContentIn("c_content_extract.extract_name", storedName);
    description = translateContentIn("c_content_extract.extract_desc", storedDescription);
    tags = translateContentIn("c_content_extract.tags", storedTags);
    for (auto it = metaOriginals.constBegin(); it != metaOriginals.constEnd(); ++it)
        metaItems.insert(it.key(), translateContentIn("c_content_extract.meta_info", it.value()));
}

int TContentExtract::newExtractNum(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("C_CONTENT_EXTRACT"));
}

int TContentExtract::maxNameChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CONTENT_EXTRACT"), QStringLiteral("EXTRACT_NAME"));
}

int TContentExtract::maxDescriptionChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CONTENT_EXTRACT"), QStringLiteral("EXTRACT_DESC"));
}

int TContentExtract::maxTagsChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CONTENT_EXTRACT"), QStringLiteral("TAGS"));
}

// ---------------------------------------------------------------- file

TContentFile::TContentFile() = default;

TContentFile::~TContentFile() = default;

// A file also counts as modified when just one of its extracts was changed, otherwise a save that
// asks the file alone would miss it.
bool TContentFile::isModified() const { return TDataRecord::isModified() || extracts.isModified(); }

bool TContentFile::save(TTaskResult &result, TSqlQuery &query)
{
    // Read before the base class saves, so that the test below does not depend on what saving does
    // to the flag.
    const bool wasDeleted = deleted;
    if (!TDataRecord::save(result, query))
        return false;
    // The extracts of a deleted file go with its row (ON DELETE CASCADE).
    if (wasDeleted)
        return true;
    // The extracts follow the file's own row because they refer to it by FILE_NUM; for a new file
    // that row has to exist first.
    if (extracts.isModified())
        return extracts.save(result, query);
    return true;
}

void TContentFile::keepPending(TSaveSnapshot &snapshot)
{
    TDataRecord::keepPending(snapshot);
    snapshot.keep(extracts);
}

QString TContentFile::keyText() const { return QString::number(fileNum); }

QString TContentFile::tableName() const { return QStringLiteral("C_CONTENT_FILE"); }

void TContentFile::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":FILE_NUM"), fileNum);
    if (keyOnly)
        return;
    q.bindString(QStringLiteral(":COPYRIGHT"), editable ? copyright : storedCopyright);
    q.bindString(QStringLiteral(":FILE_NAME"), fileName);
    q.bindInt(QStringLiteral(":CONTENT_TYPE"), contentType);
    q.bindString(QStringLiteral(":URL"), url);
    q.bindInt(QStringLiteral(":COMPOSER_NUM"), composerNum, true, 0);
    q.bindString(QStringLiteral(":UUID"), uuidKeyText(uuid));
    q.bindBool(QStringLiteral(":EDITABLE"), editable);
    q.bindInt(QStringLiteral(":SIZE_KB"), sizeKb);
}

// Both numbers are drawn before anything is allocated, so a failure returns null with nothing to
// free. The new file gets one default extract, without which it would have neither title nor
// length. That extract is already in the index, but the file itself is not added to the list of
// files here; this is left to the caller.
TContentFile *TContentFile::createNew(TTaskResult &result, const QSqlDatabase &db)
{
    const int fileNum = newFileNum(result, db);
    if (!result.isOk())
        return nullptr;
    const int extractNum = TContentExtract::newExtractNum(result, db);
    if (!result.isOk())
        return nullptr;
    auto *file = new TContentFile;
    file->isNew = true;
    file->fileNum = fileNum;
    auto *extract = new TContentExtract;
    extract->isNew = true;
    extract->extractNum = extractNum;
    extract->fileNum = fileNum;
    extract->isDefault = true;
    extract->owner = file;
    file->extracts.add(extract);
    contentFileData().addExtract(extract);
    return file;
}

// Returns an object even when drawing a number failed, so the caller must check the result and not
// the pointer. The copy has a null uuid and thus no media id of its own until one is set. It is
// new and editable whatever the original was, so bindValues() will write its displayed texts,
// translated or not.
TContentFile *TContentFile::createCopy(TTaskResult &result, const QSqlDatabase &db) const
{
    auto *copy = new TContentFile;
    copy->fileNum = fileNum;
    copy->copyright = copyright;
    copy->storedCopyright = storedCopyright;
    copy->fileName = fileName;
    copy->contentType = contentType;
    copy->url = url;
    copy->composerNum = composerNum;
    copy->sizeKb = sizeKb;
    copy->m_title = m_title;
    copy->isNew = true;
    copy->editable = true;
    copy->uuid = QUuid();
    copy->usedByQuestions = false;
    // A name that already begins with the prefix is kept, so that copying a copy does not pile up
    // prefixes. The longer name is cut to the column's width; a width of 0 or less means no cut.
    if (!fileName.startsWith(copyPrefix(), Qt::CaseInsensitive)) {
        QString n = copyPrefix() + QLatin1Char(' ') + fileName;
        const int max = maxFileNameChars(db);
        if (max > 0)
            n = n.left(max);
        copy->fileName = n;
    }
    // The copies still carry the original's numbers at this point and stay out of the index.
    // Registering them now would push the original extracts out of their entries.
    for (TContentExtract *e : extracts) {
        auto *x = new TContentExtract(*e);
        x->owner = copy;
        copy->extracts.add(x);
    }
    copy->resetSearchState();
    copy->fileNum = newFileNum(result, db);
    for (TContentExtract *x : copy->extracts) {
        // If a number could not be drawn, for the file or for an earlier extract, the remaining
        // extracts keep their old numbers and are not registered. The copy is then not fit to be
        // saved.
        if (!result.isOk())
            break;
        x->fileNum = copy->fileNum;
        x->isNew = true;
        x->modified = false;
        x->deleted = false;
        x->editable = true;
        x->usedByQuestions = false;
        // The default extract's name doubles as the file's title, so it alone gets the prefix and
        // m_title is set along with it. Other extracts keep their names.
        if (x->isDefault && !x->name.startsWith(copyPrefix(), Qt::CaseInsensitive)) {
            QString n = copyPrefix() + QLatin1Char(' ') + x->name;
            const int max = TContentExtract::maxNameChars(db);
            if (max > 0)
                n = n.left(max);
            x->name = n;
            copy->m_title = n;
        }
        x->extractNum = TContentExtract::newExtractNum(result, db);
        if (result.isOk())
            contentFileData().addExtract(x);
    }
    return copy;
}

// Returns null when the file has no default extract, which callers must allow for. Loading sorts
// the default extract to the front, so the search normally ends at the first entry.
TContentExtract *TContentFile::defaultExtract() const
{
    for (TContentExtract *e : extracts)
        if (e->isDefault)
            return e;
    return nullptr;
}

// The title has no column in the file's row; it is saved as the name of the default extract. That
// is why the extract is marked as modified and not the file, whose isModified() picks the change
// up through its extracts.
void TContentFile::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    if (TContentExtract *d = defaultExtract()) {
        if (d->name != title) {
            d->name = title;
            d->modified = true;
        }
    }
}

QString TContentFile::composerName(bool lastNameFirst) const
{
    if (composerNum == 0)
        return QString();
    return TComposerData::instance().composerName(composerNum, lastNameFirst);
}

QString TContentFile::typeName() const { return contentTypeString(contentType); }

bool TContentFile::isSound() const
{
    return contentType == ctAudio || contentType == ctNotation || contentType == ctMidi;
}

bool TContentFile::isEditable() const
{
    return editable && (!usedByQuestions || allowEditingWithQuestions());
}

QByteArray TContentFile::fileData(TTaskResult &result) const
{
    QByteArray data;
    TContentFileStore *store = contentFileStore();
    if (!store) {
        result.set(tr("No media store is available."), TTaskResult::etGeneralError);
        return data;
    }
    store->fetch(uuid, data, result);
    // Whatever a failed fetch left in data is dropped, so callers do not get partial content.
    if (!result.isOk())
        return QByteArray();
    return data;
}

QString TContentFile::uuidText() const { return uuid.toString(QUuid::WithoutBraces); }

// The length is not a field of the file but the default extract's end: milliseconds for audio and
// MIDI, bars for notation. Images are excluded because their endPos is a height. The result is
// also 0 without a default extract, which rangeText() shows as an unknown length.
int TContentFile::totalLength() const
{
    if (contentType != ctAudio && contentType != ctNotation && contentType != ctMidi)
        return 0;
    const TContentExtract *d = defaultExtract();
    return d ? d->endPos : 0;
}

QString TContentFile::lengthText() const
{
    if (contentType == ctAudio || contentType == ctMidi)
        return formatDuration(totalLength());
    if (contentType == ctNotation)
        return QStringLiteral("%1%2").arg(totalLength()).arg(lengthUnit(totalLength() == 1));
    return tr("N/A");
}

QString TContentFile::lengthUnit(bool singular) const
{
    if (contentType == ctAudio || contentType == ctMidi)
        return tr(" secs");
    if (contentType == ctNotation)
        return singular ? tr(" bar") : tr(" bars");
    return QString();
}

QString TContentFile::extractCaption(const TContentExtract *extract) const
{
    return title() + QLatin1Char(' ') + (extract ? extract->rangeText(contentType) : QString());
}

// A deleted file passes without a default extract, since it will not be shown or saved with
// content any more.
bool TContentFile::checkDefaultExtract(TTaskResult &result) const
{
    if (deleted || defaultExtract())
        return true;
    result.set(tr("File object missing default extract.  Number %1.  FileName '%2'.").arg(fileNum).arg(fileName),
               TTaskResult::etGeneralError);
    return false;
}

// Clears the marks of the last search on the file and its extracts. extractForQuestion() depends
// on these question numbers and finds nothing until they are filled again.
void TContentFile::resetSearchState()
{
    searchReferenced = searchMatched = false;
    searchQuestionNums.clear();
    for (TContentExtract *e : extracts) {
        e->searchReferenced = e->searchMatched = false;
        e->searchQuestionNums.clear();
    }
}

// An editable file returns at once, which leaves its extracts untranslated too. The title is
// assigned directly and not through setTitle(), which would mark the default extract as modified
// just because the language changed.
void TContentFile::translateTexts()
{
    if (editable)
        return;
    copyright = translateContentIn("c_content_file.copyright", storedCopyright);
    for (TContentExtract *e : extracts) {
        e->translateTexts();
        if (e->isDefault)
            m_title = e->name;
    }
}

int TContentFile::newFileNum(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("C_CONTENT_FILE"));
}

int TContentFile::maxFileNameChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CONTENT_FILE"), QStringLiteral("FILE_NAME"));
}

int TContentFile::maxCopyrightChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("C_CONTENT_FILE"), QStringLiteral("COPYRIGHT"));
}

// ---------------------------------------------------------------- lists

namespace {
// Settles the order of files that share composer and title but differ in type; a smaller rank
// comes first and unlisted types come last.
int typeRank(int type)
{
    switch (type) {
    case ctImage: return 0;
    case ctUnknown: return 1;
    case ctAudio: return 2;
    case ctMidi: return 3;
    case ctNotation: return 4;
    default: return 5;
    }
}
} // namespace

// Orders by composer, then title, then file number or type. Two composers whose names compare
// equal are told apart by number, so that their files do not mix. Among files without a composer
// the images come first. The order rests on displayed names, so the list must be sorted again
// whenever these are translated.
bool TContentFileList::lessThan(const TContentFile *a, const TContentFile *b)
{
    if (a->composerNum != b->composerNum) {
        const int c = TLocaleText::compare(a->composerName(true), b->composerName(true));
        if (c != 0)
            return c < 0;
        return a->composerNum < b->composerNum;
    }
    if (a->composerNum == 0) {
        const bool ai = a->contentType == ctImage, bi = b->contentType == ctImage;
        if (ai != bi)
            return ai;
    }
    const int t = TLocaleText::compare(a->title(), b->title());
    if (t != 0)
        return t < 0;
    if (a->contentType == b->contentType)
        return a->fileNum < b->fileNum;
    return typeRank(a->contentType) < typeRank(b->contentType);
}

void TContentFileList::sort() { std::stable_sort(items.begin(), items.end(), &TContentFileList::lessThan); }

int TContentFileList::indexOfNum(int fileNum) const
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->fileNum == fileNum)
            return i;
    return -1;
}

TContentFile *TContentFileList::fileByNum(int fileNum) const
{
    const int i = indexOfNum(fileNum);
    return i < 0 ? nullptr : items.at(i);
}

// Stops at the first file that fails, so the result carries the message for that file alone.
bool TContentFileList::checkDefaultExtracts(TTaskResult &result) const
{
    for (TContentFile *f : items)
        if (!f->checkDefaultExtract(result))
            return false;
    return true;
}

// ---------------------------------------------------------------- data

TContentFileData &TContentFileData::instance()
{
    static TContentFileData data;
    return data;
}

// Fills the type names at once, so that typeName() works before anything has been loaded.
TContentFileData::TContentFileData() { retranslate(); }

// Clears while the members still exist: an extract destroyed on the way calls removeExtract(),
// which needs the index.
TContentFileData::~TContentFileData() { clear(); }

void TContentFileData::clear()
{
    ensembles.clear();
    genres.clear();
    periods.clear();
    // The files go before the index, so that an extract destroyed with them can still take out its
    // own entry.
    files.clear();
    m_extractIndex.clear();
}

TContentExtract *TContentFileData::extractByNum(int extractNum) const { return m_extractIndex.value(extractNum); }

void TContentFileData::addExtract(TContentExtract *extract)
{
    if (!extract)
        return;
    // An index entry belongs to one extract, and the latest to register wins. The one it displaces
    // loses its flag so that its destructor leaves the entry alone. Adding the same extract twice
    // works too, because its flag is set again at the end.
    if (TContentExtract *old = m_extractIndex.value(extract->extractNum))
        old->indexed = false;
    m_extractIndex.insert(extract->extractNum, extract);
    extract->indexed = true;
}

void TContentFileData::removeExtract(TContentExtract *extract)
{
    auto it = m_extractIndex.find(extract->extractNum);
    // The number may meanwhile belong to another object, so the entry is erased just when it still
    // points to this extract.
    if (it != m_extractIndex.end() && it.value() == extract)
        m_extractIndex.erase(it);
    extract->indexed = false;
}

// Relies on the question numbers noted by a search. A match on the file itself stands for the
// whole file and returns its default extract, before the single extracts are looked at. The first
// match in list order wins.
TContentExtract *TContentFileData::extractForQuestion(int questionNum) const
{
    for (TContentFile *f : files) {
        if (f->searchQuestionNums.contains(questionNum))
            return f->defaultExtract();
        for (TContentExtract *e : f->extracts)
            if (e->searchQuestionNums.contains(questionNum))
                return e;
    }
    return nullptr;
}

// Replaces all that was loaded before. When local content is in use, rows come from two databases
// split by number, and the local pass must run first: it supplies the lookup lists and the files
// that extracts in the main database may refer to. After a failure the rows read so far remain, so
// the caller must heed the return value.
bool TContentFileData::load(TTaskResult &result, const QSqlDatabase &main, const QSqlDatabase &localDb)
{
    clear();
    bool ok;
    TProgramSettings *s = programSettings();
    if (s && s->cloudUsesLocalContent()) {
        const QSqlDatabase local = localDb.isValid() ? localDb : QSqlDatabase::database(TDatabase::localConnectionName());
        ok = loadRows(result, local, 1);
        if (ok)
            ok = loadRows(result, main, 2);
    } else {
        ok = loadRows(result, main, 0);
    }
    retranslate();
    return ok;
}

bool TContentFileData::loadRows(TTaskResult &result, const QSqlDatabase &db, int mode)
{
    // Mode 0 reads all rows, mode 1 those numbered below 1000000 and mode 2 the rest. For mode 1
    // and FILE_NUM the text is "where  (FILE_NUM < 1000000)". As the halves do not overlap, a row
    // present in both databases is loaded once.
    auto condition = [mode](const char *column) {
        if (mode == 0)
            return QString();
        return QStringLiteral("where  (%1 %2 1000000)").arg(QLatin1String(column), mode == 1 ? QStringLiteral("<") : QStringLiteral(">="));
    };
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("SELECT * FROM C_CONTENT_FILE ") + condition("FILE_NUM") + QStringLiteral(" order by FILE_NUM")))
        return false;
    {
        const QSqlRecord r = q.record();
        const int cNum = r.indexOf(QStringLiteral("FILE_NUM")), cName = r.indexOf(QStringLiteral("FILE_NAME")),
                  cType = r.indexOf(QStringLiteral("CONTENT_TYPE")), cUrl = r.indexOf(QStringLiteral("URL")),
                  cComp = r.indexOf(QStringLiteral("COMPOSER_NUM")), cCopy = r.indexOf(QStringLiteral("COPYRIGHT")),
                  cUuid = r.indexOf(QStringLiteral("UUID")), cEdit = r.indexOf(QStringLiteral("EDITABLE")),
                  cSize = r.indexOf(QStringLiteral("SIZE_KB"));
        while (q.next()) {
            auto *f = new TContentFile;
            f->fileNum = q.valueInt(cNum);
            f->fileName = q.valueString(cName);
            f->contentType = q.valueInt(cType);
            f->url = q.valueString(cUrl);
            f->composerNum = q.valueInt(cComp);
            f->copyright = f->storedCopyright = q.valueString(cCopy);
            f->uuid = QUuid(q.valueString(cUuid));
            f->editable = q.valueBool(cEdit);
            f->sizeKb = q.valueInt(cSize);
            files.append(f);
        }
    }
    // Extracts are split by their own number and not by that of their file. In mode 2 an extract
    // may therefore belong to a file read in the mode 1 pass, which works because the lookup
    // covers all files loaded so far.
    if (!q.exec(result, QStringLiteral("SELECT * FROM C_CONTENT_EXTRACT ") + condition("EXTRACT_NUM")
                            + QStringLiteral(" order by FILE_NUM, IS_DEFAULT DESC, EXTRACT_NUM")))
        return false;
    {
        const QSqlRecord r = q.record();
        auto col = [&r](const char *n) { return r.indexOf(QLatin1String(n)); };
        const int cFile = col("FILE_NUM"), cNum = col("EXTRACT_NUM"), cStart = col("START_POS"), cEnd = col("END_POS"),
                  cDef = col("IS_DEFAULT"), cBeat = col("START_BEAT"), cAfter = col("END_AFTER_BEAT"),
                  cName = col("EXTRACT_NAME"), cDesc = col("EXTRACT_DESC"), cTags = col("TAGS"),
                  cTon = col("START_TONALITY"), cKey = col("START_KEY_SIG"), cTonic = col("START_TONIC_NOTE"),
                  cTempo = col("START_TEMPO"), cTs = col("START_TIME_SIG_NUM"), cParts = col("NUM_PARTS"),
                  cEdit = col("EDITABLE"), cMeta = col("META_INFO");
        TContentFile *file = nullptr;
        while (q.next()) {
            const int fileNum = q.valueInt(cFile);
            // The rows arrive sorted by file number, so the list is searched once per file and not
            // once per extract.
            if (!file || file->fileNum != fileNum)
                file = files.fileByNum(fileNum);
            if (!file) {
                result.set(QStringLiteral("ContentExtract has unknown file number %1").arg(fileNum),
                           TTaskResult::etGeneralError);
                return false;
            }
            auto *e = new TContentExtract;
            e->extractNum = q.valueInt(cNum);
            e->fileNum = fileNum;
            e->startPos = q.valueInt(cStart);
            e->endPos = q.valueInt(cEnd);
            e->isDefault = q.valueBool(cDef);
            e->startBeat = q.valueInt(cBeat);
            e->endAfterBeat = q.valueInt(cAfter);
            e->name = e->storedName = q.valueString(cName);
            e->description = e->storedDescription = q.valueString(cDesc);
            e->tags = e->storedTags = q.valueString(cTags);
            e->startTonality = q.valueInt(cTon);
            e->startKeySig = q.valueInt(cKey);
            e->startTonicNote = q.valueInt(cTonic);
            e->startTempo = q.valueInt(cTempo);
            // The column holds the signature's number, which is turned back into the enum value
            // here. A number without an entry becomes tsNone.
            e->timeSig = static_cast<TTimeSig>(timeSigData().timeSigCodes.value(q.valueInt(cTs), TTimeSigClass::tsNone));
            e->numParts = q.valueInt(cParts);
            e->editable = q.valueBool(cEdit);
            // One unreadable meta text ends the whole load. The extract is not in a list yet, so
            // it has to be deleted here.
            if (!e->setMetaInfo(result, q.valueString(cMeta))) {
                delete e;
                return false;
            }
            // The file's row holds no title; it is taken from the default extract.
            if (e->isDefault)
                file->setTitleOnly(e->name);
            e->owner = file;
            file->extracts.add(e);
            addExtract(e);
        }
    }
    // Ensembles, genres and periods were already read in the first pass. Reading them again would
    // append them a second time.
    if (mode == 2)
        return true;
    if (!q.exec(result, QStringLiteral("SELECT * FROM C_ENSEMBLE order by ENSEMBLE_NAME")))
        return false;
    while (q.next()) {
        TLibraryListItem item;
        item.num = q.valueInt(QStringLiteral("ENSEMBLE_NUM"));
        item.name = item.storedName = q.valueString(QStringLiteral("ENSEMBLE_NAME"));
        ensembles.append(item);
    }
    if (!q.exec(result, QStringLiteral("SELECT * FROM C_MUSIC_GENRE order by GENRE_NAME")))
        return false;
    while (q.next()) {
        TLibraryListItem item;
        item.num = q.valueInt(QStringLiteral("GENRE_NUM"));
        item.name = item.storedName = q.valueString(QStringLiteral("GENRE_NAME"));
        genres.append(item);
    }
    if (!q.exec(result, QStringLiteral("SELECT * FROM C_MUSIC_PERIOD order by MUSIC_PERIOD_NAME")))
        return false;
    while (q.next()) {
        TMusicPeriod p;
        p.num = q.valueInt(QStringLiteral("MUSIC_PERIOD_NUM"));
        p.name = p.storedName = q.valueString(QStringLiteral("MUSIC_PERIOD_NAME"));
        p.broaderName = p.storedBroaderName = q.valueString(QStringLiteral("BROADER_PERIOD_NAME"));
        p.startYear = q.valueInt(QStringLiteral("START_YEAR"));
        p.endYear = q.valueInt(QStringLiteral("END_YEAR"));
        p.referenceTag = q.valueString(QStringLiteral("REFERENCE_TAG"));
        periods.append(p);
    }
    return true;
}

// Rebuilds all displayed names from the stored ones, so it can be called after every change of
// language. Sorting comes after translating, because the order follows the displayed names; this
// holds for the files too, whose titles are translated just before.
void TContentFileData::retranslate()
{
    m_typeNames.clear();
    m_typeNames.insert(ctUnknown, tr("Unknown"));
    m_typeNames.insert(ctAudio, tr("Audio"));
    m_typeNames.insert(ctImage, tr("Image"));
    m_typeNames.insert(ctNotation, tr("Notation"));
    m_typeNames.insert(ctMidi, tr("MIDI"));
    auto byName = [](const auto &a, const auto &b) { return TLocaleText::lessThan(a.name, b.name); };
    for (TLibraryListItem &e : ensembles)
        e.name = translateContentIn("c_ensemble.ensemble_name", e.storedName);
    for (TLibraryListItem &g : genres)
        g.name = translateContentIn("c_music_genre.genre_name", g.storedName);
    for (TMusicPeriod &p : periods) {
        p.name = translateContentIn("c_music_period.music_period_name", p.storedName);
        p.broaderName = translateContentIn("c_music_period.broader_period_name", p.storedBroaderName);
    }
    std::stable_sort(ensembles.begin(), ensembles.end(), byName);
    std::stable_sort(genres.begin(), genres.end(), byName);
    std::stable_sort(periods.begin(), periods.end(), byName);
    for (TContentFile *f : files)
        f->translateTexts();
    files.sort();
}

namespace {
// The entry with number 0 is put in front after sorting, so it stays first in any language. The
// list is taken by value, so the caller's own is not touched.
TIntTextList withNotApplicable(TIntTextList list)
{
    sortItemsByText(list);
    list.prepend(TIntText(0, TContentFileData::tr("Not applicable")));
    return list;
}
} // namespace

TIntTextList TContentFileData::ensembleItems() const
{
    TIntTextList list;
    for (const TLibraryListItem &e : ensembles)
        list.append(TIntText(e.num, e.name));
    return withNotApplicable(list);
}

TIntTextList TContentFileData::genreItems() const
{
    TIntTextList list;
    for (const TLibraryListItem &g : genres)
        list.append(TIntText(g.num, g.name));
    return withNotApplicable(list);
}

// Does not sort by itself but keeps the order that retranslate() gave the periods.
TIntTextList TContentFileData::periodItems() const
{
    TIntTextList list;
    list.append(TIntText(0, tr("Not applicable")));
    for (const TMusicPeriod &p : periods)
        list.append(TIntText(p.num, p.name));
    return list;
}

TIntTextList TContentFileData::contentTypeItems(bool includeUnknown) const
{
    TIntTextList list;
    if (includeUnknown)
        list.append(TIntText(ctUnknown, typeName(ctUnknown)));
    // MIDI is not among the types offered here, although typeName() knows it.
    for (int t : {ctAudio, ctImage, ctNotation})
        list.append(TIntText(t, typeName(t)));
    return list;
}

// ---------------------------------------------------------------- free functions

QString contentTypeString(int type) { return contentFileData().typeName(type); }

namespace {
// Used both for recognising a file and for the import filters, so an audio format added here is
// known to both. The extensions of the other types are written out in contentTypeOfExtension() and
// again in importFileFilters() and have to be kept in step by hand.
QStringList audioExtensions()
{
    return {QStringLiteral("wav"), QStringLiteral("ogg"), QStringLiteral("opus"), QStringLiteral("mp3"),
            QStringLiteral("flac"), QStringLiteral("m4a"), QStringLiteral("aac")};
}
QStringList patterns(const QStringList &exts)
{
    QStringList out;
    for (const QString &e : exts)
        out << QStringLiteral("*.") + e;
    return out;
}
} // namespace

// Expects the extension without its dot, in upper or lower case: "MP3" gives ctAudio, ".mp3" gives
// ctUnknown. The table is filled on the first call and kept from then on.
int contentTypeOfExtension(const QString &extension)
{
    static QHash<QString, int> table;
    if (table.isEmpty()) {
        for (const char *e : {"mid", "midi", "kar"})
            table.insert(QLatin1String(e), ctMidi);
        for (const QString &e : audioExtensions())
            table.insert(e, ctAudio);
        for (const char *e : {"bmp", "gif", "ico", "jpeg", "jpg", "mng", "png", "tiff"})
            table.insert(QLatin1String(e), ctImage);
        for (const char *e : {"mxl", "korml", "xml"})
            table.insert(QLatin1String(e), ctNotation);
    }
    return table.value(extension.toLower(), ctUnknown);
}

// Needs the program settings to exist, as do the two functions below. Unknown types are refused.
bool libraryImportAllows(int contentType)
{
    const TCloudProgramRights &rights = programSettings()->cloudRights;
    switch (contentType) {
    case ctAudio: return rights.canImportAudio();
    case ctImage: return rights.canImportImages();
    case ctNotation: return rights.canImportNotation();
    case ctMidi: return rights.canImportMidi();
    default: return false;
    }
}

bool libraryCreatesNotation()
{
    return programSettings()->cloudRights.library_create_notation;
}

// Ranges can be cut from audio and notation if the rights allow it; for images, MIDI and unknown
// types the answer is false whatever the rights.
bool libraryCreatesExtractsOf(int contentType)
{
    const TCloudProgramRights &rights = programSettings()->cloudRights;
    if (contentType == ctAudio)
        return rights.library_create_extract_audio;
    if (contentType == ctNotation)
        return rights.library_create_extract_notation;
    return false;
}

QStringList importFileFilters()
{
    const QStringList images = patterns({QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("ico"),
                                         QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("mng"),
                                         QStringLiteral("png"), QStringLiteral("tiff")});
    const QStringList midi = patterns({QStringLiteral("mid"), QStringLiteral("midi"), QStringLiteral("kar")});
    const QStringList notation = patterns({QStringLiteral("mxl"), QStringLiteral("korml"), QStringLiteral("xml")});
    const QStringList audio = patterns(audioExtensions());
    QStringList all, kinds;
    // Adds a type to the combined list and as a filter of its own, or to neither if its import is
    // not allowed. The translated filter text must keep its %1, where the patterns go: for images
    // it becomes "Image (*.bmp *.gif ...)".
    auto offer = [&](int type, const QStringList &list, const QString &filter) {
        if (!libraryImportAllows(type))
            return;
        all += list;
        kinds << filter.arg(list.join(QLatin1Char(' ')));
    };
    offer(ctMidi, midi, TContentFile::tr("MIDI (%1)"));
    offer(ctAudio, audio, TContentFile::tr("Sound (%1)"));
    offer(ctImage, images, TContentFile::tr("Image (%1)"));
    offer(ctNotation, notation, TContentFile::tr("Notation (%1)"));
    // Sorts just the combined list by its patterns; the filters for single types keep the order in
    // which their extensions are written above.
    all.sort(Qt::CaseSensitive);
    return QStringList{TContentFile::tr("All supported files (%1)").arg(all.join(QLatin1Char(' ')))} + kinds;
}

// Shows an exact position for a time that is not negative: 65250 gives "1:05.250" and 65000 gives
// "1:05", as the milliseconds are left out when they are 0. Minutes are not turned into hours, so
// 3600000 gives "60:00".
QString formatPosition(int ms)
{
    const int minutes = ms / 60000;
    const int seconds = (ms / 1000) % 60;
    const int rest = ms % 1000;
    QString text = QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
    if (rest != 0)
        text += QStringLiteral(".%1").arg(rest, 3, 10, QLatin1Char('0'));
    return text;
}

// Rounds up to whole seconds, unlike formatPosition(), so that a very short sound does not show as
// 0:00. 1 ms gives "0:01", and 61001 ms gives 62 seconds and thus "1:02"; exactly 61000 ms stays
// at "1:01".
QString formatDuration(int ms)
{
    const int secs = (ms + 999) / 1000;
    return QStringLiteral("%1:%2").arg(secs / 60).arg(secs % 60, 2, 10, QLatin1Char('0'));
}
