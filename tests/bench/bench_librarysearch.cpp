// The library search over 10,000 generated files with 30,000 extracts and
// 5,000 questions held in memory: the dictionary build and each search.
#include "tests/bench/benchreport.h"

#include "core/taskresult.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "library/contentsearch.h"
#include "tests/support/firebirdfixture.h"
#include "theory/composers.h"
#include "theory/key.h"
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
// Each file gets three extracts, which makes the 30,000. Questions number half the files, so that
// each can take a file of its own.
const int kFiles = 10000;
const int kQuestions = 5000;
const int kComposers = 200;
const int kRuns = 9;

// Fills the shared composer, file and question data directly, without a database. The values
// follow from the index alone, so every run searches the same content.
void generate()
{
    for (int c = 0; c < kComposers; ++c) {
        auto *item = new TComposerItem;
        item->composerNum = 1000000 + c;
        item->firstName = QStringLiteral("First%1").arg(c);
        // Composer 7 is the one the search for a name should find. Files take composers in turn,
        // so 50 of them, 7, 207, 407 and so on, belong to this one.
        item->lastName = c == 7 ? QStringLiteral("Bach") : QStringLiteral("Last%1").arg(c);
        TComposerData::instance().add(item);
    }
    const int types[] = {ctNotation, ctAudio, ctImage, ctNotation};
    for (int i = 0; i < kFiles; ++i) {
        auto *f = new TContentFile;
        f->fileNum = 1000000 + i;
        f->contentType = types[i % 4];
        f->composerNum = 1000000 + i % kComposers;
        f->fileName = QStringLiteral("file%1").arg(i);
        for (int e = 0; e < 3; ++e) {
            auto *x = new TContentExtract;
            x->owner = f;
            x->fileNum = f->fileNum;
            // Three numbers per file keep extracts unique: file 2 has 1000006 to 1000008. The
            // question loop below relies on this formula.
            x->extractNum = 1000000 + i * 3 + e;
            x->isDefault = e == 0;
            x->name = QStringLiteral("Piece %1 part %2").arg(i).arg(e);
            // One file in 50 carries the phrase, on all three extracts, so 600 of the 30,000 have
            // it and the others have an empty description.
            x->description = i % 50 == 0 ? QStringLiteral("a dance in the old style") : QString();
            // Runs through -7 to 7, so all fifteen key signatures occur.
            x->startKeySig = i % 15 - 7;
            x->startTonality = i % 3 == 0 ? TTonalityClass::tonHarmonicMinor : TTonalityClass::tonMajor;
            x->timeSig = i % 5 == 0 ? TTimeSigClass::ts34 : TTimeSigClass::ts44;
            x->startTempo = 60 + i % 100;
            // The first extract spans 0 to 16, the second 4 to 12 and the third 8 to 16, which
            // gives lengths of 16, 8 and 8.
            x->startPos = e == 0 ? 0 : e * 4;
            x->endPos = e == 0 ? 16 : e * 4 + 8;
            // The extract is entered both in its file's own list and in the shared data.
            f->extracts.add(x);
            contentFileData().addExtract(x);
        }
        contentFileData().files.append(f);
    }
    for (int i = 0; i < kQuestions; ++i) {
        auto *q = new TContentQuestion;
        q->questionNum = 1000000 + i;
        q->name = QStringLiteral("Question %1").arg(i);
        q->questionType = i % 2 ? qtNotate : qtMultipleChoice;
        q->promptPlayType = i % 2 ? 23 : 20;
        auto *e = new TQuestionExtract;
        e->questionNum = q->questionNum;
        e->extractUsage = q->promptPlayType;
        // Points at the default extract of file 2i + 1: question 0 uses 1000003, the first extract
        // of file 1, and question 4999 uses that of file 9999. Only odd files have a question.
        e->extractNum = 1000000 + (i * 2 + 1) * 3;
        q->extracts.add(e);
        contentQuestionData().questions.add(q);
    }
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TFirebirdFixture db;
    if (!db.createFromScripts({QStringLiteral("database/sql/schema/200_theory.sql"),
                               QStringLiteral("database/sql/content/200_theory.sql")})) {
        printBenchSkipped(QStringLiteral("library search"), db.lastError());
        return 0;
    }
    TTaskResult r;
    // Time signatures and tonalities are read from the fixture before any content is generated or
    // searched. A failure here skips the benchmark.
    if (!timeSigData().readDB(r, db.database()) || !tonalityData().load(r, db.database())) {
        printBenchSkipped(QStringLiteral("library search"), r.text());
        return 0;
    }
    generate();

    TContentSearch search;
    TBenchFigure build;
    for (int i = 0; i < kRuns; ++i) {
        // Dropping the dictionary before the timer starts makes every run build it anew, and keeps
        // the clearing out of the figure. Setting any text then sets off the build.
        TContentSearch::clearDictionary();
        QElapsedTimer t;
        t.start();
        search.setText(QStringLiteral("x"));
        build.add(t.nsecsElapsed() / 1e6);
    }
    printBenchRow(QStringLiteral("dictionary build"), build.text("ms", 2), QStringLiteral("-"), QStringLiteral("-"),
                  QStringLiteral("-"));

    // The queries differ in kind: loose words, a composer, a key, a time signature, a length in
    // bars, and a quoted phrase with a further word.
    const QStringList texts = {QStringLiteral("dance old style"), QStringLiteral("Bach"), QStringLiteral("D major"),
                               QStringLiteral("3/4"), QStringLiteral("8 bars"),
                               QStringLiteral("\"old style\" question")};
    for (const QString &text : texts) {
        // A new figure for each text keeps its nine runs apart from those of the other queries.
        // The dictionary from the last build run is still there, so these times cover searching
        // alone.
        TBenchFigure f;
        for (int i = 0; i < kRuns; ++i) {
            QElapsedTimer t;
            t.start();
            search.search(text, 0);
            f.add(t.nsecsElapsed() / 1e6);
        }
        printBenchRow(QStringLiteral("search '%1'").arg(text), f.text("ms"), QStringLiteral("-"), QStringLiteral("-"),
                      QStringLiteral("< 50 ms"));
    }
    // The generated content sits in shared objects that outlive main's locals, so it is emptied
    // here while the application still exists.
    contentQuestionData().questions.clear();
    contentFileData().clear();
    return 0;
}
