/*
 * Builds the developer canvas with its toggle button, frame rate text and menu panel, all driven
 * by one CMController. The JSON file is read once; whatever it lacks comes from defaults in the
 * code. The panel is described as a table of cells, which Row turns into objects while writing the
 * created texts back into the controller's fields. The order matters: the controller exists before
 * the table that points into it, and the fields get their first values only after the rows are
 * built.
 */
#include "game/navigation/screens/DeveloperMenuBuilder.h"

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/CMController.h"
#include "game/navigation/ResetDataConfirm.h"
#include "game/services/FPSTrackController.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DeveloperMenuBuilder {
namespace {
// These defaults apply wherever ReadLook finds no key. The strings are sprite names.
struct Look {
  float width = 1000, top = -300, rowHeight = 96, gap = 10, padding = 16, fontSize = 34;
  std::string panel = "panel_top", button = "button_upgrade", field = "panel_chip";
};

// One cell of a row: a caption, a field (a text the menu reads) or a button.
struct Cell {
  std::string caption;
  // Points at the controller's pointer, not at a text, so the table can be written before any text
  // exists; Row stores the new text through it.
  engine::Text** field = nullptr;
  // Used only if `field` is null, since Row checks that first. A cell with neither is a plain
  // caption.
  std::function<void()> press;
  // Share of the row's width relative to the other cells. In the money row the weights are 2, 1,
  // 1, 1, 1, so the field takes 2/6 and each button 1/6.
  float weight = 1;
  engine::Text** label = nullptr;  // a button's caption, for the builder to keep
};

// Entries that aren't strings are dropped, and a missing or empty list gives the fallback. The
// result is thus never empty as long as the fallback isn't, which the front() calls in Build
// depend on.
std::vector<std::string> Strings(const nlohmann::json& data, const char* key, std::vector<std::string> fallback) {
  std::vector<std::string> out;
  for (const auto& v : data.value(key, nlohmann::json::array())) {
    if (v.is_string()) out.push_back(v.get<std::string>());
  }
  return out.empty() ? fallback : out;
}

// With sizeDelta at zero the rectangle covers exactly the span between its anchors. Callers with
// both anchors on one point have to set a size afterwards.
engine::RectTransform& Place(engine::GameObject& object, engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.sizeDelta = {};
  return rect;
}

engine::Text& Caption(engine::Scene& scene, engine::GameObject& parent, const std::string& text, float size) {
  auto& object = scene.CreateObject("Label", &parent.transform());
  // Stretched over the whole parent, so the text follows the size of its cell or button.
  Place(object, {0, 0}, {1, 1});
  auto& label = object.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = size;
  label.bold = true;
  return label;
}

void Row(engine::Scene& scene, engine::GameObject& panel, int index, const std::vector<Cell>& cells, const Look& look) {
  auto& row = scene.CreateObject("Row" + std::to_string(index), &panel.transform());
  auto& rect = Place(row, {0, 1}, {1, 1});
  rect.pivot = {0.5f, 1};
  // The row is anchored across the panel, so a negative width is an inset: a padding of 16 on each
  // side makes a 1000 wide panel's row 968 wide.
  rect.sizeDelta = {-2 * look.padding, look.rowHeight};
  // Measured down from the panel's top edge. With the defaults, row 2 starts at -16 - 2 * (96 +
  // 10) = -228.
  rect.anchoredPosition = {0, -look.padding - static_cast<float>(index) * (look.rowHeight + look.gap)};
  float total = 0;
  for (const Cell& c : cells) total += c.weight;
  float at = 0;
  for (const Cell& c : cells) {
    auto& cell = scene.CreateObject(c.caption.empty() ? "Field" : c.caption, &row.transform());
    // Anchors are fractions of the row: after a cell of weight 2 out of 6, the next one spans 2/6
    // to 3/6.
    auto& place = Place(cell, {at / total, 0}, {(at + c.weight) / total, 1});
    // Each cell gives up one gap of its width, which leaves that distance between neighbours.
    place.sizeDelta = {-look.gap, 0};
    at += c.weight;
    engine::Text& text = Caption(scene, cell, c.caption, look.fontSize);
    // Hands the button's caption back to the caller, as the reset button needs in order to change
    // its text.
    if (c.label) *c.label = &text;
    if (c.field) {
      cell.AddComponent<engine::Image>().sprite = engine::Sprites::Get(look.field);
      *c.field = &text;
    } else if (c.press) {
      cell.AddComponent<engine::Image>().sprite = engine::Sprites::Get(look.button);
      cell.AddComponent<engine::Button>().onClick.Subscribe(c.press);
    }
  }
}

// A field's "next value" button: steps the field through `values`, round and round.
std::function<void()> Stepper(engine::Text** field, std::vector<std::string> values) {
  // Starts at 1 because Build shows the first value itself. With three values, the presses show
  // entries 1, 2, 0 and so on. The counter is shared because std::function may copy the handler,
  // and all copies must advance together.
  auto next = std::make_shared<std::size_t>(1);
  return [field, values = std::move(values), next] {
    // The field is looked up at each press, since its text doesn't exist yet when the handler is
    // made.
    if (!*field || values.empty()) return;
    (*field)->text = values[*next % values.size()];
    ++*next;
  };
}

// Starts from the defaults and lets each key of the "panel" object override one of them; an absent
// object overrides nothing.
Look ReadLook(const nlohmann::json& data) {
  Look look;
  const nlohmann::json panel = data.value("panel", nlohmann::json::object());
  look.width = panel.value("width", look.width);
  look.top = panel.value("top", look.top);
  look.rowHeight = panel.value("rowHeight", look.rowHeight);
  look.gap = panel.value("gap", look.gap);
  look.padding = panel.value("padding", look.padding);
  look.fontSize = panel.value("fontSize", look.fontSize);
  look.panel = panel.value("sprite", look.panel);
  look.button = panel.value("button", look.button);
  look.field = panel.value("field", look.field);
  return look;
}

engine::GameObject& Canvas(engine::Scene& scene, const nlohmann::json& data) {
  auto& object = scene.CreateObject("DeveloperCanvas");
  auto& canvas = object.AddComponent<engine::Canvas>();
  const nlohmann::json settings = data.value("canvas", nlohmann::json::object());
  canvas.sortingOrder = settings.value("sortingOrder", 90);
  canvas.matchWidthOrHeight = settings.value("match", canvas.matchWidthOrHeight);
  return object;
}

void Toggle(engine::Scene& scene, engine::GameObject& canvas, CMController& menu, const nlohmann::json& data) {
  const nlohmann::json t = data.value("toggle", nlohmann::json::object());
  auto& toggle = scene.CreateObject("DevButton", &canvas.transform());
  // Below the panel, so the button that opened it can close it again.
  const auto anchor = t.value("anchor", std::vector<float>{0.5f, 0});
  // An anchor needs exactly two numbers; with another count the default, the middle of the bottom
  // edge, is used.
  const engine::Vec2 at = anchor.size() == 2 ? engine::Vec2{anchor[0], anchor[1]} : engine::Vec2{0.5f, 0};
  auto& rect = Place(toggle, at, at);
  // The pivot equals the anchor, so the offset runs between matching points: by default the
  // button's bottom middle lies 404 above that of the canvas.
  rect.pivot = at;
  const auto size = t.value("size", std::vector<float>{120, 72});
  const auto offset = t.value("offset", std::vector<float>{0, 404});
  if (size.size() == 2) rect.sizeDelta = {size[0], size[1]};
  if (offset.size() == 2) rect.anchoredPosition = {offset[0], offset[1]};
  toggle.AddComponent<engine::Image>().sprite = engine::Sprites::Get(t.value("sprite", std::string("button_upgrade_off")));
  toggle.AddComponent<engine::Button>().onClick.Subscribe([&menu] { menu.TriggerUI(); });
  Caption(scene, toggle, "DEV", 34);
}

// Under the top bar on the right, over everything: developer runs only.
void FrameRate(engine::Scene& scene, engine::GameObject& canvas, const Look& look) {
  auto& object = scene.CreateObject("FrameRate", &canvas.transform());
  auto& rect = Place(object, {1, 1}, {1, 1});
  // Held by its top right corner, so the negative offsets move it in from the right edge and down
  // from the top.
  rect.pivot = {1, 1};
  rect.sizeDelta = {220, look.fontSize * 1.4f};
  rect.anchoredPosition = {-24, -190};
  auto& text = object.AddComponent<engine::Text>();
  text.fontSize = look.fontSize;
  text.bold = true;
  text.alignment = engine::TextAlignment::Right;
  object.AddComponent<FPSTrackController>().fpsText = &text;
}

// Looks the objects up by name once, so they must already be in the scene; one created later isn't
// picked up.
void Wire(engine::Scene& scene, CMController& menu) {
  engine::GameObject* camera = scene.Find("Main Camera");
  menu.cam = camera ? camera->GetComponent<engine::Camera>() : nullptr;
  menu.mainCam = scene.Find("Camera Rig");
  menu.topCam = scene.Find("TopCamera");
  menu.cam3rdP = scene.Find("ThirdPersonRig");
}
}  // namespace

void Build(engine::Scene& scene) {
  const auto loaded = engine::content::LoadJson("ui/developer_menu.json");
  // A missing file or a root that isn't an object becomes an empty object. The value() calls that
  // follow would throw on any other JSON type.
  const nlohmann::json data = loaded && loaded->is_object() ? *loaded : nlohmann::json::object();
  const Look look = ReadLook(data);
  engine::GameObject& canvas = Canvas(scene, data);
  auto& menu = canvas.AddComponent<CMController>();
  Wire(scene, menu);
  Toggle(scene, canvas, menu, data);
  FrameRate(scene, canvas, look);

  auto& panel = scene.CreateObject("DeveloperMenu", &canvas.transform());
  auto& rect = Place(panel, {0.5f, 1}, {0.5f, 1});
  rect.pivot = {0.5f, 1};
  rect.anchoredPosition = {0, look.top};
  panel.AddComponent<engine::Image>().sprite = engine::Sprites::Get(look.panel);
  menu.uis = {&panel};
  CMController* m = &menu;
  // Added before the table, because the last row reads its prompt text and takes the address of
  // its label pointer.
  auto& reset = panel.AddComponent<ResetDataConfirm>();
  const std::vector<std::vector<Cell>> rows = {
      {{"Level", nullptr, {}}, {"-", nullptr, [m] { m->ChangeLvl(false); }}, {"1", &m->lvlText, {}},
       {"+", nullptr, [m] { m->ChangeLvl(true); }}, {"Go", nullptr, [m] { m->SwitchLevel(); }}},
      {{"", &m->moneyText, {}, 2}, {">", nullptr, Stepper(&m->moneyText, Strings(data, "money", {"10000"}))},
       {"+$", nullptr, [m] { m->ChengeMoney(true); }}, {"-$", nullptr, [m] { m->ChengeMoney(false); }},
       {"INF", nullptr, [m] { m->AddInfMoney(); }}},
      {{"", &m->colorText, {}, 2}, {">", nullptr, Stepper(&m->colorText, Strings(data, "colors", {"FFFFFF"}))},
       {"Sky", nullptr, [m] { m->ApplyColor(); }}, {"Dummy", nullptr, [m] { m->ApplyDummyColor(); }}},
      {{"", &m->colorsQueueNumText, {}}, {">", nullptr, Stepper(&m->colorsQueueNumText, Strings(data, "counts", {"1"}))},
       {"Queue", nullptr, [m] { m->AddColorsToQueue(); }}, {"0", &m->colorQueueText, {}}},
      {{"Ball cam", nullptr, [m] { m->EnableDisableBallCam(); }}, {"Top cam", nullptr, [m] { m->TriggerTopCam(); }},
       {"RV", nullptr, [m] { m->TriggreRV(); }}, {"Event", nullptr, [m] { m->TestEvent(); }}},
      {{reset.askText, nullptr, [&reset] { reset.Press(); }, 1, &reset.label}},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) Row(scene, panel, static_cast<int>(i), rows[i], look);
  // The remote values under the rows, four lines of small text.
  auto& values = scene.CreateObject("AbValues", &panel.transform());
  auto& valuesRect = Place(values, {0, 0}, {1, 0});
  valuesRect.pivot = {0.5f, 0};
  // Room for four lines at 1.3 times the font size: 4 * 34 * 1.3 = 176.8 by default.
  valuesRect.sizeDelta = {-2 * look.padding, 4 * look.fontSize * 1.3f};
  valuesRect.anchoredPosition = {0, look.padding};
  m->abTestDebugText = &values.AddComponent<engine::Text>();
  m->abTestDebugText->fontSize = look.fontSize * 0.8f;
  m->abTestDebugText->alignment = engine::TextAlignment::Left;
  const float rowsHeight = static_cast<float>(rows.size()) * (look.rowHeight + look.gap);
  // The height can be set only now that the rows are counted. Six rows with the defaults give 32 +
  // 636 + 176.8 + 10 = 854.8.
  rect.sizeDelta = {look.width, 2 * look.padding + rowsHeight + valuesRect.sizeDelta.y + look.gap};
  // Filled in before the menu first shows: the fields start on their lists' first values.
  m->moneyText->text = Strings(data, "money", {"10000"}).front();
  // Row has set these pointers by now; before it ran there was no text to write to.
  m->colorText->text = Strings(data, "colors", {"FFFFFF"}).front();
  m->colorsQueueNumText->text = Strings(data, "counts", {"1"}).front();
  panel.SetActive(false);
}

}  // namespace DeveloperMenuBuilder
