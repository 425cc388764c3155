// Turns the raw records a plug-in hands over into the registry's copies,
// checking everything a broken plug-in could get wrong.
#pragma once

#include <string>
#include <vector>

#include "host/loader/registry.h"
#include "platform/system/result.h"

namespace qevhost {

// Decodes `count` entries of `list`; refused, with the reason, at the first
// bad record.
qev::Result<std::vector<Registration>> DecodeRegistrations(const std::string& plugin, int32_t count,
                                                           RegistrationEntry** list);

// The most records a plug-in may hand over; more is taken for garbage.
inline constexpr int32_t MaxRegistrations = 10000;

}  // namespace qevhost
