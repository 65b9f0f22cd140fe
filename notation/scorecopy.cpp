#include "notation/score.h"

#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "sound/midi/smf.h"

#include <QBuffer>
#include <QFile>

void TNotationScore::assignRange(const TNotationScore&, int, bool, bool) {}
TNotationScore* TNotationScore::extract(int, bool, bool) const { return nullptr; }
bool TNotationScore::trimToRange(int, int, int, int) { return false; }
bool TNotationScore::trimBeats(int, bool) { return false; }
void TNotationScore::getPlayNotes(TMidiPlayTrackSet&, int) const {}
void TNotationScore::playNoteHeader(TMidiPlayTrackSet&) const {}
void TNotationScore::fromPlayNoteHeader(const TMidiPlayTrackSet&) {}
void TNotationScore::beatList(QList<TNotationBeat>&) const {}
void TNotationScore::applySettings(int, int) {}
bool TNotationScore::showNotationData(const QByteArray&) { return false; }
void TNotationScore::adoptLoadedSettings() {}

QString TNotationScore::importMusicXmlCompressedData(const QByteArray& bytes, const TKey& key)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return importMusicXmlCompressed(&buffer, key);
}

QString TNotationScore::importMusicXmlCompressedFile(const QString& fileName, const TKey& key)
{
    QFile file(fileName);
    return importMusicXmlCompressed(&file, key);
}

QString TNotationScore::importMusicXmlData(const QByteArray& bytes, const TKey& key)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QStringLiteral("Unable to open XML blob");
    return importMusicXml(&buffer, key);
}

QString TNotationScore::importMusicXmlFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Unable to open XML file %1").arg(fileName);
    return importMusicXml(&file, TKey(0, 0, true));
}

void TNotationScore::exportMusicXmlFile(const QString& fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !documentServices())
        return;
    documentServices()->exportMusicXml(*this, &file);
}
