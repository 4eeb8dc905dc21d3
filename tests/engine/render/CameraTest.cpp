/*
 * Checks the camera's conversions between world, screen and viewport space, and which camera
 * counts as the main one. The conversion test sets the window size, runs a frame so the camera
 * picks it up, then compares fixed points and round trips. The other test switches cameras off and
 * on and asks for the main one after each change.
 */
#include "engine/render/Camera.hpp"

#include "tests/engine/render/RenderFixture.hpp"

using engine::Vec3;

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, WorldScreenViewportRoundTripAtTwoWindowSizes) {
    cameraObject->transform()->SetPosition({3, 7, -10});
    camera->orthographicSize = 12.0f;
    struct Size {
        int w, h;
    } sizes[] = {{1280, 720}, {720, 1280}};
    for (Size s : sizes) {
        backend.SetOutputSize(s.w, s.h);
        Frame();
        ASSERT_EQ(camera->pixelWidth(), s.w);
        // Half the height is the orthographic size, and the width follows the aspect: at 1280 x
        // 720 this is 21.33, so the corner lies at x 24.33.
        float halfW = 12.0f * s.w / s.h;
        // The top-right pixel corner is (camera x + half width, camera y + size).
        Vec3 corner = camera->ScreenToWorldPoint({static_cast<float>(s.w), static_cast<float>(s.h), 0});
        EXPECT_NEAR(corner.x, 3 + halfW, 1e-4f);
        EXPECT_NEAR(corner.y, 19.0f, 1e-4f);
        // The camera's own x and y land mid-screen; z is the distance in front of it, 0 - (-10) =
        // 10.
        EXPECT_EQ(camera->WorldToScreenPoint({3, 7, 0}), Vec3(s.w / 2.0f, s.h / 2.0f, 10));
        for (Vec3 w : {Vec3{-4.5f, 2.25f, 0}, Vec3{3, 19, 0}, Vec3{100, -50, 1}}) {
            Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(w));
            EXPECT_NEAR(back.x, w.x, 1e-3f);
            EXPECT_NEAR(back.y, w.y, 1e-3f);
            EXPECT_NEAR(back.z, w.z, 1e-4f);
            Vec3 vp = camera->WorldToViewportPoint(w);
            Vec3 back2 = camera->ViewportToWorldPoint(vp);
            EXPECT_NEAR(back2.x, w.x, 1e-3f);
            EXPECT_NEAR(back2.y, w.y, 1e-3f);
            Vec3 sp = camera->ViewportToScreenPoint(vp);
            EXPECT_NEAR(camera->ScreenToViewportPoint(sp).x, vp.x, 1e-5f);
        }
        // The full view height is 24 units, so 720 pixels give 30 per unit.
        EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), s.h / 24.0f);
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    auto* other = Make("Other")->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), camera);
    cameraObject->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), other);
    other->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    cameraObject->SetActive(true);
    EXPECT_EQ(engine::Camera::main(), camera);
}
