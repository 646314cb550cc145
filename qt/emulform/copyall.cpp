// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Copy all: the texts the emulated form shows, gathered for the plain-text
// copy that Ctrl+C puts on the clipboard.
#include "emulform_p.h"

#include "emulcore/copytext.h"
#include "emulcore/emullayout.h"
#include "emulcore/markup.h"
#include "richtext.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>
#include <vector>

using namespace emulcore;

QString Temulatedform::copyalltext() const
{
    const bool hyperlinks = Options.contains(TOption::doHyperlinks);
    // The texts as the text view shows them: the instruction literally, the
    // others with their anchors as the link text.
    const auto shown = [hyperlinks](const std::string &text) { return hyperlinks ? shownmarkup(text) : text; };

    TDialogCopy copy;
    copy.title = Title;
    copy.instruction = Instruction;
    copy.content = shown(Content);
    if (!collapsed)
        copy.expandedtext = shown(Expandedtext);

    for (int i = 1; i <= radiocount && i <= static_cast<int>(radiobuttons.size()); ++i)
        if (const QRadioButton *radio = radios[static_cast<std::size_t>(i)])
            copy.radios.push_back(
                { stripaccelerators(captionOf(radiobuttons[static_cast<std::size_t>(i - 1)])), radio->isChecked() });

    if (verifybox) {
        copy.verification = stripaccelerators(trimmed(Verificationtext));
        copy.verified = verifybox->isChecked();
    }

    if (Options.contains(TOption::doCommandLinks)) {
        // The links are drawn, so their captions show every character.
        for (int i = 1; i <= cmdlinks->count(); ++i)
            copy.buttons.push_back({ std::string(cmdlinks->captionText(i)), std::string(cmdlinks->noteText(i)) });
    } else {
        // Push buttons as the user reads them: row by row, from the left, or
        // from the right when the dialog is mirrored.
        std::vector<std::pair<QPoint, std::string>> row;
        for (int i = 1; i <= buttoncount && i <= static_cast<int>(buttons.size()); ++i)
            if (const auto *button
                = Panel2->findChild<QPushButton *>(QStringLiteral("Button%1").arg(i), Qt::FindDirectChildrenOnly))
                row.emplace_back(button->pos(), stripaccelerators(captionOf(buttons[static_cast<std::size_t>(i - 1)])));
        std::stable_sort(row.begin(), row.end(), [this](const auto &a, const auto &b) {
            if (a.first.y() != b.first.y())
                return a.first.y() < b.first.y();
            return mirrored_ ? a.first.x() > b.first.x() : a.first.x() < b.first.x();
        });
        for (auto &[place, caption] : row)
            copy.buttons.push_back({ std::move(caption), {} });
    }

    if (const std::optional<TFooterLink> split = hyperlinks ? splitfooterlink(Footer) : std::nullopt)
        copy.footer = std::string(split->plain) + split->linkText;
    else
        copy.footer = Footer;

    return richtext::fromCodePage(copytext(copy));
}
