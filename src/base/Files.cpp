#include "base/Files.h"

#include "base/Error.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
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

void WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes)
{
    WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WriteFileAtomic(const std::string& path, std::string_view text)
{
    std::error_code ignored; // a folder that cannot be made fails the write below
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    const std::string temporary = path + ".tmp";
    const File file(std::fopen(temporary.c_str(), "wb"));
    const bool written = file && (text.empty() || std::fwrite(text.data(), text.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
                         std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        const std::string reason = LastError();
        std::remove(temporary.c_str());
        Fail("cannot write {}: {}", path, reason);
    }
}

} // namespace Base
