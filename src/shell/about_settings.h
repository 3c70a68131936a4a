#pragma once
// The about box's credit and contact lines and its two web pages.  They are
// ours to choose, so they live here, in one place.
namespace game::about_settings {

// The game's designers, shown in parentheses under the credit line.
inline constexpr const char* kDesignerPage = "https://example.org";
inline constexpr const char* kDesignerCredit = "Game design by the Dovrel team";

// The makers: a notice, a postal address, an e-mail line and the web site.
inline constexpr const char* kMakerNotice = "A free game by the Dovrel team.";
inline constexpr const char* kMakerAddress = "Dovrel team, Example Street 1, Example Town";
inline constexpr const char* kMakerEmail = "e-mail: team@example.org";
inline constexpr const char* kMakerPage = "https://example.org/dovrel";

}  // namespace game::about_settings
