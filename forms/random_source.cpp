#include "forms/random_source.h"

#include <chrono>

namespace forms {

void ClockRandom::Reseed()
{
    // Nanoseconds, so that two placements within one key-down get different seeds.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    engine_.seed(
        static_cast<std::mt19937::result_type>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double ClockRandom::Next()
{
    // A 32-bit draw over 2^32 never reaches 1.
    return engine_() / 4294967296.0;
}

} // namespace forms
