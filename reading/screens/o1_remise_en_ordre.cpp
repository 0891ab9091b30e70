#include "o1_remise_en_ordre.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "pictures.h"
#include "randomsource.h"
#include "richtextbox.h"
#include "services.h"
#include "twipsstage.h"
#include "wordhelpers.h"
#include "wordmarks.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr int kSlotTop = 4200;
constexpr int kRowTop = 5400;
constexpr int kHeight = 735;
constexpr int kSlotGap = 20;
constexpr int kRowGap = 50;

QString wordOf(const QString &payload) {
    return payload.section(u' ', 0, 0);
}

// Every blank a "." and the whole cut at the dots: the word's pieces come first.
QStringList piecesOf(const QString &payload) {
    return QString(payload).replace(u' ', u'.').split(u'.');
}

} // namespace

QString O1_remise_en_ordre::refusal(const LessonLine &line) {
    const QStringList pieces = piecesOf(line.payload);
    if (RetireBalises(line.payload).isEmpty()) {
        return QStringLiteral("Il manque le mot dont on remet les syllabes en ordre.");
    }
    if (pieces.size() < 2) {
        return QStringLiteral("Il faut au moins deux syllabes pour les mélanger.");
    }
    if (pieces.size() > kPieces) {
        return QStringLiteral("Il y a plus de neuf syllabes : l'écran n'a que neuf cases.");
    }
    const QStringList syllables = wordOf(line.payload).split(u'.');
    if (!std::all_of(syllables.begin(), syllables.end(),
                     [](const QString &syllable) { return syllable.startsWith(u'['); })) {
        return QStringLiteral("Chaque syllabe du mot doit être entre crochets, comme "
                              "[ba].[teau] : sinon le mot ne peut jamais être refait.");
    }
    return {};
}

QStringList O1_remise_en_ordre::pictureStems(const LessonLine &line) {
    return {WordMarks::stem(wordOf(line.payload))};
}

O1_remise_en_ordre::O1_remise_en_ordre(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("O1_remise_en_ordre"), parent) {
    // Under the row of pieces.
    placeOk(6300);
    const QString word = wordOf(line().payload);
    lastTarget_ = static_cast<int>(word.count(u'.'));
    Illustration = illustration(QStringLiteral("Illustration"),
                                {centredLeft(kFrame), 1020, kFrame, kFrame}, WordMarks::stem(word));
    const QStringList pieces = piecesOf(line().payload);
    QStringList letters;
    QList<int> widths;
    int widest = 0;
    for (int i = 0; i < kPieces; ++i) {
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {0, kRowTop, 0, kHeight});
        boxes[i]->hide();
        connect(boxes[i], &RichTextBox::clicked, this, [this, i] { clickPiece(i); });
        dest[i] = new QLabel(this);
        dest[i]->setObjectName(DesignControls::arrayName(QStringLiteral("dest"), i));
        dest[i]->hide();
    }
    for (int i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        pieces_.append(WordMarks::withoutBrackets(piece));
        letters.append(piece.startsWith(u'[') ? WordMarks::letters(pieces_.last()) : QString());
        const QString measured = WordMarks::letters(pieces_.last());
        // As wide as the piece in either font, with the margins of every word box.
        const int width =
            std::max(RichTextBox::widthFor(measured, QStringLiteral("Arial"), sizes_.points),
                     RichTextBox::widthFor(measured, QStringLiteral("habits"), sizes_.points));
        widths.append(width);
        widest = std::max(widest, width);
        boxes[i]->setBorder(true);
        boxes[i]->setProperty("Tag", letters.last());
    }
    model_ = OrderingModel(letters, RetireBalises(word), lastTarget_ + 1);
    const TwipsStage &stage = TwipsStage::program();
    // The slots the word needs, all as wide as the widest piece.
    int left = (kInnerSize.width() - ((lastTarget_ + 1) * widest + lastTarget_ * kSlotGap)) / 2;
    for (int i = 0; i <= lastTarget_; ++i) {
        stage.place(dest[i], {left, kSlotTop, widest, kHeight});
        left += widest + kSlotGap;
    }
    // The pieces in a shuffled row, never in their natural order.
    const QString order =
        PermutationAleatoire(static_cast<int>(pieces.size()) - 1, Services::random());
    int total = 0;
    for (const int width : std::as_const(widths)) {
        total += width;
    }
    left = (kInnerSize.width() - (total + (int(pieces.size()) - 1) * kRowGap)) / 2;
    homes_.resize(pieces.size());
    for (int k = 0; k < pieces.size(); ++k) {
        const int i = order.mid(2 * k, 2).toInt();
        homes_[i] = QPoint(left, kRowTop);
        stage.place(boxes[i], {left, kRowTop, widths.at(i), kHeight});
        left += widths.at(i) + kRowGap;
    }
    for (int i = 0; i < pieces.size(); ++i) {
        writeWord(boxes[i], pieces_.at(i), line().display, sizes_);
        boxes[i]->show();
    }
    connect(Btn_Ok, &ClickLabel::clicked, this, &O1_remise_en_ordre::clickOk);
    focusSink();
}

void O1_remise_en_ordre::clickPiece(int index) {
    if (model_.click(index) == OrderingModel::Move::AllHome) {
        sendAllHome();
    } else {
        const QRect slot = TwipsStage::twipsOf(dest[model_.slotOf(index)]);
        boxes[index]->hide();
        QCoreApplication::processEvents();
        TwipsStage::program().move(boxes[index], slot.topLeft());
        QCoreApplication::processEvents();
        boxes[index]->show();
    }
    focusSink();
    showButton();
}

void O1_remise_en_ordre::showButton() {
    const bool full = model_.button() == AnswerButton::Judge;
    for (int i = 0; i < pieces_.size(); ++i) {
        boxes[i]->setEnabled(!full || model_.isPlaced(i));
    }
    if (full) {
        showOk(AnswerButton::Judge, Bitmap::ThumbsUp);
    } else {
        showOk(AnswerButton::Hidden);
    }
}

void O1_remise_en_ordre::sendAllHome() {
    for (int i = 0; i < pieces_.size(); ++i) {
        TwipsStage::program().move(boxes[i], homes_.at(i));
        boxes[i]->setEnabled(true);
    }
}

void O1_remise_en_ordre::clickOk() {
    switch (model_.press()) {
    case ChoiceModel::Press::Nothing:
        return;
    case ChoiceModel::Press::Finished:
        finish();
        return;
    case ChoiceModel::Press::Cleared:
        sendAllHome();
        showButton();
        return;
    case ChoiceModel::Press::Wrong:
        showOk(AnswerButton::TryAgain, Bitmap::RedCross, QStringLiteral("corrige"));
        verdict(false);
        return;
    case ChoiceModel::Press::Right:
        showAssembled();
        showOk(AnswerButton::GoOn, Bitmap::GreenTick, QStringLiteral("suite"));
        verdict(true);
        return;
    }
}

void O1_remise_en_ordre::showAssembled() {
    const TwipsStage &stage = TwipsStage::program();
    const WordSizes plain{28, 28};
    int sum = 0;
    for (int i = 0; i <= lastTarget_; ++i) {
        sum += TwipsStage::twipsOf(boxes[i]).width();
    }
    const int top = TwipsStage::twipsOf(dest[0]).top();
    stage.move(boxes[0], {(kInnerSize.width() - sum) / 2, top});
    writeWord(boxes[0], pieces_.at(0), LessonLine::Display::Plain, plain);
    for (int i = 1; i < pieces_.size(); ++i) {
        boxes[i]->hide();
        if (!boxes[i]->property("Tag").toString().isEmpty()) {
            const QRect previous = TwipsStage::twipsOf(boxes[i - 1]);
            stage.move(boxes[i], {previous.left() + previous.width() + kSlotGap, top});
            writeWord(boxes[i], pieces_.at(i), LessonLine::Display::Plain, plain);
            boxes[i]->show();
        }
    }
}

QList<QWidget *> O1_remise_en_ordre::rightAnswer() const {
    return controlsAt(boxes, model_.rightOrder());
}

QList<QWidget *> O1_remise_en_ordre::wrongAnswer() const {
    return controlsAt(boxes, model_.wrongOrder());
}
