#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// A widget of an organ map that link lines attach to.
class IConnectedByLine {
public:
    // Where the lines to its children start.
    virtual SceneObject* StartPos() const = 0;
    // Where the line from its parent ends; none for a brain.
    virtual SceneObject* EndPos() const = 0;

protected:
    ~IConnectedByLine() = default;
};

} // namespace Velmora
