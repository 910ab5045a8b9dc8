#pragma once

#include "framework/records/Bytes.h"

#include <string>
#include <string_view>

// MD5 digests, as checksums. Not for anything that must resist an attacker.
namespace Dravik::Md5Utils {

// The 16 bytes of the digest as unpadded decimal numbers, with nothing between them.
std::string MD5(std::string_view src);

// The digest as 32 lower-case hexadecimal digits.
std::string MD5Hex(std::string_view src);
std::string MD5Hex(ByteView data);

} // namespace Dravik::Md5Utils
