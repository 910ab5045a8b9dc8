#pragma once

#include "base/DateTime.h"
#include "base/Files.h"
#include "framework/records/BufferExtension.h"
#include "framework/records/RingBuffer.h"
#include "online/net/Download.h"
#include "shell/Prelude.h"

// The files of the logged-in user in the data folder. Each holds one record; what follows it is ignored.
namespace Velmora::SaveFiles {

// The longest user id that leaves room, in a file name of 255 bytes, for the longest name that the saves give a file:
// the bundle's, numbered as a damaged copy, as the temporary name of its write.
inline constexpr size_t MaxPlayerIDBytes =
    255 - std::string_view("_clouddata.damaged2147483647").size() - Base::TemporarySuffixBytes;

// The user's id, or "default" when nobody is logged in.
std::string PlayerID();
std::string PathOf(std::string_view suffix);

Bytes Encode(ISerializable& record);

// Throws when the bytes are damaged or hold no record.
template <class Record>
Ref<Record> Decode(const Bytes& bytes)
{
    RingBuffer reader(bytes);
    Ref<Record> record = BufferExtension::Read<Record>(reader);
    if (!record)
        Fail("the file holds no record");
    return record;
}

// The most that a save file may hold: as much as the cloud hands over.
inline constexpr size_t MaxFileBytes = Online::MaxDownloadBytes;

// The bytes of a save file, reading no more than MaxFileBytes. None when it is longer, which only damage makes: the
// file is then moved aside as a damaged copy and the reason logged as an error. Throws when it cannot be read, or
// cannot be moved.
std::optional<Bytes> Read(const std::string& path);

// Keeps bytes that cannot be used next to the file that they belong to, under the first name of a damaged copy that
// nothing else has taken, where no save overwrites them, and logs the reason as an error. Throws when they cannot be
// kept.
void SetAside(const std::string& path, const Bytes& bytes, std::string_view reason);

// A file's modification time, in UTC and whole seconds, or the time that WriteStamped gave it where the disk could not
// hold that. None, with a warning, for a time that the calendar does not hold, which another program may have given it.
std::optional<DateTime> StampOf(const std::string& path);
// Whether the file's time may be one that the disk gave it in place of one as late as `later`: when the disk gives
// `later` the very time that the file has, and no true time was kept for it, as by an older version. Asks the disk
// with a file of its own.
bool MayHaveLostItsTime(const std::string& path, DateTime later);
// Replaces bytes and modification time in one step, first moving a folder of that name to where damaged copies go.
// Where the disk changes the time, the true one is kept beside the file. Throws, leaving the old file, when the bytes
// cannot be written.
void WriteStamped(const std::string& path, const Bytes& bytes, DateTime stamp);

} // namespace Velmora::SaveFiles
