#pragma once

// The callbacks that GameDriver's four lists call. Times are seconds of the engine's scaled frame time.
namespace Velmora {

// Once in every frame in which game time runs.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void OnUpdate(float deltaTime) = 0;
};

// Once in every frame, frozen or not.
class IPersistentUpdate {
public:
    virtual ~IPersistentUpdate() = default;
    virtual void OnPersistentUpdate(float deltaTime) = 0;
};

// After every frame in which game time runs.
class ILateUpdate {
public:
    virtual ~ILateUpdate() = default;
    virtual void OnLateUpdate() = 0;
};

// Once in every physics step while game time runs.
class IFixedUpdate {
public:
    virtual ~IFixedUpdate() = default;
    virtual void OnFixedUpdate() = 0;
};

} // namespace Velmora
