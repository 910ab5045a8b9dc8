/*
 * Hashes a text or byte range in one OpenSSL call and prints the 16 bytes in decimal or
 * hexadecimal, with no state kept between calls.
 */
#include "framework/util/Md5Utils.h"

#include "base/Error.h"

#include <array>
#include <fmt/format.h>
#include <openssl/evp.h>

namespace Dravik::Md5Utils {

namespace {

std::array<std::uint8_t, 16> Digest(const void* data, std::size_t size)
{
    std::array<std::uint8_t, 16> digest{};
    if (EVP_Digest(data, size, digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        Base::Fail("MD5 is not available");
    return digest;
}

} // namespace

std::string MD5(std::string_view src)
{
    // Without padding the byte borders are lost: 1, 23 and 12, 3 both print as "123".
    return fmt::format("{:d}", fmt::join(Digest(src.data(), src.size()), ""));
}

std::string MD5Hex(std::string_view src)
{
    return MD5Hex(ByteView(reinterpret_cast<const std::uint8_t*>(src.data()), src.size()));
}

std::string MD5Hex(ByteView data)
{
    return fmt::format("{:02x}", fmt::join(Digest(data.data(), data.size()), ""));
}

} // namespace Dravik::Md5Utils
