// The results record: any record text cut into printed pieces, shortened and headed.
#include "resultsrecord.h"
#include "textfile.h"

#include <cstddef>
#include <cstdint>
#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QString text = TextFile::decode(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    // A width of 40 characters, each as wide as any other.
    ResultsRecord::pieces(text, 40, [](const QString &piece, const ResultsRecord::Look &) {
        return double(piece.size());
    });
    ResultsRecord::BilanAbrege(text);
    ResultsRecord::OteCouleurs(text);
    ResultsRecord::CompteLignes(text);
    ResultsRecord::scoreCaption(text);
    ResultsRecord::withHeading(text, QDate(2026, 12, 13), QStringLiteral("Léa"));
    return 0;
}
