#pragma once

#include "shell/Prelude.h"
#include "ui/UIContent.h"

namespace Engine {
class Text;
}

namespace Velmora {

// A row of the leaderboard. An empty one keeps its stripe.
class LeaderboardUnit final : public UIContent {
public:
    // Its place on the page, from 0.
    void SetIndex(int32_t index) { m_Index = index; }
    void HideInfo();
    // The winner has rank 1.
    void SetInfo(int32_t rank, const std::string& name, int32_t score, bool self);

    void Bind(Fields& fields) override;

private:
    void SetBgByIndex();
    void SetRank(int32_t rank);
    void SetSelf(bool self);

    Ref<SceneObject> ContentObj;
    Ref<SceneObject> SelfBgObj;
    Ref<SceneObject> OddBgObj;
    Ref<SceneObject> EvenBgObj;
    Ref<Text> EliteRankText;
    Ref<Text> RankText;
    Ref<SceneObject> Rank1Obj;
    Ref<SceneObject> Rank2Obj;
    Ref<SceneObject> Rank3Obj;
    Ref<SceneObject> SelfRankSignObj;
    Ref<Text> NameText;
    Ref<Text> ScoreText;

    int32_t m_Index = 0;
};

} // namespace Velmora
