#include "controller/write_report.h"

#include "controller/printable_text.h"
#include "controller/undone_changes.h"
#include "model/path_text.h"
#include "model/save_comparison.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

std::string shown(const std::filesystem::path& path) {
    return printable(text_of_path(path));
}

// One line for each value that changes, indented.
std::vector<std::string> changed_lines(const SaveData& as_read, const SaveData& changed) {
    std::vector<std::string> lines;
    for (const ChangedValue& value : changed_values(as_read, changed)) {
        lines.push_back("  " + describe_change(value));
    }
    return lines;
}

} // namespace

std::string changes_to_write(const SaveData& as_read, const SaveData& changed,
                             const std::filesystem::path& save_file, bool from_slot) {
    const std::string where = shown(from_slot ? save_file.parent_path().filename() : save_file);
    const std::vector<std::string> lines = changed_lines(as_read, changed);
    if (lines.empty()) {
        // Only after a write whose backups could not be pruned: the file holds these values.
        return fill(translate("WriteReport", "The values in %1 stay as they are on disk."),
                    {where});
    }
    std::string text = fill(translate("WriteReport", "These values will change in %1:"), {where});
    for (const std::string& line : lines) {
        text += "\n" + line;
    }
    return text;
}

std::string original_kept_message(const std::string& orig_name) {
    return fill(translate("WriteReport", "original save file renamed to:\n  %1"),
                {printable(orig_name)});
}

std::vector<std::string> written_messages(const SaveWrite& written,
                                          const std::filesystem::path& save_file, bool from_slot,
                                          const std::vector<std::string>& deleted_backups) {
    std::vector<std::string> lines = {
        fill(translate("WriteReport", "modified save data backed up as:\n  %1"),
             {printable(written.mod_name)}),
        fill(translate("WriteReport", "modified save data written as:\n  %1"),
             {shown(save_file.filename())})};
    if (from_slot) {
        for (const std::string& name : deleted_backups) {
            lines.push_back(fill(translate("WriteReport", "auto-deleted: %1"), {printable(name)}));
        }
    }
    lines.push_back(how_to_undo(written, save_file, from_slot));
    return lines;
}

std::string how_to_undo(const SaveWrite& written, const std::filesystem::path& save_file,
                        bool from_slot) {
    const std::string slot = shown(save_file.parent_path().filename());
    const std::string mod = printable(written.mod_name);
    if (from_slot) {
        if (written.orig_name) {
            return fill(translate("WriteReport",
                                  "To undo this write, click \"Backups...\" of %1 in the slot "
                                  "table and restore %2, the game's save it replaced."),
                        {slot, printable(*written.orig_name)});
        }
        if (written.replaced_save_kept_in) {
            return fill(translate("WriteReport",
                                  "To undo this write, click \"Backups...\" of %1 in the slot "
                                  "table and restore %2, the save it replaced; the game's own "
                                  "saves are the %3 backups there."),
                        {slot, printable(*written.replaced_save_kept_in), ".orig"});
        }
        return fill(translate("WriteReport",
                              "To undo this write, click \"Backups...\" of %1 in the slot table "
                              "and restore the backup listed after %2."),
                    {slot, mod});
    }
    const std::string file = shown(save_file.filename());
    const std::optional<std::string>& kept =
        written.orig_name ? written.orig_name : written.replaced_save_kept_in;
    if (kept) {
        return fill(translate("WriteReport", "To undo this write, put %1 back in place of %2; %3 "
                                             "beside it holds what was written."),
                    {printable(*kept), file, mod});
    }
    return fill(translate("WriteReport", "To undo this write, put an older backup beside %1 back "
                                         "in its place; %2 holds what was written."),
                {file, mod});
}

std::optional<std::string> recent_game_save_warning(double age_seconds) {
    if (age_seconds <= -RECENT_GAME_SAVE_SECONDS || age_seconds >= RECENT_GAME_SAVE_SECONDS) {
        return std::nullopt;
    }
    // Within ten minutes either way, so it fits an int.
    const int minutes = static_cast<int>(age_seconds / 60);
    if (minutes < 1) {
        return translate(
            "WriteReport",
            "The game saved this slot less than a minute ago and may still be "
            "running: close it before writing, or its next save will undo the changes");
    }
    return translate("WriteReport",
                     "The game saved this slot %n minute(s) ago and may still be running: close it "
                     "before writing, or its next save will undo the changes",
                     nullptr, minutes);
}
