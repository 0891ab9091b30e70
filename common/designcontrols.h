#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class ClickLabel;
class PictureBox;
class QWidget;

// How a label of the design looks: its font, colours, alignment and border.
struct TextLook {
    QString family = QStringLiteral("Arial");
    double points = 8.25;
    bool bold = false;
    QColor colour = Qt::black;
    bool centred = true;
    bool border = false;
    QColor background = Qt::white;
};

// Builds the design's controls on the program's twips stage, named as the design
// names them (a member of a control array as "Name(index)"). A caption in a
// symbol font ("Wingdings", "Webdings") is drawn with its Unicode twin.
namespace DesignControls {

// The highlight of a chosen box or proposal (15782080: red 192, green 208, blue 240).
inline const QColor kHighlight = QColor(192, 208, 240);

ClickLabel *label(QWidget *parent, const QString &name, const QRect &twips, const QString &caption,
                  const TextLook &look);
PictureBox *picture(QWidget *parent, const QString &name, const QRect &twips, int bitmap = 0);
// Gives a label its caption, translating symbol characters of its design font.
void setCaption(ClickLabel *label, const QString &caption);
// Shows the whole caption of a one-line label of the look: written smaller, down
// to the smallest size, until it fits the label's width; still too long, it is
// wrapped over as many lines as it needs, the label growing downwards.
void fitCaption(ClickLabel *label, const TextLook &look, double smallest);
void setBackground(QWidget *widget, const QColor &colour);
QColor background(const QWidget *widget);
QString arrayName(const QString &name, int index);

} // namespace DesignControls
