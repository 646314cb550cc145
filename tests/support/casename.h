// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// Test names for the cases of a parameterised test, from each case's description.
#pragma once

#include <cctype>
#include <string>

// The case's name with every character that may not stand in a test name replaced by '_'.
struct CaseName {
    template <class Info> std::string operator()(const Info &info) const
    {
        std::string name;
        for (const char ch : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    }
};
