/*
 * Encrypts texts to Base64 and back, and passes XML texts to and from files. Encrypt repairs the
 * UTF-8, enciphers and then encodes; Decrypt undoes these in reverse order and repairs the result
 * again. Both directions share one cipher routine and the one key that KeyCode holds, which must
 * be set before either is called.
 */
#include "framework/xml/XmlUtils.h"

#include "base/Files.h"
#include "framework/util/Utf8.h"

#include <memory>
#include <openssl/evp.h>

namespace Dravik::XmlUtils {
using namespace Base;

namespace {

constexpr std::size_t KeySize = 32;

Bytes Aes(ByteView input, bool encrypt)
{
    // OpenSSL takes the key as a bare pointer and reads 32 bytes from it, so the length must be
    // checked first.
    if (KeyCode().size() != KeySize)
        Fail("the text key must be set to {} bytes", KeySize);
    const Bytes key(KeyCode().begin(), KeyCode().end());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 32 bytes become 48. The extra room covers that, and the
    // resize below cuts the output to what was written.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    if (!cipher || EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt) != 1 ||
        EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail) != 1)
        Fail("{}", encrypt ? "the text could not be encrypted" : "bad padding: a wrong key or a damaged text");
    output.resize(body + tail);
    return output;
}

std::string ToBase64(ByteView bytes)
{
    // Every 3 bytes begun take 4 characters: 5 bytes give 8.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1); // With room for the terminator.
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes FromBase64(std::string_view text)
{
    Bytes digits(text.begin(), text.end());
    std::erase_if(digits, [](std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const auto padStart = std::find(digits.begin(), digits.end(), '=');
    const auto padding = digits.end() - padStart;
    Bytes bytes(digits.size());
    // The decoder counts each "=" as a zero byte, so "QQ==" gives length 3, and taking off 2
    // leaves the one real byte. Its error result of -1 is below any padding and fails the same
    // test.
    const int length = EVP_DecodeBlock(bytes.data(), digits.data(), static_cast<int>(digits.size()));
    // The count differs from the padding when something other than "=" follows the first "=", as
    // in "QQ=A".
    if (length < padding || padding > 2 || std::count(padStart, digits.end(), '=') != padding)
        Fail("the text is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

} // namespace

std::string& KeyCode()
{
    // Created on the first call and shared by all callers, who set the key through the reference.
    static std::string key;
    return key;
}

std::string Encrypt(std::string_view toE)
{
    return ToBase64(Aes(StringToUTF8ByteArray(toE), true));
}

std::string Decrypt(std::string_view toD)
{
    return UTF8ByteArrayToString(Aes(FromBase64(toD), false));
}

Bytes StringToUTF8ByteArray(std::string_view pXmlString)
{
    const std::string valid = ValidUtf8(pXmlString);
    return {valid.begin(), valid.end()};
}

std::string UTF8ByteArrayToString(ByteView characters)
{
    return ValidUtf8({reinterpret_cast<const char*>(characters.data()), characters.size()});
}

void SaveXML(const std::string& path, std::string_view xmlStr)
{
    WriteFileAtomic(path, xmlStr);
}

std::string LoadXML(const std::string& path)
{
    return ReadTextFile(path);
}

} // namespace Dravik::XmlUtils
