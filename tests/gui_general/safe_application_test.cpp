#include "gui_general/safe_application.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "gui_general/grid_placement.h"

namespace {

// Collects what is written to the standard error stream (file descriptor 2) while it lives.
class StderrCapture {
public:
    StderrCapture() {
        std::fflush(stderr);
        saved = dup(2);
        std::snprintf(path, sizeof path, "/tmp/stderr_capture_XXXXXX");
        const int fd = mkstemp(path);
        dup2(fd, 2);
        close(fd);
    }
    ~StderrCapture() {
        restore();
        unlink(path);
    }
    std::string text() {
        restore();
        std::ifstream in(path);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

private:
    void restore() {
        if (saved >= 0) {
            std::fflush(stderr);
            dup2(saved, 2);
            close(saved);
            saved = -1;
        }
    }
    int saved = -1;
    char path[64];
};

TEST(SafeApplication, TheApplicationOfTheTestsIsTheSafeOne) {
    EXPECT_NE(qobject_cast<SafeApplication*>(QCoreApplication::instance()), nullptr);
}

TEST(SafeApplication, AnErrorInAHandlerIsWrittenToStandardErrorAndTheWindowGoesOn) {
    QWidget window;
    auto* label = new QLabel("before", &window);
    auto* failing = new QPushButton("fails", &window);
    auto* unknown = new QPushButton("fails oddly", &window);
    auto* working = new QPushButton("works", &window);
    place(label, Placement{0, 0});
    place(failing, Placement{1, 0});
    place(unknown, Placement{2, 0});
    place(working, Placement{3, 0});
    int working_clicks = 0;
    QObject::connect(failing, &QPushButton::clicked, [&] {
        label->setText("half done");
        throw std::runtime_error("the save slot vanished");
    });
    QObject::connect(unknown, &QPushButton::clicked, [] { throw 42; });
    QObject::connect(working, &QPushButton::clicked, [&] { ++working_clicks; });
    window.show();

    StderrCapture capture;
    QTest::mouseClick(failing, Qt::LeftButton);
    QTest::mouseClick(unknown, Qt::LeftButton);
    QTest::mouseClick(working, Qt::LeftButton);
    QTest::mouseClick(failing, Qt::LeftButton);
    QTest::mouseClick(working, Qt::LeftButton);
    const std::string written = capture.text();

    EXPECT_NE(written.find("the save slot vanished"), std::string::npos) << written;
    EXPECT_NE(written.find("unknown error"), std::string::npos) << written;
    EXPECT_EQ(working_clicks, 2);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(label->text(), "half done");
    EXPECT_FALSE(failing->isDown());
}

} // namespace
