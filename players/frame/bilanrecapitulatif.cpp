/*
 * Shows an exercise's results record in a window of fixed size and prints it. The record stays
 * whole in record_; the scroll bar and the check boxes go through redraw(), which derives the
 * shown text, sets the scroll range and hands text and first line to the view. The view wraps the
 * text into pieces when it paints and keeps them until the text or its size changes. Printing asks
 * for the learner's name, then adds a heading to record_ itself, so the window shows it too.
 */
#include "bilanrecapitulatif.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "keyfile.h"
#include "nom.h"
#include "palette.h"
#include "picturebox.h"
#include "pictures.h"
#include "playerstate.h"
#include "recordprinter.h"
#include "resultsrecord.h"
#include "twipsstage.h"

#include <array>
#include <QCheckBox>
#include <QDate>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Draws the record from a first line, wrapped to its width (AfficheBilan).
class RecordView : public QWidget {
public:
    explicit RecordView(QWidget *parent) : QWidget(parent) {
        setAutoFillBackground(true);
        DesignControls::setBackground(this, Qt::white);
    }
    // Scrolling passes the same text with another first line, so the pieces are kept and only a
    // repaint is asked for. Emptying pieces_ is what makes paintEvent cut the text again.
    void show(const QString &text, int firstLine) {
        if (text != text_) {
            text_ = text;
            pieces_.clear();
        }
        firstLine_ = firstLine;
        update();
    }

protected:
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        // The pieces were wrapped for the old width.
        pieces_.clear();
    }

    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        // The record is cut into lines once for each text and width, not at each paint.
        if (pieces_.isEmpty()) {
            // The order matters: measure picks the font at bold plus twice large, so plain is 0,
            // bold 1, large 2 and large bold 3.
            const std::array<QFontMetricsF, 4> metrics = {
                QFontMetricsF(fontFor({false, false, 0})), QFontMetricsF(fontFor({true, false, 0})),
                QFontMetricsF(fontFor({false, true, 0})), QFontMetricsF(fontFor({true, true, 0}))};
            const auto measure = [&metrics](const QString &piece, const ResultsRecord::Look &look) {
                return metrics[std::size_t(look.bold) + 2 * std::size_t(look.large)]
                    .horizontalAdvance(piece);
            };
            pieces_ = ResultsRecord::pieces(text_, width() - 4.0, measure);
        }
        double y = 2;
        int counter = 0;
        for (const ResultsRecord::Piece &piece : std::as_const(pieces_)) {
            ++counter;
            // Lines count from 1, and an empty piece counts as one although it is not drawn and
            // takes no height. With firstLine_ at 3, the first two pieces are passed over.
            if (counter < firstLine_ || piece.text.isEmpty()) {
                continue;
            }
            const QFont font = fontFor(piece.look);
            const QFontMetricsF metrics(font);
            painter.setFont(font);
            painter.setPen(Palette::couleur(piece.look.colour));
            painter.drawText(QPointF(2, y + metrics.ascent()), piece.text);
            y += metrics.height();
            if (y > height()) {
                break;
            }
        }
    }

private:
    static QFont fontFor(const ResultsRecord::Look &look) {
        return TwipsStage::program().font(QStringLiteral("Arial"), look.large ? 11 : 9, look.bold);
    }

    QString text_;
    QList<ResultsRecord::Piece> pieces_;
    int firstLine_ = 1;
};

} // namespace

BilanRecapitulatif::BilanRecapitulatif(PlayerState &state, const QString &record,
                                       const QString &suffix, QWidget *parent)
    : CentredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      state_(state), record_(record) {
    setObjectName(QStringLiteral("BilanRécapitulatif"));
    setWindowTitle(QStringLiteral("Bilan - ") + suffix);
    const TwipsStage &stage = TwipsStage::program();
    stage.resize(this, {9135, 5895});
    setFixedSize(size());
    setFont(stage.font(QStringLiteral("MS Sans Serif"), 8.25, true));

    Support_BilanGeneral = new RecordView(this);
    Support_BilanGeneral->setObjectName(QStringLiteral("Support_BilanGénéral"));
    stage.place(Support_BilanGeneral, {90, 120, 8565, 4935});
    Defilement_bilan = new QScrollBar(Qt::Vertical, this);
    Defilement_bilan->setObjectName(QStringLiteral("Défilement_bilan"));
    stage.place(Defilement_bilan, {8730, 120, 285, 4845});
    Defilement_bilan->setMinimum(1);

    auto *options = new QFrame(this);
    options->setObjectName(QStringLiteral("Support_imprimer"));
    options->setAutoFillBackground(true);
    DesignControls::setBackground(options, Qt::white);
    stage.place(options, {2430, 5280, 5685, 435});
    Coche_BilanAllege = new QCheckBox(QStringLiteral("Abrégé"), options);
    Coche_BilanAllege->setObjectName(QStringLiteral("Coche_BilanAllégé"));
    stage.place(Coche_BilanAllege, {90, 90, 855, 255});
    Coche_impressionCouleur = new QCheckBox(QStringLiteral("En couleur"), options);
    Coche_impressionCouleur->setObjectName(QStringLiteral("Coche_impressionCouleur"));
    stage.place(Coche_impressionCouleur, {1170, 90, 1095, 255});
    Coche_impressionCouleur->setChecked(true);
    Option_taille[0] = new QRadioButton(QStringLiteral("21x29.7"), options);
    stage.place(Option_taille[0], {2340, 90, 945, 285});
    Option_taille[1] = new QRadioButton(QStringLiteral("Cahier écolier"), options);
    stage.place(Option_taille[1], {3330, 90, 1275, 285});
    // The two buttons share a parent, so Qt keeps one of them checked at a time and imprimer()
    // needs to test only the first.
    Option_taille[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        Option_taille[i]->setObjectName(
            DesignControls::arrayName(QStringLiteral("Option_taille"), i));
    }
    btn_imprimerBilan = new QPushButton(QStringLiteral("&Imprimer"), options);
    btn_imprimerBilan->setObjectName(QStringLiteral("btn_imprimerBilan"));
    stage.place(btn_imprimerBilan, {4680, 60, 915, 315});
    btn_imprimerBilan->setStyleSheet(QStringLiteral("background: #ffffc0;"));

    Etiqu_note = new QLabel(this);
    Etiqu_note->setObjectName(QStringLiteral("Etiqu_note"));
    stage.place(Etiqu_note, {90, 5310, 2265, 375});
    stage.setFont(Etiqu_note, QStringLiteral("MS Sans Serif"), 13.5, true);
    QPalette grey = Etiqu_note->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    Etiqu_note->setPalette(grey);
    Etiqu_note->setText(ResultsRecord::scoreCaption(record_));

    btn_terminer = DesignControls::picture(this, QStringLiteral("btn_terminer"),
                                           {8370, 5220, 630, 570}, Bitmap::BigCross);
    btn_terminer->setToolTip(QStringLiteral("Terminer"));
    // The player's own button picture when it has one; our large cross else.
    btn_terminer->setImageFile(state_.ressource(QStringLiteral("btn_ab_r.bmp")));

    // Connected after the controls have their starting values, so building the window draws the
    // record once, through the last redraw().
    connect(Defilement_bilan, &QScrollBar::valueChanged, this, &BilanRecapitulatif::redraw);
    for (QCheckBox *box : {Coche_BilanAllege, Coche_impressionCouleur}) {
        connect(box, &QCheckBox::toggled, this, [this] {
            // Either box can change the number of lines, so the view goes back to the top.
            // setValue emits nothing when the bar is already at 1, hence the explicit redraw().
            Defilement_bilan->setValue(1);
            redraw();
        });
    }
    connect(btn_imprimerBilan, &QPushButton::clicked, this, &BilanRecapitulatif::imprimer);
    connect(btn_terminer, &ClickLabel::clicked, this, &QDialog::accept);
    redraw();
}

QString BilanRecapitulatif::shownRecord() const {
    // Works on a copy: record_ keeps its full text and colours, so changing a box back restores
    // them.
    QString text = record_;
    if (Coche_BilanAllege->isChecked()) {
        text = ResultsRecord::BilanAbrege(text);
    }
    if (!Coche_impressionCouleur->isChecked()) {
        text = ResultsRecord::OteCouleurs(text);
    }
    return text;
}

void BilanRecapitulatif::redraw() {
    const QString text = shownRecord();
    // The maximum is set before the value is read: a shorter text can pull the value down, say
    // from 40 to 12, which runs redraw() once more from inside, and the view must get a value
    // within the new range.
    Defilement_bilan->setMaximum(ResultsRecord::CompteLignes(text));
    // The member is a plain QWidget because RecordView is known only in this file; the cast holds
    // because the constructor stores a RecordView there.
    static_cast<RecordView *>(Support_BilanGeneral)->show(text, Defilement_bilan->value());
}

void BilanRecapitulatif::imprimer() {
    Nom nom(state_.learnerName, this);
    nom.exec();
    // Without a name nothing is printed, and neither the record nor the learner changes.
    if (!nom.name()) {
        return;
    }
    state_.learnerName = *nom.name();
    // The heading goes into record_ before the text is derived, so what is printed is what
    // redraw() has just shown.
    record_ = ResultsRecord::withHeading(record_, QDate::currentDate(), state_.learnerName);
    redraw();
    const double width = Option_taille[0]->isChecked() ? 190 : 145;
    Q_EMIT printed(RecordPrinter::print(state_.learnerName, shownRecord(), width));
}
