#include "engine/render/sdl/SpriteTextures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

namespace {
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 2048;
constexpr int kDiscPixels = 64;
constexpr int kMaxExactPixels = 4096;
// Exact sizes kept per file: the usual one and the latest zoom's.
constexpr size_t kExactPerFile = 2;
// Whether every pixel of a 32-bit surface with alpha is fully opaque.
bool Opaque(SDL_Surface* s) {
    // A surface without an alpha channel, of another depth or that cannot be locked counts as not
    // opaque, so a wrong "opaque" is never reported.
    if (!s->format->Amask || s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
    bool opaque = true;
    const Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & amask) != amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

// Pictures of this many pixels or more are made in the background when that is on.
constexpr int kBackgroundPixels = 256 * 256;

// Runs on the worker's thread as well as the renderer's, so it must not touch the cache's members.
// The caller owns the surface; null means the file could not be opened or rendered.
SDL_Surface* RasteriseSurface(const std::string& path, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return surface;
}

}  // namespace

// Rasterises queued pictures one after another on its own thread; the textures are made from
// them on the renderer's thread (BeginFrame).
class SpriteTextures::Worker {
public:
    // The worker carries standIn only as a key for BeginFrame and never uses the texture. surface
    // stays null if rasterising failed.
    struct Job {
        std::string path;
        int width = 0, height = 0;
        SDL_Texture* standIn = nullptr;
        SDL_Surface* surface = nullptr;
    };
    Worker() : thread_([this](std::stop_token stop) { Run(stop); }) {}
    // A job in progress is finished before the join returns, while queued ones are dropped. After
    // the join done_ has no other user, so its untaken surfaces are freed without the lock.
    ~Worker() {
        thread_.request_stop();
        wake_.notify_all();
        thread_.join();
        for (Job& j : done_) SDL_FreeSurface(j.surface);
    }
    void Queue(Job job) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    // The caller takes over the surfaces and must free them.
    std::deque<Job> TakeDone() {
        std::lock_guard lock(mutex_);
        return std::exchange(done_, {});
    }

private:
    void Run(std::stop_token stop) {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop.stop_requested() || !queue_.empty(); });
                if (stop.stop_requested()) return;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            // Done without the lock, so that Queue and TakeDone never hold up a frame for the
            // length of a rasterisation.
            job.surface = RasteriseSurface(job.path, job.width, job.height);
            std::lock_guard lock(mutex_);
            done_.push_back(std::move(job));
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_, done_;
    std::jthread thread_;  // last: started once the rest is made, stopped before it goes
};

void SpriteTextures::RasteriseInBackground(bool on) {
    if (on && !worker_) worker_ = std::make_unique<Worker>();
    if (on || !worker_) return;
    // Joins the thread, so this may wait for the picture being made.
    worker_.reset();
    // Stand-ins left waiting go: the next ask makes the picture in full.
    const std::unordered_set<SDL_Texture*> waiting = std::exchange(pending_, {});
    std::erase_if(textures_, [&](const auto& entry) { return waiting.count(entry.second) != 0; });
    for (auto& [file, held] : exact_)
        std::erase_if(held.sizes, [&](const Exact& e) { return waiting.count(e.texture) != 0; });
    // Runs over the moved-out set because Destroy erases from pending_, and after both caches have
    // dropped the pointers.
    for (SDL_Texture* t : waiting) Destroy(t);
}

void SpriteTextures::BeginFrame() {
    ++frame_;
    if (!worker_ || pending_.empty()) return;
    for (Worker::Job& job : worker_->TakeDone()) {
        // A stand-in freed meanwhile (its size no longer wanted) needs no full picture.
        SDL_Texture* full = pending_.erase(job.standIn) && job.surface ? Make(job.surface) : nullptr;
        if (job.surface) SDL_FreeSurface(job.surface);
        if (!full) {
            if (!job.surface)
                Log::Error("cannot rasterise ", job.path, " at ", job.width, "x", job.height, ": ", SDL_GetError());
            continue;
        }
        Replace(job.standIn, full);
    }
}

void SpriteTextures::Replace(SDL_Texture* standIn, SDL_Texture* full) {
    for (auto& [key, tex] : textures_) {
        if (tex == standIn) tex = full;
    }
    for (auto& [file, held] : exact_) {
        for (Exact& e : held.sizes) {
            if (e.texture == standIn) e.texture = full;
        }
    }
    Destroy(standIn);
    replaced_ = true;
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteTextures::~SpriteTextures() {
    worker_.reset();
    for (auto& [key, tex] : textures_) Destroy(tex);
    for (auto& [file, held] : exact_) {
        for (Exact& e : held.sizes) Destroy(e.texture);
    }
    Destroy(disc_);
}

// The surface remains the caller's to free. If the ARGB copy fails the texture is still returned,
// and PixelsOf gives null for it.
SDL_Texture* SpriteTextures::Make(SDL_Surface* surface) {
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!tex) return nullptr;
    if (Opaque(surface)) opaque_.insert(tex);
    if (keepPixels_) {
        if (SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) pixels_[tex] = copy;
    }
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

// Clears each record keyed by the pointer, because SDL may give a later texture the same address
// and it would inherit them. Removing the pointer from textures_ or exact_ is left to the caller.
void SpriteTextures::Destroy(SDL_Texture* texture) {
    if (!texture) return;
    opaque_.erase(texture);
    pending_.erase(texture);
    nearest_.erase(texture);
    if (auto it = pixels_.find(texture); it != pixels_.end()) {
        SDL_FreeSurface(it->second);
        pixels_.erase(it);
    }
    SDL_DestroyTexture(texture);
}

size_t SpriteTextures::exactSize() const {
    size_t n = 0;
    for (const auto& [file, held] : exact_) n += held.sizes.size();
    return n;
}

int SpriteTextures::StepFor(float pixelHeight) {
    // Written as a negation so that NaN also ends up at the minimum, along with zero and negative
    // heights.
    if (!(pixelHeight > kMinPixels)) return kMinPixels;
    // Rounds up to a quarter octave: 100 gives log2 * 4 = 26.6, so step 27 and 2^6.75, or 108
    // pixels. The small subtraction keeps a height already on a step, such as 64, from slipping to
    // the next through rounding error.
    double steps = std::ceil(std::log2(static_cast<double>(pixelHeight)) * 4.0 - 1e-9);
    int px = static_cast<int>(std::lround(std::exp2(steps / 4.0)));
    return std::clamp(px, kMinPixels, kMaxPixels);
}

SDL_Texture* SpriteTextures::Get(const Sprite& sprite, float pixelHeight) {
    int h = StepFor(pixelHeight);
    // File id in the upper 32 bits, stepped height in the lower; width follows from the file's
    // aspect and needs no place in the key.
    uint64_t key = static_cast<uint64_t>(sprite.fileId) << 32 | static_cast<uint32_t>(h);
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;

    int w = std::clamp(static_cast<int>(std::lround(h * sprite.filePixels.x / sprite.filePixels.y)), 1, kMaxPixels);
    // A failure is remembered too, so a broken file is not retried every frame.
    SDL_Texture* tex = Rasterise(sprite, w, h);
    textures_.emplace(key, tex);
    return tex;
}

SDL_Texture* SpriteTextures::Rasterise(const Sprite& sprite, int w, int h) {
    SDL_Texture* tex = nullptr;
    if (worker_ && w * h >= kBackgroundPixels) {
        if (SDL_Surface* small = RasteriseSurface(sprite.path, std::max(1, w / 4), std::max(1, h / 4))) {
            tex = Make(small);
            SDL_FreeSurface(small);
        }
        if (tex) {
            pending_.insert(tex);
            worker_->Queue({sprite.path, w, h, tex, nullptr});
            return tex;
        }
    }
    if (SDL_Surface* surface = RasteriseSurface(sprite.path, w, h)) {
        tex = Make(surface);
        SDL_FreeSurface(surface);
    }
    if (!tex) {
        Log::Error("cannot rasterise ", sprite.path, " at ", w, "x", h, ": ", SDL_GetError());
    }
    return tex;
}

SDL_Texture* SpriteTextures::GetExact(const Sprite& sprite, int width, int height) {
    width = std::clamp(width, 1, kMaxExactPixels);
    height = std::clamp(height, 1, kMaxExactPixels);
    SDL_Texture* tex = HeldExact(sprite, width, height);
    if (!tex) return nullptr;
    // Drawn texel for pixel on whole pixels, nearest sampling gives the picture linear filtering
    // gives, for less work in a CPU rasteriser; a size that stands in for another is scaled.
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    const bool nearest = w == width && h == height;
    // The last mode set is remembered, so SDL is called only for a new texture or a change.
    if (auto [it, added] = nearest_.try_emplace(tex, nearest); added || it->second != nearest) {
        it->second = nearest;
        SDL_SetTextureScaleMode(tex, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    return tex;
}

SDL_Texture* SpriteTextures::HeldExact(const Sprite& sprite, int width, int height) {
    ExactFile& held = exact_[sprite.fileId];
    Exact* nearest = nullptr;
    for (Exact& e : held.sizes) {
        if (e.width == width && e.height == height) {
            e.lastUsed = frame_;
            return e.texture;
        }
        // Height alone measures closeness, as sizes of one file normally share its aspect; on a
        // tie the earlier entry wins.
        if (!nearest || std::abs(e.height - height) < std::abs(nearest->height - height)) nearest = &e;
    }
    if (nearest) {
        // Counted once a frame, however many items ask.
        if (held.wantedWidth != width || held.wantedHeight != height || held.wantedFrame + 1 < frame_) {
            held.wantedWidth = width;
            held.wantedHeight = height;
            held.wantedFrames = 0;
        }
        if (held.wantedFrame != frame_) {
            held.wantedFrame = frame_;
            ++held.wantedFrames;
        }
        // A null texture marks a failed file, so null is returned again instead of another
        // attempt.
        if (held.wantedFrames < kSteadyFrames || !nearest->texture) {
            nearest->lastUsed = frame_;
            return nearest->texture;
        }
        // Room for the new size: the one used longest ago goes, unless this frame drew it.
        if (held.sizes.size() >= kExactPerFile) {
            auto oldest = std::min_element(held.sizes.begin(), held.sizes.end(),
                                           [](const Exact& a, const Exact& b) { return a.lastUsed < b.lastUsed; });
            // Even the oldest was used this frame, so its texture may already be in draws under
            // way. The count is kept, so the next frame can try again.
            if (oldest->lastUsed == frame_) {
                oldest->lastUsed = frame_;
                return oldest->texture;
            }
            Destroy(oldest->texture);
            held.sizes.erase(oldest);
        }
    }
    SDL_Texture* tex = Rasterise(sprite, width, height);
    // Stored even when null, which is how a failure is remembered.
    held.sizes.push_back({width, height, tex, frame_});
    return tex;
}

SDL_Texture* SpriteTextures::Disc() {
    if (disc_) return disc_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDiscPixels, kDiscPixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<uint8_t*>(s->pixels);
    const float c = (kDiscPixels - 1) * 0.5f;
    for (int y = 0; y < kDiscPixels; ++y) {
        for (int x = 0; x < kDiscPixels; ++x) {
            // Distance from the centre as a fraction of the radius. Alpha is full up to 0.6, 64 at
            // 0.9 and zero from 1 on; the corners, at about 1.4, are clamped.
            float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / c;
            // Solid core with a soft rim, like a dot of light.
            float a = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
            uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    }
    // Made like other pictures, so its pixels are kept too if that is on. A failure leaves disc_
    // null and the next call tries again.
    disc_ = Make(s);
    SDL_FreeSurface(s);
    return disc_;
}

}  // namespace engine
