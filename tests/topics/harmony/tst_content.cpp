/*
 * Writes the MIDI pieces held in a database built from the project scripts to disk, has FluidSynth
 * turn each into a WAV, and fails when a result is nearly silent. initTestCase prepares the
 * database and the output folder that both tests share. Each test then passes its pieces through
 * render, which hands the finished audio to peak. The WAV files stay on disk afterwards.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>

#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "theory/songforms.h"

namespace {

const char *const soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// The loudest 16-bit sample of a WAV file's data, 0 when it has none.
int peak(const QByteArray &wav)
{
    const int data = wav.indexOf("data");
    if (data < 0)
        return 0;
    int loudest = 0;
    // The samples start 8 bytes after the tag, past its four letters and a four-byte size. Bytes
    // come low first, so 00 80 reads as -32768; widening to int before qAbs matters because 32768
    // does not fit in 16 bits.
    for (int i = data + 8; i + 1 < wav.size(); i += 2) {
        const qint16 sample = qint16(quint8(wav.at(i)) | (quint8(wav.at(i + 1)) << 8));
        loudest = qMax(loudest, qAbs(int(sample)));
    }
    return loudest;
}

} // namespace

// The supplied modulation passages and form pieces rendered with FluidSynth
// and the Debian General MIDI font into the build tree, for a person to hear.
class TestHarmonyContent : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;
    QString folder;

    // A failed QVERIFY in here returns from render alone: the calling loop goes on to the next
    // piece, while the test still counts as failed.
    void render(const QByteArray &midi, const QString &name)
    {
        const QString mid = folder + QLatin1Char('/') + name + QStringLiteral(".mid");
        const QString wav = folder + QLatin1Char('/') + name + QStringLiteral(".wav");
        QFile out(mid);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(midi);
        // Closing flushes the buffered bytes, so the separate process reads a whole file.
        out.close();
        QProcess p;
        p.start(QStringLiteral("fluidsynth"), {QStringLiteral("-ni"), QStringLiteral("-F"), wav, QStringLiteral("-r"),
                                               QStringLiteral("44100"), QString::fromLatin1(soundFont), mid});
        QVERIFY(p.waitForFinished(120000));
        QFile in(wav);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(wav));
        QVERIFY2(peak(in.readAll()) > 1000, qPrintable(name + QStringLiteral(" is silent")));
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("fluidsynth")).isEmpty() || !QFile::exists(soundFont))
            QSKIP("FluidSynth and the General MIDI font are not installed");
        QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
        folder = QCoreApplication::applicationDirPath() + QStringLiteral("/renders");
        QDir().mkpath(folder);
    }

    void modulations()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("SELECT MODULATION_ID, MIDIFILE_BLOB FROM C_MODULATION_MIDI WHERE FILE_ID = 1 "
                       "ORDER BY MODULATION_ID"));
        int count = 0;
        while (q.next()) {
            render(q.value(1).toByteArray(), QStringLiteral("modulation_%1").arg(q.value(0).toInt()));
            ++count;
        }
        // Without the count, an empty query result would pass with nothing rendered.
        QCOMPARE(count, 9);
    }

    void forms()
    {
        TTaskResult r;
        QVERIFY2(TSongFormList::load(r, fx.database()), qPrintable(r.text()));
        int count = 0;
        for (const TSongForm *form : TSongFormData::instance().classicalForms) {
            QVERIFY(!form->examples.isEmpty());
            render(form->examples.first().midi, QStringLiteral("form_%1").arg(form->formNumber));
            ++count;
        }
        QCOMPARE(count, 5);
    }
};

QTEST_GUILESS_MAIN(TestHarmonyContent)
#include "tst_content.moc"
