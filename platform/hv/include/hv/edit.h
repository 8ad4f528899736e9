#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hv/frame.h"

namespace hv {

// In UTF-16 units; the end is exclusive. An empty one is the caret.
struct Selection {
  int start = 0;
  int end = 0;

  bool operator==(const Selection&) const = default;
};

// As a position given to SetSel.
inline constexpr int kEndOfText = -1;

// What an edit dropped of what the user typed or pasted ("nWhat" of event::kInputRefused).
enum class Refused {
  kCharacter = 1,  // A character that the edit does not take, such as a letter in digits only.
  kLength = 2,     // What went past the limit.
};

}  // namespace hv

// What all edits share. Their events are listed under "Edits" in events.h.
struct IHVEditBase : virtual IHVControl {
  // A different text puts the caret at its end, forgets what could be undone and raises
  // kTextChanged inside the call, unless this edit is raising that event already. The same text
  // changes nothing. In an edit of several lines every line break is stored as "\r".
  virtual void SetText(std::wstring_view text) = 0;
  virtual std::wstring GetText() = 0;
  // The caret goes to `end` and is scrolled into view.
  virtual void SetSel(int start, int end) = 0;
  virtual hv::Selection GetSel() = 0;
  // Limits what the user enters, not what code sets, and raises kInputRefused when it cuts. 0 is no
  // limit.
  virtual void SetMaxLength(int length) = 0;
  virtual int GetMaxLength() = 0;
  // The user can still select and copy.
  virtual void SetReadOnly(bool read_only) = 0;
  // Shown while the text is empty.
  virtual void SetPlaceholder(std::wstring_view text) = 0;
  virtual void SetTextColor(hv::Color color) = 0;
  virtual void SetCaretColor(hv::Color color) = 0;
  virtual void SetFont(IHVFont* font) = 0;
  // A copy: change it and hand it back.
  virtual ATL::CComPtr<IHVFont> GetFont() = 0;
};

// Plain text in one font. <edit>.
struct IHVEdit : virtual IHVEditBase {
  // Masks the text, and keeps it from the clipboard and the input method.
  virtual void SetPassword(bool password) = 0;
  virtual bool IsPassword() = 0;
  // Drops everything else that the user enters, and raises kInputRefused when it does.
  virtual void SetDigitsOnly(bool digits_only) = 0;
  // Enter breaks the line, long lines wrap, and the height follows the text unless it is set.
  virtual void SetMultiLine(bool multi_line) = 0;
  // The lines as they are shown. One that ends at a line break keeps its "\r".
  virtual std::vector<std::wstring> GetLines() = 0;
  // What the input method composes in while this edit has the focus. Until it is set, a font as
  // high as the caret.
  virtual void SetInputMethodFont(const LOGFONTW& font) = 0;
};

// A document of several lines that scrolls. <rich-edit>.
struct IHVRichEdit : virtual IHVEditBase {
  // How far it is scrolled down, in the caller's units. Setting clamps it.
  virtual int GetScrollPos() = 0;
  virtual void SetScrollPos(int position) = 0;
};

ATL_INTERFACE_ID(IHVEditBase, "46128912-17E7-4268-83C9-BF20D8D858BA");
ATL_INTERFACE_ID(IHVEdit, "8C396638-81AF-42CF-AC98-93E00457D256");
ATL_INTERFACE_ID(IHVRichEdit, "74F415C7-E9E3-4DC8-9117-0B4E9174AD63");
