// The world pose a transform keeps between asks: after any write to it or to an ancestor, a
// re-parenting, or a write that puts a value back, it is what position(), rotation() and
// TransformPoint() give at that moment, to the bit (a rotation also what the chain's local
// rotations multiply to, whichever of its transforms was asked first); and the stamp the
// physics step watches moves exactly when one of those happened.
#include "engine/core/World.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

bool SameBits(engine::Vec3 a, engine::Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(engine::Quat a, engine::Quat b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The world rotation multiplied out from the root down, with nothing kept on the way.
engine::Quat Unkept(const engine::Transform& t) {
  return t.parent() ? Unkept(*t.parent()) * t.localRotation.value() : t.localRotation.value();
}

// A local point taken up to the world level by level, in full arithmetic at every level.
engine::Vec3 Plain(const engine::Transform& t, engine::Vec3 v) {
  const engine::Vec3 up = t.localPosition.value() + t.localRotation.value() * engine::Vec3::Scale(t.localScale.value(), v);
  return t.parent() ? Plain(*t.parent(), up) : up;
}
engine::Vec3 PlainPosition(const engine::Transform& t) {
  return t.parent() ? Plain(*t.parent(), t.localPosition.value()) : t.localPosition.value();
}

// A local value takes a write only when it compares unequal, and -0 equals +0: by way of another
// value, so that the bits asked for are the ones kept.
template <class T>
void Write(engine::TransformValue<T>& value, T bits) {
  value = T{9, 9, 9};
  value = bits;
}

class WorldPoseTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    root_ = &Make("root", nullptr, {1.5f, -2, 0.25f}, {10, 20, 30}, {2, 2, 2});
    middle_ = &Make("middle", root_, {0.3f, 0.1f, -4}, {0, 45, 0}, {1, 0.5f, 1});
    leaf_ = &Make("leaf", middle_, {1, 0, 0}, {5, 0, 0}, {1, 1, 1});
    other_ = &Make("other", nullptr, {-3, 1, 2}, {0, 0, 90}, {1, 1, 3});
    // At the middle's origin, turned (a wheel's paddle): it goes on up as the middle does.
    atOrigin_ = &Make("paddle", middle_, {}, {0, 0, 45}, {1, 1, 1});
  }
  engine::Transform& Make(const std::string& name, engine::Transform* parent, engine::Vec3 p, engine::Vec3 degrees,
                          engine::Vec3 s) {
    engine::Transform& t = scene().CreateObject(name, parent).transform();
    t.localPosition = p;
    t.localRotation = engine::Quat::Euler(degrees.x, degrees.y, degrees.z);
    t.localScale = s;
    return t;
  }
  // The kept pose (asked twice, so the second answer comes from what was kept) against the
  // plain walks.
  void ExpectFresh(const engine::Transform& t, engine::Vec3 localPoint) {
    for (int ask = 0; ask < 2; ++ask) {
      engine::Vec3 position, point;
      engine::Quat rotation;
      t.GetWorldPose(position, rotation, &localPoint, &point);
      EXPECT_TRUE(SameBits(position, t.position()));
      EXPECT_TRUE(SameBits(rotation, t.rotation()));
      EXPECT_TRUE(SameBits(rotation, Unkept(t)));
      EXPECT_TRUE(SameBits(point, t.TransformPoint(localPoint)));
      EXPECT_TRUE(SameBits(position, PlainPosition(t)));
      EXPECT_TRUE(SameBits(point, Plain(t, localPoint)));
    }
  }
  engine::Transform* root_ = nullptr;
  engine::Transform* middle_ = nullptr;
  engine::Transform* leaf_ = nullptr;
  engine::Transform* other_ = nullptr;
  engine::Transform* atOrigin_ = nullptr;
};

TEST_F(WorldPoseTest, TheKeptPoseFollowsEveryChangeOfTheChain) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool moves;  // the stamp must move
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"the root moves", [&] { root_->localPosition = engine::Vec3{0.5f, 7, -1}; }, true},
      {"the middle turns", [&] { middle_->localRotation = engine::Quat::Euler(3, 0, 80); }, true},
      {"the middle is rescaled", [&] { middle_->localScale = engine::Vec3{1, 3, 0.25f}; }, true},
      {"the leaf moves", [&] { leaf_->localPosition += engine::Vec3{0, 0.125f, 0}; }, true},
      {"a value written again unchanged", [&] { root_->localScale = root_->localScale.value(); }, false},
      {"an object off the chain moves", [&] { other_->localPosition = engine::Vec3{9, 9, 9}; }, false},
      {"the middle goes under another parent", [&] { middle_->SetParent(other_, false); }, true},
      {"the middle is taken back", [&] { middle_->SetParent(root_, true); }, true},
      {"the leaf becomes a root", [&] { leaf_->SetParent(nullptr, true); }, true},
  };
  // A collider without an offset, one with an offset, and an offset of -0 (the same point, but
  // not the same bits on the way up).
  const engine::Vec3 points[] = {{0, 0, 0}, {0.2f, -0.5f, 1}, {-0.0f, 0, -0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t before = leaf_->worldStamp();
    ExpectFresh(*leaf_, points[0]);
    c.change();
    EXPECT_EQ(leaf_->worldStamp() != before, c.moves);
    // The parent asked first (the leaf then starts from what it kept), and asked last.
    const bool parentFirst = &c - cases.data() < 5;
    if (parentFirst) ExpectFresh(*middle_, points[1]);
    ExpectFresh(*atOrigin_, points[1]);
    for (const engine::Vec3& p : points) ExpectFresh(*leaf_, p);
    if (!parentFirst) ExpectFresh(*middle_, points[1]);
  }
}

// Pool parents and icon holders are identity levels, which the walks pass through without the
// arithmetic: the answers must still be those of the full arithmetic to the bit, -0 included,
// for a body turned about one axis only (zero components in its rotation, -0 among them) and
// for a level that is the identity only by value (-0 offset, a rotation of -0 components).
TEST_F(WorldPoseTest, IdentityLevelsGiveTheFullArithmeticToTheBit) {
  engine::Transform& pool = Make("pool", nullptr, {}, {}, {1, 1, 1});
  engine::Transform& body = Make("body", &pool, {}, {0, 0, 30}, {1, 1, 1});
  Write(body.localPosition, {-0.0f, 2.5f, 0});
  engine::Transform& holder = Make("holder", &body, {}, {}, {1, 1, 1});
  engine::Transform& shape = Make("shape", &holder, {}, {}, {1, 1, 1});
  engine::Transform& byValue = Make("by value", &shape, {}, {}, {1, 1, 1});
  Write(byValue.localPosition, {-0.0f, 0, -0.0f});
  Write(byValue.localRotation, {-0.0f, 0, -0.0f, 1});
  engine::Transform& leaf = Make("leaf", &byValue, {}, {}, {1, 1, 1});
  // A root whose rotation keeps its -0 components: the first identity level below it must
  // not keep them either.
  engine::Transform& signedRoot = Make("signed root", nullptr, {}, {}, {1, 1, 1});
  Write(signedRoot.localRotation, {-0.0f, 0, -0.0f, 1});
  engine::Transform& underSigned = Make("under the signed root", &signedRoot, {}, {}, {1, 1, 1});
  const engine::Vec3 points[] = {{0, 0, 0}, {-0.0f, 0, -0.0f}, {0.25f, -1, 0}};
  for (const engine::Vec3& p : points) ExpectFresh(underSigned, p);
  const engine::Quat turns[] = {engine::Quat::Euler(0, 0, 30), engine::Quat{-0.0f, 0, -0.5f, 0.8660254f},
                                engine::Quat::Euler(10, 20, 30), engine::Quat{}};
  for (const engine::Quat& turn : turns) {
    Write(body.localRotation, turn);
    for (engine::Transform* t : {&body, &holder, &shape, &byValue, &leaf}) {
      SCOPED_TRACE(t->gameObject().name());
      for (const engine::Vec3& p : points) ExpectFresh(*t, p);
    }
  }
}

// Back from the world: through levels that only shift (a unit rotation by value, -0 components
// among its own, and unit scale) a point comes out as the full arithmetic gives it, to the bit,
// whether its components are +0, -0 or neither.
TEST_F(WorldPoseTest, InverseThroughShiftingLevelsGivesTheFullArithmeticToTheBit) {
  engine::Transform& row = Make("row", nullptr, {3, -1.5f, 0}, {}, {1, 1, 1});
  engine::Transform& part = Make("part", &row, {0, 2, 0}, {}, {1, 1, 1});
  Write(part.localRotation, {-0.0f, 0, -0.0f, 1});
  engine::Transform& turned = Make("turned", &part, {0.5f, 0, 0}, {0, 0, 30}, {1, 2, 1});
  engine::Transform& spawn = Make("spawn", &turned, {-0.0f, 0.25f, 0}, {}, {1, 1, 1});
  auto full = [](const engine::Transform& t, engine::Vec3 point, auto& self) -> engine::Vec3 {
    const engine::Vec3 in = t.parent() ? self(*t.parent(), point, self) : point;
    const engine::Vec3 s = t.localScale.value();
    auto safe = [](float f) { return f != 0.0f ? 1.0f / f : 0.0f; };
    return engine::Vec3::Scale(t.localRotation.value().Inverse() * (in - t.localPosition.value()),
                               {safe(s.x), safe(s.y), safe(s.z)});
  };
  const engine::Vec3 worlds[] = {{3, 0.5f, 0}, {3, 0.5f, -0.0f}, {-0.0f, 0, 0}, {1.25f, -7, 0.5f}, {3.5f, 0.5f, 0}};
  for (engine::Transform* t : {&row, &part, &turned, &spawn}) {
    for (const engine::Vec3& w : worlds) {
      SCOPED_TRACE(t->gameObject().name());
      EXPECT_TRUE(SameBits(t->InverseTransformPoint(w), full(*t, w, full)));
    }
  }
}

}  // namespace
