#pragma once

// The meeting password dialog, as the models of the join window, the meeting window and the cast
// page describe it. Every description is whole: a missing key is an empty text or false.
namespace contract::password_dialog {

inline constexpr char kVisible[] = "dialog_visible";  // Bool: false closes the dialog.
inline constexpr char kTitle[] = "dialog_title";
inline constexpr char kNegativeText[] = "dialog_negative_text";
inline constexpr char kPositiveText[] = "dialog_positive_text";
inline constexpr char kNegativeEnabled[] = "dialog_negative_enable";  // Bool.
inline constexpr char kPositiveEnabled[] = "dialog_positive_enable";  // Bool.
inline constexpr char kHint[] = "dialog_edittext_hint";
inline constexpr char kError[] = "dialog_err_pwd";
inline constexpr char kErrorVisible[] = "dialog_err_pwd_visible";  // Bool.
// A regular expression: what it matches is removed from the typed text.
inline constexpr char kPattern[] = "pattern";

}  // namespace contract::password_dialog
