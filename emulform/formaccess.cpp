#include "formaccess.h"

#include "emulform.h"
#include "emulform_p.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

using namespace emulformdesign;

QString iconAccessibleName(std::int32_t value)
{
    switch (value) {
    case IconError:
        return QStringLiteral("Error");
    case IconWarning:
        return QStringLiteral("Warning");
    case IconInformation:
        return QStringLiteral("Information");
    case IconQuestion:
        return QStringLiteral("Question");
    case IconShield:
        return QStringLiteral("Shield");
    default:
        return {};
    }
}

// The parts of the form that its interfaces below need.
class TFormAccessibility {
public:
    // The form whose lower panel panel is, or null for any other object.
    static Temulatedform *formOfLowerPanel(const QObject *panel)
    {
        auto *form = panel ? qobject_cast<Temulatedform *>(panel->parent()) : nullptr;
        return form && static_cast<const QObject *>(form->Panel2) == panel ? form : nullptr;
    }
    // The form whose footer link label is, or null for any other object.
    static Temulatedform *formOfFooterLink(const QObject *label)
    {
        Temulatedform *form = label ? formOfLowerPanel(label->parent()) : nullptr;
        return form && static_cast<const QObject *>(form->URLlabel) == label ? form : nullptr;
    }
    static QWidget *lowerPanel(const Temulatedform &form) { return form.Panel2; }
    static bool showsFooterIcon(const Temulatedform &form) { return !form.footerIconName_.isEmpty(); }
    static std::int32_t footerIcon(const Temulatedform &form) { return form.Footericon; }
    // The footer icon's place in the lower panel.
    static QRect footerIconRect(const Temulatedform &form)
    {
        return QRect(emulcore::FooterIconLeft, form.footericontop, emulcore::FooterIconSize, emulcore::FooterIconSize);
    }
    static void followFooterLink(Temulatedform &form) { form.URLlabelClick(); }
};

using Access = TFormAccessibility;

// The footer icon, painted on the lower panel: a graphic named after the icon.
// Like a command link it has no object of its own, and the panel's interface
// owns it through the accessibility cache.
class TFooterIconAccessible : public QAccessibleInterface {
public:
    explicit TFooterIconAccessible(Temulatedform *form)
        : form_(form)
    {
    }

    bool isValid() const override { return form_ && Access::showsFooterIcon(*form_); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return form_ ? form_->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return form_ ? QAccessible::queryAccessibleInterface(Access::lowerPanel(*form_)) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? iconAccessibleName(Access::footerIcon(*form_)) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect place = Access::footerIconRect(*form_);
        return QRect(Access::lowerPanel(*form_)->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            s.invalid = true;
        else if (!Access::lowerPanel(*form_)->isVisible())
            s.invisible = true;
        return s;
    }

private:
    QPointer<Temulatedform> form_;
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
        Temulatedform *form = Access::formOfLowerPanel(object());
        if (!form || !Access::showsFooterIcon(*form))
            return nullptr;
        if (!iconId_)
            iconId_ = QAccessible::registerAccessibleInterface(new TFooterIconAccessible(form));
        return QAccessible::accessibleInterface(iconId_);
    }

    mutable QAccessible::Id iconId_ = 0;
};

// The footer's link: a link named by its text, with a press action that
// follows it as a click does.
class TFooterLinkAccessible : public QAccessibleWidget {
public:
    TFooterLinkAccessible(QWidget *label, Temulatedform *form)
        : QAccessibleWidget(label, QAccessible::Link)
        , form_(form)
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
        if (!form_)
            return;
        // From the event loop, so that the caller is answered before the
        // link's handler (a browser, a host's dialog) runs.
        QMetaObject::invokeMethod(
            form_,
            [form = form_] {
                if (form)
                    Access::followFooterLink(*form);
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<Temulatedform> form_;
};

namespace {

QAccessibleInterface *formFactory(const QString &key, QObject *object)
{
    // The panel and label classes have no meta-object of their own, so Qt asks with their bases' names.
    if (key == QLatin1String("QFrame")) {
        if (auto *panel = dynamic_cast<TPanel *>(object); panel && Access::formOfLowerPanel(panel))
            return new TLowerPanelAccessible(panel);
    } else if (key == QLatin1String("QLabel")) {
        auto *label = dynamic_cast<TClickLabel *>(object);
        if (Temulatedform *form = Access::formOfFooterLink(label))
            return new TFooterLinkAccessible(label, form);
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
