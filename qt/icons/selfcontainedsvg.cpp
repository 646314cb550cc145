// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

#include "selfcontainedsvg.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace emulicons {

namespace {

    // The elements left out with all they hold: each draws another file
    // (<animation> another SVG document) or nothing that Qt SVG draws.
    constexpr const char *DroppedElements[] = { "image", "feImage", "animation", "foreignObject", "script" };

    // The name without its namespace prefix, as it names the element or
    // attribute whatever prefix the document chose.
    QStringView localName(QStringView qualified)
    {
        const qsizetype colon = qualified.lastIndexOf(QLatin1Char(':'));
        return colon < 0 ? qualified : qualified.mid(colon + 1);
    }

    bool isDropped(QStringView element)
    {
        const QStringView name = localName(element);
        return std::any_of(std::begin(DroppedElements), std::end(DroppedElements),
            [name](const char *dropped) { return name.compare(QLatin1String(dropped), Qt::CaseInsensitive) == 0; });
    }

    // A reference to an element of the same document: "#id".
    bool isLocalReference(QStringView value)
    {
        return value.trimmed().startsWith(QLatin1Char('#'));
    }

    // Whether CSS (a style sheet, a style attribute or any attribute's value)
    // refers to nothing outside the document: every url() is "#id", and there
    // is no @import nor any escape, which could spell either. Comments are
    // skipped first, so that none can hide a url( from the scan.
    bool isSelfContainedCss(QStringView css)
    {
        if (css.contains(QLatin1Char('\\')))
            return false;
        QString text;
        text.reserve(css.size());
        for (qsizetype i = 0; i < css.size(); ++i) {
            if (css.mid(i).startsWith(QLatin1String("/*"))) {
                const qsizetype end = css.indexOf(QLatin1String("*/"), i + 2);
                if (end < 0)
                    break;
                i = end + 1;
                text += QLatin1Char(' ');
                continue;
            }
            text += css.at(i).toLower();
        }
        if (text.contains(QLatin1String("@import")))
            return false;
        for (qsizetype at = text.indexOf(QLatin1String("url")); at >= 0;
             at = text.indexOf(QLatin1String("url"), at + 3)) {
            qsizetype i = at + 3;
            while (i < text.size() && text.at(i).isSpace())
                ++i;
            if (i == text.size() || text.at(i) != QLatin1Char('('))
                continue;
            ++i;
            while (i < text.size()
                && (text.at(i).isSpace() || text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\'')))
                ++i;
            if (i == text.size() || text.at(i) != QLatin1Char('#'))
                return false;
        }
        return true;
    }

    bool isKept(const QXmlStreamAttribute &attribute)
    {
        const QStringView name = localName(attribute.qualifiedName());
        if (name.compare(QLatin1String("href"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("src"), Qt::CaseInsensitive) == 0)
            return isLocalReference(attribute.value());
        return isSelfContainedCss(attribute.value());
    }

    // Whether the document type's entities keep the expanded document within
    // MaxExpandedSvg. Each reference stands for one entity's text at most:
    // an entity that refers to others (or to parameter entities, which can
    // declare more) is refused, and there are no more references than
    // ampersands in the bytes, in any encoding the reader takes.
    bool expandsWithinBound(const QXmlStreamReader &reader, QByteArrayView svg)
    {
        static const QRegularExpression parameterEntity(QStringLiteral("<!ENTITY\\s+%"));
        if (reader.text().toString().contains(parameterEntity))
            return false;
        qsizetype longest = 0;
        for (const QXmlStreamEntityDeclaration &entity : reader.entityDeclarations()) {
            if (entity.value().contains(QLatin1Char('&')) || entity.value().contains(QLatin1Char('%')))
                return false;
            longest = std::max(longest, entity.value().size());
        }
        if (longest == 0)
            return true;
        const qsizetype references = std::count(svg.begin(), svg.end(), '&');
        return references <= (MaxExpandedSvg - svg.size()) / longest;
    }

} // namespace

std::optional<QByteArray> selfContainedSvg(QByteArrayView svg)
{
    if (svg.size() > MaxExpandedSvg)
        return std::nullopt;
    QByteArray input = svg.toByteArray();
    QBuffer device(&input);
    device.open(QIODevice::ReadOnly);
    // As Qt SVG reads a document: prefixes are taken as written, declared or not.
    QXmlStreamReader reader(&device);
    reader.setNamespaceProcessing(false);

    QByteArray out;
    QXmlStreamWriter writer(&out);
    // How deep inside a left-out element the reader is.
    int skipped = 0;
    // The open elements that are <style>, whose text is one style sheet: it
    // is written whole when the element ends, so that no url( can be split
    // over two pieces of text that the scan takes one at a time.
    struct Open {
        bool style = false;
        QString css;
    };
    QList<Open> open;
    qsizetype pending = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::DTD:
            if (!expandsWithinBound(reader, svg))
                return std::nullopt;
            break;
        case QXmlStreamReader::StartElement: {
            if (skipped > 0 || isDropped(reader.qualifiedName())) {
                ++skipped;
                break;
            }
            const QString name = reader.qualifiedName().toString();
            writer.writeStartElement(name);
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                if (isKept(attribute))
                    writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            open.append(Open { localName(name).compare(QLatin1String("style"), Qt::CaseInsensitive) == 0, {} });
            break;
        }
        case QXmlStreamReader::EndElement:
            if (skipped > 0) {
                --skipped;
                break;
            }
            if (!open.isEmpty()) {
                const Open element = open.takeLast();
                pending -= element.css.size();
                if (element.style && isSelfContainedCss(element.css))
                    writer.writeCharacters(element.css);
            }
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (skipped > 0)
                break;
            if (!open.isEmpty() && open.last().style) {
                open.last().css += reader.text();
                pending += reader.text().size();
            } else {
                writer.writeCharacters(reader.text().toString());
            }
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        default:
            // Comments, processing instructions (an <?xml-stylesheet?> among
            // them) and references to entities the document does not declare.
            break;
        }
        if (out.size() + pending > MaxExpandedSvg)
            return std::nullopt;
    }
    if (reader.hasError())
        return std::nullopt;
    return out;
}

} // namespace emulicons
