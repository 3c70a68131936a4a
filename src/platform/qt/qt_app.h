#pragma once
// The one QApplication of a process.

namespace plat::qt {

// Creates the application object on first use (tests call it from main).
void ensureApplication(int& argc, char** argv);

}  // namespace plat::qt
