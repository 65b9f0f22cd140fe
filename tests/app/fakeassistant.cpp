// Stands in for the help viewer: logs its arguments and every command line
// it reads to the file named by FAKE_ASSISTANT_LOG, and the language it was
// started in (its system locale) to that name with ".locale" added.
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <cstdio>

int main(int argc, char *argv[])
{
    QFile log(QString::fromLocal8Bit(qgetenv("FAKE_ASSISTANT_LOG")));
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return 1;
    QFile locale(log.fileName() + QStringLiteral(".locale"));
    if (locale.open(QIODevice::WriteOnly | QIODevice::Text))
        locale.write(QLocale::system().name().toUtf8());
    locale.close();
    QTextStream out(&log);
    out << "START";
    for (int i = 1; i < argc; ++i)
        out << ' ' << argv[i];
    out << '\n';
    out.flush();
    char line[4096];
    while (std::fgets(line, sizeof line, stdin)) {
        out << "CMD " << line;
        out.flush();
    }
    return 0;
}
