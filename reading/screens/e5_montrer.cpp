#include "e5_montrer.h"

#include "designcontrols.h"
#include "richtextbox.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"
#include "wordmarks.h"

#include <QLabel>

namespace {
constexpr int kBoxTop = 4620;
constexpr QSize kDesignBox{915, 975};
constexpr int kGap = 100;
constexpr WordSizes kSizes{36, 24};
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

QStringList E5_montrer::pictureStems(const LessonLine &line) {
    return {WordMarks::stem(line.payload)};
}

E5_montrer::E5_montrer(TilvanoContext &context, QWidget *parent)
    : ChoiceScreen(context, QStringLiteral("E5_montrer"), parent) {
    setQuit(Quit::AtOnce);
    placeOk(5940);
    Illustration = illustration(QStringLiteral("Illustration"), kCentredFrame,
                                WordMarks::stem(line().payload));
    const QStringList words = shortened(line().payload).split(u' ');
    for (int i = 0; i < kBoxes; ++i) {
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {0, kBoxTop, kDesignBox.width(), kDesignBox.height()});
        boxes[i]->hide();
        connect(boxes[i], &RichTextBox::clicked, this, [this, i] { choose(i); });
    }
    QList<int> widths;
    QList<bool> right;
    int total = 0;
    for (int i = 0; i < words.size(); ++i) {
        words_.append(WordMarks::withoutBrackets(words.at(i)));
        // Each marked word is one the child must show.
        right.append(words.at(i).startsWith(u'['));
        int width = kDesignBox.width();
        if (!words.at(i).isEmpty()) {
            RichTextBox *box = boxes[i];
            box->setBorder(true);
            box->show();
            box->setProperty("Tag", right.last() ? QStringLiteral("1") : QString());
            const QString measured = WordMarks::letters(words_.last());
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
    setChoices({boxes.begin(), boxes.begin() + words.size()}, right, ChoiceModel::Rule::RightBoxes);
    writeWords(line().display);
    focusSink();
}

void E5_montrer::writeWords(LessonLine::Display display) {
    for (int i = 0; i < words_.size(); ++i) {
        if (!words_.at(i).isEmpty()) {
            writeWord(boxes[i], words_.at(i), display, kSizes);
        }
    }
}

void E5_montrer::afterRight() {
    if (line().display != LessonLine::Display::Plain) {
        writeWords(LessonLine::Display::Plain);
    }
}
