#pragma once

#include "data/CsvManager.h"
#include "online/local/LocalPlatform.h"
#include "progress/Player.h"
#include "support/Restore.h"
#include "support/TempFolder.h"
#include "support/game/TableRows.h"

#include <gmock/gmock.h>

namespace Velmora {

// The managers of this folder over a few small tables, with a virtual clock, a scratch data folder, a new account
// record and a current player of character 1 in level 1. Nobody is logged in.
//
// Characters: 1 (unlocked) and 2. Levels: 1 leads to 2, the last. Each purchase has its type as its id, is worth 500
// and costs 100 and 50 more each time. Achievements: 1 "Conquerer" and 2 "Rookie".
class ProgressTest : public testing::Test {
protected:
    ProgressTest();
    ~ProgressTest() override;

    static void AddAchievement(int32_t id, const std::string& script, std::vector<int32_t> rewards = {});

    static Online::LocalPlatform& Backend();
    // Runs frames of a tenth of a second.
    static void Pass(double seconds);
    // Logs in to the platform under a name that no other test uses, without loading anything.
    static void LogIn(const std::string& name);
    static std::string AccountName(const std::string& name);

    // Each test starts at noon on 1 March 2026, whatever ran before it.
    const Testing::VirtualClock clock{DateTime::FromDate(2026, 3, 1, 12)};

private:
    // Before the tables, which start on it.
    Testing::TempFolder m_folder;

protected:
    CsvManager& tables;
    Ref<Player> player;
};

} // namespace Velmora
