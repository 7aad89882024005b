#pragma once

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>

namespace orvan::picture {

// Turns the JPEG library's fatal errors into a failure return. The library reports them through
// an error exit that must not return; ours jumps back into runGuarded, the only place that sets
// the jump target. The steps run under the guard are plain C-style functions without objects that
// need destructors, so the jump skips nothing; the owners of the library objects are RAII types
// outside the guard. Warnings keep the library's default handling.
struct JpegErrorGuard {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Sets up the standard error manager with the returning error exit and attaches it.
jpeg_error_mgr* installErrorGuard(JpegErrorGuard& guard);

// Runs step(context); false when the library raised a fatal error inside it.
bool runGuarded(JpegErrorGuard& guard, void (*step)(void* context), void* context);

} // namespace orvan::picture
