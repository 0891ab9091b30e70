#include "e2_entends.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "richtextbox.h"
#include "tilvanocontext.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"

#include <QLabel>

namespace {
constexpr int kFrame = 3000;
constexpr QSize kWordBox{6315, 1275};
} // namespace

QString E2_entends::refusal(const LessonLine &line) {
    if (RetireBalises(line.payload).isEmpty()) {
        return QStringLiteral("Il manque le mot à écouter.");
    }
    return {};
}

E2_entends::E2_entends(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("E2_entends"), parent) {
    setQuit(Quit::AtOnce);
    setOk(120, QString());
    placeOk(6000);
    const QString &payload = line().payload;
    Illustration = illustration(QStringLiteral("Illustration"),
                                {centredLeft(kFrame), 960, kFrame, kFrame}, wordStem(payload));
    const bool heard = payload.startsWith(u'[');
    word_ = payload;
    word_.remove(u'[').remove(u']').replace(u'.', u' ');

    RichTextBox1 = wordBox(QStringLiteral("RichTextBox"), {centredLeft(kWordBox.width()), 4320,
                                                           kWordBox.width(), kWordBox.height()});
    writeWord(false);

    Btn_Entend = DesignControls::picture(
        this, QStringLiteral("Btn_Entend"),
        {kInnerSize.width() * 3 / 4 - kOkSize / 2, 1680, kOkSize, kOkSize}, 300);
    btn_EntendPas = DesignControls::picture(
        this, QStringLiteral("btn_EntendPas"),
        {kInnerSize.width() / 4 - kOkSize / 2, 1680, kOkSize, kOkSize}, 310);
    Btn_Entend->setProperty("Tag", heard);
    btn_EntendPas->setProperty("Tag", !heard);
    connect(Btn_Entend, &ClickLabel::clicked, this,
            [this] { clickEar(Btn_Entend, btn_EntendPas); });
    connect(btn_EntendPas, &ClickLabel::clicked, this,
            [this] { clickEar(btn_EntendPas, Btn_Entend); });
    connect(Btn_Ok, &ClickLabel::clicked, this, &E2_entends::finish);
    focusSink();
}

void E2_entends::writeWord(bool plainly) {
    const QString &option = line().option;
    if (plainly || option == QLatin1String("m")) {
        AfficheMot(word_, RichTextBox1, QStringLiteral("Arial"), 48, true);
    } else if (option == QLatin1String("h")) {
        AfficheMot(word_, RichTextBox1, QStringLiteral("habits"), 48, false);
    } else if (option == QLatin1String("k")) {
        AfficheMot(MasqueLettres(word_), RichTextBox1, QStringLiteral("Arial"), 48, false);
    } else {
        AfficheMot(word_, RichTextBox1, QStringLiteral("Arial"), 48, false);
    }
}

void E2_entends::clickEar(PictureBox *clicked, PictureBox *other) {
    if (Btn_Ok->isVisible()) {
        finish();
        return;
    }
    if (clicked->property("Tag").toBool()) {
        playRessource(QStringLiteral("b_reussi.mp3"));
        clicked->setBitmap(340);
        Btn_Ok->show();
        other->hide();
        writeWord(true);
    } else {
        clicked->setBitmap(341);
        context().exerciseSuccess = false;
        playRessource(QStringLiteral("b_echec.mp3"));
    }
}
