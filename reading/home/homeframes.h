#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class ClickLabel;
class QFrame;
class QWidget;

// What the frames of the home window share: their size, white look and the
// boxed quit cross.
namespace HomeFrames {

inline constexpr QSize kFrameSize{4875, 3315};

// Makes the frame a white, borderless, hidden home frame of the design's size.
void setUp(QFrame *frame, const QString &name);
// The boxed cross in the symbol font, with its tool tip.
ClickLabel *cross(QWidget *parent, const QString &name, const QRect &twips, const QString &toolTip);
// A centred "Arial" label with a sound tag (played when it is clicked).
ClickLabel *taggedLabel(QWidget *parent, int index, const QRect &twips, const QString &caption,
                        const QString &tag, double points = 14.25);

} // namespace HomeFrames
