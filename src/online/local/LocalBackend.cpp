#include "online/local/LocalBackend.h"

#include "base/Clock.h"
#include "base/Entropy.h"
#include "base/Error.h"
#include "base/Log.h"

#include <limits>

namespace Online {

using namespace Base;

namespace {

// Times are DateTime ticks in UTC.
constexpr const char* Schema = R"sql(
    CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, nickname TEXT NOT NULL UNIQUE);
    CREATE TABLE IF NOT EXISTS sessions (install TEXT PRIMARY KEY, user TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS achievements (user TEXT, display_id TEXT, UNIQUE (user, display_id));
    CREATE TABLE IF NOT EXISTS saves (
        id INTEGER PRIMARY KEY, user TEXT, name TEXT, summary TEXT, modified_at INTEGER, played_time REAL,
        progress INTEGER, bytes BLOB, UNIQUE (user, name));
    CREATE TABLE IF NOT EXISTS scores (
        statistic TEXT, day INTEGER, user TEXT, value REAL, scored_at INTEGER, UNIQUE (statistic, day, user));
)sql";

// A new account's row is missing afterwards when another install takes the name or the id at the same moment. Missing
// this often, it never will be kept.
constexpr int AccountAttempts = 3;
// Far more ids than scripted play can have taken before.
constexpr int IdDraws = 1000;

} // namespace

LocalBackend::LocalBackend(const std::string& path, Database::Overdue overdue)
    : m_database(path, Schema, std::move(overdue))
{
}

std::optional<User> LocalBackend::RememberedUser(const std::string& install)
{
    Statement row =
        m_database.Select("SELECT id, nickname FROM sessions JOIN users ON id = user WHERE install = ?", install);
    if (!row.Step())
        return std::nullopt;
    return User{row.Text(0), row.Text(1)};
}

User LocalBackend::LogIn(const std::string& install, const std::string& nickname)
{
    // Scripted play repeats its ids from one launch to the next, so a new one may be taken.
    const auto exists = [&] { return m_database.Select("SELECT 1 FROM users WHERE nickname = ?", nickname).Step(); };
    // Only an id that was free counts as an attempt: a row kept under that id but without the name is no account.
    for (int draws = 0, dropped = 0; !exists(); ++draws) {
        if (draws == IdDraws)
            Fail("the backend has no free id for the new account \"{}\"", nickname);
        const std::string id = NewUid();
        if (m_database.Select("SELECT 1 FROM users WHERE id = ?", id).Step())
            continue;
        m_database.Execute("INSERT OR IGNORE INTO users VALUES (?, ?)", id, nickname);
        if (!exists() && ++dropped == AccountAttempts)
            Fail("the backend does not keep the new account \"{}\"", nickname);
    }

    m_database.Execute("REPLACE INTO sessions SELECT ?, id FROM users WHERE nickname = ?", install, nickname);
    std::optional<User> user = RememberedUser(install);
    if (!user)
        Fail("the backend does not keep the session of \"{}\"", nickname);
    return *user;
}

void LocalBackend::LogOut(const std::string& install)
{
    m_database.Execute("DELETE FROM sessions WHERE install = ?", install);
}

void LocalBackend::ReachAchievement(const std::string& userId, const std::string& displayId)
{
    m_database.Execute("INSERT OR IGNORE INTO achievements VALUES (?, ?)", userId, displayId);
}

std::vector<std::string> LocalBackend::ReachedAchievements(const std::string& userId)
{
    std::vector<std::string> ids;
    Statement row = m_database.Select("SELECT display_id FROM achievements WHERE user = ? ORDER BY rowid", userId);
    while (row.Step())
        ids.push_back(row.Text(0));
    return ids;
}

void LocalBackend::PutSave(const std::string& userId, const CloudSaveEntry& entry, std::span<const uint8_t> bytes)
{
    m_database.Execute("REPLACE INTO saves VALUES ((SELECT id FROM saves WHERE user = ?1 AND name = ?2),"
                       " ?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                       userId, entry.name, entry.summary, entry.modifiedAt.Ticks, entry.playedTime, entry.progressValue,
                       bytes);
    // A trigger that another program has added may drop or change the row without an error.
    if (!m_database
             .Select("SELECT 1 FROM saves WHERE user = ?1 AND name = ?2 AND modified_at IS ?3 AND bytes IS ?4", userId,
                     entry.name, entry.modifiedAt.Ticks, bytes)
             .Step())
        Fail("the backend does not keep the save \"{}\" as it was given", entry.name);
}

std::vector<LocalBackend::StoredSave> LocalBackend::Saves(const std::string& userId)
{
    std::vector<StoredSave> saves;
    // The size in bytes, also of text that another program may have put in their place.
    Statement row = m_database.Select("SELECT id, name, summary, modified_at, played_time, progress,"
                                      " iif(typeof(bytes) = 'blob', length(bytes), length(CAST(bytes AS BLOB))),"
                                      " typeof(modified_at), quote(modified_at)"
                                      " FROM saves WHERE user = ? ORDER BY id",
                                      userId);
    while (row.Step()) {
        StoredSave& save = saves.emplace_back();
        save.id = row.Integer(0);
        save.entry.name = row.Text(1);
        save.entry.summary = row.Text(2);
        save.entry.modifiedAt = {row.Integer(3)};
        save.entry.playedTime = row.Real(4);
        save.entry.progressValue = static_cast<int32_t>(row.Integer(5));
        save.size = row.Integer(6);
        // Read as an integer, text, a blob or a fraction would pass for a time that the save does not have.
        if (const std::string type = row.Text(7); type != "integer") {
            Log::Warning("the cloud save \"{}\" has a time of type {}, which is no time", save.entry.name, type);
            save.entry.modifiedAt = {std::numeric_limits<int64_t>::min()};
        }
        save.stored = row.Text(8);
    }
    return saves;
}

std::vector<uint8_t> LocalBackend::SaveBytes(const std::string& userId, const StoredSave& listed, size_t maxBytes)
{
    // One statement, so that the size that is checked is that of the bytes that are read. The time is compared as it
    // was listed, whatever its type.
    Statement row = m_database.Select("SELECT size, iif(size <= ?4, bytes, NULL) FROM (SELECT bytes,"
                                      " iif(typeof(bytes) = 'blob', length(bytes), length(CAST(bytes AS BLOB))) AS size"
                                      " FROM saves WHERE id = ?1 AND user = ?2 AND quote(modified_at) = ?3)",
                                      listed.id, userId, listed.stored, static_cast<int64_t>(maxBytes));
    if (!row.Step())
        Fail("the cloud save \"{}\" has changed since it was listed", listed.entry.name);
    if (const int64_t size = row.Integer(0); size > static_cast<int64_t>(maxBytes))
        throw TooLarge(fmt::format("the cloud save \"{}\" is refused: its {} bytes are more than {}", listed.entry.name,
                                   size, maxBytes));
    return row.Blob(1);
}

void LocalBackend::PutScore(const std::string& userId, const std::string& statistic, double value, bool overwrite)
{
    const DateTime now = Clock::UtcNow();
    m_database.Execute("INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (statistic, day, user)"
                       " DO UPDATE SET value = ?4, scored_at = ?5 WHERE ?6 OR ?4 > value",
                       statistic, now.Date().Ticks, userId, value, now.Ticks, int32_t{overwrite});
}

std::vector<Ranking> LocalBackend::Board(const std::string& statistic)
{
    std::vector<Ranking> board;
    Statement row = m_database.Select("SELECT id, nickname, value FROM scores JOIN users ON id = user"
                                      " WHERE statistic = ? AND day = ? ORDER BY value DESC, scored_at, scores.rowid",
                                      statistic, Clock::UtcNow().Date().Ticks);
    while (row.Step())
        board.push_back({static_cast<int32_t>(board.size()), {row.Text(0), row.Text(1)}, row.Real(2)});
    return board;
}

} // namespace Online
