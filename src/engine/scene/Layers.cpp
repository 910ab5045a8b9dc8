/*
 * Numbers layer names by their place in a fixed table, which Index fills from the front.
 */
#include "engine/scene/Layers.h"

#include "base/Error.h"

#include <array>

namespace Engine::Layers {
namespace {

std::array<std::string, MaxCount>& Names()
{
    static std::array<std::string, MaxCount> names{"Default"};
    return names;
}

} // namespace

int Index(std::string_view name)
{
    for (int index = 0; index < MaxCount; ++index) {
        // An empty slot means that no later one is taken, so the name is new.
        std::string& known = Names()[index];
        if (known.empty())
            known = name;
        if (known == name)
            return index;
    }
    Base::Fail("no room for the layer \"{}\"", name);
}

const std::string& Name(int index)
{
    return Names().at(index);
}

} // namespace Engine::Layers
