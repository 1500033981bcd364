// tandrel-server: the stand-in servers without the game, until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "localserver/Server.h"

int main(int argc, char** argv) {
  LocalServer::Options options;
  CLI::App app("The stand-in game and arena servers of Tandrel Golf.");
  app.add_option("--data-dir", options.dataDir, "Folder for the accounts and settings.json")->required();
  app.add_option("--port", options.port, "Port to listen on; 0 picks a free one")->capture_default_str();
  app.add_option("--listen", options.address, "Address to listen on")->capture_default_str();
  app.set_version_flag("--version", TANDREL_VERSION);
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("tandrel-server: {}\n", error.what()); });
  // Returns from main by itself on a bad argument, and also after printing the help or the
  // version.
  CLI11_PARSE(app, argc, argv);

  // Blocked before the server's thread starts, so that only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    const LocalServer::Server server(options);
    fmt::print("listening on {}\n", server.Url());
    // Output to a pipe is buffered in full, so without the flush a parent process would not see
    // the URL, and with port 0 could not learn the port, while the server runs.
    std::fflush(stdout);
    int received = 0;
    // Takes the blocked signal off the queue instead of letting it end the process, so main
    // returns normally and the server's destructor runs.
    sigwait(&stopSignals, &received);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tandrel-server: {}\n", error.what());
    return 1;
  }
}
