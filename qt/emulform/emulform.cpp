// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated form: its shared state, construction, what the component
// drives, geometry, the modal result, the push buttons and progress polling.
#include "emulform_p.h"

#include "cmdlinkaccess.h"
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

#include <algorithm>
#include <array>

using namespace emulcore;
using namespace emulformdesign;

namespace emulform {
bool hasicon = false;
int windowwidth = 0;

namespace {
    TCursor shownCursor = TCursor::crDefault;

    Qt::CursorShape cursorShape(TCursor cursor)
    {
        return cursor == TCursor::crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor;
    }
} // namespace

TCursor screencursor()
{
    return shownCursor;
}

void setscreencursor(TCursor cursor)
{
    if (cursor == shownCursor)
        return;
    // Only the override this unit pushed is ever changed or taken back. With
    // the application gone, no cursor is left to change.
    if (QGuiApplication::instance()) {
        if (cursor == TCursor::crDefault)
            QGuiApplication::restoreOverrideCursor();
        else if (shownCursor == TCursor::crDefault)
            QGuiApplication::setOverrideCursor(cursorShape(cursor));
        else
            QGuiApplication::changeOverrideCursor(cursorShape(cursor));
    }
    shownCursor = cursor;
}
} // namespace emulform

// --- Small widgets. ---

TPanel::TPanel(QWidget *parent)
    : QFrame(parent)
{
    // The panel paints every pixel of itself: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::paintEvent(QPaintEvent *event)
{
    {
        // Painted rather than set as the panel's palette: a palette of its
        // own would give every control on the panel new cached pictures in
        // the style, dialog after dialog.
        QPainter painter(this);
        painter.fillRect(event->rect(), surface.isValid() ? surface : palette().color(QPalette::Window));
    }
    QFrame::paintEvent(event);
    if (!retired_ && onPaint) {
        QPainter painter(this);
        onPaint(painter, event->rect());
    }
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    pressed_ = event->button() == Qt::LeftButton;
    if (!retired_ && onMouseDown)
        onMouseDown(event->button(), event->position().toPoint());
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(at);
    pressed_ = false;
    // The click comes first, then the release, as the platform reports them.
    if (click && !retired_ && onClick)
        onClick(at);
    if (!retired_ && onMouseUp)
        onMouseUp(event->button(), at);
}

void TPanel::mouseMoveEvent(QMouseEvent *event)
{
    QFrame::mouseMoveEvent(event);
    if (!retired_ && onMouseMove)
        onMouseMove(event->position().toPoint());
}

void TPanel::wheelEvent(QWheelEvent *event)
{
    if (!retired_ && onWheel)
        onWheel(event);
    else
        QFrame::wheelEvent(event);
}

void TPanel::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    if (!retired_ && onFocusIn)
        onFocusIn();
}

void TPanel::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    if (!retired_ && onFocusOut)
        onFocusOut();
}

void TClickLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click && !retired_ && onClick)
        onClick();
}

void TClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    if (!retired_ && onMouseMove)
        onMouseMove();
}

// --- Construction. ---

Temulatedform::Temulatedform(TTaskDialog *owner)
{
    dialog = owner;
    // Before any panel or label exists, so that assistive technology meets
    // them through the factories from the start.
    installFormAccessibility();
    setObjectName(QStringLiteral("emulatedform"));
    QFont formFont { QString::fromLatin1(FormFontName) };
    formFont.setPixelSize(FormFontPixels);
    setFont(formFont);
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);

    reditEvents_ = new TReditEvents(*this);
    // Before the panels: the command links wait for it while the dialog expands.
    expandslide_ = new TExpandSlide(ExpandFrames, ExpandFrameMs, this);
    expandslide_->setObjectName(QStringLiteral("expandslide"));
    buildcontrols();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(Timer1DesignedInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    connect(expandslide_, &TExpandSlide::offsetChanged, this, [this](int offset) {
        lowerslide_ = offset;
        realign();
    });
    connect(expandslide_, &TExpandSlide::ended, this, [this] { expansionended(); });

    FormCreate();
}

void Temulatedform::buildcontrols()
{
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken); // lowered bevel
    Panel1->setLineWidth(PanelBevelWidth);
    Panel1->setGeometry(0, 0, Panel1DesignedWidth, Panel1DesignedHeight);
    Panel1->setMouseTracking(true);
    cmdlinks = new TCmdLinks(*Panel1, *expandslide_);
    connect(cmdlinks, &TCmdLinks::linkPressed, this, [this](int index) { pressCmdLink(index); });
    connect(cmdlinks, &TCmdLinks::linkKeyPressed, this, &Temulatedform::cmdlinkKeyPressed);
    connect(cmdlinks, &TCmdLinks::focusMoved, this,
        [this, links = cmdlinks](int index) { cmdlinkFocusChanged(*this, *links, index); });
    connect(cmdlinks, &TCmdLinks::enabledChanged, this,
        [links = cmdlinks](int index) { cmdlinkEnabledChanged(*links, index); });
    Panel1->onPaint = [this](QPainter &painter, const QRect &dirty) { cmdlinks->paint(painter, dirty); };
    Panel1->onMouseMove = [this](QPoint at) { Panel1MouseMove(at); };
    Panel1->onMouseDown = [this](Qt::MouseButton button, QPoint at) { Panel1MouseDown(button, at); };
    Panel1->onMouseUp = [this](Qt::MouseButton, QPoint at) { Panel1MouseUp(at); };
    Panel1->onClick = [this](QPoint at) { Panel1Click(at); };
    Panel1->onWheel = [this](QWheelEvent *event) { cmdlinks->wheel(event); };
    Panel1->onFocusIn = [this] { cmdlinks->focusChanged(); };
    Panel1->onFocusOut = [this] {
        Panel1Exit();
        cmdlinks->focusChanged();
    };

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(MainIconLeft, MainIconTop, MainIconBox, MainIconBox);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Shown with its picture: a dialog without a main icon shows no empty label.
    Image1->hide();

    redit = new QTextEdit(Panel1);
    redit->setObjectName(QStringLiteral("redit"));
    redit->setGeometry(ReditDesignedLeft, ReditDesignedTop, ReditDesignedWidth, ReditDesignedHeight);
    redit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    redit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    redit->setUndoRedoEnabled(false);
    redit->setTextInteractionFlags(Qt::NoTextInteraction);
    redit->document()->setDocumentMargin(ReditInset);
    // The text wraps at a width of our choosing, so that it can be measured
    // while the window is still hidden.
    redit->setLineWrapMode(QTextEdit::FixedPixelWidth);
    redit->setContextMenuPolicy(Qt::NoContextMenu);
    redit->viewport()->setMouseTracking(true);
    redit->installEventFilter(reditEvents_);
    redit->viewport()->installEventFilter(reditEvents_);
    textlinks_ = new TTextLinks(redit);
    connect(textlinks_, &TTextLinks::opened, this, &Temulatedform::openlink);
    connect(textlinks_, &TTextLinks::focusMoved, this, [this](int position) { textLinkFocusChanged(*this, position); });
    connect(textlinks_, &TTextLinks::passFocus, this, [this](bool forward) {
        // The text view never keeps the focus without a link to stop at.
        if (forward)
            reditEnter();
        else
            focusNextPrevChild(false);
    });
    // The text shows on the white panel beneath it.
    redit->viewport()->setAutoFillBackground(false);
    connect(redit->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (limitingscroll_)
            return;
        naturalscroll_ = maximum;
        limitscroll();
    });

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, Panel2DesignedTop, Panel1DesignedWidth, LowerAreaHeight);
    Panel2->onPaint = [this](QPainter &painter, const QRect &) { paintFooterIcon(painter); };
    Panel2->setMouseTracking(true);
    Panel2->onMouseMove = [this](QPoint) { Panel2MouseMove(); };

    Bevel1 = new QFrame(Panel2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(0, BevelDesignedTop, BevelDesignedWidth, BevelHeight);

    footerlabel = new QLabel(Panel2);
    footerlabel->setObjectName(QStringLiteral("footerlabel"));
    footerlabel->setTextFormat(Qt::PlainText);
    footerlabel->move(FooterLabelLeft, FooterLabelDesignedTop);

    URLlabel = new TClickLabel(Panel2);
    URLlabel->setObjectName(QStringLiteral("URLlabel"));
    URLlabel->setTextFormat(Qt::PlainText);
    URLlabel->setCursor(Qt::PointingHandCursor);
    {
        QFont f = URLlabel->font();
        f.setUnderline(true);
        URLlabel->setFont(f);
    }
    URLlabel->move(URLlabelDesignedLeft, FooterLabelDesignedTop);
    URLlabel->setMouseTracking(true);
    footer_ = new TFooter(footerlabel, URLlabel, Panel2);
    connect(footer_, &TFooter::opened, this, &Temulatedform::openlink);

    image2 = new TClickLabel(Panel2);
    image2->setObjectName(QStringLiteral("image2"));
    image2->setGeometry(ExpandButtonLeft, ExpandButtonTop, ExpandButtonWidth, ExpandButtonHeight);
    image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lesslabel = new TClickLabel(Panel2);
    lesslabel->setObjectName(QStringLiteral("lesslabel"));
    lesslabel->setTextFormat(Qt::PlainText);
    lesslabel->move(ExpandCaptionLeft, ExpandCaptionDesignedTop);
    setCaption(lesslabel, collapsedHint());
    expandcontrol_ = new TExpandControl(image2, lesslabel);
    connect(expandcontrol_, &TExpandControl::clicked, this, &Temulatedform::image2Click);
}

Temulatedform::~Temulatedform()
{
    // The rich edit still sends events while the base class destroys it, and
    // this form is gone by then.
    delete reditEvents_;
    reditEvents_ = nullptr;
    delete expandslide_;
    expandslide_ = nullptr;
    qApp->removeEventFilter(this);
    FormDestroy();
}

void Temulatedform::FormCreate()
{
    setReditWrapWidth();
    redit->setFocusPolicy(Qt::NoFocus);
    redit->move(redit->x(), TextTop);
    redit->hide();

    Panel2->setFrameStyle(QFrame::NoFrame);
    emulform::hasicon = true;
    setClientSize(NarrowWindowWidth - NominalFrameWidth, CreatedWindowHeight - NominalFrameHeight);
    Timer1->stop();
    DefaultButton = -1;
    defbutton = nullptr;
    applycolours();
    setCaption(URLlabel, QString());
    Instruction.clear();
    Content.clear();
    Expandedtext.clear();
    Verificationtext.clear();
    Footer.clear();
    verifybox = nullptr;
    OnDialogProgress = nullptr;
    panel2height = LowerAreaHeight;
    VerifyResult = false;
    DefaultRadioButton = -1;
    Footericon = -1;
    Icon = -1;
    collapsed = true;
    ExpandControlText = defaultExpandControlText();
    CollapseControlText = defaultCollapseControlText();
    Options = TOptions { TOption::doHyperlinks };
    const std::string appTitle = tdplatform::current().applicationTitle();
    if (!isblank(trimmed(appTitle)))
        Title = appTitle;
    Timer2->stop();
    MinProgressBar = 0;
    MaxProgressBar = 100;
    expanddelta = InitialExpandDelta;
    footericontop = FooterIconTop;
    textlinks_->clear();
    tellexpandstate();
}

void Temulatedform::FormDestroy()
{
    textlinks_->clear();
    emulform::setscreencursor(emulform::TCursor::crDefault);
}

std::unique_ptr<TEmulatedFormLink> CreateEmulatedForm(TTaskDialog &dialog)
{
    return std::make_unique<Temulatedform>(&dialog);
}

// --- What the component drives. ---

TWindowHandle Temulatedform::buttonPanelWindow()
{
    return tdplatform::handleForWidget(Panel2);
}

void Temulatedform::handOver(const TEmulatedHandOver &fields)
{
    handover_ = fields;
    tellexpandstate();
}

void Temulatedform::preparerun()
{
    tellexpandstate();
    loadhosticons();
    emulform::hasicon
        = !hostmainicon_.isNull() || !(Icon == IconNone || Icon == IconApplication || Icon == IconWinLogo);
    setWindowTitle(tdplatform::literalWindowTitle(richtext::fromCodePage(Title)));
    setCaption(footerlabel, richtext::fromCodePage(Footer));
    // Screen readers announce the text by the main instruction, or by the title when there is none.
    redit->setAccessibleName(richtext::fromCodePage(isblank(Instruction) ? Title : Instruction).simplified());

    const bool commandLinks = Options.contains(TOption::doCommandLinks);
    const std::array<std::string, MsgDlgBtnCount> captions = commonButtonCaptions(commandLinks);
    std::array<std::string_view, MsgDlgBtnCount> captionViews;
    std::copy(captions.begin(), captions.end(), captionViews.begin());
    buttons = buildButtonTable(commandLinks, CommonButtons, custombuttons, customcount, captionViews);
    buttoncount = static_cast<std::int32_t>(buttons.size());

    setupwin();
}

std::int32_t Temulatedform::rundialog()
{
    preparerun();
    // A progress event or ClickButton may already have ended the dialog
    // while the layout pumped messages; it is then not shown at all.
    if (ModalResult() != 0)
        return ModalResult();
    attachToOwner();
    startcountdown();
    return exec();
}

bool Temulatedform::opendialog(std::function<void(std::int32_t result)> finished)
{
    preparerun();
    if (ModalResult() != 0) {
        // Ended while it was laid out: never shown, and reported from the
        // event loop as a closed dialog is.
        QMetaObject::invokeMethod(
            this, [finished, result = ModalResult()] { finished(result); }, Qt::QueuedConnection);
        return true;
    }
    attachToOwner();
    startcountdown();
    connect(
        this, &QDialog::finished, this, [finished](int result) { finished(result); }, Qt::SingleShotConnection);
    // Window-modal: the owner's window waits, the rest of the program goes on.
    open();
    return true;
}

void Temulatedform::navigate(const TEmulatedHandOver &fields)
{
    // The page being left stops what runs on its behalf and gives up its
    // controls; the new page starts from the designed form, in the same
    // window, and is laid out as a new dialog is.
    ++pagecount_;
    setUpdatesEnabled(false);
    Timer1->stop();
    Timer2->stop();
    stopcountdown();
    toggleagain_ = false;
    expandslide_->finish();
    emulform::setscreencursor(emulform::TCursor::crDefault);
    const QRect before = geometry();
    // The press that led here may still be inside the old panels' events:
    // they leave the window now, report nothing more and go once that event
    // is over.
    redit->removeEventFilter(reditEvents_);
    redit->viewport()->removeEventFilter(reditEvents_);
    for (TPanel *panel : { Panel1, Panel2 }) {
        panel->disconnect(this);
        panel->retire();
        for (QObject *child : panel->findChildren<QObject *>()) {
            child->disconnect(this);
            if (auto *label = qobject_cast<TClickLabel *>(child))
                label->retire();
        }
        panel->setParent(nullptr);
        panel->deleteLater();
    }
    static_cast<TEmulatedPage &>(*this) = TEmulatedPage {};
    handover_ = TEmulatedHandOver {};
    buildcontrols();
    FormCreate();
    handover_ = fields;
    navigating_ = true;
    try {
        preparerun();
    } catch (...) {
        navigating_ = false;
        setUpdatesEnabled(true);
        throw;
    }
    navigating_ = false;
    // Made in a shown window, the panels show when told to: the page was
    // laid out out of sight, as a new dialog is before its window shows.
    Panel1->show();
    Panel2->show();
    // The window keeps its top and its centre line, as far as the screen allows.
    QRect place(before.center().x() - clientWidth_ / 2, before.y(), clientWidth_, clientHeight_);
    if (const QRect room = screenroom(); !room.isEmpty()) {
        place.moveLeft(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - place.width())));
        place.moveTop(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - place.height())));
    }
    setGeometry(place);
    setUpdatesEnabled(true);
    if (ModalResult() != 0)
        return;
    if (isVisible()) {
        FormShow();
        FormPaint();
    }
    startcountdown();
}

void Temulatedform::dispose()
{
    if (hostcalls_ > 0) {
        disposed_ = true;
        return;
    }
    deleteLater();
}

void Temulatedform::emulclickbutton(std::int32_t number)
{
    // Like the push button's own Click: it acts even on a disabled button.
    if (QPushButton *button = findbutton(number))
        onbuttonClick(button);
    else if (const int link = findcmdlink(number); link >= 1)
        pressCmdLink(link);
}

void Temulatedform::componentGone()
{
    dialog = nullptr;
    OnDialogProgress = nullptr;
    OnHyperlinkClick = nullptr;
    OnButtonClick = nullptr;
    Timer2->stop();
    stopcountdown();
    setModalResult(CancelButtonNumber);
}

void Temulatedform::emulenablebutton(std::int32_t number, bool enable)
{
    if (QPushButton *button = findbutton(number))
        button->setEnabled(enable);
    else if (const int link = findcmdlink(number); link >= 1)
        cmdlinks->setEnabled(link, enable);
}

QPushButton *Temulatedform::findbutton(std::int32_t number)
{
    for (QObject *child : Panel2->children()) {
        auto *button = qobject_cast<QPushButton *>(child);
        if (!button || !button->objectName().startsWith(QLatin1String("Button")))
            continue;
        const QVariant result = button->property(ModalResultProperty);
        if (result.isValid() && result.toInt() == number)
            return button;
    }
    return nullptr;
}

// --- Geometry under the nominal frame. ---

int Temulatedform::Width() const
{
    return clientWidth_ + NominalFrameWidth;
}
int Temulatedform::Height() const
{
    return clientHeight_ + NominalFrameHeight;
}
void Temulatedform::setWidth(int width)
{
    setClientSize(width - NominalFrameWidth, clientHeight_);
}
void Temulatedform::setHeight(int height)
{
    setClientSize(clientWidth_, height - NominalFrameHeight);
}
int Temulatedform::Left() const
{
    return geometry().x() - NominalClientLeft;
}
int Temulatedform::Top() const
{
    return geometry().y() - NominalClientTop;
}

void Temulatedform::setClientSize(int width, int height)
{
    clientWidth_ = std::max(width, 0);
    clientHeight_ = std::max(height, 0);
    // The dialog's frame cannot be dragged: only the dialog itself resizes it.
    setFixedSize(clientWidth_, clientHeight_);
    realign();
}

void Temulatedform::realign()
{
    Panel1->setGeometry(0, 0, clientWidth_, Panel1->height());
    Panel2->setGeometry(0, clientHeight_ - Panel2->height() - lowerslide_, clientWidth_, Panel2->height());
}

void Temulatedform::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    realign();
}

// --- The modal result. ---

void Temulatedform::setModalResult(int value)
{
    setResult(value);
    if (value != 0 && isVisible() && pausing_ == 0)
        QDialog::done(value);
}

void Temulatedform::done(int r)
{
    // Every way of ending goes through the modal result, and 0 ends nothing.
    setModalResult(r);
}

void Temulatedform::closeEvent(QCloseEvent *event)
{
    if (isVisible())
        setModalResult(CancelButtonNumber);
    event->setAccepted(!isVisible());
}

// --- Buttons. ---

void Temulatedform::onbuttonClick(QPushButton *Sender)
{
    // A button numbered 0 (a host may assign one) cannot end the dialog, as 0
    // is no result: its click does nothing at all rather than half of a click.
    if (Sender->property(ModalResultProperty).toInt() == 0)
        return;
    if (pressheld(Sender->property(ModalResultProperty).toInt()))
        return;
    if (!isblank(Verificationtext) && verifybox)
        VerifyResult = verifybox->isChecked();
    Timer2->stop();
    setModalResult(Sender->property(ModalResultProperty).toInt());
}

void Temulatedform::setmarquee(bool busy)
{
    if (busy)
        Options += TOption::doMarqueeProgressBar;
    else
        Options -= TOption::doMarqueeProgressBar;
    if (!progressbar)
        return;
    // An empty range makes the bar a busy one; the next tick gives a normal
    // one its position again.
    if (busy)
        progressbar->setRange(0, 0);
    else
        progressbar->setRange(MinProgressBar, MaxProgressBar);
}

bool Temulatedform::pressheld(std::int32_t number)
{
    if (!OnButtonClick)
        return false;
    // A copy: the handler may delete the component, which empties the form's own.
    const auto handler = OnButtonClick;
    const int page = pagecount_;
    bool keep = false;
    const THostCall call(*this);
    try {
        keep = handler(number);
    } catch (...) {
        // The press goes on as if there were no handler.
        tdplatform::current().handleException(std::current_exception());
    }
    return keep || page != pagecount_ || ModalResult() != 0;
}

void Temulatedform::onradioClick(QRadioButton *Sender)
{
    if (Sender->isChecked())
        RadioButtonResult = Sender->property(TagProperty).toInt();
}

// --- Progress. ---

void Temulatedform::Timer2Timer()
{
    // The host's handler must not throw through the event loop: its error is
    // reported and the dialog stays open without further ticks.
    const THostCall call(*this);
    try {
        progresstick();
    } catch (...) {
        Timer2->stop();
        tdplatform::current().handleException(std::current_exception());
    }
}

void Temulatedform::progresstick()
{
    if (!OnDialogProgress || !progressbar) {
        Timer2->stop();
        return;
    }
    std::int32_t pos = progressbar->value();
    TTaskDialogProgressState state = TTaskDialogProgressState::psNormal;
    // A copy: the handler may delete the component (or its owner), which
    // empties the form's own while the handler still runs on its captures.
    const TUserCallback handler = OnDialogProgress;
    handler(dialog, pos, state);
    if (state == TTaskDialogProgressState::psErrors) {
        Timer2->stop();
        setModalResult(CancelButtonNumber);
    }
    if (progressbar) {
        if (!Options.contains(TOption::doMarqueeProgressBar))
            progressbar->setValue(clampProgress(pos, progressbar->minimum(), progressbar->maximum()));
        processMessages();
    }
}
