#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Points HOME at a folder of the test's and clears the variables that would name other data
// places, for the life of the object; the previous values come back afterwards.
class FakeHome {
public:
    explicit FakeHome(const std::filesystem::path& home);
    ~FakeHome();
    FakeHome(const FakeHome&) = delete;
    FakeHome& operator=(const FakeHome&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_previous;
};
