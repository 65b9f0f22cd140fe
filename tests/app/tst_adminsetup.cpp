// The services the shell installs for the administration pages.

#include "admin/adminpage.h"
#include "app/adminsetup.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/wave/wavedevices.h"

#include <QtTest>

class TestAdminSetup : public QObject
{
    Q_OBJECT

private slots:
    void stopAllStopsPlayingSound();
};

void TestAdminSetup::stopAllStopsPlayingSound()
{
    TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {QStringLiteral("Synth")}); });
    TAudioSystem *audio = TAudioSystem::instance();
    audio->setSleepHook([](int) {});
    QVERIFY(audio->openMidiOutput(nullptr));
    // one long note: a quarter at 120 ticks of 480 per quarter
    const QByteArray file = QByteArray::fromHex("4d546864000000060000000101e0"
                                                "4d54726b0000000c"
                                                "00903c40"
                                                "8360803c00"
                                                "00ff2f00");
    QCOMPARE(audio->playSoundData(file), QString());
    QVERIFY(audio->midiPlay()->isPlaying());

    installAdminServices();
    TAdminServices::stopAllSound();
    QVERIFY(!audio->midiPlay()->isPlaying());

    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TWaveSystem::release();
}

QTEST_MAIN(TestAdminSetup)
#include "tst_adminsetup.moc"
