/*
 * Picks one of three pictures for a port's dot, so each state has exactly one of them active;
 * Fully and Front look the same on a dot.
 */
#include "workshop/widgets/PortPointUnit.h"

namespace Velmora {

void PortPointUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("Compatible", Compatible);
    fields.Required("NotCompatible", NotCompatible);
    fields.Required("Default", Default);
}

void PortPointUnit::SetCompatible(CompatibleState state)
{
    Compatible->SetActive(state == CompatibleState::Fully || state == CompatibleState::Front);
    NotCompatible->SetActive(state == CompatibleState::None);
    Default->SetActive(state == CompatibleState::Default);
}

} // namespace Velmora
