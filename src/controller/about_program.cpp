/*
 * Serves the About box with two jobs for FileWork: a read that ends in opening the box, and a
 * queued setting that ends in a note or a failure report. Each job touches the files first and
 * returns a second function, and only that one speaks to the view or the reporter. What the first
 * part found travels to the second as captured copies, since its locals are gone by then. Both
 * parts use this object, so it has to outlive the jobs it starts.
 */
#include "controller/about_program.h"

#include <exception>

#include "contract/view_interface.h"
#include "controller/failure.h"
#include "controller/file_work.h"
#include "controller/printable_text.h"
#include "controller/reporter.h"
#include "model/file_system_error.h"
#include "model/path_text.h"
#include "model/remembered_file_place.h"
#include "model/remembered_language.h"
#include "model/save_slot_layout.h"
#include "shared/game_specific_constants.h"
#include "shared/program_language.h"
#include "shared/program_version.h"
#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

constexpr const char* LICENCE_NAME = "MIT License";
// Shown to the user by paragraphs(), so it has to match the name the licence file is shipped under
// on each platform.
constexpr const char* LICENCE_FILE =
#ifdef _WIN32
    "LICENSE.txt";
#else
    "LICENSE";
#endif

// A language by its own name ("Deutsch"), or its catalogue's name when the program has none.
std::string language_name(const std::string& language) {
    for (const ProgramLanguage::Language& known : ProgramLanguage::languages()) {
        if (language == known.name) {
            return known.native_name;
        }
    }
    // An unknown name is shown as it was given, so the note still names a language. The empty name
    // does not come this far: keep_language words that case itself.
    return language;
}

} // namespace

AboutProgram::AboutProgram(ViewInterface& view, Reporter& reporter, FileWork& file_work)
    : m_view(view), m_reporter(reporter), m_file_work(file_work) {}

void AboutProgram::show() {
    m_file_work.start_read(
        FileWork::Lane::about,
        translate("AboutProgram", "Looking up where the program keeps its files..."),
        [this](const FileWork::Link&) -> FileWork::Done {
            std::filesystem::path file;
            try {
                file = RememberedFilePlace::file_in_use();
            } catch (const std::exception&) {
                // The working directory cannot be read: the file's name is all
                // there is to say.
                file = path_of_text(PERSIST_PATH_FILENAME);
            }
            // Loaded in the same read as the path, so the box opens once, with both.
            const std::string kept_language = RememberedLanguage::load();
            return
                [this, file, kept_language] { m_view.show_about(paragraphs(file), kept_language); };
        });
}

void AboutProgram::keep_language(const std::string& language) {
    // A setting: written in the order chosen, the newest choice replacing one still waiting.
    m_file_work.queue_setting(
        FileWork::Setting::language, [this, language](const FileWork::Link&) -> FileWork::Done {
            try {
                RememberedLanguage::save(language);
            } catch (const FileSystemError& error) {
                // Turned into a Failure here because the exception ends with this catch block,
                // while the report is made later.
                const Failure failure = Failure::of(error);
                return [this, failure] {
                    m_reporter.note_failure(
                        {translate("AboutProgram", "The language could not be kept:")}, failure);
                };
            }
            return [this, language] {
                // The empty choice needs a sentence of its own, since there is no name to put in
                // for %1.
                m_reporter.note(
                    {language.empty()
                         ? translate("AboutProgram", "From the next start, the program speaks the "
                                                     "system's language.")
                         : fill(translate("AboutProgram",
                                          "From the next start, the program speaks %1."),
                                {language_name(language)})});
            };
        });
}

std::vector<std::string> AboutProgram::paragraphs(const std::filesystem::path& remembered_file) {
    // fill puts its values in by number: in the last paragraph %1 is the save's name, %2 the .orig
    // pattern and %3 the .mod pattern. The path goes through printable because it comes from the
    // file system, unlike the constants.
    return {
        fill(translate("AboutProgram", "Version %1."), {std::string(PROGRAM_VERSION)}),
        fill(translate("AboutProgram",
                       "This program is free software under the %1; its full text is in the file "
                       "%2 that comes with the program."),
             {LICENCE_NAME, LICENCE_FILE}),
        fill(translate("AboutProgram",
                       "The folder of save slots you choose is remembered in the file %1."),
             {printable(text_of_path(remembered_file))}),
        fill(translate("AboutProgram",
                       "The backups are kept beside each %1 in its slot folder: the game's save as "
                       "%2, before the program first writes over it, and every save the program "
                       "writes as %3."),
             {SAVE_FILE_NAME, "progress.DATE.TIME.orig", "progress.DATE.TIME.mod"}),
    };
}
