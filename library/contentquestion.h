/*
 * Models a question as a small tree: the question holds its choices and its own extract entries,
 * and each choice holds the extract entries that belong to it. An entry is found by usage and
 * choice sequence together, where sequence 0 stands for the question itself. Many texts come in
 * pairs, a shown value that may be translated and a stored value as read from the database.
 * Categories and levels have saved copies as a baseline for later comparison. The loader creates
 * the records, attaches children to parents and calls updateTapMetronome once a question's columns
 * are set.
 */
#pragma once
// Library questions (C_CONTENT_QUESTION) with their answer choices
// (C_QUESTION_CHOICE), extract entries (C_QUESTION_EXTRACT), categories and
// levels; the checks and choice operations of the editors and the drill.

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include "database/datarecord.h"
#include "theory/intlist.h"
#include "theory/timesig.h"

class QIcon;
class TContentExtract;
class TContentQuestion;

// The numbers are the values of the QUESTION_TYPE column, so existing ones must keep their
// meaning. 6 has no name here, although isNotationType accepts it as part of its range.
enum TQuestionType {
    qtMultipleChoice = 0,
    qtText = 1,
    qtEnterNotation = 2,
    qtNotate = 3,
    qtHighlight = 4,
    qtNoteNames = 5,
    qtChordSymbols = 7,
    qtNotationText = 8,
    qtTapping = 9
};

// The content type a usage admits (0 for an unknown usage).
int contentTypeOfUsage(int usage);

// Links a question or one of its choices to an extract of the media library by number. The link
// holds no pointer, so the extract is looked up when needed.
class TQuestionExtract : public TDataRecord
{
public:
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    // The usage alone does not identify an entry, since several choices of one question can have
    // the same usage; searches need choiceSeq as well.
    int recordNum() const { return extractUsage; }
    QString recordName() const { return QString(); }

    int questionNum = 0;
    int extractUsage = 0;
    // 0 for an entry of the question itself, otherwise the 1-based number of the choice.
    int choiceSeq = 0;
    int extractNum = 0;
    QString options;
};

class TQuestionExtractList : public TDataRecordList<TQuestionExtract>
{
public:
    int indexOf(int usage, int choiceSeq) const;
    TQuestionExtract *find(int usage, int choiceSeq) const;
    TContentExtract *contentExtract(int usage, int choiceSeq) const;
    QByteArray extractData(int usage, int choiceSeq, TTaskResult &errors) const;
};

class TQuestionChoice : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TQuestionChoice)
public:
    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    void keepPending(TSaveSnapshot &snapshot) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    int recordNum() const { return choiceSeq; }
    QString recordName() const { return text; }

    // Searches with the choice's own sequence number, so the entries in extracts must carry the
    // same number as the choice. Renumbering a choice without its entries would make this lookup
    // miss them.
    TQuestionExtract *questionExtract(int usage) const { return extracts.find(usage, choiceSeq); }
    int extractNum(int usage) const;
    TContentExtract *contentExtract(int usage) const { return extracts.contentExtract(usage, choiceSeq); }
    QByteArray extractData(int usage, TTaskResult &errors) const;
    void setSeq(int seq);
    QString validate(int choiceExtractType) const;

    // Back pointer to the question that holds this choice; null until the code that creates the
    // choice sets it.
    TContentQuestion *question = nullptr;
    int questionNum = 0;
    // Counts from 1, so the choice with sequence 3 sits at index 2 of the question's list.
    int choiceSeq = 0;
    QString text;
    // The untranslated text. Translations are made from it, so it must not be overwritten with a
    // translated text.
    QString storedText;
    bool isCorrect = false;
    int contentNum = 0;
    int resultPlayType = 0;
    int resultShowType = 0;
    TQuestionExtractList extracts;
};

class TQuestionChoiceList : public TDataRecordList<TQuestionChoice>
{
    Q_DECLARE_TR_FUNCTIONS(TQuestionChoiceList)
public:
    QString validate(int choiceExtractType) const;
};

class TContentQuestion : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TContentQuestion)
public:
    TContentQuestion();

    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    void keepPending(TSaveSnapshot &snapshot) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    int recordNum() const { return questionNum; }
    QString recordName() const { return name; }

    TQuestionExtract *questionExtract(int usage, int choiceSeq) const;
    void setExtract(int usage, int extractNum, int choiceSeq, const QString &options);
    int extractNum(int usage) const;
    bool usesExtract(int usage) const;
    bool usesChoiceExtract(const TQuestionChoice *choice, int usage) const;
    bool isForApp(int appNum) const;
    // Leaves out multiple choice (0) and text (1) below the range and tapping (9) above it.
    bool isNotationType() const { return questionType >= 2 && questionType <= 8; }
    bool canEdit() const;
    bool canDelete() const;
    QIcon typeIcon() const;
    QString displayText() const;
    bool matchesText(const QString &text) const;
    // The loader reads no column for tapMetronome and calls this after it has set the other fields
    // of the question.
    void updateTapMetronome();

    // Checks and choice operations.
    QString validate() const;
    QString validateName() const;
    QString validateChoices() const;
    int firstCorrectChoice() const;
    // With 3 choices the next is 4. This relies on the choices being numbered 1 to n without gaps,
    // which loading also demands.
    int nextChoiceSeq() const { return choices.count() + 1; }
    TQuestionChoice *copyChoice(int index);
    bool deleteChoice(int seq, TTaskResult &errors, const QSqlDatabase &db);
    bool swapChoices(int seq1, int seq2, TTaskResult &errors, const QSqlDatabase &db);
    void allowedVoices(bool &voice1, bool &voice2, int &c, int &stem1, int &stem2) const;
    QString highlightMessage() const;
    int highlightScoreLimit() const;
    int highlightScoreMode() const;

    int questionNum = 0;
    // For a question that is not editable, the first of each pair becomes the translation while
    // the stored one keeps the database text.
    QString name, storedName;
    QString questionText, storedQuestionText;
    QString drillTitle, storedDrillTitle;
    QString instructions, storedInstructions;
    QString tags, storedTags;
    int appNum = 0;
    // The opposite of the SHOW_KEY_SIG column, so the value is inverted on loading.
    bool hideKeySig = true;
    bool displayFirstNote = false;
    bool showPlayAnswer = false;
    int choiceExtractType = 0;
    bool choicePositionRandom = true;
    int choiceNotationOption = 0;
    bool choiceNotationShowPartNames = true;
    // An int and not the enum, because the number from the database is taken over without a check
    // against TQuestionType.
    int questionType = qtNotate;
    int assessType = 1;
    int tapAccuracy = 2;
    int tapCountinBars = 0;
    int tapDrillType = 0;
    int promptPlayType = 0;
    int promptShowType = 0;
    int startingType = 0;
    int startingTonality = 1;
    int startingTonic = 2;
    int startingInstrument = 1;
    int countinBars = 0;
    // Default for a new question; an unknown code in the database loads as tsNone instead.
    TTimeSig countinTimeSig = TTimeSigClass::ts44;
    int countinTempo = 90;
    bool playMetronome = false;
    int enterChordSymbolType = 0;
    int enterHighlightType = 0;
    int choiceColumns = 2;
    bool allowEnharmonicNotes = false;
    int drillShowLabels = 1;
    int minImageHeight = 100;
    bool resultShowLabels = true;
    // Also decides about translation: texts are translated just for questions where this is false.
    bool editable = true;
    int editModeDurations = 0;
    int editModePitches = 0;
    int editAllowedVoices = 0;
    bool playPianoInstead = false;
    bool allowDifferentOctaves = false;

    // 0 none, 1 bar (the tapping metronome of TTapEnums)
    int tapMetronome = 1;
    // The loader sets the saved lists equal to the current ones when a load is done. Both are in
    // ascending order of number at that point.
    QList<int> categories, savedCategories;
    QList<int> levels, savedLevels;
    TQuestionChoiceList choices;
    TQuestionExtractList extracts;
    // This flag and the next three come from the usage tables and not from the question's own row,
    // so they are as fresh as the last usage scan.
    bool hasCourseResults = false;
    bool hasPracticeStats = false;
    bool inCourseEntry = false;
    bool inLevel = false;
    bool searchMatched = false;
    bool searchUsedMedia = false;
};

class TContentQuestionList : public TDataRecordList<TContentQuestion>
{
public:
    QList<QPair<int, QString>> questionTitles(const QList<int> &nums, int appNum, bool html) const;
    TContentQuestion *findByNumber(int num) const { return findByNum(num); }
    int indexOfNum(int num) const;
    void sortByName();
};

// Numbers below 1000000 belong to supplied categories, the others to the school's own.
class TContentCategory : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TContentCategory)
public:
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    int recordNum() const { return categoryNum; }
    QString recordName() const { return name; }
    QString validate() const;

    int categoryNum = 0;
    QString name;
};

class TContentCategoryList : public TDataRecordList<TContentCategory>
{
public:
    int indexOfNum(int num) const;
    TContentCategory *byNumber(int num) const { return findByNum(num); }
    TIntTextList items() const;
    void sortByName();
};

struct TContentRating
{
    int ratingNum = 0;
    QString name, storedName;
    QString nameUk, storedNameUk;
    QString nameUs, storedNameUs;
};

// Whether the school's service lets new questions of the type be made
// (multiple choice, tapping, the notation and text kinds).
bool questionCreationAllows(int questionType);
int newQuestionNumber(TTaskResult &result, const QSqlDatabase &db);
int newCategoryNumber(TTaskResult &result, const QSqlDatabase &db);
int copyQuestion(int sourceNum, TTaskResult &result, const QSqlDatabase &db);
int questionNameMaxChars(const QSqlDatabase &db);
int categoryNameMaxChars(const QSqlDatabase &db);
