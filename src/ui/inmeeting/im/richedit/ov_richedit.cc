/*
 * Wraps a system rich edit as the chat's text control, mostly by sending it messages. Create sets
 * the look and connects the handlers; from then on, keys, clicks and cursor messages pass through
 * one listener that pastes, opens the menu, or hands them to the embedded object or link they fall
 * on. Objects enter through InsertOleObject, which also keeps objects_ and object_count_, the list
 * that is asked about visibility after the view moves. A text position is a character index, and
 * an object takes up one. Points in messages are in screen coordinates, while hit tests work in
 * client coordinates.
 */
#include "ui/inmeeting/im/richedit/ov_richedit.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "atl/automation.h"
#include "basalt/data.h"
#include "basalt/i18n.h"
#include "hv/dpi.h"
#include "hv/events.h"
#include "hv/factory.h"
#include "hv/message.h"
#include "hv/window.h"
#include "ui/inmeeting/im/richedit/rich_pic_obj.h"
#include "uikit/element/object_map.h"
#include "util/log.h"

REGISTER_CLASS(COVRichEditCtrl, COVRichEditCtrl::kClassId);

namespace {

constexpr DWORD kLookMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED |
                            CFM_LINK | CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET | CFM_CHARSET;
constexpr wchar_t kFace[] = L"Microsoft YaHei";
// In twentieths of a point: 210 is 10.5 points.
constexpr LONG kFontTwips = 210;
constexpr wchar_t kMenuStyle[] = L"whiteBkgMenu";
constexpr int kLogicalDpi = 96;
// From the top of a line to halfway down it, where a click on its word would land.
constexpr int kCaretDepth = 8;
// From the top of a line to its foot, where nothing follows it.
constexpr int kLineDepth = 20;

// Shared by all rich edits: a retry that starts while another runs carries on its count.
int paste_retry_count = 0;

// A line of the log as the rich edit has always written them.
template <typename Value>
std::wstring FormatLine(const wchar_t* format, Value value) {
  // The value must suit the conversion in the format, since swprintf does not check its type.
  wchar_t line[160];
  swprintf(line, std::size(line), format, value);
  return line;
}

// A range with no more blanks than this is asked for its objects position by position.
constexpr std::ptrdiff_t kFewCandidates = 64;

// The objects of the text, by index, with their positions.
std::vector<REOBJECT> ObjectsOf(IRichEditOle* ole) {
  // The objects returned hold a reference each, which the caller gives back with ReleaseAll.
  // Entries without an object pointer are left out, so ReleaseAll need not test for null.
  std::vector<REOBJECT> objects;
  if (!ole) return objects;
  const LONG count = ole->GetObjectCount();
  for (LONG index = 0; index < count; ++index) {
    REOBJECT object = {.cbStruct = sizeof(REOBJECT)};
    if (SUCCEEDED(ole->GetObject(index, &object, REO_GETOBJ_POLEOBJ)) && object.poleobj)
      objects.push_back(object);
  }
  return objects;
}

void ReleaseAll(std::vector<REOBJECT>& objects) {
  for (REOBJECT& object : objects) object.poleobj->Release();
}

// Where an object lies in the client area, as its site says.
bool ObjectRectOf(IOleObject* object, RECT* rect) {
  ATL::CComPtr<IOleClientSite> site;
  if (FAILED(object->GetClientSite(site.Receive())) || !site) return false;
  // The frame, the document window and the clip rectangle are received because the call demands
  // them; the position rectangle alone is used.
  const auto in_place = ATL::QueryAs<IOleInPlaceSite>(site);
  ATL::CComPtr<IOleInPlaceFrame> frame;
  ATL::CComPtr<IOleInPlaceUIWindow> document;
  RECT clip = {};
  OLEINPLACEFRAMEINFO info = {.cb = sizeof info};
  return in_place && SUCCEEDED(in_place->GetWindowContext(frame.Receive(), document.Receive(), rect,
                                                          &clip, &info));
}

}  // namespace

COVRichEditCtrl::COVRichEditCtrl() = default;

int COVRichEditCtrl::paste_retries() { return paste_retry_count; }

HRESULT COVRichEditCtrl::Create(IHVElement* parent, IZRData* attributes) {
  const HRESULT created = CustomSystemRichEdit::Create(parent, attributes);
  // A control without text services could not answer the messages sent below, so that counts as a
  // failure even if the base class succeeded.
  if (FAILED(created) || !GetTextServices()) return FAILED(created) ? created : E_FAIL;
  ApplyLook();

  rich_ole_ = ATL::MakeObject<COVRichOle>();
  rich_ole_->SetRichEditCtrl(this);

  IHVElement* inner = GetInnerFrame();
  // The right click has its own handler; what the keys, the left button and the cursor do goes
  // through the listener below.
  messages_.AddMessageHandler(inner, hv::MessageId::kRightClick, &COVRichEditCtrl::OnRightClick);
  // An element has one listener before it.
  messages_.AddPreListener(inner, [this](hv::Message& message) {
    // These run in turn for the same message, even after one has marked it handled; they sort out
    // what concerns them by message id and, for the reading keys, by the read-only state.
    OnPasteKey(message);
    ForwardToObject(message);
    OnReadingKey(message);
    OnReadingKeyUp(message);
  });
  events_.AddEventHandler(this, hv::event::kRichEditNotify, &COVRichEditCtrl::OnNotify);
  events_.AddEventHandler(this, hv::event::kRichEditScrolled, &COVRichEditCtrl::OnViewChanged);
  events_.AddEventHandler(this, hv::event::kRichEditResized, &COVRichEditCtrl::OnViewChanged);
  // The scroll bar is optional: without it the two events above still report a changed view.
  if (IHVFrame* bar = FindChild(L"re_vscroll"))
    events_.AddEventHandler(bar, hv::event::kScrollBarMoved, &COVRichEditCtrl::OnViewChanged);

  SetOleCallback(rich_ole_);
  return S_OK;
}

void COVRichEditCtrl::FinalDestroy() {
  // The handlers go first, so that no message reaches a control that is half taken down. The
  // callback object is reference counted and may outlive this control, so it is told to forget it.
  // The base class comes last, when nothing here needs it any more.
  messages_.Clear();
  link_finder_ = nullptr;
  if (rich_ole_) rich_ole_->SetRichEditCtrl(nullptr);
  timer_.EraseAll();
  objects_.clear();
  menu_.Reset();
  CustomSystemRichEdit::FinalDestroy();
}

void COVRichEditCtrl::ApplyLook() {
  CHARFORMATW format = {.cbSize = sizeof format};
  // Read first, so that the fields not set below keep their defaults.
  Send(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  format.dwMask |= kLookMask;
  // With its mask bit set, a cleared effect is switched off rather than left alone. Automatic
  // colour has to go too, or the text colour set below would be ignored.
  format.dwEffects &= ~(CFE_AUTOCOLOR | CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT |
                        CFE_PROTECTED | CFE_LINK);
  wcscpy_s(format.szFaceName, kFace);
  format.bCharSet = DEFAULT_CHARSET;
  format.crTextColor = RGB(0, 0, 0);
  // Without the adaptation the size is scaled against the real resolution, so that the text keeps
  // its height in pixels: at 192 dpi, 210 * 96 / 192 = 105 twips.
  format.yHeight = Util::HV::DPI::GetDPIAdaptFlag()
                       ? kFontTwips
                       : MulDiv(kFontTwips, kLogicalDpi, Util::HV::DPI::GetRealDPIX());
  format.yOffset = 0;
  Send(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  // The default format does not reach the insertion point by itself, so the selection gets the
  // same format.
  Send(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));

  Send(EM_SETLANGOPTIONS, 0, IMF_DUALFONT | IMF_AUTOFONTSIZEADJUST);

  PARAFORMAT2 paragraph = {};
  paragraph.cbSize = sizeof paragraph;
  // The mask confines the change to alignment and line spacing; the zeros in the rest of the
  // structure are not applied.
  paragraph.dwMask = PFM_ALIGNMENT | PFM_LINESPACING;
  paragraph.wAlignment = PFA_LEFT;
  paragraph.dyLineSpacing = kLineSpacingTwips;
  paragraph.bLineSpacingRule = kLineSpacingAtLeast;
  Send(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
}

ATL::CComPtr<IRichEditOle> COVRichEditCtrl::RichEditOle() {
  // The message adds a reference to the interface, which the smart pointer takes over and drops.
  // The result is null if the control gives none, and callers test for that.
  ATL::CComPtr<IRichEditOle> ole;
  Send(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(ole.Receive()));
  return ole;
}

// IOVRichEditCtrl

HRESULT COVRichEditCtrl::SetParaAlignment(WORD alignment) {
  PARAFORMAT2 paragraph = {};
  paragraph.cbSize = sizeof paragraph;
  Send(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
  // Narrowed after the read, which fills the mask with the properties it found; otherwise these
  // would be written back over all the selected paragraphs.
  paragraph.dwMask = PFM_ALIGNMENT;
  paragraph.wAlignment = alignment;
  Send(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
  return S_OK;
}

HRESULT COVRichEditCtrl::GetTextLength(LONG* length) {
  if (!length) return E_POINTER;
  *length = GetTextLength();
  return S_OK;
}

// Disabling does not silence the right click: OpenMenuAt then sends the point to the owner as an
// event.
HRESULT COVRichEditCtrl::EnableContextMenu(BOOL enabled) {
  context_menu_enabled_ = enabled != FALSE;
  return S_OK;
}

void COVRichEditCtrl::OnRightClick(hv::Message& message) { OpenMenuAt(message.point); }

// Both the mouse and the menu key arrive here, with a point in screen coordinates.
void COVRichEditCtrl::OpenMenuAt(POINT screen) {
  if (!GetHwnd()) return;
  if (context_menu_enabled_) {
    ShowContextMenu(screen.x, screen.y);
    return;
  }
  // The owner has a menu of its own.
  const ATL::CComPtr<IZRData> data = Util::Data::CreateZRData();
  data->SetInt(chat_richedit::kPointXKey, screen.x);
  data->SetInt(chat_richedit::kPointYKey, screen.y);
  FireEvent(chat_richedit::kRightButton, data);
}

// Ctrl+V and Shift+Insert paste as the menu does, with the retry of a busy clipboard.
void COVRichEditCtrl::OnPasteKey(hv::Message& message) {
  if (message.id != hv::MessageId::kKeyDown) return;
  // The state is a signed value whose top bit means that the key is down, hence the test for a
  // negative number.
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  if ((control && message.key == 'V') || (shift && message.key == VK_INSERT)) {
    TryToPaste();
    // Handled whether or not the paste succeeded: if the clipboard was busy, the timer goes on
    // with it.
    message.handled = true;
  }
}

// F10 comes as a key of the system.
void COVRichEditCtrl::OnReadingKey(hv::Message& message) {
  const bool key =
      message.id == hv::MessageId::kKeyDown || message.id == hv::MessageId::kSysKeyDown;
  // These keys serve reading. In an editable control they keep their usual meaning, such as a new
  // line for Enter.
  if (!key || !IsReadOnly() || !GetHwnd()) return;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  if (message.key == VK_APPS || (message.key == VK_F10 && shift)) {
    // At the foot of the caret's line, still on it, so that the menu does not cover it.
    POINT screen = CaretLineFoot();
    ClientToScreen(GetHwnd(), &screen);
    OpenMenuAt(screen);
    message.handled = true;
  } else if (message.id == hv::MessageId::kKeyDown &&
             (message.key == VK_RETURN || message.key == VK_SPACE)) {
    // Enter and Space are taken only if there was an object to press; otherwise they pass on.
    if (PressObjectBesideCaret()) message.handled = true;
  }
}

// Once the key that moved the caret is up: a key going down takes every tip away.
void COVRichEditCtrl::OnReadingKeyUp(hv::Message& message) {
  if (message.id != hv::MessageId::kKeyUp || !IsReadOnly() || !GetHwnd()) return;
  // The key codes from VK_PRIOR to VK_DOWN are contiguous: Page Up, Page Down, End, Home and the
  // four arrows.
  const bool moves_caret = (message.key >= VK_PRIOR && message.key <= VK_DOWN);
  if (moves_caret) ShowTipBesideCaret();
}

POINT COVRichEditCtrl::ClientPointOf(LONG cp) {
  POINTL point = {};
  // A rich edit writes the point through the first parameter instead of returning it. The result
  // is in client coordinates.
  Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), static_cast<LPARAM>(cp));
  return {point.x, point.y};
}

POINT COVRichEditCtrl::CaretLineFoot() {
  const LONG cp = GetSelection().cpMin;
  const POINT top = ClientPointOf(cp);
  const auto line = static_cast<WPARAM>(Send(EM_EXLINEFROMCHAR, 0, cp));
  // On the last line there is no next one and the message returns -1, which fails the test below.
  const auto next = static_cast<LONG>(Send(EM_LINEINDEX, line + 1, 0));
  if (next > cp) {
    // The foot is one pixel above the next line: with this line at 40 and the next at 60 it is 59.
    // If the next line does not lie lower, a fixed line depth is used.
    if (const POINT below = ClientPointOf(next); below.y > top.y) return {top.x, below.y - 1};
  }
  return {top.x, top.y + Util::HV::DPI::Scaled(kLineDepth)};
}

// An object stands for one character of the text; the caret lies before or after it.
bool COVRichEditCtrl::PressObjectBesideCaret() {
  const CHARRANGE selection = GetSelection();
  // With a range selected there is no single caret position to look beside.
  if (selection.cpMin != selection.cpMax) return false;
  // The object after the caret has precedence: with the caret at 5, position 5 is asked and then
  // 4. At the start of the text the second position is -1 and is not looked up.
  for (const LONG cp : {selection.cpMin, selection.cpMin - 1}) {
    const auto object = ATL::QueryAs<IZRRichOleObj>(cp < 0 ? nullptr : GetOleObjectAt(cp));
    if (!object) continue;
    const int inside = Util::HV::DPI::Scaled(kCaretDepth);
    POINT screen = ClientPointOf(cp);
    // The position is the object's top left corner, so the click is moved inside it. It is then
    // put in screen coordinates, as in the messages that ForwardToObject passes on.
    screen = {screen.x + inside, screen.y + inside};
    ClientToScreen(GetHwnd(), &screen);
    hv::Message click = {.id = hv::MessageId::kClick, .point = screen};
    BOOL handled = FALSE;
    object->ProcessMessage(&click, &handled);
    // The key counts as used once an object was found, even if the object did nothing with the
    // click.
    return true;
  }
  return false;
}

void COVRichEditCtrl::ShowTipBesideCaret() {
  const CHARRANGE selection = GetSelection();
  if (selection.cpMin != selection.cpMax) return;
  for (const LONG cp : {selection.cpMin, selection.cpMin - 1}) {
    const ATL::CComPtr<IUnknown> found = cp < 0 ? nullptr : GetOleObjectAt(cp);
    const auto object = ATL::QueryAs<IZRRichOleObj>(found);
    if (!object) continue;
    RECT rect = {};
    const auto ole = ATL::QueryAs<IOleObject>(found);
    if (!ole || !ObjectRectOf(ole, &rect)) return;
    // The rectangle is mapped as two points, its corners, from the client area to the screen.
    MapWindowPoints(GetHwnd(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    // The text is set before the tip is shown, so that the tip does not appear with the words of
    // another object.
    ShowObjectTip(object);
    if (const auto inner = ATL::QueryAs<IHVFrame>(GetInnerFrame())) inner->ShowToolTipBeside(rect);
    return;
  }
}

HRESULT COVRichEditCtrl::ShowContextMenu(int x, int y) {
  if (!context_menu_enabled_) return S_OK;
  // The menu is built anew each time, because its entries depend on the selection, the clipboard
  // and the read-only state at that moment.
  menu_.Reset(hv::Make<IHVMenu>());
  if (!menu_ || FAILED(menu_->Create(this, nullptr))) {
    menu_.Reset();
    return E_FAIL;
  }
  menu_->SetStyle(kMenuStyle);

  const bool read_only = IsReadOnly();
  const CHARRANGE selection = GetSelection();
  const bool selected = selection.cpMin != selection.cpMax;
  // Commands that change the text are left out of a read-only control. Those that merely have
  // nothing to work on at present are shown disabled.
  if (!read_only) AddMenuItem(menu_, kCutCommand, L"IDS_IM_CUT", selected);
  AddMenuItem(menu_, kCopyCommand, L"IDS_IM_COPY", selected);
  if (!read_only) AddMenuItem(menu_, kPasteCommand, L"IDS_IM_PASTE", Send(EM_CANPASTE, 0) != 0);
  AddMenuItem(menu_, kSelectAllCommand, L"IDS_IM_SELALL", GetTextLength() != 0);
  menu_->PopupAtPoint({x, y});
  return S_OK;
}

void COVRichEditCtrl::AddMenuItem(IHVMenu* menu, UINT command, const wchar_t* text_id,
                                  bool enabled) {
  // The item's name is the command number in decimal, which OnMenuCommand turns back into a
  // number. Changing one side alone would break the menu.
  IHVMenuItem* item = menu->AddItem(std::to_wstring(command), ZRLoadString(text_id));
  if (!item) return;
  item->SetEnabled(enabled);
  events_.AddEventHandler(item, hv::event::kMenuItemChosen, &COVRichEditCtrl::OnMenuCommand);
}

void COVRichEditCtrl::OnMenuCommand(int, IHVFrame* item, IZRData*) {
  switch (_wtoi(item->GetName().c_str())) {
    case kCopyCommand:
      Send(WM_COPY);
      return;
    case kCutCommand:
      Send(WM_CUT);
      return;
    case kPasteCommand:
      Paste();
      return;
    case kSelectAllCommand:
      // A range from 0 to -1 selects the whole text.
      SetSelection({0, -1});
      return;
    default:
      return;
  }
}

HRESULT COVRichEditCtrl::PasteAndLog() {
  const HRESULT result = Paste();
  // Written for successes as well as failures. The cast gives swprintf the unsigned value that its
  // conversion expects.
  ORVANE_LOG(Failure) << FormatLine(L"COVRichEditCtrl::TryToPaste, SendMessage return hr = %x",
                                    static_cast<unsigned>(result));
  return result;
}

HRESULT COVRichEditCtrl::TryToPaste() {
  // A retry still waiting from an earlier paste is dropped, so the same request is not served
  // twice. A new one is set only when another program holds the clipboard open; other failures
  // would not pass by waiting.
  timer_.Erase(kRetryPasteTimer);
  if (PasteAndLog() == CLIPBRD_E_CANT_OPEN)
    timer_.SetInterval(kRetryPasteIntervalMs, kRetryPasteTimer);
  // Says nothing about the paste, which may still be waiting for the timer.
  return S_OK;
}

void COVRichEditCtrl::OnTimer(ZRTimerId id) {
  if (id == kCheckVisibleTimer) {
    // Cleared before the check, so that a change of view made by an object during the check sets
    // the timer again.
    visibility_check_due_ = false;
    return CheckObjectsVisible();
  }
  if (id != kRetryPasteTimer) return;
  ++paste_retry_count;
  // The retry ends on success, on a failure other than a busy clipboard, or at the limit. The
  // count is logged before it returns to zero for the next paste.
  if (PasteAndLog() != CLIPBRD_E_CANT_OPEN || paste_retry_count >= kRetryPasteLimit) {
    timer_.Erase(kRetryPasteTimer);
    ORVANE_LOG(Failure)
        << "COVRichEditCtrl::OnTimer, TIMER_ID_RETRYPASTE, TryToPaste, retry count = "
        << paste_retry_count;
    paste_retry_count = 0;
  }
}

HRESULT COVRichEditCtrl::InsertOleObject(IZRRichOleObj* object) {
  if (!object) return E_POINTER;
  const ATL::CComPtr<IZRData> request = Util::Data::CreateZRData();
  request->SetInterface(chat_richedit::kOleObjectKey, static_cast<IOleObject*>(object));
  FireEvent(chat_richedit::kInsertOleObject, request);
  // The owner answers by writing into the same data object while the event is fired. S_FALSE tells
  // the caller that nothing was inserted, though nothing failed.
  if (request->GetBool(chat_richedit::kCancelInsertKey)) return S_FALSE;

  const ATL::CComPtr<IRichEditOle> ole = RichEditOle();
  if (!ole) return E_NOINTERFACE;
  const ATL::CComPtr<IOleClientSite> site = MakeObjectSite();
  if (!site) return E_FAIL;

  // The site and the host are set before the insertion, so that the object has both by the time
  // the text services begin to use it.
  object->SetClientSite(site);
  object->SetHost(static_cast<IOVRichEditCtrl*>(this));
  REOBJECT inserted = {.cbStruct = sizeof(REOBJECT)};
  // The object goes in at the selection and replaces what is selected. The owner-draw flag leaves
  // it to the object to show that it is selected.
  inserted.cp = REO_CP_SELECTION;
  inserted.poleobj = object;
  inserted.polesite = site;
  inserted.dvaspect = DVASPECT_CONTENT;
  inserted.dwFlags = REO_OWNERDRAWSELECT;
  const HRESULT result = ole->InsertObject(&inserted);
  if (FAILED(result)) return result;
  // Kept in step with the count of the text services, so that CheckObjectsVisible does not rebuild
  // its list after each insertion. The count includes objects that lack IOVRichBaseObj and so are
  // not in objects_.
  ++object_count_;
  if (const auto base = ATL::QueryAs<IOVRichBaseObj>(object)) objects_.push_back(base);
  return result;
}

HRESULT COVRichEditCtrl::HitTestOleObject(int x, int y, IZRRichOleObj** object) {
  POINTL point = {x, y};
  // Gives the character nearest to the point, even for a point far from any text. With an object
  // at position 3 reaching from x 40 to 100, a click at 90 gives 4, which starts at 100; since 90
  // < 100, the step back below finds 3.
  LONG position = static_cast<LONG>(Send(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point)));
  POINTL at = {};
  Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&at), position);
  // Right of an object's middle the nearest character is the one after it.
  if ((x < at.x || y < at.y) && position >= 1) --position;

  const ATL::CComPtr<IRichEditOle> ole = RichEditOle();
  if (!ole) return E_NOINTERFACE;
  REOBJECT found = {.cbStruct = sizeof(REOBJECT), .cp = position};
  if (FAILED(ole->GetObject(REO_IOB_USE_CP, &found, REO_GETOBJ_POLEOBJ)) || !found.poleobj)
    return E_FAIL;
  ATL::CComPtr<IOleObject> hit;
  // GetObject has added a reference already, so the pointer is attached and not counted again.
  hit.Attach(found.poleobj);

  const ATL::CComPtr<IZRRichOleObj> chat_object = ATL::QueryAs<IZRRichOleObj>(hit);
  RECT rect = {};
  // The nearest object need not lie under the point, so its rectangle decides. The right and
  // bottom edges count as outside.
  if (!chat_object || !ObjectRectOf(hit, &rect) || !object || !PtInRect(&rect, {x, y}))
    return E_NOINTERFACE;
  *object = chat_object;
  (*object)->AddRef();
  // The caller receives a reference of its own to release.
  return S_OK;
}

void COVRichEditCtrl::OnNotify(int, IHVFrame*, IZRData* data) {
  if (data->GetInt(L"dwNotify") != EN_SELCHANGE) return;
  // The event carries the address of the notification structure as a 64-bit number. It is read
  // during the call and not kept.
  const auto* change =
      reinterpret_cast<const SELCHANGE*>(static_cast<intptr_t>(data->GetInt64(L"dwParam")));
  if (!change) return;
  // Only the objects of the old and the new selection can have changed, so a long text with many
  // objects does not walk them all on every move of the caret.
  const CHARRANGE now = change->chrg;
  const CHARRANGE before = selected_range_;
  // Replaced after the old range has been saved, since both ranges are needed below.
  selected_range_ = now;
  const auto update = [&](LONG from, LONG to) {
    for (const PlacedObject& placed : GetOleObjectsIn(std::max<LONG>(from, 0), to)) {
      // Both passes judge by the new selection. Going from 2..5 to 4..8, the first clears an
      // object at 3, the second marks one at 6, and one at 4 gets the same answer twice.
      if (const auto select = ATL::QueryAs<IOVRichOleObjSelectExt>(placed.object))
        select->SetSelected(now.cpMin <= placed.position && placed.position < now.cpMax);
    }
  };
  update(before.cpMin, before.cpMax < 0 ? GetTextLength() : before.cpMax);
  update(now.cpMin, now.cpMax < 0 ? GetTextLength() : now.cpMax);
}

void COVRichEditCtrl::OnViewChanged() {
  // Once for all the moves of one turn: a batch of messages scrolls once for each. Setting the
  // timer again would cost a call to the system each time.
  if (std::exchange(visibility_check_due_, true)) return;
  // No delay is wanted, just a later turn: the check runs when the current batch of messages is
  // done.
  timer_.SetTimeout(0, kCheckVisibleTimer);
}

void COVRichEditCtrl::CheckObjectsVisible() {
  // The text services find an object by its index only from the first, so the objects are asked
  // from the list of those put in, which is made again only once some have gone.
  const ATL::CComPtr<IRichEditOle> ole = RichEditOle();
  // A differing count shows that objects came or went without InsertOleObject, for instance by
  // deletion or undo.
  if (ole && ole->GetObjectCount() != object_count_) {
    objects_.clear();
    object_count_ = ole->GetObjectCount();
    std::vector<REOBJECT> objects = ObjectsOf(ole);
    for (const REOBJECT& object : objects) {
      if (auto base = ATL::QueryAs<IOVRichBaseObj>(object.poleobj))
        objects_.push_back(std::move(base));
    }
    // The list has taken references of its own by now, so those from ObjectsOf can go.
    ReleaseAll(objects);
  }
  // A copy: an object may change the text while it is asked.
  const std::vector<ATL::CComPtr<IOVRichBaseObj>> objects = objects_;
  for (const ATL::CComPtr<IOVRichBaseObj>& object : objects) object->CheckVisible();
}

// IOVRichText

CHARRANGE COVRichEditCtrl::GetSelection() {
  CHARRANGE range = {};
  Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  return range;
}

void COVRichEditCtrl::SetSelection(CHARRANGE range) {
  Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

WORD COVRichEditCtrl::GetSelectionType() { return static_cast<WORD>(Send(EM_SELECTIONTYPE)); }

std::wstring COVRichEditCtrl::GetTextRange(LONG start, LONG end) {
  const LONG length = GetTextLength();
  // A negative end means the end of the text. With a length of 10, a start of 4 and an end of -1,
  // the range is 4 to 10 and the buffer has 7 places, one for the terminating null.
  if (end < 0 || end > length) end = length;
  // A start beyond the end is pulled back to it and gives an empty string.
  start = std::clamp<LONG>(start, 0, end);
  std::wstring text(static_cast<size_t>(end - start) + 1, L'\0');
  TEXTRANGEW range = {{start, end}, text.data()};
  const auto copied = Send(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
  // Cut to what was really copied, which also removes the place of the null.
  text.resize(static_cast<size_t>(std::clamp<LRESULT>(copied, 0, end - start)));
  return text;
}

std::wstring COVRichEditCtrl::GetSelectedText() {
  const CHARRANGE selection = GetSelection();
  return GetTextRange(selection.cpMin, selection.cpMax);
}

void COVRichEditCtrl::ReplaceSelection(std::wstring_view text, bool can_undo) {
  // A view need not end in a null, which the message requires, so the text is copied.
  const std::wstring terminated(text);
  Send(EM_REPLACESEL, can_undo, reinterpret_cast<LPARAM>(terminated.c_str()));
}

LONG COVRichEditCtrl::GetLimitText() { return static_cast<LONG>(Send(EM_GETLIMITTEXT)); }

LONG COVRichEditCtrl::GetTextLength() {
  // The precise count in UTF-16 units, 1200 being that code page, and not an estimate, because
  // GetTextRange clamps its positions to it.
  GETTEXTLENGTHEX request = {GTL_NUMCHARS | GTL_PRECISE, 1200};
  return static_cast<LONG>(Send(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&request)));
}

ATL::CComPtr<IUnknown> COVRichEditCtrl::GetOleObjectAt(LONG position) {
  const ATL::CComPtr<IRichEditOle> ole = RichEditOle();
  REOBJECT found = {.cbStruct = sizeof(REOBJECT), .cp = position};
  if (!ole || FAILED(ole->GetObject(REO_IOB_USE_CP, &found, REO_GETOBJ_POLEOBJ)) || !found.poleobj)
    return nullptr;
  ATL::CComPtr<IUnknown> object;
  // The reference that GetObject added passes to the smart pointer. A position without an object
  // gives null, which callers rely on when they probe.
  object.Attach(found.poleobj);
  return object;
}

std::vector<IOVRichText::PlacedObject> COVRichEditCtrl::GetOleObjectsIn(LONG start, LONG end) {
  std::vector<PlacedObject> placed;
  const ATL::CComPtr<IRichEditOle> ole = RichEditOle();
  // A negative end reaches to the end of the text; other ranges that are empty or reversed hold
  // nothing. The start should not be negative, because positions below are counted from it.
  if (!ole || (end >= 0 && end <= start)) return placed;
  // The text services find a position by a walk through the paragraphs, and an index by a walk
  // through the objects. An object reads as a blank, or as the replacement character: a range
  // with few of them asks only those positions.
  const std::wstring text = GetTextRange(start, end);
  const auto is_candidate = [](wchar_t c) { return c == L' ' || c == L'\xFFFC'; };
  if (std::count_if(text.begin(), text.end(), is_candidate) <= kFewCandidates) {
    for (size_t index = 0; index < text.size(); ++index) {
      if (!is_candidate(text[index])) continue;
      const LONG position = start + static_cast<LONG>(index);
      // A candidate may be an ordinary blank, so only those where an object is found are kept.
      if (ATL::CComPtr<IUnknown> object = GetOleObjectAt(position))
        placed.push_back({position, std::move(object)});
    }
    return placed;
  }
  // Otherwise the first in the range is found by halves, and the rest follow it, so that a
  // selection of the whole list is not asked position by position.
  const LONG count = ole->GetObjectCount();
  const auto position_of = [&](LONG index) {
    REOBJECT object = {.cbStruct = sizeof(REOBJECT)};
    // An index that cannot be read counts as lying behind everything, so the search turns to the
    // lower half.
    return SUCCEEDED(ole->GetObject(index, &object, REO_GETOBJ_NO_INTERFACES)) ? object.cp
                                                                               : LONG_MAX;
  };
  LONG low = 0;
  LONG high = count;
  // Finds the first index whose position is not before the start, given that indexes follow the
  // order of the text. For objects at 3, 9 and 20 and a start of 9, the range 0..3 shrinks to 0..1
  // and then to 1..1, so index 1 is first.
  while (low < high) {
    const LONG middle = low + (high - low) / 2;
    if (position_of(middle) < start) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  for (LONG index = low; index < count; ++index) {
    REOBJECT object = {.cbStruct = sizeof(REOBJECT)};
    if (FAILED(ole->GetObject(index, &object, REO_GETOBJ_POLEOBJ))) continue;
    ATL::CComPtr<IUnknown> held;
    // Attached before the test of the end, so that the reference of the object that stops the loop
    // is released too.
    held.Attach(object.poleobj);
    if (end >= 0 && object.cp >= end) break;
    if (held) placed.push_back({object.cp, std::move(held)});
  }
  return placed;
}

void COVRichEditCtrl::HideSelection(bool hide) { Send(EM_HIDESELECTION, hide, 0); }

DWORD COVRichEditCtrl::GetEventMask() { return static_cast<DWORD>(Send(EM_GETEVENTMASK)); }

void COVRichEditCtrl::SetEventMask(DWORD mask) { Send(EM_SETEVENTMASK, 0, mask); }

void COVRichEditCtrl::NotifyChanged() {
  const ATL::CComPtr<IZRData> notice = Util::Data::CreateZRData();
  // Sent as the event that the control raises itself, so listeners need not tell them apart. There
  // is no structure behind it, hence the zero; OnNotify ignores this code.
  notice->SetInt(L"dwNotify", EN_CHANGE);
  notice->SetInt64(L"dwParam", 0);
  FireEvent(hv::event::kRichEditNotify, notice);
}

size_t COVRichEditCtrl::PictureRoom() {
  // The largest value stands for no limit and is passed on as it is.
  if (picture_limit_ == SIZE_MAX) return SIZE_MAX;
  ATL::CComPtr<IRichEditOle> ole;
  Send(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(ole.Receive()));
  const size_t held = ole ? static_cast<size_t>(std::max(ole->GetObjectCount(), LONG{0})) : 0;
  // Tested before subtracting, since the unsigned result would wrap: a limit of 5 with 7 held
  // leaves 0, and with 3 held leaves 2. All embedded objects count, not just pictures.
  return held < picture_limit_ ? picture_limit_ - held : 0;
}

bool COVRichEditCtrl::InsertPicture(const std::wstring& path) {
  const ATL::CComPtr<COVRichPicObj> picture = ATL::MakeObject<COVRichPicObj>();
  if (!picture) return false;
  const ATL::CComBSTR file(path);
  picture->SetImagePath(file);
  // An insertion that the owner cancelled returns S_FALSE and so counts as not inserted.
  return InsertOleObject(picture) == S_OK;
}

void COVRichEditCtrl::ForwardToObject(hv::Message& message) {
  switch (message.id) {
    case hv::MessageId::kClick:
    case hv::MessageId::kDoubleClick:
    case hv::MessageId::kSetCursor:
      break;
    default:
      return;
  }
  const HWND window = GetHwnd();
  POINT point = message.point;
  // For a cursor message the position is taken from the pointer itself and not from the message.
  if (message.id == hv::MessageId::kSetCursor) point = hv::CursorPosition();
  if (!window || !ScreenToClient(window, &point)) return;
  ATL::CComPtr<IZRRichOleObj> object;
  const bool hit = HitTestOleObject(point.x, point.y, object.Receive()) == S_OK && object;
  // Done on a miss as well, with null, so that the tip goes away when the pointer leaves the
  // object.
  if (message.id == hv::MessageId::kSetCursor) ShowObjectTip(hit ? object.Get() : nullptr);
  if (!hit) return ForwardToLink(message, point);
  BOOL handled = FALSE;
  // The object gets the message as it came, with its point still in screen coordinates; the
  // converted point served the hit test. The flag is only ever raised here, so an earlier
  // handler's mark stays.
  object->ProcessMessage(&message, &handled);
  if (handled) message.handled = true;
}

void COVRichEditCtrl::ForwardToLink(hv::Message& message, POINT point) {
  // The first click of a double click has already opened the link.
  if (message.id == hv::MessageId::kDoubleClick) return;
  const std::wstring link = LinkAt(point);
  if (link.empty()) return;
  // Handled for the cursor too, so that the hand set here is not replaced by the usual text
  // cursor.
  message.handled = true;
  if (message.id == hv::MessageId::kSetCursor) {
    ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return;
  }
  const ATL::CComPtr<IZRData> data = Util::Data::CreateZRData();
  data->SetString(chat_richedit::kLinkIdKey, link);
  FireEvent(chat_richedit::kLinkClicked, data);
}

std::wstring COVRichEditCtrl::LinkAt(POINT point) {
  if (!link_finder_) return {};
  POINTL at = {point.x, point.y};
  LONG position = static_cast<LONG>(Send(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&at)));
  const auto place_of = [this](LONG character) {
    POINTL place = {};
    Send(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), character);
    return place;
  };
  // The nearest boundary: right of a character's middle it is the one after the character.
  POINTL left = place_of(position);
  // For a character reaching from x 10 to 18, a point at 16 gives the next character, at 18; since
  // 16 < 18, one step back finds the right one. If the point still lies left of or above it, it is
  // outside the text.
  if ((point.x < left.x || point.y < left.y) && position >= 1) left = place_of(--position);
  if (point.x < left.x || point.y < left.y) return {};
  // Past the character's right edge, unless the line wraps after it: the end of a line, or the
  // blank to the right of it, is no link.
  const POINTL right = place_of(position + 1);
  if (right.y == left.y && point.x >= right.x) return {};
  return link_finder_(position);
}

// The pointer's object lends the edit its tip: the framework shows the tip of the element under
// the pointer, and reads it again as the pointer moves.
void COVRichEditCtrl::ShowObjectTip(IZRRichOleObj* object) {
  ATL::CComBSTR tip;
  if (object) object->GetToolTip(tip.Receive());
  const std::wstring text(ATL::TextOf(tip));
  // Cursor messages come with each move of the pointer, so the frame is told only when the text
  // differs. A null object leaves the text empty and so removes the tip.
  if (text == object_tip_) return;
  object_tip_ = text;
  if (const auto inner = ATL::QueryAs<IHVFrame>(GetInnerFrame())) inner->SetToolTip(text);
}

// Lets an embedded object raise an event at the control that hosts it, with itself as the data.
// The host has to support events, or E_NOINTERFACE comes back; S_OK means that the event was
// fired, not that anyone acted on it.
HRESULT RaiseOleObjectEvent(UINT event, IOleObject* object, IUnknown* host) {
  if (!object || !host) return E_INVALIDARG;
  const auto events = ATL::QueryAs<IHVEventSupporter>(host);
  if (!events) return E_NOINTERFACE;
  const ATL::CComPtr<IZRData> data = Util::Data::CreateZRData();
  data->SetInterface(chat_richedit::kOleObjectKey, object);
  events->FireEvent(static_cast<int>(event), data);
  return S_OK;
}
