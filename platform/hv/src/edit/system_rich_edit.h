#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/element.h"
#include "edit/drop_target.h"
#include "edit/object_site.h"
#include "edit/text_services_host.h"
#include "hv/system_rich_edit.h"
#include "widgets/scroll_bar.h"
#include "xvisor/text.h"

namespace hv {

// Hosts the system's text services: hands them what the user does and draws them, with the caret,
// over an opaque background.
// Things dropped on it go through the OLE callback, as a paste does.
class SystemRichEdit : public Kind<IHVSystemRichEdit>, private DropReceiver {
 public:
  // IHVSystemRichEdit
  LRESULT Send(UINT message, WPARAM wparam, LPARAM lparam) override;
  ITextServices* GetTextServices() override { return host_ ? host_->services() : nullptr; }
  void SetOleCallback(IRichEditOleCallback* callback) override;
  HRESULT Paste() override;
  void SetReadOnly(bool read_only) override;
  bool IsReadOnly() override { return read_only_; }
  ATL::CComPtr<IOleClientSite> MakeObjectSite() override;
  void SetPlaceholder(std::wstring_view text) override;

  // Element
  void HandleMessage(Message& message) override;
  bool ApplyAttribute(const Attribute& attribute) override;
  bool IsFocusable() const override { return true; }
  bool TakesText() const override { return !read_only_; }
  bool TakesReturn() const override { return TakesText(); }
  std::optional<RECT> InputMethodCaret() override;
  std::optional<LRESULT> ComposeInline(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  HRESULT OnCreate() override;
  void OnDestroy() override;
  void OnBoundsChanged() override;
  void ArrangeChildren() override;
  void PaintContent(xvisor::Canvas& canvas) override;

 private:
  // Where the content lies in the window's client area.
  RECT ClientInWindow() const;
  POINT ToClient(POINT screen_point);
  void SendPointer(UINT message, POINT screen_point);
  // Ctrl with an arrow, which Wine's text services end the process on when they have no window.
  void MoveByWord(bool forward, bool extend);
  void OnNotify(DWORD code, void* data);
  // Repaints the text; until it has been painted, asking again does nothing.
  void InvalidateText();
  bool DrawsCaret() const { return focused_ && !read_only_; }
  // Follows what the text services say of their vertical scrolling.
  void UpdateScrollBar();
  // Takes drops in the window that it now lies in.
  void FollowWindow();
  // Tells the text services where their client area now lies in the window. An element above the
  // edit that moves it within the window, but not within its parent, tells the edit nothing: so
  // it looks again before it draws, hands on the pointer or asks the text services.
  void FollowPlace();
  // Gives the runs of emoji that the text has come to hold the emoji face, which the text
  // services, drawing each run in its own face, would otherwise draw as boxes.
  void BindEmojiFace();
  void HandleInput(Message& message);
  bool LocateObject(IOleClientSite* site, RECT* rect);
  // The object that holds `site`, with its site and object referenced, and its index; or false.
  bool FindObject(IRichEditOle* ole, IOleClientSite* site, REOBJECT* found, LONG* index);
  static int HeightOf(SIZEL extent);  // In device pixels.
  // Of the objects on the line of the object `index`, at `position`.
  int TallestOnLine(IRichEditOle* ole, LONG index, LONG position);
  // Puts `object` in again at its place, so that the text services take its new extent.
  void Relayout(IRichEditOle* ole, REOBJECT object);

  // DropReceiver
  RECT DropArea() override { return read_only_ ? RECT{} : GetScreenRect(); }
  DWORD DropEffect(IDataObject* data, POINT screen_point, DWORD allowed) override;
  DWORD Drop(IDataObject* data, POINT screen_point, DWORD allowed) override;
  void ScrollTo(int position);
  void PaintPlaceholder(xvisor::Canvas& canvas);

  std::unique_ptr<TextServicesHost> host_;
  Held<ScrollBar> scroll_bar_;
  HWND drop_window_ = nullptr;
  std::vector<ATL::CComPtr<ObjectSite>> sites_;
  // Where each object was when they were last walked through, and how many there were.
  struct ObjectPlace {
    LONG position;
    LONG index;
  };
  std::unordered_map<IOleClientSite*, ObjectPlace> object_positions_;
  LONG walked_count_ = -1;
  bool read_only_ = false;
  bool emoji_check_due_ = false;  // The text has changed since the emoji were last bound.
  bool focused_ = false;
  bool pressed_ = false;
  bool repaint_asked_ = false;
  Color background_ = 0xFFFFFFFF;
  xvisor::TextLayout placeholder_;
  Color placeholder_color_ = 0xFF999999;
  int max_length_ = 0;  // Characters; none given leaves the text services' own limit.
};

}  // namespace hv
