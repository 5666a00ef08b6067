#pragma once

#include "platform/render/Texture.h"

#include <map>
#include <vector>

namespace pellamor {

struct NamedTexture {
    std::string name;
    Texture texture;
};

/// Named regions of one sheet, described in pixels:
///
///     <TextureAtlas density="1.5">
///       <SubTexture name="coin" x="2" y="2" width="60" height="58" frameX="-2" frameY="-3" frameWidth="64" .../>
class TextureAtlas {
public:
    /// The description's density holds, whatever the sheet was made with. Throws an `AssetError` naming the asset.
    TextureAtlas(std::string_view asset, const Texture& sheet, std::string_view xml);

    /// None when there is no region of that name.
    Texture getTexture(std::string_view name) const;
    /// The regions whose names begin with the prefix, sorted by name.
    std::vector<NamedTexture> getTextures(std::string_view prefix) const;

private:
    std::map<std::string, Texture, std::less<>> _regions;
};

}  // namespace pellamor
