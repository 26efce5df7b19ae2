/*
 * Provides the helpers that the screen builders use to make their objects. Child creates a named
 * object under a parent; the other helpers build on it, add components and return a reference for
 * the caller to wire up. Fingers and flying icons come back inactive, so whoever uses them has to
 * switch them on.
 */
#include "game/navigation/screens/ScreenKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/OverPopups.h"
#include "engine/ui/Spotlight.h"

namespace ScreenKit {

engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name) {
  return scene.CreateObject(name, &parent.transform());
}

// Searches the canvas's direct children for an OverPopups component and makes a new layer only
// when none has it. That component, not the name, marks the layer, so it must stay on a direct
// child of the canvas or a second layer would be made.
engine::GameObject& FlightsLayer(engine::Scene& scene, engine::GameObject& canvas) {
  for (engine::Transform* child : canvas.transform().children()) {
    if (child->gameObject().GetComponent<engine::OverPopups>()) return child->gameObject();
  }
  auto& layer = Child(scene, canvas, "Flights");
  layer.AddComponent<engine::RectTransform>().Stretch();
  layer.AddComponent<engine::OverPopups>();
  return layer;
}

engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const std::string& name) {
  return Child(scene, parent, name).AddComponent<engine::Text>();
}

engine::Image& Picture(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                       const std::string& sprite) {
  auto& image = Child(scene, parent, name).AddComponent<engine::Image>();
  image.sprite = engine::Sprites::Get(sprite);
  return image;
}

SwitchButtons& TabStrip(engine::Scene& scene, engine::GameObject& tabs,
                        std::initializer_list<std::pair<const char*, engine::GameObject*>> pages,
                        std::function<void()> onSelect) {
  auto& strip = tabs.AddComponent<SwitchButtons>();
  int id = 0;
  for (const auto& [name, page] : pages) {
    auto& tab = Child(scene, tabs, name);
    // The id and onSelect are copied, because both locals are gone once this function returns,
    // while strip refers to the component on the tabs object. Select runs first, so the callback
    // already sees the new choice.
    tab.AddComponent<engine::Button>().onClick.Subscribe([&strip, id, onSelect] {
      strip.Select(id);
      // The check is needed because the default callback is empty, and calling an empty
      // std::function throws.
      if (onSelect) onSelect();
    });
    SwitchButtons::SwitchButt entry;
    entry.menu = page;
    entry.buttImg = &tab.AddComponent<engine::Image>();
    entry.aButt = engine::Sprites::Get("button_upgrade");
    entry.dButt = engine::Sprites::Get("button_upgrade_off");
    entry.labelText = &Label(scene, tab, "Label");
    entry.labelText->text = name;
    entry.aText = {1, 1, 1, 1};
    entry.dText = {0.84f, 0.87f, 0.95f, 1};  // still readable on the unlit tab
    strip.switchButts.push_back(entry);
    // Grows in step with switchButts, so the id a tab passes to Select is the position of its
    // entry: 0 for the first page, 1 for the second.
    ++id;
  }
  return strip;
}

engine::GameObject& TutorFinger(engine::Scene& scene, engine::GameObject& parent, engine::RectTransform* hole) {
  auto& finger = Child(scene, parent, "Finger");
  finger.SetActive(false);
  finger.AddComponent<engine::Spotlight>().hole = hole;
  return finger;
}

engine::ParticleSystem& CoinRain(engine::Scene& scene, engine::GameObject& parent, const char* name, int coins) {
  auto& rain = Child(scene, parent, name).AddComponent<engine::ParticleSystem>();
  rain.burstCount = coins;
  rain.lifetime = 1.5f;
  // A coin going straight up at 400 under a gravity of 900 stops rising after about 0.44 seconds,
  // some 89 units up, and spends the rest of its 1.5 seconds falling.
  rain.speed = 400;
  rain.spread = 1.3f;
  rain.gravity = 900;
  rain.size = 36;
  return rain;
}

engine::GameObject& FlyingIcon(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                               DropUIItem::Type type, const std::string& sprite) {
  auto& flyer = Child(scene, parent, name);
  flyer.SetActive(false);
  auto& image = flyer.AddComponent<engine::Image>();
  // An empty name skips the lookup and leaves the image's sprite unset.
  if (!sprite.empty()) image.sprite = engine::Sprites::Get(sprite);
  auto& item = flyer.AddComponent<DropUIItem>();
  // Icons pop up a little where they were earned, then fly to their counter in about a second
  // per screen height.
  item.type = type;
  item.startDropTime = {0.25f, 0.4f};
  item.startDropHeight = 0.04f;
  item.flyTime = {0.8f, 1.1f};
  return flyer;
}

}  // namespace ScreenKit
