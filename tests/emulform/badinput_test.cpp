// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// What a careless or hostile host may hand the component, run through the
// real emulated form under the sanitizers: each row one input and the result
// it must give, the dialog closed through the component.
#include "emulform/support/emulfixture.h"

#include <QWindow>

#include <climits>
#include <string>

namespace {

using EmulBadInput = EmulFormTest;

// One row in three stages: describe fills the component before Execute, close runs inside the
// modal loop, and result is what Execute must then return.
struct BadInput {
    const char *name;
    std::function<void(TTaskDialog &)> describe;
    // Runs once the dialog is up; the host's calls that close it.
    std::function<void(TTaskDialog &)> close;
    // The numbers used here are 1 for OK, 2 for Cancel, and 100 upwards for custom buttons in the
    // order they were added.
    std::int32_t result;
};

// Appends a backslash and the letter n, two characters and not a line feed, so turning them into
// line breaks is left to the component. Each round adds six characters; 20000 rounds give 120000.
std::string escapes(std::size_t count)
{
    std::string s;
    for (std::size_t i = 0; i < count; ++i)
        s += "word\\n";
    return s;
}

// At namespace scope because a row passes its c_str() pointer to the component from a lambda that
// has ended by the time the dialog runs. A local string would leave that pointer dangling.
const std::u16string zeroCaption = u"Zero";

// The lambdas capture nothing: all they need comes through the dialog argument or has static
// storage, so the rows can be copied into the test parameters freely.
const BadInput badInputs[] = {
    { "LongTexts",
        [](TTaskDialog &d) {
            d.Instruction = std::string(100000, 'i');
            d.Content = escapes(20000);
            d.Expandedtext = std::string(100000, 'e');
            d.Footer = std::string(100000, 'f');
            d.Verificationtext = std::string(100000, 'v');
            d.CommonButtons = { TMsgDlgBtn::mbOK };
        },
        [](TTaskDialog &d) { d.ClickButton(1); }, 1 },
    { "TenThousandButtonsAndRadios",
        [](TTaskDialog &d) {
            // Adds both kinds in one loop. The click on 100 then picks "Button 0", the first of
            // the custom buttons.
            for (int i = 0; i < 10000; ++i) {
                d.AddCustombutton("Button " + std::to_string(i));
                d.AddRadiobutton("Radio " + std::to_string(i));
            }
        },
        [](TTaskDialog &d) { d.ClickButton(100); }, 100 },
    { "TenThousandCommandLinks",
        [](TTaskDialog &d) {
            d.Options = { TOption::doCommandLinks };
            for (int i = 0; i < 10000; ++i)
                d.AddCustombutton("Link " + std::to_string(i) + "\\nIts note");
        },
        // The component's click reaches a command link as it reaches a push
        // button, a disabled link excepted.
        [](TTaskDialog &d) {
            // The disabled link is clicked first: if that click counted, the dialog would end with
            // 100. The second click hits "Link 49", numbered 100 + 49.
            d.EnableButton(100, false);
            d.ClickButton(100);
            d.ClickButton(149);
        },
        149 },
    { "ReversedProgressRange",
        [](TTaskDialog &d) {
            // The minimum lies above the maximum, so the span is -200, and code that divides by it
            // or clamps to it meets an inverted range.
            d.setMinProgressBar(100);
            d.setMaxProgressBar(-100);
            d.Options += TOption::doProgressBar;
            d.CommonButtons = { TMsgDlgBtn::mbCancel };
        },
        [](TTaskDialog &d) { d.ClickButton(2); }, 2 },
    { "ExtremeProgressRange",
        [](TTaskDialog &d) {
            // The span from INT_MIN to INT_MAX is 4294967295, which does not fit a 32-bit signed
            // integer. The handler also sets the position to INT_MAX, where adding one more would
            // overflow.
            d.setMinProgressBar(INT_MIN);
            d.setMaxProgressBar(INT_MAX);
            d.Options += TOption::doProgressBar;
            d.OnDialogProgress = [](TObject *, std::int32_t &pos, TTaskDialogProgressState &) { pos = INT_MAX; };
        },
        [](TTaskDialog &d) { d.ClickButton(1); }, 1 },
    { "NulBytes",
        [](TTaskDialog &d) {
            // The lengths are given because a std::string made from a plain literal ends at the
            // first NUL. "before", the NUL and "after" make 12 characters.
            d.Instruction = std::string("before\0after", 12);
            d.Content = std::string("\0\0\0", 3);
            d.AddCustombutton(std::string("Go\0on", 5));
        },
        [](TTaskDialog &d) { d.ClickButton(100); }, 100 },
    { "InvalidUtf8",
        [](TTaskDialog &d) {
            // Malformed UTF-8 goes through each kind of text, including a footer link's target and
            // shown text, so that the markup scan meets it as well as the conversion for display.
            d.Title = "\xff\xfe";
            d.Instruction = "\xc3\x28 \xe2\x82";
            d.Footer = "<a href=\"\xf0\x28\x8c\x28\">\xed\xa0\x80</a>";
            d.AddCustombutton("\xc3");
            d.AddRadiobutton("\x80\x80");
        },
        [](TTaskDialog &d) { d.ClickButton(100); }, 100 },
    { "IconNumbersOutOfRange",
        [](TTaskDialog &d) {
            d.Icon = INT_MIN;
            d.Footericon = INT_MAX;
            d.Footer = "Footer";
        },
        [](TTaskDialog &d) { d.ClickButton(1); }, 1 },
    { "UnknownNumbers",
        [](TTaskDialog &d) {
            // Neither default matches a button or radio of this dialog, which must still open.
            d.DefaultButton = 12345;
            d.DefaultRadioButton = -7;
            d.AddRadiobutton("One");
            d.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
        },
        [](TTaskDialog &d) {
            d.EnableButton(777, false);
            // Two clicks on numbers that no button has. Had one of them been taken, the result
            // would be that number and not the 2 of the last click.
            d.ClickButton(777);
            d.ClickButton(INT_MIN);
            d.ClickButton(2);
        },
        2 },
    { "NestedAndUnterminatedMarkup",
        [](TTaskDialog &d) {
            // Mixes an anchor inside another, a closing tag too many and openings that break off
            // at the end of the text. The footer has a proper closing tag, but another tag stands
            // before it.
            d.Content = "<a href=\"x\"><a href=\"y\">inner</a></a> <a href=\"z\" <a href= <a";
            d.Expandedtext = "<a href=\"https://example.com\">open";
            d.Footer = "<a href=\"https://example.com\"><b>bold</a>";
        },
        [](TTaskDialog &d) { d.ClickButton(1); }, 1 },
    { "TitleWithTheModifiedPlaceholder", [](TTaskDialog &d) { d.Title = "Report [*] saved"; },
        [](TTaskDialog &d) {
            // Qt treats "[*]" in a widget's title as the place of the modified mark and takes it
            // out. The title is therefore read from the QWindow, which holds what the platform is
            // given.
            EXPECT_EQ(runningForm()->windowHandle()->title(), QStringLiteral("Report [*] saved"));
            d.ClickButton(1);
        },
        1 },
    { "ButtonNumberedZero",
        [](TTaskDialog &d) {
            // 0 is also the form's modal result while it is still open, so a button with this
            // number cannot end the dialog.
            d.AssignCustomButtons({ { 0, zeroCaption.c_str() } });
            d.CommonButtons = { TMsgDlgBtn::mbOK };
            d.Options += TOption::doProgressBar;
            d.OnDialogProgress = [](TObject *, std::int32_t &pos, TTaskDialogProgressState &) { pos += 1; };
        },
        // 0 is no result: the click on it does nothing at all, progress goes on.
        [](TTaskDialog &d) {
            d.ClickButton(0);
            // Checked between the two clicks, because after the second one the form is closing and
            // the timer tells nothing.
            EXPECT_TRUE(Timer2(*runningForm())->isActive());
            d.ClickButton(1);
        },
        1 },
};

// Uses WithParamInterface because EmulFormTest already is a test class; deriving from
// TestWithParam as well would bring in a second test base.
class EmulBadInputRow : public EmulFormTest, public ::testing::WithParamInterface<BadInput> { };

TEST_P(EmulBadInputRow, GivesItsDocumentedResult)
{
    const BadInput &row = GetParam();
    TTaskDialog d;
    row.describe(d);
    ModalDriver driver(30000);
    // Has to be set up before Execute, which blocks until the dialog has closed. The first
    // function is polled until the form is up, the second then closes it.
    driver.step(
        [] {
            Temulatedform *f = runningForm();
            return f && isUp(*f);
        },
        [&] { row.close(d); });
    EXPECT_EQ(d.Execute(), row.result);
    EXPECT_TRUE(driver.done());
}

// The row's name is used as it stands, so it may hold only letters, digits and underscores and
// must be unique.
INSTANTIATE_TEST_SUITE_P(Rows, EmulBadInputRow, ::testing::ValuesIn(badInputs),
    [](const auto &info) { return std::string(info.param.name); });

// The component deleted while its form runs: from its own progress handler,
// with its owner, or from a timer. The form ends with 2 and goes with it.
struct GoneCase {
    const char *name;
    int how; // 0 handler, 1 owner, 2 timer
};

class EmulDeletedWhileRunning : public EmulFormTest, public ::testing::WithParamInterface<GoneCase> { };

TEST_P(EmulDeletedWhileRunning, EndsWithTwo)
{
    const GoneCase &c = GetParam();
    // On the heap because one case deletes it in mid-run. The dialog belongs to it, so deleting
    // the owner takes the dialog along.
    auto *owner = new TComponent(nullptr);
    auto *d = new TTaskDialog(owner);
    d->CommonButtons = { TMsgDlgBtn::mbOK };
    d->Options += TOption::doProgressBar;
    bool deleted = false;
    // The position is written before the delete, while the component still exists. The deleted
    // flag keeps a further tick from deleting twice, and c is copied into the closure.
    d->OnDialogProgress = [&, c](TObject *sender, std::int32_t &pos, TTaskDialogProgressState &) {
        pos = 10;
        if (c.how == 0 && !deleted) {
            deleted = true;
            delete dynamic_cast<TTaskDialog *>(sender);
        }
    };
    // Becomes null by itself when the widget is destroyed, which a plain pointer would not show.
    QPointer<QWidget> form;
    ModalDriver driver;
    driver.step(
        [] {
            Temulatedform *f = runningForm();
            return f && isUp(*f);
        },
        [&] {
            form = runningForm();
            if (c.how == 1) {
                deleted = true;
                delete owner;
                // Makes the delete at the end of the test do nothing in this case. In the other
                // two the owner is still alive and has only to free itself.
                owner = nullptr;
            } else if (c.how == 2) {
                // Deletes from a later pass of the event loop and not from the step itself. The
                // captured locals are still there, since Execute does not return before the form
                // has ended.
                QTimer::singleShot(0, [&] {
                    deleted = true;
                    delete d;
                });
            }
        });
    // From here on d is a dangling pointer, so the checks below read only locals.
    EXPECT_EQ(d->Execute(), 2);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(driver.done());
    // No event loop runs at this point, so a form given to deleteLater would stay. Sending these
    // events by hand lets it go before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull()) << "the form goes with the run";
    delete owner;
}

INSTANTIATE_TEST_SUITE_P(Ways, EmulDeletedWhileRunning,
    ::testing::Values(
        GoneCase { "ByItsProgressHandler", 0 }, GoneCase { "WithItsOwner", 1 }, GoneCase { "FromATimer", 2 }),
    [](const auto &info) { return std::string(info.param.name); });

// The progress handler deletes the component (or its owner) and then goes on
// using what it captured: the handler that runs must outlive the component's
// own copy of it. The sanitizer sees any read of the freed closure.
class EmulDeletedByItsHandler : public EmulFormTest, public ::testing::WithParamInterface<bool> { };

TEST_P(EmulDeletedByItsHandler, KeepsRunningOnItsOwnCaptures)
{
    const bool throughOwner = GetParam();
    auto *owner = new TComponent(nullptr);
    auto *d = new TTaskDialog(owner);
    d->CommonButtons = { TMsgDlgBtn::mbOK };
    d->Options += TOption::doProgressBar;
    std::string log;
    int ticks = 0;
    // The cast gives both branches the same type.
    TComponent *victim = throughOwner ? owner : static_cast<TComponent *>(d);
    // The string of 40 characters is too long for the usual small-string buffers, so its text lies
    // on the heap and is freed with the closure. The counters are captured by reference and
    // outlive it.
    d->OnDialogProgress
        = [victim, s = std::string(40, 'x'), &log, &ticks](TObject *, std::int32_t &, TTaskDialogProgressState &) {
              ++ticks;
              delete victim;
              // The step that matters: s lives in the closure, while the component that stored the
              // handler has just been deleted.
              log = s;
              ++ticks;
          };
    // The handler will delete the owner, so the pointer is cleared beforehand and the last delete
    // does nothing.
    if (throughOwner)
        owner = nullptr;
    // Closes the dialog at its deadline should the handler never run.
    ModalDriver driver;
    driver.step([&ticks] { return ticks == 2; }, [] {});
    EXPECT_EQ(d->Execute(), 2);
    // Shows that the deletion ended the dialog, not the driver's deadline.
    EXPECT_FALSE(driver.gaveUp());
    EXPECT_EQ(log, std::string(40, 'x'));
    EXPECT_EQ(ticks, 2) << "one tick, run to its end";
    delete owner;
}

INSTANTIATE_TEST_SUITE_P(Ways, EmulDeletedByItsHandler, ::testing::Values(false, true),
    [](const auto &info) { return std::string(info.param ? "ThroughItsOwner" : "Itself"); });

} // namespace
