// Placeholder for the native task dialog bridge.
#include "taskdialog.h"

std::int32_t TTaskDialog::DoExecuteNative(TTaskDialogIndirectProc) { return -1; }

std::int32_t TD_STDCALL DialogCallback(TWindowHandle, std::uint32_t, std::uintptr_t, std::intptr_t, std::intptr_t)
{
    return 1;
}
