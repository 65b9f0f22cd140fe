/*
 * Drives the category page as a user would, with real clicks and keys, and then compares three
 * places: the widgets, the records in contentQuestionData() and the rows in a Firebird database
 * built from the project's scripts. The database and the message box hook are made once. Before
 * each test init() puts the school's own rows back to Cadences and Dictation, opens a new session
 * on the fixture's connection and reloads the shared records the page works on. A test sets answer
 * before the click that brings up a question, and reads boxes afterwards.
 */
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>

#include "admin/adminformgeneric.h"
#include "library/admin/contentcategorypage.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "admin/adminmanager.h"
#include "admin/adminpage.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"

class TestCategoryPage : public QObject
{
    Q_OBJECT
    TFirebirdFixture fixture;
    // Pages take this as a raw pointer, so it must outlive them. Each page under test is gone
    // before init() replaces the session.
    std::unique_ptr<TAppSession> session;
    QList<TMessageBoxRecord> boxes;
    // Used just for boxes that have a Yes button; the others get Ok whatever this holds.
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    QStringList rows(const QString &sql) const { return queryRows(fixture.database(), sql); }
    QStringList schoolRows() const
    {
        // Reads the table, not the page, so it shows what has really been stored. Numbers from
        // 1000000 up are the school's own, which leaves the supplied categories out of the result.
        return rows(QStringLiteral("select CATEGORY_NAME from C_CONTENT_CATEGORY where CATEGORY_NUM >= 1000000 "
                                   "order by CATEGORY_NAME"));
    }

    static void clickRow(TListWidget *list, int row)
    {
        // Item rectangles are in viewport coordinates, so the click goes to the viewport and not
        // to the list itself. The row must exist: rowOfText() gives -1 for a text that is not
        // there, and that leaves no item to click.
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        programSettings()->setAppNum(1);
        QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
        // Answers boxes without showing them, so a test never waits for a person. With answer set
        // to No, a Yes/No box returns No, while a plain warning still returns Ok.
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
        });
    }

    void cleanupTestCase()
    {
        // The hook holds this object's pointer, so it has to go before the object does.
        setMessageBoxHook({});
        contentQuestionData().clear();
    }

    void init()
    {
        boxes.clear();
        answer = QMessageBox::Yes;
        QSqlQuery q(fixture.database());
        // Deletes by range, not by the two known numbers, so that a category inserted by an
        // earlier test goes too.
        QVERIFY(q.exec(QStringLiteral("delete from C_CONTENT_CATEGORY where CATEGORY_NUM >= 1000000")));
        QVERIFY(q.exec(QStringLiteral("insert into C_CONTENT_CATEGORY (CATEGORY_NUM, CATEGORY_NAME) values (1000100, "
                                      "'Cadences')")));
        QVERIFY(q.exec(QStringLiteral("insert into C_CONTENT_CATEGORY (CATEGORY_NUM, CATEGORY_NAME) values (1000101, "
                                      "'Dictation')")));
        session.reset(new TAppSession(true));
        // A copied QSqlDatabase shares its connection, so what the page saves can be read by
        // rows() and schoolRows().
        session->mainDatabase() = fixture.database();
        // Earlier tests rename, flag and remove records in memory, so they are read afresh. This
        // has to follow the inserts above, or the two categories would be missing from the page.
        contentQuestionData().clear();
        TTaskResult result;
        QVERIFY2(contentQuestionData().load(result, fixture.database(), 1), qPrintable(result.text()));
    }

    // A supplied category shows but cannot be renamed or deleted; a school's own can.
    void enabledStates()
    {
        TAdminContentCategoryPage page(32, session.get());
        page.show();
        auto *list = page.findChild<TListWidget *>(QStringLiteral("list"));
        auto *name = page.findChild<QLineEdit *>(QStringLiteral("edtName"));
        auto *del = page.findChild<QPushButton *>(QStringLiteral("btnDelete"));
        auto *ins = page.findChild<QPushButton *>(QStringLiteral("btnInsert"));
        QVERIFY(list->count() > 2);
        QCOMPARE(name->maxLength(), 100);
        // init() does not insert Pitch; it comes with the project scripts. Its name still fills
        // the field, although the field is disabled.
        clickRow(list, list->rowOfText(QStringLiteral("Pitch")));
        QCOMPARE(name->text(), QStringLiteral("Pitch"));
        QVERIFY(!name->isEnabled());
        QVERIFY(!del->isEnabled());
        QVERIFY(ins->isEnabled());
        clickRow(list, list->rowOfText(QStringLiteral("Dictation")));
        QCOMPARE(page.currentNum(), 1000101);
        QVERIFY(name->isEnabled());
        QVERIFY(del->isEnabled());
        // Sorted by name, ignoring case.
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        // Comparing with a sorted copy instead of a fixed list keeps the test valid when the
        // supplied categories change.
        QStringList sorted = texts;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(texts, sorted);
    }

    void emptyList()
    {
        // Empties the records in memory only, and before the page is built from them. With no
        // category there is nothing to rename or delete and no name to check, so Insert stays
        // enabled and the page can be left.
        contentQuestionData().categories.clear();
        TAdminContentCategoryPage page(32, session.get());
        QVERIFY(!page.findChild<QLineEdit *>(QStringLiteral("edtName"))->isEnabled());
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("btnDelete"))->isEnabled());
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("btnInsert"))->isEnabled());
        QVERIFY(page.canLeave());
    }

    // Insert stores "< New Category >" at once; typing renames the row; leaving saves the name.
    void insertAndRename()
    {
        TAdminContentCategoryPage page(32, session.get());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *list = page.findChild<TListWidget *>(QStringLiteral("list"));
        auto *name = page.findChild<QLineEdit *>(QStringLiteral("edtName"));
        // Has to be connected before the typing, because a spy records only what is emitted after
        // its creation.
        QSignalSpy renamed(&page, &TAdminContentCategoryPage::categoryRenamed);
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnInsert")), Qt::LeftButton);
        QCOMPARE(list->currentItem()->text(), QStringLiteral("< New Category >"));
        QCOMPARE(list->currentRow(), 0);   // "<" sorts first
        QCOMPARE(name->selectedText(), QStringLiteral("< New Category >"));
        QCOMPARE(schoolRows(), QStringList({"< New Category >", "Cadences", "Dictation"}));
        const int num = page.currentNum();
        // The new number must fall in the school's range; otherwise schoolRows() would not find
        // the row and init() would not remove it.
        QVERIFY(num >= 1000000);
        // The placeholder is selected, so the first key replaces it. The signal comes once per
        // key: A, Au, Aur, Aura, Aural, which makes five.
        QTest::keyClicks(name, QStringLiteral("Aural"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Aural"));
        QCOMPARE(renamed.count(), 5);
        QCOMPARE(renamed.last().at(1).toString(), QStringLiteral("Aural"));
        QCOMPARE(schoolRows().first(), QStringLiteral("< New Category >"));   // not yet saved
        // Clicking another row leaves the name, and that is what writes it to the table.
        clickRow(list, list->rowOfText(QStringLiteral("Cadences")));
        QCOMPARE(page.currentNum(), 1000100);
        QCOMPARE(schoolRows(), QStringList({"Aural", "Cadences", "Dictation"}));
        QVERIFY(boxes.isEmpty());
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Two blanks count as no name. PITCH clashes with the supplied Pitch, so the check ignores
        // case and covers supplied categories as well as the school's own.
        QTest::newRow("empty") << "  " << "You must specify a category name.";
        QTest::newRow("same name in other case") << "PITCH" << "You cannot have two categories with the same Name";
    }

    // A refused name warns, keeps the focus on the name and returns to the row 10 ms later.
    void refusedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TAdminContentCategoryPage page(32, session.get());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto *list = page.findChild<TListWidget *>(QStringLiteral("list"));
        auto *name = page.findChild<QLineEdit *>(QStringLiteral("edtName"));
        clickRow(list, list->rowOfText(QStringLiteral("Dictation")));
        name->selectAll();
        QTest::keyClicks(name, typed);
        // Tries to leave Dictation with the bad name still in the field, which brings up the
        // warning.
        clickRow(list, list->rowOfText(QStringLiteral("Cadences")));
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.startsWith(message));
        // The way back to the row runs from the event loop after the click has returned, so this
        // has to poll; a plain compare could still see Cadences.
        QTRY_COMPARE(list->currentValue(), 1000101);
        QCOMPARE(page.currentNum(), 1000101);
        // The refused text stays in the field for correction, while the table keeps the old name.
        QCOMPARE(name->text(), typed);
        QCOMPARE(schoolRows(), QStringList({"Cadences", "Dictation"}));
        // Inserting while the name is refused adds nothing.
        boxes.clear();
        const int count = list->count();
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnInsert")), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(list->count(), count);
    }

    // Delete asks, removes the row and shows the nearest one below.
    void deleteCategory()
    {
        TAdminContentCategoryPage page(32, session.get());
        page.show();
        auto *list = page.findChild<TListWidget *>(QStringLiteral("list"));
        const int row = list->rowOfText(QStringLiteral("Cadences"));
        // Read before the delete, since the rows move up afterwards: the text at row + 1 is then
        // found at row. Dictation sorts after Cadences, so there is always a row below.
        const QString below = list->item(row + 1)->text();
        clickRow(list, row);
        answer = QMessageBox::No;
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnDelete")), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.startsWith(QStringLiteral("Are you sure you wish to delete the 'Cadences' category?")));
        QCOMPARE(boxes.first().defaultButton, QMessageBox::No);
        QCOMPARE(schoolRows(), QStringList({"Cadences", "Dictation"}));
        answer = QMessageBox::Yes;
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnDelete")), Qt::LeftButton);
        QCOMPARE(schoolRows(), QStringList({"Dictation"}));
        QCOMPARE(list->rowOfText(QStringLiteral("Cadences")), -1);
        QCOMPARE(list->currentItem()->text(), below);
        // The category has to be gone from the table, the list and the shared records alike.
        QVERIFY(!contentQuestionData().categories.byNumber(1000100));
    }

    // A failed save rolls back and keeps every flag, deleted records included,
    // so the next save repeats them.
    void failedSaveKeepsFlags()
    {
        TAdminContentCategoryPage page(32, session.get());
        // The records are changed directly because the name field stops at 100 characters and
        // could not produce the overlong name.
        TContentCategoryList &list = contentQuestionData().categories;
        list.byNumber(1000100)->deleted = true;
        TContentCategory *dictation = list.byNumber(1000101);
        dictation->name = QString(150, QLatin1Char('x'));   // longer than the column
        dictation->modified = true;
        QVERIFY(!page.saveCategories());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.startsWith(QStringLiteral("We couldn't save category details.")));
        QVERIFY(list.byNumber(1000100) && list.byNumber(1000100)->deleted);
        QVERIFY(dictation->modified);
        // Cadences is still stored, so the delete was undone together with the failed rename: both
        // belong to one transaction.
        QCOMPARE(schoolRows(), QStringList({"Cadences", "Dictation"}));
        dictation->name = QStringLiteral("Melodic dictation");
        // No flag is set again here. The save finds the delete and the rename still pending,
        // carries out both, and only then drops the record and clears modified.
        QVERIFY(page.saveCategories());
        QCOMPARE(schoolRows(), QStringList({"Melodic dictation"}));
        QVERIFY(!list.byNumber(1000100));
        QVERIFY(!dictation->modified);
    }

    // In a generic form the title row reads Insert, Delete, Help.
    void hostedInGenericForm()
    {
        TAdminContentCategoryPage *page = TAdminContentCategoryPage::createInGenericForm(session.get(), nullptr);
        QPointer<TAdminFormGeneric> form = page->hostForm();
        QVERIFY(form);
        auto *ins = form->findChild<QPushButton *>(QStringLiteral("btnInsert"));
        auto *del = form->findChild<QPushButton *>(QStringLiteral("btnDelete"));
        QVERIFY(ins && del);
        // geometry() is relative to the parent, so the x positions below can be compared only if
        // the three buttons share one.
        QCOMPARE(ins->parentWidget(), del->parentWidget());
        QCOMPARE(form->helpButton()->parentWidget(), ins->parentWidget());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QVERIFY(ins->geometry().x() < del->geometry().x());
        QVERIFY(del->geometry().x() < form->helpButton()->geometry().x());
        QCOMPARE(page->windowTitle(), QStringLiteral("Category Editor"));
        const QString path = QStringLiteral(SELVANE_BINARY_DIR "/pictures/library_categories.png");
        // QPixmap::save() does not create missing folders.
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY(form->grab().save(path));
        // its help page is the one the menu rows name, and it is there
        TTaskResult result;
        QVERIFY2(TAdminManager::instance()->load(result, fixture.database(), 1), qPrintable(result.text()));
        QStringList help;
        TAdminServices::setHelpFunction([&help](const QString &page, const QString &) { help << page; });
        QTest::mouseClick(form->helpButton(), Qt::LeftButton);
        // The function holds a reference to the local list, so it must be removed before this test
        // returns.
        TAdminServices::setHelpFunction({});
        QCOMPARE(help, QStringList{QStringLiteral("/admin/content_category.html")});
        // The page name starts with a slash, so it can be joined straight to the help folder.
        QVERIFY(QFile::exists(QStringLiteral(SELVANE_SOURCE_DIR "/resources/help") + help.first()));
        delete form.data();
    }
};

QTEST_MAIN(TestCategoryPage)
#include "tst_categorypage.moc"
