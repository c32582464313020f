#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "controller/window_state.h"
#include "model/save_folder_search.h"

class FileWork;
class Reporter;
class SlotFolder;
class ViewInterface;

// Finding the save slots: a search of the usual places (on a first start by itself, or when
// asked), or of a folder the user chose, run as a read of FileWork's search lane with its stop
// token. Its progress is the strip's line; what it finds fills the directory area, and is
// remembered only once the user confirms it. A find is only noted when a folder was taken into
// use since the search started, or the directory area is not on screen. Only one search runs at a
// time: a new one, or Cancel, drops the one before and all it would have said.
class SaveSearch {
public:
    using Path = std::filesystem::path;

    SaveSearch(ViewInterface& view, Reporter& reporter, FileWork& file_work,
               SlotFolder& slot_folder, const WindowState& state);

    // Searches the usual places and offers what it finds; when they hold nothing, offers to
    // search a folder of the user's choice.
    void find_save_slots() { _start(places(), Purpose::Requested); }
    // At start, when no remembered folder can be used: the window is up, and only the directory
    // area is filled.
    void search_at_start() { _start(places(), Purpose::AtStart); }
    // True from the start of a search until its result has been dealt with, or it was cancelled.
    bool is_searching() const;
    // Drops the search that runs, if any; true when one ran.
    bool cancel();

    // The bounds of the search; tests narrow them.
    SaveFolderSearch::Limits save_folder_search_limits;
    // Where a search looks, asked when it starts; tests keep it inside their own folders.
    std::function<std::vector<Path>()> places = [] { return SaveFolderSearch::usual_places(); };

private:
    enum class Purpose { AtStart, Requested, PortableFolder };
    void _start(const std::vector<Path>& search_places, Purpose purpose);
    void _on_finished(Purpose purpose, const std::vector<Path>& search_places,
                      const SaveFolderSearch::Result& result, const WindowState::Stamp& stamp);
    // What the search found may fill the directory area: no folder was taken into use since it
    // started, and the area is on screen (elsewhere the area names the folder in use).
    bool _may_offer(const WindowState::Stamp& stamp) const;
    // Names what was found without offering it.
    void _note_kept(const std::vector<SaveFolderSearch::Found>& found);
    void _report_cut_short(const SaveFolderSearch::Result& result);
    void _offer_portable_folder_search(const std::vector<Path>& search_places);
    void _found_at_start(const std::vector<SaveFolderSearch::Found>& found);
    void _offer_found(const std::vector<SaveFolderSearch::Found>& found,
                      const WindowState::Stamp& stamp);

    ViewInterface& m_view;
    Reporter& m_reporter;
    FileWork& m_file_work;
    SlotFolder& m_slot_folder;
    const WindowState& m_state;
};
