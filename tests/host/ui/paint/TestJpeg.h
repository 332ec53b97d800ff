#pragma once
// JPEG files made in the tests with libjpeg's encoder, and the places of their markers so that
// tests can damage them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <cstdio>  // before jpeglib.h, which uses FILE and size_t without declaring them
#include <jpeglib.h>

struct TestJpegOptions {
  bool progressive = false;
  // How the file stores its colours; JCS_UNKNOWN leaves libjpeg's choice for the input.
  J_COLOR_SPACE stored = JCS_UNKNOWN;
};

// A JPEG of `width` x `height` pixels from `samples` in rows from the top, one byte per
// component of `input` (JCS_GRAYSCALE, JCS_RGB or JCS_CMYK), at quality 95.
// Requires: samples.size() == width * height * the components of `input`.
std::vector<std::uint8_t> MakeTestJpeg(int width, int height, J_COLOR_SPACE input,
                                       const std::vector<std::uint8_t>& samples, TestJpegOptions options = {});

// A JPEG of `width` x `height` pixels of one colour.
std::vector<std::uint8_t> MakeTestJpeg(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The offset of the `n`th marker FF `code` (from 0) outside the pixel data, or `jpeg.size()`.
std::size_t FindJpegMarker(const std::vector<std::uint8_t>& jpeg, std::uint8_t code, int n = 0);

// The offset of the first marker after the pixel data of the scan whose SOS marker is at `sos`.
std::size_t EndOfJpegScan(const std::vector<std::uint8_t>& jpeg, std::size_t sos);
