// The student's road through every topic of the practice page, in the
// program as main() starts it: the topic is listed, its first level opens,
// the question plays, a right answer given with clicks is marked right and a
// wrong one wrong, the review opens, the day's statistics are written and no
// unexpected message box comes up. SELVANE_ROAD_GROUP names the topic group
// a run takes (intervals, chords, harmony, pitch, rhythm; the two tapping
// topics, which take their time in real time, have groups of their own:
// rhythmtaps, pulsetaps), so that the groups run as parallel tests; without
// it every topic runs.
#include "tests/app/programroad.h"

#include "app/mainpagepractise.h"
#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "drills/drill.h"
#include "drills/drillbuttonbox.h"
#include "drills/drillform.h"
#include "drills/generic/genericdrillform.h"
#include "drills/generic/genericdrillinfo.h"
#include "library/contentquestion.h"
#include "drills/registeredtopic.h"
#include "drills/tapping.h"
#include "runners/base/resultpage.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "widgets/labelwidget.h"

#include "notation/symbols/event.h"
#include "notation/symbols/voice.h"
#include "topics/chords/scluchodrill.h"
#include "topics/chords/schocomdrill.h"
#include "topics/chords/schorecdrill.h"
#include "theory/harmony.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprodrillform.h"
#include "topics/harmony/chordgridnotation.h"
#include "topics/harmony/scaddrill.h"
#include "widgets/chords/choprobuttons.h"
#include "topics/harmony/sfordrill.h"
#include "topics/harmony/smoddrill.h"
#include "topics/intervals/sintcomdrill.h"
#include "topics/intervals/sintrecdrill.h"
#include "topics/intervals/sscadrill.h"
#include "topics/jazz/sjazchoprodrill.h"
#include "topics/jazz/sjazfordrill.h"
#include "topics/harmony/scadlevel.h"
#include "leveleditors/selectnotewidget.h"
#include "notation/notationdefs.h"
#include "topics/pitch/sabspitdrill.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/part.h"
#include "notation/symbols/prompt.h"
#include "theory/duration.h"
#include "topics/pitch/smelcomdrill.h"
#include "topics/pitch/smeldicdrill.h"
#include "topics/pitch/spitdicdrill.h"
#include "topics/pitch/spitcomdrill.h"
#include "topics/pitch/stundrill.h"
#include "leveleditors/selectrhythmelementsbtn.h"
#include "notation/symbols/bar.h"
#include "notation/editor/notation.h"
#include "notation/symbols/measure.h"
#include "topics/rhythm/smetrecdrill.h"
#include "topics/rhythm/srhycomdrill.h"
#include "topics/rhythm/srhydicdrill.h"
#include "topics/rhythm/spultapdrill.h"
#include "topics/rhythm/spultapdrillform.h"
#include "topics/rhythm/srhyimidrill.h"
#include "topics/rhythm/srhyimidrillform.h"
#include "topics/rhythm/srhyeledicdrill.h"
#include "topics/rhythm/srhyeledrill.h"
#include "topics/rhythm/srhystydrill.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// Gives the answer to the question shown: the right one or a wrong one, with
// clicks on the window's widgets; false when it could not.
using TAnswerer = std::function<bool(TDrillForm *form, TDrill *drill, bool right)>;

struct TTopicCase
{
    int topic = 0;
    QString group;
    TAnswerer answer;
    // Set: the right answer cannot be given yet; the reason.
    QString expectedFail;
    // Set: the drill window does not open; the reason.
    QString failsToOpen;
    // The question plays when the student presses Play (the Submit button).
    bool pressPlay = false;
    // Set where answer is empty: why the road stops after the question.
    QString unanswered;
    // A sung answer: the microphone's refusal is expected until it is set up.
    bool sung = false;
    // The window submits the answer itself (when the taps end).
    bool submitsItself = false;
    // The help says Submit or the space bar: the answer chosen with the mouse is sent with Space.
    bool spaceSubmits = false;
    // What the review of an answer must show; the problem seen, empty when none.
    std::function<QString(TResultPageMobile *page, bool right)> reviewCheck;
    // What the question window must be; the problem seen, empty when none.
    std::function<QString(TDrillForm *form)> questionCheck;
};

// The button with the id in the window's button groups (the first group that
// has one), visible and enabled; null when none.
QAbstractButton *groupButton(QWidget *form, int id, int groupIndex = -1)
{
    const QList<QButtonGroup *> groups = form->findChildren<QButtonGroup *>();
    for (int g = 0; g < groups.size(); ++g) {
        if (groupIndex >= 0 && g != groupIndex)
            continue;
        if (QAbstractButton *b = groups.at(g)->button(id))
            if (b->isVisible() && b->isEnabled())
                return b;
    }
    return nullptr;
}

// Another shown choice of the same group than id.
QAbstractButton *otherGroupButton(QWidget *form, int id, int groupIndex = -1)
{
    const QList<QButtonGroup *> groups = form->findChildren<QButtonGroup *>();
    for (int g = 0; g < groups.size(); ++g) {
        if (groupIndex >= 0 && g != groupIndex)
            continue;
        if (!groups.at(g)->button(id))
            continue;
        for (QAbstractButton *b : groups.at(g)->buttons())
            if (groups.at(g)->id(b) != id && b->isVisible() && b->isEnabled())
                return b;
    }
    return nullptr;
}

// A click where a person clicks a choice: on a radio button's indicator.
bool clickChoice(QAbstractButton *button)
{
    if (!button)
        return false;
    const QPoint at = qobject_cast<QRadioButton *>(button) ? QPoint(8, button->height() / 2) : QPoint(-1, -1);
    return TProgramRoad::click(button, at) && button->isChecked();
}

// A choice question: the button whose group id is the right answer.
TAnswerer choiceOf(std::function<int(TDrill *)> correctId, int groupIndex = -1)
{
    return [correctId, groupIndex](TDrillForm *form, TDrill *drill, bool right) {
        const int id = correctId(drill);
        return clickChoice(right ? groupButton(form, id, groupIndex) : otherGroupButton(form, id, groupIndex));
    };
}

// The element's button, or another shown one.
QPushButton *elementButton(TSelectRhythmElementsBtn *elements, int element, bool right)
{
    if (right)
        return elements->elementButton(element);
    for (int i = 0; i < 64; ++i)
        if (i != element)
            if (QPushButton *b = elements->elementButton(i))
                if (b->isVisible() && b->isEnabled())
                    return b;
    return nullptr;
}

// Clicks the score where it shows the time signature of the first bar
// written in timeSig: the point is found with the score's own hit test, the
// click is a real one on its canvas.
bool clickTimeSig(TNotation *score, int timeSig)
{
    QWidget *canvas = score ? score->canvas() : nullptr;
    if (!canvas)
        return false;
    const QRect shown = score->viewport()->rect();
    for (int py = 0; py < canvas->height(); py += 2)
        for (int px = 0; px < canvas->width(); px += 2) {
            const QPoint at(px, py);
            if (!shown.contains(canvas->mapTo(score->viewport(), at)))
                continue;
            score->mouseMove(px, py);
            const TNotationHover &h = score->hover;
            if (h.measure && h.bar && h.element == &h.measure->timeSig && h.bar->timeSignature == timeSig) {
                score->leave();
                return TProgramRoad::click(canvas, at) && h.measure->timeSig.selected;
            }
        }
    score->leave();
    return false;
}

// A real click on the score's canvas where its own hover test finds what
// wanted asks for, on the part of the canvas in view; false when none.
bool clickScoreWhere(TNotation *score, const std::function<bool(const TNotationHover &)> &wanted, int fromX = 0)
{
    QWidget *canvas = score ? score->canvas() : nullptr;
    if (!canvas || !canvas->isVisible())
        return false;
    const QRect shown = score->viewport()->rect();
    for (int px = fromX; px < canvas->width(); px += 3)
        for (int py = 0; py < canvas->height(); ++py) {
            if (!shown.contains(canvas->mapTo(score->viewport(), QPoint(px, py))))
                continue;
            score->mouseMove(px, py);
            if (score->hover.measure && score->prompt->visible && wanted(score->hover))
                return TProgramRoad::click(canvas, QPoint(px, py));
        }
    score->leave();
    return false;
}

// The hover is on the pitch's letter and octave.
bool onPitch(const TNotationHover &h, const TPitch &pitch)
{
    return h.octave == pitch.octave && h.noteName / 5 == pitch.noteName / 5;
}

// The natural of the next letter up, or of the one above it where that
// sounds the same (E sharp, B sharp, a double sharp): another note than
// pitch on the staff and to the ear.
TPitch letterAbove(const TPitch &pitch)
{
    TPitch above = pitch;
    do {
        const int letter = above.noteName / 5;
        above = letter == 6 ? TPitch(2, above.octave + 1) : TPitch((letter + 1) * 5 + 2, above.octave);
    } while (above.midiNote() == pitch.midiNote());
    return above;
}

// Picks the pitch on a note picker's staff as a person does: its accidental
// button, then a click on the staff where the letter and octave are.
bool clickPickerNote(TSelectNoteWidget *picker, const TPitch &pitch)
{
    if (!picker || pitch.isNone())
        return false;
    const int mark = pitch.noteName % 5 + 1;
    const int accidental = mark == natNatural ? natNone : mark;
    QAbstractButton *accButton = picker->accidentalGroup()->button(accidental);
    if (accButton && !accButton->isChecked() && !TProgramRoad::click(accButton))
        return false;
    TNotation *staff = picker->staff();
    return clickScoreWhere(staff, [&pitch](const TNotationHover &h) { return onPitch(h, pitch); },
                           staff && staff->canvas() ? staff->canvas()->width() / 3 : 0);
}

// Sets a palette toggle (rest, dot) to on with a click where it differs.
bool setPaletteToggle(TfrmNotePalette *palette, const char *name, bool on)
{
    QToolButton *b = palette->button(QString::fromLatin1(name));
    if (!b)
        return !on;
    return b->isChecked() == on || TProgramRoad::click(b);
}

// Writes the notes on the score from the position of note `from` as a person
// does: the note value, dot and rest chosen on the palette, then a click in
// the note's bar where the score's entry prompt stands at the note's beat.
// An empty pitch is written anywhere on the staff; halveFrom writes the
// note `from` at half its value (a wrong rhythm).
bool writeNotes(TNotation *score, TfrmNotePalette *palette, const TMidiPlayNoteList &notes, int from,
                const std::function<TPitch(int index)> &pitchOf, bool halveFrom = false)
{
    TNotationPart *part = score ? score->partAt(0) : nullptr;
    if (!part || !palette || part->count() == 0)
        return false;
    const int barTicks = part->measureAt(0)->barLength();
    int at = 0;
    for (int i = 0; i < notes.size(); ++i) {
        const TMidiPlayNote &n = notes.at(i);
        const int ticks = int(n.realLength() * NOTATION_WHOLE_TICKS / TICKS_PER_WHOLE + 0.5);
        if (i >= from) {
            const int duration = halveFrom && i == from ? n.duration * 2 : n.duration;
            QToolButton *value = palette->button(QStringLiteral("btnDur%1").arg(duration));
            if (!value || (!value->isChecked() && !TProgramRoad::click(value)))
                return false;
            if (!setPaletteToggle(palette, "btnDot1", n.dotted == 1) || !setPaletteToggle(palette, "btnRest", n.rest))
                return false;
            const int bar = barTicks > 0 ? at / barTicks : 0;
            const int tick = barTicks > 0 ? at % barTicks : at;
            const TPitch pitch = pitchOf(i);
            if (!clickScoreWhere(score, [&](const TNotationHover &h) {
                    return h.barIndex == bar && score->prompt->tick == tick
                           && (n.rest || pitch.isNone() || onPitch(h, pitch));
                }))
                return false;
        }
        at += ticks;
    }
    return true;
}

// Taps Space on the tap button when the player, as the taps are timed,
// reaches each target tick; false when the player stops short of one.
bool tapAt(QWidget *tapButton, const TDrillTapping &tapping, const QList<int> &targets)
{
    if (!tapButton || !tapButton->isVisible())
        return false;
    QElapsedTimer waited;
    waited.start();
    for (int target : targets) {
        while (tapping.tapPosition(0) < target) {
            if (waited.elapsed() > 30000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QThread::usleep(300);
        }
        QTest::keyClick(tapButton, Qt::Key_Space);
    }
    return true;
}

// The player ticks at which to tap the expected taps, from the next point
// past from where the tap grid starts (a bar or a beat, by the question);
// wrong adds a tap half-way between the first two (or after the last).
QList<int> tapTargets(const TDrillTapping &tapping, int from, bool wrong)
{
    QList<int> times;
    for (const TTapItem &item : tapping.correctTimes)
        times << item.time;
    std::sort(times.begin(), times.end());
    if (times.isEmpty())
        return times;
    const int unit = qMax(1, tapping.firstTapTicksFactor > 0 ? tapping.firstTapTicksFactor : tapping.ticksPerBar);
    const int into = ((times.first() - tapping.firstTapTicksAdjust) % unit + unit) % unit;
    const int start = (from / unit + 1) * unit + into;
    QList<int> targets;
    for (int t : qAsConst(times))
        targets << start + t - times.first();
    if (wrong) {
        const int extra = targets.size() > 1 ? (targets.at(0) + targets.at(1)) / 2 : targets.first() + unit / 2;
        targets.insert(1, extra);
    }
    return targets;
}

// The palette's accidental toggles set for the pitch's accidental (none
// checked for a natural), with clicks where they differ.
bool setPaletteAccidental(TfrmNotePalette *palette, const TPitch &pitch)
{
    static const char *const names[5] = {"btnDblFlat", "btnFlat", nullptr, "btnSharp", "btnDblSharp"};
    const int accidental = pitch.noteName % 5;
    for (int i = 0; i < 5; ++i)
        if (names[i] && !setPaletteToggle(palette, names[i], i == accidental))
            return false;
    return true;
}

// Answers a window left up by a topic that failed: a message box with its
// default button, a review with Continue, the retry offer and the teacher's
// advice with No; any other is closed.
void answerModal(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        TProgramRoad::clickDefault(box);
        return;
    }
    if (auto *page = modal->findChild<TResultPageMobile *>()) {
        if (!TProgramRoad::click(page->defaultButton()))
            modal->close();
        return;
    }
    if (modal->inherits("TRetryForm") || modal->inherits("TfrmProfessorAdvice")) {
        QAbstractButton *no = modal->findChild<QPushButton *>(QStringLiteral("btnNo"));
        if (auto *buttons = modal->findChild<QDialogButtonBox *>())
            no = buttons->button(QDialogButtonBox::No);
        if (TProgramRoad::click(no))
            return;
    }
    modal->close();
}

// The wrong answer's differences stay red on the review, the question black.
QString redMarkProblems(TResultPageMobile *page, bool right)
{
    auto *form = qobject_cast<TResultForm *>(page);
    TNotation *score = form ? form->singleNotation() : nullptr;
    if (!score || score->partCount() < 2)
        return QStringLiteral("no question and answer on the review");
    auto reds = [](TNotationPart *part) {
        int n = 0;
        for (int m = 0; m < part->count(); ++m)
            if (TNotationVoice *voice = part->measureAt(m)->voiceAt(0))
                for (int e = 0; e < voice->count(); ++e)
                    n += voice->event(e)->colour == QColor(Qt::red) ? 1 : 0;
        return n;
    };
    const int asked = reds(score->partAt(0)), given = reds(score->partAt(1));
    if (asked > 0)
        return QStringLiteral("the question shows %1 red notes").arg(asked);
    if (right != (given == 0))
        return QStringLiteral("the answer shows %1 red notes").arg(given);
    return QString();
}

template <class D>
D *as(TDrill *drill)
{
    return qobject_cast<D *>(drill);
}

QList<TTopicCase> topicCases()
{
    QList<TTopicCase> cases;
    auto add = [&cases](int topic, const char *group, const TAnswerer &answer, const QString &fail = QString()) {
        TTopicCase c;
        c.topic = topic;
        c.group = QString::fromLatin1(group);
        c.answer = answer;
        c.expectedFail = fail;
        cases << c;
    };
    auto addSung = [&cases](int topic, const char *group) {
        TTopicCase c;
        c.topic = topic;
        c.group = QString::fromLatin1(group);
        c.sung = true;
        c.unanswered = QStringLiteral("the answer is sung: the singing road (app_endtoend_singing) sings it "
                                      "through the sound server");
        cases << c;
    };
    // the named button: the right one, else the other of the pair
    auto named = [](std::function<QString(TDrill *, bool right)> name) -> TAnswerer {
        return [name](TDrillForm *form, TDrill *drill, bool right) {
            return clickChoice(form->findChild<QAbstractButton *>(name(drill, right)));
        };
    };
    // intervals and scales
    add(201, "intervals", choiceOf([](TDrill *d) { return as<TSIntComDrill>(d)->correctAnswer; }));
    add(202, "intervals", choiceOf([](TDrill *d) { return as<TSIntRecDrill>(d)->questionInterval; }));
    addSung(203, "intervals");
    add(204, "intervals", choiceOf([](TDrill *d) { return as<TSScaDrill>(d)->correctIndex; }));
    addSung(205, "intervals");
    add(206, "intervals", choiceOf([](TDrill *d) { return as<TSScaDrill>(d)->correctIndex; }));
    addSung(207, "intervals");
    addSung(208, "intervals");
    // chords
    add(211, "chords", choiceOf([](TDrill *d) { return as<TSChoRecDrill>(d)->correctIndex; }));
    add(241, "chords", choiceOf([](TDrill *d) { return as<TSChoComDrill>(d)->different ? 1 : 0; }));
    addSung(212, "chords");
    add(215, "chords", choiceOf([](TDrill *d) { return as<TSChoRecDrill>(d)->correctIndex; }));
    addSung(216, "chords");
    addSung(220, "chords");
    addSung(233, "chords");
    addSung(240, "chords");
    // each chord's new notes added to the given notes of its bar, their
    // accidentals from the palette; a wrong answer writes the first new note
    // a letter higher
    add(214, "chords", [](TDrillForm *form, TDrill *drill, bool right) {
        TSCluChoDrill *d = as<TSCluChoDrill>(drill);
        auto *score = form->findChild<TNotation *>(QStringLiteral("notation"));
        auto *palette = form->findChild<TfrmNotePalette *>();
        TNotationPart *part = score ? score->partAt(0) : nullptr;
        if (!part || !palette)
            return false;
        bool first = true;
        for (int bar = 1; bar <= d->chordCount; ++bar) {
            for (const TPitch &wanted : d->chordPitchesOf(bar)) {
                const TNotationVoice *v = part->measureAt(bar) ? part->measureAt(bar)->voiceAt(0) : nullptr;
                const TNotationEvent *e = v && v->count() > 0 ? v->event(0) : nullptr;
                if (e && !e->rest && e->notes.indexOfMidi(wanted.midiNote()) >= 0)
                    continue;
                const TPitch pitch = !right && first ? letterAbove(wanted) : wanted;
                first = false;
                if (!setPaletteAccidental(palette, pitch)
                    || !clickScoreWhere(score, [&](const TNotationHover &h) { return h.barIndex == bar && onPitch(h, pitch); }))
                    return false;
            }
        }
        return true;
    });
    // pitch and melody
    add(232, "pitch", named([](TDrill *d, bool right) {
            return as<TSTunDrill>(d)->sharp == right ? QStringLiteral("rbSharp") : QStringLiteral("rbFlat");
        }));
    addSung(235, "pitch");
    add(236, "pitch", choiceOf([](TDrill *d) { return as<TSPitComDrill>(d)->correctAnswer; }));
    addSung(245, "pitch");
    // the melody written after the given first note; a wrong answer has its
    // first written note a letter higher
    add(234, "pitch", [](TDrillForm *form, TDrill *drill, bool right) {
        TSMelDicDrill *d = as<TSMelDicDrill>(drill);
        const int from = d->displayFirstNote ? 1 : 0;
        return writeNotes(form->findChild<TNotation *>(QStringLiteral("notation")),
                          form->findChild<TfrmNotePalette *>(QStringLiteral("notePalette")), d->questionNotes, from,
                          [&](int i) {
                              const TPitch p = d->questionNotes.at(i).pitch();
                              return !right && i == from ? letterAbove(p) : p;
                          });
    });
    // each bar's note clicked on the staff (the given first note left); a
    // wrong answer a letter higher in the first bar entered
    add(244, "pitch", [](TDrillForm *form, TDrill *drill, bool right) {
        TSPitDicDrill *d = as<TSPitDicDrill>(drill);
        TNotation *score = form->findChild<TNotation *>(QStringLiteral("notation"));
        if (!score || d->questionType != TSPitDicDrill::PlaceOnStaff)
            return false;
        const int first = d->displayFirstNote ? 1 : 0;
        for (int bar = first; bar < d->questionNotes.size(); ++bar) {
            TPitch pitch = d->questionNotes.at(bar).pitch();
            if (!right && bar == first)
                pitch = letterAbove(pitch);
            if (!clickScoreWhere(score, [&](const TNotationHover &h) { return h.barIndex == bar && onPitch(h, pitch); }))
                return false;
        }
        return true;
    });
    // the played notes picked on the staff; a wrong answer a letter higher
    add(242, "pitch", [](TDrillForm *form, TDrill *drill, bool right) {
        auto *picker = form->findChild<TSelectNoteWidget *>();
        const TMidiPlayNoteList &asked = as<TSAbsPitDrill>(drill)->questionList;
        if (!picker || asked.isEmpty())
            return false;
        for (int i = 0; i < asked.size(); ++i) {
            TPitch pitch = asked.at(i).pitch();
            if (!right && i == 0)
                pitch = letterAbove(pitch);
            if (!clickPickerNote(picker, pitch))
                return false;
        }
        return true;
    });
    // the library question's choices: the first correct one shown, or one
    // that is not correct
    add(250, "pitch", [](TDrillForm *form, TDrill *, bool right) {
        auto *f = qobject_cast<TGenericDrillForm *>(form);
        TGenericDrillInfo *engine = f ? f->engine() : nullptr;
        if (!engine || engine->firstCorrect < 0)
            return false;
        int index = right ? engine->firstCorrect : -1;
        for (int i = 0; !right && i < engine->shownOrder.size(); ++i)
            if (!engine->entries.at(engine->shownOrder.at(i)).choice->isCorrect) {
                index = i;
                break;
            }
        QRadioButton *choice = index >= 0 ? f->choiceButton(index) : nullptr;
        if (choice && f->scrollArea)
            f->scrollArea->ensureWidgetVisible(choice);
        return clickChoice(choice);
    });
    add(247, "pitch", choiceOf([](TDrill *d) {
            return as<TSMelComDrill>(d)->differs ? TSMelComDrill::AnswerDifferent : TSMelComDrill::AnswerSame;
        }));
    // harmony and form
    add(218, "harmony", [](TDrillForm *form, TDrill *drill, bool right) {
        TSCadDrill *d = as<TSCadDrill>(drill);
        if (!choiceOf([](TDrill *x) { return as<TSCadDrill>(x)->correctFirst; }, 0)(form, drill, right))
            return false;
        return d->mode != TSCadLevel::PlayTwoMelody
               || choiceOf([](TDrill *x) { return as<TSCadDrill>(x)->correctSecond; }, 1)(form, drill, true);
    });
    addSung(231, "harmony");
    // the chord buttons, chord by chord from the first cell to enter (the
    // window moves on to the next); a wrong answer has another first chord
    const TAnswerer chordButtons = [](TDrillForm *form, TDrill *drill, bool right) {
        auto *f = qobject_cast<TChoProDrillForm *>(form);
        TChoProDrill *d = as<TChoProDrill>(drill);
        if (!f || !d->chordsToEnter)
            return false;
        const QList<THar_ChordSlot *> &chordSlots = d->harmony.chords();
        const int first = d->displayFirstChord ? 1 : 0;
        for (int i = first; i < chordSlots.size(); ++i) {
            const int number = chordSlots.at(i)->chord ? chordSlots.at(i)->chord->number : 0;
            QAbstractButton *button = f->chordButtons()->chordGroup()->button(number);
            if (!right && i == first)
                for (QAbstractButton *other : f->chordButtons()->chordGroup()->buttons())
                    if (other != button && other->isVisible() && other->isEnabled()) {
                        button = other;
                        break;
                    }
            if (!TProgramRoad::click(button))
                return false;
        }
        return true;
    };
    add(213, "harmony", chordButtons);
    add(219, "harmony", chordButtons);
    // the bass written under the shown chords, in the bass's voice (the
    // palette's second voice of its staff); a wrong answer has its first
    // written note a letter higher
    const TAnswerer bassLine = [](TDrillForm *form, TDrill *drill, bool right) {
        auto *f = qobject_cast<TChoProDrillForm *>(form);
        TChoProDrill *d = as<TChoProDrill>(drill);
        auto *palette = form->findChild<TfrmNotePalette *>();
        if (!f || !palette || d->elementMode(0) != 0)
            return false;
        if (QToolButton *voice = palette->button(QStringLiteral("btnVoice2")))
            if (voice->isVisible() && !voice->isChecked() && !TProgramRoad::click(voice))
                return false;
        TMidiPlayNoteList bass;
        d->harmony.voiceNotes(bass, 0);
        const int from = d->displayFirstNote ? 1 : 0;
        return writeNotes(f->progression(), palette, bass, from, [&](int i) {
            const TPitch p = bass.at(i).pitch();
            return !right && i == from ? letterAbove(p) : p;
        });
    };
    add(248, "harmony", bassLine);
    add(249, "harmony", bassLine);
    // the played progression picked among those shown in the chord grid
    // (the first level asks no chord entry); a wrong answer picks another
    add(217, "harmony", [](TDrillForm *form, TDrill *drill, bool right) {
        TSJazChoProDrill *d = as<TSJazChoProDrill>(drill);
        if (d->questionType != 1 || d->choices.size() < 2)
            return false;
        const int index = right ? d->correctChoice : (d->correctChoice + 1) % d->choices.size();
        auto *choice = form->findChild<QAbstractButton *>(QStringLiteral("choice%1").arg(index + 1));
        for (QWidget *p = choice ? choice->parentWidget() : nullptr; p; p = p->parentWidget())
            if (auto *scroll = qobject_cast<QScrollArea *>(p)) {
                scroll->ensureWidgetVisible(choice);
                break;
            }
        return clickChoice(choice);
    });
    add(237, "harmony", [](TDrillForm *form, TDrill *drill, bool right) {
        const int correct = as<TSModDrill>(drill)->correctAnswer;
        const int count = as<TSModDrill>(drill)->answers.size();
        const int index = right ? correct : (correct + 1) % qMax(1, count);
        return clickChoice(form->findChild<QAbstractButton *>(QStringLiteral("answer%1").arg(index + 1)));
    });
    add(238, "harmony", choiceOf([](TDrill *d) { return as<TSJazForDrill>(d)->correct; }));
    add(239, "harmony", choiceOf([](TDrill *d) { return as<TSForDrill>(d)->correct; }));
    // rhythm
    add(224, "rhythm", choiceOf([](TDrill *d) { return as<TSRhyStyDrill>(d)->style; }));
    add(246, "rhythm", choiceOf([](TDrill *d) { return as<TSRhyComDrill>(d)->differs ? 1 : 0; }));
    // the rhythm written on the percussion staff; a wrong one has its first
    // note at half its value
    add(221, "rhythm", [](TDrillForm *form, TDrill *drill, bool right) {
        const TRhythmQuestion &q = as<TSRhyDicDrill>(drill)->question;
        return writeNotes(form->findChild<TNotation *>(QStringLiteral("notation")),
                          form->findChild<TfrmNotePalette *>(QStringLiteral("notePalette")), q.playNotes, 0,
                          [](int) { return TPitch(); }, !right);
    });
    // Space taps on the tap button, timed on the player as the program
    // times them, once the metronome goes after the question
    add(222, "rhythmtaps", [](TDrillForm *form, TDrill *drill, bool right) {
        auto *f = qobject_cast<TSRhyImiDrillForm *>(form);
        TDrillTapping &tapping = as<TSRhyImiDrill>(drill)->tapping;
        if (!f || !TProgramRoad::waitFor([f] { return !f->tapsIgnored(); }, 30000))
            return false;
        return tapAt(f->tapButton(), tapping, tapTargets(tapping, tapping.tapPosition(0), !right));
    });
    // Space on every pulse of the extract, once Play (the tap button) has
    // started it; a wrong answer taps nothing before the bar it must start by
    add(243, "pulsetaps", [](TDrillForm *form, TDrill *drill, bool right) {
        auto *f = qobject_cast<TSPulTapDrillForm *>(form);
        TSPulTapDrill *d = as<TSPulTapDrill>(drill);
        TMidiPlay *player = TAudioSystem::instance()->midiPlay();
        if (!f || (!player->isPlaying() && !TProgramRoad::click(f->tapButton())))
            return false;
        if (!right)
            return true;
        const int pulse = qMax(1, d->tapping.ticksPerPulse);
        QList<int> targets;
        for (int t = (d->tapping.tapPosition(0) / pulse + 1) * pulse; t <= qMin(d->tapCutOff, d->ticksMax - pulse);
             t += pulse)
            targets << t;
        return !targets.isEmpty() && tapAt(f->tapButton(), d->tapping, targets);
    });
    add(223, "rhythm", [](TDrillForm *form, TDrill *drill, bool right) {
        TSMetRecDrill *d = as<TSMetRecDrill>(drill);
        int timeSig = d->correctTimeSig;
        if (!right)
            for (int choice : qAsConst(d->choices))
                if (choice != d->correctTimeSig)
                    timeSig = choice;
        return timeSig != d->correctTimeSig || right ? clickTimeSig(form->findChild<TNotation *>(), timeSig) : false;
    });
    // the element buttons: the played element, or another one
    add(225, "rhythm", [](TDrillForm *form, TDrill *drill, bool right) {
        auto *elements = form->findChild<TSelectRhythmElementsBtn *>();
        const int element = as<TSRhyEleDrill>(drill)->element;
        return elements && TProgramRoad::click(elementButton(elements, element, right));
    });
    // beat by beat with the element buttons
    add(226, "rhythm", [](TDrillForm *form, TDrill *drill, bool right) {
        auto *elements = form->findChild<TSelectRhythmElementsBtn *>();
        const QList<int> asked = as<TSRhyEleDicDrill>(drill)->questionElements;
        if (!elements || asked.isEmpty())
            return false;
        for (int i = 0; i < asked.size(); ++i)
            if (!TProgramRoad::click(elementButton(elements, asked.at(i), right || i > 0)))
                return false;
        return true;
    });
    for (TTopicCase &c : cases) {
        if (c.topic == 236 || c.topic == 241)
            c.spaceSubmits = true;
        if (c.topic == 221)
            c.reviewCheck = redMarkProblems;
        if (c.topic == 243)
            c.pressPlay = true;
        if (c.topic == 222 || c.topic == 243)
            c.submitsItself = true;
        // a row of answer buttons: the window keeps about its own size, not the large one of the score topics
        if (c.topic == 238 || c.topic == 239)
            c.questionCheck = [](TDrillForm *form) {
                const QSize size = form->size();
                return size.width() > 700 || size.height() > 450
                           ? QStringLiteral("the window is %1 x %2").arg(size.width()).arg(size.height())
                           : QString();
            };
    }
    return cases;
}

} // namespace

class tst_TopicRoad : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;
    QStringList m_unexpectedBoxes;
    QStringList m_verdicts;
    QStringList m_reviewProblems;

    TKorvunMain *window() const { return m_road.window(); }

    // Answers the modal windows of a practice: result pages (verdict kept,
    // Continue pressed), the retry offer (No), the professor's advice (No)
    // and message boxes (kept, default button).
    void driveModals(TModalDriver &driver, const QString &shotPrefix,
                     const std::function<QString(TResultPageMobile *, bool)> &reviewCheck = {})
    {
        driver.add([this, shotPrefix, reviewCheck](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page)
                return false;
            const QString verdict = page->verdictLabel()->text();
            m_verdicts << verdict;
            if (modal->windowTitle().trimmed().isEmpty())
                m_reviewProblems << QStringLiteral("the review window has no title");
            const QStringList names = TProgramRoad::noteNameProblems(page);
            if (!names.isEmpty())
                m_reviewProblems << QStringLiteral("note names: ") + names.join(QStringLiteral("; "));
            if (reviewCheck) {
                const QString problem = reviewCheck(page, verdict == QStringLiteral("Correct!"));
                if (!problem.isEmpty())
                    m_reviewProblems << problem;
            }
            TProgramRoad::waitForSteadySize(modal);
            TProgramRoad::screenshot(modal, shotPrefix + QStringLiteral("-review-%1").arg(m_verdicts.size()));
            TProgramRoad::clickSoon(page->defaultButton());
            return true;
        });
        driver.declineRetryAndAdvice();
        driver.answerBoxes(&m_unexpectedBoxes, QStringLiteral("Practice Score"));
        // the microphone set-up of a singing topic, left as it is
        driver.add([](QWidget *modal) {
            if (!modal->inherits("TfrmMicSetup"))
                return false;
            QTimer::singleShot(0, modal, [modal] { modal->close(); });
            return true;
        });
    }

    // Sounds started so far: MIDI played, or recorded sound (library media)
    // through the audio system.
    int m_plays = 0;

    // Waits until the window takes an answer; played: a sound started since
    // playsBefore (the question plays after the window's pause).
    bool questionReady(TDrillForm *form, int playsBefore, bool *played, bool waitForPlay = true)
    {
        QPushButton *submit = form->findChild<QPushButton *>(QStringLiteral("btnDrillSubmit"));
        const bool ready = TProgramRoad::waitFor(
            [&] { return form->waitingForAnswer && submit && submit->isEnabled() && !QApplication::activeModalWidget(); },
            30000);
        if (waitForPlay)
            TProgramRoad::waitFor([&] { return m_plays > playsBefore; }, 6000);
        *played = m_plays > playsBefore;
        return ready;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
        QVERIFY2(m_road.startProgram(m_road.student(), error), qPrintable(error));
        QVERIFY(m_road.practicePage());
        connect(TAudioSystem::instance()->midiPlay(), &TMidiPlay::MidiPlayStarted, this, [this] { ++m_plays; });
        connect(TAudioSystem::instance(), &TAudioSystem::wavePlayProgress, this, [this](uint, int) { ++m_plays; });
    }

    void topic_data()
    {
        QTest::addColumn<int>("topic");
        const QString group = qEnvironmentVariable("SELVANE_ROAD_GROUP");
        for (const TTopicCase &c : topicCases())
            if (group.isEmpty() || c.group == group)
                QTest::newRow(qPrintable(QString::number(c.topic))) << c.topic;
    }

    void topic()
    {
        QFETCH(int, topic);
        TTopicCase road;
        for (const TTopicCase &c : topicCases())
            if (c.topic == topic)
                road = c;
        const QString shot = QStringLiteral("topic-%1").arg(topic);
        m_unexpectedBoxes.clear();
        m_verdicts.clear();
        m_reviewProblems.clear();
        const int studentNum = m_road.student().userNum;
        const TRoadStats before = m_road.readStats(studentNum, topic);
        const int misplacedBefore = TProgramRoad::placementProblems().size();

        TLabelWidget *label = m_road.topicLabel(topic);
        QVERIFY2(label && label->isVisibleTo(m_road.practicePage()), "the topic is not on the practice page");
        TModalDriver driver;
        driveModals(driver, shot, road.reviewCheck);
        QWidget *choose = m_road.openLevelChoice(topic);
        QVERIFY2(choose, qPrintable(m_unexpectedBoxes.join(QLatin1Char('\n'))));
        TProgramRoad::waitForSteadySize(choose);
        TProgramRoad::screenshot(choose, shot + QStringLiteral("-levels"));
        int plays = m_plays;
        TDrillForm *form = m_road.startLevel(choose, 0, road.failsToOpen.isEmpty() ? 30000 : 10000);
        if (!road.failsToOpen.isEmpty())
            QEXPECT_FAIL("", qPrintable(road.failsToOpen), Abort);
        QVERIFY2(form, qPrintable(m_unexpectedBoxes.join(QLatin1Char('\n'))));
        TDrill *drill = form->drill;
        QVERIFY(drill && drill->topic && drill->topic->topicNum == topic);
        bool played = false;
        QVERIFY2(questionReady(form, plays, &played), qPrintable(m_unexpectedBoxes.join(QLatin1Char('\n'))));
        TProgramRoad::screenshot(form, shot + QStringLiteral("-question"));
        if (road.questionCheck) {
            const QString problem = road.questionCheck(form);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        if (road.pressPlay) {
            QVERIFY2(!played, "the extract played before Play was pressed");
            QVERIFY(TProgramRoad::click(form->findChild<QPushButton *>(QStringLiteral("btnDrillSubmit"))));
            played = TProgramRoad::waitFor([&] { return m_plays > plays; }, 6000);
        }
        // a sung topic stops at the microphone before its question plays
        QVERIFY2(played || road.sung, "the question did not play");

        if (road.answer) {
            if (!road.expectedFail.isEmpty())
                QEXPECT_FAIL("", qPrintable(road.expectedFail), Abort);
            QPushButton *submit = form->findChild<QPushButton *>(QStringLiteral("btnDrillSubmit"));
            // the right answer, then a wrong one to the next question
            for (bool right : {true, false}) {
                const int pages = m_verdicts.size();
                plays = m_plays;
                QVERIFY2(road.answer(form, form->drill, right),
                         right ? "the right answer could not be given" : "a wrong answer could not be given");
                if (road.spaceSubmits) {
                    // the key goes where the focus is after the mouse chose the answer
                    QWidget *focus = form->focusWidget() ? form->focusWidget() : form;
                    QTest::keyClick(focus, Qt::Key_Space);
                } else if (!road.submitsItself) {
                    QVERIFY(TProgramRoad::click(submit));
                }
                QVERIFY2(TProgramRoad::waitFor([&] { return m_verdicts.size() > pages; }, 30000),
                         qPrintable(QStringLiteral("no review; ") + m_unexpectedBoxes.join(QLatin1Char('\n'))));
                QCOMPARE(m_verdicts.last() == QStringLiteral("Correct!"), right);
                if (right)
                    QVERIFY2(questionReady(form, plays, &played, !road.pressPlay),
                             qPrintable(m_unexpectedBoxes.join(QLatin1Char('\n'))));
            }
            TProgramRoad::waitFor([] { return !QApplication::activeModalWidget(); }, 10000);
        }
        form->close();
        QVERIFY(TProgramRoad::waitFor([&] { return window()->mainPages()->navigationEnabled(); }, 20000));
        if (road.sung)
            m_unexpectedBoxes = m_unexpectedBoxes.filter(QRegularExpression(QStringLiteral("^(?!.*No microphone is set up)"),
                                                                            QRegularExpression::DotMatchesEverythingOption));
        QVERIFY2(m_unexpectedBoxes.isEmpty(), qPrintable(m_unexpectedBoxes.join(QLatin1Char('\n'))));
        QVERIFY2(m_reviewProblems.isEmpty(), qPrintable(m_reviewProblems.join(QLatin1Char('\n'))));
        // the boxes met, the score box of the closed window too, stand over their windows
        const QStringList misplaced = TProgramRoad::placementProblems().mid(misplacedBefore);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));
        if (!road.answer)
            QSKIP(qPrintable(road.unanswered));
        const TRoadStats stats = m_road.readStats(studentNum, topic);
        QCOMPARE(stats.attempted - before.attempted, 2);
        QCOMPARE(stats.correct - before.correct, 1);
    }

    // A topic that failed half-way leaves its windows: closed, so that the
    // next topic starts from the practice page. Every window that comes up
    // meanwhile (the review, the retry offer, the score box of the closed
    // drill window) is answered, again after a second if it stays.
    void cleanup()
    {
        QStringList answered;
        QPointer<QWidget> last;
        QElapsedTimer since;
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || (modal == last && since.elapsed() < 1000))
                return;
            last = modal;
            since.start();
            auto *box = qobject_cast<QMessageBox *>(modal);
            answered << (box ? box->windowTitle() + QStringLiteral(": ") + box->text()
                             : QString::fromLatin1(modal->metaObject()->className()));
            QTimer::singleShot(0, modal, [modal] { answerModal(modal); });
        });
        answering.start(50);
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *form = qobject_cast<TDrillForm *>(widget))
                if (form->isVisible())
                    form->close();
        if (QWidget *choose = TProgramRoad::findVisible("TfrmLevelSyllabusChoose"))
            choose->close();
        const bool back = TProgramRoad::waitFor(
            [this] { return window()->mainPages()->navigationEnabled() && !QApplication::activeModalWidget(); },
            30000);
        if (!answered.isEmpty())
            qWarning("cleanup answered: %s", qPrintable(answered.join(QStringLiteral("; "))));
        if (!back)
            qWarning("cleanup: the practice page did not come back");
    }

    void cleanupTestCase() { m_road.stopProgram(); }
};

SELVANE_ROAD_TEST_MAIN(tst_TopicRoad)

#include "tst_topicroad.moc"
