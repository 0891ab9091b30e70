#pragma once

#include "fixtures.h"
#include "flow.h"
#include "handoff.h"
#include "playerstate.h"
#include "playerwindow.h"
#include "recorders.h"
#include "services.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// A player's program folder with its exercises and resources folders, in a
// temporary folder of its own for the hand-off files and the learner list, the
// state that the player's forms share, and a recorder in place of its sound.
class PlayerFixture {
public:
    explicit PlayerFixture(const QString &executable) {
        Fixtures::freshTempFolder(tmp_);
        dir_ = std::make_unique<QTemporaryDir>();
        state.programFolder = dir_->path() + u'/';
        state.partiesFolder = state.programFolder + QStringLiteral("parties/");
        state.ressourcFolder = state.programFolder + QStringLiteral("ressourc/");
        state.executable = executable;
        QDir().mkpath(state.partiesFolder);
        QDir().mkpath(state.ressourcFolder);
    }

    // Before each test of a player's window: its sounds recorded, its pauses of a tick
    // of 1 ms, no hand-off file left by the test before.
    RecordingSoundChannel *startTest() {
        Flow::setTickMs(1);
        QFile::remove(Handoff::presentePath());
        QFile::remove(Handoff::voskPath());
        return recordSound();
    }
    // Lets the pauses that the player started run out (each in ticks of 1 ms).
    static void settle(const PlayerWindow &player) {
        QTRY_VERIFY_WITH_TIMEOUT(!player.isWaiting(), 10000);
    }
    // The child's click on a control of the player, and the pauses it starts.
    static void click(const PlayerWindow &player, QWidget *control) {
        QTest::mouseClick(control, Qt::LeftButton);
        settle(player);
    }

    // What an exercise left: its record but for its duration, the companion game's
    // answer, and the facts given.
    static QStringList outcome(const PlayerWindow &player, const QStringList &facts) {
        QStringList record = player.record().split(QStringLiteral("\r\n"));
        record.removeIf([](const QString &line) { return line.startsWith(u"Durée"); });
        return record + QStringList{vosk()} + facts;
    }

    // What vosk.dat tells the companion game, empty when there is no such file.
    static QString vosk() {
        QFile file(Handoff::voskPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    // What a player of the type shows when it starts, in choice mode, the exercise file
    // of this text: its warnings, and whether the child was asked to choose again.
    struct Start {
        QStringList warnings;
        bool choseAgain = false;
    };
    template <typename Player> Start start(const QString &name, const QByteArray &text) {
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        addPartie(name, text);
        state.threshold = -1;
        QStringList answers{QString()};
        Player player(state, [&answers] { return answers.takeFirst(); });
        player.show();
        player.DemarreExercice(name);
        Start started;
        for (const auto &warning : dialogs->warnings) {
            started.warnings.append(warning.text);
        }
        started.choseAgain = answers.isEmpty();
        return started;
    }

    // Puts a recorder in place of the sound channel, for one test.
    RecordingSoundChannel *recordSound() {
        return install<RecordingSoundChannel>(Services::setSound);
    }

    // A file of the exercises folder with the bytes (an exercise, an empty sound ...).
    void addPartie(const QString &name, const QByteArray &bytes = {}) const {
        QFile file(state.partiesFolder + name);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
    }
    // A short silent wave file of the exercises folder, a spoken instruction.
    void addSound(const QString &name) const {
        constexpr quint32 kRate = 8000;
        constexpr quint32 kBytes = 800; // 50 ms of 16-bit mono
        QByteArray wave("RIFF");
        const auto number = [&wave](quint32 value, int size) {
            for (int i = 0; i < size; ++i) {
                wave.append(char((value >> (8 * i)) & 0xFF));
            }
        };
        number(36 + kBytes, 4);
        wave.append("WAVEfmt ");
        number(16, 4);
        number(1, 2); // PCM
        number(1, 2); // mono
        number(kRate, 4);
        number(kRate * 2, 4);
        number(2, 2);
        number(16, 2);
        wave.append("data");
        number(kBytes, 4);
        wave.append(QByteArray(kBytes, '\0'));
        addPartie(name, wave);
    }
    // A plain picture of the exercises folder, 640 x 480 like a player's backgrounds.
    void addPicture(const QString &name, QSize size = QSize(640, 480)) const {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(state.partiesFolder + name);
    }

    PlayerState state;

private:
    std::unique_ptr<QTemporaryDir> tmp_;
    std::unique_ptr<QTemporaryDir> dir_; // made in the temporary folder, gone before it
};
