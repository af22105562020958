/*
 * Builds the help window, a page of two columns with pictures and texts, entirely in its
 * constructor. The helpers make each label and picture box as a child of the window, so they are
 * deleted along with it. Places are given in twips and converted to whole pixels on the way. The
 * OK button closes the window, which also ends its life.
 */
#include "help/frmHelp.h"

#include "forms/font.h"
#include "forms/picture_box.h"
#include "forms/twips.h"
#include "forms/window.h"
#include "help/help_texts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// In pixels the columns start at 72 and 328 and are 233 wide, so the left one ends at 305, short
// of the dividing line at 4680 / 15 = 312.
constexpr int LeftColumn = 1080;
constexpr int RightColumn = 4920;
constexpr int ColumnWidth = 3495;

enum class Background { Transparent, Opaque };

QLabel *TextLabel(QWidget *parent, const QRect &place, const char *text, Background background)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAutoFillBackground(background == Background::Opaque);
    return label;
}

// Each holder loads its own copy of the sprite named like it.
forms::PictureBox *Holder(QWidget *parent, const QString &name, int left, int top)
{
    // The box sizes itself to the picture it loads, so only its place is given.
    return new forms::PictureBox(parent, QStringLiteral(":/sprites/%1.bmp").arg(name), forms::TwipsPoint(left, top));
}

} // namespace

frmHelp::frmHelp() : FixedWindow(QStringLiteral("Help"), forms::TwipsSize(8535, 5895))
{
    using forms::TwipsRect;
    using help::Label1Texts;
    using help::Label3Texts;
    using help::Label4Texts;
    constexpr auto Opaque = Background::Opaque;
    constexpr auto Transparent = Background::Transparent;

    Line1 = new QFrame(this);
    Line1->setFrameStyle(QFrame::VLine | QFrame::Plain);
    Line1->setLineWidth(1);
    // A QRect made from two points includes both, so equal x values give a rectangle one pixel
    // wide, not an empty one.
    Line1->setGeometry(QRect(forms::TwipsPoint(4680, 120), forms::TwipsPoint(4680, 5760)));

    // Made in tab order: Qt chains the focus in the order widgets are created,
    // and the window opens on the first one that takes it.
    Label2 = TextLabel(this, TwipsRect(4800, 240, 1695, 375), "Help", Opaque);
    Label2->setFont(forms::SansSerif(13.5));
    Label3[0] = TextLabel(this, TwipsRect(RightColumn, 720, ColumnWidth, 1695), Label3Texts[0], Opaque);
    // Label3[0] ends at 48 + 113 = 161 pixels and this one starts at 160. Being made later and
    // opaque, it covers the shared row.
    Label3[1] = TextLabel(this, TwipsRect(RightColumn, 2400, ColumnWidth, 735), Label3Texts[1], Opaque);
    Label3[2] = TextLabel(this, TwipsRect(RightColumn, 3120, ColumnWidth, 855), Label3Texts[2], Opaque);
    Label4[0] = TextLabel(this, TwipsRect(RightColumn, 4080, ColumnWidth, 495), Label4Texts[0], Opaque);

    // The labels and the line take no focus but picture boxes do, so grfClock comes first in the
    // chain; moving another holder above it would change where the focus starts.
    grfClock = Holder(this, QStringLiteral("grfClock"), 360, 5040);
    grfBomb = Holder(this, QStringLiteral("grfBomb"), 360, 3360);
    grfWorm = Holder(this, QStringLiteral("grfWorm"), 360, 4080);
    grfScatter = Holder(this, QStringLiteral("grfScatter"), 360, 2760);
    grfCoin = Holder(this, QStringLiteral("grfCoin"), 360, 840);
    grfWall = Holder(this, QStringLiteral("grfWall"), 360, 2160);
    grfFloor = Holder(this, QStringLiteral("grfFloor"), 360, 1560);
    grfKor = Holder(this, QStringLiteral("grfKor"), 120, 120);
    grfTob = Holder(this, QStringLiteral("grfTob"), 600, 120);

    // The index pairs a label with its text and does not follow the order down the page: [2]
    // stands at the top and [4] beside the coin. Each label has the same top as the picture it
    // stands next to.
    Label1[0] = TextLabel(this, TwipsRect(LeftColumn, 1560, ColumnWidth, 495), Label1Texts[0], Transparent);
    Label1[1] = TextLabel(this, TwipsRect(LeftColumn, 2160, ColumnWidth, 495), Label1Texts[1], Transparent);
    Label1[2] = TextLabel(this, TwipsRect(LeftColumn, 120, ColumnWidth, 615), Label1Texts[2], Transparent);
    Label1[4] = TextLabel(this, TwipsRect(LeftColumn, 840, ColumnWidth, 615), Label1Texts[4], Transparent);
    Label1[3] = TextLabel(this, TwipsRect(LeftColumn, 2760, ColumnWidth, 495), Label1Texts[3], Transparent);
    Label1[5] = TextLabel(this, TwipsRect(LeftColumn, 3360, ColumnWidth, 615), Label1Texts[5], Transparent);
    Label1[6] = TextLabel(this, TwipsRect(LeftColumn, 4080, ColumnWidth, 855), Label1Texts[6], Transparent);
    // Ends at 5040 + 855 = 5895 twips, exactly the window's height.
    Label1[7] = TextLabel(this, TwipsRect(LeftColumn, 5040, ColumnWidth, 855), Label1Texts[7], Transparent);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(TwipsRect(7200, 5400, 1215, 375));
    // Enter works even while a picture box has the focus, because the box passes on keys that have
    // no code in VirtualKey.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmHelp::cmdOK_Click);

    Label4[1] = TextLabel(this, TwipsRect(RightColumn, 4680, ColumnWidth, 615), Label4Texts[1], Opaque);
}

void frmHelp::cmdOK_Click()
{
    // This only closes the window; Qt defers the deletion that follows, so the button is not
    // destroyed while its own signal is still running.
    forms::Unload(this);
}
