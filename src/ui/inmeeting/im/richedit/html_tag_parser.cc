/*
 * Turns a fragment of HTML into calls on a CParserOut, in one pass made by the constructor.
 * Comments are cut out first; then Parse gathers characters in pending_text_ up to a "<", sends
 * them out as text, and leaves the tag to ReadTag, which splits the name from the attributes and
 * lets OnTag choose the callback. The list, object and script flags carry what earlier tags said
 * over to later ones, so tags have to be read in document order. The attribute and decoding
 * functions keep no state and work without a parser.
 */
#include "ui/inmeeting/im/richedit/html_tag_parser.h"

#include <cwctype>

#include "ui/inmeeting/im/richedit/clipboard_formats.h"

namespace {

using chat_clipboard::ReplaceAll;

constexpr std::wstring_view kBlanks = L" \t\r\n\f\v";

bool IsQuote(wchar_t c) { return c == L'"' || c == L'\''; }

// The result points into the text passed in and must not outlive it. Text made of nothing but the
// given characters gives an empty view.
std::wstring_view Trim(std::wstring_view text, std::wstring_view characters = kBlanks) {
  const size_t first = text.find_first_not_of(characters);
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::wstring Lower(std::wstring_view text) {
  std::wstring lower(text);
  for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
  return lower;
}

// The text is lowered but the prefix is not, so the prefix has to be passed in lower case.
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
  return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

// The text without its complete comments, in one walk. A comment that is never closed stays as
// it is.
std::wstring WithoutComments(const std::wstring& text) {
  std::wstring kept;
  kept.reserve(text.size());
  size_t copied = 0;
  for (;;) {
    const size_t start = text.find(L"<!--", copied);
    // The search starts past the four characters of the opening mark, so that its own dashes
    // cannot count as the end. With the opening at 1 and the closing mark at 6, one character is
    // kept and copying goes on from 9.
    const size_t end = start == std::wstring::npos ? start : text.find(L"-->", start + 4);
    if (end == std::wstring::npos) break;
    kept.append(text, copied, start - copied);
    copied = end + 3;
  }
  kept.append(text, copied);
  return kept;
}

}  // namespace

CParserOut::AttributeMap ParseHtmlAttributes(std::wstring_view text) {
  CParserOut::AttributeMap map;
  size_t at = 0;
  auto skip_blanks = [&] {
    while (at < text.size() && kBlanks.find(text[at]) != std::wstring_view::npos) ++at;
  };
  while (at < text.size()) {
    skip_blanks();
    const size_t key_start = at;
    while (at < text.size() && text[at] != L'=' &&
           kBlanks.find(text[at]) == std::wstring_view::npos)
      ++at;
    // The slash before the end of a self-closing tag becomes an empty key without a value here,
    // and so adds nothing.
    const std::wstring key = Lower(Trim(text.substr(key_start, at - key_start), L" \t\r\n/"));
    skip_blanks();
    if (at >= text.size() || text[at] != L'=') continue;  // An item without a value.
    ++at;
    skip_blanks();
    std::wstring_view value;
    if (at < text.size() && IsQuote(text[at])) {
      const wchar_t quote = text[at++];
      // A quote that is never closed takes the rest of the text as its value. The position then
      // lies one past the size, which the loop reads as the end.
      const size_t end = std::min(text.find(quote, at), text.size());
      value = text.substr(at, end - at);
      at = end + 1;
    } else {
      const size_t start = at;
      while (at < text.size() && kBlanks.find(text[at]) == std::wstring_view::npos) ++at;
      value = text.substr(start, at - start);
    }
    // An item that begins with the equals sign has its value read, to get past it, but not stored.
    if (!key.empty()) map[key] = std::wstring(Trim(value));
  }
  return map;
}

namespace {

std::wstring DecodeEntities(std::wstring text) {
  ReplaceAll(text, L"&nbsp;", L" ");
  ReplaceAll(text, L"&lt;", L"<");
  ReplaceAll(text, L"&gt;", L">");
  ReplaceAll(text, L"&quot;", L"\"");
  ReplaceAll(text, L"&#39;", L"'");
  // Last, so that an escaped entity is decoded once: "&amp;lt;" becomes "&lt;" and not a bare
  // bracket.
  ReplaceAll(text, L"&amp;", L"&");
  return text;
}

}  // namespace

std::wstring DecodeHtmlText(std::wstring_view raw) {
  // Trimmed before the entities are decoded, so an "&nbsp;" at either end survives as a space.
  // Line ends go without a blank in their place: "a", a line end and "b" give "ab".
  std::wstring text(Trim(raw));
  std::erase(text, L'\r');
  std::erase(text, L'\n');
  return DecodeEntities(std::move(text));
}

std::wstring DecodeHtmlRun(std::wstring_view raw) {
  std::wstring text;
  for (const wchar_t c : raw) {
    const bool blank = kBlanks.find(c) != std::wstring_view::npos;
    if (!blank) {
      text.push_back(c);
    } else if (text.empty() || text.back() != L' ') {
      text.push_back(L' ');
    }
  }
  // Decoded after the blanks are merged, so two "&nbsp;" in a row stay two spaces, while two plain
  // blanks have become one.
  return DecodeEntities(std::move(text));
}

// The callbacks run before the constructor returns. A null sink means that nothing is read.
CHtmlTagParser::CHtmlTagParser(const std::wstring& fragment, CParserOut* out) : out_(out) {
  if (out_) Parse(fragment);
}

void CHtmlTagParser::Parse(const std::wstring& fragment) {
  const std::wstring text = WithoutComments(fragment);
  size_t at = 0;
  while (at < text.size() && !out_->IsFull()) {
    if (text[at] != L'<') {
      if (!in_script_) pending_text_.push_back(text[at]);
      ++at;
      continue;
    }
    // The text goes out before the tag that ends it, which keeps the callbacks in document order.
    FlushText();
    // Inside an object the map keeps growing: the attributes of nested tags join those of the
    // object and are there when its closing tag reports them.
    if (!in_object_) attributes_.clear();
    at = ReadTag(text, at);
  }
  FlushText();
}

size_t CHtmlTagParser::ReadTag(const std::wstring& text, size_t at) {
  // Inside a quoted value only its own quote counts, so an apostrophe in a double-quoted alt text
  // does not swallow the rest of the fragment.
  wchar_t quote = 0;
  size_t end = at + 1;
  for (; end < text.size(); ++end) {
    const wchar_t c = text[end];
    if (IsQuote(c) && (quote == 0 || quote == c)) quote = quote ? 0 : c;
    if (c == L'>' && quote == 0) break;
  }
  // If no bracket closes the tag, the end is the size of the text: the rest is taken as this tag,
  // and the position returned ends the loop in Parse.
  std::wstring_view body = std::wstring_view(text).substr(at + 1, end - at - 1);
  const bool closing = body.starts_with(L'/');
  if (closing) body.remove_prefix(1);

  std::wstring name;
  std::wstring attributes;
  const size_t blank = body.find_first_of(kBlanks);
  if (blank == std::wstring_view::npos) {
    name = body;
  } else {
    attributes = body.substr(blank + 1);
    ReplaceAll(attributes, L"\r\n", L" ");
    const bool self_closing = !attributes.empty() && attributes.back() == L'/' &&
                              attributes.find(L'"') == std::wstring::npos;
    // The self-closing form without double quotes keeps its words in the name: the body "tr cols
    // /" has 9 characters, and the first 7 give "tr cols", a name that OnTag knows. For "br /" the
    // same cut gives "br".
    name = self_closing ? body.substr(0, body.size() - 2) : body.substr(0, blank);
    for (auto& [key, value] : ParseHtmlAttributes(attributes)) attributes_[key] = std::move(value);
  }
  // "<br/>" is a "br" as much as "<br />" is.
  while (!name.empty() && name.back() == L'/') name.pop_back();
  OnTag(Lower(Trim(name)), closing);
  return end + 1;
}

void CHtmlTagParser::OnTag(const std::wstring& name, bool closing) {
  if (name == L"ul") {
    in_bullet_list_ = !closing;
    closing ? out_->OnUlEnd() : out_->OnUlStart();
  } else if (name == L"ol") {
    in_numbered_list_ = !closing;
    if (closing) out_->OnOlEnd();
  } else if (name == L"li") {
    if (closing)
      out_->OnBlockBreak();
    else if (in_bullet_list_)
      out_->OnUlItem();
    else if (in_numbered_list_)
      out_->OnOlItem(1, 0);
  } else if (name == L"div") {
    if (!closing) out_->OnBlockBreak();
  } else if (name == L"table") {
    out_->OnBlockBreak();
  } else if (name == L"center" || name == L"div align") {
    out_->OnAlign(1);
  } else if (name == L"pard") {
    out_->OnPard();
  } else if (name == L"br") {
    out_->OnBr();
  } else if (name == L"tr") {
    if (closing) out_->OnTrEnd();
  } else if (name == L"tr cols") {
    if (closing) return;
    // The self-closing form that gives this name counts no columns.
    out_->OnTableColumns();
  } else if (name == L"td") {
    closing ? out_->OnTdEnd() : out_->OnTdStart(1);
  } else if (name == L"script") {
    in_script_ = !closing;
  } else if (name == L"img" || name == L"image" || name == L"embed" || name == L"v:imagedata") {
    const auto src = attributes_.find(L"src");
    // The map is lent for the call. An image without a source is still reported, with an empty
    // string.
    out_->OnImage(src == attributes_.end() ? std::wstring() : src->second, &attributes_);
  } else if (name == L"object") {
    in_object_ = !closing;
    const auto classid = attributes_.find(L"classid");
    // Reported at the closing tag, once the nested tags have added their attributes. An object
    // without a classid is passed over.
    if (!closing || classid == attributes_.end()) return;
    std::wstring id = classid->second;
    if (StartsWithNoCase(id, L"clsid:")) id.erase(0, 6);
    out_->OnObject(&id, &attributes_);
  }
}

void CHtmlTagParser::FlushText() {
  if (pending_text_.empty()) return;
  // Blanks alone become one space and are still reported. The pointer given to OnText is good for
  // the length of the call.
  const std::wstring text = DecodeHtmlRun(pending_text_);
  pending_text_.clear();
  if (!text.empty()) out_->OnText(text.c_str());
}
