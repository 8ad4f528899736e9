#pragma once

#include <map>
#include <string>
#include <string_view>

// What the tag parser finds in a fragment of HTML, in document order. Each callback does nothing
// unless overridden.
class CParserOut {
 public:
  using AttributeMap = std::map<std::wstring, std::wstring>;  // Keys in lower case.

  virtual ~CParserOut() = default;

  virtual void OnUlStart() {}
  virtual void OnUlEnd() {}
  virtual void OnUlItem() {}
  virtual void OnOlItem(int /*number*/, int /*level*/) {}
  virtual void OnOlEnd() {}
  virtual void OnBlockBreak() {}
  virtual void OnAlign(int /*alignment*/) {}
  virtual void OnPard() {}
  virtual void OnBr() {}
  virtual void OnTableColumns() {}
  virtual void OnTrEnd() {}
  virtual void OnTdStart(int /*span*/) {}
  virtual void OnTdEnd() {}
  virtual void OnColumn(int /*width*/) {}
  virtual void OnText(const wchar_t* /*text*/) {}
  virtual void OnImage(const std::wstring& /*src*/, const AttributeMap* /*attributes*/) {}
  virtual void OnObject(const std::wstring* /*classid*/, const AttributeMap* /*attributes*/) {}
  // Whether it takes nothing more, so that the rest is not read.
  virtual bool IsFull() const { return false; }
};

// Reads the tags and text of an HTML fragment, such as a browser puts on the clipboard, and tells
// `out` about them while it is constructed. It keeps nothing.
class CHtmlTagParser {
 public:
  CHtmlTagParser(const std::wstring& fragment, CParserOut* out);

 private:
  void Parse(const std::wstring& fragment);
  // Reads the tag that starts at `at` and returns the position after its ">".
  size_t ReadTag(const std::wstring& text, size_t at);
  void OnTag(const std::wstring& name, bool closing);
  void FlushText();

  CParserOut* out_;
  std::wstring pending_text_;
  CParserOut::AttributeMap attributes_;
  bool in_bullet_list_ = false;
  bool in_numbered_list_ = false;
  bool in_object_ = false;
  bool in_script_ = false;
};

// Attribute text such as `src="a b.png" alt='it"s' width=3` as a map: keys in lower case, values
// as written, without their quotes. A later key replaces an earlier one.
CParserOut::AttributeMap ParseHtmlAttributes(std::wstring_view text);

// An attribute's text as it is used: trimmed, without line ends, with the entities that the chat
// writes decoded, "&amp;" last.
std::wstring DecodeHtmlText(std::wstring_view text);
// Text between tags as it is shown: each run of blanks and line ends is one space, as a browser
// shows it, so that the words on either side of a tag stay apart; the entities are decoded.
std::wstring DecodeHtmlRun(std::wstring_view text);
