// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The emulated form's colours: taken from its palette when the form is made
// and again whenever the palette changes, also while the dialog is shown.
#include "emulform_p.h"

#include <QCheckBox>
#include <QEvent>
#include <QPen>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <tuple>
#include <vector>

using namespace emulformdesign;

namespace {

// A palette with the roles a panel's controls read from it set to the
// panel's colours, the rest inherited.
QPalette panelPalette(const QColor &surface, const QColor &text)
{
    QPalette palette;
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Window, surface);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
    }
    return palette;
}

} // namespace

void Temulatedform::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The controls exist once the constructor has made them.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) && URLlabel)
        applycolours();
}

void Temulatedform::applycolours()
{
    colours_ = emulcolours::coloursFor(palette());
    cmdlinks->setColours(colours_);
    Panel1->surface = colours_.upperPanel;
    Panel2->surface = colours_.lowerPanel;
    // Under the design's colours the controls keep the palette they inherit,
    // as they always have: a palette of a panel's own costs every control on
    // it new cached pictures in the style.
    if (!colours_.designed) {
        Panel1->setPalette(panelPalette(colours_.upperPanel, colours_.upperControlText));
        Panel2->setPalette(panelPalette(colours_.lowerPanel, colours_.lowerControlText));
        panelPalettes_ = true;
    } else if (panelPalettes_) {
        Panel1->setPalette(QPalette());
        Panel2->setPalette(QPalette());
        panelPalettes_ = false;
    }
    for (QWidget *panel : { static_cast<QWidget *>(Panel1), static_cast<QWidget *>(Panel2) })
        for (QAbstractButton *box : panel->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            colourindicator(*box);
    linkcolor = colours_.link;
    {
        QPalette pal = URLlabel->palette();
        pal.setColor(QPalette::WindowText, colours_.footerLink);
        URLlabel->setPalette(pal);
    }
    if (insertFormat_.hasProperty(TextRoleProperty))
        insertFormat_.setForeground(
            colours_.of(static_cast<emulcolours::TTextRole>(insertFormat_.intProperty(TextRoleProperty))));
    recolourtext(redit->document());
    if (newtext_)
        recolourtext(newtext_);
    // The main icon's picture has the upper panel's colour behind it.
    shownIcon_ = -1;
    ShowIcon(Icon);
    // A focused link's dotted frame is drawn in the text's colour.
    QList<QTextEdit::ExtraSelection> frames = redit->extraSelections();
    for (QTextEdit::ExtraSelection &frame : frames)
        if (frame.format.hasProperty(QTextFormat::OutlinePen)) {
            QPen pen = frame.format.penProperty(QTextFormat::OutlinePen);
            pen.setColor(redit->palette().color(QPalette::Text));
            frame.format.setProperty(QTextFormat::OutlinePen, pen);
        }
    if (!frames.isEmpty())
        redit->setExtraSelections(frames);
    update();
    Panel1->update();
    Panel2->update();
}

void Temulatedform::colourindicator(QAbstractButton &box) const
{
    if (!qobject_cast<QRadioButton *>(&box) && !qobject_cast<QCheckBox *>(&box))
        return;
    if (colours_.designed && !box.testAttribute(Qt::WA_SetPalette))
        return; // as the design has it
    // The style draws the edge of a radio button's circle and of a check
    // box's box a shade darker than the window's colour: on a dark panel it
    // vanishes, on a high-contrast one it is faint. Away from the design's
    // colours the edge is drawn from the text's colour instead.
    QPalette palette;
    if (!colours_.designed) {
        const QColor edge = box.parentWidget() == Panel1 ? colours_.upperControlText : colours_.lowerControlText;
        for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
            palette.setColor(group, QPalette::Window, edge);
    }
    box.setPalette(palette);
}

void Temulatedform::recolourtext(QTextDocument *document)
{
    // The runs first: a new colour may merge a run with its neighbour.
    std::vector<std::tuple<int, int, QColor>> runs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(TextRoleProperty))
                continue;
            const QColor colour = richtext::islinkformat(format)
                ? colours_.link
                : colours_.of(static_cast<emulcolours::TTextRole>(format.intProperty(TextRoleProperty)));
            if (format.foreground().color() != colour)
                runs.emplace_back(fragment.position(), fragment.length(), colour);
        }
    if (runs.empty())
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const auto &[position, length, colour] : runs) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        QTextCharFormat change;
        change.setForeground(colour);
        cursor.mergeCharFormat(change);
    }
    cursor.endEditBlock();
}
