#pragma once
// The bytes of levels/LevelList.txt, in a source the build writes (LevelTextsData.cpp.in).
#include <string_view>

namespace scenes {

extern const std::string_view kBuiltInLevelTexts;

}  // namespace scenes
