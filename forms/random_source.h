#pragma once

#include <random>

namespace forms {

// Uniform values in [0, 1). The game reseeds from the clock; tests script draws.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    virtual double Next() = 0;
};

class ClockRandom : public RandomSource
{
public:
    void Reseed() override;
    double Next() override;

private:
    std::mt19937 engine_;
};

} // namespace forms
