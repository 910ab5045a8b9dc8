#pragma once

#include "base/Object.h"
#include "engine/Prefetch.h"
#include "engine/scene/Behaviour.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Velmora {

// One of GameDriver's callback lists. Entries run in the order of registration and may stand in it more than once.
// An entry that is an Object is held weakly, and dropped if it dies without leaving; any other must leave in time.
template <class Callback>
class UpdateList {
public:
    // Asks memory for what a call will read beyond its callback's own lines. It may read the callback, which lives
    // while it is asked, and changes nothing; what it reads outside the lines that the walk has asked for is a wait of
    // its own.
    using AskAhead = void (*)(const Callback& callback);

    // Appends, or removes the first copy if there is one. A callback appended with `alsoRead` has the walk ask ahead
    // for the first two lines of that block too: one that its call reads in every walk besides the callback and its
    // scene object, such as a component that it holds for its whole life. It is only prefetched, which reads nothing,
    // so it may go before the callback does. `callbackLines`, one or two, is how many of the callback's lines the walk
    // asks for (see PrefetchCall): a class whose update reads all that it needs of itself in the first asks for no
    // more.
    void Register(Callback& callback, bool add, const void* alsoRead = nullptr, uint8_t callbackLines = 2)
    {
        if (add) {
            const Base::Object* object = Base::ObjectOf(&callback);
            const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(object);
            m_entries.push_back({&callback, Base::Lifeline(object), behaviour ? behaviour->OwnerIfAny() : nullptr,
                                 alsoRead, nullptr, callbackLines});
            return;
        }
        const auto found = std::find_if(m_entries.begin(), m_entries.end(), Holds(callback));
        if (found != m_entries.end())
            m_entries.erase(found);
    }

    // Appends a callback whose scene object the walk does not ask for: `askAhead` asks for what the call reads beyond
    // the callback's own lines, the object too if the call reads it. The walk calls `askAhead` a few turns before the
    // callback, when the callback's lines have come, so that a block that the call reaches through a pointer that it
    // holds is on its way too, even if the pointer has just changed. It leaves the list as any entry does.
    void RegisterAskingAhead(Callback& callback, AskAhead askAhead)
    {
        m_entries.push_back({&callback, Base::Lifeline(Base::ObjectOf(&callback)), nullptr, nullptr, askAhead, 2});
    }

    // Removes a callback that stands in the list at most once, which makes its first copy its last. The search starts
    // from the back, where the short-lived entries stand, behind the thousands that stay for a whole battle.
    void RemoveSole(Callback& callback)
    {
        const auto found = std::find_if(m_entries.rbegin(), m_entries.rend(), Holds(callback));
        if (found != m_entries.rend())
            m_entries.erase(std::next(found).base());
    }

    // Walks the live list by index. So an entry appended meanwhile runs in this walk, and a removal at or before the
    // cursor makes the next entry sit this walk out.
    template <class Call>
    void Walk(Call call)
    {
        for (size_t index = 0; index < m_entries.size();) {
            const size_t size = m_entries.size();
            // The lifeline's record first, so that asking it whether the object lives does not wait.
            if (const size_t latest = index + 2 * Engine::PrefetchDistance; latest < size)
                m_entries[latest].life.Prefetch();
            if (const size_t later = index + Engine::PrefetchDistance; later < size)
                PrefetchCall(m_entries[later]);
            if (const size_t sooner = index + Engine::PrefetchDistance / 2; sooner < size) {
                const Entry& ahead = m_entries[sooner];
                Engine::Prefetch(ahead.owner);
                if (ahead.alsoRead)
                    PrefetchTwoLines(ahead.alsoRead);
                // Only a callback that is still there may be read. One that lives now keeps its memory until the
                // release queue is drained after the frame, even if it dies before its turn.
                if (ahead.askAhead && !ahead.life.IsCut())
                    ahead.askAhead(*ahead.callback);
            }
            if (m_entries[index].life.IsCut())
                m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
            else
                call(*m_entries[index++].callback);
        }
    }

private:
    struct Entry {
        Callback* callback;
        Base::Lifeline life;
        // The scene object of a behaviour, which nearly every update reads. It is only ever prefetched, which reads
        // nothing, so it may outlive its object.
        const Engine::SceneObject* owner;
        const void* alsoRead;
        AskAhead askAhead;
        uint8_t callbackLines;
    };

    // A dead entry may have had this address before.
    static auto Holds(const Callback& callback)
    {
        return [&callback](const Entry& entry) { return entry.callback == &callback && !entry.life.IsCut(); };
    }

    // The lines that a call reads of its callback: the interface's table pointer, and the fields behind it, where a
    // class that is updated in every frame keeps what its update reads. The address is the entry's own, so nothing
    // is read to find it, and the lines before it, which hold the object's and the behaviour's bookkeeping, are
    // left alone.
    static void PrefetchCall(const Entry& entry)
    {
        if (entry.callbackLines == 1)
            PrefetchLine(entry.callback);
        else
            PrefetchTwoLines(entry.callback);
    }

    static void PrefetchLine(const void* block)
    {
        __builtin_prefetch(block);
        // As in Engine::PrefetchBytes: or g++ finds that the call has no effect, and drops it.
        asm volatile("");
    }

    static void PrefetchTwoLines(const void* block)
    {
        constexpr size_t CacheLine = 64;
        const auto* first = static_cast<const char*>(block);
        __builtin_prefetch(first);
        __builtin_prefetch(first + CacheLine);
        asm volatile("");
    }

    std::vector<Entry> m_entries;
};

} // namespace Velmora
