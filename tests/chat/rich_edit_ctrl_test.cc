#include <gmock/gmock.h>
#include <ole2.h>

#include <string>
#include <string_view>
#include <vector>

#include "atl/ref_counted.h"
#include "basalt/data.h"
#include "basalt/handles.h"
#include "basalt/timer.h"
#include "hv/menu.h"
#include "support/gui/clipboard.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "support/ole/inert_object.h"
#include "text_box.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "xvisor/text.h"

namespace {

using chat_richedit::kCancelInsertKey;
using chat_richedit::kInsertOleObject;

// A chat object that only records what its rich edit tells it.
class Object : public test::InertOleObject<IZRRichOleObj, IOVRichBaseObj, IOVRichOleObjSelectExt> {
 public:
  BOOL selected = FALSE;
  // Tests compare this count before and after an action, as other steps may ask for a check too.
  int visibility_checks = 0;
  ATL::CComPtr<IUnknown> host;

  // IOleObject is answered here, so the pointer handed out is the one that a static_cast of this
  // object gives, which the event test compares. As COM requires, the reference is added for the
  // caller. Everything else, a null out included, goes to the base.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out && iid == IID_IOleObject) {
      AddRef();
      *out = static_cast<IOleObject*>(this);
      return S_OK;
    }
    return InertOleObject::QueryInterface(iid, out);
  }
  // IZRRichOleObj
  HRESULT STDMETHODCALLTYPE SetHost(IUnknown* element) override {
    host = element;
    return S_OK;
  }
  LRESULT STDMETHODCALLTYPE ProcessMessage(hv::Message*, BOOL*) override { return 1; }
  HRESULT STDMETHODCALLTYPE GetVisibleRect(RECT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetRectInContainer(RECT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ResetExtent() override { return S_OK; }
  ULONG STDMETHODCALLTYPE GetObjectId() override { return 0; }
  HRESULT STDMETHODCALLTYPE GetToolTip(BSTR*) override { return E_NOTIMPL; }
  // IOVRichBaseObj
  HRESULT STDMETHODCALLTYPE ReleaseResource() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE CheckVisible() override {
    ++visibility_checks;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetMsgId(BSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetMsgId(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetStatus(LONGLONG) override { return S_OK; }
  // IOVRichOleObjSelectExt
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetSelected(BOOL value) override {
    selected = value;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetSelected(BOOL* value) override {
    if (!value) return E_FAIL;
    *value = selected;
    return S_OK;
  }
};

// What GDI draws of `text` in the face, black on white, at the height in pixels.
std::vector<uint32_t> GdiPicture(const std::wstring& face, int height, std::wstring_view text) {
  constexpr int kSide = 160;
  BITMAPINFO info = {};
  // The negative height puts the top row first. With 32 bits a pixel, rows have no padding, so the
  // picture can be read as one run of kSide * kSide values.
  info.bmiHeader = {.biSize = sizeof info.bmiHeader,
                    .biWidth = kSide,
                    .biHeight = -kSide,
                    .biPlanes = 1,
                    .biBitCount = 32,
                    .biCompression = BI_RGB};
  void* bits = nullptr;
  // The order of these locals matters. They are destroyed in reverse, so the font and the bitmap
  // are selected out of the DC before they are deleted, and the DC goes last.
  const basalt::UniqueDC dc(CreateCompatibleDC(nullptr));
  const basalt::UniqueBitmap bitmap(
      CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // A negative lfHeight asks for the height of the characters without the internal leading, which
  // is how a font size in pixels is meant.
  LOGFONTW look = {.lfHeight = -height, .lfWeight = FW_NORMAL, .lfCharSet = DEFAULT_CHARSET};
  wcsncpy_s(look.lfFaceName, face.c_str(), _TRUNCATE);
  const basalt::UniqueFont font(CreateFontIndirectW(&look));
  if (!bits || !font) return {};
  const basalt::ScopedSelection into_bitmap(dc.Get(), bitmap.Get());
  const basalt::ScopedSelection with_font(dc.Get(), font.Get());
  RECT all = {0, 0, kSide, kSide};
  FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TextOutW(dc.Get(), 2, 2, text.data(), static_cast<int>(text.size()));
  // GDI may batch its drawing. Without the flush, the bits read below could lack the text.
  GdiFlush();
  const auto* pixels = static_cast<const uint32_t*>(bits);
  // Copies the pixels while the bitmap still exists, since the bits belong to it.
  return {pixels, pixels + kSide * kSide};
}

void PutTextOnClipboard(const std::wstring& text) {
  // One character more than the text, for the terminator that CF_UNICODETEXT needs. The clipboard
  // takes movable memory.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // Once this succeeds the system owns the memory, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

class ChatRichEditTest : public testing::Test {
 protected:
  void SetUp() override {
    ctrl_ = FindChildChatRichEdit(window_.get(), L"input");
    // A fatal failure in SetUp keeps the test body from running with a null control.
    ASSERT_TRUE(ctrl_);
    edit_ = ctrl_;
  }

  // An end of -1 means the end of the text.
  std::wstring Text() { return ctrl_->GetTextRange(0, -1); }
  // Replaces the selection directly, without keys or focus. Tests that need the keyboard's path
  // use user_.Type instead.
  void Type(const wchar_t* text) { ctrl_->ReplaceSelection(text, false); }

  // The padding leaves the edit 360 - 2 * 16 = 328 wide, the width that the resize test keeps when
  // it makes the edit taller.
  test::TestWindow window_{R"(
      <window size="360 240" layout="column" padding="16" gap="8">
        <chat-rich-edit name="input" height="140"/>
        <button name="other" text="Other"/>
      </window>)"};
  test::Driver user_;
  // This reference keeps the control alive for the raw pointer below. Both go before window_,
  // which is declared first and so destroyed last.
  ATL::CComPtr<IOVRichEditCtrl> edit_;
  COVRichEditCtrl* ctrl_ = nullptr;
};

TEST_F(ChatRichEditTest, HasTheChatsLook) {
  CHARFORMATW format = {.cbSize = sizeof format};
  edit_->Send(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  EXPECT_STREQ(format.szFaceName, L"Microsoft YaHei");
  // In twips, 20 to the point: 210 is 10.5 points, or 14 pixels at 96 DPI.
  EXPECT_EQ(format.yHeight, 210);
  EXPECT_EQ(format.crTextColor, RGB(0, 0, 0));

  PARAFORMAT2 paragraph = {};
  paragraph.cbSize = sizeof paragraph;
  edit_->Send(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
  // Also in twips: 330 is 22 pixels at 96 DPI. Under rule 3 this is a minimum, so a line with a
  // taller object can still grow.
  EXPECT_EQ(paragraph.dyLineSpacing, 330);
  EXPECT_EQ(paragraph.bLineSpacingRule, 3);

  ASSERT_EQ(edit_->SetParaAlignment(PFA_RIGHT), S_OK);
  edit_->Send(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
  EXPECT_EQ(paragraph.wAlignment, PFA_RIGHT);
}

// The rest of the client draws the same face in the installed family that it resolves to.
TEST_F(ChatRichEditTest, DrawsLatinLettersInTheClientsFamily) {
  CHARFORMATW format = {.cbSize = sizeof format};
  edit_->Send(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  const std::wstring face = format.szFaceName;
  const std::wstring family = xvisor::ResolveFontFamily(face);
  // If the face resolved to itself, the pictures below would be equal whatever was drawn.
  ASSERT_NE(family, face);
  // The chat's 210 twips in pixels at 96 and at 144 DPI.
  for (const int height : {14, 21}) {
    // Compared inside EXPECT_TRUE, so that a failure does not print two lists of 25600 pixels.
    EXPECT_TRUE(GdiPicture(face, height, L"Hello, Agenda 42") ==
                GdiPicture(family, height, L"Hello, Agenda 42"))
        << "not drawn as " << testing::PrintToString(family) << " at " << height << " px";
  }
}

// The text services shape the text and draw the glyphs of their face, which GDI's links between
// families do not reach: the face itself must hold the Chinese letters.
TEST_F(ChatRichEditTest, DrawsChineseLetters) {
  // A caret caught in just one of the captures would count as a difference between the letters.
  user_.Click("other");  // No caret.
  Type(L"\u4f60");
  const xvisor::TexturePtr you = user_.Capture(edit_);
  ctrl_->SetSelection({0, -1});
  Type(L"\u597d");
  const xvisor::TexturePtr good = user_.Capture(edit_);
  // The loop below uses the size of one picture to read both.
  ASSERT_EQ(you->size().cx, good->size().cx);
  ASSERT_EQ(you->size().cy, good->size().cy);
  // A face without these letters draws the same box for each, so one differing pixel is enough.
  bool differ = false;
  for (int y = 0; y < you->height() && !differ; ++y)
    for (int x = 0; x < you->width() && !differ; ++x)
      differ = you->PixelAt(x, y) != good->PixelAt(x, y);
  EXPECT_TRUE(differ) << "both drawn as the same box";
}

TEST_F(ChatRichEditTest, CountsALineBreakAsOnePosition) {
  Type(L"ab\r\ncd\r\n你好");
  LONG length = 0;
  ASSERT_EQ(edit_->GetTextLength(&length), S_OK);
  // The string has 10 characters, but each \r\n counts once: 2 + 1 + 2 + 1 + 2 = 8. So "cd" starts
  // at 3, and the end of a range is exclusive.
  EXPECT_EQ(length, 8);
  EXPECT_EQ(ctrl_->GetTextRange(3, 5), L"cd");
  // An end beyond the text is cut to its length.
  EXPECT_EQ(ctrl_->GetTextRange(6, 100), L"你好");
}

TEST_F(ChatRichEditTest, TypesAndSelectsByKeys) {
  // The click gives the edit the focus that the keys need.
  user_.Click(edit_);
  user_.Type(L"hello 你好");
  user_.Press({VK_SHIFT, VK_LEFT});
  user_.Press({VK_SHIFT, VK_LEFT});
  EXPECT_EQ(ctrl_->GetSelectedText(), L"你好");
  user_.Type(L"world");
  EXPECT_EQ(Text(), L"hello world");
}

TEST_F(ChatRichEditTest, OffersTheEditCommandsThatApply) {
  Type(L"some text");
  ctrl_->SetSelection({0, 0});
  // Paste is offered as enabled only with something to paste, so the test puts its own text there
  // first.
  PutTextOnClipboard(L"pasted");
  user_.RightClick(edit_);
  EXPECT_TRUE(user_.Find<IHVMenuItem>("57635"));
  EXPECT_FALSE(user_.Find<IHVMenuItem>("57635")->IsEnabled());  // Cut: nothing selected.
  EXPECT_FALSE(user_.Find<IHVMenuItem>("57634")->IsEnabled());  // Copy
  EXPECT_TRUE(user_.Find<IHVMenuItem>("57637")->IsEnabled());   // Paste
  user_.Click("57642");                                         // Select All
  EXPECT_EQ(ctrl_->GetSelectedText(), L"some text");

  user_.RightClick(edit_);
  user_.Click("57635");  // Cut
  EXPECT_EQ(Text(), L"");
  EXPECT_EQ(test::ClipboardText(), L"some text");
  user_.RightClick(edit_);
  user_.Click("57637");  // Paste
  user_.RunUntilIdle();
  EXPECT_EQ(Text(), L"some text");
  // Empties the edit, so that Select All has nothing to select further down.
  ctrl_->SetSelection({0, -1});
  ctrl_->ReplaceSelection(L"", false);

  edit_->SetReadOnly(true);
  user_.RightClick(edit_);
  // Waits for Copy to show first. Otherwise the checks for missing commands could pass just
  // because the menu was not up yet.
  user_.WaitUntilShown("57634");
  EXPECT_FALSE(user_.IsShown("57635"));
  EXPECT_FALSE(user_.IsShown("57637"));
  EXPECT_FALSE(user_.Find<IHVMenuItem>("57642")->IsEnabled());  // Nothing to select.
  user_.Press(VK_ESCAPE);
  user_.WaitUntilGone("57634");

  edit_->EnableContextMenu(FALSE);
  user_.RightClick(edit_);
  // Gives a menu the chance to open before the test claims that there is none.
  user_.RunUntilIdle();
  EXPECT_FALSE(user_.IsShown("57634"));
}

// Another window holds the clipboard open, as a program that is copying does.
class ClipboardHolder {
 public:
  // The window is never shown. It is there to be the one that has the clipboard open, which makes
  // OpenClipboard fail for other windows, even in the same process.
  ClipboardHolder()
      : window_(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                nullptr)) {
    EXPECT_TRUE(OpenClipboard(window_.Get()));
  }
  ~ClipboardHolder() { Let(); }
  void Let() {
    // The check lets this run twice, from a test and again from the destructor, without closing a
    // clipboard that another window has opened since.
    if (GetOpenClipboardWindow() == window_.Get()) CloseClipboard();
  }

 private:
  // Destroyed after the destructor's body, so the clipboard is closed while its window still
  // exists.
  basalt::UniqueWindow window_;
};

TEST_F(ChatRichEditTest, TriesAPasteAgainWhileTheClipboardIsBusy) {
  // Set up before any paste, so the retry timer runs on this clock.
  const basalt::ManualClock clock;
  PutTextOnClipboard(L"pasted");
  {
    ClipboardHolder holder;
    edit_->TryToPaste();
    // The first try fails at once and is not counted. Two intervals then bring two retries.
    user_.Advance(COVRichEditCtrl::kRetryPasteIntervalMs * 2);
    EXPECT_EQ(COVRichEditCtrl::paste_retries(), 2);
    EXPECT_EQ(Text(), L"");
    holder.Let();
    // The next retry finds the clipboard free, pastes, and sets the count back to 0.
    user_.Advance(COVRichEditCtrl::kRetryPasteIntervalMs);
  }
  EXPECT_EQ(Text(), L"pasted");
  EXPECT_EQ(COVRichEditCtrl::paste_retries(), 0);
  // A timer still running would paste again and give "pastedpasted".
  user_.Advance(COVRichEditCtrl::kRetryPasteIntervalMs * 4);
  EXPECT_EQ(Text(), L"pasted");  // The retry has stopped.

  ClipboardHolder holder;
  edit_->TryToPaste();
  // The clipboard stays busy through the whole limit. The count returns to 0 on giving up just as
  // on success, so only the text tells the two apart.
  user_.Advance(COVRichEditCtrl::kRetryPasteIntervalMs * COVRichEditCtrl::kRetryPasteLimit);
  EXPECT_EQ(COVRichEditCtrl::paste_retries(), 0);  // It gave up after the last try.
  holder.Let();
  user_.Advance(COVRichEditCtrl::kRetryPasteIntervalMs * 4);
  EXPECT_EQ(Text(), L"pasted");
}

TEST_F(ChatRichEditTest, PastesWithControlV) {
  PutTextOnClipboard(L"from the keys");
  user_.Click(edit_);
  user_.Press({VK_CONTROL, 'V'});
  EXPECT_EQ(Text(), L"from the keys");
}

// The keys paste as the menu does: while another program holds the clipboard, they try again.
TEST_F(ChatRichEditTest, ControlVTriesAgainWhileTheClipboardIsBusy) {
  const basalt::ManualClock clock;
  PutTextOnClipboard(L"pasted late");
  // Control+V goes to the focused window, so the edit is clicked before the clipboard is taken.
  user_.Click(edit_);
  {
    ClipboardHolder holder;
    user_.Press({VK_CONTROL, 'V'});
    user_.Advance(COVRichEditCtrl::kRetryPasteIntervalMs);
    EXPECT_EQ(COVRichEditCtrl::paste_retries(), 1);
    EXPECT_EQ(Text(), L"");
    holder.Let();
    user_.Advance(COVRichEditCtrl::kRetryPasteIntervalMs);
  }
  EXPECT_EQ(Text(), L"pasted late");
}

TEST_F(ChatRichEditTest, TakesDropsWhereTheyAreLetGo) {
  // As the system keeps it for the window.
  auto* target = static_cast<IDropTarget*>(GetPropW(edit_->GetHwnd(), L"OleDropTargetInterface"));
  ASSERT_TRUE(target);
  Type(L"abcd");
  POINTL at = {};
  // For a rich edit, wParam takes the point to fill and lParam the character index. The answer is
  // in the window's own coordinates.
  edit_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), 2);
  const RECT screen = edit_->GetScreenRect();
  const RECT in_window = edit_->GetRectInWindow();
  // The difference between the two rectangles is where the window lies on the screen, as drop
  // points are screen coordinates. The small offsets put the point just inside the "c".
  const POINTL point = {screen.left - in_window.left + at.x + 1,
                        screen.top - in_window.top + at.y + 4};
  const std::wstring dropped = L"XY";
  // Three characters: X, Y and the terminator.
  const auto data = chat_test::Offer(
      CF_UNICODETEXT, {reinterpret_cast<const uint8_t*>(dropped.c_str()), 3 * sizeof(wchar_t)});

  // The source allows both. The target must pick copy, or the source might delete its own text as
  // moved.
  DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  ASSERT_EQ(target->DragEnter(data, 0, point, &effect), S_OK);
  EXPECT_EQ(effect, DROPEFFECT_COPY);
  // The effect is passed in as what is allowed and comes back as what was chosen, so it is set
  // anew for each call.
  effect = DROPEFFECT_COPY;
  ASSERT_EQ(target->Drop(data, 0, point, &effect), S_OK);
  EXPECT_EQ(effect, DROPEFFECT_COPY);
  EXPECT_EQ(Text(), L"abXYcd");

  edit_->SetReadOnly(true);
  effect = DROPEFFECT_COPY;
  target->DragEnter(data, 0, point, &effect);
  EXPECT_EQ(effect, DROPEFFECT_NONE);
  target->DragLeave();
  const POINTL outside = {screen.right + 40, screen.bottom + 40};
  effect = DROPEFFECT_COPY;
  target->Drop(data, 0, outside, &effect);
  EXPECT_EQ(effect, DROPEFFECT_NONE);
  EXPECT_EQ(Text(), L"abXYcd");
}

TEST_F(ChatRichEditTest, InsertsObjectsUnlessAListenerCancels) {
  Type(L"ab");
  const auto object = ATL::MakeRef<Object>();
  ASSERT_EQ(edit_->InsertOleObject(object), S_OK);
  // Both sides are compared as IUnknown. The cast says through which of the control's interfaces
  // to get there.
  EXPECT_EQ(object->host, ATL::CComPtr<IUnknown>(static_cast<IOVRichEditCtrl*>(ctrl_)));
  // An object takes one position in the text: "ab" and the object make 3, with the object at index
  // 2.
  EXPECT_EQ(ctrl_->GetTextLength(), 3);
  EXPECT_TRUE(ctrl_->GetOleObjectAt(2));

  struct Canceller : ATL::RefCounted<IHVEventListener> {
    HRESULT OnHVEvent(int, IHVFrame*, IZRData* data) override {
      data->SetBool(kCancelInsertKey, true);
      return S_OK;
    }
    HRESULT OnHVNameEvent(std::string_view, IHVFrame*, IZRData*) override { return S_OK; }
  };
  ATL::QueryAs<IHVEventSupporter>(edit_)->AddListener(kInsertOleObject, ATL::MakeRef<Canceller>());
  // S_FALSE is a success code, so SUCCEEDED does not tell a cancelled insert from a done one.
  // Callers have to compare with S_OK.
  EXPECT_EQ(edit_->InsertOleObject(ATL::MakeRef<Object>()), S_FALSE);
  EXPECT_EQ(ctrl_->GetTextLength(), 3);
}

TEST_F(ChatRichEditTest, TellsObjectsWhetherTheSelectionHoldsThem) {
  const auto first = ATL::MakeRef<Object>();
  const auto second = ATL::MakeRef<Object>();
  Type(L"a");
  edit_->InsertOleObject(first);
  Type(L"b");
  edit_->InsertOleObject(second);
  // The positions are a = 0, first = 1, b = 2 and second = 3. The range 0 to 2 therefore holds
  // only the first object, and 1 to 4 holds both.
  ctrl_->SetSelection({0, 2});
  EXPECT_TRUE(first->selected);
  EXPECT_FALSE(second->selected);
  ctrl_->SetSelection({1, 4});
  EXPECT_TRUE(first->selected);
  EXPECT_TRUE(second->selected);
  // An empty selection right behind the second object holds neither, and must also clear what was
  // set before.
  ctrl_->SetSelection({4, 4});
  EXPECT_FALSE(first->selected);
  EXPECT_FALSE(second->selected);
}

TEST_F(ChatRichEditTest, HitTestsObjectsOnBothHalves) {
  Type(L"ab");
  const auto object = ATL::MakeRef<Object>();
  edit_->InsertOleObject(object);
  Type(L"cd");
  POINTL at = {};
  edit_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), 2);
  // Two points in the same object, near its left edge and further right, where the nearest text
  // position may already be the one after it.
  for (const int dx : {2, 20}) {
    ATL::CComPtr<IZRRichOleObj> found;
    EXPECT_EQ(edit_->HitTestOleObject(at.x + dx, at.y + 8, found.Receive()), S_OK) << dx;
    EXPECT_EQ(found.Get(), static_cast<IZRRichOleObj*>(object.Get())) << dx;
  }
  ATL::CComPtr<IZRRichOleObj> none;
  // Left of the object lies the "b": no hit, and the out pointer stays null.
  EXPECT_NE(edit_->HitTestOleObject(at.x - 12, at.y + 8, none.Receive()), S_OK);
  EXPECT_FALSE(none);
}

// Objects stand on the baseline of their line, which a taller one beside them lowers.
TEST_F(ChatRichEditTest, HitTestsAShortObjectWhereItStandsBesideATallOne) {
  const auto short_one = ATL::MakeRef<Object>();
  const auto tall_one = ATL::MakeRef<Object>();
  // Extents are in hundredths of a millimetre, 2540 to the inch: 1905 / 2540 * 96 = 72.
  tall_one->extent = {1905, 1905};  // 72 pixels.
  edit_->InsertOleObject(short_one);
  edit_->InsertOleObject(tall_one);
  POINTL line = {};
  edit_->Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&line), 0);
  ATL::CComPtr<IZRRichOleObj> found;
  // Near the bottom of the 72 pixel line, where the short object stands. The same x at 8 pixels
  // down is the empty space above it.
  EXPECT_EQ(edit_->HitTestOleObject(line.x + 8, line.y + 64, found.Receive()), S_OK);
  EXPECT_EQ(found.Get(), static_cast<IZRRichOleObj*>(short_one.Get()));
  ATL::CComPtr<IZRRichOleObj> above;
  EXPECT_NE(edit_->HitTestOleObject(line.x + 8, line.y + 8, above.Receive()), S_OK);
  found.Reset();
  EXPECT_EQ(edit_->HitTestOleObject(line.x + 40, line.y + 8, found.Receive()), S_OK);
  EXPECT_EQ(found.Get(), static_cast<IZRRichOleObj*>(tall_one.Get()));
}

TEST_F(ChatRichEditTest, AsksObjectsToCheckTheirVisibilityWhenItScrolls) {
  const auto object = ATL::MakeRef<Object>();
  edit_->InsertOleObject(object);
  // At 22 pixels or more a line, 30 lines need at least 660 pixels in an edit 140 high, so there
  // is something to scroll.
  for (int line = 0; line < 30; ++line) Type(L"line\r");
  POINT top = {};
  // Typing has left the view at the end. From the top, the wheel has room to scroll down.
  edit_->Send(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&top));
  const int before = object->visibility_checks;
  user_.Wheel(edit_, -1);
  user_.RunUntilIdle();  // Once for the moves of a turn.
  EXPECT_GT(object->visibility_checks, before);
}

TEST_F(ChatRichEditTest, AsksObjectsToCheckTheirVisibilityWhenItIsResized) {
  const auto object = ATL::MakeRef<Object>();
  edit_->InsertOleObject(object);
  for (int line = 0; line < 30; ++line) Type(L"line\r");
  // Lets the checks that inserting and typing have caused run first, so that they are not counted
  // as the resize's.
  user_.RunUntilIdle();
  const int before = object->visibility_checks;
  // Taller, the edit shows lines that it did not, and a picture among them must start playing.
  window_.Find<IHVFrame>(L"input")->SetSize({328, 200});
  window_->UpdateLayout();
  user_.RunUntilIdle();
  EXPECT_GT(object->visibility_checks, before);
}

TEST_F(ChatRichEditTest, RaisesObjectEventsOnTheHost) {
  const auto object = ATL::MakeRef<Object>();
  // Only compared as an address. The reference in object keeps what it points to alive.
  IOleObject* raised = nullptr;
  struct Listener : ATL::RefCounted<IHVEventListener> {
    IOleObject** out = nullptr;
    HRESULT OnHVEvent(int, IHVFrame*, IZRData* data) override {
      *out = data->GetInterface<IOleObject>(chat_richedit::kOleObjectKey).Get();
      return S_OK;
    }
    HRESULT OnHVNameEvent(std::string_view, IHVFrame*, IZRData*) override { return S_OK; }
  };
  const auto listener = ATL::MakeRef<Listener>();
  listener->out = &raised;
  ATL::QueryAs<IHVEventSupporter>(edit_)->AddListener(chat_richedit::kOleObjectOpened, listener);
  EXPECT_EQ(RaiseOleObjectEvent(chat_richedit::kOleObjectOpened, object, edit_), S_OK);
  EXPECT_EQ(raised, static_cast<IOleObject*>(object.Get()));
  EXPECT_EQ(RaiseOleObjectEvent(chat_richedit::kOleObjectOpened, nullptr, edit_), E_INVALIDARG);
}

}  // namespace
