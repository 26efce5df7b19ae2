#pragma once
// engine/store/KeyValueTable: the store's contents in memory, with the changes not yet committed.
//
// Writes to a key that is already present reuse its node and, for text, its string buffer, so
// the steady state of a game (the same keys written again and again) allocates nothing: lookups
// take a string_view through a transparent hash, and each key joins the change list once per
// commit. A deleted key stays as an empty node until the deletion is committed, so that the
// change list can point at it.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class KeyValueTable {
 public:
  // std::monostate marks a key deleted since the last commit.
  using Value = std::variant<std::monostate, int, float, std::string>;

  // The live value, or nullptr for a key that is missing or deleted.
  const Value* Find(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Erase(std::string_view key);
  void EraseAll();

  // Adds a committed value while loading; it is not a change.
  void Load(std::string_view key, Value value);

  bool HasChanges() const { return erasedAll_ || !changed_.empty(); }
  // Whether every key committed before was erased (the changes then apply to an empty table).
  bool ErasedAll() const { return erasedAll_; }
  // Calls visit(key, value) for each changed key; a std::monostate value means "deleted".
  template <typename Visitor>
  void VisitChanges(Visitor&& visit) const {
    for (const Node* node : changed_) visit(std::string_view(node->first), node->second.value);
  }
  // Calls visit(key, value) for each live key.
  template <typename Visitor>
  void VisitAll(Visitor&& visit) const {
    for (const auto& [key, entry] : entries_) {
      if (!std::holds_alternative<std::monostate>(entry.value)) visit(std::string_view(key), entry.value);
    }
  }
  // Forgets the changes once they are in the file.
  void MarkCommitted();

 private:
  struct Entry {
    Value value;
    bool changed = false;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
  // Nodes of an unordered_map keep their address through rehashing, unlike its iterators.
  using Node = Map::value_type;

  Value& ValueForWrite(std::string_view key);
  void NoteChanged(Node& node);

  Map entries_;
  std::vector<Node*> changed_;
  bool erasedAll_ = false;
};

}  // namespace engine
