#include "picture/jpeg_guard.h"

namespace orvan::picture {

namespace {

extern "C" void returnToGuard(j_common_ptr library)
{
    // `manager` is the first member, so the library's error pointer is the guard itself.
    std::longjmp(reinterpret_cast<JpegErrorGuard*>(library->err)->jump, 1);
}

// Warnings about damaged data ("Corrupt JPEG data: …") would go to the terminal for every damaged
// file shown; the picture's own failure mark and read-error text tell the user instead.
extern "C" void keepQuiet(j_common_ptr)
{
}

} // namespace

jpeg_error_mgr* installErrorGuard(JpegErrorGuard& guard)
{
    jpeg_std_error(&guard.manager);
    guard.manager.error_exit = returnToGuard;
    guard.manager.output_message = keepQuiet;
    return &guard.manager;
}

bool runGuarded(JpegErrorGuard& guard, void (*step)(void* context), void* context)
{
    if (setjmp(guard.jump) != 0)
        return false;
    step(context);
    return true;
}

} // namespace orvan::picture
