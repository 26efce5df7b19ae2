#pragma once
// Which of a currency's three icons a behaviour paints.
enum class CurrencyIconType { Coin = 0, Star = 1, Ore = 2 };
