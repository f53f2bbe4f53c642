/*
 * Draws uniform integers from a 64-bit Mersenne Twister, seeded with a fixed value or with the
 * clock's milliseconds since the epoch.
 */
#include "platform/UniformRandom.h"

#include "platform/Clock.h"

namespace orvane {

void UniformRandom::reseedFromClock(const Clock &clock)
{
    m_engine.seed(static_cast<std::uint64_t>(clock.msecsSinceEpoch()));
}

int UniformRandom::below(int bound)
{
    if (bound <= 0)
        return 0;
    std::uniform_int_distribution<int> dist(0, bound - 1);
    return dist(m_engine);
}

} // namespace orvane
