#pragma once

#include <functional>
#include <QList>
#include <QRectF>
#include <QString>

class PictureCanvas;
class QComboBox;
class QGraphicsScene;
class QLabel;
class QPushButton;
class QWidget;
class ZoneItem;

// The frame that the players' editors share: a sentence that says how to place
// things, the picture, then the editor's controls, with the count of its things on
// the right.
namespace EditorFrame {

void layOut(QWidget *editor, const QString &hint, PictureCanvas *canvas,
            const QList<QWidget *> &controls, QLabel *count);
// The button that asks for a new picture.
QPushButton *addPictureButton(QWidget *editor);
// A list of the players' sixteen colours, each shown by its swatch and number; an
// item's data is its number.
QComboBox *paletteBox(QWidget *editor);
// A place of the screen named by a word ("Départ", "Poubelle"), put on the picture,
// moved and resized like a zone; `moved` gets its new place.
ZoneItem *placeZone(QGraphicsScene *scene, const QRectF &place, bool toFind, const QString &word,
                    const std::function<void(const QRectF &)> &moved);

} // namespace EditorFrame
