// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated dialog on real widgets: its layout, its frame, and every way a run ends.
#include "emulform/support/emulfixture.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace {

// Reads the flag the form asked for. What the window system draws in the frame is not looked at.
bool hasCloseBox(const Temulatedform &form)
{
    return form.windowFlags().testFlag(Qt::WindowCloseButtonHint);
}

} // namespace

using EmulLayout = EmulFormTest;
using EmulEndings = EmulFormTest;
using EmulExpand = EmulFormTest;

// The plainest form, used to pin down the basic measures: window width, smallest button, right
// margin, and the default and focus given to a lone button.
TEST_F(EmulLayout, OneOkButtonWithNothingElse)
{
    auto form = makeForm();
    runModal(*form, [](Temulatedform &f) {
        // The outer width counts a nominal frame of 3 pixels on either side: 380 - 2 * 3 = 374 for
        // the client area. The button's left edge follows from it as 374 - 12 - 68 = 294.
        EXPECT_EQ(f.Width(), 380);
        EXPECT_EQ(f.ClientWidth(), 374);
        QPushButton *ok = buttonAt(f, 1);
        ASSERT_TRUE(ok);
        EXPECT_EQ(ok->text(), "&OK");
        // 68 wide (the minimum), 12 from the right edge.
        EXPECT_EQ(ok->geometry(), QRect(294, 11, 68, 25));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(QApplication::focusWidget(), ok);
        // The button carries its result number as a dynamic property. Reading a property that was
        // not set would give 0 and fail here.
        EXPECT_EQ(ok->property("ModalResult").toInt(), 1);
        EXPECT_EQ(ok->property("Tag").toInt(), 1);
        EXPECT_FALSE(buttonAt(f, 2));
        EXPECT_FALSE(hasCloseBox(f)); // nothing cancel-like
        EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(redit(f)->isVisible());
        EXPECT_FALSE(Timer1(f)->isActive());
    });
}

// Positions count from the right: buttonAt(f, 1) is the rightmost button, here Cancel, and OK to
// its left is number 2.
TEST_F(EmulLayout, OkAndCancelRowReadsOkThenCancel)
{
    auto form = makeForm([](TEmulatedHandOver &h) { h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel }; });
    runModal(*form, [](Temulatedform &f) {
        QPushButton *cancel = buttonAt(f, 1);
        QPushButton *ok = buttonAt(f, 2);
        ASSERT_TRUE(cancel && ok);
        EXPECT_EQ(cancel->text(), "&Cancel");
        EXPECT_EQ(cancel->property("ModalResult").toInt(), 2);
        // QRect::right() is x + width - 1, so 1 is added to get the edge. In a client area of 374
        // Cancel ends at 362, and OK ends 12 before Cancel begins.
        EXPECT_EQ(cancel->geometry().right() + 1, f.ClientWidth() - 12);
        EXPECT_EQ(ok->geometry().right() + 1, cancel->x() - 12);
        EXPECT_TRUE(ok->isDefault()); // the leftmost, with no default given
        EXPECT_FALSE(cancel->isDefault());
        EXPECT_TRUE(hasCloseBox(f));
        // The cancel-like button lets Escape end the dialog.
        QTest::keyClick(focused(f), Qt::Key_Escape);
        // Ending the run hides the form but does not destroy it, so the result can still be read
        // from it afterwards.
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(form->ModalResult(), 2);
}

// The close box depends on the captions as well as on the options. The word Cancel counts anywhere
// in a caption but only with its capital letter, so "DoCancel" brings the box and "cancel the job"
// does not.
TEST_F(EmulLayout, CancelLikeCaptionsAndFrameButtons)
{
    struct Case {
        const char *name;
        const char *caption;
        TOptions options;
        bool closeBox;
        bool minimize;
    };
    const Case cases[] = {
        { "lower-case cancel", "cancel the job", {}, false, false },
        { "capital Cancel inside", "DoCancel", {}, true, false },
        { "allow escape given", "Go", { TOption::doAllowEscape }, true, false },
        { "can be minimised", "Go", { TOption::doCanBeMinimized }, true, true },
    };
    for (const Case &c : cases) {
        auto form = makeForm([&](TEmulatedHandOver &h) {
            addCustom(h, c.caption);
            // Assigning replaces the whole set, so an empty case also removes the options that a
            // new hand-over starts with.
            h.Options = c.options;
        });
        runModal(*form, [&](Temulatedform &f) {
            EXPECT_EQ(hasCloseBox(f), c.closeBox) << c.name;
            EXPECT_EQ(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.minimize) << c.name;
        });
    }
}

// Shows what widens the window from 380 to 530: a fourth button, long captions or long text.
// Command links follow a width of their own.
TEST_F(EmulLayout, WideWindowCases)
{
    struct Case {
        const char *name;
        Configure configure;
        int width;
    };
    const Case cases[] = {
        { "four common buttons",
            [](TEmulatedHandOver &h) {
                h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
            },
            530 },
        { "three buttons",
            [](TEmulatedHandOver &h) {
                h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK };
            },
            380 },
        { "long captions",
            [](TEmulatedHandOver &h) {
                addCustom(h, "A rather long caption for a button");
                addCustom(h, "Another long caption here");
            },
            530 },
        { "long text", [](TEmulatedHandOver &h) { h.Content = std::string(1001, 'x'); }, 530 },
        // Short link captions ask for the links' minimum of 406, plus 8 a link.
        { "four command links",
            [](TEmulatedHandOver &h) {
                // With four links the expected width is 406 + 4 * 8 = 438, between the two usual
                // widths. The same four buttons in a row ask for 530.
                h.Options += TOption::doCommandLinks;
                h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
            },
            406 + 4 * 8 },
    };
    for (const Case &c : cases) {
        auto form = makeForm(c.configure);
        runModal(*form, [&](Temulatedform &f) { EXPECT_EQ(f.Width(), c.width) << c.name; });
    }
}

TEST_F(EmulLayout, CheckBoxBesideTwoButtonsEndsBeforeTheRow)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
        // The blanks at both ends are to be trimmed: the full text expected below has none.
        h.Verificationtext = std::string("  Do not show this message again, not today, not tomorrow, never  ");
    });
    runModal(*form, [](Temulatedform &f) {
        // Three buttons without a check box keep 380 in WideWindowCases, so here it is the caption
        // that widens the window.
        EXPECT_EQ(f.Width(), 530);
        QCheckBox *box = verifybox(f);
        ASSERT_TRUE(box);
        // The check box lies on the panel of the lower area, so its position below is relative to
        // that panel and not to the window.
        EXPECT_EQ(box->parent(), Panel2(f));
        // Narrowed beside the row, the caption ends in an ellipsis; the full one is the tooltip and accessible name.
        const QString full = QStringLiteral("Do not show this message again, not today, not tomorrow, never");
        EXPECT_TRUE(box->text().endsWith(QChar(0x2026))) << box->text().toStdString();
        EXPECT_TRUE(full.startsWith(box->text().chopped(1))) << box->text().toStdString();
        EXPECT_EQ(box->toolTip(), full);
        EXPECT_EQ(box->accessibleName(), full);
        EXPECT_EQ(box->pos(), QPoint(12, 15));
        // Button 2 is the left end of the row. With both buttons 68 wide in a client area of 524
        // it starts at 524 - 2 * 80 = 364, so the box runs from 12 to 359.
        EXPECT_EQ(box->x() + box->width(), buttonAt(f, 2)->x() - 5);
        EXPECT_FALSE(lesslabel(f)->isVisible());
    });
}

// The row takes the same place whether the caption is short or long. The check box gives way by
// being narrowed, and the window does not grow beyond 530.
TEST_F(EmulLayout, FiveShortButtonsBesideACheckBoxKeepTheWideWindow)
{
    // Captions of about 100 and 300 pixels in the form's font.
    struct Case {
        const char *caption;
        int about;
    };
    const Case cases[] = { { "Do not ask me again", 100 },
        { "Do not ask me this question again, not today, not tomorrow, never", 300 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        auto form = makeForm([&c](TEmulatedHandOver &h) {
            h.CommonButtons
                = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbAbort };
            h.Verificationtext = c.caption;
        });
        runModal(*form, [&c](Temulatedform &f) {
            const int caption = QFontMetrics(f.font()).horizontalAdvance(QString::fromLatin1(c.caption));
            // Guards the premise of the case: the caption must measure within a fifth of the
            // stated width, 80 to 120 or 240 to 360. With a font far off that, the checks below
            // would test something else.
            ASSERT_NEAR(caption, c.about, c.about / 5);
            // Five buttons of 68 with a gap of 12 each in the wide window's
            // 530 - 6: the row's left edge at 524 - 400 = 124, and the check
            // box, 12 in, narrowed to end 5 before it.
            EXPECT_EQ(f.Width(), 530);
            ASSERT_TRUE(buttonAt(f, 5));
            // The rightmost button starts at 524 - 12 - 68 = 444 and each further one 68 + 12 = 80
            // to the left, so the fifth is at 444 - 4 * 80 = 124.
            EXPECT_EQ(buttonAt(f, 5)->geometry(), QRect(124, 11, 68, 25));
            EXPECT_EQ(buttonAt(f, 1)->geometry(), QRect(444, 11, 68, 25));
            QCheckBox *box = verifybox(f);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->geometry(), QRect(12, 15, 124 - 12 - 5, 17));
            // Elided, the caption keeps its start.
            EXPECT_TRUE(box->text().endsWith(QChar(0x2026))) << box->text().toStdString();
            // The shown text is cut, so assistive technology must get the full caption by this
            // way.
            EXPECT_EQ(box->accessibleName(), c.caption);
        });
    }
}

// The two panels share the client area without a gap: the lower one has a height that depends on
// the footer and the links, and the white one takes the rest.
TEST_F(EmulLayout, WhitePanelEndsTenPixelsBelowTheTextAndTheLowerAreaFollows)
{
    struct Case {
        const char *name;
        Configure configure;
        int panel2height;
        bool bevel;
        int footerTop;
        bool links = false;
    };
    // The button row accounts for 44 and a footer for 34 more, giving 78. Compact links remove the
    // row, which leaves 0 or 34. The footer's top moves with it, from 44 + 9 = 53 to 9.
    const Case cases[] = {
        { "no footer", [](TEmulatedHandOver &) {}, 44, false, 53 },
        { "footer", [](TEmulatedHandOver &h) { h.Footer = "Footer text"; }, 78, true, 53 },
        { "compact links, no footer", [](TEmulatedHandOver &h) { h.Options += TOption::doCommandLinks; }, 0, false, 53,
            true },
        { "compact links with footer",
            [](TEmulatedHandOver &h) {
                h.Options += TOption::doCommandLinks;
                h.Footer = "Footer text";
            },
            34, false, 9, true },
    };
    for (const Case &c : cases) {
        auto form = makeForm(c.configure);
        runModal(*form, [&](Temulatedform &f) {
            // The text box is cut 10 pixels above the text bottom; the window is
            // 122 higher than it, 31 of them the nominal frame and 78 the lower area.
            const int textBottom = redit(f)->height() + 10;
            EXPECT_EQ(Panel1(f)->geometry(), QRect(0, 0, f.ClientWidth(), f.ClientHeight() - c.panel2height)) << c.name;
            // Links add their column 22 below the text: one link 44 high, then
            // 38 to the lower area, 31 of them the nominal frame.
            const int linkColumn = 22 + 44 + 38 - 31;
            // Without links the panel ends 122 - 31 - 78 = 13 below the text bottom, with one link
            // 22 + 44 + 38 - 31 = 73 below it. For a text box 50 high the text bottom is 60, so
            // the panel is 73 or 133 high.
            EXPECT_EQ(Panel1(f)->height(), textBottom + (c.links ? linkColumn : 122 - 31 - 78)) << c.name;
            EXPECT_EQ(
                Panel2(f)->geometry(), QRect(0, f.ClientHeight() - c.panel2height, f.ClientWidth(), c.panel2height))
                << c.name;
            // The separator divides the button row from the footer, so it needs both. With compact
            // links there is no row, and a footer alone shows none.
            EXPECT_EQ(Bevel1(f)->isVisible(), c.bevel) << c.name;
            if (c.bevel) {
                EXPECT_EQ(Bevel1(f)->geometry(), QRect(0, 44, f.ClientWidth(), 2)) << c.name;
            }
            // Both labels are placed even in the cases without a footer, so these checks need no
            // condition.
            EXPECT_EQ(footerlabel(f)->y(), c.footerTop) << c.name;
            EXPECT_EQ(URLlabel(f)->y(), c.footerTop) << c.name;
            EXPECT_EQ(redit(f)->geometry().topLeft(), QPoint(57, 14)) << c.name;
            // Links may widen the window; the text keeps the width it was laid out in.
            if (!c.links) {
                // The text box starts at 57 and keeps 7 free on the right: in a client area of 374
                // it is 374 - 57 - 7 = 310 wide.
                EXPECT_EQ(redit(f)->width(), f.ClientWidth() - 57 - 7) << c.name;
            }
        });
    }
}

TEST_F(EmulLayout, MainAndFooterIcons)
{
    struct Case {
        std::int32_t icon;
        bool indented;
        bool picture;
    };
    // There are three outcomes: no indent and no picture, both, or an indent without a picture.
    // The last belongs to -1, so the indent cannot be derived from the picture.
    const Case cases[] = { { 0, false, false }, { 32512, false, false }, { 32517, false, false }, { 32513, true, true },
        { 32514, true, true }, { 32515, true, true }, { 32516, true, true }, { 32518, true, true },
        { -1, true, false } };
    for (const Case &c : cases) {
        auto form = makeForm([&](TEmulatedHandOver &h) {
            h.Icon = c.icon;
            h.Footericon = 32516;
            h.Footer = "Footer";
        });
        runModal(*form, [&](Temulatedform &f) {
            // This flag belongs to the namespace and not to a form, so forms share it. It is read
            // while the form of this case is running, before the next one can change it.
            EXPECT_EQ(emulform::hasicon, c.indented) << c.icon;
            EXPECT_EQ(redit(f)->x(), c.indented ? 57 : 7) << c.icon;
            EXPECT_EQ(!Image1(f)->pixmap().isNull(), c.picture) << c.icon;
            EXPECT_EQ(footerlabel(f)->x(), 31) << c.icon; // moved right of the footer icon
        });
    }
}

TEST_F(EmulLayout, ProgressBarAndRadioButtonsAddTheirHeights)
{
    // The same form without the additions gives the height to compare with, so that the test does
    // not depend on how high the text comes out in the font at hand.
    auto plain = makeForm();
    int plainHeight = 0;
    runModal(*plain, [&](Temulatedform &f) { plainHeight = f.Height(); });

    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Options += TOption::doProgressBar;
        addRadio(h, "First");
        addRadio(h, "Second");
    });
    runModal(*form, [&](Temulatedform &f) {
        EXPECT_EQ(f.Height(), plainHeight + 111);
        QProgressBar *bar = progressbar(f);
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->parent(), Panel1(f));
        const int textBottom = redit(f)->height() + 10;
        // The positions are counted from the text bottom, so they hold for text of any height: the
        // bar at 22 below it, the radio buttons at 50 and 74.
        EXPECT_EQ(bar->geometry().topLeft(), QPoint(60, textBottom + 22));
        EXPECT_EQ(bar->width(), f.ClientWidth() - 60 - 12);
        // The radio buttons are 17 high and 24 apart, which leaves 7 pixels between them.
        EXPECT_EQ(radio(f, 1)->geometry(), QRect(72, textBottom + 50, 300, 17));
        EXPECT_EQ(radio(f, 2)->geometry(), QRect(72, textBottom + 74, 300, 17));
    });
}

TEST_F(EmulLayout, ProgressBarAloneStaysInsideTheWhitePanel)
{
    // The footer changes the height of the lower area, so the bar is checked against the white
    // panel's end in both layouts.
    for (bool footer : { false, true }) {
        auto form = makeForm([&](TEmulatedHandOver &h) {
            h.Options += TOption::doProgressBar;
            if (footer)
                h.Footer = "Footer";
        });
        runModal(*form, [&](Temulatedform &f) {
            // bottom() is the last row the bar covers and height - 1 is the panel's last row. In a
            // panel 100 high the bar may therefore reach row 98 but not row 99.
            ASSERT_TRUE(progressbar(f));
            // Inside the panel's one-pixel bevel.
            EXPECT_LT(progressbar(f)->geometry().bottom(), Panel1(f)->height() - 1) << footer;
        });
    }
}

// The radio buttons are numbered from 200, so the second is 201. A default of -1 checks the first
// one, while a number that no button has checks none and leaves the result at 0.
TEST_F(EmulLayout, RadioButtonChecksAndResult)
{
    struct Case {
        const char *name;
        std::int32_t defaultRadio;
        int checked; // 1-based, 0 for none
        std::int32_t result;
    };
    const Case cases[] = {
        { "no default", -1, 1, 200 },
        { "second", 201, 2, 201 },
        { "matching none", 250, 0, 0 },
    };
    for (const Case &c : cases) {
        auto form = makeForm([&](TEmulatedHandOver &h) {
            for (const char *caption : { "One", "Two", "Three" })
                addRadio(h, caption);
            h.DefaultRadioButton = c.defaultRadio;
        });
        runModal(*form, [&](Temulatedform &f) {
            // Positions start at 1, so the case with checked 0 requires all three to be unchecked.
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(radio(f, i)->isChecked(), i == c.checked) << c.name << i;
        });
        // Nothing was clicked, so the result comes from the initial check alone. It is read after
        // the run has ended.
        EXPECT_EQ(form->radioButtonResult(), c.result) << c.name;
    }

    auto form = makeForm([](TEmulatedHandOver &h) {
        for (const char *caption : { "One", "Two", "Three" })
            addRadio(h, caption);
    });
    // The point 5, 8 lies on the round indicator of a button 17 high. The first button is checked
    // at the start, so 202 shows that the click moved the choice to the third.
    runModal(*form, [](Temulatedform &f) { QTest::mouseClick(radio(f, 3), Qt::LeftButton, {}, QPoint(5, 8)); });
    EXPECT_EQ(form->radioButtonResult(), 202);
}

// Walks Qt's focus chain from the first radio button and notes the object names of the widgets
// that Tab may stop at.
TEST_F(EmulLayout, TabGoesFromTheRadioButtonsAlongTheRowToTheCheckBox)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        addRadio(h, "One");
        addRadio(h, "Two");
        h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
        h.Verificationtext = "Remember";
    });
    runModal(*form, [](Temulatedform &f) {
        std::vector<std::string> order;
        QWidget *w = radio(f, 1);
        // Six entries are the five controls and the return to the first one, which proves that the
        // chain closes with nothing else in between.
        for (int n = 0; n < 6 && w; ++n) {
            order.push_back(w->objectName().toStdString());
            // The inner loop moves on at least once and passes over widgets that are hidden or
            // take no Tab focus. Stopping at radio1 keeps it from circling for ever.
            do
                w = w->nextInFocusChain();
            while (w != radio(f, 1) && !(w->isVisible() && (w->focusPolicy() & Qt::TabFocus)));
        }
        // OK is the leftmost button (Button2), then Cancel; then round again.
        EXPECT_EQ(
            order, (std::vector<std::string> { "radio1", "radio2", "Button2", "Button1", "verifybox", "radio1" }));
    });
}

// 0 stands for no radio button at all as well as for none checked, so a caller cannot tell the two
// apart by the result.
TEST_F(EmulLayout, NoRadioButtonsLeaveTheResultAtZero)
{
    auto form = makeForm();
    runModal(*form);
    EXPECT_EQ(form->radioButtonResult(), 0);
}

TEST_F(EmulLayout, PlacedOnTheMainWindowWhenAsked)
{
    QWidget main;
    // Client area under the nominal frame (a 3-pixel border, a 25-pixel caption):
    // the outer rectangle is 100, 100, 700, 500.
    main.setGeometry(100 + 3, 100 + 28, 600 - 6, 400 - 31);
    // The window is shown before its handle is taken, so that the form finds a visible window to
    // place itself on.
    main.show();
    TTaskDialog component;
    component.ParentWindow = tdplatform::handleForWidget(&main);

    // The hand-over keeps just a pointer to component. The form is declared after component and
    // main and is therefore destroyed before them.
    auto form = makeForm([&](TEmulatedHandOver &h) {
        h.dialog = &component;
        h.Options += TOption::doPositionRelativeToWindow;
    });
    runModal(*form, [](Temulatedform &f) {
        // 380 wide in the middle of 600: 110 in from the main window's left at 100.
        EXPECT_EQ(f.Left(), 210);
        // The same centring vertically, with the form's own height: a form 230 high would start at
        // 100 + (400 - 230) / 2 = 185.
        EXPECT_EQ(f.Top(), 100 + (400 - f.Height()) / 2);
        // Left() and Top() mean the nominal outer frame, geometry() the client area. That lies 3
        // further right and 3 + 25 = 28 further down, so 210 becomes 213.
        EXPECT_EQ(f.geometry().topLeft(), QPoint(213, f.Top() + 28));
    });
    main.close();
}

TEST_F(EmulLayout, TooManyButtonsAndRadiosAreCapped)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        for (int i = 0; i < 60; ++i)
            addCustom(h, "C" + std::to_string(i));
        for (int i = 0; i < 55; ++i)
            addRadio(h, "R" + std::to_string(i));
        h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    });
    runModal(*form, [](Temulatedform &f) {
        EXPECT_TRUE(buttonAt(f, 50));
        EXPECT_FALSE(buttonAt(f, 51));
        EXPECT_EQ(f.findChildren<QPushButton *>().size(), 50);
        EXPECT_TRUE(buttonCaptioned(f, "&OK") && buttonCaptioned(f, "&Cancel")); // the common buttons stay
        // Beside them, the custom buttons added first: C0 to C47.
        std::vector<std::string> customs;
        for (int i = 1; QPushButton *button = buttonAt(f, i); ++i)
            if (button->text().startsWith(QLatin1Char('C')) && button->text() != "&Cancel")
                customs.insert(customs.begin(), button->text().toStdString());
        std::vector<std::string> first48;
        for (int i = 0; i < 48; ++i)
            first48.push_back("C" + std::to_string(i));
        EXPECT_EQ(customs, first48);
        EXPECT_TRUE(radio(f, 50));
        EXPECT_FALSE(radio(f, 51));
        EXPECT_EQ(radio(f, 1)->text(), "R0");
        EXPECT_EQ(radio(f, 50)->text(), "R49");
    });
}

// --- Endings. ---

TEST_F(EmulEndings, EveryWayOfEndingAndItsResult)
{
    // Each case opens a form, lets act do something to it and compares what runModal returns. New
    // ways of ending can be added as rows.
    struct Case {
        const char *name;
        Configure configure;
        std::function<void(Temulatedform &)> act;
        int result;
    };
    // The numbers expected below follow from these buttons: 6 for Yes, 7 for No and 2 for Cancel.
    auto yesNoCancel = [](TEmulatedHandOver &h) {
        h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel };
    };
    auto yesNo = [](TEmulatedHandOver &h) { h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }; };
    const Case cases[] = {
        { "click No", yesNoCancel,
            [](Temulatedform &f) { QTest::mouseClick(buttonCaptioned(f, "&No"), Qt::LeftButton); }, 7 },
        { "Enter on the default", yesNoCancel, [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_Return); },
            6 },
        { "Space on the focused", yesNoCancel,
            [](Temulatedform &f) {
                // Space presses the button that has the focus, so the focus is moved first. Yes is
                // the default and would give 6, so the 2 shows that Cancel was pressed.
                buttonCaptioned(f, "&Cancel")->setFocus();
                QTest::keyClick(buttonCaptioned(f, "&Cancel"), Qt::Key_Space);
            },
            2 },
        { "accelerator letter", yesNoCancel, [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_N); }, 7 },
        { "Alt and the letter", yesNoCancel,
            [](Temulatedform &f) {
                // The shortcut clicks the button with a short animation.
                QTest::keyClick(focused(f), Qt::Key_N, Qt::AltModifier);
                // The animated click ends the dialog a little after the key call has returned.
                // Without the wait, act would be over while the form is still open.
                EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }, 2000));
            },
            7 },
        { "Escape with a cancel button", yesNoCancel,
            [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_Escape); }, 2 },
        { "Escape allowed", [](TEmulatedHandOver &h) { h.Options += TOption::doAllowEscape; },
            [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_Escape); }, 2 },
        { "Escape with Shift does nothing", yesNoCancel,
            [](Temulatedform &f) {
                // The run is ended by Yes afterwards. Had Escape with Shift closed the form, the
                // result would be 2 and not 6.
                QTest::keyClick(focused(f), Qt::Key_Escape, Qt::ShiftModifier);
                QTest::mouseClick(buttonCaptioned(f, "&Yes"), Qt::LeftButton);
            },
            6 },
        { "Escape without a cancel button does nothing", yesNo,
            [](Temulatedform &f) {
                QTest::keyClick(focused(f), Qt::Key_Escape);
                // The form must still be open here. The click on No that follows just brings the
                // run to an end with a result different from Escape's 2.
                EXPECT_TRUE(f.isVisible());
                QTest::mouseClick(buttonCaptioned(f, "&No"), Qt::LeftButton);
            },
            7 },
        { "Escape while a radio button has the focus",
            [](TEmulatedHandOver &h) {
                h.Options += TOption::doAllowEscape;
                addRadio(h, "One");
                addRadio(h, "Two");
            },
            [](Temulatedform &f) {
                // The focus is put on a radio button, so the key reaches the form by way of that
                // control and not from a push button.
                radio(f, 2)->setFocus();
                QTest::keyClick(radio(f, 2), Qt::Key_Escape);
            },
            2 },
        { "close box without buttons to cancel", yesNo, [](Temulatedform &f) { f.close(); }, 2 },
        { "a button numbered 0 ends nothing",
            [](TEmulatedHandOver &h) {
                // The button is built by hand to get the number 0. A ModalResult of 0 means that
                // the dialog has not ended, so a click on it cannot close the form.
                h.custombuttons.push_back(emulButton(0, "Zero"));
                // The count is kept beside the list and must be set along with it.
                h.customcount = 1;
            },
            [](Temulatedform &f) {
                QTest::mouseClick(buttonCaptioned(f, "Zero"), Qt::LeftButton);
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(f.ModalResult(), 0);
            },
            LeftOpen },
        { "ClickButton", yesNoCancel, [](Temulatedform &f) { f.emulclickbutton(7); }, 7 },
        { "ClickButton of a missing number does nothing", yesNo,
            [](Temulatedform &f) {
                // This form has just 6 and 7, so 2 finds no button and nothing may happen. The
                // call with 6 then ends the run.
                f.emulclickbutton(2);
                EXPECT_TRUE(f.isVisible());
                f.emulclickbutton(6);
            },
            6 },
    };
    for (const Case &c : cases) {
        auto form = makeForm(c.configure);
        EXPECT_EQ(runModal(*form, c.act), c.result) << c.name;
    }
}

// The check box is ticked in all three cases, yet the tick is reported only when a button ends the
// dialog. Escape and the close box leave the result false, even though the form has a Cancel
// button.
TEST_F(EmulEndings, VerifyResultOnlyFromAButton)
{
    struct Case {
        const char *name;
        std::string verification;
        std::function<void(Temulatedform &)> end;
        bool verify;
    };
    const auto clickOk = [](Temulatedform &f) { QTest::mouseClick(buttonCaptioned(f, "&OK"), Qt::LeftButton); };
    const Case cases[] = {
        { "ticked, OK", "Don't ask again", clickOk, true },
        { "ticked, Escape", "Don't ask again", [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_Escape); },
            false },
        { "ticked, closed", "Don't ask again", [](Temulatedform &f) { f.close(); }, false },
    };
    for (const Case &c : cases) {
        auto form = makeForm([&](TEmulatedHandOver &h) {
            h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
            h.Verificationtext = c.verification;
        });
        runModal(*form, [&](Temulatedform &f) {
            ASSERT_TRUE(verifybox(f));
            // Clicks 5 pixels from the left at half height, on the box's indicator.
            QTest::mouseClick(verifybox(f), Qt::LeftButton, {}, QPoint(5, verifybox(f)->height() / 2));
            // Makes sure that the tick took hold. Otherwise the cases that expect false would pass
            // without having tested anything.
            ASSERT_TRUE(verifybox(f)->isChecked());
            c.end(f);
        });
        EXPECT_EQ(form->verifyResult(), c.verify) << c.name;
    }
    // A blank verification text has no box, and the result stays False.
    auto blank = makeForm([](TEmulatedHandOver &h) { h.Verificationtext = " \r\n"; });
    // The text of this form consists of a blank and a line break, which counts as no text, so no
    // check box is made. OK ends the run to show that even a button then reports false.
    runModal(*blank, [](Temulatedform &f) {
        EXPECT_FALSE(verifybox(f));
        QTest::mouseClick(buttonCaptioned(f, "&OK"), Qt::LeftButton);
    });
    EXPECT_FALSE(blank->verifyResult());
}

TEST_F(EmulEndings, EnableButtonGreysOut)
{
    auto form = makeForm([](TEmulatedHandOver &h) { h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel }; });
    const int result = runModal(*form, [](Temulatedform &f) {
        // Buttons are addressed by their result number, not by their position: 1 is OK here,
        // although Cancel stands at position 1.
        f.emulenablebutton(1, false);
        EXPECT_FALSE(buttonCaptioned(f, "&OK")->isEnabled());
        // A disabled button ignores the click, so the form stays open. After enabling, the same
        // click ends the run with 1.
        QTest::mouseClick(buttonCaptioned(f, "&OK"), Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        f.emulenablebutton(1, true);
        QTest::mouseClick(buttonCaptioned(f, "&OK"), Qt::LeftButton);
    });
    EXPECT_EQ(result, 1);
}

// --- Expand and collapse. ---

namespace {

// A snapshot of the outer height and of each part that moves when the extra text opens or closes.
// places() fills it by position, so the order of the fields must match the order there.
struct Places {
    int height;
    QRect panel1;
    QRect panel2;
    QRect redit;
    QRect bar;
    QRect radio;
    // The defaulted comparison covers all fields, so a field added later is compared without
    // further work.
    bool operator==(const Places &) const = default;
};

// The progress bar and the radio button may be missing. An empty QRect stands for them then, so
// that snapshots of such forms can still be compared.
Places places(Temulatedform &f)
{
    return { f.Height(), Panel1(f)->geometry(), Panel2(f)->geometry(), redit(f)->geometry(),
        progressbar(f) ? progressbar(f)->geometry() : QRect(), radio(f, 1) ? radio(f, 1)->geometry() : QRect() };
}

// Puts something in every place that expanding affects: a bar and radio buttons below the text,
// and a footer in the lower area.
void configureExpandable(TEmulatedHandOver &h)
{
    h.Expandedtext = "Extra details\r\non two lines.";
    h.Options += TOption::doProgressBar;
    h.Footer = "Footer";
    addRadio(h, "One");
    addRadio(h, "Two");
}

} // namespace

// Opens by the chevron and closes by the label beside it, so both controls are shown to work. The
// rectangles are compared before, between and after.
TEST_F(EmulExpand, ExpandThenCollapseReturnsEveryElement)
{
    auto form = makeForm(configureExpandable);
    runModal(*form, [](Temulatedform &f) {
        // Taken before the first click, as the reference for the open state and for the return.
        const Places before = places(f);
        const int extra = extraTextHeight(f, "Extra details");
        EXPECT_TRUE(isCollapsed(f));
        EXPECT_EQ(lesslabel(f)->text(), "See details");

        QTest::mouseClick(image2(f), Qt::LeftButton);
        // The new layout need not be complete when the click returns, so the positions are read
        // after the wait.
        ASSERT_TRUE(waitForExpansion(f));
        EXPECT_FALSE(isCollapsed(f));
        const Places open = places(f);
        // The window grows by the height of the extra text, which then shows whole.
        const int delta = open.height - before.height;
        // Keeps the next check honest: with no growth and a measured height of 0 the two would be
        // equal as well.
        EXPECT_GT(delta, 20);
        EXPECT_EQ(delta, extra);
        EXPECT_FALSE(redit(f)->verticalScrollBar()->isVisible());
        EXPECT_EQ(open.height, before.height + delta);
        EXPECT_EQ(open.panel1.height(), before.panel1.height() + delta);
        // translated() moves a rectangle without resizing it. For a growth of 40 the lower panel,
        // the bar and the radio button must lie 40 lower at their old size, while the white panel
        // and the text box get 40 higher.
        EXPECT_EQ(open.panel2, before.panel2.translated(0, delta));
        EXPECT_EQ(open.redit.height(), before.redit.height() + delta);
        EXPECT_EQ(open.bar, before.bar.translated(0, delta));
        EXPECT_EQ(open.radio, before.radio.translated(0, delta));
        EXPECT_EQ(lesslabel(f)->text(), "Hide details");

        QTest::mouseClick(lesslabel(f), Qt::LeftButton);
        ASSERT_TRUE(waitForExpansion(f));
        EXPECT_TRUE(isCollapsed(f));
        // Compares the whole snapshot, so even a shift of one pixel that would add up over
        // repeated use is noticed.
        EXPECT_EQ(places(f), before);
        EXPECT_EQ(lesslabel(f)->text(), "See details");
    });
}

TEST_F(EmulExpand, OpensExpandedAtOnce)
{
    // A form opened by a click supplies the height to expect. One that starts open must come out
    // exactly as high.
    auto closed = makeForm(configureExpandable);
    int expandedHeight = 0;
    runModal(*closed, [&](Temulatedform &f) {
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_TRUE(waitForExpansion(f));
        expandedHeight = f.Height();
    });

    auto form = makeForm([](TEmulatedHandOver &h) {
        configureExpandable(h);
        h.Options += TOption::doOpenExpanded;
        // This caption shows while the form is expanded, in place of the default "Hide details".
        h.ExpandControlText = "Fewer";
    });
    runModal(*form, [&](Temulatedform &f) {
        // No click and no wait come before this, so the form must already be open when it first
        // shows.
        EXPECT_FALSE(isCollapsed(f));
        EXPECT_EQ(f.Height(), expandedHeight);
        EXPECT_EQ(lesslabel(f)->text(), "Fewer");
        EXPECT_FALSE(image2(f)->pixmap().isNull());
    });
}

TEST_F(EmulExpand, NoExtraTextNoExpandControl)
{
    // Asks for an expanded start without giving extra text. The option must then have no effect.
    auto form = makeForm([](TEmulatedHandOver &h) { h.Options += TOption::doOpenExpanded; });
    runModal(*form, [](Temulatedform &f) {
        // Nothing to expand, for the eye or for assistive technology.
        QAccessibleInterface *chevron = QAccessible::queryAccessibleInterface(image2(f));
        ASSERT_NE(chevron, nullptr);
        EXPECT_FALSE(chevron->state().expandable);
        EXPECT_FALSE(chevron->state().expanded);
        EXPECT_TRUE(chevron->state().invisible);
        EXPECT_TRUE(lesslabel(f)->text().isEmpty());
        EXPECT_TRUE(image2(f)->pixmap().isNull());
        // Clicking the empty chevron must not change the height. The wait has to succeed too,
        // although there is nothing to open.
        const int height = f.Height();
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_TRUE(waitForExpansion(f));
        EXPECT_EQ(f.Height(), height);
    });
}

// --- The form's own start and its pause. ---

TEST_F(EmulLayout, DesignedInstanceStartsWithItsCreationValues)
{
    // Set before the form is created, because the form takes the application's title into its
    // description at that moment.
    platform.setApplicationTitle("Vennaby");
    Temulatedform emulatedform;
    // A reference to the form's own description, so it is valid only as long as the form exists.
    const TEmulatedHandOver &design = emulatedform.description();
    EXPECT_EQ(design.dialog, nullptr);
    EXPECT_EQ(emulatedform.Width(), 380);
    EXPECT_EQ(emulatedform.Height(), 230);
    EXPECT_EQ(design.Title, "Vennaby");
    EXPECT_EQ(design.ExpandControlText, "Hide details");
    EXPECT_EQ(design.CollapseControlText, "See details");
    // This one option is present from the start, so tests add to the set with += to keep it and
    // assign to drop it.
    EXPECT_EQ(design.Options, TOptions { TOption::doHyperlinks });
    EXPECT_EQ(design.Icon, -1);
    EXPECT_EQ(design.Footericon, -1);
    EXPECT_EQ(emulatedform.radioButtonResult(), 0);
    EXPECT_FALSE(emulatedform.verifyResult());
    // isVisible() would be false for any child of a form that is not shown. isVisibleTo() asks
    // whether the child would appear together with the form, which is what matters here.
    EXPECT_FALSE(redit(emulatedform)->isVisibleTo(&emulatedform));
    EXPECT_FALSE(Timer1(emulatedform)->isActive());
    EXPECT_FALSE(Timer2(emulatedform)->isActive());
    EXPECT_TRUE(emulform::hasicon);
    EXPECT_FALSE(emulatedform.isVisible());

    // A form starts collapsed: its extra text shows only when asked for.
    auto form = makeForm([](TEmulatedHandOver &h) { h.Expandedtext = "More"; });
    runModal(*form, [](Temulatedform &f) { EXPECT_TRUE(isCollapsed(f)); });
}

TEST_F(EmulEndings, PauseKeepsHandlingMessagesAndTheWindowOpenUntilItEnds)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        // Assigning leaves command links as the only option, so the dialog shows one link and no
        // Escape is allowed by option.
        h.Options = { TOption::doCommandLinks };
        addCustom(h, "Go");
    });
    const int result = runModal(*form, [](Temulatedform &f) {
        // Enter on a command link pauses with the link pressed before the window closes.
        bool handled = false;
        bool openDuringPause = false;
        // This timer can fire only if the event loop runs, so the flag shows that the program is
        // not simply put to sleep.
        QTimer::singleShot(10, &f, [&handled] { handled = true; });
        // At 60 ms the result must already be 100 while the window is still visible: the choice is
        // made first, the closing follows.
        QTimer::singleShot(
            60, &f, [&f, &openDuringPause] { openDuringPause = f.isVisible() && f.ModalResult() == 100; });
        QTest::keyClick(Panel1(f), Qt::Key_Return);
        // The timers write to local variables of this lambda, so it must not return before they
        // have fired. Waiting for the window to close takes care of that.
        EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }, 2000));
        EXPECT_TRUE(handled);
        EXPECT_TRUE(openDuringPause);
    });
    // 100 is the number of the first custom button, so the pause did not change the result.
    EXPECT_EQ(result, 100);
}
