#pragma once
// BallPool: the pooled balls of a spawner. Copies of the templates are made ahead under the
// balls' parent; a ball is taken from its queue when there is one there and copied afresh when
// not, and goes back to the queue when it leaves play.
#include "engine/core/FifoQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/bonuses/BallBonus.h"

namespace BallPool {

using Queue = engine::FifoQueue<engine::GameObject*>;

// `count` inactive copies of each template, made in turns (a plain one, a gold one, ...).
void Prewarm(Queue& plain, engine::GameObject* plainTemplate, Queue& gold, engine::GameObject* goldTemplate,
             engine::Transform* parent, int count);
engine::GameObject& Take(Queue& queue, engine::GameObject& templ, engine::Transform* parent);
// A plain ball into play at `at`.
engine::GameObject& Release(Queue& queue, engine::GameObject& templ, engine::Transform* parent, engine::Vec3 at);
// A gold ball of `type` into play where the ball it replaces was, moving on as that one did.
engine::GameObject& ReleaseGold(Queue& queue, engine::GameObject& templ, engine::Transform* parent, engine::Vec3 at,
                                engine::Vec3 velocity, BallBonus::GoldType type);

}  // namespace BallPool
