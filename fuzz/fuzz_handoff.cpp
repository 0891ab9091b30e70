// The files of the hand-off to the companion game: any PRESENTE.FLG read for its
// threshold, then the score, the abandon and vosk.dat written.
#include "handoff.h"
#include "keyfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The user's own temporary folder, private to this run.
void ownTemporaryFolder() {
    static QTemporaryDir folder;
    qputenv("TMPDIR", QFile::encodeName(folder.path()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const bool prepared = (ownTemporaryFolder(), true);
    Q_UNUSED(prepared);
    QFile presente(Handoff::presentePath());
    if (!presente.open(QIODevice::WriteOnly)) {
        std::abort();
    }
    presente.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    presente.close();
    const int threshold = Handoff::threshold();
    const double average = size > 0 ? data[0] * 100.0 / 255.0 : 0.0;
    if (!Handoff::storeScore(average)) {
        std::abort(); // the temporary folder is the fuzzer's own: a write there succeeds
    }
    if (KeyFile::LitCle(QStringLiteral("[SCORE]"), KeyFile::LitFichier(Handoff::presentePath())) !=
        Handoff::formatScore(average)) {
        std::abort(); // the score written must read back, whatever else the file held
    }
    if (!Handoff::storeAbandon() || !Handoff::writeVosk(Handoff::succeeded(average, threshold))) {
        std::abort();
    }
    return 0;
}
