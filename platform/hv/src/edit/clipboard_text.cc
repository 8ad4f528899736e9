#include "edit/clipboard.h"
#include "hv/clipboard.h"

namespace hv::clipboard {

bool PutText(HWND owner, std::wstring_view text) { return WriteText(owner, text); }

}  // namespace hv::clipboard
