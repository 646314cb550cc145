// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Slow, literal versions of the markup functions and of caption wrapping for
// the fuzzers to compare against: they copy "the rest of the text" and search
// again at every step, exactly as the rules are worded, with 1-based positions.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The loop that runs once makes the macro a single statement, so it can stand after an if or for
// without braces. Unlike assert, it is not switched off by NDEBUG, and its abort is what libFuzzer
// records as a crash.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                        \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace reference {

inline bool isA(char c)
{
    return c == 'a' || c == 'A';
}

// Copy(s, index, count) with 1-based index: out-of-range parts give less or nothing.
inline std::string copy(const std::string &s, long index, long count)
{
    if (index < 1)
        index = 1;
    // The count may be negative, as when scan finds a '<' before the first '>'. One that is too
    // large is cut by substr at the end, so callers pass the whole length to mean "the rest".
    if (count <= 0 || index > static_cast<long>(s.size()))
        return {};
    return s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

// The bytes are compared unsigned: where char is signed, UTF-8 bytes above 127 would be negative
// and be trimmed as blanks. Tabs and line feeds go as well as spaces.
inline std::string trim(const std::string &s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32)
        --e;
    return s.substr(b, e - b);
}

inline std::string upper(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Only a link can have an empty text, because scan drops empty plain runs. The target stays empty
// in a plain run.
struct Run {
    bool link = false;
    std::string text;
    std::string target;
};

// p reads ahead while from marks the first character not yet put in a run. When a tag fails to
// match, from stays put, so its characters remain plain text, and reading goes on from where the
// match broke off.
inline std::vector<Run> scan(const std::string &s)
{
    std::vector<Run> runs;
    const long n = static_cast<long>(s.size());
    auto ch = [&](long i) { return s[static_cast<std::size_t>(i - 1)]; };
    auto plain = [&](std::string text) {
        if (!text.empty())
            runs.push_back({ false, std::move(text), {} });
    };
    long p = 1, from = 1;
    while (p <= n) {
        if (ch(p) != '<') {
            ++p;
            continue;
        }
        const long start = p;
        ++p;
        while (p <= n && ch(p) == ' ')
            ++p;
        if (p >= n || !isA(ch(p)))
            continue;
        ++p;
        while (p <= n && ch(p) == ' ')
            ++p;
        // The name may be missing: p then stays, and the '=' can follow the letter directly.
        if (upper(copy(s, p, 4)) == "HREF")
            p += 4;
        while (p <= n && ch(p) == ' ')
            ++p;
        if (p >= n || ch(p) != '=')
            continue;
        ++p;
        while (p <= n && ch(p) == ' ')
            ++p;
        const std::string rest = copy(s, p, n);
        const long m = static_cast<long>(rest.size());
        const long gt = static_cast<long>(rest.find('>') + 1); // 0 when missing
        const long lt = static_cast<long>(rest.find('<') + 1);
        // The first '<' of the rest has to begin the closing tag. Another tag inside the shown
        // text therefore prevents the link.
        if (gt == 0 || lt == 0)
            continue;
        auto rc = [&](long i) { return rest[static_cast<std::size_t>(i - 1)]; };
        long q = lt + 1;
        while (q <= m && rc(q) == ' ')
            ++q;
        if (q >= m || rc(q) != '/')
            continue;
        ++q;
        while (q <= m && rc(q) == ' ')
            ++q;
        if (q >= m || !isA(rc(q)))
            continue;
        ++q;
        while (q <= m && rc(q) == ' ')
            ++q;
        // Here the character may be the last of the rest, hence q > m; the earlier steps use >=
        // because more must follow.
        if (q > m || rc(q) != '>')
            continue;
        const long close = q;
        const std::string shown = trim(copy(rest, gt + 1, lt - gt - 1));
        std::string target = trim(copy(rest, 1, gt - 1));
        // Two characters or fewer keep their quotes, so an empty quoted target stays as two quote
        // marks; splitfooter strips them at any length.
        if (target.size() > 2) {
            if (target.front() == '"')
                target.erase(0, 1);
            if (!target.empty() && target.back() == '"')
                target.pop_back();
        }
        plain(copy(s, from, start - from));
        runs.push_back({ true, shown, target });
        // Position 1 of rest is position p of s, so adding close lands just past the '>'. With p
        // at 13 and close 12, reading resumes at 25.
        p = p + close;
        from = p;
    }
    plain(copy(s, from, n - from + 1));
    return runs;
}

// A '>' with no '<' before it stays, and so does a '<' that is never closed: "a > b" is unchanged,
// "1<2>3" becomes "13".
inline std::string striptags(std::string t)
{
    for (;;) {
        const std::size_t lt = t.find('<');
        if (lt == std::string::npos)
            return t;
        const std::size_t gt = t.find('>', lt + 1);
        if (gt == std::string::npos)
            return t;
        t.erase(lt, gt - lt + 1);
    }
}

struct Footer {
    std::string plain, url, linkText;
};

// Works on its own copy of the caption and gives nothing unless the first '<' starts a link tag
// that has an '=' before its '>'.
inline std::optional<Footer> splitfooter(std::string s)
{
    if (trim(s).empty())
        return std::nullopt;
    const std::size_t lt = s.find('<');
    if (lt == std::string::npos)
        return std::nullopt;
    // Erasing behind lt keeps lt valid for the cuts below.
    while (lt + 1 < s.size() && s[lt + 1] == ' ')
        s.erase(lt + 1, 1);
    if (!(lt + 2 < s.size() && isA(s[lt + 1]) && s[lt + 2] == ' '))
        return std::nullopt;
    Footer result;
    result.plain = s.substr(0, lt);
    s = s.substr(lt);
    const std::size_t gt = s.find('>');
    if (gt == std::string::npos)
        return std::nullopt;
    std::string tag = s.substr(0, gt);
    const std::size_t equals = tag.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    tag.erase(0, equals + 1);
    tag = trim(tag);
    if (!tag.empty() && tag.front() == '"')
        tag.erase(0, 1);
    if (!tag.empty() && tag.back() == '"')
        tag.pop_back();
    // The attribute's name already went with the cut at '='; this drops the same four letters from
    // the start of the target itself.
    if (upper(copy(tag, 1, 4)) == "HREF")
        tag.erase(0, 4);
    result.url = tag;
    // s still runs to the end of the caption, so words after the closing tag join the link text.
    result.linkText = striptags(s);
    return result;
}

// Caption wrapping as worded: a candidate wider than the limit is cut before
// its last space, trimmed and measured again, until it fits.
inline int wraplines(
    std::string &text, const std::function<int(const std::string &)> &width, int limit, int &widest, bool &tooWide)
{
    // Only lines that fit are counted. widest only grows and tooWide is only ever set, so the
    // caller must give both a starting value.
    int lines = 0;
    long start = 1;
    while (start <= static_cast<long>(text.size())) {
        const std::size_t feed = text.find('\n', static_cast<std::size_t>(start - 1));
        const long length = feed == std::string::npos ? static_cast<long>(text.size()) - start + 1
                                                      : static_cast<long>(feed) + 1 - start;
        std::string candidate = copy(text, start, length);
        int w = width(candidate);
        if (w <= limit) {
            widest = std::max(widest, w);
            ++lines;
            if (feed == std::string::npos)
                break;
            start = static_cast<long>(feed) + 2;
            continue;
        }
        tooWide = true;
        // The candidate's place in the text: its first character and the space last cut at.
        long from = start;
        long cut = 0;
        while (w > limit) {
            const std::size_t space = candidate.rfind(' ');
            if (space == std::string::npos)
                break;
            // from is 1-based and space 0-based, so their sum is the 1-based place of the space.
            // For "aaa bbb ccc", limit 7 and one unit per character, the space at 7 gives cut 8,
            // and the next line starts at 9.
            cut = from + static_cast<long>(space);
            candidate = copy(candidate, 1, static_cast<long>(space));
            std::size_t leading = 0;
            while (leading < candidate.size() && static_cast<unsigned char>(candidate[leading]) <= 32)
                ++leading;
            // Trimming the front moves the candidate's origin; without this the next cut would hit
            // the wrong character.
            from += static_cast<long>(leading);
            candidate = trim(candidate);
            w = width(candidate);
        }
        // A piece with no space left to cut at ends the wrapping: it is not counted and the text
        // after it is not measured.
        if (w > limit)
            break;
        widest = std::max(widest, w);
        // cut is at least 1 here, since reaching this line takes one cut or more. The space is
        // replaced, not removed, so the text keeps its length.
        text[static_cast<std::size_t>(cut - 1)] = '\n';
        ++lines;
        start = cut + 1;
    }
    return lines;
}

} // namespace reference
