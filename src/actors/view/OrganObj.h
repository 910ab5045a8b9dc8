#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Velmora {

class CsvSkillNodeEffect;

// One organ on show: hung on a body part of the player's view or, for a summon node, walking after it. It plays the
// clips of the same names as the player's, and has an animation machine of its own only to time its death.
class OrganObj final : public Behaviour {
public:
    // A summon organ starts walking beyond MaxRange and stops within MinRange.
    static constexpr float MinRange = 1.0f;
    static constexpr float MaxRange = 1.5f;

    std::string UID;
    std::vector<std::string> AniNames; // a walking clip that is not listed here is played as "move"
    const CsvSkillNodeEffect* CsvOrgan = nullptr;
    Ref<Velmora::SkillNode> SkillNode;
    Ref<Actor> OwnerActor;
    bool IsSummonOrgan = false;

    void Init(Engine::Animator* ownerAnimator, Actor& actor, Velmora::SkillNode& skillNode,
              const CsvSkillNodeEffect& csv);
    void SetFollower(ActorObj* view);
    // Gives the body part its old position back and destroys the organ.
    void End();

    // `dir` is one of AnimationDirection, or empty.
    void AdjustLayer(const std::string& dir);
    void AdjustLayerToSide(bool useBackDir);
    // An empty name stands for the clip that the owner plays now.
    void SyncAni(const std::string& aniName, bool flipX);
    // Mirrors a hung organ about the middle of its owner.
    void Flipx(bool value);
    void Freeze(bool freeze);
    void SetAniTrigger(std::string_view trigger);
    void SetPos(Vector2 pos) { Owner().SetPosition(pos); }

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnDieAnimationEnd(const std::string& uid);

    Ref<Engine::Animator> Animator;
    Weak<Engine::Animator> OwnerAnimator;
    Ref<SpriteRenderer> render;
    Ref<SceneObject> ShadowObj;
    Weak<ActorObj> Follower;
    Weak<SceneObject> m_part; // of a hung organ
    Vector2 parentOrlPos;
    bool flipx = false;
    float CurSpeed = 0;
};

} // namespace Velmora
