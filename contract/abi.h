// The rules every side of the plug-in boundary keeps. The records and services
// in registration.h and services.h are plain C; project_record.h is shared only
// by our own plug-ins, which are built together by one compiler.
//
// Layout
// - The host reads 32-bit records: int32_t integers, 4-byte pointers, natural
//   alignment that leaves no padding (abi32 and win32 builds check every offset).
//   The 64-bit builds keep the field order with 8-byte pointers.
// - Handles (host, layer, parameter) are int32_t, never pointers; 0 means none
//   and every service does nothing for it. -1 and 2147483647 are positions,
//   never parameter handles.
// - Texts are 8-bit, NUL-terminated.
//
// Ownership
// - Records given by GetQEVFunctions stay valid and unchanged while the plug-in
//   is loaded; the host never frees them.
// - Texts a callback hands out through a `char**` (the new project's layers,
//   the saved project text, the export template) are malloc'ed by the plug-in
//   and freed by the host with free().
// - TextValue results of expression functions come from AllocateHostMemory and
//   belong to the host.
// - Everything a plug-in passes to a service (names, texts, node and value
//   arrays) stays the plug-in's; the host copies what it keeps before returning.
// - The index list ChooseItems returns is the host's memory: the plug-in gives
//   it back with FreeHostMemory.
// - The project data pointer belongs to the project type's plug-in: made by its
//   new and open callbacks, destroyed by its close callback. Other plug-ins only
//   read it.
//
// Threads and failures
// - Every callback and service runs on the host's user-interface thread; there
//   are no locks. While a modal dialog is up, YieldToHost gives the host a turn.
// - No C++ exception crosses the boundary: every callback catches all.
#pragma once

// The calling convention of every callback and service. None is fixed, so it
// is the platform's C default; both sides use this one macro.
#ifndef QEV_CALL
#define QEV_CALL
#endif

// Marks the one symbol a plug-in exports.
#if defined(_WIN32)
#define QEV_EXPORT extern "C" __declspec(dllexport)
#else
#define QEV_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// An enumeration stored in an int32_t field, in C and in C++.
#ifdef __cplusplus
#define QEV_ENUM(name) enum name : int32_t
#define QEV_STATIC_ASSERT(condition, why) static_assert(condition, why)
#else
#define QEV_ENUM(name) enum name
#define QEV_STATIC_ASSERT(condition, why) _Static_assert(condition, why)
#endif
