#pragma once

// The library search: turns typed text into terms and matches them against
// library questions, files and extracts, leaving the results as marks on
// the records.

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

class TContentExtract;
class TContentFile;
class TContentQuestion;
class TQuestionChoice;
class TQuestionExtract;

enum TContentSearchKind {
    skContentType = 1,
    skComposer = 2,
    skTonality = 3,
    skKey = 5,
    skTempo = 6,
    skTempoTerm = 7,
    skTimeSig = 8,
    skGenre = 9,
    skPeriod = 10,
    skEnsemble = 11,
    skBars = 12,
    skQuestionType = 13,
    skPlayback = 14
};

struct TContentSearchTerm
{
    QString text;
    QVector<QPair<int, int>> criteria;
    bool matched = false;

    bool hasCriterion(int kind, int value) const { return criteria.contains(qMakePair(kind, value)); }
};

class TContentSearch
{
    Q_DECLARE_TR_FUNCTIONS(TContentSearch)
public:
    void setText(const QString &text);
    bool search(const QString &text, int appNum);
    QList<QPair<int, QString>> questionsMatching(const QString &text, const QList<int> &excluded, int appNum);
    void filesOfType(const QString &text, int contentType);
    QList<int> questionsWithoutMedia() const { return m_withoutMedia; }

    QString text() const { return m_text; }
    const QVector<TContentSearchTerm> &terms() const { return m_terms; }

    static void clearDictionary();
    static void composersChanged();
    static int dictionarySize();

    // Splits text into words: quoted phrases first, then the rest split at
    // commas or else at spaces.
    static QStringList splitWords(const QString &text);

    bool termMatchesExtract(const TContentSearchTerm &term, const TContentFile *file, const TContentExtract *extract,
                            int usage) const;

private:
    static void buildDictionary();
    static void lookUp(TContentSearchTerm &term);
    static bool fileAttributes(const TContentSearchTerm &term, const TContentFile *file);
    bool matchQuestion(TContentQuestion *question);
    void matchQuestionExtract(TContentQuestion *question, const TQuestionExtract *entry);
    void matchFile(TContentFile *file);
    void matchRemainingExtracts(TContentFile *file);

    QString m_text;
    QVector<TContentSearchTerm> m_terms;
    QList<int> m_withoutMedia;
};
