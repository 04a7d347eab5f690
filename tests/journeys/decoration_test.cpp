#include <gmock/gmock.h>

#include "client/core/common/floating_text.h"
#include "engine/scene/library.h"
#include "engine/space/projectile.h"
#include "journeys/harness/player.h"

using namespace journey;
using ::testing::FloatNear;
using ::testing::StartsWith;

namespace {

// Every decoration with its fields set by scene data, before a camera that looks along z.
constexpr const char* rig = R"(<library>
<controller name="deco_once"><state name="once" length="1"><track property="y" keys="0: 0; 1: 20"/></state></controller>
<template name="deco_number"><text name="Number" text="" size="200 80"><FloatingText/></text></template>
<template name="deco_flash"><object name="Flash"><particles duration="0.5" life="0.2"/></object></template>
<template name="deco_rig"><object name="Rig" space="3d">
  <object name="Eye" at="0 0 -1000"><Camera priority="99"/></object>
  <object name="Dot" at="0 0 -920"><Collider radius="50"/></object>
  <object name="Demo"><Spawner TextFloat="deco_number" LifeTime="3"/></object>
  <object name="Turner"><CameraRotate Speed="90"/></object>
  <object name="Spark"><MouseTailDestroyer/></object>
  <object name="Blink" animate="deco_once"><DeleteAnimation delay="0.5"/></object>
  <text name="Fader" text="" size="200 80" at="0 0 500">
    <FloatingText LifeTime="2" FadeEnd="true" TextColor="#FF0000"/></text>
  <object name="Mark" at="3000 0 0"><Collider radius="50"/></object>
  <object name="Shot" at="2000 0 0" euler="0 90 0"><AudioSource/>
    <ProjectileMoveScript1 speed="2000" aim_height="0" muzzlePrefab="deco_flash" hitPrefab="deco_flash"
                           shotSFX="coin" hitSFX="coin" trails="Trail"/>
    <RigidBody/><Collider radius="10"/><TurnTowards/><particles name="Trail" life="0.2"/></object>
  <object name="Rebound" at="2000 0 300" euler="0 90 0">
    <ProjectileMoveScript1 bounce="true" bounceForce="400" speed="2000" aim_height="0"/>
    <RigidBody/><Collider radius="10"/></object>
  <object name="Wall" at="3000 0 300"><Collider radius="50"/></object>
</object></template></library>)";

} // namespace

TEST(Decoration, EachEffectScriptDoesWhatItsFieldsSay) {
    Player player;
    player.start_at_hub();
    for (const Object& root : world().roots()) {
        root.hide();
    }
    player.preferences.set_int("Music", 4);
    world().assets.library().add("deco_rig.xml", rig);
    const Object scene = world().assets.prefab("deco_rig").instantiate({});
    auto& shot = scene["Shot"].get<ProjectileMoveScript1>();
    shot.SetTarget(scene["Mark"], scene["Shot"].get<TurnTowards>());
    scene["Rebound"].get<ProjectileMoveScript1>().SetTarget(scene["Wall"], {});
    scene["Fader"].get<FloatingText>().SetText("17");
    const Object spark = scene["Spark"], blink = scene["Blink"], fader = scene["Fader"];
    player.frame();
    const double began = world().time.game;
    const auto since = [began] { return static_cast<float>(world().time.game - began); };
    // The muzzle flash stands beside the target, and the shot's sound is heard.
    EXPECT_EQ(scene.children().back().name(), "Flash");
    ASSERT_THAT(player.mixer.played, ::testing::Contains("coin"));

    player.wait(0.3f);
    EXPECT_TRUE(spark);
    player.wait(0.2f);
    EXPECT_FALSE(spark);
    // The shot has hit: its flash stands at the impact a thousand times its size, its trail stays, and the
    // hit sounds as loud as the music plays.
    EXPECT_FALSE(scene.find("Shot"));
    const Object hit = scene.children().back();
    EXPECT_EQ(hit.name(), "Flash");
    EXPECT_THAT(hit.position().x, FloatNear(2950, 1));
    EXPECT_EQ(hit.scale(), Vec3(1000));
    EXPECT_TRUE(scene.find("Trail"));
    EXPECT_THAT(player.mixer.volumes.back(), FloatNear(0.4f, 1e-4f));
    // The rebound glances off the wall and falls.
    const Object rebound = scene["Rebound"];
    EXPECT_FALSE(rebound.find_component<ProjectileMoveScript1>());
    const Vec3 glanced = rebound.position();
    player.wait(0.5f);
    EXPECT_LT(rebound.position().x, glanced.x);
    EXPECT_LT(rebound.position().y, glanced.y);

    // The turner turns by 90 degrees a second.
    EXPECT_THAT(to_euler(scene["Turner"].rotation()).y, FloatNear(90 * since(), 3));
    // Its animation of 1 s and a delay of 0.5 s.
    player.wait(1.4f - since());
    EXPECT_TRUE(blink);
    player.wait(0.2f);
    EXPECT_FALSE(blink);
    // The last second of the floating text fades it, and its back is turned to the camera.
    const Text& number = fader.get<Text>();
    EXPECT_EQ(number.text, "17");
    EXPECT_THAT(number.color.a, FloatNear(2 - since(), 0.05f));
    EXPECT_LT(number.color.a, 0.5f);
    EXPECT_EQ(number.color.with_alpha(1), Color::rgb(0xFF0000));
    EXPECT_THAT(glm::dot(fader.rotation() * Vec3(0, 0, 1), Vec3(0, 0, 1)), FloatNear(1, 1e-3f));
    player.wait(2.1f - since());
    EXPECT_FALSE(fader);

    // The demonstration names its choice; a press on the dot before the camera leaves a number there.
    EXPECT_EQ(player.text_of("Label"), "Floating Text : Number");
    player.tap("3D text");
    EXPECT_EQ(player.text_of("Label"), "Floating Text : ");
    player.tap("Floating Text");
    player.tap_at({0, 0});
    const Object copy = scene.children().back();
    ASSERT_EQ(copy.name(), "Number");
    EXPECT_THAT(copy.get<Text>().text, StartsWith("+"));
    const int value = std::stoi(copy.get<Text>().text.substr(1));
    EXPECT_TRUE(value >= 5 && value <= 99) << value;
    EXPECT_THAT(copy.position().z, FloatNear(-970, 1));
}

// The pointer's trail: its first spark once the time before it has run out, then the next once 0.02 s have
// been counted off after it, which at 30 frames a second is every other frame, until the pointer is let go.
TEST(Decoration, ThePointersTrailWaitsItsTimeThenSparksEveryOtherFrameWhileHeld) {
    Player player;
    player.start_at_hub();
    for (const Object& root : world().roots()) {
        root.hide();
    }
    world().assets.library().add("deco_trail.xml", R"(<library>
<template name="deco_spark"><object name="Spark"/></template>
<template name="deco_trail"><object name="Trail"><MouseCurser timeBtwSpawn="0.3" traileffekt="deco_spark"/></object>
</template></library>)");
    const Object trail = world().assets.prefab("deco_trail").instantiate({});
    player.press({300, 200});
    player.wait(0.2f);
    EXPECT_TRUE(trail.children().empty());
    player.wait(0.2f);
    const size_t sparks = trail.children().size();
    EXPECT_GE(sparks, 2u);
    player.wait(0.2f);
    EXPECT_EQ(trail.children().size(), sparks + 3);
    player.release();
    const size_t left = trail.children().size();
    player.wait(0.3f);
    EXPECT_EQ(trail.children().size(), left);
}
