// What the match manager makes of the rival's events, without a link.
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "net/match/PVPManager.h"
#include "support/SceneTest.h"

namespace {

using OV::Data::Reply;
using testing::ElementsAre;

class MatchEvents : public SceneTest {
 protected:
  PVPManager& link = *Node::Create("Link")->Add<PVPManager>();
};

// The play scene takes the holes by their index, so a list that comes again only lengthens the match's.
TEST_F(MatchEvents, EveryListOfHolesIsAddedToTheMatchsAndAnnounced) {
  int announced = 0;
  link.mapListAction = [&announced] { ++announced; };
  for (const bool isHost : {false, true}) {
    link.IsHost = isHost;
    link.Receive(PROTOCOL::PROTOCOL_MAP_INIT, Reply::Parse(R"({"0":"a","1":"b","2":"c","3":"d"})"));
  }
  link.Receive(PROTOCOL::PROTOCOL_MAP_INIT, Reply::Parse(R"({"0":"e","1":"f"})"));
  EXPECT_THAT(link.bgObject, ElementsAre("a", "b", "c", "d", "a", "b", "c", "d", "e", "f"));
  EXPECT_EQ(announced, 3);

  link.Init();
  EXPECT_TRUE(link.bgObject.empty());
}

}  // namespace
