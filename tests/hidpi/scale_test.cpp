// The emulated dialog at a device pixel ratio of 2: its pictures are drawn
// from their scalable sources at the ratio rather than scaled up from
// one-to-one pixels, and expanding then collapsing gives the window back its
// exact size. The classic message box's icon is drawn at the ratio too.
#include "emulform/support/emulfixture.h"
#include "platform/qt/qtplatform.h"

#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

constexpr qreal Ratio = 2.0;

// Every window of the program is at twice the pixel density: set before the
// test main creates the application object, which reads it.
const bool scaled = qputenv("QT_SCALE_FACTOR", "2");

using EmulHiDpi = EmulFormTest;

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

TEST_F(EmulHiDpi, PicturesAreDrawnFromTheirSourcesAtTheRatio)
{
    ASSERT_TRUE(scaled);
    ASSERT_EQ(qApp->devicePixelRatio(), Ratio);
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
                return inForm(f, Panel2(f), { 9, Access::footericontop(f), 17, 17 });
            } },
        { "command-link arrow", ":/emulicons/zcmdarr.svg",
            [](Temulatedform &f) {
                return inForm(f, Panel1(f), QRect(Access::linkRect(f, 1).topLeft() + QPoint(8, 14), QSize(18, 18)));
            } },
        { "chevron", ":/emulicons/zmore.svg",
            [](Temulatedform &f) {
                return inForm(f, image2(f), { 0, 0, 24, 24 });
            } },
    };
    runModal(*form, [&pictures](Temulatedform &f) {
        const QImage shot = f.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shot.devicePixelRatio(), Ratio);
        for (const Picture &picture : pictures) {
            SCOPED_TRACE(picture.name);
            const QRect place = picture.place(f);
            const QImage shown = shot.copy(QRect(place.topLeft() * Ratio, place.size() * Ratio));
            // The pictures are round or pointed: their corners show the background.
            const QColor background = shown.pixelColor(0, 0);
            const QImage sharp = rendered(picture.source, shown.size(), background);
            const QImage scaledUp = rendered(picture.source, place.size(), background)
                                        .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double offSharp = difference(shown, sharp);
            const double offScaledUp = difference(shown, scaledUp);
            EXPECT_LT(offSharp, 1.0) << "against the picture drawn at the ratio";
            EXPECT_GT(offScaledUp, 4 * offSharp + 1.0) << "no closer to the picture drawn at the ratio than to one "
                                                          "scaled up";
        }
    });
}

TEST_F(EmulHiDpi, ExpandingThenCollapsingRestoresTheExactSize)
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
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_FALSE(Access::collapsed(f));
        EXPECT_GT(f.height(), before.height());
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_TRUE(Access::collapsed(f));
        EXPECT_EQ(f.size(), before);
        EXPECT_EQ(Panel2(f)->geometry(), panel2);
    });
}

// The classic message box shows the same pictures, drawn at the ratio too.
TEST(ClassicBoxHiDpi, IconIsDrawnFromItsSourceAtTheRatio)
{
    ASSERT_TRUE(scaled);
    tdplatform::QtPlatform platform;
    QImage shown;
    ModalDriver driver;
    driver.onModal<QMessageBox>([&shown](QMessageBox &box) {
        shown = box.iconPixmap().toImage().convertToFormat(QImage::Format_RGB32);
        box.button(QMessageBox::Ok)->click();
    });
    platform.messageDialog("Text", TMsgDlgType::mtError, { TMsgDlgBtn::mbOK }, 0);
    EXPECT_TRUE(driver.done());
    ASSERT_EQ(shown.devicePixelRatio(), Ratio);
    const QSize logical = shown.size() / Ratio;
    const QImage sharp = rendered(":/emulicons/zerror.svg", shown.size(), Qt::transparent);
    const QImage scaledUp = rendered(":/emulicons/zerror.svg", logical, Qt::transparent)
                                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double offSharp = difference(shown, sharp);
    EXPECT_LT(offSharp, 1.0);
    EXPECT_GT(difference(shown, scaledUp), 4 * offSharp + 1.0);
}

} // namespace
