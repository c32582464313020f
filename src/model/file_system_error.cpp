#include "model/file_system_error.h"

#include <utility>

#include "shared/text_places.h"
#include "shared/translation.h"

namespace {

// Each step's sentence, with the path in %1 and the reason in %2.
struct StepSentence {
    const char* action;
    const char* sentence;
};

constexpr StepSentence STEP_SENTENCES[] = {
    {FileSystemError::COULD_NOT_READ, TRANSLATABLE("FileSystemError", "could not read %1: %2")},
    {FileSystemError::COULD_NOT_WRITE, TRANSLATABLE("FileSystemError", "could not write %1: %2")},
    {FileSystemError::COULD_NOT_COPY, TRANSLATABLE("FileSystemError", "could not copy %1: %2")},
    {FileSystemError::COULD_NOT_FLUSH, TRANSLATABLE("FileSystemError", "could not flush %1: %2")},
    {FileSystemError::COULD_NOT_RENAME, TRANSLATABLE("FileSystemError", "could not rename %1: %2")},
    {FileSystemError::COULD_NOT_REPLACE,
     TRANSLATABLE("FileSystemError", "could not replace %1: %2")},
    {FileSystemError::COULD_NOT_DELETE, TRANSLATABLE("FileSystemError", "could not delete %1: %2")},
    {FileSystemError::COULD_NOT_CREATE_FOLDER,
     TRANSLATABLE("FileSystemError", "could not create the folder %1: %2")},
    {FileSystemError::COULD_NOT_LIST, TRANSLATABLE("FileSystemError", "could not list %1: %2")},
    {FileSystemError::COULD_NOT_EXAMINE,
     TRANSLATABLE("FileSystemError", "could not examine %1: %2")},
    {FileSystemError::COULD_NOT_READ_MODIFICATION_TIME,
     TRANSLATABLE("FileSystemError", "could not read the modification time of %1: %2")},
    {FileSystemError::COULD_NOT_SET_MODIFICATION_TIME,
     TRANSLATABLE("FileSystemError", "could not set the modification time of %1: %2")},
    {FileSystemError::COULD_NOT_READ_PERMISSIONS,
     TRANSLATABLE("FileSystemError", "could not read the permissions of %1: %2")},
    {FileSystemError::COULD_NOT_SET_OWNER,
     TRANSLATABLE("FileSystemError", "could not set the owner of %1: %2")},
    {FileSystemError::COULD_NOT_RESOLVE,
     TRANSLATABLE("FileSystemError", "could not resolve the link %1: %2")},
    {FileSystemError::COULD_NOT_MAKE_ABSOLUTE,
     TRANSLATABLE("FileSystemError", "could not make absolute %1: %2")},
};

// The failure in one sentence: the step, the path and the reason.
std::string sentence_of(const std::string& action, const std::filesystem::path& path,
                        const std::string& reason) {
    for (const StepSentence& step : STEP_SENTENCES) {
        if (action == step.action) {
            return fill(translate("FileSystemError", step.sentence), {path.string(), reason});
        }
    }
    // A step without a sentence of its own is named as it was given.
    return action + " " + path.string() + ": " + reason;
}

} // namespace

FileSystemError::FileSystemError(std::string action, std::filesystem::path path,
                                 std::error_code code)
    : FileSystemError(std::move(action), std::move(path), code, code.message()) {}

FileSystemError::FileSystemError(std::string action, std::filesystem::path path,
                                 std::error_code code, std::string reason)
    : std::runtime_error(sentence_of(action, path, reason)), m_action(std::move(action)),
      m_path(std::move(path)), m_code(code), m_reason(std::move(reason)) {}

std::string FileSystemError::not_a_regular_file_reason() {
    return translate("FileSystemError", "it is not a regular file");
}

std::string FileSystemError::too_large_reason(std::uint64_t size, std::uint64_t limit) {
    return fill(translate("FileSystemError", "the file is %1 bytes, larger than a save can "
                                             "be (at most %2 bytes)"),
                {std::to_string(size), std::to_string(limit)});
}

std::string FileSystemError::read_only_reason() {
    return translate("FileSystemError", "the file is read-only");
}
