#include "boards/ourhouse/layout.h"

#include <array>

#include "boards/ourhouse/tables.h"

namespace game::ourhouse {

namespace {

// A few ends stop short of the line they meet, by up to four pixels; the
// drawing is kept as it was designed.
constexpr std::array<plat::Segment, kLines> kLineEnds = {{
    {{1200, 1800}, {5400, 1200}},  //  1 roof ridge
    {{5400, 1200}, {7800, 3000}},  //  2 roof, far slope
    {{2520, 3840}, {7800, 3000}},  //  3 eaves over the long wall
    {{2520, 3840}, {1200, 1800}},  //  4 roof, near slope
    {{2520, 3840}, {240, 3480}},   //  5 gable's foot
    {{240, 3480}, {720, 2160}},    //  6 gable, left side
    {{720, 2160}, {1200, 1800}},   //  7 chimney, foot
    {{720, 2160}, {720, 1080}},    //  8 chimney, left
    {{720, 1080}, {1200, 1080}},   //  9 chimney, top
    {{1200, 1080}, {1200, 1800}},  // 10 chimney, right
    {{240, 3480}, {240, 6840}},    // 11 gable wall, left edge
    {{2520, 3840}, {2520, 7440}},  // 12 the house's corner
    {{240, 6840}, {2520, 7440}},   // 13 gable wall, foot
    {{2520, 7440}, {7800, 6120}},  // 14 long wall, foot
    {{7800, 3000}, {7800, 6120}},  // 15 long wall, far edge
    {{4680, 6899}, {4680, 5400}},  // 16 door, left
    {{4680, 5400}, {5880, 5160}},  // 17 door, top
    {{5880, 5160}, {5880, 6600}},  // 18 door, right
    {{840, 6120}, {840, 5040}},    // 19 band, first divider
    {{1680, 6240}, {1680, 5160}},  // 20 band, second divider
    {{3480, 6240}, {3480, 5160}},  // 21 corner window, middle bar
    {{4320, 6120}, {4320, 5040}},  // 22 corner window, right
    {{240, 4920}, {2520, 5280}},   // 23 band, top
    {{240, 6000}, {2520, 6480}},   // 24 band, bottom
    {{2520, 5280}, {4320, 5040}},  // 25 corner window, top
    {{2520, 6480}, {4320, 6120}},  // 26 corner window, bottom
    {{6000, 5880}, {6000, 3840}},  // 27 far window, left
    {{6000, 3840}, {7800, 3520}},  // 28 far window, top
    {{6000, 5880}, {7800, 5400}},  // 29 far window, bottom
    {{6960, 4680}, {6960, 3680}},  // 30 far window, upper bar
    {{6960, 4685}, {7800, 4485}},  // 31 far window, right half of the cross bar
    {{6960, 4680}, {6960, 5640}},  // 32 far window, lower bar
    {{6000, 4920}, {6960, 4680}},  // 33 far window, left half of the cross bar
    {{5280, 5280}, {5280, 6720}},  // 34 door, between the leaves
}};

constexpr std::array<plat::Rect, kZones> kZoneRects = {{
    {1440, 1200, 3855, 615},   //  1
    {5520, 1080, 2055, 1815},  //  2
    {4440, 3000, 3255, 375},   //  3
    {1320, 1920, 1215, 1455},  //  4
    {360, 3480, 1935, 375},    //  5
    {360, 2280, 375, 1215},    //  6
    {800, 1800, 375, 375},     //  7
    {480, 1200, 300, 855},     //  8
    {780, 840, 375, 375},      //  9
    {1080, 1200, 255, 495},    // 10
    {120, 3600, 255, 3135},    // 11
    {2400, 3960, 255, 3375},   // 12
    {360, 6840, 1935, 735},    // 13
    {3000, 6840, 1575, 495},   // 14
    {7680, 3120, 255, 3015},   // 15
    {4560, 5400, 255, 1335},   // 16
    {4800, 5160, 975, 255},    // 17
    {5760, 4920, 150, 1575},   // 18
    {720, 5160, 255, 855},     // 19
    {1560, 5280, 255, 855},    // 20
    {3360, 5280, 255, 975},    // 21
    {4200, 5160, 255, 975},    // 22
    {360, 4800, 1095, 375},    // 23
    {360, 6000, 1095, 255},    // 24
    {2760, 5040, 975, 255},    // 25
    {2760, 6240, 855, 255},    // 26
    {5920, 3960, 255, 1815},   // 27
    {6600, 3480, 1095, 255},   // 28
    {6240, 5640, 855, 255},    // 29
    {6840, 3720, 255, 855},    // 30
    {7080, 4440, 615, 255},    // 31
    {6840, 4800, 255, 735},    // 32
    {6200, 4680, 615, 255},    // 33
    {5160, 5400, 255, 1215},   // 34
    {2640, 3360, 2895, 495},   // 35: line 3
    {1440, 4920, 975, 375},    // 36: line 23
    {1440, 6200, 855, 255},    // 37: line 24
    {3720, 4920, 735, 255},    // 38: line 25
    {3600, 6120, 735, 255},    // 39: line 26
    {6120, 3720, 735, 255},    // 40: line 28
    {6840, 5520, 735, 255},    // 41: line 29
    {4560, 6720, 975, 375},    // 42: line 14
    {5520, 6480, 1095, 375},   // 43: line 14
    {6360, 6120, 1455, 495},   // 44: line 14
}};

}  // namespace

plat::Segment lineEnds(int line) { return kLineEnds[static_cast<std::size_t>(line - 1)]; }

plat::Rect zoneRect(int zone) { return kZoneRects[static_cast<std::size_t>(zone - 1)]; }

}  // namespace game::ourhouse
