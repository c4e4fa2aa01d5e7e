#pragma once
#include <unordered_map>

#include "engine/render/gl/merged_batch.hpp"
#include "engine/render/render_list.hpp"

namespace engine {

/// Sends drawables that share a material to OpenGL in as few calls as it can, keeping their order: many copies of
/// one mesh are instanced, and everything else is transformed here and merged. Merged batches are kept from frame to
/// frame, each by the pass, the material of its first member and its number among those with that material.
class Batcher {
public:
    Batcher();
    ~Batcher();

    /// Forgets the batches that the last frame did not draw, and starts the counts again.
    void startFrame();
    /// Before the drawing into each target: the shadow map, whose merged members may be drawn in any order, or the view
    /// of one camera.
    void startPass(MemberOrder order = MemberOrder::kept);
    /// Before a camera draws into a texture, which may happen many times between two frames: its passes are numbered
    /// apart from the screen's and alike each time, so that those drawings share their batches rather than each
    /// keeping its own until the next frame.
    void startTexture();
    /// How many merged batches are kept.
    std::size_t keptBatches() const { return _batches.size(); }
    /// The program and its state must be set.
    void draw(std::span<const Drawable* const> drawables);

    /// With fewer vertices than this, a run of copies of one mesh costs less transformed here than in a call of its
    /// own, and is merged.
    static constexpr std::size_t fewestInstancedVertices = 2000;

    /// A coarse copy that will do for casting shadows. It lasts until the mesh changes.
    static const Mesh& silhouetteOf(const Mesh& mesh);

    int drawCalls = 0;
    int triangles = 0;

private:
    struct BatchKey {
        int pass;
        const Material* material;
        int number;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        std::size_t operator()(const BatchKey& key) const;
    };
    struct KeptBatch {
        /// Apart, so that two keys can trade their batches.
        std::unique_ptr<MergedBatch> batch = std::make_unique<MergedBatch>();
        int lastFrame = 0;
    };

    /// Drawables of one mesh, in their order.
    void merge(std::span<const Drawable* const> copies);
    void drawMerged();
    /// The batch kept for the next one of this material, or another of it not yet drawn this frame that held these
    /// members in the last.
    MergedBatch& batchFor(const Material* firstMaterial, std::span<const MergedMember> members);
    void drawInstanced(std::span<const Drawable* const> copies);
    /// Counts a call, and now and then flushes, so that OpenGL can start on what it has been given.
    void countCall(int triangles);

    GlBuffer _instanceBlock;
    std::vector<MergedMember> _merging;
    const Material* _mergingMaterial = nullptr;
    std::vector<Placement> _instances;
    std::unordered_map<BatchKey, KeptBatch, BatchKeyHash> _batches;
    /// Batches begun so far in this pass, by their first member's material.
    std::unordered_map<const Material*, int> _batchesOfMaterial;
    int _frame = 0, _pass = 0;
    MemberOrder _order = MemberOrder::kept;
    int _unflushed = 0;
};

}  // namespace engine
