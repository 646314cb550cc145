// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Pages: one window that shows the descriptions of several components in
// turn, and the host's handler of button presses that moves between them.
#include "emulform/support/emulfixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Counts the times a window was hidden.
class HideCounter : public QObject {
public:
    int hides = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        // Returning false passes the event on to the watched window, so counting does not change
        // how it behaves.
        return false;
    }
};

// What a page shows: the window's client size and title, and every named
// control with its place, whether it shows and its text.
struct Picture {
    QSize size;
    QString title;
    // Keyed by object name and kept sorted, so two pictures compare equal whatever order the
    // controls were created in. If two controls share a name, the one found last wins.
    std::map<std::string, std::string> controls;
};

// Gives a control as one line that can be compared and read in a failure message: a button "Later"
// at 10,20 that is 80 by 25 becomes "10,20 80x25 shown Later". Controls that are neither label,
// button nor text edit get an empty text, so for them just place and visibility count.
QString describeControl(QWidget &w, QWidget &window)
{
    QString text;
    if (auto *label = qobject_cast<QLabel *>(&w))
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(&w))
        text = button->text();
    else if (auto *edit = qobject_cast<QTextEdit *>(&w))
        text = edit->toPlainText();
    // The position is relative to the control's parent, not to the window, so a control inside a
    // panel is placed within that panel.
    const QRect r = w.geometry();
    // The text is filled in last because each arg() call replaces the lowest marker left; a
    // caption that itself contains "%1" is therefore not filled in by a later call. isVisibleTo()
    // asks about the control within the window, so the answer does not depend on the window itself
    // being on screen.
    return QStringLiteral("%1,%2 %3x%4 %5 %6")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(w.isVisibleTo(&window) ? QStringLiteral("shown") : QStringLiteral("hidden"))
        .arg(text);
}

// The search goes through nested children too. Unnamed widgets have no key to be compared by, and
// names starting with "qt_" belong to Qt's internal helpers, such as the viewport of a scroll
// area, so both are left out.
Picture pictureOf(Temulatedform &f)
{
    Picture p { f.size(), f.windowTitle(), {} };
    for (QWidget *w : f.findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            p.controls[name.toStdString()] = describeControl(*w, f).toStdString();
    }
    return p;
}

// The form is up and has finished what it does as it opens.
bool settled(Temulatedform &f)
{
    // The order matters: the form must be up before its expansion can be waited for.
    return isUp(f) && waitForExpansion(f);
}

using Describe = void (*)(TTaskDialog &);

// Apart from title and instruction, this description and fewParts() set different fields. Moving
// between them in either direction therefore means both removing controls and creating new ones.
void manyParts(TTaskDialog &d)
{
    d.Title = "Backup";
    d.Instruction = "Choose how to back up";
    d.Content = "Your photos and documents are backed up to the card.";
    d.Expandedtext = "The card holds 32 GB; the last backup took 12 minutes.";
    d.Options += TOption::doCommandLinks;
    d.Options += TOption::doOpenExpanded;
    // The literal holds a backslash and the letter n as two characters, not a line break; turning
    // them into one is left to the component.
    d.AddCustombutton("Back up now\\nCopies everything that changed");
    d.AddCustombutton("Later\\nAsks again tomorrow");
    d.Verificationtext = "Back up every day";
    d.Icon = IconWarning;
    d.Footer = "Read the <a href=\"https://example.org/help\">help</a>";
    d.Footericon = IconInformation;
}

void fewParts(TTaskDialog &d)
{
    d.Title = "Backup finished";
    d.Instruction = "All files were copied";
    d.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    d.AddRadiobutton("Open the card");
    d.AddRadiobutton("Leave it closed");
}

// The picture of a description shown as a dialog of its own.
Picture freshPicture(Describe describe)
{
    TTaskDialog d;
    describe(d);
    Picture picture;
    ModalDriver driver;
    // The step has to be queued before Execute(), which blocks until the window is closed. The
    // picture is taken before close(), while the controls are still laid out.
    driver.step([] { return runningForm() && settled(*runningForm()); },
        [&] {
            picture = pictureOf(*runningForm());
            runningForm()->close();
        });
    d.Execute();
    // A function that returns a value cannot use ASSERT_TRUE. If the step never ran, this records
    // the failure and the caller gets an empty picture.
    EXPECT_TRUE(driver.done());
    return picture;
}

} // namespace

using Pages = EmulFormTest;

struct PageCase {
    // Becomes the last part of the test's name, so it has to be unique within the table and made
    // of letters and digits.
    const char *name;
    Describe from;
    Describe to;
};

class NewPages : public EmulFormTest, public ::testing::WithParamInterface<PageCase> { };

TEST_P(NewPages, AreLaidOutAsTheSameDescriptionInADialogOfItsOwn)
{
    const PageCase &c = GetParam();
    // This dialog has opened and closed before the window under test appears, so the two never run
    // at the same time.
    const Picture expected = freshPicture(c.to);

    TTaskDialog first;
    TTaskDialog next;
    c.from(first);
    c.to(next);
    Temulatedform *window = nullptr;
    Picture shown;
    ModalDriver driver;
    driver
        .step([] { return runningForm() && settled(*runningForm()); },
            [&] {
                // Remembered so that the next step can insist on the same window: if the page came
                // up in a second one, the condition would not hold and the driver would not
                // finish.
                window = runningForm();
                first.Navigate(next);
            })
        .step([&] { return runningForm() == window && settled(*window); },
            [&] {
                shown = pictureOf(*window);
                window->close();
            });
    // The run belongs to the component that opened the window, so first returns the result even
    // though next is the page being closed.
    EXPECT_EQ(first.Execute(), ResultCancel);
    // Stops here if a step was missed, since shown would still be empty and the comparisons below
    // would only add noise.
    ASSERT_TRUE(driver.done());
    EXPECT_EQ(shown.size, expected.size);
    EXPECT_EQ(shown.title, expected.title);
    // Nothing of the page before is left, and every control stands where a
    // new dialog puts it.
    EXPECT_EQ(shown.controls, expected.controls);
}

// manyToFew finds controls left behind, fewToMany finds ones that are not created or are
// misplaced, and toItsOwnKind finds state carried over when the same controls are filled twice.
INSTANTIATE_TEST_SUITE_P(Table, NewPages,
    ::testing::Values(PageCase { "manyToFew", manyParts, fewParts }, PageCase { "fewToMany", fewParts, manyParts },
        PageCase { "toItsOwnKind", manyParts, manyParts }),
    [](const ::testing::TestParamInfo<PageCase> &info) { return std::string(info.param.name); });

// A copy job in one window: the first page asks with command links, the
// second shows the progress, the third reports and asks two questions.
class CopyWizard : public EmulFormTest, public ::testing::WithParamInterface<bool> {
protected:
    // The pages are members because their handlers refer to one another through this and must stay
    // valid for the whole run.
    TTaskDialog ask;
    TTaskDialog copying;
    TTaskDialog report;
    // Counts the progress calls; the handler picks its phase by it and the test waits on it.
    int ticks = 0;
    // Stays at -1 until a busy bar has been seen. Zero would not do as a start value, because 0 is
    // the very maximum that the test expects.
    int busyMaximum = -1;

    void SetUp() override
    {
        EmulFormTest::SetUp();
        ask.Instruction = "Copy the photos to the card?";
        ask.Options += TOption::doCommandLinks;
        ask.AddCustombutton("Copy\\nPuts a copy of every photo on the card");
        ask.AddCustombutton("Cancel");
        // 100 is the number of the first custom button, here "Copy". The handler answers false,
        // which would normally let the press close the dialog, but after Navigate() the window
        // stays open with the next page.
        ask.OnButtonClick = [this](std::int32_t button) {
            if (button == 100)
                ask.Navigate(copying);
            return false;
        };
        // A busy bar while the job is prepared, then the position.
        copying.Instruction = "Copying";
        copying.Options += TOption::doMarqueeProgressBar;
        copying.CommonButtons = { TMsgDlgBtn::mbCancel };
        // Calls 1 and 2 leave the position alone while the bar is busy. Calls 3 to 6 add 25 each,
        // 100 in all, and the sixth moves on to the report.
        copying.OnDialogProgress = [this](TObject *, std::int32_t &position, TTaskDialogProgressState &) {
            if (++ticks <= 2) {
                // Read on the first call, before the second one switches the busy bar off. A
                // QProgressBar whose minimum and maximum are both 0 shows as busy.
                if (ticks == 1 && runningForm() && progressbar(*runningForm()))
                    busyMaximum = progressbar(*runningForm())->maximum();
                if (ticks == 2)
                    copying.SetMarqueeProgressBar(false);
                return;
            }
            position += 25;
            // The first name shown is "photo3.jpg", because the two busy calls have been counted
            // already.
            copying.SetElementText(TTaskDialogElement::Content, "photo" + std::to_string(ticks) + ".jpg");
            if (ticks == 6)
                copying.Navigate(report);
        };
        report.Instruction = "The photos are on the card";
        report.CommonButtons = { TMsgDlgBtn::mbOK };
        report.AddRadiobutton("Open the card");
        report.AddRadiobutton("Leave it closed");
        report.Verificationtext = "Do not ask again";
    }
};

TEST_P(CopyWizard, EndsWithTheLastPagesButtonAndEachPageKeepsItsResults)
{
    const bool opened = GetParam();
    Temulatedform *window = nullptr;
    HideCounter hides;
    int hidesBetweenPages = -1;
    QString copyingText;
    int laterMaximum = -1;
    int laterValue = -1;
    ModalDriver driver;
    driver
        .step([] { return runningForm() && settled(*runningForm()); },
            [&] {
                window = runningForm();
                // Installed while the first page shows, so a hide during either of the two page
                // changes is counted.
                window->installEventFilter(&hides);
                // The press goes through the host's handler, which shows the next page.
                ask.ClickButton(100);
            })
        .step([&] { return runningForm() == window && progressbar(*window) && ticks >= 4; },
            [&] {
                copyingText = redit(*window)->toPlainText();
                // At least four calls have been made, two of them past the busy phase, so the bar
                // should have its normal range and a position of 25 or more.
                laterMaximum = progressbar(*window)->maximum();
                laterValue = progressbar(*window)->value();
            })
        .step([&] { return runningForm() == window && radio(*window, 2) && settled(*window); },
            [&] {
                // Must be read before OK is pressed, since closing the window at the end hides it
                // as well.
                hidesBetweenPages = hides.hides;
                EXPECT_EQ(progressbar(*window), nullptr);
                QTest::mouseClick(radio(*window, 2), Qt::LeftButton, {}, QPoint(5, 8));
                verifybox(*window)->setChecked(true);
                QTest::mouseClick(buttonCaptioned(*window, "&OK"), Qt::LeftButton);
            });
    // A list rather than a single value, so a callback that ran twice would show up as a second
    // entry and fail the comparison.
    std::vector<std::int32_t> results;
    if (opened) {
        // Open() hands its result to the callback instead of returning it, so the event loop has
        // to run here until the callback has been called or ten seconds have passed.
        ask.Open([&](std::int32_t result) { results.push_back(result); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 10000));
    } else {
        results.push_back(ask.Execute());
    }
    ASSERT_TRUE(driver.done());
    // OK exists only on the report page, yet its result comes out of the run that ask started.
    EXPECT_EQ(results, std::vector<std::int32_t> { ResultOK });
    EXPECT_EQ(hidesBetweenPages, 0) << "the window closed between pages";
    EXPECT_TRUE(copyingText.contains(QLatin1String("photo"))) << copyingText.toStdString();
    EXPECT_EQ(busyMaximum, 0) << "the page did not start with a busy bar";
    EXPECT_EQ(laterMaximum, 100);
    EXPECT_GE(laterValue, 25);
    // 201 is the second radio button. The answers are kept by the page they were given on, which
    // is why ask still reports its check box as not set.
    EXPECT_EQ(report.RadioButtonResult(), 201);
    EXPECT_TRUE(report.VerifyResult());
    EXPECT_FALSE(ask.VerifyResult());

    // Every page is free again: the last one runs as a dialog of its own.
    ModalDriver again;
    again.step([] { return runningForm() && settled(*runningForm()); },
        [&] { QTest::mouseClick(buttonCaptioned(*runningForm(), "&OK"), Qt::LeftButton); });
    EXPECT_EQ(report.Execute(), ResultOK);
    EXPECT_TRUE(again.done());
}

INSTANTIATE_TEST_SUITE_P(Runs, CopyWizard, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool> &info) { return std::string(info.param ? "Open" : "Execute"); });

TEST_F(Pages, TheButtonHandlerKeepsTheDialogOpenWhenItAnswersTrue)
{
    TTaskDialog d;
    d.Instruction = "Apply the settings?";
    d.CommonButtons = { TMsgDlgBtn::mbOK };
    d.AddCustombutton("Apply");
    std::vector<std::int32_t> pressed;
    // True for "Apply" (100) keeps the dialog open; false for OK lets it close.
    d.OnButtonClick = [&](std::int32_t button) {
        pressed.push_back(button);
        return button == 100;
    };
    bool openAfterApply = false;
    ModalDriver driver;
    driver.step([] { return runningForm() && settled(*runningForm()); },
        [&] {
            Temulatedform &f = *runningForm();
            QTest::mouseClick(buttonCaptioned(f, "Apply"), Qt::LeftButton);
            // Read between the two clicks, because after OK the window is closed in any case.
            openAfterApply = f.isVisible();
            QTest::mouseClick(buttonCaptioned(f, "&OK"), Qt::LeftButton);
        });
    EXPECT_EQ(d.Execute(), ResultOK);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(openAfterApply);
    // The extra parentheses are needed: without them the macro would take the comma inside the
    // braces as the start of another argument.
    EXPECT_EQ(pressed, (std::vector<std::int32_t> { 100, ResultOK }));
}

TEST_F(Pages, AFailingButtonHandlerIsReportedAndThePressGoesOn)
{
    TTaskDialog d;
    d.Instruction = "Apply the settings?";
    d.CommonButtons = { TMsgDlgBtn::mbOK };
    // The return type has to be written out, because a body that only throws would be deduced as
    // void and would not fit a handler that returns bool.
    d.OnButtonClick = [](std::int32_t) -> bool { throw std::runtime_error("handler failed"); };
    ModalDriver driver;
    driver.step([] { return runningForm() && settled(*runningForm()); },
        [&] { QTest::mouseClick(buttonCaptioned(*runningForm(), "&OK"), Qt::LeftButton); });
    EXPECT_EQ(d.Execute(), ResultOK);
    EXPECT_TRUE(driver.done());
    // The exception's text arrives exactly once in the platform's list of reports, and the press
    // above still counts as OK.
    EXPECT_EQ(platform.reported, std::vector<std::string> { "handler failed" });
}

TEST_F(Pages, DeletingTheShownPageEndsTheRunWithCancel)
{
    TTaskDialog first;
    first.Instruction = "Step one";
    // Held by pointer so that the page can be destroyed in the middle of the run while first lives
    // on.
    auto page = std::make_unique<TTaskDialog>();
    page->Instruction = "Step two";
    // The progress bar also serves as the mark of the second page: first has none, so finding one
    // tells the driver that the page has changed.
    page->Options += TOption::doProgressBar;
    Temulatedform *window = nullptr;
    ModalDriver driver;
    driver
        .step([] { return runningForm() && settled(*runningForm()); },
            [&] {
                window = runningForm();
                first.Navigate(*page);
            })
        .step([&] { return runningForm() == window && progressbar(*window); }, [&] { page.reset(); });
    EXPECT_EQ(first.Execute(), ResultCancel);
    EXPECT_TRUE(driver.done());
    // The component that showed the window runs again.
    ModalDriver again;
    again.step([] { return runningForm() && settled(*runningForm()); }, [] { runningForm()->close(); });
    EXPECT_EQ(first.Execute(), ResultCancel);
    EXPECT_TRUE(again.done());
}

// A page freed from inside the press that reaches it, or while the window
// lays it out, ends the run as a cancel and is not touched afterwards.
struct FreedPageCase {
    const char *name;
    // True deletes the page inside its own button handler, false from a timer while Navigate() is
    // laying it out.
    bool byItsOwnHandler;
};

class FreedPages : public EmulFormTest, public ::testing::WithParamInterface<FreedPageCase> { };

TEST_P(FreedPages, EndTheRunWithCancel)
{
    const FreedPageCase &c = GetParam();
    TTaskDialog first;
    first.Instruction = "Step one";
    auto *page = new TTaskDialog;
    page->Instruction = "Step two";
    page->CommonButtons = { TMsgDlgBtn::mbOK };
    bool freed = false;
    // Only one path calls this in each case, so the page is deleted once. The lambda and the flag
    // live in the test and not in the page, so they are still valid after the delete.
    const auto freePage = [&] {
        delete page;
        freed = true;
    };
    page->OnButtonClick = [&](std::int32_t) {
        freePage();
        return false;
    };
    // Context of the timer call. It is declared after the variables that freePage uses and so is
    // destroyed before them, which drops a call still pending when the test ends.
    QObject timerOwner;
    Temulatedform *window = nullptr;
    ModalDriver driver;
    driver.step([] { return runningForm() && settled(*runningForm()); },
        [&] {
            window = runningForm();
            // The layout of the page lets the event loop run once.
            if (!c.byItsOwnHandler)
                QTimer::singleShot(0, &timerOwner, freePage);
            // The timer has to be armed before this call, since it fires during it. In that case
            // the page is already gone when Navigate() returns, so nothing after it here may use
            // the page.
            first.Navigate(*page);
        });
    // The timer case gets no second step: its run ends without another press, so such a step would
    // be left undone and done() would fail.
    if (c.byItsOwnHandler)
        driver.step([&] { return runningForm() == window && settled(*window); }, [&] { page->ClickButton(ResultOK); });
    EXPECT_EQ(first.Execute(), ResultCancel);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(freed);
}

INSTANTIATE_TEST_SUITE_P(Table, FreedPages,
    ::testing::Values(FreedPageCase { "byItsOwnButtonHandler", true }, FreedPageCase { "whileItIsLaidOut", false }),
    [](const ::testing::TestParamInfo<FreedPageCase> &info) { return std::string(info.param.name); });

TEST_F(Pages, APageShowsTheSameTextOnEveryVisit)
{
    TTaskDialog first;
    first.Instruction = "Step one";
    TTaskDialog page;
    page.Instruction = "Step two";
    // The component receives a doubled backslash before "new" and a backslash with n before "as".
    // Decoded once, that gives "C:\new", a line break and "as report.txt". Decoding the result
    // again would break the line inside "C:\new" too, which is how a second visit could go wrong.
    page.Content = "Saved in C:\\\\new\\nas report.txt";
    Temulatedform *window = nullptr;
    std::vector<std::string> shown;
    // Both pages use the same window, so the pointer alone cannot tell them apart; the instruction
    // at the start of the text does.
    const auto onPage = [&] {
        return runningForm() == window && settled(*window)
            && redit(*window)->toPlainText().startsWith(QLatin1String("Step two"));
    };
    ModalDriver driver;
    driver
        .step([] { return runningForm() && settled(*runningForm()); },
            [&] {
                window = runningForm();
                first.Navigate(page);
            })
        .step(onPage,
            [&] {
                shown.push_back(redit(*window)->toPlainText().trimmed().toStdString());
                // Going back to first and forward again makes the second visit to the page within
                // the same run.
                page.Navigate(first);
                first.Navigate(page);
            })
        .step(onPage, [&] {
            shown.push_back(redit(*window)->toPlainText().trimmed().toStdString());
            window->close();
        });
    EXPECT_EQ(first.Execute(), ResultCancel);
    EXPECT_TRUE(driver.done());
    const std::string expected = "Step two\n\nSaved in C:\\new\nas report.txt";
    EXPECT_EQ(shown, (std::vector<std::string> { expected, expected }));
    // Showing the page must not write the decoded text back into the component's own field.
    EXPECT_EQ(page.Content, "Saved in C:\\\\new\\nas report.txt");
}

TEST_F(Pages, NavigateWithoutADialogOnScreenChangesNothing)
{
    TTaskDialog first;
    TTaskDialog page;
    page.Content = "a\\nb";
    // No window is running, so there is nothing to move. The content keeps its backslash and n as
    // two characters, and no window is created.
    first.Navigate(page);
    EXPECT_EQ(page.Content, "a\\nb");
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// The page that a press leaves goes while the press is still being handled:
// a real click on a command link, a push button or the footer's link moves on.
struct ClickCase {
    const char *name;
    void (*describe)(TTaskDialog &);
    void (*click)(Temulatedform &);
};

class ClicksThatNavigate : public EmulFormTest, public ::testing::WithParamInterface<ClickCase> { };

TEST_P(ClicksThatNavigate, LeaveThePageThatWasClicked)
{
    const ClickCase &c = GetParam();
    TTaskDialog first;
    TTaskDialog next;
    first.Instruction = "Step one";
    c.describe(first);
    // Both handlers are set in every case, and the click decides which one is called: the footer's
    // link goes through OnHyperlinkClick, the other clicks through OnButtonClick.
    first.OnButtonClick = [&](std::int32_t) {
        first.Navigate(next);
        return false;
    };
    first.OnHyperlinkClick = [&](const std::string &) {
        first.Navigate(next);
        return true;
    };
    next.Instruction = "Step two";
    next.CommonButtons = { TMsgDlgBtn::mbOK };
    Temulatedform *window = nullptr;
    QString shown;
    ModalDriver driver;
    driver
        .step([] { return runningForm() && settled(*runningForm()); },
            [&] {
                window = runningForm();
                c.click(*window);
            })
        .step(
            [&] {
                return runningForm() == window && settled(*window)
                    && redit(*window)->toPlainText().startsWith(QLatin1String("Step two"));
            },
            [&] {
                shown = redit(*window)->toPlainText();
                // Moves the pointer over the panel after the clicked page has gone, so that mouse
                // handling there runs against the new page.
                QTest::mouseMove(Panel1(*window), QPoint(10, 10));
                QTest::mouseClick(buttonCaptioned(*window, "&OK"), Qt::LeftButton);
            });
    // Only next has an OK button, so this result shows that the run went on to the second page and
    // ended there.
    EXPECT_EQ(first.Execute(), ResultOK);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(shown.startsWith(QLatin1String("Step two"))) << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ClicksThatNavigate,
    ::testing::Values(
        ClickCase { "commandLink",
            [](TTaskDialog &d) {
                // With this option the custom button is a link drawn in the panel, so it is
                // clicked at the centre of its rectangle. Without it, as in the pushButton case,
                // the same call makes a button that is found by its caption.
                d.Options += TOption::doCommandLinks;
                d.AddCustombutton("Next\\nThe second step");
            },
            [](Temulatedform &f) { QTest::mouseClick(Panel1(f), Qt::LeftButton, {}, linkRect(f, 1).center()); } },
        ClickCase { "commandLinkByEnter",
            [](TTaskDialog &d) {
                // No link is clicked or chosen before Return is sent to the panel, so the key has
                // to act on the link that is current when the window opens.
                d.Options += TOption::doCommandLinks;
                d.AddCustombutton("Next\\nThe second step");
            },
            [](Temulatedform &f) { QTest::keyClick(Panel1(f), Qt::Key_Return); } },
        ClickCase { "pushButton", [](TTaskDialog &d) { d.AddCustombutton("Next"); },
            [](Temulatedform &f) { QTest::mouseClick(buttonCaptioned(f, "Next"), Qt::LeftButton); } },
        ClickCase { "footerLink", [](TTaskDialog &d) { d.Footer = "<a href=\"next:\">Next</a>"; },
            [](Temulatedform &f) { QTest::mouseClick(URLlabel(f), Qt::LeftButton, {}, QPoint(3, 5)); } }),
    [](const ::testing::TestParamInfo<ClickCase> &info) { return std::string(info.param.name); });
