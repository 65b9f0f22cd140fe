// MusicXML read by us and by a second notation program, both rendered to MIDI: the notes agree by
// onset and pitch. The files are the second program's own (its installed demos and templates,
// written out as MusicXML) and our exports of them and of our fixtures.
#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "sound/midi/smf.h"
#include "tests/notation/io/musicxmlsupport.h"
#include "tests/notation/timesigfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

struct TOnset {
    int tick = 0; // 1024 per whole note
    int pitch = 0;
    bool operator<(const TOnset& o) const { return tick != o.tick ? tick < o.tick : pitch < o.pitch; }
};

struct TSpan {
    int start;
    int end;
};

// Note starts by channel and pitch. A note that starts while the same pitch still sounds on its
// channel is left out: the second program's MIDI drops it, and a unison of two voices sounds once.
QList<TOnset> unmaskedStarts(const QHash<QPair<int, int>, QList<TSpan>>& spans)
{
    QList<TOnset> out;
    for (auto it = spans.constBegin(); it != spans.constEnd(); ++it)
        for (const TSpan& span : it.value()) {
            bool masked = false;
            for (const TSpan& other : it.value())
                masked = masked || (other.start < span.start && span.start < other.end);
            if (!masked)
                out.append({span.start, it.key().second});
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end(),
                          [](const TOnset& a, const TOnset& b) { return a.tick == b.tick && a.pitch == b.pitch; }),
              out.end());
    return out;
}

// Note starts of a MIDI file.
QList<TOnset> onsets(const TSMF& smf)
{
    QHash<QPair<int, int>, QList<TSpan>> spans;
    QList<TMidiEvent> events = smf.events;
    std::stable_sort(events.begin(), events.end(), [](const TMidiEvent& a, const TMidiEvent& b) { return a.tick < b.tick; });
    for (const TMidiEvent& e : qAsConst(events)) {
        const QPair<int, int> key(e.channel(), e.data1());
        if (e.type == metNoteOn && e.data2() > 0) {
            spans[key].append({e.tick, INT_MAX});
        } else if (e.type == metNoteOff || e.type == metNoteOn) {
            for (TSpan& span : spans[key])
                if (span.end == INT_MAX && span.start < e.tick) {
                    span.end = e.tick;
                    break;
                }
        }
    }
    return unmaskedStarts(spans);
}

// Where the score holds its notes, drawn or hidden: the bar's start on the bar grid plus the event's offset, in
// MIDI ticks, with the pitch and channel the part plays them on.
QList<TOnset> shownOnsets(const TNotationScore& score)
{
    QHash<QPair<int, int>, QList<TSpan>> spans;
    auto midi = [](qint64 ticks) { return int(std::lround(double(ticks) * 1024 / NOTATION_WHOLE_TICKS)); };
    for (int p = 0; p < score.partCount(); ++p) {
        const TNotationPart* part = score.partAt(p);
        QList<TMidiPlayTrack> tracks;
        part->playNoteLists(tracks, p + 1);
        const int shift = tracks.isEmpty() ? 0 : 12 * tracks.first().octaveShift + tracks.first().transposition;
        qint64 barStart = 0;
        for (int b = 0; b < score.barCount(); ++b) {
            const TNotationMeasure* m = part->measureAt(b);
            for (int v = 0; m && v < m->voiceCount(); ++v) {
                const TNotationVoice* voice = m->voiceAt(v);
                for (int e = 0; e < voice->count(); ++e) {
                    const TNotationEvent* event = voice->event(e);
                    for (int n = 0; n < event->soundingNoteCount(); ++n) {
                        const int pitch = qBound(0, event->toPlayNote(n).noteNum + shift, 127);
                        spans[qMakePair(part->playChannel, pitch)].append(
                            {midi(barStart + event->offset), midi(barStart + voice->endTickOf(e))});
                    }
                }
            }
            barStart += score.barAt(b)->length();
        }
    }
    return unmaskedStarts(spans);
}

QString onsetText(const TOnset& o) { return QStringLiteral("tick %1 pitch %2").arg(o.tick).arg(o.pitch); }

// The first note one list has and the other lacks, ticks within four (our MIDI counts 1024 to the whole note) counting as one; empty when they agree.
QString difference(const QList<TOnset>& ours, const QList<TOnset>& theirs)
{
    QVector<bool> used(theirs.size(), false);
    int start = 0;
    for (const TOnset& a : ours) {
        while (start < theirs.size() && (used.at(start) || theirs.at(start).tick < a.tick - 4)) {
            if (!used.at(start))
                return QStringLiteral("theirs has %1, ours not").arg(onsetText(theirs.at(start)));
            ++start;
        }
        bool found = false;
        for (int k = start; k < theirs.size() && theirs.at(k).tick <= a.tick + 4 && !found; ++k)
            if (!used.at(k) && theirs.at(k).pitch == a.pitch)
                used[k] = found = true;
        if (!found)
            return QStringLiteral("ours has %1, theirs not").arg(onsetText(a));
    }
    for (int k = start; k < theirs.size(); ++k)
        if (!used.at(k))
            return QStringLiteral("theirs has %1, ours not").arg(onsetText(theirs.at(k)));
    return QString();
}

// What the score model does not hold and the second program plays: grace notes, ornaments,
// arpeggios, glissandos, repeats and jumps, left out of the copy it renders. Ties go too, on
// both sides, so that every note is compared where it starts (the second program also ties
// notes of different voices).
bool writePlainCopy(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QDomDocument doc;
    if (!doc.setContent(&in))
        return false;
    QList<QDomElement> drop;
    const QDomNodeList notes = doc.elementsByTagName(QStringLiteral("note"));
    for (int i = 0; i < notes.size(); ++i)
        if (!notes.at(i).firstChildElement(QStringLiteral("grace")).isNull())
            drop << notes.at(i).toElement();
    for (const char* name : {"ornaments", "arpeggiate", "non-arpeggiate", "glissando", "slide", "repeat", "ending",
                             "sound", "tie", "tied"}) {
        const QDomNodeList found = doc.elementsByTagName(QLatin1String(name));
        for (int i = 0; i < found.size(); ++i)
            drop << found.at(i).toElement();
    }
    // Jumps the second program takes from marks and words (segno, coda, "D.S. al Coda", "Fine").
    static const QRegularExpression jump(QStringLiteral("\\bD\\.?\\s*[CS]\\b|\\bFine\\b|Coda|Segno|Capo"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDomNodeList directions = doc.elementsByTagName(QStringLiteral("direction"));
    for (int i = 0; i < directions.size(); ++i) {
        const QDomElement d = directions.at(i).toElement();
        if (!d.elementsByTagName(QStringLiteral("segno")).isEmpty() || !d.elementsByTagName(QStringLiteral("coda")).isEmpty()
            || jump.match(d.text()).hasMatch())
            drop << d;
    }
    for (QDomElement& e : drop)
        e.parentNode().removeChild(e);
    QFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(doc.toByteArray(1));
    return true;
}

// Runs the second program on a batch of conversions; empty on success. A conversion that makes
// the program fail is left out and the batch goes on after it.
QString runPeer(const QString& peer, const QString& home, QList<QPair<QString, QString>> jobs)
{
    for (int attempt = 0; attempt < 10 && !jobs.isEmpty(); ++attempt) {
        QJsonArray list;
        for (const auto& job : qAsConst(jobs))
            list.append(QJsonObject{{QStringLiteral("in"), job.first}, {QStringLiteral("out"), job.second}});
        const QString jobFile = home + QStringLiteral("/job.json");
        QFile f(jobFile);
        if (!f.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the job file");
        f.write(QJsonDocument(list).toJson());
        f.close();
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(peer, {QStringLiteral("-j"), jobFile});
        if (!process.waitForFinished(300000))
            return QStringLiteral("the second program did not finish");
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return QString();
        // A score without notes gives no MIDI file: its comparison finds the notes missing.
        int next = 0;
        while (next < jobs.size() && QFile::exists(jobs.at(next).second))
            ++next;
        jobs = jobs.mid(next + 1);
    }
    return QString();
}

// The notes of a MIDI file; none when there is no file.
QList<TOnset> fileOnsets(const QString& path)
{
    TSMF smf;
    if (!QFile::exists(path) || !smf.loadFile(path).isEmpty())
        return {};
    return onsets(smf);
}

bool hasNotes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    return bytes.contains("<pitch>") || bytes.contains("<unpitched>") || bytes.contains("<unpitched/>");
}

// Our reading of a file as the notation editor opens it: import, then its notation blob loaded back.
QString openAsEditor(TNotationScore& score, const QString& path)
{
    TNotationScore scratch;
    const QString error = TNotationDocument::openFile(scratch, path);
    if (!error.isEmpty())
        return error;
    return score.loadFromData(TNotationDocument::toBlob(scratch));
}

QList<TOnset> ourOnsets(TNotationScore& score)
{
    for (int p = 0; p < score.partCount(); ++p)
        for (int m = 0; m < score.partAt(p)->count(); ++m) {
            const TNotationMeasure* measure = score.partAt(p)->measureAt(m);
            for (int v = 0; v < measure->voiceCount(); ++v)
                for (int e = 0; e < measure->voiceAt(v)->count(); ++e)
                    for (int n = 0; n < measure->voiceAt(v)->event(e)->soundingNoteCount(); ++n)
                        measure->voiceAt(v)->event(e)->soundingNote(n)->tied = false;
        }
    TMidiPlayTrackSet set;
    score.getPlayNotes(set, -1);
    TSMF smf;
    smf.setFromTrackSet(set);
    return onsets(smf);
}

} // namespace

class TestMusicXmlPeerPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void peerFiles_data();
    void peerFiles();
    void ourExports_data();
    void ourExports();
    void playedWhereShown_data();
    void playedWhereShown();

private:
    QString peer;
    QTemporaryDir dir;
    QString skipReason;
    // name -> our reading's onsets, the peer's rendering of the file and of our export
    QMap<QString, QString> peerFileErrors;
    QMap<QString, QList<TOnset>> ours;
    QMap<QString, QList<TOnset>> shown;
    QMap<QString, QString> theirMidi;
    QMap<QString, QString> exportMidi;
    QString schemaErrors;
    QStringList silent;
};

void TestMusicXmlPeerPlay::initTestCase()
{
    addEveryTestTimeSig();
    TNotationDocument::install();
    peer = QStandardPaths::findExecutable(QStringLiteral("mscore3"));
    if (peer.isEmpty()) {
        skipReason = QStringLiteral("the second reader (package musescore3) is not installed");
        return;
    }
    QStringList sources;
    for (const QString& share : QDir(QStringLiteral("/usr/share")).entryList({QStringLiteral("mscore3*")}, QDir::Dirs)) {
        QDirIterator it(QStringLiteral("/usr/share/") + share, {QStringLiteral("*.mscx"), QStringLiteral("*.mscz")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("/demos/")) || path.contains(QLatin1String("/templates/")))
                sources << path;
        }
    }
    sources.sort();
    if (sources.isEmpty()) {
        skipReason = QStringLiteral("the second program's demos and templates are not installed");
        return;
    }
    QVERIFY(dir.isValid());
    const QString home = dir.path();
    // 1. The second program writes its demos and templates as MusicXML.
    QList<QPair<QString, QString>> jobs;
    QStringList names;
    for (const QString& source : qAsConst(sources)) {
        const QString name = QFileInfo(source).completeBaseName();
        names << name;
        jobs.append({source, home + QStringLiteral("/%1.musicxml").arg(name)});
    }
    QString error = runPeer(peer, home, jobs);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // 2. We read each as the editor opens it and export it; the second program renders
    // both, and our fixtures' exports, to MIDI.
    const QString fixtures = QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/musicxml/");
    for (const QString& fixture : QDir(fixtures).entryList({QStringLiteral("*.musicxml")}, QDir::Files))
        names << QStringLiteral("fixture-") + QFileInfo(fixture).completeBaseName();
    jobs.clear();
    QStringList exports;
    for (const QString& name : qAsConst(names)) {
        const bool fixture = name.startsWith(QLatin1String("fixture-"));
        const QString file = fixture ? fixtures + name.mid(8) + QStringLiteral(".musicxml")
                                     : home + QStringLiteral("/%1.musicxml").arg(name);
        TNotationScore score;
        error = openAsEditor(score, file);
        if (!error.isEmpty()) {
            peerFileErrors.insert(name, error);
            continue;
        }
        const QString exported = home + QStringLiteral("/%1.ours.musicxml").arg(name);
        QCOMPARE(score.exportMusicXmlFile(exported), QString());
        exports << exported;
        shown.insert(name, shownOnsets(score));
        ours.insert(name, ourOnsets(score));
        // A file of rests only plays nothing on either side; the second program need not render it.
        if (!hasNotes(file)) {
            silent << name;
            continue;
        }
        const QString exportedPlain = home + QStringLiteral("/%1.ours.plain.musicxml").arg(name);
        QVERIFY(writePlainCopy(exported, exportedPlain));
        exportMidi.insert(name, home + QStringLiteral("/%1.ours.mid").arg(name));
        jobs.append({exportedPlain, exportMidi.value(name)});
        if (!fixture) {
            const QString plain = home + QStringLiteral("/%1.plain.musicxml").arg(name);
            QVERIFY(writePlainCopy(file, plain));
            theirMidi.insert(name, home + QStringLiteral("/%1.mid").arg(name));
            jobs.append({plain, theirMidi.value(name)});
        }
    }
    error = runPeer(peer, home, jobs);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (musicXmlSchemaMissing().isEmpty())
        schemaErrors = musicXmlSchemaErrors(exports);
}

void TestMusicXmlPeerPlay::peerFiles_data()
{
    QTest::addColumn<QString>("name");
    QStringList names = QStringList(theirMidi.keys()) + peerFileErrors.keys();
    for (const QString& name : qAsConst(silent))
        if (!name.startsWith(QLatin1String("fixture-")))
            names << name;
    names.sort();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
    if (names.isEmpty())
        QTest::newRow("none") << QString();
}

void TestMusicXmlPeerPlay::peerFiles()
{
    QFETCH(QString, name);
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    QVERIFY2(!peerFileErrors.contains(name), qPrintable(peerFileErrors.value(name)));
    const QString diff = difference(ours.value(name), fileOnsets(theirMidi.value(name)));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestMusicXmlPeerPlay::ourExports_data()
{
    QTest::addColumn<QString>("name");
    QStringList names = exportMidi.keys() + silent;
    names.sort();
    for (const QString& name : qAsConst(names))
        QTest::newRow(qPrintable(name)) << name;
    if (names.isEmpty())
        QTest::newRow("none") << QString();
}

void TestMusicXmlPeerPlay::ourExports()
{
    QFETCH(QString, name);
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    const QString invalid = schemaErrors.section(QLatin1Char('\n'), 0, -1, QString::SectionSkipEmpty);
    const QString mine = QStringLiteral("/%1.ours.musicxml").arg(name);
    for (const QString& line : invalid.split(QLatin1Char('\n')))
        QVERIFY2(!line.contains(mine) || line.endsWith(QLatin1String(" validates")), qPrintable(line));
    const QString diff = difference(ours.value(name), fileOnsets(exportMidi.value(name)));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Our playback of every file we read starts each note where our score shows it.
void TestMusicXmlPeerPlay::playedWhereShown_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : shown.keys())
        QTest::newRow(qPrintable(name)) << name;
    if (shown.isEmpty())
        QTest::newRow("none") << QString();
}

void TestMusicXmlPeerPlay::playedWhereShown()
{
    QFETCH(QString, name);
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    QString diff = difference(ours.value(name), shown.value(name));
    QVERIFY2(diff.isEmpty(), qPrintable(diff.replace(QLatin1String("theirs"), QLatin1String("the score"))));
}

QTEST_GUILESS_MAIN(TestMusicXmlPeerPlay)
#include "tst_musicxmlpeerplay.moc"
