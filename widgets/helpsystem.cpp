/*
 * Shows help pages in a separate Qt Assistant process that is started on demand and steered by
 * commands on its standard input. setLanguage picks the collection file and namespace and stops a
 * running viewer; the next showHelp then starts one with the new file. The topic and drill calls
 * build a page path and go through showHelp, which turns it into a qthelp address. The single
 * object is created on first use and lives until deleteInstance, which also ends the viewer.
 */
#include "widgets/helpsystem.h"

#include "widgets/forms.h"
#include "core/versioninfo.h"
#include "settings/makeraddresses.h"
#include "settings/programsettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace {
THelpSystem *g_help = nullptr;
}

THelpSystem *THelpSystem::instance()
{
    if (!g_help)
        g_help = new THelpSystem;
    return g_help;
}

void THelpSystem::deleteInstance()
{
    delete g_help;
    // Cleared so that a later instance() builds a new object instead of returning the deleted one.
    g_help = nullptr;
}

// setLanguage ends with stopViewer, which asks m_process for its state, so the process object has
// to exist before the body runs.
THelpSystem::THelpSystem() : m_process(new QProcess(this))
{
    const TProgramSettings *settings = programSettings();
    setLanguage(settings->programName.isEmpty() ? QStringLiteral("Selvane") : settings->programName,
                QStringLiteral("en_US"));
}

THelpSystem::~THelpSystem()
{
    stopViewer();
}

QString THelpSystem::helpFolder() const
{
    if (!m_helpFolder.isEmpty())
        return m_helpFolder;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/help");
}

QString THelpSystem::viewerProgram() const
{
    if (!m_viewerProgram.isEmpty())
        return m_viewerProgram;
    const QString beside = QCoreApplication::applicationDirPath() + QDir::separator() + QStringLiteral("assistant");
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QLibraryInfo::location(QLibraryInfo::BinariesPath) + QDir::separator() + QStringLiteral("assistant");
}

QString THelpSystem::settingsLanguage() const
{
    return programSettings()->LANG_CURRENT;
}

bool THelpSystem::isViewerRunning() const
{
    return m_process->state() != QProcess::NotRunning;
}

// Can block for about four seconds: three for a polite end, then one more after the kill.
void THelpSystem::stopViewer()
{
    if (!isViewerRunning())
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(3000)) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

void THelpSystem::setLanguage(const QString &programName, const QString &languageCode)
{
    const int major = TProgramVersionInfo::instance()->major();
    const QString pattern = QStringLiteral("%1%2-%3.qhc");
    // The name "Selvane", major version 2 and "de_DE" give selvane2-de_DE.qhc. The folder is read
    // here, so setHelpFolder takes effect at the next setLanguage.
    QString file = helpFolder() + QLatin1Char('/') + pattern.arg(programName.toLower()).arg(major).arg(languageCode);
    // The English file stands in for a missing one without a check of its own, while
    // m_languageCode keeps the requested code for the viewer's environment.
    if (!QFileInfo::exists(file))
        file = helpFolder() + QLatin1Char('/') + pattern.arg(programName.toLower()).arg(major).arg(QStringLiteral("en_US"));
    m_collectionFile = QFileInfo(file).absoluteFilePath();
    m_languageCode = languageCode;
    m_helpNamespace = QStringLiteral("%1.%2.%3")
                          .arg(TMakerAddresses::instance().helpNamespacePrefix, programName)
                          .arg(major);
    // The collection file is handed over on the command line at the start, so a running viewer
    // would stay with the old one.
    stopViewer();
}

// "topics/a.html" and "/topics/a.html" give the same address, as the slash is added only where it
// is missing; an empty namespace means the current one.
QString THelpSystem::pageAddress(const QString &pagePath, const QString &helpNamespace) const
{
    const QString ns = helpNamespace.isEmpty() ? m_helpNamespace : helpNamespace;
    QString address = QStringLiteral("qthelp://") + ns + QStringLiteral("/doc");
    if (!pagePath.startsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return address + pagePath;
}

namespace {
THelpSystem::TShowHelpHook &showHelpHook()
{
    static THelpSystem::TShowHelpHook hook;
    return hook;
}
} // namespace

THelpSystem::TShowHelpHook THelpSystem::setShowHelpHook(TShowHelpHook hook)
{
    TShowHelpHook previous = showHelpHook();
    showHelpHook() = std::move(hook);
    return previous;
}

void THelpSystem::showHelp(const QString &pagePath, const QString &helpNamespace)
{
    // The hook comes before the language check and the viewer start, so it receives the request in
    // either case.
    if (showHelpHook()) {
        showHelpHook()(pagePath, helpNamespace);
        return;
    }
    QWidget *parent = QApplication::activeWindow();
    if (settingsLanguage().startsWith(QLatin1String("zh_"))) {
        const QUrl site(TMakerAddresses::instance().webSite);
        const QString text = tr("Help not presently available.  Please contact %1.")
                                 .arg(QCoreApplication::organizationName())
                             + QStringLiteral("<br><a href=\"%1\">%2</a>")
                                   .arg(site.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                        site.host().toHtmlEscaped());
        showWarningBox(parent, tr("Show Help"), text);
        return;
    }
    const QString address = pageAddress(pagePath, helpNamespace);
    // An empty string means the viewer runs, either already or just started; otherwise it is the
    // text to show.
    const QString failure = startAssistant();
    if (!failure.isEmpty()) {
        showWarningBox(parent, tr("Show Help"), failure);
        return;
    }
    sendCommand(QStringLiteral("hide index;setSource ") + address);
}

void THelpSystem::showTopicHelp(const QString &topicCode)
{
    // a topic without a code (the library's questions) has the generic page
    const QString page = topicCode.isEmpty() ? QStringLiteral("generic") : topicCode.toLower();
    showHelp(QStringLiteral("/topics/") + page + QStringLiteral(".html"));
}

void THelpSystem::showDrillHelp(const QString &topicCode)
{
    showHelp(QStringLiteral("/topics/") + topicCode.toLower() + QStringLiteral("_d.html"));
}

QProcessEnvironment THelpSystem::viewerEnvironment(const QProcessEnvironment &base, const QString &languageCode)
{
    QProcessEnvironment env = base;
    // the codes are "xx_YY"; anything else leaves the system's language
    static const QRegularExpression form(QStringLiteral("^[a-z]{2}_[A-Z]{2}$"));
    if (!form.match(languageCode).hasMatch())
        return env;
    const QString code = languageCode == QLatin1String("en_IV") ? QStringLiteral("en_US") : languageCode;
    // the toolkit takes its language from these, the first one set winning
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
        env.remove(QString::fromLatin1(name));
    // LANG ranks below the LC_ variables, hence their removal above. "de_DE" yields
    // LANG=de_DE.UTF-8 and LANGUAGE=de_DE:de.
    env.insert(QStringLiteral("LANG"), code + QStringLiteral(".UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), code + QLatin1Char(':') + code.left(2));
    return env;
}

QString THelpSystem::startAssistant()
{
    if (isViewerRunning())
        return QString();
    const QString program = viewerProgram();
    // Only the output channels are forwarded; standard input stays a pipe, which sendCommand
    // writes to.
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    m_process->setProcessEnvironment(viewerEnvironment(QProcessEnvironment::systemEnvironment(), m_languageCode));
    m_process->start(program,
                     {QStringLiteral("-enableRemoteControl"), QStringLiteral("-collectionFile"), m_collectionFile},
                     QIODevice::ReadWrite);
    if (!m_process->waitForStarted(30000))
        return tr("Help System.  Could not start Qt Assistant from %1.").arg(program);
    return QString();
}

void THelpSystem::sendCommand(const QString &command)
{
    if (!isViewerRunning())
        return;
    // The viewer reads one command per line.
    m_process->write(command.toUtf8() + '\n');
    // Pushes the command out now instead of when the event loop next runs, waiting three seconds
    // at most.
    m_process->waitForBytesWritten(3000);
}
