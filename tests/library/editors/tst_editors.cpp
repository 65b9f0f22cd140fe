/*
 * Tests the editors for composers, chords, concepts, scales and terms by clicking and typing in
 * their forms. Results are checked in three places: the recorded message boxes, the shared lists
 * in memory and the database rows. One database and one session serve the whole run, and the lists
 * are read again before a test, so what a test leaves in the tables is seen by those after it. The
 * usual path is to select a row, edit it, and leave the row or close the form, which validates and
 * stores. The two commit failures run last, because their triggers and locks stay.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QToolButton>

#include "admin/adminpage.h"
#include "admin/adminmanager.h"
#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "library/contentfile.h"
#include "library/editors/editorchords.h"
#include "library/editors/editorcomposers.h"
#include "library/editors/editorconcepts.h"
#include "library/editors/editorscales.h"
#include "library/editors/editorstaff.h"
#include "library/editors/editorterms.h"
#include "library/editors/referenceeditors.h"
#include "notation/editor/notation.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/unfinishedtexts.h"
#include "theory/chord.h"
#include "theory/composers.h"
#include "theory/concepts.h"
#include "theory/countries.h"
#include "theory/scale.h"
#include "theory/terms.h"
#include "widgets/chords/chordwidgets.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"

namespace {
// Finds a widget by type and object name. The warning puts the wanted name in the log before a
// caller uses the null result.
template <typename T>
T *child(QWidget *form, const char *name)
{
    T *w = form->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

// A click on a list row, as the user makes it.
void clickRow(QListWidget *list, int row)
{
    // Row -1, which rowOfValue gives for a missing value, yields a null item and fails here. The
    // failing check leaves just this helper; the calling test goes on with the failure recorded.
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    // The item's rectangle is in viewport coordinates, so a row scrolled out of sight would be
    // clicked outside the visible list.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

// Replaces the text by key events, so the edit emits textEdited as it does for a user; setText
// would not.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // Backspace on the full selection empties the edit. It has to be a step of its own because an
    // empty text sends no further keys.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Gives the first row holding the value, or -1, which the tests also use to show that a row has
// left the list.
int rowOfValue(QListWidget *list, int value)
{
    for (int i = 0; i < list->count(); ++i)
        if (itemValue(list->item(i)) == value)
            return i;
    return -1;
}
} // namespace

// QtTest runs the private slots in the order of their declaration and calls init and cleanup
// around each test, and for a test with a _data slot around each of its rows. The order below
// therefore matters: the commit failures have to stay at the end.
class TestEditors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void composerLastNameAlone();
    void composerSuppliedIsLocked();
    void composerAge();
    void composerFailedSaveKeepsEdits();

    void chordSymbols();
    void chordNewNeedsNotes();
    void chordLastVoicingStays();
    void chordSymbolNumberFailure();
    void chordPlaying();
    void chordDuplicateName();

    void conceptValidation_data();
    void conceptValidation();
    void conceptSupplied();
    void conceptDurationTagsStay();
    void conceptFailedSaveKeepsEdits();

    void scaleValidation_data();
    void scaleValidation();
    void scaleSuppliedCustomName();
    void scalePlaysEvenEighths();

    void termValidation_data();
    void termValidation();
    void termLanguageAndCategory();

    void registryAndHelp();
    void pictures();
    void chordFailedCommitKeepsEdits();
    void termFailedCommitKeepsEdits();

private:
    void reload();
    // A commit fails while the condition holds inside the committing transaction.
    void failCommitsWhen(const QString &name, const QString &condition);
    // True as soon as the query returns a row, whatever it holds, so callers select a constant and
    // put the test into the WHERE clause.
    bool hasRow(const QString &sql) { return !queryRows(fixture.database(), sql).isEmpty(); }
    void fillAnswers(QWidget *form, const QStringList &answers, const QList<int> &ratings);

    // Declared before the session, so it is destroyed after it; the session holds a connection of
    // this fixture.
    TFirebirdFixture fixture;
    TAppSession session{true};
    // Texts of the message boxes in the order they were shown.
    QStringList boxes;
    // Paths passed to the help function, the latest last.
    QStringList help;
    // Replies for coming message boxes, used from the front. A test queues Yes here before a click
    // that asks for confirmation.
    QList<QMessageBox::StandardButton> answers;
};

void TestEditors::initTestCase()
{
    // Sends the standard application folders to test locations, so the run does not touch the
    // user's own files there.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    programSettings()->setAppNum(1);
    TTaskResult r;
    QVERIFY2(programSettings()->loadFromDatabase(r, fixture.database()), qPrintable(r.text()));
    session.mainDatabase() = fixture.database();
    // registryAndHelp looks the editors up by number, which needs this registration; the other
    // tests construct their forms directly.
    registerReferenceEditors();
    // Replaces the opening of a help page with a record of its path, so a click on Help can be
    // checked without a viewer.
    TAdminServices::setHelpFunction([this](const QString &path, const QString &) { help << path; });
}

void TestEditors::reload()
{
    // Brings the shared lists in line with the tables as they now stand. Tests that insert rows by
    // SQL call it again before they open a form, since the editors show what is in memory. The
    // content file data takes two connections, and here both are the fixture's.
    TTaskResult r;
    const QSqlDatabase db = fixture.database();
    QVERIFY2(TCountryList::instance().load(r, db), qPrintable(r.text()));
    QVERIFY2(contentFileData().load(r, db, db), qPrintable(r.text()));
    QVERIFY2(TComposerData::instance().load(r, db), qPrintable(r.text()));
    QVERIFY2(TConceptList::instance().load(r, db), qPrintable(r.text()));
    QVERIFY2(TTermList::instance().load(r, db), qPrintable(r.text()));
    QVERIFY2(TScaleList::instance().load(r, db), qPrintable(r.text()));
    QVERIFY2(TChordData::instance().load(r, db), qPrintable(r.text()));
}

void TestEditors::init()
{
    boxes.clear();
    answers.clear();
    help.clear();
    // A queued answer wins; otherwise the box gets its default button, or Ok if it names none.
    // Nothing has to be clicked, and a confirmation without a queued Yes gets the box's own
    // default.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return r.defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : r.defaultButton;
    });
    // The hook is already in place, so a box raised while loading would be recorded too.
    reload();
}

// The hook refers to this object and must not outlive the run.
void TestEditors::cleanup() { setMessageBoxHook({}); }

void TestEditors::failCommitsWhen(const QString &name, const QString &condition)
{
    // For the name CHORD_COMMIT this creates the exception E_CHORD_COMMIT and the trigger
    // T_CHORD_COMMIT. The trigger belongs to the whole database and is not dropped again, so it is
    // tested at later commits too; the condition must be one that just the intended edit fulfils.
    QSqlQuery q(fixture.database());
    QVERIFY(q.exec(QStringLiteral("CREATE EXCEPTION E_%1 'commit refused'").arg(name)));
    // Both texts are filled in with one arg call, so a percent sign inside the condition would not
    // be taken for a placeholder. The name goes in twice, the condition once.
    QVERIFY2(q.exec(QStringLiteral("CREATE TRIGGER T_%1 ACTIVE ON TRANSACTION COMMIT AS BEGIN "
                                   "IF (%2) THEN EXCEPTION E_%1; END")
                        .arg(name, condition)),
             qPrintable(q.lastError().text()));
}

// Fills the eight answer and rating pairs that the concept and term forms share. A rating n
// selects index n - 1, so rating 0 becomes index -1, no choice at all, which is how the tests
// produce a missing rating. Positions beyond the end of a list count as an empty text or rating 0.
void TestEditors::fillAnswers(QWidget *form, const QStringList &texts, const QList<int> &ratings)
{
    for (int i = 0; i < 8; ++i) {
        auto *edit = form->findChild<QLineEdit *>(QStringLiteral("edtAnswer%1").arg(i + 1));
        auto *combo = form->findChild<QComboBox *>(QStringLiteral("comboRating%1").arg(i + 1));
        edit->setText(texts.value(i));
        combo->setCurrentIndex(ratings.value(i) - 1);
    }
}

// ---------------------------------------------------------------------------
// Composers

void TestEditors::composerLastNameAlone()
{
    // Kept outside the block, because the form is closed and destroyed there before the stored row
    // is read and the composer is loaded afresh.
    int number = 0;
    {
        TfrmEditorComposers form(EDITOR_COMPOSERS, &session);
        form.show();
        auto *list = child<TListWidget>(&form, "lwComposers");
        QTest::mouseClick(child<QToolButton>(&form, "btnInsertComposer"), Qt::LeftButton);
        QCOMPARE(list->currentItem()->text(), QStringLiteral(" < Last Name > ,  < First Name > "));
        number = list->currentValue();
        // The rows these tests add by hand are numbered from 1000000 up as well, apart from the
        // low numbers of the supplied ones.
        QVERIFY(number >= 1000000);
        // the new composer's dates are not recorded
        QCOMPARE(child<QDateEdit>(&form, "dateBirth")->text(), QStringLiteral("Not recorded"));
        QCOMPARE(child<QLineEdit>(&form, "leAge")->text(), QStringLiteral("---"));
        typeInto(child<QLineEdit>(&form, "leNameFirst"), QString());
        typeInto(child<QLineEdit>(&form, "leNameLast"), QStringLiteral("Last"));
        // While it is being edited the row keeps the comma after the last name; after loading it
        // reads just "Last", as the second form shows. The full name puts a space between first
        // and last name, so an empty first name leaves it in front.
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Last, "));
        QCOMPARE(child<QLineEdit>(&form, "leNameFull")->text(), QStringLiteral(" Last"));
        QVERIFY(form.close());
    }
    // queryRows joins the columns with a bar and writes NULL out as a word. The leading bar
    // therefore means that the first name is stored as an empty string, while both unrecorded
    // dates are NULL.
    QCOMPARE(queryRows(fixture.database(),
                       QStringLiteral("SELECT NAME_FIRST, NAME_LAST, DATE_BIRTH, DATE_DEATH, EDITABLE FROM C_COMPOSER "
                                      "WHERE COMPOSER_NUM = %1")
                           .arg(number)),
             QStringList{QStringLiteral("|Last|NULL|NULL|1")});
    reload();
    TfrmEditorComposers again(EDITOR_COMPOSERS, &session);
    auto *list = child<TListWidget>(&again, "lwComposers");
    const int row = rowOfValue(list, number);
    QVERIFY(row >= 0);
    QCOMPARE(list->item(row)->text(), QStringLiteral("Last"));
    // a visit of the row stores nothing: the NULL birth date stays NULL
    list->setCurrentRow(row);
    // Leaving the row is the step that could store it. Row 1 serves as the target when the
    // composer itself is at row 0.
    list->setCurrentRow(row == 0 ? 1 : 0);
    // Neither the composer nor the list may count as changed, or the close would write a row that
    // was just looked at.
    QVERIFY(!TComposerData::instance().findByNum(number)->isModified());
    QVERIFY(!TComposerData::instance().isModified());
    again.close();
    QVERIFY(boxes.isEmpty());
}

void TestEditors::composerSuppliedIsLocked()
{
    TfrmEditorComposers form(EDITOR_COMPOSERS, &session);
    form.show();
    auto *list = child<TListWidget>(&form, "lwComposers");
    const int row = rowOfValue(list, 1);
    QVERIFY(row >= 0);
    clickRow(list, row);
    QCOMPARE(list->currentValue(), 1);
    // The widget's name is the failure message, so the log tells which field was left open.
    for (const char *name : {"leNameFirst", "leNameLast", "dateBirth", "deceased", "leURL", "period", "country",
                             "dateDeath"})
        QVERIFY2(!child<QWidget>(&form, name)->isEnabled(), name);
    QCOMPARE(child<QLineEdit>(&form, "leNameFull")->text(), QStringLiteral("Hildegard von Bingen"));
    QVERIFY(child<QCheckBox>(&form, "deceased")->isChecked());
    QCOMPARE(child<QComboBox>(&form, "country")->currentIndex(), TCountryList::instance().indexOfCode("DE"));
    QTest::mouseClick(child<QToolButton>(&form, "btnDeleteComposer"), Qt::LeftButton);
    // One box in the whole list means that the refusal comes without a confirmation question
    // before it.
    QCOMPARE(boxes, QStringList{QStringLiteral("You may not delete the composer 'Hildegard von Bingen'.")});
    QVERIFY(!TComposerData::instance().findByNum(1)->deleted);
    form.close();
    QVERIFY(hasRow(QStringLiteral("SELECT 1 FROM C_COMPOSER WHERE COMPOSER_NUM = 1")));
}

void TestEditors::composerAge()
{
    TfrmEditorComposers form(EDITOR_COMPOSERS, &session);
    form.show();
    QTest::mouseClick(child<QToolButton>(&form, "btnInsertComposer"), Qt::LeftButton);
    const int number = child<TListWidget>(&form, "lwComposers")->currentValue();
    auto *birth = child<QDateEdit>(&form, "dateBirth");
    auto *death = child<QDateEdit>(&form, "dateDeath");
    auto *deceased = child<QCheckBox>(&form, "deceased");
    auto *age = child<QLineEdit>(&form, "leAge");
    QVERIFY(!death->isVisible());
    birth->setDate(QDate(1900, 1, 1));
    // The age is the number of days divided by 365, without its fraction. The expected value is
    // worked out in the same way, so the two agree near a birthday as well.
    QCOMPARE(age->text(), QString::number(QDate(1900, 1, 1).daysTo(QDate::currentDate()) / 365));
    QTest::mouseClick(deceased, Qt::LeftButton);
    QVERIFY(death->isVisible());
    death->setDate(QDate(1950, 1, 1));
    // From 1900-01-01 to 1950-01-01 there are 18262 days, and 18262 / 365 gives 50.
    QCOMPARE(age->text(), QStringLiteral("50"));
    death->setDate(QDate(1899, 6, 1));
    // A death before the birth has no age and shows the same dashes as an unrecorded birth date.
    QCOMPARE(age->text(), QStringLiteral("---"));
    // Puts back a date that fits before the box is unchecked, so the NULL found below comes from
    // the check box and not from a rejected date.
    death->setDate(QDate(1960, 1, 1));
    // unchecking it stores no death date
    QTest::mouseClick(deceased, Qt::LeftButton);
    QVERIFY(!death->isVisible());
    form.close();
    QCOMPARE(queryRows(fixture.database(),
                       QStringLiteral("SELECT DATE_BIRTH, DATE_DEATH FROM C_COMPOSER WHERE COMPOSER_NUM = %1").arg(number)),
             QStringList{QStringLiteral("1900-01-01|NULL")});
}

void TestEditors::composerFailedSaveKeepsEdits()
{
    // One composer to delete and one to edit go into the same save. The trigger refuses just the
    // update, so the deletion can survive in the table only if both are undone together.
    QSqlQuery q(fixture.database());
    QVERIFY(q.exec("INSERT INTO C_COMPOSER (COMPOSER_NUM, NAME_FIRST, NAME_LAST, EDITABLE) "
                   "VALUES (1000900, 'Gone', 'Soon', 1)"));
    QVERIFY(q.exec("INSERT INTO C_COMPOSER (COMPOSER_NUM, NAME_FIRST, NAME_LAST, EDITABLE) "
                   "VALUES (1000901, 'Kept', 'Edited', 1)"));
    QVERIFY(q.exec("CREATE EXCEPTION E_TEST_COMPOSER 'refused'"));
    QVERIFY(q.exec("CREATE TRIGGER T_TEST_COMPOSER FOR C_COMPOSER BEFORE UPDATE AS BEGIN "
                   "IF (NEW.NAME_LAST = 'Refused') THEN EXCEPTION E_TEST_COMPOSER; END"));
    reload();
    {
        TfrmEditorComposers form(EDITOR_COMPOSERS, &session);
        form.show();
        auto *list = child<TListWidget>(&form, "lwComposers");
        clickRow(list, rowOfValue(list, 1000900));
        // Answers the confirmation that the delete button asks for.
        answers << QMessageBox::Yes;
        QTest::mouseClick(child<QToolButton>(&form, "btnDeleteComposer"), Qt::LeftButton);
        // The row leaves the list at once, while the composer stays in memory with its deleted
        // flag until a save succeeds.
        QCOMPARE(rowOfValue(list, 1000900), -1);
        clickRow(list, rowOfValue(list, 1000901));
        typeInto(child<QLineEdit>(&form, "leNameLast"), QStringLiteral("Refused"));
        boxes.clear();
        // A failed save does not hold the form open: it reports the failure and closes, and the
        // edits wait in the shared list.
        QVERIFY(form.close());
        QCOMPARE(boxes, QStringList{QStringLiteral("We couldn't save composer details.")});
    }
    // memory agrees with the database: the deleted composer is still there, flagged
    TComposerItem *gone = TComposerData::instance().findByNum(1000900);
    QVERIFY(gone && gone->deleted);
    TComposerItem *kept = TComposerData::instance().findByNum(1000901);
    QVERIFY(kept && kept->modified);
    QVERIFY(hasRow(QStringLiteral("SELECT 1 FROM C_COMPOSER WHERE COMPOSER_NUM = 1000900")));
    // The trigger goes first, because it uses the exception and Firebird refuses to drop an object
    // something else depends on.
    QVERIFY(q.exec("DROP TRIGGER T_TEST_COMPOSER"));
    QVERIFY(q.exec("DROP EXCEPTION E_TEST_COMPOSER"));
    // the next close saves the same edits
    boxes.clear();
    {
        TfrmEditorComposers form(EDITOR_COMPOSERS, &session);
        form.show();
        // A form opened on the leftover data leaves the flagged composer out, although it is still
        // in memory.
        QCOMPARE(rowOfValue(child<TListWidget>(&form, "lwComposers"), 1000900), -1);
        form.close();
    }
    QVERIFY(boxes.isEmpty());
    QVERIFY(!hasRow(QStringLiteral("SELECT 1 FROM C_COMPOSER WHERE COMPOSER_NUM = 1000900")));
    QCOMPARE(queryRows(fixture.database(), "SELECT NAME_LAST FROM C_COMPOSER WHERE COMPOSER_NUM = 1000901"),
             QStringList{QStringLiteral("Refused")});
    // After the save that went through, the deleted composer is gone from memory as well.
    QVERIFY(!TComposerData::instance().findByNum(1000900));
}

// ---------------------------------------------------------------------------
// Chords

void TestEditors::chordSymbols()
{
    // Both chords are made editable in memory, which opens their symbol edits. Chord 1 starts with
    // two symbols, so a text in the fifth edit has to become its third symbol.
    TChordData &data = TChordData::instance();
    TChord *one = data.chords.chordByNum(1);
    TChord *seventeen = data.chords.chordByNum(17);
    QVERIFY(one && seventeen);
    QCOMPARE(one->symbols.count(), 2);
    one->editable = true;
    seventeen->editable = true;
    const QString firstSymbol = one->symbols.at(0)->symbol;
    {
        TfrmEditorChords form(EDITOR_CHORDS, &session);
        form.show();
        auto *list = child<TListWidget>(&form, "lwChords");
        clickRow(list, rowOfValue(list, 1));
        QCOMPARE(list->currentValue(), 1);
        auto *edit5 = child<QLineEdit>(&form, "leChordSymbol5");
        QVERIFY(edit5->isEnabled());
        typeInto(edit5, QStringLiteral("X7"));
        // the frame follows the typing at once; the symbol only on storing
        QCOMPARE(child<TChordFrame>(&form, "chordSymbol5")->chord(), QStringLiteral("X7"));
        QCOMPARE(one->symbols.count(), 2);
        // the second symbol is emptied
        typeInto(child<QLineEdit>(&form, "leChordSymbol2"), QString());
        // Selecting another chord stores the one being left. The symbols are therefore counted
        // before and after this click.
        clickRow(list, rowOfValue(list, 17));
        QCOMPARE(boxes, QStringList());
        QCOMPARE(one->symbols.count(), 3);
        QCOMPARE(one->symbols.at(2)->symbol, QStringLiteral("X7"));
        // A new symbol gets its number when it is stored; below 1 would mean that none was
        // obtained.
        QVERIFY(one->symbols.at(2)->symbolNum >= 1);
        QVERIFY(one->symbols.at(1)->deleted);
        // chord 17's supplied empty symbol 146 stays as it is
        clickRow(list, rowOfValue(list, 1));
        QCOMPARE(list->currentValue(), 1);
        // The text typed into edit 5 comes back in edit 3. The emptied second symbol is just
        // flagged and keeps index 1, so X7 at index 2 belongs to the third edit.
        QCOMPARE(child<QLineEdit>(&form, "leChordSymbol3")->text(), QStringLiteral("X7"));
        QCOMPARE(child<QLineEdit>(&form, "leChordSymbol1")->text(), firstSymbol);
        // Stays false if symbol 146 is missing, so the check catches its removal as well as a flag
        // or a change on it.
        bool has146 = false;
        for (TChordSymbol *s : seventeen->symbols)
            if (s->symbolNum == 146)
                has146 = !s->deleted && !s->isModified();
        QVERIFY(has146);
        QVERIFY(form.close());
    }
    QCOMPARE(boxes, QStringList());
    // The save has removed the emptied symbol, and the new one sorts after the first by its
    // number.
    QCOMPARE(queryRows(fixture.database(), "SELECT SYMBOL FROM C_CHORD_SYMBOL WHERE CHORD_NUM = 1 ORDER BY SYMBOL_NUM"),
             (QStringList{firstSymbol, QStringLiteral("X7")}));
    QVERIFY(hasRow(QStringLiteral("SELECT 1 FROM C_CHORD_SYMBOL WHERE SYMBOL_NUM = 146")));
}

void TestEditors::chordNewNeedsNotes()
{
    TfrmEditorChords form(EDITOR_CHORDS, &session);
    form.show();
    auto *list = child<TListWidget>(&form, "lwChords");
    // The new chord is added at the end, so this count is also its row number, used further down.
    const int before = list->count();
    QTest::mouseClick(child<QToolButton>(&form, "btnNewChord"), Qt::LeftButton);
    QCOMPARE(list->count(), before + 1);
    QCOMPARE(list->currentItem()->text(), QStringLiteral(" < NEW CHORD > "));
    auto *voicings = child<TListWidget>(&form, "lwVoicings");
    QCOMPARE(voicings->count(), 1);
    QCOMPARE(voicings->item(0)->text(), QStringLiteral("Default"));
    // The voicing is checked before the chord's own staff: with both empty, the message names the
    // voicing. Once the voicing has notes, the chord's missing notes are reported.
    QVERIFY(!form.close());
    QCOMPARE(boxes, QStringList{QStringLiteral("The voicing has no notes!")});
    // the voicing gets notes as the palette enters them; the stacked staff stays empty
    auto *voiced = child<TNotation>(&form, "notation_voiced");
    loadStaffPart(voiced, 0, QStringLiteral("O5CEG"), true);
    typeInto(child<QLineEdit>(&form, "leChordName"), QStringLiteral("Test Triad"));
    boxes.clear();
    QVERIFY(!form.close());
    QCOMPARE(boxes, QStringList{QStringLiteral("The chord 'Test Triad' has no notes!")});
    // another row is refused too and the list returns to the new chord
    boxes.clear();
    clickRow(list, 0);
    // Polls for the old row, since the list need not be back on it when the click returns.
    QTRY_COMPARE(list->currentRow(), before);
    QCOMPARE(boxes.size(), 1);
    // once deleted it is neither validated nor saved
    answers << QMessageBox::Yes;
    // Deleting is the way out of a chord that cannot be stored: the flagged chord no longer holds
    // up the close.
    QTest::mouseClick(child<QToolButton>(&form, "btnDeleteChord"), Qt::LeftButton);
    QVERIFY(form.close());
    QVERIFY(!hasRow(QStringLiteral("SELECT 1 FROM C_CHORD WHERE CHORD_NAME = 'Test Triad'")));
}

void TestEditors::chordLastVoicingStays()
{
    TChord *one = TChordData::instance().chords.chordByNum(1);
    QVERIFY(one && one->voicings.count() >= 1);
    // With the voicings editable and cut down to one, a refusal can come just from the rule about
    // the last voicing.
    for (TChordVoicing *v : one->voicings)
        v->editable = true;
    while (one->voicings.count() > 1)
        one->voicings.removeAt(1);
    TfrmEditorChords form(EDITOR_CHORDS, &session);
    form.show();
    auto *list = child<TListWidget>(&form, "lwChords");
    clickRow(list, rowOfValue(list, 1));
    QTest::mouseClick(child<QToolButton>(&form, "btnDeleteVoicing"), Qt::LeftButton);
    QCOMPARE(boxes, QStringList{QStringLiteral("Each chord must have at least one voicing.")});
    QCOMPARE(one->voicings.count(), 1);
    // a supplied voicing is refused even with another beside it
    one->voicings.at(0)->editable = false;
    // A second voicing rules out the refusal for the last one, so the next refusal must come from
    // the locked voicing.
    QTest::mouseClick(child<QToolButton>(&form, "btnNewVoicing"), Qt::LeftButton);
    auto *voicings = child<TListWidget>(&form, "lwVoicings");
    QCOMPARE(voicings->count(), 2);
    QCOMPARE(voicings->currentItem()->text(), QStringLiteral(" < NEW VOICING > "));
    // Gives the new voicing a note in staff 1, the bass, so that it can be left; leaving it writes
    // the note to notesBass, checked at the end.
    loadStaffPart(child<TNotation>(&form, "notation_voiced"), 1, QStringLiteral("O3C"), true);
    clickRow(voicings, 0);
    QCOMPARE(voicings->currentRow(), 0);
    boxes.clear();
    QTest::mouseClick(child<QToolButton>(&form, "btnDeleteVoicing"), Qt::LeftButton);
    QCOMPARE(boxes, QStringList{QStringLiteral("You may not delete the voicing '%1'.").arg(one->voicings.at(0)->voicingName)});
    QCOMPARE(one->voicings.count(), 2);
    QCOMPARE(one->voicings.at(1)->notesBass.isEmpty(), false);
    QVERIFY(one->modified);
}

void TestEditors::chordSymbolNumberFailure()
{
    TChord *one = TChordData::instance().chords.chordByNum(1);
    one->editable = true;
    QSqlQuery q(fixture.database());
    // Makes the sequence hand out numbers below 1, which the editor has to treat as a failure to
    // get one.
    QVERIFY(q.exec("ALTER SEQUENCE SEQ_C_CHORD_SYMBOL RESTART WITH -100"));
    {
        TfrmEditorChords form(EDITOR_CHORDS, &session);
        form.show();
        auto *list = child<TListWidget>(&form, "lwChords");
        clickRow(list, rowOfValue(list, 1));
        typeInto(child<QLineEdit>(&form, "leChordSymbol4"), QStringLiteral("Y9"));
        clickRow(list, rowOfValue(list, 17));
        QCOMPARE(boxes, QStringList{QStringLiteral("We couldn't get a new chord symbol number.")});
        // The editor goes back to the chord it could not store, so the typed symbol is not lost
        // from view.
        QTRY_COMPARE(list->currentValue(), 1);
        // The failed attempt must not leave a symbol with an unusable number in the chord, or a
        // later save would write it.
        for (TChordSymbol *s : one->symbols)
            QVERIFY(s->symbolNum >= 1);
        QCOMPARE(one->symbols.count(), 2);
        // the text stays in its edit, so the next store tries again
        QCOMPARE(child<QLineEdit>(&form, "leChordSymbol4")->text(), QStringLiteral("Y9"));
        // With usable numbers again the close stores the text still standing in the edit; nothing
        // is typed a second time.
        QVERIFY(q.exec("ALTER SEQUENCE SEQ_C_CHORD_SYMBOL RESTART WITH 5000"));
        boxes.clear();
        QVERIFY(form.close());
        QCOMPARE(boxes, QStringList());
    }
    QVERIFY(hasRow(QStringLiteral("SELECT 1 FROM C_CHORD_SYMBOL WHERE CHORD_NUM = 1 AND SYMBOL = 'Y9' AND SYMBOL_NUM > 5000")));
    QVERIFY(!hasRow(QStringLiteral("SELECT 1 FROM C_CHORD_SYMBOL WHERE SYMBOL_NUM < 1")));
}

void TestEditors::chordDuplicateName()
{
    TChordList &chords = TChordData::instance().chords;
    TChord *seventeen = chords.chordByNum(17);
    seventeen->editable = true;
    // The name of chord 1 is typed in capitals below, so the comparison of names has to ignore
    // case to find the duplicate.
    const QString other = chords.chordByNum(1)->chordName;
    TfrmEditorChords form(EDITOR_CHORDS, &session);
    form.show();
    auto *list = child<TListWidget>(&form, "lwChords");
    const int row = rowOfValue(list, 17);
    clickRow(list, row);
    typeInto(child<QLineEdit>(&form, "leChordName"), other.toUpper());
    QCOMPARE(list->currentItem()->text(), other.toUpper());
    clickRow(list, rowOfValue(list, 1));
    QCOMPARE(boxes, QStringList{QStringLiteral("You cannot have two chords with the same Name")});
    QTRY_COMPARE(list->currentValue(), 17);
    // a chord deleted since the form opened does not count
    chords.chordByNum(1)->deleted = true;
    boxes.clear();
    // The duplicate name is still in the edit; leaving now succeeds because the chord that holds
    // the same name is flagged as deleted.
    clickRow(list, 0);
    QCOMPARE(boxes, QStringList());
    // Set back because the chord list is shared and outlives this form.
    chords.chordByNum(1)->deleted = false;
}

void TestEditors::chordPlaying()
{
    TfrmEditorChords form(EDITOR_CHORDS, &session);
    form.show();
    auto *list = child<TListWidget>(&form, "lwChords");
    clickRow(list, rowOfValue(list, 1));
    loadStaffPart(child<TNotation>(&form, "notation"), 0, QStringLiteral("O5CEG"), true);
    // chord, rest, arpeggio, rest, chord
    const TMidiPlayNoteList stacked = form.stackedPlayList();
    // Three chord notes, a rest, three single notes, a rest and three chord notes make 11 entries.
    QCOMPARE(stacked.size(), 11);
    QList<int> durations;
    for (const TMidiPlayNote &n : stacked)
        durations << (n.rest ? -n.duration : n.duration);
    // Rests are written here as negative numbers. Duration 0 means that a note sounds together
    // with the one after it, and the last note of a chord carries its length: 0, 0, 2 is one chord
    // of a half note, and 4, 4, 4 are three quarter notes in turn.
    QCOMPARE(durations, (QList<int>{0, 0, 2, -4, 4, 4, 4, -4, 0, 0, 2}));
    // Entry 4 is the first note of the arpeggio, C at 60, and entry 6 its last, G at 67.
    QCOMPARE(stacked.at(4).noteNum, 60);
    QCOMPARE(stacked.at(6).noteNum, 67);
    // the two voiced staves sound together as one chord held for a whole note
    auto *voiced = child<TNotation>(&form, "notation_voiced");
    loadStaffPart(voiced, 0, QStringLiteral("O5EG"), true);
    loadStaffPart(voiced, 1, QStringLiteral("O3C"), true);
    const TMidiPlayNoteList block = form.voicedPlayList();
    // E and G of staff 0 come first and C of staff 1 last, so the bass note carries the duration.
    // Its number is 36, two octaves or 24 below the C at 60 of the staff text O5C.
    QCOMPARE(block.size(), 3);
    QCOMPARE(block.at(0).duration, 0);
    QCOMPARE(block.at(1).duration, 0);
    QCOMPARE(block.at(2).duration, 1);
    QCOMPARE(block.at(2).noteNum, 36);
}

// ---------------------------------------------------------------------------
// Concepts

void TestEditors::conceptValidation_data()
{
    // The column names and types have to match the QFETCH lines of conceptValidation. An empty
    // message marks the row that must be accepted.
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("ratings");
    QTest::addColumn<QString>("message");
    const QStringList eight{"a", "b", "c", "d", "e", "f", "g", "h"};
    // A set of ratings that meets the rules: 1 once, 2 and 3 twice, 4 three times. The failing
    // rows depart from a valid entry in one point, so that the expected message is the one that
    // applies.
    const QList<int> good{1, 2, 3, 4, 2, 3, 4, 4};
    QTest::newRow("no question") << QString() << eight << good
                                 << QStringLiteral("You must fill in the concept question text!");
    // The last answer is a single blank, which has to count as empty.
    QTest::newRow("an empty answer") << "Q?" << QStringList{"a", "b", "c", "d", "e", "f", "g", " "} << good
                                     << QStringLiteral("You must fill in all the answer fields for the following "
                                                       "concept: \n\nQ?");
    // Rating 0 leaves the last combo box without a choice; the first seven still cover 1 to 4.
    QTest::newRow("no rating") << "Q?" << eight << QList<int>{1, 2, 3, 4, 2, 3, 4, 0}
                               << QStringLiteral("You must fill in all the rating fields for the following "
                                                 "concept: \n\nQ?");
    // Two answers at 1, while 2, 3 and 4 are still present, so just the rule about the single best
    // answer is broken.
    QTest::newRow("two at 1") << "Q?" << eight << QList<int>{1, 1, 3, 4, 2, 3, 4, 4}
                              << QStringLiteral("You must have one, and only one, answer at rating 1 for the "
                                                "following concept: \n\nQ?");
    // Exactly one 1, with 2 and 4 present, so the gap at 3 is the sole reason for the refusal.
    QTest::newRow("no 3") << "Q?" << eight << QList<int>{1, 2, 2, 4, 2, 4, 4, 4}
                          << QStringLiteral("You must ensure that there is at least one answer for each rating "
                                            "level for the following concept: \n\nQ?");
    // The text of a concept already in the list, in capitals.
    QTest::newRow("duplicate by case") << "HOW MANY SEMITONES ARE THERE IN A MINOR SECOND?" << eight << good
                                       << QStringLiteral("You cannot have two concepts with the same Question "
                                                         "text");
    QTest::newRow("valid") << "Q?" << eight << good << QString();
}

void TestEditors::conceptValidation()
{
    QFETCH(QString, question);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, ratings);
    QFETCH(QString, message);
    TfrmEditorConcepts form(EDITOR_CONCEPTS, &session);
    form.show();
    auto *list = child<TListWidget>(&form, "lwConcepts");
    // Adds a concept and selects it; its row number is kept to check that a refusal leads back to
    // it.
    QTest::mouseClick(child<QToolButton>(&form, "btnInsertConcept"), Qt::LeftButton);
    QCOMPARE(list->currentItem()->text(), QStringLiteral(" < NEW Concept > "));
    const int row = list->currentRow();
    // a new concept cannot be left as it is
    QTest::mouseClick(child<QToolButton>(&form, "btnInsertConcept"), Qt::LeftButton);
    QCOMPARE(boxes.size(), 1);
    boxes.clear();
    typeInto(child<QLineEdit>(&form, "leConceptQuestion"), question);
    QCOMPARE(list->currentItem()->text(), question);
    fillAnswers(&form, texts, ratings);
    // Leaving the row starts the validation. The neighbour is row 1 when the new concept is at row
    // 0.
    clickRow(list, row == 0 ? 1 : 0);
    if (message.isEmpty()) {
        QCOMPARE(boxes, QStringList());
        QVERIFY(form.close());
        QVERIFY(hasRow(QStringLiteral("SELECT 1 FROM C_CONCEPT WHERE QUESTION = 'Q?' AND RATING_1 = 1 AND "
                                      "ANSWER_8 = 'h' AND EDITABLE = 1")));
        // Takes the accepted concept out of the table again, so later loads do not contain it.
        QVERIFY(QSqlQuery(fixture.database()).exec("DELETE FROM C_CONCEPT WHERE QUESTION = 'Q?'"));
        return;
    }
    // Comparing the whole list also proves that one problem gives one box, not a row of them.
    QCOMPARE(boxes, QStringList{message});
    QTRY_COMPARE(list->currentRow(), row);
    // the close is refused as well; deleting it is not
    boxes.clear();
    QVERIFY(!form.close());
    QCOMPARE(boxes, QStringList{message});
    // Deleting the faulty concept frees the form, as a flagged entry is no longer validated.
    answers << QMessageBox::Yes;
    QTest::mouseClick(child<QToolButton>(&form, "btnDeleteConcept"), Qt::LeftButton);
    QVERIFY(form.close());
}

void TestEditors::conceptSupplied()
{
    TfrmEditorConcepts form(EDITOR_CONCEPTS, &session);
    form.show();
    auto *list = child<TListWidget>(&form, "lwConcepts");
    const int row = rowOfValue(list, 1);
    clickRow(list, row);
    TConcept *c = TConceptList::instance().conceptByNum(1);
    QVERIFY(!c->editable);
    // A supplied concept is partly open: its question is locked and it cannot be deleted, but its
    // answers can be changed.
    QVERIFY(!child<QLineEdit>(&form, "leConceptQuestion")->isEnabled());
    QVERIFY(child<QLineEdit>(&form, "edtAnswer1")->isEnabled());
    const QString old = c->answers[0];
    typeInto(child<QLineEdit>(&form, "edtAnswer1"), old + QStringLiteral(" (edited)"));
    QTest::mouseClick(child<QToolButton>(&form, "btnDeleteConcept"), Qt::LeftButton);
    QCOMPARE(boxes, QStringList{QStringLiteral("You may not delete the '%1' concept.").arg(c->question)});
    QVERIFY(form.close());
    // The new answer is stored and EDITABLE stays 0, so editing a supplied concept does not turn
    // it into one of the user's own.
    QCOMPARE(queryRows(fixture.database(), "SELECT ANSWER_1, EDITABLE FROM C_CONCEPT WHERE CONCEPT_NUM = 1"),
             QStringList{old + QStringLiteral(" (edited)|0")});
}

void TestEditors::conceptDurationTagsStay()
{
    // The table holds the tags while the form shows their expansion. Writing the shown text back
    // on a mere visit would destroy the tags, and this test guards against that.
    const QString tagged = QStringLiteral("How many [[duration 8]] notes make a [[duration 4]] note?");
    QSqlQuery q(fixture.database());
    QVERIFY(q.prepare("INSERT INTO C_CONCEPT (CONCEPT_NUM, QUESTION, QUESTION_LANGUAGE, EDITABLE, ANSWER_1, ANSWER_2, "
                      "ANSWER_3, ANSWER_4, ANSWER_5, ANSWER_6, ANSWER_7, ANSWER_8, RATING_1, RATING_2, RATING_3, "
                      "RATING_4, RATING_5, RATING_6, RATING_7, RATING_8) VALUES (1000500, ?, 9, 1, 'Two', 'Three', "
                      "'Four', 'One', 'Five', 'Six', 'Eight', 'None', 1, 2, 2, 3, 3, 4, 4, 4)"));
    // The text goes in as a bound value for the one placeholder; the other columns are literals in
    // the statement.
    q.addBindValue(tagged);
    QVERIFY(q.exec());
    reload();
    {
        TfrmEditorConcepts form(EDITOR_CONCEPTS, &session);
        form.show();
        auto *list = child<TListWidget>(&form, "lwConcepts");
        const int row = rowOfValue(list, 1000500);
        QVERIFY(row >= 0);
        // shown with the tags expanded
        QVERIFY(!list->item(row)->text().contains(QLatin1String("[[")));
        clickRow(list, row);
        QVERIFY(!child<QLineEdit>(&form, "leConceptQuestion")->text().contains(QLatin1String("[[")));
        // Leaves the concept untouched, which validates it without a message and must not mark it
        // as changed.
        clickRow(list, row == 0 ? 1 : 0);
        QCOMPARE(boxes, QStringList());
        // a visit stores nothing, so the close opens no transaction
        QVERIFY(!TConceptList::instance().isModified());
        QVERIFY(form.close());
    }
    QCOMPARE(queryRows(fixture.database(), "SELECT QUESTION FROM C_CONCEPT WHERE CONCEPT_NUM = 1000500"),
             QStringList{tagged});
    // Removes the extra concept, so the tests after this one load the list without it.
    QVERIFY(q.exec("DELETE FROM C_CONCEPT WHERE CONCEPT_NUM = 1000500"));
}

void TestEditors::conceptFailedSaveKeepsEdits()
{
    QSqlQuery q(fixture.database());
    // The first is to be deleted, the second to be edited into a text the trigger refuses.
    for (int n : {1000600, 1000601})
        QVERIFY(q.exec(QStringLiteral("INSERT INTO C_CONCEPT (CONCEPT_NUM, QUESTION, QUESTION_LANGUAGE, EDITABLE, "
                                      "ANSWER_1, ANSWER_2, ANSWER_3, ANSWER_4, ANSWER_5, ANSWER_6, ANSWER_7, ANSWER_8, "
                                      "RATING_1, RATING_2, RATING_3, RATING_4, RATING_5, RATING_6, RATING_7, RATING_8) "
                                      "VALUES (%1, 'School question %1', 9, 1, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', "
                                      "1, 2, 3, 4, 2, 3, 4, 4)")
                           .arg(n)));
    QVERIFY(q.exec("CREATE EXCEPTION E_TEST_CONCEPT 'refused'"));
    // Refuses an update by the value of the first answer, so the failure hits the edited concept
    // while the deletion belongs to the same save.
    QVERIFY(q.exec("CREATE TRIGGER T_TEST_CONCEPT FOR C_CONCEPT BEFORE UPDATE AS BEGIN "
                   "IF (NEW.ANSWER_1 = 'refused') THEN EXCEPTION E_TEST_CONCEPT; END"));
    reload();
    {
        TfrmEditorConcepts form(EDITOR_CONCEPTS, &session);
        form.show();
        auto *list = child<TListWidget>(&form, "lwConcepts");
        clickRow(list, rowOfValue(list, 1000600));
        answers << QMessageBox::Yes;
        QTest::mouseClick(child<QToolButton>(&form, "btnDeleteConcept"), Qt::LeftButton);
        QCOMPARE(boxes, QStringList{QStringLiteral("Are you sure you wish to delete the 'School question 1000600' "
                                                   "Concept?")});
        clickRow(list, rowOfValue(list, 1000601));
        typeInto(child<QLineEdit>(&form, "edtAnswer1"), QStringLiteral("refused"));
        // Drops the confirmation checked above, so the next comparison sees just the box raised by
        // the close.
        boxes.clear();
        QVERIFY(form.close());
        QCOMPARE(boxes, QStringList{QStringLiteral("We couldn't save concept details.")});
    }
    // The failed save keeps both pieces of work in memory: the deletion as a flag and the edit as
    // a change.
    TConcept *gone = TConceptList::instance().conceptByNum(1000600);
    QVERIFY(gone && gone->deleted);
    QVERIFY(TConceptList::instance().conceptByNum(1000601)->modified);
    QVERIFY(q.exec("DROP TRIGGER T_TEST_CONCEPT"));
    QVERIFY(q.exec("DROP EXCEPTION E_TEST_CONCEPT"));
    boxes.clear();
    {
        TfrmEditorConcepts form(EDITOR_CONCEPTS, &session);
        form.show();
        // Nothing is edited in this form; its close has to pick up the work left over from the
        // first one.
        QVERIFY(form.close());
    }
    QCOMPARE(boxes, QStringList());
    QVERIFY(!hasRow(QStringLiteral("SELECT 1 FROM C_CONCEPT WHERE CONCEPT_NUM = 1000600")));
    QCOMPARE(queryRows(fixture.database(), "SELECT ANSWER_1 FROM C_CONCEPT WHERE CONCEPT_NUM = 1000601"),
             QStringList{QStringLiteral("refused")});
}

// ---------------------------------------------------------------------------
// Scales

void TestEditors::scaleValidation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("descriptionLength");
    // Compared as a part of the box text, so a row may give just a fragment, as the one for the
    // long description does.
    QTest::addColumn<QString>("message");
    QTest::newRow("no name") << QString() << "O5CDE" << 0 << QStringLiteral("Each scale must have a name!");
    QTest::newRow("no notes") << "Mine" << QString() << 0 << QStringLiteral("The scale 'Mine' has no notes!");
    // An equal neighbour is refused like a falling one: the second D is not higher than the first.
    QTest::newRow("repeated note") << "Mine" << "O5CDDE" << 0
                                   << QStringLiteral("Scales must be ascending only.  Please check this scale: Mine");
    // D after E goes down, although the last note is still above the first.
    QTest::newRow("descending") << "Mine" << "O5CED" << 0
                                << QStringLiteral("Scales must be ascending only.  Please check this scale: Mine");
    // 5000 characters have to exceed the limit for a description, while 10 in the valid row must
    // pass.
    QTest::newRow("description too long") << "Mine" << "O5CDE" << 5000 << QStringLiteral("too long");
    // The supplied scale is called Major, so this name collides once case is ignored.
    QTest::newRow("duplicate by case") << "MAJOR" << "O5CDE" << 0
                                       << QStringLiteral("You cannot have two scales with the same Name");
    QTest::newRow("valid") << "Mine" << "O5CDEG" << 10 << QString();
}

void TestEditors::scaleValidation()
{
    QFETCH(QString, name);
    QFETCH(QString, notes);
    QFETCH(int, descriptionLength);
    QFETCH(QString, message);
    TfrmEditorScales form(EDITOR_SCALES, &session);
    form.show();
    auto *list = child<TListWidget>(&form, "lwScales");
    QTest::mouseClick(child<QToolButton>(&form, "btnInsertScale"), Qt::LeftButton);
    QCOMPARE(list->currentItem()->text(), QStringLiteral(" < NEW Scale > "));
    const int row = list->currentRow();
    // The list row follows the typing, even to an empty text in the row without a name.
    typeInto(child<QLineEdit>(&form, "leScaleName"), name);
    QCOMPARE(list->currentItem()->text(), name);
    child<QTextEdit>(&form, "teScaleDesc")->setPlainText(QString(descriptionLength, QLatin1Char('x')));
    // Puts the notes on the staff after the name and description; an empty text leaves the scale
    // without notes.
    loadStaffPart(child<TNotation>(&form, "notation"), 0, notes, false);
    clickRow(list, row == 0 ? 1 : 0);
    if (message.isEmpty()) {
        QCOMPARE(boxes, QStringList());
        QVERIFY(form.close());
        const QStringList rows = queryRows(fixture.database(), "SELECT NOTES_MP, EDITABLE, TONALITY FROM C_SCALE "
                                                               "WHERE SCALE_NAME = 'Mine'");
        QCOMPARE(rows.size(), 1);
        // The notes are compared by content, since the stored text may be written differently from
        // the one loaded. The remaining columns, EDITABLE and TONALITY, are compared as plain
        // text.
        QVERIFY(sameNotes(rows.first().section('|', 0, 0), notes));
        QCOMPARE(rows.first().section('|', 1), QStringLiteral("1|1"));
        // The row would otherwise still be in the table when the next test loads the scales.
        QVERIFY(QSqlQuery(fixture.database()).exec("DELETE FROM C_SCALE WHERE SCALE_NAME = 'Mine'"));
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(message), qPrintable(boxes.first()));
    QTRY_COMPARE(list->currentRow(), row);
    answers << QMessageBox::Yes;
    QTest::mouseClick(child<QToolButton>(&form, "btnDeleteScale"), Qt::LeftButton);
    QVERIFY(form.close());
}

void TestEditors::scaleSuppliedCustomName()
{
    TScale *major = TScaleList::instance().scaleByNum(1);
    QVERIFY(major);
    // Sets the lock in memory, so the test does not depend on how the row is flagged in the table.
    major->editable = false;
    // Copied before the form opens, to compare with both the staff and the table after the save.
    const QString notes = major->notes;
    TfrmEditorScales form(EDITOR_SCALES, &session);
    form.show();
    auto *list = child<TListWidget>(&form, "lwScales");
    clickRow(list, rowOfValue(list, 1));
    for (const char *name : {"leScaleName", "teScaleDesc", "cbScaleChromatic", "tonMajor", "baseDegree", "notation"})
        QVERIFY2(!child<QWidget>(&form, name)->isEnabled(), name);
    // The user's own name is the one field here that stays open on a locked scale.
    QVERIFY(child<QLineEdit>(&form, "leScaleNameUser")->isEnabled());
    QVERIFY(sameNotes(staffText(child<TNotation>(&form, "notation"), 0), notes));
    typeInto(child<QLineEdit>(&form, "leScaleNameUser"), QStringLiteral("Doh scale"));
    QTest::mouseClick(child<QToolButton>(&form, "btnDeleteScale"), Qt::LeftButton);
    QCOMPARE(boxes, QStringList{QStringLiteral("You may not delete the scale 'Major'.")});
    QVERIFY(form.close());
    QCOMPARE(queryRows(fixture.database(), "SELECT SCALE_NAME, SCALE_NAME_USER FROM C_SCALE WHERE SCALE_NUM = 1"),
             QStringList{QStringLiteral("Major|Doh scale")});
    // Saving the custom name writes the scale, and its notes have to come through that unchanged.
    QVERIFY(sameNotes(queryRows(fixture.database(), "SELECT NOTES_MP FROM C_SCALE WHERE SCALE_NUM = 1").value(0),
                      notes));
}

void TestEditors::scalePlaysEvenEighths()
{
    TfrmEditorScales form(EDITOR_SCALES, &session);
    form.show();
    // The four notes are entered as whole, half, quarter and eighth, yet the play list must give
    // each of them as an eighth.
    loadStaffPart(child<TNotation>(&form, "notation"), 0, QStringLiteral("O5C1D2E4F8"), false);
    const TMidiPlayNoteList notes = form.playList();
    QCOMPARE(notes.size(), 4);
    for (const TMidiPlayNote &n : notes)
        QCOMPARE(n.duration, 8);
}

// ---------------------------------------------------------------------------
// Terms

void TestEditors::termValidation_data()
{
    // The columns have to match the QFETCH lines of termValidation. There is no accepted row here,
    // so that test has no branch for an empty message.
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("ratings");
    QTest::addColumn<QString>("message");
    const QStringList eight{"a", "b", "c", "d", "e", "f", "g", "h"};
    const QList<int> good{1, 2, 3, 4, 2, 3, 4, 4};
    QTest::newRow("no question") << QString() << eight << good
                                 << QStringLiteral("You must fill in the term question text!");
    // The gap is at the first answer here; the concept table has it at the last.
    QTest::newRow("an empty answer") << "Q" << QStringList{"", "b", "c", "d", "e", "f", "g", "h"} << good
                                     << QStringLiteral("You must fill in all the answer fields for the following "
                                                       "term: \n\nQ");
    // The last answer takes rating 1, so the first one's missing rating does not also break the
    // rule about a single 1.
    QTest::newRow("no rating") << "Q" << eight << QList<int>{0, 2, 3, 4, 2, 3, 4, 1}
                               << QStringLiteral("You must fill in all the rating fields for the following term: \n\nQ");
    // No answer at 1 gets the same message as two of them.
    QTest::newRow("none at 1") << "Q" << eight << QList<int>{2, 2, 3, 4, 2, 3, 4, 4}
                               << QStringLiteral("You must have one, and only one, answer at rating 1 for the "
                                                 "following term: \n\nQ");
    // Has its single 1 along with 2 and 3, so just level 4 is missing.
    QTest::newRow("no 4") << "Q" << eight << QList<int>{1, 2, 3, 3, 2, 3, 2, 2}
                          << QStringLiteral("You must ensure that there is at least one answer for each rating level "
                                            "for the following term: \n\nQ");
    // Largo is a supplied term, so it is found in spite of the capitals.
    QTest::newRow("duplicate by case") << "LARGO" << eight << good
                                       << QStringLiteral("You cannot have two terms with the same Question text");
}

void TestEditors::termValidation()
{
    QFETCH(QString, question);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, ratings);
    QFETCH(QString, message);
    TfrmEditorTerms form(EDITOR_TERMS, &session);
    form.show();
    auto *list = child<TListWidget>(&form, "lwTerms");
    QTest::mouseClick(child<QToolButton>(&form, "btnInsertTerm"), Qt::LeftButton);
    QCOMPARE(list->currentItem()->text(), QStringLiteral(" < NEW Term > "));
    // A new term starts as English and in category 0, which also lets the rows below leave both
    // alone.
    QVERIFY(child<QRadioButton>(&form, "rbLangEnglish")->isChecked());
    QVERIFY(child<QRadioButton>(&form, "rbCategory0")->isChecked());
    const int row = list->currentRow();
    typeInto(child<QLineEdit>(&form, "leTermQuestion"), question);
    fillAnswers(&form, texts, ratings);
    clickRow(list, row == 0 ? 1 : 0);
    QCOMPARE(boxes, QStringList{message});
    QTRY_COMPARE(list->currentRow(), row);
    boxes.clear();
    // The close runs the same check as leaving the row and is refused with the same text.
    QVERIFY(!form.close());
    QCOMPARE(boxes, QStringList{message});
    answers << QMessageBox::Yes;
    QTest::mouseClick(child<QToolButton>(&form, "btnDeleteTerm"), Qt::LeftButton);
    QVERIFY(form.close());
}

void TestEditors::termLanguageAndCategory()
{
    QSqlQuery q(fixture.database());
    // Language 3 and category 7 have no button of their own in the form and come up as English and
    // category 0.
    QVERIFY(q.exec("INSERT INTO C_TERM (TERM_NUM, QUESTION, CATEGORY, QUESTION_LANGUAGE, EDITABLE, ANSWER_1, ANSWER_2, "
                   "ANSWER_3, ANSWER_4, ANSWER_5, ANSWER_6, ANSWER_7, ANSWER_8, RATING_1, RATING_2, RATING_3, RATING_4, "
                   "RATING_5, RATING_6, RATING_7, RATING_8) VALUES (1000700, 'Odd term', 7, 3, 1, 'a', 'b', 'c', 'd', "
                   "'e', 'f', 'g', 'h', 1, 2, 3, 4, 2, 3, 4, 4)"));
    reload();
    {
        TfrmEditorTerms form(EDITOR_TERMS, &session);
        form.show();
        auto *list = child<TListWidget>(&form, "lwTerms");
        clickRow(list, rowOfValue(list, 1000700));
        QVERIFY(child<QRadioButton>(&form, "rbLangEnglish")->isChecked());
        QVERIFY(child<QRadioButton>(&form, "rbCategory0")->isChecked());
        // a supplied term: answers and language open, question and deletion not
        clickRow(list, rowOfValue(list, 1));
        // Term 1 is a supplied one, stored as Italian; it is changed to French and category 2
        // below.
        QVERIFY(child<QRadioButton>(&form, "rbLangItalian")->isChecked());
        QVERIFY(!child<QLineEdit>(&form, "leTermQuestion")->isEnabled());
        QTest::mouseClick(child<QRadioButton>(&form, "rbLangFrench"), Qt::LeftButton);
        // away from the last click's spot, which a second click would turn into a double click
        QTest::mouseClick(child<QRadioButton>(&form, "rbCategory2"), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        QVERIFY(child<QRadioButton>(&form, "rbLangFrench")->isChecked());
        QVERIFY(child<QRadioButton>(&form, "rbCategory2")->isChecked());
        QTest::mouseClick(child<QToolButton>(&form, "btnDeleteTerm"), Qt::LeftButton);
        QCOMPARE(boxes, QStringList{QStringLiteral("You may not delete the 'Largo' term.")});
        QVERIFY(form.close());
    }
    // Term 1 comes first by number, with 12 for French and its new category 2. The odd term
    // follows with 9 for English and 0: having been selected once, it is stored with the values
    // the form showed.
    QCOMPARE(queryRows(fixture.database(),
                       "SELECT QUESTION_LANGUAGE, CATEGORY FROM C_TERM WHERE TERM_NUM IN (1, 1000700) ORDER BY TERM_NUM"),
             (QStringList{QStringLiteral("12|2"), QStringLiteral("9|0")}));
}

// ---------------------------------------------------------------------------

void TestEditors::registryAndHelp()
{
    // Pairs an editor's number with the help page its Help button must ask for.
    const QList<QPair<int, QString>> forms{{EDITOR_SCALES, "/editors/scales.html"},
                                           {EDITOR_CHORDS, "/editors/chords.html"},
                                           {EDITOR_CONCEPTS, "/editors/concepts.html"},
                                           {EDITOR_TERMS, "/editors/terms.html"},
                                           {EDITOR_COMPOSERS, "/editors/composers.html"}};
    for (const auto &f : forms) {
        TRegisteredAdmin *registration = TAdminManager::instance()->findRegistration(f.first);
        QVERIFY(registration);
        // Builds the editor through the registry as the program does; the pointer deletes it at
        // the end of the pass.
        QScopedPointer<TAdminForm> form(registration->create(0, &session, nullptr, 0));
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral(" "));
        auto *helpButton = form->findChild<QToolButton *>("btnHelp");
        QVERIFY(helpButton);
        QCOMPARE(helpButton->toolTip(), QStringLiteral("Help"));
        form->show();
        QTest::mouseClick(helpButton, Qt::LeftButton);
        QCOMPARE(help.takeLast(), f.second);
        // The recorded path starts with a slash and is appended to the help folder of the source
        // tree, so a page that was renamed or not written is noticed.
        QVERIFY(QFile::exists(QStringLiteral(SELVANE_SOURCE_DIR "/resources/help") + f.second));
        form->close();
    }
}

void TestEditors::pictures()
{
    // Shows a form, saves its picture beside the test program and looks for texts left unfinished.
    // A failed check leaves the lambda just there, so the next forms are still shot.
    auto shoot = [](TAdminForm *form, const char *file) {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY(form->grab().save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(file)));
        QCOMPARE(unfinishedTexts(form), QStringList());
        form->close();
    };
    {
        // The blocks destroy one form before the next is built, so no two editors work on the
        // shared lists at once.
        TfrmEditorComposers form(EDITOR_COMPOSERS, &session);
        shoot(&form, "editor_composers.png");
    }
    {
        TfrmEditorChords form(EDITOR_CHORDS, &session);
        shoot(&form, "editor_chords.png");
    }
    {
        TfrmEditorConcepts form(EDITOR_CONCEPTS, &session);
        shoot(&form, "editor_concepts.png");
    }
    {
        TfrmEditorScales form(EDITOR_SCALES, &session);
        shoot(&form, "editor_scales.png");
    }
    {
        TfrmEditorTerms form(EDITOR_TERMS, &session);
        shoot(&form, "editor_terms.png");
    }
}

// The commit failures last: the driver forgets a transaction whose commit
// failed, and its locks stay with the attachment.
void TestEditors::chordFailedCommitKeepsEdits()
{
    TChord *one = TChordData::instance().chords.chordByNum(1);
    one->editable = true;
    const QString second = one->symbols.at(1)->symbol;
    // Counted before the edit: a failed commit has to leave the same number both in memory and in
    // the table.
    const int symbols = one->symbols.count();
    // The trigger looks at the jazz name typed below. It runs inside the committing transaction
    // and sees that change, so the statements themselves succeed and it is the commit that fails.
    failCommitsWhen(QStringLiteral("CHORD_COMMIT"),
                    QStringLiteral("EXISTS (SELECT 1 FROM C_CHORD_USER WHERE CHORD_NAME_JAZZ = 'refused')"));
    {
        TfrmEditorChords form(EDITOR_CHORDS, &session);
        form.show();
        auto *list = child<TListWidget>(&form, "lwChords");
        clickRow(list, rowOfValue(list, 1));
        typeInto(child<QLineEdit>(&form, "leChordSymbol2"), QString());
        typeInto(child<QLineEdit>(&form, "leChordNameJazz"), QStringLiteral("refused"));
        QVERIFY(form.close());
    }
    // The text speaks of committing, unlike the "couldn't save" box that a refused statement
    // gives.
    QCOMPARE(boxes, QStringList{QStringLiteral("We couldn't commit chord details.")});
    // the emptied symbol is still there, flagged, and the chord still changed
    QCOMPARE(one->symbols.count(), symbols);
    QVERIFY(one->symbols.at(1)->deleted);
    QVERIFY(one->modified);
    // The delete of the emptied symbol was part of the failed transaction, so the table still has
    // it.
    QCOMPARE(queryRows(fixture.database(), "SELECT COUNT(*) FROM C_CHORD_SYMBOL WHERE CHORD_NUM = 1"),
             QStringList{QString::number(symbols)});
    // the retry itself is shown by the failed saves above: this attachment
    // keeps the forgotten transaction's locks on these rows
}

void TestEditors::termFailedCommitKeepsEdits()
{
    QSqlQuery q(fixture.database());
    // The term to be deleted is the test's own, because a supplied one refuses deletion; the
    // refused edit is then made on supplied term 1, whose answers are open.
    QVERIFY(q.exec("INSERT INTO C_TERM (TERM_NUM, QUESTION, CATEGORY, QUESTION_LANGUAGE, EDITABLE, ANSWER_1, ANSWER_2, "
                   "ANSWER_3, ANSWER_4, ANSWER_5, ANSWER_6, ANSWER_7, ANSWER_8, RATING_1, RATING_2, RATING_3, RATING_4, "
                   "RATING_5, RATING_6, RATING_7, RATING_8) VALUES (1000800, 'Doomed term', 0, 9, 1, 'a', 'b', 'c', "
                   "'d', 'e', 'f', 'g', 'h', 1, 2, 3, 4, 2, 3, 4, 4)"));
    reload();
    failCommitsWhen(QStringLiteral("TERM_COMMIT"),
                    QStringLiteral("EXISTS (SELECT 1 FROM C_TERM WHERE ANSWER_8 = 'refused')"));
    {
        TfrmEditorTerms form(EDITOR_TERMS, &session);
        form.show();
        auto *list = child<TListWidget>(&form, "lwTerms");
        clickRow(list, rowOfValue(list, 1000800));
        answers << QMessageBox::Yes;
        QTest::mouseClick(child<QToolButton>(&form, "btnDeleteTerm"), Qt::LeftButton);
        clickRow(list, rowOfValue(list, 1));
        // Fulfils the trigger's condition once this answer has been written, just before the
        // commit.
        typeInto(child<QLineEdit>(&form, "edtAnswer8"), QStringLiteral("refused"));
        boxes.clear();
        QVERIFY(form.close());
        QCOMPARE(boxes, QStringList{QStringLiteral("We couldn't commit term details.")});
    }
    // The deletion was sent in the same transaction as the refused answer, so the row is still
    // there. In memory the term stays flagged and the edited one stays marked as changed.
    QVERIFY(hasRow(QStringLiteral("SELECT 1 FROM C_TERM WHERE TERM_NUM = 1000800")));
    QVERIFY(TTermList::instance().termByNum(1000800)->deleted);
    QVERIFY(TTermList::instance().termByNum(1)->modified);
}

QTEST_MAIN(TestEditors)
#include "tst_editors.moc"
