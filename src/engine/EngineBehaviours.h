#pragma once

namespace Engine {

// Enters the engine's behaviours and its kinds of asset. Calling it again changes nothing.
void RegisterEngine();

} // namespace Engine
