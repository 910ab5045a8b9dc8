/*
 * Forwards sibling lookups and log messages to the container that ComFetcher points to. The logger
 * is looked up anew for each message, so a message without a logger is dropped, while one sent
 * before the component was added fails in Fetcher.
 */
#include "framework/core/Component.h"

#include "framework/core/ILog.h"

namespace Dravik {

Component* Component::GetCom(const std::string& name) const
{
    return Fetcher().GetByName(name);
}

void Component::AddCom(const std::string& name, Ref<Component> com)
{
    Fetcher().Add(name, std::move(com));
}

Ref<Component> Component::RemoveCom(const std::string& name)
{
    return Fetcher().Remove(name);
}

void Component::LogInfo(std::string_view str) const
{
    if (auto* log = GetCom<ILog>())
        log->Info(str);
}

void Component::LogWarning(std::string_view str) const
{
    if (auto* log = GetCom<ILog>())
        log->Warn(str);
}

void Component::LogError(std::string_view str) const
{
    if (auto* log = GetCom<ILog>())
        log->Error(str);
}

IComponentFetcher& Component::Fetcher() const
{
    if (!ComFetcher)
        Fail("the component \"{}\" is in no container", Name);
    return *ComFetcher;
}

} // namespace Dravik
