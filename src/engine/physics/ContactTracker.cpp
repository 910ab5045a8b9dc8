/*
 * Compares the pairs that touch in this step with those of the last and tells listeners on both
 * sides what changed. Touch gathers pairs; Deliver then merges them into reports, calls the
 * listeners and keeps the pairs for the next comparison. Pairs are matched by ticket, so a
 * collider that was disabled or changed layer counts as new, and its old pair ends untold.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

bool ContactTracker::Pair::IsValid() const
{
    // A disabled collider's ticket is 0 and a re-enabled one's is new, so neither matches the
    // stored one.
    return first && second && first->Ticket() == tickets.first && second->Ticket() == tickets.second;
}

void ContactTracker::Touch(Collider& a, Collider& b, Kind kind, float time)
{
    // Tickets 7 and 3 are stored as {3, 7} whichever comes first, so the pair is found again next
    // step.
    const uint64_t ticketA = a.Ticket();
    const uint64_t ticketB = b.Ticket();
    Collider& first = ticketA < ticketB ? a : b;
    Collider& second = ticketA < ticketB ? b : a;
    m_touching.push_back({{std::min(ticketA, ticketB), std::max(ticketA, ticketB)}, &first, &second, kind, time});
}

void ContactTracker::Deliver()
{
    CollectReports();
    for (const Report& report : m_reports) {
        const Pair& pair = *report.pair;
        // Asked before each side, since the first may release either.
        if (pair.IsValid()) {
            Tell(report, *pair.first, *pair.second);
        }
        if (pair.IsValid()) {
            Tell(report, *pair.second, *pair.first);
        }
    }
    // Reports point into both lists, so these change only after the last call. The kept list is
    // already sorted, as the next merge needs.
    m_touched.swap(m_touching);
    m_touching.clear();
}

void ContactTracker::CollectReports()
{
    std::ranges::sort(m_touching, {}, &Pair::tickets);
    m_reports.clear();
    auto old = m_touched.begin();
    // With {1,2} and {3,4} before and {3,4} and {5,6} now, {1,2} exits, {5,6} enters, and {3,4}
    // stays only if it is a push.
    for (const Pair& pair : m_touching) {
        for (; old != m_touched.end() && old->tickets < pair.tickets; ++old) {
            m_reports.push_back({&*old, Change::Exit});
        }
        if (old == m_touched.end() || old->tickets != pair.tickets) {
            m_reports.push_back({&pair, Change::Enter});
            continue;
        }
        ++old;
        if (pair.kind == Kind::Push) {
            m_reports.push_back({&pair, Change::Stay});
        }
    }
    for (; old != m_touched.end(); ++old) {
        m_reports.push_back({&*old, Change::Exit});
    }
    std::ranges::sort(m_reports, {}, [](const Report& report) {
        // Times start at 0, so -1 puts exits first.
        return std::pair(report.change == Change::Exit ? -1 : report.pair->time, report.pair->tickets);
    });
}

void ContactTracker::Tell(const Report& report, Collider& own, Collider& other)
{
    RigidBody* body = own.Body();
    TellObject(report, own.Owner(), other);
    // A body on the collider's own object was already reached by the call above.
    if (body && report.pair->IsValid() && &body->Owner() != &own.Owner()) {
        TellObject(report, body->Owner(), other);
    }
}

void ContactTracker::TellObject(const Report& report, SceneObject& object, Collider& other)
{
    const bool isTrigger = report.pair->kind == Kind::Trigger;
    void (ContactListener::*callback)(Collider&) = &ContactListener::OnCollisionStay;
    if (report.change == Change::Enter) {
        callback = isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter;
    } else if (report.change == Change::Exit) {
        callback = isTrigger ? &ContactListener::OnTriggerExit : &ContactListener::OnCollisionExit;
    }
    // By index: a listener may add a behaviour. Only a listener can end the pair, so it is asked after each.
    for (size_t i = 0; i < object.Behaviours().size(); ++i) {
        if (auto* listener = object.Behaviours()[i]->As<ContactListener>()) {
            Guarded("a contact", [&] { (listener->*callback)(other); });
            if (!report.pair->IsValid()) {
                return;
            }
        }
    }
}

} // namespace Engine
