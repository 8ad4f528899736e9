/*
 * Runs a windowless rich edit control inside a host, against a hidden popup window and real OLE,
 * GDI and clipboard calls. The fixture creates the host anew for each test and records its
 * invalidations and notifications through callbacks. Text is read back through the text services
 * interface, while selection and replacement go in as edit messages.
 */
#include "edit/text_services_host.h"

#include <gtest/gtest.h>
#include <ole2.h>

#include <string>
#include <vector>

#include "atl/ref_counted.h"
#include "basalt/handles.h"

namespace {

constexpr RECT kClient = {0, 0, 240, 80};

class TextServicesHostTest : public testing::Test {
 protected:
  void SetUp() override {
    // SUCCEEDED also accepts S_FALSE, which OleInitialize returns when the thread is already
    // initialised; that call too needs its OleUninitialize.
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    window_.Reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 240, 80, nullptr, nullptr,
                                  nullptr, nullptr));
    host_ = hv::TextServicesHost::Create(
        window_.Get(), kClient, TXTBIT_RICHTEXT | TXTBIT_MULTILINE | TXTBIT_WORDWRAP,
        {.invalidate = [this](const RECT*) { ++invalidated_; },
         .notify = [this](DWORD code, void*) { notices_.push_back(code); }});
    ASSERT_TRUE(host_);
  }
  void TearDown() override {
    // The order matters: the host goes before the window it was created on, and both go before OLE
    // is shut down. The callbacks hold a pointer to the fixture, so the host must not outlive it
    // either.
    host_.reset();
    window_.Reset();
    OleUninitialize();
  }

  // The caller owns the returned BSTR and frees it. A null one stands for empty text, and
  // SysFreeString accepts null.
  std::wstring Text() {
    BSTR text = nullptr;
    host_->services()->TxGetText(&text);
    std::wstring result = text ? text : L"";
    SysFreeString(text);
    return result;
  }

  basalt::UniqueWindow window_;
  std::unique_ptr<hv::TextServicesHost> host_;
  int invalidated_ = 0;
  std::vector<DWORD> notices_;
};

TEST_F(TextServicesHostTest, HoldsAndSelectsText) {
  ASSERT_EQ(host_->services()->TxSetText(L"你好 world\rsecond"), S_OK);
  EXPECT_EQ(Text(), L"你好 world\rsecond");
  // Code page 1200 counts UTF-16 units: 2 for the Chinese characters, 6 for " world", 1 for the
  // break and 6 for "second" make 15.
  GETTEXTLENGTHEX length = {GTL_NUMCHARS | GTL_PRECISE, 1200};
  EXPECT_EQ(host_->Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length)), 15);
  CHARRANGE range = {0, 2};
  host_->Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  // EM_GETSELTEXT is told no buffer size, so the array must hold the whole selection and its
  // terminator, here 3 of 16 units.
  wchar_t selected[16] = {};
  EXPECT_EQ(host_->Send(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(selected)), 2);
  EXPECT_STREQ(selected, L"你好");
  host_->Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"Hi"));
  EXPECT_EQ(Text(), L"Hi world\rsecond");
  EXPECT_GT(invalidated_, 0);
  ATL::CComPtr<IRichEditOle> ole;
  EXPECT_TRUE(host_->Send(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(ole.Receive())));
  EXPECT_TRUE(ole);
}

TEST_F(TextServicesHostTest, DrawsIntoADibSection) {
  host_->services()->TxSetText(L"Draw me 画");
  BITMAPINFO info = {};
  // The negative height puts the top row first. At 32 bits a row needs no padding, so the bitmap
  // can be walked as one array of 240 * 80 pixels.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 240, -80, 1, 32, BI_RGB};
  void* bits = nullptr;
  basalt::UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  ASSERT_TRUE(bitmap);
  auto* pixels = static_cast<uint32_t*>(bits);
  std::fill(pixels, pixels + 240 * 80, 0xFFFFFFFFu);
  basalt::UniqueDC dc(CreateCompatibleDC(nullptr));
  {
    basalt::ScopedSelection selected(dc.Get(), bitmap.Get());
    host_->Draw(dc.Get(), kClient);
    // GDI may batch its drawing, so it must be flushed before the pixels are read directly.
    GdiFlush();
  }
  // The mask drops the high byte, so just a change of colour away from white counts as ink.
  const auto inked = std::count_if(pixels, pixels + 240 * 80,
                                   [](uint32_t pixel) { return (pixel & 0xFFFFFF) != 0xFFFFFF; });
  EXPECT_GT(inked, 50);
}

// Counts the questions before a paste and answers as the chat's callback does.
class AcceptingCallback : public ATL::RefCounted<IRichEditOleCallback> {
 public:
  int asked = 0;
  HRESULT STDMETHODCALLTYPE GetNewStorage(LPSTORAGE*) noexcept override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetInPlaceContext(LPOLEINPLACEFRAME*, LPOLEINPLACEUIWINDOW*,
                                              LPOLEINPLACEFRAMEINFO) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ShowContainerUI(BOOL) noexcept override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryInsertObject(LPCLSID, LPSTORAGE, LONG) noexcept override {
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DeleteObject(LPOLEOBJECT) noexcept override { return S_OK; }
  HRESULT STDMETHODCALLTYPE QueryAcceptData(LPDATAOBJECT, CLIPFORMAT*, DWORD, BOOL really,
                                            HGLOBAL) noexcept override {
    // The question can also come as a mere enquiry, with `really` false, and that must not be
    // counted as a paste.
    if (really) ++asked;
    return E_FAIL;  // It inserted the data itself.
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClipboardData(CHARRANGE*, DWORD, LPDATAOBJECT*) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetDragDropEffect(BOOL, DWORD, LPDWORD) noexcept override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetContextMenu(WORD, LPOLEOBJECT, CHARRANGE*,
                                           HMENU*) noexcept override {
    return E_NOTIMPL;
  }
};

TEST_F(TextServicesHostTest, AsksTheCallbackOnceBeforeAPaste) {
  const wchar_t text[] = L"pasted";
  ASSERT_TRUE(OpenClipboard(window_.Get()));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
  memcpy(GlobalLock(memory), text, sizeof text);
  GlobalUnlock(memory);
  // On success the system owns the memory, so it is not freed here. Clipboard memory has to be
  // movable, and the size above includes the terminator that CF_UNICODETEXT needs.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();

  const ATL::CComPtr<AcceptingCallback> callback = ATL::MakeRef<AcceptingCallback>();
  host_->SetOleCallback(callback);
  host_->Paste();
  EXPECT_EQ(callback->asked, 1);
  EXPECT_EQ(Text(), L"");  // The callback refused the text services' own import.
}

}  // namespace
