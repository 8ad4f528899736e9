#include "monkey/monkey.h"

#include <ole2.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "basalt/handles.h"
#include "basalt/strings.h"
#include "demo/core/world.h"
#include "demo/meeting/meeting.h"
#include "hv/edit.h"
#include "hv/inspect.h"
#include "monkey/bad_values.h"
#include "monkey/demo_events.h"
#include "support/files.h"
#include "support/gui/clipboard.h"
#include "support/gui/screen.h"
#include "support/hostile/hostile_clipboard.h"
#include "support/time_limit.h"
#include "ui/controller/page_route.h"
#include "ui/controller/route_tables.h"

namespace monkey {
namespace {

constexpr UINT kNoDoubleClicks = 1;

std::vector<std::pair<std::wstring, std::vector<uint8_t>>> DeclaredPictures();

// Some that drops name exist, of all kinds of content.
std::filesystem::path MakeFiles(unsigned seed) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("monkey-" + std::to_string(seed));
  test::RemoveTree(folder);
  std::filesystem::create_directories(folder);
  const std::vector<uint8_t> bitmap = test::Dib(test::BitmapHeader(2, 2, 32), 16);
  std::ofstream(folder / "picture.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(bitmap.data()), bitmap.size());
  std::ofstream(folder / "not a picture.png") << kJunk;
  std::ofstream(folder / L"会议 😀 记录.docx") << kJunk;
  for (const auto& [name, bytes] : DeclaredPictures()) {
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  return folder;
}

// Pictures whose headers declare more pixels than any decoder should take, or as many as one
// takes, with nothing behind the header.
std::vector<std::pair<std::wstring, std::vector<uint8_t>>> DeclaredPictures() {
  const auto big_endian = [](std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
      bytes.push_back(static_cast<uint8_t>(value >> shift));
  };
  const auto jpeg = [&](uint16_t side) {
    std::vector<uint8_t> bytes = {0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8};
    big_endian(bytes, side, 2);
    big_endian(bytes, side, 2);
    bytes.insert(bytes.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1, 0xFF, 0xD9});
    return bytes;
  };
  return {{L"declared 20000.png", test::PngHeader(20000, 20000)},
          {L"declared 8000.png", test::PngHeader(8000, 8000)},
          {L"declared 60000.jpg", jpeg(60000)},
          {L"declared 4000000000.png", test::PngHeader(4000000000u, 4000000000u)}};
}

// "HTML Format" around `fragment`, with a picture tag so that the chat's reader takes it. The
// offsets of the header are not filled in: the reader looks for the markers.
test::ClipboardSample HtmlSample(const char* name, const std::string& fragment) {
  static const UINT format = RegisterClipboardFormatW(L"HTML Format");
  const std::string html =
      "Version:0.9\r\nStartHTML:00000000\r\nEndHTML:00000000\r\nStartFragment:00000000\r\n"
      "EndFragment:00000000\r\n<html><body>\r\n<!--StartFragment--><img "
      "src=\"file:///C:/none.png\">" +
      fragment + "<!--EndFragment-->\r\n</body>\r\n</html>";
  std::vector<uint8_t> bytes(html.begin(), html.end());
  bytes.push_back(0);
  return {name, format, std::move(bytes)};
}

std::string Repeated(std::string_view piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Long and deeply commented HTML, and a picture whose header declares a huge one, besides what
// other programs are known to leave.
std::vector<test::ClipboardSample> MonkeySamples() {
  std::vector<test::ClipboardSample> samples = test::HostileClipboards();
  samples.push_back(HtmlSample("long HTML", Repeated("words and words ", 12500)));
  samples.push_back(HtmlSample("commented HTML", Repeated("<!---->", 150000) + "end"));
  samples.push_back(HtmlSample("words between comments", Repeated("a<!-- b --><br>", 40000)));
  samples.push_back(HtmlSample("unclosed comment", "<!--" + Repeated("<b>", 50000)));
  static const UINT png = RegisterClipboardFormatW(L"PNG");
  for (const auto& [name, bytes] : DeclaredPictures())
    samples.push_back({"PNG of a large declared size", png, bytes});
  return samples;
}

// Every page of the tables that exist by now, in the same order in every run.
std::vector<std::string_view> RoutedPages() {
  std::vector<std::string_view> schemes;
  for (const RouteRow& row : GetRouteRows()) {
    if (row.table == RouteTable::kMain || GetLoginModuleRuntime()) schemes.push_back(row.scheme);
  }
  std::ranges::sort(schemes);
  return schemes;
}

// The shown windows, the active one first and the others by name and place. Under load the
// stacking of a window just shown can lag a step behind, which must not change what a seed picks.
test::Frames WindowsInStableOrder() {
  test::Frames windows = test::ShownWindows();
  const HWND active = GetForegroundWindow();
  std::ranges::sort(windows, {}, [active](IHVFrame* window) {
    const RECT rect = window->GetScreenRect();
    return std::tuple(window->GetHwnd() != active, WindowName(window), rect.left, rect.top,
                      reinterpret_cast<uintptr_t>(window->GetHwnd()));
  });
  return windows;
}

POINT Middle(IHVFrame* frame) {
  const RECT rect = test::UnclippedScreenRect(frame);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Whether a press at `point` goes to the window of `frame`, rather than to one that lies over it.
bool Reaches(IHVFrame* frame, POINT point) {
  const HWND window = WindowFromPoint(point);
  return window && GetAncestor(window, GA_ROOT) == frame->GetHwnd();
}

const std::vector<test::ClipboardSample>& HostileSamples() {
  static const std::vector<test::ClipboardSample> samples = MonkeySamples();
  return samples;
}

std::string CallAnyPage(Dice& dice) {
  const std::vector<std::string_view> schemes = RoutedPages();
  if (schemes.empty()) return "no page";
  static constexpr const char* kCommands[] = {
      contract::command::kShow,       contract::command::kShow,   contract::command::kShow,
      contract::command::kShow,       contract::command::kHide,   contract::command::kClose,
      contract::command::kBringToTop, contract::command::kDoModal};
  const std::string_view scheme = dice.Pick(schemes);
  const char* command = dice.Pick(kCommands);
  // The params of a page are its own; those of the wrong kind must not harm it either.
  framework::Variant params = dice.OneIn(4) ? MakeJunk(dice) : framework::Variant::Object();
  const std::string called = std::string(command) + " " + std::string(scheme) + " with " +
                             framework::VariantToString(params).substr(0, 60);
  CallPage(scheme, command, std::move(params));
  return called;
}

}  // namespace

Monkey::Monkey(unsigned seed) : seed_(seed), dice_(seed), files_(MakeFiles(seed)) {
  SetDoubleClickTime(kNoDoubleClicks);
  Restart();
}

Monkey::~Monkey() {
  client_.Quit();
  SetDoubleClickTime(0);
  test::RemoveTree(files_);
}

std::string Monkey::Tally() const {
  std::ostringstream text;
  text << "window: opened, typed into, pasted into, dropped on, properties spoiled of subscribed\n";
  for (const auto& [name, reach] : reach_) {
    text << (name.empty() ? "(none)" : name) << ": " << reach.opened << ", " << reach.typed << ", "
         << reach.pasted << ", " << reach.dropped << ", " << reach.spoiled.size() << " of "
         << reach.subscribed.size() << "\n";
  }
  return text.str();
}

void Monkey::NoteShownWindows() {
  std::set<std::string> shown;
  for (IHVFrame* window : test::ShownWindows()) shown.insert(WindowName(window));
  for (std::string& view : ShownViews()) shown.insert(std::move(view));
  for (const std::string& name : shown) {
    if (!shown_.contains(name)) ++reach_[name].opened;
  }
  shown_ = std::move(shown);
}

void Monkey::Restart(int busy_ms) {
  client_.Restart();
  const ULONGLONG until = GetTickCount64() + busy_ms;
  user_.WaitUntil([until] { return GetTickCount64() >= until; });
}

std::string Monkey::Step() {
  dice_ = Dice(seed_, steps_++);
  // Some properties rightly end the process, which here only leaves a note.
  if (std::exchange(client_.shell.process_ended, false) || !client_.running()) {
    Restart();
    return "restart";
  }
  // Thrown whatever is shown, so that what the dice say next does not hang on it.
  const bool second_start = dice_.OneIn(2);
  if (second_start && test::ShownWindows().empty()) {
    client_.HandOff();
    // The window comes back a little later: the next step looks at it, on every run alike.
    user_.WaitUntil([this] { return !test::ShownWindows().empty() || !client_.running(); });
    NoteShownWindows();
    return "second start";
  }

  struct Move {
    int weight;
    const char* name;
    std::string (Monkey::*make)();
  };
  static constexpr Move kMoves[] = {
      {360, "click", &Monkey::Click},
      {25, "double click", &Monkey::DoubleClick},
      {25, "right click", &Monkey::RightClick},
      {60, "hover", &Monkey::PointAtSomething},
      {25, "drag", &Monkey::Drag},
      {4, "stroke", &Monkey::Stroke},
      {30, "wheel", &Monkey::Wheel},
      {70, "key", &Monkey::PressKey},
      {40, "type", &Monkey::Type},
      {15, "resize", &Monkey::Resize},
      {12, "command", &Monkey::Command},
      {6, "minimise all", &Monkey::MinimizeAll},
      {3, "share from minimised", &Monkey::ShareFromMinimized},
      {40, "type into an edit", &Monkey::TypeIntoEdit},
      {25, "paste", &Monkey::Paste},
      {15, "drop", &Monkey::Drop},
      {40, "open a page", &Monkey::OpenPage},
      {120, "wait", &Monkey::Wait},
      {90, "demo", &Monkey::DemoEvent},
      {16, "join", &Monkey::Join},
      {120, "property", &Monkey::BadValue},
  };
  int total = 0;
  for (const Move& move : kMoves) total += move.weight;
  const Move* move = kMoves;
  for (int thrown = dice_.Below(total); thrown >= move->weight; ++move) thrown -= move->weight;

  // The trail has a step once it ends; a hang tells the one in flight.
  test::SetHangNote(move->name);
  const std::string detail = (this->*move->make)();
  user_.RunUntilIdle();
  NoteShownWindows();
  return move->name + (": " + detail);
}

ATL::CComPtr<IHVFrame> Monkey::PickElement() {
  const test::Frames windows = WindowsInStableOrder();
  if (windows.empty()) return nullptr;
  test::Frames frames = test::ShownSubtree(dice_.OneIn(2) ? windows.front() : dice_.Pick(windows));
  // A user presses only what they see. What a press on a covered one would reach depends on how
  // the windows over it lie among themselves, which the system may settle a step late.
  std::erase_if(frames, [](IHVFrame* frame) { return !Reaches(frame, Middle(frame)); });
  if (frames.empty()) return nullptr;
  test::Frames controls = frames;
  std::erase_if(controls, [](IHVFrame* frame) {
    // Windows are closed often enough without these.
    return !hv::inspect::IsControl(frame) || hv::IsEmpty(test::UnclippedScreenRect(frame)) ||
           ATL::QueryAs<IHVSysButtonBar>(frame->GetParent());
  });
  const bool any_frame = dice_.OneIn(4);
  return dice_.Pick(any_frame || controls.empty() ? frames : controls);
}

ATL::CComPtr<IHVFrame> Monkey::FocusSomeEdit() {
  test::Frames edits;
  for (IHVFrame* window : WindowsInStableOrder()) {
    for (IHVFrame* frame : test::ShownSubtree(window)) {
      if (ATL::QueryAs<IHVEditBase>(frame) && hv::inspect::IsEnabledInTree(frame) &&
          !hv::IsEmpty(test::UnclippedScreenRect(frame)) && Reaches(frame, Middle(frame))) {
        edits.emplace_back(frame);
      }
    }
  }
  if (edits.empty()) return nullptr;
  ATL::CComPtr<IHVFrame> edit = dice_.Pick(edits);
  test::SendPointerMove(Middle(edit));
  for (const bool down : {true, false}) test::SendButton(test::MouseButton::kLeft, down);
  user_.RunUntilIdle();
  return edit;
}

std::string Monkey::PointAtSomething() {
  const ATL::CComPtr<IHVFrame> element = PickElement();
  if (!element) return "nothing";
  const RECT rect = test::UnclippedScreenRect(element);
  if (!hv::IsEmpty(rect)) {
    const POINT point = {dice_.Between(rect.left, rect.right - 1),
                         dice_.Between(rect.top, rect.bottom - 1)};
    test::SendPointerMove(Reaches(element, point) ? point : Middle(element));
  }
  return test::Describe(element).substr(0, 160);
}

std::string Monkey::RunInProgram(std::function<std::string(Dice&)> action) {
  // Shared, because the action may stay in a modal loop beyond this call.
  const auto detail = std::make_shared<std::string>("(modal)");
  user_.Start([this, action = std::move(action), detail] { *detail = action(dice_); });
  return *detail;
}

std::string Monkey::Click() {
  const std::string target = PointAtSomething();
  for (const bool down : {true, false}) test::SendButton(test::MouseButton::kLeft, down);
  return target;
}

std::string Monkey::DoubleClick() {
  const std::string target = PointAtSomething();
  POINT pointer = {};
  GetCursorPos(&pointer);
  user_.ClickAt(pointer, /*count=*/2);
  return target;
}

std::string Monkey::RightClick() {
  const std::string target = PointAtSomething();
  for (const bool down : {true, false}) test::SendButton(test::MouseButton::kRight, down);
  return target;
}

std::string Monkey::Drag() {
  const std::string target = PointAtSomething();
  POINT pointer = {};
  GetCursorPos(&pointer);
  user_.MouseDown();
  user_.MoveTo(pointer + POINT{dice_.Between(-150, 150), dice_.Between(-100, 100)});
  test::SendButton(test::MouseButton::kLeft, /*down=*/false);
  return target;
}

// A long stroke, as on a board: the button held over many small moves, each taken in turn.
std::string Monkey::Stroke() {
  const std::string target = PointAtSomething();
  POINT pointer = {};
  GetCursorPos(&pointer);
  // Each move is let through before the next, which is slow here: few strokes are long.
  const int points = dice_.OneIn(4) ? dice_.Between(1000, 2000) : dice_.Between(100, 400);
  user_.MouseDown();
  for (int i = 0; i < points; ++i) {
    // A hang is a move that never ends. Two thousand moves that each repaint a busy window, such
    // as the meeting's while its splitter is dragged, take minutes on a loaded machine.
    test::SetTimeLimit(test::kDefaultTimeLimit);
    test::SetHangNote("stroke: move " + std::to_string(i + 1) + " of " + std::to_string(points));
    pointer = pointer + POINT{dice_.Between(-3, 3), dice_.Between(-3, 3)};
    test::SendPointerMove(pointer);
    user_.RunUntilIdle();
  }
  test::SendButton(test::MouseButton::kLeft, /*down=*/false);
  return std::to_string(points) + " points from " + target;
}

std::string Monkey::Wheel() {
  const std::string target = PointAtSomething();
  test::SendWheel(dice_.Between(-20, 20));
  return target;
}

std::string Monkey::PressKey() {
  static constexpr UINT kKeys[] = {
      VK_TAB, VK_TAB,  VK_RETURN, VK_SPACE, VK_ESCAPE, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME,
      VK_END, VK_BACK, VK_DELETE, VK_NEXT,  'A',       'C',   'V',     'X',     'Z'};
  static constexpr UINT kModifiers[] = {0, 0, 0, VK_SHIFT, VK_CONTROL};
  const UINT key = dice_.Pick(kKeys);
  const UINT modifier = dice_.Pick(kModifiers);
  // Ctrl+Escape is the system's.
  const bool modified = modifier != 0 && key != VK_ESCAPE;
  if (modified) test::SendKey(modifier, /*down=*/true);
  for (const bool down : {true, false}) test::SendKey(key, down);
  if (modified) test::SendKey(modifier, /*down=*/false);
  return std::to_string(modifier) + "+" + std::to_string(key);
}

std::string Monkey::Type() {
  static constexpr std::wstring_view kTexts[] = {
      L"100200300\n", L"100200301\n", L"2468\n",          L"2025550123\t",   L"Orvane2024\n",
      L"123456",      L"7",           L"ada@example.com", L"会议 😀 \xD83D", L"%s\\\"<&"};
  const std::wstring_view text = dice_.Pick(kTexts);
  for (const wchar_t character : text) test::SendCharacter(character);
  return basalt::ToUtf8(text);
}

std::string Monkey::Resize() {
  const hv::Ref<IHVFrame> element = PickElement();
  if (!element) return "nothing";
  const HWND window = element->GetHwnd();
  if (!(GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME)) return "nothing";
  const SIZE size = {dice_.Between(1, 1400), dice_.Between(1, 900)};
  user_.Start([=] { SetWindowPos(window, nullptr, 20, 20, size.cx, size.cy, SWP_NOZORDER); });
  return std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

std::string Monkey::Command() {
  static constexpr WPARAM kCommands[] = {SC_CLOSE, SC_CLOSE, SC_MAXIMIZE, SC_RESTORE, SC_MINIMIZE};
  const ATL::CComPtr<IHVFrame> element = PickElement();
  if (!element) return "nothing";
  const WPARAM command = dice_.Pick(kCommands);
  PostMessageW(element->GetHwnd(), WM_SYSCOMMAND, command, 0);
  return std::to_string(command) + " to " + test::Describe(element->GetWindow());
}

// Every shown window out of sight, the meeting's and the floating one among them, in one order or
// the other and each in a turn of its own or all at once, as a user does before starting the
// program again: the next step may start it a second time.
std::string Monkey::MinimizeAll() {
  test::Frames windows = WindowsInStableOrder();
  if (windows.empty()) return "nothing";
  if (dice_.OneIn(2)) std::ranges::reverse(windows);
  const bool turn_each = dice_.OneIn(2);
  std::string names;
  for (IHVFrame* window : windows) {
    PostMessageW(window->GetHwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    names += (names.empty() ? "" : ", ") + WindowName(window);
    if (turn_each) user_.RunUntilIdle();
  }
  return names;
}

// The screen shared while the meeting window lies minimised, and the sharing ended.
std::string Monkey::ShareFromMinimized() {
  demo::Meeting& meeting = demo::World::Get<demo::Meeting>();
  if (!meeting.in_meeting()) return "not in a meeting";
  const std::string names = MinimizeAll();
  user_.RunUntilIdle();
  for (const bool on : {true, false}) {
    RunInProgram([&meeting, on](Dice&) {
      meeting.share.Set({.member_id = on ? meeting.roster.me().id : ""});
      return std::string();
    });
    user_.RunUntilIdle();
  }
  return names;
}

std::string Monkey::TypeIntoEdit() {
  static const std::wstring kTexts[] = {L"100200300",
                                        L"Ada Lovelace",
                                        L"会议 😀 \xD83D",
                                        L"%s%n\\\"<&'",
                                        L"\t\r\n",
                                        L"-1",
                                        L"99999999999999999",
                                        std::wstring(300, L'W'),
                                        L"\x202E\x0301\xFEFF",
                                        L"ada@example.com\n"};
  const ATL::CComPtr<IHVFrame> edit = FocusSomeEdit();
  if (!edit) return "no edit";
  ++reach_[WindowName(edit)].typed;
  if (dice_.OneIn(4)) {
    test::SendKey(VK_CONTROL, true);
    for (const bool down : {true, false}) test::SendKey('A', down);
    test::SendKey(VK_CONTROL, false);
  }
  const std::wstring& text = dice_.Pick(kTexts);
  for (const wchar_t character : text) test::SendCharacter(character);
  return basalt::ToUtf8(text).substr(0, 40) + " into " + test::Describe(edit).substr(0, 120);
}

std::string Monkey::Paste() {
  const test::ClipboardSample& sample = dice_.Pick(HostileSamples());
  if (!test::PutOnClipboard(sample.format, sample.bytes)) return "the clipboard is busy";
  // Into an edit, as a rule, or wherever the focus is.
  const ATL::CComPtr<IHVFrame> edit = dice_.OneIn(5) ? nullptr : FocusSomeEdit();
  ++reach_[edit ? WindowName(edit) : ""].pasted;
  test::SendKey(VK_CONTROL, true);
  for (const bool down : {true, false}) test::SendKey('V', down);
  test::SendKey(VK_CONTROL, false);
  return std::string(sample.name) + (edit ? " into " + test::Describe(edit).substr(0, 120) : "");
}

std::string Monkey::Drop() {
  const ATL::CComPtr<IHVFrame> element = PickElement();
  if (!element) return "nothing";
  std::vector<std::wstring> names = test::OddFileNames(files_.wstring());
  for (const auto& [name, bytes] : DeclaredPictures()) names.push_back((files_ / name).wstring());
  names.push_back(L"\\\\?\\UNC\\server\\share\\far.png");
  names.push_back(L"C:\\NUL.png");
  std::vector<std::wstring> dropped;
  for (int count = dice_.Between(1, 3); count > 0; --count) dropped.push_back(dice_.Pick(names));
  const RECT place = element->GetRectInWindow();
  const std::vector<uint8_t> list = test::FileList(dropped, {place.left, place.top});
  const HWND window = element->GetHwnd();
  ++reach_[WindowName(element)].dropped;
  const std::string target = test::Describe(element).substr(0, 120);

  // As OLE hands a drag to a window that takes drops, of files or of what a program offers.
  if (dice_.OneIn(2)) {
    const ATL::CComPtr<IDropTarget> drop_target =
        static_cast<IDropTarget*>(GetPropW(window, L"OleDropTargetInterface"));
    if (!drop_target) return "no drop target in " + target;
    const test::ClipboardSample sample = dice_.OneIn(2)
                                             ? test::ClipboardSample{"files", CF_HDROP, list}
                                             : dice_.Pick(HostileSamples());
    const RECT rect = test::UnclippedScreenRect(element);
    const POINTL point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    const ATL::CComPtr<IDataObject> data = test::OfferDragged(sample);
    user_.Start([drop_target, data, point] {
      constexpr DWORD kAllowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
      DWORD effect = kAllowed;
      if (FAILED(drop_target->DragEnter(data, 0, point, &effect))) return;
      effect = kAllowed;
      drop_target->DragOver(0, point, &effect);
      effect = kAllowed;
      drop_target->Drop(data, 0, point, &effect);
    });
    return std::string(sample.name) + " dragged onto " + target;
  }

  // As the shell posts files to a window, whether or not it said it takes them.
  basalt::UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE, list.size()));
  if (!memory) return "no memory";
  memcpy(basalt::ScopedGlobalLock(memory.Get()).bytes().data(), list.data(), list.size());
  if (PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory.Get()), 0)) {
    static_cast<void>(memory.Detach());
  }
  return std::to_string(dropped.size()) + " files posted to " + target;
}

std::string Monkey::OpenPage() { return RunInProgram(CallAnyPage); }

std::string Monkey::Wait() {
  const int milliseconds = dice_.OneIn(10) ? 3000 : dice_.Between(10, 400);
  user_.Advance(milliseconds);
  return std::to_string(milliseconds) + " ms";
}

std::string Monkey::DemoEvent() { return RunInProgram(CauseDemoEvent); }
std::string Monkey::Join() { return RunInProgram(JoinAnyMeeting); }
std::string Monkey::BadValue() {
  return RunInProgram([this](Dice& dice) {
    return SendBadValue(dice, [this](std::string_view window, int property, bool sent) {
      Reach& reach = reach_[std::string(window)];
      (sent ? reach.spoiled : reach.subscribed).insert(property);
    });
  });
}

}  // namespace monkey
