/*
 * Gives each scheduled notice an Alarm with a thread that sleeps until the fire time, then hands
 * the notice to the presenter or to the desktop over D-Bus. The list of alarms owns them, and a
 * fired one stays in it, so that clearing the list both stops the waiting and withdraws what is on
 * show.
 */
#include "services/Notifications.h"

#include <gio/gio.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace Notifications {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr int kCallTimeoutMs = 1000;
constexpr int kDefaultImportance = 3;
constexpr guchar kLowUrgency = 0, kNormalUrgency = 1;
constexpr std::chrono::milliseconds kClockCheck(250);  // the wall clock jumps when the machine has slept

// Null on failure. The caller frees the reply.
GVariant* CallDesktop(const char* method, GVariant* arguments) {
  // Takes over the floating reference, so the arguments are released below even when there is no
  // bus.
  g_variant_ref_sink(arguments);
  GVariant* reply = nullptr;
  if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
    // The shared session connection would otherwise end the process when the bus closes.
    g_dbus_connection_set_exit_on_close(bus, false);
    reply = g_dbus_connection_call_sync(bus, kService, "/org/freedesktop/Notifications", kService, method, arguments,
                                        nullptr, G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr);
    g_object_unref(bus);
  }
  g_variant_unref(arguments);
  return reply;
}

// Returns the desktop's number for it, or 0.
guint32 ShowOnDesktop(const Notice& notice, int importance) {
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE_VARDICT);
  g_variant_builder_add(&hints, "{sv}", "urgency",
                        g_variant_new_byte(importance < kDefaultImportance ? kLowUrgency : kNormalUrgency));
  // The call consumes the hints builder; the null stands for an empty list of actions, and -1
  // leaves the display time to the desktop.
  GVariant* reply =
      CallDesktop("Notify", g_variant_new("(susssasa{sv}i)", notice.title.c_str(), 0u, "", notice.title.c_str(),
                                          notice.text.c_str(), nullptr, &hints, -1));
  guint32 id = 0;
  // Unpacking a reply of another shape would be an error, so such a reply leaves id at 0 and the
  // notice goes to the log.
  if (reply && g_variant_is_of_type(reply, G_VARIANT_TYPE("(u)"))) g_variant_get(reply, "(u)", &id);
  if (reply) g_variant_unref(reply);
  if (id == 0) Log::Info("notification: {}: {}", notice.title, notice.text);
  return id;
}

// One notice: it waits on a thread of its own, and is withdrawn when this object goes.
class Alarm {
 public:
  Alarm(const Notice& notice, int importance, const Presenter& presenter)
      : notice(notice), waiter([=, this](std::stop_token stop) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          std::condition_variable_any nap;
          // The clock is read again every 250 ms, so a notice may come about that much late; one
          // whose time has passed fires at once. A stop request ends the nap early.
          while (!stop.stop_requested() && Clock::Now() < notice.fireTime)
            nap.wait_for(lock, stop, kClockCheck, [] { return false; });
          if (stop.stop_requested()) return;
          presenter ? presenter(notice) : void(desktopId = ShowOnDesktop(notice, importance));
        }) {}

  ~Alarm() {
    waiter.request_stop();
    // The thread writes desktopId, so it must have ended before the number is read.
    waiter.join();
    if (desktopId == 0) return;
    if (GVariant* reply = CallDesktop("CloseNotification", g_variant_new("(u)", desktopId))) g_variant_unref(reply);
  }

  const Notice notice;

 private:
  guint32 desktopId = 0;
  // Declared last because the thread starts on construction and uses the members above.
  std::jthread waiter;
};

std::map<std::string, Channel> channels;
// Held by pointer, as each thread keeps its alarm's address while the vector may grow.
std::vector<std::unique_ptr<Alarm>> alarms;
Presenter chosenPresenter;

}  // namespace

void RegisterChannel(const Channel& channel) { channels[channel.id] = channel; }

void Schedule(const Notice& notice, const std::string& channelId) {
  // An unregistered channel is created here with importance 3. The alarm copies importance and
  // presenter, so later changes do not reach it.
  alarms.push_back(std::make_unique<Alarm>(notice, channels[channelId].importance, chosenPresenter));
}

void CancelAll() { alarms.clear(); }

std::vector<Notice> Scheduled() {
  std::vector<Notice> notices;
  for (const auto& alarm : alarms) notices.push_back(alarm->notice);
  return notices;
}

void SetPresenter(Presenter presenter) { chosenPresenter = std::move(presenter); }

}  // namespace Notifications
