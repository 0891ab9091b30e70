/*
 * Joins the clicked pieces into one text and compares it with the target word. placed_ keeps the
 * click order, which is also the slot order, and built_ grows beside it, so allHome() clears both.
 * One recursive search serves rightOrder() and wrongOrder() without touching that state.
 */
#include "orderingmodel.h"

OrderingModel::OrderingModel(QStringList letters, QString target, int slotCount)
    : letters_(std::move(letters)), target_(std::move(target)), slots_(slotCount) {}

OrderingModel::Move OrderingModel::click(int piece) {
    // Once the answer is judged right, a click on whichever piece clears the row.
    if (isPlaced(piece) || button_ == AnswerButton::GoOn) {
        allHome();
        return Move::AllHome;
    }
    placed_.append(piece);
    built_ += letters_.at(piece);
    button_ = isFull() ? AnswerButton::Judge : AnswerButton::Hidden;
    return Move::Placed;
}

ChoiceModel::Press OrderingModel::press() {
    return pressAnswerButton(
        button_, [this] { allHome(); }, [this] { return built_ == target_; });
}

void OrderingModel::allHome() {
    placed_.clear();
    built_.clear();
    button_ = AnswerButton::Hidden;
}

QString OrderingModel::buildOf(const QList<int> &order) const {
    QString text;
    for (const int piece : order) {
        text += letters_.at(piece);
    }
    return text;
}

// With the pieces "ma", "" and "tin", two slots and the target "matin", the right search rejects
// 0, 1 and finds 0, 2, while the wrong search stops at 0, 1. With fewer pieces than slots no row
// is ever full and the result is false.
bool OrderingModel::search(QList<int> &order, bool right) const {
    const QString built = buildOf(order);
    if (order.size() == slots_) {
        return (built == target_) == right;
    }
    // A right answer can only grow from the beginning of the word.
    if (right && !target_.startsWith(built)) {
        return false;
    }
    for (int piece = 0; piece < pieces(); ++piece) {
        if (!order.contains(piece)) {
            order.append(piece);
            if (search(order, right)) {
                return true;
            }
            order.removeLast();
        }
    }
    return false;
}

QList<int> OrderingModel::rightOrder() const {
    QList<int> order;
    return search(order, true) ? order : QList<int>();
}

QList<int> OrderingModel::wrongOrder() const {
    QList<int> order;
    return search(order, false) ? order : QList<int>();
}
