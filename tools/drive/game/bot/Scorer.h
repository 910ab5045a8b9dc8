#pragma once

#include "shell/Prelude.h"

#include <iosfwd>

namespace Drive {

// Counts what happens in each level, and prints a line when it ends.
class Scorer final : public Base::Object {
public:
    explicit Scorer(std::ostream& output) : m_output(output) {}

    void Listen();

private:
    void OnLevelEnd(bool win);

    std::ostream& m_output;
    int m_hitPointsLost = 0; // shells included
    int m_kills = 0;
    float m_firstKill = 0; // seconds into the level
    int64_t m_damage = 0;
    size_t m_largestCrowd = 0;
};

} // namespace Drive
