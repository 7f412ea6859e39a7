/*
 * Stores local position, rotation and scale, and works out world values by walking up the parent
 * links on each call, so the cost grows with depth but nothing cached can go stale. World setters
 * convert into the parent's space and end in the local setters, which bump the version. setParent
 * keeps both sides of a link in agreement: the child's parent_ and the parent's children_.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/errors.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace engine {

glm::vec3 Transform::localEulerAngles() const { return engine::eulerAngles(localRotation_); }

void Transform::setLocalPosition(glm::vec3 position) {
  localPosition_ = position;
  touch();
}

void Transform::setLocalRotation(glm::quat rotation) {
  // Normalizing at each write keeps rounding errors from building up when rotate() multiplies onto
  // the stored value again and again.
  localRotation_ = glm::normalize(rotation);
  touch();
}

void Transform::setLocalScale(glm::vec3 scale) {
  localScale_ = scale;
  touch();
}

void Transform::setLocalEulerAngles(glm::vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

glm::vec3 Transform::position() const {
  return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

glm::vec3 Transform::eulerAngles() const { return engine::eulerAngles(rotation()); }

glm::vec3 Transform::lossyScale() const {
  // Multiplies axis by axis and ignores rotations in between, so the skew of a turned child under
  // an unevenly scaled parent is lost.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(glm::vec3 position) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

void Transform::setRotation(glm::quat rotation) {
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::setEulerAngles(glm::vec3 degrees) { setRotation(fromEuler(degrees)); }

void Transform::setPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  setPosition(position);
  setRotation(rotation);
}

glm::vec3 Transform::forward() const { return rotation() * kForward; }
glm::vec3 Transform::up() const { return rotation() * kUp; }
glm::vec3 Transform::right() const { return rotation() * kRight; }

void Transform::translate(glm::vec3 offset) { setPosition(position() + offset); }

void Transform::rotate(glm::vec3 eulerDegrees) {
  // Multiplying on the right turns about the local axes; on the left it would turn about the
  // parent's.
  setLocalRotation(localRotation_ * fromEuler(eulerDegrees));
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
  glm::vec3 direction = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::dot(direction, direction) > 0) setRotation(lookRotation(direction, worldUp));
}

glm::mat4 Transform::localToWorldMatrix() const {
  // Applied to a point from right to left: scale, rotate, move. With scale 2, no rotation and
  // position (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                    glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::transformPoint(glm::vec3 point) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::transformDirection(glm::vec3 direction) const {
  return rotation() * direction;
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 point) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::inverseTransformDirection(glm::vec3 direction) const {
  return glm::inverse(rotation()) * direction;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as its own child; setParent relies on that to refuse a
  // transform as its own parent.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* c : current->children_) {
      // The first match is final: if two children are named A, "A/B" looks for B under the first
      // one only.
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path skips the loop and gives this transform itself.
  return const_cast<Transform*>(current);
}

void Transform::detachChild(Transform* child) { std::erase(children_, child); }

void Transform::refuseWhileTornDown(const Transform* parent) const {
  // An object being destroyed keeps its place: a child leaving or joining halfway through
  // would escape its teardown or outlive its parent.
  for (const Transform* t : {this, static_cast<const Transform*>(parent_), parent}) {
    if (t && t->gameObject().tornDown()) {
      throwUsage("Transform", "setParent", &gameObject(),
                 "'" + t->gameObject().path() + "' is being destroyed, so its place is fixed");
    }
  }
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && parent->isChildOf(*this)) {
    throwUsage("Transform", "setParent", &gameObject(),
               "an object cannot become a child of its own descendant");
  }
  refuseWhileTornDown(parent);
  // World values have to be read before the links change, since they are derived from the parent
  // chain.
  glm::vec3 worldPosition = position();
  glm::quat worldRotation = rotation();
  glm::vec3 worldScale = lossyScale();
  if (parent_) parent_->detachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // World scale 6 under a parent of scale 2 gives local scale 3. The lower bound keeps a parent
    // scale of zero from dividing by zero.
    localScale_ = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
    setPosition(worldPosition);
    setRotation(worldRotation);
  }
  touch();
  // Comes last, when the links and local values are final.
  gameObject().parentChanged();
}

}  // namespace engine
