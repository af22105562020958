/*
 * Sends key events to the arena window and checks which of the two players moved and how far,
 * comparing positions read through the probe with the start positions. A test with a table takes
 * its rows from the slot of the same name ending in _data and builds a fresh TestArena for each
 * row, so no state passes between rows. A level is loaded before a match starts, and starting the
 * match puts the focus on a cell, which is where most tests then send their keys. Cells are
 * numbered row by row, so a step is 1 sideways and 20 up or down.
 */
#include "arena_probe.h"
#include "forms/font.h"

#include <QLabel>
#include <QtTest>

namespace {

// Blue on 150 and red on 250 of an open level, each free to step any way.
void StartOpenMatch(TestArena &arena)
{
    arena.Load(QStringLiteral("open_no_walls.txt"));
    arena.Start({150, 250, 341, 343, 345, 347, 349});
}

// A key-down and its key-up as the platform sends them, text included.
void Type(QWidget *cell, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // The text is passed in rather than worked out from the key, so a row can send a pair such as
    // Key_S without Shift but with the text "S", as Caps Lock gives.
    QTest::sendKeyEvent(QTest::Press, cell, Qt::Key(key), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, cell, Qt::Key(key), text, modifiers);
}

// Whoever moved, and how far: "tob 1", "kor -20", or "" for nobody.
QString Moved(const ArenaProbe &probe, int tobFrom, int korFrom)
{
    // The differences are signed and blue is named first: positions 151 and 230 against 150 and
    // 250 give "tob 1, kor -20". Expected strings have to keep that order and the comma.
    QStringList moves;
    if (probe.TobPos() != tobFrom)
        moves << QStringLiteral("tob %1").arg(probe.TobPos() - tobFrom, 0, 10);
    if (probe.KorPos() != korFrom)
        moves << QStringLiteral("kor %1").arg(probe.KorPos() - korFrom, 0, 10);
    return moves.join(QLatin1String(", "));
}

// The keys of both players, so a loop over them covers either assignment of the controls.
const Qt::Key AllKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                           Qt::Key_W,  Qt::Key_S,    Qt::Key_A,    Qt::Key_D};

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { forms::InstallFontSubstitutes(); }

    // Builds 40 rows from 20: each key is listed once with the player it moves by default, then
    // added a second time with the controls swapped.
    void keyTable_data()
    {
        QTest::addColumn<bool>("switched");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("moved");
        struct Row
        {
            const char *name;
            int key;
            Qt::KeyboardModifiers modifiers;
            const char *text;
            // Null marks a key that must move nobody under either assignment.
            const char *player; // who moves while the keys are not swapped
            int step;
        };
        // A default-constructed modifier set is empty, which is what `none` relies on.
        const Qt::KeyboardModifiers none, shift(Qt::ShiftModifier), keypad(Qt::KeypadModifier);
        const Row rows[] = {
            {"Up", Qt::Key_Up, none, "", "kor", -20},
            {"Down", Qt::Key_Down, none, "", "kor", 20},
            {"Left", Qt::Key_Left, none, "", "kor", -1},
            {"Right", Qt::Key_Right, none, "", "kor", 1},
            {"keypad Up", Qt::Key_Up, keypad, "", "kor", -20},
            {"keypad Left", Qt::Key_Left, keypad, "", "kor", -1},
            {"Shift+Down", Qt::Key_Down, shift, "", "kor", 20},
            {"w", Qt::Key_W, none, "w", "tob", -20},
            {"s", Qt::Key_S, none, "s", "tob", 20},
            {"a", Qt::Key_A, none, "a", "tob", -1},
            {"d", Qt::Key_D, none, "d", "tob", 1},
            {"Shift+W", Qt::Key_W, shift, "W", "tob", -20},
            {"Shift+A", Qt::Key_A, shift, "A", "tob", -1},
            {"Caps Lock S", Qt::Key_S, none, "S", "tob", 20},
            {"Caps Lock D", Qt::Key_D, none, "D", "tob", 1},
            {"Ctrl+D", Qt::Key_D, Qt::ControlModifier, "\x04", "tob", 1},
            {"Q", Qt::Key_Q, none, "q", nullptr, 0},
            {"Space", Qt::Key_Space, none, " ", nullptr, 0},
            {"keypad 8", Qt::Key_8, keypad, "8", nullptr, 0},
            {"Home", Qt::Key_Home, none, "", nullptr, 0},
        };
        for (bool switched : {false, true}) {
            for (const Row &row : rows) {
                QString moved;
                if (row.player) {
                    // The comparison with `switched` flips the player. For Up, "kor" gives false,
                    // and false != true makes it "tob -20" in the swapped row. QByteArray is there
                    // to compare the characters instead of the pointers.
                    const bool tob = (QByteArray(row.player) == "tob") != switched;
                    moved = QStringLiteral("%1 %2").arg(tob ? "tob" : "kor").arg(row.step);
                }
                // The modifiers travel as an int because their column is declared as int; the test
                // turns them back into flags.
                QTest::addRow("%s%s", row.name, switched ? ", swapped" : "")
                    << switched << row.key << int(row.modifiers) << QString::fromLatin1(row.text) << moved;
            }
        }
    }

    // One key-down moves one player one step; the focus stays on its cell.
    void keyTable()
    {
        QFETCH(bool, switched);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, moved);
        TestArena arena;
        // The swap comes before the match. The click leaves the focus on the button, and the start
        // that follows moves it to a cell.
        if (switched)
            QTest::mouseClick(arena->cmdSwitchCtrl, Qt::LeftButton);
        StartOpenMatch(arena);
        const ArenaProbe probe = arena.probe();
        QWidget *cell = QApplication::focusWidget();
        // Stops the row here if the focus is not on a cell, since the key would otherwise go to
        // some other control and "nobody moved" could pass for the wrong reason.
        QVERIFY(qobject_cast<forms::PictureBox *>(cell));

        Type(cell, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(Moved(probe, 150, 250), moved);
        QCOMPARE(QApplication::focusWidget(), cell);
    }

    // Each row pairs a scan code with the character a layout puts there. "fr W in Z's place" moves
    // up because the letter W outranks the place, while "ru W" moves up by place alone. The
    // apostrophe and the comma both sit in W's place, yet only the apostrophe steps, so
    // punctuation there has no single answer.
    void layouts_data()
    {
        QTest::addColumn<int>("place"); // the scan code
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("moved");
        // clang-format off
        const int w = 25, a = 38, s = 39, d = 40, q = 24, z = 52;
        QTest::newRow("ru W") << w << "Ц" << "tob -20";
        QTest::newRow("ru A") << a << "Ф" << "tob -1";
        QTest::newRow("gr S") << s << "Σ" << "tob 20";
        QTest::newRow("il D") << d << "ג" << "tob 1";
        QTest::newRow("il W") << w << "'" << "tob -20";
        QTest::newRow("ru Q") << q << "Й" << "";
        QTest::newRow("fr Z in W's place") << w << "Z" << "";
        QTest::newRow("fr W in Z's place") << z << "W" << "tob -20";
        QTest::newRow("Dvorak comma in W's place") << w << "," << "";
        QTest::newRow("bepo accent in W's place") << w << "É" << "";
        // clang-format on
    }

    // A layout with Latin letters goes by the letter, any other by the place.
    void layouts()
    {
        QFETCH(int, place);
        QFETCH(QString, character);
        QFETCH(QString, moved);
        TestArena arena;
        StartOpenMatch(arena);
        // The event is built by hand because the scan code has to be set. The key is the code of
        // the upper-case character, which for Latin letters equals the Qt key (W is Qt::Key_W),
        // and the text is the lower-case form.
        QKeyEvent press(QEvent::KeyPress, character[0].unicode(), Qt::NoModifier, place, 0, 0, character.toLower());
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QCOMPARE(Moved(arena.probe(), 150, 250), moved);
    }

    // The four states build on each other: "ended" needs a level and a started match, and
    // "unloaded" needs the ended match as well.
    void keysOutsideAMatch_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("no level") << "no level";
        QTest::newRow("level loaded") << "loaded";
        QTest::newRow("match ended") << "ended";
        QTest::newRow("level unloaded after a match") << "unloaded";
    }

    void keysOutsideAMatch()
    {
        QFETCH(QString, state);
        TestArena arena;
        if (state != QLatin1String("no level"))
            arena.Load(QStringLiteral("open_no_walls.txt"));
        if (state == QLatin1String("ended") || state == QLatin1String("unloaded")) {
            arena.Start({150, 250, 341, 343, 345, 347, 349});
            QTest::mouseClick(arena->cmdEnd, Qt::LeftButton);
        }
        if (state == QLatin1String("unloaded"))
            QTest::mouseClick(arena->cmdUnload, Qt::LeftButton);
        // The positions are read after the state is set up, not assumed to be 150 and 250, because
        // in some states no match has placed the players.
        const ArenaProbe probe = arena.probe();
        const QStringList pictures = probe.Pictures();
        const int tob = probe.TobPos();
        const int kor = probe.KorPos();
        // No running match has put the focus on a cell here, so one is focused by hand. The keys
        // must then change neither positions nor pictures, nor carry the focus away.
        arena->picArena[170]->setFocus();
        for (Qt::Key key : AllKeys)
            QTest::keyClick(arena->picArena[170], key);
        QCOMPARE(Moved(probe, tob, kor), QString());
        QCOMPARE(probe.Pictures(), pictures);
        QCOMPARE(QApplication::focusWidget(), arena->picArena[170]);
    }

    // The letters reach no one while a control of the side panel has the focus.
    void keysOnThePanelDuringAMatch()
    {
        TestArena arena;
        StartOpenMatch(arena);
        const ArenaProbe probe = arena.probe();
        arena->cmdEnd->setFocus();
        for (Qt::Key key : {Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D})
            QTest::keyClick(arena->cmdEnd, key);
        QCOMPARE(Moved(probe, 150, 250), QString());
        // Shows that the players stood still while the match was running, not because it had
        // ended.
        QVERIFY(probe.InPlay());
    }

    // All 400 cells hand their key-downs to the one dispatch.
    void everyCellTakesTheKeys()
    {
        TestArena arena;
        StartOpenMatch(arena);
        const ArenaProbe probe = arena.probe();
        // Even cells send D and Up, taking 150 to 151 and 250 to 230; the odd cell after them
        // sends A and Down and brings both back. The players therefore never drift towards the
        // edge over the 400 cells.
        for (int cell = 0; cell < frmArena::Cells; ++cell) {
            forms::PictureBox *box = arena->picArena[cell];
            box->setFocus();
            QTest::keyClick(box, cell % 2 ? Qt::Key_A : Qt::Key_D);
            QTest::keyClick(box, cell % 2 ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(Moved(probe, 150, 250), cell % 2 ? QString() : QStringLiteral("tob 1, kor -20"));
            QCOMPARE(QApplication::focusWidget(), box);
        }
    }

    // Each key-down of a held key is one step, the repeated ones included.
    void keyRepeat()
    {
        TestArena arena;
        StartOpenMatch(arena);
        QWidget *cell = QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Press, cell, Qt::Key_D, QStringLiteral("d"), Qt::NoModifier);
        // The three repeats, marked by the last argument, are all queued before any is handled.
        // Each must still count: 1 + 3 steps give "tob 4". The event queue owns posted events,
        // hence the `new`.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::postEvent(
                cell, new QKeyEvent(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"), true));
        QCoreApplication::processEvents();
        QTest::sendKeyEvent(QTest::Release, cell, Qt::Key_D, QStringLiteral("d"), Qt::NoModifier);
        QCOMPARE(Moved(arena.probe(), 150, 250), QStringLiteral("tob 4"));
    }

    // An arrow and a letter held together: each key-down moves its own player.
    void twoKeysTogether()
    {
        TestArena arena;
        StartOpenMatch(arena);
        QWidget *cell = QApplication::focusWidget();
        // Both keys are down before either comes up, so the second press arrives while the first
        // is held. The releases must add no step.
        QTest::keyPress(cell, Qt::Key_Left);
        QTest::keyPress(cell, Qt::Key_S);
        QTest::keyRelease(cell, Qt::Key_Left);
        QTest::keyRelease(cell, Qt::Key_S);
        QCOMPARE(Moved(arena.probe(), 150, 250), QStringLiteral("tob 20, kor -1"));
    }

    // Each row lists clicks in order and the state they must end in. The button and the menu entry
    // flip the same setting, so "menu" followed by "switch" is back at the start, while "mode"
    // changes independently of both.
    void settings_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<QString>("korKeys");
        QTest::addColumn<QString>("tobKeys");
        QTest::addColumn<bool>("self");
        QTest::addColumn<QString>("mode");
        // clang-format off
        QTest::newRow("none") << QStringList{} << false << "Arrows" << "WASD" << false << "Enemy";
        QTest::newRow("Switch") << QStringList{"switch"} << true << "WASD" << "Arrows" << false << "Enemy";
        QTest::newRow("Switch twice") << QStringList{"switch", "switch"} << false << "Arrows" << "WASD" << false
                                      << "Enemy";
        QTest::newRow("Switch Controls") << QStringList{"menu"} << true << "WASD" << "Arrows" << false << "Enemy";
        QTest::newRow("Switch Controls twice")
            << QStringList{"menu", "menu"} << false << "Arrows" << "WASD" << false << "Enemy";
        QTest::newRow("Switch Controls, then Switch")
            << QStringList{"menu", "switch"} << false << "Arrows" << "WASD" << false << "Enemy";
        QTest::newRow("mode") << QStringList{"mode"} << false << "Arrows" << "WASD" << true << "Self";
        QTest::newRow("mode twice") << QStringList{"mode", "mode"} << false << "Arrows" << "WASD" << false
                                    << "Enemy";
        QTest::newRow("mode, Switch") << QStringList{"mode", "switch"} << true << "WASD" << "Arrows" << true
                                      << "Self";
        // clang-format on
    }

    // The settings change at once, between matches, and leave the focus
    // where the click put it.
    void settings()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, switched);
        QFETCH(QString, korKeys);
        QFETCH(QString, tobKeys);
        QFETCH(bool, self);
        QFETCH(QString, mode);
        TestArena arena;
        arena.Load(QStringLiteral("open_no_walls.txt"));
        for (const QString &click : clicks) {
            if (click == QLatin1String("menu")) {
                // Triggering the menu action must leave the focus alone, so the holder is noted
                // first; a clicked button takes the focus instead.
                QWidget *focus = QApplication::focusWidget();
                arena->mnuSwitch->trigger();
                QCOMPARE(QApplication::focusWidget(), focus);
                continue;
            }
            // Every word other than "menu" and "switch" presses cmdWSwitch, so a new kind of click
            // needs its own branch here.
            QPushButton *button = click == QLatin1String("switch") ? arena->cmdSwitchCtrl : arena->cmdWSwitch;
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), button);
        }
        const ArenaProbe probe = arena.probe();
        QCOMPARE(probe.CtrlSwitched(), switched);
        QCOMPARE(arena->lblKorCntrl->text(), korKeys);
        QCOMPARE(arena->lblTobCntrl->text(), tobKeys);
        QCOMPARE(probe.WormSelf(), self);
        QCOMPARE(arena->cmdWSwitch->text(), mode);
    }

    // A swap between matches takes effect with the next match.
    void swapBetweenMatches()
    {
        TestArena arena;
        StartOpenMatch(arena);
        const ArenaProbe probe = arena.probe();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(Moved(probe, 150, 250), QStringLiteral("kor 1"));
        QTest::mouseClick(arena->cmdEnd, Qt::LeftButton);
        arena->mnuSwitch->trigger();
        // The same probe serves both matches, and the new start puts the players back on 150 and
        // 250, so the second match is measured from there.
        arena.Start({150, 250, 341, 343, 345, 347, 349});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(Moved(probe, 150, 250), QStringLiteral("tob 1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
        // Blue already stands on 151 after the arrow key, so measuring from 151 leaves only red's
        // step in the result.
        QCOMPARE(Moved(probe, 151, 250), QStringLiteral("kor 1"));
    }
};

// Supplies a main that creates the QApplication and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
