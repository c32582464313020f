#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

// A folder of its own under the system's temporary directory for one benchmark, removed with
// what it holds when the benchmark ends. Benchmarks build without the tests, so they keep their
// own small helper.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device source;
        m_path = std::filesystem::temp_directory_path() /
                 ("brallowick-bench-" + std::to_string(source()));
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
