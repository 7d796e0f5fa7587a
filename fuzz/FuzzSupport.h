#pragma once
// What the fuzz targets share: a scratch folder of the process, a copy of the sample system data, and
// writing an input where the module will read it. No UI driver is installed, so every message box the
// input causes is cancelled.

#include "base/String.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace mvfuzz {

// A fresh folder of this process, removed when it exits.
const std::filesystem::path& Scratch();
// The path as the module spells it: with backslashes.
CString Win(const std::filesystem::path& path);
// Writes the bytes to the file, creating its folder.
void WriteInput(const std::filesystem::path& path, const uint8_t* data, size_t size);
// Makes a copy of the built sample system data the system-data folder, with a home folder beside it (on
// the first call); returns the copy.
const std::filesystem::path& UseSampleSystemData();

} // namespace mvfuzz
