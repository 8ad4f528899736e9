/*
 * Shows a meeting's QR code and moves between waiting, picture and error. Activation sends a
 * request; the model's result either puts the picture up or leads to the error with its retry
 * button, which sends the same request again. The waiting, picture and error states all start from
 * ResetPage and then unhide their own elements. The meeting code and position sent are those that
 * BuildFrame took from the params.
 */
#include "ui/premeeting/invite/invite_qrcode_view.h"

#include "contract/pages.h"
#include "hv/drawing.h"
#include "hv/image.h"
#include "uikit/element/element_helpers.h"
#include "uikit/loading/loading_frame.h"
#include "util/log.h"
#include "util/text.h"
#include "util/variant_data.h"

using namespace contract::invite_qrcode;

namespace {

constexpr wchar_t kInviteWindowSkin[] = L"platformxtml:InviteWnd.xml|inviteQrCodeFrame";
constexpr wchar_t kCardSkin[] = L"platformxtml:InviteWnd.xml|inviteQrCodeFrame2";

// The elements that the states show, each hidden by ResetPage.
constexpr std::array<const wchar_t*, 5> kStateElements = {
    L"qrcodeFrame", L"backgroundPic", L"errorPic", L"retryButton", L"errorTipsText"};

}  // namespace

InviteQrcodeView::InviteQrcodeView() { ORVANE_LOG(Trace) << __func__; }
InviteQrcodeView::~InviteQrcodeView() { ORVANE_LOG(Trace) << __func__; }

void InviteQrcodeView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &InviteQrcodeView::OnTextsChanged);
  Subscribe(model, Property::kResult, &InviteQrcodeView::OnResult);
}

// Built into the params' parent frame, which the host lends.
hv::Ref<IHVFrame> InviteQrcodeView::BuildFrame(IHVFrame* /*host*/, const Variant& params) {
  if (root_frame()) return root_frame();
  const bool from_invite = params.GetBool(kIsFromInvite);
  if (from_invite) position_from_ = PositionFrom::kInviteWindow;
  // Comes after the invite-window test, so this origin overrides it when the params carry both.
  // The skin still follows from_invite alone, and with neither mark the position stays kUnknown.
  if (params.GetStr(contract::param::kFromWhere) == contract::page::kScheduleInvite) {
    position_from_ = PositionFrom::kInviteCard;
  }
  if (!LoadSkin(from_invite ? kInviteWindowSkin : kCardSkin, parent_frame())) {
    ORVANE_LOG(Error) << "create frame err";
    return nullptr;
  }
  qr_image_ = Find<IHVImage>(L"qrcodeImg");
  waiting_ = FindChildLoadingFrame(root_frame(), L"qr_code_loading");
  meeting_code_ = params.GetStr(kMeetingCode);
  return root_frame();
}

void InviteQrcodeView::OnActivate() {
  OnClick(L"retryButton", &InviteQrcodeView::Request);
  Request();
}

void InviteQrcodeView::Request() {
  ResetPage();
  // Without a waiting frame the state elements all stay hidden until the result comes.
  if (waiting_) {
    Find(L"qrcodeFrame")->SetHidden(false);
    waiting_->SetHidden(false);
  }
  SendAction(Action::kRequest,
             Variant::Object({{kMeetingCode, meeting_code_}, {kPositionFrom, position_from_}}));
}

void InviteQrcodeView::OnTextsChanged(const Variant& texts) {
  // Kept for ShowError, which writes it at the moment of failure; a text that comes later does not
  // alter an error already on screen.
  error_text_ = texts.GetStr(kErrorText);
  SetChildStaticTextFromVariant(root_frame(), texts, L"qrcodeText", kCaption);
  SetChildStaticTextFromVariant(root_frame(), texts, L"versionTips", kVersionTips);
  SetChildStaticTextFromVariant(root_frame(), texts, L"grayTips", kGrayTips);
  SetChildButtonTextFromVariant(root_frame(), texts, L"retryButton", kRetryText);
}

// A picture that cannot be read is a failure too, so that the user can try again.
void InviteQrcodeView::OnResult(const Variant& result) {
  const std::wstring path = result.GetWStr(kImagePath);
  const ATL::CComPtr<IZRBuffer> bytes = path.empty() ? nullptr : ReadFileToZRBuffer(path);
  const auto picture = hv::MakeImageDrawing({}, hv::ImageMode::kFit);
  // An empty path or an unreadable file leaves bytes null, and the null test must come first
  // because the load dereferences it. An empty path is not logged here, since no file was tried.
  if (!bytes || !picture->LoadFromBuffer(std::as_bytes(bytes->Bytes()))) {
    if (!path.empty()) ORVANE_LOG(Error) << "the QR picture cannot be read";
    return ShowError();
  }
  if (!root_frame()) return;
  qr_image_->SetImageDrawing(picture);
  // Also clears the error and retry button of an earlier attempt.
  ResetPage();
  Find(L"qrcodeFrame")->SetHidden(false);
}

void InviteQrcodeView::ResetPage() {
  if (!root_frame()) return;
  if (waiting_) waiting_->SetHidden(true);
  for (const wchar_t* name : kStateElements) Find(name)->SetHidden(true);
}

void InviteQrcodeView::ShowError() {
  if (!root_frame()) return;
  ResetPage();
  const auto error = Find<IHVStatic>(L"errorTipsText");
  error->SetText(util::Utf8ToUtf16(error_text_));
  error->SetHidden(false);
  Find(L"retryButton")->SetHidden(false);
  Find(L"errorPic")->SetHidden(false);
  if (parent_frame()) parent_frame()->UpdateLayout();
  root_frame()->UpdateLayout();
}
