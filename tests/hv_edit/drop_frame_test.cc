#include <gmock/gmock.h>
#include <ole2.h>
#include <shlobj.h>

#include <vector>

#include "atl/ref_counted.h"
#include "hv/factory.h"
#include "hv/listeners.h"
#include "hv/message.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"

namespace hv {
namespace {

// Answers what a listener of the frame wants: files are taken, anything else is not.
class DropListener : public ATL::RefCounted<IHVMessageListener> {
 public:
  HRESULT PreMessage(Message&) override { return S_OK; }
  HRESULT OnMessage(Message& message) override {
    if (message.id < MessageId::kDragEnter || message.id > MessageId::kDrop) return S_OK;
    seen.push_back(message.id);
    FORMATETC files = {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    if (message.data && message.data->QueryGetData(&files) == S_OK) {
      *message.drop_effect = DROPEFFECT_COPY;
      message.handled = true;
    }
    return S_OK;
  }

  std::vector<MessageId> seen;
};

// A data object that offers one format and nothing else.
class Offered : public ATL::RefCounted<IDataObject> {
 public:
  explicit Offered(CLIPFORMAT format) : format_(format) {}
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    return format && format->cfFormat == format_ ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

 private:
  const CLIPFORMAT format_;
};

POINTL Center(IHVFrame* frame) {
  const RECT rect = frame->GetScreenRect();
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The frame tells its listeners what is dragged over it and dropped on it, through the drop
// target that the system holds for its window; what they leave unanswered is refused. A read-only
// rich edit inside takes nothing itself.
TEST(DropFrameTest, TellsItsListenersOfWhatIsDraggedAndDroppedAndRefusesTheRest) {
  test::TestWindow window(R"(
      <window size="320 240" layout="column">
        <drop-frame name="area" height="120">
          <system-rich-edit name="list" size="fill" read-only="true"/>
        </drop-frame>
        <frame name="outside" height="fill"/>
      </window>)");
  test::Driver().RunUntilIdle();
  const Ref<IHVFrame> area = window.Find<IHVFrame>(L"area");
  const auto listener = ATL::MakeRef<DropListener>();
  ATL::QueryAs<IHVMessageSupporter>(area)->AddListener(listener);
  auto* const target =
      static_cast<IDropTarget*>(GetPropW(window->GetHwnd(), L"OleDropTargetInterface"));
  ASSERT_TRUE(target) << "the window takes drops";

  const ATL::CComPtr<IDataObject> files = ATL::MakeRef<Offered>(CF_HDROP);
  const ATL::CComPtr<IDataObject> text = ATL::MakeRef<Offered>(CF_UNICODETEXT);
  const DWORD allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  DWORD effect = allowed;
  target->DragEnter(files, 0, Center(area), &effect);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  effect = allowed;
  target->DragOver(0, Center(window.Find<IHVFrame>(L"outside")), &effect);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
  effect = allowed;
  target->DragOver(0, Center(area), &effect);
  effect = allowed;
  target->Drop(files, 0, Center(area), &effect);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_THAT(listener->seen, testing::ElementsAre(MessageId::kDragEnter, MessageId::kDragLeave,
                                                   MessageId::kDragEnter, MessageId::kDrop));

  listener->seen.clear();
  effect = allowed;
  target->DragEnter(text, 0, Center(area), &effect);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
  target->DragLeave();
  EXPECT_THAT(listener->seen, testing::ElementsAre(MessageId::kDragEnter, MessageId::kDragLeave));
}

// A frame made by its interface, as the views' own controls are, is a plain one: its window takes
// no drops, and the system's drag and drop is not set up for it.
TEST(DropFrameTest, AFrameMadeByItsInterfaceTakesNoDrops) {
  test::TestWindow window(R"(<window size="320 240"/>)");
  const ATL::CComPtr<IHVFrame> made[] = {Make<IHVControl>(), Make<IHVFrame>(),
                                         ATL::QueryAs<IHVFrame>(Make<IHVElement>())};
  for (IHVFrame* frame : made) {
    ASSERT_TRUE(frame);
    window->AddFrame(frame, nullptr);
  }
  test::Driver().RunUntilIdle();
  EXPECT_FALSE(GetPropW(window->GetHwnd(), L"OleDropTargetInterface"));
}

}  // namespace
}  // namespace hv
