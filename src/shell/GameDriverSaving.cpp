/*
 * Starts saves through the cloud manager and counts those that have not reported yet. SaveAllData
 * raises the count, its callback lowers it, and WaitForSaves delivers completions until it reaches
 * zero or time runs out.
 */
#include "base/Clock.h"
#include "base/Completions.h"
#include "progress/publisher/PublisherCloudManager.h"
#include "shell/GameDriver.h"

#include <chrono>
#include <thread>

namespace Velmora {

void GameDriver::SaveAllData()
{
    // An unfinished save is only logged; the new one starts all the same, so the count can exceed
    // one.
    if (m_unreportedSaves > 0)
        Log::Info("[{0}]Still in saving.", Clock::LocalNow().ToString());
    Log::Info("[{0}]Prepare to save all data", Clock::LocalNow().ToString());
    // Raised before Save, so that a callback arriving during the call finds its save counted.
    ++m_unreportedSaves;
    PublisherCloudManager::I().Save([this](bool saved) {
        --m_unreportedSaves;
        Log::Info("保存平台云存档结果 {0}", saved);
        if (saved)
            Log::Info("[{0}]All data saved", Clock::LocalNow().ToString());
    });
}

// Counts its own naps, because the game's clock may be a virtual one that stands still here.
bool GameDriver::WaitForSaves(double seconds)
{
    constexpr std::chrono::duration<double> Nap(0.005);
    // Completions are delivered at least once, even for 0 seconds. With 0.01 there are three
    // deliveries and two naps.
    for (double waited = 0;; waited += Nap.count()) {
        DeliverCompletions();
        if (m_unreportedSaves == 0 || waited >= seconds)
            return m_unreportedSaves == 0;
        std::this_thread::sleep_for(Nap);
    }
}

} // namespace Velmora
