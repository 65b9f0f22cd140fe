/*
 * Turns typed text into terms and marks the questions, files and extracts that satisfy all of
 * them. setText looks words up in a dictionary shared by all searches and built on first use, so a
 * term holds its text plus the kind and value pairs it could stand for. A term is met by a text
 * match or by any one of its pairs. The matched flag is scratch space, set afresh for each
 * question or file and then read while its extracts are tested. search goes through questions
 * first, because the marks they leave on files decide how each file is then matched.
 */
#include "library/contentsearch.h"

#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "theory/composers.h"
#include "theory/key.h"
#include "theory/timesig.h"

#include <QRegularExpression>

namespace {

struct TDictEntry
{
    QString word;
    int kind;
    int value;
};

struct TDictionary
{
    QVector<TDictEntry> entries;
    bool composersChanged = false;
};

TDictionary &dictionary()
{
    static TDictionary d;
    return d;
}

void appendItems(int kind, const TIntTextList &items)
{
    for (const TIntText &item : items)
        dictionary().entries.append(TDictEntry{item.text, kind, item.value});
}

// A number of bars ("8 bars", "12bar") as the whole text; 0 when it is not.
int barsOf(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\s*bars?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The key number of an extract; the melodic minor and the pentatonic scales
// count as the minor or major key of their signature.
int extractKeyCode(const TContentExtract *x)
{
    // A tonality from tonMajor to KeyTonalityMax is reduced to major or minor by its isMinor flag;
    // one outside that range passes through unchanged. The resulting code is compared with the
    // value of a skKey pair.
    int tonality = x->startTonality;
    if (tonality >= TTonalityClass::tonMajor && tonality <= TTonalityClass::KeyTonalityMax)
        tonality = tonalityData().tonalityItem(tonality).isMinor ? TTonalityClass::tonMinor : TTonalityClass::tonMajor;
    return TKey::fromFifths(x->startKeySig, tonality).code();
}

bool usageOfType(int usage, int contentType)
{
    switch (contentType) {
    case ctNotation: return usage == 27 || usage == 3 || usage == 23;
    case ctAudio: return usage == 28 || usage == 1 || usage == 20;
    case ctMidi: return usage == 30 || usage == 4 || usage == 29;
    default: return false;
    }
}

bool isCommonTime(int ts) { return ts == TTimeSigClass::ts44 || ts == TTimeSigClass::tsC; }
bool isCutTime(int ts) { return ts == TTimeSigClass::ts22 || ts == TTimeSigClass::tsCC; }

} // namespace

// ---------------------------------------------------------------- dictionary

void TContentSearch::clearDictionary() { dictionary().entries.clear(); }

// Only raises the flag; the next setText swaps the composer entries and keeps the rest.
void TContentSearch::composersChanged() { dictionary().composersChanged = true; }

int TContentSearch::dictionarySize() { return dictionary().entries.size(); }

// Fills an empty dictionary, refreshes only the composers when they are flagged as changed, or
// returns at once. Words passed through tr keep the language of the moment they were added until
// clearDictionary forces a new build.
void TContentSearch::buildDictionary()
{
    TDictionary &d = dictionary();
    bool built = false;
    if (d.entries.isEmpty()) {
        d.entries.reserve(400);
        appendItems(skContentType, contentFileData().contentTypeItems(false));
        appendItems(skEnsemble, contentFileData().ensembleItems());
        appendItems(skPeriod, contentFileData().periodItems());
        appendItems(skGenre, contentFileData().genreItems());
        appendItems(skTonality, tonalityData().tonalityItems());
        appendItems(skKey, keyItems());
        appendItems(skTempoTerm, timeSigData().tempoRangeNameItems());
        TIntTextList sigs = timeSigData().timeSigItemsWithMixed();
        for (TIntText &item : sigs) {
            if (item.value == TTimeSigClass::tsCC)
                item.text = tr("cut-common");
        }
        appendItems(skTimeSig, sigs);
        appendItems(skQuestionType, {TIntText(7, tr("chord symbols")), TIntText(3, tr("notate")),
                                     TIntText(4, tr("highlight")), TIntText(0, tr("multiple choice")),
                                     TIntText(9, tr("tapping"))});
        appendItems(skPlayback, {TIntText(ctAudio, tr("audio playback")), TIntText(ctMidi, tr("midi playback")),
                                 TIntText(ctNotation, tr("notation playback"))});
        built = true;
    } else if (!d.composersChanged) {
        return;
    }
    d.composersChanged = false;
    // Composers must stay last: the removal stops at the first entry of another kind, so anything
    // appended after them would keep the old ones in place.
    while (!d.entries.isEmpty() && d.entries.constLast().kind == skComposer)
        d.entries.removeLast();
    appendItems(skComposer, TComposerData::instance().composerItems(false, true));
    Q_UNUSED(built);
}

// Keeps every entry that fits, so one term can carry several pairs. Keys must begin with the typed
// text, or "a" would hit each key with "major" in its name; time signatures must equal it, or
// "2/4" would hit "12/4". Other kinds match anywhere in the word, and case is ignored throughout.
void TContentSearch::lookUp(TContentSearchTerm &term)
{
    for (const TDictEntry &e : dictionary().entries) {
        bool hit;
        if (e.kind == skKey)
            hit = e.word.startsWith(term.text, Qt::CaseInsensitive);
        else if (e.kind == skTimeSig)
            hit = e.word.compare(term.text, Qt::CaseInsensitive) == 0;
        else
            hit = e.word.contains(term.text, Qt::CaseInsensitive);
        if (hit)
            term.criteria.append(qMakePair(e.kind, e.value));
    }
}

// ---------------------------------------------------------------- parsing

QStringList TContentSearch::splitWords(const QString &text)
{
    // Example: fugue "slow waltz", bach gives slow waltz, fugue and bach. The phrase is cut out
    // first, leaving "fugue , bach", which is split at the comma and trimmed.
    QStringList quoted;
    QString rest = text;
    int from = 0;
    while (true) {
        const int open = rest.indexOf(QLatin1Char('"'), from);
        if (open < 0)
            break;
        const int close = rest.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0)
            break;
        const QString phrase = rest.mid(open + 1, close - open - 1);
        if (!phrase.isEmpty())
            quoted.append(phrase);
        rest.replace(open, close - open + 1, QStringLiteral(" "));
        from = open + 1;
    }
    rest = rest.simplified();
    QStringList words;
    if (rest.contains(QLatin1Char(','))) {
        for (const QString &piece : rest.split(QLatin1Char(','))) {
            const QString t = piece.trimmed();
            if (!t.isEmpty())
                words.append(t);
        }
    } else if (rest.contains(QLatin1Char(' '))) {
        words = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    } else if (!rest.isEmpty()) {
        words.append(rest);
    }
    return quoted + words;
}

// Tries the widest reading first: the whole text as one dictionary phrase, then as a number of
// bars, and only then word by word. Blank text leaves no terms, and a test that needs all terms to
// be met then holds by itself.
void TContentSearch::setText(const QString &text)
{
    m_terms.clear();
    m_withoutMedia.clear();
    m_text = text;
    buildDictionary();
    const QString t = text.trimmed();
    if (t.isEmpty())
        return;
    TContentSearchTerm whole;
    whole.text = t;
    lookUp(whole);
    if (!whole.criteria.isEmpty()) {
        m_terms.append(whole);
        return;
    }
    const int bars = barsOf(t);
    if (bars >= 0) {
        whole.criteria.append(qMakePair(int(skBars), bars));
        m_terms.append(whole);
        return;
    }
    for (const QString &w : splitWords(t)) {
        TContentSearchTerm term;
        term.text = w;
        bool isNumber = false;
        const int n = w.toInt(&isNumber);
        // A bare number from 41 to 399 is taken as a tempo, so "120" becomes skTempo 120; "30"
        // falls through to the dictionary, since barsOf wants the word bar or bars after the
        // digits.
        if (isNumber && n >= 41 && n <= 399) {
            term.criteria.append(qMakePair(int(skTempo), n));
        } else {
            const int b = barsOf(w);
            if (b >= 0)
                term.criteria.append(qMakePair(int(skBars), b));
            else
                lookUp(term);
        }
        // A word without pairs is kept as well, since it can still match names, descriptions, tags
        // and question text.
        m_terms.append(term);
    }
}

// ---------------------------------------------------------------- matching

bool TContentSearch::termMatchesExtract(const TContentSearchTerm &term, const TContentFile *file,
                                        const TContentExtract *x, int usage) const
{
    if (x->name.contains(term.text, Qt::CaseInsensitive) || x->description.contains(term.text, Qt::CaseInsensitive)
        || x->tags.contains(term.text, Qt::CaseInsensitive))
        return true;
    if (x->startTonality > 5 && x->tonalityText().contains(term.text, Qt::CaseInsensitive))
        return true;
    const int c = file ? file->contentType : ctUnknown;
    // For an image the tonality, key, tempo, time signature and bar pairs cannot hit, whatever
    // values its record carries.
    const bool notImage = c != ctImage;
    for (const auto &crit : term.criteria) {
        const int value = crit.second;
        bool hit = false;
        switch (crit.first) {
        case skTonality: hit = notImage && value == x->startTonality; break;
        case skKey: hit = notImage && value == extractKeyCode(x); break;
        case skTempo: hit = notImage && value == x->startTempo; break;
        case skTempoTerm: hit = value == x->metaNumber(mkTempoTerm, 0); break;
        case skTimeSig: {
            // C equals 4/4 and cut C equals 2/2 here, so typing either form finds extracts stored
            // with the other.
            const int ts = int(x->timeSig);
            hit = notImage
                  && ((isCommonTime(value) && isCommonTime(ts)) || (isCutTime(value) && isCutTime(ts)) || value == ts);
            break;
        }
        case skGenre: hit = value == x->metaNumber(0, 0); break;
        case skPeriod: hit = value == x->metaNumber(1, 0); break;
        case skEnsemble: hit = value == x->metaNumber(2, 0); break;
        case skBars: hit = notImage && value == (c == ctNotation ? x->barCount() : 0); break;
        // Callers pass usage 0 when the extract is not tested as one a question uses, which keeps
        // playback terms from matching files on their own.
        case skPlayback: hit = usage != 0 && value == c && usageOfType(usage, c); break;
        // Composer, content type and question type are not decided by the extract; fileAttributes
        // and matchQuestion answer for them.
        default: break;
        }
        if (hit)
            return true;
    }
    return false;
}

bool TContentSearch::fileAttributes(const TContentSearchTerm &term, const TContentFile *file)
{
    return term.hasCriterion(skComposer, file->composerNum) || term.hasCriterion(skContentType, file->contentType);
}

// First notes which terms the question meets by its own text or type, then lets each extract it
// uses try to meet the rest. For "waltz" and "bach", a question that mentions a waltz matches
// through an extract from a file by that composer.
bool TContentSearch::matchQuestion(TContentQuestion *q)
{
    bool all = true;
    for (TContentSearchTerm &term : m_terms) {
        term.matched = q->matchesText(term.text) || term.hasCriterion(skQuestionType, q->questionType);
        all = all && term.matched;
    }
    q->searchMatched = all;
    q->searchUsedMedia = false;
    for (int i = 0; i < q->extracts.count(); ++i) {
        const TQuestionExtract *e = q->extracts.at(i);
        if (!q->usesExtract(e->extractUsage))
            continue;
        matchQuestionExtract(q, e);
    }
    if (q->questionType == qtMultipleChoice) {
        for (int c = 0; c < q->choices.count(); ++c) {
            const TQuestionChoice *choice = q->choices.at(c);
            // Extracts of wrong choices are left out, so a question is not found through a wrong
            // answer.
            if (!choice->isCorrect)
                continue;
            for (int i = 0; i < choice->extracts.count(); ++i) {
                const TQuestionExtract *e = choice->extracts.at(i);
                if (!q->usesChoiceExtract(choice, e->extractUsage))
                    continue;
                matchQuestionExtract(q, e);
            }
        }
    }
    // With no used extract the match rests on the question alone and no file mark leads to it, so
    // it is listed apart.
    if (!q->searchUsedMedia && q->searchMatched)
        m_withoutMedia.append(q->questionNum);
    return q->searchMatched;
}

// One extract has to meet all terms the question left open; two extracts cannot share them out.
// The file's attributes and its default extract count for the extract too, the latter with usage
// 0. When the question already meets all terms itself, each extract found here is marked as
// matched.
void TContentSearch::matchQuestionExtract(TContentQuestion *q, const TQuestionExtract *e)
{
    q->searchUsedMedia = true;
    TContentExtract *x = contentFileData().extractByNum(e->extractNum);
    TContentFile *f = x ? x->owner : nullptr;
    if (!x || !f)
        return;
    // Marked before the terms are tested: search needs to know that a question uses this file even
    // when the match fails.
    f->searchReferenced = true;
    x->searchReferenced = true;
    const TContentExtract *fileDefault = f->defaultExtract();
    const TContentExtract *d = fileDefault != x ? fileDefault : nullptr;
    for (const TContentSearchTerm &term : m_terms) {
        const bool holds = term.matched || termMatchesExtract(term, f, x, e->extractUsage) || fileAttributes(term, f)
                           || (d && termMatchesExtract(term, f, d, 0));
        if (!holds)
            return;
    }
    q->searchMatched = true;
    x->searchMatched = true;
    f->searchMatched = true;
    if (!x->searchQuestionNums.contains(q->questionNum))
        x->searchQuestionNums.append(q->questionNum);
    if (!f->searchQuestionNums.contains(q->questionNum))
        f->searchQuestionNums.append(q->questionNum);
}

// Terms met by the file or its default extract are inherited by its other extracts, which need to
// meet only what is left. If the default extract meets all of them, the others match as well. A
// file with no default extract stays unmarked.
void TContentSearch::matchFile(TContentFile *f)
{
    f->resetSearchState();
    TContentExtract *d = f->defaultExtract();
    if (!d)
        return;
    bool all = true;
    for (TContentSearchTerm &term : m_terms) {
        term.matched = fileAttributes(term, f) || termMatchesExtract(term, f, d, 0);
        all = all && term.matched;
    }
    if (all) {
        f->searchMatched = true;
        d->searchMatched = true;
    }
    for (int i = 0; i < f->extracts.count(); ++i) {
        TContentExtract *x = f->extracts.at(i);
        if (x == d)
            continue;
        bool ok = true;
        for (const TContentSearchTerm &term : m_terms) {
            if (!term.matched && !termMatchesExtract(term, f, x, 0)) {
                ok = false;
                break;
            }
        }
        if (ok) {
            x->searchMatched = true;
            f->searchMatched = true;
        }
    }
}

// For files that a question uses: tests only the extracts no question referred to, and does not
// reset the file, as the marks left by the questions must survive. The default extract is skipped
// but still lends its matches to the others.
void TContentSearch::matchRemainingExtracts(TContentFile *f)
{
    TContentExtract *d = f->defaultExtract();
    bool remaining = false;
    for (int i = 0; i < f->extracts.count() && !remaining; ++i) {
        const TContentExtract *x = f->extracts.at(i);
        remaining = x != d && !x->searchReferenced;
    }
    if (!remaining)
        return;
    for (TContentSearchTerm &term : m_terms)
        term.matched = fileAttributes(term, f) || (d && termMatchesExtract(term, f, d, 0));
    for (int i = 0; i < f->extracts.count(); ++i) {
        TContentExtract *x = f->extracts.at(i);
        if (x == d || x->searchReferenced)
            continue;
        bool ok = true;
        for (const TContentSearchTerm &term : m_terms) {
            if (!term.matched && !termMatchesExtract(term, f, x, 0)) {
                ok = false;
                break;
            }
        }
        if (ok) {
            x->searchMatched = true;
            f->searchMatched = true;
        }
    }
}

// ---------------------------------------------------------------- searches

bool TContentSearch::search(const QString &text, int appNum)
{
    setText(text);
    TContentFileList &files = contentFileData().files;
    // All files are reset before any question runs, since matchQuestionExtract adds to these marks
    // and the last loop relies on searchReferenced.
    for (int i = 0; i < files.count(); ++i)
        files.at(i)->resetSearchState();
    TContentQuestionList &questions = contentQuestionData().questions;
    for (int i = 0; i < questions.count(); ++i) {
        TContentQuestion *q = questions.at(i);
        if (q->isForApp(appNum))
            matchQuestion(q);
    }
    for (int i = 0; i < files.count(); ++i) {
        TContentFile *f = files.at(i);
        if (f->searchReferenced)
            matchRemainingExtracts(f);
        else
            matchFile(f);
    }
    return !m_terms.isEmpty();
}

QList<QPair<int, QString>> TContentSearch::questionsMatching(const QString &text, const QList<int> &excluded,
                                                             int appNum)
{
    // Blank text returns each question of the program that is not excluded, as no term can fail.
    setText(text);
    QList<QPair<int, QString>> result;
    TContentQuestionList &questions = contentQuestionData().questions;
    for (int i = 0; i < questions.count(); ++i) {
        TContentQuestion *q = questions.at(i);
        if (!q->isForApp(appNum) || excluded.contains(q->questionNum))
            continue;
        if (matchQuestion(q))
            result.append(qMakePair(q->questionNum, q->displayText()));
    }
    return result;
}

void TContentSearch::filesOfType(const QString &text, int contentType)
{
    setText(text);
    TContentFileList &files = contentFileData().files;
    for (int i = 0; i < files.count(); ++i) {
        TContentFile *f = files.at(i);
        if (f->contentType == contentType)
            matchFile(f);
        else
            f->resetSearchState();
    }
}
