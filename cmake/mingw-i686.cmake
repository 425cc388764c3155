# Debian's i686 MinGW-w64 cross compilers: the 32-bit Windows DLLs the host
# loads. The posix-threads variant, since the win32 one has no std::thread or
# std::mutex. Programs built here run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(QEV_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${QEV_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QEV_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QEV_MINGW_PREFIX}-windres)
set(CMAKE_DLLTOOL ${QEV_MINGW_PREFIX}-dlltool)
set(QEV_OBJDUMP ${QEV_MINGW_PREFIX}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${QEV_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Tests and programs start through Wine; its prefix lives in the build tree.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
