/*
 * Packs bytes by sliding an 18-byte lookahead at r through the ring, with s, 18 positions further
 * on modulo 4096, marking the oldest byte, next to be overwritten. InsertNode files the string at
 * r and leaves its longest earlier match in matchPosition_ and matchLength_, which Encode turns
 * into a literal or a reference. DeleteNode must unhang a position before its byte changes,
 * because the trees are ordered by ring contents.
 */
#include "engine/lzss_codec.h"

#include <bit>
#include <cstring>
#include <memory>

namespace zeq {
namespace {

constexpr int kRingMask = kLzssRingSize - 1;
constexpr int kThreshold = kLzssMinMatch - 1;  // matches this short are sent as literals

std::unique_ptr<LzssCodec> gCodec;

uint64_t Load64(const uint8_t* p) {
  uint64_t value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

// How many of the 18 bytes at `key` and `node` agree from the start, knowing byte 0 does;
// *cmp gets key byte - node byte at the first difference. Eight bytes at a time.
int CountEqualBytes(const uint8_t* key, const uint8_t* node, int* cmp) {
  for (int i = 1; i + 8 <= kLzssMaxMatch; i += 8) {
    const uint64_t difference = Load64(key + i) ^ Load64(node + i);
    if (difference != 0) {
      // The lowest differing byte of a little-endian load is the first difference in memory.
      const int at = std::endian::native == std::endian::little ? i + std::countr_zero(difference) / 8
                                                                : i + std::countl_zero(difference) / 8;
      *cmp = key[at] - node[at];
      return at;
    }
  }
  *cmp = key[kLzssMaxMatch - 1] - node[kLzssMaxMatch - 1];
  return *cmp != 0 ? kLzssMaxMatch - 1 : kLzssMaxMatch;
}

}  // namespace

std::vector<uint8_t> LzssCodec::Encode(std::span<const uint8_t> input) {
  std::vector<uint8_t> out;
  // Literals are the worst case, one flag byte per eight: 16 of them take 18 bytes, within the 20
  // reserved.
  out.reserve(input.size() + input.size() / 8 + 2);
  packedTotal_ = 0;
  for (int i = kLzssRingSize + 1; i <= kLzssRingSize + 256; ++i) right_[i] = kNil;
  for (int i = 0; i < kLzssRingSize; ++i) parent_[i] = kNil;
  // The whole ring, mirror included, so that nothing of an earlier input leaks into matches.
  std::memset(ring_, 0, sizeof ring_);

  size_t next = 0;  // next input byte
  int s = 0;
  int r = kLzssFirstWrite;
  int len = 0;
  for (; len < kLzssMaxMatch && next < input.size(); ++len) ring_[r + len] = input[next++];
  if (len == 0) return out;
  // Files the zeros before the first byte as strings too, so an input of 18 zeros packs to one
  // reference, 3 bytes with its flag.
  for (int i = 1; i <= kLzssMaxMatch; ++i) InsertNode(r - i);
  InsertNode(r);

  uint8_t group[1 + 2 * 8];
  group[0] = 0;
  int groupLength = 1;
  unsigned mask = 1;
  do {
    // Near the end of the input a match can run on into ring bytes behind the lookahead, which are
    // not input.
    if (matchLength_ > len) matchLength_ = len;
    if (matchLength_ <= kThreshold) {
      matchLength_ = 1;
      group[0] |= static_cast<uint8_t>(mask);
      group[groupLength++] = ring_[r];
    } else {
      group[groupLength++] = static_cast<uint8_t>(matchPosition_);
      // Position 4078 (0xFEE) with length 18 becomes the bytes 0xEE 0xFF.
      group[groupLength++] =
          static_cast<uint8_t>(((matchPosition_ >> 4) & 0xF0) | (matchLength_ - kLzssMinMatch));
    }
    mask <<= 1;
    if (mask == 0x100) {
      out.insert(out.end(), group, group + groupLength);
      packedTotal_ += static_cast<uint32_t>(groupLength);
      group[0] = 0;
      groupLength = 1;
      mask = 1;
    }
    // Saved because each InsertNode below overwrites matchLength_.
    const int lastMatchLength = matchLength_;
    int i = 0;
    for (; i < lastMatchLength && next < input.size(); ++i) {
      const uint8_t c = input[next++];
      DeleteNode(s);
      ring_[s] = c;
      if (s < kLzssMaxMatch - 1) ring_[s + kLzssRingSize] = c;
      s = (s + 1) & kRingMask;
      r = (r + 1) & kRingMask;
      InsertNode(r);
    }
    // The input is used up: the window still slides over the rest of the match, but the lookahead
    // now shrinks.
    for (; i < lastMatchLength; ++i) {
      DeleteNode(s);
      s = (s + 1) & kRingMask;
      r = (r + 1) & kRingMask;
      if (--len) InsertNode(r);
    }
  } while (len > 0);

  if (groupLength > 1) {
    out.insert(out.end(), group, group + groupLength);
    packedTotal_ += static_cast<uint32_t>(groupLength);
  }
  return out;
}

void LzssCodec::InsertNode(int r) {
  const uint8_t* key = &ring_[r];
  // The root for first byte 0x41 is 4162. Roots have only a right child, so cmp starts at 1.
  int p = kLzssRingSize + 1 + key[0];
  int cmp = 1;
  right_[r] = left_[r] = kNil;
  matchLength_ = 0;
  for (;;) {
    if (cmp >= 0) {
      if (right_[p] == kNil) {
        right_[p] = r;
        parent_[r] = p;
        return;
      }
      p = right_[p];
    } else {
      if (left_[p] == kNil) {
        left_[p] = r;
        parent_[r] = p;
        return;
      }
      p = left_[p];
    }
    const int i = CountEqualBytes(key, &ring_[p], &cmp);
    if (i > matchLength_) {
      matchPosition_ = p;
      matchLength_ = i;
      if (i >= kLzssMaxMatch) break;
    }
  }
  // r holds the same 18 bytes as p and is newer: it takes p's place.
  parent_[r] = parent_[p];
  left_[r] = left_[p];
  right_[r] = right_[p];
  // A missing child is kNil, whose spare slot in parent_ absorbs this write.
  parent_[left_[p]] = r;
  parent_[right_[p]] = r;
  if (right_[parent_[p]] == p) {
    right_[parent_[p]] = r;
  } else {
    left_[parent_[p]] = r;
  }
  parent_[p] = kNil;
}

void LzssCodec::DeleteNode(int p) {
  // Covers positions never filed and those an identical newer string replaced.
  if (parent_[p] == kNil) return;
  int q;
  if (right_[p] == kNil) {
    q = left_[p];
  } else if (left_[p] == kNil) {
    q = right_[p];
  } else {
    // With two children, the largest node of the left subtree takes p's place, which keeps the
    // order; it gives up its own left child first.
    q = left_[p];
    if (right_[q] != kNil) {
      do q = right_[q];
      while (right_[q] != kNil);
      right_[parent_[q]] = left_[q];
      parent_[left_[q]] = parent_[q];
      left_[q] = left_[p];
      parent_[left_[p]] = q;
    }
    right_[q] = right_[p];
    parent_[right_[p]] = q;
  }
  parent_[q] = parent_[p];
  // The right link is tested first because p's parent may be a root, and left_ has no slots for
  // roots.
  if (right_[parent_[p]] == p) {
    right_[parent_[p]] = q;
  } else {
    left_[parent_[p]] = q;
  }
  parent_[p] = kNil;
}

LzssCodec* GetLzssCodec() {
  if (gCodec == nullptr) gCodec = std::make_unique<LzssCodec>();
  return gCodec.get();
}

void DeleteLzssCodec() { gCodec.reset(); }

}  // namespace zeq
