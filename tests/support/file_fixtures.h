#pragma once
// Bad files for the tests of file reading and writing: pipes, links,
// devices, files and folders without permission, made in a test's folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace game::testing {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

inline bool makePipe(const std::filesystem::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }

inline void setMode(const std::filesystem::path& p, std::filesystem::perms perms) {
  std::filesystem::permissions(p, perms, std::filesystem::perm_options::replace);
}

// Whether taking away permissions stops this process, which it does not
// when the tests run with the rights of the superuser.
inline bool permissionsBind(const std::filesystem::path& folder) {
  const auto probe = folder / ".permission-probe";
  writeBytes(probe, "x");
  setMode(probe, std::filesystem::perms::none);
  const int fd = ::open(probe.c_str(), O_RDONLY);
  if (fd >= 0) ::close(fd);
  std::filesystem::remove(probe);
  return fd < 0;
}

// Gives a folder's tree back its permissions, so that it can be removed.
inline void restorePermissions(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    if (e.is_symlink(ec)) continue;
    if (e.is_directory(ec))
      restorePermissions(e.path());
    else if (e.is_regular_file(ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add, ec);
  }
}

// The entries of a folder, to show that nothing was left behind.
inline int entriesIn(const std::filesystem::path& folder) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// A fresh folder of a test's own, removed with all it holds.
struct TempFolder {
  std::filesystem::path dir;
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dovrel-files-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("no temporary folder");
    dir = tmpl;
  }
  ~TempFolder() {
    restorePermissions(dir);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string at(const std::string& name) const { return (dir / name).string(); }
};

}  // namespace game::testing
