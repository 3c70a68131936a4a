#include "platform/random.h"

namespace plat {

double Random::next() {
  if (!scripted_.empty()) {
    const double v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // 53 random bits, so that the value is uniform and strictly below 1.
  const std::uint64_t hi = engine_() >> 5, lo = engine_() >> 6;
  return static_cast<double>(hi * 67108864ull + lo) / 9007199254740992.0;
}

int Random::pick(int count) {
  if (count <= 0) return 0;
  const int i = static_cast<int>(1 + next() * count);
  return i > count ? count : i;
}

}  // namespace plat
