// What the component offers hosts beyond the description and Execute: named
// results, remembered answers, the countdown's report.
#include "support/fakeplatform.h"

#include "VennabyTaskDialog/taskdialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct NamedResult {
    const char *name;
    std::int32_t constant;
    std::int32_t number;
    TMsgDlgBtn button;
};

// The numbers are those the README's button table gives.
class NamedResults : public ::testing::TestWithParam<NamedResult> { };

TEST_P(NamedResults, NameTheNumberTheirButtonEndsADialogWith)
{
    const NamedResult &r = GetParam();
    EXPECT_EQ(r.constant, r.number);
    EXPECT_EQ(CommonButtonIds[static_cast<std::size_t>(r.button)], r.number);
}

INSTANTIATE_TEST_SUITE_P(Table, NamedResults,
    ::testing::Values(NamedResult { "OK", ResultOK, 1, TMsgDlgBtn::mbOK },
        NamedResult { "Cancel", ResultCancel, 2, TMsgDlgBtn::mbCancel },
        NamedResult { "Abort", ResultAbort, 3, TMsgDlgBtn::mbAbort },
        NamedResult { "Retry", ResultRetry, 4, TMsgDlgBtn::mbRetry },
        NamedResult { "Ignore", ResultIgnore, 5, TMsgDlgBtn::mbIgnore },
        NamedResult { "Yes", ResultYes, 6, TMsgDlgBtn::mbYes }, NamedResult { "No", ResultNo, 7, TMsgDlgBtn::mbNo },
        NamedResult { "All", ResultAll, 8, TMsgDlgBtn::mbAll },
        NamedResult { "NoToAll", ResultNoToAll, 9, TMsgDlgBtn::mbNoToAll },
        NamedResult { "YesToAll", ResultYesToAll, 10, TMsgDlgBtn::mbYesToAll },
        NamedResult { "Help", ResultHelp, 10, TMsgDlgBtn::mbHelp }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Remembered answers ---------------------------------------------------------

// A platform that keeps the remembered answers in memory, and counts the forms it makes.
class AnswersPlatform : public RecordingPlatform {
public:
    std::map<std::string, tdplatform::TRememberedAnswer> answers;
    bool storeFails = false;

    std::optional<tdplatform::TRememberedAnswer> rememberedAnswer(const std::string &key) override
    {
        if (storeFails)
            throw std::runtime_error("settings unreadable");
        const auto it = answers.find(key);
        return it == answers.end() ? std::nullopt : std::optional(it->second);
    }
    void rememberAnswer(const std::string &key, const tdplatform::TRememberedAnswer &answer) override
    {
        if (storeFails)
            throw std::runtime_error("settings unwritable");
        answers[key] = answer;
    }
    void forgetAnswers(const std::string &key) override
    {
        if (key.empty())
            answers.clear();
        else
            answers.erase(key);
    }
};

class RememberedAnswers : public ::testing::Test {
protected:
    AnswersPlatform platform;
    TTaskDialog dialog;
};

struct RememberCase {
    const char *name;
    bool ticked;
    std::int32_t result;
    bool formFails;
    bool remembered;
};

class Remembering : public RememberedAnswers, public ::testing::WithParamInterface<RememberCase> { };

TEST_P(Remembering, OnlyAnAnswerGivenWithTheBoxTicked)
{
    const RememberCase &c = GetParam();
    dialog.DontAskAgainKey = "replace-backup";
    dialog.Verificationtext = "Don't ask again";
    platform.form.verify = c.ticked;
    platform.form.radio = 201;
    platform.form.result = c.result;
    platform.form.throwOnRun = c.formFails;
    dialog.Execute();
    if (!c.remembered) {
        EXPECT_TRUE(platform.answers.empty());
        return;
    }
    ASSERT_EQ(platform.answers.count("replace-backup"), 1u);
    EXPECT_EQ(platform.answers["replace-backup"].button, c.result);
    EXPECT_EQ(platform.answers["replace-backup"].radioButton, 201);
}

INSTANTIATE_TEST_SUITE_P(Table, Remembering,
    ::testing::Values(RememberCase { "TickedYes", true, 6, false, true },
        RememberCase { "TickedCustom", true, 101, false, true }, RememberCase { "NotTicked", false, 6, false, false },
        RememberCase { "TickedCancel", true, 2, false, false }, RememberCase { "FormFailed", true, 1, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RememberedAnswers, ARememberedAnswerSkipsTheDialog)
{
    platform.answers["replace-backup"] = { 7, 202 };
    dialog.DontAskAgainKey = "replace-backup";
    dialog.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    dialog.AddRadiobutton("r");
    EXPECT_EQ(dialog.Execute(), 7);
    EXPECT_EQ(platform.form.created, 0);
    EXPECT_TRUE(dialog.VerifyResult());
    EXPECT_EQ(dialog.RadioButtonResult(), 202);
    // The component is left as a shown dialog leaves it.
    EXPECT_TRUE(dialog.CommonButtons.empty());
    // Another key, or none, shows the dialog, without the buttons of the skipped one.
    dialog.DontAskAgainKey = "other";
    platform.form.result = 1;
    EXPECT_EQ(dialog.Execute(), 1);
    ASSERT_TRUE(platform.form.handedOver);
    EXPECT_EQ(platform.form.handedOver->radiocount, 0);
    dialog.DontAskAgainKey.clear();
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(platform.form.created, 2);
}

TEST_F(RememberedAnswers, AStaleTickFromAnEarlierDialogIsNoAnswer)
{
    platform.form.verify = true;
    platform.form.result = 1;
    dialog.Execute();
    ASSERT_TRUE(dialog.VerifyResult());
    // The classic box has no check box: the tick above is not its answer.
    dialog.UseOldDialogStyle = true;
    dialog.DontAskAgainKey = "old";
    platform.boxAnswer = 6;
    EXPECT_EQ(dialog.Execute(), 6);
    EXPECT_TRUE(platform.answers.empty());
}

TEST_F(RememberedAnswers, ForgettingOneKeyOrAll)
{
    platform.answers["a"] = { 6, 0 };
    platform.answers["b"] = { 7, 0 };
    TTaskDialog::ForgetAnswer("a");
    EXPECT_EQ(platform.answers.count("a"), 0u);
    EXPECT_EQ(platform.answers.count("b"), 1u);
    // The empty key is no key: it forgets nothing.
    TTaskDialog::ForgetAnswer("");
    EXPECT_EQ(platform.answers.count("b"), 1u);
    TTaskDialog::ForgetAllAnswers();
    EXPECT_TRUE(platform.answers.empty());
}

TEST_F(RememberedAnswers, AStoreThatFailsShowsTheDialogAndRemembersNothing)
{
    platform.storeFails = true;
    dialog.DontAskAgainKey = "k";
    platform.form.verify = true;
    platform.form.result = 6;
    EXPECT_EQ(dialog.Execute(), 6);
    EXPECT_EQ(platform.form.created, 1);
}

TEST_F(RememberedAnswers, ClearAllForgetsTheHostsAdditions)
{
    dialog.DontAskAgainKey = "k";
    dialog.TimeoutSeconds = 5;
    dialog.MainIconName = "document-save";
    dialog.FooterIconName = "help.svg";
    dialog.OnHyperlinkClick = [](const std::string &) { return true; };
    platform.form.timedOut = true;
    dialog.Execute();
    ASSERT_TRUE(dialog.TimedOut());
    dialog.ClearAll();
    EXPECT_TRUE(dialog.DontAskAgainKey.empty());
    EXPECT_EQ(dialog.TimeoutSeconds, 0);
    EXPECT_TRUE(dialog.MainIconName.empty());
    EXPECT_TRUE(dialog.FooterIconName.empty());
    EXPECT_FALSE(dialog.OnHyperlinkClick);
    EXPECT_FALSE(dialog.TimedOut());
}

// --- Open's OnClosed ---------------------------------------------------------------

// However the dialog ends, an exception from OnClosed goes to the
// application's exception handler, as one from any other handler does.
struct ClosedCase {
    const char *name;
    std::function<void(AnswersPlatform &, TTaskDialog &)> prepare;
};

class ThrowingOnClosed : public RememberedAnswers, public ::testing::WithParamInterface<ClosedCase> { };

TEST_P(ThrowingOnClosed, IsReportedAndOpenGoesOn)
{
    GetParam().prepare(platform, dialog);
    int calls = 0;
    EXPECT_NO_THROW(dialog.Open([&calls](std::int32_t) {
        ++calls;
        throw std::runtime_error("closed failed");
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(platform.reported, std::vector<std::string> { "closed failed" });
}

INSTANTIATE_TEST_SUITE_P(Table, ThrowingOnClosed,
    ::testing::Values(
        ClosedCase { "ClassicBox", [](AnswersPlatform &, TTaskDialog &d) { d.UseOldDialogStyle = true; } },
        ClosedCase { "ModalForm", [](AnswersPlatform &, TTaskDialog &) {} },
        ClosedCase { "RememberedAnswer",
            [](AnswersPlatform &p, TTaskDialog &d) {
                p.answers["k"] = { 1, 0 };
                d.DontAskAgainKey = "k";
            } }),
    [](const auto &info) { return std::string(info.param.name); });

// --- The hand-over ---------------------------------------------------------------------

TEST_F(RememberedAnswers, TheEmulatedFormGetsTheAdditions)
{
    dialog.TimeoutSeconds = 9;
    dialog.MainIconName = "document-save";
    dialog.FooterIconName = "/tmp/help.png";
    std::string seenTarget;
    dialog.OnHyperlinkClick = [&seenTarget](const std::string &target) {
        seenTarget = target;
        return true;
    };
    dialog.Execute();
    ASSERT_TRUE(platform.form.handedOver);
    const TEmulatedHandOver &h = *platform.form.handedOver;
    EXPECT_EQ(h.TimeoutSeconds, 9);
    EXPECT_EQ(h.MainIconName, "document-save");
    EXPECT_EQ(h.FooterIconName, "/tmp/help.png");
    ASSERT_TRUE(h.OnHyperlinkClick);
    EXPECT_TRUE(h.OnHyperlinkClick("https://example.com/help"));
    EXPECT_EQ(seenTarget, "https://example.com/help");
}

} // namespace
