/*
 * Takes a per-program lock file at construction and remembers the outcome.
 */
#include "singleinstance.h"

#include "tempfolder.h"

#include <QLockFile>

SingleInstance::SingleInstance(const QString &programName)
    : lock_(std::make_unique<QLockFile>(DossierTemp() + programName.toLower() +
                                        QStringLiteral(".lock"))) {
    // Zero means no waiting: a held lock answers at once.
    first_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isFirst() const {
    return first_;
}
