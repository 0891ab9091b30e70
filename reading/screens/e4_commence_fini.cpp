#include "e4_commence_fini.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "richtextbox.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"

#include <QLabel>

namespace {
constexpr int kFrame = 3000;
constexpr QSize kWordBox{3795, 735};
constexpr int kBoxTop = 4980;
} // namespace

QString E4_commence_fini::refusal(const LessonLine &line) {
    const QStringList words = line.payload.split(u' ');
    for (int i = 0; i < kWords; ++i) {
        if (i >= words.size() || RetireBalises(words.at(i)).isEmpty()) {
            return QStringLiteral("Il faut trois mots séparés par une espace.");
        }
    }
    return {};
}

E4_commence_fini::E4_commence_fini(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("E4_commence_fini"), parent) {
    setOk(120, QString());
    placeOk(6480);
    const QStringList words = line().payload.split(u' ');
    const std::array<int, kWords> frameLefts = {500, kInnerSize.width() / 2 - kFrame / 2,
                                                kInnerSize.width() - kFrame - 500};
    for (int i = 0; i < kWords; ++i) {
        const QString &word = words.at(i);
        const QRect frame(frameLefts[i], 1680, kFrame, kFrame);
        Illustration[i] = illustration(DesignControls::arrayName(QStringLiteral("Illustration"), i),
                                       frame, wordStem(word));
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {frame.left() + (frame.width() - kWordBox.width()) / 2, kBoxTop,
                            kWordBox.width(), kWordBox.height()});
        const bool isRight = word.startsWith(u'[');
        boxes[i]->setProperty("Tag", isRight);
        // Only the words on the screen count: a right word must be one the child can choose.
        rightWords_ += isRight ? 1 : 0;
        words_[i] = word;
        words_[i].remove(u'[').remove(u']').replace(u'.', u' ');
        connect(boxes[i], &RichTextBox::clicked, this, [this, i] { clickBox(i); });
    }
    writeWords(false);
    connect(Btn_Ok, &ClickLabel::clicked, this, &E4_commence_fini::clickOk);
    focusSink();
}

void E4_commence_fini::writeWords(bool plainly) {
    const QString &option = line().option;
    for (int i = 0; i < kWords; ++i) {
        if (plainly || option.isEmpty()) {
            AfficheMot(words_[i], boxes[i], QStringLiteral("Arial"), 28, true);
        } else if (option == QLatin1String("h")) {
            AfficheMot(words_[i], boxes[i], QStringLiteral("habits"), 28, false);
        } else if (option == QLatin1String("k")) {
            AfficheMot(MasqueLettres(words_[i]), boxes[i], QStringLiteral("Arial"), 28, false);
        }
    }
}

void E4_commence_fini::clickBox(int index) {
    if (okTag() == QLatin1String("suite")) {
        finish();
        return;
    }
    toggleHighlight(boxes[index]);
    focusSink();
    if (countHighlighted(wordBoxes()) == rightWords_) {
        setOk(100, QString());
        Btn_Ok->show();
    } else {
        Btn_Ok->hide();
    }
}

QList<RichTextBox *> E4_commence_fini::wordBoxes() const {
    return {boxes.begin(), boxes.end()};
}

void E4_commence_fini::clickOk() {
    judgeChoice(
        wordBoxes(), [](const RichTextBox *box) { return box->property("Tag").toBool(); },
        [this] {
            if (!line().option.isEmpty()) {
                writeWords(true);
            }
        });
}
