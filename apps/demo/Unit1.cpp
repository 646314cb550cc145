// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include "designstyle.h"

#include "VennabyTaskDialog/setup.h"

#include "emulcore/emullayout.h"
#include "qt/adapter/qtplatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <cmath>
#include <exception>
#include <initializer_list>
#include <typeinfo>
#include <utility>
#include <vector>

// Runs a window whose controls stand for the settings of a task dialog, and shows dialogs from
// them. One component, demodialog, is shared by every handler: FormCreate makes it, FormDestroy
// deletes it, and what one handler sets is still there for the next unless it is cleared or
// overwritten. The Show button copies the controls into the component, executes it and writes the
// outcome to the result label; the Demo and Quick buttons drive the same component with fixed
// texts. Construction has a fixed order, in which the style comes first, then the controls, the
// tab order, the component and fonts, and last the mirroring for right-to-left.
TTaskDialog *demodialog = nullptr;
// Set by the first TForm1 that is built and cleared only by that same window's destructor.
TForm1 *Form1 = nullptr;

namespace {

// The designed window: a fixed client area and one font for every control,
// sized in pixels so that the fixed layout fits whatever the screen's DPI.
constexpr int ClientWidth = 625;
constexpr int ClientHeight = 515;
constexpr auto DesignFontName = "MS Sans Serif";
constexpr int DesignFontPixels = 12;
// The layout was drawn at 96 dots per inch; point sizes convert with it.
constexpr double DesignDpi = 96.0;
// A point is 1/72 of an inch.
constexpr double PointsPerInch = 72.0;
// Before Windows Vista the window's font grows by this many points instead.
constexpr int NonVistaExtraPoints = 2;
constexpr auto VistaFontName = "Segoe UI";

// Heights that the design gives each kind of control.
constexpr int EditHeight = 21;
constexpr int ToggleHeight = 17;
constexpr int LabelHeight = 13;
constexpr int ResultLabelHeight = 19;
// The result label fills its group box (137 pixels wide) but for 8 pixels on either side.
constexpr int ResultLabelWidth = 121;

constexpr auto AppTitle = "Vennaby's TaskDialog";

// DialogProgress: the position climbs by ProgressStep while it is below
// ProgressDone; the dialog then closes through the Cancel button.
constexpr std::int32_t ProgressDone = 100;
// From 0, 25 steps of 4 reach 100; the next call finds the position no longer below ProgressDone
// and closes the dialog.
constexpr std::int32_t ProgressStep = 4;
// Also the result that ends the guided demo in DoDemo, just as its Quit link does.
constexpr std::int32_t CancelButtonNumber = 2;

// The anchors of the default texts point at the maker's page, written as a
// bare host and path.
#define TD_MAKER_PAGE "www.example.com/vennaby"
// The page is a macro while the default texts are built, because the compiler joins adjacent
// string literals but cannot join a literal with a constexpr pointer. Code further down uses this
// constant, as the macro is undefined again after the texts.
constexpr auto MakerPage = TD_MAKER_PAGE;
// The doubled backslash leaves the two characters backslash and n in the text, not a real line
// feed, so the single-line edit can hold it.
constexpr auto DefaultContent = "This is the secondary message or content. with a <a href=\"" TD_MAKER_PAGE
                                "\">URL</a> and a forced line break. \\nright here.";
constexpr auto DefaultExpandedText = "This is additional text. <a href=\"" TD_MAKER_PAGE
                                     "\">A URL</a>. And more ordinary text. And this is yet more additional text. "
                                     "You can fit a lot of extra text here.";
constexpr auto DefaultFooter = "This is footer text - <a href=\"" TD_MAKER_PAGE "\">Vennaby Software</a>";
#undef TD_MAKER_PAGE

// What the About box and the demo's footer say the component is made for.
constexpr auto DevelopmentEnvironment = "C++ and Qt";
// The maker's page as a full address, and the component's own page.
constexpr auto MakerAddress = "https://www.example.com/vennaby";
constexpr auto ComponentPage = "www.example.com/vennaby/taskdialog";
constexpr auto RightsNotice = "Copyright (c) 2026 Vennaby Software. All rights reserved.";

// The guided demo's menu: its command links are custom buttons 100 to 107.
constexpr std::int32_t MenuSimple = FirstCustomButton;
constexpr std::int32_t MenuCustomButtons = FirstCustomButton + 1;
constexpr std::int32_t MenuExpandedText = FirstCustomButton + 2;
constexpr std::int32_t MenuRadioButtons = FirstCustomButton + 3;
constexpr std::int32_t MenuCommandButtons = FirstCustomButton + 4;
constexpr std::int32_t MenuComplexCommandButtons = FirstCustomButton + 5;
constexpr std::int32_t MenuProgressBar = FirstCustomButton + 6;
constexpr std::int32_t MenuQuit = FirstCustomButton + 7;
// The tour ends when the menu fails this many times in a row.
constexpr int MenuFailuresToGiveUp = 2;
constexpr auto DemoNeedsFeatures = "(Since this Demo makes use of special features)";

// The numbers of the Yes and No common buttons.
constexpr std::int32_t YesButtonNumber = 6;
constexpr std::int32_t NoButtonNumber = 7;

QString qs(const char *text)
{
    return QString::fromUtf8(text);
}

// A control of the window, in the window's style from the start: a style set
// later would have the control measure and lay out its text twice, once in
// each style. Children do not inherit a style, so each takes its parent's.
template <class Control> Control *control(QWidget *parent, const char *name)
{
    auto *made = new Control(parent);
    // setStyle does not take ownership: the window's style_ keeps the one style object. A group
    // box hands it on to the controls inside it, so the window must have its style before the
    // first control is made.
    made->setStyle(parent->style());
    made->setObjectName(qs(name));
    return made;
}

// The geometry is in pixels relative to the parent, and an ampersand in the caption marks the
// letter that works with Alt.
QPushButton *pushButton(QWidget *parent, const char *name, const char *caption, QRect geometry, const char *hint)
{
    auto *button = control<QPushButton>(parent, name);
    button->setText(qs(caption));
    button->setGeometry(geometry);
    button->setToolTip(qs(hint));
    // As on the platform the design comes from, Enter presses the focused
    // push button; elsewhere it presses the window's default button.
    button->setAutoDefault(true);
    return button;
}

QGroupBox *groupBox(QWidget *parent, const char *name, const char *caption, QRect geometry)
{
    auto *box = control<QGroupBox>(parent, name);
    box->setTitle(qs(caption));
    box->setGeometry(geometry);
    return box;
}

// Whether a check box or radio button is ticked when the window opens.
enum class Start { Off, On };

// The tick is set before createControls connects any signal, so starting values run no handler.
// Radio buttons with the same parent exclude each other, so one Start::On per group box is the
// most that can hold.
template <class Toggle>
Toggle *toggle(QWidget *parent, const char *name, const char *caption, int left, int top, int width, Start start)
{
    auto *button = control<Toggle>(parent, name);
    button->setText(qs(caption));
    button->setGeometry(left, top, width, ToggleHeight);
    button->setChecked(start == Start::On);
    return button;
}

// Only places the label. Its size is set later: by FormCreate for the captions, by createControls
// for the result label. Plain text keeps markup in a caption from being interpreted.
QLabel *label(QWidget *parent, const char *name, const char *caption, int left, int top)
{
    auto *l = control<QLabel>(parent, name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setText(qs(caption));
    l->move(left, top);
    return l;
}

QLineEdit *edit(QWidget *parent, const char *name, const char *text, int left, int top, int width)
{
    auto *e = control<QLineEdit>(parent, name);
    e->setGeometry(left, top, width, EditHeight);
    e->setText(qs(text));
    // Long default texts show their beginning, not their end.
    e->setCursorPosition(0);
    return e;
}

// The 8-bit text of an edit, in the system code page (UTF-8 here).
std::string textOf(const QLineEdit *edit)
{
    return edit->text().toStdString();
}

// The number of the first selected radio button, or fallback when none is.
std::int32_t selectedIcon(
    std::initializer_list<std::pair<const QRadioButton *, std::int32_t>> choices, std::int32_t fallback)
{
    // The first ticked button in the list's order wins. showbuttonClick passes the component's
    // present icon as the fallback, so a group without a selection would leave that icon
    // unchanged.
    for (const auto &[button, icon] : choices)
        if (button->isChecked())
            return icon;
    return fallback;
}

} // namespace

// The steps depend on each other: createControls hands on the style set here, applyTabOrder needs
// the finished controls, and FormCreate fits the labels that createControls made. A font set on
// the window reaches its children as well, so FormCreate can still change it after they exist.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    if (!Form1)
        Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    // A single fixed border: the window can be moved, minimised and closed, not resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setWindowTitle(QStringLiteral("TTaskDialog"));
    QFont designFont(qs(DesignFontName));
    designFont.setPixelSize(DesignFontPixels);
    setFont(designFont);
    style_ = std::make_unique<DesignStyle>();
    setStyle(style_.get());

    createControls();
    applyTabOrder();
    FormCreate();
    // After FormCreate, which sizes the labels to their text: each control
    // is mirrored at its final width.
    placeForDirection();
}

// The component goes first, while the window its progress handler points to is still whole. The
// children are deleted by hand because members are destroyed before the base class: left to
// QWidget's destructor, the controls would outlive style_ and keep a pointer to a destroyed style.
TForm1::~TForm1()
{
    FormDestroy();
    if (Form1 == this)
        Form1 = nullptr;
    // The controls go before the style they are drawn with.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

// Positions are relative to the parent: custcb at (16, 19) in GroupBox5 at (8, 351) lies at (24,
// 370) in the window. Signals are connected at the very end, after all ticks are set. This matters
// because demodialog does not exist until FormCreate, and the check box handlers use it without a
// test.
void TForm1::createControls()
{
    showbutton = pushButton(
        this, "showbutton", "&Show", { 464, 352, 153, 41 }, "Show a dialog using the settings on this form");
    // pushButton turned autoDefault on; here the button becomes the window's default instead. The
    // window is a plain QWidget and no QDialog, so Qt does not press a default button on its
    // behalf: keyPressEvent does.
    showbutton->setAutoDefault(false);
    showbutton->setDefault(true);
    Button1
        = pushButton(this, "Button1", "&Demo", { 320, 408, 137, 41 }, "See some of the dialogs that can be produced");
    Button2 = pushButton(this, "Button2", "&Quick msg functions", { 464, 408, 153, 41 }, "A few handy functions");
    Button4 = pushButton(this, "Button4", "&About", { 320, 464, 137, 41 }, "About Vennaby's TaskDialog");
    Button3 = pushButton(this, "Button3", "&Quit", { 464, 464, 153, 41 }, "Bye");

    OSGroupbox = groupBox(this, "OSGroupbox", "Operating System Emulation", { 8, 8, 297, 65 });
    nonvistacb
        = toggle<QCheckBox>(OSGroupbox, "nonvistacb", "Emulate OS less than Windows Vista", 24, 19, 257, Start::Off);
    // Starts ticked but cannot be used at first: FormCreate disables it until nonvistacb is
    // ticked.
    vistaonnonvistacb
        = toggle<QCheckBox>(OSGroupbox, "vistaonnonvistacb", "Emulate Vista dialogs on it", 88, 39, 201, Start::On);

    GroupBox1 = groupBox(this, "GroupBox1", "Icon", { 8, 81, 297, 69 });
    RadioButton1 = toggle<QRadioButton>(GroupBox1, "RadioButton1", "None", 32, 13, 113, Start::Off);
    RadioButton3 = toggle<QRadioButton>(GroupBox1, "RadioButton3", "Warning", 32, 29, 113, Start::Off);
    RadioButton4 = toggle<QRadioButton>(GroupBox1, "RadioButton4", "Question", 32, 45, 113, Start::Off);
    RadioButton5 = toggle<QRadioButton>(GroupBox1, "RadioButton5", "Error", 176, 13, 113, Start::Off);
    RadioButton6 = toggle<QRadioButton>(GroupBox1, "RadioButton6", "Information", 176, 29, 113, Start::On);
    RadioButton7 = toggle<QRadioButton>(GroupBox1, "RadioButton7", "Shield", 176, 45, 113, Start::Off);

    GroupBox2 = groupBox(this, "GroupBox2", "Common buttons", { 8, 235, 297, 109 });
    CheckBox1 = toggle<QCheckBox>(GroupBox2, "CheckBox1", "Ok", 32, 19, 97, Start::On);
    CheckBox2 = toggle<QCheckBox>(GroupBox2, "CheckBox2", "Yes", 32, 35, 97, Start::Off);
    CheckBox3 = toggle<QCheckBox>(GroupBox2, "CheckBox3", "No", 32, 51, 97, Start::Off);
    CheckBox4 = toggle<QCheckBox>(GroupBox2, "CheckBox4", "Cancel", 32, 67, 97, Start::Off);
    CheckBox9 = toggle<QCheckBox>(GroupBox2, "CheckBox9", "Retry", 32, 83, 97, Start::Off);
    CheckBox7 = toggle<QCheckBox>(GroupBox2, "CheckBox7", "Abort", 192, 19, 97, Start::Off);
    CheckBox5 = toggle<QCheckBox>(GroupBox2, "CheckBox5", "Ignore", 192, 35, 97, Start::Off);
    CheckBox6 = toggle<QCheckBox>(GroupBox2, "CheckBox6", "Yes to All", 192, 51, 97, Start::Off);
    CheckBox8 = toggle<QCheckBox>(GroupBox2, "CheckBox8", "Help", 192, 67, 97, Start::Off);

    GroupBox5 = groupBox(this, "GroupBox5", "Custom button", { 8, 351, 297, 49 });
    custcb = toggle<QCheckBox>(GroupBox5, "custcb", "Custom button", 16, 19, 113, Start::Off);
    Label6 = label(GroupBox5, "Label6", "Title:", 130, 20);
    Edit6 = edit(GroupBox5, "Edit6", "Custom btn", 160, 17, 121);

    GroupBox4 = groupBox(this, "GroupBox4", "Options", { 8, 408, 297, 97 });
    CheckBox10 = toggle<QCheckBox>(GroupBox4, "CheckBox10", "Command links", 16, 17, 145, Start::Off);
    CheckBox11 = toggle<QCheckBox>(GroupBox4, "CheckBox11", "Progress bar", 16, 36, 145, Start::Off);
    CheckBox14 = toggle<QCheckBox>(GroupBox4, "CheckBox14", "Position rel to window", 16, 55, 147, Start::Off);
    CheckBox16 = toggle<QCheckBox>(GroupBox4, "CheckBox16", "Allow Escape ", 16, 74, 113, Start::Off);
    CheckBox12 = toggle<QCheckBox>(GroupBox4, "CheckBox12", "Hyperlinks", 168, 17, 113, Start::On);
    CheckBox13 = toggle<QCheckBox>(GroupBox4, "CheckBox13", "Radio buttons", 168, 36, 113, Start::Off);
    CheckBox15 = toggle<QCheckBox>(GroupBox4, "CheckBox15", "Can be minimized", 168, 55, 113, Start::Off);
    CheckBox17 = toggle<QCheckBox>(GroupBox4, "CheckBox17", "Open expanded", 168, 74, 113, Start::Off);

    GroupBox8 = groupBox(this, "GroupBox8", "Style", { 320, 8, 289, 41 });
    oldstylecheckbox
        = toggle<QCheckBox>(GroupBox8, "oldstylecheckbox", "Use old dialog style", 72, 16, 169, Start::Off);

    GroupBox3 = groupBox(this, "GroupBox3", "Texts", { 320, 56, 297, 289 });
    Label1 = label(GroupBox3, "Label1", "Title:", 16, 23);
    Edit1 = edit(GroupBox3, "Edit1", "This is the title", 80, 19, 201);
    Label2 = label(GroupBox3, "Label2", "Instruction:", 16, 55);
    Edit2 = edit(GroupBox3, "Edit2", "This is the main instruction or message. ", 80, 52, 201);
    Label3 = label(GroupBox3, "Label3", "Content:", 16, 88);
    Edit3 = edit(GroupBox3, "Edit3", DefaultContent, 80, 85, 201);
    Edit3->setFrame(false);
    Label4 = label(GroupBox3, "Label4", "Extra text:", 16, 123);
    Edit4 = edit(GroupBox3, "Edit4", DefaultExpandedText, 80, 120, 201);
    Label5 = label(GroupBox3, "Label5", "Footer:", 16, 154);
    Edit5 = edit(GroupBox3, "Edit5", DefaultFooter, 80, 152, 201);
    Label7 = label(GroupBox3, "Label7", "Expand text:", 16, 189);
    Edit7 = edit(GroupBox3, "Edit7", "See less", 104, 185, 177);
    Label8 = label(GroupBox3, "Label8", "Collapse text:", 16, 220);
    Edit8 = edit(GroupBox3, "Edit8", "See more", 104, 216, 177);
    Label9 = label(GroupBox3, "Label9", "Checkbox text:", 16, 251);
    Edit9 = edit(GroupBox3, "Edit9", "", 104, 247, 177);
    // Screen readers name each edit after its label rather than after its group.
    for (const auto &[caption, field] :
        { std::pair { Label6, Edit6 }, std::pair { Label1, Edit1 }, std::pair { Label2, Edit2 },
            std::pair { Label3, Edit3 }, std::pair { Label4, Edit4 }, std::pair { Label5, Edit5 },
            std::pair { Label7, Edit7 }, std::pair { Label8, Edit8 }, std::pair { Label9, Edit9 } })
        caption->setBuddy(field);

    GroupBox7 = groupBox(this, "GroupBox7", "Dialog result", { 320, 352, 137, 41 });
    resultlabel = label(GroupBox7, "resultlabel", "Result:", 8, 18);
    // FormCreate does not fit this label to its text, since the text changes with each result. It
    // needs a fixed width here for the centring to have any effect.
    resultlabel->resize(ResultLabelWidth, ResultLabelHeight);
    resultlabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    resultlabel->setToolTip(QStringLiteral("The result of the dialog function (usually a button number)"));

    GroupBox9 = groupBox(this, "GroupBox9", "Footer icon", { 8, 157, 297, 70 });
    RadioButton13 = toggle<QRadioButton>(GroupBox9, "RadioButton13", "None", 32, 13, 113, Start::On);
    RadioButton14 = toggle<QRadioButton>(GroupBox9, "RadioButton14", "Warning", 32, 29, 113, Start::Off);
    RadioButton15 = toggle<QRadioButton>(GroupBox9, "RadioButton15", "Question", 32, 45, 113, Start::Off);
    RadioButton16 = toggle<QRadioButton>(GroupBox9, "RadioButton16", "Error", 176, 13, 113, Start::Off);
    RadioButton17 = toggle<QRadioButton>(GroupBox9, "RadioButton17", "Information", 176, 29, 113, Start::Off);
    RadioButton18 = toggle<QRadioButton>(GroupBox9, "RadioButton18", "Shield", 176, 45, 113, Start::Off);

    // Handlers run inside Qt's event loop: an exception that escapes one goes
    // to the application's exception handler, as the platform's would.
    using Signal = void (QAbstractButton::*)(bool);
    // The lambda drops the signal's bool, and the handlers read the state from the control
    // instead. With toggled that state is already the new one when the handler runs. Passing this
    // as the context ends the connection together with the window.
    const auto wire
        = [this](QAbstractButton *button, void (TForm1::*handler)(), Signal signal = &QAbstractButton::clicked) {
              connect(button, signal, this, [this, handler] {
                  try {
                      (this->*handler)();
                  } catch (...) {
                      tdplatform::current().handleException(std::current_exception());
                  }
              });
          };
    wire(showbutton, &TForm1::showbuttonClick);
    wire(Button1, &TForm1::Button1Click);
    wire(Button2, &TForm1::Button2Click);
    wire(Button4, &TForm1::Button4Click);
    wire(Button3, &TForm1::Button3Click);
    // A check box's click handler runs whenever its tick changes, also when
    // code changes it.
    wire(nonvistacb, &TForm1::nonvistacbClick, &QAbstractButton::toggled);
    wire(vistaonnonvistacb, &TForm1::vistaonnonvistacbClick, &QAbstractButton::toggled);
    wire(oldstylecheckbox, &TForm1::oldstylecheckboxClick, &QAbstractButton::toggled);
}

// The order differs from the one in which the controls are created, which Qt would follow
// otherwise: the footer icons, for instance, come last although they lie on the left. A control
// added to the window has to be added here too to get a defined place.
void TForm1::applyTabOrder()
{
    const std::vector<QWidget *> order = {
        showbutton,
        Button1,
        Button2,
        Button4,
        Button3,
        nonvistacb,
        vistaonnonvistacb,
        RadioButton1,
        RadioButton3,
        RadioButton4,
        RadioButton5,
        RadioButton6,
        RadioButton7,
        CheckBox1,
        CheckBox2,
        CheckBox3,
        CheckBox4,
        CheckBox9,
        CheckBox7,
        CheckBox5,
        CheckBox6,
        CheckBox8,
        custcb,
        Edit6,
        CheckBox10,
        CheckBox11,
        CheckBox14,
        CheckBox16,
        CheckBox12,
        CheckBox13,
        CheckBox15,
        CheckBox17,
        oldstylecheckbox,
        Edit1,
        Edit2,
        Edit3,
        Edit4,
        Edit5,
        Edit7,
        Edit8,
        Edit9,
        RadioButton13,
        RadioButton14,
        RadioButton15,
        RadioButton16,
        RadioButton17,
        RadioButton18,
    };
    // Each call puts the second widget right after the first, so the pairs must be walked from
    // front to back to form one chain.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Called at the end of construction and on each change of direction. mirrored_ records how the
// controls lie now; without it a second call in the same direction would turn them back. In the
// window, 625 pixels wide, showbutton at 464 with a width of 153 moves to 625 - 464 - 153 = 8, and
// the next mirroring takes it back to 464.
void TForm1::placeForDirection()
{
    if (isRightToLeft() == mirrored_)
        return;
    mirrored_ = isRightToLeft();
    // Mirroring is its own inverse, so the same move turns the window back.
    // Qt mirrors what lies in a layout; the designed window places its
    // controls itself, on the window and inside the group boxes.
    const auto mirrorChildren = [](QWidget *parent) {
        // A child that is a window of its own has screen coordinates, which the parent's rectangle
        // says nothing about, so it is left where it is.
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow())
                child->setGeometry(QStyle::visualRect(Qt::RightToLeft, parent->rect(), child->geometry()));
    };
    // Mirroring moves a group box but keeps its size, so its children can be mirrored within its
    // own rectangle afterwards.
    mirrorChildren(this);
    for (QGroupBox *box : findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
        mirrorChildren(box);
}

// Needs the finished controls, and the font must be final before the labels are measured: a width
// taken in the earlier font could cut a caption off or leave a gap once it is mirrored.
void TForm1::FormCreate()
{
    // The component gets no owner, so FormDestroy has to delete it.
    demodialog = new TTaskDialog(nullptr);
    // The component's ParentWindow becomes this window's handle when the
    // window is first shown (showEvent): asking for it here would create the
    // native window before the window is complete.
    if (IsVista()) {
        SetVistaFont();
    } else {
        QFont larger = font();
        // The 12 pixels of the design are 12 * 72 / 96 = 9 points. Two more make 11 points, which
        // are 14.67 pixels and round to 15.
        const double points = larger.pixelSize() * PointsPerInch / DesignDpi;
        larger.setPixelSize(static_cast<int>(std::lround((points + NonVistaExtraPoints) * DesignDpi / PointsPerInch)));
        setFont(larger);
    }
    // Labels size themselves to their text in the font just chosen.
    for (QLabel *l : { Label6, Label1, Label2, Label3, Label4, Label5, Label7, Label8, Label9 })
        l->resize(l->fontMetrics().horizontalAdvance(l->text()), LabelHeight);

    tdplatform::current().setApplicationTitle(AppTitle);
    resultlabel->clear();
    // Replaces the title that the constructor set. The application title has to be stored first,
    // because it is read back from the platform here.
    setWindowTitle(tdplatform::literalWindowTitle(QString::fromStdString(tdplatform::current().applicationTitle())));
    vistaonnonvistacb->setEnabled(nonvistacb->isChecked());
}

// Resetting the pointer makes a second call harmless, as deleting null does nothing, and lets
// showEvent see that there is no component.
void TForm1::FormDestroy()
{
    delete demodialog;
    demodialog = nullptr;
}

// Changes the family and nothing else, so the pixel size of the design stays and the fixed layout
// still fits. When the font is not installed, the window keeps the font it has.
void TForm1::SetVistaFont()
{
    if (!IsVista())
        return;
    const QString vistaFont = qs(VistaFontName);
    if (font().family().compare(vistaFont, Qt::CaseInsensitive) == 0)
        return;
    // Only a font that is really installed counts; a substitution does not.
    if (QFontDatabase::families().contains(vistaFont, Qt::CaseInsensitive)) {
        QFont f = font();
        f.setFamily(vistaFont);
        setFont(f);
    }
}

// Copies the whole window into the component and then shows it. ClearAll comes before the first
// assignment, so nothing set below is cleared again. The options start from an empty set and gain
// one member per ticked box, so that no option of an earlier dialog remains.
void TForm1::showbuttonClick()
{
    TTaskDialog &dialog = *demodialog;
    dialog.ClearAll();
    dialog.setTestNonVista(nonvistacb->isChecked());
    dialog.EmulateVistaOnNonVista = vistaonnonvistacb->isChecked();
    dialog.Options = {};
    dialog.ParentWindow = tdplatform::windowHandle(this);

    dialog.Icon = selectedIcon(
        { { RadioButton1, IconNone }, { RadioButton3, IconWarning }, { RadioButton4, IconQuestion },
            { RadioButton5, IconError }, { RadioButton6, IconInformation }, { RadioButton7, IconShield } },
        dialog.Icon);
    dialog.Footericon = selectedIcon(
        { { RadioButton13, IconNone }, { RadioButton14, IconWarning }, { RadioButton15, IconQuestion },
            { RadioButton16, IconError }, { RadioButton17, IconInformation }, { RadioButton18, IconShield } },
        dialog.Footericon);

    // "Yes to All" gives mbAll: the window offers no way to choose mbYesToAll.
    const std::pair<const QCheckBox *, TMsgDlgBtn> commonButtons[] = {
        { CheckBox1, TMsgDlgBtn::mbOK },
        { CheckBox2, TMsgDlgBtn::mbYes },
        { CheckBox3, TMsgDlgBtn::mbNo },
        { CheckBox4, TMsgDlgBtn::mbCancel },
        { CheckBox9, TMsgDlgBtn::mbRetry },
        { CheckBox7, TMsgDlgBtn::mbAbort },
        { CheckBox5, TMsgDlgBtn::mbIgnore },
        { CheckBox6, TMsgDlgBtn::mbAll },
        { CheckBox8, TMsgDlgBtn::mbHelp },
    };
    for (const auto &[box, member] : commonButtons)
        if (box->isChecked())
            dialog.CommonButtons += member;

    // Surrounding blanks are cut off, and a title of blanks alone adds no button even when the box
    // is ticked.
    if (custcb->isChecked()) {
        const std::string caption = emulcore::trimmed(textOf(Edit6));
        if (!caption.empty())
            dialog.AddCustombutton(caption);
    }

    dialog.Title = textOf(Edit1);
    dialog.Instruction = textOf(Edit2);
    dialog.Content = textOf(Edit3);
    dialog.Expandedtext = textOf(Edit4);
    dialog.Footer = textOf(Edit5);
    dialog.ExpandControlText = textOf(Edit7);
    dialog.CollapseControlText = textOf(Edit8);
    dialog.Verificationtext = textOf(Edit9);

    if (CheckBox10->isChecked())
        dialog.Options += TOption::doCommandLinks;
    // The option and the handler belong together: the handler moves the bar and closes the dialog
    // at the end. The lambda may hold this because the destructor deletes the component before the
    // window is gone.
    if (CheckBox11->isChecked()) {
        dialog.Options += TOption::doProgressBar;
        dialog.OnDialogProgress = [this](TObject *Sender, std::int32_t &Pos, TTaskDialogProgressState &State) {
            DialogProgress(Sender, Pos, State);
        };
    }
    if (CheckBox12->isChecked())
        dialog.Options += TOption::doHyperlinks;
    if (CheckBox13->isChecked()) {
        dialog.AddRadiobutton("Test option 1");
        dialog.AddRadiobutton("Test option 2");
    }
    if (CheckBox14->isChecked())
        dialog.Options += TOption::doPositionRelativeToWindow;
    if (CheckBox15->isChecked())
        dialog.Options += TOption::doCanBeMinimized;
    if (CheckBox16->isChecked())
        dialog.Options += TOption::doAllowEscape;
    if (CheckBox17->isChecked())
        dialog.Options += TOption::doOpenExpanded;

    dialog.UseOldDialogStyle = oldstylecheckbox->isChecked();
    // Execute returns once the dialog is closed. The result is reported at once, because
    // reportresult also reads the verification and radio results from the component, and another
    // dialog run on it could replace them.
    reportresult(dialog.Execute());
}

// Builds the text from up to three parts: the number, the state of the verification box, and the
// chosen radio button. Closing with Yes and the verification box ticked gives "6, TRUE". Which
// parts appear depends on this window's controls, also for the dialogs of DoDemo and Button2Click,
// whatever those dialogs contain.
void TForm1::reportresult(int result)
{
    QString caption = QString::number(result);
    // A caption of blanks alone counts as no verification box, so no state is added for it.
    if (!emulcore::isblank(textOf(Edit9)))
        caption += demodialog->VerifyResult() ? QStringLiteral(", TRUE") : QStringLiteral(", FALSE");
    if (CheckBox13->isChecked() && !CheckBox10->isChecked())
        caption += QStringLiteral(", ") + QString::number(demodialog->RadioButtonResult());
    resultlabel->setText(caption);
}

// Called by the component while a progress dialog is open. Pos and State are references, and the
// values left in them are the handler's answer. Cancel stays disabled while the position climbs:
// at 96 the position becomes 100, and the call that sees 100 enables the button again and then
// clicks it. The button must be enabled first, since the click stands for a user's press.
void TForm1::DialogProgress(TObject *Sender, std::int32_t &Pos, TTaskDialogProgressState &State)
{
    auto *dialog = dynamic_cast<TTaskDialog *>(Sender);
    // A sender of another type is an error of the caller. The exception reports it, where using
    // the null pointer from the cast would be undefined.
    if (!dialog)
        throw std::bad_cast();
    if (Pos < ProgressDone) {
        dialog->EnableButton(CancelButtonNumber, false);
        Pos += ProgressStep;
    } else {
        dialog->EnableButton(CancelButtonNumber, true);
        dialog->ClickButton(CancelButtonNumber);
    }
    State = TTaskDialogProgressState::psNormal;
}

// Writes the setting to the component at once, so that Button4Click, which sets nothing itself,
// shows its box with the present choice.
void TForm1::nonvistacbClick()
{
    demodialog->setTestNonVista(nonvistacb->isChecked());
    vistaonnonvistacb->setEnabled(nonvistacb->isChecked());
}

void TForm1::vistaonnonvistacbClick()
{
    demodialog->EmulateVistaOnNonVista = vistaonnonvistacb->isChecked();
}

// The old style makes both emulation boxes unavailable. Unticking it frees nonvistacb, but
// vistaonnonvistacb only if nonvistacb is ticked. The ticks themselves are kept, and the component
// is not touched here: showbuttonClick, DoDemo and Button2Click copy the style when they run.
void TForm1::oldstylecheckboxClick()
{
    nonvistacb->setEnabled(!oldstylecheckbox->isChecked());
    vistaonnonvistacb->setEnabled(nonvistacb->isChecked() && !oldstylecheckbox->isChecked());
}

void TForm1::Button3Click()
{
    QApplication::quit();
}

void TForm1::Button1Click()
{
    DoDemo();
}

// Shows a menu dialog, runs the chosen sample on the same component and comes back to the menu. It
// ends on Quit or Cancel, or when the menu fails repeatedly. The two checks in front turn away
// settings under which the samples' features are not to be had. They show their message with the
// settings just copied, so those have to be assigned first.
void TForm1::DoDemo()
{
    TTaskDialog &dialog = *demodialog;
    dialog.setTestNonVista(nonvistacb->isChecked());
    dialog.EmulateVistaOnNonVista = vistaonnonvistacb->isChecked();
    dialog.UseOldDialogStyle = oldstylecheckbox->isChecked();
    if (dialog.UseOldDialogStyle) {
        dialog.ShowMessage("You need to uncheck \"Use old dialog style\"", DemoNeedsFeatures, "", "");
        return;
    }
    if (dialog.TestNonVista() && !vistaonnonvistacb->isChecked()) {
        dialog.ShowMessage("You need to check the \"Emulate Vista Dialogs\" checkbox", DemoNeedsFeatures, "", "");
        return;
    }
    // Runs once, before the loop: settings of the Show button are dropped here, while those of one
    // sample can carry over to the next round of the menu.
    dialog.ClearAll();

    int menuFailuresInARow = 0;
    for (;;) {
        // The menu sets only what it shows; the expand texts, the footer icon,
        // the default radio button and the progress event stay as the last
        // sample left them.
        dialog.Expandedtext.clear();
        dialog.Verificationtext.clear();
        dialog.Footer.clear();
        dialog.Title = "TaskDialog Demo";
        dialog.Instruction = "Main Menu";
        dialog.Content = "Select from the different options";
        dialog.Icon = IconInformation;
        dialog.ClearCommonButtons();
        // The numbers are given in the order of adding, so the first caption is MenuSimple and the
        // last MenuQuit.
        for (const char *caption :
            { "Simple dialog", "Custom Buttons", "Extra text + URL + Footer", "Radio buttons and verification",
                "Command buttons", "Complex command buttons", "Progress bar", "Quit" })
            dialog.AddCustombutton(caption);
        dialog.DefaultButton = MenuSimple;
        dialog.Options = { TOption::doCommandLinks, TOption::doHyperlinks };
        std::int32_t result = dialog.Execute();
        reportresult(result);
        // The menu's links and buttons are removed before a sample runs. Otherwise the sample
        // would show them beside its own, and its own would not be numbered from
        // FirstCustomButton. Samples that want command links add that option again.
        dialog.Options = { TOption::doHyperlinks };
        dialog.ClearCustomButtons();
        dialog.ClearCommonButtons();

        // The links give 100 to 107 and Cancel gives 2; another number means that nothing was
        // chosen. The first such result counts 1 and the menu is tried again, the second in a row
        // counts 2 and ends the tour. A real choice in between sets the count back to 0.
        const bool chosen = (result >= MenuSimple && result <= MenuQuit) || result == CancelButtonNumber;
        menuFailuresInARow = chosen ? 0 : menuFailuresInARow + 1;

        // Most samples store their own result in the same variable, so the test after the switch
        // judges the sample and not the menu: a simple dialog closed with Cancel ends the tour as
        // well. Quit has no case, so its number reaches that test unchanged.
        switch (result) {
        case MenuSimple:
            dialog.Icon = IconNone;
            dialog.Title = "Simple Vista TaskDialog";
            dialog.Instruction = "We are beginning to see what is possible with the the new TaskDialog.";
            dialog.Content = "A simple text only TaskDialog";
            dialog.CommonButtons = { TMsgDlgBtn::mbOK };
            result = dialog.Execute();
            break;
        case MenuCustomButtons:
            dialog.Title = "TaskDialog with custom buttons";
            dialog.Icon = IconQuestion;
            dialog.ClearCustomButtons();
            dialog.AddCustombutton("Save");
            dialog.AddCustombutton("Don't Save");
            // The second custom button, "Don't Save", is the default here; left alone,
            // DefaultButton would still hold the menu's first link.
            dialog.DefaultButton = FirstCustomButton + 1;
            dialog.Instruction = "Save file to disk ?";
            dialog.Content = "If you do not save changes, these will be lost";
            result = dialog.Execute();
            // Reported here and not only after the switch, because the message that follows keeps
            // its caller waiting, and the label should show the answer meanwhile.
            reportresult(result);
            if (result == FirstCustomButton)
                dialog.ShowMessage("You pressed the \"Save\" button", "", "", "");
            else
                dialog.ShowMessage("You pressed \"Don't save\"", "", "", "");
            break;
        case MenuExpandedText:
            // No buttons: the dialog shows the component's own OK.
            dialog.Title = "TaskDialog with expandable text & footer with hyperlink";
            dialog.Instruction = "What do you think of the Windows Vista TaskDialog?";
            dialog.Icon = IconQuestion;
            dialog.Content = "The new TaskDialog provides a standard and enhanced way for interacting with the user";
            dialog.Expandedtext = "Many new options make the TaskDialog very different from the old Windows MessageBox";
            dialog.ExpandControlText = "Click to hide";
            dialog.CollapseControlText = "Click to see more";
            // Assigns the whole set, where the command button samples add to the one left after
            // the menu.
            dialog.Options = { TOption::doHyperlinks };
            dialog.Footer = std::string("Brought to ") + DevelopmentEnvironment + " by <A HREF=\"" + MakerAddress
                + "\">Vennaby Software</A>";
            dialog.Footericon = IconWarning;
            result = dialog.Execute();
            break;
        case MenuRadioButtons: {
            dialog.Title = "TaskDialog with radiobutton & verification text";
            dialog.AddRadiobutton("Store settings in the registry");
            dialog.AddRadiobutton("Store settings in an XML file");
            dialog.Verificationtext = "Do not ask for this setting next time";
            dialog.Instruction = "Saving application settings";
            dialog.DefaultRadioButton = FirstRadioButton + 1;
            // Drops a progress handler that an earlier dialog may have left, as this sample has no
            // progress bar.
            dialog.OnDialogProgress = nullptr;
            result = dialog.Execute();
            reportresult(result);
            // Worked out before ShowMessage is called, because that runs on the same component and
            // may change what VerifyResult returns. With neither radio button chosen, no message
            // follows.
            const char *remark
                = dialog.VerifyResult() ? "And you checked the checkbox." : "And you didn't check the checkbox.";
            if (dialog.RadioButtonResult() == FirstRadioButton)
                dialog.ShowMessage("Store in registry (not really)", remark, "", "");
            else if (dialog.RadioButtonResult() == FirstRadioButton + 1)
                dialog.ShowMessage("Store in XML (not really)", remark, "", "");
            break;
        }
        case MenuCommandButtons:
            dialog.Title = "TaskDialog with command buttons";
            dialog.Instruction = "Command buttons";
            dialog.Icon = IconWarning;
            dialog.ClearCommonButtons();
            dialog.AddCustombutton("Exit application without saving");
            dialog.AddCustombutton("Exit application with saving");
            // Added to the set and not assigned, so hyperlinks stay on beside the command links.
            dialog.Options += TOption::doCommandLinks;
            result = dialog.Execute();
            break;
        case MenuComplexCommandButtons:
            dialog.Title = "Complex TaskDialog with command buttons";
            dialog.Instruction.clear();
            dialog.Content = "Would you like to do any additional processing?";
            dialog.Icon = IconQuestion;
            dialog.ClearCommonButtons();
            dialog.AddRadiobutton("Open saved location");
            dialog.AddRadiobutton("Open attachment");
            dialog.AddRadiobutton("Do nothing");
            dialog.AddCustombutton("Unzip and delete attachment\\nOnce saved, unzip the attachment and delete the zip "
                                   "file from the download location.");
            dialog.AddCustombutton("Unzip attachment\\nOnce saved, unzip the attachment. Leave the attachment zip "
                                   "file in the download location.");
            dialog.AddCustombutton("No further action");
            dialog.Verificationtext = "Save setting for next time";
            dialog.Options += TOption::doCommandLinks;
            result = dialog.Execute();
            break;
        case MenuProgressBar:
            // The handler closes the dialog itself, so its result is not
            // used and the menu comes back.
            dialog.ProgressDialog("TaskDialog with progress bar", "Testing progress bar",
                [this](TObject *Sender, std::int32_t &Pos, TTaskDialogProgressState &State) {
                    DialogProgress(Sender, Pos, State);
                });
            break;
        default:
            break;
        }

        reportresult(result);
        // After the progress sample the variable still holds the menu's own number, 106, so the
        // tour goes on whichever way that dialog ended.
        if (result == MenuQuit || result == CancelButtonNumber)
            return;
        // A menu that cannot be shown would otherwise come back without end.
        if (menuFailuresInARow >= MenuFailuresToGiveUp)
            return;
    }
}

// Shows the ready-made message functions one after another; each call waits until its dialog is
// closed, and its result is on the label before the next one opens. The component is not cleared
// first, only the style and emulation settings are brought up to date.
void TForm1::Button2Click()
{
    resultlabel->clear();
    TTaskDialog &dialog = *demodialog;
    dialog.UseOldDialogStyle = oldstylecheckbox->isChecked();
    dialog.setTestNonVista(nonvistacb->isChecked());
    dialog.EmulateVistaOnNonVista = vistaonnonvistacb->isChecked();

    reportresult(dialog.ShowMessage("This uses the \"ShowMessage\" function", "", "", ""));
    reportresult(dialog.ShowMessage("This also uses the \"ShowMessage\" function",
        "Just use an additional parameter (optional) to add this extra text.",
        "And another parameter for yet more text. Add yet another parameter for the footer",
        std::string("This is the footer <a href=\"") + MakerPage + "\">Vennaby's Software Page</a>"));

    // The answer is kept because the next dialog repeats it. Here only Yes is told apart, and any
    // other number is reported as No.
    std::int32_t answer
        = dialog.VerifyYesNo("A Verify function", "Or you can use \"VerifyYesNo\"", "Would you use this one?");
    reportresult(answer);
    reportresult(
        dialog.ShowMessage(answer == YesButtonNumber ? "You answered \"Yes\"" : "You answered \"No\"", "", "", ""));

    answer = dialog.VerifyYesNoCancel(
        "Another Verify function", "Or you can use \"VerifyYesNoCancel\"", "Would you use this one?");
    reportresult(answer);
    // With three buttons the last branch takes everything that is neither 6 nor 7, so closing the
    // dialog in some other way reads as Cancel too.
    const char *said = answer == YesButtonNumber ? "You answered \"Yes\""
        : answer == NoButtonNumber               ? "You answered \"No\""
                                                 : "You clicked on \"Cancel\"";
    reportresult(dialog.ShowMessage(said, "", "", ""));

    answer = dialog.VerifySave("");
    reportresult(answer);
    // The save question answers with the same numbers: 6 stands for "Save" and 7 for "Don't save".
    said = answer == YesButtonNumber ? "You clicked \"Save\""
        : answer == NoButtonNumber   ? "You clicked \"Don't save\""
                                     : "You clicked \"Cancel\"";
    reportresult(dialog.ShowMessage(said, "", "", ""));

    reportresult(dialog.ShowErrorMessage("This uses the \"ShowErrorMessage\" function", "With more text here", ""));
    reportresult(dialog.ShowWarningMessage("This uses the \"ShowWarningMessage\" function", "", ""));
}

void TForm1::Button4Click()
{
    // Runs with the style and emulation settings the component already holds.
    demodialog->ShowMessage(std::string("Vennaby's TaskDialog for ") + DevelopmentEnvironment,
        "See us on the web for more information and purchasing details.", RightsNotice,
        std::string("<a href=\"") + ComponentPage + "\">Vennaby's Task Dialog Home Page</a>");
}

void TForm1::changeEvent(QEvent *event)
{
    // The application's direction can change while the window is open (a
    // catalogue of a right-to-left language installed, or code setting it).
    if (event->type() == QEvent::LayoutDirectionChange)
        placeForDirection();
    // The event goes on to QWidget in each case, so the base class still handles fonts, styles and
    // the direction itself.
    QWidget::changeEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Enter that no control took presses the default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries the keypad modifier, which is masked out so that both keys
    // count. With Ctrl, Alt or Shift held, the key goes on to QWidget. A focused push button other
    // than a disabled one takes Enter itself, so this mostly serves edits, check boxes and radio
    // buttons.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (showbutton->isEnabled())
            showbutton->click();
        // Accepted even when the button is disabled, so that the key does not travel on to a
        // parent.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Runs on each show, but both steps take effect once: the handle is filled in only while it is 0,
// and the centring only while centred_ is false. A window that the user has moved therefore keeps
// its place when it is hidden and shown again.
void TForm1::showEvent(QShowEvent *event)
{
    // The native window exists from here on.
    if (demodialog && demodialog->ParentWindow == 0)
        demodialog->ParentWindow = tdplatform::windowHandle(this);
    if (!centred_ && isWindow()) {
        centred_ = true;
        if (QScreen *s = screen()) {
            // Centres the window with its border within the area that task bars and panels leave
            // free. On a free area of 1920 by 1040 at the origin, a bare 625 by 515 window would
            // land at (647, 262). Without a screen the position is left alone.
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}
