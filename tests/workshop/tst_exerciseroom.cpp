#include "changedlines.h"
#include "exerciseroom.h"
#include "picturecanvas.h"
#include "pointingeditor.h"
#include "testmain.h"
#include "textfile.h"
#include "zoneitem.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The exercises room as a teacher uses it on Quivet's exercises: opened, zones
// moved and drawn with the mouse, saved entry by entry.
class TestExerciseRoom : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString copyOfDemo() const {
        const QString folder = dir_.filePath(QStringLiteral("quivet"));
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + QStringLiteral("/parties"));
        const QDir demo(QStringLiteral(DEMO_ROOT) + QStringLiteral("/quivet/parties"));
        for (const QString &name : demo.entryList(QDir::Files)) {
            QFile::copy(demo.filePath(name), folder + QStringLiteral("/parties/") + name);
        }
        return folder;
    }

    struct Room {
        Room() {
            room.resize(1600, 1000);
            room.show();
        }
        ExerciseRoom room;
        PictureCanvas *canvas() const { return room.pointingEditor()->canvas(); }
        QPushButton *save() const {
            return room.findChild<QPushButton *>(QStringLiteral("btn_enregistrer"));
        }
        // A drag with the mouse on the picture, between two places in twips.
        void drag(const QPointF &from, const QPointF &to) const {
            QWidget *viewport = canvas()->viewport();
            const QPoint start = canvas()->placeOf(from);
            const QPoint end = canvas()->placeOf(to);
            QTest::mousePress(viewport, Qt::LeftButton, {}, start);
            for (int step = 1; step <= 4; ++step) {
                QTest::mouseMove(viewport, start + (end - start) * step / 4);
            }
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        }
    };

private Q_SLOTS:
    void openedAndSavedUnchangedIsTheSameFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addRow("fruits") << "fruits.dat";
        QTest::addRow("ferme") << "ferme.dat";
    }
    void openedAndSavedUnchangedIsTheSameFile() {
        QFETCH(QString, name);
        const QString folder = copyOfDemo();
        const QString path = folder + QStringLiteral("/parties/") + name;
        const QByteArray before = TextFile::readBytes(path);
        Room room;
        room.room.openFolder(folder);
        QVERIFY(room.room.openExercise(path));
        QVERIFY(!room.room.isChanged());
        QVERIFY(!room.save()->isEnabled());
        room.room.save();
        QCOMPARE(TextFile::readBytes(path), before);
        QVERIFY(!room.room.pointingEditor()->zones().isEmpty());
    }

    void aZoneDraggedChangesItsPlaceOnly() {
        const QString folder = copyOfDemo();
        const QString path = folder + QStringLiteral("/parties/fruits.dat");
        const QByteArray before = TextFile::readBytes(path);
        Room room;
        room.room.openFolder(folder);
        QVERIFY(room.room.openExercise(path));
        const QRectF second = room.room.pointingEditor()->zones().at(1).place;
        room.drag(second.center(), second.center() - QPointF(0, 1500));
        QVERIFY(room.room.isChanged());
        QTest::mouseClick(room.save(), Qt::LeftButton);
        QVERIFY(!room.room.isChanged());
        const QStringList changed = changedLines(before, TextFile::readBytes(path));
        QCOMPARE(changed.size(), 1);
        QVERIFY2(changed.first().startsWith(QStringLiteral("[01_02_ZONE_Y]")),
                 qPrintable(changed.join(u' ')));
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
        room.drag(QPointF(500, 300), QPointF(1700, 1300));
        QList<PointingDraft::Zone> zones = room.room.pointingEditor()->zones();
        QCOMPARE(zones.size(), 4);
        QVERIFY2(std::abs(zones.last().place.width() - 1200) < 40,
                 qPrintable(QString::number(zones.last().place.width())));
        QVERIFY(zones.last().toFind);
        room.drag(zones.last().place.center(), QPointF(-3000, -3000));
        zones = room.room.pointingEditor()->zones();
        QCOMPARE(zones.last().place.topLeft(), QPointF(0, 0));
        room.room.save();
        const QByteArray after = TextFile::readBytes(path);
        QVERIFY(after.contains("[01_NB_ZONES]4\r\n"));
        QVERIFY(after.contains("[01_04_ZONE_X]0\r\n[01_04_ZONE_Y]0\r\n"));
        QVERIFY(after.indexOf("[01_04_ZONE_GAGNE]1") < after.indexOf("[02_FOND]"));
    }
};

SUITE_TEST_MAIN(TestExerciseRoom)
#include "tst_exerciseroom.moc"
