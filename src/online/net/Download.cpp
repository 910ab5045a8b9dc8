/*
 * Downloads a URL into memory with libcurl and turns paths into file URLs. Download parses the
 * URL, checks its scheme and host, and then lets curl pass the data to Append, which collects it
 * in a Received up to MaxDownloadBytes. Any failure throws, so a caller never gets part of a file.
 */
#include "online/net/Download.h"

#include "base/Error.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <filesystem>
#include <memory>

namespace Online {

using namespace Base;

namespace {

constexpr long MaxRedirects = 5;

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

std::string PartOf(const Url& url, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK)
        return {};
    std::string result = text;
    curl_free(text);
    return result;
}

bool IsLoopback(const std::string& host)
{
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
}

struct Received {
    std::vector<uint8_t> bytes;
    bool tooLarge = false;
};

size_t Append(char* data, size_t, size_t count, void* target)
{
    auto& received = *static_cast<Received*>(target);
    // The size held never exceeds the limit, so the subtraction cannot wrap. Returning less than
    // `count` makes curl abort the transfer.
    if (count > MaxDownloadBytes - received.bytes.size()) {
        received.tooLarge = true;
        return 0;
    }
    received.bytes.insert(received.bytes.end(), data, data + count);
    return count;
}

} // namespace

std::vector<uint8_t> Download(const std::string& url, std::chrono::milliseconds timeLimit)
{
    // Declared before the transfer, which uses this handle and so must be destroyed first.
    const Url parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        Fail("\"{}\" is not a URL", url);

    const std::string scheme = PartOf(parsed, CURLUPART_SCHEME);
    const bool loopback = IsLoopback(PartOf(parsed, CURLUPART_HOST));
    if (scheme != "file" && scheme != "https" && !(scheme == "http" && loopback))
        Fail("refusing to download \"{}\": only file, https and loopback http are allowed", url);

    const Transfer transfer(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = transfer.get();
    if (!curl)
        Fail("cannot start the download of \"{}\"", url);

    Received received;
    // Hands over the parsed URL itself, so that what was checked is what curl fetches.
    curl_easy_setopt(curl, CURLOPT_CURLU, parsed.get());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    // Redirects may lead to https only, so a server cannot point to a local file or to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer with its redirects. It must be above zero, which curl takes as no
    // limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    if (loopback)
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*"); // a proxy would carry plain http off this machine

    const CURLcode code = curl_easy_perform(curl);
    // Checked first, since curl reports the abort only as a write error.
    if (received.tooLarge)
        throw TooLarge(
            fmt::format("the download of \"{}\" is refused: it is longer than {} bytes", url, MaxDownloadBytes));
    if (code != CURLE_OK)
        Fail("the download of \"{}\" failed: {}", url, curl_easy_strerror(code));

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // CURLOPT_FAILONERROR stops at 400 and above, so a 204 without content would still get here. A
    // file URL has no status.
    if (scheme != "file" && status != 200)
        Fail("the download of \"{}\" ended with status {}", url, status);
    return std::move(received.bytes);
}

std::string FileUrl(const std::string& path)
{
    const Url url(curl_url(), curl_url_cleanup);
    curl_url_set(url.get(), CURLUPART_SCHEME, "file", 0);
    curl_url_set(url.get(), CURLUPART_PATH, std::filesystem::absolute(path).c_str(), CURLU_URLENCODE);
    return PartOf(url, CURLUPART_URL);
}

} // namespace Online
