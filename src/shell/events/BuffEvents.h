#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Buffs and marks, their layers, and their effect objects.
struct BuffEvents {
    Event<ActorBuff&> OnBeforeAddActorBuff;
    Event<ActorBuff&> OnAddActorBuff;
    void NotifyOnAddActorBuff(ActorBuff& buff)
    {
        OnBeforeAddActorBuff(buff);
        OnAddActorBuff(buff);
    }

    // A buff's effect object was created.
    Event<ActorEffectCtrl&> OnAddActorBuffObj;
    void NotifyOnAddActorEffect(ActorEffectCtrl& effectCtrl) { OnAddActorBuffObj(effectCtrl); }

    Event<ActorBuff&> OnRemoveActorBuff;
    void NotifyOnRemoveActorBuff(ActorBuff& buff) { OnRemoveActorBuff(buff); }

    // A buff's effect object ended.
    Event<ActorEffectCtrl&> OnRemoveActorBuffObj;
    void NotifyOnRemoveActorBuffObj(ActorEffectCtrl& effectCtrl) { OnRemoveActorBuffObj(effectCtrl); }

    Event<Actor*, ActorBuff&> OnActorBuffAddLayer;
    void NotifyActorBuffAddLayer(Actor* owner, ActorBuff& buff) { OnActorBuffAddLayer(owner, buff); }

    // Layers were added to a buff (layer count).
    Event<Actor*, ActorBuff&, int> OnActorBuffAddLayerEffect;
    void NotifyOnActorBuffAddLayerEffect(Actor* owner, ActorBuff& buff, int layerNum)
    {
        OnActorBuffAddLayerEffect(owner, buff, layerNum);
    }

    Event<Actor*, ActorBuff&, int> OnActorBuffRemoveLayerEffect;
    void NotifyOnActorBuffRemoveLayerEffect(Actor* owner, ActorBuff& buff, int layerNum)
    {
        OnActorBuffRemoveLayerEffect(owner, buff, layerNum);
    }

    Event<ActorBuff&> OnSkillBuffOutburst;
    void NotifyOnSkillBuffOutburst(ActorBuff& buff) { OnSkillBuffOutburst(buff); }

    // A buff released its stored damage on a target.
    Event<SkillNode*, Actor*, Actor&, int> OnActorBuffResolveDamage;
    void NotifyOnActorBuffResolveDamage(SkillNode* node, Actor* atker, Actor& target, int damage)
    {
        OnActorBuffResolveDamage(node, atker, target, damage);
    }

    // A buff exploded as it ended.
    Event<ActorBuff&> OnBuffExplode;
    void NotifyOnBuffExplode(ActorBuff& buff) { OnBuffExplode(buff); }

    Event<ActorMark&> OnAddActorMark;
    void NotifyOnAddActorMark(ActorMark& mark) { OnAddActorMark(mark); }

    Event<ActorMark&> OnRemoveActorMark;
    void NotifyOnRemoveActorMark(ActorMark& mark) { OnRemoveActorMark(mark); }
};

} // namespace Velmora
