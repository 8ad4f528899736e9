#include <gtest/gtest.h>

#include "contract/capacity_card.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "ui/schedule/cards/capacity_card_view.h"
#include "uikit/view/view_holder.h"

namespace {

using namespace contract::capacity_card;
using framework::Variant;

// The form that opens the picker, as a plain view of a window.
class FormStandIn : public AppView {
  hv::Ref<IHVFrame> BuildFrame(IHVFrame* host, const Variant&) override { return host; }
};

// The picker as the demo fills it, beside a form, with one card chosen.
class CapacityCardGallery : public testing::Test {
 protected:
  test::DemoWorld world_;
  test::TestWindow form_{R"(<window name="ScheduleForm" size="480 560"/>)"};
  std::shared_ptr<FormStandIn> form_view_ = std::make_shared<FormStandIn>();
  ViewHolder<CapacityCardView> view_;
  test::Driver user_;
};

TEST_F(CapacityCardGallery, ThePicker) {
  form_view_->Init({}, form_.get());
  view_ = MakeView<CapacityCardView>(orvane::GetAppViewModel(kModelId));
  view_->Init(form_view_, form_.get());
  view_->SetUiData(Variant::Object({{kFrom, kFromScheduleMeeting},
                                    {kCardData, Variant::Object({{kCardListKey, Variant::Array()},
                                                                 {kSelectedCardIdKey, ""}})}}));
  view_->Show(true, Variant());
  user_.Click("CapacityCardTile");
  user_.WaitUntilShown("CapacityCardSelectImage");
  user_.Shoot("capacity_card_picker");
}

}  // namespace
