#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QVBoxLayout;

// The About box, "about_dialog": the program's name as its heading, then the controller's
// paragraphs (version, licence, where the remembered folder and the backups are kept), each a
// label "about_paragraph" whose text can be selected and copied, and a Close button. Not modal:
// the window goes on answering while it is open, and showing it again brings it to the front
// with the new texts. Below the paragraphs, the choice of language ("about_language"): the
// system's language, then each language the program speaks, by its own name; a choice the
// player makes is handed to on_language_chosen ("" for the system's language), to be kept for
// the next start.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(QWidget* parent, const QString& program_name,
                std::function<void(const std::string&)> on_language_chosen);

    // Replaces the paragraphs and shows the kept language as chosen ("" for the system's), then
    // shows the box and brings it to the front.
    void show_paragraphs(const QStringList& paragraphs, const std::string& kept_language);

private:
    QVBoxLayout* paragraph_layout = nullptr;
    QList<QLabel*> paragraph_labels;
    QComboBox* language_choice = nullptr;
};
