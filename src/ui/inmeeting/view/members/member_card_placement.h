#pragma once

#include "framework/variant.h"
#include "hv/message.h"
#include "ui/inmeeting/view/members/member_detail_tips.h"

// What the lists of the member panel share about the member's card.

// Shows the card beside `row`, on the row's monitor, with the member's `record`.
void ShowCardBesideRow(MemberDetailTips& card, IHVFrame* row, const framework::Variant& record);

// For the card's hover callback: the card stays while the pointer is on it, and hides
// `hide_delay_ms` after the pointer has left.
void FollowCardHover(MemberDetailTips& card, hv::MessageId message, int hide_delay_ms);
