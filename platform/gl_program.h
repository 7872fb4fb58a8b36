// The one shader pair of the drawing device and the places of its uniforms. Only the drawing
// device includes this.
#pragma once

#include <epoxy/gl.h>

namespace zeq::platform {

struct GlProgram {
  GLuint program = 0;
  GLint screenSpace = -1, targetSize = -1, pixelShift = -1;
  GLint worldViewProjection = -1, normalMatrix = -1;
  GLint lighting = -1, lightDirection = -1, lightDiffuse = -1, lightEnabled = -1;
  GLint materialDiffuse = -1, materialAmbient = -1, materialEmissive = -1, ambient = -1;
  GLint hasTexture = -1, colourOp = -1, alphaOp = -1, alphaTest = -1, alphaFunc = -1, alphaRef = -1;

  // False when the driver refuses to compile or link.
  bool Build();
  ~GlProgram();
};

// Vertex attribute slots.
constexpr GLuint kAttribPosition = 0, kAttribColour = 1, kAttribUv = 2, kAttribNormal = 3;

}  // namespace zeq::platform
