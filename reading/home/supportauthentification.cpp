/*
 * Collects a two-character code key by key and checks it against the results folder. buildKeyboard
 * has to run before typing, as it makes the keys and empties code_. Each click reaches type, which
 * waits for the second character, locks the keys and sets accepted_ from codeIsKnown. From there
 * efface frees the keys for another try, or RetireClavier takes the keyboard down. Key 0 outlives
 * each rebuild, as the model for the size and place of the others.
 */
#include "supportauthentification.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "fileservices.h"
#include "homeframes.h"
#include "learnercodes.h"
#include "picturebox.h"
#include "pictures.h"
#include "twipsstage.h"

namespace {
// Space between neighbouring keys in twips, both across and down.
constexpr int kKeyGap = 30;
}

SupportAuthentification::SupportAuthentification(QWidget *parent, const QString &resultsFolder)
    : QFrame(parent), resultsFolder_(resultsFolder) {
    HomeFrames::setUp(this, QStringLiteral("Support_Authentification"));
    title = HomeFrames::taggedLabel(this, 5, {720, 120, 3255, 315},
                                    QStringLiteral("Tape ton code secret"), QStringLiteral("0D"));
    // Key 0 is made here so that Clavier.first() is valid before a keyboard is built.
    Clavier.append(makeKey(0, {120, 660, 435, 495}));
    Clavier.first()->hide();

    TextLook code;
    code.points = 36;
    code.bold = true;
    code.colour = QColor(0, 0, 128);
    code.border = true;
    AfficheCode = DesignControls::label(this, QStringLiteral("AfficheCode"), {840, 1980, 1275, 975},
                                        QString(), code);
    TextLook erase;
    erase.family = QStringLiteral("Wingdings");
    erase.points = 12;
    Btn_Efface = DesignControls::label(this, QStringLiteral("Btn_Efface"), {2160, 1980, 315, 315},
                                       QString(QChar(213)), erase);
    Btn_Efface->setToolTip(QStringLiteral("Recommencer"));
    Btn_Efface->hide();
    Btn_Travailler =
        DesignControls::picture(this, QStringLiteral("Btn_Travailler"), {2700, 1980, 960, 960});
    Btn_Travailler->setToolTip(QStringLiteral("On Choisit une leçon"));
    Btn_Travailler->hide();
    Btn_Bilan = DesignControls::picture(this, QStringLiteral("Btn_Bilan"), {3780, 1980, 960, 960});
    Btn_Bilan->setToolTip(QStringLiteral("On affiche le bilan au format CSV dans un tableur"));
    Btn_Bilan->hide();
    Btn_Quitter =
        HomeFrames::cross(this, DesignControls::arrayName(QStringLiteral("Btn_Quitter"), 0),
                          {4260, 60, 555, 375}, QStringLiteral("Retour à l'accueil"));
    connect(Btn_Efface, &ClickLabel::clicked, this, &SupportAuthentification::efface);
}

ClickLabel *SupportAuthentification::makeKey(int index, const QRect &twips) {
    TextLook look;
    look.points = 21.75;
    look.border = true;
    ClickLabel *key =
        DesignControls::label(this, DesignControls::arrayName(QStringLiteral("Clavier"), index),
                              twips, QString(LearnerCodes::kAlphabet.at(index)), look);
    key->setCursor(Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE")));
    // The index is captured by value: it is the place of the key's character in kAlphabet, which
    // type looks up again.
    connect(key, &ClickLabel::clicked, this, [this, index] { type(index); });
    return key;
}

void SupportAuthentification::buildKeyboard() {
    // Taking old keys away first lets this be called again: the loop below counts on key 0 being
    // alone in the list.
    RetireClavier();
    const QRect first = TwipsStage::twipsOf(Clavier.first());
    for (int i = 1; i < LearnerCodes::kAlphabet.size(); ++i) {
        const QRect previous = TwipsStage::twipsOf(Clavier.last());
        // Uses left plus width because QRect::right() is one less. Key 1 lands at 120 + 435 + 30 =
        // 585.
        QRect place(previous.left() + previous.width() + kKeyGap, previous.top(), first.width(),
                    first.height());
        // Key 10 opens the second row under key 0, at 660 + 495 + 30 = 1185 from the top; keys 11
        // to 19 take their top from the key before them.
        if (i == 10) {
            place.moveTopLeft({first.left(), first.top() + first.height() + kKeyGap});
        }
        Clavier.append(makeKey(i, place));
    }
    for (ClickLabel *key : std::as_const(Clavier)) {
        key->setEnabled(true);
        // Keys added to a frame that is already on screen stay hidden until they are shown.
        key->show();
    }
    Btn_Efface->show();
    code_.clear();
    AfficheCode->clear();
}

void SupportAuthentification::RetireClavier() {
    while (Clavier.size() > 1) {
        // The key is destroyed at once, so this must not be called from within a key's own click.
        delete Clavier.takeLast();
    }
    Clavier.first()->hide();
    Btn_Efface->hide();
    Btn_Travailler->hide();
    Btn_Bilan->hide();
}

void SupportAuthentification::type(int key) {
    code_ += LearnerCodes::kAlphabet.at(key);
    AfficheCode->setText(code_);
    if (code_.size() != 2) {
        return;
    }
    // Locking the keys at two characters keeps code_ from growing until efface or buildKeyboard
    // empties it.
    for (ClickLabel *each : std::as_const(Clavier)) {
        each->setEnabled(false);
    }
    accepted_ = codeIsKnown();
    // A known code takes the erase key away, while an unknown one leaves it for another try. The
    // same picture serves both outcomes, and its tag, "ok" or "efface", tells them apart.
    if (accepted_) {
        Btn_Efface->hide();
        Btn_Travailler->setBitmap(Bitmap::GreenTick);
        Btn_Travailler->setProperty("Tag", QStringLiteral("ok"));
        Btn_Bilan->setBitmap(Bitmap::Table);
        Btn_Bilan->show();
    } else {
        // Btn_Bilan needs no hiding here: buildKeyboard and efface have hidden it before a code is
        // typed.
        Btn_Travailler->setBitmap(Bitmap::RedCross);
        Btn_Travailler->setProperty("Tag", QStringLiteral("efface"));
    }
    Btn_Travailler->show();
}

void SupportAuthentification::efface() {
    for (ClickLabel *key : std::as_const(Clavier)) {
        key->setEnabled(true);
    }
    code_.clear();
    accepted_ = false;
    AfficheCode->clear();
    Btn_Travailler->hide();
    Btn_Bilan->hide();
}

bool SupportAuthentification::codeIsKnown() const {
    // Looks at the disk on each call. Nothing is put between folder and code, so resultsFolder_
    // must end with a slash.
    return FichierExiste(resultsFolder_ + typedCode() + QStringLiteral(".csv"));
}
