/*
 * Builds the main window and leads the child through five frames that share its area, each button
 * hiding one frame and showing the next. A new code and a typed one both set
 * context_.Fichier_Bilan before the lessons open, and the same name later finds the mark that
 * decides whether a game is offered. After the lessons come the stars, perhaps the game, then the
 * home frame again.
 */
#include "form1.h"

#include "appelgranules.h"
#include "clicklabel.h"
#include "companiongame.h"
#include "designcontrols.h"
#include "dialogs.h"
#include "documents.h"
#include "fileservices.h"
#include "homeframes.h"
#include "picturebox.h"
#include "pictures.h"
#include "processes.h"
#include "programexit.h"
#include "resultsfile.h"
#include "screenregistry.h"
#include "services.h"
#include "soundchannel.h"
#include "supportauthentification.h"
#include "supportbilan.h"
#include "supportchoix.h"
#include "supportchoixcode.h"
#include "supportonjoue.h"
#include "textfile.h"
#include "twipsstage.h"
#include "windowsname.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

Form1::Form1(const QString &programFolder, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), context_(programFolder),
      screens_(this) {
    // Only the home frame's crosses end Tilvano: a message box closed while no
    // other window shows (after a lesson's last line) must not end it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tilvano"));
    setAutoFillBackground(true);
    DesignControls::setBackground(this, Qt::white);
    setFont(TwipsStage::program().font(QStringLiteral("Arial"), 8.25));

    // The frames are children of the window, which deletes them with itself. They must exist
    // before the connect functions use their buttons and before findChildren looks for their
    // labels.
    supportChoix_ = new SupportChoix(this);
    supportChoixCode_ = new SupportChoixCode(this);
    supportAuthentification_ = new SupportAuthentification(this, context_.folders.Chemin_Bilans);
    supportBilan_ = new SupportBilan(this);
    supportOnJoue_ = new SupportOnJoue(this);
    registerExerciseScreens(screens_);
    connectHome();
    connectCodeChoice();
    connectKeyboard();
    connectRewards();
    for (ClickLabel *label : findChildren<ClickLabel *>()) {
        if (label->objectName().startsWith(QLatin1String("Label1("))) {
            connect(label, &ClickLabel::clicked, this, [this, label] { playTag(label); });
        }
    }

    context_.folders.ensureResultsFolder();
    for (const QString &folder : {context_.folders.Chemin_Bilans, context_.folders.Chemin_Appli}) {
        TextFile::removeLeftovers(folder);
    }
    context_.exerciseSuccess = true;
    supportChoix_->Btn_ConnaitOui->setBitmap(Bitmap::ThumbsUp);
    supportChoix_->Btn_ConnaitNon->setBitmap(Bitmap::Cross);
    supportChoix_->show();
}

QString Form1::siteAddress() {
    const QString chosen = qEnvironmentVariable("TILVANO_SITE");
    // A variable set to nothing counts as unset.
    return chosen.isEmpty()
               ? QStringLiteral("https://fr.wikipedia.org/wiki/Apprentissage_de_la_lecture")
               : chosen;
}

QString Form1::companionGame() const {
    return CompanionGame::find(context_.folders.Chemin_Appli,
                               QCoreApplication::applicationDirPath());
}

void Form1::connectHome() {
    connect(supportChoix_->Bnt_Fin, &ClickLabel::clicked, this, [] { ProgramExit::endNow(); });
    connect(supportChoix_->btn_HP, &ClickLabel::clicked, this,
            [this] { playTag(supportChoix_->btn_HP); });
    connect(supportChoix_->btn_site, &ClickLabel::clicked, this,
            [] { Services::documents().OuvreDocument(siteAddress()); });
    connect(supportChoix_->Btn_ConnaitNon, &ClickLabel::clicked, this, [this] {
        // Codes are proposed anew on each visit, before the frame is shown.
        supportChoixCode_->propose(context_.folders.Chemin_Bilans, Services::random());
        supportChoix_->hide();
        supportChoixCode_->show();
    });
    connect(supportChoix_->Btn_ConnaitOui, &ClickLabel::clicked, this, [this] {
        // Pairs with RetireClavier, which is called on both ways out of this frame: Btn_Travailler
        // and Btn_Quitter(0).
        supportAuthentification_->buildKeyboard();
        supportChoix_->hide();
        supportAuthentification_->show();
    });
}

void Form1::connectCodeChoice() {
    for (int slot = 0; slot < SupportChoixCode::kSlots; ++slot) {
        connect(supportChoixCode_->Btn_Code[slot], &ClickLabel::clicked, this, [this, slot] {
            const QString code = supportChoixCode_->choose(slot);
            context_.Fichier_Bilan = code + QStringLiteral(".csv");
            const QString path = context_.folders.Chemin_Bilans + context_.Fichier_Bilan;
            if (!ResultsFile::create(path)) {
                // exists() follows a link and says no when its target is gone, so isSymLink() is
                // asked too: a name held by such a link counts as taken.
                if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
                    // Another child took the code meanwhile: their results stay theirs.
                    Services::dialogs().warning(
                        QStringLiteral("Tilvano"),
                        QStringLiteral("Ce code vient d'être pris par un autre enfant. "
                                       "Choisis-en un autre."));
                    supportChoixCode_->propose(context_.folders.Chemin_Bilans, Services::random());
                } else {
                    Services::dialogs().warning(
                        QStringLiteral("Problème !"),
                        QStringLiteral("Le fichier de résultats n'a pas pu être créé :\r\n") +
                            path);
                }
                return;
            }
            // Reached only once the results file has been created; after a failure the child stays
            // on this frame and can choose again.
            supportChoixCode_->showWayOn();
        });
    }
    // In spite of its name this button goes on to the lessons; Btn_Quitter is the way back home.
    connect(supportChoixCode_->Btn_Retour, &ClickLabel::clicked, this, [this] {
        supportChoixCode_->hide();
        supportChoix_->hide();
        openLessons();
    });
    connect(supportChoixCode_->Btn_Quitter, &ClickLabel::clicked, this, [this] { Btn_Quitter(1); });
}

void Form1::connectKeyboard() {
    SupportAuthentification *frame = supportAuthentification_;
    connect(frame->Btn_Travailler, &ClickLabel::clicked, this, [this, frame] {
        // A code that is not accepted is wiped, and the frame stays open for another try.
        if (!frame->accepts()) {
            frame->efface();
            return;
        }
        context_.Fichier_Bilan = frame->typedCode() + QStringLiteral(".csv");
        supportBilan_->Btn_FinBilan->setBitmap(Bitmap::ThumbsUp);
        frame->RetireClavier();
        frame->hide();
        supportChoix_->hide();
        openLessons();
    });
    connect(frame->Btn_Bilan, &ClickLabel::clicked, this, [this, frame] {
        Services::documents().OuvreDocument(context_.folders.Chemin_Bilans + frame->typedCode() +
                                            QStringLiteral(".csv"));
    });
    connect(frame->Btn_Quitter, &ClickLabel::clicked, this, [this] { Btn_Quitter(0); });
}

void Form1::connectRewards() {
    connect(supportBilan_->Btn_FinBilan, &ClickLabel::clicked, this, [this] {
        supportBilan_->hide();
        // The mark is read back from the child's results file, not taken from the lesson just
        // done, so the file has the last word on the game.
        if (ResultsFile::DerniereNoteSuffit(context_.folders.Chemin_Bilans +
                                            context_.Fichier_Bilan)) {
            supportOnJoue_->prepare(resolveWindowsName(context_.folders.Chemin_Appli,
                                                       QStringLiteral("ressources\\tobrin.jpg")));
            supportOnJoue_->show();
        } else {
            Btn_Quitter(1);
        }
    });
    connect(supportOnJoue_->Btn_JeuOui, &ClickLabel::clicked, this, [this] {
        // One game at a time: the frame stays inactive until the game has ended.
        supportOnJoue_->setActive(false);
        // The window may be gone when the game ends. The QPointer is then null and the callback
        // does nothing. Its bool is ignored: the child goes home whichever value comes.
        Services::processes().LanceEtAttend(companionGame(), [form = QPointer<Form1>(this)](bool) {
            if (form != nullptr) {
                // Made active again before it is hidden, or the frame would still be inactive at
                // the next reward.
                form->supportOnJoue_->setActive(true);
                form->Btn_Quitter(1);
            }
        });
    });
    connect(supportOnJoue_->Btn_JeuNon, &ClickLabel::clicked, this, [this] { Btn_Quitter(1); });
    connect(supportBilan_->Btn_Quitter, &ClickLabel::clicked, this, [this] { Btn_Quitter(2); });
    connect(supportOnJoue_->Btn_Quitter, &ClickLabel::clicked, this, [this] { Btn_Quitter(3); });
}

void Form1::playTag(const QWidget *label) {
    const QString tag = label->property("Tag").toString();
    // A label without a tag stays silent.
    if (!tag.isEmpty()) {
        Services::sound().JoueSon(context_.folders.ressourceSound(tag));
    }
}

void Form1::openLessons() {
    // runner_ is read at each opening, so a runner set after construction is the one used.
    Appel_granules lessons(context_, *runner_, this);
    // exec() runs its own event loop and returns when the lessons close; what follows works on
    // their outcome.
    lessons.exec();
    placeFrames();
    // The lesson was done: its stars, even when its line could not be written.
    if (lessons.result() == QDialog::Accepted && lessons.lessonResult().items > 0) {
        supportBilan_->showStars(ResultsFile::litStars(lessons.lessonResult().note),
                                 context_.folders.Chemin_Ressources);
        supportBilan_->Btn_FinBilan->setBitmap(Bitmap::ThumbsUp);
        supportBilan_->show();
    } else {
        // A lesson that was given up, or that had no item, leads home without stars.
        Btn_Quitter(1);
    }
}

void Form1::Btn_Quitter(int index) {
    // Only 0, the frame where the code is typed, is treated apart, because its keyboard must be
    // taken down. The other indexes behave alike: hiding a frame that is already hidden does
    // nothing, so there is no need to know which one was open.
    if (index == 0) {
        supportAuthentification_->RetireClavier();
        supportAuthentification_->hide();
    }
    supportChoixCode_->hide();
    supportBilan_->hide();
    supportOnJoue_->hide();
    supportChoix_->show();
}

void Form1::showOnScreen() {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    placeFrames();
}

void Form1::closeEvent(QCloseEvent *event) {
    // The desktop closes the main window when the user logs out.
    event->accept();
    // The constructor turned off quitting with the last window, so without this call the event
    // loop would run on with no window.
    QCoreApplication::quit();
}

bool Form1::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Resize ||
        event->type() == QEvent::Show) {
        placeFrames();
    }
    // The event is still passed on: the frames are placed in addition to the usual handling, not
    // instead of it.
    return QWidget::event(event);
}

void Form1::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // The zero timer emits the signal from the event loop, after this paint event has ended;
        // painted_ keeps later paints from emitting it again.
        QTimer::singleShot(0, this, &Form1::firstFrameShown);
    }
}

void Form1::placeFrames() {
    const TwipsStage &stage = TwipsStage::program();
    const QPoint inner = stage.toTwips(QPoint(width(), height()));
    // Centres by halving what is left over: a window 15000 twips wide and a frame of 9000 give a
    // left edge of 3000. A window of 8000 gives -500, and the frame then overhangs equally on both
    // sides.
    const QPoint topLeft((inner.x() - HomeFrames::kFrameSize.width()) / 2,
                         (inner.y() - HomeFrames::kFrameSize.height()) / 2);
    // Hidden frames are moved too, so whichever is shown next already stands in its place.
    for (QWidget *frame :
         {static_cast<QWidget *>(supportChoix_), static_cast<QWidget *>(supportChoixCode_),
          static_cast<QWidget *>(supportAuthentification_), static_cast<QWidget *>(supportBilan_),
          static_cast<QWidget *>(supportOnJoue_)}) {
        stage.move(frame, topLeft);
    }
}
