#include "gui_specific/image_container.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <stdexcept>

#include "gui_specific/restore_kinds.h"

ImageContainer::ImageContainer() {
    for (const RestoreKind& kind : restore_kinds()) {
        _load_image(kind.request_id, QString::fromStdString(kind.image_file));
    }
}

const QPixmap& ImageContainer::get_image(const std::string& image_name) const {
    const auto found = photo_image_dict.find(image_name);
    if (found == photo_image_dict.end()) {
        throw std::out_of_range("no button image is stored under \"" + image_name + "\"");
    }
    return found->second;
}

// The one place that decides where the images live. The packaged program carries them as
// resources, so it starts from any folder (its menu entry runs it from the home directory);
// the plain build reads images/ under the working directory, so the program finds them when
// started from the project's root.
QString ImageContainer::_resolve_path(const QString& image_name) {
#ifdef BRALLOWICK_PACKAGED
    return QStringLiteral(":/images/") + image_name;
#else
    return QStringLiteral("images/") + image_name;
#endif
}

void ImageContainer::_load_image(const std::string& key_name, const QString& filename) {
    const QString path = _resolve_path(filename);
    QImageReader reader(path);
    // The files are PNG whatever their names say; trust the bytes.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw std::runtime_error("cannot load the button image " +
                                 QFileInfo(path).absoluteFilePath().toStdString() + " (" +
                                 reader.errorString().toStdString() + ")");
    }
    // At the file's own pixel size: no scaling.
    photo_image_dict[key_name] = QPixmap::fromImage(image);
}
