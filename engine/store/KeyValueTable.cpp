/*
 * Holds the values in memory together with what has changed since the last commit. Setters and
 * Erase go through NoteChanged, which queues the entry's node for the database to write, and
 * MarkCommitted then empties that queue. A deleted key stays as an empty value until then, and
 * Find treats it as missing.
 */
#include "engine/store/KeyValueTable.h"

#include <utility>

namespace engine {

const KeyValueTable::Value* KeyValueTable::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  const Value& value = found->second.value;
  return std::holds_alternative<std::monostate>(value) ? nullptr : &value;
}

void KeyValueTable::SetInt(std::string_view key, int value) {
  ValueForWrite(key).emplace<int>(value);
}

void KeyValueTable::SetFloat(std::string_view key, float value) {
  ValueForWrite(key).emplace<float>(value);
}

void KeyValueTable::SetString(std::string_view key, std::string_view value) {
  Value& stored = ValueForWrite(key);
  if (auto* text = std::get_if<std::string>(&stored)) {
    text->assign(value);  // keeps the buffer when it is large enough
  } else {
    stored.emplace<std::string>(value);
  }
}

void KeyValueTable::Erase(std::string_view key) {
  const auto found = entries_.find(key);
  // A key the table does not hold is not in the file either.
  if (found == entries_.end()) return;
  // Kept rather than removed, because the commit needs the key to delete its row.
  found->second.value.emplace<std::monostate>();
  NoteChanged(*found);
}

void KeyValueTable::EraseAll() {
  entries_.clear();
  // The queue points into the entries just cleared. Later writes queue anew and are applied after
  // the file's rows are deleted.
  changed_.clear();
  erasedAll_ = true;
}

void KeyValueTable::Load(std::string_view key, Value value) {
  entries_.insert_or_assign(std::string(key), Entry{std::move(value), false});
}

void KeyValueTable::MarkCommitted() {
  for (Node* node : changed_) {
    node->second.changed = false;
    if (std::holds_alternative<std::monostate>(node->second.value)) {
      entries_.erase(entries_.find(node->first));
    }
  }
  changed_.clear();  // keeps its capacity, so the next round of writes does not allocate
  erasedAll_ = false;
}

// Queues the entry before the caller fills it, so setting an equal value still counts as a change.
KeyValueTable::Value& KeyValueTable::ValueForWrite(std::string_view key) {
  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.try_emplace(std::string(key)).first;
  NoteChanged(*found);
  return found->second.value;
}

void KeyValueTable::NoteChanged(Node& node) {
  // Three writes to one key between commits queue it once, and the last value is written.
  if (node.second.changed) return;
  node.second.changed = true;
  changed_.push_back(&node);
}

}  // namespace engine
