#pragma once

#include "data/assets/AssetManagerBase.h"
#include "engine/assets/AssetStore.h"

namespace Velmora {

// The answer is kept by key alone, so the first type that is asked for answers for all.
template <class T>
bool AssetManagerBase::CheckKeyExisted(const std::string& assetPath)
{
    if (const auto known = _existChecked.find(assetPath); known != _existChecked.end())
        return known->second;
    const bool exists = IsInAtlas(assetPath) ? AtlasHasSprite(assetPath) : AssetStore::I().Has<T>(assetPath);
    _existChecked.emplace(assetPath, exists);
    return exists;
}

template <class T>
T* AssetManagerBase::LoadSync(const std::string& assetPath, SceneObject* holder)
{
    // A missing key is not logged: callers try one name and fall back on another.
    return CheckKeyExisted<T>(assetPath) ? dynamic_cast<T*>(LoadHeld(assetPath, holder)) : nullptr;
}

template <class T>
void AssetManagerBase::LoadAsync(const std::string& assetPath, SceneObject* holder, std::function<void(T*)> callback,
                                 bool checkExisted)
{
    auto answer = [callback = std::move(callback)](Asset* asset) {
        if (callback)
            callback(dynamic_cast<T*>(asset));
    };
    if (checkExisted && !CheckKeyExisted<T>(assetPath)) {
        Log::Info("Asset key {} not exists, ignored", assetPath);
        answer(nullptr);
        return;
    }
    LoadHeldAsync(assetPath, holder, std::move(answer));
}

} // namespace Velmora
