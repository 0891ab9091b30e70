// The exercise screens of lessons shown one after another in one lasting window:
// the same window for every screen of a lesson and of the next one, modal over
// the program, each screen centred in it with the keyboard, hidden between lessons.
#include "desktopsetup.h"
#include "exercisescreen.h"
#include "lessonsequence.h"
#include "screenchild.h"
#include "screenfixture.h"
#include "screenregistry.h"
#include "screenstage.h"
#include "screentable.h"
#include "testmain.h"
#include "textfile.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// How each screen was shown, noted as it showed.
struct Shown {
    QString name;
    QPointer<QWidget> window;
    QWindow *handle = nullptr;
    bool modal = false;
    bool centred = false;
    bool keyboard = false;
};

class ShowWatch : public QObject {
public:
    ShowWatch() { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    QList<Shown> shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *screen = qobject_cast<ExerciseScreen *>(watched);
        if (event->type() == QEvent::Show && screen != nullptr) {
            QWidget *window = screen->window();
            const QPoint middle = screen->geometry().center() - window->rect().center();
            shown.append({screen->objectName(), window, window->windowHandle(),
                          QApplication::activeModalWidget() == window,
                          std::abs(middle.x()) <= 1 && std::abs(middle.y()) <= 1, false});
            const qsizetype index = shown.size() - 1;
            QTimer::singleShot(0, this, [this, index, screen = QPointer<ExerciseScreen>(screen)] {
                // The keys of the window, once it is active, go to the screen.
                shown[index].keyboard =
                    screen != nullptr && screen->isAncestorOf(screen->window()->focusWidget());
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestScreenStage : public QObject {
    Q_OBJECT

    static QString lesson(ScreenFixture &fixture, const QString &name, const QStringList &lines) {
        const QString path = fixture.dir.path() + QStringLiteral("/Progressions/") + name;
        return TextFile::write(path, TextFile::joinLines(lines)) ? path : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    }

    void everyScreenOfTwoLessonsIsShownInOneWindow() {
        ScreenFixture fixture;
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Bilans"));
        fixture.context->Fichier_Bilan = QStringLiteral("AB.csv");
        const QString first = lesson(
            fixture, QStringLiteral("LEC_001.TXT"),
            {QStringLiteral("ti   Trois écrans"), QStringLiteral("mi   Compte les syllabes."),
             QStringLiteral("e1   cha peau"), QStringLiteral("d1   ba.teau ba.lle cha.teau"),
             QStringLiteral("r8   teau ba.[to]")});
        const QString second =
            lesson(fixture, QStringLiteral("LEC_002.TXT"),
                   {QStringLiteral("ti   Encore"), QStringLiteral("r2   chien [chat] rat")});
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QWidget program;
        program.resize(400, 300);
        program.show();
        ScreenTable table(&program);
        registerExerciseScreens(table);
        ShowWatch watch;
        ScreenChild child;
        LessonSequence sequence(*fixture.context, table);

        QCOMPARE(sequence.LanceLecon(first, 0, QDate(2027, 1, 4)).items, 3);
        QCOMPARE(watch.shown.size(), 3);
        QPointer<QWidget> stage = watch.shown.first().window;
        QVERIFY(stage != nullptr && stage != &program && stage->isWindow());
        QVERIFY(stage->isVisible());
        // Hidden once the lesson's screens are over, its window kept.
        QTRY_VERIFY(!stage->isVisible());
        QCOMPARE(sequence.LanceLecon(second, 1, QDate(2027, 1, 4)).items, 1);
        QTRY_VERIFY(!stage->isVisible());

        QCOMPARE(watch.shown.size(), 4);
        for (const Shown &shown : std::as_const(watch.shown)) {
            QCOMPARE(shown.window, stage);
            QCOMPARE(shown.handle, watch.shown.first().handle);
            QVERIFY2(shown.modal, qPrintable(shown.name));
            // The syllables' screen is smaller than the others: centred all the same.
            QVERIFY2(shown.centred, qPrintable(shown.name));
            QVERIFY2(shown.keyboard, qPrintable(shown.name));
        }
        QCOMPARE(watch.shown.at(1).name, QStringLiteral("D1_Recycle_syllabes"));
        QVERIFY(fixture.dialogs->warnings.isEmpty());
    }
};

SUITE_TEST_MAIN(TestScreenStage)
#include "tst_screenstage.moc"
