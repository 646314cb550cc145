// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "themelookup.h"

#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>

namespace emulicons {

namespace {

    // An index.theme holds a few tens of kilobytes (hicolor's, among the
    // largest, about 50 KB).
    constexpr qsizetype MaxIndexBytes = qsizetype { 1024 } * 1024;
    // Themes visited for one icon at most, inherited ones included; far more
    // than any installed chain, and a bound for one that loops.
    constexpr int MaxThemes = 32;
    // The sides that a folder of a theme may claim, before its scale.
    constexpr int MaxFolderSide = 65536;
    constexpr int MaxFolderScale = 16;
    // A threshold folder's icons are drawn this many pixels either side of its size
    // unless it says otherwise.
    constexpr int DefaultThreshold = 2;
    constexpr qsizetype MaxNameLength = 255;
    // In the order the freedesktop icon themes prefer them.
    const char *const Extensions[] = { ".png", ".svg", ".xpm" };

    using Group = QHash<QString, QString>;

    bool isRegularFile(const QString &path)
    {
        struct stat status { };
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
    }

    // A folder that index.theme names, which must lie inside the theme.
    bool isInsideTheme(const QString &folder)
    {
        if (folder.isEmpty() || folder.startsWith(QLatin1Char('/')) || folder.contains(QLatin1Char('\\')))
            return false;
        const QStringList parts = folder.split(QLatin1Char('/'));
        return std::none_of(parts.begin(), parts.end(),
            [](const QString &part) { return part == QLatin1String("..") || part.contains(QChar(0)); });
    }

    // The groups of an index.theme, each its keys and values.
    QHash<QString, Group> parseIndex(const QByteArray &text)
    {
        QHash<QString, Group> groups;
        QString group;
        for (const QByteArray &raw : text.split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                group = line.mid(1, line.size() - 2);
                continue;
            }
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals > 0)
                groups[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
        return groups;
    }

    QStringList listed(const QString &value)
    {
        QStringList items;
        for (const QString &item : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!item.trimmed().isEmpty())
                items << item.trimmed();
        return items;
    }

    int number(const Group &group, const char *key, int fallback)
    {
        bool ok = false;
        const int value = group.value(QString::fromLatin1(key)).toInt(&ok);
        return ok ? value : fallback;
    }

    struct Folder {
        QString path;
        int minSide = 0;
        int maxSide = 0;
    };

    struct Theme {
        bool found = false;
        QStringList parents;
        QList<Folder> folders;
    };

    // A theme as the first index.theme of that name in folders describes it.
    Theme readTheme(const QString &name, const QStringList &folders)
    {
        Theme theme;
        for (const QString &base : folders) {
            const auto index
                = readRegularFile(base + QLatin1Char('/') + name + QLatin1String("/index.theme"), MaxIndexBytes);
            if (!index)
                continue;
            const QHash<QString, Group> groups = parseIndex(*index);
            const Group main = groups.value(QStringLiteral("Icon Theme"));
            theme.found = true;
            theme.parents = listed(main.value(QStringLiteral("Inherits")));
            const QStringList names = listed(main.value(QStringLiteral("Directories")))
                + listed(main.value(QStringLiteral("ScaledDirectories")));
            for (const QString &folder : names) {
                if (!isInsideTheme(folder) || !groups.contains(folder))
                    continue;
                const Group &g = groups[folder];
                const int size = number(g, "Size", 0);
                const int scale = number(g, "Scale", 1);
                if (size < 1 || size > MaxFolderSide || scale < 1 || scale > MaxFolderScale)
                    continue;
                const QString type = g.value(QStringLiteral("Type"), QStringLiteral("Threshold"));
                int minSide = size;
                int maxSide = size;
                if (type == QLatin1String("Scalable")) {
                    minSide = number(g, "MinSize", size);
                    maxSide = number(g, "MaxSize", size);
                } else if (type != QLatin1String("Fixed")) {
                    const int threshold = number(g, "Threshold", DefaultThreshold);
                    minSide = size - threshold;
                    maxSide = size + threshold;
                }
                minSide = std::clamp(minSide, 1, MaxFolderSide);
                maxSide = std::clamp(maxSide, minSide, MaxFolderSide);
                theme.folders.append({ folder, minSide * scale, maxSide * scale });
            }
            break;
        }
        return theme;
    }

    bool isFolder(const QString &path)
    {
        struct stat status { };
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
    }

    // The icon's files in one theme: in each of its folders, the first file
    // of that name that one of folders holds.
    QList<ThemeIconFile> filesIn(
        const Theme &theme, const QString &themeName, const QString &name, const QStringList &folders)
    {
        // Most folders hold no part of a given theme; they are passed over once.
        QStringList roots;
        for (const QString &base : folders)
            if (isFolder(base + QLatin1Char('/') + themeName))
                roots << base + QLatin1Char('/') + themeName + QLatin1Char('/');
        QList<ThemeIconFile> files;
        for (const Folder &folder : theme.folders) {
            bool found = false;
            for (const QString &root : roots) {
                const QString stem = root + folder.path + QLatin1Char('/') + name;
                for (const char *extension : Extensions) {
                    if (isRegularFile(stem + QLatin1String(extension))) {
                        files.append({ stem + QLatin1String(extension), folder.minSide, folder.maxSide });
                        found = true;
                        break;
                    }
                }
                if (found)
                    break;
            }
        }
        return files;
    }

} // namespace

bool isPlainIconName(const QString &name)
{
    if (name.isEmpty() || name.size() > MaxNameLength || name.startsWith(QLatin1Char('.'))
        || name.contains(QLatin1String("..")))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control || c.isSpace();
    });
}

QStringList themeFolders()
{
    QStringList folders;
    const QStringList data = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (qsizetype i = 0; i < data.size(); ++i) {
        folders << data.at(i) + QLatin1String("/icons");
        // The user's data folder comes first; ~/.icons, of old, right after it.
        if (i == 0)
            folders << QDir::homePath() + QLatin1String("/.icons");
    }
    folders.removeDuplicates();
    return folders;
}

QList<ThemeIconFile> themeIconFiles(
    const QString &name, const QStringList &themes, const QStringList &folders, const QStringList &unthemedFolders)
{
    if (!isPlainIconName(name))
        return {};
    // Depth first, as freedesktop themes are searched: a theme, then what it
    // inherits, before the next one asked for; each theme once.
    QStringList pending = themes;
    pending << QStringLiteral("hicolor");
    std::reverse(pending.begin(), pending.end());
    QSet<QString> visited;
    while (!pending.isEmpty() && visited.size() < MaxThemes) {
        const QString theme = pending.takeLast();
        if (!isPlainIconName(theme) || visited.contains(theme))
            continue;
        visited.insert(theme);
        const Theme read = readTheme(theme, folders);
        if (!read.found)
            continue;
        const QList<ThemeIconFile> files = filesIn(read, theme, name, folders);
        if (!files.isEmpty())
            return files;
        for (auto parent = read.parents.crbegin(); parent != read.parents.crend(); ++parent)
            pending << *parent;
    }
    for (const QString &base : unthemedFolders)
        for (const char *extension : Extensions) {
            const QString path = base + QLatin1Char('/') + name + QLatin1String(extension);
            if (isRegularFile(path))
                return { { path, 0, 0 } };
        }
    return {};
}

} // namespace emulicons
