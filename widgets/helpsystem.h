#pragma once

// Help pages shown in the separate help viewer, driven through its
// remote-control commands on standard input.

#include <QObject>
#include <QProcessEnvironment>

#include <functional>

class QProcess;
class QWidget;

class THelpSystem : public QObject
{
    Q_OBJECT
public:
    static THelpSystem *instance();
    static void deleteInstance();
    ~THelpSystem() override;

    void setLanguage(const QString &programName, const QString &languageCode);
    void showHelp(const QString &pagePath, const QString &helpNamespace = QString());
    // Tests record the pages asked for instead of starting the viewer; returns the previous hook.
    using TShowHelpHook = std::function<void(const QString &pagePath, const QString &helpNamespace)>;
    static TShowHelpHook setShowHelpHook(TShowHelpHook hook);
    void showTopicHelp(const QString &topicCode);
    void showDrillHelp(const QString &topicCode);

    QString collectionFile() const { return m_collectionFile; }
    QString helpNamespace() const { return m_helpNamespace; }
    QString pageAddress(const QString &pagePath, const QString &helpNamespace = QString()) const;
    bool isViewerRunning() const;

    // The viewer program: beside the program, else from the toolkit's binaries.
    QString viewerProgram() const;
    // Tests put a stand-in viewer and their own help folder here.
    void setViewerProgram(const QString &path) { m_viewerProgram = path; }
    void setHelpFolder(const QString &folder) { m_helpFolder = folder; }
    // The language the settings hold (LANG_CURRENT); the "zh_" codes have no help.
    QString settingsLanguage() const;
    // The environment the viewer starts in: the program's language in place
    // of the system's, so that the viewer's own menus follow it.
    static QProcessEnvironment viewerEnvironment(const QProcessEnvironment &base, const QString &languageCode);

private:
    THelpSystem();
    QString startAssistant();
    void sendCommand(const QString &command);
    void stopViewer();
    QString helpFolder() const;

    QProcess *m_process;
    QString m_collectionFile;
    QString m_helpNamespace;
    QString m_viewerProgram;
    QString m_helpFolder;
    QString m_languageCode;
};
