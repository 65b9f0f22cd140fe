// Runs a fuzz target over files without libFuzzer: every file named, and
// every file in every folder named (folders that do not exist are skipped),
// each once. A crash or a sanitizer report fails the run.

#include "tests/fuzz/fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char **argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo info(QString::fromLocal8Bit(argv[i]));
        if (info.isDir()) {
            const QStringList names = QDir(info.filePath()).entryList(QDir::Files, QDir::Name);
            for (const QString &name : names)
                files << info.filePath() + QLatin1Char('/') + name;
        } else if (info.isFile()) {
            files << info.filePath();
        }
    }
    for (const QString &path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(path));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    }
    std::fprintf(stderr, "%d inputs ran\n", int(files.size()));
    return 0;
}
