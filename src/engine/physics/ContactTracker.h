#pragma once

#include "engine/physics/Collider.h"

#include <utility>
#include <vector>

namespace Engine {

// Turns the pairs that touch in each step into enter, stay and exit calls. Exits come first, then the rest by the time
// within the step at which they touched; ties go by the order in which the colliders were enabled.
class ContactTracker {
public:
    enum class Kind : uint8_t { Trigger, Collision, Push };

    // `time` is the share of the step, 0 to 1.
    void Touch(Collider& a, Collider& b, Kind kind, float time);
    // Ends the step: tells both sides of each pair what has changed since the last one.
    void Deliver();

private:
    enum class Change : uint8_t { Enter, Stay, Exit };

    struct Pair {
        // The colliders' tickets, lower first. A pair whose ticket has run out is dropped.
        std::pair<uint64_t, uint64_t> tickets;
        Weak<Collider> first;
        Weak<Collider> second;
        Kind kind;
        float time;

        bool IsValid() const;
    };

    struct Report {
        const Pair* pair;
        Change change;
    };

    void CollectReports();
    static void Tell(const Report& report, Collider& own, Collider& other);
    // For a pair that is valid.
    static void TellObject(const Report& report, SceneObject& object, Collider& other);

    std::vector<Pair> m_touching;
    std::vector<Pair> m_touched; // in the last step, by ticket
    std::vector<Report> m_reports;
};

} // namespace Engine
