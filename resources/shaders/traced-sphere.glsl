// A sphere drawn on a disc that faces the camera and covers its outline. Each pixel sends a ray from the
// camera through its point of the disc, finds where the ray meets the sphere and the facet of the sphere's
// mesh there, and takes the point, normal and map point that the mesh's triangle would give it, so the
// sphere looks as its mesh does at the cost of a few triangles. Included by a shader that tests
// `#ifdef TRACED_SPHERE`, in both stages once `viewProjection`, `model`, `cameraPosition` and (in the vertex
// stage) the mesh's `position` are declared;
// `model` places the unit sphere, scaled alike on every axis. The vertex stage is wholly this one's.

#ifdef VERTEX
// An opaque sphere drawn before about the same centre, smaller, as world centre and radius (a radius of 0:
// none). The far side is drawn on a disc with a hole whose corners (z = 1) lie on this sphere's outline,
// scaled a hair inside by the mesh, as it hides everything within.
uniform vec4 hidingSphere;

// The disc's corner for a corner of the unit disc mesh: in the plane where the outline of the sphere about
// `centre` touches it, as large as the outline.
vec3 TracedDiscCorner(vec2 corner, vec3 centre, float radius, vec3 cameraPosition) {
  vec3 toEye = cameraPosition - centre;
  float distance = length(toEye);
  vec3 w = toEye / distance;
  vec3 u = normalize(cross(abs(w.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0), w));
  vec3 v = cross(w, u);
  float share = radius / distance;
  return centre + w * (radius * share) + (u * corner.x + v * corner.y) * radius * sqrt(1.0 - share * share);
}

out vec3 discPoint;

void main() {
  discPoint = position.z > 0.5 ? TracedDiscCorner(position.xy, hidingSphere.xyz, hidingSphere.w, cameraPosition)
                               : TracedDiscCorner(position.xy, model[3].xyz, length(model[0].xyz), cameraPosition);
  gl_Position = viewProjection * vec4(discPoint, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 discPoint;
// The rings and segments of the mesh the sphere stands for.
uniform vec2 sphereGrid;

// Where a ray meets the sphere's mesh, in the sphere's own turn and size.
struct SphereHit {
  bool missed;
  // The point on the facet, which is also the mesh's normal there before it is turned.
  vec3 local;
  // The facet's corners on the map's grid, and where the ray came from.
  vec3 cornerA;
  vec3 edgeB;
  vec3 edgeC;
  vec3 fromA;
  vec2 cellA;
  vec2 cellB;
  vec2 cellC;
};

// Where a ray meets the plane of the facet a, a + edgeB, a + edgeC: the weights of its corners b and c.
vec2 FacetWeights(vec3 ray, vec3 edgeB, vec3 edgeC, vec3 fromA) {
  vec3 across = cross(ray, edgeC);
  float inverse = 1.0 / dot(edgeB, across);
  return vec2(dot(fromA, across), dot(ray, cross(fromA, edgeB))) * inverse;
}

// The sphere's own direction of a world ray.
vec3 OwnRay(mat4 model, vec3 worldRay) {
  mat3 turn = mat3(model);
  return normalize(transpose(turn) * worldRay);
}

// The ray from the camera through `discPoint` meets the sphere near (far false) or far (far true), on the
// facet of the mesh under that point of the sphere.
SphereHit TraceSphere(mat4 model, vec3 cameraPosition, vec3 discPoint, bool far) {
  mat3 turn = mat3(model);
  float radius = length(turn[0]);
  vec3 origin = transpose(turn) * (cameraPosition - model[3].xyz) / (radius * radius);
  vec3 ray = OwnRay(model, discPoint - cameraPosition);
  float along = dot(origin, ray);
  float miss = along * along - dot(origin, origin) + 1.0;
  float root = sqrt(max(miss, 0.0));
  vec3 onSphere = origin + ray * (-along + (far ? root : -root));
  vec2 grid = vec2(atan(onSphere.x, onSphere.z) / 6.2831853 + 0.5, acos(clamp(onSphere.y, -1.0, 1.0)) / 3.14159265) *
              sphereGrid.yx;
  vec2 cell = clamp(floor(grid), vec2(0.0), sphereGrid.yx - 1.0);
  vec2 within = grid - cell;
  // A cell's two triangles: (0,0) (0,1) (1,0) below its diagonal, (1,0) (0,1) (1,1) above it.
  bool upper = within.x + within.y > 1.0;
  SphereHit hit;
  hit.missed = miss < 0.0;
  hit.cellA = cell + (upper ? vec2(1.0, 0.0) : vec2(0.0));
  hit.cellB = cell + vec2(0.0, 1.0);
  hit.cellC = cell + (upper ? vec2(1.0) : vec2(1.0, 0.0));
  // The cell's four corners, from the sines of its two rings' and two meridians' angles.
  vec2 polar = (cell.y + vec2(0.0, 1.0)) / sphereGrid.x * 3.14159265;
  vec2 azimuth = ((cell.x + vec2(0.0, 1.0)) / sphereGrid.y - 0.5) * 6.2831853;
  vec2 ringSine = sin(polar);
  vec2 ringCosine = cos(polar);
  vec2 meridianSine = sin(azimuth);
  vec2 meridianCosine = cos(azimuth);
  vec3 topLeft = vec3(ringSine.x * meridianSine.x, ringCosine.x, ringSine.x * meridianCosine.x);
  vec3 bottomLeft = vec3(ringSine.y * meridianSine.x, ringCosine.y, ringSine.y * meridianCosine.x);
  vec3 topRight = vec3(ringSine.x * meridianSine.y, ringCosine.x, ringSine.x * meridianCosine.y);
  vec3 bottomRight = vec3(ringSine.y * meridianSine.y, ringCosine.y, ringSine.y * meridianCosine.y);
  hit.cornerA = upper ? topRight : topLeft;
  hit.edgeB = bottomLeft - hit.cornerA;
  hit.edgeC = (upper ? bottomRight : topRight) - hit.cornerA;
  hit.fromA = origin - hit.cornerA;
  vec2 weights = FacetWeights(ray, hit.edgeB, hit.edgeC, hit.fromA);
  hit.local = hit.cornerA + hit.edgeB * weights.x + hit.edgeC * weights.y;
  return hit;
}

// The map point the facet gives where a world ray from the camera meets its plane.
vec2 MapOnFacet(SphereHit hit, mat4 model, vec3 worldRay) {
  vec2 weights = FacetWeights(OwnRay(model, worldRay), hit.edgeB, hit.edgeC, hit.fromA);
  return (hit.cellA * (1.0 - weights.x - weights.y) + hit.cellB * weights.x + hit.cellC * weights.y) / sphereGrid.yx;
}

// The depth of a world point, as the depth buffer holds it.
float DepthOf(mat4 viewProjection, vec3 world) {
  vec4 clip = viewProjection * vec4(world, 1.0);
  return clip.z / clip.w * 0.5 + 0.5;
}

// Where the ray through this pixel meets the sphere near or far, with its world point, whose depth the pixel
// takes; a pixel whose ray misses it is left out, and so is one whose facet it meets at the far plane or
// past it (a ray that grazes the sphere outside its mesh's outline, nearly along a facet), which nothing
// could see. For a shader that reads no steps from pixel to pixel.
SphereHit TracedPixel(bool far, out vec3 worldPosition) {
  SphereHit hit = TraceSphere(model, cameraPosition, discPoint, far);
  worldPosition = (model * vec4(hit.local, 1.0)).xyz;
  float depth = DepthOf(viewProjection, worldPosition);
  if (hit.missed || depth >= 1.0) discard;
  gl_FragDepth = depth;
  return hit;
}
#endif
