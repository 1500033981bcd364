#pragma once
// A test that makes nodes: it leaves an empty world behind, and fails on any error that it did not take from the log.

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Template.h"

class SceneTest : public testing::Test {
 protected:
  static Node* Make(const std::string& json, Node* parent = nullptr) {
    return Template::FromText(json).Instantiate(parent);
  }
  static void NextFrames(int count = 1) { Loop::Run(static_cast<float>(count) / 60); }

  void TearDown() override {
    Loop::Reset();
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
  }
};
