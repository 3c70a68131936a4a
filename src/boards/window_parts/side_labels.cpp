/*
 * Turns a board's list of places into labels. For each place, propsOf picks the text, colours and
 * font by the kind of label, the place supplies the name and rectangle, and the finished label's
 * address goes back to the board. The small helpers hold what the Blue and Red versions of a label
 * have in common.
 */
#include "boards/window_parts/side_labels.h"

namespace game::window_parts {

using namespace plat::colours;

namespace {

// Only the caption "BLUE:" has this colour; the figure that belongs to it is kBlue.
constexpr plat::Colour kBluePointsCaption = 0x00008000;

plat::Label::Props plate(const char* caption, plat::Colour back) { return {.caption = caption, .foreColor = kWhite, .backColor = back}; }

plat::Label::Props score(plat::Colour colour, const SideLabelLook& look) {
  return {.caption = "0", .foreColor = colour, .backColor = kPaleGrey, .font = plat::sansBold(look.scoreSize), .align = plat::Align::Right, .border = true};
}

// Only Blue's marker starts visible, so a new window shows Blue to move. The alignment is looked
// up per side because a board may align the two differently.
plat::Label::Props marker(rules::Side side, const SideLabelLook& look) {
  return {.caption = "Your turn",
          .foreColor = look.markerColour,
          .backColor = kPaleGrey,
          .align = look.markerAlign[side],
          .border = true,
          .visible = side == rules::Side::Blue};
}

plat::Label::Props pointsBox(const char* caption, plat::Colour colour) {
  return {.caption = caption, .foreColor = colour, .backColor = kPaleGrey, .border = true};
}

plat::Label::Props points(plat::Colour colour) { return {.caption = "0", .foreColor = colour, .backColor = kPaleGrey}; }

// The status line and the mode label: blue text, centred in a box.
plat::Label::Props boxedText(const char* caption, plat::Colour back, const SideLabelLook& look) {
  return {.caption = caption, .foreColor = kBlue, .backColor = back, .font = plat::sansBold(look.textSize), .align = plat::Align::Centre, .border = true};
}

// The rectangle is left unset here; addSideLabels must fill it in before the label is added.
plat::Label::Props propsOf(SideLabel which, const SideLabelLook& look) {
  switch (which) {
    case SideLabel::BluePlate: return plate(" Player 1:", kBlue);
    case SideLabel::RedPlate: return plate(" Player 2:", kRed);
    case SideLabel::BlueScore: return score(kBlue, look);
    case SideLabel::RedScore: return score(kRed, look);
    case SideLabel::BlueMarker: return marker(rules::Side::Blue, look);
    case SideLabel::RedMarker: return marker(rules::Side::Red, look);
    case SideLabel::BluePointsBox: return pointsBox("BLUE:", kBluePointsCaption);
    case SideLabel::RedPointsBox: return pointsBox("RED:", look.redBoxColour);
    case SideLabel::BluePoints: return points(kBlue);
    case SideLabel::RedPoints: return points(kRust);
    case SideLabel::Status: return boxedText(look.statusText, kSilver, look);
    case SideLabel::Mode: return boxedText("Game = Nurel", kMagenta, look);
  }
  // Reached only by a value outside the enumeration, since every enumerator returns above.
  return {};
}

}  // namespace

void addSideLabels(plat::Form& w, std::span<const SideLabelPlace> places, const SideLabelLook& look) {
  for (const SideLabelPlace& p : places) {
    plat::Label::Props props = propsOf(p.which, look);
    props.rect = p.rect;
    plat::Label& label = w.add<plat::Label>(p.name, std::move(props));
    // A null `keep` means the board wants no pointer, as with the name plates in the header row.
    if (p.keep) *p.keep = &label;
  }
}

}  // namespace game::window_parts
