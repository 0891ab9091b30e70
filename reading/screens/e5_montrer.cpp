#include "e5_montrer.h"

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
constexpr int kBoxTop = 4620;
constexpr QSize kDesignBox{915, 975};
constexpr int kGap = 100;
} // namespace

QString E5_montrer::shortened(const QString &payload) {
    QString kept = payload;
    if (CompteOccurrences(kept, QStringLiteral(" ")) > 7) {
        kept.truncate(kept.lastIndexOf(u' '));
    }
    while (CompteOccurrences(kept, QStringLiteral(" ")) > 9) {
        kept.truncate(kept.lastIndexOf(u' '));
    }
    return kept;
}

QString E5_montrer::refusal(const LessonLine &line) {
    if (RetireBalises(line.payload).isEmpty()) {
        return QStringLiteral("Il manque les mots à montrer.");
    }
    return {};
}

E5_montrer::E5_montrer(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("E5_montrer"), parent) {
    setQuit(Quit::AtOnce);
    placeOk(5940);
    Illustration =
        illustration(QStringLiteral("Illustration"), {centredLeft(kFrame), 960, kFrame, kFrame},
                     wordStem(line().payload));
    const QStringList words = shortened(line().payload).split(u' ');
    QList<int> widths;
    int total = 0;
    for (int i = 0; i < kBoxes; ++i) {
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {0, kBoxTop, kDesignBox.width(), kDesignBox.height()});
        boxes[i]->hide();
        connect(boxes[i], &RichTextBox::clicked, this, [this, i] { clickBox(i); });
    }
    for (int i = 0; i < words.size(); ++i) {
        QString shown = words.at(i);
        shown.remove(u'[').remove(u']');
        words_.append(shown);
        int width = kDesignBox.width();
        if (!words.at(i).isEmpty()) {
            RichTextBox *box = boxes[i];
            box->setBorder(true);
            box->show();
            const bool toShow = words.at(i).startsWith(u'[');
            box->setProperty("Tag", toShow ? QStringLiteral("1") : QString());
            // Each marked word is one the child must show.
            toShow_ += toShow ? 1 : 0;
            QString measured = shown;
            measured.remove(u'{').remove(u'}');
            width = std::max(measure(measured, QStringLiteral("Arial"), 36),
                             measure(measured, QStringLiteral("Habits"), 36)) +
                    200;
        }
        widths.append(width);
        total += width + kGap;
    }
    int left = (kInnerSize.width() - total) / 2;
    for (int i = 0; i < words.size(); ++i) {
        TwipsStage::program().place(boxes[i], {left, kBoxTop, widths.at(i), kDesignBox.height()});
        left += widths.at(i) + kGap;
    }
    writeWords(false);
    connect(Btn_Ok, &ClickLabel::clicked, this, &E5_montrer::clickOk);
    focusSink();
}

void E5_montrer::writeWords(bool plainly) {
    const QString &option = line().option;
    for (int i = 0; i < words_.size(); ++i) {
        if (words_.at(i).isEmpty()) {
            continue;
        }
        if (plainly || option.isEmpty()) {
            AfficheMot(words_.at(i), boxes[i], QStringLiteral("arial"), 36, true);
        } else if (option == QLatin1String("h")) {
            AfficheMot(words_.at(i), boxes[i], QStringLiteral("habits"), 36, false);
        } else if (option == QLatin1String("k")) {
            AfficheMot(MasqueLettres(words_.at(i)), boxes[i], QStringLiteral("arial"), 24, false);
        }
    }
}

QList<RichTextBox *> E5_montrer::wordBoxes() const {
    return {boxes.begin(), boxes.begin() + words_.size()};
}

void E5_montrer::clickBox(int index) {
    toggleHighlight(boxes[index]);
    focusSink();
    if (countHighlighted(wordBoxes()) == toShow_) {
        setOk(100, QString());
        placeOk(5940);
        Btn_Ok->show();
    } else {
        Btn_Ok->hide();
    }
}

void E5_montrer::clickOk() {
    judgeChoice(
        wordBoxes(),
        [](const RichTextBox *box) {
            return box->property("Tag").toString() == QLatin1String("1");
        },
        [this] {
            if (!line().option.isEmpty()) {
                writeWords(true);
            }
        });
}
