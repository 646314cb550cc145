// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated form's layout: the window built from the description, and
// the text view filled with the main texts.
#include "emulform_p.h"
#include "footer.h"
#include "textlinks.h"

#include "VennabyTaskDialog/taskdialog.h"
#include "decs/emulbuttons.h"
#include "decs/platform.h"
#include "emulcore/emullayout.h"
#include "qt/adapter/qtplatform.h"
#include "qt/icons/iconresources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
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
#include <QTextOption>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>

using namespace emulcore;
using namespace emulformdesign;

// --- Layout. ---

namespace {

// A caption as assistive technology reads it: without its accelerator marks.
QString withoutMnemonics(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

// Elides the control's caption to width; the full caption becomes its tooltip and accessible name.
void elidecaption(QAbstractButton &control, int width)
{
    const QString full = control.text();
    const QString shown
        = QFontMetrics(control.font()).elidedText(full, Qt::ElideRight, std::max(width, 0), Qt::TextShowMnemonic);
    if (shown == full)
        return;
    control.setText(shown);
    control.setToolTip(withoutMnemonics(full));
    control.setAccessibleName(withoutMnemonics(full));
}

} // namespace

void Temulatedform::setupwin()
{
    const bool commandLinks = Options.contains(TOption::doCommandLinks);
    const bool hasVerification = !isblank(Verificationtext);
    // A busy bar takes the progress bar's place, and its ticks.
    if (Options.contains(TOption::doMarqueeProgressBar))
        Options += TOption::doProgressBar;

    // 1. Window width.
    const std::size_t textLength = Instruction.size() + Content.size() + Expandedtext.size();
    if (emulform::windowwidth > 0) {
        // The texts are laid out in the width they will be shown in, so a
        // width beyond the screen is capped before them.
        const QRect room = screenroom();
        setWidth(room.isEmpty() ? emulform::windowwidth : std::min(emulform::windowwidth, room.width()));
    } else {
        setWidth(initialWindowWidth(textLength, commandLinks, buttoncount, hasVerification));
    }

    // 2. Push buttons.
    const int rowLeft = commandLinks ? 0 : layoutbuttonrow();
    // A cancel-like link lets Escape end the dialog, as a cancel-like button does.
    if (commandLinks && std::any_of(buttons.begin(), buttons.end(), [](const TEmulDialog_Button &b) {
            return isCancelLikeButton(b.id, captionOf(b));
        }))
        Options += TOption::doAllowEscape;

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
    // The whole text, the extra text included, is built once in the width and
    // without the border it is shown with, and laid out once when the text
    // view takes it; the window then opens with its text.
    setReditWrapWidth();
    const int textBottom = buildtext();
    redit->resize(redit->width(), textBottom - TextHeightCut);
    textlimit_ = redit->height();
    if (!isblank(Expandedtext)) {
        // The extra text stays below the visible part until the user expands.
        extraheight = reditInsertionY(buildingEnd()) - textBottom;
        expanddelta = extraheight;
    }
    scrollReditHome();
    redit->show();
    processMessages();
    setHeight(textBottom + WindowHeightOverText);
    const bool hasFooter = !isblank(Footer);
    int nextY = textBottom + ContentGap;

    // 5. Progress bar.
    if (Options.contains(TOption::doProgressBar)) {
        progressbar = new QProgressBar(Panel1);
        progressbar->setObjectName(QStringLiteral("progressbar"));
        progressbar->setTextVisible(false);
        // Named as the text is: by what the dialog is about.
        progressbar->setAccessibleName(redit->accessibleName());
        const int left = emulform::hasicon ? ProgressLeftWithIcon : ProgressLeftWithoutIcon;
        progressbar->setGeometry(
            left, nextY, ClientWidth() - left - ProgressRightMargin, style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        progressbar->setRange(MinProgressBar, MaxProgressBar);
        // The bar keeps its position within its range, as the platform's bar does.
        progressbar->setValue(clampProgress(0, progressbar->minimum(), progressbar->maximum()));
        // An empty range makes the bar a busy one that moves by itself.
        if (Options.contains(TOption::doMarqueeProgressBar))
            progressbar->setRange(0, 0);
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
            colourindicator(*radio);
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
        colourindicator(*verifybox);
        verifybox->setText(richtext::fromCodePage(trimmed(Verificationtext)));
        const int left = isblank(Expandedtext) ? VerifyLeftAlone : VerifyLeftWithExpand;
        verifybox->move(left, VerifyTop);
        int width = measure(verifybox->font(), richtext::fromCodePage(Verificationtext)) + VerifyCaptionPadding;
        if (!commandLinks && buttoncount >= 1 && left + width > rowLeft)
            width = rowLeft - left - VerifyRowGap;
        // Nor does it reach beyond the window.
        width = std::min(width, ClientWidth() - left - ButtonGap);
        verifybox->resize(std::max(width, 0), DefaultCheckBoxHeight);
        // A caption longer than the room ends in an ellipsis, never mid-word.
        const QStyle *boxStyle = verifybox->style();
        const int indicator = boxStyle->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, verifybox)
            + boxStyle->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, verifybox);
        elidecaption(*verifybox, verifybox->width() - indicator - VerifyFocusMargin);
        verifybox->show();
    }

    // 9. Lower area.
    const bool compact = commandLinks && isblank(Expandedtext) && !hasVerification;
    // A footer too long for one line wraps in the window, and the lower
    // area grows by its extra lines as by the extra rows of buttons. The
    // footer text stands right of a footer icon when the window shows.
    richtext::TFooterArrangement footer;
    if (hasFooter) {
        const bool footerIcon = Footericon != -1 && Footericon != 0;
        const richtext::TMarkupMode mode
            = Options.contains(TOption::doHyperlinks) ? richtext::TMarkupMode::anchors : richtext::TMarkupMode::literal;
        footer = richtext::arrangefooter(Footer, mode, footerlabel->font(), URLlabel->font(),
            footerwidth(footerlabel->x() + (footerIcon ? FooterIconShift : 0)));
        // A footer with a link gets its labels when the window shows.
        if (!footer.hasLink)
            richtext::setfooterlines(*footerlabel, footer.plain);
    }
    const LowerArea area = lowerArea(hasFooter, compact, commandLinks ? 1 : buttonrows_, footer.extraHeight);
    footerlabel->move(footerlabel->x(), area.footerTop);
    lesslabel->move(lesslabel->x(), ExpandCaptionTop);
    Bevel1->setGeometry(0, area.bevelTop, ClientWidth(), Bevel1->height());
    Bevel1->setVisible(area.bevelVisible);
    footericontop = area.footericontop;
    footer_->seticontop(footericontop);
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
    setupkeyboard();
    chain(redit);
    for (int i = 1; i <= radiocount; ++i)
        chain(radios[static_cast<std::size_t>(i)]);
    if (commandLinks)
        chain(Panel1);
    for (int i = buttoncount; i >= 1 && !commandLinks; --i)
        chain(Panel2->findChild<QPushButton *>(QStringLiteral("Button%1").arg(i), Qt::FindDirectChildrenOnly));
    chain(image2);
    chain(verifybox);
    chain(URLlabel);

    // The window fits on the screen.
    fitscreen();

    // A right-to-left application sees the whole dialog mirrored.
    if (isRightToLeft())
        mirrorlayout();

    // 10. Position; a new page stays where the window is.
    if (!navigating_)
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
    // A width the host asked for widens only as far as the row needs (below).
    if (emulform::windowwidth <= 0 && Width() == NarrowWindowWidth && rowNeedsWideWindow(sums))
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
    // A row too long for the window widens it as far as the screen allows,
    // then breaks into more rows; the expand control and the check box keep
    // their place at the left.
    int maxClientWidth = ClientWidth();
    if (const QScreen *screen = QGuiApplication::primaryScreen();
        screen && screen->availableGeometry().width() > NominalFrameWidth)
        maxClientWidth = screen->availableGeometry().width() - NominalFrameWidth;
    const ButtonRows rows = arrangeButtonRows(ClientWidth(), maxClientWidth, rowreserve(), widths);
    if (rows.clientWidth != ClientWidth())
        setWidth(rows.clientWidth + NominalFrameWidth);
    buttonrows_ = rows.rowCount;

    bool cancelFound = false;
    for (int i = 1; i <= buttoncount; ++i) {
        const TEmulDialog_Button &entry = buttons[static_cast<std::size_t>(i - 1)];
        QPushButton *button = made[static_cast<std::size_t>(i)];
        button->setObjectName(QStringLiteral("Button%1").arg(i));
        const ButtonPlace &place = rows.places[static_cast<std::size_t>(i - 1)];
        button->setGeometry(place.left, place.top, place.width, DefaultButtonHeight);
        if (place.width < widths[static_cast<std::size_t>(i - 1)])
            elidecaption(*button, place.width - ButtonCaptionPadding);
        connect(button, &QPushButton::clicked, this, [this, button] { onbuttonClick(button); });
        button->setProperty(ModalResultProperty, entry.id);
        cancelFound = cancelFound || isCancelLikeButton(entry.id, captionOf(entry));
        button->setProperty(TagProperty, entry.id);
        // The form, not the dialog class, decides which button Enter
        // presses (followfocus): Qt would make the first button the default
        // of a dialog that names none, and a button that once had the focus
        // the default for good.
        button->setAutoDefault(false);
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
    // The last entry is the leftmost button of the first row.
    return rows.places.empty() ? 0 : rows.places.back().left;
}

void Temulatedform::mirrorlayout()
{
    // The panels span the window, so only what lies on them moves.
    for (QWidget *panel : { static_cast<QWidget *>(Panel1), static_cast<QWidget *>(Panel2) })
        for (QWidget *control : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            mirrorplace(*control);
    mirrored_ = true;
    cmdlinks->setMirrored(true);
    footer_->setmirrored(true);
    Panel1->update();
    Panel2->update();
}

int Temulatedform::rowreserve() const
{
    if (!isblank(Verificationtext)) {
        const int left = isblank(Expandedtext) ? VerifyLeftAlone : VerifyLeftWithExpand;
        return verifyRowReserve(left, measure(font(), richtext::fromCodePage(Verificationtext)));
    }
    if (!isblank(Expandedtext)) {
        // Blank captions show the defaults.
        const std::string expand = isblank(ExpandControlText) ? defaultExpandControlText() : ExpandControlText;
        const std::string collapse = isblank(CollapseControlText) ? defaultCollapseControlText() : CollapseControlText;
        const int caption = std::max(measure(lesslabel->font(), richtext::fromCodePage(expand)),
            measure(lesslabel->font(), richtext::fromCodePage(collapse)));
        return ExpandCaptionLeft + std::min(caption, ReservedCaptionWidth) + ButtonGap;
    }
    // Nothing stands at the left: the row may reach the window's edge.
    return 0;
}

int Temulatedform::footerwidth(int left) const
{
    return std::max(ClientWidth() - left - FooterRightMargin, 1);
}

void Temulatedform::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (systemMenu_)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeBox_)
        flags |= Qt::WindowMinimizeButtonHint;
    if (flags == windowFlags())
        return;
    if (isVisible()) {
        // New flags would hide a shown window, and end its modal run: a new
        // page's frame buttons go to the window system as they are.
        overrideWindowFlags(flags);
        if (QWindow *window = windowHandle())
            window->setFlags(flags);
        return;
    }
    setWindowFlags(flags);
}

QRect Temulatedform::screenroom() const
{
    // The screen that placeWindow centres the window on.
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void Temulatedform::fitscreen()
{
    const QRect room = screenroom();
    if (room.isEmpty())
        return;
    if (Width() > room.width()) {
        // Only command links can have widened the window past the texts' width.
        if (Options.contains(TOption::doCommandLinks))
            cmdlinks->narrowColumn(Width() - room.width());
        setWidth(room.width());
    }
    const int excess = Height() - room.height();
    if (excess <= 0)
        return;
    // The text view and the link column give up the excess and scroll. Each
    // keeps what it needs up to half of the room the two have together, and
    // the other one takes the rest.
    const int textHeight = redit->height();
    const int column = cmdlinks->columnHeight();
    const int shared = textHeight + column - excess;
    const int textShown = std::clamp(std::max(shared / 2, shared - column), std::min(MinShownTextHeight, textHeight),
        std::max(textHeight, MinShownTextHeight));
    const int shrink = std::min(textHeight - textShown, excess);
    if (shrink > 0)
        cuttext(shrink);
    cmdlinks->cut(column - (excess - std::max(shrink, 0)));
    if (cmdlinks->viewHeight() > 0) {
        setHeight(Height() - (column - cmdlinks->viewHeight()));
        Panel1->resize(Panel1->width(), ClientHeight() - panel2height);
    }
}

void Temulatedform::cuttext(int shrink)
{
    // What lies below the text view moves up. Its scroll bar takes room from
    // the text, which is built again for the narrower lines (its long words
    // break where lines end): once, and only for a text taller than the screen.
    redit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int width = std::max(redit->width() - redit->verticalScrollBar()->sizeHint().width(), 1);
    if (width != redit->lineWrapColumnOrWidth()) {
        // The old text is not laid out in the new width first.
        redit->document()->clear();
        redit->setLineWrapColumnOrWidth(width);
        textlinks_->clear();
        buildtext();
    }
    const int textBottom = reditInsertionY(textend_);
    textlimit_ = textBottom - TextHeightCut;
    if (!isblank(Expandedtext)) {
        extraheight = reditInsertionY(buildingEnd()) - textBottom;
        expanddelta = extraheight;
    }
    redit->resize(redit->width(), redit->height() - shrink);
    if (progressbar)
        progressbar->move(progressbar->x(), progressbar->y() - shrink);
    for (int i = 1; i <= radiocount; ++i)
        if (QRadioButton *radio = radios[static_cast<std::size_t>(i)])
            radio->move(radio->x(), radio->y() - shrink);
    if (Options.contains(TOption::doCommandLinks))
        cmdlinks->moveColumn(-shrink);
    setHeight(Height() - shrink);
    Panel1->resize(Panel1->width(), ClientHeight() - panel2height);
    scrollReditHome();
    limitscroll();
}

void Temulatedform::limitscroll()
{
    // While collapsed the text view scrolls within the main texts only: the
    // extra text below them stays out of view.
    QScrollBar *bar = redit->verticalScrollBar();
    const int limit
        = collapsed ? std::min(std::max(textlimit_ - redit->viewport()->height(), 0), naturalscroll_) : naturalscroll_;
    if (bar->maximum() == limit)
        return;
    limitingscroll_ = true;
    bar->setMaximum(limit);
    limitingscroll_ = false;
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

void Temulatedform::setReditWrapWidth()
{
    redit->setFrameStyle(QFrame::NoFrame);
    redit->setLineWrapColumnOrWidth(std::max(redit->width(), 1));
}

int Temulatedform::reditInsertionY(int position) const
{
    QTextCursor at(redit->document());
    at.setPosition(position);
    return redit->cursorRect(at).top();
}

QTextDocument *Temulatedform::textDocument() const
{
    return newtext_ ? newtext_ : redit->document();
}

int Temulatedform::buildingEnd() const
{
    return textDocument()->characterCount() - 1;
}

void Temulatedform::attachtext()
{
    if (!newtext_)
        return;
    // Until now the document had no layout to keep up to date; the text view
    // lays it out once, at the width the document already has. A text it no
    // longer shows goes (the text view deletes only its own first one): kept,
    // each new text of a shown dialog held one more.
    QTextDocument *shown = redit->document();
    const bool built = shown->parent() == redit;
    redit->setDocument(newtext_);
    newtext_ = nullptr;
    if (built)
        delete shown;
}

void Temulatedform::scrollReditHome()
{
    // The text box's own cursor rode along with the insertions; bring it back
    // to the start too, or showing the box would scroll to the end again.
    QTextCursor start(redit->document());
    redit->setTextCursor(start);
    redit->verticalScrollBar()->setValue(0);
}

QTextCharFormat Temulatedform::reditFormat(emulcolours::TTextRole role, int pixelSize) const
{
    QFont f { QString::fromLatin1(FormFontName) };
    f.setPixelSize(pixelSize);
    QTextCharFormat format;
    format.setFont(f, QTextCharFormat::FontPropertiesAll);
    format.setForeground(colours_.of(role));
    format.setProperty(TextRoleProperty, static_cast<int>(role));
    return format;
}

int Temulatedform::buildtext()
{
    filltext();
    textend_ = buildingEnd();
    tellexpandstate();
    if (!isblank(Expandedtext))
        addmarkup(Expandedtext + "\r\n\r\n");
    attachtext();
    return reditInsertionY(textend_);
}

void Temulatedform::filltext()
{
    // A new document of its own, not yet the text view's: nothing lays it
    // out while the text goes in. attachtext hands it to the text view.
    delete newtext_;
    newtext_ = new QTextDocument(redit);
    newtext_->setUndoRedoEnabled(false);
    newtext_->setDocumentMargin(ReditInset);
    newtext_->setDefaultFont(redit->font());
    newtext_->setTextWidth(redit->lineWrapColumnOrWidth());
    if (isRightToLeft()) {
        // The text stands at the right whatever its language, and each
        // paragraph reads in its own direction, as a label's text does: an
        // English sentence keeps its full stop at its end.
        QTextOption option = newtext_->defaultTextOption();
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        newtext_->setDefaultTextOption(option);
    }
    QTextCursor edit(newtext_);
    edit.beginEditBlock();
    if (!isblank(Instruction)) {
        insertFormat_ = reditFormat(emulcolours::TTextRole::instruction, InstructionPixels);
        QTextCursor cursor(newtext_);
        cursor.movePosition(QTextCursor::End);
        // The instruction is never scanned for anchors.
        richtext::inserttext(cursor, Instruction + "\r\n", richtext::TTextKind::plain, insertFormat_, linkcolor);
    }
    insertFormat_ = reditFormat(emulcolours::TTextRole::text, TextPixels);
    if (!isblank(Content) && !isblank(Instruction))
        addtext("\r\n", richtext::TTextKind::plain);
    addmarkup(Content + "\r\n\r\n");
    edit.endEditBlock();
}

void Temulatedform::addtext(std::string_view text, richtext::TTextKind kind)
{
    QTextCursor cursor(textDocument());
    cursor.movePosition(QTextCursor::End);
    richtext::inserttext(cursor, text, kind, insertFormat_, linkcolor);
}

void Temulatedform::addmarkup(std::string_view text)
{
    QTextCursor cursor(textDocument());
    cursor.movePosition(QTextCursor::End);
    const richtext::TMarkupMode mode
        = Options.contains(TOption::doHyperlinks) ? richtext::TMarkupMode::anchors : richtext::TMarkupMode::literal;
    richtext::insertmarkup(cursor, text, mode, insertFormat_, linkcolor,
        [this](std::string_view target, int position) { textlinks_->add(std::string(target), position); });
}

void Temulatedform::setupfooterlink()
{
    // The labels stay as they are when the footer has no link.
    footer_->setuplink(Footer, footerwidth(footerlabel->x()));
}

void Temulatedform::openlink(const std::string &target)
{
    if (OnHyperlinkClick) {
        // A copy: the handler may delete the component, which empties the form's own.
        const auto handler = OnHyperlinkClick;
        bool handled = true;
        const THostCall call(*this);
        try {
            handled = handler(target);
        } catch (...) {
            // Nothing throws through the event loop: the error is reported and nothing is opened.
            tdplatform::current().handleException(std::current_exception());
        }
        if (handled)
            return;
    }
    tdplatform::current().openTarget(target);
}
