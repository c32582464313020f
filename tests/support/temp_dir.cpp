#include "support/temp_dir.h"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

TempDir::TempDir() {
    // A fresh random name; create_directory reports whether it was new, so a clash with another
    // test's directory just draws again.
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device source;
    std::uniform_int_distribution<int> pick(0, 35);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "brallowick-test-";
        for (int i = 0; i < 8; ++i) {
            const int value = pick(source);
            name += static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
        }
        if (std::filesystem::create_directory(base / name)) {
            m_path = base / name;
            return;
        }
    }
    throw std::runtime_error("could not create a temporary directory");
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Make everything writable again first, in case a test took permissions away.
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(m_path, ignored);
}
