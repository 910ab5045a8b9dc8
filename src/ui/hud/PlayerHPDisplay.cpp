/*
 * Draws the player's hit points and shells either as a row of units or as numbers. All the
 * subscribed events lead to SyncPlayerCurrentHP, which rebuilds the display from the player's
 * state and ignores the amount in the event. Hit point events arrive for other actors too and are
 * filtered, while shell events carry no actor.
 */
#include "ui/hud/PlayerHPDisplay.h"

#include "progress/Player.h"
#include "ui/Widgets.h"

namespace Velmora {

void PlayerHPUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("EmptyHP", EmptyHP);
    fields.Required("HP", HP);
    fields.Required("Shell", Shell);
}

void PlayerHPUnit::SetUnitType(UnitType type)
{
    // One type switches one object on and the other two off, so a reused unit keeps nothing of its
    // former look.
    EmptyHP->SetActive(type == UnitType::EmptyHP);
    HP->SetActive(type == UnitType::HP);
    Shell->SetActive(type == UnitType::Shell);
}

void PlayerHPDisplay::Bind(Fields& fields)
{
    fields.Required("HPTextPatternObj", HPTextPatternObj);
    fields.Required("ShieldPatternObj", ShieldPatternObj);
    fields.Required("HPText", HPText);
    fields.Required("ShieldText", ShieldText);
}

void PlayerHPDisplay::OnCreate()
{
    EventHub& hub = EventHub::I();
    for (auto* event : {&hub.OnActorAddMaxHP, &hub.OnActorAddHP, &hub.OnActorLoseMaxHP, &hub.OnActorLoseHP}) {
        event->Add(this, [this](Actor& actor, int) {
            if (&actor == Player::GetPlayer())
                SyncPlayerCurrentHP();
        });
    }
    for (auto* event :
         {&hub.OnPlayerAddShell, &hub.OnPlayerLoseShell, &hub.OnPlayerAddTempShell, &hub.OnPlayerLoseTempShell})
        event->Add(this, [this](int) { SyncPlayerCurrentHP(); });
}

void PlayerHPDisplay::SyncPlayerCurrentHP()
{
    constexpr int MostUnits = 9;
    const Player* player = Player::GetPlayer();
    if (!player)
        return;
    const int shells = player->Shell + player->TempShell();
    const int total = player->MaxHP + shells;
    // The choice goes by MaxHP, not HP, so damage alone does not switch between row and numbers.
    const bool asNumbers = total > MostUnits;

    HPTextPatternObj->SetActive(asNumbers);
    ShieldPatternObj->SetActive(asNumbers && shells > 0);
    HPText->SetText(std::to_string(player->HP));
    ShieldText->SetText(std::to_string(shells));

    // With numbers on display no units are asked for, and a negative total counts as 0.
    const int units = asNumbers ? 0 : std::max(total, 0);
    UIExt::ShowFirst(PlayerHPUnits, units,
                     [this] { return UIManager::I().LoadUIContent<PlayerHPUnit>("PlayerHPUnit", &Owner()); });
    for (int i = 0; i < units; ++i) {
        using enum PlayerHPUnit::UnitType;
        // Hearts fill the first MaxHP places and shells the rest: HP 2, MaxHP 3 and one shell give
        // two full hearts, an empty one and a shell.
        const PlayerHPUnit::UnitType heart = i < player->HP ? HP : EmptyHP;
        PlayerHPUnits[i]->SetUnitType(i < player->MaxHP ? heart : Shell);
    }
}

} // namespace Velmora
