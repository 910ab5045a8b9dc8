/*
 * Triggers a save of all data that the platform refuses, then reads the log to see that it is
 * reported as failed and leaves nobody waiting.
 */
#include "shell/GameDriver.h"
#include "support/Restore.h"

#include <gmock/gmock.h>

using namespace Velmora;

namespace {

TEST(SaveAllData, ARefusedSaveIsNotCalledSavedAndHoldsUpNobody)
{
    std::string log;
    {
        const Testing::LogListener listener([&](const LogEntry& entry) { log += entry.message + "\n"; });
        GameDriver::I().SaveAllData();
        EXPECT_TRUE(GameDriver::I().WaitForSaves(0));
    }
    EXPECT_THAT(log, testing::HasSubstr("保存平台云存档结果 false"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("All data saved")));
}

} // namespace
