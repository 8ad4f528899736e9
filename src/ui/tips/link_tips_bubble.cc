#include "ui/tips/link_tips_bubble.h"

#include "uikit/tips/bubble_placement.h"
#include "util/shell/shell.h"
#include "util/text.h"

hv::Ref<IHVFrame> LinkTipsBubble::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  LoadBubble(L"platformxtml:LinkTipsBubbleWnd.xml|TipsBubble", host);
  SetLinkText({});
  return root_frame();
}

void LinkTipsBubble::OnActivate() {
  HoverBubble::OnActivate();
  OnClick(L"Link", &LinkTipsBubble::OnLinkClick);
}

void LinkTipsBubble::SetContent(std::wstring_view text) {
  Find<IHVStatic>(L"Content")->SetText(text);
}

void LinkTipsBubble::SetLinkText(std::wstring_view text) {
  const auto link = Find<IHVStatic>(L"Link");
  link->SetText(text);
  link->SetHidden(text.empty());
}

POINT LinkTipsBubble::GetPointOf(const RECT& anchor) const {
  return ArrowTarget(anchor, /*up=*/false);
}

void LinkTipsBubble::SetPosition(POINT point) {
  MoveBodyTo(hv::OriginOf(PlaceAtArrowTarget(GetBodySize(), point, /*up=*/false)));
}

void LinkTipsBubble::OnLinkClick() {
  if (!link_url_.empty()) {
    util::shell().open({.target = util::Utf8ToUtf16(link_url_), .show = SW_SHOWNORMAL});
  }
  Dispose();
}
