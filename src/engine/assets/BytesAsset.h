#pragma once

#include "base/Files.h"
#include "engine/assets/Asset.h"

namespace Engine {

// A file as it is: a table or a binary record.
class BytesAsset final : public Asset {
public:
    explicit BytesAsset(Bytes content) : bytes(std::move(content)) {}

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

    Bytes bytes;
};

} // namespace Engine
