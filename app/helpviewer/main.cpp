// The help viewer the program starts beside itself:
//   assistant -enableRemoteControl -collectionFile <file.qhc>
// It shows the collection and reads the program's commands on standard input.

#include "helpviewer.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString collection;
    bool remote = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("-collectionFile") && i + 1 < args.size())
            collection = args.at(++i);
        else if (args.at(i) == QLatin1String("-enableRemoteControl"))
            remote = true;
    }
    // the program's own translations and the toolkit's, beside the program
    const QString language = QLocale::system().name();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/i18n");
    QTranslator own, toolkit;
    if (own.load(QStringLiteral("ks_") + language, folder))
        QCoreApplication::installTranslator(&own);
    if (toolkit.load(QStringLiteral("qt_") + language, folder))
        QCoreApplication::installTranslator(&toolkit);

    THelpViewer viewer(collection);
    if (remote)
        viewer.listenToStandardInput();
    viewer.show();
    return app.exec();
}
