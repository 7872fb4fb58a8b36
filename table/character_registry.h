// Every character found in the folders beside the program, keyed by folder name, a colon and
// the character's Latin name, with ids in the order the scan inserted them. The rest of the
// game reaches a character only by its id through the operations here; an unknown id does
// nothing and answers the value its operation names. The registry also drops and reloads the
// characters' data around a device reset and builds and applies the seen-lists part of the
// save file.
//
// Seen-lists blob (little-endian; offsets from its start):
//   0     uint32 directory offset (44)      4  uint32 count        8  36 zero bytes
//   44    count directory entries of 268 bytes in key order: uint32 key length, key (260,
//         NUL-terminated), uint32 data size
//   then  each character's serialised seen list, in directory order, back to back
//   then  256 zero bytes
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/character.h"

namespace zeq {

class ChainedCharacterHooks;

constexpr size_t kSeenBlobHeaderSize = 44;
constexpr size_t kSeenBlobEntrySize = 268;
constexpr size_t kSeenBlobKeySize = 260;
constexpr size_t kSeenBlobTailSize = 256;

// The key of the character in folder `folderName` whose Latin name is `latinName`, cut on a
// character boundary to the 259 bytes the blob keeps.
std::string CharacterKey(std::string_view folderName, std::string_view latinName);

class CharacterRegistry {
 public:
  CharacterRegistry();
  ~CharacterRegistry();
  CharacterRegistry(const CharacterRegistry&) = delete;
  CharacterRegistry& operator=(const CharacterRegistry&) = delete;

  // Every folder of the program's folder that holds a character file that reads, in byte order
  // of the folder names; the first folder with a key wins. The number of characters. `guard`,
  // when given, runs each character's load and insertion (a thread drawing meanwhile takes the
  // same lock between characters, never during one).
  int ScanCharacterFolders(const std::function<void(const std::function<void()>& load)>& guard = {});
  // Inserts a loaded character under its key with the next id; false (and the character is
  // dropped) when the key is taken.
  bool Insert(const std::string& key, std::unique_ptr<Character> character);
  // Around a device reset: every character's data and loaded pictures dropped, in key order;
  // then every character's data read again.
  void UnloadAll();
  void ReloadAll();

  std::vector<uint8_t> BuildSaveBlob() const;
  // Appends the stored lists to the characters of the same keys; keys no longer present are
  // passed over with their data. False, with no list restored, when any part of the blob fails
  // its checks.
  bool RestoreSeenLists(std::span<const uint8_t> blob);

  // By id. `n` counts from 1 in the character's picture order.
  void MarkPictureSeen(int32_t id, int n);
  // The picture operations load the n-th picture's scene first when it is not loaded. A picture
  // whose file no longer reads is finished and plays nothing.
  int IsPictureFinished(int n, int32_t id);  // 1 for an unknown id, 0 for no n-th picture
  void RestartPicture(int n, int32_t id);
  void UnloadPicture(int32_t id, int n);
  void UpdatePicture(int32_t id, int n);
  void DrawPictureMessage(int32_t id, int n, float alpha);
  int GetPictureCount(int32_t id) const;  // -1 for an unknown id
  void CopyDisplayName(int32_t id, char* destination, size_t size) const;
  bool GetSpecialYakuIds(int32_t id, std::array<int32_t, 3>& ids) const;
  void ListPictureNames(int32_t id, char* destination, size_t size) const;
  void GetEventLine(int32_t id, int event, int32_t& lineId, char* text, size_t textSize) const;
  void GetSeenFlags(int32_t id, std::span<int32_t> flags) const;
  void GetPictureStates(int32_t id, std::span<int32_t> states) const;
  // One frame of an animation (-1: the default) or of the current animation; a given position
  // is made relative to the screen centre.
  void DrawAnimation(const AnimationPair* position, int32_t id, int animation, float alpha,
                     const AnimationPair* scale);
  void DrawCurrentAnimation(const AnimationPair* position, int32_t id, float alpha,
                            const AnimationPair* scale);

  int Count() const { return static_cast<int>(byId_.size()); }
  Character* Find(int32_t id) const;
  const std::map<std::string, std::unique_ptr<Character>>& characters() const { return characters_; }

 private:
  std::string DisplayNameOf(int32_t id) const;
  CharacterData* DataOf(int32_t id) const;
  Pg8Scene* SceneOf(int32_t id, int n);

  // Keys compare byte by byte as unsigned characters, as std::string does.
  std::map<std::string, std::unique_ptr<Character>> characters_;
  std::vector<Character*> byId_;
};

// Made on first use, which also installs its match hooks (chained to those installed before)
// and its device-reset hooks; deleting it removes them.
CharacterRegistry* GetCharacterRegistry();
// The registry when it exists; never makes one (for the hooks).
CharacterRegistry* FindCharacterRegistry();
void DeleteCharacterRegistry();

}  // namespace zeq
