#pragma once

#include <QString>

// A learner code is two characters of this alphabet; the keyboard has the same keys.
namespace LearnerCodes {
inline const QString kAlphabet = QStringLiteral("0123456789ABCDEFMPRT");
}
