#pragma once
// engine/core/IndexedList: a list of pointers whose items keep their own place in it, so that one
// leaves in constant time (the last item moves into its place; the order is not kept). The
// place is an int member of the item, -1 while it is in no list.
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
void AppendIndexed(std::vector<T*>& list, T& item, int T::*place) {
  item.*place = static_cast<int>(list.size());
  list.push_back(&item);
}

template <class T>
void RemoveIndexed(std::vector<T*>& list, T& item, int T::*place) {
  T* last = list.back();
  list[static_cast<std::size_t>(item.*place)] = last;
  last->*place = item.*place;
  list.pop_back();
  item.*place = -1;
}

}  // namespace engine
