/*
 * Follows a host through the meeting's documents: the loading window, the list, two documents and
 * the choice of editor. The gallery test takes pictures of these stages, while the journey checks
 * texts, the stored choice, window positions and what is handed to the shell. Both start from
 * OpenDocuments, and the list appears once the preparation time has been advanced.
 */
#include <gmock/gmock.h>

#include "basalt/timer.h"
#include "demo/documents/meeting_documents.h"
#include "hv/menu.h"
#include "hv/window.h"
#include "support/client/meeting_client.h"
#include "support/gui/screenshots.h"

namespace {

using demo::MeetingDocuments;
using test::InRunLanguage;
using test::Text;

void TurnCamerasOff(demo::Meeting& meeting) {
  // Walks a copy of the members, because SetCamera changes the roster they come from.
  for (const demo::Member& member : std::vector(meeting.roster.members())) {
    meeting.roster.SetCamera(member.id, false);
  }
}

// The host opens the meeting's documents from the toolbar, while they are still being fetched.
void OpenDocuments(test::MeetingClient& client) {
  TurnCamerasOff(client.meeting);
  client.user.Click("moreButton");
  // The entry is found by its visible text, which depends on the language of the run.
  client.user.Click(Text(InRunLanguage(L"Documents", L"文档")));
  client.user.WaitUntilShown("documentLoadingWnd");
}

TEST(DocumentsGallery, TheListADocumentAndItsEditorMenu) {
  // Taking a picture lasts longer than the documents take to be prepared.
  const basalt::ManualClock clock;
  // Made after the clock and destroyed before it, so the client lives wholly under the manual
  // clock.
  test::MeetingClient client;
  test::Driver& user = client.user;
  OpenDocuments(client);
  user.Shoot("documents_loading");
  user.Advance(MeetingDocuments::kPrepareMs);
  user.WaitUntilShown("DocumentsPage");
  user.Shoot("documents_list");

  user.Click("open_agenda");
  user.WaitUntilShown("DocumentPage");
  user.Click("selectEditableBtn");
  user.WaitUntilShown("selectEditorMenu");
  user.Shoot("documents_editor_menu");
}

TEST(DocumentsJourney, TheHostOpensTwoDocumentsAndChoosesAnEditor) {
  test::MeetingClient client;
  test::Driver& user = client.user;
  OpenDocuments(client);
  user.Advance(MeetingDocuments::kPrepareMs);
  user.WaitUntilGone("documentLoadingWnd");
  EXPECT_EQ(user.TextOf("DocumentsPage/role"),
            L"You can add, edit and remove the meeting's documents.");

  user.Click("open_agenda");
  user.WaitForText("DocumentPage/docTitle", L"Agenda");
  // Keeps hold of the first document's window, because the name DocumentPage is used again below
  // to find the second one.
  const hv::Ref<IHVWin> agenda = user.Find("DocumentPage")->GetWindow();
  const hv::Ref<IHVFrame> editor = agenda->FindChild(L"selectEditableBtn");
  EXPECT_EQ(agenda->GetTitle(), L"Documents · Agenda");
  EXPECT_EQ(user.TextOf(editor), L"Edit in Orvane");

  user.Click(editor);
  user.Click(Text(L"Edit in the browser"));
  // The choice shows on the button and is also stored in the demo's documents.
  user.WaitForText(editor, L"Edit in the browser");
  EXPECT_EQ(*demo::World::Get<MeetingDocuments>().editor, MeetingDocuments::Editor::kInBrowser);
  // Opens the menu again to see that the tick has moved to the new choice; Escape then closes it,
  // out of the way of the next click.
  user.Click(editor);
  const hv::Ref<IHVMenu> menu = user.Find<IHVMenu>("selectEditorMenu");
  EXPECT_TRUE(menu->FindItem(L"Edit in the browser")->IsChecked());
  EXPECT_FALSE(menu->FindItem(L"Edit in Orvane")->IsChecked());
  user.Press(VK_ESCAPE);

  user.Click("openInBrowser");
  ASSERT_EQ(client.shell.opened.size(), 1u);
  EXPECT_EQ(client.shell.opened[0].target, L"https://meeting.orvane.example/docs/view?id=agenda");

  // The list lies beneath the first document now.
  const RECT first = agenda->GetScreenRect();
  // The rectangle is read before this, because a minimised window no longer reports its normal
  // place and the comparison below would mean nothing.
  agenda->Minimize();
  user.Click("open_minutes");
  user.WaitForText("DocumentPage/docTitle", L"Minutes of the last meeting");
  const hv::Ref<IHVWin> minutes = user.Find("DocumentPage")->GetWindow();
  // The second document opens further right, so it does not cover the first exactly.
  EXPECT_GT(minutes->GetScreenRect().left, first.left);
  // The editor cannot be chosen for this document, unlike for the agenda.
  EXPECT_FALSE(minutes->FindChild(L"selectEditableBtn")->IsEnabled());

  // Leaving the meeting closes its document windows without a click on them.
  client.meeting.Leave();
  user.WaitUntilGone("documentWnd");
}

}  // namespace
