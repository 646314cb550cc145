// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "VennabyTaskDialog/setup.h"

#include "qt/adapter/qtplatform.h"
#include "qt/emulform/emulform.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

// The catalogues are compiled into this library; referring to them makes
// the program link them, wherever the library is linked. Outside any
// namespace, as Qt's macro asks.
static void registerCatalogues()
{
    Q_INIT_RESOURCE(tdcatalogues);
}

namespace tdplatform {

namespace {

    // Where the library carries its catalogues (the translations/ folder,
    // built into the resources).
    const char *const CatalogueFolder = ":/vennabytaskdialog/translations";
    const char *const CatalogueName = "vennabytaskdialog";

} // namespace

bool installCatalogue(const QString &name, const QString &folder)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // The translator lives with the application; a second call finds it.
    const QString objectName = QStringLiteral("catalogue:") + name;
    if (app->findChild<QTranslator *>(objectName, Qt::FindDirectChildrenOnly))
        return true;
    auto *translator = new QTranslator(app);
    translator->setObjectName(objectName);
    for (const QString &language : QLocale().uiLanguages()) {
        // The C locale of a bare session speaks English too.
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            break;
        // Tries the language's variants from the most specific (pt_BR, then pt).
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

bool installTranslations()
{
    registerCatalogues();
    return installCatalogue(QString::fromLatin1(CatalogueName), QString::fromLatin1(CatalogueFolder));
}

void installQtPlatform(QWidget *mainWindow)
{
    static QtPlatform platform;
    applyFontSubstitutions();
    installTranslations();
    platform.emulatedFormFactory = [](TTaskDialog &dialog) { return CreateEmulatedForm(dialog); };
    platform.mainWidget = mainWindow;
    install(&platform);
}

void uninstallQtPlatform()
{
    install(nullptr);
}

TWindowHandle windowHandle(QWidget *widget)
{
    return handleForWidget(widget);
}

} // namespace tdplatform
