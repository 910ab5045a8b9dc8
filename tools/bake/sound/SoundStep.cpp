/*
 * Finds the scores and recipes, gives both the same shape, a name with a fingerprint and a
 * function that renders it, and then bakes them in parallel and lists each as an asset.
 */
#include "bake/sound/SoundStep.h"

#include "bake/sound/Recipe.h"
#include "bake/sound/Score.h"
#include "engine/assets/Documents.h"

#include <algorithm>

namespace Bake {
namespace {

// Raise it when the same source would give another sound.
constexpr const char* Version = "1\n";

struct Sound {
    std::string name;
    std::string extension;
    std::string fingerprint;
    std::function<void(const std::string& path, const std::string& scratch)> render;
};

// A score's fingerprint is its whole text, a recipe's is what Recipe makes of it. Recipes are
// resolved only after both folders have been scanned, so the order of the files does not matter to
// them.
std::vector<Sound> FindSounds(const Baker& baker)
{
    std::vector<Sound> sounds;
    Documents documents(baker.SourcePath("."));
    std::vector<std::string> recipeNames;
    for (const char* folder : {"sound/effects", "sound/music"}) {
        for (const std::string& file : baker.Sources(folder, ".abc"))
            sounds.push_back(
                {Baker::NameOf(file), ".ogg", baker.Read(file), std::bind_front(RenderScore, baker.SourcePath(file))});
        for (const std::string& file : baker.Sources(folder, ".yaml")) {
            for (const auto& [name, source] : documents.Scan(file)) {
                if (std::ranges::count(recipeNames, name) > 0)
                    Fail("{}: there is another sound {}", file, name);
                documents.Add(name, source);
                recipeNames.push_back(name);
            }
        }
    }
    for (const std::string& name : recipeNames) {
        const Recipe recipe(documents.Resolve(name));
        // The binding holds its own copy of the recipe, which must outlive this loop.
        sounds.push_back({name, ".wav", recipe.Fingerprint(), std::bind_front(&Recipe::Render, recipe)});
    }
    return sounds;
}

} // namespace

void BakeSounds(Baker& baker)
{
    const std::vector<Sound> sounds = FindSounds(baker);
    // The jobs run at the same time, so each needs its own scratch path. It is built from the
    // output name: the first voice of a recipe "hit" goes to cache/hit.wav.0.wav.
    Baker::InParallel(sounds.size(), [&](size_t index) {
        const Sound& sound = sounds[index];
        const std::string output = sound.name + sound.extension;
        // Version leads each fingerprint, so raising it changes them all at once.
        baker.Make(output, Version + sound.fingerprint,
                   [&] { sound.render(baker.OutputPath(output), baker.OutputPath("cache/" + output)); });
        baker.Add({sound.name, "sound", output});
    });
}

} // namespace Bake
