#pragma once
#include <string>

class GXLayerJson;
class GXSkeletonAnimation;
class GXSprite;

/// The welcome page's layout files, the names it looks up in them and its look-ups, which log what the
/// layout lacks.
namespace welcomelayout {

constexpr const char* kTitleLayout = "game/json/welcome.json";
constexpr const char* kIntroLayout = "game/json/anime.json";
constexpr const char* kPlayButton = "play";
constexpr const char* kLogo = "logo";
constexpr const char* kLogoEnter = "aniEnter";
constexpr const char* kLogoIdle = "aniIdle";
constexpr const char* kTitleSkeleton = "TRSpine_2";
/// The one animation of the title and intro skeletons.
constexpr const char* kSkeletonAnimation = "animation";

/// The layout's skeleton of the name; null, logged, when the layout or the skeleton is missing.
GXSkeletonAnimation* skeletonOf(const GXLayerJson* layout, const std::string& name);
/// The layout's sprite of the name; null, logged, when the layout or the sprite is missing.
GXSprite* spriteOf(const GXLayerJson* layout, const std::string& name);
/// Sets the skeleton to the first frame of the animation and holds it there; nothing for null.
void holdAtStart(GXSkeletonAnimation* skeleton, const char* animation);

}  // namespace welcomelayout
