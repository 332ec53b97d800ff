#pragma once
// Bytes as the store, the documents and the byte forms hand them around.
#include <cstdint>
#include <vector>

using RZBytes = std::vector<std::uint8_t>;
