#pragma once

#include "keydocument.h"

#include <functional>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The entries that every player's exercise has, as the exercises room edits them:
// the exercise's own (title, subject, class, skills …) and each screen's frame
// (background, spoken and written instruction).
namespace ExerciseDraft {

// The picture area of every screen, in twips.
constexpr double kAreaWidth = 9600;
constexpr double kAreaHeight = 7200;
// The most screens an exercise has.
constexpr int kMostScreens = 10;

struct Header {
    QString titre;
    QString discipline;
    QString niveauClasse;
    QString competences; // lines apart by "\n" (written with "|")
    QString descriptif;
    QString auteur;
    QString executable; // "QUIVET.EXE"
    bool aleatoire = false;
};

struct Frame {
    QString fond;
    QString consigneOrale;
    QString consigneEcrite;
    int consigneCouleur = 0;
    int consigneTaille = 20;
    double consigneX = 300;
    double consigneY = 150;
};

// A thing of this size placed there, moved back whole onto the picture area, on
// whole twips.
QPointF keptOnArea(const QPointF &place, const QSizeF &size);

// A rectangle as the players read it ("left|top|width|height").
QRectF rectangle(const QString &value);
// Writes the rectangle on whole twips, unless the entry already reads as it.
void writeRectangle(KeyDocument &document, const QString &key, const QRectF &place);

QString screenKey(int screen, const QString &name);
QString itemKey(int screen, int item, const QString &name);

// A screen's item count ("[nn_NB_ZONES]") as the players read it, within 0 to `most`.
int itemCount(const KeyDocument &document, int screen, int most);
// Writes a screen's items: their count, each item's entries through `writeItem`
// (items numbered from 1), then takes out the entries `names` of the items that the
// file held past the count.
void writeItems(KeyDocument &document, int screen, int count, const QStringList &names,
                const std::function<void(int item)> &writeItem);

Header readHeader(const KeyDocument &document);
void writeHeader(KeyDocument &document, const Header &header);
// The screens that exist (a background is named), in their order.
QList<int> screens(const KeyDocument &document);
Frame readFrame(const KeyDocument &document, int screen);
void writeFrame(KeyDocument &document, int screen, const Frame &frame);

} // namespace ExerciseDraft
