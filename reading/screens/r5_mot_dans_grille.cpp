/*
 * Runs the exercise in which a word is hidden in a square grid of letters. refusal() screens the
 * line first, because the constructor takes its first word as the target and the following ones as
 * fillers. The constructor creates the labels, then the model, then copies the model's letters
 * into the labels. From then on a click changes the model first, and the colours and the OK button
 * follow from its state. The labels and the model share one cell numbering, row by row.
 */
#include "r5_mot_dans_grille.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "pictures.h"
#include "richtextbox.h"
#include "services.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"
#include "wordmarks.h"

#include <QLabel>

namespace {

constexpr QPoint kFirstCell{3480, 1200};
constexpr int kCell = 675;
constexpr QRect kFramePlace{500, 1320, 2505, 2505};
constexpr QRect kModelPlace{375, 4020, 2715, 435};
constexpr int kGrid = 12;
constexpr int kGridWithModel = 10;
// A marked cell (red 175, green 208, blue 144).
const QColor kMarked(175, 208, 144);

QString targetOf(const LessonLine &line) {
    return RetireBalises(line.words().value(0));
}

// Both refusal() and the constructor take the size from here, so a word is checked against the
// grid that is really built.
int gridSizeOf(const LessonLine &line) {
    return line.display == LessonLine::Display::Model ? kGridWithModel : kGrid;
}

} // namespace

QString R5_Mot_dans_grille::refusal(const LessonLine &line) {
    const QString target = targetOf(line);
    if (target.isEmpty()) {
        return QStringLiteral("Il manque le mot à cacher dans la grille.");
    }
    // The length counts the word without its marks. A word of 11 letters passes in the grid of 12
    // but is refused when the written model is shown, as that grid has 10 cells a row.
    if (target.size() > gridSizeOf(line)) {
        return QStringLiteral("Le mot « %1 » a plus de lettres que la grille n'a de cases en "
                              "largeur (%2).")
            .arg(target)
            .arg(gridSizeOf(line));
    }
    if (GridModel::usableFillers(line.words().mid(1)).isEmpty()) {
        return QStringLiteral("Il manque les mots dont les lettres remplissent la grille.");
    }
    return {};
}

QStringList R5_Mot_dans_grille::pictureStems(const LessonLine &line) {
    return {SansAccents(targetOf(line))};
}

R5_Mot_dans_grille::R5_Mot_dans_grille(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("R5_Mot_dans_grille"), parent) {
    setButtonTags({}, QStringLiteral("faux"));
    const QStringList words = line().words();
    const int size = gridSizeOf(line());
    writtenModel = wordBox(QStringLiteral("RichTextBox"), kModelPlace);
    writtenModel->hide();
    if (line().display == LessonLine::Display::Model) {
        // The raw word is written here, marks included, whereas the grid hides the stripped one
        // from targetOf().
        AfficheMot(words.first(), writtenModel, QStringLiteral("Arial"), 18, BracedLetters::Red);
        writtenModel->show();
    }
    // The labels must exist before the loop below, which reads Lettre at each cell of a model
    // built with the same size.
    PlaceCases(size);
    Illustration =
        illustration(QStringLiteral("Illustration"), kFramePlace, pictureStems(line()).first());
    TwipsStage::program().place(
        Btn_Ok, {kFramePlace.left() + (kFramePlace.width() - kOkSize) / 2, 5580, kOkSize, kOkSize});
    model_ = GridModel(size, targetOf(line()), words.mid(1), Services::random());
    for (int cell = 0; cell < model_.cells(); ++cell) {
        DesignControls::setCaption(Lettre.at(cell), model_.letter(cell));
        Lettre.at(cell)->setProperty("Tag",
                                     model_.isHidden(cell) ? QStringLiteral("O") : QString());
    }
    connect(Btn_Ok, &ClickLabel::clicked, this, &R5_Mot_dans_grille::clickOk);
    focusSink();
}

void R5_Mot_dans_grille::PlaceCases(int TailleGrille) {
    TextLook look;
    look.points = 26;
    look.border = true;
    const QCursor pencil = Pictures::cursor(QStringLiteral("CURSEURCRAYON"));
    for (int cell = 0; cell < TailleGrille * TailleGrille; ++cell) {
        // The remainder gives the column and the quotient the row. In a grid of 12, cell 25 is
        // column 1, row 2, so it stands at 3480 + 675 = 4155 and 1200 + 1350 = 2550.
        const QPoint place = kFirstCell + QPoint(cell % TailleGrille, cell / TailleGrille) * kCell;
        ClickLabel *label =
            DesignControls::label(this, DesignControls::arrayName(QStringLiteral("Lettre"), cell),
                                  {place, QSize(kCell, kCell)}, QString(), look);
        label->setCursor(pencil);
        connect(label, &ClickLabel::clicked, this, [this, cell] { clickCell(cell); });
        Lettre.append(label);
    }
}

void R5_Mot_dans_grille::paintCells() {
    for (int cell = 0; cell < model_.cells(); ++cell) {
        DesignControls::setBackground(Lettre.at(cell),
                                      model_.isMarked(cell) ? kMarked : QColor(Qt::white));
    }
}

void R5_Mot_dans_grille::clickCell(int cell) {
    model_.click(cell);
    paintCells();
    offer(model_.button());
    focusSink();
}

void R5_Mot_dans_grille::clickOk() {
    // The press is taken in a statement of its own so that button() is read after it; as two
    // arguments of one call their order would be unspecified.
    const ChoiceModel::Press press = model_.press();
    showPress(press, model_.button());
}

void R5_Mot_dans_grille::showCleared() {
    paintCells();
}

void R5_Mot_dans_grille::showJudged(bool right) {
    // A disabled label receives no mouse clicks, so the marks of a right answer stay as they are.
    // After a wrong one the cells remain clickable.
    if (right) {
        for (ClickLabel *cell : std::as_const(Lettre)) {
            cell->setEnabled(false);
        }
    }
}

QList<ScreenClick> R5_Mot_dans_grille::rightAnswer() const {
    return controlsAt(Lettre, model_.hiddenCells());
}

QList<ScreenClick> R5_Mot_dans_grille::wrongAnswer() const {
    return controlsAt(Lettre, model_.wrongCells());
}
