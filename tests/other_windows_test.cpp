/*
 * Drives the game's windows through their own buttons and menu actions and checks which are open,
 * closed or deleted afterwards. A test builds a TestArena, acts on it, lets Settle() finish the
 * closing, then counts visible windows of one type with Open(). The windows are found through
 * QApplication, which the whole run shares, so cleanup() closes leftover chooser and help windows;
 * otherwise the next test's counts would start too high.
 */
#include "arena_probe.h"
#include "forms/file_list.h"
#include "forms/font.h"
#include "forms/text_box.h"
#include "help/frmHelp.h"
#include "level_chooser/frmFile.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Lists the visible top-level windows of one type. A closed window still waiting for its deletion
// is hidden and not counted; with QWidget as the type, whatever visible window there is matches.
template <class Window>
QList<Window *> Open()
{
    QList<Window *> open;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w); window && window->isVisible())
            open << window;
    }
    return open;
}

// Runs the deferred deletions of closed windows.
void Settle()
{
    // processEvents() alone does not deliver deletions posted by deleteLater() here, so they are
    // sent by type first; the null receiver covers all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class OtherWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        forms::InstallFontSubstitutes();
        // The program's end is tested through the windows, not by quitting.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void cleanup()
    {
        // Runs after each data row too, and after a failed test. topLevelWidgets() returns a list
        // by value, so closing windows inside the loop does not disturb it.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<frmFile *>(w) || qobject_cast<frmHelp *>(w))
                w->close();
        }
        Settle();
    }

    void browseOpensOneChooserAndOkFillsTheBox_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow(">>") << false;
        QTest::newRow("Choose Level") << true;
    }

    void browseOpensOneChooserAndOkFillsTheBox()
    {
        QFETCH(bool, fromMenu);
        TestArena arena;
        auto browse = [&] { fromMenu ? arena->mnuChoose->trigger() : arena->cmdBrowse->click(); };
        browse();
        QCOMPARE(Open<frmFile>().size(), 1);
        frmFile *chooser = Open<frmFile>().first();
        QVERIFY(!chooser->isModal());
        // Without a parent the chooser is a window of its own and does not go when the main window
        // does; chooserOutlivesTheMainWindow() depends on that.
        QCOMPARE(chooser->parentWidget(), nullptr);
        const QList<QListWidgetItem *> found =
            chooser->File->findItems(QStringLiteral("seven_floor.txt"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        chooser->File->setCurrentItem(found.first());
        browse(); // only raises it: the selection stays
        // Compares the pointer, not just the count, so a second chooser in place of the first
        // would fail.
        QCOMPARE(Open<frmFile>(), QList<frmFile *>{chooser});
        QCOMPARE(chooser->File->FileName(), QStringLiteral("seven_floor.txt"));
        chooser->cmdOK->click();
        Settle();
        QVERIFY(Open<frmFile>().isEmpty());
        QCOMPARE(arena->txtLevel->text(), QStringLiteral("seven_floor.txt"));
        // The chooser reads the game's own folder.
        arena->cmdBrowse->click();
        QVERIFY(!Open<frmFile>().first()->File->findItems(QStringLiteral("reference.txt"), Qt::MatchExactly).isEmpty());
    }

    void loadingALevelClosesTheChooser_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("a level") << "reference.txt" << false;
        QTest::newRow("an empty name") << "" << true;
    }

    void loadingALevelClosesTheChooser()
    {
        QFETCH(QString, name);
        QFETCH(bool, stillOpen);
        TestArena arena;
        arena->cmdBrowse->click();
        arena.Load(name);
        Settle();
        QCOMPARE(Open<frmFile>().size(), stillOpen ? 1 : 0);
    }

    void chooserOutlivesTheMainWindow()
    {
        // On the heap, so the holder still exists after its window is gone and can be asked
        // whether window is null.
        auto *arena = new TestArena;
        (*arena)->cmdBrowse->click();
        // Turns null when the chooser is deleted, so the last check does not touch a dangling
        // pointer.
        QPointer<frmFile> chooser = Open<frmFile>().first();
        (*arena)->close(); // the close box: the chooser stays
        Settle();
        QVERIFY(arena->window.isNull());
        QVERIFY(chooser && chooser->isVisible());
        // With the main window gone there is no text box to fill, yet OK must still close and
        // delete the chooser.
        chooser->File->setCurrentRow(0);
        chooser->cmdOK->click();
        Settle();
        QVERIFY(chooser.isNull());
        delete arena;
    }

    void helpOpensOnceAndLeavesTheMatchRunning()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        arena->cmdStart->click();
        arena->cmdHelp->click();
        QCOMPARE(Open<frmHelp>().size(), 1);
        frmHelp *help = Open<frmHelp>().first();
        QVERIFY(!help->isModal());
        QCOMPARE(help->parentWidget(), nullptr);
        arena->mnuHelp->trigger();
        QCOMPARE(Open<frmHelp>(), QList<frmHelp *>{help});
        QVERIFY(arena->tmrGame.isActive());
        QVERIFY(arena.probe().InPlay());
        // Ticks by hand instead of waiting for the timer: one tick after the start the label reads
        // 59.
        arena.probe().Tick();
        QCOMPARE(arena->lblTimeLeft->text(), QStringLiteral("59"));
    }

    void timerRunsOnDuringAMatch()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        arena->cmdStart->click();
        arena->mnuHelp->trigger();
        QCOMPARE(Open<frmHelp>().size(), 1);
        // QTRY_VERIFY keeps the event loop running while it waits, so here the real timer must
        // bring the label below 60 with help open.
        QTRY_VERIFY(arena->lblTimeLeft->text().toInt() < 60);
        QVERIFY(arena.probe().InPlay());
    }

    void exitClosesEveryWindow_data()
    {
        QTest::addColumn<bool>("withHelp");
        QTest::addColumn<bool>("withChooser");
        QTest::newRow("alone") << false << false;
        QTest::newRow("with help") << true << false;
        QTest::newRow("with chooser") << false << true;
        QTest::newRow("with both") << true << true;
    }

    void exitClosesEveryWindow()
    {
        QFETCH(bool, withHelp);
        QFETCH(bool, withChooser);
        TestArena arena;
        if (withHelp)
            arena->cmdHelp->click();
        if (withChooser)
            arena->cmdBrowse->click();
        arena->mnuExit->trigger();
        Settle();
        QVERIFY(arena.window.isNull());
        QVERIFY(Open<frmHelp>().isEmpty());
        QVERIFY(Open<frmFile>().isEmpty());
        QVERIFY(Open<QWidget>().isEmpty());
    }

    void exitDuringAMatchStopsIt()
    {
        TestArena arena;
        arena.Load(QStringLiteral("reference.txt"));
        arena->cmdStart->click();
        // Must exist before the exit is triggered, so that a message box raised by the exit is
        // recorded.
        MessageBoxWatcher messages;
        arena->mnuExit->trigger();
        Settle();
        QVERIFY(arena.window.isNull());
        QVERIFY(messages.shown.empty());
    }

    void closingTheMainWindowLeavesHelpOpen()
    {
        TestArena arena;
        arena->cmdHelp->click();
        arena->close();
        Settle();
        QVERIFY(arena.window.isNull());
        // The close box leaves help open, unlike the Exit menu item in exitClosesEveryWindow().
        // cleanup() closes this one.
        QCOMPARE(Open<frmHelp>().size(), 1);
    }
};

QTEST_MAIN(OtherWindowsTest)
#include "other_windows_test.moc"
