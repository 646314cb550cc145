// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The settings window itself: its designed layout and start state, tab
// order, radio groups, the emulation check boxes, Enter, Quit, and the layout
// mirrored right to left.
#include "demo/support/demofixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <optional>

namespace {

using Form1Window = DemoFixture;

// None marks a row without a checked state to compare. Off and On belong only to check boxes and
// radio buttons, because OpensWithTheDesignedLayout then casts the widget to QAbstractButton and
// uses the result unchecked.
enum class Start { None, Off, On };

// One row of the expected layout. The parent is matched by object name and the place is relative
// to that parent: nonvistacb at (24, 19) inside OSGroupbox at (8, 8) stands at (32, 27) in the
// window.
struct DesignedControl {
    const char *name;
    const char *parent; // "Form1" for top-level controls
    // Compared with what captionOf() returns, so it is the title of a group box, the content of an
    // edit, and the text of a button with its mnemonic ampersand kept.
    const char *caption;
    // A width of 0 selects the looser comparison. Label6 with { 130, 20, 0, L } must stand at
    // (130, 20) and be 13 pixels high, whatever its width. A label with a fixed width, such as
    // resultlabel, is compared whole.
    QRect geometry; // labels size themselves: only their place and height count
    Start start = Start::None;
    // Compared for every row, so a row that leaves it out demands an empty tool tip.
    const char *hint = "";
};

// These three heights are shared by the designed and the mirrored table, so a change here moves
// the expectations of both.
constexpr int T = 17; // check boxes and radio buttons
constexpr int E = 21; // edits
constexpr int L = 13; // labels

// Rows are looked up by name, so their order carries no meaning. Captions must match to the
// character: "Allow Escape " ends in a space, and the content of Edit3 holds a backslash followed
// by an n, not a line break. The mirrored table below repeats these rectangles as reflected
// numbers, so a moved control has to be changed in both.
const DesignedControl designed[] = {
    { "showbutton", "Form1", "&Show", { 464, 352, 153, 41 }, Start::None,
        "Show a dialog using the settings on this form" },
    { "Button1", "Form1", "&Demo", { 320, 408, 137, 41 }, Start::None, "See some of the dialogs that can be produced" },
    { "Button2", "Form1", "&Quick msg functions", { 464, 408, 153, 41 }, Start::None, "A few handy functions" },
    { "Button4", "Form1", "&About", { 320, 464, 137, 41 }, Start::None, "About Vennaby's TaskDialog" },
    { "Button3", "Form1", "&Quit", { 464, 464, 153, 41 }, Start::None, "Bye" },
    { "OSGroupbox", "Form1", "Operating System Emulation", { 8, 8, 297, 65 } },
    { "GroupBox1", "Form1", "Icon", { 8, 81, 297, 69 } },
    { "GroupBox2", "Form1", "Common buttons", { 8, 235, 297, 109 } },
    { "GroupBox5", "Form1", "Custom button", { 8, 351, 297, 49 } },
    { "GroupBox4", "Form1", "Options", { 8, 408, 297, 97 } },
    { "GroupBox8", "Form1", "Style", { 320, 8, 289, 41 } },
    { "GroupBox3", "Form1", "Texts", { 320, 56, 297, 289 } },
    { "GroupBox7", "Form1", "Dialog result", { 320, 352, 137, 41 } },
    { "GroupBox9", "Form1", "Footer icon", { 8, 157, 297, 70 } },
    { "nonvistacb", "OSGroupbox", "Emulate OS less than Windows Vista", { 24, 19, 257, T }, Start::Off },
    { "vistaonnonvistacb", "OSGroupbox", "Emulate Vista dialogs on it", { 88, 39, 201, T }, Start::On },
    { "oldstylecheckbox", "GroupBox8", "Use old dialog style", { 72, 16, 169, T }, Start::Off },
    { "RadioButton1", "GroupBox1", "None", { 32, 13, 113, T }, Start::Off },
    { "RadioButton3", "GroupBox1", "Warning", { 32, 29, 113, T }, Start::Off },
    { "RadioButton4", "GroupBox1", "Question", { 32, 45, 113, T }, Start::Off },
    { "RadioButton5", "GroupBox1", "Error", { 176, 13, 113, T }, Start::Off },
    { "RadioButton6", "GroupBox1", "Information", { 176, 29, 113, T }, Start::On },
    { "RadioButton7", "GroupBox1", "Shield", { 176, 45, 113, T }, Start::Off },
    { "RadioButton13", "GroupBox9", "None", { 32, 13, 113, T }, Start::On },
    { "RadioButton14", "GroupBox9", "Warning", { 32, 29, 113, T }, Start::Off },
    { "RadioButton15", "GroupBox9", "Question", { 32, 45, 113, T }, Start::Off },
    { "RadioButton16", "GroupBox9", "Error", { 176, 13, 113, T }, Start::Off },
    { "RadioButton17", "GroupBox9", "Information", { 176, 29, 113, T }, Start::Off },
    { "RadioButton18", "GroupBox9", "Shield", { 176, 45, 113, T }, Start::Off },
    { "CheckBox1", "GroupBox2", "Ok", { 32, 19, 97, T }, Start::On },
    { "CheckBox2", "GroupBox2", "Yes", { 32, 35, 97, T }, Start::Off },
    { "CheckBox3", "GroupBox2", "No", { 32, 51, 97, T }, Start::Off },
    { "CheckBox4", "GroupBox2", "Cancel", { 32, 67, 97, T }, Start::Off },
    { "CheckBox9", "GroupBox2", "Retry", { 32, 83, 97, T }, Start::Off },
    { "CheckBox7", "GroupBox2", "Abort", { 192, 19, 97, T }, Start::Off },
    { "CheckBox5", "GroupBox2", "Ignore", { 192, 35, 97, T }, Start::Off },
    { "CheckBox6", "GroupBox2", "Yes to All", { 192, 51, 97, T }, Start::Off },
    { "CheckBox8", "GroupBox2", "Help", { 192, 67, 97, T }, Start::Off },
    { "custcb", "GroupBox5", "Custom button", { 16, 19, 113, T }, Start::Off },
    { "Label6", "GroupBox5", "Title:", { 130, 20, 0, L } },
    { "Edit6", "GroupBox5", "Custom btn", { 160, 17, 121, E } },
    { "CheckBox10", "GroupBox4", "Command links", { 16, 17, 145, T }, Start::Off },
    { "CheckBox11", "GroupBox4", "Progress bar", { 16, 36, 145, T }, Start::Off },
    { "CheckBox14", "GroupBox4", "Position rel to window", { 16, 55, 147, T }, Start::Off },
    { "CheckBox16", "GroupBox4", "Allow Escape ", { 16, 74, 113, T }, Start::Off },
    { "CheckBox12", "GroupBox4", "Hyperlinks", { 168, 17, 113, T }, Start::On },
    { "CheckBox13", "GroupBox4", "Radio buttons", { 168, 36, 113, T }, Start::Off },
    { "CheckBox15", "GroupBox4", "Can be minimized", { 168, 55, 113, T }, Start::Off },
    { "CheckBox17", "GroupBox4", "Open expanded", { 168, 74, 113, T }, Start::Off },
    { "Label1", "GroupBox3", "Title:", { 16, 23, 0, L } },
    { "Edit1", "GroupBox3", "This is the title", { 80, 19, 201, E } },
    { "Label2", "GroupBox3", "Instruction:", { 16, 55, 0, L } },
    { "Edit2", "GroupBox3", "This is the main instruction or message. ", { 80, 52, 201, E } },
    { "Label3", "GroupBox3", "Content:", { 16, 88, 0, L } },
    { "Edit3", "GroupBox3",
        "This is the secondary message or content. with a <a href=\"www.example.com/vennaby\">URL</a> and a forced "
        "line break. \\nright here.",
        { 80, 85, 201, E } },
    { "Label4", "GroupBox3", "Extra text:", { 16, 123, 0, L } },
    { "Edit4", "GroupBox3",
        "This is additional text. <a href=\"www.example.com/vennaby\">A URL</a>. And more ordinary text. And this is "
        "yet more additional text. You can fit a lot of extra text here.",
        { 80, 120, 201, E } },
    { "Label5", "GroupBox3", "Footer:", { 16, 154, 0, L } },
    { "Edit5", "GroupBox3", "This is footer text - <a href=\"www.example.com/vennaby\">Vennaby Software</a>",
        { 80, 152, 201, E } },
    { "Label7", "GroupBox3", "Expand text:", { 16, 189, 0, L } },
    { "Edit7", "GroupBox3", "See less", { 104, 185, 177, E } },
    { "Label8", "GroupBox3", "Collapse text:", { 16, 220, 0, L } },
    { "Edit8", "GroupBox3", "See more", { 104, 216, 177, E } },
    { "Label9", "GroupBox3", "Checkbox text:", { 16, 251, 0, L } },
    { "Edit9", "GroupBox3", "", { 104, 247, 177, E } },
    { "resultlabel", "GroupBox7", "", { 8, 18, 121, 19 }, Start::None,
        "The result of the dialog function (usually a button number)" },
};

// Tries the widget types one after another. Check boxes, radio buttons and push buttons all come
// through QAbstractButton. Any other type, and a null pointer too, ends at "?", which no row has
// as its caption, so the comparison fails visibly instead of passing as empty.
QString captionOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return QStringLiteral("?");
}

} // namespace

TEST_F(Form1Window, OpensWithTheDesignedLayout)
{
    openForm();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vennaby's TaskDialog"));
    EXPECT_EQ(form->size(), QSize(625, 515));
    // Equal minimum and maximum sizes are what keeps the window at 625 by 515.
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window must not be resizable";

    // The trace puts the control's name into each failure, as the checks below are the same lines
    // for every row.
    for (const DesignedControl &c : designed) {
        SCOPED_TRACE(c.name);
        auto *w = control(c.name);
        // A control that is not there is passed over, so the remaining rows are still compared.
        if (!w)
            continue;
        // ASSERT rather than EXPECT, since the next line dereferences the parent.
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        EXPECT_EQ(captionOf(w), QString::fromUtf8(c.caption));
        // Edit1 has a width of 201 and is compared as a whole rectangle. Label1 has 0, so only its
        // place (16, 23) and its height of 13 count, and its own width is then tested against its
        // text.
        if (c.geometry.width() > 0) {
            EXPECT_EQ(w->geometry(), c.geometry);
        } else {
            EXPECT_EQ(w->pos(), c.geometry.topLeft());
            EXPECT_EQ(w->height(), c.geometry.height());
            // The ink of the caption, not its advance, must fit.
            const QRect ink = w->fontMetrics().tightBoundingRect(captionOf(w));
            // The tight rectangle begins where the first glyph has ink, not at the text's origin,
            // so its offset has to be added: ink starting at 1 and 30 wide reaches column 31.
            EXPECT_LE(ink.x() + ink.width(), w->width()) << "caption cut";
        }
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(c.hint));
        // Push buttons are left out, which leaves check boxes and radio buttons. Their indicator
        // takes part of the width, so a control can have the designed size and still cut its
        // caption.
        if (auto *toggle = qobject_cast<QAbstractButton *>(w); toggle && !qobject_cast<QPushButton *>(w)) {
            // initFrom() takes the rectangle, state and font metrics from the widget but knows
            // nothing of a button's text, which is therefore set by hand.
            QStyleOptionButton option;
            option.initFrom(toggle);
            option.text = toggle->text();
            const auto element
                = qobject_cast<QRadioButton *>(w) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
            // The style is asked for the room left beside the indicator, and the full advance of
            // the text must fit into it.
            EXPECT_GE(w->style()->subElementRect(element, &option, w).width(),
                w->fontMetrics().horizontalAdvance(toggle->text()))
                << "caption cut";
        }
        if (c.start != Start::None) {
            EXPECT_EQ(qobject_cast<QAbstractButton *>(w)->isChecked(), c.start == Start::On);
        }
        // Qt reports a widget as visible only when its ancestors are shown as well, so this also
        // requires openForm() to have shown the window.
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(Form1Window, StartState)
{
    openForm();
    EXPECT_TRUE(control<QCheckBox>("nonvistacb")->isEnabled());
    // This box starts checked but disabled: it becomes available once nonvistacb is checked, as
    // the click sequences further down show.
    EXPECT_FALSE(control<QCheckBox>("vistaonnonvistacb")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>("oldstylecheckbox")->isEnabled());
    EXPECT_TRUE(control<QLabel>("resultlabel")->text().isEmpty());
    EXPECT_TRUE(control<QPushButton>("showbutton")->isDefault());
    EXPECT_FALSE(control<QLineEdit>("Edit3")->hasFrame());
    EXPECT_TRUE(control<QLineEdit>("Edit1")->hasFrame());
    // QLineEdit::setText() leaves the cursor at the end and the edit scrolls to it, so a position
    // of 0 is not what a plain setText() gives.
    EXPECT_EQ(control<QLineEdit>("Edit4")->cursorPosition(), 0) << "a long text shows its beginning";

    // Stops the test here if the component is missing, because the following lines dereference it.
    ASSERT_NE(demodialog, nullptr);
    EXPECT_FALSE(demodialog->TestNonVista());
    // The flag follows the check mark of vistaonnonvistacb and not its enabled state: the box is
    // disabled at this point, yet the flag is set.
    EXPECT_TRUE(demodialog->EmulateVistaOnNonVista);
    EXPECT_EQ(demodialog->ParentWindow, static_cast<TWindowHandle>(form->winId()));
    EXPECT_EQ(platform.applicationTitle(), "Vennaby's TaskDialog");
    // The global pointer and the fixture's own pointer must name the same window.
    EXPECT_EQ(Form1, form.get());
}

TEST_F(Form1Window, EveryControlUsesTheDesignFontAndStyle)
{
    openForm();
    // "Segoe UI" replaces the design font only where it is really installed.
    const bool segoe = QFontDatabase::families().contains(QStringLiteral("Segoe UI"), Qt::CaseInsensitive);
    const QString family = segoe ? QStringLiteral("Segoe UI") : QStringLiteral("MS Sans Serif");
    // Without a style of its own for the window, the style comparison in the loop would hold even
    // for controls that were never given one.
    ASSERT_NE(form->style(), QApplication::style());
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            continue; // parts of Qt's own widgets
        EXPECT_EQ(w->font().family(), family) << w->objectName().toStdString();
        // QFont::pixelSize() is -1 for a font that was set in points, so this also requires the
        // size to be set in pixels.
        EXPECT_EQ(w->font().pixelSize(), 12) << w->objectName().toStdString();
        // Children do not inherit a style: a control made without the
        // window's would draw its indicators and frames in the application's.
        EXPECT_EQ(w->style(), form->style()) << w->objectName().toStdString();
    }
}

// Here the family is the design's own even where "Segoe UI" is installed, unlike in the test
// above.
TEST_F(Form1Window, BeforeVistaTheFontGrowsByTwoPoints)
{
    // The version has to be in place before the window opens, as the test reads the font the
    // window opens with.
    platform.majorVersion = 5;
    openForm();
    // 12 pixels are 9 points at the design's 96 dots per inch; 11 points are 15 pixels.
    EXPECT_EQ(form->font().family(), QStringLiteral("MS Sans Serif"));
    // Worked out: 12 * 72 / 96 = 9 points, plus 2 is 11 points, and 11 * 96 / 72 = 14.67, rounded
    // to 15 pixels.
    EXPECT_EQ(form->font().pixelSize(), 15);
    EXPECT_EQ(control("Edit1")->font().pixelSize(), 15);
}

TEST_F(Form1Window, TabOrderFollowsTheDesign)
{
    openForm();
    // Labels and group boxes are not listed because Tab does not stop at them. The order goes
    // group by group and not by position: the footer icons of GroupBox9 come last although they
    // stand in the left half of the window.
    const QStringList expected = {
        "showbutton",
        "Button1",
        "Button2",
        "Button4",
        "Button3",
        "nonvistacb",
        "vistaonnonvistacb",
        "RadioButton1",
        "RadioButton3",
        "RadioButton4",
        "RadioButton5",
        "RadioButton6",
        "RadioButton7",
        "CheckBox1",
        "CheckBox2",
        "CheckBox3",
        "CheckBox4",
        "CheckBox9",
        "CheckBox7",
        "CheckBox5",
        "CheckBox6",
        "CheckBox8",
        "custcb",
        "Edit6",
        "CheckBox10",
        "CheckBox11",
        "CheckBox14",
        "CheckBox16",
        "CheckBox12",
        "CheckBox13",
        "CheckBox15",
        "CheckBox17",
        "oldstylecheckbox",
        "Edit1",
        "Edit2",
        "Edit3",
        "Edit4",
        "Edit5",
        "Edit7",
        "Edit8",
        "Edit9",
        "RadioButton13",
        "RadioButton14",
        "RadioButton15",
        "RadioButton16",
        "RadioButton17",
        "RadioButton18",
    };
    QStringList chain;
    QWidget *w = control("showbutton");
    // The focus chain is a ring, so coming back to the first button ends the walk. The size limit
    // ends it when the ring never returns there: with 47 names expected, it stops after a 48th is
    // collected, and that extra entry makes the comparison fail.
    do {
        // The ring also holds widgets that Tab skips and unnamed parts of Qt's own widgets. Only
        // the focus policy is asked, not the enabled state, which is why vistaonnonvistacb is
        // expected although it starts disabled.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != control("showbutton") && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);
}

// Starts from RadioButton6 and RadioButton13 being checked, one in each icon group. Qt makes radio
// buttons exclusive among those with the same parent, so the two group boxes are what keeps the
// choices apart: a click in one must leave the other alone.
TEST_F(Form1Window, RadioButtonsAreExclusivePerGroup)
{
    openForm();
    click("RadioButton3");
    EXPECT_TRUE(control<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("RadioButton6")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("RadioButton13")->isChecked()) << "the footer icon group is its own";
    click("RadioButton18");
    EXPECT_FALSE(control<QRadioButton>("RadioButton13")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("RadioButton3")->isChecked());
}

// The emulation and style check boxes after a sequence of clicks.
struct ClickSequence {
    // Also becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits and underscores, as GoogleTest requires.
    const char *name;
    // Clicked from first to last. A name given twice checks and unchecks the box, and an empty
    // list tests the state right after opening.
    std::vector<const char *> clicks;
    // False in exactly those rows that end with oldstylecheckbox checked.
    bool nonvistaEnabled;
    // Needs both: nonvistacb checked and oldstylecheckbox unchecked at the end.
    bool vistaonnonvistaEnabled;
    // Follows the check mark of nonvistacb, even while the old style keeps that box disabled.
    bool testNonVista;
    // Turns false only when vistaonnonvistacb is clicked while it is enabled.
    bool emulateVistaOnNonVista;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClickSequence. Without it, failures would print the struct as raw bytes.
void PrintTo(const ClickSequence &s, std::ostream *os)
{
    *os << s.name;
}

// DemoFixture is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second ::testing::Test base.
class EmulationCheckBoxes : public DemoFixture, public ::testing::WithParamInterface<ClickSequence> { };

TEST_P(EmulationCheckBoxes, EnabledStatesAndComponentFlags)
{
    const ClickSequence &s = GetParam();
    openForm();
    // The clicks go through the fixture as a user's would, so one on a disabled box changes
    // nothing and later clicks act on the state left before it.
    for (const char *name : s.clicks)
        click(name);
    EXPECT_EQ(control("nonvistacb")->isEnabled(), s.nonvistaEnabled);
    EXPECT_EQ(control("vistaonnonvistacb")->isEnabled(), s.vistaonnonvistaEnabled);
    EXPECT_EQ(demodialog->TestNonVista(), s.testNonVista);
    // IsVista() is asked apart from the component, because the emulation box must change the
    // answer for the whole program and not just a member.
    EXPECT_EQ(IsVista(), !s.testNonVista);
    EXPECT_EQ(demodialog->EmulateVistaOnNonVista, s.emulateVistaOnNonVista);
    EXPECT_FALSE(demodialog->UseOldDialogStyle) << "the style box reaches the component only through Show";
}

// Traced for NonVistaThenOldStyle: the first click sets TestNonVista and enables
// vistaonnonvistacb, the second disables both emulation boxes but leaves TestNonVista set.
// Unchecking the old style again, in NonVistaThenOldStyleOnOff, brings back the state after the
// first click. In OldStyleThenNonVista the second click meets a disabled box, so TestNonVista
// stays false.
INSTANTIATE_TEST_SUITE_P(DemoClicks, EmulationCheckBoxes,
    ::testing::Values(ClickSequence { "Start", {}, true, false, false, true },
        ClickSequence { "NonVistaOn", { "nonvistacb" }, true, true, true, true },
        ClickSequence { "NonVistaOnOff", { "nonvistacb", "nonvistacb" }, true, false, false, true },
        ClickSequence {
            "NonVistaThenVistaOnNonVistaOff", { "nonvistacb", "vistaonnonvistacb" }, true, true, true, false },
        ClickSequence { "OldStyle", { "oldstylecheckbox" }, false, false, false, true },
        ClickSequence { "OldStyleOnOff", { "oldstylecheckbox", "oldstylecheckbox" }, true, false, false, true },
        ClickSequence { "NonVistaThenOldStyle", { "nonvistacb", "oldstylecheckbox" }, false, false, true, true },
        ClickSequence { "NonVistaThenOldStyleOnOff", { "nonvistacb", "oldstylecheckbox", "oldstylecheckbox" }, true,
            true, true, true },
        // Disabled boxes ignore the user's clicks.
        ClickSequence { "OldStyleThenNonVista", { "oldstylecheckbox", "nonvistacb" }, false, false, false, true },
        ClickSequence { "VistaOnNonVistaWhileDisabled", { "vistaonnonvistacb" }, true, false, false, true }),
    [](const ::testing::TestParamInfo<ClickSequence> &info) { return std::string(info.param.name); });

TEST_F(Form1Window, EnterPressesShowFromEditsAndCheckBoxes)
{
    openForm();
    QTest::keyClick(control("Edit1"), Qt::Key_Return);
    EXPECT_EQ(runs.size(), 1u);
    // The Enter key of the numeric keypad is a key code of its own in Qt, apart from Key_Return,
    // so both are tried.
    QTest::keyClick(control("CheckBox12"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(runs.size(), 2u);
    QTest::keyClick(control("showbutton"), Qt::Key_Return);
    EXPECT_EQ(runs.size(), 3u);
    // The label shows the number returned by the run, here 1.
    EXPECT_EQ(control<QLabel>("resultlabel")->text(), QStringLiteral("1"));
}

TEST_F(Form1Window, EnterOnAnotherFocusedButtonPressesThatButton)
{
    openForm();
    auto *about = control<QPushButton>("Button4");
    about->setFocus();
    // The counter is needed because a run alone does not tell which button was pressed: Show would
    // add one to runs as well.
    int aboutClicks = 0;
    QObject::connect(about, &QPushButton::clicked, [&] { ++aboutClicks; });
    QTest::keyClick(about, Qt::Key_Return);
    EXPECT_EQ(aboutClicks, 1);
    // ASSERT, because runs[0] is read next. The instruction text then identifies which dialog ran.
    ASSERT_EQ(runs.size(), 1u) << "the About box, not Show";
    EXPECT_EQ(runs[0].fields.Instruction, "Vennaby's TaskDialog for C++ and Qt");
}

TEST_F(Form1Window, QuitEndsTheEventLoop)
{
    openForm();
    // The click is queued and not made directly, because quitting has no effect before exec() has
    // started. With the form as context object, the click is dropped if the form is gone by then.
    QTimer::singleShot(0, form.get(), [this] { click("Button3"); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If Quit does nothing, the loop ends after five seconds with 1 and the comparison with 0
    // fails, instead of the test hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(1); });
    watchdog.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

// Right to left, every control stands at the mirror image of its designed
// place in its parent (the window or its group box), also when the direction
// changes while the window is open; the left-to-right window is exactly as it
// was once the direction comes back.
struct MirroredControl {
    const char *name;
    // x' = parent width - x - width, from the designed rectangle: the window
    // is 625 pixels wide, GroupBox8 289, GroupBox7 137, every other group box 297.
    QRect geometry;
    // A label sizes itself to its text: its right edge stands where its
    // designed left edge stood, mirrored (geometry then gives only its top and height).
    std::optional<int> labelRight = std::nullopt;
};

// The numbers are written out and not computed from the designed table. showbutton: 625 - 464 -
// 153 = 8. oldstylecheckbox in GroupBox8: 289 - 72 - 169 = 48. Labels have only a right edge:
// Label6 gives 297 - 130 = 167, and those in GroupBox3 297 - 16 = 281. expectMirrored() counts the
// window's named widgets against this table, so a new named control needs a row here.
const MirroredControl mirrored[] = {
    { "showbutton", { 8, 352, 153, 41 } },
    { "Button1", { 168, 408, 137, 41 } },
    { "Button2", { 8, 408, 153, 41 } },
    { "Button4", { 168, 464, 137, 41 } },
    { "Button3", { 8, 464, 153, 41 } },
    { "OSGroupbox", { 320, 8, 297, 65 } },
    { "GroupBox1", { 320, 81, 297, 69 } },
    { "GroupBox2", { 320, 235, 297, 109 } },
    { "GroupBox5", { 320, 351, 297, 49 } },
    { "GroupBox4", { 320, 408, 297, 97 } },
    { "GroupBox8", { 16, 8, 289, 41 } },
    { "GroupBox3", { 8, 56, 297, 289 } },
    { "GroupBox7", { 168, 352, 137, 41 } },
    { "GroupBox9", { 320, 157, 297, 70 } },
    { "nonvistacb", { 16, 19, 257, T } },
    { "vistaonnonvistacb", { 8, 39, 201, T } },
    { "oldstylecheckbox", { 48, 16, 169, T } },
    { "RadioButton1", { 152, 13, 113, T } },
    { "RadioButton3", { 152, 29, 113, T } },
    { "RadioButton4", { 152, 45, 113, T } },
    { "RadioButton5", { 8, 13, 113, T } },
    { "RadioButton6", { 8, 29, 113, T } },
    { "RadioButton7", { 8, 45, 113, T } },
    { "RadioButton13", { 152, 13, 113, T } },
    { "RadioButton14", { 152, 29, 113, T } },
    { "RadioButton15", { 152, 45, 113, T } },
    { "RadioButton16", { 8, 13, 113, T } },
    { "RadioButton17", { 8, 29, 113, T } },
    { "RadioButton18", { 8, 45, 113, T } },
    { "CheckBox1", { 168, 19, 97, T } },
    { "CheckBox2", { 168, 35, 97, T } },
    { "CheckBox3", { 168, 51, 97, T } },
    { "CheckBox4", { 168, 67, 97, T } },
    { "CheckBox9", { 168, 83, 97, T } },
    { "CheckBox7", { 8, 19, 97, T } },
    { "CheckBox5", { 8, 35, 97, T } },
    { "CheckBox6", { 8, 51, 97, T } },
    { "CheckBox8", { 8, 67, 97, T } },
    { "custcb", { 168, 19, 113, T } },
    { "Label6", { 0, 20, 0, L }, 167 },
    { "Edit6", { 16, 17, 121, E } },
    { "CheckBox10", { 136, 17, 145, T } },
    { "CheckBox11", { 136, 36, 145, T } },
    { "CheckBox14", { 134, 55, 147, T } },
    { "CheckBox16", { 168, 74, 113, T } },
    { "CheckBox12", { 16, 17, 113, T } },
    { "CheckBox13", { 16, 36, 113, T } },
    { "CheckBox15", { 16, 55, 113, T } },
    { "CheckBox17", { 16, 74, 113, T } },
    { "Label1", { 0, 23, 0, L }, 281 },
    { "Edit1", { 16, 19, 201, E } },
    { "Label2", { 0, 55, 0, L }, 281 },
    { "Edit2", { 16, 52, 201, E } },
    { "Label3", { 0, 88, 0, L }, 281 },
    { "Edit3", { 16, 85, 201, E } },
    { "Label4", { 0, 123, 0, L }, 281 },
    { "Edit4", { 16, 120, 201, E } },
    { "Label5", { 0, 154, 0, L }, 281 },
    { "Edit5", { 16, 152, 201, E } },
    { "Label7", { 0, 189, 0, L }, 281 },
    { "Edit7", { 16, 185, 177, E } },
    { "Label8", { 0, 220, 0, L }, 281 },
    { "Edit8", { 16, 216, 177, E } },
    { "Label9", { 0, 251, 0, L }, 281 },
    { "Edit9", { 16, 247, 177, E } },
    // Centred in its group box, it is its own mirror image.
    { "resultlabel", { 8, 18, 121, 19 } },
};

// The layout direction belongs to the whole application and outlives a test's window, so these
// tests have a fixture that remembers it and puts it back.
class Form1Mirrored : public DemoFixture {
protected:
    // GoogleTest calls this even after a failed ASSERT has left the test body, so a test that
    // stops halfway does not pass its right-to-left direction on to the next.
    void TearDown() override
    {
        DemoFixture::TearDown();
        QApplication::setLayoutDirection(direction_);
    }

    // Compares the open window with the mirrored table. It sets no direction itself: the caller
    // must have switched the application to right to left before.
    void expectMirrored()
    {
        for (const MirroredControl &c : mirrored) {
            SCOPED_TRACE(c.name);
            QWidget *w = control(c.name);
            if (!w)
                continue;
            // Widgets take the direction from their parent or the application unless one was set
            // on them, so this finds a control pinned to left to right.
            EXPECT_TRUE(w->isRightToLeft());
            if (c.labelRight) {
                // x + width is the column one past the right edge, the same count the table uses;
                // QRect::right() would be one less. The 0 for x and width in such rows is never
                // compared.
                EXPECT_EQ(w->x() + w->width(), *c.labelRight);
                EXPECT_EQ(w->y(), c.geometry.y());
                EXPECT_EQ(w->height(), c.geometry.height());
            } else {
                EXPECT_EQ(w->geometry(), c.geometry);
            }
        }
        // No named control was left out of the table.
        int named = 0;
        // The search goes through all levels, so controls inside group boxes are counted too.
        // Unnamed widgets are parts of Qt's own and do not count.
        for (const QWidget *w : form->findChildren<QWidget *>())
            named += w->objectName().isEmpty() ? 0 : 1;
        EXPECT_EQ(named, static_cast<int>(std::size(mirrored)));
    }

    // What a user and a screen reader meet, in the order Tab visits it.
    QStringList focusChain()
    {
        QStringList chain;
        QWidget *first = control("showbutton");
        QWidget *w = first;
        // The same walk around the focus ring as in TabOrderFollowsTheDesign. The table is longer
        // than the list of Tab stops, since it also holds labels and group boxes, so the limit
        // only ends a ring that does not come back to its start.
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty()) {
                QAccessibleInterface *access = QAccessible::queryAccessibleInterface(w);
                // Gives entries such as "Edit1=Title:". A widget without an accessible interface
                // is listed with an empty name, so it still shows up in the comparison.
                chain << w->objectName() + QLatin1Char('=') + (access ? access->text(QAccessible::Name) : QString());
            }
            w = w->nextInFocusChain();
        } while (w != first && chain.size() <= static_cast<qsizetype>(std::size(mirrored)));
        return chain;
    }

private:
    // The program's own direction, for the tests that follow.
    const Qt::LayoutDirection direction_ = QApplication::layoutDirection();
};

TEST_F(Form1Mirrored, RightToLeftWindowStandsMirrored)
{
    // Set before the window is made, so that it is laid out from right to left from the start. The
    // other test of this fixture covers the change at run time.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    openForm();
    EXPECT_EQ(form->size(), QSize(625, 515));
    expectMirrored();
}

TEST_F(Form1Mirrored, DirectionChangedWhileOpenMirrorsAndComesBackExactly)
{
    openForm();
    // Taken before any change of direction, as the reference for the comparison at the end.
    const QImage leftToRight = form->grab().toImage();
    // Hides the table of the same name. It holds the rectangles as they really are in the open
    // window, including the widths the labels chose for themselves, which the tables do not give.
    std::map<QString, QRect> designed;
    for (const MirroredControl &c : mirrored)
        designed[QString::fromLatin1(c.name)] = control(c.name)->geometry();
    const QStringList chain = focusChain();
    // Two empty chains would compare equal and prove nothing.
    ASSERT_FALSE(chain.isEmpty());

    QApplication::setLayoutDirection(Qt::RightToLeft);
    expectMirrored();
    // Only the places are mirrored: Tab must visit the controls in the same order as before, not
    // in reverse.
    EXPECT_EQ(focusChain(), chain) << "the tab order and the names stay the design's";

    // The way back is tested too, because a position mirrored twice has to end at exactly the old
    // number, with no pixel of drift.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    for (const auto &[name, geometry] : designed)
        EXPECT_EQ(control(name.toLatin1().constData())->geometry(), geometry) << name.toStdString();
    // The picture covers what rectangles cannot show, such as the side of a check mark or the
    // alignment of a text.
    EXPECT_EQ(form->grab().toImage(), leftToRight) << "the left-to-right window, pixel for pixel";
}

// Saves a picture of the window where TD_DEMO_SCREENSHOT says.
TEST_F(Form1Window, Screenshot)
{
    // The picture is made only on request; without the variable the test is reported as skipped
    // and not as passed.
    const QString path = qEnvironmentVariable("TD_DEMO_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "set TD_DEMO_SCREENSHOT to a PNG path";
    openForm();
    // The format is named outright, so it does not depend on the ending of the path.
    ASSERT_TRUE(form->grab().save(path, "PNG"));
    // Read back from disk, so that the file itself is checked and not the picture in memory.
    const QImage saved(path);
    EXPECT_EQ(saved.size() / saved.devicePixelRatio(), QSize(625, 515)) << "the picture is the whole window";
}
