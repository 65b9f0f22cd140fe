/*
 * Checks how button names are turned into icons and whether the pictures in the Qt resources have
 * the expected names and sizes. initWidgetArtwork() runs before all tests, and the TButtonImages
 * singleton is shared by them until the end. The lookup and apply tests work on the real artwork;
 * the fallback test points the image search path at a temporary folder and puts it back. The last
 * tests need no widgets and guard the files themselves, including their "@2x" twins.
 */
#include <QDialogButtonBox>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/artwork.h"
#include "widgets/buttonimages.h"

class TestButtonImages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initWidgetArtwork(); }
    // Runs while the application object still exists, which the pixmaps held by icons need when
    // they are destroyed.
    void cleanupTestCase() { TButtonImages::deleteInstance(); }
    void lookup_data();
    void lookup();
    void applyToButton();
    void disabledOnFallsBackToDisabled();
    void buttonBox();
    void pixmapForRatio();
    void everyFamilyHasItsFiles();
    void instrumentPictureSizes_data();
    void instrumentPictureSizes();
};

// Loads the expected picture straight from the resources, without going through TButtonImages.
static QImage fileImage(const QString &image) { return QImage(QStringLiteral(":/images/buttons/btn_%1.png").arg(image)); }

void TestButtonImages::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("image");
    QTest::newRow("btnOK") << "btnOK" << "ok";
    // A suffix "_1" is ignored, but a bare digit is not: btnNo1 below finds nothing although btnNo
    // is known.
    QTest::newRow("btnOK_1") << "btnOK_1" << "ok";
    QTest::newRow("btnNo exact") << "btnNo" << "exit";
    QTest::newRow("btnNo1") << "btnNo1" << "";
    QTest::newRow("btnDur1 exact") << "btnDur1" << "dur_1";
    // btnDur1 is also the beginning of this name, yet the longer name must get its own picture.
    QTest::newRow("btnDur16") << "btnDur16" << "dur_16";
    QTest::newRow("btnDur1a") << "btnDur1a" << "";
    QTest::newRow("case matters") << "btnok" << "";
    // '~' sorts after 'z' in ASCII, and a known name followed by it must still find nothing.
    QTest::newRow("after z") << "btnOK~" << "";
    QTest::newRow("unknown") << "somethingElse" << "";
}

void TestButtonImages::lookup()
{
    QFETCH(QString, name);
    QFETCH(QString, image);
    const QIcon icon = TButtonImages::instance()->icon(name);
    // An empty image column means that no icon is expected.
    if (image.isEmpty()) {
        QVERIFY(icon.isNull());
        return;
    }
    QVERIFY(!icon.isNull());
    // Images of different formats compare as unequal, so both sides are converted to the same one
    // first.
    const QImage got = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(got, fileImage(image).convertToFormat(QImage::Format_ARGB32));
}

void TestButtonImages::applyToButton()
{
    QPushButton button;
    // The pixels don't matter here: only the cache key is compared, to tell whether the icon was
    // replaced.
    const QIcon own(QPixmap(8, 8));
    button.setIcon(own);
    // An unknown name has to leave the button's own icon and its mouse tracking as they were.
    TButtonImages::instance()->applyToButton(&button, QStringLiteral("btnNothing"));
    QCOMPARE(button.icon().cacheKey(), own.cacheKey());
    QVERIFY(!button.hasMouseTracking());
    button.setObjectName(QStringLiteral("btnPlay"));
    // Takes the name from the widget's object name, whereas applyToButton() gets it as an
    // argument.
    TButtonImages::instance()->applyToWidget(&button);
    QVERIFY(button.hasMouseTracking());
    QVERIFY(button.icon().cacheKey() != own.cacheKey());
    // Passes if the call returns: a null button must be tolerated.
    TButtonImages::instance()->applyToButton(nullptr, QStringLiteral("btnPlay"));
}

void TestButtonImages::disabledOnFallsBackToDisabled()
{
    // a family with plain and "_disabled" files only, in a folder of its own
    QTemporaryDir dir;
    QImage plain(4, 4, QImage::Format_ARGB32);
    plain.fill(Qt::blue);
    QImage grey(4, 4, QImage::Format_ARGB32);
    grey.fill(Qt::gray);
    QVERIFY(plain.save(dir.filePath("btn_fam.png")));
    QVERIFY(grey.save(dir.filePath("btn_fam_disabled.png")));
    QImage white(4, 4, QImage::Format_ARGB32);
    white.fill(Qt::white);
    QVERIFY(white.save(dir.filePath("btn_bare.png")));
    // Creates the singleton before the search paths are read, so that its construction can't fall
    // between the swap and the restore.
    TButtonImages::instance();
    const QStringList old = QDir::searchPaths(QStringLiteral("buttonimages"));
    // Search paths are global to the process. They are restored before the first check below,
    // since a failing check returns from the function at once.
    QDir::setSearchPaths(QStringLiteral("buttonimages"), {dir.path()});
    const QIcon icon = TButtonImages::makeIcon("btnFam", "fam", false).icon;
    const QIcon bare = TButtonImages::makeIcon("btnBare", "bare", false).icon;
    const QIcon none = TButtonImages::makeIcon("btnNone", "none", false).icon;
    QDir::setSearchPaths(QStringLiteral("buttonimages"), old);
    // The test pictures are one solid colour, so a single pixel tells which file was used.
    auto colour = [](const QIcon &i, QIcon::Mode m, QIcon::State s) {
        return i.pixmap(QSize(4, 4), m, s).toImage().pixelColor(1, 1);
    };
    // The folder has no "_disabled_on" file, so the checked disabled state has to show the grey
    // "_disabled" picture.
    QCOMPARE(colour(icon, QIcon::Disabled, QIcon::On), QColor(Qt::gray));
    QCOMPARE(colour(icon, QIcon::Disabled, QIcon::Off), QColor(Qt::gray));
    // without a "_disabled" file the toolkit greys the plain image itself
    QVERIFY(colour(bare, QIcon::Disabled, QIcon::Off) != QColor(Qt::gray));
    // With no file at all the icon is null rather than blank.
    QVERIFY(none.isNull());
}

void TestButtonImages::buttonBox()
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset);
    TButtonImages::instance()->applyToButtonBox(&box);
    QVERIFY(box.button(QDialogButtonBox::Ok)->hasMouseTracking());
    QVERIFY(box.button(QDialogButtonBox::Cancel)->hasMouseTracking());
    // Mouse tracking is the trace that applying an image leaves, as in applyToButton(). Reset gets
    // none, although a "reset" picture family exists.
    QVERIFY(!box.button(QDialogButtonBox::Reset)->hasMouseTracking());
}

void TestButtonImages::pixmapForRatio()
{
    const QString path = QStringLiteral(":/images/buttons/btn_ok.png");
    QCOMPARE(loadPixmapForRatio(path, 1).width(), 32);
    // The twin is twice as wide and carries a ratio of 2, so it still takes up 32 logical pixels.
    QCOMPARE(loadPixmapForRatio(path, 2).width(), 64);
    QCOMPARE(loadPixmapForRatio(path, 2).devicePixelRatio(), 2.0);
    // Stays at 50, the width of the plain picture, even though ratio 2 is asked for.
    QCOMPARE(loadPixmapForRatio(QStringLiteral(":/images/guitar_notebutton_blue.png"), 2).width(), 50);
}

void TestButtonImages::everyFamilyHasItsFiles()
{
    const QStringList families = {
        "add", "alarmclock_red", "all_exclude", "attempted", "audio", "exit", "clear", "next", "copy", "custom",
        "delete", "display", "down", "drill", "edit", "previous", "eye", "figurechords", "help", "highlight",
        "image", "info", "jazzchords", "lesson", "lock", "midi", "misc", "multchoice", "course_navigator",
        "notation", "ok", "part_tick", "part_edit", "part_highlight", "part_percussion", "part_speaker2",
        "part_eye", "play", "print", "range_start", "range_end", "reset", "replay", "run", "skip_back",
        "skip_forward", "cog", "start", "stop", "tap", "test", "text", "transparent", "up", "checkresults",
        "zoomin", "zoomout", "dblflat", "dblsharp", "flat", "sharp", "natural", "dur_1", "dur_2", "dur_4",
        "dur_5", "dur_8", "dur_16", "dur_32", "rest", "tie", "dur_dot1", "dur_dot2", "voice1", "voice2",
        "tuplet"};
    // Catches a family lost or added by accident. The loops below then look for 76 * 6 * 2 = 912
    // files.
    QCOMPARE(families.size(), 76);
    for (const QString &f : families)
        for (const char *variant : {"", "_disabled", "_disabled_on", "_click", "_white", "_over"})
            for (const char *twin : {"", "@2x"})
                QVERIFY2(QFile::exists(QStringLiteral(":/images/buttons/btn_%1%2%3.png").arg(f, variant, twin)),
                         qPrintable(f + variant + twin));
}

void TestButtonImages::instrumentPictureSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // The touched key has the same size as the plain one, and each twin is exactly double: 61 by
    // 223 becomes 122 by 446.
    for (const char *key : {"pianowhite", "pianowhite_touch"}) {
        QTest::newRow(key) << QStringLiteral(":/images/%1.png").arg(key) << QSize(61, 223);
        QTest::newRow(QByteArray(key) + "@2x") << QStringLiteral(":/images/%1@2x.png").arg(key) << QSize(122, 446);
    }
    for (const char *key : {"pianoblack", "pianoblack_touch"}) {
        QTest::newRow(key) << QStringLiteral(":/images/%1.png").arg(key) << QSize(42, 137);
        QTest::newRow(QByteArray(key) + "@2x") << QStringLiteral(":/images/%1@2x.png").arg(key) << QSize(84, 274);
    }
    QTest::newRow("guitar") << ":/images/guitar.jpg" << QSize(2100, 390);
    QTest::newRow("guitar@2x") << ":/images/guitar@2x.jpg" << QSize(4200, 780);
    QTest::newRow("blue button") << ":/images/guitar_notebutton_blue.png" << QSize(50, 50);
    QTest::newRow("black button") << ":/images/guitar_notebutton_black.png" << QSize(50, 50);
    QTest::newRow("microphone") << ":/images/microphone.png" << QSize(74, 120);
    QTest::newRow("microphone@2x") << ":/images/microphone@2x.png" << QSize(148, 240);
}

void TestButtonImages::instrumentPictureSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Asks the reader for the size instead of loading the picture into an image, which matters for
    // the 4200 by 780 guitar.
    QCOMPARE(QImageReader(path).size(), size);
}

QTEST_MAIN(TestButtonImages)
#include "tst_buttonimages.moc"
