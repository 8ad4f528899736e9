/*
 * Takes the invitee editor through ticking, searching and deleting on the demo world, with a
 * picture at three points. It has no expectations of its own, and each picture depends on the
 * state that the steps before it left.
 */
#include <gtest/gtest.h>

#include "contract/pages.h"
#include "contract/schedule_invite_lattix.h"
#include "contract/schedule_search.h"
#include "demo/core/text.h"
#include "demo/core/world.h"
#include "pages/controller_manager.h"
#include "support/demo/demo_world.h"
#include "support/gui/driver.h"
#include "ui/controller/route_tables.h"

namespace {

using namespace contract::schedule_invite_lattix;
using demo::World;
using framework::Variant;

TEST(ScheduleLattixGallery, EditorSearchesTicksAndDeletes) {
  test::DemoWorld world;
  RegisterMainRoutes();
  auto people = Variant::Array();
  for (const char* name : {"Priya Raman", "Daniel Okafor", "Mei Lin", "Lucas Ferreira",
                           "\xE7\x8E\x8B\xE8\x8A\xB3", "Dana Whitfield"}) {
    // The name serves as the id too, so the names in this list must differ from each other.
    people.Append(Variant::Object(
        {{kAppUid, name}, {kLocalName, name}, {contract::schedule_search::kNickname, name}}));
  }
  test::Driver user;
  CallPage(
      contract::page::kEditLattixInvitees, contract::command::kShow,
      Variant::Object({{kContactList, Variant::Object({{kInviteListArray, people}})},
                       {kCanEdit, true},
                       {kUserType, static_cast<int>(contract::schedule_search::UserType::kInvitee)},
                       {kPageType, 1},
                       {kTitle, demo::Text("IDS_DEMO_LATTIX_EDITOR_INVITEES")},
                       {kNoMemberText, demo::Text("IDS_DEMO_LATTIX_EDITOR_EMPTY")}}));
  user.WaitUntilShown("InviteUserDetailsMainWnd");
  user.Click(test::Text(L"Mei Lin"));
  user.Click(test::Text(L"Dana Whitfield"));
  user.Shoot("schedule_lattix_editor");

  user.Click("SearchEdit");
  // Apart from case, "da" occurs in Daniel Okafor and Dana Whitfield.
  user.Type(L"da");
  user.Shoot("schedule_lattix_editor_search");
  // Clears the search first, so the deletion starts from the unfiltered list.
  user.Click("ClearBtn");
  user.Click("delButton");
  user.Click("SearchEdit");
  // None of the names contains this text.
  user.Type(L"zzz");
  user.Shoot("schedule_lattix_editor_not_found");
  // Closes the page while the driver and the demo world still exist.
  CallPage(contract::page::kEditLattixInvitees, contract::command::kClose);
}

}  // namespace
