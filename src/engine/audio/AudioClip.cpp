/*
 * Finds how long a sound lasts from the headers in its bytes, without decoding it. The constructor
 * picks a parser by the first four bytes, and both parsers hand an amount and a rate to Seconds.
 * An empty result on either path ends in the constructor's one failure.
 */
#include "engine/audio/AudioClip.h"

#include "base/Error.h"

#include <optional>
#include <string_view>

namespace Engine {

namespace {

// Little-endian; 0 past the end of the file.
uint64_t NumberAt(std::string_view bytes, size_t offset, size_t size)
{
    uint64_t number = 0;
    for (size_t i = 0; i < size && offset + size <= bytes.size(); ++i) {
        number |= uint64_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
    }
    return number;
}

std::optional<float> Seconds(uint64_t amount, uint64_t perSecond)
{
    // NumberAt gives 0 for a field that is cut off, so a missing rate means no length instead of a
    // division by zero.
    if (perSecond == 0) {
        return std::nullopt;
    }
    return static_cast<float>(static_cast<double>(amount) / static_cast<double>(perSecond));
}

std::optional<float> WavLength(std::string_view bytes)
{
    constexpr size_t FirstChunk = 12;
    constexpr size_t ChunkHeader = 8;
    uint64_t bytesPerSecond = 0;
    for (size_t chunk = FirstChunk; chunk + ChunkHeader <= bytes.size();) {
        const uint64_t size = NumberAt(bytes, chunk + 4, 4);
        if (bytes.substr(chunk, 4) == "fmt ") {
            // A data chunk met before this one finds the rate still 0 and gives no length.
            bytesPerSecond = NumberAt(bytes, chunk + ChunkHeader + 8, 4);
        } else if (bytes.substr(chunk, 4) == "data") {
            return Seconds(size, bytesPerSecond);
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        chunk += ChunkHeader + size + size % 2;
    }
    return std::nullopt;
}

// The first packet gives the sample rate, and the last page the number of samples up to its end.
std::optional<float> OggLength(std::string_view bytes)
{
    const size_t identification = bytes.find("\x01vorbis");
    if (identification == std::string_view::npos) {
        return std::nullopt;
    }
    // The rate follows the type byte, "vorbis", a 4-byte version and the channel count: 1 + 6 + 4
    // + 1 = 12.
    return Seconds(NumberAt(bytes, bytes.rfind("OggS") + 6, 8), NumberAt(bytes, identification + 12, 4));
}

} // namespace

AudioClip::AudioClip(std::string name, std::string bytes) : m_name(std::move(name)), m_bytes(std::move(bytes))
{
    const std::optional<float> length = m_bytes.starts_with("RIFF")   ? WavLength(m_bytes)
                                        : m_bytes.starts_with("OggS") ? OggLength(m_bytes)
                                                                      : std::nullopt;
    if (!length) {
        Fail("the sound \"{}\" is neither a WAV nor an Ogg Vorbis file", m_name);
    }
    m_length = *length;
}

} // namespace Engine
