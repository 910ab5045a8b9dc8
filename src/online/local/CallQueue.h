#pragma once

#include "online/platform/Result.h"

#include <map>
#include <memory>

namespace Online {

// The calls of the local platform, for giving one of them a fault.
enum class Call {
    GetCurrentUser,
    LogIn,
    LogOut,
    CheckCompliance,
    InitAchievements,
    ReachAchievement,
    UploadSave,
    ListSaves,
    UpdateStatistic,
    GetRankings,
};

// What a bad network would do to a call.
struct Fault {
    std::optional<PlatformError> error;
    double lag = 0; // seconds

    static Fault Fail(int32_t code = PlatformError::BackendFailure);
    static Fault Lag(double seconds);
    static Fault Hang();
};

// Makes local work behave like calls to a server: it is done, and answered, in a later frame. It runs on the main
// thread through the completion queue, so scripted play sees each answer in the same frame every time. Calls that are
// still open when the queue is destroyed are dropped.
class CallQueue {
public:
    // A call that has lagged for `timeLimit` seconds fails without doing its work.
    explicit CallQueue(double timeLimit) : m_timeLimit(timeLimit) {}

    // Holds for the calls made from now on. The default fault is none.
    void SetFault(Call call, Fault fault) { m_faults[call] = std::move(fault); }

    // `work` gives the value, and may throw a PlatformError or any exception.
    template <typename T, typename Work>
    void Submit(Call call, Reply<T> reply, Work work)
    {
        auto result = std::make_shared<Result<T>>();
        Start(
            call,
            [result, work] {
                if constexpr (std::is_void_v<decltype(work())>)
                    work();
                else
                    result->value = work();
            },
            [result, reply](std::optional<PlatformError> error) {
                result->error = std::move(error);
                if (reply)
                    reply(*result);
            });
    }

private:
    using Finish = std::function<void(std::optional<PlatformError>)>;

    struct OpenCall {
        double startedAt;
        Fault fault;
        std::function<void()> work;
        Finish finish;
    };

    void Start(Call call, std::function<void()> work, Finish finish);
    void PollNextFrame(std::shared_ptr<OpenCall> open);

    double m_timeLimit;
    std::map<Call, Fault> m_faults;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>();
};

} // namespace Online
