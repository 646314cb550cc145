// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The Qt adapter's classic message box: icons, captions, buttons, the numbers
// it answers with, and a Help button that does not close it; the safe link
// opener; the application object.
#include "qt/adapter/qtplatform.h"
#include "qt/icons/iconresources.h"
#include "support/modaldriver.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Sorting makes the result independent of the layout, so a test can name the expected set in one
// fixed order whatever the toolkit does with the places.
QStringList sortedButtonTexts(QMessageBox &box)
{
    QStringList texts;
    for (QAbstractButton *b : box.findChild<QDialogButtonBox *>()->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

// The comparison is exact, mnemonic mark included: "Yes" does not find a button captioned "&Yes".
// Without a match the result is null, which the caller has to check before clicking.
QAbstractButton *buttonWithText(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *b : box.findChild<QDialogButtonBox *>()->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

// GoogleTest builds a new fixture for each test, so a helpHook or mainWidget set on the platform
// in one test is not there in the next.
class MessageBoxTest : public ::testing::Test {
protected:
    tdplatform::QtPlatform platform;
    void TearDown() override
    {
        // A box that outlives its test would stay modal and disturb the ones after it, so a
        // top-level widget still on screen fails the test that left it, by class name.
        for (QWidget *w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << "left open: " << w->metaObject()->className();
    }
};

struct AnswerCase {
    const char *name;
    TMsgDlgBtn pressed;
    const char *text; // the button's caption on screen
    // What messageDialog has to return for that button.
    std::int32_t number;
};

class MessageBoxAnswers : public MessageBoxTest, public ::testing::WithParamInterface<AnswerCase> { };

TEST_P(MessageBoxAnswers, PressedButtonGivesItsNumber)
{
    const AnswerCase &c = GetParam();
    ModalDriver driver;
    // The handler is registered first because messageDialog returns only once the box has its
    // answer; from here on the press can happen only inside the box's own event loop.
    driver.onModal<QMessageBox>([&c](QMessageBox &box) {
        QAbstractButton *button = buttonWithText(box, QString::fromUtf8(c.text));
        // Keeps a null button from being clicked. In a lambda the assertion leaves only the
        // lambda, so the checks after messageDialog still run.
        ASSERT_NE(button, nullptr) << c.text;
        QTest::mouseClick(button, Qt::LeftButton);
    });
    // OK stands beside the button under test, so a box that answered with OK whatever was pressed
    // would give 1 and fail the other nine cases. In the OK case both entries name the same
    // button.
    EXPECT_EQ(platform.messageDialog("text", TMsgDlgType::mtCustom, { TMsgDlgBtn::mbOK, c.pressed }, 0), c.number);
    EXPECT_TRUE(driver.done());
}

// The captions carry their mnemonic marks, since buttonWithText compares them literally. "N&o to
// All" has its mark on the o and "&No" on the N, so the two keep different keys.
INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxAnswers,
    ::testing::Values(AnswerCase { "Yes", TMsgDlgBtn::mbYes, "&Yes", 6 },
        AnswerCase { "No", TMsgDlgBtn::mbNo, "&No", 7 }, AnswerCase { "OK", TMsgDlgBtn::mbOK, "OK", 1 },
        AnswerCase { "Cancel", TMsgDlgBtn::mbCancel, "Cancel", 2 },
        AnswerCase { "Abort", TMsgDlgBtn::mbAbort, "Abort", 3 },
        AnswerCase { "Retry", TMsgDlgBtn::mbRetry, "Retry", 4 },
        AnswerCase { "Ignore", TMsgDlgBtn::mbIgnore, "Ignore", 5 }, AnswerCase { "All", TMsgDlgBtn::mbAll, "&All", 8 },
        AnswerCase { "NoToAll", TMsgDlgBtn::mbNoToAll, "N&o to All", 9 },
        AnswerCase { "YesToAll", TMsgDlgBtn::mbYesToAll, "Yes to &All", 10 }),
    [](const auto &info) { return std::string(info.param.name); });

struct TypeCase {
    const char *name;
    TMsgDlgType type;
    QMessageBox::Icon icon;
    // The expected window title. It need not repeat the type's name: Confirmation is titled
    // "Confirm", and Custom takes the application title that the test sets beforehand.
    const char *caption;
    const char *picture; // the emulated dialog's icon resource that the box shows, if any
};

// The box's icon is exactly the emulated dialog's picture of that name, at
// the size and pixel ratio the box shows it.
bool showsPicture(const QMessageBox &box, const char *name)
{
    const QPixmap shown = box.iconPixmap();
    // Two null images compare equal in Qt, so without this check a box with no icon would pass
    // whenever the named picture came out null as well.
    if (shown.isNull())
        return false;
    // The reference is asked for at the logical size and ratio of what is shown: 64 device pixels
    // at ratio 2 become a request for 32 by 32 at 2. The comparison is thus about which picture it
    // is, not how large it should be.
    const QPixmap picture = emulicons::iconResource(
        QString::fromLatin1(name), shown.deviceIndependentSize().toSize(), shown.devicePixelRatio());
    // QImage's comparison also takes the pixel format into account, so both sides are brought to
    // the same one first.
    return shown.toImage().convertToFormat(QImage::Format_ARGB32)
        == picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Lines break at CR LF, CR or LF, as in the classic box.
TEST_F(MessageBoxTest, BreaksLinesAtCarriageReturnsToo)
{
    // Three spellings of the same text, each with two breaks. CR LF has to count as one break:
    // turning each character into a line feed would give four in the second spelling instead of
    // two.
    for (const char *text : { "One\r\rTwo", "One\r\n\r\nTwo", "One\n\nTwo" }) {
        QString shown;
        int height = 0;
        ModalDriver driver;
        driver.onModal<QMessageBox>([&](QMessageBox &box) {
            shown = box.text();
            // The label is found by the object name Qt gives it. If it is missing, height stays 0
            // and the height check below fails.
            if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                height = label->sizeHint().height();
            box.button(QMessageBox::Ok)->click();
        });
        platform.messageDialog(text, TMsgDlgType::mtInformation, { TMsgDlgBtn::mbOK }, 0);
        EXPECT_TRUE(driver.done());
        EXPECT_EQ(shown, QStringLiteral("One\n\nTwo")) << text;
        // The text is "One", an empty line and "Two". A label that dropped the empty line would be
        // only two lines high, so more than two line heights shows that the break is really drawn.
        EXPECT_GT(height, 2 * QFontMetrics(QApplication::font()).height()) << text << ": three lines high";
    }
}

class MessageBoxTypes : public MessageBoxTest, public ::testing::WithParamInterface<TypeCase> { };

TEST_P(MessageBoxTypes, ShowIconCaptionAndPlainText)
{
    const TypeCase &c = GetParam();
    // The Custom type has no caption of its own and shows this title, so it must be set before the
    // box opens. The other types must not pick it up.
    platform.setApplicationTitle("Vennaby's TaskDialog");
    ModalDriver driver;
    driver.onModal<QMessageBox>([&c](QMessageBox &box) {
        EXPECT_EQ(box.icon(), c.icon);
        // Only the Custom case has no picture name; there the box must have no icon at all.
        if (c.picture)
            EXPECT_TRUE(showsPicture(box, c.picture)) << c.picture;
        else
            EXPECT_TRUE(box.iconPixmap().isNull());
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.caption));
        // The tags are still in the text and each CR LF has become one line feed. Together with
        // the plain text format this means the user sees the tags as characters.
        EXPECT_EQ(box.text(), "Line <b>one</b>\n\nLine two");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(platform.messageDialog("Line <b>one</b>\r\n\r\nLine two", c.type, { TMsgDlgBtn::mbOK }, 0), 1);
    EXPECT_TRUE(driver.done());
}

INSTANTIATE_TEST_SUITE_P(Types, MessageBoxTypes,
    ::testing::Values(TypeCase { "Warning", TMsgDlgType::mtWarning, QMessageBox::Warning, "Warning", "zwarning" },
        TypeCase { "Error", TMsgDlgType::mtError, QMessageBox::Critical, "Error", "zerror" },
        TypeCase { "Information", TMsgDlgType::mtInformation, QMessageBox::Information, "Information", "zinfo" },
        TypeCase { "Confirmation", TMsgDlgType::mtConfirmation, QMessageBox::Question, "Confirm", "zquestion" },
        TypeCase { "Custom", TMsgDlgType::mtCustom, QMessageBox::NoIcon, "Vennaby's TaskDialog", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// Every way of pressing Help hands the help context over and leaves the box
// open; the box still closes with its other buttons afterwards.
struct HelpPress {
    const char *name;
    std::function<void(QAbstractButton &)> press;
};

class HelpButton : public MessageBoxTest, public ::testing::WithParamInterface<HelpPress> { };

TEST_P(HelpButton, HandsTheContextOverAndStaysOpen)
{
    std::vector<std::int32_t> helped;
    // Set before the box opens, because Help is handled while messageDialog is still running.
    platform.helpHook = [&](std::int32_t context) { helped.push_back(context); };
    bool openAfterHelp = false;
    ModalDriver driver;
    driver.onModal<QMessageBox>([&](QMessageBox &box) {
        QAbstractButton *help = box.button(QMessageBox::Help);
        ASSERT_NE(help, nullptr);
        // Pressed twice: the second press shows that the first left both the button and the box
        // working, and that the hook runs for each press rather than once per box.
        GetParam().press(*help);
        GetParam().press(*help);
        // Read before Yes closes the box. A box that had been hidden, or had lost its modality,
        // would fail even if the object still existed.
        openAfterHelp = box.isVisible() && QApplication::activeModalWidget() == &box;
        QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
    });
    // The answer is 6, the number of Yes, so the Help presses leave no trace in the result. The
    // context 321 given here is what the hook must receive each time.
    EXPECT_EQ(
        platform.messageDialog("?", TMsgDlgType::mtConfirmation, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbHelp }, 321), 6);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(openAfterHelp);
    EXPECT_EQ(helped, (std::vector<std::int32_t> { 321, 321 }));
}

// The three presses reach the button by different routes: mouse events, key events and a direct
// click() with no input event. Handling that watched only one kind of event would fail the others.
INSTANTIATE_TEST_SUITE_P(Presses, HelpButton,
    ::testing::Values(HelpPress { "Mouse", [](QAbstractButton &b) { QTest::mouseClick(&b, Qt::LeftButton); } },
        HelpPress { "SpaceKey",
            [](QAbstractButton &b) {
                b.setFocus();
                // A button goes down when Space is pressed and clicks when it is released;
                // keyClick sends both.
                QTest::keyClick(&b, Qt::Key_Space);
            } },
        HelpPress { "Click", [](QAbstractButton &b) { b.click(); } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, HelpLetGoOutsideTheButtonDoesNothing)
{
    int helps = 0;
    platform.helpHook = [&](std::int32_t) { ++helps; };
    ModalDriver driver;
    driver.onModal<QMessageBox>([](QMessageBox &box) {
        QAbstractButton *help = box.button(QMessageBox::Help);
        ASSERT_NE(help, nullptr);
        // Press Help, leave the button with the mouse held and let go outside.
        const QPoint outside(-20, -20);
        QTest::mousePress(help, Qt::LeftButton, Qt::NoModifier, help->rect().center());
        // Built by hand to describe a drag: no button caused the move, but the left one is still
        // held. A button ignores moves without the left button held, and would then still be down
        // at the release.
        QMouseEvent move(QEvent::MouseMove, QPointF(outside), help->mapToGlobal(QPointF(outside)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the move before it returns, so the button has already come up when
        // the release arrives.
        QApplication::sendEvent(help, &move);
        QTest::mouseRelease(help, Qt::LeftButton, Qt::NoModifier, outside);
        EXPECT_FALSE(help->isDown());
    });
    // The first handler leaves the box open, so this second one gives the single messageDialog
    // call its answer, 7 for No.
    driver.onModal<QMessageBox>(
        [](QMessageBox &box) { QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton); });
    EXPECT_EQ(platform.messageDialog(
                  "?", TMsgDlgType::mtConfirmation, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbHelp }, 5),
        7);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(helps, 0);
}

TEST_F(MessageBoxTest, EscapeGivesCancelWhenThereIsOne)
{
    ModalDriver driver;
    // The key goes to the box rather than to a button, so the answer 2 comes from the box's own
    // treatment of Escape and not from a focused button.
    driver.onModal<QMessageBox>([](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(platform.messageDialog("?", TMsgDlgType::mtWarning, { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel }, 0), 2);
    EXPECT_TRUE(driver.done());
}

// Escape and the close box dismiss the box without pressing a button, and it
// answers 2 as every dialog does then; Qt alone would press the button it
// takes for the escape one (No, or the only button).
TEST_F(MessageBoxTest, EscapeAndTheCloseBoxAnswerTwo)
{
    struct Case {
        const char *name;
        TMsgDlgButtons buttons;
        std::function<void(QMessageBox &)> dismiss;
    };
    const auto escape = [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); };
    const auto closeBox = [](QMessageBox &box) { box.close(); };
    const Case cases[] = {
        { "Escape in a Yes/No box", { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }, escape },
        { "the close box of a Yes/No box", { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }, closeBox },
        { "Escape in an OK box", { TMsgDlgBtn::mbOK }, escape },
        { "the close box of an OK box", { TMsgDlgBtn::mbOK }, closeBox },
        { "the close box of an OK/Cancel box", { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel }, closeBox },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ModalDriver driver;
        driver.onModal<QMessageBox>(c.dismiss);
        EXPECT_EQ(platform.messageDialog("?", TMsgDlgType::mtWarning, c.buttons, 0), 2);
        EXPECT_TRUE(driver.done());
    }
}

// With a timeout the box counts the seconds down on its default button and
// closes by it; a key on the box stops the count, and the button shows its
// caption again.
TEST_F(MessageBoxTest, TimeoutPressesTheDefaultButtonUnlessTheBoxIsTouched)
{
    const TMsgDlgButtons yesNo { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
    QString counting;
    ModalDriver driver;
    driver.onModal<QMessageBox>([&counting](QMessageBox &box) { counting = box.button(QMessageBox::Yes)->text(); },
        [](QMessageBox &box) { return box.button(QMessageBox::Yes)->text().contains(QLatin1Char('(')); });
    const tdplatform::TMessageDialogAnswer timedOut
        = platform.timedMessageDialog("?", TMsgDlgType::mtConfirmation, yesNo, 0, 2);
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(driver.gaveUp());
    EXPECT_EQ(counting, "&Yes (2)");
    EXPECT_EQ(timedOut.button, 6);
    EXPECT_TRUE(timedOut.timedOut);

    QString after;
    QElapsedTimer clock;
    ModalDriver touching;
    touching.onModal<QMessageBox>(
        [&clock](QMessageBox &box) {
            QTest::keyClick(box.button(QMessageBox::No), Qt::Key_Shift);
            clock.start();
        },
        [](QMessageBox &box) { return box.button(QMessageBox::Yes)->text().contains(QLatin1Char('(')); });
    // Past the time the box would have closed by itself.
    touching.onModal<QMessageBox>(
        [&after](QMessageBox &box) {
            after = box.button(QMessageBox::Yes)->text();
            box.button(QMessageBox::No)->click();
        },
        [&clock](QMessageBox &) { return clock.isValid() && clock.elapsed() > 1500; });
    const tdplatform::TMessageDialogAnswer answered
        = platform.timedMessageDialog("?", TMsgDlgType::mtConfirmation, yesNo, 0, 1);
    EXPECT_TRUE(touching.done());
    EXPECT_EQ(after, "&Yes");
    EXPECT_EQ(answered.button, 7);
    EXPECT_FALSE(answered.timedOut);
}

// An application style that puts the buttons in the reverse (GNOME) order
// with pictures on them, as some desktops do.
class DesktopStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style, which answers whatever styleHint below does
    // not override.
    DesktopStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    int styleHint(
        StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::GnomeLayout;
        // Any value other than zero asks for pictures on the buttons.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Leaves the application in the style it had.
class UnderDesktopStyle : public MessageBoxTest {
protected:
    void SetUp() override
    {
        // The name is kept rather than the pointer: QApplication owns its style and deletes it
        // when another is set, so TearDown has to create a new one. The platform member is
        // constructed before this runs, so the style changes under an existing platform.
        before = QApplication::style()->name();
        QApplication::setStyle(new DesktopStyle);
    }
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create(before));
        MessageBoxTest::TearDown();
    }
    QString before;
};

// The box keeps the look of the rest of the program whatever the desktop's
// style says: the Windows order of buttons and no pictures on them.
TEST_F(UnderDesktopStyle, ButtonsStandInTheWindowsOrderWithoutPictures)
{
    QStringList order;
    QStringList withPictures;
    ModalDriver driver;
    driver.onModal<QMessageBox>([&](QMessageBox &box) {
        QList<QAbstractButton *> buttons = box.findChild<QDialogButtonBox *>()->buttons();
        // The button box's list need not follow the places on screen, so the buttons are sorted by
        // their left edge. The positions count only while the box is shown and laid out, hence
        // inside the handler.
        std::sort(
            buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) { return a->x() < b->x(); });
        for (QAbstractButton *button : buttons) {
            order << button->text();
            if (!button->icon().isNull())
                withPictures << button->text();
        }
        box.button(QMessageBox::Ok)->click();
    });
    // All eleven buttons at once, in an order unlike the expected one, so that the result cannot
    // simply mirror the request.
    platform.messageDialog("?", TMsgDlgType::mtWarning,
        { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbAbort,
            TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbIgnore, TMsgDlgBtn::mbAll, TMsgDlgBtn::mbNoToAll, TMsgDlgBtn::mbYesToAll,
            TMsgDlgBtn::mbHelp },
        0);
    EXPECT_TRUE(driver.done());
    // In the GNOME layout Help would stand at the left end and the Yes buttons at the right; here
    // it is the other way round.
    EXPECT_EQ(order.join(" | "),
        "&Yes | Yes to &All | OK | Retry | Ignore | &All | &No | N&o to All | Cancel | Abort | Help");
    EXPECT_EQ(withPictures.join(" | "), "");
}

// The text and the buttons are in the emulated dialog's font, which the
// substitutions turn into Liberation Sans.
TEST_F(MessageBoxTest, SpeaksInTheDialogFont)
{
    std::vector<std::pair<QString, int>> fonts;
    ModalDriver driver;
    driver.onModal<QMessageBox>([&](QMessageBox &box) {
        for (const QWidget *w : { static_cast<QWidget *>(box.findChild<QLabel *>("qt_msgbox_label")),
                 static_cast<QWidget *>(box.button(QMessageBox::Ok)) }) {
            ASSERT_NE(w, nullptr);
            // QFontInfo tells which font is really used after matching, while the widget's QFont
            // would only repeat the family asked for and hide the substitution.
            const QFontInfo info(w->font());
            fonts.emplace_back(info.family(), info.pixelSize());
        }
        box.button(QMessageBox::Ok)->click();
    });
    platform.messageDialog("Text", TMsgDlgType::mtInformation, { TMsgDlgBtn::mbOK }, 0);
    EXPECT_TRUE(driver.done());
    const std::pair<QString, int> dialogFont { "Liberation Sans", 12 };
    // The label's entry comes first, then the button's. If the handler stops early the list is
    // short and the comparison fails.
    EXPECT_EQ(fonts, (std::vector<std::pair<QString, int>> { dialogFont, dialogFont }));
}

TEST_F(MessageBoxTest, ClosingWithoutAButtonGivesCancel)
{
    ModalDriver driver;
    // done() ends the box without touching a button, so no button can supply the answer. The
    // result is still 2, though Cancel is not among the buttons asked for.
    driver.onModal<QMessageBox>([](QMessageBox &box) { box.done(QDialog::Rejected); });
    EXPECT_EQ(platform.messageDialog("?", TMsgDlgType::mtWarning, { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }, 0), 2);
    EXPECT_TRUE(driver.done());
}

// Where the buttons stand is the toolkit's layout; which buttons stand there
// is the caller's set, each once, "All" with a caption of its own.
TEST_F(MessageBoxTest, ShowsExactlyTheButtonsAskedFor)
{
    QStringList texts;
    ModalDriver driver;
    driver.onModal<QMessageBox>([&texts](QMessageBox &box) {
        texts = sortedButtonTexts(box);
        box.button(QMessageBox::Ok)->click();
    });
    platform.messageDialog(
        "?", TMsgDlgType::mtWarning, { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbAll, TMsgDlgBtn::mbNoToAll }, 0);
    EXPECT_TRUE(driver.done());
    // Sorting goes by character code, which puts "&" before "N" and "N" before "O". Comparing
    // whole lists catches an extra or doubled button as well as a missing one.
    EXPECT_EQ(texts, (QStringList { "&All", "N&o to All", "OK" }));
}

// The exception handler shows a message that may hold any text, such as a
// file name or a host's content: as written, never read as markup (an image
// tag would make Qt open the file it names).
TEST_F(MessageBoxTest, ExceptionMessageShowsLiterallyAndLoadsNoImage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = dir.filePath("tall.png");
    // At 400 pixels high the picture would push the label's size hint past that height if it were
    // loaded, while the message shown as text needs far less. The file really exists, so a failed
    // load cannot pass for a refused one.
    QImage image(40, 400, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    const QString message = "<img src=\"" + picture + "\"><b>bold</b> & <i>more</i>";
    // In a window title Qt reads [*] as the place of the "modified" mark and drops it from an
    // unmodified window, so this title shows whether the caption is passed on literally.
    platform.setApplicationTitle("Report [*] saved");

    QString shownText;
    QString shownTitle;
    Qt::TextFormat format = Qt::AutoText;
    int labelHeight = -1;
    ModalDriver driver;
    driver.onModal<QMessageBox>([&](QMessageBox &box) {
        const auto *label = box.findChild<QLabel *>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        shownText = label->text();
        format = label->textFormat();
        labelHeight = label->sizeHint().height();
        // The native window's title is what the window system receives after Qt has dealt with
        // placeholders; box.windowTitle() would only return the string that was set.
        shownTitle = box.windowHandle()->title();
        EXPECT_TRUE(showsPicture(box, "zerror"));
        box.button(QMessageBox::Ok)->click();
    });
    platform.handleException(std::make_exception_ptr(std::runtime_error(message.toStdString())));
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shownText, message);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_LT(labelHeight, image.height()) << "the picture was loaded";
    EXPECT_EQ(shownTitle, "Report [*] saved");
}

// The same title as in the exception test, but reached through messageDialog, whose Custom type
// takes its caption from the application title.
TEST_F(MessageBoxTest, CaptionFromTheApplicationTitleShowsLiterally)
{
    platform.setApplicationTitle("Report [*] saved");
    QString shownTitle;
    ModalDriver driver;
    driver.onModal<QMessageBox>([&](QMessageBox &box) {
        shownTitle = box.windowHandle()->title();
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(platform.messageDialog("?", TMsgDlgType::mtCustom, { TMsgDlgBtn::mbOK }, 0), 1);
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(shownTitle, "Report [*] saved");
}

// What the window system is given as the title is the text as written, for
// placeholders in every arrangement.
TEST_F(MessageBoxTest, LiteralWindowTitleShowsAsWritten)
{
    QWidget window;
    // A widget has no window handle until its native window is created, which showing it does.
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);
    // Qt turns a doubled [*][*] into one literal [*] and treats a single one as the mark, so
    // adjacent, nested and repeated placeholders all have to survive that reading. "[*" is not a
    // placeholder and must pass unchanged.
    for (const char *title :
        { "Report [*] saved", "[*]", "[*][*]", "[[*]]", "[*[*]]", "a[*]b[*]c[*]", "[*", "", "Plain title" }) {
        SCOPED_TRACE(title);
        window.setWindowTitle(tdplatform::literalWindowTitle(QString::fromUtf8(title)));
        EXPECT_EQ(window.windowHandle()->title(), QString::fromUtf8(title));
    }
    window.close();
}

// Receives what the adapter hands to the desktop, instead of the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder()
    {
        // The handlers apply to the whole process, one for each scheme. Qt calls the slot by its
        // name, so "open" must match the slot below and the class needs its moc output.
        for (const char *scheme : Schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlRecorder() override
    {
        // Without this Qt would go on sending addresses to an object that no longer exists.
        for (const char *scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    std::vector<std::string> opened;

public slots:
    void open(const QUrl &url) { opened.push_back(url.toString(QUrl::FullyEncoded).toStdString()); }

private:
    // Everything a refused target could turn into, so that nothing reaches the desktop.
    static constexpr const char *Schemes[] = { "http", "https", "mailto", "file", "ftp" };
};

TEST_F(MessageBoxTest, SafeOpenerHandsOnlyWebAndMailAddressesToTheDesktop)
{
    // Must exist before the first openTarget, or the addresses would go to the real desktop.
    UrlRecorder desktop;
    for (const char *target : { "www.example.com/vennaby", "/bin/sh", "file:///etc/passwd", "https://example.com/",
             "ftp://example.com/", "mailto:a@example.com" })
        platform.openTarget(target);
    EXPECT_EQ(desktop.opened,
        (std::vector<std::string> {
            "http://www.example.com/vennaby", "https://example.com/", "mailto:a@example.com" }));
}

TEST_F(MessageBoxTest, ApplicationTitleAndWindow)
{
    platform.setApplicationTitle("Vennaby's TaskDialog");
    EXPECT_EQ(platform.applicationTitle(), "Vennaby's TaskDialog");
    // Qt would append a display name to every window's caption.
    EXPECT_TRUE(QApplication::applicationDisplayName().isEmpty()
        || QApplication::applicationDisplayName() == QApplication::applicationName());
    // With no main widget set the handle is 0.
    EXPECT_EQ(platform.applicationWindow(), 0u);
    QWidget main;
    platform.mainWidget = &main;
    const TWindowHandle handle = platform.applicationWindow();
    EXPECT_EQ(handle, static_cast<TWindowHandle>(main.winId()));
    // The handle has to lead back to the same widget, since callers pass only the number around.
    EXPECT_EQ(tdplatform::widgetForHandle(handle), &main);
}

TEST_F(MessageBoxTest, ChildWidgetsGetHandlesWithoutBecomingNative)
{
    QWidget main;
    auto *child = new QWidget(&main);
    const TWindowHandle handle = tdplatform::handleForWidget(child);
    EXPECT_NE(handle, 0u);
    // Asking a child for its winId() would make it a native window and set this attribute, so its
    // handle has to come about another way.
    EXPECT_FALSE(child->testAttribute(Qt::WA_NativeWindow));
    EXPECT_EQ(tdplatform::widgetForHandle(handle), child);
    // Deleted ahead of its parent to check that the handle is forgotten with the widget: the old
    // number must then give null, not a dangling pointer.
    delete child;
    EXPECT_EQ(tdplatform::widgetForHandle(handle), nullptr);
    // An arbitrary number has to be looked up and not found, rather than taken for a pointer.
    EXPECT_EQ(tdplatform::widgetForHandle(0x1234), nullptr);
}

} // namespace

#include "messagebox_test.moc"
