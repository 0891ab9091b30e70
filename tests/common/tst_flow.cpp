/*
 * Checks a queue of steps and waits, the hold it puts on mouse clicks, and a blinker, all driven
 * by the Qt event loop. A wait is counted in ticks, whose length is a setting shared by all flows;
 * init() puts it back to 5 ms before each test, since the click test leaves it at 30. A step with
 * nothing to wait for runs inside the call that adds it, while the others need events to run, so
 * the tests mix immediate checks with QTRY and qWait.
 */
#include "blinker.h"
#include "flow.h"
#include "inputhold.h"
#include "recorders.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// A channel whose sound plays until the test ends it.
class PlayingChannel : public RecordingSoundChannel {
public:
    bool isPlaying() const override { return playing; }
    // The flag is cleared before the signal goes out, so a listener that asks isPlaying() from its
    // slot already gets false. It stays false, which the second half of the sound test relies on.
    void end() {
        playing = false;
        Q_EMIT ended();
    }
    bool playing = true;
};

} // namespace

class TestFlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { Flow::setTickMs(5); }

    void stepsRunInTurnAfterTheirWaits() {
        Flow flow;
        QStringList done;
        QElapsedTimer clock;
        clock.start();
        flow.then([&] { done << "a"; }).wait(10).then([&] { done << "b"; }).wait(10).then([&] {
            done << "c";
        });
        // The first step runs at once; the others wait, with the program free.
        QCOMPARE(done, QStringList{"a"});
        QVERIFY(flow.isBusy());
        QTRY_COMPARE(done, (QStringList{"a", "b", "c"}));
        // Two waits of 10 ticks at 5 ms make 100 ms; 5 ms are taken off for timers that fire
        // slightly early.
        QVERIFY(clock.elapsed() >= 20 * 5 - 5);
        QVERIFY(!flow.isBusy());
    }

    void stepsAddedByAStepComeBeforeTheStepsBehindIt() {
        Flow flow;
        QStringList done;
        flow.then([&] {
                done << "verify";
                // Called from inside a running step, wait and then go in front of what is still
                // queued. The order becomes verify, wait, blink, wait, next screen, although the
                // last two were queued first.
                flow.wait(2).then([&] { done << "blink"; });
            })
            .wait(2)
            .then([&] { done << "next screen"; });
        QTRY_COMPARE(done, (QStringList{"verify", "blink", "next screen"}));
    }

    void aHeldWaitKeepsItsTimeAndGoesOnWhenReleased() {
        Flow flow;
        bool ran = false;
        flow.wait(40).then([&] { ran = true; });
        // The wait lasts 40 ticks of 5 ms, so 200 ms. Holding it after about 100 ms leaves about
        // 100 ms to run.
        QTest::qWait(100);
        flow.hold();
        // Held longer than the whole wait: nothing fires.
        QTest::qWait(300);
        QVERIFY(!ran);
        QVERIFY(flow.isBusy());
        QElapsedTimer clock;
        clock.start();
        flow.release();
        QTRY_VERIFY(ran);
        // What was left of the 200 ms, not a new wait, nor nothing.
        QVERIFY2(clock.elapsed() >= 40 && clock.elapsed() < 195,
                 qPrintable(QString::number(clock.elapsed())));
    }

    void aCancelledFlowFiresNothingAfterwards() {
        Flow flow;
        int ran = 0;
        flow.wait(4).then([&] { ++ran; }).wait(4).then([&] { ++ran; });
        // Cancelling while held must drop the hold too; otherwise the step added at the end of
        // this test would not run at once.
        flow.hold();
        flow.cancel();
        QVERIFY(!flow.isBusy());
        QTest::qWait(100);
        QCOMPARE(ran, 0);
        // And it serves again.
        flow.then([&] { ran = 10; });
        QCOMPARE(ran, 10);
    }

    void aSoundWaitEndsWithTheSound() {
        Flow flow;
        PlayingChannel channel;
        bool after = false;
        flow.waitForSound(channel).then([&] { after = true; });
        QTest::qWait(50);
        QVERIFY(!after);
        QVERIFY(flow.isBusy());
        channel.end();
        // No events are processed between the end of the sound and this check, so the step has to
        // run within the ended signal.
        QVERIFY(after);
        // A sound that already ended holds nothing.
        after = false;
        flow.waitForSound(channel).then([&] { after = true; });
        QVERIFY(after);
    }

    void clicksAreHeldBackOnlyWhileTheFlowIsBusy() {
        QWidget window;
        window.resize(300, 200);
        auto *area = new QLabel(&window);
        area->setGeometry(0, 0, 300, 150);
        auto *item = new QLabel(area);
        item->setGeometry(10, 10, 50, 50);
        auto *quit = new QLabel(area);
        quit->setGeometry(100, 10, 50, 50);
        auto *outside = new QLabel(&window);
        outside->setGeometry(0, 160, 300, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Flow flow;
        InputHold hold(area, flow);
        // item and quit both lie inside the held area; only quit is exempted. outside is a sibling
        // of the area and so is not covered by the hold.
        hold.letThrough(quit);
        QMap<QWidget *, int> presses;
        for (QWidget *widget : {static_cast<QWidget *>(item), static_cast<QWidget *>(quit),
                                static_cast<QWidget *>(outside)}) {
            // Presses are counted by an event filter on each label, so a press counts only if
            // nothing stops it before it gets there.
            widget->installEventFilter(this);
            widget->setProperty("presses", 0);
        }
        const auto pressesOf = [](QWidget *widget) {
            return widget->property("presses").toInt();
        };
        QTest::mouseClick(item, Qt::LeftButton);
        QCOMPARE(pressesOf(item), 1);
        // At 5 ms a tick this keeps the flow busy for 500 ms, which leaves time for the four
        // clicks that follow.
        flow.wait(100);
        QTest::mouseClick(item, Qt::LeftButton);
        QTest::mouseClick(area, Qt::LeftButton);
        QTest::mouseClick(quit, Qt::LeftButton);
        QTest::mouseClick(outside, Qt::LeftButton);
        QCOMPARE(pressesOf(item), 1);
        QCOMPARE(pressesOf(quit), 1);
        QCOMPARE(pressesOf(outside), 1);
        flow.cancel();
        // After cancel() the very next click counts. Only a pause that runs out by itself is
        // followed by the short extra hold tested below.
        QTest::mouseClick(item, Qt::LeftButton);
        QCOMPARE(pressesOf(item), 2);
        // A click just after a pause ends was aimed before: held back a few ticks more.
        Flow::setTickMs(30);
        // The spy exists before the wait starts, so the signal cannot be missed. When it arrives,
        // the flow is no longer busy but the hold is still on; the longer tick of 30 ms gives the
        // test time to click in between.
        QSignalSpy settled(&flow, &Flow::settled);
        flow.wait(1);
        QVERIFY(settled.wait(2000));
        QVERIFY(!flow.isBusy());
        QVERIFY(hold.isHolding());
        QTest::mouseClick(item, Qt::LeftButton);
        QCOMPARE(pressesOf(item), 2);
        QTRY_VERIFY(!hold.isHolding());
        QTest::mouseClick(item, Qt::LeftButton);
        QCOMPARE(pressesOf(item), 3);
    }

    void aBlinkerShowsOnAndOffThenStaysOn() {
        Blinker blinker;
        QList<bool> shown;
        // Given 3, the blinker calls back four times, off, on, off, on, and so ends with the
        // picture visible.
        blinker.start(5, 3, [&](bool on) { shown.append(on); });
        QVERIFY(blinker.isBlinking());
        QTRY_VERIFY(!blinker.isBlinking());
        QCOMPARE(shown, (QList<bool>{false, true, false, true}));
        // Stopped early, it is shown on at once.
        shown.clear();
        blinker.start(
            5, -1, [&](bool on) { shown.append(on); }, false);
        QTRY_VERIFY(shown.size() >= 3);
        // With -1 the test ends the blinking itself. stop() may fall in either phase, and the last
        // state reported must be on in both.
        blinker.stop();
        QCOMPARE(shown.last(), true);
        QVERIFY(!blinker.isBlinking());
    }

protected:
    // Returning false lets the press go on to the label after it is counted; the filter only
    // observes.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            watched->setProperty("presses", watched->property("presses").toInt() + 1);
        }
        return false;
    }
};

SUITE_TEST_MAIN(TestFlow)
#include "tst_flow.moc"
