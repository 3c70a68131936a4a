#pragma once
// The Squared board's values for the shared rules.
#include "boards/rules/profile.h"

namespace dovrel::squared {

const rules::BoardProfile& squaredProfile();

}  // namespace dovrel::squared
