#pragma once

#include <string>

#include "atl/com_ptr.h"
#include "ui/inmeeting/im/richedit/clipboard_code.h"
#include "ui/inmeeting/im/richedit/html_tag_parser.h"

// "HTML Format" for selections with pictures: copy writes the text with an image tag for each
// picture's file; paste inserts the text and a picture for each image that has a file here,
// also one that the browser keeps in its cache. HTML without pictures is the text codec's.
class CHtmlClipboardCode : public COVClipboardCode, public CParserOut {
 public:
  BOOL Write(IOVRichText* edit, IDataObject* data) override;
  BOOL Read(IOVRichText* edit, IDataObject* data, DWORD reco) override;
  BOOL CanRead(IDataObject* data) override;

  // The selection as a fragment: escaped text runs and the pictures' image tags.
  static std::wstring BuildFragment(IOVRichText* edit);
  // Reads `fragment` into `edit` at the caret.
  void InsertFragment(IOVRichText* edit, const std::wstring& fragment);

 private:
  // CParserOut
  void OnUlItem() override { BlockBreak(); }
  void OnOlItem(int, int) override { LineBreak(); }
  void OnBlockBreak() override { BlockBreak(); }
  void OnAlign(int) override { BlockBreak(); }
  void OnPard() override { BlockBreak(); }
  void OnBr() override { LineBreak(); }
  void OnTableColumns() override { BlockBreak(); }
  void OnText(const wchar_t* text) override;
  void OnImage(const std::wstring& src, const AttributeMap* attributes) override;
  bool IsFull() const override { return full_; }

  // How many of `offered` characters the target still takes; none without a target.
  size_t Room(size_t offered);
  void LineBreak();
  // A line break unless nothing was inserted since the last one.
  void BlockBreak();
  void InsertPicture(const std::wstring& path);
  // Text at the caret, as much as the target takes.
  void Write(std::wstring text);
  void WritePendingSpace();

  BOOL line_start_ = TRUE;
  // A space ended the last text, and nothing has followed it on its line yet.
  bool space_pending_ = false;
  IOVRichText* target_ = nullptr;
  // The target has no room left: the rest of the fragment is not read.
  bool full_ = false;
  // It holds as many pictures as it may: the rest are left out unread.
  bool pictures_full_ = false;
};

// The local file of a web address in the system's URL cache; empty when it has none.
std::wstring FindCachedUrlFile(const std::wstring& url);

// The file path of a picture object; empty for other objects.
std::wstring PicturePathOf(IUnknown* object);
