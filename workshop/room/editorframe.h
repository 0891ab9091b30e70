#pragma once

#include <QList>
#include <QString>

class PictureCanvas;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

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

} // namespace EditorFrame
