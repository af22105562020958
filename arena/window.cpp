/*
 * Builds the main window: the board, the side panel, the menus, the tab order and the signal
 * connections. The constructor runs these steps in a fixed order, since the tab chain and the
 * connections need the widgets that the Create methods make. Positions are written in twips, 15 to
 * a pixel, and converted by the forms helpers. Qt parents own the widgets, so the raw member
 * pointers must not be deleted by hand. Among overlapping siblings the one created later lies on
 * top, which makes the order of creation part of the layout.
 */
#include "arena/frmArena.h"

#include "forms/command_button.h"
#include "forms/font.h"
#include "forms/picture_box.h"
#include "forms/random_source.h"
#include "forms/text_box.h"
#include "forms/twips.h"

#include <QLabel>
#include <QMenuBar>
#include <QSlider>

using forms::PictureBox;
using forms::TwipsRect;

namespace {

// Used as the top margin too, as the board is square and sits equally far from both edges.
constexpr int BoardLeft = 240;
constexpr int CellPitch = 360;
constexpr int CellSize = 375; // one pixel more than the pitch: neighbours overlap

QPushButton *MakeButton(QWidget *parent, const QString &text, QRect place)
{
    auto *button = new forms::CommandButton(text, parent);
    button->setGeometry(place);
    return button;
}

// A holder: the sprite in a sunken border, sized to it.
PictureBox *MakeHolder(QWidget *parent, const QString &sprite, QPoint place, bool visible = true)
{
    // The name becomes a resource path, grfWall giving :/sprites/grfWall.bmp, so it must match a
    // bitmap in the resources.
    auto *holder = new PictureBox(parent, QStringLiteral(":/sprites/%1.bmp").arg(sprite), place);
    holder->setVisible(visible);
    return holder;
}

// Plain has no frame and no fill of its own; the other two share a sunken frame and differ in the
// palette role that fills it.
enum class Look { Plain, SunkenWhite, SunkenFace };

QLabel *MakeLabel(QWidget *parent, const QString &text, QRect place, double points, Look look)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(forms::SansSerif(points));
    label->setAlignment(Qt::AlignCenter);
    if (look != Look::Plain) {
        label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        // A label does not fill its background by default, so without this the role set next would
        // not show.
        label->setAutoFillBackground(true);
        label->setBackgroundRole(look == Look::SunkenWhite ? QPalette::Base : QPalette::Button);
    }
    return label;
}

forms::TextBox *MakeTextBox(QWidget *parent, const QString &text, QRect place, double points)
{
    auto *box = new forms::TextBox(text, parent);
    box->setGeometry(place);
    box->setFont(forms::SansSerif(points));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// A separator from (left, y) to (right, y), one pixel of the text colour.
QFrame *MakeLine(QWidget *parent, int left, int right, int y)
{
    auto *line = new QFrame(parent);
    // The helper gets two end points but the rectangle needs a width: 7680 to 9120 becomes 1440
    // twips, or 96 pixels.
    line->setGeometry(TwipsRect(left, y, right - left, forms::TwipsPerPixel));
    line->setAutoFillBackground(true);
    line->setBackgroundRole(QPalette::WindowText);
    return line;
}

} // namespace

// Takes over the random source, which the window then owns for its whole life.
frmArena::frmArena(const QString &programFolder, std::unique_ptr<forms::RandomSource> random)
    : programFolder_(programFolder), random_(std::move(random))
{
    // Closing the window also deletes it, so it must be created with new and no pointer to it may
    // be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Gridfray"));
    setWindowIcon(QIcon(QStringLiteral(":/gridfray.ico")));

    auto *client = new QWidget(this);
    // Set before the children exist; those that get no font of their own inherit this one, and
    // CreateMenus copies it to the menus.
    client->setFont(forms::SansSerif(8));
    setCentralWidget(client);

    CreateBoard();
    CreatePanel();
    CreateMenus();
    SetTabOrder();
    ConnectEvents();

    // Each tick takes one from TimeLeft, so this interval is what makes the match length count in
    // seconds. Qt's default coarse timer may be off by five percent, hence the precise type.
    tmrGame.setInterval(1000);
    tmrGame.setTimerType(Qt::PreciseTimer);
    // The size of a main window includes its menu bar, so the bar's height is added to keep the
    // client area at 7695 twips, or 513 pixels. This needs the menus to be filled already.
    resize(forms::Px(9255), forms::Px(7695) + menuBar()->sizeHint().height());
    picArena[0]->setFocus();

    // Reads the match length from txtMaxTime, so it has to come after CreatePanel.
    Form_Load();
}

// Defined here and not in the header, where RandomSource is only declared: the unique_ptr needs
// the complete type to delete it.
frmArena::~frmArena() = default;

void frmArena::CreateBoard()
{
    QWidget *client = centralWidget();
    shpBorder = new QFrame(client);
    shpBorder->setGeometry(TwipsRect(120, 120, 7440, 7440));
    shpBorder->setFrameStyle(QFrame::Box | QFrame::Plain); // outlined in the text colour
    shpBorder->setAutoFillBackground(true);
    // Changes the fill alone in a copy of the palette, so the outline keeps the text colour.
    QPalette black = shpBorder->palette();
    black.setColor(QPalette::Window, Qt::black);
    shpBorder->setPalette(black);

    // Created in index order, so a higher cell lies above a lower one and
    // covers its 25th pixel column and row.
    for (int i = 0; i < Cells; ++i) {
        picArena[i] = new PictureBox(client);
        // Cells run row by row: cell 45 is in column 5 and row 2, so its left is 240 + 5 * 360 =
        // 2040 twips and its top 240 + 2 * 360 = 960.
        picArena[i]->setGeometry(TwipsRect(BoardLeft + CellPitch * (i % Columns), BoardLeft + CellPitch * (i / Columns),
                                           CellSize, CellSize));
    }

    // Made after the cells and therefore above them, it hides the board until LoadLevel succeeds
    // and hides it. Its side of 7215 twips is 19 pitches plus one full cell, 19 * 360 + 375,
    // exactly the extent of the cells.
    picTitle = new PictureBox(client);
    picTitle->setGeometry(TwipsRect(BoardLeft, BoardLeft, 7215, 7215));
    picTitle->LoadPicture(QStringLiteral(":/title.bmp"));
}

void frmArena::CreatePanel()
{
    QWidget *client = centralWidget();

    // Lines and labels lie behind everything else of the panel.
    Line1[0] = MakeLine(client, 7680, 9120, 1080);
    Line1[1] = MakeLine(client, 7680, 9120, 2520);
    // The indexes do not run from top to bottom: Line1[3] at 4320 lies above Line1[2] at 5400.
    Line1[2] = MakeLine(client, 7680, 9120, 5400);
    Line1[3] = MakeLine(client, 7680, 9120, 4320);
    Line1[4] = MakeLine(client, 7680, 9120, 6960);
    Label1 = MakeLabel(client, QStringLiteral("Score"), TwipsRect(7680, 2520, 1455, 375), 13.5, Look::Plain);
    lblKorScore = MakeLabel(client, QString(), TwipsRect(8160, 2895, 975, 375), 12, Look::SunkenWhite);
    lblTobScore = MakeLabel(client, QString(), TwipsRect(8160, 3375, 975, 375), 12, Look::SunkenWhite);
    // Shares its rectangle with txtMaxTime, which is created later and covers it until StartMatch
    // hides the box. Move or resize the two together.
    lblTimeLeft = MakeLabel(client, QStringLiteral("60"), TwipsRect(8160, 3840, 975, 420), 12, Look::SunkenWhite);
    lblKorCntrl = MakeLabel(client, QStringLiteral("Arrows"), TwipsRect(8160, 5535, 975, 375), 12, Look::SunkenFace);
    lblTobCntrl = MakeLabel(client, QStringLiteral("WASD"), TwipsRect(8160, 6015, 975, 375), 12, Look::SunkenFace);

    // The ampersand marks the letter that works as the button's Alt shortcut; it is not shown.
    cmdStart = MakeButton(client, QStringLiteral("&Start"), TwipsRect(7680, 240, 1455, 375));
    cmdEnd = MakeButton(client, QStringLiteral("&End"), TwipsRect(7680, 600, 1455, 375));
    cmdLoad = MakeButton(client, QStringLiteral("&Load Level"), TwipsRect(7680, 1200, 1455, 375));
    // Needed even while invisible: PaintFrom takes the board's pictures from the holders, and
    // ShowsSprite compares cells with them.
    grfFloor = MakeHolder(client, QStringLiteral("grfFloor"), forms::TwipsPoint(7680, 1200), false);
    grfWall = MakeHolder(client, QStringLiteral("grfWall"), forms::TwipsPoint(8040, 1200), false);
    grfCoin = MakeHolder(client, QStringLiteral("grfCoin"), forms::TwipsPoint(8400, 1200), false);
    txtLevel = MakeTextBox(client, QStringLiteral("pickups.txt"), TwipsRect(7680, 1680, 975, 285), 8);
    cmdBrowse = MakeButton(client, QStringLiteral(">>"), TwipsRect(8760, 1680, 375, 255));
    grfScatter = MakeHolder(client, QStringLiteral("grfScatter"), forms::TwipsPoint(7680, 1680), false);
    cmdUnload = MakeButton(client, QStringLiteral("&Unload Level"), TwipsRect(7680, 2040, 1455, 375));
    grfKor = MakeHolder(client, QStringLiteral("grfKor"), forms::TwipsPoint(7680, 2880));
    grfTob = MakeHolder(client, QStringLiteral("grfTob"), forms::TwipsPoint(7680, 3360));
    grfClock = MakeHolder(client, QStringLiteral("grfClock"), forms::TwipsPoint(7680, 3840));
    txtMaxTime = MakeTextBox(client, QStringLiteral("60"), TwipsRect(8160, 3840, 975, 420), 12);
    grfBomb = MakeHolder(client, QStringLiteral("grfBomb"), forms::TwipsPoint(7680, 4440));
    sldBomb = new QSlider(Qt::Horizontal, client);
    sldBomb->setGeometry(TwipsRect(8160, 4440, 975, 405));
    // StartMatch multiplies the value by 5, so the slider allows bombs of 0 to 50 walls, and the
    // starting value of 1 means 5.
    sldBomb->setRange(0, 10);
    sldBomb->setValue(1);
    sldBomb->setPageStep(1);
    sldBomb->setTickPosition(QSlider::TicksBelow);
    grfWorm = MakeHolder(client, QStringLiteral("grfWorm"), forms::TwipsPoint(7680, 4920));
    // The starting text stands for WormSelf being false. cmdWSwitch_Click compares with this exact
    // word, so change both places together.
    cmdWSwitch = MakeButton(client, QStringLiteral("Enemy"), TwipsRect(8160, 4950, 975, 375));
    // Separate pictures of the players, beside the labels of their keys.
    Picture1 = MakeHolder(client, QStringLiteral("grfKor"), forms::TwipsPoint(7680, 5520));
    Picture2 = MakeHolder(client, QStringLiteral("grfTob"), forms::TwipsPoint(7680, 6000));
    cmdSwitchCtrl = MakeButton(client, QStringLiteral("Switch"), TwipsRect(7680, 6480, 1455, 375));
    cmdHelp = MakeButton(client, QStringLiteral("Help"), TwipsRect(7680, 7080, 1455, 375));

    // Covers the level controls while a match runs.
    picActive = new PictureBox(client, QStringLiteral(":/active.bmp"), forms::TwipsPoint(7680, 1200));

    // Without a level there is nothing to start, end or unload. The matching menu entries have
    // their own enabled state, which CreateMenus sets.
    for (QPushButton *button : {cmdStart, cmdEnd, cmdUnload})
        button->setEnabled(false);
    // StartMatch shows it; being the last child created here, it then lies above the buttons and
    // boxes it overlaps.
    picActive->hide();
}

void frmArena::CreateMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    mnuHelp = mnuFile->addAction(QStringLiteral("Help"));
    mnua = mnuFile->addSeparator();
    mnuLoad = mnuFile->addAction(QStringLiteral("Load Level"));
    mnuLoad->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    mnuUnload = mnuFile->addAction(QStringLiteral("Unload Level"));
    mnuUnload->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    mnuUnload->setEnabled(false);
    mnuChoose = mnuFile->addAction(QStringLiteral("Choose Level"));
    mnuChoose->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    mnuB = mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"));

    mnuGame = menuBar()->addMenu(QStringLiteral("Game"));
    mnuStart = mnuGame->addAction(QStringLiteral("Start"));
    mnuStart->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    mnuStart->setEnabled(false);
    mnuEnd = mnuGame->addAction(QStringLiteral("End"));
    mnuEnd->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    mnuEnd->setEnabled(false);
    mnuc = mnuGame->addSeparator();
    mnuSwitch = mnuGame->addAction(QStringLiteral("Switch Controls"));

    // A menu is a window of its own and inherits no font.
    for (QWidget *menu : std::initializer_list<QWidget *>{menuBar(), mnuFile, mnuGame})
        menu->setFont(centralWidget()->font());
}

void frmArena::SetTabOrder()
{
    // Starts the chain with all 400 cells in index order, before any control of the panel.
    QList<QWidget *> order(picArena.begin(), picArena.end());
    // The panel from its first index on, labels left out as they take no focus.
    order << grfFloor << grfWall << grfCoin << grfTob << grfKor << cmdStart << cmdLoad << txtLevel << cmdUnload
          << cmdSwitchCtrl << Picture1 << Picture2 << picActive << cmdEnd << picTitle << cmdBrowse << grfScatter
          << grfWorm << grfBomb << cmdWSwitch << sldBomb << grfClock << txtMaxTime << cmdHelp;
    // Each call links one neighbouring pair, so the loop starts at 1 to have a predecessor. Hidden
    // or disabled widgets keep their place in the chain and are passed over when tabbing.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmArena::ConnectEvents()
{
    // Where a button and a menu entry give the same command, both lead to one slot, so a change to
    // the slot covers both ways in.
    connect(cmdLoad, &QPushButton::clicked, this, &frmArena::cmdLoad_Click);
    connect(mnuLoad, &QAction::triggered, this, &frmArena::cmdLoad_Click);
    connect(cmdUnload, &QPushButton::clicked, this, &frmArena::cmdUnload_Click);
    connect(mnuUnload, &QAction::triggered, this, &frmArena::cmdUnload_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmArena::cmdStart_Click);
    connect(mnuStart, &QAction::triggered, this, &frmArena::cmdStart_Click);
    connect(cmdEnd, &QPushButton::clicked, this, &frmArena::cmdEnd_Click);
    connect(mnuEnd, &QAction::triggered, this, &frmArena::cmdEnd_Click);
    // Connected once for the life of the window; ticks arrive only after StartMatch has started
    // the timer.
    connect(&tmrGame, &QTimer::timeout, this, &frmArena::tmrGame_Timer);
    connect(txtMaxTime, &forms::TextBox::LostFocus, this, &frmArena::txtMaxTime_LostFocus);
    for (int i = 0; i < Cells; ++i) {
        // The lambda holds its own copy of i. A reference would refer to a loop variable that is
        // gone by the time a key is pressed.
        connect(picArena[i], &PictureBox::KeyDown, this,
                [this, i](int keyCode, Qt::KeyboardModifiers shift) { picArena_KeyDown(i, keyCode, shift); });
    }
    connect(cmdSwitchCtrl, &QPushButton::clicked, this, &frmArena::cmdSwitchCtrl_Click);
    connect(mnuSwitch, &QAction::triggered, this, &frmArena::cmdSwitchCtrl_Click);
    connect(cmdWSwitch, &QPushButton::clicked, this, &frmArena::cmdWSwitch_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmArena::cmdBrowse_Click);
    connect(mnuChoose, &QAction::triggered, this, &frmArena::cmdBrowse_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmArena::cmdHelp_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmArena::cmdHelp_Click);
    connect(mnuExit, &QAction::triggered, this, &frmArena::mnuExit_Click);
}
