/*
 * Stands in for the owner of an item view's data: Attach connects it, GetItemFrame hands out
 * numbered rows and counts the requests, and OnEvent stores events until TakeEvents collects them.
 */
#include "controls/item_owner.h"

namespace {

constexpr char kSkin[] = R"(<skin>
  <row name="Row" padding="4 0" gap="4">
    <text name="label"/><button name="more" size="16 16" hidden="true"/>
    <check name="box" size="16 16" hidden="true"/>
  </row>
</skin>)";

class NumberedRow : public THVCustomControl<> {
 public:
  HRESULT Create(IHVElement* parent, IZRData*) override {
    return LoadSkin(L"platformxtml:NumberedRow.xml|Row", parent);
  }

  void SetNumber(int number) {
    SetName(L"item" + std::to_wstring(number));
    FindChild<IHVStatic>(L"label")->SetText(std::to_wstring(number));
  }
};

}  // namespace

ItemOwner::ItemOwner(int item_count) : count(item_count) {
  hv::AddSkinSource(L"platformxtml:NumberedRow.xml", kSkin);
}

void ItemOwner::Attach(IOVItemView* view) {
  // The listener comes before the reset, so that events of the first layout are recorded too.
  listeners_.AddEventHandler(view, uikit::item_event::kFirst, uikit::item_event::kLast,
                             &ItemOwner::OnEvent);
  view->SetAdapter(adapter_);
  view->OnDataSetChanged(/*reset=*/true);
}

std::vector<ItemOwner::Event> ItemOwner::TakeEvents(std::set<int> ids) {
  // Events with other ids are dropped, not kept for a later call, so ids that matter together must
  // be taken together.
  std::erase_if(events_, [&](const Event& event) { return !ids.contains(event.first); });
  return std::exchange(events_, {});
}

ATL::CComPtr<IHVFrame> ItemOwner::GetItemFrame(const uikit::ItemRequest& request) {
  // A frameless item returns before any counter changes.
  if (frameless.contains(request.index)) return nullptr;
  if (!request.recycled) ++frames_made;
  if (!request.measuring) filled.push_back(request.index);
  if (request.measuring) ++measured;
  const auto row = request.ReuseOrCreate<NumberedRow>();
  row->SetNumber(request.index);
  row->FindChild(L"more")->SetHidden(!with_buttons);
  if (request.parent) row->SetSize(size_of(request.index));
  // Runs for measured rows as well, after the row has its size.
  if (on_frame) on_frame(request.index);
  return row;
}

void ItemOwner::OnEvent(int id, IHVFrame*, IZRData* data) {
  events_.emplace_back(id, uikit::ItemIndexOf(data));
  if (on_event) on_event(id, data);
}
