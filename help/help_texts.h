/*
 * Keeps the help page's wording apart from its layout, as compile-time arrays whose sizes, 8, 3
 * and 2, match the label arrays in frmHelp. Being inline, they are one shared copy for all the
 * files that include them. The help window test repeats the texts word for word, so a change here
 * must be made there too.
 */
#pragma once

#include <array>

// The help page's fixed texts, indexed like the label arrays that show them.
namespace help {

// Adjacent literals join into one entry, so only the commas separate texts. A lost comma would
// still compile: two texts would merge, the later ones move up and the last pointer be null.
inline constexpr std::array<const char *, 8> Label1Texts{
    "A floor tile. Need I say more?",
    "A wall. It is impassable.",
    "Korvel, aka The Red Guy, and Tobin, aka The Blue Guy. If they run into each other, they "
    "teleport to random locations.",
    "A Coin Scatterer. When stepped on, it teleports all of the coins to new locations.",
    "A coin. Korvel and Tobin strive to collect as many as possible. There are five coins in "
    "play at any one time.",
    "A Bomb. It'll destroy several random walls. How many it destroys depends on how high you "
    "have the Bomb Slider set.",
    "A Teleporter. If its setting is 'Enemy' it'll randomly teleport your opponent (but only if "
    "you're losing by at least 5 points). If it's set to 'Self' it'll teleport you. (no point "
    "requirement)",
    "The Game Timer. Out of play, you can set the number of seconds a match lasts for. In play, "
    "it tells you how much time is remaining.",
};

inline constexpr std::array<const char *, 3> Label3Texts{
    "Before you can play the game, you must first select and load a level. To select the level "
    "simply type the name of the file you want to open in the box, or alternatively click the "
    "'>>' key and choose from the list. Once you've chose, hit 'Load' and the level will load "
    "up. To pick a different level, press 'Unload.' (to repair a bomb-shattered level, hit "
    "Unload then Load).",
    "It is possible (and easy) to make your own levels using Notepad (or whatever program you "
    "use that makes .txt files).",
    "Each level is 20x20 squares. In each level's corresponding .txt file, walls are represented "
    "by the letter 'x', scatterers are represented by the letter 's', bombs by 'b' and "
    "teleporters by 't'.",
};

// The first entry continues the last of Label3Texts: "any other letter" means other than x, s, b
// and t.
inline constexpr std::array<const char *, 2> Label4Texts{
    "Any other letter will turn out as a floor tile. Start points and coin locations are random.",
    "Gridfray: made anew for two players on one keyboard.",
};

} // namespace help
