#pragma once
// Library files (C_CONTENT_FILE) and their extracts (C_CONTENT_EXTRACT), and
// the process-wide library data that owns them with the ensemble, genre and
// period lists.

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUuid>

#include "database/datarecord.h"
#include "sound/soundcontent.h"
#include "theory/intlist.h"
#include "theory/timesig.h"

class TContentFile;
class TMediaSource;

// TContentFile::contentType is a plain int that takes these values, so the numbers are written
// out. The type also decides how an extract's positions are read: for ctImage the editor shows
// them as a width and a height.
enum TContentType {
    ctUnknown = 0,
    ctAudio = 1,
    ctImage = 2,
    ctNotation = 3,
    ctMidi = 4
};

// These are the keys passed to metaText(), metaNumber() and their setters. Keep the numbers
// explicit: 11 and 12 have no name here, so without its "= 13" mkTempoTerm would silently become
// 11 and mkFeaturedInstrument would no longer follow it at 14.
enum TExtractMetaKey {
    mkGenre = 0,
    mkPeriod = 1,
    mkEnsemble = 2,
    mkAlternativeName = 3,
    mkCatalogue = 4,
    mkParentWork = 5,
    mkDateComposed = 6,
    mkDatePremiered = 7,
    mkArranger = 8,
    mkPerformer = 9,
    mkAlbum = 10,
    mkTempoTerm = 13,
    mkFeaturedInstrument = 14
};

// One passage of a library file, which is both a database record and a source of content for the
// sound code. The public fields are written directly by callers such as the editor, which must
// then set modified themselves; a plain assignment to description, for example, marks nothing.
class TContentExtract : public TDataRecord, public ISoundContent
{
    Q_DECLARE_TR_FUNCTIONS(TContentExtract)
public:
    TContentExtract();
    TContentExtract(const TContentExtract &other);
    ~TContentExtract() override;
    // Construction from another extract is possible but assignment is not, so an existing extract
    // cannot have its number, owner and index state overwritten in one step.
    TContentExtract &operator=(const TContentExtract &) = delete;

    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    int recordNum() const { return extractNum; }
    QString recordName() const { return name; }

    // ISoundContent
    QByteArray fileData(TTaskResult &result) override;
    int playStart() const override;
    int playEnd() const override;
    // An extract has no second range, so both ends of it are fixed at 0.
    int secondStart() const override { return 0; }
    int secondEnd() const override { return 0; }
    bool takeMediaProperties(TTaskResult &result, TMediaSource *source) override;
    QObject *transferNotifier() const override;

    QString fileTitle() const;
    bool isEditable() const;

    QString metaText(int key) const;
    int metaNumber(int key, int defaultValue) const;
    void setMetaText(int key, const QString &text);
    void setMetaNumber(int key, int value);
    bool setMetaInfo(TTaskResult &result, const QString &xml);
    void buildMetaInfo();
    static bool isTranslatableMeta(int key, const QString &text);

    QString rangeText(int contentType) const;
    QString lengthText() const;
    int barCount() const;
    QString sizeText() const;
    QString musicalSummary() const;
    QString tonalityText() const;
    void takeMusicalProperties(TTaskResult &result, TMediaSource *source);
    void translateTexts();

    static int newExtractNum(TTaskResult &result, const QSqlDatabase &db);
    static int maxNameChars(const QSqlDatabase &db);
    static int maxDescriptionChars(const QSqlDatabase &db);
    static int maxTagsChars(const QSqlDatabase &db);

    // A plain pointer with no ownership. It starts as null, so code that builds an extract has to
    // set it before relying on the file behind it.
    TContentFile *owner = nullptr;
    int fileNum = 0;
    int extractNum = 0;
    QString name;
    QString storedName;
    QString description;
    QString storedDescription;
    QString tags;
    QString storedTags;
    // The meaning depends on the owner's content type. For an image, 640 here and 480 in endPos
    // are displayed as width 640 and height 480.
    int startPos = 0;
    int endPos = 0;
    bool isDefault = false;
    int startBeat = 0;
    int endAfterBeat = 0;
    int startTonality = 1;
    int startKeySig = 0;
    int startTonicNote = 2;
    int startTempo = 90;
    TTimeSig timeSig = TTimeSigClass::ts44;
    int numParts = 0;
    bool editable = true;
    QString metaInfo;
    QMap<int, QString> metaItems;
    QMap<int, QString> metaOriginals;
    bool metaChanged = false;
    bool usedByQuestions = false;
    bool searchReferenced = false;
    bool searchMatched = false;
    QList<int> searchQuestionNums;
    // Whether the extract index entry under extractNum is this object's.
    bool indexed = false;
};

class TContentExtractList : public TDataRecordList<TContentExtract>
{
public:
    // The flag is handed straight to the base list. TContentFile::extracts is built with the
    // default, true.
    explicit TContentExtractList(bool ownsItems = true) : TDataRecordList<TContentExtract>(ownsItems) {}
};

class TContentFile : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TContentFile)
public:
    TContentFile();
    ~TContentFile() override;
    // A member-wise copy would leave two files listing the same extract pointers, so copying is
    // ruled out and createCopy() is the way to duplicate a file.
    TContentFile(const TContentFile &) = delete;
    TContentFile &operator=(const TContentFile &) = delete;

    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    void keepPending(TSaveSnapshot &snapshot) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    int recordNum() const { return fileNum; }
    QString recordName() const { return fileName; }

    static TContentFile *createNew(TTaskResult &result, const QSqlDatabase &db);
    TContentFile *createCopy(TTaskResult &result, const QSqlDatabase &db) const;

    TContentExtract *defaultExtract() const;
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // Changes m_title and nothing else: neither the modified flag nor an extract is touched. Use
    // setTitle() for a title the user has edited.
    void setTitleOnly(const QString &title) { m_title = title; }
    QString composerName(bool lastNameFirst) const;
    QString typeName() const;
    bool isSound() const;
    bool isEditable() const;
    QByteArray fileData(TTaskResult &result) const;
    QString uuidText() const;
    int totalLength() const;
    QString lengthText() const;
    QString lengthUnit(bool singular) const;
    QString extractCaption(const TContentExtract *extract) const;
    bool checkDefaultExtract(TTaskResult &result) const;
    void resetSearchState();
    void translateTexts();

    static int newFileNum(TTaskResult &result, const QSqlDatabase &db);
    static int maxFileNameChars(const QSqlDatabase &db);
    static int maxCopyrightChars(const QSqlDatabase &db);

    int fileNum = 0;
    QString copyright;
    QString storedCopyright;
    QString fileName;
    int contentType = ctUnknown;
    QString url;
    int composerNum = 0;
    QUuid uuid;
    // One input to the decision, not the answer. isEditable() can return false while this is true,
    // for instance when questions use the file, so callers should ask the method and read the
    // field just to explain a refusal.
    bool editable = true;
    int sizeKb = 0;
    TContentExtractList extracts;
    bool usedByQuestions = false;
    bool searchReferenced = false;
    bool searchMatched = false;
    QList<int> searchQuestionNums;

private:
    QString m_title;
};

class TContentFileList : public TDataRecordList<TContentFile>
{
public:
    void sort();
    static bool lessThan(const TContentFile *a, const TContentFile *b);
    int indexOfNum(int fileNum) const;
    TContentFile *fileByNum(int fileNum) const;
    bool checkDefaultExtracts(TTaskResult &result) const;
    // Appends a file the list then owns.
    void append(TContentFile *file) { add(file); }
    TContentFile *take(int index) { return takeAt(index); }
};

struct TLibraryListItem
{
    int num = 0;
    QString name;
    QString storedName;
};

struct TMusicPeriod
{
    int num = 0;
    QString name;
    QString storedName;
    QString broaderName;
    QString storedBroaderName;
    int startYear = 0;
    int endYear = 0;
    QString referenceTag;
};

// The shared object is reached through instance() or contentFileData(). The constructor is public,
// so a separate object can be made too; it has its own lists and index, and changes to it do not
// show in the shared one.
class TContentFileData
{
    Q_DECLARE_TR_FUNCTIONS(TContentFileData)
public:
    static TContentFileData &instance();
    TContentFileData();
    ~TContentFileData();
    TContentFileData(const TContentFileData &) = delete;
    TContentFileData &operator=(const TContentFileData &) = delete;

    // Mode 0 every row, 1 supplied rows only, 2 the school's own only. The
    // local database defaults to the connection "korvun5local".
    bool load(TTaskResult &result, const QSqlDatabase &main, const QSqlDatabase &local = QSqlDatabase());
    bool loadRows(TTaskResult &result, const QSqlDatabase &db, int mode);
    void retranslate();
    void clear();

    TContentExtract *extractByNum(int extractNum) const;
    void addExtract(TContentExtract *extract);
    void removeExtract(TContentExtract *extract);
    TContentExtract *extractForQuestion(int questionNum) const;

    TIntTextList ensembleItems() const;
    TIntTextList genreItems() const;
    TIntTextList periodItems() const;
    TIntTextList contentTypeItems(bool includeUnknown) const;
    // QHash::value() gives an empty string for a type with no entry and does not add one, so the
    // lookup is possible on a const object.
    QString typeName(int type) const { return m_typeNames.value(type); }

    QList<TLibraryListItem> ensembles;
    QList<TLibraryListItem> genres;
    QList<TMusicPeriod> periods;
    TContentFileList files;

private:
    QHash<int, QString> m_typeNames;
    // Holds pointers to extracts that live in the files' own lists, with one entry per extract
    // number. An entry has to go before its extract is deleted, or a lookup would return a
    // dangling pointer.
    QHash<int, TContentExtract *> m_extractIndex;
};

inline TContentFileData &contentFileData() { return TContentFileData::instance(); }

QString contentTypeString(int type);
int contentTypeOfExtension(const QString &extension);
// Whether the school's service lets files of the type be imported, new
// notation be made, or new extracts be cut from a file of the type.
bool libraryImportAllows(int contentType);
bool libraryCreatesNotation();
bool libraryCreatesExtractsOf(int contentType);
// The file dialog's filters: only the types the school lets in.
QStringList importFileFilters();
QString formatPosition(int ms);
QString formatDuration(int ms);
