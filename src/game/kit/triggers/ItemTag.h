#pragma once
// Labels an object; the category-sorting levels read it from what is dropped on a frame.
#include <string>

#include "engine/core/Component.h"

namespace CommonA {

class ItemTag : public eng::Component {
 public:
  std::string tag = "";
};

}  // namespace CommonA
