/*
 * Tests the help window from the outside: its frame, label texts and places, sprites, keyboard
 * handling and lifetime. Checks of fixed properties build a frmHelp on the stack, while those
 * about focus, closing and reopening go through Open(), which keeps the single shown window in
 * help_. After each test cleanup() unloads that window and waits until it is gone, so no test
 * inherits another's window. Controls are looked up by name, which lets the data tables hold plain
 * strings and makes failures readable.
 */
#include "forms/font.h"
#include "forms/picture.h"
#include "forms/picture_box.h"
#include "forms/twips.h"
#include "forms/window.h"
#include "help/frmHelp.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using forms::TwipsRect;

namespace {

// Uses at(), so an index outside the array throws instead of reading past it. Any name but the
// three arrays gives Label2, for which the index is ignored.
QLabel *LabelNamed(const frmHelp &w, const QString &array, int index)
{
    if (array == "Label1")
        return w.Label1.at(index);
    if (array == "Label3")
        return w.Label3.at(index);
    if (array == "Label4")
        return w.Label4.at(index);
    return w.Label2;
}

QWidget *ControlNamed(const frmHelp &w, const QString &name)
{
    // Pairs each name with a pointer to the member rather than to a control, so one table serves
    // whichever window is passed in.
    const std::pair<const char *, forms::PictureBox * frmHelp::*> holders[] = {
        {"grfKor", &frmHelp::grfKor},     {"grfTob", &frmHelp::grfTob},   {"grfCoin", &frmHelp::grfCoin},
        {"grfFloor", &frmHelp::grfFloor}, {"grfWall", &frmHelp::grfWall}, {"grfScatter", &frmHelp::grfScatter},
        {"grfBomb", &frmHelp::grfBomb},   {"grfWorm", &frmHelp::grfWorm}, {"grfClock", &frmHelp::grfClock},
    };
    for (const auto &[holderName, member] : holders)
        if (name == holderName)
            return w.*member;
    if (name == "cmdOK")
        return w.cmdOK;
    // An unknown name gives null, which NameOf() and the tests would meet as a missing control.
    return nullptr;
}

// The order in which Tab visits the controls, beginning with the one focused at opening. The nine
// picture holders must come first and cmdOK last, because holdersHoldTheirOwnPictures() takes the
// first nine as picture boxes.
const QStringList TabOrder{"grfClock", "grfBomb",  "grfWorm", "grfScatter", "grfCoin",
                           "grfWall",  "grfFloor", "grfKor",  "grfTob",     "cmdOK"};

// Turns a focused widget into text, so that a failed comparison prints names instead of addresses.
// A widget outside TabOrder shows up as its class name and a null one as "nothing", so neither can
// pass for an expected control.
QString NameOf(const frmHelp &w, const QWidget *control)
{
    for (const QString &name : TabOrder)
        if (ControlNamed(w, name) == control)
            return name;
    return control ? control->metaObject()->className() : QStringLiteral("nothing");
}

} // namespace

// The slots run in the order they are declared, and those with a matching _data slot run once for
// each of its rows. help_ is a QPointer, so it turns null by itself when the window is deleted,
// and the closing tests wait for just that.
class HelpWindowTest : public QObject
{
    Q_OBJECT

    QPointer<frmHelp> help_;

    // Makes a window only if help_ holds none; otherwise the open one is shown again and returned,
    // as showingAgainRaisesTheOpenWindow() checks.
    frmHelp *Open()
    {
        return forms::ShowSingle(help_, [] { return new frmHelp; });
    }

    // Activation comes from the window system some time after showing, and
    // QApplication::focusWidget() is of use only once it has arrived. Tests that look at focus or
    // send keys therefore begin here.
    void OpenActive()
    {
        Open();
        QVERIFY(QTest::qWaitForWindowActive(help_));
    }

private slots:
    // Runs once before all tests, as the substitutes must be in place before a window picks its
    // fonts; textsFit() measures with the font they lead to.
    void initTestCase() { forms::InstallFontSubstitutes(); }

    // Runs after each test and each data row. help_ is null here when a test built its own window
    // or has already closed the shared one. The wait runs the event loop, which a deferred
    // deletion needs to take place.
    void cleanup()
    {
        forms::Unload(help_);
        QTRY_VERIFY(help_.isNull());
    }

    void window()
    {
        // A window on the stack must not be closed by a test: WA_DeleteOnClose, checked below,
        // would have Qt delete an object it did not allocate. It simply goes at the end of the
        // scope.
        frmHelp w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Help"));
        QVERIFY(!w.parentWidget());
        QVERIFY(!w.isModal());
        QCOMPARE(w.windowModality(), Qt::NonModal);
        QVERIFY(w.testAttribute(Qt::WA_DeleteOnClose));
        // Makes this window count when Qt decides whether the last one has closed;
        // outlivesTheMainWindow() depends on it.
        QVERIFY(w.testAttribute(Qt::WA_QuitOnClose));

        const Qt::WindowFlags flags = w.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(w.minimumSize(), QSize(569, 393));
        QCOMPARE(w.maximumSize(), QSize(569, 393));
        w.show();
        QCOMPARE(w.size(), QSize(569, 393));

        QVERIFY(w.Line1->isVisible());
        QCOMPARE(w.Line1->frameShape(), QFrame::VLine);
        QCOMPARE(w.Line1->frameShadow(), QFrame::Plain);
        // The line keeps the same margin above and below: it starts at 8 and ends at 8 + 377 =
        // 385, which is 8 short of the height of 393.
        QCOMPARE(w.Line1->geometry(), QRect(312, 8, 1, 377));

        QCOMPARE(w.cmdOK->text(), QStringLiteral("OK"));
        QCOMPARE(w.cmdOK->geometry(), TwipsRect(7200, 5400, 1215, 375));
        QVERIFY(w.cmdOK->isDefault());
    }

    void icon()
    {
        frmHelp w;
        const QIcon expected(":/gridfray.ico");
        // Without this check a missing icon resource would go unnoticed, since two null images
        // compare equal.
        QVERIFY(!expected.pixmap(32).isNull());
        QCOMPARE(w.windowIcon().pixmap(32).toImage(), expected.pixmap(32).toImage());
    }

    // The texts are written out here instead of being taken from help_texts.h, so an accidental
    // edit there makes a row fail. The table serves textsFit() as well.
    void labels_data()
    {
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<QString>("text");

        // clang-format off
        const auto left = [](int top, int height) { return TwipsRect(1080, top, 3495, height); };
        // Both columns are 3495 twips wide and differ only in their left edge, so a row needs just
        // its top and height.
        const auto right = [](int top, int height) { return TwipsRect(4920, top, 3495, height); };

        QTest::newRow("Label2") << "Label2" << 0 << TwipsRect(4800, 240, 1695, 375) << true << 18 << "Help";
        // Label1 is not numbered from top to bottom. Going down the left column, the indices are
        // 2, 4, 0, 1, 3, 5, 6 and 7.
        QTest::newRow("Label1(2)") << "Label1" << 2 << left(120, 615) << false << 11
            << "Korvel, aka The Red Guy, and Tobin, aka The Blue Guy. If they run into each "
               "other, they teleport to random locations.";
        QTest::newRow("Label1(4)") << "Label1" << 4 << left(840, 615) << false << 11
            << "A coin. Korvel and Tobin strive to collect as many as possible. There are five "
               "coins in play at any one time.";
        QTest::newRow("Label1(0)") << "Label1" << 0 << left(1560, 495) << false << 11
            << "A floor tile. Need I say more?";
        QTest::newRow("Label1(1)") << "Label1" << 1 << left(2160, 495) << false << 11
            << "A wall. It is impassable.";
        QTest::newRow("Label1(3)") << "Label1" << 3 << left(2760, 495) << false << 11
            << "A Coin Scatterer. When stepped on, it teleports all of the coins to new "
               "locations.";
        QTest::newRow("Label1(5)") << "Label1" << 5 << left(3360, 615) << false << 11
            << "A Bomb. It'll destroy several random walls. How many it destroys depends on how "
               "high you have the Bomb Slider set.";
        QTest::newRow("Label1(6)") << "Label1" << 6 << left(4080, 855) << false << 11
            << "A Teleporter. If its setting is 'Enemy' it'll randomly teleport your opponent "
               "(but only if you're losing by at least 5 points). If it's set to 'Self' it'll "
               "teleport you. (no point requirement)";
        QTest::newRow("Label1(7)") << "Label1" << 7 << left(5040, 855) << false << 11
            << "The Game Timer. Out of play, you can set the number of seconds a match lasts "
               "for. In play, it tells you how much time is remaining.";
        // The boxes in this column may overlap a little: this one ends at 720 + 1695 = 2415 twips,
        // while the next starts at 2400.
        QTest::newRow("Label3(0)") << "Label3" << 0 << right(720, 1695) << true << 11
            << "Before you can play the game, you must first select and load a level. To select "
               "the level simply type the name of the file you want to open in the box, or "
               "alternatively click the '>>' key and choose from the list. Once you've chose, "
               "hit 'Load' and the level will load up. To pick a different level, press "
               "'Unload.' (to repair a bomb-shattered level, hit Unload then Load).";
        QTest::newRow("Label3(1)") << "Label3" << 1 << right(2400, 735) << true << 11
            << "It is possible (and easy) to make your own levels using Notepad (or whatever "
               "program you use that makes .txt files).";
        QTest::newRow("Label3(2)") << "Label3" << 2 << right(3120, 855) << true << 11
            << "Each level is 20x20 squares. In each level's corresponding .txt file, walls are "
               "represented by the letter 'x', scatterers are represented by the letter 's', "
               "bombs by 'b' and teleporters by 't'.";
        QTest::newRow("Label4(0)") << "Label4" << 0 << right(4080, 495) << true << 11
            << "Any other letter will turn out as a floor tile. Start points and coin locations "
               "are random.";
        QTest::newRow("Label4(1)") << "Label4" << 1 << right(4680, 615) << true << 11
            << "Gridfray: made anew for two players on one keyboard.";
        // clang-format on
    }

    void labels()
    {
        QFETCH(QString, array);
        QFETCH(int, index);
        QFETCH(QRect, place);
        QFETCH(bool, opaque);
        QFETCH(int, fontPixels);
        QFETCH(QString, text);

        frmHelp w;
        // Children report themselves visible only once their window is shown, which the
        // isVisible() check below needs.
        w.show();
        const QLabel *label = LabelNamed(w, array, index);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->geometry(), place);
        QVERIFY(label->isVisible());
        QVERIFY(label->wordWrap());
        // The mask drops the vertical flags that alignment() also returns, so only the horizontal
        // side is tested.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QCOMPARE(label->autoFillBackground(), opaque);
        QCOMPARE(label->font().pixelSize(), fontPixels);
        QCOMPARE(label->font().weight(), QFont::Normal);
    }

    // Shares the rows of labels(); the columns that textsFit() doesn't fetch are simply left
    // unused.
    void textsFit_data() { labels_data(); }

    void textsFit()
    {
        QFETCH(QString, array);
        QFETCH(int, index);
        QFETCH(QRect, place);

        frmHelp w;
        const QLabel *label = LabelNamed(w, array, index);
        // QFontInfo tells which font is really in use, where QFont would only repeat the one asked
        // for. Measurements taken with some other font would say nothing about the page, so this
        // comes first.
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
        QVERIFY2(
            label->heightForWidth(place.width()) <= place.height(),
            qPrintable(QString("needs %1 px of %2").arg(label->heightForWidth(place.width())).arg(place.height())));
        // Measures the text a second time without the label, in a space ten times as high so that
        // height does not limit it. This also catches a single word wider than the column: it
        // cannot wrap, so it shows in the width and not in the height.
        const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, place.width(), 10 * place.height()),
                                                             Qt::TextWordWrap, label->text());
        QVERIFY(text.width() <= place.width());
        QVERIFY(text.height() <= place.height());
    }

    // Places are in pixels. Kor and Tob share a row and the others are centred below them: with
    // holders 28 wide, the pair spans 8 to 68, whose middle is 38, and a single holder at 24 has
    // its middle at 24 + 14 = 38.
    void holderPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("grfKor") << "grfKor" << QPoint(8, 8);
        QTest::newRow("grfTob") << "grfTob" << QPoint(40, 8);
        QTest::newRow("grfCoin") << "grfCoin" << QPoint(24, 56);
        QTest::newRow("grfFloor") << "grfFloor" << QPoint(24, 104);
        QTest::newRow("grfWall") << "grfWall" << QPoint(24, 144);
        QTest::newRow("grfScatter") << "grfScatter" << QPoint(24, 184);
        QTest::newRow("grfBomb") << "grfBomb" << QPoint(24, 224);
        QTest::newRow("grfWorm") << "grfWorm" << QPoint(24, 272);
        QTest::newRow("grfClock") << "grfClock" << QPoint(24, 336);
    }

    void holderPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        frmHelp w;
        w.show();
        const QWidget *holder = ControlNamed(w, name);
        QCOMPARE(holder->pos(), place);
        QVERIFY(holder->isVisible());
    }

    void holdersHoldTheirOwnPictures_data() { holderPlaces_data(); }

    // Compares addresses, not pixels: each holder must have a picture object of its own, shared
    // neither with the same holder in a second window nor with another holder in its own window.
    void holdersHoldTheirOwnPictures()
    {
        QFETCH(QString, name);
        frmHelp first;
        frmHelp second;
        const auto *mine = static_cast<forms::PictureBox *>(ControlNamed(first, name));
        const auto *theirs = static_cast<forms::PictureBox *>(ControlNamed(second, name));
        QVERIFY(mine->picture());
        QVERIFY(theirs->picture());
        QVERIFY(mine->picture() != theirs->picture());
        // Taking the first nine names leaves out cmdOK, which is no PictureBox and must not reach
        // the cast.
        for (const QString &other : TabOrder.mid(0, 9))
            if (other != name)
                QVERIFY(static_cast<forms::PictureBox *>(ControlNamed(first, other))->picture() != mine->picture());
    }

    void holdersShowTheSprites_data() { holderPlaces_data(); }

    void holdersShowTheSprites()
    {
        QFETCH(QString, name);
        const QString file = QStringLiteral(":/sprites/%1.bmp").arg(name);
        // Both images are brought to RGB32, so the comparison is about the pixels shown and not
        // the colour format of the file.
        const QImage sprite = QImage(file).convertToFormat(QImage::Format_RGB32);
        // Also catches a sprite that failed to load, as a null image has size 0 by 0.
        QCOMPARE(sprite.size(), QSize(24, 24));

        frmHelp w;
        w.show();
        QWidget *holder = ControlNamed(w, name);
        QCOMPARE(holder->size(), QSize(28, 28));
        QImage seen(holder->size(), QImage::Format_RGB32);
        holder->render(&seen);
        // The holder is 28 pixels wide and the sprite 24, so the 4 pixels around the contents are
        // cut away first. The rest must match the sprite exactly, without scaling or shifting.
        QCOMPARE(seen.copy(holder->contentsRect()), sprite);
    }

    void focusAtOpening()
    {
        OpenActive();
        QCOMPARE(NameOf(*help_, QApplication::focusWidget()), QStringLiteral("grfClock"));
    }

    void tabOrder()
    {
        OpenActive();
        QStringList forward;
        for (int i = 0; i < TabOrder.size(); ++i) {
            // With a null widget the key goes to whatever has the focus at that moment, so each
            // press carries on from the last. The cast is needed to choose between the QWidget and
            // QWindow overloads.
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
            forward << NameOf(*help_, QApplication::focusWidget());
        }
        // Ten presses go once round. The first moves from grfClock to grfBomb and the tenth comes
        // back to grfClock, so the expected list is TabOrder with its first name moved to the end.
        QCOMPARE(forward, TabOrder.mid(1) << TabOrder.first());

        QStringList backward;
        for (int i = 0; i < TabOrder.size(); ++i) {
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << NameOf(*help_, QApplication::focusWidget());
        }
        // The forward round ended on grfClock, so the first step back wraps to cmdOK and the tenth
        // reaches grfClock again: exactly TabOrder reversed.
        QStringList reversed(TabOrder.rbegin(), TabOrder.rend());
        QCOMPARE(backward, reversed);
    }

    // Makes 20 rows, ten controls with two keys each. Qt reports the main Return key and the
    // keypad's Enter as different keys, the latter with a keypad modifier, so a handler could
    // accept one and miss the other.
    void enterCloses_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        for (const QString &name : TabOrder) {
            QTest::newRow(qPrintable(name + " Return")) << name << int(Qt::Key_Return) << Qt::KeyboardModifiers();
            QTest::newRow(qPrintable(name + " keypad Enter"))
                << name << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        }
    }

    void enterCloses()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        OpenActive();
        QWidget *control = ControlNamed(*help_, focus);
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key(key), modifiers);
        // By now the window may be deleted already or only hidden with its deletion pending, so
        // either is accepted before the wait. The control pointer must not be used after the key
        // press.
        QVERIFY(!help_ || !help_->isVisible());
        QTRY_VERIFY(help_.isNull());
    }

    // Covers the first and the last picture holder in tab order and the button, as a button may
    // treat keys differently from a picture.
    void escapeLeavesItOpen_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("grfClock") << "grfClock";
        QTest::newRow("grfTob") << "grfTob";
        QTest::newRow("cmdOK") << "cmdOK";
    }

    void escapeLeavesItOpen()
    {
        QFETCH(QString, focus);
        OpenActive();
        QWidget *control = ControlNamed(*help_, focus);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        // Gives a close that was merely queued time to happen; without the wait the checks below
        // could pass too early.
        QTest::qWait(20);
        QVERIFY(help_);
        QVERIFY(help_->isVisible());
        QCOMPARE(QApplication::focusWidget(), control);
    }

    void okAndCloseBoxUnload_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("OK clicked") << false;
        QTest::newRow("close box") << true;
    }

    void okAndCloseBoxUnload()
    {
        QFETCH(bool, closeBox);
        OpenActive();
        // Closing the native window handle follows the route of the title bar's close box, while
        // the other row goes through the button's click handler. Both must end in deletion, not
        // just hiding.
        if (closeBox)
            help_->windowHandle()->close();
        else
            QTest::mouseClick(help_->cmdOK, Qt::LeftButton);
        QVERIFY(!help_ || !help_->isVisible());
        QTRY_VERIFY(help_.isNull());
    }

    void showingAgainRaisesTheOpenWindow()
    {
        QMainWindow arena;
        arena.show();
        OpenActive();
        frmHelp *opened = help_;
        // Moves the focus off its opening place. A newly made window would have it on grfClock, so
        // finding it on grfTob later shows that the old window was kept as it was.
        help_->grfTob->setFocus();

        arena.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&arena));
        QCOMPARE(Open(), opened);
        // Raising a window is only a request to the window system, so this comparison is retried
        // until the activation arrives.
        QTRY_COMPARE(QApplication::activeWindow(), opened);
        QCOMPARE(QApplication::focusWidget(), opened->grfTob);

        int helpWindows = 0;
        // Hidden top-level widgets are listed too, so a second help window would be counted even
        // if it were never shown.
        for (const QWidget *w : QApplication::topLevelWidgets())
            helpWindows += qobject_cast<const frmHelp *>(w) != nullptr;
        QCOMPARE(helpWindows, 1);
    }

    // With no task bar button, this is a minimised window's only way back.
    void showingAgainRestoresAMinimisedWindow()
    {
        OpenActive();
        // The window has no minimise button, as window() checks, so the test has to minimise it by
        // call.
        help_->showMinimized();
        QVERIFY(help_->isMinimized());
        QVERIFY(!Open()->isMinimized());
    }

    void reopeningStartsAfresh()
    {
        OpenActive();
        const QString firstText = help_->Label3[0]->text();
        // Leaves the old window with its focus on OK, so that focus on grfClock after reopening
        // proves nothing was carried over.
        help_->cmdOK->setFocus();
        forms::Unload(help_);
        // The old window must be gone before the next opening, or Open() could hand it back
        // instead of making a new one.
        QTRY_VERIFY(help_.isNull());

        OpenActive();
        QCOMPARE(help_->Label3[0]->text(), firstText);
        QCOMPARE(QApplication::focusWidget(), help_->grfClock);
    }

    void doesNotBlockTheMainWindow()
    {
        QMainWindow arena;
        auto *button = new QPushButton("Help", &arena);
        arena.setCentralWidget(button);
        arena.show();
        OpenActive();
        // Looks for a modal window of any kind, after which the click below shows that the main
        // window still reacts while help stays open.
        QVERIFY(!QApplication::activeModalWidget());

        QSignalSpy clicks(button, &QPushButton::clicked);
        arena.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&arena));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(help_->isVisible());
    }

    // Qt tells of the last window and quits only inside the application's
    // event loop, so this runs the closing under exec().
    void outlivesTheMainWindow()
    {
        // The test ends its event loop through this setting, so it makes sure of it first.
        QVERIFY(QApplication::quitOnLastWindowClosed());
        // Allocated with new because WA_DeleteOnClose deletes it when the first timer closes it.
        auto *arena = new QMainWindow;
        arena->setAttribute(Qt::WA_DeleteOnClose);
        arena->show();
        OpenActive();
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

        bool openAfterArena = false;
        // Starts at -1, a count the spy can't return, so the check for 0 below also fails if the
        // second timer never ran.
        int lastClosedBeforeHelp = -1;
        bool gaveUp = false;
        QTimer closeArena, closeHelp, giveUp;
        for (QTimer *timer : {&closeArena, &closeHelp, &giveUp})
            timer->setSingleShot(true);
        connect(&closeArena, &QTimer::timeout, [arena] { arena->windowHandle()->close(); });
        connect(&closeHelp, &QTimer::timeout, [&] {
            // Both readings are taken before the click, since closing the help window is what
            // should set off the signal being counted.
            openAfterArena = help_ && help_->isVisible();
            lastClosedBeforeHelp = lastClosed.count();
            if (help_)
                help_->cmdOK->click();
        });
        // Ends the loop by force if the program doesn't quit by itself, so a failure is reported
        // instead of hanging the test run.
        connect(&giveUp, &QTimer::timeout, [&] {
            gaveUp = true;
            QApplication::exit(1);
        });
        // The times set the order: the main window closes at once, help is examined and closed
        // after 100 ms, and the fallback waits 5 seconds. If all goes well, the loop ends long
        // before that.
        closeArena.start(0);
        closeHelp.start(100);
        giveUp.start(5000);

        QApplication::exec();
        QVERIFY2(openAfterArena, "the help window closed with the main window");
        // No signal before help closed means Qt still counted it as an open window. The single one
        // expected below must then come from closing help.
        QCOMPARE(lastClosedBeforeHelp, 0);
        QVERIFY2(!gaveUp, "the program did not end after the help window closed");
        QCOMPARE(lastClosed.count(), 1);
    }
};

// Supplies main(), which creates the application object before running the tests. The generated
// file is included below because a Q_OBJECT class defined in a .cpp needs its meta-object code in
// the same file.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
