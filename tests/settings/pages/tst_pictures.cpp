/*
 * Drives the picture and paper-size settings pages through real mouse clicks and checks what
 * reaches the global settings object. Every test shares that one object, so init puts the paper
 * name, the login-name flag and the modified flag back to known values before each run. Tests that
 * depend on RESULTPICTURE set it themselves before loadSettings. The pattern is to fill a page
 * from code, check that nothing was written, then click and check both the stored value and the
 * modified flag. Child widgets are looked up by object name, so renaming one in a page breaks
 * these tests.
 */
#include <QtTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "settings/pages/picturespaper.h"
#include "settings/programsettings.h"
#include "widgets/checkboxwrap.h"

class TestPicturesPaper : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row, so a row never
    // sees the modified flag left set by the row before it.
    void init();
    void pictures_data();
    void pictures();
    void clickingTheSelectedPictureChangesNothing();
    void setPaperIsExact();
    void endlessPageMarker();
    void settersNeverWrite();
    void paperTextsFollowTheLanguage();
    void picture();
};

void TestPicturesPaper::init()
{
    programSettings()->modified = false;
    programSettings()->REPORT_PAPER = QStringLiteral("Letter");
    programSettings()->REPORTS_ONLY_LOGIN_NAME = false;
}

// Value 2 is the one that selects pictureAll; 0, 1 and the out-of-range 7 all have to show
// pictureTickCross.
void TestPicturesPaper::pictures_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("allShown");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("7") << 7 << false;
}

void TestPicturesPaper::pictures()
{
    QFETCH(int, stored);
    QFETCH(bool, allShown);
    programSettings()->RESULTPICTURE = stored;
    TSettingsPictures page;
    page.loadSettings();
    page.show();
    auto *all = page.findChild<QRadioButton *>("pictureAll");
    auto *tick = page.findChild<QRadioButton *>("pictureTickCross");
    QCOMPARE(all->isChecked(), allShown);
    QCOMPARE(tick->isChecked(), !allShown);
    // Showing a value must not normalise it: a stored 7 appears as tick/cross but stays 7, with
    // modified still false, until the user clicks.
    QCOMPARE(programSettings()->RESULTPICTURE, stored);
    QVERIFY(!programSettings()->modified);
    // Clicks the button that is not selected, 5 pixels from the left edge and halfway down, so the
    // hit lands on the indicator even if the widget is wider than its text. Row 7 clicks
    // pictureAll and expects 2; row 2 clicks pictureTickCross and expects 1.
    QTest::mouseClick(allShown ? tick : all, Qt::LeftButton, {}, QPoint(5, all->height() / 2));
    QCOMPARE(programSettings()->RESULTPICTURE, allShown ? 1 : 2);
    QVERIFY(programSettings()->modified);
}

// A click on the radio button that is already checked must not count as an edit, or the settings
// would be marked modified without any change.
void TestPicturesPaper::clickingTheSelectedPictureChangesNothing()
{
    programSettings()->RESULTPICTURE = 2;
    TSettingsPictures page;
    page.loadSettings();
    page.show();
    auto *all = page.findChild<QRadioButton *>("pictureAll");
    QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(5, all->height() / 2));
    QVERIFY(!programSettings()->modified);
}

void TestPicturesPaper::setPaperIsExact()
{
    TSettingsPaperSize page;
    // Matching is case-sensitive: "a4" is not recognised and leaves Letter selected, while "A4" is
    // taken.
    page.setPaper(QStringLiteral("a4"));
    QVERIFY(page.findChild<QRadioButton *>("paper_letter")->isChecked());
    QCOMPARE(page.selectedPaperName(), QStringLiteral("Letter"));
    page.setPaper(QStringLiteral("A4"));
    QCOMPARE(page.selectedPaperName(), QStringLiteral("A4"));
}

void TestPicturesPaper::endlessPageMarker()
{
    programSettings()->REPORT_PAPER = QStringLiteral("A4");
    TSettingsPaperSize page;
    page.setPaper(programSettings()->paperName());
    page.setEndlessPage(programSettings()->isEndlessPage());
    page.show();
    auto *endless = page.findChild<QCheckBox *>("endlessPage");
    QTest::mouseClick(endless, Qt::LeftButton, {}, QPoint(5, endless->height() / 2));
    // With the box ticked, paperName() must still give plain "A4" while isEndlessPage() is true,
    // so the marker never leaks into the paper name.
    QCOMPARE(programSettings()->paperName(), QStringLiteral("A4"));
    QVERIFY(programSettings()->isEndlessPage());
    QVERIFY(programSettings()->modified);
    // The second click unticks the box, and the raw setting must be exactly "A4" again with
    // nothing of the marker left behind.
    QTest::mouseClick(endless, Qt::LeftButton, {}, QPoint(5, endless->height() / 2));
    QCOMPARE(programSettings()->REPORT_PAPER, QStringLiteral("A4"));
    // the login-name box writes its own setting
    auto *only = page.findChild<TCheckBoxWrap *>("onlyLoginName");
    only->checkBox()->click();
    QVERIFY(programSettings()->REPORTS_ONLY_LOGIN_NAME);
    QVERIFY(page.onlyLoginName());
}

// Filling the page from code differs from a user's click: the page shows A4, endless and login
// name only, yet the settings keep the Letter and false that init stored.
void TestPicturesPaper::settersNeverWrite()
{
    TSettingsPaperSize page;
    page.setPaper(QStringLiteral("A4"));
    page.setEndlessPage(true);
    page.setOnlyLoginName(true);
    QVERIFY(!programSettings()->modified);
    QCOMPARE(programSettings()->REPORT_PAPER, QStringLiteral("Letter"));
    QVERIFY(!programSettings()->REPORTS_ONLY_LOGIN_NAME);
    QVERIFY(page.onlyLoginName());
}

// Its host, the reports page, leaves the page's texts alone on a language
// change: the event reaching the host is enough.
void TestPicturesPaper::paperTextsFollowTheLanguage()
{
    QWidget host;
    auto *page = new TSettingsPaperSize(&host);
    auto *letter = page->findChild<QRadioButton *>(QStringLiteral("paper_letter"));
    auto *a4 = page->findChild<QRadioButton *>(QStringLiteral("paper_a4"));
    auto *endless = page->findChild<QCheckBox *>(QStringLiteral("endlessPage"));
    auto *login = page->findChild<TCheckBoxWrap *>(QStringLiteral("onlyLoginName"));
    auto *paper = page->findChild<QGroupBox *>(QStringLiteral("groupBoxOuter"));
    auto *names = page->findChild<QGroupBox *>(QStringLiteral("groupBox"));
    // Stops here if a lookup failed, since the pointers are dereferenced below.
    QVERIFY(letter && a4 && endless && login && paper && names);
    // Overwrites the texts first, so the comparisons below can pass only if the event really sets
    // them again, not because the constructor did. The casts give the list a single element type.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(letter), static_cast<QAbstractButton *>(a4),
                               static_cast<QAbstractButton *>(endless)})
        b->setText(QStringLiteral("old language"));
    login->setText(QStringLiteral("old language"));
    paper->setTitle(QStringLiteral("old language"));
    names->setTitle(QStringLiteral("old language"));
    QEvent change(QEvent::LanguageChange);
    // The event goes to the host alone; QWidget passes a LanguageChange on to its children, which
    // is how the page gets it.
    QCoreApplication::sendEvent(&host, &change);
    QCOMPARE(letter->text(), QStringLiteral("Letter"));
    QCOMPARE(a4->text(), QStringLiteral("A4"));
    QCOMPARE(endless->text(), QStringLiteral("Endless page"));
    QCOMPARE(login->text(), QStringLiteral("Only print login name"));
    QCOMPARE(paper->title(), QStringLiteral("Paper Size"));
    QCOMPARE(names->title(), QStringLiteral("User name formatting"));
}

// Renders both pages in one window and saves the image beside the test binary. It checks that the
// window was exposed and the file was written, not how the pages look.
void TestPicturesPaper::picture()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *pictures = new TSettingsPictures(&host);
    pictures->loadSettings();
    layout->addWidget(pictures);
    layout->addWidget(new TSettingsPaperSize(&host));
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(host.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/picturespaper.png")));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestPicturesPaper)
#include "tst_pictures.moc"
