#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace Testing {

// Ends the process when the scope is not left in time, so that a hang fails the test instead of stopping the run.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock lock(m_guard);
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                  std::fputs("the test hung\n", stderr);
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_guard);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_guard;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace Testing
