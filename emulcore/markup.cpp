// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "markup.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace emulcore {

namespace {

    constexpr std::size_t npos = std::string_view::npos;

    // Trimming drops the characters with codes 0 to 32: spaces, tabs, line breaks
    // and the other control characters.
    bool isTrimmed(char c)
    {
        return static_cast<unsigned char>(c) <= 32;
    }

    std::string_view trimControls(std::string_view text)
    {
        while (!text.empty() && isTrimmed(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && isTrimmed(text.back()))
            text.remove_suffix(1);
        return text;
    }

    bool isBlank(std::string_view text)
    {
        return trimControls(text).empty();
    }

    bool isLetterA(char c)
    {
        return c == 'a' || c == 'A';
    }

    // True when text starts with "HREF" in any case.
    bool startsWithHref(std::string_view text)
    {
        constexpr std::string_view href = "HREF";
        if (text.size() < href.size())
            return false;
        for (std::size_t i = 0; i < href.size(); ++i) {
            const char c = text[i];
            const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            if (upper != href[i])
                return false;
        }
        return true;
    }

    // The first position at or after a given one of a character. The scanner only
    // moves forward, so the last answer stays valid until the scan passes it and
    // each stretch of the text is searched once, however many candidates ask.
    class NextOf {
    public:
        NextOf(std::string_view text, char wanted)
            : text_(text)
            , wanted_(wanted)
        {
        }

        std::size_t at(std::size_t from)
        {
            assert(from >= lastFrom_);
            lastFrom_ = from;
            // Once nothing is found, nothing is left after any later point either.
            if (!searched_ || (found_ != npos && found_ < from)) {
                found_ = text_.find(wanted_, from);
                searched_ = true;
            }
            return found_;
        }

    private:
        std::string_view text_;
        char wanted_;
        std::size_t found_ = npos;
        std::size_t lastFrom_ = 0;
        bool searched_ = false;
    };

    // At most how many runs scanmarkup gives for text. Every link run takes a
    // '<' that opens it and a later one that starts its closing tag (spaces,
    // then '/'), and every plain run comes before a link or ends the text.
    std::size_t runBound(std::string_view text)
    {
        std::size_t opening = 0;
        std::size_t closing = 0;
        for (std::size_t i = text.find('<'); i != npos; i = text.find('<', i + 1)) {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] == ' ')
                ++j;
            if (j < text.size() && text[j] == '/')
                ++closing;
            else
                ++opening;
        }
        return 2 * std::min(opening, closing) + 1;
    }

} // namespace

std::vector<TMarkupRun> scanmarkup(std::string_view text)
{
    // Allocated once: a vector that grows through a large text moves to new
    // pages again and again, and their first touches cost more than the scan.
    std::vector<TMarkupRun> runs;
    runs.reserve(runBound(text));
    const std::size_t n = text.size();
    NextOf nextGt(text, '>');
    NextOf nextLt(text, '<');

    auto skipSpaces = [&](std::size_t i) {
        while (i < n && text[i] == ' ')
            ++i;
        return i;
    };
    auto emitPlain = [&](std::size_t begin, std::size_t end) {
        if (end > begin) {
            const std::string_view piece = text.substr(begin, end - begin);
            runs.push_back({ TMarkupRun::Kind::plain, piece, piece, {} });
        }
    };

    // p is the scan position, from the start of the text not yet emitted.
    // Whenever a test fails, the scan resumes at p as it stands: nothing that
    // was only looked at is skipped, so a '<' met on the way starts a new
    // candidate.
    std::size_t p = 0;
    std::size_t from = 0;
    while (p < n) {
        p = text.find('<', p);
        if (p == npos)
            break;
        const std::size_t start = p;

        p = skipSpaces(p + 1);
        if (p + 1 >= n || !isLetterA(text[p]))
            continue;
        p = skipSpaces(p + 1);
        if (startsWithHref(text.substr(p)))
            p += 4;
        p = skipSpaces(p);
        if (p + 1 >= n || text[p] != '=')
            continue;
        p = skipSpaces(p + 1);

        const std::size_t gt = nextGt.at(p);
        const std::size_t lt = nextLt.at(p);
        if (gt == npos || lt == npos)
            continue;

        // The closing tag: '<', '/', a, '>' with spaces allowed between them.
        std::size_t q = skipSpaces(lt + 1);
        if (q + 1 >= n || text[q] != '/')
            continue;
        q = skipSpaces(q + 1);
        if (q + 1 >= n || !isLetterA(text[q]))
            continue;
        q = skipSpaces(q + 1);
        if (q >= n || text[q] != '>')
            continue;
        const std::size_t close = q;

        // Everything up to the first '>' is the target, further attributes
        // included; the shown text runs from there to the next '<'.
        std::string_view shown;
        if (gt + 1 < lt)
            shown = trimControls(text.substr(gt + 1, lt - gt - 1));
        std::string_view target = trimControls(text.substr(p, gt - p));
        if (target.size() > 2) {
            if (target.front() == '"')
                target.remove_prefix(1);
            if (!target.empty() && target.back() == '"')
                target.remove_suffix(1);
        }

        emitPlain(from, start);
        runs.push_back({ TMarkupRun::Kind::link, text.substr(start, close + 1 - start), shown, target });
        p = close + 1;
        from = p;
    }
    emitPlain(from, n);
    return runs;
}

std::optional<TFooterLink> splitfooterlink(std::string_view caption)
{
    if (isBlank(caption))
        return std::nullopt;
    const std::size_t lt = caption.find('<');
    if (lt == npos)
        return std::nullopt;

    // Only this first '<' may open the link: spaces, then a or A, then a space.
    std::size_t i = lt + 1;
    while (i < caption.size() && caption[i] == ' ')
        ++i;
    if (i + 1 >= caption.size() || !isLetterA(caption[i]) || caption[i + 1] != ' ')
        return std::nullopt;

    const std::string_view plain = caption.substr(0, lt);
    const std::string_view rest = caption.substr(lt);
    const std::size_t gt = rest.find('>');
    if (gt == npos)
        return std::nullopt;
    std::string_view tag = rest.substr(0, gt);
    const std::size_t equals = tag.find('=');
    if (equals == npos)
        return std::nullopt;

    tag = trimControls(tag.substr(equals + 1));
    if (!tag.empty() && tag.front() == '"')
        tag.remove_prefix(1);
    if (!tag.empty() && tag.back() == '"')
        tag.remove_suffix(1);
    if (startsWithHref(tag))
        tag.remove_prefix(4);

    return TFooterLink { plain, tag, striptags(rest) };
}

std::string striptags(std::string_view text)
{
    // Removing the first tag leaves no '<' before the place where it stood, so
    // the next first tag is the next one to the right: one pass does it.
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        const std::size_t gt = lt == npos ? npos : text.find('>', lt + 1);
        if (gt == npos) {
            // No tag is left: a '<' without a later '>' stays as it is.
            result.append(text.substr(i));
            break;
        }
        result.append(text.substr(i, lt - i));
        i = gt + 1;
    }
    return result;
}

} // namespace emulcore
