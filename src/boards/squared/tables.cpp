/*
 * Describes the board as constant tables tied together by line numbers, and turns dot names into
 * move codes and lattice coordinates. Squares and cubes hold numbers that index `linedots`, so
 * renumbering a line means changing both edge tables and the view tables as well. Lines, and the
 * colours of cubes, are looked up by their number from 1, while the rows of the two edge tables
 * start at index 0.
 */
#include "boards/squared/tables.h"

#include <cctype>

#include "platform/colours.h"

namespace game::squared {

using namespace plat::colours;

const std::array<BoardLine, kLines + 1> linedots = {{
    {"", "", 0},
    {"F-L-3", "M-L-3", kRed},  // 1
    {"M-L-3", "B-L-3", kYellow},  // 2
    {"F-C-3", "M-C-3", kRed},  // 3
    {"M-C-3", "B-C-3", kYellow},  // 4
    {"F-R-3", "M-R-3", kBlack},  // 5
    {"M-R-3", "B-R-3", kGreen},  // 6
    {"B-C-3", "B-R-3", kGreen},  // 7
    {"M-C-3", "M-R-3", kGreen},  // 8
    {"F-C-3", "F-R-3", kBlack},  // 9
    {"B-L-3", "B-C-3", kYellow},  // 10
    {"M-L-3", "M-C-3", kYellow},  // 11
    {"F-L-3", "F-C-3", kRed},  // 12
    {"F-L-2", "M-L-2", kRed},  // 13
    {"M-L-2", "B-L-2", kYellow},  // 14
    {"F-C-2", "M-C-2", kBlack},  // 15
    {"M-C-2", "B-C-2", kGreen},  // 16
    {"F-R-2", "M-R-2", kBlack},  // 17
    {"M-R-2", "B-R-2", kDarkGreen},  // 18
    {"B-C-2", "B-R-2", kDarkGreen},  // 19
    {"M-C-2", "M-R-2", kBlack},  // 20
    {"F-C-2", "F-R-2", kMagenta},  // 21
    {"B-L-2", "B-C-2", kYellow},  // 22
    {"M-L-2", "M-C-2", kRed},  // 23
    {"F-L-2", "F-C-2", kRed},  // 24
    {"F-L-1", "M-L-1", kCyan},  // 25
    {"M-L-1", "B-L-1", kWhite},  // 26
    {"F-C-1", "M-C-1", kCyan},  // 27
    {"M-C-1", "B-C-1", kWhite},  // 28
    {"F-R-1", "M-R-1", kMagenta},  // 29
    {"M-R-1", "B-R-1", kBlue},  // 30
    {"B-C-1", "B-R-1", kBlue},  // 31
    {"M-C-1", "M-R-1", kBlue},  // 32
    {"F-C-1", "F-R-1", kMagenta},  // 33
    {"B-L-1", "B-C-1", kWhite},  // 34
    {"M-L-1", "M-C-1", kWhite},  // 35
    {"F-L-1", "F-C-1", kCyan},  // 36
    {"F-L-3", "F-L-2", kRed},  // 37
    {"M-L-3", "M-L-2", kYellow},  // 38
    {"B-L-3", "B-L-2", kOchre},  // 39
    {"F-C-3", "F-C-2", kRed},  // 40
    {"M-C-3", "M-C-2", kBlack},  // 41
    {"B-C-3", "B-C-2", kYellow},  // 42
    {"F-R-3", "F-R-2", kBlack},  // 43
    {"M-R-3", "M-R-2", kBlack},  // 44
    {"B-R-3", "B-R-2", kGreen},  // 45
    {"F-L-2", "F-L-1", kCyan},  // 46
    {"M-L-2", "M-L-1", kWhite},  // 47
    {"B-L-2", "B-L-1", kWhite},  // 48
    {"F-C-2", "F-C-1", kCyan},  // 49
    {"M-C-2", "M-C-1", kMagenta},  // 50
    {"B-C-2", "B-C-1", kWhite},  // 51
    {"F-R-2", "F-R-1", kMagenta},  // 52
    {"M-R-2", "M-R-1", kMagenta},  // 53
    {"B-R-2", "B-R-1", kBlue},  // 54
}};

const std::array<std::array<int, 4>, kSquares> faceedges = {{
    {1, 11, 3, 12},  // 1
    {2, 10, 4, 11},  // 2
    {3, 8, 5, 9},  // 3
    {4, 7, 6, 8},  // 4
    {13, 23, 15, 24},  // 5
    {14, 22, 16, 23},  // 6
    {15, 20, 17, 21},  // 7
    {16, 19, 18, 20},  // 8
    {25, 35, 27, 36},  // 9
    {26, 34, 28, 35},  // 10
    {27, 32, 29, 33},  // 11
    {28, 31, 30, 32},  // 12
    {12, 40, 24, 37},  // 13
    {9, 43, 21, 40},  // 14
    {24, 49, 36, 46},  // 15
    {21, 52, 33, 49},  // 16
    {11, 41, 23, 38},  // 17
    {8, 44, 20, 41},  // 18
    {23, 50, 35, 47},  // 19
    {20, 53, 32, 50},  // 20
    {10, 42, 22, 39},  // 21
    {7, 45, 19, 42},  // 22
    {22, 51, 34, 48},  // 23
    {19, 54, 31, 51},  // 24
    {5, 44, 17, 43},  // 25
    {6, 45, 18, 44},  // 26
    {17, 53, 29, 52},  // 27
    {18, 54, 30, 53},  // 28
    {3, 41, 15, 40},  // 29
    {4, 42, 16, 41},  // 30
    {15, 50, 27, 49},  // 31
    {16, 51, 28, 50},  // 32
    {1, 38, 13, 37},  // 33
    {2, 39, 14, 38},  // 34
    {13, 47, 25, 46},  // 35
    {14, 48, 26, 47},  // 36
}};

// Cube c is at index c - 1. Its first four lines are those of square c and its last four those of
// square c + 4, in the same slot order, so an edit to squares 1 to 12 must be repeated here.
const std::array<std::array<int, 12>, kCubes> cubeedges = {{
    {1, 11, 3, 12, 37, 38, 40, 41, 13, 23, 15, 24},  // 1
    {2, 10, 4, 11, 38, 39, 41, 42, 14, 22, 16, 23},  // 2
    {3, 8, 5, 9, 40, 41, 43, 44, 15, 20, 17, 21},  // 3
    {4, 7, 6, 8, 41, 42, 44, 45, 16, 19, 18, 20},  // 4
    {13, 23, 15, 24, 46, 47, 49, 50, 25, 35, 27, 36},  // 5
    {14, 22, 16, 23, 47, 48, 50, 51, 26, 34, 28, 35},  // 6
    {15, 20, 17, 21, 49, 50, 52, 53, 27, 32, 29, 33},  // 7
    {16, 19, 18, 20, 50, 51, 53, 54, 28, 31, 30, 32},  // 8
}};

// Indexed by the cube number itself, unlike `cubeedges`; entry 0 is only padding.
const std::array<plat::Colour, kCubes + 1> cubecolours = {
    0,  // cubes 1..8:
    kRed, kYellow, kBlack, kGreen, kCyan, kWhite, kMagenta, kBlue,
};

std::string movecode(int line) {
  std::string code;
  for (const char* name : {linedots[static_cast<std::size_t>(line)].from, linedots[static_cast<std::size_t>(line)].to})
    for (const char* c = name; *c; ++c)
      if (*c != '-') code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return code;
}

LatticePoint latticePoint(const std::string& dotname) {
  const std::string layers = "FMB", columns = "LCR";
  return {static_cast<int>(layers.find(dotname[0])), static_cast<int>(columns.find(dotname[2])), dotname[4] - '1'};
}

}  // namespace game::squared
