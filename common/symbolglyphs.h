#pragma once

#include <QFont>
#include <QString>

// The Wingdings and Webdings characters that the forms use, drawn with the Unicode
// symbols that look the same, in a font that has them.
namespace SymbolGlyphs {

// The Unicode text for a character of "Wingdings" or "Webdings" (any case); for
// any other family, the character itself. A symbol missing from the table is
// shown as the character itself.
QString text(const QString &family, QChar character);
// The family to draw a character of the given design family with.
QString family(const QString &designFamily);
bool isSymbolFamily(const QString &designFamily);

} // namespace SymbolGlyphs
