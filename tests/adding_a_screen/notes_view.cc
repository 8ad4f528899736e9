#include "notes_view.h"

#include "ui/controller/page_route.h"
#include "ui/controller/view_controller.h"
#include "util/text.h"

using namespace contract::notes;

const PageRoute<ViewController<NotesView, kModelId>> kRoute(contract::page::kNotes);

void NotesView::SubscribeProperties(Model* model) {
  Subscribe(model, Property::kText, [this](const Variant& text) { edit_->SetText(text.AsWStr()); });
}

// The host is the owner's frame, from the params' kParentFrame, so the window is owned by it.
hv::Ref<IHVFrame> NotesView::BuildFrame(IHVFrame* host, const Variant& /*params*/) {
  CreateMainWnd(L"platformxtml:NotesDialog.xml|NotesDialog", host);
  edit_ = Find<IHVEdit>(L"noteEdit");
  return root_frame();
}

void NotesView::OnActivate() {
  OnClick(L"saveButton", &NotesView::Save);
  OnClick(L"cancelButton", [this] { Dispose(); });
}

bool NotesView::Show(const Variant& /*params*/) {
  HVUIView::Show();  // Centred and raised.
  DoModal();         // The owner is disabled until the window has gone.
  return true;
}

void NotesView::Save() {
  SendAction(Action::kSave, Variant::Object({{kText, util::Utf16ToUtf8(edit_->GetText())}}));
  Dispose();
}
