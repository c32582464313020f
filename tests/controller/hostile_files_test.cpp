// Hostile files through the controller: saves that are too short, cut off, point outside
// themselves or hide their tags; a huge file; odd things in the save-slot directory; a
// remembered-path file that is not a path. Each gets the specified message (or a clear one),
// nothing is read outside a buffer, and a later request still works.
#include "controller_fixture.h"

#include <gmock/gmock.h>
#include <ostream>

#include <cstring>
#include <functional>
#include <iostream>
#include <sys/stat.h>

#include "controller/failure.h"
#include "model/file_system_error.h"
#include "model/save_data.h"

namespace controller_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

std::size_t g_hostile_files_tried = 0;

class HostileCountReport : public ::testing::Environment {
public:
    void TearDown() override {
        std::cout << "hostile files: " << g_hostile_files_tried << " tried" << std::endl;
    }
};
const auto* const g_report = ::testing::AddGlobalTestEnvironment(new HostileCountReport);

std::size_t tag_at(const Bytes& save, std::uint32_t tag) {
    return SaveBuilder::tag_position(save, tag).value();
}

// The save with the offset word of an indirect field replaced.
Bytes with_offset(std::uint32_t tag, const std::function<std::uint32_t(const Bytes&)>& offset) {
    Bytes save = SaveBuilder::build();
    SaveBuilder::set_word(save, tag_at(save, tag) + 4, offset(save));
    return save;
}

std::uint64_t field_of(const Bytes& save, std::uint32_t tag) {
    return SaveBuilder::word_at(save, tag_at(save, tag) + 4) + std::uint64_t{4};
}

const std::vector<std::string> NOT_A_SAVE = {
    "message: \nThe save file could not be opened",
    "message: It does not appear to be a valid save file for this game",
    "popup: The save file could not be opened\nIt does not appear to be a valid save file for "
    "this game",
};

// ---------------------------------------------------------------------------------------------
// Save files that are not saves of the game

struct HostileSave {
    std::string label;
    // Writes the hostile progress.sav (a fresh file at the given path).
    std::function<void(const Path&)> make;
};

void PrintTo(const HostileSave& c, std::ostream* os) {
    *os << c.label;
}

std::function<void(const Path&)> bytes_of(std::function<Bytes()> make) {
    return [make](const Path& path) { write_bytes(path, make()); };
}

const HostileSave HOSTILE_SAVES[] = {
    {"Empty", bytes_of([] { return Bytes{}; })},
    {"ThreeBytes", bytes_of([] {
         return Bytes{0x62, 0xD0, 0x12};
     })},
    // Ends in the first two bytes of the sword tag at an aligned position.
    {"TenBytes", bytes_of([] { return Bytes{4, 3, 2, 1, 0x30, 0x8E, 0x3C, 0, 0x62, 0xD0}; })},
    {"CutInsideTheMaterialsList", bytes_of([] {
         Bytes save = SaveBuilder::build();
         save.resize(field_of(save, SaveData::MATERIALS_PATTERN) + 6);
         return save;
     })},
    {"ArrowOffsetPastTheEnd", bytes_of([] {
         return with_offset(SaveData::ARROW_PATTERN,
                            [](const Bytes& save) { return std::uint32_t(save.size()); });
     })},
    {"ArrowOffsetOnTheLastTwoBytes", bytes_of([] {
         return with_offset(SaveData::ARROW_PATTERN,
                            [](const Bytes& save) { return std::uint32_t(save.size() - 6); });
     })},
    // Offset + 4 is 2^32: in 32-bit arithmetic it would wrap to the file's first word.
    {"SwordOffsetNear2To32", bytes_of([] {
         return with_offset(SaveData::SWORD_DURABILITY_PATTERN,
                            [](const Bytes&) { return 0xFFFFFFFCu; });
     })},
    {"ZDeviceOffsetAtTheTopOfTheRange", bytes_of([] {
         return with_offset(SaveData::Z_DEVICE_PATTERN, [](const Bytes&) { return 0xFFFFFFFFu; });
     })},
    {"RupeeTagOnlyAtUnalignedPositions", bytes_of([] {
         SaveSpec spec;
         spec.omitted_tags = {SaveData::RUPEE_PATTERN};
         Bytes save = SaveBuilder::build(spec);
         // Inside the unused materials items, two bytes past a word boundary, and at the end.
         const std::size_t inside = field_of(save, SaveData::MATERIALS_PATTERN) + 4 * 10 + 2;
         const std::uint8_t tag[] = {0xD7, 0x21, 0x79, 0xA7};
         std::copy(std::begin(tag), std::end(tag), save.begin() + std::ptrdiff_t(inside));
         save.insert(save.end(), {0, 0, 0xD7, 0x21, 0x79, 0xA7});
         return save;
     })},
    {"HeartTagTwice", bytes_of([] {
         SaveSpec spec;
         spec.duplicated_tags = {SaveData::HEART_PATTERN};
         return SaveBuilder::build(spec);
     })},
    {"BowListLaidOverTheSwordList", bytes_of([] {
         return with_offset(SaveData::BOW_DURABILITY_PATTERN, [](const Bytes& save) {
             return std::uint32_t(field_of(save, SaveData::SWORD_DURABILITY_PATTERN) - 4 + 2);
         });
     })},
};

class HostileSaveTest : public ControllerTest, public ::testing::WithParamInterface<HostileSave> {};

TEST_P(HostileSaveTest, IsRefusedAsNotASaveAndALaterOpenWorks) {
    const Path hostile = make_slot("slot_00", {}, GAME_TIME);
    GetParam().make(hostile);
    const Path good = make_slot("slot_01", {}, GAME_TIME - 60);
    start_in_slot_table();
    ASSERT_THAT(view->tables().back(), ::testing::SizeIs(2));
    ASSERT_EQ(view->tables().back()[0].name, "slot_00");
    view->clear();

    main->on_open_file_at_slot_index_request(0);
    ++g_hostile_files_tried;

    EXPECT_THAT(view->since_clear(), ElementsAreArray(NOT_A_SAVE));
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());
    EXPECT_EQ(view->mode(), "slot table");

    // The program goes on: the other slot opens, and the hostile file was never written to.
    const auto hostile_size = std::filesystem::file_size(hostile);
    view->clear();
    main->on_open_file_at_slot_index_request(1);
    ASSERT_TRUE(main->open_save().save_data());
    EXPECT_EQ(view->since_clear().front(), opened_message(good));
    EXPECT_EQ(view->mode(), "item restore");
    EXPECT_EQ(std::filesystem::file_size(hostile), hostile_size);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSaveTest, ::testing::ValuesIn(HOSTILE_SAVES),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------------------------
// Files refused before a byte is read: nothing a save can be, and never a wait or a huge read

struct RefusedBeforeReading {
    std::string label;
    // Puts the thing at the path of progress.sav.
    std::function<void(const Path&)> make;
    std::string reason;
};

// Shown by name in the test output instead of as raw bytes.
void PrintTo(const RefusedBeforeReading& c, std::ostream* out) {
    *out << c.label;
}

void sparse_file(const Path& path, std::uintmax_t size) {
    write_bytes(path, Bytes{});
    std::filesystem::resize_file(path, size);
}

const RefusedBeforeReading REFUSED_BEFORE_READING[] = {
#ifndef _WIN32
    // Opening a FIFO for reading would wait for a writer for ever. (Windows keeps pipes and
    // devices out of folders; a directory named like the save is refused below.)
    {"Fifo", [](const Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
     FileSystemError::not_a_regular_file_reason()},
#endif
    {"HundredMiB", [](const Path& path) { sparse_file(path, std::uintmax_t{100} << 20); },
     FileSystemError::too_large_reason(std::uint64_t{100} << 20, FileSystem::MAX_READ_SIZE)},
    {"OneGiBSparse", [](const Path& path) { sparse_file(path, std::uintmax_t{1} << 30); },
     FileSystemError::too_large_reason(std::uint64_t{1} << 30, FileSystem::MAX_READ_SIZE)},
};

class RefusedBeforeReadingTest : public ControllerTest,
                                 public ::testing::WithParamInterface<RefusedBeforeReading> {};

TEST_P(RefusedBeforeReadingTest, IsRefusedWithItsReasonAndALaterOpenWorks) {
    const Path slot = saves() / "slot_00";
    std::filesystem::create_directories(slot);
    const Path odd = slot / SAVE_FILE_NAME;
    GetParam().make(odd);
    const Path good = make_slot("slot_01");
    start_in_slot_table();
    view->clear();
    const auto rows = main->slot_folder().slot_name_date_status_tuple_list().value();
    const auto odd_row = std::find_if(rows.begin(), rows.end(),
                                      [](const SlotEntry& row) { return row.name == "slot_00"; });

    main->on_open_file_at_slot_index_request(odd_row - rows.begin());
    ++g_hostile_files_tried;

    const std::string reason = GetParam().reason;
    const std::string what_to_do = advice_for(ErrorCause::other).value();
    EXPECT_THAT(view->since_clear(),
                ElementsAre("popup: Could not open: " + odd.string() +
                                "\nThe file could not be read: " + reason + "\n" + what_to_do,
                            "message: \nCould not open: " + odd.string() +
                                ", the file could not be read: " + reason,
                            "message: " + what_to_do));
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_FALSE(main->open_save().current_data_from_slot());

    view->clear();
    main->on_open_file_at_slot_index_request(odd_row == rows.begin() ? 1 : 0);
    ASSERT_TRUE(main->open_save().save_data());
    EXPECT_EQ(view->since_clear().front(), opened_message(good));
}

INSTANTIATE_TEST_SUITE_P(Things, RefusedBeforeReadingTest,
                         ::testing::ValuesIn(REFUSED_BEFORE_READING),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------------------------
// Odd entries in the save-slot directory

class HostileDirectoryTest : public ControllerTest {
protected:
    // Chooses the save-slot directory and returns the rows of the table it built.
    std::vector<SlotEntry> choose_saves() {
        start();
        view->clear();
        main->on_set_directory_of_save_slots_request(saves().string());
        ++g_hostile_files_tried;
        EXPECT_EQ(view->mode(), "slot table");
        EXPECT_EQ(view->popups(), std::vector<std::string>{});
        return main->slot_folder().slot_name_date_status_tuple_list().value_or(
            std::vector<SlotEntry>{});
    }
};

TEST_F(HostileDirectoryTest, ADirectoryNamedLikeTheSaveIsNotFoundAndCannotBeRead) {
    std::filesystem::create_directories(saves() / "slot_00" / SAVE_FILE_NAME);
    const Path good = make_slot("slot_01");
    const std::vector<SlotEntry> rows = choose_saves();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "slot_01");
    EXPECT_EQ(rows[1].name, "slot_00");
    EXPECT_EQ(rows[1].status, SlotStatus::not_found);

    view->clear();
    main->on_open_file_at_slot_index_request(1);
    const Path directory_save = saves() / "slot_00" / SAVE_FILE_NAME;
    const std::string reason = FileSystemError::not_a_regular_file_reason();
    const std::string what_to_do = advice_for(ErrorCause::other).value();
    EXPECT_THAT(view->since_clear(),
                ElementsAre("popup: Could not open: " + directory_save.string() +
                                "\nThe file could not be read: " + reason + "\n" + what_to_do,
                            "message: \nCould not open: " + directory_save.string() +
                                ", the file could not be read: " + reason,
                            "message: " + what_to_do));
    EXPECT_FALSE(main->open_save().save_data());
    EXPECT_EQ(view->mode(), "slot table");

    main->on_open_file_at_slot_index_request(0);
    EXPECT_TRUE(main->open_save().save_data());
    EXPECT_EQ(view->mode(), "item restore");
}

// A slot that is a link to itself names no directory: it is left out like any other entry
// that is not a slot, and the rest of the directory works.
TEST_F(HostileDirectoryTest, ASlotThatIsALinkLoopIsLeftOut) {
    if (!can_make_directory_links()) {
        GTEST_SKIP() << "this system makes no symbolic links";
    }
    make_slot("slot_00");
    std::filesystem::create_directory_symlink("slot_99", saves() / "slot_99");
    std::filesystem::create_directory_symlink("slot_b", saves() / "slot_a");
    std::filesystem::create_directory_symlink("slot_a", saves() / "slot_b");

    const std::vector<SlotEntry> rows = choose_saves();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "slot_00");
    main->on_open_file_at_slot_index_request(0);
    EXPECT_TRUE(main->open_save().save_data());

    // The same directory is taken from the remembered-path file at the next start.
    main.reset();
    start();
    EXPECT_EQ(view->directory(), saves().string());
}

// Only a loop and nothing else: not a save-slot directory, said plainly.
TEST_F(HostileDirectoryTest, ADirectoryWithOnlyALinkLoopHoldsNoSlots) {
    if (!can_make_directory_links()) {
        GTEST_SKIP() << "this system makes no symbolic links";
    }
    std::filesystem::create_directory_symlink("slot_99", saves() / "slot_99");
    start();
    view->clear();
    main->on_set_directory_of_save_slots_request(saves().string());
    ++g_hostile_files_tried;
    EXPECT_THAT(view->since_clear(),
                ElementsAre("message: \nThe selected directory did not contain save slots",
                            "message: \nThe directory of the save slots has NOT been changed"));
}

TEST_F(HostileDirectoryTest, SlotNamesThatAreNotUtf8AreListedAndOpen) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names are UTF-16: there are no bytes that are not UTF-8";
#endif
    const std::string name = "slot_\xFF\xFE\x80";
    const Path save = make_slot(name);
    const std::vector<SlotEntry> rows = choose_saves();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, name);
    EXPECT_EQ(rows[0].status, SlotStatus::orig);

    view->clear();
    main->on_open_file_at_slot_index_request(0);
    ASSERT_TRUE(main->open_save().save_data());
    EXPECT_EQ(view->since_clear().front(), opened_message(save));
    main->on_item_restore_request(SWORD_DURABILITY);
    main->on_write_save_data_to_file_request();
    EXPECT_EQ(read_bytes(save), SaveBuilder::build(spec_with([](SaveSpec& s) {
                  s.swords = {255, 255, 300};
              })));
    ASSERT_TRUE(main->slot_folder().slot_name_date_status_tuple_list());
    EXPECT_EQ(main->slot_folder().slot_name_date_status_tuple_list()->front().status,
              SlotStatus::mod);
}

// ---------------------------------------------------------------------------------------------
// Remembered-path files that are not a path

struct HostileRemembered {
    std::string label;
    std::function<Bytes(const Path& saves)> content;
    std::string expected_message;
};

void PrintTo(const HostileRemembered& c, std::ostream* os) {
    *os << c.label;
}

const std::string NOT_LOADED = "\nDirectory of the save slots could not be loaded";
const std::string LOAD_ERROR =
    "\nAn error occurred while trying to load the directory of the save slots";

Bytes text_bytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

const HostileRemembered HOSTILE_REMEMBERED[] = {
    {"BytesThatAreNotText", [](const Path&) { return Bytes{0xFF, 0xFE, '/', 't', 'm', 'p'}; },
     LOAD_ERROR},
    {"PathWithANulByte",
     [](const Path& saves) {
         Bytes bytes = text_bytes(saves.string());
         bytes.insert(bytes.begin() + 1, 0);
         return bytes;
     },
     LOAD_ERROR},
    {"PathFollowedByALineBreak",
     [](const Path& saves) { return text_bytes(saves.string() + "\n"); }, NOT_LOADED},
    {"PathWithALineBreakInside",
     [](const Path& saves) {
         const std::string text = saves.string();
         return text_bytes(text.substr(0, 4) + "\n" + text.substr(4));
     },
     NOT_LOADED},
    // The working directory, which holds the save-slot directory but no slot itself.
    {"Empty", [](const Path&) { return Bytes{}; }, NOT_LOADED},
};

class HostileRememberedTest : public ControllerTest,
                              public ::testing::WithParamInterface<HostileRemembered> {};

TEST_P(HostileRememberedTest, StartsWithNoDirectoryAndAChosenOneIsRememberedWhole) {
    make_slot("slot_00");
    write_bytes(PERSIST_PATH_FILENAME, GetParam().content(saves()));
    start();
    ++g_hostile_files_tried;
    // The message, a line saying why, then the search as on a first start.
    const auto calls = view->transcript();
    ASSERT_EQ(calls.size(), 4u + FIRST_START_LOOKS.size() + FIRST_START_FOUND_NOTHING.size())
        << ::testing::PrintToString(calls);
    EXPECT_THAT(
        std::vector(calls.begin(), calls.begin() + 3),
        ElementsAre("main loop", "directory: ---", "message: " + GetParam().expected_message));
    EXPECT_THAT(calls[3], StartsWith("message: The remembered folder "));
    EXPECT_THAT(std::vector(calls.begin() + 4, calls.end()),
                ElementsAreArray(seq({FIRST_START_LOOKS, FIRST_START_FOUND_NOTHING})));
    EXPECT_FALSE(main->slot_folder().save_slot_parent_dir_abs_path());

    // Confirming does nothing; choosing the directory works and replaces the file whole.
    view->clear();
    main->on_confirm_and_continue_request();
    EXPECT_TRUE(view->since_clear().empty());
    main->on_set_directory_of_save_slots_request(saves().string());
    EXPECT_EQ(view->mode(), "slot table");
    EXPECT_EQ(read_bytes(PERSIST_PATH_FILENAME), text_bytes(saves().string()));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileRememberedTest, ::testing::ValuesIn(HOSTILE_REMEMBERED),
                         [](const auto& info) { return info.param.label; });

} // namespace
} // namespace controller_test
