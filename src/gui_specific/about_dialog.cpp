#include "gui_specific/about_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/program_language.h"

namespace {

// Wide enough for a path under the home folder on one line; a longer one wraps at its spaces,
// or widens the box.
constexpr int TEXT_WIDTH_IN_CHARACTERS = 64;

} // namespace

AboutDialog::AboutDialog(QWidget* parent, const QString& program_name,
                         std::function<void(const std::string&)> on_language_chosen)
    : QDialog(parent) {
    setObjectName(QStringLiteral("about_dialog"));
    setWindowTitle(tr("About %1").arg(program_name));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->setContentsMargins(20, 20, 20, 16);

    auto* heading = new QLabel(program_name, this);
    heading->setObjectName(QStringLiteral("about_heading"));
    heading->setTextFormat(Qt::PlainText);
    QFont heading_font = heading->font();
    heading_font.setBold(true);
    heading_font.setPointSizeF(heading_font.pointSizeF() * 1.3);
    heading->setFont(heading_font);
    layout->addWidget(heading);

    paragraph_layout = new QVBoxLayout;
    paragraph_layout->setSpacing(10);
    layout->addLayout(paragraph_layout);

    auto* language_row = new QHBoxLayout;
    auto* language_label = new QLabel(tr("Language (from the next start):"), this);
    language_choice = new QComboBox(this);
    language_choice->setObjectName(QStringLiteral("about_language"));
    language_choice->addItem(tr("The system's language"), QString());
    for (const ProgramLanguage::Language& language : ProgramLanguage::languages()) {
        language_choice->addItem(QString::fromUtf8(language.native_name),
                                 QString::fromUtf8(language.name));
    }
    language_label->setBuddy(language_choice);
    language_row->addWidget(language_label);
    language_row->addWidget(language_choice);
    language_row->addStretch();
    layout->addLayout(language_row);
    // Only the player's own choices are kept: showing the kept one changes the index silently.
    connect(language_choice, &QComboBox::activated, this,
            [this, on_language_chosen = std::move(on_language_chosen)](int index) {
                on_language_chosen(language_choice->itemData(index).toString().toStdString());
            });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("about_buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
}

void AboutDialog::show_paragraphs(const QStringList& paragraphs, const std::string& kept_language) {
    const int kept = language_choice->findData(QString::fromStdString(kept_language));
    language_choice->setCurrentIndex(kept < 0 ? 0 : kept);
    qDeleteAll(paragraph_labels);
    paragraph_labels.clear();
    for (const QString& text : paragraphs) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("about_paragraph"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('0')) *
                               TEXT_WIDTH_IN_CHARACTERS);
        paragraph_layout->addWidget(label);
        paragraph_labels.append(label);
    }
    adjustSize();
    show();
    raise();
    activateWindow();
}
