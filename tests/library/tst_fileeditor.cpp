/*
 * Checks TContentFileEditor, the properties dialog of a library item: which fields it shows for
 * each type, what it stores on closing and when it refuses to close or to be edited. Each test
 * makes a file with makeFile, opens the editor on it, sets widgets found by object name, closes it
 * and compares the file and its default extract. Genres, ensembles and composers are filled in by
 * hand in initTestCase, and the values in makeFile refer to them by number. A fake composer form,
 * registered during composerEditor, stands in for the real one. The message box hook and the
 * program settings are shared by the tests, so init() resets what they leave behind.
 */
#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "admin/adminpage.h"
#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "library/contentfile.h"
#include "library/contentfileeditor.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/composers.h"
#include "theory/instruments.h"
#include "theory/key.h"
#include "theory/timesig.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"

namespace {

// The first two composers are added in initTestCase. The third must stay unknown until the fake
// form closes, because composerEditor checks that the list lacks it before then.
const int mozartNum = 1000001;
const int haydnNum = 1000002;
const int addedNum = 1000003;

TComposerItem *composer(int num, const QString &first, const QString &last)
{
    auto *c = new TComposerItem;
    c->composerNum = num;
    c->firstName = first;
    c->lastName = last;
    return c;
}

// The composer editor as the item editor sees it: a form that adds a composer when it closes.
class TFakeComposerForm : public TAdminForm
{
    Q_OBJECT
public:
    TFakeComposerForm(TAppSession *session, QWidget *parent) : TAdminForm(EDITOR_COMPOSERS, session, parent) {}
    void retranslateUi() override {}

protected:
    // The composer is added before the base class handles the close, so that whatever reacts to
    // the closing already finds it in TComposerData.
    void closeEvent(QCloseEvent *event) override
    {
        TComposerData::instance().add(composer(addedNum, QStringLiteral("Clara"), QStringLiteral("Schumann")));
        TAdminForm::closeEvent(event);
    }
};

// Offers the fake form under the number of the composer editor. Creating an instance is enough to
// register it, and the test keeps no pointer to it.
class TFakeComposerRegistration : public TRegisteredAdmin
{
public:
    TFakeComposerRegistration() : TRegisteredAdmin(EDITOR_COMPOSERS) {}
    TAdminForm *create(int, TAppSession *session, QWidget *parent, int) override
    {
        return new TFakeComposerForm(session, parent);
    }
};

// Ends the run when no widget has this type and object name, so the tests can use the result
// directly.
template <typename T> T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no child %s", name);
    return c;
}

void savePicture(QWidget &w, const QString &name)
{
    QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
    QVERIFY(w.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/") + name + QStringLiteral(".png")));
}

} // namespace

class TestFileEditor : public QObject
{
    Q_OBJECT
    TFirebirdFixture main;
    TAppSession session{false};
    QList<TMessageBoxRecord> boxes;

    // Builds an item by Mozart with a filled default extract and lists it in contentFileData. It
    // sets genre 2 and an alternative name for every type, including images, whose dialog does not
    // show them.
    TContentFile *makeFile(int type)
    {
        auto *f = new TContentFile;
        f->fileNum = 1000000 + contentFileData().files.count() + 1;
        f->contentType = type;
        f->uuid = QUuid::createUuid();
        f->composerNum = mozartNum;
        f->copyright = QStringLiteral("(c) the school");
        auto *x = new TContentExtract;
        x->owner = f;
        x->fileNum = f->fileNum;
        x->extractNum = f->fileNum;
        x->isDefault = true;
        x->name = QStringLiteral("Serenade");
        x->description = QStringLiteral("A night piece");
        x->tags = QStringLiteral("strings");
        x->startPos = 640;
        // The two positions mean different things by type: an image reads them as its width and
        // height, 640 by 480, and notation takes the end as its number of bars, 16.
        x->endPos = type == ctNotation ? 16 : 480;
        x->metaItems.insert(mkGenre, QStringLiteral("2"));
        x->metaItems.insert(mkAlternativeName, QStringLiteral("Eine kleine Nachtmusik"));
        f->extracts.add(x);
        f->setTitleOnly(x->name);
        contentFileData().files.append(f);
        return f;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(main.createFromScripts({QStringLiteral("database/sql/schema/200_theory.sql"),
                                         QStringLiteral("database/sql/content/200_theory.sql"),
                                         QStringLiteral("database/sql/schema/210_reference.sql"),
                                         QStringLiteral("database/sql/content/210_reference.sql"),
                                         QStringLiteral("database/sql/schema/760_library.sql")}),
                 qPrintable(main.lastError()));
        // The session gets the database before any editor is given the session.
        session.mainDatabase() = main.database();
        TTaskResult r;
        QVERIFY2(timeSigData().readDB(r, main.database()), qPrintable(r.text()));
        QVERIFY2(tonalityData().load(r, main.database()), qPrintable(r.text()));
        QVERIFY2(TInstrumentData::instance().load(r, main.database()), qPrintable(r.text()));
        // The numbers matter: makeFile stores genre 2, and editsAreStored selects ensemble 1.
        contentFileData().genres = {{1, QStringLiteral("Opera"), QStringLiteral("Opera")},
                                    {2, QStringLiteral("Serenade"), QStringLiteral("Serenade")}};
        contentFileData().ensembles = {{1, QStringLiteral("String quartet"), QStringLiteral("String quartet")}};
        TComposerData::instance().add(composer(mozartNum, QStringLiteral("Wolfgang Amadeus"), QStringLiteral("Mozart")));
        TComposerData::instance().add(composer(haydnNum, QStringLiteral("Joseph"), QStringLiteral("Haydn")));
        installWidgetInterfaces();
        // Takes the place of modal boxes, which would block the run, and keeps each one for the
        // tests to compare.
        setMessageBoxHook([this](const TMessageBoxRecord &rec) {
            boxes << rec;
            return QMessageBox::Ok;
        });
    }

    void cleanupTestCase() { contentFileData().clear(); }

    void init()
    {
        boxes.clear();
        // lockedItems switches this setting on for one of its rows. Without the reset the rows and
        // tests after it would depend on the order in which they run.
        programSettings()->media_allow_editing_with_questions = false;
    }

    void headings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("shownRow"); // the one information row shown, or empty
        QTest::newRow("image") << int(ctImage) << "Image Properties" << "imageWidth";
        QTest::newRow("notation") << int(ctNotation) << "Notation Properties" << "barCount";
        QTest::newRow("audio") << int(ctAudio) << "Audio Properties" << "duration";
        // The two blanks are part of the expected heading and must be kept. Audio and MIDI share
        // the duration row.
        QTest::newRow("midi") << int(ctMidi) << "MIDI  Properties" << "duration";
        QTest::newRow("unknown") << int(ctUnknown) << "Properties" << QString();
    }

    void headings()
    {
        QFETCH(int, type);
        QFETCH(QString, heading);
        QFETCH(QString, shownRow);
        QWidget host;
        host.resize(1000, 700);
        TContentFileEditor editor(&session, &host);
        editor.setFile(makeFile(type));
        // Must come before the checks below, as isVisible() is false for every child of a window
        // that is not shown.
        editor.show();
        QCOMPARE(child<QLabel>(editor, "windowCaption")->text(), heading);
        QCOMPARE(editor.windowTitle(), QStringLiteral(" "));
        // Goes through all three rows, so the two that do not belong to the type are checked to be
        // hidden. For the unknown type the expected name is empty and all of them must be hidden.
        for (const char *row : {"imageWidth", "barCount", "duration"})
            QCOMPARE(child<QLabel>(editor, row)->isVisible(), shownRow == QLatin1String(row));
        QVERIFY(!child<QLabel>(editor, "fileUrl")->isVisible());
        QVERIFY(editor.width() >= 733 && editor.height() >= 490);
        QVERIFY(child<QLabel>(editor, "uuid")->text().startsWith(QStringLiteral("ID:\n")));
        if (type == ctNotation)
            QCOMPARE(child<QLabel>(editor, "barCount")->text(), QStringLiteral("16"));
        // The data tag completes the file name, as in library_fileeditor_audio.
        if (type == ctAudio || type == ctImage)
            savePicture(editor, QStringLiteral("library_fileeditor_") + QTest::currentDataTag());
    }

    void imageLacksAdvanced()
    {
        TContentFile *f = makeFile(ctImage);
        TContentExtract *x = f->defaultExtract();
        TContentFileEditor editor(&session);
        editor.setFile(f);
        editor.show();
        auto *tabs = child<QTabWidget>(editor, "tabWidget");
        // Images have just the one tab, without the menu button and the lists for ensemble, period
        // and genre.
        QCOMPARE(tabs->count(), 1);
        QVERIFY(!child<QToolButton>(editor, "btnMiscMenu")->isVisible());
        for (const char *name : {"ensemble", "period", "genre"})
            QVERIFY2(!child<TComboBox>(editor, name)->isVisible(), name);
        QCOMPARE(child<QLabel>(editor, "imageWidth")->text(), QStringLiteral("640"));
        QCOMPARE(child<QLabel>(editor, "imageHeight")->text(), QStringLiteral("480"));
        editor.close();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // The item does hold a genre and an alternative name. Fields that an image does not show
        // must neither clear these nor mark the file as modified.
        QVERIFY(!f->isModified());
        QCOMPARE(x->metaText(mkGenre), QStringLiteral("2"));
        QCOMPARE(x->metaText(mkAlternativeName), QStringLiteral("Eine kleine Nachtmusik"));
    }

    void editsAreStored()
    {
        TContentFile *f = makeFile(ctAudio);
        TContentExtract *x = f->defaultExtract();
        TContentFileEditor editor(&session);
        editor.setFile(f);
        editor.show();
        child<QLineEdit>(editor, "workName")->setText(QStringLiteral("Serenade No. 13"));
        child<TComboBox>(editor, "composer")->setCurrentValue(haydnNum);
        child<QTextEdit>(editor, "tags")->setPlainText(QStringLiteral("strings, night"));
        child<QLineEdit>(editor, "catalog")->setText(QStringLiteral("K. 525"));
        child<TComboBox>(editor, "ensemble")->setCurrentValue(1);
        // Value 0 is a real choice and is stored as such, replacing the 2 from makeFile. The check
        // below reads it with a default of -1 to tell a stored 0 from a missing entry.
        child<TComboBox>(editor, "genre")->setCurrentValue(0);
        // The edits are read back after the close, which stores them and ends the dialog as
        // accepted.
        editor.close();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QVERIFY(f->isModified());
        // The work name goes to two places, the title of the file and the name of its default
        // extract, and they have to stay the same.
        QCOMPARE(f->title(), QStringLiteral("Serenade No. 13"));
        QCOMPARE(x->name, QStringLiteral("Serenade No. 13"));
        QCOMPARE(f->composerNum, haydnNum);
        QCOMPARE(x->tags, QStringLiteral("strings, night"));
        QCOMPARE(x->metaText(mkCatalogue), QStringLiteral("K. 525"));
        QCOMPARE(x->metaNumber(mkEnsemble, -1), 1);
        QCOMPARE(x->metaNumber(mkGenre, -1), 0);
        QCOMPARE(x->description, QStringLiteral("A night piece"));
        // Untouched items stay absent.
        QVERIFY(!x->metaItems.contains(mkAlbum));
        QVERIFY(!x->metaItems.contains(mkPeriod));
        QVERIFY(!x->metaItems.contains(mkTempoTerm));

        // "Not applicable" stores no composer.
        TContentFileEditor again(&session);
        again.setFile(f);
        // Row 0 is "Not applicable". This editor is closed without having been shown, and still
        // stores the change.
        child<TComboBox>(again, "composer")->setCurrentIndex(0);
        again.close();
        QCOMPARE(f->composerNum, 0);
    }

    void lengthsChecked()
    {
        TContentFile *f = makeFile(ctAudio);
        TContentFileEditor editor(&session);
        editor.setFile(f);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto *copyright = child<QTextEdit>(editor, "copyright");
        auto *description = child<QTextEdit>(editor, "description");
        auto *tags = child<QTextEdit>(editor, "tags");
        // The texts pass their limits by 3, 10 and 1 characters, which puts the limits at 250,
        // 2000 and 500.
        copyright->setPlainText(QString(253, QLatin1Char('c')));
        description->setPlainText(QString(2010, QLatin1Char('d')));
        tags->setPlainText(QString(501, QLatin1Char('t')));
        const QStringList expected{QStringLiteral("Copyright message is 3 characters too long."),
                                   QStringLiteral("Description is 10 characters too long."),
                                   QStringLiteral("Tags text is 1 characters too long.")};
        QList<QTextEdit *> edits{copyright, description, tags};
        for (int i = 0; i < expected.size(); ++i) {
            boxes.clear();
            editor.close();
            QVERIFY(editor.isVisible());
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first().text, expected.at(i));
            QCOMPARE(boxes.first().icon, QMessageBox::Warning);
            edits.at(i)->setPlainText(QStringLiteral("short"));
        }
        boxes.clear();
        // Escape never closes the dialog.
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(editor.isVisible());
        editor.close();
        QVERIFY(!editor.isVisible());
        QVERIFY(boxes.isEmpty());
        QCOMPARE(f->copyright, QStringLiteral("short"));
    }

    // Supplied items are locked whatever the setting says. Use by questions locks audio unless the
    // setting allows editing, and does not lock an image at all.
    void lockedItems_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("supplied");
        QTest::addColumn<bool>("allowSetting");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("reason"); // empty: no reason shown
        QTest::newRow("supplied audio") << int(ctAudio) << true << false << false
                                        << "You cannot edit this read-only item.";
        QTest::newRow("audio used by questions")
            << int(ctAudio) << false << false << false
            << "You cannot edit this item because it is used by one or more questions.";
        QTest::newRow("audio used, editing allowed") << int(ctAudio) << false << true << true << QString();
        QTest::newRow("image used by questions") << int(ctImage) << false << false << false << QString();
    }

    void lockedItems()
    {
        QFETCH(int, type);
        QFETCH(bool, supplied);
        QFETCH(bool, allowSetting);
        QFETCH(bool, editable);
        QFETCH(QString, reason);
        programSettings()->media_allow_editing_with_questions = allowSetting;
        TContentFile *f = makeFile(type);
        f->editable = !supplied;
        // Exactly one of the two conditions holds in each row, so the reason shown cannot come
        // from the other.
        f->usedByQuestions = !supplied;
        f->defaultExtract()->description = QStringLiteral("Dotted [[dq]] rhythm");
        TContentFileEditor editor(&session);
        editor.setFile(f);
        editor.show();
        auto *locked = child<QLabel>(editor, "labelLocked");
        QCOMPARE(locked->isVisible(), !reason.isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(locked->text(), reason);
        QCOMPARE(child<QGroupBox>(editor, "generalGroup")->isEnabled(), editable);
        // A read-only item shows its duration tags expanded and stores nothing.
        auto *description = child<QTextEdit>(editor, "description");
        // An editable item must show the raw tag, since the text in the field is what will be
        // stored.
        QCOMPARE(description->toPlainText().contains(QStringLiteral("[[")), editable);
        // 300 characters are over the limit of 250. In an editable item this makes the close fail,
        // so the dialog stays open; a locked item is not checked, closes without a message and
        // keeps its data.
        child<QTextEdit>(editor, "copyright")->setPlainText(QString(300, QLatin1Char('c')));
        boxes.clear();
        editor.close();
        QCOMPARE(editor.isVisible(), editable);
        if (!editable) {
            QVERIFY(boxes.isEmpty());
            QVERIFY(!f->isModified());
        }
    }

    void composerEditor()
    {
        TContentFile *f = makeFile(ctAudio);
        TContentFileEditor editor(&session);
        editor.setFile(f);
        editor.show();
        auto *list = child<TComboBox>(editor, "composer");
        QCOMPARE(list->currentValue(), mozartNum);
        QCOMPARE(list->itemText(0), QStringLiteral("Not applicable"));
        QCOMPARE(list->currentText(), QStringLiteral("Mozart, Wolfgang Amadeus"));

        // Without a registered composer editor.
        auto *menu = child<QToolButton>(editor, "btnMiscMenu");
        QVERIFY(menu->menu());
        QCOMPARE(menu->menu()->actions().value(0)->text(), QStringLiteral("Edit Composers..."));
        // This step depends on the composer editor not being registered yet, so it has to stay
        // ahead of the registration below. No earlier test may register one either.
        menu->menu()->actions().value(0)->trigger();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Administration function"));
        QCOMPARE(boxes.first().text, QStringLiteral("adminShow: Unexpected form number 56"));

        boxes.clear();
        new TFakeComposerRegistration; // registered for the rest of the run
        list->setCurrentValue(haydnNum);
        menu->menu()->actions().value(0)->trigger();
        QVERIFY(boxes.isEmpty());
        // A QPointer turns null when the form is deleted, which lets the test watch for that
        // without touching a dead object.
        QPointer<TAdminForm> form = editor.composerForm();
        QVERIFY(form);
        QVERIFY(form->isWindow());
        QCOMPARE(list->findData(addedNum), -1);
        form->close();
        // The list is filled again as soon as the form closes and must keep the chosen composer,
        // here Haydn, although its rows have changed.
        QVERIFY(list->findData(addedNum) >= 0);
        QCOMPARE(list->currentValue(), haydnNum);
        // The form is deleted some time after it closes, so the test waits while events are
        // processed.
        QTRY_VERIFY(!form);

        // A language change renames the first row.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&editor, &change);
        // The first row now reads differently from the "Not applicable" seen on opening, while the
        // caption keeps the heading for audio.
        QCOMPARE(list->itemText(0), QStringLiteral("Not allocated"));
        QCOMPARE(child<QLabel>(editor, "windowCaption")->text(), QStringLiteral("Audio Properties"));
    }
};

QTEST_MAIN(TestFileEditor)
#include "tst_fileeditor.moc"
