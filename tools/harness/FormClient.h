// A blocking client of the game server that owes nothing to the game's own, for testing and timing the server alone.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "localserver/Server.h"

class FormClient {
 public:
  static constexpr const char* kPrefix = "/vuhqelnatropwigmsa";
  using Fields = std::map<std::string, nlohmann::json>;  // texts or numbers

  struct Reply {
    // 0 for success, the server's code for a refusal, -1 when nothing usable came.
    int Code() const { return status == 200 ? 0 : status >= 400 ? std::atoi(body.c_str()) : -1; }
    nlohmann::json Json() const { return nlohmann::json::parse(body); }

    long status = 0;
    std::string body;
  };

  explicit FormClient(std::string url) : url(std::move(url)) {}

  // Adds "version" and "sessionKey" unless they are given.
  std::string Encode(Fields fields) const {
    fields.emplace("version", TANDREL_VERSION);
    fields.emplace("sessionKey", sessionKey);
    std::string body;
    for (const auto& [name, value] : fields) {
      const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
      char* escaped = curl_easy_escape(curl.get(), text.c_str(), text.size());
      body += (body.empty() ? "" : "&") + name + "=" + escaped;
      curl_free(escaped);
    }
    return body;
  }

  Reply Post(const std::string& target, const std::string& body) {
    Reply reply;
    curl_easy_setopt(curl.get(), CURLOPT_URL, (url + target).c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(
        curl.get(), CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t size, void* text) {
          static_cast<std::string*>(text)->append(data, size);
          return size;
        });
    if (curl_easy_perform(curl.get()) == CURLE_OK) curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &reply.status);
    return reply;
  }

  Reply Call(const std::string& path, Fields fields = {}) { return Post(kPrefix + path, Encode(std::move(fields))); }

  // The reply of a call that has to succeed.
  nlohmann::json Get(const std::string& path, Fields fields = {}) {
    const Reply reply = Call(path, std::move(fields));
    if (reply.Code() != 0) throw std::runtime_error(path + " failed with " + std::to_string(reply.Code()));
    return reply.Json();
  }

  void LogIn(const LocalServer::Credentials& keys) {
    sessionKey = Get("/account/login", {{"userKey", keys.userKey}, {"secretKey", keys.secretKey}}).at("sessionKey");
  }

  void HangUp() { curl.reset(curl_easy_init()); }  // frees the socket that is kept for the next call

  static Fields Receipt(const std::string& product, const std::string& transaction) {
    return {{"purchase_data", {{"productId", product}, {"transactionId", transaction}}}};
  }

  std::string url;
  std::string sessionKey;

 private:
  std::unique_ptr<CURL, void (*)(CURL*)> curl{curl_easy_init(), curl_easy_cleanup};
};
