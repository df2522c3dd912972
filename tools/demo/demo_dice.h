#pragma once

#include <cstdint>
#include <random>

namespace vantrel::demo {

// Seeded draws that come out the same on every platform: the engine's output
// is fixed by the standard, unlike the library's distributions.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    // An integer from lo to hi, both included.
    int between(int lo, int hi) { return lo + int(engine_() % std::uint32_t(hi - lo + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

private:
    std::mt19937 engine_;
};

}  // namespace vantrel::demo
