#pragma once
// Loading and saving scores as notation documents, plain or as ZERU blobs,
// and the sniffing that routes bytes to this format or to MusicXML.

#include "notation/score.h"

#include <QByteArray>
#include <QString>

class TKey;

class TNotationDocument : public INotationDocumentServices {
public:
    // Makes this the score's document services (once per process).
    static void install();

    // Error texts, empty on success.
    QString loadFromData(TNotationScore& score, const QByteArray& bytes, QString* topName) override;
    QString importMusicXml(TNotationScore& score, QIODevice* device, const TKey& key, bool compressed) override;
    void exportMusicXml(const TNotationScore& score, QIODevice* device) override;

    static QString load(TNotationScore& score, const QByteArray& bytes, QString* topName = nullptr);
    static QString openFile(TNotationScore& score, const QString& path);
    // A failed save leaves an existing file as it was.
    static QString saveXmlFile(const TNotationScore& score, const QString& path);
    static QString saveBlobFile(const TNotationScore& score, const QString& path);
    // Compressed MusicXML: a zip of the document, its container.xml and the media type.
    static QByteArray toMusicXmlArchive(const TNotationScore& score);
    // A failed export leaves an existing file as it was.
    static QString exportMusicXmlArchiveFile(const TNotationScore& score, const QString& path);
    static QByteArray toXml(const TNotationScore& score);
    static QByteArray toBlob(const TNotationScore& score);
    // The document inside a ZERU blob; other bytes unchanged; empty for a damaged blob.
    static QByteArray unpackBlob(const QByteArray& bytes);
    // Reads a plain notation document; documentMode receives the mode it was saved in.
    static QString openXmlBuffer(TNotationScore& score, const QByteArray& bytes, int* documentMode = nullptr);

    // Blobs claiming a larger document are refused before unpacking.
    static constexpr quint32 maximumDocumentSize = 64u * 1024u * 1024u;
};
