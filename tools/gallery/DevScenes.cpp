// The developer's scenes, as `tandrel --scene NAME` opens them.
#include <nlohmann/json.hpp>

#include "gallery/Gallery.h"
#include "harness/Lobby.h"

GALLERY_SET(dev) {
  {
    // Each scene has a Game in a scope of its own, so one is gone before the next starts.
    Game game({.window = true});
    game.Open("DevLoadout");
    game.Wait(0.5f);
    Gallery::Shoot("dev_loadout");
  }
  {
    Game game({.window = true});
    Lobby::SignUpRegular(game);
    game.Open("DevServer");
    // Waits for the progress text itself, not for a fixed time; it must match exactly, so a
    // different number of calls needs a different text here.
    game.WaitUntil([&] { return game.TextOf("Progress") == "17 / 17"; }, "the last call");
    Gallery::Shoot("dev_server");
  }
  {
    Game game({.window = true});
    game.Open("DevText");
    game.Wait(0.5f);
    Gallery::Shoot("dev_text");
  }
  Game game({.window = true});
  Lobby::SignUpRegular(game, [](nlohmann::json& player) { player["tutorialStep"] = 0; });
  game.Open("DevMatch");
  game.WaitForScene("GameScene");
  game.Wait(2);
  Gallery::Shoot("dev_match");
  game.Tap("OpenDevPanel");
  game.Wait(0.5f);
  Gallery::Shoot("dev_match_panel");
}
