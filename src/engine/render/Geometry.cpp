/*
 * Holds triangles together with what is derived from them: their bounds, the faces large enough
 * for a shadow, and the GL buffers. The bounds and a new serial are made at once, while the faces
 * wait for the first request and the buffers for the first draw. Replacing the triangles makes
 * these stale together, yet keeps the GL objects for the next upload.
 */
#include "engine/render/Geometry.h"

#include "engine/render/Attribute.h"

namespace {
constexpr float kBroadArea = 0.04f;
}

bool Bounds::Overlaps(const Bounds& other) const {
  return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
         min.z <= other.max.z && max.z >= other.min.z;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box has a size of minus infinity, which times a zero in the matrix would give NaN.
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1), half = Size() * 0.5f;
  // Half extents along the new axes: a cube of half 1 turned 45 degrees about y reaches 1.41 in x.
  const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
  return {center - reach, center + reach};
}

void Triangles::Append(const Triangles& other, const Mat4& matrix) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  const glm::mat3 m(matrix);
  const bool mirrored = glm::determinant(m) < 0;
  // Cross products of the columns keep normals perpendicular to unevenly scaled faces without an
  // inverse. A mirroring turns them round, hence the sign.
  const glm::mat3 forNormals =
      glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])) * (mirrored ? -1.f : 1.f);
  for (MeshVertex vertex : other.vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = Normalized(forNormals * vertex.normal);
    vertices.push_back(vertex);
  }
  // A mirroring also reverses the winding, so two corners swap places to keep the front clockwise.
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    const std::uint32_t* corner = &other.indices[i];
    indices.insert(indices.end(),
                   {first + corner[0], first + corner[mirrored ? 2 : 1], first + corner[mirrored ? 1 : 2]});
  }
}

Geometry::Geometry(Triangles given) : triangles(std::move(given)) { Measure(); }

void Geometry::Replace(const Triangles& given) {
  triangles.vertices.assign(given.vertices.begin(), given.vertices.end());
  triangles.indices.assign(given.indices.begin(), given.indices.end());
  changing = true;
  uploaded = false;
  broadFaces.reset();
  Measure();
}

void Geometry::Measure() {
  static std::size_t made = 0;
  serial = ++made;
  bounds = {};
  for (const MeshVertex& vertex : triangles.vertices) bounds.Include(vertex.position);
}

Geometry::~Geometry() {
  if (!vertexArray || !Window::IsOpen()) return;
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(buffers.size(), buffers.data());
}

const std::vector<Geometry::Face>& Geometry::BroadFaces() const {
  if (broadFaces) return *broadFaces;
  broadFaces.emplace();
  const auto corner = [this](std::size_t i) { return triangles.vertices[triangles.indices[i]].position; };
  for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
    const Face face{corner(i), corner(i + 1), corner(i + 2)};
    // The cross product's length is twice the area: legs of 0.3 and 0.3 give 0.09, above 0.08, and
    // the face counts.
    if (glm::length(glm::cross(face[1] - face[0], face[2] - face[0])) > 2 * kBroadArea) broadFaces->push_back(face);
  }
  return *broadFaces;
}

void Geometry::Draw() const {
  if (!vertexArray) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    // Bound before the upload, since the vertex array records the index buffer and the attributes'
    // source.
    glBindVertexArray(vertexArray);
    Upload();
    Gl::FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Gl::FloatAttribute(1, 4, sizeof(MeshVertex), offsetof(MeshVertex, normal));  // with the glow
    Gl::FloatAttribute(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    Gl::FloatAttribute(3, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  }
  glBindVertexArray(vertexArray);
  if (!uploaded) Upload();
  glDrawElements(GL_TRIANGLES, triangles.indices.size(), GL_UNSIGNED_INT, nullptr);
  Gl::CountDrawCall();
}

// Into the buffers that it has, while they are large enough.
void Geometry::Upload() const {
  const std::span<const std::byte> data[] = {std::as_bytes(std::span(triangles.vertices)),
                                             std::as_bytes(std::span(triangles.indices))};
  const GLenum targets[] = {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER};
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    glBindBuffer(targets[i], buffers[i]);
    // A store of 900 bytes takes 600 in place, while 1200 allocate anew. The draw's index count
    // leaves out any old remainder.
    if (data[i].size() > bufferBytes[i] || bufferBytes[i] == 0) {
      glBufferData(targets[i], data[i].size(), data[i].data(), changing ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
      bufferBytes[i] = data[i].size();
    } else {
      glBufferSubData(targets[i], 0, data[i].size(), data[i].data());
    }
  }
  uploaded = true;
}
