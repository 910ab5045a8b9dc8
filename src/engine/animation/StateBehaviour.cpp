/*
 * Keeps one table of factories by name for the whole process; adding a name again replaces its
 * factory.
 */
#include "engine/animation/StateBehaviour.h"

#include <unordered_map>

namespace Engine::StateBehaviours {

namespace {

std::unordered_map<std::string, Factory>& Factories()
{
    // Built on first use, so static initialisers elsewhere may already add to it.
    static std::unordered_map<std::string, Factory> factories;
    return factories;
}

} // namespace

void Add(const std::string& name, Factory factory)
{
    Factories()[name] = factory;
}

Factory Find(const std::string& name)
{
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

} // namespace Engine::StateBehaviours
