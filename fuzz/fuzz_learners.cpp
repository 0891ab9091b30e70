// The learners' name list (ZTR_ELV.TXT): any file shown in the name window, which
// writes it back when it closes.
#include "nom.h"

#include <cstddef>
#include <cstdint>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The folder, the application and its arguments are static because they serve the whole run:
// QApplication keeps references to argc and argv. The platform is chosen before the application is
// built, since it is read there.
void prepare() {
    static QTemporaryDir folder;
    qputenv("TMPDIR", QFile::encodeName(folder.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_learners";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const bool prepared = (prepare(), true);
    Q_UNUSED(prepared);
    QFile list(Nom::listPath());
    if (list.open(QIODevice::WriteOnly)) {
        list.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
        list.close();
    }
    // The bytes are written once for both rounds, so the refused window starts from the file as
    // the accepted one left it.
    for (const bool accepted : {true, false}) {
        Nom window(QStringLiteral("Léa"));
        if (accepted) {
            window.accept();
        } else {
            window.reject();
        }
    }
    return 0;
}
