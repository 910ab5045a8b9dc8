#include "progress/saves/SaveFiles.h"

#include "base/Files.h"
#include "data/ClientCfg.h"
#include "framework/records/WriteBuffer.h"
#include "progress/publisher/PublisherLogInCheck.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Velmora {

namespace {

// What is at the name, without following a link.
std::filesystem::file_type KindAt(const std::string& path)
{
    std::error_code ignored; // a name that is free is not_found
    return std::filesystem::symlink_status(path, ignored).type();
}

// The first name for a damaged copy of `path` that is free or, with bytes, holds those bytes already. Names that
// anything else has taken, such as a folder, are passed over and left as they are.
std::string DamagedName(const std::string& path, const Bytes* bytes)
{
    for (int number = 1; number < std::numeric_limits<int>::max(); ++number) {
        std::string name = fmt::format("{}.damaged{}", path, number);
        const std::filesystem::file_type kind = KindAt(name);
        if (kind == std::filesystem::file_type::not_found)
            return name;
        if (kind == std::filesystem::file_type::none)
            Fail("cannot tell what {} is", name);
        // Meeting the same damage at every login makes no further copies.
        if (kind == std::filesystem::file_type::regular && bytes &&
            ReadFileWithin(name, SaveFiles::MaxFileBytes) == *bytes)
            return name;
    }
    Fail("no name is left for a damaged copy of {}", path);
}

// Some disks cannot hold every time of the calendar, and give the file another: ext4 none after 2446, or after 2038
// with small inodes. The true time is then kept beside the file, with the time that the file was given, so that it is
// believed only as long as the file has that time.
std::string KeptStampPath(const std::string& path)
{
    return path + ".time";
}

void KeepStamp(const std::string& path, DateTime stamp)
{
    const std::string kept = KeptStampPath(path);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        Fail("cannot read the time of {}: {}", path, std::generic_category().message(errno));
    if (status.st_mtime == stamp.UnixSeconds()) {
        unlink(kept.c_str());
        return;
    }
    Log::Warning("the disk gives {} the time {} s since 1970 instead of {}; the true time is kept in {}", path,
                 int64_t{status.st_mtime}, stamp.UnixSeconds(), kept);
    WriteFileAtomic(kept, fmt::format("{} {}\n", stamp.Ticks, int64_t{status.st_mtime}));
}

// The true time that was kept for a file that the disk gave the time `held`, if any.
std::optional<DateTime> KeptStamp(const std::string& path, time_t held)
{
    const std::string kept = KeptStampPath(path);
    if (!FileExists(kept))
        return std::nullopt;
    // Two numbers; more is not such a record.
    std::array<char, 48> text{};
    std::ifstream file(kept, std::ios::binary);
    file.read(text.data(), text.size());
    const std::string_view read(text.data(), static_cast<size_t>(file.gcount()));
    int64_t ticks = 0;
    int64_t seconds = 0;
    const char* end = read.data() + read.size();
    const auto first = std::from_chars(read.data(), end, ticks);
    const auto second = first.ec == std::errc() && first.ptr != end && *first.ptr == ' '
                            ? std::from_chars(first.ptr + 1, end, seconds)
                            : std::from_chars_result{first.ptr, std::errc::invalid_argument};
    if (second.ec != std::errc() || std::string_view(second.ptr, end) != "\n" || !DateTime{ticks}.IsInCalendar()) {
        Log::Warning("{} is not a time and a file time; it is ignored", kept);
        return std::nullopt;
    }
    if (seconds != held)
        return std::nullopt; // the file has been written since
    return DateTime{ticks};
}

} // namespace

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
    const std::string name = DamagedName(path, &bytes);
    if (KindAt(name) == std::filesystem::file_type::not_found)
        WriteFileAtomic(name, bytes);
    Log::Error("damaged save, kept as {}: {}", name, reason);
}

std::optional<DateTime> SaveFiles::StampOf(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        Fail("cannot read the time of {}: {}", path, std::generic_category().message(errno));
    if (const std::optional<DateTime> kept = KeptStamp(path, status.st_mtime))
        return kept;
    const std::optional<DateTime> stamp = DateTime::FromUnixSecondsInCalendar(status.st_mtime);
    if (!stamp)
        Log::Warning("the time of {} lies outside the calendar ({} s since 1970), so its age is unknown", path,
                     int64_t{status.st_mtime});
    return stamp;
}

bool SaveFiles::MayHaveLostItsTime(const std::string& path, DateTime later)
{
    struct stat file {};
    if (stat(path.c_str(), &file) != 0 || KeptStamp(path, file.st_mtime))
        return false;
    const std::string probe = path + ".probe";
    try {
        WriteFileAtomic(probe, std::string_view(), later);
    } catch (const Error& error) {
        Log::Warning("cannot tell whether the disk holds the time {}: {}", later.ToString(), error.what());
        return true;
    }
    struct stat given {};
    const bool asked = stat(probe.c_str(), &given) == 0;
    unlink(probe.c_str());
    return !asked || (given.st_mtime != later.UnixSeconds() && given.st_mtime == file.st_mtime);
}

void SaveFiles::WriteStamped(const std::string& path, const Bytes& bytes, DateTime stamp)
{
    // A folder of that name would fail every save.
    if (KindAt(path) == std::filesystem::file_type::directory) {
        const std::string aside = DamagedName(path, nullptr);
        if (std::rename(path.c_str(), aside.c_str()) != 0)
            Fail("a folder is in the way of {}, and cannot be moved: {}", path, std::generic_category().message(errno));
        Log::Error("damaged save: a folder is in the way of {}; it is moved to {}", path, aside);
    }
    WriteFileAtomic(path, bytes, stamp);
    // Without it the upload still makes the cloud's copy this one.
    Guarded("keeping the time of the save", [&] { KeepStamp(path, stamp); });
}

} // namespace Velmora
