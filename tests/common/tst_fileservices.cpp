#include "fileservices.h"
#include "recorders.h"
#include "services.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFileServices : public QObject {
    Q_OBJECT

    RecordingDialogs *dialogs_ = nullptr;
    QTemporaryDir dir_;

private Q_SLOTS:
    void init() { dialogs_ = install<RecordingDialogs>(Services::setDialogs); }

    void fichierExiste_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("exists");
        QTest::addRow("a file") << "AB.csv" << true;
        QTest::addRow("no such file") << "XY.csv" << false;
        QTest::addRow("no such folder") << "nowhere/AB.csv" << false;
        QTest::addRow("a folder is no file") << "folder" << false;
        QTest::addRow("a dangling link") << "dangling" << false;
        QTest::addRow("empty path") << "" << false;
    }
    void fichierExiste() {
        QFETCH(QString, relative);
        QFETCH(bool, exists);
        QFile file(dir_.filePath(QStringLiteral("AB.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QDir(dir_.path()).mkpath(QStringLiteral("folder"));
        QFile::link(dir_.filePath(QStringLiteral("gone")),
                    dir_.filePath(QStringLiteral("dangling")));
        QCOMPARE(FichierExiste(relative.isEmpty() ? QString() : dir_.filePath(relative)), exists);
    }

    void dossierExiste() {
        QVERIFY(DossierExiste(dir_.path()));
        QVERIFY(DossierExiste(dir_.path() + u'/'));
        QVERIFY(!DossierExiste(dir_.filePath(QStringLiteral("absent"))));
        QVERIFY(!DossierExiste(QString()));
    }

    void creeDossierCreatesEveryMissingLevel() {
        const QString path = dir_.filePath(QStringLiteral("ecole/classe/Bilans/"));
        QVERIFY(CreeDossier(path));
        QVERIFY(DossierExiste(path));
        QVERIFY(CreeDossier(path));
        QVERIFY(dialogs_->warnings.isEmpty());
    }

    void creeDossierKeepsWhatExists() {
        const QString existing = dir_.filePath(QStringLiteral("partage"));
        QVERIFY(QDir().mkpath(existing));
        QFile marker(existing + QStringLiteral("/garde.txt"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QVERIFY(CreeDossier(existing + QStringLiteral("/ecole/Bilans")));
        QVERIFY(QFile::exists(existing + QStringLiteral("/garde.txt")));
        QVERIFY(DossierExiste(existing + QStringLiteral("/ecole/Bilans")));
    }

    void creeDossierReportsAFailure() {
        // A file where a folder should be: the folder cannot be made, whoever runs the test.
        const QString blocker = dir_.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString path = blocker + QStringLiteral("/Bilans/");
        QVERIFY(!CreeDossier(path));
        QCOMPARE(dialogs_->warnings.size(), 1);
        QCOMPARE(dialogs_->warnings.first().title, QStringLiteral("Problème !"));
        const QString text = dialogs_->warnings.first().text;
        QVERIFY2(text.startsWith(
                     QStringLiteral(
                         "Une erreur est survenue lors de la tentative de création de :\r\n") +
                     path + QStringLiteral("\r\n")),
                 qPrintable(text));
        QVERIFY2(text.size() > path.size() + 70, "the system's description follows");
    }
};

SUITE_TEST_MAIN(TestFileServices)
#include "tst_fileservices.moc"
