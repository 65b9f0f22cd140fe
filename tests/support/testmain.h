#pragma once
// The main of every test program. QTEST_MAIN and its kin register the test
// class instead of defining main(): a folder's tests build as one program,
// which runs the test its first argument names (tools/test.sh, CTest); a
// program of one test runs it as Qt Test's own main would.

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace selvanetest {

enum class AppKind { Widgets, Core, None };

using RunFunction = int (*)(int argc, char **argv, const char *file);

struct Registered
{
    const char *file;
    RunFunction run;
};

inline std::vector<Registered> &registry()
{
    static std::vector<Registered> tests;
    return tests;
}

inline bool registerTest(const char *file, RunFunction run)
{
    registry().push_back({file, run});
    return true;
}

template <typename T>
int execute(int argc, char **argv, const char *file)
{
    T tc;
#ifdef QT_TESTCASE_BUILDDIR
    QTest::setMainSourcePath(file, QT_TESTCASE_BUILDDIR);
#endif
    Q_UNUSED(file)
    return QTest::qExec(&tc, argc, argv);
}

// what QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN run
template <typename T, AppKind K>
int run(int argc, char **argv, const char *file)
{
    if constexpr (K == AppKind::None) {
        return execute<T>(argc, argv, file);
    } else {
        QTest::Internal::callInitMain<T>();
        std::unique_ptr<QCoreApplication> app;
        if constexpr (K == AppKind::Widgets)
            app.reset(new QApplication(argc, argv));
        else
            app.reset(new QCoreApplication(argc, argv));
        app->setAttribute(Qt::AA_Use96Dpi, true);
        return execute<T>(argc, argv, file);
    }
}

// A test of a folder's program: its CTest name and the file names of its
// sources, separated by ';'.
struct Named
{
    const char *name;
    const char *sources;
};

inline const char *baseName(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

inline bool listed(const char *sources, const char *file)
{
    const std::string list = std::string(";") + sources + ";";
    return list.find(std::string(";") + file + ";") != std::string::npos;
}

inline int main(int argc, char **argv, const Named *named, int count)
{
    const std::vector<Registered> &tests = registry();
    if (count == 0) {
        if (tests.size() != 1) {
            std::fprintf(stderr, "%zu test classes registered, one expected\n", tests.size());
            return 2;
        }
        return tests.front().run(argc, argv, tests.front().file);
    }
    const Named *chosen = nullptr;
    for (int i = 0; argc > 1 && i < count; ++i) {
        if (std::strcmp(argv[1], named[i].name) == 0)
            chosen = &named[i];
    }
    if (!chosen) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test options]\ntests:\n", argv[0]);
        for (int i = 0; i < count; ++i)
            std::fprintf(stderr, "  %s\n", named[i].name);
        return 2;
    }
    for (const Registered &test : tests) {
        if (!listed(chosen->sources, baseName(test.file)))
            continue;
        // the test sees the name its own program had: settings, files and
        // the application name stay apart from the folder's other tests
        std::string self = argv[0];
        const std::size_t slash = self.rfind('/');
        self = (slash == std::string::npos ? std::string() : self.substr(0, slash + 1))
               + "tst_" + chosen->name;
        std::vector<char *> args(argv + 1, argv + argc);
        args[0] = &self[0];
        args.push_back(nullptr);
        return test.run(argc - 1, args.data(), test.file);
    }
    std::fprintf(stderr, "no test class of %s is registered\n", chosen->name);
    return 2;
}

} // namespace selvanetest

#define SELVANE_TEST_JOIN2(a, b) a##b
#define SELVANE_TEST_JOIN(a, b) SELVANE_TEST_JOIN2(a, b)
#define SELVANE_TEST_REGISTER(TestObject, kind)                                                    \
    namespace {                                                                                    \
    const bool SELVANE_TEST_JOIN(selvaneTestRegistered, __COUNTER__) =                             \
        ::selvanetest::registerTest(__FILE__, &::selvanetest::run<TestObject, kind>);              \
    }

#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#undef QTEST_APPLESS_MAIN
#define QTEST_MAIN(TestObject) SELVANE_TEST_REGISTER(TestObject, ::selvanetest::AppKind::Widgets)
#define QTEST_GUILESS_MAIN(TestObject) SELVANE_TEST_REGISTER(TestObject, ::selvanetest::AppKind::Core)
#define QTEST_APPLESS_MAIN(TestObject) SELVANE_TEST_REGISTER(TestObject, ::selvanetest::AppKind::None)
