/*
 * Measures the home window's repaint, the opening of the join page and the scrolling of a plain
 * list. Each has a floor of its own: one alpha blend of the window's size, an empty window, and a
 * list of 100 rows against one of 10,000. Repaint and scroll run wholly on the main thread, while
 * the opening is driven by clicks from the measuring thread.
 */
#include "bench/figures.h"
#include "bench/harness.h"
#include "contract/pages.h"
#include "pages/controller_manager.h"
#include "uikit/control/ov_list_view.h"
#include "uikit/element/element_helpers.h"
#include "xvisor/canvas.h"

namespace bench {
namespace {

// One blend of a half see-through picture of a window's size, which painting the window is set
// against.
class AlphaBlendOfWindow {
 public:
  explicit AlphaBlendOfWindow(SIZE size)
      : size_(size), source_(size.cx, size.cy), target_(size.cx, size.cy) {
    source_.Clear(hv::MakeRect({}, size), 0x80336699);
  }

  double Time() {
    // A constant alpha of 255 leaves the blending to the alpha of the source's pixels.
    const BLENDFUNCTION blend = {.SourceConstantAlpha = 255, .AlphaFormat = AC_SRC_ALPHA};
    return TimeMs([&] {
      AlphaBlend(target_.Handle(), 0, 0, size_.cx, size_.cy, source_.Handle(), 0, 0, size_.cx,
                 size_.cy, blend);
    });
  }

 private:
  const SIZE size_;
  xvisor::Canvas source_;
  xvisor::Canvas target_;
};

// A plain list of `rows` rows, in a window of its own whose left edge is at `left`.
class PlainList {
 public:
  PlainList(int rows, int left)
      : window_(ShowSkin(R"(
            <window name="root" size="376 600"><list-view name="list" size="fill"/></window>
            <row name="Row" style="list-row"><text name="text"/></row>)",
                         left)),
        adapter_({}, {[rows] { return rows; },
                      [](const uikit::ItemRequest& request) {
                        const auto row = request.ReuseOrLoad(L"platformxtml:Bench.xml|Row");
                        SetChildStaticText(row, L"text", "Member " + std::to_string(request.index));
                        return row;
                      }}),
        list_(FindChildListView(window_, L"list")) {
    list_->SetAdapter(adapter_);
    list_->OnDataSetChanged(/*reset=*/true);
    // Starts a tenth of the way down, at item 10 of 100 or 1,000 of 10,000, so that there are rows
    // above and below.
    list_->ScrollToItem(rows / 10);
  }
  ~PlainList() { window_->FinalDestroy(); }
  PlainList(const PlainList&) = delete;
  PlainList& operator=(const PlainList&) = delete;

  // A step down, and its painting.
  double TimeScrollStep() {
    constexpr int kStep = 40;
    return TimeMs([&] {
      list_->SetScrollPos(list_->GetScrollPos() + POINT{0, kStep});
      UpdateWindow(window_->GetHwnd());
    });
  }

 private:
  // Declared before list_, which the constructor looks up inside this window.
  hv::Ref<IHVFrame> window_;
  const uikit::ItemAdapter adapter_;
  hv::Ref<IOVListView> list_;
};

}  // namespace

void MeasureRepaint() {
  OnMainThread([] {
    const hv::Ref<IHVFrame> window = FindShown(L"LoadingWnd");
    AlphaBlendOfWindow blend(window->GetSize());
    ReportInTurn(
        "repaint", 100,
        [&] {
          // Marks the window as needing paint, outside the measured time; UpdateWindow does
          // nothing for a window with no pending update.
          window->Invalidate();
          return TimeMs([&] { UpdateWindow(window->GetHwnd()); });
        },
        [&] { return blend.Time(); });
  });
}

void MeasureOpen() {
  ReportOpening("open", {.button = L"JoinBtnFrame",
                         .painted = L"JoinWnd",
                         .window = L"JoinWnd",
                         .page = contract::page::kJoin});
}

void MeasureScroll() {
  OnMainThread([] {
    PlainList small(100, 0);
    // The first list is 376 wide from the left edge at 0, so a left edge of 400 keeps the two from
    // overlapping.
    PlainList large(10'000, 400);
    ReportInTurn(
        "scroll", 60, [&] { return large.TimeScrollStep(); },
        [&] { return small.TimeScrollStep(); });
  });
}

}  // namespace bench
