/*
 * Supplies a ready-made main() for a widget test: the macro points the per-user environment
 * variables into a temporary directory, then starts the application and runs the given test object
 * through QTest.
 */
#pragma once

// Runs a test with its own home, data and config folders, so that settings
// files and the local database land in a temporary folder.

#include <QTemporaryDir>
#include <QtTest>

// Stands where a test source would otherwise have QTEST_MAIN. The variables are set before
// QApplication is built, because Qt and the code under test may read them from then on. home is
// declared first and so destroyed last, after the test object and the application are gone.
#define SELVANE_SHELL_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QTemporaryDir home;                                                                        \
        qputenv("HOME", home.path().toLocal8Bit());                                                \
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());                           \
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());                       \
        qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());                         \
        qputenv("TMPDIR", home.path().toLocal8Bit());                                              \
        QApplication app(argc, argv);                                                              \
        QCoreApplication::setApplicationName(QStringLiteral("Selvane"));                           \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
