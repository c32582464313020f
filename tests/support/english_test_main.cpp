// Tests of the texts a player reads run with the English catalogue installed, as the program
// runs in English: the English plural forms come from it.
#include <QCoreApplication>
#include <gmock/gmock.h>

#include "i18n/program_translators.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    install_program_translators("en");
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
