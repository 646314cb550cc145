// The emulated dialog on real widgets: its layout, its frame, and every way a run ends.
#include "emulform/support/emulfixture.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace emulcore;

namespace {

QPushButton *button(Temulatedform &form, int n)
{
    return form.Panel2->findChild<QPushButton *>(QStringLiteral("Button%1").arg(n));
}

bool hasCloseBox(const Temulatedform &form)
{
    return form.windowFlags().testFlag(Qt::WindowCloseButtonHint);
}

} // namespace

using EmulLayout = EmulFormTest;
using EmulEndings = EmulFormTest;
using EmulExpand = EmulFormTest;

TEST_F(EmulLayout, OneOkButtonWithNothingElse)
{
    auto form = makeForm();
    runModal(*form, [](Temulatedform &f) {
        EXPECT_EQ(f.Width(), 380);
        EXPECT_EQ(f.ClientWidth(), 380 - NominalFrameWidth);
        QPushButton *ok = button(f, 1);
        ASSERT_TRUE(ok);
        EXPECT_EQ(ok->text(), "&OK");
        EXPECT_EQ(ok->geometry(), QRect(f.ClientWidth() - 80, 11, 68, 25));
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(f.defbutton, ok);
        EXPECT_EQ(ok->property("ModalResult").toInt(), 1);
        EXPECT_EQ(ok->property("Tag").toInt(), 1);
        EXPECT_FALSE(button(f, 2));
        EXPECT_FALSE(hasCloseBox(f)); // nothing cancel-like
        EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(f.redit->isVisible());
        EXPECT_FALSE(f.Timer1->isActive());
    });
}

TEST_F(EmulLayout, OkAndCancelRowReadsOkThenCancel)
{
    auto form = makeForm([](Temulatedform &f) { f.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel }; });
    runModal(*form, [](Temulatedform &f) {
        QPushButton *cancel = button(f, 1);
        QPushButton *ok = button(f, 2);
        ASSERT_TRUE(cancel && ok);
        EXPECT_EQ(cancel->text(), "&Cancel");
        EXPECT_EQ(cancel->property("ModalResult").toInt(), 2);
        EXPECT_EQ(cancel->geometry().right() + 1, f.ClientWidth() - 12);
        EXPECT_EQ(ok->geometry().right() + 1, cancel->x() - 12);
        EXPECT_TRUE(ok->isDefault()); // the leftmost, with no default given
        EXPECT_FALSE(cancel->isDefault());
        EXPECT_TRUE(hasCloseBox(f));
        EXPECT_TRUE(f.Options.contains(TOption::doAllowEscape));
    });
}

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
        auto form = makeForm([&](Temulatedform &f) {
            addCustom(f, c.caption);
            f.Options = c.options;
        });
        runModal(*form, [&](Temulatedform &f) {
            EXPECT_EQ(hasCloseBox(f), c.closeBox) << c.name;
            EXPECT_EQ(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), c.minimize) << c.name;
        });
    }
}

TEST_F(EmulLayout, WideWindowCases)
{
    struct Case {
        const char *name;
        std::function<void(Temulatedform &)> configure;
        int width;
    };
    const Case cases[] = {
        { "four common buttons",
            [](Temulatedform &f) {
                f.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
            },
            530 },
        { "three buttons",
            [](Temulatedform &f) {
                f.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK };
            },
            380 },
        { "long captions",
            [](Temulatedform &f) {
                addCustom(f, "A rather long caption for a button");
                addCustom(f, "Another long caption here");
            },
            530 },
        { "long text", [](Temulatedform &f) { f.Content = std::string(1001, 'x'); }, 530 },
        { "four command links",
            [](Temulatedform &f) {
                f.Options += TOption::doCommandLinks;
                f.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
            },
            380 },
    };
    for (const Case &c : cases) {
        auto form = makeForm(c.configure);
        runModal(*form, [&](Temulatedform &f) { EXPECT_EQ(f.Width(), c.width) << c.name; });
    }
}

TEST_F(EmulLayout, CheckBoxBesideTwoButtonsEndsBeforeTheRow)
{
    auto form = makeForm([](Temulatedform &f) {
        f.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
        f.Verificationtext = std::string("  Do not show this message again, not today, not tomorrow, never  ");
    });
    runModal(*form, [](Temulatedform &f) {
        EXPECT_EQ(f.Width(), 530);
        auto *box = f.Panel2->findChild<QCheckBox *>("verifybox");
        ASSERT_TRUE(box);
        EXPECT_EQ(f.verifybox, box);
        EXPECT_EQ(box->text(), "Do not show this message again, not today, not tomorrow, never");
        EXPECT_EQ(box->pos(), QPoint(12, 15));
        EXPECT_EQ(box->x() + box->width(), button(f, 2)->x() - 5);
        EXPECT_FALSE(f.lesslabel->isVisible());
    });
}

TEST_F(EmulLayout, WhitePanelEndsTenPixelsBelowTheTextAndTheLowerAreaFollows)
{
    struct Case {
        const char *name;
        std::function<void(Temulatedform &)> configure;
        int panel2height;
        bool bevel;
        int footerTop;
    };
    const Case cases[] = {
        { "no footer", [](Temulatedform &) {}, 44, false, 53 },
        { "footer", [](Temulatedform &f) { f.Footer = "Footer text"; }, 78, true, 53 },
        { "compact links, no footer", [](Temulatedform &f) { f.Options += TOption::doCommandLinks; }, 0, false, 53 },
        { "compact links with footer",
            [](Temulatedform &f) {
                f.Options += TOption::doCommandLinks;
                f.Footer = "Footer text";
            },
            34, false, 9 },
    };
    for (const Case &c : cases) {
        auto form = makeForm(c.configure);
        runModal(*form, [&](Temulatedform &f) {
            // The text box is cut 10 pixels above the text bottom; the window is 122 higher than it.
            const int textBottom = f.redit->height() + 10;
            EXPECT_EQ(f.Panel1->geometry(),
                QRect(0, 0, f.ClientWidth(), textBottom + 122 - NominalFrameHeight - LowerAreaHeight))
                << c.name;
            EXPECT_EQ(
                f.Panel2->geometry(), QRect(0, f.ClientHeight() - c.panel2height, f.ClientWidth(), c.panel2height))
                << c.name;
            EXPECT_EQ(f.panel2height, c.panel2height) << c.name;
            EXPECT_EQ(f.Bevel1->isVisible(), c.bevel) << c.name;
            if (c.bevel) {
                EXPECT_EQ(f.Bevel1->geometry(), QRect(0, 44, f.ClientWidth(), 2)) << c.name;
            }
            EXPECT_EQ(f.footerlabel->y(), c.footerTop) << c.name;
            EXPECT_EQ(f.URLlabel->y(), c.footerTop) << c.name;
            EXPECT_EQ(f.redit->geometry().topLeft(), QPoint(57, 14)) << c.name;
            EXPECT_EQ(f.redit->width(), f.ClientWidth() - 57 - 7) << c.name;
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
    const Case cases[] = { { 0, false, false }, { 32512, false, false }, { 32517, false, false }, { 32513, true, true },
        { 32514, true, true }, { 32515, true, true }, { 32516, true, true }, { 32518, true, true },
        { -1, true, false } };
    for (const Case &c : cases) {
        auto form = makeForm([&](Temulatedform &f) {
            f.Icon = c.icon;
            f.Footericon = 32516;
            f.Footer = "Footer";
        });
        runModal(*form, [&](Temulatedform &f) {
            EXPECT_EQ(emulform::hasicon, c.indented) << c.icon;
            EXPECT_EQ(f.redit->x(), c.indented ? 57 : 7) << c.icon;
            EXPECT_EQ(!f.Image1->pixmap().isNull(), c.picture) << c.icon;
            EXPECT_EQ(f.footerlabel->x(), 31) << c.icon; // moved right of the footer icon
        });
    }
}

TEST_F(EmulLayout, ProgressBarAndRadioButtonsAddTheirHeights)
{
    auto plain = makeForm();
    int plainHeight = 0;
    runModal(*plain, [&](Temulatedform &f) { plainHeight = f.Height(); });

    auto form = makeForm([](Temulatedform &f) {
        f.Options += TOption::doProgressBar;
        addRadio(f, "First");
        addRadio(f, "Second");
    });
    runModal(*form, [&](Temulatedform &f) {
        EXPECT_EQ(f.Height(), plainHeight + 111);
        auto *bar = f.Panel1->findChild<QProgressBar *>("progressbar");
        ASSERT_TRUE(bar);
        const int textBottom = f.redit->height() + 10;
        EXPECT_EQ(bar->geometry().topLeft(), QPoint(60, textBottom + 22));
        EXPECT_EQ(bar->width(), f.ClientWidth() - 60 - 12);
        EXPECT_EQ(f.radiotop, textBottom + 50);
        EXPECT_EQ(f.radios[2]->geometry(), QRect(72, f.radiotop + 24, 300, 17));
    });
}

TEST_F(EmulLayout, ProgressBarAloneStaysInsideTheWhitePanel)
{
    for (bool footer : { false, true }) {
        auto form = makeForm([&](Temulatedform &f) {
            f.Options += TOption::doProgressBar;
            if (footer)
                f.Footer = "Footer";
        });
        runModal(*form, [&](Temulatedform &f) {
            ASSERT_TRUE(f.progressbar);
            // Inside the panel's one-pixel bevel.
            EXPECT_LT(f.progressbar->geometry().bottom(), f.Panel1->height() - 1) << footer;
        });
    }
}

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
        auto form = makeForm([&](Temulatedform &f) {
            for (const char *caption : { "One", "Two", "Three" })
                addRadio(f, caption);
            f.DefaultRadioButton = c.defaultRadio;
        });
        runModal(*form, [&](Temulatedform &f) {
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(f.radios[static_cast<std::size_t>(i)]->isChecked(), i == c.checked) << c.name << i;
        });
        EXPECT_EQ(form->RadioButtonResult, c.result) << c.name;
    }

    auto form = makeForm([](Temulatedform &f) {
        for (const char *caption : { "One", "Two", "Three" })
            addRadio(f, caption);
    });
    runModal(*form, [](Temulatedform &f) { QTest::mouseClick(f.radios[3], Qt::LeftButton, {}, QPoint(5, 8)); });
    EXPECT_EQ(form->RadioButtonResult, 202);
}

TEST_F(EmulLayout, NoRadioButtonsLeaveTheResultAtZero)
{
    auto form = makeForm();
    runModal(*form);
    EXPECT_EQ(form->RadioButtonResult, 0);
}

TEST_F(EmulLayout, PlacedOnTheMainWindowWhenAsked)
{
    QWidget main;
    // Client area under the nominal frame: the outer rectangle is 100, 100, 700, 500.
    main.setGeometry(
        100 + NominalClientLeft, 100 + NominalClientTop, 600 - NominalFrameWidth, 400 - NominalFrameHeight);
    main.show();
    TTaskDialog component;
    component.ParentWindow = tdplatform::handleForWidget(&main);

    auto form = makeForm([&](Temulatedform &f) {
        f.dialog = &component;
        f.Options += TOption::doPositionRelativeToWindow;
    });
    runModal(*form, [](Temulatedform &f) {
        const Point p = centredOn(100, 100, 700, 500, f.Width(), f.Height());
        EXPECT_EQ(f.Left(), p.x);
        EXPECT_EQ(f.Top(), p.y);
        EXPECT_EQ(f.geometry().topLeft(), QPoint(p.x + NominalClientLeft, p.y + NominalClientTop));
    });
    main.close();
}

TEST_F(EmulLayout, TooManyButtonsAndRadiosAreCapped)
{
    auto form = makeForm([](Temulatedform &f) {
        for (int i = 0; i < 60; ++i)
            addCustom(f, "C" + std::to_string(i));
        for (int i = 0; i < 55; ++i)
            addRadio(f, "R" + std::to_string(i));
        f.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    });
    runModal(*form, [](Temulatedform &f) {
        EXPECT_EQ(f.buttoncount, 50);
        EXPECT_TRUE(button(f, 50));
        EXPECT_FALSE(button(f, 51));
        EXPECT_TRUE(f.findbutton(1) && f.findbutton(2)); // the common buttons stay
        EXPECT_EQ(f.radiocount, 50);
    });
}

// --- Endings. ---

TEST_F(EmulEndings, EveryWayOfEndingAndItsResult)
{
    struct Case {
        const char *name;
        std::function<void(Temulatedform &)> configure;
        std::function<void(Temulatedform &)> act;
        int result;
    };
    auto yesNoCancel = [](Temulatedform &f) {
        f.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel };
    };
    auto yesNo = [](Temulatedform &f) { f.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }; };
    const Case cases[] = {
        { "click No", yesNoCancel, [](Temulatedform &f) { QTest::mouseClick(f.findbutton(7), Qt::LeftButton); }, 7 },
        { "Enter on the default", yesNoCancel, [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_Return); },
            6 },
        { "Space on the focused", yesNoCancel,
            [](Temulatedform &f) {
                f.findbutton(2)->setFocus();
                QTest::keyClick(f.findbutton(2), Qt::Key_Space);
            },
            2 },
        { "accelerator letter", yesNoCancel, [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_N); }, 7 },
        { "Alt and the letter", yesNoCancel,
            [](Temulatedform &f) {
                // The shortcut clicks the button with a short animation.
                QTest::keyClick(focused(f), Qt::Key_N, Qt::AltModifier);
                QTRY_VERIFY(!f.isVisible());
            },
            7 },
        { "Escape with a cancel button", yesNoCancel,
            [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_Escape); }, 2 },
        { "Escape allowed", [](Temulatedform &f) { f.Options += TOption::doAllowEscape; },
            [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_Escape); }, 2 },
        { "Escape with Shift does nothing", yesNoCancel,
            [](Temulatedform &f) {
                QTest::keyClick(focused(f), Qt::Key_Escape, Qt::ShiftModifier);
                QTest::mouseClick(f.findbutton(6), Qt::LeftButton);
            },
            6 },
        { "Escape without a cancel button does nothing", yesNo,
            [](Temulatedform &f) {
                QTest::keyClick(focused(f), Qt::Key_Escape);
                EXPECT_TRUE(f.isVisible());
                QTest::mouseClick(f.findbutton(7), Qt::LeftButton);
            },
            7 },
        { "Escape while a radio button has the focus",
            [](Temulatedform &f) {
                f.Options += TOption::doAllowEscape;
                addRadio(f, "One");
                addRadio(f, "Two");
            },
            [](Temulatedform &f) {
                f.radios[2]->setFocus();
                QTest::keyClick(f.radios[2], Qt::Key_Escape);
            },
            2 },
        { "close box without buttons to cancel", yesNo, [](Temulatedform &f) { f.close(); }, 2 },
        { "a button numbered 0 ends nothing",
            [](Temulatedform &f) {
                f.custombuttons.push_back(emulButton(0, "Zero"));
                f.customcount = 1;
            },
            [](Temulatedform &f) {
                QTest::mouseClick(f.findbutton(0), Qt::LeftButton);
                EXPECT_TRUE(f.isVisible());
                EXPECT_EQ(f.ModalResult(), 0);
            },
            LeftOpen },
        { "ClickButton", yesNoCancel, [](Temulatedform &f) { f.emulclickbutton(7); }, 7 },
        { "ClickButton of a missing number does nothing", yesNo,
            [](Temulatedform &f) {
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

TEST_F(EmulEndings, VerifyResultOnlyFromAButton)
{
    struct Case {
        const char *name;
        std::string verification;
        std::function<void(Temulatedform &)> end;
        bool verify;
    };
    const auto clickOk = [](Temulatedform &f) { QTest::mouseClick(f.findbutton(1), Qt::LeftButton); };
    const Case cases[] = {
        { "ticked, OK", "Don't ask again", clickOk, true },
        { "ticked, Escape", "Don't ask again", [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_Escape); },
            false },
        { "ticked, closed", "Don't ask again", [](Temulatedform &f) { f.close(); }, false },
    };
    for (const Case &c : cases) {
        auto form = makeForm([&](Temulatedform &f) {
            f.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
            f.Verificationtext = c.verification;
        });
        runModal(*form, [&](Temulatedform &f) {
            ASSERT_TRUE(f.verifybox);
            QTest::mouseClick(f.verifybox, Qt::LeftButton, {}, QPoint(5, f.verifybox->height() / 2));
            ASSERT_TRUE(f.verifybox->isChecked());
            c.end(f);
        });
        EXPECT_EQ(form->VerifyResult, c.verify) << c.name;
    }
    // A blank verification text has no box, and the result stays False.
    auto blank = makeForm([](Temulatedform &f) { f.Verificationtext = " \r\n"; });
    runModal(*blank, [](Temulatedform &f) {
        EXPECT_FALSE(f.verifybox);
        QTest::mouseClick(f.findbutton(1), Qt::LeftButton);
    });
    EXPECT_FALSE(blank->VerifyResult);
}

TEST_F(EmulEndings, EnableButtonGreysOut)
{
    auto form = makeForm([](Temulatedform &f) { f.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel }; });
    const int result = runModal(*form, [](Temulatedform &f) {
        f.emulenablebutton(1, false);
        EXPECT_FALSE(f.findbutton(1)->isEnabled());
        QTest::mouseClick(f.findbutton(1), Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        f.emulenablebutton(1, true);
        QTest::mouseClick(f.findbutton(1), Qt::LeftButton);
    });
    EXPECT_EQ(result, 1);
}

// --- Expand and collapse. ---

namespace {

struct Places {
    int height;
    QRect panel1;
    QRect panel2;
    QRect redit;
    QRect bar;
    QRect radio;
    bool operator==(const Places &) const = default;
};

Places places(Temulatedform &f)
{
    return { f.Height(), f.Panel1->geometry(), f.Panel2->geometry(), f.redit->geometry(),
        f.progressbar ? f.progressbar->geometry() : QRect(), f.radios[1] ? f.radios[1]->geometry() : QRect() };
}

void configureExpandable(Temulatedform &f)
{
    f.Expandedtext = "Extra details\r\non two lines.";
    f.Options += TOption::doProgressBar;
    f.Footer = "Footer";
    addRadio(f, "One");
    addRadio(f, "Two");
}

} // namespace

TEST_F(EmulExpand, ExpandThenCollapseReturnsEveryElement)
{
    auto form = makeForm(configureExpandable);
    runModal(*form, [](Temulatedform &f) {
        const Places before = places(f);
        const int delta = f.expanddelta;
        EXPECT_GT(delta, 20);
        EXPECT_EQ(f.extraheight, delta);
        EXPECT_TRUE(f.collapsed);
        EXPECT_EQ(f.lesslabel->text(), "See details");

        QTest::mouseClick(f.image2, Qt::LeftButton);
        EXPECT_FALSE(f.collapsed);
        const Places open = places(f);
        EXPECT_EQ(open.height, before.height + delta);
        EXPECT_EQ(open.panel1.height(), before.panel1.height() + delta);
        EXPECT_EQ(open.panel2, before.panel2.translated(0, delta));
        EXPECT_EQ(open.redit.height(), before.redit.height() + delta);
        EXPECT_EQ(open.bar, before.bar.translated(0, delta));
        EXPECT_EQ(open.radio, before.radio.translated(0, delta));
        EXPECT_EQ(f.lesslabel->text(), "Hide details");

        QTest::mouseClick(f.lesslabel, Qt::LeftButton);
        EXPECT_TRUE(f.collapsed);
        EXPECT_EQ(places(f), before);
        EXPECT_EQ(f.lesslabel->text(), "See details");
    });
}

TEST_F(EmulExpand, OpensExpandedAtOnce)
{
    auto closed = makeForm(configureExpandable);
    Places collapsedPlaces {};
    runModal(*closed, [&](Temulatedform &f) { collapsedPlaces = places(f); });

    auto form = makeForm([](Temulatedform &f) {
        configureExpandable(f);
        f.Options += TOption::doOpenExpanded;
        f.ExpandControlText = "Fewer";
    });
    runModal(*form, [&](Temulatedform &f) {
        EXPECT_FALSE(f.collapsed);
        EXPECT_EQ(f.Height(), collapsedPlaces.height + f.expanddelta);
        EXPECT_EQ(f.lesslabel->text(), "Fewer");
        EXPECT_FALSE(f.image2->pixmap().isNull());
    });
}

TEST_F(EmulExpand, NoExtraTextNoExpandControl)
{
    auto form = makeForm([](Temulatedform &f) { f.Options += TOption::doOpenExpanded; });
    runModal(*form, [](Temulatedform &f) {
        EXPECT_TRUE(f.collapsed);
        EXPECT_TRUE(f.lesslabel->text().isEmpty());
        EXPECT_TRUE(f.image2->pixmap().isNull());
        const int height = f.Height();
        QTest::mouseClick(f.image2, Qt::LeftButton);
        EXPECT_EQ(f.Height(), height);
    });
}

// --- The form's own start and its pause. ---

TEST_F(EmulLayout, DesignedInstanceStartsWithItsCreationValues)
{
    platform.title = "Vennaby";
    Temulatedform emulatedform;
    EXPECT_EQ(emulatedform.dialog, nullptr);
    EXPECT_EQ(emulatedform.Width(), 380);
    EXPECT_EQ(emulatedform.Height(), 230);
    EXPECT_EQ(emulatedform.Title, "Vennaby");
    EXPECT_EQ(emulatedform.ExpandControlText, "Hide details");
    EXPECT_EQ(emulatedform.CollapseControlText, "See details");
    EXPECT_EQ(emulatedform.Options, TOptions { TOption::doHyperlinks });
    EXPECT_EQ(emulatedform.Icon, -1);
    EXPECT_EQ(emulatedform.Footericon, -1);
    EXPECT_TRUE(emulatedform.collapsed);
    EXPECT_EQ(emulatedform.RadioButtonResult, 0);
    EXPECT_FALSE(emulatedform.redit->isVisibleTo(&emulatedform));
    EXPECT_FALSE(emulatedform.Timer1->isActive());
    EXPECT_FALSE(emulatedform.Timer2->isActive());
    EXPECT_TRUE(emulform::hasicon);
    EXPECT_FALSE(emulatedform.isVisible());
}

TEST_F(EmulEndings, PauseKeepsHandlingMessagesAndTheWindowOpenUntilItEnds)
{
    auto form = makeForm();
    const int result = runModal(*form, [](Temulatedform &f) {
        bool openDuringPause = false;
        QTimer::singleShot(10, &f, [&f] { f.emulclickbutton(1); });
        QTimer::singleShot(60, &f, [&f, &openDuringPause] { openDuringPause = f.isVisible() && f.ModalResult() == 1; });
        f.pausems(100);
        EXPECT_TRUE(openDuringPause);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(result, 1);
}
