#pragma once

#include "model/platform/windows/windows_calls.h"

#include <windows.h>

namespace WindowsPlatform {

// Owns a file or directory handle and closes it, through the WindowsCalls table, when it goes
// out of scope; close() closes it sooner and tells whether that failed. An invalid handle
// (INVALID_HANDLE_VALUE) is never closed.
class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() { close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }
    HANDLE release() {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle;
    }
    // 0 on success, or the system's error.
    DWORD close() {
        if (!valid()) {
            return 0;
        }
        const BOOL closed = WindowsCalls::current().close_handle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed ? 0 : ::GetLastError();
    }

private:
    HANDLE m_handle;
};

} // namespace WindowsPlatform
