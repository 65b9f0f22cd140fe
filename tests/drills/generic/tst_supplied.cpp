/*
 * Checks the supplied library against a database that initTestCase fills once, with the loaded
 * files and questions shared by the slots through global objects. Most question tests take the
 * same path: enable chord symbols on a TGenericDrill, give it question numbers, get its engine,
 * call prepareQuestion, fill in an answer and call isAnswerCorrect. These calls return text, where
 * an empty string means success and TDrill::incorrectText() a wrong answer. Other slots compare
 * media bytes with their stored descriptions, and the topic's level rows with what the engine
 * asks. The last slot writes controller settings to the database and reads them back.
 */
#include <QBuffer>
#include <QImage>
#include <QSqlQuery>
#include <QtTest>

#include "core/taskresult.h"
#include "drills/generic/genericchecks.h"
#include "drills/generic/genericdrillinfo.h"
#include "drills/genericlevel.h"
#include "drills/topiclevelbatch.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/voice.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "sound/sources/mediasource.h"
#include "sound/sources/midiinstruments.h"
#include "tests/support/firebirdfixture.h"
#include "suppliedlibrary.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "theory/key.h"
#include "theory/timesig.h"

// The supplied library: every question runs, its media are whole and the
// levels of "Listening and Score Reading" ask them. A GUI application: the
// engine turns pictures into pixmaps.
class TestSuppliedLibrary : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    // The loader returns a description of the problem, empty when everything loaded. A failure
    // here skips the remaining slots, which all rely on the loaded data.
    void initTestCase()
    {
        const QString problem = loadSuppliedLibrary(fx, false);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void cleanupTestCase() { releaseSuppliedLibrary(); }

    void referenceLists()
    {
        // Ensembles and genres have only a lower bound, so more may be added without touching the
        // test; periods, ratings and categories must match their counts exactly.
        QVERIFY(contentFileData().ensembles.count() >= 14);
        QVERIFY(contentFileData().genres.count() >= 14);
        QCOMPARE(contentFileData().periods.count(), 9);
        for (const TMusicPeriod &p : contentFileData().periods)
            QVERIFY2(p.startYear > 0 && p.endYear > p.startYear, qPrintable(p.name));
        QCOMPARE(contentQuestionData().ratingItems(1).first().text, QStringLiteral("1 - Grade 1"));
        QCOMPARE(contentQuestionData().ratings.count(), 8);
        QCOMPARE(contentQuestionData().categories.count(), 6);
    }

    void mediaAreWhole()
    {
        QVERIFY(contentFileData().files.count() >= 33);
        for (TContentFile *f : contentFileData().files) {
            TTaskResult r;
            const QByteArray data = f->fileData(r);
            QVERIFY2(r.isOk(), qPrintable(f->fileName + r.text()));
            // The stored size is in kilobytes, rounded up: 1024 bytes give 1 and 1025 bytes give
            // 2. Plain division would give 1 for both.
            QCOMPARE(f->sizeKb, (data.size() + 1023) / 1024);
            // Several branches below read the default extract through this pointer, so a missing
            // one has to fail first.
            QVERIFY(f->defaultExtract());
            if (f->contentType == ctNotation) {
                TNotationScore score;
                QCOMPARE(score.loadFromData(data), QString());
                QVERIFY2(score.barCount() > 0, qPrintable(f->fileName));
            } else if (f->contentType == ctAudio) {
                // Ogg Opus, decoded through to its end, as long as its extract says.
                QBuffer buffer;
                // QBuffer ignores setData while it is open, so the bytes go in before open. The
                // buffer is also declared before the source that reads from it and is therefore
                // destroyed after it.
                buffer.setData(data);
                QVERIFY(buffer.open(QIODevice::ReadOnly));
                QCOMPARE(TPcmSource::detectFormat(&buffer), pfOggOpus);
                std::unique_ptr<TPcmSource> source(TPcmSource::createPcmSource(&buffer, nullptr, false));
                QVERIFY(source);
                TTaskResult decoded;
                QVERIFY2(source->open(decoded), qPrintable(f->fileName + decoded.text()));
                quint32 frames = 0;
                float peak = 0;
                // Each successful read yields one frame with a value per channel. The loop counts
                // frames for the length and keeps the largest absolute value for the loudness
                // check.
                while (source->read(decoded)) {
                    ++frames;
                    for (float v : source->frame())
                        peak = std::max(peak, std::abs(v));
                }
                // read returns false for a decoding error as well as at the end, so the error type
                // has to show that the data really ran out.
                QCOMPARE(decoded.errorType(), TTaskResult::etEndOfData);
                // The product is taken in 64 bits so that a long recording cannot overflow before
                // the division. For example, 144000 frames at 48000 a second give 3000 ms.
                const int ms = int(qint64(frames) * 1000 / source->sampleRate());
                // For audio, endPos is a time in milliseconds, and less than 50 ms of difference
                // is accepted: a decoded length of 3000 passes with an endPos from 2951 to 3049.
                // Pictures use the same extract fields for width and height.
                QVERIFY2(std::abs(ms - f->defaultExtract()->endPos) < 50, qPrintable(f->fileName));
                QVERIFY2(ms > 2000 && ms < 12000, qPrintable(f->fileName));
                // A file can decode without error and still be silent; the peak rules that out.
                QVERIFY2(peak > 0.05f, qPrintable(f->fileName));
            } else if (f->contentType == ctImage) {
                // A picture: its extract holds its size.
                QImage image;
                QVERIFY2(image.loadFromData(data), qPrintable(f->fileName));
                QCOMPARE(image.width(), f->defaultExtract()->startPos);
                QCOMPARE(image.height(), f->defaultExtract()->endPos);
            } else {
                // Whatever is not notation, audio or a picture must be a Standard MIDI File, which
                // begins with the chunk name MThd. A new content type would land here and fail
                // until it has a branch of its own.
                QVERIFY2(data.startsWith("MThd"), qPrintable(f->fileName));
                QVERIFY2(f->defaultExtract()->endPos > 0, qPrintable(f->fileName));
            }
            QVERIFY(!f->editable);
            // The hash is computed from the bytes just read, so this ties the store's record for
            // the uuid to the actual content.
            QVERIFY(contentFileStore()->matchesHash(f->uuid, contentHashOfBytes(data)));
        }
    }

    void questionsRun()
    {
        QVERIFY(contentQuestionData().questions.count() >= 30);
        for (TContentQuestion *q : contentQuestionData().questions) {
            // Supplied questions keep to numbers below 1000000 and are read-only.
            QVERIFY(q->questionNum < 1000000 && !q->editable);
            QCOMPARE(q->validate(), QString());
            TGenericDrill drill(nullptr);
            drill.drillOptions.chordSymbolSelection()->setEnabled(1, true);
            drill.useCustomLibraryLevel({q->questionNum});
            // The drill must already have its question list, since the engine obtained here
            // prepares its question from it. A new drill for each question keeps scores and
            // answers from carrying over.
            auto *info = qobject_cast<TGenericDrillInfo *>(drill.ensureLibraryEngine());
            QCOMPARE(info->prepareQuestion(), QString());
            // Each plays a prompt, its media of the prompt's kind.
            QCOMPARE(info->hasPrompt, q->promptPlayType != 0 || q->startingType != 0);
            // Types 20 and 29 play a stored file, whose content type must be the one the usage
            // calls for. Type 23 plays events the engine generated, so there the recording must
            // not be empty.
            if (q->promptPlayType == 20 || q->promptPlayType == 29)
                QVERIFY2(info->promptMedia
                             && contentTypeOfUsage(q->promptPlayType) == info->promptMedia->owner->contentType,
                         qPrintable(q->name));
            else if (q->promptPlayType == 23)
                QVERIFY2(!info->questionRecording.events.isEmpty(), qPrintable(q->name));
            if (q->promptShowType == 21)
                QVERIFY2(!info->questionImage.isNull(), qPrintable(q->name));
            // With this extract type the choices are pictures, so each entry must carry bytes that
            // decode as an image.
            if (q->choiceExtractType == 2) {
                for (const auto &entry : info->entries) {
                    QImage image;
                    QVERIFY2(image.loadFromData(entry.image), qPrintable(q->name));
                }
            }
            TTaskResult r;
            // The same question also goes through the stand-alone library checks, which take a
            // question number instead of a prepared engine.
            QVERIFY2(testLibraryQuestion(nullptr, q->questionNum, r), qPrintable(r.text()));
            QCOMPARE(validateLibraryQuestion(nullptr, q->questionNum), QString());
            // The notation check applies only to questions that have an extract of usage 24.
            if (q->extracts.find(24, 0))
                QCOMPARE(checkLibraryQuestionNotation(nullptr, q->questionNum), QString());
        }
    }

    void notationQuestionsMark()
    {
        // The chords of I-IV-V-I, the first given: right, then V named IV.
        TGenericDrill drill(nullptr);
        drill.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        drill.useCustomLibraryLevel({21});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill.ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QVERIFY(info->notationQuestion);
        // The answer starts as a copy of the working notation, which for this question already
        // holds the right chords. Later steps change one thing at a time, so each verdict can be
        // traced to a single edit.
        info->answerNotation->assignRange(*info->workingNotation, 1, false, true);
        QCOMPARE(info->isAnswerCorrect(), QString());
        // Four chords less the one given leave three to be marked.
        QCOMPARE(drill.complexExpected, 3);
        // Bars are counted from 0, so barAt(2) is the third bar, where V belongs.
        info->answerNotation->barAt(2)->chord(0)->chordNumber = 10;
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        QCOMPARE(drill.complexIncorrect, 1);

        // The bar played is bar 3 of the tune.
        TGenericDrill find(nullptr);
        find.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        find.useCustomLibraryLevel({18});
        info = qobject_cast<TGenericDrillInfo *>(find.ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QCOMPARE(info->workingNotation->barCount(), 4);
        info->answerNotation->assignRange(*info->workingNotation, 1, false, true);
        // measure(2) is bar 3, counted from 0.
        info->answerNotation->partAt(0)->measure(2)->select(true, 2);
        QCOMPARE(info->isAnswerCorrect(), QString());
        // The right bar is deselected before bar 2 is selected. Otherwise two bars would be marked
        // and the case would no longer be one plain wrong choice.
        info->answerNotation->partAt(0)->measure(2)->select(false, 2);
        info->answerNotation->partAt(0)->measure(1)->select(true, 2);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());

        // The highest note of the stepwise tune is the E of bar 1.
        TGenericDrill highest(nullptr);
        highest.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        highest.useCustomLibraryLevel({22});
        info = qobject_cast<TGenericDrillInfo *>(highest.ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        info->answerNotation->assignRange(*info->workingNotation, 1, false, true);
        // Both helpers return pointers into the score, so setting a flag through them changes the
        // score itself. Bar and event count from 0, and only the first part and its first voice
        // are reached.
        auto noteOf = [](TNotationScore &score, int bar, int event) {
            return score.partAt(0)->measureAt(bar)->voiceAt(0)->event(event)->notes.note(0);
        };
        auto eventOf = [](TNotationScore &score, int bar, int event) {
            return score.partAt(0)->measureAt(bar)->voiceAt(0)->event(event);
        };
        // The key marks the event, while the student marks a note within it; the marking has to
        // match one to the other. The working copy must lack the mark, or the answer would be
        // given away.
        QVERIFY(eventOf(*info->correctNotation, 0, 2)->selected);
        QVERIFY(!eventOf(*info->workingNotation, 0, 2)->selected);
        noteOf(*info->answerNotation, 0, 2)->selected = true;
        QCOMPARE(info->isAnswerCorrect(), QString());
        QCOMPARE(highest.complexExpected, 1);
        // The first mark is cleared so that the first note of bar 2 is the only one selected.
        noteOf(*info->answerNotation, 0, 2)->selected = false;
        noteOf(*info->answerNotation, 1, 0)->selected = true;
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());

        // The melody's second bar, written right.
        TGenericDrill write(nullptr);
        write.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        write.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        write.useCustomLibraryLevel({19});
        info = qobject_cast<TGenericDrillInfo *>(write.ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        // The bar to be written has no voices in the student's copy. Handing that copy back
        // unchanged is therefore a missing answer, which the last check of this slot expects to be
        // wrong.
        QCOMPARE(info->workingNotation->partAt(0)->measureAt(1)->voiceCount(), 0);
        // The key itself serves as the perfect answer.
        info->answerNotation->assignRange(*info->correctNotation, 1, false, true);
        QCOMPARE(info->isAnswerCorrect(), QString());
        info->answerNotation->assignRange(*info->workingNotation, 1, false, true);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
    }

    void mediaQuestionsMark()
    {
        // The chord heard picked from keyboard pictures: C minor.
        TGenericDrill pick(nullptr);
        pick.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        pick.useCustomLibraryLevel({26});
        auto *info = qobject_cast<TGenericDrillInfo *>(pick.ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QCOMPARE(info->promptMedia->owner->contentType, int(ctAudio));
        QCOMPARE(info->entries.size(), 3);
        // A set drops duplicates, so a size of 3 proves that no two choices show the same picture.
        QSet<QByteArray> pictures;
        for (const auto &entry : info->entries)
            pictures.insert(entry.image);
        QCOMPARE(pictures.size(), 3);
        // The chosen index is a position on the screen, and shownOrder turns it into an entry.
        // With an order of 2, 0, 1, position 1 means entry 0. Going through the order makes the
        // test hold for any shuffle, and every choice is tried.
        for (int i = 0; i < info->shownOrder.size(); ++i) {
            info->setChosenIndex(i);
            const bool right = info->entries.at(info->shownOrder.at(i)).choice->text.startsWith("C minor");
            QCOMPARE(info->isAnswerCorrect(), right ? QString() : TDrill::incorrectText());
        }

        // The minor third's right answer shows its keyboard in the review.
        const TContentQuestion *third = contentQuestionData().question(24);
        TQuestionChoice *minorThird = third->choices.at(0);
        // The picture belongs to the choice, not to the question, and is used only if the question
        // says so for this choice and usage 11.
        QVERIFY(minorThird->isCorrect && third->usesChoiceExtract(minorThird, 11));
        TTaskResult r;
        QImage review;
        QVERIFY(review.loadFromData(minorThird->extractData(11, r)));
        QVERIFY2(r.isOk(), qPrintable(r.text()));

        // After the cadence in G and a bar of clicks the melody ends on 5.
        TGenericDrill degree(nullptr);
        degree.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        degree.useCustomLibraryLevel({28});
        info = qobject_cast<TGenericDrillInfo *>(degree.ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QVERIFY(info->startingReady);
        QCOMPARE(info->countInBars, 1);
        QCOMPARE(info->countInTempo, 90);
        QVERIFY(info->startingRecording.key() == TKey::fromTonic(TTonalityClass::tonMajor, 22));
        QVERIFY(!info->startingRecording.events.isEmpty());
        // These choices are not shuffled, so the fixed positions used below are also the choices'
        // own places: the third is right and the first is wrong.
        QCOMPARE(info->shownOrder, (QList<int>{0, 1, 2}));
        info->setChosenIndex(2);
        QCOMPARE(info->isAnswerCorrect(), QString());
        info->setChosenIndex(0);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());

        // The changed note is the second of bar 2.
        TGenericDrill changed(nullptr);
        changed.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        changed.useCustomLibraryLevel({29});
        info = qobject_cast<TGenericDrillInfo *>(changed.ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QCOMPARE(info->workingNotation->barCount(), 4);
        auto eventOf = [](TNotationScore &score, int bar, int event) {
            return score.partAt(0)->measureAt(bar)->voiceAt(0)->event(event);
        };
        // Bar and event count from 0, so 1, 1 is the second note of bar 2.
        QVERIFY(eventOf(*info->correctNotation, 1, 1)->selected);
        info->answerNotation->assignRange(*info->workingNotation, 1, false, true);
        eventOf(*info->answerNotation, 1, 1)->notes.note(0)->selected = true;
        QCOMPARE(info->isAnswerCorrect(), QString());
        QCOMPARE(changed.complexExpected, 1);
        // The right note is unmarked first, leaving its neighbour in the same bar as the only
        // answer.
        eventOf(*info->answerNotation, 1, 1)->notes.note(0)->selected = false;
        eventOf(*info->answerNotation, 1, 0)->notes.note(0)->selected = true;
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());

        // The bar written from the recording.
        TGenericDrill write(nullptr);
        write.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        write.useCustomLibraryLevel({30});
        info = qobject_cast<TGenericDrillInfo *>(write.ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        // The sound comes from a media file here, so the engine must not have generated events as
        // well.
        QVERIFY(info->promptMedia && info->questionRecording.events.isEmpty());
        info->answerNotation->assignRange(*info->correctNotation, 1, false, true);
        QCOMPARE(info->isAnswerCorrect(), QString());
        info->answerNotation->assignRange(*info->workingNotation, 1, false, true);
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());

        // A description in words waits for the teacher.
        TGenericDrill describe(nullptr);
        describe.drillOptions.chordSymbolSelection()->setEnabled(1, true);
        describe.useCustomLibraryLevel({31});
        info = qobject_cast<TGenericDrillInfo *>(describe.ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        info->setAnswerText(QStringLiteral("Three beats in a bar, in a minor key."));
        // The result is neither empty nor the incorrect text, so a caller cannot treat every
        // non-empty result as a wrong answer. The flag checked next tells that the marking is put
        // off.
        QCOMPARE(info->isAnswerCorrect(), QStringLiteral("Your teacher will assess your answer later."));
        QVERIFY(describe.evaluateAnswerLater);
    }

    void jazzChordsMark()
    {
        // The ii-V-I of C major in jazz symbols, Dm7 given.
        TGenericDrill drill(nullptr);
        for (int symbol : {26, 15, 19}) // m7, 7, Maj7
            drill.drillOptions.chordSymbolSelection()->setEnabled(symbol, true);
        drill.useCustomLibraryLevel({23});
        auto *info = qobject_cast<TGenericDrillInfo *>(drill.ensureLibraryEngine());
        QCOMPARE(info->prepareQuestion(), QString());
        QVERIFY(info->notationQuestion && info->hasPrompt);
        QCOMPARE(info->question->enterChordSymbolType, 1);
        // The key's symbols, as the student reads them.
        QStringList symbols;
        QMap<int, QString> suffixes;
        // The score keys its chord names by text and the engine by number, so the keys are
        // converted before the two maps are compared.
        for (auto it = info->correctNotation->jazzNameMap.constBegin(); it != info->correctNotation->jazzNameMap.constEnd(); ++it)
            suffixes.insert(it.key().toInt(), it.value());
        QCOMPARE(suffixes, info->chordSymbolMap);
        for (int b = 0; b < info->correctNotation->barCount(); ++b) {
            TNotationBar *bar = info->correctNotation->barAt(b);
            for (int k = 0; k < bar->chordCount(); ++k) {
                TJazzChord chord;
                // A chord is stored in pieces: chordNumber gives the type, while degree and
                // accidental give the root relative to the score's chord key. Changing only one
                // piece, as the cases below do, leaves the other right.
                chord.chordType = TChordData::instance().chords.chordByNum(bar->chord(k)->chordNumber);
                chord.root = TScaDeg(bar->chord(k)->jazzRootDegree, bar->chord(k)->jazzRootAccidental);
                symbols << chord.symbolText(info->correctNotation->chordKey(), suffixes, true);
            }
        }
        QCOMPARE(symbols, (QStringList{"Dm!7", "G!7", "CMaj!7"}));
        // Three symbols over four bars: bars 1 to 3 hold a chord each and the last has none.
        QCOMPARE(info->correctNotation->barCount(), 4);

        // The right chords: two chords of 5 points each, the given one not counted.
        info->answerNotation->assignRange(*info->correctNotation, 1, false, true);
        QCOMPARE(info->isAnswerCorrect(), QString());
        // Three chords less the given Dm7 leave two, and 2 times 5 is 10.
        QCOMPARE(drill.complexExpected, 10);
        QCOMPARE(drill.complexIncorrect, 0);
        // C7 for Cmaj7: the quality is right, the seventh wrong.
        auto chordOf = [](TNotationScore &score, int bar) { return score.barAt(bar)->chord(0); };
        chordOf(*info->answerNotation, 2)->chordNumber = 11;
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        QCOMPARE(drill.complexIncorrect, 1);
        // Dm7 for G7 as well: a wrong root and quality.
        chordOf(*info->answerNotation, 1)->chordNumber = 19;
        chordOf(*info->answerNotation, 1)->jazzRootDegree = 2;
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        // The C7 of the previous step is still in bar 3, so its 1 point adds to the 2 + 2 for the
        // new chord, 5 in all.
        QCOMPARE(drill.complexIncorrect, 2 + 2 + 1);
        // A wrong given chord is not held against the student.
        info->answerNotation->assignRange(*info->correctNotation, 1, false, true);
        chordOf(*info->answerNotation, 0)->chordNumber = 14;
        QCOMPARE(info->isAnswerCorrect(), QString());

        // The review's notation: the key with the answers beside it, named alike.
        chordOf(*info->answerNotation, 2)->chordNumber = 11;
        QCOMPARE(info->isAnswerCorrect(), TDrill::incorrectText());
        // The result score is read only after isAnswerCorrect has run on this answer. The pointer
        // is borrowed from the engine and must not be deleted.
        TNotationScore *shown = info->resultNotation.get();
        QCOMPARE(shown->jazzNameMap, info->correctNotation->jazzNameMap);
        int answers = 0, wrong = 0;
        for (int b = 0; b < shown->barCount(); ++b)
            for (int k = 0; k < shown->barAt(b)->chordCount(); ++k)
                if (shown->barAt(b)->chord(k)->row == 1) {
                    ++answers;
                    wrong += shown->barAt(b)->chord(k)->correct ? 0 : 1;
                }
        // The answers are the chords in row 1: three with the given one, of which only the C7 is
        // marked incorrect.
        QCOMPARE(answers, 3);
        QCOMPARE(wrong, 1);
    }

    void levelsOfTopic250()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("select l.LEVEL_DEF_NUM, l.USE_CONTENT_PERCENTAGE, t.CUSTOM_TOPIC from G_LEVEL l join G_TOPICS t "
                       "on t.TOPIC_NUM = l.TOPIC_NUM where l.TOPIC_NUM = 250 and l.SYLLABUS_NUM = 15 order by l.LEVEL_SEQ_NUM"));
        int levels = 0;
        while (q.next()) {
            ++levels;
            QCOMPARE(q.value(1).toInt(), 100);
            QCOMPARE(q.value(2).toInt(), 1);
            const int levelNum = q.value(0).toInt();
            // A second query object is needed because the outer one is still stepping through the
            // levels; running this statement on it would discard the remaining rows.
            QSqlQuery lq(fx.database());
            QVERIFY(lq.exec(QStringLiteral("select QUESTION_NUM from L_CONTENT_QUESTION where LEVEL_DEF_NUM = %1 "
                                           "order by QUESTION_SEQ_NUM").arg(levelNum)));
            QList<int> questions;
            while (lq.next())
                questions << lq.value(0).toInt();
            QVERIFY2(questions.size() >= 2, qPrintable(QString::number(levelNum)));
            auto *level = new TGenericLevel;
            level->libraryQuestions = questions;
            level->libraryPercentage = 100;
            // A fixed order lets each prepared question be compared with the list by position.
            level->randomOrder = false;
            QCOMPARE(level->check(), QString());
            TGenericDrill drill(nullptr);
            drill.drillOptions.chordSymbolSelection()->setEnabled(1, true);
            drill.useLibrarySequence(level, {});
            auto *info = qobject_cast<TGenericDrillInfo *>(drill.ensureLibraryEngine());
            for (int i = 0; i < questions.size(); ++i) {
                QCOMPARE(info->prepareQuestion(), QString());
                QCOMPARE(info->question->questionNum, questions.at(i));
                // No runner drives this drill, so the loop itself raises the count of questions
                // asked before the next one is prepared.
                ++drill.scores.questionsAsked;
            }
            // The media of a level: each file its questions use, once.
            QSet<QUuid> expected;
            int expectedSize = 0;
            // Works out the expected media independently of mediaToFetch. Missing extracts and
            // extracts without a file are passed over, and a file is added by uuid the first time
            // only: a 30 KB file used by three questions adds 30, not 90.
            auto addFile = [&expected, &expectedSize](TContentExtract *extract) {
                if (extract && extract->owner && !expected.contains(extract->owner->uuid)) {
                    expected.insert(extract->owner->uuid);
                    expectedSize += extract->owner->sizeKb;
                }
            };
            for (int num : questions) {
                const TContentQuestion *asked = contentQuestionData().question(num);
                // An extract may be stored without being used by the question's current settings,
                // so the uses checks decide what counts, for the question here and for its choices
                // below.
                for (TQuestionExtract *qe : asked->extracts)
                    if (asked->usesExtract(qe->extractUsage))
                        addFile(asked->extracts.contentExtract(qe->extractUsage, 0));
                for (TQuestionChoice *c : asked->choices)
                    for (TQuestionExtract *qe : c->extracts)
                        if (asked->usesChoiceExtract(c, qe->extractUsage))
                            addFile(c->contentExtract(qe->extractUsage));
            }
            QSet<QUuid> out;
            int size = 0;
            contentQuestionData().mediaToFetch(QSet<int>(questions.begin(), questions.end()), {}, true, out, size);
            QCOMPARE(out, expected);
            // A file counts its size once, however many questions use it.
            QCOMPARE(size, expectedSize);
            delete level;
        }
        // The loop would pass without checking anything if the query returned no rows; the exact
        // count prevents that.
        QCOMPARE(levels, 8);
        // The topic is practised from the pitch and melody group.
        QVERIFY(q.exec("select GROUP_NUM from G_TOPIC_GROUPS where APP_NUM = 1 and TOPIC_NUM = 250"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 4);
    }

    // Saves a level's controllers and reads them into a second object, so the values can only have
    // come through the database. The order matters: write first, then add the level to the batch,
    // fetch, and read from the batch.
    void controllersRoundTrip()
    {
        TGenericLevel level;
        level.levelNum = 250003;
        level.controllers.setAllowed(0, true);
        level.controllers.setAllowed(1, true);
        level.controllers.defaultController = 1;
        TTaskResult r;
        QVERIFY2(level.writeSubLevels(r, fx.database()), qPrintable(r.text()));
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(250003, 250, QString());
        QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
        TGenericLevel read;
        read.levelNum = 250003;
        QVERIFY2(read.readSubLevels(r, batch), qPrintable(r.text()));
        QVERIFY(read.controllers.isAllowed(0));
        QVERIFY(read.controllers.isAllowed(1));
        // Controller 2 was never allowed, so reading it back as not allowed shows that the stored
        // set is restored rather than everything switched on.
        QVERIFY(!read.controllers.isAllowed(2));
        QCOMPARE(read.controllers.defaultController, 1);
    }
};

QTEST_MAIN(TestSuppliedLibrary)
#include "tst_supplied.moc"
