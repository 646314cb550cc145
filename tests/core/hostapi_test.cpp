// What the component offers hosts beyond the description and Execute: named
// results.
#include "support/fakeplatform.h"

#include "taskdialog/taskdialog.h"
#include "taskdialog/taskdialog_p.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
