#pragma once

#include <windows.h>

#include <filesystem>

// Writes what the screen shows in `area`, layered windows included, to a PNG file. False, with
// no file written, when the area is empty, the screen cannot be copied or the file not written.
bool SaveScreenImage(const RECT& area, const std::filesystem::path& file);
