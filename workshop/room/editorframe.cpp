/*
 * Builds the widgets and the picture zone that several editors have in common, so that they look
 * and behave alike. The functions keep no state: each works on the editor or scene it is given,
 * and Qt's parent and scene ownership frees what they create.
 */
#include "editorframe.h"

#include "palette.h"
#include "picturecanvas.h"
#include "zoneitem.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QIcon swatch(const QColor &colour) {
    QPixmap square(16, 16);
    square.fill(colour);
    QPainter painter(&square);
    painter.setPen(Qt::gray);
    // A one-pixel outline of width 15 covers pixels 0 to 15, the whole edge of the square.
    painter.drawRect(0, 0, 15, 15);
    return QIcon(square);
}

} // namespace

namespace EditorFrame {

void layOut(QWidget *editor, const QString &hint, PictureCanvas *canvas,
            const QList<QWidget *> &controls, QLabel *count) {
    auto *sentence = new QLabel(hint, editor);
    sentence->setWordWrap(true);
    auto *row = new QHBoxLayout;
    for (QWidget *control : controls) {
        row->addWidget(control);
    }
    row->addStretch(1);
    // The count takes what room is left, on several lines if need be.
    count->setWordWrap(true);
    // A wrapping label could otherwise shrink to almost nothing beside the controls; room for
    // about 12 characters is kept.
    count->setMinimumWidth(count->fontMetrics().averageCharWidth() * 12);
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(count, 1);
    auto *layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sentence);
    // The stretch gives spare height to the picture rather than to the sentence or the controls.
    layout->addWidget(canvas, 1);
    layout->addLayout(row);
}

QPushButton *addPictureButton(QWidget *editor) {
    auto *add = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")),
                                QStringLiteral("Ajouter une image…"), editor);
    add->setObjectName(QStringLiteral("btn_ajouter_image"));
    return add;
}

QComboBox *paletteBox(QWidget *editor) {
    auto *box = new QComboBox(editor);
    for (int index = 0; index < Palette::kColours; ++index) {
        box->addItem(swatch(Palette::couleur(index)), QString::number(index), index);
    }
    return box;
}

ZoneItem *placeZone(QGraphicsScene *scene, const QRectF &place, bool toFind, const QString &word,
                    const std::function<void(const QRectF &)> &moved) {
    auto *zone = new ZoneItem(place, toFind, 0);
    zone->setLabel(word);
    // The callback holds its own copy of moved and reads the place when the change occurs, not
    // when the zone is made.
    zone->setOnChanged([zone, moved] { moved(zone->place()); });
    // The scene owns the zone from here on; the returned pointer is for the caller's use, not for
    // deletion.
    scene->addItem(zone);
    return zone;
}

} // namespace EditorFrame
