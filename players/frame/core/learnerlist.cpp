#include "learnerlist.h"

namespace LearnerList {

QStringList merge(const QStringList &opened, const QStringList &edited,
                  const QStringList &onDisk) {
    QStringList merged;
    for (const QString &name : edited) {
        const bool removedElsewhere = opened.contains(name) && !onDisk.contains(name);
        if (!removedElsewhere && !merged.contains(name)) {
            merged.append(name);
        }
    }
    for (const QString &name : onDisk) {
        const bool addedElsewhere = !opened.contains(name);
        if (addedElsewhere && !merged.contains(name)) {
            merged.append(name);
        }
    }
    return merged;
}

} // namespace LearnerList
