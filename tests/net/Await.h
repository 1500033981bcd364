#pragma once
// Makes a call to the game server and steps frames until it has ended.

#include <string>

#include "engine/scene/Loop.h"
#include "net/api/HttpRequest.h"

struct Outcome {
  int code = -1;  // -1 when the callback never ran
  std::string text;
};

inline void StepUntilIdle() {
  for (Loop::Step(0); OV::Http::HttpRequest::IsBusy(); Loop::Step(0)) OV::Http::HttpRequest::WaitForReply();
}

// Await(Shop::Gold, 1)
template <class Builder, class... Args>
Outcome Await(Builder builder, Args... args) {
  Outcome outcome;
  builder(args..., [&outcome](int code, const std::string& text) { outcome = {code, text}; });
  StepUntilIdle();
  return outcome;
}
