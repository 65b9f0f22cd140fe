/*
 * Drives the generic drill window as a student would, with mouse, keyboard and MIDI keys, and
 * checks both what the window shows and what reaches the drill engine behind it. Most tests go
 * through open(), which has the engine prepare a numbered question, lets the test patch the
 * engine, and then creates and shows the form. The questions, harmony data and message hook are
 * set up once in initTestCase. Questions, program settings and the audio system are shared between
 * tests, so a change that one test leaves in them is seen by later ones. Fake MIDI devices and
 * small content stores replace hardware and the media library.
 */
#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "drills/drillbuttonbox.h"
#include "drills/generic/genericdrillform.h"
#include "drills/generic/genericdrillinfo.h"
#include "drills/generic/notationcontroller.h"
#include "drills/tapping.h"
#include "leveleditors/jazchoprobuttons.h"
#include "drills/genericlevel.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "tests/support/firebirdfixture.h"
#include "core/taskresult.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "sound/midi/timers.h"
#include "sound/sources/mediasource.h"
#include "theory/chord.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"
#include "leveleditors/selectscaledegree.h"
#include "widgets/buttongroup.h"
#include "widgets/chords/choprobuttons.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/forms.h"
#include "widgets/labelwidget.h"
#include "widgets/stackedwidget.h"
#include "settings/programsettings.h"

namespace {

// The store in use unless a test swaps it. Fetching and storing report failure and leave the data
// and the task result untouched, while forgetting reports success. Media choices therefore have to
// be given their content by the test itself.
class TEmptyStore : public TContentFileStore
{
public:
    bool fetch(const QUuid &, QByteArray &, TTaskResult &) override { return false; }
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

// Every media item is a short silent WAV file.
class TWaveStore : public TContentFileStore
{
public:
    // The id is ignored, so any uuid resolves to the same sound. A test can give its content file
    // a freshly created uuid without registering it anywhere.
    bool fetch(const QUuid &, QByteArray &data, TTaskResult &) override
    {
        // The header is a fixed run of bytes with its lengths written in, so the 32 zero bytes
        // appended here and the header have to be changed together.
        data = QByteArray::fromHex("52494646" "44000000" "57415645" "666d7420" "10000000"
                                   "0100" "0100" "44ac0000" "88580100" "0200" "1000"
                                   "64617461" "20000000")
            + QByteArray(32, '\0');
        return true;
    }
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

// A note of a half bar on channel 1.
TSMF oneNoteRecording()
{
    TSMF smf;
    TMidiPlayNoteList notes;
    notes.setFromPlayString(QStringLiteral("O5L2C"), true);
    // playedNotationClicksAndKeepsTheTempo expects the player to report 90 on the first play of
    // this recording, so the two values belong together.
    smf.setTempo(90);
    smf.setTimeSig(TTimeSigClass::ts44);
    smf.setNotes(notes, 0);
    return smf;
}

// The question is handed as a raw pointer to the shared question data, and the returned pointer is
// for setting further fields. The number is the key that open() later passes to the drill, so each
// question needs its own.
TContentQuestion *addQuestion(int num, int type, const QString &instructions)
{
    auto *q = new TContentQuestion;
    q->questionNum = num;
    q->name = QStringLiteral("Question %1").arg(num);
    q->drillTitle = QStringLiteral("Chord quality");
    q->instructions = instructions;
    q->questionText = QStringLiteral("Which chord is it?");
    q->questionType = type;
    // Tests address choices by position, for example choiceButton(2) for the third one added, so
    // the choices must stay in the order in which addChoice put them in.
    q->choicePositionRandom = false;
    contentQuestionData().questions.add(q);
    return q;
}

// The sequence number is taken from the question before the choice joins its list, so the order of
// the addChoice calls decides the order of the choices. The first call makes index 0, the second
// index 1, which is what chosenIndex is compared with.
void addChoice(TContentQuestion *q, const QString &text, bool correct)
{
    auto *c = new TQuestionChoice;
    c->question = q;
    c->questionNum = q->questionNum;
    c->choiceSeq = q->nextChoiceSeq();
    c->text = text;
    c->isCorrect = correct;
    q->choices.add(c);
}

// Encodes a plain 60 by 40 picture in memory. The entries take the bytes of an image file rather
// than a QImage, so the picture has to pass through the PNG writer, and the buffer must be open
// for writing before the save.
QByteArray pngBytes(QColor colour)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One part of quarter-note bars, a figured chord symbol at the start of each
// bar when chords are given.
void fillScore(TNotationScore &score, int bars, const QList<int> &chords = {}, bool jazz = false)
{
    // Starting from an empty score lets the same helper fill a notation that already holds
    // something, such as the engine's own working, correct or answer notation.
    score.reset();
    TNotationPart *part = score.insertPart(-1);
    part->editable = true;
    part->voice1Editable = true;
    for (int b = 0; b < bars; ++b)
        part->measure(b)->voice(0)->setPlayString(QStringLiteral("O5L4C O5L4E O5L4G O5L4C"), 0);
    // The measures were filled through the part, while chord symbols hang on the score's bars. The
    // two are brought in line first, because the loop below is bounded by barCount() and reaches
    // its bars with barAt().
    score.syncBarsAndMeasures();
    // The loop stops at the shorter of the two lengths. With 4 bars and chords {1, 14, 5, 1} each
    // bar gets one symbol, with an empty list no bar gets any, and surplus chords are ignored.
    for (int b = 0; b < chords.size() && b < score.barCount(); ++b) {
        auto *c = new TNotationBarChord;
        c->chordNumber = chords.at(b);
        c->text = QString::number(chords.at(b));
        c->jazz = jazz;
        // Jazz symbols go in row 1 and figured ones in row 0, so the row counts are worked out
        // again once the last symbol is in.
        c->row = jazz ? 1 : 0;
        score.barAt(b)->insertChord(c);
    }
    score.updateChordRowCounts();
}

// A MIDI output on a manual clock for the tests that look at what plays;
// the keyboard-only system comes back afterwards.
struct TPlayingRig {
    // The fake MIDI system and the player both keep the address of this clock. The destructor body
    // releases them before the members are destroyed, so the clock outlives its users.
    TManualClock clock;
    TPlayingRig()
    {
        // The audio system goes first and the MIDI system after it, and only then is the factory
        // replaced. The instance() calls further down therefore build new objects with the output
        // device and the manual clock.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        // The factory captures the rig itself, so it must not stay installed once the rig is gone.
        // The destructor puts in one that captures nothing.
        TMidiSystem::setFactory([this] {
            return new TMidiSystemFake({QStringLiteral("Keys")}, {QStringLiteral("Recorder")}, &clock);
        });
        TAudioSystem::instance()->midiPlay()->setManualClock(&clock);
        TAudioSystem::instance()->openMidiOutput(nullptr);
    }
    // Same order as in the constructor. Windows declared after the rig in a test are destroyed
    // before this runs, so they still find the audio system they played on.
    ~TPlayingRig()
    {
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([] { return new TMidiSystemFake({QStringLiteral("Keys")}, {}); });
    }
};

} // namespace

class TestGenericWindow : public QObject
{
    Q_OBJECT
    QStringList messages;
    // Supplies the database from which initTestCase loads the harmony and chord data. It is a
    // member so that it lasts as long as the test object.
    TFirebirdFixture fx;
    // Question 16, kept because soundChoicesHavePlayBars has to reset its extract type before
    // every data row. The question data holds the question, and this is only a second pointer to
    // it.
    TContentQuestion *soundQuestion = nullptr;

    // Figured chord buttons the palette offers, in chord-number order.
    static QList<TChordButton *> offeredChords(TChoProButtons *palette)
    {
        QList<TChordButton *> out;
        // Buttons are looked up by chord number, and more than one number may lead to the same
        // button, so a button already in the list is skipped. Disabled or hidden buttons and those
        // without a chord are left out, because a simulated click on them would enter nothing.
        for (THarChord *c : harData().chords)
            if (TChordButton *b = palette->chordButton(c->number))
                if (b->isEnabled() && b->isVisibleTo(palette) && !b->chord().isEmpty() && !out.contains(b))
                    out << b;
        return out;
    }

    // Members are destroyed in reverse order, so the form goes before the drill it was created
    // for. The info pointer comes from the drill and is not deleted here, so it must not be used
    // after the window has gone.
    struct Window
    {
        std::unique_ptr<TDrill> drill;
        std::unique_ptr<TGenericDrillForm> form;
        TGenericDrillInfo *info = nullptr;
    };

    // The engine's text for the question; the window is shown whatever it says
    // (the tapping question has no notation piece here).
    QString problem;

    // The adjust callback runs after the engine has prepared the question and before the form
    // exists. Whatever a test patches, such as pictures, scores or recordings, is thus in place
    // when the form first reads it, and is not overwritten by the preparation.
    Window open(int question, std::function<void(TGenericDrillInfo *)> adjust = {})
    {
        Window w;
        w.drill.reset(new TGenericDrill(nullptr));
        w.drill->drillOptions.chordSymbolSelection()->setEnabled(1, true);
        w.drill->useCustomLibraryLevel({question});
        // The cast gives null unless the engine factory set in initTestCase makes a
        // TGenericDrillInfo, and the next line uses the result at once.
        w.info = qobject_cast<TGenericDrillInfo *>(w.drill->ensureLibraryEngine());
        problem = w.info->prepareQuestion();
        if (adjust)
            adjust(w.info);
        // The creating function returns a more general pointer type, and static_cast does not
        // check it. This holds only while createGenericDrillForm really makes a TGenericDrillForm.
        w.form.reset(static_cast<TGenericDrillForm *>(createGenericDrillForm(w.drill.get(), nullptr)));
        w.form->showQuestion();
        w.form->show();
        return w;
    }

    // The keyboard the audio system listens to, opened as a session with MIDI input would.
    static TMidiInputFake *midiKeys()
    {
        // The program settings and the audio system's own settings each carry the switch, so both
        // are set before the input is opened. The result is null when opening fails or when the
        // device is not the fake one, and callers check for that. The switch stays on afterwards.
        programSettings()->MIDI_INPUT = true;
        TAudioSystem *audio = TAudioSystem::instance();
        audio->settings().MIDI_INPUT = true;
        audio->settings().midi_input_device = QStringLiteral("Keys");
        if (!audio->openMidiInput(nullptr))
            return nullptr;
        return qobject_cast<TMidiInputFake *>(audio->midiHub()->midiInput());
    }

    static QPushButton *button(const Window &w, TDrillButtonBox::DrillButton which)
    {
        return w.form->drillButtons->button(which);
    }

    static void grab(const Window &w, const QString &name)
    {
        // QVERIFY in a helper returns from the helper only. A failure here is recorded against the
        // running test, but the caller carries on with its next statement.
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/tests/drills/generic/%1.png").arg(name);
        QVERIFY(w.form->grab().save(path));
        // Besides saving the picture, every visible label is checked for text that was never
        // filled in. A label still showing its own object name fails, as does one containing
        // PLACEHOLDER, while an empty label passes even if its object name is empty too.
        for (QLabel *label : w.form->findChildren<QLabel *>()) {
            if (!label->isVisible())
                continue;
            QVERIFY2(!label->text().contains(QStringLiteral("PLACEHOLDER")), qPrintable(label->objectName()));
            QVERIFY2(label->text() != label->objectName() || label->text().isEmpty(), qPrintable(label->text()));
        }
    }

private slots:
    // Runs once before the tests, and stops at the first load that fails. The MIDI factory is set
    // before anything here could ask for the audio system, and the harmony data is loaded before
    // any question with chord symbols is opened.
    void initTestCase()
    {
        // a MIDI keyboard fed by hand, no MIDI output
        TMidiSystem::setFactory([] { return new TMidiSystemFake({QStringLiteral("Keys")}, {}); });
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        QStringList harmonyMessages;
        // Problems come back as lines in the message list, so an empty list is the sign of success
        // and the joined lines become the failure text.
        harData().loadHarmonyData(fx.database(), harmonyMessages);
        QVERIFY2(harmonyMessages.isEmpty(), qPrintable(harmonyMessages.join('\n')));
        TTaskResult chordResult;
        QVERIFY2(TChordData::instance().load(chordResult, fx.database()), qPrintable(chordResult.text()));
        setContentFileStore(new TEmptyStore);
        TDrill::setLibraryEngineFactory(createGenericDrillInfo);
        // The numbers have no order or meaning beyond being distinct. Tests pick their question by
        // them, so 5 is the plain multiple choice and 9 the plain text answer throughout.
        TContentQuestion *five = addQuestion(5, qtMultipleChoice, QStringLiteral("Listen and answer."));
        addChoice(five, QStringLiteral("Major"), true);
        addChoice(five, QStringLiteral("Minor"), false);
        addChoice(five, QStringLiteral("Diminished"), false);
        addQuestion(9, qtText, QStringLiteral("Describe the chord."));
        // The tags stay unexpanded in the stored question. durationTagsWrittenOut checks that
        // title, instructions and question text all come out in words.
        TContentQuestion *tags = addQuestion(10, qtText, QStringLiteral("Count the [[duration=4 plural]]."));
        tags->drillTitle = QStringLiteral("[[duration=8 plural heading]]");
        tags->questionText = QStringLiteral("How many [[duration=2 plural]] fill a bar of 4/4?");
        TContentQuestion *pictures = addQuestion(14, qtMultipleChoice, QStringLiteral("Pick the picture."));
        pictures->choiceColumns = 3;
        addChoice(pictures, QStringLiteral("Red"), true);
        addChoice(pictures, QStringLiteral("Green"), false);
        addChoice(pictures, QStringLiteral("Blue"), false);
        TContentQuestion *tapping = addQuestion(20, qtTapping, QStringLiteral("Tap the rhythm."));
        // With type 1 the first tap starts the exercise and is not counted. Question 21 below has
        // type 0, where the first tap already counts. The tapping tests run both kinds.
        tapping->tapDrillType = 1;
        tapping->tapCountinBars = 2;
        TContentQuestion *notations = addQuestion(15, qtMultipleChoice, QStringLiteral("Which melody did you hear?"));
        notations->choiceColumns = 1;
        notations->choiceNotationOption = 1;
        notations->drillShowLabels = 3;
        addChoice(notations, QStringLiteral("Rising"), true);
        addChoice(notations, QStringLiteral("Falling"), false);
        TContentQuestion *tapNow = addQuestion(21, qtTapping, QStringLiteral("Tap with the metronome."));
        tapNow->tapDrillType = 0;
        soundQuestion = addQuestion(16, qtMultipleChoice, QStringLiteral("Which one did you hear?"));
        addChoice(soundQuestion, QStringLiteral("Rising"), true);
        addChoice(soundQuestion, QStringLiteral("Falling"), false);
        TContentQuestion *chords = addQuestion(30, qtChordSymbols, QStringLiteral("Name the chords."));
        chords->displayFirstNote = true;
        TContentQuestion *jazz = addQuestion(33, qtChordSymbols, QStringLiteral("Write the chord symbols."));
        jazz->enterChordSymbolType = 1;
        TContentQuestion *notate = addQuestion(31, qtNotate, QStringLiteral("Write the melody you hear."));
        notate->showPlayAnswer = true;
        notate->editModePitches = 1;
        TContentQuestion *highlight = addQuestion(32, qtHighlight, QStringLiteral("Mark the bars that differ."));
        highlight->enterHighlightType = 1;
        // Message boxes are answered with Ok and their text is kept, so no modal dialog holds up
        // the run and a test can compare exactly what the student would have been told.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            messages << r.text;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        // The hook captures the test object, so it is taken off before that object is destroyed.
        setMessageBoxHook({});
        TDrill::setLibraryEngineFactory(nullptr);
        contentQuestionData().clear();
    }

    // QtTest calls this before each test function and again before each data row, so a comparison
    // with the whole list sees only the messages of the current run.
    void init() { messages.clear(); }

    void choicesNeedOneClicked()
    {
        Window w = open(5);
        QCOMPARE(problem, QString());
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Chord quality"));
        QVERIFY(w.form->instructions->isVisible());
        QVERIFY(!w.form->drillImage->isVisible());
        QCOMPARE(w.form->questionText->text(), QStringLiteral("Which chord is it?"));
        // nothing to play: no Replay; no notation: no Clear My Answer
        QVERIFY(!button(w, TDrillButtonBox::Replay)->isVisible());
        QVERIFY(!button(w, TDrillButtonBox::ClearAnswer)->isVisible());
        QCOMPARE(w.form->choiceButton(2)->text(), QStringLiteral("Diminished"));
        grab(w, QStringLiteral("generic-window-choices"));
        QSignalSpy ended(w.form.get(), &TDrillForm::questionEnded);
        // Submitting with nothing chosen must give one message and leave the question open. Only
        // then is a choice clicked, so the same window also shows that a refused submit does not
        // block a later one.
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("You must click on one of the choices!")});
        QCOMPARE(ended.count(), 0);
        QVERIFY(w.form->isVisible());
        QRadioButton *minor = w.form->choiceButton(1);
        // A radio button reacts only over its indicator and label. The default click position is
        // the middle of the widget, which may be empty space when the button is wider than its
        // text, so the click goes near the left edge.
        QTest::mouseClick(minor, Qt::LeftButton, {}, QPoint(5, minor->height() / 2));
        QVERIFY(minor->isChecked());
        QCOMPARE(w.info->chosenIndex, 1);
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        // The engine returns an empty string for a right answer and the incorrect text for a wrong
        // one. Minor, index 1, was added as a wrong choice.
        QCOMPARE(w.info->isAnswerCorrect(), TDrill::incorrectText());
    }

    void pictureClickChecksItsButton()
    {
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        Window w = open(14, [&](TGenericDrillInfo *info) {
            // The kind is changed after the engine has prepared the choices as text, so no picture
            // has to be fetched from the empty store. The pictures are then put in by hand, one
            // for each of the three choices, and the colour list has to be at least as long as the
            // entries.
            info->question->choiceExtractType = 2;
            for (int i = 0; i < info->entries.size(); ++i)
                info->entries[i].image = pngBytes(colours.at(i));
        });
        TLabelWidget *green = w.form->choiceImage(1);
        QVERIFY(green);
        QVERIFY(!green->picture().isNull());
        grab(w, QStringLiteral("generic-window-pictures"));
        QTest::mouseClick(green, Qt::LeftButton);
        QVERIFY(w.form->choiceButton(1)->isChecked());
        QVERIFY(green->selected());
        QVERIFY(!w.form->choiceImage(0)->selected());
        // Clicking the second picture and then the first shows that the selection moves instead of
        // adding up. The earlier button loses its check, and chosenIndex follows the last click.
        QTest::mouseClick(w.form->choiceImage(0), Qt::LeftButton);
        QVERIFY(w.form->choiceButton(0)->isChecked());
        QVERIFY(!w.form->choiceButton(1)->isChecked());
        QCOMPARE(w.info->chosenIndex, 0);
        QCOMPARE(w.info->isAnswerCorrect(), QString());
    }

    void notationClickChecksItsButton()
    {
        Window w = open(15, [&](TGenericDrillInfo *info) {
            info->question->choiceExtractType = 3;
            for (int i = 0; i < info->entries.size(); ++i) {
                info->entries[i].notation = std::make_shared<TNotationScore>();
                fillScore(*info->entries[i].notation, 2);
            }
        });
        TNotation *falling = w.form->choiceNotation(1);
        QVERIFY(falling);
        QVERIFY(falling->isVisible());
        QCOMPARE(falling->barCount(), 2);
        // With notation shown, the choice's name stands in a separate caption label and the radio
        // button itself has no text.
        QCOMPARE(w.form->findChild<QLabel *>(QStringLiteral("choiceCaption1"))->text(), QStringLiteral("Falling"));
        QVERIFY(w.form->choiceButton(1)->text().isEmpty());
        QTest::mouseClick(falling->canvas(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(w.form->choiceButton(1)->isChecked());
        // The selection is read as a property by name. An unknown name gives an invalid value that
        // reads as false, so this positive check is what shows that the negative checks test
        // something real.
        QVERIFY(falling->property("selected").toBool());
        QVERIFY(!w.form->choiceNotation(0)->property("selected").toBool());
        QCOMPARE(w.info->chosenIndex, 1);
        grab(w, QStringLiteral("generic-window-notation-choices"));
        QTest::mouseClick(w.form->choiceNotation(0)->canvas(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(w.form->choiceButton(0)->isChecked());
        QVERIFY(!falling->property("selected").toBool());
        QCOMPARE(w.info->isAnswerCorrect(), QString());
    }

    void promptFollowsTheStart_data()
    {
        QTest::addColumn<bool>("startingReady");
        QTest::newRow("starting ready: at once") << true;
        QTest::newRow("else two seconds later") << false;
    }

    // The end of a starting recording on the player starts the prompt.
    void promptFollowsTheStart()
    {
        // The end of the starting recording is simulated by calling midiPlayStopped directly, with
        // false for a normal end and true for an abort. If the starting recording was ready, the
        // prompt goes at once and the timer stays idle. If not, the timer is armed for 2000 ms.
        QFETCH(bool, startingReady);
        Window w = open(5);
        // Showing the window may have armed the timer already. It is stopped so that the later
        // check of isActive() reflects only the call to midiPlayStopped.
        w.form->playTimer.stop();
        w.info->startingReady = startingReady;
        const int plays = w.info->playCount;
        w.form->midiPlayStopped(false);
        QCOMPARE(w.form->playTimer.isActive(), !startingReady);
        // The prompt belongs to the play that is already under way, so playCount must stay the
        // same, both here and when the timer's play is carried out below.
        QCOMPARE(w.info->playCount, plays);
        if (!startingReady) {
            QCOMPARE(w.form->playTimer.interval(), 2000);
            // the timer's play is the prompt alone: no new start
            w.form->playQuestion();
            QCOMPARE(w.info->playCount, plays);
        }
        // an aborted start plays nothing
        w.form->playTimer.stop();
        w.form->midiPlayStopped(true);
        QVERIFY(!w.form->playTimer.isActive());
    }

    void soundChoicesHavePlayBars_data()
    {
        QTest::addColumn<int>("extractType");
        QTest::addColumn<int>("notationOption");
        QTest::addColumn<bool>("notationShown");
        // Each row is the extract type, the notation option and whether the score itself should
        // appear. Types 1 and 4 have nothing to draw. Type 3 draws the score with option 0 and
        // hides it with option 2, but has a play bar either way.
        QTest::newRow("audio") << 1 << 0 << false;
        QTest::newRow("MIDI") << 4 << 0 << false;
        QTest::newRow("notation played only") << 3 << 2 << false;
        QTest::newRow("notation with play bar") << 3 << 0 << true;
    }

    void soundChoicesHavePlayBars()
    {
        QFETCH(int, extractType);
        QFETCH(int, notationOption);
        QFETCH(bool, notationShown);
        // the engine fetches the choices' media as text choices; the window is told the kind
        soundQuestion->choiceExtractType = 0;
        Window w = open(16, [&](TGenericDrillInfo *info) {
            info->question->choiceExtractType = extractType;
            info->question->choiceNotationOption = notationOption;
            info->question->drillShowLabels = 1;
            // The extract type is part of the loop condition, so for audio and MIDI the loop does
            // not run and the entries keep no score. This is why play->score() is expected to be
            // set for type 3 only.
            for (int i = 0; i < info->entries.size() && extractType == 3; ++i) {
                info->entries[i].notation = std::make_shared<TNotationScore>();
                fillScore(*info->entries[i].notation, 1);
            }
        });
        QCOMPARE(problem, QString());
        for (int i = 0; i < 2; ++i) {
            auto *play = w.form->findChild<TPlayControls *>(QStringLiteral("choicePlay%1").arg(i));
            QVERIFY(play);
            QVERIFY(play->isVisible());
            QCOMPARE(play->score() != nullptr, extractType == 3);
            QCOMPARE(bool(w.form->choiceNotation(i)), notationShown);
        }
        QCOMPARE(w.form->choiceButton(1)->text(), QStringLiteral("Falling"));
        grab(w, QStringLiteral("generic-window-sound-choices-%1-%2").arg(extractType).arg(notationOption));
        QTest::mouseClick(w.form->choiceButton(1), Qt::LeftButton, {}, QPoint(5, w.form->choiceButton(1)->height() / 2));
        QCOMPARE(w.info->chosenIndex, 1);
    }

    void tappingCountInSentence()
    {
        Window w = open(20);
        // Question 20 names no notation piece, so the engine reports that, yet the window opens
        // all the same. The count-in sentence is added after a blank line, with the number taken
        // from tapCountinBars, here 2.
        QCOMPARE(problem, QStringLiteral("You must select a notation piece to be shown in the drill."));
        QCOMPARE(w.form->instructions->text(), QStringLiteral("Tap the rhythm.\n\nYou have 2 bars count-in."));
    }

    void tapsAreTakenBySubmit_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("recordedFirst");
        // The columns are the question, the button text before any tap, and the number of taps
        // stored after the first Space. Question 21 stores that tap, giving 1. Question 20 uses it
        // to start, giving 0.
        QTest::newRow("tap at once") << 21 << QStringLiteral("Tap") << 1;
        QTest::newRow("first tap starts") << 20 << QStringLiteral("Start") << 0;
    }

    void tapsAreTakenBySubmit()
    {
        QFETCH(int, question);
        QFETCH(QString, before);
        QFETCH(int, recordedFirst);
        // the taps sound on the MIDI output, where each can be counted
        TPlayingRig rig;
        const bool tapsOnMidi = programSettings()->midi_output_for_tapping;
        // The old value is kept above and put back at the end, because the program settings
        // outlive the test.
        programSettings()->midi_output_for_tapping = true;
        auto *out = qobject_cast<TMidiOutputRecorder *>(TAudioSystem::instance()->midiPlay()->output());
        QVERIFY(out);
        // Counts only note-on messages for channel 10, key 37 and velocity 80, so other traffic on
        // the output does not matter. Key 37 is the one given to tapping.setup below, and the two
        // must agree.
        auto tapSounds = [out] {
            int n = 0;
            for (uint m : out->shortMessages())
                n += m == midiNoteOn(10, 37, 80) ? 1 : 0;
            return n;
        };
        // The exercise is declared before the window and so is destroyed after it. The form holds
        // only a pointer to it, which is also cleared at the end of the test.
        TDrillTapping tapping;
        tapping.usingMetronome = false;
        tapping.correctTimes = {TTapItem(0, TTapEnums::tkLeft, false), TTapItem(256, TTapEnums::tkLeft, false)};
        // An empty string means that setup accepted the exercise. The two expected taps lie at
        // ticks 0 and 256.
        QCOMPARE(tapping.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 256, 0, 37, false, 0, 0),
                 QString());
        Window w;
        w.drill.reset(new TGenericDrill(nullptr));
        w.drill->drillOptions.chordSymbolSelection()->setEnabled(1, true);
        w.drill->useCustomLibraryLevel({question});
        w.info = qobject_cast<TGenericDrillInfo *>(w.drill->ensureLibraryEngine());
        w.info->prepareQuestion();
        // The question has no notation piece of its own, so the display notation is filled by
        // hand. Without it there would be no visible canvas to tap on further down.
        fillScore(*w.info->displayNotation, 2);
        w.form.reset(static_cast<TGenericDrillForm *>(createGenericDrillForm(w.drill.get(), nullptr)));
        // The exercise is set before showQuestion, so the window comes up tapping into this one
        // instead of the engine's own.
        w.form->setTapping(&tapping);
        w.form->showQuestion();
        w.form->show();
        QVERIFY(w.form->isTapping());
        QPushButton *submit = button(w, TDrillButtonBox::Submit);
        QCOMPARE(submit->text(), before);
        QVERIFY(!w.form->input->isVisible());
        QVERIFY(!button(w, TDrillButtonBox::PlayAnswer)->isVisible());
        grab(w, QStringLiteral("generic-window-tapping-%1").arg(question));
        QSignalSpy ended(w.form.get(), &TDrillForm::questionEnded);
        submit->setFocus();
        QTest::keyClick(submit, Qt::Key_Space);
        QCOMPARE(submit->text(), QStringLiteral("Tap"));
        QCOMPARE(tapping.taps.size(), recordedFirst);
        // Clearing the recorded messages drops the sound of the first Space. From here the mouse
        // press gives one sound and the press on the notation a second, whichever row is running.
        out->clearMessages();
        // Press and release are sent apart to show that one click is one tap. If the release also
        // counted, there would be two taps and two sounds.
        QTest::mousePress(submit, Qt::LeftButton);
        QTest::mouseRelease(submit, Qt::LeftButton);
        QCOMPARE(tapping.taps.size(), recordedFirst + 1);
        // a tap sounds once
        QCOMPARE(tapSounds(), 1);
        // the display notation takes taps too
        QVERIFY(w.form->notationShow->isVisible());
        QCOMPARE(w.form->notationShow->barCount(), 2);
        QTest::mousePress(w.form->notationShow->canvas(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(tapping.taps.size(), recordedFirst + 2);
        // an auto-repeated Space is no tap
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        // The event is built by hand because its last argument marks it as auto-repeat. Holding
        // down Space must not add taps, so both the tap count and the sound count stay where they
        // were.
        QCoreApplication::sendEvent(submit, &repeat);
        QCOMPARE(tapping.taps.size(), recordedFirst + 2);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(tapSounds(), 2);
        w.form->setTapping(nullptr);
        TAudioSystem::instance()->midiPlay()->stop();
        programSettings()->midi_output_for_tapping = tapsOnMidi;
    }

    // Without an exercise set from outside the window taps into the engine's
    // own; the first tap of a type 1 question starts the recording (no MIDI
    // output here, so nothing sounds) and is not counted.
    void tapsGoToTheEnginesExercise()
    {
        Window w = open(20, [](TGenericDrillInfo *info) {
            info->tapping.usingMetronome = false;
            info->tapping.correctTimes = {TTapItem(0, TTapEnums::tkLeft, false),
                                          TTapItem(256, TTapEnums::tkLeft, false)};
            info->tapping.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 256, 0, 37, false, 0, 0);
            // Two notes with on events at ticks 0 and 256, each ending 200 ticks later, at 200 and
            // 456. Every pair is added before the next, so the events are already in time order.
            for (int tick : {0, 256}) {
                TMidiEvent on;
                on.type = metNoteOn;
                on.tick = tick;
                // A short MIDI message packed into one number, with the status in the lowest byte,
                // then the key, then the velocity. Key 72 with velocity 90 gives 0x5A4890. The
                // note-off has no velocity and gives 0x4880.
                on.message = 0x90 | (72 << 8) | (90 << 16);
                TMidiEvent off = on;
                off.type = metNoteOff;
                off.tick = tick + 200;
                off.message = 0x80 | (72 << 8);
                info->tappingRecording.events << on << off;
            }
        });
        QVERIFY(w.form->isTapping());
        TMidiPlay *player = TAudioSystem::instance()->midiPlay();
        QVERIFY(player);
        // Stops whatever showing the question may have set going, so the first Space below meets a
        // player at rest.
        player->stop();
        QPushButton *submit = button(w, TDrillButtonBox::Submit);
        submit->setFocus();
        QTest::keyClick(submit, Qt::Key_Space);
        QCOMPARE(w.info->tapping.taps.size(), 0);
        QCOMPARE(submit->text(), QStringLiteral("Tap"));
        QTest::keyClick(submit, Qt::Key_Space);
        QCOMPARE(w.info->tapping.taps.size(), 1);
        player->stop();
    }

    // A key pressed on the MIDI keyboard submits the answer like the Submit button, with its checks;
    // releases do nothing, nor keys after the answer went in.
    void midiKeySubmits()
    {
        TMidiInputFake *keys = midiKeys();
        QVERIFY(keys);
        Window w = open(5);
        w.form->waitingForAnswer = true;   // as the runner's start leaves it
        w.form->setInputConnected(true);
        TMidiHub *hub = TAudioSystem::instance()->midiHub();
        // the window listens to the keyboard itself, again after the warning below
        QVERIFY(keys->isStarted());
        QSignalSpy ended(w.form.get(), &TDrillForm::questionEnded);
        keys->inject(QByteArray::fromHex("803c00"));
        // A note-on with velocity 0 is a release by the MIDI standard, and many keyboards send it
        // instead of a note-off. Neither form of release may submit, so there must be no message
        // yet.
        keys->inject(QByteArray::fromHex("903c00"));
        QVERIFY(messages.isEmpty());
        keys->inject(QByteArray::fromHex("903c50"));
        QCOMPARE(messages, QStringList{QStringLiteral("You must click on one of the choices!")});
        QCOMPARE(ended.count(), 0);
        QRadioButton *major = w.form->choiceButton(0);
        // After the refused submit a choice is made, and the next key press goes through. This
        // shows that the window still listens after the warning, and the release in between shows
        // that only the press counts.
        QTest::mouseClick(major, Qt::LeftButton, {}, QPoint(5, major->height() / 2));
        keys->inject(QByteArray::fromHex("803c00"));
        QCOMPARE(ended.count(), 0);
        keys->inject(QByteArray::fromHex("90404a"));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(w.info->isAnswerCorrect(), QString());
        // Two messages in one delivery, the release of the last key and the press of another. The
        // question is already answered, so neither the end signal nor a message may come a second
        // time.
        keys->inject(QByteArray::fromHex("80400090434a"));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(messages.size(), 1);
        w.form->setInputConnected(false);
        hub->setMidiInputStarted(false);
        // without MIDI input in the settings the window does not listen
        programSettings()->MIDI_INPUT = false;
        Window off = open(5);
        QVERIFY(!keys->isStarted());
        programSettings()->MIDI_INPUT = true;
    }

    void midiKeysTap_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("listening");
        QTest::newRow("tap at once") << 21 << true;
        QTest::newRow("first tap starts") << 20 << false;
    }

    // While tapping a MIDI key is a tap; a question tapped during playback listens to the keyboard only
    // once its first tap has started the exercise.
    void midiKeysTap()
    {
        QFETCH(int, question);
        QFETCH(bool, listening);
        TMidiInputFake *keys = midiKeys();
        QVERIFY(keys);
        TDrillTapping tapping;
        tapping.usingMetronome = false;
        tapping.correctTimes = {TTapItem(0, TTapEnums::tkLeft, false), TTapItem(256, TTapEnums::tkLeft, false)};
        QCOMPARE(tapping.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 256, 256, 0, 37, false, 0, 0),
                 QString());
        Window w;
        w.drill.reset(new TGenericDrill(nullptr));
        w.drill->drillOptions.chordSymbolSelection()->setEnabled(1, true);
        w.drill->useCustomLibraryLevel({question});
        w.info = qobject_cast<TGenericDrillInfo *>(w.drill->ensureLibraryEngine());
        w.info->prepareQuestion();
        QVERIFY(w.info->question);
        fillScore(*w.info->displayNotation, 2);
        w.form.reset(static_cast<TGenericDrillForm *>(createGenericDrillForm(w.drill.get(), nullptr)));
        // The outside exercise is set before the question is shown, as the window decides while
        // showing it whether to listen to the keyboard straight away.
        w.form->setTapping(&tapping);
        // the previous question's submit closed the keyboard
        TAudioSystem::instance()->stopAll();
        QVERIFY(!keys->isOpen());
        w.form->showQuestion();
        w.form->show();
        w.form->setInputConnected(true);
        TMidiHub *hub = TAudioSystem::instance()->midiHub();
        QPushButton *submit = button(w, TDrillButtonBox::Submit);
        // The hub's wish to listen and the state of the device are checked separately. After
        // stopAll closed the keyboard, a wish alone would not show that the device was opened and
        // started again.
        QCOMPARE(hub->midiInputWantedStarted(), listening);
        QCOMPARE(keys->isStarted(), listening);
        keys->inject(QByteArray::fromHex("903c50"));
        QCOMPARE(tapping.taps.size(), listening ? 1 : 0);
        if (!listening) {
            QCOMPARE(submit->text(), QStringLiteral("Start"));
            submit->setFocus();
            // The Space starts the exercise and switches listening on without being stored as a
            // tap, so the count is still 0.
            QTest::keyClick(submit, Qt::Key_Space);
            QVERIFY(hub->midiInputWantedStarted());
            QVERIFY(keys->isStarted());
            QCOMPARE(tapping.taps.size(), 0);
            // Releases the key injected before the start and presses it again in one delivery.
            // Only the press is a tap, so both rows go on from here with exactly one.
            keys->inject(QByteArray::fromHex("803c00903c50"));
        }
        QCOMPARE(submit->text(), QStringLiteral("Tap"));
        QCOMPARE(tapping.taps.size(), 1);
        // a release is no tap, the next key is
        keys->inject(QByteArray::fromHex("803c00"));
        QCOMPARE(tapping.taps.size(), 1);
        keys->inject(QByteArray::fromHex("903e50"));
        QCOMPARE(tapping.taps.size(), 2);
        w.form->setInputConnected(false);
        hub->setMidiInputStarted(false);
        w.form->setTapping(nullptr);
        if (TMidiPlay *player = TAudioSystem::instance()->midiPlay())
            player->stop();
    }

    // A played tapping question takes its recording's tempo and metre; another played question the
    // student's own tempo.
    void playedQuestionTempo()
    {
        TMidiPlay *player = TAudioSystem::instance()->midiPlay();
        QVERIFY(player);
        {
            // The inner block ends the first window before the second one opens, so the tempo
            // checked later cannot come from a window that is still alive.
            Window w = open(20, [](TGenericDrillInfo *info) {
                info->drillPlay = true;
                info->tappingRecording.setTempo(72);
                info->tappingRecording.setTimeSig(TTimeSigClass::ts34);
            });
            QCOMPARE(player->tempo(), 72);
            QCOMPARE(player->timeSig(), int(TTimeSigClass::ts34));
            w.form->setTapping(nullptr);
            player->stop();
        }
        Window w = open(5, [](TGenericDrillInfo *info) { info->drillPlay = true; });
        // The window has already been shown once, so the student's tempo is set now and the
        // question shown again for the player to take it over. 132 differs from the 72 used above,
        // so a left-over tempo would be noticed.
        w.form->userTempo = 132;
        w.form->userTimeSig = TTimeSigClass::ts44;
        w.form->showQuestion();
        QCOMPARE(player->tempo(), 132);
        player->stop();
    }

    // A played notation with metronome clicks: the clicks sound, and a replay
    // keeps the tempo the student set.
    void playedNotationClicksAndKeepsTheTempo()
    {
        // Declared first and so destroyed last. The window below is gone before the rig releases
        // the audio system and its clock.
        TPlayingRig rig;
        TMidiPlay *player = TAudioSystem::instance()->midiPlay();
        QVERIFY(player);
        Window w = open(5, [](TGenericDrillInfo *info) {
            info->questionRecording = oneNoteRecording();
            TMidiCountInRequest clicks;
            clicks.metronomeBars = 2;
            clicks.countInBars = 1;
            // The count-in is added to a recording that already holds its note, so the clicks join
            // the same event list, which the counts below rely on.
            info->questionRecording.addCountIn(clicks);
            info->hasPrompt = info->drillPlay = true;
        });
        w.form->playTimer.stop();
        // The recording is copied once with its clicks and once without. The larger count proves
        // that there are clicks at all, without which the comparison with the player's event count
        // would say nothing about them.
        TSMF all, withoutClicks;
        all.appendSMF(w.info->questionRecording, 0, true);
        withoutClicks.appendSMF(w.info->questionRecording, 0, false);
        QVERIFY(all.events.size() > withoutClicks.events.size());
        w.form->playQuestion();
        QCOMPARE(player->eventCount(), all.events.size());
        QCOMPARE(player->tempo(), 90);
        player->stop();
        // 126 differs from the recording's own 90. If a replay loaded the recording's tempo again,
        // the check after the second play would find 90.
        player->setTempo(126);
        w.form->playQuestion();
        QCOMPARE(player->eventCount(), all.events.size());
        QCOMPARE(player->tempo(), 126);
        player->stop();
    }

    // Behind a starting recording the prompt media is fetched before the
    // recording plays, so it follows the recording's end at once.
    void promptFetchedBehindTheStart()
    {
        TPlayingRig rig;
        TAudioSystem *audio = TAudioSystem::instance();
        TMidiPlay *player = audio->midiPlay();
        auto *file = new TContentFile;
        file->fileNum = 8801;
        file->contentType = ctAudio;
        file->fileName = QStringLiteral("prompt.wav");
        file->uuid = QUuid::createUuid();
        // The file and its extract point at each other, through owner and the extracts list. The
        // test creates the file and deletes it itself at the end.
        auto *prompt = new TContentExtract;
        prompt->extractNum = 88010;
        prompt->isDefault = true;
        prompt->owner = file;
        file->extracts.add(prompt);
        // The usual store fails every fetch, so one that delivers a sound is needed here. The
        // empty store is put back before the test ends.
        setContentFileStore(new TWaveStore);
        Window w = open(5, [prompt](TGenericDrillInfo *info) {
            info->startingRecording = oneNoteRecording();
            info->startingReady = info->hasPrompt = true;
            info->promptMedia = prompt;
        });
        w.form->playTimer.stop();
        // The current source is remembered before playing. A different source while the player is
        // still in the starting recording shows that the prompt was loaded ahead of its turn.
        const TMediaSource *before = audio->currentSource();
        w.form->playQuestion();
        QVERIFY(player->isPlaying());
        QVERIFY(audio->currentSource() && audio->currentSource() != before);
        player->stop();
        // The window and its engine live until the end of the function, so the engine's pointer to
        // the extract is cleared before the file is deleted.
        w.info->promptMedia = nullptr;
        setContentFileStore(new TEmptyStore);
        delete file;
    }

    // A played notation with the metronome throughout plays its clicks beside the notes.
    void playedQuestionMetronome()
    {
        // this test alone plays on an output
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([] { return new TMidiSystemFake({QStringLiteral("Keys")}, {QStringLiteral("Out")}); });
        TAudioSystem *audio = TAudioSystem::instance();
        // Waits requested by the audio system are replaced by nothing, so opening the output does
        // not slow the test down.
        audio->setSleepHook([](int) {});
        audio->settings().midi_gm_reset = false;
        QVERIFY(audio->openMidiOutput(nullptr));
        TMidiPlay *player = audio->midiPlay();
        {
            // The window lives in an inner block so that it is gone before the audio and MIDI
            // systems are released below.
            Window w = open(5, [](TGenericDrillInfo *info) {
                info->drillPlay = true;
                info->hasPrompt = true;
                TMidiPlayTrack track;
                // Four quarter notes fill exactly one bar of 4/4. With one bar of metronome that
                // makes at least four clicks, one on each beat, which is the lower limit checked
                // below.
                track.notes.setFromPlayString(QStringLiteral("L4CDEF"), true);
                TMidiPlayTrackSet set;
                set.tracks.append(track);
                set.timeSig = TTimeSigClass::ts44;
                info->questionRecording.setFromTrackSet(set);
                TMidiCountInRequest request;
                request.metronomeBars = 1;
                info->questionRecording.addCountIn(request);
            });
            int clicks = 0;
            for (const TMidiEvent &e : w.info->questionRecording.events)
                clicks += e.click == TMidiEvent::MetronomeClick ? 1 : 0;
            QVERIFY(clicks >= 4);
            w.form->playQuestion();
            QCOMPARE(player->eventCount(), w.info->questionRecording.events.size());
            player->stop();
        }
        // Puts the keyboard-only system back, in the order audio, MIDI, factory, so that later
        // tests do not find an output device.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([] { return new TMidiSystemFake({QStringLiteral("Keys")}, {}); });
    }

    // A long display notation laid out in lines fills the window: showing the question again at the
    // window's preferred size does not make it grow by the notation's height.
    void linedDisplayKeepsWindowSize()
    {
        Window w = open(9, [](TGenericDrillInfo *info) {
            info->displayNotation.reset(new TNotationScore);
            fillScore(*info->displayNotation, 24);
            info->displayNotation->justified = njMulti;
        });
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        w.form->resize(700, 500);
        QCoreApplication::processEvents();
        QList<int> heights;
        for (int i = 0; i < 3; ++i) {
            w.form->showQuestion();
            // The preferred size is capped at 1280 by 800, and each round shows the question and
            // applies the size again, so any growth would pile up from round to round.
            w.form->resize(w.form->sizeHint().boundedTo(QSize(1280, 800)));
            QCoreApplication::processEvents();
            heights << w.form->height();
        }
        QVERIFY(w.form->notationShow->isVisible());
        // The first height is left out because the layout may still settle there. The second and
        // third may differ by less than 20 pixels. Heights of 600 and 605 pass, while 600 and 720
        // would mean that the notation's height was added again.
        QVERIFY2(heights.at(2) - heights.at(1) < 20, qPrintable(QStringLiteral("%1 then %2").arg(heights.at(1)).arg(heights.at(2))));
    }

    // Duration tags in the title, instructions and question text are written
    // out in the note-value names of the drill's options.
    void durationTagsWrittenOut_data()
    {
        QTest::addColumn<int>("terminology");
        QTest::addColumn<QStringList>("texts");
        // The expected order is title, instructions, question text. In the title, duration 8 with
        // plural and heading gives Quavers with a capital. In the instructions, duration 4 with
        // plural gives crotchets.
        QTest::newRow("british") << 0
                                 << QStringList{"Quavers", "Count the crotchets.", "How many minims fill a bar of 4/4?"};
        QTest::newRow("american") << 1
                                  << QStringList{"Eighth Notes", "Count the quarter notes.",
                                                 "How many half notes fill a bar of 4/4?"};
    }
    void durationTagsWrittenOut()
    {
        QFETCH(int, terminology);
        QFETCH(QStringList, texts);
        Window w;
        w.drill.reset(new TGenericDrill(nullptr));
        // This test does not use open() because the two naming options have to be set before the
        // level and its engine are created. Exactly one of them is on in each row.
        w.drill->drillOptions.rhythmUS = terminology == 1;
        w.drill->drillOptions.rhythmUK = terminology == 0;
        w.drill->drillOptions.chordSymbolSelection()->setEnabled(1, true);
        w.drill->useCustomLibraryLevel({10});
        w.info = qobject_cast<TGenericDrillInfo *>(w.drill->ensureLibraryEngine());
        QCOMPARE(w.info->prepareQuestion(), QString());
        w.form.reset(static_cast<TGenericDrillForm *>(createGenericDrillForm(w.drill.get(), nullptr)));
        w.form->showQuestion();
        QCOMPARE(QStringList({w.form->windowTitle(), w.form->instructions->text(), w.form->questionText->text()}),
                 texts);
    }

    void textNeedsSomeText()
    {
        Window w = open(9);
        QCOMPARE(problem, QString());
        // The text question brings up its own entry page. An empty field is refused with a
        // message, and after typing the same button ends the question and the text arrives in the
        // engine unchanged.
        QCOMPARE(w.form->input->currentWidget(), w.form->pageTextEnter);
        QVERIFY(w.form->textEdit->isVisible());
        grab(w, QStringLiteral("generic-window-text"));
        QSignalSpy ended(w.form.get(), &TDrillForm::questionEnded);
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("You must enter some text!")});
        QCOMPARE(ended.count(), 0);
        w.form->textEdit->setFocus();
        QTest::keyClicks(w.form->textEdit, QStringLiteral("A major triad"));
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(w.info->answerText, QStringLiteral("A major triad"));
    }

    // Chords that share their letter label count as right only in the letter style.
    void figuredEquivalentsInTheLetterStyle_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::addColumn<QString>("result");
        QTest::newRow("letter style") << true << QString();
        QTest::newRow("figured bass") << false << TDrill::incorrectText();
    }
    void figuredEquivalentsInTheLetterStyle()
    {
        QFETCH(bool, letters);
        // The test depends on chord 14 naming 42 as its equivalent in the loaded harmony data. If
        // that data changes, it fails here, where the cause is plain, and not at the answer below.
        THarChord *key = harData().chordsByNumber.value(14);
        QVERIFY(key && key->equivalentChord == 42);
        const bool before = programSettings()->LANG_CHOPRO;
        // The style is set before the window opens and the engine prepares the question, and put
        // back only after the answer has been judged.
        programSettings()->LANG_CHOPRO = letters;
        Window w = open(30, [](TGenericDrillInfo *info) {
            fillScore(*info->workingNotation, 4, {1, 14, 5, 1});
            fillScore(*info->correctNotation, 4, {1, 14, 5, 1});
        });
        // The answer differs from the correct notation in the second bar only, with 42 in place of
        // 14. In the letter style the result is the empty string for correct, in figured bass the
        // incorrect text.
        fillScore(*w.info->answerNotation, 4, {1, 42, 5, 1});
        QTEST(w.info->isAnswerCorrect(), "result");
        programSettings()->LANG_CHOPRO = before;
        QCOMPARE(w.info->correctNotation->figuredNaming[1] != 0, letters);
        QCOMPARE(w.info->resultNotation->figuredNaming[1] != 0, letters);
    }

    void chordSymbolsEnteredFromThePalette()
    {
        Window w = open(30, [](TGenericDrillInfo *info) { fillScore(*info->workingNotation, 4, {1, 4, 5, 1}); });
        TNotationController *controller = w.form->notationController();
        QCOMPARE(w.form->input->currentWidget(), w.form->pageNotationEnter);
        QVERIFY(w.form->chordPalettes->isVisible());
        QVERIFY(w.form->figuredPalette->isVisible());
        QVERIFY(!w.form->jazzPalette->isVisible());
        QVERIFY(!w.form->notePalette->isVisible());
        QVERIFY(button(w, TDrillButtonBox::ClearAnswer)->isVisible());
        QCOMPARE(w.form->notationEnter->mouseMode, int(nmmDrillFiguredChords));
        // the given first symbol keeps its chord and is skipped
        QCOMPARE(controller->chords.size(), 4);
        QCOMPARE(controller->chords.at(0)->chordNumber, 1);
        QVERIFY(!controller->chords.at(0)->enabled);
        QCOMPARE(controller->currentIndex, 1);
        QCOMPARE(controller->chords.at(1)->chordNumber, 0);
        grab(w, QStringLiteral("generic-window-chord-symbols"));

        // At least three buttons are needed, as the test enters offered chords 1, 2 and 0 in turn.
        // Different buttons are used so that a symbol written to the wrong place would show up in
        // the comparisons.
        const QList<TChordButton *> offered = offeredChords(w.form->figuredPalette);
        QVERIFY(offered.size() >= 3);
        // A button's id in the group is the chord number it enters, which is why it can be
        // compared directly with chordNumber.
        const int first = w.form->figuredPalette->chordGroup()->id(offered.at(1));
        QTest::mouseClick(offered.at(1), Qt::LeftButton);
        QCOMPARE(controller->chords.at(1)->chordNumber, first);
        QCOMPARE(controller->chords.at(1)->text, w.form->figuredPalette->chordText(first));
        QVERIFY(!controller->chords.at(1)->text.isEmpty());
        QVERIFY(w.form->notationEnter->modified);
        QCOMPARE(controller->currentIndex, 2);

        // selecting a symbol shows it on the palette and writes nothing back
        w.form->notationEnter->setModified(false);
        // Called directly, as a click on the symbol would do. The flag was cleared just before, so
        // if the palette wrote its chord back while being updated, modified would be set again.
        controller->notation_BarChordSelected(1, controller->chords.at(1));
        QCOMPARE(controller->currentIndex, 1);
        QCOMPARE(w.form->figuredPalette->chordGroup()->checkedId(), first);
        QCOMPARE(controller->chords.at(1)->chordNumber, first);
        QVERIFY(!w.form->notationEnter->modified);
        // the same chord again moves on without flagging
        QTest::mouseClick(offered.at(1), Qt::LeftButton);
        QVERIFY(!w.form->notationEnter->modified);
        QCOMPARE(controller->currentIndex, 2);

        const int second = w.form->figuredPalette->chordGroup()->id(offered.at(2));
        QTest::mouseClick(offered.at(2), Qt::LeftButton);
        QCOMPARE(controller->currentIndex, 3);
        QTest::mouseClick(offered.at(0), Qt::LeftButton);
        // past the last symbol: nothing selected, palette cleared
        QCOMPARE(controller->currentIndex, -1);
        QCOMPARE(w.form->figuredPalette->chordGroup()->checkedId(), -1);
        const int last = w.form->figuredPalette->chordGroup()->id(offered.at(0));
        grab(w, QStringLiteral("generic-window-chord-symbols-entered"));
        // a palette click with nothing selected only clears the palette
        QTest::mouseClick(offered.at(2), Qt::LeftButton);
        QCOMPARE(w.form->figuredPalette->chordGroup()->checkedId(), -1);
        QCOMPARE(controller->chords.at(3)->chordNumber, last);

        QSignalSpy ended(w.form.get(), &TDrillForm::questionEnded);
        // Submitting copies the entered symbols to the engine's answer notation. The four bars
        // read the given 1, then the first, second and last chord picked, which also shows that
        // the palette click after the last symbol changed nothing.
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        TNotationScore &answer = *w.info->answerNotation;
        QCOMPARE(answer.barCount(), 4);
        QCOMPARE(answer.barAt(0)->chord(0)->chordNumber, 1);
        QCOMPARE(answer.barAt(1)->chord(0)->chordNumber, first);
        QCOMPARE(answer.barAt(2)->chord(0)->chordNumber, second);
        QCOMPARE(answer.barAt(3)->chord(0)->chordNumber, last);

        // Clear My Answer empties the symbols again and starts at the second
        QTest::mouseClick(button(w, TDrillButtonBox::ClearAnswer), Qt::LeftButton);
        QCOMPARE(controller->currentIndex, 1);
        QCOMPARE(controller->chords.at(2)->chordNumber, 0);
    }

    void jazzSymbolsEnteredFromThePalette()
    {
        Window w = open(33, [](TGenericDrillInfo *info) { fillScore(*info->workingNotation, 3, {1, 1, 1}, true); });
        TNotationController *controller = w.form->notationController();
        QVERIFY(controller->jazzMode);
        QVERIFY(w.form->jazzPalette->isVisible());
        QVERIFY(!w.form->figuredPalette->isVisible());
        QCOMPARE(w.form->notationEnter->mouseMode, int(nmmDrillJazzChords));
        QCOMPARE(controller->chords.size(), 3);
        // Unlike question 30, this one does not ask for the first symbol to be given, so entry
        // starts at index 0 and all three symbols are open.
        QCOMPARE(controller->currentIndex, 0);
        QAbstractButton *type = nullptr;
        // Takes the first visible button with a positive id, since the id is later compared with
        // the chord number of the symbol. The test needs some chord type but does not depend on
        // which.
        for (QAbstractButton *b : w.form->jazzPalette->buttonGroup()->buttons())
            if (b->isVisible() && w.form->jazzPalette->buttonGroup()->id(b) > 0) {
                type = b;
                break;
            }
        QVERIFY(type);
        QAbstractButton *tonicC = nullptr;
        // The text must match exactly, so a button for a raised or lowered C is not taken by
        // mistake.
        for (QAbstractButton *b : w.form->jazzPalette->tonic()->findChildren<QAbstractButton *>())
            if (b->text() == QLatin1String("C"))
                tonicC = b;
        QVERIFY(tonicC);
        QTest::mouseClick(tonicC, Qt::LeftButton);
        // a root alone is no symbol yet
        QCOMPARE(controller->currentIndex, 0);
        // Root and type together complete the symbol, so only now is it written and the selection
        // moves on to index 1. The C button gives root degree 1 here.
        QTest::mouseClick(type, Qt::LeftButton);
        TNotationBarChord *first = controller->chords.at(0);
        QCOMPARE(first->chordNumber, w.form->jazzPalette->buttonGroup()->id(type));
        QCOMPARE(first->jazzRootDegree, 1);
        QVERIFY(!first->text.isEmpty());
        QVERIFY(w.form->notationEnter->modified);
        QCOMPARE(controller->currentIndex, 1);
        grab(w, QStringLiteral("generic-window-jazz-symbols"));
    }

    void notateShowsThePalette()
    {
        Window w = open(31, [](TGenericDrillInfo *info) {
            fillScore(*info->workingNotation, 2);
            fillScore(*info->correctNotation, 2);
        });
        QCOMPARE(w.form->input->currentWidget(), w.form->pageNotationEnter);
        QVERIFY(w.form->notationEnter->isVisible());
        QVERIFY(w.form->notePalette->isVisible());
        QVERIFY(!w.form->chordPalettes->isVisible());
        QVERIFY(button(w, TDrillButtonBox::PlayAnswer)->isVisible());
        QVERIFY(button(w, TDrillButtonBox::ClearAnswer)->isVisible());
        QCOMPARE(w.form->notationEnter->mouseMode, int(nmmEditingNotes));
        QCOMPARE(w.form->notationEnter->notePalette(), w.form->notePalette);
        QCOMPARE(w.form->notationEnter->barCount(), 2);
        grab(w, QStringLiteral("generic-window-notate"));
        // Play My Answer plays the notation on the player and keeps the question open
        QTest::mouseClick(button(w, TDrillButtonBox::PlayAnswer), Qt::LeftButton);
        QVERIFY(w.form->isVisible());
        TAudioSystem::instance()->midiPlay()->stop();
        QSignalSpy ended(w.form.get(), &TDrillForm::questionEnded);
        // The notation is submitted as it was given, without an edit. The answer must still arrive
        // as a whole score with its two bars and one part.
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(w.info->answerNotation->barCount(), 2);
        QCOMPARE(w.info->answerNotation->partCount(), 1);
    }

    void highlightedBarsReachTheEngine()
    {
        Window w = open(32, [](TGenericDrillInfo *info) {
            fillScore(*info->workingNotation, 3);
            fillScore(*info->correctNotation, 3);
            // Marks the second bar as the one that differs. Highlighting that same bar in the
            // window is what makes the answer right at the end.
            info->correctNotation->partAt(0)->measure(1)->selected = true;
        });
        QVERIFY(w.form->notationEnter->isVisible());
        QVERIFY(!w.form->notePalette->isVisible());
        QVERIFY(!w.form->chordPalettes->isVisible());
        QVERIFY(!button(w, TDrillButtonBox::PlayAnswer)->isVisible());
        QCOMPARE(w.form->notationEnter->mouseMode, int(nmmSelectSticky));
        QCOMPARE(w.form->notationEnter->stickyKind, 2);
        QCOMPARE(w.form->notationEnter->stickyUnits, 15);
        // a click inside the second bar highlights it
        TNotation *entry = w.form->notationEnter;
        QWidget *canvas = entry->canvas();
        // The height of the staff depends on the layout, so the test looks for it. It moves the
        // mouse down the middle of the canvas in steps of 4 pixels from y = 2 and reads the
        // notation's hover state until it reports bar index 1 with a part. Since y starts above 0,
        // a found point is never the null point that means not found.
        QPoint inBar;
        for (int y = 2; y < entry->viewport()->height() && inBar.isNull(); y += 4) {
            const QPoint at(canvas->width() / 2, y);
            QTest::mouseMove(canvas, at);
            if (entry->hover.barIndex == 1 && entry->hover.part)
                inBar = at;
        }
        QVERIFY(!inBar.isNull());
        QTest::mouseClick(canvas, Qt::LeftButton, {}, inBar);
        QVERIFY(entry->partAt(0)->measure(1)->isSelected());
        QVERIFY(!entry->partAt(0)->measure(0)->isSelected());
        grab(w, QStringLiteral("generic-window-highlight"));
        QTest::mouseClick(button(w, TDrillButtonBox::Submit), Qt::LeftButton);
        // The selection is checked in the engine's own copy of the answer, with the first bar
        // unmarked, so a submit that marked everything would fail too.
        QVERIFY(w.info->answerNotation->partAt(0)->measure(1)->isSelected());
        QVERIFY(!w.info->answerNotation->partAt(0)->measure(0)->isSelected());
        QCOMPARE(w.info->isAnswerCorrect(), QString());
    }
};

// Creates the application object and runs the private slots in the order they are declared. The
// class uses Q_OBJECT inside a source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestGenericWindow)
#include "tst_genericwindow.moc"
