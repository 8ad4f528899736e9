#include "ui/account/identity/identity_card.h"

#include <string>

#include "contract/theme.h"
#include "hv/theme.h"
#include "uikit/helper/hv_helper_func.h"
#include "util/log.h"

using namespace contract::select_identity;
using framework::Variant;

namespace {

// What the paths of an edition's two pictures start with. Empty for an unknown edition.
std::wstring BadgePictureStem(Edition edition) {
  switch (edition) {
    case Edition::kEnterprise:
      return LR"(res:app\login\enterprise)";
    case Edition::kTeam:
      return LR"(res:app\login\team)";
    case Edition::kFree:
      return LR"(res:app\login\free)";
  }
  return {};
}

ATL::CComPtr<IHVImageDrawing> MakeBackground(std::wstring_view path) {
  return hv::MakeImageDrawing(MakePlatformResPath(path));
}

}  // namespace

Type IdentityTypeOf(const Variant& identity) {
  return identity.GetEnum<Type>(kType) == Type::kPersonal ? Type::kPersonal : Type::kCorporate;
}

const wchar_t* IdentityCard::SkinFor(Type type) {
  return type == Type::kPersonal
             ? L"platformxtml:AccountViewXML/SelectLoginView.xml|SelectPersonControl"
             : L"platformxtml:AccountViewXML/SelectLoginView.xml|SelectLattixControl";
}

void IdentityCard::Fill(const Variant& identity, AppBaseView& page) {
  if (type_ == Type::kPersonal) {
    return SetChildStaticTextFromVariant(frame_, identity, L"UsePersonTitleStatic", kTitle);
  }
  logo_.Reset();
  logo_ = MakeChildOf<ImageView>(page, contract::image::kModelId,
                                 FindChildFrame(frame_, L"LattixImageFrame"), {},
                                 identity.GetStr(kLogo));
  SetChildStaticText(frame_, L"UseLattixTitleStatic", identity.GetStr(kTitle));
  SetChildStaticText(frame_, L"UseLattixSubTitleStatic", identity.GetStr(kDescription));

  const std::string status = identity.GetStr(kStatus);
  SetChildStaticText(frame_, L"UseLattixTitleStatusStatic", status);
  hv::helper::SetChildHidden(frame_, L"UseLattixTitleStatusStackPanel", status.empty());
  FillEditionBadge(identity, page);
}

void IdentityCard::FillEditionBadge(const Variant& identity, AppBaseView& page) {
  const std::wstring stem = BadgePictureStem(identity.GetEnum<Edition>(kEdition));
  if (stem.empty()) ORVANE_LOG(Failure) << "Enterprise version I haven't seen";
  SetChildStaticText(frame_, L"LattixTypeStatic", identity.GetStr(kEditionName));
  FindChildFrame(frame_, L"LattixTypeFrame")
      ->SetBackground(stem.empty() ? nullptr : MakeBackground(stem + L".gft"));
  SetChildImagePath(frame_, L"LattixTypeIconImageStatic",
                    stem.empty() ? stem : stem + L"_icon.png");

  edition_icon_.Reset();
  if (std::string url = identity.GetStr(kEditionIcon); !url.empty()) {
    edition_icon_ = MakeChildOf<ImageView>(page, contract::image::kModelId,
                                           FindChildFrame(frame_, L"LattixTypeIconImageStatic"), {},
                                           std::move(url));
  }
}

void IdentityCard::SetHighlighted(bool highlighted) {
  FindChildFrame(frame_, L"SelectItemPanel")
      ->SetBackground(MakeBackground(highlighted
                                         ? LR"(res:app\UIKit\Button\frame_button_focus.gft)"
                                         : LR"(res:app\UIKit\Button\white_button_normal.gft)"));
  const hv::Color color =
      hv::theme::GetColor(highlighted ? contract::theme::kAccent : contract::theme::kText);
  if (type_ == Type::kPersonal) {
    return SetChildStaticTextColor(frame_, L"UsePersonTitleStatic", color);
  }
  SetChildStaticTextColor(frame_, L"UseLattixTitleStatic", color);
  SetChildStaticTextColor(frame_, L"UseLattixSubTitleStatic", color);
}
