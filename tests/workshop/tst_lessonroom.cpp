/*
 * Drives a whole LessonRoom with simulated mouse and keyboard events and looks at what its widgets
 * show and what lands on disk. Each test builds a program folder with ScreenFixture, opens it in a
 * Room, chooses a line by its row, then edits, checks, tries or saves it. The tests follow the
 * agreement between a line's text, its form, its list entry and its problems, up to a lesson
 * written in the room and played by LessonSequence. The pattern, proposer and screen tables are
 * shared by the tests, while fixtures and rooms are made afresh.
 */
#include "clicklabel.h"
#include "desktopsetup.h"
#include "hyphenpatterns.h"
#include "lessoncheck.h"
#include "lessonroom.h"
#include "lessonsequence.h"
#include "linechooser.h"
#include "lineshapes.h"
#include "picturebox.h"
#include "screenchild.h"
#include "screenfixture.h"
#include "screenpreview.h"
#include "screenregistry.h"
#include "screentable.h"
#include "syllableproposer.h"
#include "syllablestrip.h"
#include "testmain.h"
#include "textfile.h"
#include "wordmedia.h"

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

// The lesson room as a teacher uses it: lessons opened, lines written through
// their forms or as text, checked, tried, saved.
class TestLessonRoom : public QObject {
    Q_OBJECT

    HyphenPatterns patterns_;
    // Built from patterns_, which therefore has to stay declared before it: members are
    // initialised in the order of their declaration.
    SyllableProposer proposer_{patterns_};
    // Filled once in initTestCase() and then handed to each Room.
    ScreenTable screens_;

    // A shown room with short ways to its widgets. They are looked up by object name at each call
    // and not kept, so a field replaced after another line is chosen is still found.
    struct Room {
        explicit Room(TestLessonRoom &test) : room(test.screens_, test.proposer_) {
            room.resize(1280, 900);
            room.show();
        }
        LessonRoom room;

        QListWidget *lines() const {
            return room.findChild<QListWidget *>(QStringLiteral("Liste_lignes"));
        }
        QLineEdit *raw() const {
            return room.findChild<QLineEdit *>(QStringLiteral("ligne_ecrite"));
        }
        // Gives null when the current line's form has fewer word fields than asked for;
        // oneLineChangedLeavesEveryOtherByte() relies on this to pass over lines without one.
        QLineEdit *word(int index) const {
            return room.findChildren<QLineEdit *>(QStringLiteral("mot")).value(index);
        }
        QListWidget *problems() const {
            return room.findChild<QListWidget *>(QStringLiteral("Liste_problemes"));
        }
        void clickSave() const {
            QTest::mouseClick(room.findChild<QPushButton *>(QStringLiteral("btn_enregistrer")),
                              Qt::LeftButton);
        }
        // The new line of a screen, its picture chosen, then "Ajouter la ligne".
        void addLine(const QString &code) const {
            QTest::mouseClick(room.findChild<QPushButton *>(QStringLiteral("btn_nouvelle_ligne")),
                              Qt::LeftButton);
            // The click has already returned while the chooser is open, so the test can go on and
            // work inside it.
            auto *chooser = room.findChild<LineChooser *>();
            QVERIFY(chooser != nullptr);
            auto *list = chooser->findChild<QListWidget *>(QStringLiteral("Liste_ecrans"));
            for (int row = 0; row < list->count(); ++row) {
                // The space after the code keeps a short code from matching a longer one that
                // begins with the same letters.
                if (list->item(row)->text().startsWith(code + u' ')) {
                    // An entry outside the visible part of the list has its rectangle outside the
                    // viewport, and the click would miss it without this scroll.
                    list->scrollToItem(list->item(row));
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      list->visualItemRect(list->item(row)).center());
                    // Confirms that the click reached the intended entry before the line is added.
                    QCOMPARE(list->currentRow(), row);
                    for (QPushButton *button : chooser->findChildren<QPushButton *>()) {
                        if (button->text() == QStringLiteral("Ajouter la ligne")) {
                            QTest::mouseClick(button, Qt::LeftButton);
                        }
                    }
                    // The chooser may go away a little after the click. Waiting until it is gone
                    // keeps the next addLine() from finding the old one.
                    QTRY_VERIFY(room.findChild<LineChooser *>() == nullptr);
                    return;
                }
            }
            // Reached when no entry starts with the code, which becomes the failure message.
            QFAIL(qPrintable(code));
        }
        // Types the text in place of the field's, letter by letter, accents too.
        static void retype(QLineEdit *edit, const QString &text) {
            // The old text is deleted by a key and the new one arrives letter by letter, so the
            // room reacts to an empty field and then to each unfinished text, as with a real
            // typist.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            for (const QChar letter : text) {
                // The letter travels as the text of the event, with no key code of its own; this
                // is how é or « can be typed without a matching key.
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter),
                                    Qt::NoModifier);
            }
        }
    };

    static QString lessonsOf(const ScreenFixture &fixture) {
        return fixture.dir.path() + QStringLiteral("/Progressions/");
    }

    // WriteOnly without Append or ReadOnly also empties an existing file, so the lesson holds
    // exactly the given bytes.
    static void write(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    // Qt Test runs this once before the tests, so the screens are registered before the first Room
    // is built.
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        registerExerciseScreens(screens_);
    }

    void aWordTypedIsCutAndTheLineFollows() {
        ScreenFixture fixture;
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        write(lessonsOf(fixture) + QStringLiteral("LEC_001.TXT"),
              "ti   Syllabes\r\ne1   la pin\r\n");
        Room room(*this);
        room.room.openFolder(fixture.dir.path());
        QVERIFY(room.room.openLesson(lessonsOf(fixture) + QStringLiteral("LEC_001.TXT")));
        room.lines()->setCurrentRow(1);
        // The word is typed without any cut. The proposer supplies them, and the same cut line
        // must appear in the raw text and in the list entry.
        room.retype(room.word(0), QStringLiteral("éléphant"));
        QCOMPARE(room.raw()->text(), QStringLiteral("e1   é lé phant"));
        QCOMPARE(room.lines()->item(1)->text(), QStringLiteral("e1   é lé phant"));
        // The teacher joins "lé" and "phant" with a click between them.
        auto *strip = room.room.findChild<SyllableStrip *>();
        QVERIFY(strip != nullptr);
        // Cuts are counted in letters from the start of the word: é, lé, phant gives a cut after 1
        // letter and another after 3.
        QCOMPARE(strip->cuts(), (QList<int>{1, 3}));
        // A click on a place that already holds a cut removes it. Taking away the cut at 3 leaves
        // {1}, and the line is rewritten as "é léphant".
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->placeBefore(3));
        QCOMPARE(strip->cuts(), (QList<int>{1}));
        QCOMPARE(room.raw()->text(), QStringLiteral("e1   é léphant"));
        // The line typed as text shows in the form.
        room.retype(room.raw(), QStringLiteral("e1   to ma te |  | m"));
        QCOMPARE(room.word(0)->text(), QStringLiteral("tomate"));
        QCOMPARE(room.room.findChild<SyllableStrip *>()->cuts(), (QList<int>{2, 4}));
    }

    // The line is checked as it is typed, with the checker's own rules.
    void aLineIsCheckedWhileItIsTyped() {
        ScreenFixture fixture;
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        fixture.addPicture(QStringLiteral("chat"));
        write(lessonsOf(fixture) + QStringLiteral("LEC_001.TXT"), "ti   Images\r\nr1   chat\r\n");
        Room room(*this);
        room.room.openFolder(fixture.dir.path());
        QVERIFY(room.room.openLesson(lessonsOf(fixture) + QStringLiteral("LEC_001.TXT")));
        room.lines()->setCurrentRow(1);
        // Read right after the row is chosen, without waiting, so the problems have to be listed
        // at once. A copy of the text is kept because the list changes with the next typing.
        const QStringList refused{room.problems()->item(0)->text()};
        QVERIFY2(refused.first().contains(QStringLiteral("ne peut pas être joué")),
                 qPrintable(refused.first()));
        // With a second word the line can be played, and the check moves on to its files. Only the
        // picture of "chat" was added, so its sound is missing, and both files of "lune". The
        // problems come word by word, picture before sound.
        room.retype(room.raw(), QStringLiteral("r1   chat lune"));
        QStringList found;
        for (int row = 0; row < room.problems()->count(); ++row) {
            found.append(room.problems()->item(row)->text());
        }
        QCOMPARE(found, (QStringList{"le son du mot « chat » est introuvable : bases/chat.mp3",
                                     "l'image du mot « lune » est introuvable : bases/lune.jpg",
                                     "le son du mot « lune » est introuvable : bases/lune.mp3"}));
    }

    // Every line of an opened lesson is marked with its problems, the current one
    // or not; the lines that a "vv" line passes are not played, so not marked.
    void everyLineIsMarkedOnceTheLessonIsOpen() {
        ScreenFixture fixture;
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        fixture.addPicture(QStringLiteral("chat"));
        fixture.addPicture(QStringLiteral("rat"));
        // One demo sound serves both words, as it only has to be present under each name.
        QFile::copy(QStringLiteral(DEMO_LESSONS) + QStringLiteral("/../bases/chat.mp3"),
                    fixture.base(QStringLiteral("chat.mp3")));
        QFile::copy(QStringLiteral(DEMO_LESSONS) + QStringLiteral("/../bases/chat.mp3"),
                    fixture.base(QStringLiteral("rat.mp3")));
        // By row: 1 is complete, 2 has a single word, 3 is the "vv" line, 4 is passed by it up to
        // the "==" of row 5, and 6 lacks the files of "lune". Marks are therefore expected on 2
        // and 6, while 4 stays bare although its word has no files.
        write(lessonsOf(fixture) + QStringLiteral("LEC_001.TXT"),
              "ti   Marques\r\nr1   chat rat\r\nr1   chat\r\nvv   passe\r\nr1   lune\r\n==\r\n"
              "r1   chat lune\r\n");
        Room room(*this);
        room.room.openFolder(fixture.dir.path());
        QVERIFY(room.room.openLesson(lessonsOf(fixture) + QStringLiteral("LEC_001.TXT")));
        // The marks may arrive after openLesson() returns, so this waits for the last line. Its
        // mark is taken as the sign that the earlier rows are settled before their icons are read.
        QTRY_VERIFY(!room.lines()->item(6)->icon().isNull());
        QVERIFY(room.lines()->item(1)->icon().isNull());
        QVERIFY(!room.lines()->item(2)->icon().isNull());
        QVERIFY(room.lines()->item(4)->icon().isNull());
        QVERIFY2(room.lines()->item(6)->toolTip().contains(QStringLiteral("bases/lune.jpg")),
                 qPrintable(room.lines()->item(6)->toolTip()));
    }

    // One line changed through its form, the lesson saved: every other byte of the
    // file is as it was, for the demo lessons and for a lesson written by hand.
    void oneLineChangedLeavesEveryOtherByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Brings together what a careless rewrite would tidy up: an empty line, a remark, a tab, a
        // line of spaces, spaces at a line's end, a bare \n among \r\n, and no ending on the last
        // line.
        QTest::addRow("by hand") << QByteArray("ti   Les sons [o] et [au]\r\n\r\n"
                                               "Remarque du ma\xeetre : revoir le 12 !\r\n"
                                               "e1   {ch}o co lat\r\n"
                                               "e2 x\t[{au}] to\r\n   \r\n"
                                               "r1   v\xe9.lo ch\xe2.teau  \n==\r\n"
                                               "e1   ca deau");
        const QDir demo(QStringLiteral(DEMO_LESSONS));
        // One data row for each demo lesson found in the folder, so a lesson added there is tested
        // without a change here.
        for (const QString &name : demo.entryList({QStringLiteral("LEC_*.TXT")}, QDir::Files)) {
            QTest::addRow("demo %s", qPrintable(name)) << TextFile::readBytes(demo.filePath(name));
        }
    }
    void oneLineChangedLeavesEveryOtherByte() {
        QFETCH(QByteArray, bytes);
        ScreenFixture fixture;
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        const QString path = lessonsOf(fixture) + QStringLiteral("LEC_001.TXT");
        write(path, bytes);
        Room room(*this);
        room.room.openFolder(fixture.dir.path());
        QVERIFY(room.room.openLesson(path));
        // The first line with a form that has a word.
        int row = 0;
        // The comma chooses the row first and then looks at its form. The bound is tested before
        // that, so a lesson without any word field ends the loop and fails the check below instead
        // of running on.
        while (row < room.lines()->count() &&
               (room.lines()->setCurrentRow(row), room.word(0) == nullptr)) {
            ++row;
        }
        QVERIFY(row < room.lines()->count());
        const QString before = room.raw()->text();
        // End puts the cursor after the last letter, so the "s" is added to the word instead of
        // replacing a selection.
        QTest::keyClick(room.word(0), Qt::Key_End);
        QTest::keyClicks(room.word(0), QStringLiteral("s"));
        const QString after = room.raw()->text();
        QVERIFY(after != before);
        room.clickSave();
        const QByteArray saved = TextFile::readBytes(path);
        const QByteArray oldLine = TextFile::encode(before);
        const QByteArray newLine = TextFile::encode(after);
        // The expected file is made by swapping the old line for the new one in the original
        // bytes. Not finding the old line would mean that the room showed it differently from the
        // file. indexOf() takes the first match, which has to be the edited line.
        const qsizetype at = bytes.indexOf(oldLine);
        QVERIFY(at >= 0);
        QCOMPARE(saved, QByteArray(bytes).replace(at, oldLine.size(), newLine));
        // A successful save also clears the room's mark of unsaved changes.
        QVERIFY(!room.room.isChanged());
    }

    // A lesson made from nothing, a line of each screen, its words' pictures and
    // sounds made in the room: the checker finds nothing and Tilvano plays it to
    // its end.
    void aLessonMadeFromNothingIsPlayedToItsEnd() {
        ScreenFixture fixture;
        // This test makes no lessons folder itself, though the saved lesson is read further down
        // from Progressions as LEC_001.TXT.
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Bilans"));
        Room room(*this);
        room.room.openFolder(fixture.dir.path());
        QTest::mouseClick(room.room.findChild<QPushButton *>(QStringLiteral("btn_nouvelle_lecon")),
                          Qt::LeftButton);
        // The title is asked for in a dialog that does not hold up the click, so it can be found
        // as a child of the room, filled and accepted from here.
        auto *title = room.room.findChild<QInputDialog *>();
        QVERIFY(title != nullptr);
        title->setTextValue(QStringLiteral("Tous les écrans"));
        title->accept();
        for (const LineShape &shape : LineShape::all()) {
            room.addLine(shape.code());
        }
        room.addLine(QStringLiteral("mi"));
        // The title line, one line for each shape, and the "mi" line.
        QCOMPARE(room.lines()->count(), 1 + int(LineShape::all().size()) + 1);
        const TilvanoFolders folders(fixture.dir.path());
        // Starts at 1 to pass over the title. Each line first gets its sounds from the room's own
        // button, then its pictures from the loop below.
        for (int row = 1; row < room.lines()->count(); ++row) {
            room.lines()->setCurrentRow(row);
            auto *speak = room.room.findChildren<QPushButton *>().value(0);
            for (QPushButton *button : room.room.findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Faire dire les mots")) {
                    speak = button;
                }
            }
            if (speak->isEnabled()) {
                QTest::mouseClick(speak, Qt::LeftButton);
            }
            for (const auto &problem :
                 LessonCheck::lineProblems(folders, screens_, room.lines()->item(row)->text())) {
                // The sounds have just been made, so a problem that remains must be a missing
                // picture. Any other kind, such as a line that cannot be played, fails here.
                QCOMPARE(problem.kind, LessonCheck::LineProblem::Kind::Picture);
                QImage picture(900, 600, QImage::Format_RGB32);
                picture.fill(Qt::darkCyan);
                const QString source = fixture.dir.path() + QStringLiteral("/source.png");
                QVERIFY(picture.save(source));
                QString error;
                // problem.file is the path where the checker looked for the picture, so importing
                // to that path is what settles the problem.
                QVERIFY2(WordMedia::importPicture(source, problem.file, &error), qPrintable(error));
            }
        }
        room.clickSave();
        const QString lesson = lessonsOf(fixture) + QStringLiteral("LEC_001.TXT");
        const QByteArray bytes = TextFile::readBytes(lesson);
        // The literal is split after \xe9 because a hexadecimal escape takes in every hexadecimal
        // digit that follows, and the "c" of "crans" is one.
        QVERIFY(bytes.startsWith("ti   Tous les \xe9"
                                 "crans\r\n"));
        QVERIFY(bytes.endsWith("\r\n"));
        // Checks the folder as a whole, where the loop above asked for one line at a time. The
        // messages are gathered so that a failure names what was found.
        const QList<Finding> findings = LessonCheck::check(fixture.dir.path(), screens_);
        QStringList messages;
        for (const Finding &finding : findings) {
            messages.append(finding.message);
        }
        QVERIFY2(findings.isEmpty(), qPrintable(messages.join(u'\n')));
        // The source was 900 by 600; the stored picture has the width that importPicture() gives,
        // not that of its source.
        QCOMPARE(QImage(folders.wordPicture(QStringLiteral("chapeau"))).width(),
                 WordMedia::kPictureSide);

        room.room.hide();
        fixture.context->Fichier_Bilan = QStringLiteral("AB.csv");
        // Has to exist before LanceLecon() and outlive it: that call returns with the result of
        // the whole lesson, and the test itself has no chance to answer a screen meanwhile.
        ScreenChild child;
        LessonSequence sequence(*fixture.context, screens_);
        const LessonSequence::Result result = sequence.LanceLecon(lesson, 0, QDate(2026, 12, 14));
        // Only the exercise lines count as items; the title and the "mi" line do not.
        QCOMPARE(result.items, int(LineShape::all().size()));
        QCOMPARE(result.errors, 0);
        // The fields are parted by tabs and the figures are written out, unlike the item count
        // above. A shape added to LineShape::all() may therefore call for a new expected line
        // here.
        QCOMPARE(TextFile::readLines(folders.Chemin_Bilans + QStringLiteral("AB.csv")),
                 QStringList{QStringLiteral("001\t2026/12/14\tTous les écrans\t13\t00\t10,00")});
    }

    // The line's real screen, in the room, answered as the child would.
    void aLineIsTriedOnItsScreen() {
        ScreenFixture fixture;
        QDir(fixture.dir.path()).mkpath(QStringLiteral("Progressions"));
        fixture.addPicture(QStringLiteral("chat"));
        fixture.addPicture(QStringLiteral("rat"));
        write(lessonsOf(fixture) + QStringLiteral("LEC_001.TXT"),
              "ti   Essai\r\nmi   Trouve le nom.\r\nr2   [chat] rat\r\n");
        Room room(*this);
        room.room.openFolder(fixture.dir.path());
        QVERIFY(room.room.openLesson(lessonsOf(fixture) + QStringLiteral("LEC_001.TXT")));
        // Row 2 is the exercise. The "mi" line before it is not chosen, yet its text must appear
        // as the instruction on the tried screen.
        room.lines()->setCurrentRow(2);
        auto *tabs = room.room.findChild<QTabWidget *>();
        // Showing the second tab is what puts the chosen line's screen into the preview.
        tabs->setCurrentIndex(1);
        auto *screen =
            qobject_cast<ExerciseScreen *>(room.room.findChild<ScreenPreview *>()->screen());
        QVERIFY(screen != nullptr);
        QVERIFY(screen->isVisible());
        // Inside the room, whole, at most at the size the child sees it.
        QGraphicsProxyWidget *proxy = screen->graphicsProxyWidget();
        QVERIFY(proxy != nullptr);
        const QGraphicsView *view = proxy->scene()->views().constFirst();
        QCOMPARE(view->window(), room.room.window());
        // Gives the screen's place in viewport pixels after the view's scaling. It is a function
        // because the wait below has to measure again until the layout has settled.
        const auto shownRect = [&] {
            return view->mapFromScene(proxy->sceneBoundingRect()).boundingRect();
        };
        // One pixel of margin on each side absorbs the rounding of the scaled rectangle.
        QTRY_VERIFY(view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(shownRect()));
        const QRect shown = shownRect();
        // As large as the view lets it be, up to its own size.
        const QSize space = view->viewport()->size();
        // The scale is right when the screen fills the width or the height, or is already at its
        // own size. For example, a 1200 by 800 screen in a 600 by 600 space is shown at 600 by 400
        // and passes by its width. The 2 and 1 pixels allow for rounding.
        const bool fitted = shown.width() >= space.width() - 2 ||
                            shown.height() >= space.height() - 2 ||
                            shown.width() >= screen->width() - 1;
        QVERIFY2(fitted && shown.width() <= screen->width() + 1,
                 qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(space.width())
                                .arg(space.height())));
        QCOMPARE(screen->Etiq_Consigne->text(), QStringLiteral("Trouve le nom."));
        // The screen itself names the controls that make up its right answer, so the test depends
        // neither on the order of the pictures nor on their places.
        for (const ScreenClick &control : screen->rightAnswer()) {
            ScreenFixture::click(control);
        }
        // Some answers need the button pressed again before the exercise ends. The loop stops once
        // the button is hidden, and the bound of two presses keeps a stuck screen from looping for
        // ever.
        for (int press = 0; press < 2 && screen->answerButton() != AnswerButton::Hidden; ++press) {
            ScreenFixture::click(ScreenClick(screen->Btn_Ok));
        }
        // The screen is still read through its pointer here, so when the exercise ends it has to
        // be hidden and not destroyed at once.
        QTRY_VERIFY(!screen->isVisible());
        // The message is looked for by its text among all labels of the room, whichever part of
        // the room shows it.
        bool told = false;
        for (const QLabel *label : room.room.findChildren<QLabel *>()) {
            told = told || label->text() == QStringLiteral("L'exercice est réussi.");
        }
        QVERIFY(told);
    }
};

SUITE_TEST_MAIN(TestLessonRoom)
#include "tst_lessonroom.moc"
