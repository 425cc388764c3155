#include <windows.h>

#include "host/core/console_interrupt.h"

namespace qevhost {
namespace {

volatile LONG requested = 0;

BOOL WINAPI RequestInterrupt(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;  // closing: the default
  InterlockedExchange(&requested, 1);
  return TRUE;
}

}  // namespace

void InstallInterruptHandlers() {
  SetConsoleCtrlHandler(&RequestInterrupt, TRUE);
}

bool InterruptRequested() {
  return InterlockedCompareExchange(&requested, 0, 0) != 0;
}

bool TakeInterrupt() {
  return InterlockedExchange(&requested, 0) != 0;
}

// The console ends a pending read at Ctrl-C by itself.
InterruptibleReads::InterruptibleReads() = default;
InterruptibleReads::~InterruptibleReads() = default;

void RestoreSignalDefaultsInChild() {}

}  // namespace qevhost
