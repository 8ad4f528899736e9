/*
 * Feeds HTML fragments to the parser and compares the events it reports, written as one line of
 * text. Parse hands a fragment to the parser along with a Recorder, whose overrides append a word
 * per callback, so a single string shows which events came, in what order and with what text. The
 * case tables pair each fragment with that string. The last test needs no recorder and looks
 * straight into the map that ParseHtmlAttributes returns.
 */
#include "ui/inmeeting/im/richedit/html_tag_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes what the parser reports in a line: "T(text)", "I(src)", "br", "block"...
class Recorder : public CParserOut {
 public:
  std::wstring log;

 private:
  // The separator goes in front of an event, and only when the log already holds one, so the log
  // has no blank at either end to upset the comparison.
  void Note(const std::wstring& event) { log += (log.empty() ? L"" : L" ") + event; }
  void OnUlStart() override { Note(L"ul"); }
  void OnUlEnd() override { Note(L"/ul"); }
  void OnUlItem() override { Note(L"bullet"); }
  void OnOlItem(int, int) override { Note(L"number"); }
  void OnOlEnd() override { Note(L"/ol"); }
  void OnBlockBreak() override { Note(L"block"); }
  // The value is dropped, so the start and the end of an alignment read alike: centred text gives
  // "align T(c) align".
  void OnAlign(int) override { Note(L"align"); }
  void OnBr() override { Note(L"br"); }
  void OnTrEnd() override { Note(L"/tr"); }
  void OnTdStart(int) override { Note(L"td"); }
  void OnTdEnd() override { Note(L"/td"); }
  void OnText(const wchar_t* text) override { Note(L"T(" + std::wstring(text) + L")"); }
  void OnImage(const std::wstring& src, const AttributeMap* attributes) override {
    // The bar appears only when the alt key is present, so an image with alt x and no src reads
    // I(|x).
    const auto alt = attributes->find(L"alt");
    Note(L"I(" + src + (alt == attributes->end() ? L"" : L"|" + alt->second) + L")");
  }
  void OnObject(const std::wstring* classid, const AttributeMap*) override {
    Note(L"O(" + *classid + L")");
  }
};

std::wstring Parse(const std::wstring& fragment) {
  Recorder recorder;
  // The constructor does the whole parse and calls the recorder as it goes, so the log is complete
  // after this statement.
  CHtmlTagParser(fragment, &recorder);
  return recorder.log;
}

TEST(HtmlTagParser, ReportsTextBreaksAndPictures) {
  // Entities are decoded in one pass: &amp;lt; comes out as &lt; and is not decoded a second time.
  const struct {
    const wchar_t* html;
    const wchar_t* reported;
  } kCases[] = {
      {L"a&nbsp;b<IMG src=\"file:///C:\\p.png\" >", L"T(a b) I(file:///C:\\p.png)"},
      {L"one<br>two<br />three<br/>four<BR>", L"T(one) br T(two) br T(three) br T(four) br"},
      {L"\r\n  spaced  \r\n<b>bold</b>", L"T( spaced ) T(bold)"},
      {L"&amp;lt; &lt;b&gt; &quot;&#39;", L"T(&lt; <b> \"')"},
      {L"<div>a</div><div>b</div>", L"block T(a) block T(b)"},
      {L"<ul><li>a</li><li>b</li></ul><ol><li>c</ol>",
       L"ul bullet T(a) block bullet T(b) block /ul number T(c) /ol"},
      {L"<table><tr><td>x</td></tr></table>", L"block td T(x) /td /tr block"},
      {L"<center>c</center>", L"align T(c) align"},
      {L"a<script>var s = '<b>';</script>b", L"T(a) T(b)"},
      {L"a<!-- hidden <img src=x> -->b", L"T(ab)"},
      {L"a<!-- never closed <img src=x>b", L"T(a) T(b)"},  // Read as one odd tag.
      {L"<object classid=\"CLSID:1234\"><param name=a value=b></object>", L"O(1234)"},
      {L"<v:imagedata src=\"a.png\"><embed src=b.png><image src='c.png'>",
       L"I(a.png) I(b.png) I(c.png)"},
      {L"<img alt=\"x\">", L"I(|x)"},
  };
  for (const auto& [html, reported] : kCases) EXPECT_EQ(Parse(html), reported) << html;
}

TEST(HtmlTagParser, DropsEveryCompleteComment) {
  std::wstring commented = L"a";
  // Each of these empty comments has 7 characters, so the fragment passes a million. The text on
  // both sides must still come out as one T(ab).
  for (int i = 0; i < 150000; ++i) commented += L"<!---->";
  commented += L"b<img src=x.png>";
  const struct {
    std::wstring html;
    const wchar_t* reported;
  } kCases[] = {
      {L"a<!----><!-- x -->b<!--<img src=y>-->c", L"T(abc)"},
      {L"a<!-->b-->c", L"T(ac)"},                       // The end is looked for after the opening.
      {L"a<!-- x -->b<!-- open <br>c", L"T(ab) T(c)"},  // An open one reads as an odd tag.
      {commented, L"T(ab) I(x.png)"},
  };
  // Shows the size on failure, since one fragment is far too long to print.
  for (const auto& [html, reported] : kCases) EXPECT_EQ(Parse(html), reported) << html.size();
}

TEST(HtmlTagParser, KeepsValuesWholeAndAsWritten) {
  const struct {
    const wchar_t* html;
    const wchar_t* reported;
  } kCases[] = {
      // Mixed case is kept, so the address still matches the browser's cache.
      {L"<IMG SRC=\"https://Example.com/A.PNG\">", L"I(https://Example.com/A.PNG)"},
      // An apostrophe inside a double-quoted value does not swallow what follows.
      {L"<img alt=\"it's\" src=\"a.png\">after", L"I(a.png|it's) T(after)"},
      {L"<img alt='say \"hi\"' src=a.png>", L"I(a.png|say \"hi\")"},
      {L"<img alt=\"a > b\" src=\"x y.png\">", L"I(x y.png|a > b)"},
      {L"<img width=3 src=plain.png alt=x>", L"I(plain.png|x)"},
      {L"<img\r\nsrc=\"a.png\"\r\nalt=\"b\">", L"I(a.png|b)"},
      {L"<img src=\"never closed", L"I(never closed)"},
  };
  for (const auto& [html, reported] : kCases) EXPECT_EQ(Parse(html), reported) << html;
}

TEST(HtmlTagParser, ParsesAttributesIntoLowerCaseKeys) {
  const CParserOut::AttributeMap map =
      ParseHtmlAttributes(L"SRC = \"C:\\A B.png\" Alt='x' disabled width=3 src2=");
  EXPECT_EQ(map.at(L"src"), L"C:\\A B.png");
  EXPECT_EQ(map.at(L"alt"), L"x");
  EXPECT_EQ(map.at(L"width"), L"3");
  // A name without an equals sign leaves no entry at all, not one with an empty value.
  EXPECT_EQ(map.count(L"disabled"), 0u);
}

}  // namespace
