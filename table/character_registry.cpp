/*
 * Owns the characters and serves the rest of the game by id. Scanning loads each folder and Insert
 * files the character under its key, while byId_ gives quick access by id; most operations go
 * through Find and do nothing when it returns null. Seen lists are written to and read from one
 * blob, matched by key because ids depend on the order of insertion. GetCharacterRegistry creates
 * the single instance and installs its hooks, and DeleteCharacterRegistry takes them out again
 * before freeing it.
 */
#include "table/character_registry.h"

#include <algorithm>
#include <cstring>

#include "engine/graphics_device.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "table/character_hooks.h"

namespace zeq {
namespace {

std::unique_ptr<CharacterRegistry> gRegistry;
std::unique_ptr<ChainedCharacterHooks> gMatchHooks;

void UnloadCharacters() {
  if (gRegistry) gRegistry->UnloadAll();
}

void ReloadCharacters() {
  if (gRegistry) gRegistry->ReloadAll();
}

// Writes the low byte first, so 300 becomes 2C 01 00 00. The four bytes must already exist in
// `out`.
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// The key is a copy, but `data` points into the blob it was read from and is valid only as long as
// that blob.
struct StoredList {
  std::string key;
  std::span<const uint8_t> data;
};

// The blob's directory and lists, each checked; nullopt when any of it does not hold.
std::optional<std::vector<StoredList>> ReadSeenBlob(std::span<const uint8_t> blob) {
  platform::ByteReader in(blob);
  const uint32_t directory = in.U32();
  const uint32_t count = in.U32();
  in.Seek(directory);
  // The product is taken in 64 bits because 16025998 entries of 268 bytes would wrap to 168 in 32
  // bits. Checking before the vector is made also keeps a corrupt count from asking for a huge
  // allocation.
  if (!in.Has(uint64_t{count} * kSeenBlobEntrySize)) return std::nullopt;
  // A second reader walks the lists while the first walks the directory. With the directory at 44
  // and two entries, the lists start at 44 + 2 * 268 = 580.
  platform::ByteReader data(blob);
  data.Seek(directory + uint64_t{count} * kSeenBlobEntrySize);
  std::vector<StoredList> lists(count);
  for (StoredList& list : lists) {
    // The stored key length is passed over; the key ends at its first NUL, and an entry without
    // one fails the whole blob.
    in.Skip(4);
    const std::span<const uint8_t> key = in.Bytes(kSeenBlobKeySize);
    const uint32_t size = in.U32();
    if (!in.Ok()) return std::nullopt;
    const void* nul = std::memchr(key.data(), 0, key.size());
    if (nul == nullptr || !data.Has(size)) return std::nullopt;
    list.key.assign(reinterpret_cast<const char*>(key.data()), static_cast<const uint8_t*>(nul) - key.data());
    list.data = data.Bytes(size);
    // Each list is parsed here so that RestoreSeenLists changes no character until the entire blob
    // has passed.
    if (!ParseSeenList(list.data)) return std::nullopt;
  }
  return lists;
}

// A screen position as an offset from the screen's centre.
std::optional<AnimationPair> FromCentre(const AnimationPair* position) {
  if (position == nullptr) return std::nullopt;
  return AnimationPair{position->x - 400, position->y - 300};
}

}  // namespace

// The cut leaves room for the NUL in the blob's 260-byte field. It has to happen when the key is
// made, since RestoreSeenLists looks characters up by exactly the text that was stored.
std::string CharacterKey(std::string_view folderName, std::string_view latinName) {
  std::string key = std::string(folderName) + ":" + std::string(latinName);
  key.resize(Cp932PrefixLength(key, kSeenBlobKeySize - 1));
  return key;
}

CharacterRegistry::CharacterRegistry() = default;

CharacterRegistry::~CharacterRegistry() = default;

int CharacterRegistry::ScanCharacterFolders(
    const std::function<void(const std::function<void()>& load)>& guard) {
  for (const platform::FolderEntry& entry : platform::ListFolder(platform::ProgramFolder())) {
    if (!entry.isFolder) continue;
    const auto load = [&] {
      auto character = std::make_unique<Character>();
      // A result of 0 means the folder gave no character. The key can be made only after loading,
      // as the Latin name comes from the data.
      if (character->LoadFolder(entry.name) == 0) return;
      const std::string key = CharacterKey(entry.name, character->data->profile.latinName);
      Insert(key, std::move(character));
    };
    if (guard) {
      // `load` refers to locals of this loop, so the guard must run it before returning and must
      // not keep it.
      guard(load);
    } else {
      load();
    }
  }
  return Count();
}

// try_emplace leaves `character` unmoved when the key is taken, so the rejected one is destroyed
// with the parameter.
bool CharacterRegistry::Insert(const std::string& key, std::unique_ptr<Character> character) {
  auto [at, inserted] = characters_.try_emplace(key, std::move(character));
  if (!inserted) return false;
  // The id is the index the character is about to get in byId_, the first being 0. Characters are
  // never removed from the map, so ids and the raw pointers in byId_ hold as long as the registry
  // does.
  at->second->id = static_cast<int32_t>(byId_.size());
  byId_.push_back(at->second.get());
  return true;
}

void CharacterRegistry::UnloadAll() {
  for (auto& [key, character] : characters_) character->Unload();
}

void CharacterRegistry::ReloadAll() {
  for (auto& [key, character] : characters_) character->EnsureLoaded();
}

// The lists are serialised first because the blob's size depends on them. Two lists of 10 and 20
// bytes give 44 + 536 + 30 + 256 = 866 bytes, with the lists at 580 and 590. Both loops walk the
// same map, which keeps lists[i] beside its key.
std::vector<uint8_t> CharacterRegistry::BuildSaveBlob() const {
  std::vector<std::vector<uint8_t>> lists;
  size_t dataSize = 0;
  for (const auto& [key, character] : characters_) {
    lists.push_back(character->SerializeSeenList());
    dataSize += lists.back().size();
  }
  const size_t directorySize = kSeenBlobEntrySize * characters_.size();
  // The zero fill supplies the header's padding, the NULs after the keys and the tail.
  std::vector<uint8_t> blob(kSeenBlobHeaderSize + directorySize + dataSize + kSeenBlobTailSize, 0);
  PutU32(blob, 0, kSeenBlobHeaderSize);
  PutU32(blob, 4, static_cast<uint32_t>(characters_.size()));
  size_t entry = kSeenBlobHeaderSize;
  size_t data = kSeenBlobHeaderSize + directorySize;
  size_t i = 0;
  for (const auto& [key, character] : characters_) {
    PutU32(blob, entry, static_cast<uint32_t>(key.size()));
    std::memcpy(blob.data() + entry + 4, key.data(), std::min(key.size(), kSeenBlobKeySize - 1));
    PutU32(blob, entry + 4 + kSeenBlobKeySize, static_cast<uint32_t>(lists[i].size()));
    std::copy(lists[i].begin(), lists[i].end(), blob.begin() + static_cast<std::ptrdiff_t>(data));
    data += lists[i].size();
    entry += kSeenBlobEntrySize;
    ++i;
  }
  return blob;
}

bool CharacterRegistry::RestoreSeenLists(std::span<const uint8_t> blob) {
  const std::optional<std::vector<StoredList>> lists = ReadSeenBlob(blob);
  if (!lists) return false;
  for (const StoredList& list : *lists) {
    const auto at = characters_.find(list.key);
    if (at != characters_.end()) at->second->AppendSeenList(list.data);
  }
  return true;
}

// Valid ids run from 0 to Count() - 1, so kNoCharacterId gives null as well.
Character* CharacterRegistry::Find(int32_t id) const {
  if (id < 0 || id >= Count()) return nullptr;
  return byId_[static_cast<size_t>(id)];
}

std::string CharacterRegistry::DisplayNameOf(int32_t id) const {
  const Character* character = Find(id);
  if (character == nullptr || !character->data) return {};
  return character->data->profile.displayName;
}

void CharacterRegistry::MarkPictureSeen(int32_t id, int n) {
  if (Character* character = Find(id)) character->MarkPictureSeen(n);
}

int CharacterRegistry::IsPictureFinished(int n, int32_t id) {
  Character* character = Find(id);
  if (character == nullptr) return 1;
  // This must be tested before the scene: no such picture answers 0, while a picture whose scene
  // does not load answers 1.
  if (character->PictureAt(n) == nullptr) return 0;
  const Pg8Scene* scene = character->PictureScene(n);
  // Steps count from 0, so a scene of 5 steps is finished once it reaches step 4.
  return scene == nullptr || scene->currentStep() + 1 >= scene->stepCount() ? 1 : 0;
}

void CharacterRegistry::RestartPicture(int n, int32_t id) {
  if (Pg8Scene* scene = SceneOf(id, n)) scene->Restart(0);
}

void CharacterRegistry::UnloadPicture(int32_t id, int n) {
  if (Character* character = Find(id)) character->UnloadPicture(n);
}

void CharacterRegistry::UpdatePicture(int32_t id, int n) {
  if (Pg8Scene* scene = SceneOf(id, n)) scene->Update();
}

void CharacterRegistry::DrawPictureMessage(int32_t id, int n, float alpha) {
  if (Pg8Scene* scene = SceneOf(id, n)) scene->DrawMessageWindow(alpha);
}

// Null covers both an unknown id and a picture without a scene, so callers need a single test.
Pg8Scene* CharacterRegistry::SceneOf(int32_t id, int n) {
  Character* character = Find(id);
  return character ? character->PictureScene(n) : nullptr;
}

int CharacterRegistry::GetPictureCount(int32_t id) const {
  const Character* character = Find(id);
  return character ? character->PictureCount() : -1;
}

void CharacterRegistry::CopyDisplayName(int32_t id, char* destination, size_t size) const {
  // An unknown id leaves the destination as it was, whereas a known character without data writes
  // an empty name.
  if (Find(id) == nullptr || destination == nullptr || size == 0) return;
  const std::string name = DisplayNameOf(id);
  // One byte is kept for the terminator, and the cut falls on a character boundary; a size of 1
  // yields just the terminator.
  const size_t length = Cp932PrefixLength(name, size - 1);
  std::memcpy(destination, name.data(), length);
  destination[length] = 0;
}

bool CharacterRegistry::GetSpecialYakuIds(int32_t id, std::array<int32_t, 3>& ids) const {
  const Character* character = Find(id);
  if (character == nullptr || !character->data) return false;
  ids = character->data->profile.specialIds;
  return true;
}

void CharacterRegistry::ListPictureNames(int32_t id, char* destination, size_t size) const {
  if (const Character* character = Find(id)) character->ListPictureNames(destination, size);
}

void CharacterRegistry::GetEventLine(int32_t id, int event, int32_t& lineId, char* text,
                                     size_t textSize) const {
  const Character* character = Find(id);
  if (character == nullptr) return;
  // The callback lets the character turn other ids into names without knowing the registry.
  character->GetEventLine(event, lineId, text, textSize,
                          [this](int32_t other) { return DisplayNameOf(other); });
}

void CharacterRegistry::GetSeenFlags(int32_t id, std::span<int32_t> flags) const {
  if (const Character* character = Find(id)) character->GetSeenFlags(flags);
}

void CharacterRegistry::GetPictureStates(int32_t id, std::span<int32_t> states) const {
  if (const Character* character = Find(id)) character->GetPictureStates(states);
}

CharacterData* CharacterRegistry::DataOf(int32_t id) const {
  Character* character = Find(id);
  return character ? character->data.get() : nullptr;
}

void CharacterRegistry::DrawAnimation(const AnimationPair* position, int32_t id, int animation, float alpha,
                                      const AnimationPair* scale) {
  const std::optional<AnimationPair> offset = FromCentre(position);
  if (CharacterData* data = DataOf(id))
    data->PlayAnimation(animation, offset ? &*offset : nullptr, alpha, scale);
}

void CharacterRegistry::DrawCurrentAnimation(const AnimationPair* position, int32_t id, float alpha,
                                             const AnimationPair* scale) {
  const std::optional<AnimationPair> offset = FromCentre(position);
  if (CharacterData* data = DataOf(id)) data->PlayCurrentAnimation(offset ? &*offset : nullptr, alpha, scale);
}

CharacterRegistry* GetCharacterRegistry() {
  if (!gRegistry) {
    gRegistry = std::make_unique<CharacterRegistry>();
    DeviceResourceHooks& hooks = GetDeviceResourceHooks();
    hooks.unloadCharacters = &UnloadCharacters;
    hooks.reloadCharacters = &ReloadCharacters;
    // The hooks in force must be captured before SetMatchHooks replaces them, or the chain would
    // point at itself. They are held by reference and so must outlive this object.
    gMatchHooks = std::make_unique<ChainedCharacterHooks>(GetMatchHooks());
    SetMatchHooks(gMatchHooks.get());
  }
  return gRegistry.get();
}

CharacterRegistry* FindCharacterRegistry() { return gRegistry.get(); }

void DeleteCharacterRegistry() {
  if (!gRegistry) return;
  DeviceResourceHooks& hooks = GetDeviceResourceHooks();
  // Each hook is taken out only if it is still the one installed here, so a later replacement
  // stays in place.
  if (hooks.unloadCharacters == &UnloadCharacters) hooks.unloadCharacters = nullptr;
  if (hooks.reloadCharacters == &ReloadCharacters) hooks.reloadCharacters = nullptr;
  // The previous hooks go back before gMatchHooks is freed, so the match is not left with a
  // dangling pointer.
  if (gMatchHooks && &GetMatchHooks() == gMatchHooks.get()) SetMatchHooks(&gMatchHooks->previous());
  gMatchHooks.reset();
  gRegistry.reset();
}

}  // namespace zeq
