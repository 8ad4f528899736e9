/*
 * Matches the number of cards in the host's panel to the model's array and lets each card draw its
 * own description. It also passes the picker's two events on to the model as actions.
 */
#include "ui/inmeeting/view/inmeeting_status/inmeeting_tips_view.h"

#include "contract/status_tips.h"

using contract::status_tips::Action;
using contract::status_tips::Property;

void InMeetingTipsView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kCards, &InMeetingTipsView::OnCardsChanged);
}

hv::Ref<IHVFrame> InMeetingTipsView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  status_panel_ = FindChildFrame(host, L"statusPanel");
  return nullptr;
}

// The panel belongs to the host, so the cards have to be taken out of it here; each removes its
// frame when destroyed.
void InMeetingTipsView::OnDeactivate() { cards_.clear(); }

bool InMeetingTipsView::OnViewEvent(AppBaseView* /*sender*/, ViewEvent event,
                                    const Variant& argument, Variant* /*reply*/) {
  if (event.Is(Event::kCardPicked)) SendAction(Action::kCapacityCardPicked, argument);
  if (event.Is(Event::kPickerCancelled)) SendAction(Action::kCapacityCardCancelled, argument);
  return true;
}

void InMeetingTipsView::OnCardsChanged(const Variant& descriptions) {
  if (!descriptions.IsArray() || !status_panel_) return;
  // An equal count updates the cards in place. Any other count starts afresh: with three cards and
  // two descriptions, all three go and two new ones are made.
  if (cards_.size() != descriptions.size()) cards_.clear();
  while (cards_.size() < descriptions.size()) {
    cards_.push_back(std::make_unique<InMeetingTipsItemView>(*this, status_panel_));
  }
  for (size_t i = 0; i < cards_.size(); ++i) cards_[i]->Update(descriptions[i]);
}
