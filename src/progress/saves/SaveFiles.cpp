#include "progress/saves/SaveFiles.h"

#include "base/Files.h"
#include "data/ClientCfg.h"
#include "framework/records/WriteBuffer.h"
#include "progress/publisher/PublisherLogInCheck.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>

namespace Velmora {

std::string SaveFiles::PlayerID()
{
    const std::string& id = PublisherLogInCheck::CurPublisherID;
    return id.empty() ? "default" : id;
}

std::string SaveFiles::PathOf(std::string_view suffix)
{
    return fmt::format("{}/{}{}", ClientCfg::PERSISTENT_PATH(), PlayerID(), suffix);
}

Bytes SaveFiles::Encode(ISerializable& record)
{
    WriteBuffer writer;
    BufferExtension::Write(writer, record);
    return writer.Data();
}

std::optional<Bytes> SaveFiles::Read(const std::string& path)
{
    std::optional<Bytes> bytes = ReadFileWithin(path, MaxFileBytes);
    if (bytes)
        return bytes;
    // Renamed, not copied: it may have no end.
    for (int number = 1; number > 0; ++number) {
        const std::string name = fmt::format("{}.damaged{}", path, number);
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            Log::Error("damaged save, kept as {}: it is longer than {} bytes", name, MaxFileBytes);
            return std::nullopt;
        }
        if (errno != EEXIST)
            Fail("cannot keep {} as {}: {}", path, name, std::generic_category().message(errno));
    }
    Fail("cannot keep {}: every damaged name is taken", path);
}

void SaveFiles::SetAside(const std::string& path, const Bytes& bytes, std::string_view reason)
{
    std::string name;
    for (int number = 1;; ++number) {
        name = fmt::format("{}.damaged{}", path, number);
        if (!FileExists(name))
            WriteFileAtomic(name, bytes);
        // Meeting the same damage at every login makes no further copies.
        if (ReadFile(name) == bytes)
            break;
    }
    Log::Error("damaged save, kept as {}: {}", name, reason);
}

std::optional<DateTime> SaveFiles::StampOf(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        Fail("cannot read the time of {}: {}", path, std::generic_category().message(errno));
    const std::optional<DateTime> stamp = DateTime::FromUnixSecondsInCalendar(status.st_mtime);
    if (!stamp)
        Log::Warning("the time of {} lies outside the calendar ({} s since 1970), so its age is unknown", path,
                     int64_t{status.st_mtime});
    return stamp;
}

void SaveFiles::WriteStamped(const std::string& path, const Bytes& bytes, DateTime stamp)
{
    WriteFileAtomic(path, bytes, stamp);
}

} // namespace Velmora
