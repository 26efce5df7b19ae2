/*
 * Keeps the pending notifications in a list and, when a file path is set, mirrors that list to
 * disk. Each change to the list rewrites the whole file, one JSON object per line, so the file
 * shows what is pending now and not a history. This recorder also serves as the default while no
 * other service is installed.
 */
#include "engine/services/LocalNotifications.h"

#include "engine/core/Log.h"
#include "engine/services/StackFileWriter.h"

#include <fcntl.h>

#include <cstdio>

namespace engine {
namespace {
RecordingNotifications& DefaultService() {
  static RecordingNotifications recorder;
  return recorder;
}
LocalNotifications* installedNotifications = nullptr;

// Gives local time without a zone, such as 2024-03-05T09:07:00: 19 characters and the terminator,
// well within the 32.
void Moment(const LocalDateTime& t, char (&text)[32]) {
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

void RecordingNotifications::RegisterChannel(const std::string& id, const std::string&, const std::string&) {
  channels.push_back(id);
}

void RecordingNotifications::CancelAll() {
  pending.clear();
  Write();
}

void RecordingNotifications::Send(const Notification& notification) {
  pending.push_back(notification);
  Write();
}

void RecordingNotifications::Replace(const Notification& notification) {
  // Leaves exactly one entry whatever was there: an empty list grows to one, and a longer one
  // loses the rest.
  pending.resize(1);
  pending.front() = notification;
  Write();
}

void RecordingNotifications::Write() const {
  if (file.empty()) return;
  // The game refreshes its notification every half minute while it runs: written through a
  // buffer on the stack, so that the refresh allocates nothing.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // Failing to open the file is not fatal, since `pending` was already updated.
  if (fd < 0) {
    log::Warning("could not write " + file.string() + "; notifications stay in memory");
    return;
  }
  StackFileWriter out(fd);
  for (const Notification& n : pending) {
    char at[32];
    Moment(n.fireTime, at);
    out.Put("{\"channel\":\"");
    out.Put(n.channel);
    out.Put("\",\"at\":\"");
    out.Put(at);
    out.Put("\",\"icon\":\"");
    out.Put(n.icon);
    out.Put("\"}\n");
  }
  if (!out.Finish()) log::Warning("could not write " + file.string() + "; notifications stay in memory");
}

LocalNotifications& Notifications() { return installedNotifications ? *installedNotifications : DefaultService(); }

void SetNotifications(LocalNotifications* service) { installedNotifications = service; }

}  // namespace engine
