#include "clicklabel.h"
#include "desktopsetup.h"
#include "e1_nb_syllabes.h"
#include "e2_entends.h"
#include "e4_commence_fini.h"
#include "e5_montrer.h"
#include "lessonsequence.h"
#include "picturebox.h"
#include "screenfixture.h"
#include "screenregistry.h"
#include "screentable.h"
#include "testmain.h"
#include "textfile.h"

#include <QApplication>
#include <QTimer>

namespace {

void click(QWidget *widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Answers whatever exercise screen is open, as a child would; the syllables are
// counted wrongly once first.
class Child : public QObject {
public:
    Child() {
        connect(&timer_, &QTimer::timeout, this, &Child::answer);
        timer_.start(20);
    }
    QStringList screens;

private:
    void answer() {
        auto *screen = qobject_cast<ExerciseScreen *>(QApplication::activeModalWidget());
        if (screen == nullptr || !screen->isVisible()) {
            return;
        }
        screens.append(screen->objectName());
        if (auto *e1 = qobject_cast<E1_nb_syllabes *>(screen)) {
            for (int i = 0; i < 3; ++i) {
                ScreenFixture::clickBox(e1->boxes[i]);
            }
            click(e1->Btn_Ok);
            click(e1->Btn_Ok);
            ScreenFixture::clickBox(e1->boxes[0]);
            ScreenFixture::clickBox(e1->boxes[1]);
        } else if (auto *e2 = qobject_cast<E2_entends *>(screen)) {
            click(e2->Btn_Entend);
        } else if (auto *e4 = qobject_cast<E4_commence_fini *>(screen)) {
            for (RichTextBox *box : e4->boxes) {
                if (box->property("Tag").toBool()) {
                    ScreenFixture::clickBox(box);
                }
            }
        } else if (auto *e5 = qobject_cast<E5_montrer *>(screen)) {
            for (RichTextBox *box : e5->boxes) {
                if (box->property("Tag").toString() == QLatin1String("1")) {
                    ScreenFixture::clickBox(box);
                }
            }
        }
        if (screen->Btn_Ok->property("Tag").toString().isEmpty()) {
            click(screen->Btn_Ok);
        }
        click(screen->Btn_Ok);
    }

    QTimer timer_;
};

} // namespace

class TestLessonScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    }

    void aLessonOfEveryScreenRunsToItsResult() {
        ScreenFixture fixture;
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Bilans"));
        const QString lesson = fixture.dir.path() + QStringLiteral("/Progressions/LEC_001.TXT");
        TextFile::write(lesson, TextFile::joinLines({
                                    QStringLiteral("ti   Tous les écrans"),
                                    QStringLiteral("mi   _CONS01_Compte les syllabes."),
                                    QStringLiteral("e1   cha peau"),
                                    QStringLiteral("mi   Entends-tu [ch] ?"),
                                    QStringLiteral("e2   [{ch}at |  | k"),
                                    QStringLiteral("e4   [chat] lapin [chaise]"),
                                    QStringLiteral("e7   lune [sac] moto |  | h"),
                                    QStringLiteral("e5   le [chat] boit du lait"),
                                    QStringLiteral("c2   [le] chat boit [le] lait"),
                                }));
        fixture.context->Fichier_Bilan = QStringLiteral("AB.csv");
        ScreenTable table;
        registerExerciseScreens(table);
        Child child;
        LessonSequence sequence(*fixture.context, table);
        const LessonSequence::Result result = sequence.LanceLecon(lesson, 0, QDate(2026, 12, 13));
        QCOMPARE(child.screens, (QStringList{"E1_nb_syllabes", "E2_entends", "E4_commence_fini",
                                             "E4_commence_fini", "E5_montrer", "E5_montrer"}));
        QCOMPARE(result.items, 6);
        QCOMPARE(result.errors, 1);
        QCOMPARE(
            TextFile::readLines(fixture.context->folders.Chemin_Bilans + QStringLiteral("AB.csv")),
            QStringList{QStringLiteral("001\t2026/12/13\tTous les écrans\t06\t01\t08,33")});
        QVERIFY(fixture.dialogs->warnings.isEmpty());
    }

    void aLineTheScreenCannotTakeIsRefusedAndSkipped() {
        ScreenFixture fixture;
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Bilans"));
        const QString lesson = fixture.dir.path() + QStringLiteral("/Progressions/LEC_002.TXT");
        TextFile::write(lesson,
                        TextFile::joinLines(
                            {QStringLiteral("ti   Trop long"), QStringLiteral("e1   a b c d e f g"),
                             QStringLiteral("e4   [chat] lapin"), QStringLiteral("e2   [chat")}));
        fixture.context->Fichier_Bilan = QStringLiteral("AB.csv");
        ScreenTable table;
        registerExerciseScreens(table);
        Child child;
        LessonSequence sequence(*fixture.context, table);
        const LessonSequence::Result result = sequence.LanceLecon(lesson, 1, QDate(2026, 12, 13));
        QCOMPARE(child.screens, QStringList{"E2_entends"});
        QCOMPARE(result.items, 1);
        QCOMPARE(fixture.dialogs->warnings.size(), 2);
        QVERIFY(fixture.dialogs->warnings.at(0).text.contains(
            QStringLiteral("« e1   a b c d e f g »")));
        QVERIFY(fixture.dialogs->warnings.at(1).text.contains(QStringLiteral("LEC_002.TXT")));
    }
};

SUITE_TEST_MAIN(TestLessonScreens)
#include "tst_lesson_screens.moc"
