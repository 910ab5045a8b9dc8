#pragma once

#include "base/Object.h"
#include "framework/records/SerializableData.h"

namespace Velmora {

using namespace Base;
using namespace Dravik;

// An actor that stands in a map from the start. The position is in world units from the room's corner.
class ActorObjInfo final : public SerializableData {
public:
    ActorObjInfo() = default;
    ActorObjInfo(int32_t id, float x, float y) : ID(id), X(x), Y(y) {}

    int32_t ID = 0; // an Actor row
    float X = 0;
    float Y = 0;

protected:
    void Sync() override;
};

// What the rules know of a map: its size, its light and the actors placed in it. velmora-maps writes these records with
// this same class and sees nothing else of the game, so this file includes only base and framework headers.
class MapData final : public Object, public SerializableData {
public:
    // Throws on a record that is cut short.
    static Ref<MapData> FromBytes(const Bytes& bs);

    std::string Name; // of the tile map
    std::vector<ActorObjInfo> ActorObjs;
    int32_t Width = 0; // world units, walls included
    int32_t Height = 0;

    // The global light.
    float GL_R = 0;
    float GL_G = 0;
    float GL_B = 0;
    float GL_Intensity = 0;

protected:
    void Sync() override;
};

} // namespace Velmora
