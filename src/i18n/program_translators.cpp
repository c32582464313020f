#include "i18n/program_translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <utility>
#include <vector>

#include "model/remembered_language.h"
#include "shared/program_language.h"
#include "shared/translation.h"

namespace {

std::string qt_translate(const char* context, const char* source, const char* disambiguation,
                         int n) {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

// The catalogues installed last, while their application object lives.
QList<QPointer<QTranslator>> installed_catalogues;

// Loads one catalogue and installs it above the ones installed before; false when missing.
bool install_catalogue(const QString& name, const QStringList& folders) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            installed_catalogues.append(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

// Takes out the catalogues of an earlier language, so that only the new one speaks.
void remove_catalogues() {
    for (const QPointer<QTranslator>& translator : std::as_const(installed_catalogues)) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed_catalogues.clear();
}

} // namespace

void install_program_translators(const std::string& language) {
    remove_catalogues();
    // Installed last is asked first: the English plurals go in first.
    install_catalogue(QStringLiteral("brallowick_en"), {QStringLiteral(":/i18n")});
    if (language != "en") {
        const QString name = QString::fromStdString(language);
        install_catalogue(QStringLiteral("brallowick_") + name, {QStringLiteral(":/i18n")});
        const QStringList qt_folders = {QCoreApplication::applicationDirPath() +
                                            QStringLiteral("/translations"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
        install_catalogue(QStringLiteral("qtbase_") + name, qt_folders);
    }
    install_translator(&qt_translate);
}

std::string language_of_this_start(const std::string& asked) {
    std::vector<std::string> system_languages;
    for (const QString& name : QLocale::system().uiLanguages()) {
        system_languages.push_back(name.toStdString());
    }
    return ProgramLanguage::chosen(asked, RememberedLanguage::load(), system_languages);
}
