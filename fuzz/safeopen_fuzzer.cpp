// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Fuzzes the safe link check: whatever it accepts must be a well-formed
// http, https or mailto address (a web address with a host, an IPv6 host as
// the C library reads one), must not start with '-' (a program would read it
// as an option), and a mail address must carry no attach header in any
// percent-encoding.
#include "reference.h"
#include "system/safeopen.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string lower(std::string_view s)
{
    std::string out;
    for (char c : s)
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

int hex(char c)
{
    const std::string_view digits = "0123456789abcdef";
    const auto at = digits.find(lower(std::string_view(&c, 1))[0]);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Percent-decodes until nothing changes, so that a name encoded twice or more shows through.
std::string fullyDecoded(std::string s)
{
    for (;;) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
                out += static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2]));
                i += 2;
            } else {
                out += s[i];
            }
        }
        if (out == s)
            return out;
        s = out;
    }
}

bool digitsOnly(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void checkMailAddress(std::string_view rest)
{
    FUZZ_CHECK(!rest.empty());
    const auto query = rest.find('?');
    if (query == std::string_view::npos)
        return;
    std::string_view fields = rest.substr(query + 1);
    while (!fields.empty()) {
        const auto amp = fields.find('&');
        const std::string_view field = fields.substr(0, amp);
        fields = amp == std::string_view::npos ? std::string_view() : fields.substr(amp + 1);
        const std::string name = lower(fullyDecoded(std::string(field.substr(0, field.find('=')))));
        FUZZ_CHECK(name.find("attach") == std::string::npos);
    }
}

void checkWebAddress(std::string_view rest)
{
    FUZZ_CHECK(rest.substr(0, 2) == "//");
    std::string_view authority = rest.substr(2);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority = authority.substr(at + 1);
    FUZZ_CHECK(!authority.empty());
    std::string_view port;
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        FUZZ_CHECK(close != std::string_view::npos);
        const std::string host(authority.substr(1, close - 1));
        unsigned char address[16];
        FUZZ_CHECK(inet_pton(AF_INET6, host.c_str(), address) == 1);
        const std::string_view after = authority.substr(close + 1);
        FUZZ_CHECK(after.empty() || after.front() == ':');
        port = after.substr(std::min<std::size_t>(1, after.size()));
    } else {
        const auto colon = authority.find(':');
        const std::string_view host = authority.substr(0, colon);
        FUZZ_CHECK(!host.empty());
        FUZZ_CHECK(host.find_first_of("[]") == std::string_view::npos);
        if (colon != std::string_view::npos)
            port = authority.substr(colon + 1);
    }
    FUZZ_CHECK(digitsOnly(port));
}

// A few inputs are checked in both directions: a bracketed host the C library
// reads as IPv6 is accepted, any other is refused.
void checkBracketedHost(const std::string &input)
{
    if (input.size() > 64 || input.find_first_of("[]/?#@%\\\"") != std::string::npos
        || std::any_of(input.begin(), input.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; }))
        return;
    unsigned char address[16];
    const bool valid = inet_pton(AF_INET6, input.c_str(), address) == 1;
    FUZZ_CHECK(tdplatform::safeOpenTarget("http://[" + input + "]/").has_value() == valid);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string target(reinterpret_cast<const char *>(data), size);
    checkBracketedHost(target);

    const auto opened = tdplatform::safeOpenTarget(target);
    if (!opened)
        return 0;
    const std::string &address = *opened;
    FUZZ_CHECK(address == target || address == "http://" + target);
    FUZZ_CHECK(!target.empty() && target.front() != '-');
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        FUZZ_CHECK(u > 32 && u != 127 && c != '\\' && c != '"');
    }
    const auto colon = address.find(':');
    FUZZ_CHECK(colon != std::string::npos);
    const std::string scheme = lower(std::string_view(address).substr(0, colon));
    const std::string_view rest = std::string_view(address).substr(colon + 1);
    FUZZ_CHECK(scheme == "mailto" || scheme == "http" || scheme == "https");
    if (scheme == "mailto")
        checkMailAddress(rest);
    else
        checkWebAddress(rest);
    return 0;
}
