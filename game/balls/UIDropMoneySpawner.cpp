#include "game/balls/UIDropMoneySpawner.h"

#include "game/bonuses/DreamControler.h"
#include "game/economy/CurrentCurrencyId.h"

#include <charconv>

void UIDropMoneySpawner::Start() {
  if (dropMoney) pool_.Fill(*dropMoney, dropMoney->transform().parent(), kStartTexts);
}

void UIDropMoneySpawner::OnDestroy() {
  pool_.Release();
  if (instance == this) instance = nullptr;
}

void UIDropMoneySpawner::SpawnNew(std::string_view text, bool gold) {
  if (DreamControler::IsDreaming() || !dropMoney) return;
  DropMoney& item = pool_.Take(*dropMoney, dropMoney->transform().parent());
  // The copy wakes on its first showing; its text is found then.
  item.gameObject().SetActive(true);
  if (item.text) Write(*item.text, text, gold);
  ++spawned_;
}

void UIDropMoneySpawner::Write(engine::Text& label, std::string_view amount, bool gold) const {
  label.color = gold ? goldColor : normalColor;
  label.fontSize = gold ? goldSize : normalSize;
  char id[12];
  const auto end = std::to_chars(id, id + sizeof id, CurrentCurrencyId()).ptr;
  // Appended piece by piece into the string the label already owns: no new buffer once warm.
  std::string& out = label.text;
  out.clear();
  out += "<b>+<sprite=";
  out.append(id, end);
  out += '>';
  out += amount;
  out += "</b>";
}
