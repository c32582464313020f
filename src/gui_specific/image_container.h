#pragma once

#include <QPixmap>
#include <map>
#include <string>

// Loads the button image of every restore kind once and keeps them for the life of the window. A
// missing or unreadable image throws std::runtime_error naming the file.
class ImageContainer {
public:
    ImageContainer();

    const QPixmap& get_image(const std::string& image_name) const;

    static QString _resolve_path(const QString& image_name);

private:
    void _load_image(const std::string& key_name, const QString& filename);

    std::map<std::string, QPixmap> photo_image_dict;
};
