#include "gui_specific/image_container.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <stdexcept>
#include <utility>

#include "gui_specific/restore_kinds.h"

namespace {

constexpr int FILE_SIZE = ImageContainer::IMAGE_SIZE * ImageContainer::PIXEL_RATIO;

// The images are PNG files, read by Qt's own PNG reader whatever their names say. Asked to detect
// the format, the reader would load every image plugin of the system, and its library, to ask it
// first: a cost at every start, in time and memory.
void read_as_png(QImageReader& reader) {
    reader.setFormat(QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
}

QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

ImageContainer::ImageContainer() {
    for (const RestoreKind& kind : restore_kinds()) {
        const QString path = _resolve_path(QString::fromStdString(kind.image_file));
        _check_image(path);
        image_paths[kind.request_id] = path;
    }
}

const QPixmap& ImageContainer::get_image(const std::string& image_name) {
    const auto path = image_paths.find(image_name);
    if (path == image_paths.end()) {
        throw std::out_of_range("no button image is stored under \"" + image_name + "\"");
    }
    auto read = photo_image_dict.find(image_name);
    if (read == photo_image_dict.end()) {
        read = photo_image_dict.emplace(image_name, _read_image(path->second)).first;
    }
    return read->second;
}

QStringList ImageContainer::take_problems() {
    return std::exchange(problems, {});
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

void ImageContainer::_check_image(const QString& path) {
    QImageReader reader(path);
    read_as_png(reader);
    // The header alone: its signature and its size.
    const QSize size = reader.canRead() ? reader.size() : QSize();
    if (!size.isValid()) {
        // Shown to the player in the box that says the program could not start.
        throw std::runtime_error(
            QCoreApplication::translate("ImageContainer", "cannot load the button image %1 (%2)")
                .arg(absolute(path), reader.errorString())
                .toStdString());
    }
    if (size != QSize(FILE_SIZE, FILE_SIZE)) {
        // Drawn for another size, it would take another room on the button.
        throw std::runtime_error(
            QCoreApplication::translate("ImageContainer",
                                        "the button image %1 is %2x%3 pixels; it must be %4x%4 "
                                        "pixels")
                .arg(absolute(path), QString::number(size.width()), QString::number(size.height()),
                     QString::number(FILE_SIZE))
                .toStdString());
    }
}

QPixmap ImageContainer::_read_image(const QString& path) {
    QImageReader reader(path);
    read_as_png(reader);
    QImage image = reader.read();
    if (image.size() != QSize(FILE_SIZE, FILE_SIZE)) {
        // The file changed or is damaged past its header: the button keeps its room, empty.
        problems.append(
            QCoreApplication::translate("ImageContainer", "cannot load the button image %1 (%2)")
                .arg(absolute(path), reader.errorString()));
        image = QImage(FILE_SIZE, FILE_SIZE, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    // The file's own pixels, no scaling here: Qt scales them for the screen when it draws them.
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(PIXEL_RATIO);
    return pixmap;
}
