#pragma once
// Message boxes and input boxes as the game asks for them.
#include <optional>
#include <string>

namespace plat {

inline constexpr const char* kAppTitle = "Dovrel 2006 - 2D 3D 4D";

enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxRequest {
  std::string text;
  std::string title = kAppTitle;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  int defaultButton = 1;  // 1..3, counted from the left

  // From the classic style number (buttons + icon + default button), such as
  // 292 for Yes and No, the question icon and No as the default.
  static MessageBoxRequest fromStyle(std::string text, int style, std::string title = kAppTitle);
  // The answer that Enter gives: the default button's.
  Answer defaultAnswer() const;
};

struct InputBoxRequest {
  std::string prompt;
  std::string title = kAppTitle;
  std::string defaultText;
};

const char* answerName(Answer a);

}  // namespace plat
