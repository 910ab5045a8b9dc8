#pragma once

#include "engine/ui/UiEvent.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "ui/UIContent.h"

namespace Velmora {

class ItemIcon;

// The card of a skill or a potion. It hides itself when it is given none.
class ItemInfoUnit final : public UIContent, public IPointerEnterHandler, public IPointerClickHandler {
public:
    enum class Mode : int32_t { Null = -1, Skill, Potion };

    Ref<MapActorSkill> Skill;
    Ref<Velmora::Potion> Potion;
    Mode CurMode = Mode::Null;
    bool effectedByPotion = true;

    std::function<void(ItemInfoUnit&)> Action_OnPointerEnter;
    std::function<void(ItemInfoUnit&)> Action_OnClickUnit;

    Ref<Button> BgBtn;
    // A click that misses the button.
    Ref<UiEvent<>> ClickEvent = Make<UiEvent<>>();

    void SetSkill(MapActorSkill* skill, bool detail);
    void SetPotion(Velmora::Potion* potion, bool detail);
    // With `detail`, explains the glossary terms of a potion's description.
    void ShowDetail(bool detail);
    void SetHighlight(bool b);
    void ManualScroll(float v);
    void SetMoreHintWithR(bool b);
    void SetEffctedByPotion(bool b) { effectedByPotion = b; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowParts(bool skill, bool red, bool blue);

    Ref<Velmora::ItemIcon> ItemIcon;
    Ref<Text> SkillNameText;
    Ref<Text> SkillLvText;
    Ref<Text> RedPotionNameText;
    Ref<Text> BluePotionNameText;
    Ref<Text> SkillTagsText;
    Ref<Text> DescText;
    Ref<Text> SkillEntryText;
    Ref<SceneObject> HighlightFrame;
    Ref<ScrollView> ScrollRect;
    Ref<SceneObject> SkillBanner;
    Ref<SceneObject> RedBanner;
    Ref<SceneObject> BlueBanner;
    Ref<Velmora::MoreHint> MoreHint;
    Ref<Text> TermsDetail;
};

} // namespace Velmora
