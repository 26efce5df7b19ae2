#pragma once
// DropUIItemPool: reusable copies of flying-icon templates. A launch takes the first copy of the
// template that is inactive (it has landed) or makes a new one next to the template, so a burst
// of icons costs objects only the first time. The copies belong to the template's scene, as the
// template does; the pool only remembers them and must not outlive that scene.
#include "engine/core/GameObject.h"
#include "game/ui/DropUIItem.h"

#include <vector>

class DropUIItemPool {
 public:
  // An inactive icon copied from `templ`, ready for its fields and activation.
  DropUIItem& Take(const engine::GameObject& templ);
  // Launches one icon of `templ` from a point scattered around `from`, carrying `count` to
  // `target`.
  void Launch(const engine::GameObject& templ, engine::Vec3 from, float radius, engine::Transform* target,
              DropUIItem::Type type, const BigInteger& count);
  // A uniform point of the disc of `radius` around `centre`, in the screen's plane: where one of
  // a burst of icons starts.
  static engine::Vec3 Scatter(engine::Vec3 centre, float radius);

 private:
  struct Copies {
    const engine::GameObject* templ;
    std::vector<DropUIItem*> items;
  };
  Copies& CopiesOf(const engine::GameObject& templ);

  std::vector<Copies> copies_;
};
