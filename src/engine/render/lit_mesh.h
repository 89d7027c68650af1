// A solid part of a 3D model, lit by the scene's directional light and drawn with an outline
// (the part's back faces pushed out along their normals, in one colour). Its material holds
// named colours ("_Color", "_OutlineColor") that code and animation may change as it runs.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/mesh3d.h"
#include "engine/scene/tint.h"

namespace sg {

class Material {
 public:
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, Color c) { colors_[name] = c; }

 private:
  std::map<std::string, Color> colors_;
};

class LitMesh : public Drawable, public Tintable {
 public:
  static void Describe(Schema<LitMesh>& s);

  std::string shape = "box";  // box, prism (a toy roof, see MakePrism), cylinder or sphere
  glm::vec3 size{1, 1, 1};    // a box's sides; a cylinder's diameter, height; a sphere's diameter
  int segments = 24;          // round shapes' smoothness
  Color color;                // the surface, also the material's "_Color"
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;  // world units; 0 draws no outline
  int sortingOrder = 0;
  Material material;

  const MeshData& mesh();
  // The nearest distance along a world ray at which it meets this part; negative when not.
  float RayDistance(glm::vec3 origin, glm::vec3 direction);

  glm::vec4 tint() const override { return material.GetColor("_Color"); }
  void SetTint(const glm::vec4& c) override { material.SetColor("_Color", Color(c)); }

  void Awake() override;
  int drawOrder() const override { return sortingOrder; }
  bool visible() const override { return material.GetColor("_Color").a > 0; }
  void Draw(Painter& painter) override;

 private:
  std::shared_ptr<MeshData> mesh_;
  std::string builtShape_;
  glm::vec3 builtSize_{0};
  int builtSegments_ = 0;
};

// The scene's sun: it shines along its object's forward axis. The first enabled one lights
// every lit mesh (the renderer finds it as it gathers what to draw); with none, they are lit
// from the upper left.
class DirectionalLight : public Component {
 public:
  static void Describe(Schema<DirectionalLight>& s);

  Color color;
  float intensity = 1;
  Color ambient{0.42f, 0.40f, 0.46f, 1};
};

}  // namespace sg
