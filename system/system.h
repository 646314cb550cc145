// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The platform of the system the program is built for, without a toolkit:
// the Win32 services on Windows, the stand-in elsewhere.
#pragma once

#if defined(_WIN32)
#include "system/win32/win32platform.h"
#else
#include "system/linux/standin.h"
#endif

namespace tdplatform {
#if defined(_WIN32)
using SystemPlatform = Win32Platform;
#else
using SystemPlatform = LinuxStandIn;
#endif
} // namespace tdplatform
