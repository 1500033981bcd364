/*
 * Runs Builder's checks over the scenes and templates that Assets lists, and turns an AssetError
 * into a failure with its message, so the files after a bad one are still checked.
 */
#include "engine/assets/Assets.h"

#include "engine/scene/Builder.h"
#include "support/SceneTest.h"

namespace {

using EveryAsset = SceneTest;

void ExpectLoads(void (*check)(const std::string&), const std::string& name) {
  try {
    check(name);
  } catch (const AssetError& error) {
    ADD_FAILURE() << error.what();
  }
}

TEST_F(EveryAsset, SceneLoads) {
  for (const std::string& path : Assets::List("scenes", ".json")) {
    ExpectLoads(Builder::CheckScene, path.substr(path.find('/') + 1));
  }
}

TEST_F(EveryAsset, TemplateLoadsWithItsDefaults) {
  // Without this, an empty list would pass with nothing checked.
  ASSERT_FALSE(Assets::List("templates", ".json").empty());
  for (const char* folder : {"templates", "StagePrefabs"}) {
    for (const std::string& path : Assets::List(folder, ".json")) ExpectLoads(Builder::CheckTemplate, path);
  }
}

}  // namespace
