/*
 * Makes repeatable noise by mixing blurred blotches with raw grain, both drawn from one seeded
 * generator. Blurring narrows the range of values, so stretch spreads them over 0 to 1000 before
 * the mix and again after it.
 */
#include "pixels.h"

#include <algorithm>
#include <random>

namespace {

// One 3 x 3 box blur that wraps at the edges, so tiles stay seamless.
std::vector<int> blur(const std::vector<int> &v, int w, int h)
{
    std::vector<int> out(v.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            // Adding h and w keeps a step to -1 from giving a negative remainder.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += v[((y + dy + h) % h) * w + (x + dx + w) % w];
            out[y * w + x] = sum / 9;
        }
    }
    return out;
}

// The list must not be empty. In a flat one the span is held at 1, and all values become 0.
void stretch(std::vector<int> &v)
{
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    // Copied out, because the loop overwrites the element that lo points to.
    const int low = *lo;
    const int span = std::max(1, *hi - low);
    for (int &x : v)
        x = (x - low) * 1000 / span;
}

} // namespace

std::vector<int> mottle(int width, int height, unsigned seed, int smoothing, int grainPercent)
{
    std::mt19937 rng(seed);
    std::vector<int> blobs(width * height);
    std::vector<int> grain(width * height);
    for (int &x : blobs)
        x = int(rng() % 1001);
    for (int &x : grain)
        x = int(rng() % 1001);
    for (int i = 0; i < smoothing; ++i)
        blobs = blur(blobs, width, height);
    stretch(blobs);
    std::vector<int> out(blobs.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (blobs[i] * (100 - grainPercent) + grain[i] * grainPercent) / 100;
    stretch(out);
    return out;
}
