#include "engine/services/LocalNotifications.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>

namespace engine {
namespace {
RecordingNotifications& DefaultService() {
  static RecordingNotifications recorder;
  return recorder;
}
LocalNotifications* installed = nullptr;

std::string Moment(const LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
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
  pending.resize(1);
  pending.front() = notification;
  Write();
}

void RecordingNotifications::Write() const {
  if (file.empty()) return;
  std::ofstream out(file, std::ios::trunc);
  if (!out) {
    log::Warning("could not write " + file.string() + "; notifications stay in memory");
    return;
  }
  for (const Notification& n : pending) {
    out << "{\"channel\":\"" << n.channel << "\",\"at\":\"" << Moment(n.fireTime) << "\",\"icon\":\"" << n.icon << "\"}\n";
  }
}

LocalNotifications& Notifications() { return installed ? *installed : DefaultService(); }

void SetNotifications(LocalNotifications* service) { installed = service; }

}  // namespace engine
