#include "cmdlinkaccess.h"

#include "emulform.h"
#include "formaccess.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

// One command link. The link is painted, not a widget, so the interface has
// no object of its own: it stands for link index of its form, and the panel's
// interface owns it through the accessibility cache.
class TCmdLinkAccessible : public TPressableAccessible {
public:
    TCmdLinkAccessible(Temulatedform *form, int index)
        : TPressableAccessible(form)
        , index_(index)
    {
    }

    bool isValid() const override { return form_ && index_ <= form_->cmdlinkCount(); }

    QAccessibleInterface *parent() const override
    {
        return form_ ? QAccessible::queryAccessibleInterface(form_->Panel1) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return form_->cmdlinkCaption(index_);
        case QAccessible::Description:
            return form_->cmdlinkNote(index_);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect box = form_->cmdlinkRect(index_);
        return QRect(form_->Panel1->mapToGlobal(box.topLeft()), box.size());
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State validState() const override
    {
        QAccessible::State s;
        // A disabled link cannot take the focus or be pressed.
        s.disabled = !form_->cmdlinkEnabled(index_);
        s.focusable = !s.disabled;
        s.focused = form_->cmdlinkShowsFocus(index_);
        if (!form_->Panel1->isVisible()) {
            s.invisible = true;
            s.offscreen = true;
        } else if (!form_->cmdlinkView().intersects(form_->cmdlinkRect(index_))) {
            // Scrolled out of the column's view.
            s.offscreen = true;
        }
        return s;
    }

protected:
    void press() override { form_->pressCmdLink(index_); }

private:
    int index_;
};

// The white panel of an emulated form: its widgets first, then, when the
// dialog shows command links, one push button per link. The links are looked
// up at every question, since assistive technology may meet the panel before
// the dialog's description has arrived.
class TCmdPanelAccessible : public QAccessibleWidget {
public:
    // Without links the panel is presented as Qt presents any frame.
    explicit TCmdPanelAccessible(QWidget *panel)
        : QAccessibleWidget(panel, QAccessible::Border)
    {
    }
    ~TCmdPanelAccessible() override
    {
        for (QAccessible::Id id : linkIds_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // Tells assistive technology that link index of form has the keyboard focus.
    static void focusChanged(Temulatedform &form, int index)
    {
        auto *panel = dynamic_cast<TCmdPanelAccessible *>(QAccessible::queryAccessibleInterface(form.Panel1));
        QAccessibleInterface *link = panel ? panel->link(index) : nullptr;
        // The focus may have moved on since; its own report follows.
        if (!link || !form.cmdlinkShowsFocus(index))
            return;
        QAccessibleEvent event(link, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }

    // Tells assistive technology that link index of form was enabled or disabled.
    static void enabledChanged(Temulatedform &form, int index)
    {
        auto *panel = dynamic_cast<TCmdPanelAccessible *>(QAccessible::queryAccessibleInterface(form.Panel1));
        QAccessibleInterface *link = panel ? panel->link(index) : nullptr;
        if (!link)
            return;
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(link, changed);
        QAccessible::updateAccessibility(&event);
    }

    // The interface of link index (1-based), or null when there is no such link.
    QAccessibleInterface *link(int index) const
    {
        if (index < 1 || index > linkCount())
            return nullptr;
        if (linkIds_.size() < static_cast<std::size_t>(index))
            linkIds_.resize(index, 0);
        QAccessible::Id &id = linkIds_[index - 1];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TCmdLinkAccessible(form(), index));
        return QAccessible::accessibleInterface(id);
    }

    QAccessible::Role role() const override
    {
        return linkCount() > 0 ? QAccessible::Grouping : QAccessibleWidget::role();
    }

    int childCount() const override { return QAccessibleWidget::childCount() + linkCount(); }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        return index < widgets ? QAccessibleWidget::child(index) : link(index - widgets + 1);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < linkIds_.size(); ++i) {
            if (linkIds_[i] && QAccessible::accessibleInterface(linkIds_[i]) == child) {
                const int index = static_cast<int>(i) + 1;
                return index <= linkCount() ? QAccessibleWidget::childCount() + index - 1 : -1;
            }
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Only where the column shows: a link scrolled out of it lies under something else.
        if (const Temulatedform *f = form()) {
            const QRect view = f->cmdlinkView();
            if (QRect(f->Panel1->mapToGlobal(view.topLeft()), view.size()).contains(x, y)) {
                for (int i = 1; i <= linkCount(); ++i) {
                    QAccessibleInterface *l = link(i);
                    if (l->rect().contains(x, y))
                        return l;
                }
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface *focusChild() const override
    {
        for (int i = 1; i <= linkCount(); ++i)
            if (form()->cmdlinkShowsFocus(i))
                return link(i);
        return QAccessibleWidget::focusChild();
    }

private:
    // The form, while this panel is its white panel.
    Temulatedform *form() const { return formOfControl(widget(), "Panel1"); }
    int linkCount() const
    {
        const Temulatedform *f = form();
        return f ? f->cmdlinkCount() : 0;
    }

    // Registered link interfaces, entry i for link i + 1; 0 where none was asked for yet.
    mutable std::vector<QAccessible::Id> linkIds_;
};

QAccessibleInterface *newCmdPanelAccessible(QWidget *panel)
{
    return new TCmdPanelAccessible(panel);
}

void cmdlinkEnabledChanged(Temulatedform &form, int index)
{
    if (QAccessible::isActive())
        TCmdPanelAccessible::enabledChanged(form, index);
}

void cmdlinkFocusChanged(Temulatedform &form, int index)
{
    reportFocusAfterQt(form, [index](Temulatedform &f) { TCmdPanelAccessible::focusChanged(f, index); });
}
