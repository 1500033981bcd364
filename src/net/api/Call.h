#pragma once
// What the request builders share: a call is its path, its own fields and its reply handler.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/Reply.h"
#include "net/api/Callback.h"

namespace OV::Http {

struct Field {
  Field(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}
  Field(std::string name, int number) : Field(std::move(name), std::to_string(number)) {}

  std::string name, text;
};

using ReplyHandler = void (*)(const Reply&);  // run for a good reply only; null for none

// A call of a logged-in player.
void Call(std::string_view path, std::initializer_list<Field> fields, ReplyHandler handler,
          HttpResponseCallback callback);
// One made before the login. A reply without a text under each of `requiredKeys` is a failure.
void CallWithoutSession(std::string_view path, std::initializer_list<Field> fields, ReplyHandler handler,
                        HttpResponseCallback callback, std::vector<std::string> requiredKeys = {});

std::string Address(std::string_view path);
HttpResponseCallback OnSuccess(ReplyHandler handler);

// Applies a grant that starts a new reveal: rewards still pending are dropped from the list.
void GrantAfresh(const Reply& reply);

}  // namespace OV::Http
