// One character found in a folder beside the program: its decoded character file, the picture
// scenes of the folder (indexed at the scan, loaded one at a time when played), the pictures
// the player has seen, and its lines with their placeholders filled in. The registry owns
// every Character and is the only way in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pg8_scene.h"
#include "table/character_data.h"

namespace zeq {

// A character keeps at most this many pictures: the screens' arrays hold one int per picture.
constexpr size_t kMaxCharacterPictures = 256;
// Each picture's caption goes into a slot of this many bytes, followed by the two backslashes
// of a line break and a NUL.
constexpr size_t kPictureNameSlotSize = 256;
// Lines and display names are worked on in texts of this many bytes with the NUL.
constexpr size_t kCharacterTextSize = 260;

struct PictureInfo {
  std::filesystem::path path;
  std::string fileName;
  std::string caption;
  std::string openingText;
  int32_t pictureNumber = 0;  // the file's number plus one
  int32_t fileSize = 0;       // the low 32 bits of the file's size
  // Loaded while the picture is played.
  std::unique_ptr<Pg8Scene> scene;
  // The file no longer read as a whole scene: it is not tried again until it is unloaded.
  bool unreadable = false;
};

struct SeenEntry {
  int32_t pictureNumber = 0;
  std::string fileName;
  int32_t fileSize = 0;
  bool operator==(const SeenEntry&) const = default;
  bool Matches(const PictureInfo& p) const {
    return pictureNumber == p.pictureNumber && fileName == p.fileName && fileSize == p.fileSize;
  }
};

// For the reward screen: whether a picture may be unlocked.
enum PictureState : int32_t { kPictureLocked = 0, kPictureUnlockable = 1, kPictureSeen = 2 };

// A picture key: the picture number in the high bits, then the order the folder gave.
constexpr int64_t PictureKey(int32_t pictureNumber, int k) { return int64_t{pictureNumber} * 65536 + k; }

// The serialised seen list: per entry int32 picture number, the file name and its NUL, int32
// file size. nullopt unless the bytes are whole entries to the last byte.
std::optional<std::vector<SeenEntry>> ParseSeenList(std::span<const uint8_t> bytes);

// The length of the longest start of `text` that is at most `limit` bytes and does not split
// a CP932 character.
size_t Cp932PrefixLength(std::string_view text, size_t limit);

// A display name for the placeholders of a line: the character's, or empty for no character.
using DisplayNameLookup = std::function<std::string(int32_t characterId)>;

class Character {
 public:
  // 1 when the folder (below the program's folder) holds a character file that reads: its data
  // loaded and its pictures indexed; 0 otherwise.
  int LoadFolder(std::string_view folderName);
  // Reads the character file again when the data is absent; it stays absent when that fails.
  void EnsureLoaded();
  // Drops the data and every loaded picture scene (before a device reset: the textures go
  // with the device).
  void Unload();
  // The scene of the n-th picture, loaded first when it is not; null when there is no such
  // picture or its file no longer reads as a whole scene.
  Pg8Scene* PictureScene(int n);
  // Loads the scene of the picture under `key`; false when there is none or it does not read.
  bool LoadPicture(int64_t key);
  // Frees the n-th picture's scene and releases its pictures.
  void UnloadPicture(int n);

  std::vector<uint8_t> SerializeSeenList() const;
  // Appends the entries; false, with nothing appended, when the bytes are not whole entries.
  bool AppendSeenList(std::span<const uint8_t> bytes);
  // One value per picture in picture order, as far as `states` reaches; the caller clears it.
  void GetPictureStates(std::span<int32_t> states) const;
  // 1 for each seen picture, as far as `flags` reaches; other values are not touched.
  void GetSeenFlags(std::span<int32_t> flags) const;
  // Appends a seen entry for the n-th picture (from 1); nothing when there is none.
  void MarkPictureSeen(int n);
  // The n-th picture (from 1) in picture order, or null.
  const PictureInfo* PictureAt(int n) const;
  std::optional<int64_t> PictureKeyAt(int n) const;
  // One slot of kPictureNameSlotSize bytes per picture, as far as `size` reaches: its caption
  // (cut on a character boundary), two backslashes and a NUL. The caller clears the buffer.
  void ListPictureNames(char* destination, size_t size) const;
  // Chooses a line for `event` into `lineId` and `text` (at most `textSize` bytes with its NUL,
  // and at most kCharacterTextSize) and fills in its placeholders with `names`.
  void GetEventLine(int event, int32_t& lineId, char* text, size_t textSize,
                    const DisplayNameLookup& names) const;

  int PictureCount() const { return static_cast<int>(pictures.size()); }

  int32_t id = -1;
  std::unique_ptr<CharacterData> data;
  std::map<int64_t, PictureInfo> pictures;
  std::filesystem::path characterFile;
  std::vector<SeenEntry> seen;

 private:
  bool IsSeen(const PictureInfo& picture) const;
  void IndexPicture(const std::filesystem::path& path, const std::string& fileName);
};

// Replaces the placeholders "\chara(0)" to "\chara(5)" of `text`, first occurrences in order
// 0..5 per pass, for as many passes as the text held placeholders at the start; `text` stays
// within kCharacterTextSize - 1 bytes. Names are the seats' display names around `speakerId`.
void FillPlaceholders(std::string& text, int32_t speakerId, const DisplayNameLookup& names);

}  // namespace zeq
