#pragma once

#include <filesystem>
#include <string>
#include <vector>

class FileWork;
class Reporter;
class ViewInterface;

// The About box: the program's version, its licence and where the file of the licence is, where
// the remembered save-slot folder is kept, and where the backups are. Where the remembered
// folder is kept is looked up on a read of its own, since it asks the file system; the box opens
// when that is done. The box offers the choice of language, kept for the next start beside the
// remembered folder's file.
class AboutProgram {
public:
    AboutProgram(ViewInterface& view, Reporter& reporter, FileWork& file_work);

    // Looks up the file in use and the kept language off the window's thread, then shows the box.
    void show();

    // Keeps the language off the window's thread, as a setting ("" follows the system's), then
    // says from when it is spoken, or why it could not be kept.
    void keep_language(const std::string& language);

    // The box's paragraphs, one sentence each, for the remembered folder's file at this path.
    static std::vector<std::string> paragraphs(const std::filesystem::path& remembered_file);

private:
    ViewInterface& m_view;
    Reporter& m_reporter;
    FileWork& m_file_work;
};
