// The binary records a plug-in hands to the host through GetQEVFunctions.
// The host reads them with its own 32-bit layout, so field order and widths
// are a contract (abi.h); the 32-bit builds check every offset below.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "contract/abi.h"

#ifdef __cplusplus
extern "C" {
#endif

// The descriptor of an entry is an untyped pointer, so this number is what tells which descriptor
// struct lies behind it. The two must be set together.
QEV_ENUM(RecordKind){
    FunctionKind = 1,
    CommandKind = 2,
    ExportKind = 8,
    ProjectKind = 16,
};

// These numbers are stored in resultType and argumentTypes and cross the boundary, so changing one
// breaks agreement with a host built on the old value.
QEV_ENUM(ValueType){
    IntegerValue = 32,
    RealValue = 48,
    TextValue = 4160,
};

// Arguments and result are untyped; a callback has to read and write them as the types its
// FunctionDescriptor declares. The count is passed because a function may accept further
// arguments.
typedef void(QEV_CALL* FunctionCallback)(int32_t reserved1, int32_t reserved2,
                                         int32_t argumentCount, void** arguments, int32_t host,
                                         void* result);
typedef void(QEV_CALL* CommandCallback)(int32_t host, const char* path);
typedef void(QEV_CALL* ExportCallback)(int32_t host, char** templateOut);
// New and edit are the only callbacks that return a value; the others return void and can signal
// nothing that way.
typedef int32_t(QEV_CALL* NewProjectCallback)(int32_t host, void** projectOut, char** layersOut);
typedef int32_t(QEV_CALL* EditProjectCallback)(int32_t host, void* project);
typedef void(QEV_CALL* CloseProjectCallback)(int32_t host, void* project);
typedef void(QEV_CALL* SaveProjectCallback)(int32_t host, void* project, char** textOut);
// The counterpart of save: the text comes in read-only, and the project made from it goes out
// through projectOut.
typedef void(QEV_CALL* OpenProjectCallback)(int32_t host, void** projectOut, const char* text);

// Six fields of four bytes make 24 on 32 bits. With 8-byte pointers on a typical 64-bit build,
// name moves to offset 16 and the record grows to 40, so the offsets below hold for 32 bits only.
typedef struct RegistrationEntry {
  int32_t reserved1;
  int32_t reserved2;
  int32_t reserved3;
  const char* name;
  // Held as int32_t because the width of a C enum is up to the compiler.
  int32_t kind;  // RecordKind
  const void* descriptor;
} RegistrationEntry;

typedef struct FunctionDescriptor {
  int32_t version;
  int32_t flags;
  const char* name;
  FunctionCallback callback;
  int32_t resultType;  // ValueType
  // The two 16-bit fields share one four-byte slot, at 20 and 22, which keeps argumentNames at 24.
  // Widening either one shifts everything after it.
  int16_t argumentCount;
  int16_t extraArguments;  // 0, or -1 when further arguments may follow
  // The names and types live outside the record, so these arrays must last as long as the record
  // itself.
  const char* const* argumentNames;
  const int32_t* argumentTypes;
  int32_t reserved;
  const char* note;
  const char* projectType;
} FunctionDescriptor;

// Same size as ExportDescriptor but with its callback at 20 instead of 16, so a record given the
// wrong kind would not be caught by its size.
typedef struct CommandDescriptor {
  int32_t version;
  const char* menuText;
  int32_t flags;
  int32_t options;
  int32_t reserved1;
  CommandCallback callback;
  int32_t reserved2;
  int32_t reserved3;
} CommandDescriptor;

// No reserved field precedes the callback here, unlike in CommandDescriptor; the two reserved
// fields fill 20 and 24 and put projectType at 28.
typedef struct ExportDescriptor {
  int32_t version;
  const char* menuText;
  int32_t flags;
  int32_t options;
  ExportCallback callback;
  int32_t reserved1;
  int32_t reserved2;
  const char* projectType;
} ExportDescriptor;

// The callbacks fill offsets 12 to 28 in the order new, edit, close, save, open. Initialisers that
// go by position must follow it.
typedef struct ProjectTypeDescriptor {
  int32_t version;
  const char* projectType;
  int32_t flags;
  NewProjectCallback newProject;
  EditProjectCallback editProject;
  CloseProjectCallback closeProject;
  SaveProjectCallback saveProject;
  OpenProjectCallback openProject;
} ProjectTypeDescriptor;

// The one export of every plug-in.
typedef void(QEV_CALL* GetQEVFunctionsProc)(int32_t* count, RegistrationEntry*** list);

#ifdef __cplusplus
}  // extern "C"
#endif

#if defined(QEV_ABI32) || (defined(_WIN32) && !defined(_WIN64))
// Comes first so that a build with QEV_ABI32 set but 8-byte pointers is told the cause, ahead of
// the layout failures that follow from it.
QEV_STATIC_ASSERT(sizeof(void*) == 4, "the 32-bit builds must be compiled for 32 bits");
// The size check also catches a field added at the end, which would leave every existing offset
// unchanged.
QEV_STATIC_ASSERT(sizeof(RegistrationEntry) == 24, "record layout");
QEV_STATIC_ASSERT(offsetof(RegistrationEntry, name) == 12, "record layout");
QEV_STATIC_ASSERT(offsetof(RegistrationEntry, kind) == 16, "record layout");
QEV_STATIC_ASSERT(offsetof(RegistrationEntry, descriptor) == 20, "record layout");

// Eleven slots of four bytes, the two 16-bit fields together taking one.
QEV_STATIC_ASSERT(sizeof(FunctionDescriptor) == 44, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, flags) == 4, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, name) == 8, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, callback) == 12, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, resultType) == 16, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, argumentCount) == 20, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, extraArguments) == 22, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, argumentNames) == 24, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, argumentTypes) == 28, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, reserved) == 32, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, note) == 36, "record layout");
QEV_STATIC_ASSERT(offsetof(FunctionDescriptor, projectType) == 40, "record layout");

QEV_STATIC_ASSERT(sizeof(CommandDescriptor) == 32, "record layout");
QEV_STATIC_ASSERT(offsetof(CommandDescriptor, menuText) == 4, "record layout");
QEV_STATIC_ASSERT(offsetof(CommandDescriptor, flags) == 8, "record layout");
QEV_STATIC_ASSERT(offsetof(CommandDescriptor, options) == 12, "record layout");
QEV_STATIC_ASSERT(offsetof(CommandDescriptor, reserved1) == 16, "record layout");
QEV_STATIC_ASSERT(offsetof(CommandDescriptor, callback) == 20, "record layout");
// With callback at 20 and this at 28, reserved2 is held at 24 without a check of its own.
QEV_STATIC_ASSERT(offsetof(CommandDescriptor, reserved3) == 28, "record layout");

QEV_STATIC_ASSERT(sizeof(ExportDescriptor) == 32, "record layout");
QEV_STATIC_ASSERT(offsetof(ExportDescriptor, menuText) == 4, "record layout");
QEV_STATIC_ASSERT(offsetof(ExportDescriptor, flags) == 8, "record layout");
QEV_STATIC_ASSERT(offsetof(ExportDescriptor, options) == 12, "record layout");
QEV_STATIC_ASSERT(offsetof(ExportDescriptor, callback) == 16, "record layout");
// Likewise pins the two reserved fields between the callback and projectType.
QEV_STATIC_ASSERT(offsetof(ExportDescriptor, projectType) == 28, "record layout");

// Eight slots of four bytes: three leading fields and five callbacks.
QEV_STATIC_ASSERT(sizeof(ProjectTypeDescriptor) == 32, "record layout");
QEV_STATIC_ASSERT(offsetof(ProjectTypeDescriptor, projectType) == 4, "record layout");
QEV_STATIC_ASSERT(offsetof(ProjectTypeDescriptor, flags) == 8, "record layout");
QEV_STATIC_ASSERT(offsetof(ProjectTypeDescriptor, newProject) == 12, "record layout");
QEV_STATIC_ASSERT(offsetof(ProjectTypeDescriptor, editProject) == 16, "record layout");
QEV_STATIC_ASSERT(offsetof(ProjectTypeDescriptor, closeProject) == 20, "record layout");
QEV_STATIC_ASSERT(offsetof(ProjectTypeDescriptor, saveProject) == 24, "record layout");
QEV_STATIC_ASSERT(offsetof(ProjectTypeDescriptor, openProject) == 28, "record layout");
#endif
