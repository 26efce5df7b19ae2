/*
 * Adds one row to the settings panel that carries a SaveTransferController, its status text and
 * two buttons that call Export and Import on it. The controller is a component of the row and the
 * buttons are the row's children, so the handlers refer to an object above them in the same tree.
 */
#include "game/navigation/screens/SaveTransferBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/navigation/screens/ScreenKit.h"
#include "game/ui/SaveTransferController.h"

namespace SaveTransferBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& settingsPanel) {
  auto& transfer = Child(scene, settingsPanel, "SaveTransfer").AddComponent<SaveTransferController>();
  auto& row = transfer.gameObject();
  transfer.statusText = &Label(scene, row, "Status");
  auto& exportButton = Child(scene, row, "Export");
  exportButton.AddComponent<engine::Image>();
  exportButton.AddComponent<engine::Button>().onClick.Subscribe([&transfer] { transfer.Export(); });
  auto& importButton = Child(scene, row, "Import");
  importButton.AddComponent<engine::Image>();
  importButton.AddComponent<engine::Button>().onClick.Subscribe([&transfer] { transfer.Import(); });
}

}  // namespace SaveTransferBuilder
