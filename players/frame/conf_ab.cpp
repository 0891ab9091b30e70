/*
 * Builds a modal yes/no question without a caption bar, its controls placed in twips, and keeps
 * the answer for the caller. A click on either picture or on the word below it goes through
 * answerWith, which stores the choice and then closes the dialog. Both answers close it with
 * accept, so the caller has to read abandons() and not the dialog's result. Escape counts as yes,
 * while a close that bypasses answerWith leaves the initial no.
 */
#include "conf_ab.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "pictures.h"
#include "twipsstage.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// The picture of leaving: the arrow that goes out.
constexpr int kLeavePicture = 120;

// The red cross (the lines Ligne1 and Ligne2) over the "no" picture.
class RedCross : public QWidget {
public:
    explicit RedCross(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Ligne1"));
        // The cross lies over the whole "no" picture, so clicks must pass through it to reach
        // btn_annuler.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        TwipsStage::program().place(this, {360, 630, 720, 630});
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The stroke grows with the scaled window but stays at least 2 pixels thick: a width of 48
        // gives 2, a width of 72 gives 3.
        painter.setPen(QPen(Qt::red, std::max(2, width() / 24), Qt::SolidLine, Qt::RoundCap));
        const QRect area = rect().adjusted(1, 1, -1, -1);
        // From (360, 630) to (1080, 1260) and from (990, 630) to (360, 1260) in twips.
        painter.drawLine(area.topLeft(), area.bottomRight());
        // The second stroke starts at seven eighths of the width: 48 pixels give 48 * 630 / 720 =
        // 42. Multiplying first matters, since 630 / 720 alone is 0 in integers.
        painter.drawLine(QPoint(area.left() + area.width() * 630 / 720, area.top()),
                         area.bottomLeft());
    }
};

} // namespace

conf_ab::conf_ab(QWidget *parent) : CentredDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("conf_ab"));
    setModal(true);
    const TwipsStage &stage = TwipsStage::program();
    stage.resize(this, {2715, 1860});
    setFixedSize(size());
    setAutoFillBackground(true);
    DesignControls::setBackground(this, Qt::white);

    TextLook big;
    big.family = QStringLiteral("MS Sans Serif");
    big.points = 13.5;
    big.bold = true;
    Etiqu = DesignControls::label(this, DesignControls::arrayName(QStringLiteral("Etiqu"), 0),
                                  {180, 90, 2445, 375}, QStringLiteral("ABANDONNER ?"), big);
    btn_annuler = DesignControls::picture(this, QStringLiteral("btn_annuler"), {450, 720, 540, 480},
                                          kLeavePicture);
    // The number is taken from the first picture, which must therefore exist already, so that the
    // two stay identical.
    btn_abandonner = DesignControls::picture(this, QStringLiteral("btn_abandonner"),
                                             {1710, 720, 540, 480}, btn_annuler->bitmapNumber());
    Etiqu_annuler = DesignControls::label(this, QStringLiteral("Etiqu_annuler"),
                                          {360, 1260, 735, 375}, QStringLiteral("NON"), big);
    Etiqu_abandonner = DesignControls::label(this, QStringLiteral("Etiqu_abandonner"),
                                             {1620, 1260, 735, 375}, QStringLiteral("OUI"), big);
    (new RedCross(this))->raise();
    const QCursor hand = Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE"));
    for (ClickLabel *control :
         {static_cast<ClickLabel *>(btn_annuler), static_cast<ClickLabel *>(btn_abandonner),
          Etiqu_annuler, Etiqu_abandonner}) {
        control->setCursor(hand);
    }
    connect(btn_annuler, &ClickLabel::clicked, this, [this] { answerWith(false); });
    connect(Etiqu_annuler, &ClickLabel::clicked, this, [this] { answerWith(false); });
    connect(btn_abandonner, &ClickLabel::clicked, this, [this] { answerWith(true); });
    connect(Etiqu_abandonner, &ClickLabel::clicked, this, [this] { answerWith(true); });
}

void conf_ab::answerWith(bool abandons) {
    // Stored before accept(), so that whatever runs on closing already sees the answer.
    abandons_ = abandons;
    accept();
}

void conf_ab::keyPressEvent(QKeyEvent *event) {
    // Caught before QDialog, whose own handling of Escape would reject the dialog and leave the
    // answer at no.
    if (event->key() == Qt::Key_Escape) {
        answerWith(true);
        return;
    }
    QDialog::keyPressEvent(event);
}

void conf_ab::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    // A window without caption: a thin border shows its edge.
    QPainter painter(this);
    painter.setPen(QPen(Qt::gray, 1));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle it is given,
    // hence the one pixel taken off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
