/*
 * Loads the assets that must load by themselves, then the game's own tables, and then asks for the
 * assets and the one scene node that code names. Everything goes through the shared Content, so
 * faults land in its report and loaded assets stay cached for the checks that follow.
 */
#include "check/Checks.h"

#include "base/ScopeExit.h"
#include "data/CsvManager.h"
#include "data/assets/AssetInfo.h"
#include "data/assets/AssetKeys.h"
#include "data/csv/CsvHelper.h"
#include "engine/assets/AssetStore.h"

namespace Velmora::Check {

namespace {

constexpr std::string_view Code = "the game's code";

void LoadTables(Content& content)
{
    // Turns each remark made while the tables load into a fault with its file, line and column.
    CsvHelper::OnRemark = [&](std::string_view file, const CsvRemark& remark) {
        content.report.Add(fmt::format("tables/{}:{}: column {}", file, remark.line, remark.column), remark.message);
    };
    // The handler refers to this call's `content`, so it must be taken off on every way out, an
    // exception included.
    const ScopeExit stopListening([] { CsvHelper::OnRemark = nullptr; });
    // Static, so the pool is made once and lives on after this function returns.
    static const auto records = MakePool<AssetInfo::Pool>();
    const Ref<CsvManager> tables = Make<CsvManager>();
    CsvManager::Instance = tables.Get();
    content.report.Attempt("tables", [&] { tables->Init(); });
}

void NeedAssetsThatCodeNames(Content& content)
{
    // Puts each bare name through one key function, so the paths themselves stay in AssetKeys. No
    // table row names these assets, so the fault is placed at the code.
    const auto need = [&](std::string (*keyOf)(std::string_view), std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names)
            content.Need(keyOf(name), Code);
    };
    // clang-format off
    need(AssetKeys::GetUIPrefabsPath, {
        "UIStartAni", "UILoading", "UIStartGame", "UILoginGame", "UISkillWorkshop", "UINodeComponentDetail",
        "UISkillViewOnly", "UIMyOrgan", "PlayerHPUnit", "BladderCounterIcon", "EnemyHPBar", "ScreenEdgeTips",
        "NodeWarningUnit", "BackOrganMarkSet", "StateUnit", "OrganIcon", "SelCharacterUnit", "CharacterHpShell",
        "SelDifficultyUnit", "CharacterFeatureUnit", "PurchaseContentUnit", "SkillNodeIcon", "AchievementIcon",
        "FunModeOrganMark", "TutorialOptionUnit", "CultivationUnit", "ExperimentUnit", "TermUnit", "SkillNodeSlotUnit",
        "SkillNodeLineUnit", "PortPointUnit", "NodeComponentUnit", "LevelTransParticleAni"});
    need(AssetKeys::GetSoundEffectPath, {
        "buttonclick", "hurt", "enemyhurt", "enemydeath", "chestopen", "pickupcell", "pickuporgan", "pickuphp",
        "organload", "bossentrance", "elevatordooropen", "elevatordoorclose", "elevatordown", "elevatormove"});
    // clang-format on
    need(AssetKeys::GetPoolItemPath, {"bullet", "bullet_ani", "SEPlayer"});
    need(AssetKeys::GetAreaEffectPath, {"healingcircle", "area_default", "aura_default"});
    need(AssetKeys::GetMeleeEffectPrefabsPath, {"melee_fan_hit"});
    need(AssetKeys::GetMeleeWeaponPath, {"default"});
    need(AssetKeys::GetMeleeFanHitRangePath, {"default"});
    need(AssetKeys::GetActorShadowPath, {"1", "2", "3"});
    need(AssetKeys::GetAnimationControllerPath, {"child_m_default"});
    need(AssetKeys::GetSkillNodeFramePath,
         {"ExternalFrame1", "ExternalFrame2", "ExternalFrame3", "InternalFrame1", "InternalFrame2", "InternalFrame3"});
    // These keys are whole already and need no name put in. The last is wrapped in std::string
    // because the elements of a braced list in a range for must share one type.
    for (const std::string& key :
         {AssetKeys::GetActorEffectCtrlPath(), AssetKeys::GetFreezeMaterialPath(), AssetKeys::GetDeathRingObjPath(),
          std::string("Assets/Prefabs/ActorEffect/HPFlyEffect/HPObj.prefab")})
        content.Need(key, Code);

    // Find goes by the path of names, so renaming or moving an object on it is a fault. The
    // spelling must match the template letter for letter.
    if (const SceneObject* start = content.NeedTemplate("templates/Start", Code))
        content.report.Expect(start->Find("MapRoot/DontDestoryMapSceenTrans/Effect"), "templates/Start",
                              "there is no node MapRoot/DontDestoryMapSceenTrans/Effect");
}

// A document that others extend may leave parameters and fields to them, so only what the game can ask for by a key
// must load by itself. The rest loads as part of that.
bool LoadsByItself(const AssetEntry& entry)
{
    return !entry.keys.empty() || (entry.kind != "template" && entry.kind != "animation");
}

} // namespace

void CheckLoading(Content& content)
{
    for (const AssetEntry& entry : AssetStore::I().Entries())
        if (LoadsByItself(entry))
            content.Find(entry.name);
    LoadTables(content);
    NeedAssetsThatCodeNames(content);
}

} // namespace Velmora::Check
