#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "shell/Prelude.h"

namespace Velmora {

class Player;

// A frame-rate read-out and a set of cheats. No scene of the game holds one, and it hides itself when it is created:
// a developer places it and shows it. Each button that its template provides is wired to its cheat.
class DebugPanel final : public Behaviour {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void ClickShowHideBtn();
    // The organ whose id is in IDInput, seeded by SecInput if that holds a number.
    void AddSkill();
    // A random organ.
    void GetNewSkillNode();
    void PlayerIsGodMode();
    void PlayerDamageInfinity();
    void PlayerDamage1();
    void AllAchievement();
    void ClickAchievementBtn();
    void ClickResetAchievementBtn();
    // Sends the run through its save record many times, to show what the round trip loses.
    void ClickRandomTest();

    Ref<SceneObject> FuncBtnObj;
    Ref<Text> FPSText;
    Ref<TextField> IDInput, SecInput;
    Ref<Button> ShowHideBtn, AddSkillBtn, GetNewSkillNodeBtn, RandomTest;
    Ref<Button> PlayerIsGod, PlayerDamageInfinityBtn, PlayerDamage1Btn;
    Ref<Button> AllAchievementBtn, AchievementBtn, ResetAchievementBtn;
    // Seconds since the read-out was last due.
    float elapsed = 0;
};

} // namespace Velmora
