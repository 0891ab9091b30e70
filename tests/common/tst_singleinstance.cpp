/*
 * Checks that a named lock is held by one process at a time and is free again once its holder
 * ends. The test program starts itself a second time with --hold: that child takes the lock, says
 * so on its output, and keeps it until its input is closed, so the parent decides when it ends.
 */
#include "fixtures.h"
#include "singleinstance.h"
#include "tempfolder.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // The lock lives in the user's temporary folder: give the test its own.
        static QTemporaryDir tmp;
        // The child started later inherits this variable, so both processes look for the lock in
        // the same folder.
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    }

    void secondStartSeesTheFirst() {
        // Another process holds the lock, as a second start of a player would see it.
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold")});
        // Until this line arrives the child may not have taken the lock yet, and the check below
        // could come too early.
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("holding"));
        {
            SingleInstance second(QStringLiteral("QUIVET"));
            QVERIFY(!second.isFirst());
        }
        // Closing the pipe ends the child's getchar(), and the child then leaves main and gives up
        // the lock.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
        SingleInstance afterwards(QStringLiteral("QUIVET"));
        QVERIFY(afterwards.isFirst());
    }

    void programsDoNotShareALock() {
        SingleInstance quivet(QStringLiteral("QUIVET"));
        SingleInstance zalmon(QStringLiteral("ZALMON"));
        QVERIFY(quivet.isFirst());
        QVERIFY(zalmon.isFirst());
    }
};

int main(int argc, char *argv[]) {
    Fixtures::isolateEnvironment();
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--hold") {
        SingleInstance first(QStringLiteral("QUIVET"));
        std::printf("%s\n", first.isFirst() ? "holding" : "refused");
        // Output to a pipe is buffered. Without the flush the line would stay in the child while
        // it waits for input, and the parent would wait in vain.
        std::fflush(stdout);
        std::getchar();
        return 0;
    }
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_singleinstance.moc"
