/*
 * Exercises the notation editor, both as an admin page and hosted in a form of its own, through
 * its buttons, menus and palettes. initTestCase() loads the program-wide tables for settings, time
 * signatures, keys and instruments from a Firebird database once, before any editor is built.
 * Message boxes and file dialogs are diverted to hooks: boxes and dialogs record what was asked,
 * while answer and chosenPath supply the reply. Tests usually build a page with makePage(), load a
 * small score from twoBarDocument(), act on it, and compare the notation's state with the recorded
 * questions and the files written.
 */
#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "admin/adminformgeneric.h"
#include "admin/adminregistry.h"
#include "admin/notation/notationeditor.h"
#include "notation/editor/notation.h"
#include "notation/editor/notationeditorsettings.h"
#include "notation/editor/notepalette.h"
#include "notation/io/notationdocument.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "notation/symbols/part.h"
#include "notation/symbols/prompt.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "sound/sources/midiinstruments.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/schoolswitches.h"
#include "theory/instruments.h"
#include "theory/key.h"
#include "theory/timesig.h"
#include "leveleditors/jazchoprobuttons.h"
#include "leveleditors/selectscaledegree.h"
#include "theory/chord.h"
#include "widgets/buttongroup.h"
#include "widgets/chords/choprobuttons.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"
#include "widgets/instruments/playcontrols.h"

namespace {

// Closes whatever modal dialog the next event-loop turn finds (the score settings).
void closeNextModal(int *closed = nullptr)
{
    // The timer has to be started before the call that opens the dialog, because that call blocks;
    // the shot then fires inside the dialog's own event loop. With no modal window up nothing is
    // closed and the counter stays put, so a count of 1 proves that a dialog appeared. The counter
    // must outlive the timer.
    QTimer::singleShot(0, [closed]() {
        if (QWidget *w = QApplication::activeModalWidget()) {
            w->close();
            if (closed)
                ++*closed;
        }
    });
}

// Builds a score of two measures in either case: with a pick-up, a short C and then a full E;
// without one, a full E and then a full G. The part is marked as not editable and the play mode is
// "Part", so tests can tell the document's own values from those the editor sets.
QByteArray twoBarDocument(bool pickUp)
{
    QByteArray doc = "<notation version=\"2\" play-mode=\"Part\"";
    if (pickUp)
        doc += " anacrusis-length=\"2400\"";
    doc += "><parts><part editable=\"no\" part-name=\"Flute\">";
    if (pickUp)
        doc += "<measure><voice><event duration=\"4\"><note note-name=\"C\"/></event></voice></measure>";
    doc += "<measure><voice><event duration=\"1\"><note note-name=\"E\"/></event></voice></measure>";
    if (!pickUp)
        doc += "<measure><voice><event duration=\"1\"><note note-name=\"G\"/></event></voice></measure>";
    return doc + "</part></parts></notation>";
}

// Returns false when the picture can't be written. The images are for looking at and are not
// compared with anything.
bool saveShot(QWidget *w, const QString &name)
{
    QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
    return w->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/%1.png").arg(name));
}

} // namespace

// Lets a QVariant hold this pointer type, which is how QSignalSpy stores signal arguments and how
// the chord tests get the symbol back with value().
Q_DECLARE_METATYPE(TNotationBarChord *)

class TestNotationEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void registration();
    void fileMenuByApplication_data();
    void fileMenuByApplication();
    void editModes_data();
    void editModes();
    void deleteBarTool();
    void clearNotesActsOnce();
    void figuredChordWithoutSymbol();
    void chordSymbolsOnTheScore();
    void jazzChordFromThePalette();
    void settingsMarkModified();
    void saveRunsSaveAs_data();
    void saveRunsSaveAs();
    void savedDocumentAndTitles();
    void failedWriteKeepsModified();
    void discardQuestions();
    void failedImportKeepsDocument();
    void importListsWhatWasReadDifferently();
    void saveToLibrary();
    void saveToLibraryAsTheSchoolAllows_data();
    void saveToLibraryAsTheSchoolAllows();
    void notationBlobAsSaved();
    void ctrlSByPlace();
    void hostedEditor();

private:
    TNotationEditorUser *makePage();
    QPoint barPoint(TNotation *w, int barIndex);

    TFirebirdFixture fixture;
    TAppSession session{false};
    QList<TMessageBoxRecord> boxes;
    // The reply to each box, whatever buttons it offers, so a test sets it before the step that
    // asks.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QStringList dialogs;
    // The path that a file dialog returns; empty stands for a cancelled dialog, which is the state
    // init() leaves.
    QString chosenPath;
    QScopedPointer<TNotationEditorUser> page;
};

// Each loader reports its failure through r, and the text is printed if the check fails. Chord
// data is not among the tables loaded here, so the jazz test loads it for itself.
void TestNotationEditor::initTestCase()
{
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    session.mainDatabase() = fixture.database();
    TTaskResult r;
    QVERIFY2(programSettings()->loadFromDatabase(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(timeSigData().readDB(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(tonalityData().load(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(TInstrumentData::instance().load(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(loadMidiInstruments(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(loadMidiDrums(r, fixture.database()), qPrintable(r.text()));
    TNotationDocument::install();
    registerNotationEditorPage();
}

void TestNotationEditor::init()
{
    boxes.clear();
    dialogs.clear();
    answer = QMessageBox::Ok;
    chosenPath.clear();
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r;
        return answer;
    });
    setFileDialogHook([this](const QString &title, const QString &start, const QString &filter, bool save) {
        // One string keeps title, start path, filter and direction, separated by bars, so a test
        // can compare a whole dialog at once or just its beginning.
        dialogs << QStringLiteral("%1|%2|%3|%4").arg(title, start, filter, save ? QStringLiteral("save")
                                                                                : QStringLiteral("open"));
        return chosenPath;
    });
    // Starts each test without a library, so a save to the library fails until a test installs a
    // saver.
    TNotationEditorUser::setLibrarySaver({});
}

void TestNotationEditor::cleanup()
{
    // The page goes first, while the hooks are still in place, so a question raised as it closes
    // would not open a real dialog.
    page.reset();
    setMessageBoxHook({});
    setFileDialogHook({});
    TNotationEditorUser::setLibrarySaver({});
}

// The test object keeps ownership; the returned pointer is good until the next makePage() or
// cleanup(). The page is shown because several checks use isVisible(), which is false for the
// children of a hidden window, and because clicks need a laid-out score.
TNotationEditorUser *TestNotationEditor::makePage()
{
    page.reset(new TNotationEditorUser(ADMIN_NOTATION_EDITOR, &session));
    page->resize(900, 700);
    page->show();
    return page.data();
}

// Finds a clickable point by asking the score itself: the mouse is moved along the middle of the
// first system in steps of 3 pixels until the hover reports the wanted bar. Returns (-1, -1) if
// the bar isn't found there, which callers can test with x() >= 0. The hover is left on the bar
// that was found.
QPoint TestNotationEditor::barPoint(TNotation *w, int barIndex)
{
    const int y = (w->systemTop(0) + w->systemBottom(0)) / 2;
    for (int x = 0; x < w->canvas()->width(); x += 3) {
        w->mouseMove(x, y);
        if (w->hover.bar && w->hover.barIndex == barIndex)
            return QPoint(x, y);
    }
    return QPoint(-1, -1);
}

void TestNotationEditor::registration()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(ADMIN_NOTATION_EDITOR);
    QVERIFY(factory);
    QCOMPARE(factory->name(), QStringLiteral("notation"));
    QCOMPARE(QString::fromLatin1(factory->caption()), QStringLiteral("Notation"));
    // Created without a parent, so the test has to own the page and the smart pointer deletes it.
    std::unique_ptr<TAdminPage> created(factory->create(&session, nullptr));
    QCOMPARE(created->helpPath(), QStringLiteral("/main/notation.html"));
    // The help path depends on the page number: a number other than the admin notation page, 7
    // here, leads to the general editor help.
    TNotationEditorUser other(7, &session);
    QCOMPARE(other.helpPath(), QStringLiteral("/general/notation_editor.html"));
    // a new page holds one editable "Piano" part and one bar, unmodified, untitled
    auto *p = static_cast<TNotationEditorUser *>(created.get());
    QCOMPARE(p->notation()->partCount(), 1);
    QCOMPARE(p->notation()->partAt(0)->partName, QStringLiteral("Piano"));
    QVERIFY(p->notation()->partAt(0)->editable);
    QCOMPARE(p->notation()->barCount(), 1);
    QVERIFY(!p->notation()->modified);
    QVERIFY(p->btnHelp->isHidden());
}

void TestNotationEditor::fileMenuByApplication_data()
{
    // The readable save entry is expected for application numbers 0 and 3 and missing for 1 and 2.
    QTest::addColumn<int>("app");
    QTest::addColumn<bool>("readable");
    QTest::newRow("maker's edition") << 0 << true;
    QTest::newRow("this program") << 1 << false;
    QTest::newRow("sibling") << 2 << false;
    QTest::newRow("both programs") << 3 << true;
}

void TestNotationEditor::fileMenuByApplication()
{
    QFETCH(int, app);
    QFETCH(bool, readable);
    const int kept = programSettings()->appNum;
    // The number is changed only while the page is built, because the menu is put together then.
    // It is restored before the first check, so a failure can't leave it changed for other tests.
    programSettings()->appNum = app;
    TNotationEditorUser *p = makePage();
    programSettings()->appNum = kept;
    QStringList texts;
    for (QAction *a : p->fileMenu()->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QStringList expected{QStringLiteral("New"), QStringLiteral("Import"), QStringLiteral("-"),
                         QStringLiteral("Save to Library"), QStringLiteral("-")};
    if (readable)
        expected << QStringLiteral("Save As... (readable)");
    expected << QStringLiteral("Save As...") << QStringLiteral("Export Music XML...");
    QCOMPARE(texts, expected);
    QCOMPARE(p->btnMiscFile->menu(), p->fileMenu());
}

void TestNotationEditor::editModes_data()
{
    // Each row gives an entry's place in the mode box, its text, the mouse mode it must set, and
    // which palette goes with it. The note palette and the chord palettes are never expected
    // together, and "Select to play" shows neither.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("notePalette");
    QTest::addColumn<int>("chordPage");  // -1: no chord palette
    QTest::newRow("notate") << 0 << "Notate" << 4 << true << -1;
    QTest::newRow("single notes") << 1 << "Notate - single notes" << 3 << true << -1;
    QTest::newRow("figured") << 2 << "Chord symbols - figured" << 14 << false << 0;
    QTest::newRow("jazz") << 3 << "Chord symbols - jazz" << 15 << false << 1;
    QTest::newRow("select to play") << 4 << "Select to play" << 10 << false << -1;
}

void TestNotationEditor::editModes()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(bool, notePalette);
    QFETCH(int, chordPage);
    TNotationEditorUser *p = makePage();
    QCOMPARE(p->editMode->count(), 5);
    QCOMPARE(p->editMode->itemText(index), text);
    p->editMode->setCurrentIndex(index);
    QCOMPARE(p->notation()->mouseMode, mode);
    QCOMPARE(p->notePaletteGroup->isVisible(), notePalette);
    QCOMPARE(p->chordPalettes->isVisible(), chordPage >= 0);
    if (chordPage >= 0) {
        QCOMPARE(p->chordPalettes->currentIndex(), chordPage);
        // chord modes disable both bar tools and the palette
        QVERIFY(!p->btnDeleteBar->isEnabled());
        QVERIFY(!p->btnDeleteClear->isEnabled());
        QVERIFY(!p->notePalette->isEnabled());
    } else {
        QVERIFY(p->btnDeleteClear->isEnabled());
    }
}

// The delete tool works in two steps: the button arms it and the next click on the score picks the
// bar. A refused bar leaves the tool armed, while a deleted one puts it away.
void TestNotationEditor::deleteBarTool()
{
    TNotationEditorUser *p = makePage();
    TNotation *w = p->notation();
    // loadFromData() returns its error text, so an empty string means that the score was read.
    QCOMPARE(w->loadFromData(twoBarDocument(true)), QString());
    // The score was loaded straight into the notation and not through the page, so the buttons
    // have to be told to look at it again.
    p->updateButtons();
    QCOMPARE(w->barCount(), 2);
    QVERIFY2(!p->btnDeleteBar->isEnabled(), "a pick-up and one full bar");

    // Inserting makes three bars, the pick-up and two full ones. Now one full bar can go and
    // another remains, so the button becomes available.
    QTest::mouseClick(p->btnInsertBar, Qt::LeftButton);
    QCOMPARE(w->barCount(), 3);
    QVERIFY(w->modified);
    QVERIFY(p->btnDeleteBar->isEnabled());

    QTest::mouseClick(p->btnDeleteBar, Qt::LeftButton);
    QCOMPARE(w->mouseMode, int(nmmSelectToDelete));
    QVERIFY(!p->btnSettings->isEnabled() || !p->btnDeleteBar->isCheckable());
    // Bar 0 is the pick-up. Clicking it brings a box and changes nothing; the mode is still the
    // deleting one, so the user can pick another bar without pressing the button again.
    const QPoint pickUp = barPoint(w, 0);
    QVERIFY(pickUp.x() >= 0);
    QTest::mouseClick(w->canvas(), Qt::LeftButton, Qt::NoModifier, pickUp);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Delete Bar"));
    QCOMPARE(boxes.first().text, QStringLiteral("You cannot delete the pick-up, or compensating bars.\n"
                                                "Use Settings to change the anacrusis."));
    QCOMPARE(w->barCount(), 3);
    QCOMPARE(w->mouseMode, int(nmmSelectToDelete));

    // Bar 2 is the last of the three and an ordinary one, so it is deleted without a question: the
    // count falls to 2, no second box is added and normal editing returns.
    const QPoint ordinary = barPoint(w, 2);
    QVERIFY(ordinary.x() >= 0);
    QTest::mouseClick(w->canvas(), Qt::LeftButton, Qt::NoModifier, ordinary);
    QCOMPARE(w->barCount(), 2);
    QCOMPARE(w->mouseMode, int(nmmEditingChords));
    QCOMPARE(boxes.size(), 1);
}

// The clear tool serves for a single click. While it is armed the mode box and the delete tool are
// locked, so the mode can't change underneath it.
void TestNotationEditor::clearNotesActsOnce()
{
    TNotationEditorUser *p = makePage();
    TNotation *w = p->notation();
    QCOMPARE(w->loadFromData(twoBarDocument(false)), QString());
    // The document's part is not editable, so it is opened for editing before the tool is used on
    // its notes.
    w->setAllPartsEditable(true);
    p->editMode->setCurrentIndex(1);
    QTest::mouseClick(p->btnDeleteClear, Qt::LeftButton);
    QVERIFY(p->btnDeleteClear->isChecked());
    QCOMPARE(w->mouseMode, int(nmmSelectToClear));
    QVERIFY(!p->editMode->isEnabled());
    QVERIFY(!p->btnDeleteBar->isEnabled());
    // One click on the second bar uses the tool up: the button is released, the mode box is free
    // again and the score is back to editing single notes, the entry chosen above.
    QTest::mouseClick(w->canvas(), Qt::LeftButton, Qt::NoModifier, barPoint(w, 1));
    QVERIFY(!p->btnDeleteClear->isChecked());
    QCOMPARE(w->mouseMode, int(nmmEditingNotes));
    QVERIFY(p->editMode->isEnabled());
}

// No symbol has been placed or selected, so a click in the palette has nothing to change. It must
// neither create a symbol nor mark the score as modified.
void TestNotationEditor::figuredChordWithoutSymbol()
{
    TNotationEditorUser *p = makePage();
    p->editMode->setCurrentIndex(2);
    QVERIFY(!p->notation()->modified);
    emit p->figuredPalette->chordClicked(1);
    QVERIFY(!p->notation()->modified);
    QCOMPARE(p->notation()->chordCount(0) + p->notation()->chordCount(1), 0);
}

// Places a figured chord symbol on the score, gives it a chord from the palette and clears it
// again. The score sends BarChordSelected for the new symbol, and the palette's clicks then act on
// that symbol.
void TestNotationEditor::chordSymbolsOnTheScore()
{
    TNotationEditorUser *p = makePage();
    TNotation *w = p->notation();
    QCOMPARE(w->loadFromData(twoBarDocument(false)), QString());
    p->editMode->setCurrentIndex(2);
    // The pointer type has to be registered before the spy is made, so that the spy can record the
    // signal's second argument.
    qRegisterMetaType<TNotationBarChord *>();
    QSignalSpy selected(w, &TNotation::BarChordSelected);
    // a click over an event column of bar 1 adds a figured chord symbol there
    QPoint at(-1, -1);
    // The score decides where a symbol may go, so every second pixel is tried until the prompt
    // appears over bar 1. The break leaves only the inner loop; the outer one ends because at.x()
    // is no longer negative.
    for (int y = w->systemTop(0); y < w->systemBottom(0) && at.x() < 0; y += 2)
        for (int x = 0; x < w->canvas()->width(); x += 2) {
            w->mouseMove(x, y);
            if (w->hover.barIndex == 1 && w->prompt->visible && w->prompt->duration == -8) {
                at = QPoint(x, y);
                break;
            }
        }
    QVERIFY(at.x() >= 0);
    QTest::mouseClick(w->canvas(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(selected.count(), 1);
    // The signal carries the bar index first and the symbol second.
    QCOMPARE(selected.first().first().toInt(), 1);
    auto *chord = selected.first().at(1).value<TNotationBarChord *>();
    QVERIFY(chord && !chord->jazz);
    QVERIFY(w->chordFrame(chord));
    QVERIFY(w->chordFrame(chord)->isVisible());
    // Adding the symbol may already have marked the score, so the mark is cleared to show that the
    // palette click sets it.
    w->setModified(false);
    emit p->figuredPalette->chordClicked(5);
    QCOMPARE(chord->chordNumber, 5);
    QVERIFY(w->modified);
    // The symbol's text comes from the palette's own text for that chord number, so the two have
    // to agree.
    QCOMPARE(chord->text, p->figuredPalette->chordText(5));
    QVERIFY(saveShot(p, QStringLiteral("notationeditor-figured")));
    // clearing the row removes the symbol and its frame
    emit p->figuredPalette->clearAll();
    QCOMPARE(w->chordCount(0), 0);
    QVERIFY(!w->chordFrame(chord));
}

void TestNotationEditor::jazzChordFromThePalette()
{
    TTaskResult r;
    // The palette offers chords from this table, so it is loaded before the page is built, and
    // refreshChordList() then has the page take up the loaded chords.
    QVERIFY2(TChordData::instance().load(r, fixture.database()), qPrintable(r.text()));
    TNotationEditorUser *p = makePage();
    p->refreshChordList();
    TNotation *w = p->notation();
    QCOMPARE(w->loadFromData(twoBarDocument(false)), QString());
    p->editMode->setCurrentIndex(3);
    QVERIFY(p->chordPalettes->isVisible());
    QCOMPARE(p->chordPalettes->currentWidget(), p->pageJazzPalette);
    qRegisterMetaType<TNotationBarChord *>();
    QSignalSpy selected(w, &TNotation::BarChordSelected);
    QPoint at(-1, -1);
    // The same search as for a figured symbol, but in bar 0; the chosen edit mode makes the new
    // symbol a jazz one.
    for (int y = w->systemTop(0); y < w->systemBottom(0) && at.x() < 0; y += 2)
        for (int x = 0; x < w->canvas()->width(); x += 2) {
            w->mouseMove(x, y);
            if (w->hover.barIndex == 0 && w->prompt->visible && w->prompt->duration == -8) {
                at = QPoint(x, y);
                break;
            }
        }
    QVERIFY(at.x() >= 0);
    QTest::mouseClick(w->canvas(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(selected.count(), 1);
    auto *chord = selected.first().at(1).value<TNotationBarChord *>();
    QVERIFY(chord && chord->jazz);
    // Takes the first button that is visible and has an id above 0, whatever chord it stands for,
    // because the id is what the symbol must receive as its chord number. The test thus does not
    // depend on the order of the chord table.
    QAbstractButton *button = nullptr;
    for (QAbstractButton *b : p->jazzPalette->buttonGroup()->buttons())
        if (b->isVisible() && p->jazzPalette->buttonGroup()->id(b) > 0) {
            button = b;
            break;
        }
    QVERIFY(button);
    w->setModified(false);
    QAbstractButton *tonicC = nullptr;
    for (QAbstractButton *b : p->jazzPalette->tonic()->findChildren<QAbstractButton *>())
        if (b->text() == QLatin1String("C"))
            tonicC = b;
    QVERIFY(tonicC);
    // The root is picked before the chord, so the chord click finds C as its tonic. The document
    // names no key, and C is expected to be stored as degree 1.
    QTest::mouseClick(tonicC, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(chord->chordNumber, p->jazzPalette->buttonGroup()->id(button));
    QCOMPARE(chord->jazzRootDegree, 1);
    QVERIFY(w->modified);
    QVERIFY2(!chord->text.isEmpty(), "the symbol shows its chord");
    QVERIFY(w->chordFrame(chord));
    QVERIFY(w->chordFrame(chord)->isVisible());
    // The frame drawn on the score must show the same text that the symbol holds.
    QCOMPARE(w->chordFrame(chord)->chord(), chord->text);
    QVERIFY(saveShot(p, QStringLiteral("notationeditor-jazz")));
}

// Opening the settings and closing them again is enough to mark the score as modified, even though
// nothing was changed in the dialog. The edit mode stays as it was.
void TestNotationEditor::settingsMarkModified()
{
    TNotationEditorUser *p = makePage();
    QVERIFY(!p->notation()->modified);
    int closed = 0;
    closeNextModal(&closed);
    QTest::mouseClick(p->btnSettings, Qt::LeftButton);
    QCOMPARE(closed, 1);
    QVERIFY(p->notation()->modified);
    QCOMPARE(p->notation()->mouseMode, int(nmmEditingChords));
}

void TestNotationEditor::saveRunsSaveAs_data()
{
    // The suggested name swaps another suffix for .korml, so melody.xml becomes melody.korml. A
    // name already ending in .KORML is kept and gets no second suffix.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("xml document") << "melody.xml" << "melody.korml";
    QTest::newRow("upper-case suffix") << "A.KORML" << "A.KORML";
}

// Save writes straight to the file only if its name ends in lower-case .korml; otherwise it goes
// through the Save As dialog. That is why the upper-case row still expects a dialog.
void TestNotationEditor::saveRunsSaveAs()
{
    QFETCH(QString, name);
    QFETCH(QString, suggested);
    TNotationEditorUser *p = makePage();
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(TNotationDocument::saveXmlFile(*p->notation(), path).isEmpty());
    p->openFile(path);
    QCOMPARE(p->fileName(), path);
    p->actionSaveXML->trigger();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first(), QStringLiteral("Save as notation file|%1|Notation files (*.korml);;All files (*.*)|save")
                                  .arg(dir.filePath(suggested)));
    // No path was chosen, so the dialog counts as cancelled and the page keeps its file name.
    QCOMPARE(p->fileName(), path);

    // a name ending in ".korml" saves without a dialog
    const QString korml = dir.filePath(QStringLiteral("b.korml"));
    p->setFileName(korml);
    p->notation()->setModified(true);
    p->actionSaveXML->trigger();
    // Still the one dialog from before: this save went directly to the file and cleared the
    // modified mark.
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(QFile::exists(korml));
    QVERIFY(!p->notation()->modified);
}

// Follows one score through opening, exporting and saving under a new name. An export leaves the
// title and the file name alone, while Save As changes both.
void TestNotationEditor::savedDocumentAndTitles()
{
    TNotationEditorUser *p = makePage();
    QSignalSpy titles(p, &TAdminPage::setFormTitle);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("tune.korml"));
    {
        // The file is made from a separate score, so the page's own notation has no part in it
        // before openFile().
        TNotationScore doc;
        QCOMPARE(doc.loadFromData(twoBarDocument(false)), QString());
        QVERIFY(TNotationDocument::saveBlobFile(doc, source).isEmpty());
    }
    p->openFile(source);
    QCOMPARE(titles.last().first().toString(), QStringLiteral("tune.korml"));
    // The document's play mode is put aside for the next save, while the editor plays in a mode of
    // its own. The part is likewise opened for editing although the file says it is not editable.
    QCOMPARE(p->keptPlayMode(), int(npmPart));
    QCOMPARE(p->notation()->playUnits, 15);
    QVERIFY(p->notation()->partAt(0)->editable);

    // The suggestion is the current name with the suffix .musicxml, in the current folder:
    // tune.korml becomes tune.musicxml.
    chosenPath = dir.filePath(QStringLiteral("export.xml"));
    p->actionExportMusicXML->trigger();
    QVERIFY(dialogs.last().startsWith(QStringLiteral("Save as music xml file|%1|MusicXML files (*.musicxml *.xml);;"
                                                     "Compressed MusicXML files (*.mxl);;All files (*.*)")
                                          .arg(dir.filePath(QStringLiteral("tune.musicxml")))));
    QVERIFY(QFile::exists(chosenPath));
    // an .mxl name makes a compressed archive of the same score
    chosenPath = dir.filePath(QStringLiteral("export.mxl"));
    p->actionExportMusicXML->trigger();
    {
        // Both exports are read back and compared as XML text, which shows that the archive and
        // the plain file hold the same score. The note comparison then ties them to the score in
        // the editor.
        TNotationScore plain, packed;
        QCOMPARE(plain.importMusicXmlFile(dir.filePath(QStringLiteral("export.xml"))), QString());
        QCOMPARE(packed.importMusicXmlCompressedFile(chosenPath, TKey(0, 0, true)), QString());
        QCOMPARE(TNotationDocument::toXml(packed), TNotationDocument::toXml(plain));
        QCOMPARE(packed.partAt(0)->measureAt(1)->voiceAt(0)->event(0)->note(0)->name,
                 p->notation()->partAt(0)->measureAt(1)->voiceAt(0)->event(0)->note(0)->name);
    }
    // After two exports the last title is still that of the opened file.
    QCOMPARE(titles.last().first().toString(), QStringLiteral("tune.korml"));
    QCOMPARE(p->fileName(), source);

    chosenPath = dir.filePath(QStringLiteral("readable.xml"));
    p->actionSaveAsXMLReadable->trigger();
    QVERIFY(dialogs.last().startsWith(QStringLiteral("Save as notation xml file|")));
    QCOMPARE(titles.last().first().toString(), QStringLiteral("readable.xml"));
    QFile readable(chosenPath);
    QVERIFY(readable.open(QIODevice::ReadOnly));
    const QByteArray xml = readable.readAll();
    // The editor's parts are editable at this moment, but that state belongs to the editor and
    // must not get into the file.
    QVERIFY2(!xml.contains("editable=\"yes\""), xml.constData());

    // the saved document has parts not editable and its own play mode; the editor keeps its own
    TNotationScore back;
    QCOMPARE(TNotationDocument::openFile(back, chosenPath), QString());
    QVERIFY(!back.partAt(0)->editable);
    QCOMPARE(back.playUnits, int(npmPart));
    // Saving writes the document's values and not the editor's, so the live score must have its
    // own back afterwards.
    QVERIFY(p->notation()->partAt(0)->editable);
    QCOMPARE(p->notation()->playUnits, 15);

    // a cancelled dialog does nothing
    chosenPath.clear();
    p->notation()->setModified(true);
    p->actionSaveAsXML->trigger();
    QVERIFY(p->notation()->modified);
    QCOMPARE(p->fileName(), dir.filePath(QStringLiteral("readable.xml")));
}

// A failed write must look as if no save had been tried: the score stays modified, and neither the
// name nor the title changes.
void TestNotationEditor::failedWriteKeepsModified()
{
    TNotationEditorUser *p = makePage();
    QSignalSpy titles(p, &TAdminPage::setFormTitle);
    p->notation()->setModified(true);
    // The folder does not exist, so the file can't be created there.
    chosenPath = QStringLiteral("/nonexistent-folder/x/score.korml");
    p->actionSaveAsXML->trigger();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().text.contains(QStringLiteral("Unable to write file")), qPrintable(boxes.first().text));
    QVERIFY(p->notation()->modified);
    QVERIFY(p->fileName().isEmpty());
    QCOMPARE(titles.count(), 0);
    // Files are written with parts that are not editable, so this shows that the editor's own
    // parts are still open for editing after the failure.
    QVERIFY(p->notation()->partAt(0)->editable);
}

// The two questions use their answers in opposite ways: for New, Yes throws the changes away; on
// leaving, Yes goes back to the editor and No leaves.
void TestNotationEditor::discardQuestions()
{
    TNotationEditorUser *p = makePage();
    // A new score has one bar, so this makes two, and a count of 2 further on shows that the
    // document was kept.
    p->notation()->appendBar();
    QVERIFY(p->notation()->modified);
    answer = QMessageBox::No;
    p->actionNew->trigger();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text,
             QStringLiteral("The notation has been modified.  Are you sure you wish to discard the changes?"));
    // No is the default button, so pressing Enter by habit keeps the work.
    QCOMPARE(boxes.first().defaultButton, QMessageBox::No);
    QCOMPARE(p->notation()->barCount(), 2);

    // leaving the page modified asks; Yes returns to the editor
    answer = QMessageBox::Yes;
    QVERIFY(!p->canLeave());
    QCOMPARE(boxes.last().text, QStringLiteral("Notation in the editor has not been saved!  Would you like to return "
                                               "to the editor so that you have a chance to save it?"));
    answer = QMessageBox::No;
    QVERIFY(p->canLeave());

    // Yes discards: a new document, then the score settings at once
    answer = QMessageBox::Yes;
    int closed = 0;
    // New opens the score settings itself, so the closer has to be waiting before the action is
    // triggered.
    closeNextModal(&closed);
    p->actionNew->trigger();
    QCOMPARE(closed, 1);
    QCOMPARE(p->notation()->barCount(), 1);
}

// An import that fails must leave the open document as it was, with its name, its bars and its
// modified mark, although the user has already agreed to discard the changes. The page therefore
// can't give up the old score before the new one has been read.
void TestNotationEditor::failedImportKeepsDocument()
{
    TNotationEditorUser *p = makePage();
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.korml"));
    {
        TNotationScore doc;
        QCOMPARE(doc.loadFromData(twoBarDocument(false)), QString());
        QVERIFY(TNotationDocument::saveBlobFile(doc, good).isEmpty());
    }
    p->openFile(good);
    // Gives the two-bar file a third, unsaved bar, so a reload of the file would be noticed as
    // well as a lost document.
    p->notation()->appendBar();
    QSignalSpy titles(p, &TAdminPage::setFormTitle);
    const int bars = p->notation()->barCount();

    // A message may contain %1 for the path of the bad file. An empty message means that only the
    // box's title is checked, as for the XML that breaks off in the middle.
    struct Case {
        QByteArray bytes;
        QString message;
        qint64 size = 0;  // a sparse file of that size, when set
    };
    const QList<Case> cases{{QByteArray(), QStringLiteral("Unable to open file %1.")},
                            {QByteArray("<notation version=\"2\"><parts><part"), QString()},
                            {QByteArray("<other/>"), QStringLiteral("Unrecognised xml top level 'other'.")},
                            {QByteArray("<score-partwise>"),
                             QStringLiteral("The file %1 is larger than 64 MiB, more than any score holds"),
                             qint64(1) << 30}};
    int n = 0;
    for (const Case &c : cases) {
        const QString bad = dir.filePath(QStringLiteral("bad%1.xml").arg(n++));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Growing the file with resize() reaches the size without writing the data. The value 1 <<
        // 30 is 1 GiB, 16 times the 64 MiB limit in the expected message.
        if (c.size)
            QVERIFY(f.resize(c.size));
        f.close();
        chosenPath = bad;
        answer = QMessageBox::Yes;  // discard the changes
        p->actionOpenXML->trigger();
        QVERIFY(dialogs.last().startsWith(QStringLiteral("Open file|%1|Music XML (*.xml *.mxl *.korml)|open").arg(good))
                || dialogs.last().startsWith(QStringLiteral("Open file|")));
        const TMessageBoxRecord &box = boxes.last();
        QCOMPARE(box.title, QStringLiteral("Import"));
        if (!c.message.isEmpty())
            QVERIFY2(box.text.startsWith(c.message.contains(QLatin1String("%1")) ? c.message.arg(bad) : c.message),
                     qPrintable(box.text));
        QCOMPARE(p->fileName(), good);
        QCOMPARE(p->notation()->barCount(), bars);
        QVERIFY(p->notation()->modified);
    }
    // None of the failed imports may announce a new title.
    QCOMPARE(titles.count(), 0);
}

// A MusicXML file opens with its notes as read, and a box lists what was read differently.
void TestNotationEditor::importListsWhatWasReadDifferently()
{
    TNotationEditorUser *p = makePage();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tune.musicxml"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><score-partwise version=\"4.0\"><part-list><score-part id=\"P1\">"
                "<part-name>Violin</part-name></score-part></part-list><part id=\"P1\">"
                "<measure number=\"1a\"><attributes><divisions>1</divisions><time><beats>3</beats><beat-type>4</beat-type>"
                "</time><clef><sign>G</sign><line>1</line></clef></attributes>"
                "<note><rest/><duration>3</duration><voice>1</voice></note></measure>"
                "<measure number=\"1b\"><note print-object=\"no\"><rest/><duration>1</duration><voice>1</voice>"
                "<type>quarter</type></note><note><pitch><step>A</step><octave>4</octave></pitch><duration>2</duration>"
                "<voice>1</voice><type>half</type></note></measure></part></score-partwise>");
    }
    chosenPath = path;
    p->actionOpenXML->trigger();
    QVERIFY2(dialogs.last().contains(QStringLiteral("*.musicxml")), qPrintable(dialogs.last()));
    QCOMPARE(p->fileName(), path);
    // The new page is unmodified, so there is no discard question and the single box is the list
    // of changes.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Import"));
    QVERIFY2(boxes.first().text.startsWith(QStringLiteral("The file was read with these changes:\nMeasure 1a: "
                                                          "The clef G on line 1 is shown as a treble clef.")),
             qPrintable(boxes.first().text));
    // the rest of the first bar stays a bar rest; the second bar keeps its invisible quarter
    const TNotation *n = p->notation();
    QCOMPARE(n->barCount(), 2);
    // A rest that fills its bar is stored as a measure without voices.
    QCOMPARE(n->partAt(0)->measureAt(0)->voiceCount(), 0);
    const TNotationVoice *v = n->partAt(0)->measureAt(1)->voiceAt(0);
    QCOMPARE(v->count(), 2);
    // The hidden quarter is kept as an event with no notes that is not marked as a rest, so the
    // half note still begins on the second beat.
    QCOMPARE(v->event(0)->noteCount(), 0);
    QVERIFY(!v->event(0)->rest);
    QCOMPARE(v->event(1)->note(0)->name, 27);
}

// Goes through the three outcomes of a library save: no saver installed, a saver that fails, and
// one that succeeds. Only the last may tell the session that its content files have changed.
void TestNotationEditor::saveToLibrary()
{
    TNotationEditorUser *p = makePage();
    QSignalSpy changed(&session, &TAppSession::contentFilesChanged);

    // without the library
    p->actionSaveXMLLibrary->trigger();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().text.contains(QStringLiteral("Unable to save notation to library")));
    QVERIFY(boxes.first().details.contains(QStringLiteral("The content library is not available."))
            || boxes.first().text.contains(QStringLiteral("The content library is not available.")));
    QCOMPARE(changed.count(), 0);

    QList<QByteArray> written;
    QStringList names;
    bool fail = true;
    // The lambda holds references to locals of this test, so cleanup() has to remove it before
    // another test could call it. It fills in result before returning false, as the page takes the
    // reason from there.
    TNotationEditorUser::setLibrarySaver(
        [&](TAppSession *s, const QByteArray &blob, const QString &name, TTaskResult &result) {
            if (s != &session)
                return false;
            if (fail)
                return result.set(QStringLiteral("Unable to upload file to cloud or database."),
                                  TTaskResult::etDatabaseError),
                       false;
            written << blob;
            names << name;
            return true;
        });
    p->actionSaveXMLLibrary->trigger();
    QCOMPARE(boxes.size(), 2);
    QVERIFY(boxes.last().text.contains(QStringLiteral("Unable to save notation to library")));
    QCOMPARE(written.size(), 0);
    QCOMPARE(changed.count(), 0);

    fail = false;
    // Only the last part of the path is passed on, so the library receives song.korml without the
    // folder.
    p->setFileName(QStringLiteral("/tmp/folder/song.korml"));
    p->actionSaveXMLLibrary->trigger();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(written.size(), 1);
    QCOMPARE(names.first(), QStringLiteral("song.korml"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(written.first().startsWith("ZERU"));
}

void TestNotationEditor::saveToLibraryAsTheSchoolAllows_data()
{
    // The switches listed in a row are turned off; the others stay on. Only the one for new
    // notation matters here, so turning off both extract switches still allows the save.
    QTest::addColumn<QStringList>("off");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("all on") << QStringList() << true;
    QTest::newRow("new notation off") << QStringList{"library_create_notation"} << false;
    QTest::newRow("only extracts off") << QStringList{"library_create_extract_audio", "library_create_extract_notation"}
                                       << true;
}

// "Save to Library" makes new library notation: the school's switch governs it, on the page and
// in a hosted editor, with the reason in its tool tip.
void TestNotationEditor::saveToLibraryAsTheSchoolAllows()
{
    QFETCH(QStringList, off);
    QFETCH(bool, allowed);
    // Made before either editor, so both are built with the school's switches in force.
    TSchoolSwitches switches(off);
    int saved = 0;
    TNotationEditorUser::setLibrarySaver([&](TAppSession *, const QByteArray &, const QString &, TTaskResult &) {
        ++saved;
        return true;
    });
    const QString refused = QStringLiteral("Your school does not allow new notation in the library.");
    TNotationEditorUser *p = makePage();
    TNotationEditorUser *hosted = TNotationEditorUser::createEditorForm(&session, nullptr);
    // The editor lives inside its host form, so owning the form is enough to delete both.
    std::unique_ptr<QWidget> form(hosted->hostForm());
    for (TNotationEditorUser *editor : {p, hosted}) {
        QCOMPARE(editor->actionSaveXMLLibrary->isEnabled(), allowed);
        QCOMPARE(editor->actionSaveXMLLibrary->toolTip(), allowed ? QStringLiteral("Save to Library") : refused);
    }
    // reached all the same (a disabled action still triggers), the save is refused with the reason
    p->actionSaveXMLLibrary->trigger();
    QCOMPARE(p->saveDocument(QString(), 3), allowed);
    // Two attempts were made, one by the action and one by saveDocument(), so an allowed school
    // gives 2 saves and no box, and a refusing one gives no save and 2 boxes.
    QCOMPARE(saved, allowed ? 2 : 0);
    QCOMPARE(boxes.size(), allowed ? 0 : 2);
    for (const TMessageBoxRecord &box : qAsConst(boxes))
        QVERIFY(box.text.contains(refused) || box.details.contains(refused));
}

// The blob carries the document's values, with parts not editable and the kept play mode, while
// the live score has the editor's. Making the blob must leave the live values as they were.
void TestNotationEditor::notationBlobAsSaved()
{
    TNotationEditorUser *p = makePage();
    QCOMPARE(p->notation()->playUnits, 15);
    QVERIFY(p->notation()->partAt(0)->editable);
    const QByteArray blob = p->notationBlob();
    TNotationScore back;
    QCOMPARE(back.loadFromData(blob), QString());
    QVERIFY(!back.partAt(0)->editable);
    QCOMPARE(back.playUnits, p->keptPlayMode());
    QVERIFY(p->notation()->partAt(0)->editable);
    QCOMPARE(p->notation()->playUnits, 15);
}

// Ctrl+S belongs to whichever save is the main one: the document on the admin page, the library in
// a hosted editor. The other action has no shortcut, so the key is never ambiguous.
void TestNotationEditor::ctrlSByPlace()
{
    TNotationEditorUser *p = makePage();
    QCOMPARE(p->actionSaveXML->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QVERIFY(p->actionSaveXMLLibrary->shortcut().isEmpty());
    QTemporaryDir dir;
    chosenPath = dir.filePath(QStringLiteral("keys.korml"));
    // Shortcuts act only in the active window, so the page is made active and the score gets the
    // focus before the key is sent.
    QApplication::setActiveWindow(p);
    p->notation()->setFocus();
    QTest::keyClick(p->notation(), Qt::Key_S, Qt::ControlModifier);
    // The new score has no file name yet, so the key leads to one dialog, and the file appears at
    // the path it returns.
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(QFile::exists(chosenPath));

    TNotationEditorUser *hosted = TNotationEditorUser::createEditorForm(&session, nullptr);
    std::unique_ptr<QWidget> form(hosted->hostForm());
    QVERIFY(hosted->actionSaveXML->shortcut().isEmpty());
    QCOMPARE(hosted->actionSaveXMLLibrary->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

void TestNotationEditor::hostedEditor()
{
    TNotationEditorUser *hosted = TNotationEditorUser::createEditorForm(&session, nullptr);
    std::unique_ptr<QWidget> form(hosted->hostForm());
    QVERIFY(hosted->hostForm());
    QVERIFY(hosted->captionGroup->isHidden());
    // The caption group is hidden in a hosted editor and would hide anything inside it, so these
    // controls must have their place elsewhere.
    for (QWidget *w : {static_cast<QWidget *>(hosted->editMode), static_cast<QWidget *>(hosted->btnInsertBar),
                       static_cast<QWidget *>(hosted->btnDeleteBar), static_cast<QWidget *>(hosted->btnSettings),
                       static_cast<QWidget *>(hosted->playControls)})
        QVERIFY2(!hosted->captionGroup->isAncestorOf(w), qPrintable(w->objectName()));

    // a new document: 700 by 620, the settings at once
    int closed = 0;
    // An empty blob starts a new document, which opens the settings at once, so the closer must be
    // waiting first.
    closeNextModal(&closed);
    hosted->editNotation(QByteArray(), false, QString(), nullptr);
    QCOMPARE(closed, 1);
    QCOMPARE(hosted->hostForm()->preferredSize(), QSize(700, 620));
    QVERIFY(hosted->btnMiscFile->isHidden());
    hosted->hostForm()->show();
    QVERIFY(saveShot(hosted->hostForm(), QStringLiteral("notationeditor-hosted")));

    // a library score opened view-only
    TNotationScore doc;
    QCOMPARE(doc.loadFromData(twoBarDocument(false)), QString());
    // The second argument opens the score for viewing only: the editing controls disappear and the
    // mouse just selects what to play.
    hosted->editNotation(TNotationDocument::toBlob(doc), true, QStringLiteral("Library tune"), nullptr);
    QVERIFY(hosted->loadMessage().isEmpty());
    QVERIFY(hosted->notePaletteGroup->isHidden());
    QVERIFY(hosted->editMode->isHidden());
    QVERIFY(hosted->btnInsertBar->isHidden());
    QVERIFY(hosted->btnSettings->isHidden());
    QCOMPARE(hosted->notation()->mouseMode, int(nmmSelectToPlay));
    // In contrast to a file opened on the admin page, the part stays closed to editing.
    QVERIFY(!hosted->notation()->partAt(0)->editable);
    QCOMPARE(hosted->hostForm()->captionLabel()->text(), QStringLiteral("Library tune"));
    QVERIFY(hosted->canLeave());

    // a damaged blob keeps the loader's message
    hosted->editNotation(QByteArray("ZERU\x00\x00\x00\x10garbage", 15), false, QString(), nullptr);
    // The explicit length is needed because the bytes contain zeros, at which a plain string would
    // end: 4 letters, 4 further bytes and the 7 letters of "garbage" make 15.
    QVERIFY(!hosted->loadMessage().isEmpty());
}

QTEST_MAIN(TestNotationEditor)
#include "tst_notationeditor.moc"
