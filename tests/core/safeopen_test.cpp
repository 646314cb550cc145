// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Which hyperlink targets may be opened, and as what.
#include "system/safeopen.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    // Goes into the failure trace and nowhere else, so it may hold blanks and need not be unique.
    const char *name;
    // Passed on as a C string, so a row cannot hold an embedded NUL. Backslashes are doubled by
    // C++: the row "http with backslashes" holds two of them after the colon, not four.
    const char *target;
    const char *opened; // null: refused
};

const Case cases[] = {
    // Web and mail addresses pass unchanged.
    { "https", "https://example.com/path?q=1#top", "https://example.com/path?q=1#top" },
    { "http with port", "http://example.com:8080/", "http://example.com:8080/" },
    { "upper-case scheme", "HTTPS://Example.com", "HTTPS://Example.com" },
    { "http with user", "http://user@example.com/", "http://user@example.com/" },
    { "http to a single-label host", "http://localhost/x", "http://localhost/x" },
    { "http to an IPv6 host", "http://[::1]:80/", "http://[::1]:80/" },
    { "http to a full IPv6 host", "http://[2001:db8:0:0:1:0:0:1]/", "http://[2001:db8:0:0:1:0:0:1]/" },
    { "https to an IPv6 host with an IPv4 tail", "https://[::ffff:192.0.2.1]:8443/x",
        "https://[::ffff:192.0.2.1]:8443/x" },
    { "http to the unspecified IPv6 host", "http://[::]", "http://[::]" },
    { "http to an IPv6 host elided at the end", "http://[fe80:0:1::]/", "http://[fe80:0:1::]/" },
    { "http with an empty port", "http://example.com:/", "http://example.com:/" },
    { "mailto", "mailto:someone@example.com", "mailto:someone@example.com" },
    { "mailto with subject", "mailto:a@example.com?subject=Hi", "mailto:a@example.com?subject=Hi" },
    { "mailto with every message header",
        "mailto:a@example.com?to=b@example.com&CC=c@example.com&bcc=d@example.com&subject=Hi&body=Text%20attach",
        "mailto:a@example.com?to=b@example.com&CC=c@example.com&bcc=d@example.com&subject=Hi&body=Text%20attach" },
    { "mailto encoded subject name", "mailto:a@example.com?%73ubject=Hi", "mailto:a@example.com?%73ubject=Hi" },
    // A bare host and path is a web address.
    { "bare host and path", "www.example.com/vennaby", "http://www.example.com/vennaby" },
    { "bare host", "example.com", "http://example.com" },
    { "bare host with port", "example.com:8080/x", "http://example.com:8080/x" },
    { "bare IPv4 address", "192.0.2.1/index.html", "http://192.0.2.1/index.html" },
    // Everything else is refused.
    { "empty", "", nullptr },
    { "http without host", "http:///etc/passwd", nullptr },
    { "http with empty authority", "http://", nullptr },
    { "http with user but no host", "http://user@/x", nullptr },
    { "http with one slash", "http:/example.com", nullptr },
    { "http with backslashes", "http:\\\\example.com", nullptr },
    // A host in brackets must be an IPv6 address.
    { "http to an open bracket", "http://[", nullptr },
    { "http to a bracketed word", "http://[q]", nullptr },
    { "http to an unclosed IPv6 host", "http://[::1", nullptr },
    { "http to empty brackets", "http://[]/", nullptr },
    { "http with text after the brackets", "http://[::1]x/", nullptr },
    { "http with a bad port after the brackets", "http://[::1]:8o/", nullptr },
    { "IPv6 host of nine groups", "http://[1:2:3:4:5:6:7:8:9]/", nullptr },
    { "IPv6 host of seven groups", "http://[1:2:3:4:5:6:7]/", nullptr },
    { "IPv6 host of eight groups and an elision", "http://[1:2:3:4:5:6:7:8::]/", nullptr },
    { "IPv6 host with two elisions", "http://[1::2::3]/", nullptr },
    { "IPv6 group of five digits", "http://[12345::]/", nullptr },
    { "IPv6 group not hexadecimal", "http://[::g]/", nullptr },
    { "IPv6 host starting with one colon", "http://[:1::]/", nullptr },
    { "IPv6 host ending with one colon", "http://[1::2:]/", nullptr },
    { "IPv6 host with an IPv4 number past 255", "http://[::1.2.3.256]/", nullptr },
    { "IPv6 host with a leading zero in its IPv4 tail", "http://[::01.2.3.4]/", nullptr },
    { "IPv6 host with a short IPv4 tail", "http://[::1.2.3]/", nullptr },
    { "IPv6 host with its IPv4 part in the middle", "http://[::1.2.3.4:1]/", nullptr },
    { "IPv6 host with a zone", "http://[fe80::1%25eth0]/", nullptr },
    { "future address form", "http://[v1.x]/", nullptr },
    { "bracket inside a host name", "http://ex[ample.com/", nullptr },
    { "http with a port not numeric", "http://example.com:abc/", nullptr },
    { "empty mailto", "mailto:", nullptr },
    { "mailto attaching a file", "mailto:a@example.com?Attach=/home/user/.ssh/id_rsa", nullptr },
    { "mailto attachment", "mailto:a@example.com?subject=x&attachment=C:/secret.txt", nullptr },
    { "mailto percent-encoded attach", "mailto:a@example.com?%61ttach=/etc/passwd", nullptr },
    { "mailto encoded in upper case", "mailto:a@example.com?subject=x&%41TTACH=/etc/passwd", nullptr },
    { "mailto wholly encoded name", "mailto:a@example.com?%61%74%74%61%63%68=/etc/passwd", nullptr },
    { "mailto unknown header", "mailto:a@example.com?x-mailer=1", nullptr },
    { "mailto field without value", "mailto:a@example.com?attach", nullptr },
    { "file scheme", "file:///etc/passwd", nullptr },
    { "javascript", "javascript:alert(1)", nullptr },
    { "other scheme", "ms-settings:privacy", nullptr },
    { "ftp", "ftp://example.com/", nullptr },
    { "absolute Unix path", "/bin/sh", nullptr },
    { "Windows drive path", "C:\\Windows\\System32\\calc.exe", nullptr },
    { "Windows drive path with slashes", "C:/Windows/System32/calc.exe", nullptr },
    { "UNC path", "\\\\server\\share\\run.exe", nullptr },
    { "network path with slashes", "//server/share/run.exe", nullptr },
    { "program name", "calc", nullptr },
    { "relative path", "../secret.txt", nullptr },
    { "blank inside", "www.example.com/a b", nullptr },
    { "leading blank", " https://example.com", nullptr },
    { "control character", "https://example.com/\n", nullptr },
    { "quote", "https://example.com/\"x", nullptr },
    { "option-like", "-e.com/x", nullptr },
    { "host starting with a dot", ".example.com", nullptr },
    { "double dot in host", "www..example.com", nullptr },
    { "port too long", "example.com:123456", nullptr },
    { "port not numeric", "example.com:abc", nullptr },
    { "user in bare host", "user@example.com", nullptr },
};

// Runs the whole table as one test. A failed EXPECT lets the loop go on to the next row, but a
// failed ASSERT returns from the function, so the rows after it are not checked in that run.
TEST(SafeOpenTarget, Table)
{
    for (const auto &c : cases) {
        // The rows share the same source lines, so a failure message would not tell them apart
        // without this name. The trace ends with the iteration.
        SCOPED_TRACE(c.name);
        const auto result = tdplatform::safeOpenTarget(c.target);
        // A null pointer, not an empty string, marks a refusal.
        if (c.opened) {
            // This has to be an ASSERT, since the next check reads the optional, which is
            // undefined when it is empty.
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(*result, c.opened);
        } else {
            // The part after << is evaluated when the expectation fails, that is, when there is a
            // value, so *result is not read from an empty optional. It shows what was let through.
            EXPECT_FALSE(result.has_value()) << *result;
        }
    }
}

} // namespace
