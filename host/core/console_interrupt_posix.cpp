/*
 * Keeps an interrupt as a flag: the signal handler only sets it, and the session polls or takes it
 * later. Installing and InterruptibleReads register the same handler, differing in whether
 * interrupted calls resume.
 */
#include <signal.h>

#include <csignal>

#include "host/core/console_interrupt.h"

namespace qevhost {
namespace {

// A type that a handler may write without tearing; volatile makes each poll read it afresh.
volatile std::sig_atomic_t requested = 0;
bool installed = false;

extern "C" void RequestInterrupt(int) {
  requested = 1;
}

void Catch(int signal, bool restart) {
  struct sigaction action {};
  action.sa_handler = &RequestInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = restart ? SA_RESTART : 0;
  sigaction(signal, &action, nullptr);
}

void CatchInterrupts(bool restart) {
  Catch(SIGINT, restart);
  Catch(SIGQUIT, restart);
}

}  // namespace

void InstallInterruptHandlers() {
  CatchInterrupts(true);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
  installed = true;
}

bool InterruptRequested() {
  return requested != 0;
}

bool TakeInterrupt() {
  const bool was = requested != 0;
  requested = 0;
  return was;
}

InterruptibleReads::InterruptibleReads() {
  // Without installed handlers the process keeps its own signal actions, here and in the
  // destructor.
  if (installed) CatchInterrupts(false);
}

InterruptibleReads::~InterruptibleReads() {
  if (installed) CatchInterrupts(true);
}

void RestoreSignalDefaultsInChild() {
  struct sigaction original {};
  original.sa_handler = SIG_DFL;
  sigemptyset(&original.sa_mask);
  // Exec resets caught signals to their defaults but keeps ignored ones ignored, so only SIGXFSZ
  // needs this.
  sigaction(SIGXFSZ, &original, nullptr);
}

}  // namespace qevhost
