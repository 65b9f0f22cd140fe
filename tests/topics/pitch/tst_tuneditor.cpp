/*
 * Tests the level editor for the tuning drill: two linked sliders, the question and interval
 * boxes, an example button and a text that depends on the language settings. Values pass from the
 * level to the widgets with readLevel() and back with writeLevel(); the tests change one side and
 * look at the other. The example is followed down to the MIDI output, using a fake MIDI system and
 * a clock moved by hand. Widgets are found by object name, so the names are part of what is
 * tested.
 */
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "topics/pitch/stundrill.h"
#include "topics/pitch/stunlevel.h"
#include "topics/pitch/stunleveleditor.h"
#include "topics/pitch/stuntopic.h"

namespace {

// The editor is declared last and so destroyed first, while the drill it was given still exists.
struct Editor {
    Editor() : drill(&tunTopic())
    {
        level = new TSTunLevel(&drill);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        editor.setLevel(&drill);
    }
    template <class T> T *child(const char *name) const
    {
        T *w = editor.findChild<T *>(QLatin1String(name));
        // A missing widget ends the whole run with its name in the message, so callers can use the
        // result without checking it.
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    QSlider *slider(const char *name) const { return child<QSlider>(name); }
    QString text(const char *name) const { return child<QLineEdit>(name)->text(); }
    TSTunDrill drill;
    TSTunLevel *level;
    TSTunLevelEditor editor;
};

} // namespace

class TestTunEditor : public QObject
{
    Q_OBJECT
private slots:
    void tuningSliderBoundsTheAnswer();
    void tuneBoxEnablesTheAnswerGroup();
    void roundTrip();
    void smallDetuneOpensTheAnswerAtIt();
    void playSendsTheFlatExample();
    void centsWordingFollowsTheSettings();
    void grab();
};

void TestTunEditor::tuningSliderBoundsTheAnswer()
{
    Editor e;
    QCOMPARE(e.editor.count(), 1);
    QCOMPARE(e.editor.tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(e.text("tuning_slider_text"), QStringLiteral("25"));
    // The answer slider's maximum is the tuning value, but at most 25: a tuning of 8 gives 8, one
    // of 40 still gives 25.
    QCOMPARE(e.slider("answer_slider")->maximum(), 25);
    e.slider("answer_slider")->setValue(10);
    // The new maximum of 8 pushes the answer from 10 down to 8, and the text beside it has to
    // follow.
    e.slider("tuning_slider")->setValue(8);
    QCOMPARE(e.text("tuning_slider_text"), QStringLiteral("8"));
    QCOMPARE(e.slider("answer_slider")->value(), 8);
    QCOMPARE(e.text("answer_slider_text"), QStringLiteral("8"));
    e.slider("tuning_slider")->setValue(40);
    QCOMPARE(e.slider("answer_slider")->maximum(), 25);
    // Raising the limit again does not bring the old 10 back.
    QCOMPARE(e.slider("answer_slider")->value(), 8);
}

void TestTunEditor::tuneBoxEnablesTheAnswerGroup()
{
    Editor e;
    e.level->questionTypes[1] = true;
    e.level->answerVariation = 7;
    e.editor.readLevel();
    QVERIFY(e.child<QGroupBox>("grpAnswerVariation")->isEnabled());
    // The box was checked by readLevel(), so this click clears it. A real click is used to go
    // through the same path as the user.
    QTest::mouseClick(e.child<QCheckBox>("question_2"), Qt::LeftButton);
    QVERIFY(!e.child<QGroupBox>("grpAnswerVariation")->isEnabled());
    e.editor.writeLevel();
    // Disabling the group does not discard its value; the level keeps 7 for when the type is
    // switched on again.
    QCOMPARE(e.level->answerVariation, 7);
    QVERIFY(!e.level->questionTypes[1]);
    // Both types cleared is refused by the level's check.
    e.child<QCheckBox>("question_1")->setChecked(false);
    // The editor writes an empty selection without complaint; refusing it is left to check().
    e.editor.writeLevel();
    QCOMPARE(e.level->check(), QStringLiteral("You must select at least one question type!"));
}

void TestTunEditor::roundTrip()
{
    Editor e;
    e.level->questionTypes[0] = false;
    e.level->questionTypes[1] = true;
    e.level->intervals[0] = false;
    e.level->intervals[1] = true;
    e.level->intervals[3] = true;
    // 33 and 12 both differ from the values a new level starts with, so matching texts must have
    // come from readLevel().
    e.level->tuningVariation = 33;
    e.level->answerVariation = 12;
    e.editor.readLevel();
    QVERIFY(!e.child<QCheckBox>("question_1")->isChecked());
    QVERIFY(e.child<QCheckBox>("interval_fourth")->isChecked());
    QCOMPARE(e.text("tuning_slider_text"), QStringLiteral("33"));
    QCOMPARE(e.text("answer_slider_text"), QStringLiteral("12"));
    // Cleared so that the flag shows what the next write does: writing equal values must leave it
    // false, and one changed box must set it.
    e.level->rowModified = false;
    e.editor.writeLevel();
    QVERIFY(!e.level->rowModified); // nothing changed
    QCOMPARE(e.level->tuningVariation, 33);
    QCOMPARE(e.level->answerVariation, 12);
    QVERIFY(e.level->intervals[3] && !e.level->intervals[2]);
    e.child<QCheckBox>("interval_fifth")->setChecked(true);
    e.editor.writeLevel();
    QVERIFY(e.level->rowModified);
    QVERIFY(e.level->intervals[2]);
}

void TestTunEditor::smallDetuneOpensTheAnswerAtIt()
{
    Editor e;
    e.level->questionTypes[1] = true;
    e.level->tuningVariation = 5;
    // An allowance of 10 cents around a detune of 5 would accept an untouched note, and check()
    // refuses the level.
    e.level->answerVariation = 10;
    QVERIFY(!e.level->check().isEmpty());
    e.editor.readLevel();
    // The slider cannot go above the tuning value, so 10 shows as 5. The level itself changes only
    // when it is written, after which it passes the check.
    QCOMPARE(e.slider("answer_slider")->value(), 5);
    QCOMPARE(e.text("answer_slider_text"), QStringLiteral("5"));
    e.editor.writeLevel();
    QCOMPARE(e.level->answerVariation, 5);
    QVERIFY(e.level->check().isEmpty());
}

void TestTunEditor::playSendsTheFlatExample()
{
    TManualClock clock;
    // Both systems are released so that the next instance() calls build new ones. The factory has
    // to be set before that, or the audio system would not find the fake output.
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TMidiSystem::setFactory([&clock] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
    TAudioSystem *audio = TAudioSystem::instance();
    audio->midiPlay()->setManualClock(&clock);
    audio->openMidiOutput(nullptr);
    // The cast gives null if the output is of another class, which the check below catches before
    // the pointer is used.
    auto *out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
    QVERIFY(out);
    auto lastBend = [out] {
        int value = -1;
        for (uint m : out->shortMessages()) {
            int status, d1, d2;
            midiSplitShortMessage(m, status, d1, d2);
            // 0xE1 is a pitch bend on the second MIDI channel. The loop keeps the last match, as
            // later bends replace earlier ones; -1 means none was sent.
            if (status == 0xE1)
                value = d1 | d2 << 7;
        }
        return value;
    };
    {
        Editor e;
        // The level is not written before the click, so the example has to take its 40 cents from
        // the slider.
        e.slider("tuning_slider")->setValue(40);
        QTest::mouseClick(e.child<QPushButton>("btnPlayExample"), Qt::LeftButton);
        // Eleven steps from 0 to 100: the clock is set first, then the player is asked to send
        // whatever is due by then.
        for (qint64 t = 0; t <= 100; t += 10) {
            clock.setNow(t);
            audio->midiPlay()->timerStep();
        }
        // 40 cents flat: 8192 - 1638 = 6554.
        QCOMPARE(lastBend(), 6554);
        // Writing the level ends the example and takes the bend off.
        e.editor.writeLevel();
        // 8192 is the centre. A bend stays on its channel until it is replaced, so without this
        // later notes there would sound flat.
        QCOMPARE(lastBend(), 8192);
    }
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
}

void TestTunEditor::centsWordingFollowsTheSettings()
{
    const int saved = programSettings()->LANG_RHYTHM;
    // 0 selects "semitone" and 1 "half-step". A new editor is built under each value, so its text
    // is made with that setting in force.
    programSettings()->LANG_RHYTHM = 0;
    {
        Editor e;
        QVERIFY(e.child<QLabel>("centsInfo")->text().startsWith(QStringLiteral("There are 100 cents in a semitone.")));
        // The wording must be right both after construction and after a retranslation, hence the
        // same check twice.
        e.editor.retranslateUi();
        QVERIFY(e.child<QLabel>("centsInfo")->text().startsWith(QStringLiteral("There are 100 cents in a semitone.")));
    }
    programSettings()->LANG_RHYTHM = 1;
    {
        Editor e;
        e.editor.retranslateUi();
        QVERIFY(e.child<QLabel>("centsInfo")->text().startsWith(QStringLiteral("There are 100 cents in a half-step.")));
    }
    programSettings()->LANG_RHYTHM = saved;
}

void TestTunEditor::grab()
{
    Editor e;
    e.editor.readLevel();
    e.editor.resize(e.editor.sizeHint().expandedTo(QSize(488, 348)));
    e.editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.editor));
    for (const QLabel *l : e.editor.findChildren<QLabel *>()) {
        // "TextLabel" is the text Qt Designer gives a new label, so finding it means the label was
        // never filled. Hidden labels are checked as well.
        QVERIFY2(!l->text().isEmpty() && l->text() != QStringLiteral("TextLabel"), qPrintable(l->objectName()));
        QVERIFY(!l->text().contains(QStringLiteral("placeholder")));
    }
    QVERIFY(e.editor.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/topics/pitch/tuneditor.png")));
}

QTEST_MAIN(TestTunEditor)
#include "tst_tuneditor.moc"
