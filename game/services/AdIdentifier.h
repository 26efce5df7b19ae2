#pragma once
// AdIdentifier: the advertising identifier this game hands out (in the support mail). It is a
// random number made on first use and kept in the save, never anything read from the machine,
// so it names no device and a player who withdraws consent (or wipes the save) gets a new one.
#include <string>

namespace AdIdentifier {

inline constexpr const char* kKey = "adId";

// The stored identifier, made and stored first when there is none or the stored one is not
// one of ours (a random version-4 UUID in lower-case hex).
std::string Get();
// Forgets it; the next Get makes a new one.
void Forget();
bool LooksValid(const std::string& text);

}  // namespace AdIdentifier
