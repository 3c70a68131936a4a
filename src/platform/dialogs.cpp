/*
 * Decodes a packed style number into a message box request, and turns the request's default
 * button, which is only a position, into an answer by looking it up in a left-to-right list for
 * the button set.
 */
#include "platform/dialogs.h"

#include <vector>

namespace plat {

namespace {
// Never returns an empty list; defaultAnswer() relies on this when it falls back to front().
std::vector<Answer> answersOf(Buttons b) {
  switch (b) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
  }
  return {Answer::Ok};
}
}  // namespace

MessageBoxRequest MessageBoxRequest::fromStyle(std::string text, int style, std::string title) {
  MessageBoxRequest r;
  r.text = std::move(text);
  r.title = std::move(title);
  const int buttons = style & 0x7;
  // The mask also lets 6 and 7 through, which name no button set, so they become a plain OK box.
  r.buttons = buttons <= 5 ? static_cast<Buttons>(buttons) : Buttons::Ok;
  switch (style & 0x70) {
    case 16: r.icon = Icon::Critical; break;
    case 32: r.icon = Icon::Question; break;
    case 48: r.icon = Icon::Exclamation; break;
    case 64: r.icon = Icon::Information; break;
    default: r.icon = Icon::None; break;
  }
  // Gives 1 to 4. Style 547 is 512 + 32 + 3: Yes, No and Cancel, the question icon, and button 3,
  // so Cancel. No set has a fourth button, and defaultAnswer() then takes the first.
  r.defaultButton = ((style & 0x300) >> 8) + 1;
  return r;
}

Answer MessageBoxRequest::defaultAnswer() const {
  const auto answers = answersOf(buttons);
  const int i = defaultButton - 1;
  return i >= 0 && i < static_cast<int>(answers.size()) ? answers[i] : answers.front();
}

const char* answerName(Answer a) {
  switch (a) {
    case Answer::Ok: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Abort: return "Abort";
    case Answer::Retry: return "Retry";
    case Answer::Ignore: return "Ignore";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
  }
  return "?";
}

}  // namespace plat
