#include "engine/render/internal/Shaders.h"

namespace engine::gl::shaders {

const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aReflect;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec4 vReflect;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Model = translation * rotation * scale, so the normal matrix is rotation / scale, which is
  // the model's 3x3 times 1 / scale squared: no inverse per vertex.
  vec3 inverseScale2 = vec3(1.0 / max(dot(aModel0.xyz, aModel0.xyz), 1e-12),
                            1.0 / max(dot(aModel1.xyz, aModel1.xyz), 1e-12),
                            1.0 / max(dot(aModel2.xyz, aModel2.xyz), 1e-12));
  vNormal = mat3(model) * (aNormal * inverseScale2);
  vWorld = world.xyz;
  vColor = aColor;
  vReflect = aReflect;
  gl_Position = uViewProjection * world;
}
)";

const char* const kSceneFragment = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec4 vReflect;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uSpecular;
uniform float uUnlit;
// The material's "_Plane" (normal, distance): what lies behind it is cut away; all zero cuts nothing.
uniform vec4 uPlane;
layout(location = 0) out vec4 oColor;
void main() {
  if (dot(uPlane.xyz, vWorld) + uPlane.w < 0.0) discard;
  vec3 n = normalize(vNormal);
  vec3 toLight = -uLightDirection;
  float diffuse = max(dot(n, toLight), 0.0);
  // Ambient a little stronger on surfaces facing up, as under an open sky.
  vec3 ambient = uAmbient * mix(0.8, 1.1, 0.5 + 0.5 * n.y);
  vec3 toEye = normalize(uCameraPosition - vWorld);
  vec3 halfway = normalize(toLight + toEye);
  float highlight = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), 40.0) * uSpecular : 0.0;
  vec3 shine = mix(uLightColor, vReflect.rgb, vReflect.a);
  float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * vReflect.a;
  vec3 lit = vColor.rgb * (ambient + uLightColor * diffuse) + shine * highlight + vReflect.rgb * rim;
  oColor = vec4(mix(lit, vColor.rgb + vReflect.rgb * rim, uUnlit), vColor.a);
}
)";

// Spheres (balls) are drawn as exact spheres on a square that faces the eye: the fragment
// shader intersects its pixel's ray with the sphere, lights the hit like the mesh shader does and
// writes the hit's depth. Two triangles per ball instead of hundreds, and a perfect outline at any
// size. The sphere's radius is half its largest scale axis, as for sphere colliders. Lighting
// runs in view space; the uniforms carry the light and the world's up turned into it.
const char* const kSphereVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aReflect;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uOrthographic;
out vec3 vViewPosition;
flat out vec3 vCenter;
flat out float vRadius;
out vec4 vColor;
out vec4 vReflect;
void main() {
  float radius = 0.5 * sqrt(max(dot(aModel0.xyz, aModel0.xyz), max(dot(aModel1.xyz, aModel1.xyz), dot(aModel2.xyz, aModel2.xyz))));
  vec3 center = (uView * vec4(aModel3.xyz, 1.0)).xyz;
  vec3 facing = uOrthographic > 0.5 ? vec3(0.0, 0.0, 1.0) : normalize(center);
  vec3 side = abs(facing.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0);
  vec3 right = normalize(cross(side, facing));
  vec3 up = cross(facing, right);
  // The cone from the eye that touches the sphere cuts the plane through its centre in a circle
  // of this radius: the square holds the whole outline.
  float d = length(center);
  float half_ = uOrthographic > 0.5 ? radius : radius * d / sqrt(max(d * d - radius * radius, 1e-6));
  vec3 corner = center + (right * aPosition.x + up * aPosition.y) * (2.0 * half_ * 1.02);
  vViewPosition = corner;
  vCenter = center;
  vRadius = radius;
  vColor = aColor;
  vReflect = aReflect;
  gl_Position = uProjection * vec4(corner, 1.0);
}
)";

const char* const kSphereFragment = R"(
in vec3 vViewPosition;
flat in vec3 vCenter;
flat in float vRadius;
in vec4 vColor;
in vec4 vReflect;
uniform mat4 uProjection;
uniform float uOrthographic;
uniform float uCoverage;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uWorldUp;
uniform float uSpecular;
layout(location = 0) out vec4 oColor;
void main() {
  vec3 origin = uOrthographic > 0.5 ? vec3(vViewPosition.xy, 0.0) : vec3(0.0);
  vec3 ray = uOrthographic > 0.5 ? vec3(0.0, 0.0, 1.0) : normalize(vViewPosition);
  vec3 toCenter = vCenter - origin;
  float along = dot(toCenter, ray);
  float miss = sqrt(max(dot(toCenter, toCenter) - along * along, 0.0));
  // Edge smoothing: how far inside the outline this pixel is, in pixels. With multisampling
  // the alpha becomes sample coverage; without, pixels more than half outside are dropped.
  float inside = (vRadius - miss) / max(fwidth(miss), 1e-6) + 0.5;
  if (inside <= (uCoverage > 0.5 ? 0.0 : 0.5)) discard;
  float m = min(miss, vRadius * 0.9999);
  vec3 hit = origin + ray * (along - sqrt(vRadius * vRadius - m * m));
  vec3 n = normalize(hit - vCenter);
  vec4 clip = uProjection * vec4(hit, 1.0);
  gl_FragDepth = clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);

  vec3 toLight = -uLightDirection;
  float diffuse = max(dot(n, toLight), 0.0);
  vec3 ambient = uAmbient * mix(0.8, 1.1, 0.5 + 0.5 * dot(n, uWorldUp));
  vec3 halfway = normalize(toLight - ray);
  float highlight = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), 40.0) * uSpecular : 0.0;
  vec3 shine = mix(uLightColor, vReflect.rgb, vReflect.a);
  float rim = pow(1.0 - max(dot(n, -ray), 0.0), 3.0) * vReflect.a;
  vec3 lit = vColor.rgb * (ambient + uLightColor * diffuse) + shine * highlight + vReflect.rgb * rim;
  oColor = vec4(lit, uCoverage > 0.5 ? clamp(inside, 0.0, 1.0) : 1.0);
}
)";

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aRadius;
layout(location = 5) in float aShape;
layout(location = 6) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vLocal;
flat out vec2 vHalfSize;
out vec2 vUv;
flat out float vRadius;
flat out float vShape;
out vec4 vColor;
void main() {
  vLocal = aLocal;
  vHalfSize = aHalfSize;
  vUv = aUv;
  vRadius = aRadius;
  vShape = aShape;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Shapes are signed distances in pixels (negative inside), so every edge gets one pixel of
// smoothing at any size.
const char* const kUiFragment = R"(
in vec2 vLocal;
flat in vec2 vHalfSize;
in vec2 vUv;
flat in float vRadius;
flat in float vShape;
in vec4 vColor;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 oColor;

float RoundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float Ellipse(vec2 p, vec2 ab) {
  // First-order distance to an ellipse: exact for circles, close enough for icons.
  float k0 = length(p / ab);
  float k1 = length(p / (ab * ab));
  return k1 > 0.0 ? k0 * (k0 - 1.0) / k1 : -min(ab.x, ab.y);
}

float Star(vec2 p, float r, float inner) {
  const vec2 k1 = vec2(0.809016994375, -0.587785252292);
  const vec2 k2 = vec2(-0.809016994375, -0.587785252292);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= r;
  vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}

float Rhombus(vec2 p, vec2 b) {
  p = abs(p);
  float h = clamp((-2.0 * (p.x * b.x - p.y * b.y) + (b.x * b.x - b.y * b.y)) / dot(b, b), -1.0, 1.0);
  float d = length(p - 0.5 * b * vec2(1.0 - h, 1.0 + h));
  return d * sign(p.x * b.y + p.y * b.x - b.x * b.y);
}

// Apex at the origin, base `q.y` below it, `q.x` either side.
float Triangle(vec2 p, vec2 q) {
  p.x = abs(p.x);
  vec2 a = p - q * clamp(dot(p, q) / dot(q, q), 0.0, 1.0);
  vec2 b = p - q * vec2(clamp(p.x / q.x, 0.0, 1.0), 1.0);
  float s = -sign(q.y);
  vec2 d = min(vec2(dot(a, a), s * (p.x * q.y - p.y * q.x)), vec2(dot(b, b), s * (p.y - q.y)));
  return -sqrt(d.x) * sign(d.y);
}

void main() {
  float coverage;
  if (vShape < 0.5) {
    coverage = clamp(0.5 - RoundedBox(vLocal, vHalfSize, vRadius), 0.0, 1.0);
  } else if (vShape < 1.5) {
    coverage = clamp(0.5 - Ellipse(vLocal, vHalfSize), 0.0, 1.0);
  } else if (vShape < 2.5) {
    coverage = texture(uAtlas, vUv / vec2(textureSize(uAtlas, 0))).r;
  } else if (vShape < 3.5) {
    float r = min(vHalfSize.x, vHalfSize.y);
    // The star's middle sits a little below its points' centre; lift it to look centred.
    coverage = clamp(0.5 - Star(vLocal + vec2(0.0, 0.08 * r), r * 1.02, 0.42), 0.0, 1.0);
  } else if (vShape > 5.5) {
    // Pointing up like an arrow's head (6) or down like a funnel (7).
    float y = vShape > 6.5 ? -vLocal.y : vLocal.y;
    coverage = clamp(0.5 - Triangle(vec2(vLocal.x, vHalfSize.y - y), vec2(vHalfSize.x, 2.0 * vHalfSize.y)), 0.0, 1.0);
  } else if (vShape > 4.5) {
    // A cut gem: a rhombus a little narrower than tall.
    coverage = clamp(0.5 - Rhombus(vLocal, vHalfSize * vec2(0.82, 1.0)), 0.0, 1.0);
  } else {
    float thickness = max(vRadius, 1.0);
    float d = abs(Ellipse(vLocal, vHalfSize - thickness * 0.5)) - thickness * 0.5;
    coverage = clamp(0.5 - d, 0.0, 1.0);
  }
  if (coverage <= 0.0) discard;
  oColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

}  // namespace engine::gl::shaders
