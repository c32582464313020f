// Every file-system call that a request makes fails in turn, through the controller. A clean
// run first counts the calls of each operation; then, for each operation and each of its calls,
// a fresh directory is prepared and exactly that call fails. Whatever fails: the user gets a
// pop-up and a message naming the step, the path and the reason; progress.sav is complete (old
// or new); the game's original survives; no temporary file is left; the changes are either
// written or still open; and once the fault is gone the same request succeeds.
#include "controller_fixture.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <iostream>
#include <map>

#include "model/file_system.h"
#include "support/faulty_file_system.h"

namespace controller_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Operation = FaultyFileSystem::Operation;

// Saves of a real save's size, so that each faulted write moves megabytes.
const SaveSpec GAME_SAVE = spec_with([](SaveSpec& s) { s.total_size = REAL_SAVE_SIZE; });
const SaveSpec SWORDS_RESTORED = spec_with([](SaveSpec& s) {
    s.total_size = REAL_SAVE_SIZE;
    s.swords = {255, 255, 300};
});
const SaveSpec SWORDS_AND_BOWS_RESTORED = spec_with([](SaveSpec& s) {
    s.total_size = REAL_SAVE_SIZE;
    s.swords = {255, 255, 300};
    s.bows = {255, 255};
});
// Old backups in the save's directory, dated before the game's save so they sort first.
constexpr int OLD_BACKUPS_OF_EACH_KIND = 5;
const std::string OLD_BACKUP_TEXT = "old";
constexpr int FAULT = EIO;

// Steps injected over the whole run, reported at the end.
std::size_t g_steps_injected = 0;

class StepCounterReport : public ::testing::Environment {
public:
    void TearDown() override {
        std::cout << "fault injection: " << g_steps_injected << " file-system steps failed in turn"
                  << std::endl;
    }
};
const auto* const g_report = ::testing::AddGlobalTestEnvironment(new StepCounterReport);

std::vector<std::string> entries_of(const Path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Hidden names are the store's temporary files; none may outlive a request.
void expect_no_temporary_file(const Path& directory) {
    for (const std::string& name : entries_of(directory)) {
        EXPECT_NE(name.front(), '.') << "left behind: " << (directory / name);
    }
}

// The one pop-up and the message of a failed step: both name the step ("could not ..."), a path
// in the directory concerned (never a hidden temporary one) and the system's reason.
void expect_reported(const std::vector<std::string>& calls, const Path& where) {
    std::vector<std::string> popups;
    std::vector<std::string> messages;
    for (const std::string& call : calls) {
        if (call.rfind("popup: ", 0) == 0) {
            popups.push_back(call);
        } else if (call.rfind("message: ", 0) == 0) {
            messages.push_back(call);
        }
    }
    ASSERT_EQ(popups.size(), 1u) << ::testing::PrintToString(calls);
    const std::string reason = std::strerror(FAULT);
    const auto names_the_failure = [&](const std::string& text) {
        return text.find("could not ") != std::string::npos &&
               text.find(where.string()) != std::string::npos &&
               text.find(": " + reason) != std::string::npos;
    };
    EXPECT_TRUE(names_the_failure(popups.front())) << popups.front();
    EXPECT_THAT(popups.front(), Not(HasSubstr((where / ".").string())));
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), names_the_failure))
        << ::testing::PrintToString(messages);
}

// An open save whose slot's backups could not be looked at: no pop-up, and the message panel
// says what was not checked, then the failed step, the path and the system's reason.
void expect_check_not_made(const std::vector<std::string>& calls, const Path& where) {
    const std::string heading =
        "message: \nWhether the game saved over a write of this program could not be checked";
    const auto at = std::find(calls.begin(), calls.end(), heading);
    ASSERT_NE(at, calls.end()) << ::testing::PrintToString(calls);
    ASSERT_NE(at + 1, calls.end());
    const std::string& failure = *(at + 1);
    EXPECT_THAT(failure, HasSubstr("could not "));
    EXPECT_THAT(failure, HasSubstr(where.string()));
    EXPECT_THAT(failure, HasSubstr(": " + std::string(std::strerror(FAULT))));
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("popup: ", 0) == 0; }),
              0);
}

std::size_t popups_in(const std::vector<std::string>& calls) {
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [](const auto& call) {
        return call.rfind("popup: ", 0) == 0;
    }));
}

// Counts every call a request makes, per operation, with the scenario's standing faults planned.
std::map<Operation, std::size_t> count_calls(FaultyFileSystem& faulty,
                                             const std::function<void()>& plan,
                                             const std::function<void()>& request) {
    faulty.clear();
    plan();
    request();
    std::map<Operation, std::size_t> counts;
    for (Operation operation : FaultyFileSystem::all_operations) {
        counts[operation] = faulty.calls(operation);
    }
    return counts;
}

class FaultInjectionTest : public ControllerTest {
protected:
    FaultyFileSystem faulty;
    FileSystem::Override installed{faulty};

    // A fresh directory for one case, under the working directory.
    Path fresh_base(const std::string& name) {
        const Path base = root / name;
        std::filesystem::create_directories(base);
        return base;
    }

    // Forgets the program of the previous case and starts one remembering `saves`.
    void restart_with(const Path& saves) {
        main.reset();
        write_text(root / PERSIST_PATH_FILENAME, saves.string());
        start();
    }
};

// ---------------------------------------------------------------------------------------------
// Writing

struct WriteScenario {
    std::string label;
    bool from_slot;
    bool written_before; // this tool wrote the file already: no .orig is made this time
};

void PrintTo(const WriteScenario& s, std::ostream* os) {
    *os << s.label;
}

class WriteFaultTest : public FaultInjectionTest,
                       public ::testing::WithParamInterface<WriteScenario> {
protected:
    Path save;
    Bytes original; // the game's bytes
    Bytes previous; // progress.sav before the faulted write
    Bytes changed;  // what the faulted write is to put there

    // Lays out the directory, opens the save and changes it, ready for the write request.
    void prepare(const std::string& case_name) {
        const WriteScenario& s = GetParam();
        // A plan of the previous case that never fired must not fail this preparation.
        faulty.clear();
        const Path base = fresh_base(case_name);
        const Path saves = base / "saves";
        const Path directory = s.from_slot ? saves / "slot_00" : base / "single";
        std::filesystem::create_directories(saves / "slot_00");
        std::filesystem::create_directories(directory);
        save = directory / SAVE_FILE_NAME;
        SaveBuilder::write(save, GAME_SAVE);
        set_modification_time(save, GAME_TIME);
        for (int day = 1; day <= OLD_BACKUPS_OF_EACH_KIND; ++day) {
            for (const char* kind : {".orig", ".mod"}) {
                write_text(directory /
                               ("progress.2023010" + std::to_string(day) + ".000000" + kind),
                           OLD_BACKUP_TEXT);
            }
        }
        original = read_bytes(save);
        previous = original;
        changed = SaveBuilder::build(SWORDS_RESTORED);

        restart_with(saves);
        open();
        main->on_item_restore_request(SWORD_DURABILITY);
        if (s.written_before) {
            main->on_write_save_data_to_file_request();
            ASSERT_EQ(read_bytes(save), changed);
            previous = changed;
            changed = SaveBuilder::build(SWORDS_AND_BOWS_RESTORED);
            open();
            main->on_item_restore_request(BOW_DURABILITY);
        }
        ASSERT_TRUE(main->open_save().save_data() &&
                    main->open_save().save_data()->is_data_modified());
        view->clear();
    }

    void open() {
        if (GetParam().from_slot) {
            main->on_confirm_and_continue_request();
            main->on_open_file_at_slot_index_request(0);
        } else {
            main->on_open_individual_file_request(save.string());
        }
    }

    // What must hold after any write request, faulted or not.
    void expect_nothing_lost() {
        const Path directory = save.parent_path();
        const Bytes on_disk = read_bytes(save);
        EXPECT_TRUE(on_disk == previous || on_disk == changed) << "progress.sav is torn";
        const Path orig = directory / backup_name(GAME_TIME, ".orig");
        EXPECT_TRUE(on_disk == original ||
                    (std::filesystem::exists(orig) && read_bytes(orig) == original))
            << "the game's original is gone";
        for (const std::string& name : names_ending_with(directory, ".mod")) {
            const Bytes copy = read_bytes(directory / name);
            EXPECT_TRUE(copy == Bytes(OLD_BACKUP_TEXT.begin(), OLD_BACKUP_TEXT.end()) ||
                        copy == previous || copy == changed)
                << "torn copy " << name;
        }
        expect_no_temporary_file(directory);
        // The changes are either on disk or still open.
        if (main->open_save().save_data()) {
            EXPECT_TRUE(main->open_save().save_data()->is_data_modified());
            EXPECT_EQ(main->open_save().save_data()->get_bytearray(), changed);
            EXPECT_EQ(view->mode(), "item restore");
        } else {
            EXPECT_EQ(on_disk, changed) << "the save was closed but its changes are not on disk";
        }
    }

    // With the fault gone, the write (or, when it went through, a refresh) succeeds.
    void expect_recovery() {
        faulty.clear();
        view->clear();
        if (main->open_save().save_data()) {
            main->on_write_save_data_to_file_request();
            EXPECT_EQ(popups_in(view->since_clear()), 0u)
                << ::testing::PrintToString(view->since_clear());
            EXPECT_FALSE(main->open_save().save_data());
            EXPECT_EQ(view->mode(), GetParam().from_slot ? "slot table" : "directory select");
        } else if (GetParam().from_slot) {
            main->on_refresh_save_slot_table_request();
            EXPECT_EQ(view->since_clear().back(), "message: \nSave slot table refreshed");
        }
        EXPECT_EQ(read_bytes(save), changed);
        const Path directory = save.parent_path();
        EXPECT_EQ(read_bytes(directory / backup_name(GAME_TIME, ".orig")), original);
        expect_no_temporary_file(directory);
        if (GetParam().from_slot) {
            EXPECT_LE(names_ending_with(directory, ".orig").size(), 4u);
            EXPECT_LE(names_ending_with(directory, ".mod").size(), 4u);
        } else {
            // Backups of an individual file are never deleted.
            EXPECT_GE(names_ending_with(directory, ".orig").size(),
                      std::size_t{OLD_BACKUPS_OF_EACH_KIND + 1});
        }
    }
};

TEST_P(WriteFaultTest, EveryStepOfTheWriteFailsInTurnAndNothingIsLost) {
    const WriteScenario& s = GetParam();
    prepare("calibration");
    const auto counts = count_calls(
        faulty, [] {}, [&] { main->on_write_save_data_to_file_request(); });
    ASSERT_EQ(read_bytes(save), changed) << "the clean write failed";
    ASSERT_TRUE(view->popups().empty());

    std::size_t injected = 0;
    for (const auto& [operation, count] : counts) {
        for (std::size_t nth = 1; nth <= count; ++nth) {
            const std::string step =
                FaultyFileSystem::name_of(operation) + "_" + std::to_string(nth);
            SCOPED_TRACE(s.label + ": " + step + " fails");
            prepare(step);
            faulty.clear();
            faulty.fail(operation, nth, FAULT);

            EXPECT_NO_THROW(main->on_write_save_data_to_file_request());

            // The planned call fails whenever it is made.
            if (faulty.calls(operation) < nth) {
                // Fewer calls than in the clean run (a second that did not tick): a clean write.
                EXPECT_EQ(read_bytes(save), changed);
                continue;
            }
            ++injected;
            if (view->popups().empty() && !main->open_save().save_data()) {
                // Cleaning up failed (a leftover temporary file, a copy that could not be
                // compared, so one backup more is kept): the write itself went through.
                EXPECT_EQ(read_bytes(save), changed);
                expect_nothing_lost();
                continue;
            }
            // The slot, or for the slot table the save-slot directory above it.
            expect_reported(view->since_clear(), save.parent_path().parent_path());
            expect_nothing_lost();
            expect_recovery();
        }
    }
    g_steps_injected += injected;
    std::cout << s.label << ": " << injected << " steps failed in turn" << std::endl;
    // Every scenario goes through reading times, listing, writing, renaming and flushing.
    EXPECT_GE(injected, 10u);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, WriteFaultTest,
                         ::testing::Values(WriteScenario{"SlotWrittenByTheGame", true, false},
                                           WriteScenario{"SlotWrittenByThisTool", true, true},
                                           WriteScenario{"IndividualFile", false, false}),
                         [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------------------------
// Reading the save: opening from a slot, opening a single file, reopening after a discard

enum class ReadRequest { open_slot, open_individual, reopen };

struct ReadScenario {
    std::string label;
    ReadRequest request;
};

void PrintTo(const ReadScenario& s, std::ostream* os) {
    *os << s.label;
}

class ReadFaultTest : public FaultInjectionTest,
                      public ::testing::WithParamInterface<ReadScenario> {
protected:
    Path save;

    void prepare(const std::string& case_name) {
        const Path saves = fresh_base(case_name) / "saves";
        std::filesystem::create_directories(saves / "slot_00");
        save = saves / "slot_00" / SAVE_FILE_NAME;
        SaveBuilder::write(save, GAME_SAVE);
        set_modification_time(save, GAME_TIME);
        restart_with(saves);
        main->on_confirm_and_continue_request();
        if (GetParam().request == ReadRequest::reopen) {
            main->on_open_file_at_slot_index_request(0);
            main->on_item_restore_request(SWORD_DURABILITY);
        }
        view->clear();
    }

    void request() {
        switch (GetParam().request) {
        case ReadRequest::open_slot:
            main->on_open_file_at_slot_index_request(0);
            break;
        case ReadRequest::open_individual:
            main->on_open_individual_file_request(save.string());
            break;
        case ReadRequest::reopen:
            main->on_discard_save_data_and_reload_request();
            break;
        }
    }
};

TEST_P(ReadFaultTest, EveryStepOfReadingFailsInTurnAndALaterOpenWorks) {
    const ReadScenario& s = GetParam();
    prepare("calibration");
    const auto counts = count_calls(
        faulty, [] {}, [&] { request(); });
    ASSERT_TRUE(main->open_save().save_data()) << "the clean read failed";

    std::size_t injected = 0;
    for (const auto& [operation, count] : counts) {
        for (std::size_t nth = 1; nth <= count; ++nth) {
            const std::string step =
                FaultyFileSystem::name_of(operation) + "_" + std::to_string(nth);
            SCOPED_TRACE(s.label + ": " + step + " fails");
            prepare(step);
            const Bytes before = read_bytes(save);
            faulty.clear();
            faulty.fail(operation, nth, FAULT);

            EXPECT_NO_THROW(request());

            ASSERT_EQ(faulty.failures_fired(), 1u);
            ++injected;
            EXPECT_EQ(read_bytes(save), before);
            if (main->open_save().save_data()) {
                // A step of the look at the slot's backups, made once the save is read (for a
                // write of this tool that the game saved over): only advice depended on it.
                expect_check_not_made(view->since_clear(), save.parent_path());
                EXPECT_TRUE(main->open_save().current_data_from_slot());
                EXPECT_NE(s.request, ReadRequest::open_individual);
            } else {
                expect_reported(view->since_clear(), save.parent_path());
                EXPECT_FALSE(main->open_save().current_data_from_slot());
            }

            // The program goes on: the way back and a new open work.
            faulty.clear();
            view->clear();
            main->on_discard_save_data_request();
            main->on_confirm_and_continue_request();
            main->on_open_file_at_slot_index_request(0);
            ASSERT_TRUE(main->open_save().save_data());
            EXPECT_EQ(view->mode(), "item restore");
            EXPECT_EQ(popups_in(view->since_clear()), 0u);
        }
    }
    g_steps_injected += injected;
    std::cout << s.label << ": " << injected << " steps failed in turn" << std::endl;
    EXPECT_GE(injected, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ReadFaultTest,
    ::testing::Values(ReadScenario{"OpenASlot", ReadRequest::open_slot},
                      ReadScenario{"OpenASingleFile", ReadRequest::open_individual},
                      ReadScenario{"ReopenAfterDiscarding", ReadRequest::reopen}),
    [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------------------------
// Choosing the save-slot directory: checking it, remembering it, building the slot table

struct DirectoryScenario {
    std::string label;
    bool remembered_before; // a remembered-path file exists already (its bits are kept)
};

void PrintTo(const DirectoryScenario& s, std::ostream* os) {
    *os << s.label;
}

class DirectoryFaultTest : public FaultInjectionTest,
                           public ::testing::WithParamInterface<DirectoryScenario> {
protected:
    Path saves;
    std::string remembered_before;

    void prepare(const std::string& case_name) {
        const Path base = fresh_base(case_name);
        saves = base / "saves";
        std::filesystem::create_directories(saves / "slot_00");
        std::filesystem::create_directories(saves / "slot_01");
        SaveBuilder::write(saves / "slot_00" / SAVE_FILE_NAME, GAME_SAVE);
        write_text(saves / "slot_00" / "progress.20230101.000000.mod", OLD_BACKUP_TEXT);
        main.reset();
        // Each case starts as the calibration did: no file, and no settings folder to hold it.
        std::filesystem::remove(root / PERSIST_PATH_FILENAME);
        std::filesystem::remove_all(work.path() / "empty-home");
        remembered_before.clear();
        if (GetParam().remembered_before) {
            remembered_before = (base / "elsewhere").string();
            write_text(root / PERSIST_PATH_FILENAME, remembered_before);
        }
        start();
        // A first start's search looks at the disk too: it ends before a step is made to fail.
        run_search();
        view->clear();
    }

    void request() { main->on_set_directory_of_save_slots_request(saves.string()); }

    std::optional<std::string> remembered() const {
        const Path file = remembered_file();
        if (!std::filesystem::exists(file)) {
            return std::nullopt;
        }
        const Bytes bytes = read_bytes(file);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_P(DirectoryFaultTest, EveryStepOfChoosingFailsInTurnAndALaterChoiceWorks) {
    const DirectoryScenario& s = GetParam();
    prepare("calibration");
    const auto counts = count_calls(
        faulty, [] {}, [&] { request(); });
    ASSERT_EQ(remembered(), saves.string()) << "the clean choice failed";

    std::size_t injected = 0;
    for (const auto& [operation, count] : counts) {
        for (std::size_t nth = 1; nth <= count; ++nth) {
            const std::string step =
                FaultyFileSystem::name_of(operation) + "_" + std::to_string(nth);
            SCOPED_TRACE(s.label + ": " + step + " fails");
            prepare(step);
            faulty.clear();
            faulty.fail(operation, nth, FAULT);

            EXPECT_NO_THROW(request());

            ASSERT_EQ(faulty.failures_fired(), 1u);
            ++injected;
            const std::vector<std::string> calls = view->since_clear();
            const std::string values_not_read =
                std::string("message: \nThe values of slot_00 could not be read: ") +
                std::strerror(FAULT);
            if (std::find(calls.begin(), calls.end(), values_not_read) != calls.end()) {
                // A step of the values read behind the table that was shown: that one message
                // says whose values and why, and nothing pops up.
                EXPECT_EQ(popups_in(calls), 0u);
                EXPECT_EQ(view->table_values().at(0), "cannot be read");
            } else {
                // Every path involved lies under the working directory.
                expect_reported(calls, root);
            }
            // The remembered-path file is whole: the earlier text, or the new one.
            const std::optional<std::string> now = remembered();
            if (s.remembered_before) {
                EXPECT_TRUE(now == remembered_before || now == saves.string()) << *now;
            } else {
                EXPECT_TRUE(!now || *now == saves.string()) << *now;
            }
            expect_no_temporary_file(root);
            expect_no_temporary_file(saves / "slot_00");

            faulty.clear();
            view->clear();
            request();
            EXPECT_EQ(remembered(), saves.string());
            EXPECT_EQ(view->mode(), "slot table");
            EXPECT_EQ(view->since_clear().back(), "mode: slot table");
            ASSERT_TRUE(main->slot_folder().slot_name_date_status_tuple_list());
            EXPECT_EQ(main->slot_folder().slot_name_date_status_tuple_list()->size(), 2u);
        }
    }
    g_steps_injected += injected;
    std::cout << s.label << ": " << injected << " steps failed in turn" << std::endl;
    EXPECT_GE(injected, 8u);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, DirectoryFaultTest,
                         ::testing::Values(DirectoryScenario{"NothingRememberedYet", false},
                                           DirectoryScenario{"ReplacingARememberedDirectory",
                                                             true}),
                         [](const auto& info) { return info.param.label; });

} // namespace
} // namespace controller_test
