// Handing free memory back: pages of free chunks between chunks still in use stay resident until
// they are handed back, which is what keeps a client that read a large answer from growing.
#include "quelvane_runtime/free_memory.h"
#include "tests/support/test_main.h"

#include <QFile>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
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

    // A worker reads a large answer, then a smaller one. By default freeing the first raises the
    // size from which blocks get pages of their own, so the second lands in the worker's heap,
    // whose top is never handed back: the client kept the size of its largest answers for good.
    void aLargeBlockFreedOnAWorkerGoesBack()
    {
#ifndef __GLIBC__
        QSKIP("only the GNU C library keeps per-thread heaps");
#endif
        limitRetainedFreeMemory();
        double held = 0;
        double freed = 0;
        std::thread worker([&] {
            const auto touch = [](char *block, std::size_t size) {
                std::memset(block, 1, size);
                asm volatile("" : : "r"(block) : "memory"); // kept, not optimised away
            };
            char *first = static_cast<char *>(std::malloc(30 << 20));
            touch(first, 30 << 20);
            std::free(first);
            char *second = static_cast<char *>(std::malloc(16 << 20));
            touch(second, 16 << 20);
            held = residentMiB();
            std::free(second);
            freed = residentMiB();
        });
        worker.join();
        QVERIFY2(held - freed > 12, qPrintable(QStringLiteral("%1 -> %2 MiB").arg(held).arg(freed)));
    }
};

QUELVANE_TEST_GUILESS_MAIN(TestFreeMemory)
#include "tst_free_memory.moc"
