/*
 * Offers four secret codes of two characters and marks the one picked. propose() fills the slots,
 * choose() highlights one, and showWayOn() reveals the way back and the warning that the
 * constructor left hidden, so the calls belong in that order. The label texts are the only store
 * of the proposed codes here: CodeUnique() and choose() both read them.
 */
#include "supportchoixcode.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "homeframes.h"
#include "learnercodes.h"
#include "picturebox.h"
#include "pictures.h"
#include "randomsource.h"

#include <QFileInfo>

namespace {
// 400 codes in all: past this many draws a slot is left hidden for this visit.
constexpr int kMostDraws = 4000;
} // namespace

SupportChoixCode::SupportChoixCode(QWidget *parent) : QFrame(parent) {
    HomeFrames::setUp(this, QStringLiteral("Support_ChoixCode"));
    title = HomeFrames::taggedLabel(this, 3, {960, 300, 3255, 315},
                                    QStringLiteral("Choisis un code secret"), QStringLiteral("0B"));
    TextLook code;
    code.points = 21.75;
    code.border = true;
    // With a width of 975 and a step of 1200 the lefts are 180, 1380, 2580 and 3780; the last slot
    // ends at 4755, inside the frame's 4875.
    for (int i = 0; i < kSlots; ++i) {
        Btn_Code[i] =
            DesignControls::label(this, DesignControls::arrayName(QStringLiteral("Btn_Code"), i),
                                  {180 + 1200 * i, 840, 975, 495}, QString(), code);
    }
    TextLook red;
    red.points = 12;
    red.colour = QColor(128, 0, 0);
    warning = DesignControls::label(
        this, DesignControls::arrayName(QStringLiteral("Label1"), 4), {180, 1560, 4635, 315},
        QStringLiteral("Ecris le quelque part pour t'en souvenir !!!"), red);
    warning->setProperty("Tag", QStringLiteral("0C"));
    warning->hide();
    Btn_Retour =
        DesignControls::picture(this, QStringLiteral("Btn_Retour"), {1800, 2040, 960, 960});
    Btn_Retour->setToolTip(QStringLiteral("On choisit une leçon"));
    Btn_Retour->hide();
    Btn_Quitter =
        HomeFrames::cross(this, DesignControls::arrayName(QStringLiteral("Btn_Quitter"), 1),
                          {4260, 60, 555, 375}, QStringLiteral("Retour à l'accueil"));
}

// During propose() the later slots still hold the codes of the round before, so those count as
// used too.
bool SupportChoixCode::CodeUnique(const QString &code, int slot) const {
    for (int i = 0; i < kSlots; ++i) {
        if (i != slot && Btn_Code[i]->text() == code) {
            return false;
        }
    }
    return true;
}

// The folder is joined to the code as it stands, so it must already end with a separator.
void SupportChoixCode::propose(const QString &resultsFolder, RandomSource &random) {
    Btn_Retour->hide();
    warning->hide();
    random.seedFromClock();
    for (int slot = 0; slot < kSlots; ++slot) {
        ClickLabel *label = Btn_Code[slot];
        label->clear();
        // A draw picks one of 20 * 20 = 400 codes. With a single free code left, 4000 draws all
        // miss it with a chance of about 0.00005; with none left, the bound ends the search.
        for (int draw = 0; draw < kMostDraws; ++draw) {
            const int first = random.uniform(0, 19);
            const int second = random.uniform(0, 19);
            const QString code =
                QString(LearnerCodes::kAlphabet.at(first)) + LearnerCodes::kAlphabet.at(second);
            // Anything at the code's name, a link that leads nowhere too, takes it.
            const QFileInfo taken(resultsFolder + code + QStringLiteral(".csv"));
            if (CodeUnique(code, slot) && !taken.exists() && !taken.isSymLink()) {
                label->setText(code);
                break;
            }
        }
        DesignControls::setBackground(label, Qt::white);
        // This also brings back the labels that an earlier choose() hid.
        label->setVisible(!label->text().isEmpty());
    }
}

// The slot must lie from 0 to 3, as it indexes the labels directly at the end.
QString SupportChoixCode::choose(int slot) {
    for (int i = 0; i < kSlots; ++i) {
        if (i == slot) {
            DesignControls::setBackground(Btn_Code[i], DesignControls::kHighlight);
        } else {
            Btn_Code[i]->hide();
        }
    }
    return Btn_Code[slot]->text();
}

void SupportChoixCode::showWayOn() {
    Btn_Retour->setBitmap(Bitmap::ThumbsUp);
    Btn_Retour->show();
    warning->show();
}
