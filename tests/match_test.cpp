/*
 * Takes the arena window through the life of a match, from typing its length to start, countdown,
 * end and refusal, and compares what the player sees with the inner state read through ArenaProbe.
 * A test builds its own TestArena, in most cases loads a level, acts with mouse and keys, then
 * checks labels, focus and probe values. Time is mostly advanced by calling Tick on the probe
 * instead of waiting. A MessageBoxWatcher must exist before the step whose message it records,
 * because the box blocks that step. Random placement goes through arena.random, which takes
 * scripted draws and counts reseeds.
 */
#include "arena_probe.h"
#include "forms/font.h"

#include <QLabel>
#include <QtTest>

namespace {

const QString Loaded = ArenaProbe::LoadedState;
const QString InPlay = ArenaProbe::InPlayState;
constexpr QPoint BesideTheHandle(58, 8); // on the bomb slider's groove

// Replaces the match length box's text by typing, the focus left in the box.
void Type(TestArena &arena, const QString &text)
{
    // Focus comes first so that a later move away is a real loss of focus, which is what validates
    // the box. Backspace clears the selected text on its own, because for an empty text keyClicks
    // sends nothing and the old content would stay.
    arena->txtMaxTime->setFocus();
    arena->txtMaxTime->selectAll();
    QTest::keyClick(arena->txtMaxTime, Qt::Key_Backspace);
    QTest::keyClicks(arena->txtMaxTime, text);
}

// A modal box leaves no window active; keys and focus changes need one.
bool Reactivate(TestArena &arena)
{
    arena->activateWindow();
    return QTest::qWaitForWindowActive(arena.window);
}

// A click whose press brings up a message: the release comes while the
// message blocks the window.
void PressUnderAMessage(TestArena &arena, const QWidget *control, QPoint place)
{
    // The message runs its own event loop inside the mouse press, so code after the press would
    // run too late to send the release. The zero timer is queued beforehand and fires inside that
    // loop. Both events go to the window, hence the point mapped from the control to window
    // coordinates.
    QWindow *window = arena->windowHandle();
    const QPoint point = control->mapTo(arena.window, place);
    QTimer::singleShot(0, window, [=] { QTest::mouseRelease(window, Qt::LeftButton, {}, point); });
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    QCoreApplication::processEvents();
}

} // namespace

class MatchTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the substitutes are in place before a
    // window is built.
    void initTestCase() { forms::InstallFontSubstitutes(); }

    void startShowsAFreshMatch()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        ArenaProbe probe = arena.probe();
        QCOMPARE(arena->lblKorScore->text(), QString());
        QCOMPARE(arena->tmrGame.interval(), 1000);

        QTest::mouseClick(arena->cmdStart, Qt::LeftButton);

        QVERIFY(probe.InPlay());
        QCOMPARE(probe.StateSettings(), InPlay);
        QCOMPARE(arena->lblKorScore->text(), QStringLiteral("0"));
        QCOMPARE(arena->lblTobScore->text(), QStringLiteral("0"));
        QCOMPARE(arena->lblTimeLeft->text(), QStringLiteral("60"));
        QVERIFY(arena->lblTimeLeft->isVisible());
        QVERIFY(!arena->txtMaxTime->isVisible());
        // The keys that move the players are taken by the board cells, so the start has to hand
        // the focus to one of them.
        QCOMPARE(QApplication::focusWidget(), arena->picArena[1]);
        QVERIFY(arena->tmrGame.isActive());
        QCOMPARE(arena->tmrGame.interval(), 1000);
        QCOMPARE(probe.TimeLeft(), 60);
        QCOMPARE(probe.BombPower(), 5);
        // One reseed for each placed piece: two players and five coins. Further draws after a
        // refused cell do not add to it.
        QCOMPARE(arena.random->reseeds, 7);
    }

    void countdown_data()
    {
        // `ticks` is how many ticks the match lasts and `lastShown` the label after the last one.
        // The count is lowered first and then compared with 0, so a length of 0 or less still
        // lasts one tick: 0 goes to -1 and -5 to -6.
        QTest::addColumn<QString>("length");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("lastShown");
        QTest::newRow("60") << "60" << 60 << "0";
        QTest::newRow("1") << "1" << 1 << "0";
        QTest::newRow("0") << "0" << 1 << "-1";
        QTest::newRow("-5") << "-5" << 1 << "-6";
        // The lowest length accepted: the count stays at -32768 instead of going below it.
        QTest::newRow("-32768") << "-32768" << 1 << "-32768";
        QTest::newRow("32767") << "32767" << 32767 << "0";
    }

    // Each tick counts one second down; the one that reaches 0 or below ends
    // the match and leaves its text under the box.
    void countdown()
    {
        QFETCH(QString, length);
        QFETCH(int, ticks);
        QFETCH(QString, lastShown);
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        Type(arena, length);
        QTest::keyClick(arena->txtMaxTime, Qt::Key_Tab);
        QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
        ArenaProbe probe = arena.probe();
        QCOMPARE(arena->lblTimeLeft->text(), length);

        // Stops one tick short, so the last one can be checked apart. With 60, ticks 1 to 59 show
        // 59 down to 1 and the sixtieth shows 0; with one tick the loop does not run.
        for (int tick = 1; tick < ticks; ++tick) {
            probe.Tick();
            if (!probe.InPlay() || arena->lblTimeLeft->text() != QString::number(length.toInt() - tick))
                QFAIL(qPrintable(QStringLiteral("tick %1 shows %2").arg(tick).arg(arena->lblTimeLeft->text())));
        }
        QVERIFY(arena->tmrGame.isActive());
        probe.Tick();

        QCOMPARE(arena->lblTimeLeft->text(), lastShown);
        QCOMPARE(probe.TimeLeft(), lastShown.toInt());
        QVERIFY(!probe.InPlay());
        QCOMPARE(probe.StateSettings(), Loaded);
        QVERIFY(arena->txtMaxTime->isVisible());
        QCOMPARE(arena->txtMaxTime->text(), length);
        QCOMPARE(probe.MaxTime(), length.toInt());
    }

    void matchRunsOutOnTheRealTimer()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        Type(arena, QStringLiteral("1"));
        QElapsedTimer clock;
        clock.start();
        arena.Click(arena->cmdStart);
        QCOMPARE(arena.probe().StateSettings(), InPlay);
        // A coarse timer is early only at some moments, so the clock alone may miss it.
        QCOMPARE(arena->tmrGame.timerType(), Qt::PreciseTimer);

        // Runs the event loop until the state changes, which lets the timer fire; a plain QCOMPARE
        // would look once and fail.
        QTRY_COMPARE(arena.probe().StateSettings(), Loaded);
        QVERIFY(clock.elapsed() >= 999);
        QCOMPARE(arena->lblTimeLeft->text(), QStringLiteral("0"));
    }

    // "End" stops the clock and changes nothing else on the board or in the scores.
    void endLeavesTheMatchAsItWas()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
        ArenaProbe probe = arena.probe();
        // Seven ticks bring 60 down to 53, the value the end has to leave standing.
        for (int tick = 0; tick < 7; ++tick)
            probe.Tick();
        // Sets the scores behind the labels, Kor first and Tob second. The labels go on showing 0,
        // and the check below relies on that to show that the end does not rewrite them.
        probe.SetScores(3, 4);
        arena->sldBomb->setValue(8);
        const QStringList pictures = probe.Pictures();
        const QList<int> positions = {probe.TobPos(), probe.KorPos(), probe.CoinPos(1), probe.CoinPos(5)};

        QTest::mouseClick(arena->cmdEnd, Qt::LeftButton);

        QVERIFY(!probe.InPlay());
        QCOMPARE(probe.StateSettings(), Loaded);
        QCOMPARE(probe.Pictures(), pictures);
        QCOMPARE((QList<int>{probe.TobPos(), probe.KorPos(), probe.CoinPos(1), probe.CoinPos(5)}), positions);
        QCOMPARE(probe.KorScore(), 3);
        QCOMPARE(probe.TobScore(), 4);
        QCOMPARE(arena->lblKorScore->text(), QStringLiteral("0"));
        QCOMPARE(probe.TimeLeft(), 53);
        QCOMPARE(arena->lblTimeLeft->text(), QStringLiteral("53"));
        QCOMPARE(arena->txtMaxTime->text(), QStringLiteral("60"));
        QCOMPARE(probe.BombPower(), 5);
        QCOMPARE(arena.random->reseeds, 7);
    }

    // A second "Start" begins anew: scores, time and bomb power, and the
    // pieces leave their old cells.
    void secondStartBeginsAnew()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        ArenaProbe probe = arena.probe();
        const QStringList level = probe.Pictures();
        // One draw for each piece, in the order Tob, Kor, coins 1 to 5. The cells must be free, or
        // a draw is refused and the later ones shift by one piece.
        arena.random->Script({21, 22, 23, 24, 25, 26, 27});
        QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
        probe.Tick();
        probe.SetScores(2, 9);
        QTest::mouseClick(arena->cmdEnd, Qt::LeftButton);
        arena->sldBomb->setValue(3);

        arena.random->Script({41, 42, 43, 44, 45, 46, 47});
        QTest::mouseClick(arena->cmdStart, Qt::LeftButton);

        QCOMPARE(arena->lblKorScore->text(), QStringLiteral("0"));
        QCOMPARE(arena->lblTobScore->text(), QStringLiteral("0"));
        QCOMPARE(probe.KorScore(), 0);
        QCOMPARE(probe.TobScore(), 0);
        QCOMPARE(probe.TimeLeft(), 60);
        QCOMPARE(arena->lblTimeLeft->text(), QStringLiteral("60"));
        QCOMPARE(probe.BombPower(), 15);
        // Expected is the bare level with the seven pieces on 41 to 47: k = 0 puts Tob on 41, k =
        // 1 Kor on 42, and the coins follow. Comparing the whole board also proves that 21 to 27
        // have their level pictures back.
        QStringList pictures = level;
        const char *sprites[] = {"tob", "kor", "coin", "coin", "coin", "coin", "coin"};
        for (int k = 0; k < 7; ++k)
            pictures[41 + k] = QString::fromLatin1(sprites[k]);
        QCOMPARE(probe.Pictures(), pictures);
    }

    void bombSlider()
    {
        TestArena arena;
        QCOMPARE(arena->sldBomb->minimum(), 0);
        QCOMPARE(arena->sldBomb->maximum(), 10);
        QCOMPARE(arena->sldBomb->value(), 1);
        QCOMPARE(arena->sldBomb->orientation(), Qt::Horizontal);
        QCOMPARE(arena->sldBomb->tickPosition(), QSlider::TicksBelow);
        arena.Click(arena->sldBomb, BesideTheHandle);
        QCOMPARE(arena->sldBomb->value(), 2);
    }

    void bombPowerFollowsTheSlider_data()
    {
        // Key 0 stands for no key at all. The power is five times the slider value, so the range 0
        // to 10 gives 0 to 50.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("power");
        QTest::newRow("Home: 0") << int(Qt::Key_Home) << 0;
        QTest::newRow("untouched: 1") << 0 << 5;
        QTest::newRow("Right: 2") << int(Qt::Key_Right) << 10;
        QTest::newRow("End: 10") << int(Qt::Key_End) << 50;
    }

    // Set by the player's keys on the slider, read once at the start.
    void bombPowerFollowsTheSlider()
    {
        QFETCH(int, key);
        QFETCH(int, power);
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        if (key) {
            arena->sldBomb->setFocus();
            QTest::keyClick(arena->sldBomb, Qt::Key(key));
        }
        QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
        QCOMPARE(arena.probe().BombPower(), power);
        QVERIFY(!arena->sldBomb->isEnabled());
    }

    void validation_data()
    {
        // `boxAfter` and `matchLength` differ where an accepted text is not the plain number: the
        // box keeps the text as typed, while the number read from it sets the match. With `typed`
        // false the box is just passed through.
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<QString>("matchLength");
        // clang-format off
        QTest::newRow("empty") << true << "" << true << "60" << "60";
        QTest::newRow("abc") << true << "abc" << true << "60" << "60";
        QTest::newRow("40000") << true << "40000" << true << "60" << "60";
        QTest::newRow("1.5") << true << "1.5" << true << "60" << "60";
        QTest::newRow("32767") << true << "32767" << false << "32767" << "32767";
        QTest::newRow("-32767") << true << "-32767" << false << "-32767" << "-32767";
        QTest::newRow("-32768") << true << "-32768" << false << "-32768" << "-32768";
        QTest::newRow("blanks around") << true << " 45 " << false << " 45 " << "45";
        QTest::newRow("+7") << true << "+7" << false << "+7" << "7";
        QTest::newRow("0") << true << "0" << false << "0" << "0";
        QTest::newRow("60 passed through") << false << "60" << false << "60" << "60";
        // clang-format on
    }

    // Leaving the box with Tab validates it: a refused text brings one
    // message and 60, an accepted one stays as typed and sets the length.
    void validation()
    {
        QFETCH(bool, typed);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(QString, boxAfter);
        QFETCH(QString, matchLength);
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        // Has to exist before the Tab below, which is where a refused text opens its message.
        MessageBoxWatcher watcher;
        if (typed) {
            Type(arena, text);
            QCOMPARE(arena->txtMaxTime->text(), text);
        } else {
            // The clock is the stop before the box in the tab order, so one Tab enters the box
            // without typing.
            arena->grfClock->setFocus();
            QTest::keyClick(arena->grfClock, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), arena->txtMaxTime);
        }

        QTest::keyClick(arena->txtMaxTime, Qt::Key_Tab);
        QCoreApplication::processEvents();

        QCOMPARE(int(watcher.shown.size()), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(watcher.shown[0].text, QStringLiteral("Invalid time!"));
            QCOMPARE(watcher.shown[0].caption, QStringLiteral("Golly!"));
            QCOMPARE(watcher.shown[0].icon, QMessageBox::Critical);
            // Must come before the focus check, because focusWidget() can give null while no
            // window is active.
            QVERIFY(Reactivate(arena));
        }
        // The focus goes on; it is not sent back to the box.
        QCOMPARE(QApplication::focusWidget(), arena->cmdHelp);
        QCOMPARE(arena->txtMaxTime->text(), boxAfter);
        QCOMPARE(arena.probe().MaxTime(), matchLength.toInt());

        QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
        QCOMPARE(arena->lblTimeLeft->text(), matchLength);
        QCOMPARE(int(watcher.shown.size()), refused ? 1 : 0);
    }

    // Every loss of focus validates again, changed or not.
    void everyLossOfFocusValidates()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        MessageBoxWatcher watcher;
        // The refusal puts 60 back each time, so x is typed anew and the total of messages equals
        // the round. Shift+Tab leaves the box backwards, which validates just as Tab does.
        for (int round = 1; round <= 3; ++round) {
            Type(arena, QStringLiteral("x"));
            QTest::keyClick(arena->txtMaxTime, Qt::Key_Tab, Qt::ShiftModifier);
            QCoreApplication::processEvents();
            QCOMPARE(int(watcher.shown.size()), round);
            QCOMPARE(arena->txtMaxTime->text(), QStringLiteral("60"));
            QVERIFY(Reactivate(arena));
        }
    }

    void clickingStartUsesTheLengthJustTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("length");
        QTest::newRow("17") << "17" << false << 17;
        QTest::newRow("abc") << "abc" << true << 60;
    }

    // The click takes the focus from the box before it starts the match; a
    // refused text spends the click on its message.
    void clickingStartUsesTheLengthJustTyped()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(int, length);
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        MessageBoxWatcher watcher;
        Type(arena, text);
        // Typing alone does not set the length; it stays at 60 until the box is left or a start is
        // asked for.
        QCOMPARE(arena.probe().MaxTime(), 60);

        // The first press takes the focus, and the message it raises uses up the click: the button
        // must not stay down and no match starts. The box then holds 60, so the click after this
        // block starts the match with it.
        if (refused) {
            PressUnderAMessage(arena, arena->cmdStart, arena->cmdStart->rect().center());
            QVERIFY(!arena->cmdStart->isDown());
            QCOMPARE(arena.probe().StateSettings(), Loaded);
            QCOMPARE(arena->txtMaxTime->text(), QStringLiteral("60"));
        }
        arena.Click(arena->cmdStart);

        QCOMPARE(int(watcher.shown.size()), refused ? 1 : 0);
        QVERIFY(arena.probe().InPlay());
        QCOMPARE(arena->lblTimeLeft->text(), QString::number(length));
        QCOMPARE(arena.probe().TimeLeft(), length);
    }

    // Left pressed, the slider would go on stepping by itself.
    void refusedLengthLeavesTheSliderAtRest()
    {
        TestArena arena;
        MessageBoxWatcher watcher;
        Type(arena, QStringLiteral("abc"));
        PressUnderAMessage(arena, arena->sldBomb, BesideTheHandle);
        // Qt begins to repeat a held groove press after 500 milliseconds by default, so a slider
        // left pressed would have moved within this wait.
        QTest::qWait(700);
        QCOMPARE(int(watcher.shown.size()), 1);
        QCOMPARE(arena->sldBomb->value(), 1);
    }

    // The box hears of no loss of focus while its window is not the active one.
    void startFromBehindTheHelpWindowUsesTheLengthShown()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        Type(arena, QStringLiteral("17"));
        arena->mnuHelp->trigger();
        QTRY_VERIFY(QApplication::activeWindow() && !arena->isActiveWindow());
        // The test owns the help window from here. Declared after the arena, it is deleted before
        // it.
        const std::unique_ptr<QWidget> help(QApplication::activeWindow());

        arena.Click(arena->cmdStart);

        // With no loss of focus to validate the box, the start itself has to read the 17; relying
        // on the stored length would show 60.
        QVERIFY(arena.probe().InPlay());
        QCOMPARE(arena->lblTimeLeft->text(), QStringLiteral("17"));
    }

    void closingTheWindowUnderAMessage()
    {
        TestArena arena;
        Type(arena, QStringLiteral("abc"));
        bool messageWasUp = false;
        // Queued before the focus moves, because setFocus does not return until the message is
        // closed. The timer fires inside the message's event loop, notes that a modal box is up
        // and closes the window under it.
        QTimer::singleShot(0, arena.window, [&] {
            messageWasUp = QApplication::activeModalWidget();
            arena->close();
        });

        arena->cmdHelp->setFocus();

        QVERIFY(messageWasUp);
        QVERIFY(!QApplication::activeModalWidget());
        // The closed window is deleted later from the event loop, so its pointer is polled until
        // it is null.
        QTRY_VERIFY(arena.window.isNull());
    }

    void keyStartWhileTyping_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("shown");
        for (const char *keys : {"Ctrl+N", "Alt+S"}) {
            QTest::addRow("17, %s", keys) << QKeySequence(keys) << "17" << 0 << "17";
            QTest::addRow("abc, %s", keys) << QKeySequence(keys) << "abc" << 1 << "60";
        }
    }

    // A key leaves the focus in the box; the match still counts from the
    // length typed there, and a refused text gives one message, not two.
    void keyStartWhileTyping()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, text);
        QFETCH(int, messages);
        QFETCH(QString, shown);
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        MessageBoxWatcher watcher;
        Type(arena, text);

        QTest::keySequence(arena->windowHandle(), keys);
        QCoreApplication::processEvents();

        ArenaProbe probe = arena.probe();
        QCOMPARE(int(watcher.shown.size()), messages);
        // Unlike a click, the key is not lost to the message: after "abc" the match still starts,
        // with 60 from the reset box.
        QVERIFY(probe.InPlay());
        QCOMPARE(probe.StateSettings(), InPlay);
        QCOMPARE(probe.TimeLeft(), shown.toInt());
        QCOMPARE(probe.MaxTime(), shown.toInt());
        QCOMPARE(arena->lblTimeLeft->text(), shown);
        probe.Tick();
        QCOMPARE(arena->lblTimeLeft->text(), QString::number(shown.toInt() - 1));
    }

    // Too few floor cells for seven pieces: "Start" explains and changes nothing.
    void startRefusesASixFloorLevel()
    {
        TestArena arena;
        arena.Load(QStringLiteral("six_floor.txt"));
        ArenaProbe probe = arena.probe();
        const QStringList pictures = probe.Pictures();
        const QString board = probe.Board();
        MessageBoxWatcher watcher;

        QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
        QCoreApplication::processEvents();

        QCOMPARE(int(watcher.shown.size()), 1);
        QCOMPARE(watcher.shown[0].caption, QStringLiteral("Gridfray"));
        QCOMPARE(watcher.shown[0].icon, QMessageBox::Warning);
        QVERIFY2(watcher.shown[0].text.contains(QLatin1String(" 6 ")), qPrintable(watcher.shown[0].text));
        QVERIFY2(watcher.shown[0].text.contains(QLatin1String("7")), qPrintable(watcher.shown[0].text));
        QVERIFY(!probe.InPlay());
        QCOMPARE(probe.StateSettings(), Loaded);
        QCOMPARE(probe.Pictures(), pictures);
        QCOMPARE(probe.Board(), board);
        QCOMPARE((QList<int>{probe.TobPos(), probe.KorPos(), probe.CoinPos(1), probe.CoinPos(5)}),
                 (QList<int>{0, 0, 0, 0}));
        QCOMPARE(arena.random->reseeds, 0);
        // No draw at all, so the refusal comes before the first placement. Drawing goes on until a
        // free cell is found, and a seventh piece on six cells would not get one.
        QVERIFY(arena.random->drawn.empty());
        QCOMPARE(arena->lblKorScore->text(), QString());
        QCOMPARE(arena->lblTimeLeft->text(), QStringLiteral("60"));
        QVERIFY(arena->txtMaxTime->isVisible());
    }

    // Start asked for while typing takes the typed length first, even when
    // the level then refuses the match; moving on raises nothing more.
    void refusalWhileTypingValidatesOnce()
    {
        TestArena arena;
        arena.Load(QStringLiteral("six_floor.txt"));
        MessageBoxWatcher watcher;
        Type(arena, QStringLiteral("abc"));

        // Two checks run in a fixed order: the text first, which resets it to 60, then the level.
        // The Tab further down finds a valid 60, so the count stays at two.
        QTest::keyClick(arena->txtMaxTime, Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();

        QCOMPARE(int(watcher.shown.size()), 2);
        QCOMPARE(watcher.shown[0].text, QStringLiteral("Invalid time!"));
        QCOMPARE(watcher.shown[1].caption, QStringLiteral("Gridfray"));
        QCOMPARE(arena->txtMaxTime->text(), QStringLiteral("60"));
        QVERIFY(!arena.probe().InPlay());
        QVERIFY(Reactivate(arena));
        QTest::keyClick(arena->txtMaxTime, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(int(watcher.shown.size()), 2);
    }
};

// Supplies main() with a QApplication, which widgets need. The test class is defined in a source
// file, so its moc code has to be included after it.
QTEST_MAIN(MatchTest)
#include "match_test.moc"
