#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

// The button image of every restore kind, for the life of the window.
//
// Made at start-up, it checks every image from its file's header alone: a missing or unreadable
// image, or one of another size, throws std::runtime_error naming the file, so the program stops
// before its window shows. The pictures themselves are read when first asked for, by the item
// restore panel, which is built only when a save is first opened. A picture whose header was
// sound but whose pixels cannot be read then is given as an empty picture of the same size, and
// its reason waits in take_problems() for the owner to show.
//
// Each image is drawn at twice its size on the screen and kept at a device pixel ratio of 2, so
// that it takes IMAGE_SIZE logical pixels and Qt scales it down from the larger picture for the
// display's scale (60, 75, 90 or 120 pixels at 1, 1.25, 1.5 or 2): it stays sharp where a
// picture of the logical size would be enlarged and blurred.
class ImageContainer {
public:
    static constexpr int IMAGE_SIZE = 60;
    static constexpr int PIXEL_RATIO = 2;

    ImageContainer();

    // Throws std::out_of_range for a name that is not a restore kind's.
    const QPixmap& get_image(const std::string& image_name);
    // The reasons of the pictures that could not be read since the last call, one text each.
    QStringList take_problems();

    static QString _resolve_path(const QString& image_name);

private:
    static void _check_image(const QString& path);
    QPixmap _read_image(const QString& path);

    // Each restore kind's image file, and its picture once read.
    std::map<std::string, QString> image_paths;
    std::map<std::string, QPixmap> photo_image_dict;
    QStringList problems;
};
