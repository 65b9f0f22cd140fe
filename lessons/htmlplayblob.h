#pragma once

#include "widgets/instruments/playcontrols.h"

#include <QSqlDatabase>
#include <QString>

// The play bar of a lesson page's "play_blob" object: a MIDI file stored in
// a reference table, fetched when play is pressed.
class HtmlPlayBlob : public TPlayControls
{
    Q_OBJECT
    Q_PROPERTY(QString blobname READ blobName WRITE setBlobName)
    Q_PROPERTY(QString blobtype READ blobType WRITE setBlobType)
public:
    explicit HtmlPlayBlob(QWidget *parent = nullptr);

    QString blobName() const { return m_name; }
    void setBlobName(const QString &name);
    QString blobType() const { return m_type; }
    void setBlobType(const QString &type);

    // The connection the rows are read from (the main one by default).
    void setDatabase(const QSqlDatabase &db) { m_database = db; }
    // The bytes a press would play; empty when nothing is found.
    QByteArray fetch() const;

    // Library extracts come from the content library, which installs this.
    using LibraryFetcher = std::function<bool(int extractNum, TPlayControls *controls)>;
    static void setLibraryFetcher(LibraryFetcher fetcher);

private slots:
    void playClickedSlot();

private:
    // Pressable once it names a file: the bytes are fetched at the press.
    void updateEnabled();
    // The row's file into bytes; false when the query fails, no row is found
    // or the file cannot be read.
    bool lookUp(QByteArray &bytes) const;
    QString m_name;
    QString m_type;
    QSqlDatabase m_database;
};
