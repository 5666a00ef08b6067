/*
 * Takes a single reusable dialog from one message to the next. setMessage puts it on the stage
 * with its button disabled, slideIn enables the button on arrival, and "OK" leads to dismiss. The
 * end of the mask's fade then calls onGone, which takes the dialog off the stage and runs the
 * callback. Container, button and callback are shared by all messages, so a new one takes over
 * whatever is under way.
 */
#include "scenes/display/AlertDialog.h"

#include "core/sounds/SoundManager.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/shell/Window.h"
#include "scenes/display/Button.h"
#include "scenes/display/ModalMask.h"
#include "scenes/display/WidgetHelpers.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor {

namespace embedded {
std::string_view alertLibrary();
}

namespace {

constexpr Size MESSAGE_SIZE{400, 200};
constexpr float FONT_SIZE = 30;
// Measured, like the button's height, from the container's origin, which comes to rest at the
// centre of the stage.
constexpr float MESSAGE_Y = -60;
constexpr float BUTTON_Y = 50;
constexpr float DEPTH_BELOW_STAGE = 300;
constexpr float DIM_ALPHA = 0.6F;
constexpr double SLIDE_SECONDS = 0.5;

Ref<TextField> makeText(Size size) {
    return makeOverlayText(size, "HeaderFont", FONT_SIZE, "black_glow");
}

void centreAt(DisplayObject& part, float y) {
    part.alignPivot();
    part.setY(y);
}

// Worked out at each call, as the stage can change size: a stage 1000 high gives 1300.
float hiddenY() {
    return Stage::instance().stageSize().height + DEPTH_BELOW_STAGE;
}

}  // namespace

AlertDialog& AlertDialog::getInstance() {
    return service<AlertDialog>();
}

AlertDialog::AlertDialog()
    : _pictures(openEmbeddedLibrary("alert", embedded::alertLibrary())), _mask(make<ModalMask>("alert_mask")),
      _container(make<Sprite>()) {
    _container->setName("alert");
    _message = &_container->addChild(makeText(MESSAGE_SIZE));
    _message->setName("message");
    centreAt(*_message, MESSAGE_Y);
    addButton();
    Window::instance().on(Event::RESIZE, this, &AlertDialog::onResize);
}

void AlertDialog::addButton() {
    _button = &_container->add<Button>(_pictures->getTexture("btn_general_0"), _pictures->getTexture("btn_general_1"),
                                       _pictures->getTexture("btn_general_3"));
    _button->setName("ok_button");
    _button->setTextField(makeText(_button->upState().size()));
    _button->setText("OK");
    centreAt(*_button, BUTTON_Y);
    _button->on(Event::TRIGGERED, this, &AlertDialog::dismiss);
}

void AlertDialog::setMessage(const std::string& message, Callback callback) {
    // A callback still waiting from an earlier message is dropped without being run.
    _callback = std::move(callback);
    _mask->fadeIn(DIM_ALPHA, SLIDE_SECONDS);
    Stage::instance().addChild(_container);
    // Stays off until the slide has arrived, so that "OK" cannot start a dismissal halfway in.
    _button->setEnabled(false);
    _message->setText(message);
    slideIn();
    playEffect("popup_standard_snd");
}

// The container has a parent just while the dialog is up, so no separate flag has to be kept in
// step.
bool AlertDialog::isShowing() const {
    return _container->parent() != nullptr;
}

const std::string& AlertDialog::message() const {
    return _message->text();
}

void AlertDialog::slideIn() {
    _container->setPosition({Stage::instance().stageCentre().x, hiddenY()});
    // Ends a slide left over from an earlier message or a dismissal, which would move the same
    // container.
    _slide.cancel();
    _slide = tween(*_container, SLIDE_SECONDS).y(Stage::instance().stageCentre().y).ease(Ease::OutBack).then([this] {
        _container->setPosition(Stage::instance().stageCentre());  // the stage may have been resized on the way
        _button->setEnabled(true);
    });
}

void AlertDialog::dismiss() {
    _button->setEnabled(false);
    _slide = tween(*_container, SLIDE_SECONDS).y(hiddenY()).ease(Ease::InBack);
    // The slide and the fade last equally long, but it is the fade that reports the end.
    _mask->fadeOut(SLIDE_SECONDS, guard(&AlertDialog::onGone));
}

void AlertDialog::onGone() {
    // Removed first, so isShowing is already false when the callback runs.
    _container->removeFromParent();
    callOnce(_callback);
}

void AlertDialog::onResize() {
    // Slides move only y, so it is here that x follows the new centre.
    _container->setPosition(Stage::instance().stageCentre());
}

}  // namespace pellamor
