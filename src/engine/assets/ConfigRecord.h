#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Fields.h"

namespace Engine {

// A YAML document whose meaning is up to its reader.
class ConfigRecord final : public Asset {
public:
    explicit ConfigRecord(Value document) : value(std::move(document)) {}

    // Fills anything with a Bind method. A missing or unknown field throws.
    template <class T>
    void ReadInto(T& record) const
    {
        Fields::Read(value, record);
    }

    Value value;
};

} // namespace Engine
