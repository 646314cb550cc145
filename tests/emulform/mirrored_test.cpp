// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// A right-to-left application sees the emulated dialog mirrored: every
// control and every part the panels draw stands at the mirror image of its
// left-to-right place, in a window of the same size, and the mouse finds the
// links and the text links where they show.
#include "emulform/support/emulfixture.h"
#include "support/casename.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <map>
#include <string>
#include <vector>

namespace {

// Where the parts of a shown dialog stand.
struct Placement {
    QSize client;
    QSize window;
    // Every named control of the two panels, in its panel's coordinates, and
    // the width of that panel.
    std::map<QString, QRect> controls;
    std::map<QString, int> panelWidths;
    std::vector<QRect> links;
    QRect footerIcon;
    // The first line of the text, in the text view's document, and the
    // document's width.
    QRectF firstLine;
    qreal textWidth = 0;
    bool linkbar = false;
    // How far each line of the footer's text stays from the footer label's
    // left and right edges.
    std::vector<std::pair<int, int>> footerMargins;
    int footerSpace = 0;
};

// The blank columns left and right of each line's text in a label.
std::vector<std::pair<int, int>> lineMargins(QLabel &label)
{
    QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    const int spacing = QFontMetrics(label.font()).lineSpacing();
    std::vector<std::pair<int, int>> margins;
    for (int top = 0; top + spacing <= image.height(); top += spacing) {
        int left = image.width();
        int right = -1;
        for (int y = top; y < top + spacing; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        if (right >= 0)
            margins.emplace_back(left, image.width() - 1 - right);
    }
    return margins;
}

Placement placement(Temulatedform &f)
{
    Placement p;
    p.client = QSize(f.ClientWidth(), f.ClientHeight());
    p.window = QSize(f.Width(), f.Height());
    for (QWidget *panel : { static_cast<QWidget *>(Panel1(f)), static_cast<QWidget *>(Panel2(f)) }) {
        p.controls[panel->objectName()] = panel->geometry();
        for (QWidget *control : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->objectName().isEmpty())
                continue;
            p.controls[control->objectName()] = control->geometry();
            p.panelWidths[control->objectName()] = panel->width();
        }
    }
    for (int i = 1; findLink(f, i); ++i)
        p.links.push_back(linkRect(f, i));
    p.footerIcon = footerIconRect(f);
    const QTextDocument &document = *redit(f)->document();
    const QTextBlock first = document.firstBlock();
    p.firstLine = first.layout()->lineAt(0).naturalTextRect().translated(
        document.documentLayout()->blockBoundingRect(first).topLeft());
    p.textWidth = document.textWidth();
    p.linkbar = f.findChild<QScrollBar *>(QStringLiteral("linkbar")) != nullptr;
    if (footerlabel(f)->isVisible())
        p.footerMargins = lineMargins(*footerlabel(f));
    p.footerSpace = QFontMetrics(footerlabel(f)->font()).horizontalAdvance(QLatin1Char(' '));
    return p;
}

QRect mirrored(const QRect &r, int width)
{
    return QRect(width - r.x() - r.width(), r.y(), r.width(), r.height());
}

struct MirrorCase {
    const char *name;
    Configure configure;
    bool expand; // the user expands the dialog once it shows
};

const MirrorCase mirrorCases[] = {
    { "push buttons and a check box",
        [](TEmulatedHandOver &h) {
            h.Icon = IconWarning;
            h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel };
            addCustom(h, "Save &as...");
            h.Verificationtext = "Do not ask me again";
        },
        false },
    { "rows of push buttons",
        [](TEmulatedHandOver &h) {
            h.Icon = IconQuestion;
            for (int i = 1; i <= 9; ++i)
                addCustom(h, "A rather long caption number " + std::to_string(i));
        },
        false },
    { "command links",
        [](TEmulatedHandOver &h) {
            h.Icon = IconInformation;
            h.Options = { TOption::doCommandLinks, TOption::doHyperlinks };
            addCustom(h, "Save\nKeeps the changes in the same file.");
            addCustom(h, "Save as\nWrites a new file and leaves this one as it was.");
            addCustom(h, "Don't save");
            h.Verificationtext = "Do not ask me again";
        },
        false },
    { "command links that scroll",
        [](TEmulatedHandOver &h) {
            h.Options = { TOption::doCommandLinks, TOption::doHyperlinks };
            for (int i = 1; i <= 30; ++i)
                addCustom(h, "Link " + std::to_string(i));
        },
        false },
    { "progress and radio buttons",
        [](TEmulatedHandOver &h) {
            h.Icon = IconShield;
            h.Options = { TOption::doProgressBar, TOption::doHyperlinks };
            h.CommonButtons = { TMsgDlgBtn::mbCancel };
            addRadio(h, "Keep a copy");
            addRadio(h, "Overwrite");
            addRadio(h, "Ask every time");
        },
        false },
    { "footer with an icon and a link",
        [](TEmulatedHandOver &h) {
            h.Icon = IconError;
            h.Footericon = IconInformation;
            h.Footer = "Backups are kept for thirty days, and older ones are removed every night by the "
                       "cleaner - <a href=\"http://example.com/backups\">read about backups</a>";
            h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
        },
        false },
    { "command links with a footer only",
        [](TEmulatedHandOver &h) {
            h.Options = { TOption::doCommandLinks, TOption::doHyperlinks };
            h.Footericon = IconShield;
            h.Footer = "Needs the administrator's rights";
            addCustom(h, "Install for everyone");
            addCustom(h, "Install for me");
        },
        false },
    { "expanded by the user",
        [](TEmulatedHandOver &h) {
            h.Icon = IconQuestion;
            h.Expandedtext = "The file is kept in the documents folder.\nA copy is made every ten minutes.";
            h.Footer = "Backups are kept for thirty days.";
            h.Footericon = IconWarning;
            h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
        },
        true },
    { "expanded from the start, with a check box",
        [](TEmulatedHandOver &h) {
            h.Options = { TOption::doHyperlinks, TOption::doOpenExpanded };
            h.Expandedtext = "The file is kept in the documents folder.";
            h.Verificationtext = "Always do this";
            h.CommonButtons = { TMsgDlgBtn::mbOK };
        },
        false },
};

class Mirrored : public EmulFormTest, public ::testing::WithParamInterface<MirrorCase> {
protected:
    Placement shown(Qt::LayoutDirection direction)
    {
        const MirrorCase &c = GetParam();
        const LayoutDirectionScope scope(direction);
        auto form = makeForm(c.configure);
        Placement p;
        runModal(*form, [&](Temulatedform &f) {
            if (c.expand) {
                QTest::mouseClick(image2(f), Qt::LeftButton);
                ASSERT_TRUE(waitForExpansion(f));
                EXPECT_FALSE(isCollapsed(f));
            }
            p = placement(f);
        });
        return p;
    }
};

TEST_P(Mirrored, EveryPartStandsAtTheMirrorImageOfItsPlace)
{
    const Placement ltr = shown(Qt::LeftToRight);
    const Placement rtl = shown(Qt::RightToLeft);

    EXPECT_EQ(rtl.window, ltr.window);
    EXPECT_EQ(rtl.client, ltr.client);
    ASSERT_EQ(rtl.controls.size(), ltr.controls.size());
    for (const auto &[name, place] : ltr.controls) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(rtl.controls.count(name), 1u);
        if (name == QLatin1String("Panel1") || name == QLatin1String("Panel2"))
            EXPECT_EQ(rtl.controls.at(name), place); // the panels span the window
        else
            EXPECT_EQ(rtl.controls.at(name), mirrored(place, ltr.panelWidths.at(name)));
    }
    const int width = ltr.client.width();
    ASSERT_EQ(rtl.links.size(), ltr.links.size());
    for (std::size_t i = 0; i < ltr.links.size(); ++i)
        EXPECT_EQ(rtl.links[i], mirrored(ltr.links[i], width)) << "link " << i + 1;
    EXPECT_EQ(rtl.footerIcon, ltr.footerIcon.isNull() ? QRect() : mirrored(ltr.footerIcon, width));
    EXPECT_EQ(rtl.linkbar, ltr.linkbar);

    // The text stands at the right: its first line where the left-to-right
    // one would show in a mirror.
    EXPECT_EQ(rtl.textWidth, ltr.textWidth);
    EXPECT_NEAR(rtl.firstLine.left(), ltr.textWidth - ltr.firstLine.right(), 1.0);
    EXPECT_NEAR(rtl.firstLine.width(), ltr.firstLine.width(), 1.0);
    EXPECT_EQ(rtl.firstLine.top(), ltr.firstLine.top());
    // So does every line of the footer: each ends at the right as it begins
    // at the left, give or take the space a line may keep at its end (and
    // the bearing of the glyph before it).
    ASSERT_EQ(rtl.footerMargins.size(), ltr.footerMargins.size());
    for (std::size_t i = 0; i < ltr.footerMargins.size(); ++i)
        EXPECT_LE(rtl.footerMargins[i].second, ltr.footerMargins[i].first + 2 * rtl.footerSpace)
            << "footer line " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Layouts, Mirrored, ::testing::ValuesIn(mirrorCases), CaseName());

class MirroredLinks : public EmulFormTest {
protected:
    static void links(TEmulatedHandOver &h)
    {
        h.Icon = IconInformation;
        h.Options = { TOption::doCommandLinks, TOption::doHyperlinks };
        addCustom(h, "Save");
        addCustom(h, "Save as");
        addCustom(h, "Don't save");
    }
};

// The arrow's place in a link box, left to right.
QRect arrowIn(const QRect &box)
{
    return QRect(box.left() + 8, box.top() + 14, 18, 18);
}

TEST_F(MirroredLinks, TheArrowIsTheMirrorImageAndPointsLeft)
{
    QImage pictures[2];
    QRect boxes[2];
    const Qt::LayoutDirection directions[2] = { Qt::LeftToRight, Qt::RightToLeft };
    for (int d = 0; d < 2; ++d) {
        const LayoutDirectionScope scope(directions[d]);
        auto form = makeForm(links);
        runModal(*form, [&](Temulatedform &f) {
            boxes[d] = linkRect(f, 2);
            Panel1(f)->repaint();
            pictures[d] = Panel1(f)->grab().toImage().convertToFormat(QImage::Format_RGB32);
            pictures[d].setDevicePixelRatio(1);
        });
    }
    const int width = pictures[0].width();
    ASSERT_EQ(boxes[1], mirrored(boxes[0], width));
    const QImage ltrArrow = pictures[0].copy(arrowIn(boxes[0]));
    const QImage rtlArrow = pictures[1].copy(mirrored(arrowIn(boxes[0]), width));
    ASSERT_NE(ltrArrow.pixel(2, 9), ltrArrow.pixel(15, 9)) << "no arrow drawn";
    EXPECT_EQ(rtlArrow, ltrArrow.mirrored(true, false));
    // Its tip is at the left now: the middle row is coloured further left than the rows above and below.
    auto firstColoured = [&rtlArrow](int y) {
        for (int x = 0; x < rtlArrow.width(); ++x)
            if (QColor(rtlArrow.pixel(x, y)).green() > QColor(rtlArrow.pixel(x, y)).red() + 40)
                return x;
        return rtlArrow.width();
    };
    EXPECT_LT(firstColoured(9), firstColoured(3));
    EXPECT_LT(firstColoured(9), firstColoured(15));
}

// Link index shows the hot look: the grey outer box around the lighter inner one.
bool shownHot(Temulatedform &f, int index)
{
    const QImage image = Panel1(f)->grab().toImage();
    const QRect box = linkRect(f, index);
    const int y = box.center().y();
    if (QColor(image.pixel(box.left() + 1, y)) != QColor(200, 200, 200))
        return false;
    for (int x = box.left(); x <= box.right(); ++x)
        if (QColor(image.pixel(x, y)) == QColor(250, 250, 250))
            return true;
    return false;
}

TEST_F(MirroredLinks, AClickOnAMirroredLinkChoosesIt)
{
    QRect ltrBox;
    {
        auto form = makeForm(links);
        runModal(*form, [&](Temulatedform &f) { ltrBox = linkRect(f, 2); });
    }
    const LayoutDirectionScope scope(Qt::RightToLeft);
    auto form = makeForm(links);
    const int result = runModal(*form, [&](Temulatedform &f) {
        // Near the end of the second link, which a mirror shows at the left.
        const QPoint ltrPoint(ltrBox.right() - 3, ltrBox.center().y());
        const QPoint point(Panel1(f)->width() - 1 - ltrPoint.x(), ltrPoint.y());
        QTest::mouseMove(Panel1(f), point);
        EXPECT_TRUE(shownHot(f, 2)) << "the link lights up under the pointer";
        QTest::mouseClick(Panel1(f), Qt::LeftButton, {}, point);
    });
    EXPECT_EQ(result, 101);
}

TEST_F(EmulFormTest, AClickOnATextLinkOfAMirroredDialogOpensIt)
{
    std::vector<std::string> opened;
    platform.urlOpener = [&opened](const std::string &address) { opened.push_back(address); };
    const LayoutDirectionScope scope(Qt::RightToLeft);
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Content = "Read <a href=\"http://example.com/guide\">the guide</a>";
        h.CommonButtons = { TMsgDlgBtn::mbOK };
    });
    runModal(*form, [](Temulatedform &f) {
        const QString text = redit(f)->document()->toPlainText();
        const int at = static_cast<int>(text.indexOf(QStringLiteral("guide")));
        ASSERT_GE(at, 0);
        QTextCursor cursor(redit(f)->document());
        cursor.setPosition(at + 2);
        const QRect caret = redit(f)->cursorRect(cursor);
        ASSERT_GT(caret.x(), redit(f)->viewport()->width() / 2) << "the short line stands at the right";
        QTest::mouseClick(redit(f)->viewport(), Qt::LeftButton, {}, caret.center() + QPoint(2, 0));
    });
    EXPECT_EQ(opened, std::vector<std::string> { "http://example.com/guide" });
}

// The text stands at the right in a mirrored dialog, but each paragraph
// reads in its own language's direction: an English question ends with its
// question mark at the right, a Hebrew one at the left.
TEST_F(EmulFormTest, MirroredTextReadsInTheDirectionOfItsLanguage)
{
    struct Case {
        const char *name;
        const char *instruction;
        Qt::LayoutDirection reads;
    };
    const Case cases[] = {
        { "English", "Replace the existing backup?", Qt::LeftToRight },
        { "Hebrew", "\xd7\x9c\xd7\x94\xd7\x97\xd7\x9c\xd7\x99\xd7\xa3?", Qt::RightToLeft },
    };
    const LayoutDirectionScope scope(Qt::RightToLeft);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto form = makeForm([&c](TEmulatedHandOver &h) {
            h.Instruction = c.instruction;
            h.Content = "Content";
            h.CommonButtons = { TMsgDlgBtn::mbOK };
        });
        runModal(*form, [&c](Temulatedform &f) {
            QTextDocument *document = redit(f)->document();
            const QTextBlock first = document->firstBlock();
            EXPECT_EQ(first.textDirection(), c.reads);
            QTextCursor cursor(document);
            const int start = redit(f)->cursorRect(cursor).x();
            cursor.movePosition(QTextCursor::EndOfBlock);
            const int end = redit(f)->cursorRect(cursor).x();
            if (c.reads == Qt::LeftToRight)
                EXPECT_GT(end, start);
            else
                EXPECT_LT(end, start);
            // Either way the line ends at the right edge of the text.
            const QRectF line = first.layout()->lineAt(0).naturalTextRect();
            EXPECT_NEAR(line.right(), document->textWidth() - document->documentMargin(), 1.0);
        });
    }
}

// A one-line footer keeps the reading order of its language: an English one
// still reads "Read the" before its link, both standing at the right; a
// Hebrew one reads from the right, its link at the left of its text.
TEST_F(EmulFormTest, AOneLineFooterReadsInTheOrderOfItsLanguage)
{
    struct Case {
        const char *name;
        const char *footer;
        bool linkAtTheRight;
    };
    const Case cases[] = {
        { "English", "Read the <a href=\"http://example.com/notes\">release notes</a>", true },
        { "Hebrew",
            "\xd7\xa7\xd7\xa8\xd7\x90 <a href=\"http://example.com/notes\">"
            "\xd7\x94\xd7\xa2\xd7\xa8\xd7\x95\xd7\xaa</a>",
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QRect ltrText, ltrLink, rtlText, rtlLink;
        int width = 0;
        for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
            const LayoutDirectionScope scope(direction);
            auto form = makeForm([&c](TEmulatedHandOver &h) {
                h.Options = { TOption::doHyperlinks };
                h.Footer = c.footer;
                h.CommonButtons = { TMsgDlgBtn::mbOK };
            });
            runModal(*form, [&](Temulatedform &f) {
                const bool rtl = direction == Qt::RightToLeft;
                (rtl ? rtlText : ltrText) = footerlabel(f)->geometry();
                (rtl ? rtlLink : ltrLink) = URLlabel(f)->geometry();
                width = footerlabel(f)->parentWidget()->width();
            });
        }
        ASSERT_FALSE(ltrLink.isEmpty());
        ASSERT_EQ(ltrLink.y(), ltrText.y()) << "one line";
        if (c.linkAtTheRight) {
            // The two move together, to the mirror image of their span.
            EXPECT_EQ(rtlLink.x() - rtlText.x(), ltrLink.x() - ltrText.x());
            EXPECT_EQ(rtlLink.right(), width - 1 - ltrText.left());
        } else {
            EXPECT_EQ(rtlText, mirrored(ltrText, width));
            EXPECT_EQ(rtlLink, mirrored(ltrLink, width));
            EXPECT_LT(rtlLink.x(), rtlText.x());
        }
        EXPECT_EQ(rtlText.size(), ltrText.size());
        EXPECT_EQ(rtlLink.size(), ltrLink.size());
    }
}

} // namespace
