// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// A button list as the core tests' fake task dialog services copy it out of
// the record they are handed: the record's buffers die with the call.
#pragma once

#include "core/nativerecords.h"

#include <cstdint>
#include <string>
#include <vector>

struct ServiceButton {
    std::int32_t id;
    std::u16string caption;
    friend bool operator==(const ServiceButton &, const ServiceButton &) = default;
};

inline std::vector<ServiceButton> copyButtons(const TTASKDIALOG_BUTTON *list, std::uint32_t count)
{
    std::vector<ServiceButton> out;
    for (std::uint32_t i = 0; i < count; ++i)
        out.push_back({ list[i].nButtonID, list[i].pszButtonText ? list[i].pszButtonText : u"<null>" });
    return out;
}
