#include "classrun.h"
#include "sambashare.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <unistd.h>

// A class of machines writing results lines, learners' names and new codes to one
// shared folder at once, some of them killed on the way: nothing that was written
// is lost, torn or doubled, and no code goes to two children.
class TestClass : public QObject {
    Q_OBJECT

    static void checkReport(const ClassReport &report) {
        qInfo().noquote() << report.summary();
        QVERIFY2(report.problem.isEmpty(), qPrintable(report.problem));
        QCOMPARE(report.killed, 3);
        QVERIFY(report.appends > 0);
        QCOMPARE(report.lost, 0);
        QCOMPARE(report.torn, 0);
        QCOMPARE(report.doubled, 0);
        QCOMPARE(report.strays, 0);
        QCOMPARE(report.failures, 0);
        QVERIFY(report.names > 0);
        QCOMPARE(report.namesLost, 0);
        QCOMPARE(report.namesTwice, 0);
        QCOMPARE(report.codesTwice, 0);
    }

private Q_SLOTS:
    void initTestCase() {
        if (geteuid() != 0) {
            QSKIP("each simulated machine takes its own host name, which needs root");
        }
    }

    void aClassOnALocalFolder() {
        QTemporaryDir folder;
        ClassRun run(QStringLiteral(CLASS_MACHINE), folder.path());
        QVERIFY(run.prepare());
        checkReport(run.run(QStringList(12, folder.path()), 150, 12, true));
    }

    void aClassOnASchoolServer() {
        const QString unavailable = SambaShare::unavailable();
        if (!unavailable.isEmpty()) {
            QSKIP(qPrintable(unavailable));
        }
        SambaShare share;
        QString error;
        QVERIFY2(share.start(&error), qPrintable(error));
        ClassRun run(QStringLiteral(CLASS_MACHINE), share.serverFolder());
        QVERIFY(run.prepare());
        QStringList seen;
        for (int machine = 0; machine < 12; ++machine) {
            seen.append(share.mountForMachine(&error));
            QVERIFY2(!seen.last().isEmpty(), qPrintable(error));
        }
        checkReport(run.run(seen, 100, 12, true));
    }
};

SUITE_TEST_GUILESS_MAIN(TestClass)
#include "tst_class.moc"
