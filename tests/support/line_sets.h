#pragma once
// Sets of lines (or of any numbered things) as the tables' tests write them:
// a run of numbers, and the union of a few sets in ascending order.
#include <initializer_list>
#include <set>
#include <vector>

namespace game::testing {

// from, from + 1, ..., to.
inline std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

// Every number of the parts once, in ascending order.
inline std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::set<int> all;
  for (const auto& p : parts) all.insert(p.begin(), p.end());
  return {all.begin(), all.end()};
}

}  // namespace game::testing
