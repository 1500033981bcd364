/*
 * Turns a path, fields and a handler into a request to the game server. The handler is placed
 * ahead of the caller's callback, so that the callback finds the data already updated.
 */
#include "net/api/Call.h"

#include "data/Reward.h"
#include "net/api/HttpRequest.h"
#include "net/match/NetworkManager.h"

namespace OV::Http {
namespace {

Form FormOf(std::initializer_list<Field> fields, bool useSession) {
  Form form;
  for (const Field& field : fields) form.emplace_back(field.name, field.text);
  return HttpRequest::MakePostData(std::move(form), useSession);
}

}  // namespace

void Call(std::string_view path, std::initializer_list<Field> fields, ReplyHandler handler,
          HttpResponseCallback callback) {
  HttpRequest::sendHttpPostRequest(Address(path), FormOf(fields, true), {OnSuccess(handler), std::move(callback)});
}

void CallWithoutSession(std::string_view path, std::initializer_list<Field> fields, ReplyHandler handler,
                        HttpResponseCallback callback, std::vector<std::string> requiredKeys) {
  HttpRequest::sendHttpPostRequest(Address(path), FormOf(fields, false), {OnSuccess(handler), std::move(callback)},
                                   std::move(requiredKeys));
}

std::string Address(std::string_view path) {
  return NetworkManager::_addrGameServer + NetworkManager::PROTOCOL_PREFIX + std::string(path);
}

// Wraps a handler so that it gets the parsed reply. Without one the result is an empty function,
// which still takes its place in the list of callbacks.
HttpResponseCallback OnSuccess(ReplyHandler handler) {
  if (!handler) return {};
  return [handler](int errorCode, const std::string& data) {
    // Codes above 0 are failures and come without text, so parsing is left out for them.
    if (errorCode <= 0) handler(Reply::Parse(data));
  };
}

void GrantAfresh(const Reply& reply) {
  Data::Reward::list.clear();
  Data::Reward::SetData(reply);
}

}  // namespace OV::Http
