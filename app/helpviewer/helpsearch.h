#pragma once

// The search over the help pages. A word is a run of letters and digits,
// compared without case or accents: "demi-cadence", "Demi-Cadence" and
// "demi cadence" all ask for the words "demi" and "cadence" side by side.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

class THelpSearch
{
public:
    struct Hit
    {
        QUrl url;
        QString title;
        int score = 0;
    };

    // A page from its HTML: its title and the words of its text.
    void addPage(const QUrl &url, const QString &html);
    int pageCount() const { return m_pages.size(); }
    // The pages holding every term of the query, best first. A term is a
    // word, words joined by hyphens or apostrophes, or a quoted phrase, each
    // to be found as one run of words; a term ending in "*" ends with any word
    // starting so.
    QList<Hit> search(const QString &query) const;

    static QStringList words(const QString &text);
    static QList<QStringList> terms(const QString &query);

private:
    struct Page
    {
        QUrl url;
        QString title;
        QStringList titleWords;
        QStringList words;
    };
    static int occurrences(const QStringList &words, const QStringList &term);

    QVector<Page> m_pages;
};
