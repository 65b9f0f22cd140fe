// A teacher's road through the notation editor: open it from the
// administration menu, set the metre and tempo, enter a two-bar melody with
// the palette keys and the mouse, save it, start again and import it back.

#include <QtTest>
#include <QAbstractButton>
#include <QAction>
#include <QToolButton>
#include <QApplication>
#include <QLabel>
#include <QStackedWidget>

#include "admin/adminmanager.h"
#include "admin/adminregistry.h"
#include "admin/notation/notationeditor.h"
#include "app/dispatch.h"
#include "app/mainpages.h"
#include "app/programwiring.h"
#include "notation/editor/labelseditor.h"
#include "notation/editor/notation.h"
#include "notation/editor/notationeditorsettings.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "notation/notationdefs.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "sound/sources/midiinstruments.h"
#include "tests/app/shelltestenv.h"
#include "tests/support/firebirdfixture.h"
#include "theory/instruments.h"
#include "theory/key.h"
#include "theory/timesig.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"
#include "widgets/toolbartempo.h"

namespace {

// The folder macro is joined to the text at compile time. The name "settings" gives
// screenshots/notationeditor-settings.png under it.
QString shotPath(const QString &name)
{
    return QStringLiteral(SELVANE_BINARY_DIR "/screenshots/notationeditor-%1.png").arg(name);
}

// Creates the folder when needed; mkpath also succeeds if it exists. False means that the picture
// could not be written.
bool saveShot(QWidget *w, const QString &name)
{
    QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
    return w->grab().save(shotPath(name));
}

// Texts a user must never see: designer leftovers and object names.
QStringList leftovers(QWidget *root)
{
    QStringList found;
    // Looks only at widgets visible at the moment of the call, so a window has to be shown before
    // it is searched.
    auto check = [&](QWidget *w, const QString &text) {
        if (!w->isVisible() || text.isEmpty())
            return;
        for (const char *bad : {"TextLabel", "PLACEHOLDER", "SET THIS"})
            if (text.contains(QLatin1String(bad)))
                found << QStringLiteral("%1: %2").arg(w->objectName(), text);
        const QString name = w->objectName();
        // A name counts as code when it starts with btn or label, or has a capital or underscore
        // after its first character. NumBars does because of its B; Tempo does not, so a button
        // reading "Tempo" may also be named so. The offset of 0 keeps an empty name from starting
        // past its end.
        const bool codeLike = name.startsWith(QLatin1String("btn")) || name.startsWith(QLatin1String("label"))
                              || std::any_of(name.begin() + (name.isEmpty() ? 0 : 1), name.end(),
                                             [](QChar c) { return c.isUpper() || c == QLatin1Char('_'); });
        if (!name.isEmpty() && text == name && codeLike)
            found << QStringLiteral("object name shown: %1").arg(text);
    };
    for (QLabel *l : root->findChildren<QLabel *>())
        check(l, l->text());
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        check(b, b->text());
    return found;
}

// One note or rest, reduced to what the test compares. Bars count from 0 and a duration of 4 is a
// quarter, 2 a half; dots are not kept.
struct TNoteSeen {
    int bar;
    int duration;
    bool rest;
};

// Reads the first voice of the first part, rests included. A score without parts gives an empty
// list, and a bar without that voice adds nothing.
QList<TNoteSeen> notesOf(const TNotationScore &score)
{
    QList<TNoteSeen> out;
    const TNotationPart *part = score.partAt(0);
    for (int m = 0; part && m < part->count(); ++m) {
        const TNotationVoice *v = part->measureAt(m)->voiceAt(0);
        for (int e = 0; v && e < v->count(); ++e)
            out.append({m, v->event(e)->duration, v->event(e)->rest});
    }
    return out;
}

// A half note in the second bar reads "1:2", a half rest there "1:2r".
QString describe(const QList<TNoteSeen> &notes)
{
    QStringList parts;
    for (const TNoteSeen &n : notes)
        parts << QStringLiteral("%1:%2%3").arg(n.bar).arg(n.duration).arg(n.rest ? "r" : "");
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Takes the editor through one long scenario in the real main window pages, opened by the same
// dispatch as the menu. The setup loads the reference data, answers message boxes with Yes and
// lets every form open. The test then sets the score up in its dialog, enters notes through
// enterNote, saves, clears and imports the file, and compares the notes before and after. Its
// steps build on each other, so their order matters: the file must exist before the import, and
// the one expected message depends on what was saved before.
class TestNotationEditorRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void teacherWritesSavesAndReopensAMelody();

private:
    void enterNote(TNotation *w, int bar, int paletteKey);

    TFirebirdFixture fixture;
    std::unique_ptr<TAppSession> session;
    // Declared before the pages and the dispatch, which hold pointers to it, so it is destroyed
    // after them.
    QWidget window;
    std::unique_ptr<TMainPages> pages;
    std::unique_ptr<TFormDispatch> dispatch;
    QStringList boxes;
};

void TestNotationEditorRoad::initTestCase()
{
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    session.reset(new TAppSession(false));
    session->mainDatabase() = fixture.database();
    TTaskResult r;
    QVERIFY2(programSettings()->loadFromDatabase(r, fixture.database()), qPrintable(r.text()));
    // Set after the settings are loaded, so that 1 stands whatever the load has read.
    programSettings()->appNum = 1;
    // Each load has to succeed: when initTestCase fails, Qt Test runs none of the test functions.
    QVERIFY2(timeSigData().readDB(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(tonalityData().load(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(TInstrumentData::instance().load(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(loadMidiInstruments(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(loadMidiDrums(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(TAdminManager::instance()->load(r, fixture.database(), 1), qPrintable(r.text()));
    registerProgramParts();
    // Yes lets a question about discarding changes go ahead, and the text is kept so the test can
    // tell which questions were asked.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        boxes << box.title + QStringLiteral(": ") + box.text;
        return QMessageBox::Yes;
    });
    window.resize(1100, 820);
    pages.reset(new TMainPages(session.get(), &window));
    pages->setNavigationEnabled(true);
    pages->resize(window.size());
    dispatch.reset(new TFormDispatch(session.get(), &window, pages.get()));
    // Stands in for the main window's answers: every form may be used and its information always
    // counts as loaded, so opening the editor depends on neither.
    TFormDispatch::TWindowHooks hooks;
    hooks.mayUse = [](int, qulonglong) { return true; };
    hooks.loadInformation = [](int) { return true; };
    dispatch->setHooks(hooks);
    window.show();
}

void TestNotationEditorRoad::cleanupTestCase()
{
    // The file dialog hook refers to locals of the test function and the box hook to this object,
    // so neither may stay installed.
    setMessageBoxHook({});
    setFileDialogHook({});
    // The dispatch was given a pointer to the pages, so it goes first.
    dispatch.reset();
    pages.reset();
}

// Picks the value on the palette by its key, then clicks the middle of the
// staff just after the bar's last note (rests fill the rest of the bar and
// give way to new notes): the prompt follows the mouse there.
void TestNotationEditorRoad::enterNote(TNotation *w, int bar, int paletteKey)
{
    QTest::keyClick(w->canvas(), Qt::Key(paletteKey), Qt::KeypadModifier);
    // Ticks taken by the notes ahead of the bar's first rest, which is where the next note
    // belongs. After two quarters this is half of NOTATION_WHOLE_TICKS; in an empty bar it is 0.
    int filled = 0;
    if (const TNotationMeasure *m = w->partAt(0)->measureAt(bar))
        if (const TNotationVoice *v = m->voiceAt(0))
            for (int e = 0; e < v->count() && !v->event(e)->rest; ++e)
                filled += durationTicks(v->event(e)->duration, v->event(e)->dotCount, NOTATION_WHOLE_TICKS);
    // Only the first system is searched, so the bar must be on it.
    const int y = (w->systemTop(0) + w->systemBottom(0)) / 2;
    int chosen = -1;
    // Tries each pixel column from the left until the prompt stands in the wanted bar at the
    // wanted tick. The position is thus found from the editor's own answer, and no layout
    // measurements are fixed in the test.
    for (int x = 0; x < w->canvas()->width() && chosen < 0; ++x) {
        w->mouseMove(x, y);
        if (w->hover.bar && w->hover.barIndex == bar && w->prompt->visible && w->prompt->tick == filled)
            chosen = x;
    }
    QVERIFY2(chosen >= 0, qPrintable(QStringLiteral("no place after tick %1 of bar %2").arg(filled).arg(bar)));
    // The search called the notation's handler directly; the move and click now go through the
    // canvas as real mouse events at the place found.
    QTest::mouseMove(w->canvas(), QPoint(chosen, y));
    QTest::mouseClick(w->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(chosen, y));
}

void TestNotationEditorRoad::teacherWritesSavesAndReopensAMelody()
{
    // the administration menu offers the editor
    const TAdminMenuItem *entry = nullptr;
    // A lambda cannot call itself by name, so it is kept in a std::function to walk the submenus.
    // The item is found by its number, and its caption is compared separately.
    std::function<void(const QList<TAdminMenuItem *> &)> find = [&](const QList<TAdminMenuItem *> &items) {
        for (const TAdminMenuItem *item : items) {
            if (item->menuId == 403)
                entry = item;
            find(item->children);
        }
    };
    find(TAdminManager::instance()->menuItems());
    QVERIFY(entry);
    QCOMPARE(entry->caption, QStringLiteral("Notation Editor"));
    dispatch->adminFormShow(entry->formId, entry->tabIndex, 0);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    TNotationEditorUser *page = window.findChild<TNotationEditorUser *>();
    QVERIFY(page);
    QVERIFY(page->isVisible());
    TNotation *w = page->notation();

    // score settings: 3/4, two bars, tempo 100
    bool settingsSeen = false;
    // Queued before the click, because the modal dialog runs its own event loop and the click
    // returns only when it is closed. The timer fires inside that loop. If no dialog is open,
    // settingsSeen stays false and the test fails below.
    QTimer::singleShot(0, [&]() {
        auto *dialog = qobject_cast<TNotationEditorSettings *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        settingsSeen = true;
        // Entries are picked by their stored value, not their text. A value that is not offered
        // gives index -1, and the comparisons after the dialog show it.
        dialog->TimeSig->setCurrentIndex(dialog->TimeSig->findData(int(TTimeSigClass::ts34)));
        dialog->NumBars->setCurrentIndex(dialog->NumBars->findData(2));
        dialog->tempo->combo()->setCurrentIndex(dialog->tempo->combo()->findData(100));
        saveShot(dialog, QStringLiteral("settings"));
        // Leftover texts in this dialog are only logged; those in the editor page and the labels
        // editor fail the test.
        const QStringList bad = leftovers(dialog);
        if (!bad.isEmpty())
            qWarning() << bad;
        dialog->close();
    });
    QTest::mouseClick(page->btnSettings, Qt::LeftButton);
    QVERIFY(settingsSeen);
    QCOMPARE(w->defaultTimeSig, int(TTimeSigClass::ts34));
    QCOMPARE(w->barCount(), 2);
    QCOMPARE(w->tempo, 100);

    // the melody: three quarters, then a half and a quarter
    w->setFocus();
    // Key 4 picks a quarter and key 5 a half. Each bar adds up to three quarters and is full, so
    // no rest is left in the list compared below.
    enterNote(w, 0, Qt::Key_4);
    enterNote(w, 0, Qt::Key_4);
    enterNote(w, 0, Qt::Key_4);
    enterNote(w, 1, Qt::Key_5);
    enterNote(w, 1, Qt::Key_4);
    const QList<TNoteSeen> entered = notesOf(*w);
    QCOMPARE(describe(entered), QStringLiteral("0:4 0:4 0:4 1:2 1:4"));
    QVERIFY(w->modified);
    QVERIFY(saveShot(page, QStringLiteral("entered")));
    QVERIFY2(leftovers(page).isEmpty(), qPrintable(leftovers(page).join('\n')));

    // Save As... as a ".korml"
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("melody.korml"));
    QStringList dialogs;
    // Gives the same path to the save and the later import, and records the titles to show which
    // dialog was asked for.
    setFileDialogHook([&](const QString &title, const QString &, const QString &, bool) {
        dialogs << title;
        return path;
    });
    page->actionSaveAsXML->trigger();
    QCOMPARE(dialogs, QStringList{QStringLiteral("Save as notation file")});
    QVERIFY(QFile::exists(path));
    // Saving clears the mark, so New has no changes to ask about.
    QVERIFY(!w->modified);

    // New, then Import the file
    int modalClosed = 0;
    // New opens a modal window too, so its closing is queued before the action is triggered.
    QTimer::singleShot(0, [&]() {
        if (QWidget *m = QApplication::activeModalWidget()) {
            ++modalClosed;
            m->close();
        }
    });
    page->actionNew->trigger();
    QCOMPARE(modalClosed, 1);
    QCOMPARE(notesOf(*w).size(), 0);
    // Created after New, so it records only the titles set by the import.
    QSignalSpy titles(page, &TAdminPage::setFormTitle);
    page->actionOpenXML->trigger();
    QCOMPARE(dialogs.last(), QStringLiteral("Open file"));
    QCOMPARE(describe(notesOf(*w)), describe(entered));
    QCOMPARE(w->defaultTimeSig, int(TTimeSigClass::ts34));
    // The metre has to come back in the second bar itself, not only as the score's default.
    QCOMPARE(w->barAt(1)->timeSignature, int(TTimeSigClass::ts34));
    QCOMPARE(w->tempo, 100);
    QCOMPARE(titles.last().first().toString(), QStringLiteral("melody.korml"));
    QVERIFY(!w->modified);
    QVERIFY(w->partAt(0)->editable);
    QVERIFY(saveShot(page, QStringLiteral("reopened")));
    // the new score's settings count as a change: Import asks first (answered Yes)
    QCOMPARE(boxes, QStringList{QStringLiteral("Selvane: The notation has been modified.  Are you sure you wish to "
                                               "discard the changes?")});

    // the measure labels editor, as a score editor would show it
    TLabelsEditor labels(page);
    TNotationLabelList list;
    list.append()->text = QStringLiteral("Allegretto");
    list.append()->text = QStringLiteral("dolce");
    labels.setLabels(list);
    // Shown before the search for leftovers, which passes over widgets that are not visible.
    labels.show();
    QVERIFY(QTest::qWaitForWindowExposed(&labels));
    QVERIFY(saveShot(&labels, QStringLiteral("labels")));
    QVERIFY2(leftovers(&labels).isEmpty(), qPrintable(leftovers(&labels).join('\n')));
}

SELVANE_SHELL_TEST_MAIN(TestNotationEditorRoad)
#include "tst_notationeditor.moc"
