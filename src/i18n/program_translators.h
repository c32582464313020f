#pragma once

#include <string>

// The catalogues of one language, installed into the running QCoreApplication (which must exist)
// and handed to translate() (shared/translation.h), so that the window, the controller and the
// model all speak it:
// - the English plural forms, always, beneath the others: English and any text a catalogue does
//   not translate read as their English sources, with English plurals;
// - the program's catalogue of the language, carried inside the program;
// - Qt's own texts of the language (qtbase_<language>.qm: Yes, No, Cancel, the file dialog),
//   from the translations folder beside the program, else from Qt's own.
// Called at start, before any other thread asks for a text; called again, it replaces the
// catalogues it installed before.
void install_program_translators(const std::string& language);

// The language of this start (see ProgramLanguage::chosen), from the one asked for on the command
// line, the one kept from the About dialog, and the system's languages.
std::string language_of_this_start(const std::string& asked);
