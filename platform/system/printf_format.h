// Marks a printf-style function for the compiler's format checks. MinGW
// builds use the C99 printf of their runtime (__USE_MINGW_ANSI_STDIO), so the
// checks there are the GNU ones, not the Microsoft runtime's.
#pragma once

#if defined(__MINGW32__)
#define QEV_PRINTF_FORMAT(string, first) __attribute__((format(gnu_printf, string, first)))
#else
#define QEV_PRINTF_FORMAT(string, first) __attribute__((format(printf, string, first)))
#endif
