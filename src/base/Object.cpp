/*
 * Holds back the deletion of Objects and tells Lifelines when one is gone. Dropping the last Ref
 * only queues the object; DrainReleaseQueue later deletes it if its count is still zero. The first
 * Lifeline tied to an object gives it an anchor, which returns to a shared pool on destruction.
 */
#include "base/Object.h"

#include <deque>
#include <vector>

namespace Base {
namespace {

struct Registry {
    std::vector<const Object*> releaseQueue;
    // A deque, since growing at its end leaves the anchors that Lifelines point at in place.
    std::deque<Detail::Anchor> anchors;
    std::vector<Detail::Anchor*> freeAnchors;
    uint64_t lastSerial = 0;
    size_t liveCount = 0;
    int expectedBirths = 0;
};

// Never destroyed: static Refs are dropped at exit in no particular order.
Registry& TheRegistry()
{
    static auto* registry = new Registry;
    return *registry;
}

} // namespace

Detail::Birth::Birth() : m_before(TheRegistry().expectedBirths++) {}

Detail::Birth::~Birth()
{
    // Restoring also covers an Object constructor that never ran: if allocation throws, 1 goes
    // back to 0.
    TheRegistry().expectedBirths = m_before;
}

void Detail::FailOnEmpty(const char* holder)
{
    Fail("empty reference in {}", holder);
}

Object::Object() : m_serial(++TheRegistry().lastSerial)
{
    Registry& registry = TheRegistry();
    if (registry.expectedBirths == 0)
        Fail("an Object must be made by Make<T>()");
    --registry.expectedBirths;
    ++registry.liveCount;
}

Object::~Object()
{
    DropAnchor();
    --TheRegistry().liveCount;
}

void Object::MarkDestroyed()
{
    m_destroyed = true;
    DropAnchor();
}

void Object::DropAnchor()
{
    if (!m_anchor)
        return;
    *m_anchor = {};
    // Serial 0 matches no tied Lifeline, and the next holder writes a new serial, so old Lifelines
    // stay cut.
    TheRegistry().freeAnchors.push_back(std::exchange(m_anchor, nullptr));
}

void Object::QueueForRelease() const
{
    if (!std::exchange(m_queued, true))
        TheRegistry().releaseQueue.push_back(this);
}

void Object::DrainReleaseQueue()
{
    // By index: a destructor drops Refs, which lengthens the queue.
    std::vector<const Object*>& queue = TheRegistry().releaseQueue;
    for (size_t i = 0; i < queue.size(); ++i) {
        auto* object = const_cast<Object*>(queue[i]);
        if (object->m_refCount > 0) {
            // A Ref was taken after queueing; without this reset the next drop to zero would not
            // queue it.
            object->m_queued = false;
            continue;
        }
        // It stays marked as queued, so a Ref that its destructor takes in passing cannot queue it again.
        object->MarkDestroyed();
        delete object;
    }
    queue.clear();
}

size_t Object::LiveCount()
{
    return TheRegistry().liveCount;
}

Lifeline::Lifeline(const Object* object)
{
    if (!object)
        return;
    m_serial = object->m_serial;
    // A destroyed object gets no new anchor, so its Lifeline keeps the serial but reads as cut.
    if (!object->m_anchor && !object->m_destroyed) {
        Registry& registry = TheRegistry();
        if (registry.freeAnchors.empty())
            registry.freeAnchors.push_back(&registry.anchors.emplace_back());
        object->m_anchor = registry.freeAnchors.back();
        registry.freeAnchors.pop_back();
        *object->m_anchor = {m_serial, object};
    }
    m_anchor = object->m_anchor;
}

} // namespace Base
