#pragma once

#include "platform/render/TextureSheet.h"

#include <vector>

namespace pellamor::gl {

/// Keeps the GPU's copies of sheets up to date, and deletes each copy once its sheet has gone.
class SheetUploader {
    struct Ledger {
        std::vector<unsigned> abandoned;
        int alive = 0;
    };

public:
    /// A sheet as one context holds it.
    struct Copy final : TextureSheet::Attachment {
        ~Copy() override;

        unsigned texture = 0;
        Point texel;  ///< the size of one pixel in texture coordinates
        bool opaque = false;
        bool hasMipmaps = false;
        /// Shared, so that a sheet may outlive the context, and a copy from a lost context is told by it.
        std::shared_ptr<Ledger> ledger;
    };

    const Copy& copyOf(TextureSheet& sheet) {
        const auto* copy = static_cast<const Copy*>(sheet.attachment());
        return copy && copy->ledger == _ledger && !sheet.hasChanges() ? *copy : refresh(sheet);
    }

    void deleteAbandoned();
    /// The textures given new pixels since the last `forgetChanges`, each once.
    const std::vector<unsigned>& changedTextures() const { return _changed; }
    void forgetChanges() { _changed.clear(); }
    int textureCount() const { return _ledger->alive; }

private:
    const Copy& refresh(TextureSheet& sheet);

    std::shared_ptr<Ledger> _ledger = std::make_shared<Ledger>();
    std::vector<unsigned> _changed;
};

}  // namespace pellamor::gl
