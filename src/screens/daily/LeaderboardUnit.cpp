/*
 * Fills one row of a ranking list by switching prepared scene objects on and off and setting
 * texts. SetInfo shows the content and passes rank and ownership on to SetRank and SetSelf, while
 * HideInfo leaves just the background. Both end in a choice of background that rests on m_Index,
 * so SetIndex has to come before either.
 */
#include "screens/daily/LeaderboardUnit.h"

#include "engine/ui/Text.h"

namespace Velmora {

void LeaderboardUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("ContentObj", ContentObj);
    fields.Required("SelfBgObj", SelfBgObj);
    fields.Required("OddBgObj", OddBgObj);
    fields.Required("EvenBgObj", EvenBgObj);
    fields.Required("EliteRankText", EliteRankText);
    fields.Required("RankText", RankText);
    fields.Required("Rank1Obj", Rank1Obj);
    fields.Required("Rank2Obj", Rank2Obj);
    fields.Required("Rank3Obj", Rank3Obj);
    fields.Required("SelfRankSignObj", SelfRankSignObj);
    fields.Required("NameText", NameText);
    fields.Required("ScoreText", ScoreText);
}

void LeaderboardUnit::HideInfo()
{
    // Also takes away the own-player background that an earlier SetInfo may have left on a reused
    // row.
    SetBgByIndex();
    ContentObj->SetActive(false);
}

void LeaderboardUnit::SetInfo(int32_t rank, const std::string& name, int32_t score, bool self)
{
    ContentObj->SetActive(true);
    SetRank(rank);
    SetSelf(self);
    NameText->style.rich = false; // another player wrote it
    NameText->SetText(name);
    ScoreText->SetText(std::to_string(score));
}

void LeaderboardUnit::SetBgByIndex()
{
    // Index 0 is the first row, so even indexes get the odd stripe.
    OddBgObj->SetActive(m_Index % 2 == 0);
    EvenBgObj->SetActive(m_Index % 2 != 0);
    SelfBgObj->SetActive(false);
}

void LeaderboardUnit::SetRank(int32_t rank)
{
    // Rank 2 goes to EliteRankText with Rank2Obj lit; rank 17 goes to RankText with all three
    // medal objects off.
    const bool elite = rank >= 1 && rank <= 3;
    EliteRankText->Owner().SetActive(elite);
    RankText->Owner().SetActive(!elite);
    (elite ? EliteRankText : RankText)->SetText(std::to_string(rank));
    Rank1Obj->SetActive(rank == 1);
    Rank2Obj->SetActive(rank == 2);
    Rank3Obj->SetActive(rank == 3);
}

void LeaderboardUnit::SetSelf(bool self)
{
    SelfRankSignObj->SetActive(self);
    // The stripe must come back here, since the row may have shown the player on another page.
    if (!self)
        return SetBgByIndex();
    SelfBgObj->SetActive(true);
    OddBgObj->SetActive(false);
    EvenBgObj->SetActive(false);
}

} // namespace Velmora
