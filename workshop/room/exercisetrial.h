#pragma once

#include <memory>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

class KeyDocument;

// An exercise tried by the teacher as a child plays it: the real player started in
// choice mode on a copy of the exercise, with the files it names and the player's
// resources, in a folder of its own that goes when the player ends.
class ExerciseTrial : public QObject {
    Q_OBJECT

public:
    explicit ExerciseTrial(QObject *parent = nullptr);
    ~ExerciseTrial() override;

    // False with the reason when the copy cannot be made or the player not found.
    bool start(const QString &programFolder, const QString &fileName, const QByteArray &bytes,
               const QString &executable, QString *error);
    // The program folder of the copy; empty when no trial runs.
    QString folder() const;

Q_SIGNALS:
    void ended();

private:
    std::unique_ptr<QTemporaryDir> copy_;
    QProcess player_;
};
