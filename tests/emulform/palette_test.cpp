// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The dialog under light, dark and high-contrast palettes. Every text of a
// full dialog is measured from the pixels: its contrast with what is behind
// it, as a table of palette and element. Under the light palette the
// program starts with, the texts and panels keep the design's own colours.
// With TD_PALETTE_SHOT set, each dialog's picture is saved under that prefix.
#include "emulform/support/emulfixture.h"

#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace {

// WCAG 2's relative luminance and contrast ratio.
double luminance(const QColor &c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void setAll(QPalette &p, QPalette::ColorRole role, const QColor &colour)
{
    p.setColor(QPalette::All, role, colour);
}

// The recipe for a dark Fusion that programs commonly use: it sets the
// main roles and leaves the bevel's roles to the light palette beneath.
QPalette fusionDark()
{
    QPalette p = QApplication::palette();
    setAll(p, QPalette::Window, QColor(53, 53, 53));
    setAll(p, QPalette::WindowText, Qt::white);
    setAll(p, QPalette::Base, QColor(25, 25, 25));
    setAll(p, QPalette::AlternateBase, QColor(53, 53, 53));
    setAll(p, QPalette::Text, Qt::white);
    setAll(p, QPalette::Button, QColor(53, 53, 53));
    setAll(p, QPalette::ButtonText, Qt::white);
    setAll(p, QPalette::Link, QColor(42, 130, 218));
    setAll(p, QPalette::Highlight, QColor(42, 130, 218));
    setAll(p, QPalette::HighlightedText, Qt::black);
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return p;
}

// High contrast: one colour for every surface, the other for every text.
QPalette highContrast(const QColor &surface, const QColor &text, const QColor &link, const QColor &highlight,
    const QColor &highlightedText, const QColor &disabled)
{
    QPalette p = QApplication::palette();
    for (const auto role : { QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
             QPalette::Light, QPalette::Midlight })
        setAll(p, role, surface);
    for (const auto role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark, QPalette::Shadow })
        setAll(p, role, text);
    setAll(p, QPalette::Mid, QColor(128, 128, 128));
    setAll(p, QPalette::Link, link);
    setAll(p, QPalette::Highlight, highlight);
    setAll(p, QPalette::HighlightedText, highlightedText);
    for (const auto role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

enum class Look { design, derived };

struct PaletteCase {
    const char *name;
    std::function<QPalette()> palette;
    Look look;
};

const PaletteCase PaletteCases[] = {
    { "light", [] { return QApplication::palette(); }, Look::design },
    { "dark", fusionDark, Look::derived },
    { "high contrast, black on white",
        [] {
            return highContrast(
                Qt::white, Qt::black, QColor(0, 0, 159), QColor(55, 0, 110), Qt::white, QColor(96, 96, 96));
        },
        Look::derived },
    { "high contrast, white on black",
        [] {
            return highContrast(
                Qt::black, Qt::white, QColor(255, 255, 0), QColor(26, 235, 255), Qt::black, QColor(63, 242, 63));
        },
        Look::derived },
};

// The command links, one in each state (by the order of the form's states),
// and one disabled.
const char *const LinkCaptions[] = { "Normal link", "Hot link", "Focused link", "Pressed link", "Disabled link" };
constexpr int LinkStates[] = { 0, 1, 2, 3 };
constexpr int DisabledLink = 5;

// The full dialog takes two forms: with command links the common buttons
// become links too, and beside the check box the expand control's caption
// gives way to its tooltip. So the push buttons and the caption show in a
// second dialog with the same texts.
enum class Variant { links, buttons };

void fullDialog(TEmulatedHandOver &h, Variant variant)
{
    h.Instruction = "Replace the existing backup?";
    h.Content = "The old copy is kept, as <a href=\"https://example.com/help\">explained here</a>.";
    h.Expandedtext = "Copies older than a month are removed.";
    h.Footer = "Read the <a href=\"https://example.com/notes\">release notes</a>.";
    h.Icon = IconQuestion;
    h.Footericon = IconInformation;
    addRadio(h, "Keep a copy");
    addRadio(h, "Overwrite");
    if (variant == Variant::links) {
        h.Verificationtext = "Don't ask again";
        h.Options = { TOption::doCommandLinks, TOption::doHyperlinks };
        for (const char *caption : LinkCaptions)
            addCustom(h, caption);
    } else {
        h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    }
}

// What one text looks like in the picture: the colour of most pixels of its
// rectangle is what lies behind it, and the pixel that stands out most from
// that is the text's own colour (edges of smoothed glyphs lie between the two).
struct Measured {
    QColor text;
    QColor background;
    double ratio = 0;
    int textPixels = 0;
};

Measured measure(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Measured m;
    if (counts.empty())
        return m;
    m.background = QColor(std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
        return a.second < b.second;
    })->first);
    m.text = m.background;
    for (const auto &[rgb, count] : counts) {
        const QColor c(rgb);
        if (c != m.background)
            m.textPixels += count;
        if (contrast(c, m.background) > contrast(m.text, m.background))
            m.text = c;
    }
    m.ratio = contrast(m.text, m.background);
    return m;
}

// The rectangle of the text view's characters of text (on one line), in the form's coordinates.
QRect textRect(Temulatedform &f, const char *text)
{
    QTextEdit *view = redit(f);
    const QTextCursor found = view->document()->find(QString::fromUtf8(text));
    EXPECT_FALSE(found.isNull()) << text;
    QTextCursor from(view->document());
    from.setPosition(found.selectionStart());
    QTextCursor to(view->document());
    to.setPosition(found.selectionEnd());
    // From the caret before the first character to the one before the next.
    const QRect first = view->cursorRect(from);
    const QRect r(first.topLeft(), QPoint(view->cursorRect(to).left() - 1, first.bottom()));
    return QRect(view->viewport()->mapTo(&f, r.topLeft()), r.size());
}

QRect mapped(Temulatedform &f, QWidget *w, const QRect &r)
{
    return QRect(w->mapTo(&f, r.topLeft()), r.size());
}

// A radio button's or the check box's caption, without its indicator.
QRect captionRect(Temulatedform &f, QAbstractButton *button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return mapped(f, button, button->style()->subElementRect(element, &option, button));
}

// How well a radio button's or the check box's indicator stands out from
// the panel beside it: the pixel of its drawing that differs most from the
// panel's colour, measured against that colour (WCAG asks 3:1 of the parts
// of a control that show its state).
Measured indicator(const QImage &image, Temulatedform &f, QAbstractButton *button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect box = mapped(f, button, button->style()->subElementRect(element, &option, button));
    Measured m;
    m.background = image.pixelColor(box.left() - 2, box.center().y());
    m.text = m.background;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c != m.background)
                ++m.textPixels;
            if (contrast(c, m.background) > contrast(m.text, m.background))
                m.text = c;
        }
    m.ratio = contrast(m.text, m.background);
    return m;
}

// A command link's first caption line.
QRect linkCaptionRect(Temulatedform &f, int index)
{
    const QRect box = linkRect(f, index);
    return mapped(f, Panel1(f), QRect(box.left() + 32, box.top() + 10, box.width() - 40, 18));
}

// A push button's inside, within its frame.
QRect buttonInside(Temulatedform &f, QPushButton *b)
{
    return mapped(f, b, b->rect().adjusted(5, 5, -5, -5));
}

struct Element {
    std::string name;
    Measured m;
    // The design's text colour and background, checked under the light palette.
    std::optional<QColor> designText;
    std::optional<QColor> designBackground;
    double minimum = 4.5;
};

// The form drawn with every command link in its state; the elements of the
// dialog measured in the picture.
std::vector<Element> measureForm(Temulatedform &f, Variant variant, const std::string &shotName)
{
    const auto picture = [&f] {
        f.repaint();
        QImage image = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    };
    // The links brought into their states as the user does: link 4 held
    // down with the mouse (pictured then), the pointer let go beside the
    // column, the focus moved back up to link 3 and the pointer resting on link 2.
    QImage pressed;
    if (variant == Variant::links) {
        f.emulenablebutton(100 + DisabledLink - 1, false);
        QTest::mouseMove(Panel1(f), QPoint(2, 2));
        QTest::mousePress(Panel1(f), Qt::LeftButton, {}, centre(f, 4));
        pressed = picture();
        QTest::mouseRelease(Panel1(f), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::keyClick(Panel1(f), Qt::Key_Up);
        QTest::mouseMove(Panel1(f), centre(f, 2));
    }
    QImage shot = picture();
    if (!qEnvironmentVariableIsEmpty("TD_PALETTE_SHOT"))
        shot.save(qEnvironmentVariable("TD_PALETTE_SHOT") + QString::fromStdString(shotName) + ".png");

    const QColor white(255, 255, 255);
    const QColor grey(240, 240, 240);
    std::vector<Element> e;
    if (variant == Variant::buttons) {
        e.push_back(
            { "expand caption", measure(shot, mapped(f, lesslabel(f), lesslabel(f)->rect())), std::nullopt, grey });
        e.push_back({ "push button OK", measure(shot, buttonInside(f, buttonAt(f, 2))), std::nullopt, std::nullopt });
        e.push_back(
            { "push button Cancel", measure(shot, buttonInside(f, buttonAt(f, 1))), std::nullopt, std::nullopt });
        return e;
    }
    e.push_back(
        { "instruction", measure(shot, textRect(f, "Replace the existing backup?")), QColor(85, 90, 143), white });
    e.push_back({ "content", measure(shot, textRect(f, "The old copy is kept")), QColor(0, 0, 0), white });
    e.push_back({ "content link", measure(shot, textRect(f, "explained here")), QColor(60, 110, 210), white });
    e.push_back({ "radio button", measure(shot, captionRect(f, radio(f, 1), QStyle::SE_RadioButtonContents)),
        std::nullopt, white });
    const QColor linkText(36, 5, 100);
    const std::optional<QColor> designLinkText[] = { linkText, QColor(95, 64, 250), linkText, linkText };
    const std::optional<QColor> designLinkFill[] = { white, QColor(250, 250, 250), white, QColor(240, 240, 240) };
    const char *const stateNames[] = { "normal", "hot", "focused", "pressed" };
    for (int i = 0; i < 4; ++i)
        e.push_back({ std::string("command link, ") + stateNames[i],
            measure(LinkStates[i] == 3 ? pressed : shot, linkCaptionRect(f, i + 1)), designLinkText[i],
            designLinkFill[i] });
    // Text of an inactive control needs no contrast under WCAG; the dialog
    // keeps that of large text.
    e.push_back({ "command link, disabled", measure(shot, linkCaptionRect(f, DisabledLink)), QColor(160, 160, 160),
        white, 3.0 });
    e.push_back(
        { "check box", measure(shot, captionRect(f, verifybox(f), QStyle::SE_CheckBoxContents)), std::nullopt, grey });
    e.push_back({ "check box, its box", indicator(shot, f, verifybox(f), QStyle::SE_CheckBoxIndicator), std::nullopt,
        std::nullopt, 3.0 });
    e.push_back({ "radio button, its circle", indicator(shot, f, radio(f, 2), QStyle::SE_RadioButtonIndicator),
        std::nullopt, std::nullopt, 3.0 });
    e.push_back({ "footer", measure(shot, mapped(f, footerlabel(f), footerlabel(f)->rect())), std::nullopt, grey });
    e.push_back(
        { "footer link", measure(shot, mapped(f, URLlabel(f), URLlabel(f)->rect())), QColor(60, 110, 210), grey });
    return e;
}

std::string rgb(const QColor &c)
{
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", c.red(), c.green(), c.blue());
    return text;
}

class Palettes : public EmulFormTest {
protected:
    void SetUp() override
    {
        EmulFormTest::SetUp();
        startPalette_ = QApplication::palette();
    }
    void TearDown() override
    {
        QApplication::setPalette(startPalette_);
        EmulFormTest::TearDown();
    }
    QPalette startPalette_;
};

TEST_F(Palettes, EveryTextReadsOnItsBackgroundUnderEachPalette)
{
    std::printf("%-30s %-24s %-16s %-16s %8s\n", "palette", "element", "text", "background", "contrast");
    for (const PaletteCase &c : PaletteCases) {
        SCOPED_TRACE(c.name);
        // Each palette is made over the one the program started with.
        QApplication::setPalette(startPalette_);
        const QPalette palette = c.palette();
        QApplication::setPalette(palette);
        std::vector<Element> elements;
        QColor upper;
        for (const Variant variant : { Variant::links, Variant::buttons }) {
            auto form = makeForm([variant](TEmulatedHandOver &h) { fullDialog(h, variant); });
            runModal(*form, [&](Temulatedform &f) {
                std::string shot = c.name;
                std::replace(shot.begin(), shot.end(), ' ', '-');
                shot.erase(std::remove(shot.begin(), shot.end(), ','), shot.end());
                for (Element &e : measureForm(f, variant, shot + (variant == Variant::links ? "-links" : "-buttons")))
                    elements.push_back(std::move(e));
                // Inside the upper panel's bevel, right of the text.
                upper = f.grab().toImage().pixelColor(Panel1(f)->width() - 6, 4);
            });
        }
        for (const Element &e : elements) {
            SCOPED_TRACE(e.name);
            std::printf("%-30s %-24s %-16s %-16s %7.2f:1\n", c.name, e.name.c_str(), rgb(e.m.text).c_str(),
                rgb(e.m.background).c_str(), e.m.ratio);
            EXPECT_GT(e.m.textPixels, 10) << "no text drawn";
            if (c.look == Look::design) {
                // The design's colours, exactly.
                if (e.designText) {
                    EXPECT_EQ(rgb(e.m.text), rgb(*e.designText));
                }
                if (e.designBackground) {
                    EXPECT_EQ(rgb(e.m.background), rgb(*e.designBackground));
                }
            } else {
                EXPECT_GE(e.m.ratio, e.minimum);
            }
        }
        if (c.look == Look::design) {
            EXPECT_EQ(rgb(upper), rgb(QColor(255, 255, 255)));
        } else if (luminance(palette.color(QPalette::Window)) < 0.5) {
            EXPECT_LT(luminance(upper), 0.05) << "the upper panel is dark under a dark palette";
        }
    }
}

TEST_F(Palettes, APaletteChangeWhileShownRepaintsInTheNewColours)
{
    auto form = makeForm([](TEmulatedHandOver &h) { fullDialog(h, Variant::links); });
    runModal(*form, [&](Temulatedform &f) {
        const auto upper = [&f] { return f.grab().toImage().pixelColor(Panel1(f)->width() - 6, 4); };
        EXPECT_EQ(rgb(upper()), rgb(QColor(255, 255, 255)));

        // Qt hands the new palette to the windows from the event loop.
        QApplication::setPalette(fusionDark());
        EXPECT_TRUE(QTest::qWaitFor([&] { return luminance(upper()) < 0.05; }, 5000)) << "the upper panel turns dark";
        for (const Element &e : measureForm(f, Variant::links, "changed-to-dark")) {
            SCOPED_TRACE(e.name);
            EXPECT_GE(e.m.ratio, e.minimum);
        }

        // Back to the light palette: the design's colours again.
        QApplication::setPalette(startPalette_);
        EXPECT_TRUE(QTest::qWaitFor([&] { return upper() == QColor(255, 255, 255); }, 5000));
        for (const Element &e : measureForm(f, Variant::links, "changed-back")) {
            SCOPED_TRACE(e.name);
            if (e.designText) {
                EXPECT_EQ(rgb(e.m.text), rgb(*e.designText));
            }
            if (e.designBackground) {
                EXPECT_EQ(rgb(e.m.background), rgb(*e.designBackground));
            }
        }
    });
}

} // namespace
