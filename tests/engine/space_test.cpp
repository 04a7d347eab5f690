/*
 * Checks models, cameras, particles and projectiles by what they leave behind: the volume of a
 * mesh, the items of a drawn frame, the pixels of a small off-screen window, or whether an object
 * still exists after some seconds of play. The fixture Space adds short ways from XML to a mesh
 * and from the world to its sprites. Handles to objects turn false once the object is gone, which
 * is how the tests see an effect or a shot end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/core/world.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/frame_items.h"
#include "engine/draw/window.h"
#include "engine/scene/library.h"
#include "engine/space/particle_emitter.h"
#include "engine/space/projectile.h"
#include "engine/ui/text.h"
#include "engine/world_fixture.h"
#include "support/files.h"
#include "testing/folders.h"

namespace engine {
namespace {

// Numbers its models and keeps one Frame that is drawn into again and again, so what drawn()
// returned earlier changes with the next call.
class Space : public WorldFixture {
protected:
    std::shared_ptr<const MeshData> model(const std::string& parts) {
        // A new name for each call, as one test defines many models in the same library.
        const std::string name = "model_" + std::to_string(++models_);
        define("<model name='" + name + "'>\n" + parts + "</model>");
        return world().assets.library().model(name).mesh;
    }

    const Frame& drawn() {
        world().draw(frame_);
        return frame_;
    }

    std::vector<Sprites::Sprite> sprites() {
        // Takes the first canvas item and throws if there is none or if it holds something other
        // than sprites. The result is a copy and outlasts the next drawing.
        return std::get<Sprites>(drawn().items().canvas.at(0).content).all;
    }

    Frame frame_;
    int models_ = 0;
};

/// Comes out right only for a closed surface whose triangles all face outwards.
float volume_of(const MeshData& mesh) {
    float volume = 0;
    for (size_t index = 0; index < mesh.indices.size(); index += 3) {
        const auto corner = [&](int number) {
            // A shift changes nothing for a closed surface, but it shows a missing face whose
            // plane goes through the origin, such as the bottom of the lathes at height 0:
            // unshifted, it would add nothing either way.
            return mesh.vertices[mesh.indices[index + number]].position + 3.f;
        };
        // The signed volume of the tetrahedron between the triangle and the origin. Triangles
        // facing the origin count as negative, so the sum leaves just the inside.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Space, SolidsAreClosedAndFaceOutwards) {
    const float pi = glm::pi<float>();
    // The mirrored box would come out negative if its triangles were not turned back. The lathe's
    // path runs upwards in one case and downwards in the other. The first extrusion is a U of 3 *
    // 3 - 1 * 2 = 7 with depth 2, so 14; the second is an L of area 3, drawn the other way round
    // and left open. The group has 3 copies of 2 unit boxes, so 6.
    const std::pair<const char*, float> cases[] = {
        {"<box size='2 3 4'/>", 24},
        {"<box size='2 3 4' bevel='0.1' scale='-1 1 1' euler='20 30 40'/>", 24},
        {"<sphere radius='2' segments='48'/>", 4 * pi * 8 / 3},
        {"<torus radius='3' thickness='2' segments='64'/>", 2 * pi * 3 * 2.828f},
        {"<lathe path='M0 0 H1 V2 H0' segments='64'/>", 2 * pi},
        {"<lathe path='M0 2 H1 V0 H0' segments='64'/>", 2 * pi},
        {"<extrude path='M0 0 H3 V3 H2 V1 H1 V3 H0 Z' depth='2'/>", 14},
        {"<extrude path='M0 0 V1 V2 H1 V1 H2 V0' depth='1'/>", 3},
        {"<group copies='3' step='2 0 0'><box size='1' copies='2' at='0 0 4' turn='0 180 0'/></group>", 6},
    };
    for (const auto& [parts, volume] : cases) {
        // Two per cent leave room for flat segments in place of curves and for what the bevel
        // takes off.
        EXPECT_NEAR(volume_of(*model(parts)), volume, volume / 50) << parts;
    }
}

TEST_F(Space, AFaultyModelNamesItsLine) {
    for (const char* parts :
         {"<cone/>", "<box/>", "<box size='1' colour='#FFFFFF'/>", "<lathe path='M0 0 A1 1'/>",
          "<lathe path='M0 0'/>", "<extrude path='M0 0 L1' depth='1'/>", "<use model='none'/>"}) {
        EXPECT_THAT([&] { model(parts); },
                    ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr("test.xml:2")))
            << parts;
    }
}

TEST_F(Space, TheShownCameraOfHighestPriorityWins) {
    const Object rig = make(R"(<object><camera name="near" priority="1" at="0 0 1"/>
        <camera name="overview" flat="true"/><camera name="hidden" priority="9" active="false"/></object>)");
    // The hidden camera has priority 9 but does not count.
    EXPECT_EQ(drawn().items().camera.value().position.z, 1);
    const Object clone = rig["near"].copy(rig, {0, 0, 2});
    // The copy has the same priority as its original and still wins.
    EXPECT_EQ(drawn().items().camera.value().position.z, 2);
    clone.destroy();
    rig["near"].hide();
    play(0.05f);
    // The overview is still shown, but a flat camera puts none into the frame's items.
    EXPECT_FALSE(drawn().items().camera);
}

TEST_F(Space, EmittersKeepTheirSchedule) {
    struct Case {
        const char* attributes;
        float seconds;
        size_t particles;
    };
    // Without a duration the schedule lasts one second: an interval of 0.25 gives bursts at 0,
    // 0.25, 0.5 and 0.75, so 20 particles, and a loop of 2.5 seconds starts three times, so 15.
    // Prewarmed, an emitter begins with about as many as it would hold later, 10 * 1.98 or roughly
    // 20.
    const Case cases[] = {
        {"burst='5' life='9' duration='0'", 3, 5},
        {"burst='5' delay='1'", 0.9f, 0},
        {"burst='5' life='9' interval='0.25'", 3, 20},
        {"burst='5' life='9' loop='true'", 2.5f, 15},
        {"rate='10' life='9' duration='2'", 3, 20},
        {"rate='10' life='1.98' loop='true' prewarm='true'", 0.05f, 20},
    };
    for (const auto& [attributes, seconds, particles] : cases) {
        const Object object = make(std::string("<particles ") + attributes + "/>");
        play(seconds);
        EXPECT_EQ(object.get<ParticleEmitter>().count(), particles) << attributes;
    }
}

TEST_F(Space, AStoppedEffectGoesOnceItsLastParticleHas) {
    const Object effect = make(R"(<particles burst="1" life="0.2" self_destruct="true">
        <particles rate="10" life="1" loop="true"/></particles>)");
    play(3);
    effect.get<ParticleEmitter>().stop();
    // The inner emitter stops with the outer one, but its youngest particles live for up to a
    // second more. After 0.5 some are left; after 1.1 none can be.
    play(0.5f);
    EXPECT_TRUE(effect);
    play(0.6f);
    EXPECT_FALSE(effect);
}

TEST_F(Space, ParticlesFollowTheirObjectUnlessInWorldSpace) {
    for (const bool world_space : {false, true}) {
        const Object object =
            make(std::string("<particles burst='1' life='9' direction='1 0' speed='100' ") +
                 "gravity='0 -200' world_space='" + (world_space ? "true" : "false") + "'/>");
        play(1);
        object.move_to({500, 0});
        // In one second the particle covers 100 to the right and falls 200 / 2 = 100. Moving the
        // object by 500 afterwards takes it along to 600, or leaves it at 100 in world space.
        EXPECT_NEAR(sprites().at(0).position.x, world_space ? 100 : 600, 0.1);
        EXPECT_NEAR(sprites().at(0).position.y, -100, 0.1);
        // A hidden object draws nothing, so the first sprite of the next round is that round's
        // own.
        object.hide();
    }
}

TEST_F(Space, MeshesHideWhatIsBehindThemButNotPositiveLayers) {
    define("<model name='wall'><box size='2000 2000 10'/></model>");
    make(R"(<object><box layer="-1" color="#FFFFFF"/><object space="3d"><camera background="#000000"/>
        <box at="0 0 500" size="50 50" color="#00FF00"/>
        <mesh model="wall" at="0 0 1000" color="#FF0000" glow="1" gloss="0" rim="#00000000"/>
        <box at="-500 0 1500" size="200 200" color="#0000FF"/>
        <box at="500 0 1500" size="200 200" color="#0000FF" layer="1"/></object></object>)");
    const Bitmap picture = Window({.width = 160, .height = 90, .off_screen = true}).capture(drawn());
    // The green box at 500 is in front of the wall at 1000. To the left the wall hides the blue
    // box at 1500; to the right the same box has layer 1 and is drawn over it. At the very edge
    // the camera's black background covers the white box of layer -1.
    EXPECT_EQ(picture.at(80, 45), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(picture.at(54, 45), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(picture.at(106, 45), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(picture.at(0, 45), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(Space, AShotAlwaysReachesItsTargetAndLeavesItsTrailBehind) {
    define(R"(<template name="shot"><object>
        <ProjectileMoveScript1 speed="2000" trails="Trail" aim_height="0" time_limit="3"/>
        <RigidBody/><Collider radius="10"/><TurnTowards/>
        <particles name="Trail" rate="50" loop="true" life="0.2" world_space="true"/></object></template>)");
    struct Case {
        const char* what;
        Vec3 heading;
        float turn_speed;
        float arrives_after, arrives_within;
    };
    // Straight ahead, 1000 less the radii of 50 and 10 takes 940 / 2000 = 0.47 seconds. The last
    // shot turns too slowly to hit, and it is the time limit of 3 that ends it.
    const Case cases[] = {
        {"aimed true", {1, 0, 0}, 0, 0.4f, 0.6f},
        {"sent off the other way and turning", {-1, 0.2f, 0}, 90, 0, 3},
        {"circling a mark that it could never reach", {0, 1, 0}, 1, 2.9f, 3.1f},
    };
    for (const auto& [what, heading, turn_speed, arrives_after, arrives_within] : cases) {
        const Object scene = make("<object space='3d'/>");
        const Object mark = make("<object at='1000 0 0'><Collider radius='50'/></object>");
        // Another shot on the way is not a hit.
        const Object other = make("<object at='500 0 0' tag='Bullet'><Collider radius='50'/></object>");
        const Object shot = world().assets.prefab("shot").instantiate(scene, {0, 0, 0});
        shot.set_rotation(look_rotation(heading));
        shot.get<TurnTowards>().turn_speed = turn_speed;
        shot.get<ProjectileMoveScript1>().SetTarget(mark, shot.get<TurnTowards>());
        // Taken while the shot exists, because the trail is looked up through it and has to be
        // followed afterwards.
        const Object trail = shot["Trail"];
        play(arrives_after);
        EXPECT_TRUE(shot) << what;
        play(arrives_within - arrives_after);
        EXPECT_FALSE(shot) << what;
        // The trail outlives the shot in either ending and goes once its last particles, which
        // live for 0.2, have.
        EXPECT_TRUE(trail) << what;
        play(1.5f);
        EXPECT_FALSE(trail) << what;
        for (const Object& done : {scene, mark, other}) {
            done.destroy();
        }
    }
}

TEST_F(Space, Showcase) {
    const auto file = ::testing::source_folder() / "tests/engine/space_showcase.xml";
    world().assets.library().add(file.filename(), support::read_file(file).value());
    // Compares nothing: it fails only if a step throws or reports an error, and otherwise leaves a
    // picture to look at.
    world().assets.prefab("space_showcase").instantiate({});
    play(1);
    Window window({.off_screen = true});
    window.save_picture(drawn(), ::testing::shots_folder() / "Space.png");
}

} // namespace
} // namespace engine
