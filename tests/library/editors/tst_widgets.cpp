/*
 * Drives the extract picker and the extract panel with a known set of files. Everything works
 * through the shared contentFileData() store: the set-up fills it once from a fixture database,
 * replaces the supplied media with four files of its own, and each test then reads from it. A test
 * gives a fresh question and a usage number to a picker or panel, operates the widget and checks
 * what ends up in the question's entry for that usage. Message boxes and the parts dialog go
 * through replaceable hooks, so these do not wait for a person. Modal windows are closed by timers
 * started before the click that opens them.
 */
#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/taskresult.h"
#include "library/contentfile.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "library/editors/contentextractedwidget.h"
#include "library/editors/extractselectform.h"
#include "notation/editor/notation.h"
#include "notation/io/notationdocument.h"
#include "notation/notationdefs.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/composers.h"
#include "theory/timesig.h"
#include "widgets/forms.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/lineedit.h"
#include "widgets/treewidget.h"

namespace {
// The new file goes into the shared store at once and is not freed here. The returned pointer is
// only for adding extracts and for looking the file up later.
TContentFile *addFile(int num, int type, int composer, const QString &name)
{
    auto *f = new TContentFile;
    f->fileNum = num;
    f->contentType = type;
    f->composerNum = composer;
    f->fileName = name;
    contentFileData().files.append(f);
    return f;
}

// Registers the extract twice: in its file's own list and in the store's index, where
// extractByNum() finds it. The file number is copied from the owner, so the file must already have
// its number. A default extract also gives the file its title, which is why the picker shows
// "Hymn" and not "hymn.xml" for that file.
TContentExtract *addExtract(TContentFile *f, int num, bool isDefault, const QString &name, int endPos = 8)
{
    auto *x = new TContentExtract;
    x->owner = f;
    x->fileNum = f->fileNum;
    x->extractNum = num;
    x->isDefault = isDefault;
    x->name = name;
    x->endPos = endPos;
    f->extracts.add(x);
    if (isDefault)
        f->setTitleOnly(name);
    contentFileData().addExtract(x);
    return x;
}

// The picker the panel runs modally, once it is up.
TExtractSelectForm *openPicker()
{
    // The search covers the application's top-level windows because the panel creates the picker
    // itself and gives the test no pointer to it. A hidden picker is passed over, and null means
    // that none is showing, so callers must check before closing.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<TExtractSelectForm *>(w))
            if (p->isVisible())
                return p;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared here. initTestCase() runs once,
// init() and cleanup() run around each test, and pickerPreselection_data() supplies the rows for
// the slot of the same name without the suffix. The store is filled only once, so a change a test
// makes to a file or extract stays for the tests after it, while the question is new each time.
class TestLibraryWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pickerPreselection_data();
    void pickerPreselection();
    void pickerRows();
    void pickerSearchAndKeys();
    void pickerClosing();
    void panelWrittenNotation();
    void panelNotationEditorAccepted();
    void panelChoosesAudio();
    void panelChoosesNotation();
    void panelNothingToChoose();
    void panelLockedAndPiano();
    void panelLanguageChange();
    void pictures();

private:
    TContentQuestion *newQuestion(int type = 1);

    // Declared before the session, so it is destroyed after it: the session is given this
    // fixture's database.
    TFirebirdFixture fixture;
    TAppSession session{true};
    QStringList boxes;
    // These four are set in initTestCase() and point at entries of the shared store.
    TContentFile *chant = nullptr;
    TContentFile *hymn = nullptr;
    TContentFile *loose = nullptr;
    TContentFile *song = nullptr;
    // Replaced by init() before each test. Pickers and panels receive the bare pointer, so the
    // question stays owned here.
    std::unique_ptr<TContentQuestion> question;
};

void TestLibraryWidgets::initTestCase()
{
    // Test mode moves Qt's standard paths to separate locations, so a run does not touch the
    // user's own settings and data. It has to come before anything asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    programSettings()->setAppNum(1);
    TTaskResult r;
    QVERIFY2(programSettings()->loadFromDatabase(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(timeSigData().readDB(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(TComposerData::instance().load(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(contentFileData().load(r, fixture.database(), fixture.database()), qPrintable(r.text()));
    // Pickers and panels are handed the session, so it must refer to the same fixture database
    // that the store was loaded from.
    session.mainDatabase() = fixture.database();
    // the supplied notation files, recordings and pictures stay out of the pickers' counts
    for (int i = contentFileData().files.count() - 1; i >= 0; --i) {
        // The loop runs from the last file to the first because removeAt() shifts the later
        // entries down; going forward would skip the file after each removed one.
        TContentFile *file = contentFileData().files.at(i);
        if (file->contentType != ctNotation && file->contentType != ctAudio && file->contentType != ctImage)
            continue;
        // The extracts leave the store's index before their file leaves the list, otherwise
        // extractByNum() could still find extracts of a file that is no longer listed.
        for (TContentExtract *x : file->extracts)
            contentFileData().removeExtract(x);
        contentFileData().files.removeAt(i);
    }
    // two notation files of one composer, one without a composer, one recording
    chant = addFile(1000001, ctNotation, 1, QStringLiteral("chant.xml"));
    addExtract(chant, 2000010, true, QStringLiteral("Chant"));
    addExtract(chant, 2000011, false, QStringLiteral("Opening"));
    hymn = addFile(1000002, ctNotation, 1, QStringLiteral("hymn.xml"));
    addExtract(hymn, 2000020, true, QStringLiteral("Hymn"));
    // Deliberately named like its file: pickerRows() uses it to check the row that shows a range
    // in place of a name.
    addExtract(hymn, 2000021, false, QStringLiteral("hymn.xml"));
    loose = addFile(1000003, ctNotation, 0, QStringLiteral("study.xml"));
    addExtract(loose, 2000030, true, QStringLiteral("Study"));
    song = addFile(1000004, ctAudio, 0, QStringLiteral("song.ogg"));
    // The only recording in the store, so a picker for recordings has just this one to preselect.
    addExtract(song, 2000040, true, QStringLiteral("Song"), 65250);
}

void TestLibraryWidgets::init()
{
    boxes.clear();
    // Records the text of each message box and answers with its default button, or with Ok when it
    // names none. The tests compare the whole list, so an unexpected extra box makes them fail as
    // well.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        return r.defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : r.defaultButton;
    });
    question.reset(newQuestion());
}

void TestLibraryWidgets::cleanup()
{
    // Both hooks outlive a single test, and the parts hook set in panelChoosesNotation() refers to
    // a local counter of that test. Qt Test calls cleanup() after a failed test too, so no hook is
    // left pointing at a variable that is gone.
    setMessageBoxHook({});
    TContentExtractedWidget::setPartsDialog({});
}

// The caller takes ownership. The question is editable by default; panelLockedAndPiano() switches
// that off to test the locked state.
TContentQuestion *TestLibraryWidgets::newQuestion(int type)
{
    auto *q = new TContentQuestion;
    q->questionNum = 1000100;
    q->questionType = type;
    q->editable = true;
    return q;
}

void TestLibraryWidgets::pickerPreselection_data()
{
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("currentType");
    QTest::addColumn<QString>("currentText");
    // A value of 0 means that the question names no extract. The other two rows differ in the kind
    // of extract: 2000020 is the default of its file and is represented by the file's row, while
    // 2000011 is not and has a row of its own.
    QTest::newRow("nothing: the first file") << 0 << int(TExtractSelectForm::rowFile) << "Study";
    QTest::newRow("a default extract: its file") << 2000020 << int(TExtractSelectForm::rowFile) << "Hymn";
    QTest::newRow("another extract: its row") << 2000011 << int(TExtractSelectForm::rowExtract) << "Opening";
}

void TestLibraryWidgets::pickerPreselection()
{
    QFETCH(int, named);
    QFETCH(int, currentType);
    QFETCH(QString, currentText);
    if (named)
        question->setExtract(22, named, 0, QString());
    // Starts as false so that the check below proves the constructor set it.
    bool hasItems = false;
    TExtractSelectForm picker(&session, question.get(), 22, QString(), hasItems, 0);
    QVERIFY(hasItems);
    auto *tree = picker.findChild<TTreeWidget *>("fileTree");
    QTreeWidgetItem *current = tree->currentItem();
    QVERIFY(current);
    QCOMPARE(current->type(), currentType);
    // Only the beginning is compared, so a row may show more after the name.
    QVERIFY2(current->text(0).startsWith(currentText), qPrintable(current->text(0)));
    // Each row above the current one must be open, or the preselected row would be out of sight.
    // For "Opening" that means its file and then the composer; "Study" stands at the top and has
    // no parent to check.
    for (QTreeWidgetItem *p = current->parent(); p; p = p->parent())
        QVERIFY(p->isExpanded());
}

void TestLibraryWidgets::pickerRows()
{
    bool hasItems = false;
    TExtractSelectForm picker(&session, question.get(), 22, QString(), hasItems, 0);
    auto *tree = picker.findChild<TTreeWidget *>("fileTree");
    // the composer's files under one composer row, the other file at the top
    QCOMPARE(tree->topLevelItemCount(), 2);
    // The test does not depend on whether the composer or the single file comes first, and the
    // same goes for the two files under the composer below.
    QTreeWidgetItem *composer = tree->topLevelItem(0)->type() == TExtractSelectForm::rowComposer
                                    ? tree->topLevelItem(0)
                                    : tree->topLevelItem(1);
    QCOMPARE(composer->type(), int(TExtractSelectForm::rowComposer));
    QCOMPARE(composer->text(0), TComposerData::instance().composerName(1, true));
    QCOMPARE(composer->childCount(), 2);
    QTreeWidgetItem *hymnRow = composer->child(0)->text(0) == QLatin1String("Hymn") ? composer->child(0) : composer->child(1);
    QCOMPARE(hymnRow->text(0), QStringLiteral("Hymn"));
    // an extract named like its file shows its range only
    QCOMPARE(hymnRow->child(0)->text(0), contentFileData().extractByNum(2000021)->rangeText(ctNotation));
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Media"));
    QCOMPARE(picker.findChild<QLabel *>("windowCaption")->text(), QStringLiteral("Select Notation"));
    QVERIFY(!picker.findChild<TPlayControls *>("playControls")->isHidden());
    // images have no play controls
    bool images = true;
    // Usage 21 asks for pictures, and initTestCase() removed them all. The flag therefore has to
    // turn from true to false.
    TExtractSelectForm imagePicker(&session, question.get(), 21, QString(), images, 0);
    QVERIFY(!images);
    QVERIFY(imagePicker.findChild<TPlayControls *>("playControls")->isHidden());
}

void TestLibraryWidgets::pickerSearchAndKeys()
{
    bool hasItems = false;
    TExtractSelectForm picker(&session, question.get(), 22, QString(), hasItems, 0);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    auto *tree = picker.findChild<TTreeWidget *>("fileTree");
    auto *search = picker.findChild<TLineEdit *>("search");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QElapsedTimer sinceKeys;
    sinceKeys.start();
    // Of the three notation titles only "Study" contains these letters, so the top level shrinks
    // from two rows to one and the composer row goes with its files.
    QTest::keyClicks(search, QStringLiteral("stud"));
    // nothing changes until half a second after the last key (unless a busy
    // machine held the test that long)
    QTest::qWait(200);
    // The limit of 450 ms leaves a margin below the half second. If the wait took longer, the list
    // may rightly have changed already, so the check is skipped.
    if (sinceKeys.elapsed() < 450)
        QCOMPARE(tree->topLevelItemCount(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 1, 2000);
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Study"));
    // Return neither accepts nor closes
    QTest::keyClick(search, Qt::Key_Return);
    // Key_Return is the main key and Key_Enter the one on the keypad; Qt reports them separately,
    // so both are tried.
    QTest::keyClick(search, Qt::Key_Enter);
    QVERIFY(picker.isVisible());
    QVERIFY(!question->questionExtract(22, 0));
}

void TestLibraryWidgets::pickerClosing()
{
    bool hasItems = false;
    TExtractSelectForm picker(&session, question.get(), 22, QString(), hasItems, 0);
    picker.show();
    auto *tree = picker.findChild<TTreeWidget *>("fileTree");
    // The composer row is looked up by the number of a file, here that of chant.
    QTreeWidgetItem *composer = tree->findItem(chant->fileNum, TExtractSelectForm::rowComposer);
    QVERIFY(composer);
    tree->setCurrentItem(composer);
    // A composer row is no valid choice, so the close is refused: one message appears, the picker
    // stays open and the question gets no entry.
    QVERIFY(!picker.close());
    QCOMPARE(boxes, QStringList{QStringLiteral("You need to select a file or an extract.")});
    QVERIFY(picker.isVisible());
    QVERIFY(!question->questionExtract(22, 0));
    tree->setCurrentItem(tree->findItem(2000011, TExtractSelectForm::rowExtract));
    // Closing is what accepts the choice: with an extract row current, the picker writes its
    // number, 2000011, into the question's entry for usage 22.
    QVERIFY(picker.close());
    QTRY_VERIFY(!picker.isVisible());
    QVERIFY(question->questionExtract(22, 0));
    QCOMPARE(question->questionExtract(22, 0)->extractNum, 2000011);
    QCOMPARE(question->questionExtract(22, 0)->options, QString());
}

void TestLibraryWidgets::panelWrittenNotation()
{
    TContentExtractedWidget panel;
    // Usage 25 holds a notation written for the question itself and not one chosen from the store,
    // hence "Not Set" and "Settings" where other usages say "Not Selected" and "Select".
    panel.setQuestion(&session, question.get(), 25, 0);
    QCOMPARE(panel.summaryText(), QStringLiteral("< Not Set >"));
    auto *select = panel.findChild<QPushButton *>("btnSelect");
    QCOMPARE(select->text(), QStringLiteral("&Settings"));
    QVERIFY(panel.findChild<QWidget *>("nonSelectButtonGroup")->isHidden());
    // a written notation of one 3/4 bar for two staves
    TNotation score(nullptr);
    score.defaultTimeSig = TTimeSigClass::ts34;
    score.appendBar()->timeSignature = TTimeSigClass::ts34;
    score.insertPart(-1)->setClef(NotationClef::Treble);
    score.insertPart(-1)->setClef(NotationClef::Bass);
    score.syncBarsAndMeasures();
    // The entry has extract number 0 because no stored extract is involved; the notation itself is
    // kept as XML in the entry's options.
    question->setExtract(25, 0, 0, QString());
    question->questionExtract(25, 0)->options = QString::fromUtf8(TNotationDocument::toXml(score));
    // The options were changed behind the panel's back, so the question is set again to make it
    // read them. The summary follows from the score above: its time signature, one appended bar
    // and two inserted parts.
    panel.setQuestion(&session, question.get(), 25, 0);
    QCOMPARE(panel.summaryText(), QStringLiteral("3/4, 1 bar, 2 parts."));
    // a written notation that does not load shows why
    question->questionExtract(25, 0)->options = QStringLiteral("<notation><bar");
    panel.setQuestion(&session, question.get(), 25, 0);
    QVERIFY2(panel.summaryText().startsWith(QStringLiteral("There was an issue loading an extract;  the content may "
                                                           "not appear or sound correctly.\n")),
             qPrintable(panel.summaryText()));
}

void TestLibraryWidgets::panelNotationEditorAccepted()
{
    TContentExtractedWidget panel;
    panel.show();
    panel.setQuestion(&session, question.get(), 25, 0);
    QCOMPARE(panel.summaryText(), QStringLiteral("< Not Set >"));
    QSignalSpy selected(&panel, &TContentExtractedWidget::extractSelected);
    // a new notation opens the score settings first
    bool settingsShown = false;
    // The timer must be started before the click, because the click does not return while the
    // modal settings window is open. The timer fires inside that window's event loop and closes
    // it. If no modal window is up by then, the flag stays false and the test fails.
    QTimer::singleShot(100, [&settingsShown] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            settingsShown = true;
            modal->close();
        }
    });
    QTest::mouseClick(panel.findChild<QPushButton *>("btnSelect"), Qt::LeftButton);
    QVERIFY(settingsShown);
    TNotationEditorUser *editor = panel.notationEditor();
    QVERIFY(editor && editor->hostForm());
    // the teacher writes one 3/4 bar for two staves and accepts
    TNotation score(nullptr);
    score.defaultTimeSig = TTimeSigClass::ts34;
    score.appendBar()->timeSignature = TTimeSigClass::ts34;
    score.insertPart(-1)->setClef(NotationClef::Treble);
    score.insertPart(-1)->setClef(NotationClef::Bass);
    score.syncBarsAndMeasures();
    // loadFromData() returns the error text, so an empty string means that the score was loaded.
    QCOMPARE(editor->notation()->loadFromData(TNotationDocument::toXml(score)), QString());
    // Closing the editor's host form accepts the notation: the panel writes it to the question,
    // marks the entry as modified and emits extractSelected once.
    QVERIFY(editor->hostForm()->close());
    QCOMPARE(selected.count(), 1);
    QCOMPARE(panel.summaryText(), QStringLiteral("3/4, 1 bar, 2 parts."));
    TQuestionExtract *written = question->questionExtract(25, 0);
    QVERIFY(written && written->modified);
    QVERIFY(written->options.contains(QLatin1String("notation")));
}

void TestLibraryWidgets::panelChoosesAudio()
{
    TContentExtractedWidget panel;
    panel.setQuestion(&session, question.get(), 20, 0);
    QCOMPARE(panel.summaryText(), QStringLiteral("< Not Selected >"));
    QCOMPARE(panel.findChild<QPushButton *>("btnSelect")->text(), QStringLiteral("&Select"));
    QCOMPARE(panel.selectedExtractName(), QStringLiteral("Not selected"));
    QSignalSpy selected(&panel, &TContentExtractedWidget::extractSelected);
    bool sawPicker = false;
    // Started before the click for the same reason as in panelNotationEditorAccepted(). The picker
    // opens with the first file already current, so closing it straight away chooses "Song".
    QTimer::singleShot(50, [&sawPicker] {
        TExtractSelectForm *picker = openPicker();
        sawPicker = picker;
        if (picker)
            picker->close();
    });
    QTest::mouseClick(panel.findChild<QPushButton *>("btnSelect"), Qt::LeftButton);
    QVERIFY(sawPicker);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(panel.selectedExtractName(), QStringLiteral("Song"));
    QCOMPARE(panel.findChild<QPushButton *>("btnSelect")->text(), QStringLiteral("&Change"));
    QVERIFY(!panel.findChild<QWidget *>("nonSelectButtonGroup")->isHidden());
    QVERIFY(!panel.findChild<TPlayControls *>("playControls")->isHidden());
    QVERIFY(panel.findChild<QPushButton *>("btnSelectParts")->isHidden());
    // The cast gives both sides of the comparison the same pointer type, which QCOMPARE needs.
    QCOMPARE(panel.findChild<TPlayControls *>("playControls")->source(),
             static_cast<ISoundContent *>(contentFileData().extractByNum(2000040)));
    // choosing the same extract again changes nothing and says nothing
    QTimer::singleShot(50, [] {
        if (TExtractSelectForm *picker = openPicker())
            picker->close();
    });
    // This time the picker preselects the extract the question already holds, so closing it picks
    // 2000040 again and the signal count stays at 1.
    QTest::mouseClick(panel.findChild<QPushButton *>("btnSelect"), Qt::LeftButton);
    QCOMPARE(selected.count(), 1);
}

void TestLibraryWidgets::panelChoosesNotation()
{
    int partsRuns = 0;
    // Stands in for the real parts dialog: it counts its runs and accepts only if it was given
    // both the question's entry and the extract.
    TContentExtractedWidget::setPartsDialog(
        [&partsRuns](QWidget *, TAppSession *, TContentQuestion *, TQuestionExtract *qe, TContentExtract *e) {
            ++partsRuns;
            return qe && e;
        });
    TContentExtractedWidget panel;
    panel.show();
    panel.setQuestion(&session, question.get(), 22, 0);
    QSignalSpy selected(&panel, &TContentExtractedWidget::extractSelected);
    QTimer::singleShot(50, [] {
        if (TExtractSelectForm *picker = openPicker())
            picker->close();
    });
    // Closing the picker takes the preselected "Study", extract 2000030. The parts dialog is not
    // run within the click, so both counts are still 0 right after it, and the signal waits until
    // the dialog has been accepted.
    QTest::mouseClick(panel.findChild<QPushButton *>("btnSelect"), Qt::LeftButton);
    // the parts dialog follows by itself a moment later, which then tells the host
    QCOMPARE(partsRuns, 0);
    QCOMPARE(selected.count(), 0);
    QTRY_COMPARE(partsRuns, 1);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(question->questionExtract(22, 0)->extractNum, 2000030);
    QCOMPARE(panel.findChild<QPushButton *>("btnSelectParts")->text(), QStringLiteral("&Modify Selections"));
    // the score's media cannot be fetched here: the panel says so
    QVERIFY2(panel.summaryText().startsWith(QStringLiteral("There was an issue loading an extract;")),
             qPrintable(panel.summaryText()));
}

void TestLibraryWidgets::panelNothingToChoose()
{
    TContentExtractedWidget panel;
    panel.setQuestion(&session, question.get(), 21, 0);
    QSignalSpy selected(&panel, &TContentExtractedWidget::extractSelected);
    // No timer is needed here: with nothing to choose from, the panel reports it in a message box,
    // which the hook answers, and no picker is left open.
    QTest::mouseClick(panel.findChild<QPushButton *>("btnSelect"), Qt::LeftButton);
    QCOMPARE(boxes, QStringList{QStringLiteral("There are no items of the required type to choose from.")});
    QCOMPARE(selected.count(), 0);
    QVERIFY(!question->questionExtract(21, 0));
    // usage 26 starts filtered by the compared notation's shape
    std::unique_ptr<TContentQuestion> notate(newQuestion(3));
    TContentExtract *chantWhole = contentFileData().extractByNum(2000010);
    // This changes the shared extract, so its 4/4 time signature stays for the tests that follow.
    chantWhole->timeSig = TTimeSigClass::ts44;
    notate->setExtract(24, 2000010, 0, QString());
    panel.setQuestion(&session, notate.get(), 26, 0);
    // The bar count is taken from the extract and not fixed in the test. With 4 bars the text
    // would be "4/4, 4 bars"; with none it is the time signature alone.
    const int bars = chantWhole->barCount();
    QCOMPARE(panel.requirementText(),
             bars > 0 ? QStringLiteral("4/4, %1 bars").arg(bars) : QStringLiteral("4/4"));
}

void TestLibraryWidgets::panelLockedAndPiano()
{
    question->setExtract(23, 2000010, 0, QString());
    question->editable = false;
    TContentExtractedWidget panel;
    // Set through the property system, as a form file would do it. The getter then proves that it
    // is a declared property, since a misspelt name would only create a dynamic one.
    panel.setProperty("showPlayPianoInstead", true);
    QVERIFY(panel.showPlayPianoInstead());
    panel.setQuestion(&session, question.get(), 23, 0);
    QVERIFY(!panel.findChild<QPushButton *>("btnSelect")->isEnabled());
    QCOMPARE(panel.findChild<QPushButton *>("btnSelectParts")->text(), QStringLiteral("&View Selections"));
    auto *piano = panel.findChild<QCheckBox *>("playPianoInstead");
    // The locked question disables selecting and makes the parts view-only, but the piano choice
    // stays available.
    QVERIFY(piano->isEnabled());
    // Cleared first, so that a later true can only come from the check box.
    question->modified = false;
    QVERIFY(!panel.notation()->resetMelodicPrograms);
    piano->setChecked(true);
    QVERIFY(question->playPianoInstead);
    QVERIFY(question->modified);
    // Play gives the melodic parts a piano sound.
    QVERIFY(panel.notation()->resetMelodicPrograms);
    question->modified = false;
    // the same value again is no change
    panel.on_playPianoInstead_toggled(true);
    // The slot was called directly because setChecked(true) on a box that is already checked emits
    // no signal and would test nothing.
    QVERIFY(!question->modified);
    // other usages leave it alone
    question->setExtract(22, 2000010, 0, QString());
    panel.setQuestion(&session, question.get(), 22, 0);
    QVERIFY(!piano->isEnabled());
    panel.on_playPianoInstead_toggled(false);
    // At usage 22 the slot ignores the false it was given, so the choice made at usage 23 is kept.
    QVERIFY(question->playPianoInstead);
    // back at usage 23 the stored choice is played
    question->setExtract(23, 2000010, 0, QString());
    panel.setQuestion(&session, question.get(), 23, 0);
    QVERIFY(panel.notation()->resetMelodicPrograms);
    // an entry marked deleted counts as no selection
    question->questionExtract(22, 0)->deleted = true;
    panel.setQuestion(&session, question.get(), 22, 0);
    QCOMPARE(panel.summaryText(), QStringLiteral("< Not Selected >"));
}

namespace {
// Translates three texts of the panel under two different contexts: the texts set at run time are
// looked up with the leading T, the check box caption without it.
class TPanelTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "TContentExtractedWidget") == 0 && qstrcmp(source, "&Change") == 0)
            return QStringLiteral("&Wechseln");
        if (qstrcmp(context, "TContentExtractedWidget") == 0 && qstrcmp(source, "< Not Selected >") == 0)
            return QStringLiteral("< Nicht gew\u00e4hlt >");
        if (qstrcmp(context, "ContentExtractedWidget") == 0
            && qstrcmp(source, "Play non-percussion parts as piano") == 0)
            return QStringLiteral("Als Klavier spielen");
        // A null string tells Qt that there is no translation, so other texts keep their source
        // wording.
        return QString();
    }
    // The base class counts as empty until translation data is loaded, and nothing is loaded here.
    // Answering false makes installTranslator() treat it as a working translator.
    bool isEmpty() const override { return false; }
};
} // namespace

// A language change gives the panel's own and its run-time texts in the new language.
void TestLibraryWidgets::panelLanguageChange()
{
    question->setExtract(20, 2000040, 0, QString());
    TContentExtractedWidget chosen;
    chosen.setQuestion(&session, question.get(), 20, 0);
    TContentExtractedWidget empty;
    empty.setQuestion(&session, question.get(), 21, 0);
    TPanelTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event at once, so both panels renew their texts while the
    // translator is still installed and no event loop is needed. The checks below read the texts
    // the widgets kept.
    QCoreApplication::sendEvent(&chosen, &change);
    QCoreApplication::sendEvent(&empty, &change);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(chosen.findChild<QPushButton *>("btnSelect")->text(), QStringLiteral("&Wechseln"));
    QCOMPARE(chosen.findChild<QCheckBox *>("playPianoInstead")->text(), QStringLiteral("Als Klavier spielen"));
    // The name of an extract is data and not a text of the program, so it must stay the same.
    QCOMPARE(chosen.selectedExtractName(), QStringLiteral("Song"));
    QCOMPARE(empty.summaryText(), QStringLiteral("< Nicht gew\u00e4hlt >"));
}

void TestLibraryWidgets::pictures()
{
    question->setExtract(20, 2000040, 0, QString());
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *audio = new TContentExtractedWidget(&host);
    auto *written = new TContentExtractedWidget(&host);
    layout->addWidget(audio);
    layout->addWidget(written);
    audio->setQuestion(&session, question.get(), 20, 0);
    written->setQuestion(&session, question.get(), 25, 0);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The images are written next to the test program so that the layout can be looked at by eye.
    // The test itself only checks that they could be saved.
    QVERIFY(host.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/extract_panels.png")));
    for (QWidget *w : host.findChildren<QWidget *>()) {
        // Hidden widgets are left out because the panel does not show them for this usage and
        // their texts need not be set.
        if (!w->isVisibleTo(&host))
            continue;
        QString text;
        if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        // Catches captions that were never filled in: designer default texts, or a text equal to
        // the widget's object name. An empty text is allowed.
        QVERIFY2(!text.contains(QLatin1String("PLACEHOLDER")) && !text.contains(QLatin1String("TextLabel"))
                     && (text.isEmpty() || text != w->objectName()),
                 qPrintable(w->objectName() + QLatin1Char(' ') + text));
    }
    bool hasItems = false;
    TExtractSelectForm picker(&session, question.get(), 22, QString(), hasItems, 0);
    picker.resize(760, 420);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QVERIFY(picker.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/extract_picker.png")));
    QVERIFY(!picker.findChild<QLabel *>("windowCaption")->text().contains(QLatin1String("PLACEHOLDER")));
    // Hidden and not closed, because closing would accept the current row and write it into the
    // question.
    picker.hide();
}

// Supplies a main() that creates the application object the widgets need. The class with Q_OBJECT
// is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestLibraryWidgets)
#include "tst_widgets.moc"
