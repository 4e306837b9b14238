#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <string>

// The owner of a SpriteButton, which is the sender of every notice.
class ButtonDelegate {
public:
    virtual ~ButtonDelegate() = default;

    virtual void onBtnTouchBegan(engine::Object* sender) = 0;
    virtual void onBtnTouchEnded(engine::Object* sender) = 0;
    virtual void onBtnTouchMoved(engine::Object* sender) = 0;
    virtual void onBtnTouchCancelled(engine::Object* sender) = 0;
    // A touch ended on the button. Comes before onBtnTouchEnded.
    virtual void onBtnClick(engine::Object* sender) = 0;
};

// A button of two sprite frames that needs no menu and carries a text for its owner. It has no size of its
// own: the pictures stand with their lower-left corners at its position.
class SpriteButton : public engine::Layer {
public:
    // The names are those of loaded frames, less ".png". Null when either is missing.
    static SpriteButton* create(const std::string& normalName, const std::string& pressedName);
    bool initWithFile(const std::string& normalName, const std::string& pressedName);

    // Not kept alive.
    void setDelegate(ButtonDelegate* delegate) { _delegate = delegate; }
    ButtonDelegate* getDelegate() const { return _delegate; }

    void setValue(std::string value) { _value = std::move(value); }
    std::string getValue() const { return _value; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void onLeaveStage() override;

private:
    bool isHit(const engine::Touch& touch) const;
    void showPressed(bool pressed);
    void notify(void (ButtonDelegate::*notice)(engine::Object*));

    engine::Ref<engine::Sprite> _normalImage;
    engine::Ref<engine::Sprite> _pressedImage;
    ButtonDelegate* _delegate = nullptr;
    std::string _value;
};
