#pragma once

#include "exercisescreen.h"
#include "recorders.h"
#include "richtextbox.h"
#include "services.h"
#include "tilvanocontext.h"

#include <memory>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// A program folder with word pictures, recorders in place of sound, speech and
// message boxes, and the shared values set for one lesson line.
class ScreenFixture {
public:
    ScreenFixture() {
        QDir(dir.path()).mkpath(QStringLiteral("bases"));
        sound = install<RecordingSoundChannel>(Services::setSound);
        speech = install<RecordingSpeech>(Services::setSpeech);
        dialogs = install<RecordingDialogs>(Services::setDialogs);
        context = std::make_unique<TilvanoContext>(dir.path());
    }

    // A picture of the word base, wide or tall.
    void addPicture(const QString &stem, QSize size = QSize(200, 100)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(dir.path() + QStringLiteral("/bases/") + stem + QStringLiteral(".jpg"), "JPG");
    }

    void setLine(const QString &exercise,
                 const QString &instruction = QStringLiteral("mi   Consigne.")) {
        context->currentExerciseLine = exercise;
        context->currentInstructionLine = instruction;
        context->exerciseSuccess = true;
    }

    // The screen of the lesson line, shown.
    template <typename Screen> std::unique_ptr<Screen> open(const QString &exercise) {
        setLine(exercise);
        auto screen = std::make_unique<Screen>(*context, nullptr);
        screen->show();
        return screen;
    }

    QString ressource(const QString &name) const {
        return dir.path() + QStringLiteral("/Ressources/") + name;
    }
    QString base(const QString &name) const {
        return dir.path() + QStringLiteral("/bases/") + name;
    }

    static void clickBox(RichTextBox *box, int position = -1) {
        const QPoint at =
            position < 0 ? box->viewport()->rect().center() : box->pointBefore(position);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    }

    // A click of the child, as a screen gives it.
    static void click(const ScreenClick &click) {
        if (auto *box = qobject_cast<RichTextBox *>(click.control)) {
            clickBox(box, click.position);
        } else if (click.point) {
            QTest::mouseClick(click.control, Qt::LeftButton, {}, *click.point);
        } else {
            QTest::mouseClick(click.control, Qt::LeftButton);
        }
    }

    QTemporaryDir dir;
    RecordingSoundChannel *sound = nullptr;
    RecordingSpeech *speech = nullptr;
    RecordingDialogs *dialogs = nullptr;
    std::unique_ptr<TilvanoContext> context;
};
