#include "model/platform/windows/windows_paths.h"

#include <system_error>

namespace WindowsPlatform {

std::wstring long_form(const std::filesystem::path& path) {
    const std::wstring& given = path.native();
    if (given.rfind(L"\\\\?\\", 0) == 0 || given.rfind(L"\\\\.\\", 0) == 0) {
        return given;
    }
    std::error_code failed;
    std::filesystem::path full =
        path.is_absolute() ? path : std::filesystem::absolute(path, failed);
    if (failed || !full.is_absolute()) {
        return given; // left for the call to refuse as it would
    }
    full = full.lexically_normal();
    full.make_preferred();
    const std::wstring& text = full.native();
    if (text.rfind(L"\\\\", 0) == 0) {
        return L"\\\\?\\UNC\\" + text.substr(2);
    }
    return L"\\\\?\\" + text;
}

std::wstring plain_form(const std::wstring& name) {
    const std::wstring long_prefix = L"\\\\?\\";
    const std::wstring long_unc_prefix = L"\\\\?\\UNC\\";
    if (name.rfind(long_unc_prefix, 0) == 0) {
        return L"\\\\" + name.substr(long_unc_prefix.size());
    }
    if (name.rfind(long_prefix, 0) == 0 && name.size() > long_prefix.size() + 1 &&
        name[long_prefix.size() + 1] == L':') {
        return name.substr(long_prefix.size());
    }
    return name;
}

bool is_hidden_name(const std::filesystem::path& path) {
    const std::wstring name = path.filename().native();
    return !name.empty() && name.front() == L'.';
}

} // namespace WindowsPlatform
