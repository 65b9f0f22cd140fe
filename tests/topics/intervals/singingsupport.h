#pragma once
// What the singing topic tests share: the fake sound devices, a sung note,
// recorded message boxes and window pictures without placeholder texts.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/mididevices.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"
#include "tests/support/testsignals.h"
#include "widgets/forms.h"
#include "widgets/labelwidget.h"
#include "widgets/widgetinterface.h"

namespace singing {

inline QList<TMessageBoxRecord> &boxes()
{
    static QList<TMessageBoxRecord> list;
    return list;
}

inline void recordBoxes()
{
    installWidgetInterfaces();
    qRegisterMetaType<TNoteName>("TNoteName");
    setMessageBoxHook([](const TMessageBoxRecord &r) {
        boxes().append(r);
        return QMessageBox::Ok;
    });
}

// Fresh fake MIDI and wave devices, the first input the pitch tracker's.
inline std::unique_ptr<TFakeMicrophone> makeDevices(const QStringList &inputs = {QStringLiteral("USB Headset Microphone")})
{
    TAudioSystem::releaseInstance();
    TMidiSystem::release();
    TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {}); });
    std::unique_ptr<TFakeMicrophone> mic(new TFakeMicrophone(inputs, {QStringLiteral("USB Headset Earphones")}));
    TWaveSystem::release();
    TWaveSystem::instance();
    TAudioSystem::instance()->setSleepHook([](int) {});
    TAudioSystem::instance()->settings().delay_after_stop_msecs = 0;
    TAudioSystem::instance()->startPitchRecognition(nullptr);
    return mic;
}

// A progress lamp reads as progress, not as a verdict: dark blue when lit,
// a bluish pale colour before, never the widget's red.
inline bool lampShowsProgress(const TLedWidget *lamp)
{
    const QColor off = lamp->colorOff();
    return lamp->colorOn() == QColor(Qt::darkBlue) && off.blue() > off.red() && off.lightness() > 160;
}

// A rendered voice note when the build made them, else a harmonic tone with vibrato.
inline void sing(TFakeMicrophone &mic, int midi, int msecs = 900)
{
    const TSignal voice = TTestSignals::renderedVoice(QStringLiteral("oohs"), midi);
    if (voice.isEmpty())
        mic.sing(TTestSignals::vibrato(midi, TTestSignals::samples(msecs), 5.5, 25));
    else
        mic.sing(voice);
    mic.sing(TTestSignals::silence(TTestSignals::samples(400)));
}

// The window's picture in the build tree; no placeholder or designer name shows.
inline void picture(QWidget *widget, const QString &name)
{
    const QString folder = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    // Texts set since the last layout pass take their room first.
    QTest::qWait(50);
    QVERIFY(widget->grab().save(folder + QLatin1Char('/') + name));
    for (QLabel *l : widget->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(widget))
            continue;
        const QString text = l->text();
        QVERIFY2(!text.contains(QLatin1String("placeholder")) && text != QLatin1String("Interval name")
                     && text != QLatin1String("Scale name") && !text.startsWith(QLatin1String("LMD")),
                 qPrintable(name + QStringLiteral(": ") + text));
    }
}

// A language change while a question is on show leaves every label and
// button of the window as it was (the same translations are loaded).
inline void languageChangeKeepsTexts(QWidget *form)
{
    auto texts = [form] {
        QStringList list;
        for (QLabel *l : form->findChildren<QLabel *>())
            if (l->isVisibleTo(form))
                list << l->objectName() + QLatin1Char('=') + l->text();
        for (QPushButton *b : form->findChildren<QPushButton *>())
            if (b->isVisibleTo(form))
                list << b->objectName() + QLatin1Char('=') + b->text();
        return list;
    };
    const QStringList before = texts();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(form, &change);
    QCOMPARE(texts(), before);
}

} // namespace singing
