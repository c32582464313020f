# Running this build's Windows programs on the build machine, under Wine: tests (CTest and the
# discovery of GoogleTest cases run them through CMAKE_CROSSCOMPILING_EMULATOR) and the start-up
# checks. The runner, <build>/run-under-wine.sh, keeps a Wine prefix of its own in the build
# folder and finds the Qt and MinGW DLLs where they lie, so nothing is copied beside the tests.
find_program(BRALLOWICK_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
get_filename_component(BRALLOWICK_WINE_DIR ${BRALLOWICK_WINE} DIRECTORY)
set(BRALLOWICK_QT_WINDOWS_PREFIX ${QT_TOOLCHAIN_RELOCATABLE_INSTALL_PREFIX})
if(NOT BRALLOWICK_QT_WINDOWS_PREFIX)
    message(FATAL_ERROR "Configure the Windows build with Qt's toolchain file (scripts/build-windows.sh)")
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE BRALLOWICK_MINGW_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(BRALLOWICK_MINGW_GCC_DLL_DIR ${BRALLOWICK_MINGW_LIBSTDCXX} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
    OUTPUT_VARIABLE BRALLOWICK_MINGW_WINPTHREAD OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(BRALLOWICK_MINGW_RUNTIME_DLL_DIR ${BRALLOWICK_MINGW_WINPTHREAD} DIRECTORY)
set(BRALLOWICK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${PROJECT_SOURCE_DIR}/tests/windows/run_under_wine.sh.in
    ${CMAKE_BINARY_DIR}/run-under-wine.sh @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/run-under-wine.sh)
