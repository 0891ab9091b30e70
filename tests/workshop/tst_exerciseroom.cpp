/*
 * Works the exercises room through its widgets with simulated mouse and keys, then checks the
 * exercise files it saves. Some tests open a fresh copy of a demo exercise, change one or two
 * things and compare the saved lines with the first ones; others build an exercise in the room,
 * save it and play it in the player's own class until the score appears. Positions are in twips
 * but a drag passes through whole pixels, hence the tolerance of 40 on dragged values. The order
 * is fixed: folder, exercise, screen, then what is placed on it.
 */
#include "brindel.h"
#include "changedlines.h"
#include "clicklabel.h"
#include "desktopsetup.h"
#include "exerciseroom.h"
#include "exercisetrial.h"
#include "handoff.h"
#include "kestrin.h"
#include "keyfile.h"
#include "linkingeditor.h"
#include "newexercisedialog.h"
#include "picturecanvas.h"
#include "placeditem.h"
#include "playerfixture.h"
#include "pointingeditor.h"
#include "programexit.h"
#include "quivet.h"
#include "scopedscale.h"
#include "sequenceeditor.h"
#include "sortingeditor.h"
#include "tableeditor.h"
#include "tamsor.h"
#include "testmain.h"
#include "textfile.h"
#include "twipsstage.h"
#include "wavefile.h"
#include "zalmon.h"
#include "zoneitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The exercises room as a teacher uses it on the five players' exercises: opened,
// things placed with the mouse, saved entry by entry, made from nothing and played.
class TestExerciseRoom : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A plain picture of that size, to bring into an exercise.
    QString picture(const QString &name, QSize size, QColor colour = Qt::darkCyan) const {
        // The image is written in the format that the name's suffix asks for, and a second call
        // with the same name replaces the first picture.
        QImage drawn(size, QImage::Format_RGB32);
        drawn.fill(colour);
        drawn.save(dir_.filePath(name));
        return dir_.filePath(name);
    }

    // Gives a test its own copy of a player's demo exercises, so that saving does not touch the
    // demo itself. Just the files of the parties folder are copied; a test that needs the player's
    // resources has to bring them itself.
    QString copyOfDemo(const QString &player = QStringLiteral("quivet")) const {
        const QString folder = dir_.filePath(player);
        // An earlier test may have changed the same player's copy, and QFile::copy does not
        // overwrite a file that exists, so the old folder has to go first.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + QStringLiteral("/parties"));
        const QDir demo(QStringLiteral(DEMO_ROOT) + u'/' + player + QStringLiteral("/parties"));
        for (const QString &name : demo.entryList(QDir::Files)) {
            QFile::copy(demo.filePath(name), folder + QStringLiteral("/parties/") + name);
        }
        return folder;
    }

    // An ExerciseRoom on show at a fixed size, with the steps a teacher takes. The size and the
    // show() matter because clicks and drags are sent to places inside laid-out widgets. In the
    // tests room.save() is the button, to be clicked or asked whether it is enabled, while
    // room.room.save() saves directly.
    struct Room {
        Room() {
            room.resize(1600, 1000);
            room.show();
        }
        ExerciseRoom room;
        // This is the canvas of the pointing editor, the one Quivet exercises use; for the other
        // players the tests pass their own editor's canvas to the static drag.
        PictureCanvas *canvas() const { return room.pointingEditor()->canvas(); }
        QPushButton *save() const {
            return room.findChild<QPushButton *>(QStringLiteral("btn_enregistrer"));
        }
        // A new exercise of the player, made with the room's dialog.
        void createExercise(const QString &title, const QString &player) {
            // The dialog is looked for as soon as the click returns, so the room has to open it
            // without waiting for its answer; a blocking dialog would hold the test here.
            QTest::mouseClick(room.findChild<QPushButton *>(QStringLiteral("btn_nouvel_exercice")),
                              Qt::LeftButton);
            auto *create = room.findChild<NewExerciseDialog *>();
            QVERIFY(create != nullptr);
            QTest::keyClicks(create->findChild<QLineEdit *>(), title);
            // The text must be one of the list's entries, such as "Quivet": on a list that can't
            // be edited, setCurrentText with an unknown text leaves the choice as it was.
            create->findChild<QComboBox *>()->setCurrentText(player);
            create->accept();
        }
        // The file dialog that the room opened, answered with the file.
        void chooseFile(const QString &path) {
            auto *files = room.findChild<QFileDialog *>();
            QVERIFY(files != nullptr);
            files->selectFile(path);
            // QFileDialog::accept is protected, so it is called by its name through the
            // meta-object, which reaches it as a slot.
            QMetaObject::invokeMethod(files, "accept");
            // Waiting until the dialog is gone lets its deletion go through the event loop.
            // Otherwise the next chooseFile, as in addPictures, could find this old dialog instead
            // of the new one.
            QTRY_VERIFY(room.findChild<QFileDialog *>() == nullptr);
        }
        // A new exercise of the player in the folder, with a first screen on the picture.
        void startExercise(const QString &folder, const QString &title, const QString &player,
                           const QString &background) {
            // The folder comes first because the new exercise is saved into its parties folder,
            // and the screen comes last because it needs an exercise to belong to.
            room.openFolder(folder);
            createExercise(title, player);
            addScreen(background);
        }
        // A kind chosen from an editor's list, as the teacher picks it.
        static void choose(QComboBox *list, int index) {
            // Setting the index from code does not emit activated, which Qt keeps for a choice
            // made by the user, so the signal is sent by hand after the index is in place.
            list->setCurrentIndex(index);
            Q_EMIT list->activated(index);
        }
        void addScreen(const QString &picture) {
            QTest::mouseClick(room.findChild<QPushButton *>(QStringLiteral("btn_ajouter_ecran")),
                              Qt::LeftButton);
            chooseFile(picture);
        }
        // Pictures added to the screen by the editor's own button.
        void addPictures(const QWidget *editor, const QStringList &pictures) {
            // One file dialog is opened and answered for each picture, so the items come in the
            // order of the list. The button is searched inside the given editor because more than
            // one editor has a button of that name.
            for (const QString &picture : pictures) {
                QTest::mouseClick(
                    editor->findChild<QPushButton *>(QStringLiteral("btn_ajouter_image")),
                    Qt::LeftButton);
                chooseFile(picture);
            }
        }
        // A drag with the mouse on the picture, between two places in twips.
        void drag(const QPointF &from, const QPointF &to) const { drag(canvas(), from, to); }
        static void drag(PictureCanvas *canvas, const QPointF &from, const QPointF &to) {
            // The view receives its mouse events on the viewport, and placeOf turns twips into
            // that widget's pixels.
            QWidget *viewport = canvas->viewport();
            const QPoint start = canvas->placeOf(from);
            const QPoint end = canvas->placeOf(to);
            QTest::mousePress(viewport, Qt::LeftButton, {}, start);
            // The pointer travels in quarters, as a hand would move it, instead of jumping. For a
            // drag of 100 pixels the moves go to 25, 50, 75 and 100, so the last one is already at
            // the place of release.
            for (int step = 1; step <= 4; ++step) {
                QTest::mouseMove(viewport, start + (end - start) * step / 4);
            }
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        }
    };

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        // The players run inside this process and the tests read their score at the end, so the
        // exit action is replaced by one that does nothing.
        ProgramExit::setAction([] {});
    }

    void openedAndSavedUnchangedIsTheSameFile_data() {
        // The column names must match the QFETCH variables of the test below. The literals
        // streamed into the rows are stored as QString, the type declared here.
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("name");
        QTest::addRow("quivet fruits") << "quivet"
                                       << "fruits.dat";
        QTest::addRow("quivet ferme") << "quivet"
                                      << "ferme.dat";
        QTest::addRow("zalmon histoire") << "zalmon"
                                         << "histoire.dat";
        QTest::addRow("zalmon lettres") << "zalmon"
                                        << "lettres.dat";
        QTest::addRow("zalmon nombres") << "zalmon"
                                        << "nombres.dat";
        QTest::addRow("brindel animaux") << "brindel"
                                         << "animaux.dat";
        QTest::addRow("brindel mots") << "brindel"
                                      << "mots.dat";
        QTest::addRow("tamsor ferme") << "tamsor"
                                      << "ferme.dat";
        QTest::addRow("kestrin animaux") << "kestrin"
                                         << "animaux.dat";
        QTest::addRow("kestrin formes") << "kestrin"
                                        << "formes.dat";
    }
    void openedAndSavedUnchangedIsTheSameFile() {
        QFETCH(QString, player);
        QFETCH(QString, name);
        // Each row starts from a fresh copy, so the order of the rows has no effect even where two
        // of them use the same player.
        const QString folder = copyOfDemo(player);
        const QString path = folder + QStringLiteral("/parties/") + name;
        const QByteArray before = TextFile::readBytes(path);
        Room room;
        room.room.openFolder(folder);
        QVERIFY(room.room.openExercise(path));
        // Opening alone must not count as a change, even when the editors fill their widgets from
        // the file.
        QVERIFY(!room.room.isChanged());
        QVERIFY(!room.save()->isEnabled());
        // The button is disabled at this point and would ignore a click, so the save is called
        // directly; the bytes must come out the same even when a save is forced.
        room.room.save();
        QCOMPARE(TextFile::readBytes(path), before);
        // An exercise that was read as empty could still leave its file untouched. So at least one
        // editor must hold something; which one depends on the player of the row.
        QVERIFY(!room.room.pointingEditor()->zones().isEmpty() ||
                !room.room.sequenceEditor()->items().isEmpty() ||
                !room.room.tableEditor()->table().items.isEmpty() ||
                !room.room.linkingEditor()->linking().pairs.isEmpty() ||
                !room.room.sortingEditor()->sorting().cells.isEmpty());
    }

    // An item of Zalmon dragged from its start: only its start changes; its slot
    // dragged: only its place.
    void aZalmonItemDraggedChangesItsStartOnly() {
        const QString folder = copyOfDemo(QStringLiteral("zalmon"));
        const QString path = folder + QStringLiteral("/parties/histoire.dat");
        const QByteArray before = TextFile::readBytes(path);
        Room room;
        room.room.openFolder(folder);
        QVERIFY(room.room.openExercise(path));
        SequenceEditor *editor = room.room.sequenceEditor();
        // The item is copied before the first drag, so first.place can still be used for the
        // second one. An item has two positions on the canvas: start, where it waits, and place,
        // its slot.
        const SequenceDraft::Item first = editor->items().at(0);
        // The grip is 300 twips inside the top left corner, so that the press lands on the item
        // and not on its edge.
        const QPointF grip = first.start + QPointF(300, 300);
        // The drag is straight down, so the X of the start must stay the same and a single line
        // may differ.
        room.drag(editor->canvas(), grip, grip + QPointF(0, 900));
        room.room.save();
        QStringList changed = changedLines(before, TextFile::readBytes(path));
        QCOMPARE(changed.size(), 1);
        QVERIFY2(changed.first().startsWith(QStringLiteral("[01_01_ORIGINE_Y]")),
                 qPrintable(changed.join(u' ')));
        const QPointF slot = first.place + QPointF(300, 300);
        room.drag(editor->canvas(), slot, slot + QPointF(600, 0));
        room.room.save();
        // The comparison is still with the bytes from before both drags, so the first change is
        // counted again: one line for the start and one for the slot make two.
        changed = changedLines(before, TextFile::readBytes(path));
        QCOMPARE(changed.size(), 2);
        // Either order is accepted, as the test does not fix which of the two keys comes first in
        // the file.
        QVERIFY2(changed.last().startsWith(QStringLiteral("[01_01_VUE_X]")) ||
                     changed.first().startsWith(QStringLiteral("[01_01_VUE_X]")),
                 qPrintable(changed.join(u' ')));
    }

    // The second zone goes 1500 twips up without moving sideways. This test saves with a real
    // click, which also shows that the change has enabled the button and that saving clears the
    // changed state.
    void aZoneDraggedChangesItsPlaceOnly() {
        const QString folder = copyOfDemo();
        const QString path = folder + QStringLiteral("/parties/fruits.dat");
        const QByteArray before = TextFile::readBytes(path);
        Room room;
        room.room.openFolder(folder);
        QVERIFY(room.room.openExercise(path));
        // The rectangle is a copy from before the drag, needed below to work out the expected top.
        const QRectF second = room.room.pointingEditor()->zones().at(1).place;
        room.drag(second.center(), second.center() - QPointF(0, 1500));
        QVERIFY(room.room.isChanged());
        QTest::mouseClick(room.save(), Qt::LeftButton);
        QVERIFY(!room.room.isChanged());
        const QStringList changed = changedLines(before, TextFile::readBytes(path));
        QCOMPARE(changed.size(), 1);
        QVERIFY2(changed.first().startsWith(QStringLiteral("[01_02_ZONE_Y]")),
                 qPrintable(changed.join(u' ')));
        // The key [01_02_ZONE_Y] is 14 characters long with its brackets, so mid(14) is the value
        // that follows it.
        const double top = changed.first().mid(14).toDouble();
        QVERIFY2(std::abs(top - (second.y() - 1500)) < 40, qPrintable(changed.first()));
    }

    // A zone is drawn on the picture, made a trap: the count follows, and a zone
    // dragged past the edge stays whole on the picture.
    void aZoneDrawnIsAddedAndKeptOnThePicture() {
        const QString folder = copyOfDemo();
        const QString path = folder + QStringLiteral("/parties/fruits.dat");
        Room room;
        room.room.openFolder(folder);
        QVERIFY(room.room.openExercise(path));
        // A drag that begins on a free part of the picture draws a new zone between its two ends:
        // from x = 500 to x = 1700 makes it 1200 wide. With the three zones already there, the
        // list then holds four.
        room.drag(QPointF(500, 300), QPointF(1700, 1300));
        QList<PointingDraft::Zone> zones = room.room.pointingEditor()->zones();
        QCOMPARE(zones.size(), 4);
        QVERIFY2(std::abs(zones.last().place.width() - 1200) < 40,
                 qPrintable(QString::number(zones.last().place.width())));
        // A zone just drawn is one to find until the teacher says otherwise.
        QVERIFY(zones.last().toFind);
        // The same gesture begun inside a zone moves it. The pointer ends far outside the picture,
        // and the zone must stop at the corner, exactly at 0, 0, with no tolerance.
        room.drag(zones.last().place.center(), QPointF(-3000, -3000));
        zones = room.room.pointingEditor()->zones();
        QCOMPARE(zones.last().place.topLeft(), QPointF(0, 0));
        room.room.save();
        const QByteArray after = TextFile::readBytes(path);
        // The count is stored apart from the zones and has to follow them when one is added.
        QVERIFY(after.contains("[01_NB_ZONES]4\r\n"));
        QVERIFY(after.contains("[01_04_ZONE_X]0\r\n[01_04_ZONE_Y]0\r\n"));
        // The new zone's keys belong with the rest of screen 01, so they must stand before the
        // first key of screen 02 and not at the end of the file.
        QVERIFY(after.indexOf("[01_04_ZONE_GAGNE]1") < after.indexOf("[02_FOND]"));
    }

    // An exercise made from nothing with the room's widgets (a new exercise, a
    // screen on a picture, two zones to find and a trap drawn with the mouse, a
    // written instruction), then played by the real Quivet to its end.
    void anExerciseMadeFromNothingIsPlayedToItsEnd() {
        PlayerFixture fixture(QStringLiteral("QUIVET.EXE"));
        fixture.startTest();
        Room room;
        // The room opens the same program folder that the fixture's state gives to the player, so
        // the player will find what the room saves.
        room.startExercise(fixture.state.programFolder, QStringLiteral("Les ronds"),
                           QStringLiteral("Quivet"),
                           picture(QStringLiteral("ronds.png"), QSize(800, 600)));
        // The drawing has to wait until the canvas shows something, since the places in twips are
        // turned into pixels on it.
        QTRY_VERIFY(!room.room.pointingEditor()->canvas()->scene()->items().isEmpty());
        room.drag(QPointF(600, 900), QPointF(2100, 2100));
        room.drag(QPointF(3000, 900), QPointF(4500, 2100));
        room.drag(QPointF(6000, 3000), QPointF(7500, 4200));
        // The zone drawn last stays selected, so the check box speaks of the third one. Unticking
        // it makes that zone the trap, saved further down as [01_03_ZONE_GAGNE]0.
        auto *toFind = room.room.pointingEditor()->findChild<QCheckBox *>();
        QVERIFY(toFind->isChecked());
        QTest::mouseClick(toFind, Qt::LeftButton);
        QTest::keyClicks(room.room.findChild<QLineEdit *>(QStringLiteral("consigne_ecrite")),
                         QStringLiteral("Montre les ronds"));
        QTest::mouseClick(room.save(), Qt::LeftButton);
        QVERIFY(!room.room.isChanged());
        // The file takes its name from the title, in lower case and with an underscore for the
        // space: "Les ronds" becomes les_ronds.dat.
        const QString saved = fixture.state.partiesFolder + QStringLiteral("les_ronds.dat");
        const QByteArray bytes = TextFile::readBytes(saved);
        // The picture came from another folder, but the exercise names it by its file name alone.
        QVERIFY2(bytes.startsWith("[TITRE]Les ronds\r\n[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n"
                                  "[01_FOND]ronds.png\r\n"),
                 bytes.constData());
        QVERIFY(bytes.contains("[01_CONSIGNE_ECRITE]Montre les ronds\r\n"));
        QVERIFY(bytes.contains("[01_NB_ZONES]3\r\n"));
        QVERIFY(bytes.contains("[01_03_ZONE_GAGNE]0\r\n"));

        // The real player, as Tobrin starts it on the exercise: the trap, then the
        // two zones to find.
        fixture.state.threshold = 0;
        Quivet quivet(fixture.state, [] { return QString(); });
        quivet.resize(800, 600);
        quivet.show();
        quivet.DemarreExercice(QStringLiteral("les_ronds.dat"));
        QCOMPARE(quivet.currentScreen(), 1);
        QCOMPARE(quivet.Etiqu_consigne->text(), QStringLiteral("Montre les ronds"));
        // The player's buttons are numbered from 1 like the zones in the file, so bouton[3] is the
        // trap. It is clicked before the other two because finding both zones ends the exercise.
        PlayerFixture::click(quivet, quivet.bouton[3]);
        PlayerFixture::click(quivet, quivet.bouton[1]);
        PlayerFixture::click(quivet, quivet.bouton[2]);
        QCOMPARE(quivet.Etiqu_score->text(), QStringLiteral("Réussite : 50%"));
    }

    // A screen's spoken instruction brought from a sound file, then said by the
    // French voice from the written one: each becomes the screen's sound, named
    // after the exercise and the screen, in the exercises folder.
    void anInstructionSoundIsBroughtOrSpoken() {
        const QString folder = copyOfDemo();
        const QString path = folder + QStringLiteral("/parties/fruits.dat");
        Room room;
        room.room.openFolder(folder);
        QVERIFY(room.room.openExercise(path));
        const QString source = dir_.filePath(QStringLiteral("dite.wav"));
        // The sound is 11025 samples at 22050 per second, half a second of one constant value, so
        // it can't be mistaken for speech.
        const QByteArray wave = WaveFile::of(std::vector<short>(11025, 3000), 22050);
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size());
        // Closing the file writes out what is still buffered before the room reads it.
        file.close();
        QTest::mouseClick(room.room.findChild<QPushButton *>(QStringLiteral("btn_choisir_son")),
                          Qt::LeftButton);
        room.chooseFile(source);
        // The name is made of the exercise, the word consigne and the screen on two digits: fruits
        // and screen 1 give fruits_consigne01.wav.
        const QString made = folder + QStringLiteral("/parties/fruits_consigne01.wav");
        QFile sound(made);
        QVERIFY(sound.open(QIODevice::ReadOnly));
        // The sound is in the exercises folder before the exercise is saved; the save below adds
        // the key that names it.
        QCOMPARE(sound.readAll(), wave);
        room.room.save();
        QVERIFY(TextFile::readBytes(path).contains("[01_CONSIGNE_ORALE]fruits_consigne01.wav\r\n"));

        QTest::mouseClick(room.room.findChild<QPushButton *>(QStringLiteral("btn_faire_dire")),
                          Qt::LeftButton);
        // The spoken sound takes the same name as the one brought before. It is read as soon as
        // the click returns, so the voice must have finished writing by then.
        QFile said(made);
        QVERIFY(said.open(QIODevice::ReadOnly));
        const QByteArray spoken = said.readAll();
        QVERIFY(spoken.startsWith("RIFF"));
        // A RIFF header alone would also fit the first sound, so the bytes must differ from it to
        // show that it was replaced.
        QVERIFY(spoken != wave);
    }

    // "Try it": the real player, started in choice mode on a copy of the exercise as
    // it stands (saved or not), with the files it names and the player's resources.
    void anExerciseIsTriedOnACopy() {
        const QString folder = copyOfDemo();
        // copyOfDemo brings the exercises without the resources, so one resource is added here for
        // the trial to carry over.
        QDir().mkpath(folder + QStringLiteral("/ressourc"));
        QFile::copy(QStringLiteral(DEMO_ROOT) + QStringLiteral("/quivet/ressourc/loupe.wav"),
                    folder + QStringLiteral("/ressourc/loupe.wav"));
        // The folder of the built programs goes in front of PATH, so that a program started by its
        // name is looked for there first.
        qputenv("PATH", QByteArray(SUITE_BIN_DIR) + ':' + qgetenv("PATH"));
        ExerciseTrial trial;
        QByteArray bytes = TextFile::readBytes(folder + QStringLiteral("/parties/fruits.dat"));
        // The title is changed in memory and the file on disk keeps the old one, so a trial that
        // copied the file would fail the comparison below.
        bytes.replace("Les fruits", "Les fruits, essai");
        QString error;
        QVERIFY2(trial.start(folder, QStringLiteral("fruits.dat"), bytes,
                             QStringLiteral("QUIVET.EXE"), &error),
                 qPrintable(error));
        const QDir copy(trial.folder());
        QVERIFY(copy.path() != QDir(folder).path());
        QCOMPARE(TextFile::readBytes(copy.filePath(QStringLiteral("parties/fruits.dat"))), bytes);
        QCOMPARE(copy.entryList({QStringLiteral("*")}, QDir::Files, QDir::Name).size(), 0);
        // The demo folder holds other exercises too, such as ferme.dat; the exact list shows that
        // the trial takes the exercise and the files it names, and leaves the rest.
        QCOMPARE(QDir(copy.filePath(QStringLiteral("parties"))).entryList(QDir::Files),
                 (QStringList{"fruits.dat", "fruits1.jpg", "fruits1.wav", "fruits2.jpg",
                              "fruits2.wav"}));
        QVERIFY(QFileInfo::exists(copy.filePath(QStringLiteral("ressourc/loupe.wav"))));
        // The first trial is still running, so a second one is refused and the message says so.
        QVERIFY(!trial.start(folder, QStringLiteral("fruits.dat"), bytes,
                             QStringLiteral("QUIVET.EXE"), &error));
        QVERIFY(error.contains(QStringLiteral("déjà")));
        // The message must name the unknown program although a trial is already running.
        QVERIFY(!trial.start(folder, QStringLiteral("fruits.dat"), bytes,
                             QStringLiteral("AUTRE.EXE"), &error));
        QVERIFY(error.contains(QStringLiteral("AUTRE.EXE")));
    }

    // A Zalmon exercise made from nothing in the room: three pictures added, the
    // second made a decoy, the order of the other two swapped; then played by the
    // real Zalmon to its end, the decoy clicked once, then the two in their order.
    void aZalmonExerciseMadeFromNothingIsPlayedToItsEnd() {
        // Declared before the room and the player, the scale is destroyed after them and so holds
        // for their whole life.
        const ScopedScale scale(1.0);
        PlayerFixture fixture(QStringLiteral("ZALMON.EXE"));
        fixture.startTest();
        Room room;
        room.startExercise(fixture.state.programFolder, QStringLiteral("Trois images"),
                           QStringLiteral("Zalmon"),
                           picture(QStringLiteral("fond.png"), QSize(640, 480)));
        SequenceEditor *editor = room.room.sequenceEditor();
        // The room shows the editor that suits the player chosen in the dialog.
        QVERIFY(editor->isVisible());
        room.addPictures(editor, {picture(QStringLiteral("a.png"), QSize(60, 60)),
                                  picture(QStringLiteral("b.png"), QSize(60, 60)),
                                  picture(QStringLiteral("c.png"), QSize(60, 60))});
        QCOMPARE(editor->items().size(), 3);
        // b, chosen by a click on it, becomes a decoy.
        const QPointF b = editor->items().at(1).start + QPointF(300, 300);
        // The click selects the item, and the list of kinds then acts on it; index 2 is the decoy.
        QTest::mouseClick(editor->canvas()->viewport(), Qt::LeftButton, {},
                          editor->canvas()->placeOf(b));
        auto *kind = editor->findChild<QComboBox *>();
        Room::choose(kind, 2);
        QCOMPARE(editor->items().at(1).kind, SequenceDraft::kDecoy);
        // c before a: c is chosen, then moved earlier twice.
        const QPointF c = editor->items().at(2).start + QPointF(300, 300);
        QTest::mouseClick(editor->canvas()->viewport(), Qt::LeftButton, {},
                          editor->canvas()->placeOf(c));
        // This button is found by its text. Each click moves the selected item one place earlier:
        // a, b, c becomes a, c, b and then c, a, b.
        for (QPushButton *button : editor->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Plus tôt")) {
                QTest::mouseClick(button, Qt::LeftButton);
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        // Now c, a, and the decoy b last.
        QCOMPARE(editor->items().at(0).picture, QStringLiteral("c.png"));
        // The decoy is now the third item, which the file writes as [01_03_VUE_TYPE]Parasite.
        QCOMPARE(editor->items().at(2).kind, SequenceDraft::kDecoy);
        QTest::mouseClick(room.save(), Qt::LeftButton);
        QVERIFY(!room.room.isChanged());
        QVERIFY(
            TextFile::readBytes(fixture.state.partiesFolder + QStringLiteral("trois_images.dat"))
                .contains("[01_03_VUE_TYPE]Parasite\r\n"));

        fixture.state.threshold = 0;
        Zalmon zalmon(fixture.state, [] { return QString(); });
        zalmon.resize(800, 600);
        zalmon.show();
        zalmon.DemarreExercice(QStringLiteral("trois_images.dat"));
        QCOMPARE(zalmon.currentScreen(), 1);
        // The player's items are numbered from 1 in the saved order: 3 is the decoy, 1 is c and 2
        // is a. The decoy goes first, as the exercise would be over once the other two are done.
        PlayerFixture::click(zalmon, zalmon.vue[3]);
        PlayerFixture::click(zalmon, zalmon.vue[1]);
        PlayerFixture::click(zalmon, zalmon.vue[2]);
        // Two items to order and one error (the decoy): Zalmon's table gives 0.
        QTRY_COMPARE(zalmon.Etiqu_score->text(), QStringLiteral("Réussite : 0%"));
    }

    // Kestrin's items are moved into their cells, the place of presentation too:
    // only their keys change.
    void aKestrinItemAndItsOriginDragged() {
        const QString folder = copyOfDemo(QStringLiteral("kestrin"));
        const QString path = folder + QStringLiteral("/parties/animaux.dat");
        const QByteArray before = TextFile::readBytes(path);
        Room room;
        room.room.openFolder(folder);
        QVERIFY(room.room.openExercise(path));
        TableEditor *editor = room.room.tableEditor();
        // The whole table is copied before the drags, so the origin's centre below comes from the
        // exercise as it was opened.
        const TableDraft::Screen table = editor->table();
        const QPointF grip = table.items.at(1).cell + QPointF(200, 200);
        room.drag(editor->canvas(), grip, grip + QPointF(450, 0));
        const QPointF origin = table.origin.center();
        room.drag(editor->canvas(), origin, origin + QPointF(0, 600));
        room.room.save();
        const QStringList changed = changedLines(before, TextFile::readBytes(path));
        QCOMPARE(changed.size(), 2);
        QVERIFY2(changed.at(0).startsWith(QStringLiteral("[01_ORIGINE]7425|")) &&
                     changed.at(0).endsWith(QStringLiteral("|1200|1050")),
                 qPrintable(changed.join(u' ')));
        // The value has four parts divided by bars, and the second is the top. Moved 600 down, it
        // goes from about 2775 to 3375, while the left side and the last two parts keep their
        // exact text.
        const double top = changed.at(0).section(u'|', 1, 1).toDouble();
        QVERIFY2(std::abs(top - 3375) < 40, qPrintable(changed.at(0)));
        QVERIFY2(changed.at(1).startsWith(QStringLiteral("[01_02_VUE_X]")),
                 qPrintable(changed.join(u' ')));
        // The key [01_02_VUE_X] is 13 characters long; the 450 twips to the right bring the value
        // from about 3750 to 4200.
        QVERIFY2(std::abs(changed.at(1).mid(13).toDouble() - 4200) < 40, qPrintable(changed.at(1)));
    }

    // A Kestrin exercise made from nothing in the room: three pictures in their
    // cells, one made a model and one a decoy; then played by the real Kestrin, each
    // presented item put where it belongs, to a full score.
    void aKestrinExerciseMadeFromNothingIsPlayedToItsEnd() {
        const ScopedScale scale(1.0);
        PlayerFixture fixture(QStringLiteral("KESTRIN.EXE"));
        fixture.startTest();
        Room room;
        room.startExercise(fixture.state.programFolder, QStringLiteral("Le tableau"),
                           QStringLiteral("Kestrin"),
                           picture(QStringLiteral("tableau.png"), QSize(640, 480)));
        TableEditor *editor = room.room.tableEditor();
        QVERIFY(editor->isVisible());
        room.addPictures(editor, {picture(QStringLiteral("chat.png"), QSize(60, 50)),
                                  picture(QStringLiteral("modele.png"), QSize(60, 50)),
                                  picture(QStringLiteral("intrus.png"), QSize(60, 50))});
        auto *kind = editor->findChild<QComboBox *>();
        // The same number serves twice: item 1 is given kind 1, the model, and item 2 kind 2, the
        // decoy. Item 0 keeps the kind it was added with.
        for (const int item : {1, 2}) {
            const QPointF grip = editor->table().items.at(item).cell + QPointF(200, 200);
            QTest::mouseClick(editor->canvas()->viewport(), Qt::LeftButton, {},
                              editor->canvas()->placeOf(grip));
            Room::choose(kind, item);
        }
        QCOMPARE(editor->table().items.at(1).kind, TableDraft::kModel);
        QCOMPARE(editor->table().items.at(2).kind, TableDraft::kDecoy);
        QTest::mouseClick(room.save(), Qt::LeftButton);
        QVERIFY(!room.room.isChanged());
        const QByteArray bytes =
            TextFile::readBytes(fixture.state.partiesFolder + QStringLiteral("le_tableau.dat"));
        // The kinds are written as French words in a one-byte encoding, where \xe8 is è. Kestrin's
        // file has parasite with a small letter, while Zalmon's and Tamsor's have a capital.
        QVERIFY(bytes.contains("[01_02_VUE_TYPE]mod\xe8le\r\n"));
        QVERIFY(bytes.contains("[01_03_VUE_TYPE]parasite\r\n"));

        fixture.state.threshold = 0;
        Kestrin kestrin(fixture.state, [] { return QString(); });
        kestrin.resize(800, 600);
        kestrin.show();
        kestrin.DemarreExercice(QStringLiteral("le_tableau.dat"));
        QCOMPARE(kestrin.currentScreen(), 1);
        // The loop ends when the player reaches screen 11; the limit of 20 rounds keeps a player
        // that does not move on from holding the test for good.
        for (int guard = 0; guard < 20 && kestrin.currentScreen() != 11; ++guard) {
            PlayerFixture::settle(kestrin);
            // The item is asked for in each round, so the test does not depend on the order in
            // which the player presents them. Number 3 in the file is the decoy and goes to the
            // bin; a value of 0 or less gives nothing to click.
            const int item = kestrin.model().presented();
            if (item == 3) {
                PlayerFixture::click(kestrin, kestrin.poubelle);
            } else if (item > 0) {
                PlayerFixture::click(kestrin, kestrin.Destination[item]);
            }
        }
        QTRY_COMPARE(kestrin.Etiqu_score->text(), QStringLiteral("Réussite : 100%"));
    }

    // Brindel's label dragged: only its place changes, its written size kept (Brindel
    // sizes a label to its text); a zone of the second screen resized: only its size.
    void aBrindelItemDraggedChangesItsPlaceOnly() {
        const QString folder = copyOfDemo(QStringLiteral("brindel"));
        const QString path = folder + QStringLiteral("/parties/animaux.dat");
        const QByteArray before = TextFile::readBytes(path);
        Room room;
        room.room.openFolder(folder);
        QVERIFY(room.room.openExercise(path));
        LinkingEditor *editor = room.room.linkingEditor();
        QCOMPARE(editor->linking().pairs.size(), 3);
        // The grip is 150 twips inside the label's corner, enough to take hold of it without
        // touching an edge.
        const QPointF label = editor->linking().pairs.at(1).right.topLeft() + QPointF(150, 150);
        room.drag(editor->canvas(), label, label + QPointF(0, 600));
        room.room.save();
        QStringList changed = changedLines(before, TextFile::readBytes(path));
        QCOMPARE(changed.size(), 1);
        // The left side stays 6000 and the written size stays 0|0: saving must not replace it with
        // the size the label has on the screen.
        QVERIFY2(changed.first().startsWith(QStringLiteral("[01_02_DROITE_XYLH]6000|")) &&
                     changed.first().endsWith(QStringLiteral("|0|0")),
                 qPrintable(changed.first()));
        // The second part is the top, which goes from about 1450 to 2050 with the 600 twips of the
        // drag.
        QVERIFY2(std::abs(changed.first().section(u'|', 1, 1).toDouble() - 2050) < 40,
                 qPrintable(changed.first()));

        // The tabs stand for the screens, so index 1 opens the second, whose keys begin with 02.
        // The list of pairs read next is that screen's.
        room.room.findChild<QTabBar *>()->setCurrentIndex(1);
        const QRectF zone = editor->linking().pairs.at(0).left;
        QCOMPARE(zone, QRectF(900, 900, 1500, 1500));
        // The corner's handle follows the mouse: 1440 + 600 wide.
        room.drag(editor->canvas(), zone.bottomRight() - QPointF(60, 60),
                  zone.bottomRight() + QPointF(540, 240));
        room.room.save();
        changed = changedLines(before, TextFile::readBytes(path));
        QCOMPARE(changed.size(), 2);
        // The top left corner must stay at 900, 900. The first screen's change still counts
        // against the old bytes, so there are two lines and this one is the last.
        QVERIFY2(changed.last().startsWith(QStringLiteral("[02_01_GAUCHE_XYLH]900|900|")),
                 qPrintable(changed.last()));
        // The pointer is released at 2400 + 540 = 2940, and the zone begins at 900, so its width,
        // the third part, is 2940 - 900 = 2040.
        QVERIFY2(std::abs(changed.last().section(u'|', 2, 2).toDouble() - 2040) < 40,
                 qPrintable(changed.last()));
    }

    // A Brindel exercise made from nothing: two pairs of a zone and a label, their
    // labels written; then played by the real Brindel, one wrong link on the way.
    void aBrindelExerciseMadeFromNothingIsPlayedToItsEnd() {
        const ScopedScale scale(1.0);
        PlayerFixture fixture(QStringLiteral("BRINDEL.EXE"));
        fixture.startTest();
        Room room;
        room.startExercise(fixture.state.programFolder, QStringLiteral("Les paires"),
                           QStringLiteral("Brindel"),
                           picture(QStringLiteral("paires.png"), QSize(640, 480)));
        LinkingEditor *editor = room.room.linkingEditor();
        QVERIFY(editor->isVisible());
        auto *kind = editor->findChild<QComboBox *>(QStringLiteral("type_zone"));
        // The choice is for the whole screen and is saved as [01_TYPE_ZONE]2, the index in the
        // list.
        Room::choose(kind, 2);
        auto *add = editor->findChild<QPushButton *>(QStringLiteral("btn_ajouter_paire"));
        auto *text = editor->findChild<QLineEdit *>(QStringLiteral("texte_etiquette"));
        for (const QString &word : {QStringLiteral("chat"), QStringLiteral("chien")}) {
            // Adding a pair also selects it: the text field becomes usable and what is typed goes
            // to the new label, not to the one before.
            QTest::mouseClick(add, Qt::LeftButton);
            QVERIFY(text->isEnabled());
            text->setFocus();
            QTest::keyClicks(text, word);
        }
        QCOMPARE(editor->linking().pairs.size(), 2);
        QCOMPARE(editor->linking().pairs.at(1).text, QStringLiteral("chien"));
        // The second label moved beside its zone.
        const QPointF label = editor->linking().pairs.at(1).right.topLeft() + QPointF(100, 100);
        room.drag(editor->canvas(), label, label + QPointF(-1500, 300));
        // The position is read back after the drag instead of being worked out, because the pixels
        // round it. The player's label must stand at exactly this place further down.
        const QPointF moved = editor->linking().pairs.at(1).right.topLeft();
        QTest::mouseClick(room.save(), Qt::LeftButton);
        QVERIFY(!room.room.isChanged());
        const QByteArray bytes =
            TextFile::readBytes(fixture.state.partiesFolder + QStringLiteral("les_paires.dat"));
        QVERIFY(bytes.contains("[01_TYPE_ZONE]2\r\n"));
        QVERIFY(bytes.contains("[01_NB_ZONES]2\r\n"));
        QVERIFY(bytes.contains("[01_02_ETIQUETTE_TEXTE]chien\r\n"));

        fixture.state.threshold = 0;
        Brindel brindel(fixture.state, [] { return QString(); });
        brindel.resize(800, 600);
        brindel.show();
        brindel.DemarreExercice(QStringLiteral("les_paires.dat"));
        QCOMPARE(brindel.currentScreen(), 1);
        QCOMPARE(brindel.boutonD[1]->text(), QStringLiteral("chat"));
        QCOMPARE(brindel.boutonD[2]->text(), QStringLiteral("chien"));
        // The label's place on the player's window is turned back into twips, so the comparison
        // covers the whole way from the editor through the file to the player.
        QCOMPARE(QPointF(TwipsStage::twipsOf(brindel.boutonD[2]).topLeft()), moved);
        // A link is a click on the left and then one on the right. The pair 1, 2 is the error; 1,
        // 1 and 2, 2 are the right links, and the last of them ends the exercise.
        for (const auto &[left, right] : {std::pair{1, 2}, std::pair{1, 1}, std::pair{2, 2}}) {
            PlayerFixture::click(brindel, brindel.boutonG[left]);
            PlayerFixture::click(brindel, brindel.boutonD[right]);
        }
        // Two links and one error: (2 - 1.5) / 2.
        QTRY_COMPARE(KeyFile::LitCle(QStringLiteral("[SCORE]"),
                                     KeyFile::LitFichier(Handoff::presentePath())),
                     QStringLiteral("025"));
    }

    // Tamsor's piece and its zone of presentation dragged: only their keys change.
    void aTamsorPieceAndItsOriginDragged() {
        const QString folder = copyOfDemo(QStringLiteral("tamsor"));
        const QString path = folder + QStringLiteral("/parties/ferme.dat");
        const QByteArray before = TextFile::readBytes(path);
        Room room;
        room.room.openFolder(folder);
        QVERIFY(room.room.openExercise(path));
        SortingEditor *editor = room.room.sortingEditor();
        QCOMPARE(editor->sorting().cells.size(), 12);
        // Not every cell has a piece that can be dragged: cell 0 has one, cell 8 has none, and
        // pieceOf then gives null.
        QVERIFY(editor->pieceOf(0) != nullptr);
        QVERIFY(editor->pieceOf(8) == nullptr);
        const QPointF grip = editor->sorting().cells.at(0).place + QPointF(200, 200);
        room.drag(editor->canvas(), grip, grip + QPointF(450, 0));
        const QPointF origin = editor->sorting().origin.center();
        room.drag(editor->canvas(), origin, origin + QPointF(0, 600));
        room.room.save();
        const QStringList changed = changedLines(before, TextFile::readBytes(path));
        QCOMPARE(changed.size(), 2);
        QVERIFY2(changed.at(0).startsWith(QStringLiteral("[01_ZONE_ORIGINE]7700|")) &&
                     changed.at(0).endsWith(QStringLiteral("|1500|1500")),
                 qPrintable(changed.join(u' ')));
        // The zone's top goes from about 3600 to 4200, and its left side and size keep their exact
        // text.
        QVERIFY2(std::abs(changed.at(0).section(u'|', 1, 1).toDouble() - 4200) < 40,
                 qPrintable(changed.at(0)));
        // Tamsor's cells are numbered from 00 in the file, so the first cell of the list is
        // [01_00_VUE_X].
        QVERIFY2(changed.at(1).startsWith(QStringLiteral("[01_00_VUE_X]")),
                 qPrintable(changed.join(u' ')));
        // After the 13 characters of the key comes the value, about 900 + 450 = 1350.
        QVERIFY2(std::abs(changed.at(1).mid(13).toDouble() - 1350) < 40, qPrintable(changed.at(1)));
    }

    // A Tamsor exercise made from nothing: a photo cut into a grid of two by two,
    // one cell made fixed and one a stray piece for the bin; then played by the real
    // Tamsor, the bin clicked once for a piece that belongs in the picture.
    void aTamsorExerciseMadeFromNothingIsPlayedToItsEnd() {
        const ScopedScale scale(1.0);
        PlayerFixture fixture(QStringLiteral("TAMSOR.EXE"));
        fixture.startTest();
        Room room;
        room.startExercise(fixture.state.programFolder, QStringLiteral("Le puzzle"),
                           QStringLiteral("Tamsor"),
                           picture(QStringLiteral("decor.png"), QSize(640, 480)));
        SortingEditor *editor = room.room.sortingEditor();
        QVERIFY(editor->isVisible());
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btn_choisir_photo")),
                          Qt::LeftButton);
        room.chooseFile(picture(QStringLiteral("photo.png"), QSize(200, 160), Qt::darkYellow));
        // Choosing a photo cuts it at once into six cells, three columns by two rows; setting two
        // columns leaves two by two, so four cells.
        QCOMPARE(editor->sorting().cells.size(), 6);
        editor->findChild<QSpinBox *>(QStringLiteral("nb_col"))->setValue(2);
        QCOMPARE(editor->sorting().cells.size(), 4);
        // The check boxes are taken by their position in the editor: the first sets [01_MODELE]
        // and the second adds the bin. A box placed before them would change what these clicks do.
        QTest::mouseClick(editor->findChild<QCheckBox *>(), Qt::LeftButton);
        auto *bin = editor->findChildren<QCheckBox *>().at(1);
        QTest::mouseClick(bin, Qt::LeftButton);
        QVERIFY(editor->binZone() != nullptr);
        auto *kind = editor->findChild<QComboBox *>(QStringLiteral("type_case"));
        // Each pair is a cell and the index of its kind. Cell 1 becomes fixed and cell 3 a stray
        // piece, picked by their buttons case_01 and case_03.
        for (const auto &[cell, chosen] : {std::pair{1, 1}, std::pair{3, 2}}) {
            QTest::mouseClick(
                editor->findChild<QToolButton *>(QStringLiteral("case_0%1").arg(cell)),
                Qt::LeftButton);
            Room::choose(kind, chosen);
        }
        QCOMPARE(editor->sorting().cells.at(1).kind, SortingDraft::kFixed);
        QCOMPARE(editor->sorting().cells.at(3).kind, SortingDraft::kStray);
        // A stray piece has no place in the picture, so there is nothing to drag for it on the
        // canvas.
        QVERIFY(editor->pieceOf(3) == nullptr);
        QTest::mouseClick(room.save(), Qt::LeftButton);
        QVERIFY(!room.room.isChanged());
        const QByteArray bytes =
            TextFile::readBytes(fixture.state.partiesFolder + QStringLiteral("le_puzzle.dat"));
        QVERIFY(bytes.contains("[01_PHOTO]photo.png\r\n"));
        QVERIFY(bytes.contains("[01_MODELE]1\r\n"));
        QVERIFY(bytes.contains("[01_NB_COL]2\r\n[01_NB_LIGN]2\r\n"));
        QVERIFY(bytes.contains("[01_03_VUE_TYPE]Parasite\r\n"));
        // Four cells are numbered 00 to 03; a key of cell 04 would be left over from the first
        // grid of six.
        QVERIFY(!bytes.contains("[01_04_"));

        fixture.state.threshold = 0;
        Tamsor tamsor(fixture.state, [] { return QString(); });
        tamsor.resize(800, 600);
        tamsor.show();
        tamsor.DemarreExercice(QStringLiteral("le_puzzle.dat"));
        QCOMPARE(tamsor.currentScreen(), 1);
        // The finished picture first, then taken apart.
        PlayerFixture::settle(tamsor);
        // One mistake is made on purpose, and this flag keeps it to one.
        bool missed = false;
        // The exercise ends when no piece is left; ten rounds are more than the three pieces and
        // the one error need.
        for (int guard = 0; guard < 10 && tamsor.model().hasPiece(); ++guard) {
            // The piece is read again in each round, so it does not matter which one follows the
            // mistake. The fixed cell 1 is not among the pieces: 0, 2 and the stray 3 make the
            // three that the score counts.
            const int piece = tamsor.model().current();
            if (tamsor.model().kind(piece) == CellKind::Parasite) {
                PlayerFixture::click(tamsor, tamsor.Zone_Poubelle);
            } else if (!missed) {
                missed = true;
                PlayerFixture::click(tamsor, tamsor.Zone_Poubelle);
            } else {
                PlayerFixture::click(tamsor, tamsor.Origine[piece]);
            }
        }
        // Three pieces and one error: (3 - 2.5) / 3, rounded.
        QTRY_COMPARE(tamsor.Etiqu_score->text(), QStringLiteral("Réussite : 17%"));
    }
};

SUITE_TEST_MAIN(TestExerciseRoom)
#include "tst_exerciseroom.moc"
