/*
 * Moves an exercise's header and screen frames between a KeyDocument and plain structs, and holds
 * the helpers for rectangles and numbered items. Reading and writing build their keys the same
 * way, through screenKey() and itemKey(), so the two sides must keep the same names. Writes go
 * through the document one entry at a time, which leaves entries that already read the same
 * untouched. Nothing is saved here: the caller takes the bytes from the document.
 */
#include "exercisedraft.h"

#include "keyfile.h"
#include "screenorder.h"

namespace {

QString fromMultiLine(const QString &value) {
    return QString(value).replace(u'|', u'\n');
}

// An entry is one line, so line ends become "|". The "\r\n" pairs go first, or a "\r" would stay
// in front of each "|".
QString toMultiLine(const QString &text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("|")).replace(u'\n', u'|');
}

} // namespace

namespace ExerciseDraft {

// A thing 2000 wide placed at x 9000 moves back to 7600. The inner max() keeps the upper bound
// from falling below 0, which std::clamp does not allow; a thing larger than the area is put at 0.
QPointF keptOnArea(const QPointF &place, const QSizeF &size) {
    return {std::round(std::clamp(place.x(), 0.0, std::max(0.0, kAreaWidth - size.width()))),
            std::round(std::clamp(place.y(), 0.0, std::max(0.0, kAreaHeight - size.height())))};
}

QRectF rectangle(const QString &value) {
    return QRectF(ExerciseScreens::rectangle(value));
}

void writeRectangle(KeyDocument &document, const QString &key, const QRectF &place) {
    const QRectF whole(std::round(place.x()), std::round(place.y()), std::round(place.width()),
                       std::round(place.height()));
    // Compares the rectangles, not their text, so an entry spelled differently but read the same
    // keeps its line.
    if (rectangle(document.value(key)) == whole) {
        return;
    }
    document.setValue(key, QStringLiteral("%1|%2|%3|%4")
                               .arg(whole.x())
                               .arg(whole.y())
                               .arg(whole.width())
                               .arg(whole.height()));
}

// Screen 1 and "FOND" give "[01_FOND]".
QString screenKey(int screen, const QString &name) {
    return QStringLiteral("[%1_%2]").arg(screen, 2, 10, QLatin1Char('0')).arg(name);
}

// Screen 1, item 2 and a name X give "[01_02_X]", the two-number form that KeyDocument takes as an
// item's group when it places a new entry.
QString itemKey(int screen, int item, const QString &name) {
    return QStringLiteral("[%1_%2_%3]")
        .arg(screen, 2, 10, QLatin1Char('0'))
        .arg(item, 2, 10, QLatin1Char('0'))
        .arg(name);
}

int itemCount(const KeyDocument &document, int screen, int most) {
    return std::clamp(
        KeyFile::integer(document.value(screenKey(screen, QStringLiteral("NB_ZONES")))), 0, most);
}

void writeItems(KeyDocument &document, int screen, int count, const QStringList &names,
                const std::function<void(int item)> &writeItem) {
    const QString countKey = screenKey(screen, QStringLiteral("NB_ZONES"));
    // Must be read before the new count replaces it. Going from 5 items to 3, the last loop then
    // removes the entries of items 4 and 5; only those listed in `names` go.
    const int former = KeyFile::integer(document.value(countKey));
    document.setNumber(countKey, count);
    for (int item = 1; item <= count; ++item) {
        writeItem(item);
    }
    for (int item = count + 1; item <= former; ++item) {
        for (const QString &name : names) {
            document.remove(itemKey(screen, item, name));
        }
    }
}

Header readHeader(const KeyDocument &document) {
    // The values fill Header by position, so their order must follow its fields.
    return {document.value(QStringLiteral("[TITRE]")),
            document.value(QStringLiteral("[DISCIPLINE]")),
            document.value(QStringLiteral("[NIVEAU_CLASSE]")),
            fromMultiLine(document.value(QStringLiteral("[COMPETENCES]"))),
            fromMultiLine(document.value(QStringLiteral("[DESCRIPTIF]"))),
            fromMultiLine(document.value(QStringLiteral("[AUTEUR_QUESTIONNAIRE]"))),
            document.value(QStringLiteral("[EXECUTABLE_ASSOCIE]")),
            KeyFile::number(document.value(QStringLiteral("[ALEATOIRE]"))) != 0};
}

void writeHeader(KeyDocument &document, const Header &header) {
    document.setValue(QStringLiteral("[TITRE]"), header.titre);
    document.setValue(QStringLiteral("[DISCIPLINE]"), header.discipline);
    document.setValue(QStringLiteral("[NIVEAU_CLASSE]"), header.niveauClasse);
    document.setValue(QStringLiteral("[COMPETENCES]"), toMultiLine(header.competences));
    document.setValue(QStringLiteral("[DESCRIPTIF]"), toMultiLine(header.descriptif));
    document.setValue(QStringLiteral("[AUTEUR_QUESTIONNAIRE]"), toMultiLine(header.auteur));
    document.setValue(QStringLiteral("[EXECUTABLE_ASSOCIE]"), header.executable);
    // Compared as yes or no: a file that holds 2 already reads as shuffled and keeps its 2 instead
    // of being rewritten as 1.
    const bool wasShuffled = KeyFile::number(document.value(QStringLiteral("[ALEATOIRE]"))) != 0;
    if (header.aleatoire != wasShuffled) {
        document.setNumber(QStringLiteral("[ALEATOIRE]"), header.aleatoire ? 1 : 0);
    }
}

QList<int> screens(const KeyDocument &document) {
    QList<int> numbers;
    // Looks at every possible number, as screens may have gaps: backgrounds on 1 and 3 alone give
    // 1 and 3.
    for (int screen = 1; screen <= kMostScreens; ++screen) {
        if (!document.value(screenKey(screen, QStringLiteral("FOND"))).isEmpty()) {
            numbers.append(screen);
        }
    }
    return numbers;
}

Frame readFrame(const KeyDocument &document, int screen) {
    const auto value = [&](const char *name) {
        return document.value(screenKey(screen, QString::fromLatin1(name)));
    };
    // Every field is replaced below, so Frame's starting values (20, 300, 150) do not stand in for
    // entries the file lacks.
    Frame frame;
    frame.fond = value("FOND");
    frame.consigneOrale = value("CONSIGNE_ORALE");
    frame.consigneEcrite = value("CONSIGNE_ECRITE");
    frame.consigneCouleur = KeyFile::integer(value("CONSIGNE_COULEUR"));
    frame.consigneTaille = KeyFile::integer(value("CONSIGNE_TAILLE"));
    frame.consigneX = KeyFile::number(value("CONSIGNE_X"));
    frame.consigneY = KeyFile::number(value("CONSIGNE_Y"));
    return frame;
}

void writeFrame(KeyDocument &document, int screen, const Frame &frame) {
    const auto key = [screen](const char *name) {
        return screenKey(screen, QString::fromLatin1(name));
    };
    // An empty background takes the screen out of screens(), though its other entries stay in the
    // document.
    document.setValue(key("FOND"), frame.fond);
    document.setValue(key("CONSIGNE_ORALE"), frame.consigneOrale);
    document.setValue(key("CONSIGNE_ECRITE"), frame.consigneEcrite);
    document.setNumber(key("CONSIGNE_COULEUR"), frame.consigneCouleur);
    document.setNumber(key("CONSIGNE_TAILLE"), frame.consigneTaille);
    document.setNumber(key("CONSIGNE_X"), frame.consigneX);
    document.setNumber(key("CONSIGNE_Y"), frame.consigneY);
}

} // namespace ExerciseDraft
