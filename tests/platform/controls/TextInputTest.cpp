/*
 * Types into a text field and compares one string, told, that collects focus changes and the text
 * after a change in the order they happen. A key that alters nothing leaves no trace there, and
 * typing without the focus is lost.
 */
#include "platform/controls/TextInput.h"

#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

class TextInputTest : public RuntimeTest {
protected:
    TextInputTest() {
        field.setSize({200, 30});
        field.on(TextInput::FOCUS_IN, &field, [this] { told += "in "; });
        field.on(TextInput::FOCUS_OUT, &field, [this] { told += "out "; });
        field.on(Event::CHANGE, &field, [this] { told += "[" + field.text() + "] "; });
    }

    TextInput& field = Stage::instance().add<TextInput>();
    Input& input = Input::instance();
    std::string told;
};

TEST_F(TextInputTest, EditsWholeCharactersWhileItHasTheFocus) {
    input.type("lost");
    input.tap({10, 10});
    input.keyDown(Key::Backspace);
    // The line break is dropped. Backspace and Delete then take é and € whole, though both are
    // several bytes in UTF-8.
    input.type("Zé\n€");
    input.keyDown(Key::Delete);
    input.keyDown(Key::Left);
    input.keyDown(Key::Backspace);
    input.keyDown(Key::Delete);
    input.tap({0, 10});
    input.type("a");
    input.tap({500, 500});
    input.type("lost");
    EXPECT_EQ(told, "in [Zé€] [Z€] [Z] [aZ] out ");
}

TEST_F(TextInputTest, TypingReplacesWhatWasSelectedOnFocus) {
    // Runs after the fixture's listener, so "in " comes first. The small move before the release
    // must not undo the selection.
    field.on(TextInput::FOCUS_IN, &field, [this] {
        field.setText("Search");
        field.selectAll();
    });
    input.press({10, 10});
    input.release({12, 10});
    input.type("a");
    // The long text is refused as a whole, not cut, so told gains nothing.
    input.type(std::string(1000, 'x'));
    input.keyDown(Key::Enter);
    EXPECT_EQ(told, "in [Search] [a] out ");
}

TEST_F(TextInputTest, OnlyOneHasTheFocus) {
    auto& other = Stage::instance().add<TextInput>();
    field.setFocus();
    other.setFocus();
    input.type("x");
    EXPECT_EQ(told, "in out ");
    EXPECT_EQ(other.text(), "x");
    other.removeFromParent();
    EXPECT_FALSE(other.hasFocus());
}

}  // namespace
}  // namespace pellamor
