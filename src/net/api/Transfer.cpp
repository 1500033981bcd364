#include "net/api/Transfer.h"

#include <curl/curl.h>

#include <cstdlib>
#include <optional>

namespace OV::Http {
namespace {

constexpr std::size_t kLargestBody = 8 << 20;  // bytes; real replies are a few hundred times smaller
constexpr long kFirstFailureStatus = 400;

int openCount = 0;

// Never cleaned up: a transfer may be abandoned as late as the end of the process.
CURLM* Pool() {
  static CURLM* const pool = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
  return pool;
}

std::string Escape(const std::string& text) {
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string Encode(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Escape(name) + '=' + Escape(value);
  return body;
}

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestBody) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

// Left alone, curl posts again when a kept connection closes without an answer, and a purchase would be made twice.
int SendOnlyOnce(void* sent, char*, char*, int, int) {
  return std::exchange(*static_cast<bool*>(sent), true) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

}  // namespace

struct Transfer::State {
  CURL* easy = nullptr;
  std::string body;
  bool sent = false;
  std::optional<CURLcode> result;
};

Transfer::Transfer(const std::string& url, const Form& form, std::chrono::milliseconds timeout)
    : state(std::make_unique<State>()) {
  CURLM* pool = Pool();
  CURL* easy = state->easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");  // the address can come from a reply
  if (url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");  // the embedded server
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // A private server's own authority, trusted the same way by the arena's socket.
  if (const char* authorities = std::getenv("SSL_CERT_FILE")) curl_easy_setopt(easy, CURLOPT_CAINFO, authorities);
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, Encode(form).c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a slow name look-up
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state->body);
  curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, SendOnlyOnce);
  curl_easy_setopt(easy, CURLOPT_PREREQDATA, &state->sent);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, state.get());
  if (curl_multi_add_handle(pool, easy) != CURLM_OK) state->result = CURLE_FAILED_INIT;
  ++openCount;
  Advance();  // on an open connection the request leaves now, not a frame later
}

Transfer::~Transfer() {
  curl_multi_remove_handle(Pool(), state->easy);
  curl_easy_cleanup(state->easy);
  --openCount;
}

bool Transfer::Advance() {
  int count = 0;
  curl_multi_perform(Pool(), &count);
  while (const CURLMsg* message = curl_multi_info_read(Pool(), &count)) {
    State* ended = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
    ended->result = message->data.result;
    if (ended->result != CURLE_OK) ended->body.clear();  // the start of "1101" would pass for another code
  }
  return state->result.has_value();
}

bool Transfer::Succeeded() const {
  long status = 0;
  curl_easy_getinfo(state->easy, CURLINFO_RESPONSE_CODE, &status);
  return state->result == CURLE_OK && status < kFirstFailureStatus;
}

const std::string& Transfer::Body() const { return state->body; }

int Transfer::OpenCount() { return openCount; }

void Transfer::WaitForActivity(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (int running = 0; curl_multi_perform(Pool(), &running) == CURLM_OK && running > 0;) {
    if (std::chrono::steady_clock::now() >= deadline) return;
    curl_multi_wait(Pool(), nullptr, 0, 5, nullptr);
  }
}

}  // namespace OV::Http
