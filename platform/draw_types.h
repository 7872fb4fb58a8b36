// The vocabulary of the drawing device: vertex layouts, states, lights, materials. It follows
// the fixed-function model the game was written against, under our own names.
#pragma once

#include <cstdint>

#include "platform/math3d.h"

namespace zeq::platform {

// 0xAARRGGBB.
using Colour = uint32_t;

struct RectI {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// A vertex already in screen pixels (x right, y down, pixel centres on integers), neither
// transformed nor lit. 32 bytes.
struct ScreenVertex {
  float x = 0, y = 0, z = 0, rhw = 1;
  Colour diffuse = 0xFFFFFFFFu;
  Colour specular = 0;
  float u = 0, v = 0;
};
static_assert(sizeof(ScreenVertex) == 32);

// A model-space vertex with a normal, transformed by world, view and projection and lit.
// 32 bytes.
struct MeshVertex {
  float x = 0, y = 0, z = 0;
  float nx = 0, ny = 0, nz = 0;
  float u = 0, v = 0;
};
static_assert(sizeof(MeshVertex) == 32);

enum class VertexFormat { kScreen, kMesh };

enum class PrimitiveType { kTriangleList, kTriangleStrip };

struct Viewport {
  int x = 0, y = 0, width = 800, height = 600;
  float minZ = 0.0f, maxZ = 1.0f;
};

enum class TransformKind { kWorld, kView, kProjection };

enum class RenderState {
  kCullMode,     // CullMode
  kLighting,     // 0/1
  kDepthEnable,  // 0/1
  kDepthWrite,   // 0/1
  kDepthFunc,    // CompareFunc
  kAlphaBlend,   // 0/1
  kSourceBlend,  // BlendFactor
  kDestBlend,    // BlendFactor
  kAlphaTest,    // 0/1
  kAlphaRef,     // 0..255
  kAlphaFunc,    // CompareFunc
  kSpecular,     // 0/1 (the lights carry no specular colour, so this changes nothing seen)
  kAmbient,      // Colour of the ambient light
  kCount
};

// Which triangles are dropped, by their winding on screen.
enum class CullMode : uint32_t { kNone, kClockwise, kCounterClockwise };
enum class BlendFactor : uint32_t { kZero, kOne, kSourceAlpha, kInvSourceAlpha };
enum class CompareFunc : uint32_t {
  kNever,
  kLess,
  kEqual,
  kLessEqual,
  kGreater,
  kNotEqual,
  kGreaterEqual,
  kAlways
};

enum class TextureOp : uint32_t { kModulate, kSelectTexture, kSelectDiffuse };
enum class TextureAddress : uint32_t { kWrap, kClamp };
enum class TextureFilter : uint32_t { kPoint, kLinear };

struct TextureStage {
  TextureOp colourOp = TextureOp::kModulate;
  TextureOp alphaOp = TextureOp::kSelectTexture;
  TextureAddress addressU = TextureAddress::kWrap;
  TextureAddress addressV = TextureAddress::kWrap;
  TextureFilter filter = TextureFilter::kPoint;
};

struct ColourValue {
  float r = 0, g = 0, b = 0, a = 0;
};

// A directional light: it shines along `direction`.
struct Light {
  ColourValue diffuse;
  ColourValue specular;
  ColourValue ambient;
  Vec3 direction;
};

struct Material {
  ColourValue diffuse{1, 1, 1, 1};
  ColourValue ambient;
  ColourValue specular;
  ColourValue emissive;
  float power = 0;
};

constexpr int kLightCount = 3;

struct DeviceCaps {
  int maxTextureWidth = 0;
  int maxTextureHeight = 0;
};

// What the device says at the start of a frame.
enum class DeviceStatus { kOk, kLost, kNotReset };

enum ClearFlags : uint32_t { kClearTarget = 1, kClearDepth = 2 };

}  // namespace zeq::platform
