// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "formaccess.h"

#include "emulform.h"
#include "emulform_p.h"
#include "footer.h"
#include "richtext.h"
#include "textlinks.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace emulformdesign;

QString iconAccessibleName(std::int32_t value)
{
    switch (value) {
    case IconError:
        return QCoreApplication::translate("Temulatedform", "Error");
    case IconWarning:
        return QCoreApplication::translate("Temulatedform", "Warning");
    case IconInformation:
        return QCoreApplication::translate("Temulatedform", "Information");
    case IconQuestion:
        return QCoreApplication::translate("Temulatedform", "Question");
    case IconShield:
        return QCoreApplication::translate("Temulatedform", "Shield");
    default:
        return {};
    }
}

TPaintedAccessible::TPaintedAccessible(Temulatedform *form)
    : form_(form)
{
}

QWindow *TPaintedAccessible::window() const
{
    return form_ ? form_->windowHandle() : nullptr;
}

QAccessible::State TPaintedAccessible::state() const
{
    if (isValid())
        return validState();
    QAccessible::State s;
    s.invalid = true;
    return s;
}

Temulatedform *formOfControl(const QObject *object, const char *name)
{
    const auto *control = qobject_cast<const QWidget *>(object);
    if (!control || control->objectName() != QLatin1String(name))
        return nullptr;
    return qobject_cast<Temulatedform *>(control->window());
}

void *TPressableAccessible::interface_cast(QAccessible::InterfaceType t)
{
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

void TPressableAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction() || !isValid())
        return;
    // The element is found again by its id: it may be gone by then.
    const QAccessible::Id id = QAccessible::uniqueId(this);
    QMetaObject::invokeMethod(
        form_,
        [id] {
            auto *element = dynamic_cast<TPressableAccessible *>(QAccessible::accessibleInterface(id));
            if (element && element->isValid())
                element->press();
        },
        Qt::QueuedConnection);
}

// The footer icon, painted on the lower panel: a graphic named after the icon.
// Like a command link it has no object of its own, and the panel's interface
// owns it through the accessibility cache.
class TFooterIconAccessible : public TPaintedAccessible {
public:
    explicit TFooterIconAccessible(TFooter *footer)
        : TPaintedAccessible(qobject_cast<Temulatedform *>(footer->panel()->window()))
        , footer_(footer)
    {
    }

    bool isValid() const override { return form_ && footer_ && footer_->showsicon(); }
    QAccessibleInterface *parent() const override
    {
        return footer_ ? QAccessible::queryAccessibleInterface(footer_->panel()) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? iconAccessibleName(footer_->icon()) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect place = footer_->iconplace();
        return QRect(footer_->panel()->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State validState() const override
    {
        QAccessible::State s;
        s.invisible = !footer_->panel()->isVisible();
        return s;
    }

private:
    QPointer<TFooter> footer_;
};

// The lower panel: its widgets, then the footer icon while one is shown.
class TLowerPanelAccessible : public QAccessibleWidget {
public:
    explicit TLowerPanelAccessible(QWidget *panel)
        : QAccessibleWidget(panel, QAccessible::Border)
    {
    }
    ~TLowerPanelAccessible() override
    {
        if (iconId_)
            QAccessible::deleteAccessibleInterface(iconId_);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + (icon() ? 1 : 0); }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        return index < widgets ? QAccessibleWidget::child(index) : (index == widgets ? icon() : nullptr);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && child == icon())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *i = icon();
        if (i && i->rect().contains(x, y))
            return i;
        return QAccessibleWidget::childAt(x, y);
    }

private:
    // The footer icon's interface, or null while the panel shows none.
    QAccessibleInterface *icon() const
    {
        TFooter *footer = TFooter::of(widget());
        if (!footer || !footer->showsicon())
            return nullptr;
        if (!iconId_)
            iconId_ = QAccessible::registerAccessibleInterface(new TFooterIconAccessible(footer));
        return QAccessible::accessibleInterface(iconId_);
    }

    mutable QAccessible::Id iconId_ = 0;
};

// The footer's link: a link named by its text, with a press action that
// follows it as a click does.
class TFooterLinkAccessible : public QAccessibleWidget {
public:
    explicit TFooterLinkAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        // A footer without a link leaves the label empty: no link to present.
        if (static_cast<const QLabel *>(widget())->text().isEmpty())
            s.invisible = true;
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList { pressAction() } + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        TFooter *footer = TFooter::of(widget());
        if (!footer)
            return;
        // From the event loop, so that the caller is answered before the
        // link's handler (a browser, a host's dialog) runs.
        QMetaObject::invokeMethod(
            footer, [footer] { footer->click(); }, Qt::QueuedConnection);
    }
};

namespace {

// The box around the characters from start to end, in document coordinates;
// a run that wraps gets the box around all its lines.
QRectF textBox(const QTextDocument &document, int start, int end)
{
    QRectF box;
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        const QTextLayout *lines = block.layout();
        if (!lines)
            continue;
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const int from = std::max(start - block.position(), 0);
        const int to = std::min(end - block.position(), block.length() - 1);
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int a = std::max(from, line.textStart());
            const int b = std::min(to, line.textStart() + line.textLength());
            if (a >= b)
                continue;
            const qreal x1 = line.cursorToX(a);
            const qreal x2 = line.cursorToX(b);
            box |= QRectF(origin.x() + std::min(x1, x2), origin.y() + line.y(), std::abs(x2 - x1), line.height());
        }
    }
    return box;
}

// The scroll offset at which the text view shows its document.
QPointF scrollOffset(const QTextEdit &edit)
{
    return QPointF(edit.horizontalScrollBar()->value(), edit.verticalScrollBar()->value());
}

// A box of the text view's document in the text view's viewport.
QRect viewportBox(const QTextEdit &edit, const QRectF &box)
{
    return box.isEmpty() ? QRect() : box.translated(-scrollOffset(edit)).toAlignedRect();
}

// A box of the text view's document on the screen.
QRect screenBox(const QTextEdit &edit, const QRectF &box)
{
    const QRect place = viewportBox(edit, box);
    return place.isEmpty() ? QRect() : QRect(edit.viewport()->mapToGlobal(place.topLeft()), place.size());
}

} // namespace

// One link of the text view, standing for the link run that begins at a
// document position. The link is text, not a widget: the text view's interface
// owns it through the accessibility cache.
class TTextLinkAccessible : public TPressableAccessible {
public:
    TTextLinkAccessible(TTextLinks *links, int start)
        : TPressableAccessible(qobject_cast<Temulatedform *>(links->view()->window()))
        , links_(links)
        , start_(start)
    {
    }

    bool isValid() const override
    {
        if (!form_ || !links_)
            return false;
        const std::vector<int> &shown = links_->stops();
        return std::binary_search(shown.begin(), shown.end(), start_);
    }
    // Where the link begins in the text view's document.
    int start() const { return start_; }
    QAccessibleInterface *parent() const override
    {
        return links_ ? QAccessible::queryAccessibleInterface(links_->view()) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        const QTextDocument &document = *links_->view()->document();
        QTextCursor run(const_cast<QTextDocument *>(&document));
        run.setPosition(start_);
        run.setPosition(richtext::linkrunend(document, start_), QTextCursor::KeepAnchor);
        // A link that wraps is read as one line.
        return run.selectedText().simplified();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        return screenBox(*links_->view(), box());
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State validState() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.linked = true;
        s.focused = links_->focusedShown() == start_;
        const QTextEdit &edit = *links_->view();
        if (!edit.isVisible()) {
            s.invisible = true;
            s.offscreen = true;
        } else if (!edit.viewport()->rect().intersects(viewportBox(edit, box()))) {
            // Scrolled out of the text view.
            s.offscreen = true;
        }
        return s;
    }

protected:
    void press() override { links_->open(start_); }

private:
    QRectF box() const
    {
        const QTextDocument &document = *links_->view()->document();
        return textBox(document, start_, richtext::linkrunend(document, start_));
    }

    QPointer<TTextLinks> links_;
    int start_;
};

// The text view: read-only text with its links as children. Qt's own text
// view interface is private to Qt and cannot be extended, so this one reads
// the document itself, as that one does.
class TTextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TTextViewAccessible(QTextEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }
    ~TTextViewAccessible() override
    {
        for (const auto &[start, id] : linkIds_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // A screen reader reads what the eye sees: while the dialog is collapsed
    // the extra text, which lies below the text view's visible part, is no
    // part of the text.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? text(0, characterCount()) : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.multiLine = true;
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The widgets first, then the shown links in text order.
    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(links().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const std::vector<int> &starts = links();
        const auto i = static_cast<std::size_t>(index - widgets);
        return i < starts.size() ? link(starts[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child && !child->object()) {
            // A link is found by its place, not by asking every link in turn.
            const auto *textLink = dynamic_cast<const TTextLinkAccessible *>(child);
            const std::vector<int> &starts = links();
            const auto at = textLink ? std::lower_bound(starts.begin(), starts.end(), textLink->start()) : starts.end();
            if (at == starts.end() || *at != textLink->start() || link(*at) != child)
                return -1;
            return QAccessibleWidget::childCount() + static_cast<int>(at - starts.begin());
        }
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int start : links())
            if (QAccessibleInterface *l = link(start); l->rect().contains(x, y))
                return l;
        return QAccessibleWidget::childAt(x, y);
    }

    // --- Reading the text. ---
    int characterCount() const override
    {
        const TTextLinks *links = TTextLinks::of(edit());
        return links ? links->shownLength() : edit()->document()->characterCount() - 1;
    }
    QString text(int startOffset, int endOffset) const override
    {
        QTextCursor range = cursorFor(startOffset, endOffset);
        // Paragraphs end in line feeds; so do the lines of a word too long for one.
        return range.selectedText()
            .replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'))
            .replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    }
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        return screenBox(*edit(), textBox(*edit()->document(), offset, offset + 1));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPointF inDocument = QPointF(edit()->viewport()->mapFromGlobal(point)) + scrollOffset(*edit());
        const int offset = edit()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        return offset < characterCount() ? offset : -1;
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // No attributes: the range they would apply to is the whole text.
        *startOffset = offset < 0 ? -1 : 0;
        *endOffset = offset < 0 ? -1 : characterCount();
        return {};
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The scroll range keeps the hidden extra text out of reach.
        const QRect place = viewportBox(*edit(), textBox(*edit()->document(), startIndex, endIndex));
        if (place.isEmpty() || edit()->viewport()->rect().contains(place))
            return;
        QScrollBar *bar = edit()->verticalScrollBar();
        bar->setValue(bar->value() + place.top());
    }

    // --- The cursor and the selection, as the user can make them. ---
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const QTextCursor cursor = edit()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection()) {
            *startOffset = *endOffset = 0;
            return;
        }
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setTextCursor(cursorFor(startOffset, endOffset));
    }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override { edit()->setTextCursor(cursorFor(position, position)); }

    using QAccessibleWidget::text;

    // The interface of the text view that links drives, or null when Qt gives it another.
    static TTextViewAccessible *of(const TTextLinks &links)
    {
        return dynamic_cast<TTextViewAccessible *>(QAccessible::queryAccessibleInterface(links.view()));
    }

    // Reports the focus on the link beginning at start of the text view.
    static void focusChanged(const TTextLinks &links, int start)
    {
        TTextViewAccessible *view = of(links);
        // The focus may have moved on since; its own report follows.
        if (!view || links.focusedShown() != start)
            return;
        const std::vector<int> &shown = links.stops();
        if (!std::binary_search(shown.begin(), shown.end(), start))
            return;
        QAccessibleEvent event(view->link(start), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }

    // The extra text joining the text (shown) or leaving it, with its links.
    static void reportExtraText(const TTextLinks &links, bool shown)
    {
        TTextViewAccessible *view = of(links);
        if (!view)
            return;
        const int from = links.extraStart();
        const QString extra = view->text(from, view->characterCount());
        if (!extra.isEmpty()) {
            if (shown) {
                QAccessibleTextInsertEvent inserted(view, from, extra);
                QAccessible::updateAccessibility(&inserted);
            } else {
                QAccessibleTextRemoveEvent removed(view, from, extra);
                QAccessible::updateAccessibility(&removed);
            }
        }
        // A copy: the reports go out to whoever listens while the loop runs.
        const std::vector<int> stops = links.stops();
        for (int start : stops) {
            if (start < from)
                continue;
            QAccessibleEvent report(
                view->link(start), shown ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&report);
        }
    }

private:
    QTextEdit *edit() const { return static_cast<QTextEdit *>(widget()); }

    // A cursor over the range, its ends kept within the text.
    QTextCursor cursorFor(int startOffset, int endOffset) const
    {
        const int length = characterCount();
        QTextCursor cursor(edit()->document());
        cursor.setPosition(std::clamp(startOffset, 0, length));
        cursor.setPosition(std::clamp(endOffset, 0, length), QTextCursor::KeepAnchor);
        return cursor;
    }

    // The positions where the shown links begin; none before the form has its text view.
    const std::vector<int> &links() const
    {
        static const std::vector<int> none;
        const TTextLinks *links = TTextLinks::of(edit());
        return links ? links->stops() : none;
    }
    QAccessibleInterface *link(int start) const
    {
        QAccessible::Id &id = linkIds_[start];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TTextLinkAccessible(TTextLinks::of(edit()), start));
        return QAccessible::accessibleInterface(id);
    }

    mutable std::map<int, QAccessible::Id> linkIds_;
};

// The dialog's window: a dialog, and modal, as it blocks the program's other
// windows while it runs.
class TFormWindowAccessible : public QAccessibleWidget {
public:
    explicit TFormWindowAccessible(QWidget *form)
        : QAccessibleWidget(form, QAccessible::Dialog)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = widget()->isModal();
        return s;
    }
};

namespace {

// The form's widgets by their class names, as Qt's own factory knows its
// widgets; the form's panels and labels are told apart by their names.
QAccessibleInterface *formFactory(const QString &key, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    auto *form = widget ? qobject_cast<Temulatedform *>(widget->window()) : nullptr;
    if (!form)
        return nullptr;
    const QString name = object->objectName();
    if (key == QLatin1String("Temulatedform"))
        return new TFormWindowAccessible(widget);
    if (key == QLatin1String("TPanel")) {
        if (name == QLatin1String("Panel1"))
            return newCmdPanelAccessible(widget);
        if (name == QLatin1String("Panel2"))
            return new TLowerPanelAccessible(widget);
    } else if (key == QLatin1String("TClickLabel")) {
        if (name == QLatin1String("image2"))
            return newExpandAccessible(widget);
        if (name == QLatin1String("lesslabel"))
            return newExpandCaptionAccessible(widget);
        if (name == QLatin1String("URLlabel"))
            return new TFooterLinkAccessible(widget);
    } else if (key == QLatin1String("QTextEdit") && name == QLatin1String("redit")) {
        return new TTextViewAccessible(static_cast<QTextEdit *>(widget));
    }
    return nullptr;
}

} // namespace

void installFormAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(formFactory);
}

void reportFocusAfterQt(Temulatedform &form, std::function<void(Temulatedform &)> report)
{
    // Without assistive technology nobody listens, and the interfaces need not exist.
    if (!QAccessible::isActive())
        return;
    QMetaObject::invokeMethod(
        &form,
        [form = QPointer<Temulatedform>(&form), report = std::move(report)] {
            if (form)
                report(*form);
        },
        Qt::QueuedConnection);
}

void extraTextLinksShown(Temulatedform &form, bool shown)
{
    // Without assistive technology nobody listens, and the interfaces need not exist.
    if (!QAccessible::isActive())
        return;
    if (const TTextLinks *links = form.findChild<TTextLinks *>(QStringLiteral("textlinks")))
        TTextViewAccessible::reportExtraText(*links, shown);
}

void textLinkFocusChanged(Temulatedform &form, int start)
{
    if (start >= 0)
        reportFocusAfterQt(form, [start](Temulatedform &f) {
            if (const TTextLinks *links = f.findChild<TTextLinks *>(QStringLiteral("textlinks")))
                TTextViewAccessible::focusChanged(*links, start);
        });
}
