#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// The assets that a scene object holds. The asset manager adds it to a holder, and when that is destroyed each key is
// released as often as it was loaded.
class AssetRefData final : public Behaviour {
public:
    ~AssetRefData() override;

    // Adds the behaviour when the object has none.
    static AssetRefData& GetAssetRefData(SceneObject& object);

    void AddAssetRef(const std::string& assetPath);
    // Gives back one of the references early.
    void ReleaseAssetRef(const std::string& assetPath);

    void OnDestroy() override;

    // Loads by key. Counted rather than listed, as some holders live for good and load a clip for every sound.
    OrderedMap<std::string, int32_t> AssetRefList;

private:
    void ReleaseAll();
};

} // namespace Velmora
