#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The arithmetic and the texts of the documents windows, apart so that tests can call them.
namespace documents {

// `text` as a script string in single quotes, which the page's function receives unchanged.
std::string ScriptString(std::string_view text);

// A call of the page's `function` with one argument, written as a script expression.
std::string PageCall(std::string_view function, std::string_view argument);

// Whether a page may hand `text` to the user's browser: an http or https address.
bool IsWebAddress(std::string_view text);

// The step, 1 to 5, that a window's next document window is placed at; `counter` is the last.
int NextCascadeStep(int counter);

// Where a new document window goes, in device pixels: right of and above the window that opens it,
// by 30 logical pixels for each step, and never above the screen's top.
POINT CascadePosition(POINT opener, int step, float scale);

}  // namespace documents
