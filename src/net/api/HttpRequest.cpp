/*
 * Posts forms to the game server and reports each outcome to the callbacks as a code and a body.
 * sendHttpPostRequest finds or makes a running component and starts PostRequest on it, which steps
 * the transfer until it ends, judges the reply and then calls back. Signals tell listeners when a
 * request starts, when it ends and when the service is closed.
 */
#include "net/api/HttpRequest.h"

#include <algorithm>

#include "data/Numbers.h"
#include "data/Reply.h"
#include "engine/scene/Node.h"
#include "foundation/FirstValues.h"
#include "foundation/qxJsonTable.h"
#include "net/match/NetworkManager.h"

namespace OV::Http {

REGISTER_COMPONENT(HttpRequest);

namespace {

// Overwrites a field that is already there, so a caller's own "version" is replaced in its place
// and not sent twice.
void Set(Form& form, const std::string& name, std::string value) {
  const auto field = std::find_if(form.begin(), form.end(), [&name](const auto& entry) { return entry.first == name; });
  if (field == form.end()) {
    form.emplace_back(name, std::move(value));
  } else {
    field->second = std::move(value);
  }
}

bool IsUsable(const Reply& reply, const std::vector<std::string>& requiredKeys) {
  // The text "null" counts as missing, just like an empty one. With no required keys, a reply that
  // parsed is enough.
  return reply && std::none_of(requiredKeys.begin(), requiredKeys.end(), [&reply](const std::string& key) {
           const std::string text = reply.Text(key);
           return text.empty() || text == "null";
         });
}

// Callers take only codes above 0 for failures.
int FailureCode(const std::string& body) {
  // A body of "503" gives 503, while "0", "-3" or text that does not parse gives kNoUsableReply.
  const int code = Data::ParseWhole<int>(body).value_or(0);
  return code > 0 ? code : kNoUsableReply;
}

}  // namespace

Form HttpRequest::MakePostData(Form list, bool useSession) {
  Set(list, "version", NetworkManager::_version);
  Set(list, "language", qxJsonTable::getLocalCode());
  Set(list, "platform", "ANDROID");
  if (useSession) Set(list, "sessionKey", NetworkManager::_sessionKey);
  return list;
}

void HttpRequest::sendHttpPostRequest(std::string uri, Form data, std::vector<HttpResponseCallback> callbacks,
                                      std::vector<std::string> requiredKeys) {
  requestSent.Emit();
  HttpRequest* transport = Instance();
  if (!transport || !transport->IsRunning()) transport = Node::Create("HttpRequest")->Add<HttpRequest>();
  transport->Start(PostRequest(std::move(uri), std::move(data), std::move(callbacks), std::move(requiredKeys)));
}

Routine HttpRequest::PostRequest(std::string uri, Form data, std::vector<HttpResponseCallback> callbacks,
                                 std::vector<std::string> requiredKeys) {
  const Trouble met = trouble ? trouble() : Trouble();
  Transfer transfer(met.losesRequest ? "" : uri, data, timeout);
  co_await Until([&transfer] { return transfer.Advance(); });
  if (met.secondsLate > 0) co_await Seconds(met.secondsLate);
  // Comes before the callbacks, so that when one of them sends another request, its requestSent is
  // the later signal and the loading panel stays up.
  requestEnded.Emit();

  int code = 0;
  if (met.losesReply) {
    code = kNoUsableReply;
  } else if (!transfer.Succeeded()) {
    code = FailureCode(transfer.Body());
  } else {
    const Reply reply = Reply::Parse(transfer.Body());
    // Read before the required keys are checked, so a maintenance notice is noticed even in a
    // reply that is otherwise unusable.
    checkServerState(reply);
    if (!IsUsable(reply, requiredKeys)) code = kNoUsableReply;
  }
  const std::string text = code == 0 ? transfer.Body() : std::string();
  for (const HttpResponseCallback& callback : callbacks) {
    if (callback) callback(code, text);
  }
}

void HttpRequest::checkServerState(const Reply& json) {
  const Reply maintenance = json["maintenance"];
  // A reply that says nothing of maintenance leaves the last known state as it was.
  if (!maintenance) return;
  _serviceState = maintenance.Int("state");
  if (_serviceState != kServiceOpen) maintenanceSeen.Emit();
}

}  // namespace OV::Http

namespace {

const bool kRemembered = FirstValues::Remember(OV::Http::HttpRequest::_serviceState, OV::Http::HttpRequest::timeout,
                                               OV::Http::HttpRequest::trouble);

}  // namespace
