// Placeholder: the emulated dialog form. Its real implementation replaces this file.
#pragma once

#include "taskdialog/emulatedlink.h"

#include <memory>

class TTaskDialog;

// Creates an emulated form owned by dialog, as the component's platform runner needs it.
std::unique_ptr<TEmulatedFormLink> CreateEmulatedForm(TTaskDialog &dialog);
