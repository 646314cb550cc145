#include "emulform.h"

#include "emulcore/emullayout.h"
#include "emulform/icons/iconresources.h"
#include "platform/platform.h"
#include "platform/qt/qtplatform.h"
#include "taskdialog/taskdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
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

namespace emulform {
bool hasicon = false;
std::string footerurl;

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

namespace {

// The designed form.
const char *const FormFontName = "Microsoft Sans Serif";
constexpr int FormFontPixels = 12;
const QColor PanelWhite(255, 255, 255);
const QColor LowerAreaGrey(240, 240, 240);
constexpr int Panel1DesignedWidth = 393;
constexpr int Panel1DesignedHeight = 161;
constexpr int Panel2DesignedTop = 162;
constexpr int PanelBevelWidth = 1; // the white panel's lowered bevel
constexpr int BevelDesignedTop = 46;
constexpr int BevelDesignedWidth = 537;
constexpr int BevelHeight = 2; // a sunken line: one dark and one light row
// The text box as designed; FormCreate moves it to TextTop, and the layout
// gives it the text column's left and width.
constexpr int ReditDesignedLeft = 56;
constexpr int ReditDesignedTop = 16;
constexpr int ReditDesignedWidth = 297;
constexpr int ReditDesignedHeight = 81;
// The footer labels as designed; the layout moves them to the footer's top.
constexpr int FooterLabelLeft = 11;
constexpr int FooterLabelDesignedTop = 56;
constexpr int URLlabelDesignedLeft = 280;
// The expand button and its caption, left of the lower panel's button row.
constexpr int ExpandButtonLeft = 9;
constexpr int ExpandButtonTop = 13;
constexpr int ExpandButtonWidth = 26;
constexpr int ExpandButtonHeight = 27;
constexpr int ExpandCaptionLeft = 36;
constexpr int ExpandCaptionDesignedTop = 16;
constexpr int Timer1DesignedInterval = 10; // ms; FormShow starts it with FinishDisplayDelay
constexpr int ReditBorderWidth = 2; // the single 3-D border of the text box while it is measured
constexpr int ReditInset = 1; // the text box's own margin around its text
const QString CollapsedHint = QStringLiteral("Click to see more");
const QString ExpandedHint = QStringLiteral("Click to hide");
const char *const DefaultExpandControlText = "Hide details";
const char *const DefaultCollapseControlText = "See details";
// Link text and the footer link, in the dialog's link blue.
const QColor LinkColour(60, 110, 210);

// The texts: the instruction at 12 points and the rest at 8 points, at 96 dots per inch.
const QColor InstructionColour(85, 90, 143);
constexpr int InstructionPixels = 16;
const QColor TextColour(0, 0, 0);
constexpr int TextPixels = 11;

// Object properties that carry a run-time control's number, as the layout stores it.
const char *const ModalResultProperty = "ModalResult";
const char *const TagProperty = "Tag";

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->adjustSize(); // labels size themselves to their caption
}

// The resource names of the main and footer icons. The footer shows the small
// drawings where there are any; the warning and the shield scale down well.
struct TIconNames {
    std::int32_t value;
    const char *main;
    const char *footer;
};
constexpr std::array<TIconNames, 5> IconNames { {
    { IconError, "zerror", "zerrorsm" },
    { IconQuestion, "zquestion", "zquestionsm" },
    { IconWarning, "zwarning", "zwarning" },
    { IconInformation, "zinfo", "zinfosm" },
    { IconShield, "zshield", "zshield" },
} };

enum class TIconPlace { main, footer };

// The resource name of an icon number for its place; empty when the number has no picture.
QString iconName(std::int32_t value, TIconPlace place)
{
    for (const TIconNames &names : IconNames)
        if (names.value == value)
            return QString::fromLatin1(place == TIconPlace::main ? names.main : names.footer);
    return {};
}

int measure(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// Lets the queued events through while the form lays itself out or moves its
// controls. User input waits: until the form is shown modally, a click or key
// would reach the host's windows in the middle of the layout, and whatever the
// host does then (another run of the same dialog, say) would find the form
// half built.
void processMessages()
{
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Hands the rich edit's mouse and focus events to the form's handlers. The
// presses are the form's alone: the text view neither selects nor shows a menu.
class Temulatedform::TReditEvents : public QObject {
public:
    explicit TReditEvents(Temulatedform &form)
        : QObject(&form)
        , form_(form)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == form_.redit) {
            if (event->type() == QEvent::FocusIn)
                form_.reditEnter();
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            form_.reditMouseMove(mouse->position());
            return true;
        }
        case QEvent::MouseButtonPress: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            form_.reditMouseDown(mouse->button(), mouse->position());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            form_.reditMouseUp(mouse->button(), mouse->position());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // Each press of a double click arrives as a press too; the text
            // view must not select a word on top of it.
        case QEvent::ContextMenu:
            return true;
        case QEvent::Leave:
            // The hand cursor belongs to the link text; it does not go on
            // showing over the rest of the dialog.
            emulform::setscreencursor(emulform::TCursor::crDefault);
            return false;
        default:
            return false;
        }
    }

private:
    Temulatedform &form_;
};

// --- Small widgets. ---

void TPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (onPaint) {
        QPainter painter(this);
        onPaint(painter);
    }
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
    if (click && onClick)
        onClick();
}

void TClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    if (onMouseMove)
        onMouseMove();
}

// --- Construction. ---

Temulatedform::Temulatedform(TTaskDialog *owner)
    : dialog(owner)
{
    setObjectName(QStringLiteral("emulatedform"));
    QFont formFont { QString::fromLatin1(FormFontName) };
    formFont.setPixelSize(FormFontPixels);
    setFont(formFont);
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken); // lowered bevel
    Panel1->setLineWidth(PanelBevelWidth);
    Panel1->setAutoFillBackground(true);
    {
        QPalette pal = Panel1->palette();
        pal.setColor(QPalette::Window, PanelWhite);
        Panel1->setPalette(pal);
    }
    Panel1->setGeometry(0, 0, Panel1DesignedWidth, Panel1DesignedHeight);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(MainIconLeft, MainIconTop, MainIconBox, MainIconBox);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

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
    reditEvents_ = new TReditEvents(*this);
    redit->installEventFilter(reditEvents_);
    redit->viewport()->installEventFilter(reditEvents_);
    {
        QPalette pal = redit->palette();
        pal.setColor(QPalette::Base, PanelWhite);
        redit->setPalette(pal);
    }

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, Panel2DesignedTop, Panel1DesignedWidth, LowerAreaHeight);
    Panel2->onPaint = [this](QPainter &painter) { paintFooterIcon(painter); };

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
    URLlabel->onClick = [this] { URLlabelClick(); };
    URLlabel->onMouseMove = [this] { URLlabelMouseMove(); };

    image2 = new TClickLabel(Panel2);
    image2->setObjectName(QStringLiteral("image2"));
    image2->setGeometry(ExpandButtonLeft, ExpandButtonTop, ExpandButtonWidth, ExpandButtonHeight);
    image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image2->onClick = [this] { image2Click(); };

    lesslabel = new TClickLabel(Panel2);
    lesslabel->setObjectName(QStringLiteral("lesslabel"));
    lesslabel->setTextFormat(Qt::PlainText);
    lesslabel->move(ExpandCaptionLeft, ExpandCaptionDesignedTop);
    setCaption(lesslabel, CollapsedHint);
    lesslabel->onClick = [this] { lesslabelClick(); };

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(Timer1DesignedInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });

    FormCreate();
}

Temulatedform::~Temulatedform()
{
    // The rich edit still sends events while the base class destroys it, and
    // this form is gone by then.
    delete reditEvents_;
    reditEvents_ = nullptr;
    qApp->removeEventFilter(this);
    FormDestroy();
}

void Temulatedform::FormCreate()
{
    setReditBorder(false);
    redit->setFocusPolicy(Qt::NoFocus);
    redit->move(redit->x(), TextTop);
    redit->hide();

    {
        QPalette pal = Panel2->palette();
        pal.setColor(QPalette::Window, LowerAreaGrey);
        Panel2->setPalette(pal);
        Panel2->setAutoFillBackground(true);
        Panel2->setFrameStyle(QFrame::NoFrame);
    }
    emulform::hasicon = true;
    setClientSize(NarrowWindowWidth - NominalFrameWidth, CreatedWindowHeight - NominalFrameHeight);
    Timer1->stop();
    linktop = DesignedLinkTop;
    DefaultButton = -1;
    defbutton = nullptr;
    linkcolor = LinkColour;
    {
        QPalette pal = URLlabel->palette();
        pal.setColor(QPalette::WindowText, linkcolor);
        URLlabel->setPalette(pal);
    }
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
    emulform::footerurl.clear();
    Footericon = -1;
    Icon = -1;
    collapsed = true;
    ExpandControlText = DefaultExpandControlText;
    CollapseControlText = DefaultCollapseControlText;
    Options = TOptions { TOption::doHyperlinks };
    const std::string appTitle = tdplatform::current().applicationTitle();
    if (!isblank(trimmed(appTitle)))
        Title = appTitle;
    Timer2->stop();
    MinProgressBar = 0;
    MaxProgressBar = 100;
    expanddelta = InitialExpandDelta;
    footericontop = FooterIconTop;
    links.clear();
}

void Temulatedform::FormDestroy()
{
    links.clear();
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
    dialog = fields.dialog;
    Title = fields.Title;
    Instruction = fields.Instruction;
    Content = fields.Content;
    Expandedtext = fields.Expandedtext;
    Icon = fields.Icon;
    Footer = fields.Footer;
    Footericon = fields.Footericon;
    ExpandControlText = fields.ExpandControlText;
    CollapseControlText = fields.CollapseControlText;
    CommonButtons = fields.CommonButtons;
    DefaultButton = fields.DefaultButton;
    Verificationtext = fields.Verificationtext;
    OnDialogProgress = fields.OnDialogProgress;
    MinProgressBar = fields.MinProgressBar;
    MaxProgressBar = fields.MaxProgressBar;
    radiobuttons = fields.radiobuttons;
    radiocount = fields.radiocount;
    DefaultRadioButton = fields.DefaultRadioButton;
    custombuttons = fields.custombuttons;
    customcount = fields.customcount;
    Options = fields.Options;
}

std::int32_t Temulatedform::rundialog()
{
    emulform::hasicon = !(Icon == IconNone || Icon == IconApplication || Icon == IconWinLogo);
    setWindowTitle(richtext::fromCodePage(Title));
    setCaption(footerlabel, richtext::fromCodePage(Footer));

    buttons = buildButtonTable(Options.contains(TOption::doCommandLinks), CommonButtons, custombuttons, customcount);
    buttoncount = static_cast<std::int32_t>(buttons.size());

    setupwin();
    // A progress event or ClickButton may already have ended the dialog
    // while the layout pumped messages; it is then not shown at all.
    if (ModalResult() != 0)
        return ModalResult();
    return exec();
}

void Temulatedform::emulclickbutton(std::int32_t number)
{
    // Like the push button's own Click: it acts even on a disabled button.
    if (QPushButton *button = findbutton(number))
        onbuttonClick(button);
}

void Temulatedform::emulenablebutton(std::int32_t number, bool enable)
{
    if (QPushButton *button = findbutton(number))
        button->setEnabled(enable);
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
    Panel2->setGeometry(0, clientHeight_ - Panel2->height(), clientWidth_, Panel2->height());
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

// --- Layout. ---

void Temulatedform::setupwin()
{
    const bool commandLinks = Options.contains(TOption::doCommandLinks);
    const bool hasVerification = !isblank(Verificationtext);

    // 1. Window width.
    const std::size_t textLength = Instruction.size() + Content.size() + Expandedtext.size();
    setWidth(initialWindowWidth(textLength, commandLinks, buttoncount, hasVerification));

    // 2. Push buttons.
    const int rowLeft = commandLinks ? 0 : layoutbuttonrow();

    // 3. Window frame.
    if (Options.contains(TOption::doAllowEscape))
        systemMenu_ = true;
    if (Options.contains(TOption::doCanBeMinimized)) {
        systemMenu_ = true;
        minimizeBox_ = true;
    }
    applyWindowFlags();

    // 4. Main texts.
    const int textLeft = emulform::hasicon ? TextLeftWithIcon : TextLeftWithoutIcon;
    redit->setGeometry(textLeft, redit->y(), ClientWidth() - textLeft - TextRightMargin, redit->height());
    setReditBorder(true);
    filltext();
    processMessages();
    const int textBottom = reditInsertionY();
    redit->resize(redit->width(), textBottom - TextHeightCut);
    if (!isblank(Expandedtext)) {
        addmarkup(Expandedtext);
        addtext("\r\n\r\n ", richtext::TTextKind::plain);
        const int extraBottom = reditInsertionY();
        extraheight = extraBottom - textBottom;
        expanddelta = extraheight;
    }
    scrollReditHome();
    processMessages();
    setHeight(textBottom + WindowHeightOverText);
    const bool hasFooter = !isblank(Footer);
    int nextY = textBottom + ContentGap;

    // 5. Progress bar.
    if (Options.contains(TOption::doProgressBar)) {
        progressbar = new QProgressBar(Panel1);
        progressbar->setObjectName(QStringLiteral("progressbar"));
        progressbar->setTextVisible(false);
        const int left = emulform::hasicon ? ProgressLeftWithIcon : ProgressLeftWithoutIcon;
        progressbar->setGeometry(
            left, nextY, ClientWidth() - left - ProgressRightMargin, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        progressbar->setRange(MinProgressBar, MaxProgressBar);
        // The bar keeps its position within its range, as the platform's bar does.
        progressbar->setValue(clampProgress(0, progressbar->minimum(), progressbar->maximum()));
        progressbar->show();
        Timer2->setInterval(ProgressInterval);
        Timer2->start();
        setHeight(Height() + ProgressWindowGrowth);
        nextY += ProgressAdvance;
    }

    // 6. Radio buttons.
    if (radiocount > 0) {
        radiotop = nextY;
        radiocount = std::min<std::int32_t>({ radiocount, MaxRadios, static_cast<std::int32_t>(radiobuttons.size()) });
        for (int i = 1; i <= radiocount; ++i) {
            const TEmulDialog_Button &entry = radiobuttons[static_cast<std::size_t>(i - 1)];
            auto *radio = new QRadioButton(Panel1);
            radios[static_cast<std::size_t>(i)] = radio;
            radio->setObjectName(QStringLiteral("radio%1").arg(i));
            radio->resize(RadioWidth, RadioDefaultHeight);
            radio->setChecked(radioStartsChecked(i, entry.id, DefaultRadioButton));
            radio->setText(richtext::fromCodePage(captionOf(entry)));
            radio->move(emulform::hasicon ? RadioLeftWithIcon : RadioLeftWithoutIcon, radiotop + (i - 1) * RadioPitch);
            connect(radio, &QRadioButton::toggled, this, [this, radio] { onradioClick(radio); });
            radio->setProperty(TagProperty, entry.id);
            if (radio->isChecked())
                RadioButtonResult = entry.id;
            if (Options.contains(TOption::doProgressBar))
                setHeight(Height() + RadioGrowthWithProgress);
            radio->show();
        }
        setHeight(Height() + radiocount * RadioPitch + RadioBlockMargin);
        nextY += radiocount * RadioPitch + RadioBlockMargin;
    }

    // 7. Command links.
    if (commandLinks)
        layoutcmdlinks(nextY);

    // 8. Verification check box.
    if (hasVerification) {
        lesslabel->hide();
        verifybox = new QCheckBox(Panel2);
        verifybox->setObjectName(QStringLiteral("verifybox"));
        verifybox->resize(DefaultCheckBoxWidth, DefaultCheckBoxHeight);
        verifybox->setChecked(false);
        verifybox->setText(richtext::fromCodePage(trimmed(Verificationtext)));
        const int left = isblank(Expandedtext) ? VerifyLeftAlone : VerifyLeftWithExpand;
        verifybox->move(left, VerifyTop);
        int width = measure(verifybox->font(), richtext::fromCodePage(Verificationtext)) + VerifyCaptionPadding;
        if (!commandLinks && buttoncount >= 1 && left + width > rowLeft)
            width = rowLeft - left - VerifyRowGap;
        verifybox->resize(std::max(width, 0), DefaultCheckBoxHeight);
        verifybox->show();
    }

    // 9. Lower area.
    const bool compact = commandLinks && isblank(Expandedtext) && !hasVerification;
    const LowerArea area = lowerArea(hasFooter, compact);
    footerlabel->move(footerlabel->x(), area.footerTop);
    lesslabel->move(lesslabel->x(), ExpandCaptionTop);
    Bevel1->setGeometry(0, ButtonRowHeight, ClientWidth(), Bevel1->height());
    Bevel1->setVisible(area.bevelVisible);
    footericontop = area.footericontop;
    setHeight(Height() + area.heightChange);
    panel2height = area.panel2height;
    Panel2->resize(Panel2->width(), panel2height);
    Panel1->resize(Panel1->width(), ClientHeight() - panel2height);
    realign();
    URLlabel->move(URLlabel->x(), footerlabel->y());

    // Tab order as the panels give it: the white panel's controls, then the
    // buttons from left to right, then the check box.
    QWidget *previous = nullptr;
    auto chain = [&previous](QWidget *w) {
        if (!w)
            return;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    };
    for (int i = 1; i <= radiocount; ++i)
        chain(radios[static_cast<std::size_t>(i)]);
    for (int i = buttoncount; i >= 1 && !commandLinks; --i)
        chain(Panel2->findChild<QPushButton *>(QStringLiteral("Button%1").arg(i), Qt::FindDirectChildrenOnly));
    chain(verifybox);

    // 10. Position.
    placeWindow();

    // 11. Opening expansion.
    if (Options.contains(TOption::doOpenExpanded))
        image2Click();
}

int Temulatedform::layoutbuttonrow()
{
    std::vector<int> sums;
    for (const TEmulDialog_Button &b : buttons)
        sums.push_back(rowButtonWidth(measure(font(), richtext::fromCodePage(captionOf(b)))));
    if (Width() == NarrowWindowWidth && rowNeedsWideWindow(sums))
        setWidth(WideWindowWidth);

    // Created from the last entry to the first, so that the leftmost button
    // comes first in the tab order.
    std::vector<QPushButton *> made(static_cast<std::size_t>(buttoncount) + 1, nullptr);
    for (int i = buttoncount; i >= 1; --i) {
        made[static_cast<std::size_t>(i)] = new QPushButton(Panel2);
        made[static_cast<std::size_t>(i)]->resize(DefaultButtonWidth, DefaultButtonHeight);
    }

    std::vector<int> widths;
    for (int i = 1; i <= buttoncount; ++i) {
        QPushButton *button = made[static_cast<std::size_t>(i)];
        button->setText(richtext::fromCodePage(captionOf(buttons[static_cast<std::size_t>(i - 1)])));
        widths.push_back(rowButtonWidth(measure(button->font(), button->text())));
    }
    const std::vector<int> lefts = buttonRowLefts(ClientWidth(), widths);

    bool cancelFound = false;
    for (int i = 1; i <= buttoncount; ++i) {
        const TEmulDialog_Button &entry = buttons[static_cast<std::size_t>(i - 1)];
        QPushButton *button = made[static_cast<std::size_t>(i)];
        button->setObjectName(QStringLiteral("Button%1").arg(i));
        button->setGeometry(lefts[static_cast<std::size_t>(i - 1)], ButtonTop, widths[static_cast<std::size_t>(i - 1)],
            DefaultButtonHeight);
        connect(button, &QPushButton::clicked, this, [this, button] { onbuttonClick(button); });
        button->setProperty(ModalResultProperty, entry.id);
        cancelFound = cancelFound || isCancelLike(entry.id, captionOf(entry));
        button->setProperty(TagProperty, entry.id);
        button->setDefault(false);
        if ((DefaultButton == -1 && i == buttoncount) || DefaultButton == entry.id) {
            button->setDefault(true);
            defbutton = button;
        }
    }
    if (!cancelFound)
        systemMenu_ = false;
    else
        Options += TOption::doAllowEscape;
    return lefts.empty() ? 0 : lefts.back();
}

void Temulatedform::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (systemMenu_)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeBox_)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

void Temulatedform::placeWindow()
{
    Point place;
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        place = centredOn(s.left(), s.top(), s.left() + s.width(), s.top() + s.height(), Width(), Height());
    }
    if (Options.contains(TOption::doPositionRelativeToWindow) && dialog) {
        // Without a main window the dialog stays centred on the screen.
        if (QWidget *main = tdplatform::widgetForHandle(dialog->ParentWindow)) {
            main = main->window();
            QRect normal = main->normalGeometry();
            if (!normal.isValid())
                normal = main->geometry();
            // The main window's outer rectangle under the same nominal frame.
            const int left = normal.x() - NominalClientLeft;
            const int top = normal.y() - NominalClientTop;
            place = centredOn(left, top, left + normal.width() + NominalFrameWidth,
                top + normal.height() + NominalFrameHeight, Width(), Height());
        }
    }
    setGeometry(place.x + NominalClientLeft, place.y + NominalClientTop, clientWidth_, clientHeight_);
}

void Temulatedform::layoutcmdlinks(int nextFreeY)
{
    // The command links are laid out and painted by their own code; until
    // then the column starts where the content ends.
    linktop = nextFreeY;
}

void Temulatedform::setReditBorder(bool single)
{
    if (single) {
        redit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        redit->setLineWidth(ReditBorderWidth);
    } else {
        redit->setFrameStyle(QFrame::NoFrame);
    }
    redit->setLineWrapColumnOrWidth(std::max(redit->width() - 2 * redit->frameWidth(), 1));
}

int Temulatedform::reditInsertionY() const
{
    QTextCursor end(redit->document());
    end.movePosition(QTextCursor::End);
    return redit->cursorRect(end).top();
}

void Temulatedform::scrollReditHome()
{
    // The text box's own cursor rode along with the insertions; bring it back
    // to the start too, or showing the box would scroll to the end again.
    QTextCursor start(redit->document());
    redit->setTextCursor(start);
    redit->verticalScrollBar()->setValue(0);
}

QTextCharFormat Temulatedform::reditFormat(const QColor &colour, int pixelSize) const
{
    QFont f { QString::fromLatin1(FormFontName) };
    f.setPixelSize(pixelSize);
    QTextCharFormat format;
    format.setFont(f, QTextCharFormat::FontPropertiesAll);
    format.setForeground(colour);
    return format;
}

void Temulatedform::filltext()
{
    redit->clear();
    if (!isblank(Instruction)) {
        insertFormat_ = reditFormat(InstructionColour, InstructionPixels);
        QTextCursor cursor(redit->document());
        cursor.movePosition(QTextCursor::End);
        // The instruction is never scanned for anchors.
        cursor.insertText(richtext::fromCodePage(Instruction + "\r\n"), insertFormat_);
    }
    insertFormat_ = reditFormat(TextColour, TextPixels);
    if (!isblank(Content) && !isblank(Instruction))
        addtext("\r\n", richtext::TTextKind::plain);
    addmarkup(Content + "\r\n\r\n");
}

void Temulatedform::addtext(std::string_view text, richtext::TTextKind kind)
{
    QTextCursor cursor(redit->document());
    cursor.movePosition(QTextCursor::End);
    richtext::inserttext(cursor, text, kind, insertFormat_, linkcolor);
}

void Temulatedform::addmarkup(std::string_view text)
{
    QTextCursor cursor(redit->document());
    cursor.movePosition(QTextCursor::End);
    const richtext::TMarkupMode mode
        = Options.contains(TOption::doHyperlinks) ? richtext::TMarkupMode::anchors : richtext::TMarkupMode::literal;
    richtext::insertmarkup(cursor, text, mode, insertFormat_, linkcolor, [this](std::string_view target, int position) {
        links.push_back({ std::string(target), position });
    });
}

void Temulatedform::setupfooterlink()
{
    // The labels stay as they are when the footer has no link.
    richtext::setupfooterlabels(Footer, *footerlabel, *URLlabel, emulform::footerurl);
}

void Temulatedform::openlink(const std::string &target)
{
    tdplatform::current().openTarget(target);
}

// --- The rich edit's mouse and the footer link. ---

int Temulatedform::reditCharAt(QPointF point) const
{
    const QTextDocument &document = *redit->document();
    // The client area shows the document scrolled by the scroll bars' values.
    const QPointF scroll(redit->horizontalScrollBar()->value(), redit->verticalScrollBar()->value());
    const int index = richtext::charfrompos(document, point + scroll);
    if (index < 0 || index >= document.characterCount() - 1)
        return -1;
    return index;
}

void Temulatedform::reditMouseMove(QPointF point)
{
    const int index = reditCharAt(point);
    if (index < 0)
        return;
    const bool overLink = richtext::islinkformat(richtext::formatofchar(*redit->document(), index));
    emulform::setscreencursor(overLink ? emulform::TCursor::crHandPoint : emulform::TCursor::crArrow);
}

void Temulatedform::reditMouseDown(Qt::MouseButton, QPointF point)
{
    // Any button opens a link, the right one included.
    const int index = reditCharAt(point);
    if (index < 0)
        return;
    const int start = richtext::linkrunstart(*redit->document(), index);
    if (start < 0)
        return;
    const auto link = std::find_if(links.begin(), links.end(), [start](const TLink &l) { return l.position == start; });
    if (link == links.end())
        return;
    // A copy: opening may process messages that rebuild the text and its links.
    const std::string target = link->target;
    openlink(target);
}

void Temulatedform::reditMouseUp(Qt::MouseButton, QPointF)
{
    // The text view takes no text interaction, so it shows no caret to hide.
}

void Temulatedform::reditEnter()
{
    // The text view never keeps the focus: it passes on to the next control.
    focusNextPrevChild(true);
}

void Temulatedform::URLlabelClick()
{
    if (!emulform::footerurl.empty()) {
        const std::string target = emulform::footerurl;
        openlink(target);
    }
}

void Temulatedform::URLlabelMouseMove()
{
    // The label's own hand cursor shows only while no screen cursor covers it.
    if (emulform::screencursor() != emulform::TCursor::crDefault)
        emulform::setscreencursor(emulform::TCursor::crDefault);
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
}

void Temulatedform::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        qApp->removeEventFilter(this);
}

void Temulatedform::FormShow()
{
    if (Footericon != -1 && Footericon != 0)
        footerlabel->move(footerlabel->x() + FooterIconShift, footerlabel->y());
    if (!footerlabel->text().isEmpty()) {
        if (Options.contains(TOption::doHyperlinks))
            setupfooterlink();
        else
            setCaption(footerlabel, richtext::fromCodePage(Footer));
    }
    setCaption(lesslabel, collapsed ? CollapsedHint : ExpandedHint);
    Timer1->start(FinishDisplayDelay);
    if (defbutton)
        defbutton->setFocus();
}

void Temulatedform::Timer1Timer()
{
    Timer1->stop();
    if (Footericon != -1)
        showfootericon(Footericon);
    setReditBorder(false);
    filltext();
    if (!isblank(Expandedtext))
        addmarkup(Expandedtext + "\r\n\r\n");
    scrollReditHome();
    processMessages();
    redit->show();
}

// --- Painting. ---

void Temulatedform::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    FormPaint();
}

void Temulatedform::FormPaint()
{
    ShowIcon(Icon);
    showlessicon();
}

void Temulatedform::ShowIcon(std::int32_t value)
{
    const QString name = iconName(value, TIconPlace::main);
    if (name.isEmpty() || !emulicons::hasIconResource(name))
        return;
    const qreal ratio = devicePixelRatioF();
    if (value == shownIcon_ && ratio == shownIconRatio_)
        return;
    const QPixmap icon = emulicons::iconResource(name, QSize(MainIconDrawn, MainIconDrawn), ratio);
    if (icon.isNull())
        return;
    QPixmap picture(QSize(MainIconBox, MainIconBox) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(PanelWhite);
    {
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, icon);
    }
    Image1->setPixmap(picture);
    shownIcon_ = value;
    shownIconRatio_ = ratio;
}

void Temulatedform::showlessicon()
{
    if (isblank(Expandedtext)) {
        setCaption(lesslabel, QString());
        return;
    }
    const int wanted = collapsed ? 0 : 1;
    if (wanted != shownLessIcon_) {
        const QString name = collapsed ? QStringLiteral("zmore") : QStringLiteral("zless");
        const QPixmap picture = emulicons::iconResource(name, QSize(ExpandIconBox, ExpandIconBox), devicePixelRatioF());
        if (!picture.isNull()) {
            image2->setPixmap(picture);
            shownLessIcon_ = wanted;
        }
    }
    if (isblank(ExpandControlText))
        ExpandControlText = DefaultExpandControlText;
    if (isblank(CollapseControlText))
        CollapseControlText = DefaultCollapseControlText;
    setCaption(lesslabel, richtext::fromCodePage(collapsed ? CollapseControlText : ExpandControlText));
}

void Temulatedform::showfootericon(std::int32_t value)
{
    const QString name = iconName(value, TIconPlace::footer);
    if (name.isEmpty() || !emulicons::hasIconResource(name))
        return;
    footerIconName_ = name;
    Panel2->update();
}

void Temulatedform::paintFooterIcon(QPainter &painter)
{
    if (footerIconName_.isEmpty())
        return;
    const QPixmap icon
        = emulicons::iconResource(footerIconName_, QSize(FooterIconSize, FooterIconSize), Panel2->devicePixelRatioF());
    if (!icon.isNull())
        painter.drawPixmap(FooterIconLeft, footericontop, icon);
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
    collapsed = !collapsed;
    resizeexpand(expanddelta, !collapsed);
    showlessicon();
    scrollReditHome();
}

void Temulatedform::resizeexpand(int steps, bool grow)
{
    const int d = grow ? 1 : -1;
    const bool commandLinks = Options.contains(TOption::doCommandLinks);
    if (commandLinks)
        Panel1->update();

    if (isVisible()) {
        for (int i = 0; i < steps; ++i) {
            setHeight(Height() + d);
            Panel1->resize(Panel1->width(), ClientHeight() - panel2height);
            // Let each step show; clicks wait until the window has its new size.
            processMessages();
        }
    } else {
        setHeight(Height() + d * steps);
        Panel1->resize(Panel1->width(), ClientHeight() - panel2height);
    }
    processMessages();

    redit->resize(redit->width(), redit->height() + (collapsed ? -extraheight : extraheight));
    processMessages();

    if (Options.contains(TOption::doProgressBar) && progressbar) {
        progressbar->move(progressbar->x(), progressbar->y() + d * expanddelta);
        processMessages();
    }
    if (radiocount > 0) {
        for (int i = 1; i <= radiocount; ++i)
            if (QRadioButton *radio = radios[static_cast<std::size_t>(i)])
                radio->move(radio->x(), radio->y() + d * extraheight);
        processMessages();
    }
    if (commandLinks) {
        linktop += d * expanddelta;
        Panel1->update();
    }
    if (Footericon != -1)
        showfootericon(Footericon);
}

// --- Keyboard. ---

bool Temulatedform::eventFilter(QObject *watched, QEvent *event)
{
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
    if (event == previewedKey_ && previewedTarget_ && widget->isAncestorOf(previewedTarget_))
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
    if (Key == Qt::Key_Escape && plain && Options.contains(TOption::doAllowEscape))
        setModalResult(CancelButtonNumber);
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
    // The modal result may be set meanwhile; the window closes when the pause ends.
    ++pausing_;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < static_cast<qint64>(ms)) {
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(ms - clock.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
    }
    --pausing_;
    if (pausing_ == 0 && ModalResult() != 0 && isVisible())
        QDialog::done(ModalResult());
}

// --- Buttons. ---

void Temulatedform::onbuttonClick(QPushButton *Sender)
{
    if (!isblank(Verificationtext) && verifybox)
        VerifyResult = verifybox->isChecked();
    Timer2->stop();
    setModalResult(Sender->property(ModalResultProperty).toInt());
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
    OnDialogProgress(dialog, pos, state);
    if (state == TTaskDialogProgressState::psErrors) {
        Timer2->stop();
        setModalResult(CancelButtonNumber);
    }
    if (progressbar) {
        progressbar->setValue(clampProgress(pos, progressbar->minimum(), progressbar->maximum()));
        processMessages();
    }
}
