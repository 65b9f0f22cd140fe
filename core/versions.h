#pragma once

// The versions document: which program version is current, which content
// versions belong to each database version and where content updates lie.
// One copy per process, loaded by the update check and the database upgrade.

#include <QByteArray>
#include <QString>

// The maker's content address (a setting, empty by default).
QString contentAddress();
void setContentAddress(const QString &address);
// contentAddress() + "versions.xml"
QString versionsUrl();

// Replaces the shared document; true when the bytes are XML with the root
// "program_info". On false the readers answer "not found".
bool loadVersionsDocument(const QByteArray &data);
bool isVersionsDocument();

bool readProgramInfo(int applicationNumber, QString &currentVersion, QString &releaseDate,
                     QString &updateUrl, QString &whatsNewUrl);
// Both outputs start at 0; true when "content" of that "db_version" is a number.
bool readVersionsXmlDbVersion(int databaseVersion, int &contentVersion, int &contentUpgradeMax);
// "url_win" of that "content_version"; empty when there is none.
QString contentUpdateUrl(int contentVersion);
inline QString contentVersionUrl(int contentVersion) { return contentUpdateUrl(contentVersion); }
// Lower-case hex SHA-256 of that content bundle ("sha256" child), empty when none.
QString contentUpdateSha256(int contentVersion);
