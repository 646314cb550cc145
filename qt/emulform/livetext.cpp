// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Texts that the host changes while the dialog is shown: the form takes the
// new text and lays out again what depends on it, by the rules that built it.
#include "emulform_p.h"
#include "footer.h"
#include "formaccess.h"
#include "textlinks.h"

#include "emulcore/emullayout.h"

#include <QLabel>
#include <QTextEdit>

using namespace emulcore;
using namespace emulformdesign;

void Temulatedform::setElementText(TTaskDialogElement element, const std::string &text)
{
    switch (element) {
    case TTaskDialogElement::Instruction:
        Instruction = text;
        redit->setAccessibleName(richtext::fromCodePage(isblank(Instruction) ? Title : Instruction).simplified());
        break;
    case TTaskDialogElement::Content:
        Content = text;
        break;
    case TTaskDialogElement::Expandedtext:
        Expandedtext = text;
        break;
    case TTaskDialogElement::Footer:
        Footer = text;
        relayfooter();
        return;
    }
    relaytext();
}

void Temulatedform::relaytext()
{
    // The text is built again in the width the text view has now; its links
    // are those of the new text, and none has the focus yet.
    textlinks_->clear();
    const int textBottom = buildtext();
    textlimit_ = textBottom - TextHeightCut;
    int shown = textlimit_;
    if (!isblank(Expandedtext)) {
        extraheight = reditInsertionY(buildingEnd()) - textBottom;
        expanddelta = extraheight;
        // An expanded dialog shows the new extra text whole, as expanding does.
        if (!collapsed) {
            expandedby_ = extraheight;
            shown += expandedby_;
        }
    }
    // What lies below the text moves with its bottom, and the window with it.
    placeexpanded(shown - redit->height());
    fitscreen();
    keeponscreen(Height());
    scrollReditHome();
    limitscroll();
    if (!isblank(Expandedtext))
        extraTextLinksShown(*this, !collapsed);
    update();
}

void Temulatedform::relayfooter()
{
    const bool hasFooter = !isblank(Footer);
    const bool commandLinks = Options.contains(TOption::doCommandLinks);
    const bool compact = commandLinks && isblank(Expandedtext) && isblank(Verificationtext);
    richtext::TFooterArrangement footer;
    if (hasFooter) {
        const richtext::TMarkupMode mode
            = Options.contains(TOption::doHyperlinks) ? richtext::TMarkupMode::anchors : richtext::TMarkupMode::literal;
        // The footer label already stands right of a footer icon.
        footer = richtext::arrangefooter(
            Footer, mode, footerlabel->font(), URLlabel->font(), footerwidth(footerlabel->x()));
    }
    // The lower area takes the new footer's lines, and the window grows or
    // shrinks by the difference; the white panel keeps its height.
    const LowerArea area = lowerArea(hasFooter, compact, commandLinks ? 1 : buttonrows_, footer.extraHeight);
    const int change = area.panel2height - panel2height;
    footerlabel->move(footerlabel->x(), area.footerTop);
    Bevel1->setGeometry(0, area.bevelTop, ClientWidth(), Bevel1->height());
    Bevel1->setVisible(area.bevelVisible);
    footericontop = area.footericontop;
    footer_->seticontop(footericontop);
    panel2height = area.panel2height;
    setHeight(Height() + change);
    Panel2->resize(Panel2->width(), panel2height);
    Panel1->resize(Panel1->width(), ClientHeight() - panel2height);
    realign();
    footer_->clearlink();
    if (footer.hasLink)
        setupfooterlink();
    else
        richtext::setfooterlines(*footerlabel, hasFooter ? footer.plain : QString());
    footerlabel->setVisible(!footerlabel->text().isEmpty());
    URLlabel->setVisible(!URLlabel->text().isEmpty());
    keeponscreen(Height());
    if (Footericon != -1)
        showfootericon(Footericon);
    update();
}
