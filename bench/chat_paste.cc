#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "basalt/handles.h"
#include "bench/figures.h"
#include "bench/harness.h"
#include "ui/inmeeting/im/richedit/clipboard_formats.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"

namespace bench {
namespace {

constexpr int kSamples = 11;
constexpr size_t kBytes = 10 << 20;

bool PutOnClipboard(UINT format, std::span<const uint8_t> bytes) {
  basalt::UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
  if (!memory || !OpenClipboard(nullptr)) return false;
  memcpy(basalt::ScopedGlobalLock(memory.Get()).bytes().data(), bytes.data(), bytes.size());
  EmptyClipboard();
  const bool taken = SetClipboardData(format, memory.Get()) != nullptr;
  if (taken) static_cast<void>(memory.Detach());
  CloseClipboard();
  return taken;
}

// Half blanks and half empty elements, then a picture: nothing that an input shows.
std::string EmptyHtml(size_t bytes) {
  std::wstring fragment(bytes / 2, L' ');
  constexpr std::wstring_view kEmpty = L"<span></span>";
  fragment.reserve(bytes + 40);
  while (fragment.size() < bytes) fragment += kEmpty;
  return chat_clipboard::EncodeHtmlClipboard(fragment + L"<img src=\"file:///C:/p.png\">");
}

}  // namespace

// A paste of 10 MB of HTML that shows nothing, half blanks and half empty elements, with a picture
// after them, into the chat's input, over one of 10 MB of plain text: the system hands the input
// the bytes of either alike, and the client reads no more of the HTML than a full input needs, as
// of the text. The window's thread does nothing else meanwhile, so the paste's time is the
// window's silence.
void MeasureChatPaste() {
  OnMainThread([] {
    const hv::Ref<IHVFrame> window = ShowSkin(R"(
        <window name="root" size="360 120">
          <chat-rich-edit name="input" size="fill" max-length="2000"/>
        </window>)");
    COVRichEditCtrl* const input = FindChildChatRichEdit(window.Get(), L"input");
    const std::string html = EmptyHtml(kBytes);
    const std::wstring text(kBytes / sizeof(wchar_t), L' ');
    const auto paste = [&](UINT format, std::span<const uint8_t> bytes) {
      WaitUntil([&] { return PutOnClipboard(format, bytes); }, "the clipboard");
      input->SetSelection({0, -1});
      input->ReplaceSelection(L"", false);
      return TimeMs([&] {
        input->TryToPaste();
        UpdateWindow(window->GetHwnd());
      });
    };
    ReportInTurn(
        "chat_paste", kSamples,
        [&] {
          return paste(HtmlClipboardFormat(),
                       {reinterpret_cast<const uint8_t*>(html.data()), html.size() + 1});
        },
        [&] {
          return paste(CF_UNICODETEXT, {reinterpret_cast<const uint8_t*>(text.c_str()),
                                        (text.size() + 1) * sizeof(wchar_t)});
        });
    window->FinalDestroy();
  });
}

}  // namespace bench
