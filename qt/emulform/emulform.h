// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Temulatedform: the task dialog built from ordinary widgets, shown wherever
// the operating system's own task dialog is not used. The component creates
// one per dialog, hands its description over, runs it and reads two results
// back.
#pragma once

#include "decs/emulatedlink.h"
#include "decs/emulbuttons.h"
#include "emulcore/emullayout.h"
#include "qt/emulform/cmdlinks.h"
#include "qt/emulform/colours.h"
#include "qt/emulform/richtext.h"

#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QTextCharFormat>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextDocument;
class QTextEdit;
class QTimer;
class TClickLabel;
class TExpandControl;
class TExpandSlide;
class TFooter;
class TPanel;
class TTextLinks;
class TTaskDialog;

// Creates an emulated form for dialog, as the component's platform runner needs it.
std::unique_ptr<TEmulatedFormLink> CreateEmulatedForm(TTaskDialog &dialog);

// What the form shows of one page: the results and every field that the
// layout and the user's actions set. A new page starts from these defaults
// (see Temulatedform::navigate).
struct TEmulatedPage {
    // --- Results. ---
    bool VerifyResult = false;
    std::int32_t RadioButtonResult = 0;

    // --- Own fields of the page. ---
    TEmulDialog_Buttons buttons;
    std::int32_t buttoncount = 0;
    bool collapsed = true;
    std::int32_t panel2height = emulcore::LowerAreaHeight;
    QPushButton *defbutton = nullptr;
    QCheckBox *verifybox = nullptr;
    QProgressBar *progressbar = nullptr;
    std::int32_t radiotop = 0;
    std::array<QRadioButton *, emulcore::MaxRadios + 1> radios {}; // 1-based; entry 0 unused
    std::int32_t expanddelta = emulcore::InitialExpandDelta;
    std::int32_t extraheight = 0;
    std::int32_t footericontop = emulcore::FooterIconTop;
    QColor linkcolor;

    // Rows of push buttons the layout made.
    int buttonrows_ = 1;
    // The text being built, not yet shown by the text view.
    QTextDocument *newtext_ = nullptr;
    // Where the main texts end in the text view's document (the extra text
    // follows), and the y where their shown part ends.
    int textend_ = 0;
    int textlimit_ = 0;
    // The text view's own scroll range, and the limit being set on it.
    int naturalscroll_ = 0;
    bool limitingscroll_ = false;
    // What expanding added to the window: expanddelta, or less where the screen ends.
    int expandedby_ = 0;
    // How far the lower panel stands above the window's bottom while it slides.
    int lowerslide_ = 0;
    // What the main icon shows, so that repeated paints change nothing.
    std::int32_t shownIcon_ = -1;
    qreal shownIconRatio_ = 0;
    // Frame buttons chosen by the layout.
    bool systemMenu_ = true;
    bool minimizeBox_ = false;
    // The layout stands mirrored for a right-to-left application.
    bool mirrored_ = false;
    // The countdown's seconds left, the button that shows them with its own
    // caption, the number it presses, and whether it ran out.
    int secondsleft_ = 0;
    QPointer<QPushButton> countdownbutton_;
    QString countdowncaption_;
    std::int32_t countdownnumber_ = 0;
    bool timedout_ = false;
    // The host's icons; null when not asked for or not found.
    QIcon hostmainicon_;
    QIcon hostfootericon_;
};

class Temulatedform : public QDialog, public TEmulatedFormLink, private TEmulatedPage {
    Q_OBJECT

public:
    // owner may be null: the program's designed instance is never configured or shown.
    explicit Temulatedform(TTaskDialog *owner = nullptr);
    ~Temulatedform() override;

    // What the component drives.
    TWindowHandle buttonPanelWindow() override;
    void handOver(const TEmulatedHandOver &fields) override;
    std::int32_t rundialog() override;
    bool opendialog(std::function<void(std::int32_t result)> finished) override;
    void dispose() override;
    bool verifyResult() const override { return VerifyResult; }
    std::int32_t radioButtonResult() const override { return RadioButtonResult; }
    void emulclickbutton(std::int32_t number) override;
    void emulenablebutton(std::int32_t number, bool enable) override;
    void componentGone() override;
    bool timedOut() const override { return timedout_; }
    void setElementText(TTaskDialogElement element, const std::string &text) override;
    void navigate(const TEmulatedHandOver &fields) override;
    void setmarquee(bool busy) override;

    // The description the form shows, as the component handed it over; an
    // instance that was never configured holds the design's values.
    const TEmulatedHandOver &description() const { return handover_; }

    // The window's outer size and place under the nominal frame (see
    // emullayout.h), as the layout set them, and its client size.
    int Width() const;
    int Height() const;
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    int Left() const;
    int Top() const;

    // The modal result: 0 while the dialog runs; any other value ends the run.
    int ModalResult() const { return result(); }
    // Every way of ending goes through the modal result, and 0 ends nothing.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Feeds the rich edit's mouse and focus events to its handlers.
    class TReditEvents;

    // --- Hand-over fields: the component's description, taken over in one
    // assignment, and the design's names for its parts. ---
    TEmulatedHandOver handover_;
    std::string &Title = handover_.Title;
    std::string &Instruction = handover_.Instruction;
    std::string &Content = handover_.Content;
    std::string &Expandedtext = handover_.Expandedtext;
    std::string &Footer = handover_.Footer;
    std::string &Verificationtext = handover_.Verificationtext;
    std::string &ExpandControlText = handover_.ExpandControlText;
    std::string &CollapseControlText = handover_.CollapseControlText;
    std::int32_t &Icon = handover_.Icon;
    std::int32_t &Footericon = handover_.Footericon;
    TMsgDlgButtons &CommonButtons = handover_.CommonButtons;
    std::int32_t &DefaultButton = handover_.DefaultButton;
    TEmulDialog_Buttons &custombuttons = handover_.custombuttons;
    std::int32_t &customcount = handover_.customcount;
    TEmulDialog_Buttons &radiobuttons = handover_.radiobuttons;
    std::int32_t &radiocount = handover_.radiocount;
    std::int32_t &DefaultRadioButton = handover_.DefaultRadioButton;
    TOptions &Options = handover_.Options;
    TUserCallback &OnDialogProgress = handover_.OnDialogProgress;
    std::int32_t &MinProgressBar = handover_.MinProgressBar;
    std::int32_t &MaxProgressBar = handover_.MaxProgressBar;
    TTaskDialog *&dialog = handover_.dialog;
    std::int32_t &TimeoutSeconds = handover_.TimeoutSeconds;
    std::function<bool(const std::string &)> &OnHyperlinkClick = handover_.OnHyperlinkClick;
    std::string &MainIconName = handover_.MainIconName;
    std::string &FooterIconName = handover_.FooterIconName;
    std::function<bool(std::int32_t)> &OnButtonClick = handover_.OnButtonClick;

    // --- Designed controls; each widget's object name is its field's name. ---
    TPanel *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QTextEdit *redit = nullptr;
    TPanel *Panel2 = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *footerlabel = nullptr;
    TClickLabel *URLlabel = nullptr;
    TClickLabel *image2 = nullptr;
    TClickLabel *lesslabel = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    // The controllers of redit's links and of the expand control (image2 and lesslabel).
    TTextLinks *textlinks_ = nullptr;
    TExpandControl *expandcontrol_ = nullptr;
    // The controller of the footer (footerlabel, URLlabel and the footer icon).
    TFooter *footer_ = nullptr;

    // --- Window geometry. ---
    void setWidth(int width);
    void setHeight(int height);
    void setClientSize(int width, int height);
    // Places the top panel at the top and the lower panel at the bottom, full width.
    void realign();
    void setModalResult(int value);

    // --- Routines. ---
    // The designed panels and their controls, as a new form and a new page start with them.
    void buildcontrols();
    // Everything a run does before the window shows: the icons, the
    // captions, the buttons and the layout.
    void preparerun();
    void setupwin();
    // Makes the expand control and the links keyboard stops and puts every
    // control in the tab order.
    void setupkeyboard();
    // The push-button row, right-aligned in the lower panel; returns the row's left edge.
    int layoutbuttonrow();
    // The width at the left of the button row that the expand control or the check box keeps.
    int rowreserve() const;
    // The width the footer text has from left in the lower panel.
    int footerwidth(int left) const;
    void filltext();
    // The main texts and the extra text built into the text view, which lays
    // them out; answers the y where the main texts end.
    int buildtext();
    // The text view built again from the texts, and what lies below it moved
    // with its new bottom; the expanded state stays.
    void relaytext();
    // The lower area laid out again for a new footer.
    void relayfooter();
    // Appends text at the insertion point of the rich edit, plain or styled as a link.
    void addtext(std::string_view text, richtext::TTextKind kind);
    // Appends text whose anchors become links (with doHyperlinks; otherwise
    // the text goes in as it stands).
    void addmarkup(std::string_view text);
    // The command-link layout, from the next free y of the white panel.
    void layoutcmdlinks(int nextFreeY);
    // Splits the footer into its plain part and its link.
    void setupfooterlink();
    // Opens a link's target through the platform's safe opener: web and mail
    // addresses only, anything else is ignored.
    void openlink(const std::string &target);

    void ShowIcon(std::int32_t value);
    // Shows icon in Image1, on the upper panel's colour.
    void setmainpicture(const QPixmap &icon, qreal ratio);
    void showlessicon();
    void showfootericon(std::int32_t value);
    void FormPaint();

    // The expand control's click (the sender is never examined).
    void image2Click();
    void lesslabelClick();
    // Starts expanding (grow) or collapsing by at most steps pixels.
    void resizeexpand(int steps, bool grow);
    // Moves the white panel's controls down by change and grows the window with them (up and shrinks when negative).
    void placeexpanded(int change);
    // The lower area has reached its place: what follows the size change.
    void expansionended();
    // Holds the window open for ms after the modal result is set, without
    // stopping the event loop, so that a pressed look can show.
    void pausems(std::uint32_t ms);
    QPushButton *findbutton(std::int32_t number);
    void progresstick();

    void onbuttonClick(QPushButton *Sender);
    // The host's OnButtonClick on a press of button number: true when the
    // press must not end the dialog (the host keeps it open, showed another
    // page, or the dialog already ends otherwise).
    bool pressheld(std::int32_t number);
    void onradioClick(QRadioButton *Sender);

    void FormCreate();
    void FormShow();
    void FormDestroy();
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift);
    // The keys of the expand control, the links and Copy; true when the key was theirs.
    bool focusKeyDown(int &Key, Qt::KeyboardModifiers Shift);
    // Makes the push button that focus is on, or else defbutton, the one
    // that Enter presses and that looks like the default; none when neither is.
    void followfocus(QWidget *focus);
    // The whole dialog as plain text, as Ctrl+C copies it.
    QString copyalltext() const;
    void Timer1Timer();
    void Timer2Timer();

    // The rich edit's mouse, with points in its client coordinates, and its
    // focus: its links handle them.
    void reditMouseMove(QPointF point);
    void reditMouseDown(Qt::MouseButton Button, QPointF point);
    void reditMouseUp(Qt::MouseButton Button, QPointF point);
    void reditEnter();
    void reditFocusIn(Qt::FocusReason reason);
    void reditFocusOut();
    // Tells the text view's links and the expand control what the dialog
    // shows of its extra text, where it begins and what expanding says.
    void tellexpandstate();
    void URLlabelClick();
    void URLlabelMouseMove();

    // --- Command links: entry i of buttons is link i (1-based); cmdlinks
    // draws them and follows the mouse and the keys on them. ---
    TCmdLinks *cmdlinks = nullptr;
    // Draws link index in state (0 normal, 1 hot, 2 focused, 3 pressed), or
    // hides it with erase.
    void drawcmdlink(int index, int state, bool erase);
    // The link number (1-based) of a button number in command-link mode, or -1.
    int findcmdlink(std::int32_t number) const;
    void Panel1MouseMove(QPoint point);
    void Panel1MouseDown(Qt::MouseButton Button, QPoint point);
    void Panel1MouseUp(QPoint point);
    void Panel1Click(QPoint point);
    void Panel1Exit();
    void Panel2MouseMove();
    // A press of link index that ends the dialog, as a click on it does.
    void pressCmdLink(int index);
    // Enter or Space on link index: the press, which ends the dialog after
    // the pressed look has shown a moment.
    void cmdlinkKeyPressed(int index, TCmdLinks::TKeyPress *answer);

    // --- Helpers. ---
    // The text view has no frame and wraps its text at its own width.
    void setReditWrapWidth();
    // The top of the line at a character position of the text view, in its client coordinates.
    int reditInsertionY(int position) const;
    // The document the text goes into: the one filltext is building, else the text view's.
    QTextDocument *textDocument() const;
    // The insertion point at the end of that document.
    int buildingEnd() const;
    // Gives the built document to the text view, which lays it out.
    void attachtext();
    void scrollReditHome();
    QTextCharFormat reditFormat(emulcolours::TTextRole role, int pixelSize) const;
    // Takes the colours of the form's palette and gives them to the panels,
    // the labels, the text and the links; a palette change while the dialog
    // is shown calls it again.
    void applycolours();
    // Gives the runs of the text a new colour by their role.
    void recolourtext(QTextDocument *document);
    // Draws a radio button's or the check box's edge in its panel's colours.
    void colourindicator(QAbstractButton &box) const;
    void paintFooterIcon(QPainter &painter);
    void applyWindowFlags();
    void placeWindow();
    // Makes the window a transient of its owner's window, so that the window
    // system keeps it above that window and knows whose dialog it is.
    void attachToOwner();
    // The available area of the screen the window is placed on; empty without a screen.
    QRect screenroom() const;
    // Caps the window at the screen's size: the text view and the link column
    // take the difference and scroll.
    void fitscreen();
    // Cuts the text view by shrink pixels; it scrolls.
    void cuttext(int shrink);
    // Keeps the text view's scroll range within the shown part of the text.
    void limitscroll();
    // Moves the window up as far as needed to keep a window of height on the screen.
    void keeponscreen(int height);
    // The countdown of TimeoutSeconds: it shows the seconds left on the
    // default button, presses it when they run out, and stops for good when
    // the user touches the dialog (a key, a click, the wheel).
    void startcountdown();
    void countdowntick();
    void stopcountdown();
    void countdowntouched(QObject *watched, const QEvent *event);
    // The host's icons by MainIconName and FooterIconName, where found.
    void loadhosticons();
    // Shows the host's main icon in Image1; false when the host has none.
    bool showhosticon();
    void paintHostFooterIcon(QPainter &painter);

    // Mirrors the finished left-to-right layout: every control moves to the
    // mirror image of its place, and what the panels draw follows.
    void mirrorlayout();
    // Where the footer icon shows in the lower panel.
    QRect footericonplace() const;

    int clientWidth_ = 0;
    int clientHeight_ = 0;
    // Insertion format of the rich edit.
    QTextCharFormat insertFormat_;
    // Every colour the dialog paints or gives its controls, and whether the
    // panels carry palettes of their own for them.
    emulcolours::TColours colours_ = emulcolours::designedColours();
    bool panelPalettes_ = false;
    // The lower panel's slide while the dialog expands or collapses; a click
    // meanwhile toggles again once it ends.
    TExpandSlide *expandslide_ = nullptr;
    bool toggleagain_ = false;
    // The countdown's clock.
    QTimer *countdown_ = nullptr;
    // Routines that pump messages while the modal result is set keep the window open until they end.
    int pausing_ = 0;
    // Key preview: the event already given to FormKeyDown while it travels to the parents.
    const QEvent *previewedKey_ = nullptr;
    QPointer<QWidget> previewedTarget_;
    QObject *reditEvents_ = nullptr;
    // Counts the pages shown: a host's handler that shows another page changes it.
    int pagecount_ = 0;
    // A new page is being laid out in the shown window, which keeps its place.
    bool navigating_ = false;
    // The host's code runs (a handler, or the application's exception
    // handler with its message box): it may start an event loop of its own,
    // where the component can let go of the form, and a deferred delete
    // made there would free the form under the code that called the host.
    // The form then goes once the outermost such call has returned.
    int hostcalls_ = 0;
    bool disposed_ = false;
    // Marks a call of the host's code from the form for as long as it lives.
    class THostCall {
    public:
        explicit THostCall(Temulatedform &form)
            : form_(form)
        {
            ++form_.hostcalls_;
        }
        ~THostCall()
        {
            if (--form_.hostcalls_ == 0 && form_.disposed_)
                form_.deleteLater();
        }
        THostCall(const THostCall &) = delete;
        THostCall &operator=(const THostCall &) = delete;

    private:
        Temulatedform &form_;
    };
};

// The state that every emulated form of the program shares. The design keeps
// it unit-wide rather than per form: one emulated dialog is on screen at a
// time, and the form that runs owns it while it runs. The screen cursor is
// the application's override cursor, which no single window owns; it is taken
// back when the form that set it goes.
namespace emulform {
// The dialog shows a main icon, so the text column is indented.
extern bool hasicon;
// The outer width a host asks every dialog's window to have (the command's
// --width), or 0 to let the texts and buttons choose it. The texts wrap in
// it; a button row that needs more widens it, and the screen caps it.
extern int windowwidth;

// The screen cursor: while it is not crDefault it shows over every window of
// the program, whatever the widget under the pointer asks for.
enum class TCursor { crDefault, crArrow, crHandPoint };
TCursor screencursor();
void setscreencursor(TCursor cursor);
} // namespace emulform

// A panel whose surface the dialog draws on (command links, the footer icon),
// reporting its mouse and focus events to the form's handlers.
class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget *parent = nullptr);
    // The panel belongs to a page that is gone: it reports nothing more.
    void retire() { retired_ = true; }
    // The panel's colour; the window colour of the palette when invalid.
    QColor surface;
    std::function<void(QPainter &, const QRect &dirty)> onPaint;
    std::function<void(Qt::MouseButton, QPoint)> onMouseDown;
    std::function<void(Qt::MouseButton, QPoint)> onMouseUp;
    std::function<void(QPoint)> onMouseMove;
    // The wheel over the panel; without it the wheel goes on to the parent.
    std::function<void(QWheelEvent *)> onWheel;
    // A press and release of the left button on the panel, at the release point.
    std::function<void(QPoint)> onClick;
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool pressed_ = false;
    bool retired_ = false;
};

// A label that reports a click (press and release on it with the left button)
// and, with mouse tracking on, the pointer moving over it.
class TClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
    std::function<void()> onClick;
    std::function<void()> onMouseMove;
    // The label belongs to a page that is gone: it reports nothing more.
    void retire() { retired_ = true; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
    bool retired_ = false;
};
