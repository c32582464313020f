#pragma once

#include "model/held_file_retry.h"
#include "model/platform/windows/windows_error.h"

#include <windows.h>

namespace WindowsPlatform {

// Repeats a call that changes no existing file of the game's while another program holds the
// file, by HeldFileRetry's rule. The call returns 0 on success or the system's error; the last
// error is returned. A replace of the game's file repeats through HeldFileRetry itself, with
// the caller's check before every attempt.
template <typename Call> DWORD retrying_sharing_violations(Call call) {
    return HeldFileRetry::repeat(call, is_sharing_violation, [] {});
}

} // namespace WindowsPlatform
