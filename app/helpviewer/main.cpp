// The help viewer the program starts beside itself:
//   assistant -enableRemoteControl -collectionFile <file.qhc>
// It shows the collection and reads the program's commands on standard input.

#include "helpviewer.h"

#include <QApplication>
#include <QLocale>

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
    // the program starts the viewer in its own language; the translations
    // are beside the program
    THelpViewer::installTranslations(QLocale::system().name(),
                                     QCoreApplication::applicationDirPath() + QStringLiteral("/i18n"));

    THelpViewer viewer(collection);
    if (remote)
        viewer.listenToStandardInput();
    viewer.show();
    return app.exec();
}
