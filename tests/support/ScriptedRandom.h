// A random source that replays a script of values, then repeats the last one.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Random.h"

class ScriptedRandom final : public IRandom {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> values = {}) : values_(std::move(values)) {}
    // Seeding never changes which values are replayed; it only stores the seed and counts the
    // calls, so a test can check what the code under test seeded with.
    void Seed(std::uint32_t seed) override {
        lastSeed = seed;
        ++seeds;
    }
    // Every call counts as a draw, even with an empty script (which yields 0). Once the script
    // runs out, the last value repeats, but values pushed later are still reached in order: with
    // {4, 7} the calls give 4, 7, 7, and after Push(9) the next call gives 9.
    std::uint32_t Next() override {
        ++draws;
        if (values_.empty())
            return 0;
        if (next_ < values_.size())
            return values_[next_++];
        return values_.back();
    }
    void Push(std::uint32_t v) { values_.push_back(v); }

    std::uint32_t lastSeed = 0;
    int seeds = 0;
    int draws = 0;

private:
    std::vector<std::uint32_t> values_;
    std::size_t next_ = 0;
};
