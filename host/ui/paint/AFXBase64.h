#pragma once
// Bytes written as base64 (the standard alphabet, with "=" padding): how pictures travel in
// SVG data addresses and to the browser's clipboard.
#include <cstdint>
#include <string>
#include <vector>

std::string AFXBase64Encode(const std::vector<std::uint8_t>& bytes);
