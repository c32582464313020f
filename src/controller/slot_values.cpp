#include "controller/slot_values.h"

#include <exception>
#include <utility>

#include "controller/file_work.h"
#include "controller/printable_text.h"
#include "controller/reporter.h"
#include "controller/value_format.h"
#include "model/file_system_error.h"
#include "model/save_file_store.h"
#include "model/save_slot_layout.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

// A row's values that are no texts: the cells say what the state is.
SlotRowValues without_texts(SlotRowValues::State state) {
    SlotRowValues values;
    values.state = state;
    return values;
}

} // namespace

SlotValues::Read SlotValues::read(const Path& save_file_abs_path) {
    Read read;
    try {
        const std::optional<SaveFileContents> contents =
            SaveFileStore::read_save_file_if_present(save_file_abs_path);
        if (!contents) {
            // Gone since the table was read.
            read.problem = translate("SlotValues", "the file is missing");
            return read;
        }
        read.values = SaveBackups::values_of(contents->bytes, &read.problem);
    } catch (const FileSystemError& error) {
        read.problem = error.reason();
    } catch (const std::exception& error) {
        read.problem = error.what();
    }
    return read;
}

SlotRowValues SlotValues::shown(const Read& read) {
    if (!read.values) {
        return without_texts(SlotRowValues::State::unreadable);
    }
    const SaveBackups::Values& values = *read.values;
    return SlotRowValues{.state = SlotRowValues::State::read,
                         .hearts =
                             fill("%1 / %2", {format_quarter_value(values.heart_quarters),
                                              format_quarter_value(values.max_heart_quarters)}),
                         .arrows = std::to_string(values.arrows),
                         .rupees = std::to_string(values.rupees)};
}

SlotValues::SlotValues(ViewInterface& view, Reporter& reporter, FileWork& file_work)
    : m_view(view), m_reporter(reporter), m_file_work(file_work) {}

void SlotValues::start_reading(const Path& directory, const std::vector<SlotEntry>& rows) {
    struct Slot {
        std::size_t index;
        std::string name;
        Path save_file;
    };
    std::vector<Slot> slots;
    m_waiting.assign(rows.size(), false);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].has_save_file()) {
            m_waiting[index] = true;
            slots.push_back(Slot{index, rows[index].name,
                                 SaveSlotLayout::save_file_in_slot(directory, rows[index].name)});
        }
    }
    if (slots.empty()) {
        m_file_work.cancel_read(FileWork::Lane::slot_values);
        return;
    }
    m_file_work.start_read(
        FileWork::Lane::slot_values,
        translate("SlotValues", "Reading the values of the save slots..."),
        [this, slots = std::move(slots)](const FileWork::Link& link) -> FileWork::Done {
            for (const Slot& slot : slots) {
                if (!link.wanted()) {
                    return {};
                }
                link.post(
                    [this, index = slot.index, name = slot.name,
                     found = read(slot.save_file)](ViewInterface&) { _fill(index, name, found); });
            }
            return {};
        });
}

void SlotValues::_fill(std::size_t index, const std::string& slot_name, const Read& read) {
    if (index < m_waiting.size()) {
        m_waiting[index] = false;
    }
    m_view.update_slot_values(index, shown(read));
    if (!read.values) {
        m_reporter.note({fill(translate("SlotValues", "The values of %1 could not be read: %2"),
                              {printable(slot_name), printable(read.problem)})});
    }
}

void SlotValues::empty_rows_not_read() {
    if (m_file_work.is_reading(FileWork::Lane::slot_values)) {
        return;
    }
    for (std::size_t index = 0; index < m_waiting.size(); ++index) {
        if (m_waiting[index]) {
            m_waiting[index] = false;
            m_view.update_slot_values(index, without_texts(SlotRowValues::State::not_read));
        }
    }
}
