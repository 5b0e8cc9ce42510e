// Handing free memory back: pages of free chunks between chunks still in use stay resident until
// they are handed back, which is what keeps a client that read a large answer from growing.
#include "quelvane_runtime/free_memory.h"

#include <QFile>
#include <QTest>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const auto fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                             : 0;
}
} // namespace

class TestFreeMemory : public QObject {
    Q_OBJECT
private slots:
    void freedPagesBetweenLiveChunksGoBack()
    {
#ifndef __GLIBC__
        QSKIP("only the GNU C library hands free pages back");
#endif
        constexpr std::size_t kBlock = 16 * 1024;
        constexpr std::size_t kBlocks = 8192; // 128 MiB
        std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
        for (auto &block : blocks) {
            block.reset(new char[kBlock]);
            std::fill_n(block.get(), kBlock, char(1));
        }
        // Every other block goes: the free ones lie between live ones, so the heap cannot shrink
        // from its end by itself.
        for (std::size_t i = 0; i < kBlocks; i += 2)
            blocks[i].reset();
        const double before = residentMiB();
        returnFreeMemoryToSystem();
        const double after = residentMiB();
        QVERIFY2(before - after > 32, qPrintable(QStringLiteral("%1 -> %2 MiB").arg(before).arg(after)));
    }
};

QTEST_GUILESS_MAIN(TestFreeMemory)
#include "tst_free_memory.moc"
