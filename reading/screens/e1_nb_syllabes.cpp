#include "e1_nb_syllabes.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "richtextbox.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"

#include <QLabel>

namespace {
constexpr int kBoxTop = 4380;
constexpr int kBoxHeight = 735;
constexpr int kFrame = 3000;
} // namespace

QString E1_nb_syllabes::refusal(const LessonLine &line) {
    if (line.payload.trimmed().isEmpty()) {
        return QStringLiteral("Il manque le mot dont on compte les syllabes.");
    }
    if (CompteOccurrences(line.payload, QStringLiteral(" ")) >= kBoxes) {
        return QStringLiteral("Le mot a plus de six syllabes : l'écran n'a que six cases.");
    }
    return {};
}

E1_nb_syllabes::E1_nb_syllabes(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("E1_nb_syllabes"), parent) {
    setFocusSinkName(QStringLiteral("Command1"));
    placeOk(5880);
    const QString &payload = line().payload;
    QString stem = SansAccents(payload);
    stem.remove(u'{').remove(u'}').remove(u' ');
    Illustration = illustration(QStringLiteral("Illustration"),
                                {centredLeft(kFrame), 960, kFrame, kFrame}, stem);

    syllables_ = payload.split(u' ');
    int widest = 0;
    for (const QString &syllable : std::as_const(syllables_)) {
        if (!syllable.isEmpty()) {
            QString shown = syllable;
            shown.remove(u'{').remove(u'}');
            widest = std::max(widest, measure(shown, QStringLiteral("Arial"), 27.75));
        }
    }
    int left = (kInnerSize.width() - (kBoxes * widest + 240)) / 2;
    for (int i = 0; i < kBoxes; ++i) {
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {left, kBoxTop, widest + 20, kBoxHeight});
        // The boxes are empty until the answer: their border shows where to click.
        boxes[i]->setBorder(true);
        left += widest + 20 + 20;
        connect(boxes[i], &RichTextBox::clicked, this, [this, i] { clickBox(i); });
    }
    if (line().option == QLatin1String("m")) {
        showSyllables(static_cast<int>(syllables_.size()));
    }
    connect(Btn_Ok, &ClickLabel::clicked, this, &E1_nb_syllabes::clickOk);
    focusSink();
}

void E1_nb_syllabes::showSyllables(int count) {
    for (int i = 0; i < count && i < kBoxes; ++i) {
        AfficheMot(syllables_.at(i), boxes[i], QStringLiteral("arial"), 28, true);
    }
}

int E1_nb_syllabes::highlighted() const {
    return countHighlighted({boxes.begin(), boxes.end()});
}

void E1_nb_syllabes::clickBox(int index) {
    toggleHighlight(boxes[index]);
    focusSink();
    if (highlighted() == 0) {
        Btn_Ok->hide();
        return;
    }
    setOk(100, QString());
    placeOk(5880);
    Btn_Ok->show();
}

void E1_nb_syllabes::clickOk() {
    const QString tag = okTag();
    if (tag == QLatin1String("suite")) {
        finish();
    } else if (tag == QLatin1String("corrige")) {
        clearHighlights({boxes.begin(), boxes.end()});
        Btn_Ok->hide();
    } else if (highlighted() == syllables_.size()) {
        right();
        const int count = static_cast<int>(syllables_.size());
        for (int i = 0; i < kBoxes; ++i) {
            boxes[i]->setBackground(i < count ? DesignControls::kHighlight : QColor(Qt::white));
        }
        showSyllables(count);
    } else {
        wrong(QStringLiteral("corrige"));
    }
}
