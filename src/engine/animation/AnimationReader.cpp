/*
 * Turns an animation document into a controller, an override controller or a plain clip, depending
 * on its keys. A controller is read layer by layer, with transitions resolved from state names to
 * indices on the way. An override controller starts from the states of its base and swaps the
 * clips of those it names. Unknown names and misplaced keys fail at the value that holds them.
 */
#include "engine/animation/AnimationReader.h"

#include "base/Lists.h"
#include "engine/animation/ClipReader.h"
#include "engine/animation/OverrideController.h"
#include "engine/assets/AssetStore.h"

#include <algorithm>

namespace Engine {

namespace {

using Layer = AnimatorController::Layer;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

Value Optional(const Value& map, std::string_view key)
{
    // A missing key gives an empty Value, so callers can read an absent section as one without
    // entries.
    const Value* value = map.Find(key);
    return value ? *value : Value();
}

void RefuseOthers(const Value& map, std::initializer_list<std::string_view> known)
{
    for (const auto& [key, value] : map.Entries()) {
        if (!ListContains(known, key)) {
            value.Fail(fmt::format("\"{}\" does not belong here", key));
        }
    }
}

int ReadTarget(const Value& name, const Layer& layer)
{
    const int index = layer.IndexOf(name.AsText());
    if (index < 0) {
        name.Fail(fmt::format("there is no state \"{}\"", name.AsText()));
    }
    return index;
}

// {parameter: state, not parameter: state}
std::vector<Transition> ReadTransitions(const Value& map, const Layer& layer)
{
    constexpr std::string_view Not = "not ";
    std::vector<Transition> transitions;
    for (const auto& [condition, target] : map.Entries()) {
        // "not armed: Idle" becomes the parameter "armed" with wanted false, and the prefix is cut
        // off. Entries keep their written order, which matters because the animator takes the
        // first open transition.
        const bool wanted = !condition.starts_with(Not);
        transitions.push_back({condition.substr(wanted ? 0 : Not.size()), wanted, ReadTarget(target, layer)});
    }
    return transitions;
}

void ReadBehaviours(const Value& names, State& state)
{
    // A single name may stand without a list, and is then walked as a list of one.
    for (const Value& name : names.IsScalar() ? std::span(&names, 1) : names.Items()) {
        const StateBehaviours::Factory factory = StateBehaviours::Find(name.AsText());
        if (!factory) {
            name.Fail(fmt::format("there is no state behaviour \"{}\"", name.AsText()));
        }
        state.behaviours.push_back(factory);
    }
}

Layer ReadLayer(const Value& map)
{
    const std::span<const Value::Entry> states = map.At("states").Entries();
    if (states.empty()) {
        map.Fail("a layer needs a state");
    }
    Layer layer;
    // All states are named before any transition is read, so a transition can lead to a state
    // written further down.
    for (const Value::Entry& entry : states) {
        layer.states.push_back({entry.key});
    }
    layer.fromAnyState = ReadTransitions(Optional(map, "any"), layer);

    for (size_t i = 0; i < states.size(); ++i) {
        const Value& written = states[i].value;
        State& state = layer.states[i];
        // Code looks for clips by name, and must not take an empty place for one.
        const std::string clipName = written.Find("length") ? state.name : "base_" + state.name;
        // The listed keys are the state's own, which are read below.
        state.clip = ReadClip(written, clipName, false, {"speed", "on", "after", "next", "behaviours"});
        state.speed = written.Find("speed") ? written.At("speed").AsFloat() : 1;
        state.immediate = ReadTransitions(Optional(written, "on"), layer);
        state.atEnd = ReadTransitions(Optional(written, "after"), layer);
        // `next` is an exit without a condition, so it must come after those of `after`. With
        // "after: {hurt: Fall}" and "next: Idle", a set "hurt" leads to Fall and otherwise Idle
        // follows; put first, it would hide the others.
        if (const Value* next = written.Find("next")) {
            state.atEnd.push_back({"", true, ReadTarget(*next, layer)});
        }
        // Behaviours of the whole layer come before the state's own, and the animator calls them
        // in this order.
        ReadBehaviours(Optional(map, "behaviours"), state);
        ReadBehaviours(Optional(written, "behaviours"), state);
    }
    return layer;
}

Ref<Asset> ReadController(const Value& document)
{
    RefuseOthers(document, {"states", "any", "behaviours", "layers"});
    // The document itself is layer 0, and the entries of `layers` follow from 1 in written order.
    // Animator starts each layer in its first state.
    std::vector<Layer> layers{ReadLayer(document)};
    const Value further = Optional(document, "layers");
    for (const Value::Entry& entry : further.Entries()) {
        RefuseOthers(entry.value, {"states", "any", "behaviours"});
        layers.push_back(ReadLayer(entry.value));
    }
    return Make<AnimatorController>(std::move(layers));
}

Ref<Asset> ReadOverrideController(const Value& document)
{
    RefuseOthers(document, {"base", "clips"});
    const Ref<AnimatorController> base = AssetStore::I().Resolve<AnimatorController>(document.At("base"));
    // Both lists run in step, one entry for each state through all layers, so a position in one
    // serves for the other. The names are views into the base, which the Ref above keeps alive.
    std::vector<std::string_view> stateNames;
    std::vector<OverrideController::Override> overrides;
    for (const Layer& layer : base->Layers()) {
        for (const State& state : layer.states) {
            stateNames.push_back(state.name);
            overrides.push_back({state.clip, nullptr});
        }
    }

    const Value clips = Optional(document, "clips");
    for (const auto& [name, written] : clips.Entries()) {
        // The first match counts, so a name used in two layers means the state in the earlier one.
        // States that are not named keep a null replacement.
        const auto state = std::ranges::find(stateNames, name);
        if (state == stateNames.end()) {
            written.Fail(fmt::format("the base has no state \"{}\"", name));
        }
        OverrideController::Override& entry = overrides[state - stateNames.begin()];
        // Passes on whether the original loops, where the other calls of ReadClip pass false.
        entry.replacement = ReadClip(written, name, entry.original->Loops());
    }
    return Make<OverrideController>(*base, std::move(overrides));
}

} // namespace

Ref<Asset> ReadAnimation(const Value& document, const std::string& name)
{
    // `states` is tested first, so a document that also has a `base` is read as a controller,
    // which then refuses that key.
    if (document.Find("states")) {
        return ReadController(document);
    }
    if (document.Find("base")) {
        return ReadOverrideController(document);
    }
    return ReadClip(document, name, false);
}

} // namespace Engine
