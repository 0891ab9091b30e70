/*
 * Walks through the start window as a child does: choosing a new code or typing a known one,
 * opening the lessons, then seeing the stars and perhaps the game. The files in Bilans are the
 * shared state: a code is taken or known because its .csv stands there. Each test has its own
 * folder with one lesson of two exercises, and sound, documents and dialogs are only recorded. A
 * few tests put the real launcher or real message boxes back, where processes and the event loop
 * matter.
 */
#include "appelgranules.h"
#include "clicklabel.h"
#include "desktopsetup.h"
#include "fixtures.h"
#include "form1.h"
#include "messageboxdialogs.h"
#include "modalwatch.h"
#include "picturebox.h"
#include "processes.h"
#include "randomsource.h"
#include "recorders.h"
#include "scriptedrunner.h"
#include "services.h"
#include "testmain.h"
#include "textfile.h"
#include "twipsstage.h"
#include "xdisplay.h"

#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A results file with this line alone belongs to a child who is known but has no results yet.
const QString kHeader = QStringLiteral("Num\tDate\tLeçon\tItems\tErreurs\tNote");

// Counts the requests to end the program (a Quit event to the application) and
// holds them back, so that the test goes on to see what the child would see.
class QuitWatch : public QObject {
public:
    QuitWatch() { qApp->installEventFilter(this); }
    ~QuitWatch() override { qApp->removeEventFilter(this); }
    QuitWatch(const QuitWatch &) = delete;
    QuitWatch &operator=(const QuitWatch &) = delete;
    int requests = 0;

protected:
    // A filter on the application sees the events of all objects, hence the test on watched.
    // Returning true stops the Quit event before it ends the loop; other events pass untouched.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == qApp && event->type() == QEvent::Quit) {
            ++requests;
            return true;
        }
        return false;
    }
};

// Answers every real message box with its OK button as it opens, and keeps their texts.
class MessageAnswerer : public QObject {
public:
    // A modal box runs an event loop of its own, in which timers still fire. That is how the poll
    // can answer a box while the code that opened it is waiting.
    MessageAnswerer() {
        connect(&poll_, &QTimer::timeout, this, [this] {
            // The cast leaves other modal windows alone, such as the list of lessons.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // The text is taken before the click, which closes the box.
                texts.append(box->text());
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start(10);
    }
    QStringList texts;

private:
    QTimer poll_;
};

} // namespace

class TestForm1Identification : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Declared after the folder, so it is destroyed first and never outlives the files it works
    // on.
    std::unique_ptr<Form1> form_;
    // The recorders are handed to Services in init() and are not deleted here. A test that
    // installs another service of the same kind must not read the old pointer afterwards.
    RecordingSoundChannel *sound_ = nullptr;
    RecordingDocuments *documents_ = nullptr;
    RecordingDialogs *dialogs_ = nullptr;

    // Finds a control by object name; members of a control array are named with their index, as in
    // "Btn_Code(2)". A missing one is logged by name first, so that the log explains the failure
    // that follows from the null pointer.
    template <typename T> T *child(const QString &name) {
        T *found = form_->findChild<T *>(name);
        if (found == nullptr) {
            qWarning("no control %s", qPrintable(name));
        }
        return found;
    }
    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Ends with a slash: callers append the code directly.
    QString bilans() const { return dir_->path() + QStringLiteral("/Bilans/"); }
    bool visible(const QString &frame) { return child<QWidget>(frame)->isVisible(); }
    // Replaces the whole file; an empty list makes the code known without results. QVERIFY returns
    // from this helper only, so the calling test runs on after a failure here.
    void writeResults(const QString &code, const QStringList &lines) {
        QVERIFY(TextFile::write(bilans() + code + QStringLiteral(".csv"),
                                TextFile::joinLines(QStringList{kHeader} + lines)));
    }
    void typeCode(const QString &code) {
        click(child<PictureBox>(QStringLiteral("Btn_ConnaitOui")));
        for (QChar ch : code) {
            // The place in the alphabet is the number of the key: "A7" presses Clavier(10) and
            // Clavier(7). The code has to use these twenty characters, as another would give -1
            // and no key.
            const int index = static_cast<int>(QStringLiteral("0123456789ABCDEFMPRT").indexOf(ch));
            click(child<ClickLabel>(QStringLiteral("Clavier(%1)").arg(index)));
        }
    }

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        // Set once for the whole run, so that numbers and dates do not depend on the machine's own
        // language.
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    }

    // Order matters: the lesson, the services and the seed are in place before the form is built,
    // so nothing it does can reach real files, sounds or chance.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDir(dir_->path()).mkpath(QStringLiteral("Progressions"));
        QVERIFY(TextFile::write(
            dir_->path() + QStringLiteral("/Progressions/LEC_001.TXT"),
            TextFile::joinLines({QStringLiteral("ti   Les voyelles"), QStringLiteral("e1   a mi"),
                                 QStringLiteral("e1   o to")})));
        sound_ = install<RecordingSoundChannel>(Services::setSound);
        documents_ = install<RecordingDocuments>(Services::setDocuments);
        dialogs_ = install<RecordingDialogs>(Services::setDialogs);
        Services::random().setFixedSeed(7);
        form_ = std::make_unique<Form1>(dir_->path());
        form_->resize(1100, 800);
        form_->show();
        // Clicks and checks of visibility need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // The form goes first, while its folder still exists; the next init() replaces the folder. The
    // seed is released because the random source is shared.
    void cleanup() {
        form_.reset();
        Services::random().setFixedSeed(std::nullopt);
    }

    void newChildPicksACodeAndGetsAFile() {
        // Most codes are taken: the draws must go on until free codes are found.
        for (QChar a : QStringLiteral("0123456789ABCDEFMPRT")) {
            // The second character leaves out M, P, R and T: 20 * 16 = 320 of the 400 codes are
            // taken and 80 stay free.
            for (QChar b : QStringLiteral("0123456789ABCDEF")) {
                writeResults(QString(a) + b, {});
            }
        }
        click(child<PictureBox>(QStringLiteral("Btn_ConnaitNon")));
        QVERIFY(visible(QStringLiteral("Support_ChoixCode")));
        QVERIFY(!visible(QStringLiteral("Support_Choix")));
        QStringList codes;
        for (int i = 0; i < 4; ++i) {
            auto *slot = child<ClickLabel>(QStringLiteral("Btn_Code(%1)").arg(i));
            QVERIFY(slot->isVisible());
            QCOMPARE(slot->text().size(), 2);
            // A proposed code must have no file yet, otherwise two children would share one.
            QVERIFY2(!QFile::exists(bilans() + slot->text() + QStringLiteral(".csv")),
                     qPrintable(slot->text()));
            codes.append(slot->text());
        }
        // Four are left after duplicates are removed, so the slots never offer the same code
        // twice.
        codes.removeDuplicates();
        QCOMPARE(codes.size(), 4);

        auto *chosen = child<ClickLabel>(QStringLiteral("Btn_Code(2)"));
        const QString code = chosen->text();
        click(chosen);
        // The chosen slot is coloured and stays, while another slot is hidden, so the choice is
        // final on this visit.
        QCOMPARE(chosen->palette().color(QPalette::Window), QColor(192, 208, 240));
        QVERIFY(child<ClickLabel>(QStringLiteral("Btn_Code(0)"))->isHidden());
        QVERIFY(child<ClickLabel>(QStringLiteral("Label1(4)"))->isVisible());
        // The context keeps the file name alone, without the folder.
        QCOMPARE(form_->context().Fichier_Bilan, code + QStringLiteral(".csv"));
        QFile file(bilans() + code + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared as raw bytes, to fix the format on disk: one byte, E7, for the letter with the
        // cedilla, and a carriage return before the line feed.
        QCOMPARE(file.readAll(), QByteArray("Num\tDate\tLe\xe7on\tItems\tErreurs\tNote\r\n"));

        // On to the lessons, then back home by the lesson screen's cross.
        auto *retour = child<PictureBox>(QStringLiteral("Btn_Retour"));
        QCOMPARE(retour->bitmapNumber(), 100);
        bool sawLessons = false;
        // The lambda runs while the lesson window is open and has to close it, since the click on
        // retour comes back only then. If the window never opened, sawLessons would stay false.
        const auto watch1 = onModal<Appel_granules>([&sawLessons](Appel_granules *lessons) {
            sawLessons = lessons->liste_Exos->count() == 1;
            QTest::mouseClick(lessons->Btn_Quitter, Qt::LeftButton);
        });
        click(retour);
        QVERIFY(sawLessons);
        QVERIFY(visible(QStringLiteral("Support_Choix")));
        QVERIFY(!visible(QStringLiteral("Support_ChoixCode")));
    }

    // A link that leads nowhere stands at every code's name but four: only those
    // four are proposed, never a code whose file could not be made.
    void aLinkThatLeadsNowhereTakesItsCode() {
        // Letters and digits are mixed in both places, so the four free codes are spread over the
        // whole range.
        const QStringList free{QStringLiteral("0A"), QStringLiteral("MP"), QStringLiteral("T3"),
                               QStringLiteral("R9")};
        for (QChar a : QStringLiteral("0123456789ABCDEFMPRT")) {
            for (QChar b : QStringLiteral("0123456789ABCDEFMPRT")) {
                const QString code = QString(a) + b;
                if (!free.contains(code)) {
                    // QFile::exists() follows a link and says false when its target is missing. A
                    // test by exists() alone would therefore take these codes for free.
                    QVERIFY(QFile::link(bilans() + QStringLiteral("nulle-part/") + code,
                                        bilans() + code + QStringLiteral(".csv")));
                }
            }
        }
        click(child<PictureBox>(QStringLiteral("Btn_ConnaitNon")));
        for (int i = 0; i < 4; ++i) {
            const QString code = child<ClickLabel>(QStringLiteral("Btn_Code(%1)").arg(i))->text();
            QVERIFY2(free.contains(code), qPrintable(code));
        }
    }

    // The code is free when it is proposed and taken when it is clicked. The file must be created
    // only if it is not there, never overwritten.
    void aCodeTakenMeanwhileKeepsTheOtherChildsResults() {
        click(child<PictureBox>(QStringLiteral("Btn_ConnaitNon")));
        auto *slot = child<ClickLabel>(QStringLiteral("Btn_Code(1)"));
        const QString code = slot->text();
        // Another Tilvano on the same folder gives the code to another child first.
        writeResults(code, {QStringLiteral("001\t2026/12/13\tLes sons\t05\t00\t10,00")});
        // Read in a lambda called on the spot, so that the file is closed again before the click.
        const QByteArray theirs = [&] {
            QFile file(bilans() + code + QStringLiteral(".csv"));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        click(slot);
        QFile file(bilans() + code + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Byte for byte the same: not even a header may be added to the other child's results.
        QCOMPARE(file.readAll(), theirs);
        QCOMPARE(dialogs_->warnings.size(), 1);
        QVERIFY(dialogs_->warnings.first().text.contains(QStringLiteral("autre enfant")));
        // New codes are proposed, and the way on stays closed.
        QVERIFY(child<PictureBox>(QStringLiteral("Btn_Retour"))->isHidden());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(child<ClickLabel>(QStringLiteral("Btn_Code(%1)").arg(i))->isVisible());
        }
    }

    // Leaving by the cross and coming back must start the choice afresh: four slots shown, no way
    // on and no label of a chosen code. The other seed makes the second visit draw differently.
    void everyDrawIsNewOnEachVisit() {
        click(child<PictureBox>(QStringLiteral("Btn_ConnaitNon")));
        click(child<ClickLabel>(QStringLiteral("Btn_Quitter(1)")));
        QVERIFY(visible(QStringLiteral("Support_Choix")));
        Services::random().setFixedSeed(8);
        click(child<PictureBox>(QStringLiteral("Btn_ConnaitNon")));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(child<ClickLabel>(QStringLiteral("Btn_Code(%1)").arg(i))->isVisible());
        }
        QVERIFY(child<PictureBox>(QStringLiteral("Btn_Retour"))->isHidden());
        QVERIFY(child<ClickLabel>(QStringLiteral("Label1(4)"))->isHidden());
    }

    // Twenty keys in all, ten to a row. Key 13 is "D", in column 3 of row 1, at 120 + 3 * 465 =
    // 1515 and 660 + 525 = 1185.
    void keyboardHasTwoRowsOfTwentyKeys() {
        click(child<PictureBox>(QStringLiteral("Btn_ConnaitOui")));
        QVERIFY(visible(QStringLiteral("Support_Authentification")));
        const QString alphabet = QStringLiteral("0123456789ABCDEFMPRT");
        for (int i = 0; i < 20; ++i) {
            auto *key = child<ClickLabel>(QStringLiteral("Clavier(%1)").arg(i));
            QCOMPARE(key->text(), QString(alphabet.at(i)));
            QVERIFY(key->isVisible() && key->isEnabled());
            const int column = i % 10;
            const int row = i / 10;
            QCOMPARE(TwipsStage::twipsOf(key),
                     QRect(120 + column * 465, 660 + row * 525, 435, 495));
            QCOMPARE(key->cursor().shape(), Qt::BitmapCursor);
        }
        // Leaving by the cross and coming back builds the same keyboard anew.
        click(child<ClickLabel>(QStringLiteral("Btn_Quitter(0)")));
        // Asked of the form directly, because child() would log a warning for a key that is meant
        // to be gone.
        QVERIFY(form_->findChild<ClickLabel *>(QStringLiteral("Clavier(5)")) == nullptr);
        click(child<PictureBox>(QStringLiteral("Btn_ConnaitOui")));
        QCOMPARE(TwipsStage::twipsOf(child<ClickLabel>(QStringLiteral("Clavier(19)"))),
                 QRect(120 + 9 * 465, 660 + 525, 435, 495));
        // The exact number shows that no key of the first keyboard was left behind under the new
        // one.
        QCOMPARE(form_->findChildren<ClickLabel *>(QRegularExpression(QStringLiteral("^Clavier")))
                     .size(),
                 20);
    }

    // Two keys complete a code. Its file exists, so the button turns to "ok", the results can be
    // opened and the erase key goes away.
    void knownChildReachesTheLessonList() {
        writeResults(QStringLiteral("A7"), {});
        typeCode(QStringLiteral("A7"));
        QCOMPARE(child<ClickLabel>(QStringLiteral("AfficheCode"))->text(), QStringLiteral("A7"));
        auto *travailler = child<PictureBox>(QStringLiteral("Btn_Travailler"));
        QCOMPARE(travailler->bitmapNumber(), 230);
        QCOMPARE(travailler->property("Tag").toString(), QStringLiteral("ok"));
        QVERIFY(child<PictureBox>(QStringLiteral("Btn_Bilan"))->isVisible());
        QVERIFY(child<ClickLabel>(QStringLiteral("Btn_Efface"))->isHidden());
        // A third key does nothing: the keys are off.
        click(child<ClickLabel>(QStringLiteral("Clavier(3)")));
        QCOMPARE(child<ClickLabel>(QStringLiteral("AfficheCode"))->text(), QStringLiteral("A7"));

        click(child<PictureBox>(QStringLiteral("Btn_Bilan")));
        // The results open through the documents service, by full path, and the child stays on the
        // same frame.
        QCOMPARE(documents_->opened, QStringList{bilans() + QStringLiteral("A7.csv")});
        QVERIFY(visible(QStringLiteral("Support_Authentification")));

        QString listed;
        const auto watch2 = onModal<Appel_granules>([&listed](Appel_granules *lessons) {
            // The text is copied out, since the list cannot be read once its window is closed.
            listed = lessons->liste_Exos->item(0)->text();
            QTest::mouseClick(lessons->Btn_Quitter, Qt::LeftButton);
        });
        click(travailler);
        // The lesson number comes from the file name LEC_001.TXT and the title from its "ti" line,
        // filled up with dots.
        QCOMPARE(listed, QStringLiteral("001 Les voyelles................ "));
        QCOMPARE(form_->context().Fichier_Bilan, QStringLiteral("A7.csv"));
        // Going on to the lessons takes the keyboard down, as leaving by the cross does.
        QVERIFY(form_->findChild<ClickLabel *>(QStringLiteral("Clavier(5)")) == nullptr);
        QVERIFY(visible(QStringLiteral("Support_Choix")));
    }

    void unknownCodeShowsTheRedCrossAndCreatesNothing() {
        typeCode(QStringLiteral("T0"));
        auto *travailler = child<PictureBox>(QStringLiteral("Btn_Travailler"));
        QCOMPARE(travailler->bitmapNumber(), 240);
        // The same button serves both outcomes, and its Tag decides: "ok" goes on, "efface" clears
        // the code and turns the keys on again.
        QCOMPARE(travailler->property("Tag").toString(), QStringLiteral("efface"));
        QVERIFY(child<PictureBox>(QStringLiteral("Btn_Bilan"))->isHidden());
        // A mistyped code must not make a file, or it would count as known the next time.
        QVERIFY(!QFile::exists(bilans() + QStringLiteral("T0.csv")));
        click(travailler);
        QCOMPARE(child<ClickLabel>(QStringLiteral("AfficheCode"))->text(), QString());
        QVERIFY(child<ClickLabel>(QStringLiteral("Clavier(0)"))->isEnabled());
        QVERIFY(travailler->isHidden());
        QVERIFY(visible(QStringLiteral("Support_Authentification")));
    }

    void labelsPlayTheirSound() {
        click(child<ClickLabel>(QStringLiteral("Label1(2)")));
        click(child<ClickLabel>(QStringLiteral("Label1(0)")));
        click(child<ClickLabel>(QStringLiteral("btn_HP")));
        // The whole list is compared, so order and number count: three clicks record just two
        // sounds.
        QCOMPARE(sound_->played,
                 (QStringList{dir_->path() + QStringLiteral("/Ressources/0A.mp3"),
                              dir_->path() + QStringLiteral("/Ressources/0H.mp3")}));
        click(child<ClickLabel>(QStringLiteral("btn_site")));
        QCOMPARE(documents_->opened, QStringList{Form1::siteAddress()});
    }

    // Each number in wrong is the count of errors in one exercise. One good exercise of two gives
    // 5 of the 10 stars, and only the full 10 open the game.
    void lessonEndsOnTheStars_data() {
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<int>("stars");
        QTest::addColumn<bool>("game");
        QTest::addRow("one of two failed") << QList<int>{1, 0} << 5 << false;
        QTest::addRow("all right") << QList<int>{0, 0} << 10 << true;
    }
    void lessonEndsOnTheStars() {
        QFETCH(QList<int>, wrong);
        QFETCH(int, stars);
        QFETCH(bool, game);
        // Starts are only noted, so no program runs and the path can be compared.
        auto *processes = install<RecordingProcesses>(Services::setProcesses);
        // The runner answers in place of the exercise screens. It is a local, so the lesson has to
        // be over before the test ends.
        ScriptedRunner runner;
        runner.wrongAnswers = wrong;
        form_->setExerciseRunner(runner);
        writeResults(QStringLiteral("B2"), {});
        typeCode(QStringLiteral("B2"));
        const auto watch3 = onModal<Appel_granules>([](Appel_granules *lessons) {
            QTest::mouseClick(lessons->Btn_Travailler, Qt::LeftButton);
        });
        click(child<PictureBox>(QStringLiteral("Btn_Travailler")));
        QVERIFY(visible(QStringLiteral("Support_Bilan")));
        // Lit stars are counted by their property, while every star, lit or not, must have a
        // picture.
        int lit = 0;
        for (int i = 0; i < 10; ++i) {
            lit += child<QLabel>(QStringLiteral("Image1(%1)").arg(i))->property("lit").toBool() ? 1
                                                                                                : 0;
            QVERIFY(!child<QLabel>(QStringLiteral("Image1(%1)").arg(i))->pixmap().isNull());
        }
        QCOMPARE(lit, stars);
        QVERIFY(child<QLabel>(QStringLiteral("Image1(0)"))->property("lit").toBool());

        click(child<PictureBox>(QStringLiteral("Btn_FinBilan")));
        // Without a full score the way from the stars leads straight home.
        QCOMPARE(visible(QStringLiteral("Support_OnJoue")), game);
        if (game) {
            QCOMPARE(child<PictureBox>(QStringLiteral("Btn_JeuOui"))->bitmapNumber(), 100);
            QCOMPARE(child<PictureBox>(QStringLiteral("Btn_JeuNon"))->bitmapNumber(), 130);
            click(child<PictureBox>(QStringLiteral("Btn_JeuOui")));
            // The folder holds no vosk.exe, so the name without extension is used.
            QCOMPARE(processes->started, QStringList{dir_->path() + QStringLiteral("/vosk/vosk")});
        }
        QVERIFY(visible(QStringLiteral("Support_Choix")));
        QVERIFY(!visible(QStringLiteral("Support_Bilan")));
    }

    void theRealGameRunsAndHomeComesBackAfterIt() {
        QDir(dir_->path()).mkpath(QStringLiteral("vosk"));
        const QString game = dir_->path() + QStringLiteral("/vosk/vosk.exe");
        QFile script(game);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nsleep 0.5\n");
        // Closed before it is started: the text has to be on disk, and Linux does not run a file
        // that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Services::setProcesses(std::make_unique<ChildProcessLauncher>());
        // When vosk.exe exists it is the one chosen.
        QCOMPARE(form_->companionGame(), game);
        ScriptedRunner runner;
        // With no wrong answers listed the runner gives a full score, which is what leads to the
        // game.
        form_->setExerciseRunner(runner);
        writeResults(QStringLiteral("C3"), {});
        typeCode(QStringLiteral("C3"));
        const auto watch4 = onModal<Appel_granules>([](Appel_granules *lessons) {
            QTest::mouseClick(lessons->Btn_Travailler, Qt::LeftButton);
        });
        click(child<PictureBox>(QStringLiteral("Btn_Travailler")));
        click(child<PictureBox>(QStringLiteral("Btn_FinBilan")));
        auto *yes = child<PictureBox>(QStringLiteral("Btn_JeuOui"));
        QElapsedTimer timer;
        timer.start();
        click(yes);
        // The click returns at once; the frame waits, inactive, for the game's end.
        QVERIFY(timer.elapsed() < 400);
        // Off while the game runs, so a second click cannot start another one.
        QVERIFY(!yes->isEnabled());
        QVERIFY(visible(QStringLiteral("Support_OnJoue")));
        // The waiting macro keeps the event loop turning, which is needed for the end of the
        // process to be noticed.
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("Support_Choix")), 5000);
        // Home may only come after the 500 ms of the game; 50 ms are allowed for inexact timing.
        QVERIFY(timer.elapsed() >= 450);
        QVERIFY(yes->isEnabled());
        QVERIFY(!visible(QStringLiteral("Support_OnJoue")));
    }

    // The suite's own game, Tobrin, on an X display of the test's own: the child
    // sees its village while Tilvano waits, and comes home once it ends.
    void theSuitesGameRunsAndHomeComesBackAfterIt() {
        XDisplay display;
        QString error;
        QVERIFY2(display.start(1280, 1024, &error), qPrintable(error));
        // Kept so that the platform can be put back once the game has been started with the
        // settings for the other display.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        display.useForChildren();
        QDir(dir_->path()).mkpath(QStringLiteral("vosk"));
        // The built game is linked under the name the form looks for, so the form's own search and
        // start are tested.
        QVERIFY(
            QFile::link(QStringLiteral(TOBRIN_EXE), dir_->path() + QStringLiteral("/vosk/vosk")));
        Services::setProcesses(std::make_unique<ChildProcessLauncher>());
        ScriptedRunner runner;
        form_->setExerciseRunner(runner);
        writeResults(QStringLiteral("E5"), {});
        typeCode(QStringLiteral("E5"));
        const auto watch = onModal<Appel_granules>([](Appel_granules *lessons) {
            QTest::mouseClick(lessons->Btn_Travailler, Qt::LeftButton);
        });
        click(child<PictureBox>(QStringLiteral("Btn_Travailler")));
        click(child<PictureBox>(QStringLiteral("Btn_FinBilan")));
        click(child<PictureBox>(QStringLiteral("Btn_JeuOui")));
        // The result is stored, not checked at once: a failed QVERIFY2 returns from the test, and
        // the platform variable would then stay changed for the tests after it.
        const bool shown = display.waitForWindow(QStringLiteral("Tobrin"), 20000);
        qputenv("QT_QPA_PLATFORM", platform);
        QVERIFY2(shown, "Tobrin's window never showed");
        // The game is up, yet its frame must still be waiting: home would mean that the end was
        // taken for granted at the start.
        QVERIFY(visible(QStringLiteral("Support_OnJoue")));
        QVERIFY(!visible(QStringLiteral("Support_Choix")));
        // Escape is sent to the game's window to end it, which is the signal to come home.
        QVERIFY(display.key(QStringLiteral("tobrin"), QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(visible(QStringLiteral("Support_Choix")), 10000);
        QVERIFY(!visible(QStringLiteral("Support_OnJoue")));
    }

    // The launcher is real but there is no vosk folder. A start that fails must lead home just
    // like a game that ends, and without a warning to the child.
    void missingGameComesHomeAtOnce() {
        Services::setProcesses(std::make_unique<ChildProcessLauncher>());
        ScriptedRunner runner;
        form_->setExerciseRunner(runner);
        writeResults(QStringLiteral("D4"), {});
        typeCode(QStringLiteral("D4"));
        const auto watch5 = onModal<Appel_granules>([](Appel_granules *lessons) {
            QTest::mouseClick(lessons->Btn_Travailler, Qt::LeftButton);
        });
        click(child<PictureBox>(QStringLiteral("Btn_Travailler")));
        click(child<PictureBox>(QStringLiteral("Btn_FinBilan")));
        QVERIFY(child<QLabel>(QStringLiteral("Image_Tobrin"))->pixmap().isNull());
        click(child<PictureBox>(QStringLiteral("Btn_JeuOui")));
        // Tried repeatedly, so the failure may be reported through the event loop instead of
        // within the click.
        QTRY_VERIFY(visible(QStringLiteral("Support_Choix")));
        QVERIFY(dialogs_->warnings.isEmpty());
    }

    void aMessageAfterTheLastLineLeavesTheProgramRunning_data() {
        QTest::addColumn<QList<int>>("wrong");
        QTest::addColumn<bool>("resultsFileBroken");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("frame");
        QTest::addRow("last line refused")
            << QList<int>{1, -1} << false << QStringLiteral("ligne 3") << "Support_Bilan";
        QTest::addRow("every line refused")
            << QList<int>{-1, -1} << false << QStringLiteral("ligne 3") << "Support_Choix";
        QTest::addRow("results line not written: the stars, then home")
            << QList<int>{0, 0} << true << QStringLiteral("n'a pas pu être écrit")
            << "Support_Bilan";
    }
    void aMessageAfterTheLastLineLeavesTheProgramRunning() {
        QFETCH(QList<int>, wrong);
        QFETCH(bool, resultsFileBroken);
        QFETCH(QString, message);
        QFETCH(QString, frame);
        // Real boxes are needed here: the point is that closing one, as the last window open, must
        // not end the program.
        Services::setDialogs(std::make_unique<MessageBoxDialogs>());
        ScriptedRunner runner;
        runner.wrongAnswers = wrong;
        const QString results = bilans() + QStringLiteral("F6.csv");
        runner.whileAnswering = [resultsFileBroken, results](int index) {
            // Index 1 is the second and last exercise, so the file breaks just before the result
            // is to be written.
            if (resultsFileBroken && index == 1) {
                // The results file becomes a folder: the line cannot be appended.
                QFile::remove(results);
                QDir().mkpath(results);
            }
        };
        form_->setExerciseRunner(runner);
        writeResults(QStringLiteral("F6"), {});
        typeCode(QStringLiteral("F6"));
        QuitWatch quit;
        MessageAnswerer answerer;
        const auto watch = onModal<Appel_granules>([](Appel_granules *lessons) {
            QTest::mouseClick(lessons->Btn_Travailler, Qt::LeftButton);
        });
        // The program's own event loop runs, as when a child uses it: only there does
        // the last window closing end a program.
        bool frameShown = false;
        bool homeAfter = false;
        // Queued, so that the clicks happen inside exec(). The captured locals stay alive, since
        // exec() returns before the test does.
        QTimer::singleShot(0, this, [&] {
            click(child<PictureBox>(QStringLiteral("Btn_Travailler")));
            // Results are stored and checked after exec(): a QVERIFY in here would leave only the
            // lambda.
            frameShown = visible(frame);
            if (frame == QLatin1String("Support_Bilan")) {
                click(child<PictureBox>(QStringLiteral("Btn_FinBilan")));
            }
            homeAfter = visible(QStringLiteral("Support_Choix"));
            // The pause lets a Quit event that was posted late still reach the watch. exit() stops
            // the loop without sending such an event, so it is not counted.
            QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(0); });
        });
        QApplication::exec();
        QVERIFY(!answerer.texts.isEmpty());
        // The last box is the one that matters, as a refused first exercise has already shown its
        // own.
        QVERIFY2(answerer.texts.last().contains(message), qPrintable(answerer.texts.last()));
        QCOMPARE(quit.requests, 0);
        QVERIFY(form_->isVisible());
        QVERIFY(frameShown);
        QVERIFY(homeAfter);
    }

    // Code d1 has no screen. No scripted runner is set, so the form's own way of opening exercises
    // is tested, and the new lesson has to be read after the form was built.
    void exerciseWithoutScreenIsRefusedByName() {
        QVERIFY(TextFile::write(
            dir_->path() + QStringLiteral("/Progressions/LEC_001.TXT"),
            TextFile::joinLines({QStringLiteral("ti   Recycler"), QStringLiteral("d1   a mi"),
                                 QStringLiteral("d1   o to")})));
        writeResults(QStringLiteral("E5"), {});
        typeCode(QStringLiteral("E5"));
        const auto watch6 = onModal<Appel_granules>([](Appel_granules *lessons) {
            QTest::mouseClick(lessons->Btn_Travailler, Qt::LeftButton);
        });
        click(child<PictureBox>(QStringLiteral("Btn_Travailler")));
        // One warning for each of the two exercises, quoting the line as it stands in the lesson.
        QCOMPARE(dialogs_->warnings.size(), 2);
        QVERIFY(dialogs_->warnings.first().text.contains(QStringLiteral("« d1   a mi »")));
        // Nothing ran: nothing recorded, back home.
        QCOMPARE(TextFile::readLines(bilans() + QStringLiteral("E5.csv")).size(), 1);
        QVERIFY(visible(QStringLiteral("Support_Choix")));
    }
};

SUITE_TEST_MAIN(TestForm1Identification)
#include "tst_form1_identification.moc"
