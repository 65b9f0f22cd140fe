/*
 * Tests the syllabus options widget, and the admin page that hosts it, against a fixture database
 * with the MIDI output replaced by a fake device. One set-up loads drums, instruments, chords and
 * time signatures, then installs the fake before the player opens its output, so a single recorder
 * serves the whole run. Most widget tests make the same round trip: fill the combo boxes, set a
 * record, perhaps work a control, then read the record back and check values and modified flags.
 * Sound tests step a hand-driven clock, so playback ends without real waiting.
 */
#include <QtTest>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "admin/adminformgeneric.h"
#include "courses/editors/syllabusoptions.h"
#include "courses/editors/syllabusoptionschord.h"
#include "editorsfixture.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "sound/sources/midiinstruments.h"
#include "theory/chord.h"
#include "theory/timesig.h"
#include "widgets/combobox.h"

class TestSyllabusOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void leftTapDefaultsTo56();
    void storedSoundWithoutRowIsKept();
    void untouchedOptionsStayUnmodified();
    void drumExampleSendsThreeNotes();
    void metronomeExampleNeedsBothSounds();
    void germanNoteNames();
    void showForMainLeavesTerminology();
    void otherDoStyleMarksModified();
    void styleOutsideButtonsIsKept();
    void pageTitlesAndHelp_data();
    void pageTitlesAndHelp();
    void failedChordCheckKeepsFormOpen();
    void pictures();

private:
    QList<int> drumNotes(QToolButton *button, int *channel = nullptr);
    TEditorsFixture fx;
    TManualClock clock;
    // Points at the player's own output, found by the cast in initTestCase, so it holds only while
    // the player keeps that output open.
    TMidiOutputRecorder *out = nullptr;
};

void TestSyllabusOptions::initTestCase()
{
    const QString error = fx.create();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TTaskResult r;
    QVERIFY2(loadMidiDrums(r, fx.fixture.database()) && loadMidiInstruments(r, fx.fixture.database()),
             qPrintable(r.text()));
    QVERIFY2(TChordData::instance().load(r, fx.fixture.database()), qPrintable(r.text()));
    QVERIFY2(timeSigData().readDB(r, fx.fixture.database()), qPrintable(r.text()));
    QVERIFY(fx.reload());
    TMidiSystem::release();
    // The factory has to be in place before the player opens output 0, which is then the one named
    // "Recorder". If another kind of device were opened, the cast below would give null and stop
    // the run here.
    TMidiSystem::setFactory([this] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // Player and fake device share this clock, so advancing it in drumNotes moves both together.
    player->setManualClock(&clock);
    player->selectOutput(0);
    player->openOutput(true);
    out = qobject_cast<TMidiOutputRecorder *>(player->output());
    QVERIFY(out);
}

void TestSyllabusOptions::init()
{
    // cleanup removes the message box hook after each test, so it has to be set again here.
    fx.hookBoxes();
    // germanNoteNames changes this program-wide setting and does not put it back; doing it here
    // keeps the tests independent of their order.
    programSettings()->LANG_CURRENT = QStringLiteral("en_US");
}

void TestSyllabusOptions::cleanup() { setMessageBoxHook({}); }

// Clicks an example button, plays the example to its end on the manual clock and returns the note
// numbers sent, in order. The optional channel receives the 1-based channel of the last note and
// stays as it was when no note came.
QList<int> TestSyllabusOptions::drumNotes(QToolButton *button, int *channel)
{
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    player->stop();
    out->clearMessages();
    QTest::mouseClick(button, Qt::LeftButton);
    // At most 400 steps of 50 clock units, 20000 in all, so a player that keeps playing ends the
    // loop rather than hanging the test.
    for (int i = 0; i < 400 && player->isPlaying(); ++i) {
        clock.advance(50);
        player->timerStep();
    }
    QList<int> notes;
    for (const auto &m : out->messages()) {
        int status, d1, d2;
        midiSplitShortMessage(m.message, status, d1, d2);
        // The upper four bits of the status give the message kind and the lower four the channel:
        // 0x99 is a note-on for channel 9 + 1 = 10. A note-on with velocity 0 means note-off in
        // MIDI, so it is not counted.
        if ((status & 0xF0) == 0x90 && d2 > 0) {
            notes.append(d1);
            if (channel)
                *channel = (status & 0x0F) + 1;
        }
    }
    return notes;
}

void TestSyllabusOptions::leftTapDefaultsTo56()
{
    TDrillOptions record;
    // A stored 0 is replaced by 56 when the record is shown, and reading it back counts as a
    // change although no control was touched.
    record.drumNumberTapLeft = 0;
    TSyllabusOptionsWidget widget;
    widget.fillComboBoxes();
    widget.setOptions(record);
    QCOMPARE(widget.findChild<TComboBox *>(QStringLiteral("comboDrumTapLeft"))->currentValue(), 56);
    widget.getOptions(record);
    QCOMPARE(record.drumNumberTapLeft, 56);
    QVERIFY(record.optionsModified);
}

// A number that no row offers leaves the box without a selection (-1). getOptions must take that
// as "keep the stored number", neither writing a substitute nor marking the record modified.
void TestSyllabusOptions::storedSoundWithoutRowIsKept()
{
    TDrillOptions record;
    record.drumNumber = 5;   // no drum sound of that number
    record.instrumentNumber = 4711;
    TSyllabusOptionsWidget widget;
    widget.fillComboBoxes();
    widget.setOptions(record);
    QCOMPARE(widget.findChild<TComboBox *>(QStringLiteral("comboDrumPlay"))->currentIndex(), -1);
    widget.getOptions(record);
    QCOMPARE(record.drumNumber, 5);
    QCOMPARE(record.instrumentNumber, 4711);
    QVERIFY(!record.optionsModified);
}

void TestSyllabusOptions::untouchedOptionsStayUnmodified()
{
    TDrillOptions record = fx.session.syllabi()->findNum(15)->drillOptions;
    // The record is a copy, so clearing its flags leaves the session's syllabus alone and makes
    // any flag found later the work of the widget.
    record.setAllModified(false);
    TSyllabusOptionsWidget widget;
    widget.fillComboBoxes();
    widget.setOptions(record);
    widget.getOptions(record);
    QVERIFY(!record.isModified());
}

// With default options the drum example is sound 38 three times on channel 10, the percussion
// channel of General MIDI. The metronome example is one beat sound 76 followed by three 77. The
// example for both hands is checked by its count alone.
void TestSyllabusOptions::drumExampleSendsThreeNotes()
{
    TSyllabusOptionsWidget widget;
    widget.fillComboBoxes();
    widget.setOptions(TDrillOptions());
    widget.show();
    int channel = 0;
    QCOMPARE(drumNotes(widget.findChild<QToolButton *>(QStringLiteral("btnPlayDrumExample")), &channel),
             (QList<int>{38, 38, 38}));
    QCOMPARE(channel, 10);
    QCOMPARE(drumNotes(widget.findChild<QToolButton *>(QStringLiteral("btnPlayMetronomeSoundExample"))),
             (QList<int>{76, 77, 77, 77}));
    QCOMPARE(drumNotes(widget.findChild<QToolButton *>(QStringLiteral("btnPlayDrumTapBothExample"))).size(), 18);
}

void TestSyllabusOptions::metronomeExampleNeedsBothSounds()
{
    TDrillOptions record;
    // One missing sound is enough to silence the example: with beat 0 the click sends nothing at
    // all, not even the other metronome sound.
    record.metronomeBeat = 0;
    TSyllabusOptionsWidget widget;
    widget.fillComboBoxes();
    widget.setOptions(record);
    widget.show();
    QVERIFY(drumNotes(widget.findChild<QToolButton *>(QStringLiteral("btnPlayMetronomeSoundExample"))).isEmpty());
}

void TestSyllabusOptions::germanNoteNames()
{
    programSettings()->LANG_CURRENT = QStringLiteral("de_DE");
    TSyllabusOptionsWidget widget;
    widget.fillComboBoxes();
    widget.show();
    auto *us = widget.findChild<QCheckBox *>(QStringLiteral("cbRhythmUS"));
    auto *uk = widget.findChild<QCheckBox *>(QStringLiteral("cbRhythmUK"));
    QVERIFY(!us->isEnabled());
    // isHidden is true only when the box itself was hidden, so this cannot pass merely because a
    // parent is not on screen.
    QVERIFY(uk->isHidden());
    // Setting the texts again must not enable the US box or bring the UK box back, hence the same
    // two checks once more.
    widget.retranslate();
    QVERIFY(!us->isEnabled());
    QVERIFY(uk->isHidden());
    QVERIFY(widget.findChild<TComboBox *>(QStringLiteral("comboDrumPlay"))->count() > 0);
}

void TestSyllabusOptions::showForMainLeavesTerminology()
{
    TSyllabusOptionsWidget widget;
    widget.setShowForMain(true);
    // isVisible is false for children of a window that is not shown, so without this the checks
    // for hidden groups would prove nothing.
    widget.show();
    QVERIFY(widget.showForMain());
    QVERIFY(widget.findChild<QGroupBox *>(QStringLiteral("groupRhythmTerminology"))->isVisible());
    for (const char *name : {"groupMetronome", "solfegeGroup", "groupInstrumentChoice", "groupInstrumentSound"})
        QVERIFY2(!widget.findChild<QGroupBox *>(name)->isVisible(), name);
    widget.setShowForMain(false);
    QVERIFY(!widget.showForMain());
    QVERIFY(widget.findChild<QGroupBox *>(QStringLiteral("groupMetronome"))->isVisible());
}

void TestSyllabusOptions::otherDoStyleMarksModified()
{
    TDrillOptions record;
    record.solfege.style = 0;
    TSyllabusOptionsWidget widget;
    widget.fillComboBoxes();
    widget.setOptions(record);
    widget.show();
    auto *movable = widget.findChild<QRadioButton *>(QStringLiteral("movableDo"));
    // Qt radio buttons react only on the indicator and text, so the click goes near the left edge;
    // the middle of a wide button could miss.
    QTest::mouseClick(movable, Qt::LeftButton, {}, QPoint(5, movable->height() / 2));
    QVERIFY(widget.findChild<QPushButton *>(QStringLiteral("btnSolfegeSyllables"))->isEnabled());
    widget.getOptions(record);
    QCOMPARE(record.solfege.style, 1);
    QVERIFY(record.optionsModified);
    // The style is a field of solfege, yet its change is reported by optionsModified;
    // solfegeModified has to stay false.
    QVERIFY(!record.solfegeModified);
}

void TestSyllabusOptions::styleOutsideButtonsIsKept()
{
    TDrillOptions record;
    // Style 7 belongs to none of the three buttons. They all stay unchecked, the syllables button
    // is off, and the number goes back unchanged.
    record.solfege.style = 7;
    TSyllabusOptionsWidget widget;
    widget.setOptions(record);
    for (const char *name : {"fixedDo", "movableDo", "movableDoLa"})
        QVERIFY(!widget.findChild<QRadioButton *>(name)->isChecked());
    QVERIFY(!widget.findChild<QPushButton *>(QStringLiteral("btnSolfegeSyllables"))->isEnabled());
    widget.getOptions(record);
    QCOMPARE(record.solfege.style, 7);
}

void TestSyllabusOptions::pageTitlesAndHelp_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("help");
    QTest::newRow("drill") << 34 << "Drill Options - %1" << "/admin/syllabus_drill.html";
    QTest::newRow("chord") << 35 << "Chord Symbols - %1" << "/admin/syllabus_chord.html";
    QTest::newRow("beaming") << 36 << "Beaming - %1" << "/admin/syllabus_beaming.html";
    // A kind outside 34 to 36 gives an empty title and an empty help path.
    QTest::newRow("other") << 37 << "" << "";
}

void TestSyllabusOptions::pageTitlesAndHelp()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, help);
    TSyllabusOptionsPage page(15, &fx.session);
    const TSyllabus *s = fx.session.syllabi()->findNum(fx.schoolSyllabus);
    // helpPath takes no argument and answers for the kind last given to pageTitle, so the title
    // has to be asked for first.
    QCOMPARE(page.pageTitle(fx.schoolSyllabus, kind), title.isEmpty() ? QString() : title.arg(s->name));
    QCOMPARE(page.helpPath(), help);
    QVERIFY(page.canLeave());
}

void TestSyllabusOptions::failedChordCheckKeepsFormOpen()
{
    TSyllabus *s = fx.session.syllabi()->findNum(fx.schoolSyllabus);
    auto *page = new TSyllabusOptionsPage(15, &fx.session);
    // Puts the page on the chord symbols of this syllabus; the caption checked below shows the
    // same title.
    page->pageTitle(fx.schoolSyllabus, 35);
    TAdminFormGeneric form(page);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.captionLabel()->text(), QStringLiteral("Chord Symbols - %1").arg(s->name));
    // uncheck every symbol of the first chord
    const TDrillOptions before = s->drillOptions;
    // Disabled boxes are skipped because setChecked would change them too, which a user could not
    // do.
    for (QCheckBox *box : page->chordOptionsWidget()->findChildren<QCheckBox *>())
        if (box->isEnabled())
            box->setChecked(false);
    // A refused close returns false and leaves the form open after one message. The syllabus
    // itself must keep its symbols and its clear flag, since the failed check comes before
    // anything is stored.
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    QCOMPARE(fx.boxes.size(), 1);
    QVERIFY(fx.boxes.first().startsWith(QStringLiteral("You must enable at least one symbol for the")));
    QVERIFY(s->drillOptions.chordSymbols == before.chordSymbols);
    QVERIFY(!s->drillOptions.chordSymbolsModified);
}

void TestSyllabusOptions::pictures()
{
    auto *page = new TSyllabusOptionsPage(15, &fx.session);
    page->pageTitle(fx.schoolSyllabus, 34);
    TAdminFormGeneric form(page);
    for (int kind : {34, 35, 36}) {
        // One page in one form serves the three kinds in turn, so the kind is switched before each
        // picture is taken.
        page->pageTitle(fx.schoolSyllabus, kind);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.grab().save(fx.pngPath(QStringLiteral("syllabusoptions%1").arg(kind))));
    }
    TSyllabusOptionsWidget widget;
    widget.fillComboBoxes();
    widget.setOptions(TDrillOptions());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(widget.grab().save(fx.pngPath(QStringLiteral("syllabusoptionswidget"))));
}

QTEST_MAIN(TestSyllabusOptions)
#include "tst_syllabusoptions.moc"
