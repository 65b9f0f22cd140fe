#pragma once
// MusicXML tests: the schema check of exports and a compact text of what a score holds.

#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "theory/notename.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

// The MusicXML 4.0 schema set lies beside the project's root (or beside the worktrees' folder).
inline QString musicXmlSchemaFolder()
{
    const QString override = qEnvironmentVariable("SELVANE_MUSICXML_SCHEMA");
    if (!override.isEmpty())
        return override;
    for (const char* relative : {"/../shared/data/musicxml-4.0", "/../../shared/data/musicxml-4.0"}) {
        const QString folder = QDir::cleanPath(QStringLiteral(SELVANE_SOURCE_DIR) + QLatin1String(relative));
        if (QFile::exists(folder + QStringLiteral("/musicxml.xsd")))
            return folder;
    }
    return QString();
}

// Why files cannot be checked against the schema here; empty when they can.
inline QString musicXmlSchemaMissing()
{
    if (musicXmlSchemaFolder().isEmpty())
        return QStringLiteral("the MusicXML 4.0 schema folder is missing");
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        return QStringLiteral("xmllint is not installed");
    return QString();
}

// The schema's complaints about the files; empty when they are valid.
inline QString musicXmlSchemaErrors(const QStringList& paths)
{
    const QString schema = musicXmlSchemaFolder();
    QProcess lint;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XML_CATALOG_FILES"), schema + QStringLiteral("/catalog.xml"));
    lint.setProcessEnvironment(env);
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(QStringLiteral("xmllint"), QStringList{QStringLiteral("--noout"), QStringLiteral("--nonet"),
                                                      QStringLiteral("--schema"), schema + QStringLiteral("/musicxml.xsd")}
                                              + paths);
    if (!lint.waitForFinished(120000))
        return QStringLiteral("xmllint did not finish");
    return lint.exitCode() == 0 ? QString() : QString::fromLocal8Bit(lint.readAll());
}

// A first line "[tempo 72 anacrusis 2400]" when either differs from none, then one line per part,
// measures split by " | ", voices by " & ": a note event as its pitches ("C4+E4", "~" when
// tied, a notehead other than the plain one in brackets: "B3(x)", an open or filled one as
// written: "A5(diamond,open)", a note that sounds undrawn in square brackets: "C5+[E5]"), a rest
// as "r", an invisible event as "s", each with ":" and its
// value (type, dots as ".", a tuplet as "/3"). A measure starts with what changed in braces:
// clef and octave shift, key, time signature and a length other than the time signature's.
inline QString describeScore(const TNotationScore& score)
{
    static const char* const clefs[] = {"T", "B", "A", "Te", "N", "P"};
    QStringList lines;
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart* part = score.partAt(p);
        QStringList measures;
        for (int m = 0; m < part->count(); ++m) {
            const TNotationMeasure* measure = part->measureAt(m);
            const TNotationMeasure* before = part->measureAt(m - 1);
            QStringList head;
            if (!before || before->clefType != measure->clefType || before->clefShift != measure->clefShift)
                head << QString::fromLatin1(clefs[qBound(0, measure->clefType, 5)])
                        + (measure->clefShift ? QString::number(measure->clefShift) : QString());
            if (!before || before->keyCount != measure->keyCount || before->keyKind != measure->keyKind)
                head << QStringLiteral("k%1").arg(signedKeyCount(measure->keyCount, measure->keyKind));
            if (!before || before->timeSignature != measure->timeSignature)
                head << (measure->timeSignature == 35 ? QStringLiteral("free")
                                                      : QStringLiteral("%1/%2")
                                                            .arg(timeSigBeatCount(measure->timeSignature))
                                                            .arg(timeSigBeatType(measure->timeSignature)));
            if (measure->irregularLength > 0 && (!before || before->irregularLength != measure->irregularLength))
                head << QStringLiteral("len%1").arg(measure->irregularLength);
            if (measure->isOneLine() && (!before || !before->isOneLine()))
                head << QStringLiteral("1line");
            QStringList voices;
            for (int v = 0; v < measure->voiceCount(); ++v) {
                const TNotationVoice* voice = measure->voiceAt(v);
                QStringList events;
                for (int e = 0; e < voice->count(); ++e) {
                    const TNotationEvent* event = voice->event(e);
                    QString text;
                    if (event->rest) {
                        text = QStringLiteral("r");
                    } else if (event->soundingNoteCount() == 0) {
                        text = QStringLiteral("s");
                    } else {
                        QStringList pitches;
                        for (int n = 0; n < event->soundingNoteCount(); ++n) {
                            const TNotationNote* note = event->soundingNote(n);
                            QStringList head;
                            if (note->headShape != NotationHead::Normal)
                                head << noteheadText(note->headShape);
                            if (note->headFill != NotationHeadFill::ByValue)
                                head << (note->headFill == NotationHeadFill::Open ? QStringLiteral("open")
                                                                                  : QStringLiteral("filled"));
                            pitches << noteNameToText(note->name) + QString::number(note->octave - 1)
                                    + (head.isEmpty() ? QString() : QStringLiteral("(%1)").arg(head.join(QLatin1Char(','))))
                                    + (note->tied ? QStringLiteral("~") : QString());
                            if (n >= event->noteCount())
                                pitches.last() = QStringLiteral("[%1]").arg(pitches.last());
                        }
                        text = pitches.join(QLatin1Char('+'));
                    }
                    text += QStringLiteral(":%1").arg(event->duration == 5 ? QStringLiteral("0")
                                                                            : QString::number(event->duration));
                    text += QString(event->dotCount, QLatin1Char('.'));
                    if (event->hasTuplet())
                        text += QStringLiteral("/%1").arg(event->tupletLeft);
                    events << text;
                }
                voices << events.join(QLatin1Char(' '));
            }
            QString text = head.isEmpty() ? QString() : QStringLiteral("{%1}").arg(head.join(QLatin1Char(' ')));
            const QString content = voices.join(QStringLiteral(" & "));
            if (!content.isEmpty())
                text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + content;
            measures << text;
        }
        lines << measures.join(QStringLiteral(" | "));
    }
    QStringList settings;
    if (score.tempo != 90)
        settings << QStringLiteral("tempo %1").arg(score.tempo);
    if (score.anacrusisLength > 0)
        settings << QStringLiteral("anacrusis %1").arg(score.anacrusisLength);
    if (!settings.isEmpty())
        lines.prepend(QStringLiteral("[%1]").arg(settings.join(QLatin1Char(' '))));
    return lines.join(QLatin1Char('\n'));
}
