#pragma once

#include "drive/Finger.h"
#include "nodegraph/BrainNode.h"
#include "progress/Player.h"
#include "support/game/GameTest.h"
#include "workshop/editor/UISkillWorkshop.h"

namespace Velmora {

// The real game with a player who has one bare brain of three slots, and a finger to work the organ screens with.
class WorkshopTest : public GameTest {
protected:
    // Starting organs, whose ports do not depend on the seed.
    enum Organ : int32_t {
        Brain = 1,
        Spine = 20,    // a trigger with three slots
        Nerve = 150,   // a trigger with two slots, which a brain does not take
        Spitter = 400, // effectors with one slot
        Barb = 410,
    };

    void SetUp() override;

    static Player& player() { return Player::I(); }
    static BrainNode& brain() { return *player().Brains.front(); }
    static BrainNode& AddBrain();
    // Into the single inventory.
    static SkillNode& Give(int32_t id);
    static SkillNode& Plug(SkillNode& parent, int32_t id, int32_t slot = 0);
    // A spine with an effector, in the component inventory.
    static SkillNode& GiveCluster();

    // With the brain half way up and the info panel out of the way.
    void Open();
    template <class Screen>
    Screen& Show(const std::string& id)
    {
        return Require(UIManager::I().ShowUIContent<Screen>(id));
    }

    // Paths for the finger.
    static std::string At(const Behaviour* widget);
    std::string OnMap(const SkillNode& node) const { return At(shop->IconOf(&node)); }
    std::string Slot(const SkillNode& parent, int32_t index) const { return At(shop->SlotOf(&parent, index)); }
    std::string Loose(const SkillNode& node) const;

    void Tap(const std::string& target) { finger.Tap(target); }
    // Leaves the finger down.
    void Carry(const std::string& from, const std::string& to, float seconds = 0.3f);
    void Drag(const std::string& from, const std::string& to, float seconds = 0.3f);
    // Long enough to select a cluster; leaves the finger down.
    void Hold(const std::string& target);

    static bool Shown(const std::string& path);
    // Empty when the node is not shown.
    static std::string TextAt(const std::string& path);
    static std::string Toast() { return TextAt("UIGeneralTip/TipText"); }

    Drive::Finger finger{Session(), 0};
    UISkillWorkshop* shop = nullptr;
};

} // namespace Velmora
