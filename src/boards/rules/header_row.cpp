/*
 * Builds the row of labels at the top of a board window: a name tag, a score and a turn marker for
 * each player, with the status line between the two groups. addHeaderRow creates them on the form
 * and stores pointers to the scores, markers and status line in `controls`, through which the
 * engine and New later write to them.
 */
#include "boards/rules/header_row.h"

#include "platform/colours.h"

namespace game::rules {

using namespace plat::colours;

namespace {

plat::Font sans(double size, bool bold) { return plat::Font{"MS Sans Serif", size, bold, false, false}; }

// The caption has to start as a number, since the rules add to it and read it back as one.
plat::Label& addScore(plat::Form& w, plat::Name name, plat::Twips left, plat::Colour colour) {
  return w.add<plat::Label>(std::move(name), {.rect = {left, 120, 735, 495},
                                              .caption = "0",
                                              .foreColor = colour,
                                              .backColor = kPaleGrey,
                                              .font = sans(24, true),
                                              .align = plat::Align::Right,
                                              .border = true});
}

// The marker sits under the name tag: the tag ends at 120 + 225 = 345, the marker starts at 360
// and ends at 615, level with the bottom of the score (120 + 495).
plat::Label& addMarker(plat::Form& w, int index, plat::Twips left, bool shown) {
  return w.add<plat::Label>(plat::Name("Label4", index), {.rect = {left, 360, 855, 255},
                                                          .caption = "Your turn",
                                                          .foreColor = kPurple,
                                                          .backColor = kPaleGrey,
                                                          .border = true,
                                                          .visible = shown});
}

}  // namespace

void addHeaderRow(plat::Form& w, BoardControls& controls, const std::string& openingText) {
  w.add<plat::Label>(plat::Name("play", 1), {.rect = {120, 120, 855, 225}, .caption = " Player 1:", .foreColor = kWhite, .backColor = kBlue});
  controls.scores.blue = &addScore(w, plat::Name("Label5", 0), 1080, kBlue);
  // Blue's marker has index 1 and Red's 0, the reverse of the codes in `tomove`. Blue's starts
  // visible because Blue is to move in a fresh state.
  controls.turnMarkers.blue = &addMarker(w, 1, 120, true);
  controls.status = &w.add<plat::Label>("Label33", {.rect = {2880, 120, 3855, 375},
                                                    .caption = openingText,
                                                    .foreColor = kBlueStatus,
                                                    .backColor = kSilver,
                                                    .font = sans(9.75, true),
                                                    .align = plat::Align::Centre,
                                                    .border = true});
  w.add<plat::Label>(plat::Name("play", 2), {.rect = {8280, 120, 855, 225}, .caption = " Player 2:", .foreColor = kWhite, .backColor = kRed});
  // Red's group is Blue's moved 8160 twips to the right: 120 becomes 8280 and 1080 becomes 9240.
  controls.scores.red = &addScore(w, "Label6", 9240, kRed);
  controls.turnMarkers.red = &addMarker(w, 0, 8280, false);
}

}  // namespace game::rules
