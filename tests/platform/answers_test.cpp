// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The Qt adapter's store of remembered answers: every key keeps its own
// answer, byte for byte, forgetting a key forgets exactly that key, and answers
// kept under the earlier spelling of a key stay readable where that spelling
// was the key's alone.
#include "VennabyTaskDialog/taskdialogdecs.h"
#include "qt/adapter/qtplatform.h"
#include "support/scratchsettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using tdplatform::TRememberedAnswer;

// Settings in an INI file of the test's own folder.
class AnswerStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so no answer is written or
        // forgotten without valid scratch settings.
        ASSERT_TRUE(settings.isValid());
        tdplatform::install(&platform);
    }
    // The installed pointer refers to a member of the fixture, so it is withdrawn before the
    // fixture is destroyed.
    void TearDown() override { tdplatform::install(nullptr); }
    std::optional<std::int32_t> button(const std::string &key) { return buttonOf(platform.rememberedAnswer(key)); }
    // Drops the radio button. No stored answer stays nullopt, so it cannot be confused with any
    // button number.
    static std::optional<std::int32_t> buttonOf(const std::optional<TRememberedAnswer> &answer)
    {
        return answer ? std::optional(answer->button) : std::nullopt;
    }
    // An answer as the store kept it before keys were spelled apart: the key
    // used as a settings path as it stood.
    static void rememberAsBefore(const std::string &key, std::int32_t button, std::int32_t radio)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("TaskDialog"));
        // The key goes in unescaped, so QSettings reads each slash as a group separator and drops
        // doubled and outer ones: "a//b" lands in TaskDialog/a/b, just as "a/b" does. Bytes that
        // are not UTF-8 have already become U+FFFD in the conversion.
        settings.beginGroup(QString::fromStdString(key));
        settings.setValue(QStringLiteral("button"), button);
        settings.setValue(QStringLiteral("radio"), radio);
    }

    // Declared before the platform, so it is constructed first and destroyed last.
    ScratchSettings settings { QStringLiteral("answers") };
    tdplatform::QtPlatform platform;
};

// Two keys that a careless spelling could merge. They are std::string because a key may hold a
// zero byte or invalid UTF-8; the name becomes part of the test's name.
struct KeyPair {
    const char *name;
    std::string first;
    std::string second;
};

class DistinctKeys : public AnswerStore, public ::testing::WithParamInterface<KeyPair> { };

TEST_P(DistinctKeys, NeverShareAnAnswer)
{
    const KeyPair &c = GetParam();
    platform.rememberAnswer(c.first, { ResultYes, 0 });
    EXPECT_EQ(button(c.second), std::nullopt);
    platform.rememberAnswer(c.second, { ResultNo, 0 });
    EXPECT_EQ(button(c.first), ResultYes);
    EXPECT_EQ(button(c.second), ResultNo);
    // Forgetting is tried in both directions, since one key may be the other's settings group:
    // removing the group "p" would take "p/q" with it, but not the reverse.
    platform.forgetAnswers(c.first);
    EXPECT_EQ(button(c.first), std::nullopt);
    EXPECT_EQ(button(c.second), ResultNo);
    platform.rememberAnswer(c.first, { ResultYes, 0 });
    platform.forgetAnswers(c.second);
    EXPECT_EQ(button(c.first), ResultYes);
    EXPECT_EQ(button(c.second), std::nullopt);
}

// Each pair collides under some simpler scheme. "\xfe" and "\xff" both decode to U+FFFD, and "_41"
// is what "A" turns into when capitals are escaped, so the underscore needs escaping too. The zero
// byte needs an explicit length, or the string would end before it.
INSTANTIATE_TEST_SUITE_P(Table, DistinctKeys,
    ::testing::Values(KeyPair { "doubledSlash", "a/b", "a//b" }, KeyPair { "outerSlashes", "a/b", "/a/b/" },
        KeyPair { "invalidBytes", "\xfe", "\xff" }, KeyPair { "invalidAndReplacement", "\xff", "\xef\xbf\xbd" },
        KeyPair { "group", "p", "p/q" }, KeyPair { "slashAndBackslash", "a/b", "a\\b" },
        KeyPair { "case", "Key", "key" }, KeyPair { "escapeSpelled", "A", "_41" },
        KeyPair { "percentSpelled", "a b", "a%20b" }, KeyPair { "zeroByte", std::string("x"), std::string("x\0", 2) },
        KeyPair { "entryName", "button", "button/button" }),
    [](const ::testing::TestParamInfo<KeyPair> &info) { return std::string(info.param.name); });

TEST_F(AnswerStore, ForgettingAKeyForgetsThatKeyAlone)
{
    const std::vector<std::string> keys { "p", "p/q", "a/b", "\xfe", "x" };
    for (const std::string &key : keys)
        platform.rememberAnswer(key, { ResultOK, 0 });
    // Neither key was remembered. Taken as raw settings paths both would shrink to the root and
    // wipe everything.
    platform.forgetAnswers("/");
    platform.forgetAnswers("//");
    platform.forgetAnswers("p");
    for (const std::string &key : keys)
        EXPECT_EQ(button(key), key == "p" ? std::nullopt : std::optional(ResultOK)) << key;
    // The empty key forgets every answer, the earlier ones too.
    rememberAsBefore("empty-wastebasket", ResultYes, 0);
    platform.forgetAnswers({});
    for (const std::string &key : keys)
        EXPECT_EQ(button(key), std::nullopt) << key;
    EXPECT_EQ(button("empty-wastebasket"), std::nullopt);
    // Looks past the adapter, so that entries it can no longer find would still be noticed.
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(AnswerStore, AKeyIsSpelledApartFromEveryOther)
{
    platform.rememberAnswer("empty-wastebasket", { ResultYes, 201 });
    platform.rememberAnswer("Replace backup/2", { ResultNo, 0 });
    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("TaskDialogAnswers/empty-wastebasket/button")).toInt(), ResultYes);
    EXPECT_EQ(settings.value(QStringLiteral("TaskDialogAnswers/empty-wastebasket/radio")).toInt(), 201);
    // Capitals, blanks and slashes become an underscore and two hex digits: R is 52, the blank 20,
    // the slash 2f. The key thus stays a single path segment, and the final 2 is the digit itself.
    EXPECT_EQ(settings.value(QStringLiteral("TaskDialogAnswers/_52eplace_20backup_2f2/button")).toInt(), ResultNo);
}

struct EarlierCase {
    const char *name;
    std::string keptUnder;
    std::string asked;
    bool read;
};

class EarlierAnswers : public AnswerStore, public ::testing::WithParamInterface<EarlierCase> { };

TEST_P(EarlierAnswers, AreReadWhereTheirPathWasTheKeysAlone)
{
    const EarlierCase &c = GetParam();
    rememberAsBefore(c.keptUnder, ResultYes, 201);
    const auto answer = platform.rememberedAnswer(c.asked);
    // Fatal on a mismatch, so the answer is never dereferenced below when it is missing.
    ASSERT_EQ(answer.has_value(), c.read);
    if (!c.read)
        return;
    EXPECT_EQ(answer->button, ResultYes);
    EXPECT_EQ(answer->radioButton, 201);
}

// "a/b" is refused even when asked by its own name, because "a//b" was kept at the same path and
// the owner cannot be told. U+FFFD is refused likewise, as any invalid byte ended up there.
INSTANTIATE_TEST_SUITE_P(Table, EarlierAnswers,
    ::testing::Values(EarlierCase { "plain", "empty-wastebasket", "empty-wastebasket", true },
        EarlierCase { "blanks", "replace backup", "replace backup", true },
        EarlierCase { "unicode", "L\xc3\xb6schen", "L\xc3\xb6schen", true },
        EarlierCase { "anotherKey", "empty-wastebasket", "empty-trash", false },
        EarlierCase { "slash", "a/b", "a/b", false }, EarlierCase { "doubledSlash", "a/b", "a//b", false },
        EarlierCase { "backslash", "a\\b", "a\\b", true }, EarlierCase { "invalidBytes", "\xfe", "\xfe", false },
        EarlierCase { "replacementCharacter", "\xef\xbf\xbd", "\xef\xbf\xbd", false }),
    [](const ::testing::TestParamInfo<EarlierCase> &info) { return std::string(info.param.name); });

TEST_F(AnswerStore, AnEarlierAnswerGivesWayToANewOneAndIsForgotten)
{
    rememberAsBefore("empty-wastebasket", ResultYes, 0);
    platform.rememberAnswer("empty-wastebasket", { ResultNo, 0 });
    EXPECT_EQ(button("empty-wastebasket"), ResultNo);
    // The earlier entry has to go when the new one is written; if it stayed, ResultYes could
    // resurface once the new answer is forgotten.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("TaskDialog/empty-wastebasket/button")));
    platform.forgetAnswers("empty-wastebasket");
    EXPECT_EQ(button("empty-wastebasket"), std::nullopt);

    // This time no new answer replaces the earlier one, so forgetting must itself remove the entry
    // under the old spelling.
    rememberAsBefore("empty-wastebasket", ResultYes, 0);
    platform.forgetAnswers("empty-wastebasket");
    EXPECT_EQ(button("empty-wastebasket"), std::nullopt);
}

} // namespace
