/*
 * Puts one player with a bare brain into the game and turns organs into paths that the finger can
 * follow. Give, Plug and GiveCluster change the player's data through the game's own managers.
 * Open sets shop, which Loose and the map paths read, so a screen has to be opened before they are
 * used.
 */
#include "workshop/WorkshopTest.h"

#include "actors/ActorFactory.h"
#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "drive/NodePath.h"
#include "drive/Sight.h"
#include "nodegraph/SkillNodeFactory.h"
#include "nodegraph/SkillNodeManager.h"

namespace Velmora {

void WorkshopTest::SetUp()
{
    UIManager::I().HideAllUIContent();

    constexpr int32_t character = 1;
    ActorFactory::I().CreateActor(CsvManager::I().GetCsvCharacter(character)->actorid, Player::FarAway,
                                  Player::FarAway);
    player().CharacterID = character;
    player().SetTalent(); // capacity is one of the talents
    AddBrain();
}

BrainNode& WorkshopTest::AddBrain()
{
    return *player().Brains.emplace_back(SkillNodeFactory::I().CreateNode<BrainNode>(int32_t{Brain}, 1, 1));
}

SkillNode& WorkshopTest::Give(int32_t id)
{
    const Ref<SkillNode> node = SkillNodeFactory::I().CreateNode(id, SizeOf(player().AllSkillNodes), 1);
    SkillNodeManager::I().GetNewSkillNode(player(), *node, false);
    return *node;
}

SkillNode& WorkshopTest::Plug(SkillNode& parent, int32_t id, int32_t slot)
{
    SkillNode& node = Give(id);
    // EXPECT, because ASSERT cannot stand in a function that returns a value; a refused connection
    // is reported and the test goes on.
    EXPECT_EQ(SkillNodeManager::I().ConnectFromInventory(player(), parent, node, slot), ConnectCheck::Success);
    return node;
}

SkillNode& WorkshopTest::GiveCluster()
{
    // Slot 2 of the first brain must be free; it is free again afterwards, so calls can follow one
    // another.
    SkillNode& head = Plug(brain(), Spine, 2);
    Plug(head, Spitter);
    SkillNodeManager::I().DisconnectSkillNode(player(), head, false);
    return head;
}

void WorkshopTest::Open()
{
    shop = &Show<UISkillWorkshop>("UISkillWorkshop");
    shop->ShowUI();
    // After ShowUI, which chooses a map position of its own on a first opening.
    shop->SetMapAnchoredPosition({});
    Session().Run(0.1f);
    if (shop->IsInfoShown())
        Tap("MobileDetailOffBtn");
}

std::string WorkshopTest::At(const Behaviour* widget)
{
    return Drive::PathOf(Require(widget).Owner());
}

std::string WorkshopTest::Loose(const SkillNode& node) const
{
    for (const Ref<SkillNodeIcon>& icon : shop->mobileNodeIcons)
        if (icon->SkillNode.Get() == &node)
            return At(icon.Get());
    Fail("{} is not on the page", node.ToString());
}

void WorkshopTest::Carry(const std::string& from, const std::string& to, float seconds)
{
    finger.Press(from);
    finger.Move(to, seconds);
}

void WorkshopTest::Drag(const std::string& from, const std::string& to, float seconds)
{
    Carry(from, to, seconds);
    finger.Release();
}

void WorkshopTest::Hold(const std::string& target)
{
    finger.Press(target);
    Session().Run(1.1f);
}

bool WorkshopTest::Shown(const std::string& path)
{
    return Drive::FindNode(path) != nullptr;
}

std::string WorkshopTest::TextAt(const std::string& path)
{
    SceneObject* node = Drive::FindNode(path);
    // A node that is not found gives an empty string, while one without any text throws from at.
    return node ? Drive::TextsOf(*node).at(0) : "";
}

} // namespace Velmora
