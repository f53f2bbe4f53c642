#pragma once

#include <cstdint>
#include <random>

namespace orvane {

class Clock;

// Uniform integers below a bound, re-seedable from the clock or with a fixed seed.
class UniformRandom {
public:
    explicit UniformRandom(std::uint64_t seed = 0) : m_engine(seed) {}

    void seed(std::uint64_t value) { m_engine.seed(value); }
    void reseedFromClock(const Clock &clock);
    // 0 <= result < bound; 0 when bound <= 0.
    int below(int bound);

private:
    std::mt19937_64 m_engine;
};

} // namespace orvane
