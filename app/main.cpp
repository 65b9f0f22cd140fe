#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SELVANE_VERSION));
    QTextStream(stdout) << "Selvane " << SELVANE_VERSION << '\n';
    return 0;
}
