#include "framework/host_service_table.h"

extern "C" __attribute__((visibility("default"))) void* QEVCB_Service(int32_t) { return nullptr; }
