#include "base/Entropy.h"
#include "base/Log.h"
#include "base/Object.h"
#include "support/ExpectedErrors.h"
#include "support/Restore.h"

#include <gtest/gtest.h>

namespace {

// A test body counts as one frame, with the same unseeded draws every time. What the test asked to have restored is
// restored after it.
class FramePerTest final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Base::Entropy::Seed(1); }
    void OnTestEnd(const testing::TestInfo&) override
    {
        Base::Object::DrainReleaseQueue();
        Testing::RunTestEndActions();
        Base::Object::DrainReleaseQueue();
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FramePerTest);

    Base::Log::SetPrintLevel(Base::LogLevel::Warning);
    Base::Log::AddListener([](const Base::LogEntry& entry) {
        if (entry.level == Base::LogLevel::Error && !Testing::ExpectedErrors::Claim(entry.message))
            ADD_FAILURE() << "unexpected error: " << entry.message;
    });
    return RUN_ALL_TESTS();
}
