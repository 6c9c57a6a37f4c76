// The pseudo-random source of the game, passed in so that tests can script it.
#pragma once

#include <cstdint>
#include <random>

class IRandom {
public:
    virtual ~IRandom() = default;
    // Restarts the sequence from a seed (the game seeds with the calendar time in seconds).
    virtual void Seed(std::uint32_t seed) = 0;
    // The next non-negative integer, uniform over 0..2^31-1.
    virtual std::uint32_t Next() = 0;
};

// The generator the program uses: a 32-bit Mersenne Twister folded to 31 bits.
class MtRandom final : public IRandom {
public:
    explicit MtRandom(std::uint32_t seed = 0) : engine_(seed) {}
    void Seed(std::uint32_t seed) override { engine_.seed(seed); }
    std::uint32_t Next() override { return static_cast<std::uint32_t>(engine_() >> 1); }

private:
    std::mt19937 engine_;
};
