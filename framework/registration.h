// The binary records a plug-in hands to the host through GetQEVFunctions.
// The host reads them with its own 32-bit layout, so field order and widths
// are a contract; the abi32 build checks every offset below.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// The fixed int32_t base lets a kind be stored in RegistrationEntry::kind without a cast and keeps
// its width the same on both sides.
enum RecordKind : int32_t {
  FunctionKind = 1,
  CommandKind = 2,
  ExportKind = 8,
  ProjectKind = 16,
};

// The type decides what a value pointer leads to: an int32_t, a double, or a char pointer that
// itself points to the text.
enum ValueType : int32_t {
  IntegerValue = 32,
  RealValue = 48,
  TextValue = 4160,
};

// Each arguments[i] is the address of a value, so a text argument is read through a char**. The
// callback writes its answer through result in the width of the declared resultType: 8 bytes for a
// real, 4 for an integer.
typedef void (*FunctionCallback)(int32_t reserved1, int32_t reserved2, int32_t argumentCount,
                                 void** arguments, int32_t host, void* result);
typedef void (*CommandCallback)(int32_t host, const char* path);
typedef void (*ExportCallback)(int32_t host, char** templateOut);
// A project crosses as an untyped pointer: this callback and OpenProjectCallback give it out
// through projectOut, and the edit, save and close callbacks take it back.
typedef int32_t (*NewProjectCallback)(int32_t host, void** projectOut, char** layersOut);
typedef int32_t (*EditProjectCallback)(int32_t host, void* project);
typedef void (*CloseProjectCallback)(int32_t host, void* project);
typedef void (*SaveProjectCallback)(int32_t host, void* project, char** textOut);
typedef void (*OpenProjectCallback)(int32_t host, void** projectOut, const char* text);

// With 4-byte pointers the six fields take 24 bytes without padding. A 64-bit build pads before
// name and descriptor and comes to 40, so the offsets checked below hold only for 32-bit builds.
struct RegistrationEntry {
  int32_t reserved1;
  int32_t reserved2;
  int32_t reserved3;
  const char* name;
  int32_t kind;  // RecordKind
  // Untyped, so kind has to match the descriptor struct it points to; the compiler cannot check
  // the pair.
  const void* descriptor;
};

struct FunctionDescriptor {
  int32_t version;
  int32_t flags;
  const char* name;
  FunctionCallback callback;
  int32_t resultType;  // ValueType
  // This and extraArguments share one 4-byte word, at 20 and 22; widening either would move every
  // field after them.
  int16_t argumentCount;
  // With argumentCount 1 and -1 here, a callback can be handed three arguments, so it must loop
  // over the count it receives.
  int16_t extraArguments;  // 0, or -1 when further arguments may follow
  const char* const* argumentNames;
  const int32_t* argumentTypes;
  int32_t reserved;
  const char* note;
  const char* projectType;
};

struct CommandDescriptor {
  int32_t version;
  const char* menuText;
  int32_t flags;
  int32_t options;
  int32_t reserved1;
  CommandCallback callback;
  int32_t reserved2;
  int32_t reserved3;
};

struct ExportDescriptor {
  int32_t version;
  const char* menuText;
  int32_t flags;
  int32_t options;
  // Sits at 16, while CommandDescriptor has its callback at 20 after an extra reserved field. Both
  // structs are 32 bytes, so their sizes alone would not reveal a mix-up.
  ExportCallback callback;
  int32_t reserved1;
  int32_t reserved2;
  const char* projectType;
};

struct ProjectTypeDescriptor {
  int32_t version;
  const char* projectType;
  int32_t flags;
  NewProjectCallback newProject;
  EditProjectCallback editProject;
  CloseProjectCallback closeProject;
  SaveProjectCallback saveProject;
  OpenProjectCallback openProject;
};

// The one export of every plug-in.
typedef void (*GetQEVFunctionsProc)(int32_t* count, RegistrationEntry*** list);

}  // extern "C"

#if defined(QEV_ABI32)
// Comes first because every figure below assumes 4-byte pointers.
static_assert(sizeof(void*) == 4, "the abi32 build must be compiled with -m32");
static_assert(sizeof(RegistrationEntry) == 24);
static_assert(offsetof(RegistrationEntry, name) == 12);
static_assert(offsetof(RegistrationEntry, kind) == 16);
static_assert(offsetof(RegistrationEntry, descriptor) == 20);

// Ten 4-byte fields plus the two 16-bit ones: 40 + 4 = 44.
static_assert(sizeof(FunctionDescriptor) == 44);
static_assert(offsetof(FunctionDescriptor, flags) == 4);
static_assert(offsetof(FunctionDescriptor, name) == 8);
static_assert(offsetof(FunctionDescriptor, callback) == 12);
static_assert(offsetof(FunctionDescriptor, resultType) == 16);
static_assert(offsetof(FunctionDescriptor, argumentCount) == 20);
static_assert(offsetof(FunctionDescriptor, extraArguments) == 22);
static_assert(offsetof(FunctionDescriptor, argumentNames) == 24);
static_assert(offsetof(FunctionDescriptor, argumentTypes) == 28);
static_assert(offsetof(FunctionDescriptor, reserved) == 32);
static_assert(offsetof(FunctionDescriptor, note) == 36);
static_assert(offsetof(FunctionDescriptor, projectType) == 40);

static_assert(sizeof(CommandDescriptor) == 32);
static_assert(offsetof(CommandDescriptor, menuText) == 4);
static_assert(offsetof(CommandDescriptor, flags) == 8);
static_assert(offsetof(CommandDescriptor, options) == 12);
static_assert(offsetof(CommandDescriptor, reserved1) == 16);
static_assert(offsetof(CommandDescriptor, callback) == 20);
// With callback at 20, this leaves exactly the four bytes at 24 for reserved2.
static_assert(offsetof(CommandDescriptor, reserved3) == 28);

static_assert(sizeof(ExportDescriptor) == 32);
static_assert(offsetof(ExportDescriptor, menuText) == 4);
static_assert(offsetof(ExportDescriptor, flags) == 8);
static_assert(offsetof(ExportDescriptor, options) == 12);
static_assert(offsetof(ExportDescriptor, callback) == 16);
static_assert(offsetof(ExportDescriptor, projectType) == 28);

static_assert(sizeof(ProjectTypeDescriptor) == 32);
static_assert(offsetof(ProjectTypeDescriptor, projectType) == 4);
static_assert(offsetof(ProjectTypeDescriptor, flags) == 8);
static_assert(offsetof(ProjectTypeDescriptor, newProject) == 12);
static_assert(offsetof(ProjectTypeDescriptor, editProject) == 16);
static_assert(offsetof(ProjectTypeDescriptor, closeProject) == 20);
static_assert(offsetof(ProjectTypeDescriptor, saveProject) == 24);
static_assert(offsetof(ProjectTypeDescriptor, openProject) == 28);
#endif

// Marks the one symbol a plug-in exports.
#if defined(_WIN32)
#define QEV_EXPORT extern "C" __declspec(dllexport)
#else
// Default visibility keeps the symbol exported even when the build hides symbols by default, and C
// linkage keeps its name unmangled.
#define QEV_EXPORT extern "C" __attribute__((visibility("default")))
#endif
