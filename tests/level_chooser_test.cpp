/*
 * Works the level chooser by mouse and keyboard and checks what it lists, which name it writes
 * into the level box, and that it closes and is deleted. Each test gets a new level box from init,
 * opens the chooser through Open and is cleared up by cleanup. The chooser is held by a pointer
 * that turns null once the window is deleted. Closing only requests that deletion, so tests first
 * check that the window is no longer open, then run the pending deletion, then check for null.
 */
#include "forms/file_list.h"
#include "forms/font.h"
#include "forms/window.h"
#include "level_chooser/frmFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

namespace {

// castle.txt, maze.txt and spiral.txt beside notes.dat.
const QString Levels = QStringLiteral(GRIDFRAY_FIXTURES_DIR "/chooser");

// How the player leaves the chooser.
enum class Action { ClickOk, Enter, EnterOnOk, DoubleClick, ClickCancel, EnterOnCancel, CloseBox };

// Returns the names in row order, so comparisons check the sorting as well as the contents.
QStringList Names(const forms::FileList *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// The point is in viewport coordinates, so it suits only events sent to the list's viewport. The
// row must exist, which rules out the -1 that the tables use for no selection.
QPoint Centre(const forms::FileList *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

void ClickName(forms::FileList *list, int row, Qt::KeyboardModifiers keys = {})
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, Centre(list, row));
}

// A real double click starts with a click; Qt Test sends the second half alone.
void DoubleClickName(forms::FileList *list, int row)
{
    ClickName(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, Centre(list, row));
}

// Without a widget Qt Test sends the key to the one with the focus, as a real key press would go.
// The cast chooses between the overloads for widgets and windows.
void PressKey(Qt::Key key)
{
    QTest::keyClick(static_cast<QWidget *>(nullptr), key);
}

// Creates an empty file, or empties an existing one, and closes it when `file` goes out of scope.
// False means it could not be opened.
bool MakeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Runs the deletion that a closed window has asked for.
void DeleteClosed()
{
    // Naming the event type delivers pending deletions at once for all objects, without waiting
    // for control to return to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Lets Action be used as a column type with addColumn and QFETCH. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(Action)

class LevelChooserTest : public QObject
{
    Q_OBJECT

private:
    // Opens the chooser as the main window does and waits until it is active.
    [[nodiscard]] bool Open(const QString &folder)
    {
        // The lambda is called only when a new window is needed; while a chooser is open that one
        // is shown again. Waiting for activation matters because PressKey depends on the focus.
        forms::ShowSingle(chooser_, [&] { return new frmFile(folder, levelBox_.get()); });
        return QTest::qWaitForWindowActive(chooser_);
    }

    // The closed chooser may already be gone: Qt Test runs deferred deletes too.
    bool IsOpen() const { return chooser_ && chooser_->isVisible(); }

    // Only DoubleClick uses `row`, so the other actions may be given -1. The chooser must be open,
    // since its controls are used directly.
    void Leave(Action action, int row)
    {
        switch (action) {
        case Action::ClickOk: QTest::mouseClick(chooser_->cmdOK, Qt::LeftButton); break;
        case Action::Enter: PressKey(Qt::Key_Return); break;
        case Action::EnterOnOk:
            chooser_->cmdOK->setFocus();
            PressKey(Qt::Key_Return);
            break;
        case Action::DoubleClick: DoubleClickName(chooser_->File, row); break;
        case Action::ClickCancel: QTest::mouseClick(chooser_->cmdCancel, Qt::LeftButton); break;
        case Action::EnterOnCancel:
            chooser_->cmdCancel->setFocus();
            PressKey(Qt::Key_Return);
            break;
        // Goes through the window handle so that the chooser receives a close event, as it would
        // from its title bar, and not a click on one of its own buttons.
        case Action::CloseBox: chooser_->windowHandle()->close(); break;
        }
    }

    // Becomes null by itself when the window is deleted, which is how the tests see that a closed
    // chooser is really gone.
    QPointer<frmFile> chooser_;
    // Owned by the test and not by the chooser, so a test can destroy it while the chooser is
    // still open.
    std::unique_ptr<QLineEdit> levelBox_;

private slots:
    void initTestCase() { forms::InstallFontSubstitutes(); }

    // The starting text lets a test tell a box left alone ("pickups.txt") from one written with an
    // empty name.
    void init() { levelBox_ = std::make_unique<QLineEdit>(QStringLiteral("pickups.txt")); }

    void cleanup()
    {
        // The chooser goes first, while the level box it was given still exists. Deleting null is
        // harmless if it has already gone, and DeleteClosed then catches an earlier chooser that
        // chooser_ no longer points to.
        delete chooser_.data();
        DeleteClosed();
        levelBox_.reset();
    }

    void window()
    {
        QVERIFY(Open(Levels));
        QCOMPARE(chooser_->windowTitle(), QStringLiteral("Open Level"));
        QCOMPARE(chooser_->windowType(), Qt::Window);
        QVERIFY(!(chooser_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(chooser_->size(), QSize(145, 217));
        // Equal minimum and maximum sizes mean the player cannot resize the window.
        QCOMPARE(chooser_->minimumSize(), chooser_->maximumSize());
        QVERIFY(!chooser_->isModal());
        QVERIFY(!chooser_->parentWidget());
        // Makes the chooser count as a window that keeps the program running, which
        // programEndsWithLastWindow depends on.
        QVERIFY(chooser_->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(chooser_->cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(chooser_->cmdCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(chooser_->cmdOK->font().pixelSize(), forms::SansSerif(8).pixelSize());
        QCOMPARE(chooser_->cmdOK->font().family(), forms::SansSerif(8).family());
        QCOMPARE(Names(chooser_->File), QStringList({"castle.txt", "maze.txt", "spiral.txt"}));
        QVERIFY(chooser_->File->selectedItems().isEmpty());
    }

    // The numbers fit the 145 by 217 window with a margin of 8: 8 + 129 + 8 = 145 and 184 + 25 + 8
    // = 217. cmdOK ends at 160 + 25 = 185, so the two buttons overlap by one pixel row.
    void geometry_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("File") << "File" << QRect(8, 8, 129, 149);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(32, 160, 81, 25);
        QTest::newRow("cmdCancel") << "cmdCancel" << QRect(32, 184, 81, 25);
    }

    void geometry()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QVERIFY(Open(Levels));
        // The cast gives the branches a common type; a list pointer and a button pointer have none
        // of their own.
        const QWidget *widget = control == "File"    ? static_cast<QWidget *>(chooser_->File)
                                : control == "cmdOK" ? chooser_->cmdOK
                                                     : chooser_->cmdCancel;
        QCOMPARE(widget->geometry(), place);
        QVERIFY(widget->isVisible());
    }

    // Tab goes round three stops and wraps from Cancel to the list; Backtab from the list wraps
    // the other way.
    void tabOrder()
    {
        QVERIFY(Open(Levels));
        QCOMPARE(QApplication::focusWidget(), chooser_->File);
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chooser_->cmdOK);
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chooser_->cmdCancel);
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chooser_->File);
        PressKey(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), chooser_->cmdCancel);
    }

    // A folder named d.txt shows that the name alone is not enough to be listed. The sorting row
    // would fail under plain character order, which puts "C.txt" ahead of the lower-case names.
    void listsMatchingFiles_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("either case, no other extension, no folder")
            << QStringList({"a.txt", "B.TXT", "c.dat"}) << QStringList({"d.txt"}) << QStringList({"a.txt", "B.TXT"});
        QTest::newRow("sorted by name whatever the case")
            << QStringList({"b.txt", "C.txt", "a.TXT"}) << QStringList() << QStringList({"a.TXT", "b.txt", "C.txt"});
        QTest::newRow("extension only at the end")
            << QStringList({"old.txt.bak", "level.txt"}) << QStringList() << QStringList({"level.txt"});
        QTest::newRow("no level files") << QStringList({"c.dat"}) << QStringList({"levels"}) << QStringList();
    }

    void listsMatchingFiles()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, listed);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Files and folders are made before the chooser opens, because it does not pick up later
        // changes while it stays open.
        for (const QString &name : files)
            QVERIFY(MakeFile(folder.filePath(name)));
        for (const QString &name : folders)
            QVERIFY(QDir(folder.path()).mkdir(name));
        QVERIFY(Open(folder.path()));
        QCOMPARE(Names(chooser_->File), listed);
    }

    void noNameLooksSelectedUntilOneIs()
    {
        QVERIFY(Open(Levels));
        forms::FileList *list = chooser_->File;
        // The first row's right end, clear of its text.
        const auto looksPlain = [list] {
            // Draws the list into an image and compares one pixel, 5 from the right edge at the
            // height of row 0, with the plain background. A selected row is filled across its
            // width, so the pixel changes with it.
            QImage seen(list->viewport()->size(), QImage::Format_RGB32);
            list->viewport()->render(&seen);
            return seen.pixelColor(seen.width() - 5, Centre(list, 0).y()) == list->palette().base().color();
        };
        // The focus mark is drawn only once the keyboard has moved the focus.
        PressKey(Qt::Key_Tab);
        // Tab and Backtab bring the focus back to the list by keyboard, so the check below covers
        // an unselected list with its focus mark on.
        PressKey(Qt::Key_Backtab);
        QVERIFY(looksPlain());

        // With nothing selected, Down picks the first row.
        PressKey(Qt::Key_Down);
        QCOMPARE(list->FileName(), QStringLiteral("castle.txt"));
        QVERIFY(!looksPlain());

        // A click with Ctrl on the selected row removes the selection, and the row must then look
        // plain again.
        ClickName(list, 0, Qt::ControlModifier);
        QCOMPARE(list->FileName(), QString());
        QVERIFY(looksPlain());
    }

    void selectsOneAtMost()
    {
        QVERIFY(Open(Levels));
        ClickName(chooser_->File, 0);
        // In a list with multiple selection, Ctrl and Shift would add rows. Here each click
        // replaces the last, so rows 0, 2 and 1 in turn leave only row 1, maze.txt.
        ClickName(chooser_->File, 2, Qt::ControlModifier);
        ClickName(chooser_->File, 1, Qt::ShiftModifier);
        QCOMPARE(chooser_->File->selectedItems().size(), 1);
        QCOMPARE(chooser_->File->FileName(), QStringLiteral("maze.txt"));
    }

    // Row -1 stands for no selection. Leaving by OK or Enter then writes an empty name over the
    // "pickups.txt" already in the box.
    void writesChoice_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("written");
        QTest::newRow("nothing selected, OK") << -1 << Action::ClickOk << "";
        QTest::newRow("nothing selected, Enter at opening") << -1 << Action::Enter << "";
        QTest::newRow("nothing selected, Enter on OK") << -1 << Action::EnterOnOk << "";
        QTest::newRow("castle, OK") << 0 << Action::ClickOk << "castle.txt";
        QTest::newRow("castle, double click") << 0 << Action::DoubleClick << "castle.txt";
        QTest::newRow("spiral, OK") << 2 << Action::ClickOk << "spiral.txt";
        QTest::newRow("spiral, double click") << 2 << Action::DoubleClick << "spiral.txt";
        QTest::newRow("maze, Enter in the list") << 1 << Action::Enter << "maze.txt";
    }

    void writesChoice()
    {
        QFETCH(int, row);
        QFETCH(Action, action);
        QFETCH(QString, written);
        QVERIFY(Open(Levels));
        // A double click brings its own first click, so selecting the row beforehand would add a
        // third.
        if (row >= 0 && action != Action::DoubleClick)
            ClickName(chooser_->File, row);
        Leave(action, row);
        QCOMPARE(levelBox_->text(), written);
        QVERIFY(!IsOpen());
        DeleteClosed();
        QVERIFY(!chooser_);
    }

    void cancelKeepsTypedName_data()
    {
        QTest::addColumn<Action>("action");
        QTest::newRow("Cancel") << Action::ClickCancel;
        QTest::newRow("Enter on Cancel") << Action::EnterOnCancel;
        QTest::newRow("close box") << Action::CloseBox;
    }

    void cancelKeepsTypedName()
    {
        QFETCH(Action, action);
        QVERIFY(Open(Levels));
        // A name is selected first so that the test would notice if cancelling wrote it. The text
        // is typed after the chooser opened, so restoring the old "pickups.txt" would be noticed
        // too.
        ClickName(chooser_->File, 1);
        levelBox_->clear();
        QTest::keyClicks(levelBox_.get(), "mine.txt");
        Leave(action, -1);
        QCOMPARE(levelBox_->text(), QStringLiteral("mine.txt"));
        QVERIFY(!IsOpen());
        DeleteClosed();
        QVERIFY(!chooser_);
    }

    void escapeLeavesItOpen_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("File") << "File";
        QTest::newRow("cmdOK") << "cmdOK";
        QTest::newRow("cmdCancel") << "cmdCancel";
    }

    void escapeLeavesItOpen()
    {
        QFETCH(QString, focus);
        QVERIFY(Open(Levels));
        ClickName(chooser_->File, 1);
        if (focus == "cmdOK")
            chooser_->cmdOK->setFocus();
        else if (focus == "cmdCancel")
            chooser_->cmdCancel->setFocus();
        PressKey(Qt::Key_Escape);
        // Leaves time for a close that might be queued rather than done at once; without the wait
        // it could go unseen.
        QTest::qWait(50);
        QVERIFY(IsOpen());
        QCOMPARE(levelBox_->text(), QStringLiteral("pickups.txt"));
        QCOMPARE(chooser_->File->FileName(), QStringLiteral("maze.txt"));
    }

    void showWhileOpenRaisesSameWindow()
    {
        QTemporaryDir folder;
        QVERIFY(MakeFile(folder.filePath("a.txt")));
        QVERIFY(MakeFile(folder.filePath("b.txt")));
        QVERIFY(Open(folder.path()));
        ClickName(chooser_->File, 1);
        // Kept as a plain pointer so that the window can be compared with the one shown later.
        frmFile *const first = chooser_;

        // The main window comes to the front; a level file appears meanwhile.
        levelBox_->show();
        levelBox_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(levelBox_.get()));
        QVERIFY(MakeFile(folder.filePath("c.txt")));

        int made = 0;
        // The counter shows whether ShowSingle asked for a new window; with one already open it
        // must not.
        forms::ShowSingle(chooser_, [&] {
            ++made;
            return new frmFile(folder.path(), levelBox_.get());
        });
        QCOMPARE(made, 0);
        QCOMPARE(chooser_.data(), first);
        // Activation arrives from the window system some time later, so the check is retried until
        // it holds.
        QTRY_COMPARE(QApplication::activeWindow(), chooser_.data());
        // c.txt is missing because showing the open window again does not reread the folder, and
        // the selection stays as it was.
        QCOMPARE(Names(chooser_->File), QStringList({"a.txt", "b.txt"}));
        QCOMPARE(chooser_->File->FileName(), QStringLiteral("b.txt"));
    }

    // In the second row the closed chooser may still exist when the next is opened, so the
    // reopening has to cope with a hidden window awaiting deletion.
    void reopenStartsAfresh_data()
    {
        QTest::addColumn<bool>("deletedFirst");
        QTest::newRow("closed one deleted") << true;
        QTest::newRow("closed one not yet deleted") << false;
    }

    void reopenStartsAfresh()
    {
        QFETCH(bool, deletedFirst);
        QTemporaryDir folder;
        QVERIFY(MakeFile(folder.filePath("a.txt")));
        QVERIFY(Open(folder.path()));
        ClickName(chooser_->File, 0);
        QTest::mouseClick(chooser_->cmdCancel, Qt::LeftButton);
        if (deletedFirst) {
            DeleteClosed();
            QVERIFY(!chooser_);
        }
        QVERIFY(MakeFile(folder.filePath("b.txt")));

        QVERIFY(Open(folder.path()));
        // Runs the old chooser's pending deletion, if there is one, after the new one has opened;
        // it must not take the new window with it.
        DeleteClosed();
        QVERIFY(IsOpen());
        QCOMPARE(Names(chooser_->File), QStringList({"a.txt", "b.txt"}));
        QVERIFY(chooser_->File->selectedItems().isEmpty());
        QCOMPARE(QApplication::focusWidget(), chooser_->File);
    }

    void levelBoxGone_data()
    {
        QTest::addColumn<Action>("action");
        QTest::newRow("OK") << Action::ClickOk;
        QTest::newRow("Enter") << Action::Enter;
        QTest::newRow("double click") << Action::DoubleClick;
    }

    void levelBoxGone()
    {
        QFETCH(Action, action);
        QVERIFY(Open(Levels));
        ClickName(chooser_->File, 0);
        // The box goes while the chooser is open with a name selected. Accepting then has nowhere
        // to write the name, and must still close the window normally.
        levelBox_.reset();
        Leave(action, 0);
        QVERIFY(!IsOpen());
        DeleteClosed();
        QVERIFY(!chooser_);
    }

    void programEndsWithLastWindow_data()
    {
        QTest::addColumn<bool>("mainFirst");
        QTest::addColumn<Action>("action");
        QTest::newRow("main window, then OK") << true << Action::ClickOk;
        QTest::newRow("main window, then double click") << true << Action::DoubleClick;
        QTest::newRow("main window, then close box") << true << Action::CloseBox;
        QTest::newRow("OK, then main window") << false << Action::ClickOk;
        QTest::newRow("close box, then main window") << false << Action::CloseBox;
    }

    void programEndsWithLastWindow()
    {
        QFETCH(bool, mainFirst);
        QFETCH(Action, action);
        // The level box stands in for the main window.
        levelBox_->show();
        QVERIFY(QTest::qWaitForWindowExposed(levelBox_.get()));
        QVERIFY(Open(Levels));
        // Closing and then destroying the box matches a main window that is gone for good, so with
        // mainFirst the chooser is left to accept a name without it.
        const std::function<void()> closeMain = [&] {
            levelBox_->close();
            levelBox_.reset();
        };
        const std::function<void()> closeChooser = [&] { Leave(action, 0); };
        // Both branches are const objects of the same type, so the references bind to them without
        // copying. They must outlive the timers that call them.
        const std::function<void()> &first = mainFirst ? closeMain : closeChooser;
        const std::function<void()> &second = mainFirst ? closeChooser : closeMain;

        // The program ends when the event loop returns. The second window
        // closes a while after the first, so an early end skips it; the
        // timers die with `steps` and so never outlive the test.
        bool secondClosed = false;
        // Declared after everything the timer lambdas refer to, and therefore destroyed before it.
        QObject steps;
        QTimer::singleShot(0, &steps, first);
        QTimer::singleShot(100, &steps, [&] {
            secondClosed = true;
            second();
        });
        // If closing both windows does not end the event loop, this ends it after five seconds
        // with code 1, so the test fails instead of hanging.
        QTimer::singleShot(5000, &steps, [] { QCoreApplication::exit(1); });
        // Returns 0 when the last window closes. That alone would also accept a program ending
        // after the first window, which is why secondClosed is checked next.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(secondClosed);
        DeleteClosed();
        QVERIFY(!chooser_);
    }
};

// Provides main with a QApplication, which these window tests need; the moc output is included
// here because the test class is declared in a source file.
QTEST_MAIN(LevelChooserTest)
#include "level_chooser_test.moc"
