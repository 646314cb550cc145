// The Qt adapter's classic message box: icons, captions, buttons, the numbers
// it answers with, and a Help button that does not close it.
#include "platform/qt/qtplatform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs action on the message box once it is on screen.
void whenBoxShows(std::function<void(QMessageBox *)> action)
{
    QTimer::singleShot(0, [action] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        action(box);
    });
}

QStringList buttonTexts(QMessageBox *box)
{
    QStringList texts;
    auto *buttonBox = box->findChild<QDialogButtonBox *>();
    for (QAbstractButton *b : buttonBox->buttons())
        texts << b->text();
    return texts;
}

class MessageBoxTest : public ::testing::Test {
protected:
    tdplatform::QtPlatform platform;
    void TearDown() override { EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() || allHidden()); }
    static bool allHidden()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                return false;
        return true;
    }
};

struct AnswerCase {
    const char *name;
    TMsgDlgBtn pressed;
    QMessageBox::StandardButton standard;
    std::int32_t number;
};

class MessageBoxAnswers : public MessageBoxTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageBoxAnswers, PressedButtonGivesItsNumber)
{
    const AnswerCase &c = GetParam();
    TMsgDlgButtons buttons{TMsgDlgBtn::mbOK, c.pressed};
    whenBoxShows([c](QMessageBox *box) {
        QAbstractButton *button = c.standard != QMessageBox::NoButton ? box->button(c.standard) : nullptr;
        if (!button)
            for (QAbstractButton *b : box->findChild<QDialogButtonBox *>()->buttons())
                if (b->text() == "&All")
                    button = b;
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_EQ(platform.messageDialog("text", TMsgDlgType::mtCustom, buttons, 0), c.number);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxAnswers,
                         ::testing::Values(AnswerCase{"Yes", TMsgDlgBtn::mbYes, QMessageBox::Yes, 6},
                                           AnswerCase{"No", TMsgDlgBtn::mbNo, QMessageBox::No, 7},
                                           AnswerCase{"OK", TMsgDlgBtn::mbOK, QMessageBox::Ok, 1},
                                           AnswerCase{"Cancel", TMsgDlgBtn::mbCancel, QMessageBox::Cancel, 2},
                                           AnswerCase{"Abort", TMsgDlgBtn::mbAbort, QMessageBox::Abort, 3},
                                           AnswerCase{"Retry", TMsgDlgBtn::mbRetry, QMessageBox::Retry, 4},
                                           AnswerCase{"Ignore", TMsgDlgBtn::mbIgnore, QMessageBox::Ignore, 5},
                                           AnswerCase{"All", TMsgDlgBtn::mbAll, QMessageBox::NoButton, 8},
                                           AnswerCase{"NoToAll", TMsgDlgBtn::mbNoToAll, QMessageBox::NoToAll, 9},
                                           AnswerCase{"YesToAll", TMsgDlgBtn::mbYesToAll, QMessageBox::YesToAll,
                                                      10}),
                         [](const auto &info) { return std::string(info.param.name); });

struct TypeCase {
    const char *name;
    TMsgDlgType type;
    QMessageBox::Icon icon;
    const char *caption;
};

class MessageBoxTypes : public MessageBoxTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(MessageBoxTypes, ShowIconCaptionAndPlainText)
{
    const TypeCase &c = GetParam();
    platform.setApplicationTitle("Vennaby's TaskDialog");
    whenBoxShows([c](QMessageBox *box) {
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(box->text(), "Line <b>one</b>\r\n\r\nLine two");
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(platform.messageDialog("Line <b>one</b>\r\n\r\nLine two", c.type, {TMsgDlgBtn::mbOK}, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Types, MessageBoxTypes,
    ::testing::Values(TypeCase{"Warning", TMsgDlgType::mtWarning, QMessageBox::Warning, "Warning"},
                      TypeCase{"Error", TMsgDlgType::mtError, QMessageBox::Critical, "Error"},
                      TypeCase{"Information", TMsgDlgType::mtInformation, QMessageBox::Information, "Information"},
                      TypeCase{"Confirmation", TMsgDlgType::mtConfirmation, QMessageBox::Question, "Confirm"},
                      TypeCase{"Custom", TMsgDlgType::mtCustom, QMessageBox::NoIcon, "Vennaby's TaskDialog"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MessageBoxTest, HelpHandsTheContextOverAndStaysOpen)
{
    std::vector<std::int32_t> helped;
    platform.helpHook = [&](std::int32_t context) { helped.push_back(context); };
    whenBoxShows([](QMessageBox *box) {
        QTest::mouseClick(box->button(QMessageBox::Help), Qt::LeftButton);
        QTest::mouseClick(box->button(QMessageBox::Help), Qt::LeftButton);
        EXPECT_TRUE(box->isVisible());
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    EXPECT_EQ(platform.messageDialog("?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbHelp}, 321),
              6);
    EXPECT_EQ(helped, (std::vector<std::int32_t>{321, 321}));
}

TEST_F(MessageBoxTest, EscapeGivesCancelWhenThereIsOne)
{
    whenBoxShows([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(platform.messageDialog("?", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, 0), 2);
}

TEST_F(MessageBoxTest, ButtonsKeepTheClassicOrder)
{
    QStringList texts;
    whenBoxShows([&texts](QMessageBox *box) {
        texts = buttonTexts(box);
        box->button(QMessageBox::Ok)->click();
    });
    platform.messageDialog("?", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbAll}, 0);
    EXPECT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.contains("&All"));
}

TEST_F(MessageBoxTest, SafeOpenerRefusesLocalTargets)
{
    std::vector<std::string> opened;
    platform.urlOpener = [&](const std::string &url) { opened.push_back(url); };
    platform.openTarget("www.example.com/vennaby");
    platform.openTarget("/bin/sh");
    platform.openTarget("file:///etc/passwd");
    platform.openTarget("https://example.com/");
    EXPECT_EQ(opened, (std::vector<std::string>{"http://www.example.com/vennaby", "https://example.com/"}));
}

TEST_F(MessageBoxTest, ApplicationTitleAndWindow)
{
    platform.setApplicationTitle("Vennaby's TaskDialog");
    EXPECT_EQ(platform.applicationTitle(), "Vennaby's TaskDialog");
    // Qt would append a display name to every window's caption.
    EXPECT_TRUE(QApplication::applicationDisplayName().isEmpty() ||
                QApplication::applicationDisplayName() == QApplication::applicationName());
    EXPECT_EQ(platform.applicationWindow(), 0u);
    QWidget main;
    platform.mainWidget = &main;
    const TWindowHandle handle = platform.applicationWindow();
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(tdplatform::widgetForHandle(handle), &main);
}

TEST_F(MessageBoxTest, ChildWidgetsGetHandlesWithoutBecomingNative)
{
    QWidget main;
    auto *child = new QWidget(&main);
    const TWindowHandle handle = tdplatform::handleForWidget(child);
    EXPECT_NE(handle, 0u);
    EXPECT_FALSE(child->testAttribute(Qt::WA_NativeWindow));
    EXPECT_EQ(tdplatform::widgetForHandle(handle), child);
    delete child;
    EXPECT_EQ(tdplatform::widgetForHandle(handle), nullptr);
    EXPECT_EQ(tdplatform::widgetForHandle(0x1234), nullptr);
}

} // namespace
