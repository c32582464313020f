#include <cstdio>
#include <exception>
#include <memory>

#include "gui_general/safe_application.h"
#include "gui_specific/gui_main.h"
#include "main.h"

int main(int argc, char** argv) {
    SafeApplication application(argc, argv);
    try {
        Main controller([](RequestInterface& listener) -> std::unique_ptr<ViewInterface> {
            return std::make_unique<GUIMain>(listener);
        });
    } catch (const std::exception& error) {
        // Building the window failed (for example a missing image): nothing was opened.
        std::fprintf(stderr, "brallowick-totk could not start: %s\n", error.what());
        return 1;
    }
    return 0;
}
