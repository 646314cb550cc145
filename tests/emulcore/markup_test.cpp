// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "emulcore/markup.h"

#include "support/casename.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using emulcore::scanmarkup;
using emulcore::splitfooterlink;
using emulcore::striptags;
using emulcore::TFooterLink;
using emulcore::TMarkupRun;

namespace {

// Renders runs compactly: plain text as it is, a link as [shown|target].
std::string render(const std::vector<TMarkupRun> &runs)
{
    std::string out;
    for (const TMarkupRun &run : runs) {
        if (run.kind == TMarkupRun::Kind::plain)
            out += std::string(run.text);
        else
            out += "[" + std::string(run.text) + "|" + std::string(run.target) + "]";
    }
    return out;
}

// One row: the markup to scan and the runs it must give, written in the form render() produces.
// The text is an owned std::string, so it lasts as long as the row does.
struct ScanCase {
    const char *name;
    std::string text;
    std::string expected;
};

// The target rows together fix the quote rule: a double quote at either end goes only when the
// target has more than two characters. So "u" in quotes (three characters) gives u, a lone leading
// quote before uv gives uv, but two bare quotes or a quote and u stay as written. With a second
// attribute the first and last quotes go, and those in between stay. Only spaces may stand inside
// the tags; a tab between < and a closing slash, or after the a, makes the anchor literal.
const ScanCase scanCases[] = {
    { "no markup", "plain text only", "plain text only" },
    { "empty text", "", "" },
    { "double-quoted target", R"(see <a href="http://x.org">here</a> now)", "see [here|http://x.org] now" },
    { "upper-case tags", R"(<A HREF="u">t</A>)", "[t|u]" },
    { "mixed-case href", R"(<a HrEf="u">t</a>)", "[t|u]" },
    { "spaces everywhere", R"(<  a  href  =  "u"  >t<  /  a  >)", "[t|u]" },
    { "no href", R"(<a="u">t</a>)", "[t|u]" },
    { "no href, spaces and bare target", "<a = u >t</a>", "[t|u]" },
    { "bare target", "<a href=www.x.org>t</a>", "[t|www.x.org]" },
    { "single quotes stay", "<a href='u'>t</a>", "[t|'u']" },
    { "two double quotes stay", R"(<a href="">t</a>)", R"([t|""])" },
    { "leading quote only, two characters", R"(<a href="u>t</a>)", R"([t|"u])" },
    { "leading quote only, longer", R"(<a href="uv>t</a>)", "[t|uv]" },
    { "further attribute ends up in the target", R"(<a href="u" title="x">t</a>)", R"([t|u" title="x])" },
    { "bold tag is literal", "<b>bold</b> text", "<b>bold</b> text" },
    { "unclosed anchor is literal", R"(x <a href="u">t)", R"(x <a href="u">t)" },
    { "unclosed anchor before a good one", R"(<a href="u">t <a href="v">w</a>)", R"(<a href="u">t [w|v])" },
    { "anchor inside an anchor's text", R"(<a href="u">x <a href="v">y</a> z</a>)", R"(<a href="u">x [y|v] z</a>)" },
    { "'<' just before an anchor", R"(<<a href="u">t</a>)", "<[t|u]" },
    { "two adjacent anchors", R"(<a href="u">x</a><a href="v">y</a>)", "[x|u][y|v]" },
    { "empty shown text", R"(a<a href="u"></a>b)", "a[|u]b" },
    { "shown text of spaces", "<a href=u>   </a>", "[|u]" },
    { "shown text and target trimmed", "<a href= \t u \r\n>\r\n  t t \t</a>", "[t t|u]" },
    { "line breaks inside shown text", "<a href=u>one\r\ntwo</a>", "[one\r\ntwo|u]" },
    { "tab is not a space", "<a\thref=u>t</a>", "<a\thref=u>t</a>" },
    { "tab before the slash", "<a href=u>t<\t/a>", "<a href=u>t<\t/a>" },
    { "other tag starting with a", "<abbr href=u>t</a>", "<abbr href=u>t</a>" },
    { "word longer than href", "<a hrefs=u>t</a>", "<a hrefs=u>t</a>" },
    { "wrong closing tag", "<a href=u>t</b>", "<a href=u>t</b>" },
    { "closing tag without '>'", "<a href=u>t</a", "<a href=u>t</a" },
    { "closing tag ends the text", "x<a href=u>t</a>", "x[t|u]" },
    { "text ends after '<'", "x <", "x <" },
    { "text ends after the a", "x <a", "x <a" },
    { "text ends after the '='", "x <a=", "x <a=" },
    { "no '>' after the '='", "<a=u", "<a=u" },
    { "no '<' after the target", "<a=u>t", "<a=u>t" },
    { "closing tag before the first '>' ends up in the target", "<a=x</a>", "[|x</a]" },
    { "8-bit characters pass through", "\xc3\xa9 <a href=u>\xc3\xa9t\xc3\xa9</a>", "\xc3\xa9 [\xc3\xa9t\xc3\xa9|u]" },
    { "several anchors with text between", R"(1 <a href="a">A</a> 2 <A HREF='b'>B</A> 3 <a="c">C</a>)",
        "1 [A|a] 2 [B|'b'] 3 [C|c]" },
};

class ScanMarkup : public ::testing::TestWithParam<ScanCase> { };

// Checks each row twice: once for what is shown, once for the source pieces behind it. The second
// check catches characters that the first cannot show, since a link's text and target are trimmed
// before render() sees them.
TEST_P(ScanMarkup, GivesRuns)
{
    // Held by reference because the runs are read again below, after the scan of c.text has
    // returned.
    const ScanCase &c = GetParam();
    const std::vector<TMarkupRun> runs = scanmarkup(c.text);
    EXPECT_EQ(render(runs), c.expected);

    // The runs' sources tile the text, and plain runs are never empty.
    std::string sources;
    for (const TMarkupRun &run : runs) {
        sources += std::string(run.source);
        // Only plain runs must have text, as a link may be empty ("a[|u]b"). For the empty input
        // this means no run at all: an empty plain run fails here and a link would have rendered
        // brackets.
        if (run.kind == TMarkupRun::Kind::plain) {
            EXPECT_FALSE(run.text.empty());
        }
    }
    EXPECT_EQ(sources, c.text);
}

// The row names hold spaces and quotes, which GoogleTest does not accept in a test name, so
// CaseName() has to supply the names.
INSTANTIATE_TEST_SUITE_P(Cases, ScanMarkup, ::testing::ValuesIn(scanCases), CaseName());

TEST(ScanMarkupRuns, LinkSourceIsTheWholeAnchor)
{
    // A named string and not a temporary, so that whatever the runs refer to is still there when
    // they are compared.
    const std::string text = R"(ab <a href="u">t</a> cd)";
    const std::vector<TMarkupRun> runs = scanmarkup(text);
    // Must stop the test on failure, since the lines below index three runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].source, "ab ");
    EXPECT_EQ(runs[1].kind, TMarkupRun::Kind::link);
    EXPECT_EQ(runs[1].source, R"(<a href="u">t</a>)");
    EXPECT_EQ(runs[2].source, " cd");
}

TEST(ScanMarkupRuns, ManyUnfinishedAnchorsStayLiteral)
{
    // Builds 30003 characters in which each "<a=" could open an anchor whose target runs to the
    // single '>' near the end. No '<' follows that '>', so none of them can close. A scanner that
    // searched to the end again for each opening would need time that grows with the square of the
    // count.
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "<a=";
    text += "x>y";
    const std::vector<TMarkupRun> runs = scanmarkup(text);
    // One run, not thousands: the failed openings are merged into the plain text around them.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, text);
}

// One footer caption and its split; no value means the caption has no link to split off, which
// differs from a link with an empty target.
struct FooterCase {
    const char *name;
    std::string caption;
    std::optional<TFooterLink> expected;
};

// Shortens the rows below. The two views are handed on without a copy here, so callers pass string
// literals, which last for the whole program; a temporary std::string would not.
TFooterLink footer(std::string_view plain, std::string_view url, std::string linkText)
{
    return TFooterLink { plain, url, std::move(linkText) };
}

// The rules differ from scanmarkup's. The first '<' alone decides: in "a < b: ..." it opens no
// anchor, so the good anchor after it is not looked at. A space must follow the a, so "<a=u>"
// fails here though scanmarkup takes it, while a missing closing tag is accepted. All text after
// the first tag becomes the link text with its tags removed, hence "one and two end".
const FooterCase footerCases[] = {
    { "text and anchor", R"(This is footer text - <a href="http://x.org">the link</a>)",
        footer("This is footer text - ", "http://x.org", "the link") },
    { "two anchors: both texts, first target", R"(a <a href="u">one</a> and <a href="v">two</a> end)",
        footer("a ", "u", "one and two end") },
    { "first '<' is a comparison", R"(a < b: <a href="u">x</a>)", std::nullopt },
    { "empty", "", std::nullopt },
    { "blank", " \t\r\n", std::nullopt },
    { "no tag", "just text", std::nullopt },
    { "spaces after '<'", "<   a href=u>x</a>", footer("", "u", "x") },
    { "upper case", R"(<A HREF="u">x</A>)", footer("", "u", "x") },
    { "a must be followed by a space", "<a=u>x</a>", std::nullopt },
    { "a as the last character", "text <a", std::nullopt },
    { "tag without closing bracket", "see <a href=u", std::nullopt },
    { "tag without equals sign", "see <a href>x</a>", std::nullopt },
    { "empty target", "<a href=>x</a>", footer("", "", "x") },
    { "single quotes stay", "<a href='u'>x</a>", footer("", "'u'", "x") },
    { "href after the '=' is dropped", "<a =HREFu>x</a>", footer("", "u", "x") },
    { "anchor without closing tag", "see <a href=u>here", footer("see ", "u", "here") },
    { "unfinished tag after the link is kept", "<a href=u>x</a> <b", footer("", "u", "x <b") },
};

class SplitFooterLink : public ::testing::TestWithParam<FooterCase> { };

TEST_P(SplitFooterLink, SplitsOrLeavesUnchanged)
{
    const FooterCase &c = GetParam();
    // Compares the optionals themselves, so a link with empty fields does not pass for no link.
    EXPECT_EQ(splitfooterlink(c.caption), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitFooterLink, ::testing::ValuesIn(footerCases), CaseName());

TEST(StripTags, Cases)
{
    // A '<' pairs with the next '>' after it, whatever lies between. So "<a<b>c>" loses "<a<b>"
    // and keeps "c>", and a '>' before any '<' or a '<' without a later '>' stays in the text.
    const std::pair<std::string, std::string> cases[] = {
        { "", "" },
        { "no tags", "no tags" },
        { "<b>bold</b> text", "bold text" },
        { "a<b", "a<b" },
        { "a>b<c", "a>b<c" },
        { "<<a>>", ">" },
        { "x<a>y<", "xy<" },
        { "<a<b>c>", "c>" },
        { "1<a>2<b>3< c", "123< c" },
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(striptags(in), out) << "input: " << in;
}

TEST(StripTags, EndsOnLongUnfinishedTags)
{
    // With no '>' anywhere, looking for one afresh from each of the 100000 characters would take
    // about five billion steps. The text must come back unchanged within a bearable time.
    const std::string text(100000, '<');
    EXPECT_EQ(striptags(text), text);
}

} // namespace
