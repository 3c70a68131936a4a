#pragma once
// A control array: members of one name told apart by their index.  Indexes
// may start at 0 or 1 and may leave gaps; asking for a missing member is a
// programming error.
#include <map>
#include <stdexcept>
#include <string>

namespace plat {

template <class T>
class ControlArray {
 public:
  ControlArray() = default;
  explicit ControlArray(std::string name) : name_(std::move(name)) {}

  void add(int index, T& member) { members_[index] = &member; }
  bool contains(int index) const { return members_.count(index) != 0; }
  T& operator[](int index) const {
    auto it = members_.find(index);
    if (it == members_.end())
      throw std::logic_error("no control " + name_ + "(" + std::to_string(index) + ")");
    return *it->second;
  }
  int count() const { return static_cast<int>(members_.size()); }
  int lowerBound() const { return members_.empty() ? 0 : members_.begin()->first; }
  int upperBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
  void clear() { members_.clear(); }
  const std::string& name() const { return name_; }

  // Iterates in index order over (index, T*) pairs.
  auto begin() const { return members_.begin(); }
  auto end() const { return members_.end(); }

 private:
  std::string name_;
  std::map<int, T*> members_;
};

}  // namespace plat
