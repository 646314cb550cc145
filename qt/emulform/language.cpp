// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The texts the form supplies itself, in the user's language: the expand
// control's captions and hints and the common buttons' captions.
#include "emulform_p.h"

#include "decs/platform.h"

#include <QCoreApplication>

namespace emulformdesign {

namespace {

    // The context of Qt's own standard-button texts (QPlatformTheme, which
    // QMessageBox and QDialogButtonBox show).
    constexpr const char *QtButtonContext = "QPlatformTheme";

    // Qt's English source of each common button's standard text, indexed by
    // TMsgDlgBtn; "All" has no standard button in Qt.
    constexpr std::array<const char *, MsgDlgBtnCount> QtButtonTexts = {
        "&Yes",
        "&No",
        "OK",
        "Cancel",
        "Abort",
        "Retry",
        "Ignore",
        nullptr,
        "N&o to All",
        "Yes to &All",
        "Help",
    };

    std::string toCodePage(const QString &text)
    {
        return tdplatform::current().fromUtf16(text.toStdU16String());
    }

    // caption without its access key: "&Save" gives "Save", and the
    // parenthesised key of East Asian captions goes whole ("保存(&S)" gives
    // "保存"). "&&" stays a literal '&'.
    QString withoutAccessKey(const QString &caption)
    {
        QString out;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] != QLatin1Char('&')) {
                out += caption[i];
                continue;
            }
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            } else if (i >= 1 && caption[i - 1] == QLatin1Char('(') && i + 2 < caption.size()
                && caption[i + 2] == QLatin1Char(')')) {
                out.chop(1);
                while (!out.isEmpty() && out.back().isSpace())
                    out.chop(1);
                i += 2;
            }
        }
        return out;
    }

} // namespace

QString collapsedHint()
{
    return QCoreApplication::translate("Temulatedform", "Click to see more");
}

QString expandedHint()
{
    return QCoreApplication::translate("Temulatedform", "Click to hide");
}

std::string defaultExpandControlText()
{
    return toCodePage(QCoreApplication::translate("Temulatedform", "Hide details"));
}

std::string defaultCollapseControlText()
{
    return toCodePage(QCoreApplication::translate("Temulatedform", "See details"));
}

std::array<std::string, MsgDlgBtnCount> commonButtonCaptions(bool commandLinks)
{
    // Qt's catalogue is in use when it translates any of its button texts;
    // its texts then replace the design's English together, so that a row
    // never mixes the two.
    std::array<QString, MsgDlgBtnCount> qtTexts;
    bool translated = false;
    for (std::size_t i = 0; i < QtButtonTexts.size(); ++i) {
        if (!QtButtonTexts[i])
            continue;
        qtTexts[i] = QCoreApplication::translate(QtButtonContext, QtButtonTexts[i]);
        translated = translated || qtTexts[i] != QLatin1String(QtButtonTexts[i]);
    }
    std::array<std::string, MsgDlgBtnCount> captions;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const QString english = QString::fromLatin1(CommonButtonCaptions[i].data(), CommonButtonCaptions[i].size());
        if (!translated) {
            captions[i] = toCodePage(english);
            continue;
        }
        const QString caption = QtButtonTexts[i]
            ? qtTexts[i]
            : QCoreApplication::translate(TranslationContext, CommonButtonCaptions[i].data());
        captions[i] = toCodePage(commandLinks ? withoutAccessKey(caption) : caption);
    }
    return captions;
}

bool isCancelLikeButton(std::int32_t id, std::string_view caption)
{
    if (emulcore::isCancelLike(id, caption))
        return true;
    // The English word counts in every caption; a translated one in the
    // host's own buttons (and the save prompt's), where an English program
    // would have written Cancel.
    const QString word = QCoreApplication::translate(
        "Temulatedform", "Cancel", "the word that makes a custom button or command link end the dialog as a cancel");
    if (id < FirstCustomButton || word == QLatin1String("Cancel") || word.isEmpty())
        return false;
    return withoutAccessKey(QString::fromStdU16String(tdplatform::current().toUtf16(caption))).contains(word);
}

} // namespace emulformdesign
