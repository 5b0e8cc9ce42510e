#include "tests/support/test_main.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, quelvane::test::TestRun> &runs()
{
    static std::map<std::string, quelvane::test::TestRun> filed;
    return filed;
}

} // namespace

bool quelvane::test::registerTestRun(const char *sourceFile, TestRun run)
{
    runs()[QFileInfo(QString::fromUtf8(sourceFile)).completeBaseName().toStdString()] = run;
    return true;
}

int main(int argc, char **argv)
{
    const auto found = argc > 1 ? runs().find(argv[1]) : runs().end();
    if (found == runs().end()) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test options]\ntests in this program:\n", argv[0]);
        for (const auto &[name, run] : runs())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // The test sees the program's name and its own options; its application is named after it,
    // so that what it keeps under the application's name stays apart from the other tests'.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    QCoreApplication::setApplicationName(QString::fromStdString(found->first));
    return found->second(argc - 1, arguments.data());
}
