#pragma once

#include "framework/core/SingletonObj.h"
#include "shell/Prelude.h"
#include "shell/UpdateList.h"
#include "shell/Updates.h"

namespace Velmora {

// Runs the game's own time: four lists of callbacks, and the freeze that stops three of them while a screen covers
// the combat HUD. The freeze does not reach the engine, whose physics, animation and routines run on.
//
// GameEntry calls the Run methods from the engine's loop; a test without a scene may call them itself.
class GameDriver final : public SingletonObj<GameDriver> {
public:
    // Frames a second.
    static constexpr int MaxFrameRate = 60;
    static constexpr int MinFrameRate = 30;

    // The frames in which game time ran. It rises before the update list is walked.
    int FrameCount = 0;

    // With `add`, appends to the list, even a second time; otherwise removes the first copy. See UpdateList for what
    // happens in mid-walk.
    void RegUpdate(IUpdate& obj, bool add);
    // Appends, as RegUpdate(obj, true) does, and has the walk ask memory ahead for the start of `alsoRead`, another
    // block that the update reads in every frame, and for `callbackLines` lines of the callback. See
    // UpdateList::Register.
    void RegUpdateReading(IUpdate& obj, const void* alsoRead, uint8_t callbackLines);
    // Appends, as RegUpdate(obj, true) does, an update whose walk asks memory ahead for none of its scene object, and
    // instead calls `askAhead` a few turns early to ask for what the update reads beyond its callback's own lines. See
    // UpdateList::RegisterAskingAhead.
    void RegUpdateAskingAhead(IUpdate& obj, UpdateList<IUpdate>::AskAhead askAhead);
    // The same as RegUpdate(obj, false) for a callback that stands in the list at most once, as one that remembers
    // whether it is there does; it is found without a walk past the long-lived entries.
    void UnregSoleUpdate(IUpdate& obj);
    void RegPersistentUpdate(IPersistentUpdate& obj, bool add);
    void RegLateUpdate(ILateUpdate& obj, bool add);
    void RegFixedUpdate(IFixedUpdate& obj, bool add);
    // Appends, as RegFixedUpdate(obj, true) does, a step whose walk asks memory ahead for none of its scene object and
    // instead calls `askAhead`, as RegUpdateAskingAhead does.
    void RegFixedUpdateAskingAhead(IFixedUpdate& obj, UpdateList<IFixedUpdate>::AskAhead askAhead);

    bool TimeFreeze() const { return m_timeFreeze; }
    // Raises OnGameFreeze, also when the value stays the same.
    void SetTimeFreeze(bool freeze);

    // An exception from a callback ends the walk and reaches the caller.
    void RunFrame(float deltaTime);
    void RunAfterFrame(float fixedDeltaTime);
    void RunFixedStep();

    // Writes the player's records and starts their upload. The outcome is logged when it arrives.
    void SaveAllData();
    // Delivers completions until every save has reported, for at most `seconds` of real time. False on a time-out.
    bool WaitForSaves(double seconds);

private:
    UpdateList<IUpdate> IUpdates;
    UpdateList<IPersistentUpdate> IPersistentUpdates;
    UpdateList<ILateUpdate> ILateUpdates;
    UpdateList<IFixedUpdate> IFixedUpdates;
    bool m_timeFreeze = false;
    int m_unreportedSaves = 0;
};

} // namespace Velmora
