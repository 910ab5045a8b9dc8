#pragma once

#include "online/local/Database.h"
#include "online/platform/CloudSaveService.h"
#include "online/platform/LeaderboardService.h"

namespace Online {

// The server's side of the local platform: accounts, saves, achievements and scores in one SQLite file, which several
// installs may share. Everything happens inside the call, and failures throw.
class LocalBackend {
public:
    struct StoredSave {
        int64_t id = 0;
        CloudSaveEntry entry;
        int64_t size = 0;   // of the bytes
        std::string stored; // the time exactly as stored, of whatever type, as SQL
    };

    // A statement stops, throwing, when `overdue` says so.
    explicit LocalBackend(const std::string& path, Database::Overdue overdue = {});

    std::optional<User> RememberedUser(const std::string& install);
    // Makes the account if it is new, and has the install remember it.
    User LogIn(const std::string& install, const std::string& nickname);
    void LogOut(const std::string& install);

    void ReachAchievement(const std::string& userId, const std::string& displayId);
    std::vector<std::string> ReachedAchievements(const std::string& userId);

    // Throws, as for a refusal, when the database does not keep it as given.
    void PutSave(const std::string& userId, const CloudSaveEntry& entry, std::span<const uint8_t> bytes);
    // The user's saves without their bytes. A time is given as stored, also one that the calendar does not hold, so
    // that the caller can keep such a save's bytes before its own replace them. One that is not an integer is given
    // as the earliest tick count, which no calendar holds.
    std::vector<StoredSave> Saves(const std::string& userId);
    // The bytes of one of the user's saves as listed. Throws TooLarge when they are longer than `maxBytes`, which it
    // finds out before reading them, and another Error when the save has changed or gone since it was listed.
    std::vector<uint8_t> SaveBytes(const std::string& userId, const StoredSave& listed, size_t maxBytes);

    // A board holds one UTC day. Without `overwrite` it keeps the user's best.
    void PutScore(const std::string& userId, const std::string& statistic, double value, bool overwrite);
    // Today's whole board. Of equal scores, the earlier ranks higher.
    std::vector<Ranking> Board(const std::string& statistic);

private:
    Database m_database;
};

} // namespace Online
