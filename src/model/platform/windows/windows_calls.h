#pragma once

#include <windows.h>

// The Win32 calls under the Windows RealFileSystem, gathered in one table so that a test can
// make any single one of them fail during a real write (or succeed and still report a failure),
// or let "the game" write just before it. Each entry behaves as the call of its name: on failure
// it returns what that call returns on failure and sets the thread's last error. Nothing but
// RealFileSystem calls through it.
struct WindowsCalls {
    HANDLE(WINAPI* create_file)(LPCWSTR path, DWORD access, DWORD share,
                                LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                                HANDLE template_file);
    BOOL(WINAPI* close_handle)(HANDLE handle);
    BOOL(WINAPI* read_file)(HANDLE handle, LPVOID buffer, DWORD size, LPDWORD got,
                            LPOVERLAPPED overlapped);
    BOOL(WINAPI* write_file)(HANDLE handle, LPCVOID buffer, DWORD size, LPDWORD written,
                             LPOVERLAPPED overlapped);
    BOOL(WINAPI* flush_file_buffers)(HANDLE handle);
    DWORD(WINAPI* get_file_type)(HANDLE handle);
    BOOL(WINAPI* get_file_information_by_handle)(HANDLE handle, LPBY_HANDLE_FILE_INFORMATION info);
    BOOL(WINAPI* set_file_information_by_handle)(HANDLE handle, FILE_INFO_BY_HANDLE_CLASS kind,
                                                 LPVOID info, DWORD size);
    BOOL(WINAPI* set_file_time)(HANDLE handle, const FILETIME* created, const FILETIME* accessed,
                                const FILETIME* written);
    BOOL(WINAPI* move_file_ex)(LPCWSTR from, LPCWSTR to, DWORD flags);
    BOOL(WINAPI* delete_file)(LPCWSTR path);
    DWORD(WINAPI* get_file_attributes)(LPCWSTR path);
    BOOL(WINAPI* set_file_attributes)(LPCWSTR path, DWORD attributes);
    DWORD(WINAPI* get_final_path_name_by_handle)(HANDLE handle, LPWSTR path, DWORD size,
                                                 DWORD flags);
    HANDLE(WINAPI* find_first_file_ex)(LPCWSTR pattern, FINDEX_INFO_LEVELS level, LPVOID entry,
                                       FINDEX_SEARCH_OPS search, LPVOID filter, DWORD flags);
    BOOL(WINAPI* find_next_file)(HANDLE search, LPWIN32_FIND_DATAW entry);

    // The operating system's own calls.
    static const WindowsCalls& system();
    // The table in use: the system's unless a test installed another.
    static const WindowsCalls& current();

    // Installs a table for the life of the guard (tests only); the table must outlive it.
    class Override {
    public:
        explicit Override(const WindowsCalls& replacement);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        const WindowsCalls* m_previous;
    };
};
