// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated dialog at its edges: many push buttons, a long footer and a
// long check box caption all stay inside the window, apart and usable, and a
// word wider than the text breaks at the text's edge.
#include "emulform/support/emulfixture.h"
#include "support/casename.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A widget's rectangle in the form's client coordinates.
QRect inForm(QWidget &form, const QWidget &w)
{
    // mapTo adds up the offsets of the panels between w and the form. Plain geometry() is relative
    // to the parent, so controls on different panels could not be compared by it. The form must be
    // an ancestor of w.
    return { w.mapTo(&form, QPoint(0, 0)), w.size() };
}

// Gives h the button values 0 to count - 1, so a count of 4 sets the values 0, 1, 2 and 3. A count
// above MsgDlgBtnCount would cast numbers that name no button.
void commonButtons(TEmulatedHandOver &h, int count)
{
    // Whatever set the hand-over came with is dropped first, so that count alone decides how many
    // buttons there are.
    h.CommonButtons = {};
    for (int n = 0; n < count; ++n)
        h.CommonButtons += static_cast<TMsgDlgBtn>(n);
}

// The link comes last, so wrapping has to find a place for it after several lines of plain text.
// Its address has no scheme, which the click test relies on.
const char *const LongFooter
    = "This footer goes on and on about what the dialog means, where to read more about it and whom to ask "
      "when something is unclear, long enough to need several lines - <a href=\"www.example.com/help\">Help "
      "and support</a>";
const char *const LongCaption = "Do not ask me this question again, not today, not tomorrow and never after";

class EmulEdges : public EmulFormTest {
protected:
    // Addresses handed to the opener are collected in a list instead of going to a browser, so
    // that a test can compare exactly what a click asked for.
    EmulEdges()
    {
        platform.urlOpener = [this](const std::string &address) { opened.push_back(address); };
    }
    // Googletest builds a new fixture for each test, so the list starts empty there. A test that
    // loops over several forms has to clear it itself.
    std::vector<std::string> opened;
};

// Runs one form per case and checks the geometry while it is open: the controls lie inside the
// window, no two overlap, the buttons read in order and fill the expected number of rows.
TEST_F(EmulEdges, LowerAreaControlsLieInsideTheWindowApartInReadingOrder)
{
    struct Case {
        const char *name;
        Configure configure;
        // Compared with the number of different y positions among the buttons, so buttons of one
        // row must share exactly the same y.
        int rows; // of push buttons
    };
    const Case cases[] = {
        { "one button", [](TEmulatedHandOver &) {}, 1 },
        { "four buttons", [](TEmulatedHandOver &h) { commonButtons(h, 4); }, 1 },
        { "seven buttons and extra text",
            [](TEmulatedHandOver &h) {
                commonButtons(h, 7);
                h.Expandedtext = "More about it.";
            },
            1 },
        { "ten buttons and a check box",
            [](TEmulatedHandOver &h) {
                commonButtons(h, 10);
                h.Verificationtext = "Do not ask me again";
            },
            2 },
        { "every common button, a custom one, extra text and a check box",
            [](TEmulatedHandOver &h) {
                commonButtons(h, MsgDlgBtnCount);
                addCustom(h, "Custom");
                h.Expandedtext = "More about it.";
                h.Verificationtext = "Do not ask me again";
                h.Footer = "Footer <a href=\"www.example.com/f\">link</a>";
            },
            2 },
        { "long footer", [](TEmulatedHandOver &h) { h.Footer = LongFooter; }, 1 },
        { "long check box caption beside two buttons",
            [](TEmulatedHandOver &h) {
                commonButtons(h, 2);
                h.Expandedtext = "More about it.";
                h.Verificationtext = LongCaption;
            },
            1 },
        { "very long captions",
            [](TEmulatedHandOver &h) {
                // Three captions of 40 wide letters do not go into one row, yet two rows are
                // expected, so two of the buttons have to share one.
                addCustom(h, std::string(40, 'w'));
                addCustom(h, std::string(40, 'v'));
                addCustom(h, std::string(40, 'u'));
            },
            2 },
        { "a caption wider than the screen",
            [](TEmulatedHandOver &h) {
                // The window may not outgrow the screen and the button must lie inside the window,
                // so this case passes only if the button is made narrower than its caption asks
                // for.
                addCustom(h, std::string(200, 'w'));
                addCustom(h, "Short");
            },
            2 },
    };
    // The available geometry leaves out what the desktop reserves, such as a task bar, so it can
    // be narrower than the full screen.
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    for (const Case &c : cases) {
        // A second hand-over filled by the same function tells the checks below which optional
        // texts the case set. It is not the one the form runs with.
        TEmulatedHandOver given;
        c.configure(given);
        auto form = makeForm(c.configure);
        runModal(*form, [&](Temulatedform &f) {
            // Width() is the outer width with the nominal frame, 380 for a client width of 374, so
            // the frame has to fit on the screen too.
            EXPECT_LE(f.Width(), screenWidth) << c.name;
            const QRect window = f.rect();
            std::vector<QWidget *> controls;
            std::vector<QPushButton *> row;
            // Buttons are numbered from 1 without gaps and buttonAt gives null after the last one,
            // which ends the loop. Entry 1 therefore becomes row[0].
            for (int i = 1; buttonAt(f, i); ++i)
                row.push_back(buttonAt(f, i));
            controls.insert(controls.end(), row.begin(), row.end());
            // With extra text the chevron is required to be visible. Its label joins the list only
            // if it is shown and has text, because an empty label may lie anywhere.
            if (!given.Expandedtext.empty())
                controls.push_back(image2(f));
            if (lesslabel(f)->isVisible() && !lesslabel(f)->text().isEmpty())
                controls.push_back(lesslabel(f));
            if (verifybox(f))
                controls.push_back(verifybox(f));

            for (QWidget *w : controls) {
                EXPECT_TRUE(w->isVisible()) << c.name << ": " << w->objectName().toStdString();
                EXPECT_TRUE(window.contains(inForm(f, *w)))
                    << c.name << ": " << w->objectName().toStdString() << " outside the window";
                // The lower area's controls stay above its separator.
                if (Bevel1(f)->isVisible()) {
                    // Both values are in parent coordinates, so this needs the control and the
                    // separator on the same panel. QRect::bottom() is y + height - 1, the last row
                    // of pixels the control covers.
                    EXPECT_LE(w->geometry().bottom(), Bevel1(f)->y())
                        << c.name << ": " << w->objectName().toStdString();
                }
            }
            // Starting b at a + 1 takes each pair once and keeps a control from being compared
            // with itself.
            for (std::size_t a = 0; a < controls.size(); ++a)
                for (std::size_t b = a + 1; b < controls.size(); ++b)
                    EXPECT_FALSE(inForm(f, *controls[a]).intersects(inForm(f, *controls[b])))
                        << c.name << ": " << controls[a]->objectName().toStdString() << " overlaps "
                        << controls[b]->objectName().toStdString();

            // Read from the top left, the buttons come in the order of one
            // row: the last entry first, entry 1 at the bottom right.
            std::vector<QPushButton *> reading = row;
            // Sorts by y first and by x within the same y, which gives the order in which the eye
            // meets the buttons.
            std::sort(reading.begin(), reading.end(),
                [](QPushButton *l, QPushButton *r) { return l->y() != r->y() ? l->y() < r->y() : l->x() < r->x(); });
            EXPECT_TRUE(std::equal(reading.begin(), reading.end(), row.rbegin(), row.rend())) << c.name;
            std::vector<int> tops;
            for (QPushButton *button : row)
                tops.push_back(button->y());
            // std::unique drops only neighbouring duplicates, hence the sort. Tops of 11, 44 and
            // 11 become 11, 11, 44 and leave 2 distinct values, that is two rows.
            std::sort(tops.begin(), tops.end());
            EXPECT_EQ(std::unique(tops.begin(), tops.end()) - tops.begin(), c.rows) << c.name;

            // The footer and its link lie inside the window, below the separator.
            if (!given.Footer.empty()) {
                for (QLabel *label : { footerlabel(f), URLlabel(f) }) {
                    EXPECT_TRUE(window.contains(inForm(f, *label)))
                        << c.name << ": " << label->objectName().toStdString() << " outside the window";
                    // A label's geometry is in the coordinates of its panel, so it is held against
                    // the panel's own rect, which starts at 0, 0. A label cut off by the panel
                    // would fail here even if the window were large enough.
                    EXPECT_TRUE(Panel2(f)->rect().contains(label->geometry()))
                        << c.name << ": " << label->objectName().toStdString();
                    EXPECT_GE(label->y(), Bevel1(f)->geometry().bottom()) << c.name;
                }
            }
        });
    }
}

// A caption that font draws lo to hi pixels wide, of words and then of
// narrower and narrower letters; empty when none comes out so.
std::string captionOfWidth(const QFont &font, int lo, int hi)
{
    const QFontMetrics metrics(font);
    const auto width
        = [&metrics](const std::string &text) { return metrics.horizontalAdvance(QString::fromStdString(text)); };
    std::string caption = "Keep";
    for (const char *piece : { " a copy", "w", "n", "i" })
        while (width(caption + piece) <= hi)
            caption += piece;
    return width(caption) >= lo ? caption : std::string();
}

struct RowEdgeCase {
    const char *name;
    Qt::LayoutDirection direction;
    int lo; // the room the row leaves at the left (mirrored: at the right) by the design's numbers
    int hi;
    bool widens;
};

class EmulRowEdge : public EmulFormTest, public ::testing::WithParamInterface<RowEdgeCase> { };

void PrintTo(const RowEdgeCase &c, std::ostream *out)
{
    *out << c.name;
}

TEST_P(EmulRowEdge, ARowThatFitsLeavesTheWindowAloneOneThatDoesNotWidensIt)
{
    // "A", "B" and a long caption in the 530-pixel window (524 inside): the
    // row takes three gaps of 12, 68 each for the short ones and the long
    // one's caption + 14, so the long caption's width decides where "A" is.
    const RowEdgeCase &c = GetParam();
    const LayoutDirectionScope direction(c.direction);
    const std::string longCaption = captionOfWidth(makeForm()->font(), 524 - 186 - c.hi, 524 - 186 - c.lo);
    ASSERT_FALSE(longCaption.empty());
    auto form = makeForm([&](TEmulatedHandOver &h) {
        h.Content = "";
        addCustom(h, "A");
        addCustom(h, "B");
        addCustom(h, longCaption);
    });
    runModal(*form, [&](Temulatedform &f) {
        QPushButton *a = buttonAt(f, 3);
        QPushButton *last = buttonAt(f, 1);
        ASSERT_TRUE(a && last);
        ASSERT_EQ(a->text(), "A");
        const int room = 524 - (3 * 12 + 68 + 68 + QFontMetrics(last->font()).horizontalAdvance(last->text()) + 14);
        ASSERT_GE(room, c.lo);
        ASSERT_LE(room, c.hi);
        // Widened, the row keeps 12 at its far end, as at its near one.
        const int width = c.widens ? 530 + 12 - room : 530;
        const int inside = width - 6;
        EXPECT_EQ(f.Width(), width);
        const int farEnd = c.widens ? 12 : room;
        if (c.direction == Qt::LeftToRight) {
            EXPECT_EQ(a->geometry(), QRect(farEnd, 11, 68, 25));
            EXPECT_EQ(last->geometry().right() + 1, inside - 12);
        } else {
            EXPECT_EQ(a->geometry(), QRect(inside - farEnd - 68, 11, 68, 25));
            EXPECT_EQ(last->x(), 12);
        }
    });
}

const RowEdgeCase rowEdgeCases[] = {
    { "1 to 11 pixels left", Qt::LeftToRight, 1, 11, false },
    { "1 to 11 pixels left, mirrored", Qt::RightToLeft, 1, 11, false },
    { "1 to 11 pixels past the edge", Qt::LeftToRight, -11, -1, true },
    { "1 to 11 pixels past the edge, mirrored", Qt::RightToLeft, -11, -1, true },
};

INSTANTIATE_TEST_SUITE_P(Rooms, EmulRowEdge, ::testing::ValuesIn(rowEdgeCases), CaseName());

TEST_F(EmulEdges, LongFooterWrapsAndItsLinkStaysClickable)
{
    struct Case {
        const char *name;
        std::int32_t footericon;
    };
    // A footer icon takes room on the left and so leaves shorter lines, which is why wrapping is
    // tried with and without one.
    for (const Case c : { Case { "no footer icon", -1 }, Case { "with footer icon", IconWarning } }) {
        // The fixture outlives both cases. Without this the second comparison would also see the
        // first case's address.
        opened.clear();
        auto form = makeForm([&](TEmulatedHandOver &h) {
            h.Footer = LongFooter;
            h.Footericon = c.footericon;
        });
        runModal(*form, [&](Temulatedform &f) {
            QLabel *plain = footerlabel(f);
            QLabel *link = URLlabel(f);
            EXPECT_EQ(link->text(), "Help and support") << c.name;
            // The wrapped lines are separated by line breaks in the label's text itself.
            EXPECT_TRUE(plain->text().contains(QLatin1Char('\n'))) << c.name;
            const int lineSpacing = QFontMetrics(plain->font()).lineSpacing();
            EXPECT_GE(plain->height(), 2 * lineSpacing) << c.name;
            // The lower area grows by the footer's extra lines, the link's included.
            const int linkLine = (link->y() - plain->y()) / lineSpacing;
            // 78 is the lower area's height with a footer of one line. If the link lies 32 below
            // the footer's top at a line spacing of 16, linkLine is 2 and the panel must be 78 +
            // 32 = 110 high.
            EXPECT_EQ(Panel2(f)->height(), 78 + linkLine * lineSpacing) << c.name;
            EXPECT_LE(link->geometry().bottom(), Panel2(f)->height()) << c.name;
            EXPECT_LE(inForm(f, *link).right(), f.rect().right()) << c.name;
            EXPECT_LE(inForm(f, *plain).right(), f.rect().right()) << c.name;
            // The link starts on the plain text's last line or the next one.
            EXPECT_GE(link->y(), plain->y() + plain->height() - lineSpacing) << c.name;
            // Clicks close to the left edge at half height, where the link's first letter is.
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, link->height() / 2));
        });
        EXPECT_EQ(opened, std::vector<std::string> { "http://www.example.com/help" }) << c.name;
    }
}

TEST_F(EmulEdges, LongFooterWithoutLinkWrapsInTheWindow)
{
    // With hyperlinks off the footer is plain text from the start, and it has to wrap just as one
    // in which no link is found.
    for (bool hyperlinks : { true, false }) {
        auto form = makeForm([&](TEmulatedHandOver &h) {
            h.Footer = std::string(30, ' ')
                + "A footer without a link that is much too long for one line of the "
                  "dialog, so that it has to wrap at least once or twice.";
            if (!hyperlinks)
                h.Options -= TOption::doHyperlinks;
        });
        runModal(*form, [&](Temulatedform &f) {
            QLabel *plain = footerlabel(f);
            const int lineSpacing = QFontMetrics(plain->font()).lineSpacing();
            EXPECT_GE(plain->height(), 2 * lineSpacing) << hyperlinks;
            // One line of footer belongs to the 78, so the panel grows by what the label has
            // beyond one font height. A label 48 high in a font 16 high gives 78 + 32 = 110.
            EXPECT_EQ(Panel2(f)->height(), 78 + plain->height() - QFontMetrics(plain->font()).height()) << hyperlinks;
            EXPECT_TRUE(f.rect().contains(inForm(f, *plain))) << hyperlinks;
        });
    }
}

TEST_F(EmulEdges, LongCheckBoxCaptionEndsInAnEllipsisWithTheFullTextForAssistiveTechnology)
{
    struct Case {
        const char *name;
        Configure configure;
    };
    const Case cases[] = {
        { "beside two buttons", [](TEmulatedHandOver &h) { commonButtons(h, 2); } },
        { "beside command links",
            [](TEmulatedHandOver &h) {
                h.Options += TOption::doCommandLinks;
                commonButtons(h, 2);
            } },
    };
    // The caption is doubled so that it is too long for the window in both cases.
    const QString full = QString::fromLatin1(LongCaption) + QString::fromLatin1(LongCaption);
    for (const Case &c : cases) {
        auto form = makeForm([&](TEmulatedHandOver &h) {
            c.configure(h);
            h.Verificationtext = full.toStdString();
        });
        runModal(*form, [&](Temulatedform &f) {
            QCheckBox *box = verifybox(f);
            // An ASSERT leaves only this lambda, not the test. It is needed because the lines
            // below use the pointer.
            ASSERT_TRUE(box);
            // The ellipsis is the single character U+2026, not three dots, so chopped(1) below
            // removes exactly that and leaves the caption's start.
            EXPECT_TRUE(box->text().endsWith(QChar(0x2026))) << c.name << ": " << box->text().toStdString();
            // The caption's start, never a different text.
            EXPECT_TRUE(full.startsWith(box->text().chopped(1))) << c.name;
            EXPECT_EQ(box->toolTip(), full) << c.name;
            EXPECT_EQ(box->accessibleName(), full) << c.name;
            EXPECT_TRUE(f.rect().contains(inForm(f, *box))) << c.name;
            // The shown caption fits the box beside its indicator.
            EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()) + 20, box->width()) << c.name;
        });
    }
    // A caption that fits keeps its text and gets no tooltip.
    auto form = makeForm([](TEmulatedHandOver &h) { h.Verificationtext = "Remember"; });
    // The counterpart: a tooltip that repeats a fully shown caption would be of no use, so there
    // must be none.
    runModal(*form, [](Temulatedform &f) {
        EXPECT_EQ(verifybox(f)->text(), "Remember");
        EXPECT_TRUE(verifybox(f)->toolTip().isEmpty());
    });
}

// A word wider than the text view, alone on its lines, each line as full of
// its letters as the line holds, in a text shorter or taller than the screen
// (which gives the text view a scroll bar and narrows its lines).
TEST_F(EmulEdges, AWordWiderThanTheTextBreaksAtTheEdgeOfTheText)
{
    for (const int letters : { 2000, 30000 }) {
        auto form = makeForm([&](TEmulatedHandOver &h) { h.Content = "Start " + std::string(letters, 'x') + " end"; });
        runModal(*form, [&](Temulatedform &f) {
            QTextEdit &edit = *redit(f);
            EXPECT_EQ(edit.verticalScrollBar()->isVisible(), letters > 2000);
            QTextDocument &document = *edit.document();
            const qreal lineWidth = edit.lineWrapColumnOrWidth() - 2 * document.documentMargin();
            const QTextBlock block = document.findBlock(document.toPlainText().indexOf(QStringLiteral("Start")));
            ASSERT_TRUE(block.isValid()) << letters;
            QTextCursor at(&document);
            at.setPosition(block.position() + 6);
            const qreal x = QFontMetricsF(at.charFormat().font()).horizontalAdvance(QLatin1Char('x'));
            // As many letters as fit in the line, each of the same width.
            const int full = static_cast<int>(lineWidth / x);

            const QTextLayout &layout = *block.layout();
            std::vector<QString> lines;
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                EXPECT_LE(line.naturalTextWidth(), lineWidth) << letters << ": line " << i;
                lines.push_back(block.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
            }
            ASSERT_GT(lines.size(), 2u) << letters;
            EXPECT_EQ(lines.front(), QStringLiteral("Start ")) << letters;
            // Every line of the word but its last is full; what is left of it
            // ends the text, with the last word on its line or the next.
            const std::size_t fullLines = static_cast<std::size_t>(letters / full);
            ASSERT_GE(lines.size(), 1 + fullLines) << letters;
            for (std::size_t i = 1; i <= fullLines; ++i)
                EXPECT_EQ(lines[i].trimmed(), QString(full, QLatin1Char('x'))) << letters << ": line " << i;
            QString rest;
            for (std::size_t i = 1 + fullLines; i < lines.size(); ++i)
                rest += lines[i];
            EXPECT_LE(lines.size(), 3 + fullLines) << letters;
            EXPECT_EQ(rest.trimmed(), (QString(letters % full, QLatin1Char('x')) + QStringLiteral(" end")).trimmed())
                << letters;
        });
    }
}

} // namespace
