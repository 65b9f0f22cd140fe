/*
 * Holds one parsed XML document and one address text for the whole process and answers lookups
 * against them. loadVersionsDocument() has to fill the document first; the readers then pick a
 * child of the root through findElement() and take their values from its attributes or child
 * elements. No reader keeps a copy, so the next load changes every later answer.
 */
#include "core/versions.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
QDomDocument &versionsDocument()
{
    static QDomDocument document;
    return document;
}

QString &contentAddressSetting()
{
    static QString address;
    return address;
}

// Update address element of this platform.
QString updateUrlElement()
{
    return QStringLiteral("url_update%1%2").arg(QStringLiteral("_linux"), QString());
}

// The first child of the root with the tag whose attribute equals the value.
QDomElement findElement(const QString &tag, const QString &attribute, const QString &value)
{
    // A document with another root counts as empty here, so the readers need no check of their
    // own.
    if (!isVersionsDocument())
        return QDomElement();
    QDomElement e = versionsDocument().documentElement().firstChildElement(tag);
    // The comparison is textual: an attribute "07" is not found by the number 7.
    while (!e.isNull() && e.attribute(attribute) != value)
        e = e.nextSiblingElement(tag);
    return e;
}

bool readDecimal(const QDomElement &e, const QString &attribute, int &value)
{
    bool ok = false;
    const int v = e.attribute(attribute).toInt(&ok, 10);
    // On failure the caller's value stays as it was, so a default has to be set beforehand.
    if (ok)
        value = v;
    return ok;
}
}

QString contentAddress()
{
    return contentAddressSetting();
}

void setContentAddress(const QString &address)
{
    contentAddressSetting() = address;
}

QString versionsUrl()
{
    return contentAddress() + QStringLiteral("versions.xml");
}

bool loadVersionsDocument(const QByteArray &data)
{
    QDomDocument &doc = versionsDocument();
    // Clearing after a failed parse makes the readers find nothing instead of answering from
    // half-read data.
    if (!doc.setContent(data)) {
        doc.clear();
        return false;
    }
    return isVersionsDocument();
}

bool isVersionsDocument()
{
    return versionsDocument().documentElement().tagName() == QLatin1String("program_info");
}

bool readProgramInfo(int applicationNumber, QString &currentVersion, QString &releaseDate,
                     QString &updateUrl, QString &whatsNewUrl)
{
    const QDomElement e = findElement(QStringLiteral("program"), QStringLiteral("id"),
                                      QString::number(applicationNumber));
    if (e.isNull())
        return false;
    currentVersion = e.firstChildElement(QStringLiteral("current_version")).text();
    releaseDate = e.firstChildElement(QStringLiteral("release_date")).text();
    updateUrl = e.firstChildElement(updateUrlElement()).text();
    // The general download address stands in when the platform's own element is missing or empty.
    if (updateUrl.isEmpty())
        updateUrl = e.firstChildElement(QStringLiteral("url_download")).text();
    whatsNewUrl = e.firstChildElement(QStringLiteral("whats_new_url")).text();
    return true;
}

bool readVersionsXmlDbVersion(int databaseVersion, int &contentVersion, int &contentUpgradeMax)
{
    contentVersion = 0;
    contentUpgradeMax = 0;
    const QDomElement e = findElement(QStringLiteral("db_version"), QStringLiteral("version"),
                                      QString::number(databaseVersion));
    // Only "content" decides the result; a missing "content_upg_max" leaves 0 and still gives
    // true.
    if (e.isNull() || !readDecimal(e, QStringLiteral("content"), contentVersion))
        return false;
    readDecimal(e, QStringLiteral("content_upg_max"), contentUpgradeMax);
    return true;
}

QString contentUpdateUrl(int contentVersion)
{
    // A null element yields null children and empty text, so an unknown version needs no test.
    return findElement(QStringLiteral("content_version"), QStringLiteral("content"),
                       QString::number(contentVersion))
        .firstChildElement(QStringLiteral("url_win"))
        .text();
}

QString contentUpdateSha256(int contentVersion)
{
    // Trimmed and lower-cased so that it can be compared directly with a digest written as
    // lower-case hex.
    return findElement(QStringLiteral("content_version"), QStringLiteral("content"),
                       QString::number(contentVersion))
        .firstChildElement(QStringLiteral("sha256"))
        .text()
        .trimmed()
        .toLower();
}
