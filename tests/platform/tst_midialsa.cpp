/*
 * Turns raw MIDI bytes into ALSA sequencer events and back, checking that the bytes survive
 * unchanged. The codec cases hand one snd_seq_event_t from encodeShort or encodeSysEx straight to
 * decode. The last case covers the port lists and the input and output objects where no sequencer
 * device exists, and skips itself where one does.
 */
#include "platform/midialsa.h"

#include <alsa/asoundlib.h>

#include <QFile>
#include <QtTest>

class TestMidiAlsa : public QObject
{
    Q_OBJECT

private slots:
    void shortMessageRoundTrip_data();
    void shortMessageRoundTrip();
    void sysExRoundTrip();
    void incompleteMessageIsRefused();
    void errorText();
    void noSequencerGivesEmptyLists();
};

void TestMidiAlsa::shortMessageRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("note on") << QByteArray::fromHex("903c50");
    QTest::newRow("note on velocity 0 stays a note on") << QByteArray::fromHex("913c00");
    QTest::newRow("note off") << QByteArray::fromHex("8f4540");
    QTest::newRow("controller") << QByteArray::fromHex("b0077f");
    QTest::newRow("program change") << QByteArray::fromHex("c905");
    QTest::newRow("channel pressure") << QByteArray::fromHex("d340");
    QTest::newRow("key pressure") << QByteArray::fromHex("a23c10");
    // Low seven bits come first: 00 40 is 0x40 * 128 = 8192, the centre of the wheel.
    QTest::newRow("pitch bend") << QByteArray::fromHex("e00040");
    QTest::newRow("song select") << QByteArray::fromHex("f303");
    // Also low byte first: 10 20 is 32 * 128 + 16 = 4112. The two bytes differ, so a swap in one
    // direction would show.
    QTest::newRow("song position") << QByteArray::fromHex("f21020");
    QTest::newRow("tune request") << QByteArray::fromHex("f6");
    QTest::newRow("start") << QByteArray::fromHex("fa");
}

void TestMidiAlsa::shortMessageRoundTrip()
{
    QFETCH(QByteArray, bytes);
    TAlsaMidiCodec codec;
    QVERIFY(codec.isValid());
    snd_seq_event_t ev;
    QVERIFY(codec.encodeShort(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(), &ev));
    QCOMPARE(codec.decode(&ev).toHex(), bytes.toHex());
    // encoding keeps no running status between messages
    QVERIFY(codec.encodeShort(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size(), &ev));
    QCOMPARE(codec.decode(&ev).toHex(), bytes.toHex());
}

void TestMidiAlsa::sysExRoundTrip()
{
    TAlsaMidiCodec codec;
    const QByteArray volume = QByteArray::fromHex("f07f7f04017f64f7");
    snd_seq_event_t ev;
    // A SysEx event refers to its bytes by pointer and length, so the message stays alive until
    // decode has run.
    TAlsaMidiCodec::encodeSysEx(volume, &ev);
    QCOMPARE(int(ev.type), int(SND_SEQ_EVENT_SYSEX));
    QCOMPARE(codec.decode(&ev).toHex(), volume.toHex());

    QByteArray longMessage(6000, '\x11');
    longMessage[0] = char(0xF0);
    longMessage[longMessage.size() - 1] = char(0xF7);
    TAlsaMidiCodec::encodeSysEx(longMessage, &ev);
    QCOMPARE(codec.decode(&ev), longMessage);
}

void TestMidiAlsa::incompleteMessageIsRefused()
{
    TAlsaMidiCodec codec;
    snd_seq_event_t ev;
    const unsigned char half[] = {0x90, 0x3C};
    QVERIFY(!codec.encodeShort(half, 2, &ev));
    // Data bytes with no status. The same codec has just seen 90 3C, so if it kept that unfinished
    // note on, the 3C here would complete it and be accepted.
    const unsigned char data[] = {0x3C, 0x40};
    QVERIFY(!codec.encodeShort(data, 2, &ev));
    QVERIFY(!codec.encodeShort(half, 0, &ev));
}

void TestMidiAlsa::errorText()
{
    // ENOENT is 2 on Linux. The description depends on the locale, so it is taken from
    // snd_strerror rather than spelled out.
    QCOMPARE(alsaErrorText("snd_seq_open", -ENOENT),
             QStringLiteral("snd_seq_open returned -2, ") + QString::fromLocal8Bit(snd_strerror(-ENOENT)));
}

void TestMidiAlsa::noSequencerGivesEmptyLists()
{
    if (QFile::exists(QStringLiteral("/dev/snd/seq")))
        QSKIP("a sequencer is present here");
    QVERIFY(alsaMidiPorts(true).isEmpty());
    QVERIFY(alsaMidiPorts(false).isEmpty());
    TAlsaMidiOut out;
    QVERIFY(out.open(128, 0).startsWith(QLatin1String("snd_seq_open returned ")));
    QVERIFY(!out.isOpen());
    // After a failed open, sending reports failure through its return value.
    QVERIFY(!out.sendShort(reinterpret_cast<const unsigned char *>("\x90\x3c\x40"), 3));
    TAlsaMidiIn in;
    QVERIFY(in.open(128, 0).startsWith(QLatin1String("snd_seq_open returned ")));
    QVERIFY(!in.start([](const QByteArray &) {}).isEmpty());
    QVERIFY(!in.isStarted());
}

QTEST_GUILESS_MAIN(TestMidiAlsa)
#include "tst_midialsa.moc"
