/*
 * Connects the interface classes to the names by which content asks for them. The caller's
 * registry receives the component classes, each under a string equal to its class name, while the
 * asset kind goes to the AssetStore singleton and the animator state behaviour to StateBehaviours.
 * No widget is built here. The names are plain strings, so renaming a class does not change its
 * entry, and a changed string no longer matches content that uses the old one.
 */
#include "ui/UIBehaviours.h"

#include "engine/assets/AssetStore.h"
#include "screens/dialogs/UIGeneralConfirmWindow.h"
#include "screens/dialogs/UIGeneralTip.h"
#include "ui/audio/AutoAudioPlayer.h"
#include "ui/audio/BGMPlayer.h"
#include "ui/audio/SoundEffectPlayer.h"
#include "ui/audio/SoundManager.h"
#include "ui/hud/BladderCounterIcon.h"
#include "ui/hud/EnemyActorBars.h"
#include "ui/hud/PlayerBuffsDisplay.h"
#include "ui/hud/PlayerExpDisplay.h"
#include "ui/hud/PlayerHPDisplay.h"
#include "ui/hud/ScreenEdgeTips.h"
#include "ui/hud/SkillIconForCombat.h"
#include "ui/hud/UICombatStage.h"
#include "ui/icons/BrainPageIcon.h"
#include "ui/icons/InventoryPotionIcon.h"
#include "ui/icons/InventorySkillIcon.h"
#include "ui/icons/ItemIcon.h"
#include "ui/icons/OrganIcon.h"
#include "ui/icons/OrganMark.h"
#include "ui/icons/SkillIconForReplace.h"
#include "ui/info/ItemInfoUnit.h"
#include "ui/info/ItemSkillnodeProperty.h"
#include "ui/info/NodeWarningUnit.h"
#include "ui/info/PotionModifierUnit.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "ui/info/SkillSummaryDataUnit.h"
#include "ui/info/UIAllNodeInventory.h"
#include "ui/widgets/ArrowBtnSet.h"
#include "ui/widgets/EmptyStateMono.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/Highlightable.h"
#include "ui/widgets/ImageSwitch.h"
#include "ui/widgets/LocalizedFontAndSizeEvent.h"
#include "ui/widgets/MoreHint.h"
#include "ui/widgets/ScrollMarks.h"
#include "ui/widgets/SettingSwitch.h"
#include "ui/widgets/SimpleAnimation.h"
#include "ui/widgets/StandardRectCtrl.h"
#include "ui/widgets/VelmoraButton.h"
#include "ui/widgets/VolumeBar.h"

namespace Velmora {

// A name can be resolved only after it has been entered, so this call belongs before the first
// load of content that uses these names.
void RegisterUIBehaviours(BehaviourRegistry& registry)
{
    AssetStore& store = AssetStore::I();
    // The loader outlives this call. Its captured reference stays valid because it refers to the
    // singleton and not to a local object.
    store.AddKind<FontAndSizeAsset>("typography", [&store](const AssetEntry& entry) {
        // Each run of the loader makes a fresh asset and fills its fields from the document of the
        // entry.
        const Ref<FontAndSizeAsset> asset = Make<FontAndSizeAsset>();
        Fields::Read(store.DocumentOf(entry), *asset);
        return asset;
    });
    // A state behaviour belongs to an animator state and not to a scene object, so it goes to
    // StateBehaviours and not to `registry`.
    StateBehaviours::Add<EmptyStateMono>("EmptyStateMono");

    registry.Add<AutoMusicPlayer>("AutoMusicPlayer");
    registry.Add<AutoSoundEffectPlayer>("AutoSoundEffectPlayer");
    registry.Add<BGMPlayer>("BGMPlayer");
    registry.Add<SoundEffectPlayer>("SoundEffectPlayer");
    registry.Add<SoundManager>("SoundManager");

    // Some classes of this group, such as EnemyHPBar and PlayerHPUnit, have no header of their own
    // in the list above and arrive with the header of a related class.
    registry.Add<BladderCounterGroup>("BladderCounterGroup");
    registry.Add<BladderCounterIcon>("BladderCounterIcon");
    registry.Add<BuffIcon>("BuffIcon");
    registry.Add<EnemyActorBars>("EnemyActorBars");
    registry.Add<EnemyHPBar>("EnemyHPBar");
    registry.Add<PlayerBuffsDisplay>("PlayerBuffsDisplay");
    registry.Add<PlayerExpDisplay>("PlayerExpDisplay");
    registry.Add<PlayerHPDisplay>("PlayerHPDisplay");
    registry.Add<PlayerHPUnit>("PlayerHPUnit");
    registry.Add<PlayerSkillsDisplay>("PlayerSkillsDisplay");
    registry.Add<ScreenEdgeTips>("ScreenEdgeTips");
    registry.Add<SkillIconForCombat>("SkillIconForCombat");
    // UIManager looks for this class on the top screen and lets time run only while it is there.
    registry.Add<UICombatStage>("UICombatStage");
    registry.Add<UIDropItemIndicate>("UIDropItemIndicate");

    registry.Add<BackOrganMarkSet>("BackOrganMarkSet");
    registry.Add<BrainPageIcon>("BrainPageIcon");
    registry.Add<InventoryPotionIcon>("InventoryPotionIcon");
    registry.Add<InventorySkillIcon>("InventorySkillIcon");
    registry.Add<ItemIcon>("ItemIcon");
    registry.Add<OrganIcon>("OrganIcon");
    registry.Add<OrganMark>("OrganMark");
    registry.Add<SkillIconForReplace>("SkillIconForReplace");

    registry.Add<ItemInfoUnit>("ItemInfoUnit");
    registry.Add<ItemSkillnodeProperty>("ItemSkillnodeProperty");
    registry.Add<NodeWarningUnit>("NodeWarningUnit");
    registry.Add<PotionModifierUnit>("PotionModifierUnit");
    registry.Add<SkillNodeInfoUnit>("SkillNodeInfoUnit");
    registry.Add<SkillSummaryDataUnit>("SkillSummaryDataUnit");
    registry.Add<UIAllNodeInventory>("UIAllNodeInventory");

    registry.Add<ArrowBtnSet>("ArrowBtnSet");
    registry.Add<GeneralBottomBtns>("GeneralBottomBtns");
    registry.Add<Highlightable>("Highlightable");
    registry.Add<ImageSwitch>("ImageSwitch");
    registry.Add<LocalizedFontAndSizeEvent>("LocalizedFontAndSizeEvent");
    registry.Add<MoreHint>("MoreHint");
    registry.Add<ScrollMarks>("ScrollMarks");
    registry.Add<SettingSwitch>("SettingSwitch");
    registry.Add<SimpleAnimation>("SimpleAnimation");
    registry.Add<StandardRectCtrl>("StandardRectCtrl");
    registry.Add<VelmoraButton>("VelmoraButton");
    registry.Add<VolumeBar>("VolumeBar");

    // UIExt opens these two by the same strings as screen ids, so each string has to stay equal in
    // both places.
    registry.Add<UIGeneralConfirmWindow>("UIGeneralConfirmWindow");
    registry.Add<UIGeneralTip>("UIGeneralTip");
}

} // namespace Velmora
