/*
 * Fills the caller's storage with one command descriptor and a registration entry that refers to
 * it, then passes the list of that single entry out through count and list.
 */
#include "postproc/pipeline/command_registration.h"

#include "framework/registration_list.h"

namespace qev::postproc {

void RegisterCommand(CommandRegistration& storage, const char* menuText, CommandCallback callback,
                     int32_t* count, RegistrationEntry*** list) {
  storage.descriptor = {
      kCommandVersion, menuText, kCommandFlags, kCommandOptions, 0, callback, 0, 0};
  RegistrationList builder(count, storage.entries, 1);
  FillEntry(storage.entry, menuText, CommandKind, &storage.descriptor);
  builder.Append(&storage.entry);
  builder.Finish(list);
}

}  // namespace qev::postproc
