/*
 * Holds the GLSL source of the drawing shaders and turns it into a linked program. Build compiles
 * both stages, links them, looks up the uniforms by name and leaves the program in use; it needs a
 * current OpenGL context, as does the destructor. The vertex stage takes either finished screen
 * pixels or model-space vertices with optional lighting, and the fragment stage combines the
 * resulting colour with the texture and applies the alpha test.
 */
#include "platform/gl_program.h"

namespace zeq::platform {

namespace {

// For screen vertices aPosition.w is the reciprocal of w: 0.5 gives w = 2. Multiplying the
// position by w cancels the later divide but keeps texture interpolation perspective-correct. On
// an 800-pixel target x = 0 lands at 0.5 / 800 * 2 - 1 = -0.99875, the centre of the first column.
// Light directions point away from the light, hence the minus sign in the dot product. The
// #version line must stay directly after the opening parenthesis, as GLSL wants it first.
const char* const kVertexSource = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal;

uniform int uScreenSpace;
uniform vec2 uTargetSize;
uniform vec2 uPixelShift;
uniform mat4 uWorldViewProjection;
uniform mat3 uNormalMatrix;
uniform int uLighting;
uniform vec3 uLightDirection[3];
uniform vec4 uLightDiffuse[3];
uniform int uLightEnabled[3];
uniform vec4 uMaterialDiffuse;
uniform vec4 uMaterialAmbient;
uniform vec4 uMaterialEmissive;
uniform vec4 uAmbient;

out vec4 vColour;
out vec2 vUv;

void main() {
  vUv = aUv;
  if (uScreenSpace == 1) {
    // Screen pixels with centres on integers: pixel i covers [i - 0.5, i + 0.5).
    float w = aPosition.w != 0.0 ? 1.0 / aPosition.w : 1.0;
    vec2 ndc = vec2((aPosition.x + 0.5) / uTargetSize.x * 2.0 - 1.0,
                    1.0 - (aPosition.y + 0.5) / uTargetSize.y * 2.0);
    gl_Position = vec4(ndc * w, (aPosition.z * 2.0 - 1.0) * w, w);
    vColour = aColour;
    return;
  }
  vec4 clip = uWorldViewProjection * vec4(aPosition.xyz, 1.0);
  // Depth 0..1 as the game's projection gives it, and the same half-pixel placement as above.
  clip.z = clip.z * 2.0 - clip.w;
  clip.xy += uPixelShift * clip.w;
  gl_Position = clip;
  if (uLighting == 1) {
    vec3 n = uNormalMatrix * aNormal;
    vec3 c = uMaterialEmissive.rgb + uMaterialAmbient.rgb * uAmbient.rgb;
    for (int i = 0; i < 3; ++i) {
      if (uLightEnabled[i] == 1) c += uMaterialDiffuse.rgb * uLightDiffuse[i].rgb * max(dot(n, -uLightDirection[i]), 0.0);
    }
    vColour = vec4(clamp(c, 0.0, 1.0), clamp(uMaterialDiffuse.a, 0.0, 1.0));
  } else {
    vColour = aColour;
  }
}
)";

// The numbers in Combine and Passes follow the declaration order of TextureOp and CompareFunc, so
// reordering either enum means changing them here. Alpha is rounded to a whole 0..255 step before
// the test, which makes equality meaningful: 0.5 becomes floor(128.0) = 128, and uAlphaRef has to
// be on that same scale.
const char* const kFragmentSource = R"(#version 330 core
in vec4 vColour;
in vec2 vUv;
out vec4 fragColour;

uniform sampler2D uTexture;
uniform int uHasTexture;
uniform int uColourOp;
uniform int uAlphaOp;
uniform int uAlphaTest;
uniform int uAlphaFunc;
uniform float uAlphaRef;

vec4 Combine(int op, vec4 t, vec4 d) {
  if (op == 1) return t;
  if (op == 2) return d;
  return t * d;
}

bool Passes(int func, float a, float ref) {
  if (func == 0) return false;
  if (func == 1) return a < ref;
  if (func == 2) return a == ref;
  if (func == 3) return a <= ref;
  if (func == 4) return a > ref;
  if (func == 5) return a != ref;
  if (func == 6) return a >= ref;
  return true;
}

void main() {
  vec4 t = uHasTexture == 1 ? texture(uTexture, vUv) : vec4(1.0);
  vec3 rgb = Combine(uColourOp, t, vColour).rgb;
  float a = Combine(uAlphaOp, t, vColour).a;
  if (uAlphaTest == 1 && !Passes(uAlphaFunc, floor(a * 255.0 + 0.5), uAlphaRef)) discard;
  fragColour = vec4(rgb, a);
}
)";

// Returns 0 on failure, which OpenGL never uses as the name of a real shader.
GLuint Compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

bool GlProgram::Build() {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexSource);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentSource);
  if (vs == 0 || fs == 0) {
    // One stage may have compiled although the other failed, so each is released separately.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Deleting an attached shader only marks it; the driver frees it together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  // After a failed link `program` keeps its name, and the destructor releases it.
  if (!ok) return false;
  // A uniform the linker removed as unused gives -1, and glUniform calls silently ignore that
  // location.
  auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
  screenSpace = at("uScreenSpace");
  targetSize = at("uTargetSize");
  pixelShift = at("uPixelShift");
  worldViewProjection = at("uWorldViewProjection");
  normalMatrix = at("uNormalMatrix");
  lighting = at("uLighting");
  // The plain name of an array gives the location of element 0, from which all three lights can be
  // set in one call.
  lightDirection = at("uLightDirection");
  lightDiffuse = at("uLightDiffuse");
  lightEnabled = at("uLightEnabled");
  materialDiffuse = at("uMaterialDiffuse");
  materialAmbient = at("uMaterialAmbient");
  materialEmissive = at("uMaterialEmissive");
  ambient = at("uAmbient");
  hasTexture = at("uHasTexture");
  colourOp = at("uColourOp");
  alphaOp = at("uAlphaOp");
  alphaTest = at("uAlphaTest");
  alphaFunc = at("uAlphaFunc");
  alphaRef = at("uAlphaRef");
  // glUniform1i writes to the program in use, so this must come before the sampler is tied to
  // texture unit 0.
  glUseProgram(program);
  glUniform1i(at("uTexture"), 0);
  return true;
}

GlProgram::~GlProgram() {
  if (program != 0) glDeleteProgram(program);
}

}  // namespace zeq::platform
