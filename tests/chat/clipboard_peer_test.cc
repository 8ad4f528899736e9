// The chat's clipboard formats between the chat and another program, through the real clipboard.
#include <gtest/gtest.h>
#include <wininet.h>

#include <filesystem>
#include <fstream>

#include "basalt/handles.h"
#include "tests/chat/text_box.h"
#include "tests/support/files.h"
#include "tests/support/programs.h"
#include "ui/inmeeting/im/richedit/clipboard_formats.h"
#include "ui/inmeeting/im/richedit/file_clipboard_codes.h"
#include "ui/inmeeting/im/richedit/rich_ole.h"

namespace {

using chat_test::TextBox;

// Gives each test OLE on its thread and a folder through which bytes pass to and from the other
// program. The clipboard is shared by the whole desktop, so something else that copies during a
// test can disturb it.
class ChatClipboardPeer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // Takes the test's data object off the clipboard while OLE is still running, since the object
    // must not be asked for data after that.
    OleSetClipboard(nullptr);
    OleUninitialize();
    test::RemoveTree(folder_);
  }

  // Runs the other program to its end, rendering what it asks of the clipboard meanwhile.
  DWORD RunPeer(const std::wstring& arguments) {
    const basalt::UniqueHandle process =
        test::StartProgram(L"clipboard_peer.exe " + arguments, CREATE_NO_WINDOW);
    if (!process) return DWORD(-1);
    HANDLE waited = process.Get();
    // Data set through OLE is rendered only when asked for, and the request arrives as a message
    // to this thread. A plain wait on the process would leave both sides waiting for each other.
    // WAIT_OBJECT_0 means the process has ended; WAIT_OBJECT_0 + 1 means there are messages.
    while (MsgWaitForMultipleObjects(1, &waited, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
      // The queue is emptied before waiting again, because the wait does not wake for messages
      // that it has already reported.
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    DWORD status = DWORD(-1);
    GetExitCodeProcess(process.Get(), &status);
    return status;
  }

  // What the other program finds on the clipboard as `format`.
  std::vector<uint8_t> PeerReads(const std::wstring& format) {
    const std::filesystem::path file = folder_ / L"read.bin";
    // One test reads several formats into this same file, so an earlier result must not pass for
    // the new one. When the other program fails, the caller gets no bytes at all.
    std::filesystem::remove(file);
    if (RunPeer(L"read \"" + format + L"\" \"" + file.wstring() + L"\"") != 0) return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Has the other program copy `bytes` as `format`.
  bool PeerCopies(const std::wstring& format, std::span<const uint8_t> bytes) {
    const std::filesystem::path file = folder_ / L"write.bin";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the other program opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return RunPeer(L"write \"" + format + L"\" \"" + file.wstring() + L"\"") == 0;
  }

  // Pastes what the clipboard holds, as the chat's callback does.
  bool Paste(TextBox& box) {
    ATL::CComPtr<IDataObject> data;
    if (FAILED(OleGetClipboard(data.Receive()))) return false;
    // Other success codes count as not pasted too, since only S_OK is accepted.
    return chat_test::CallbackFor(box)->Import(data, RECO_PASTE) == S_OK;
  }

  // The process id keeps test processes that run at the same time out of each other's files.
  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                        (L"chat_peer_" + std::to_wstring(GetCurrentProcessId()));
};

std::wstring WideText(const std::vector<uint8_t>& bytes) {
  return chat_clipboard::ReadUnicodeText(bytes);
}

TEST_F(ChatClipboardPeer, AnotherProgramPastesTheChatsSelection) {
  TextBox box;
  // In a TextBox a path in square brackets stands for a picture, both in what is typed and in what
  // Text returns.
  box.Type(L"look: [C:\\pics\\cat.png]\rnice");
  box.SelectAll();
  ATL::CComPtr<IDataObject> data;
  ASSERT_EQ(chat_test::CallbackFor(box)->GetClipboardData(nullptr, RECO_COPY, data.Receive()),
            S_OK);
  ASSERT_EQ(OleSetClipboard(data), S_OK);

  // One selection is offered in three ways: as HTML with an image tag, as plain text with U+FFFC
  // where the picture stands, and as a list of the picture's file. The numbers below are the
  // standard formats for Unicode text, 13, and file lists, 15.
  const std::optional<std::wstring> fragment =
      chat_clipboard::ExtractHtmlFragment(PeerReads(L"HTML Format"));
  ASSERT_TRUE(fragment);
  EXPECT_NE(fragment->find(L"look:&nbsp;<IMG src=\"file:///C:\\pics\\cat.png\" ><br>nice"),
            std::wstring::npos)
      << *fragment;
  EXPECT_EQ(WideText(PeerReads(L"13")), L"look: \xFFFC\r\nnice");
  const std::wstring files[] = {L"C:\\pics\\cat.png"};
  const std::vector<uint8_t> list = PeerReads(L"15");
  // At least that size and not exactly, because a global memory block may be larger than was asked
  // for.
  ASSERT_GE(list.size(), chat_clipboard::EncodeFileList(files).size());
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(list.data() + 20)), files[0]);
}

TEST_F(ChatClipboardPeer, PastesTextAndCachedPicturesThatAnotherProgramCopied) {
  const std::vector<uint8_t> text = chat_clipboard::EncodeUnicodeText(L"from notes 你好");
  ASSERT_TRUE(PeerCopies(L"13", text));
  TextBox notes;
  EXPECT_TRUE(Paste(notes));
  EXPECT_EQ(notes.Text(), L"from notes 你好");

  // A browser keeps the pictures of its pages in the URL cache; the address keeps its case.
  const std::wstring url = L"https://pictures.example/Photos/Cat.PNG";
  wchar_t cached[MAX_PATH] = {};
  // The order matters: creating the entry only reserves a file name, the file is then written, and
  // the commit makes the address lead to it.
  ASSERT_TRUE(CreateUrlCacheEntryW(url.c_str(), 0, L"png", cached, 0));
  std::ofstream(cached, std::ios::binary) << "not really a png";
  ASSERT_TRUE(CommitUrlCacheEntryW(url.c_str(), cached, {}, {}, NORMAL_CACHE_ENTRY, nullptr, 0,
                                   L"png", nullptr));
  // The apostrophe in the alt text must not end the attribute or hide the source that follows. The
  // second picture is not in the cache and should leave no trace in the text.
  const std::string html = chat_clipboard::EncodeHtmlClipboard(
      L"<p>A cat</p><img alt=\"the cat's\" src=\"" + url +
      L"\"><img src=\"https://pictures.example/gone.png\"><p>and more</p>");
  ASSERT_TRUE(
      PeerCopies(L"HTML Format", {reinterpret_cast<const uint8_t*>(html.data()), html.size()}));
  TextBox page;
  EXPECT_TRUE(Paste(page));
  ASSERT_EQ(page.inserted_pictures.size(), 1u);
  EXPECT_EQ(std::filesystem::path(page.inserted_pictures[0]), std::filesystem::path(cached));
  EXPECT_EQ(page.Text(), L"A cat[" + page.inserted_pictures[0] + L"]and more");
  // The cache belongs to the user's account and outlives this process.
  DeleteUrlCacheEntryW(url.c_str());
}

TEST_F(ChatClipboardPeer, RefusesAnotherProgramsBrokenBitmap) {
  // The header claims 100000 by 100000 pixels of 4 bytes, 40,000,000,000 bytes and more than 32
  // bits can count, while 16 bytes follow it.
  std::vector<uint8_t> dib(40 + 16, 0);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
  *header = {.biSize = 40, .biWidth = 100000, .biHeight = 100000, .biPlanes = 1, .biBitCount = 32};
  ASSERT_TRUE(PeerCopies(L"8", dib));
  SetImageDirectory(folder_.wstring() + L"\\");
  TextBox box;
  // The result goes unchecked; what counts is that neither a picture nor text has reached the box.
  Paste(box);
  SetImageDirectory(L"");
  EXPECT_TRUE(box.inserted_pictures.empty());
  EXPECT_EQ(box.Text(), L"");
}

}  // namespace
