#pragma once

#include <string>
#include <string_view>

// The path of `file` among the meeting window's pictures.
std::wstring MeetingPicture(std::wstring_view file);
