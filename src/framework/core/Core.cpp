/*
 * Passes each lifecycle call on to the components of its container. The loops walk a snapshot, so
 * components may be added or removed during a pass, and one removed midway still gets its call.
 */
#include "framework/core/Core.h"

namespace Dravik {

void Core::RunOneFrame(int timeElapsed)
{
    for (const Ref<Component>& c : All()) {
        if (auto* driven = c->As<IFrameDrived>())
            driven->OnTimeElapsed(timeElapsed);
    }
}

void Core::Initialize()
{
    for (const Ref<Component>& c : All())
        c->Init();
}

void Core::Close()
{
    for (const Ref<Component>& c : All())
        c->Close();
}

void Core::Add(const std::string& name, Ref<Component> c)
{
    cc.Add(name, std::move(c));
}

void Core::Add(Ref<Component> c)
{
    cc.Add(std::move(c));
}

void Core::Remove(const std::string& name)
{
    for (const Ref<Component>& c : All()) {
        if (c->Name == name) {
            cc.Remove(name);
            return;
        }
    }
}

} // namespace Dravik
