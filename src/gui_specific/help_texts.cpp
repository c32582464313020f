#include "gui_specific/help_texts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace {

// The texts of the directory help, a paragraph at a time; paths and names are arguments.
const char* const HELP_TITLE = QT_TRANSLATE_NOOP(
    "HelpTexts", "Info about selecting the parent directory of the TOTK save slots");
const char* const SLOT_NAMES_PARAGRAPH =
    QT_TRANSLATE_NOOP("HelpTexts", "The parent directory of the TOTK save slots will have "
                                   "subdirectories named: %1, %2, %3, etc");
const char* const HIDDEN_ITEMS_PARAGRAPH = QT_TRANSLATE_NOOP(
    "HelpTexts",
    "You will probably need the ability to \"view hidden items\" in your Windows settings.");
const char* const EXAMPLE_PARAGRAPH =
    QT_TRANSLATE_NOOP("HelpTexts", "The path to the directory might look like: %1");
const char* const OTHER_EXAMPLE_PARAGRAPH =
    QT_TRANSLATE_NOOP("HelpTexts", "Or it might look like: %1");
const char* const DUPLICATE_PARAGRAPH =
    QT_TRANSLATE_NOOP("HelpTexts", "Your emulator might duplicate the parent directory of the "
                                   "TOTK save slots with the first named \"%1\" and the other "
                                   "named \"%2\".");
const char* const TESTED_PATHS_PARAGRAPH =
    QT_TRANSLATE_NOOP("HelpTexts", "In our tests, using this directory worked:\n%1\nbut using "
                                   "this directory did not work:\n%2");
const char* const TIP = QT_TRANSLATE_NOOP("HelpTexts", "The next dialog will ask you to select "
                                                       "the parent directory that contains the "
                                                       "TOTK save slots. %1");
const char* const CHOOSER_TITLE = QT_TRANSLATE_NOOP(
    "HelpTexts", "Select directory that contains the save slots. Example path: %1");
const char* const WARNING_TITLE = QT_TRANSLATE_NOOP("HelpTexts", "WARNING");
const char* const WARNING = QT_TRANSLATE_NOOP(
    "HelpTexts",
    "There is always a risk of data loss when using tools like this. By using this app you are "
    "accepting responsibility for any data loss.\n\nThis app will attempt to:\n- Create a backup "
    "of the current save file\n- Write a new save file\n- Delete older backup files in some cases");

// The header's constants keep the English texts; the window shows the player's language.
enum class Language { english, players };

QString text_in(Language language, const char* source) {
    return language == Language::players ? QCoreApplication::translate("HelpTexts", source)
                                         : QString::fromUtf8(source);
}

QString path_text(const std::string& path) {
    return QString::fromStdString(path);
}

std::string help_title(Language language) {
    return text_in(language, HELP_TITLE).toStdString();
}

std::string help_message(Language language) {
    const QStringList paragraphs = {
        text_in(language, SLOT_NAMES_PARAGRAPH)
            .arg(QStringLiteral("slot_00"), QStringLiteral("slot_01"), QStringLiteral("slot_02")),
        text_in(language, HIDDEN_ITEMS_PARAGRAPH),
        text_in(language, EXAMPLE_PARAGRAPH).arg(path_text(SLOT_LOCATION_EXAMPLE_Y)),
        text_in(language, OTHER_EXAMPLE_PARAGRAPH).arg(path_text(SLOT_LOCATION_EXAMPLE_R)),
        text_in(language, DUPLICATE_PARAGRAPH).arg(QStringLiteral("0"), QStringLiteral("1")),
        text_in(language, TESTED_PATHS_PARAGRAPH)
            .arg(path_text(SHORT_PATH_WORKED), path_text(SHORT_PATH_DIDNT_WORK)),
    };
    return paragraphs.join(QStringLiteral("\n\n")).toStdString();
}

std::string tip(Language language) {
    return text_in(language, TIP).arg(QString::fromStdString(help_message(language))).toStdString();
}

std::string chooser_title(Language language) {
    return text_in(language, CHOOSER_TITLE).arg(path_text(SLOT_LOCATION_EXAMPLE_Y)).toStdString();
}

} // namespace

const std::string SLOT_LOCATION_EXAMPLE_Y =
    R"(C:\Users\YOUR_NAME\AppData\Roaming\EMULATOR_NAME\nand\user\save\MANY_ZEROS\MANY_NUMERS_AND_LETTERS\0100F2C0115B6000)";
const std::string SLOT_LOCATION_EXAMPLE_R =
    R"(C:\Users\YOUR_NAME\AppData\Roaming\EMULATOR_NAME\bis\user\save\MANY_ZEROS_THEN_SMALL_NUMBER\1)";
const std::string SHORT_PATH_WORKED = R"(...\user\save\MANY_ZEROS_THEN_SMALL_NUMBER\1)";
const std::string SHORT_PATH_DIDNT_WORK = R"(...\user\save\MANY_ZEROS_THEN_SMALL_NUMBER\0)";

// After the paths above, which they are made of.
const std::string DIR_SELECT_MESSAGE_TITLE = help_title(Language::english);
const std::string DIR_SELECT_MESSAGE = help_message(Language::english);
const std::string DIR_SELECT_POP_UP = tip(Language::english);
const std::string DIR_SELECT_TITLE = chooser_title(Language::english);
const std::string WRITE_TO_FILE_WARNING_TITLE = WARNING_TITLE;
const std::string WRITE_TO_FILE_WARNING = WARNING;

namespace {

// The button's own text, so that the help names it as the panel shows it.
QString find_button_name() {
    return QCoreApplication::translate("FrameForDirectorySelect", "Find save slots automatically");
}

QString linux_help() {
    const QString data = QStringLiteral("~/.local/share/EMULATOR_NAME");
    const QStringList paragraphs = {
        QCoreApplication::translate(
            "HelpTexts", "On Linux and the Steam Deck, the emulator usually keeps its data in %1, "
                         "or in %2 when it was installed as a Flatpak app.")
            .arg(data, QStringLiteral("~/.var/app/EMULATOR_ID/data/EMULATOR_NAME")),
        QCoreApplication::translate("HelpTexts",
                                    "The path to the directory might then look like: %1")
            .arg(data + QStringLiteral("/nand/user/save/MANY_ZEROS/MANY_NUMBERS_AND_LETTERS/"
                                       "0100F2C0115B6000")),
        QCoreApplication::translate("HelpTexts",
                                    "An emulator that keeps its data on the SD card has it under "
                                    "%1, in the folder of the card.")
            .arg(QStringLiteral("/run/media/YOUR_NAME/")),
        QCoreApplication::translate("HelpTexts",
                                    "Folders whose names begin with a dot, such as %1 and %2, are "
                                    "hidden; the folder chooser of this program shows them.")
            .arg(QStringLiteral(".local"), QStringLiteral(".var")),
        QCoreApplication::translate("HelpTexts",
                                    "The button \"%1\" searches all these places for you.")
            .arg(find_button_name()),
    };
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString windows_help() {
    const QString app_data = QStringLiteral("%APPDATA%");
    const QStringList paragraphs = {
        QCoreApplication::translate("HelpTexts", "On Windows, the emulator keeps its data in the "
                                                 "hidden folder %1, which is %2.")
            .arg(app_data, QStringLiteral(R"(C:\Users\YOUR_NAME\AppData\Roaming)")),
        QCoreApplication::translate("HelpTexts", "To get there, type %1 into the address bar of "
                                                 "the folder chooser and press Enter.")
            .arg(app_data),
        QCoreApplication::translate(
            "HelpTexts",
            "The emulator can also show you the folder: in its list of games, right-click the "
            "game and choose the entry that opens its save data location, then copy the path "
            "from the address bar of the window that opens."),
        QCoreApplication::translate("HelpTexts", "The button \"%1\" searches %2 and %3 for you.")
            .arg(find_button_name(), app_data, QStringLiteral("%LOCALAPPDATA%")),
    };
    return paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

std::string platform_directory_help(HelpPlatform platform) {
    return (platform == HelpPlatform::Windows ? windows_help() : linux_help()).toStdString();
}

std::string platform_directory_help() {
#ifdef Q_OS_WIN
    return platform_directory_help(HelpPlatform::Windows);
#else
    return platform_directory_help(HelpPlatform::Linux);
#endif
}

std::string directory_help_title() {
    return help_title(Language::players);
}

std::string directory_help_text() {
    return help_message(Language::players) + "\n\n" + platform_directory_help();
}

std::string directory_tip_text() {
    return tip(Language::players) + "\n\n" + platform_directory_help();
}

std::string directory_chooser_title() {
    return chooser_title(Language::players);
}

std::string write_warning_title() {
    return text_in(Language::players, WARNING_TITLE).toStdString();
}

std::string write_warning_text() {
    return text_in(Language::players, WARNING).toStdString();
}
