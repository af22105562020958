/*
 * Drives the arena window through its three states (no level, level loaded, in play) and checks
 * the controls in each: settings, focus order, shortcuts, menus, places and stacking. Most state
 * checks turn the window into one settings string and compare it with a constant from ArenaProbe,
 * while FixedSettingsHold() covers the controls that must stay the same. SettingsRecorder adds the
 * order in which controls change during a single command. Each test that needs a window builds its
 * own TestArena, so a match or level from one test cannot affect the next.
 */
#include "arena_probe.h"
#include "forms/font.h"
#include "forms/text_box.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

QString Settings(frmArena *a)
{
    return ArenaProbe(a).StateSettings();
}

// Everything that never changes between states.
bool FixedSettingsHold(frmArena *a)
{
    // All results are folded into one bool, so a failing caller learns only that some control
    // differs, not which one.
    bool hold = a->cmdHelp->isEnabled() && a->mnuHelp->isEnabled() && a->mnuExit->isEnabled() && a->mnuFile->isEnabled()
                && a->mnuGame->isEnabled();
    // isVisible() tells whether a widget is shown, not whether another one covers it. So
    // lblTimeLeft counts as visible even while txtMaxTime lies over it, and the cells below count
    // as visible under picTitle.
    for (QWidget *w :
         std::initializer_list<QWidget *>{a->lblTimeLeft, a->lblKorScore, a->lblTobScore, a->Picture1, a->Picture2,
                                          a->grfKor, a->grfTob, a->grfClock, a->grfBomb, a->grfWorm, a->shpBorder})
        hold = hold && w->isVisible();
    // These four must stay hidden in every state.
    for (QWidget *w : std::initializer_list<QWidget *>{a->grfFloor, a->grfWall, a->grfCoin, a->grfScatter})
        hold = hold && !w->isVisible();
    for (QWidget *cell : a->picArena)
        hold = hold && cell->isVisible() && cell->isEnabled();
    return hold;
}

const QString NoLevel = ArenaProbe::NoLevelState;
const QString Loaded = ArenaProbe::LoadedState;
const QString InPlay = ArenaProbe::InPlayState;

// Returns the widget that has the focus after the given number of Tab presses. The null target
// makes QtTest send each key to the current focus widget, so every press continues from where the
// last one ended, and consecutive calls walk on along the chain.
QWidget *FocusAfterTabs(int tabs, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab, modifiers);
    return QApplication::focusWidget();
}

// Records, in order, every change of the enabled state and the visibility
// of the controls that the window states set.
class SettingsRecorder : public QObject
{
public:
    // Starts recording at once, so build the recorder only after the window has reached the state
    // from which the command is to be observed.
    explicit SettingsRecorder(frmArena *a)
    {
        const std::pair<QWidget *, const char *> widgets[] = {{a->cmdLoad, "cmdLoad"},
                                                              {a->txtLevel, "txtLevel"},
                                                              {a->cmdBrowse, "cmdBrowse"},
                                                              {a->cmdUnload, "cmdUnload"},
                                                              {a->cmdStart, "cmdStart"},
                                                              {a->cmdEnd, "cmdEnd"},
                                                              {a->cmdSwitchCtrl, "cmdSwitchCtrl"},
                                                              {a->cmdWSwitch, "cmdWSwitch"},
                                                              {a->sldBomb, "sldBomb"},
                                                              {a->txtMaxTime, "txtMaxTime"},
                                                              {a->picActive, "picActive"},
                                                              {a->picTitle, "picTitle"}};
        for (const auto &[widget, name] : widgets) {
            // eventFilter() sees only the object, so the object name carries the label that goes
            // into the list.
            widget->setObjectName(QString::fromLatin1(name));
            widget->installEventFilter(this);
        }
        // Actions are not widgets and get no EnabledChange event, so their changes are taken from
        // a signal instead. Both sources append to the same list, which keeps widgets and actions
        // in one common order.
        const std::pair<QAction *, const char *> actions[] = {{a->mnuLoad, "mnuLoad"},     {a->mnuChoose, "mnuChoose"},
                                                              {a->mnuUnload, "mnuUnload"}, {a->mnuStart, "mnuStart"},
                                                              {a->mnuEnd, "mnuEnd"},       {a->mnuSwitch, "mnuSwitch"}};
        for (const auto &[action, name] : actions) {
            // The lambda outlives this pass of the loop, so it captures its own copy of the label.
            const QString label = QString::fromLatin1(name);
            // With the recorder as context object, Qt drops the connection when the recorder is
            // destroyed.
            connect(action, &QAction::enabledChanged, this,
                    [this, label](bool on) { changes << label + (on ? " on" : " off"); });
        }
    }

    // One entry per change, such as "cmdStart on" or "picTitle hidden", oldest first.
    QStringList changes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast holds because the constructor installs this filter on widgets only.
        auto *widget = static_cast<QWidget *>(watched);
        // Qt sends EnabledChange after the switch, so isEnabled() already gives the new value.
        // ShowToParent and HideToParent follow the widget's own setting, not that of the window
        // around it.
        if (event->type() == QEvent::EnabledChange)
            changes << widget->objectName() + (widget->isEnabled() ? " on" : " off");
        else if (event->type() == QEvent::ShowToParent)
            changes << widget->objectName() + " shown";
        else if (event->type() == QEvent::HideToParent)
            changes << widget->objectName() + " hidden";
        // Returning false passes the event on, so recording does not change how the widget
        // behaves.
        return false;
    }
};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { forms::InstallFontSubstitutes(); }

    void startsInTheNoLevelState()
    {
        TestArena arena;
        QCOMPARE(arena->windowTitle(), QStringLiteral("Gridfray"));
        // The buttons of the right-hand panel end at x = 512 + 97 = 609, which leaves 8 pixels up
        // to the width of 617.
        QCOMPARE(arena->centralWidget()->size(), QSize(617, 513));
        QCOMPARE(Settings(arena.window), NoLevel);
        QVERIFY(FixedSettingsHold(arena.window));
        QCOMPARE(arena->txtLevel->text(), QStringLiteral("pickups.txt"));
        QCOMPARE(arena->txtMaxTime->text(), QStringLiteral("60"));
        QCOMPARE(arena->lblKorCntrl->text(), QStringLiteral("Arrows"));
        QCOMPARE(arena->lblTobCntrl->text(), QStringLiteral("WASD"));
        QCOMPARE(arena->cmdWSwitch->text(), QStringLiteral("Enemy"));
        QCOMPARE(arena->lblKorScore->text(), QString());
        QCOMPARE(arena->lblTobScore->text(), QString());
        // The limit held by the window must agree with the text in txtMaxTime from the start,
        // before anyone edits the box.
        QCOMPARE(arena.probe().MaxTime(), 60);
        // tabOrderAtStart() relies on this: it counts its Tab presses from cell 0.
        QCOMPARE(QApplication::focusWidget(), arena->picArena[0]);
        QVERIFY(!arena.probe().LevelFileOpen());
    }

    void fontIsTheSubstitute()
    {
        TestArena arena;
        // QFontInfo reports the font that Qt really found, while QFont would only repeat the
        // family that was asked for.
        QCOMPARE(QFontInfo(arena->cmdStart->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(arena->Label1->font()).pixelSize(), 18);
        QCOMPARE(QFontInfo(arena->lblKorScore->font()).pixelSize(), 16);
        for (const QFont &font : {arena->menuBar()->font(), arena->mnuFile->font(), arena->mnuGame->font()}) {
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
            // This reads the requested size, which QFont gives as -1 when it was set in points, so
            // the menus must set theirs in pixels.
            QCOMPARE(font.pixelSize(), 11);
        }
    }

    void transitions_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("settings");
        // With no steps, the row checks the window just as it was built.
        QTest::newRow("start") << QStringList{} << NoLevel;
        QTest::newRow("load") << QStringList{"load"} << Loaded;
        QTest::newRow("load, start") << QStringList{"load", "start"} << InPlay;
        QTest::newRow("load, start, end") << QStringList{"load", "start", "end"} << Loaded;
        // Sixty ticks use up the default limit of 60, so the match must end by itself in the same
        // state as after cmdEnd.
        QTest::newRow("load, start, time up") << QStringList{"load", "start", "tick60"} << Loaded;
        QTest::newRow("load, unload") << QStringList{"load", "unload"} << NoLevel;
        QTest::newRow("load, start, end, unload") << QStringList{"load", "start", "end", "unload"} << NoLevel;
    }

    // Plays the steps of one row in order and compares only the final state. A step word that
    // matches no branch is passed over silently, so a new word in the data needs a branch here as
    // well.
    void transitions()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, settings);
        TestArena arena;
        for (const QString &step : steps) {
            if (step == QLatin1String("load"))
                arena.Load(QStringLiteral("reference.txt"));
            else if (step == QLatin1String("start"))
                QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
            else if (step == QLatin1String("end"))
                QTest::mouseClick(arena->cmdEnd, Qt::LeftButton);
            else if (step == QLatin1String("unload"))
                QTest::mouseClick(arena->cmdUnload, Qt::LeftButton);
            else if (step == QLatin1String("tick60"))
                for (int i = 0; i < 60; ++i)
                    arena.probe().Tick();
        }
        QCOMPARE(Settings(arena.window), settings);
        QVERIFY(FixedSettingsHold(arena.window));
    }

    // Each list must be complete as well as ordered. Qt reports only real changes, so a control
    // set to the value it already has does not appear. Unload reverses the same ten controls as
    // load, and end the same twelve as start, but neither simply runs the other list backwards.
    void transitionsKeepTheirOrder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("load") << "load"
                              << QStringList{"cmdUnload on",  "cmdLoad off",    "txtLevel off", "cmdBrowse off",
                                             "cmdStart on",   "mnuUnload on",   "mnuLoad off",  "mnuStart on",
                                             "mnuChoose off", "picTitle hidden"};
        QTest::newRow("unload") << "unload"
                                << QStringList{"cmdUnload off",  "cmdBrowse on", "mnuChoose on", "mnuLoad on",
                                               "cmdLoad on",     "txtLevel on",  "cmdStart off", "mnuStart off",
                                               "picTitle shown", "mnuUnload off"};
        QTest::newRow("start") << "start"
                               << QStringList{"picActive shown", "sldBomb off",  "cmdWSwitch off", "cmdSwitchCtrl off",
                                              "mnuSwitch off",   "cmdStart off", "mnuStart off",   "cmdUnload off",
                                              "mnuUnload off",   "cmdEnd on",    "mnuEnd on",      "txtMaxTime hidden"};
        QTest::newRow("end") << "end"
                             << QStringList{"cmdStart on",      "cmdUnload on", "cmdEnd off",    "picActive hidden",
                                            "cmdSwitchCtrl on", "sldBomb on",   "cmdWSwitch on", "txtMaxTime shown",
                                            "mnuStart on",      "mnuEnd off",   "mnuSwitch on",  "mnuUnload on"};
    }

    void transitionsKeepTheirOrder()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, changes);
        TestArena arena;
        arena->txtLevel->setText(QStringLiteral("reference.txt"));
        QPushButton *button = arena->cmdLoad;
        // Every command except load needs a loaded level first, since its button is disabled
        // without one.
        if (command != QLatin1String("load"))
            arena->cmdLoad->click();
        // cmdEnd works only during a match, so this case needs one more step.
        if (command == QLatin1String("end"))
            arena->cmdStart->click();
        if (command == QLatin1String("unload"))
            button = arena->cmdUnload;
        else if (command == QLatin1String("start"))
            button = arena->cmdStart;
        else if (command == QLatin1String("end"))
            button = arena->cmdEnd;
        // Created after the preparing clicks, so the list holds the changes of the tested command
        // alone. As it is declared after the arena, it is also destroyed before the widgets it
        // watches.
        SettingsRecorder recorder(arena.window);
        button->click();
        QCOMPARE(recorder.changes, changes);
    }

    void tabOrderAtStart()
    {
        TestArena arena;
        // The cells come first in the chain, in index order: 399 presses lead from cell 0 to cell
        // 399.
        for (int i = 1; i < frmArena::Cells; ++i)
            QCOMPARE(FocusAfterTabs(1), arena->picArena[i]);
        // The chain goes on through the panel in this order and closes at cell 0. cmdStart, cmdEnd
        // and cmdUnload are missing because Tab passes over disabled widgets.
        const QList<QWidget *> panel = {arena->grfTob,        arena->grfKor,   arena->cmdLoad,    arena->txtLevel,
                                        arena->cmdSwitchCtrl, arena->Picture1, arena->Picture2,   arena->picTitle,
                                        arena->cmdBrowse,     arena->grfWorm,  arena->grfBomb,    arena->cmdWSwitch,
                                        arena->sldBomb,       arena->grfClock, arena->txtMaxTime, arena->cmdHelp,
                                        arena->picArena[0]};
        for (QWidget *next : panel)
            QCOMPARE(FocusAfterTabs(1), next);
        // The loop above ended on cell 0, so one step back must wrap round to the last control of
        // the panel.
        QCOMPARE(FocusAfterTabs(1, Qt::ShiftModifier), arena->cmdHelp);
    }

    void tabOrderInLaterStates_data()
    {
        QTest::addColumn<bool>("inPlay");
        QTest::newRow("level loaded") << false;
        QTest::newRow("in play") << true;
    }

    void tabOrderInLaterStates()
    {
        QFETCH(bool, inPlay);
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        if (inPlay)
            QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
        // Starting at grfTob, the first stop after the cells, saves walking through all 400 of
        // them again.
        arena->grfTob->setFocus();
        QList<QWidget *> expected;
        // Tab skips hidden and disabled controls, so the lists follow from the state. In play,
        // picActive and cmdEnd join, while cmdStart, cmdUnload, cmdSwitchCtrl, cmdWSwitch, sldBomb
        // and txtMaxTime drop out.
        if (inPlay)
            expected = {arena->grfKor,  arena->Picture1, arena->Picture2, arena->picActive, arena->cmdEnd,
                        arena->grfWorm, arena->grfBomb,  arena->grfClock, arena->cmdHelp};
        else
            expected = {arena->grfKor,   arena->cmdStart,   arena->cmdUnload, arena->cmdSwitchCtrl, arena->Picture1,
                        arena->Picture2, arena->grfWorm,    arena->grfBomb,   arena->cmdWSwitch,    arena->sldBomb,
                        arena->grfClock, arena->txtMaxTime, arena->cmdHelp};
        for (QWidget *next : expected)
            QCOMPARE(FocusAfterTabs(1), next);
    }

    // Builds 24 rows: for each of three focus places, two keys that load and six whose commands
    // are disabled while no level is loaded. The text boxes are included because a focused box
    // could take the key for itself.
    void shortcutsActOnlyWhileEnabled_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("loads");
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        for (const QString focus : {"cell", "level box", "time box"}) {
            QTest::addRow("Ctrl+L on %s", qPrintable(focus)) << focus << int(Qt::Key_L) << ctrl << true;
            QTest::addRow("Alt+L on %s", qPrintable(focus)) << focus << int(Qt::Key_L) << alt << true;
            // The values of Qt's letter keys are the codes of the capital letters, so char(key)
            // puts the right letter into the row name.
            for (const auto key : {Qt::Key_N, Qt::Key_X, Qt::Key_U})
                QTest::addRow("Ctrl+%c on %s", char(key), qPrintable(focus)) << focus << int(key) << ctrl << false;
            for (const auto key : {Qt::Key_S, Qt::Key_E, Qt::Key_U})
                QTest::addRow("Alt+%c on %s", char(key), qPrintable(focus)) << focus << int(key) << alt << false;
        }
    }

    void shortcutsActOnlyWhileEnabled()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, loads);
        TestArena arena;
        arena->txtLevel->setText(QStringLiteral("reference.txt"));
        // The cast gives the branches of the conditional a common type, as the two boxes are not
        // declared as plain QWidget pointers.
        QWidget *target = focus == QLatin1String("cell")        ? arena->picArena[0]
                          : focus == QLatin1String("level box") ? static_cast<QWidget *>(arena->txtLevel)
                                                                : arena->txtMaxTime;
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The state is read at once, without waiting, so the load must be complete when keyClick()
        // returns.
        QCOMPARE(Settings(arena.window), loads ? Loaded : NoLevel);
        // The letter of the shortcut must not end up as typed text in the box, least of all when
        // the box itself has the focus.
        QCOMPARE(arena->txtLevel->text(), QStringLiteral("reference.txt"));
    }

    // In the first group the match starts first, which disables unload, so the window stays in
    // play. In the second the level goes first, which disables start, so the window stays without
    // a level.
    void hastyCommands_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("settings");
        for (const char *keys : {"Alt+S, Alt+U", "Alt+S, Ctrl+U"})
            QTest::newRow(keys) << QKeySequence(keys) << InPlay;
        for (const char *keys : {"Alt+U, Alt+S", "Alt+U, Ctrl+N"})
            QTest::newRow(keys) << QKeySequence(keys) << NoLevel;
    }

    // The second command finds the state that the first one left.
    void hastyCommands()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, settings);
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        // Both key chords go to the window with no wait for a result in between, which is what
        // makes the second command hasty.
        QTest::keySequence(arena->windowHandle(), keys);
        QTest::qWait(150); // long enough for a delayed click to land
        QCOMPARE(Settings(arena.window), settings);
    }

    void matchShortcuts()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        // The match is started from inside a text box, which must not swallow Ctrl+N.
        arena->txtMaxTime->setFocus();
        QTest::keyClick(arena->txtMaxTime, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Settings(arena.window), InPlay);
        // Starting the match hides txtMaxTime, so from here on the keys go to whichever widget has
        // the focus.
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Settings(arena.window), Loaded);
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_S, Qt::AltModifier);
        // The Alt keys may take effect in a later turn of the event loop, so QTRY_COMPARE polls
        // for the state; the Ctrl keys must have acted by the time keyClick() returns.
        QTRY_COMPARE(Settings(arena.window), InPlay);
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(Settings(arena.window), Loaded);
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(Settings(arena.window), NoLevel);
    }

    void menus()
    {
        TestArena arena;
        const QList<QAction *> menus = arena->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("File"));
        QCOMPARE(menus[1]->text(), QStringLiteral("Game"));
        // Each menu becomes a flat list in which "-" marks a separator and every other entry is
        // text, space, shortcut. An item without a shortcut therefore ends in a space, as in "Help
        // ". text() would also show an ampersand, so the menu items must not contain one.
        QStringList file;
        for (QAction *item : arena->mnuFile->actions())
            file << (item->isSeparator() ? QStringLiteral("-")
                                         : item->text() + QLatin1Char(' ') + item->shortcut().toString());
        // The extra parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        QCOMPARE(file, (QStringList{"Help ", "-", "Load Level Ctrl+L", "Unload Level Ctrl+U", "Choose Level Ctrl+C",
                                    "-", "Exit "}));
        QStringList game;
        for (QAction *item : arena->mnuGame->actions())
            game << (item->isSeparator() ? QStringLiteral("-")
                                         : item->text() + QLatin1Char(' ') + item->shortcut().toString());
        QCOMPARE(game, (QStringList{"Start Ctrl+N", "End Ctrl+X", "-", "Switch Controls "}));
    }

    void places_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("cell 0") << "cell 0" << QRect(16, 16, 25, 25);
        // Cells are 25 pixels wide but stand 24 apart, so neighbours share one pixel line. Cell 21
        // is row 1, column 1, at 16 + 24 = 40.
        QTest::newRow("cell 21") << "cell 21" << QRect(40, 40, 25, 25);
        // The last cell is row 19, column 19, at 16 + 19 * 24 = 472, and ends at 497 like
        // picTitle, whose side is 20 * 24 + 1 = 481.
        QTest::newRow("cell 399") << "cell 399" << QRect(472, 472, 25, 25);
        QTest::newRow("picTitle") << "picTitle" << QRect(16, 16, 481, 481);
        QTest::newRow("shpBorder") << "shpBorder" << QRect(8, 8, 496, 496);
        QTest::newRow("cmdStart") << "cmdStart" << QRect(512, 16, 97, 25);
        QTest::newRow("cmdEnd") << "cmdEnd" << QRect(512, 40, 97, 25);
        QTest::newRow("cmdLoad") << "cmdLoad" << QRect(512, 80, 97, 25);
        QTest::newRow("txtLevel") << "txtLevel" << QRect(512, 112, 65, 19);
        QTest::newRow("cmdBrowse") << "cmdBrowse" << QRect(584, 112, 25, 17);
        QTest::newRow("cmdUnload") << "cmdUnload" << QRect(512, 136, 97, 25);
        // Reaches from the top of cmdLoad at 80 to the bottom of cmdUnload at 136 + 25 = 161, so
        // it can cover the level controls during a match.
        QTest::newRow("picActive") << "picActive" << QRect(512, 80, 97, 81);
        QTest::newRow("Label1") << "Label1" << QRect(512, 168, 97, 25);
        QTest::newRow("grfKor") << "grfKor" << QRect(512, 192, 28, 28);
        QTest::newRow("lblKorScore") << "lblKorScore" << QRect(544, 193, 65, 25);
        QTest::newRow("lblTobScore") << "lblTobScore" << QRect(544, 225, 65, 25);
        QTest::newRow("txtMaxTime") << "txtMaxTime" << QRect(544, 256, 65, 28);
        // Same place as txtMaxTime: hiding the box at the start of a match uncovers the label.
        QTest::newRow("lblTimeLeft") << "lblTimeLeft" << QRect(544, 256, 65, 28);
        QTest::newRow("sldBomb") << "sldBomb" << QRect(544, 296, 65, 27);
        QTest::newRow("cmdWSwitch") << "cmdWSwitch" << QRect(544, 330, 65, 25);
        QTest::newRow("Picture2") << "Picture2" << QRect(512, 400, 28, 28);
        QTest::newRow("lblTobCntrl") << "lblTobCntrl" << QRect(544, 401, 65, 25);
        QTest::newRow("cmdSwitchCtrl") << "cmdSwitchCtrl" << QRect(512, 432, 97, 25);
        QTest::newRow("cmdHelp") << "cmdHelp" << QRect(512, 472, 97, 25);
        QTest::newRow("Line1(3)") << "Line1(3)" << QRect(512, 288, 96, 1);
    }

    void places()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        TestArena arena;
        // Each name used in places_data() needs an entry here, because value() returns a null
        // pointer for an unknown key.
        const QMap<QString, QWidget *> controls = {
            {"cell 0", arena->picArena[0]},
            {"cell 21", arena->picArena[21]},
            {"cell 399", arena->picArena[399]},
            {"picTitle", arena->picTitle},
            {"shpBorder", arena->shpBorder},
            {"cmdStart", arena->cmdStart},
            {"cmdEnd", arena->cmdEnd},
            {"cmdLoad", arena->cmdLoad},
            {"txtLevel", arena->txtLevel},
            {"cmdBrowse", arena->cmdBrowse},
            {"cmdUnload", arena->cmdUnload},
            {"picActive", arena->picActive},
            {"Label1", arena->Label1},
            {"grfKor", arena->grfKor},
            {"lblKorScore", arena->lblKorScore},
            {"lblTobScore", arena->lblTobScore},
            {"txtMaxTime", arena->txtMaxTime},
            {"lblTimeLeft", arena->lblTimeLeft},
            {"sldBomb", arena->sldBomb},
            {"cmdWSwitch", arena->cmdWSwitch},
            {"Picture2", arena->Picture2},
            {"lblTobCntrl", arena->lblTobCntrl},
            {"cmdSwitchCtrl", arena->cmdSwitchCtrl},
            {"cmdHelp", arena->cmdHelp},
            {"Line1(3)", arena->Line1[3]},
        };
        QCOMPARE(controls.value(control)->geometry(), place);
    }

    // Each point lies where two controls overlap, and the row names the one that must be in front.
    // Cell 0 covers x from 16 to 40 and cell 1 begins at 40, so the point (40, 20) belongs to
    // both.
    void stacking_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("front");
        QTest::newRow("title over the board") << QPoint(100, 100) << false << "picTitle";
        QTest::newRow("cell 1 over cell 0's last column") << QPoint(40, 20) << true << "cell 1";
        QTest::newRow("cell 20 over cell 0's last row") << QPoint(20, 40) << true << "cell 20";
        QTest::newRow("time box over the time label") << QPoint(570, 270) << false << "txtMaxTime";
        // cmdStart covers y from 16 to 40 and cmdEnd begins at 40, so they share this one row.
        // cmdEnd must win it although it is disabled, which childAt() does not consider.
        QTest::newRow("End over Start") << QPoint(560, 40) << false << "cmdEnd";
    }

    void stacking()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, loaded);
        QFETCH(QString, front);
        TestArena arena;
        if (loaded)
            arena.Load(QStringLiteral("reference.txt"));
        const QMap<QString, QWidget *> controls = {{"picTitle", arena->picTitle},
                                                   {"cell 1", arena->picArena[1]},
                                                   {"cell 20", arena->picArena[20]},
                                                   {"txtMaxTime", arena->txtMaxTime},
                                                   {"cmdEnd", arena->cmdEnd}};
        QWidget *hit = arena->centralWidget()->childAt(point);
        // childAt() returns the innermost widget, which may be a part inside a control, so climb
        // to the direct child of the central widget before comparing.
        while (hit && hit->parentWidget() != arena->centralWidget())
            hit = hit->parentWidget();
        QCOMPARE(hit, controls.value(front));
    }

    void inPlayPictureCoversTheLevelControls()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        QTest::mouseClick(arena->cmdStart, Qt::LeftButton);
        QWidget *client = arena->centralWidget();
        // The first two points are the corners of picActive, the second at 512 + 97 - 1 = 608 and
        // 80 + 81 - 1 = 160. The others lie over txtLevel and cmdBrowse.
        for (const QPoint p : {QPoint(512, 80), QPoint(608, 160), QPoint(560, 120), QPoint(600, 115)}) {
            QWidget *hit = client->childAt(p);
            QCOMPARE(hit, arena->picActive);
        }
        // Ending the match must hide the picture again and bring cmdLoad back to the front.
        QTest::mouseClick(arena->cmdEnd, Qt::LeftButton);
        QCOMPARE(client->childAt(QPoint(560, 90)), arena->cmdLoad);
    }

    void resizingMovesNothing()
    {
        TestArena arena;
        const QRect help = arena->cmdHelp->geometry();
        const QRect cell = arena->picArena[399]->geometry();
        // First larger, then smaller than the designed size; the controls must keep their places
        // both times.
        arena->resize(1000, 800);
        // Lets pending events run, so that a layout reacting to the new size would have moved the
        // controls before they are measured.
        QCoreApplication::processEvents();
        QCOMPARE(arena->cmdHelp->geometry(), help);
        QCOMPARE(arena->picArena[399]->geometry(), cell);
        arena->resize(300, 200);
        QCoreApplication::processEvents();
        QCOMPARE(arena->cmdHelp->geometry(), help);
    }

    void boardShowsABlackLineAtItsRightAndLowerEdge()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        const QImage board = arena->centralWidget()->grab(QRect(16, 16, 481, 481)).toImage();
        // On a high-density screen the grabbed image has more pixels than the area has units, so
        // the size is divided by the ratio before comparing.
        QCOMPARE(board.size() / board.devicePixelRatio(), QSize(481, 481));
        // Brings the image back to one pixel per unit, so the coordinates below hold at any screen
        // density.
        const QImage pixels = board.scaled(481, 481);
        // Every seventh pixel is a sample of the line. Column and row 480 are the 25th line of the
        // outermost cells, 19 * 24 + 24, which no neighbour covers; between cells the next tile
        // hides that line.
        for (int i = 0; i < 481; i += 7) {
            QCOMPARE(pixels.pixelColor(480, i), QColor(Qt::black));
            QCOMPARE(pixels.pixelColor(i, 480), QColor(Qt::black));
        }
        // Inside, the tiles meet without a gap: no black column between cells 0 and 1.
        for (int y = 0; y < 24; ++y)
            QVERIFY(pixels.pixelColor(24, y) != QColor(Qt::black));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
