#pragma once

// The Qt Test sources of one directory build into one program: the headers are read and the
// templates instantiated once for all of them. ctest still runs each test in a process of its
// own, named by its source file: `<program> <source name without extension> [Qt Test options]`.
// A source names its test class with one of the macros below where Qt Test has QTEST_MAIN,
// QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN; a test that needs its own start-up (offscreen
// screens, scale factors) hands its own run function to QUELVANE_TEST_RUN.

#include <QCoreApplication>
#include <QTest>
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#endif

namespace quelvane::test {

using TestRun = int (*)(int argc, char **argv);

// Files `run` under the name of `sourceFile` (its base name without extension); returns true.
bool registerTestRun(const char *sourceFile, TestRun run);

template <typename Application, typename TestObject> int runWithApplication(int argc, char **argv)
{
    QTest::Internal::callInitMain<TestObject>();
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

template <typename TestObject> int runWithoutApplication(int argc, char **argv)
{
    QTest::Internal::callInitMain<TestObject>();
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace quelvane::test

#define QUELVANE_TEST_RUN(run)                                                                               \
    [[maybe_unused]] static const bool quelvaneTestRunFiled_##run =                                          \
        ::quelvane::test::registerTestRun(__FILE__, &run);

#if defined(QT_WIDGETS_LIB)
#define QUELVANE_TEST_MAIN(TestObject)                                                                       \
    [[maybe_unused]] static const bool quelvaneTestFiled_##TestObject = ::quelvane::test::registerTestRun(   \
        __FILE__, &::quelvane::test::runWithApplication<QApplication, TestObject>);
#endif

#define QUELVANE_TEST_GUILESS_MAIN(TestObject)                                                               \
    [[maybe_unused]] static const bool quelvaneTestFiled_##TestObject = ::quelvane::test::registerTestRun(   \
        __FILE__, &::quelvane::test::runWithApplication<QCoreApplication, TestObject>);

#define QUELVANE_TEST_APPLESS_MAIN(TestObject)                                                               \
    [[maybe_unused]] static const bool quelvaneTestFiled_##TestObject =                                      \
        ::quelvane::test::registerTestRun(__FILE__, &::quelvane::test::runWithoutApplication<TestObject>);
