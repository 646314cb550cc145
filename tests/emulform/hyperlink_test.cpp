// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Links in the emulated dialog: their look in the text view, the hand cursor,
// clicks that reach the opener, and the footer's two labels.
#include "emulform/support/emulfixture.h"
#include "qt/emulform/footer.h"
#include "support/casename.h"

#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <ostream>
#include <string>
#include <vector>

using emulform::TCursor;

namespace {

// The link tests compare text colour with this exact value, both in the text view and in the
// footer's link label.
const QColor LinkColour(60, 110, 210);
const QColor PlainColour(0, 0, 0);

// The demo's default texts, as its edit fields hold them.
const char *const DemoContent = "This is the secondary message or content. with a <a "
                                "href=\"www.example.com/vennaby\">URL</a> and a forced line break. \\nright here.";
const char *const DemoFooter = "This is footer text - <a href=\"www.example.com/vennaby\">Vennaby Software</a>";
const char *const DemoAddress = "http://www.example.com/vennaby";

QTextDocument &doc(Temulatedform &f)
{
    return *redit(f)->document();
}

// The index in the text view of the first occurrence of text.
int indexOf(Temulatedform &f, const QString &text)
{
    // Gives -1 when the text is absent. The plain text has one character for each position in the
    // document, paragraph ends included, so the index also serves as a cursor position. A text
    // occurring more than once is found at its first place.
    return doc(f).toPlainText().indexOf(text);
}

// The middle of character index, in the text view's client coordinates.
QPoint charPoint(Temulatedform &f, int index)
{
    // Takes the caret positions before and after the character and goes halfway: carets at 10 and
    // 18 give 14. If the second caret is on another line or not further right, as at the end of a
    // wrapped line, a point 2 pixels after the first is used.
    QTextCursor before(&doc(f));
    before.setPosition(index);
    QTextCursor after(&doc(f));
    after.setPosition(index + 1);
    const QRect left = redit(f)->cursorRect(before);
    const QRect right = redit(f)->cursorRect(after);
    const int x
        = right.top() == left.top() && right.left() > left.left() ? (left.left() + right.left()) / 2 : left.left() + 2;
    return { x, left.center().y() };
}

// Aims at the first character of the text only. A test can therefore pick a spot within a word by
// starting the text there.
QPoint textPoint(Temulatedform &f, const QString &text)
{
    const int index = indexOf(f, text);
    EXPECT_GE(index, 0) << text.toStdString();
    return charPoint(f, index);
}

// Reads the format of the first character only, so the answer says nothing about a change of look
// later in the text.
QTextCharFormat formatOf(Temulatedform &f, const QString &text)
{
    return richtext::formatofchar(doc(f), indexOf(f, text));
}

// Where the character at index starts when text is laid out as one line in font.
int xInLine(const QFont &font, const QString &text, int index)
{
    // A line can be created only between beginLayout() and endLayout(). The width of 10000 pixels
    // is far more than these texts need, so nothing wraps and the position is measured along one
    // line.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    return qRound(line.cursorToX(index));
}

// Both signs are needed; underlining or the colour alone does not count as a link.
bool isLinkLook(const QTextCharFormat &format)
{
    return format.fontUnderline() && format.foreground().color() == LinkColour;
}

// Unless told otherwise, doHyperlinks is the only option set. The whole option set is replaced,
// not added to.
std::unique_ptr<Temulatedform> formWithContent(const std::string &content, TOptions options = { TOption::doHyperlinks })
{
    return makeForm([&](TEmulatedHandOver &h) {
        h.Content = content;
        h.Options = options;
    });
}

} // namespace

// Swaps the opener for one that records addresses, so a click starts no browser and the tests can
// compare what would have been opened. The cursor checks in its TearDown apply to each test built
// on it.
class EmulLinks : public EmulFormTest {
protected:
    void SetUp() override
    {
        EmulFormTest::SetUp();
        platform.urlOpener = [this](const std::string &address) { opened.push_back(address); };
    }
    void TearDown() override
    {
        // By now the forms local to the test body are gone, so a cursor still set was left behind
        // by one of them. Both the form code's own record and Qt's override cursor have to be
        // clear.
        EXPECT_EQ(emulform::screencursor(), TCursor::crDefault) << "the form left its cursor behind";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EmulFormTest::TearDown();
    }
    // Holds the addresses in the order they were opened, so comparing the whole list also catches
    // a link opened twice.
    std::vector<std::string> opened;
};

TEST_F(EmulLinks, LinkTextIsUnderlinedInTheLinkColourAndTheRestIsPlain)
{
    // The instruction's tag is expected to stay literal text even with hyperlinks on. The extra
    // text tries a loosely written tag: upper case, blanks around the equals sign, no quotes and a
    // spaced closing tag.
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Instruction = "Instruction with <a href=\"www.example.com/i\">no link</a>";
        h.Content = "Before <a href=\"www.example.com/c\">content link</a> after.";
        h.Expandedtext = "More <A HREF = www.example.com/e >extra link< / a > here.";
    });
    runModal(*form, [this](Temulatedform &f) {
        // The extra text is already in the document before the click on image2 expands the form.
        // The parts are set apart by an empty line, and the tags of real links are gone.
        EXPECT_EQ(doc(f).toPlainText(),
            "Instruction with <a href=\"www.example.com/i\">no link</a>\n\nBefore content link after.\n\nMore extra "
            "link here.\n\n");
        EXPECT_TRUE(isLinkLook(formatOf(f, "content link")));
        EXPECT_TRUE(isLinkLook(formatOf(f, "extra link")));
        // The link look changes colour and underline but not the size of the text.
        EXPECT_EQ(formatOf(f, "content link").font().pixelSize(), formatOf(f, "Before").font().pixelSize());
        for (const char *plain : { "Before", " after", "More", " here", "no link" }) {
            const QTextCharFormat format = formatOf(f, plain);
            EXPECT_FALSE(format.fontUnderline()) << plain;
            EXPECT_NE(format.foreground().color(), LinkColour) << plain;
        }
        EXPECT_EQ(formatOf(f, "Before").foreground().color(), PlainColour);

        // The text is written once: each link is there once, from where its
        // text begins, and opens its own target.
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_TRUE(waitForExpansion(f));
        const std::vector<QAccessibleInterface *> links = textLinks(f);
        ASSERT_EQ(links.size(), 2u);
        EXPECT_EQ(links[0]->text(QAccessible::Name), "content link");
        EXPECT_EQ(links[1]->text(QAccessible::Name), "extra link");
        for (QAccessibleInterface *link : links)
            link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Waits because the presses may take effect only once events are handled. It ends as soon
        // as two addresses are in, or gives up after two seconds.
        EXPECT_TRUE(QTest::qWaitFor([this] { return opened.size() >= 2; }, 2000));
    });
    EXPECT_EQ(opened, (std::vector<std::string> { "http://www.example.com/c", "http://www.example.com/e" }));
}

TEST_F(EmulLinks, WithoutHyperlinksEverythingShowsLiterally)
{
    const std::string content = "See <a href=\"www.example.com/c\">here</a>.";
    auto form = makeForm([&](TEmulatedHandOver &h) {
        h.Content = content;
        h.Footer = "Footer <a href=\"www.example.com/f\">link</a>";
        h.Options = {};
    });
    runModal(*form, [&](Temulatedform &f) {
        EXPECT_TRUE(doc(f).toPlainText().contains(QString::fromStdString(content)));
        // characterCount() includes the paragraph end that closes each QTextDocument, so the last
        // position is left out.
        for (int i = 0; i < doc(f).characterCount() - 1; ++i)
            EXPECT_FALSE(richtext::islinkformat(richtext::formatofchar(doc(f), i))) << i;
        EXPECT_TRUE(textLinks(f).empty());
        EXPECT_EQ(footerlabel(f)->text(), "Footer <a href=\"www.example.com/f\">link</a>");
        // With plain text the label shows the tag as typed. Left to detect the format itself,
        // QLabel could take it for rich text.
        EXPECT_EQ(footerlabel(f)->textFormat(), Qt::PlainText);
        EXPECT_TRUE(URLlabel(f)->text().isEmpty());
        EXPECT_TRUE(TFooter::of(URLlabel(f))->url().empty());

        // Clicks where the link would have been. The list checked after the dialog ends has to
        // stay empty.
        QTest::mouseClick(redit(f)->viewport(), Qt::LeftButton, {}, textPoint(f, "here"));
        QTest::mouseClick(footerlabel(f), Qt::LeftButton);
    });
    EXPECT_TRUE(opened.empty());
}

TEST_F(EmulLinks, HandCursorOverLinkTextOnly)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Content = "Plain words and <a href=\"www.example.com/c\">link text</a> then more plain words.";
        h.Footer = DemoFooter;
    });
    runModal(*form, [](Temulatedform &f) {
        QWidget *view = redit(f)->viewport();
        // A move to where the pointer already is reports nothing.
        QTest::mouseMove(Panel1(f), QPoint(1, 1));
        QTest::mouseMove(view, textPoint(f, "link text"));
        EXPECT_EQ(emulform::screencursor(), TCursor::crHandPoint);
        // Fatal, because the next line dereferences the pointer, which is null when no override is
        // set.
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);

        // Within the text view plain text gives crArrow, while crDefault is what is left once the
        // pointer is outside it.
        QTest::mouseMove(view, textPoint(f, "more plain"));
        EXPECT_EQ(emulform::screencursor(), TCursor::crArrow);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);

        // The text starts with the x of "link text", so the pointer is on the link's last but one
        // letter although most of the text searched for is plain.
        QTest::mouseMove(view, textPoint(f, "xt then"));
        EXPECT_EQ(emulform::screencursor(), TCursor::crHandPoint);

        // Leaving the text view ends the hand cursor; the footer link label
        // does as well, so that its own hand cursor shows.
        QTest::mouseMove(Panel2(f), QPoint(Panel2(f)->width() / 2, 2));
        EXPECT_EQ(emulform::screencursor(), TCursor::crDefault);
        // The move onto the panel has already brought the default back. Setting another cursor by
        // hand makes sure that it is the label that clears it.
        emulform::setscreencursor(TCursor::crArrow);
        QTest::mouseMove(URLlabel(f), QPoint(3, URLlabel(f)->height() / 2));
        EXPECT_EQ(emulform::screencursor(), TCursor::crDefault);

        // Destroying the form takes a cursor it set back.
        QTest::mouseMove(view, textPoint(f, "link text"));
        EXPECT_EQ(emulform::screencursor(), TCursor::crHandPoint);
    });
    // Ends the form while its hand cursor is still set. The check is the one in TearDown, which
    // expects no cursor to be left.
    form.reset();
}

// One click and what it should lead to. An empty opened list means that the press must open
// nothing.
struct ClickCase {
    const char *name;
    std::string content;
    const char *clickOn; // the text under the press
    Qt::MouseButton button;
    std::vector<std::string> opened;
};

// GoogleTest finds this by its parameter type and prints the case's name in place of the struct's
// raw bytes.
void PrintTo(const ClickCase &c, std::ostream *os)
{
    *os << c.name;
}

class EmulLinkClicks : public EmulLinks, public ::testing::WithParamInterface<ClickCase> { };

TEST_P(EmulLinkClicks, PressOpensTheFirstTargetOfTheRun)
{
    const ClickCase &c = GetParam();
    auto form = formWithContent(c.content);
    runModal(*form, [&](Temulatedform &f) {
        // All three mouse buttons go through this same line; the cases expect each of them to open
        // a link.
        QTest::mouseClick(redit(f)->viewport(), c.button, {}, textPoint(f, QString::fromLatin1(c.clickOn)));
        EXPECT_EQ(f.ModalResult(), 0) << "a link press does not end the dialog";
    });
    EXPECT_EQ(opened, c.opened);
}

// Two links with nothing between them form one run, "onetwo", and a press on the second opens the
// first one's target. A single blank separates them into two. "here" is found inside "there", so
// those presses land on the link's second letter.
const ClickCase clickCases[] = {
    { "left button", "Go <a href=\"www.example.com/a\">there</a> now.", "here", Qt::LeftButton,
        { "http://www.example.com/a" } },
    { "right button", "Go <a href=\"www.example.com/a\">there</a> now.", "here", Qt::RightButton,
        { "http://www.example.com/a" } },
    { "middle button", "Go <a href=\"https://example.org/m\">there</a> now.", "here", Qt::MiddleButton,
        { "https://example.org/m" } },
    { "plain text", "Go <a href=\"www.example.com/a\">there</a> now.", "now", Qt::LeftButton, {} },
    { "second of two adjacent links opens the first",
        "<a href=\"www.example.com/1\">one</a><a href=\"www.example.com/2\">two</a>.", "two", Qt::LeftButton,
        { "http://www.example.com/1" } },
    { "second of two separate links", "<a href=\"www.example.com/1\">one</a> <a href=\"www.example.com/2\">two</a>.",
        "two", Qt::LeftButton, { "http://www.example.com/2" } },
    { "mail address", "Write to <a href=\"mailto:help@example.com\">us</a>.", "us", Qt::LeftButton,
        { "mailto:help@example.com" } },
    { "local file refused", "Open <a href=\"file:///etc/passwd\">this file</a>.", "this", Qt::LeftButton, {} },
    { "program refused", "Run <a href=\"C:\\Windows\\notepad.exe\">this</a>.", "this", Qt::LeftButton, {} },
    { "bold tag stays text", "A <b>bold</b> word.", "bold", Qt::LeftButton, {} },
};

INSTANTIATE_TEST_SUITE_P(Cases, EmulLinkClicks, ::testing::ValuesIn(clickCases), CaseName());

TEST_F(EmulLinks, LinkInTheExtraTextOnceExpanded)
{
    // doOpenExpanded shows the extra text from the start, so the click needs no expansion first.
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Expandedtext = "Extra <a href=\"www.example.com/x\">extra link</a> text.";
        h.Options = { TOption::doHyperlinks, TOption::doOpenExpanded };
    });
    runModal(*form, [](Temulatedform &f) {
        QTest::mouseClick(redit(f)->viewport(), Qt::LeftButton, {}, textPoint(f, "extra link"));
    });
    EXPECT_EQ(opened, std::vector<std::string> { "http://www.example.com/x" });
}

TEST_F(EmulLinks, FooterLinkStandsTwoPixelsRightOfThePlainText)
{
    struct Case {
        const char *name;
        std::int32_t footericon;
    };
    for (const Case c : { Case { "no footer icon", -1 }, Case { "with footer icon", IconInformation } }) {
        // Both rounds share one fixture, so the address from the first would otherwise still be in
        // the list for the second.
        opened.clear();
        auto form = makeForm([&](TEmulatedHandOver &h) {
            h.Footer = DemoFooter;
            h.Footericon = c.footericon;
        });
        runModal(*form, [&](Temulatedform &f) {
            EXPECT_EQ(footerlabel(f)->text(), "This is footer text - ") << c.name;
            EXPECT_EQ(URLlabel(f)->text(), "Vennaby Software") << c.name;
            EXPECT_EQ(footerlabel(f)->textFormat(), Qt::PlainText);
            EXPECT_EQ(URLlabel(f)->textFormat(), Qt::PlainText);
            // The link text starts where it would in the footer laid out as one line, 2 pixels on.
            const int linkStart = xInLine(footerlabel(f)->font(), "This is footer text - Vennaby Software", 22);
            // 22 is the length of "This is footer text - ", so it is the index of the link's first
            // letter. With the plain label at x 10 and that letter 120 pixels into the line, the
            // link label has to stand at 132.
            EXPECT_EQ(URLlabel(f)->x(), footerlabel(f)->x() + linkStart + 2) << c.name;
            EXPECT_EQ(URLlabel(f)->y(), footerlabel(f)->y()) << c.name;
            EXPECT_TRUE(URLlabel(f)->isVisible());
            EXPECT_TRUE(URLlabel(f)->font().underline());
            EXPECT_EQ(URLlabel(f)->palette().color(QPalette::WindowText), LinkColour);
            EXPECT_EQ(URLlabel(f)->cursor().shape(), Qt::PointingHandCursor);
            // The label keeps the target as it was written. The scheme is added on the way to the
            // opener, which the check after the dialog shows.
            EXPECT_EQ(TFooter::of(URLlabel(f))->url(), "www.example.com/vennaby");

            QTest::mouseClick(URLlabel(f), Qt::LeftButton, {}, QPoint(3, URLlabel(f)->height() / 2));
            EXPECT_EQ(f.ModalResult(), 0);
        });
        EXPECT_EQ(opened, std::vector<std::string> { DemoAddress }) << c.name;
    }
}

TEST_F(EmulLinks, FooterLabelsNeverInterpretMarkup)
{
    struct Case {
        const char *name;
        const char *footer;
        const char *plain;
        const char *link;
        const char *url;
    };
    // A tag or a bare "<" ahead of the anchor leaves the whole footer plain, with no link. With
    // two anchors the link label takes everything from the first link text to the last, "one or
    // two", and keeps the first target. Entities such as &amp; show as typed.
    const Case cases[] = {
        { "a tag before the link: no link", "<b>Note</b> <a href=\"www.example.com/f\">x</a>",
            "<b>Note</b> <a href=\"www.example.com/f\">x</a>", "", "" },
        { "two anchors, one target", "See <a href=www.example.com/1>one</a> or <a href=www.example.com/2>two</a>",
            "See ", "one or two", "www.example.com/1" },
        { "a comparison before the link", "If a < b then <a href=www.example.com/f>this</a>",
            "If a < b then <a href=www.example.com/f>this</a>", "", "" },
        { "entities are not decoded", "Fish &amp; chips <a href=www.example.com/f>&lt;menu&gt;</a>",
            "Fish &amp; chips ", "&lt;menu&gt;", "www.example.com/f" },
    };
    for (const Case &c : cases) {
        auto form = makeForm([&](TEmulatedHandOver &h) { h.Footer = c.footer; });
        runModal(*form, [&](Temulatedform &f) {
            EXPECT_EQ(footerlabel(f)->text(), QString::fromLatin1(c.plain)) << c.name;
            EXPECT_EQ(URLlabel(f)->text(), QString::fromLatin1(c.link)) << c.name;
            EXPECT_EQ(TFooter::of(URLlabel(f))->url(), c.url) << c.name;
            EXPECT_EQ(footerlabel(f)->textFormat(), Qt::PlainText) << c.name;
            EXPECT_EQ(URLlabel(f)->textFormat(), Qt::PlainText) << c.name;
        });
    }
}

// Each dialog keeps its own footer link: another dialog made while one is
// open (a host may open one from a handler, or show two at once) takes
// nothing from it.
TEST_F(EmulLinks, FooterLinkOpensWhileAnotherDialogIsMade)
{
    auto form = makeForm([](TEmulatedHandOver &h) { h.Footer = DemoFooter; });
    runModal(*form, [](Temulatedform &f) {
        // Stays alive during the click, so two forms exist at once. Its footer has no link, so if
        // the target were shared between forms, making it would leave nothing for the click to
        // open.
        auto other = makeForm([](TEmulatedHandOver &h) { h.Footer = "No link here"; });
        QTest::mouseClick(URLlabel(f), Qt::LeftButton, {}, QPoint(3, URLlabel(f)->height() / 2));
    });
    EXPECT_EQ(opened, std::vector<std::string> { DemoAddress });
}

TEST_F(EmulLinks, FooterTargetThatTheOpenerRefusesOpensNothing)
{
    auto form = makeForm([](TEmulatedHandOver &h) { h.Footer = "Footer <a href=\"file:///etc/passwd\">open</a>"; });
    runModal(*form, [](Temulatedform &f) {
        // The link is still shown as one. The refusal comes with the press, and before the
        // recording opener, which never sees the address.
        EXPECT_EQ(URLlabel(f)->text(), "open");
        QTest::mouseClick(URLlabel(f), Qt::LeftButton, {}, QPoint(3, URLlabel(f)->height() / 2));
    });
    EXPECT_TRUE(opened.empty());
}

TEST_F(EmulLinks, TextViewNeverKeepsTheFocus)
{
    auto form = makeForm([](TEmulatedHandOver &h) { h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel }; });
    runModal(*form, [](Temulatedform &f) {
        redit(f)->setFocus();
        // Lets the form react to the focus it was given, in case it passes it on through the event
        // queue.
        QCoreApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), redit(f));
        // The focus has to stay within the form; merely losing it is not enough.
        EXPECT_EQ(QApplication::focusWidget()->window(), &f);
    });
}

// Goes through TTaskDialog with its options left as they are, so it also shows that links work
// without setting doHyperlinks.
TEST_F(EmulLinks, DemoDefaultTextsReachTheOpenerThroughTheComponent)
{
    TTaskDialog d;
    d.Instruction = "This is the main instruction";
    d.Content = DemoContent;
    d.Footer = DemoFooter;
    ModalDriver driver;
    // Execute() does not return while the dialog is open, so the clicks are registered beforehand.
    // The first function tells when the form is ready, the second does the work.
    driver.step([] { return runningForm() && isUp(*runningForm()); },
        [] {
            Temulatedform &f = *runningForm();
            // DemoContent holds a backslash and the letter n as two characters. In the text view
            // they have become a real line break, and the link's tag has gone.
            EXPECT_TRUE(doc(f).toPlainText().contains("with a URL and a forced line break. \nright here."));
            EXPECT_TRUE(isLinkLook(formatOf(f, "URL")));
            EXPECT_EQ(URLlabel(f)->text(), "Vennaby Software");
            QTest::mouseClick(redit(f)->viewport(), Qt::LeftButton, {}, textPoint(f, "URL"));
            QTest::mouseClick(URLlabel(f), Qt::LeftButton, {}, QPoint(3, URLlabel(f)->height() / 2));
            f.close();
        });
    // Closing the form without pressing a button is expected to give 2.
    EXPECT_EQ(d.Execute(), 2);
    // The checks inside the step count only if it ran, which this confirms.
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(opened, (std::vector<std::string> { DemoAddress, DemoAddress }));
}
