/*
 * Checks how the library page shows, filters, searches, selects, deletes and opens files, and how
 * the school's switches limit it, against a Firebird database. Before each test the school rows
 * numbered above 2000 are deleted and inserted anew, so the tests can name files 2001 to 2006 and
 * their extracts by number. The page is built by each test and not in init(), because the program
 * number, the switches, the connection or the store have to be set first. Tests then work through
 * the tree and the page's slots and read back the items, the recorded message boxes and the
 * database rows. Dropping the page, lifting the refusal and returning to the embedded connection
 * after each test keeps them independent.
 */
#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QProgressBar>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

#include "admin/notation/notationeditor.h"
#include "library/admin/contentfilepage.h"
#include "library/admin/contentquestionlistpage.h"
#include "library/admin/libraryhooks.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestiondata.h"
#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/refusal.h"
#include "tests/support/schoolswitches.h"
#include "theory/composers.h"
#include "widgets/buttonimages.h"
#include "widgets/dialogs/imageviewer.h"
#include "widgets/labelwidget.h"
#include "widgets/forms.h"
#include "widgets/lineedit.h"
#include "widgets/progress.h"
#include "widgets/treewidget.h"

namespace {

// School files: two Bach pieces, a Mozart piece, two images and a tune without composer.
const char *const schoolFiles[] = {
    "insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, COMPOSER_NUM, EDITABLE) values (2001, 'minuet.korml', 3, 44, 1)",
    "insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT, END_POS, END_AFTER_BEAT, START_TONALITY, START_TONIC_NOTE, START_TIME_SIG_NUM) values (2001, 20010, 'Minuet in G', 1, 16, 0, 1, 22, 8)",
    "insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT, START_BEAT, END_AFTER_BEAT) values (2001, 20011, 'Opening', 0, 0, 8)",
    "insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT, START_BEAT, END_AFTER_BEAT) values (2001, 20012, 'Ending', 0, 8, 16)",
    "insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, COMPOSER_NUM, EDITABLE) values (2002, 'gavotte.wav', 1, 44, 1)",
    "insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) values (2002, 20020, 'Gavotte', 1)",
    "insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, COMPOSER_NUM, EDITABLE) values (2003, 'sonata.mid', 4, 59, 1)",
    "insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) values (2003, 20030, 'Sonata', 1)",
    "insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, EDITABLE) values (2004, 'cat.png', 2, 1)",
    "insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) values (2004, 20040, 'Cat', 1)",
    "insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, EDITABLE) values (2005, 'dog.png', 2, 1)",
    "insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) values (2005, 20050, 'Dog', 1)",
    "insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, EDITABLE) values (2006, 'tune.korml', 3, 1)",
    "insert into C_CONTENT_EXTRACT (FILE_NUM, EXTRACT_NUM, EXTRACT_NAME, IS_DEFAULT) values (2006, 20060, 'Tune', 1)",
};

// Stored media in memory.
class TMemoryStore : public TContentFileStore
{
public:
    QHash<QUuid, QByteArray> items;
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &) override
    {
        // An unknown identifier counts as fetched, with empty bytes, so a test that needs content
        // must insert it under the file's identifier.
        data = items.value(uuid);
        return true;
    }
    // Refuses uploads; the tests that install this store just read from it.
    bool store(QUuid &, QIODevice *, const QString &, TTaskResult &) override { return false; }
    bool forget(const QUuid &, TTaskResult &) override { return true; }
    void clearCache() override {}
};

// Media in memory that report the progress of their download, as a cloud store does.
class TDownloadingStore : public TMemoryStore
{
public:
    // What the progress window showed during the last fetch. Without a window the caption stays
    // empty and the numbers stay -1, which the test's expected values cannot match.
    QString caption;
    int value = -1;
    int maximum = -1;
    bool fetch(const QUuid &uuid, QByteArray &data, TTaskResult &result) override
    {
        // Reports 3 of 4 before the data are handed over, as if the download were still running.
        emit transferProgress(3, 4);
        // Lets the progress window handle the report and anything queued before it is read.
        QCoreApplication::processEvents();
        // Read here, inside the fetch, since the window belongs to the running download and the
        // test gets control back too late to see it.
        if (TProgressForm *form = currentProgressForm()) {
            caption = form->progressMessage();
            value = form->progressBar()->value();
            maximum = form->progressBar()->maximum();
        }
        return TMemoryStore::fetch(uuid, data, result);
    }
};

QByteArray pngOf(int w, int h)
{
    // One colour throughout, so even a picture 8193 pixels wide makes a small file.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestLibraryPage : public QObject
{
    Q_OBJECT
    TFirebirdFixture fixture;
    // Offers the fixture's database through the kinds of connection that
    // refusedDeleteIsDoneLater() is run with.
    TConnectionFixture connections;
    std::unique_ptr<TAppSession> session;
    // Holds a raw pointer to the session, so it is declared after it and destroyed first. It is
    // empty until a test builds it.
    std::unique_ptr<TAdminContentFilePage> page;
    // Message boxes in the order they were shown. Tests with several steps clear the list in
    // between, so that counts start from zero.
    QList<TMessageBoxRecord> boxes;
    // Given to boxes that offer a Yes button; the others get Ok.
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    TTreeWidget *tree() const { return page->tree(); }
    // Gives one string for each group, such as "Mozart, Wolfgang Amadeus: Sonata". Just the files
    // directly below a group are listed, not their extracts, so a whole group can be compared with
    // one text, order included.
    QStringList topLevel() const
    {
        QStringList out;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *g = tree()->topLevelItem(i);
            QStringList children;
            for (int c = 0; c < g->childCount(); ++c)
                children << g->child(c)->text(0);
            out << g->text(0) + QStringLiteral(": ") + children.join(QStringLiteral(", "));
        }
        return out;
    }
    // Looks the action up by its object name and gives null for an unknown one. The callers use
    // the result directly, so a renamed action stops the test.
    QAction *action(const char *name) const { return page->findChild<QAction *>(QLatin1String(name)); }
    QToolButton *button(const char *name) const { return page->findChild<QToolButton *>(QLatin1String(name)); }
    QStringList schoolFileNames() const
    {
        // Supplied files are numbered up to 2000 and left out, so after init() this gives six
        // numbers.
        return queryRows(fixture.database(),
                         QStringLiteral("select FILE_NUM from C_CONTENT_FILE where FILE_NUM > 2000 order by 1"));
    }
    // The list must not be empty, as its first item becomes current. The current item is set
    // before the others are added, because changing it can itself change the selection. Items
    // selected earlier may remain, so callers clear the selection when they want no others.
    void select(QList<QTreeWidgetItem *> items)
    {
        tree()->setCurrentItem(items.first());
        for (QTreeWidgetItem *i : items)
            i->setSelected(true);
    }
    // Takes the type before the number, the reverse of findItem(). The result is null when the
    // tree does not show the item, which the filter and search tests rely on.
    QTreeWidgetItem *item(int type, int value) const { return tree()->findItem(value, type); }

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        programSettings()->setAppNum(1);
        TNotationDocument::install();
        // The extra script lets the database refuse changes to C_CONTENT_EXTRACT; setRefusal()
        // turns that on and off during a test.
        QVERIFY2(fixture.createFromProjectScripts(refusalDdl({QStringLiteral("C_CONTENT_EXTRACT")})),
                 qPrintable(fixture.lastError()));
        QVERIFY2(connections.start(fixture), qPrintable(connections.lastError()));
        connections.use(TConnectionFixture::Embedded);
        TTaskResult result;
        // Composer names come from here. The school rows hold just numbers, and groups() expects
        // 44 and 59 to appear as Bach and Mozart.
        QVERIFY2(TComposerData::instance().load(result, fixture.database()), qPrintable(result.text()));
        // The hook captures this object, so cleanupTestCase() removes it again.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        // The page goes first, while the session and the shared data it works with still exist.
        page.reset();
        setMessageBoxHook({});
        TLibraryPageHooks::setFileEditor({});
        // Both sets of data are shared by the whole program and would otherwise outlive the
        // fixture's database.
        contentQuestionData().clear();
        contentFileData().clear();
    }

    void init()
    {
        boxes.clear();
        answer = QMessageBox::Yes;
        // selectionControls() raises the level and siblingProgramFilters() changes the program
        // number, so both are put back before each test.
        programSettings()->SECURITY_LEVEL = 0;
        programSettings()->setAppNum(1);
        QSqlQuery q(fixture.database());
        // Clears what the last test changed or deleted before the same rows go in again, which
        // also keeps the inserts from meeting their own numbers.
        QVERIFY(q.exec(QStringLiteral("delete from C_CONTENT_FILE where FILE_NUM > 2000")));
        for (const char *sql : schoolFiles)
            QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
        // cleanup() has already dropped the page that pointed to the old session.
        session.reset(new TAppSession(true));
        session->mainDatabase() = fixture.database();
        // Cleared before loading so that nothing from the previous test is left in the shared
        // data.
        contentQuestionData().clear();
        TTaskResult result;
        QVERIFY2(contentQuestionData().load(result, fixture.database(), 1), qPrintable(result.text()));
    }

    void cleanup()
    {
        page.reset();
        // Qt Test calls cleanup() after a failed test as well, so a test that stops halfway cannot
        // leave the database refusing changes for the next one.
        setRefusal(fixture.database(), false);
        connections.use(TConnectionFixture::Embedded);
    }

    // A refused delete (on the cloud at the commit) stays to be done: the
    // extract is kept, flagged, and leaving the page deletes it.
    void refusedDeleteIsDoneLater_data() { TConnectionFixture::addRows(); }
    // Runs once for each connection listed by addRows().
    void refusedDeleteIsDoneLater()
    {
        // Replaces the database init() set, before the page is built, so that loading and deleting
        // both go through the connection under test.
        session->mainDatabase() = connections.useFetched();
        page.reset(new TAdminContentFilePage(30, session.get()));
        select({item(TAdminContentFilePage::itExtract, 20011)});
        // Turned on after the page has loaded, so that the refusal meets the delete and nothing
        // earlier.
        QVERIFY(setRefusal(fixture.database(), true));
        page->on_btnDelete_clicked();
        // The first box asks for confirmation and the second reports the failure.
        QCOMPARE(boxes.size(), 2);
        QVERIFY2(boxes.last().text.startsWith(QLatin1String("We couldn't")), qPrintable(boxes.last().text));
        const TContentExtract *kept = contentFileData().extractByNum(20011);
        // The flag is what remembers the open delete; without it, leaving the page would have
        // nothing left to do.
        QVERIFY(kept && kept->deleted);
        QVERIFY(setRefusal(fixture.database(), false));
        // Leaving the page first saves what is pending, and with the refusal lifted the flagged
        // extract now goes.
        QVERIFY(page->canLeave());
        QCOMPARE(queryRows(fixture.database(),
                           QStringLiteral("select EXTRACT_NUM from C_CONTENT_EXTRACT where FILE_NUM = 2001 order by 1")),
                 QStringList({"20010", "20012"}));
    }

    // Composer groups come first and the first is current; composerless files
    // form one "No composer set" group and images one "Images" group.
    void groups()
    {
        page.reset(new TAdminContentFilePage(30, session.get()));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first().text));
        const QStringList groups = topLevel();
        // Compared as a whole, so the order counts too: files stand under the name of their
        // default extract and are sorted by it, Gavotte before Minuet in G, although 2001 was
        // inserted before 2002.
        const int bach = groups.indexOf(QStringLiteral("Bach, Johann Sebastian: Gavotte, Minuet in G"));
        QVERIFY2(bach >= 0, qPrintable(groups.join(QLatin1Char('|'))));
        // value() gives an empty text past the end of the list, so a missing group fails the
        // comparison and does not crash.
        QCOMPARE(groups.value(bach + 1), QStringLiteral("Mozart, Wolfgang Amadeus: Sonata"));
        // The school's pictures sort before the supplied keyboards.
        const QStringList images = groups.filter(QStringLiteral("Images:"));
        QCOMPARE(images.size(), 1);
        QVERIFY2(images.first().startsWith(QStringLiteral("Images: Cat, Dog, Keyboard: ")), qPrintable(images.first()));
        const QStringList none = groups.filter(QStringLiteral("No composer set:"));
        QCOMPARE(none.size(), 1);
        QVERIFY(none.first().contains(QStringLiteral("Tune")));
        // The current item is the group itself, not the first file in it.
        QCOMPARE(page->currentItem().first, int(TAdminContentFilePage::itGroup));
        QCOMPARE(tree()->currentItem()->text(0), QStringLiteral("Bach, Johann Sebastian"));
        QTreeWidgetItem *minuet = item(TAdminContentFilePage::itFile, 2001);
        // File 2001 has three extracts, but the default one is shown as the file, which leaves
        // Opening and Ending as children.
        QCOMPARE(minuet->childCount(), 2);
        QCOMPARE(minuet->child(0)->text(0), QStringLiteral("Opening"));
        // The details read as a teacher writes them: one blank between number and unit.
        QCOMPARE(minuet->text(1).trimmed(), QStringLiteral("16 bars, 4/4, G Major"));
        // The supplied notation documents give their bar counts.
        QTreeWidgetItem *tune = item(TAdminContentFilePage::itFile, 201);
        QVERIFY(tune);
        QVERIFY2(tune->text(1).trimmed().startsWith(QStringLiteral("4 bars, ")), qPrintable(tune->text(1)));
        QVERIFY2(item(TAdminContentFilePage::itFile, 202)->text(1).trimmed().startsWith(QStringLiteral("2 bars, ")),
                 qPrintable(item(TAdminContentFilePage::itFile, 202)->text(1)));
        // Supplied files are locked.
        QTreeWidgetItem *supplied = item(TAdminContentFilePage::itFile, 101);
        QVERIFY(supplied);
        // The lock is shown in column 3, so its tool tip tells supplied files from the school's
        // own.
        QCOMPARE(supplied->toolTip(3), QStringLiteral("This item cannot be edited."));
        QVERIFY(minuet->toolTip(3).isEmpty());
    }

    // The sibling program shows no audio or MIDI until their filters are checked.
    void siblingProgramFilters()
    {
        // Set before the page is built, as the page takes its first filters from the program
        // number.
        programSettings()->setAppNum(2);
        page.reset(new TAdminContentFilePage(30, session.get()));
        QCOMPARE(page->visibleTypes(), QSet<int>({ctImage, ctNotation}));
        QVERIFY(!action("actionShowAudio")->isChecked());
        QVERIFY(!item(TAdminContentFilePage::itFile, 2002));
        QVERIFY(!item(TAdminContentFilePage::itFile, 2003));
        QVERIFY(item(TAdminContentFilePage::itFile, 2001));
        // Triggering toggles the check and fills the tree again, so items are looked up anew after
        // each step and no pointer is kept.
        action("actionShowAudio")->trigger();
        QVERIFY(item(TAdminContentFilePage::itFile, 2002));
        QVERIFY(!item(TAdminContentFilePage::itFile, 2003));
        action("actionShowMidi")->trigger();
        QVERIFY(item(TAdminContentFilePage::itFile, 2003));
    }

    // A filter toggle whose save fails is undone.
    void refusedFilterToggle()
    {
        page.reset(new TAdminContentFilePage(30, session.get()));
        TContentFile *tune = contentFileData().files.fileByNum(2006);
        // Changing a filter saves pending edits first. This name cannot be stored, which makes
        // that save fail.
        tune->fileName = QString(300, QLatin1Char('x'));   // longer than the column
        // Marks the file as having something to save; without the mark the long name would not be
        // written and the toggle would succeed.
        tune->modified = true;
        action("actionShowImage")->trigger();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.startsWith(QStringLiteral("We couldn't save file/extract details.")));
        // The click had unchecked the filter. The action, the set of visible types and the tree
        // must all be back as they were, since a difference between them would mislead the user.
        QVERIFY(action("actionShowImage")->isChecked());
        QVERIFY(page->visibleTypes().contains(ctImage));
        QVERIFY(item(TAdminContentFilePage::itFile, 2004));
        // With a name that fits, the pending save goes through and the same toggle takes effect.
        tune->fileName = QStringLiteral("tune.korml");
        boxes.clear();
        action("actionShowImage")->trigger();
        QVERIFY(boxes.isEmpty());
        QVERIFY(!item(TAdminContentFilePage::itFile, 2004));
    }

    // An edited file stays visible under a search until the search text changes.
    void searchKeepsEditedFile()
    {
        // Takes the place of the details dialog and edits the file as a user would. The new title
        // deliberately lacks the word searched for below.
        TLibraryPageHooks::setFileEditor([](TContentFile *file, TAppSession *, QWidget *) {
            file->setTitle(QStringLiteral("Little prelude"));
            file->modified = true;
        });
        page.reset(new TAdminContentFilePage(30, session.get()));
        auto *search = page->findChild<TLineEdit *>(QStringLiteral("search"));
        search->setText(QStringLiteral("Minuet"));
        // Called directly, so the test need not wait for the delay after typing.
        page->on_search_textEditedDelayed();
        QVERIFY(item(TAdminContentFilePage::itFile, 2001));
        QVERIFY(!item(TAdminContentFilePage::itFile, 2006));
        page->editFileDetails(2001);
        QVERIFY(boxes.isEmpty());
        // The title of a file is the name of its default extract, so the change shows in extract
        // 20010 and no file column is read.
        QCOMPARE(queryRows(fixture.database(),
                           QStringLiteral("select EXTRACT_NAME from C_CONTENT_EXTRACT where EXTRACT_NUM = 20010")),
                 QStringList({"Little prelude"}));
        QTreeWidgetItem *edited = item(TAdminContentFilePage::itFile, 2001);
        // "Little prelude" does not match "Minuet", so the file is in the tree just because it was
        // edited under this search.
        QVERIFY(edited);
        QCOMPARE(edited->text(0), QStringLiteral("Little prelude"));
        page->on_search_textEditedDelayed();   // same text: still shown
        QVERIFY(item(TAdminContentFilePage::itFile, 2001));
        // The trailing blank is enough to make the text different, which ends the exception for
        // the edited file.
        search->setText(QStringLiteral("Minuet "));
        page->on_search_textEditedDelayed();
        QVERIFY(!item(TAdminContentFilePage::itFile, 2001));
        TLibraryPageHooks::setFileEditor({});
    }

    void selectionControls()
    {
        page.reset(new TAdminContentFilePage(30, session.get()));
        // A child widget does not count as visible until its window is shown, so the checks on
        // isVisible() below need this.
        page->show();
        tree()->setCurrentItem(item(TAdminContentFilePage::itFile, 2004));
        QVERIFY(button("btnEyeImagePreview")->isVisible());
        // A picture has nothing to play, so the preview button is shown in place of the play
        // controls; for the extract below it is the other way round.
        QVERIFY(!page->findChild<QWidget *>(QStringLiteral("playControls"))->isVisible());
        QVERIFY(button("btnDelete")->isEnabled());
        QCOMPARE(button("btnDelete")->toolTip(), QStringLiteral("Delete"));
        tree()->setCurrentItem(item(TAdminContentFilePage::itExtract, 20011));
        QVERIFY(!button("btnEyeImagePreview")->isVisible());
        QVERIFY(page->findChild<QWidget *>(QStringLiteral("playControls"))->isVisible());
        QCOMPARE(button("btnDelete")->toolTip(), QStringLiteral("Delete extract"));
        tree()->setCurrentItem(item(TAdminContentFilePage::itFile, 101));
        QVERIFY(!button("btnDelete")->isEnabled());
        // Changed before the next item is selected, because the buttons are set when the selection
        // changes.
        programSettings()->SECURITY_LEVEL = 2;
        tree()->setCurrentItem(item(TAdminContentFilePage::itFile, 2006));
        QVERIFY(!button("btnDelete")->isEnabled());
        // Without access level 2 the delete does nothing, whatever the button shows.
        page->on_btnDelete_clicked();
        QVERIFY(boxes.isEmpty());
        QCOMPARE(schoolFileNames().size(), 6);
        // Gives each button the image that belongs to its object name, so that the saved picture
        // shows the page with its images.
        for (QToolButton *b : page->findChildren<QToolButton *>())
            TButtonImages::instance()->applyToButton(b, b->objectName());
        page->resize(1100, 450);
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_page.png");
        // The folder below the build directory may not exist yet, and saving does not create it.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(page->grab().save(path));
    }

    void deleting()
    {
        page.reset(new TAdminContentFilePage(30, session.get()));
        // A file and an extract together are refused.
        select({item(TAdminContentFilePage::itFile, 2006), item(TAdminContentFilePage::itExtract, 20011)});
        page->on_btnDelete_clicked();
        // The refusal is the one box shown; no confirmation is asked first.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Remove multiple items"));
        QVERIFY(boxes.first().text.startsWith(
            QStringLiteral("You may only select files OR extracts, but not both at the same time.")));
        QCOMPARE(schoolFileNames().size(), 6);
        // One extract: the nearest sibling below becomes current.
        boxes.clear();
        // select() adds to what is selected, so the mixed selection from the step before has to
        // go.
        tree()->clearSelection();
        select({item(TAdminContentFilePage::itExtract, 20011)});
        page->on_btnDelete_clicked();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Delete extract"));
        QVERIFY(boxes.first().text.startsWith(QStringLiteral("Are you sure you wish to delete this extract?")));
        QCOMPARE(queryRows(fixture.database(),
                           QStringLiteral("select EXTRACT_NUM from C_CONTENT_EXTRACT where FILE_NUM = 2001 order by 1")),
                 QStringList({"20010", "20012"}));
        // 20011 stood above 20012, so the sibling below moves up to be current.
        QCOMPARE(page->currentItem(), TTypeValue(TAdminContentFilePage::itExtract, 20012));
        // One file, answered No, then Yes.
        boxes.clear();
        tree()->clearSelection();
        select({item(TAdminContentFilePage::itFile, 2004)});
        answer = QMessageBox::No;
        page->on_btnDelete_clicked();
        QCOMPARE(boxes.size(), 1);
        // The first three lines are the question, a blank line and the item's name. Anything after
        // them is left out of the comparison.
        QCOMPARE(boxes.first().text.section(QLatin1Char('\n'), 0, 2),
                 QStringLiteral("Are you sure you wish to delete this item?\n\nCat"));
        QCOMPARE(schoolFileNames().size(), 6);
        answer = QMessageBox::Yes;
        // Answering No left the selection as it was, so the same button now deletes file 2004.
        page->on_btnDelete_clicked();
        QCOMPARE(schoolFileNames(), QStringList({"2001", "2002", "2003", "2005", "2006"}));
        // Cat stood directly above Dog, so 2005 becomes current.
        QCOMPARE(page->currentItem(), TTypeValue(TAdminContentFilePage::itFile, 2005));
        // A supplied file among several is refused.
        boxes.clear();
        tree()->clearSelection();
        select({item(TAdminContentFilePage::itFile, 2006), item(TAdminContentFilePage::itFile, 101)});
        page->on_btnDelete_clicked();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Delete multiple items"));
        // One supplied file refuses the whole selection: 2006 is still there, although it could
        // have been deleted alone.
        QCOMPARE(schoolFileNames().size(), 5);
    }

    // An extract's notation is fetched under "Fetching media", whose window
    // follows the download.
    void extractNotationShowsTheDownload()
    {
        TDownloadingStore store;
        // Installed before the page is built, so that the fetch started by the page reaches this
        // store.
        setContentFileStore(&store);
        page.reset(new TAdminContentFilePage(30, session.get()));
        page->show();
        TContentFile *minuet = contentFileData().files.fileByNum(2001);
        QVERIFY(minuet);
        // The school rows have no identifier, so the file gets one in memory and the blob is
        // stored under it.
        minuet->uuid = QUuid::createUuid();
        TNotationScore score;
        score.insertPart(-1);
        score.appendBar();
        store.items.insert(minuet->uuid, TNotationDocument::toBlob(score));
        // The extract has no blob of its own: opening its notation fetches the one of its file,
        // 2001.
        tree()->setCurrentItem(item(TAdminContentFilePage::itExtract, 20011));
        page->on_actionEditNotation_triggered();
        // Taken back before the comparisons: a failed one returns at once, and the store in use
        // would then be a destroyed local object.
        setContentFileStore(nullptr);
        // These values were read inside fetch(), while the window was up; 3 and 4 are the numbers
        // the store reported.
        QCOMPARE(store.caption, QStringLiteral("Fetching media"));
        QCOMPARE(store.value, 3);
        QCOMPARE(store.maximum, 4);
        QVERIFY(page->notationEditor());
        QVERIFY(page->notationEditor()->isViewOnly());
        QCOMPARE(page->notationEditor()->loadMessage(), QString());
    }

    // View image shows the stored picture in the image viewer; a picture
    // larger than 8192 pixels a side, or bytes that are no picture, show nothing.
    void viewImage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("picture") << pngOf(40, 30) << QSize(40, 30);
        // One pixel above the limit of 8192; a height of 2 keeps the picture small. An empty QSize
        // is not valid and stands for nothing shown.
        QTest::newRow("too wide") << pngOf(8193, 2) << QSize();
        // Starts like a GIF file but has no picture data after that, so a check of the first bytes
        // alone would accept it.
        QTest::newRow("no picture") << QByteArray("GIF89a rubbish") << QSize();
    }

    void viewImage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, shown);
        TMemoryStore store;
        setContentFileStore(&store);
        page.reset(new TAdminContentFilePage(30, session.get()));
        page->show();
        TContentFile *cat = contentFileData().files.fileByNum(2004);
        QVERIFY(cat);
        // The row has no identifier, so one is given in memory to the object the page works with.
        cat->uuid = QUuid::createUuid();
        store.items.insert(cat->uuid, bytes);
        tree()->setCurrentItem(item(TAdminContentFilePage::itFile, 2004));
        QVERIFY(button("btnEyeImagePreview")->isVisible());
        // Stays invalid unless the viewer opens, which is the value the two refused rows expect.
        QSize seen;
        QString title;
        QTimer timer;
        // The viewer is modal and holds up the click below until it is closed, so a timer looks
        // for it from inside its event loop, notes the picture's size and closes it. When no
        // viewer opens, the cast gives null and the timer does nothing.
        connect(&timer, &QTimer::timeout, [&] {
            if (auto *viewer = qobject_cast<TImageViewerForm *>(QApplication::activeModalWidget())) {
                seen = viewer->imageLabel()->picture().size();
                title = viewer->windowTitle();
                viewer->close();
            }
        });
        // The timer repeats every 20 ms, because the viewer may not be up at the first turn. It
        // has to start before the click.
        timer.start(20);
        QTest::mouseClick(button("btnEyeImagePreview"), Qt::LeftButton);
        timer.stop();
        // The store is local, so it is taken out of use before any check can return from the
        // function.
        setContentFileStore(nullptr);
        QVERIFY(boxes.isEmpty());
        QCOMPARE(seen, shown);
        // The title is compared just for the row that opens a viewer; in the others there is none
        // to read.
        if (shown.isValid())
            QCOMPARE(title, cat->defaultExtract()->fileTitle());
    }

    // The school's switches turn off the new notation, extract, copy and import they name, the reason
    // in the tool tip; the others stay as they were.
    void schoolSwitches_data()
    {
        // Each row names the switches turned off, the item to select by type and number, the
        // control to look at by object name, and the state and tool tip it must then have.
        QTest::addColumn<QStringList>("off");
        QTest::addColumn<int>("itemType");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("toolTip");
        const int file = TAdminContentFilePage::itFile, extract = TAdminContentFilePage::itExtract;
        const QString kind = QStringLiteral("Your school does not allow new extracts of this kind.");
        const QString notation = QStringLiteral("Your school does not allow new notation in the library.");
        QTest::newRow("recording, its extracts off")
            << QStringList{"library_create_extract_audio"} << file << 2002 << "actionNewExtract" << false << kind;
        // File 2002 is a recording, so turning off extracts of notation leaves it alone and the
        // usual tool tip remains.
        QTest::newRow("recording, notation's extracts off") << QStringList{"library_create_extract_notation"} << file
                                                            << 2002 << "actionNewExtract" << true
                                                            << "New extract on current file";
        // Copying a file makes a new notation file, so the switch for new notation decides.
        // Copying an extract makes just another extract of the same file, so in the two rows after
        // this the switch for extracts decides and the one for new notation has no effect.
        QTest::newRow("copy of a notation file, new notation off")
            << QStringList{"library_create_notation"} << file << 2006 << "btnCopy" << false << notation;
        QTest::newRow("copy of a notation extract, its extracts off")
            << QStringList{"library_create_extract_notation"} << extract << 20011 << "btnCopy" << false << kind;
        QTest::newRow("copy of a notation extract, new notation off")
            << QStringList{"library_create_notation"} << extract << 20011 << "btnCopy" << true << "Copy";
        // A picture is selected here, which shows that this action does not depend on the kind of
        // the current item.
        QTest::newRow("new notation off")
            << QStringList{"library_create_notation"} << file << 2004 << "actionNewNotation" << false << notation;
        // The single kinds are still allowed, so there is something left to import; the action
        // goes off once they are all off too, as in the next row.
        QTest::newRow("imports: the all switch alone off") << QStringList{"library_import_all"} << file << 2004
                                                           << "actionImportFiles" << true
                                                           << "Import one or more files and create extracts";
        QTest::newRow("imports: every one off")
            << QStringList{"library_import_all", "library_import_audio", "library_import_image",
                           "library_import_notation", "library_import_midi"}
            << file << 2004 << "actionImportFiles" << false
            << "Your school does not allow files to be imported into the library.";
    }

    void schoolSwitches()
    {
        QFETCH(QStringList, off);
        QFETCH(int, itemType);
        QFETCH(int, value);
        QFETCH(QString, control);
        QFETCH(bool, enabled);
        QFETCH(QString, toolTip);
        // Set before the page is built and kept in a local, so the switches are off while the page
        // is made and the item selected.
        TSchoolSwitches switches(off);
        page.reset(new TAdminContentFilePage(30, session.get()));
        page->show();
        tree()->setCurrentItem(item(itemType, value));
        // The names of actions start with "action" and the rest are tool buttons. Both are held as
        // QObject, so the state and the tool tip can be read as properties in the same way.
        QObject *shown = control.startsWith(QLatin1String("action"))
                             ? static_cast<QObject *>(page->findChild<QAction *>(control))
                             : page->findChild<QToolButton *>(control);
        QVERIFY(shown);
        QCOMPARE(shown->property("enabled").toBool(), enabled);
        QCOMPARE(shown->property("toolTip").toString(), toolTip);
    }

    // What a switch turns off is not done when its slot is reached some other way.
    void switchedOffMakesNothing()
    {
        TSchoolSwitches switches({QStringLiteral("library_create_notation"),
                                  QStringLiteral("library_create_extract_audio")});
        page.reset(new TAdminContentFilePage(30, session.get()));
        page->show();
        // The files and the count of extracts are taken before the slots run, so whatever a slot
        // adds shows as a difference.
        const QStringList before = schoolFileNames();
        const QStringList extracts = queryRows(fixture.database(), QStringLiteral("select count(*) from "
                                                                                  "C_CONTENT_EXTRACT"));
        tree()->setCurrentItem(item(TAdminContentFilePage::itFile, 2006));
        // The button would be disabled for this file, so the slot is called directly to show that
        // it checks the switch itself.
        page->on_btnCopy_clicked();
        tree()->setCurrentItem(item(TAdminContentFilePage::itFile, 2002));
        // The same for an extract of a recording, which the second switch turns off.
        page->on_actionNewExtract_triggered();
        // The slots return without a message, because the reason already stands in the control's
        // tool tip.
        QVERIFY(boxes.isEmpty());
        QCOMPARE(schoolFileNames(), before);
        QCOMPARE(queryRows(fixture.database(), QStringLiteral("select count(*) from C_CONTENT_EXTRACT")), extracts);
    }
};

// Creates the application object the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLibraryPage)
#include "tst_librarypage.moc"
