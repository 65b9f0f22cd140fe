// The program started where the disk is full: it says so and ends, before
// the embedded database engine meets the full disk.
#include "tests/app/programroad.h"

#include "app/mainwindow.h"
#include "app/programrun.h"
#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {
// A small file system mounted over a folder while in scope (root only).
struct TSmallDisk
{
    explicit TSmallDisk(const QString &where) : path(where)
    {
        QDir().mkpath(path);
        mounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                               QStringLiteral("-o"), QStringLiteral("size=2m"),
                                                               QStringLiteral("tmpfs"), path})
                  == 0;
    }
    ~TSmallDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), path});
    }
    // Writes until the disk takes no more.
    void fill() const
    {
        QFile filler(path + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QString path;
    bool mounted = false;
};
}

class tst_FullDisk : public QObject
{
    Q_OBJECT
    TProgramRoad m_road;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
    }

    void teacherStartsOnAFullDisk()
    {
        // where the program keeps the engine's lock and temporary files
        TSmallDisk disk(TProgramStartup::firebirdTempFolder());
        if (!disk.mounted)
            QSKIP("no small file system can be mounted here");
        disk.fill();
        TModalDriver driver;
        driver.pressDefaultOfBoxes();
        auto run = std::make_unique<TProgramRun>(1);
        const bool told = TProgramRoad::waitFor([&] {
            return !driver.boxes.isEmpty() && !QApplication::activeModalWidget();
        }, 60000);
        QVERIFY2(told && driver.boxes.size() == 1
                     && driver.boxes.first().startsWith(QStringLiteral("Disk Full: The disk that holds "))
                     && driver.boxes.first().contains(QDir::toNativeSeparators(disk.path)),
                 qPrintable(driver.boxes.join(QLatin1Char('\n'))));
        // no window is left on the screen, none logged in
        QVERIFY(TProgramRoad::waitFor([&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    return false;
            return true;
        }, 10000));
        QVERIFY(!run->window() || !run->window()->isLoggedIn());
        run.reset();
    }
};

SELVANE_ROAD_TEST_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
