#pragma once

#include "platform/display/Sprite.h"

#include <map>

namespace pellamor {

class SceneItem;

/// A column of named buttons over a stretching background. It shows the buttons of its current states, one state after
/// another, and leaves listening and sliding to its user.
class VerticalMenu : public Sprite {
public:
    using Buttons = std::map<std::string, Ref<DisplayObject>, std::less<>>;
    /// The names of each state's buttons, from the top.
    using States = std::map<std::string, std::vector<std::string>, std::less<>>;
    /// Whether the first state goes above the second.
    using SortMethod = std::function<bool(const std::string&, const std::string&)>;

    static Ref<VerticalMenu> fromItem(const SceneItem& item);

    /// Without states, all the children of "buttons" make up the one state "main".
    void init();

    /// Shown or not.
    const Buttons& buttons() const { return _buttons; }
    /// Throws when there is no such button or it is not a `T`.
    template <class T = DisplayObject>
    T& button(std::string_view name) const {
        return dynamic_cast<T&>(requireButton(name));
    }

    int gap() const { return _gap; }
    void setGap(int gap) { _gap = gap; }
    const States& states() const { return _states; }
    void setStates(States states) { _states = std::move(states); }
    const std::vector<std::string>& currentStates() const { return _currentStates; }
    void setCurrentStates(std::vector<std::string> states);
    /// Orders the states whenever one is added; by default, as text. Equal states keep their order.
    const SortMethod& sortMethod() const { return _sortMethod; }
    void setSortMethod(SortMethod method) { _sortMethod = std::move(method); }

    void addState(const std::string& state);
    void removeState(const std::string& state);
    /// Lays the menu out again. States and buttons that do not exist are passed over.
    void dirty();

protected:
    void onDispose() override;

private:
    DisplayObject& requireButton(std::string_view name) const;
    std::vector<DisplayObject*> shownButtons() const;

    Buttons _buttons;
    int _gap = 0;
    DisplayObject* _background = nullptr;
    Sprite* _buttonsSprite = nullptr;
    States _states;
    std::vector<std::string> _currentStates;
    SortMethod _sortMethod = std::less<>();
};

}  // namespace pellamor
