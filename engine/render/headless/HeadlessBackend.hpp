#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/render/RenderBackend.hpp"

namespace engine {

/// One draw as the headless backend saw it.
struct DrawRecord {
    const void* owner = nullptr;
    const Sprite* sprite = nullptr;
    DrawKind kind = DrawKind::Sprite;
    int layer = 0;
    int order = 0;
    float z = 0.0f;
    /// World units; screen pixels for a DrawScreen record.
    Rect bounds;
    uint32_t vertices = 0;
    uint32_t indices = 0;
    MaskInteraction mask = MaskInteraction::None;
    Rect maskRect;
    /// Text items only.
    std::string text;
    /// Drawn by DrawScreen, over the frame.
    bool screen = false;
};

/// Draws nothing; keeps what the latest frame submitted, in draw order: the records of the latest
/// Draw followed by those of every DrawScreen after it.
class HeadlessBackend final : public RenderBackend {
public:
    explicit HeadlessBackend(int width = 1280, int height = 720) : width_(width), height_(height) {}

    void SetOutputSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void OutputSize(int& width, int& height) const override {
        width = width_;
        height = height_;
    }
    void Draw(const DrawList& list, const Camera* camera) override;
    void DrawScreen(const DrawList& list) override;

    const std::vector<DrawRecord>& records() const { return records_; }
    long long frames() const { return frames_; }
    bool hadCamera() const { return hadCamera_; }
    /// Draw position of the first record of owner, or -1.
    int IndexOf(const void* owner) const;
    int CountKind(DrawKind kind) const;
    /// Records in the named sorting layer.
    int CountLayer(std::string_view layerName) const;
    /// Union of the bounds of every record; empty when none.
    Rect TotalBounds() const;

private:
    void Record(const DrawList& list, size_t first, bool screen);

    int width_, height_;
    std::vector<DrawRecord> records_;
    long long frames_ = 0;
    bool hadCamera_ = false;
};

}  // namespace engine
