#include "game/ui/DropUIItemPool.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <cmath>

DropUIItemPool::Copies& DropUIItemPool::CopiesOf(const engine::GameObject& templ) {
  for (Copies& c : copies_) {
    if (c.templ == &templ) return c;
  }
  return copies_.emplace_back(Copies{&templ, {}});
}

void DropUIItemPool::Launch(const engine::GameObject& templ, engine::Vec3 from, float radius, engine::Transform* target,
                            DropUIItem::Type type, const BigInteger& count) {
  DropUIItem& icon = Take(templ);
  icon.transform().SetPosition(Scatter(from, radius));
  icon.target = target;
  icon.type = type;
  icon.collectCount = count;
  icon.gameObject().SetActive(true);
}

DropUIItem& DropUIItemPool::Take(const engine::GameObject& templ) {
  Copies& copies = CopiesOf(templ);
  for (DropUIItem* item : copies.items) {
    if (!item->gameObject().activeSelf()) return *item;
  }
  engine::GameObject& copy = engine::Instantiate(templ, templ.transform().parent());
  // Fields first, flight on activation: a template left active must not launch its copy here.
  copy.SetActive(false);
  DropUIItem* item = copy.GetComponent<DropUIItem>();
  if (!item) item = &copy.AddComponent<DropUIItem>();
  item->pooled = true;
  copies.items.push_back(item);
  return *item;
}

engine::Vec3 DropUIItemPool::Scatter(engine::Vec3 centre, float radius) {
  // The square root spreads the points evenly over the area instead of crowding the middle.
  const float r = radius * std::sqrt(engine::Random::value());
  const float angle = engine::Random::Range(0.0f, 6.2831853f);
  return centre + engine::Vec3{r * std::cos(angle), r * std::sin(angle), 0};
}
