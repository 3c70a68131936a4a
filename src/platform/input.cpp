/*
 * Maps characters to key strokes and starts input events for a window. keyOfCharacter tries
 * letters, digits and control characters before its two tables, while both inputFor forms set just
 * type, form and generation and leave the other fields at their defaults.
 */
#include "platform/input.h"

#include "platform/events.h"
#include "platform/form.h"

namespace plat {

KeyStroke keyOfCharacter(char c) {
  if (c >= 'a' && c <= 'z') return {c - 'a' + 'A', 0};
  if (c >= 'A' && c <= 'Z') return {c, kShiftKey};
  if (c >= '0' && c <= '9') return {c, 0};
  switch (c) {
    case ' ': return {kKeySpace, 0};
    case '\t': return {kKeyTab, 0};
    case '\r':
    case '\n': return {kKeyReturn, 0};
    case '\b': return {kKeyBack, 0};
    case 27: return {kKeyEscape, 0};
    default: break;
  }
  // The keys of the punctuation, plain and with shift.
  struct Oem {
    char plain, shifted;
    int key;
  };
  static constexpr Oem kOem[] = {
      {';', ':', 186}, {'=', '+', 187}, {',', '<', 188}, {'-', '_', 189}, {'.', '>', 190}, {'/', '?', 191},
      {'`', '~', 192}, {'[', '{', 219}, {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222},
  };
  for (const Oem& o : kOem) {
    if (c == o.plain) return {o.key, 0};
    if (c == o.shifted) return {o.key, kShiftKey};
  }
  // A character's position here is its digit: '(' sits at 9, so it gives key '9' with shift.
  static constexpr char kShiftedDigits[] = ")!@#$%^&*(";
  // Stopping at 10 keeps the terminating zero out, so character 0 ends as key 0.
  for (int d = 0; d < 10; ++d)
    if (c == kShiftedDigits[d]) return {'0' + d, kShiftKey};
  return {};
}

InputEvent inputFor(Form& f, int generation, InputEvent::Type type) {
  InputEvent in;
  in.type = type;
  in.form = &f;
  in.generation = generation;
  return in;
}

// Takes the generation at the time of the call; a handler that may outlive this load passes the
// one it captured.
InputEvent inputFor(Form& f, InputEvent::Type type) { return inputFor(f, f.generation(), type); }

}  // namespace plat
