// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated dialog at the scale factors desktops offer, fractional ones
// included: its pictures are drawn from their scalable sources at the ratio
// rather than scaled from one-to-one pixels, no caption is cut, and the layout
// keeps the numbers it has at one to one. Expanding then collapsing gives the
// window back its exact size. The classic message box's icon is drawn at the
// ratio too.
#include "emulform/support/emulfixture.h"
#include "qt/adapter/qtplatform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTest>
#include <private/qhighdpiscaling_p.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Every window starts scaled, as QT_SCALE_FACTOR makes it; the test main reads
// these when it creates the application object. The screen is large enough
// for every dialog below at every factor, so that none is narrowed to fit.
const bool scaled
    = qputenv("QT_SCALE_FACTOR", "2") && qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TD_LARGE_SCREEN);

// The factors of the table. Each test sets one as the factor QT_SCALE_FACTOR
// gives at start, while no window exists.
const qreal Factors[] = { 1.25, 1.5, 2.0 };

void setFactor(qreal factor)
{
    QHighDpiScaling::setGlobalFactor(factor);
}

class EmulScaled : public EmulFormTest, public ::testing::WithParamInterface<qreal> {
protected:
    void SetUp() override
    {
        EmulFormTest::SetUp();
        setFactor(GetParam());
    }
    void TearDown() override
    {
        EmulFormTest::TearDown();
        setFactor(2.0);
    }
};

std::string factorName(const ::testing::TestParamInfo<qreal> &info)
{
    return "x" + std::to_string(static_cast<int>(std::lround(info.param * 100)));
}

// One of the dialog's pictures: its scalable source and where the form shows
// it, in logical pixels of the form.
struct Picture {
    const char *name;
    const char *source;
    std::function<QRect(Temulatedform &)> place;
};

QRect inForm(Temulatedform &f, QWidget *w, const QRect &rect)
{
    return rect.translated(w->mapTo(&f, QPoint(0, 0)));
}

// source drawn at size (device pixels) over background, which may be transparent.
QImage rendered(const char *source, const QSize &size, const QColor &background)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    QSvgRenderer(QString::fromLatin1(source)).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// The mean difference of two images' colour channels, 0 to 255.
double difference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

int devicePixels(int logical, qreal factor)
{
    return static_cast<int>(std::lround(logical * factor));
}

// How far the picture shown at place (logical pixels) is from the source drawn
// at the ratio, and from the source drawn one to one and scaled up. At a
// fractional ratio a logical position falls between device pixels, so the
// picture may start at either neighbour: the closer one counts.
struct Match {
    double sharp = 1e9;
    double scaledUp = 0;
};

Match match(const QImage &shot, const char *source, const QRect &place, qreal factor)
{
    const QSize side(devicePixels(place.width(), factor), devicePixels(place.height(), factor));
    Match best;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint at(devicePixels(place.x(), factor) + dx, devicePixels(place.y(), factor) + dy);
            const QImage shown = shot.copy(QRect(at, side));
            // The pictures are round or pointed: their corners show the background.
            const QColor background = shown.pixelColor(0, 0);
            const double sharp = difference(shown, rendered(source, side, background));
            if (sharp < best.sharp) {
                best.sharp = sharp;
                best.scaledUp = difference(shown,
                    rendered(source, place.size(), background)
                        .scaled(side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
        }
    return best;
}

qreal pictureRatio(QLabel *label)
{
    const QPixmap picture = label->pixmap();
    return picture.isNull() ? 0 : picture.devicePixelRatio();
}

TEST_P(EmulScaled, PicturesAreDrawnFromTheirSourcesAtTheRatio)
{
    ASSERT_TRUE(scaled);
    const qreal factor = GetParam();
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Icon = IconInformation;
        h.Footericon = IconInformation;
        h.Footer = "Footer";
        h.Expandedtext = "More";
        h.Options += TOption::doCommandLinks;
        addCustom(h, "Go on");
    });
    // Main icon: 31 pixels at the corner of its box; footer icon: 17 pixels, 9
    // in from the lower panel's edge; arrow: 18 pixels at (8, 14) in the link;
    // chevron: 24 pixels at the corner of the expand control.
    const Picture pictures[] = {
        { "main icon", ":/emulicons/zinfo.svg",
            [](Temulatedform &f) {
                return inForm(f, Image1(f), { 0, 0, 31, 31 });
            } },
        { "footer icon", ":/emulicons/zinfosm.svg",
            [](Temulatedform &f) {
                return inForm(f, Panel2(f), { 9, footerIconRect(f).top(), 17, 17 });
            } },
        { "command-link arrow", ":/emulicons/zcmdarr.svg",
            [](Temulatedform &f) {
                return inForm(f, Panel1(f), QRect(linkRect(f, 1).topLeft() + QPoint(8, 14), QSize(18, 18)));
            } },
        { "chevron", ":/emulicons/zmore.svg",
            [](Temulatedform &f) {
                return inForm(f, image2(f), { 0, 0, 24, 24 });
            } },
    };
    runModal(*form, [&pictures, factor](Temulatedform &f) {
        ASSERT_EQ(f.devicePixelRatioF(), factor);
        // The pictures of their own carry the ratio, as drawn for it.
        EXPECT_EQ(pictureRatio(Image1(f)), factor);
        EXPECT_EQ(pictureRatio(image2(f)), factor);
        const QImage shot = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.devicePixelRatio(), factor);
        for (const Picture &picture : pictures) {
            SCOPED_TRACE(picture.name);
            const Match m = match(shot, picture.source, picture.place(f), factor);
            EXPECT_LT(m.sharp, 1.0) << "against the picture drawn at the ratio";
            EXPECT_GT(m.scaledUp, 4 * m.sharp + 1.0) << "no closer to the picture drawn at the ratio than to one "
                                                        "scaled up";
        }
    });
}

// --- The dialogs of the caption and layout checks. ---

struct Dialog {
    const char *name;
    Configure configure;
};

const Dialog dialogs[] = {
    { "buttons, radio buttons, check box, footer with a link",
        [](TEmulatedHandOver &h) {
            h.Icon = IconQuestion;
            h.Footericon = IconInformation;
            h.Content = "The old copy is kept as <a href=\"help\">explained here</a>.";
            h.Footer = "Read the <a href=\"notes\">release notes</a> first.";
            h.Options += TOption::doHyperlinks;
            h.Expandedtext = "The update replaces 3 files.";
            h.Verificationtext = "Don't ask again";
            addRadio(h, "Keep a copy");
            addRadio(h, "Overwrite");
            addCustom(h, "&Yes");
            addCustom(h, "&No");
            addCustom(h, "Cancel");
        } },
    { "expand caption, a long footer that wraps",
        [](TEmulatedHandOver &h) {
            h.Icon = IconWarning;
            h.Footericon = IconShield;
            h.Expandedtext = "Extra details\r\non two lines.";
            h.Footer = "Changes to the settings apply to every user of this computer and take effect the next "
                       "time the program starts.";
            addCustom(h, "Apply");
            addCustom(h, "Don't apply");
        } },
    { "command links with notes, one caption wrapped",
        [](TEmulatedHandOver &h) {
            h.Icon = IconWarning;
            h.Options += TOption::doCommandLinks;
            addCustom(h, "Save\nKeep the changes in report.odt");
            addCustom(h,
                "Discard the changes made since the document was last saved and close it\nThrow the "
                "changes away");
            addCustom(h, "Cancel");
        } },
    { "progress, radio buttons, a check box elided beside many buttons",
        [](TEmulatedHandOver &h) {
            h.Options += TOption::doProgressBar;
            h.Verificationtext = "Always do this for files of this kind without asking again";
            addRadio(h, "Stay on");
            addRadio(h, "Suspend");
            addCustom(h, "&Retry");
            addCustom(h, "&Ignore");
            addCustom(h, "Skip all");
            addCustom(h, "Cancel");
        } },
};

class EmulScaledDialogs : public EmulFormTest, public ::testing::WithParamInterface<std::tuple<qreal, int>> {
protected:
    void SetUp() override
    {
        EmulFormTest::SetUp();
        setFactor(std::get<0>(GetParam()));
    }
    void TearDown() override
    {
        EmulFormTest::TearDown();
        setFactor(2.0);
    }
    qreal factor() const { return std::get<0>(GetParam()); }
    const Dialog &dialog() const { return dialogs[std::get<1>(GetParam())]; }
};

std::string dialogCaseName(const ::testing::TestParamInfo<std::tuple<qreal, int>> &info)
{
    return "x" + std::to_string(static_cast<int>(std::lround(std::get<0>(info.param) * 100))) + "_dialog"
        + std::to_string(std::get<1>(info.param));
}

// Where a button's caption is drawn, by its style, in the button's pixels.
QRect captionRoom(const QAbstractButton &button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(&button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(&button))
        element = QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(element, &option, &button) & button.rect();
}

// Every caption that a control of the form shows, with the room it needs and
// the room it has (in the control's parent).
struct Caption {
    QString text;
    QSizeF needed;
    QRect room;
    QWidget *parent;
};

std::vector<Caption> captions(Temulatedform &f)
{
    std::vector<Caption> all;
    for (QAbstractButton *button : f.findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const QSizeF needed = QFontMetricsF(button->font()).size(Qt::TextShowMnemonic, button->text());
        all.push_back(
            { button->text(), needed, captionRoom(*button).translated(button->pos()), button->parentWidget() });
    }
    for (QLabel *label : f.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        // A label that wraps needs its height at its width; one that does not, its whole line.
        QSizeF needed = label->sizeHint();
        if (label->wordWrap())
            needed = QSizeF(label->width(), label->heightForWidth(label->width()));
        all.push_back({ label->text(), needed, label->geometry(), label->parentWidget() });
    }
    return all;
}

TEST_P(EmulScaledDialogs, NoCaptionIsCut)
{
    auto form = makeForm(dialog().configure);
    runModal(*form, [this](Temulatedform &f) {
        ASSERT_EQ(f.devicePixelRatioF(), factor());
        const std::vector<Caption> shown = captions(f);
        ASSERT_TRUE(!shown.empty() || findLink(f, 1));
        for (const Caption &c : shown) {
            SCOPED_TRACE(c.text.toStdString());
            EXPECT_LE(c.needed.width(), c.room.width());
            EXPECT_LE(c.needed.height(), c.room.height());
            EXPECT_TRUE(c.parent->rect().contains(c.room)) << "beyond its panel";
            for (const Caption &other : shown) {
                if (&other != &c && other.parent == c.parent) {
                    EXPECT_FALSE(c.room.intersects(other.room)) << "under " << other.text.toStdString();
                }
            }
        }
        // The links' lines are painted: caption lines at 16 pixels, 22 apart
        // from 10 below the box's top, note lines at 12 pixels, the first 26
        // below the last caption line and the others 18 apart, from 32 in.
        const TCmdLinks *links = cmdLinks(f);
        ASSERT_NE(links, nullptr);
        for (int i = 1; findLink(f, i); ++i) {
            const int captionLines = links->captionLines(i);
            const QRect box = linkRect(f, i);
            const QStringList lines
                = QString::fromStdString(std::string(links->wrappedCaption(i))).trimmed().split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), captionLines + links->noteLines(i));
            qreal y = box.top() + 10;
            for (qsizetype k = 0; k < lines.size(); ++k) {
                SCOPED_TRACE(lines[k].toStdString());
                const bool caption = k < captionLines;
                if (k > 0)
                    y += caption ? 22 : (k == captionLines ? 26 : 18);
                QFont font = Panel1(f)->font();
                font.setPixelSize(caption ? 16 : 12);
                const QFontMetricsF metrics(font);
                EXPECT_LE(box.left() + 32 + metrics.horizontalAdvance(lines[k]), box.right());
                EXPECT_LE(y + metrics.height(), box.bottom() + 1);
            }
        }
    });
}

// The place of every named control of the form in the form, and the places
// that the form paints itself, in logical pixels.
std::map<std::string, QRect> layoutOf(Temulatedform &f)
{
    std::map<std::string, QRect> places;
    places["window"] = QRect(QPoint(0, 0), f.size());
    for (QWidget *w : f.findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (w->isVisible() && !name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            places[name.toStdString()] = QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
    }
    for (int i = 1; findLink(f, i); ++i)
        places["link" + std::to_string(i)] = linkRect(f, i);
    places["footer icon"] = footerIconRect(f);
    return places;
}

std::map<std::string, QRect> layoutAt(qreal factor, const Configure &configure)
{
    setFactor(factor);
    std::map<std::string, QRect> places;
    auto form = makeForm(configure);
    runModal(*form, [&places](Temulatedform &f) { places = layoutOf(f); });
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return places;
}

TEST_P(EmulScaledDialogs, LayoutKeepsItsNumbersInLogicalPixels)
{
    const std::map<std::string, QRect> plain = layoutAt(1.0, dialog().configure);
    const std::map<std::string, QRect> scaledLayout = layoutAt(factor(), dialog().configure);
    ASSERT_GT(plain.size(), 5U);
    EXPECT_EQ(scaledLayout.size(), plain.size());
    for (const auto &[name, place] : plain) {
        SCOPED_TRACE(name);
        const auto found = scaledLayout.find(name);
        ASSERT_NE(found, scaledLayout.end());
        EXPECT_EQ(found->second, place);
    }
}

INSTANTIATE_TEST_SUITE_P(Factors, EmulScaledDialogs,
    ::testing::Combine(::testing::ValuesIn(Factors), ::testing::Range(0, static_cast<int>(std::size(dialogs)))),
    dialogCaseName);

TEST_P(EmulScaled, ExpandingThenCollapsingRestoresTheExactSize)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Expandedtext = "Extra details\r\non two lines.";
        h.Footer = "Footer";
        h.Footericon = IconWarning;
        addRadio(h, "One");
        addRadio(h, "Two");
    });
    runModal(*form, [](Temulatedform &f) {
        const QSize before = f.size();
        const QRect panel2 = Panel2(f)->geometry();
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(image2(f), Qt::LeftButton);
            ASSERT_TRUE(waitForExpansion(f));
            ASSERT_FALSE(isCollapsed(f));
            EXPECT_GT(f.height(), before.height());
            QTest::mouseClick(image2(f), Qt::LeftButton);
            ASSERT_TRUE(waitForExpansion(f));
            ASSERT_TRUE(isCollapsed(f));
            EXPECT_EQ(f.size(), before);
            EXPECT_EQ(Panel2(f)->geometry(), panel2);
        }
    });
}

// The classic message box shows the same pictures, drawn at the ratio too.
TEST_P(EmulScaled, ClassicBoxIconIsDrawnFromItsSourceAtTheRatio)
{
    ASSERT_TRUE(scaled);
    const qreal factor = GetParam();
    tdplatform::QtPlatform platform;
    QImage shown;
    ModalDriver driver;
    driver.onModal<QMessageBox>([&shown](QMessageBox &box) {
        shown = box.iconPixmap().toImage().convertToFormat(QImage::Format_RGB32);
        box.button(QMessageBox::Ok)->click();
    });
    platform.messageDialog("Text", TMsgDlgType::mtError, { TMsgDlgBtn::mbOK }, 0);
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(shown.devicePixelRatio(), factor);
    // Whatever its size in logical pixels, the picture has as many device pixels as that size takes.
    const int side = static_cast<int>(std::lround(shown.width() / factor));
    const QSize logical(side, side);
    ASSERT_EQ(shown.size(), QSize(devicePixels(side, factor), devicePixels(side, factor)));
    const QImage sharp = rendered(":/emulicons/zerror.svg", shown.size(), Qt::transparent);
    const QImage scaledUp = rendered(":/emulicons/zerror.svg", logical, Qt::transparent)
                                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double offSharp = difference(shown, sharp);
    EXPECT_LT(offSharp, 1.0);
    EXPECT_GT(difference(shown, scaledUp), 4 * offSharp + 1.0);
}

INSTANTIATE_TEST_SUITE_P(Factors, EmulScaled, ::testing::ValuesIn(Factors), factorName);

} // namespace
