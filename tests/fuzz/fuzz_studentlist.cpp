// Student list files: the reader, the header check and the record splitter.

#include "core/taskresult.h"
#include "tests/fuzz/fuzzsupport.h"
#include "users/userimport.h"

#include <QFile>
#include <QTemporaryDir>

// Writes the bytes to a temporary file, since the reader takes a path, then runs the header,
// column and quoting steps on what was read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One folder serves the whole process, and each input overwrites the same file.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("students.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(fuzzBytes(data, size));
    // Closing flushes buffered bytes, so the reader sees the whole input.
    file.close();
    TUserImport import;
    TTaskResult result;
    if (import.readFile(result, path)) {
        import.readHeader();
        import.columnNames();
        for (const TCsvRecord &r : import.records())
            for (const QString &f : r.fields)
                csvQuoteField(f);
    }
    return 0;
}
