/*
 * Runs a message panel on the test clock and checks its rotation, its warnings and its fit. The
 * fixture queues three messages before start, and rotation then begins with the second.
 */
#include "games/slot/display/TextPanel.h"

#include "core/l10n/LocalizationDescriptor.h"
#include "support/RuntimeTest.h"

namespace pellamor::slot {
namespace {

class TextPanelTest : public RuntimeTest {
protected:
    TextPanelTest() {
        for (const char* message : {"zero", "one", "${slot_good_luck}"}) {
            panel->assertMessage(message);
        }
        panel->start();
    }

    // The field is measured inside the panel, so the middle is 300 / 2, without the panel's own
    // offset of 10.
    bool isCentred() const { return std::abs(field.bounds().center().x - 150) <= 1; }

    Ref<TextPanel> panel = make<TextPanel>(Rect{10, 10, 300, 30}, "", 4, 16, "Verdana", WHITE);
    TextField& field = panel->child<TextField>("text");
};

TEST_F(TextPanelTest, RotatesFromTheSecondMessageInTheCurrentLanguage) {
    runFor(4.5);
    // Switched while "one" is still up: the token must be translated when its turn comes, not when
    // it was queued.
    LocalizationDescriptor::setCurrentLanguage("pt");
    for (const char* expected : {"one", "Boa sorte!", "zero", "one"}) {
        EXPECT_EQ(panel->currentText(), expected);
        EXPECT_TRUE(isCentred());
        runFor(9);
    }
}

TEST_F(TextPanelTest, AWarningCutsInAndOnlyOneWithASpeedHandsBack) {
    // With speed 0 the warning stays, even after 30 seconds.
    panel->assertWarning("${slot_won_phrase}", 0, {3, "Crab", 25});
    EXPECT_EQ(panel->currentText(), "one") << "a sliding text leaves first";
    runFor(30);
    EXPECT_EQ(panel->currentText(), "3 × Crab pays 25");
    EXPECT_TRUE(isCentred());

    panel->assertWarning("brief", 2);
    EXPECT_EQ(panel->currentText(), "brief");
    // The speed of 2 lets the panel go back to its rotation, at the message after "one".
    runFor(6.1);
    EXPECT_EQ(panel->currentText(), "Good luck!");
}

TEST_F(TextPanelTest, SqueezesALongTextToItsWidth) {
    panel->assertWarning(std::string(40, 'W'), 0);
    runFor(1);
    EXPECT_TRUE(field.width() > 270 && field.width() <= 300 && isCentred());
}

}  // namespace
}  // namespace pellamor::slot
