#include "support/fake_home.h"

#include <cstdlib>

FakeHome::FakeHome(const std::filesystem::path& home) {
    for (const char* name :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "APPDATA", "LOCALAPPDATA"}) {
        const char* value = std::getenv(name);
        m_previous.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    setenv("HOME", home.c_str(), 1);
}

FakeHome::~FakeHome() {
    for (const auto& [name, value] : m_previous) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
}
