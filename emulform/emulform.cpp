#include "emulform.h"

#include <stdexcept>

std::unique_ptr<TEmulatedFormLink> CreateEmulatedForm(TTaskDialog &)
{
    throw std::runtime_error("the emulated form is not built yet");
}
