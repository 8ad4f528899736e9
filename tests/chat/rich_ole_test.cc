/*
 * Checks the OLE callback of the chat rich edit against a text box kept in memory, and the data
 * object that carries its clipboard data. Copying turns the selection into a data object with
 * several formats; pasting and dropping read such an object and write to the box. The last tests
 * use the data object and its format enumerator alone, with attention to who owns a medium and how
 * the position moves.
 */
#include "ui/inmeeting/im/richedit/rich_ole.h"

#include <gtest/gtest.h>

#include <cstring>

#include "basalt/handles.h"
#include "tests/chat/text_box.h"
#include "ui/inmeeting/im/richedit/clipboard_formats.h"
#include "ui/inmeeting/im/richedit/ole_data_source.h"

namespace {

using chat_test::CallbackFor;
using chat_test::Formats;
using chat_test::Offer;
using chat_test::TextBox;

TEST(RichOle, CopyWritesEveryFormatOfTheSelectionAndKeepsIt) {
  TextBox box;
  box.Type(L"ab[C:\\p.png]");
  // "a" and "b" stand at 0 and 1 and the picture is one character at 2, so this range selects the
  // picture alone.
  box.SetSelection({2, 3});
  box.selection_hidden = true;
  const ATL::CComPtr<COVRichOle> callback = CallbackFor(box);
  ATL::CComPtr<IDataObject> data;
  ASSERT_EQ(callback->GetClipboardData(nullptr, RECO_COPY, data.Receive()), S_OK);
  // The order is part of the check, because a reader usually takes the first format that it
  // understands. The file name gives CF_HDROP and the 1x1 texture of the typed picture gives
  // CF_DIB.
  EXPECT_EQ(Formats(data),
            (std::vector<CLIPFORMAT>{HtmlClipboardFormat(), CF_HDROP, CF_DIB, CF_UNICODETEXT}));
  EXPECT_EQ(box.GetSelection().cpMin, 2);
  EXPECT_EQ(box.GetSelection().cpMax, 3);
  EXPECT_FALSE(box.selection_hidden);

  // An empty selection has nothing to copy or cut, so no data object may come back.
  box.SetSelection({1, 1});
  data.Reset();
  EXPECT_EQ(callback->GetClipboardData(nullptr, RECO_CUT, data.Receive()), E_NOTIMPL);
  EXPECT_EQ(data.Get(), nullptr);
  EXPECT_EQ(callback->GetClipboardData(nullptr, RECO_PASTE, data.Receive()), E_NOTIMPL);
}

TEST(RichOle, PasteGoesThroughTheCodecsAndNeverThroughTheRichEdit) {
  TextBox box;
  const ATL::CComPtr<COVRichOle> callback = CallbackFor(box);
  const ATL::CComPtr<IDataObject> text =
      Offer(CF_UNICODETEXT, chat_clipboard::EncodeUnicodeText(L"typed"));
  // The content is arbitrary: no codec takes this format, so the bytes are not looked at.
  const uint8_t metafile[] = {1, 2, 3, 4};
  const ATL::CComPtr<IDataObject> foreign = Offer(CF_ENHMETAFILE, metafile);

  // FALSE only asks whether the data would be taken, so the text gets an answer other than the
  // foreign format but the box stays empty.
  EXPECT_EQ(callback->QueryAcceptData(text, nullptr, RECO_PASTE, FALSE, nullptr), S_FALSE);
  EXPECT_EQ(callback->QueryAcceptData(foreign, nullptr, RECO_PASTE, FALSE, nullptr), E_FAIL);
  // One of the two real imports in this test. Each turns ENM_CHANGE off and on again, which makes
  // the four masks below; the two questions before it set none.
  EXPECT_EQ(callback->QueryAcceptData(foreign, nullptr, RECO_PASTE, TRUE, nullptr), E_FAIL);
  EXPECT_EQ(box.Text(), L"");
  // A failure code although the text went in: it keeps the rich edit from inserting the same data
  // a second time.
  EXPECT_EQ(callback->QueryAcceptData(text, nullptr, RECO_DROP, TRUE, nullptr), E_FAIL);
  EXPECT_EQ(box.Text(), L"typed");
  // Change notices were off while the text went in, and are back.
  EXPECT_EQ(box.event_masks, (std::vector<DWORD>{ENM_SELCHANGE, ENM_CHANGE | ENM_SELCHANGE,
                                                 ENM_SELCHANGE, ENM_CHANGE | ENM_SELCHANGE}));
  // One notice then tells of the whole paste, and none of a paste that took nothing.
  EXPECT_EQ(box.change_notices, 1);
  // Neither a paste nor a drop, so the callback does not interfere, whatever the format.
  EXPECT_EQ(callback->QueryAcceptData(foreign, nullptr, RECO_COPY, TRUE, nullptr), S_OK);
}

TEST(RichOle, HtmlWithoutPicturesIsPastedAsText) {
  const std::string html = chat_clipboard::EncodeHtmlClipboard(L"<b>bold</b> words");
  ATL::CComPtr<IDataObject> data =
      Offer(HtmlClipboardFormat(), {reinterpret_cast<const uint8_t*>(html.data()), html.size()});
  // The same data object now offers both formats. The HTML holds no picture, so the plain text is
  // used and no markup reaches the box.
  SetClipboardBytes(data, CF_UNICODETEXT, chat_clipboard::EncodeUnicodeText(L"bold words"));
  TextBox box;
  EXPECT_EQ(CallbackFor(box)->Import(data, RECO_PASTE), S_OK);
  EXPECT_EQ(box.Text(), L"bold words");
}

TEST(RichOle, AnswersWithoutARichEdit) {
  TextBox box;
  const ATL::CComPtr<COVRichOle> callback = CallbackFor(box);
  // Detaches the callback; from here on each call has to manage without a box.
  callback->SetRichEditCtrl(nullptr);
  ATL::CComPtr<IDataObject> data;
  EXPECT_EQ(callback->GetClipboardData(nullptr, RECO_COPY, data.Receive()), E_NOINTERFACE);
  EXPECT_EQ(
      callback->Import(Offer(CF_UNICODETEXT, chat_clipboard::EncodeUnicodeText(L"x")), RECO_PASTE),
      E_NOINTERFACE);
  DWORD effect = 0;
  EXPECT_EQ(callback->GetDragDropEffect(TRUE, 0, &effect), E_NOTIMPL);
  OLEINPLACEFRAMEINFO info{};
  EXPECT_EQ(callback->GetInPlaceContext(nullptr, nullptr, &info), E_NOTIMPL);
}

TEST(RichOle, ADragFromTheReadOnlyListOnlyCopies) {
  TextBox box;
  const ATL::CComPtr<COVRichOle> callback = CallbackFor(box);
  DWORD effect = 0;
  ASSERT_EQ(callback->GetDragDropEffect(TRUE, 0, &effect), S_OK);
  EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK});
  // The state is read at each call, so the callback made earlier follows the change: nothing can
  // be moved out of a read-only list.
  box.read_only = true;
  ASSERT_EQ(callback->GetDragDropEffect(TRUE, 0, &effect), S_OK);
  EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});
  EXPECT_EQ(callback->GetDragDropEffect(FALSE, 0, &effect), E_NOTIMPL);
}

TEST(RichOle, DeletedPicturesLetTheirResourcesGo) {
  TextBox box;
  const ATL::CComPtr<chat_test::Picture> picture = ATL::MakeRef<chat_test::Picture>(L"C:\\p.png");
  ATL::CComPtr<IOleObject> none;
  EXPECT_EQ(CallbackFor(box)->DeleteObject(none), S_OK);
  EXPECT_EQ(CallbackFor(box)->DeleteObject(reinterpret_cast<IOleObject*>(picture.Get())), S_OK);
  // Exactly one release, and the call with no object before it added none.
  EXPECT_EQ(picture->released, 1);
}

// Makes a movable block that holds one byte, so a test can tell the media apart. `pUnkForRelease`
// stays null, so whoever owns the medium frees the block with ReleaseStgMedium.
STGMEDIUM GlobalMedium(uint8_t value) {
  STGMEDIUM medium{};
  medium.tymed = TYMED_HGLOBAL;
  medium.hGlobal = GlobalAlloc(GMEM_MOVEABLE, 1);
  *static_cast<uint8_t*>(GlobalLock(medium.hGlobal)) = value;
  GlobalUnlock(medium.hGlobal);
  return medium;
}

TEST(OleDataSource, KeepsOneEntryForEachFormatInTheOrderFirstSet) {
  const ATL::CComPtr<IDataObject> data = ATL::MakeObject<CZROleDataSource>();
  FORMATETC text = {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  FORMATETC dib = {CF_DIB, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM first = GlobalMedium(1), second = GlobalMedium(2), third = GlobalMedium(3);
  // TRUE hands the medium over to the data object, so the test must not release `first` or
  // `second` itself.
  ASSERT_EQ(data->SetData(&text, &first, TRUE), S_OK);
  ASSERT_EQ(data->SetData(&dib, &second, TRUE), S_OK);
  ASSERT_EQ(data->SetData(&text, &third, FALSE), S_OK);  // The data object copies this one.
  // Released before the data is read back: the 3 found below can only come from the object's own
  // copy. It has replaced the 1, while the text format keeps its place ahead of CF_DIB.
  ReleaseStgMedium(&third);
  EXPECT_EQ(Formats(data), (std::vector<CLIPFORMAT>{CF_UNICODETEXT, CF_DIB}));

  ATL::CStgMedium got;
  ASSERT_EQ(data->GetData(&text, got.Receive()), S_OK);
  EXPECT_EQ(*basalt::ScopedGlobalLock(got.hGlobal).bytes().data(), 3);

  FORMATETC as_stream = text;
  as_stream.tymed = TYMED_ISTREAM;
  // For a known format in the wrong kind of medium, GetData and QueryGetData give different codes;
  // for an unknown format they agree.
  EXPECT_EQ(data->GetData(&as_stream, got.Receive()), DV_E_LINDEX);
  EXPECT_EQ(data->QueryGetData(&as_stream), DV_E_TYMED);
  FORMATETC missing = {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  EXPECT_EQ(data->QueryGetData(&missing), DV_E_FORMATETC);
  EXPECT_EQ(data->GetData(&missing, got.Receive()), DV_E_FORMATETC);
  EXPECT_EQ(data->SetData(nullptr, &first, TRUE), E_POINTER);
}

TEST(OleDataSource, EnumeratesWithTheCountsOfTheInterface) {
  ATL::CComPtr<IEnumFORMATETC> formats = ATL::MakeObject<CEnumFORMATETC>(
      std::vector<FORMATETC>{{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL},
                             {CF_DIB, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL},
                             {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}});
  FORMATETC got[3] = {};
  ULONG fetched = 9;
  // The count may be left out only when a single item is asked for. This call writes nothing and
  // does not move the position, as the first two formats still come below.
  EXPECT_EQ(formats->Next(2, got, nullptr), S_FALSE);
  EXPECT_EQ(got[0].cfFormat, 0);
  EXPECT_EQ(formats->Next(0, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  EXPECT_EQ(formats->Next(2, got, &fetched), S_OK);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(got[1].cfFormat, CF_DIB);
  // One of the three is left: it is delivered, and S_FALSE says that there were fewer than asked
  // for.
  EXPECT_EQ(formats->Next(2, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(got[0].cfFormat, CF_HDROP);
  formats->Reset();
  // Skipping too far leaves the position where it was, otherwise the skip of 3 after it could not
  // succeed. That one ends exactly behind the last format, so Next finds nothing.
  EXPECT_EQ(formats->Skip(4), S_FALSE);
  EXPECT_EQ(formats->Skip(3), S_OK);
  EXPECT_EQ(formats->Next(1, got, nullptr), S_FALSE);
}

}  // namespace
