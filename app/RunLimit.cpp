#include "app/RunLimit.h"

namespace {

// Game time is a sum of float frame steps; 180 steps of 1/60 s may land a hair under 3 s, and
// "--seconds 3" must not cost an extra frame for it.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

bool RunLimit::Reached(std::int64_t framesRun, double gameTime) const {
    return (m_Frames && framesRun >= *m_Frames) ||
           (m_Seconds && gameTime >= *m_Seconds - kTimeTolerance);
}
