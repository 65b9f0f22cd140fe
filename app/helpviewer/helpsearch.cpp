/*
 * Turns help pages and queries into the same folded words and ranks the pages by how often the
 * query's terms occur. addPage keeps two word lists per page, one for the title and one for the
 * text. search splits the query with terms and has occurrences count each term in both lists.
 * Pages and queries both pass through words, so a change to the folding must reach both or matches
 * are lost.
 */
#include "helpsearch.h"

#include "core/localetext.h"

#include <QTextDocument>

#include <algorithm>

namespace {
// Compatibility decomposition splits an accented letter into its base and a mark, and the loop
// drops the mark: "É" ends as "e".
QString folded(const QString &word)
{
    QString out;
    const QString split = word.normalized(QString::NormalizationForm_KD);
    out.reserve(split.size());
    for (const QChar c : split)
        if (!c.isMark())
            out += c;
    return out.toCaseFolded();
}

// The caller must ensure at + term.size() <= words.size(), as the index is not checked here. A
// star counts only on the last word: "cad*" matches "cadence".
bool matchesAt(const QStringList &words, int at, const QStringList &term)
{
    for (int i = 0; i < term.size(); ++i) {
        const QString &want = term.at(i);
        const QString &have = words.at(at + i);
        if (want.endsWith(QLatin1Char('*')) && i == term.size() - 1) {
            if (!have.startsWith(want.chopped(1)))
                return false;
        } else if (have != want) {
            return false;
        }
    }
    return true;
}
} // namespace

QStringList THelpSearch::words(const QString &text)
{
    QStringList out;
    QString word;
    for (const QChar c : text) {
        // Marks stay in the word so that a decomposed accent does not cut it in two.
        if (c.isLetterOrNumber() || c.isMark()) {
            word += c;
        } else if (!word.isEmpty()) {
            out << folded(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        out << folded(word);
    return out;
}

QList<QStringList> THelpSearch::terms(const QString &query)
{
    QList<QStringList> out;
    // quoted phrases first, then the words between them
    const QStringList parts = query.split(QLatin1Char('"'));
    // Splitting at the quotes puts the phrases at odd indexes: in a "b c" d, part 1 is the phrase
    // b c. An unclosed quote makes the rest a phrase.
    for (int i = 0; i < parts.size(); ++i) {
        const QStringList chunks = i % 2 ? QStringList{parts.at(i)} : parts.at(i).split(QRegExp(QStringLiteral("\\s+")));
        for (const QString &chunk : chunks) {
            QStringList term = words(chunk);
            if (term.isEmpty())
                continue;
            // words() drops the star as a separator, so it is put back on the last word.
            if (chunk.trimmed().endsWith(QLatin1Char('*')))
                term.last() += QLatin1Char('*');
            out << term;
        }
    }
    return out;
}

int THelpSearch::occurrences(const QStringList &words, const QStringList &term)
{
    int count = 0;
    for (int at = 0; at + term.size() <= words.size(); ++at)
        if (matchesAt(words, at, term))
            ++count;
    return count;
}

void THelpSearch::addPage(const QUrl &url, const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    Page page;
    page.url = url;
    page.title = document.metaInformation(QTextDocument::DocumentTitle).simplified();
    page.titleWords = words(page.title);
    page.words = words(document.toPlainText());
    m_pages << page;
}

QList<THelpSearch::Hit> THelpSearch::search(const QString &query) const
{
    const QList<QStringList> wanted = terms(query);
    QList<Hit> hits;
    if (wanted.isEmpty())
        return hits;
    for (const Page &page : m_pages) {
        int score = 0;
        bool all = true;
        for (const QStringList &term : wanted) {
            const int inText = occurrences(page.words, term);
            const int inTitle = occurrences(page.titleWords, term);
            if (inText + inTitle == 0) {
                all = false;
                break;
            }
            // A title match weighs ten: three matches in the text and one in the title give 13.
            score += inText + 10 * inTitle;
        }
        if (all)
            hits << Hit{page.url, page.title, score};
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        if (a.score != b.score)
            return a.score > b.score;
        return TLocaleText::lessThan(a.title, b.title);
    });
    return hits;
}
