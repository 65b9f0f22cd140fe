/*
 * Builds the dialog that tells whether a newer program build or newer supplied content is on
 * offer. The constructor takes the result of a versions download done beforehand and, if that had
 * no error, runs checkVersions, which compares the shared versions document with the program
 * settings and fills the labels. A failed download, or a problem text from checkVersions, takes
 * the place of the version lines. Content is looked at only when the program itself is up to date;
 * accepting it closes the dialog and emits updateContent.
 */
#include "exchange/checkupdate.h"

#include "core/versioninfo.h"
#include "core/versions.h"
#include "exchange/smallfile.h"
#include "settings/makeraddresses.h"
#include "settings/programsettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The static behind a reference lets setProductVersionForTesting write what productVersion reads.
// It lasts for the whole process, so a test must set an empty string again to get the real version
// back.
QString &productVersionOverride()
{
    static QString version;
    return version;
}

QString productVersion()
{
    if (!productVersionOverride().isEmpty())
        return productVersionOverride();
    const TProgramVersionInfo *info = TProgramVersionInfo::instance();
    return QStringLiteral("%1.%2.%3.%4").arg(info->major()).arg(info->minor()).arg(info->patch()).arg(info->build());
}

QLabel *centred(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
}

bool isNewerVersion(const QString &offered, const QString &own, bool *ok)
{
    // Only the build number is compared, and only within the same major version:
    // another major version is a different product line, never an update of this one.
    const QStringList a = offered.split(QLatin1Char('.'));
    const QStringList b = own.split(QLatin1Char('.'));
    bool okA = false, okB = false;
    qlonglong x = 0, y = 0;
    if (a.size() >= 4 && b.size() >= 4) {
        x = a.at(3).toLongLong(&okA, 10);
        y = b.at(3).toLongLong(&okB, 10);
    }
    const bool good = okA && okB;
    if (ok)
        *ok = good;
    return good && a.at(0) == b.at(0) && x > y;
}

void TCheckUpdate::setProductVersionForTesting(const QString &version)
{
    productVersionOverride() = version;
}

TCheckUpdate::TCheckUpdate(QWidget *parent, const TTaskResult &fetchResult)
    : TKorvunForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("TCheckUpdate"));
    resize(440, 231);
    setWindowTitle(tr("Check for updates"));
    auto *layout = new QVBoxLayout(this);
    programAvailable = centred(this, "programAvailable");
    QFont bold = programAvailable->font();
    bold.setBold(true);
    programAvailable->setFont(bold);
    yourVersion = centred(this, "yourVersion");
    currentVersion = centred(this, "currentVersion");
    clickHere = centred(this, "clickHere");
    clickHere->setOpenExternalLinks(true);
    clickHere->setTextFormat(Qt::RichText);
    layout->addWidget(programAvailable);
    layout->addWidget(yourVersion);
    layout->addWidget(currentVersion);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout->addWidget(clickHere);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Minimum));
    contentUpdateGroup = new QWidget(this);
    contentUpdateGroup->setObjectName(QStringLiteral("contentUpdateGroup"));
    contentUpdateGroup->setMinimumHeight(10);
    auto *group = new QVBoxLayout(contentUpdateGroup);
    group->setObjectName(QStringLiteral("verticalLayout_2"));
    group->setSpacing(0);
    group->setContentsMargins(0, 0, 0, 0);
    contentAvailable = centred(contentUpdateGroup, "contentAvailable");
    contentAvailable->setText(tr("There are content updates available."));
    group->addWidget(contentAvailable);
    layout->addWidget(contentUpdateGroup);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch(1);
    btnContentUpdate = new QPushButton(tr("Update content"), this);
    btnContentUpdate->setObjectName(QStringLiteral("btnContentUpdate"));
    btnContentUpdate->setProperty("style", QStringLiteral("btnBlank"));
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setProperty("style", QStringLiteral("btnBlankDark"));
    buttons->addWidget(btnContentUpdate);
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);
    // The slot names also fit the pattern QMetaObject::connectSlotsByName looks for; calling that
    // on this dialog as well would connect them twice and emit updateContent twice per click.
    connect(btnOK, &QPushButton::clicked, this, &TCheckUpdate::on_btnOK_clicked);
    connect(btnContentUpdate, &QPushButton::clicked, this, &TCheckUpdate::on_btnContentUpdate_clicked);

    // Hidden before the check, because a failed download or an early return from checkVersions
    // never reaches the lines that set their visibility.
    contentUpdateGroup->hide();
    btnContentUpdate->hide();
    const QString problem = fetchResult.errorType() == TTaskResult::etNoError ? checkVersions() : fetchResult.message();
    if (!problem.isEmpty()) {
        programAvailable->setText(tr("Problem checking for updates"));
        yourVersion->hide();
        currentVersion->hide();
        // The problem may quote a value from the downloaded document, so it is shown as plain text
        // and any markup in it stays literal.
        clickHere->setTextFormat(Qt::PlainText);
        clickHere->setText(problem);
        clickHere->show();
    }
}

bool TCheckUpdate::contentUpdateOffered() const
{
    // isHidden reports the explicit hide or show of the button itself; isVisible would be false
    // until the dialog is on screen.
    return !btnContentUpdate->isHidden();
}

// Returns an empty string when the labels can stand as filled, otherwise the problem. Labels
// already set before such a return are hidden or overwritten by the constructor.
QString TCheckUpdate::checkVersions()
{
    const TProgramSettings *settings = programSettings();
    const QString name = settings->programName;
    QString offered, releaseDate, updateUrl, whatsNew;
    if (!readProgramInfo(settings->appNum, offered, releaseDate, updateUrl, whatsNew))
        return tr("Returned xml missing program %1.").arg(settings->appNum);
    const QString own = productVersion();
    yourVersion->setText(tr("Your version is %1").arg(own));
    currentVersion->setText(tr("Updated version is %1").arg(offered));
    if (offered.split(QLatin1Char('.')).size() < 4)
        return tr("Invalid current_version '%1'").arg(offered);
    if (own.split(QLatin1Char('.')).size() < 4)
        return tr("Invalid product_version '%1'").arg(own);
    // Both versions have at least four parts by now, so parsed is false only when a fourth part is
    // not a number.
    bool parsed = false;
    const bool newer = isNewerVersion(offered, own, &parsed);
    bool upToDate = false;
    // Tested before the build comparison, so a cloud database gets this advice whatever is on
    // offer, and upToDate stays false, which skips the content check.
    if (settings->databaseCloud) {
        programAvailable->setText(tr("You are connected to a Cloud service.  Do not upgrade your %1 software unless "
                                     "directed to by your teacher.").arg(name));
        clickHere->clear();
    } else if (parsed && newer) {
        programAvailable->setText(tr("A newer version of %1 is available").arg(name));
        if (updateUrl.isEmpty())
            updateUrl = TMakerAddresses::instance().downloadUrl;
        const QUrl link(updateUrl);
        // only a secure download page becomes a link
        if (link.scheme() == QLatin1String("https") && link.isValid())
            clickHere->setText(tr("Please <a href=\"%1\">click here</a> to download the update.")
                                   .arg(updateUrl.toHtmlEscaped()));
        else
            clickHere->setText(tr("Please download the update from %1.").arg(updateUrl.toHtmlEscaped()));
    } else if (parsed) {
        // Also reached when the own build is higher than the offered one or the major versions
        // differ.
        programAvailable->setText(tr("You already have the latest version of %1 installed.").arg(name));
        upToDate = true;
    } else {
        programAvailable->setText(tr("There is a problem with the %1 update server.  Please contact Korvun "
                                     "Software.").arg(name));
        clickHere->setText(TMakerAddresses::instance().supportUrl.toHtmlEscaped());
    }
    currentVersion->setVisible(newer);
    clickHere->setVisible(newer);
    bool available = false;
    if (upToDate) {
        const int content = settings->localContentVersion;
        int lowest = 0, highest = 0;
        // With a range of 10 to 14, content 12 matches and has an update, 14 matches with nothing
        // left to fetch, and 9 or 15 is a mismatch. A highest of 0 means there is no range: only
        // content equal to lowest matches, and no update is offered.
        bool matches = readVersionsXmlDbVersion(TContentUpdate::programDatabaseVersion, lowest, highest);
        if (matches && content < lowest)
            matches = false;
        if (matches && highest > 0) {
            if (content > highest)
                matches = false;
            else
                available = content < highest;
        } else if (matches) {
            matches = content == lowest;
        }
        if (!matches)
            return tr("Content version %1 does not match the range of %2 to %3 for database version %4.")
                .arg(content).arg(lowest).arg(highest).arg(TContentUpdate::programDatabaseVersion);
    }
    contentUpdateGroup->setVisible(available);
    btnContentUpdate->setVisible(available);
    return QString();
}

void TCheckUpdate::on_btnOK_clicked()
{
    close();
    deleteLater();
}

void TCheckUpdate::on_btnContentUpdate_clicked()
{
    // deleteLater only takes effect once control is back in the event loop, so the signal is still
    // emitted from a live object. The dialog must therefore be created with new, never on the
    // stack.
    close();
    deleteLater();
    emit updateContent();
}
