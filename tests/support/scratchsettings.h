// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The application's settings in an INI file of a folder of the test's own,
// for as long as the object lives; the names and the format before it come
// back afterwards.
#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

class ScratchSettings {
public:
    explicit ScratchSettings(const QString &application)
        : organization_(QCoreApplication::organizationName())
        , application_(QCoreApplication::applicationName())
    {
        QCoreApplication::setOrganizationName(QStringLiteral("tdtest"));
        QCoreApplication::setApplicationName(application);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    ~ScratchSettings()
    {
        QCoreApplication::setOrganizationName(organization_);
        QCoreApplication::setApplicationName(application_);
        QSettings::setDefaultFormat(QSettings::NativeFormat);
    }
    ScratchSettings(const ScratchSettings &) = delete;
    ScratchSettings &operator=(const ScratchSettings &) = delete;

    bool isValid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
    QString organization_;
    QString application_;
};
