#include "boards/squared/views_layout.h"

#include "platform/colours.h"

namespace game::squared {

using namespace plat::colours;

// With y growing downwards, the half turn puts the left column on the right and row 3 at the
// bottom. The spacing is uneven: F-L-3 to F-L-2 is 1875 twips, F-L-2 to F-L-1 is 1845. Points
// therefore have to be listed and cannot be computed from the lattice coordinates.
const std::array<DotPlace, 27> reverseViewDots = {{
    {"F-L-3", {14880, 9120}},
    {"F-C-3", {12960, 8985}},
    {"F-R-3", {11035, 8745}},
    {"F-L-2", {14880, 7245}},
    {"F-C-2", {12955, 7080}},
    {"F-R-2", {11040, 6945}},
    {"F-L-1", {14880, 5400}},
    {"F-C-1", {12960, 5310}},
    {"F-R-1", {11040, 5160}},
    {"M-L-3", {13920, 9720}},
    {"M-C-3", {11760, 9505}},
    {"M-R-3", {9705, 9245}},
    {"M-L-2", {13920, 7805}},
    {"M-C-2", {11760, 7620}},
    {"M-R-2", {9720, 7437}},
    {"M-L-1", {13920, 5880}},
    {"M-C-1", {11760, 5790}},
    {"M-R-1", {9720, 5600}},
    {"B-L-3", {12480, 10560}},
    {"B-C-3", {10320, 10200}},
    {"B-R-3", {8280, 9840}},
    {"B-L-2", {12480, 8610}},
    {"B-C-2", {10320, 8280}},
    {"B-R-2", {8280, 8020}},
    {"B-L-1", {12480, 6600}},
    {"B-C-1", {10320, 6390}},
    {"B-R-1", {8280, 6120}},
}};

const std::array<LineColour, 20> reverseColoursAtLoad = {{
    {4, kCyan},
    {8, kBlack},
    {13, kCyan},
    {14, kWhite},
    {15, kCyan},
    {16, kWhite},
    {18, kGreen},
    {19, kBlue},
    {20, kBlue},
    {32, kMagenta},
    {35, kCyan},
    {38, kRed},
    {39, kYellow},
    {40, kBlack},
    {41, kYellow},
    {42, kCyan},
    {44, kGreen},
    {49, kMagenta},
    {50, kWhite},
    {51, kBlue},
}};

const std::vector<StrokesOf> reverseViewStrokes = {
    {3, {kBlack}},
    {4, {kYellow}},
    {8, {kGreen}},
    {11, {kRed}},
    {13, {kRed}},
    {14, {kYellow}},
    {15, {kRed, kMagenta}},
    {16, {kBlue, kYellow}},
    {17, {kMagenta}},
    {18, {kBlue}},
    {19, {kGreen}},
    {20, {kMagenta, kGreen}},
    {21, {kBlack}},
    {22, {kWhite}},
    {23, {kYellow, kCyan}},
    {24, {kCyan}},
    {27, {kMagenta}},
    {28, {kBlue}},
    {32, {kBlue}},
    {35, {kWhite}},
    {38, {kYellow}},
    {40, {kRed}},
    {41, {kRed, kGreen}},
    {42, {kYellow}},
    {44, {kBlack}},
    {47, {kCyan}},
    {49, {kCyan}},
    {50, {kCyan, kBlue}},
    {51, {kWhite}},
    {53, {kBlue}},
};

const std::array<InverseLine, kLines + 1> inverseLines = {{
    {0, 0},
    {16, kCyan},  // 1
    {41, kWhite},  // 2
    {28, kRed},  // 3
    {23, kBlue},  // 4
    {15, kWhite},  // 5
    {29, kYellow},  // 6
    {25, kGreen},  // 7
    {36, kGreen},  // 8
    {5, kWhite},  // 9
    {33, kYellow},  // 10
    {32, kRed},  // 11
    {20, kRed},  // 12
    {18, kCyan},  // 13
    {9, kWhite},  // 14
    {30, kRed},  // 15
    {43, kWhite},  // 16
    {26, kBlack},  // 17
    {34, kBlack},  // 18
    {11, kBlue},  // 19
    {3, kBlue},  // 20
    {24, kBlue},  // 21
    {13, kBlue},  // 22
    {31, kRed},  // 23
    {19, kRed},  // 24
    {6, kCyan},  // 25
    {14, kBlack},  // 26
    {4, kCyan},  // 27
    {21, kYellow},  // 28
    {2, kMagenta},  // 29
    {1, kBlue},  // 30
    {12, kBlue},  // 31
    {17, kYellow},  // 32
    {10, kMagenta},  // 33
    {49, kYellow},  // 34
    {8, kCyan},  // 35
    {7, kCyan},  // 36
    {50, kYellow},  // 37
    {53, kYellow},  // 38
    {52, kYellow},  // 39
    {51, kRed},  // 40
    {54, kRed},  // 41
    {27, kYellow},  // 42
    {48, kBlack},  // 43
    {35, kGreen},  // 44
    {46, kGreen},  // 45
    {45, kCyan},  // 46
    {47, kGreen},  // 47
    {22, kBlack},  // 48
    {42, kCyan},  // 49
    {44, kCyan},  // 50
    {40, kBlue},  // 51
    {39, kMagenta},  // 52
    {38, kBlue},  // 53
    {37, kBlue},  // 54
}};

const std::vector<StrokesOf> inverseViewStrokes = {
    {3, {kWhite}},
    {4, {kMagenta}},
    {8, {kWhite}},
    {11, {kMagenta}},
    {13, {kGreen}},
    {14, {kMagenta}},
    {15, {kYellow, kBlue}},
    {16, {kMagenta, kRed}},
    {17, {kWhite}},
    {18, {kRed}},
    {19, {kCyan}},
    {20, {kCyan, kYellow}},
    {21, {kWhite}},
    {22, {kMagenta}},
    {23, {kMagenta, kGreen}},
    {24, {kGreen}},
    {27, {kCyan}},
    {28, {kBlack}},
    {32, {kYellow}},
    {35, {kBlack}},
    {38, {kMagenta}},
    {40, {kWhite}},
    {41, {kBlue, kCyan}},
    {42, {kMagenta}},
    {44, {kWhite}},
    {47, {kBlack}},
    {49, {kCyan}},
    {50, {kRed, kGreen}},
    {51, {kBlack}},
    {53, {kRed}},
};

const std::array<std::vector<int>, kLines + 1> inverseMap = {{
    {},
    {1},  // 1
    {5},  // 2
    {3},  // 3
    {42},  // 4
    {1},  // 5
    {5},  // 6
    {4},  // 7
    {44},  // 8
    {4},  // 9
    {12},  // 10
    {11},  // 11
    {12},  // 12
    {13},  // 13
    {32},  // 14
    {29, 25, 15, 17},  // 15
    {30, 9, 6, 7},  // 16
    {26},  // 17
    {22},  // 18
    {21},  // 19
    {31, 33, 18, 8},  // 20
    {48},  // 21
    {28},  // 22
    {14, 36, 23, 10},  // 23
    {24},  // 24
    {1},  // 25
    {5},  // 26
    {27},  // 27
    {20},  // 28
    {1},  // 29
    {5},  // 30
    {4},  // 31
    {19},  // 32
    {4},  // 33
    {12},  // 34
    {35},  // 35
    {12},  // 36
    {37},  // 37
    {38},  // 38
    {37},  // 39
    {40},  // 40
    {45, 43, 41, 39},  // 41
    {34},  // 42
    {37},  // 43
    {47},  // 44
    {37},  // 45
    {2},  // 46
    {50},  // 47
    {2},  // 48
    {49},  // 49
    {54, 52, 46, 16},  // 50
    {51},  // 51
    {2},  // 52
    {53},  // 53
    {2},  // 54
}};

}  // namespace game::squared
