#pragma once
// One form post on the wire. Transfers share their connections, move only when asked, and never block. Main thread
// only.

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OV::Http {

using Form = std::vector<std::pair<std::string, std::string>>;  // sent in this order

class Transfer {
 public:
  Transfer(const std::string& url, const Form& form, std::chrono::milliseconds timeout);
  ~Transfer();  // abandons it

  bool Advance();                   // true once it has ended, well or badly
  bool Succeeded() const;           // a whole reply with a status below 400
  const std::string& Body() const;  // empty when the reply broke off

  static int OpenCount();
  // For tests and tools whose frames outrun the network: moves the transfers until all have ended, or the limit.
  static void WaitForActivity(std::chrono::milliseconds limit);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace OV::Http
