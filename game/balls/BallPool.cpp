/*
 * Makes balls ahead of need and hands them out again, copying a template only when a queue is
 * empty. Prewarm fills the queues with inactive copies, Take yields a ball that is still off, and
 * the two release functions place it and switch it on.
 */
#include "game/balls/BallPool.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

#include <utility>

namespace BallPool {

void Prewarm(Queue& plain, engine::GameObject* plainTemplate, Queue& gold, engine::GameObject* goldTemplate,
             engine::Transform* parent, int count) {
  for (int i = 0; i < count; ++i) {
    for (auto [queue, templ] : {std::pair{&plain, plainTemplate}, std::pair{&gold, goldTemplate}}) {
      // A missing template only leaves its own queue unfilled.
      if (!templ) continue;
      engine::GameObject& copy = engine::Instantiate(*templ, parent);
      copy.SetActive(false);
      queue->push(&copy);
    }
  }
}

engine::GameObject& Take(Queue& queue, engine::GameObject& templ, engine::Transform* parent) {
  if (!queue.empty()) return *queue.pop();
  engine::GameObject& copy = engine::Instantiate(templ, parent);
  copy.SetActive(false);
  return copy;
}

engine::GameObject& Release(Queue& queue, engine::GameObject& templ, engine::Transform* parent, engine::Vec3 at) {
  engine::GameObject& next = Take(queue, templ, parent);
  // Placed before it is switched on, because Ball::OnEnable may turn it gold at once and reads the
  // position for the replacement. The ball returned can therefore already be inactive and back in
  // its queue.
  next.transform().SetPosition(at);
  next.SetActive(true);
  return next;
}

engine::GameObject& ReleaseGold(Queue& queue, engine::GameObject& templ, engine::Transform* parent, engine::Vec3 at,
                                engine::Vec3 velocity, BallBonus::GoldType type) {
  engine::GameObject& next = Take(queue, templ, parent);
  next.transform().SetPosition(at);
  // The type is set before activation, so code that runs on enabling sees the new one and not that
  // of the ball's previous life.
  if (auto* bonus = next.GetComponent<BallBonus>()) bonus->goldType = type;
  next.SetActive(true);
  if (auto* body = next.GetComponent<engine::Rigidbody>()) body->SetVelocity(velocity);
  return next;
}

}  // namespace BallPool
