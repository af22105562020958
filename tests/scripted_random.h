#pragma once

#include "forms/random_source.h"

#include <deque>
#include <random>
#include <vector>

// Draws from a script; once the script runs out, from a fixed-seed engine, so
// that a test never hangs. Counts the reseeds and every value it gave.
class ScriptedRandom : public forms::RandomSource
{
public:
    // The value whose draw lands on `cell`.
    static double ForCell(int cell) { return (cell + 0.5) / 400.0; }

    void Script(std::initializer_list<int> cells)
    {
        for (int cell : cells)
            script.push_back(ForCell(cell));
    }

    void Reseed() override { ++reseeds; }

    double Next() override
    {
        double value;
        if (script.empty()) {
            value = fallback() / 4294967296.0;
            ++unscripted;
        } else {
            value = script.front();
            script.pop_front();
        }
        drawn.push_back(static_cast<int>(value * 400));
        return value;
    }

    std::deque<double> script;
    std::vector<int> drawn;
    int reseeds = 0;
    int unscripted = 0;

private:
    std::mt19937 fallback{12345};
};
