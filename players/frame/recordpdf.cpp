/*
 * Turns a drawing into a file that appears under its final name only after passing a check.
 * Everything happens in the target folder itself, so the last step is a rename within one folder.
 * Each failure goes through fail, which keeps the reason, logs it and deletes the temporary file.
 * A success does not clear that reason, so lastError has a meaning only just after write has
 * answered an empty string.
 */
#include "recordpdf.h"

#include "fileservices.h"
#include "logging.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryFile>

namespace {

QString lastError_;

// A PDF file ends with its end-of-file marker: a file cut short by a full disk or
// a kill does not.
bool isWhole(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
        return false;
    }
    // Only the last 1024 bytes are searched: a 5000-byte file is read from byte 3976, a shorter
    // one from 0.
    file.seek(std::max<qint64>(0, file.size() - 1024));
    return file.readAll().contains("%%EOF");
}

bool fail(const QString &folder, const QString &temporary) {
    // The reason is asked before the removal, which could itself free the space whose lack caused
    // the failure.
    lastError_ = unwritableReason(folder);
    qCWarning(lcFiles, "bilan non enregistré dans %s : %s", qUtf8Printable(folder),
              qUtf8Printable(lastError_));
    if (!temporary.isEmpty()) {
        QFile::remove(temporary);
    }
    return false;
}

} // namespace

namespace RecordPdf {

QString write(const QString &folder, const std::function<void(QPrinter &)> &draw) {
    QTemporaryFile reserved(QDir(folder).filePath(QStringLiteral(".Bilan-XXXXXX.pdf")));
    // The file must outlive this object to be renamed, so each failure from here on has to delete
    // it by name.
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        fail(folder, {});
        return {};
    }
    const QString temporary = reserved.fileName();
    reserved.close();
    {
        // The block destroys the printer, which then has let go of the file, before isWhole reads
        // it.
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporary);
        draw(printer);
    }
    if (!isWhole(temporary)) {
        fail(folder, temporary);
        return {};
    }
    const QString stem = QStringLiteral("Bilan ") + QDateTime::currentDateTime().toString(
                                                        QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    // The first try has no number, the second ends in " (2)", up to " (999)". A rename that fails
    // for another reason also moves on to the next name.
    for (int copy = 1; copy < 1000; ++copy) {
        const QString name = copy == 1 ? stem + QStringLiteral(".pdf")
                                       : stem + QStringLiteral(" (%1).pdf").arg(copy);
        const QString path = QDir(folder).filePath(name);
        // QFile::rename never replaces a file that is there.
        if (!QFile::exists(path) && QFile::rename(temporary, path)) {
            return path;
        }
    }
    fail(folder, temporary);
    return {};
}

QString lastError() {
    return lastError_;
}

} // namespace RecordPdf
