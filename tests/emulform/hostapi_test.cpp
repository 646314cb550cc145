// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// What hosts add to an emulated dialog beyond its description: the busy bar,
// their own link handler, the countdown, their own icons and remembered answers.
#include "emulform/support/emulfixture.h"
#include "support/fifowatch.h"
#include "support/scratchsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Adds a step to driver: once an emulated form is up and ready(form) holds,
// act on it, then close it if it is still open and close is asked for.
void inside(ModalDriver &driver, const std::function<void(Temulatedform &)> &act,
    const std::function<bool(Temulatedform &)> &ready = {}, bool close = true)
{
    // The step has to be added before Execute, which blocks until the dialog closes. Both
    // functions hold act and ready by value, since they run after this call has returned.
    driver.step(
        [ready] {
            // The order of the checks matters: isUp and ready get a form only once runningForm has
            // found one, and an empty ready counts as fulfilled.
            Temulatedform *form = runningForm();
            return form && isUp(*form) && (!ready || ready(*form));
        },
        [act, close] {
            // The form is looked up anew, because the condition hands nothing over to the action.
            Temulatedform *form = runningForm();
            act(*form);
            // act may have ended the dialog itself, for instance by pressing a button; closing is
            // for a form that is still shown. Tests that leave it to this close expect the result
            // of a cancel, 2. An ASSERT that fails inside act returns from act alone, so the form
            // is still closed here and Execute comes back.
            if (close && form->isVisible())
                form->close();
        });
}

// The middle of the first character of text in the text view, in its client coordinates.
QPoint textPoint(Temulatedform &f, const QString &text)
{
    QTextDocument &doc = *redit(f)->document();
    // indexOf gives -1 for a missing text. The expectation below records that, and the position is
    // then held at 0, so the cursor gets a valid place and the test goes on to its end.
    const int index = doc.toPlainText().indexOf(text);
    EXPECT_GE(index, 0) << text.toStdString();
    QTextCursor at(&doc);
    at.setPosition(std::max(index, 0));
    const QRect r = redit(f)->cursorRect(at);
    // cursorRect is the caret in front of the character, in viewport coordinates. Three pixels to
    // its right lie on the character itself, so a click there hits a link that begins with text.
    // The point therefore belongs to clicks on viewport(), not on the view.
    return { r.left() + 3, r.center().y() };
}

// All pictures are brought to one format without alpha, so two of them differ only when their
// visible pixels do.
QImage grabbed(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

using HostApi = EmulFormTest;

// --- The busy bar -------------------------------------------------------------------

TEST_F(HostApi, BusyBarMovesWithoutARangeWhileTheHandlerRuns)
{
    TTaskDialog d;
    d.Options += TOption::doMarqueeProgressBar;
    int calls = 0;
    d.OnDialogProgress = [&](TObject *, std::int32_t &pos, TTaskDialogProgressState &) {
        ++calls;
        // The position comes by reference, so this asks for a real progress of 10 more at every
        // call. The busy bar must take no notice of it.
        pos += 10;
    };
    bool moved = false;
    ModalDriver driver;
    inside(driver, [&](Temulatedform &f) {
        QProgressBar *bar = progressbar(f);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        // A QProgressBar whose minimum and maximum are both 0 draws the busy animation instead of
        // a share done.
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 0);
        const QImage first = grabbed(*bar);
        // The bar is drawn again and again for up to three seconds until a picture differs from
        // the first. The outcome goes into a variable outside the step and is judged after
        // Execute.
        moved = QTest::qWaitFor([&] { return grabbed(*bar) != first; }, 3000);
        // The handler's position does not turn the busy bar into a bar with a range.
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls >= 2; }, 3000));
        // Checked after at least two calls of the handler, so a position it set has had its chance
        // to bring the range back.
        EXPECT_EQ(bar->maximum(), 0);
    });
    // The step closes the form without pressing a button, which ends the dialog as a cancel, 2.
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_TRUE(driver.done());
    // Checked apart from done(): the step can run to its end although the picture never changed.
    EXPECT_TRUE(moved) << "the busy bar stood still";
}

// --- The host's link handler ----------------------------------------------------------

struct LinkCase {
    const char *name;
    // What the handler returns: true keeps the address from the opener, false passes it on.
    bool handled;
    // The addresses expected to reach the platform's opener, in order.
    std::vector<std::string> opened;
};

// Runs the same two clicks once with a handler that takes the links and once with one that
// declines them.
class HostLinks : public HostApi, public ::testing::WithParamInterface<LinkCase> { };

TEST_P(HostLinks, TheHandlerComesFirstInTheTextAndTheFooter)
{
    const LinkCase &c = GetParam();
    std::vector<std::string> opened;
    // The opener is replaced by one that writes down the address, so no browser starts and the
    // test sees what would have been opened.
    platform.urlOpener = [&opened](const std::string &address) { opened.push_back(address); };
    std::vector<std::string> asked;
    TTaskDialog d;
    d.Content = "Read <a href=\"www.example.com/guide\">the guide</a>.";
    d.Footer = "Footer - <a href=\"help:backup\">Help</a>";
    d.OnHyperlinkClick = [&](const std::string &target) {
        asked.push_back(target);
        return c.handled;
    };
    ModalDriver driver;
    inside(driver, [](Temulatedform &f) {
        // The text goes first and the footer second; the expected order of the handler's calls
        // below rests on it.
        QTest::mouseClick(redit(f)->viewport(), Qt::LeftButton, {}, textPoint(f, "the guide"));
        QTest::mouseClick(URLlabel(f), Qt::LeftButton, {}, QPoint(3, URLlabel(f)->height() / 2));
        // Following a link is no answer: the dialog has no result yet and stays open.
        EXPECT_EQ(f.ModalResult(), 0);
    });
    d.Execute();
    EXPECT_TRUE(driver.done());
    // The handler is asked about both links whatever it returns, so this list is the same in both
    // cases.
    EXPECT_EQ(asked, (std::vector<std::string> { "www.example.com/guide", "help:backup" }));
    // What the handler leaves goes through the safe opener, which refuses the help address.
    EXPECT_EQ(opened, c.opened);
}

// With the handler declining, two links are clicked but one address is expected: the help address
// reaches the handler and goes no further.
INSTANTIATE_TEST_SUITE_P(Table, HostLinks,
    ::testing::Values(
        LinkCase { "handled", true, {} }, LinkCase { "leftToTheOpener", false, { "http://www.example.com/guide" } }),
    [](const auto &info) { return std::string(info.param.name); });

// An exception from the handler must not travel out through Qt's event handling. Its text ends up
// in the platform's reports, the link is not opened as if the handler had declined, and the dialog
// stays up.
TEST_F(HostApi, AFailingLinkHandlerIsReportedAndOpensNothing)
{
    std::vector<std::string> opened;
    platform.urlOpener = [&opened](const std::string &address) { opened.push_back(address); };
    TTaskDialog d;
    d.Content = "Read <a href=\"www.example.com/guide\">the guide</a>.";
    // The return type has to be spelled out: a body that only throws would be deduced as void,
    // which does not fit a handler that returns bool.
    d.OnHyperlinkClick = [](const std::string &) -> bool { throw std::runtime_error("no help"); };
    ModalDriver driver;
    inside(driver, [](Temulatedform &f) {
        QTest::mouseClick(redit(f)->viewport(), Qt::LeftButton, {}, textPoint(f, "the guide"));
        EXPECT_TRUE(f.isVisible());
    });
    d.Execute();
    EXPECT_TRUE(driver.done());
    EXPECT_EQ(platform.reported, std::vector<std::string> { "no help" });
    EXPECT_TRUE(opened.empty());
}

// --- The countdown --------------------------------------------------------------------

struct TimeoutCase {
    const char *name;
    TMsgDlgButtons buttons;
    // The identifier of the default button. 7 chooses No; with -1 the row's only button, OK, is
    // expected to be the default.
    std::int32_t defaultButton;
    const char *caption; // of the default button, as the row shows it at the start
    // What Execute returns when the time is up: the number of the default button, 1 for OK and 7
    // for No.
    std::int32_t result;
};

// Lets a dialog run out of time by itself, with and without a chosen default button.
class Timeouts : public HostApi, public ::testing::WithParamInterface<TimeoutCase> { };

TEST_P(Timeouts, CloseWithTheDefaultButtonShowingTheSecondsLeft)
{
    const TimeoutCase &c = GetParam();
    TTaskDialog d;
    d.CommonButtons = c.buttons;
    d.DefaultButton = c.defaultButton;
    // Two seconds are the shortest run that shows a change of the caption: "(2)" at the start and
    // "(1)" one second later, before the dialog closes.
    d.TimeoutSeconds = 2;
    d.Verificationtext = "Remember";
    QString atStart;
    QString afterASecond;
    ModalDriver driver;
    // The last argument keeps the step from closing the form. The countdown has to do it; a close
    // from here would give 2 and leave TimedOut false.
    inside(
        driver,
        [&](Temulatedform &f) {
            QPushButton *button = nullptr;
            // The default button is searched for by its state and not by caption, because its
            // caption changes with the seconds.
            for (QPushButton *b : f.findChildren<QPushButton *>())
                if (b->isDefault())
                    button = b;
            ASSERT_NE(button, nullptr);
            atStart = button->text();
            // The wait runs the event loop, so the clock goes on ticking meanwhile. Three seconds
            // leave room for the one second until the first change.
            EXPECT_TRUE(QTest::qWaitFor([&] { return button->text() != atStart; }, 3000));
            afterASecond = button->text();
        },
        {}, false);
    EXPECT_EQ(d.Execute(), c.result);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(d.TimedOut());
    // The seconds are added to the caption with its accelerator mark left in: "&No" is shown as
    // "&No (2)", then as "&No (1)".
    EXPECT_EQ(atStart, QString::fromLatin1(c.caption) + " (2)");
    EXPECT_EQ(afterASecond, QString::fromLatin1(c.caption) + " (1)");
    // Running out of time ticks nothing: the box was offered but not touched.
    EXPECT_FALSE(d.VerifyResult());
}

INSTANTIATE_TEST_SUITE_P(Table, Timeouts,
    ::testing::Values(TimeoutCase { "OK", { TMsgDlgBtn::mbOK }, -1, "&OK", 1 },
        TimeoutCase { "ChosenNo", { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo }, 7, "&No", 7 }),
    [](const auto &info) { return std::string(info.param.name); });

// One way in which a user shows presence. The function acts on the form that is up and counting.
struct TouchCase {
    const char *name;
    std::function<void(Temulatedform &)> touch;
};

// Any of the listed touches must end the countdown, wherever in the form it lands.
class Touches : public HostApi, public ::testing::WithParamInterface<TouchCase> { };

TEST_P(Touches, StopTheCountdownForGood)
{
    TTaskDialog d;
    d.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    d.DefaultButton = 1;
    // Long enough that the time cannot run out during the step, so a stopped clock is the work of
    // the touch.
    d.TimeoutSeconds = 30;
    ModalDriver driver;
    inside(driver, [&](Temulatedform &f) {
        // The timer is found by its object name. WithoutATimeoutNothingCountsDown looks for the
        // same name, so both tests depend on it.
        QTimer *clock = f.findChild<QTimer *>(QStringLiteral("countdown"));
        ASSERT_NE(clock, nullptr);
        EXPECT_TRUE(clock->isActive());
        EXPECT_EQ(buttonCaptioned(f, "&OK (30)")->isDefault(), true);
        GetParam().touch(f);
        // No event loop runs between the touch and this check: the clock must have stopped while
        // the input was being handled, not at its next tick.
        EXPECT_FALSE(clock->isActive());
        // The button shows its own caption again.
        EXPECT_TRUE(buttonCaptioned(f, "&OK")->isDefault());
    });
    // The driver's close ends the dialog, hence 2; a countdown still at work would have ended it
    // with OK, 1.
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(d.TimedOut());
}

// A key, a click and a wheel step take different ways through Qt. Shift is a key that presses no
// button, so the form is still up for the checks after it.
INSTANTIATE_TEST_SUITE_P(Table, Touches,
    ::testing::Values(TouchCase { "key", [](Temulatedform &f) { QTest::keyClick(focused(f), Qt::Key_Shift); } },
        TouchCase { "click", [](Temulatedform &f) { QTest::mouseClick(Panel1(f), Qt::LeftButton, {}, QPoint(5, 5)); } },
        TouchCase { "wheel",
            [](Temulatedform &f) {
                // One wheel step downwards: the pixel delta is empty and the angle delta is -120,
                // Qt's measure for a single notch.
                QWheelEvent wheel(QPointF(5, 5), redit(f)->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                // sendEvent delivers at once, unlike postEvent. The test looks at the clock right
                // after the touch and would otherwise see it still running.
                QApplication::sendEvent(redit(f)->viewport(), &wheel);
            } }),
    [](const auto &info) { return std::string(info.param.name); });

// With no timeout set there is no timer at all, not just an idle one, and the button shows its
// caption without seconds.
TEST_F(HostApi, WithoutATimeoutNothingCountsDown)
{
    TTaskDialog d;
    d.CommonButtons = { TMsgDlgBtn::mbOK };
    ModalDriver driver;
    inside(driver, [](Temulatedform &f) {
        EXPECT_EQ(f.findChild<QTimer *>(QStringLiteral("countdown")), nullptr);
        EXPECT_NE(buttonCaptioned(f, "&OK"), nullptr);
    });
    EXPECT_EQ(d.Execute(), 2);
    EXPECT_FALSE(d.TimedOut());
}

// --- The host's icons -------------------------------------------------------------------

class HostIcons : public HostApi {
protected:
    void SetUp() override
    {
        // The base fixture comes first. The icon files and the theme are then in place before a
        // test makes its dialog.
        HostApi::SetUp();
        ASSERT_TRUE(dir.isValid());
        QFile svg(dir.filePath(QStringLiteral("red.svg")));
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
                  R"(<rect width="16" height="16" fill="#ff0000"/></svg>)");
        // Closing writes out what is buffered; the icon is read from the disk later.
        svg.close();
        // A theme of one green icon.
        const QString theme = dir.filePath(QStringLiteral("icons/tdtest"));
        // The folders must exist beforehand, since neither QFile::open nor QImage::save creates
        // them.
        ASSERT_TRUE(QDir().mkpath(theme + "/32x32/apps"));
        QFile index(theme + "/index.theme");
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        // An icon theme is known by its index: Directories names the folders to search, and a
        // section of the same name gives the size of the icons in it. A picture in a folder that
        // is not listed here would not be found.
        index.write("[Icon Theme]\nName=tdtest\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
        index.close();
        QImage green(32, 32, QImage::Format_ARGB32);
        green.fill(Qt::green);
        ASSERT_TRUE(green.save(theme + "/32x32/apps/td-test-green.png"));
        // Search paths and theme name belong to the whole process. They are kept before they are
        // changed, so TearDown can put them back for the tests that follow.
        searchPaths = QIcon::themeSearchPaths();
        themeName = QIcon::themeName();
        QIcon::setThemeSearchPaths({ dir.filePath(QStringLiteral("icons")) });
        QIcon::setThemeName(QStringLiteral("tdtest"));
    }
    void TearDown() override
    {
        // Put back before the temporary folder goes, so Qt is not left searching a path that no
        // longer exists.
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
        HostApi::TearDown();
    }
    // Gives the full path inside the temporary folder and does not ask whether the file is there;
    // one test uses it for missing files.
    std::string file(const char *name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    // The main icon's picture, and the text's left edge, of a dialog.
    struct Shown {
        QImage icon;
        // -1 stands until the step has filled the values in, so a step that never ran does not
        // look like text at the edge.
        int textLeft = -1;
        // The picture of the lower panel, which holds the footer; footerIcon is used as a place in
        // it.
        QImage lower;
        // The footer icon's place, where assistive technology finds one.
        QRect footerIcon;
    };
    // Runs the dialog once and copies out what it showed. Pictures and numbers are taken by value
    // while the form is up, so the caller can compare several dialogs without touching a widget
    // again.
    Shown show(TTaskDialog &d)
    {
        Shown shown;
        ModalDriver driver;
        inside(driver, [&](Temulatedform &f) {
            shown.icon = Image1(f)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            shown.textLeft = redit(f)->x();
            shown.lower = grabbed(*Panel2(f));
            shown.footerIcon = footerIconRect(f);
        });
        d.Execute();
        EXPECT_TRUE(driver.done());
        return shown;
    }

    // Removed with its files when the fixture ends, after TearDown.
    QTemporaryDir dir;
    QStringList searchPaths;
    QString themeName;
};

// The expected places are not written as numbers but measured on dialogs with numbered icons, so
// the test holds for any layout that treats both kinds alike.
TEST_F(HostIcons, AFileAndAThemedIconAreDrawnWhereTheNumberedOnesAre)
{
    TTaskDialog d;
    d.MainIconName = file("red.svg");
    d.FooterIconName = "td-test-green";
    d.Footer = "Footer";
    const Shown shown = show(d);
    ASSERT_FALSE(shown.icon.isNull());
    // The drawn icon is a square with this side, and the middle is half of it. The SVG is one red
    // area, so its middle pixel is pure red at any scale.
    const int middle = emulcore::MainIconDrawn / 2;
    EXPECT_EQ(shown.icon.pixelColor(middle, middle), QColor(255, 0, 0));
    // The footer icon stands where a numbered one does.
    TTaskDialog numberedFooter;
    numberedFooter.Footer = "Footer";
    numberedFooter.Footericon = IconInformation;
    // This dialog has the same footer text as the first, so the icon's place measured here can be
    // looked up in the first one's picture.
    const QRect place = show(numberedFooter).footerIcon;
    // An empty place or one outside the picture would make the pixel below meaningless, so the
    // test stops here instead.
    ASSERT_FALSE(place.isEmpty());
    ASSERT_TRUE(shown.lower.rect().contains(place));
    EXPECT_EQ(shown.lower.pixelColor(place.center()), QColor(0, 255, 0));
    // The text makes room for the icon as for a numbered one.
    TTaskDialog numbered;
    numbered.Icon = IconError;
    EXPECT_EQ(shown.textLeft, show(numbered).textLeft);
}

TEST_F(HostIcons, AnIconNotFoundLeavesTheNumberedOne)
{
    TTaskDialog plain;
    plain.Icon = IconWarning;
    const QImage warning = show(plain).icon;
    // Three ways to miss: a name the theme does not have, a path with no file, and a path that
    // goes on past the existing red.svg. All must leave the whole picture equal to the plain
    // warning, not merely leave out the wished icon.
    for (const std::string &name : { std::string("td-no-such-icon"), file("missing.png"), file("red.svg.txt") }) {
        SCOPED_TRACE(name);
        TTaskDialog d;
        d.Icon = IconWarning;
        d.MainIconName = name;
        EXPECT_EQ(show(d).icon, warning);
    }
}

// An SVG icon draws what it holds and reads no other file: neither a picture
// it names nor a FIFO, which Qt would wait on for ever.
TEST_F(HostIcons, AnSvgIconReadsNoOtherFile)
{
    // Watches whether anything opens the FIFO. The SVG below names it, and the test ends by asking
    // the watch.
    FifoWatch fifo(dir.filePath(QStringLiteral("fifo.png")));
    ASSERT_TRUE(fifo.made());
    QImage blue(16, 16, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(dir.filePath(QStringLiteral("blue.png"))));
    QFile svg(dir.filePath(QStringLiteral("refers.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    // The file refers outwards in two ways: through an entity in its DTD, which stands for the
    // path of blue.png, and by a direct link to the FIFO. Both pictures would lie over the red
    // area, so a blue picture that was read would hide the red. Both paths go into one arg call,
    // which fills %1 and %2 in a single pass, so a percent sign in the first path cannot be taken
    // for a place to fill.
    svg.write(QStringLiteral(R"(<!DOCTYPE svg [<!ENTITY blue "%1">]>)"
                             R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                             R"(width="16" height="16"><rect width="16" height="16" fill="#ff0000"/>)"
                             R"(<image width="16" height="16" xlink:href="&blue;"/>)"
                             R"(<image width="16" height="16" xlink:href="%2"/></svg>)")
                  .arg(dir.filePath(QStringLiteral("blue.png")), fifo.path())
                  .toUtf8());
    svg.close();
    TTaskDialog d;
    d.MainIconName = svg.fileName().toStdString();
    const QImage icon = show(d).icon;
    ASSERT_FALSE(icon.isNull());
    const int middle = emulcore::MainIconDrawn / 2;
    // Red in the middle shows both that the SVG itself was drawn and that the blue picture was not
    // laid over it.
    EXPECT_EQ(icon.pixelColor(middle, middle), QColor(255, 0, 0));
    EXPECT_FALSE(fifo.opened());
}

// Without a desktop the platform names no icon theme; a name is then
// looked up in the installed themes, hicolor the last of them.
TEST_F(HostIcons, AThemedIconIsFoundWhereThePlatformNamesNoTheme)
{
    // SetUp made this icons folder the only search path, so the fallback theme has to be built
    // here, beside tdtest.
    const QString hicolor = dir.filePath(QStringLiteral("icons/hicolor"));
    ASSERT_TRUE(QDir().mkpath(hicolor + "/32x32/apps"));
    QFile index(hicolor + "/index.theme");
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
    index.close();
    QImage blue(32, 32, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    // The blue icon exists in hicolor alone; tdtest has just the green one.
    ASSERT_TRUE(blue.save(hicolor + "/32x32/apps/td-test-blue.png"));
    // An empty name is the state of a platform without a theme. TearDown sets the earlier name
    // again.
    QIcon::setThemeName(QString());
    TTaskDialog d;
    // The numbered icon would be drawn if the lookup failed, so blue in the middle can come only
    // from the themed file.
    d.Icon = IconWarning;
    d.MainIconName = "td-test-blue";
    const QImage icon = show(d).icon;
    ASSERT_FALSE(icon.isNull());
    const int middle = emulcore::MainIconDrawn / 2;
    EXPECT_EQ(icon.pixelColor(middle, middle), QColor(0, 0, 255));
}

// --- Remembered answers -----------------------------------------------------------------

// The Qt adapter keeps the answers, in settings of a folder of the test's own.
class RememberedAnswers : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings.isValid());
        // The factory counts before it hands on to the real one. An answer given from memory makes
        // no form, so the count tells it from a dialog that was shown.
        platform.emulatedFormFactory = [this](TTaskDialog &d) {
            ++formsMade;
            return CreateEmulatedForm(d);
        };
        tdplatform::install(&platform);
    }
    // No event loop runs any more at this point, so forms waiting for deleteLater would stay
    // alive. Their deletion is delivered by hand before the check for windows left behind.
    void TearDown() override
    {
        tdplatform::install(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
    }
    // The question, as every dialog under the key asks it.
    static void describe(TTaskDialog &d)
    {
        // The space in the key matters: it is stored in a changed spelling, which the tests look
        // up in the settings.
        d.DontAskAgainKey = "replace backup";
        d.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel };
        d.Verificationtext = "Don't ask again";
        d.AddRadiobutton("Keep a copy");
        d.AddRadiobutton("Keep none");
    }
    // Shows the question; the user ticks the box (or not) and presses button.
    std::int32_t ask(TTaskDialog &d, bool tick, const char *button)
    {
        describe(d);
        ModalDriver driver;
        inside(driver, [&](Temulatedform &f) {
            verifybox(f)->setChecked(tick);
            QTest::mouseClick(radio(f, 2), Qt::LeftButton, {}, QPoint(5, 8));
            QTest::mouseClick(buttonCaptioned(f, button), Qt::LeftButton);
        });
        return d.Execute();
    }

    // Declared before the platform and so destroyed after it: the settings stay in their own
    // folder for as long as the platform exists.
    ScratchSettings settings { QStringLiteral("hostapi") };
    FakePlatform<tdplatform::QtPlatform> platform;
    // Counted since the fixture was made, over all components of a test.
    int formsMade = 0;
};

// The first dialog stores No, the second radio button and the tick. The second component has no
// driver step: were a form to appear, nobody would close it and Execute would not return.
TEST_F(RememberedAnswers, ATickedAnswerIsGivenAgainWithoutTheDialog)
{
    TTaskDialog d;
    EXPECT_EQ(ask(d, true, "&No"), 7);
    EXPECT_EQ(formsMade, 1);
    // A later dialog with the key answers at once, from a fresh component too.
    TTaskDialog later;
    describe(later);
    EXPECT_EQ(later.Execute(), 7);
    EXPECT_EQ(formsMade, 1);
    EXPECT_EQ(later.RadioButtonResult(), 201);
    EXPECT_TRUE(later.VerifyResult());
    // Kept where the application keeps its settings.
    QSettings settings;
    // In the settings the key's space becomes _20, so "replace backup" is found under
    // replace_20backup. The pressed button is kept as its number, 7 for No.
    EXPECT_EQ(settings.value(QStringLiteral("TaskDialogAnswers/replace_20backup/button")).toInt(), 7);
}

// Both conditions are needed: a ticked box and an answer other than cancel. Three questions make
// three forms, as none finds an answer left by the one before.
TEST_F(RememberedAnswers, AnUntickedBoxOrACancelIsNotRemembered)
{
    TTaskDialog d;
    EXPECT_EQ(ask(d, false, "&Yes"), 6);
    EXPECT_EQ(ask(d, true, "&Cancel"), 2);
    EXPECT_EQ(ask(d, false, "&Yes"), 6);
    EXPECT_EQ(formsMade, 3);
}

TEST_F(RememberedAnswers, AForgottenAnswerAsksAgain)
{
    TTaskDialog d;
    EXPECT_EQ(ask(d, true, "&Yes"), 6);
    // Forgets the one key. The next question makes a second form, whose ticked No is stored in
    // turn until all answers are forgotten.
    TTaskDialog::ForgetAnswer("replace backup");
    EXPECT_EQ(ask(d, true, "&No"), 7);
    EXPECT_EQ(formsMade, 2);
    TTaskDialog::ForgetAllAnswers();
    EXPECT_EQ(ask(d, false, "&Yes"), 6);
    EXPECT_EQ(formsMade, 3);
    // The last question was left unticked, so after ForgetAllAnswers nothing has written the entry
    // again.
    EXPECT_FALSE(QSettings().contains(QStringLiteral("TaskDialogAnswers/replace_20backup/button")));
}

// --- Texts changed while the dialog is shown --------------------------------------------

struct LiveTextCase {
    const char *name;
    TTaskDialogElement element;
    const char *before;
    const char *after;
    // Whether the dialog starts with its expanded text open. A case that changes that text needs
    // it, since otherwise there would be nothing to see.
    bool expanded;
};

class LiveTexts : public HostApi, public ::testing::WithParamInterface<LiveTextCase> {
protected:
    // A dialog of the case: the changed element holds text.
    void describe(TTaskDialog &d, const char *text) const
    {
        const LiveTextCase &c = GetParam();
        d.Instruction = "Copying your files";
        d.Content = "Line one. Line two. Line three. Line four.";
        d.Footer = "Footer";
        if (c.expanded) {
            d.Expandedtext = "Details of the copy job.";
            d.Options += TOption::doOpenExpanded;
        }
        switch (c.element) {
        case TTaskDialogElement::Instruction:
            d.Instruction = text;
            break;
        case TTaskDialogElement::Content:
            d.Content = text;
            break;
        case TTaskDialogElement::Expandedtext:
            d.Expandedtext = text;
            break;
        case TTaskDialogElement::Footer:
            d.Footer = text;
            break;
        }
    }
    // The measures of one moment. They are plain values, so they can be compared after the form
    // has closed.
    struct Shown {
        int height = 0;
        int width = 0;
        int reditHeight = 0;
        QString text;
        QString footer;
    };
    static Shown shownOf(Temulatedform &f)
    {
        return { f.Height(), f.Width(), redit(f)->height(), redit(f)->toPlainText(), footerlabel(f)->text() };
    }
    // The dialog as the layout builds it from the start with text.
    Shown fresh(const char *text)
    {
        TTaskDialog d;
        describe(d, text);
        Shown shown;
        ModalDriver driver;
        inside(driver, [&](Temulatedform &f) {
            EXPECT_TRUE(waitForExpansion(f));
            shown = shownOf(f);
        });
        d.Execute();
        EXPECT_TRUE(driver.done());
        return shown;
    }
};

TEST_P(LiveTexts, TheWindowTakesTheSizeTheLayoutGivesTheNewText)
{
    const LiveTextCase &c = GetParam();
    const Shown small = fresh(c.before);
    const Shown large = fresh(c.after);
    // The case is one where the new text needs more room.
    ASSERT_GT(large.height, small.height);
    // Equal widths keep the comparison to the height; another width would break the lines
    // elsewhere.
    ASSERT_EQ(large.width, small.width);

    TTaskDialog d;
    describe(d, c.before);
    // Three moments in order: the first text, the new one, and the first one again.
    std::vector<Shown> seen;
    ModalDriver driver;
    inside(driver, [&](Temulatedform &f) {
        EXPECT_TRUE(waitForExpansion(f));
        seen.push_back(shownOf(f));
        // A change of text must not move the keyboard focus, so the very same widget has to hold
        // it afterwards.
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        d.SetElementText(c.element, c.after);
        // Measured directly after the call with no event loop between, so the new size must be in
        // force when SetElementText returns.
        seen.push_back(shownOf(f));
        EXPECT_EQ(isExpanded(f), c.expanded);
        EXPECT_EQ(QApplication::focusWidget(), focused);
        // The way back counts too: the window has to shrink again and not only grow.
        d.SetElementText(c.element, c.before);
        seen.push_back(shownOf(f));
    });
    d.Execute();
    EXPECT_TRUE(driver.done());
    // An ASSERT inside the step leaves just the step, so fewer entries are possible. Without this
    // stop the indexes below could run past the end.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].height, small.height);
    EXPECT_EQ(seen[1].height, large.height);
    EXPECT_EQ(seen[1].reditHeight, large.reditHeight);
    EXPECT_EQ(seen[1].text, large.text);
    EXPECT_EQ(seen[1].footer, large.footer);
    EXPECT_EQ(seen[2].height, small.height);
    EXPECT_EQ(seen[2].text, small.text);
}

// The doubled backslash puts a backslash and an n into the text, not a line feed, and the dialog
// is expected to break the line there. That is how nearly the same words need more lines; the
// footer case reaches a second line by its length instead.
INSTANTIATE_TEST_SUITE_P(Table, LiveTexts,
    ::testing::Values(
        LiveTextCase { "content", TTaskDialogElement::Content, "Line one. Line two. Line three. Line four.",
            "Line one\\nLine two\\nLine three\\nLine four.", false },
        LiveTextCase { "contentExpanded", TTaskDialogElement::Content, "Line one. Line two. Line three. Line four.",
            "Line one\\nLine two\\nLine three\\nLine four.", true },
        LiveTextCase {
            "instruction", TTaskDialogElement::Instruction, "Copying your files now", "Copying\\nyour\\nfiles", false },
        LiveTextCase { "extraText", TTaskDialogElement::Expandedtext, "Details of the copy job, one line",
            "Details\\nof the\\ncopy\\njob", true },
        LiveTextCase { "footer", TTaskDialogElement::Footer, "Footer",
            "A footer long enough to need a second line in the window, and even more words to be sure of it", false }),
    [](const ::testing::TestParamInfo<LiveTextCase> &info) { return std::string(info.param.name); });

// Each new text replaces the one before: the text view keeps no text it no
// longer shows, however often the host changes it.
TEST_F(HostApi, ChangedTextsLeaveOnlyTheShownOne)
{
    TTaskDialog d;
    d.Content = "Waiting";
    ModalDriver driver;
    inside(driver, [&](Temulatedform &f) {
        // Twenty changes follow one another without a turn of the event loop, so nothing put off
        // until later can tidy up between them.
        for (int i = 1; i <= 20; ++i)
            d.SetElementText(TTaskDialogElement::Content, "Copying file " + std::to_string(i) + " of 20");
        // The view owns its documents as children. Were each change to leave its document behind,
        // they would pile up here.
        EXPECT_EQ(redit(f)->findChildren<QTextDocument *>().size(), 1);
        EXPECT_EQ(redit(f)->toPlainText().trimmed(), QStringLiteral("Copying file 20 of 20"));
    });
    d.Execute();
    EXPECT_TRUE(driver.done());
}

TEST_F(HostApi, SetElementTextFromTheProgressHandlerShowsTheText)
{
    TTaskDialog d;
    d.Options += TOption::doProgressBar;
    d.Content = "Waiting";
    int tick = 0;
    d.OnDialogProgress = [&](TObject *sender, std::int32_t &, TTaskDialogProgressState &) {
        // The handler reaches the component through its sender, so the sender has to be the
        // TTaskDialog itself.
        auto *dialog = dynamic_cast<TTaskDialog *>(sender);
        ASSERT_NE(dialog, nullptr);
        dialog->SetElementText(TTaskDialogElement::Content, "Copying file" + std::to_string(++tick) + ".txt");
    };
    ModalDriver driver;
    inside(driver, [&](Temulatedform &f) {
        // Two calls, so that a text set by the handler has itself been replaced once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return tick >= 2; }, 3000));
        // No event loop runs between the wait and this check, so tick still is the number in the
        // text shown.
        EXPECT_TRUE(redit(f)->toPlainText().contains(QStringLiteral("Copying file%1.txt").arg(tick)));
        EXPECT_FALSE(redit(f)->toPlainText().contains(QStringLiteral("Waiting")));
    });
    d.Execute();
    EXPECT_TRUE(driver.done());
    // The last text is also in the component's own property once the dialog has closed, with the
    // number of the handler's last call.
    EXPECT_EQ(d.Content, "Copying file" + std::to_string(tick) + ".txt");
}

// --- Opening without blocking ----------------------------------------------------------

namespace {

struct Closed {
    int calls = 0;
    // -100 is not a result expected in these tests, so a callback that never ran cannot be taken
    // for an answer.
    std::int32_t result = -100;
    std::int32_t radio = -100;
    bool verified = false;
};

// Open does not block, so the test runs the event loop itself here and needs no ModalDriver. After
// five seconds without a form it returns null, which callers check before they go on.
Temulatedform *waitForOpenForm()
{
    Temulatedform *form = nullptr;
    const bool up = QTest::qWaitFor(
        [&] {
            form = runningForm();
            return form && isUp(*form);
        },
        5000);
    return up ? form : nullptr;
}

} // namespace

TEST_F(HostApi, OpenReturnsAtOnceAndReportsTheResultsWhenClosed)
{
    TTaskDialog d;
    d.Content = "Copy the files?";
    d.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
    d.AddRadiobutton("Overwrite");
    d.AddRadiobutton("Keep both");
    d.Verificationtext = "Always";
    Closed closed;
    d.Open([&](std::int32_t result) {
        ++closed.calls;
        closed.result = result;
        // Read inside the callback on purpose: the radio button and the box must be settled before
        // OnClosed is called.
        closed.radio = d.RadioButtonResult();
        closed.verified = d.VerifyResult();
    });
    EXPECT_EQ(closed.calls, 0);
    Temulatedform *f = waitForOpenForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowModality(), Qt::WindowModal);
    // The dialog works as under Execute: the host drives it and a second run is refused.
    d.EnableButton(ResultOK, false);
    EXPECT_FALSE(buttonCaptioned(*f, "&OK")->isEnabled());
    d.EnableButton(ResultOK, true);
    // While the opened dialog is up, Execute refuses at once with 0 and does not disturb it.
    EXPECT_EQ(d.Execute(), 0);
    std::vector<std::int32_t> refused;
    // A refused Open answers 0 as well, but through its callback and from the event loop. The
    // caller thus never gets the callback before Open has returned, refused or not.
    d.Open([&](std::int32_t result) { refused.push_back(result); });
    EXPECT_TRUE(refused.empty()) << "the refusal came from inside Open";
    QTest::mouseClick(radio(*f, 2), Qt::LeftButton, {}, QPoint(5, 8));
    verifybox(*f)->setChecked(true);
    QTest::mouseClick(buttonCaptioned(*f, "&OK"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.calls > 0; }, 5000));
    // Exactly one call: the two refused runs must not have reached the first callback.
    EXPECT_EQ(closed.calls, 1);
    EXPECT_EQ(closed.result, ResultOK);
    EXPECT_EQ(closed.radio, 201);
    EXPECT_TRUE(closed.verified);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !refused.empty(); }, 5000));
    EXPECT_EQ(refused, std::vector<std::int32_t> { 0 });
    // The component runs again once the dialog has closed.
    d.CommonButtons = { TMsgDlgBtn::mbOK };
    // The same counter goes on, so the second run is over when it reaches 2.
    d.Open([&](std::int32_t result) {
        ++closed.calls;
        closed.result = result;
    });
    Temulatedform *again = waitForOpenForm();
    ASSERT_NE(again, nullptr);
    d.ClickButton(ResultOK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.calls == 2; }, 5000));
    EXPECT_EQ(closed.result, ResultOK);
}

TEST_F(HostApi, DeletingTheComponentClosesAnOpenedDialogWithCancel)
{
    // Each pass makes its own component and waits at the end until its form is gone, so the second
    // does not meet the first one's form.
    for (const bool fromHandler : { false, true }) {
        SCOPED_TRACE(fromHandler ? "from its progress handler" : "from the host");
        auto d = std::make_unique<TTaskDialog>();
        d->Content = "Copying";
        std::vector<std::int32_t> results;
        if (fromHandler) {
            d->Options += TOption::doProgressBar;
            // The component is destroyed while its own handler is being called, so the code that
            // calls the handler must not use the component afterwards.
            d->OnDialogProgress = [&](TObject *, std::int32_t &, TTaskDialogProgressState &) { d.reset(); };
        }
        d->Open([&](std::int32_t result) { results.push_back(result); });
        // In the other case the component may be gone before a form could be waited for; there the
        // result alone tells the end.
        if (!fromHandler) {
            ASSERT_NE(waitForOpenForm(), nullptr);
            d.reset();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
        // One entry and no more: the callback outlives the component and is called a single time,
        // with cancel.
        EXPECT_EQ(results, std::vector<std::int32_t> { ResultCancel });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QTest::qWaitFor([] { return runningForm() == nullptr; }, 5000));
    }
}

TEST_F(HostApi, AnExceptionFromOnClosedIsReportedAndTheProgramGoesOn)
{
    TTaskDialog d;
    d.CommonButtons = { TMsgDlgBtn::mbOK };
    int calls = 0;
    d.Open([&calls](std::int32_t) {
        ++calls;
        throw std::runtime_error("closed failed");
    });
    ASSERT_NE(waitForOpenForm(), nullptr);
    // The click ends the dialog, so the callback throws while the close is being handled. The
    // exception goes to the platform's reports, and the event loop of the test goes on.
    d.ClickButton(ResultOK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 5000));
    EXPECT_EQ(platform.reported, std::vector<std::string> { "closed failed" });
    // The component opens again.
    d.CommonButtons = { TMsgDlgBtn::mbOK };
    // The failed callback must not leave the component marked as running, or this Open would be
    // refused.
    d.Open([&calls](std::int32_t) { ++calls; });
    ASSERT_NE(waitForOpenForm(), nullptr);
    d.ClickButton(ResultOK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 2; }, 5000));
}

TEST_F(RememberedAnswers, OpenGetsTheRememberedAnswerFromTheEventLoop)
{
    TTaskDialog d;
    EXPECT_EQ(ask(d, true, "&No"), ResultNo);
    describe(d);
    std::vector<std::int32_t> results;
    d.Open([&](std::int32_t result) { results.push_back(result); });
    // Even an answer already known waits for the event loop, so a caller sees the same order of
    // events with and without a dialog.
    EXPECT_TRUE(results.empty()) << "answered from inside Open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
    EXPECT_EQ(results, std::vector<std::int32_t> { ResultNo });
    EXPECT_EQ(d.RadioButtonResult(), 201);
    // The one form is that of the first question; the second run made none.
    EXPECT_EQ(formsMade, 1);
}

// --- A press that ends the dialog and frees the component --------------------------

namespace {

// Who presses the button with ClickButton: a worker thread whose job is done,
// or a timer of the host's.
enum class Presser { Worker, Timer };
// Which of the host's handlers frees the component: Open's OnClosed, as the
// dialog closes, or OnButtonClick, before it does.
enum class Freer { OnClosed, OnButtonClick };

struct FreeingCase {
    const char *name;
    // True runs the dialog with Open, false with Execute. OnClosed belongs to Open, so the cases
    // under Execute free the component in OnButtonClick.
    bool opened;
    Presser presser;
    Freer freer;
    // OK when the component is freed in OnClosed, since the answer stands by then; cancel when
    // OnButtonClick frees it before the dialog has closed.
    std::int32_t result;
};

// The Qt adapter queues a worker's ClickButton to the GUI thread, as a host's program gets it.
class FreedByItsHandler : public ::testing::TestWithParam<FreeingCase> {
protected:
    void SetUp() override
    {
        platform.emulatedFormFactory = [](TTaskDialog &d) { return CreateEmulatedForm(d); };
        tdplatform::install(&platform);
    }
    void TearDown() override
    {
        // Forms waiting for their deletion go first, while the platform is still installed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
        tdplatform::install(nullptr);
    }
    FakePlatform<tdplatform::QtPlatform> platform;
};

} // namespace

TEST_P(FreedByItsHandler, ClickButtonLeavesTheFreedComponentAlone)
{
    const FreeingCase &c = GetParam();
    // A plain pointer, because one of the handlers deletes the component; the test does not touch
    // it after the press.
    auto *d = new TTaskDialog;
    d->Instruction = "Copying";
    d->CommonButtons = { TMsgDlgBtn::mbOK };
    bool freed = false;
    if (c.freer == Freer::OnButtonClick)
        d->OnButtonClick = [&](std::int32_t) {
            delete d;
            freed = true;
            return false;
        };
    // The context of the timer: when it is destroyed at the end of the test, a click still waiting
    // is dropped and not run on a freed component.
    QObject timerOwner;
    std::thread worker;
    // Starts the click and returns without waiting for it, so under Execute the driver's step is
    // over before the component is freed.
    const auto press = [&] {
        if (c.presser == Presser::Worker)
            worker = std::thread([d] { d->ClickButton(ResultOK); });
        else
            QTimer::singleShot(0, &timerOwner, [d] { d->ClickButton(ResultOK); });
    };
    std::vector<std::int32_t> results;
    if (c.opened) {
        d->Open([&](std::int32_t result) {
            results.push_back(result);
            if (c.freer == Freer::OnClosed) {
                delete d;
                freed = true;
            }
        });
        ASSERT_NE(waitForOpenForm(), nullptr);
        press();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
    } else {
        ModalDriver driver;
        // Added directly and not through inside, which would go on to close the form: here the
        // click has to end the dialog.
        driver.step([] { return runningForm() && isUp(*runningForm()); }, press);
        results.push_back(d->Execute());
        EXPECT_TRUE(driver.done());
    }
    // Destroying a std::thread that was not joined ends the program. The cases with a timer start
    // no thread, hence the question.
    if (worker.joinable())
        worker.join();
    EXPECT_TRUE(freed);
    // Under Open this also shows that the callback came once; under Execute it is the value
    // returned although the component was freed meanwhile.
    EXPECT_EQ(results, std::vector<std::int32_t> { c.result });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QTest::qWaitFor([] { return runningForm() == nullptr; }, 5000));
}

// A component freed before its dialog closed answers as a cancel.
INSTANTIATE_TEST_SUITE_P(Table, FreedByItsHandler,
    ::testing::Values(FreeingCase { "WorkerThenOnClosed", true, Presser::Worker, Freer::OnClosed, ResultOK },
        FreeingCase { "TimerThenOnClosed", true, Presser::Timer, Freer::OnClosed, ResultOK },
        FreeingCase { "WorkerThenOnButtonClickUnderOpen", true, Presser::Worker, Freer::OnButtonClick, ResultCancel },
        FreeingCase { "TimerThenOnButtonClickUnderOpen", true, Presser::Timer, Freer::OnButtonClick, ResultCancel },
        FreeingCase {
            "WorkerThenOnButtonClickUnderExecute", false, Presser::Worker, Freer::OnButtonClick, ResultCancel },
        FreeingCase {
            "TimerThenOnButtonClickUnderExecute", false, Presser::Timer, Freer::OnButtonClick, ResultCancel }),
    [](const auto &info) { return std::string(info.param.name); });

// A handler that runs an event loop of its own (a message box asking the
// user, say), in which the component is freed, under Open: the form waits
// until the handler has returned before it goes.
struct NestedLoopCase {
    const char *name;
    // Sets up a dialog whose handler calls spin. Plain function pointers cannot capture, so spin
    // is passed in and the handler keeps its own copy.
    void (*describe)(TTaskDialog &d, const std::function<void()> &spin);
    // Sets the handler off once the form is up.
    void (*act)(TTaskDialog &d, Temulatedform &f);
};

class FreedInsideAHandlersLoop : public HostApi, public ::testing::WithParamInterface<NestedLoopCase> { };

TEST_P(FreedInsideAHandlersLoop, LeavesTheFormToTheHandlersEnd)
{
    const NestedLoopCase &c = GetParam();
    auto *d = new TTaskDialog;
    bool freed = false;
    QObject timerOwner;
    // The host's own event loop, which goes on a turn after the component is
    // gone, as a message box waits for its answer.
    const auto spin = [&] {
        // A handler may be called more than once, as the progress handler is; the component must
        // be deleted a single time.
        if (freed)
            return;
        QEventLoop loop;
        QTimer::singleShot(0, &timerOwner, [&] {
            delete d;
            freed = true;
            // A second timer ends the loop and not this function itself, so the loop turns once
            // more with the component gone and the handler still running. Deletions and queued
            // work get their chance to strike too early there.
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        // A way out after five seconds, should the deleting timer not come; the test then fails at
        // freed and does not hang.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    };
    c.describe(*d, spin);
    std::vector<std::int32_t> results;
    d->Open([&](std::int32_t result) { results.push_back(result); });
    Temulatedform *f = waitForOpenForm();
    ASSERT_NE(f, nullptr);
    c.act(*d, *f);
    // By now the handler has returned from its own loop or is still in it; the wait covers both,
    // and the checks after it ask for the cancel and then for the form's end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, 5000));
    EXPECT_TRUE(freed);
    EXPECT_EQ(results, std::vector<std::int32_t> { ResultCancel });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QTest::qWaitFor([] { return runningForm() == nullptr; }, 5000));
}

// The button and link cases need a press or a click to reach their handler. The progress handler
// is called by the running dialog itself, so its act is empty.
INSTANTIATE_TEST_SUITE_P(Table, FreedInsideAHandlersLoop,
    ::testing::Values(NestedLoopCase { "buttonHandler",
                          [](TTaskDialog &d, const std::function<void()> &spin) {
                              d.CommonButtons = { TMsgDlgBtn::mbOK };
                              d.OnButtonClick = [spin](std::int32_t) {
                                  spin();
                                  return false;
                              };
                          },
                          [](TTaskDialog &d, Temulatedform &) { d.ClickButton(ResultOK); } },
        NestedLoopCase { "progressHandler",
            [](TTaskDialog &d, const std::function<void()> &spin) {
                d.Options += TOption::doProgressBar;
                d.OnDialogProgress = [spin](TObject *, std::int32_t &, TTaskDialogProgressState &) { spin(); };
            },
            [](TTaskDialog &, Temulatedform &) {} },
        NestedLoopCase { "linkHandler",
            [](TTaskDialog &d, const std::function<void()> &spin) {
                d.Content = "Read <a href=\"www.example.com/guide\">the guide</a>.";
                d.OnHyperlinkClick = [spin](const std::string &) {
                    spin();
                    return true;
                };
            },
            [](TTaskDialog &, Temulatedform &f) {
                QTest::mouseClick(redit(f)->viewport(), Qt::LeftButton, {}, textPoint(f, "the guide"));
            } }),
    [](const ::testing::TestParamInfo<NestedLoopCase> &info) { return std::string(info.param.name); });
