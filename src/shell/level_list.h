#pragma once
// The launcher's level list: the names of the boards that a click opens,
// with the headings and the hint line between them, as the panel shows them
// (places and sizes in twips inside the launcher panel).
#include <array>

#include "platform/colours.h"
#include "platform/units.h"
#include "shell/switching.h"

namespace game {

enum class EntryRole {
  Heading,     // a heading or the hint line: no click, no highlight
  Launch,      // opens its board
  NotOffered,  // highlighted like the others; a click explains why it does not open
};

struct LevelEntry {
  const char* caption = "";
  plat::Rect place{};
  plat::Colour colour = 0;
  double points = 8.25;  // "MS Sans Serif" bold
  EntryRole role = EntryRole::Heading;
  bool underline = false;
  bool centred = false;
  bool fitted = false;           // the label's width follows its text
  const char* target = nullptr;  // the window a click opens
  int wallboard = 0;             // the Wall level a click asks for; 0 leaves it alone
  bool veziduzodo = false;       // asks the 2D board for its torus level
};

inline constexpr int kLevelCount = 19;

// By index, Label11(0) to Label11(18).
inline constexpr std::array<LevelEntry, kLevelCount> kLevelList = {{
    {.caption = "2D",
     .place = {240, 240, 495, 495},
     .colour = plat::colours::kOlive,
     .points = 13.5,
     .role = EntryRole::Heading,
     .underline = true},  // 0
    {.caption = "3D",
     .place = {240, 1080, 615, 495},
     .colour = plat::colours::kDarkCyan,
     .points = 18,
     .role = EntryRole::Heading,
     .underline = true},  // 1
    {.caption = "2D Dovrel in Dazuridu",
     .place = {240, 600, 3015, 375},
     .colour = plat::colours::kBlue,
     .points = 13.5,
     .role = EntryRole::Launch,
     .target = windows::kDazuridu},  // 2
    {.caption = "Dovrel Squared",
     .place = {240, 1560, 2295, 495},
     .colour = plat::colours::kMediumBlue,
     .points = 13.5,
     .role = EntryRole::Launch,
     .target = windows::kSquared},  // 3
    {.caption = "The Wall- Wall",
     .place = {2520, 1560, 1935, 615},
     .colour = plat::colours::kDarkMagenta,
     .points = 12,
     .role = EntryRole::Launch,
     .target = windows::kWall},  // 4
    {.caption = "The Wall- Snowflake",
     .place = {4440, 1560, 2535, 615},
     .colour = plat::colours::kDarkMagenta,
     .points = 12,
     .role = EntryRole::Launch,
     .target = windows::kWall,
     .wallboard = 2},  // 5
    {.caption = "The Wall- Plus",
     .place = {240, 2160, 1815, 495},
     .colour = plat::colours::kDarkMagenta,
     .points = 12,
     .role = EntryRole::Launch,
     .target = windows::kWall,
     .wallboard = 3},  // 6
    {.caption = "The Wall- Shelfed",
     .place = {2400, 2160, 2415, 495},
     .colour = plat::colours::kDarkMagenta,
     .points = 12,
     .role = EntryRole::Launch,
     .target = windows::kWall,
     .wallboard = 4},  // 7
    {.caption = "The Wall- Darth",
     .place = {4920, 2160, 2175, 495},
     .colour = plat::colours::kDarkMagenta,
     .points = 12,
     .role = EntryRole::Launch,
     .target = windows::kWall,
     .wallboard = 5},  // 8
    {.caption = "The Wall- Tic Toe",
     .place = {240, 2640, 2175, 495},
     .colour = plat::colours::kDarkMagenta,
     .points = 12,
     .role = EntryRole::Launch,
     .target = windows::kWall,
     .wallboard = 6},  // 9
    {.caption = "The Wall- Tesseractal                     Wall *",
     .place = {2640, 2640, 2895, 615},
     .colour = plat::colours::kPaleGrey,
     .points = 12,
     .role = EntryRole::NotOffered},  // 10
    {.caption = "Duderi",
     .place = {5760, 2640, 1095, 495},
     .colour = plat::colours::kMaroon,
     .points = 13.5,
     .role = EntryRole::Launch,
     .target = windows::kDuderi},  // 11
    {.caption = "Click the name of a game to Quicklaunch it",
     .place = {480, 4320, 6135, 375},
     .colour = plat::colours::kDarkMagenta,
     .points = 13.5,
     .role = EntryRole::Heading,
     .centred = true},  // 12
    {.caption = "2D Dovrel in Veziduzodo",
     .place = {3480, 600, 3495, 375},
     .colour = plat::colours::kPeriwinkle,
     .points = 13.5,
     .role = EntryRole::Launch,
     .target = windows::kDazuridu,
     .veziduzodo = true},  // 13
    {.caption = "4D",
     .place = {240, 3120, 735, 495},
     .colour = plat::colours::kDeepGreen,
     .points = 24,
     .role = EntryRole::Heading,
     .underline = true},  // 14
    {.caption = "4D Dovrel Basic",
     .place = {240, 3720, 3015, 375},
     .colour = plat::colours::kNavy,
     .points = 13.5,
     .role = EntryRole::Launch,
     .target = windows::kFourD},  // 15
    {.caption = "4D Dovrel Stacked && Editable *",
     .place = {2640, 3720, 4335, 375},
     .colour = plat::colours::kPaleGrey,
     .points = 13.5,
     .role = EntryRole::NotOffered},  // 16
    {.caption = "Secret level 1: Our House",
     .place = {480, 960, 2775, 255},
     .colour = plat::colours::kBlue,
     .points = 9.75,
     .role = EntryRole::Launch,
     .target = windows::kOurHouse},  // 17
    {.caption = "Secret level 2: Beyond Veziduzodo",
     .place = {3360, 960, 3600, 240},
     .colour = plat::colours::kBlue,
     .points = 9.75,
     .role = EntryRole::Launch,
     .fitted = true,
     .target = windows::kBeyondVeziduzodo},  // 18
}};

}  // namespace game
