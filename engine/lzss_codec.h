// LzssCodec: the LZSS encoder (the classic binary-tree match finder over the ring) and the
// header image of the last compressed file written or read. One instance serves the save
// file; tests and tools may make their own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/lzss.h"

namespace zeq {

// The 296-byte header of a compressed file, as the codec last wrote or read it.
struct CompressedFileHeader {
  std::string name;  // at most 259 bytes on disk
  uint32_t unpackedSize = 0;
  uint32_t packedSize = 0;
};

class LzssCodec {
 public:
  static constexpr int kNil = kLzssRingSize;  // "no node" in the trees

  // Packs `input` into an LZSS stream. The ring is cleared first, so the stream depends only
  // on `input`. An empty input gives an empty stream.
  std::vector<uint8_t> Encode(std::span<const uint8_t> input);
  // Bytes written by the last Encode.
  uint32_t PackedTotal() const { return packedTotal_; }

  // Tree upkeep: hang ring position r into the tree of its first byte, recording the longest
  // match met on the way down (the newest position of an 18-byte string replaces the older);
  // and unhang position p.
  void InsertNode(int r);
  void DeleteNode(int p);

  int MatchPosition() const { return matchPosition_; }
  int MatchLength() const { return matchLength_; }

  CompressedFileHeader header;

 private:
  // 17 bytes behind the ring mirror its start, so an 18-byte comparison never wraps.
  uint8_t ring_[kLzssRingSize + kLzssMaxMatch - 1] = {};
  int parent_[kLzssRingSize + 1] = {};
  int left_[kLzssRingSize + 1] = {};
  int right_[kLzssRingSize + 257] = {};  // 4097..4352: the roots, one per first byte
  int matchPosition_ = 0;
  int matchLength_ = 0;
  uint32_t packedTotal_ = 0;
};

LzssCodec* GetLzssCodec();
void DeleteLzssCodec();

}  // namespace zeq
