/*
 * Words the status line after a move and does arithmetic on numbers kept in label captions. A
 * caption is the store itself: adding to it means parsing the text, summing and writing it back.
 */
#include "boards/rules/status_texts.h"

#include <cctype>
#include <cstdlib>

namespace game::rules {

std::string noScoreText(Side toMove) { return std::string("No score    ") + sideName(toMove) + "'s turn."; }

std::string scoreText(int n, int mode, Side scorer, Side next) {
  switch (n) {
    case 1:
      // In Tworel a single box does not earn another go, so the next side is named instead of the
      // scorer.
      if (mode == kTworel) return std::string(" Score!      ") + sideName(next) + "'s turn now.";
      return std::string(" Score!      ") + sideName(scorer) + " goes again.";
    case 2: return "  Double score!      Two cool!";
    case 3: return "  Triple score!      Awesome!";
    default: return " Quadruple score!   Killer move!";
  }
}

// Two boxes give 3000 * 2 - 2000 = 4000; zero or fewer give nothing.
long pointsFor(int n) { return n > 0 ? 3000L * n - 2000L : 0; }

long captionNumber(const std::string& caption) {
  std::size_t i = 0;
  while (i < caption.size() && std::isspace(static_cast<unsigned char>(caption[i]))) ++i;
  bool negative = false;
  if (i < caption.size() && (caption[i] == '-' || caption[i] == '+')) negative = caption[i++] == '-';
  long value = 0;
  bool any = false;
  // Reading stops at the first character that is not a digit.
  for (; i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i])); ++i) {
    value = value * 10 + (caption[i] - '0');
    any = true;
  }
  if (!any) return 0;
  return negative ? -value : value;
}

void addToCaption(plat::Label& label, long n) { label.setCaption(std::to_string(captionNumber(label.caption()) + n)); }

}  // namespace game::rules
