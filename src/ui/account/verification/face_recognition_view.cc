/*
 * Draws the state that the identity verification model is in and sends the user's clicks back to
 * it. Two tables drive the drawing: one pairs texts with elements, the other pairs visibility
 * flags with elements. OnStateEntered applies the flags at each state change, while the texts and
 * the title come separately as properties. The buttons do not change the window themselves; they
 * send an action and leave the rest to the model.
 */
#include "ui/account/verification/face_recognition_view.h"

#include "contract/identity_verification.h"
#include "contract/schedule.h"
#include "pages/controller_manager.h"
#include "util/log.h"

namespace {

using namespace contract::identity_verification;

// A key may stand in several rows: kTryAgain labels both the button of the failed panel and that
// of the expired panel. Each name must exist in the skin as an element that takes text.
constexpr std::pair<Text, const wchar_t*> kTextElements[] = {
    {Text::kInstruction, L"RuvionRecognitionStatic"},
    {Text::kInstructionTips, L"RuvionRecognitionStaticTips"},
    {Text::kComplete, L"CompleteStatic"},
    {Text::kCompleteButton, L"CompleteButton"},
    {Text::kExpired, L"ExpiredStatic"},
    {Text::kFailed, L"FailedText"},
    {Text::kFailedPlease, L"FailedPlease"},
    {Text::kFailedRefresh, L"FailedRefreshbtn"},
    {Text::kTryAgain, L"FailedTryAgain"},
    {Text::kTryAgain, L"ExpiredRefreshbtn"},
};

// One flag can switch several elements, as kComplete does with its image and its text. An element
// that is not listed here keeps its visibility when the state changes, apart from the mask that
// ShowLoading handles.
constexpr std::pair<Shown, const wchar_t*> kSwitchedElements[] = {
    {Shown::kImage, L"RecognitionImage"},
    {Shown::kInstructions, L"RuvionRecognitionStatic"},
    {Shown::kInstructions, L"RuvionRecognitionStaticTips"},
    {Shown::kComplete, L"CompleteImage"},
    {Shown::kComplete, L"CompleteStatic"},
    {Shown::kCompleteButton, L"CompleteButton"},
    {Shown::kExpiredPanel, L"ExpiredPanel"},
    {Shown::kExpiredContent, L"ExpiredStatic"},
    {Shown::kExpiredContent, L"ExpiredRefreshbtn"},
    {Shown::kFailedPanel, L"FailedPanel"},
};

}  // namespace

void FaceRecognitionView::Show() {
  // Without a frame the call only logs the error, as in DoModal.
  if (HasWindow()) window()->Show(SW_SHOW);
}

void FaceRecognitionView::DoModal() {
  if (HasWindow()) window()->RunModal(nullptr);
}

void FaceRecognitionView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kTexts, &FaceRecognitionView::OnUpdateUi);
  Subscribe(model, Property::kTitle, &FaceRecognitionView::SetTitle);
}

hv::Ref<IHVFrame> FaceRecognitionView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  // A frame that is already there is kept, so the skin is not loaded a second time.
  if (root_frame()) return root_frame();
  return LoadSkin(L"platformxtml:FaceRecognitionView.xml|FaceRecognitionWindow", host);
}

// The system buttons minimise the window by themselves.
void FaceRecognitionView::OnActivate() {
  const auto finish = [this] { SendAction(Action::kFinish); };
  const auto refresh = [this] { SendAction(Action::kRefresh); };
  OnClick(L"CompleteButton", finish);
  On(L"sysButton", hv::event::kSysClose, [finish](IZRData* command) {
    // The close command is cancelled and treated like the complete button, so that the model
    // learns of it and decides when the window closes.
    command->SetBool(hv::event::kCancelCommand, true);
    finish();
  });
  OnClick(L"ExpiredRefreshbtn", refresh);
  OnClick(L"FailedRefreshbtn", refresh);
}

void FaceRecognitionView::OnDeactivate() {
  CallPage(contract::page::kSchedule, contract::schedule::kDoModal, false);
}

void FaceRecognitionView::OnStateEntered(State state, const Variant& data) {
  ORVANE_LOG(Trace) << "[View state change] The state changes to " << static_cast<int>(state);
  if (!HasWindow()) return;
  // Without data the elements stay as the previous state left them.
  if (data.IsNull()) {
    ORVANE_LOG(Error) << "data is nullptr.";
    return;
  }
  ShowLoading(data.GetBool(Shown::kWaiting));
  // The flags say what is shown and SetHidden wants the opposite: kComplete set to true gives
  // SetHidden(false) for both of its elements.
  for (const auto& [key, name] : kSwitchedElements) Find(name)->SetHidden(!data.GetBool(key));
  // The path is read in this state alone; other states leave the last image in place.
  if (state == State::kImageReady) {
    Find<IHVImage>(L"RecognitionImage")->SetImagePath(data.GetWStr(kPath));
  }
}

void FaceRecognitionView::OnUpdateUi(const Variant& texts) {
  if (texts.IsNull()) {
    ORVANE_LOG(Error) << "uidata is nullptr.";
    return;
  }
  for (const auto& [key, name] : kTextElements) Find<IHVStatic>(name)->SetText(texts.GetWStr(key));
}

void FaceRecognitionView::SetTitle(const Variant& title) {
  // The title goes to two places, the window itself and the caption drawn in the skin; null
  // changes neither.
  if (title.IsNull()) return;
  window()->SetTitle(title.AsWStr());
  Find<IHVStatic>(L"WindowTitle")->SetText(title.AsWStr());
}

void FaceRecognitionView::ShowLoading(bool on) {
  Find(L"MaskFrame")->SetHidden(!on);
  if (on) Find(L"LoadingIcon")->SetHidden(true);
}

bool FaceRecognitionView::HasWindow() const {
  if (!root_frame()) ORVANE_LOG(Error) << "face_recognition_wnd_ is nullptr.";
  return root_frame() != nullptr;
}
