// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated dialog on screen at once and within the screen: its first
// frame, a bounded expansion, texts taller than the screen, and a collapsed
// text view that never scrolls the hidden extra text into view.
#include "emulform/support/emulfixture.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace {

using EmulFirstFrame = EmulFormTest;
using EmulExpansion = EmulFormTest;
using EmulTallText = EmulFormTest;
using EmulScrolling = EmulFormTest;

// Counts the events of a type that reach an object.
class EventCounter : public QObject {
public:
    // Counting starts here and ends with the counter's life, since Qt drops the filter of a
    // destroyed object. Make the counter right before the action to measure.
    EventCounter(QObject *watched, QEvent::Type type)
        : type_(type)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type_)
            ++count;
        // False passes the event on, so the watched object still handles it and behaves as if
        // nobody were counting. The other filters below do the same.
        return false;
    }

private:
    QEvent::Type type_;
};

// Counts the paint events that repaint all of a widget.
class FullPaintCounter : public QObject {
public:
    explicit FullPaintCounter(QWidget &watched)
        : watched_(watched)
    {
        watched.installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // What is left of the widget's rectangle after taking away the painted region must be
        // nothing. In a 400 by 300 widget, a paint of the upper 400 by 100 leaves 200 rows and is
        // not counted. The type test has to come first, because the cast holds for paint events
        // alone.
        if (event->type() == QEvent::Paint
            && QRegion(watched_.rect()).subtracted(static_cast<QPaintEvent *>(event)->region()).isEmpty())
            ++count;
        return false;
    }

private:
    QWidget &watched_;
};

// Records the tops a widget moves to, and how many moves came after a mark.
class MoveRecorder : public QObject {
public:
    explicit MoveRecorder(QWidget &watched)
        : watched_(watched)
    {
        watched.installEventFilter(this);
    }
    std::vector<int> tops;
    bool marked = false;
    int afterMark = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move) {
            // Qt sends the move event after it has changed the geometry, so y() is already the new
            // top.
            tops.push_back(watched_.y());
            // The mark is set by the test between two phases; moves before it are still recorded
            // in tops but left out of this count.
            afterMark += marked ? 1 : 0;
        }
        return false;
    }

private:
    QWidget &watched_;
};

// Records what the text view shows when the white panel paints for the first time.
class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(Temulatedform &form)
        : form_(form)
    {
        Panel1(form)->installEventFilter(this);
    }
    bool painted = false;
    bool textVisible = false;
    QString text;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter runs before the panel handles its paint, so this is the state that goes into
        // the first frame. The flag keeps later paints from overwriting it with text that arrived
        // too late.
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            textVisible = redit(form_)->isVisible();
            // The plain text includes what is scrolled away or cut off, so collapsed extra text is
            // found in it as well.
            text = redit(form_)->toPlainText();
        }
        return false;
    }

private:
    Temulatedform &form_;
};

std::string lines(const char *word, int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += std::string(word) + " line " + std::to_string(i) + "\r\n";
    return text;
}

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The rectangle, in the text view's client coordinates, of the first character of what.
QRect shownAt(QTextEdit &edit, const QString &what)
{
    const int at = edit.document()->toPlainText().indexOf(what);
    // A missing text is recorded as a failure and the search goes on from position 0, since a
    // negative position would not be valid for the cursor. ASSERT_GE cannot be used in a function
    // that returns a value.
    EXPECT_GE(at, 0) << what.toStdString();
    QTextCursor cursor(edit.document());
    cursor.setPosition(std::max(at, 0));
    // The rectangle moves with the scroll position, so it has to be asked for again after every
    // scroll.
    return edit.cursorRect(cursor);
}

bool inView(QTextEdit &edit, const QString &what)
{
    const QRect r = shownAt(edit, what);
    // A line that shows by a single pixel row counts as in view. With a viewport 100 high, a line
    // from 95 to 110 is in view and one that starts at 100 is not. This makes the checks that
    // hidden text stays out of view strict.
    return r.bottom() >= 0 && r.top() < edit.viewport()->height();
}

// Turns the mouse wheel towards the end of the text, one notch at a time.
void wheel(QWidget &target, int notches)
{
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    for (int i = 0; i < notches; ++i) {
        QWheelEvent event(at, target.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        // sendEvent delivers the event before it returns, so callers can check the position
        // straight away. Notches beyond the end of the range change nothing.
        QApplication::sendEvent(&target, &event);
    }
}

} // namespace

// --- The first frame. ---

TEST_F(EmulFirstFrame, TheFirstPaintShowsTheWholeText)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Expandedtext = "Extra details.";
        h.Footer = "Footer";
        h.Footericon = 32516;
    });
    // The probe has to be in place before the run, because the first paint happens while the run
    // brings the form up. Without an inside function, runModal ends the form as soon as it is up.
    FirstPaintProbe probe(*form);
    runModal(*form);
    ASSERT_TRUE(probe.painted);
    EXPECT_TRUE(probe.textVisible);
    EXPECT_TRUE(probe.text.contains("Save the changes?"));
    EXPECT_TRUE(probe.text.contains("The document has been changed since it was last saved."));
    EXPECT_TRUE(probe.text.contains("Extra details."));
}

TEST_F(EmulFirstFrame, TheShownTextIsTheMeasuredText)
{
    // The collapsed text view ends where the extra text begins: neither a
    // line of the extra text nor a gap shows below the content, whatever
    // the content's length.
    for (int words : { 1, 7, 13, 29, 61 }) {
        // The word counts vary how many lines the content wraps to, and with that the height at
        // which the view has to be cut.
        std::string content;
        for (int i = 0; i < words; ++i)
            content += "wording ";
        auto form = makeForm([&](TEmulatedHandOver &h) {
            h.Content = content;
            h.Expandedtext = "EXTRA";
        });
        runModal(*form, [&](Temulatedform &f) {
            QTextEdit &edit = *redit(f);
            const QRect extra = shownAt(edit, "EXTRA");
            // The extra text starts one empty line below the content, which is cut 10 pixels above it.
            EXPECT_GE(extra.top(), edit.height()) << words;
            EXPECT_LT(extra.top(), edit.height() + extra.height() + 10) << words;
        });
    }
}

// --- Expansion. ---

TEST_F(EmulExpansion, AnyHeightExpandsInAFewFramesToTheExactSize)
{
    for (int count : { 3, 200 }) {
        auto form = makeForm([&](TEmulatedHandOver &h) {
            h.Expandedtext = lines("extra", count);
            h.Options += TOption::doProgressBar;
            addRadio(h, "One");
        });
        runModal(*form, [&](Temulatedform &f) {
            // These are the collapsed places. They serve twice: shifted for the expanded form, and
            // unchanged after collapsing again.
            const int height = f.Height();
            const QRect reditBefore = redit(f)->geometry();
            const QRect radioBefore = radio(f, 1)->geometry();
            const QRect barBefore = progressbar(f)->geometry();
            const QRect room = available();
            // Expanding grows the window by the extra text's height, as far as the screen allows.
            const int extra = extraTextHeight(f, "extra line 1");
            // A form 300 high with 45 of extra text grows to 345; with 3000 of extra text on a
            // screen with 1000 available it stops at 1000, and the text view scrolls the rest.
            const int grown = std::min(height + extra, room.height());

            // Both counters start once the form is up, so the resizes and paints of opening it do
            // not count against the limits.
            EventCounter resizes(&f, QEvent::Resize);
            FullPaintCounter panelPaints(*Panel1(f));
            QTest::mouseClick(image2(f), Qt::LeftButton);
            // A failed ASSERT leaves just this lambda; runModal then still ends the open form, so
            // the test does not hang.
            ASSERT_TRUE(waitForExpansion(f));
            EXPECT_FALSE(isCollapsed(f)) << count;
            EXPECT_EQ(f.Height(), grown) << count;
            EXPECT_LE(resizes.count, 8) << count;
            // The window is not painted again in full for every frame.
            EXPECT_LE(panelPaints.count, 2) << count;
            // The text view keeps its top and takes the whole growth at its bottom edge, while the
            // controls under it move down by the same amount without changing size.
            EXPECT_EQ(redit(f)->geometry(), reditBefore.adjusted(0, 0, 0, grown - height)) << count;
            EXPECT_EQ(radio(f, 1)->geometry(), radioBefore.translated(0, grown - height)) << count;
            EXPECT_EQ(progressbar(f)->geometry(), barBefore.translated(0, grown - height)) << count;
            // The height alone does not ensure this: a window grown to the full height of the room
            // fits only if its top has moved up to the room's top.
            EXPECT_LE(f.Top() + f.Height(), room.top() + room.height()) << count;

            QTest::mouseClick(image2(f), Qt::LeftButton);
            ASSERT_TRUE(waitForExpansion(f));
            EXPECT_TRUE(isCollapsed(f)) << count;
            EXPECT_EQ(f.Height(), height) << count;
            EXPECT_EQ(redit(f)->geometry(), reditBefore) << count;
            EXPECT_EQ(radio(f, 1)->geometry(), radioBefore) << count;
            EXPECT_EQ(progressbar(f)->geometry(), barBefore) << count;
        });
    }
}

TEST_F(EmulExpansion, TheLowerAreaSlidesInSixFramesFromTheEventLoop)
{
    auto form = makeForm([](TEmulatedHandOver &h) { h.Expandedtext = lines("extra", 8); });
    runModal(*form, [](Temulatedform &f) {
        // The order matters: the second pass collapses what the first one expanded. The recorder
        // is made anew in each pass, so the tops of the two do not mix.
        for (const bool grow : { true, false }) {
            const int height = f.Height();
            const int top = Panel2(f)->y();
            MoveRecorder lower(*Panel2(f));
            QTest::mouseClick(image2(f), Qt::LeftButton);
            // The click has returned; the frames come from the event loop.
            lower.marked = true;
            ASSERT_TRUE(waitForExpansion(f));
            const int delta = grow ? f.Height() - height : height - f.Height();
            // From 12 pixels on, each of the six frames moves the panel by at least 2. A frame
            // that left it in place would send no move event and be missing from the list.
            ASSERT_GE(delta, 12) << "too little to see six frames";
            // Five frames a sixth of the way apart, then the final place.
            std::vector<int> expected;
            const int step = grow ? 1 : -1;
            for (int k = 1; k <= 5; ++k)
                expected.push_back(top + step * (delta * k / 6));
            expected.push_back(top + step * delta);
            EXPECT_EQ(lower.tops, expected) << (grow ? "expanding" : "collapsing");
            // Six moves in all with five after the mark mean that the first frame is placed within
            // the click itself.
            EXPECT_EQ(lower.afterMark, 5) << (grow ? "expanding" : "collapsing");
            EXPECT_EQ(Panel2(f)->geometry().bottom(), f.ClientHeight() - 1);
        }
    });
}

TEST_F(EmulExpansion, WhatHappensDuringTheExpansionDoesNotBreakIt)
{
    // The result is what the run answers: LeftOpen means the dialog was still open after the
    // action, and another value is the one the action ended it with.
    struct Case {
        const char *name;
        std::function<void(Temulatedform &)> meanwhile;
        bool collapsedAfter;
        int result;
    };
    const Case cases[] = {
        { "a second click toggles back once it ends",
            [](Temulatedform &f) { QTest::mouseClick(image2(f), Qt::LeftButton); }, true, LeftOpen },
        { "ClickButton ends the dialog", [](Temulatedform &f) { f.emulclickbutton(1); }, false, 1 },
        { "the component going away ends it", [](Temulatedform &f) { f.componentGone(); }, false, 2 },
    };
    const Configure configure = [](TEmulatedHandOver &h) { h.Expandedtext = lines("extra", 20); };
    // The height of the same form expanded undisturbed.
    int expandedHeight = 0;
    // This run supplies the reference height. All runs share one configuration, as the heights
    // could not be compared otherwise.
    auto undisturbed = makeForm(configure);
    runModal(*undisturbed, [&](Temulatedform &f) {
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_TRUE(waitForExpansion(f));
        expandedHeight = f.Height();
    });
    for (const Case &c : cases) {
        auto form = makeForm(configure);
        int collapsedHeight = 0;
        bool acted = false;
        const int result = runModal(*form, [&](Temulatedform &f) {
            collapsedHeight = f.Height();
            // The timer is started before the click and fires in the event loop that
            // waitForExpansion runs. With the form as its context it is dropped if the form goes
            // away first.
            QTimer::singleShot(20, &f, [&] {
                // The form must already report itself expanded and have left its collapsed height;
                // otherwise the action came too early and the case would prove nothing.
                acted = isCollapsed(f) == false && f.Height() != collapsedHeight;
                c.meanwhile(f);
            });
            QTest::mouseClick(image2(f), Qt::LeftButton);
            ASSERT_TRUE(waitForExpansion(f));
        });
        EXPECT_TRUE(acted) << c.name << ": the timer did not fire during the expansion";
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(isCollapsed(*form), c.collapsedAfter) << c.name;
        // The form outlives its modal run, so it can be measured here. Where the action ended the
        // dialog, the expected height is that of a finished expansion, not the one the slide had
        // reached.
        EXPECT_EQ(form->Height(), c.collapsedAfter ? collapsedHeight : expandedHeight) << c.name;
    }
}

// --- Texts taller than the screen. ---

TEST_F(EmulTallText, TheWindowStaysOnTheScreenAndTheTextScrolls)
{
    struct Case {
        const char *name;
        Configure configure;
    };
    const Case cases[] = {
        { "buttons", [](TEmulatedHandOver &) {} },
        { "progress and radio buttons",
            [](TEmulatedHandOver &h) {
                h.Options += TOption::doProgressBar;
                addRadio(h, "One");
                addRadio(h, "Two");
            } },
        { "command links",
            [](TEmulatedHandOver &h) {
                h.Options += TOption::doCommandLinks;
                addCustom(h, "First link");
                addCustom(h, "Second link");
            } },
        { "extra text", [](TEmulatedHandOver &h) { h.Expandedtext = lines("extra", 10); } },
    };
    for (const Case &c : cases) {
        auto form = makeForm([&](TEmulatedHandOver &h) {
            h.CommonButtons = { TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel };
            h.Content = lines("content", 200);
            // The case is applied last, so its settings add to the long content and compete with
            // it for the height.
            c.configure(h);
        });
        runModal(*form, [&](Temulatedform &f) {
            const QRect room = available();
            EXPECT_LE(f.Height(), room.height()) << c.name;
            EXPECT_GE(f.Top(), room.top()) << c.name;
            EXPECT_LE(f.Top() + f.Height(), room.top() + room.height()) << c.name;
            QTextEdit &edit = *redit(f);
            EXPECT_TRUE(edit.verticalScrollBar()->isVisible()) << c.name;
            // The text view ends inside the white panel, and what follows it too.
            EXPECT_LE(edit.geometry().bottom(), Panel1(f)->height()) << c.name;
            // Only direct children have their geometry in the panel's coordinates; those of deeper
            // widgets could not be compared with its height.
            for (QWidget *w : Panel1(f)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (w->isVisible()) {
                    EXPECT_LE(w->geometry().bottom(), Panel1(f)->height())
                        << c.name << " " << w->objectName().toStdString();
                }
            }
            for (QPushButton *button : f.findChildren<QPushButton *>()) {
                // The buttons may sit inside a panel, so the corner is mapped to the form first.
                // Qt's bottomRight is the last pixel inside a rectangle, so a button flush with
                // the edge passes.
                EXPECT_TRUE(f.rect().contains(button->mapTo(&f, button->rect().bottomRight()))) << c.name;
            }
            // The text reaches its last line by scrolling, and no line is cut at the right.
            EXPECT_TRUE(inView(edit, "content line 1\n")) << c.name;
            wheel(*edit.viewport(), 200);
            EXPECT_TRUE(inView(edit, "content line 200")) << c.name;
            // A visible scroll bar narrows the viewport, so the text has to be wrapped to that
            // smaller width.
            EXPECT_LE(edit.document()->idealWidth(), edit.viewport()->width()) << c.name;
            // The extra text, if any, stays out of reach while collapsed.
            if (edit.toPlainText().contains("extra line 1\n")) {
                EXPECT_FALSE(inView(edit, "extra line 1\n")) << c.name;
            }
        });
    }
}

TEST_F(EmulTallText, OrdinaryTextsHaveNoScrollBar)
{
    auto form = makeForm([](TEmulatedHandOver &h) { h.Expandedtext = lines("extra", 3); });
    // The collapsed extra text is in the document but below the view's end. It must not count as
    // overflow, or this short text would get a scroll bar.
    runModal(*form, [](Temulatedform &f) { EXPECT_FALSE(redit(f)->verticalScrollBar()->isVisible()); });
}

// --- Scrolling while collapsed. ---

TEST_F(EmulScrolling, NothingScrollsTheHiddenExtraTextIntoView)
{
    struct Case {
        const char *name;
        std::function<void(QTextEdit &)> scroll;
    };
    // The cases enter by different routes, because a limit on one of them would not hold for the
    // others. The scroll bar clamps 100000 to its maximum, so that case depends on the maximum
    // leaving out the extra text.
    const Case cases[] = {
        { "mouse wheel", [](QTextEdit &edit) { wheel(*edit.viewport(), 20); } },
        { "keys",
            [](QTextEdit &edit) {
                for (Qt::Key key : { Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End })
                    QTest::keyClick(&edit, key);
                // With Control held, End goes to the end of the document rather than of the line,
                // which lies in the extra text.
                for (Qt::Key key : { Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End })
                    QTest::keyClick(&edit, key, Qt::ControlModifier);
            } },
        { "accessibility",
            [](QTextEdit &edit) {
                QAccessibleInterface *text = QAccessible::queryAccessibleInterface(&edit);
                ASSERT_TRUE(text && text->textInterface());
                // The target is inside the hidden text, so a request carried out in full would
                // bring it into view.
                const int at = edit.document()->toPlainText().indexOf("extra line 5");
                text->textInterface()->scrollToSubstring(at, at + 5);
            } },
        { "the scroll bar", [](QTextEdit &edit) { edit.verticalScrollBar()->setValue(100000); } },
    };
    // A short text should not scroll at all, while a tall one must scroll and yet stop before the
    // extra text.
    for (bool tall : { false, true }) {
        for (const Case &c : cases) {
            auto form = makeForm([&](TEmulatedHandOver &h) {
                if (tall)
                    h.Content = lines("content", 100);
                h.Expandedtext = lines("extra", 10);
            });
            runModal(*form, [&](Temulatedform &f) {
                QTextEdit &edit = *redit(f);
                c.scroll(edit);
                EXPECT_FALSE(inView(edit, "extra line 1\n")) << c.name << (tall ? ", tall" : "");
                // A tall text still scrolls, down to its last line.
                if (tall) {
                    EXPECT_GT(edit.verticalScrollBar()->maximum(), 0) << c.name;
                }
            });
        }
    }
}

TEST_F(EmulScrolling, ExpandedTallTextScrollsToTheExtraText)
{
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.Content = lines("content", 100);
        h.Expandedtext = lines("extra", 10);
    });
    runModal(*form, [](Temulatedform &f) {
        QTextEdit &edit = *redit(f);
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_TRUE(waitForExpansion(f));
        ASSERT_FALSE(isCollapsed(f));
        wheel(*edit.viewport(), 200);
        EXPECT_TRUE(inView(edit, "extra line 10"));
        // Collapsing takes the view back to the top, and the extra text out of reach.
        QTest::mouseClick(image2(f), Qt::LeftButton);
        ASSERT_TRUE(waitForExpansion(f));
        wheel(*edit.viewport(), 200);
        EXPECT_FALSE(inView(edit, "extra line 1\n"));
        // The content's last line is still reached after collapsing, so the range has shrunk to
        // the content and not to nothing.
        EXPECT_TRUE(inView(edit, "content line 100"));
    });
}
