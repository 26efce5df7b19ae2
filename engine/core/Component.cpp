/*
 * Forwards a component's calls to its owner and through it to the world, which does the enabling,
 * disabling and routine work. The enabled flag is kept here even when the world is not told of a
 * change. Switching, routines and log names cope with a missing owner; the plain accessors need
 * one.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {
namespace {
std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence free as the deleter; on failure the mangled
  // name is used.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}
}  // namespace

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, so a detached, inactive or not yet awoken component keeps the new
  // value without any callback running here.
  if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (enabled) {
    owner_->world().EnableComponent(*this);
  } else {
    owner_->world().DisableComponent(*this);
  }
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    log::Warning(DescribeForLog() + ": routine not started, the object is inactive");
    return {};
  }
  return owner_->world().routines().Start(std::move(routine), *this);
}

void Component::StopCoroutine(RoutineId id) {
  if (owner_) owner_->world().routines().Stop(id);
}

void Component::StopAllCoroutines() {
  if (owner_) owner_->world().routines().StopAll(*this);
}

std::string Component::DescribeForLog() const {
  std::string type = Demangle(typeid(*this).name());
  return (owner_ ? owner_->Path() : std::string("<detached>")) + "/" + type;
}

}  // namespace engine
