#pragma once
// Uniform random numbers in [0, 1): seedable, and scriptable by tests.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace plat {

class Random {
 public:
  explicit Random(std::uint32_t seed = 20061) : engine_(seed) {}
  void seed(std::uint32_t s) { engine_.seed(s); }
  // The next numbers to hand out, before the generator takes over again.
  void script(const std::vector<double>& values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }
  std::size_t scriptedLeft() const { return scripted_.size(); }

  double next();
  // A choice among count candidates, 1..count: the whole part of 1 + r x count.
  int pick(int count);

 private:
  std::mt19937 engine_;
  std::deque<double> scripted_;
};

}  // namespace plat
