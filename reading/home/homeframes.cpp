/*
 * Gives the home frames a common look by passing fixed fonts and sizes to DesignControls; the
 * labels come back unconnected, so the caller wires their clicks.
 */
#include "homeframes.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "twipsstage.h"

#include <QFrame>

namespace HomeFrames {

void setUp(QFrame *frame, const QString &name) {
    frame->setObjectName(name);
    TwipsStage::program().place(frame, QRect(QPoint(0, 0), kFrameSize));
    // A child widget does not fill its own background by default, so without this the white would
    // not show.
    frame->setAutoFillBackground(true);
    DesignControls::setBackground(frame, Qt::white);
    // Frames set up here share one place at the top left, so each starts hidden until its owner
    // shows it.
    frame->hide();
}

ClickLabel *cross(QWidget *parent, const QString &name, const QRect &twips,
                  const QString &toolTip) {
    TextLook look;
    look.family = QStringLiteral("Wingdings");
    look.points = 20.25;
    ClickLabel *label = DesignControls::label(parent, name, twips, QStringLiteral("x"), look);
    label->setToolTip(toolTip);
    return label;
}

ClickLabel *taggedLabel(QWidget *parent, int index, const QRect &twips, const QString &caption,
                        const QString &tag, double points) {
    TextLook look;
    look.points = points;
    ClickLabel *label = DesignControls::label(
        parent, DesignControls::arrayName(QStringLiteral("Label1"), index), twips, caption, look);
    // Kept as a dynamic property, so a click handler can read it from the label itself.
    label->setProperty("Tag", tag);
    return label;
}

} // namespace HomeFrames
