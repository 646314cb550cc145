// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The settings window's edits as a screen reader announces them: each by its
// own label, never by the group box around it.
#include "demo/support/demofixture.h"

#include <QAccessible>
#include <QLineEdit>

#include <string>

namespace {

using Form1Access = DemoFixture;

TEST_F(Form1Access, EveryEditIsNamedByItsLabel)
{
    openForm();
    const std::pair<const char *, const char *> expected[] = {
        { "Edit6", "Title:" },
        { "Edit1", "Title:" },
        { "Edit2", "Instruction:" },
        { "Edit3", "Content:" },
        { "Edit4", "Extra text:" },
        { "Edit5", "Footer:" },
        { "Edit7", "Expand text:" },
        { "Edit8", "Collapse text:" },
        { "Edit9", "Checkbox text:" },
    };
    for (const auto &[edit, name] : expected) {
        SCOPED_TRACE(edit);
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(control<QLineEdit>(edit));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->role(), QAccessible::EditableText);
        EXPECT_EQ(field->text(QAccessible::Name), name);
    }
    // No edit was left out of the table.
    EXPECT_EQ(form->findChildren<QLineEdit *>().size(), static_cast<qsizetype>(std::size(expected)));
}

} // namespace
