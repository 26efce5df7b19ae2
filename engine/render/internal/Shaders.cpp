/*
 * Holds the GLSL text of the scene, outline, sphere, UI and post passes. The strings have no
 * version line, because Program::Build puts one in front, followed by the defines that switch the
 * variants LEAN, DEPTH_NORMALS and PLAIN_SHAPES. A vertex shader's outputs must match its fragment
 * shader's inputs under the same defines; the outline vertex shader feeds the scene fragment
 * shader, so it fills in the reflection and halfway direction too. Attribute locations are fixed
 * numbers that the vertex arrays must agree with. The normals that DEPTH_NORMALS writes to the
 * second output are what the post pass compares to draw edge lines.
 */
#include "engine/render/internal/Shaders.h"

namespace engine::gl::shaders {

// Places a mesh's vertices by the instance's model matrix, given as four column attributes. For
// the normal, a scale of 2 along x gives the first column a squared length of 4: the normal's x is
// multiplied by 1/4 and then by the column's length 2, which leaves the 1/2 that an inverse would
// give. This holds only for matrices without shear. The floor of 1e-12 avoids a division by zero
// on an axis scaled to nothing. The result is not of unit length, so the fragment shader
// normalises it. uLightDirection points away from the light, hence the subtraction in vHalfway.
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
#ifdef LEAN
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
out vec3 vHalfway;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
#ifdef LEAN
  vHalfway = normalize(normalize(uCameraPosition - world.xyz) - uLightDirection);
#endif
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

// Lights a mesh pixel, or passes its colour through when uUnlit is set. A plane with normal (0, 1,
// 0) and w = -2 cuts away whatever lies below y = 2. Ambient is scaled by 1.1 on surfaces facing
// up, 0.95 on upright ones and 0.8 facing down. The highlight needs diffuse above zero, so that
// sides turned from the light do not shine. LEAN's five squarings give a 32nd power in place of
// the 40th. vReflect.a blends the highlight from the light's colour to the reflection's. oNormal
// packs view-space directions from -1..1 into 0..1, so (0, 0, 1) is stored as (0.5, 0.5, 1).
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
#ifdef DEPTH_NORMALS
uniform mat4 uView;
layout(location = 1) out vec4 oNormal;
#endif
#ifdef LEAN
in vec3 vHalfway;
#endif

// A surface's rim, brightest where it turns away from the eye.
float Rim(vec3 n, vec3 toEye) {
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  return edge * edge * edge;
}

vec3 Lit(vec3 n) {
  vec3 toLight = -uLightDirection;
  float diffuse = max(dot(n, toLight), 0.0);
  // Ambient a little stronger on surfaces facing up, as under an open sky.
  vec3 ambient = uAmbient * mix(0.8, 1.1, 0.5 + 0.5 * n.y);
  vec3 shine = mix(uLightColor, vReflect.rgb, vReflect.a);
#ifdef LEAN
  // Every pixel costs CPU time here: the halfway direction comes from the corners, the
  // highlight's power from squaring, and there is no rim (only balls have one, and they are
  // drawn by the sphere shader).
  float h = max(dot(n, vHalfway), 0.0);
  h *= h; h *= h; h *= h; h *= h; h *= h;
  float highlight = diffuse > 0.0 ? h * uSpecular : 0.0;
  return vColor.rgb * (ambient + uLightColor * diffuse) + shine * highlight;
#else
  vec3 toEye = normalize(uCameraPosition - vWorld);
  vec3 halfway = normalize(toLight + toEye);
  float highlight = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), 40.0) * uSpecular : 0.0;
  return vColor.rgb * (ambient + uLightColor * diffuse) + shine * highlight + vReflect.rgb * Rim(n, toEye) * vReflect.a;
#endif
}

void main() {
  if (dot(uPlane.xyz, vWorld) + uPlane.w < 0.0) discard;
  vec3 n = normalize(vNormal);
  vec3 colour = vColor.rgb;
  if (uUnlit < 0.5) {
    colour = Lit(n);
  } else if (vReflect.a > 0.0) {
    // Unlit (glows, wakes, outline shells): the instance colour, and a rim if it has one.
    colour += vReflect.rgb * Rim(n, normalize(uCameraPosition - vWorld)) * vReflect.a;
  }
  oColor = vec4(colour, vColor.a);
#ifdef DEPTH_NORMALS
  oNormal = vec4(normalize(mat3(uView) * n) * 0.5 + 0.5, 1.0);
#endif
}
)";

// The outline shell: each vertex pushed out along its smoothed normal (the mean of the normals
// of every vertex at its place, so a box's split corners stay closed), turned into the world
// like a normal; the scene fragment shader then draws it unlit in the instance colour.
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 8) in vec3 aSmooth;
uniform mat4 uViewProjection;
uniform float uOutline;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec4 vReflect;
#ifdef LEAN
out vec3 vHalfway;
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec3 inverseScale2 = vec3(1.0 / max(dot(aModel0.xyz, aModel0.xyz), 1e-12),
                            1.0 / max(dot(aModel1.xyz, aModel1.xyz), 1e-12),
                            1.0 / max(dot(aModel2.xyz, aModel2.xyz), 1e-12));
  vec3 out_ = mat3(model) * (aSmooth * inverseScale2);
  float length_ = length(out_);
  vec4 world = model * vec4(aPosition, 1.0);
  if (length_ > 1e-6) world.xyz += out_ / length_ * uOutline;
  vNormal = -out_;
  vWorld = world.xyz;
  vColor = aColor;
  vReflect = vec4(0.0);
#ifdef LEAN
  vHalfway = vec3(0.0, 0.0, 1.0);
#endif
  gl_Position = uViewProjection * world;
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

// `along` is how far the ray runs to its point nearest the centre, and `miss` is how far from the
// centre that point lies. With along 10, miss 3 and radius 5, half the chord is 4, so the ray
// enters the sphere at 6. `inside` is 0.5 exactly on the outline; with uCoverage, pixels up to
// half a pixel outside are kept at partial alpha, and capping `m` just under the radius gives them
// a hit and a normal too. The flat square's own depth would be wrong, so gl_FragDepth takes the
// hit's, which lets balls and meshes cut into each other correctly.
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
#ifdef DEPTH_NORMALS
layout(location = 1) out vec4 oNormal;
#endif
void main() {
  vec3 origin = uOrthographic > 0.5 ? vec3(vViewPosition.xy, 0.0) : vec3(0.0);
  vec3 ray = uOrthographic > 0.5 ? vec3(0.0, 0.0, 1.0) : normalize(vViewPosition);
  vec3 toCenter = vCenter - origin;
  float along = dot(toCenter, ray);
  float miss = sqrt(max(dot(toCenter, toCenter) - along * along, 0.0));
#ifdef LEAN
  // Hard edges: no multisampling to give a coverage to.
  if (miss >= vRadius) discard;
  float inside = 1.0;
#else
  // Edge smoothing: how far inside the outline this pixel is, in pixels. With multisampling
  // the alpha becomes sample coverage; without, pixels more than half outside are dropped.
  float inside = (vRadius - miss) / max(fwidth(miss), 1e-6) + 0.5;
  if (inside <= (uCoverage > 0.5 ? 0.0 : 0.5)) discard;
#endif
  float m = min(miss, vRadius * 0.9999);
  vec3 hit = origin + ray * (along - sqrt(vRadius * vRadius - m * m));
  vec3 n = normalize(hit - vCenter);
  vec4 clip = uProjection * vec4(hit, 1.0);
  gl_FragDepth = clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);

  vec3 toLight = -uLightDirection;
  float diffuse = max(dot(n, toLight), 0.0);
  vec3 ambient = uAmbient * mix(0.8, 1.1, 0.5 + 0.5 * dot(n, uWorldUp));
  vec3 halfway = normalize(toLight - ray);
#ifdef LEAN
  float h = max(dot(n, halfway), 0.0);
  h *= h; h *= h; h *= h; h *= h; h *= h;
  float highlight = diffuse > 0.0 ? h * uSpecular : 0.0;
  float edge = 1.0 - max(dot(n, -ray), 0.0);
  float rim = edge * edge * edge * vReflect.a;
#else
  float highlight = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), 40.0) * uSpecular : 0.0;
  float rim = pow(1.0 - max(dot(n, -ray), 0.0), 3.0) * vReflect.a;
#endif
  vec3 shine = mix(uLightColor, vReflect.rgb, vReflect.a);
  vec3 lit = vColor.rgb * (ambient + uLightColor * diffuse) + shine * highlight + vReflect.rgb * rim;
  oColor = vec4(lit, uCoverage > 0.5 ? clamp(inside, 0.0, 1.0) : 1.0);
#ifdef DEPTH_NORMALS
  oNormal = vec4(n * 0.5 + 0.5, 1.0);
#endif
}
)";

// Hands the UI fragment shader its shape. The flat outputs are taken from one vertex of each
// triangle, so all its vertices must carry the same values. vShape is a whole number tested at
// half steps: 0 rounded box, 1 ellipse, 2 atlas picture, 3 star, 4 ring, 5 gem, 6 and 7 triangles,
// 8 stripes. The tests above 7.5, 5.5 and 4.5 must stay in that order. With PLAIN_SHAPES,
// everything from 2 up reads the atlas. aUv is in atlas texels for pictures, and aRadius is the
// line's thickness for rings. A pixel on the edge gets coverage 0.5, one half a pixel outside gets
// 0.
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
#ifdef PLAIN_SHAPES
  } else {
    coverage = texture(uAtlas, vUv / vec2(textureSize(uAtlas, 0))).r;
  }
#else
  } else if (vShape < 2.5) {
    coverage = texture(uAtlas, vUv / vec2(textureSize(uAtlas, 0))).r;
  } else if (vShape < 3.5) {
    float r = min(vHalfSize.x, vHalfSize.y);
    // The star's middle sits a little below its points' centre; lift it to look centred.
    coverage = clamp(0.5 - Star(vLocal + vec2(0.0, 0.08 * r), r * 1.02, 0.42), 0.0, 1.0);
  } else if (vShape > 7.5) {
    // Slanted stripes, one per unit of the pattern coordinates, half of each period drawn; they
    // scroll as the image's picture rectangle moves.
    float box = clamp(0.5 - RoundedBox(vLocal, vHalfSize, vRadius), 0.0, 1.0);
    float phase = vUv.x - vUv.y * (vHalfSize.y / max(vHalfSize.x, 1.0)) * 2.0;
    float edge = max(fwidth(phase), 1e-4);
    coverage = box * clamp((abs(fract(phase) - 0.5) - 0.25) / edge + 0.5, 0.0, 1.0);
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
#endif
  if (coverage <= 0.0) discard;
  oColor = vec4(vColor.rgb, vColor.a * coverage);
}
)";

// The post pass: one triangle over the whole screen (made from the vertex number, no buffers)
// reading the scene's picture.
const char* const kPostVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The edge filter follows the usual fast approximate scheme: where the brightness around a pixel
// says an edge crosses it, find the edge's direction, walk along it to both ends of its stair
// step, and shift the pixel's sample across the edge by how near it is to an end. Edge
// lines: where the surface direction or the distance jumps between diagonal neighbours, the
// picture darkens, so the machine's parts read as drawn with ink.
const char* const kPostFragment = R"(
in vec2 vUv;
uniform sampler2D uColor;
uniform sampler2D uNormals;
uniform sampler2D uDepth;
uniform vec2 uTexel;
uniform float uSmooth;
uniform float uEdges;
uniform vec3 uClip;  // near, far, 1 for orthographic
uniform vec4 uEdgeColor;
layout(location = 0) out vec4 oColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

vec3 Colour(vec2 uv) { return texture(uColor, uv).rgb; }
float LumaAt(vec2 uv) { return Luma(texture(uColor, uv).rgb); }

vec3 Smoothed(vec2 uv) {
  vec2 t = uTexel;
  vec3 m = Colour(uv);
  float lM = Luma(m);
  float lN = LumaAt(uv + vec2(0.0, t.y)), lS = LumaAt(uv - vec2(0.0, t.y));
  float lE = LumaAt(uv + vec2(t.x, 0.0)), lW = LumaAt(uv - vec2(t.x, 0.0));
  float lMin = min(lM, min(min(lN, lS), min(lE, lW)));
  float lMax = max(lM, max(max(lN, lS), max(lE, lW)));
  float range = lMax - lMin;
  if (range < max(0.0312, lMax * 0.125)) return m;
  float lNW = LumaAt(uv + vec2(-t.x, t.y)), lNE = LumaAt(uv + t);
  float lSW = LumaAt(uv - t), lSE = LumaAt(uv + vec2(t.x, -t.y));
  float lNS = lN + lS, lWE = lW + lE;
  float edgeH = abs(lNW + lSW - 2.0 * lW) + 2.0 * abs(lNS - 2.0 * lM) + abs(lNE + lSE - 2.0 * lE);
  float edgeV = abs(lNW + lNE - 2.0 * lN) + 2.0 * abs(lWE - 2.0 * lM) + abs(lSW + lSE - 2.0 * lS);
  bool horizontal = edgeH >= edgeV;
  // Which side of the pixel the edge lies on, and the brightness halfway across it.
  float l1 = horizontal ? lS : lW, l2 = horizontal ? lN : lE;
  float g1 = l1 - lM, g2 = l2 - lM;
  bool towards1 = abs(g1) >= abs(g2);
  float threshold = 0.25 * max(abs(g1), abs(g2));
  float stepLength = horizontal ? t.y : t.x;
  float lEdge = 0.5 * ((towards1 ? l1 : l2) + lM);
  if (towards1) stepLength = -stepLength;
  vec2 start = uv + (horizontal ? vec2(0.0, stepLength * 0.5) : vec2(stepLength * 0.5, 0.0));
  vec2 along = horizontal ? vec2(t.x, 0.0) : vec2(0.0, t.y);
  // Walk both ways along the edge until its brightness changes: the ends of this stair step.
  vec2 uv1 = start - along, uv2 = start + along;
  float e1 = LumaAt(uv1) - lEdge, e2 = LumaAt(uv2) - lEdge;
  bool done1 = abs(e1) >= threshold, done2 = abs(e2) >= threshold;
  for (int i = 0; i < 10 && !(done1 && done2); ++i) {
    float stride = i < 2 ? 1.0 : (i < 5 ? 1.5 : (i < 8 ? 2.0 : 4.0));
    if (!done1) {
      uv1 -= along * stride;
      e1 = LumaAt(uv1) - lEdge;
      done1 = abs(e1) >= threshold;
    }
    if (!done2) {
      uv2 += along * stride;
      e2 = LumaAt(uv2) - lEdge;
      done2 = abs(e2) >= threshold;
    }
  }
  float d1 = horizontal ? uv.x - uv1.x : uv.y - uv1.y;
  float d2 = horizontal ? uv2.x - uv.x : uv2.y - uv.y;
  bool nearer1 = d1 < d2;
  float offset = 0.5 - min(d1, d2) / (d1 + d2);
  // Only the end whose brightness turns the way the middle does is this pixel's edge.
  bool fits = ((nearer1 ? e1 : e2) < 0.0) != (lM < lEdge);
  offset = fits ? offset : 0.0;
  // Thin features a pixel wide also blend, by how far the middle stands from its neighbours.
  float average = (2.0 * (lNS + lWE) + lNW + lNE + lSW + lSE) / 12.0;
  float sub = clamp(abs(average - lM) / range, 0.0, 1.0);
  sub = (-2.0 * sub + 3.0) * sub * sub;
  offset = max(offset, sub * sub * 0.75);
  return Colour(uv + (horizontal ? vec2(0.0, offset * stepLength) : vec2(offset * stepLength, 0.0)));
}

float DistanceOf(float z) {
  if (uClip.z > 0.5) return mix(uClip.x, uClip.y, z);
  float ndc = z * 2.0 - 1.0;
  return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - ndc * (uClip.y - uClip.x));
}

#ifdef LEAN
// Whole texels, unfiltered: a sampler in software pays for every tap of a filter.
ivec2 Texel(vec2 uv, ivec2 step) {
  ivec2 size = textureSize(uColor, 0);
  return clamp(ivec2(uv * vec2(size)) + step, ivec2(0), size - ivec2(1));
}
vec3 PictureAt(vec2 uv) { return texelFetch(uColor, Texel(uv, ivec2(0)), 0).rgb; }
vec3 NormalAt(vec2 uv, ivec2 step) { return texelFetch(uNormals, Texel(uv, step), 0).rgb; }
float DistanceAt(vec2 uv, ivec2 step) { return DistanceOf(texelFetch(uDepth, Texel(uv, step), 0).r); }
#else
vec3 PictureAt(vec2 uv) { return texture(uColor, uv).rgb; }
vec3 NormalAt(vec2 uv, ivec2 step) { return texture(uNormals, uv + vec2(step) * uTexel).rgb; }
float DistanceAt(vec2 uv, ivec2 step) { return DistanceOf(texture(uDepth, uv + vec2(step) * uTexel).r); }
#endif

float EdgeLine(vec2 uv) {
  // Depth and directions are read texel by texel: a cross of the pixel and its neighbours.
  const ivec2 a = ivec2(0, 0), b = ivec2(1, 1), c = ivec2(1, 0), d = ivec2(0, 1);
  vec3 na = NormalAt(uv, a), nb = NormalAt(uv, b);
  vec3 nc = NormalAt(uv, c), nd = NormalAt(uv, d);
  float turn = length(na - nb) + length(nc - nd);
  float da = DistanceAt(uv, a), db = DistanceAt(uv, b), dc = DistanceAt(uv, c), dd = DistanceAt(uv, d);
  float jump = (abs(da - db) + abs(dc - dd)) / max(min(min(da, db), min(dc, dd)), 1e-3);
  return max(smoothstep(0.35, 0.6, turn), smoothstep(0.04, 0.08, jump));
}

void main() {
#ifdef LEAN
  // Never smoothed: left out, so a renderer that runs every branch does not pay for it.
  vec3 colour = PictureAt(vUv);
#else
  vec3 colour = uSmooth > 0.5 ? Smoothed(vUv) : PictureAt(vUv);
#endif
  if (uEdges > 0.5) colour = mix(colour, uEdgeColor.rgb, EdgeLine(vUv) * uEdgeColor.a);
  oColor = vec4(colour, 1.0);
}
)";

}  // namespace engine::gl::shaders
