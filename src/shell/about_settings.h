#pragma once
// The about box's credit and contact lines and its two web pages.  They are
// ours to choose, so they live here, in one place.
namespace game::about_settings {

// Each line must fit its place at the design's font, with room to spare for
// a wider face: the contact lines end well before "View help" and "OK", and
// the web site line within its box (tests/shell/about_texts_test.cpp).

// The game's designers, shown in parentheses under the credit line.
inline constexpr const char* kDesignerPage = "https://example.org";
inline constexpr const char* kDesignerCredit = "Game design by the Dovrel team";

// The makers: a notice, a postal address, an e-mail line and the web site.
inline constexpr const char* kMakerNotice = "A free game by the Dovrel team.";
inline constexpr const char* kMakerAddress = "1 Example Street, Example Town";
inline constexpr const char* kMakerEmail = "e-mail: team@example.org";
inline constexpr const char* kMakerPage = "https://example.com";

}  // namespace game::about_settings
