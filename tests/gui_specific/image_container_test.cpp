#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui_specific/image_container.h"
#include "shared/restore_kind_list.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Every restore kind's request id and image file.
const std::vector<std::pair<std::string, std::string>>& images() {
    static const std::vector<std::pair<std::string, std::string>> table = [] {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const RestoreKindDescriptor& kind : RESTORE_KIND_LIST) {
            rows.emplace_back(kind.request_id, std::string(kind.image_name) + "_60.png");
        }
        return rows;
    }();
    return table;
}

// Each image keeps its file's 120 pixels and takes 60 logical pixels.
TEST(ImageContainer, LoadsEveryImageAtTwiceItsSizeWithATransparentBackground) {
    ImageContainer container;
    for (const auto& [id, file] : images()) {
        const QPixmap& image = container.get_image(id);
        EXPECT_EQ(image.size(), QSize(120, 120)) << file;
        EXPECT_EQ(image.devicePixelRatio(), 2.0) << file;
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(60, 60)) << file;
        const QImage pixels = image.toImage();
        EXPECT_TRUE(pixels.hasAlphaChannel()) << file;
        EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0) << file << ": the corner is not transparent";
    }
    EXPECT_THROW(container.get_image("no such image"), std::out_of_range);
    EXPECT_TRUE(container.take_problems().isEmpty());
}

// A button's icon of 60 logical pixels is drawn from the large picture at every display scale:
// at 2 pixel for pixel, elsewhere scaled down to the screen's pixels, never enlarged.
TEST(ImageContainer, AButtonIconIsDrawnFromTheLargePictureAtEveryScale) {
    ImageContainer container;
    const QPixmap& image = container.get_image(images().front().first);
    const QIcon icon(image);
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        const QPixmap drawn = icon.pixmap(QSize(60, 60), scale);
        const int pixels = static_cast<int>(60 * scale);
        EXPECT_EQ(drawn.size(), QSize(pixels, pixels)) << scale;
        EXPECT_EQ(drawn.deviceIndependentSize(), QSizeF(60, 60)) << scale;
    }
    EXPECT_EQ(icon.pixmap(QSize(60, 60), 2.0).toImage().convertToFormat(QImage::Format_ARGB32),
              image.toImage().convertToFormat(QImage::Format_ARGB32));
}

#ifdef BRALLOWICK_PACKAGED

// The packaged program carries its images and starts from any folder.
TEST(ImageContainer, LooksOnlyInsideTheProgram) {
    EXPECT_EQ(ImageContainer::_resolve_path("sword_60.png"), ":/images/sword_60.png");
}

TEST(ImageContainer, LoadsEveryImageInAFolderWhoseImagesAreBroken) {
    TempDir temp;
    fs::create_directory(temp.path() / "images");
    for (const auto& [id, file] : images()) {
        std::ofstream(temp.path() / "images" / file) << "not a picture";
    }
    const fs::path original_directory = fs::current_path();
    fs::current_path(temp.path());
    try {
        ImageContainer container;
        for (const auto& [id, file] : images()) {
            EXPECT_EQ(container.get_image(id).size(), QSize(120, 120)) << file;
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    fs::current_path(original_directory);
}

#else

TEST(ImageContainer, LooksInImagesUnderTheWorkingDirectory) {
    EXPECT_EQ(ImageContainer::_resolve_path("sword_60.png"), "images/sword_60.png");
}

// Runs the body in a working directory holding a copy of the images in which one file is
// missing or damaged.
class BrokenImages : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override {
        original_directory = fs::current_path();
        fs::create_directory(temp.path() / "images");
        for (const auto& [id, file] : images()) {
            fs::copy_file(original_directory / "images" / file, temp.path() / "images" / file);
        }
        fs::current_path(temp.path());
    }
    void TearDown() override { fs::current_path(original_directory); }

    std::string expect_failure_naming(const std::string& file) {
        try {
            ImageContainer container;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
            return error.what();
        }
        ADD_FAILURE() << "the images loaded without " << file;
        return {};
    }

    TempDir temp;
    fs::path original_directory;
};

TEST_P(BrokenImages, AMissingImageStopsTheLoadingWithItsName) {
    const std::string file = images()[GetParam()].second;
    fs::remove(temp.path() / "images" / file);
    expect_failure_naming(file);
}

TEST_P(BrokenImages, AnImageThatIsNotAPictureStopsTheLoadingWithItsName) {
    const std::string file = images()[GetParam()].second;
    std::ofstream(temp.path() / "images" / file, std::ios::trunc) << "not a picture";
    expect_failure_naming(file);
}

// A picture drawn for another size, such as the 60-pixel images of older versions, would take a
// quarter of the room on its button.
TEST_P(BrokenImages, AnImageOfAnotherSizeStopsTheLoadingWithItsName) {
    const std::string file = images()[GetParam()].second;
    QImage small(60, 60, QImage::Format_ARGB32);
    small.fill(Qt::transparent);
    ASSERT_TRUE(
        small.save(QString::fromStdU16String((temp.path() / "images" / file).u16string()), "PNG"));
    const std::string message = expect_failure_naming(file);
    EXPECT_NE(message.find("60x60"), std::string::npos) << message;
}

// Only the header is read at start-up; pixels damaged past it are found when the panel asks for
// the picture. Its button keeps its room, empty, and the reason waits to be shown.
TEST_P(BrokenImages, AnImageDamagedPastItsHeaderIsGivenEmptyWithItsReason) {
    const auto& [id, file] = images()[GetParam()];
    const fs::path path = temp.path() / "images" / file;
    fs::resize_file(path, 60);
    ImageContainer container;
    const QPixmap& image = container.get_image(id);
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(60, 60));
    EXPECT_EQ(qAlpha(image.toImage().pixel(60, 60)), 0);
    const QStringList problems = container.take_problems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.front().contains(QString::fromStdString(file)))
        << problems.front().toStdString();
    EXPECT_TRUE(container.take_problems().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EachFile, BrokenImages,
                         ::testing::Range<std::size_t>(0, std::size(RESTORE_KIND_LIST)));

#endif

} // namespace
