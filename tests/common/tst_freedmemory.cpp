// Memory that the program freed is given back to the system, even where a block
// still in use keeps the allocator from shrinking its heap.
#include "freedmemory.h"
#include "testmain.h"

#include <cstring>
#include <memory>
#include <QFile>
#include <QTest>
#include <unistd.h>
#include <vector>

namespace {

// The program's resident memory, from the kernel.
double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6 : -1;
}

} // namespace

class TestFreedMemory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freedBlocksInTheMiddleOfTheHeapAreGivenBack() {
#ifdef SUITE_SANITIZED
        QSKIP("the address sanitizer's allocator keeps freed blocks in a quarantine of its own");
#endif
        // 24 MB in blocks that the allocator takes from its heap, each followed by a
        // small one that stays in use: the freed blocks lie between blocks in use,
        // where the allocator cannot shrink its heap.
        std::vector<std::unique_ptr<char[]>> blocks;
        std::vector<std::unique_ptr<char[]>> fences;
        for (int i = 0; i < 384; ++i) {
            blocks.emplace_back(new char[64 * 1024]);
            std::memset(blocks.back().get(), i, 64 * 1024);
            fences.emplace_back(new char[64]);
            std::memset(fences.back().get(), i, 64);
        }
        const double used = residentMegabytes();
        blocks.clear();
        const double kept = residentMegabytes();
        QVERIFY2(kept > used - 4,
                 qPrintable(QStringLiteral("%1 MB, then %2 MB").arg(used).arg(kept)));
        FreedMemory::giveBack();
        const double given = residentMegabytes();
        QVERIFY2(given < kept - 20,
                 qPrintable(QStringLiteral("%1 MB kept, %2 MB after").arg(kept).arg(given)));
    }
};

SUITE_TEST_GUILESS_MAIN(TestFreedMemory)
#include "tst_freedmemory.moc"
