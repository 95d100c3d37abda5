// Two readings of the host.
#pragma once

#include <cstdint>

// The bytes of memory that programs could still get. Throws if the host does not tell.
std::int64_t GetFreeSpace();

// The percentage of this process's file handles that is still free.
int GetFreeSystemResources();
