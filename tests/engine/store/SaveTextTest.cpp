// A save as one line of text: what goes in comes out, and a text that was changed on its way
// is refused as a whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/store/SaveText.h"

namespace {
using engine::SaveEntries;
namespace save_text = engine::save_text;

// Encodes one small save to text and decodes it again, then damages the text in several ways and
// expects each to be refused with an error and no entries. The entries cover the three value
// types, digits too long for a number, an empty text, and a key with quotes and non-ASCII letters.
const SaveEntries kSave = {{"0money", std::string("123456789012345678901234567890")},
                           {"gems", 40},
                           {"volume", 0.25f},
                           {"name with \"quotes\" and ünïcode", std::string("")}};

TEST(SaveText, WhatIsEncodedDecodesToTheSameKeysAndTypes) {
  const std::string text = save_text::Encode(kSave);
  EXPECT_EQ(text.find_first_of("\n\r \t"), std::string::npos);
  SaveEntries decoded;
  std::string error;
  // Whitespace around the text, as copying and pasting may add, is accepted.
  ASSERT_TRUE(save_text::Decode(" " + text + "\n", decoded, error)) << error;
  EXPECT_THAT(decoded, ::testing::UnorderedElementsAreArray(kSave));
}

TEST(SaveText, AChangedOrForeignTextIsRefused) {
  const std::string text = save_text::Encode(kSave);
  std::string flipped = text;
  // Picks B if the character is already A, so the text really changes.
  flipped[text.size() / 2] = flipped[text.size() / 2] == 'A' ? 'B' : 'A';
  // The prefix MBSAVE1. is 8 characters long, so only the version differs and the rest stays
  // intact.
  const std::string otherVersion = "MBSAVE2." + text.substr(8);
  for (const std::string& bad :
       {flipped, text.substr(0, text.size() - 4), otherVersion, std::string("hello"), std::string(),
        text + "AAAA", std::string("MBSAVE1.////"), std::string("MBSAVE1.") + std::string(4000, 'A')}) {
    SaveEntries decoded;
    std::string error;
    EXPECT_FALSE(save_text::Decode(bad, decoded, error)) << bad.substr(0, 40);
    EXPECT_FALSE(error.empty());
    // A refused text must not leave part of a save behind.
    EXPECT_TRUE(decoded.empty());
  }
}

}  // namespace
