#pragma once

#include "data/csv/CsvBase.h"
#include "data/text/GameLanguage.h"
#include "progress/ItemType.h"
#include "progress/PurchaseType.h"
#include "skills/PotionType.h"

namespace Velmora {

class Player;

// LootInfo.csv: how a family of skills, or a potion, is presented as a reward.
class CsvLootInfo final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    const std::string& desc() const;
    // The name in one fixed language, for logs.
    const std::string& debugName() const;

    int32_t tid = 0;
    ItemType type{};
    std::string icon;
    std::string entryid;
};

// One effect of a potion, and the skills that it applies to: those with all of tags and one of each OR group.
struct BasePotionModifierInfo {
    int32_t modifier = 0; // a PotionModifier row
    float value = 0;
    std::optional<std::vector<int32_t>> tags;
    std::optional<std::vector<std::vector<int32_t>>> OrTags;
};

// A modifier slot of a potion row.
struct PotionModifierInfo : BasePotionModifierInfo {
    // ts reads like 3&(4|5)&6. Throws when it does not, or when m has no row.
    PotionModifierInfo(int32_t m, int32_t v, std::string_view ts);
};

// Potion.csv: a potion with up to five modifiers.
class CsvPotion final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    const std::string& desc() const;
    const std::string& select_tips() const;
    // The name in one fixed language, for logs.
    const std::string& debugName() const;
    // One for each slot whose modifier is not 0.
    const std::vector<PotionModifierInfo>& ModifierInfos() const;
    // desc with the modifiers' values in the placeholders v0 to v4. Good until the language changes.
    const std::string& DescString() const;

    int32_t tid = 0;
    std::string script; // class name
    PotionType type{};
    std::string icon;
    bool stackable = false;
    int32_t modifier0 = 0;
    int32_t value0 = 0;
    std::string tags0;
    int32_t modifier1 = 0;
    int32_t value1 = 0;
    std::string tags1;
    int32_t modifier2 = 0;
    int32_t value2 = 0;
    std::string tags2;
    int32_t modifier3 = 0;
    int32_t value3 = 0;
    std::string tags3;
    int32_t modifier4 = 0;
    int32_t value4 = 0;
    std::string tags4;

private:
    CsvCache<std::vector<PotionModifierInfo>> m_modifierInfos;
    mutable std::string m_descString;
    mutable std::optional<GameLanguage> m_descLanguage;
};

// PotionModifier.csv: a statistic that potions can change.
class CsvPotionModifier final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t tid = 0;
    std::string name;
    bool percent = false;
    bool spicial = false;
    int32_t exscale = 0; // what a potion's value is divided by, unless 0
};

// TimeRelatedReward.csv: what a battle hands out before the minute that is the row's id.
class CsvTimeRelatedReward final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    // The first row, in file order, whose id is above the minute. Past the last it logs and gives a row of zeros.
    static const CsvTimeRelatedReward* GetAtTime(int32_t min);

    int32_t id = 0;
    int32_t skill = 0;
    int32_t bronze = 0;
    int32_t silver = 0;
    int32_t gold = 0;
    int32_t bronze_probability = 0;
    int32_t bronze_min = 0;
    int32_t bronze_max = 0;
    int32_t silver_probability = 0;
    int32_t silver_min = 0;
    int32_t silver_max = 0;
    int32_t gold_probability = 0;
    int32_t gold_min = 0;
    int32_t gold_max = 0;
    int32_t exp = 0;
    int32_t extra_cell = 0;
};

// BattlePurchase.csv: an offer of the shop between waves. Counts are the number bought so far.
class CsvBattlePurchase final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    Velmora::PurchaseType PurchaseType() const { return static_cast<Velmora::PurchaseType>(type); }
    int32_t MaxCount() const { return max > 0 ? max : INT32_MAX; }
    int32_t CostOnCount(int32_t count) const;
    int32_t ValueOnCount(int32_t count) const;

    // Offers of one type share their texts.
    const std::string& name() const;
    const std::string& desc() const;
    // desc with the value of one purchase and of c purchases filled in; with a player, also the player's totals.
    std::string Desc(int32_t c) const;
    std::string Desc(Player& p, int32_t c) const;

    int32_t tid = 0;
    std::string title;
    int32_t type = 0;
    int32_t max = 0;
    int32_t value = 0;
    int32_t base_cost = 0;
    int32_t additional_cost = 0;

private:
    std::string FillValues(std::string_view text, int32_t count) const;
};

} // namespace Velmora
