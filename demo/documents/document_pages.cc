// The documents' pages. Their looks are in DemoPages.xml.

#include "basalt/strings.h"
#include "contract/documents.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "demo/documents/meeting_documents.h"
#include "demo/web/script_functions.h"
#include "demo/web/web_page.h"
#include "demo/web/web_site.h"

namespace demo {
namespace {

namespace documents = contract::documents;
using framework::Variant;

constexpr char kIdQuery[] = "?id=";

void RunList(WebPage& page) {
  page.CallClient(script::kSetTitle, Text("IDS_DEMO_DOCS_LIST_TITLE"));
  for (const MeetingDocuments::Document& document : World::Get<MeetingDocuments>().documents()) {
    // The handler copies the id but holds the page by reference, so it must not run after the page
    // is gone.
    page.OnClick(basalt::ToWide("open_" + document.id), [&page, id = document.id] {
      page.CallClient(script::kOpenDocument, Variant::Object({{documents::kDocumentId, id}}));
    });
  }
  // The list's one function that shows: who may change the documents.
  page.OnScript([&page](const std::string& script) {
    if (!script.starts_with(documents::kOnRoleTypeChange)) return;
    // The whole call is compared, so just the argument 1, written exactly so, counts as managing;
    // "(0)" shows the member's text.
    const bool manages = script == std::string(documents::kOnRoleTypeChange) + "(1)";
    page.SetText(L"role", Text(manages ? "IDS_DEMO_DOCS_ROLE_HOST" : "IDS_DEMO_DOCS_ROLE_MEMBER"));
  });
}

void RunDocument(WebPage& page) {
  const std::string& url = page.url();
  const size_t query = url.find(kIdQuery);
  // sizeof includes the closing null, so 4 characters are skipped and "?id=agenda" gives "agenda".
  // Everything after the mark is taken as the id, which leaves no room for a second parameter.
  const std::string id = query == std::string::npos ? "" : url.substr(query + sizeof kIdQuery - 1);
  const MeetingDocuments::Document* document = World::Get<MeetingDocuments>().Find(id);
  // An unknown id changes the title alone; the body is not set and the button gets no handler.
  if (!document) return page.SetText(L"docTitle", Text("IDS_DEMO_DOCS_GONE"));
  page.SetText(L"docTitle", Text(document->name));
  // The body's text id is built from the name: "IDS_DEMO_DOCS_AGENDA" leads to
  // "IDS_DEMO_DOCS_AGENDA_BODY". A new document therefore needs both texts.
  page.SetText(L"docBody", Text(document->name + "_BODY"));
  page.OnClick(L"openInBrowser", [&page] { page.CallClient(script::kOpenLink, page.url()); });
}

const WebPageRegistration kPages[] = {
    {WebSite::kDocumentsUrl, L"DemoPages.xml|DocumentsPage", RunList},
    {WebSite::kDocumentUrl, L"DemoPages.xml|DocumentPage", RunDocument},
};

}  // namespace

// The id goes in unescaped and RunDocument reads it back unchanged, so ids must keep to characters
// that a URL can carry.
std::string DocumentUrl(std::string_view id) {
  return std::string(WebSite::kDocumentUrl) + kIdQuery + std::string(id);
}

}  // namespace demo
