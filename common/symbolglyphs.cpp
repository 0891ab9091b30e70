#include "symbolglyphs.h"

#include <array>

namespace {

struct Glyph {
    char16_t code;
    const char16_t *text;
};

// Wingdings characters of the design: boxed cross, filled circle, arrow, the
// erase sign and the "add" sign of the learner list.
constexpr std::array<Glyph, 5> kWingdings = {{
    {u'x', u"\u2612"}, // boxed cross: every quit cross
    {u'l', u"\u25CF"}, // filled circle: the linking dots
    {0xE8, u"\u2794"}, // right arrow
    {0xD5, u"\u232B"}, // erase to the left
    {0xCA, u"\u271A"}, // add a name
}};

constexpr std::array<Glyph, 1> kWebdings = {{
    {u'X', u"\u2139"}, // the information sign of the home frame
}};

template <std::size_t N> QString lookUp(const std::array<Glyph, N> &table, QChar character) {
    for (const Glyph &glyph : table) {
        if (glyph.code == character.unicode()) {
            return QString::fromUtf16(glyph.text);
        }
    }
    return QString(character);
}

} // namespace

namespace SymbolGlyphs {

bool isSymbolFamily(const QString &designFamily) {
    return designFamily.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0 ||
           designFamily.compare(QLatin1String("Webdings"), Qt::CaseInsensitive) == 0;
}

QString text(const QString &family, QChar character) {
    if (family.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0) {
        return lookUp(kWingdings, character);
    }
    if (family.compare(QLatin1String("Webdings"), Qt::CaseInsensitive) == 0) {
        return lookUp(kWebdings, character);
    }
    return QString(character);
}

QString family(const QString &designFamily) {
    return isSymbolFamily(designFamily) ? QStringLiteral("DejaVu Sans") : designFamily;
}

} // namespace SymbolGlyphs
