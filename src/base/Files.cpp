#include "base/Files.h"

#include "base/Error.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace Base {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string LastError()
{
    return std::generic_category().message(errno);
}

// Creates a file of a new name next to `path`, failing rather than opening anything that is already there (a link
// among them). Returns the descriptor, or -1 with errno set.
int CreateTemporary(const std::string& path, std::string& temporary)
{
    static constexpr std::string_view Digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    constexpr int Tries = 100;
    static_assert(TemporarySuffixBytes == std::string_view(".12345678.tmp").size());
    std::random_device entropy;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        std::string name = ".";
        for (uint32_t bits = entropy(), count = 0; count < 8; ++count, bits /= Digits.size())
            name += Digits[bits % Digits.size()];
        temporary = path + name + ".tmp";
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                    S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = write(descriptor, text.data(), text.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            errno = count == 0 ? EIO : errno;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

} // namespace

bool FileExists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadTextFile(const std::string& path)
{
    const File file(std::fopen(path.c_str(), "rb"));
    std::string text;
    std::array<char, 16384> chunk{};
    while (const size_t count = file ? std::fread(chunk.data(), 1, chunk.size(), file.get()) : 0)
        text.append(chunk.data(), count);
    if (!file || std::ferror(file.get()))
        Fail("cannot read {}: {}", path, LastError());
    return text;
}

Bytes ReadFile(const std::string& path)
{
    const std::string text = ReadTextFile(path);
    return {text.begin(), text.end()};
}

void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes, std::optional<DateTime> modified)
{
    WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), modified);
}

void WriteFileAtomic(const std::string& path, std::string_view text, std::optional<DateTime> modified)
{
    std::error_code ignored; // a folder that cannot be made fails the write below
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    std::string temporary;
    const int descriptor = CreateTemporary(path, temporary);
    if (descriptor < 0)
        Fail("cannot write {}: {}", path, LastError());

    bool written = WriteAll(descriptor, text);
    if (written && modified) {
        const timespec time{static_cast<time_t>(modified->UnixSeconds()), 0};
        const timespec times[] = {time, time};
        written = futimens(descriptor, times) == 0;
    }
    written = written && fsync(descriptor) == 0;
    written = close(descriptor) == 0 && written;
    written = written && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        const std::string reason = LastError();
        unlink(temporary.c_str());
        Fail("cannot write {}: {}", path, reason);
    }
}

} // namespace Base
