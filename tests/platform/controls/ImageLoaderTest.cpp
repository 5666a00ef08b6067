/*
 * Checks that an image loader shows its newest source and keeps a loading texture until then. A
 * local server offers a good picture, junk and an oversized body. Listeners append to told, so a
 * test can read which events came and how often once runFor has let a load finish.
 */
#include "platform/controls/ImageLoader.h"

#include "platform/render/Bitmap.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

class ImageLoaderTest : public RuntimeTest {
protected:
    ImageLoaderTest() {
        server.Get("/wide", [](const auto&, httplib::Response& answer) { answer.body = Bitmap(8, 4).encodePng(); });
        server.Get("/junk", [](const auto&, httplib::Response& answer) { answer.body = "<html>"; });
        server.Get("/huge", [](const auto&, httplib::Response& answer) {
            // A valid picture comes first, so what sets this answer apart from /wide is the 5 MiB
            // of zeros behind it.
            answer.body = Bitmap(8, 4).encodePng() + std::string(5 << 20, 0);
        });
        root = server.start();
        loader->setLoadingTexture(waiting);
        loader->on(Event::COMPLETE, loader.get(), [this] { told += "complete "; });
        loader->on(Event::ERROR, loader.get(), [this] { told += "error "; });
    }

    LoopbackServer server;
    std::string root;
    Texture waiting = Texture::empty(30, 30);
    Ref<ImageLoader> loader = make<ImageLoader>();
    std::string told;
};

TEST_F(ImageLoaderTest, ShowsOnlyItsLatestSource) {
    loader->setSource(root + "/junk");
    loader->setSource(root + "/wide");
    EXPECT_EQ(loader->shownTexture(), waiting);
    runFor(0.1);
    EXPECT_EQ(loader->bounds().size(), (Size{8, 4}));

    // The texture replaces this load before it can finish. Neither a replaced load nor a texture
    // set directly adds to told.
    loader->setSource(root + "/wide?again");
    loader->setSource(Texture::empty(5, 5));
    runFor(0.1);
    EXPECT_EQ(loader->bounds().size(), (Size{5, 5}));
    EXPECT_EQ(told, "complete ");
}

TEST_F(ImageLoaderTest, KeepsTheLoadingTextureAfterAFailure) {
    for (const std::string& url :
         {root + "/junk", root + "/huge", root + "/missing", std::string("file:///dev/zero")}) {
        loader->setSource(url);
        runFor(0.1);
        // Taking told out empties it for the next URL.
        EXPECT_EQ(std::exchange(told, {}), "error ") << url;
        EXPECT_EQ(loader->shownTexture(), waiting);
    }
}

}  // namespace
}  // namespace pellamor
