// Placeholder until the images are drawn.
#include "gui_specific/image_container.h"

ImageContainer::ImageContainer() {}

const QPixmap& ImageContainer::get_image(const std::string& image_name) const {
    return photo_image_dict.at(image_name);
}

QString ImageContainer::_resolve_path(const QString& image_name) { return "images/" + image_name; }

void ImageContainer::_load_image(const std::string&, const QString&) {}
