// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "safeopen.h"

#include <algorithm>
#include <cctype>

namespace tdplatform {

namespace {
    bool isAsciiAlpha(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    bool isAsciiDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    std::string lower(std::string_view s)
    {
        std::string out(s);
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    }

    // A host name of letters, digits, hyphens and dots, with at least one dot,
    // optionally followed by a port.
    bool isWebHost(std::string_view host)
    {
        const auto colon = host.find(':');
        std::string_view name = host.substr(0, colon);
        if (colon != std::string_view::npos) {
            std::string_view port = host.substr(colon + 1);
            if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), isAsciiDigit))
                return false;
        }
        if (name.empty() || name.find('.') == std::string_view::npos || name.front() == '.' || name.front() == '-'
            || name.back() == '.' || name.find("..") != std::string_view::npos)
            return false;
        return std::all_of(name.begin(), name.end(),
            [](char c) { return isAsciiAlpha(c) || isAsciiDigit(c) || c == '-' || c == '.'; });
    }

    bool isHexDigit(char c)
    {
        return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    // Four decimal numbers from 0 to 255 without leading zeros, separated by dots.
    bool isIpv4Address(std::string_view s)
    {
        for (int part = 0; part < 4; ++part) {
            if (part > 0) {
                if (s.empty() || s.front() != '.')
                    return false;
                s.remove_prefix(1);
            }
            std::size_t digits = 0;
            int value = 0;
            while (digits < s.size() && digits < 4 && isAsciiDigit(s[digits]))
                value = value * 10 + (s[digits++] - '0');
            if (digits == 0 || digits > 3 || value > 255 || (digits > 1 && s.front() == '0'))
                return false;
            s.remove_prefix(digits);
        }
        return s.empty();
    }

    // Eight groups of one to four hex digits separated by colons; one "::"
    // stands for one or more groups of zeros, and the last two groups may be
    // written as an IPv4 address.
    bool isIpv6Address(std::string_view s)
    {
        int groups = 0;
        bool elided = false;
        std::size_t i = 0;
        if (s.substr(0, 2) == "::") {
            elided = true;
            i = 2;
        } else if (s.empty() || s.front() == ':') {
            return false;
        }
        while (i < s.size()) {
            std::size_t j = i;
            while (j < s.size() && j - i < 5 && isHexDigit(s[j]))
                ++j;
            if (j < s.size() && s[j] == '.') {
                if (!isIpv4Address(s.substr(i)))
                    return false;
                groups += 2;
                break;
            }
            if (j == i || j - i > 4)
                return false;
            ++groups;
            i = j;
            if (i == s.size())
                break;
            if (s[i] != ':' || i + 1 == s.size())
                return false;
            ++i;
            if (s[i] == ':') {
                if (elided)
                    return false;
                elided = true;
                ++i;
            }
        }
        return elided ? groups < 8 : groups == 8;
    }

    // A port: digits only, and may be empty.
    bool isPort(std::string_view port)
    {
        return std::all_of(port.begin(), port.end(), isAsciiDigit);
    }

    // The part of a web address after "//": a host must be there ("http:///etc/passwd" has none).
    // A host in square brackets must be an IPv6 address, as "http://[" or "http://[q]" is no host at all.
    bool hasWebAuthority(std::string_view rest)
    {
        std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
        const auto at = authority.rfind('@');
        if (at != std::string_view::npos)
            authority = authority.substr(at + 1);
        if (authority.empty())
            return false;
        if (authority.front() == '[') {
            const auto close = authority.find(']');
            if (close == std::string_view::npos || !isIpv6Address(authority.substr(1, close - 1)))
                return false;
            const std::string_view after = authority.substr(close + 1);
            return after.empty() || (after.front() == ':' && isPort(after.substr(1)));
        }
        const auto colon = authority.find(':');
        const std::string_view host = authority.substr(0, colon);
        if (colon != std::string_view::npos && !isPort(authority.substr(colon + 1)))
            return false;
        return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
            return isAsciiAlpha(c) || isAsciiDigit(c) || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
        });
    }

    int hexValue(char c)
    {
        if (isAsciiDigit(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Percent-decoding, as a mail program reads a header name; a broken escape
    // stays as it is.
    std::string percentDecoded(std::string_view s)
    {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
                out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
                i += 2;
            } else {
                out += s[i];
            }
        }
        return out;
    }

    // A mail address may carry only the headers that fill in a message. Others
    // can make a mail program attach a local file ("attach=", "attachment=",
    // in any case and percent-encoded), which would send the user's files
    // away, so any other header refuses the address.
    bool isSafeMailAddress(std::string_view rest)
    {
        if (rest.empty())
            return false;
        const auto query = rest.find('?');
        if (query == std::string_view::npos)
            return true;
        std::string_view fields = rest.substr(query + 1);
        while (!fields.empty()) {
            const auto amp = fields.find('&');
            const std::string_view field = fields.substr(0, amp);
            fields = amp == std::string_view::npos ? std::string_view() : fields.substr(amp + 1);
            if (field.empty())
                continue;
            const auto eq = field.find('=');
            if (eq == std::string_view::npos)
                return false;
            const std::string name = lower(percentDecoded(field.substr(0, eq)));
            if (name != "to" && name != "cc" && name != "bcc" && name != "subject" && name != "body")
                return false;
        }
        return true;
    }
} // namespace

std::optional<std::string> safeOpenTarget(std::string_view target)
{
    if (target.empty())
        return std::nullopt;
    // Blanks, control characters and backslashes have no place in an address
    // we hand to the system; refusing them also refuses Windows paths.
    for (char c : target) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u == 127 || c == '\\' || c == '"')
            return std::nullopt;
    }
    // A scheme is letters, digits, '+', '-' and '.' before the first ':', starting with a letter.
    std::size_t i = 0;
    while (i < target.size()
        && (isAsciiAlpha(target[i])
            || (i > 0 && (isAsciiDigit(target[i]) || target[i] == '+' || target[i] == '-' || target[i] == '.'))))
        ++i;
    if (i > 0 && i < target.size() && target[i] == ':') {
        const std::string scheme = lower(target.substr(0, i));
        const std::string_view rest = target.substr(i + 1);
        if (scheme == "http" || scheme == "https")
            return rest.substr(0, 2) == "//" && hasWebAuthority(rest.substr(2)) ? std::optional<std::string>(target)
                                                                                : std::nullopt;
        if (scheme == "mailto")
            return isSafeMailAddress(rest) ? std::optional<std::string>(target) : std::nullopt;
        // A bare host with a port ("example.com:8080/x") reads like a scheme only when the
        // part before ':' has a dot, which no real scheme we accept has.
        if (scheme.find('.') == std::string::npos)
            return std::nullopt;
    }
    const std::size_t hostEnd = target.find_first_of("/?#");
    if (!isWebHost(target.substr(0, hostEnd)))
        return std::nullopt;
    return "http://" + std::string(target);
}

} // namespace tdplatform
