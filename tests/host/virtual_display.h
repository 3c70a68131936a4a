#pragma once
// A virtual X server for the tests that need a real display: started on a
// free display number, stopped when the tests are done.  Each test program
// run has its own, so that runs side by side never share a screen.
#include <string>

#include <sys/types.h>

namespace game::testing {

class VirtualDisplay {
 public:
  // Starts Xvfb on a display number it finds free; on failure, reason()
  // says why and no server runs.
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool running() const { return pid_ > 0; }
  const std::string& name() const { return name_; }  // such as ":3"
  const std::string& reason() const { return reason_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string reason_;
};

// The one display of the test program, made by main.
VirtualDisplay& display();

// Whether a program is on the PATH.
bool onPath(const std::string& program);

}  // namespace game::testing
