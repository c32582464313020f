#include "support/fake_home.h"

#include <cstdlib>

namespace {

#ifdef _WIN32
// An empty value removes the variable.
void set_variable(const char* name, const char* value) {
    _putenv_s(name, value);
}
void unset_variable(const char* name) {
    _putenv_s(name, "");
}
#else
void set_variable(const char* name, const char* value) {
    setenv(name, value, 1);
}
void unset_variable(const char* name) {
    unsetenv(name);
}
#endif

} // namespace

FakeHome::FakeHome(const std::filesystem::path& home) {
    for (const char* name :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "APPDATA", "LOCALAPPDATA"}) {
        const char* value = std::getenv(name);
        m_previous.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        unset_variable(name);
    }
    set_variable("HOME", home.string().c_str());
}

FakeHome::~FakeHome() {
    for (const auto& [name, value] : m_previous) {
        if (value) {
            set_variable(name.c_str(), value->c_str());
        } else {
            unset_variable(name.c_str());
        }
    }
}
