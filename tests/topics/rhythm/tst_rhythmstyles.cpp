/*
 * Runs the rhythm-style drill from its stored level row through question generation, marking, the
 * answer window and the level editor, down to the recordings. The slots share the TRhythmStyleData
 * singleton, which initTestCase fills from a Firebird fixture before the others run. Slots that
 * empty a style's file list or translate the names put the singleton back afterwards, because
 * later slots read the same data. Two helpers carry most cases: one wraps a single in-memory level
 * in a drill, the other fills such a level from the database.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <fluidsynth.h>

#include <cmath>

#include "core/random.h"
#include "runners/base/resultpage.h"
#include "sound/midi/midifluidsynth.h"
#include "tests/topics/rhythm/rhythmrig.h"
#include "topics/rhythm/rhythmtopics.h"
#include "topics/rhythm/srhystydrill.h"
#include "topics/rhythm/srhystydrillform.h"
#include "topics/rhythm/srhystylevel.h"
#include "topics/rhythm/srhystyleveleditor.h"

namespace {

// Style numbers, which index a level's flags and TRhythmStyleData::styles alike.
const int kWaltz = 2, kJazzWaltz = 12, kRockEven = 1;

// Makes one level, with the given style flags set, the current level of a drill, so a question can
// be generated without a stored row. An empty list leaves the flags as the level's constructor set
// them, which is the "new level" case that check() refuses.
struct DrillWithLevel {
    explicit DrillWithLevel(const QList<int> &styles = {}) : drill(&rhyStyTopic())
    {
        level = new TSRhyStyLevel(&drill);
        for (int s : styles)
            level->styles[s] = true;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    // Returns the error text of the generation, so an empty string means a question was made. The
    // question itself stays in drill.style, drill.sample and drill.questionSmf.
    QString next()
    {
        TTaskResult r;
        drill.startQuestion(r);
        return r.text();
    }
    TSRhyStyDrill drill;
    TSRhyStyLevel *level;
};

// Returns an empty string on success and the reason otherwise. "no row" covers a load that failed
// without a text of its own, for example when the queries ran but found nothing for this level
// number.
QString readStyleLevel(const QSqlDatabase &db, int num, TSRhyStyLevel &level)
{
    TTaskResult r;
    TTopicLevelBatch batch(db);
    // The level has to be in the batch before fetch, and query then picks its row out by number
    // and table name. 224 is the topic number that the level rows carry.
    batch.addLevel(num, 224, QStringLiteral("S_RHYSTY"));
    TSqlQuery row;
    if (!batch.fetch(r, false) || !batch.query(r, row, num, QStringLiteral("S_RHYSTY")) || !row.next())
        return r.text().isEmpty() ? QStringLiteral("no row") : r.text();
    level.levelNum = num;
    level.readValues(row);
    return QString();
}

} // namespace

class TestRhythmStyles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelCheck_data();
    void levelCheck();
    void editorRoundTrip();
    void questionsDrawRecordedStyles();
    void marking();
    void window();
    void oneNameOnButtonBoxAndResult_data();
    void oneNameOnButtonBoxAndResult();
    void suppliedLevels();
    void recordings();

private:
    // One database for the whole run, so the level that editorRoundTrip inserts is still there for
    // the slots after it.
    TFirebirdFixture fx;
};

// If a check fails here, Qt Test skips the other slots, so none of them has to ask whether the
// styles were loaded.
void TestRhythmStyles::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TRhythmStyleData::instance().load(r, fx.database()), qPrintable(r.text()));
    const QString error = loadRhythmData(fx.database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Two styles is the smallest selection that passes; none and one get the same message.
void TestRhythmStyles::levelCheck_data()
{
    QTest::addColumn<QList<int>>("styles");
    QTest::addColumn<QString>("message");
    const QString refused = QStringLiteral("You must select at least two rhythm styles!");
    QTest::newRow("new level") << QList<int>() << refused;
    QTest::newRow("one style") << QList<int>({kWaltz}) << refused;
    QTest::newRow("two styles") << QList<int>({kWaltz, kJazzWaltz}) << QString();
}

void TestRhythmStyles::levelCheck()
{
    QFETCH(QList<int>, styles);
    QFETCH(QString, message);
    DrillWithLevel d(styles);
    QCOMPARE(d.level->check(), message);
}

void TestRhythmStyles::editorRoundTrip()
{
    // Every column stored through the database and read back, CARRIBBEAN included.
    QSqlQuery raw(fx.database());
    // A single level number serves the whole loop. Each pass saves over the flags of the pass
    // before, so a flag that was not cleared would show up as a third checked box.
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000241, 15, 224, 'T')"));
    QVERIFY(raw.exec("INSERT INTO S_RHYSTY (LEVEL_DEF_NUM) VALUES (1000241)"));
    for (int style = 0; style < TSRhyStyLevel::StyleCount; ++style) {
        // The offset of 5 gives a second, different style, wrapping round at the end: 0 goes with
        // 5, 3 with 8. Two are needed because check() refuses a single style.
        DrillWithLevel d({style, (style + 5) % TSRhyStyLevel::StyleCount});
        d.level->levelNum = 1000241;
        // The flags were written straight into the array, so the row is marked as modified by hand
        // before the save.
        d.level->rowModified = true;
        TTaskResult r;
        QVERIFY2(d.level->save(r, fx.database(), QStringLiteral("S_RHYSTY")), qPrintable(r.text()));
        DrillWithLevel back;
        const QString error = readStyleLevel(fx.database(), 1000241, *back.level);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        TSRhyStyLevelEditor editor;
        editor.setLevel(&back.drill);
        editor.readLevel();
        int checked = 0;
        for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i)
            checked += editor.styleBox(i)->isChecked() ? 1 : 0;
        QCOMPARE(checked, 2);
        QVERIFY(editor.styleBox(style)->isChecked());
        // Writes the boxes back into the level they were read from. Comparing with d, which never
        // went through the database or the editor, covers both conversions at once.
        editor.writeLevel();
        for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i)
            QCOMPARE(back.level->styles[i], d.level->styles[i]);
        QCOMPARE(back.level->check(), QString());
    }
    TSRhyStyLevelEditor editor;
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(editor.styleBox(15)->text(), QStringLiteral("Carribbean"));
    // Box 16 is called style16, so the object names count from zero like the flags.
    QCOMPARE(editor.styleBox(16)->objectName(), QStringLiteral("style16"));
    editor.show();
    editor.resize(360, 340);
    grabToBuildTree(&editor, QStringLiteral("rhythm_styles_editor"));
}

// Covers what generation does with a silent style beside a recorded one, a silent style alone, no
// style at all and an unreadable recording.
void TestRhythmStyles::questionsDrawRecordedStyles()
{
    TRhythmStyleData &data = TRhythmStyleData::instance();
    QVERIFY(!data.styles[kRockEven].files.isEmpty());
    // A style without recordings is never drawn.
    QList<TRhythmStyleFile *> kept = data.styles[kJazzWaltz].files;
    // Only the singleton's list of pointers is emptied. The file objects live on, and kept is what
    // puts them back.
    data.styles[kJazzWaltz].files.clear();
    DrillWithLevel d({kRockEven, kJazzWaltz});
    // If the silent style could be drawn as readily as the other, thirty questions without it
    // would have a chance of 1 in 2 to the power 30.
    for (quint32 seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        QCOMPARE(d.drill.style, kRockEven);
        QVERIFY(d.drill.sample);
        QVERIFY(!d.drill.questionSmf.events.isEmpty());
        QVERIFY(d.drill.questionInformation().startsWith(data.styleName(kRockEven) + QLatin1Char(' ')));
    }
    DrillWithLevel silent({kJazzWaltz});
    QCOMPARE(silent.next(), QStringLiteral("TSRhyStyTopic::generateQuestion: Style 12 hasn't any samples loaded."));
    data.styles[kJazzWaltz].files = kept;
    DrillWithLevel none;
    QCOMPARE(none.next(), QStringLiteral("TSRhyStyTopic::generateQuestion: No styles selected."));
    // A blob that is not a MIDI file: the reader's error is the generation text.
    TRhythmStyleFile bad;
    bad.style = kWaltz;
    bad.fileName = QStringLiteral("bad");
    // The length is given because the literal contains zero bytes, where the one-argument
    // constructor would stop. 16 is 4 bytes of tag, 4 of length, 7 of text and the closing null.
    bad.midiFile = QByteArray("MThd\0\0\0\6garbage", 16);
    QList<TRhythmStyleFile *> waltz = data.styles[kWaltz].files;
    // The list now points at a local object, so the real one goes back in before bad leaves scope.
    data.styles[kWaltz].files = {&bad};
    DrillWithLevel broken({kWaltz});
    QVERIFY(!broken.next().isEmpty());
    data.styles[kWaltz].files = waltz;
}

void TestRhythmStyles::marking()
{
    DrillWithLevel d({kWaltz, kJazzWaltz});
    // Draws until the jazz waltz comes up, since the expected texts below depend on it. The seeds
    // are fixed, so each run takes the same path; if 20 were not enough, the comparison after the
    // loop would fail.
    for (quint32 seed = 1; seed <= 20 && d.drill.style != kJazzWaltz; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
    }
    QCOMPARE(d.drill.style, kJazzWaltz);
    const TRhythmStyleData &data = TRhythmStyleData::instance();
    // -1 stands for no choice, the same value that storeAnswer writes when no button is checked.
    d.drill.answer = -1;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Answer not selected."));
    d.drill.answer = kJazzWaltz;
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    QWidget parent;
    QVERIFY(d.drill.createResultWidget(&parent));
    d.drill.answer = kWaltz;
    const QString feedback = d.drill.isAnswerCorrect();
    // The style that was played comes first and the chosen one second.
    QCOMPARE(feedback, QStringLiteral("The style was %1.  You selected %2.")
                           .arg(data.styleName(kJazzWaltz), data.styleName(kWaltz)));
    QVERIFY(feedback.contains(QStringLiteral("Jazz Waltz")));
    // A waltz recording for the first play button: in three.
    QVERIFY(!d.drill.answerExample.events.isEmpty());
    QCOMPARE(d.drill.answerExample.timeSig(), int(TTimeSigClass::ts34));
    d.drill.feedback = feedback;
    QVERIFY(d.drill.createResultWidget(&parent));
}

void TestRhythmStyles::window()
{
    TRhythmRig rig;
    DrillWithLevel d({kWaltz, kJazzWaltz});
    TSRhyStyDrillForm form(&d.drill);
    form.show();
    seedRandom(3);
    QCOMPARE(d.next(), QString());
    form.showQuestion();
    // Buttons for styles outside the level stay disabled, so exactly the two styles of this level
    // can be clicked.
    int enabled = 0;
    for (int i = 0; i < TSRhyStyLevel::StyleCount; ++i) {
        QRadioButton *b = form.answerButton(i);
        QVERIFY(!b->isChecked());
        enabled += b->isEnabled() ? 1 : 0;
    }
    QCOMPARE(enabled, 2);
    QVERIFY(form.answerButton(kWaltz)->isEnabled() && form.answerButton(kJazzWaltz)->isEnabled());
    QCOMPARE(form.instructions()->text(), QStringLiteral("Identify the rhythm style."));
    QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You have not selected an answer!"));
    form.answerButton(kWaltz)->click();
    QCOMPARE(form.incompleteAnswerText(), QString());
    form.storeAnswer();
    QCOMPARE(d.drill.answer, kWaltz);
    grabToBuildTree(&form, QStringLiteral("rhythm_styles_window"));
    // The next question starts with no button checked.
    QCOMPARE(d.next(), QString());
    form.showQuestion();
    QVERIFY(!form.answerButton(kWaltz)->isChecked());
    // With no button checked, storeAnswer overwrites the earlier kWaltz with -1 rather than
    // keeping the previous answer.
    form.storeAnswer();
    QCOMPARE(d.drill.answer, -1);
}

// The en_US row runs without a translator and so checks the source text; the French rows need the
// compiled translation file. QTest turns the plain literals into QString as UTF-8, which the
// accented name relies on.
void TestRhythmStyles::oneNameOnButtonBoxAndResult_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("name");
    QTest::newRow("English early jazz") << "en_US" << 6 << "Early Jazz";
    QTest::newRow("French early jazz") << "fr_FR" << 6 << "Jazz des origines";
    QTest::newRow("French jazz waltz") << "fr_FR" << kJazzWaltz << "Valse jazz";
    QTest::newRow("French rap") << "fr_FR" << 7 << "Rap / Hip-hop";
    QTest::newRow("French carribbean") << "fr_FR" << 15 << "Caribéen";
}

// The answer button, the level editor's box and the result name a style alike.
void TestRhythmStyles::oneNameOnButtonBoxAndResult()
{
    QFETCH(QString, language);
    QFETCH(int, style);
    QFETCH(QString, name);
    QTranslator french;
    if (language != QLatin1String("en_US")) {
        QVERIFY(french.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_fr_FR.qm")));
        QCoreApplication::installTranslator(&french);
    }
    // The singleton holds the names already translated, so they are renewed after the translator
    // is installed and before the form and the editor are built from them.
    TRhythmStyleData::instance().translateNames();
    DrillWithLevel d({style, kWaltz});
    TSRhyStyDrillForm form(&d.drill);
    TSRhyStyLevelEditor editor;
    d.drill.style = style;
    // The answer has to be a wrong one, because the wrong-answer text is what names the style.
    // Style 6 is answered with 2; a waltz row would be answered with 12.
    d.drill.answer = style == kWaltz ? kJazzWaltz : kWaltz;
    const QString result = d.drill.isAnswerCorrect();
    const QString button = form.answerButton(style)->text();
    const QString box = editor.styleBox(style)->text();
    // The three texts are already copied, so the translator can go and the names can be renewed
    // before anything is compared. A failing row then leaves no French names for the next one. For
    // en_US nothing was installed and the removal has no effect.
    QCoreApplication::removeTranslator(&french);
    TRhythmStyleData::instance().translateNames();
    QCOMPARE(button, name);
    QCOMPARE(box, name);
    QVERIFY2(result.contains(name), qPrintable(result));
}

void TestRhythmStyles::suppliedLevels()
{
    // The leading :: selects the free function; the plain name would find this slot, which takes
    // no arguments.
    const QList<int> levels = ::suppliedLevels(fx.database(), TSRhyStyTopic::TopicNum);
    QVERIFY(levels.size() >= 8);
    for (int num : levels) {
        DrillWithLevel d;
        QString error = readStyleLevel(fx.database(), num, *d.level);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        error = d.level->check();
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(error)));
        TTaskResult r;
        QVERIFY2(d.drill.checkQuestionGeneration(r, QStringLiteral("Rhythm Styles")),
                 qPrintable(QStringLiteral("%1: %2").arg(num).arg(r.text())));
    }
    for (int s = 0; s < TSRhyStyLevel::StyleCount; ++s)
        QVERIFY2(!TRhythmStyleData::instance().styles[s].files.isEmpty(), qPrintable(QString::number(s)));
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 5 and TOPIC_NUM = 224"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 8);
}

// Checks each recording three ways: its length against four bars at its own tempo, the sound it
// makes in an offline FluidSynth render, and whether the Python library mido reads it the same
// way. Without the sound font or mido the slot is skipped at that point.
void TestRhythmStyles::recordings()
{
    const char *font = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    if (!QFileInfo::exists(QLatin1String(font)))
        QSKIP("fluid-soundfont-gm is not installed");
    // A null handler silences that log level in FluidSynth.
    fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    TFluidSynthSettings settings;
    settings.soundFontFilename = QString::fromLatin1(font);
    settings.waveOutputDevice = [] { return QStringLiteral("hw:99"); };
    setFluidSynthSettings(settings);
    TMidiOutputFluidsynth synth(QStringLiteral("Built-in synthesizer"));
    TTaskResult r;
    QVERIFY2(synth.loadSoundFonts(r), qPrintable(r.text()));
    double rate = 44100;
    fluid_settings_getnum(synth.fluidSettings(), "synth.sample-rate", &rate);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    const TRhythmStyleData &data = TRhythmStyleData::instance();
    for (int style = 0; style < TSRhyStyLevel::StyleCount; ++style) {
        QVERIFY2(data.styles[style].files.size() >= 3, qPrintable(data.styleName(style)));
        for (const TRhythmStyleFile *file : data.styles[style].files) {
            const QString what = data.styleName(style) + QLatin1Char(' ') + file->fileName;
            TSMF smf;
            QVERIFY2(smf.loadFromBlob(file->midiFile).isEmpty(), qPrintable(what));
            // Four bars at the file's tempo.
            const TTimeSigItem &item = timeSigData().timeSigItem(smf.timeSig());
            // The tempo the file's own tempo event gives (the last one the reader keeps).
            double msPerQuarter = 0;
            // The tempo event gives microseconds per quarter note, so 500000 becomes 500 ms.
            for (const TMidiEvent &e : smf.events)
                if (e.type == metTempo && e.message > 0)
                    msPerQuarter = e.message / 1000.0;
            QVERIFY2(msPerQuarter > 0, qPrintable(what));
            // Counts 256 ticks to a quarter and 1024 to a whole note. In 3/4 at 500 ms a quarter,
            // four bars are 4 * 3 * 1024 / 4 = 3072 ticks, or 6000 ms. Starting with 4.0 keeps the
            // division from being cut to an integer.
            const double expectedMs = 4.0 * item.beatCount * 1024 / item.beatType * msPerQuarter / 256;
            QVERIFY2(std::abs(smf.durationMs() - expectedMs) <= expectedMs * 0.05,
                     qPrintable(QStringLiteral("%1: %2 ms, not %3").arg(what).arg(smf.durationMs()).arg(expectedMs)));
            // Rendered offline: sound from the first bar to the last.
            fluid_synth_system_reset(synth.synth());
            // Half a second is added for notes that ring on: 6000 ms at 44100 Hz gives 264600 +
            // 22050 frames.
            const int frames = int(expectedMs * rate / 1000) + int(rate / 2);
            QVector<float> left(frames), right(frames);
            int done = 0;
            for (const TMidiEvent &e : smf.events) {
                // Turns the event's tick into a frame: tick 256 at 500 ms a quarter and 44100 Hz
                // is frame 22050. Events beyond the buffer are held at its end.
                const int at = qMin(frames, int(e.tick * msPerQuarter / 256 * rate / 1000));
                if (at > done) {
                    // The sound up to the event is rendered before the event is sent, so it takes
                    // effect at its own frame. Events on the same tick render nothing between
                    // them.
                    fluid_synth_write_float(synth.synth(), at - done, left.data() + done, 0, 1, right.data() + done, 0, 1);
                    done = at;
                }
                if (e.type == metNoteOn || e.type == metNoteOff || e.type == metProgramChange || e.type == metController)
                    synth.dispatch(e.message);
            }
            if (done < frames)
                fluid_synth_write_float(synth.synth(), frames - done, left.data() + done, 0, 1, right.data() + done, 0, 1);
            auto rms = [&](int from, int to) {
                double sum = 0;
                for (int i = from; i < to; ++i)
                    sum += double(left[i]) * left[i] + double(right[i]) * right[i];
                return std::sqrt(sum / qMax(1, 2 * (to - from)));
            };
            // One bar of the 6000 ms example is 66150 frames, so the last bar ends at 264600,
            // before the added half second.
            const int barFrames = int(expectedMs / 4 * rate / 1000);
            QVERIFY2(rms(0, barFrames) > 1e-3, qPrintable(what));
            QVERIFY2(rms(3 * barFrames, 4 * barFrames) > 1e-3, qPrintable(what));
            const QString path = dir.filePath(QStringLiteral("%1.mid").arg(paths.size()));
            // The file is closed when it leaves scope, so its bytes are on disk before Python
            // opens the path.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file->midiFile);
            paths << path;
        }
    }
    // An outside reader opens every file, drums on channel 10.
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import mido")}) != 0)
        QSKIP("python3-mido is not installed");
    // mido counts channels from 0, so its channel 9 is MIDI channel 10. A failed assert ends the
    // script with a non-zero exit code and puts the file's path on the error output.
    const QString script = QStringLiteral(
        "import mido, sys\n"
        "for p in sys.argv[1:]:\n"
        "    f = mido.MidiFile(p)\n"
        "    assert any(e.type == 'note_on' and e.channel == 9 for t in f.tracks for e in t), p\n"
        "    ts = [e for e in f.tracks[0] if e.type == 'time_signature'][0]\n"
        "    tempo = [e.tempo for e in f.tracks[0] if e.type == 'set_tempo'][0]\n"
        "    bars = 4 * ts.numerator * 4 / ts.denominator * tempo / 1e6\n"
        "    assert abs(f.length - bars) <= 0.05 * bars, (p, f.length, bars)\n"
        "print(len(sys.argv) - 1)\n");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList({QStringLiteral("-c"), script}) + paths);
    QVERIFY(p.waitForFinished(60000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    // The script prints how many paths it was given, which shows that the whole list reached it.
    QCOMPARE(p.readAllStandardOutput().trimmed().toInt(), paths.size());
}

QTEST_MAIN(TestRhythmStyles)
#include "tst_rhythmstyles.moc"
