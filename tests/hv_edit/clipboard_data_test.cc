/*
 * Puts a bitmap and then a text on the real clipboard and reads them back as bytes through the
 * data object that is opened on it. The object is opened anew after the content changes, and OLE
 * must be initialized on the thread for the whole time.
 */
#include "edit/clipboard_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "basalt/handles.h"
#include "support/gui/clipboard.h"

namespace {

std::vector<uint8_t> Read(IDataObject* data, CLIPFORMAT format) {
  FORMATETC wanted = {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium = {};
  if (data->GetData(&wanted, &medium) != S_OK || medium.tymed != TYMED_HGLOBAL) return {};
  std::vector<uint8_t> bytes;
  {
    // The lock has a scope of its own, because the memory must be unlocked before the medium is
    // released.
    const basalt::ScopedGlobalLock lock(medium.hGlobal);
    bytes.assign(lock.bytes().begin(), lock.bytes().end());
  }
  ReleaseStgMedium(&medium);
  return bytes;
}

// A bitmap that another program put on the clipboard in memory, as a screenshot tool does, comes
// out in memory as it went in; text as well.
TEST(ClipboardDataTest, GivesWhatAnotherProgramPutThereInMemory) {
  ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
  BITMAPINFOHEADER header = {.biSize = sizeof header,
                             .biWidth = 1,
                             .biHeight = 1,
                             .biPlanes = 1,
                             .biBitCount = 32,
                             .biCompression = BI_RGB};
  // A header of 40 bytes and one pixel of 32 bits make 44 bytes.
  std::vector<uint8_t> dib(sizeof header + 4, 0x7F);
  memcpy(dib.data(), &header, sizeof header);
  ASSERT_TRUE(test::PutOnClipboard(CF_DIB, dib));
  ATL::CComPtr<IDataObject> data = hv::ClipboardData::Open();
  ASSERT_TRUE(data);
  const std::vector<uint8_t> read = Read(data, CF_DIB);
  // A global block may be larger than was asked for, so only the first 44 bytes are compared.
  ASSERT_GE(read.size(), dib.size());
  EXPECT_EQ(std::vector<uint8_t>(read.begin(), read.begin() + dib.size()), dib);

  const wchar_t text[] = L"words";
  ASSERT_TRUE(
      test::PutOnClipboard(CF_UNICODETEXT, {reinterpret_cast<const uint8_t*>(text), sizeof text}));
  data = hv::ClipboardData::Open();
  EXPECT_EQ(Read(data, CF_UNICODETEXT).size(), sizeof text);
  EXPECT_TRUE(Read(data, CF_DIB).empty()) << "what the clipboard no longer holds";
  // The object must be released while OLE is still initialized.
  data.Reset();
  OleUninitialize();
}

}  // namespace
