#include "bench/Bench.h"
#include "data/Ranking.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "harness/Lobby.h"
#include "localserver/game/Rankings.h"

namespace {

constexpr int kMostFlings = 40;       // each way; a list that never reaches its end is a fault, not a slow frame
constexpr float kFlingReach = 0.35f;  // of the list's height, either side of its middle
constexpr float kFlingSeconds = 0.1f, kCoastSeconds = 0.5f;  // a quick flick, caught again before it stops

}  // namespace

// The longest ranking, the world's, with every row that the server's top list carries: opened from the league's
// page, flung from its first row to its last and back again, each fling left to coast. Its frames should stay within
// those of the rest of the lobby (lobby_frame_ms_p99).
BENCH(rank, "rank_frame_ms_p99") {
  Game game({.window = true});
  Lobby::EnterAsRegular(game);
  game.Tap("BottomBar/Rank");
  std::vector<double> frames;
  Bench::TimeEachFrame(game, frames);
  game.Tap("ChapterPage/Tabs/Tab3");
  const Node* content = game.WaitFor("ChapterPage/Rank/Ranking/List/Content/RankRow")->Parent();
  game.WaitUntil([&] { return content->ChildCount() == std::ssize(OV::Data::WorldRanking::ranking.list); },
                 "the world's whole top list");
  if (content->ChildCount() < LocalServer::kTableRows) throw std::runtime_error("the world's top list is short");
  ScrollView* list = game.Find("ChapterPage/Rank/Ranking/List")->Get<ScrollView>();
  game.Wait(0.5f);

  const Rect shown = Canvas::BoundsOf(list->node);
  const Vec2 middle = shown.Center(), reach(0, shown.Size().y * kFlingReach);
  for (const float way : {1.f, -1.f}) {
    const float end = way > 0 ? 0 : 1;  // the last row, then the first
    for (int fling = 0; list->Position() != end; ++fling) {
      if (fling == kMostFlings) throw std::runtime_error("the world's list never reached its end");
      game.Drag(middle - reach * way, middle + reach * way, kFlingSeconds);
      game.Wait(kCoastSeconds);
    }
  }
  Bench::Report("rank_frame_ms_p99", Bench::Percentile(frames, 99), "ms");
}
