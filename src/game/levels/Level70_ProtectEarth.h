#pragma once
// Turn the earth so the moon takes the asteroid.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "engine/render/SpriteRenderer.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/RotationEffector.h"

class Level70_ProtectEarthSounds : public SoundManager {
 public:
  Level70_ProtectEarthSounds();

  SoundData asteroidFalling;
  SoundData moonImpact;
  SoundData earthImpact;
  SoundData tapR;

  void PlayAsteroidFalling();
  void StopAsteroidFalling();
  void PlayMoonImpact();
  void PlayEarthImpact();
  void PlayTap();

 protected:
  void OnStart() override;
};

class Level70_ProtectEarth : public CommonLevel {
 public:
  Level70_ProtectEarth();

  eng::Handle<Level70_ProtectEarthSounds> sound;
  eng::Handle<eng::Object> asteroid;
  eng::Handle<eng::Object> moon;
  eng::Handle<eng::Object> earth;
  eng::Handle<eng::SpriteRenderer> earthImage;
  eng::Handle<RotationEffector> rotationEffector;
  eng::Handle<eng::Object> explosion;

  void AsteroidCollideEarth();
  void AsteroidCollideMoon();

 protected:
  void OnStart() override;

 private:
  // The first hit decides; the asteroid is gone after it.
  bool hit_ = false;
  // Stops the fall and the turning, puts the verdict and the blast between the two.
  void Impact(eng::Object* other);
};
