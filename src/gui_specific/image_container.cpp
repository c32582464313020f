#include "gui_specific/image_container.h"

#include <QCoreApplication>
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
    // The images are PNG files, read by Qt's own PNG reader whatever their names say. Asked to
    // detect the format, the reader would load every image plugin of the system, and its library,
    // to ask it first: a cost at every start, in time and memory.
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        // Shown to the player in the box that says the program could not start.
        throw std::runtime_error(
            QCoreApplication::translate("ImageContainer", "cannot load the button image %1 (%2)")
                .arg(QFileInfo(path).absoluteFilePath(), reader.errorString())
                .toStdString());
    }
    if (image.size() != QSize(IMAGE_SIZE * PIXEL_RATIO, IMAGE_SIZE * PIXEL_RATIO)) {
        // Drawn for another size, it would take another room on the button.
        throw std::runtime_error(
            QCoreApplication::translate("ImageContainer",
                                        "the button image %1 is %2x%3 pixels; it must be %4x%4 "
                                        "pixels")
                .arg(QFileInfo(path).absoluteFilePath(), QString::number(image.width()),
                     QString::number(image.height()), QString::number(IMAGE_SIZE * PIXEL_RATIO))
                .toStdString());
    }
    // The file's own pixels, no scaling here: Qt scales them for the screen when it draws them.
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(PIXEL_RATIO);
    photo_image_dict[key_name] = pixmap;
}
