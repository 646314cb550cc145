// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "cmdlinkaccess.h"

#include "cmdlinks.h"
#include "emulform.h"
#include "formaccess.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace {
// The links of panel while it is the white panel of a form; null for a
// panel that a new page has replaced.
TCmdLinks *linksOfForm(const QWidget *panel)
{
    return formOfControl(panel, "Panel1") ? TCmdLinks::of(panel) : nullptr;
}
} // namespace

// One command link. The link is painted, not a widget, so the interface has
// no object of its own: it stands for link index of its form's white panel,
// and the panel's interface owns it through the accessibility cache.
class TCmdLinkAccessible : public TPressableAccessible {
public:
    TCmdLinkAccessible(Temulatedform *form, TCmdLinks *links, int index)
        : TPressableAccessible(form)
        , links_(links)
        , index_(index)
    {
    }

    bool isValid() const override
    {
        return form_ && links_ && linksOfForm(&links_->panel()) == links_ && index_ <= links_->count();
    }

    QAccessibleInterface *parent() const override
    {
        return links_ ? QAccessible::queryAccessibleInterface(&links_->panel()) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return links_->caption(index_);
        case QAccessible::Description:
            return links_->note(index_);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect box = links_->box(index_);
        return QRect(links_->panel().mapToGlobal(box.topLeft()), box.size());
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State validState() const override
    {
        QAccessible::State s;
        // A disabled link cannot take the focus or be pressed.
        s.disabled = !links_->enabled(index_);
        s.focusable = !s.disabled;
        s.focused = links_->showsFocus(index_);
        if (!links_->panel().isVisible()) {
            s.invisible = true;
            s.offscreen = true;
        } else if (!links_->view().intersects(links_->box(index_))) {
            // Scrolled out of the column's view.
            s.offscreen = true;
        }
        return s;
    }

protected:
    void press() override { links_->press(index_); }

private:
    QPointer<TCmdLinks> links_;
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

    // Tells assistive technology that link index of links has the keyboard focus.
    static void focusChanged(const TCmdLinks &links, int index)
    {
        auto *panel = dynamic_cast<TCmdPanelAccessible *>(QAccessible::queryAccessibleInterface(&links.panel()));
        QAccessibleInterface *link = panel ? panel->link(index) : nullptr;
        // The focus may have moved on since; its own report follows.
        if (!link || !links.showsFocus(index))
            return;
        QAccessibleEvent event(link, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }

    // Tells assistive technology that link index of links was enabled or disabled.
    static void enabledChanged(const TCmdLinks &links, int index)
    {
        auto *panel = dynamic_cast<TCmdPanelAccessible *>(QAccessible::queryAccessibleInterface(&links.panel()));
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
            id = QAccessible::registerAccessibleInterface(
                new TCmdLinkAccessible(formOfControl(widget(), "Panel1"), links(), index));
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
        if (const TCmdLinks *l = links()) {
            const QRect view = l->view();
            if (QRect(widget()->mapToGlobal(view.topLeft()), view.size()).contains(x, y)) {
                for (int i = 1; i <= linkCount(); ++i) {
                    QAccessibleInterface *one = link(i);
                    if (one->rect().contains(x, y))
                        return one;
                }
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface *focusChild() const override
    {
        for (int i = 1; i <= linkCount(); ++i)
            if (links()->showsFocus(i))
                return link(i);
        return QAccessibleWidget::focusChild();
    }

private:
    // The panel's links, while it is its form's white panel.
    TCmdLinks *links() const { return linksOfForm(widget()); }
    int linkCount() const
    {
        const TCmdLinks *l = links();
        return l ? l->count() : 0;
    }

    // Registered link interfaces, entry i for link i + 1; 0 where none was asked for yet.
    mutable std::vector<QAccessible::Id> linkIds_;
};

QAccessibleInterface *newCmdPanelAccessible(QWidget *panel)
{
    return new TCmdPanelAccessible(panel);
}

void cmdlinkEnabledChanged(const TCmdLinks &links, int index)
{
    if (QAccessible::isActive())
        TCmdPanelAccessible::enabledChanged(links, index);
}

void cmdlinkFocusChanged(Temulatedform &form, TCmdLinks &links, int index)
{
    reportFocusAfterQt(form, [links = QPointer<TCmdLinks>(&links), index](Temulatedform &) {
        if (links)
            TCmdPanelAccessible::focusChanged(*links, index);
    });
}
