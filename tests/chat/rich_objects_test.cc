/*
 * Checks the picture and status-mark objects that a chat rich edit embeds. The first tests call
 * the plain size and progress functions, the next ones use objects that have no site, and the
 * fixture puts objects into an edit inside a real test window. There a listener collects the
 * events that an object raises when a message is handed to it. Timed behaviour runs on a manual
 * clock, so a step of time happens only where a test advances it.
 */
#include <gtest/gtest.h>
#include <ole2.h>

#include <limits>
#include <string>

#include "atl/automation.h"
#include "atl/ref_counted.h"
#include "basalt/data.h"
#include "basalt/i18n.h"
#include "basalt/timer.h"
#include "hv/message.h"
#include "support/gui/driver.h"
#include "support/gui/test_window.h"
#include "ui/inmeeting/im/richedit/ov_richedit.h"
#include "ui/inmeeting/im/richedit/rich_pic_obj.h"
#include "ui/inmeeting/im/richedit/rich_status_obj.h"
#include "xvisor/canvas.h"

namespace {

using chat_richedit::FitPicture;
using chat_richedit::PictureSizes;

constexpr wchar_t kPicture[] = L"res:app\\logo.png";  // 64 x 64.

TEST(RichPictureSize, FitsBetweenTheMinAndTheMaxSide) {
  struct Case {
    SIZE image;
    int max_side;
    SIZE display;
    SIZE extent;
  };
  // The display size is what the whole picture scales to, the extent the part that gets room.
  // 1000x10 shrinks to 128x1 in whole pixels; raising the 1 to the min side of 60 multiplies the
  // width as well, 128 * 60 = 7680, and the extent cuts that back to 128. 400x100 goes through
  // 128x32 to 240x60 in the same way. With 10000x10 the height would shrink to 0, which leaves no
  // ratio to scale by, so the result is 128x60.
  const Case cases[] = {
      {{300, 300}, 128, {128, 128}, {128, 128}},  // The input box.
      {{300, 300}, 158, {158, 158}, {158, 158}},  // A message.
      {{64, 64}, 128, {64, 64}, {64, 64}},        // Small enough already.
      {{1000, 10}, 128, {7680, 60}, {128, 60}},   // Raised to the min side, then cut.
      {{10, 1000}, 128, {60, 7680}, {60, 128}},
      {{400, 100}, 128, {240, 60}, {128, 60}},
      {{10000, 10}, 128, {128, 60}, {128, 60}},  // The shorter side would come to nothing.
      {{10, 10000}, 128, {60, 128}, {60, 128}},
      {{0, 0}, 128, {100, 60}, {100, 60}},  // Unreadable.
      {{40, 40}, 128, {60, 60}, {60, 60}},
  };
  for (const Case& c : cases) {
    // 60 is the min side, and {100, 60} is the size used for an image of 0x0.
    const PictureSizes sizes = FitPicture(c.image, c.max_side, 60, {100, 60});
    EXPECT_EQ(sizes.display.cx, c.display.cx) << c.image.cx << "x" << c.image.cy;
    EXPECT_EQ(sizes.display.cy, c.display.cy) << c.image.cx << "x" << c.image.cy;
    EXPECT_EQ(sizes.extent.cx, c.extent.cx) << c.image.cx << "x" << c.image.cy;
    EXPECT_EQ(sizes.extent.cy, c.extent.cy) << c.image.cx << "x" << c.image.cy;
  }
}

TEST(RichPictureSize, ShowsTheProgressInWholePercents) {
  EXPECT_EQ(chat_richedit::ProgressText(0), L"0%");
  // In doubles 0.29 * 100 is 28.999999999999996, so cutting off the fraction alone would show 28%.
  EXPECT_EQ(chat_richedit::ProgressText(0.29), L"29%");
  // Not rounded up: 100% must not appear before the download is complete.
  EXPECT_EQ(chat_richedit::ProgressText(0.999), L"99%");
  EXPECT_EQ(chat_richedit::ProgressText(1.0), L"100%");
  EXPECT_EQ(chat_richedit::ProgressText(7), L"100%");
  // NaN fails every comparison, so limits made of plain < and > tests let it through, and it has
  // no integer value to convert to.
  EXPECT_EQ(chat_richedit::ProgressText(std::numeric_limits<double>::quiet_NaN()), L"0%");
}

// Counts what the objects tell their view.
class Sink : public ATL::RefCounted<IAdviseSink> {
 public:
  int changes = 0;
  void STDMETHODCALLTYPE OnDataChange(FORMATETC*, STGMEDIUM*) override {}
  // The one notice that counts here; the others are empty because the interface demands them.
  void STDMETHODCALLTYPE OnViewChange(DWORD, LONG) override { ++changes; }
  void STDMETHODCALLTYPE OnRename(IMoniker*) override {}
  void STDMETHODCALLTYPE OnSave() override {}
  void STDMETHODCALLTYPE OnClose() override {}
};

TEST(RichOleObject, KeepsItsExtentAdviseSinksAndSerialNumber) {
  const auto first = ATL::MakeObject<COVRichStatusObj>();
  const auto second = ATL::MakeObject<COVRichPicObj>();
  // The serial number is shared by both kinds of object, so this holds only while nothing else
  // makes one between the two lines above.
  EXPECT_EQ(second->GetObjectId(), first->GetObjectId() + 1);

  SIZEL extent = {};
  ASSERT_EQ(first->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
  EXPECT_EQ(extent.cx, 1);
  EXPECT_EQ(extent.cy, 1);
  // An empty extent is not taken over: the 1x1 that the object started with must still be there
  // afterwards.
  SIZEL zero = {0, 0};
  first->SetExtent(DVASPECT_CONTENT, &zero);
  first->GetExtent(DVASPECT_CONTENT, &extent);
  EXPECT_EQ(extent.cx, 1);
  EXPECT_EQ(extent.cy, 1);

  const auto sink = ATL::MakeRef<Sink>();
  DWORD cookie = 0;
  // The refused call must not use up a cookie, as the next one still gets 1.
  EXPECT_EQ(first->Advise(nullptr, &cookie), E_INVALIDARG);
  ASSERT_EQ(first->Advise(sink, &cookie), S_OK);
  EXPECT_EQ(cookie, 1u);
  // The same sink a second time is a second connection with its own cookie, not a duplicate to be
  // dropped.
  ASSERT_EQ(first->Advise(sink, &cookie), S_OK);
  EXPECT_EQ(cookie, 2u);
  // An unknown cookie counts as success and leaves both connections in place, which the count
  // below depends on.
  EXPECT_EQ(first->Unadvise(7), S_OK);
  first->SetStatus(3);  // Without a site the sinks hear of the change.
  // Two connections to one sink bring at least two calls for one change. The bound is open because
  // a change may be announced more than once.
  EXPECT_GE(sink->changes, 2);

  ATL::CComPtr<IOleClientSite> site;
  EXPECT_EQ(first->GetClientSite(site.Receive()), E_UNEXPECTED);
  EXPECT_EQ(first->IsUpToDate(), S_FALSE);
  BOOL selected = TRUE;
  // The missing out pointer gives E_FAIL here, where Advise answers E_INVALIDARG for its null
  // sink.
  EXPECT_EQ(second->GetSelected(nullptr), E_FAIL);
  ASSERT_EQ(second->GetSelected(&selected), S_OK);
  EXPECT_FALSE(selected);
}

TEST(RichOleObject, AnswersTheInterfacesOfAnEmbeddedObject) {
  const auto picture = ATL::MakeObject<COVRichPicObj>();
  const auto status = ATL::MakeObject<COVRichStatusObj>();
  for (const IID& iid :
       {__uuidof(IZRRichOleObj), IID_IOleObject, IID_IViewObject, IID_IOleInPlaceObjectWindowless,
        IID_IOleInPlaceObject, IID_IOleWindow, __uuidof(IOVRichBaseObj),
        __uuidof(IOVRichOleObjSelectExt), IID_IDispatch, IID_IProvideClassInfo, IID_IUnknown}) {
    // Fresh holders in each round, so the reference from one query is released before the next.
    ATL::CComPtr<IUnknown> from_picture;
    ATL::CComPtr<IUnknown> from_status;
    EXPECT_EQ(static_cast<IOleObject*>(picture.Get())
                  ->QueryInterface(iid, reinterpret_cast<void**>(from_picture.Receive())),
              S_OK);
    EXPECT_EQ(static_cast<IOleObject*>(status.Get())
                  ->QueryInterface(iid, reinterpret_cast<void**>(from_status.Receive())),
              S_OK);
  }
  EXPECT_TRUE(ATL::QueryAs<IOVRichPicObj>(static_cast<IOleObject*>(picture.Get())));
  // Each kind must refuse the interface of the other, since a successful query is how a caller
  // tells a picture from a mark.
  EXPECT_FALSE(ATL::QueryAs<IOVRichStatusObj>(static_cast<IOleObject*>(picture.Get())));
  EXPECT_TRUE(ATL::QueryAs<IOVRichStatusObj>(static_cast<IOleObject*>(status.Get())));
  EXPECT_FALSE(ATL::QueryAs<IOVRichPicObj>(static_cast<IOleObject*>(status.Get())));
}

TEST(RichOleObject, DrawsWithoutBoundsWhereItWasPlaced) {
  const auto picture = ATL::MakeObject<COVRichPicObj>();
  picture->SetSelected(TRUE);  // A tint that shows on white.
  xvisor::Canvas target(40, 40);
  target.Clear({0, 0, 40, 40}, 0xFFFFFFFF);
  const RECT placed = {10, 10, 30, 30};
  // Draw gets null bounds below, so this rectangle is the only thing that tells the object where
  // to paint.
  picture->SetObjectRects(&placed, &placed);
  ASSERT_EQ(picture->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, target.Handle(), nullptr,
                          nullptr, nullptr, 0),
            S_OK);
  // (20, 20) lies inside the placed square from 10 to 30, while (5, 5) and (35, 35) lie outside it
  // on either side. Comparing pixels with each other keeps the test free of the exact tint.
  EXPECT_NE(target.PixelAt(20, 20), target.PixelAt(5, 5));
  EXPECT_EQ(target.PixelAt(5, 5), target.PixelAt(35, 35));
}

TEST(RichPictureObject, ShowsItsFileOrThePlaceholderThatSaysWhy) {
  const auto picture = ATL::MakeObject<COVRichPicObj>();
  struct Case {
    const wchar_t* path;
    BOOL local_file_expected;
    LONG download_status;
    std::wstring shown;
  };
  const Case cases[] = {
      {kPicture, FALSE, 0, kPicture},
      {L"", TRUE, 0, L"res:app\\im_wnd\\im_icon_imagemissing_normal.png"},
      {L"", FALSE, 1, L"res:app\\im_wnd\\im_icon_imageloading_normal.png"},
      {L"", FALSE, 0, L"res:app\\im_wnd\\im_icon_imagefail_normal.png"},
  };
  // One object goes through all the rows, so each also checks the change from the row before: the
  // second must drop the picture that the first one showed.
  for (const Case& c : cases) {
    const ATL::CComBSTR path(c.path);
    picture->SetImagePath(path);
    // With a readable file the state does not matter. Without one, a file expected on this
    // computer is missing, status 1 is still loading, and status 0 has failed.
    picture->SetDownloadState(c.local_file_expected, c.download_status);
    EXPECT_EQ(picture->shown_path(), c.shown) << c.shown;
  }
  const ATL::CComBSTR path(kPicture);
  picture->SetImagePath(path);
  // 64 lies above the min side of 60 and below the max side, so the picture is neither raised nor
  // shrunk.
  EXPECT_EQ(picture->display_size().cx, 64);
  EXPECT_EQ(picture->extent_size().cy, 64);
  ATL::CComBSTR read;
  ASSERT_EQ(picture->GetImagePath(read.Receive()), S_OK);
  EXPECT_EQ(ATL::TextOf(read), kPicture);
  EXPECT_EQ(picture->GetCurrentTexture(nullptr), E_INVALIDARG);
  xvisor::TexturePtr texture;
  EXPECT_EQ(picture->GetCurrentTexture(&texture), S_OK);
  EXPECT_TRUE(texture);
}

TEST(RichPictureObject, AnimatesItsSpinnerFromTheSecondFrame) {
  // Declared before the picture and therefore destroyed after it, so the clock is still there when
  // the object goes away.
  basalt::ManualClock clock;
  const auto picture = ATL::MakeObject<COVRichPicObj>();
  EXPECT_EQ(picture->waiting_frame(), 1);  // Frame 2 of the series.
  picture->SetStatus(1);
  picture->SetProgress(0.5);
  EXPECT_EQ(picture->progress_text(), L"50%");
  // Without a place in a rich edit the picture counts as far away: nothing moves.
  clock.Advance(COVRichPicObj::kWaitingIntervalMs * 3);
  // Three intervals have passed; a running animation would have left frame 1.
  EXPECT_EQ(picture->waiting_frame(), 1);
  EXPECT_EQ(picture->GetVisibleState(), COVRichPicObj::kFar);
}

// Hears the objects' events on their host.
class Heard : public ATL::RefCounted<IHVEventListener> {
 public:
  std::vector<int> events;
  HRESULT OnHVEvent(int id, IHVFrame*, IZRData* data) override {
    // An event that does not carry its OLE object under this key is not recorded, so a test that
    // expects an id also checks that the object came with it.
    if (data->GetInterface<IOleObject>(chat_richedit::kOleObjectKey)) events.push_back(id);
    return S_OK;
  }
  HRESULT OnHVNameEvent(std::string_view, IHVFrame*, IZRData*) override { return S_OK; }
};

class RichObjectsInAnEditTest : public testing::Test {
 protected:
  void SetUp() override {
    edit_ = FindChildChatRichEdit(window_.get(), L"list");
    // A fatal failure in SetUp keeps the test body from running with a null edit.
    ASSERT_TRUE(edit_);
    const auto events = ATL::QueryAs<IHVEventSupporter>(edit_);
    // Only these two ids are heard. An empty result from Send therefore means neither of them, not
    // that the edit raised no event at all.
    events->AddListener(chat_richedit::kOleObjectClicked, heard_);
    events->AddListener(chat_richedit::kOleObjectOpened, heard_);
  }

  // Hands the message straight to the object, without pointer input or hit testing, and returns
  // just the events of this one call because the log is cleared first.
  std::vector<int> Send(IZRRichOleObj* object, hv::MessageId id) {
    heard_->events.clear();
    hv::Message message{.id = id};
    BOOL handled = FALSE;
    object->ProcessMessage(&message, &handled);
    return heard_->events;
  }

  // Members are destroyed from the last to the first, so the listener and the edit reference are
  // released before the window that holds the edit.
  test::TestWindow window_{R"(
      <window size="360 240" layout="column" padding="16">
        <chat-rich-edit name="list" height="fill"/>
      </window>)"};
  ATL::CComPtr<IOVRichEditCtrl> edit_;
  ATL::CComPtr<Heard> heard_ = ATL::MakeRef<Heard>();
};

TEST_F(RichObjectsInAnEditTest, PicturesOpenOnADoubleClickAndAskAgainWhenFailed) {
  const auto shown = ATL::MakeObject<COVRichPicObj>();
  const ATL::CComBSTR path(kPicture);
  shown->SetImagePath(path);
  ASSERT_EQ(edit_->InsertOleObject(shown), S_OK);
  EXPECT_TRUE(Send(shown, hv::MessageId::kClick).empty());
  EXPECT_EQ(Send(shown, hv::MessageId::kDoubleClick),
            std::vector<int>{chat_richedit::kOleObjectOpened});

  const auto failed = ATL::MakeObject<COVRichPicObj>();
  // No path, no local file expected and status 0: the failed placeholder, where a single click
  // asks for the picture again.
  failed->SetDownloadState(FALSE, 0);
  ASSERT_EQ(edit_->InsertOleObject(failed), S_OK);
  EXPECT_EQ(Send(failed, hv::MessageId::kClick),
            std::vector<int>{chat_richedit::kOleObjectClicked});
  EXPECT_TRUE(Send(failed, hv::MessageId::kDoubleClick).empty());
  failed->SetDownloadState(TRUE, 0);  // Missing from this computer: nothing to ask for.
  EXPECT_TRUE(Send(failed, hv::MessageId::kClick).empty());

  BOOL handled = FALSE;
  hv::Message other{.id = hv::MessageId::kPointerMove};
  // 1 stands for a message that the picture leaves to others; 0 together with `handled` means that
  // it has dealt with it.
  EXPECT_EQ(shown->ProcessMessage(&other, &handled), 1);
  hv::Message cursor{.id = hv::MessageId::kSetCursor};
  EXPECT_EQ(shown->ProcessMessage(&cursor, &handled), 0);
  EXPECT_TRUE(handled);
}

TEST_F(RichObjectsInAnEditTest, AFailedMarkResendsOnAClickUnlessInARecord) {
  const auto mark = ATL::MakeObject<COVRichStatusObj>();
  mark->SetStatus(3);
  ASSERT_EQ(edit_->InsertOleObject(mark), S_OK);
  EXPECT_EQ(mark->icon_path(), COVRichStatusObj::kErrorIcon);
  EXPECT_EQ(Send(mark, hv::MessageId::kClick), std::vector<int>{chat_richedit::kOleObjectClicked});

  const auto recorded = ATL::MakeObject<COVRichStatusObj>();
  // A mark in a record differs twice: it shows the disabled icon, and a click raises no event
  // although the status is the same 3.
  recorded->SetResendEnable(FALSE);
  recorded->SetShowFailText(TRUE);
  recorded->SetStatus(3);
  ASSERT_EQ(edit_->InsertOleObject(recorded), S_OK);
  EXPECT_EQ(recorded->icon_path(), COVRichStatusObj::kErrorDisabledIcon);
  EXPECT_EQ(recorded->text(), ZRLoadString(L"IDS_IM_SENDFAIL"));
  EXPECT_GT(recorded->size().cx, recorded->size().cy);  // The words follow the icon.
  EXPECT_TRUE(Send(recorded, hv::MessageId::kClick).empty());
}

// A failed mark says what it is, and that a click sends again, while the pointer rests on it.
TEST_F(RichObjectsInAnEditTest, AFailedMarkHasATip) {
  const basalt::ManualClock clock;
  const auto mark = ATL::MakeObject<COVRichStatusObj>();
  mark->SetStatus(3);
  ASSERT_EQ(edit_->InsertOleObject(mark), S_OK);
  test::Driver user;
  // Lets the window finish its pending work, so that the mark has a place before its rectangle is
  // asked for.
  user.RunUntilIdle();
  RECT place = {};
  ASSERT_EQ(mark->GetVisibleRect(&place), S_OK);
  POINT center = {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
  {
    // The block limits the helper to the conversion and the move; the waiting below runs without
    // it.
    const CDPIScaleIgnoreHelper device_pixels;
    ClientToScreen(window_->GetHwnd(), &center);
    user.MoveTo(center);
  }
  user.Advance(1000);
  user.WaitUntilShown(test::Text(ZRLoadString(L"IDS_IM_SENDFAIL_RESEND")));

  mark->SetStatus(2);
  // One pixel further is a new pointer move over the same mark, so the wait for a tip starts again
  // and now has nothing to show.
  user.MoveTo({center.x + 1, center.y});
  user.Advance(1000);
  EXPECT_FALSE(user.IsShown(test::Text(ZRLoadString(L"IDS_IM_SENDFAIL_RESEND"))));
}

TEST_F(RichObjectsInAnEditTest, PastedAndDroppedPicturesComeInAsPictureObjects) {
  COVRichEditCtrl* const edit = FindChildChatRichEdit(window_.get(), L"list");
  ASSERT_TRUE(edit);
  ASSERT_TRUE(edit->InsertPicture(kPicture));
  // The edit was empty, so the new object stands at position 0.
  const auto picture = ATL::QueryAs<IOVRichPicObj>(edit->GetOleObjectAt(0));
  ASSERT_TRUE(picture);
  ATL::CComBSTR path;
  picture->GetImagePath(path.Receive());
  EXPECT_EQ(ATL::TextOf(path), kPicture);
  // In the input box the smaller size: a 64-pixel picture keeps its own.
  SIZEL extent = {};
  ATL::QueryAs<IOleObject>(picture)->GetExtent(DVASPECT_CONTENT, &extent);
  // OLE extents are in HIMETRIC units, so the expected 64 pixels go through the same conversion.
  EXPECT_EQ(extent.cx, chat_richedit::PixelsToHimetric({64, 64}).cx);
}

TEST(RichStatusObject, ShowsTheSpinnerOnlyAfterASecondOfSending) {
  basalt::ManualClock clock;
  const auto quick = ATL::MakeObject<COVRichStatusObj>();
  quick->SetShowLoading(TRUE);
  quick->SetStatus(1);
  // Half of the delay. The failure then comes before the spinner is due, and the next 1000 ms run
  // past that moment: a timer left over from status 1 would replace the error icon.
  clock.Advance(500);
  quick->SetStatus(3);
  clock.Advance(1000);
  EXPECT_EQ(quick->icon_path(), COVRichStatusObj::kErrorIcon);

  const auto slow = ATL::MakeObject<COVRichStatusObj>();
  slow->SetShowLoading(TRUE);
  slow->SetStatus(1);
  EXPECT_TRUE(slow->icon_path().empty());
  // While the delay runs, the mark takes no width, so the text beside it does not move for a
  // message that is sent quickly.
  EXPECT_EQ(slow->size().cx, 0);
  clock.Advance(COVRichStatusObj::kLoadingDelayMs);
  EXPECT_EQ(slow->icon_path(), COVRichStatusObj::kLoadingIcon);
  clock.Advance(1000);
  slow->SetStatus(2);
  EXPECT_TRUE(slow->icon_path().empty());
  slow->SetStatus(1);  // At once the second time.
  // The clock has not moved since the status was set, so no second delay was waited for.
  EXPECT_EQ(slow->icon_path(), COVRichStatusObj::kLoadingIcon);

  // SetShowLoading is left out here: by default sending shows nothing, even after twice the delay.
  const auto with_picture = ATL::MakeObject<COVRichStatusObj>();
  with_picture->SetStatus(1);
  clock.Advance(2000);
  EXPECT_TRUE(with_picture->icon_path().empty());
}

}  // namespace
