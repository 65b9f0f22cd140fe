/*
 * Checks that the about dialog shows the database versions, the content options and the splash
 * picture correctly. A test first prepares shared state, such as a database opened under the main
 * connection name, and then builds TfrmAbout, which is handed the user but no database. The
 * settings, the option list and the named connection are global to the process, so cleanup()
 * resets them between tests.
 */
#include <QtTest>
#include <QLabel>
#include <QSqlDatabase>

#include "app/about.h"
#include "app/stylesheet.h"
#include "database/dbconnections.h"
#include "resources/resources.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/contentoptions.h"
#include "users/user.h"

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void versionsOfTheMainDatabase();
    void failedReadShowsMinusOne();
    void contentOptions_data();
    void contentOptions();
    void logicalSizeOfPicture();
    void pictureShowsUnderTheProgramStyleSheet();
    void picture();

private:
    // Filled once in initTestCase() and opened by the versions and picture tests. The failed-read
    // test makes a database of its own.
    TFirebirdFixture fixture;
};

void TestAbout::initTestCase()
{
    initProgramResources();
    // versionsOfTheMainDatabase() searches labelVersion for this name. With an empty name that
    // check would pass for any text.
    programSettings()->programName = QStringLiteral("Selvane");
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
}

void TestAbout::cleanup()
{
    // QTest calls this after each test function and after each data row. Qt wants no QSqlDatabase
    // copy alive when a connection is removed, so the tests keep theirs in local variables that
    // are gone by now.
    QSqlDatabase::removeDatabase(TDatabase::mainConnectionName());
    programSettings()->databaseCloud = false;
    TContentOptionList::instance().clear();
}

void TestAbout::versionsOfTheMainDatabase()
{
    {
        QSqlDatabase db = TFirebirdFixture::openFile(TDatabase::mainConnectionName(), fixture.databasePath());
        QVERIFY(db.isOpen());
        TTaskResult r;
        int dbv = -1, cv = -1;
        // The expected numbers are read from the same database rather than written here, so a new
        // version in the project scripts does not break the test.
        QVERIFY(TDatabase::readVersions(r, db, dbv, cv));
        TUser user;
        TfrmAbout about(user);
        QCOMPARE(about.databaseVersionShown(), dbv);
        QCOMPARE(about.findChild<QLabel *>("labelDBVersion")->text(),
                 QStringLiteral("DB %1, content %2").arg(dbv).arg(cv));
        QVERIFY(about.windowTitle().startsWith(QStringLiteral("About ")));
        QVERIFY(!about.findChild<QLabel *>("labelCopyright")->text().isEmpty());
        QVERIFY(about.findChild<QLabel *>("labelVersion")->text().contains(programSettings()->programName));
    }
}

void TestAbout::failedReadShowsMinusOne()
{
    // no main connection at all, then one whose version table is missing
    TUser user;
    {
        // No main connection exists at this point, as this test has opened none and cleanup()
        // removed that of the test before.
        TfrmAbout about(user);
        QCOMPARE(about.findChild<QLabel *>("labelDBVersion")->text(), QStringLiteral("DB -1, content -1"));
    }
    TFirebirdFixture empty;
    // A database that opens normally but holds just one unrelated table, so it is the version
    // query that fails and not the connection.
    QVERIFY(empty.create(QStringLiteral("CREATE TABLE T_X (A INTEGER);")));
    {
        QSqlDatabase db = TFirebirdFixture::openFile(TDatabase::mainConnectionName(), empty.databasePath());
        QVERIFY(db.isOpen());
        TfrmAbout about(user);
        QCOMPARE(about.findChild<QLabel *>("labelDBVersion")->text(), QStringLiteral("DB -1, content -1"));
    }
}

// The first row has an option but no cloud database, the second the reverse, and both expect a
// hidden, empty label. The third expects the descriptions in the order added, with a line break
// between them.
void TestAbout::contentOptions_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("shown");
    QTest::newRow("local with options") << false << QStringList{"Jazz"} << QString();
    QTest::newRow("cloud without options") << true << QStringList() << QString();
    QTest::newRow("cloud with options") << true << QStringList{"Jazz", "Choir"} << QStringLiteral("Jazz\nChoir");
}

void TestAbout::contentOptions()
{
    QFETCH(bool, cloud);
    QFETCH(QStringList, options);
    QFETCH(QString, shown);
    programSettings()->databaseCloud = cloud;
    for (const QString &text : options) {
        // The option goes into the shared list and is not kept here. cleanup() empties the list
        // before the next row.
        auto *o = new TContentOption;
        o->description = text;
        TContentOptionList::instance().add(o);
    }
    TUser user;
    TfrmAbout about(user);
    // isVisible() is false for a child of a window that is not shown, so without this call the
    // third row would fail.
    about.show();
    QLabel *label = about.findChild<QLabel *>("labelContentOptions");
    QCOMPARE(label->isVisible(), !shown.isEmpty());
    QCOMPARE(label->text(), shown);
}

void TestAbout::logicalSizeOfPicture()
{
    const QPixmap hi = TfrmAbout::splashPicture(2.0);
    const QPixmap normal = TfrmAbout::splashPicture(1.0);
    QVERIFY(!hi.isNull() && !normal.isNull());
    TUser user;
    TfrmAbout about(user, nullptr, hi);
    // Layout works in logical pixels: a picture 1200 pixels wide with a ratio of 2 has to give a
    // dialog 600 wide. Equal minimum and maximum sizes fix the dialog at that size.
    const QSize expected(qRound(hi.width() / hi.devicePixelRatio()), qRound(hi.height() / hi.devicePixelRatio()));
    QCOMPARE(about.minimumSize(), expected);
    QCOMPARE(about.maximumSize(), expected);
    // The half-size check applies when the picture really carries ratio 2; asking for 2.0 does not
    // by itself prove that it does.
    if (hi.devicePixelRatio() == 2)
        QCOMPARE(expected, hi.size() / 2);
    TfrmAbout plain(user, nullptr, normal);
    QCOMPARE(plain.minimumSize(), normal.size());
}

void TestAbout::pictureShowsUnderTheProgramStyleSheet()
{
    TStylesheetLoader loader(1);
    loader.setFileName(QStringLiteral(":/styles/common_main.css"));
    // Without a loaded style sheet the comparison below would prove nothing about it.
    QVERIFY(!qApp->styleSheet().isEmpty());
    const QPixmap picture = TfrmAbout::splashPicture(1.0);
    TUser user;
    TfrmAbout about(user, nullptr, picture);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage shown = about.grab().toImage();
    // On a high-density screen the grab has more pixels than the picture. Scaling to its size lets
    // the same x and y address the same spot in both images.
    const QImage expected = picture.toImage().scaled(shown.size());
    // the white labels stand on the picture, not on the dialog's paper colour
    int same = 0, points = 0;
    // Samples a grid, starting 4 pixels in and stepping an eighth of the side. For an image 400
    // high the step is 50 and y runs 4, 54 and so on to 354, which is 8 rows.
    for (int y = 4; y < shown.height(); y += shown.height() / 8)
        for (int x = 4; x < shown.width(); x += shown.width() / 8) {
            ++points;
            if (qAbs(qGray(shown.pixel(x, y)) - qGray(expected.pixel(x, y))) < 24)
                ++same;
        }
    // At least 80 percent of the points must match, in whole numbers: of 64 points 52 are enough
    // (520 >= 512) and 51 are not. The rest leaves room for points that fall on label text.
    QVERIFY2(same * 10 >= points * 8, qPrintable(QStringLiteral("%1 of %2").arg(same).arg(points)));
    // The sheet belongs to the application, not to this dialog, and would otherwise style the
    // dialogs of later tests.
    qApp->setStyleSheet(QString());
}

void TestAbout::picture()
{
    QSqlDatabase db = TFirebirdFixture::openFile(TDatabase::mainConnectionName(), fixture.databasePath());
    TUser user;
    TfrmAbout about(user);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/about.png");
    QVERIFY(about.grab().save(path));
    // A text starting with "label", as the object names looked up above do, counts as a label that
    // was never filled in.
    for (QLabel *label : about.findChildren<QLabel *>())
        QVERIFY2(!label->text().startsWith(QStringLiteral("label")), qPrintable(label->text()));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
