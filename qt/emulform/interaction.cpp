// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated form on screen: the text view's mouse and the footer link,
// finishing the display, expand and collapse, and the keyboard.
#include "emulform_p.h"
#include "expander.h"
#include "expandslide.h"
#include "footer.h"
#include "formaccess.h"
#include "textlinks.h"

#include "VennabyTaskDialog/taskdialog.h"
#include "decs/platform.h"
#include "emulcore/emullayout.h"
#include "qt/adapter/qtplatform.h"
#include "qt/icons/iconresources.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

using namespace emulcore;
using namespace emulformdesign;

// --- The rich edit's mouse and the footer link. ---

void Temulatedform::reditMouseMove(QPointF point)
{
    textlinks_->mouseMove(point);
}

void Temulatedform::reditMouseDown(Qt::MouseButton Button, QPointF point)
{
    textlinks_->mouseDown(Button, point);
}

void Temulatedform::reditMouseUp(Qt::MouseButton, QPointF)
{
    // The text view takes no text interaction, so it shows no caret to hide.
}

void Temulatedform::reditFocusIn(Qt::FocusReason reason)
{
    textlinks_->focusIn(reason);
}

void Temulatedform::reditFocusOut()
{
    textlinks_->focusOut();
}

void Temulatedform::tellexpandstate()
{
    const bool expandable = !isblank(Expandedtext);
    textlinks_->setExtraText(textend_, collapsed && expandable);
    expandcontrol_->setExpandable(expandable);
    expandcontrol_->setExpanded(!collapsed);
    // Blank captions show the defaults.
    expandcontrol_->setCaptions(
        richtext::fromCodePage(isblank(CollapseControlText) ? defaultCollapseControlText() : CollapseControlText),
        richtext::fromCodePage(isblank(ExpandControlText) ? defaultExpandControlText() : ExpandControlText));
}

void Temulatedform::reditEnter()
{
    // The text view never keeps the focus: it passes on to the next control.
    focusNextPrevChild(true);
}

void Temulatedform::URLlabelClick()
{
    footer_->click();
}

void Temulatedform::URLlabelMouseMove()
{
    footer_->mouseMove();
}

// --- Showing. ---

void Temulatedform::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    qApp->installEventFilter(this);
    FormShow();
    FormPaint();
    // The pictures are drawn at the screen's pixel ratio: a window moved to a
    // screen of another ratio draws them again (the panels covering the form,
    // its own paint does not come).
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &Temulatedform::FormPaint, Qt::UniqueConnection);
}

void Temulatedform::attachToOwner()
{
    // The owner is the dialog's ParentWindow, else the application's window,
    // else whatever window is active. A hidden window cannot hold a dialog
    // above it, so the next one is tried.
    const TWindowHandle parentWindow = dialog ? dialog->ParentWindow : 0;
    QWidget *owner = nullptr;
    for (QWidget *candidate : { tdplatform::widgetForHandle(parentWindow),
             tdplatform::widgetForHandle(tdplatform::current().applicationWindow()), QApplication::activeWindow() }) {
        if (candidate && candidate->window() != this && candidate->window()->isVisible()) {
            owner = candidate->window();
            break;
        }
    }
    // The owner stays the form's window owner only: as a parent widget it
    // would hand the form its palette, font and style sheet, and take the
    // form with it when it goes. The transient parent is read when the window
    // is shown, so it is set on the window made now.
    create();
    if (QWindow *window = windowHandle())
        window->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

void Temulatedform::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    qApp->removeEventFilter(this);
    // A dialog that ends while it expands or collapses takes its final size at once.
    toggleagain_ = false;
    expandslide_->finish();
}

void Temulatedform::FormShow()
{
    // The footer is arranged at its left-to-right place, as the layout
    // arranges everything, and mirrored again afterwards.
    const auto mirrorfooter = [this] {
        if (!mirrored_)
            return;
        mirrorplace(*footerlabel);
        mirrorplace(*URLlabel);
    };
    mirrorfooter();
    if (Footericon != -1 && Footericon != 0)
        footerlabel->move(footerlabel->x() + FooterIconShift, footerlabel->y());
    if (!footerlabel->text().isEmpty()) {
        if (Options.contains(TOption::doHyperlinks))
            setupfooterlink();
        else
            setCaption(footerlabel, richtext::fromCodePage(Footer));
    }
    if (mirrored_ && !URLlabel->text().isEmpty() && !footerlabel->text().contains(QLatin1Char('\n'))
        && !(footerlabel->text() + URLlabel->text()).isRightToLeft()) {
        // A one-line footer in a left-to-right language keeps its words in
        // their order: its text and its link move as one piece, as the
        // words of one label would, to the mirror image of their place.
        const int left = std::min(footerlabel->x(), URLlabel->x());
        const int right = std::max(footerlabel->x() + footerlabel->width(), URLlabel->x() + URLlabel->width());
        const int shift = footerlabel->parentWidget()->width() - right - left;
        for (QLabel *label : std::initializer_list<QLabel *> { footerlabel, URLlabel }) {
            label->move(label->x() + shift, label->y());
            label->setProperty(MirroredProperty, true);
        }
    } else {
        mirrorfooter();
    }
    setCaption(lesslabel, collapsed ? collapsedHint() : expandedHint());
    // A dialog without a footer shows no empty label to assistive technology.
    footerlabel->setVisible(!footerlabel->text().isEmpty());
    // The text is already there; the links and the footer icon follow as
    // soon as the window is on screen, with the first pass of the event loop.
    Timer1->start(0);
    if (defbutton)
        defbutton->setFocus();
}

void Temulatedform::Timer1Timer()
{
    Timer1->stop();
    if (Options.contains(TOption::doCommandLinks)) {
        cmdlinks->showAll();
        processMessages();
    }
    if (Footericon != -1)
        showfootericon(Footericon);
}

// --- Expand and collapse. ---

void Temulatedform::lesslabelClick()
{
    image2Click();
}

void Temulatedform::image2Click()
{
    if (isblank(Expandedtext))
        return;
    if (expandslide_->isSliding()) {
        // A click that arrives while the window still changes size: it
        // toggles once more as soon as this change has ended.
        toggleagain_ = !toggleagain_;
        return;
    }
    toggleagain_ = false;
    const bool grow = collapsed;
    if (!grow)
        extraTextLinksShown(*this, false);
    collapsed = !collapsed;
    tellexpandstate();
    resizeexpand(expanddelta, grow);
}

void Temulatedform::resizeexpand(int steps, bool grow)
{
    if (Options.contains(TOption::doCommandLinks))
        cmdlinks->eraseAll();
    // Expanding takes no more than the screen has room for (the text view
    // scrolls for the rest), and collapsing gives back exactly what it took.
    if (grow) {
        const QRect room = screenroom();
        expandedby_ = room.isEmpty() ? steps : std::clamp(room.height() - Height(), 0, steps);
        keeponscreen(Height() + expandedby_);
    }
    // The lower area slides into its new place in a few frames: down over
    // the grown window, or up before the window shrinks. The window changes
    // its size once, and a frame moves only the lower panel, so that only
    // what it uncovers is painted again.
    const bool slide = isVisible() && expandedby_ != 0;
    if (grow) {
        lowerslide_ = slide ? expandedby_ : 0;
        placeexpanded(expandedby_);
    }
    if (slide)
        expandslide_->slide(grow ? expandedby_ : 0, grow ? 0 : expandedby_);
    else
        expansionended();
}

void Temulatedform::placeexpanded(int change)
{
    setHeight(Height() + change);
    Panel1->resize(Panel1->width(), ClientHeight() - panel2height);
    redit->resize(redit->width(), redit->height() + change);
    limitscroll();
    if (Options.contains(TOption::doProgressBar) && progressbar)
        progressbar->move(progressbar->x(), progressbar->y() + change);
    for (int i = 1; i <= radiocount; ++i)
        if (QRadioButton *radio = radios[static_cast<std::size_t>(i)])
            radio->move(radio->x(), radio->y() + change);
    if (Options.contains(TOption::doCommandLinks)) {
        cmdlinks->moveColumn(change);
        cmdlinks->redrawAll();
    }
}

void Temulatedform::expansionended()
{
    lowerslide_ = 0;
    if (collapsed)
        placeexpanded(-expandedby_);
    else
        realign();
    if (Footericon != -1)
        showfootericon(Footericon);
    if (!collapsed)
        extraTextLinksShown(*this, true);
    showlessicon();
    scrollReditHome();
    // A dialog that ended meanwhile keeps the size it has now.
    if (std::exchange(toggleagain_, false) && isVisible())
        image2Click();
}

void Temulatedform::keeponscreen(int height)
{
    const QRect room = screenroom();
    const int over = Top() + height - (room.top() + room.height());
    if (room.isEmpty() || over <= 0)
        return;
    const int top = std::max(Top() - over, room.top());
    setGeometry(geometry().x(), top + NominalClientTop, clientWidth_, clientHeight_);
}

// --- Keyboard. ---

bool Temulatedform::eventFilter(QObject *watched, QEvent *event)
{
    countdowntouched(watched, event);
    if (event->type() == QEvent::FocusIn) {
        if (auto *widget = qobject_cast<QWidget *>(watched); widget && widget->window() == this)
            followfocus(widget);
        return false;
    }
    // The form sees every key before the focused control does. A key the
    // control ignores travels on to its parents; it is previewed only once.
    if (event->type() == QEvent::KeyRelease) {
        previewedKey_ = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    // A new event may be made at the address of the last one (a Tab pressed
    // while Shift is held): only the parents of the last one's target see it again.
    if (event == previewedKey_ && previewedTarget_ && widget != previewedTarget_
        && widget->isAncestorOf(previewedTarget_))
        return false;
    previewedKey_ = event;
    previewedTarget_ = widget;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    int key = keyEvent->key();
    FormKeyDown(key, keyEvent->modifiers());
    return key == 0;
}

void Temulatedform::FormKeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    const bool plain = (Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (focusKeyDown(Key, Shift))
        return;
    if (cmdlinks->keyDown(Key, Shift))
        return;
    if (Key == Qt::Key_Escape && plain && Options.contains(TOption::doAllowEscape))
        setModalResult(CancelButtonNumber);
}

void Temulatedform::followfocus(QWidget *focus)
{
    // Enter presses the focused push button, or else the default one; with
    // the focus elsewhere and no default button, it presses nothing.
    auto *focusedButton = qobject_cast<QPushButton *>(focus);
    QPushButton *active = focusedButton && focusedButton->parentWidget() == Panel2 ? focusedButton : defbutton;
    for (QPushButton *button : Panel2->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        if (button != active)
            button->setDefault(false);
    if (active)
        active->setDefault(true);
}

void Temulatedform::keyPressEvent(QKeyEvent *event)
{
    // Escape is the form's own business (FormKeyDown), never an automatic cancel.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // A push button's accelerator letter works with or without Alt, as in a dialog box.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if ((mods == 0 || mods == Qt::AltModifier) && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_Z) {
        const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(event->key())));
        for (QObject *child : Panel2->children()) {
            auto *button = qobject_cast<QPushButton *>(child);
            if (button && button->isVisible() && button->isEnabled()
                && QKeySequence::mnemonic(button->text()) == wanted) {
                button->click();
                event->accept();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void Temulatedform::pausems(std::uint32_t ms)
{
    // The modal result may be set meanwhile; the window closes when the pause
    // ends. The event loop runs on: the pause only holds the window open.
    ++pausing_;
    QTimer::singleShot(static_cast<int>(ms), this, [this] {
        if (--pausing_ == 0 && ModalResult() != 0 && isVisible())
            QDialog::done(ModalResult());
    });
}
